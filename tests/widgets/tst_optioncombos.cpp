/*
 * Tests the helpers that fill combo boxes with formats, bitrates and sample rates, and that read
 * back or select the value each item stores as item data rather than its visible text.
 * applyFormatRule enables or locks the quality and rate boxes by format and by an editable flag.
 * The data-driven table checks that rule, and each row then calls the rule again with MP3 to check
 * that both boxes are freed. Each test builds its own boxes, so the tests share no state; the
 * translator is installed only while valuesSurviveTranslation fills its boxes.
 */
#include "OptionCombos.h"
#include "OtherWordsTranslator.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

using namespace ov;

namespace {

// Collects every item's visible text in order, so a whole box's labels can be compared against one
// list.
QStringList texts(const QComboBox& box)
{
    QStringList result;
    for (int i = 0; i < box.count(); ++i)
        result.append(box.itemText(i));
    return result;
}

} // namespace

class tst_OptionCombos : public QObject
{
    Q_OBJECT

private slots:
    void itemsCarryTheirValues();
    void valuesSurviveTranslation();
    void currentValueFallbacks();
    void selectData();
    void formatRule_data();
    void formatRule();
    void formatRuleWithoutTheFixedRate();
};

void tst_OptionCombos::itemsCarryTheirValues()
{
    QComboBox formats;
    OptionCombos::addFormats(&formats, {QStringLiteral("MP3"), QStringLiteral("OPUS")});
    QCOMPARE(texts(formats), QStringList({QStringLiteral("MP3"), QStringLiteral("OPUS")}));
    formats.setCurrentIndex(1);
    QCOMPARE(OptionCombos::currentString(&formats), QStringLiteral("OPUS"));

    QComboBox bitrates;
    OptionCombos::addBitrates(&bitrates, {320, 96});
    QCOMPARE(texts(bitrates), QStringList({QStringLiteral("320 kbps"), QStringLiteral("96 kbps")}));
    bitrates.setCurrentIndex(1);
    QCOMPARE(OptionCombos::currentInt(&bitrates), 96);

    QComboBox rates;
    OptionCombos::addSampleRates(&rates, {44100, 48000}, QStringLiteral("Same as Source"));
    QCOMPARE(texts(rates), QStringList({QStringLiteral("Same as Source"),
                                        QStringLiteral("44100 Hz"), QStringLiteral("48000 Hz")}));
    // The leading label is item 0 with value 0, and passing -1 as the fallback proves that the 0
    // comes from the item, not from the default.
    QCOMPARE(OptionCombos::currentInt(&rates, -1), 0);
    rates.setCurrentIndex(2);
    QCOMPARE(OptionCombos::currentInt(&rates), 48000);

    QComboBox ratesOnly;
    OptionCombos::addSampleRates(&ratesOnly, {22050});
    QCOMPARE(texts(ratesOnly), QStringList({QStringLiteral("22050 Hz")}));
    // Without a leading label the first rate is item 0, and the box already selects it.
    QCOMPARE(OptionCombos::currentInt(&ratesOnly), 22050);
}

void tst_OptionCombos::valuesSurviveTranslation()
{
    test::OtherWordsTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QComboBox bitrates;
    OptionCombos::addBitrates(&bitrates, {192});
    QComboBox rates;
    OptionCombos::addSampleRates(&rates, {32000}, QStringLiteral("Wie Quelle"));
    // The translator is removed before the checks, so the labels stay as they were translated when
    // the items were made.
    QCoreApplication::removeTranslator(&translator);

    // The label no longer holds the digits, so the 192 read next can only come from the item's
    // data.
    QVERIFY(!bitrates.itemText(0).contains(QLatin1String("192")));
    QCOMPARE(OptionCombos::currentInt(&bitrates), 192);
    rates.setCurrentIndex(1);
    QVERIFY(!rates.currentText().contains(QLatin1String("32000")));
    QCOMPARE(OptionCombos::currentInt(&rates), 32000);
}

void tst_OptionCombos::currentValueFallbacks()
{
    QComboBox empty;
    // An empty box yields the given fallback for numbers and an empty string for text.
    QCOMPARE(OptionCombos::currentInt(&empty, 7), 7);
    QCOMPARE(OptionCombos::currentString(&empty), QString());

    // An item without data (added by text alone) never yields a number read from its text.
    QComboBox textOnly;
    textOnly.addItem(QStringLiteral("44100 Hz"));
    QCOMPARE(OptionCombos::currentInt(&textOnly, -1), -1);
}

void tst_OptionCombos::selectData()
{
    QComboBox rates;
    OptionCombos::addSampleRates(&rates, {44100, 48000, 32000});
    QVERIFY(OptionCombos::selectData(&rates, 32000));
    QCOMPARE(rates.currentIndex(), 2);
    // A value the box lacks makes selectData return false and leaves the current index where it
    // was.
    QVERIFY(!OptionCombos::selectData(&rates, 96000));
    QCOMPARE(rates.currentIndex(), 2);
    // A QVariant holding the int matches the same item as the plain number.
    QVERIFY(OptionCombos::selectData(&rates, QVariant(44100)));
    QCOMPARE(rates.currentIndex(), 0);
}

void tst_OptionCombos::formatRule_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("qualityEnabled");
    QTest::addColumn<bool>("rateEnabled");
    QTest::addColumn<int>("rate");

    // The rows give the expected rule. Formats match ignoring case and surrounding blanks. WAV and
    // FLAC disable quality. OPUS disables the rate box and moves it to 48000. A false editable
    // flag disables both boxes, yet OPUS still moves the rate. An empty format leaves everything
    // enabled.
    static const struct
    {
        const char* name;
        const char* format;
        bool editable;
        bool qualityEnabled;
        bool rateEnabled;
        int rate; // the rate box's value afterwards; it starts at 22050
    } cases[] = {
        {"mp3", "MP3", true, true, true, 22050},
        {"wav takes no quality", "WAV", true, false, true, 22050},
        {"flac takes no quality", "FLAC", true, false, true, 22050},
        {"lossless in any case and spacing", " flac ", true, false, true, 22050},
        {"opus locks 48 kHz", "OPUS", true, true, false, 48000},
        {"opus in lower case", "opus", true, true, false, 48000},
        {"running locks all", "MP3", false, false, false, 22050},
        {"running opus still shows 48 kHz", "OPUS", false, false, false, 48000},
        {"no format", "", true, true, true, 22050},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QString::fromLatin1(c.format) << c.editable << c.qualityEnabled
                              << c.rateEnabled << c.rate;
}

void tst_OptionCombos::formatRule()
{
    QFETCH(QString, format);
    QFETCH(bool, editable);
    QFETCH(bool, qualityEnabled);
    QFETCH(bool, rateEnabled);
    QFETCH(int, rate);

    QComboBox quality;
    OptionCombos::addBitrates(&quality, {320, 128});
    QComboBox rates;
    OptionCombos::addSampleRates(&rates, {44100, 48000, 22050}, QStringLiteral("Same as Source"));
    // The test starts from 22050 so that a move to 48000 is visible, and the QVERIFY proves that
    // the starting item exists.
    QVERIFY(OptionCombos::selectData(&rates, 22050));

    OptionCombos::applyFormatRule(format, &quality, &rates, editable);
    QCOMPARE(quality.isEnabled(), qualityEnabled);
    QCOMPARE(rates.isEnabled(), rateEnabled);
    QCOMPARE(OptionCombos::currentInt(&rates), rate);

    // Leaving the format frees the boxes again and keeps the chosen rate.
    OptionCombos::applyFormatRule(QStringLiteral("MP3"), &quality, &rates, true);
    QVERIFY(quality.isEnabled());
    QVERIFY(rates.isEnabled());
    // For OPUS rows the rate is 48000, so this also checks that the forced rate stays selected
    // after the lock is lifted.
    QCOMPARE(OptionCombos::currentInt(&rates), rate);
}

void tst_OptionCombos::formatRuleWithoutTheFixedRate()
{
    // A rate box that does not offer 48 kHz keeps its choice but is still locked; a missing
    // quality box is allowed.
    QComboBox rates;
    OptionCombos::addSampleRates(&rates, {44100, 32000});
    rates.setCurrentIndex(1);
    OptionCombos::applyFormatRule(QStringLiteral("OPUS"), nullptr, &rates, true);
    QVERIFY(!rates.isEnabled());
    QCOMPARE(OptionCombos::currentInt(&rates), 32000);
    // With both boxes null there is nothing to change, and the test passes as long as the call
    // returns.
    OptionCombos::applyFormatRule(QStringLiteral("WAV"), nullptr, nullptr, true);
}

QTEST_MAIN(tst_OptionCombos)
#include "tst_optioncombos.moc"
