#include "ElidedLabel.h"
#include "TestWait.h"

#include <QHBoxLayout>
#include <QtTest>

using namespace ov;

class tst_ElidedLabel : public QObject
{
    Q_OBJECT

private slots:
    void givesWayAndKeepsItsText();
};

// In a row too narrow for the name, the label takes what is left, draws the name shortened
// in the middle and still answers with the whole name.
void tst_ElidedLabel::givesWayAndKeepsItsText()
{
    const QString name = QStringLiteral("A rather long song title - Artist name (Live at the venue).mp3");
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* label = new ElidedLabel(name);
    auto* neighbour = new QLabel(QStringLiteral("MP3"));
    layout->addWidget(label, 1);
    layout->addWidget(neighbour);
    row.resize(320, 40);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));

    QCOMPARE(label->minimumSizeHint().width(), 0);
    QCOMPARE(label->text(), name);
    QVERIFY(label->geometry().right() < neighbour->geometry().left());
    const QString shown = label->shownText();
    QVERIFY2(shown.size() < name.size(), qPrintable(shown));
    QVERIFY2(shown.startsWith(QLatin1String("A rather")), qPrintable(shown));
    QVERIFY(shown.endsWith(QLatin1String(".mp3")));
    QVERIFY(shown.contains(QChar(0x2026)));

    row.resize(900, 40);
    OV_TRY_COMPARE(label->shownText(), name, 5000);
}

QTEST_MAIN(tst_ElidedLabel)
#include "tst_elidedlabel.moc"
