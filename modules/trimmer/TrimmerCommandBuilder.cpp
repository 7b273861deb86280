/*
 * Builds the ffmpeg argument list for one trim, along with the bit rate and sample rate that list
 * carries. build() takes both rates from effectiveBitrateKbps() and outputSampleRate(), which ask
 * the encoder limits for values the chosen format accepts. The bit rate is checked against the
 * sample rate the encoder will actually receive, not the one typed. No range is validated here: a
 * reversed or empty range still yields a command.
 */
#include "TrimmerCommandBuilder.h"

#include "EncoderLimits.h"
#include "FileUtils.h"
#include "OutputFiles.h"

#include <algorithm>

namespace ov {

namespace {

// A reversed or empty range still asks ffmpeg for 0.001 s rather than a zero or negative length.
constexpr qint64 kShortestCutMs = 1;

} // namespace

qint64 TrimmerCommandBuilder::expectedDurationMs(const TrimmerJob& job)
{
    // This can be zero or negative, because it has no one-millisecond floor, unlike build().
    return job.endMs - job.startMs;
}

int TrimmerCommandBuilder::outputSampleRate(const TrimmerJob& job)
{
    // Gets the asked rate (0 for the source's) and the source's own rate. Per the header, the
    // result is 0 when the source's rate is kept.
    return EncoderLimits::encodableSampleRate(job.format, job.sampleRate,
                                              FileUtils::sourceAudioSampleRate(job.info, 0));
}

int TrimmerCommandBuilder::effectiveBitrateKbps(const TrimmerJob& job)
{
    const int kbps = job.bitrateKbps > 0
        ? job.bitrateKbps
        : FileUtils::automaticAudioBitrateKbps(job.info, job.format, 0);
    // The rate the encoder will see: the one asked for, else the source's.
    const int forced = outputSampleRate(job);
    const int encoderRate = forced > 0 ? forced : FileUtils::sourceAudioSampleRate(job.info, 0);
    return EncoderLimits::encodableBitrateKbps(job.format, kbps, encoderRate, job.channels);
}

QStringList TrimmerCommandBuilder::build(const TrimmerJob& job)
{
    const int kbps = effectiveBitrateKbps(job);
    // For example, startMs 1500 and endMs 4250 give "-t 2.750", and endMs equal to startMs gives
    // "-t 0.001".
    const qint64 lengthMs = std::max(job.endMs - job.startMs, kShortestCutMs);

    // "-ss" after the input is an output option: ffmpeg decodes from the beginning and drops
    // what lies before the start, so the cut is exact to the sample.
    QStringList arguments{QStringLiteral("-hide_banner"),
                          QStringLiteral("-nostdin"),
                          job.overwrite ? QStringLiteral("-y") : QStringLiteral("-n"),
                          QStringLiteral("-i"),
                          OutputFiles::absoluteClean(job.info.path),
                          QStringLiteral("-ss"),
                          FileUtils::ffmpegTime(job.startMs),
                          QStringLiteral("-t"),
                          QString::number(double(lengthMs) / 1000.0, 'f', 3),
                          QStringLiteral("-vn"),
                          QStringLiteral("-c:a"),
                          FileUtils::codecForFormat(job.format)};
    // Only lossy formats get "-b:a", so a bit rate of 192 becomes "192k".
    if (!EncoderLimits::isLossless(job.format))
        arguments << QStringLiteral("-b:a") << QString::number(kbps) + QLatin1Char('k');
    if (const int rate = outputSampleRate(job); rate > 0)
        arguments << QStringLiteral("-ar") << QString::number(rate);
    arguments << QStringLiteral("-ac") << QString::number(job.channels)
              << QStringLiteral("-progress") << QStringLiteral("pipe:1")
              << QStringLiteral("-nostats") << OutputFiles::absoluteClean(job.outputPath);
    return arguments;
}

} // namespace ov
