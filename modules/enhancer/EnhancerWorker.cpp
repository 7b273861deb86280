/*
 * Runs one enhancement job as a chain of three child processes that share one QProcess. First
 * ffmpeg turns the source's first audio stream into a 48 kHz 16-bit WAV in a temporary workspace,
 * then deep-filter writes a filtered copy into a sub-folder, and last ffmpeg encodes that copy to
 * the output with the source's metadata. handleFinished starts each stage only after the previous
 * child has ended cleanly. A failure, crash or empty result ends the run with failed(), a cancel
 * ends it with cancelled(), and the last stage ends it with completed(). resetRunState clears the
 * per-run state on every end.
 */
#include "EnhancerWorker.h"

#include "ChildProcess.h"
#include "EncoderLimits.h"
#include "FailureText.h"
#include "FfmpegErrors.h"
#include "FfmpegLocator.h"
#include "FileUtils.h"
#include "OutputFiles.h"
#include "RunOwner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ov {

namespace {

// The filtering estimate is refreshed four times a second.
constexpr int kEstimateIntervalMs = 250;
// Shortest filtering time the estimate assumes, so a short file's bar does not race to its cap.
constexpr qint64 kMinimumEstimateMs = 5000;
// Rate used for encoder limits and loudnorm when neither the job nor the source gives one.
constexpr int kLoudnessFallbackSampleRate = 48000;
const QString kEngine = QStringLiteral("DeepFilterNet3 / deep-filter 0.5.6");

// 0 when the source lists no audio stream, leaving the encoder limits without a channel count.
int sourceChannels(const MediaInfo& info)
{
    return info.audioStreams.isEmpty() ? 0 : info.audioStreams.first().channels;
}

} // namespace

// Output and error are kept apart, so stdout carries only ffmpeg's -progress lines and stderr is
// collected whole for error texts.
EnhancerWorker::EnhancerWorker(FfmpegLocator* locator, QObject* parent)
    : QObject(parent)
    , locator(locator)
{
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // ffmpeg and deep-filter end with the program, also when it is killed.
    dieWithProgram(process);
    connect(&process, &QProcess::readyReadStandardOutput, this, &EnhancerWorker::readStandardOutput);
    connect(&process, &QProcess::readyReadStandardError, this, &EnhancerWorker::readStandardError);
    connect(&process, &QProcess::finished, this, &EnhancerWorker::handleFinished);
    connect(&process, &QProcess::errorOccurred, this, &EnhancerWorker::handleProcessError);
    estimateTimer.setInterval(kEstimateIntervalMs);
    connect(&estimateTimer, &QTimer::timeout, this, &EnhancerWorker::onFilteringEstimate);
}

// Disconnecting first keeps handleFinished and handleProcessError from running while endChild
// stops a child during destruction.
EnhancerWorker::~EnhancerWorker()
{
    disconnect(&process, nullptr, this, nullptr);
    endChild(process);
}

QString EnhancerWorker::deepFilterPath() const
{
    // deep-filter is looked for in a tools folder beside the executable.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tools/deep-filter"));
}

bool EnhancerWorker::isBusy() const
{
    // Busy while a stage is set or a child has not yet ended, the same two checks start() uses to
    // refuse a new job.
    return stage != Idle || process.state() != QProcess::NotRunning;
}

QString EnhancerWorker::stageName(int stage)
{
    switch (stage) {
    case Preparing:
        return tr("Preparing audio");
    case Filtering:
        return tr("Removing background noise");
    case Encoding:
        return tr("Encoding enhanced audio");
    default:
        return tr("Audio enhancement");
    }
}

// A start while busy is silently ignored; each setup check that fails reports failed() at once,
// before any child runs.
void EnhancerWorker::start(const EnhancerJob& newJob)
{
    if (process.state() != QProcess::NotRunning || stage != Idle)
        return;
    job = newJob;
    cancelRequested = false;
    finishHandled = false;

    workspace = RunOwner::createWorkFolder(QStringLiteral("enhancer"));
    if (!workspace->isValid()) {
        failBeforeStart(tr("Unable to create the temporary enhancement workspace."));
        return;
    }
    if (!QFileInfo::exists(deepFilterPath())) {
        failBeforeStart(tr("DeepFilterNet runtime is missing. Reinstall Orvelle with tools/deep-filter included."));
        return;
    }
    if (!locator || !locator->isFfmpegAvailable()) {
        failBeforeStart(tr("FFmpeg is required to prepare and export enhanced audio."));
        return;
    }

    const QDir dir(workspace->path());
    // The code expects deep-filter to write its result under the input's file name inside the
    // folder given by --output-dir, so filtered/input.wav is where the filtered audio must appear.
    workingInputPath = OutputFiles::absoluteClean(dir.filePath(QStringLiteral("input.wav")));
    dir.mkpath(QStringLiteral("filtered"));
    filteredPath = OutputFiles::absoluteClean(dir.filePath(QStringLiteral("filtered/input.wav")));

    // This check comes after the workspace is made, so failBeforeStart's reset releases that
    // workspace again.
    if (job.outputPath.trimmed().isEmpty()) {
        failBeforeStart(tr("No output file was given."));
        return;
    }
    job.info.path = OutputFiles::absoluteClean(job.info.path);
    outputPath = OutputFiles::absoluteClean(job.outputPath);
    startPreparing();
}

// State is reset before the signal, so a slot that reacts to failed() by calling start() is not
// refused as busy.
void EnhancerWorker::failBeforeStart(const QString& message)
{
    resetRunState();
    emit failed(message);
}

// Keeps only the first audio stream, drops video, resamples to 48 kHz 16-bit PCM and overwrites a
// leftover copy; -progress pipe:1 sends key=value lines to stdout.
QStringList EnhancerWorker::preparingArguments(const QString& sourcePath, const QString& workingInputPath)
{
    return {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
            QStringLiteral("-i"), sourcePath, QStringLiteral("-map"), QStringLiteral("0:a:0"),
            QStringLiteral("-vn"), QStringLiteral("-ar"), QStringLiteral("48000"),
            QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), QStringLiteral("-progress"),
            QStringLiteral("pipe:1"), QStringLiteral("-nostats"), workingInputPath};
}

QStringList EnhancerWorker::filteringArguments(int mode, const QString& filteredFolder,
                                               const QString& workingInputPath)
{
    // Mode 0 limits attenuation to 20 dB; every other mode turns on the post filter with beta 0.02
    // and allows up to 100 dB.
    QStringList arguments{QStringLiteral("--compensate-delay")};
    if (mode != 0) {
        arguments << QStringLiteral("--pf") << QStringLiteral("--pf-beta") << QStringLiteral("0.02")
                  << QStringLiteral("--atten-lim-db") << QStringLiteral("100");
    } else {
        arguments << QStringLiteral("--atten-lim-db") << QStringLiteral("20");
    }
    arguments << QStringLiteral("--output-dir") << filteredFolder << workingInputPath;
    return arguments;
}

QStringList EnhancerWorker::encodingArguments(const EnhancerJob& job, const QString& filteredPath,
                                              const QString& outputPath)
{
    const QString fmt = job.format.trimmed().toUpper();
    // A bitrate of 0 or less means automatic, chosen from the source info for the format.
    int kbps = job.bitrateKbps > 0 ? job.bitrateKbps
                                   : FileUtils::automaticAudioBitrateKbps(job.info, fmt, 0);

    // -n makes ffmpeg refuse to replace an existing output when overwrite is off. Input 1 is the
    // original source, used only for its metadata, while the audio comes from input 0, the
    // filtered file.
    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                          job.overwrite ? QStringLiteral("-y") : QStringLiteral("-n"),
                          QStringLiteral("-i"), filteredPath,
                          QStringLiteral("-i"), OutputFiles::absoluteClean(job.info.path),
                          QStringLiteral("-map"), QStringLiteral("0:a:0"),
                          QStringLiteral("-map_metadata"), QStringLiteral("1"),
                          QStringLiteral("-c:a"), FileUtils::codecForFormat(fmt)};

    // MP3 and WMA cannot take an 88.2 or 96 kHz source's rate: they get 48 kHz.
    const int sourceRate = FileUtils::sourceAudioSampleRate(job.info, 0);
    // A negative requested rate counts as 0; a resulting 0 means no -ar unless normalizing.
    int sampleRate = EncoderLimits::encodableSampleRate(fmt, std::max(job.sampleRate, 0), sourceRate);

    if (!EncoderLimits::isLossless(fmt)) {
        // Only lossy formats get -b:a, clamped to what the encoder takes at this rate and channel
        // count; a rate of 0 is checked as 48000.
        const int rateForLimits = sampleRate > 0 ? sampleRate : kLoudnessFallbackSampleRate;
        kbps = EncoderLimits::encodableBitrateKbps(fmt, kbps, rateForLimits, sourceChannels(job.info));
        arguments << QStringLiteral("-b:a") << QString::number(kbps) + QLatin1Char('k');
    }
    // loudnorm works at 192 kHz and leaves its output there unless told a rate.
    if (job.normalize && sampleRate <= 0)
        sampleRate = sourceRate > 0 ? sourceRate : kLoudnessFallbackSampleRate;
    if (sampleRate > 0)
        arguments << QStringLiteral("-ar") << QString::number(sampleRate);
    if (job.normalize)
        arguments << QStringLiteral("-af") << QStringLiteral("loudnorm=I=-16:TP=-1.5:LRA=11");
    // MP3 gets the first non-empty album-artist tag whatever its case or separators, e.g.
    // "Album_Artist" or "album artist", written as album_artist, plus ID3v2.3 and ID3v1 tags.
    if (fmt == QLatin1String("MP3")) {
        for (auto it = job.info.tags.cbegin(); it != job.info.tags.cend(); ++it) {
            QString key = it.key().toLower();
            key.remove(QLatin1Char('_'));
            key.remove(QLatin1Char('-'));
            key.remove(QLatin1Char(' '));
            const QString value = it.value().trimmed();
            if (key == QLatin1String("albumartist") && !value.isEmpty()) {
                arguments << QStringLiteral("-metadata") << QStringLiteral("album_artist=") + value;
                break;
            }
        }
        arguments << QStringLiteral("-id3v2_version") << QStringLiteral("3")
                  << QStringLiteral("-write_id3v1") << QStringLiteral("1");
    }
    // The output path stays last, after every option.
    arguments << QStringLiteral("-metadata")
              << QStringLiteral("comment=Enhanced locally with Orvelle DeepFilterNet")
              << QStringLiteral("-progress") << QStringLiteral("pipe:1") << QStringLiteral("-nostats")
              << outputPath;
    return arguments;
}

void EnhancerWorker::startPreparing()
{
    // Progress bands: preparing 0–0.15, filtering 0.18–0.82, encoding 0.85–1.0.
    emit progressChanged(0.0, tr("Preparing a 48 kHz working copy..."));
    launch(locator->ffmpegPath(), preparingArguments(job.info.path, workingInputPath), Preparing);
}

void EnhancerWorker::startFiltering()
{
    const QStringList arguments = filteringArguments(
        job.mode, QFileInfo(filteredPath).absolutePath(), workingInputPath);
    emit progressChanged(0.18, tr("Loading DeepFilterNet and enhancing speech..."));
    // Restarted here so the estimate measures this filtering run only.
    filterClock.restart();
    estimateTimer.start();
    launch(deepFilterPath(), arguments, Filtering);
}

void EnhancerWorker::startEncoding()
{
    emit progressChanged(0.85, tr("Encoding enhanced audio..."));
    launch(locator->ffmpegPath(), encodingArguments(job, filteredPath, outputPath), Encoding);
}

void EnhancerWorker::launch(const QString& program, const QStringList& arguments, Stage newStage)
{
    // Per-child state is cleared so a previous child's text or output time never counts in
    // encodedNothing or error messages, and this child's end is handled once.
    stage = newStage;
    stdoutBuffer.clear();
    stderrBuffer.clear();
    progressSeen = false;
    processedMs = 0;
    finishHandled = false;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start(QIODevice::ReadWrite);
}

// Only whole lines are parsed; a trailing part without a newline waits in the buffer for the next
// read.
void EnhancerWorker::readStandardOutput()
{
    stdoutBuffer.append(process.readAllStandardOutput());
    for (;;) {
        const qsizetype end = stdoutBuffer.indexOf('\n');
        if (end < 0)
            break;
        const QByteArray line = stdoutBuffer.left(end).trimmed();
        stdoutBuffer.remove(0, end + 1);
        parseProgressLine(line);
    }
}

void EnhancerWorker::readStandardError()
{
    stderrBuffer.append(process.readAllStandardError());
}

void EnhancerWorker::parseProgressLine(const QByteArray& line)
{
    if (stage != Preparing && stage != Encoding)
        return;
    // Rejects lines without '=' and lines whose key would be empty.
    const qsizetype equals = line.indexOf('=');
    if (line.isEmpty() || equals <= 0)
        return;
    const QByteArray key = line.left(equals);
    if (key != "out_time_us" && key != "out_time_ms")
        return;
    bool ok = false;
    const qint64 micros = line.mid(equals + 1).toLongLong(&ok);
    const qint64 ms = ok ? micros / 1000 : 0;
    // "N/A" (nothing written yet) leaves the last time known.
    progressSeen = true;
    if (ok)
        processedMs = ms;
    // What a child still writes while it is being stopped is not the job's progress.
    if (cancelRequested)
        return;
    const qint64 duration = job.info.durationMs;
    const double f = duration < 1 ? 0.0 : std::clamp(double(ms) / double(duration), 0.0, 1.0);
    if (stage == Preparing)
        emit progressChanged(0.15 * f, tr("Preparing audio..."));
    else
        emit progressChanged(0.85 + 0.15 * f, tr("Encoding enhanced audio..."));
}

void EnhancerWorker::onFilteringEstimate()
{
    if (stage != Filtering || cancelRequested)
        return;
    // Assumes filtering takes a third of the audio's length, at least 5 s. A 60 s source gives
    // total = 20000 ms, so after 10 s x = 0.5 and progress is 0.50. The 0.96 cap holds the bar
    // near 0.794 until the child ends.
    const qint64 total = std::max(kMinimumEstimateMs, std::max<qint64>(job.info.durationMs, 1) / 3);
    const double x = double(filterClock.elapsed()) / double(total);
    emit progressChanged(0.18 + 0.64 * std::min(x, 0.96), tr("Enhancing voice locally with DeepFilterNet..."));
}

void EnhancerWorker::handleFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // Drains both pipes first so the last progress lines and error text count toward the checks
    // below.
    readStandardOutput();
    stderrBuffer.append(process.readAllStandardError());
    estimateTimer.stop();
    // Guards against handling one child's end twice, once here and once in handleProcessError.
    if (finishHandled)
        return;
    finishHandled = true;

    // A cancel wins over the exit status, since a killed child ends with a crash exit.
    if (cancelRequested) {
        resetRunState();
        emit cancelled();
        return;
    }
    // What the child wrote before the signal came tells of its work, not of its end.
    if (exitStatus == QProcess::CrashExit) {
        failStoppedBySignal(exitCode);
        return;
    }
    // ffmpeg may end well after its output could not be written (a full disk).
    const bool writeFailed = stage != Filtering
        && FfmpegErrors::reportsWriteFailure(stderrBuffer, stage == Encoding ? outputPath : workingInputPath);
    if (exitCode != 0 || exitStatus != QProcess::NormalExit || writeFailed) {
        // ffmpeg's words as a log, never taken for a sentence of ours (deep-filter's stay
        // after the step's name, as it writes none of ffmpeg's causes).
        const QString said = QString::fromLocal8Bit(stderrBuffer).trimmed();
        // ffmpeg's text is marked as a log only when there is some.
        failCurrentStage(said, stage != Filtering && !said.isEmpty());
        return;
    }
    // ffmpeg exits 0 when nothing was decoded or encoded: a source without a single sample
    // would otherwise go on to an output that holds no audio.
    if (stage == Preparing && encodedNothing()) {
        failCurrentStage(tr("The source file holds no audio to enhance."));
        return;
    }
    if (stage == Encoding && encodedNothing()) {
        failCurrentStage(tr("Output file is empty, nothing was encoded."));
        return;
    }

    // Stage goes back to Idle before the next launch or the completion path.
    const Stage finished = stage;
    stage = Idle;
    switch (finished) {
    case Preparing:
        startFiltering();
        break;
    case Filtering:
        // A clean exit without the expected filtered file still counts as a failure.
        if (QFileInfo::exists(filteredPath)) {
            emit progressChanged(0.85, tr("Noise reduction completed."));
            startEncoding();
        } else {
            failCurrentStage(tr("DeepFilterNet finished without creating enhanced audio."));
        }
        break;
    default: {
        // The result is filled before resetRunState clears outputPath.
        EnhancerResult result;
        result.outputPath = outputPath;
        result.engine = kEngine;
        result.durationMs = job.info.durationMs;
        resetRunState();
        emit progressChanged(1.0, tr("Enhanced successfully"));
        emit completed(result);
        break;
    }
    }
}

void EnhancerWorker::handleProcessError(QProcess::ProcessError error)
{
    // Only a failed start is handled here; other errors are left to handleFinished.
    if (error != QProcess::FailedToStart || finishHandled)
        return;
    finishHandled = true;
    estimateTimer.stop();
    if (cancelRequested) {
        resetRunState();
        emit cancelled();
        return;
    }
    failCurrentStage(process.errorString());
}

void EnhancerWorker::failCurrentStage(const QString& detail, bool childsLog)
{
    // The name is read before resetRunState sets Idle, which would turn it into the generic "Audio
    // enhancement".
    const QString name = stageName(stage);
    QString text = detail.trimmed();
    // Long text keeps its last kMaximumMessageLength characters.
    if (text.size() > kMaximumMessageLength)
        text = text.right(kMaximumMessageLength);
    if (text.isEmpty())
        text = tr("The processing tool exited unexpectedly.");
    resetRunState();
    const QString message = tr("%1 failed: %2").arg(name, text);
    emit failed(childsLog ? FailureText::asLog(message) : message);
}

void EnhancerWorker::failStoppedBySignal(int signalNumber)
{
    // deep-filter's stop by a signal gets its own wording, separate from ffmpeg's.
    const QString stopped = stage == Filtering ? FfmpegErrors::deepFilterStoppedBySignal(signalNumber)
                                               : FfmpegErrors::stoppedBySignal(signalNumber);
    QString said = QString::fromLocal8Bit(stderrBuffer).trimmed();
    if (said.size() > kMaximumMessageLength)
        said = said.right(kMaximumMessageLength);
    resetRunState();
    // The sentence on a line of its own, the log below it: FailureText::explain() keeps them
    // apart as the text and its details.
    emit failed(said.isEmpty() ? stopped : FailureText::asLog(stopped + QLatin1Char('\n') + said));
}

// With a child running it only kills it, and cancelled() follows from handleFinished or
// handleProcessError once they see cancelRequested. With no child it ends at once, and when idle
// it does nothing.
void EnhancerWorker::cancel()
{
    if (stage == Idle)
        return;
    cancelRequested = true;
    estimateTimer.stop();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        return;
    }
    resetRunState();
    emit cancelled();
}

// Also true when ffmpeg reported out times but none passed 0, e.g. every value was "N/A" or 0.
bool EnhancerWorker::encodedNothing() const
{
    static const QByteArray emptyOutput("Output file is empty, nothing was encoded");
    // Some muxers write a header and exit 0 without that line; an output time that stayed
    // at 0 still means nothing was written.
    return stderrBuffer.contains(emptyOutput) || (progressSeen && processedMs <= 0);
}

// Leaves job and finishHandled as they are; releasing the workspace here happens on every end of a
// run.
void EnhancerWorker::resetRunState()
{
    estimateTimer.stop();
    stage = Idle;
    stdoutBuffer.clear();
    stderrBuffer.clear();
    workingInputPath.clear();
    filteredPath.clear();
    outputPath.clear();
    progressSeen = false;
    processedMs = 0;
    workspace.reset();
    cancelRequested = false;
}

} // namespace ov
