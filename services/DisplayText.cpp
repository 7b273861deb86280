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
    QString text;
    text.reserve(name.size() + 4);
    text.append(QChar(rightToLeft() ? kRightToLeftMark : kLeftToRightMark));
    text.append(QChar(kFirstStrongIsolate));
    // A closing isolate of the name's own with nothing open would close ours early, and an
    // opening one left open would swallow the closing one: the rest of the sentence would
    // then read in the name's direction.
    int open = 0;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u == kLeftToRightIsolate || u == kRightToLeftIsolate || u == kFirstStrongIsolate) {
            ++open;
        } else if (u == kPopDirectionalIsolate) {
            if (open == 0)
                continue;
            --open;
        }
        text.append(c);
    }
    text.append(QString(open, QChar(kPopDirectionalIsolate)));
    text.append(QChar(kPopDirectionalIsolate));
    return text;
}

} // namespace ov::DisplayText
