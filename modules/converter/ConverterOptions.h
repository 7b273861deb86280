#pragma once

#include <QString>

namespace ov {

// The output settings of one converter batch.
struct ConverterOptions
{
    QString format = QStringLiteral("MP3"); // "MP3", "WAV", "M4A", "AAC", "FLAC", "OGG", "OPUS"
    int bitrateKbps = 0; // 0: derived from the source
    int sampleRate = 0;  // Hz; 0 keeps the source rate
    int channels = 2;    // 0 or less keeps the source layout
    QString outputFolder;
    bool preserveMetadata = true;
    bool overwrite = false;
};

} // namespace ov
