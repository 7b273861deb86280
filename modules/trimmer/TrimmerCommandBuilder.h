#pragma once

#include "TrimmerJob.h"

#include <QStringList>

namespace ov {

// Turns a trim job into ffmpeg's argument list: a seek, a length and an encoder setting.
// A bit rate or sample rate that the encoder would refuse becomes the nearest one it
// accepts. Touches no file and checks nothing about the range.
class TrimmerCommandBuilder
{
public:
    // The arguments without the program name; input and output paths made absolute.
    static QStringList build(const ov::TrimmerJob& job);
    // What the progress fraction is measured against: the plain range, even when empty.
    static qint64 expectedDurationMs(const ov::TrimmerJob& job);
    // The bit rate in kbit/s that the list carries for a lossy format.
    static int effectiveBitrateKbps(const ov::TrimmerJob& job);
    // The "-ar" value the list carries, or 0 when it keeps the source's rate.
    static int outputSampleRate(const ov::TrimmerJob& job);
};

} // namespace ov
