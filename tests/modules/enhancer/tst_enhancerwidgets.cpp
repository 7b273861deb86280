/*
 * Exercises two enhancer widgets through their public API and synthetic Qt input.
 * EnhanceWaveformWidget is a seek strip. The tests pin its size policy and cursor, the mapping
 * from pointer x to milliseconds through WaveformStripBase::timeForX, and the seek-handler calls
 * made on press, move and release. They also check how duration and playhead are clamped and where
 * the playhead is painted. EnhanceModeCard wraps a radio button: a click anywhere on the card
 * checks it, the card's style sheet follows the checked state, and a disabled button blocks the
 * click.
 */
#include "EnhanceModeCard.h"
#include "EnhanceWaveformWidget.h"

#include <QButtonGroup>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

using namespace ov;

class tst_EnhancerWidgets : public QObject
{
    Q_OBJECT

private slots:
    void stripLooks();
    void pointerToTime_data();
    void pointerToTime();
    void clickSeeksTwiceAndDragFollows();
    void stripWithoutDurationIgnoresPresses();
    void waveformAndPlayheadRules();
    void playheadIsDrawnOnTheTimeAxis();
    void cardClickSelects();
    void disabledCardIgnoresClicks();
};

void tst_EnhancerWidgets::stripLooks()
{
    EnhanceWaveformWidget strip(QColor(QStringLiteral("#1677FF")));
    // The strip is at least 30 px tall, stretches sideways and keeps a fixed height, so a layout
    // only ever widens it.
    QCOMPARE(strip.minimumHeight(), 30);
    QCOMPARE(strip.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(strip.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(strip.toolTip(), QStringLiteral("Click or drag to seek"));
    QCOMPARE(strip.cursor().shape(), Qt::PointingHandCursor);
}

void tst_EnhancerWidgets::pointerToTime_data()
{
    // The rows encode a 6 px left inset and a 7 px right inset: width 213 leaves a 200 px span
    // from x 6 to x 206. That span maps linearly onto the 60000 ms duration and is clamped at both
    // ends.
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("x");
    QTest::addColumn<qint64>("expected");
    // Worked rows: x 106 is 100 px into the span, and 100 / 200 × 60000 = 30000. x 105.6 also
    // gives 30000, so the pointer is rounded to a whole pixel first; unrounded it would be 29880.
    // At width 14 the span is 14 − 6 − 7 = 1 px, so x 6 gives 0 and x 7 the full 60000.
    static const struct
    {
        const char* name;
        int width;
        double x;
        qint64 expected;
    } cases[] = {
        {"middle of a 200 px span", 213, 106, 30000},
        {"left of the inset", 213, 2, 0},
        {"at the inset", 213, 6, 0},
        {"end of the span", 213, 206, 60000},
        {"beyond the end", 213, 212, 60000},
        {"rounded pointer", 213, 105.6, 30000},
        {"narrow strip, left", 14, 6, 0},
        {"narrow strip, right", 14, 7, 60000},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.width << c.x << c.expected;
}

void tst_EnhancerWidgets::pointerToTime()
{
    QFETCH(int, width);
    QFETCH(double, x);
    // QTEST compares the result with the current row's expected column, with no separate QFETCH
    // for it.
    QTEST(WaveformStripBase::timeForX(x, width, 60000), "expected");
}

void tst_EnhancerWidgets::clickSeeksTwiceAndDragFollows()
{
    EnhanceWaveformWidget strip(QColor(QStringLiteral("#1677FF")));
    strip.resize(213, 30);
    strip.setDuration(60000);
    QList<qint64> seeks;
    strip.setSeekHandler([&seeks](qint64 ms) { seeks << ms; });
    // mouseClick sends a press and a release at the same point and each one seeks, hence two 30000
    // entries; the playhead follows the seek.
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(106, 15));
    QCOMPARE(seeks, (QList<qint64>{30000, 30000}));
    QCOMPARE(strip.playheadMs(), 30000);
    QVERIFY(!strip.isDragging());

    seeks.clear();
    // The press at the inset starts a drag and seeks to 0. The move to 56 seeks to 50 / 200 ×
    // 60000 = 15000, and the release at 206 seeks to 60000 and ends the drag.
    QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(6, 15));
    QVERIFY(strip.isDragging());
    // Built by hand so that the move carries Qt::LeftButton among its held buttons, as a real drag
    // does.
    QMouseEvent move(QEvent::MouseMove, QPointF(56, 15), strip.mapToGlobal(QPointF(56, 15)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&strip, &move);
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(206, 15));
    QCOMPARE(seeks, (QList<qint64>{0, 15000, 60000}));
    QVERIFY(!strip.isDragging());
}

void tst_EnhancerWidgets::stripWithoutDurationIgnoresPresses()
{
    EnhanceWaveformWidget strip(QColor(QStringLiteral("#22C55E")));
    strip.resize(213, 30);
    int calls = 0;
    strip.setSeekHandler([&calls](qint64) { ++calls; });
    // With the duration still 0 no time can be mapped, so the press neither seeks nor starts a
    // drag.
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(100, 15));
    QCOMPARE(calls, 0);
    QVERIFY(!strip.isDragging());
}

void tst_EnhancerWidgets::waveformAndPlayheadRules()
{
    EnhanceWaveformWidget strip(QColor(QStringLiteral("#1677FF")));
    // The playhead is clamped to the duration, so before any duration is set even 500 stays at 0.
    strip.setPlayhead(500);
    QCOMPARE(strip.playheadMs(), 0); // no duration yet
    strip.setDuration(4000);
    WaveformData data;
    // The two lists differ in length here; the test looks only at how the waveform's durationMs
    // affects the strip.
    data.minimums = {-0.5f, -0.2f};
    data.maximums = {0.5f, 0.2f, 0.9f};
    data.durationMs = 0;
    strip.setWaveform(data);
    QCOMPARE(strip.durationMs(), 4000); // kept: the data has none
    data.durationMs = 3000;
    strip.setWaveform(data);
    QCOMPARE(strip.durationMs(), 3000);
    // Playheads outside [0, 3000] are clamped: −5 becomes 0 and 99999 becomes 3000.
    strip.setPlayhead(-5);
    QCOMPARE(strip.playheadMs(), 0);
    strip.setPlayhead(99999);
    QCOMPARE(strip.playheadMs(), 3000);
    // A negative duration is stored as 0.
    strip.setDuration(-1);
    QCOMPARE(strip.durationMs(), 0);
    // clear() empties the waveform and resets the playhead as well.
    strip.clear();
    QVERIFY(strip.waveform().minimums.isEmpty());
    QCOMPARE(strip.playheadMs(), 0);
}

void tst_EnhancerWidgets::playheadIsDrawnOnTheTimeAxis()
{
    EnhanceWaveformWidget strip(QColor(QStringLiteral("#1677FF")));
    strip.resize(213, 30);
    WaveformData data;
    // Silent samples keep the waveform flat, so the pixel sampled near the top is the playhead
    // line rather than a peak.
    data.minimums = QList<float>(50, 0.0f);
    data.maximums = QList<float>(50, 0.0f);
    data.durationMs = 1000;
    strip.setWaveform(data);
    strip.setPlayhead(500);
    // render() paints the widget into the image without showing it on screen.
    QImage image(strip.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    strip.render(&image);
    // The amber playhead sits at 6 + 100 = 106, not at the widget's middle.
    const QColor at = image.pixelColor(106, 5);
    // The thresholds accept any shade with strong red, medium green and low blue, so antialiasing
    // still passes; on failure the message prints the colour found.
    QVERIFY2(at.red() > 200 && at.green() > 120 && at.blue() < 120, qPrintable(at.name()));
}

void tst_EnhancerWidgets::cardClickSelects()
{
    QWidget holder;
    // Both cards are children of holder, which deletes them. holder is never shown, so the
    // geometry is set by hand for the clicks to land.
    auto* natural = new EnhanceModeCard(QStringLiteral("Natural"), QStringLiteral("Keeps detail."), &holder);
    auto* strong = new EnhanceModeCard(QStringLiteral("Strong"), QStringLiteral("More suppression."), &holder);
    natural->setGeometry(0, 0, 260, 72);
    strong->setGeometry(0, 80, 260, 72);
    // The group makes the two radio buttons exclusive, so checking one unchecks the other.
    QButtonGroup group;
    group.addButton(natural->radioButton());
    group.addButton(strong->radioButton());
    natural->radioButton()->setChecked(true);
    // The checked card's style sheet carries one colour and the unchecked card's the other; after
    // the click the two colours must swap.
    QVERIFY(natural->styleSheet().contains(QLatin1String("#1677FF")));
    QVERIFY(strong->styleSheet().contains(QLatin1String("#D8E1ED")));

    // A click on the description reaches the card.
    auto* description = strong->findChild<QLabel*>();
    // The label lets mouse events pass through, so the press and release at (200, 60), over the
    // description, reach the card itself.
    QVERIFY(description->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseClick(strong, Qt::LeftButton, {}, QPoint(200, 60));
    QVERIFY(strong->radioButton()->isChecked());
    QVERIFY(!natural->radioButton()->isChecked());
    QVERIFY(strong->styleSheet().contains(QLatin1String("#1677FF")));
    QVERIFY(natural->styleSheet().contains(QLatin1String("#D8E1ED")));

    // Pressed inside, released outside: no change.
    QTest::mousePress(natural, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(natural, Qt::LeftButton, {}, QPoint(400, 20));
    QVERIFY(strong->radioButton()->isChecked());
}

void tst_EnhancerWidgets::disabledCardIgnoresClicks()
{
    // The card has no parent and is never shown; clicks reach it directly.
    EnhanceModeCard card(QStringLiteral("Strong"), QStringLiteral("More suppression."));
    card.resize(260, 72);
    // Disabling the radio button alone is enough for the card to ignore the click.
    card.radioButton()->setEnabled(false);
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(200, 60));
    QVERIFY(!card.radioButton()->isChecked());
}

QTEST_MAIN(tst_EnhancerWidgets)
#include "tst_enhancerwidgets.moc"
