#include "FailureText.h"

#include <QObject>

namespace ov {

FailureText FailureText::explain(const QString& message)
{
    const QString trimmed = message.trimmed();
    struct Cause
    {
        const char* words; // as ffmpeg (the C library's error texts) writes them
        const char* plain;
    };
    static const Cause causes[] = {
        {"No space left on device", QT_TRANSLATE_NOOP("QObject", "The disk is full.")},
        {"Disk quota exceeded", QT_TRANSLATE_NOOP("QObject", "The disk is full.")},
        {"Input/output error",
         QT_TRANSLATE_NOOP("QObject", "The disk reported an error while the file was read or written.")},
        {"Error writing trailer",
         QT_TRANSLATE_NOOP("QObject", "The output file could not be written completely.")},
        {"Error closing file",
         QT_TRANSLATE_NOOP("QObject", "The output file could not be written completely.")},
        {"av_interleaved_write_frame()",
         QT_TRANSLATE_NOOP("QObject", "The output file could not be written completely.")},
        {"Read-only file system",
         QT_TRANSLATE_NOOP("QObject", "The output folder is on a disk that cannot be written to.")},
        {"Permission denied",
         QT_TRANSLATE_NOOP("QObject", "A file or folder could not be opened: permission denied.")},
        {"File name too long", QT_TRANSLATE_NOOP("QObject", "The file name is too long.")},
        {"No such file or directory",
         QT_TRANSLATE_NOOP("QObject", "A file or folder that the job needs no longer exists.")},
        {"Invalid data found when processing input",
         QT_TRANSLATE_NOOP("QObject", "The source file is damaged or holds no audio that can be read.")},
        {"Too many open files", QT_TRANSLATE_NOOP("QObject", "Too many files are open at once.")},
        {"Cannot allocate memory", QT_TRANSLATE_NOOP("QObject", "There is not enough memory.")},
        {"Output file is empty, nothing was encoded",
         QT_TRANSLATE_NOOP("QObject", "Nothing was encoded: there is no audio to write.")},
    };
    for (const Cause& cause : causes) {
        if (trimmed.contains(QLatin1String(cause.words), Qt::CaseInsensitive))
            return {QObject::tr(cause.plain), trimmed};
    }
    if (!trimmed.contains(QLatin1Char('\n')))
        return {trimmed, QString()};
    return {QObject::tr("FFmpeg could not finish the job."), trimmed};
}

} // namespace ov
