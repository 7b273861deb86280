/*
 * Builds ffmpeg's argument list for one extraction and works out the numbers that list carries.
 * build() asks effectiveBitrateKbps() and outputSampleRate() for the bit rate and the sample rate,
 * and both fall back on the probed stream of job.audioTrack when the job leaves a value at 0. OGG
 * rates are clamped here, and every other format's limits come from EncoderLimits.
 */
#include "ExtractorCommandBuilder.h"

#include "EncoderLimits.h"
#include "FileUtils.h"
#include "OutputFiles.h"

#include <algorithm>

namespace ov {

namespace {

// Used for the encoder's input rate only when neither the job nor the probe gives a rate.
constexpr int kAssumedSourceRate = 44100;

// libvorbis in bit-rate mode accepts no bit rate outside these rates (its measured table).
constexpr int kLowestVorbisRate = 8000;
constexpr int kHighestVorbisRate = 48000;

QString upperFormat(const ExtractorJob& job)
{
    return job.format.toUpper();
}

// The rate the encoder will see: the requested one, else the chosen stream's.
int encoderInputRate(const ExtractorJob& job)
{
    // A rate that build() writes as -ar is what ffmpeg resamples to before encoding, so it comes
    // before the source's rate.
    const int forced = ExtractorCommandBuilder::outputSampleRate(job);
    if (forced > 0)
        return forced;
    const int source = FileUtils::sourceAudioSampleRate(job.info, job.audioTrack);
    return source > 0 ? source : kAssumedSourceRate;
}

} // namespace

qint64 ExtractorCommandBuilder::expectedDurationMs(const ExtractorJob& job)
{
    // A range with a length comes first: start 5000 and end 12000 give 7000. An end at or before
    // the start, such as the default 0, falls back to the whole file.
    return job.startMs < job.endMs ? job.endMs - job.startMs : job.info.durationMs;
}

int ExtractorCommandBuilder::outputSampleRate(const ExtractorJob& job)
{
    const QString format = upperFormat(job);
    const int requested = std::max(job.sampleRate, 0);
    const int source = FileUtils::sourceAudioSampleRate(job.info, job.audioTrack);
    if (format != QLatin1String("OGG"))
        return EncoderLimits::encodableSampleRate(format, requested, source);
    // Only OGG reaches this point. With nothing requested and a 96000 Hz source, the result is
    // 48000. A request of 6000 gives 8000. With nothing requested and a 44100 Hz source the rate
    // is in range, so 0 is returned and no -ar is written.
    const int rate = requested > 0 ? requested : source;
    {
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
    // Channel counts below 1 count as 1 for the limit check, but the list still carries
    // job.channels as given.
    return EncoderLimits::encodableBitrateKbps(job.format, kbps, encoderInputRate(job),
                                               std::max(job.channels, 1));
}

QStringList ExtractorCommandBuilder::build(const ExtractorJob& job)
{
    const qint64 duration = job.info.durationMs;
    const qint64 effectiveEnd = job.endMs > job.startMs ? job.endMs : duration;
    const QString format = upperFormat(job);

    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                          job.overwrite ? QStringLiteral("-y") : QStringLiteral("-n"),
                          QStringLiteral("-i"), OutputFiles::absoluteClean(job.info.path)};
    // After the input: ffmpeg decodes from the beginning and drops what lies before the
    // start, which keeps the cut sample-accurate.
    if (job.startMs > 0)
        arguments << QStringLiteral("-ss") << FileUtils::ffmpegTime(job.startMs);
    // -t is a length, not an end point. With a 60000 ms file, start 10000 and end 25000 give
    // "15.000". An end equal to the file's length writes no -t, so ffmpeg reads to the end.
    if (effectiveEnd > job.startMs && effectiveEnd < duration)
        arguments << QStringLiteral("-t")
                  << QString::number(double(effectiveEnd - job.startMs) / 1000.0, 'f', 3);
    arguments << QStringLiteral("-map") << QStringLiteral("0:a:%1").arg(job.audioTrack)
              << QStringLiteral("-vn")
              << QStringLiteral("-c:a") << FileUtils::codecForFormat(job.format);
    if (!EncoderLimits::isLossless(format))
        arguments << QStringLiteral("-b:a")
                  << QString::number(effectiveBitrateKbps(job)) + QLatin1Char('k');
    if (const int rate = outputSampleRate(job); rate > 0)
        arguments << QStringLiteral("-ar") << QString::number(rate);
    // -progress pipe:1 sends key=value progress lines to standard output, and -nostats keeps the
    // periodic status line off standard error.
    arguments << QStringLiteral("-ac") << QString::number(job.channels)
              << QStringLiteral("-progress") << QStringLiteral("pipe:1")
              << QStringLiteral("-nostats") << OutputFiles::absoluteClean(job.outputPath);
    return arguments;
}

} // namespace ov
