#include "CompressorPresenter.h"

#include "CompressorLimits.h"
#include "CompressorPage.h"
#include "CompressorWorker.h"
#include "FfprobeService.h"
#include "FileUtils.h"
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

namespace ov {

namespace {

const QString kReady = QStringLiteral("Ready");
const QString kQueued = QStringLiteral("Queued");
const QString kCompressing = QStringLiteral("Compressing");
const QString kDone = QStringLiteral("Done");
const QString kFailed = QStringLiteral("Failed");

bool pathExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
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
    if (!isCurrentValid())
        return;
    // Closing the program mid-batch must not leave a truncated file that passes for a
    // finished one. Deleting the worker kills ffmpeg and waits for it.
    delete worker;
    worker = nullptr;
    removeCurrentOutput();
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
    const QStringList patterns = {
        QStringLiteral("*.mp3"), QStringLiteral("*.wav"), QStringLiteral("*.m4a"),
        QStringLiteral("*.aac"), QStringLiteral("*.flac"), QStringLiteral("*.ogg"),
        QStringLiteral("*.opus"), QStringLiteral("*.wma"), QStringLiteral("*.aiff")};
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

    // Every path on ffmpeg's command line must be absolute: an empty or relative folder is
    // refused like one that cannot be created.
    const QString folder = options.outputFolder.trimmed();
    QString error;
    const bool usable = !folder.isEmpty() && QDir::isAbsolutePath(folder);
    if (!usable)
        error = QObject::tr("Unable to create output folder: %1").arg(folder);
    if (!usable || !FileUtils::ensureDirectory(folder, &error)) {
        warn(tr("Invalid output folder"), error);
        return;
    }
    options.outputFolder = QDir::cleanPath(folder);

    const QList<QString> selected = page->selectedPaths();
    queue.clear();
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
    outputExisted = pathExists(item.outputPath);
    worker->start(item, options);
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
    const QFileInfo output(item.outputPath);
    const QFileInfo source(item.path);

    if (output.isFile() && output.size() > 0) {
        bool removed = false;
        if (!options.keepOriginals) {
            // The original goes only once a real, separate output stands in for it.
            if (!CompressorWorker::outputWouldReplaceSource(item.path, item.outputPath)
                && QFile::remove(source.absoluteFilePath())) {
                removed = true;
            } else {
                notRemoved.append(source.fileName());
            }
        }
        item.progress = 1.0;
        item.status = kDone;
        page->updateProgress(item.path, 1.0, kDone);
        if (removed) {
            // Its source is gone, so the item can never be queued again.
            item.info.valid = false;
            page->upsertItem(item);
        }
    } else {
        failures.append(tr("%1: no output file was produced").arg(source.fileName()));
        item.status = kFailed;
        page->updateProgress(item.path, 1.0, kFailed);
    }
    beginNext();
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
    const QString& output = items.at(currentIndex).outputPath;
    if (!outputExisted && !output.isEmpty())
        QFile::remove(output);
}

void CompressorPresenter::warn(const QString& title, const QString& text)
{
    if (warningHandler)
        warningHandler(title, text);
}

} // namespace ov
