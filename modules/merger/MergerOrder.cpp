#include "MergerOrder.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <vector>

namespace ov::MergerOrder {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The end of the run that starts at `from`: digits if it starts with one, else non-digits.
qsizetype runEnd(const QString& text, qsizetype from)
{
    const bool digits = isAsciiDigit(text.at(from));
    qsizetype end = from;
    while (end < text.size() && isAsciiDigit(text.at(end)) == digits)
        ++end;
    return end;
}

// Two runs of digits by value, of any length: leading zeros do not count.
int compareNumbers(QStringView a, QStringView b)
{
    while (a.size() > 1 && a.front() == QLatin1Char('0'))
        a = a.mid(1);
    while (b.size() > 1 && b.front() == QLatin1Char('0'))
        b = b.mid(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QString nameOf(const MergerItem& item)
{
    return QFileInfo(item.path).fileName();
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

int compareNames(const QString& a, const QString& b, const QCollator& collator)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const qsizetype endA = runEnd(a, i);
        const qsizetype endB = runEnd(b, j);
        const QStringView runA = QStringView(a).mid(i, endA - i);
        const QStringView runB = QStringView(b).mid(j, endB - j);
        int c = 0;
        if (isAsciiDigit(a.at(i)) && isAsciiDigit(b.at(j)))
            c = compareNumbers(runA, runB);
        else
            c = collator.compare(runA, runB);
        if (c != 0)
            return c < 0 ? -1 : 1;
        i = endA;
        j = endB;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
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

void sort(QList<MergerItem>& items, int mode)
{
    if (mode == Manual)
        return;
    const int effective = effectiveMode(items, mode);

    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);

    // Each item's name and track number, read once: a folder of hundreds of files is sorted
    // again at every probe answer.
    struct Key
    {
        QString name;
        int track = 0;
        qsizetype index = 0;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        keys.push_back({nameOf(items.at(i)), trackNumberOf(items.at(i)), i});

    const auto before = [&](const Key& a, const Key& b) {
        if (effective == NameAscending || effective == NameDescending) {
            const int c = compareNames(a.name, b.name, collator);
            return effective == NameAscending ? c < 0 : c > 0;
        }
        if (a.track == b.track)
            return compareNames(a.name, b.name, collator) < 0;
        if (a.track <= 0)
            return false;
        if (b.track <= 0)
            return true;
        return effective == TrackDescending ? a.track > b.track : a.track < b.track;
    };
    std::stable_sort(keys.begin(), keys.end(), before);

    QList<MergerItem> sorted;
    sorted.reserve(items.size());
    for (const Key& key : keys)
        sorted.append(std::move(items[key.index]));
    items = std::move(sorted);
}

} // namespace ov::MergerOrder
