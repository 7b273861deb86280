#include "DetailsLine.h"
#include "DisplayText.h"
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
    void toolTipNamesFilesAsOnDisk_data();
    void toolTipNamesFilesAsOnDisk();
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

void tst_DetailsLine::toolTipNamesFilesAsOnDisk_data()
{
    QTest::addColumn<QString>("sentence"); // %1: where a file's path stands
    QTest::addColumn<QString>("path");
    QTest::newRow("a path") << "Unable to replace %1." << "/tmp/out/Interview part 2.wav";
    QTest::newRow("an Arabic name") << "Another file took the name %1 while the job ran."
                                    << "/tmp/out/التسجيلات القديمة.wav";
    QTest::newRow("a name with marks of its own") << "%1: done" << "\u200EIMG-0001\u2069.wav";
}

// The line sets a file's name apart for reading; its tool tip, where the whole line can be
// read, names the file as it is on disk, so that what is taken from it finds the file.
void tst_DetailsLine::toolTipNamesFilesAsOnDisk()
{
    QFETCH(QString, sentence);
    QFETCH(QString, path);
    DetailsLine line;
    const QString shown = sentence.arg(DisplayText::isolated(path));
    line.setLine(shown, QStringLiteral("ffmpeg's words"));
    QCOMPARE(line.text(), shown);
    QCOMPARE(line.label()->toolTip(), sentence.arg(path));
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
