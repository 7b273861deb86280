#include "CompressorCommandBuilder.h"

#include "CompressorLimits.h"
#include "FileUtils.h"

#include <QDir>
#include <QFileInfo>

namespace ov {

namespace {

QString commandLinePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

constexpr int kMp3MaxSampleRate = 48000;

} // namespace

QStringList CompressorCommandBuilder::build(const CompressorItem& item, const CompressorOptions& options)
{
    const QString format = options.format.toUpper();
    const bool isOpus = format == QLatin1String("OPUS");
    const bool isMp3 = format == QLatin1String("MP3");

    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                     options.overwrite ? QStringLiteral("-y") : QStringLiteral("-n"),
                     QStringLiteral("-i"), commandLinePath(item.path),
                     QStringLiteral("-vn"), QStringLiteral("-map"), QStringLiteral("0:a:0"),
                     QStringLiteral("-c:a"), FileUtils::codecForFormat(options.format)};

    if (format != QLatin1String("WAV") && format != QLatin1String("FLAC")) {
        const int sampleRate = compressorOutputSampleRate(item, options);
        const auto [minimum, maximum] =
            supportedBitrateRange(format, sampleRate, compressorOutputChannels(item, options));
        const int kbps = encoderBitrateAtOrBelow(format, sampleRate,
                                                 qMax(minimum, qMin(maximum, item.bitrateKbps)));
        args << QStringLiteral("-b:a") << QString::number(kbps) + QLatin1Char('k');
    }

    if (isOpus) {
        args << QStringLiteral("-ar") << QStringLiteral("48000");
    } else if (options.sampleRate >= 1) {
        // libmp3lame refuses rates above 48 kHz.
        const int rate = isMp3 ? qMin(options.sampleRate, kMp3MaxSampleRate) : options.sampleRate;
        args << QStringLiteral("-ar") << QString::number(rate);
    } else if (isMp3 && !item.info.audioStreams.isEmpty()
               && item.info.audioStreams.first().sampleRate > kMp3MaxSampleRate) {
        args << QStringLiteral("-ar") << QString::number(kMp3MaxSampleRate);
    }

    if (options.channels >= 1)
        args << QStringLiteral("-ac") << QString::number(options.channels);

    args << QStringLiteral("-map_metadata")
         << (options.preserveMetadata ? QStringLiteral("0") : QStringLiteral("-1"))
         << QStringLiteral("-progress") << QStringLiteral("pipe:1") << QStringLiteral("-nostats")
         << commandLinePath(item.outputPath);
    return args;
}

} // namespace ov
