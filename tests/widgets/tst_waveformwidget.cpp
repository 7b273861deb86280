/*
 * Checks the waveform view in two layers. The first is the pure functions in the geometry
 * namespace, which map times to pixels and back, place the drawn playhead, pick what a press
 * grabs, choose a peak bucket per column and bound dragged handles. The second is the widget
 * itself, driven through setters, synthetic mouse events and grabbed images. In detailed style 8
 * pixels are left at each side, so on a 616-pixel widget 60 s spans 600 pixels and x = 8 + ms /
 * 100; the mouse and paint tests place their presses and samples with this. Signal spies check
 * that the widget reports selection changes and seek requests without moving its own playhead.
 */
#include "WaveformWidget.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

using ov::WaveformData;
using ov::WaveformWidget;
namespace Geometry = ov::WaveformGeometry;
using PressTarget = ov::WaveformGeometry::PressTarget;

// Needed so PressTarget can be a QTest data column and pass through QVariant.
Q_DECLARE_METATYPE(ov::WaveformGeometry::PressTarget)

namespace {

// The colour the handles, the playhead and the selected peaks are compared against.
const QColor kAccent(0x0B, 0x6B, 0xFF);

// Every bucket spans -amplitude to +amplitude, so the drawn peaks have one known height across the
// whole file.
WaveformData flatPeaks(int buckets, float amplitude, qint64 durationMs)
{
    WaveformData data;
    data.minimums = QList<float>(buckets, -amplitude);
    data.maximums = QList<float>(buckets, amplitude);
    data.durationMs = durationMs;
    return data;
}

} // namespace

class tst_WaveformWidget : public QObject
{
    Q_OBJECT

private slots:
    void timeAndX_data();
    void timeAndX();
    void playheadDisplay_data();
    void playheadDisplay();
    void pressTarget_data();
    void pressTarget();
    void columnBucket_data();
    void columnBucket();
    void draggedHandles_data();
    void draggedHandles();

    void settersClamp();
    void selectionFollowsDuration();
    void waveformAndClear();
    void dragHandlesWithMouse();
    void pressSeeksOrGrabs();
    void dragWithoutFileKeepsSelectionEmpty();
    void movesWithoutButtonAreIgnored();
    void paintsBandPeaksAndHandles();
};

void tst_WaveformWidget::timeAndX_data()
{
    QTest::addColumn<bool>("detailed");
    QTest::addColumn<int>("width");
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("probeX");
    QTest::addColumn<qint64>("probeMs");

    // Plain style maps 0..duration onto 0..width and detailed style onto 8..width - 8. x rounds
    // half away from zero: 1 ms of 2 on a 3-pixel widget is 1.5 pixels, so 2. Probes past either
    // edge clamp the time into 0..duration, and with no duration every probe gives 0 ms. A
    // 10-pixel detailed widget still keeps one usable pixel, so 1000 ms of 1000 lands at 8 + 1 =
    // 9.
    static const struct
    {
        const char* name;
        bool detailed;
        int width;
        qint64 durationMs;
        qint64 ms;
        int x;
        int probeX;
        qint64 probeMs;
    } cases[] = {
        {"plain start", false, 600, 60000, 0, 0, 0, 0},
        {"plain middle", false, 600, 60000, 30000, 300, 300, 30000},
        {"plain end", false, 600, 60000, 60000, 600, 600, 60000},
        {"plain rounds half away", false, 3, 2, 1, 2, 1, 1},
        {"plain beyond the edge clamps time", false, 600, 60000, 30000, 300, 700, 60000},
        {"detailed keeps margins", true, 616, 60000, 0, 8, 8, 0},
        {"detailed end", true, 616, 60000, 60000, 608, 608, 60000},
        {"detailed left of margin is 0", true, 616, 60000, 15000, 158, 3, 0},
        {"no duration plain", false, 600, 0, 5000, 0, 300, 0},
        {"no duration detailed", true, 600, 0, 5000, 8, 300, 0},
        {"narrow widget keeps one usable pixel", true, 10, 1000, 1000, 9, 9, 1000},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.detailed << c.width << c.durationMs << c.ms << c.x << c.probeX << c.probeMs;
}

void tst_WaveformWidget::timeAndX()
{
    QFETCH(bool, detailed);
    QFETCH(int, width);
    QFETCH(qint64, durationMs);
    QFETCH(qint64, ms);
    QFETCH(int, x);
    QFETCH(int, probeX);
    QFETCH(qint64, probeMs);
    QCOMPARE(Geometry::timeToX(ms, durationMs, width, detailed), x);
    QCOMPARE(Geometry::xToTime(probeX, durationMs, width, detailed), probeMs);
}

void tst_WaveformWidget::playheadDisplay_data()
{
    QTest::addColumn<bool>("detailed");
    QTest::addColumn<int>("width");
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<qint64>("playheadMs");
    QTest::addColumn<qint64>("startMs");
    QTest::addColumn<qint64>("endMs");
    QTest::addColumn<int>("x");

    // Detailed, 616 pixels, 60 s: 1 ms is 0.01 pixel, 100 ms one pixel, x = 8 + ms / 100.
    static const struct
    {
        const char* name;
        bool detailed;
        int width;
        qint64 durationMs;
        qint64 playheadMs;
        qint64 startMs;
        qint64 endMs;
        int x;
    } cases[] = {
        {"free playhead stays", true, 616, 60000, 30000, 0, 60000, 308},
        {"on start handle, left half: pushed right", true, 616, 60000, 10100, 10000, 60000, 115},
        {"on end handle, right half: pushed left", true, 616, 60000, 50000, 0, 50000, 502},
        {"pushed left never before 8", true, 20, 1000, 1000, 0, 1000, 8},
        {"3 px off a handle is free", true, 616, 60000, 10300, 10000, 60000, 111},
        {"no duration: 14 on a 22 px widget", true, 22, 0, 0, 0, 0, 14},
        {"no duration, narrow widget stops at width - 8", true, 20, 0, 0, 0, 0, 12},
        {"plain never pushes", false, 600, 60000, 10000, 10000, 60000, 100},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.detailed << c.width << c.durationMs << c.playheadMs << c.startMs
                              << c.endMs << c.x;
}

// Only the drawn line moves, not the time. A playhead one pixel right of the start handle (109
// against 108) is drawn at 115, and one on the end handle (508) at 502, never left of 8. Three
// pixels off a handle (111) is left alone, and plain style never moves it. With no duration the
// line sits at width - 8 at most, 14 on a 22-pixel widget and 12 on a 20-pixel one.
void tst_WaveformWidget::playheadDisplay()
{
    QFETCH(bool, detailed);
    QFETCH(int, width);
    QFETCH(qint64, durationMs);
    QFETCH(qint64, playheadMs);
    QFETCH(qint64, startMs);
    QFETCH(qint64, endMs);
    QFETCH(int, x);
    QCOMPARE(Geometry::playheadDisplayX(playheadMs, startMs, endMs, durationMs, width, detailed), x);
}

void tst_WaveformWidget::pressTarget_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("startX");
    QTest::addColumn<int>("endX");
    QTest::addColumn<int>("playheadX");
    QTest::addColumn<PressTarget>("target");

    // From the rows: a handle grabs a press up to 11 pixels away, and 12 pixels is a seek. The
    // playhead grabs only when strictly nearer than both handles, and 9 pixels is already out of
    // its reach. On a tie, the start beats the end and a handle beats the playhead.
    static const struct
    {
        const char* name;
        int x;
        int startX;
        int endX;
        int playheadX;
        PressTarget target;
    } cases[] = {
        {"10 px from start, 30 from end", 110, 100, 140, 400, PressTarget::SelectionStart},
        {"20 px from both handles seeks", 120, 100, 140, 400, PressTarget::Seek},
        {"handle nearer than playhead", 102, 100, 300, 107, PressTarget::SelectionStart},
        {"playhead strictly nearest", 106, 100, 300, 107, PressTarget::Playhead},
        {"playhead tie with handle loses", 104, 100, 300, 108, PressTarget::SelectionStart},
        {"playhead 9 px away is out of reach", 200, 0, 600, 209, PressTarget::Seek},
        {"start wins a tie with end", 150, 140, 160, 400, PressTarget::SelectionStart},
        {"end handle within 11 px", 289, 100, 300, 500, PressTarget::SelectionEnd},
        {"end handle 12 px away seeks", 288, 100, 300, 500, PressTarget::Seek},
        {"handles on one spot: start", 8, 8, 8, 14, PressTarget::SelectionStart},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.x << c.startX << c.endX << c.playheadX << c.target;
}

void tst_WaveformWidget::pressTarget()
{
    QFETCH(int, x);
    QFETCH(int, startX);
    QFETCH(int, endX);
    QFETCH(int, playheadX);
    QFETCH(PressTarget, target);
    QCOMPARE(Geometry::pressTarget(x, startX, endX, playheadX), target);
}

void tst_WaveformWidget::columnBucket_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("buckets");
    QTest::addColumn<int>("bucket");

    // The rows agree with bucket = round(x × (buckets - 1) / (width - 1)), so the first and last
    // columns hit the first and last buckets. Columns 2 and 3 of 3000 both give 1, since 1199 /
    // 2999 is below half a bucket per pixel. One bucket, or a one-pixel width, gives 0, and x
    // beyond the width clamps to the last bucket.
    static const struct
    {
        const char* name;
        int x;
        int width;
        int buckets;
        int bucket;
    } cases[] = {
        {"600 px first", 0, 600, 1200, 0},
        {"600 px last", 599, 600, 1200, 1199},
        {"600 px middle rounds", 300, 600, 1200, 601}, // 300 / 599 × 1199 = 600.5…
        {"3000 px repeats buckets", 2, 3000, 1200, 1},
        {"3000 px repeats buckets too", 3, 3000, 1200, 1},
        {"one bucket", 250, 600, 1, 0},
        {"one pixel wide", 0, 1, 1200, 0},
        {"beyond the width clamps", 900, 600, 1200, 1199},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.x << c.width << c.buckets << c.bucket;
}

void tst_WaveformWidget::columnBucket()
{
    QFETCH(int, x);
    QFETCH(int, width);
    QFETCH(int, buckets);
    QFETCH(int, bucket);
    QCOMPARE(Geometry::columnBucket(x, width, buckets), bucket);
}

void tst_WaveformWidget::draggedHandles_data()
{
    QTest::addColumn<bool>("startHandle");
    QTest::addColumn<qint64>("t");
    QTest::addColumn<qint64>("otherMs");
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<qint64>("result");

    // A dragged start is held in 0..other - 1 and a dragged end in other + 1..duration, so
    // dragging never empties the selection. Where those meet the file's bounds, the bounds win: an
    // end against a start at 10000 in a 10000 ms file stays 10000, a start against an end at 0
    // stays 0, and with no file both stay 0.
    static const struct
    {
        const char* name;
        bool startHandle;
        qint64 t;
        qint64 otherMs;
        qint64 durationMs;
        qint64 result;
    } cases[] = {
        {"start follows the mouse", true, 2000, 8000, 10000, 2000},
        {"start stops 1 ms before end", true, 9000, 8000, 10000, 7999},
        {"end follows the mouse", false, 9000, 2000, 10000, 9000},
        {"end stops 1 ms after start", false, 1000, 2000, 10000, 2001},
        {"end never past the duration", false, 10000, 10000, 10000, 10000},
        {"start never below 0", true, 0, 0, 10000, 0},
        {"no file: start stays 0", true, 0, 0, 0, 0},
        {"no file: end stays 0", false, 0, 0, 0, 0},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.startHandle << c.t << c.otherMs << c.durationMs << c.result;
}

void tst_WaveformWidget::draggedHandles()
{
    QFETCH(bool, startHandle);
    QFETCH(qint64, t);
    QFETCH(qint64, otherMs);
    QFETCH(qint64, durationMs);
    QFETCH(qint64, result);
    if (startHandle)
        QCOMPARE(Geometry::draggedSelectionStart(t, otherMs, durationMs), result);
    else
        QCOMPARE(Geometry::draggedSelectionEnd(t, otherMs, durationMs), result);
}

void tst_WaveformWidget::settersClamp()
{
    WaveformWidget widget;
    // Plain style asks for 230 pixels of height and detailed style 116.
    QCOMPARE(widget.minimumHeight(), 230);
    widget.setDetailedStyle(true);
    QCOMPARE(widget.minimumHeight(), 116);

    widget.setDuration(1000);
    // Each bound is clamped into 0..duration. An end before the start is raised to the start
    // rather than swapped, so 800, 200 gives 800, 800.
    widget.setSelection(-50, 2000);
    QCOMPARE(widget.selectionStart(), qint64(0));
    QCOMPARE(widget.selectionEnd(), qint64(1000));
    widget.setSelection(800, 200);
    QCOMPARE(widget.selectionStart(), qint64(800));
    QCOMPARE(widget.selectionEnd(), qint64(800));
    widget.setPlayhead(5000);
    QCOMPARE(widget.playheadPosition(), qint64(1000));
    widget.setPlayhead(-1);
    QCOMPARE(widget.playheadPosition(), qint64(0));

    // The amplitude scale is held in 0.65..2.0, and NaN falls to the lower bound.
    widget.setAmplitudeScale(5);
    QCOMPARE(widget.currentAmplitudeScale(), 2.0);
    widget.setAmplitudeScale(0.1);
    QCOMPARE(widget.currentAmplitudeScale(), 0.65);
    widget.setAmplitudeScale(1.3);
    QCOMPARE(widget.currentAmplitudeScale(), 1.3);
    widget.setAmplitudeScale(std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(widget.currentAmplitudeScale(), 0.65);

    // The handle width is held in 4..16 pixels.
    widget.setSelectionHandleWidth(2);
    QCOMPARE(widget.currentSelectionHandleWidth(), 4);
    widget.setSelectionHandleWidth(40);
    QCOMPARE(widget.currentSelectionHandleWidth(), 16);

    // An invalid colour is ignored, keeping the last valid one.
    widget.setPlayheadColor(QColor(Qt::red));
    widget.setPlayheadColor(QColor());
    QCOMPARE(widget.currentPlayheadColor(), QColor(Qt::red));
}

void tst_WaveformWidget::selectionFollowsDuration()
{
    WaveformWidget widget;
    widget.setDuration(10000);
    QCOMPARE(widget.selectionEnd(), qint64(10000)); // an empty selection grows to the file
    widget.setSelection(6000, 9000);

    // A shorter file pulls the whole selection into it.
    widget.setDuration(5000);
    QCOMPARE(widget.selectionStart(), qint64(5000));
    QCOMPARE(widget.selectionEnd(), qint64(5000));

    // A negative duration is stored as 0 and pulls the selection down to 0 with it.
    widget.setDuration(-10);
    QCOMPARE(widget.duration(), qint64(0));
    QCOMPARE(widget.selectionStart(), qint64(0));
    QCOMPARE(widget.selectionEnd(), qint64(0));
}

void tst_WaveformWidget::waveformAndClear()
{
    WaveformWidget widget;
    // A waveform carrying a duration also sets the axis, and since the selection was empty it is
    // stretched to the file's 4000 ms.
    widget.setWaveform(flatPeaks(10, 0.5f, 4000));
    QCOMPARE(widget.duration(), qint64(4000));
    QCOMPARE(widget.selectionEnd(), qint64(4000));

    // A data record without a duration keeps the axis; a set selection stays.
    widget.setSelection(1000, 2000);
    widget.setWaveform(flatPeaks(10, 0.5f, 0));
    QCOMPARE(widget.duration(), qint64(4000));
    QCOMPARE(widget.selectionStart(), qint64(1000));
    QCOMPARE(widget.selectionEnd(), qint64(2000));

    // clear resets the data, axis, selection and playhead, but keeps the style that was chosen.
    widget.setDetailedStyle(true);
    widget.setPlayhead(1500);
    widget.clear();
    QVERIFY(widget.data().minimums.isEmpty());
    QCOMPARE(widget.duration(), qint64(0));
    QCOMPARE(widget.selectionStart(), qint64(0));
    QCOMPARE(widget.selectionEnd(), qint64(0));
    QCOMPARE(widget.playheadPosition(), qint64(0));
    QVERIFY(widget.hasDetailedStyle());
}

void tst_WaveformWidget::dragHandlesWithMouse()
{
    WaveformWidget widget;
    widget.setDetailedStyle(true);
    widget.resize(616, 116);
    widget.setDuration(60000);
    widget.setSelection(10000, 20000); // handles at 108 and 208
    widget.setPlayhead(50000);         // at 508
    QSignalSpy selection(&widget, &WaveformWidget::selectionChanged);
    QSignalSpy seek(&widget, &WaveformWidget::seekRequested);

    // 110 is 2 pixels from the start handle at 108 and far from the rest, so the press grabs the
    // start. The move to 58 gives (58 - 8) × 100 = 5000 ms, and one selectionChanged carries the
    // new start with the unchanged end.
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(110, 50));
    QCOMPARE(widget.currentDragMode(), WaveformWidget::DragMode::SelectionStart);
    QTest::mouseMove(&widget, QPoint(58, 50));
    QCOMPARE(selection.count(), 1);
    QCOMPARE(selection.last().at(0).toLongLong(), qint64(5000));
    QCOMPARE(selection.last().at(1).toLongLong(), qint64(20000));
    // Past the end handle the start stops 1 ms before it.
    QTest::mouseMove(&widget, QPoint(400, 50));
    QCOMPARE(widget.selectionStart(), qint64(19999));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(400, 50));
    QCOMPARE(widget.currentDragMode(), WaveformWidget::DragMode::None);

    widget.setSelection(10000, 20000);
    // 206 is 2 pixels from the end handle at 208. Dragging to 20 (1200 ms) stops 1 ms after the
    // start, at 10001. Dragging to 900, past the widget, stops at the file's end, and neither drag
    // asks for a seek.
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(206, 50));
    QCOMPARE(widget.currentDragMode(), WaveformWidget::DragMode::SelectionEnd);
    QTest::mouseMove(&widget, QPoint(20, 50));
    QCOMPARE(widget.selectionEnd(), qint64(10001));
    QTest::mouseMove(&widget, QPoint(900, 50));
    QCOMPARE(widget.selectionEnd(), qint64(60000));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(900, 50));
    QCOMPARE(seek.count(), 0);
}

void tst_WaveformWidget::pressSeeksOrGrabs()
{
    WaveformWidget widget;
    widget.setDetailedStyle(true);
    widget.resize(616, 116);
    widget.setDuration(60000);
    widget.setSelection(0, 60000);
    widget.setPlayhead(30000); // at 308
    QSignalSpy seek(&widget, &WaveformWidget::seekRequested);
    QSignalSpy selection(&widget, &WaveformWidget::selectionChanged);

    // Far from everything: seeks at once, then follows the mouse.
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(158, 50));
    // 158 maps to (158 - 8) × 100 = 15000 ms, and the move to 208 gives a second seek at 20000 ms.
    QCOMPARE(seek.count(), 1);
    QCOMPARE(seek.last().at(0).toLongLong(), qint64(15000));
    QTest::mouseMove(&widget, QPoint(208, 50));
    QCOMPARE(seek.count(), 2);
    QCOMPARE(seek.last().at(0).toLongLong(), qint64(20000));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(208, 50));

    // Grabbing the playhead emits nothing until it moves, and keeps the grab offset.
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(311, 50));
    QCOMPARE(seek.count(), 2);
    QCOMPARE(widget.currentDragMode(), WaveformWidget::DragMode::Playhead);
    QTest::mouseMove(&widget, QPoint(411, 50));
    QCOMPARE(seek.last().at(0).toLongLong(), qint64(40000));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(411, 50));
    QCOMPARE(selection.count(), 0);
    // The widget never moves its own playhead.
    QCOMPARE(widget.playheadPosition(), qint64(30000));
}

void tst_WaveformWidget::dragWithoutFileKeepsSelectionEmpty()
{
    WaveformWidget widget;
    widget.setDetailedStyle(true);
    widget.resize(400, 116);
    QSignalSpy selection(&widget, &WaveformWidget::selectionChanged);

    // With no duration both handles sit at the left margin, 8, and 14 is a press just beside them.
    // Each press drags right and then back past the left edge, and the selection must stay 0..0
    // throughout.
    for (const int pressX : {8, 14}) {
        QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(pressX, 50));
        QTest::mouseMove(&widget, QPoint(300, 50));
        QTest::mouseMove(&widget, QPoint(0, 50));
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(0, 50));
        QCOMPARE(widget.selectionStart(), qint64(0));
        QCOMPARE(widget.selectionEnd(), qint64(0));
    }
    // Signals may or may not be emitted here; any that are must report the empty selection.
    for (const QList<QVariant>& arguments : selection) {
        QCOMPARE(arguments.at(0).toLongLong(), qint64(0));
        QCOMPARE(arguments.at(1).toLongLong(), qint64(0));
    }
}

void tst_WaveformWidget::movesWithoutButtonAreIgnored()
{
    WaveformWidget widget;
    widget.resize(600, 230);
    widget.setDuration(60000);
    widget.setSelection(0, 60000);
    QSignalSpy seek(&widget, &WaveformWidget::seekRequested);
    QSignalSpy selection(&widget, &WaveformWidget::selectionChanged);
    // In plain style the start handle is at 0, so a press at 2 grabs it. After the release, a move
    // with no button held must neither drag nor seek.
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(2, 50));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(2, 50));
    QTest::mouseMove(&widget, QPoint(300, 50)); // tracking move, no button held
    QCOMPARE(selection.count(), 0);
    QCOMPARE(seek.count(), 0);
    QCOMPARE(widget.selectionStart(), qint64(0));
}

void tst_WaveformWidget::paintsBandPeaksAndHandles()
{
    WaveformWidget widget;
    widget.setDetailedStyle(true);
    widget.resize(616, 116);
    widget.setDuration(60000);
    widget.setSelection(20000, 40000); // 208 .. 408
    widget.setPlayhead(50000);         // 508

    // Without data: the placeholder, the band, but no handle.
    QImage empty = widget.grab().toImage();
    // 208 is where the start handle would be drawn; without peaks nothing there may be in the
    // accent colour.
    QVERIFY(empty.pixelColor(208, 30) != kAccent);

    widget.setWaveform(flatPeaks(1200, 0.5f, 60000));
    const QImage image = widget.grab().toImage();
    // Half of the 116-pixel height, the zero line the peaks grow from.
    const int mid = 58;
    // Antialiased one-pixel bars on whole coordinates blend over two columns, so the peaks
    // are told apart by their hue: grey outside the selection, blue inside it.
    const auto blueness = [&image](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.blue() - c.red();
    };
    // At x = 100, 25 pixels above the middle lies beyond the roughly 20-pixel peaks, so this
    // samples the background.
    const QColor background = image.pixelColor(100, mid - 25);
    QVERIFY(image.pixelColor(100, mid - 10) != background); // unselected peaks drawn
    // x = 100 is (100 - 8) × 100 = 9200 ms, before the 20000 ms start, so its peak is grey; x =
    // 300 is 29200 ms, inside the selection.
    QVERIFY(blueness(100, mid - 10) < 40);
    QVERIFY(blueness(300, mid - 10) > 100);                 // selected peaks in accent
    QCOMPARE(image.pixelColor(208, 20), kAccent);            // start handle
    QCOMPARE(image.pixelColor(408, 20), kAccent);            // end handle
    QCOMPARE(image.pixelColor(508, 50), kAccent);            // playhead
    // Peaks of 0.5 reach 0.34 × 116 × 0.5 ≈ 20 pixels from the middle, no further.
    QCOMPARE(image.pixelColor(300, mid - 25), image.pixelColor(301, mid - 25));
    // Beyond the peaks, neighbouring columns match, so no bar reaches there, and the spot is less
    // blue than a selected peak.
    QVERIFY(blueness(300, mid - 25) < blueness(300, mid - 10));
}

QTEST_MAIN(tst_WaveformWidget)
#include "tst_waveformwidget.moc"
