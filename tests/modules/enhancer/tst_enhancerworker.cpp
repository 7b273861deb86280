/*
 * Tests EnhancerWorker, which turns one EnhancerJob into an enhanced file in three child-process
 * steps. ffmpeg prepares a 48 kHz PCM working copy named input.wav in a temporary workspace,
 * deep-filter writes its result into the workspace's filtered folder, and ffmpeg encodes that
 * result to the job's output path with the source's tags. The static builders preparingArguments,
 * filteringArguments, encodingArguments and stageName are checked row by row. End-to-end runs use
 * FakeDeepFilter and FakeEncoder, installed afresh for each test, or the real ffmpeg where its
 * output matters. WorkerLog records progressChanged and the three terminal signals; each run must
 * end with exactly one terminal signal, an idle worker and a removed workspace.
 */
#include "EnhancerWorker.h"
#include "FailureText.h"
#include "FakeDeepFilter.h"
#include "FakeEncoder.h"
#include "FfmpegLocator.h"
#include "ProcessWarnings.h"
#include "ReadOnlyFolder.h"
#include "TestFiles.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

using namespace ov;
using ov::test::FakeDeepFilter;
using ov::test::FakeEncoder;
using ov::test::TestMedia;

namespace {

// Builds a valid MediaInfo with one audio stream at ordinal 0, which is where the worker reads
// rate, channels and codec; the defaults describe 44.1 kHz stereo 16-bit PCM.
MediaInfo infoFor(const QString& path, qint64 durationMs, int sampleRate = 44100, int channels = 2,
                  const QString& codec = QStringLiteral("pcm_s16le"))
{
    MediaInfo info;
    info.path = path;
    info.fileName = QFileInfo(path).fileName();
    info.durationMs = durationMs;
    info.valid = true;
    AudioStreamInfo stream;
    stream.ordinal = 0;
    stream.codecName = codec;
    stream.sampleRate = sampleRate;
    stream.channels = channels;
    info.audioStreams.append(stream);
    return info;
}

// Everything one run reports, in order.
struct WorkerLog
{
    // The spies connect when the log is built, so a WorkerLog must exist before start(): some
    // failures are emitted inside start itself.
    explicit WorkerLog(EnhancerWorker* worker)
        : progress(worker, &EnhancerWorker::progressChanged)
        , completed(worker, &EnhancerWorker::completed)
        , failed(worker, &EnhancerWorker::failed)
        , cancelled(worker, &EnhancerWorker::cancelled)
    {
    }

    // The sum of the three terminal signals; every finished run should add exactly one.
    int terminalCount() const { return int(completed.count() + failed.count() + cancelled.count()); }
    // Keeps events flowing for up to 30 s until a terminal signal arrives, and returns false on
    // timeout.
    bool waitForEnd() { return ov::test::waitWhileMoving([this] { return terminalCount() > 0; }, 30000); }
    // The message of the first failed signal, or an empty string when nothing failed.
    QString failure() const { return failed.isEmpty() ? QString() : failed.first().first().toString(); }

    QSignalSpy progress;
    QSignalSpy completed;
    QSignalSpy failed;
    QSignalSpy cancelled;
};

QStringList loggedArguments()
{
    // The arguments FakeDeepFilter logged for its most recent run, which may still be the log of
    // an earlier run.
    return FakeDeepFilter::lastRun().arguments;
}

// The workspace of a run: the folder of the working copy, its last argument.
QString workspaceOf(const QStringList& arguments)
{
    // The working copy is the last argument, so its folder is the workspace: "/w/input.wav" gives
    // "/w". With no logged run the result is an empty string, which callers treat as nothing to
    // check.
    return arguments.isEmpty() ? QString() : QFileInfo(arguments.last()).absolutePath();
}

QString lastWorkspace()
{
    return workspaceOf(loggedArguments());
}

QString probeValue(const QString& path, const QString& entry)
{
    // default=nw=1:nk=1 prints neither section wrappers nor keys, so the trimmed output is the
    // bare value, such as "flac" for stream=codec_name.
    QProcess probe;
    probe.start(TestMedia::ffprobeProgram(), {QStringLiteral("-v"), QStringLiteral("error"),
                                              QStringLiteral("-show_entries"), entry, QStringLiteral("-of"),
                                              QStringLiteral("default=nw=1:nk=1"), path});
    ov::test::finishes(probe, 30000);
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

using ov::test::contents;

// A WAV file with its header and not a single sample.
bool writeHeaderOnlyWav(const QString& path)
{
    // Returns true only when the file opened and the whole header was written.
    const QByteArray header = TestMedia::wavHeaderWithoutSamples();
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size();
}

// Everything in a folder, hidden files included.
QStringList entriesOf(const QString& folder)
{
    // Hidden entries are listed too, so a leftover hidden partial file would show up in the
    // comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class tst_EnhancerWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void preparingCommandLine();
    void filteringCommandLines_data();
    void filteringCommandLines();
    void encodingCommandLines_data();
    void encodingCommandLines();
    void albumArtistKey_data();
    void albumArtistKey();
    void stageNames();

    void runsTheThreeStepsWithStagedProgress();
    void keepsTagsAndEncodesHighRatesAt48k();
    void failures_data();
    void failures();
    void stoppedBySignal_data();
    void stoppedBySignal();
    void missingProgramsFailInsideStart();
    void writesOnlyTheGivenPath();
    void cancel_data();
    void cancel();
    void cancelWhenIdleAndSecondStartAreIgnored();

private:
    // ffmpeg's two steps as the test wants them (copies by default: the real ffmpeg only
    // where it is the point).
    void useEncoder(const QString& encoding, FakeEncoder::Preparing preparing = FakeEncoder::Preparing::Copies,
                    const QString& preparingCommands = QString());
    // With the FakeEncoder dropped, the worker uses the real ffmpeg for both of its steps.
    void useRealFfmpeg() { ffmpeg.reset(); }

    // Null while the real ffmpeg is in use; useEncoder replaces it and cleanup() releases it.
    std::unique_ptr<FakeEncoder> ffmpeg;
    EnhancerJob jobFor(const QString& source, qint64 durationMs, const QString& format = QStringLiteral("WAV"));

    TestMedia media;
    // Folder that receives the outputs of jobFor.
    QTemporaryDir output;
    // Passed to each worker; only the run with a null locator sees ffmpeg as missing.
    FfmpegLocator locator;
    // Two seconds of 44.1 kHz stereo sine, made once in initTestCase and shared by every test.
    QString wav;
};

void tst_EnhancerWorker::initTestCase()
{
    // Installs the QProcess watcher whose count of processes destroyed while still running must be
    // 0 in cleanupTestCase.
    ov::test::ProcessWarnings::install();
    QVERIFY2(!TestMedia::ffmpegProgram().isEmpty(), "ffmpeg is required");
    wav = media.sine(QStringLiteral("voice.wav"), 44100, 2, 2.0);
    QVERIFY2(!wav.isEmpty(), qPrintable(media.lastError()));
}

void tst_EnhancerWorker::cleanupTestCase()
{
    // Removes the installed deep-filter before checking that no child was destroyed while running.
    FakeDeepFilter::remove();
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
    ov::test::ProcessWarnings::uninstall();
}

void tst_EnhancerWorker::init()
{
    // Each test starts from a copying deep-filter and a default FakeEncoder, so each test changes
    // only the step it cares about.
    QVERIFY(FakeDeepFilter::install(FakeDeepFilter::Copies));
    useEncoder(QString());
}

void tst_EnhancerWorker::cleanup()
{
    ffmpeg.reset();
}

void tst_EnhancerWorker::useEncoder(const QString& encoding, FakeEncoder::Preparing preparing,
                                    const QString& preparingCommands)
{
    ffmpeg.reset(); // the old one takes its program with it
    ffmpeg = std::make_unique<FakeEncoder>(encoding, preparing, true, preparingCommands);
    // installed is false when the program could not be put in place, which fails the calling test.
    QVERIFY(ffmpeg->installed);
}

EnhancerJob tst_EnhancerWorker::jobFor(const QString& source, qint64 durationMs, const QString& format)
{
    EnhancerJob job;
    job.info = infoFor(source, durationMs);
    job.format = format;
    // completeBaseName drops only the last suffix: voice.wav gives voice_enhanced, and a FLAC job
    // then writes output/voice_enhanced.flac.
    job.baseName = QFileInfo(source).completeBaseName() + QStringLiteral("_enhanced");
    job.outputFolder = output.path();
    // Normalization is off and overwrite is on, so each test only changes what it checks.
    job.normalize = false;
    job.overwrite = true;
    job.outputPath = QDir(output.path()).filePath(job.baseName + QLatin1Char('.') + format.toLower());
    return job;
}

void tst_EnhancerWorker::preparingCommandLine()
{
    // The working copy takes the input's first audio stream, drops video and resamples to 48000 Hz
    // 16-bit PCM. Progress is machine-readable on stdout, and the output path comes last.
    QCOMPARE(EnhancerWorker::preparingArguments(QStringLiteral("/in/a.mp3"), QStringLiteral("/tmp/w/input.wav")),
             (QStringList{"-hide_banner", "-nostdin", "-y", "-i", "/in/a.mp3", "-map", "0:a:0", "-vn", "-ar", "48000",
                          "-c:a", "pcm_s16le", "-progress", "pipe:1", "-nostats", "/tmp/w/input.wav"}));
}

void tst_EnhancerWorker::filteringCommandLines_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("expected");
    // Mode 0 limits attenuation to 20 dB. Mode 1 adds the post-filter with beta 0.02 and raises
    // the limit to 100 dB, and the row with mode 7 also gets the strong form. The output dir
    // always precedes the input, which comes last.
    QTest::newRow("natural") << 0
                             << QStringList{"--compensate-delay", "--atten-lim-db", "20", "--output-dir", "/w/filtered",
                                            "/w/input.wav"};
    QTest::newRow("strong") << 1
                            << QStringList{"--compensate-delay", "--pf", "--pf-beta", "0.02", "--atten-lim-db", "100",
                                           "--output-dir", "/w/filtered", "/w/input.wav"};
    QTest::newRow("any other value is strong") << 7
                                               << QStringList{"--compensate-delay", "--pf", "--pf-beta", "0.02",
                                                              "--atten-lim-db", "100", "--output-dir", "/w/filtered",
                                                              "/w/input.wav"};
}

void tst_EnhancerWorker::filteringCommandLines()
{
    QFETCH(int, mode);
    QTEST(EnhancerWorker::filteringArguments(mode, QStringLiteral("/w/filtered"), QStringLiteral("/w/input.wav")),
          "expected");
}

void tst_EnhancerWorker::encodingCommandLines_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("kbps");
    QTest::addColumn<int>("jobRate");
    QTest::addColumn<int>("sourceRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("normalize");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QString>("middle");

    // The middle of the command line: from "-c:a" to just before the comment.
    static const struct
    {
        // Rules the rows pin down: format is trimmed and case-insensitive, and unknown formats
        // encode as AAC. Where a bit rate applies, kbps 0 picks 192k; WAV, AIFF and FLAC get none.
        // A job rate of 0 omits -ar unless loudnorm needs a rate, which is then the source's, or
        // 48000 when unknown. MP3 and WMA above 48 kHz drop to 48000 while FLAC keeps 96000, and
        // Opus is always 48000. Mono Vorbis cuts 320 to 240k and mono Opus to 256k.
        const char* name;
        const char* format;
        int kbps;
        int jobRate;
        int sourceRate;
        int channels;
        const char* codec; // the source's
        bool normalize;
        bool overwrite;
        // Split on single spaces, so each option and each value here becomes one argument.
        const char* middle;
    } cases[] = {
        {"mp3 explicit rate", "MP3", 192, 44100, 44100, 2, "mp3", false, true,
         "-c:a libmp3lame -b:a 192k -ar 44100 -id3v2_version 3 -write_id3v1 1"},
        {"mp3 lower case with blanks", " mp3 ", 128, 0, 44100, 2, "mp3", false, false,
         "-c:a libmp3lame -b:a 128k -id3v2_version 3 -write_id3v1 1"},
        {"mp3 of a 96 kHz source", "MP3", 320, 96000, 96000, 2, "flac", false, false,
         "-c:a libmp3lame -b:a 320k -ar 48000 -id3v2_version 3 -write_id3v1 1"},
        {"mp3 of 88.2 kHz, automatic rate", "MP3", 0, 0, 88200, 2, "flac", true, false,
         "-c:a libmp3lame -b:a 192k -ar 48000 -af loudnorm=I=-16:TP=-1.5:LRA=11 -id3v2_version 3 -write_id3v1 1"},
        {"wma of a 96 kHz source", "WMA", 192, 96000, 96000, 2, "flac", false, false,
         "-c:a wmav2 -b:a 192k -ar 48000"},
        {"wav no bit rate", "WAV", 320, 44100, 44100, 2, "pcm_s16le", false, false, "-c:a pcm_s16le -ar 44100"},
        {"wave", "wave", 0, 0, 44100, 2, "pcm_s16le", false, false, "-c:a pcm_s16le"},
        {"flac keeps 96 kHz", "FLAC", 0, 96000, 96000, 2, "flac", true, false,
         "-c:a flac -ar 96000 -af loudnorm=I=-16:TP=-1.5:LRA=11"},
        {"aiff", "AIFF", 192, 48000, 48000, 1, "pcm_s16be", false, false, "-c:a pcm_s16be -ar 48000"},
        {"aif", "AIF", 0, 0, 44100, 2, "pcm_s16be", false, false, "-c:a pcm_s16be"},
        {"m4a", "M4A", 128, 44100, 44100, 2, "aac", false, false, "-c:a aac -b:a 128k -ar 44100"},
        {"aac", "AAC", 0, 0, 0, 2, "aac", false, false, "-c:a aac -b:a 192k"},
        {"ogg mono kept within vorbis", "OGG", 320, 44100, 44100, 1, "vorbis", false, false,
         "-c:a libvorbis -b:a 240k -ar 44100"},
        {"opus always 48 kHz", "OPUS", 192, 44100, 44100, 2, "opus", false, false, "-c:a libopus -b:a 192k -ar 48000"},
        {"opus mono at most 256", "OPUS", 320, 0, 44100, 1, "opus", true, false,
         "-c:a libopus -b:a 256k -ar 48000 -af loudnorm=I=-16:TP=-1.5:LRA=11"},
        {"loudnorm without a known rate", "WAV", 0, 0, 0, 2, "pcm_s16le", true, false,
         "-c:a pcm_s16le -ar 48000 -af loudnorm=I=-16:TP=-1.5:LRA=11"},
        {"loudnorm with the source rate", "FLAC", 0, 0, 22050, 1, "flac", true, true,
         "-c:a flac -ar 22050 -af loudnorm=I=-16:TP=-1.5:LRA=11"},
        {"unknown format is aac", "XYZ", 96, 0, 44100, 2, "mp3", false, false, "-c:a aac -b:a 96k"},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.name) << QString::fromLatin1(c.format) << c.kbps << c.jobRate << c.sourceRate << c.channels
                              << QString::fromLatin1(c.codec) << c.normalize << c.overwrite
                              << QString::fromLatin1(c.middle);
    }
}

void tst_EnhancerWorker::encodingCommandLines()
{
    QFETCH(QString, format);
    QFETCH(int, kbps);
    QFETCH(int, jobRate);
    QFETCH(int, sourceRate);
    QFETCH(int, channels);
    QFETCH(QString, codec);
    QFETCH(bool, normalize);
    QFETCH(bool, overwrite);
    QFETCH(QString, middle);

    // The source is a 1000 ms file at /music/voice.src; only the fields taken from the row vary.
    EnhancerJob job;
    job.info = infoFor(QStringLiteral("/music/voice.src"), 1000, sourceRate, channels, codec);
    job.format = format;
    job.bitrateKbps = kbps;
    job.sampleRate = jobRate;
    job.normalize = normalize;
    job.overwrite = overwrite;
    // Input 0 is the filtered working copy and input 1 the source, whose metadata is mapped in. -y
    // or -n follows job.overwrite, the fixed comment comes near the end, and the output path is
    // last.
    const QStringList expected = QStringList{"-hide_banner", "-nostdin", overwrite ? "-y" : "-n", "-i",
                                             "/w/filtered/input.wav", "-i", "/music/voice.src", "-map", "0:a:0",
                                             "-map_metadata", "1"}
        + middle.split(QLatin1Char(' '))
        + QStringList{"-metadata", "comment=Enhanced locally with Orvelle DeepFilterNet", "-progress", "pipe:1",
                      "-nostats", "/out/voice_enhanced.x"};
    QCOMPARE(EnhancerWorker::encodingArguments(job, QStringLiteral("/w/filtered/input.wav"),
                                               QStringLiteral("/out/voice_enhanced.x")),
             expected);
}

void tst_EnhancerWorker::albumArtistKey_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("tags"); // key, value, key, value ...
    QTest::addColumn<QString>("expected"); // empty: no album artist option
    // The rows show that only MP3 gets an album_artist option, and that keys match regardless of
    // case, blanks, dashes and underscores. Blank values are skipped and kept values are trimmed.
    // Of two matching keys, the one that comes first in the tags wins.
    QTest::newRow("empty value passed over") << "MP3"
                                             << QStringList{"album_artist", "  ", "albumartist", "  The Band  "}
                                             << "album_artist=The Band";
    QTest::newRow("dashes and blanks") << "MP3" << QStringList{"Album-Artist", "X", "title", "T"}
                                       << "album_artist=X";
    QTest::newRow("first key in order wins") << "MP3" << QStringList{"album artist", "A", "album_artist", "B"}
                                             << "album_artist=A";
    QTest::newRow("no key") << "MP3" << QStringList{"artist", "A"} << "";
    QTest::newRow("not for other formats") << "FLAC" << QStringList{"album_artist", "A"} << "";
}

void tst_EnhancerWorker::albumArtistKey()
{
    QFETCH(QString, format);
    QFETCH(QStringList, tags);
    QFETCH(QString, expected);
    EnhancerJob job;
    job.info = infoFor(QStringLiteral("/a.mp3"), 1000);
    // Pairs each key with the value after it; a trailing key without a value is dropped.
    for (int i = 0; i + 1 < tags.size(); i += 2)
        job.info.tags.insert(tags.at(i), tags.at(i + 1));
    job.format = format;
    const QStringList arguments = EnhancerWorker::encodingArguments(job, QStringLiteral("/f.wav"), QStringLiteral("/o"));
    QStringList albumArtists;
    // Collects every album_artist= argument, so a duplicated option would also fail the
    // comparison.
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1String("album_artist=")))
            albumArtists << argument;
    }
    QCOMPARE(albumArtists, expected.isEmpty() ? QStringList() : QStringList{expected});
    // The value must be preceded by a -metadata option.
    if (!expected.isEmpty())
        QCOMPARE(arguments.at(arguments.indexOf(expected) - 1), QStringLiteral("-metadata"));
}

void tst_EnhancerWorker::stageNames()
{
    QCOMPARE(EnhancerWorker::stageName(EnhancerWorker::Idle), QStringLiteral("Audio enhancement"));
    QCOMPARE(EnhancerWorker::stageName(EnhancerWorker::Preparing), QStringLiteral("Preparing audio"));
    QCOMPARE(EnhancerWorker::stageName(EnhancerWorker::Filtering), QStringLiteral("Removing background noise"));
    QCOMPARE(EnhancerWorker::stageName(EnhancerWorker::Encoding), QStringLiteral("Encoding enhanced audio"));
    // An unknown stage number falls back to the same text as Idle.
    QCOMPARE(EnhancerWorker::stageName(9), QStringLiteral("Audio enhancement"));
}

void tst_EnhancerWorker::runsTheThreeStepsWithStagedProgress()
{
    useRealFfmpeg(); // its progress lines are the point
    QVERIFY(FakeDeepFilter::install(FakeDeepFilter::SlowCopies));
    EnhancerWorker worker(&locator);
    WorkerLog log(&worker);
    EnhancerJob job = jobFor(wav, 2000, QStringLiteral("FLAC"));
    worker.start(job);
    QVERIFY(log.waitForEnd());
    // Exactly one terminal signal is allowed and it must be completed; otherwise the failure text
    // is printed.
    QCOMPARE(log.terminalCount(), 1);
    QVERIFY2(log.completed.count() == 1, qPrintable(log.failure()));

    // The first argument of completed carries an EnhancerResult inside a QVariant.
    const auto result = log.completed.first().first().value<EnhancerResult>();
    QCOMPARE(result.outputPath, QDir(output.path()).filePath(QStringLiteral("voice_enhanced.flac")));
    QCOMPARE(result.engine, QStringLiteral("DeepFilterNet3 / deep-filter 0.5.6"));
    QCOMPARE(result.durationMs, qint64(2000));
    QVERIFY(QFileInfo(result.outputPath).size() > 0);
    QCOMPARE(probeValue(result.outputPath, QStringLiteral("stream=codec_name")), QStringLiteral("flac"));

    // deep-filter was given the working copy in the workspace, which is gone now.
    const QStringList arguments = loggedArguments();
    // Six arguments match the natural-mode form of filteringArguments, with the working copy last.
    QCOMPARE(arguments.size(), 6);
    QVERIFY(arguments.last().endsWith(QLatin1String("/input.wav")));
    QVERIFY(QDir::isAbsolutePath(arguments.last()));
    // Index 4 is the --output-dir value, the filtered folder inside the workspace.
    QCOMPARE(arguments.at(4), workspaceOf(arguments) + QStringLiteral("/filtered"));
    // Checked after completion, so the workspace must already have been removed by then.
    QVERIFY(!QFileInfo::exists(workspaceOf(arguments)));

    // Stage texts in order, progress never going back.
    QStringList stages;
    double previous = -1.0;
    // Consecutive repeats collapse into one entry, so stages lists each change of text once, in
    // order; progress values must never go down.
    for (const QList<QVariant>& signal : std::as_const(log.progress)) {
        const double value = signal.at(0).toDouble();
        QVERIFY2(value >= previous, qPrintable(QStringLiteral("%1 after %2").arg(value).arg(previous)));
        previous = value;
        const QString stage = signal.at(1).toString();
        if (stages.isEmpty() || stages.last() != stage)
            stages << stage;
    }
    QCOMPARE(stages.first(), QStringLiteral("Preparing a 48 kHz working copy..."));
    QCOMPARE(log.progress.first().at(0).toDouble(), 0.0);
    QVERIFY(stages.contains(QStringLiteral("Preparing audio...")));
    // Loading must follow at least one earlier stage. Enhancing, the completion note and encoding
    // then come right after it, in that order.
    const qsizetype loading = stages.indexOf(QStringLiteral("Loading DeepFilterNet and enhancing speech..."));
    QVERIFY(loading > 0);
    QCOMPARE(stages.at(loading + 1), QStringLiteral("Enhancing voice locally with DeepFilterNet..."));
    QCOMPARE(stages.at(loading + 2), QStringLiteral("Noise reduction completed."));
    QCOMPARE(stages.at(loading + 3), QStringLiteral("Encoding enhanced audio..."));
    QCOMPARE(stages.last(), QStringLiteral("Enhanced successfully"));
    QCOMPARE(log.progress.last().at(0).toDouble(), 1.0);
    // Each stage stays in its band of overall progress: preparing within 0 to 0.15 and loading at
    // exactly 0.18. Enhancing lies above 0.18 up to 0.7944, with 1e-9 to absorb rounding, and
    // encoding lies from 0.85 to 1.
    for (const QList<QVariant>& signal : std::as_const(log.progress)) {
        const QString stage = signal.at(1).toString();
        const double value = signal.at(0).toDouble();
        if (stage == QLatin1String("Preparing audio..."))
            QVERIFY(value >= 0.0 && value <= 0.15);
        if (stage == QLatin1String("Enhancing voice locally with DeepFilterNet..."))
            QVERIFY(value > 0.18 && value <= 0.7944 + 1e-9);
        if (stage == QLatin1String("Loading DeepFilterNet and enhancing speech..."))
            QCOMPARE(value, 0.18);
        if (stage == QLatin1String("Encoding enhanced audio..."))
            QVERIFY(value >= 0.85 && value <= 1.0);
    }
}

void tst_EnhancerWorker::keepsTagsAndEncodesHighRatesAt48k()
{
    useRealFfmpeg();
    // Makes a one-second 96 kHz stereo FLAC tagged with a title and an album artist.
    QVERIFY(media.runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("sine=sample_rate=96000:duration=1"), QStringLiteral("-ac"),
                             QStringLiteral("2"), QStringLiteral("-metadata"), QStringLiteral("title=Talk"),
                             QStringLiteral("-metadata"), QStringLiteral("album_artist=Voices"),
                             media.filePath(QStringLiteral("tagged.flac"))}));
    EnhancerWorker worker(&locator);
    WorkerLog log(&worker);
    EnhancerJob job = jobFor(media.filePath(QStringLiteral("tagged.flac")), 1000, QStringLiteral("MP3"));
    // The job describes the source as 96 kHz FLAC and asks for 96000, which the MP3 encoding must
    // lower to 48000.
    job.info.audioStreams[0].sampleRate = 96000;
    job.info.audioStreams[0].codecName = QStringLiteral("flac");
    // The tag also goes into job.info, since the album_artist option is built from the job's tags.
    job.info.tags.insert(QStringLiteral("album_artist"), QStringLiteral("Voices"));
    job.sampleRate = 96000;
    worker.start(job);
    QVERIFY(log.waitForEnd());
    QVERIFY2(log.completed.count() == 1, qPrintable(log.failure()));
    const QString out = log.completed.first().first().value<EnhancerResult>().outputPath;
    QProcess probe;
    // default=nw=1 keeps the keys, and format tags print with a TAG: prefix; sorting the lines
    // makes their order irrelevant.
    probe.start(TestMedia::ffprobeProgram(),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("stream=sample_rate:format_tags=title,album_artist"), QStringLiteral("-of"),
                 QStringLiteral("default=nw=1"), out});
    QVERIFY(ov::test::finishes(probe, 30000));
    QStringList found = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    found.sort();
    QCOMPARE(found, (QStringList{QStringLiteral("TAG:album_artist=Voices"), QStringLiteral("TAG:title=Talk"),
                                 QStringLiteral("sample_rate=48000")}));
}

void tst_EnhancerWorker::failures_data()
{
    QTest::addColumn<int>("fake");          // deep-filter stand-in; -1: not executable
    QTest::addColumn<QString>("source");    // "wav", "corrupt", "no samples"
    // The fake encoder's shell commands; "real": the real ffmpeg. Preparing is the real
    // ffmpeg only where the source is the point.
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("messageStart");
    QTest::addColumn<QString>("messagePart");

    // Most rows keep the copying deep-filter and vary only one step.
    const int copies = int(FakeDeepFilter::Copies);
    QTest::newRow("deep-filter exits 1 with text")
        << int(FakeDeepFilter::FailsWithText) << "wav" << "real" << false
        << "Removing background noise failed: " << "model could not be loaded";
    // Exit status 0 is not enough on its own: with no enhanced file, the run fails under the
    // general heading rather than the filtering one.
    QTest::newRow("deep-filter exits 0 without output")
        << int(FakeDeepFilter::WritesNothing) << "wav" << "real" << false
        << "Audio enhancement failed: " << "DeepFilterNet finished without creating enhanced audio.";
    // An empty messagePart always matches; the length check in failures() still requires some text
    // after the heading.
    QTest::newRow("deep-filter not executable")
        << -1 << "wav" << "real" << false << "Removing background noise failed: " << QString();
    QTest::newRow("source ffmpeg cannot read")
        << copies << "corrupt" << "real" << false << "Preparing audio failed: " << "Invalid data";
    // A header-only WAV decodes to nothing; ffmpeg exits 0 all the same.
    QTest::newRow("source without a sample")
        << copies << "no samples" << "real" << false
        << "Preparing audio failed: " << "The source file holds no audio to enhance.";
    // FakeEncoder writes a one-byte output and exits 0; ffmpeg's own stderr line is what makes the
    // run fail.
    QTest::newRow("encoding says nothing was encoded")
        << copies << "wav" << "printf 'x' > \"$last\"; echo 'Output file is empty, nothing was encoded' >&2; exit 0"
        << false << "Encoding enhanced audio failed: " << "nothing was encoded";
    // Here only the progress report shows that nothing was encoded: output time 0 at progress=end,
    // again with exit 0, and the worker reports it in the same words.
    QTest::newRow("encoding ends at output time 0")
        << copies << "wav" << "printf 'x' > \"$last\"; printf 'out_time_us=0\\nprogress=end\\n'; exit 0"
        << false << "Encoding enhanced audio failed: " << "nothing was encoded";
    QTest::newRow("encoding fails with text")
        << copies << "wav" << "echo stub > \"$last\"; echo 'Conversion failed!' >&2; exit 1"
        << false << "Encoding enhanced audio failed: " << "Conversion failed!";
    // ffmpeg's own words reach the message: they are what tells the user why.
    QTest::newRow("read-only output folder")
        << copies << "wav" << "real" << true << "Encoding enhanced audio failed: " << "Permission denied";
}

void tst_EnhancerWorker::failures()
{
    QFETCH(int, fake);
    QFETCH(QString, source);
    QFETCH(QString, encoding);
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, messageStart);
    QFETCH(QString, messagePart);
    // −1 installs the copying deep-filter without permission to run it.
    if (fake < 0)
        QVERIFY(FakeDeepFilter::install(FakeDeepFilter::Copies, false));
    else
        QVERIFY(FakeDeepFilter::install(FakeDeepFilter::Mode(fake)));
    // Removes any argument log left by an earlier row, so lastWorkspace() below reads this run's
    // log or none.
    QFile::remove(FakeDeepFilter::argumentLog());
    // Sources other than the generated WAV need the real ffmpeg to prepare them, because reading
    // them is what fails.
    const bool realSource = source != QLatin1String("wav");
    useEncoder(
        encoding == QLatin1String("real") ? QStringLiteral("exec '%1' \"$@\"").arg(TestMedia::ffmpegProgram()) : encoding,
        realSource ? FakeEncoder::Preparing::Real : FakeEncoder::Preparing::Copies);
    QString input = wav;
    if (source == QLatin1String("corrupt")) {
        input = media.textFile(QStringLiteral("corrupt.wav"));
    } else if (source == QLatin1String("no samples")) {
        input = media.filePath(QStringLiteral("no-samples.wav"));
        QVERIFY(writeHeaderOnlyWav(input));
    }
    QTemporaryDir folder;
    EnhancerJob job = jobFor(input, 2000);
    // Output goes to a private folder so that the read-only row can lock it.
    job.outputPath = folder.filePath(QStringLiteral("out.wav"));
    std::unique_ptr<ov::test::ReadOnlyFolder> readOnly;
    if (readOnlyFolder) {
        readOnly = std::make_unique<ov::test::ReadOnlyFolder>(folder.path());
        QVERIFY(readOnly->isReady());
    }

    EnhancerWorker worker(&locator);
    WorkerLog log(&worker);
    worker.start(job);
    QVERIFY(log.waitForEnd());
    // Gives a stray second terminal signal time to arrive before counting.
    QTest::qWait(100); // a second terminal signal would come now
    QCOMPARE(log.terminalCount(), 1);
    QCOMPARE(log.failed.count(), 1);
    QVERIFY2(log.failure().startsWith(messageStart), qPrintable(log.failure()));
    QVERIFY2(log.failure().contains(messagePart), qPrintable(log.failure()));
    QVERIFY(log.failure().size() > messageStart.size());
    QVERIFY(!worker.isBusy());
    // A run that failed before deep-filter started leaves no argument log; otherwise that run's
    // workspace must be gone.
    if (!lastWorkspace().isEmpty())
        QVERIFY(!QFileInfo::exists(lastWorkspace()));
    // The worker takes the next job as usual.
    useEncoder(QString());
    QVERIFY(FakeDeepFilter::install(FakeDeepFilter::Copies));
    // The same worker and the same spies are reused: failed stays at 1 while completed reaches 1.
    worker.start(jobFor(wav, 2000));
    QVERIFY(log.waitForEnd());
    OV_TRY_COMPARE(log.completed.count(), 1, 5000);
}

void tst_EnhancerWorker::stoppedBySignal_data()
{
    QTest::addColumn<int>("stage");        // the step whose child the signal ends
    QTest::addColumn<QString>("commands"); // what its stand-in runs; empty: it hangs, the test kills it
    QTest::addColumn<QString>("text");     // what the row will say
    QTest::addColumn<QString>("details");  // and behind it: what the child wrote

    static const struct
    {
        // $$ is the shell's own process id, so each kill command ends the running child itself,
        // after its line has gone to stderr.
        const char* name;
        EnhancerWorker::Stage stage;
        const char* commands;
        const char* text;
        // The expected details drop the " @ 0x…" address from ffmpeg's bracketed prefix and keep
        // the rest of stderr line by line; a child that wrote nothing leaves them empty.
        const char* details;
    } cases[] = {
        {"preparing ffmpeg killed", EnhancerWorker::Preparing,
         "echo 'Guessed Channel Layout for Input Stream #0.0 : mono' >&2; kill -9 $$",
         "FFmpeg was stopped by a signal (SIGKILL).", "Guessed Channel Layout for Input Stream #0.0 : mono"},
        // ffmpeg's log names a cause it met; the signal is what ended it all the same.
        {"encoding ffmpeg killed", EnhancerWorker::Encoding,
         "printf 'Guessed Channel Layout for Input Stream #0.0 : stereo\\n[mp3 @ 0x5563a1c0] x: No space left on "
         "device\\n' >&2; kill -9 $$",
         "FFmpeg was stopped by a signal (SIGKILL).",
         "Guessed Channel Layout for Input Stream #0.0 : stereo\n[mp3] x: No space left on device"},
        {"encoding ffmpeg terminated without a word", EnhancerWorker::Encoding, "kill -TERM $$",
         "FFmpeg was stopped by a signal (SIGTERM).", ""},
        {"deep-filter killed", EnhancerWorker::Filtering, "echo 'Loading model DeepFilterNet3' >&2; kill -9 $$",
         "deep-filter was stopped by a signal (SIGKILL).", "Loading model DeepFilterNet3"},
        {"deep-filter killed from outside", EnhancerWorker::Filtering, "",
         "deep-filter was stopped by a signal (SIGKILL).", ""},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.name) << int(c.stage) << QString::fromLatin1(c.commands) << QString::fromLatin1(c.text)
                              << QString::fromLatin1(c.details);
    }
}

// A child that a signal ended, not the user's cancel, fails the job: named as the other
// tools name a stopped ffmpeg, deep-filter by its own name, its log behind the sentence.
void tst_EnhancerWorker::stoppedBySignal()
{
    QFETCH(int, stage);
    QFETCH(QString, commands);
    QFETCH(QString, text);
    QFETCH(QString, details);
    // Filtering rows replace deep-filter. The other rows give the commands to the encoding or the
    // preparing part of a FakeEncoder, and the other part keeps its default.
    if (stage == EnhancerWorker::Filtering) {
        QVERIFY(commands.isEmpty() ? FakeDeepFilter::install(FakeDeepFilter::Hangs)
                                   : FakeDeepFilter::installRunning(commands));
    } else {
        useEncoder(stage == EnhancerWorker::Encoding ? commands : QString(), FakeEncoder::Preparing::Copies,
                   stage == EnhancerWorker::Preparing ? commands : QString());
    }
    QFile::remove(FakeDeepFilter::argumentLog());
    EnhancerWorker worker(&locator);
    WorkerLog log(&worker);
    worker.start(jobFor(wav, 2000));
    if (commands.isEmpty()) {
        // Killed by its process id once it runs, as anything outside the program may kill it.
        OV_TRY_VERIFY(std::any_of(log.progress.cbegin(), log.progress.cend(),
                                  [](const QList<QVariant>& s) {
                                      return s.at(1).toString().startsWith(QLatin1String("Loading"));
                                  })
                          && worker.childProcess().state() == QProcess::Running,
                      20000);
        // Sends SIGKILL to the child's process id; kill returns 0 when the signal was delivered.
        QCOMPARE(::kill(pid_t(worker.childProcess().processId()), SIGKILL), 0);
    }
    QVERIFY(log.waitForEnd());
    // One pass of the event loop lets a queued second terminal signal arrive before counting.
    QCoreApplication::processEvents(); // a second terminal signal would be on its way now
    QCOMPARE(log.terminalCount(), 1);
    QCOMPARE(log.failed.count(), 1);
    // explain() splits the failure message into the user-facing sentence and the child's log
    // behind it.
    const FailureText failure = FailureText::explain(log.failure());
    QCOMPARE(failure.text, text);
    QCOMPARE(failure.details, details);
    QVERIFY(!worker.isBusy());
    if (!lastWorkspace().isEmpty())
        QVERIFY(!QFileInfo::exists(lastWorkspace()));
}

void tst_EnhancerWorker::missingProgramsFailInsideStart()
{
    // With deep-filter gone, the worker fails inside start() and emits no progress at all.
    FakeDeepFilter::remove();
    EnhancerWorker worker(&locator);
    WorkerLog log(&worker);
    worker.start(jobFor(wav, 2000));
    QCOMPARE(log.failed.count(), 1); // before start returned
    QCOMPARE(log.failure(),
             QStringLiteral("DeepFilterNet runtime is missing. Reinstall Orvelle with tools/deep-filter included."));
    QCOMPARE(log.progress.count(), 0);

    QVERIFY(FakeDeepFilter::install(FakeDeepFilter::Copies));
    // A null locator means ffmpeg cannot be found.
    EnhancerWorker withoutFfmpeg(nullptr);
    WorkerLog noFfmpeg(&withoutFfmpeg);
    withoutFfmpeg.start(jobFor(wav, 2000));
    QCOMPARE(noFfmpeg.failed.count(), 1);
    QCOMPARE(noFfmpeg.failure(), QStringLiteral("FFmpeg is required to prepare and export enhanced audio."));

    // A path of blanks counts as no path. deep-filter is installed again, so this failure comes
    // from the path check.
    EnhancerJob unnamed = jobFor(wav, 2000);
    unnamed.outputPath = QStringLiteral("  ");
    worker.start(unnamed);
    QCOMPARE(log.failed.count(), 2);
    QCOMPARE(log.failed.last().first().toString(), QStringLiteral("No output file was given."));
    // The wait shows that no further signal follows the three failures emitted inside start.
    QTest::qWait(50);
    QCOMPARE(log.terminalCount() + noFfmpeg.terminalCount(), 3);
}

void tst_EnhancerWorker::writesOnlyTheGivenPath()
{
    // The owner names the output (here a hidden sibling, as when a file is replaced) and
    // puts it in place; the worker writes that path, with "-y" or "-n" as the job says,
    // and nothing else in the folder.
    QTemporaryDir folder;
    // An existing file of the same name must survive untouched.
    const QString existing = folder.filePath(QStringLiteral("voice_enhanced.wav"));
    QFile kept(existing);
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    kept.close();
    EnhancerWorker worker(&locator);
    WorkerLog log(&worker);
    EnhancerJob job = jobFor(wav, 2000);
    // With overwrite off the encoder must get -n, and the hidden partial path is the only thing it
    // writes.
    job.overwrite = false;
    job.outputFolder = folder.path();
    job.outputPath = folder.filePath(QStringLiteral(".voice_enhanced.partial-1234abcd.wav"));
    worker.start(job);
    QVERIFY(log.waitForEnd());
    QVERIFY2(log.completed.count() == 1, qPrintable(log.failure()));
    QCOMPARE(log.completed.first().first().value<EnhancerResult>().outputPath, job.outputPath);
    QCOMPARE(FakeEncoder::encodedTo(), job.outputPath);
    // Only the existing file and the given output, the hidden one included, remain in the folder.
    QCOMPARE(entriesOf(folder.path()),
             (QStringList{QStringLiteral(".voice_enhanced.partial-1234abcd.wav"), QStringLiteral("voice_enhanced.wav")}));
    QCOMPARE(contents(existing), QByteArray("kept"));
    QCOMPARE(contents(job.outputPath), contents(wav)); // what the stand-ins copied through
    const QStringList arguments = FakeEncoder::encodingArguments();
    QVERIFY(arguments.contains(QStringLiteral("-n")) && !arguments.contains(QStringLiteral("-y")));
}

void tst_EnhancerWorker::cancel_data()
{
    QTest::addColumn<bool>("whileEncoding");
    QTest::newRow("while deep-filter runs") << false;
    QTest::newRow("while ffmpeg encodes") << true;
}

void tst_EnhancerWorker::cancel()
{
    QFETCH(bool, whileEncoding);
    // In the filtering case deep-filter hangs until it is killed; in the encoding case it copies
    // and the encoder hangs instead.
    QVERIFY(FakeDeepFilter::install(whileEncoding ? FakeDeepFilter::Copies : FakeDeepFilter::Hangs));
    // An encoding that starts its output and then hangs.
    if (whileEncoding)
        useEncoder(QStringLiteral("echo partial > \"$last\"; exec sleep 30"));
    EnhancerWorker worker(&locator);
    WorkerLog log(&worker);
    const EnhancerJob job = jobFor(wav, 2000);
    worker.start(job);
    const QString stage = whileEncoding ? QStringLiteral("Encoding") : QStringLiteral("Loading");
    QString workspace;
    // Waits until the worker reports the stage whose child is to be cancelled.
    OV_TRY_VERIFY(
        std::any_of(log.progress.cbegin(), log.progress.cend(),
                    [&stage](const QList<QVariant>& s) { return s.at(1).toString().startsWith(stage); }),
        20000);
    if (whileEncoding)
        OV_TRY_VERIFY(QFileInfo::exists(job.outputPath), 5000);
    OV_TRY_COMPARE(worker.childProcess().state(), QProcess::Running, 5000);
    if (!whileEncoding) {
        // The log of this run (an earlier case's may still be there), read once: its last
        // argument names the workspace.
        const qint64 pid = worker.childProcess().processId();
        FakeDeepFilter::Run run;
        // Polls until the logged run's pid equals the child's, then keeps that copy of the log.
        OV_TRY_VERIFY((run = FakeDeepFilter::lastRun()).pid == pid, 5000);
        QCOMPARE(run.arguments.size(), 6);
        workspace = workspaceOf(run.arguments);
    } else {
        // deep-filter has ended, its log with it.
        workspace = lastWorkspace();
    }
    // The workspace must exist when cancel is called, so its later absence shows that the cancel
    // removed it.
    QVERIFY2(QDir::isAbsolutePath(workspace) && QFileInfo::exists(workspace), qPrintable(workspace));
    worker.cancel();
    QVERIFY(log.waitForEnd());
    QTest::qWait(100);
    QCOMPARE(log.cancelled.count(), 1);
    QCOMPARE(log.terminalCount(), 1);
    // Once cancelled has arrived, the child is no longer running.
    QCOMPARE(worker.childProcess().state(), QProcess::NotRunning);
    QVERIFY(!worker.isBusy());
    // Polled for up to 5 s after the cancelled signal until the workspace is gone.
    OV_TRY_VERIFY(!workspace.isEmpty() && !QFileInfo::exists(workspace), 5000);
}

void tst_EnhancerWorker::cancelWhenIdleAndSecondStartAreIgnored()
{
    QVERIFY(FakeDeepFilter::install(FakeDeepFilter::SlowCopies));
    EnhancerWorker worker(&locator);
    WorkerLog log(&worker);
    // Cancel with nothing running emits no signal.
    worker.cancel();
    QCOMPARE(log.terminalCount(), 0);
    worker.start(jobFor(wav, 2000, QStringLiteral("WAV")));
    EnhancerJob second = jobFor(wav, 2000, QStringLiteral("OGG"));
    // Started while the first job runs, this second start is ignored, so the only completion is
    // the WAV and not the OGG.
    worker.start(second);
    QVERIFY(log.waitForEnd());
    QTest::qWait(100);
    QCOMPARE(log.terminalCount(), 1);
    QVERIFY2(log.completed.count() == 1, qPrintable(log.failure()));
    QVERIFY(log.completed.first().first().value<EnhancerResult>().outputPath.endsWith(QLatin1String(".wav")));
}

QTEST_GUILESS_MAIN(tst_EnhancerWorker)
#include "tst_enhancerworker.moc"
