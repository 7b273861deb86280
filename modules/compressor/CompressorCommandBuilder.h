#pragma once

#include "CompressorItem.h"
#include "CompressorOptions.h"

#include <QStringList>

namespace ov {

// The ffmpeg argument list (without the program) that compresses one item. Reads no setting
// and touches no file; the expected duration that goes with it is the item's info.durationMs.
class CompressorCommandBuilder
{
public:
    // Paths go on the command line absolute and cleaned, so no file name can read as an
    // option or a protocol. The item's bit rate is clamped to what the encoder accepts for
    // the job's sample rate and channels.
    static QStringList build(const CompressorItem& item, const CompressorOptions& options);
};

} // namespace ov
