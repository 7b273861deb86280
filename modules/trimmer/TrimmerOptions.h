#pragma once

#include <QString>

namespace ov {

// What the Trimmer page's controls say when a trim starts.
struct TrimmerOptions
{
    QString format = QStringLiteral("MP3");
    int bitrateKbps = 0; // 0: derived from the source
    int sampleRate = 0;  // 0: the source's rate
    int channels = 2;
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString baseName;     // trimmed, never empty
    QString outputFolder; // as typed, not trimmed
    bool overwrite = false; // never set by the page: the presenter takes the setting
};

} // namespace ov
