#pragma once

#include "CompressorItem.h"
#include "CompressorOptions.h"
#include "FfmpegJobWorker.h"

namespace ov {

// Runs the ffmpeg command of one Compressor item at a time through the shared ffmpeg
// queue. Every start ends with exactly one of completed(), failed() or cancelled(), after
// any number of progressChanged().
class CompressorWorker : public FfmpegJobWorker
{
    Q_OBJECT

public:
    // The locator is not owned and is asked for ffmpeg at every start.
    explicit CompressorWorker(FfmpegLocator* locator, QObject* parent = nullptr);

    // Ignored while a run is queued or running. The item's outputPath is where ffmpeg
    // writes; that it is none of the batch's sources is the caller's to make sure.
    void start(const ov::CompressorItem& item, const ov::CompressorOptions& options);
};

} // namespace ov
