#pragma once

#include "RunOwner.h"
#include "VocalsJob.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QTimer>

#include <memory>

namespace ov {

// The main program's side of the vocal worker: starts OrvelleVocalWorker, writes one
// request line and turns its reply lines into signals. One run at a time, no queue.
class VocalWorkerClient : public QObject
{
    Q_OBJECT

public:
    explicit VocalWorkerClient(QObject* parent = nullptr);
    ~VocalWorkerClient() override;

    // Ignored while a run is starting or running.
    void start(const VocalsJob& job);
    // Asks the worker to end (it removes what it wrote) and kills it when it has not ended
    // after a grace time; the run then ends with cancelled(), and an error reply the worker
    // sends on its way out is not passed on.
    void cancel();
    // A run is active until the worker process has ended, not only until its final reply.
    bool isActive() const;
    // The worker normally sits beside the main program; tests point at another program.
    void setWorkerProgram(const QString& path);

    // Limits for what a reply may say: a fraction of the job, and a processing length of at
    // most a year. Anything outside (or not a number at all) is brought inside.
    static double clampProgress(double progress);
    static qint64 clampDurationMs(double durationMs);

    // The request line's object for `job`, its 13 keys with the values the worker reads.
    static QJsonObject requestFor(const VocalsJob& job, int logicalProcessors);
    // The temporary folder of the current run; empty when none runs.
    QString runTempPath() const;
    // Inference threads for a machine with this many logical processors.
    static int threadCountFor(int logicalProcessors);
    // The client's own words when the worker could not be started (failed()).
    static QString notStartedText();

signals:
    void progressChanged(double progress, const QString& stage);
    void completed(const ov::VocalsResult& result);
    // The worker could not start, sent an error reply, or ended without a final reply.
    void failed(const QString& message);
    // Emitted once when a run ends after cancel().
    void cancelled();
    // The worker process of a run has ended and the client is idle: emitted after the run's
    // last signal above, unless a handler of that signal has started the next run already.
    // A run that could not start has no process and so no end.
    void workerEnded();

private:
    void readLines();
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);

    QProcess process;
    // The worker's system temporary folder for one run. A killed worker cannot remove its
    // work folder (chunk WAVs of a whole song), so it lives in here and goes with the run,
    // or, when the program itself was killed, with the next program's start.
    std::unique_ptr<RunOwner::WorkFolder> runTempDir;
    QByteArray buffer;
    QString workerProgram;
    // Kills a cancelled worker that has not ended within its grace time.
    QTimer killTimer;
    bool cancelling = false;
    bool terminalReplySeen = false;
};

} // namespace ov
