#include "DetailsLine.h"
#include "DialogPrompts.h"
#include "LogView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGlyphRun>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

using namespace ov;

namespace {

// Where the characters [from, from + length) of a laid-out line are drawn, across.
QRectF drawnAt(const QTextLayout& layout, int from, int length)
{
    QRectF area;
    for (const QGlyphRun& run : layout.glyphRuns(from, length))
        area |= run.boundingRect();
    return area;
}

// What the details view of the box that is open shows, once the user asked to see it: each
// paragraph's direction, and the text; the box is closed after.
struct ShownDetails
{
    QString text;
    QList<Qt::LayoutDirection> directions;
    QTextOption option;
    QFont font;
    bool found = false;
};

void readOpenBox(ShownDetails* shown)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) == QMessageBox::ActionRole)
            button->click(); // "Show Details..."
    }
    QApplication::processEvents();
    const QList<QTextEdit*> edits = box->findChildren<QTextEdit*>();
    if (edits.size() == 1 && edits.first()->isVisible()) {
        const QTextDocument* document = edits.first()->document();
        shown->text = document->toPlainText();
        for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next())
            shown->directions.append(block.textDirection());
        shown->option = document->defaultTextOption();
        shown->font = document->defaultFont();
        shown->found = true;
    }
    box->accept();
}

} // namespace

class tst_LogView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void detailsReadLeftToRight_data();
    void detailsReadLeftToRight();
};

// As the Arabic translation turns the interface.
void tst_LogView::init()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
}

void tst_LogView::cleanup()
{
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void tst_LogView::detailsReadLeftToRight_data()
{
    QTest::addColumn<QString>("opener"); // which box shows the details
    QTest::addColumn<QString>("details");
    QTest::addColumn<QStringList>("pieces"); // in the order they read, on the first line

    static const struct
    {
        const char* row;
        const char* details;
        QStringList pieces;
    } cases[] = {
        {"a line led by an Arabic file name",
         "التسجيلات القديمة.wav: /tmp/ro/التسجيلات القديمة.wav: Read-only file system",
         {"التسجيلات القديمة.wav", "/tmp/ro/", "Read-only file system"}},
        // As a name set apart for an Arabic sentence would lead it.
        {"a line led by a right-to-left mark",
         "\u200F\u2068Interview part 2.wav\u2069: /tmp/ro/Interview part 2.wav: Permission denied",
         {"Interview part 2.wav", ": /tmp", "Permission denied"}},
        {"ffmpeg's log, a later line led by Arabic",
         "[wav] Invalid data\nالتسجيلات.wav: /tmp/ro/a.wav: Permission denied",
         {"[wav]", "Invalid data"}},
    };
    for (const char* opener : {"message box", "row's Details link"}) {
        for (const auto& c : cases) {
            QTest::addRow("%s, %s", opener, c.row)
                << QString::fromLatin1(opener) << QString::fromUtf8(c.details) << c.pieces;
        }
    }
}

// In a right-to-left interface the details of a box (a child program's words, paths of files)
// still read left to right, every paragraph, with a line's pieces in their written order, and
// they are what the program said, to the letter.
void tst_LogView::detailsReadLeftToRight()
{
    QFETCH(QString, opener);
    QFETCH(QString, details);
    QFETCH(QStringList, pieces);

    ShownDetails shown;
    DialogPrompts prompts;
    DetailsLine line;
    QTimer::singleShot(0, this, [&shown] { readOpenBox(&shown); });
    if (opener == QLatin1String("message box")) {
        prompts.warn(QStringLiteral("Some files could not be compressed"), QStringLiteral("It failed."), details);
    } else {
        line.setLine(QStringLiteral("It failed."), details, QStringLiteral("a.wav"));
        line.show();
        line.showDetails();
    }
    QVERIFY(shown.found);
    QCOMPARE(shown.text, details);
    QCOMPARE(shown.directions, QList<Qt::LayoutDirection>(details.count(QLatin1Char('\n')) + 1, Qt::LeftToRight));

    // The first line as the view orders it, on one line.
    const QString first = details.section(QLatin1Char('\n'), 0, 0);
    QTextLayout layout(first, shown.font);
    QTextOption option = shown.option;
    option.setTextDirection(shown.directions.first());
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(100000);
    layout.endLayout();
    qsizetype from = 0;
    QRectF before;
    for (const QString& piece : pieces) {
        from = first.indexOf(piece, from);
        QVERIFY2(from >= 0, qPrintable(piece));
        const QRectF area = drawnAt(layout, int(from), int(piece.size()));
        QVERIFY(!area.isEmpty());
        QVERIFY2(before.isNull() || before.right() <= area.left() + 0.5,
                 qPrintable(QStringLiteral("%1 at %2..%3, after %4").arg(piece).arg(area.left()).arg(area.right()).arg(before.right())));
        before = area;
        from += piece.size();
    }
}

QTEST_MAIN(tst_LogView)
#include "tst_logview.moc"
