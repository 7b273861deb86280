#include "DetailsLine.h"
#include "ElidedLabel.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace ov;

class tst_DetailsLine : public QObject
{
    Q_OBJECT

private slots:
    void linkOnlyWhenThereIsMore_data();
    void linkOnlyWhenThereIsMore();
    void linkFollowsTheText();
    void linkOpensTheDetails();
};

void tst_DetailsLine::linkOnlyWhenThereIsMore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("details");
    QTest::addColumn<bool>("link");
    QTest::newRow("audio details") << "Stereo - 44.1kHz" << "" << false;
    QTest::newRow("our own words") << "The output file would replace the source file." << "" << false;
    QTest::newRow("ffmpeg said more") << "The disk is full." << "Error writing trailer: No space left on device" << true;
    QTest::newRow("only white space more") << "The disk is full." << " \n " << false;
}

// The line and its tool tip carry the plain words; the child program's words are only
// behind the link, which a line without them does not show.
void tst_DetailsLine::linkOnlyWhenThereIsMore()
{
    QFETCH(QString, text);
    QFETCH(QString, details);
    QFETCH(bool, link);
    DetailsLine line;
    line.setLine(QStringLiteral("earlier"), QStringLiteral("earlier details"));
    line.setLine(text, details, QStringLiteral("a.mp3"));
    QCOMPARE(line.text(), text);
    QCOMPARE(line.label()->toolTip(), text);
    QCOMPARE(!line.detailsButton()->isHidden(), link);
    QCOMPARE(line.details(), details.trimmed());
}

// A short text has its link right after it, not at the far end of a wide row; a long one is
// shortened at its end and keeps the link in view.
void tst_DetailsLine::linkFollowsTheText()
{
    DetailsLine line;
    line.setLine(QStringLiteral("The disk is full."), QStringLiteral("No space left on device"));
    line.resize(500, 24);
    line.show();
    QVERIFY(QTest::qWaitForWindowExposed(&line));
    QVERIFY(!line.label()->isElided());
    QVERIFY2(line.detailsButton()->x() - line.label()->geometry().right() <= 10,
             qPrintable(QString::number(line.detailsButton()->x())));

    line.setLine(QStringLiteral("Nothing was encoded: there is no audio to write, and a good deal more besides."),
                 QStringLiteral("Output file is empty, nothing was encoded"));
    line.resize(200, 24);
    QTRY_VERIFY(line.label()->isElided());
    QVERIFY(line.label()->shownText().startsWith(QLatin1String("Nothing was")));
    QVERIFY(line.rect().contains(line.detailsButton()->geometry()));
}

void tst_DetailsLine::linkOpensTheDetails()
{
    DetailsLine line;
    line.setLine(QStringLiteral("The disk is full."), QStringLiteral("  Error writing trailer: No space left on device\n"),
                 QStringLiteral("a.mp3"));
    line.show();
    QString title;
    QString text;
    QString details;
    QTimer::singleShot(0, &line, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        details = box->detailedText();
        box->accept();
    });
    line.detailsButton()->click();
    QCOMPARE(title, QStringLiteral("a.mp3"));
    QCOMPARE(text, QStringLiteral("The disk is full."));
    QCOMPARE(details, QStringLiteral("Error writing trailer: No space left on device"));
}

QTEST_MAIN(tst_DetailsLine)
#include "tst_detailsline.moc"
