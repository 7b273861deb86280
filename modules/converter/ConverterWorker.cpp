/*
 * Builds ffmpeg's arguments for one item from its options and hands them, with the item's
 * duration, to the base worker's run.
 */
#include "ConverterWorker.h"

#include "ConverterCommandBuilder.h"
#include "ConverterItem.h"
#include "ConverterOptions.h"

namespace ov {

ConverterWorker::ConverterWorker(FfmpegLocator* locator, QObject* parent)
    : FfmpegJobWorker(locator, parent)
{
}

void ConverterWorker::start(const ConverterItem& item, const ConverterOptions& options)
{
    startRun(ConverterCommandBuilder::build(item, options), item.info.durationMs);
}

} // namespace ov
