#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace ov::test {

// While it lives, an "ffprobe" first on the search path says of every file it is asked about
// that it is a 10-second stereo MP3, at the cost of a shell's start: for tests that list many
// files whose content does not matter (empty ones, say), where the real ffprobe would take
// longer than what the test looks at. A program beside the test (<its folder>/tools/ffprobe)
// still comes first.
class FixedProbeOnPath
{
public:
    FixedProbeOnPath()
        : m_path(qgetenv("PATH"))
    {
        QFile script(m_dir.filePath(QStringLiteral("ffprobe")));
        m_ready = m_dir.isValid() && script.open(QIODevice::WriteOnly)
            && script.write("#!/bin/sh\nprintf '%s' '"
                            R"({"streams":[{"index":0,"codec_type":"audio","codec_name":"mp3",)"
                            R"("sample_rate":"44100","channels":2,"bit_rate":"128000"}],)"
                            R"("format":{"format_name":"mp3","duration":"10.000000","bit_rate":"128000"}})"
                            "'\n")
                > 0;
        script.close();
        m_ready = m_ready
            && script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_path);
    }
    ~FixedProbeOnPath() { qputenv("PATH", m_path); }
    FixedProbeOnPath(const FixedProbeOnPath&) = delete;
    FixedProbeOnPath& operator=(const FixedProbeOnPath&) = delete;

    bool isReady() const { return m_ready; }

    // `count` empty files named "<stem>NNNN.mp3" in `folder`; empty when one could not be made.
    static QStringList emptyFiles(const QString& folder, int count, const QString& stem = QStringLiteral("voice"))
    {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            const QString path = QDir(folder).filePath(QStringLiteral("%1%2.mp3").arg(stem).arg(i, 4, 10, QLatin1Char('0')));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return {};
            paths.append(path);
        }
        return paths;
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    bool m_ready = false;
};

} // namespace ov::test
