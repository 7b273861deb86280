#pragma once

#include "ExtractorJob.h"

#include <QStringList>

namespace ov {

// Turns an extraction job into ffmpeg's argument list. It is the one place that knows the
// encoders' limits: a bit rate or sample rate the encoder would refuse is moved to the
// nearest one it accepts. Touches no file and reads no setting.
class ExtractorCommandBuilder
{
public:
    // The arguments without the program name; input and output paths made absolute.
    static QStringList build(const ov::ExtractorJob& job);
    // What the progress fraction is measured against: the range when it has a length, else
    // the whole file.
    static qint64 expectedDurationMs(const ov::ExtractorJob& job);
    // The bit rate in kbit/s that the list carries for a lossy format.
    static int effectiveBitrateKbps(const ov::ExtractorJob& job);
    // The "-ar" value the list carries, or 0 when it keeps the source's rate.
    static int outputSampleRate(const ov::ExtractorJob& job);
};

} // namespace ov
