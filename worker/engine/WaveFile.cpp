/*
 * Converts between WAV files and the planar float Audio struct. readWave loads the whole file,
 * walks the RIFF chunks to find "fmt " and "data", then decodes each interleaved frame into
 * per-channel floats through sampleAt. writeWave always emits 32-bit IEEE float with fmt, fact and
 * data chunks, interleaving the channels back. Both report failure by returning false with a
 * message in `error`.
 */
#include "WaveFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace ovengine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t le32(const unsigned char* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

void put16(std::string& out, uint16_t v)
{
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}
void put32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xff));
}

float sampleAt(const unsigned char* p, uint16_t format, int bits)
{
    if (format == kFormatFloat) {
        if (bits == 32) {
            float f;
            std::memcpy(&f, p, 4);
            return f;
        }
        double d;
        std::memcpy(&d, p, 8);
        return float(d);
    }
    switch (bits) {
    case 8:
        return (float(p[0]) - 128.0f) / 128.0f;
    case 16:
        return float(int16_t(le16(p))) / 32768.0f;
    case 24: {
        // The three bytes fill the top of a 32-bit word, and the arithmetic shift right by 8
        // sign-extends them; bytes 00 00 80 become -8388608, which is -1.0.
        int32_t v = int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8;
        return float(v) / 8388608.0f;
    }
    default:
        return float(double(int32_t(le32(p))) / 2147483648.0);
    }
}

} // namespace

bool readWave(const std::string& path, Audio& audio, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Cannot open the input file: " + path;
        return false;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0
        || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "The input is not a WAV file: " + path;
        return false;
    }
    uint16_t format = 0;
    int channels = 0;
    int bits = 0;
    uint32_t rate = 0;
    const unsigned char* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t pos = 12;
    // A fmt chunk is used only when it has at least 16 bytes and lies wholly inside the file;
    // otherwise it is skipped like any unknown chunk. The walk stops at the first data chunk.
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        const std::size_t size = le32(chunk + 4);
        const std::size_t available = bytes.size() - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && size <= available) {
            format = le16(chunk + 8);
            channels = le16(chunk + 10);
            rate = le32(chunk + 12);
            bits = le16(chunk + 22);
            // The extensible header carries the real format in its sub-format GUID, so extensible
            // PCM or float is then handled like the plain form.
            if (format == kFormatExtensible && size >= 26)
                format = le16(chunk + 8 + 24); // first two bytes of the sub-format GUID
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            // A streaming writer may leave the size unset; take what the file holds.
            dataSize = size <= available ? size : available;
            break;
        }
        // Chunks are padded to an even length, so a 5-byte chunk advances pos by 14. A size past
        // the end moves pos beyond the buffer and ends the loop.
        pos += 8 + size + (size & 1);
    }
    const bool pcm = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool flt = format == kFormatFloat && (bits == 32 || bits == 64);
    // Without any usable fmt chunk, format stays 0 and the file is reported as unsupported, not as
    // damaged.
    if (!pcm && !flt) {
        error = "Unsupported WAV sample format in " + path;
        return false;
    }
    if (channels < 1 || rate < 1 || !data) {
        error = "Damaged WAV header in " + path;
        return false;
    }
    const std::size_t frameBytes = std::size_t(channels) * std::size_t(bits / 8);
    // Trailing bytes that do not fill a whole frame are dropped: stereo 16-bit has 4-byte frames,
    // so 10 data bytes give 2 frames.
    const std::size_t frames = dataSize / frameBytes;
    audio.sampleRate = int(rate);
    audio.channels.assign(std::size_t(channels), std::vector<float>(frames));
    for (std::size_t f = 0; f < frames; ++f) {
        const unsigned char* frame = data + f * frameBytes;
        for (int c = 0; c < channels; ++c)
            audio.channels[std::size_t(c)][f] = sampleAt(frame + c * (bits / 8), format, bits);
    }
    return true;
}

bool writeWave(const std::string& path, const Audio& audio, std::string& error)
{
    const uint32_t channels = uint32_t(audio.channels.size());
    const std::size_t frames = audio.frameCount();
    const uint64_t dataBytes = uint64_t(frames) * channels * 4;
    if (channels == 0 || dataBytes > 0xFFFFFFF0ull) {
        error = "Cannot write a WAV file of this size: " + path;
        return false;
    }
    std::string header;
    header.append("RIFF");
    // The RIFF size counts "WAVE" (4), the fmt chunk (8 + 18), the fact chunk (12), the data chunk
    // header (8) and the samples.
    put32(header, uint32_t(4 + 26 + 12 + 8 + dataBytes));
    header.append("WAVE");
    header.append("fmt ");
    put32(header, 18);
    put16(header, kFormatFloat);
    put16(header, uint16_t(channels));
    put32(header, uint32_t(audio.sampleRate));
    // Byte rate is rate × channels × 4; 44100 Hz stereo gives 352800, with a block align of 8.
    put32(header, uint32_t(audio.sampleRate) * channels * 4);
    put16(header, uint16_t(channels * 4));
    put16(header, 32);
    put16(header, 0);
    header.append("fact");
    put32(header, 4);
    put32(header, uint32_t(frames));
    header.append("data");
    put32(header, uint32_t(dataBytes));

    std::vector<float> interleaved(frames * channels);
    for (std::size_t f = 0; f < frames; ++f)
        for (uint32_t c = 0; c < channels; ++c)
            interleaved[f * channels + c] = audio.channels[c][f];

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(header.data(), std::streamsize(header.size()));
    out.write(reinterpret_cast<const char*>(interleaved.data()),
              std::streamsize(interleaved.size() * sizeof(float)));
    out.close();
    // The stream is checked only after close, so a failed open, write or final flush all end up
    // here.
    if (!out) {
        error = "Cannot write the output file: " + path;
        return false;
    }
    return true;
}

} // namespace ovengine
