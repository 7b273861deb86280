/*
 * Builds test media with ffmpeg (and espeak-ng for speech) inside a temporary folder owned by the
 * object, and measures media with ffprobe and ffmpeg. Each generator turns its parameters into
 * lavfi inputs and encoder options and hands them to generate(), which appends the output path and
 * calls runFfmpeg(). On failure runFfmpeg stores stderr or the process error in m_lastError. The
 * static measures rmsLevelDb and decodedMs run their own processes and report failure only through
 * NaN or -1. partlyReadableMp3 rewrites a generated file in place afterwards, and speech writes
 * helper WAVs into the same folder first.
 */
#include "TestMedia.h"

#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtNumeric>

namespace ov::test {

TestMedia::TestMedia()
{
    // The folder and every file generated into it are deleted when the object is destroyed.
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

QByteArray TestMedia::wavHeaderWithoutSamples(int sampleRate, int channels)
{
    QByteArray wav("RIFF");
    // Appends least significant byte first, so 44100 (0xAC44) becomes 0x44 0xAC 0x00 0x00.
    const auto u32 = [&wav](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wav.append(char((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [&wav](quint16 v) {
        wav.append(char(v & 0xff));
        wav.append(char(v >> 8));
    };
    // Each 16-bit sample takes 2 bytes per channel, so one stereo frame takes 4 bytes.
    const quint16 blockAlign = quint16(channels * 2);
    // The RIFF size counts everything after this field when there are no samples: 4 for "WAVE", 8
    // for the fmt chunk header, 16 for its body and 8 for the data chunk header, giving 36.
    u32(36);
    wav.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(quint16(channels));
    u32(quint32(sampleRate));
    // The byte rate is the sample rate times the frame size, e.g. 44100 mono gives 88200.
    u32(quint32(sampleRate) * blockAlign);
    u16(blockAlign);
    u16(16); // bits per sample
    wav.append("data");
    // A data size of zero declares no samples, so the whole result is 44 bytes.
    u32(0);
    return wav;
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
    // With -v error, stderr holds only errors, so m_lastError stays short. -nostdin keeps ffmpeg
    // off the test's stdin, and -y overwrites an existing output.
    process.setArguments(QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                                     QStringLiteral("-v"), QStringLiteral("error"),
                                     QStringLiteral("-y")}
                         + arguments);
    process.start();
    // finishes() gives up only after 20 s with no output and no processor time, not after 20 s in
    // total. A crash counts as failure just like a nonzero exit code.
    if (!ov::test::finishes(process, 20000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        m_lastError = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        // A process that never started, such as one with no ffmpeg on PATH, prints nothing, so the
        // QProcess error text is used instead.
        if (m_lastError.isEmpty())
            m_lastError = process.errorString();
        return false;
    }
    return true;
}

QString TestMedia::generate(const QString& fileName, const QStringList& inputAndOptions)
{
    const QString path = filePath(fileName);
    // The output path goes last, and ffmpeg chooses muxer and encoder from its extension.
    if (!runFfmpeg(inputAndOptions + QStringList{path}))
        return QString();
    return path;
}

QString TestMedia::sine(const QString& fileName, int sampleRate, int channels, double seconds,
                        int frequencyHz)
{
    // The sine source is mono; -ac sets the requested channel count on output.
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
    // Any channel count other than 1 gets a stereo source layout, and -ac then sets the final
    // count.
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
    // Each entry becomes "-metadata key=value", added in the QMap's key order.
    for (auto it = tags.cbegin(); it != tags.cend(); ++it)
        arguments << QStringLiteral("-metadata") << it.key() + QLatin1Char('=') + it.value();
    return generate(fileName, arguments);
}

QString TestMedia::videoWithTwoAudioTracks(const QString& fileName, double seconds)
{
    const QString duration = QString::number(seconds);
    // Input 0 gives the picture and inputs 1 and 2 the two tones. The per-stream -ac makes the
    // first audio track stereo and the second mono. -shortest ends the file with its shortest
    // stream.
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
    // No ffmpeg runs here, so the error is recorded directly.
    if (!file.open(QIODevice::WriteOnly)) {
        m_lastError = file.errorString();
        return QString();
    }
    file.write(content);
    return path;
}

QString TestMedia::speech(const QString& fileName, double noiseAmplitude, int sampleRate, int channels)
{
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (espeak.isEmpty()) {
        m_lastError = QStringLiteral("espeak-ng is not installed");
        return QString();
    }
    const QString sentences[2] = {QStringLiteral("Hello there, this is a test of the voice enhancer."),
                                  QStringLiteral("After the pause, a few more words follow.")};
    QStringList phrases;
    for (int i = 0; i < 2; ++i) {
        // Helper files start with a dot and carry the output name, e.g. ".talk.wav-phrase0.wav",
        // so speech files with different names do not overwrite each other's phrases.
        const QString phrase = filePath(QStringLiteral(".%1-phrase%2.wav").arg(fileName).arg(i));
        if (QProcess::execute(espeak, {QStringLiteral("-w"), phrase, sentences[i]}) != 0) {
            m_lastError = QStringLiteral("espeak-ng failed");
            return QString();
        }
        phrases << phrase;
    }
    const QString layout = channels == 1 ? QStringLiteral("mono") : QStringLiteral("stereo");
    // Each phrase is resampled, made mono and padded to a 3 s slot, then placed between silences
    // of 1.5, 2 and 1.5 s: 1.5 + 3 + 2 + 3 + 1.5 gives 11 s in all.
    QString graph = QStringLiteral(
        "[0:a]aresample=%1,aformat=channel_layouts=mono,apad=whole_dur=3[p1];"
        "[1:a]aresample=%1,aformat=channel_layouts=mono,apad=whole_dur=3[p2];"
        "aevalsrc=0:s=%1:d=1.5[a];aevalsrc=0:s=%1:d=2[b];aevalsrc=0:s=%1:d=1.5[c];"
        "[a][p1][b][p2][c]concat=n=5:v=0:a=1,aformat=channel_layouts=%2[s]")
                        .arg(sampleRate)
                        .arg(layout);
    // normalize=0 keeps the speech at full level instead of scaling both inputs down.
    // duration=first stops the endless noise source when the speech ends, and the fixed seed makes
    // the noise repeatable.
    if (noiseAmplitude > 0) {
        graph += QStringLiteral(";anoisesrc=color=pink:amplitude=%1:r=%2:seed=7,aformat=channel_layouts=%3[n];"
                                "[s][n]amix=inputs=2:duration=first:normalize=0[o]")
                     .arg(noiseAmplitude)
                     .arg(sampleRate)
                     .arg(layout);
    } else {
        // Both branches end in the label [o], which the -map below selects.
        graph += QStringLiteral(";[s]anull[o]");
    }
    return generate(fileName, {QStringLiteral("-i"), phrases[0], QStringLiteral("-i"), phrases[1],
                               QStringLiteral("-filter_complex"), graph, QStringLiteral("-map"),
                               QStringLiteral("[o]")});
}

QString TestMedia::partlyReadableMp3(const QString& fileName, double seconds)
{
    const QString path = generate(fileName,
                                  {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                   QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds),
                                   QStringLiteral("-b:a"), QStringLiteral("128k")});
    // generate() has already recorded the reason.
    if (path.isEmpty())
        return path;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        m_lastError = file.errorString();
        return QString();
    }
    QByteArray bytes = file.readAll();
    quint32 state = 12345;
    // Only the middle third changes: for a 3000-byte file, bytes 1000 to 1999 are overwritten and
    // the rest stays intact.
    for (qsizetype i = bytes.size() / 3; i < 2 * bytes.size() / 3; ++i) {
        // From the fixed seed 12345, each step gives the same sequence on every run, and the top
        // byte of the state becomes the next byte.
        state = state * 1103515245u + 12345u;
        bytes[i] = char(state >> 24);
    }
    // The same number of bytes goes back at offset 0, so the file keeps its length and needs no
    // truncation.
    if (!file.seek(0) || file.write(bytes) != bytes.size()) {
        m_lastError = file.errorString();
        return QString();
    }
    return path;
}

qint64 TestMedia::decodedMs(const QString& path)
{
    QProcess probe;
    // csv=p=0 prints the bare rate of the first audio stream, e.g. "44100".
    probe.start(ffprobeProgram(), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                   QStringLiteral("a:0"), QStringLiteral("-show_entries"),
                                   QStringLiteral("stream=sample_rate"), QStringLiteral("-of"),
                                   QStringLiteral("csv=p=0"), path});
    if (!ov::test::finishes(probe, 20000) || probe.exitCode() != 0)
        return -1;
    const qint64 rate = probe.readAllStandardOutput().trimmed().toLongLong();
    QProcess decode;
    // Decoding to mono signed 16-bit on stdout gives 2 bytes per sample, so the byte count
    // measures samples regardless of timestamps.
    decode.start(ffmpegProgram(), {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
                                   QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-map"),
                                   QStringLiteral("0:a:0"), QStringLiteral("-ac"), QStringLiteral("1"),
                                   QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-")});
    // A few seconds of mono samples: the process keeps them until it is read.
    if (!ov::test::finishes(decode, 20000) || decode.exitCode() != 0 || rate <= 0)
        return -1;
    // Multiplying before dividing keeps integer precision: 176400 bytes / 2 = 88200 samples, ×
    // 1000 / 44100 = 2000 ms.
    return decode.readAllStandardOutput().size() / 2 * 1000 / rate;
}

double TestMedia::rmsLevelDb(const QString& path, double fromSeconds, double toSeconds)
{
    QProcess process;
    // No -v error here, because astats prints its report to stderr at the default level.
    // measure_perchannel=none leaves only the overall figures.
    process.start(ffmpegProgram(),
                  {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-i"), path,
                   QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-af"),
                   QStringLiteral("atrim=%1:%2,astats=measure_perchannel=none").arg(fromSeconds).arg(toSeconds),
                   QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    if (!ov::test::finishes(process, 20000) || process.exitCode() != 0)
        return qQNaN();
    const QString text = QString::fromLocal8Bit(process.readAllStandardError());
    // The last occurrence is taken, which is the closing overall report.
    const qsizetype at = text.lastIndexOf(QLatin1String("RMS level dB:"));
    if (at < 0)
        return qQNaN();
    // 13 is the length of "RMS level dB:". The rest of that line is the number, e.g. "-23.45".
    const QString value = text.mid(at + 13).section(QLatin1Char('\n'), 0, 0).trimmed();
    // Digital silence is reported as "-inf" and is mapped to negative infinity explicitly.
    if (value == QLatin1String("-inf"))
        return -qInf();
    bool ok = false;
    const double level = value.toDouble(&ok);
    return ok ? level : qQNaN();
}

} // namespace ov::test
