#pragma once

#include "TestMedia.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace ov::test {

// While it lives, "ffmpeg" on the search path is a script that writes `log` to its standard
// error and exits with `exitCode`, whatever it is asked; ffprobe is the real one. For the
// texts ffmpeg leaves when it fails (several lines, blanks, addresses), which the fake's
// options cannot carry.
class ScriptedFfmpegOnPath
{
public:
    ScriptedFfmpegOnPath(const QByteArray& log, int exitCode)
        : m_path(qgetenv("PATH"))
    {
        const QString logFile = m_dir.filePath(QStringLiteral("log"));
        const QString script = m_dir.filePath(QStringLiteral("ffmpeg"));
        QFile logOut(logFile);
        QFile scriptOut(script);
        m_ready = m_dir.isValid() && logOut.open(QIODevice::WriteOnly) && logOut.write(log) == log.size()
            && scriptOut.open(QIODevice::WriteOnly)
            && scriptOut.write(QStringLiteral("#!/bin/sh\n/bin/cat '%1' >&2\nexit %2\n")
                                   .arg(logFile)
                                   .arg(exitCode)
                                   .toUtf8())
                > 0;
        logOut.close();
        scriptOut.close();
        m_ready = m_ready
            && QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner)
            && QFile::link(TestMedia::ffprobeProgram(), m_dir.filePath(QStringLiteral("ffprobe")));
        qputenv("PATH", QFile::encodeName(m_dir.path()));
    }

    ~ScriptedFfmpegOnPath() { qputenv("PATH", m_path); }

    ScriptedFfmpegOnPath(const ScriptedFfmpegOnPath&) = delete;
    ScriptedFfmpegOnPath& operator=(const ScriptedFfmpegOnPath&) = delete;

    bool isReady() const { return m_ready; }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    bool m_ready = false;
};

} // namespace ov::test
