/*
 * Table-driven checks of ov::EncoderLimits, which clamps a requested sample rate, bitrate and
 * channel count to what each output format accepts, and sorts formats into lossless and
 * fixed-rate. Each _data slot fills a static table whose rows its matching slot fetches by column
 * name, so names and types must agree between the two. Format names come in mixed case and with
 * surrounding spaces, and the expected results treat these alike. A result of 0 from
 * encodableSampleRate or encodableChannels stands for keeping the source's value.
 */
#include "EncoderLimits.h"

#include <QtTest>

class tst_EncoderLimits : public QObject
{
    Q_OBJECT

private slots:
    void vorbisRange_data();
    void vorbisRange();
    void opusMaximum();
    void formatRules_data();
    void formatRules();
    void sampleRate_data();
    void sampleRate();
    void bitrate_data();
    void bitrate();
    void channels();
};

void tst_EncoderLimits::vorbisRange_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    // Ranges are in kbps. The six-channel row is six times the 44.1 kHz mono range, 32..240 to
    // 192..1440. The 24 kHz row keeps the 22.05 kHz mono maximum of 90, and rates outside 8..48
    // kHz take the range at the nearer end.
    static const struct
    {
        const char* name;
        int sampleRate;
        int channels;
        int minimum;
        int maximum;
    } cases[] = {
        {"44.1 kHz stereo", 44100, 2, 45, 500},
        {"48 kHz mono", 48000, 1, 32, 240},
        {"32 kHz stereo", 32000, 2, 36, 380},
        {"22.05 kHz mono", 22050, 1, 16, 90},
        {"between 22.05 and 32 kHz takes what both accept", 24000, 1, 30, 90},
        {"unknown rate counts as 44.1 kHz", 0, 2, 45, 500},
        {"above 48 kHz takes the 48 kHz range", 96000, 2, 45, 500},
        {"below 8 kHz takes the 8 kHz range", 6000, 1, 8, 40},
        {"six channels scale the mono range", 44100, 6, 192, 1440},
    };
    for (const auto& row : cases)
        QTest::newRow(row.name) << row.sampleRate << row.channels << row.minimum << row.maximum;
}

void tst_EncoderLimits::vorbisRange()
{
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    const QPair<int, int> range = ov::EncoderLimits::vorbisBitrateRange(sampleRate, channels);
    QCOMPARE(range.first, minimum);
    QCOMPARE(range.second, maximum);
}

void tst_EncoderLimits::opusMaximum()
{
    // The limit is 256 kbps per channel: one channel gives 256, two give 512, and 0 channels is
    // treated as one.
    QCOMPARE(ov::EncoderLimits::opusMaximumKbps(1), 256);
    QCOMPARE(ov::EncoderLimits::opusMaximumKbps(2), 512);
    QCOMPARE(ov::EncoderLimits::opusMaximumKbps(0), 256); // unknown: one channel is the safe limit
}

void tst_EncoderLimits::formatRules_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("lossless");
    QTest::addColumn<bool>("fixedRate");

    // Only WAV and FLAC are lossless, only Opus has a fixed rate, and an empty name is neither.
    static const struct
    {
        const char* format;
        bool lossless;
        bool fixedRate;
    } cases[] = {
        {"WAV", true, false},   {"FLAC", true, false}, {" flac ", true, false},
        {"wav", true, false},   {"MP3", false, false}, {"M4A", false, false},
        {"AAC", false, false},  {"OGG", false, false}, {"OPUS", false, true},
        {" Opus", false, true}, {"", false, false},
    };
    for (const auto& row : cases)
        QTest::newRow(row.format) << QString::fromLatin1(row.format) << row.lossless
                                  << row.fixedRate;
}

void tst_EncoderLimits::formatRules()
{
    QFETCH(QString, format);
    QFETCH(bool, lossless);
    QFETCH(bool, fixedRate);
    QCOMPARE(ov::EncoderLimits::isLossless(format), lossless);
    QCOMPARE(ov::EncoderLimits::hasFixedSampleRate(format), fixedRate);
}

void tst_EncoderLimits::sampleRate_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("expected");

    // Opus gives 48000 whatever is asked. MP3, WMA and OGG cap both the request and the source at
    // 48000, and OGG also raises a source below 8000 to 8000. WAV and M4A take any positive
    // request, e.g. 96000 for WAV. With no request, or a negative one, 0 is returned unless the
    // source must change, and an unknown source of 0 also gives 0.
    static const struct
    {
        const char* name;
        const char* format;
        int requested;
        int source;
        int expected;
    } cases[] = {
        {"opus always 48k", "OPUS", 0, 44100, 48000},
        {"opus ignores a request", "opus", 22050, 44100, 48000},
        {"mp3 keeps the source", "MP3", 0, 44100, 0},
        {"mp3 source above 48k", "MP3", 0, 96000, 48000},
        {"mp3 request above 48k", "mp3", 96000, 44100, 48000},
        {"mp3 request 48k", "MP3", 48000, 96000, 48000},
        {"mp3 request below the source", "MP3", 22050, 96000, 22050},
        {"mp3 unknown source", "MP3", 0, 0, 0},
        {"flac keeps 96k", "FLAC", 0, 96000, 0},
        {"wav takes the request", "WAV", 96000, 44100, 96000},
        {"m4a takes the request", "M4A", 32000, 44100, 32000},
        {"negative request keeps the source", "M4A", -1, 44100, 0},
        {"wma of an 88.2k source", " wma ", 0, 88200, 48000},
        {"wma request above 48k", "WMA", 96000, 96000, 48000},
        {"wma at 44.1k", "WMA", 44100, 44100, 44100},
        {"ogg above 48k source", "OGG", 0, 96000, 48000},
        {"ogg request above 48k", "OGG", 88200, 44100, 48000},
        {"ogg below 8k source", "OGG", 0, 6000, 8000},
        {"ogg as requested", "OGG", 32000, 96000, 32000},
        {"ogg with unknown source", "OGG", 0, 0, 0},
    };
    for (const auto& row : cases)
        QTest::newRow(row.name) << QString::fromLatin1(row.format) << row.requested
                                << row.source << row.expected;
}

void tst_EncoderLimits::sampleRate()
{
    QFETCH(QString, format);
    QFETCH(int, requested);
    QFETCH(int, source);
    QFETCH(int, expected);
    QCOMPARE(ov::EncoderLimits::encodableSampleRate(format, requested, source), expected);
}

void tst_EncoderLimits::bitrate_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("kbps");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("expected");

    // Opus is cut to opusMaximumKbps of the channel count, so mono 320 becomes 256 while stereo
    // 320 stays. OGG is clamped into vorbisBitrateRange: stereo at 22.05 kHz allows at most 2 × 90
    // = 180, so 320 falls to 180. MP3 and AAC pass through unchanged.
    static const struct
    {
        const char* name;
        const char* format;
        int kbps;
        int sampleRate;
        int channels;
        int expected;
    } cases[] = {
        {"opus mono 320 becomes 256", "OPUS", 320, 48000, 1, 256},
        {"opus stereo 320 stays", "OPUS", 320, 48000, 2, 320},
        {"opus unknown channels take the one-channel limit", "OPUS", 320, 48000, 0, 256},
        {"ogg stereo 44.1k 32 rises to 45", "OGG", 32, 44100, 2, 45},
        {"ogg mono 44.1k 320 falls to 240", "OGG", 320, 44100, 1, 240},
        {"ogg stereo 22.05k 320 falls to 180", "ogg", 320, 22050, 2, 180},
        {"ogg unknown rate counts as 44.1k", "OGG", 600, 0, 2, 500},
        {"ogg within the range stays", "OGG", 192, 48000, 2, 192},
        {"mp3 unchanged", "MP3", 320, 22050, 1, 320},
        {"aac unchanged", "AAC", 512, 44100, 2, 512},
    };
    for (const auto& row : cases)
        QTest::newRow(row.name) << QString::fromLatin1(row.format) << row.kbps << row.sampleRate
                                << row.channels << row.expected;
}

void tst_EncoderLimits::bitrate()
{
    QFETCH(QString, format);
    QFETCH(int, kbps);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(int, expected);
    QCOMPARE(ov::EncoderLimits::encodableBitrateKbps(format, kbps, sampleRate, channels), expected);
}

void tst_EncoderLimits::channels()
{
    using ov::EncoderLimits::encodableChannels;
    // Only Opus with more than two channels is brought down to 2; one or two Opus channels, and
    // FLAC or OGG even at six, return 0 and keep the source's count.
    QCOMPARE(encodableChannels(QStringLiteral("OPUS"), 6), 2);
    QCOMPARE(encodableChannels(QStringLiteral(" opus "), 3), 2);
    QCOMPARE(encodableChannels(QStringLiteral("OPUS"), 2), 0);
    QCOMPARE(encodableChannels(QStringLiteral("OPUS"), 1), 0);
    QCOMPARE(encodableChannels(QStringLiteral("FLAC"), 6), 0);
    QCOMPARE(encodableChannels(QStringLiteral("OGG"), 6), 0);
}

QTEST_GUILESS_MAIN(tst_EncoderLimits)
#include "tst_encoderlimits.moc"
