#pragma once

#include <string>
#include <vector>

namespace ovengine {

// Audio as planar float samples in -1..1, one vector per channel, all of equal length.
struct Audio {
    int sampleRate = 0;
    std::vector<std::vector<float>> channels;

    std::size_t frameCount() const { return channels.empty() ? 0 : channels.front().size(); }
};

// Reads a RIFF/WAVE file holding integer PCM (8, 16, 24 or 32 bits) or IEEE float (32 or
// 64 bits), plain or in the extensible header. Returns false with `error` set otherwise.
bool readWave(const std::string& path, Audio& audio, std::string& error);

// Writes 32-bit IEEE float WAV, so stems that reach past full scale are kept as they are.
bool writeWave(const std::string& path, const Audio& audio, std::string& error);

} // namespace ovengine
