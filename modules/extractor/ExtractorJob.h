#pragma once

#include "MediaInfo.h"

#include <QString>

namespace ov {

// One extraction as it runs: the page's options plus the probed file, the overwrite setting
// and the output path chosen at start.
struct ExtractorJob
{
    MediaInfo info; // its path is the input
    int audioTrack = 0;
    QString format = QStringLiteral("MP3");
    int bitrateKbps = 0;
    int sampleRate = 0;
    int channels = 2;
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString outputFolder;
    bool overwrite = false; // "-y" instead of "-n"
    QString outputPath;
};

} // namespace ov
