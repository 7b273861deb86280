#include "ExtractorPresenter.h"

#include "ExtractorPage.h"
#include "ExtractorWorker.h"
#include "FfmpegLocator.h"
#include "FfprobeService.h"
#include "FileUtils.h"
#include "MediaPlayerService.h"
#include "OutputFiles.h"
#include "SettingsStore.h"
#include "TaskManager.h"
#include "WaveformGenerator.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>

namespace ov {

namespace {

constexpr int kWaveformBuckets = 1200;
constexpr int kThumbnailStopWaitMs = 500;

const QString kOutputSubFolder = QStringLiteral("Extracted");

} // namespace

ExtractorPresenter::ExtractorPresenter(ExtractorPage* page, AppServices services, QObject* parent)
    : QObject(parent)
    , page(page)
    , services(services)
{
    worker = new ExtractorWorker(services.locator, this);
    waveformGenerator = new WaveformGenerator(services.locator, this);

    thumbnailProcess = new QProcess(this);
    connect(thumbnailProcess, &QProcess::readyReadStandardOutput, this,
            [this] { thumbnailData.append(thumbnailProcess->readAllStandardOutput()); });
    connect(thumbnailProcess, &QProcess::finished, this, &ExtractorPresenter::onThumbnailFinished);
    connect(thumbnailProcess, &QProcess::errorOccurred, this, &ExtractorPresenter::onThumbnailError);

    page->setDefaultOutputFolder(services.settings->outputFolderFor(kOutputSubFolder));

    connect(services.settings, &SettingsStore::defaultOutputRootChanged, page,
            [page](const QString& root) { page->setDefaultOutputFolder(QDir(root).filePath(kOutputSubFolder)); });
    connect(page, &ExtractorPage::addFileRequested, this, &ExtractorPresenter::open);
    connect(page, &ExtractorPage::pathDropped, this, &ExtractorPresenter::load);
    connect(page, &ExtractorPage::clearRequested, this, &ExtractorPresenter::clear);
    connect(services.ffprobe, &FfprobeService::probeFinished, this,
            &ExtractorPresenter::onProbeFinished);
    connect(services.ffprobe, &FfprobeService::probeFailed, this,
            &ExtractorPresenter::onProbeFailed);
    connect(waveformGenerator, &WaveformGenerator::progressChanged, this,
            &ExtractorPresenter::onWaveformProgress);
    connect(waveformGenerator, &WaveformGenerator::generated, this,
            &ExtractorPresenter::onWaveformGenerated);
    connect(waveformGenerator, &WaveformGenerator::failed, this,
            &ExtractorPresenter::onWaveformFailed);
    connect(page, &ExtractorPage::startRequested, this, &ExtractorPresenter::start);
    connect(page, &ExtractorPage::cancelRequested, worker, &ExtractorWorker::cancel);
    connect(worker, &ExtractorWorker::progressChanged, this, &ExtractorPresenter::onProgress);
    connect(worker, &ExtractorWorker::completed, this, &ExtractorPresenter::onCompleted);
    connect(worker, &ExtractorWorker::failed, this, &ExtractorPresenter::onFailed);
    connect(worker, &ExtractorWorker::cancelled, this, &ExtractorPresenter::onCancelled);
}

ExtractorPresenter::~ExtractorPresenter()
{
    shutdown();
    // The children stop their own processes when they go, and may report that; by then this
    // object is half gone, so nothing of theirs may reach it.
    if (worker)
        worker->disconnect(this);
    waveformGenerator->disconnect(this);
    thumbnailProcess->disconnect(this);
    if (thumbnailProcess->state() != QProcess::NotRunning) {
        thumbnailProcess->kill();
        thumbnailProcess->waitForFinished(kThumbnailStopWaitMs);
    }
}

void ExtractorPresenter::shutdown()
{
    if (!extracting)
        return;
    // Quitting mid-run ends like a cancel: ffmpeg is stopped and waited for, and what the
    // run wrote goes, while a file that was there before stays as it was. The page may be
    // gone already.
    extracting = false;
    worker->disconnect(this);
    delete worker;
    worker = nullptr;
    target.discard();
    target = OutputTarget();
    services.taskManager->update(taskId, TaskStatus::Cancelled, 0.0, tr("Cancelled"), QString());
}

void ExtractorPresenter::setWarningHandler(WarningHandler handler)
{
    warningHandler = std::move(handler);
}

void ExtractorPresenter::setFolderOpener(FolderOpener opener)
{
    folderOpener = std::move(opener);
}

void ExtractorPresenter::setFileChooser(FileChooser chooser)
{
    fileChooser = std::move(chooser);
}

QStringList ExtractorPresenter::thumbnailArguments(const QString& path)
{
    return {
        QStringLiteral("-v"), QStringLiteral("error"),
        QStringLiteral("-ss"), QStringLiteral("0.5"),
        QStringLiteral("-i"), OutputFiles::absoluteClean(path),
        QStringLiteral("-frames:v"), QStringLiteral("1"),
        QStringLiteral("-vf"),
        QStringLiteral("scale=360:272:force_original_aspect_ratio=increase,crop=360:272"),
        QStringLiteral("-f"), QStringLiteral("image2pipe"),
        QStringLiteral("-vcodec"), QStringLiteral("png"),
        QStringLiteral("pipe:1"),
    };
}

QString ExtractorPresenter::probeFailureText(const QString& message)
{
    if (message.contains(QLatin1String("moov atom not found"), Qt::CaseInsensitive))
        return tr("This MP4 file is incomplete or damaged. Its media index is missing.");
    if (message.contains(QLatin1String("No supported audio stream"), Qt::CaseInsensitive))
        return tr("This video does not contain a supported audio track.");
    return tr("The selected video could not be analyzed.");
}

void ExtractorPresenter::warn(const QString& title, const QString& text, const QString& details)
{
    if (warningHandler) {
        warningHandler(title, text, details);
        return;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, page);
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
}

void ExtractorPresenter::open()
{
    if (!page)
        return;
    const QString path = fileChooser
        ? fileChooser()
        : QFileDialog::getOpenFileName(page, tr("Open video"), QString(),
                                       FileUtils::videoNameFilters().join(QStringLiteral(";;")));
    if (!path.isEmpty())
        load(path);
}

void ExtractorPresenter::load(const QString& path)
{
    if (!page)
        return;
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile()) {
        warn(tr("Unable to open video"), tr("The selected video file no longer exists."));
        return;
    }
    if (file.size() == 0) {
        warn(tr("Empty video file"),
             tr("This file is empty (0 bytes) and contains no video or audio data. Please "
                "select a complete video file."));
        return;
    }

    // The page is about to forget the file being extracted, and with it its Cancel button.
    cancelExtraction();
    cancelImportWork();
    services.mediaPlayer->stop();
    page->clear();

    importing = true;
    thumbnailDone = false;
    waveformDone = false;
    waveformProgress = 0.0;
    page->showImportLoading(file.fileName());
    probeRequestId = services.ffprobe->probe(path);
}

void ExtractorPresenter::cancelImportWork()
{
    importing = false;
    waveformGenerator->cancel();
    if (thumbnailProcess->state() != QProcess::NotRunning) {
        thumbnailProcess->kill();
        thumbnailProcess->waitForFinished(kThumbnailStopWaitMs);
    }
    thumbnailData.clear();
}

void ExtractorPresenter::clear()
{
    cancelExtraction();
    cancelImportWork();
    services.mediaPlayer->stop();
    loadedInfo = MediaInfo();
    if (page)
        page->clear();
}

void ExtractorPresenter::cancelExtraction()
{
    // The run's end arrives later as cancelled(), which cleans up and records the task.
    if (extracting)
        worker->cancel();
}

void ExtractorPresenter::onProbeFinished(const QString& requestId, const MediaInfo& info)
{
    if (requestId != probeRequestId || !importing || !page)
        return;
    loadedInfo = info;
    page->showLoaded(info);
    generateThumbnail(info.path);
    waveformGenerator->generate(info.path, info.durationMs, kWaveformBuckets);
    updateImportState();
}

void ExtractorPresenter::onProbeFailed(const QString& requestId, const QString&,
                                       const QString& message)
{
    if (requestId != probeRequestId || !importing || !page)
        return;
    cancelImportWork();
    page->clear();
    warn(tr("Unable to open video"), probeFailureText(message), message.trimmed());
}

void ExtractorPresenter::generateThumbnail(const QString& path)
{
    if (thumbnailProcess->state() != QProcess::NotRunning) {
        thumbnailProcess->kill();
        thumbnailProcess->waitForFinished(kThumbnailStopWaitMs);
    }
    thumbnailData.clear();
    thumbnailProcess->setProgram(services.locator->ffmpegPath());
    thumbnailProcess->setArguments(thumbnailArguments(path));
    thumbnailProcess->start(QIODevice::ReadWrite);
}

void ExtractorPresenter::onThumbnailFinished(int exitCode, QProcess::ExitStatus status)
{
    thumbnailData.append(thumbnailProcess->readAllStandardOutput());
    if (!importing || !page)
        return;
    if (exitCode == 0 && status == QProcess::NormalExit) {
        QPixmap pixmap;
        if (pixmap.loadFromData(thumbnailData, "PNG"))
            page->setThumbnail(pixmap);
    }
    thumbnailDone = true;
    updateImportState();
}

void ExtractorPresenter::onThumbnailError(QProcess::ProcessError error)
{
    // Other errors are followed by finished().
    if (error != QProcess::FailedToStart || !importing)
        return;
    thumbnailDone = true;
    updateImportState();
}

void ExtractorPresenter::onWaveformProgress(double progress)
{
    if (!importing)
        return;
    waveformProgress = progress;
    updateImportState();
}

void ExtractorPresenter::onWaveformGenerated(const WaveformData& data)
{
    if (!importing || !page)
        return;
    page->setWaveform(data);
    waveformProgress = 1.0;
    waveformDone = true;
    updateImportState();
}

void ExtractorPresenter::onWaveformFailed(const QString&)
{
    // The page simply keeps an empty waveform.
    if (!importing)
        return;
    waveformDone = true;
    updateImportState();
}

void ExtractorPresenter::updateImportState()
{
    if (!importing || !page)
        return;
    if (thumbnailDone && waveformDone) {
        importing = false;
        page->setImportReady();
    } else if (thumbnailDone) {
        page->setImportStage(tr("Generating audio waveform..."), waveformProgress);
    } else if (waveformDone) {
        page->setImportStage(tr("Generating video preview..."), -1);
    } else {
        page->setImportStage(tr("Generating preview and waveform..."), waveformProgress);
    }
}

void ExtractorPresenter::start()
{
    // A second run would take the first one's process away before its end is recorded.
    if (!loadedInfo.valid || extracting || !page)
        return;

    const ExtractorOptions options = page->options();
    ExtractorJob next;
    next.info = loadedInfo;
    next.audioTrack = options.audioTrack;
    next.format = options.format;
    next.bitrateKbps = options.bitrateKbps;
    next.sampleRate = options.sampleRate;
    next.channels = options.channels;
    next.startMs = options.startMs;
    next.endMs = options.endMs;
    next.overwrite = services.settings->overwriteExisting();

    QString error;
    if (!OutputFiles::prepareFolder(options.outputFolder, &next.outputFolder, &error)) {
        warn(tr("Invalid output folder"), error);
        return;
    }

    const QString baseName = QFileInfo(loadedInfo.path).completeBaseName()
        + QStringLiteral("_audio");
    next.outputPath = FileUtils::uniqueOutputPath(next.outputFolder, baseName, next.format,
                                                  next.overwrite);
    job = next;

    if (OutputFiles::isSameFile(job.outputPath, job.info.path)) {
        failWithoutRun(tr("The output file would replace the source file."));
        return;
    }

    // With overwrite on, an existing file is replaced only by a finished result.
    target = OutputTarget(job.outputPath);
    ExtractorJob run = job;
    run.outputPath = target.writePath();
    taskId = services.taskManager->create(QStringLiteral("extractor"), tr("Extract audio"),
                                          loadedInfo.path);
    extracting = true;
    page->setRunning(true);
    worker->start(run);
}

void ExtractorPresenter::failWithoutRun(const QString& message)
{
    taskId = services.taskManager->create(QStringLiteral("extractor"), tr("Extract audio"),
                                          loadedInfo.path);
    services.taskManager->update(taskId, TaskStatus::Failed, 0.0, message, QString());
    warn(tr("Extraction failed"), message);
}

void ExtractorPresenter::onProgress(double fraction)
{
    if (page)
        page->setProgress(fraction);
    services.taskManager->update(taskId, TaskStatus::Running, fraction, QString(), QString());
}

void ExtractorPresenter::onCompleted()
{
    // A run whose output is missing at the end (its folder was deleted meanwhile) or cannot
    // take the place of an older file has failed.
    const QFileInfo output(target.writePath());
    QString error;
    if (!output.isFile() || output.size() <= 0) {
        onFailed(tr("No output file was produced."));
        return;
    }
    if (!target.commit(&error)) {
        onFailed(error);
        return;
    }
    target = OutputTarget();
    extracting = false;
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

void ExtractorPresenter::onFailed(const QString& message)
{
    extracting = false;
    removeOutputOfRun();
    if (page)
        page->setRunning(false);
    services.taskManager->update(taskId, TaskStatus::Failed, 0.0, message, QString());
    warn(tr("Extraction failed"), message);
}

void ExtractorPresenter::onCancelled()
{
    extracting = false;
    removeOutputOfRun();
    if (page)
        page->setRunning(false);
    services.taskManager->update(taskId, TaskStatus::Cancelled, 0.0, tr("Cancelled"), QString());
}

void ExtractorPresenter::removeOutputOfRun()
{
    // Never a file that was there before the run: that one is the user's.
    target.discard();
    target = OutputTarget();
}

} // namespace ov
