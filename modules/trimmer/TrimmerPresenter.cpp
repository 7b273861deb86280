#include "TrimmerPresenter.h"

#include "FfprobeService.h"
#include "FileUtils.h"
#include "MediaPlayerService.h"
#include "SettingsStore.h"
#include "TaskManager.h"
#include "TrimmerPage.h"
#include "TrimmerWorker.h"
#include "WaveformGenerator.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace ov {

namespace {

constexpr int kWaveformBuckets = 1400;
const QString kOutputSubFolder = QStringLiteral("Trimmed");
const QString kToolId = QStringLiteral("trimmer");

} // namespace

TrimmerPresenter::TrimmerPresenter(TrimmerPage* page, AppServices services, QObject* parent)
    : QObject(parent)
    , page(page)
    , services(services)
{
    worker = new TrimmerWorker(services.locator, this);
    waveformGenerator = new WaveformGenerator(services.locator, this);

    page->setDefaultOutputFolder(services.settings->outputFolderFor(kOutputSubFolder));

    connect(services.settings, &SettingsStore::defaultOutputRootChanged, page,
            [page](const QString& root) {
                page->setDefaultOutputFolder(QDir(root).filePath(kOutputSubFolder));
            });
    connect(page, &TrimmerPage::addFileRequested, this, &TrimmerPresenter::open);
    connect(page, &TrimmerPage::pathDropped, this, &TrimmerPresenter::load);
    connect(page, &TrimmerPage::clearRequested, this, &TrimmerPresenter::clear);
    connect(services.ffprobe, &FfprobeService::probeFinished, this,
            &TrimmerPresenter::onProbeFinished);
    connect(services.ffprobe, &FfprobeService::probeFailed, this,
            &TrimmerPresenter::onProbeFailed);
    // Without a waveform the page simply shows none: the generator's failure is not heard.
    connect(waveformGenerator, &WaveformGenerator::generated, page, &TrimmerPage::setWaveform);
    connect(page, &TrimmerPage::startRequested, this, &TrimmerPresenter::start);
    connect(page, &TrimmerPage::cancelRequested, worker, &TrimmerWorker::cancel);
    connect(worker, &TrimmerWorker::progressChanged, this, &TrimmerPresenter::onProgress);
    connect(worker, &TrimmerWorker::completed, this, &TrimmerPresenter::onCompleted);
    connect(worker, &TrimmerWorker::failed, this, &TrimmerPresenter::onFailed);
    connect(worker, &TrimmerWorker::cancelled, this, &TrimmerPresenter::onCancelled);
}

TrimmerPresenter::~TrimmerPresenter()
{
    // The children stop their processes as they go and may report that; by then this object
    // is half gone. A trim cut short this way leaves nothing under an output name.
    worker->disconnect(this);
    waveformGenerator->disconnect(this);
    if (trimming)
        target.discard();
}

void TrimmerPresenter::setWarningHandler(WarningHandler handler)
{
    warningHandler = std::move(handler);
}

void TrimmerPresenter::setFolderOpener(FolderOpener opener)
{
    folderOpener = std::move(opener);
}

void TrimmerPresenter::setFileChooser(FileChooser chooser)
{
    fileChooser = std::move(chooser);
}

void TrimmerPresenter::warn(const QString& title, const QString& text, const QString& details)
{
    if (warningHandler) {
        warningHandler(title, text, details);
        return;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, page);
    box.setInformativeText(details);
    box.exec();
}

void TrimmerPresenter::open()
{
    if (!page)
        return;
    const QString path = fileChooser
        ? fileChooser()
        : QFileDialog::getOpenFileName(page, tr("Open audio"), QString(),
                                       FileUtils::audioNameFilters().join(QStringLiteral(";;")));
    if (!path.isEmpty())
        load(path);
}

void TrimmerPresenter::load(const QString& path)
{
    if (!page)
        return;
    services.mediaPlayer->stop();
    page->clear();
    // A newer load replaces the id, so an older probe's answer is ignored.
    probeId = services.ffprobe->probe(path);
}

void TrimmerPresenter::clear()
{
    services.mediaPlayer->stop();
    source = MediaInfo();
    if (page)
        page->clear();
}

void TrimmerPresenter::onProbeFinished(const QString& requestId, const MediaInfo& info)
{
    if (requestId != probeId || !page)
        return;
    source = info;
    page->showLoaded(info);
    waveformGenerator->generate(info.path, info.durationMs, kWaveformBuckets);
}

void TrimmerPresenter::onProbeFailed(const QString& requestId, const QString&,
                                     const QString& message)
{
    if (requestId != probeId || !page)
        return;
    page->clear();
    // ffprobe's own words name the trouble but not what it means for the user.
    warn(tr("Unable to open audio"),
         tr("This file could not be opened as audio. It may be damaged, or hold no audio "
            "that can be read."),
         message.trimmed());
}

void TrimmerPresenter::start()
{
    if (!source.valid || trimming || !page)
        return;

    const TrimmerOptions options = page->options();
    TrimmerJob next;
    next.info = source;
    next.format = options.format;
    next.bitrateKbps = options.bitrateKbps;
    next.sampleRate = options.sampleRate;
    next.channels = options.channels;
    next.startMs = options.startMs;
    next.endMs = options.endMs;
    next.baseName = options.baseName;
    next.overwrite = services.settings->overwriteExisting();
    if (next.startMs >= next.endMs)
        return;

    QString error;
    if (!OutputFiles::prepareFolder(options.outputFolder, &next.outputFolder, &error)) {
        warn(tr("Invalid output folder"), error);
        return;
    }
    next.outputPath = FileUtils::uniqueOutputPath(next.outputFolder, next.baseName, next.format,
                                                  next.overwrite);
    job = next;
    taskId = services.taskManager->create(kToolId, tr("Trim audio"), source.path);

    if (OutputFiles::isSameFile(job.outputPath, job.info.path)) {
        const QString message = tr("The output file would replace the source file.");
        services.taskManager->update(taskId, TaskStatus::Failed, 0.0, message, QString());
        warn(tr("Trim failed"), message);
        return;
    }

    target = OutputTarget(job.outputPath);
    TrimmerJob run = job;
    run.outputPath = target.writePath();
    trimming = true;
    page->setRunning(true);
    worker->start(run);
}

void TrimmerPresenter::onProgress(double fraction)
{
    if (page)
        page->setProgress(fraction);
    services.taskManager->update(taskId, TaskStatus::Running, fraction, QString(), QString());
}

void TrimmerPresenter::onCompleted()
{
    QString error;
    if (!target.commit(&error)) {
        finishWithFailure(error);
        return;
    }
    trimming = false;
    if (page) {
        page->setRunning(false);
        page->setProgress(1.0);
    }
    services.taskManager->update(taskId, TaskStatus::Succeeded, 1.0, tr("Completed"),
                                 job.outputPath);
    if (services.settings->openFolderAfterFinish()) {
        if (folderOpener)
            folderOpener(job.outputFolder);
        else
            FileUtils::openFolder(job.outputFolder);
    }
}

void TrimmerPresenter::onFailed(const QString& message)
{
    target.discard();
    finishWithFailure(message);
}

void TrimmerPresenter::finishWithFailure(const QString& message)
{
    trimming = false;
    if (page)
        page->setRunning(false);
    services.taskManager->update(taskId, TaskStatus::Failed, 0.0, message, QString());
    warn(tr("Trim failed"), message);
}

void TrimmerPresenter::onCancelled()
{
    target.discard();
    trimming = false;
    if (page)
        page->setRunning(false);
    services.taskManager->update(taskId, TaskStatus::Cancelled, 0.0, tr("Cancelled"), QString());
}

} // namespace ov
