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
    QTest::addColumn<int>("rate");

    static const struct
    {
        const char* name;
        const char* format;
        int requested;
        int source;
        int rate;
    } cases[] = {
        {"opus always 48 kHz", "opus", 44100, 44100, 48000},
        {"mp3 keeps the source", "MP3", 0, 44100, 0},
        {"mp3 above 48 kHz source", "MP3", 0, 96000, 48000},
        {"wav keeps a high source", "WAV", 0, 96000, 0},
        {"ogg above 48 kHz source", "OGG", 0, 96000, 48000},
        {"ogg requested above 48 kHz", "OGG", 88200, 44100, 48000},
        {"ogg below 8 kHz source", "OGG", 0, 6000, 8000},
        {"ogg as requested", "OGG", 32000, 96000, 32000},
        {"ogg with unknown source", "OGG", 0, 0, 0},
    };
    for (const auto& row : cases)
        QTest::newRow(row.name) << QString::fromLatin1(row.format) << row.requested << row.source
                                << row.rate;
}

void tst_EncoderLimits::encodableSampleRate()
{
    QFETCH(QString, format);
    QFETCH(int, requested);
    QFETCH(int, source);
    QFETCH(int, rate);
    QCOMPARE(ov::EncoderLimits::encodableSampleRate(format, requested, source), rate);
}

QTEST_GUILESS_MAIN(tst_EncoderLimits)
#include "tst_encoderlimits.moc"
