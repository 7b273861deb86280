/*
 * Works out which bit rates each output format's encoder accepts, and turns the page's options
 * into each file's encoder rate, estimated output size and limit note. supportedBitrateRange gives
 * the range, and encoderBitrateAtOrBelow snaps MP3 rates down to libmp3lame's table; the output
 * sample rate and channel count feed both. applyCompressionEstimate clears the item's estimate
 * fields, then fills them in one of two ways: from the quality slider's rate, or in target-size
 * mode from the rate the target needs over the file's duration. The rounding helpers clamp before
 * converting, so no double leaves the integer range.
 */
#include "CompressorLimits.h"

#include "EncoderLimits.h"

#include <QObject>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace ov {

namespace {

// libmp3lame's bit-rate tables (kbit/s): MPEG-1 (32 kHz and above), MPEG-2 (16 to 24 kHz)
// and MPEG-2.5 (below 16 kHz), which stops at 64.
constexpr std::array<int, 14> kMpeg1Rates = {32, 40, 48, 56, 64, 80, 96, 112,
                                             128, 160, 192, 224, 256, 320};
// Used for every known rate below 32000 Hz; supportedBitrateRange caps the MPEG-2.5 band at 64, so
// the entries above 64 are only reached at 16 to 24 kHz.
constexpr std::array<int, 14> kMpeg2Rates = {8, 16, 24, 32, 40, 48, 56, 64,
                                             80, 96, 112, 128, 144, 160};

struct Range
{
    int minimum;
    int maximum;
};

Range vorbisRange(int sampleRate, int channels)
{
    const QPair<int, int> range = EncoderLimits::vorbisBitrateRange(sampleRate, channels);
    return {range.first, range.second};
}

bool isMp3(const QString& upperFormat)
{
    return upperFormat == QLatin1String("MP3");
}

int firstStreamSampleRate(const CompressorItem& item)
{
    // Only the first audio stream counts; no stream, or a negative rate, reads as 0, the unknown
    // rate.
    return item.info.audioStreams.isEmpty() ? 0 : qMax(0, item.info.audioStreams.first().sampleRate);
}

} // namespace

// NaN maps to 0 and anything outside int is clamped first, since converting an out-of-range double
// to int is undefined; 3e9 becomes 2147483647.
int compressorRoundToInt(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double low = double(std::numeric_limits<int>::min());
    constexpr double high = double(std::numeric_limits<int>::max());
    return int(std::round(std::clamp(value, low, high)));
}

qint64 compressorRoundToInt64(double value)
{
    if (std::isnan(value))
        return 0;
    // The largest double below 2^63; 2^63 itself does not fit.
    constexpr double high = 9223372036854774784.0;
    constexpr double low = -high;
    return qint64(std::round(std::clamp(value, low, high)));
}

QPair<int, int> supportedBitrateRange(const QString& format, int sampleRate, int channels)
{
    const QString name = format.toUpper();
    // A channel count of 0 or less is taken as 2, so an unknown count gets the stereo range.
    const int count = channels < 1 ? 2 : channels;

    // The ranges follow the MPEG bands: 22050 Hz gives 8-160, 11025 gives 8-64, and an unknown
    // rate (below 1) falls to the MPEG-1 range 32-320.
    if (isMp3(name)) {
        if (sampleRate >= 1 && sampleRate < 16000)
            return {8, 64};
        if (sampleRate >= 1 && sampleRate < 32000)
            return {8, 160};
        return {32, 320};
    }
    if (name == QLatin1String("OGG")) {
        const Range encoder = vorbisRange(sampleRate, count);
        // The Vorbis encoder's own range, narrowed to no lower than 32 and no higher than 500.
        return {qMax(32, encoder.minimum), qMin(500, encoder.maximum)};
    }
    if (name == QLatin1String("OPUS"))
        return {16, qMin(512, EncoderLimits::opusMaximumKbps(count))};
    // Any other format, M4A and AAC among them, gets 24-512 whatever the rate or channels.
    return {24, 512};
}

int encoderBitrateAtOrBelow(const QString& format, int sampleRate, int kbps)
{
    if (!isMp3(format.toUpper()))
        return kbps;
    // An unknown sample rate picks the MPEG-1 table, matching the 32-320 range
    // supportedBitrateRange gives it.
    const bool mpeg1 = sampleRate < 1 || sampleRate >= 32000;
    const auto& table = mpeg1 ? kMpeg1Rates : kMpeg2Rates;
    // The tables ascend, so the last entry at or below kbps wins: 150 at 44100 Hz gives 128, and
    // at 22050 Hz gives 144. A request below the first entry gets the first entry, so 20 gives 32.
    int chosen = table.front();
    for (const int rate : table) {
        if (rate <= kbps)
            chosen = rate;
    }
    return chosen;
}

int compressorOutputSampleRate(const CompressorItem& item, const CompressorOptions& options)
{
    const int source = firstStreamSampleRate(item);
    // A forced rate from EncoderLimits wins; otherwise the source's rate is used, and 0 when
    // neither is known.
    const int forced = EncoderLimits::encodableSampleRate(options.format, options.sampleRate, source);
    return forced > 0 ? forced : source;
}

int compressorOutputChannels(const CompressorItem& item, const CompressorOptions& options)
{
    if (options.channels >= 1)
        return options.channels;
    return item.info.audioStreams.isEmpty() ? 0 : qMax(0, item.info.audioStreams.first().channels);
}

void applyCompressionEstimate(CompressorItem& item, const CompressorOptions& options)
{
    // Cleared first, so that every early return below leaves no stale size or note from earlier
    // options.
    item.estimatedBytes = 0;
    item.bitrateLimited = false;
    item.limitNote.clear();

    const QString name = options.format.toUpper();
    const int sampleRate = compressorOutputSampleRate(item, options);
    const auto [minimum, maximum] =
        supportedBitrateRange(name, sampleRate, compressorOutputChannels(item, options));
    // Init-captures copy the structured bindings, which a C++17 lambda cannot capture directly.
    const auto clampRate = [minimum = minimum, maximum = maximum](int kbps) {
        return qMax(minimum, qMin(maximum, kbps));
    };
    const qint64 durationMs = item.info.durationMs;

    // Any mode other than 1 is treated as quality mode.
    if (options.mode != 1) {
        const int chosen = options.bitrateKbps;
        const int within = clampRate(chosen);
        const int rate = encoderBitrateAtOrBelow(name, sampleRate, within);
        // A quality needs no duration, so even a file of unknown length gets a rate the
        // encoder accepts; only its size stays unknown.
        item.bitrateKbps = rate;
        if (durationMs < 1)
            return;
        // Only the range clamp sets the flag; snapping down to an MP3 table entry does not set it
        // on its own.
        item.bitrateLimited = within != chosen;
        if (item.bitrateLimited) {
            item.limitNote = QObject::tr("%1 at %2 Hz supports %3-%4 kbps. The selected quality "
                                         "was limited to %5 kbps.")
                                 .arg(name)
                                 .arg(sampleRate)
                                 .arg(minimum)
                                 .arg(maximum)
                                 .arg(rate);
        }
        // Seconds times kbit/s, over 8 for bytes: 180000 ms at 128 kbps gives 180 x 128000 / 8 =
        // 2880000 bytes.
        item.estimatedBytes = compressorRoundToInt64(durationMs / 1000.0 * rate * 1000 * 0.125);
        return;
    }

    if (durationMs < 1) {
        // No rate can be derived from a size without a duration: the record's default rate,
        // made acceptable to the encoder.
        item.bitrateKbps = encoderBitrateAtOrBelow(name, sampleRate, clampRate(CompressorItem().bitrateKbps));
        return;
    }

    const double seconds = durationMs / 1000.0;
    // A megabyte here is 1024 x 1024 bytes, so 10 MB is 10485760 bytes.
    const qint64 targetBytes = compressorRoundToInt64(options.targetSizeMb * 1024 * 1024);
    // The rate in kbit/s, with 3% left as headroom: 10485760 bytes over 180 s gives 83886080 / 180
    // / 1000 x 0.97, about 452 kbps.
    const int needed = compressorRoundToInt(targetBytes * 8.0 / seconds / 1000 * 0.97);
    const int within = clampRate(needed);
    item.bitrateLimited = within != needed;
    // Rounding down to a rate the encoder keeps as given; rounding to the nearest one
    // could overshoot the target.
    item.bitrateKbps = encoderBitrateAtOrBelow(name, sampleRate, within);
    // Within range the target itself is shown, even when the MP3 table lowered the rate below what
    // was needed.
    if (!item.bitrateLimited) {
        item.estimatedBytes = targetBytes;
        return;
    }
    // The limited rate's size, divided by the same 0.97. In the 452 kbps example, MP3 at 44100 Hz
    // is clamped to 320, and 180 s at 320 kbps gives 7200000 / 0.97, rounded to 7422680 bytes.
    item.estimatedBytes = compressorRoundToInt64(seconds * item.bitrateKbps * 1000 * 0.125 / 0.97);
    item.limitNote = QObject::tr("The requested target needs %1 kbps, but %2 supports %3-%4 kbps. "
                                 "The displayed size is the closest achievable estimate.")
                         .arg(needed)
                         .arg(name)
                         .arg(minimum)
                         .arg(maximum);
}

} // namespace ov
