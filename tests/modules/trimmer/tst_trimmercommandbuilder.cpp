/*
 * Checks that TrimmerCommandBuilder turns a TrimmerJob into ffmpeg arguments and an expected
 * duration. It does so first against a table of exact command lines, then by running ffmpeg and
 * ffprobe on real one-millisecond cuts. build_data makes each job from a compact table through
 * source(), and build compares the whole joined argument list, so order matters as well as
 * content. initTestCase writes the one-second tone that oneMillisecondTrims cuts from, so that
 * test depends on it having run. initTestCase also installs ProcessWarnings before any process
 * starts, and cleanupTestCase then requires that no process was destroyed while still running.
 */
#include "FfmpegProcess.h"
#include "MediaInfo.h"
#include "ProcessWarnings.h"
#include "TestMedia.h"
#include "TrimmerCommandBuilder.h"
#include "TestWait.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

// Registers TrimmerJob with the meta-type system so a whole job can travel through a QTest data
// column and come back out through QFETCH.
Q_DECLARE_METATYPE(ov::TrimmerJob)

using ov::TrimmerCommandBuilder;
using ov::TrimmerJob;

namespace {

// Builds a valid MediaInfo with exactly one audio stream; only the stream's codec, rate, channels
// and bit rate vary, so every expected command line in the build table shares the same input path.
ov::MediaInfo source(const QString& codec, int sampleRate, int channels, qint64 bitRate)
{
    ov::MediaInfo info;
    info.path = QStringLiteral("/music/song.mp3");
    info.fileName = QStringLiteral("song.mp3");
    // Ten minutes, 600000 ms; the "past a day" row starts far beyond this and still gets its own
    // -ss, so the expected arguments show no clamping to the source's length.
    info.durationMs = 10 * 60 * 1000;
    info.valid = true;
    ov::AudioStreamInfo stream;
    stream.ordinal = 0;
    stream.codecName = codec;
    stream.sampleRate = sampleRate;
    stream.channels = channels;
    // Bits per second: with an automatic quality, the worked example's 192000 comes out as "-b:a
    // 192k".
    stream.bitRate = bitRate;
    info.audioStreams.append(stream);
    return info;
}

} // namespace

// Each slot is a QtTest test; a slot ending in _data feeds rows to the slot of the same name
// without that suffix.
class tst_TrimmerCommandBuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void build_data();
    void build();
    void expectedDuration_data();
    void expectedDuration();
    void pathsAreAbsolute();
    void oneMillisecondTrims_data();
    void oneMillisecondTrims();

private:
    // Owns the generated media files; sine and filePath place them in its own folder.
    ov::test::TestMedia media;
    // Written once in initTestCase and read only by oneMillisecondTrims.
    QString sourcePath; // one second of a tone
};

void tst_TrimmerCommandBuilder::initTestCase()
{
    // Installed before any process is started, so every process of the run is tracked.
    ov::test::ProcessWarnings::install();
    // A one-second stereo 44.1 kHz tone; sine returns an empty path on failure, with the reason in
    // lastError.
    sourcePath = media.sine(QStringLiteral("source.wav"), 44100, 2, 1.0);
    QVERIFY2(!sourcePath.isEmpty(), qPrintable(media.lastError()));
}

void tst_TrimmerCommandBuilder::cleanupTestCase()
{
    // A nonzero count means some process object was destroyed before its program had finished.
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
    ov::test::ProcessWarnings::uninstall();
}

void tst_TrimmerCommandBuilder::build_data()
{
    QTest::addColumn<TrimmerJob>("job");
    QTest::addColumn<QString>("middle");

    // Everything between the input path and "-progress".
    static const struct
    {
        // Also used as the QTest row name.
        const char* name;
        const char* sourceCodec;
        int sourceRate;
        int sourceChannels;
        // Bits per second; 0 is a source that reports no bit rate, as in the flac and pcm rows.
        qint64 sourceBitRate;
        // Matched without regard to case: the "wav" and "opus" rows get the same codecs as "WAV"
        // and "OPUS". The extension of the output path plays no part.
        const char* format;
        // 0 asks for a bit rate taken from the source: 192000 bps gives 192k and 96000 gives 96k,
        // 448000 from 5.1 is held to 320k, and a lossless or pcm source gives 192k for MP3 and M4A
        // but 128k for OPUS.
        int kbps;
        // 0 keeps the source rate, except that a 96 kHz source comes out at -ar 48000 for MP3 and
        // OGG; OPUS always gets -ar 48000 whatever is chosen.
        int sampleRate;
        int channels;
        // -ss prints the start as hh:mm:ss.mmm with hours past 24 (88200000 ms gives
        // 24:30:00.000); -t is end minus start in seconds with three decimals, and an empty or
        // reversed range still asks for 0.001.
        qint64 startMs;
        qint64 endMs;
        // WAV and FLAC rows carry no -b:a. OGG rows show the bit rate limited by rate and
        // channels: mono at 44.1 or 48 kHz gets at most 240k, mono at 22.05 kHz 90k, stereo at
        // 22.05 kHz 180k and mono at 32 kHz 190k. OPUS mono gets at most 256k.
        const char* middle;
    } cases[] = {
        {"worked example", "mp3", 44100, 2, 192000, "MP3", 0, 0, 2, 65250, 80000,
         "-ss 00:01:05.250 -t 14.750 -vn -c:a libmp3lame -b:a 192k -ac 2"},
        {"start at zero", "mp3", 44100, 2, 192000, "MP3", 128, 0, 2, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libmp3lame -b:a 128k -ac 2"},
        {"hours and milliseconds", "mp3", 44100, 2, 192000, "MP3", 128, 0, 2, 3723004, 3723504,
         "-ss 01:02:03.004 -t 0.500 -vn -c:a libmp3lame -b:a 128k -ac 2"},
        {"past a day", "mp3", 44100, 2, 192000, "MP3", 128, 0, 2, 88200000, 90000000,
         "-ss 24:30:00.000 -t 1800.000 -vn -c:a libmp3lame -b:a 128k -ac 2"},
        {"one millisecond", "mp3", 44100, 2, 192000, "MP3", 128, 0, 2, 1000, 1001,
         "-ss 00:00:01.000 -t 0.001 -vn -c:a libmp3lame -b:a 128k -ac 2"},
        {"empty range asks for 1 ms", "mp3", 44100, 2, 192000, "MP3", 128, 0, 2, 1000, 1000,
         "-ss 00:00:01.000 -t 0.001 -vn -c:a libmp3lame -b:a 128k -ac 2"},
        {"reversed range asks for 1 ms", "mp3", 44100, 2, 192000, "MP3", 128, 0, 2, 2000, 1000,
         "-ss 00:00:02.000 -t 0.001 -vn -c:a libmp3lame -b:a 128k -ac 2"},
        {"mp3 rate and mono", "mp3", 44100, 2, 192000, "MP3", 320, 32000, 1, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libmp3lame -b:a 320k -ar 32000 -ac 1"},
        {"mp3 from a 96 kHz source", "flac", 96000, 2, 0, "MP3", 192, 0, 2, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libmp3lame -b:a 192k -ar 48000 -ac 2"},
        {"automatic from a lossless source", "flac", 44100, 2, 900000, "MP3", 0, 0, 2, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libmp3lame -b:a 192k -ac 2"},
        {"automatic from pcm takes the default", "pcm_s24le", 44100, 2, 0, "M4A", 0, 0, 2, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a aac -b:a 192k -ac 2"},
        {"wav takes no bit rate", "mp3", 44100, 2, 192000, "WAV", 320, 0, 2, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a pcm_s16le -ac 2"},
        {"lower-case wav with a rate", "mp3", 44100, 2, 192000, "wav", 320, 44100, 2, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a pcm_s16le -ar 44100 -ac 2"},
        {"flac takes no bit rate", "mp3", 44100, 2, 192000, "FLAC", 128, 48000, 1, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a flac -ar 48000 -ac 1"},
        {"m4a", "mp3", 44100, 2, 192000, "M4A", 192, 0, 2, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a aac -b:a 192k -ac 2"},
        {"aac", "mp3", 44100, 2, 192000, "AAC", 128, 44100, 1, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a aac -b:a 128k -ar 44100 -ac 1"},
        {"ogg stereo 320", "mp3", 44100, 2, 192000, "OGG", 320, 0, 2, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libvorbis -b:a 320k -ac 2"},
        {"ogg mono 320 at 44.1 kHz", "mp3", 44100, 2, 192000, "OGG", 320, 44100, 1, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libvorbis -b:a 240k -ar 44100 -ac 1"},
        {"ogg mono automatic 256 at 48 kHz", "mp3", 48000, 2, 256000, "OGG", 0, 0, 1, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libvorbis -b:a 240k -ac 1"},
        {"ogg mono 128 from 22.05 kHz", "mp3", 22050, 1, 64000, "OGG", 128, 0, 1, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libvorbis -b:a 90k -ac 1"},
        {"ogg mono 320 from 22.05 kHz", "mp3", 22050, 2, 64000, "OGG", 320, 0, 1, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libvorbis -b:a 90k -ac 1"},
        {"ogg mono 22.05 kHz raised to 32 kHz", "mp3", 22050, 1, 64000, "OGG", 320, 32000, 1, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libvorbis -b:a 190k -ar 32000 -ac 1"},
        {"ogg stereo 320 from 22.05 kHz", "mp3", 22050, 2, 64000, "OGG", 320, 0, 2, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libvorbis -b:a 180k -ac 2"},
        {"ogg from a 96 kHz source", "flac", 96000, 2, 0, "OGG", 320, 0, 2, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libvorbis -b:a 320k -ar 48000 -ac 2"},
        {"opus mono 320", "mp3", 44100, 2, 192000, "OPUS", 320, 0, 1, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libopus -b:a 256k -ar 48000 -ac 1"},
        {"opus stereo 320", "mp3", 44100, 2, 192000, "OPUS", 320, 0, 2, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libopus -b:a 320k -ar 48000 -ac 2"},
        {"opus ignores the chosen rate", "mp3", 44100, 2, 192000, "opus", 128, 44100, 2, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libopus -b:a 128k -ar 48000 -ac 2"},
        {"opus automatic from lossless", "flac", 44100, 2, 0, "OPUS", 0, 0, 2, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libopus -b:a 128k -ar 48000 -ac 2"},
        {"stereo from a mono source", "mp3", 44100, 1, 96000, "MP3", 0, 0, 2, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libmp3lame -b:a 96k -ac 2"},
        {"mono from 5.1", "ac3", 48000, 6, 448000, "MP3", 0, 0, 1, 0, 1000,
         "-ss 00:00:00.000 -t 1.000 -vn -c:a libmp3lame -b:a 320k -ac 1"},
    };
    // Turns each table row into a job; every row writes to the same fixed output path.
    for (const auto& c : cases) {
        TrimmerJob job;
        job.info = source(QString::fromLatin1(c.sourceCodec), c.sourceRate, c.sourceChannels,
                          c.sourceBitRate);
        job.format = QString::fromLatin1(c.format);
        job.bitrateKbps = c.kbps;
        job.sampleRate = c.sampleRate;
        job.channels = c.channels;
        job.startMs = c.startMs;
        job.endMs = c.endMs;
        // The ".x" extension names no format, and no expected row has -f, so the format field
        // alone chooses the codec.
        job.outputPath = QStringLiteral("/out/song_trimmed.x");
        QTest::newRow(c.name) << job << QString::fromLatin1(c.middle);
    }
}

void tst_TrimmerCommandBuilder::build()
{
    QFETCH(TrimmerJob, job);
    QFETCH(QString, middle);

    // Joining with spaces lets one comparison check the fixed prefix, the row's middle arguments,
    // the progress options and the output path, all in order.
    QCOMPARE(TrimmerCommandBuilder::build(job).join(QLatin1Char(' ')),
             QStringLiteral("-hide_banner -nostdin -n -i /music/song.mp3 ") + middle
                 + QStringLiteral(" -progress pipe:1 -nostats /out/song_trimmed.x"));

    // The same job with overwrite set must put -y third in place of -n and leave no -n anywhere.
    job.overwrite = true;
    const QStringList overwriting = TrimmerCommandBuilder::build(job);
    QCOMPARE(overwriting.at(2), QStringLiteral("-y"));
    QCOMPARE(overwriting.count(QStringLiteral("-n")), 0);
}

void tst_TrimmerCommandBuilder::expectedDuration_data()
{
    QTest::addColumn<qint64>("startMs");
    QTest::addColumn<qint64>("endMs");
    QTest::addColumn<qint64>("expected");
    // 80000 - 65250 = 14750, the same length the worked build row turns into "-t 14.750".
    QTest::newRow("range") << qint64(65250) << qint64(80000) << qint64(14750);
    // Unlike -t, which asks for at least 1 ms, the expected duration is end minus start as it
    // stands: 0 for an empty range and -1000 for a reversed one.
    QTest::newRow("empty stays empty") << qint64(1000) << qint64(1000) << qint64(0);
    QTest::newRow("reversed stays negative") << qint64(2000) << qint64(1000) << qint64(-1000);
}

void tst_TrimmerCommandBuilder::expectedDuration()
{
    QFETCH(qint64, startMs);
    QFETCH(qint64, endMs);
    QFETCH(qint64, expected);
    TrimmerJob job;
    job.startMs = startMs;
    job.endMs = endMs;
    QCOMPARE(TrimmerCommandBuilder::expectedDurationMs(job), expected);
}

// A name that begins with "-" or reads like a protocol must reach ffmpeg as a file.
void tst_TrimmerCommandBuilder::pathsAreAbsolute()
{
    TrimmerJob job;
    // A relative name starting with "-" would read as an option, and "pipe:1" as ffmpeg's pipe
    // protocol.
    job.info.path = QStringLiteral("-in.mp3");
    job.outputPath = QStringLiteral("pipe:1");
    job.endMs = 1000;
    const QStringList arguments = TrimmerCommandBuilder::build(job);
    // Index 4 is the input path, after -hide_banner, -nostdin, -n and -i; both relative names come
    // back joined to the current directory.
    QCOMPARE(arguments.at(4), QDir::current().filePath(QStringLiteral("-in.mp3")));
    QCOMPARE(arguments.last(), QDir::current().filePath(QStringLiteral("pipe:1")));

    // The path is also cleaned: "." and "a/.." drop out, leaving /music/song.mp3.
    job.info.path = QStringLiteral("/music/./a/../song.mp3");
    QCOMPARE(TrimmerCommandBuilder::build(job).at(4), QStringLiteral("/music/song.mp3"));
}

void tst_TrimmerCommandBuilder::oneMillisecondTrims_data()
{
    QTest::addColumn<QString>("format");
    // Whether ffprobe can read a duration back from the output without being told its format.
    QTest::addColumn<bool>("probeable");
    for (const char* format : {"WAV", "FLAC", "MP3", "M4A", "OGG", "OPUS"})
        QTest::newRow(format) << QString::fromLatin1(format) << true;
    // Raw ADTS holds no length of its own, and ffmpeg's format probe does not recognise a
    // stream of two frames: the file is written, but only "-f aac" reads it back.
    QTest::newRow("AAC") << QStringLiteral("AAC") << false;
}

// The shortest range the page lets the user choose is 1 ms. WAV and FLAC then end at 998 us,
// which must count as output, not as "nothing was encoded".
void tst_TrimmerCommandBuilder::oneMillisecondTrims()
{
    QFETCH(QString, format);
    QFETCH(bool, probeable);

    TrimmerJob job;
    // 1411200 bps is 44100 × 16 × 2, uncompressed 16-bit stereo; the path is then replaced with
    // the real tone.
    job.info = source(QStringLiteral("pcm_s16le"), 44100, 2, 1411200);
    job.info.path = sourcePath;
    job.format = format;
    // A 1 ms cut from the middle of the one-second tone.
    job.startMs = 500;
    job.endMs = 501;
    // Without it the command carries -n, and ffmpeg would refuse to write over a cut left by an
    // earlier run.
    job.overwrite = true;
    // The extension is the lower-case format, so each row writes its own file in the test media
    // folder.
    job.outputPath = media.filePath(QStringLiteral("cut.") + format.toLower());

    ov::FfmpegProcess process(ov::test::TestMedia::ffmpegProgram());
    QSignalSpy succeeded(&process, &ov::FfmpegProcess::succeeded);
    QSignalSpy failed(&process, &ov::FfmpegProcess::failed);
    // The expected duration, 1 ms here, is handed to start together with the arguments.
    process.start(TrimmerCommandBuilder::build(job), TrimmerCommandBuilder::expectedDurationMs(job));
    // Waits up to 20 s for either outcome; exactly one success and no failure must follow.
    OV_TRY_VERIFY(succeeded.count() + failed.count() > 0, 20000);
    // The first argument of the first failed emission is shown as the message.
    QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
    QCOMPARE(succeeded.count(), 1);
    // A non-empty file shows that something was encoded, even where the length is under a
    // millisecond.
    QVERIFY(QFileInfo(job.outputPath).size() > 0);

    QProcess probe;
    probe.start(ov::test::TestMedia::ffprobeProgram(),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("format=duration"), QStringLiteral("-of"),
                 QStringLiteral("default=nw=1:nk=1"), job.outputPath});
    QVERIFY(ov::test::finishes(probe, 20000));
    const double seconds = QString::fromLatin1(probe.readAllStandardOutput()).trimmed().toDouble();
    // Checked only for probeable formats; the AAC row still had to succeed and write a non-empty
    // file above.
    if (probeable)
        QVERIFY2(seconds > 0.0, qPrintable(QString::number(seconds)));
}

// QTEST_GUILESS_MAIN runs on a QCoreApplication, enough for the builder and the processes, which
// use no widgets.
QTEST_GUILESS_MAIN(tst_TrimmerCommandBuilder)
#include "tst_trimmercommandbuilder.moc"
