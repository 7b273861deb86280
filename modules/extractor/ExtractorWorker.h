#pragma once

#include "ExtractorJob.h"

#include <QObject>

namespace ov {

class FfmpegLocator;
class FfmpegProcess;

// Runs the ffmpeg command of one extraction at a time through the shared ffmpeg queue.
// Every start ends with exactly one of completed(), failed() or cancelled(). A run that
// ends well but encoded nothing (a range that starts at the end of the file) has failed,
// also where ffmpeg does not say so itself.
class ExtractorWorker : public QObject
{
    Q_OBJECT

public:
    // The locator is not owned and must outlive the worker.
    explicit ExtractorWorker(FfmpegLocator* locator, QObject* parent = nullptr);

    // Ignored while a run is queued or running: a second run would take the first one's
    // process away without an end being reported.
    void start(const ov::ExtractorJob& job);
    // Does nothing before the first start or after the run has ended.
    void cancel();
    bool isRunning() const;

signals:
    void progressChanged(double progress);
    void completed();
    void failed(const QString& message);
    // Also when the run was cancelled while it still waited in the queue.
    void cancelled();

private:
    FfmpegLocator* locator = nullptr;
    FfmpegProcess* process = nullptr; // the latest run's, child of the worker
};

} // namespace ov
