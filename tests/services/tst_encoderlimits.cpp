#include "EncoderLimits.h"

#include <QtTest>

class tst_EncoderLimits : public QObject
{
    Q_OBJECT

private slots:
    void vorbisRange_data();
    void vorbisRange();
    void opusMaximum();
    void encodableSampleRate_data();
    void encodableSampleRate();
};

void tst_EncoderLimits::vorbisRange_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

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
    QCOMPARE(ov::EncoderLimits::opusMaximumKbps(1), 256);
    QCOMPARE(ov::EncoderLimits::opusMaximumKbps(2), 512);
    QCOMPARE(ov::EncoderLimits::opusMaximumKbps(0), 256); // unknown: one channel is the safe limit
}

void tst_EncoderLimits::encodableSampleRate_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("expected");
    static const struct
    {
        const char* name;
        const char* format;
        int requested;
        int source;
        int expected;
    } cases[] = {
        {"opus always 48 kHz", "OPUS", 44100, 44100, 48000},
        {"mp3 of a 96 kHz source", "MP3", 0, 96000, 48000},
        {"mp3 asked for 96 kHz", "mp3", 96000, 44100, 48000},
        {"mp3 keeps the source", "MP3", 0, 44100, 0},
        {"wma of an 88.2 kHz source", " wma ", 0, 88200, 48000},
        {"wma asked for 96 kHz", "WMA", 96000, 96000, 48000},
        {"wma at 44.1 kHz", "WMA", 44100, 44100, 44100},
        {"flac keeps 96 kHz", "FLAC", 96000, 96000, 96000},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QString::fromLatin1(c.format) << c.requested << c.source << c.expected;
}

void tst_EncoderLimits::encodableSampleRate()
{
    QFETCH(QString, format);
    QFETCH(int, requested);
    QFETCH(int, source);
    QTEST(ov::EncoderLimits::encodableSampleRate(format, requested, source), "expected");
}

QTEST_GUILESS_MAIN(tst_EncoderLimits)
#include "tst_encoderlimits.moc"
