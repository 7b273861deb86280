/*
 * Imports audio files into a list, probes each one, and converts the convertible ones in batches,
 * keeping the page and the output run in step. Import works in stages: addPaths drops duplicates
 * and non-files, processImportChunk adds items and sends probes in chunks from the event loop, and
 * the probe answers move each item out of "Analyzing". Once every chunk is queued and every probe
 * has answered, finishImportIfReady closes the import and may offer to remove DRM-protected files.
 * A batch starts from beginBatch, which plans the run and reserves output names, then starts one
 * worker per event-loop turn. Each finished output is verified before its item counts as Done, and
 * the batch ends once no worker remains and no start is pending. The flags running, importing and
 * cancelling, plus batchSerial, gate every entry point so these stages never overlap.
 */
#include "ConverterPresenter.h"

#include "ConverterPage.h"
#include "ConverterWorker.h"
#include "DisplayText.h"
#include "FailureText.h"
#include "FfprobeService.h"
#include "FileUtils.h"
#include "MediaInfo.h"
#include "OutputFiles.h"
#include "SettingsStore.h"
#include "UserPrompts.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace ov {

namespace {

// Number of items added and probed per event-loop turn; 25 files are taken in three turns (10, 10,
// 5), so the window stays responsive during a large import.
constexpr int kImportChunkSize = 10;

// Statuses are compared by value throughout (item.status == kDone and so on) and passed to the
// page as they are, so changing one of these texts changes both what rows show and what the logic
// matches.
const QString kAnalyzing = QStringLiteral("Analyzing");
const QString kReady = QStringLiteral("Ready");
const QString kUnsupported = QStringLiteral("Unsupported");
const QString kProtected = QStringLiteral("DRM Protected");
const QString kQueued = QStringLiteral("Queued");
const QString kSkipped = QStringLiteral("Skipped");
const QString kConverting = QStringLiteral("Converting");
const QString kDone = QStringLiteral("Done");
const QString kFailed = QStringLiteral("Failed");
const QString kCancelled = QStringLiteral("Cancelled");
const QString kToolId = QStringLiteral("converter");

// Every stored item path goes through this. The path-keyed hashes (probeRequests, workers,
// outputs, batchPaths) therefore all see one spelling per file.
QString itemPathFor(const QString& path)
{
    return OutputFiles::absoluteClean(path);
}

// Lower-cased, so spellings of one file that differ only in letter case share a key;
// "C:/Music/A.mp3" and "c:/music/a.MP3" collide, and the second is skipped as a duplicate.
QString duplicateKey(const QString& path)
{
    return QDir::cleanPath(path).toLower();
}

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

// Wires the page's requests, the probe service's answers and the run's verdicts to this presenter.
// The page's default output is the "Converted" folder under the settings' output root, and it
// follows that root when it changes.
ConverterPresenter::ConverterPresenter(ConverterPage* page, AppServices services,
                                       QObject* parent)
    : QObject(parent)
    , page(page)
    , services(services)
    , run(services, kToolId)
{
    page->setDefaultOutputFolder(services.settings->outputFolderFor(QStringLiteral("Converted")));

    connect(services.settings, &SettingsStore::defaultOutputRootChanged, page,
            [page](const QString& path) {
                page->setDefaultOutputFolder(QDir(path).filePath(QStringLiteral("Converted")));
            });
    connect(page, &ConverterPage::addFilesRequested, this,
            &ConverterPresenter::onAddFilesRequested);
    connect(page, &ConverterPage::addFolderRequested, this,
            &ConverterPresenter::onAddFolderRequested);
    connect(page, &ConverterPage::pathsDropped, this, &ConverterPresenter::addPaths);
    connect(page, &ConverterPage::clearRequested, this, &ConverterPresenter::onClearRequested);
    connect(page, &ConverterPage::removePathRequested, this,
            &ConverterPresenter::onRemovePathRequested);
    // The start is deferred to the event loop, so the batch begins only after the page's signal
    // emission has returned.
    connect(page, &ConverterPage::startRequested, this,
            [this] { QTimer::singleShot(0, this, &ConverterPresenter::requestStart); });
    connect(page, &ConverterPage::cancelRequested, this, &ConverterPresenter::onCancelRequested);
    // Answers carry a request id; the handlers ignore any id this presenter did not record in
    // probeRequests.
    connect(services.ffprobe, &FfprobeService::probeFinished, this,
            &ConverterPresenter::onProbeFinished);
    connect(services.ffprobe, &FfprobeService::probeFailed, this,
            &ConverterPresenter::onProbeFailed);
    connect(&run, &OutputRun::outputAccepted, this, &ConverterPresenter::onOutputAccepted);
    connect(&run, &OutputRun::outputRejected, this, &ConverterPresenter::onOutputRejected);
}

// ---------------------------------------------------------------------------------------
// Import

bool ConverterPresenter::refuseWhileBusy()
{
    // A running batch and an unfinished import both block new files; a true result tells the
    // caller to stop.
    if (!running && !importing)
        return false;
    page->showMessage(tr("Conversion is running. Please wait until the current batch "
                         "finishes before adding more files."),
                      true);
    return true;
}

void ConverterPresenter::onAddFilesRequested()
{
    if (refuseWhileBusy())
        return;
    // A cancelled selection reaches addPaths as an empty list, which only refreshes the start
    // state.
    addPaths(services.prompts->chooseFiles(tr("Add audio files"), FileUtils::audioNameFilters()));
}

void ConverterPresenter::onAddFolderRequested()
{
    if (refuseWhileBusy())
        return;
    const QString folder = services.prompts->chooseFolder(tr("Add audio folder"));
    if (!folder.isEmpty())
        addFolder(folder);
}

void ConverterPresenter::addFolder(const QString& folder)
{
    if (refuseWhileBusy())
        return;
    // One wildcard pattern per known audio extension; the walk visits every sub-folder and lists
    // files only.
    QStringList patterns;
    for (const QString& extension : FileUtils::audioExtensions())
        patterns.append(QStringLiteral("*.") + extension);
    QStringList paths;
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    addPaths(paths);
}

void ConverterPresenter::addPaths(const QStringList& paths)
{
    if (refuseWhileBusy())
        return;

    QStringList accepted;
    for (const QString& path : paths) {
        // Folders and paths that do not exist are dropped without a message.
        if (!QFileInfo(path).isFile())
            continue;
        const QString itemPath = itemPathFor(path);
        const QString key = duplicateKey(itemPath);
        if (knownKeys.contains(key))
            continue;
        // The key is taken at once, so a file named twice in one call is accepted once.
        knownKeys.insert(key);
        accepted.append(itemPath);
    }
    // Nothing new: no import begins, and only the start button is refreshed.
    if (accepted.isEmpty()) {
        updateCanStart();
        return;
    }

    // The import state covers this set alone. Protected paths from an earlier import are
    // forgotten, so the dialog at the end lists only the files found now.
    importing = true;
    importAllQueued = false;
    importQueue = accepted;
    importNext = 0;
    importTotal = int(accepted.size());
    importDone = 0;
    protectedPaths.clear();
    // Paths whose probe has not yet answered. The import can end only once this set is empty and
    // every chunk has been queued.
    pendingImports = QSet<QString>(accepted.cbegin(), accepted.cend());
    page->beginImport(importTotal);
    updateCanStart();
    QTimer::singleShot(0, this, &ConverterPresenter::processImportChunk);
}

void ConverterPresenter::processImportChunk()
{
    if (!importing)
        return;

    // With importNext 20 and 25 queued paths, end is 25, so the last chunk takes 5.
    const int end = std::min(importNext + kImportChunkSize, int(importQueue.size()));
    while (importNext < end) {
        const QString path = importQueue.at(importNext++);
        ConverterItem item;
        item.path = path;
        item.status = kAnalyzing;
        items.append(item);
        page->upsertItem(item);
        // The id returned by probe maps the later answer back to this item's path.
        probeRequests.insert(services.ffprobe->probe(path), path);
    }

    if (importNext < importQueue.size()) {
        QTimer::singleShot(0, this, &ConverterPresenter::processImportChunk);
        return;
    }
    // Probes answered during earlier chunks were already counted, so the import may end right here
    // if every answer is in.
    importAllQueued = true;
    finishImportIfReady();
}

void ConverterPresenter::onProbeFinished(const QString& requestId, const MediaInfo& info)
{
    // Ids that were cleared or removed are ignored. Erasing the entry makes a repeated answer for
    // the same id ignored too.
    const auto request = probeRequests.constFind(requestId);
    if (request == probeRequests.cend())
        return;
    const QString path = request.value();
    probeRequests.erase(request);

    // Only the first matching item is updated; knownKeys keeps duplicates out of the list.
    for (ConverterItem& item : items) {
        if (item.path != path)
            continue;
        item.info = info;
        item.status = info.drmProtected ? kProtected : kReady;
        // Each protected path is collected once for the dialog shown at the end of the import.
        if (info.drmProtected && !protectedPaths.contains(path))
            protectedPaths.append(path);
        page->upsertItem(item);
        updateCanStart();
        break;
    }
    if (importing)
        completeImportedPath(path);
}

void ConverterPresenter::onProbeFailed(const QString& requestId, const QString& /*path*/,
                                       const QString& message)
{
    const auto request = probeRequests.constFind(requestId);
    if (request == probeRequests.cend())
        return;
    // The path recorded for the request is used, not the one the signal carries.
    const QString path = request.value();
    probeRequests.erase(request);

    // What is wrong with the file, on its row and in the page's message; the probe's own
    // words behind the row's.
    const FailureText failure = FailureText::explainProbe(message, {path});
    for (ConverterItem& item : items) {
        if (item.path == path) {
            // Marked Unsupported, with the explanation placed both on the row and in the page's
            // message.
            item.status = kUnsupported;
            page->upsertItem(item);
            page->setItemFailure(item.path, failure.text, failure.details);
            break;
        }
    }
    page->showMessage(failure.text, true);
    if (importing)
        completeImportedPath(path);
    updateCanStart();
}

void ConverterPresenter::completeImportedPath(const QString& path)
{
    // remove() fails for a path already counted or outside this import, so each path advances
    // progress once; 25 paths report 1/25 through 25/25.
    if (!importing || !pendingImports.remove(path))
        return;
    ++importDone;
    page->updateImportProgress(importDone, importTotal);
    finishImportIfReady();
}

void ConverterPresenter::finishImportIfReady()
{
    // Ends only when every chunk has been queued and every probe has answered.
    if (!importing || !importAllQueued || !pendingImports.isEmpty())
        return;

    importing = false;
    importQueue.clear();
    importNext = 0;
    page->endImport();

    // The list is taken and cleared before the dialog, so it is empty for the next import whatever
    // the answer.
    const QStringList found = protectedPaths;
    protectedPaths.clear();
    if (!found.isEmpty()) {
        QStringList names;
        names.reserve(found.size());
        for (const QString& path : found)
            names.append(fileNameOf(path));
        // When the page reports that removal was chosen, each protected item leaves the list and
        // the page, and its key is freed so the same file can be added again later.
        if (page->showProtectedFilesDialog(names)) {
            for (const QString& path : found) {
                const int index = itemIndexForPath(path);
                if (index >= 0)
                    items.removeAt(index);
                knownKeys.remove(duplicateKey(path));
                page->removePath(path);
            }
        }
    }
    updateCanStart();
}

void ConverterPresenter::onClearRequested()
{
    // Refused only while a batch runs. Clearing probeRequests makes every answer still due be
    // ignored.
    if (running)
        return;
    items.clear();
    knownKeys.clear();
    probeRequests.clear();
    page->removeAll();
    updateCanStart();
}

void ConverterPresenter::onRemovePathRequested(const QString& path)
{
    if (running)
        return;
    // The loop runs backwards, so a removal never shifts an index that has not been visited yet.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        if (items.at(i).path == path)
            items.removeAt(i);
    }
    knownKeys.remove(duplicateKey(path));
    // A late probe answer for the removed file is then ignored.
    for (auto it = probeRequests.begin(); it != probeRequests.end();) {
        if (it.value() == path)
            it = probeRequests.erase(it);
        else
            ++it;
    }
    updateCanStart();
}

int ConverterPresenter::itemIndexForPath(const QString& path) const
{
    // Linear scan that ignores letter case, returning the first match.
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).path.compare(path, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void ConverterPresenter::updateCanStart()
{
    const bool anyConvertible =
        std::any_of(items.cbegin(), items.cend(),
                    [](const ConverterItem& item) { return item.isConvertible(); });
    // Start is offered only when some item can convert, and no batch, import or leftover worker is
    // active.
    page->setCanStart(anyConvertible && workers.isEmpty() && !running && !importing);
}

// ---------------------------------------------------------------------------------------
// Batch

void ConverterPresenter::requestStart()
{
    if (running || items.isEmpty() || !workers.isEmpty())
        return;
    // Counts every convertible item; beginBatch queues at most that many.
    const int count = int(std::count_if(
        items.cbegin(), items.cend(),
        [](const ConverterItem& item) { return item.isConvertible(); }));
    if (count == 0) {
        updateCanStart();
        return;
    }
    beginBatch(count);
}

void ConverterPresenter::beginBatch(int count)
{
    if (count <= 0 || running)
        return;

    ConverterOptions batchOptions = page->options();
    // Overwrite comes from the settings, not from the page's options.
    batchOptions.overwrite = services.settings->overwriteExisting();

    // Every listed source is an input of every job: no output may land on any of them.
    QStringList inputs;
    inputs.reserve(items.size());
    for (const ConverterItem& item : std::as_const(items))
        inputs.append(item.path);
    QString error;
    // Every listed path is passed as an input. If the plan is refused, its error is shown and no
    // batch starts.
    if (!run.plan(batchOptions.outputFolder, inputs, &error)) {
        page->showMessage(error, true);
        updateCanStart();
        return;
    }
    // The folder the run settled on replaces the one the page gave.
    batchOptions.outputFolder = run.folder();
    options = batchOptions;

    batchPaths.clear();
    batchCount = 0;
    failures.clear();
    cancelling = false;
    outputs.clear();
    checking.clear();

    // Each planned name is reserved before the first job starts, so two items never share
    // an output.
    for (ConverterItem& item : items) {
        // Protected items are shown as Protected with zero progress and take no part in the batch.
        if (item.info.drmProtected) {
            item.status = kProtected;
            item.progress = 0.0;
            page->updateProgress(item.path, 0.0, kProtected);
        } else if (item.info.valid && item.status == kDone) {
            continue;
        } else if (item.info.valid && batchCount < count) {
            ++batchCount;
            batchPaths.insert(item.path);
            // Without overwrite a new name is due anyway; the source counts as taken, so a
            // name that differs from it only in letter case is not handed out either.
            if (!options.overwrite)
                run.holdPath(item.path);
            // The name is reserved from the source's base name in the chosen format.
            item.outputPath = run.reserve(FileUtils::outputBaseName(item.path),
                                          options.format, options.overwrite);
            item.status = kQueued;
            item.progress = 0.0;
            page->upsertItem(item);
        } else if (item.info.valid) {
            item.outputPath.clear();
            item.status = kReady;
            item.progress = 0.0;
            page->upsertItem(item);
        } else {
            // Items without valid probe info are marked Skipped.
            item.status = kSkipped;
            item.progress = 0.0;
            page->updateProgress(item.path, 0.0, kSkipped);
        }
    }

    // For example, every item is already Done: no run begins.
    if (batchCount == 0) {
        updateCanStart();
        return;
    }

    running = true;
    page->setRunning(true);
    page->setOverallProgress(0.0);
    run.begin(tr("Convert %1 audio files").arg(batchCount));
    unstarted.clear();
    // Starts follow the list's order.
    for (const ConverterItem& item : std::as_const(items)) {
        if (item.status == kQueued)
            unstarted.append(item.path);
    }
    nextStart = 0;
    // Start timers left over from an earlier batch now fail the serial check in startNextQueued.
    ++batchSerial;
    startNextQueued(batchSerial);
}

void ConverterPresenter::startNextQueued(quint64 serial)
{
    // Stale calls return here: a call from another batch, a call after the batch ended, or a call
    // when nothing is left to start.
    if (!running || serial != batchSerial || nextStart >= unstarted.size())
        return;
    const QString path = unstarted.at(nextStart++);
    const int index = itemIndexForPath(path);
    // Only items still queued are started or cancelled.
    if (index >= 0 && items.at(index).status == kQueued) {
        if (cancelling) {
            // Cancelled before its turn to start: it ends as a started one does.
            items[index].status = kCancelled;
            page->updateProgress(path, items.at(index).progress, kCancelled);
        } else {
            startWorker(index);
        }
    }
    // One item per turn of the event loop: a batch whose items are refused one after another
    // (a read-only folder) never holds the window for all of them.
    if (nextStart < unstarted.size()) {
        QTimer::singleShot(0, this, [this, serial] { startNextQueued(serial); });
        return;
    }
    unstarted.clear();
    nextStart = 0;
    updateBatchProgress();
    // When every item was refused or cancelled, no worker signal will ever arrive, so the batch
    // ends here.
    if (workers.isEmpty())
        finishBatch(cancelling);
}

bool ConverterPresenter::startsPending() const
{
    return nextStart < unstarted.size();
}

void ConverterPresenter::failItem(int index, const QString& message)
{
    ConverterItem& item = items[index];
    item.status = kFailed;
    // Each entry is "name: message"; finishBatch reports their count. During a cancel, the
    // per-item page message is suppressed.
    failures.append(tr("%1: %2").arg(DisplayText::isolated(fileNameOf(item.path)), message));
    page->updateProgress(item.path, item.progress, kFailed);
    const FailureText failure = run.explain(message);
    page->setItemFailure(item.path, failure.text, failure.details);
    if (!cancelling)
        page->showMessage(failure.text, true);
}

void ConverterPresenter::startWorker(int index)
{
    if (index < 0 || index >= items.size())
        return;
    ConverterItem& item = items[index];
    // Invalid, protected or already running items are passed over without any change.
    if (!item.info.valid || item.info.drmProtected || workers.contains(item.path))
        return;

    // A blank output path is recorded as a failure, but with no page message and no explanation on
    // the row.
    if (item.outputPath.trimmed().isEmpty()) {
        item.status = kFailed;
        failures.append(tr("%1: missing output path").arg(DisplayText::isolated(fileNameOf(item.path))));
        page->updateProgress(item.path, 0.0, kFailed);
        return;
    }
    if (run.landsOnInput(item.outputPath)) {
        const QString message = tr("The output file would replace the source file.");
        failItem(index, message);
        return;
    }
    // Known now, not after the whole conversion: a folder that takes no new file, one under the name.
    if (const QString problem = OutputRun::writeProblem(item.outputPath, options.overwrite); !problem.isEmpty()) {
        failItem(index, problem);
        return;
    }

    const QString path = item.path;
    ConverterItem job = item;
    QString openError;
    // A file that took the planned name since the batch began keeps it: the item then writes
    // the next free name.
    job.outputPath = run.open(&item.outputPath, &openError);
    if (job.outputPath.isEmpty()) {
        failItem(index, openError);
        return;
    }
    // Kept for the check after completion and for discarding the output after a failure or cancel.
    outputs.insert(path, item.outputPath);

    // The worker is parented to this presenter. Each lambda captures the item path, and the
    // handlers look the item up by that path.
    auto* worker = new ConverterWorker(services.locator, this);
    run.attach(worker);
    workers.insert(path, worker);
    connect(worker, &ConverterWorker::started, this, [this, path] { onWorkerStarted(path); });
    connect(worker, &ConverterWorker::progressChanged, this,
            [this, path](double progress) { onWorkerProgress(path, progress); });
    connect(worker, &ConverterWorker::completed, this,
            [this, path] { onWorkerCompleted(path); });
    connect(worker, &ConverterWorker::failed, this,
            [this, path](const QString& message) { onWorkerFailed(path, message); });
    connect(worker, &ConverterWorker::cancelled, this,
            [this, path] { onWorkerCancelled(path); });
    worker->start(job, options);
}

void ConverterPresenter::onWorkerStarted(const QString& path)
{
    const int index = itemIndexForPath(path);
    // Signals from a worker that has already been released are ignored.
    if (index < 0 || !workers.contains(path))
        return;
    ConverterItem& item = items[index];
    item.status = kConverting;
    page->updateProgress(path, item.progress, kConverting);
}

void ConverterPresenter::onWorkerProgress(const QString& path, double progress)
{
    const int index = itemIndexForPath(path);
    if (index < 0 || !workers.contains(path))
        return;
    ConverterItem& item = items[index];
    item.progress = progress;
    item.status = kConverting;
    page->updateProgress(path, progress, kConverting);
    // Each progress step also recomputes the batch total.
    updateBatchProgress();
}

void ConverterPresenter::onWorkerCompleted(const QString& path)
{
    // ffmpeg ending well is not yet a result: the item is done once its output holds
    // audio that can be read, and its worker is released then.
    const QString outputPath = outputs.value(path);
    // When no output was recorded, the worker is released with the item's status left unchanged.
    if (outputPath.isEmpty()) {
        finishWorker(path);
        return;
    }
    // The worker stays in workers until the verdict arrives, which holds the batch open during the
    // check.
    checking.insert(outputPath, path);
    // The worker's output report goes along when the worker is still held.
    if (const ConverterWorker* worker = workers.value(path))
        run.verify(outputPath, worker->outputReport());
    else
        run.verify(outputPath);
}

void ConverterPresenter::onOutputAccepted(const QString& outputPath, const MediaInfo& output,
                                          const QString& note)
{
    // take() returns an empty path for outputs no longer being checked, such as after finishBatch
    // cleared checking, so stale verdicts are ignored.
    const QString path = checking.take(outputPath);
    if (path.isEmpty())
        return;
    const int index = itemIndexForPath(path);
    if (index >= 0) {
        ConverterItem& item = items[index];
        // The item takes the path of the accepted output file.
        item.outputPath = output.path;
        item.progress = 1.0;
        item.status = kDone;
        page->updateProgress(path, 1.0, kDone);
        // Done all the same: the file holds all the audio that could be read.
        if (!note.isEmpty())
            page->setItemNote(path, note);
    }
    finishWorker(path);
}

void ConverterPresenter::onOutputRejected(const QString& outputPath, const QString& message)
{
    const QString path = checking.take(outputPath);
    if (path.isEmpty())
        return;
    const int index = itemIndexForPath(path);
    if (index >= 0)
        failItem(index, message);
    finishWorker(path);
}

void ConverterPresenter::onWorkerFailed(const QString& path, const QString& message)
{
    // Explained while the run still knows the names its output was written under.
    const int index = itemIndexForPath(path);
    if (index >= 0)
        failItem(index, message);
    // Discards the output recorded for this item.
    run.discard(outputs.value(path));
    finishWorker(path);
}

void ConverterPresenter::onWorkerCancelled(const QString& path)
{
    // The partial output is discarded before the item is marked Cancelled.
    run.discard(outputs.value(path));
    const int index = itemIndexForPath(path);
    if (index >= 0) {
        ConverterItem& item = items[index];
        item.status = kCancelled;
        page->updateProgress(path, item.progress, kCancelled);
    }
    finishWorker(path);
}

void ConverterPresenter::finishWorker(const QString& path)
{
    if (ConverterWorker* worker = workers.take(path))
        worker->deleteLater(); // still inside its own signal
    updateBatchProgress();
    // The last worker, with no queued starts left, ends the batch.
    if (running && workers.isEmpty() && !startsPending())
        finishBatch(cancelling);
}

void ConverterPresenter::updateBatchProgress()
{
    // With batchCount 4 (one Done, one Failed, one at 0.5 and one with NaN progress) the sum is
    // 2.5, so the fraction is 0.625. Cancelled items count their last progress.
    double sum = 0.0;
    for (const ConverterItem& item : std::as_const(items)) {
        if (!batchPaths.contains(item.path))
            continue;
        if (item.status == kDone || item.status == kFailed)
            sum += 1.0;
        else if (!std::isnan(item.progress))
            sum += std::clamp(item.progress, 0.0, 1.0);
    }
    const double fraction = batchCount > 0 ? sum / batchCount : 0.0;
    page->setOverallProgress(fraction);
    // The run's own progress is frozen while cancelling.
    if (running && !cancelling)
        run.setProgress(fraction);
}

void ConverterPresenter::finishBatch(bool cancelled)
{
    // A second end, for example after a cancel, does nothing.
    if (!running)
        return;
    running = false;
    unstarted.clear();
    nextStart = 0;
    // Start timers still pending for this batch become no-ops.
    ++batchSerial;
    page->setRunning(false);

    // What is not "Done" by now is removed by the run's ending; what was there before stays.
    if (cancelled)
        run.cancel(options.outputFolder);
    else if (!failures.isEmpty())
        run.fail(tr("%1 file(s) failed").arg(failures.size()), options.outputFolder);
    else
        run.succeed(tr("Completed"), options.outputFolder);

    // Only a batch that was not cancelled may open the folder and show full progress.
    if (!cancelled) {
        if (services.settings->openFolderAfterFinish())
            services.prompts->openFolder(options.outputFolder);
        page->setOverallProgress(1.0);
    }

    // With checking cleared, verdicts that arrive later are ignored.
    batchPaths.clear();
    outputs.clear();
    checking.clear();
    cancelling = false;
    updateCanStart();
}

void ConverterPresenter::onCancelRequested()
{
    // A second cancel request during cancelling does nothing.
    if (!running || cancelling)
        return;
    cancelling = true;
    // A copy is iterated, so the loop is unaffected if workers changes while it runs.
    const QList<ConverterWorker*> current = workers.values();
    for (ConverterWorker* worker : current)
        worker->cancel();
    // Items still to start end when their turn comes, then the batch.
    if (workers.isEmpty() && !startsPending())
        finishBatch(true);
}

// ---------------------------------------------------------------------------------------
// State for tests and callers

QList<ConverterItem> ConverterPresenter::itemList() const
{
    return items;
}

bool ConverterPresenter::isRunning() const
{
    return running;
}

bool ConverterPresenter::isImporting() const
{
    return importing;
}

QString ConverterPresenter::currentTaskId() const
{
    // Empty whenever the run is not active.
    return run.isActive() ? run.taskId() : QString();
}

QStringList ConverterPresenter::batchFailures() const
{
    return failures;
}

} // namespace ov
