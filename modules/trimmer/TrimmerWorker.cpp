/*
 * Starts one trim by passing the built ffmpeg command and the trim's expected length to the shared
 * ffmpeg run base.
 */
#include "TrimmerWorker.h"

#include "TrimmerCommandBuilder.h"

namespace ov {

TrimmerWorker::TrimmerWorker(FfmpegLocator* locator, QObject* parent)
    : FfmpegJobWorker(locator, parent)
{
}

void TrimmerWorker::start(const TrimmerJob& job)
{
    startRun(TrimmerCommandBuilder::build(job), TrimmerCommandBuilder::expectedDurationMs(job));
}

} // namespace ov
