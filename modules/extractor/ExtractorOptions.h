#pragma once

#include <QString>

namespace ov {

// What the Extractor page's controls say when an extraction starts.
struct ExtractorOptions
{
    int audioTrack = 0; // ordinal among the file's audio streams
    QString format = QStringLiteral("MP3");
    int bitrateKbps = 0; // 0: derived from the source
    int sampleRate = 0;  // 0: the source's rate
    int channels = 2;
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString outputFolder;
    bool overwrite = false; // never set by the page: the presenter takes the setting
};

} // namespace ov
