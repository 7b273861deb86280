/*
 * Tests that EditorCommandBuilder turns an EditorJob into ffmpeg arguments. Table-driven cases
 * compare the filter graph, the mapped label, the encoder flags and the fixed head and tail of the
 * argument list as plain strings. Other cases run the built command on generated media and check
 * the result with separate ffmpeg runs, measuring decoded length and peak level. Source files come
 * from the shared TestMedia helper and are reused if they already exist; outputs go to one
 * temporary directory per run.
 */
#include "EditListText.h"
#include "EditorCommandBuilder.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace ov;
using ov::test::sil;
using ov::test::src;

namespace {

// Builds a probe result with one audio stream at ordinal 0 and a fixed 10 s duration, so each test
// only chooses rate, channels and path.
MediaInfo mediaWith(int sampleRate, int channels, const QString& path = QStringLiteral("/music/in.mp3"))
{
    MediaInfo media;
    media.path = path;
    media.valid = true;
    media.durationMs = 10000;
    AudioStreamInfo stream;
    stream.ordinal = 0;
    stream.sampleRate = sampleRate;
    stream.channels = channels;
    media.audioStreams = {stream};
    return media;
}

QString valueAfter(const QStringList& arguments, const QString& option)
{
    // Only the first occurrence of the option counts; an absent option, or one that is the last
    // argument, yields an empty string, which the tables use to mean "flag not emitted".
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

// Length of the decoded audio in ms (a container's duration may include encoder padding);
// -1 on failure.
qint64 probedDurationMs(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start(ov::test::TestMedia::ffmpegProgram(),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"),
                  QStringLiteral("-i"), path, QStringLiteral("-f"), QStringLiteral("null"),
                  QStringLiteral("-progress"), QStringLiteral("pipe:1"), QStringLiteral("-")});
    if (!ov::test::finishes(ffmpeg, 20000) || ffmpeg.exitCode() != 0)
        return -1;
    // With -progress pipe:1 ffmpeg writes key=value blocks repeatedly, so the loop keeps
    // overwriting and the last out_time_us seen is the final decoded position.
    const QList<QByteArray> lines = ffmpeg.readAllStandardOutput().split('\n');
    qint64 microseconds = -1;
    for (const QByteArray& line : lines) {
        if (line.startsWith("out_time_us="))
            microseconds = line.mid(12).toLongLong();
    }
    // Rounds to the nearest millisecond, e.g. 1799600 µs gives (1799600 + 500) / 1000 = 1800 ms.
    return microseconds < 0 ? -1 : (microseconds + 500) / 1000;
}

} // namespace

class tst_EditorCommandBuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void graph_data();
    void graph();
    void encoderOptions_data();
    void encoderOptions();
    void headAndTail();
    void expectedDuration_data();
    void expectedDuration();
    void encodesWhatEncodersAccept_data();
    void encodesWhatEncodersAccept();
    void cutsOnTheProbeTimeline();
    void silenceIsDigitalAndVolumeIsApplied_data();
    void silenceIsDigitalAndVolumeIsApplied();

private:
    // Shared by all test functions; generated inputs stay on disk, so later rows reuse earlier
    // files by name.
    ov::test::TestMedia media;
    // Receives every encoded output; each file name is derived from the row tag or format so rows
    // never overwrite one another.
    QTemporaryDir outputDir;
};

void tst_EditorCommandBuilder::initTestCase()
{
    // Every test that runs commands depends on ffmpeg, so a missing program fails here instead of
    // in each case.
    QVERIFY2(!ov::test::TestMedia::ffmpegProgram().isEmpty(), "ffmpeg is required");
    QVERIFY(outputDir.isValid());
}

void tst_EditorCommandBuilder::graph_data()
{
    QTest::addColumn<EditList>("pieces");
    QTest::addColumn<qint64>("rangeStart");
    QTest::addColumn<qint64>("rangeEnd");
    QTest::addColumn<QString>("graph");
    QTest::addColumn<QString>("label");

    // Each expected chain begins with this resampler, which resets the first timestamp to zero
    // before trimming.
    const QString head = QStringLiteral("[0:a]aresample=async=1:first_pts=0,");
    static const struct
    {
        const char* name;
        EditList pieces;
        qint64 rangeStart;
        qint64 rangeEnd;
        const char* graph; // "#" stands for the head every chain starts with
        const char* label;
    } cases[] = {
        {"worked example", {src(1000, 3500, 1.0), sil(500)}, 0, 3000,
         "#atrim=start=1.000:end=3.500,asetpts=PTS-STARTPTS,afade=t=in:st=0:d=1.000[s0];"
         "#atrim=start=0:end=0.001,asetpts=PTS-STARTPTS,volume=0,apad=pad_dur=0.500,atrim=duration=0.500[s1];"
         "[s0][s1]concat=n=2:v=0:a=1[cat]", "cat"},
        {"no pieces renders the range", {}, 0, 4000,
         "#atrim=start=0.000:end=4.000,asetpts=PTS-STARTPTS[s0]", "s0"},
        {"empty pieces skipped and renumbered", {src(500, 500), src(0, 1000), sil(0), sil(250)}, 0, 0,
         "#atrim=start=0.000:end=1.000,asetpts=PTS-STARTPTS[s0];"
         "#atrim=start=0:end=0.001,asetpts=PTS-STARTPTS,volume=0,apad=pad_dur=0.250,atrim=duration=0.250[s1];"
         "[s0][s1]concat=n=2:v=0:a=1[cat]", "cat"},
        {"all empty falls back to 1 ms", {src(300, 200), sil(0)}, 0, 0,
         "#atrim=start=0.000:end=0.001,asetpts=PTS-STARTPTS[s0]", "s0"},
        {"volume within tolerance has no filter", {src(0, 2000, 0, 0, 1.0 + 1e-13)}, 0, 2000,
         "#atrim=start=0.000:end=2.000,asetpts=PTS-STARTPTS[s0]", "s0"},
        {"muted piece", {src(0, 2000, 0, 0, 0.0)}, 0, 2000,
         "#atrim=start=0.000:end=2.000,asetpts=PTS-STARTPTS,volume=0.000[s0]", "s0"},
        {"volume and both fades in order", {src(2000, 6000, 0.5, 1.25, 0.8)}, 0, 4000,
         "#atrim=start=2.000:end=6.000,asetpts=PTS-STARTPTS,volume=0.800,afade=t=in:st=0:d=0.500,"
         "afade=t=out:st=2.750:d=1.250[s0]", "s0"},
        {"fade-out longer than the piece", {src(0, 1000, 0, 3.0)}, 0, 1000,
         "#atrim=start=0.000:end=1.000,asetpts=PTS-STARTPTS,afade=t=out:st=0.000:d=3.000[s0]", "s0"},
        {"silence with volume and fades", {sil(2000, 0.5, 0.5, 1.5)}, 0, 2000,
         "#atrim=start=0:end=0.001,asetpts=PTS-STARTPTS,volume=0,apad=pad_dur=2.000,atrim=duration=2.000,"
         "volume=1.500,afade=t=in:st=0:d=0.500,afade=t=out:st=1.500:d=0.500[s0]", "s0"},
        {"out of order pieces", {src(5000, 6000), src(0, 1000), src(2000, 3000)}, 0, 3000,
         "#atrim=start=5.000:end=6.000,asetpts=PTS-STARTPTS[s0];"
         "#atrim=start=0.000:end=1.000,asetpts=PTS-STARTPTS[s1];"
         "#atrim=start=2.000:end=3.000,asetpts=PTS-STARTPTS[s2];"
         "[s0][s1][s2]concat=n=3:v=0:a=1[cat]", "cat"},
    };
    // Expands each "#" into the shared head before handing the row to QTest.
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.pieces << c.rangeStart << c.rangeEnd
                              << QString::fromLatin1(c.graph).replace(QLatin1Char('#'), head)
                              << QString::fromLatin1(c.label);
}

void tst_EditorCommandBuilder::graph()
{
    QFETCH(EditList, pieces);
    QFETCH(qint64, rangeStart);
    QFETCH(qint64, rangeEnd);
    EditorJob job;
    job.media = mediaWith(44100, 2);
    // The range fields only matter for rows whose pieces render nothing.
    job.options.segments = pieces;
    job.options.rangeStartMs = rangeStart;
    job.options.rangeEndMs = rangeEnd;
    job.outputPath = QStringLiteral("/out/x.mp3");
    const QStringList arguments = EditorCommandBuilder::build(job);
    // The label column is checked as the value of the first -map, wrapped in brackets.
    QTEST(valueAfter(arguments, QStringLiteral("-filter_complex")), "graph");
    QFETCH(QString, label);
    QCOMPARE(valueAfter(arguments, QStringLiteral("-map")), QLatin1Char('[') + label + QLatin1Char(']'));
}

void tst_EditorCommandBuilder::encoderOptions_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("kbps");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("bitrate"); // empty: no -b:a
    QTest::addColumn<QString>("rate");    // empty: no -ar
    QTest::addColumn<QString>("ac");      // empty: no -ac

    static const struct
    {
        const char* name;
        const char* format;
        int kbps, sampleRate, channels;
        const char* codec;
        const char* bitrate;
        const char* rate;
        const char* ac;
    } cases[] = {
        {"MP3", "MP3", 320, 44100, 2, "libmp3lame", "320k", "", ""},
        {"MP3 from 96 kHz", "MP3", 192, 96000, 2, "libmp3lame", "192k", "48000", ""},
        {"WAV", "WAV", 320, 44100, 2, "pcm_s16le", "", "", ""},
        {"wav lower case", "wav", 320, 44100, 2, "pcm_s16le", "", "", ""},
        {"FLAC", "FLAC", 128, 44100, 2, "flac", "", "", ""},
        {"M4A", "M4A", 192, 44100, 2, "aac", "192k", "", ""},
        {"AAC", "AAC", 128, 44100, 2, "aac", "128k", "", ""},
        {"OGG 128", "OGG", 128, 44100, 2, "libvorbis", "128k", "", ""},
        {"OGG mono 320", "OGG", 320, 44100, 1, "libvorbis", "240k", "", ""},
        {"OGG mono 22.05 kHz 128", "OGG", 128, 22050, 1, "libvorbis", "90k", "", ""},
        {"OPUS stereo 320", "OPUS", 320, 44100, 2, "libopus", "320k", "48000", ""},
        {"OPUS mono 320", "OPUS", 320, 44100, 1, "libopus", "256k", "48000", ""},
        {"OPUS 5.1 downmixed", "OPUS", 320, 48000, 6, "libopus", "320k", "48000", "2"},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QString::fromLatin1(c.format) << c.kbps << c.sampleRate << c.channels
                              << QString::fromLatin1(c.codec) << QString::fromLatin1(c.bitrate)
                              << QString::fromLatin1(c.rate) << QString::fromLatin1(c.ac);
}

void tst_EditorCommandBuilder::encoderOptions()
{
    QFETCH(QString, format);
    QFETCH(int, kbps);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    EditorJob job;
    job.media = mediaWith(sampleRate, channels);
    job.options.format = format;
    job.options.bitrateKbps = kbps;
    job.options.segments = {src(0, 1000)};
    // The extension-less output path shows the codec is chosen from the format option, not from
    // the file name.
    job.outputPath = QStringLiteral("/out/x");
    const QStringList arguments = EditorCommandBuilder::build(job);
    QTEST(valueAfter(arguments, QStringLiteral("-c:a")), "codec");
    QTEST(valueAfter(arguments, QStringLiteral("-b:a")), "bitrate");
    QTEST(valueAfter(arguments, QStringLiteral("-ar")), "rate");
    QTEST(valueAfter(arguments, QStringLiteral("-ac")), "ac");
}

void tst_EditorCommandBuilder::headAndTail()
{
    EditorJob job;
    // Both paths begin with "-"; the expected arguments make them absolute against the current
    // directory and resolve the "..", so neither can be read as an option.
    job.media = mediaWith(44100, 2, QStringLiteral("-odd/../-in.mp3"));
    job.options.segments = {src(0, 1000)};
    job.outputPath = QStringLiteral("out/-x.mp3");
    QStringList arguments = EditorCommandBuilder::build(job);
    const QString cwd = QDir::currentPath();
    // The head is fixed: banner off, no stdin, -n refusing to overwrite, the input, then -vn
    // dropping video.
    QCOMPARE(arguments.mid(0, 6),
             (QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-n"),
                          QStringLiteral("-i"), cwd + QStringLiteral("/-in.mp3"), QStringLiteral("-vn")}));
    // Progress goes to stdout as key=value pairs and the output path is always the final argument.
    QCOMPARE(arguments.mid(arguments.size() - 4),
             (QStringList{QStringLiteral("-progress"), QStringLiteral("pipe:1"), QStringLiteral("-nostats"),
                          cwd + QStringLiteral("/out/-x.mp3")}));
    job.options.overwrite = true;
    arguments = EditorCommandBuilder::build(job);
    // Overwrite swaps -n for -y at the same position.
    QCOMPARE(arguments.at(2), QStringLiteral("-y"));
}

void tst_EditorCommandBuilder::expectedDuration_data()
{
    QTest::addColumn<EditList>("pieces");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("sum") << EditList{src(0, 1000), sil(500)} << qint64(1500);
    // src(10, 10) and sil(0) add up to 0 ms, so the range is used instead: 5000 - 1000 = 4000 ms.
    QTest::newRow("all empty falls back to the range") << EditList{src(10, 10), sil(0)} << qint64(4000);
    QTest::newRow("no pieces falls back to the range") << EditList() << qint64(4000);
}

void tst_EditorCommandBuilder::expectedDuration()
{
    QFETCH(EditList, pieces);
    EditorJob job;
    job.options.segments = pieces;
    job.options.rangeStartMs = 1000;
    job.options.rangeEndMs = 5000;
    QTEST(EditorCommandBuilder::expectedDurationMs(job), "expected");
}

void tst_EditorCommandBuilder::encodesWhatEncodersAccept_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("kbps");
    // Combinations that fail with the plain command line (measured with ffmpeg 5.1).
    QTest::newRow("OPUS from mono at 320") << "mono.wav" << 44100 << 1 << "OPUS" << 320;
    QTest::newRow("OGG mono at 320") << "mono.wav" << 44100 << 1 << "OGG" << 320;
    QTest::newRow("OGG 22.05 kHz mono at 320") << "mono22.wav" << 22050 << 1 << "OGG" << 320;
    QTest::newRow("OGG 22.05 kHz mono at 192") << "mono22.wav" << 22050 << 1 << "OGG" << 192;
    QTest::newRow("OGG 22.05 kHz mono at 128") << "mono22.wav" << 22050 << 1 << "OGG" << 128;
    QTest::newRow("OPUS from 5.1") << "surround.wav" << 48000 << 6 << "OPUS" << 320;
    QTest::newRow("MP3 from 96 kHz") << "hires.wav" << 96000 << 2 << "MP3" << 320;
}

void tst_EditorCommandBuilder::encodesWhatEncodersAccept()
{
    QFETCH(QString, source);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(QString, format);
    QFETCH(int, kbps);

    QString input = media.filePath(source);
    // Sources are generated once and reused by later rows that name the same file.
    if (!QFile::exists(input)) {
        if (channels == 6) {
            // The 5.1 file is built by panning one sine to all six channels, since the other rows
            // use media.sine.
            QVERIFY2(media.runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                      QStringLiteral("sine=frequency=300:sample_rate=48000:duration=1.5"),
                                      QStringLiteral("-af"),
                                      QStringLiteral("pan=5.1(side)|FL=c0|FR=c0|FC=c0|LFE=c0|SL=c0|SR=c0"),
                                      input}),
                     qPrintable(media.lastError()));
        } else {
            input = media.sine(source, sampleRate, channels, 1.5);
            QVERIFY2(!input.isEmpty(), qPrintable(media.lastError()));
        }
    }
    EditorJob job;
    job.media = mediaWith(sampleRate, channels, input);
    job.options.format = format;
    job.options.bitrateKbps = kbps;
    // 700 + 300 + 800 = 1800 ms of output, the value the duration check expects; the last piece
    // also exercises fades and volume.
    job.options.segments = {src(0, 700), sil(300), src(700, 1500, 0.2, 0.2, 0.5)};
    job.outputPath = outputDir.filePath(QStringLiteral("%1.%2").arg(QTest::currentDataTag(), format.toLower()));
    QProcess ffmpeg;
    ffmpeg.start(ov::test::TestMedia::ffmpegProgram(), EditorCommandBuilder::build(job));
    QVERIFY(ov::test::finishes(ffmpeg, 30000));
    // Only the tail of stderr is shown so the failure message keeps the encoder's actual error.
    QVERIFY2(ffmpeg.exitCode() == 0, ffmpeg.readAllStandardError().right(600).constData());
    const qint64 duration = probedDurationMs(job.outputPath);
    // 30 ms of slack covers encoder frame rounding, since probedDurationMs measures decoded audio.
    QVERIFY2(qAbs(duration - 1800) <= 30, qPrintable(QString::number(duration)));
}

void tst_EditorCommandBuilder::cutsOnTheProbeTimeline()
{
    // Audio that starts 1 s into a video container: the range 0-2 s of the probed timeline
    // is 2 s of output, the first second of it silence.
    const QString input = media.filePath(QStringLiteral("late-audio.mkv"));
    // Builds a video with a 1 s adelay on the audio so its start lies after the container start.
    QVERIFY2(media.runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("color=c=black:s=64x64:d=3"), QStringLiteral("-f"),
                              QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("sine=frequency=440:duration=2"), QStringLiteral("-af"),
                              QStringLiteral("adelay=1000:all=1"), QStringLiteral("-c:v"),
                              QStringLiteral("libx264"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                              QStringLiteral("-output_ts_offset"), QStringLiteral("0"), input}),
             qPrintable(media.lastError()));
    // Shift the audio's timestamps so the stream itself starts at 1 s.
    const QString shifted = media.filePath(QStringLiteral("late-audio-shifted.mkv"));
    QVERIFY2(media.runFfmpeg({QStringLiteral("-i"), input, QStringLiteral("-itsoffset"), QStringLiteral("1"),
                              QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("sine=frequency=440:duration=2"), QStringLiteral("-map"),
                              QStringLiteral("0:v"), QStringLiteral("-map"), QStringLiteral("1:a"),
                              QStringLiteral("-c:v"), QStringLiteral("copy"), QStringLiteral("-c:a"),
                              QStringLiteral("aac"), shifted}),
             qPrintable(media.lastError()));
    EditorJob job;
    // The probe values here do not need to match the file; the check is that cutting 0-2 s keeps
    // the leading silence rather than starting at the first audio packet.
    job.media = mediaWith(44100, 1, shifted);
    job.options.format = QStringLiteral("WAV");
    job.options.segments = {src(0, 2000)};
    job.outputPath = outputDir.filePath(QStringLiteral("late.wav"));
    QProcess ffmpeg;
    ffmpeg.start(ov::test::TestMedia::ffmpegProgram(), EditorCommandBuilder::build(job));
    QVERIFY(ov::test::finishes(ffmpeg, 30000));
    QCOMPARE(ffmpeg.exitCode(), 0);
    const qint64 duration = probedDurationMs(job.outputPath);
    // The output must be 2 s long, not the 1 s of audio that remains after 1 s when the offset is
    // ignored.
    QVERIFY2(qAbs(duration - 2000) <= 30, qPrintable(QString::number(duration)));
}

namespace {

// ffmpeg's volumedetect maximum of `seconds` from `startSeconds` of a file, in dB.
double maxVolumeDb(const QString& path, double startSeconds, double seconds)
{
    QProcess ffmpeg;
    ffmpeg.start(ov::test::TestMedia::ffmpegProgram(),
                 {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-ss"),
                  QString::number(startSeconds), QStringLiteral("-t"), QString::number(seconds),
                  QStringLiteral("-i"), path, QStringLiteral("-af"), QStringLiteral("volumedetect"),
                  QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    // The result of finishes is ignored; a run that produced no report falls through to the 0.0
    // return below.
    ov::test::finishes(ffmpeg, 20000);
    const QString log = QString::fromLocal8Bit(ffmpeg.readAllStandardError());
    const qsizetype at = log.indexOf(QLatin1String("max_volume: "));
    if (at < 0)
        return 0.0;
    // 12 is the length of "max_volume: "; the number ends at the next space, before the "dB" unit.
    return log.mid(at + 12).section(QLatin1Char(' '), 0, 0).toDouble();
}

} // namespace

void tst_EditorCommandBuilder::silenceIsDigitalAndVolumeIsApplied_data()
{
    QTest::addColumn<QString>("format");
    // Covers both lossless formats and the three lossy encoders.
    for (const char* format : {"WAV", "FLAC", "MP3", "OGG", "OPUS"})
        QTest::newRow(format) << QString::fromLatin1(format);
}

void tst_EditorCommandBuilder::silenceIsDigitalAndVolumeIsApplied()
{
    QFETCH(QString, format);
    QString input = media.filePath(QStringLiteral("level.wav"));
    if (!QFile::exists(input))
        input = media.sine(QStringLiteral("level.wav"), 48000, 2, 4.0);
    QVERIFY2(!input.isEmpty(), qPrintable(media.lastError()));
    // Reference peak of the unaltered source from 0.2 s to 1.2 s, compared against the half-level
    // section below.
    const double original = maxVolumeDb(input, 0.2, 1.0);

    // 1.5 s of source, 1 s of silence, 1.5 s of the source at half the level.
    EditorJob job;
    job.media = mediaWith(48000, 2, input);
    job.options.format = format;
    job.options.bitrateKbps = 192;
    // 1500 + 1000 + 1500 = 4000 ms; silence occupies 1.5-2.5 s and the half-level piece 2.5-4.0 s
    // of the output.
    job.options.segments = {src(0, 1500), sil(1000), src(2000, 3500, 0, 0, 0.5)};
    job.outputPath = outputDir.filePath(QStringLiteral("levels.") + format.toLower());
    QProcess ffmpeg;
    ffmpeg.start(ov::test::TestMedia::ffmpegProgram(), EditorCommandBuilder::build(job));
    QVERIFY(ov::test::finishes(ffmpeg, 30000));
    QVERIFY2(ffmpeg.exitCode() == 0, ffmpeg.readAllStandardError().right(600).constData());
    QVERIFY(qAbs(probedDurationMs(job.outputPath) - 4000) <= 30);
    // The window 1.7-2.3 s keeps 0.2 s away from both silence edges so encoder spill does not
    // count; -90 dB demands true digital silence, not merely a quiet signal.
    QVERIFY(maxVolumeDb(job.outputPath, 1.7, 0.6) <= -90.0);
    const double lowered = maxVolumeDb(job.outputPath, 2.8, 1.0);
    // Halving the amplitude lowers the peak by 20·log10(0.5) ≈ -6.02 dB; 0.5 dB allows for lossy
    // coding.
    QVERIFY2(qAbs(lowered - (original - 6.02)) <= 0.5,
             qPrintable(QStringLiteral("%1 against %2").arg(lowered).arg(original)));
}

// Runs the tests without a GUI application, since none of them need windows.
QTEST_GUILESS_MAIN(tst_EditorCommandBuilder)
#include "tst_editorcommandbuilder.moc"
