/*
 * Runs one separation job as a chain of child processes, each started when the one before it ends.
 * start() checks the request and the outputs. Then ffmpeg writes a mixture WAV, the engine
 * separates each chunk (with an ffmpeg extraction first when there are two or more chunks), staged
 * ffmpeg joins stitch the chunk stems, and ffmpeg encodes each requested kind. processFinished()
 * checks every finished child and picks the next step from stage, chunkIndex, joinStepIndex and
 * encodeIndex. readProgress() turns ffmpeg's out_time_us lines into overall fractions. The job
 * ends in finishCompleted() or fail(); both set ended, after which later child signals are
 * ignored.
 */
#include "WorkerServer.h"

#include "FfmpegErrors.h"
#include "OutputFiles.h"
#include "WorkerRequest.h"
#include "WaveHeader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTextStream>
#include <QUuid>

#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovworker {
namespace {

// Bands of the overall progress, in the order of the steps.
constexpr double kPrepareShare = 0.08;
// The chunk band runs from kPrepareShare to kChunksEnd (0.08 + 0.7 = 0.78), split evenly between
// chunks.
constexpr double kChunksShare = 0.7;
constexpr double kChunksEnd = 0.78;
constexpr double kJoinShare = 0.04;
// Vocal joins fill 0.78 to 0.82, instrumental joins 0.82 to 0.86, and encoding 0.86 to 1.0.
constexpr double kJoinInstrumentalStart = 0.82;
constexpr double kEncodeStart = 0.86;
constexpr double kEncodeShare = 0.14;
// Extraction counts as the first tenth of a chunk's slice. With 4 chunks, chunk index 1 extracts
// from 0.08 + 0.7 * 1 / 4 = 0.255 to 0.08 + 0.7 * 1.1 / 4 = 0.2725, and separation then holds at
// 0.2725.
constexpr double kExtractionPartOfChunk = 0.1;

// Millionths are plenty for a progress bar and keep the sum of the bands from drifting
// (0.78 + 0.04 + 0.04 must not come out below 0.86).
double tidyFraction(double fraction)
{
    // Rounds to six decimals and clamps to [0, 1]; for example 0.123456789 becomes 123457 / 1e6 =
    // 0.123457.
    return qBound(0.0, static_cast<double>(qRound64(fraction * 1e6)) / 1e6, 1.0);
}

// ffmpeg's own words when it exits with 0 but wrote no audio (an -ss past the end of its
// input, a source with nothing decodable in it).
const char kNothingEncoded[] = "Output file is empty, nothing was encoded";

// The name of the environment variable that lowers the join group size. For tests only: it
// lets a short song go through staged joins.
const char kJoinGroupVariable[] = "ORVELLE_WORKER_JOIN_GROUP_SIZE";

// False when the WAV header cannot be read or it counts no frames. Engine outputs and join outputs
// are checked this way.
bool hasAudio(const QString& wavePath)
{
    const std::optional<WaveHeader> header = readWaveHeader(wavePath);
    return header && header->frames() > 0;
}

// Passed to QCoreApplication::exit, so they become the worker's exit status.
constexpr int kExitCompleted = 0;
constexpr int kExitFailed = 3;
// How long a killed child may take to be gone.
constexpr int kChildEndWaitMs = 5000;

// Same device and inode: catches links and other spellings of one file.
bool isSameFile(const QString& a, const QString& b)
{
    // If either stat fails, for example because an output does not exist yet, the files count as
    // different, so a new output is never taken for the source.
    struct stat sa {};
    struct stat sb {};
    if (a.isEmpty() || b.isEmpty() || ::stat(QFile::encodeName(a).constData(), &sa) != 0
        || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

WorkerServer::WorkerServer(QJsonObject request_, QObject* parent)
    : QObject(parent)
    , request(std::move(request_))
{
    // Read once here; start() derives processingMs from durationMs.
    durationMs = WorkerRequest::durationMs(request);
    outputKinds = WorkerRequest::outputKinds(request);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // A killed worker must not leave its engine or ffmpeg running.
    const pid_t workerPid = ::getpid();
    // Runs in the child between fork and exec. PR_SET_PDEATHSIG makes the kernel SIGKILL the child
    // when the worker dies. If the worker already died before prctl ran, the child has been
    // reparented, and it exits with 127 instead of running unwatched.
    process.setChildProcessModifier([workerPid] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != workerPid)
            ::_exit(127);
    });
    // Separate channels keep standard output for the progress lines that readProgress() parses.
    // Standard error is read whole in processFinished() for error messages.
    connect(&process, &QProcess::readyReadStandardOutput, this, &WorkerServer::readProgress);
    connect(&process, &QProcess::finished, this, &WorkerServer::processFinished);
    connect(&process, &QProcess::errorOccurred, this, &WorkerServer::processErrorOccurred);
    bool ok = false;
    // An unparsable value or one below 2 is ignored, and larger values are capped at the built-in
    // size, so the variable can only lower the group size.
    const int group = qEnvironmentVariableIntValue(kJoinGroupVariable, &ok);
    if (ok && group >= 2)
        joinGroupSize = qMin(group, WorkerCommands::kJoinGroupSize);
}

WorkerServer::~WorkerServer() = default;

void WorkerServer::start()
{
    if (ended) // stopped before it began
        return;
    // The temporary directory is created with the object; an invalid one means creation failed.
    if (!tempDir.isValid()) {
        fail(tr("Unable to create a temporary directory for model processing."));
        return;
    }
    // All three engine files must exist as regular files before any child runs.
    for (const QString& path : {separatorPath(), vocalsModelPath(), accompanimentModelPath()}) {
        if (!QFileInfo(path).isFile()) {
            fail(tr("The Orvelle vocal-separation engine is incomplete. Please reinstall Orvelle."));
            return;
        }
    }
    // Checked before any OutputTarget exists, so a failure here leaves fail() nothing to roll
    // back.
    const QString problem = outputProblem();
    if (!problem.isEmpty()) {
        fail(problem);
        return;
    }
    // What is under the output names now is what the job may replace; a name that is free
    // now stays another program's once that program has taken it.
    const bool overwrite = WorkerRequest::readBool(request, QStringLiteral("overwrite"), false);
    // One name for the job in every output's claim: its end is noted once for all of them.
    const QString job = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    for (const QString& kind : std::as_const(outputKinds))
        outputs.append(OutputTarget(outputPath(kind), overwrite, job));
    processingMs = WorkerRequest::processingMs(request, durationMs);
    mixturePath = QDir(tempDir.path()).filePath(QStringLiteral("mixture.wav"));
    startPrepare();
}

void WorkerServer::stop(int signalNumber)
{
    if (ended)
        return;
    // No file is touched while a child may still write it.
    if (process.state() != QProcess::NotRunning) {
        // Set before the kill, so the finished signal the kill causes, even one delivered inside
        // waitForFinished(), returns early in processFinished() instead of reporting a crash.
        ended = true;
        process.kill();
        // The wait is bounded by kChildEndWaitMs; fail() runs afterwards either way.
        process.waitForFinished(kChildEndWaitMs);
    }
    fail(tr("The separation was stopped by signal %1.").arg(signalNumber));
}

QString WorkerServer::outputProblem() const
{
    // The checks run in order, and only the first problem found is returned.
    const QString baseName = WorkerRequest::readString(request, QStringLiteral("baseName"),
                                                       QStringLiteral("Separated Audio"));
    if (WorkerCommands::isUnsafeBaseName(baseName))
        return tr("The output name must not contain a folder: %1").arg(baseName);
    // Made absolute so that isSameFile() compares it against each output.
    const QString input = ov::OutputFiles::absoluteClean(
        WorkerRequest::readString(request, QStringLiteral("input"), {}));
    const QString folder = WorkerRequest::readString(request, QStringLiteral("outputFolder"), {});
    const bool overwrite = WorkerRequest::readBool(request, QStringLiteral("overwrite"), false);
    for (const QString& kind : outputKinds) {
        const QString path = outputPath(kind);
        // Each output must lie directly in the requested folder, not in a subfolder or elsewhere.
        if (!WorkerCommands::liesDirectlyIn(path, folder))
            return tr("The output file would be written outside the output folder: %1").arg(path);
        // Found now rather than by the encoder after the whole separation.
        const ov::OutputFiles::NameAnswer::Fit fit = WorkerCommands::fileNameFit(path);
        if (fit == ov::OutputFiles::NameAnswer::TooLong)
            return tr("The output file name is too long: %1").arg(QFileInfo(path).fileName());
        if (fit == ov::OutputFiles::NameAnswer::Refused)
            return ov::OutputFiles::refusedName(QFileInfo(path).fileName(), false);
        // Compared by device and inode, so a link to the source is caught as well.
        if (isSameFile(path, input))
            return tr("The output file would replace the source file.");
        // ffmpeg would refuse it only after the whole separation.
        if (!overwrite && ov::OutputFiles::isTaken(path))
            return tr("The output file already exists: %1").arg(path);
    }
    return {};
}

void WorkerServer::startChild(const QString& program, const QStringList& arguments)
{
    // Resetting to -1 lets emptyOutputProblem() tell a child that never reported a time from one
    // that reported 0.
    lastOutTimeUs = -1;
    process.start(program, arguments, QIODevice::ReadWrite);
}

void WorkerServer::startPrepare()
{
    stage = Preparing;
    lineBuffer.clear();
    // Preparation starts at 0; its own progress fills only the first 0.08.
    sendProgress(0.0, stageLabel());
    startChild(ffmpegPath(),
               WorkerCommands::preparationArguments(request, processingMs, mixturePath));
}

void WorkerServer::startNextChunk()
{
    ++chunkIndex;
    const int n = static_cast<int>(chunkStartsMs.size());
    // With a single chunk the extraction step is skipped, and the engine reads chunkInputPaths[0]
    // as the plan gave it.
    if (chunkIndex < n) {
        if (n == 1)
            startChunkSeparation();
        else
            startChunkExtraction();
        return;
    }
    // Once every chunk is done, index n, two or more chunks go to the vocal join first. For
    // example, with n = 3 the index runs 0, 1, 2 and then 3 starts stitching.
    if (n >= 2) {
        startStitching(true);
        return;
    }
    // A single chunk's stems are encoded directly without joining. The Preparing step has already
    // failed on an empty plan, so index 0 exists.
    vocalsStemPath = chunkVocalsPaths.value(0);
    instrumentalStemPath = chunkInstrumentalPaths.value(0);
    beginOutputEncoding();
}

void WorkerServer::startChunkExtraction()
{
    stage = ExtractingChunk;
    lineBuffer.clear();
    sendProgress(overallFraction(0.0), stageLabel());
    // Cuts this chunk's start and length from the mixture into the chunk's input file.
    startChild(ffmpegPath(),
               WorkerCommands::extractionArguments(chunkStartsMs.at(chunkIndex),
                                                   chunkLengthsMs.at(chunkIndex), mixturePath,
                                                   chunkInputPaths.at(chunkIndex)));
}

void WorkerServer::startChunkSeparation()
{
    stage = SeparatingChunk;
    lineBuffer.clear();
    sendProgress(overallFraction(0.0), stageLabel());
    // The engine reads its models relative to the application directory and gets the requested
    // thread count.
    startChild(separatorPath(),
               WorkerCommands::separationArguments(
                   QCoreApplication::applicationDirPath(), WorkerRequest::numThreads(request),
                   chunkInputPaths.at(chunkIndex), chunkVocalsPaths.at(chunkIndex),
                   chunkInstrumentalPaths.at(chunkIndex)));
}

void WorkerServer::startStitching(bool vocals)
{
    stage = vocals ? JoiningVocals : JoiningInstrumental;
    const QString output = QDir(tempDir.path())
                               .filePath(vocals ? QStringLiteral("vocals_stitched.wav")
                                                : QStringLiteral("instrumental_stitched.wav"));
    // The joins are planned from the whole chunk plan plus the stem list of the kind being joined.
    const ChunkPlan plan{chunkStartsMs, chunkLengthsMs, chunkInputPaths, chunkVocalsPaths,
                         chunkInstrumentalPaths};
    joinSteps = WorkerCommands::joinSteps(
        plan, vocals ? chunkVocalsPaths : chunkInstrumentalPaths, tempDir.path(),
        vocals ? QStringLiteral("vocals") : QStringLiteral("instrumental"), output, joinGroupSize);
    // -1 so that startNextJoinStep()'s increment starts at step 0.
    joinStepIndex = -1;
    joinDoneMs = 0;
    joinTotalMs = 0;
    joinIntermediates.clear();
    // Progress spans the combined output of all steps. Every step output except the final one is
    // an intermediate, removed once the step reading it succeeds.
    for (const JoinStep& step : std::as_const(joinSteps)) {
        joinTotalMs += step.outputMs;
        if (step.output != output)
            joinIntermediates.insert(step.output);
    }
    startNextJoinStep();
}

void WorkerServer::startNextJoinStep()
{
    ++joinStepIndex;
    const JoinStep& step = joinSteps.at(joinStepIndex);
    lineBuffer.clear();
    // stepFraction(0) equals joinDoneMs / joinTotalMs, so each step starts where the last one
    // ended. For example, with step outputs of 60000, 60000 and 120000 ms, the third step starts
    // at 120000 / 240000 = 0.5 of the band.
    sendProgress(overallFraction(stepFraction(0)), stageLabel());
    startChild(ffmpegPath(), WorkerCommands::joiningArguments(step.inputs, step.output));
}

void WorkerServer::beginOutputEncoding()
{
    // Reported at 0.86 before the first encode; encoding fills the rest.
    sendProgress(kEncodeStart, tr("Model separation complete. Preparing output tracks..."));
    // -1 so that the first increment in startNextEncoding() selects kind 0.
    encodeIndex = -1;
    startNextEncoding();
}

void WorkerServer::startNextEncoding()
{
    ++encodeIndex;
    // Past the last kind, the run commits its outputs and completes.
    if (encodeIndex >= outputKinds.size()) {
        finishCompleted();
        return;
    }
    stage = Encoding;
    const QString kind = outputKinds.at(encodeIndex);
    // Any kind other than "vocals" is encoded from the instrumental stem.
    const bool isVocals = kind == QLatin1String("vocals");
    const QString source = isVocals ? vocalsStemPath : instrumentalStemPath;
    // The completed message reports finalPath, while ffmpeg writes to writePath.
    const QString output = outputs.at(encodeIndex).finalPath();
    if (isVocals)
        vocalsOutputPath = output;
    else
        instrumentalOutputPath = output;
    lineBuffer.clear();
    sendProgress(overallFraction(0.0), stageLabel());
    startChild(ffmpegPath(),
               WorkerCommands::encodingArguments(request, source,
                                                 outputs.at(encodeIndex).writePath()));
}

void WorkerServer::finishCompleted()
{
    // Existing files are replaced only now that every stem is encoded; a failure on the way
    // undoes the stems put in place before it (fail()).
    for (OutputTarget& output : outputs) {
        QString error;
        // A failed commit fails the job, and fail() then rolls back every target in reverse order,
        // including those already committed.
        if (!output.commit(&error)) {
            fail(error);
            return;
        }
    }
    // The job name is shared by all targets, so its end is noted once, through the first target.
    if (!outputs.isEmpty())
        outputs.first().noteJobDone();
    for (OutputTarget& output : outputs)
        output.finish();
    // Set before the completed message, so no child signal can report anything after it.
    ended = true;
    sendProgress(1.0, tr("Completed"));
    send(QJsonObject{
        {QStringLiteral("type"), QStringLiteral("completed")},
        {QStringLiteral("vocalsPath"), vocalsOutputPath},
        {QStringLiteral("instrumentalPath"), instrumentalOutputPath},
        {QStringLiteral("backend"), QStringLiteral("orvelle-separation-v1")},
        {QStringLiteral("preview"), WorkerRequest::readBool(request, QStringLiteral("preview"), false)},
        // The stems are only as long as what the source held.
        {QStringLiteral("durationMs"), static_cast<double>(qMin(processingMs, mixtureMs))},
    });
    QCoreApplication::exit(kExitCompleted);
}

void WorkerServer::fail(const QString& message)
{
    ended = true;
    // Everything as it was: the stems this run put in place and its temporary files go,
    // the files they replaced come back.
    for (auto output = outputs.rbegin(); output != outputs.rend(); ++output)
        output->rollback();
    send(QJsonObject{
        {QStringLiteral("type"), QStringLiteral("error")},
        {QStringLiteral("message"),
         message.isEmpty() ? tr("The vocal-separation model failed.") : message},
    });
    QCoreApplication::exit(kExitFailed);
}

void WorkerServer::readProgress()
{
    // A partial last line stays in lineBuffer until the next read completes it.
    lineBuffer.append(process.readAllStandardOutput());
    qsizetype newline;
    while ((newline = lineBuffer.indexOf('\n')) >= 0) {
        // trimmed() also drops a trailing carriage return.
        const QByteArray line = lineBuffer.left(newline).trimmed();
        lineBuffer.remove(0, newline + 1);
        // The engine reports nothing that counts; only ffmpeg's progress blocks do.
        if (stage == SeparatingChunk || !line.startsWith("out_time_us="))
            continue;
        bool ok = false;
        // For example, "out_time_us=1500000" gives 1500 ms. While encoding with processingMs 60000
        // and two kinds, index 0, that makes stepFraction 0.025 and overall 0.86 + 0.14 * 0.025 /
        // 2 = 0.86175.
        qint64 micros = line.mid(int(sizeof("out_time_us=") - 1)).toLongLong(&ok, 10);
        if (!ok) // "N/A" before the first audio
            micros = 0;
        lastOutTimeUs = micros;
        sendProgress(overallFraction(stepFraction(micros / 1000)), stageLabel());
    }
}

void WorkerServer::processFinished(int exitCode, QProcess::ExitStatus status)
{
    // A child killed by stop() ends here without a second report.
    if (ended)
        return;
    // The child's last progress lines, so its final output time is known.
    readProgress();
    // Read whole after the exit; it feeds both the failure text and the empty-output check.
    const QByteArray standardError = process.readAllStandardError();
    // Every stage except SeparatingChunk runs ffmpeg.
    const bool ffmpegRun = stage != SeparatingChunk;
    const QStringList arguments = process.arguments();
    // Besides a nonzero exit or a crash, an ffmpeg run fails if its standard error reports a write
    // failure for its last argument, which is the output path.
    if (exitCode != 0 || status == QProcess::CrashExit
        || (ffmpegRun
            && ov::FfmpegErrors::reportsWriteFailure(standardError,
                                                     arguments.isEmpty() ? QString() : arguments.last()))) {
        const QString said = QString::fromLocal8Bit(standardError);
        // ffmpeg's end is said as the main program says its own ffmpeg's, its words after
        // that line; the engine's words go as they are.
        fail(ffmpegRun ? ov::FfmpegErrors::workerReport(status, exitCode, said) : said.trimmed());
        return;
    }
    // ffmpeg can exit with 0 and still have written no audio.
    if (stage != SeparatingChunk) {
        const QString problem = emptyOutputProblem(standardError);
        if (!problem.isEmpty()) {
            fail(problem);
            return;
        }
    }
    const int n = static_cast<int>(chunkStartsMs.size());
    switch (stage) {
    case Preparing: {
        // The probe's length is not what the source holds: a damaged file decodes to less,
        // and chunks planned past the decoded end would come back empty.
        const std::optional<WaveHeader> mixture = readWaveHeader(mixturePath);
        if (!mixture || mixture->frames() < 1) {
            fail(tr("The source file holds no audio that can be decoded."));
            return;
        }
        // The length is rounded up, so a partial last millisecond still gets planned.
        mixtureMs = mixture->durationMsRoundedUp();
        // When processingMs is below 1 no plan is built, and the empty plan fails just below.
        if (processingMs >= 1)
            buildChunkPlan();
        if (chunkStartsMs.isEmpty()) {
            fail(tr("Unable to create an audio chunk plan."));
            return;
        }
        // -1 so that startNextChunk()'s increment starts at chunk 0.
        chunkIndex = -1;
        startNextChunk();
        return;
    }
    case ExtractingChunk:
        // An extracted chunk goes straight on to separation of the same chunk index.
        startChunkSeparation();
        return;
    case SeparatingChunk:
        // The engine's exit code alone is not trusted: both stems must hold at least one frame.
        if (!hasAudio(chunkVocalsPaths.at(chunkIndex))
            || !hasAudio(chunkInstrumentalPaths.at(chunkIndex))) {
            fail(tr("The separation model did not produce the expected audio chunks."));
            return;
        }
        // With a single chunk, its input is left in place.
        if (n >= 2)
            QFile::remove(chunkInputPaths.at(chunkIndex));
        // A chunk's full slice is reached here. For example, with n = 4 and chunkIndex 1 this
        // gives 0.08 + 0.7 * 2 / 4 = 0.43.
        sendProgress(kPrepareShare + kChunksShare * (chunkIndex + 1) / n,
                     tr("Finished audio chunk %1 of %2").arg(chunkIndex + 1).arg(n));
        startNextChunk();
        return;
    case JoiningVocals:
    case JoiningInstrumental: {
        const bool vocals = stage == JoiningVocals;
        const JoinStep& step = joinSteps.at(joinStepIndex);
        // Every join step's output must hold audio, not just the final one.
        if (!hasAudio(step.output)) {
            fail(vocals ? tr("Unable to join the separated vocal chunks.")
                        : tr("Unable to join the separated instrumental chunks."));
            return;
        }
        // Pieces of an earlier stage are read by this join only.
        for (const QString& input : step.inputs) {
            if (joinIntermediates.contains(input))
                QFile::remove(input);
        }
        // More steps remain, so this step's output length is added to the completed part of the
        // band.
        if (joinStepIndex + 1 < joinSteps.size()) {
            joinDoneMs += step.outputMs;
            startNextJoinStep();
            return;
        }
        // The vocal joins are followed by the instrumental joins, and those by encoding.
        if (vocals) {
            vocalsStemPath = step.output;
            startStitching(false);
        } else {
            instrumentalStemPath = step.output;
            beginOutputEncoding();
        }
        return;
    }
    case Encoding: {
        const QString written = outputs.at(encodeIndex).writePath();
        // QFileInfo reports size 0 for a missing file, so this catches both a missing file and an
        // empty one.
        if (QFileInfo(written).size() < 1) {
            fail(tr("The encoded %1 track is missing or empty.").arg(outputKinds.at(encodeIndex)));
            return;
        }
        startNextEncoding();
        return;
    }
    default:
        // Reached only in Idle, where no child runs.
        return;
    }
}

QString WorkerServer::emptyOutputProblem(const QByteArray& standardError) const
{
    const QString text = QString::fromLocal8Bit(standardError);
    const qsizetype at = text.indexOf(QLatin1String(kNothingEncoded));
    // A final output time of 0 means the same, whatever ffmpeg said.
    if (at < 0 && lastOutTimeUs != 0)
        return {};
    // An empty mixture always means the source held nothing decodable.
    if (stage == Preparing)
        return tr("The source file holds no audio that can be decoded.");
    if (at < 0)
        return QString::fromLatin1(kNothingEncoded);
    // Returns ffmpeg's own line, from the marker to the end of that line.
    return text.mid(at).section(QLatin1Char('\n'), 0, 0).trimmed();
}

double WorkerServer::stepFraction(qint64 ms) const
{
    // Joins are measured against the combined output of all steps. Every other stage is measured
    // against processingMs.
    if ((stage == JoiningVocals || stage == JoiningInstrumental) && joinTotalMs >= 1)
        return qBound(0.0,
                      static_cast<double>(joinDoneMs + ms) / static_cast<double>(joinTotalMs),
                      1.0);
    // Guards the division below; no progress is shown when processingMs is below 1.
    if (processingMs < 1)
        return 0.0;
    return qBound(0.0, static_cast<double>(ms) / static_cast<double>(processingMs), 1.0);
}

void WorkerServer::processErrorOccurred(QProcess::ProcessError error)
{
    // Only FailedToStart is handled here; other error kinds are left to processFinished().
    if (ended || error != QProcess::FailedToStart)
        return;
    fail(tr("Unable to start %1: %2").arg(process.program(), process.errorString()));
}

void WorkerServer::buildChunkPlan()
{
    // Planned over the decoded mixture length, not the requested processing length.
    const ChunkPlan plan = WorkerCommands::buildChunkPlan(mixtureMs, tempDir.path(), mixturePath);
    chunkStartsMs = plan.startsMs;
    chunkLengthsMs = plan.lengthsMs;
    chunkInputPaths = plan.inputPaths;
    chunkVocalsPaths = plan.vocalsPaths;
    chunkInstrumentalPaths = plan.instrumentalPaths;
}

QString WorkerServer::separatorPath() const
{
    // The engine, its models and ffmpeg are all found relative to the application directory.
    return WorkerCommands::separatorPath(QCoreApplication::applicationDirPath());
}

QString WorkerServer::vocalsModelPath() const
{
    return WorkerCommands::vocalsModelPath(QCoreApplication::applicationDirPath());
}

QString WorkerServer::accompanimentModelPath() const
{
    return WorkerCommands::accompanimentModelPath(QCoreApplication::applicationDirPath());
}

QString WorkerServer::ffmpegPath() const
{
    return WorkerCommands::ffmpegPath(QCoreApplication::applicationDirPath());
}

QString WorkerServer::outputPath(const QString& kind) const
{
    return WorkerCommands::outputPath(request, kind);
}

void WorkerServer::send(const QJsonObject& message)
{
    QTextStream out(stdout);
    // One compact JSON object per line, flushed at once so that the reader gets each line as it is
    // written.
    out << QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)) << '\n';
    out.flush();
}

void WorkerServer::sendProgress(double fraction, const QString& stageText)
{
    send(QJsonObject{
        {QStringLiteral("type"), QStringLiteral("progress")},
        {QStringLiteral("progress"), tidyFraction(fraction)},
        {QStringLiteral("stage"), stageText},
    });
}

double WorkerServer::overallFraction(double f) const
{
    // Both are at least 1, so nothing divides by zero before the plan or the kinds exist.
    const double n = qMax<qsizetype>(1, chunkStartsMs.size());
    const double k = qMax<qsizetype>(1, outputKinds.size());
    switch (stage) {
    case Preparing:
        return kPrepareShare * f;
    case ExtractingChunk:
        return kPrepareShare + kChunksShare * (chunkIndex + kExtractionPartOfChunk * f) / n;
    case SeparatingChunk:
        // The engine reports no progress, so separation holds at the end of the extraction tenth
        // whatever f is.
        return kPrepareShare + kChunksShare * (chunkIndex + kExtractionPartOfChunk) / n;
    case JoiningVocals:
        return kChunksEnd + kJoinShare * f;
    case JoiningInstrumental:
        return kJoinInstrumentalStart + kJoinShare * f;
    case Encoding:
        // Kinds share the encode band evenly. With two kinds, the second starts at 0.86 + 0.14 * 1
        // / 2 = 0.93.
        return kEncodeStart + kEncodeShare * (encodeIndex + f) / k;
    default:
        return 0.0;
    }
}

QString WorkerServer::stageLabel() const
{
    const int n = static_cast<int>(chunkStartsMs.size());
    switch (stage) {
    case Preparing:
        return WorkerRequest::readBool(request, QStringLiteral("preview"), false)
            ? tr("Preparing preview audio...")
            : tr("Preparing audio for the separation model...");
    case ExtractingChunk:
        // Chunk numbers are shown counting from 1.
        return tr("Preparing audio chunk %1 of %2...").arg(chunkIndex + 1).arg(n);
    case SeparatingChunk:
        return tr("Separating audio chunk %1 of %2...").arg(chunkIndex + 1).arg(n);
    case JoiningVocals:
        return tr("Joining vocal chunks...");
    case JoiningInstrumental:
        return tr("Joining instrumental chunks...");
    case Encoding:
        // value() yields an empty kind when encodeIndex is out of range.
        return tr("Encoding %1 track...").arg(outputKinds.value(encodeIndex));
    default:
        return {};
    }
}

} // namespace ovworker
