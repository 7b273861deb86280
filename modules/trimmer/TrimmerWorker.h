#pragma once

#include "TrimmerJob.h"

#include <QObject>

namespace ov {

class FfmpegLocator;
class FfmpegProcess;

// Runs the ffmpeg command of one trim at a time through the shared ffmpeg queue. Every
// start ends with exactly one of completed(), failed() or cancelled(). A run that ends well
// but encoded nothing has failed, also where ffmpeg does not say so itself (FLAC).
class TrimmerWorker : public QObject
{
    Q_OBJECT

public:
    // The locator is not owned and must outlive the worker.
    explicit TrimmerWorker(FfmpegLocator* locator, QObject* parent = nullptr);

    // Ignored while a run is queued or running: a second run would take the first one's
    // process away before its end is reported. The job's outputPath is where ffmpeg writes.
    void start(const ov::TrimmerJob& job);
    // Does nothing before the first start or after the run has ended.
    void cancel();
    bool isRunning() const;

signals:
    void progressChanged(double fraction);
    void completed();
    void failed(const QString& message);
    // Also when the run was cancelled while it still waited in the queue.
    void cancelled();

private:
    FfmpegLocator* locator = nullptr;
    FfmpegProcess* process = nullptr; // the latest run's, child of the worker
};

} // namespace ov
