#pragma once

#include "FfmpegJobWorker.h"
#include "TrimmerJob.h"

namespace ov {

// Runs the ffmpeg command of one trim at a time through the shared ffmpeg queue. Every
// start ends with exactly one of completed(), failed() or cancelled(). A run that ends well
// but encoded nothing has failed, also where ffmpeg does not say so itself (FLAC).
class TrimmerWorker : public FfmpegJobWorker
{
    Q_OBJECT

public:
    // The locator is not owned and must outlive the worker.
    explicit TrimmerWorker(FfmpegLocator* locator, QObject* parent = nullptr);

    // Ignored while a run is queued or running: a second run would take the first one's
    // process away before its end is reported. The job's outputPath is where ffmpeg writes.
    void start(const ov::TrimmerJob& job);
};

} // namespace ov
