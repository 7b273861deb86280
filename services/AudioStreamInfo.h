#pragma once

#include <QString>

namespace ov {

// One audio stream of a probed file.
struct AudioStreamInfo
{
    int index = -1;   // ffprobe's index among all streams of the file
    int ordinal = -1; // position among the audio streams only; the tools store this as the chosen track
    QString codecName;
    QString codecLongName;
    int sampleRate = 0;
    int channels = 0;
    qint64 bitRate = 0; // bit/s
    QString channelLayout;
    QString language;
    QString title;
};

} // namespace ov
