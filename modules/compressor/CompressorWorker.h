#pragma once

#include "CompressorItem.h"
#include "CompressorOptions.h"

#include <QObject>
#include <QString>

namespace ov {

class FfmpegLocator;
class FfmpegProcess;

// Runs the ffmpeg command of one Compressor item at a time. Every start ends with exactly
// one of completed(), failed() or cancelled(), after any number of progressChanged().
class CompressorWorker : public QObject
{
    Q_OBJECT

public:
    // The locator is not owned and is asked for ffmpeg at every start.
    explicit CompressorWorker(FfmpegLocator* locator, QObject* parent = nullptr);

    // Start only after the previous run's last signal. A run whose output would replace its
    // source never starts: it fails, from the event loop, with a message saying so.
    void start(const ov::CompressorItem& item, const ov::CompressorOptions& options);
    // Cancels a waiting or running run; does nothing before the first start or after the end.
    void cancel();

signals:
    void progressChanged(double progress);
    void completed();
    // The process's message unchanged.
    void failed(const QString& message);
    // Also when the run was still waiting in the ffmpeg queue.
    void cancelled();

private:
    FfmpegLocator* locator = nullptr;
    FfmpegProcess* process = nullptr; // the latest run's, child of the worker
};

} // namespace ov
