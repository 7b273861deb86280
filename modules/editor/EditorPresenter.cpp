#include "EditorPresenter.h"

#include "DiscardQuestion.h"
#include "DisplayText.h"
#include "EditRanges.h"
#include "EditorCommandBuilder.h"
#include "EditorPage.h"
#include "EditorWorker.h"
#include "FfmpegLocator.h"
#include "FfmpegProcess.h"
#include "FailureText.h"
#include "FfprobeService.h"
#include "FileUtils.h"
#include "MediaPlayerService.h"
#include "RunOwner.h"
#include "SettingsStore.h"
#include "UserPrompts.h"
#include "WaveformGenerator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ov {

namespace {

constexpr int kWaveformBuckets = 1800;
const QString kOutputSubFolder = QStringLiteral("Edited");
const QString kToolId = QStringLiteral("editor");

} // namespace

EditorPresenter::EditorPresenter(EditorPage* page, AppServices services, QObject* parent)
    : QObject(parent)
    , page(page)
    , services(services)
    , run(services, kToolId)
{
    worker = new EditorWorker(services.locator, this);
    waveformGenerator = new WaveformGenerator(services.locator, this);
    run.attach(worker);
    page->setDefaultOutputFolder(services.settings->outputFolderFor(kOutputSubFolder));

    connect(services.settings, &SettingsStore::defaultOutputRootChanged, page,
            [page](const QString& root) { page->setDefaultOutputFolder(QDir(root).filePath(kOutputSubFolder)); });
    connect(page, &EditorPage::addFileRequested, this, &EditorPresenter::open);
    // Queued: the question about unsaved edits must not hold up the program the file was
    // dragged from, which waits until the drop has been handled.
    connect(page, &EditorPage::pathDropped, this, &EditorPresenter::onPathDropped, Qt::QueuedConnection);
    connect(page, &EditorPage::clearRequested, this, &EditorPresenter::deleteRequested);
    connect(services.ffprobe, &FfprobeService::probeFinished, this, &EditorPresenter::onProbeFinished);
    connect(services.ffprobe, &FfprobeService::probeFailed, this, &EditorPresenter::onProbeFailed);
    connect(waveformGenerator, &WaveformGenerator::generated, this, [this](const WaveformData& data) {
        if (this->page)
            this->page->setWaveform(data);
    });
    connect(waveformGenerator, &WaveformGenerator::foundNoAudio, this, &EditorPresenter::onNoAudio);
    connect(page, &EditorPage::previewRequested, this, &EditorPresenter::renderPreview);
    connect(page, &EditorPage::startRequested, this, &EditorPresenter::startExport);
    connect(page, &EditorPage::cancelRequested, this, &EditorPresenter::cancelExport);
    connect(worker, &EditorWorker::progressChanged, this, &EditorPresenter::onProgress);
    connect(worker, &EditorWorker::completed, this,
            [this] { run.verify(currentJob.outputPath, worker->outputReport()); });
    connect(worker, &EditorWorker::failed, this, &EditorPresenter::onFailed);
    connect(worker, &EditorWorker::cancelled, this, &EditorPresenter::onCancelled);
    connect(&run, &OutputRun::outputAccepted, this, &EditorPresenter::onOutputAccepted);
    connect(&run, &OutputRun::outputRejected, this,
            [this](const QString&, const QString& message) { onFailed(message); });
}

EditorPresenter::~EditorPresenter()
{
    // A render still going is stopped before its folder goes. A running export is its run's
    // to end: the run stops the worker's ffmpeg first, then removes what the export wrote.
    if (previewProcess) {
        previewProcess->disconnect(this);
        delete previewProcess;
    }
}

QString EditorPresenter::previewFolder() const
{
    return previewDir ? previewDir->path() : QString();
}

bool EditorPresenter::hasUnsavedChanges() const
{
    return page && page->hasUnsavedChanges();
}

bool EditorPresenter::mayDiscardWork()
{
    return DiscardQuestion::ask(*services.prompts, run.isActive(), hasUnsavedChanges());
}

void EditorPresenter::deleteRequested()
{
    if (mayDiscardWork())
        discardCurrentTask();
}

void EditorPresenter::open()
{
    if (!page || !mayDiscardWork())
        return;
    const QString path =
        services.prompts->chooseFile(tr("Open audio"), FileUtils::audioNameFilters());
    if (!path.isEmpty())
        load(path);
}

void EditorPresenter::onPathDropped(const QString& path)
{
    if (page && mayDiscardWork())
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
    // the export ends now, so a new one can start at once.
    stopExport();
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

void EditorPresenter::onProbeFailed(const QString& id, const QString& path, const QString& message)
{
    if (id != probeId || !page)
        return;
    probeId.clear();
    page->clear();
    // No job ran: what is wrong with the file, with the probe's own words as details.
    const FailureText failure = FailureText::explainProbe(message, {path});
    services.prompts->warn(tr("Unable to open audio"), failure.text, failure.details);
}

void EditorPresenter::onNoAudio()
{
    // The probe sees a track, but not a sample could be decoded: there is nothing to edit.
    discardCurrentTask();
    services.prompts->warn(tr("Unable to open audio"),
                           tr("This file holds no audio: its audio track is empty."));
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
        previewDir = RunOwner::createWorkFolder(QStringLiteral("editor"));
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
                                             const QString& folder, const NameReserver& reserve)
{
    QList<EditorJob> jobs;
    const auto add = [&](EditorOptions jobOptions, const QString& ending) {
        // Joined, not arg()ed: a typed "%1" stays what it is.
        jobOptions.fileName = options.fileName + ending;
        jobOptions.outputFolder = folder;
        EditorJob job;
        job.media = media;
        job.options = jobOptions;
        job.outputPath = reserve(jobOptions.fileName, ending);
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
            add(one, QStringLiteral("_%1").arg(k++, width, 10, QLatin1Char('0')));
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
        add(selection, QString());
    } else {
        add(options, QString());
    }
    return jobs;
}

void EditorPresenter::startExport()
{
    // Only an accepted export dialog asks for this: whatever stops it here says why.
    if (!media.valid || !page)
        return;
    if (run.isActive()) {
        services.prompts->warn(tr("Export audio"),
                               tr("An export is already running. Wait for it to finish, or "
                                  "cancel it, before you start another."));
        return;
    }
    const QString nothingToExport = tr("There is no audio to export in the chosen range.");
    EditorOptions options = page->options();
    options.overwrite = services.settings->overwriteExisting();
    if (options.rangeStartMs >= options.rangeEndMs) {
        services.prompts->warn(tr("Export audio"), nothingToExport);
        return;
    }
    // Pieces exported one by one get "_<number>" before the extension.
    QString ending = QLatin1Char('.') + FileUtils::extensionForFormat(options.format);
    if (options.exportRange == 2) {
        const int width = std::max(int(QString::number(options.segments.size()).size()), 2);
        ending.prepend(QLatin1Char('_') + QString(width, QLatin1Char('0')));
    }
    if (const QString error = OutputRun::nameError(options.fileName, options.outputFolder, {ending});
        !error.isEmpty()) {
        services.prompts->warn(tr("Invalid file name"), error);
        return;
    }
    QString error;
    if (!run.plan(options.outputFolder, {media.path}, &error)) {
        services.prompts->warn(tr("Invalid output folder"), error);
        return;
    }
    const QList<EditorJob> jobs =
        planExport(media, options, run.folder(), [this, &options](const QString& fileName, const QString& ending) {
            return run.reserve(fileName, options.format, options.overwrite, ending);
        });
    if (jobs.isEmpty()) {
        services.prompts->warn(tr("Export audio"), nothingToExport);
        return;
    }
    for (const EditorJob& job : jobs) {
        if (run.landsOnInput(job.outputPath)) {
            const QString message = tr("The output file would replace the source file.");
            run.refuse(tr("Export edited audio"), media.path, message);
            services.prompts->warn(tr("Export failed"), message);
            return;
        }
        // Known now, not after the exports before it: a folder that takes no new file, one under a name.
        if (const QString problem = OutputRun::writeProblem(job.outputPath, options.overwrite);
            !problem.isEmpty()) {
            run.refuse(tr("Export edited audio"), media.path, problem);
            services.prompts->warnFailure(tr("Export failed"), run.explain(problem));
            return;
        }
    }
    queue = jobs;
    queueIndex = 0;
    currentJob = queue.first();
    exportedEdits = options.exportRange == 0 ? page->editCount() : -1;
    run.begin(tr("Export edited audio"), media.path);
    page->setRunning(true);
    startCurrentJob();
}

void EditorPresenter::startCurrentJob()
{
    // The pieces after the first open their names only in their turn: a file that took one
    // since the export began keeps it, and the piece takes the next free name.
    QString openError;
    const QString writePath = run.open(&currentJob.outputPath, &openError);
    if (writePath.isEmpty()) {
        onFailed(openError);
        return;
    }
    worker->start(currentJob, writePath);
}

void EditorPresenter::cancelExport()
{
    if (!run.isActive())
        return;
    if (worker->isRunning()) {
        // Its cancelled() ends the run.
        worker->cancel();
        return;
    }
    // Between jobs: the last output is still being checked, and the next job must not start.
    onCancelled();
}

void EditorPresenter::stopExport()
{
    if (!run.isActive())
        return;
    if (worker->isRunning()) {
        // Killed and waited for here; its cancelled() ends the run before this returns.
        worker->stopNow();
        return;
    }
    // Between jobs: the last output is still being checked.
    onCancelled();
}

void EditorPresenter::onProgress(double fraction)
{
    const double overall = queue.isEmpty() ? fraction : (fraction + std::max(queueIndex, 0)) / double(queue.size());
    if (page)
        page->setProgress(overall);
    run.setProgress(overall);
}

void EditorPresenter::onOutputAccepted(const QString& finalPath, const MediaInfo& output, const QString& note)
{
    if (!run.isActive() || finalPath != currentJob.outputPath)
        return;
    // The file written: another program may have taken the planned name meanwhile.
    currentJob.outputPath = output.path;
    if (!note.isEmpty()) {
        const QString name = DisplayText::isolated(output.fileName);
        shortNotes.append(queue.size() > 1 ? QStringLiteral("%1: %2").arg(name, note) : note);
    }
    if (queueIndex + 1 < queue.size()) {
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
        // The file holds the edit as it was at the start; later edits are still unsaved.
        if (exportedEdits >= 0)
            page->markEditsKept(exportedEdits);
    }
    run.succeed(tr("Completed"), single ? currentJob.outputPath : folder,
                shortNotes.join(QLatin1Char('\n')));
    finishRun();
    if (services.settings->openFolderAfterFinish())
        services.prompts->openFolder(folder);
}

void EditorPresenter::onFailed(const QString& message)
{
    if (!run.isActive())
        return;
    if (page)
        page->setRunning(false);
    // Files that earlier jobs of the queue finished stay; the rest goes.
    const FailureText failure = run.fail(message);
    finishRun();
    services.prompts->warnFailure(tr("Export failed"), failure);
}

void EditorPresenter::onCancelled()
{
    if (!run.isActive())
        return;
    if (page)
        page->setRunning(false);
    run.cancel();
    finishRun();
}

void EditorPresenter::finishRun()
{
    shortNotes.clear();
    queue.clear();
    queueIndex = -1;
    exportedEdits = -1;
    currentJob = EditorJob();
}

} // namespace ov
