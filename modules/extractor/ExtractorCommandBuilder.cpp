#include "ExtractorCommandBuilder.h"

#include "EncoderLimits.h"

#include "FileUtils.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace ov {

namespace {

constexpr int kOpusSampleRate = 48000;
constexpr int kHighestLameSampleRate = EncoderLimits::kMp3MaximumSampleRate;
constexpr int kAssumedSourceRate = 44100;

constexpr int kLowestVorbisRate = 8000;
constexpr int kHighestVorbisRate = 48000;

int clampVorbisKbps(int kbps, int sampleRate, int channels)
{
    const QPair<int, int> range = EncoderLimits::vorbisBitrateRange(sampleRate, channels);
    return std::clamp(kbps, range.first, range.second);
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
        kbps = std::min(kbps, EncoderLimits::opusMaximumKbps(channels));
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
