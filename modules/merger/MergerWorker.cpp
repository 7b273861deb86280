/*
 * Starts a merge by passing the job's ffmpeg arguments and its total duration to the shared run
 * machinery.
 */
#include "MergerWorker.h"

#include "MergerCommandBuilder.h"

namespace ov {

MergerWorker::MergerWorker(FfmpegLocator* locator, QObject* parent)
    : FfmpegJobWorker(locator, parent)
{
}

void MergerWorker::start(const MergerJob& job)
{
    startRun(MergerCommandBuilder::build(job), job.totalDurationMs);
}

} // namespace ov
