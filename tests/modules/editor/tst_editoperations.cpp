/*
 * Checks EditOperations, whose functions each take an EditState (segments, clipboard, selection
 * and playhead) and return an EditOutcome holding the new state, a listChanged flag and a current
 * row. It also checks EditHistory, which keeps snapshots of the segment list for undo and redo.
 * One table-driven test runs each operation through run() from a chosen starting list and compares
 * every field of the outcome. The other tests chain operations and walk the history back and
 * forth, printing lists with describe() when a comparison fails.
 */
#include "EditHistory.h"
#include "EditListText.h"
#include "EditOperations.h"
#include "EditRanges.h"

#include <QtTest>

using namespace ov;
using ov::test::describe;
using ov::test::sil;
using ov::test::src;

namespace {

// One value per operation, so a table row can name what to call; run() maps each value to its
// EditOperations function.
enum class Op {
    SelectAll, Copy, Cut, Delete, Paste, Trim, Split, FadeIn, FadeOut, Volume, Mute, Fades,
    InsertSilence, Duplicate, DeleteSegment, MoveSegment, MovePiece, Seek,
};

// 0-4000 source with a 1 s fade-in, 2 s of silence, source 6-10 s with a 1.5 s fade-out.
EditList threePieces()
{
    // The timeline is 10000 ms long, with the silence at 4000–6000; most table rows rely on these
    // borders.
    return {src(0, 4000, 1.0), sil(2000), src(6000, 10000, 0.0, 1.5)};
}

// Turns the two table numbers into each function's arguments. Fades are given in ms and passed as
// seconds (a=2000 gives 2.0), and volume is given as a percentage (150 gives 1.5). The segment
// functions take rows, and MoveSegment takes a row and a step of +1 or -1. A -1 fills the
// adjustSelection slots that an operation leaves alone.
EditOutcome run(Op op, const EditState& state, qint64 a, qint64 b)
{
    switch (op) {
    case Op::SelectAll: return EditOperations::selectAll(state);
    case Op::Copy: return EditOperations::copy(state);
    case Op::Cut: return EditOperations::cut(state);
    case Op::Delete: return EditOperations::deleteSelection(state);
    case Op::Paste: return EditOperations::paste(state);
    case Op::Trim: return EditOperations::trim(state);
    case Op::Split: return EditOperations::split(state);
    case Op::FadeIn: return EditOperations::adjustSelection(state, -1, double(a) / 1000.0, -1);
    case Op::FadeOut: return EditOperations::adjustSelection(state, -1, -1, double(a) / 1000.0);
    case Op::Volume: return EditOperations::adjustSelection(state, double(a) / 100.0, -1, -1);
    case Op::Mute: return EditOperations::mute(state);
    case Op::Fades: return EditOperations::adjustSelection(state, -1, double(a) / 1000.0, double(b) / 1000.0);
    case Op::InsertSilence: return EditOperations::insertSilence(state, a);
    case Op::Duplicate: return EditOperations::duplicateSegment(state, int(a));
    case Op::DeleteSegment: return EditOperations::deleteSegment(state, int(a));
    case Op::MoveSegment: return EditOperations::moveSegment(state, int(a), int(b));
    case Op::MovePiece: return EditOperations::movePiece(state, int(a), int(b));
    case Op::Seek: return EditOperations::seek(state, a);
    }
    // Reached only if op holds a value outside the enum.
    return {};
}

} // namespace

// Lets Op be used as a QTest data column.
Q_DECLARE_METATYPE(Op)

class tst_EditOperations : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void silenceDuration_data();
    void silenceDuration();
    void cutAndPasteBackRebuildsTimeline();
    void undoRedoAcrossMixedOperations();
    void editAfterUndoDropsRedo();
    void historyEnds();
};

void tst_EditOperations::operations_data()
{
    // Input columns come first, then the expected outcome. expectedRow is the outcome's
    // currentRow, and it is -1 in all rows except those where a segment operation leaves a segment
    // current.
    QTest::addColumn<Op>("op");
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<EditList>("list");
    QTest::addColumn<EditList>("clipboard");
    QTest::addColumn<qint64>("selectionStart");
    QTest::addColumn<qint64>("selectionEnd");
    QTest::addColumn<qint64>("playhead");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<EditList>("expectedList");
    QTest::addColumn<EditList>("expectedClipboard");
    QTest::addColumn<qint64>("expectedStart");
    QTest::addColumn<qint64>("expectedEnd");
    QTest::addColumn<qint64>("expectedPlayhead");
    QTest::addColumn<int>("expectedRow");

    // three is the list threePieces() returns; none is the empty input for the rows that start
    // from nothing.
    const EditList three = threePieces();
    const EditList none;
    const EditList cutPart = {src(3000, 4000), sil(1000)};

    // Each row picks its input list by index and gives the expected list and clipboard only when
    // they differ from the input. keepList or keepClipboard set to true means the input is
    // expected back unchanged.
    static const struct
    {
        const char* name;
        Op op;
        qint64 a, b;
        // List 1 is one piece with a 3 s fade-in, a 2 s fade-out and volume 0.5. Split at 4000, it
        // gives a left piece that keeps only the fade-in and a right piece that keeps only the
        // fade-out, both at 0.5.
        int list; // 0 the three pieces, 1 one piece 0-10000, 2 empty
        EditList clipboard;
        // Equal start and end is an empty selection, and Paste then inserts at the playhead. In
        // "paste at playhead", 5000 splits the silence into two 1000 ms halves around the pasted
        // sil 500, and the new selection is 5000–5500.
        qint64 selStart, selEnd, playhead;
        // Expected listChanged; operations that only move the selection, clipboard or playhead, or
        // that are refused, expect false.
        bool changed;
        EditList expected; // empty with `keepList` means the input list
        bool keepList;
        // In "cut across borders", selection 3000–5000 leaves src 0-3000 in1, sil 1000 and the
        // last piece, and puts src 3000-4000 (fade-in dropped) and sil 1000 on the clipboard.
        EditList expectedClipboard; // see keepClipboard
        bool keepClipboard;
        // In "trim across borders", 3000–7000 of the timeline is kept, so the selection becomes
        // 0–4000 and playhead 9000 is pulled back to the new end, 4000.
        qint64 expStart, expEnd, expPlayhead;
        int row;
    } cases[] = {
        {"select all", Op::SelectAll, 0, 0, 0, {}, 1000, 2000, 500, false,
         {}, true, {}, true, 0, 10000, 500, -1},
        {"copy", Op::Copy, 0, 0, 0, {}, 3000, 5000, 0, false,
         {}, true, {src(3000, 4000), sil(1000)}, false, 3000, 5000, 0, -1},
        {"copy without selection", Op::Copy, 0, 0, 0, {sil(5)}, 3000, 3000, 0, false,
         {}, true, {}, true, 3000, 3000, 0, -1},
        {"cut across borders", Op::Cut, 0, 0, 0, {}, 3000, 5000, 0, true,
         {src(0, 3000, 1.0), sil(1000), src(6000, 10000, 0.0, 1.5)}, false,
         {src(3000, 4000), sil(1000)}, false, 3000, 3000, 0, -1},
        {"cut everything", Op::Cut, 0, 0, 0, {}, 0, 10000, 9000, true,
         {}, false, {src(0, 4000, 1.0), sil(2000), src(6000, 10000, 0.0, 1.5)}, false, 0, 0, 0, -1},
        {"cut without selection", Op::Cut, 0, 0, 0, {sil(5)}, 4000, 4000, 0, false,
         {}, true, {}, true, 4000, 4000, 0, -1},
        {"delete keeps clipboard", Op::Delete, 0, 0, 0, {sil(5)}, 4000, 6000, 7000, true,
         {src(0, 4000, 1.0), src(6000, 10000, 0.0, 1.5)}, false, {}, true, 4000, 4000, 7000, -1},
        {"paste at playhead", Op::Paste, 0, 0, 0, {sil(500)}, 5000, 5000, 5000, true,
         {src(0, 4000, 1.0), sil(1000), sil(500), sil(1000), src(6000, 10000, 0.0, 1.5)}, false,
         {}, true, 5000, 5500, 5000, -1},
        {"paste at 0 before everything", Op::Paste, 0, 0, 0, {src(100, 300, 0.1)}, 7000, 7000, 0, true,
         {src(100, 300, 0.1), src(0, 4000, 1.0), sil(2000), src(6000, 10000, 0.0, 1.5)}, false,
         {}, true, 0, 200, 0, -1},
        {"paste replaces selection", Op::Paste, 0, 0, 0, {src(100, 300)}, 1000, 2000, 8000, true,
         {src(0, 1000, 1.0), src(100, 300), src(2000, 4000), sil(2000), src(6000, 10000, 0.0, 1.5)}, false,
         {}, true, 1000, 1200, 8000, -1},
        {"paste with empty clipboard", Op::Paste, 0, 0, 0, {}, 1000, 2000, 0, false,
         {}, true, {}, true, 1000, 2000, 0, -1},
        {"trim across borders", Op::Trim, 0, 0, 0, {}, 3000, 7000, 9000, true,
         {src(3000, 4000), sil(2000), src(6000, 7000)}, false, {}, true, 0, 4000, 4000, -1},
        {"trim without selection", Op::Trim, 0, 0, 0, {}, 3000, 3000, 0, false,
         {}, true, {}, true, 3000, 3000, 0, -1},
        {"split source piece", Op::Split, 0, 0, 0, {}, 0, 10000, 2000, true,
         {src(0, 2000, 1.0), src(2000, 4000), sil(2000), src(6000, 10000, 0.0, 1.5)}, false,
         {}, true, 2000, 2000, 2000, -1},
        {"split silence", Op::Split, 0, 0, 0, {}, 0, 10000, 5000, true,
         {src(0, 4000, 1.0), sil(1000), sil(1000), src(6000, 10000, 0.0, 1.5)}, false,
         {}, true, 5000, 5000, 5000, -1},
        {"split keeps volume and shortens fades", Op::Split, 0, 0, 1, {}, 0, 0, 4000, true,
         {src(0, 4000, 3.0, 0.0, 0.5), src(4000, 10000, 0.0, 2.0, 0.5)}, false,
         {}, true, 4000, 4000, 4000, -1},
        {"split on a boundary", Op::Split, 0, 0, 0, {}, 0, 10000, 4000, false,
         {}, true, {}, true, 0, 10000, 4000, -1},
        {"split at 0", Op::Split, 0, 0, 0, {}, 0, 10000, 0, false,
         {}, true, {}, true, 0, 10000, 0, -1},
        {"split at the end", Op::Split, 0, 0, 0, {}, 0, 10000, 10000, false,
         {}, true, {}, true, 0, 10000, 10000, -1},
        {"split an empty list", Op::Split, 0, 0, 2, {}, 0, 0, 0, false,
         {}, true, {}, true, 0, 0, 0, -1},
        {"fade in over pieces", Op::FadeIn, 2000, 0, 0, {}, 3000, 7000, 0, true,
         {src(0, 3000, 1.0), src(3000, 4000, 1.0), sil(2000), src(6000, 7000), src(7000, 10000, 0.0, 1.5)}, false,
         {}, true, 3000, 7000, 0, -1},
        {"fade in removes inner fades", Op::FadeIn, 500, 0, 0, {}, 0, 10000, 0, true,
         {src(0, 4000, 0.5), sil(2000), src(6000, 10000, 0.0, 1.5)}, false,
         {}, true, 0, 10000, 0, -1},
        {"fade out on whole timeline", Op::FadeOut, 3000, 0, 0, {}, 0, 10000, 0, true,
         {src(0, 4000, 1.0), sil(2000), src(6000, 10000, 0.0, 3.0)}, false,
         {}, true, 0, 10000, 0, -1},
        {"fade out longer than the piece", Op::FadeOut, 9000, 0, 0, {}, 4000, 6000, 0, true,
         {src(0, 4000, 1.0), sil(2000, 0.0, 2.0), src(6000, 10000, 0.0, 1.5)}, false,
         {}, true, 4000, 6000, 0, -1},
        {"volume 150 on a silence", Op::Volume, 150, 0, 0, {}, 4000, 6000, 0, true,
         {src(0, 4000, 1.0), sil(2000, 0, 0, 1.5), src(6000, 10000, 0.0, 1.5)}, false,
         {}, true, 4000, 6000, 0, -1},
        {"mute keeps fades", Op::Mute, 0, 0, 0, {}, 0, 10000, 0, true,
         {src(0, 4000, 1.0, 0, 0), sil(2000, 0, 0, 0), src(6000, 10000, 0.0, 1.5, 0)}, false,
         {}, true, 0, 10000, 0, -1},
        {"volume unchanged still edits", Op::Volume, 100, 0, 0, {}, 4000, 6000, 0, true,
         {src(0, 4000, 1.0), sil(2000), src(6000, 10000, 0.0, 1.5)}, false,
         {}, true, 4000, 6000, 0, -1},
        {"apply fades", Op::Fades, 500, 250, 0, {}, 1000, 3000, 0, true,
         {src(0, 1000, 1.0), src(1000, 3000, 0.5, 0.25), src(3000, 4000), sil(2000), src(6000, 10000, 0.0, 1.5)}, false,
         {}, true, 1000, 3000, 0, -1},
        {"adjust without selection", Op::Mute, 0, 0, 0, {}, 2000, 2000, 0, false,
         {}, true, {}, true, 2000, 2000, 0, -1},
        {"insert silence inside a piece", Op::InsertSilence, 250, 0, 0, {}, 0, 0, 2000, true,
         {src(0, 2000, 1.0), sil(250), src(2000, 4000), sil(2000), src(6000, 10000, 0.0, 1.5)}, false,
         {}, true, 2000, 2250, 2000, -1},
        {"insert silence at the end", Op::InsertSilence, 1000, 0, 0, {}, 0, 0, 10000, true,
         {src(0, 4000, 1.0), sil(2000), src(6000, 10000, 0.0, 1.5), sil(1000)}, false,
         {}, true, 10000, 11000, 10000, -1},
        {"insert silence into an empty list", Op::InsertSilence, 1000, 0, 2, {}, 0, 0, 0, true,
         {sil(1000)}, false, {}, true, 0, 1000, 0, -1},
        {"duplicate silence", Op::Duplicate, 1, 0, 0, {}, 0, 0, 0, true,
         {src(0, 4000, 1.0), sil(2000), sil(2000), src(6000, 10000, 0.0, 1.5)}, false,
         {}, true, 6000, 8000, 0, 2},
        {"duplicate without row", Op::Duplicate, -1, 0, 0, {}, 0, 0, 0, false,
         {}, true, {}, true, 0, 0, 0, -1},
        {"delete last segment", Op::DeleteSegment, 2, 0, 0, {}, 0, 100, 9000, true,
         {src(0, 4000, 1.0), sil(2000)}, false, {}, true, 0, 6000, 6000, 1},
        {"delete only segment", Op::DeleteSegment, 0, 0, 1, {}, 0, 100, 0, true,
         {}, false, {}, true, 0, 0, 0, -1},
        {"delete segment out of range", Op::DeleteSegment, 3, 0, 0, {}, 0, 100, 0, false,
         {}, true, {}, true, 0, 100, 0, -1},
        {"move first down", Op::MoveSegment, 0, 1, 0, {}, 0, 0, 0, true,
         {sil(2000), src(0, 4000, 1.0), src(6000, 10000, 0.0, 1.5)}, false,
         {}, true, 2000, 6000, 0, 1},
        {"move first up", Op::MoveSegment, 0, -1, 0, {}, 0, 0, 0, false,
         {}, true, {}, true, 0, 0, 0, -1},
        {"move last down", Op::MoveSegment, 2, 1, 0, {}, 0, 0, 0, false,
         {}, true, {}, true, 0, 0, 0, -1},
        {"drag last piece to the front", Op::MovePiece, 2, 0, 0, {}, 100, 200, 0, true,
         {src(6000, 10000, 0.0, 1.5), src(0, 4000, 1.0), sil(2000)}, false,
         {}, true, 0, 4000, 0, 0},
        {"drag first piece to the end", Op::MovePiece, 0, 2, 0, {}, 100, 200, 0, true,
         {sil(2000), src(6000, 10000, 0.0, 1.5), src(0, 4000, 1.0)}, false,
         {}, true, 6000, 10000, 0, 2},
        {"drag onto own place", Op::MovePiece, 1, 1, 0, {}, 100, 200, 0, false,
         {}, true, {}, true, 100, 200, 0, -1},
        {"drag to an invalid place", Op::MovePiece, 1, 3, 0, {}, 100, 200, 0, false,
         {}, true, {}, true, 100, 200, 0, -1},
        {"seek beyond the end", Op::Seek, 20000, 0, 0, {}, 0, 0, 0, false,
         {}, true, {}, true, 0, 0, 10000, -1},
        {"seek before the start", Op::Seek, -20, 0, 0, {}, 0, 0, 300, false,
         {}, true, {}, true, 0, 0, 0, -1},
    };
    // The order must match the list field: 0 the three pieces, 1 the single faded piece, 2 empty.
    const EditList lists[] = {three, {src(0, 10000, 3.0, 2.0, 0.5)}, none};
    for (const auto& c : cases) {
        const EditList& input = lists[c.list];
        // keepList puts the input list itself in the expected column, and keepClipboard does the
        // same for the input clipboard, so unchanged rows need not repeat them.
        QTest::newRow(c.name) << c.op << c.a << c.b << input << c.clipboard << c.selStart
                              << c.selEnd << c.playhead << c.changed
                              << (c.keepList ? input : c.expected)
                              << (c.keepClipboard ? c.clipboard : c.expectedClipboard)
                              << c.expStart << c.expEnd << c.expPlayhead << c.row;
    }
}

// Builds an EditState from the row, runs one operation and compares every field of the outcome, so
// each row also states what must stay the same.
void tst_EditOperations::operations()
{
    QFETCH(Op, op);
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(EditList, list);
    QFETCH(EditList, clipboard);
    QFETCH(qint64, selectionStart);
    QFETCH(qint64, selectionEnd);
    QFETCH(qint64, playhead);

    EditState state;
    state.segments = list;
    state.clipboard = clipboard;
    state.selectionStartMs = selectionStart;
    state.selectionEndMs = selectionEnd;
    state.playheadMs = playhead;
    const EditOutcome outcome = run(op, state, a, b);

    QTEST(outcome.listChanged, "changed");
    QFETCH(EditList, expectedList);
    QFETCH(EditList, expectedClipboard);
    // QVERIFY2 with describe() shows the actual list when it differs.
    QVERIFY2(outcome.state.segments == expectedList, qPrintable(describe(outcome.state.segments)));
    QVERIFY2(outcome.state.clipboard == expectedClipboard, qPrintable(describe(outcome.state.clipboard)));
    QTEST(outcome.state.selectionStartMs, "expectedStart");
    QTEST(outcome.state.selectionEndMs, "expectedEnd");
    QTEST(outcome.state.playheadMs, "expectedPlayhead");
    QTEST(outcome.currentRow, "expectedRow");
}

void tst_EditOperations::silenceDuration_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<qint64>("ms");
    QTest::newRow("0.25 s") << 0.25 << qint64(250);
    QTest::newRow("1 s") << 1.0 << qint64(1000);
    // 0.0005 s is half a millisecond and must give 1, not 0.
    QTest::newRow("half a ms rounds up") << 0.0005 << qint64(1);
    QTest::newRow("600 s") << 600.0 << qint64(600000);
}

void tst_EditOperations::silenceDuration()
{
    QFETCH(double, seconds);
    QTEST(EditOperations::silenceDurationMs(seconds), "ms");
}

// Cutting 4000–6000 out of one piece with 2 s fades and pasting it back gives three pieces, not
// the original one. The outer two keep their outer fades, the middle piece has none, and the
// selection covers the pasted 4000–6000.
void tst_EditOperations::cutAndPasteBackRebuildsTimeline()
{
    EditState state;
    state.segments = {src(0, 10000, 2.0, 2.0)};
    state.selectionStartMs = 4000;
    state.selectionEndMs = 6000;
    state.playheadMs = 4000;
    const EditOutcome cut = EditOperations::cut(state);
    // An empty selection after the cut means the paste goes to the playhead.
    const EditOutcome pasted = EditOperations::paste(cut.state);
    const EditList expected = {src(0, 4000, 2.0), src(4000, 6000), src(6000, 10000, 0.0, 2.0)};
    QVERIFY2(pasted.state.segments == expected, qPrintable(describe(pasted.state.segments)));
    QCOMPARE(pasted.state.selectionStartMs, 4000);
    QCOMPARE(pasted.state.selectionEndMs, 6000);
}

void tst_EditOperations::undoRedoAcrossMixedOperations()
{
    // seen mirrors the history: the first list goes into both, and apply pushes each new list into
    // both, so seen.at(i) is what snapshot i should hold.
    EditHistory history;
    EditState state;
    state.segments = threePieces();
    history.push(state.segments);
    QList<EditList> seen = {state.segments};

    const auto apply = [&](const EditOutcome& outcome) {
        // Each step here is meant to edit the list, so a step reporting no change fails the test.
        QVERIFY(outcome.listChanged);
        state = outcome.state;
        history.push(state.segments);
        seen.append(state.segments);
    };
    state.selectionStartMs = 1000;
    state.selectionEndMs = 3000;
    apply(EditOperations::cut(state));
    state.playheadMs = 500;
    // insertSilence works at the playhead, not at the selection.
    apply(EditOperations::insertSilence(state, 700));
    // Paste uses the clipboard filled by the cut above.
    apply(EditOperations::paste(state));
    apply(EditOperations::movePiece(state, 0, 3));
    state.selectionStartMs = 0;
    state.selectionEndMs = 2000;
    apply(EditOperations::adjustSelection(state, 0.3, 0.5, -1));
    apply(EditOperations::duplicateSegment(state, 1));
    // One snapshot per push: the first list plus six operations.
    QCOMPARE(history.size(), seen.size());

    EditList current = state.segments;
    // Undo starts from the second-to-last snapshot, because current already equals the last one.
    for (int i = int(seen.size()) - 2; i >= 0; --i) {
        QVERIFY(history.undo(&current));
        QVERIFY2(current == seen.at(i), qPrintable(describe(current)));
    }
    QVERIFY(!history.canUndo());
    // At the first snapshot, undo is refused.
    QVERIFY(!history.undo(&current));
    // Redo must replay the same lists forward, up to the last snapshot.
    for (int i = 1; i < seen.size(); ++i) {
        QVERIFY(history.redo(&current));
        QVERIFY2(current == seen.at(i), qPrintable(describe(current)));
    }
    QVERIFY(!history.canRedo());
}

// Pushing after an undo must drop the undone step.
void tst_EditOperations::editAfterUndoDropsRedo()
{
    EditHistory history;
    EditList current = threePieces();
    history.push(current);
    EditState state;
    state.segments = current;
    state.selectionStartMs = 0;
    state.selectionEndMs = 1000;
    const EditOutcome deleted = EditOperations::deleteSelection(state);
    history.push(deleted.state.segments);
    QVERIFY(history.undo(&current));
    QVERIFY(current == threePieces());
    QVERIFY(history.canRedo());

    state.segments = current;
    const EditOutcome muted = EditOperations::mute(state);
    history.push(muted.state.segments);
    QVERIFY(!history.canRedo());
    // Only the original and the muted list remain: size 2, and the deletion can no longer be
    // redone.
    QCOMPARE(history.size(), 2);
    QVERIFY(history.undo(&current));
    QVERIFY(current == threePieces());
}

// Covers the empty history, a single snapshot and clear().
void tst_EditOperations::historyEnds()
{
    EditHistory history;
    EditList current;
    QVERIFY(!history.canUndo());
    QVERIFY(!history.canRedo());
    QVERIFY(!history.redo(&current));
    history.push(threePieces());
    QVERIFY(!history.canUndo()); // one snapshot: nothing to undo
    QVERIFY(!history.undo(&current));
    // A refused undo leaves the output list untouched.
    QVERIFY(current.isEmpty());
    // An unchanged list still makes a snapshot, so Undo restores an identical list.
    history.push(threePieces());
    QVERIFY(history.canUndo());
    QVERIFY(history.undo(&current));
    QVERIFY(current == threePieces());
    history.clear();
    // After clear() there is no current snapshot, shown as index -1.
    QCOMPARE(history.currentIndex(), -1);
    QVERIFY(!history.canUndo());
}

// No application object is created; these tests only call functions and need no event loop.
QTEST_APPLESS_MAIN(tst_EditOperations)
#include "tst_editoperations.moc"
