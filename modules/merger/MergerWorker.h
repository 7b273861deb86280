#pragma once

#include "MergerJob.h"

#include <QObject>

namespace ov {

class FfmpegLocator;
class FfmpegProcess;

// Runs the one ffmpeg process of a merge through the program-wide ffmpeg queue. Every start
// ends with exactly one of completed(), failed() or cancelled(). A run that ends well but
// encoded nothing has failed, also where ffmpeg does not say so itself.
class MergerWorker : public QObject
{
    Q_OBJECT

public:
    // The locator is not owned and must outlive the worker.
    explicit MergerWorker(ov::FfmpegLocator* locator, QObject* parent = nullptr);

    // The earlier run's process, if any, is let go first: its late signals reach no one.
    void start(const ov::MergerJob& job);
    // Does nothing before the first start.
    void cancel();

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
