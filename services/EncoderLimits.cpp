/*
 * Clamps an audio export's sample rate, bit rate and channel count to what each format's encoder
 * accepts. Formats are matched ignoring case and surrounding spaces; Opus and Ogg Vorbis carry
 * most of the limits, with a measured table of Vorbis bit-rate bounds per sample rate, while other
 * formats pass through unchanged except MP3 and WMA sample rates.
 */
#include "EncoderLimits.h"

#include "OutputFormats.h"

#include <algorithm>
#include <iterator>

namespace ov::EncoderLimits {

namespace {

constexpr int kOpusMaximumKbpsPerChannel = 256;
constexpr int kVorbisMinimumSampleRate = 8000;
constexpr int kVorbisMaximumSampleRate = 48000;

// Measured with ffmpeg 5.1 ("encoder setup failed" outside them), kbit/s.
struct VorbisRow
{
    int sampleRate;
    int monoMinimum;
    int monoMaximum;
    int stereoMinimum;
    int stereoMaximum;
};

constexpr VorbisRow kVorbisRows[] = {
    {8000, 8, 40, 12, 80},
    {11025, 12, 48, 16, 96},
    {16000, 16, 96, 24, 200},
    {22050, 16, 90, 30, 180},
    {32000, 30, 190, 36, 380},
    {44100, 32, 240, 45, 500},
    {48000, 32, 240, 45, 500},
};

} // namespace

int opusMaximumKbps(int channels)
{
    // Zero or negative channels count as one: 2 channels give 512, 0 give 256.
    return kOpusMaximumKbpsPerChannel * std::max(channels, 1);
}

QPair<int, int> vorbisBitrateRange(int sampleRate, int channels)
{
    // An unknown rate (below 1) is taken as 44100; others are clamped into the table's 8000..48000
    // span.
    const int rate = sampleRate < 1
        ? 44100
        : std::clamp(sampleRate, kVorbisRows[0].sampleRate, std::prev(std::end(kVorbisRows))->sampleRate);
    const bool mono = channels == 1;
    int low = 0;
    int high = 0;
    // The first row at or above the rate is used. Example: 40000 Hz stereo lands on the 44100 row
    // (45..500), and the 32000 row below narrows it to 45..380.
    for (auto row = std::begin(kVorbisRows); row != std::end(kVorbisRows); ++row) {
        if (rate > row->sampleRate)
            continue;
        // More than two channels read the mono bounds per channel, scaled by the channel count at
        // the end: 6 channels at 48000 Hz give 192..1440.
        low = mono || channels > 2 ? row->monoMinimum : row->stereoMinimum;
        high = mono || channels > 2 ? row->monoMaximum : row->stereoMaximum;
        // Between two measured rates only what both accept is safe.
        if (rate < row->sampleRate && row != std::begin(kVorbisRows)) {
            const auto below = std::prev(row);
            low = std::max(low, mono || channels > 2 ? below->monoMinimum : below->stereoMinimum);
            high = std::min(high, mono || channels > 2 ? below->monoMaximum : below->stereoMaximum);
        }
        break;
    }
    if (channels > 2)
        return {low * channels, high * channels};
    return {low, high};
}

namespace {

QString normalized(const QString& format)
{
    return format.trimmed().toUpper();
}

} // namespace

bool isLossless(const QString& format)
{
    const OutputFormat* known = OutputFormats::find(format);
    return known && known->lossless;
}

bool hasFixedSampleRate(const QString& format)
{
    return normalized(format) == QLatin1String("OPUS");
}

int encodableSampleRate(const QString& format, int requested, int sourceRate)
{
    const QString name = normalized(format);
    if (name == QLatin1String("OPUS"))
        return kOpusSampleRate;
    // With no requested rate the source rate decides whether a cap applies, yet the result is 0
    // unless a cap is hit.
    const int effective = requested > 0 ? requested : sourceRate;
    if ((name == QLatin1String("MP3") || name == QLatin1String("WMA"))
        && effective > kMp3MaximumSampleRate)
        return kMp3MaximumSampleRate;
    if (name == QLatin1String("OGG")) {
        // libvorbis in bit-rate mode fails outside 8..48 kHz (measured at 6, 64, 88.2 and
        // 96 kHz).
        if (effective > kVorbisMaximumSampleRate)
            return kVorbisMaximumSampleRate;
        if (effective > 0 && effective < kVorbisMinimumSampleRate)
            return kVorbisMinimumSampleRate;
    }
    return std::max(requested, 0);
}

int encodableBitrateKbps(const QString& format, int kbps, int sampleRate, int channels)
{
    const QString name = normalized(format);
    if (name == QLatin1String("OPUS"))
        return std::min(kbps, opusMaximumKbps(channels));
    if (name == QLatin1String("OGG")) {
        const auto range = vorbisBitrateRange(sampleRate, channels);
        return std::clamp(kbps, range.first, range.second);
    }
    return kbps;
}

int encodableChannels(const QString& format, int sourceChannels)
{
    if (normalized(format) == QLatin1String("OPUS") && sourceChannels > 2)
        return 2;
    // Any other case returns 0; only Opus above two channels gets 2.
    return 0;
}

} // namespace ov::EncoderLimits
