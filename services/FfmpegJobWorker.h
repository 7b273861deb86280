#pragma once

#include "FfmpegProcess.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace ov {

class FfmpegLocator;

// What every tool worker that runs one ffmpeg command line per job shares: one run at a
// time through the program-wide ffmpeg queue, a second start refused while one is queued
// or running, an old run's process disconnected before it goes (a late report of it never
// reaches a new job), and exactly one of completed(), failed() or cancelled() per run.
// A run that exits 0 having encoded nothing has failed (FfmpegProcess decides that).
class FfmpegJobWorker : public QObject
{
    Q_OBJECT

public:
    // The locator is not owned and is asked for ffmpeg at every start.
    explicit FfmpegJobWorker(FfmpegLocator* locator, QObject* parent = nullptr);
    // A run still going is killed and waited for; nothing is emitted.
    ~FfmpegJobWorker() override;

    // Does nothing before the first start or after the run has ended.
    void cancel();
    // Ends a queued or running run at once: the child is killed and waited for, and
    // cancelled() is emitted before this returns. Nothing happens when no run is going.
    void stopNow();
    // From an accepted start until its last signal.
    bool isRunning() const;
    // What ffmpeg said of the output of the latest run (see OutputRun::verify).
    FfmpegProcess::OutputReport outputReport() const;

signals:
    // The child has started; a run still waiting for a free slot has not.
    void started();
    void progressChanged(double fraction);
    void completed();
    void failed(const QString& message);
    // Also when the run was cancelled while it still waited in the queue.
    void cancelled();

protected:
    // Starts a run of `arguments`; false, and nothing emitted, while a run is queued or
    // running.
    bool startRun(const QStringList& arguments, qint64 expectedDurationMs);

private:
    void dropProcess();

    FfmpegLocator* locator = nullptr;
    FfmpegProcess* process = nullptr; // the latest run's, child of the worker
};

} // namespace ov
