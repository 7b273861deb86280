#pragma once

#include "FfmpegJobWorker.h"
#include "MergerJob.h"

namespace ov {

// Runs the one ffmpeg process of a merge through the program-wide ffmpeg queue. Every start
// ends with exactly one of completed(), failed() or cancelled(). A run that ends well but
// encoded nothing has failed, also where ffmpeg does not say so itself.
class MergerWorker : public FfmpegJobWorker
{
    Q_OBJECT

public:
    // The locator is not owned and must outlive the worker.
    explicit MergerWorker(ov::FfmpegLocator* locator, QObject* parent = nullptr);

    // Ignored while a merge is queued or running: a second run would take the first one's
    // process away before its end is reported. The job's outputPath is where ffmpeg writes.
    void start(const ov::MergerJob& job);
};

} // namespace ov
