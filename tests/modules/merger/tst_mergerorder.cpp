/*
 * Checks MergerOrder, which orders the items to be merged by name, by track tag or as they were
 * added, and picks the mode that Smart stands for. Fixed cases build items from short entries with
 * item() and items(), and read the result back with entriesOf. The other tests use a broad mix of
 * names under several default locales. They check that name comparison agrees both ways and that
 * comesBefore is a strict weak ordering. They also check that comesBefore leaves no two distinct
 * items tied, and that the sorted result is the same whatever order the items were added in. Tests
 * that change QLocale's default set it back to C at their end, so later tests start from the same
 * locale.
 */
#include "MergerOrder.h"

#include <QCollator>
#include <QLocale>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <random>

using namespace ov;

namespace {

// "name" or "name#track" or "dir/name#track": a file at /<dir>/<name> with a "track" tag.
MergerItem item(const QString& entry)
{
    // Everything after the first '#' is the tag, and an empty tag is not inserted. An entry with a
    // '/' goes under the root, so "x/a.mp3#1" gives the path /x/a.mp3. Other entries go under
    // /music/.
    const QString name = entry.section(QLatin1Char('#'), 0, 0);
    const QString track = entry.section(QLatin1Char('#'), 1);
    MergerItem result;
    result.path = name.contains(QLatin1Char('/')) ? QStringLiteral("/") + name : QStringLiteral("/music/") + name;
    result.info.valid = true;
    if (!track.isEmpty())
        result.info.tags.insert(QStringLiteral("track"), track);
    return result;
}

QList<MergerItem> items(const QStringList& entries)
{
    QList<MergerItem> result;
    for (const QString& entry : entries)
        result.append(item(entry));
    return result;
}

// The list as the entries it was made from.
QStringList entriesOf(const QList<MergerItem>& list)
{
    QStringList result;
    for (const MergerItem& each : list) {
        // Inverts item(): mid(7) drops "/music/" and mid(1) drops the leading slash, then any
        // track tag is added back after '#'.
        QString entry = each.path.startsWith(QLatin1String("/music/")) ? each.path.mid(7) : each.path.mid(1);
        if (each.info.tags.contains(QStringLiteral("track")))
            entry += QLatin1Char('#') + each.info.tags.value(QStringLiteral("track"));
        result.append(entry);
    }
    return result;
}

// Names that mix every way of writing a number: ASCII, Arabic-Indic, Extended Arabic-Indic,
// fullwidth and mathematical digits, leading zeros, equal values written differently, text
// that a collator ranks with digits, long numbers, the empty name and letters only.
QStringList mixedNames()
{
    // Decoded as UTF-8. The same list feeds both the name checks and mixedItems.
    static const char* const names[] = {
        "", "a", "A", "abc", "b", "Track", "0", "00", "000", "\u0660", "\u0660\u0660",
        "\u06600", "0\u0660", "\u06F0", "\uFF10", "1", "01", "\u0661", "\u06F1", "\uFF11",
        "\U0001D7CF", "9", "\u0669", "10", "\u0661\u0660", "\u06F1\u06F0", "\uFF11\uFF10",
        "1\u0660", "Track 9.mp3", "Track 09.mp3", "track 9.mp3", "Track \u0669.mp3",
        "Track 10.mp3", "Track \u0661\u0660.mp3", "Track \u06F1\u06F0.mp3",
        "Track \uFF11\uFF10.mp3", "Track 9a.mp3", "Track .mp3", "Track.mp3", "a1b", "a01b",
        "a\u0661b", "a1", "a 1", "1a", "-1", "(1)", "\u24EA", "\u00B2", "\u00BD",
        "x 99999999999999999999", "x 100000000000000000000", "x 0100000000000000000000",
        "\u0645\u0644\u0641 2", "\u0645\u0644\u0641 \u0661\u0660",
        "\u30C8\u30E9\u30C3\u30AF2", "\u30C8\u30E9\u30C3\u30AF\uFF11\uFF10", "\u00E9t\u00E9",
        "ete", "Stra\u00DFe", "strasse",
    };
    QStringList result;
    for (const char* name : names)
        result.append(QString::fromUtf8(name));
    return result;
}

// The locales each property test runs under, one data row per entry.
const char* const orderLocales[] = {"C", "en_US", "de_DE", "ar_EG", "ja_JP"};

// The first way in which `less` over 0..n-1 is not a strict weak ordering, or an empty text.
QString strictWeakOrderFault(int n, const std::function<bool(int, int)>& less,
                             const std::function<QString(int)>& describe)
{
    // The whole table of less(i, j) is built once, so the comparator runs n² times, and the n³
    // triple checks below only read the table.
    std::vector<std::vector<char>> lt(static_cast<size_t>(n), std::vector<char>(static_cast<size_t>(n)));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            lt[i][j] = less(i, j);
    }
    // Two indexes are alike when neither ranks before the other.
    const auto eq = [&](int i, int j) { return !lt[i][j] && !lt[j][i]; };
    for (int i = 0; i < n; ++i) {
        // Irreflexivity: nothing may rank before itself.
        if (lt[i][i])
            return QStringLiteral("%1 < itself").arg(describe(i));
        for (int j = 0; j < n; ++j) {
            // Asymmetry: two indexes may not each rank before the other.
            if (lt[i][j] && lt[j][i])
                return QStringLiteral("%1 < %2 and back").arg(describe(i), describe(j));
        }
    }
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
            for (int c = 0; c < n; ++c) {
                // Transitivity: a < b and b < c must give a < c.
                if (lt[a][b] && lt[b][c] && !lt[a][c])
                    return QStringLiteral("%1 < %2 < %3 but not %1 < %3")
                        .arg(describe(a), describe(b), describe(c));
                // Likeness must also be transitive. If a ~ b and b ~ c but a < c, ties do not form
                // classes, and a sort's result can depend on input order.
                if (eq(a, b) && eq(b, c) && !eq(a, c))
                    return QStringLiteral("%1 ~ %2 ~ %3 but not %1 ~ %3")
                        .arg(describe(a), describe(b), describe(c));
            }
        }
    }
    // An empty string means no fault was found.
    return {};
}

// The mixed names in two folders, some with a track tag, as a list in a fixed order.
QList<MergerItem> mixedItems()
{
    QList<MergerItem> result;
    const QStringList names = mixedNames();
    for (int i = 0; i < names.size(); ++i) {
        // Every name appears in two folders, so items with equal names must be told apart by their
        // paths.
        for (const char* folder : {"/a/", "/b/"}) {
            MergerItem each;
            each.path = QString::fromLatin1(folder) + names.at(i);
            each.info.valid = true;
            // One name in three has no tag, and the rest get i % 4. So i = 1 gets "1", i = 3 gets
            // none and i = 4 gets "0". That gives tags of 0 and many equal track numbers.
            if (i % 3 != 0)
                each.info.tags.insert(QStringLiteral("track"), QString::number(i % 4));
            result.append(each);
        }
    }
    return result;
}

QStringList pathsOf(const QList<MergerItem>& list)
{
    QStringList result;
    for (const MergerItem& each : list)
        result.append(each.path);
    return result;
}

} // namespace

class tst_MergerOrder : public QObject
{
    Q_OBJECT

private slots:
    void sorts_data();
    void sorts();
    void numbersUnderEveryLocale_data();
    void numbersUnderEveryLocale();
    void trackNumber_data();
    void trackNumber();
    void smartFollowsCompleteness();
    void strictWeakOrdering_data();
    void strictWeakOrdering();
    void anyAddingOrderSortsAlike_data();
    void anyAddingOrderSortsAlike();
};

void tst_MergerOrder::sorts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("expected");

    // Rules shown by the rows. Smart uses track order only when every item has a track number, and
    // a tag of "0" counts as none. Name order ignores case and reads numbers by value. Ties are
    // broken by ascending path, even when descending. Track modes put untagged items last in
    // ascending name order, and equal tracks go by ascending name. Two items with the same path
    // keep their input order. Mode 9 behaves as track ascending.
    static const struct {
        const char* name;
        int mode;
        QStringList input;
        QStringList expected;
    } cases[] = {
        {"smart all tagged", MergerOrder::Smart, {"c.mp3#2", "a.mp3#1", "b.mp3#3"}, {"a.mp3#1", "c.mp3#2", "b.mp3#3"}},
        {"smart one untagged is by name", MergerOrder::Smart, {"c.mp3#2", "b.mp3#1", "a.mp3#3", "d.mp3"},
         {"a.mp3#3", "b.mp3#1", "c.mp3#2", "d.mp3"}},
        {"smart empty tag value", MergerOrder::Smart, {"b.mp3#0", "a.mp3#1"}, {"a.mp3#1", "b.mp3#0"}},
        {"manual keeps", MergerOrder::Manual, {"c.mp3#2", "a.mp3#1", "b.mp3"}, {"c.mp3#2", "a.mp3#1", "b.mp3"}},
        {"name numeric and case", MergerOrder::NameAscending, {"Track 10.mp3", "b.wav", "Track 9.mp3", "A.wav"},
         {"A.wav", "b.wav", "Track 9.mp3", "Track 10.mp3"}},
        {"name descending", MergerOrder::NameDescending, {"Track 9.mp3", "Track 10.mp3", "a.mp3"},
         {"Track 10.mp3", "Track 9.mp3", "a.mp3"}},
        {"name ties by path", MergerOrder::NameAscending, {"z/Same.mp3", "b.mp3", "y/same.mp3", "x/same.mp3"},
         {"b.mp3", "x/same.mp3", "y/same.mp3", "z/Same.mp3"}},
        {"name descending ties by path", MergerOrder::NameDescending, {"y/same.mp3", "a.mp3", "x/same.mp3"},
         {"x/same.mp3", "y/same.mp3", "a.mp3"}},
        {"leading zeros tie by path", MergerOrder::NameAscending, {"t 01.mp3", "t 1.mp3", "t 001.mp3"},
         {"t 001.mp3", "t 01.mp3", "t 1.mp3"}},
        {"digits of other scripts by value", MergerOrder::NameAscending,
         {"t \u0661\u0660.mp3", "t \u06F3.mp3", "t \uFF12.mp3", "t 1.mp3", "t 4.mp3"},
         {"t 1.mp3", "t \uFF12.mp3", "t \u06F3.mp3", "t 4.mp3", "t \u0661\u0660.mp3"}},
        {"long numbers", MergerOrder::NameAscending, {"x 100000000000000000001.mp3", "x 99999999999999999999.mp3"},
         {"x 99999999999999999999.mp3", "x 100000000000000000001.mp3"}},
        {"track up untagged last by name", MergerOrder::TrackAscending, {"b.mp3", "t3.mp3#3", "A.mp3", "t1.mp3#1"},
         {"t1.mp3#1", "t3.mp3#3", "A.mp3", "b.mp3"}},
        {"track down untagged last by name", MergerOrder::TrackDescending, {"t1.mp3#1", "b.mp3", "t3.mp3#3", "A.mp3"},
         {"t3.mp3#3", "t1.mp3#1", "A.mp3", "b.mp3"}},
        {"same track by name up", MergerOrder::TrackAscending, {"disc2.mp3#1", "disc1.mp3#1", "z.mp3#2"},
         {"disc1.mp3#1", "disc2.mp3#1", "z.mp3#2"}},
        {"same track by name down", MergerOrder::TrackDescending, {"disc2.mp3#1", "disc1.mp3#1", "z.mp3#2"},
         {"z.mp3#2", "disc1.mp3#1", "disc2.mp3#1"}},
        {"same track same name by path", MergerOrder::TrackAscending, {"y/a.mp3#1", "x/a.mp3#1"},
         {"x/a.mp3#1", "y/a.mp3#1"}},
        {"same path keeps its place", MergerOrder::NameAscending, {"b.mp3#2", "a.mp3", "b.mp3#1"},
         {"a.mp3", "b.mp3#2", "b.mp3#1"}},
        {"unknown mode sorts by track", 9, {"b.mp3#2", "a.mp3#1"}, {"a.mp3#1", "b.mp3#2"}},
        {"empty", MergerOrder::NameAscending, {}, {}},
        {"one", MergerOrder::TrackDescending, {"a.mp3"}, {"a.mp3"}},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.mode << c.input << c.expected;
}

void tst_MergerOrder::sorts()
{
    QFETCH(int, mode);
    QFETCH(QStringList, input);
    // Fixes the locale so the expectations do not depend on the machine running the test.
    QLocale::setDefault(QLocale::c());
    QList<MergerItem> list = items(input);
    MergerOrder::sort(list, mode);
    QTEST(entriesOf(list), "expected");
}

void tst_MergerOrder::numbersUnderEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << QStringLiteral("C");
    QTest::newRow("en_US") << QStringLiteral("en_US");
    QTest::newRow("de_DE") << QStringLiteral("de_DE");
    QTest::newRow("ar_EG") << QStringLiteral("ar_EG");
    QTest::newRow("ja_JP") << QStringLiteral("ja_JP");
}

// Qt's collator drops numeric mode under the C locale; the name order must not.
void tst_MergerOrder::numbersUnderEveryLocale()
{
    QFETCH(QString, locale);
    // Both the collator and the sort run under this default locale.
    QLocale::setDefault(QLocale(locale));
    QList<MergerItem> list = items({"Track 10.mp3", "track 2.mp3", "Track 9.mp3", "Track 1.mp3"});
    MergerOrder::sort(list, MergerOrder::NameAscending);
    QCOMPARE(entriesOf(list), (QStringList{"Track 1.mp3", "track 2.mp3", "Track 9.mp3", "Track 10.mp3"}));

    // The same numbers written in other digits, mixed.
    const QStringList mixed{QStringLiteral("Track \u0661\u0660.mp3"), QStringLiteral("Track 2.mp3"),
                            QStringLiteral("Track \uFF19.mp3"), QStringLiteral("Track \u06F1.mp3"),
                            QStringLiteral("Track 11.mp3")};
    list = items(mixed);
    MergerOrder::sort(list, MergerOrder::NameAscending);
    // The expected order lists the mixed entries by numeric value, whatever digits each one uses.
    QCOMPARE(entriesOf(list), (QStringList{mixed.at(3), mixed.at(1), mixed.at(2), mixed.at(0), mixed.at(4)}));
    QLocale::setDefault(QLocale::c());
}

void tst_MergerOrder::trackNumber_data()
{
    QTest::addColumn<QStringList>("tags"); // key, value, key, value, ...
    QTest::addColumn<int>("expected");
    // A value with no digits passes on to the next key, while the first key with digits decides
    // even when its number is 0. "A2" gives 2 and "3/12" gives 3. A value beyond int gives 0,
    // while 2147483647 is kept. Keys are matched with their case.
    static const struct {
        const char* name;
        QStringList tags;
        int expected;
    } cases[] = {
        {"of total", {"track", "3/12"}, 3},
        {"leading zero", {"track", "07"}, 7},
        {"letter first", {"track", "A2"}, 2},
        {"zero is none", {"track", "0"}, 0},
        {"double zero is none", {"track", "00"}, 0},
        {"too large", {"track", "99999999999"}, 0},
        {"largest int", {"track", "2147483647"}, 2147483647},
        {"words go on to the next key", {"track", "none", "tracknumber", "5"}, 5},
        {"first key with digits decides", {"track", "0", "tracknumber", "5"}, 0},
        {"order of keys", {"track number", "4", "track_number", "3"}, 3},
        {"last key", {"track number", "8"}, 8},
        {"other key", {"disc", "2"}, 0},
        {"no tags", {}, 0},
        {"key case counts", {"Track", "5"}, 0},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.tags << c.expected;
}

void tst_MergerOrder::trackNumber()
{
    QFETCH(QStringList, tags);
    MergerItem subject;
    // Tags are read as key/value pairs, and a trailing key without a value is dropped.
    for (int i = 0; i + 1 < tags.size(); i += 2)
        subject.info.tags.insert(tags.at(i), tags.at(i + 1));
    QTEST(MergerOrder::trackNumberOf(subject), "expected");
}

void tst_MergerOrder::smartFollowsCompleteness()
{
    QList<MergerItem> list = items({"a.mp3#2", "b.mp3#1"});
    // Every item is tagged, so Smart becomes track ascending. One untagged item or an empty list
    // makes it name ascending, and any mode other than Smart is returned as it is.
    QCOMPARE(MergerOrder::effectiveMode(list, MergerOrder::Smart), int(MergerOrder::TrackAscending));
    list.append(item(QStringLiteral("c.mp3")));
    QCOMPARE(MergerOrder::effectiveMode(list, MergerOrder::Smart), int(MergerOrder::NameAscending));
    QCOMPARE(MergerOrder::effectiveMode({}, MergerOrder::Smart), int(MergerOrder::NameAscending));
    QCOMPARE(MergerOrder::effectiveMode(list, MergerOrder::NameDescending), int(MergerOrder::NameDescending));
}

void tst_MergerOrder::strictWeakOrdering_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* locale : orderLocales)
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// std::sort and std::stable_sort need a strict weak ordering; with anything less the result
// depends on the order the items came in, or worse.
void tst_MergerOrder::strictWeakOrdering()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    // Taken after the default locale is set, so each row tests the collator of that locale.
    const QCollator collator = MergerOrder::nameCollator();

    const QStringList names = mixedNames();
    const auto describeName = [&](int i) { return QLatin1Char('"') + names.at(i) + QLatin1Char('"'); };
    for (int i = 0; i < names.size(); ++i) {
        for (int j = 0; j < names.size(); ++j) {
            // Comparing a with b must give exactly the negation of comparing b with a, for every
            // pair including a name with itself.
            const int c = MergerOrder::compareNames(names.at(i), names.at(j), collator);
            const int back = MergerOrder::compareNames(names.at(j), names.at(i), collator);
            if (c != -back)
                QFAIL(qPrintable(QStringLiteral("%1 against %2 gives %3, the other way %4")
                                     .arg(describeName(i), describeName(j)).arg(c).arg(back)));
        }
    }
    QString fault = strictWeakOrderFault(
        int(names.size()),
        [&](int i, int j) { return MergerOrder::compareNames(names.at(i), names.at(j), collator) < 0; },
        describeName);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("names: ") + fault));

    // Values written differently rank alike; "Track 9" comes before "Track 10" however written.
    QCOMPARE(MergerOrder::compareNames(QStringLiteral("0"), QStringLiteral("\u0660\u0660"), collator), 0);
    QCOMPARE(MergerOrder::compareNames(QStringLiteral("0"), QStringLiteral("\u06600"), collator), 0);
    QCOMPARE(MergerOrder::compareNames(QStringLiteral("Track 9"), QStringLiteral("Track \u0661\u0660"), collator), -1);
    QCOMPARE(MergerOrder::compareNames(QStringLiteral("Track \u0669"), QStringLiteral("Track 10"), collator), -1);

    const QList<MergerItem> list = mixedItems();
    const auto describeItem = [&](int i) { return list.at(i).path; };
    for (int mode : {int(MergerOrder::NameAscending), int(MergerOrder::NameDescending),
                     int(MergerOrder::TrackAscending), int(MergerOrder::TrackDescending)}) {
        // Each explicit mode is checked over the items, where tags, names and paths all take part.
        fault = strictWeakOrderFault(
            int(list.size()),
            [&](int i, int j) { return MergerOrder::comesBefore(list.at(i), list.at(j), mode, collator); },
            describeItem);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("mode %1: ").arg(mode) + fault));
        // Only an item ranks alike with itself: no two paths are left to the adding order.
        for (int i = 0; i < list.size(); ++i) {
            for (int j = i + 1; j < list.size(); ++j) {
                // For any two different indexes, one must come first. This holds even for equal
                // names with equal tags, which only their folder tells apart.
                QVERIFY2(MergerOrder::comesBefore(list.at(i), list.at(j), mode, collator)
                             || MergerOrder::comesBefore(list.at(j), list.at(i), mode, collator),
                         qPrintable(list.at(i).path + QStringLiteral(" ~ ") + list.at(j).path));
            }
        }
    }
    QLocale::setDefault(QLocale::c());
}

void tst_MergerOrder::anyAddingOrderSortsAlike_data()
{
    strictWeakOrdering_data();
}

void tst_MergerOrder::anyAddingOrderSortsAlike()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    // A fixed seed makes the same shuffles on every run.
    std::mt19937 random(27);

    for (int mode : {int(MergerOrder::Smart), int(MergerOrder::NameAscending), int(MergerOrder::NameDescending),
                     int(MergerOrder::TrackAscending), int(MergerOrder::TrackDescending)}) {
        QList<MergerItem> list = mixedItems();
        // The result from the fixed order of mixedItems is the reference. Forty other orders
        // follow: one reversed, the rest shuffled.
        MergerOrder::sort(list, mode);
        const QStringList expected = pathsOf(list);
        for (int round = 0; round < 40; ++round) {
            QList<MergerItem> shuffled = mixedItems();
            if (round == 0)
                std::reverse(shuffled.begin(), shuffled.end());
            else
                std::shuffle(shuffled.begin(), shuffled.end(), random);
            MergerOrder::sort(shuffled, mode);
            QCOMPARE(pathsOf(shuffled), expected);
        }
    }

    // Every adding order of six names of the same value, two of them alike but for case.
    const QStringList zeros{QStringLiteral("/m/0.mp3"), QStringLiteral("/m/\u0660\u0660.mp3"),
                            QStringLiteral("/m/\u06600.mp3"), QStringLiteral("/m/\uFF10.mp3"),
                            QStringLiteral("/n/00.MP3"), QStringLiteral("/n/00.mp3")};
    // Starting from the sorted order, next_permutation goes through all 6! = 720 orders before it
    // returns false.
    std::vector<int> order{0, 1, 2, 3, 4, 5};
    QStringList expected;
    do {
        QList<MergerItem> list;
        for (int index : order) {
            MergerItem each;
            each.path = zeros.at(index);
            list.append(each);
        }
        MergerOrder::sort(list, MergerOrder::NameAscending);
        // The first permutation's result becomes the expectation that every later order must
        // match.
        if (expected.isEmpty())
            expected = pathsOf(list);
        QCOMPARE(pathsOf(list), expected);
    } while (std::next_permutation(order.begin(), order.end()));
    QLocale::setDefault(QLocale::c());
}

QTEST_GUILESS_MAIN(tst_MergerOrder)
#include "tst_mergerorder.moc"
