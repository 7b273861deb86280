/*
 * Builds the ffmpeg argument list for one converter item: the input, only the first usable audio
 * stream with video dropped, the codec for the chosen format, then a sample rate and either a bit
 * rate or a Vorbis quality, optional channel count, metadata handling and progress reporting. The
 * bit rate is taken from the options, or from FileUtils when the option is 0 or less. Both the
 * sample rate and the bit rate pass through EncoderLimits before they are used. Arguments are
 * appended in a fixed order, and the output path always goes last.
 */
#include "ConverterCommandBuilder.h"

#include "ConverterItem.h"
#include "ConverterOptions.h"
#include "EncoderLimits.h"
#include "FileUtils.h"
#include "OutputFiles.h"

#include <algorithm>

namespace ov {

namespace {

// Maps a bit rate to a libvorbis quality step using thresholds. For example, 192 gives 6, 128
// gives 4, and anything under 112 (including 0) gives 2.
int vorbisQuality(int kbps)
{
    if (kbps >= 256)
        return 9;
    if (kbps >= 160)
        return 6;
    if (kbps >= 112)
        return 4;
    return 2;
}

// Returns 0 when the file has no audio stream, which callers read as an unknown channel count.
int sourceChannels(const MediaInfo& info)
{
    return info.audioStreams.isEmpty() ? 0 : info.audioStreams.first().channels;
}

// The first usable audio stream's ordinal among all of the file's audio streams.
int firstAudioOrdinal(const MediaInfo& info)
{
    // A negative ordinal is clamped to 0, so the stream map never names a negative index.
    return info.audioStreams.isEmpty() ? 0 : std::max(info.audioStreams.first().ordinal, 0);
}

QString kbpsArgument(int kbps)
{
    return QString::number(kbps) + QLatin1Char('k');
}

// Lets differently spelled keys compare equal. For example, "Album_Artist", "album-artist" and
// "Album Artist" all become "albumartist".
QString normalizedTagKey(const QString& key)
{
    QString normalized = key.toLower();
    normalized.remove(QLatin1Char('_'));
    normalized.remove(QLatin1Char('-'));
    normalized.remove(QLatin1Char(' '));
    return normalized;
}

} // namespace

QStringList ConverterCommandBuilder::build(const ConverterItem& item,
                                           const ConverterOptions& options)
{
    const QString fmt = options.format.trimmed().toUpper();
    // A bit rate of 0 or less in the options means automatic, and the value then comes from the
    // source and format.
    const int kbps = options.bitrateKbps > 0
                         ? options.bitrateKbps
                         : FileUtils::automaticAudioBitrateKbps(item.info, fmt, 0);
    const int sourceRate = FileUtils::sourceAudioSampleRate(item.info, firstAudioOrdinal(item.info));
    // A result under 1 means no sample-rate argument is written, so the encoder keeps its own
    // choice.
    const int rate = EncoderLimits::encodableSampleRate(fmt, options.sampleRate, sourceRate);

    // With overwrite off, "-n" makes ffmpeg fail instead of replacing an existing output.
    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                     options.overwrite ? QStringLiteral("-y") : QStringLiteral("-n"),
                     QStringLiteral("-i"), OutputFiles::absoluteClean(item.path),
                     QStringLiteral("-vn"), QStringLiteral("-map"),
                     QStringLiteral("0:a:%1").arg(firstAudioOrdinal(item.info)),
                     QStringLiteral("-c:a"), FileUtils::codecForFormat(fmt)};

    QStringList rateArgs;
    if (rate >= 1)
        rateArgs << QStringLiteral("-ar") << QString::number(rate);
    if (EncoderLimits::isLossless(fmt)) {
        args << rateArgs; // lossless formats take no bit rate
    } else if (fmt == QLatin1String("OGG")) {
        // Quality mode: libvorbis refuses many bit rates outright, but every quality works.
        args << QStringLiteral("-q:a") << QString::number(vorbisQuality(kbps)) << rateArgs;
    } else {
        // Unknown channels: the limit of one channel is the safe one.
        const int channels = options.channels >= 1 ? options.channels : sourceChannels(item.info);
        // When no rate is forced, the bit-rate limit is judged at the source's rate.
        const int outputRate = rate > 0 ? rate : sourceRate;
        const QStringList bitrateArgs{
            QStringLiteral("-b:a"),
            kbpsArgument(EncoderLimits::encodableBitrateKbps(fmt, kbps, outputRate,
                                                             std::max(channels, 1)))};
        // For formats with a fixed sample rate, the rate is placed before the bit rate; for all
        // others, it comes after.
        if (EncoderLimits::hasFixedSampleRate(fmt))
            args << rateArgs << bitrateArgs;
        else
            args << bitrateArgs << rateArgs;
    }

    // The channel argument is written only when the user chose a count; otherwise the source
    // layout is kept.
    if (options.channels >= 1)
        args << QStringLiteral("-ac") << QString::number(options.channels);

    if (options.preserveMetadata) {
        args << QStringLiteral("-map_metadata") << QStringLiteral("0");
        if (fmt == QLatin1String("MP3")) {
            // ID3 readers look for "album_artist"; sources spell the key in many ways.
            for (auto it = item.info.tags.cbegin(); it != item.info.tags.cend(); ++it) {
                const QString value = it.value().trimmed();
                if (normalizedTagKey(it.key()) == QLatin1String("albumartist")
                    && !value.isEmpty()) {
                    args << QStringLiteral("-metadata")
                         << QStringLiteral("album_artist=") + value;
                    // Only the first matching non-empty key is copied, so duplicate spellings
                    // cannot add a second album_artist.
                    break;
                }
            }
        }
    } else {
        // "-1" drops every global tag of the input.
        args << QStringLiteral("-map_metadata") << QStringLiteral("-1");
    }

    if (fmt == QLatin1String("MP3"))
        args << QStringLiteral("-id3v2_version") << QStringLiteral("3")
             << QStringLiteral("-write_id3v1") << QStringLiteral("1");

    // Progress goes to standard output as key=value lines, with the periodic stats line turned
    // off.
    args << QStringLiteral("-progress") << QStringLiteral("pipe:1") << QStringLiteral("-nostats")
         << OutputFiles::absoluteClean(item.outputPath);
    return args;
}

} // namespace ov
