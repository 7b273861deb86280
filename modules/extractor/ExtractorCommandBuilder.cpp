#include "ExtractorCommandBuilder.h"

#include "FileUtils.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace ov {

namespace {

constexpr int kOpusSampleRate = 48000;
constexpr int kOpusMaximumKbpsPerChannel = 256;
constexpr int kHighestLameSampleRate = 48000;
constexpr int kAssumedSourceRate = 44100;

// libvorbis in bit-rate mode refuses rates outside these ranges (kbit/s), measured per
// sample rate; between two rows only what both accept is safe, and outside 8..48 kHz it
// accepts no bit rate at all.
struct VorbisRange
{
    int sampleRate;
    int monoMinimum;
    int monoMaximum;
    int stereoMinimum;
    int stereoMaximum;
};

constexpr VorbisRange kVorbisRanges[] = {
    {8000, 8, 40, 12, 80},
    {11025, 12, 48, 16, 96},
    {16000, 16, 96, 24, 200},
    {22050, 16, 90, 30, 180},
    {32000, 30, 190, 36, 380},
    {44100, 32, 240, 45, 500},
    {48000, 32, 240, 45, 500},
};
constexpr int kLowestVorbisRate = 8000;
constexpr int kHighestVorbisRate = 48000;

int clampVorbisKbps(int kbps, int sampleRate, int channels)
{
    const bool mono = channels < 2;
    int low = 0;
    int high = 0;
    bool found = false;
    const int count = int(std::size(kVorbisRanges));
    for (int i = 0; i < count && !found; ++i) {
        const VorbisRange& row = kVorbisRanges[i];
        if (sampleRate > row.sampleRate)
            continue;
        low = mono ? row.monoMinimum : row.stereoMinimum;
        high = mono ? row.monoMaximum : row.stereoMaximum;
        if (sampleRate < row.sampleRate && i > 0) {
            const VorbisRange& below = kVorbisRanges[i - 1];
            low = std::max(low, mono ? below.monoMinimum : below.stereoMinimum);
            high = std::min(high, mono ? below.monoMaximum : below.stereoMaximum);
        }
        found = true;
    }
    return found ? std::clamp(kbps, low, high) : kbps;
}

QString upperFormat(const ExtractorJob& job)
{
    return job.format.toUpper();
}

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The rate the encoder will see: the requested one, else the chosen stream's.
int encoderInputRate(const ExtractorJob& job)
{
    const int forced = ExtractorCommandBuilder::outputSampleRate(job);
    if (forced > 0)
        return forced;
    const int source = FileUtils::sourceAudioSampleRate(job.info, job.audioTrack);
    return source > 0 ? source : kAssumedSourceRate;
}

} // namespace

qint64 ExtractorCommandBuilder::expectedDurationMs(const ExtractorJob& job)
{
    return job.startMs < job.endMs ? job.endMs - job.startMs : job.info.durationMs;
}

int ExtractorCommandBuilder::outputSampleRate(const ExtractorJob& job)
{
    const QString format = upperFormat(job);
    if (format == QLatin1String("OPUS"))
        return kOpusSampleRate;
    const int requested = std::max(job.sampleRate, 0);
    const int rate = requested > 0 ? requested
                                   : FileUtils::sourceAudioSampleRate(job.info, job.audioTrack);
    if (format == QLatin1String("MP3") && rate > kHighestLameSampleRate)
        return kHighestLameSampleRate;
    if (format == QLatin1String("OGG")) {
        if (rate > kHighestVorbisRate)
            return kHighestVorbisRate;
        if (rate > 0 && rate < kLowestVorbisRate)
            return kLowestVorbisRate;
    }
    return requested;
}

int ExtractorCommandBuilder::effectiveBitrateKbps(const ExtractorJob& job)
{
    int kbps = job.bitrateKbps > 0
        ? job.bitrateKbps
        : FileUtils::automaticAudioBitrateKbps(job.info, job.format, job.audioTrack);
    const int channels = std::max(job.channels, 1);
    const QString format = upperFormat(job);
    if (format == QLatin1String("OPUS"))
        kbps = std::min(kbps, kOpusMaximumKbpsPerChannel * channels);
    else if (format == QLatin1String("OGG"))
        kbps = clampVorbisKbps(kbps, encoderInputRate(job), channels);
    return kbps;
}

QStringList ExtractorCommandBuilder::build(const ExtractorJob& job)
{
    const qint64 duration = job.info.durationMs;
    const qint64 effectiveEnd = job.endMs > job.startMs ? job.endMs : duration;
    const QString format = upperFormat(job);

    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                          job.overwrite ? QStringLiteral("-y") : QStringLiteral("-n"),
                          QStringLiteral("-i"), cleanAbsolute(job.info.path)};
    // After the input: ffmpeg decodes from the beginning and drops what lies before the
    // start, which keeps the cut sample-accurate.
    if (job.startMs > 0)
        arguments << QStringLiteral("-ss") << FileUtils::ffmpegTime(job.startMs);
    if (effectiveEnd > job.startMs && effectiveEnd < duration)
        arguments << QStringLiteral("-t")
                  << QString::number(double(effectiveEnd - job.startMs) / 1000.0, 'f', 3);
    arguments << QStringLiteral("-map") << QStringLiteral("0:a:%1").arg(job.audioTrack)
              << QStringLiteral("-vn")
              << QStringLiteral("-c:a") << FileUtils::codecForFormat(job.format);
    if (format != QLatin1String("WAV") && format != QLatin1String("FLAC"))
        arguments << QStringLiteral("-b:a")
                  << QString::number(effectiveBitrateKbps(job)) + QLatin1Char('k');
    if (const int rate = outputSampleRate(job); rate > 0)
        arguments << QStringLiteral("-ar") << QString::number(rate);
    arguments << QStringLiteral("-ac") << QString::number(job.channels)
              << QStringLiteral("-progress") << QStringLiteral("pipe:1")
              << QStringLiteral("-nostats") << cleanAbsolute(job.outputPath);
    return arguments;
}

} // namespace ov
