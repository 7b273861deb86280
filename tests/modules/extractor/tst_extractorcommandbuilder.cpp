/*
 * Checks that ExtractorCommandBuilder turns an ExtractorJob into an ffmpeg argument list and an
 * expected output duration, in two table-driven parts. arguments compares the space-joined list
 * and the duration against exact values for a made-up 60 s file with two audio streams, covering
 * range trimming, per-format codecs, bit rate and sample rate limits, and path handling.
 * extractsWithRealFfmpeg runs the built command on media that initTestCase generates, then reads
 * the result back with ffprobe and by decoding it to raw samples. initTestCase must succeed first,
 * since the real-media rows read its file paths; outputs land in a temporary folder that is
 * removed with the test object.
 */
#include "ExtractorCommandBuilder.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using ov::ExtractorCommandBuilder;
using ov::ExtractorJob;

// Lets ExtractorJob travel through QVariant, which QTest::addColumn and QFETCH need to carry a
// whole job as one column of the arguments table.
Q_DECLARE_METATYPE(ov::ExtractorJob)

namespace {

// Builds one audio stream description whose index is one past its ordinal, e.g. ordinal 1 gives
// index 2; the expected commands address tracks by ordinal through -map 0:a:N, so a case with
// track 1 expects -map 0:a:1.
ov::AudioStreamInfo stream(int ordinal, const QString& codec, int sampleRate, int channels,
                           qint64 bitRate)
{
    ov::AudioStreamInfo info;
    info.index = ordinal + 1;
    info.ordinal = ordinal;
    info.codecName = codec;
    info.sampleRate = sampleRate;
    info.channels = channels;
    info.bitRate = bitRate;
    return info;
}

// Runs a program to its end; returns its standard output, or a null array on failure.
QByteArray run(const QString& program, const QStringList& arguments, QString* error = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // A timeout after 30000 ms, a crash and a non-zero exit code all count as failure; only then
    // is standard error copied into error, and only when a pointer is given.
    if (!ov::test::finishes(process, 30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        if (error)
            *error = QString::fromLocal8Bit(process.readAllStandardError());
        return QByteArray();
    }
    QByteArray output = process.readAllStandardOutput();
    // A successful run with empty output can read back as a null array; turning it into an empty
    // non-null one keeps null meaning failure only, so the isNull check in extractsWithRealFfmpeg
    // does not reject an ffmpeg run that printed nothing.
    return output.isNull() ? QByteArray("") : output;
}

} // namespace

class tst_ExtractorCommandBuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void arguments_data();
    void arguments();
    void extractsWithRealFfmpeg_data();
    void extractsWithRealFfmpeg();

private:
    // Creates the generated input files; it lives as long as the test object, so the paths in
    // video and highRate stay valid for every row.
    ov::test::TestMedia media;
    // Holds each extraction's output; the folder and its contents go when the test object is
    // destroyed.
    QTemporaryDir outputDir;
    QString video;      // 3 s: track 0 AAC 44.1 kHz stereo, track 1 AAC 48 kHz mono
    QString highRate;   // 2 s of 96 kHz stereo WAV
};

void tst_ExtractorCommandBuilder::initTestCase()
{
    // The set-up installs ffmpeg: without it the suite fails, it never skips.
    QVERIFY2(!(ov::test::TestMedia::ffmpegProgram().isEmpty()), "ffmpeg is not installed");
    // Each generator returns an empty path on failure, with the cause in lastError, so a failed
    // set-up stops the suite here rather than in every row.
    video = media.videoWithTwoAudioTracks(QStringLiteral("clip.mp4"), 3.0);
    QVERIFY2(!video.isEmpty(), qPrintable(media.lastError()));
    highRate = media.sine(QStringLiteral("studio.wav"), 96000, 2, 2.0);
    QVERIFY2(!highRate.isEmpty(), qPrintable(media.lastError()));
}

void tst_ExtractorCommandBuilder::arguments_data()
{
    QTest::addColumn<ExtractorJob>("job");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<qint64>("expectedDurationMs");

    // The file of the worked example: 60 s, AAC 192 kbit/s stereo at 44.1 kHz, then AC-3
    // 384 kbit/s 5.1 at 48 kHz. "{cwd}" stands for the current folder.
    static const struct
    {
        const char* name;
        const char* format;
        int bitrateKbps;
        int sampleRate;
        int channels;
        int track;
        qint64 startMs;
        qint64 endMs;
        bool overwrite;
        const char* input;
        const char* output;
        int sourceRate; // of track 0
        const char* expected;
        qint64 expectedDurationMs;
    } cases[] = {
        {"worked example", "MP3", 0, 0, 2, 0, 5000, 20500, false, "/data/in/clip.mp4",
         "/data/out/clip_audio.mp3", 44100,
         "-hide_banner -nostdin -n -i /data/in/clip.mp4 -ss 00:00:05.000 -t 15.500 -map 0:a:0 "
         "-vn -c:a libmp3lame -b:a 192k -ac 2 -progress pipe:1 -nostats /data/out/clip_audio.mp3",
         15500},
        {"whole file: no -ss, no -t", "MP3", 0, 0, 2, 0, 0, 60000, false, "/in.mp4", "/o.mp3", 44100,
         "-hide_banner -nostdin -n -i /in.mp4 -map 0:a:0 -vn -c:a libmp3lame -b:a 192k -ac 2 "
         "-progress pipe:1 -nostats /o.mp3",
         60000},
        {"to the end: -ss only", "MP3", 0, 0, 2, 0, 10000, 60000, false, "/in.mp4", "/o.mp3", 44100,
         "-hide_banner -nostdin -n -i /in.mp4 -ss 00:00:10.000 -map 0:a:0 -vn -c:a libmp3lame "
         "-b:a 192k -ac 2 -progress pipe:1 -nostats /o.mp3",
         50000},
        {"end beyond the file: no -t", "MP3", 0, 0, 2, 0, 10000, 90000, false, "/in.mp4", "/o.mp3",
         44100,
         "-hide_banner -nostdin -n -i /in.mp4 -ss 00:00:10.000 -map 0:a:0 -vn -c:a libmp3lame "
         "-b:a 192k -ac 2 -progress pipe:1 -nostats /o.mp3",
         80000},
        {"end before start: to the end, whole duration expected", "MP3", 0, 0, 2, 0, 30000, 10000,
         false, "/in.mp4", "/o.mp3", 44100,
         "-hide_banner -nostdin -n -i /in.mp4 -ss 00:00:30.000 -map 0:a:0 -vn -c:a libmp3lame "
         "-b:a 192k -ac 2 -progress pipe:1 -nostats /o.mp3",
         60000},
        {"milliseconds in -t", "MP3", 128, 0, 1, 0, 1000, 13345, true, "/in.mp4", "/o.mp3", 44100,
         "-hide_banner -nostdin -y -i /in.mp4 -ss 00:00:01.000 -t 12.345 -map 0:a:0 -vn -c:a "
         "libmp3lame -b:a 128k -ac 1 -progress pipe:1 -nostats /o.mp3",
         12345},
        {"WAV has no bit rate", "WAV", 0, 0, 2, 0, 0, 60000, false, "/in.mp4", "/o.wav", 44100,
         "-hide_banner -nostdin -n -i /in.mp4 -map 0:a:0 -vn -c:a pcm_s16le -ac 2 "
         "-progress pipe:1 -nostats /o.wav",
         60000},
        {"FLAC ignores a chosen bit rate", "FLAC", 320, 48000, 2, 0, 0, 60000, false, "/in.mp4",
         "/o.flac", 44100,
         "-hide_banner -nostdin -n -i /in.mp4 -map 0:a:0 -vn -c:a flac -ar 48000 -ac 2 "
         "-progress pipe:1 -nostats /o.flac",
         60000},
        {"second track, automatic rate capped at 320", "M4A", 0, 0, 2, 1, 0, 60000, false,
         "/in.mp4", "/o.m4a", 44100,
         "-hide_banner -nostdin -n -i /in.mp4 -map 0:a:1 -vn -c:a aac -b:a 320k -ac 2 "
         "-progress pipe:1 -nostats /o.m4a",
         60000},
        {"OPUS in any case is always 48 kHz", "Opus", 0, 32000, 2, 0, 0, 60000, false, "/in.mp4",
         "/o.opus", 44100,
         "-hide_banner -nostdin -n -i /in.mp4 -map 0:a:0 -vn -c:a libopus -b:a 192k -ar 48000 "
         "-ac 2 -progress pipe:1 -nostats /o.opus",
         60000},
        {"OPUS mono is held to 256 kbit/s", "OPUS", 320, 0, 1, 0, 0, 60000, false, "/in.mp4",
         "/o.opus", 44100,
         "-hide_banner -nostdin -n -i /in.mp4 -map 0:a:0 -vn -c:a libopus -b:a 256k -ar 48000 "
         "-ac 1 -progress pipe:1 -nostats /o.opus",
         60000},
        {"chosen sample rate", "AAC", 192, 32000, 2, 0, 0, 60000, false, "/in.mp4", "/o.aac", 44100,
         "-hide_banner -nostdin -n -i /in.mp4 -map 0:a:0 -vn -c:a aac -b:a 192k -ar 32000 -ac 2 "
         "-progress pipe:1 -nostats /o.aac",
         60000},
        {"MP3 from a 96 kHz source becomes 48 kHz", "MP3", 320, 0, 2, 0, 0, 60000, false, "/in.mp4",
         "/o.mp3", 96000,
         "-hide_banner -nostdin -n -i /in.mp4 -map 0:a:0 -vn -c:a libmp3lame -b:a 320k -ar 48000 "
         "-ac 2 -progress pipe:1 -nostats /o.mp3",
         60000},
        {"OGG mono at 44.1 kHz is held to 240", "OGG", 320, 0, 1, 0, 0, 60000, false, "/in.mp4",
         "/o.ogg", 44100,
         "-hide_banner -nostdin -n -i /in.mp4 -map 0:a:0 -vn -c:a libvorbis -b:a 240k -ac 1 "
         "-progress pipe:1 -nostats /o.ogg",
         60000},
        {"OGG stereo at 32 kHz is held to 380", "OGG", 500, 32000, 2, 0, 0, 60000, false,
         "/in.mp4", "/o.ogg", 44100,
         "-hide_banner -nostdin -n -i /in.mp4 -map 0:a:0 -vn -c:a libvorbis -b:a 380k -ar 32000 "
         "-ac 2 -progress pipe:1 -nostats /o.ogg",
         60000},
        {"OGG mono from 22.05 kHz is held to 90", "OGG", 128, 0, 1, 0, 0, 60000, false, "/in.mp4",
         "/o.ogg", 22050,
         "-hide_banner -nostdin -n -i /in.mp4 -map 0:a:0 -vn -c:a libvorbis -b:a 90k -ac 1 "
         "-progress pipe:1 -nostats /o.ogg",
         60000},
        {"OGG between two rows takes what both accept", "OGG", 200, 0, 2, 0, 0, 60000, false,
         "/in.mp4", "/o.ogg", 20000,
         "-hide_banner -nostdin -n -i /in.mp4 -map 0:a:0 -vn -c:a libvorbis -b:a 180k -ac 2 "
         "-progress pipe:1 -nostats /o.ogg",
         60000},
        {"OGG from 96 kHz becomes 48 kHz", "OGG", 128, 0, 2, 0, 0, 60000, false, "/in.mp4",
         "/o.ogg", 96000,
         "-hide_banner -nostdin -n -i /in.mp4 -map 0:a:0 -vn -c:a libvorbis -b:a 128k -ar 48000 "
         "-ac 2 -progress pipe:1 -nostats /o.ogg",
         60000},
        {"relative and option-like paths become absolute", "WAV", 0, 0, 2, 0, 0, 60000, false,
         "-clip.mp4", "out/../pipe:1.wav", 44100,
         "-hide_banner -nostdin -n -i {cwd}/-clip.mp4 -map 0:a:0 -vn -c:a pcm_s16le -ac 2 "
         "-progress pipe:1 -nostats {cwd}/pipe:1.wav",
         60000},
    };

    // The relative-path case expects absolute paths under the working folder, so the placeholder
    // {cwd} in its expected string is swapped for the real folder when its row is added.
    const QString cwd = QDir::currentPath();
    for (const auto& c : cases) {
        ExtractorJob job;
        job.info.path = QString::fromUtf8(c.input);
        // Every row shares this 60 s duration, and the expected durations are traced from it: to
        // the end from 10000 gives 60000 − 10000 = 50000, an end of 90000 from 10000 gives 80000
        // with no -t, and the worked example's 20500 − 5000 gives 15500, written as -t 15.500.
        job.info.durationMs = 60000;
        job.info.width = 1280;
        job.info.height = 720;
        job.info.valid = true;
        // Only track 0's sample rate varies by row, through sourceRate, so the rate rules can be
        // driven from it: 96000 yields -ar 48000 for MP3 and OGG, while 44100 adds no -ar; track 1
        // stays AC-3 at 48 kHz with six channels.
        job.info.audioStreams = {stream(0, QStringLiteral("aac"), c.sourceRate, 2, 192000),
                                 stream(1, QStringLiteral("ac3"), 48000, 6, 384000)};
        job.format = QString::fromUtf8(c.format);
        job.bitrateKbps = c.bitrateKbps;
        job.sampleRate = c.sampleRate;
        job.channels = c.channels;
        job.audioTrack = c.track;
        job.startMs = c.startMs;
        job.endMs = c.endMs;
        job.overwrite = c.overwrite;
        job.outputPath = QString::fromUtf8(c.output);
        QTest::newRow(c.name) << job << QString::fromUtf8(c.expected).replace(QLatin1String("{cwd}"), cwd)
                              << c.expectedDurationMs;
    }
}

void tst_ExtractorCommandBuilder::arguments()
{
    QFETCH(ExtractorJob, job);
    QFETCH(QString, expected);
    QFETCH(qint64, expectedDurationMs);
    // Joining with single spaces compares the whole list, order included, in one message; this
    // works because no path in the table contains a space, so the joined text maps back to one
    // list.
    QCOMPARE(ExtractorCommandBuilder::build(job).join(QLatin1Char(' ')), expected);
    // The duration is checked apart from the arguments: the end-before-start row drops -t yet
    // expects 60000, the full 60 s, not 60000 − 30000.
    QCOMPARE(ExtractorCommandBuilder::expectedDurationMs(job), expectedDurationMs);
}

// codec is the name ffprobe reports for the output, which differs from the encoder named in the
// command, e.g. libmp3lame writes mp3 and libopus writes opus; sampleRate is the rate the output
// must have.
void tst_ExtractorCommandBuilder::extractsWithRealFfmpeg_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("bitrateKbps");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("track");
    QTest::addColumn<bool>("highRateSource");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("sampleRate");

    static const struct
    {
        const char* name;
        const char* format;
        int bitrateKbps;
        int channels;
        int track;
        bool highRateSource;
        const char* codec;
        int sampleRate;
    } cases[] = {
        {"MP3, second track", "MP3", 0, 2, 1, false, "mp3", 48000},
        {"WAV, second track", "WAV", 0, 2, 1, false, "pcm_s16le", 48000},
        {"M4A, second track", "M4A", 0, 2, 1, false, "aac", 48000},
        {"AAC, second track", "AAC", 0, 2, 1, false, "aac", 48000},
        {"FLAC, second track", "FLAC", 0, 1, 1, false, "flac", 48000},
        {"OGG, second track", "OGG", 0, 2, 1, false, "vorbis", 48000},
        {"OPUS, second track", "OPUS", 0, 2, 1, false, "opus", 48000},
        {"MP3, first track", "MP3", 192, 2, 0, false, "mp3", 44100},
        // Combinations the page offers that the encoders refuse unless the builder clamps.
        {"OGG mono at 320", "OGG", 320, 1, 0, false, "vorbis", 44100},
        {"OPUS mono at 320", "OPUS", 320, 1, 0, false, "opus", 48000},
        {"MP3 from 96 kHz", "MP3", 320, 2, 0, true, "mp3", 48000},
        {"OGG from 96 kHz", "OGG", 0, 2, 0, true, "vorbis", 48000},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QString::fromUtf8(c.format) << c.bitrateKbps << c.channels << c.track
                              << c.highRateSource << QString::fromUtf8(c.codec) << c.sampleRate;
}

void tst_ExtractorCommandBuilder::extractsWithRealFfmpeg()
{
    QFETCH(QString, format);
    QFETCH(int, bitrateKbps);
    QFETCH(int, channels);
    QFETCH(int, track);
    QFETCH(bool, highRateSource);
    QFETCH(QString, codec);
    QFETCH(int, sampleRate);

    ExtractorJob job;
    // The 96 kHz WAV has a single stream and no picture, so width and height stay unset; the
    // video's two streams repeat what initTestCase generated, 44.1 kHz stereo and 48 kHz mono,
    // with bit rate 0.
    if (highRateSource) {
        job.info.path = highRate;
        job.info.durationMs = 2000;
        job.info.audioStreams = {stream(0, QStringLiteral("pcm_s16le"), 96000, 2, 3072000)};
    } else {
        job.info.path = video;
        job.info.durationMs = 3000;
        job.info.width = 160;
        job.info.height = 120;
        job.info.audioStreams = {stream(0, QStringLiteral("aac"), 44100, 2, 0),
                                 stream(1, QStringLiteral("aac"), 48000, 1, 0)};
    }
    job.info.valid = true;
    job.format = format;
    job.bitrateKbps = bitrateKbps;
    // No sample rate is set on the job, so the rate the output must have comes from the builder's
    // own choice, e.g. 48000 for the 96 kHz source and the source's 44100 for MP3 on track 0.
    job.channels = channels;
    job.audioTrack = track;
    // The range 500 to 1750 ms asks for 1250 ms, the length the decoded check at the end expects.
    job.startMs = 500;
    job.endMs = 1750;
    // A counter shared by all rows gives each output its own name, such as out-3.m4a for the third
    // row, so no run meets a file left by an earlier row.
    static int serial = 0;
    job.outputPath = QDir(outputDir.path())
                         .filePath(QStringLiteral("out-%1.%2").arg(++serial).arg(format.toLower()));

    QString error;
    // ffmpeg runs on exactly the list the builder produced; a null result means it failed, and its
    // standard error becomes the failure message.
    QVERIFY2(!run(ov::test::TestMedia::ffmpegProgram(), ExtractorCommandBuilder::build(job), &error).isNull(),
             qPrintable(error));

    // With p=0:nk=1, compact output prints one line per stream with values only, joined by |,
    // codec name first, e.g. mp3|audio|48000|2. A single line that matches also shows the output
    // holds one stream, the audio, and no video.
    const QByteArray probe = run(ov::test::TestMedia::ffprobeProgram(),
                                 {QStringLiteral("-v"), QStringLiteral("error"),
                                  QStringLiteral("-show_entries"),
                                  QStringLiteral("stream=codec_type,codec_name,sample_rate,channels"),
                                  QStringLiteral("-of"), QStringLiteral("compact=p=0:nk=1"),
                                  job.outputPath});
    QCOMPARE(QString::fromUtf8(probe).trimmed(),
             QStringLiteral("%1|audio|%2|%3").arg(codec).arg(sampleRate).arg(channels));

    // The decoded length, counted in samples rather than taken from a container estimate.
    const QByteArray pcm = run(ov::test::TestMedia::ffmpegProgram(),
                               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                                job.outputPath, QStringLiteral("-ac"), QStringLiteral("1"),
                                QStringLiteral("-ar"), QStringLiteral("8000"), QStringLiteral("-f"),
                                QStringLiteral("s16le"), QStringLiteral("pipe:1")});
    // Decoding to mono 16-bit PCM at 8000 Hz makes 2 bytes per sample and 8 samples per
    // millisecond, so bytes / 2 / 8 is the length in ms: 20000 bytes give 10000 samples, which is
    // 1250 ms.
    const qint64 decodedMs = pcm.size() / 2 / 8;
    // The failure message carries the measured length, so a miss shows how far the output is from
    // the 1250 ms asked for.
    QVERIFY2(qAbs(decodedMs - 1250) <= 50, qPrintable(QString::number(decodedMs)));
}

// Runs without a GUI application, since this suite creates no widgets.
QTEST_GUILESS_MAIN(tst_ExtractorCommandBuilder)
#include "tst_extractorcommandbuilder.moc"
