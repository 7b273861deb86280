/*
 * Turns one compressor item and the job's options into ffmpeg arguments: the input file, one audio
 * stream of it, the codec for the chosen format, then options that depend on the format and the
 * job. Lossy formats get a bit rate clamped to the encoder's range for the output's sample rate
 * and channels, and the sample rate and channel count are set only when the job asks for them.
 * Progress goes to stdout as key=value lines, and the output path comes last.
 */
#include "CompressorCommandBuilder.h"

#include "CompressorLimits.h"
#include "EncoderLimits.h"
#include "FileUtils.h"
#include "OutputFiles.h"

#include <algorithm>

namespace ov {

QStringList CompressorCommandBuilder::build(const CompressorItem& item, const CompressorOptions& options)
{
    // The upper-cased format feeds the limit lookups; codecForFormat gets the format as given.
    const QString format = options.format.toUpper();
    // The first usable stream's place among all of the file's audio streams.
    const int ordinal = item.info.audioStreams.isEmpty()
        ? 0
        : std::max(item.info.audioStreams.first().ordinal, 0);

    // -n makes ffmpeg refuse an existing output instead of overwriting it; -vn drops any video
    // stream and -map 0:a:N takes the chosen audio stream only.
    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                     options.overwrite ? QStringLiteral("-y") : QStringLiteral("-n"),
                     QStringLiteral("-i"), OutputFiles::absoluteClean(item.path),
                     QStringLiteral("-vn"), QStringLiteral("-map"), QStringLiteral("0:a:%1").arg(ordinal),
                     QStringLiteral("-c:a"), FileUtils::codecForFormat(options.format)};

    // Lossless formats get no -b:a.
    if (!EncoderLimits::isLossless(format)) {
        const int sampleRate = compressorOutputSampleRate(item, options);
        const auto [minimum, maximum] =
            supportedBitrateRange(format, sampleRate, compressorOutputChannels(item, options));
        // The item's rate is first clamped into the supported range, e.g. 400 in a 32–320 range
        // gives 320, and then lowered to a rate the encoder offers at or below that.
        const int kbps = encoderBitrateAtOrBelow(format, sampleRate,
                                                 qMax(minimum, qMin(maximum, item.bitrateKbps)));
        args << QStringLiteral("-b:a") << QString::number(kbps) + QLatin1Char('k');
    }

    // 0 when the probe found no stream; the limits call gets it as the source rate and returns 0
    // or less when no -ar should be written.
    const int sourceRate = item.info.audioStreams.isEmpty() ? 0 : item.info.audioStreams.first().sampleRate;
    if (const int rate = EncoderLimits::encodableSampleRate(format, options.sampleRate, sourceRate); rate > 0)
        args << QStringLiteral("-ar") << QString::number(rate);

    // With no channel count requested no -ac is written, so ffmpeg keeps the source's channels.
    if (options.channels >= 1)
        args << QStringLiteral("-ac") << QString::number(options.channels);

    // -map_metadata -1 drops the source's metadata; -nostats leaves the progress lines on stdout
    // as the only running report.
    args << QStringLiteral("-map_metadata")
         << (options.preserveMetadata ? QStringLiteral("0") : QStringLiteral("-1"))
         << QStringLiteral("-progress") << QStringLiteral("pipe:1") << QStringLiteral("-nostats")
         << OutputFiles::absoluteClean(item.outputPath);
    return args;
}

} // namespace ov
