/*
 * Tests the edge band that lets a frameless window be resized. A pure function maps a position in
 * a window of a given size to the edges it touches, and a resizer attached to a real window sets
 * and clears an application override cursor as the mouse moves. The cursor tests also check that
 * it is cleared inside the window, on leaving it, and while the window is maximized.
 */
#include "WindowEdgeResizer.h"
#include "TestWait.h"

#include <QtTest>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

using namespace ov;

class tst_windowedgeresizer : public QObject
{
    Q_OBJECT

private slots:
    void edgesAt_data();
    void edgesAt();
    void cursorAtTheEdges_data();
    void cursorAtTheEdges();
    void noCursorWhileMaximized();
};

void tst_windowedgeresizer::edgesAt_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("edges");

    static const struct
    {
        // With a band of 7 on a 1000 by 600 window, x 0 to 6 touches the left edge and x 993 to
        // 999 the right one (1000 - 7 = 993); y works the same against 600.
        const char* name;
        int x;
        int y;
        Qt::Edges edges;
    } cases[] = {
        {"inside", 500, 300, {}},
        {"left", 0, 300, Qt::LeftEdge},
        {"last pixel of the band", 6, 300, Qt::LeftEdge},
        {"just past the band", 7, 300, {}},
        {"right", 999, 300, Qt::RightEdge},
        {"right band start", 993, 300, Qt::RightEdge},
        {"before right band", 992, 300, {}},
        {"top", 500, 0, Qt::TopEdge},
        {"bottom", 500, 599, Qt::BottomEdge},
        {"top left", 2, 3, Qt::TopEdge | Qt::LeftEdge},
        {"top right", 997, 1, Qt::TopEdge | Qt::RightEdge},
        {"bottom left", 0, 598, Qt::BottomEdge | Qt::LeftEdge},
        {"bottom right", 999, 599, Qt::BottomEdge | Qt::RightEdge},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QPoint(c.x, c.y) << int(c.edges);
}

void tst_windowedgeresizer::edgesAt()
{
    QFETCH(QPoint, position);
    QFETCH(int, edges);
    // The band width is 7 in every row.
    QCOMPARE(int(WindowEdgeResizer::edgesAt(QSize(1000, 600), position, 7)), edges);
}

void tst_windowedgeresizer::cursorAtTheEdges_data()
{
    QTest::addColumn<QPoint>("position");
    // On a 600 by 400 window with a band of 7, y 398 is in the bottom band (from 393); diagonal
    // corners take the diagonal resize shapes.
    QTest::addColumn<int>("shape"); // -1: no override cursor

    QTest::newRow("inside") << QPoint(300, 200) << -1;
    QTest::newRow("left") << QPoint(1, 200) << int(Qt::SizeHorCursor);
    QTest::newRow("bottom") << QPoint(300, 398) << int(Qt::SizeVerCursor);
    QTest::newRow("top left") << QPoint(1, 1) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom right") << QPoint(598, 398) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top right") << QPoint(598, 1) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom left") << QPoint(1, 398) << int(Qt::SizeBDiagCursor);
}

void tst_windowedgeresizer::cursorAtTheEdges()
{
    QFETCH(QPoint, position);
    QFETCH(int, shape);

    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.resize(600, 400);
    // The window is the resizer's parent, so it deletes the resizer; the pointer itself is never
    // used.
    auto* resizer = new WindowEdgeResizer(&window, 7);
    Q_UNUSED(resizer);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The move goes to the window handle, as a real pointer move would.
    QTest::mouseMove(window.windowHandle(), position);
    if (shape < 0) {
        QVERIFY(!QGuiApplication::overrideCursor());
    } else {
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(int(QGuiApplication::overrideCursor()->shape()), shape);
    }

    // Back inside, and on leaving the window, the widgets' own cursors return.
    QTest::mouseMove(window.windowHandle(), QPoint(300, 200));
    QVERIFY(!QGuiApplication::overrideCursor());
    QTest::mouseMove(window.windowHandle(), position);
    QEvent leave(QEvent::Leave);
    QGuiApplication::sendEvent(window.windowHandle(), &leave);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_windowedgeresizer::noCursorWhileMaximized()
{
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    new WindowEdgeResizer(&window, 7);
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window's maximized state is awaited before the move, so the check runs on a maximized
    // window.
    OV_TRY_VERIFY(window.isMaximized(), 5000);

    QTest::mouseMove(window.windowHandle(), QPoint(1, 100));
    // While maximized, an edge position sets no override cursor.
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(tst_windowedgeresizer)
#include "tst_windowedgeresizer.moc"
