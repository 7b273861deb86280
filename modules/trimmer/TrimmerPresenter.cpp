/*
 * Connects the trimmer page to the probe, the waveform generator, the worker and the output run. A
 * file chosen or dropped goes to load(), which stops playback, cancels any waveform, clears the
 * page and starts a probe. Only the answer to the latest probe fills the page and starts the
 * waveform. start() turns the page's options into a job, checks its name and folder, and reserves
 * an output path before it starts the worker. The worker's completion goes to the run to check,
 * and the run's accept or reject signal, like failure and cancel, returns the page to idle.
 */
#include "TrimmerPresenter.h"

#include "FailureText.h"
#include "FfprobeService.h"
#include "FileUtils.h"
#include "MediaPlayerService.h"
#include "SettingsStore.h"
#include "TaskManager.h"
#include "TrimmerPage.h"
#include "TrimmerWorker.h"
#include "UserPrompts.h"
#include "WaveformGenerator.h"

#include <QDir>

namespace ov {

namespace {

// The waveform always asks for this many buckets, whatever the file's duration.
constexpr int kWaveformBuckets = 1400;
// Appended to the output root both at start and when the root changes later, so the two defaults
// agree.
const QString kOutputSubFolder = QStringLiteral("Trimmed");
const QString kToolId = QStringLiteral("trimmer");

} // namespace

TrimmerPresenter::TrimmerPresenter(TrimmerPage* page, AppServices services, QObject* parent)
    : QObject(parent)
    , page(page)
    , services(services)
    , run(services, kToolId)
{
    worker = new TrimmerWorker(services.locator, this);
    waveformGenerator = new WaveformGenerator(services.locator, this);
    run.attach(worker);

    page->setDefaultOutputFolder(services.settings->outputFolderFor(kOutputSubFolder));

    connect(services.settings, &SettingsStore::defaultOutputRootChanged, page,
            [page](const QString& root) {
                page->setDefaultOutputFolder(QDir(root).filePath(kOutputSubFolder));
            });
    connect(page, &TrimmerPage::addFileRequested, this, &TrimmerPresenter::open);
    connect(page, &TrimmerPage::pathDropped, this, &TrimmerPresenter::load);
    connect(page, &TrimmerPage::clearRequested, this, &TrimmerPresenter::clear);
    connect(services.ffprobe, &FfprobeService::probeFinished, this,
            &TrimmerPresenter::onProbeFinished);
    connect(services.ffprobe, &FfprobeService::probeFailed, this,
            &TrimmerPresenter::onProbeFailed);
    // Without a waveform the page simply shows none: the generator's failure is not heard.
    connect(waveformGenerator, &WaveformGenerator::generated, page, &TrimmerPage::setWaveform);
    connect(waveformGenerator, &WaveformGenerator::foundNoAudio, this, &TrimmerPresenter::onNoAudio);
    connect(page, &TrimmerPage::startRequested, this, &TrimmerPresenter::start);
    connect(page, &TrimmerPage::cancelRequested, worker, &TrimmerWorker::cancel);
    connect(worker, &TrimmerWorker::progressChanged, this, &TrimmerPresenter::onProgress);
    // Completion is not success by itself: the run checks the planned output against the worker's
    // report, and the page waits for outputAccepted or outputRejected.
    connect(worker, &TrimmerWorker::completed, this,
            [this] { run.verify(job.outputPath, worker->outputReport()); });
    connect(worker, &TrimmerWorker::failed, this, &TrimmerPresenter::onFailed);
    connect(worker, &TrimmerWorker::cancelled, this, &TrimmerPresenter::onCancelled);
    connect(&run, &OutputRun::outputAccepted, this, &TrimmerPresenter::onOutputAccepted);
    // The rejected path is ignored; the message is reported like any worker failure.
    connect(&run, &OutputRun::outputRejected, this,
            [this](const QString&, const QString& message) { onFailed(message); });
}

void TrimmerPresenter::open()
{
    if (!page)
        return;
    const QString path =
        services.prompts->chooseFile(tr("Open audio"), FileUtils::audioNameFilters());
    // An empty path leaves the current file and page untouched.
    if (!path.isEmpty())
        load(path);
}

void TrimmerPresenter::load(const QString& path)
{
    if (!page)
        return;
    // The old file's playback and waveform are stopped before the page resets for the new file.
    services.mediaPlayer->stop();
    waveformGenerator->cancel();
    page->clear();
    // A newer load replaces the id, so an older probe's answer is ignored.
    probeId = services.ffprobe->probe(path);
}

void TrimmerPresenter::clear()
{
    services.mediaPlayer->stop();
    waveformGenerator->cancel();
    // An empty MediaInfo is not valid, so start() refuses until another probe succeeds.
    source = MediaInfo();
    if (page)
        page->clear();
}

void TrimmerPresenter::onNoAudio()
{
    // The probe sees a track, but not a sample could be decoded: there is nothing to trim.
    clear();
    services.prompts->warn(tr("Unable to open audio"),
                           tr("This file holds no audio: its audio track is empty."));
}

void TrimmerPresenter::onProbeFinished(const QString& requestId, const MediaInfo& info)
{
    // Answers to earlier probes, or any answer once the page is gone, change nothing.
    if (requestId != probeId || !page)
        return;
    source = info;
    page->showLoaded(info);
    // The waveform waits for the probe, since it needs the probed duration.
    waveformGenerator->generate(info.path, info.durationMs, kWaveformBuckets);
}

void TrimmerPresenter::onProbeFailed(const QString& requestId, const QString& path,
                                     const QString& message)
{
    if (requestId != probeId || !page)
        return;
    page->clear();
    // No job ran: what is wrong with the file, with the probe's own words as details.
    const FailureText failure = FailureText::explainProbe(message, {path});
    services.prompts->warn(tr("Unable to open audio"), failure.text, failure.details);
}

void TrimmerPresenter::start()
{
    // Only one run at a time, and only for a probed file.
    if (!source.valid || run.isActive() || !page)
        return;

    const TrimmerOptions options = page->options();
    TrimmerJob next;
    next.info = source;
    next.format = options.format;
    next.bitrateKbps = options.bitrateKbps;
    next.sampleRate = options.sampleRate;
    next.channels = options.channels;
    next.startMs = options.startMs;
    next.endMs = options.endMs;
    next.baseName = options.baseName;
    next.overwrite = services.settings->overwriteExisting();
    // An empty or reversed range returns without a prompt.
    if (next.startMs >= next.endMs)
        return;

    // The name is checked together with the extension of the chosen format, in the chosen folder.
    if (const QString error = OutputRun::nameError(
            next.baseName, options.outputFolder,
            {QLatin1Char('.') + FileUtils::extensionForFormat(next.format)});
        !error.isEmpty()) {
        services.prompts->warn(tr("Invalid file name"), error);
        return;
    }
    QString error;
    if (!run.plan(options.outputFolder, {source.path}, &error)) {
        services.prompts->warn(tr("Invalid output folder"), error);
        return;
    }
    // The job takes the folder the run planned, not the typed text.
    next.outputFolder = run.folder();
    next.outputPath = run.reserve(next.baseName, next.format, next.overwrite);
    job = next;

    // Checked before writeProblem, so replacing the source gets its own message.
    if (run.landsOnInput(job.outputPath)) {
        const QString message = tr("The output file would replace the source file.");
        run.refuse(tr("Trim audio"), source.path, message);
        services.prompts->warn(tr("Trim failed"), message);
        return;
    }
    // Known now, not after the whole cut: a folder that takes no new file, one under the name.
    if (const QString problem = OutputRun::writeProblem(job.outputPath, job.overwrite); !problem.isEmpty()) {
        run.refuse(tr("Trim audio"), source.path, problem);
        services.prompts->warnFailure(tr("Trim failed"), run.explain(problem));
        return;
    }

    // The run begins before the output is opened, so an open failure is recorded by the run
    // through onFailed.
    run.begin(tr("Trim audio"), source.path);
    TrimmerJob written = job;
    QString openError;
    // open() may update job.outputPath through the pointer. The worker gets the returned path, and
    // an empty one means the open failed.
    written.outputPath = run.open(&job.outputPath, &openError);
    if (written.outputPath.isEmpty()) {
        onFailed(openError);
        return;
    }
    page->setRunning(true);
    worker->start(written);
}

void TrimmerPresenter::onProgress(double fraction)
{
    if (page)
        page->setProgress(fraction);
    run.setProgress(fraction);
}

void TrimmerPresenter::onOutputAccepted(const QString&, const MediaInfo& output, const QString& note)
{
    // The file written: another program may have taken the planned name meanwhile.
    job.outputPath = output.path;
    if (page) {
        page->setRunning(false);
        page->setProgress(1.0);
    }
    run.succeed(tr("Completed"), job.outputPath, note);
    // The folder opened is the one the run planned, not the folder of the final file.
    if (services.settings->openFolderAfterFinish())
        services.prompts->openFolder(job.outputFolder);
}

void TrimmerPresenter::onFailed(const QString& message)
{
    if (page)
        page->setRunning(false);
    // The run turns the message into the text the failure prompt shows.
    services.prompts->warnFailure(tr("Trim failed"), run.fail(message));
}

void TrimmerPresenter::onCancelled()
{
    if (page)
        page->setRunning(false);
    // Cancelling shows no prompt; only the page and the run are reset.
    run.cancel();
}

} // namespace ov
