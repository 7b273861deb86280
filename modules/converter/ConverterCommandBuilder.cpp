#include "ConverterCommandBuilder.h"

#include "ConverterItem.h"
#include "ConverterOptions.h"
#include "FileUtils.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ov {

namespace {

// An absolute, cleaned path can never be read as an option ("-x.wav") or a protocol ("pipe:1").
QString commandLinePath(const QString& path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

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

int sourceChannels(const MediaInfo& info)
{
    return info.audioStreams.isEmpty() ? 0 : info.audioStreams.first().channels;
}

// The rate libmp3lame gets: the requested one, or the source's when none is requested, and
// never above what the encoder accepts. 0 means no "-ar" is needed.
int mp3SampleRate(int requested, const MediaInfo& info)
{
    if (requested >= 1)
        return std::min(requested, ConverterCommandBuilder::Mp3MaximumSampleRate);
    const int source = FileUtils::sourceAudioSampleRate(info, 0);
    return source > ConverterCommandBuilder::Mp3MaximumSampleRate
               ? ConverterCommandBuilder::Mp3MaximumSampleRate
               : 0;
}

int opusBitrateKbps(int kbps, int channels, const MediaInfo& info)
{
    int outputChannels = channels >= 1 ? channels : sourceChannels(info);
    if (outputChannels < 1)
        outputChannels = 1; // unknown: the limit of one channel is the safe one
    return std::min(kbps, EncoderLimits::opusMaximumKbps(outputChannels));
}

QString kbpsArgument(int kbps)
{
    return QString::number(kbps) + QLatin1Char('k');
}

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
    const int kbps = options.bitrateKbps > 0
                         ? options.bitrateKbps
                         : FileUtils::automaticAudioBitrateKbps(item.info, fmt, 0);
    const int sr = options.sampleRate;

    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                     options.overwrite ? QStringLiteral("-y") : QStringLiteral("-n"),
                     QStringLiteral("-i"), commandLinePath(item.path),
                     QStringLiteral("-vn"), QStringLiteral("-map"), QStringLiteral("0:a:0"),
                     QStringLiteral("-c:a"), FileUtils::codecForFormat(fmt)};

    if (fmt == QLatin1String("WAV") || fmt == QLatin1String("FLAC")) {
        if (sr >= 1)
            args << QStringLiteral("-ar") << QString::number(sr);
    } else if (fmt == QLatin1String("OPUS")) {
        args << QStringLiteral("-ar") << QStringLiteral("48000") << QStringLiteral("-b:a")
             << kbpsArgument(opusBitrateKbps(kbps, options.channels, item.info));
    } else if (fmt == QLatin1String("OGG")) {
        // Quality mode: libvorbis refuses many bit rates outright, but every quality works.
        args << QStringLiteral("-q:a") << QString::number(vorbisQuality(kbps));
        if (sr >= 1)
            args << QStringLiteral("-ar") << QString::number(sr);
    } else {
        args << QStringLiteral("-b:a") << kbpsArgument(kbps);
        const int rate = fmt == QLatin1String("MP3") ? mp3SampleRate(sr, item.info) : sr;
        if (rate >= 1)
            args << QStringLiteral("-ar") << QString::number(rate);
    }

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
                    break;
                }
            }
        }
    } else {
        args << QStringLiteral("-map_metadata") << QStringLiteral("-1");
    }

    if (fmt == QLatin1String("MP3"))
        args << QStringLiteral("-id3v2_version") << QStringLiteral("3")
             << QStringLiteral("-write_id3v1") << QStringLiteral("1");

    args << QStringLiteral("-progress") << QStringLiteral("pipe:1") << QStringLiteral("-nostats")
         << commandLinePath(item.outputPath);
    return args;
}

} // namespace ov
