/*
 * Owns the merge list and drives MergerPage, which only emits requests. Added paths are checked on
 * disk, and each accepted file is handed to ffprobe. Each probe answer is matched back through
 * pendingProbes to its item and to the add request it came from. Each request reports its refused
 * files once, after its last probe has answered. A merge plans, reserves and opens its output
 * through an OutputRun, runs the worker on a copy of the job, and ends only after the run has
 * verified the written file. Shared state is items, pendingProbes keyed by probe id, addRequests
 * keyed by a counter, mergeOrder and job.
 */
#include "MergerPresenter.h"

#include "DisplayText.h"
#include "FailureText.h"
#include "FfprobeService.h"
#include "FileUtils.h"
#include "MediaPlayerService.h"
#include "MergerOptions.h"
#include "MergerOrder.h"
#include "MergerPage.h"
#include "MergerWorker.h"
#include "SettingsStore.h"
#include "UserPrompts.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace ov {

namespace {

// The Merger's task title and task messages are fixed English by design.
const QString kToolId = QStringLiteral("merger");
// Sub-folder under the output root; used both at construction and whenever the root changes.
const QString kSubFolder = QStringLiteral("Merged");
// The title passed to run.begin and to every run.refuse.
const QString kTaskTitle = QStringLiteral("Merge audio files");

} // namespace

// The worker is parented to the presenter; run gets the services and the tool id.
MergerPresenter::MergerPresenter(MergerPage* page, AppServices services, QObject* parent)
    : QObject(parent)
    , page(page)
    , services(services)
    , worker(new MergerWorker(services.locator, this))
    , run(services, kToolId)
{
    run.attach(worker);
    run.setCancelledText(QStringLiteral("Cancelled"));

    // Sets the starting folder; later root changes arrive through the connection below.
    page->setDefaultOutputFolder(services.settings->outputFolderFor(kSubFolder));

    connect(services.settings, &SettingsStore::defaultOutputRootChanged, page,
            [page](const QString& root) { page->setDefaultOutputFolder(QDir(root).filePath(kSubFolder)); });
    connect(page, &MergerPage::addFilesRequested, this, &MergerPresenter::onAddFilesRequested);
    connect(page, &MergerPage::addFolderRequested, this, &MergerPresenter::onAddFolderRequested);
    connect(page, &MergerPage::pathsDropped, this, &MergerPresenter::addPaths);
    connect(page, &MergerPage::mergeOrderChanged, this, &MergerPresenter::onMergeOrderChanged);
    connect(page, &MergerPage::clearRequested, this, &MergerPresenter::onClearRequested);
    connect(page, &MergerPage::removeRowRequested, this, &MergerPresenter::onRemoveRowRequested);
    connect(page, &MergerPage::rowMoveRequested, this, &MergerPresenter::onRowMoveRequested);
    connect(page, &MergerPage::previewRequested, this, &MergerPresenter::onPreviewRequested);
    connect(services.mediaPlayer, &MediaPlayerService::playingChanged, this,
            &MergerPresenter::onPlayingChanged);
    // A preview may already be playing when the presenter is built, so the page is synced now
    // rather than on the next playingChanged.
    if (services.mediaPlayer->isPlaying())
        page->setPlayingPath(services.mediaPlayer->currentPath());
    connect(services.mediaPlayer, &MediaPlayerService::unavailableMessageChanged, page,
            &MergerPage::setPlaybackUnavailable);
    page->setPlaybackUnavailable(services.mediaPlayer->unavailableMessage());
    connect(services.ffprobe, &FfprobeService::probeFinished, this, &MergerPresenter::onProbeFinished);
    connect(services.ffprobe, &FfprobeService::probeFailed, this, &MergerPresenter::onProbeFailed);
    // Start runs on the next event-loop turn, and requestStart checks canMerge again then, so a
    // press while probes are out or a run is active does nothing.
    connect(page, &MergerPage::startRequested, this,
            [this] { QTimer::singleShot(0, this, &MergerPresenter::requestStart); });
    connect(page, &MergerPage::cancelRequested, worker, &MergerWorker::cancel);
    connect(worker, &MergerWorker::progressChanged, this, &MergerPresenter::onProgress);
    // Completion is not yet success: run.verify checks job.outputPath against the worker's report,
    // and its accepted or rejected signal finishes the run.
    connect(worker, &MergerWorker::completed, this,
            [this] { run.verify(job.outputPath, worker->outputReport()); });
    connect(worker, &MergerWorker::failed, this, &MergerPresenter::onFailed);
    connect(worker, &MergerWorker::cancelled, this, &MergerPresenter::onCancelled);
    connect(&run, &OutputRun::outputAccepted, this, &MergerPresenter::onOutputAccepted);
    // A rejected output takes the same path as a worker failure; the first argument is dropped.
    connect(&run, &OutputRun::outputRejected, this,
            [this](const QString&, const QString& message) { onFailed(message); });
}

void MergerPresenter::onAddFilesRequested()
{
    addPaths(services.prompts->chooseFiles(tr("Add audio files"), FileUtils::audioNameFilters()));
}

void MergerPresenter::onAddFolderRequested()
{
    const QString folder = services.prompts->chooseFolder(tr("Add audio folder"));
    // A cancelled folder dialog gives an empty path, and nothing is added.
    if (folder.isEmpty())
        return;
    addPaths(audioFilesIn(folder));
}

QList<QString> MergerPresenter::audioFilesIn(const QString& folder)
{
    // The seven formats the Merger writes, in any letter case; .wma and .aiff files are
    // taken only when chosen or dropped one by one. Hidden files and sub-folders are not
    // looked at.
    const QStringList patterns{QStringLiteral("*.mp3"), QStringLiteral("*.wav"), QStringLiteral("*.m4a"),
                               QStringLiteral("*.aac"), QStringLiteral("*.flac"), QStringLiteral("*.ogg"),
                               QStringLiteral("*.opus")};
    QDirIterator it(folder, patterns, QDir::Files);
    QList<QString> found;
    while (it.hasNext())
        found.append(it.next());
    return found;
}

QString MergerPresenter::refusalReason(const QString& probeMessage)
{
    // Only the text of the explanation is kept; the raw message goes to the details separately.
    return FailureText::explainProbe(probeMessage).text;
}

void MergerPresenter::addPaths(const QList<QString>& paths)
{
    // Each call gets its own id, so its refusals are gathered and reported apart from calls whose
    // probes are still running.
    const int request = ++lastAddRequest;
    AddRequest added;
    // Counts every path, including empty ones, from 1, so refusals can be put back in the order
    // given: for [a, "", b], a is 1 and b is 3.
    int position = 0;
    const auto refuse = [&added, &position](const QString& path, const QString& reason) {
        added.refused.append({position, QDir::cleanPath(path), reason, QString()});
    };
    // Case-folded, as a case-insensitive comparison sees them: one look-up per new file
    // instead of a walk through the list.
    QSet<QString> listed;
    listed.reserve(items.size() + paths.size());
    for (const MergerItem& item : items)
        listed.insert(item.path.toCaseFolded());
    QSet<QString> refused;
    for (const QString& path : paths) {
        ++position;
        // Empty paths are skipped without a message.
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        const QString absolute = info.absoluteFilePath();
        const QString key = absolute.toCaseFolded();
        // Duplicates are skipped silently, whether already listed or refused earlier in this call;
        // for example "/a/X.mp3" and "/a/x.mp3" fold to the same key.
        if (listed.contains(key) || refused.contains(key))
            continue;
        // What is no file is refused here, the same way whatever came with it; a file is
        // judged by its probe alone, not by its name.
        if (!info.exists())
            refuse(absolute, tr("The file does not exist."));
        else if (info.isDir())
            refuse(absolute, tr("This is a folder. \"Add Folder\" adds the audio files in it."));
        else if (!info.isFile())
            refuse(absolute, tr("This is not a regular file."));
        else if (info.size() == 0)
            refuse(absolute, tr("The file is empty."));
        // Catches every refuse branch above: missing paths, folders and non-regular files all fail
        // isFile, and empty files have size 0. So each refused key lands in `refused` and is named
        // once.
        if (!info.isFile() || info.size() == 0) {
            refused.insert(key);
            continue;
        }
        // The item is listed with no media info; its info is filled only when its probe answers.
        listed.insert(key);
        MergerItem item;
        item.path = absolute;
        items.append(item);
        // The probe id leads back to the path, the request and the position.
        pendingProbes.insert(services.ffprobe->probe(absolute), {absolute, request, position});
        ++added.outstanding;
    }
    // Stored even with nothing outstanding, so reportRefusals below can take it.
    addRequests.insert(request, added);
    refresh();
    // With no probes sent, the report comes now; otherwise the last settle sends it.
    if (added.outstanding == 0)
        reportRefusals(request);
}

void MergerPresenter::settle(int request)
{
    const auto found = addRequests.find(request);
    if (found == addRequests.end())
        return;
    // The report comes when the last outstanding probe of the request has answered.
    if (--found->outstanding <= 0)
        reportRefusals(request);
}

void MergerPresenter::reportRefusals(int request)
{
    // take removes the entry, so each request reports at most once, and later settle calls for it
    // find nothing and return.
    AddRequest added = addRequests.take(request);
    if (added.refused.isEmpty())
        return;
    // In the order they were named, not the order the probes answered in.
    std::stable_sort(added.refused.begin(), added.refused.end(),
                     [](const Refusal& a, const Refusal& b) { return a.position < b.position; });
    const bool one = added.refused.size() == 1;
    // A heading line followed by a blank line, then one line per file.
    QStringList lines{one ? tr("This file was not added:") : tr("These files were not added:"),
                      QString()};
    QStringList details;
    for (const Refusal& refusal : added.refused) {
        //: A refused file's name, then why it was not added.
        lines.append(
            tr("%1: %2").arg(DisplayText::isolated(QFileInfo(refusal.path).fileName()), refusal.reason));
        // The details are for copying: the path as it is on disk.
        const QString path = QDir::toNativeSeparators(refusal.path);
        // One block per file, blocks separated by a blank line: the native path, followed by the
        // probe message when there is one.
        details.append(refusal.details.isEmpty() ? path : path + QLatin1Char('\n') + refusal.details);
    }
    services.prompts->warn(one ? tr("Unsupported audio file") : tr("Unsupported audio files"),
                           lines.join(QLatin1Char('\n')), details.join(QStringLiteral("\n\n")));
}

void MergerPresenter::applySort()
{
    MergerOrder::sort(items, mergeOrder);
}

void MergerPresenter::refresh()
{
    // Clearing the flag turns an already scheduled refresh into a no-op when this direct refresh
    // comes first.
    refreshScheduled = false;
    applySort();
    if (page)
        page->setItems(items);
}

// Gathers many probe answers into a single sort and rebuild per event-loop turn.
void MergerPresenter::scheduleRefresh()
{
    if (refreshScheduled)
        return;
    refreshScheduled = true;
    QTimer::singleShot(0, this, [this] {
        if (refreshScheduled)
            refresh();
    });
}

void MergerPresenter::onMergeOrderChanged(int mode)
{
    mergeOrder = mode;
    refresh();
}

void MergerPresenter::onClearRequested()
{
    // Outstanding probes stay listed: their answers must still be matched, and Merge waits
    // for them.
    items.clear();
    // Shown without re-sorting; the remaining rows keep their order.
    if (page)
        page->setItems(items);
}

void MergerPresenter::onRemoveRowRequested(int row)
{
    if (row < 0 || row >= items.size())
        return;
    items.removeAt(row);
    if (page)
        page->setItems(items);
}

void MergerPresenter::onRowMoveRequested(int from, int to)
{
    if (from < 0 || to < 0 || from >= items.size() || to >= items.size() || from == to)
        return;
    // A manual move switches the rule to Manual so later refreshes no longer sort by the previous
    // rule. setMergeOrderIndex does not emit mergeOrderChanged, so no extra refresh follows.
    mergeOrder = MergerOrder::Manual;
    if (page)
        page->setMergeOrderIndex(MergerOrder::Manual);
    items.move(from, to);
    if (page)
        page->setItems(items);
}

void MergerPresenter::onPreviewRequested(const QString& path)
{
    MediaPlayerService* player = services.mediaPlayer;
    // Pressing the row that is playing stops it; any other press loads and plays that file
    // instead.
    if (player->currentPath() == path && player->isPlaying()) {
        player->stop();
        return;
    }
    player->load(path);
    player->play();
}

void MergerPresenter::onPlayingChanged(bool playing)
{
    if (page)
        page->setPlayingPath(playing ? services.mediaPlayer->currentPath() : QString());
}

void MergerPresenter::onProbeFinished(const QString& requestId, const MediaInfo& info)
{
    // Answers whose ids are not pending (already handled, or not sent from here) are ignored.
    const auto pending = pendingProbes.constFind(requestId);
    if (pending == pendingProbes.constEnd())
        return;
    const PendingProbe probe = pending.value();
    pendingProbes.erase(pending);
    // Only the first item with this exact path gets the info. If the item was removed or the list
    // cleared meanwhile, the info is dropped, but the request still settles.
    for (MergerItem& item : items) {
        if (item.path == probe.path) {
            item.info = info;
            break;
        }
    }
    scheduleRefresh();
    settle(probe.request);
}

void MergerPresenter::onProbeFailed(const QString& requestId, const QString&, const QString& message)
{
    const auto pending = pendingProbes.constFind(requestId);
    if (pending == pendingProbes.constEnd())
        return;
    const PendingProbe probe = pending.value();
    pendingProbes.erase(pending);
    // Walks backwards so removing an item does not shift the indexes still to be visited.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        if (items.at(i).path == probe.path)
            items.removeAt(i);
    }
    // Shown at once so the failed file disappears; the sort follows on the scheduled refresh.
    if (page)
        page->setItems(items);
    // Without the refused file the order may follow another rule (Smart: every file left
    // has a track number); the list must not keep an order that depends on which answer
    // came last.
    scheduleRefresh();
    // Told also when the file was removed or the list cleared meanwhile.
    const auto request = addRequests.find(probe.request);
    if (request != addRequests.end())
        request->refused.append({probe.position, probe.path, refusalReason(message),
                                  FailureText::withoutAddresses(message.trimmed())});
    settle(probe.request);
}

bool MergerPresenter::canMerge() const
{
    // A merge needs at least two files, no probe still outstanding, no active run, and valid info
    // for every item.
    if (run.isActive() || items.size() < 2 || !pendingProbes.isEmpty())
        return false;
    return std::all_of(items.cbegin(), items.cend(), [](const MergerItem& item) { return item.info.valid; });
}

void MergerPresenter::requestStart()
{
    if (canMerge())
        beginMerge();
}

void MergerPresenter::beginMerge()
{
    // Checked again because a direct call could come in after the state has changed since the
    // start was requested.
    if (!canMerge() || !page)
        return;
    const MergerOptions options = page->options();

    // The name is checked together with the extension of the chosen format, for example ".mp3".
    if (const QString error = OutputRun::nameError(
            options.outputName, options.outputFolder,
            {QLatin1Char('.') + FileUtils::extensionForFormat(options.format)});
        !error.isEmpty()) {
        services.prompts->warn(tr("Invalid file name"), error);
        return;
    }
    QStringList inputs;
    for (const MergerItem& item : items)
        inputs.append(item.path);
    QString error;
    // The folder is planned against the input paths; a refusal stops here before anything is
    // reserved.
    if (!run.plan(options.outputFolder, inputs, &error)) {
        services.prompts->warn(tr("Invalid output folder"), error);
        return;
    }

    // The job is a snapshot of the list, so later edits to items do not reach the running merge.
    job.items = items;
    job.format = options.format;
    job.bitrateKbps = options.bitrateKbps;
    job.sampleRate = options.sampleRate;
    job.outputName = options.outputName;
    job.outputFolder = run.folder();
    job.overwrite = services.settings->overwriteExisting();
    job.totalDurationMs = 0;
    for (const MergerItem& item : items)
        job.totalDurationMs += item.info.durationMs;
    // The output path is picked from the name, the format and the overwrite setting.
    job.outputPath = run.reserve(job.outputName, job.format, job.overwrite);

    // With overwrite on, the plain name may be one of the files being merged.
    if (run.landsOnInput(job.outputPath)) {
        const QString message = tr("The output file would replace the source file.");
        run.refuse(kTaskTitle, QString(), message);
        services.prompts->warn(tr("Merge failed"), message);
        return;
    }
    // Known now, not after the whole merge: a folder that takes no new file, one under the name.
    if (const QString problem = OutputRun::writeProblem(job.outputPath, job.overwrite); !problem.isEmpty()) {
        run.refuse(kTaskTitle, QString(), problem);
        services.prompts->warnFailure(tr("Merge failed"), run.explain(problem));
        return;
    }

    run.begin(kTaskTitle);
    page->setRunning(true);
    page->setProgress(0.0);
    // With overwrite on, an existing file is replaced only by a finished, readable merge.
    MergerJob written = job;
    // The worker writes to the path that open returns. job.outputPath, which open may also update
    // through the pointer, is the path that completion verifies.
    QString openError;
    written.outputPath = run.open(&job.outputPath, &openError);
    if (written.outputPath.isEmpty()) {
        // run.begin has already made the run active, so onFailed unlocks the page and reports the
        // failure.
        onFailed(openError);
        return;
    }
    worker->start(written);
}

void MergerPresenter::onProgress(double fraction)
{
    // Progress arriving after the run has ended is ignored.
    if (!run.isActive())
        return;
    if (page)
        page->setProgress(fraction);
    run.setProgress(fraction);
}

void MergerPresenter::onOutputAccepted(const QString&, const MediaInfo& output, const QString& note)
{
    // The file written: another program may have taken the planned name meanwhile.
    job.outputPath = output.path;
    if (page) {
        page->setProgress(1.0);
        page->setRunning(false);
    }
    // Success is recorded with the path actually written and the verifier's note.
    run.succeed(QStringLiteral("Completed"), job.outputPath, note);
    if (services.settings->openFolderAfterFinish())
        services.prompts->openFolder(job.outputFolder);
}

void MergerPresenter::onFailed(const QString& message)
{
    // Failures or rejections arriving after the run has finished or been cancelled are no-ops.
    if (!run.isActive())
        return;
    if (page)
        page->setRunning(false);
    // ffmpeg's log (stream guesses, addresses) is for the details, not the box's text.
    services.prompts->warnFailure(tr("Merge failed"), run.fail(message));
}

void MergerPresenter::onCancelled()
{
    if (!run.isActive())
        return;
    if (page)
        page->setRunning(false);
    // The page is unlocked before the run records the cancellation.
    run.cancel();
}

} // namespace ov
