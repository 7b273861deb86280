#include "CompressorPresenter.h"

#include "CompressorLimits.h"
#include "CompressorPage.h"
#include "CompressorWorker.h"
#include "DisplayText.h"
#include "FailureText.h"
#include "FfprobeService.h"
#include "FileUtils.h"
#include "SettingsStore.h"
#include "UserPrompts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace ov {

namespace {

const QString kReady = QStringLiteral("Ready");
const QString kQueued = QStringLiteral("Queued");
const QString kCompressing = QStringLiteral("Compressing");
const QString kDone = QStringLiteral("Done");
const QString kFailed = QStringLiteral("Failed");
const QString kToolId = QStringLiteral("compressor");

// The output's duration may differ from the source's by this share, or by the floor below,
// before the source counts as only partly decoded.
constexpr double kDurationTolerance = 0.02;
constexpr qint64 kDurationToleranceFloorMs = 500;

bool durationsAgree(qint64 sourceMs, qint64 outputMs)
{
    if (sourceMs <= 0 || outputMs <= 0)
        return false;
    const qint64 tolerance =
        std::max(kDurationToleranceFloorMs, qint64(double(sourceMs) * kDurationTolerance));
    return std::llabs(sourceMs - outputMs) <= tolerance;
}

} // namespace

CompressorPresenter::CompressorPresenter(CompressorPage* page, AppServices services, QObject* parent)
    : QObject(parent)
    , page(page)
    , services(services)
    , worker(new CompressorWorker(services.locator, this))
    , run(services, kToolId)
{
    run.attach(worker);

    page->setDefaultOutputFolder(services.settings->outputFolderFor(QStringLiteral("Compressed")));
    page->setOverwriteDefault(services.settings->overwriteExisting());

    connect(services.settings, &SettingsStore::defaultOutputRootChanged, page,
            [page](const QString& root) {
                page->setDefaultOutputFolder(QDir(root).filePath(QStringLiteral("Compressed")));
            });
    connect(services.settings, &SettingsStore::overwriteExistingChanged, page,
            &CompressorPage::setOverwriteDefault);
    connect(page, &CompressorPage::addFilesRequested, this, &CompressorPresenter::onAddFilesRequested);
    connect(page, &CompressorPage::addFolderRequested, this, &CompressorPresenter::onAddFolderRequested);
    connect(page, &CompressorPage::pathsDropped, this, &CompressorPresenter::addPaths);
    connect(page, &CompressorPage::removePathsRequested, this,
            &CompressorPresenter::onRemovePathsRequested);
    connect(page, &CompressorPage::clearRequested, this, &CompressorPresenter::onClearRequested);
    connect(services.ffprobe, &FfprobeService::probeFinished, this, &CompressorPresenter::onProbeFinished);
    connect(services.ffprobe, &FfprobeService::probeFailed, this, &CompressorPresenter::onProbeFailed);
    connect(page, &CompressorPage::startRequested, this,
            [this] { QTimer::singleShot(0, this, &CompressorPresenter::requestStart); });
    connect(page, &CompressorPage::cancelRequested, this, &CompressorPresenter::onCancelRequested);
    connect(worker, &CompressorWorker::progressChanged, this, &CompressorPresenter::onProgress);
    connect(worker, &CompressorWorker::completed, this, &CompressorPresenter::onCompleted);
    connect(worker, &CompressorWorker::failed, this, &CompressorPresenter::onFailed);
    connect(worker, &CompressorWorker::cancelled, this, &CompressorPresenter::onCancelled);
    connect(&run, &OutputRun::outputAccepted, this, &CompressorPresenter::onOutputAccepted);
    connect(&run, &OutputRun::outputRejected, this, &CompressorPresenter::onOutputRejected);
}

const QList<CompressorItem>& CompressorPresenter::itemList() const
{
    return items;
}

QString CompressorPresenter::currentTaskId() const
{
    return run.isActive() ? run.taskId() : QString();
}

void CompressorPresenter::onAddFilesRequested()
{
    addPaths(services.prompts->chooseFiles(tr("Add audio files"), FileUtils::audioNameFilters()));
}

void CompressorPresenter::onAddFolderRequested()
{
    const QString folder = services.prompts->chooseFolder(tr("Add audio folder"));
    if (folder.isEmpty())
        return;
    addPaths(audioFilesIn(folder));
}

QList<QString> CompressorPresenter::audioFilesIn(const QString& folder)
{
    QStringList patterns;
    for (const QString& extension : FileUtils::audioExtensions())
        patterns.append(QStringLiteral("*.") + extension);
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    QList<QString> found;
    while (it.hasNext())
        found.append(it.next());
    return found;
}

void CompressorPresenter::addPaths(const QList<QString>& paths)
{
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isFile())
            continue;
        const QString absolute = info.absoluteFilePath();
        const bool listed = std::any_of(items.cbegin(), items.cend(), [&absolute](const CompressorItem& item) {
            return item.path.compare(absolute, Qt::CaseInsensitive) == 0;
        });
        if (listed)
            continue;

        CompressorItem item;
        item.path = absolute;
        item.status = QStringLiteral("Analyzing");
        item.bitrateKbps = 128;
        items.append(item);
        page->upsertItem(item);
        pendingProbes.insert(services.ffprobe->probe(absolute), absolute);
    }
    page->setRunning(false);
}

void CompressorPresenter::onProbeFinished(const QString& requestId, const MediaInfo& info)
{
    if (!pendingProbes.contains(requestId))
        return;
    const int index = indexOf(pendingProbes.take(requestId));
    if (index < 0)
        return;
    CompressorItem& item = items[index];
    item.info = info;
    recalc(item);
    item.status = kReady;
    page->upsertItem(item);
}

void CompressorPresenter::onProbeFailed(const QString& requestId, const QString&, const QString& message)
{
    if (!pendingProbes.contains(requestId))
        return;
    const int index = indexOf(pendingProbes.take(requestId));
    if (index < 0)
        return;
    CompressorItem& item = items[index];
    item.status = QStringLiteral("Unsupported");
    item.info.errorMessage = message;
    page->upsertItem(item);
}

void CompressorPresenter::onRemovePathsRequested(const QList<QString>& paths)
{
    if (currentIndex >= 0)
        return;
    items.removeIf([&paths](const CompressorItem& item) { return paths.contains(item.path); });
    pendingProbes.removeIf([&paths](const QHash<QString, QString>::iterator& it) {
        return paths.contains(it.value());
    });
    page->removeItems(paths);
}

void CompressorPresenter::onClearRequested()
{
    if (currentIndex >= 0)
        return;
    items.clear();
    pendingProbes.clear();
    page->clearItems();
}

void CompressorPresenter::requestStart()
{
    if (items.isEmpty() || !pendingProbes.isEmpty())
        return;
    const QList<QString> checked = page->selectedPaths();
    // A set: each of thousands of items is looked up in it.
    const QSet<QString> selected(checked.cbegin(), checked.cend());
    const auto count = std::count_if(items.cbegin(), items.cend(), [&selected](const CompressorItem& item) {
        return item.info.valid && selected.contains(item.path);
    });
    if (count > 0)
        beginCompression(int(count));
}

void CompressorPresenter::recalc(CompressorItem& item)
{
    applyCompressionEstimate(item, options);
}

void CompressorPresenter::beginCompression(int count)
{
    if (items.isEmpty() || !pendingProbes.isEmpty() || count <= 0 || run.isActive())
        return;

    options = page->options();
    notRemoved.clear();
    keptAsShorter.clear();
    shortNotes.clear();
    failures.clear();

    // Every listed source is an input of every job: no output may land on any of them.
    QStringList inputs;
    inputs.reserve(items.size());
    for (const CompressorItem& item : std::as_const(items))
        inputs.append(item.path);
    QString error;
    if (!run.plan(options.outputFolder, inputs, &error)) {
        services.prompts->warn(tr("Invalid output folder"), error);
        return;
    }
    options.outputFolder = run.folder();

    const QList<QString> checked = page->selectedPaths();
    const QSet<QString> selected(checked.cbegin(), checked.cend());
    queue.clear();
    // Each planned name is reserved before the first job starts.
    for (CompressorItem& item : items) {
        if (!item.info.valid || !selected.contains(item.path))
            continue;
        if (queue.size() < count) {
            recalc(item);
            const QString ending = QStringLiteral("_compressed");
            const QString baseName = FileUtils::outputBaseName(item.path) + ending;
            item.outputPath = run.reserve(baseName, options.format, options.overwrite, ending);
            queue.append(item.path);
            item.status = kQueued;
            item.failure.clear();
        } else {
            item.outputPath.clear();
            item.status = kReady;
        }
        item.progress = 0.0;
        page->upsertItem(item);
    }
    if (queue.isEmpty())
        return;

    currentIndex = -1;
    queuePosition = -1;
    cancelling = false;
    ++batchSerial;
    run.begin(tr("Compress %1 files").arg(queue.size()));
    page->setRunning(true);
    beginNext();
}

void CompressorPresenter::beginNext()
{
    for (;;) {
        ++queuePosition;
        if (queuePosition >= queue.size()) {
            finish(false);
            return;
        }
        currentIndex = indexOf(queue.at(queuePosition));
        if (currentIndex >= 0)
            break;
    }
    CompressorItem& item = items[currentIndex];
    if (run.landsOnInput(item.outputPath)) {
        onFailed(tr("The output file would replace the source file."));
        return;
    }
    // Known now, not after the whole encode: a folder that takes no new file, one under the name.
    if (const QString problem = OutputRun::writeProblem(item.outputPath, options.overwrite); !problem.isEmpty()) {
        onFailed(problem);
        return;
    }
    // With overwrite on, an existing file is replaced only by a finished, readable result.
    // A file that took the planned name since the batch began keeps it: the item then writes
    // the next free name.
    CompressorItem job = item;
    QString openError;
    job.outputPath = run.open(&item.outputPath, &openError);
    if (job.outputPath.isEmpty()) {
        onFailed(openError);
        return;
    }
    worker->start(job, options);
}

void CompressorPresenter::onCancelRequested()
{
    if (currentIndex < 0)
        return;
    cancelling = true;
    // A run still going reports cancelled(); one whose output is being checked ends the
    // batch when the check answers.
    worker->cancel();
}

void CompressorPresenter::continueBatch()
{
    if (cancelling) {
        finish(true);
        return;
    }
    // The next item starts from the event loop: a batch whose items are refused one after
    // another (a read-only folder) never holds the window, nor grows the stack, for all of
    // them, and the worker has returned from its handlers when the next one starts.
    QTimer::singleShot(0, this, [this, serial = batchSerial] {
        if (serial != batchSerial || currentIndex < 0)
            return; // that batch has ended meanwhile
        if (cancelling)
            finish(true);
        else
            beginNext();
    });
}

void CompressorPresenter::onProgress(double fraction)
{
    if (!isCurrentValid())
        return;
    CompressorItem& item = items[currentIndex];
    item.progress = fraction;
    item.status = kCompressing;
    page->updateProgress(item.path, fraction, kCompressing);
    run.setProgress((fraction + queuePosition) / double(queue.size()));
}

void CompressorPresenter::onCompleted()
{
    // ffmpeg ending well is not yet a result: the output must hold audio that can be read,
    // and one shorter than its source is noted.
    if (isCurrentValid())
        run.verify(items.at(currentIndex).outputPath, items.at(currentIndex).info.durationMs);
}

void CompressorPresenter::onOutputAccepted(const QString& outputPath, const MediaInfo& output,
                                           const QString& note)
{
    if (!isCurrentValid() || items.at(currentIndex).outputPath != outputPath)
        return;
    CompressorItem& item = items[currentIndex];
    // The file written: another program may have taken the planned name meanwhile.
    item.outputPath = output.path;
    markDone(item);
    const bool told = !options.keepOriginals && removeOriginal(item, output.durationMs, note);
    if (!note.isEmpty() && !told) {
        const QString name = DisplayText::isolated(QFileInfo(item.path).fileName());
        shortNotes.append(queue.size() > 1 ? tr("%1: %2").arg(name, note) : note);
    }
    continueBatch();
}

void CompressorPresenter::onOutputRejected(const QString& outputPath, const QString& message)
{
    if (!isCurrentValid() || items.at(currentIndex).outputPath != outputPath)
        return;
    markFailed(message);
    continueBatch();
}

bool CompressorPresenter::removeOriginal(CompressorItem& item, qint64 outputDurationMs, const QString& note)
{
    const QFileInfo source(item.path);
    // The original goes only once a separate output of the same length stands in for it:
    // a source that decodes only in part keeps its original.
    if (!durationsAgree(item.info.durationMs, outputDurationMs)) {
        if (outputDurationMs > 0 && outputDurationMs < item.info.durationMs) {
            const QString name = DisplayText::isolated(source.fileName());
            keptAsShorter.append(note.isEmpty() ? name : tr("%1: %2").arg(name, note));
            return true;
        }
        notRemoved.append(DisplayText::isolated(source.fileName()));
        return false;
    }
    if (run.landsOnInput(item.outputPath) || !QFile::remove(source.absoluteFilePath())) {
        notRemoved.append(DisplayText::isolated(source.fileName()));
        return false;
    }
    // Its source is gone, so the item can never be queued again.
    item.info.valid = false;
    page->upsertItem(item);
    return false;
}

void CompressorPresenter::markDone(CompressorItem& item)
{
    item.progress = 1.0;
    item.status = kDone;
    // The whole item: its row measures the file written, under the name the run gave it.
    page->upsertItem(item);
}

void CompressorPresenter::markFailed(const QString& message)
{
    CompressorItem& item = items[currentIndex];
    failures.append({QFileInfo(item.path).fileName(), message});
    item.status = kFailed;
    // Its row says why, as the box at the end does.
    item.failure = message;
    page->upsertItem(item);
}

void CompressorPresenter::releaseUnfinished()
{
    for (const QString& path : std::as_const(queue)) {
        const int index = indexOf(path);
        if (index < 0)
            continue;
        CompressorItem& item = items[index];
        if (item.status != kQueued && item.status != kCompressing)
            continue;
        item.status = kReady;
        item.progress = 0.0;
        // Nothing of its run is left: the row shows the estimate again, never the size of a
        // file that happens to carry the planned name.
        item.outputPath.clear();
        page->upsertItem(item);
    }
}

void CompressorPresenter::onFailed(const QString& message)
{
    if (!isCurrentValid())
        return;
    run.discard(items.at(currentIndex).outputPath);
    markFailed(message);
    continueBatch();
}

void CompressorPresenter::onCancelled()
{
    finish(true);
}

void CompressorPresenter::finish(bool cancelled)
{
    if (cancelled)
        releaseUnfinished();
    currentIndex = -1;
    queuePosition = -1;
    queue.clear();
    cancelling = false;
    ++batchSerial;
    page->setRunning(false);

    // What happened to the originals comes first: the user asked for them to go.
    QStringList kept;
    if (!notRemoved.isEmpty())
        kept.append(tr("%1 original file(s) could not be removed").arg(notRemoved.size()));
    if (!keptAsShorter.isEmpty())
        kept.append(tr("%1 original file(s) kept: the output is shorter than the source")
                        .arg(keptAsShorter.size()));
    const QString keptMessage = kept.size() > 1 ? tr("%1; %2").arg(kept.at(0), kept.at(1))
                                                : kept.value(0);

    // Outputs not accepted by now are removed by the run's ending.
    if (cancelled) {
        if (!keptMessage.isEmpty())
            run.setCancelledText(keptMessage);
        run.cancel(options.outputFolder);
        run.setCancelledText(tr("Cancelled"));
    } else {
        if (!failures.isEmpty()) {
            // Every item of the batch has had its turn.
            run.setProgress(1.0);
            run.fail(keptMessage.isEmpty() ? tr("%1 file(s) failed").arg(failures.size()) : keptMessage,
                     options.outputFolder);
        } else {
            // As every tool's task: a note of outputs shorter than their sources takes the
            // place of "Completed".
            const QString notes = shortNotes.join(QLatin1Char('\n'));
            run.succeed(!keptMessage.isEmpty() ? keptMessage : !notes.isEmpty() ? notes : tr("Completed"),
                        options.outputFolder);
        }
    }

    showEndWarnings();

    if (!cancelled && services.settings->openFolderAfterFinish())
        services.prompts->openFolder(options.outputFolder);
}

void CompressorPresenter::showEndWarnings()
{
    QStringList kept;
    if (!notRemoved.isEmpty()) {
        kept.append(tr("Compression succeeded, but these original files could not be removed:\n%1")
                        .arg(notRemoved.join(QLatin1Char('\n'))));
    }
    if (!keptAsShorter.isEmpty()) {
        kept.append(tr("The output is shorter than the source, so part of the source could not "
                       "be read. These original files were kept:\n%1")
                        .arg(keptAsShorter.join(QLatin1Char('\n'))));
    }
    if (!kept.isEmpty())
        services.prompts->warn(tr("Original files were kept"), kept.join(QStringLiteral("\n\n")));
    // Done all the same: each output holds all the audio that could be read.
    if (!shortNotes.isEmpty())
        services.prompts->warn(tr("Part of the source could not be read"), shortNotes.join(QLatin1Char('\n')));

    if (failures.isEmpty())
        return;
    // One line per file in plain words; what ffmpeg said goes behind the details button.
    QStringList lines;
    QStringList details;
    for (const Failure& failure : std::as_const(failures)) {
        const FailureText text = FailureText::explain(failure.message);
        // Each line reads in the interface's direction, and the name in its own; the details
        // are for copying, and name the file as it is on disk.
        lines.append(tr("%1: %2").arg(DisplayText::isolated(failure.fileName), text.text));
        if (!text.details.isEmpty())
            details.append(tr("%1: %2").arg(failure.fileName, text.details));
    }
    services.prompts->warn(tr("Some files could not be compressed"), lines.join(QLatin1Char('\n')),
                           details.join(QStringLiteral("\n\n")));
}

int CompressorPresenter::indexOf(const QString& path) const
{
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).path == path)
            return i;
    }
    return -1;
}

bool CompressorPresenter::isCurrentValid() const
{
    return currentIndex >= 0 && currentIndex < items.size();
}

} // namespace ov
