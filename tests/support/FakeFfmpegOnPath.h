#pragma once

#include "TestMedia.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace ov::test {

// While it lives, the search path holds only the fake ffmpeg (under the name "ffmpeg") and
// the real ffprobe, and the fake takes `options` (see tests/fakes/fakeffmpeg.cpp) before the
// arguments a tool gives it. For a tool that finds ffmpeg itself and builds its own command.
class FakeFfmpegOnPath
{
public:
    FakeFfmpegOnPath(const QString& fakeProgram, const QByteArray& options)
        : m_path(qgetenv("PATH"))
        , m_options(qgetenv("FAKE_FFMPEG_OPTIONS"))
    {
        m_ready = m_dir.isValid()
            && QFile::link(fakeProgram, m_dir.filePath(QStringLiteral("ffmpeg")))
            && QFile::link(TestMedia::ffprobeProgram(), m_dir.filePath(QStringLiteral("ffprobe")));
        qputenv("PATH", QFile::encodeName(m_dir.path()));
        qputenv("FAKE_FFMPEG_OPTIONS", options);
    }

    ~FakeFfmpegOnPath()
    {
        qputenv("PATH", m_path);
        if (m_options.isEmpty())
            qunsetenv("FAKE_FFMPEG_OPTIONS");
        else
            qputenv("FAKE_FFMPEG_OPTIONS", m_options);
    }

    FakeFfmpegOnPath(const FakeFfmpegOnPath&) = delete;
    FakeFfmpegOnPath& operator=(const FakeFfmpegOnPath&) = delete;

    bool isReady() const { return m_ready; }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    QByteArray m_options;
    bool m_ready = false;
};

} // namespace ov::test
