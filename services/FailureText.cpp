#include "FailureText.h"

#include "FfmpegProcess.h"
#include "FfprobeService.h"

#include <QObject>
#include <QRegularExpression>
#include <QStringList>

namespace ov {

namespace {

struct Cause
{
    const char* words; // as ffmpeg, ffprobe (the C library's error texts) or we write them
    const char* plain;
};

// The first that matches counts.
const Cause kJobCauses[] = {
    {"No space left on device", QT_TRANSLATE_NOOP("QObject", "The disk is full.")},
    {"Disk quota exceeded", QT_TRANSLATE_NOOP("QObject", "The disk is full.")},
    {"Input/output error",
     QT_TRANSLATE_NOOP("QObject", "The disk reported an error while the file was read or written.")},
    {"Error writing trailer", QT_TRANSLATE_NOOP("QObject", "The output file could not be written completely.")},
    {"Error closing file", QT_TRANSLATE_NOOP("QObject", "The output file could not be written completely.")},
    {"av_interleaved_write_frame()",
     QT_TRANSLATE_NOOP("QObject", "The output file could not be written completely.")},
    {"Read-only file system",
     QT_TRANSLATE_NOOP("QObject", "The output folder is on a disk that cannot be written to.")},
    {"Permission denied", QT_TRANSLATE_NOOP("QObject", "A file or folder could not be opened: permission denied.")},
    {"File name too long", QT_TRANSLATE_NOOP("QObject", "The file name is too long.")},
    {"No such file or directory",
     QT_TRANSLATE_NOOP("QObject", "A file or folder that the job needs no longer exists.")},
    {"Invalid data found when processing input",
     QT_TRANSLATE_NOOP("QObject", "The source file is damaged or holds no audio that can be read.")},
    // What the MP3 reader says of a damaged frame it cannot get past.
    {"Failed to read frame size",
     QT_TRANSLATE_NOOP("QObject", "The source file is damaged or holds no audio that can be read.")},
    {"Too many open files", QT_TRANSLATE_NOOP("QObject", "Too many files are open at once.")},
    {"Cannot allocate memory", QT_TRANSLATE_NOOP("QObject", "There is not enough memory.")},
    {"Output file is empty, nothing was encoded",
     QT_TRANSLATE_NOOP("QObject", "Nothing was encoded: there is no audio to write.")},
};

// ffprobe's last line is often a general one ("Invalid data ...") below the telling one.
const Cause kProbeCauses[] = {
    {"moov atom not found", QT_TRANSLATE_NOOP("QObject", "The file is incomplete or damaged.")},
    {"No such file or directory", QT_TRANSLATE_NOOP("QObject", "The file no longer exists.")},
    {"Permission denied", QT_TRANSLATE_NOOP("QObject", "The file cannot be read: permission denied.")},
    {"Input/output error",
     QT_TRANSLATE_NOOP("QObject", "The disk reported an error while the file was read or written.")},
    {"Invalid data found when processing input",
     QT_TRANSLATE_NOOP("QObject", "The file is not an audio file, or it is damaged.")},
    // What ffprobe says of a text or a stump of a file that carries an audio name.
    {"Failed to read frame size", QT_TRANSLATE_NOOP("QObject", "The file is not an audio file, or it is damaged.")},
    {"Invalid argument", QT_TRANSLATE_NOOP("QObject", "The file is not an audio file, or it is damaged.")},
    {"End of file", QT_TRANSLATE_NOOP("QObject", "The file is not an audio file, or it is damaged.")},
    {"Too many open files", QT_TRANSLATE_NOOP("QObject", "Too many files are open at once.")},
    {"Cannot allocate memory", QT_TRANSLATE_NOOP("QObject", "There is not enough memory.")},
};

template <std::size_t N>
const Cause* findCause(const Cause (&causes)[N], const QString& text)
{
    for (const Cause& cause : causes) {
        if (text.contains(QLatin1String(cause.words), Qt::CaseInsensitive))
            return &cause;
    }
    return nullptr;
}

// ffmpeg's own lines: not the listing of the input and output, whose paths and tags are the
// user's words ("Input #0, wav, from '...'", indented metadata and stream lines).
QString ownLines(const QString& log)
{
    QStringList kept;
    for (const QString& line : log.split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.at(0).isSpace() || line.startsWith(QLatin1String("Input #"))
            || line.startsWith(QLatin1String("Output #")))
            continue;
        kept.append(line);
    }
    return kept.join(QLatin1Char('\n'));
}

// A log of several lines, or one line that names a file ("/out/a.mp3: ...") or one of
// ffmpeg's parts ("[mp3 @ 0x...] ..."), is a child program's; one line else is ours.
bool isChildsText(const QString& trimmed)
{
    return trimmed.contains(QLatin1Char('\n')) || trimmed.startsWith(QLatin1Char('/'))
        || trimmed.startsWith(QLatin1Char('['));
}

// The start of a translated sentence up to its first placeholder.
QString prefixOf(const QString& sentence)
{
    return sentence.left(sentence.indexOf(QLatin1String("%1"))).trimmed();
}

} // namespace

QString FailureText::withoutAddresses(const QString& log)
{
    static const QRegularExpression address(QStringLiteral("\\s*@\\s*0x[0-9A-Fa-f]+(?=\\])"));
    QString cleaned = log;
    return cleaned.remove(address);
}

FailureText FailureText::explain(const QString& message)
{
    const QString trimmed = message.trimmed();
    if (trimmed.isEmpty())
        return {QObject::tr("FFmpeg could not finish the job."), QString()};
    // Our own sentence about a program that could not be started names the system's reason
    // itself ("execve: No such file or directory").
    const QString notStarted = prefixOf(FfmpegProcess::tr("Unable to start FFmpeg: %1"));
    if (!notStarted.isEmpty() && trimmed.startsWith(notStarted))
        return {trimmed, QString()};
    const QString details = withoutAddresses(trimmed);
    if (const Cause* cause = findCause(kJobCauses, ownLines(trimmed)))
        return {QObject::tr(cause->plain), details};
    if (!isChildsText(trimmed))
        return {trimmed, QString()};
    return {QObject::tr("FFmpeg could not finish the job."), details};
}

FailureText FailureText::explainProbe(const QString& message)
{
    const QString trimmed = message.trimmed();
    const QString general = QObject::tr("The file could not be read as audio.");
    if (trimmed.isEmpty())
        return {general, QString()};
    // The probe service's own sentences, in the language they were written in.
    if (trimmed == FfprobeService::tr("No supported audio stream was found.")
        || trimmed.contains(QLatin1String("No supported audio stream"), Qt::CaseInsensitive))
        return {QObject::tr("The file holds no audio track."), QString()};
    const QString details = withoutAddresses(trimmed);
    const QString notStarted = prefixOf(FfprobeService::tr("Unable to start FFprobe: %1"));
    if ((!notStarted.isEmpty() && trimmed.startsWith(notStarted))
        || trimmed.startsWith(QLatin1String("Unable to start FFprobe")))
        return {QObject::tr("FFprobe, which reads audio files, could not be started."), details};
    if (const Cause* cause = findCause(kProbeCauses, trimmed))
        return {QObject::tr(cause->plain), details};
    return {general, details};
}

} // namespace ov
