#include "VocalsPresenter.h"

#include "FfprobeService.h"
#include "FileUtils.h"
#include "OutputFiles.h"
#include "SettingsStore.h"
#include "TaskManager.h"
#include "VocalWorkerClient.h"
#include "VocalsPage.h"
#include "WaveformGenerator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace ov {

namespace {

constexpr qint64 kPreviewMaximumMs = 30000;
constexpr int kSourceBuckets = 900;
constexpr int kStemBuckets = 760;
const QString kToolId = QStringLiteral("vocals_extractor");
const QString kSubFolder = QStringLiteral("Vocals Extractor");

} // namespace

VocalsPresenter::VocalsPresenter(VocalsPage* page, AppServices services, QObject* parent)
    : QObject(parent)
    , page(page)
    , services(services)
    , client(new VocalWorkerClient(this))
    , sourceWaveform(new WaveformGenerator(services.locator, this))
    , vocalsWaveform(new WaveformGenerator(services.locator, this))
    , instrumentalWaveform(new WaveformGenerator(services.locator, this))
{
    page->setDefaultOutputFolder(services.settings->outputFolderFor(kSubFolder));

    connect(services.settings, &SettingsStore::defaultOutputRootChanged, page,
            [page](const QString& root) { page->setDefaultOutputFolder(QDir(root).filePath(kSubFolder)); });
    connect(page, &VocalsPage::addFileRequested, this, &VocalsPresenter::open);
    connect(page, &VocalsPage::pathDropped, this, &VocalsPresenter::load);
    connect(page, &VocalsPage::clearRequested, this, &VocalsPresenter::clear);
    connect(sourceWaveform, &WaveformGenerator::generated, page, &VocalsPage::setSourceWaveform);
    connect(vocalsWaveform, &WaveformGenerator::generated, page, &VocalsPage::setVocalsWaveform);
    connect(instrumentalWaveform, &WaveformGenerator::generated, page,
            &VocalsPage::setInstrumentalWaveform);
    connect(services.ffprobe, &FfprobeService::probeFinished, this,
            &VocalsPresenter::onProbeFinished);
    connect(services.ffprobe, &FfprobeService::probeFailed, this, &VocalsPresenter::onProbeFailed);
    connect(page, &VocalsPage::startRequested, this, &VocalsPresenter::startFullRun);
    connect(page, &VocalsPage::cancelRequested, client, &VocalWorkerClient::cancel);
    connect(client, &VocalWorkerClient::progressChanged, this, &VocalsPresenter::onProgress);
    connect(client, &VocalWorkerClient::completed, this, &VocalsPresenter::onCompleted);
    connect(client, &VocalWorkerClient::failed, this, &VocalsPresenter::onFailed);
    connect(client, &VocalWorkerClient::cancelled, this, &VocalsPresenter::onCancelled);
}

// Quitting during a full run ends it as a cancel would: the worker is killed (the client
// waits for it) and the files it had begun are removed.
VocalsPresenter::~VocalsPresenter()
{
    const bool fullRunActive = client->isActive() && !previewRunning;
    client->disconnect(this);
    delete client;
    client = nullptr;
    if (fullRunActive) {
        removeOutputsOfRun();
        services.taskManager->update(taskId, TaskStatus::Cancelled, 0.0, tr("Cancelled"), QString());
    }
    previewDir.reset();
}

QString VocalsPresenter::previewFolder() const
{
    return previewDir ? previewDir->path() : QString();
}

void VocalsPresenter::setWarningHandler(WarningHandler handler)
{
    warningHandler = std::move(handler);
}

void VocalsPresenter::setFolderOpener(FolderOpener opener)
{
    folderOpener = std::move(opener);
}

void VocalsPresenter::setFileChooser(FileChooser chooser)
{
    fileChooser = std::move(chooser);
}

qint64 VocalsPresenter::previewLengthMs(qint64 durationMs)
{
    return std::min(durationMs, kPreviewMaximumMs);
}

qint64 VocalsPresenter::previewStartMs(qint64 durationMs)
{
    const qint64 length = previewLengthMs(durationMs);
    const qint64 quarter = static_cast<qint64>(std::round(static_cast<double>(durationMs) / 4.0));
    return std::min(std::max<qint64>(durationMs - length, 0), quarter);
}

QStringList VocalsPresenter::plannedOutputs(const VocalsJob& job)
{
    QStringList kinds;
    if (job.outputType == 0)
        kinds << QStringLiteral("vocals");
    else if (job.outputType == 2)
        kinds << QStringLiteral("vocals") << QStringLiteral("instrumental");
    else
        kinds << QStringLiteral("instrumental");
    QStringList paths;
    const QDir folder(job.outputFolder);
    for (const QString& kind : kinds) {
        paths << folder.filePath(QStringLiteral("%1_%2.%3")
                                     .arg(job.baseName, kind, job.format.toLower()));
    }
    return paths;
}

QStringList VocalsPresenter::partialSiblings(const VocalsJob& job)
{
    QStringList result;
    const QDir folder(job.outputFolder);
    const QStringList hidden = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& path : plannedOutputs(job)) {
        const QFileInfo output(path);
        // Compared by hand: a song's name may hold wildcard characters ("[Live]").
        const QString prefix = QStringLiteral(".%1.partial-").arg(output.completeBaseName());
        const QString suffix = QLatin1Char('.') + output.suffix();
        for (const QString& name : hidden) {
            if (name.startsWith(prefix) && name.endsWith(suffix))
                result << folder.filePath(name);
        }
    }
    return result;
}

QString VocalsPresenter::stageText(const QString& stage)
{
    static const QRegularExpression chunkStage(
        QStringLiteral("^(Preparing|Separating|Finished) audio chunk (\\d+) of (\\d+)(\\.\\.\\.)?$"));
    const QRegularExpressionMatch chunk = chunkStage.match(stage);
    if (chunk.hasMatch()) {
        const QString verb = chunk.captured(1);
        const QString number = chunk.captured(2);
        const QString count = chunk.captured(3);
        if (verb == QLatin1String("Preparing"))
            return tr("Preparing audio chunk %1 of %2...").arg(number, count);
        if (verb == QLatin1String("Separating"))
            return tr("Separating audio chunk %1 of %2...").arg(number, count);
        return tr("Finished audio chunk %1 of %2").arg(number, count);
    }
    if (stage == QLatin1String("Preparing preview audio..."))
        return tr("Preparing preview audio...");
    if (stage == QLatin1String("Preparing audio for the separation model..."))
        return tr("Preparing audio for the separation model...");
    if (stage == QLatin1String("Joining vocal chunks..."))
        return tr("Joining vocal chunks...");
    if (stage == QLatin1String("Joining instrumental chunks..."))
        return tr("Joining instrumental chunks...");
    if (stage == QLatin1String("Model separation complete. Preparing output tracks..."))
        return tr("Model separation complete. Preparing output tracks...");
    if (stage == QLatin1String("Encoding vocals track..."))
        return tr("Encoding vocals track...");
    if (stage == QLatin1String("Encoding instrumental track..."))
        return tr("Encoding instrumental track...");
    if (stage == QLatin1String("Completed"))
        return tr("Completed");
    return stage;
}

QString VocalsPresenter::failureText(const QString& message)
{
    const QString lower = message.toLower();
    for (const char* marker :
         {"bad allocation", "bad_alloc", "failed to allocate memory", "not enough memory"}) {
        if (lower.contains(QLatin1String(marker))) {
            return QObject::tr("Not enough memory to separate this audio file. Close other "
                               "applications and try again.");
        }
    }
    if (message.trimmed().isEmpty() || lower.contains(QLatin1String("offlinesourceseparationconfig"))
        || lower.contains(QLatin1String("onnxruntime::")) || message.size() > 600) {
        return QObject::tr("The vocal separation engine could not process this audio file. "
                           "Please restart Orvelle or try another file.");
    }
    return message.trimmed();
}

void VocalsPresenter::warn(const QString& title, const QString& text)
{
    if (warningHandler) {
        warningHandler(title, text);
        return;
    }
    QMessageBox::warning(page, title, text, QMessageBox::Ok);
}

void VocalsPresenter::open()
{
    const QString path = fileChooser
        ? fileChooser()
        : QFileDialog::getOpenFileName(page, tr("Open audio"), QString(),
                                       FileUtils::audioNameFilters().join(QStringLiteral(";;")));
    if (!path.isEmpty())
        load(path);
}

void VocalsPresenter::cancelWaveforms()
{
    sourceWaveform->cancel();
    vocalsWaveform->cancel();
    instrumentalWaveform->cancel();
}

void VocalsPresenter::load(const QString& path)
{
    cancelWaveforms();
    loaded = MediaInfo();
    if (previewRunning) {
        // The folder goes when the client reports the cancel; the new preview follows then.
        restartPreviewPending = true;
        client->cancel();
    } else {
        restartPreviewPending = false;
        previewDir.reset();
    }
    page->clear();
    probeRequestId = services.ffprobe->probe(path);
}

void VocalsPresenter::clear()
{
    restartPreviewPending = false;
    cancelWaveforms();
    if (previewRunning)
        client->cancel();
    else
        previewDir.reset();
    loaded = MediaInfo();
    probeRequestId.clear();
    page->clear();
}

void VocalsPresenter::onProbeFinished(const QString& id, const MediaInfo& info)
{
    if (id != probeRequestId)
        return;
    loaded = info;
    page->showLoaded(info);
    sourceWaveform->generate(info.path, info.durationMs, kSourceBuckets);
    startPreview();
}

void VocalsPresenter::onProbeFailed(const QString& id, const QString&, const QString& message)
{
    if (id != probeRequestId)
        return;
    page->clear();
    warn(tr("Unable to open audio"), message);
}

void VocalsPresenter::startPreview()
{
    // A worker that has sent its final reply may still be writing: wait until it has ended.
    if (!loaded.valid || client->isActive())
        return;
    previewDir = std::make_unique<QTemporaryDir>();
    if (!previewDir->isValid()) {
        previewDir.reset();
        page->setPreviewGenerating(false, tr("Unable to create the preview cache directory."));
        return;
    }
    job = VocalsJob();
    job.media = loaded;
    job.outputType = 2;
    job.format = QStringLiteral("WAV");
    job.baseName = QStringLiteral("preview");
    job.outputFolder = previewDir->path();
    job.overwrite = true;
    job.preview = true;
    job.previewDurationMs = previewLengthMs(loaded.durationMs);
    job.previewStartMs = previewStartMs(loaded.durationMs);

    previewRunning = true;
    page->setPreviewGenerating(true, QString());
    client->start(job);
}

void VocalsPresenter::startFullRun()
{
    if (!loaded.valid || previewRunning || client->isActive())
        return;
    const VocalsOptions options = page->options();
    // A name that names a folder would put the files outside the output folder. Dots inside
    // a name ("Wait... what") are part of real song titles and stay allowed.
    const QString name = options.baseName;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String("..")) {
        warn(tr("Invalid file name"), tr("The file name must not name a folder: %1").arg(name));
        return;
    }
    QString folder;
    QString error;
    if (!OutputFiles::prepareFolder(options.outputFolder, &folder, &error)) {
        warn(tr("Invalid output folder"), error);
        return;
    }
    job.media = loaded;
    job.outputType = options.mode;
    job.format = options.format;
    job.bitrateKbps = options.bitrateKbps;
    job.sampleRate = options.sampleRate;
    job.baseName = options.baseName;
    job.outputFolder = folder;
    job.overwrite = services.settings->overwriteExisting();
    job.preview = false;
    job.previewStartMs = 0;
    job.previewDurationMs = 0;

    newOutputs.clear();
    partialsBefore = partialSiblings(job);
    for (const QString& path : plannedOutputs(job)) {
        if (!OutputFiles::isTaken(path))
            newOutputs << path;
    }
    taskId = services.taskManager->create(kToolId, tr("Separate vocals"), loaded.path);
    page->setRunning(true, tr("Starting worker..."));
    client->start(job);
}

void VocalsPresenter::onProgress(double progress, const QString& stage)
{
    if (previewRunning)
        return;
    const QString text = stageText(stage);
    page->setProgress(progress, text);
    services.taskManager->update(taskId, TaskStatus::Running, progress, text, QString());
}

void VocalsPresenter::generateStemWaveforms(const VocalsResult& result)
{
    if (!result.vocalsPath.isEmpty())
        vocalsWaveform->generate(result.vocalsPath, result.durationMs, kStemBuckets);
    if (!result.instrumentalPath.isEmpty())
        instrumentalWaveform->generate(result.instrumentalPath, result.durationMs, kStemBuckets);
}

void VocalsPresenter::onCompleted(const VocalsResult& result)
{
    if (result.preview) {
        previewRunning = false;
        page->setPreviewGenerating(false, QString());
        page->showResults(result);
        generateStemWaveforms(result);
        return;
    }
    newOutputs.clear();
    page->setRunning(false, QString());
    page->setProgress(1.0, tr("Completed"));
    page->showResults(result);
    generateStemWaveforms(result);
    services.taskManager->update(taskId, TaskStatus::Succeeded, 1.0, tr("Completed"),
                                 job.outputFolder);
    if (services.settings->openFolderAfterFinish()) {
        if (folderOpener)
            folderOpener(job.outputFolder);
        else
            FileUtils::openFolder(job.outputFolder);
    }
}

void VocalsPresenter::onFailed(const QString& message)
{
    const QString text = failureText(message);
    if (previewRunning) {
        previewRunning = false;
        page->setPreviewGenerating(false, text);
        return;
    }
    // The worker removes what a failed run created; anything else was there before.
    newOutputs.clear();
    page->setRunning(false, tr("Failed"));
    services.taskManager->update(taskId, TaskStatus::Failed, 0.0, message, QString());
    warn(tr("Vocal separation failed"), text);
}

void VocalsPresenter::removeOutputsOfRun()
{
    for (const QString& path : std::as_const(newOutputs))
        QFile::remove(path);
    newOutputs.clear();
    for (const QString& path : partialSiblings(job)) {
        if (!partialsBefore.contains(path))
            QFile::remove(path);
    }
    partialsBefore.clear();
}

void VocalsPresenter::onCancelled()
{
    if (previewRunning) {
        previewRunning = false;
        previewDir.reset();
        if (restartPreviewPending) {
            restartPreviewPending = false;
            page->setPreviewGenerating(false, QString());
            startPreview();
        } else {
            page->setPreviewGenerating(false, tr("Preview generation was cancelled."));
        }
        return;
    }
    removeOutputsOfRun();
    page->setRunning(false, tr("Cancelled"));
    services.taskManager->update(taskId, TaskStatus::Cancelled, 0.0, tr("Cancelled"), QString());
}

} // namespace ov
