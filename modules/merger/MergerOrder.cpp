#include "MergerOrder.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <vector>

namespace ov::MergerOrder {

namespace {

// One maximal run of a name: decimal digits (of any script) or everything between them.
struct Run
{
    bool number = false;
    // A number's value as ASCII digits without leading zeros (empty for zero); the text as
    // written otherwise.
    QString text;
};

// The code point at `i` and how many UTF-16 units it takes; a lone surrogate stands for
// itself.
char32_t codePointAt(QStringView text, qsizetype i, qsizetype* units)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    *units = 1;
    return c.unicode();
}

bool isDecimalDigit(char32_t c)
{
    return QChar::isDigit(c) && QChar::digitValue(c) >= 0;
}

std::vector<Run> runsOf(QStringView name)
{
    std::vector<Run> runs;
    qsizetype i = 0;
    while (i < name.size()) {
        qsizetype units = 0;
        char32_t c = codePointAt(name, i, &units);
        Run run;
        run.number = isDecimalDigit(c);
        const qsizetype start = i;
        while (i < name.size()) {
            c = codePointAt(name, i, &units);
            if (isDecimalDigit(c) != run.number)
                break;
            if (run.number) {
                const int value = QChar::digitValue(c);
                if (value != 0 || !run.text.isEmpty())
                    run.text.append(QLatin1Char(char('0' + value)));
            }
            i += units;
        }
        if (!run.number)
            run.text = name.mid(start, i - start).toString();
        runs.push_back(std::move(run));
    }
    return runs;
}

int sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// The runs rank as one order: numbers among themselves by value, texts among themselves by
// the collator, and every number just before the texts that the collator ranks with "0"
// (digits usually sort before letters). A text the collator ranks equal to "0" (a circled
// zero) still comes after every number, or "0" < "5" would tie both with it.
int compareRuns(const Run& a, const Run& b, const QCollator& collator)
{
    if (a.number && b.number) {
        if (a.text.size() != b.text.size())
            return a.text.size() < b.text.size() ? -1 : 1;
        return sign(a.text.compare(b.text));
    }
    if (!a.number && !b.number)
        return sign(collator.compare(a.text, b.text));
    const QString& text = a.number ? b.text : a.text;
    int numberFirst = sign(collator.compare(QStringLiteral("0"), text));
    if (numberFirst == 0)
        numberFirst = -1;
    return a.number ? numberFirst : -numberFirst;
}

int compareRunLists(const std::vector<Run>& a, const std::vector<Run>& b, const QCollator& collator)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        if (const int c = compareRuns(a[i], b[i], collator))
            return c;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

int compareCodePoints(const QString& a, const QString& b)
{
    const QList<uint> pointsA = a.toUcs4();
    const QList<uint> pointsB = b.toUcs4();
    if (std::lexicographical_compare(pointsA.begin(), pointsA.end(), pointsB.begin(), pointsB.end()))
        return -1;
    return pointsA == pointsB ? 0 : 1;
}

// What a sort needs of one item, read once: a folder of hundreds of files is sorted again at
// every probe answer.
struct Key
{
    std::vector<Run> name;
    int track = 0;
    QString path;
    qsizetype index = 0;
};

Key keyOf(const MergerItem& item, qsizetype index)
{
    return {runsOf(QFileInfo(item.path).fileName()), trackNumberOf(item), item.path, index};
}

bool keyBefore(const Key& a, const Key& b, int mode, const QCollator& collator)
{
    int c = 0;
    if (mode == NameAscending || mode == NameDescending) {
        c = compareRunLists(a.name, b.name, collator);
        if (mode == NameDescending)
            c = -c;
    } else if (a.track != b.track) {
        // Items without a track number go behind all others, in both directions.
        if (a.track <= 0)
            return false;
        if (b.track <= 0)
            return true;
        return mode == TrackDescending ? a.track > b.track : a.track < b.track;
    } else {
        // The same track (track 1 of two discs) or none: by name ascending in both directions.
        c = compareRunLists(a.name, b.name, collator);
    }
    if (c == 0)
        c = compareCodePoints(a.path, b.path);
    return c < 0;
}

} // namespace

int trackNumberOf(const MergerItem& item)
{
    static const QStringList keys{QStringLiteral("track"), QStringLiteral("tracknumber"),
                                  QStringLiteral("track_number"), QStringLiteral("track number")};
    static const QRegularExpression digits(QStringLiteral("(\\d+)"));

    for (const QString& key : keys) {
        const auto tag = item.info.tags.constFind(key);
        if (tag == item.info.tags.constEnd())
            continue;
        const QRegularExpressionMatch match = digits.match(tag.value());
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const qlonglong value = match.captured(1).toLongLong(&ok, 10);
        if (!ok || value > std::numeric_limits<int>::max())
            return 0;
        return int(value);
    }
    return 0;
}

QCollator nameCollator()
{
    // No numeric mode: the runs handed to the collator hold no digits.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

int compareNames(const QString& a, const QString& b, const QCollator& collator)
{
    return compareRunLists(runsOf(a), runsOf(b), collator);
}

int effectiveMode(const QList<MergerItem>& items, int mode)
{
    if (mode != Smart)
        return mode;
    if (items.isEmpty())
        return NameAscending;
    for (const MergerItem& item : items) {
        if (trackNumberOf(item) <= 0)
            return NameAscending;
    }
    return TrackAscending;
}

bool comesBefore(const MergerItem& a, const MergerItem& b, int mode, const QCollator& collator)
{
    return keyBefore(keyOf(a, 0), keyOf(b, 1), mode, collator);
}

void sort(QList<MergerItem>& items, int mode)
{
    if (mode == Manual)
        return;
    const int effective = effectiveMode(items, mode);
    const QCollator collator = nameCollator();

    std::vector<Key> keys;
    keys.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        keys.push_back(keyOf(items.at(i), i));
    // Stable only for items with the same path, which are alike in every way the order sees.
    std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        return keyBefore(a, b, effective, collator);
    });

    QList<MergerItem> sorted;
    sorted.reserve(items.size());
    for (const Key& key : keys)
        sorted.append(std::move(items[key.index]));
    items = std::move(sorted);
}

} // namespace ov::MergerOrder
