#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace ovworker {

// What a PCM WAV file written by ffmpeg or the separation engine holds. The length comes
// from the audio that is really in the file: a data size in the header that runs past the
// end of the file is cut to it, and the "unknown" size 0xFFFFFFFF that ffmpeg leaves in
// files over 4 GiB means "up to the end of the file". RF64 files are read through their
// ds64 chunk.
struct WaveHeader {
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    qint64 dataBytes = 0;

    qint64 frames() const { return blockAlign > 0 ? dataBytes / blockAlign : 0; }
    // Rounded up, so a plan over this many milliseconds reaches the last sample.
    qint64 durationMsRoundedUp() const;
};

// Empty when the file cannot be read or is not a WAV file with a format and a data chunk.
std::optional<WaveHeader> readWaveHeader(const QString& path);

} // namespace ovworker
