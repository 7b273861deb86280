#include "CompressorPresenter.h"

#include "CompressorLimits.h"
#include "CompressorPage.h"
#include "CompressorWorker.h"
#include "FfprobeService.h"
#include "FileUtils.h"
#include "OutputFiles.h"
#include "SettingsStore.h"
#include "TaskManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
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
{
    warningHandler = [page](const QString& title, const QString& text) {
        QMessageBox::warning(page, title, text, QMessageBox::Ok);
    };
    folderOpener = [](const QString& folder) { FileUtils::openFolder(folder); };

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
    connect(page, &CompressorPage::cancelRequested, worker, &CompressorWorker::cancel);
    connect(worker, &CompressorWorker::progressChanged, this, &CompressorPresenter::onProgress);
    connect(worker, &CompressorWorker::completed, this, &CompressorPresenter::onCompleted);
    connect(worker, &CompressorWorker::failed, this, &CompressorPresenter::onFailed);
    connect(worker, &CompressorWorker::cancelled, this, &CompressorPresenter::onCancelled);
}

CompressorPresenter::~CompressorPresenter()
{
    shutdown();
}

void CompressorPresenter::shutdown()
{
    if (!isCurrentValid())
        return;
    // Closing the program mid-batch ends like a cancel: no truncated file passes for a
    // finished one, and a file that was there before stays as it was. Deleting the worker
    // kills ffmpeg and waits for it. The page may be gone already.
    worker->disconnect(this);
    delete worker;
    worker = nullptr;
    removeCurrentOutput();
    outputProbeId.clear();
    currentIndex = -1;
    services.taskManager->update(taskId, TaskStatus::Cancelled, 0.0, tr("Cancelled"),
                                 options.outputFolder);
}

const QList<CompressorItem>& CompressorPresenter::itemList() const
{
    return items;
}

void CompressorPresenter::setWarningHandler(WarningHandler handler)
{
    warningHandler = std::move(handler);
}

void CompressorPresenter::setFolderOpener(FolderOpener opener)
{
    folderOpener = std::move(opener);
}

void CompressorPresenter::onAddFilesRequested()
{
    const QStringList files = QFileDialog::getOpenFileNames(
        page, tr("Add audio files"), QString(),
        FileUtils::audioNameFilters().join(QStringLiteral(";;")));
    addPaths(files);
}

void CompressorPresenter::onAddFolderRequested()
{
    const QString folder = QFileDialog::getExistingDirectory(page, tr("Add audio folder"), QString(),
                                                             QFileDialog::ShowDirsOnly);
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
    if (!outputProbeId.isEmpty() && requestId == outputProbeId) {
        onOutputProbed(info.durationMs);
        return;
    }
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
    if (!outputProbeId.isEmpty() && requestId == outputProbeId) {
        onOutputProbed(0);
        return;
    }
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
    const QList<QString> selected = page->selectedPaths();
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
    if (items.isEmpty() || !pendingProbes.isEmpty() || count <= 0)
        return;

    options = page->options();
    notRemoved.clear();
    failures.clear();

    QString folder;
    QString error;
    if (!OutputFiles::prepareFolder(options.outputFolder, &folder, &error)) {
        warn(tr("Invalid output folder"), error);
        return;
    }
    options.outputFolder = folder;

    // Every listed source is an input of every job: no output may land on any of them.
    batchInputs.clear();
    for (const CompressorItem& item : std::as_const(items))
        batchInputs.append(item.path);

    const QList<QString> selected = page->selectedPaths();
    queue.clear();
    // Each planned name is reserved before the first job starts.
    QSet<QString> reserved;
    for (CompressorItem& item : items) {
        if (!item.info.valid || !selected.contains(item.path))
            continue;
        if (queue.size() < count) {
            recalc(item);
            const QString baseName = QFileInfo(item.path).completeBaseName() + QStringLiteral("_compressed");
            item.outputPath = FileUtils::uniqueOutputPath(options.outputFolder, baseName, options.format,
                                                          options.overwrite, reserved);
            reserved.insert(item.outputPath);
            queue.append(item.path);
            item.status = kQueued;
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
    taskId = services.taskManager->create(QStringLiteral("compressor"),
                                          tr("Compress %1 files").arg(queue.size()), QString());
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
    const CompressorItem& item = items.at(currentIndex);
    target = OutputTarget();
    if (OutputFiles::landsOnAny(item.outputPath, batchInputs)) {
        onFailed(tr("The output file would replace the source file."));
        return;
    }
    // With overwrite on, an existing file is replaced only by a finished result.
    target = OutputTarget(item.outputPath);
    CompressorItem run = item;
    run.outputPath = target.writePath();
    worker->start(run, options);
}

void CompressorPresenter::onProgress(double fraction)
{
    if (!isCurrentValid())
        return;
    CompressorItem& item = items[currentIndex];
    item.progress = fraction;
    item.status = kCompressing;
    page->updateProgress(item.path, fraction, kCompressing);
    services.taskManager->update(taskId, TaskStatus::Running,
                                 (fraction + queuePosition) / double(queue.size()), QString(), QString());
}

void CompressorPresenter::onCompleted()
{
    if (!isCurrentValid())
        return;
    CompressorItem& item = items[currentIndex];
    const QFileInfo output(target.writePath());
    const QFileInfo source(item.path);

    QString error;
    if (!output.isFile() || output.size() <= 0) {
        target.discard();
        failures.append(tr("%1: no output file was produced").arg(source.fileName()));
        item.status = kFailed;
        page->updateProgress(item.path, 1.0, kFailed);
    } else if (!target.commit(&error)) {
        failures.append(tr("%1: %2").arg(source.fileName(), error));
        item.status = kFailed;
        page->updateProgress(item.path, 1.0, kFailed);
    } else {
        // Committed: the file is the user's result now, never cleanup's to remove.
        target = OutputTarget();
        if (!options.keepOriginals) {
            // The original goes only once the output's own duration shows a whole decode.
            outputProbeId = services.ffprobe->probe(item.outputPath);
            return;
        }
        markDone(item);
    }
    beginNext();
}

void CompressorPresenter::onOutputProbed(qint64 outputDurationMs)
{
    outputProbeId.clear();
    if (!isCurrentValid())
        return;
    CompressorItem& item = items[currentIndex];
    const QFileInfo output(item.outputPath);
    const QFileInfo source(item.path);
    // The original goes only once a real, separate output of the same length stands in
    // for it: a source that decodes only in part keeps its original.
    const bool removable = output.isFile() && output.size() > 0
        && !OutputFiles::isSameFile(item.path, item.outputPath)
        && durationsAgree(item.info.durationMs, outputDurationMs);
    if (removable && QFile::remove(source.absoluteFilePath())) {
        markDone(item);
        // Its source is gone, so the item can never be queued again.
        item.info.valid = false;
        page->upsertItem(item);
    } else {
        notRemoved.append(source.fileName());
        markDone(item);
    }
    beginNext();
}

void CompressorPresenter::markDone(CompressorItem& item)
{
    item.progress = 1.0;
    item.status = kDone;
    page->updateProgress(item.path, 1.0, kDone);
}

void CompressorPresenter::onFailed(const QString& message)
{
    if (!isCurrentValid())
        return;
    removeCurrentOutput();
    CompressorItem& item = items[currentIndex];
    failures.append(tr("%1: %2").arg(QFileInfo(item.path).fileName(), message));
    item.status = kFailed;
    page->updateProgress(item.path, item.progress, kFailed);
    beginNext();
}

void CompressorPresenter::onCancelled()
{
    if (isCurrentValid())
        removeCurrentOutput();
    finish(true);
}

void CompressorPresenter::finish(bool cancelled)
{
    currentIndex = -1;
    queuePosition = -1;
    queue.clear();
    page->setRunning(false);

    QString message;
    if (!notRemoved.isEmpty())
        message = tr("%1 original file(s) could not be removed").arg(notRemoved.size());
    else if (cancelled)
        message = tr("Cancelled");
    else if (!failures.isEmpty())
        message = tr("%1 file(s) failed").arg(failures.size());
    else
        message = tr("Completed");

    const TaskStatus status = cancelled ? TaskStatus::Cancelled
        : (!failures.isEmpty() ? TaskStatus::Failed : TaskStatus::Succeeded);
    services.taskManager->update(taskId, status, cancelled ? 0.0 : 1.0, message, options.outputFolder);

    if (!notRemoved.isEmpty()) {
        warn(tr("Original files were kept"),
             tr("Compression succeeded, but these original files could not be removed:\n%1")
                 .arg(notRemoved.join(QLatin1Char('\n'))));
    }
    if (!failures.isEmpty())
        warn(tr("Some files could not be compressed"), failures.join(QLatin1Char('\n')));

    if (!cancelled && services.settings->openFolderAfterFinish())
        folderOpener(options.outputFolder);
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

void CompressorPresenter::removeCurrentOutput()
{
    target.discard();
    target = OutputTarget();
}

void CompressorPresenter::warn(const QString& title, const QString& text)
{
    if (warningHandler)
        warningHandler(title, text);
}

} // namespace ov
