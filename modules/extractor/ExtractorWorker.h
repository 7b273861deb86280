#pragma once

#include "ExtractorJob.h"
#include "FfmpegJobWorker.h"

namespace ov {

// Runs the ffmpeg command of one extraction at a time through the shared ffmpeg queue.
// Every start ends with exactly one of completed(), failed() or cancelled(). A run that
// ends well but encoded nothing (a range that starts at the end of the file) has failed,
// also where ffmpeg does not say so itself.
class ExtractorWorker : public FfmpegJobWorker
{
    Q_OBJECT

public:
    // The locator is not owned and must outlive the worker.
    explicit ExtractorWorker(FfmpegLocator* locator, QObject* parent = nullptr);

    // Ignored while a run is queued or running: a second run would take the first one's
    // process away without an end being reported. The job's outputPath is where ffmpeg
    // writes.
    void start(const ov::ExtractorJob& job);
};

} // namespace ov
