#pragma once

#include "EditorJob.h"

#include <QObject>

namespace ov {

class FfmpegLocator;
class FfmpegProcess;

// Runs one render of an edit list as one ffmpeg process through the shared queue. Every
// start ends with exactly one of completed(), failed() or cancelled(); a run that exits
// well without having encoded anything has failed.
class EditorWorker : public QObject
{
    Q_OBJECT

public:
    // The locator is not owned and must outlive the worker.
    explicit EditorWorker(FfmpegLocator* locator, QObject* parent = nullptr);

    // `writePath` is where ffmpeg writes (a temporary sibling when an existing file is to be
    // replaced); empty means the job's output path.
    void start(const ov::EditorJob& job, const QString& writePath = QString());
    // Does nothing before the first start or after the run has ended.
    void cancel();
    bool isRunning() const;

signals:
    void progressChanged(double fraction);
    void completed();
    void failed(const QString& message);
    void cancelled();

private:
    FfmpegLocator* locator = nullptr;
    FfmpegProcess* process = nullptr; // the latest run's, child of the worker
};

} // namespace ov
