#include "FileUtils.h"

#include "DisplayText.h"
#include "MediaInfo.h"
#include "OutputFiles.h"
#include "OutputFormats.h"

#include <QObject>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <QUrl>

#include <array>
#include <limits>

namespace ov::FileUtils {

namespace {

constexpr int kMaximumNumberedName = 9999;

QString normalizedFormat(const QString& format)
{
    return format.trimmed().toUpper();
}

constexpr int kFallbackBitrateKbps = 192;

// The default bit rate of a format when nothing about the source tells a better one.
int defaultAudioBitrateKbps(const QString& format)
{
    const OutputFormat* known = OutputFormats::find(format);
    return known ? known->defaultBitrateKbps : kFallbackBitrateKbps;
}

bool isReserved(const QString& candidate, const QSet<QString>& reserved)
{
    return reserved.contains(reservationKey(candidate));
}

bool existsOnDisk(const QString& path)
{
    // A dangling symbolic link is an entry too: writing through it would create its target.
    return OutputFiles::isTaken(path);
}

// The first stream with this ordinal, else the stream at that position, else none.
const AudioStreamInfo* chooseStream(const MediaInfo& info, int ordinal)
{
    for (const AudioStreamInfo& stream : info.audioStreams) {
        if (stream.ordinal == ordinal)
            return &stream;
    }
    if (ordinal >= 0 && ordinal < info.audioStreams.size())
        return &info.audioStreams.at(ordinal);
    return nullptr;
}

bool isLosslessCodec(const QString& codecName)
{
    static const std::array<QLatin1String, 5> lossless = {
        QLatin1String("flac"), QLatin1String("alac"), QLatin1String("wavpack"),
        QLatin1String("ape"), QLatin1String("tta"),
    };
    const QString codec = codecName.trimmed().toLower();
    if (codec.startsWith(QLatin1String("pcm_")))
        return true;
    for (const QLatin1String& name : lossless) {
        if (codec == name)
            return true;
    }
    return false;
}

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString extensionForFormat(const QString& format)
{
    if (const OutputFormat* known = OutputFormats::find(format))
        return known->extension;
    return format.trimmed().toLower();
}

QString codecForFormat(const QString& format)
{
    if (const OutputFormat* known = OutputFormats::find(format))
        return known->encoder;
    return QStringLiteral("aac");
}

QString uniqueOutputPath(const QString& folder, const QString& baseName,
                         const QString& format, bool overwrite)
{
    return uniqueOutputPath(folder, baseName, format, overwrite, {});
}

QString uniqueOutputPath(const QString& folder, const QString& baseName,
                         const QString& format, bool overwrite,
                         const QSet<QString>& reserved)
{
    return uniqueOutputPath(folder, baseName, format, overwrite, reserved, QString());
}

QString uniqueOutputPath(const QString& folder, const QString& baseName,
                         const QString& format, bool overwrite,
                         const QSet<QString>& reserved, const QString& ending)
{
    QDir().mkpath(folder);
    const QDir dir(folder);

    const QString extension = extensionForFormat(format);
    const QString candidate = OutputFiles::pathIn(dir.path(), baseName + QLatin1Char('.') + extension);
    if ((overwrite || !existsOnDisk(candidate)) && !isReserved(candidate, reserved))
        return candidate;

    // A numbered name fits the folder: by the limit where the folder's file system counts bytes
    // by it, else within what every file system holds, or whole where the folder says it holds
    // that (NTFS holds 255 characters of any script, 765 bytes of kana).
    const OutputFiles::FolderNames names = OutputFiles::folderNames(dir.path());
    const qint64 limit = names.bytesAreTheRule ? names.reportedLimit
                                               : std::min<qint64>(names.reportedLimit, OutputFiles::kLongestFileNameBytes);
    QHash<QPair<qsizetype, qsizetype>, bool> heldWhole; // asked once per length in bytes and units
    for (int i = 2; i <= kMaximumNumberedName; ++i) {
        QString name = numberedName(baseName, ending, i, extension, limit);
        // Where not even the ending fits beside the number, no larger number fits either.
        if (name.isEmpty())
            break;
        if (!names.bytesAreTheRule) {
            const QString whole = numberedName(baseName, ending, i, extension, std::numeric_limits<qint64>::max());
            if (whole != name) {
                const QPair<qsizetype, qsizetype> length(QFile::encodeName(whole).size(), whole.size());
                auto held = heldWhole.constFind(length);
                if (held == heldWhole.cend()) {
                    const bool holds = OutputFiles::askName(dir.path(), whole).fit == OutputFiles::NameAnswer::Holds;
                    held = heldWhole.insert(length, holds);
                }
                if (*held)
                    name = whole;
            }
        }
        const QString numbered = OutputFiles::pathIn(dir.path(), name);
        if (!existsOnDisk(numbered) && !isReserved(numbered, reserved))
            return numbered;
    }
    return candidate;
}

QString numberedName(const QString& baseName, const QString& ending, int number, const QString& extension,
                     qint64 limitBytes)
{
    // Built by concatenation, so that a "%1" inside the base name stays literal text.
    const QString tail = QStringLiteral(" (") + QString::number(number) + QStringLiteral(").") + extension;
    const QString whole = baseName + tail;
    if (QFile::encodeName(whole).size() <= limitBytes)
        return whole;
    const QString kept = baseName.endsWith(ending) ? ending : QString();
    const qsizetype keptBytes = QFile::encodeName(kept + tail).size();
    if (keptBytes > limitBytes)
        return QString();
    // Whole characters go, from the end of the part that came from the source or was typed:
    // never a byte of a character's UTF-8 sequence, nor a mark without the letter it sits on.
    QString stem = baseName.first(baseName.size() - kept.size());
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, stem);
    boundaries.toEnd();
    while (!stem.isEmpty() && QFile::encodeName(stem).size() + keptBytes > limitBytes) {
        const qsizetype boundary = boundaries.toPreviousBoundary();
        stem.truncate(boundary < 0 ? 0 : boundary);
    }
    return stem + kept + tail;
}

QString reservationKey(const QString& path)
{
    // Folded as a case-insensitive comparison folds: two names that differ only in letter
    // case must collide, and a batch of thousands looks each one up at once instead of
    // comparing it with every name handed out.
    return path.toCaseFolded();
}

QString outputBaseName(const QString& sourcePath)
{
    QString name = QFileInfo(sourcePath).completeBaseName();
    for (QChar& c : name) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            c = QLatin1Char('_');
    }
    return name;
}

QString humanFileSize(qint64 bytes)
{
    if (bytes < 1024)
        return QString::number(bytes) + QLatin1String(" B");

    static const std::array<QLatin1String, 3> units = {
        QLatin1String("KB"), QLatin1String("MB"), QLatin1String("GB"),
    };
    double value = double(bytes) / 1024.0;
    std::size_t unit = 0;
    while (value >= 1024.0 && unit + 1 < units.size()) {
        value /= 1024.0;
        ++unit;
    }
    return QString::number(value, 'f', 1) + QLatin1Char(' ') + units[unit];
}

QString humanDuration(qint64 ms)
{
    const qint64 hours = ms / 3600000;
    const qint64 minutes = ms / 60000 - hours * 60;
    const qint64 seconds = ms / 1000 - (ms / 60000) * 60;
    return QStringLiteral("%1:%2:%3").arg(twoDigits(hours), twoDigits(minutes), twoDigits(seconds));
}

QString ffmpegTime(qint64 ms)
{
    const qint64 hours = ms / 3600000;
    const qint64 minutes = ms / 60000 - hours * 60;
    const double seconds = double(ms % 60000) / 1000.0;
    return QStringLiteral("%1:%2:%3")
        .arg(twoDigits(hours), twoDigits(minutes),
             QStringLiteral("%1").arg(seconds, 6, 'f', 3, QLatin1Char('0')));
}

QStringList audioExtensions()
{
    return {QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("m4a"),
            QStringLiteral("aac"), QStringLiteral("flac"), QStringLiteral("ogg"),
            QStringLiteral("opus"), QStringLiteral("wma"), QStringLiteral("aiff")};
}

QStringList audioNameFilters()
{
    QStringList patterns;
    for (const QString& extension : audioExtensions())
        patterns.append(QStringLiteral("*.") + extension);
    return {
        QObject::tr("Audio files (%1)").arg(patterns.join(QLatin1Char(' '))),
        QObject::tr("All files (*.*)"),
    };
}

QStringList videoNameFilters()
{
    return {
        QObject::tr("Video files (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)"),
        QObject::tr("All files (*.*)"),
    };
}

int automaticAudioBitrateKbps(const MediaInfo& info, const QString& format, int ordinal)
{
    const AudioStreamInfo* stream = chooseStream(info, ordinal);
    if (!stream || isLosslessCodec(stream->codecName))
        return defaultAudioBitrateKbps(format);

    qint64 rate = stream->bitRate;
    if (rate < 1) {
        // With a picture the container rate includes the video, so it says nothing here.
        if (info.width > 0 && info.height > 0)
            return defaultAudioBitrateKbps(format);
        rate = info.bitRate;
        if (rate < 1)
            return defaultAudioBitrateKbps(format);
    }

    const qint64 kbps = qint64(double(rate) / 1000.0 + 0.5);
    const qint64 upperBound = normalizedFormat(format) == QLatin1String("OPUS") ? 256 : 320;
    if (kbps <= 32)
        return 32;
    return int(qMin(kbps, upperBound));
}

int sourceAudioSampleRate(const MediaInfo& info, int ordinal)
{
    const AudioStreamInfo* stream = chooseStream(info, ordinal);
    if (!stream || stream->sampleRate < 0)
        return 0;
    return stream->sampleRate;
}

bool ensureDirectory(const QString& path, QString* error)
{
    // QDir().mkpath("") would report the current directory as created; an empty output
    // folder is a mistake of the caller, so it fails like any folder that cannot be made.
    const bool created = !path.isEmpty() && QDir().mkpath(path);
    if (!created && error)
        *error = QObject::tr("Unable to create output folder: %1").arg(DisplayText::isolated(path));
    return created;
}

void openFolder(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace ov::FileUtils
