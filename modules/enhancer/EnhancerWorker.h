#pragma once

#include "EnhancerJob.h"
#include "RunOwner.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace ov {

class FfmpegLocator;

// Enhances one recording in three child runs of its own process, outside the shared ffmpeg
// queue: ffmpeg makes a 48 kHz 16-bit working copy, deep-filter denoises it, ffmpeg encodes
// the result with the source's tags. Every accepted start ends with exactly one of
// completed(), failed() or cancelled(); the work folder is gone before that signal.
// The output is the job's outputPath: the owner chose it and deals with what is there
// after the run (checks, puts in place or removes it). A step of ffmpeg that exits 0
// having encoded nothing has failed. A child that a signal stopped fails the job with the
// sentence that names the child and the signal, its log below; one that cancel() stopped
// cancels it.
class EnhancerWorker : public QObject
{
    Q_OBJECT

public:
    enum Stage { Idle = 0, Preparing = 1, Filtering = 2, Encoding = 3 };

    // The locator is not owned; without one no job starts.
    explicit EnhancerWorker(FfmpegLocator* locator, QObject* parent = nullptr);
    // Kills a running child and waits for it; emits nothing and touches no output.
    ~EnhancerWorker() override;

    // Ignored while a job runs. May emit progressChanged() and failed() before returning.
    void start(const ov::EnhancerJob& job);
    // Does nothing when idle.
    void cancel();

    // <program folder>/tools/deep-filter, the one place looked at.
    QString deepFilterPath() const;
    // Whether a job runs (from an accepted start until its last signal).
    bool isBusy() const;
    // The child process, which the owner asks whether it runs before cancelling.
    const QProcess& childProcess() const { return process; }

    // The three command lines, built from the job and the paths of the run.
    static QStringList preparingArguments(const QString& sourcePath, const QString& workingInputPath);
    static QStringList filteringArguments(int mode, const QString& filteredFolder,
                                          const QString& workingInputPath);
    static QStringList encodingArguments(const ov::EnhancerJob& job, const QString& filteredPath,
                                         const QString& outputPath);
    static QString stageName(int stage);

    static constexpr int kMaximumMessageLength = 2200;

signals:
    void progressChanged(double progress, const QString& stage);
    void completed(const ov::EnhancerResult& result);
    void failed(const QString& message);
    void cancelled();

private:
    void startPreparing();
    void startFiltering();
    void startEncoding();
    void launch(const QString& program, const QStringList& arguments, Stage stage);
    void readStandardOutput();
    void readStandardError();
    void parseProgressLine(const QByteArray& line);
    void onFilteringEstimate();
    void handleFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void handleProcessError(QProcess::ProcessError error);
    // `childsLog`: `detail` is what ffmpeg wrote, passed on as a log (FailureText::asLog).
    void failCurrentStage(const QString& detail, bool childsLog = false);
    void failBeforeStart(const QString& message);
    // The child was ended by a signal it did not get from cancel(): said as the other tools
    // say it, the child named, its standard error behind the sentence.
    void failStoppedBySignal(int signalNumber);
    // ffmpeg's step ended with status 0 but wrote no audio.
    bool encodedNothing() const;
    void resetRunState();

    FfmpegLocator* locator = nullptr;
    QProcess process;
    QTimer estimateTimer;
    QElapsedTimer filterClock;
    std::unique_ptr<RunOwner::WorkFolder> workspace;
    EnhancerJob job;
    Stage stage = Idle;
    QByteArray stdoutBuffer;
    QByteArray stderrBuffer;
    QString workingInputPath;
    QString filteredPath;
    QString outputPath;
    bool progressSeen = false; // the running ffmpeg step reported its output time
    qint64 processedMs = 0;    // the last output time it reported
    bool cancelRequested = false;
    bool finishHandled = false;
};

} // namespace ov
