#include "EditorPresenter.h"

#include "EditRanges.h"
#include "EditorCommandBuilder.h"
#include "EditorPage.h"
#include "EditorWorker.h"
#include "FfmpegLocator.h"
#include "FfmpegProcess.h"
#include "FfprobeService.h"
#include "FileUtils.h"
#include "MediaPlayerService.h"
#include "SettingsStore.h"
#include "TaskManager.h"
#include "WaveformGenerator.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSet>
#include <QTemporaryDir>

namespace ov {

namespace {

constexpr int kWaveformBuckets = 1800;
const QString kOutputSubFolder = QStringLiteral("Edited");

} // namespace

EditorPresenter::EditorPresenter(EditorPage* page, AppServices services, QObject* parent)
    : QObject(parent)
    , page(page)
    , services(services)
{
    worker = new EditorWorker(services.locator, this);
    waveformGenerator = new WaveformGenerator(services.locator, this);
    page->setDefaultOutputFolder(services.settings->outputFolderFor(kOutputSubFolder));

    connect(services.settings, &SettingsStore::defaultOutputRootChanged, page,
            [page](const QString& root) { page->setDefaultOutputFolder(QDir(root).filePath(kOutputSubFolder)); });
    connect(page, &EditorPage::addFileRequested, this, &EditorPresenter::open);
    connect(page, &EditorPage::pathDropped, this, &EditorPresenter::load);
    connect(page, &EditorPage::clearRequested, this, &EditorPresenter::discardCurrentTask);
    connect(services.ffprobe, &FfprobeService::probeFinished, this, &EditorPresenter::onProbeFinished);
    connect(services.ffprobe, &FfprobeService::probeFailed, this, &EditorPresenter::onProbeFailed);
    connect(waveformGenerator, &WaveformGenerator::generated, this, [this](const WaveformData& data) {
        if (this->page)
            this->page->setWaveform(data);
    });
    connect(page, &EditorPage::previewRequested, this, &EditorPresenter::renderPreview);
    connect(page, &EditorPage::startRequested, this, &EditorPresenter::startExport);
    connect(page, &EditorPage::cancelRequested, worker, &EditorWorker::cancel);
    connect(worker, &EditorWorker::progressChanged, this, &EditorPresenter::onProgress);
    connect(worker, &EditorWorker::completed, this, &EditorPresenter::onCompleted);
    connect(worker, &EditorWorker::failed, this, &EditorPresenter::onFailed);
    connect(worker, &EditorWorker::cancelled, this, &EditorPresenter::onCancelled);
}

EditorPresenter::~EditorPresenter()
{
    // Children stop their processes as they go and may report it; nothing of that may reach
    // a half-destroyed presenter. A running export's partial file goes like a cancel's.
    worker->disconnect(this);
    waveformGenerator->disconnect(this);
    if (previewProcess)
        previewProcess->disconnect(this);
    if (queueIndex >= 0)
        target.discard();
}

QString EditorPresenter::previewFolder() const
{
    return previewDir ? previewDir->path() : QString();
}

void EditorPresenter::warn(const QString& title, const QString& text)
{
    if (warningHandler) {
        warningHandler(title, text);
        return;
    }
    QMessageBox::warning(page, title, text);
}

void EditorPresenter::open()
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

void EditorPresenter::load(const QString& path)
{
    discardCurrentTask();
    probeId = services.ffprobe->probe(path);
}

void EditorPresenter::discardCurrentTask()
{
    // The page is about to forget the file being exported, and with it its Cancel button:
    // the export ends now, and its cancelled() cleans up and records the task.
    if (queueIndex >= 0) {
        queue = queue.mid(0, queueIndex + 1);
        worker->cancel();
    }
    services.mediaPlayer->stop();
    probeId.clear();
    waveformGenerator->cancel();
    dropPreviewProcess();
    media = MediaInfo();
    if (page)
        page->clear();
}

void EditorPresenter::onProbeFinished(const QString& id, const MediaInfo& info)
{
    if (id != probeId || !page)
        return;
    probeId.clear();
    media = info;
    page->showLoaded(info);
    waveformGenerator->generate(info.path, info.durationMs, kWaveformBuckets);
}

void EditorPresenter::onProbeFailed(const QString& id, const QString&, const QString& message)
{
    if (id != probeId || !page)
        return;
    probeId.clear();
    page->clear();
    warn(tr("Unable to open audio"), message);
}

void EditorPresenter::dropPreviewProcess()
{
    if (!previewProcess)
        return;
    // Disconnected first: a late end of the old render must not reach the page.
    previewProcess->disconnect(this);
    previewProcess->cancel();
    previewProcess->deleteLater();
    previewProcess = nullptr;
}

void EditorPresenter::renderPreview()
{
    if (!media.valid || !page)
        return;
    EditorOptions options = page->options();
    if (options.segments.isEmpty())
        return;
    dropPreviewProcess();
    if (!previewDir) {
        previewDir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("orvelle-editor-XXXXXX")));
        if (!previewDir->isValid()) {
            previewDir.reset();
            page->onPreviewFailed(tr("Unable to create a temporary folder for the preview."));
            return;
        }
    }
    // A new name for every render: the player may still hold the last one, and it ignores a
    // source whose path it already has.
    const QString path = QDir(previewDir->path()).filePath(QStringLiteral("preview-%1.wav").arg(++previewSerial));
    EditorJob job;
    job.media = media;
    job.options = options;
    job.options.format = QStringLiteral("WAV");
    job.options.overwrite = true;
    job.outputPath = path;

    previewProcess = new FfmpegProcess(services.locator->ffmpegPath(), this);
    FfmpegProcess* process = previewProcess;
    connect(process, &FfmpegProcess::succeeded, this, [this, path] {
        const QString previous = lastPreviewPath;
        lastPreviewPath = path;
        if (page)
            page->onPreviewReady(path);
        // The player has let go of the older render now (it loads the new one).
        if (!previous.isEmpty() && services.mediaPlayer->currentPath() != previous)
            QFile::remove(previous);
    });
    connect(process, &FfmpegProcess::failed, this, [this, path](const QString& message) {
        QFile::remove(path);
        if (page)
            page->onPreviewFailed(message);
    });
    connect(process, &FfmpegProcess::cancelled, this, [path] { QFile::remove(path); });
    process->start(EditorCommandBuilder::build(job), totalLength(options.segments));
}

QList<EditorJob> EditorPresenter::planExport(const MediaInfo& media, const EditorOptions& options,
                                             const QString& folder)
{
    QList<EditorJob> jobs;
    QSet<QString> reserved;
    const auto add = [&](EditorOptions jobOptions, const QString& fileName) {
        jobOptions.fileName = fileName;
        jobOptions.outputFolder = folder;
        EditorJob job;
        job.media = media;
        job.options = jobOptions;
        job.outputPath = FileUtils::uniqueOutputPath(folder, fileName, options.format,
                                                     options.overwrite, reserved);
        reserved.insert(job.outputPath);
        jobs.append(job);
    };

    if (options.exportRange == 2) {
        const int width = std::max(int(QString::number(options.segments.size()).size()), 2);
        int k = 1;
        for (const EditorSegment& piece : options.segments) {
            if (piece.lengthMs() <= 0)
                continue;
            EditorOptions one = options;
            one.segments = {piece};
            one.rangeStartMs = 0;
            one.rangeEndMs = piece.lengthMs();
            add(one, QStringLiteral("%1_%2").arg(options.fileName).arg(k++, width, 10, QLatin1Char('0')));
        }
    } else if (options.exportRange == 1) {
        const EditList pieces =
            extractRange(options.segments, options.selectionStartMs, options.selectionEndMs);
        if (pieces.isEmpty())
            return {};
        EditorOptions selection = options;
        selection.segments = pieces;
        selection.rangeStartMs = 0;
        selection.rangeEndMs = totalLength(pieces);
        add(selection, options.fileName);
    } else {
        add(options, options.fileName);
    }
    return jobs;
}

void EditorPresenter::startExport()
{
    if (!media.valid || !page || queueIndex >= 0)
        return;
    EditorOptions options = page->options();
    options.overwrite = services.settings->overwriteExisting();
    if (options.rangeStartMs >= options.rangeEndMs)
        return;
    QString folder;
    QString error;
    if (!OutputFiles::prepareFolder(options.outputFolder, &folder, &error)) {
        warn(tr("Invalid output folder"), error);
        return;
    }
    queue = planExport(media, options, folder);
    if (queue.isEmpty())
        return;
    for (const EditorJob& job : std::as_const(queue)) {
        if (OutputFiles::isSameFile(job.outputPath, media.path)) {
            queue.clear();
            const QString message = tr("The output file would replace the source file.");
            const QString failedTask = services.taskManager->create(
                QStringLiteral("editor"), tr("Export edited audio"), media.path);
            services.taskManager->update(failedTask, TaskStatus::Failed, 0.0, message, QString());
            warn(tr("Export failed"), message);
            return;
        }
    }
    queueIndex = 0;
    currentJob = queue.first();
    taskId = services.taskManager->create(QStringLiteral("editor"), tr("Export edited audio"), media.path);
    page->setRunning(true);
    startCurrentJob();
}

void EditorPresenter::startCurrentJob()
{
    target = OutputTarget(currentJob.outputPath);
    worker->start(currentJob, target.writePath());
}

void EditorPresenter::onProgress(double fraction)
{
    const double overall = queue.isEmpty() ? fraction : (fraction + std::max(queueIndex, 0)) / double(queue.size());
    if (page)
        page->setProgress(overall);
    services.taskManager->update(taskId, TaskStatus::Running, overall, QString(), QString());
}

void EditorPresenter::onCompleted()
{
    QString error;
    if (!target.commit(&error)) {
        onFailed(error);
        return;
    }
    if (queueIndex >= 0 && queueIndex + 1 < queue.size()) {
        ++queueIndex;
        currentJob = queue.at(queueIndex);
        startCurrentJob();
        return;
    }
    const bool single = queue.size() <= 1;
    const QString folder = QFileInfo(currentJob.outputPath).absolutePath();
    if (page) {
        page->setRunning(false);
        page->setProgress(1.0);
    }
    services.taskManager->update(taskId, TaskStatus::Succeeded, 1.0, tr("Completed"),
                                 single ? currentJob.outputPath : folder);
    if (services.settings->openFolderAfterFinish()) {
        if (folderOpener)
            folderOpener(folder);
        else
            FileUtils::openFolder(folder);
    }
    finishRun();
}

void EditorPresenter::onFailed(const QString& message)
{
    target.discard();
    if (page)
        page->setRunning(false);
    services.taskManager->update(taskId, TaskStatus::Failed, 0.0, message, QString());
    finishRun();
    warn(tr("Export failed"), message);
}

void EditorPresenter::onCancelled()
{
    target.discard();
    if (page)
        page->setRunning(false);
    services.taskManager->update(taskId, TaskStatus::Cancelled, 0.0, tr("Cancelled"), QString());
    finishRun();
}

void EditorPresenter::finishRun()
{
    queue.clear();
    queueIndex = -1;
    target = OutputTarget();
    currentJob = EditorJob();
    taskId.clear();
}

} // namespace ov
