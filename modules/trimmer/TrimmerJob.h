#pragma once

#include "MediaInfo.h"

#include <QString>

namespace ov {

// One trim as it runs: the page's options, the probed source, the overwrite setting and the
// output path chosen at start. Only the presenter writes it.
struct TrimmerJob
{
    MediaInfo info; // its path is the input; its first audio stream feeds the automatic rate
    QString format = QStringLiteral("MP3");
    int bitrateKbps = 0; // 0: derived from the source
    int sampleRate = 0;  // 0: the source's rate
    int channels = 2;
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString baseName;
    QString outputFolder;
    bool overwrite = false; // "-y" instead of "-n"
    QString outputPath;
};

} // namespace ov
