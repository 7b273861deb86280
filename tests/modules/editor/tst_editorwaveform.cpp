/*
 * Exercises EditorWaveform through QtTest. Each test builds a main canvas or an overview canvas,
 * sizes it so one pixel is 10 ms, and loads an edit list and sometimes peaks. It then checks the
 * time-to-pixel mapping, what a mouse press grabs, how drags clamp and what they report, and what
 * gets painted. Callbacks are logged by Calls, which keeps their arguments and the order they
 * fired in. Data-driven tests pair a _data function that fills rows with a body that fetches them,
 * and paint checks read pixels of grab() images at x positions taken from xForTime.
 */
#include "EditListText.h"
#include "EditorWaveform.h"

#include <QtTest>

#include <cmath>

using namespace ov;
using ov::test::sil;
using ov::test::src;

namespace {

// Main canvas 1054 px wide and overview 1016 px wide: both have 1000 usable pixels, so one
// pixel is 10 ms of a 10-second timeline.
constexpr int kMainWidth = 1054;
constexpr int kOverviewWidth = 1016;

// Symmetric peaks whose level climbs from 0.2 toward 0.9 across the buckets; since i stops at
// buckets - 1 the top stays just under 0.9, and the floor of 0.2 keeps every bucket non-flat.
WaveformData ramp(int buckets, qint64 durationMs)
{
    WaveformData data;
    for (int i = 0; i < buckets; ++i) {
        const float level = 0.2f + 0.7f * float(i) / float(buckets);
        data.minimums.append(-level);
        data.maximums.append(level);
    }
    data.durationMs = durationMs;
    return data;
}

// A 10000 ms timeline: source 0-4000 at 0-4000, 2000 ms of silence at 4000-6000, source 6000-10000
// at 6000-10000. At 1000 usable px the boundaries fall at x 446 and 646 on the main canvas, 408
// and 608 on the overview.
EditList threePieces()
{
    return {src(0, 4000, 1.0), sil(2000), src(6000, 10000, 0.0, 1.5)};
}

// Records the canvas's four callbacks: each list keeps the arguments of one callback, and order
// keeps one tag per call across all of them, so a test can check a sequence such as
// "selection,piece".
struct Calls
{
    QList<QPair<qint64, qint64>> selections;
    QList<qint64> seeks;
    QList<int> selectedPieces;
    QList<QPair<int, int>> moves;
    QStringList order;

    // The lambdas capture this, so the Calls object must outlive every event the test sends to the
    // canvas.
    void attach(EditorWaveform* canvas)
    {
        canvas->onSelectionChanged = [this](qint64 s, qint64 e) {
            selections.append({s, e});
            order.append(QStringLiteral("selection"));
        };
        canvas->onSeekRequested = [this](qint64 ms) {
            seeks.append(ms);
            order.append(QStringLiteral("seek"));
        };
        canvas->onPieceSelected = [this](int index) {
            selectedPieces.append(index);
            order.append(QStringLiteral("piece"));
        };
        canvas->onPieceMoved = [this](int from, int to) {
            moves.append({from, to});
            order.append(QStringLiteral("moved"));
        };
    }
};

} // namespace

class tst_EditorWaveform : public QObject
{
    Q_OBJECT

private slots:
    void mapping_data();
    void mapping();
    void pressTargets_data();
    void pressTargets();
    void dragSelectionHandles();
    void playheadGrabSeeksOnlyOnMove();
    void pieceDragReportsMove_data();
    void pieceDragReportsMove();
    void overviewBlockKeepsLengthAndStops();
    void settersClampAndFindSelectedPiece();
    void waveformWithoutPiecesMakesOne();
    void columnsFollowTheEditList();
    void rulerSteps_data();
    void rulerSteps();
    void rulerLabelsDoNotRunTogether();
    void paintsManyPieces_data();
    void paintsManyPieces();
    void callbacksMayBeMissing();
    void paintsTheLayersOfAnEdit();
    void levelMarksReadLeftToRight();
};

void tst_EditorWaveform::mapping_data()
{
    QTest::addColumn<bool>("overview");
    QTest::addColumn<EditList>("pieces");
    QTest::addColumn<qint64>("timeMs");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("probeX");
    QTest::addColumn<qint64>("probeTimeMs");

    const EditList same = {src(0, 10000)};
    const EditList longer = {src(0, 10000), src(0, 10000)}; // 20 s from a 10 s source
    const EditList shorter = {src(2000, 7000)};             // 5 s
    // Each row picks a list by index into lists below; the main timeline starts at x 46 and the
    // overview's at x 8. Example "main longer than source": the 20000 ms list gives 20 ms per px,
    // so 10000 ms maps to 46 + 500 = 546 and x 296 maps back to 250 × 20 = 5000. In "main half
    // pixel rounds away", 5 ms is half a 10 ms pixel, so 46.5 rounds up to 47. Probes outside the
    // timeline clamp to 0 or to its end.
    static const struct
    {
        const char* name;
        bool overview;
        int list;
        qint64 t;
        int x;
        int probeX;
        qint64 probeT;
    } cases[] = {
        {"main start", false, 0, 0, 46, 46, 0},
        {"main end", false, 0, 10000, 1046, 1046, 10000},
        {"main left of timeline", false, 0, 5000, 546, 0, 0},
        {"main right of timeline", false, 0, 5000, 546, 2000, 10000},
        {"main half pixel rounds away", false, 0, 5, 47, 547, 5010},
        {"main longer than source", false, 1, 10000, 546, 296, 5000},
        {"main shorter than source", false, 2, 2500, 546, 1046, 5000},
        {"main empty timeline", false, 3, 4000, 46, 700, 0},
        {"overview start", true, 0, 0, 8, 8, 0},
        {"overview end", true, 0, 10000, 1008, 1100, 10000},
        {"overview longer", true, 1, 20000, 1008, 508, 10000},
        {"overview shorter", true, 2, 1000, 208, 108, 500},
    };
    // Index 3 is an empty list: with no timeline, every time maps to the left edge x 46 and every
    // x to 0 ms, as the "main empty timeline" row expects.
    const EditList lists[] = {same, longer, shorter, {}};
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.overview << lists[c.list] << c.t << c.x << c.probeX << c.probeT;
}

void tst_EditorWaveform::mapping()
{
    QFETCH(bool, overview);
    QFETCH(EditList, pieces);
    // The bool picks the overview instead of the main canvas; their left margins differ, so one
    // time gives x values 38 px apart.
    EditorWaveform canvas(overview);
    canvas.resize(overview ? kOverviewWidth : kMainWidth, canvas.height());
    // The second argument is 10000 in every row, yet the scale follows each list's own length
    // (5000, 10000 or 20000 ms).
    canvas.setPieces(pieces, 10000);
    QFETCH(qint64, timeMs);
    QTEST(canvas.xForTime(timeMs), "x");
    QFETCH(int, probeX);
    QTEST(canvas.timeAtX(probeX), "probeTimeMs");
}

void tst_EditorWaveform::pressTargets_data()
{
    QTest::addColumn<bool>("overview");
    QTest::addColumn<bool>("onePiece");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("calls");
    QTest::addColumn<qint64>("value");

    // Selection 2000-6000 (x 246 and 646 on the main canvas, 208 and 608 on the overview),
    // playhead 8000 (x 846 and 808).
    static const struct
    {
        const char* name;
        bool overview;
        bool onePiece;
        QPoint press;
        int mode;
        const char* calls;
        qint64 value; // seek position or selected piece
    } cases[] = {
        {"start handle", false, false, {250, 100}, EditorWaveform::DragSelectionStart, "", 0},
        {"end handle", false, false, {640, 300}, EditorWaveform::DragSelectionEnd, "", 0},
        {"playhead marker", false, false, {852, 200}, EditorWaveform::DragPlayhead, "", 0},
        {"handle band ends above the lanes", false, false, {246, 12}, EditorWaveform::DragPlayhead, "seek", 2000},
        {"ruler seeks", false, false, {446, 20}, EditorWaveform::DragPlayhead, "seek", 4000},
        {"piece under the mouse", false, false, {450, 200}, EditorWaveform::DragPiece, "selection,piece", 1},
        {"piece in the gap between boxes", false, false, {444, 60}, EditorWaveform::DragPiece, "selection,piece", 0},
        {"below the lanes seeks", false, false, {450, 413}, EditorWaveform::DragPlayhead, "seek", 4040},
        {"one piece seeks", false, true, {450, 200}, EditorWaveform::DragPlayhead, "seek", 4040},
        {"overview block", true, false, {400, 30}, EditorWaveform::DragSelectionBlock, "", 0},
        {"overview start handle", true, false, {212, 30}, EditorWaveform::DragSelectionStart, "", 0},
        {"overview outside seeks", true, false, {100, 30}, EditorWaveform::DragPlayhead, "seek", 920},
        {"overview has no pieces to grab", true, false, {900, 30}, EditorWaveform::DragPlayhead, "seek", 8920},
    };
    // Each row's expected callback sequence is a comma-joined string, empty when the press only
    // starts a drag and reports nothing.
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.overview << c.onePiece << c.press << c.mode
                              << QString::fromLatin1(c.calls) << c.value;
}

void tst_EditorWaveform::pressTargets()
{
    QFETCH(bool, overview);
    QFETCH(bool, onePiece);
    QFETCH(QPoint, press);
    QFETCH(QString, calls);
    QFETCH(qint64, value);

    EditorWaveform canvas(overview);
    canvas.resize(overview ? kOverviewWidth : kMainWidth, canvas.height());
    canvas.setPieces(onePiece ? EditList{src(0, 10000)} : threePieces(), 10000);
    // Set before the log is attached, so only what the press triggers is recorded.
    canvas.setSelection(2000, 6000);
    canvas.setPlayhead(8000);
    Calls log;
    log.attach(&canvas);

    // The rows show the hit order: inside the lanes, handles and the playhead marker win within a
    // few px of their x; the ruler at the top (y 12, y 20) and the area below the lanes (y 413)
    // seek; a lane press picks a piece only when the list has several, since a one-piece list
    // seeks; the overview has no pieces, so outside its selection block it seeks.
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, press);
    QTEST(canvas.currentDragMode(), "mode");
    QCOMPARE(log.order.join(QLatin1Char(',')), calls);
    // Only rows whose whole sequence is one seek carry a position in value.
    if (calls == QLatin1String("seek"))
        QCOMPARE(log.seeks.first(), value);
    if (calls.contains(QLatin1String("piece"))) {
        QCOMPARE(log.selectedPieces.first(), int(value));
        // A piece press selects the whole piece, 0-4000 for piece 0 and 4000-6000 for the silence
        // at index 1.
        const qint64 start = value == 0 ? 0 : 4000;
        const qint64 end = value == 0 ? 4000 : 6000;
        QCOMPARE(log.selections.first(), qMakePair(start, end));
        QCOMPARE(canvas.selectedPieceIndex(), int(value));
    }
    // Releasing at the press point ends every kind of drag.
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, press);
    QCOMPARE(canvas.currentDragMode(), int(EditorWaveform::DragNone));
}

void tst_EditorWaveform::dragSelectionHandles()
{
    EditorWaveform canvas(false);
    canvas.resize(kMainWidth, canvas.height());
    canvas.setPieces(threePieces(), 10000);
    canvas.setSelection(4000, 6000);
    // 4000-6000 matches piece 1's bounds exactly, so that piece counts as selected without any
    // press.
    QCOMPARE(canvas.selectedPieceIndex(), 1);
    Calls log;
    log.attach(&canvas);

    // Grabbed 3 px right of the start handle: the offset is kept while dragging.
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(449, 200));
    QTest::mouseMove(&canvas, QPoint(349, 200));
    // The press at 449 is 3 px right of the handle at 446; moving to 349 puts the handle at 346,
    // which is 300 px × 10 ms = 3000.
    QCOMPARE(log.selections.last(), qMakePair(qint64(3000), qint64(6000)));
    // Once the selection no longer matches a piece's bounds, no piece counts as selected.
    QCOMPARE(canvas.selectedPieceIndex(), -1);
    // Past the end it stops 1 ms before it.
    QTest::mouseMove(&canvas, QPoint(900, 200));
    // A start dragged past 6000 is held at end − 1, so the selection never becomes empty.
    QCOMPARE(log.selections.last(), qMakePair(qint64(5999), qint64(6000)));
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(900, 200));

    canvas.setSelection(2000, 6000);
    log.selections.clear();
    // Pressed exactly on the end handle at 646, so there is no grab offset; far left stops the end
    // at start + 1 and past the right edge at the timeline end.
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(646, 200));
    QTest::mouseMove(&canvas, QPoint(100, 200));
    QCOMPARE(log.selections.last(), qMakePair(qint64(2000), qint64(2001)));
    QTest::mouseMove(&canvas, QPoint(1200, 200));
    QCOMPARE(log.selections.last(), qMakePair(qint64(2000), qint64(10000)));
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(1200, 200));
    // Handle drags change only the selection and never seek.
    QVERIFY(log.seeks.isEmpty());
}

void tst_EditorWaveform::playheadGrabSeeksOnlyOnMove()
{
    EditorWaveform canvas(false);
    canvas.resize(kMainWidth, canvas.height());
    canvas.setPieces(threePieces(), 10000);
    canvas.setSelection(0, 0);
    canvas.setPlayhead(5000);
    Calls log;
    log.attach(&canvas);

    // 549 is 3 px right of the playhead at 546; a press alone must not seek.
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(549, 100));
    QVERIFY(log.seeks.isEmpty());
    QTest::mouseMove(&canvas, QPoint(649, 100));
    QCOMPARE(log.seeks, QList<qint64>{6000}); // minus the 3 px grab offset
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(649, 100));
    // Moving the playhead reports no selection change.
    QVERIFY(log.selections.isEmpty());

    // A playhead sitting on a selection handle is drawn (and grabbed) 6 px aside.
    canvas.setSelection(5000, 7000);
    // The start handle and the playhead both sit at x 546, so the marker is expected at 540.
    QCOMPARE(canvas.playheadMarkerX(), 546 - 6);
    canvas.setPlayhead(1000);
    canvas.setSelection(1000, 3000);
    // Here both sit at 146 and the marker is expected 6 px to the right, so the side it moves to
    // is not fixed.
    QCOMPARE(canvas.playheadMarkerX(), 146 + 6);
}

void tst_EditorWaveform::pieceDragReportsMove_data()
{
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("releaseX");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Piece centres at x 246, 546 and 846.
    QTest::newRow("first to last") << 100 << 900 << 0 << 2;
    // y 200 lies inside the lanes; -1 in from and to means no move may be reported.
    QTest::newRow("last to first") << 900 << 120 << 2 << 0;
    // 5 px does not pass the dead zone checked in the test body, so this stays a plain press.
    QTest::newRow("within the dead zone") << 100 << 105 << -1 << -1;
    // x 300 is still inside piece 0 (x 46-446), so dropping there is not a move.
    QTest::newRow("back onto itself") << 100 << 300 << -1 << -1;
}

void tst_EditorWaveform::pieceDragReportsMove()
{
    QFETCH(int, pressX);
    QFETCH(int, releaseX);
    QFETCH(int, from);
    QFETCH(int, to);

    EditorWaveform canvas(false);
    canvas.resize(kMainWidth, canvas.height());
    canvas.setPieces(threePieces(), 10000);
    Calls log;
    log.attach(&canvas);

    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(pressX, 200));
    QTest::mouseMove(&canvas, QPoint(releaseX, 200));
    // Past the 5 px dead zone a drop target exists; when the drop is back onto the pressed piece,
    // the target is that piece itself, found through pieceAtTime(timeAtX(pressX)).
    if (std::abs(releaseX - pressX) > 5) {
        QCOMPARE(canvas.dropTargetIndex(), to >= 0 ? to : canvas.pieceAtTime(canvas.timeAtX(pressX)));
        // The drop target is framed while the drag goes on.
        QVERIFY(!canvas.grab().isNull());
    }
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(releaseX, 200));
    if (from < 0)
        QVERIFY(log.moves.isEmpty());
    else
        QCOMPARE(log.moves, (QList<QPair<int, int>>{{from, to}}));
    // The target is cleared on release whether or not a move was reported.
    QCOMPARE(canvas.dropTargetIndex(), -1);
    // The canvas never changes the list itself.
    QVERIFY(canvas.currentPieces() == threePieces());
}

void tst_EditorWaveform::overviewBlockKeepsLengthAndStops()
{
    EditorWaveform canvas(true);
    canvas.resize(kOverviewWidth, canvas.height());
    canvas.setPieces(threePieces(), 10000);
    canvas.setSelection(2000, 6000);
    Calls log;
    log.attach(&canvas);

    // x 400 lies between the selection edges at 208 and 608, away from both handles, so it grabs
    // the whole block.
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
    QTest::mouseMove(&canvas, QPoint(558, 30));
    // Both ends shift by 1500 ms, keeping the 4000 ms length.
    QCOMPARE(log.selections.last(), qMakePair(qint64(3500), qint64(7500)));
    QTest::mouseMove(&canvas, QPoint(1010, 30));
    // Past the right edge the block stops with its end at 10000 instead of shrinking.
    QCOMPARE(log.selections.last(), qMakePair(qint64(6000), qint64(10000)));
    QTest::mouseMove(&canvas, QPoint(0, 30));
    // Past the left edge it stops with its start at 0.
    QCOMPARE(log.selections.last(), qMakePair(qint64(0), qint64(4000)));
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(0, 30));
    QVERIFY(log.seeks.isEmpty());
}

void tst_EditorWaveform::settersClampAndFindSelectedPiece()
{
    EditorWaveform canvas(false);
    canvas.resize(kMainWidth, canvas.height());
    canvas.setPieces(threePieces(), 10000);
    // A fresh canvas takes the whole timeline as selection.
    QCOMPARE(canvas.selectionStartMs(), 0);
    QCOMPARE(canvas.selectionEndMs(), 10000);
    // Both ends clamp into 0-10000.
    canvas.setSelection(-50, 20000);
    QCOMPARE(canvas.selectionStartMs(), 0);
    QCOMPARE(canvas.selectionEndMs(), 10000);
    // Reversed ends are put in order, so 7000 becomes the end.
    canvas.setSelection(7000, 3000);
    QCOMPARE(canvas.selectionEndMs(), 7000);
    canvas.setSelection(6000, 10000);
    // 6000-10000 is piece 2's span on the timeline.
    QCOMPARE(canvas.selectedPieceIndex(), 2);
    // The playhead clamps to the timeline end too.
    canvas.setPlayhead(50000);
    QCOMPARE(canvas.playheadMs(), 10000);

    // A shorter list pulls selection and playhead in on the next setters.
    canvas.setPieces({src(0, 3000)}, 10000);
    QCOMPARE(canvas.editedDurationMs(), 3000);
    // The old selection 6000-10000 lies wholly beyond the 3000 ms timeline, so both ends clamp to
    // 3000: an empty selection that matches no piece.
    QCOMPARE(canvas.selectionStartMs(), 3000);
    QCOMPARE(canvas.selectionEndMs(), 3000);
    QCOMPARE(canvas.selectedPieceIndex(), -1);

    // Set before clear() to show that clear() keeps the amplitude while resetting everything else.
    canvas.setAmplitude(2.2);
    canvas.clear();
    QCOMPARE(canvas.editedDurationMs(), 0);
    QCOMPARE(canvas.sourceDurationMs(), 0);
    QCOMPARE(canvas.selectionEndMs(), 0);
    QCOMPARE(canvas.playheadMs(), 0);
    QVERIFY(canvas.currentPieces().isEmpty());
    QCOMPARE(canvas.currentAmplitude(), 2.2);
}

void tst_EditorWaveform::waveformWithoutPiecesMakesOne()
{
    EditorWaveform canvas(false);
    // 100 buckets covering 8000 ms, given to a canvas that has no list yet.
    canvas.setWaveform(ramp(100, 8000));
    QCOMPARE(canvas.currentPieces().size(), 1);
    // The made piece spans the peaks' whole duration, and the selection follows it.
    QVERIFY(canvas.currentPieces().first() == src(0, 8000));
    QCOMPARE(canvas.editedDurationMs(), 8000);
    QCOMPARE(canvas.selectionEndMs(), 8000);

    // Peaks arriving after the list keep the list.
    EditorWaveform edited(false);
    edited.setPieces(threePieces(), 10000);
    edited.setWaveform(ramp(100, 10000));
    QCOMPARE(edited.currentPieces().size(), 3);
}

void tst_EditorWaveform::columnsFollowTheEditList()
{
    // Source 0-5 s, 2 s of silence, source 5-8 s: silence columns carry no sample and the
    // third piece draws the source from 5 s on.
    EditorWaveform canvas(false);
    canvas.resize(kMainWidth, canvas.height());
    // Timeline: source 0-5000 at 0-5000, silence at 5000-7000, source 5000-8000 at 7000-10000;
    // 10000 ms of timeline from 8000 ms of source.
    canvas.setPieces({src(0, 5000), sil(2000), src(5000, 8000)}, 8000);
    canvas.setWaveform(ramp(801, 8000)); // one bucket per 10 ms
    // 801 buckets over 8000 ms are 10 ms each; 1000 ms into the first piece is source 1000, bucket
    // 100.
    QCOMPARE(canvas.bucketAtTime(1000), 100);
    // Time 5000 gives bucket 500 (source 5000), not -1 for the silence starting there.
    QCOMPARE(canvas.bucketAtTime(5000), 500);
    // 6000 falls inside the silence, which maps to no bucket.
    QCOMPARE(canvas.bucketAtTime(6000), -1);
    // 7500 is 500 ms into the third piece, source 5500, bucket 550.
    QCOMPARE(canvas.bucketAtTime(7500), 550);
    // The timeline end maps to source 8000, the last of the 801 buckets.
    QCOMPARE(canvas.bucketAtTime(10000), 800);

    const QImage image = canvas.grab().toImage();
    const QColor upper(0x25, 0x63, 0xEB);
    // 6 px above a quarter of the way down from y 28 to 410: 28 + 95 − 6 = 117, in the wave's
    // upper half.
    const int aboveCentre = 28 + (410 - 28) / 4 - 6;
    QCOMPARE(image.pixelColor(canvas.xForTime(2500), aboveCentre), upper);
    // At the x for 5000 the upper wave colour is not found in this row.
    QVERIFY(image.pixelColor(canvas.xForTime(5000), aboveCentre) != upper);
    // 8500 lies in the third piece, so the wave shows again after the silence.
    QCOMPARE(image.pixelColor(canvas.xForTime(8500), aboveCentre), upper);
}

void tst_EditorWaveform::rulerSteps_data()
{
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<qint64>("stepMs");
    // Duration to tick spacing: 35006 ms still takes 5000 ms steps and one more ms moves to 10000;
    // likewise 2100006 stays at 300000 while 2100007 moves to 600000, and 7200000 stays at 600000.
    static const struct
    {
        qint64 duration;
        qint64 step;
    } cases[] = {
        {10000, 5000}, {35006, 5000}, {35007, 10000}, {105007, 30000}, {420006, 60000},
        {840006, 120000}, {2100006, 300000}, {2100007, 600000}, {7200000, 600000},
    };
    for (const auto& c : cases)
        QTest::newRow(qPrintable(QString::number(c.duration))) << c.duration << c.step;
}

void tst_EditorWaveform::rulerSteps()
{
    QFETCH(qint64, durationMs);
    QTEST(EditorWaveform::rulerStepMs(durationMs), "stepMs");
    // Labels are minutes:seconds with two-digit minutes, so 75000 ms gives "01:15".
    QCOMPARE(EditorWaveform::rulerLabel(75000), QStringLiteral("01:15"));
    // Minutes are not folded into hours: 125 minutes gives "125:00".
    QCOMPARE(EditorWaveform::rulerLabel(125 * 60000), QStringLiteral("125:00"));
}

// A narrow canvas and a long recording: more ticks than room for their labels. A label that
// would run into the one before is left out, so those shown stay apart and readable.
void tst_EditorWaveform::rulerLabelsDoNotRunTogether()
{
    // Three hours on a 330 px canvas leaves far less room than the ticks' labels would need.
    const qint64 threeHours = 3 * 3600000;
    EditorWaveform canvas(false);
    canvas.resize(330, canvas.height());
    canvas.setPieces({src(0, threeHours)}, threeHours);
    const QImage image = canvas.grab().toImage();
    QFont font = canvas.font();
    font.setPointSize(8);
    // "180:00" is the label at three hours, the widest here; its width at 8 pt bounds a single
    // label.
    const int widestPx = QFontMetrics(font).horizontalAdvance(QStringLiteral("180:00"));
    // Pixel (1, 1) is taken as the ruler's background colour.
    const QColor background = image.pixelColor(1, 1);
    // Each label's first and last column with ink in the labels' band; a few blank columns
    // between characters do not part a label.
    QList<QPair<int, int>> labels;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        // Rows 4 to 19 are taken as the labels' band.
        for (int y = 4; y <= 19 && !ink; ++y)
            ink = image.pixelColor(x, y) != background;
        if (!ink)
            continue;
        // A column within 3 px of the last run's final ink extends that run; otherwise a new label
        // starts.
        if (!labels.isEmpty() && x - labels.last().second <= 3)
            labels.last().second = x;
        else
            labels.append({x, x});
    }
    // At least three labels must still be drawn after the overlapping ones are left out.
    QVERIFY2(labels.size() >= 3, qPrintable(QString::number(labels.size())));
    // Two labels that ran together would merge into one run wider than any single label, so each
    // run must stay within the widest label plus 2 px.
    for (const auto& [first, last] : std::as_const(labels))
        QVERIFY2(last - first + 1 <= widestPx + 2,
                 qPrintable(QStringLiteral("%1 px of text from x %2").arg(last - first + 1).arg(first)));
}

void tst_EditorWaveform::paintsManyPieces_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("1") << 1;
    QTest::newRow("50") << 50;
    QTest::newRow("200") << 200;
}

void tst_EditorWaveform::paintsManyPieces()
{
    QFETCH(int, count);
    EditList pieces;
    for (int i = 0; i < count; ++i) {
        // Every fifth piece from index 3 on is 300 ms of silence; the others take 900 ms of source
        // from i × 1000, varying the third and fourth arguments by parity and by multiples of 3.
        if (i % 5 == 3)
            pieces.append(sil(300));
        else
            pieces.append(src(i * 1000, i * 1000 + 900, i % 2 ? 0.2 : 0.0, i % 3 ? 0.0 : 0.3));
    }
    // The same list is painted on both kinds of canvas at 1600 px, with 1, 50 and 200 pieces; only
    // a non-null image of the right width is required.
    for (const bool overview : {false, true}) {
        EditorWaveform canvas(overview);
        canvas.resize(1600, canvas.height());
        canvas.setPieces(pieces, count * 1000);
        canvas.setWaveform(ramp(1800, count * 1000));
        canvas.setSelection(1000, 5000);
        canvas.setPlayhead(2500);
        const QImage image = canvas.grab().toImage();
        QCOMPARE(image.width(), 1600);
        QVERIFY(!image.isNull());
    }
}

void tst_EditorWaveform::callbacksMayBeMissing()
{
    EditorWaveform canvas(false);
    canvas.resize(kMainWidth, canvas.height());
    canvas.setPieces(threePieces(), 10000);
    // With no Calls attached, a piece drag from piece 0 to piece 2 and a ruler drag at y 20 must
    // run with every callback unset.
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(100, 200));
    QTest::mouseMove(&canvas, QPoint(900, 200));
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(900, 200));
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
    QTest::mouseMove(&canvas, QPoint(320, 20));
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(320, 20));
    // The first press selected piece 0 (0-4000); the canvas applies no move itself and the ruler
    // drag leaves the selection alone, so piece 0 stays selected.
    QCOMPARE(canvas.selectedPieceIndex(), 0);
}

void tst_EditorWaveform::paintsTheLayersOfAnEdit()
{
    // A fade-in piece, a silence, a quieter piece with a fade-out and a moved piece, with a
    // selection across a cut and the playhead in the third piece. Set OV_SCREENSHOT_DIR to
    // keep the picture for a look.
    WaveformData data;
    // 1800 buckets whose level wavers between 0.15 and 0.85, covering 45000 ms.
    for (int i = 0; i < 1800; ++i) {
        const float v = 0.15f + 0.7f * std::fabs(std::sin(float(i) * 0.05f))
                                    * (0.5f + 0.5f * std::sin(float(i) * 0.003f));
        data.minimums.append(-v);
        data.maximums.append(v);
    }
    data.durationMs = 45000;
    // On the timeline: source 0-20000 at 0-20 s, silence at 20-25 s, source 30000-45000 at 25-40
    // s, source 20000-30000 at 40-50 s. The playhead at 33000 falls in the third piece, and the
    // selection 12000-22000 crosses the cut at 20 s.
    const EditList edit = {src(0, 20000, 3.0), sil(5000), src(30000, 45000, 0.0, 4.0, 0.5),
                           src(20000, 30000)};
    QWidget window;
    window.setStyleSheet(QStringLiteral("background:white;"));
    auto* main = new EditorWaveform(false, &window);
    auto* strip = new EditorWaveform(true, &window);
    // Each canvas keeps its own height; main's offset of (10, 10) in the window is added to every
    // pixel read below.
    main->setGeometry(10, 10, 1080, main->height());
    strip->setGeometry(10, 440, 1080, strip->height());
    for (EditorWaveform* canvas : {main, strip}) {
        canvas->setPieces(edit, 45000);
        canvas->setWaveform(data);
        canvas->setSelection(12000, 22000);
        canvas->setPlayhead(33000);
    }
    window.resize(1100, 512);
    const QImage image = window.grab().toImage();
    const QString folder = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(image.save(folder + QStringLiteral("/editor-canvas.png")));
    // Cut markers stand at every boundary: the white band and the blue badge above it.
    const int boundary = main->xForTime(20000);
    // Window y 210 is 200 px into main, inside the lanes, where the band at the cut is white.
    QCOMPARE(image.pixelColor(10 + boundary, 10 + 200), QColor(Qt::white));
    // 24 px into main, 4 px above the lanes' top at y 28, is where the badge is expected.
    QCOMPARE(image.pixelColor(10 + boundary, 10 + 28 - 4), QColor(0x0B, 0x6B, 0xFF));
}

// The level marks are numbers on the waveform's left-to-right scale: in Arabic they read
// "-6" and "-12" as anywhere else, not "6-", so their column looks the same in both
// directions.
void tst_EditorWaveform::levelMarksReadLeftToRight()
{
    QImage marks[2];
    const Qt::LayoutDirection directions[] = {Qt::LeftToRight, Qt::RightToLeft};
    // Layout direction is application-wide, so the guard resets it to left-to-right however the
    // test ends, including an early return from a failed check.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    for (int i = 0; i < 2; ++i) {
        // As the program runs in Arabic: the painter takes the application's direction.
        QGuiApplication::setLayoutDirection(directions[i]);
        QWidget window;
        window.setStyleSheet(QStringLiteral("background:white;"));
        auto* canvas = new EditorWaveform(false, &window);
        canvas->setGeometry(0, 0, 600, canvas->height());
        window.resize(600, canvas->height());
        canvas->setPieces({src(0, 10000)}, 10000);
        // The new canvas must have taken the application's direction before it is grabbed.
        QCOMPARE(canvas->layoutDirection(), directions[i]);
        // Below the ruler, left of the timeline: only the marks are drawn there.
        marks[i] = canvas->grab().toImage().copy(QRect(0, 24, 38, canvas->height() - 24));
    }
    // marks[0] must hold some ink; two blank columns would compare equal and prove nothing.
    bool drawn = false; // the column is not blank
    for (int y = 0; y < marks[0].height() && !drawn; ++y) {
        for (int x = 0; x < marks[0].width() && !drawn; ++x)
            drawn = marks[0].pixel(x, y) != marks[0].pixel(0, 0);
    }
    QVERIFY(drawn);
    // The right-to-left column must match the left-to-right one pixel for pixel.
    QCOMPARE(marks[1], marks[0]);
}

QTEST_MAIN(tst_EditorWaveform)
#include "tst_editorwaveform.moc"
