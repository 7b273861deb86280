#include "DetailsLine.h"
#include "DisplayText.h"
#include "ElidedLabel.h"
#include "RightToLeftTranslator.h"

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
    void toolTipKeepsNamesSetApart_data();
    void toolTipKeepsNamesSetApart();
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

void tst_DetailsLine::toolTipKeepsNamesSetApart_data()
{
    QTest::addColumn<QString>("sentence"); // %1: where a file's path stands
    QTest::addColumn<QString>("path");
    QTest::newRow("a path") << "تعذّر استبدال %1." << "/tmp/out/Interview part 2.wav";
    QTest::newRow("an Arabic name") << "Another file took the name %1 while the job ran."
                                    << "/tmp/out/التسجيلات القديمة.wav";
    QTest::newRow("a name with marks of its own") << "%1: done" << "\u200EIMG-0001\u2069.wav";
}

// In a right-to-left interface the line's tool tip, which is read and never copied, keeps
// the names the line sets apart, so a path reads in its own direction there too; the details
// behind the link name the file as it is on disk.
void tst_DetailsLine::toolTipKeepsNamesSetApart()
{
    QFETCH(QString, sentence);
    QFETCH(QString, path);
    test::RightToLeftTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    DetailsLine line;
    const QString shown = sentence.arg(DisplayText::isolated(path));
    const QString details = path + QStringLiteral(": Permission denied");
    line.setLine(shown, details);
    QCOMPARE(line.text(), shown);
    QCOMPARE(line.label()->toolTip(), shown);
    QCOMPARE(line.details(), details);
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
