#include "TestMedia.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace ov::test {

TestMedia::TestMedia()
{
    m_dir.setAutoRemove(true);
}

QString TestMedia::dir() const
{
    return m_dir.path();
}

QString TestMedia::filePath(const QString& fileName) const
{
    return QDir(m_dir.path()).filePath(fileName);
}

QString TestMedia::lastError() const
{
    return m_lastError;
}

QString TestMedia::ffmpegProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

QString TestMedia::ffprobeProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
}

bool TestMedia::runFfmpeg(const QStringList& arguments)
{
    QProcess process;
    process.setProgram(ffmpegProgram());
    process.setArguments(QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                                     QStringLiteral("-v"), QStringLiteral("error"),
                                     QStringLiteral("-y")}
                         + arguments);
    process.start();
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        m_lastError = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        if (m_lastError.isEmpty())
            m_lastError = process.errorString();
        return false;
    }
    return true;
}

QString TestMedia::generate(const QString& fileName, const QStringList& inputAndOptions)
{
    const QString path = filePath(fileName);
    if (!runFfmpeg(inputAndOptions + QStringList{path}))
        return QString();
    return path;
}

QString TestMedia::sine(const QString& fileName, int sampleRate, int channels, double seconds,
                        int frequencyHz)
{
    return generate(fileName,
                    {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=%1:sample_rate=%2:duration=%3")
                         .arg(frequencyHz)
                         .arg(sampleRate)
                         .arg(seconds),
                     QStringLiteral("-ac"), QString::number(channels)});
}

QString TestMedia::silence(const QString& fileName, int sampleRate, int channels, double seconds)
{
    const QString layout = channels == 1 ? QStringLiteral("mono") : QStringLiteral("stereo");
    return generate(fileName,
                    {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("anullsrc=channel_layout=%1:sample_rate=%2")
                         .arg(layout)
                         .arg(sampleRate),
                     QStringLiteral("-t"), QString::number(seconds), QStringLiteral("-ac"),
                     QString::number(channels)});
}

QString TestMedia::tagged(const QString& fileName, const QMap<QString, QString>& tags,
                          double seconds)
{
    QStringList arguments{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1")
                              .arg(seconds),
                          QStringLiteral("-ac"), QStringLiteral("2")};
    for (auto it = tags.cbegin(); it != tags.cend(); ++it)
        arguments << QStringLiteral("-metadata") << it.key() + QLatin1Char('=') + it.value();
    return generate(fileName, arguments);
}

QString TestMedia::videoWithTwoAudioTracks(const QString& fileName, double seconds)
{
    const QString duration = QString::number(seconds);
    return generate(fileName,
                    {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("testsrc=size=160x120:rate=10:duration=%1").arg(duration),
                     QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(duration),
                     QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=880:sample_rate=48000:duration=%1").arg(duration),
                     QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-map"),
                     QStringLiteral("1:a"), QStringLiteral("-map"), QStringLiteral("2:a"),
                     QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                     QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"),
                     QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                     QStringLiteral("-ac:a:0"), QStringLiteral("2"), QStringLiteral("-ac:a:1"),
                     QStringLiteral("1"), QStringLiteral("-metadata:s:a:0"),
                     QStringLiteral("language=eng"), QStringLiteral("-metadata:s:a:1"),
                     QStringLiteral("language=deu"), QStringLiteral("-shortest")});
}

QString TestMedia::videoWithoutAudio(const QString& fileName, double seconds)
{
    return generate(fileName,
                    {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("testsrc=size=160x120:rate=10:duration=%1").arg(seconds),
                     QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                     QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"),
                     QStringLiteral("yuv420p")});
}

QString TestMedia::textFile(const QString& fileName, const QByteArray& content)
{
    const QString path = filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_lastError = file.errorString();
        return QString();
    }
    file.write(content);
    return path;
}

} // namespace ov::test
