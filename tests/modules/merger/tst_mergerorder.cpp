#include "MergerOrder.h"

#include <QCollator>
#include <QLocale>
#include <QtTest>

using namespace ov;

namespace {

// "name" or "name#track" or "dir/name#track": a file at /<dir>/<name> with a "track" tag.
MergerItem item(const QString& entry)
{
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
        QString entry = each.path.startsWith(QLatin1String("/music/")) ? each.path.mid(7) : each.path.mid(1);
        if (each.info.tags.contains(QStringLiteral("track")))
            entry += QLatin1Char('#') + each.info.tags.value(QStringLiteral("track"));
        result.append(entry);
    }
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
};

void tst_MergerOrder::sorts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("expected");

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
        {"name ties keep order", MergerOrder::NameAscending, {"x/same.mp3", "b.mp3", "y/same.mp3", "z/Same.mp3"},
         {"b.mp3", "x/same.mp3", "y/same.mp3", "z/Same.mp3"}},
        {"name descending ties keep order", MergerOrder::NameDescending, {"y/same.mp3", "a.mp3", "x/same.mp3"},
         {"y/same.mp3", "x/same.mp3", "a.mp3"}},
        {"leading zeros tie", MergerOrder::NameAscending, {"t 01.mp3", "t 1.mp3", "t 001.mp3"},
         {"t 01.mp3", "t 1.mp3", "t 001.mp3"}},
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
        {"same track same name stable", MergerOrder::TrackAscending, {"y/a.mp3#1", "x/a.mp3#1"},
         {"y/a.mp3#1", "x/a.mp3#1"}},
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
}

// Qt's collator drops numeric mode under the C locale; the name order must not.
void tst_MergerOrder::numbersUnderEveryLocale()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    QList<MergerItem> list = items({"Track 10.mp3", "track 2.mp3", "Track 9.mp3", "Track 1.mp3"});
    MergerOrder::sort(list, MergerOrder::NameAscending);
    QCOMPARE(entriesOf(list), (QStringList{"Track 1.mp3", "track 2.mp3", "Track 9.mp3", "Track 10.mp3"}));
    QLocale::setDefault(QLocale::c());
}

void tst_MergerOrder::trackNumber_data()
{
    QTest::addColumn<QStringList>("tags"); // key, value, key, value, ...
    QTest::addColumn<int>("expected");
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
    for (int i = 0; i + 1 < tags.size(); i += 2)
        subject.info.tags.insert(tags.at(i), tags.at(i + 1));
    QTEST(MergerOrder::trackNumberOf(subject), "expected");
}

void tst_MergerOrder::smartFollowsCompleteness()
{
    QList<MergerItem> list = items({"a.mp3#2", "b.mp3#1"});
    QCOMPARE(MergerOrder::effectiveMode(list, MergerOrder::Smart), int(MergerOrder::TrackAscending));
    list.append(item(QStringLiteral("c.mp3")));
    QCOMPARE(MergerOrder::effectiveMode(list, MergerOrder::Smart), int(MergerOrder::NameAscending));
    QCOMPARE(MergerOrder::effectiveMode({}, MergerOrder::Smart), int(MergerOrder::NameAscending));
    QCOMPARE(MergerOrder::effectiveMode(list, MergerOrder::NameDescending), int(MergerOrder::NameDescending));
}

QTEST_GUILESS_MAIN(tst_MergerOrder)
#include "tst_mergerorder.moc"
