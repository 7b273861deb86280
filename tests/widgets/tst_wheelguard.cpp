#include "WheelGuard.h"
#include "TestWait.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

using namespace ov;

namespace {

// A page taller than its scroll area, with a box of each kind halfway down.
struct ScrollingPage
{
    QScrollArea area;
    QLineEdit* name = nullptr; // holds the focus while no box should
    QComboBox* combo = nullptr;
    QSpinBox* spin = nullptr;
    QTimeEdit* time = nullptr;

    ScrollingPage()
    {
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        name = new QLineEdit;
        layout->addWidget(name);
        layout->addSpacing(400);
        combo = new QComboBox;
        combo->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        combo->setCurrentIndex(1);
        layout->addWidget(combo);
        spin = new QSpinBox;
        spin->setRange(0, 100);
        spin->setValue(50);
        layout->addWidget(spin);
        time = new QTimeEdit;
        layout->addWidget(time);
        layout->addSpacing(1200);
        area.setWidget(content);
        area.setWidgetResizable(true);
        area.resize(300, 400);
        area.show();
        area.verticalScrollBar()->setValue(200);
    }

    int scroll() const { return area.verticalScrollBar()->value(); }
};

// One notch of the wheel (120 units), towards the user: scrolls down, lowers a value. Sent
// as the window system sends it: Qt passes only such events on to the parents, and gives
// the focus to a widget that takes it by the wheel.
void turnWheel(QWidget* box, int delta = -120)
{
    const QPointF local(box->width() / 2.0, box->height() / 2.0);
    QWheelEvent event(local, box->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(box, &event);
}

} // namespace

class tst_WheelGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxesTakeNoFocusByTheWheel();
    void wheelScrollsPastBoxesWithoutFocus();
    void focusedBoxKeepsTheWheel();
    void installsOnce();
};

void tst_WheelGuard::initTestCase()
{
    WheelGuard::install(QCoreApplication::instance());
}

void tst_WheelGuard::boxesTakeNoFocusByTheWheel()
{
    ScrollingPage page;
    QVERIFY(QTest::qWaitForWindowExposed(&page.area));
    QCOMPARE(page.combo->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(page.spin->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(page.time->focusPolicy(), Qt::StrongFocus);

    // A box a page made unfocusable on purpose stays so.
    QSpinBox fixed;
    fixed.setFocusPolicy(Qt::NoFocus);
    fixed.ensurePolished();
    QCOMPARE(fixed.focusPolicy(), Qt::NoFocus);
}

void tst_WheelGuard::wheelScrollsPastBoxesWithoutFocus()
{
    ScrollingPage page;
    page.area.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page.area));
    page.name->setFocus();
    OV_TRY_VERIFY(page.name->hasFocus(), 5000);
    QVERIFY(!page.combo->hasFocus());
    QVERIFY(!page.spin->hasFocus());
    const QTime time = page.time->time();

    int before = page.scroll();
    turnWheel(page.combo);
    QCOMPARE(page.combo->currentIndex(), 1);
    QVERIFY2(page.scroll() > before, "the page did not scroll");

    before = page.scroll();
    turnWheel(page.spin);
    QCOMPARE(page.spin->value(), 50);
    QVERIFY2(page.scroll() > before, "the page did not scroll");

    // The inner text field of a spin box passes the wheel on to the box; the rule holds there too.
    before = page.scroll();
    turnWheel(page.spin->findChild<QLineEdit*>());
    QCOMPARE(page.spin->value(), 50);
    QVERIFY(page.scroll() > before);

    before = page.scroll();
    turnWheel(page.time, 120);
    QCOMPARE(page.time->time(), time);
    QVERIFY(page.scroll() < before);

    // None of them took the focus on the way.
    QVERIFY(page.name->hasFocus());
}

void tst_WheelGuard::focusedBoxKeepsTheWheel()
{
    ScrollingPage page;
    page.area.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page.area));

    page.combo->setFocus();
    OV_TRY_VERIFY(page.combo->hasFocus(), 5000);
    int before = page.scroll();
    turnWheel(page.combo);
    QCOMPARE(page.combo->currentIndex(), 2);
    QCOMPARE(page.scroll(), before);

    page.spin->setFocus();
    OV_TRY_VERIFY(page.spin->hasFocus(), 5000);
    before = page.scroll();
    turnWheel(page.spin);
    QCOMPARE(page.spin->value(), 49);
    QCOMPARE(page.scroll(), before);
    // The focus moved on: the combo box lets the wheel through again.
    turnWheel(page.combo, 120);
    QCOMPARE(page.combo->currentIndex(), 2);
    QVERIFY2(page.scroll() < before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(page.scroll())));
}

void tst_WheelGuard::installsOnce()
{
    WheelGuard::install(QCoreApplication::instance());
    QCOMPARE(QCoreApplication::instance()->findChildren<WheelGuard*>().size(), 1);
}

QTEST_MAIN(tst_WheelGuard)
#include "tst_wheelguard.moc"
