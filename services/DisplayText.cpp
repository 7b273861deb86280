#include "DisplayText.h"

#include <QCoreApplication>

namespace ov::DisplayText {

namespace {

constexpr char16_t kLeftToRightMark = u'\u200E';
constexpr char16_t kRightToLeftMark = u'\u200F';
constexpr char16_t kLeftToRightIsolate = u'\u2066';
constexpr char16_t kRightToLeftIsolate = u'\u2067';
constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';
// Invisible and without direction: counts what isolated() added, between its two marks.
constexpr char16_t kWordJoiner = u'\u2060';

bool opensIsolate(char16_t c)
{
    return c == kLeftToRightIsolate || c == kRightToLeftIsolate || c == kFirstStrongIsolate;
}

// The isolates of `text` that reach beyond it: closing ones with nothing open before them,
// and opening ones that are never closed.
struct Unmatched
{
    qsizetype closing = 0;
    qsizetype open = 0;
};

Unmatched unmatchedIsolates(QStringView text)
{
    Unmatched unmatched;
    for (const QChar c : text) {
        if (opensIsolate(c.unicode()))
            ++unmatched.open;
        else if (c.unicode() == kPopDirectionalIsolate)
            unmatched.open > 0 ? --unmatched.open : ++unmatched.closing;
    }
    return unmatched;
}

} // namespace

bool rightToLeft()
{
    // The same question Qt asks of the translation to lay the interface out, in the same
    // words, comment included: the translation files list it once, with Qt's own.
    return QCoreApplication::translate(
               "QGuiApplication", "QT_LAYOUT_DIRECTION",
               "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
               "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.")
        == QLatin1String("RTL");
}

QString isolated(const QString& name)
{
    if (name.isEmpty())
        return name;
    // A closing isolate of the name's own with nothing open would close ours early, and an
    // opening one left open would swallow the closing one: the rest of the sentence would
    // then read in the name's direction. Each gets a partner of ours instead, and the name
    // stays as it is.
    const auto [closing, open] = unmatchedIsolates(name);
    const QChar mark(rightToLeft() ? kRightToLeftMark : kLeftToRightMark);
    QString text;
    text.reserve(name.size() + 2 * (closing + open) + 5);
    text.append(mark);
    if (closing + open > 0) {
        text.append(QString(closing, QChar(kWordJoiner)));
        text.append(mark);
        text.append(QString(open, QChar(kWordJoiner)));
    }
    text.append(QString(1 + closing, QChar(kFirstStrongIsolate)));
    text.append(name);
    text.append(QString(open + 1, QChar(kPopDirectionalIsolate)));
    return text;
}

QString isolatedLog(const QString& log)
{
    QString text;
    text.reserve(log.size() + 2 * (log.count(QLatin1Char('\n')) + 1));
    const QList<QStringView> lines = QStringView(log).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text.append(QLatin1Char('\n'));
        const QStringView line = lines.at(i);
        // A blank line has nothing to order.
        if (line.trimmed().isEmpty()) {
            text.append(line);
            continue;
        }
        // As in isolated(): the line's own isolates that would reach beyond it get partners
        // of ours, so the line ends where it ends and the next reads on its own.
        const auto [closing, open] = unmatchedIsolates(line);
        text.append(QString(1 + closing, QChar(kLeftToRightIsolate)));
        text.append(line);
        text.append(QString(1 + open, QChar(kPopDirectionalIsolate)));
    }
    return text;
}

} // namespace ov::DisplayText
