#include "RangeTimeEdit.h"
#include "TimeField.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using ov::TimeField;

namespace {

constexpr qint64 kHourMs = 3600000;
constexpr qint64 k25HoursMs = 25 * kHourMs;

// The text part of the field, where the cursor is.
QLineEdit* editOf(const TimeField* field)
{
    return field->findChild<QLineEdit*>();
}

qint64 at(int hours, int minutes, int seconds = 0, int ms = 0)
{
    return hours * kHourMs + minutes * 60000LL + seconds * 1000LL + ms;
}

} // namespace

class tst_TimeField : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textFor_data();
    void textFor();
    void parse_data();
    void parse();
    void holdsTimesPastADay();
    void typingOverwritesLikeATimeEdit_data();
    void typingOverwritesLikeATimeEdit();
    void typedTimeCountsOnceWhole();
    void typedTimeOutsideTheRangeIsClampedAndTold();
    void unfinishedTextTurnsBack();
    void arrowsStepThePartUnderTheCursor_data();
    void arrowsStepThePartUnderTheCursor();
    void readOnlyTakesNoInput();
    void readsLeftToRightInArabic();
    void lookUnderTheApplicationSheet();

private:
    // A field in a shown, active window, so that it can have the keyboard.
    TimeField* focusedField(qint64 maximumMs, qint64 valueMs);
    std::unique_ptr<QWidget> window;
};

void tst_TimeField::init()
{
    window = std::make_unique<QWidget>();
    new QVBoxLayout(window.get());
}

void tst_TimeField::cleanup()
{
    window.reset();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    qApp->setStyleSheet(QString());
}

TimeField* tst_TimeField::focusedField(qint64 maximumMs, qint64 valueMs)
{
    auto* field = new TimeField;
    field->setRangeMs(0, maximumMs);
    field->setValueMs(valueMs);
    window->layout()->addWidget(field);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    field->setFocus();
    return field;
}

void tst_TimeField::textFor_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00:00.000";
    QTest::newRow("negative") << qint64(-5) << "00:00:00.000";
    QTest::newRow("last of a day") << at(23, 59, 59, 999) << "23:59:59.999";
    QTest::newRow("past a day") << at(24, 30) << "24:30:00.000";
    QTest::newRow("a leap year") << 8784 * kHourMs << "8784:00:00.000";
    QTest::newRow("beyond the largest") << TimeField::kLargestMs + 5 << "9999:59:59.999";
}

void tst_TimeField::textFor()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(TimeField::textFor(ms), text);
}

void tst_TimeField::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("ms"); // -1: no time

    static const struct
    {
        const char* text;
        qint64 ms;
    } cases[] = {
        {"24:30:00.000", at(24, 30)},
        {"8784:00:00", 8784 * kHourMs},
        {"1:2:3", at(1, 2, 3)},
        {"00:00:01.5", 1500},    // a fraction as written
        {"00:00:01.05", 1050},
        {"1:30", at(0, 1, 30)},  // fewer parts read from the right
        {"45.25", 45250},
        {"90", 90000},
        {"1::", kHourMs},        // an emptied part counts as 0
        {" 00:01:00.000 ", 60000},
        {"", -1},
        {"::.", -1},
        {"00:60:00", -1},
        {"00:00:75", -1},
        {"00:123:00", -1},
        {"12345:00:00", -1},
        {"00:00:00.1234", -1},
        {"1:2:3:4", -1},
        {"00:00.5:00", -1},
        {"-1:00:00", -1},
        {"1h", -1},
        {"\u0661:00:00", -1}, // Arabic-Indic digits: the field shows and takes ASCII digits
    };
    for (const auto& c : cases)
        QTest::newRow(c.text) << QString::fromUtf8(c.text) << c.ms;
}

void tst_TimeField::parse()
{
    QFETCH(QString, text);
    QFETCH(qint64, ms);
    const std::optional<qint64> parsed = TimeField::parse(text);
    if (ms < 0)
        QVERIFY2(!parsed, qPrintable(QString::number(parsed.value_or(0))));
    else
        QCOMPARE(parsed.value_or(-1), ms);
}

// What a QTimeEdit could not: a 25-hour range, and every time in it.
void tst_TimeField::holdsTimesPastADay()
{
    TimeField field;
    QSignalSpy changes(&field, &TimeField::valueChanged);
    QCOMPARE(field.maximumMs(), TimeField::kLargestMs);
    field.setRangeMs(0, k25HoursMs);
    field.setValueMs(at(24, 30));
    QCOMPARE(field.valueMs(), at(24, 30));
    QCOMPARE(field.text(), QStringLiteral("24:30:00.000"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.last().first().toLongLong(), at(24, 30));

    field.setValueMs(k25HoursMs + 1);
    QCOMPARE(field.valueMs(), k25HoursMs);
    field.setValueMs(k25HoursMs);
    QCOMPARE(changes.count(), 2); // the same time again says nothing

    // A shorter file pulls the value in.
    field.setRangeMs(0, at(1, 0));
    QCOMPARE(field.valueMs(), at(1, 0));
    QCOMPARE(field.text(), QStringLiteral("01:00:00.000"));
    field.setMaximumMs(-3);
    QCOMPARE(field.maximumMs(), 0);
    QCOMPARE(field.valueMs(), 0);
}

void tst_TimeField::typingOverwritesLikeATimeEdit_data()
{
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    // From 01:15:30.000 in a 25-hour field.
    QTest::newRow("over the hours") << 0 << "24" << "24:15:30.000";
    QTest::newRow("on into the next part") << 0 << "2445" << "24:45:30.000";
    QTest::newRow("the milliseconds") << 9 << "250" << "01:15:30.250";
    QTest::newRow("a minute of 75 is refused") << 3 << "7" << "01:15:30.000";
    QTest::newRow("past the end nothing is added") << 12 << "5" << "01:15:30.000";
}

void tst_TimeField::typingOverwritesLikeATimeEdit()
{
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    TimeField* field = focusedField(k25HoursMs, at(1, 15, 30));
    QVERIFY(field);
    editOf(field)->setCursorPosition(cursor);
    QTest::keyClicks(field, keys);
    QCOMPARE(field->text(), text);
    QCOMPARE(field->valueMs(), *TimeField::parse(text));
}

void tst_TimeField::typedTimeCountsOnceWhole()
{
    TimeField* field = focusedField(k25HoursMs, at(0, 5));
    QVERIFY(field);
    QSignalSpy changes(field, &TimeField::valueChanged);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("24:30:0"));
    // Whole at "24:30:0": a time edit also counts a time as it is typed.
    QCOMPARE(field->valueMs(), at(24, 30));
    QCOMPARE(changes.count(), 1);
    QTest::keyClicks(field, QStringLiteral("0.5"));
    QCOMPARE(field->valueMs(), at(24, 30, 0, 500));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->text(), QStringLiteral("24:30:00.500"));

    // Fewer parts are read when the typing ends: "1:30" is a minute and a half.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("1:30"));
    QCOMPARE(field->valueMs(), at(24, 30, 0, 500));
    QTest::keyClick(field, Qt::Key_Enter);
    QCOMPARE(field->valueMs(), at(0, 1, 30));
    QCOMPARE(field->text(), QStringLiteral("00:01:30.000"));
}

void tst_TimeField::typedTimeOutsideTheRangeIsClampedAndTold()
{
    TimeField* field = focusedField(at(1, 15), at(0, 30));
    QVERIFY(field);
    QSignalSpy changes(field, &TimeField::valueChanged);
    QSignalSpy clamped(field, &TimeField::valueClamped);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("02:00:00.000"));
    QCOMPARE(field->valueMs(), at(0, 30)); // not yet: past the end
    QCOMPARE(changes.count(), 0);
    field->clearFocus(); // leaving the field ends the typing as Return does
    QCOMPARE(field->valueMs(), at(1, 15));
    QCOMPARE(field->text(), QStringLiteral("01:15:00.000"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(clamped.count(), 1);
    QCOMPARE(clamped.first().at(0).toLongLong(), at(2, 0));
    QCOMPARE(clamped.first().at(1).toLongLong(), at(1, 15));

    // At the end already: nothing changes, but the user is still told.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("3:00:00"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(clamped.count(), 2);
}

void tst_TimeField::unfinishedTextTurnsBack()
{
    TimeField* field = focusedField(k25HoursMs, at(2, 0));
    QVERIFY(field);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QString());
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->text(), QStringLiteral("02:00:00.000"));
    QCOMPARE(field->valueMs(), at(2, 0));
    // Letters are not taken at all.
    QTest::keyClicks(field, QStringLiteral("ab"));
    QCOMPARE(field->text(), QStringLiteral("02:00:00.000"));
}

void tst_TimeField::arrowsStepThePartUnderTheCursor_data()
{
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("key");
    QTest::addColumn<qint64>("ms");

    // From 23:59:59.999 in a 25-hour field: steps carry over, past the day.
    QTest::newRow("hours up") << 1 << int(Qt::Key_Up) << at(24, 59, 59, 999);
    QTest::newRow("minutes up") << 4 << int(Qt::Key_Up) << at(24, 0, 59, 999);
    QTest::newRow("seconds up") << 7 << int(Qt::Key_Up) << at(24, 0, 0, 999);
    QTest::newRow("milliseconds up") << 10 << int(Qt::Key_Up) << at(24, 0);
    QTest::newRow("minutes down") << 3 << int(Qt::Key_Down) << at(23, 58, 59, 999);
    QTest::newRow("ten minutes up") << 4 << int(Qt::Key_PageUp) << at(24, 9, 59, 999);
    QTest::newRow("stops at the end") << 0 << int(Qt::Key_PageUp) << k25HoursMs;
    QTest::newRow("ten hours down") << 0 << int(Qt::Key_PageDown) << at(13, 59, 59, 999);
}

void tst_TimeField::arrowsStepThePartUnderTheCursor()
{
    QFETCH(int, cursor);
    QFETCH(int, key);
    QFETCH(qint64, ms);

    TimeField* field = focusedField(k25HoursMs, at(23, 59, 59, 999));
    QVERIFY(field);
    editOf(field)->setCursorPosition(cursor);
    QTest::keyClick(field, Qt::Key(key));
    QCOMPARE(field->valueMs(), ms);
    QCOMPARE(field->text(), TimeField::textFor(ms));
    // The part stays selected for the next step, as in a time edit.
    QVERIFY(!editOf(field)->selectedText().isEmpty());
    QVERIFY(!editOf(field)->selectedText().contains(QLatin1Char(':')));
}

void tst_TimeField::readOnlyTakesNoInput()
{
    TimeField* field = focusedField(k25HoursMs, at(1, 0));
    QVERIFY(field);
    field->setReadOnly(true);
    QSignalSpy changes(field, &TimeField::valueChanged);
    editOf(field)->setCursorPosition(0);
    QTest::keyClicks(field, QStringLiteral("12"));
    QTest::keyClick(field, Qt::Key_Up);
    field->stepBy(3);
    QCOMPARE(field->text(), QStringLiteral("01:00:00.000"));
    QCOMPARE(changes.count(), 0);
}

// In a right-to-left interface a time edit put its parts in reverse order; a time reads
// left to right in every language.
void tst_TimeField::readsLeftToRightInArabic()
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    TimeField* field = focusedField(k25HoursMs, at(24, 30, 5, 250));
    QVERIFY(field);
    QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(field->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(editOf(field)->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(field->text(), QStringLiteral("24:30:05.250"));
    // The hours are on the left: the cursor at 0 steps them.
    editOf(field)->setCursorPosition(0);
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(field->valueMs(), at(23, 30, 5, 250));
}

// The shared range field keeps the look of the time edit it replaced under the program's
// sheet (as high, its text whole), and a field marked as wrong shows a red border.
void tst_TimeField::lookUnderTheApplicationSheet()
{
    QFile sheet(QStringLiteral(":/styles/app.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));

    TimeField* field = ov::RangeTimeEdit::create("RangeField");
    QCOMPARE(field->objectName(), QStringLiteral("RangeField"));
    field->setRangeMs(0, k25HoursMs);
    field->setValueMs(at(24, 30));
    window->layout()->addWidget(field);
    window->resize(200, 60);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(field->height(), 34); // 32 inside its border, as the time edit had

    QCOMPARE(field->buttonSymbols(), QAbstractSpinBox::NoButtons);
    QVERIFY(field->minimumSizeHint().width()
            > field->fontMetrics().horizontalAdvance(QStringLiteral("24:30:00.000")));

    field->clearFocus(); // a focused field has its blue border
    const auto leftBorder = [field] {
        const QImage image = field->grab().toImage();
        return image.pixelColor(0, image.height() / 2);
    };
    QCOMPARE(leftBorder(), QColor(QStringLiteral("#DCE4EF")));
    field->setFlagged(true);
    QVERIFY(field->isFlagged());
    QCOMPARE(leftBorder(), QColor(QStringLiteral("#DC2626")));
    field->setFlagged(false);
    QCOMPARE(leftBorder(), QColor(QStringLiteral("#DCE4EF")));
}

QTEST_MAIN(tst_TimeField)
#include "tst_timefield.moc"
