/*
 * Checks the editor's edit-list arithmetic with table-driven QtTest cases: extractRange and
 * removeRange against expected piece lists, totalLength, formatEditorTime, segment equality with
 * its tolerances, and isUneditedList. Each *_data slot fills columns and rows, and its paired slot
 * fetches one row at a time and compares the function's result. Lists are built with the src and
 * sil helpers. The range check prints failures through describe, so a mismatch shows every piece
 * of both lists.
 */
#include "EditListText.h"
#include "EditRanges.h"
#include "EditorSegment.h"

#include <QtTest>

using namespace ov;
using ov::test::describe;
using ov::test::sil;
using ov::test::src;

namespace {

// Chooses which of the two range functions a row of ranges() calls, so one table covers both
// extract and remove.
enum class Range { Extract, Remove };

} // namespace

// Registers Range with Qt's meta-type system, which QTest::addColumn<Range> and QFETCH(Range, ...)
// need.
Q_DECLARE_METATYPE(Range)

class tst_EditRanges : public QObject
{
    Q_OBJECT

private slots:
    void ranges_data();
    void ranges();
    void totalLength_data();
    void totalLength();
    void formatEditorTime_data();
    void formatEditorTime();
    void pieceEquality_data();
    void pieceEquality();
    void uneditedList_data();
    void uneditedList();
    void splitByTwoExtracts();
};

void tst_EditRanges::ranges_data()
{
    QTest::addColumn<Range>("function");
    QTest::addColumn<EditList>("input");
    QTest::addColumn<qint64>("fromMs");
    QTest::addColumn<qint64>("toMs");
    QTest::addColumn<EditList>("expected");

    const EditList one = {src(0, 10000)};
    const EditList faded = {src(0, 10000, 3.0, 2.0)};
    // 0-4000 source with a 1 s fade-in, 4000-6000 silence, 6000-10000 source (6-10 s) with
    // a 1.5 s fade-out.
    const EditList three = {src(0, 4000, 1.0), sil(2000), src(6000, 10000, 0.0, 1.5)};

    // The rows show how fades are clipped: a piece keeps a fade only at an end it keeps, cut to
    // the kept length. Extracting 0–500 from src(0, 4000, 1.0) gives src(0, 500, 0.5), and
    // extracting 1000–10000 from the 3 s / 2 s faded piece keeps only the 2 s fade-out. Removing
    // the empty range at 5000 still splits the silence into two 1000 ms pieces.
    static const struct
    {
        const char* name;
        Range function;
        int list; // 0 one, 1 faded, 2 three, 3 silence 4000, 4 with empty pieces, 5 empty
        qint64 from;
        qint64 to;
        EditList expected;
    } cases[] = {
        {"extract inside one piece", Range::Extract, 0, 2000, 5000, {src(2000, 5000)}},
        {"extract empty range", Range::Extract, 0, 5000, 5000, {}},
        {"extract reversed range", Range::Extract, 0, 5000, 2000, {}},
        {"extract whole", Range::Extract, 2, 0, 10000, {src(0, 4000, 1.0), sil(2000), src(6000, 10000, 0.0, 1.5)}},
        {"extract beyond both ends", Range::Extract, 2, -500, 20000, {src(0, 4000, 1.0), sil(2000), src(6000, 10000, 0.0, 1.5)}},
        {"extract at start keeps short fade-in", Range::Extract, 2, 0, 500, {src(0, 500, 0.5)}},
        {"extract at end keeps short fade-out", Range::Extract, 2, 9000, 10000, {src(9000, 10000, 0.0, 1.0)}},
        {"extract across borders", Range::Extract, 2, 3000, 7000, {src(3000, 4000), sil(2000), src(6000, 7000)}},
        {"extract touching a piece only", Range::Extract, 2, 4000, 6000, {sil(2000)}},
        {"extract split at 1000 left", Range::Extract, 1, 0, 1000, {src(0, 1000, 1.0, 0.0)}},
        {"extract split at 1000 right", Range::Extract, 1, 1000, 10000, {src(1000, 10000, 0.0, 2.0)}},
        {"extract part of a silence", Range::Extract, 3, 1000, 2500, {sil(1500)}},
        {"extract drops zero-length pieces", Range::Extract, 4, 0, 3000, {src(0, 1000), sil(2000)}},
        {"extract from an empty list", Range::Extract, 5, 0, 1000, {}},
        {"remove middle of one piece", Range::Remove, 1, 2000, 3000, {src(0, 2000, 2.0), src(3000, 10000, 0.0, 2.0)}},
        {"remove across borders", Range::Remove, 2, 3000, 7000, {src(0, 3000, 1.0), src(7000, 10000, 0.0, 1.5)}},
        {"remove a whole piece", Range::Remove, 2, 4000, 6000, {src(0, 4000, 1.0), src(6000, 10000, 0.0, 1.5)}},
        {"remove at start", Range::Remove, 2, 0, 500, {src(500, 4000), sil(2000), src(6000, 10000, 0.0, 1.5)}},
        {"remove at end", Range::Remove, 2, 9000, 10000, {src(0, 4000, 1.0), sil(2000), src(6000, 9000)}},
        {"remove everything", Range::Remove, 2, 0, 10000, {}},
        {"remove empty range", Range::Remove, 2, 5000, 5000, {src(0, 4000, 1.0), sil(1000), sil(1000), src(6000, 10000, 0.0, 1.5)}},
        {"remove part of a silence", Range::Remove, 3, 1000, 2500, {sil(1000), sil(1500)}},
        {"remove drops zero-length pieces", Range::Remove, 4, 500, 600, {src(0, 500), src(600, 1000), sil(2000)}},
    };
    // Indexed by each case's list field, so this order must match the numbering noted on that
    // field; list 4 puts two zero-length pieces between a 1000 ms source and a 2000 ms silence.
    const EditList lists[] = {
        one, faded, three, {sil(4000)}, {src(0, 1000), src(500, 500), sil(0), sil(2000)}, {},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.function << lists[c.list] << c.from << c.to << c.expected;
}

void tst_EditRanges::ranges()
{
    QFETCH(Range, function);
    QFETCH(EditList, input);
    QFETCH(qint64, fromMs);
    QFETCH(qint64, toMs);
    QFETCH(EditList, expected);

    // The same row data feeds either function: a reversed or empty range extracts nothing, while
    // an empty remove range returns the input split at that point.
    const EditList actual = function == Range::Extract ? extractRange(input, fromMs, toMs)
                                                       : removeRange(input, fromMs, toMs);
    // On failure the message shows both lists through describe, so each piece of actual and
    // expected can be read.
    QVERIFY2(actual == expected, qPrintable(describe(actual) + QStringLiteral(" != ") + describe(expected)));
}

void tst_EditRanges::totalLength_data()
{
    QTest::addColumn<EditList>("list");
    QTest::addColumn<qint64>("total");
    QTest::newRow("empty") << EditList() << qint64(0);
    QTest::newRow("single") << EditList{src(1000, 3500)} << qint64(2500);
    QTest::newRow("with silences") << EditList{src(0, 4000), sil(2000), sil(250)} << qint64(6250);
    // Each piece adds max(0, length): src(5000, 1000) and sil(-300) add nothing, so only src(0,
    // 10) counts, giving 10 ms.
    QTest::newRow("negative lengths count 0") << EditList{src(5000, 1000), sil(-300), src(0, 10)} << qint64(10);
}

void tst_EditRanges::totalLength()
{
    QFETCH(EditList, list);
    QFETCH(qint64, total);
    QCOMPARE(ov::totalLength(list), total);
}

void tst_EditRanges::formatEditorTime_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    // Minutes are not folded into hours and hundredths are truncated, not rounded: 61234 ms is 1
    // min, 1 s and 234 ms, shown as 01:01.23, and 86399999 ms shows 1439 minutes; negative input
    // reads as zero.
    static const struct
    {
        qint64 ms;
        const char* text;
    } cases[] = {
        {0, "00:00.00"},
        {-5, "00:00.00"},
        {999, "00:00.99"},
        {61234, "01:01.23"},
        {62 * 60000 + 5999, "62:05.99"},
        {86399999, "1439:59.99"},
    };
    // Each row is named by its expected text, which differs from case to case.
    for (const auto& c : cases)
        QTest::newRow(c.text) << c.ms << QString::fromLatin1(c.text);
}

void tst_EditRanges::formatEditorTime()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(ov::formatEditorTime(ms), text);
}

void tst_EditRanges::pieceEquality_data()
{
    QTest::addColumn<EditorSegment>("a");
    QTest::addColumn<EditorSegment>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << src(0, 10) << src(0, 10) << true;
    QTest::newRow("other end") << src(0, 10) << src(0, 11) << false;
    // A silence and a source from 0 to 0 are both zero length, yet they differ, so the kind of
    // piece counts as well as its length.
    QTest::newRow("silence against source") << sil(0) << src(0, 0) << false;
    // Volumes compare within 1e-12: values 1e-13 apart are equal, values 1e-9 apart are not.
    QTest::newRow("volume within 1e-12") << src(0, 10, 0, 0, 1.0) << src(0, 10, 0, 0, 1.0 + 1e-13) << true;
    QTest::newRow("volume beyond 1e-12") << src(0, 10, 0, 0, 1.0) << src(0, 10, 0, 0, 1.0 + 1e-9) << false;
    QTest::newRow("zero volumes") << src(0, 10, 0, 0, 0.0) << src(0, 10, 0, 0, 0.0) << true;
    // Fades are compared with a tolerance too: a 1e-14 s fade matches no fade, a 0.001 s fade does
    // not.
    QTest::newRow("tiny fade equals none") << src(0, 10, 1e-14) << src(0, 10) << true;
    QTest::newRow("small fade differs") << src(0, 10, 0.001) << src(0, 10) << false;
}

void tst_EditRanges::pieceEquality()
{
    QFETCH(EditorSegment, a);
    QFETCH(EditorSegment, b);
    QFETCH(bool, equal);
    // Checked both ways so that equality must be symmetric.
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
}

void tst_EditRanges::uneditedList_data()
{
    QTest::addColumn<EditList>("list");
    QTest::addColumn<bool>("unedited");
    QTest::newRow("loaded") << EditList{src(0, 5000)} << true;
    QTest::newRow("volume within tolerance") << EditList{src(0, 5000, 0, 0, 1.0 + 1e-13)} << true;
    QTest::newRow("trimmed") << EditList{src(0, 4000)} << false;
    QTest::newRow("two pieces") << EditList{src(0, 2000), src(2000, 5000)} << false;
    QTest::newRow("faded") << EditList{src(0, 5000, 0.5)} << false;
    QTest::newRow("louder") << EditList{src(0, 5000, 0, 0, 1.5)} << false;
    QTest::newRow("silence") << EditList{sil(5000)} << false;
    QTest::newRow("empty") << EditList() << false;
}

void tst_EditRanges::uneditedList()
{
    QFETCH(EditList, list);
    QFETCH(bool, unedited);
    // The length 5000 matches the loaded list. Only a single unfaded source over 0–5000 at volume
    // 1 (within tolerance) counts as unedited; trimmed, split, faded, louder, silent or empty
    // lists do not.
    QCOMPARE(isUneditedList(list, 5000), unedited);
}

void tst_EditRanges::splitByTwoExtracts()
{
    // Paste and insert silence split the timeline this way.
    const EditList faded = {src(0, 10000, 3.0, 2.0)};
    // The two extracts meet at 1000 and together cover the whole piece; the left half keeps 1 s of
    // the 3 s fade-in, the right half keeps only the 2 s fade-out.
    EditList halves = extractRange(faded, 0, 1000);
    halves += extractRange(faded, 1000, 10000);
    const EditList expected = {src(0, 1000, 1.0, 0.0), src(1000, 10000, 0.0, 2.0)};
    QVERIFY2(halves == expected, qPrintable(describe(halves)));
}

// Runs without an application object, since the functions tested here are plain functions on lists
// and times.
QTEST_APPLESS_MAIN(tst_EditRanges)
#include "tst_editranges.moc"
