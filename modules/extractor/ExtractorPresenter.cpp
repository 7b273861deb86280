/*
 * Drives the extractor page from file choice to finished audio. A load checks the file, drops
 * earlier work, then asks ffprobe for media info, and only the reply matching probeRequestId while
 * importing goes on. That reply starts an ffmpeg thumbnail process and the waveform generator side
 * by side; each sets its done flag, and updateImportState turns the flags and waveformProgress
 * into the page's stage text until both are set. start builds a job from the page's options, lets
 * the output run plan, check and open the output, then hands it to the worker, whose completed,
 * failed or cancelled signal closes the run.
 */
#include "ExtractorPresenter.h"

#include "ChildProcess.h"
#include "DiscardQuestion.h"
#include "ExtractorPage.h"
#include "ExtractorWorker.h"
#include "FailureText.h"
#include "FfmpegLocator.h"
#include "FfprobeService.h"
#include "FileUtils.h"
#include "MediaPlayerService.h"
#include "OutputFiles.h"
#include "SettingsStore.h"
#include "UserPrompts.h"
#include "WaveformGenerator.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

namespace ov {

namespace {

// Number of buckets each waveform is computed into.
constexpr int kWaveformBuckets = 1200;

// Joined under the output root, both here at construction and whenever the root setting changes.
const QString kOutputSubFolder = QStringLiteral("Extracted");
const QString kToolId = QStringLiteral("extractor");

} // namespace

ExtractorPresenter::ExtractorPresenter(ExtractorPage* page, AppServices services, QObject* parent)
    : QObject(parent)
    , page(page)
    , services(services)
    , run(services, kToolId)
{
    worker = new ExtractorWorker(services.locator, this);
    waveformGenerator = new WaveformGenerator(services.locator, this);
    // The run receives the worker here, before any start can reach it.
    run.attach(worker);

    thumbnailProcess = new QProcess(this);
    // Output comes in pieces; appending them means thumbnailData holds the whole PNG by the time
    // the process finishes.
    connect(thumbnailProcess, &QProcess::readyReadStandardOutput, this,
            [this] { thumbnailData.append(thumbnailProcess->readAllStandardOutput()); });
    connect(thumbnailProcess, &QProcess::finished, this, &ExtractorPresenter::onThumbnailFinished);
    connect(thumbnailProcess, &QProcess::errorOccurred, this, &ExtractorPresenter::onThumbnailError);

    // Sets the folder once now; the connection below keeps it in step with later changes of the
    // root.
    page->setDefaultOutputFolder(services.settings->outputFolderFor(kOutputSubFolder));

    connect(services.settings, &SettingsStore::defaultOutputRootChanged, page,
            [page](const QString& root) { page->setDefaultOutputFolder(QDir(root).filePath(kOutputSubFolder)); });
    connect(page, &ExtractorPage::addFileRequested, this, &ExtractorPresenter::open);
    connect(page, &ExtractorPage::pathDropped, this, &ExtractorPresenter::onPathDropped);
    connect(page, &ExtractorPage::clearRequested, this, &ExtractorPresenter::clear);
    // Replies come from a shared service, so each handler checks them against probeRequestId.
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
    // No audio counts as a failed waveform: the import still ends, with an empty waveform.
    connect(waveformGenerator, &WaveformGenerator::foundNoAudio, this,
            [this] { onWaveformFailed(QString()); });
    connect(page, &ExtractorPage::startRequested, this, &ExtractorPresenter::start);
    // Cancel goes straight to the worker; the run is closed later, in onCancelled, once the worker
    // reports cancelled().
    connect(page, &ExtractorPage::cancelRequested, worker, &ExtractorWorker::cancel);
    connect(worker, &ExtractorWorker::progressChanged, this, &ExtractorPresenter::onProgress);
    // A finished worker does not end the run: the run first checks the file at job.outputPath
    // against the worker's report, then answers with outputAccepted or outputRejected.
    connect(worker, &ExtractorWorker::completed, this,
            [this] { run.verify(job.outputPath, worker->outputReport()); });
    connect(worker, &ExtractorWorker::failed, this, &ExtractorPresenter::onFailed);
    connect(worker, &ExtractorWorker::cancelled, this, &ExtractorPresenter::onCancelled);
    connect(&run, &OutputRun::outputAccepted, this, &ExtractorPresenter::onOutputAccepted);
    connect(&run, &OutputRun::outputRejected, this,
            [this](const QString&, const QString& message) { onFailed(message); });
}

ExtractorPresenter::~ExtractorPresenter()
{
    // The import's children stop when they go, and may report that; by then this object is
    // half gone, so nothing of theirs may reach it. A running extraction is the run's to end.
    waveformGenerator->disconnect(this);
    thumbnailProcess->disconnect(this);
    endChild(*thumbnailProcess, 0);
}

QStringList ExtractorPresenter::thumbnailArguments(const QString& path)
{
    // -v error keeps ffmpeg's log to errors only; the image goes to standard output, where
    // onThumbnailFinished decodes it.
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
    // Matching is by case-insensitive substring, so text that ffprobe adds around a known message
    // does not matter.
    if (message.contains(QLatin1String("moov atom not found"), Qt::CaseInsensitive))
        return tr("This MP4 file is incomplete or damaged. Its media index is missing.");
    // The probe service's own sentence, also in the user's language.
    if (message.contains(QLatin1String("No supported audio stream"), Qt::CaseInsensitive)
        || message.trimmed() == FfprobeService::tr("No supported audio stream was found."))
        return tr("This video does not contain a supported audio track.");
    // Any other message gets the general sentence; onProbeFailed still shows the raw text as
    // detail.
    return tr("The selected video could not be analyzed.");
}

bool ExtractorPresenter::mayStopExtraction()
{
    return DiscardQuestion::ask(*services.prompts, run.isActive());
}

void ExtractorPresenter::open()
{
    // The question comes before the file dialog, so declining leaves everything as it was.
    if (!page || !mayStopExtraction())
        return;
    const QString path =
        services.prompts->chooseFile(tr("Open video"), FileUtils::videoNameFilters());
    // A cancelled dialog gives an empty path and changes nothing.
    if (!path.isEmpty())
        load(path);
}

void ExtractorPresenter::onPathDropped(const QString& path)
{
    // The page takes no drop while an extraction runs; should one come, it asks as well.
    if (mayStopExtraction())
        load(path);
}

void ExtractorPresenter::load(const QString& path)
{
    if (!page)
        return;
    const QFileInfo file(path);
    // Checked here rather than left to ffprobe, so a missing or empty file gets a clear message
    // and the loaded file stays.
    if (!file.exists() || !file.isFile()) {
        services.prompts->warn(tr("Unable to open video"),
                               tr("The selected video file no longer exists."));
        return;
    }
    if (file.size() == 0) {
        services.prompts->warn(tr("Empty video file"),
                               tr("This file is empty (0 bytes) and contains no video or audio "
                                  "data. Please select a complete video file."));
        return;
    }

    // The page is about to forget the file being extracted, and with it its Cancel button.
    stopExtraction();
    // cancelImportWork sets importing to false, so late thumbnail or waveform reports for the old
    // file are ignored.
    cancelImportWork();
    services.mediaPlayer->stop();
    page->clear();

    // Fresh flags: the thumbnail and the waveform must each report again before the import is
    // ready.
    importing = true;
    thumbnailDone = false;
    waveformDone = false;
    waveformProgress = 0.0;
    page->showImportLoading(file.fileName());
    // The id is kept so that a reply for an earlier file, still on its way, is dropped.
    probeRequestId = services.ffprobe->probe(path);
}

void ExtractorPresenter::cancelImportWork()
{
    // Cleared first, so every import handler ignores signals that the generator or process sends
    // while being stopped.
    importing = false;
    waveformGenerator->cancel();
    endChild(*thumbnailProcess, 0);
    thumbnailData.clear();
}

void ExtractorPresenter::clear()
{
    if (!mayStopExtraction())
        return;
    stopExtraction();
    cancelImportWork();
    services.mediaPlayer->stop();
    // Reset so that start no longer finds the previous video to extract.
    loadedInfo = MediaInfo();
    if (page)
        page->clear();
}

void ExtractorPresenter::stopExtraction()
{
    // At once, not through a later cancelled(): an extraction started from the next file
    // must not be the one that old report ends. A run whose output is being checked has
    // finished its work and ends on its own.
    if (run.isActive())
        worker->stopNow();
}

void ExtractorPresenter::onProbeFinished(const QString& requestId, const MediaInfo& info)
{
    // A stale reply: another load or a clear came after this probe was asked for.
    if (requestId != probeRequestId || !importing || !page)
        return;
    loadedInfo = info;
    page->showLoaded(info);
    // Thumbnail and waveform start only now, because the waveform needs the probed duration.
    generateThumbnail(info.path);
    waveformGenerator->generate(info.path, info.durationMs, kWaveformBuckets);
    updateImportState();
}

void ExtractorPresenter::onProbeFailed(const QString& requestId, const QString&,
                                       const QString& message)
{
    if (requestId != probeRequestId || !importing || !page)
        return;
    // Side work stops and the page empties before the warning; the detail shown has addresses
    // removed.
    cancelImportWork();
    page->clear();
    services.prompts->warn(tr("Unable to open video"), probeFailureText(message),
                           FailureText::withoutAddresses(message.trimmed()));
}

void ExtractorPresenter::generateThumbnail(const QString& path)
{
    // The same QProcess is reused, so a run for an earlier file is ended and its bytes dropped
    // first.
    endChild(*thumbnailProcess, 0);
    thumbnailData.clear();
    thumbnailProcess->setProgram(services.locator->ffmpegPath());
    thumbnailProcess->setArguments(thumbnailArguments(path));
    thumbnailProcess->start(QIODevice::ReadWrite);
}

void ExtractorPresenter::onThumbnailFinished(int exitCode, QProcess::ExitStatus status)
{
    // Read before the importing check, so the rest of the output is taken in either way.
    thumbnailData.append(thumbnailProcess->readAllStandardOutput());
    if (!importing || !page)
        return;
    // A nonzero exit or a crash still counts as done: the page keeps its placeholder and the
    // import is not held up.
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
    // Without this a missing ffmpeg would leave thumbnailDone false and the import would never
    // become ready.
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
    // Set to 1.0 in case the last progress report was below it.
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
    // Example: with the thumbnail done and the waveform at 0.4, the page shows the waveform text
    // with 0.4; with only the waveform done it gets -1, since the thumbnail process reports no
    // progress.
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
    if (!loadedInfo.valid || run.isActive() || !page)
        return;

    // Options are read once; later edits on the page do not change a job already started.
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
    // Overwrite comes from the settings, not from the page.
    next.overwrite = services.settings->overwriteExisting();

    QString error;
    // plan checks the folder against the input path; on failure nothing is started.
    if (!run.plan(options.outputFolder, {loadedInfo.path}, &error)) {
        services.prompts->warn(tr("Invalid output folder"), error);
        return;
    }
    next.outputFolder = run.folder();
    const QString ending = QStringLiteral("_audio");
    const QString baseName = FileUtils::outputBaseName(loadedInfo.path) + ending;
    // The _audio ending is passed to reserve as well as added to the base name.
    next.outputPath = run.reserve(baseName, next.format, next.overwrite, ending);
    // job is set before the checks, so refuse and the later handlers see this run's paths.
    job = next;

    if (run.landsOnInput(job.outputPath)) {
        const QString message = tr("The output file would replace the source file.");
        // The attempt is recorded as refused before the user is warned; no worker starts.
        run.refuse(tr("Extract audio"), loadedInfo.path, message);
        services.prompts->warn(tr("Extraction failed"), message);
        return;
    }
    // Known now, not after the whole extraction: a folder that takes no new file, one under the name.
    if (const QString problem = OutputRun::writeProblem(job.outputPath, job.overwrite); !problem.isEmpty()) {
        run.refuse(tr("Extract audio"), loadedInfo.path, problem);
        services.prompts->warnFailure(tr("Extraction failed"), run.explain(problem));
        return;
    }

    // From here on each path ends the run, through onFailed or through the worker's end signals.
    run.begin(tr("Extract audio"), loadedInfo.path);
    // With overwrite on, an existing file is replaced only by a finished, readable result.
    ExtractorJob written = job;
    QString openError;
    // open receives job.outputPath by pointer, so it may change it; the returned path is where
    // ffmpeg writes, and an empty one means opening failed.
    written.outputPath = run.open(&job.outputPath, &openError);
    if (written.outputPath.isEmpty()) {
        // Fails the run already begun, so it does not stay open.
        onFailed(openError);
        return;
    }
    // The page shows the running state before the worker can report anything.
    page->setRunning(true);
    worker->start(written);
}

void ExtractorPresenter::onProgress(double fraction)
{
    if (page)
        page->setProgress(fraction);
    // Progress goes to the run as well as to the page.
    run.setProgress(fraction);
}

void ExtractorPresenter::onOutputAccepted(const QString&, const MediaInfo& output, const QString& note)
{
    // The file written: another program may have taken the planned name meanwhile.
    job.outputPath = output.path;
    if (page) {
        page->setRunning(false);
        page->setProgress(1.0);
    }
    // The note from the output check is passed on with the success.
    run.succeed(tr("Completed"), job.outputPath, note);
    if (services.settings->openFolderAfterFinish())
        services.prompts->openFolder(job.outputFolder);
}

void ExtractorPresenter::onFailed(const QString& message)
{
    if (page)
        page->setRunning(false);
    // The run records the failure and returns the text used in the warning.
    services.prompts->warnFailure(tr("Extraction failed"), run.fail(message));
}

void ExtractorPresenter::onCancelled()
{
    if (page)
        page->setRunning(false);
    run.cancel();
}

} // namespace ov
