#pragma once

#include "MergerJob.h"

#include <QStringList>

namespace ov {

// Turns a merge job into the ffmpeg arguments that bring every input to 44.1 kHz float
// stereo with timestamps from zero, join them in list order with the concat filter and
// encode the result. Paths appear only as arguments, never inside the filter graph.
class MergerCommandBuilder
{
public:
    // Never fails: any job, also one with fewer than two items, gives an argument list.
    static QStringList build(const ov::MergerJob& job);

    // The "-b:a" value in kbit/s, or 0 for a lossless format: the chosen rate, else the
    // highest automatic rate of the items; at least 32 and within what the encoder takes
    // for stereo at the output rate.
    static int bitrateKbps(const ov::MergerJob& job);
    // The "-ar" value, or 0 for none: OPUS 48000; else the chosen rate, else the first
    // item's; MP3 never above 48000.
    static int sampleRate(const ov::MergerJob& job);
    // The graph: one resampling part per item, then the concat part, joined by ';'.
    static QString filterGraph(int itemCount);
};

} // namespace ov
