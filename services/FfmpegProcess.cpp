/*
 * Runs ffmpeg children under a limit shared by every instance in the program. start launches at
 * once while a slot is free, and otherwise appends the instance to a shared FIFO of guarded
 * pointers. Each end of a child releases its slot and pumps that queue. Progress comes as
 * key=value lines on standard output; these are buffered, split at newlines and parsed, and each
 * "progress=" line closes a block and emits a fraction. onFinished picks the single end signal
 * from the cancel state, exit status, exit code, standard error text and the last output time.
 * runSerial and finished keep deferred reports of earlier runs, and second end reports, from
 * landing.
 */
#include "FfmpegProcess.h"

#include "ChildProcess.h"
#include "FailureText.h"
#include "FfmpegErrors.h"

#include <QList>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace ov {

namespace {

// Shared by all instances; runningCount is the number of instances whose holdsSlot is true.
int maxParallel = 2;
int runningCount = 0;

QList<QPointer<FfmpegProcess>>& waitQueue()
{
    // QPointer entries become null when their instance is deleted, and pumpQueue skips them.
    static QList<QPointer<FfmpegProcess>> queue;
    return queue;
}

// Time between writing ffmpeg's quit key and killing the child.
constexpr int kKillDelayMs = 1200;
// Characters of standard error kept at most in a failure message.
constexpr qsizetype kMessageTailLength = 2400;

// Searched for in standard error to tell a run that encoded nothing.
const char kEmptyOutputText[] = "Output file is empty, nothing was encoded";

} // namespace

FfmpegProcess::FfmpegProcess(QString program, QObject* parent)
    : QObject(parent)
    , program(std::move(program))
{
    // Kept apart so the progress lines on standard output are never mixed with the log on standard
    // error.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    dieWithProgram(process);
    connect(&process, &QProcess::started, this, &FfmpegProcess::started);
    connect(&process, &QProcess::readyReadStandardOutput, this, &FfmpegProcess::readStdout);
    connect(&process, &QProcess::readyReadStandardError, this, &FfmpegProcess::readStderr);
    connect(&process, &QProcess::errorOccurred, this, &FfmpegProcess::onErrorOccurred);
    connect(&process, &QProcess::finished, this, &FfmpegProcess::onFinished);
}

FfmpegProcess::~FfmpegProcess()
{
    // Leaving the queue first means pumpQueue can never launch this instance while it is being
    // destroyed.
    removeFromQueue();
    queued = false;
    // A held slot is passed on to the oldest waiting run once the child has ended.
    if (holdsSlot) {
        endChild(process);
        releaseSlot();
        pumpQueue();
    }
    // The embedded child outlives this body; nothing it reports may reach a half-destroyed object.
    disconnect(&process, nullptr, this, nullptr);
}

void FfmpegProcess::setMaximumParallelProcesses(int count)
{
    // For example, 0 gives 1 and 10 gives 6. Raising the limit starts waiting runs at once.
    maxParallel = std::clamp(count, 1, 6);
    pumpQueue();
}

int FfmpegProcess::maximumParallelProcesses()
{
    return maxParallel;
}

int FfmpegProcess::runningProcessCount()
{
    return runningCount;
}

void FfmpegProcess::start(const QStringList& arguments, qint64 expectedDurationMs)
{
    if (queued || holdsSlot || process.state() != QProcess::NotRunning)
        return;

    // A new serial makes the single-shot timers of any earlier run return without acting.
    ++runSerial;
    processedUs = 0;
    progressSeen = false;
    endReported = false;
    totalSizeBytes = -1;
    speed = 0.0;
    this->expectedDurationMs = expectedDurationMs;
    stdoutBuffer.clear();
    stderrBuffer.clear();
    cancelRequested = false;
    finished = false;
    this->arguments = arguments;

    // With a limit of 2 and 2 children running, this run waits until one of them ends.
    if (runningCount < maxParallel) {
        launch();
        return;
    }
    queued = true;
    waitQueue().append(QPointer<FfmpegProcess>(this));
}

void FfmpegProcess::cancel()
{
    // A queued run has no child, so cancelled() is emitted from the event loop, and only if this
    // is still the same, unfinished run.
    if (queued) {
        removeFromQueue();
        cancelRequested = true;
        queued = false;
        const quint64 serial = runSerial;
        QTimer::singleShot(0, this, [this, serial] {
            if (serial != runSerial || finished)
                return;
            finished = true;
            emit cancelled();
        });
        return;
    }
    // Nothing is queued, held or alive, for example after the run ended, so there is nothing to
    // cancel.
    if (!holdsSlot && process.state() == QProcess::NotRunning)
        return;

    cancelRequested = true;
    // ffmpeg's interactive quit; the tools pass -nostdin, so the kill below usually ends it.
    process.write("q\n");
    const quint64 serial = runSerial;
    // The kill ends the child, and onFinished then reports cancelled() because cancelRequested is
    // set.
    QTimer::singleShot(kKillDelayMs, this, [this, serial] {
        if (serial == runSerial && cancelRequested && process.state() != QProcess::NotRunning)
            process.kill();
    });
}

bool FfmpegProcess::isRunning() const
{
    return queued || holdsSlot || process.state() != QProcess::NotRunning;
}

QString FfmpegProcess::standardErrorText() const
{
    return QString::fromLocal8Bit(stderrBuffer);
}

void FfmpegProcess::readStdout()
{
    stdoutBuffer.append(process.readAllStandardOutput());
    drainStdout();
}

void FfmpegProcess::drainStdout()
{
    qsizetype newline;
    // A trailing partial line stays in the buffer until its newline arrives.
    while (!stdoutBuffer.isEmpty() && (newline = stdoutBuffer.indexOf('\n')) >= 0) {
        const QByteArray line = stdoutBuffer.left(newline).trimmed();
        stdoutBuffer.remove(0, newline + 1);
        parseProgressLine(line);
    }
}

void FfmpegProcess::readStderr()
{
    stderrBuffer.append(process.readAllStandardError());
}

void FfmpegProcess::onErrorOccurred(QProcess::ProcessError error)
{
    // Only a failed start ends the run here; after other errors QProcess still emits finished,
    // which onFinished handles.
    if (error != QProcess::FailedToStart || finished)
        return;
    // The slot is released before the signal, so a listener may start the next run from inside it.
    releaseSlot();
    finished = true;
    if (cancelRequested)
        emit cancelled();
    else
        emit failed(tr("Unable to start FFmpeg: %1").arg(process.errorString()));
    pumpQueue();
}

void FfmpegProcess::onFinished(int exitCode, QProcess::ExitStatus status)
{
    // The last progress block can arrive only now; it must be parsed before processedUs is judged.
    stdoutBuffer.append(process.readAllStandardOutput());
    drainStdout();
    stderrBuffer.append(process.readAllStandardError());
    releaseSlot();

    if (!finished) {
        finished = true;
        if (cancelRequested) {
            emit cancelled();
        } else if (status != QProcess::NormalExit) {
            // The tail of ffmpeg's output would only show its banner or last frame line.
            emit failed(signalMessage(exitCode));
        } else if (exitCode != 0
                   || FfmpegErrors::reportsWriteFailure(stderrBuffer,
                                                        arguments.isEmpty() ? QString() : arguments.last())) {
            // The tail of standard error is the message when ffmpeg exited non-zero or reported a
            // write failure for the last argument, which is taken as the output path.
            emit failed(failureMessage(exitCode));
        } else if (const QString empty = emptyOutputMessage(); !empty.isEmpty()) {
            // ffmpeg exits 0 when nothing was encoded, yet the output is then useless.
            emit failed(empty);
        } else if (progressSeen && processedUs <= 0) {
            // Some muxers (FLAC, OGG, M4A) write a header and exit 0 without the warning
            // above; a run whose final output time is 0 still encoded nothing. A cut of one
            // millisecond ends at 998 us: counted in microseconds, that is not nothing.
            emit failed(tr("Output file is empty, nothing was encoded."));
        } else {
            // A success always ends with a fraction of 1.0, even if no "end" block was read.
            emit progressChanged(1.0, expectedDurationMs, speed);
            emit succeeded();
        }
    }
    // Pumped after the signals, so a run started by a listener is not overtaken by a queued one.
    pumpQueue();
}

QString FfmpegProcess::failureMessage(int exitCode) const
{
    QString message = QString::fromLocal8Bit(stderrBuffer).trimmed();
    if (message.isEmpty())
        return tr("FFmpeg exited with code %1.").arg(exitCode);
    // For example, 3000 characters of standard error keep the last 2400, and then the partial
    // first line of those is dropped.
    if (message.size() > kMessageTailLength) {
        message = message.right(kMessageTailLength);
        // From the start of a line: a line cut anywhere may begin inside a file's name.
        const qsizetype lineStart = message.indexOf(QLatin1Char('\n')) + 1;
        // lineStart is 0 when there is no newline, and equals the size when the newline is the
        // last character; in both cases the text is kept whole.
        if (lineStart > 0 && lineStart < message.size())
            message.remove(0, lineStart);
    }
    // ffmpeg's words as lines, so that they are never taken for a sentence of ours.
    return FailureText::asLog(message);
}

QString FfmpegProcess::signalMessage(int signalNumber)
{
    // QProcess reports the signal's number as the exit code of a crashed child.
    return FfmpegErrors::stoppedBySignal(signalNumber);
}

QString FfmpegProcess::emptyOutputMessage() const
{
    // The last occurrence is used; the message runs from there to the end of that line.
    const qsizetype at = stderrBuffer.lastIndexOf(kEmptyOutputText);
    if (at < 0)
        return QString();
    qsizetype end = stderrBuffer.indexOf('\n', at);
    if (end < 0)
        end = stderrBuffer.size();
    return QString::fromLocal8Bit(stderrBuffer.mid(at, end - at)).trimmed();
}

FfmpegProcess::OutputReport FfmpegProcess::outputReport() const
{
    return {endReported, processedUs, totalSizeBytes, expectedDurationMs};
}

void FfmpegProcess::releaseSlot()
{
    if (!holdsSlot)
        return;
    holdsSlot = false;
    // The floor keeps the shared count from going below zero.
    runningCount = std::max(0, runningCount - 1);
}

void FfmpegProcess::pumpQueue()
{
    auto& queue = waitQueue();
    // Entries that are null, cancelled or already launched are dropped without taking a slot, and
    // the loop moves on to the next one.
    while (runningCount < maxParallel && !queue.isEmpty()) {
        const QPointer<FfmpegProcess> next = queue.takeFirst();
        if (next && next->queued && !next->cancelRequested && !next->holdsSlot)
            next->launch();
    }
}

void FfmpegProcess::launch()
{
    if (cancelRequested || holdsSlot)
        return;
    queued = false;
    holdsSlot = true;
    ++runningCount;
    process.setProgram(program);
    process.setArguments(arguments);
    // Opened for writing too, so cancel() can send "q" to the child's standard input.
    process.start(QIODevice::ReadWrite);
}

void FfmpegProcess::removeFromQueue()
{
    waitQueue().removeIf([this](const QPointer<FfmpegProcess>& entry) { return entry == this; });
}

void FfmpegProcess::parseProgressLine(const QByteArray& line)
{
    const qsizetype equals = line.indexOf('=');
    // Rejects lines without '=' and lines whose key is empty.
    if (equals < 1)
        return;
    const QByteArray key = line.left(equals);
    const QByteArray value = line.mid(equals + 1);

    if (key == "out_time_us" || key == "out_time_ms") {
        bool ok = false;
        const qint64 us = value.toLongLong(&ok, 10);
        // Both keys are stored as microseconds; an unreadable value counts as 0.
        processedUs = ok ? us : 0;
    } else if (key == "speed") {
        QByteArray number = value;
        // "1.5x" gives 1.5; "N/A" and infinite values give 0.
        if (number.endsWith('x'))
            number.chop(1);
        bool ok = false;
        const double parsed = number.toDouble(&ok);
        speed = ok && std::isfinite(parsed) ? parsed : 0.0;
    } else if (key == "total_size") {
        bool ok = false;
        const qint64 bytes = value.toLongLong(&ok, 10);
        // An unreadable value such as "N/A" means "not reported", -1.
        totalSizeBytes = ok ? bytes : -1;
    } else if (key == "progress") {
        progressSeen = true;
        // Each block's "progress=" line overwrites endReported, so it reflects only the latest
        // block.
        endReported = value == "end";
        // What ffmpeg still writes while it is being stopped is no longer the job's
        // progress: a cancelled job shows where it was when the user cancelled it.
        if (cancelRequested)
            return;
        double fraction;
        // For example, 30,000,000 us is 30000 ms; against an expected 60000 ms that gives 0.5. The
        // integer division makes 998 us count as 0 ms here.
        if (expectedDurationMs >= 1)
            fraction = std::clamp(double(processedUs / 1000) / double(expectedDurationMs), 0.0, 1.0);
        else
            fraction = value == "end" ? 1.0 : 0.0;
        emit progressChanged(fraction, processedUs / 1000, speed);
    }
}

} // namespace ov
