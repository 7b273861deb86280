#pragma once

#include <QString>

namespace ov {

// The settings one Compressor batch runs with: a snapshot of the page's controls.
struct CompressorOptions
{
    int mode = 0; // 0 = by quality, 1 = by target size
    QString format = QStringLiteral("MP3");
    int bitrateKbps = 128; // the quality slider's rate; the encoder takes the item's rate
    double targetSizeMb = 10.0; // per output file, MB of 1024 x 1024 bytes
    int sampleRate = 44100; // Hz; below 1 means none is given
    int channels = 0; // 0 = as the source, 2 = stereo, 1 = mono
    QString outputFolder;
    bool keepOriginals = true;
    bool preserveMetadata = true;
    bool overwrite = false; // reuse an existing output name instead of choosing a free one
};

} // namespace ov
