#include "VocalsPresenter.h"

#include "DisplayText.h"
#include "FailureText.h"
#include "FfmpegErrors.h"
#include "FfprobeService.h"
#include "FileUtils.h"
#include "OutputFiles.h"
#include "RunOwner.h"
#include "SettingsStore.h"
#include "UserPrompts.h"
#include "VocalWorkerClient.h"
#include "VocalsPage.h"
#include "WaveformGenerator.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace ov {

namespace {

constexpr qint64 kPreviewMaximumMs = 30000;
constexpr int kSourceBuckets = 900;
constexpr int kStemBuckets = 760;
const QString kToolId = QStringLiteral("vocals_extractor");
const QString kSubFolder = QStringLiteral("Vocals Extractor");

} // namespace

VocalsPresenter::VocalsPresenter(VocalsPage* page, AppServices services, QObject* parent)
    : QObject(parent)
    , page(page)
    , services(services)
    , client(new VocalWorkerClient(this))
    , sourceWaveform(new WaveformGenerator(services.locator, this))
    , vocalsWaveform(new WaveformGenerator(services.locator, this))
    , instrumentalWaveform(new WaveformGenerator(services.locator, this))
    , run(services, kToolId)
{
    run.attach(client);
    page->setDefaultOutputFolder(services.settings->outputFolderFor(kSubFolder));

    connect(services.settings, &SettingsStore::defaultOutputRootChanged, page,
            [page](const QString& root) { page->setDefaultOutputFolder(QDir(root).filePath(kSubFolder)); });
    connect(page, &VocalsPage::addFileRequested, this, &VocalsPresenter::open);
    connect(page, &VocalsPage::pathDropped, this, &VocalsPresenter::load);
    connect(page, &VocalsPage::clearRequested, this, &VocalsPresenter::clear);
    connect(sourceWaveform, &WaveformGenerator::generated, page, &VocalsPage::setSourceWaveform);
    connect(vocalsWaveform, &WaveformGenerator::generated, page, &VocalsPage::setVocalsWaveform);
    connect(instrumentalWaveform, &WaveformGenerator::generated, page,
            &VocalsPage::setInstrumentalWaveform);
    connect(services.ffprobe, &FfprobeService::probeFinished, this,
            &VocalsPresenter::onProbeFinished);
    connect(services.ffprobe, &FfprobeService::probeFailed, this, &VocalsPresenter::onProbeFailed);
    connect(page, &VocalsPage::startRequested, this, &VocalsPresenter::startFullRun);
    connect(page, &VocalsPage::cancelRequested, this, &VocalsPresenter::onCancelRequested);
    connect(client, &VocalWorkerClient::progressChanged, this, &VocalsPresenter::onProgress);
    connect(client, &VocalWorkerClient::completed, this, &VocalsPresenter::onCompleted);
    connect(client, &VocalWorkerClient::failed, this, &VocalsPresenter::onFailed);
    connect(client, &VocalWorkerClient::cancelled, this, &VocalsPresenter::onCancelled);
    connect(client, &VocalWorkerClient::workerEnded, this, &VocalsPresenter::onWorkerEnded);
    connect(&run, &OutputRun::outputAccepted, this,
            [this](const QString& path, const MediaInfo&, const QString& note) {
                onOutputAccepted(path, note);
            });
    connect(&run, &OutputRun::outputRejected, this, &VocalsPresenter::onOutputRejected);
}

QString VocalsPresenter::previewFolder() const
{
    return previewDir ? previewDir->path() : QString();
}

qint64 VocalsPresenter::previewLengthMs(qint64 durationMs)
{
    return std::min(durationMs, kPreviewMaximumMs);
}

qint64 VocalsPresenter::previewStartMs(qint64 durationMs)
{
    const qint64 length = previewLengthMs(durationMs);
    const qint64 quarter = static_cast<qint64>(std::round(static_cast<double>(durationMs) / 4.0));
    return std::min(std::max<qint64>(durationMs - length, 0), quarter);
}

QStringList VocalsPresenter::plannedOutputs(const VocalsJob& job)
{
    QStringList kinds;
    if (job.outputType == 0)
        kinds << QStringLiteral("vocals");
    else if (job.outputType == 2)
        kinds << QStringLiteral("vocals") << QStringLiteral("instrumental");
    else
        kinds << QStringLiteral("instrumental");
    QStringList paths;
    for (const QString& kind : kinds) {
        paths << OutputFiles::pathIn(job.outputFolder, QStringLiteral("%1_%2.%3")
                                                           .arg(job.baseName, kind, job.format.toLower()));
    }
    return paths;
}

QString VocalsPresenter::stageText(const QString& stage)
{
    static const QRegularExpression chunkStage(
        QStringLiteral("^(Preparing|Separating|Finished) audio chunk (\\d+) of (\\d+)(\\.\\.\\.)?$"));
    const QRegularExpressionMatch chunk = chunkStage.match(stage);
    if (chunk.hasMatch()) {
        const QString verb = chunk.captured(1);
        const QString number = chunk.captured(2);
        const QString count = chunk.captured(3);
        if (verb == QLatin1String("Preparing"))
            return tr("Preparing audio chunk %1 of %2...").arg(number, count);
        if (verb == QLatin1String("Separating"))
            return tr("Separating audio chunk %1 of %2...").arg(number, count);
        return tr("Finished audio chunk %1 of %2").arg(number, count);
    }
    if (stage == QLatin1String("Preparing preview audio..."))
        return tr("Preparing preview audio...");
    if (stage == QLatin1String("Preparing audio for the separation model..."))
        return tr("Preparing audio for the separation model...");
    if (stage == QLatin1String("Joining vocal chunks..."))
        return tr("Joining vocal chunks...");
    if (stage == QLatin1String("Joining instrumental chunks..."))
        return tr("Joining instrumental chunks...");
    if (stage == QLatin1String("Model separation complete. Preparing output tracks..."))
        return tr("Model separation complete. Preparing output tracks...");
    if (stage == QLatin1String("Encoding vocals track..."))
        return tr("Encoding vocals track...");
    if (stage == QLatin1String("Encoding instrumental track..."))
        return tr("Encoding instrumental track...");
    if (stage == QLatin1String("Completed"))
        return tr("Completed");
    return stage;
}

FailureText VocalsPresenter::failureText(const QString& message, const QStringList& paths)
{
    const QString trimmed = message.trimmed();
    const QString lower = message.toLower();
    // The worker says what became of an output name as the main program does of its own
    // outputs: the same words, in the user's language. The names and paths it puts in its
    // sentences are set apart for display only here, once its words are read.
    static const QRegularExpression taken(
        QStringLiteral("^Another file took the name (.+) while the job ran\\.$"));
    if (const QRegularExpressionMatch match = taken.match(trimmed); match.hasMatch()) {
        return {QObject::tr("Another file took the name %1 while the job ran.")
                    .arg(DisplayText::isolated(match.captured(1))),
                QString()};
    }
    static const QRegularExpression refusedName(
        QStringLiteral("^The output folder's file system does not allow the name (.+)\\.$"));
    if (const QRegularExpressionMatch match = refusedName.match(trimmed); match.hasMatch())
        return {OutputFiles::refusedName(match.captured(1), true), QString()};
    // A stem that could not be put in place, with the system's cause: the cause in plain words
    // where there are some, the sentence below them.
    static const QRegularExpression unsaved(
        QStringLiteral("^The finished file could not be saved as (.+): ([^:]+)\\.$"));
    if (const QRegularExpressionMatch match = unsaved.match(trimmed); match.hasMatch())
        return FailureText::explain(OutputFiles::unsavedSentence().arg(match.captured(1), match.captured(2)));
    // The worker's own sentences: plain already, in English; here in the user's language.
    static const char* const workerSentences[] = {
        QT_TR_NOOP("Unable to create a temporary directory for model processing."),
        QT_TR_NOOP("The Orvelle vocal-separation engine is incomplete. Please reinstall Orvelle."),
        QT_TR_NOOP("The output name must not contain a folder: %1"),
        QT_TR_NOOP("The output file would be written outside the output folder: %1"),
        QT_TR_NOOP("The output file name is too long: %1"),
        QT_TR_NOOP("The output file would replace the source file."),
        QT_TR_NOOP("The output file already exists: %1"),
        QT_TR_NOOP("The vocal-separation model failed."),
        QT_TR_NOOP("The source file holds no audio that can be decoded."),
        QT_TR_NOOP("Unable to create an audio chunk plan."),
        QT_TR_NOOP("The separation model did not produce the expected audio chunks."),
        QT_TR_NOOP("Unable to join the separated vocal chunks."),
        QT_TR_NOOP("Unable to join the separated instrumental chunks."),
        QT_TR_NOOP("The encoded vocals track is missing or empty."),
        QT_TR_NOOP("The encoded instrumental track is missing or empty."),
        QT_TR_NOOP("Unable to start %1: %2"),
    };
    for (const char* sentence : workerSentences) {
        QString pattern = QRegularExpression::escape(QLatin1String(sentence));
        pattern.replace(QLatin1String("\\%1"), QLatin1String("(.+)"));
        pattern.replace(QLatin1String("\\%2"), QLatin1String("(.+)"));
        const QRegularExpression worded(QLatin1Char('^') + pattern + QLatin1Char('$'));
        const QRegularExpressionMatch match = worded.match(trimmed);
        if (!match.hasMatch())
            continue;
        const QString translated = tr(sentence);
        switch (match.lastCapturedIndex()) {
        case 0:
            return {translated, QString()};
        case 1:
            return {translated.arg(DisplayText::isolated(match.captured(1))), QString()};
        default:
            // A program that could not be started, and the system's reason: the split between
            // them is not known for sure, and the program is ours, not a file of the user's.
            return {translated.arg(match.captured(1), match.captured(2)), QString()};
        }
    }
    // The worker's ffmpeg, said as the other tools say their own ffmpeg's end: stopped by a
    // signal, or the cause its words name ("FFmpeg could not finish the job." where they name
    // none), its words behind them.
    if (const FfmpegErrors::WorkerReport report = FfmpegErrors::readWorkerReport(message); report.ffmpeg) {
        if (report.signalNumber > 0)
            return {FfmpegErrors::stoppedBySignal(report.signalNumber), FailureText::withoutAddresses(report.log)};
        return FailureText::explain(FailureText::asLog(report.log), paths);
    }
    for (const char* marker :
         {"bad allocation", "bad_alloc", "failed to allocate memory", "not enough memory"}) {
        if (lower.contains(QLatin1String(marker))) {
            return {QObject::tr("Not enough memory to separate this audio file. Close other "
                                "applications and try again."),
                    FailureText::withoutAddresses(trimmed)};
        }
    }
    // Causes the user can do something about, in the words of ffmpeg (a full disk, a name
    // past the file-name limit) or of the worker. Matched on the words the C library and
    // ffmpeg use, so a reworded sentence around them still counts.
    static const QRegularExpression fileCause(
        QStringLiteral("no space left on device|disk quota exceeded|file name too long"
                       "|name is too long"),
        QRegularExpression::CaseInsensitiveOption);
    if (fileCause.match(message).hasMatch())
        return FailureText::explain(trimmed, paths);
    // The engine, or the worker itself, was stopped by a signal ("The separation was stopped
    // by signal 15.", a program's own words "killed by signal 9"). Not a fault of the song,
    // and no reason to restart anything.
    static const QRegularExpression stopped(
        QStringLiteral("\\b(received|by|with|on) signal\\b|\\bsignal \\d+|\\bsystem signals\\b"
                       "|\\bSIG(KILL|TERM|INT|HUP|SEGV|ABRT|BUS|PIPE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (stopped.match(message).hasMatch()) {
        return {tr("A program that the separation uses was stopped before it finished. "
                   "Try again."),
                FailureText::withoutAddresses(trimmed)};
    }
    // The client's own words.
    if (trimmed == VocalWorkerClient::notStartedText())
        return {trimmed, QString()};
    // explain() keeps a line it takes for a sentence of ours as it is; the worker's own
    // sentences are the ones above, so such a line is what one of its children said. The
    // worker says so of its ffmpeg (above): what is left is the engine's.
    const FailureText explained = FailureText::explain(trimmed, paths);
    if (trimmed.isEmpty() || lower.contains(QLatin1String("offlinesourceseparationconfig"))
        || lower.contains(QLatin1String("onnxruntime::")) || message.size() > 600
        || explained.text == trimmed || explained.text == FfmpegErrors::couldNotFinish()) {
        // What the engine said that names no cause the user can act on: never shown as the
        // text itself, not even one short line, and never blamed on ffmpeg.
        return {QObject::tr("The vocal separation engine could not process this audio file. "
                            "Please restart Orvelle or try another file."),
                FailureText::withoutAddresses(trimmed)};
    }
    // Any other cause named in the C library's or ffmpeg's words, in plain words; never the
    // raw text.
    return explained;
}

void VocalsPresenter::open()
{
    const QString path =
        services.prompts->chooseFile(tr("Open audio"), FileUtils::audioNameFilters());
    if (!path.isEmpty())
        load(path);
}

void VocalsPresenter::cancelWaveforms()
{
    sourceWaveform->cancel();
    vocalsWaveform->cancel();
    instrumentalWaveform->cancel();
}

void VocalsPresenter::load(const QString& path)
{
    // A full run keeps its song to the end (the page takes no new file meanwhile).
    if (run.isActive())
        return;
    cancelWaveforms();
    loaded = MediaInfo();
    previewWaiting = false;
    if (previewRunning) {
        // The folder goes when the client reports the cancel; the new preview follows then.
        restartPreviewPending = true;
        client->cancel();
    } else {
        restartPreviewPending = false;
        previewDir.reset();
    }
    page->clear();
    probeRequestId = services.ffprobe->probe(path);
}

void VocalsPresenter::clear()
{
    if (run.isActive())
        return;
    restartPreviewPending = false;
    previewWaiting = false;
    cancelWaveforms();
    if (previewRunning)
        client->cancel();
    else
        previewDir.reset();
    loaded = MediaInfo();
    probeRequestId.clear();
    page->clear();
}

void VocalsPresenter::onProbeFinished(const QString& id, const MediaInfo& info)
{
    if (id != probeRequestId)
        return;
    loaded = info;
    page->showLoaded(info);
    sourceWaveform->generate(info.path, info.durationMs, kSourceBuckets);
    startPreview();
}

void VocalsPresenter::onProbeFailed(const QString& id, const QString& path, const QString& message)
{
    if (id != probeRequestId)
        return;
    page->clear();
    // No job ran: what is wrong with the file, with the probe's own words as details.
    const FailureText failure = FailureText::explainProbe(message, {path});
    services.prompts->warn(tr("Unable to open audio"), failure.text, failure.details);
}

void VocalsPresenter::startPreview()
{
    if (!loaded.valid || run.isActive())
        return;
    // The worker of the last run may still be ending after its final reply: the preview
    // starts once it has.
    if (client->isActive()) {
        previewWaiting = true;
        return;
    }
    previewWaiting = false;
    previewDir = RunOwner::createWorkFolder(QStringLiteral("vocalspreview"));
    if (!previewDir->isValid()) {
        previewDir.reset();
        page->setPreviewGenerating(false, tr("Unable to create the preview cache directory."));
        return;
    }
    job = VocalsJob();
    job.media = loaded;
    job.outputType = 2;
    job.format = QStringLiteral("WAV");
    job.baseName = QStringLiteral("preview");
    job.outputFolder = previewDir->path();
    job.overwrite = true;
    job.preview = true;
    job.previewDurationMs = previewLengthMs(loaded.durationMs);
    job.previewStartMs = previewStartMs(loaded.durationMs);

    previewRunning = true;
    page->setPreviewGenerating(true, QString());
    client->start(job);
}

void VocalsPresenter::startFullRun()
{
    if (!loaded.valid || previewRunning || run.isActive())
        return;
    const VocalsOptions options = page->options();
    // What the worker adds to the name: the stem's kind and the format.
    VocalsJob named;
    named.outputType = options.mode;
    named.format = options.format;
    QStringList endings;
    for (const QString& path : plannedOutputs(named))
        endings << QFileInfo(path).fileName();
    if (const QString error = OutputRun::nameError(options.baseName, options.outputFolder, endings);
        !error.isEmpty()) {
        services.prompts->warn(tr("Invalid file name"), error);
        return;
    }
    QString error;
    if (!run.plan(options.outputFolder, {loaded.path}, &error)) {
        services.prompts->warn(tr("Invalid output folder"), error);
        return;
    }
    VocalsJob next;
    next.media = loaded;
    next.outputType = options.mode;
    next.format = options.format;
    next.bitrateKbps = options.bitrateKbps;
    next.sampleRate = options.sampleRate;
    next.baseName = options.baseName;
    next.outputFolder = run.folder();
    next.overwrite = services.settings->overwriteExisting();
    job = next;

    const QStringList outputs = plannedOutputs(job);
    for (const QString& output : outputs) {
        if (run.landsOnInput(output)) {
            const QString message = tr("The output file would replace the source file.");
            run.refuse(tr("Separate vocals"), loaded.path, message);
            services.prompts->warn(tr("Vocal separation failed"), message);
            return;
        }
    }
    // Known now, not after the whole song is separated: a folder that takes no file, a folder
    // under a stem's name.
    for (const QString& output : outputs) {
        if (const QString problem = OutputRun::writeProblem(output, job.overwrite); !problem.isEmpty()) {
            run.refuse(tr("Separate vocals"), loaded.path, problem);
            services.prompts->warnFailure(tr("Vocal separation failed"), run.explain(problem));
            return;
        }
    }

    run.begin(tr("Separate vocals"), loaded.path);
    for (const QString& output : outputs) {
        // The worker replaces an existing stem before the run can check its result: without
        // a way to give the earlier file back, it must not start.
        QString keepError;
        if (!run.watch(output, &keepError)) {
            run.fail(keepError);
            services.prompts->warn(tr("Vocal separation failed"), keepError);
            return;
        }
    }
    forgetFullRun();
    page->setRunning(true, tr("Starting worker..."));
    // The preview's worker may still be ending after its final reply; the run starts once
    // it has (the dialog is open meanwhile, and Cancel works).
    fullRunWaiting = client->isActive();
    if (!fullRunWaiting)
        client->start(job);
}

void VocalsPresenter::onCancelRequested()
{
    if (client->isActive()) {
        client->cancel();
        return;
    }
    // Nothing runs to report the cancel: the run waits for a worker to end or checks its
    // stems. It ends here.
    if (!run.isActive())
        return;
    forgetFullRun();
    page->setRunning(false, tr("Cancelled"));
    run.cancel();
}

void VocalsPresenter::forgetFullRun()
{
    fullRunWaiting = false;
    completionPending = false;
    failureReplied = false;
    failurePending.clear();
    unverified.clear();
    shortNotes.clear();
}

void VocalsPresenter::onProgress(double progress, const QString& stage)
{
    if (previewRunning || !run.isActive() || fullRunWaiting)
        return;
    const QString text = stageText(stage);
    page->setProgress(progress, text);
    run.setProgress(progress, text);
}

void VocalsPresenter::generateStemWaveforms(const VocalsResult& result)
{
    if (!result.vocalsPath.isEmpty())
        vocalsWaveform->generate(result.vocalsPath, result.durationMs, kStemBuckets);
    if (!result.instrumentalPath.isEmpty())
        instrumentalWaveform->generate(result.instrumentalPath, result.durationMs, kStemBuckets);
}

// Which run a reply belongs to is ours to know: a reply cannot turn a full run into a
// preview.
void VocalsPresenter::onCompleted(const VocalsResult& result)
{
    if (previewRunning) {
        previewRunning = false;
        page->setPreviewGenerating(false, QString());
        page->showResults(result);
        generateStemWaveforms(result);
        return;
    }
    if (!run.isActive() || fullRunWaiting || completionPending || failureReplied)
        return;
    // The stems are in place now: whatever ends the run from here (a cancel too) removes
    // these files, and only these.
    for (const QString& output : plannedOutputs(job))
        run.claim(output);
    // Only the files this run planned are shown, and only once they are checked.
    completedResult = result;
    completedResult.preview = false;
    completedResult.vocalsPath.clear();
    completedResult.instrumentalPath.clear();
    completionPending = true;
    if (!client->isActive())
        verifyOutputs();
}

void VocalsPresenter::onFailed(const QString& message)
{
    if (previewRunning) {
        previewRunning = false;
        page->setPreviewGenerating(false, failureText(message).text);
        return;
    }
    if (!run.isActive() || fullRunWaiting || completionPending || failureReplied)
        return;
    // An error reply comes before the worker has ended: its files are looked at after.
    if (client->isActive()) {
        failureReplied = true;
        failurePending = message;
        return;
    }
    forgetFullRun();
    failFullRun(message);
}

void VocalsPresenter::onWorkerEnded()
{
    if (run.isActive()) {
        if (fullRunWaiting) {
            fullRunWaiting = false;
            client->start(job);
            return;
        }
        if (failureReplied) {
            const QString message = failurePending;
            forgetFullRun();
            failFullRun(message);
        } else if (completionPending && unverified.isEmpty()) {
            verifyOutputs();
        }
        return;
    }
    if (previewWaiting)
        startPreview();
}

void VocalsPresenter::verifyOutputs()
{
    unverified = plannedOutputs(job);
    // Each answers later, from the event loop.
    for (const QString& output : std::as_const(unverified))
        run.verify(output, job.media.durationMs);
}

void VocalsPresenter::onOutputAccepted(const QString& path, const QString& note)
{
    if (!unverified.removeOne(path))
        return;
    if (!note.isEmpty())
        shortNotes.append(
            QStringLiteral("%1: %2").arg(DisplayText::isolated(QFileInfo(path).fileName()), note));
    if (!unverified.isEmpty())
        return;
    const QString notes = shortNotes.join(QLatin1Char('\n'));
    forgetFullRun();
    const QStringList outputs = plannedOutputs(job); // vocals first when they were asked for
    if (job.outputType == 0 || job.outputType == 2)
        completedResult.vocalsPath = outputs.first();
    if (job.outputType != 0)
        completedResult.instrumentalPath = outputs.last();
    page->setRunning(false, QString());
    page->setProgress(1.0, tr("Completed"));
    page->showResults(completedResult);
    generateStemWaveforms(completedResult);
    run.succeed(tr("Completed"), job.outputFolder, notes);
    if (services.settings->openFolderAfterFinish())
        services.prompts->openFolder(job.outputFolder);
}

void VocalsPresenter::onOutputRejected(const QString& path, const QString& message)
{
    if (!unverified.contains(path))
        return;
    forgetFullRun();
    // The run's own words about the output: plain already.
    const QString name = DisplayText::isolated(QFileInfo(path).fileName());
    failFullRun(FailureText{QStringLiteral("%1: %2").arg(name, message), QString()});
}

// After a failure the run removes what it wrote: the worker cleans up after its own
// failures, but a killed or crashed worker cannot.
void VocalsPresenter::failFullRun(const QString& message)
{
    failFullRun(failureText(message, QStringList{job.media.path} + plannedOutputs(job)));
}

void VocalsPresenter::failFullRun(const FailureText& failure)
{
    page->setRunning(false, tr("Failed"));
    // The task says it as the box does, word for word; the worker's own words are the box's
    // details.
    run.fail(failure);
    services.prompts->warnFailure(tr("Vocal separation failed"), failure);
}

void VocalsPresenter::onCancelled()
{
    if (previewRunning) {
        previewRunning = false;
        previewDir.reset();
        if (restartPreviewPending) {
            restartPreviewPending = false;
            page->setPreviewGenerating(false, QString());
            startPreview();
        } else {
            page->setPreviewGenerating(false, tr("Preview generation was cancelled."));
        }
        return;
    }
    if (!run.isActive())
        return;
    forgetFullRun();
    page->setRunning(false, tr("Cancelled"));
    run.cancel();
}

} // namespace ov
