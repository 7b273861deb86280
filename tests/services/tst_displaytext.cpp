#include "DisplayText.h"
#include "RightToLeftTranslator.h"
#include "ToolTipLayout.h"

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

using namespace ov;
using ov::test::RightToLeftTranslator;
using ov::test::ToolTipLayout;

namespace {

const QString kArabicName = QStringLiteral("التسجيلات القديمة.wav");
const QString kLatinName = QStringLiteral("Interview part 2.wav");
const QString kEnglishCause = QStringLiteral("The output folder is on a disk that cannot be written to.");
const QString kArabicCause = QStringLiteral("مجلد الإخراج موجود على قرص لا تمكن الكتابة عليه.");
// A sentence that begins with a number, which would join a Latin name before it.
const QString kArabicNote = QStringLiteral("20.5 ث من 30.0 ث: تعذّرت قراءة المصدر إلا جزئيًا");

// Where the characters [from, from + length) of a laid-out line are drawn, across.
QRectF drawnAt(const QTextLayout& layout, int from, int length)
{
    QRectF area;
    for (const QGlyphRun& run : layout.glyphRuns(from, length))
        area |= run.boundingRect();
    return area;
}

} // namespace

class tst_DisplayText : public QObject
{
    Q_OBJECT

private slots:
    void isolated_data();
    void isolated();
    void lineReadsInItsOrder_data();
    void lineReadsInItsOrder();
    void logReadsLeftToRightInAToolTip_data();
    void logReadsLeftToRightInAToolTip();
};

void tst_DisplayText::isolated_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    static const struct
    {
        const char* row;
        bool rightToLeft;
        const char* name;
        const char* shown;
    } cases[] = {
        {"Arabic name, English interface", false, "التسجيلات القديمة.wav", "\u200E\u2068التسجيلات القديمة.wav\u2069"},
        {"Latin name, Arabic interface", true, "Interview part 2.wav", "\u200F\u2068Interview part 2.wav\u2069"},
        {"a path", false, "/home/user/موسيقى/a.wav", "\u200E\u2068/home/user/موسيقى/a.wav\u2069"},
        {"nothing", false, "", ""},
        // Isolates of the name's own that would end ours early, or outlast it, get partners
        // of ours, counted in word joiners between two marks; the name stays whole.
        {"a closing isolate with nothing open", false, "a\u2069b.wav",
         "\u200E\u2060\u200E\u2068\u2068a\u2069b.wav\u2069"},
        {"an isolate left open", true, "\u2067a.wav", "\u200F\u200F\u2060\u2068\u2067a.wav\u2069\u2069"},
        {"both, twice", false, "\u2069\u2069a\u2066\u2067",
         "\u200E\u2060\u2060\u200E\u2060\u2060\u2068\u2068\u2068\u2069\u2069a\u2066\u2067\u2069\u2069\u2069"},
        {"isolates that close", false, "\u2066a\u2069 \u2068b\u2069.wav",
         "\u200E\u2068\u2066a\u2069 \u2068b\u2069.wav\u2069"},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.row) << c.rightToLeft << QString::fromUtf8(c.name) << QString::fromUtf8(c.shown);
    }
}

void tst_DisplayText::isolated()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    RightToLeftTranslator translator;
    if (rightToLeft)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QCOMPARE(DisplayText::rightToLeft(), rightToLeft);
    QCOMPARE(DisplayText::isolated(name), shown);
}

void tst_DisplayText::lineReadsInItsOrder_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cause");
    QTest::newRow("Arabic name in an English line") << false << kArabicName << kEnglishCause;
    QTest::newRow("Latin name in an English line") << false << kLatinName << kEnglishCause;
    QTest::newRow("Latin name in an Arabic line") << true << kLatinName << kArabicCause;
    QTest::newRow("Arabic name in an Arabic line") << true << kArabicName << kArabicCause;
    QTest::newRow("Latin name before a number in an Arabic line") << true << kLatinName << kArabicNote;
    // A name's own isolates reach no further than the name.
    QTest::newRow("Latin name closing an isolate it never opened, Arabic line")
        << true << QStringLiteral("a\u2069b.wav") << kArabicCause;
    QTest::newRow("Arabic name leaving an isolate open, English line")
        << false << QStringLiteral("\u2067التسجيلات.wav") << kEnglishCause;
}

// A line of a box that begins with a file's name reads as its sentence does: as a box lays
// its lines out (each its own paragraph, in the direction of its first letter), the name
// comes first where the sentence begins, whole, and the sentence after it.
void tst_DisplayText::lineReadsInItsOrder()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QString, name);
    QFETCH(QString, cause);
    RightToLeftTranslator translator;
    if (rightToLeft)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    const QString shown = DisplayText::isolated(name);
    const QString line = shown + QStringLiteral(": ") + cause;
    QTextDocument document;
    document.setPlainText(line);
    const QTextBlock block = document.firstBlock();
    QCOMPARE(block.textDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    QTextLayout layout(line, QFont());
    QTextOption option;
    option.setTextDirection(block.textDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine laidOut = layout.createLine();
    laidOut.setLineWidth(10000);
    layout.endLayout();
    const QRectF nameArea = drawnAt(layout, 0, int(shown.size()));
    const QRectF causeArea = drawnAt(layout, int(shown.size()) + 2, int(cause.size()));
    QVERIFY(!nameArea.isEmpty() && !causeArea.isEmpty());
    if (rightToLeft)
        QVERIFY2(nameArea.left() >= causeArea.right(), qPrintable(QStringLiteral("name %1..%2, sentence %3..%4")
                                                                      .arg(nameArea.left())
                                                                      .arg(nameArea.right())
                                                                      .arg(causeArea.left())
                                                                      .arg(causeArea.right())));
    else
        QVERIFY2(nameArea.right() <= causeArea.left(), qPrintable(QStringLiteral("name %1..%2, sentence %3..%4")
                                                                      .arg(nameArea.left())
                                                                      .arg(nameArea.right())
                                                                      .arg(causeArea.left())
                                                                      .arg(causeArea.right())));
}

void tst_DisplayText::logReadsLeftToRightInAToolTip_data()
{
    QTest::addColumn<QString>("sentence"); // the plain words the tool tip leads with, if any
    QTest::addColumn<QString>("log");
    QTest::addColumn<QStringList>("pieces"); // in the order they read

    static const struct
    {
        const char* row;
        const char* sentence;
        const char* log;
        QStringList pieces;
    } cases[] = {
        {"a path after an Arabic sentence", "مجلد الإخراج موجود على قرص لا تمكن الكتابة عليه.",
         "[wav] Invalid data\n/tmp/ro/a.wav: Read-only file system", {"[wav]", "Invalid data", "/", "tmp/ro", "/a.wav", "Read-only"}},
        {"a line's last stop after an Arabic sentence", "تعذّر إنهاء المهمة.", "Conversion failed!",
         {"Conversion failed", "!"}},
        {"a line led by an Arabic file name, lines apart", "تعذّر إنهاء المهمة.",
         "Input #0\n\nالتسجيلات.wav: /tmp/ro/a.wav: Permission denied", {"Input", "التسجيلات", ".wav", "/tmp/ro"}},
        // The words alone, led by a step's name in the interface's language.
        {"ffmpeg's words after an Arabic step's name", "",
         "فشل ترميز الصوت: Input #0, wav, from '/w/in.wav':\n/tmp/ro/a.wav: Permission denied",
         {"فشل ترميز الصوت", "Input #0", "'/w/in.wav'", "/tmp/ro/a.wav", "Permission denied"}},
        // A line's own isolate reaches no further than the line.
        {"a line closing an isolate it never opened", "تعذّر إنهاء المهمة.",
         "/tmp/a\u2069b.wav: Permission denied\n/tmp/c.wav: Permission denied",
         {"/tmp/a", "b.wav", "Permission denied", "/", "tmp/c.wav"}},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.row) << QString::fromUtf8(c.sentence) << QString::fromUtf8(c.log) << c.pieces;
    }
}

// A tool tip is laid out whole in the direction of its first letter: after a right-to-left
// sentence, or led by one, a child program's lines still read left to right, each on its own.
void tst_DisplayText::logReadsLeftToRightInAToolTip()
{
    QFETCH(QString, sentence);
    QFETCH(QString, log);
    QFETCH(QStringList, pieces);
    const QString shownLog = DisplayText::isolatedLog(log);
    const QString tip = sentence.isEmpty() ? shownLog : sentence + QStringLiteral("\n\n") + shownLog;
    QString why;
    QVERIFY2(ToolTipLayout(tip).leftToRight(pieces, &why), qPrintable(why));
    // Nothing but what orders the lines is added.
    static const QRegularExpression ours(QStringLiteral("[\u2066\u2069]"));
    QCOMPARE(QString(shownLog).remove(ours), QString(log).remove(ours));
}

QTEST_MAIN(tst_DisplayText)
#include "tst_displaytext.moc"
