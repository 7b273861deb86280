#pragma once

#include "EditorJob.h"
#include "FfmpegJobWorker.h"

namespace ov {

// Runs one render of an edit list as one ffmpeg process through the shared queue. Every
// start ends with exactly one of completed(), failed() or cancelled(); a run that exits
// well without having encoded anything has failed.
class EditorWorker : public FfmpegJobWorker
{
    Q_OBJECT

public:
    // The locator is not owned and must outlive the worker.
    explicit EditorWorker(FfmpegLocator* locator, QObject* parent = nullptr);

    // `writePath` is where ffmpeg writes (a temporary sibling when an existing file is to be
    // replaced); empty means the job's output path. Ignored while a run is queued or running:
    // a second run would take the first one's process away before its end is reported.
    void start(const ov::EditorJob& job, const QString& writePath = QString());
};

} // namespace ov
