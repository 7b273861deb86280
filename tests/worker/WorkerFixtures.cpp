/*
 * Builds and measures test audio for the worker tests by running ffmpeg and ffprobe as child
 * processes. centredMix writes a song through TestMedia, probeDurationMs and decodeStereo read a
 * file back, and toneEnergy measures one frequency in the samples that decodeStereo returns, so a
 * test can tell how much of the voice or of the chord is left in an output. A failure comes back
 * as an empty string, -1 or an empty vector, not as an error.
 */
#include "WorkerFixtures.h"

#include "TestMedia.h"
#include "TestWait.h"

#include <QProcess>

#include <cmath>
#include <cstring>

namespace ovworker::test {

QString centredMix(ov::test::TestMedia& media, const QString& fileName, double seconds, int voiceHz)
{
    const QString duration = QString::number(seconds);
    const QString path = media.filePath(fileName);
    // Input 0, the voice, is copied into both channels at 0.45. Inputs 1 and 2 sum into the left
    // side and inputs 3 and 4 into the right, joined at 0.3. normalize=0 stops amix from scaling
    // its inputs down as it adds them.
    const QString graph =
        QStringLiteral("[0]pan=stereo|c0=c0|c1=c0,volume=0.45[voice];"
                       "[1][2]amix=2:normalize=0[left];[3][4]amix=2:normalize=0[right];"
                       "[left][right]join=inputs=2:channel_layout=stereo,volume=0.3[chord];"
                       "[voice][chord]amix=2:normalize=0[mix]");
    QStringList args;
    // The five sine sources come in the order the graph numbers them: the voice, then 220 and 277
    // Hz for the left and 330 and 415 Hz for the right.
    for (int hz : {voiceHz, 220, 277, 330, 415})
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=frequency=%1:sample_rate=44100:duration=%2").arg(hz).arg(duration);
    args << QStringLiteral("-filter_complex") << graph << QStringLiteral("-map")
         << QStringLiteral("[mix]") << QStringLiteral("-c:a") << QStringLiteral("pcm_s16le") << path;
    return media.runFfmpeg(args) ? path : QString();
}

qint64 probeDurationMs(const QString& path)
{
    QProcess probe;
    probe.start(ov::test::TestMedia::ffprobeProgram(),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("format=duration"), QStringLiteral("-of"),
                 QStringLiteral("default=nw=1:nk=1"), path});
    if (!ov::test::finishes(probe, 30000) || probe.exitCode() != 0)
        return -1;
    bool ok = false;
    // ffprobe prints the seconds alone, so "2.500000" gives 2500 ms; text that is not a number
    // gives -1.
    const double seconds = probe.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? qRound64(seconds * 1000.0) : -1;
}

QVector<float> decodeStereo(const QString& path, bool mono)
{
    QProcess decode;
    decode.start(ov::test::TestMedia::ffmpegProgram(),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"),
                  QStringLiteral("-i"), path, QStringLiteral("-af"),
                  mono ? QStringLiteral("pan=stereo|c0=c0|c1=c0")
                       : QStringLiteral("pan=stereo|c0=c0|c1=c1"),
                  QStringLiteral("-ar"), QStringLiteral("44100"), QStringLiteral("-f"),
                  QStringLiteral("f32le"), QStringLiteral("-")});
    if (!ov::test::finishes(decode, 30000) || decode.exitCode() != 0)
        return {};
    const QByteArray bytes = decode.readAllStandardOutput();
    // The integer division drops any trailing partial float.
    QVector<float> samples(bytes.size() / int(sizeof(float)));
    std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * sizeof(float));
    return samples;
}

double toneEnergy(const QVector<float>& stereo, double hz, int sampleRate)
{
    // The Goertzel coefficient is 2·cos(2πf/fs); for 660 Hz at 44100 Hz it is about 1.991.
    const double coefficient = 2.0 * std::cos(2.0 * M_PI * hz / sampleRate);
    double s1 = 0;
    double s2 = 0;
    // Each step feeds one frame as left plus right; an odd trailing sample is skipped.
    for (int i = 0; i + 1 < stereo.size(); i += 2) {
        const double s0 = stereo[i] + stereo[i + 1] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double frames = stereo.size() / 2.0;
    // Dividing by frames squared lets files of different lengths give comparable energies.
    return (s1 * s1 + s2 * s2 - coefficient * s1 * s2) / (frames * frames);
}

} // namespace ovworker::test
