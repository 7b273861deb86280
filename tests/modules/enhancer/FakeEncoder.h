#pragma once

#include "TestMedia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace ov::test {

// An ffmpeg beside the test (the locator looks in <test folder>/tools first) for the
// enhancer's two steps, so a test decides what they do without the real ffmpeg's start-up
// cost (about a second each on a loaded machine):
// - the encoding step (the command line with "-map_metadata") notes its arguments and then
//   its process id, each file written whole under a name of its own and renamed into place
//   (a reader never sees a part of one, and the arguments are there once the id is), then
//   runs `encoding` (shell commands; "$last" is the output path, "$in" the first input) or,
//   when that is empty, copies its first input to its output, as an encode that went well
//   would leave a readable file;
// - the preparing step (48 kHz working copy) copies the source as it is, goes to the real
//   ffmpeg, or runs `preparingCommands` (shell commands, with "$last" and "$in" as above)
//   where they are given;
// - the waveform generator's calls go to the real ffmpeg, or fail at once where a test
//   looks at no waveform;
// - every other call (deep-filter's own, say) goes to the real ffmpeg.
// Removed when the object goes.
class FakeEncoder
{
public:
    enum class Preparing { Real, Copies };

    static QString path() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tools/ffmpeg")); }
    static QString argumentLog() { return logFile(QStringLiteral("ffmpeg-encoding-arguments.txt")); }
    static QString pidLog() { return logFile(QStringLiteral("ffmpeg-encoding-pid.txt")); }

    explicit FakeEncoder(const QString& encoding = QString(), Preparing preparing = Preparing::Real,
                         bool waveforms = true, const QString& preparingCommands = QString())
    {
        QFile::remove(argumentLog());
        QFile::remove(pidLog());
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile::remove(path());
        const QString copy = QStringLiteral("cp \"$in\" \"$last\"");
        const QString real = QStringLiteral("exec '%1' \"$@\"").arg(TestMedia::ffmpegProgram());
        const QString script =
            QStringLiteral("#!/bin/sh\n"
                           "last=''; in=''; previous=''\n"
                           "for a in \"$@\"; do\n"
                           "  if [ \"$previous\" = -i ] && [ -z \"$in\" ]; then in=\"$a\"; fi\n"
                           "  previous=\"$a\"; last=\"$a\"\n"
                           "done\n"
                           "case \" $* \" in\n"
                           "  *\" -map_metadata \"*)\n"
                           "    for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%2.$$'\n"
                           "    mv -f '%2.$$' '%2'\n"
                           "    echo $$ > '%1.$$'\n"
                           "    mv -f '%1.$$' '%1'\n"
                           "    %3\n"
                           "    exit $?;;\n"
                           "  *\" -ar 48000 -c:a pcm_s16le \"*)\n"
                           "    %4\n"
                           "    exit $?;;\n"
                           "  *\" -filter_size 16 \"*)\n"
                           "    %5\n"
                           "    exit $?;;\n"
                           "esac\n"
                           "exec '%6' \"$@\"\n")
                .arg(pidLog(), argumentLog(), encoding.isEmpty() ? copy : encoding,
                     !preparingCommands.isEmpty()     ? preparingCommands
                     : preparing == Preparing::Copies ? copy
                                                      : real,
                     waveforms ? real : QStringLiteral("exit 1"),
                     TestMedia::ffmpegProgram());
        QFile file(path());
        installed = file.open(QIODevice::WriteOnly) && file.write(script.toUtf8()) > 0;
        file.close();
        installed = installed
            && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ~FakeEncoder() { QFile::remove(path()); }
    FakeEncoder(const FakeEncoder&) = delete;
    FakeEncoder& operator=(const FakeEncoder&) = delete;

    // The arguments of the last encoding step; empty before it ran.
    static QStringList encodingArguments() { return read(argumentLog()).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    // The path the encoding step was given; empty before it ran.
    static QString encodedTo()
    {
        const QStringList arguments = encodingArguments();
        return arguments.isEmpty() ? QString() : arguments.last();
    }
    // The process id of the encoding step; 0 before it ran.
    static qint64 encoderPid() { return read(pidLog()).toLongLong(); }

    bool installed = false;

private:
    static QString logFile(const QString& name) { return QDir(QCoreApplication::applicationDirPath()).filePath(name); }
    static QString read(const QString& file)
    {
        QFile log(file);
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).trimmed() : QString();
    }
};

} // namespace ov::test
