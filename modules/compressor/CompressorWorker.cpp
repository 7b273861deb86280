/*
 * Starts one Compressor item as a run of the inherited job worker, giving it the ffmpeg arguments
 * built from the item and options and the source's duration in milliseconds.
 */
#include "CompressorWorker.h"

#include "CompressorCommandBuilder.h"

namespace ov {

CompressorWorker::CompressorWorker(FfmpegLocator* locator, QObject* parent)
    : FfmpegJobWorker(locator, parent)
{
}

void CompressorWorker::start(const CompressorItem& item, const CompressorOptions& options)
{
    startRun(CompressorCommandBuilder::build(item, options), item.info.durationMs);
}

} // namespace ov
