#include "OptionCombos.h"

#include <QComboBox>
#include <QtTest>

using namespace ov;

class tst_OptionCombos : public QObject
{
    Q_OBJECT

private slots:
    void valuesTravelAsItemData();
    void emptyBoxGivesFallback();
    void selectDataLeavesUnknownValuesAlone();
    void formatRule_data();
    void formatRule();
};

void tst_OptionCombos::valuesTravelAsItemData()
{
    QComboBox formats;
    OptionCombos::addFormats(&formats, {QStringLiteral("MP3"), QStringLiteral("OPUS")});
    formats.setCurrentIndex(1);
    // A translated text changes nothing a page reads back.
    formats.setItemText(1, QStringLiteral("Opus (übersetzt)"));
    QCOMPARE(OptionCombos::currentString(&formats), QStringLiteral("OPUS"));

    QComboBox rates;
    OptionCombos::addSampleRates(&rates, {44100, 48000}, QStringLiteral("Same as Source"));
    QCOMPARE(rates.count(), 3);
    QCOMPARE(OptionCombos::currentInt(&rates, -1), 0);
    QCOMPARE(rates.itemText(2), QStringLiteral("48000 Hz"));
    rates.setCurrentIndex(2);
    QCOMPARE(OptionCombos::currentInt(&rates), 48000);

    QComboBox bitrates;
    OptionCombos::addBitrates(&bitrates, {128, 320});
    QCOMPARE(bitrates.itemText(1), QStringLiteral("320 kbps"));
    bitrates.setCurrentIndex(1);
    QCOMPARE(OptionCombos::currentInt(&bitrates), 320);
}

void tst_OptionCombos::emptyBoxGivesFallback()
{
    QComboBox empty;
    QCOMPARE(OptionCombos::currentInt(&empty, 7), 7);
    QVERIFY(OptionCombos::currentString(&empty).isEmpty());
}

void tst_OptionCombos::selectDataLeavesUnknownValuesAlone()
{
    QComboBox rates;
    OptionCombos::addSampleRates(&rates, {22050, 44100});
    QVERIFY(OptionCombos::selectData(&rates, 44100));
    QCOMPARE(rates.currentIndex(), 1);
    QVERIFY(!OptionCombos::selectData(&rates, 96000));
    QCOMPARE(rates.currentIndex(), 1);
}

void tst_OptionCombos::formatRule_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("qualityEnabled");
    QTest::addColumn<bool>("rateEnabled");
    QTest::addColumn<int>("rate"); // what the rate box shows afterwards

    static const struct
    {
        const char* name;
        const char* format;
        bool editable;
        bool qualityEnabled;
        bool rateEnabled;
        int rate;
    } cases[] = {
        {"mp3", "MP3", true, true, true, 44100},
        {"wav takes no quality", "WAV", true, false, true, 44100},
        {"flac takes no quality", "FLAC", true, false, true, 44100},
        {"opus locks 48 kHz", "OPUS", true, true, false, 48000},
        {"while a job runs nothing is editable", "MP3", false, false, false, 44100},
    };
    for (const auto& row : cases)
        QTest::newRow(row.name) << QString::fromLatin1(row.format) << row.editable
                                << row.qualityEnabled << row.rateEnabled << row.rate;
}

void tst_OptionCombos::formatRule()
{
    QFETCH(QString, format);
    QFETCH(bool, editable);
    QFETCH(bool, qualityEnabled);
    QFETCH(bool, rateEnabled);
    QFETCH(int, rate);

    QComboBox quality;
    OptionCombos::addBitrates(&quality, {128});
    QComboBox rates;
    OptionCombos::addSampleRates(&rates, {44100, 48000});
    OptionCombos::applyFormatRule(format, &quality, &rates, editable);
    QCOMPARE(quality.isEnabled(), qualityEnabled);
    QCOMPARE(rates.isEnabled(), rateEnabled);
    QCOMPARE(OptionCombos::currentInt(&rates), rate);

    // Either box may be missing.
    OptionCombos::applyFormatRule(format, nullptr, nullptr, editable);
}

QTEST_MAIN(tst_OptionCombos)
#include "tst_optioncombos.moc"
