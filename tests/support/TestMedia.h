#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace ov::test {

// Media files made at test time with ffmpeg's lavfi sources, in a temporary folder that
// goes away with the object. Every generator returns the absolute path of the new file,
// or an empty string when ffmpeg failed (lastError() then says why).
class TestMedia
{
public:
    TestMedia();

    QString dir() const;
    QString filePath(const QString& fileName) const;
    QString lastError() const;

    // The encoder follows the extension (mp3, wav, flac, ogg, opus, m4a, aac, ...).
    QString sine(const QString& fileName, int sampleRate = 44100, int channels = 2,
                 double seconds = 2.0, int frequencyHz = 440);
    QString silence(const QString& fileName, int sampleRate = 44100, int channels = 2,
                    double seconds = 2.0);
    // A stereo sine with the given container tags.
    QString tagged(const QString& fileName, const QMap<QString, QString>& tags,
                   double seconds = 1.0);
    // A small H.264 picture with two AAC tracks: 440 Hz stereo and 880 Hz mono.
    QString videoWithTwoAudioTracks(const QString& fileName = QStringLiteral("video.mp4"),
                                    double seconds = 2.0);
    QString videoWithoutAudio(const QString& fileName = QStringLiteral("silent-video.mp4"),
                              double seconds = 1.0);
    QString textFile(const QString& fileName, const QByteArray& content = "not media\n");
    // An MP3 of a sine whose middle third is overwritten with noise, as a damaged download
    // would be: ffprobe reads the whole length from it, the decoder skips what it cannot read
    // (about two thirds remain, and its timestamps jump over the gap).
    QString partlyReadableMp3(const QString& fileName, double seconds = 12.0);

    // Two spoken sentences (espeak-ng), each in a 3 s slot, between pauses, under pink noise
    // of the given amplitude (0 for none): pauses at 0-1.5 s, 4.5-6.5 s and 9.5-11 s, words
    // from 1.5 s and from 6.5 s. The measuring windows below lie well inside them.
    QString speech(const QString& fileName, double noiseAmplitude, int sampleRate = 48000,
                   int channels = 1);
    static constexpr double kSpeechPauses[2][2] = {{0.2, 1.3}, {4.8, 6.2}};
    static constexpr double kSpeechWords[2][2] = {{1.6, 4.3}, {6.6, 9.0}};
    // The RMS level in dB of the first audio stream between two times (ffmpeg's astats);
    // NaN when ffmpeg failed, -inf for digital silence.
    static double rmsLevelDb(const QString& path, double fromSeconds, double toSeconds);

    // How long the audio of the first stream of `path` is, counted in decoded samples (its
    // timestamps aside); -1 when it cannot be read.
    static qint64 decodedMs(const QString& path);

    // Runs ffmpeg with "-hide_banner -nostdin -v error -y" before the given arguments and
    // waits for it. Returns true on exit code 0.
    bool runFfmpeg(const QStringList& arguments);

    // Absolute path of the ffmpeg and ffprobe found on PATH (empty when missing).
    static QString ffmpegProgram();
    // A 16-bit PCM WAV file's bytes: its header and not a single sample.
    static QByteArray wavHeaderWithoutSamples(int sampleRate = 44100, int channels = 1);
    static QString ffprobeProgram();

private:
    QString generate(const QString& fileName, const QStringList& inputAndOptions);

    QTemporaryDir m_dir;
    QString m_lastError;
};

} // namespace ov::test
