/*
 * Tests the compressor's pure limit functions. These cover the bit-rate range each output format
 * supports for a sample rate and channel count, and the snapping of a requested rate down to an
 * encoder table. They also cover the size estimate written into a CompressorItem from
 * CompressorOptions, and the rounding helpers behind these numbers. No widget is built, so the
 * test runs without a GUI, and each data table holds worked cases whose numbers follow from the
 * rules traced below.
 */
#include "CompressorLimits.h"

#include <QtTest>

#include <limits>

using namespace ov;

namespace {

// Stands in for a probed source with one audio stream, where only duration, rate and channels
// vary. estimate() always passes 44100 here, so the options' rate is what picks its ranges.
MediaInfo sourceInfo(qint64 durationMs, int sampleRate, int channels)
{
    MediaInfo info;
    info.valid = true;
    info.durationMs = durationMs;
    AudioStreamInfo stream;
    stream.ordinal = 0;
    stream.sampleRate = sampleRate;
    stream.channels = channels;
    info.audioStreams.append(stream);
    return info;
}

} // namespace

// Each pair of slots is a data table and the test that reads it row by row.
class tst_CompressorLimits : public QObject
{
    Q_OBJECT

private slots:
    void supportedRange_data();
    void supportedRange();
    void tableRateAtOrBelow_data();
    void tableRateAtOrBelow();
    void estimate_data();
    void estimate();
    void unknownDurationStillGetsAcceptedRate();
    void estimateRewritesEveryOutput();
    void rounding_data();
    void rounding();
};

void tst_CompressorLimits::supportedRange_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    // MP3 ranges follow the sample rate: 32000 and above, or an unknown or negative rate, give
    // 32-320; 16000 to 31999 give 8-160; 11025 gives 8-64. The format name ignores case but not
    // blanks, so "MP3 " falls to the 24-512 range shared by AAC, M4A and unknown words.
    static const struct {
        const char* name;
        const char* format;
        int sampleRate;
        int channels;
        int minimum;
        int maximum;
    } cases[] = {
        {"mp3 44100 stereo", "MP3", 44100, 2, 32, 320},
        {"mp3 48000 mono", "MP3", 48000, 1, 32, 320},
        {"mp3 32000 uses the mpeg-1 row", "MP3", 32000, 2, 32, 320},
        {"mp3 31999", "MP3", 31999, 2, 8, 160},
        {"mp3 22050", "MP3", 22050, 2, 8, 160},
        {"mp3 16000", "MP3", 16000, 1, 8, 160},
        {"mp3 11025 stops at 64", "MP3", 11025, 2, 8, 64},
        {"mp3 unknown rate", "MP3", 0, 2, 32, 320},
        {"mp3 negative rate", "MP3", -5, 2, 32, 320},
        {"mp3 lower case", "mp3", 22050, 2, 8, 160},
        {"mp3 with blank is another word", "MP3 ", 22050, 2, 24, 512},
        {"ogg 44100 stereo", "OGG", 44100, 2, 45, 500},
        {"ogg 48000 mono", "OGG", 48000, 1, 32, 240},
        {"ogg 32000 stereo", "OGG", 32000, 2, 36, 380},
        {"ogg 32000 mono", "OGG", 32000, 1, 32, 190},
        {"ogg 22050 stereo", "OGG", 22050, 2, 32, 180},
        {"ogg 22050 mono", "OGG", 22050, 1, 32, 90},
        {"ogg 44100 six channels", "OGG", 44100, 6, 192, 500},
        {"ogg 22050 six channels", "OGG", 22050, 6, 96, 500},
        {"ogg unknown channels as stereo", "ogg", 44100, 0, 45, 500},
        {"ogg unknown rate", "OGG", 0, 2, 45, 500},
        {"opus stereo", "OPUS", 48000, 2, 16, 512},
        {"opus mono", "OPUS", 48000, 1, 16, 256},
        {"opus six channels", "Opus", 48000, 6, 16, 512},
        {"opus unknown channels", "OPUS", 0, 0, 16, 512},
        {"aac stereo", "AAC", 44100, 2, 24, 512},
        {"aac mono 22050", "AAC", 22050, 1, 24, 512},
        {"m4a", "M4A", 48000, 2, 24, 512},
        {"other word", "WMA", 44100, 2, 24, 512},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.name) << QString::fromLatin1(c.format) << c.sampleRate << c.channels
                              << c.minimum << c.maximum;
    }
}

void tst_CompressorLimits::supportedRange()
{
    QFETCH(QString, format);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(int, minimum);
    QFETCH(int, maximum);

    // Returns (minimum, maximum) in kbps. OGG varies with both inputs: 22050 Hz gives 32-180 in
    // stereo and 32-90 in mono, six channels raise the minimum, and 0 channels or 0 Hz give the
    // same 45-500 as stereo at 44100. OPUS varies only with channels, giving 16-256 for mono and
    // 16-512 otherwise.
    const QPair<int, int> range = supportedBitrateRange(format, sampleRate, channels);
    QCOMPARE(range.first, minimum);
    QCOMPARE(range.second, maximum);
}

void tst_CompressorLimits::tableRateAtOrBelow_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("kbps");
    QTest::addColumn<int>("expected");

    // MP3 rates snap down to a table entry, never up: 145 gives 128 though 160 is closer, and 319
    // at 48000 gives 256. A rate below the table rises to its lowest entry, so 20 gives 32. The
    // 22050 Hz table differs and includes 144 and 8. Other formats pass the rate through
    // unchanged.
    static const struct {
        const char* name;
        const char* format;
        int sampleRate;
        int kbps;
        int expected;
    } cases[] = {
        {"mp3 136 would snap up to 128", "MP3", 44100, 136, 128},
        {"mp3 145 would snap up to 160", "MP3", 44100, 145, 128},
        {"mp3 table value", "MP3", 44100, 192, 192},
        {"mp3 319", "MP3", 48000, 319, 256},
        {"mp3 below the table", "MP3", 44100, 20, 32},
        {"mp3 mpeg-2 table has 144", "mp3", 22050, 150, 144},
        {"mp3 mpeg-2 table", "MP3", 22050, 9, 8},
        {"ogg unchanged", "OGG", 44100, 137, 137},
        {"opus unchanged", "OPUS", 48000, 137, 137},
        {"aac unchanged", "AAC", 44100, 137, 137},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QString::fromLatin1(c.format) << c.sampleRate << c.kbps << c.expected;
}

void tst_CompressorLimits::tableRateAtOrBelow()
{
    QFETCH(QString, format);
    QFETCH(int, sampleRate);
    QFETCH(int, kbps);
    QFETCH(int, expected);
    QCOMPARE(encoderBitrateAtOrBelow(format, sampleRate, kbps), expected);
}

void tst_CompressorLimits::estimate_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("sliderKbps");
    QTest::addColumn<double>("targetMb");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<int>("sourceChannels");
    QTest::addColumn<int>("bitrate");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("limited");
    QTest::addColumn<QString>("note");

    // Quality mode (0) clamps the slider to the range and estimates bytes as kbps x 1000 / 8 x
    // seconds: 128 kbps for 200 s is 3200000 bytes, and 96 kbps for 3 ms rounds to 36. Options
    // channels 0 means the source's channel count, so a mono source limits OGG at 44100 to 240.
    static const struct {
        const char* name;
        int mode;
        const char* format;
        int sliderKbps;
        double targetMb;
        int sampleRate;
        int channels;
        qint64 durationMs;
        int sourceChannels;
        int bitrate;
        qint64 bytes;
        bool limited;
        const char* note;
    } cases[] = {
        // By quality: bit rate x duration.
        {"quality mp3 22050 at 192", 0, "MP3", 192, 10, 22050, 0, 60000, 2, 160, 1200000, true,
         "MP3 at 22050 Hz supports 8-160 kbps. The selected quality was limited to 160 kbps."},
        {"quality 128 for 200 s", 0, "MP3", 128, 10, 44100, 0, 200000, 2, 128, 3200000, false, ""},
        {"quality mp3 32000 at 320", 0, "MP3", 320, 10, 32000, 2, 1000, 2, 320, 40000, false, ""},
        {"quality ogg 64", 0, "OGG", 64, 10, 44100, 0, 1000, 2, 64, 8000, false, ""},
        {"quality ogg 320", 0, "OGG", 320, 10, 48000, 2, 1000, 2, 320, 40000, false, ""},
        {"quality opus 64", 0, "OPUS", 64, 10, 44100, 0, 1000, 2, 64, 8000, false, ""},
        {"quality opus 320", 0, "opus", 320, 10, 22050, 2, 1000, 2, 320, 40000, false, ""},
        {"quality aac 320", 0, "AAC", 320, 10, 22050, 0, 1000, 2, 320, 40000, false, ""},
        {"quality m4a 64", 0, "M4A", 64, 10, 44100, 1, 1000, 2, 64, 8000, false, ""},
        {"quality opus mono 320", 0, "OPUS", 320, 10, 44100, 1, 1000, 2, 256, 32000, true,
         "OPUS at 48000 Hz supports 16-256 kbps. The selected quality was limited to 256 kbps."},
        {"quality ogg of a mono source", 0, "OGG", 320, 10, 44100, 0, 1000, 1, 240, 30000, true,
         "OGG at 44100 Hz supports 32-240 kbps. The selected quality was limited to 240 kbps."},
        {"quality ogg 22050 stereo", 0, "OGG", 192, 10, 22050, 2, 1000, 2, 180, 22500, true,
         "OGG at 22050 Hz supports 32-180 kbps. The selected quality was limited to 180 kbps."},
        {"quality ogg stereo 64 within 45", 0, "OGG", 64, 10, 44100, 2, 1000, 2, 64, 8000, false, ""},
        {"quality ogg mono 22050 at 64", 0, "OGG", 64, 10, 22050, 1, 1000, 2, 64, 8000, false, ""},
        {"quality rounds the bytes", 0, "MP3", 96, 10, 44100, 0, 3, 2, 96, 36, false, ""},
        {"quality without a duration", 0, "MP3", 192, 10, 22050, 0, 0, 2, 160, 0, false, ""},
        {"quality negative duration", 0, "AAC", 320, 10, 44100, 0, -5, 2, 320, 0, false, ""},

        // By size: the target, or the clamped rate x duration / 0.97.
        {"size 10 MB for 10 min snaps to the table", 1, "MP3", 128, 10, 44100, 0, 600000, 2, 128,
         10485760, false, ""},
        {"size 10 MB for 10 min aac keeps 136", 1, "AAC", 128, 10, 44100, 0, 600000, 2, 136,
         10485760, false, ""},
        {"size 0.5 MB for 10 s", 1, "MP3", 128, 0.5, 44100, 0, 10000, 2, 320, 412371, true,
         "The requested target needs 407 kbps, but MP3 supports 32-320 kbps. The displayed size "
         "is the closest achievable estimate."},
        {"size 0.5 MB for 1 h opus", 1, "OPUS", 128, 0.5, 48000, 0, 3600000, 2, 16, 7422680, true,
         "The requested target needs 1 kbps, but OPUS supports 16-512 kbps. The displayed size "
         "is the closest achievable estimate."},
        {"size 2048 MB for 1 ms", 1, "MP3", 128, 2048, 44100, 0, 1, 2, 320, 41, true,
         "The requested target needs 2147483647 kbps, but MP3 supports 32-320 kbps. The "
         "displayed size is the closest achievable estimate."},
        {"size mp3 22050 mpeg-2 table", 1, "MP3", 128, 1, 22050, 0, 54000, 2, 144, 1048576, false, ""},
        {"size ogg mono 22050 top", 1, "OGG", 128, 100, 22050, 1, 60000, 2, 90, 695876, true,
         "The requested target needs 13562 kbps, but OGG supports 32-90 kbps. The displayed size "
         "is the closest achievable estimate."},
        {"size opus mono top", 1, "OPUS", 128, 100, 44100, 0, 60000, 1, 256, 1979381, true,
         "The requested target needs 13562 kbps, but OPUS supports 16-256 kbps. The displayed "
         "size is the closest achievable estimate."},
        {"size without a duration", 1, "MP3", 128, 10, 44100, 0, 0, 2, 128, 0, false, ""},
        {"size unknown duration in ogg mono 22050", 1, "OGG", 320, 10, 22050, 1, 0, 2, 90, 0, false, ""},
    };
    // Size mode (1) takes the target in MiB. For 10 MB over 600 s: 83886080 bits / 600 = 139810
    // bit/s, times 0.97 = 135.6 kbps, rounded to 136. MP3 then snaps to 128 while AAC keeps 136,
    // and the bytes stay the target. An out-of-range rate is clamped, and the bytes become rate x
    // duration / 0.97: 320 kbps for 10 s gives 400000 / 0.97 = 412371.
    for (const auto& c : cases) {
        QTest::newRow(c.name) << c.mode << QString::fromLatin1(c.format) << c.sliderKbps << c.targetMb
                              << c.sampleRate << c.channels << c.durationMs << c.sourceChannels
                              << c.bitrate << c.bytes << c.limited << QString::fromLatin1(c.note);
    }
}

void tst_CompressorLimits::estimate()
{
    QFETCH(int, mode);
    QFETCH(QString, format);
    QFETCH(int, sliderKbps);
    QFETCH(double, targetMb);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(qint64, durationMs);
    QFETCH(int, sourceChannels);

    CompressorItem item;
    item.info = sourceInfo(durationMs, 44100, sourceChannels);
    CompressorOptions options;
    options.mode = mode;
    options.format = format;
    options.bitrateKbps = sliderKbps;
    options.targetSizeMb = targetMb;
    options.sampleRate = sampleRate;
    options.channels = channels;

    // Writes bitrateKbps, estimatedBytes, bitrateLimited and limitNote into the item. Without a
    // positive duration, the bytes are 0 and nothing is flagged, though the rate is still clamped:
    // 192 becomes 160 for MP3 at 22050.
    applyCompressionEstimate(item, options);
    QTEST(item.bitrateKbps, "bitrate");
    QTEST(item.estimatedBytes, "bytes");
    QTEST(item.bitrateLimited, "limited");
    // The note names the rate whose range applied, which for OPUS is 48000 even when the options
    // ask for 44100. It reads "supports" in quality mode and "needs" in size mode.
    QTEST(item.limitNote, "note");
}

void tst_CompressorLimits::unknownDurationStillGetsAcceptedRate()
{
    // Without a sample rate in the options the encoder runs at the source's rate, so the
    // source's rate picks the range.
    CompressorItem item;
    item.info = sourceInfo(0, 22050, 1);
    CompressorOptions options;
    options.format = QStringLiteral("OGG");
    options.sampleRate = 0;
    options.bitrateKbps = 192;
    applyCompressionEstimate(item, options);
    // OGG mono at 22050 allows 32-90, so 192 becomes 90. With no duration, no bytes are estimated
    // and the clamp is not flagged.
    QCOMPARE(item.bitrateKbps, 90);
    QCOMPARE(item.estimatedBytes, qint64(0));
    QVERIFY(!item.bitrateLimited);
}

void tst_CompressorLimits::estimateRewritesEveryOutput()
{
    CompressorItem item;
    item.info = sourceInfo(60000, 44100, 2);
    CompressorOptions options;
    options.sampleRate = 22050;
    options.bitrateKbps = 320;
    applyCompressionEstimate(item, options);
    // The first pass at 22050 with the default format limits 320 and sets a note.
    QVERIFY(item.bitrateLimited);
    QVERIFY(!item.limitNote.isEmpty());

    item.info.durationMs = 0;
    options.sampleRate = 44100;
    // The second pass has no duration and a rate at which 320 fits, so every output must be
    // overwritten rather than left over from the first pass.
    applyCompressionEstimate(item, options);
    QVERIFY(!item.bitrateLimited);
    QVERIFY(item.limitNote.isEmpty());
    QCOMPARE(item.estimatedBytes, qint64(0));
    QCOMPARE(item.bitrateKbps, 320);
}

void tst_CompressorLimits::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<qint64>("expected64");

    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    // Halves round away from zero. 0.49999999999999994 is the largest double below 0.5; adding 0.5
    // and flooring would give 1, because that sum rounds to 1.0. Out-of-range values clamp: the
    // int helper to its limits, and the 64-bit helper for 1e300 to max - 1023, i.e. 2^63 - 1024,
    // the largest double below 2^63. NaN gives 0.
    static const struct {
        const char* name;
        double value;
        int expected;
        qint64 expected64;
    } cases[] = {
        {"half up", 0.5, 1, 1},
        {"half away from zero", -0.5, -1, -1},
        {"two and a half", 2.5, 3, 3},
        {"just below a half", 0.49999999999999994, 0, 0},
        {"135.6", 135.6158, 136, 136},
        {"largest int", 2147483647.0, intMax, 2147483647LL},
        {"beyond int", 1e12, intMax, 1000000000000LL},
        {"far beyond", 1e300, intMax, std::numeric_limits<qint64>::max() - 1023},
        {"below int", -1e12, intMin, -1000000000000LL},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.value << c.expected << c.expected64;
}

void tst_CompressorLimits::rounding()
{
    QFETCH(double, value);
    // Both helpers receive the same input, so each row pins the int and 64-bit results side by
    // side.
    QTEST(compressorRoundToInt(value), "expected");
    QTEST(compressorRoundToInt64(value), "expected64");
}

// QTEST_GUILESS_MAIN uses a QCoreApplication, since these functions need no widgets.
QTEST_GUILESS_MAIN(tst_CompressorLimits)
#include "tst_compressorlimits.moc"
