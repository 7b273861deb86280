/*
 * Turns added files and folders into queue rows and probes each one with ffprobe. It runs the
 * checked, analysed rows one at a time through the worker, and the OutputRun plans the folder,
 * reserves names, verifies each output and discards failed ones. Control goes from addPaths
 * through the probe handlers to a Ready row, then beginBatch, startNext, the worker, run.verify
 * and the accepted or rejected handler, then finishCurrent, which queues the next startNext until
 * finishBatch. The running, verifying, currentPath, currentOutput and batchSerial fields decide
 * which late signals still count. Peaks are cached by source path and by output path, and are
 * generated only for the selected row.
 */
#include "EnhancerPresenter.h"

#include "EnhancerPage.h"
#include "EnhancerWorker.h"
#include "FfprobeService.h"
#include "FileUtils.h"
#include "OutputFiles.h"
#include "SettingsStore.h"
#include "UserPrompts.h"
#include "WaveformGenerator.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace ov {

namespace {

// Passed to the OutputRun as its tool id.
const QString kToolId = QStringLiteral("voice_enhancer");
// The subfolder under the default output root that the page offers as its output folder.
const QString kSubFolder = QStringLiteral("AI Voice Enhancer");
// Row statuses are stored as these strings and compared by value (kFailed, kQueued), so every
// place that sets a status must use these constants.
const QString kAnalyzing = QStringLiteral("Analyzing");
const QString kReady = QStringLiteral("Ready");
const QString kQueued = QStringLiteral("Queued");
const QString kPreparing = QStringLiteral("Preparing");
const QString kEnhancing = QStringLiteral("Enhancing");
const QString kEncoding = QStringLiteral("Encoding");
const QString kDone = QStringLiteral("Done");
const QString kFailed = QStringLiteral("Failed");
const QString kCancelled = QStringLiteral("Cancelled");
// Peak buckets requested for every source and enhanced waveform.
constexpr int kWaveformBuckets = 900;

} // namespace

// The worker and both generators are children of the presenter; the two generators keep source and
// enhanced peaks from cancelling each other.
EnhancerPresenter::EnhancerPresenter(EnhancerPage* page, AppServices services, QObject* parent)
    : QObject(parent)
    , page(page)
    , services(services)
    , worker(new EnhancerWorker(services.locator, this))
    , sourceWaveformGenerator(new WaveformGenerator(services.locator, this))
    , enhancedWaveformGenerator(new WaveformGenerator(services.locator, this))
    , run(services, kToolId)
{
    run.attach(worker);
    run.setCancelledText(tr("Batch cancelled"));
    page->setDefaultOutputFolder(services.settings->outputFolderFor(kSubFolder));

    // The page's default folder follows later changes of the output root, joined with the same
    // subfolder.
    connect(services.settings, &SettingsStore::defaultOutputRootChanged, page,
            [page](const QString& root) { page->setDefaultOutputFolder(QDir(root).filePath(kSubFolder)); });
    connect(page, &EnhancerPage::addFilesRequested, this, &EnhancerPresenter::onAddFilesRequested);
    connect(page, &EnhancerPage::addFolderRequested, this, &EnhancerPresenter::onAddFolderRequested);
    connect(page, &EnhancerPage::pathsDropped, this, &EnhancerPresenter::addPaths);
    connect(page, &EnhancerPage::removePathsRequested, this, &EnhancerPresenter::onRemovePathsRequested);
    connect(page, &EnhancerPage::selectPathRequested, this, &EnhancerPresenter::selectPath);
    connect(page, &EnhancerPage::retryPathRequested, this, &EnhancerPresenter::onRetryPathRequested);
    connect(page, &EnhancerPage::clearRequested, this, &EnhancerPresenter::onClearRequested);
    connect(sourceWaveformGenerator, &WaveformGenerator::generated, this, &EnhancerPresenter::onSourceWaveform);
    connect(enhancedWaveformGenerator, &WaveformGenerator::generated, this, &EnhancerPresenter::onEnhancedWaveform);
    // The ffprobe service is shared, so results for other requests arrive here too; the handlers
    // ignore ids that are not in probeRequests.
    connect(services.ffprobe, &FfprobeService::probeFinished, this, &EnhancerPresenter::onProbeFinished);
    connect(services.ffprobe, &FfprobeService::probeFailed, this, &EnhancerPresenter::onProbeFailed);
    connect(page, &EnhancerPage::startRequested, this, &EnhancerPresenter::onStartRequested);
    connect(page, &EnhancerPage::cancelRequested, this, &EnhancerPresenter::onCancelRequested);
    connect(worker, &EnhancerWorker::progressChanged, this, &EnhancerPresenter::onWorkerProgress);
    connect(worker, &EnhancerWorker::completed, this, &EnhancerPresenter::onWorkerCompleted);
    connect(worker, &EnhancerWorker::failed, this, &EnhancerPresenter::onWorkerFailed);
    connect(worker, &EnhancerWorker::cancelled, this, &EnhancerPresenter::onWorkerCancelled);
    // The verified output's own path goes on as the written path, which may differ from the
    // planned final path.
    connect(&run, &OutputRun::outputAccepted, this,
            [this](const QString& finalPath, const MediaInfo& output, const QString& note) {
                onOutputAccepted(finalPath, output.path, note);
            });
    connect(&run, &OutputRun::outputRejected, this, &EnhancerPresenter::onOutputRejected);
}

// Linear search by exact path. The pointer points into items, so it must not be kept across an
// append or erase of the list.
EnhancerQueueItem* EnhancerPresenter::itemFor(const QString& path)
{
    for (EnhancerQueueItem& item : items) {
        if (item.path == path)
            return &item;
    }
    return nullptr;
}

void EnhancerPresenter::onAddFilesRequested()
{
    // The queue is frozen during a batch, so no dialog is shown.
    if (running)
        return;
    const QStringList files =
        services.prompts->chooseFiles(tr("Open voice recordings"), FileUtils::audioNameFilters());
    if (!files.isEmpty())
        addPaths(files);
}

void EnhancerPresenter::onAddFolderRequested()
{
    if (running)
        return;
    const QString folder = services.prompts->chooseFolder(tr("Add a folder of voice recordings"));
    if (!folder.isEmpty())
        addPaths({folder});
}

// Recurses into subfolders. "aif" is added to the known extensions, and duplicate patterns are
// removed before the walk.
QStringList EnhancerPresenter::audioFilesIn(const QString& folder)
{
    QStringList patterns;
    for (const QString& extension : FileUtils::audioExtensions() + QStringList{QStringLiteral("aif")})
        patterns << QStringLiteral("*.") + extension;
    patterns.removeDuplicates();
    QDirIterator it(folder, patterns, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList found;
    while (it.hasNext())
        found.append(it.next());
    return found;
}

void EnhancerPresenter::addPaths(const QStringList& paths)
{
    // Paths that are neither a file nor a folder are dropped without a message, as are the running
    // case and an empty list.
    if (running || paths.isEmpty())
        return;
    QStringList expanded;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir())
            expanded += audioFilesIn(path);
        else if (info.isFile())
            expanded.append(path);
    }
    for (const QString& path : expanded) {
        // On Linux "A.wav" and "a.wav" are two files: the key keeps the letter case.
        const QString clean = OutputFiles::absoluteClean(path);
        // A path already queued is skipped; for example, adding a folder again only queues its new
        // files.
        if (knownPathKeys.contains(clean))
            continue;
        knownPathKeys.insert(clean);
        EnhancerQueueItem item;
        item.path = clean;
        item.status = kAnalyzing;
        items.append(item);
        page->upsertItem(item);
        // The probe id is mapped to the path so the shared ffprobe result can find its row.
        probeRequests.insert(services.ffprobe->probe(clean), clean);
    }
}

void EnhancerPresenter::onProbeFinished(const QString& id, const MediaInfo& info)
{
    if (!probeRequests.contains(id))
        return;
    // take removes the id, so a repeated result for it is ignored. The row may have been removed
    // meanwhile, and then itemFor returns null.
    const QString path = probeRequests.take(id);
    EnhancerQueueItem* item = itemFor(path);
    if (!item)
        return;
    item->info = info;
    item->status = kReady;
    item->message.clear();
    item->progress = 0.0;
    page->upsertItem(*item);
    // The first file analysed becomes the selection when nothing is selected, and the selected
    // file is shown again with its new info.
    if (selectedPath.isEmpty() || selectedPath == path)
        selectPath(path);
}

// The middle argument is not used; only the message reaches the row.
void EnhancerPresenter::onProbeFailed(const QString& id, const QString&, const QString& message)
{
    if (!probeRequests.contains(id))
        return;
    const QString path = probeRequests.take(id);
    EnhancerQueueItem* item = itemFor(path);
    if (!item)
        return;
    item->status = kFailed;
    item->message = message;
    page->upsertItem(*item);
    // A failed file on show says why (a retried one may fail again).
    if (selectedPath == path)
        page->showSelected(*item);
}

void EnhancerPresenter::onRemovePathsRequested(const QList<QString>& paths)
{
    if (running)
        return;
    for (const QString& path : paths) {
        const auto it = std::find_if(items.begin(), items.end(),
                                     [&path](const EnhancerQueueItem& item) { return item.path == path; });
        if (it == items.end())
            continue;
        // This must come before the erase, because the iterator's outputPath is gone afterwards.
        enhancedWaveforms.remove(it->outputPath);
        items.erase(it);
        knownPathKeys.remove(path);
        sourceWaveforms.remove(path);
        page->removePath(path);
        if (selectedPath == path)
            selectedPath.clear();
    }
    // When the selection was removed, the first analysed row left is selected; if none is left,
    // the page keeps what it showed.
    if (selectedPath.isEmpty()) {
        for (const EnhancerQueueItem& item : items) {
            if (item.info.valid) {
                selectPath(item.path);
                break;
            }
        }
    }
}

void EnhancerPresenter::onRetryPathRequested(const QString& path)
{
    if (running)
        return;
    EnhancerQueueItem* item = itemFor(path);
    if (!item)
        return;
    // An analysed file is enhanced again as a one-file batch; one that failed analysis is probed
    // again instead.
    if (item->info.valid) {
        beginBatch({path});
        return;
    }
    item->status = kAnalyzing;
    item->message.clear();
    item->progress = 0.0;
    page->upsertItem(*item);
    probeRequests.insert(services.ffprobe->probe(path), path);
}

void EnhancerPresenter::onClearRequested()
{
    if (running)
        return;
    // With both generators cancelled and the pending paths cleared, a late waveform result is
    // ignored by its handler.
    sourceWaveformGenerator->cancel();
    enhancedWaveformGenerator->cancel();
    items.clear();
    probeRequests.clear();
    knownPathKeys.clear();
    sourceWaveforms.clear();
    enhancedWaveforms.clear();
    selectedPath.clear();
    pendingSourceWaveformPath.clear();
    pendingEnhancedWaveformPath.clear();
    page->clear();
}

void EnhancerPresenter::onStartRequested()
{
    // The page returns only rows that are analysed and checked, so unready rows never start.
    const QStringList paths = page->checkedPaths();
    if (!paths.isEmpty())
        beginBatch(paths);
}

void EnhancerPresenter::beginBatch(const QStringList& paths)
{
    if (running)
        return;
    // Rows that were removed or have no valid info are left out; if nothing is left, no batch
    // starts.
    QStringList batch;
    for (const QString& path : paths) {
        const EnhancerQueueItem* item = itemFor(path);
        if (item && item->info.valid)
            batch.append(path);
    }
    if (batch.isEmpty())
        return;

    // The folder is made absolute and created (a relative or empty one is refused), and no
    // output of the batch may land on any of its sources.
    const EnhancerOptions options = page->options(itemFor(batch.first())->info);
    QString error;
    if (!run.plan(options.outputFolder, batch, &error)) {
        services.prompts->warn(tr("Invalid output folder"), error);
        return;
    }

    batchPaths = batch;
    batchIndex = 0;
    finishedCount = 0;
    currentPath.clear();
    currentOutput.clear();
    verifying = false;
    running = true;
    cancelRequested = false;
    // A new serial makes any start still queued from an earlier batch do nothing.
    ++batchSerial;
    for (const QString& path : batchPaths) {
        EnhancerQueueItem* item = itemFor(path);
        item->status = kQueued;
        item->message.clear();
        item->progress = 0.0;
        page->upsertItem(*item);
    }
    run.begin(tr("Enhance %1 voice file(s)").arg(batchPaths.size()), batchPaths.first());
    page->setRunning(true);
    startNext();
}

void EnhancerPresenter::startNext()
{
    if (!running)
        return;
    if (cancelRequested || batchIndex >= batchPaths.size()) {
        finishBatch();
        return;
    }
    // batchIndex has not moved yet, so it points at the file to run now.
    currentPath = batchPaths.at(batchIndex);
    EnhancerQueueItem* item = itemFor(currentPath);
    if (!item || !item->info.valid) {
        finishCurrent(false, tr("Audio information is unavailable."));
        return;
    }

    const EnhancerOptions options = page->options(item->info);
    job = EnhancerJob();
    job.info = item->info;
    job.mode = options.mode;
    job.format = options.format;
    job.bitrateKbps = options.bitrateKbps;
    job.sampleRate = options.sampleRate;
    job.baseName = options.baseName;
    job.outputFolder = run.folder();
    job.normalize = options.normalize;
    job.overwrite = services.settings->overwriteExisting();
    // A bad base name fails the file through finishCurrent, which marks the row failed but does
    // not refresh the preview.
    if (const QString nameError = OutputRun::nameError(
            job.baseName, job.outputFolder, {QLatin1Char('.') + FileUtils::extensionForFormat(job.format)});
        !nameError.isEmpty()) {
        finishCurrent(false, nameError);
        return;
    }
    // The name is taken when the file's turn comes, so it is the first free one then; the
    // run hands it to no other file of the batch.
    QString output = run.reserve(job.baseName, job.format, job.overwrite, options.nameEnding);
    // Checked again on the reserved name, even though plan already checked the batch against its
    // sources.
    if (run.landsOnInput(output)) {
        finishCurrent(false, tr("The output file would replace the source file."));
        return;
    }
    // Known now, not after preparing, filtering and encoding: a folder that takes no file, a
    // folder under the name.
    if (const QString problem = OutputRun::writeProblem(output, job.overwrite); !problem.isEmpty()) {
        failCurrent(problem);
        return;
    }
    currentEngine.clear();
    QString openError;
    // open may change output through the pointer. The worker writes to the path it returns, while
    // currentOutput keeps the name that verify, discard and the accepted and rejected checks
    // compare.
    job.outputPath = run.open(&output, &openError);
    if (job.outputPath.isEmpty()) {
        failCurrent(openError);
        return;
    }
    currentOutput = output;

    item->status = kPreparing;
    item->message = tr("Preparing audio");
    item->progress = 0.0;
    page->upsertItem(*item);
    // The preview is refreshed so the selected file shows its new status.
    if (selectedPath == currentPath)
        showSelectedAgain(*item);
    worker->start(job);
}

void EnhancerPresenter::onWorkerProgress(double progress, const QString& stage)
{
    if (!running || currentPath.isEmpty())
        return;
    QString word = kEnhancing;
    // The stage text picks the status word by substring, and any other text counts as Enhancing.
    if (stage.contains(QLatin1String("Prepar"), Qt::CaseInsensitive))
        word = kPreparing;
    else if (stage.contains(QLatin1String("Encod"), Qt::CaseInsensitive))
        word = kEncoding;
    if (EnhancerQueueItem* item = itemFor(currentPath)) {
        item->progress = progress;
        item->status = word;
        item->message = stage;
    }
    page->updateItemProgress(currentPath, progress, word, stage);
    // Whole-batch progress counts finished files as whole units. For example, with 3 files, one
    // finished and the second at 0.5, (0.5 + 1) / 3 = 0.5. The max keeps an empty batch from
    // dividing by zero.
    run.setProgress((progress + finishedCount) / double(std::max<qsizetype>(batchPaths.size(), 1)), stage);
}

void EnhancerPresenter::onWorkerCompleted(const EnhancerResult& result)
{
    if (!running || currentPath.isEmpty())
        return;
    // Done only once the output is there and holds audio ffprobe can read; an existing
    // file it replaces is swapped for it then.
    currentEngine = result.engine;
    // From now on only outputAccepted or outputRejected for currentOutput ends this file, and a
    // cancel waits for it.
    verifying = true;
    const EnhancerQueueItem* item = itemFor(currentPath);
    // Duration 0 is passed if the row is gone.
    run.verify(currentOutput, item ? item->info.durationMs : 0);
}

void EnhancerPresenter::onOutputAccepted(const QString& finalPath, const QString& writtenPath,
                                         const QString& note)
{
    // The signal must be for the file being verified in this batch; anything else is stale.
    if (!running || !verifying || finalPath != currentOutput)
        return;
    verifying = false;
    if (EnhancerQueueItem* item = itemFor(currentPath)) {
        // The file written, which the preview plays: another program may have taken the
        // planned name meanwhile.
        item->outputPath = writtenPath;
        item->engine = currentEngine;
        item->status = kDone;
        // Empty, or how much of the source could be read: the row shows it.
        item->message = note;
        item->progress = 1.0;
        page->upsertItem(*item);
        // Selecting again loads the new output's waveform into the enhanced strip.
        if (selectedPath == currentPath)
            selectPath(currentPath);
    }
    finishCurrent(true, QString());
}

void EnhancerPresenter::onOutputRejected(const QString& finalPath, const QString& message)
{
    if (!running || !verifying || finalPath != currentOutput)
        return;
    verifying = false;
    failCurrent(message);
}

void EnhancerPresenter::onWorkerFailed(const QString& message)
{
    if (!running || currentPath.isEmpty())
        return;
    // What the encoding left is no result: a new file goes, a file it was to replace
    // stays as it was.
    run.discard(currentOutput);
    failCurrent(message);
}

// The row is marked failed and the preview refreshed before finishCurrent, which then sees kFailed
// and keeps this message.
void EnhancerPresenter::failCurrent(const QString& message)
{
    if (EnhancerQueueItem* item = itemFor(currentPath)) {
        item->status = kFailed;
        item->message = message;
        page->upsertItem(*item);
        if (selectedPath == currentPath)
            showSelectedAgain(*item);
    }
    finishCurrent(false, message);
}

void EnhancerPresenter::finishCurrent(bool success, const QString& message)
{
    if (!running)
        return;
    if (!success) {
        EnhancerQueueItem* item = itemFor(currentPath);
        if (item && item->status != kFailed) {
            item->status = kFailed;
            item->message = message;
            page->upsertItem(*item);
        }
    }
    // Both counters move for success and failure alike, so progress counts every file that ended.
    ++batchIndex;
    ++finishedCount;
    currentPath.clear();
    currentOutput.clear();
    // From the event loop: the worker has returned from its handlers when the next starts,
    // and a batch whose files are refused one after another never holds the window.
    QTimer::singleShot(0, this, [this, serial = batchSerial] {
        if (serial == batchSerial)
            startNext();
    });
}

void EnhancerPresenter::onCancelRequested()
{
    if (!running)
        return;
    // The flag alone stops the batch at the next startNext.
    cancelRequested = true;
    // Also while the child is still starting: a run that is not NotRunning is tracked.
    if (worker->childProcess().state() != QProcess::NotRunning)
        worker->cancel();
    else if (!verifying) // a finished file being checked ends first, then the batch stops
        finishBatch();
}

void EnhancerPresenter::onWorkerCancelled()
{
    if (!running)
        return;
    // An unfinished output is corrupt data under a real name: it goes.
    run.discard(currentOutput);
    if (EnhancerQueueItem* item = itemFor(currentPath)) {
        item->status = kCancelled;
        item->message = tr("Cancelled by user");
        page->upsertItem(*item);
    }
    // The current row is cancelled above, and rows after it are marked here, so failed or done
    // rows before it keep their status.
    for (int i = batchIndex + 1; i < batchPaths.size(); ++i) {
        if (EnhancerQueueItem* item = itemFor(batchPaths.at(i))) {
            item->status = kCancelled;
            item->message = tr("Batch cancelled");
            page->upsertItem(*item);
        }
    }
    // Past the end, so nothing more can start even if a queued start got through.
    batchIndex = int(batchPaths.size());
    finishBatch();
}

void EnhancerPresenter::finishBatch()
{
    if (!running)
        return;
    int failures = 0;
    QString lastOutput;
    // lastOutput is the last row in batch order that has an output path, and it is handed to the
    // run's end call.
    for (const QString& path : batchPaths) {
        const EnhancerQueueItem* item = itemFor(path);
        if (!item)
            continue;
        if (item->status == kFailed)
            ++failures;
        if (!item->outputPath.isEmpty())
            lastOutput = item->outputPath;
    }
    const double size = double(std::max<qsizetype>(batchPaths.size(), 1));
    // A cancel wins over failures. With no cancel, the batch succeeds only when no row in it has
    // status Failed.
    if (cancelRequested) {
        // Files the batch never reached say so, also when it stopped between two files.
        for (const QString& path : batchPaths) {
            EnhancerQueueItem* item = itemFor(path);
            if (item && item->status == kQueued) {
                item->status = kCancelled;
                item->message = tr("Batch cancelled");
                page->upsertItem(*item);
            }
        }
        run.setProgress(finishedCount / size, tr("Batch cancelled"));
        run.cancel(lastOutput);
    } else if (failures == 0) {
        run.succeed(tr("Batch completed successfully"), lastOutput);
    } else {
        run.setProgress(1.0);
        run.fail(tr("Completed with %1 failed file(s)").arg(failures), lastOutput);
    }
    running = false;
    verifying = false;
    // The serial changes again so that a start queued by finishCurrent before the end does
    // nothing.
    ++batchSerial;
    page->setRunning(false);
    // Selecting again after the run shows the final statuses and loads any new enhanced peaks.
    if (!selectedPath.isEmpty())
        selectPath(selectedPath);
    currentPath.clear();
    currentOutput.clear();
    batchPaths.clear();
    cancelRequested = false;
    batchIndex = 0;
    finishedCount = 0;
}

void EnhancerPresenter::selectPath(const QString& path)
{
    EnhancerQueueItem* item = itemFor(path);
    if (!item)
        return;
    if (!item->info.valid) {
        // A file that could not be read shows why, with empty strips instead of the last
        // file's; one still being analysed changes nothing.
        if (item->status != kFailed)
            return;
        selectedPath = path;
        sourceWaveformGenerator->cancel();
        enhancedWaveformGenerator->cancel();
        pendingSourceWaveformPath.clear();
        pendingEnhancedWaveformPath.clear();
        page->showSelected(*item);
        return;
    }
    selectedPath = path;
    page->showSelected(*item);

    // Each generator gets a cancel before any new request, so a result belongs to the path last
    // stored as pending.
    sourceWaveformGenerator->cancel();
    if (sourceWaveforms.contains(path)) {
        page->setSourceWaveform(sourceWaveforms.value(path));
    } else {
        pendingSourceWaveformPath = path;
        sourceWaveformGenerator->generate(path, item->info.durationMs, kWaveformBuckets);
    }

    enhancedWaveformGenerator->cancel();
    // An output path whose file no longer exists leaves the enhanced strip empty.
    if (!item->outputPath.isEmpty() && QFileInfo::exists(item->outputPath)) {
        if (enhancedWaveforms.contains(item->outputPath)) {
            page->setEnhancedWaveform(enhancedWaveforms.value(item->outputPath));
        } else {
            pendingEnhancedWaveformPath = item->outputPath;
            enhancedWaveformGenerator->generate(item->outputPath, item->info.durationMs, kWaveformBuckets);
        }
    }
}

// Used while a batch changes the selected row; the enhanced strip stays empty until finishBatch
// selects the row again.
void EnhancerPresenter::showSelectedAgain(const EnhancerQueueItem& item)
{
    // Showing an item empties both strips; the source's peaks are known already, so the
    // original strip does not stay flat while its file runs.
    page->showSelected(item);
    if (sourceWaveforms.contains(item.path))
        page->setSourceWaveform(sourceWaveforms.value(item.path));
}

void EnhancerPresenter::onSourceWaveform(const WaveformData& data)
{
    if (pendingSourceWaveformPath.isEmpty())
        return;
    // Cached even when the selection has moved on, so reselecting the file needs no new
    // generation.
    sourceWaveforms.insert(pendingSourceWaveformPath, data);
    if (pendingSourceWaveformPath == selectedPath)
        page->setSourceWaveform(data);
}

void EnhancerPresenter::onEnhancedWaveform(const WaveformData& data)
{
    if (pendingEnhancedWaveformPath.isEmpty())
        return;
    enhancedWaveforms.insert(pendingEnhancedWaveformPath, data);
    // The peaks are shown only if the selected row's output is still the file they were made from.
    const EnhancerQueueItem* item = itemFor(selectedPath);
    if (item && item->outputPath == pendingEnhancedWaveformPath)
        page->setEnhancedWaveform(data);
}

} // namespace ov
