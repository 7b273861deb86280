#include "MergerPresenter.h"

#include "FfprobeService.h"
#include "FileUtils.h"
#include "MediaPlayerService.h"
#include "MergerOptions.h"
#include "MergerOrder.h"
#include "MergerPage.h"
#include "MergerWorker.h"
#include "SettingsStore.h"
#include "TaskManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace ov {

namespace {

const QString kToolId = QStringLiteral("merger");
const QString kSubFolder = QStringLiteral("Merged");
const QString kTaskTitle = QStringLiteral("Merge audio files");

} // namespace

MergerPresenter::MergerPresenter(MergerPage* page, AppServices services, QObject* parent)
    : QObject(parent)
    , page(page)
    , services(services)
    , worker(new MergerWorker(services.locator, this))
{
    warningHandler = [page](const QString& title, const QString& text) {
        QMessageBox::warning(page, title, text, QMessageBox::Ok);
    };
    folderOpener = [](const QString& folder) { FileUtils::openFolder(folder); };
    fileChooser = [this] {
        return QFileDialog::getOpenFileNames(this->page, tr("Add audio files"), QString(),
                                             FileUtils::audioNameFilters().join(QStringLiteral(";;")));
    };
    folderChooser = [this]() -> QStringList {
        const QString folder = QFileDialog::getExistingDirectory(this->page, tr("Add audio folder"),
                                                                 QString(), QFileDialog::ShowDirsOnly);
        if (folder.isEmpty())
            return {};
        return {folder};
    };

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
    if (services.mediaPlayer->isPlaying())
        page->setPlayingPath(services.mediaPlayer->currentPath());
    connect(services.ffprobe, &FfprobeService::probeFinished, this, &MergerPresenter::onProbeFinished);
    connect(services.ffprobe, &FfprobeService::probeFailed, this, &MergerPresenter::onProbeFailed);
    connect(page, &MergerPage::startRequested, this,
            [this] { QTimer::singleShot(0, this, &MergerPresenter::requestStart); });
    connect(page, &MergerPage::cancelRequested, worker, &MergerWorker::cancel);
    connect(worker, &MergerWorker::progressChanged, this, &MergerPresenter::onProgress);
    connect(worker, &MergerWorker::completed, this, &MergerPresenter::onCompleted);
    connect(worker, &MergerWorker::failed, this, &MergerPresenter::onFailed);
    connect(worker, &MergerWorker::cancelled, this, &MergerPresenter::onCancelled);
}

MergerPresenter::~MergerPresenter()
{
    if (!merging)
        return;
    // Closing the program mid-merge must not leave a truncated file under the output name.
    // Deleting the worker kills ffmpeg and waits for it; no signal follows.
    delete worker;
    worker = nullptr;
    target.discard();
    services.taskManager->update(taskId, TaskStatus::Cancelled, 0.0, QStringLiteral("Cancelled"), QString());
}

void MergerPresenter::setWarningHandler(WarningHandler handler)
{
    warningHandler = std::move(handler);
}

void MergerPresenter::setFolderOpener(FolderOpener opener)
{
    folderOpener = std::move(opener);
}

void MergerPresenter::setFileChooser(PathChooser chooser)
{
    fileChooser = std::move(chooser);
}

void MergerPresenter::setFolderChooser(PathChooser chooser)
{
    folderChooser = std::move(chooser);
}

void MergerPresenter::onAddFilesRequested()
{
    addPaths(fileChooser ? fileChooser() : QStringList());
}

void MergerPresenter::onAddFolderRequested()
{
    const QStringList chosen = folderChooser ? folderChooser() : QStringList();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    addPaths(audioFilesIn(chosen.first()));
}

QList<QString> MergerPresenter::audioFilesIn(const QString& folder)
{
    const QStringList patterns{QStringLiteral("*.mp3"), QStringLiteral("*.wav"), QStringLiteral("*.m4a"),
                               QStringLiteral("*.aac"), QStringLiteral("*.flac"), QStringLiteral("*.ogg"),
                               QStringLiteral("*.opus")};
    QDirIterator it(folder, patterns, QDir::Files);
    QList<QString> found;
    while (it.hasNext())
        found.append(it.next());
    return found;
}

void MergerPresenter::addPaths(const QList<QString>& paths)
{
    QStringList missing;
    // Case-folded, as a case-insensitive comparison sees them: one look-up per new file
    // instead of a walk through the list.
    QSet<QString> listed;
    listed.reserve(items.size() + paths.size());
    for (const MergerItem& item : items)
        listed.insert(item.path.toCaseFolded());
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isFile()) {
            // A folder is passed over in silence; a file that is not there is worth a word.
            if (!info.exists() && !path.isEmpty())
                missing.append(QDir::toNativeSeparators(path));
            continue;
        }
        const QString absolute = info.absoluteFilePath();
        const QString key = absolute.toCaseFolded();
        if (listed.contains(key))
            continue;
        listed.insert(key);
        MergerItem item;
        item.path = absolute;
        items.append(item);
        pendingProbes.insert(services.ffprobe->probe(absolute), absolute);
    }
    refresh();
    if (!missing.isEmpty())
        warn(tr("Unsupported audio file"), tr("The file was not found:\n%1").arg(missing.join(QLatin1Char('\n'))));
}

void MergerPresenter::applySort()
{
    MergerOrder::sort(items, mergeOrder);
}

void MergerPresenter::refresh()
{
    refreshScheduled = false;
    applySort();
    if (page)
        page->setItems(items);
}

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
    const auto pending = pendingProbes.constFind(requestId);
    if (pending == pendingProbes.constEnd())
        return;
    const QString path = pending.value();
    pendingProbes.erase(pending);
    for (MergerItem& item : items) {
        if (item.path == path) {
            item.info = info;
            break;
        }
    }
    scheduleRefresh();
}

void MergerPresenter::onProbeFailed(const QString& requestId, const QString&, const QString& message)
{
    const auto pending = pendingProbes.constFind(requestId);
    if (pending == pendingProbes.constEnd())
        return;
    const QString path = pending.value();
    pendingProbes.erase(pending);
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        if (items.at(i).path == path)
            items.removeAt(i);
    }
    if (page)
        page->setItems(items);
    warn(tr("Unsupported audio file"), message);
}

bool MergerPresenter::canMerge() const
{
    if (merging || items.size() < 2 || !pendingProbes.isEmpty())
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
    if (!canMerge() || !page)
        return;
    const MergerOptions options = page->options();

    // A relative folder would be read against the working directory, and one like "pipe:"
    // as a protocol: only a trimmed, absolute folder reaches ffmpeg.
    QString folder;
    QString error;
    if (!OutputFiles::prepareFolder(options.outputFolder, &folder, &error)) {
        warn(tr("Invalid output folder"), error);
        return;
    }

    job.items = items;
    job.format = options.format;
    job.bitrateKbps = options.bitrateKbps;
    job.sampleRate = options.sampleRate;
    job.outputName = options.outputName;
    job.outputFolder = folder;
    job.overwrite = services.settings->overwriteExisting();
    job.totalDurationMs = 0;
    QStringList inputs;
    for (const MergerItem& item : items) {
        job.totalDurationMs += item.info.durationMs;
        inputs.append(item.path);
    }
    job.outputPath = FileUtils::uniqueOutputPath(folder, job.outputName, job.format, job.overwrite);

    taskId = services.taskManager->create(kToolId, kTaskTitle, QString());
    // With overwrite on, the plain name may be one of the files being merged.
    if (OutputFiles::landsOnAny(job.outputPath, inputs)) {
        endFailed(tr("The output file would replace the source file."));
        return;
    }

    target = OutputTarget(job.outputPath);
    merging = true;
    page->setRunning(true);
    page->setProgress(0.0);
    MergerJob run = job;
    run.outputPath = target.writePath();
    worker->start(run);
}

void MergerPresenter::onProgress(double fraction)
{
    if (!merging)
        return;
    if (page)
        page->setProgress(fraction);
    services.taskManager->update(taskId, TaskStatus::Running, fraction, QString(), QString());
}

void MergerPresenter::onCompleted()
{
    if (!merging)
        return;
    merging = false;
    const QFileInfo written(target.writePath());
    if (!written.isFile() || written.size() <= 0) {
        target.discard();
        if (page)
            page->setRunning(false);
        services.taskManager->update(taskId, TaskStatus::Failed, 0.0,
                                     QStringLiteral("No output file was produced"), QString());
        warn(tr("Merge failed"), tr("No output file was produced."));
        return;
    }
    QString error;
    if (!target.commit(&error)) {
        endFailed(error);
        return;
    }
    if (page) {
        page->setProgress(1.0);
        page->setRunning(false);
    }
    services.taskManager->update(taskId, TaskStatus::Succeeded, 1.0, QStringLiteral("Completed"),
                                 job.outputPath);
    if (services.settings->openFolderAfterFinish() && folderOpener)
        folderOpener(job.outputFolder);
}

void MergerPresenter::onFailed(const QString& message)
{
    if (!merging)
        return;
    merging = false;
    target.discard();
    endFailed(message);
}

void MergerPresenter::onCancelled()
{
    if (!merging)
        return;
    merging = false;
    target.discard();
    if (page)
        page->setRunning(false);
    services.taskManager->update(taskId, TaskStatus::Cancelled, 0.0, QStringLiteral("Cancelled"), QString());
}

void MergerPresenter::endFailed(const QString& message)
{
    if (page)
        page->setRunning(false);
    services.taskManager->update(taskId, TaskStatus::Failed, 0.0, message, QString());
    warn(tr("Merge failed"), message);
}

void MergerPresenter::warn(const QString& title, const QString& text)
{
    if (warningHandler)
        warningHandler(title, text);
}

} // namespace ov
