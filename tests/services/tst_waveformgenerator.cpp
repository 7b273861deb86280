/*
 * Tests WaveformGenerator at three levels: its static helpers (bucket count, bucket of a sample,
 * ffmpeg arguments), its PCM folding, fed hand-made byte chunks through private members, and whole
 * runs on files that ffmpeg encodes for the suite. A GeneratorLog spies on each run's signals, and
 * a run counts as ended once one of generated, failed or foundNoAudio has arrived. The peak tests
 * decode each file a second time without the generator's speed options and fold it with the
 * generator's own bucket rule, so only the decode itself can differ. initTestCase must run first:
 * it installs ProcessWarnings and makes the shared two-second sine, and cleanupTestCase checks
 * ProcessWarnings' count of processes destroyed while running, across the whole suite.
 */
#include "FfmpegLocator.h"
#include "ProcessWarnings.h"
#include "TestMedia.h"
#include "WaveformGenerator.h"
#include "TestWait.h"

#include <QHash>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

#include <algorithm>
#include <limits>

using ov::WaveformData;
using ov::WaveformGenerator;

namespace {

// Every signal of a generator, in arrival order.
struct GeneratorLog
{
    // Each spy is bound to the generator as it is built, so only signals emitted after the log
    // exists are recorded.
    explicit GeneratorLog(WaveformGenerator* generator)
        : generated(generator, &WaveformGenerator::generated)
        , failed(generator, &WaveformGenerator::failed)
        , noAudio(generator, &WaveformGenerator::foundNoAudio)
        , progress(generator, &WaveformGenerator::progressChanged)
    {
    }

    // A finished run should raise exactly one of the three spies; tests read this sum to prove a
    // single outcome, or none after a cancel.
    int terminalCount() const { return int(generated.count() + failed.count() + noAudio.count()); }
    // The first check returns at once when an outcome has already arrived, for instance one
    // emitted during generate() itself. Otherwise the same predicate goes to
    // ov::test::waitWhileMoving with a limit of 20000, and its result is returned.
    bool waitForEnd() { return terminalCount() > 0 || ov::test::waitWhileMoving([this] { return terminalCount() > 0; }, 20000); }
    // The payload of the latest generated emission, or a default WaveformData when none arrived,
    // so callers never index an empty spy.
    WaveformData data() const { return generated.isEmpty() ? WaveformData() : generated.last().at(0).value<WaveformData>(); }
    // The first argument of every progressChanged emission, converted to double, in arrival order.
    QList<double> progressValues() const
    {
        QList<double> values;
        for (const QList<QVariant>& arguments : progress)
            values.append(arguments.at(0).toDouble());
        return values;
    }

    // Each entry holds one emission's arguments; for generated, element 0 is the WaveformData.
    QSignalSpy generated;
    QSignalSpy failed;
    QSignalSpy noAudio;
    QSignalSpy progress;
};

// Fixtures for comparing the generator's peaks with those of a plain full-quality decode.
// Sources are lavfi graphs; "music-like" is a chord with a tremolo, a decaying bell note
// and a little noise.
const char kMusicLike[] =
    "aevalsrc=0.35*sin(2*PI*220*t)*(0.6+0.4*sin(2*PI*1.5*t))+0.2*sin(2*PI*330*t)"
    "+0.12*sin(2*PI*1760*t)*exp(-3*mod(t\\,0.5))+0.05*random(0)-0.025:s=44100";

// How far a peak may lie from the full-quality decode's: 1 % of full scale, under one
// pixel of a waveform view 200 pixels high.
constexpr float kPeakTolerance = 0.01f;
// The bound for the worst case below.
constexpr float kLargestPeakDeviation = 0.05f;

// One row per encoded fixture: `seconds` becomes both the ffmpeg `-t` limit and the duration
// announced to the generator (0.5 s becomes 500 ms). `buckets` is the count asked for, before
// bucketCountFor adjusts it.
const struct PeakFixture
{
    const char* name;
    const char* source; // lavfi graph, without its duration
    int channels;
    double seconds;
    const char* fileName;
    int buckets;
    // Compared against the largest difference of any minimum or maximum over all buckets.
    float tolerance; // how far a peak may lie from the full-quality decode's, of full scale
} kPeakFixtures[] = {
    {"sine mono short wav", "sine=frequency=440:sample_rate=44100", 1, 0.5, "peaks-sine.wav", 1200, kPeakTolerance},
    {"sine stereo mp3", "sine=frequency=1000:sample_rate=48000", 2, 3.0, "peaks-sine.mp3", 1200, kPeakTolerance},
    {"noise stereo flac", "anoisesrc=sample_rate=44100:amplitude=0.1:seed=1", 2, 3.0, "peaks-noise.flac", 1200, kPeakTolerance},
    {"noise mono mp3", "anoisesrc=sample_rate=44100:amplitude=0.1:color=pink:seed=2", 1, 3.0, "peaks-noise.mp3", 300, kPeakTolerance},
    {"silence stereo wav", "anullsrc=channel_layout=stereo:sample_rate=44100", 2, 2.0, "peaks-silence.wav", 1200, kPeakTolerance},
    {"music-like stereo mp3", kMusicLike, 2, 3.0, "peaks-music.mp3", 1200, kPeakTolerance},
    {"music-like mono ogg", kMusicLike, 1, 3.0, "peaks-music.ogg", 100, kPeakTolerance},
    {"music-like stereo long mp3", kMusicLike, 2, 30.0, "peaks-music-long.mp3", 1200, kPeakTolerance},
    // Full-scale white noise is the worst case: its energy reaches right up to 4 kHz, where
    // the shorter resampler filter cuts a little earlier (4.6 % of full scale here).
    {"noise full scale stereo wav", "anoisesrc=sample_rate=44100:amplitude=1:seed=3", 2, 2.0, "peaks-loud-noise.wav", 1200, kLargestPeakDeviation},
};

// Packs signed 16-bit samples into bytes, low byte first, the s16le layout the decode writes.
QByteArray samplesLe(std::initializer_list<qint16> samples)
{
    QByteArray bytes;
    for (qint16 sample : samples) {
        // Masking the two's-complement bits: 0x1234 gives 0x34 then 0x12, and -5 gives 0xFB then
        // 0xFF.
        bytes.append(char(sample & 0xFF));
        bytes.append(char((sample >> 8) & 0xFF));
    }
    return bytes;
}

} // namespace

// Several tests read and set the generator's private state (bucketCount, samplesRead, pendingByte
// and more) directly.
class tst_WaveformGenerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void bucketCount_data();
    void bucketCount();
    void bucketOf_data();
    void bucketOf();
    void decodeArgumentsAreAbsolute();

    void peaksOfKnownSine();
    void progressRisesToOneBeforeResult();
    void durationShapesBuckets_data();
    void durationShapesBuckets();
    void oddChunkKeepsItsLastByte();
    void peaksMatchFullQualityDecode_data();
    void peaksMatchFullQualityDecode();

    void fileWithoutAudioFails();
    void audioWithoutSamplesIsNoAudio_data();
    void audioWithoutSamplesIsNoAudio();
    void startFailureIsReported();
    void cancelStopsSilently();
    void newRunReplacesRunningOne();
    void destroyingWhileRunningIsQuiet();

private:
    // A FIFO nobody writes to: ffmpeg blocks opening it until it is killed.
    QString blockingInput();
    // Sets the generator up as generate() would, without a child.
    static void prepareRun(WaveformGenerator& generator, qint64 durationMs, int buckets);
    // Peaks of the plain decode (the resampler at its default quality, every packet
    // flushed), folded with the generator's own bucket rule.
    static bool referencePeaks(const QString& path, qint64 durationMs, int buckets,
                               QList<float>* minimums, QList<float>* maximums);
    // The file of the peak fixture named `name`; empty when it could not be made.
    QString peakFixture(const QString& name);

    // Makes and owns the fixture files; its lastError() explains a failed make in QVERIFY2
    // messages.
    ov::test::TestMedia media;
    ov::FfmpegLocator locator;
    // Path of the two-second mono 440 Hz WAV made in initTestCase and used by most run tests.
    QString sine2s;
    // Holds the FIFOs made by blockingInput; QTemporaryDir removes the folder when the test object
    // goes.
    QTemporaryDir fifoDir;
};

void tst_WaveformGenerator::initTestCase()
{
    // Installed before any generator exists, so cleanupTestCase's count covers every test.
    ov::test::ProcessWarnings::install();
    // The set-up installs ffmpeg: without it the suite fails, it never skips.
    QVERIFY2(!(ov::test::TestMedia::ffmpegProgram().isEmpty()), "ffmpeg is not installed");
    // Mono 440 Hz at lavfi's amplitude of 1/8.
    sine2s = media.sine(QStringLiteral("sine.wav"), 44100, 1, 2.0, 440);
    QVERIFY2(!sine2s.isEmpty(), qPrintable(media.lastError()));
}

// Made by the row that uses it, so a run of some rows (the suite runs in parts side by
// side) encodes only their files.
QString tst_WaveformGenerator::peakFixture(const QString& name)
{
    for (const PeakFixture& fixture : kPeakFixtures) {
        if (name != QLatin1String(fixture.name))
            continue;
        // Encodes from a lavfi graph limited by `-t`, downmixed to the row's channel count. The
        // output format follows the file name's extension (wav, mp3, flac, ogg).
        const QString path = media.filePath(QString::fromLatin1(fixture.fileName));
        if (!media.runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"),
                              QStringLiteral("-t"), QString::number(fixture.seconds),
                              QStringLiteral("-i"), QString::fromLatin1(fixture.source),
                              QStringLiteral("-ac"), QString::number(fixture.channels), path}))
            return QString();
        return path;
    }
    // Reached for a name not in kPeakFixtures; callers see it as a failed make.
    return QString();
}

void tst_WaveformGenerator::cleanupTestCase()
{
    ov::test::ProcessWarnings::uninstall();
    // Uninstalled first so the count is final; any generator that left a child running when
    // destroyed makes this non-zero.
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

QString tst_WaveformGenerator::blockingInput()
{
    // A rising serial gives each call its own FIFO name, since mkfifo fails on a path that already
    // exists.
    static int serial = 0;
    const QString path = fifoDir.filePath(QStringLiteral("input-%1.wav").arg(++serial));
    // Mode 0600 limits the FIFO to the test's user; an empty result makes the caller's QVERIFY
    // fail.
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        return QString();
    return path;
}

void tst_WaveformGenerator::prepareRun(WaveformGenerator& generator, qint64 durationMs, int buckets)
{
    generator.durationMs = durationMs;
    // Eight samples per millisecond, matching the 8000 Hz decode rate. The floor of 1 keeps a zero
    // or negative duration from giving zero expected samples.
    generator.expectedSamples = std::max<qint64>(1, durationMs * 8);
    generator.bucketCount = WaveformGenerator::bucketCountFor(durationMs, buckets);
    // Minimums start at the largest qint16 and maximums at the smallest, so the first sample in a
    // bucket replaces both.
    generator.bucketMinimums.fill(std::numeric_limits<qint16>::max(), generator.bucketCount);
    generator.bucketMaximums.fill(std::numeric_limits<qint16>::min(), generator.bucketCount);
    generator.bucketFilled.fill(false, generator.bucketCount);
    generator.samplesRead = 0;
    generator.lastProgressPermille = -1;
    generator.pendingByte.clear();
}

void tst_WaveformGenerator::bucketCount_data()
{
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<int>("buckets");
    QTest::addColumn<int>("expected");

    // Rows pin the clamping: below 100 is raised to 100, the count never exceeds durationMs × 8 (5
    // ms gives 40 samples, so 40 buckets), a duration of 0 or less gives 1, and the result stays
    // within int even for a huge request.
    static const struct
    {
        const char* name;
        qint64 durationMs;
        int buckets;
        int expected;
    } cases[] = {
        {"as asked", 60000, 1200, 1200},
        {"few asked become 100", 60000, 50, 100},
        {"zero asked become 100", 60000, 0, 100},
        {"short file caps at 8 per ms", 5, 1200, 40},
        {"zero duration gives one", 0, 1200, 1},
        {"negative duration gives one", -20, 1200, 1},
        {"huge request capped by samples", 1000, std::numeric_limits<int>::max(), 8000},
        {"never beyond int", std::numeric_limits<qint64>::max() / 16, std::numeric_limits<int>::max(),
         std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.durationMs << c.buckets << c.expected;
}

void tst_WaveformGenerator::bucketCount()
{
    QFETCH(qint64, durationMs);
    QFETCH(int, buckets);
    QFETCH(int, expected);
    QCOMPARE(WaveformGenerator::bucketCountFor(durationMs, buckets), expected);
}

void tst_WaveformGenerator::bucketOf_data()
{
    QTest::addColumn<qint64>("sample");
    QTest::addColumn<int>("bucketCount");
    QTest::addColumn<qint64>("expectedSamples");
    QTest::addColumn<int>("bucket");

    // The rows agree with sample × bucketCount / expectedSamples rounded down, clamped to the last
    // bucket. For example, 16000 samples over 100 buckets gives 160 per bucket, so sample 160
    // lands in bucket 1, and 3 × 3 / 7 = 1.28 puts sample 3 in bucket 1.
    static const struct
    {
        const char* name;
        qint64 sample;
        int bucketCount;
        qint64 expectedSamples;
        int bucket;
    } cases[] = {
        {"first sample", 0, 100, 16000, 0},
        {"last of first bucket", 159, 100, 16000, 0},
        {"first of second bucket", 160, 100, 16000, 1},
        {"last expected sample", 15999, 100, 16000, 99},
        {"beyond the end piles up", 50000, 100, 16000, 99},
        {"uneven split", 2, 3, 7, 0},
        {"uneven split next", 3, 3, 7, 1},
        {"single bucket", 123456, 1, 1, 0},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.sample << c.bucketCount << c.expectedSamples << c.bucket;
}

void tst_WaveformGenerator::bucketOf()
{
    QFETCH(qint64, sample);
    QFETCH(int, bucketCount);
    QFETCH(qint64, expectedSamples);
    QFETCH(int, bucket);
    QCOMPARE(WaveformGenerator::bucketOf(sample, bucketCount, expectedSamples), bucket);
}

void tst_WaveformGenerator::decodeArgumentsAreAbsolute()
{
    // A relative name starting with '-' must reach ffmpeg as an absolute path; left as it stands,
    // it would look like an option.
    const QStringList arguments = WaveformGenerator::decodeArguments(QStringLiteral("-clip.mp4"));
    const QString input = arguments.at(arguments.indexOf(QStringLiteral("-i")) + 1);
    QVERIFY(QDir::isAbsolutePath(input));
    QCOMPARE(input, QDir::cleanPath(QDir::current().filePath(QStringLiteral("-clip.mp4"))));
    // The layout is fixed: "-v error" at 0 and 1, "-i <path>" at 2 and 3, and the decode options
    // from 4 on.
    QCOMPARE(arguments.mid(0, 2), (QStringList{QStringLiteral("-v"), QStringLiteral("error")}));
    // Apart from the input, these differ from referencePeaks' decode only by -filter_size 16 and
    // -flush_packets 0.
    QCOMPARE(arguments.mid(4),
             (QStringList{QStringLiteral("-vn"), QStringLiteral("-ac"), QStringLiteral("1"),
                          QStringLiteral("-ar"), QStringLiteral("8000"),
                          QStringLiteral("-filter_size"), QStringLiteral("16"),
                          QStringLiteral("-flush_packets"), QStringLiteral("0"),
                          QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("pipe:1")}));
}

void tst_WaveformGenerator::peaksOfKnownSine()
{
    WaveformGenerator generator(&locator);
    GeneratorLog log(&generator);
    // Asking for 50 buckets is raised to the minimum of 100, which the size checks below confirm.
    generator.generate(sine2s, 2000, 50);
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.failed.count(), 0);

    const WaveformData data = log.data();
    QCOMPARE(data.durationMs, qint64(2000));
    // 2000 ms gives 16000 expected samples, 160 per bucket. At 8000 Hz a 440 Hz period is about 18
    // samples, so each bucket holds about eight periods.
    QCOMPARE(data.minimums.size(), 100);
    QCOMPARE(data.maximums.size(), 100);
    // 160 samples per bucket hold several periods, so every bucket reaches the amplitude.
    for (int i = 0; i < data.maximums.size(); ++i) {
        // lavfi's sine peaks at 1/8 of full scale, so every bucket should read about +0.125 and
        // -0.125.
        QVERIFY2(qAbs(data.maximums.at(i) - 0.125f) < 0.01f, qPrintable(QString::number(data.maximums.at(i))));
        QVERIFY2(qAbs(data.minimums.at(i) + 0.125f) < 0.01f, qPrintable(QString::number(data.minimums.at(i))));
    }
}

void tst_WaveformGenerator::progressRisesToOneBeforeResult()
{
    WaveformGenerator generator(&locator);
    QList<QString> order;
    // These connections record progress reports and the result in one list, so their relative
    // order can be checked.
    connect(&generator, &WaveformGenerator::progressChanged, this,
            [&order](double p) { order.append(QString::number(p)); });
    connect(&generator, &WaveformGenerator::generated, this,
            [&order](const WaveformData&) { order.append(QStringLiteral("generated")); });
    GeneratorLog log(&generator);
    generator.generate(sine2s, 2000, 1200);
    QVERIFY(log.waitForEnd());

    const QList<double> values = log.progressValues();
    QCOMPARE(values.first(), 0.0);
    QCOMPARE(values.last(), 1.0);
    // The result is the last thing emitted, after every progress report.
    QCOMPARE(order.last(), QStringLiteral("generated"));
    // QString::number(1.0) yields "1", so the report just before the result must be exactly 1.0.
    QCOMPARE(order.at(order.size() - 2), QStringLiteral("1"));
    for (int i = 1; i < values.size(); ++i)
        QVERIFY(values.at(i) >= values.at(i - 1));
    // Throttled to steps of at least 1 per cent, plus the closing report.
    QVERIFY(values.size() <= 103);
}

void tst_WaveformGenerator::durationShapesBuckets_data()
{
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<int>("bucketCount");
    QTest::addColumn<int>("firstEmptyBucket"); // -1: every bucket holds samples
    QTest::addColumn<bool>("everyReportIsOne");

    static const struct
    {
        const char* name;
        qint64 durationMs;
        int bucketCount;
        int firstEmptyBucket;
        bool everyReportIsOne;
    } cases[] = {
        // The file holds twice the announced audio: the rest piles into the last bucket.
        {"more audio than announced", 1000, 100, -1, false},
        // Half the announced audio: the later buckets stay empty and read 0, not ±1.
        {"less audio than announced", 4000, 100, 55, false},
        {"no duration: one bucket", 0, 1, -1, true},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.durationMs << c.bucketCount << c.firstEmptyBucket << c.everyReportIsOne;
}

void tst_WaveformGenerator::durationShapesBuckets()
{
    QFETCH(qint64, durationMs);
    QFETCH(int, bucketCount);
    QFETCH(int, firstEmptyBucket);
    QFETCH(bool, everyReportIsOne);

    WaveformGenerator generator(&locator);
    GeneratorLog log(&generator);
    // Always asks for 100 buckets; the announced duration alone decides bucketCount and the spread
    // of samples.
    generator.generate(sine2s, durationMs, 100);
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.failed.count(), 0);

    const WaveformData data = log.data();
    QCOMPARE(data.durationMs, durationMs);
    QCOMPARE(data.maximums.size(), bucketCount);
    // With surplus audio, the extra samples clamp into the last bucket, so it still shows the
    // sine's amplitude.
    if (firstEmptyBucket < 0) {
        QVERIFY(qAbs(data.maximums.last() - 0.125f) < 0.01f);
    } else {
        // With 4000 ms announced, 32000 samples are expected, 320 per bucket, and the 16000 real
        // samples fill about the first 50 buckets. The row checks signal at 45 and zeros from 55
        // on, leaving a margin around that boundary.
        QVERIFY(data.maximums.at(firstEmptyBucket - 10) > 0.1f);
        for (int i = firstEmptyBucket; i < bucketCount; ++i) {
            QCOMPARE(data.minimums.at(i), 0.0f);
            QCOMPARE(data.maximums.at(i), 0.0f);
        }
    }
    // One expected sample means every sample after the first lies at or past the end, so each
    // report after the opening 0 is 1.
    if (everyReportIsOne) {
        const QList<double> values = log.progressValues();
        QCOMPARE(values.first(), 0.0);
        for (int i = 1; i < values.size(); ++i)
            QCOMPARE(values.at(i), 1.0);
    }
}

void tst_WaveformGenerator::oddChunkKeepsItsLastByte()
{
    WaveformGenerator generator(&locator);
    // 1 ms gives 8 expected samples, so the 100 asked for are capped at 8 buckets, one sample
    // each.
    prepareRun(generator, 1, 100); // 8 samples in 8 buckets
    QCOMPARE(generator.bucketCount, 8);

    // 0x1234 split over two chunks: its low byte ends the first one.
    const QByteArray bytes = samplesLe({-5, 0x1234, -300});
    // Three bytes: -5 is complete, and 0x1234's low byte must wait in pendingByte.
    generator.consumePcm(bytes.left(3));
    QCOMPARE(generator.samplesRead, qint64(1));
    QCOMPARE(generator.pendingByte.size(), 1);
    // The waiting byte joins the next chunk's first byte to finish 0x1234, and the last two bytes
    // make -300, leaving nothing pending.
    generator.consumePcm(bytes.mid(3));
    QCOMPARE(generator.samplesRead, qint64(3));
    QVERIFY(generator.pendingByte.isEmpty());

    QCOMPARE(generator.bucketMinimums.at(0), qint16(-5));
    QCOMPARE(generator.bucketMaximums.at(1), qint16(0x1234));
    QCOMPARE(generator.bucketMinimums.at(2), qint16(-300));
    // Only three samples arrived, so bucket 3 was never touched.
    QVERIFY(!generator.bucketFilled.at(3));
}

bool tst_WaveformGenerator::referencePeaks(const QString& path, qint64 durationMs, int buckets,
                                           QList<float>* minimums, QList<float>* maximums)
{
    QProcess decode;
    // The same decode the generator runs, minus its shorter resampler filter and its
    // -flush_packets 0.
    decode.start(ov::test::TestMedia::ffmpegProgram(),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                  QStringLiteral("-vn"), QStringLiteral("-ac"), QStringLiteral("1"),
                  QStringLiteral("-ar"), QStringLiteral("8000"), QStringLiteral("-f"),
                  QStringLiteral("s16le"), QStringLiteral("pipe:1")});
    // A decode that hangs past 20000, or exits non-zero, gives no reference.
    if (!ov::test::finishes(decode, 20000) || decode.exitCode() != 0)
        return false;
    const QByteArray pcm = decode.readAllStandardOutput();

    // Folds with the same expected-sample and bucket rules the generator uses, so only the decoded
    // samples can differ.
    const qint64 expected = std::max<qint64>(1, durationMs * 8);
    const int count = WaveformGenerator::bucketCountFor(durationMs, buckets);
    QList<int> low(count, std::numeric_limits<int>::max());
    QList<int> high(count, std::numeric_limits<int>::min());
    // Integer division drops a trailing odd byte.
    const qint64 samples = pcm.size() / 2;
    for (qint64 n = 0; n < samples; ++n) {
        const int value = qFromLittleEndian<qint16>(pcm.constData() + 2 * n);
        const int bucket = WaveformGenerator::bucketOf(n, count, expected);
        low[bucket] = std::min(low[bucket], value);
        high[bucket] = std::max(high[bucket], value);
    }
    minimums->clear();
    maximums->clear();
    for (int i = 0; i < count; ++i) {
        // A bucket no sample reached still has low above high and reads 0, matching the
        // generator's empty buckets.
        const bool filled = low[i] <= high[i];
        // Dividing by 32768 maps the qint16 range onto [-1, 1).
        minimums->append(filled ? float(low[i]) / 32768.0f : 0.0f);
        maximums->append(filled ? float(high[i]) / 32768.0f : 0.0f);
    }
    // An empty decode counts as a failure, so a row cannot pass by comparing nothing.
    return samples > 0;
}

void tst_WaveformGenerator::peaksMatchFullQualityDecode_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<int>("buckets");
    QTest::addColumn<float>("tolerance");
    // Row names double as the key that peakFixture looks up, and the fixture is encoded only when
    // its row runs.
    for (const PeakFixture& fixture : kPeakFixtures)
        QTest::newRow(fixture.name) << QString::fromLatin1(fixture.name)
                                    << qint64(fixture.seconds * 1000.0) << fixture.buckets
                                    << fixture.tolerance;
}

// The decode trades resampler length for speed; a user must not see the difference.
void tst_WaveformGenerator::peaksMatchFullQualityDecode()
{
    QFETCH(QString, fixture);
    QFETCH(qint64, durationMs);
    QFETCH(int, buckets);
    QFETCH(float, tolerance);
    const QString path = peakFixture(fixture);
    QVERIFY2(!path.isEmpty(), qPrintable(media.lastError()));

    QList<float> referenceMinimums;
    QList<float> referenceMaximums;
    QVERIFY(referencePeaks(path, durationMs, buckets, &referenceMinimums, &referenceMaximums));

    WaveformGenerator generator(&locator);
    GeneratorLog log(&generator);
    generator.generate(path, durationMs, buckets);
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.failed.count(), 0);
    const WaveformData data = log.data();
    QCOMPARE(data.maximums.size(), referenceMaximums.size());

    // Tracks the largest difference over minimums and maximums, and the bucket it occurred in, for
    // the failure message.
    float worst = 0.0f;
    int worstBucket = 0;
    for (int i = 0; i < data.maximums.size(); ++i) {
        const float difference = std::max(qAbs(data.maximums.at(i) - referenceMaximums.at(i)),
                                          qAbs(data.minimums.at(i) - referenceMinimums.at(i)));
        if (difference > worst) {
            worst = difference;
            worstBucket = i;
        }
    }
    QVERIFY2(worst <= tolerance,
             qPrintable(QStringLiteral("bucket %1 of %2 is %3 of full scale away")
                            .arg(worstBucket)
                            .arg(data.maximums.size())
                            .arg(double(worst))));
    // The fixtures that are not silent must have shown something to compare.
    const float loudest = *std::max_element(referenceMaximums.cbegin(), referenceMaximums.cend());
    // Silence must read exactly 0 in the reference; every other fixture must reach above 5 % of
    // full scale.
    QVERIFY(fixture.startsWith(QLatin1String("silence")) ? loudest == 0.0f : loudest > 0.05f);
}

void tst_WaveformGenerator::fileWithoutAudioFails()
{
    const QString video = media.videoWithoutAudio();
    QVERIFY2(!video.isEmpty(), qPrintable(media.lastError()));
    WaveformGenerator generator(&locator);
    GeneratorLog log(&generator);
    // A video with no audio stream should end in failed, not in foundNoAudio.
    generator.generate(video, 1000, 1200);
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.generated.count(), 0);
    QCOMPARE(log.failed.count(), 1);
    QVERIFY(!log.failed.first().at(0).toString().isEmpty());
    // The failure message must be non-empty and carry no trailing newline.
    QVERIFY(!log.failed.first().at(0).toString().endsWith(QLatin1Char('\n')));
}

void tst_WaveformGenerator::audioWithoutSamplesIsNoAudio_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("WAV header, no samples") << QStringLiteral("header-only.wav")
                                             << ov::test::TestMedia::wavHeaderWithoutSamples(44100, 2);
    QTest::newRow("not media") << QStringLiteral("text.wav") << QByteArray("not audio at all\n");
}

// ffmpeg reads a WAV file that holds only its header to the end without an error: that file
// holds no audio, told apart from a file ffmpeg cannot read.
void tst_WaveformGenerator::audioWithoutSamplesIsNoAudio()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    const QString path = media.textFile(fileName, bytes);
    QVERIFY2(!path.isEmpty(), qPrintable(media.lastError()));
    // Only the row starting with a RIFF header is readable media; the text file must fail instead.
    const bool readable = bytes.startsWith("RIFF");
    WaveformGenerator generator(&locator);
    GeneratorLog log(&generator);
    generator.generate(path, 0, 1200);
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.generated.count(), 0);
    // The header-only WAV reports no audio and never fails; the text file fails and never reports
    // no audio.
    QCOMPARE(log.noAudio.count(), readable ? 1 : 0);
    QCOMPARE(log.failed.count(), readable ? 0 : 1);
}

void tst_WaveformGenerator::startFailureIsReported()
{
    QTemporaryDir emptyDir;
    const QByteArray savedPath = qgetenv("PATH");
    // PATH points at an empty temporary folder while generate() runs, so an ffmpeg looked up
    // through PATH is not found there.
    qputenv("PATH", QFile::encodeName(emptyDir.path()));
    WaveformGenerator generator(&locator);
    GeneratorLog log(&generator);
    generator.generate(sine2s, 2000, 1200);
    const bool ended = log.waitForEnd();
    // PATH is restored before any check, since a failing QVERIFY returns early and would leave it
    // changed for later tests.
    qputenv("PATH", savedPath);

    QVERIFY(ended);
    QCOMPARE(log.failed.count(), 1);
    QVERIFY(log.failed.first().at(0).toString().startsWith(QLatin1String("Unable to start FFmpeg: ")));
    QCOMPARE(log.generated.count(), 0);
    // The short wait catches any second outcome arriving after the start failure.
    QTest::qWait(50);
    QCOMPARE(log.terminalCount(), 1);
}

void tst_WaveformGenerator::cancelStopsSilently()
{
    const QString fifo = blockingInput();
    QVERIFY(!fifo.isEmpty());
    WaveformGenerator generator(&locator);
    GeneratorLog log(&generator);
    generator.generate(fifo, 60000, 1200);
    // The generator must reach the running state while ffmpeg sits blocked opening the FIFO.
    OV_TRY_VERIFY(generator.isRunning(), 5000);

    generator.cancel();
    QVERIFY(!generator.isRunning());
    // After the wait, a cancelled run must have emitted no outcome at all.
    QTest::qWait(100);
    QCOMPARE(log.terminalCount(), 0);
    // Only the opening 0 progress report came before the cancel.
    QCOMPARE(log.progressValues(), QList<double>{0.0});

    // Cancelling an idle generator does nothing, and the generator can run again.
    generator.cancel();
    // The log keeps its earlier counts; since the cancelled run added none, a count of 1 belongs
    // to this run.
    generator.generate(sine2s, 2000, 100);
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.generated.count(), 1);
    QCOMPARE(log.failed.count(), 0);
}

void tst_WaveformGenerator::newRunReplacesRunningOne()
{
    const QString fifo = blockingInput();
    QVERIFY(!fifo.isEmpty());
    WaveformGenerator generator(&locator);
    GeneratorLog log(&generator);
    generator.generate(fifo, 60000, 1200);
    OV_TRY_VERIFY(generator.isRunning(), 5000);

    // Starting anew while the FIFO run is still blocked must stop that run without it reporting
    // anything.
    generator.generate(sine2s, 2000, 100);
    QVERIFY(log.waitForEnd());
    // The wait gives the replaced run time to emit a late outcome, which the counts below would
    // catch.
    QTest::qWait(50);
    QCOMPARE(log.failed.count(), 0);
    QCOMPARE(log.generated.count(), 1);
    // 2000 ms and 100 buckets identify the result as the second run's.
    QCOMPARE(log.data().durationMs, qint64(2000));
    QCOMPARE(log.data().maximums.size(), 100);
}

void tst_WaveformGenerator::destroyingWhileRunningIsQuiet()
{
    const QString fifo = blockingInput();
    QVERIFY(!fifo.isEmpty());
    auto* generator = new WaveformGenerator(&locator);
    GeneratorLog log(generator);
    generator->generate(fifo, 60000, 1200);
    OV_TRY_VERIFY(generator->isRunning(), 5000);
    // Deleting the generator while its child runs must emit no outcome; the suite-wide
    // destroyed-while-running count is checked in cleanupTestCase.
    delete generator;
    QCOMPARE(log.terminalCount(), 0);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_WaveformGenerator)
#include "tst_waveformgenerator.moc"
