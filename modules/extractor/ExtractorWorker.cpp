/*
 * Turns one ExtractorJob into an ffmpeg command and expected duration, then runs both through the
 * inherited FfmpegJobWorker.
 */
#include "ExtractorWorker.h"

#include "ExtractorCommandBuilder.h"

namespace ov {

ExtractorWorker::ExtractorWorker(FfmpegLocator* locator, QObject* parent)
    : FfmpegJobWorker(locator, parent)
{
}

void ExtractorWorker::start(const ExtractorJob& job)
{
    startRun(ExtractorCommandBuilder::build(job), ExtractorCommandBuilder::expectedDurationMs(job));
}

} // namespace ov
