#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace ov {

// One ffmpeg run at a time, with progress read from "-progress pipe:1" on standard output.
// All instances share one limit on the children that run at once and one FIFO queue for
// the runs beyond it. Each run ends with exactly one of succeeded(), failed() or
// cancelled(); a run that waits in the queue emits nothing until it starts. A run that
// exits 0 having encoded nothing (ffmpeg says so, or its last progress block reports an
// output time of 0 us) has failed, and so has one whose output could not be written (ffmpeg
// 5.1 can exit 0 after "No space left on device" with a cut-off file), and a child that a
// signal ended.
class FfmpegProcess : public QObject
{
    Q_OBJECT

public:
    explicit FfmpegProcess(QString program, QObject* parent = nullptr);
    // Ends a running child and waits until it is reaped; its end is reported as usual.
    ~FfmpegProcess() override;

    // Clamped to 1..6; raising it starts waiting runs at once, oldest first.
    static void setMaximumParallelProcesses(int count);
    static int maximumParallelProcesses();
    static int runningProcessCount();

    // Ignored while a run is queued or running. Adds nothing to `arguments`.
    void start(const QStringList& arguments, qint64 expectedDurationMs);
    void cancel();

    bool isRunning() const;
    QString standardErrorText() const;

    // What ffmpeg's last progress block of the latest run said about its output.
    struct OutputReport
    {
        bool ended = false;          // "progress=end": the muxer finished, trailer included
        qint64 outTimeUs = 0;        // the output's length
        qint64 totalSizeBytes = -1;  // bytes the muxer wrote; -1 when not reported
        qint64 expectedMs = 0;       // the length the run was started with
    };
    OutputReport outputReport() const;

    // "FFmpeg was stopped by a signal (SIGKILL)." for a child that a signal ended.
    static QString signalMessage(int signalNumber);

signals:
    void started();
    // Never after cancel(): what a stopping child still reports is not the job's.
    void progressChanged(double progress, qint64 outTimeMs, double speed);
    void succeeded();
    // `message`: a sentence of ours, or the tail of ffmpeg's log from the start of a line, as
    // a log (FailureText::asLog), so that even one line of it is never taken for ours.
    void failed(const QString& message);
    void cancelled();

private slots:
    void readStdout();
    void readStderr();
    void onErrorOccurred(QProcess::ProcessError error);
    void onFinished(int exitCode, QProcess::ExitStatus status);

private:
    void releaseSlot();
    static void pumpQueue();
    void launch();
    void parseProgressLine(const QByteArray& line);
    void drainStdout();
    QString failureMessage(int exitCode) const;
    QString emptyOutputMessage() const;
    void removeFromQueue();

    QProcess process;
    QString program;
    QByteArray stdoutBuffer;
    QByteArray stderrBuffer;
    qint64 expectedDurationMs = 0;
    // ffmpeg's output time in microseconds: a run of 1 ms writes less than one millisecond.
    qint64 processedUs = 0;
    // A progress block arrived: only then does a final output time of 0 mean "empty".
    bool progressSeen = false;
    bool endReported = false;
    qint64 totalSizeBytes = -1;
    double speed = 0.0;
    bool cancelRequested = false; // cancel() was called for the current run
    bool queued = false;
    bool holdsSlot = false;
    bool finished = false;
    QStringList arguments;
    // Counts runs, so a deferred report of an earlier run never lands on a later one.
    quint64 runSerial = 0;
};

} // namespace ov
