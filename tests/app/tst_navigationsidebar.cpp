/*
 * Tests the navigation sidebar. Items are added with an id, a title, an icon and a flag that puts
 * them in the bottom group. The tests check the buttons' properties and placement, and that
 * setActive marks exactly the button whose id matches and drops the one before. They also check
 * that the active look from the application style sheet appears at once, and that a click only
 * emits itemRequested with the item's id. The theme is applied once so the style sheet exists.
 */
#include "NavigationSidebar.h"
#include "Theme.h"

#include <QtTest>

#include <QIcon>
#include <QPushButton>

using namespace ov;

class tst_navigationsidebar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void items();
    void setActive_data();
    void setActive();
    void activeLookFollowsAtOnce();
    void clickRequestsItem();

private:
    static QPushButton* button(NavigationSidebar& sidebar, const QString& title);
    static void fill(NavigationSidebar& sidebar);
};

void tst_navigationsidebar::initTestCase()
{
    // Installs the application style sheet. activeLookFollowsAtOnce skips when it is missing.
    Theme::apply();
}

QPushButton* tst_navigationsidebar::button(NavigationSidebar& sidebar, const QString& title)
{
    // Finds a button by its visible title among all child buttons; gives nullptr when none
    // matches, which items() verifies.
    const QList<QPushButton*> buttons = sidebar.findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        if (b->text() == title)
            return b;
    }
    return nullptr;
}

void tst_navigationsidebar::fill(NavigationSidebar& sidebar)
{
    // The last argument true puts Settings in the bottom group. It is added first to show that the
    // groups, not the order of the calls, decide the placement.
    sidebar.addItem(QStringLiteral("settings"), QStringLiteral("Settings"), QIcon(), true);
    sidebar.addItem(QStringLiteral("converter"), QStringLiteral("Audio Converter"), QIcon(),
                    false);
    sidebar.addItem(QStringLiteral("merger"), QStringLiteral("Audio Merger"), QIcon(), false);
}

void tst_navigationsidebar::items()
{
    NavigationSidebar sidebar;
    fill(sidebar);
    sidebar.resize(210, 700);
    sidebar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sidebar));

    QCOMPARE(sidebar.objectName(), QStringLiteral("Sidebar"));
    QCOMPARE(sidebar.width(), 210);

    QPushButton* converter = button(sidebar, QStringLiteral("Audio Converter"));
    QPushButton* merger = button(sidebar, QStringLiteral("Audio Merger"));
    QPushButton* settings = button(sidebar, QStringLiteral("Settings"));
    QVERIFY(converter && merger && settings);
    for (QPushButton* b : {converter, merger, settings}) {
        QCOMPARE(b->objectName(), QStringLiteral("NavButton"));
        QCOMPARE(b->property("active").toBool(), false);
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QCOMPARE(b->iconSize(), QSize(24, 24));
    }

    // Order of the calls within a group; the bottom group sits at the bottom edge although
    // it was filled first.
    auto top = [&sidebar](QWidget* w) { return w->mapTo(&sidebar, QPoint(0, 0)).y(); };
    QVERIFY(top(converter) < top(merger));
    QVERIFY(top(merger) + merger->height() < top(settings));
    // The bottom item ends 20 px above the sidebar's lower edge: at a height of 700 it ends at y
    // 680.
    QCOMPARE(top(settings) + settings->height(), sidebar.height() - 20);
}

void tst_navigationsidebar::setActive_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("activeTitle");
    QTest::newRow("tool") << "converter" << "Audio Converter";
    QTest::newRow("bottom item") << "settings" << "Settings";
    QTest::newRow("no such item") << "home" << "";
    QTest::newRow("letter case counts") << "Merger" << "";
    QTest::newRow("empty") << "" << "";
}

void tst_navigationsidebar::setActive()
{
    QFETCH(QString, id);
    QFETCH(QString, activeTitle);

    NavigationSidebar sidebar;
    fill(sidebar);
    // merger is made active first, so each row also checks that the earlier mark is cleared. For
    // an unknown, empty or differently cased id, the empty activeTitle matches no button, so none
    // stays active.
    sidebar.setActive(QStringLiteral("merger"));
    sidebar.setActive(id);
    const QList<QPushButton*> buttons = sidebar.findChildren<QPushButton*>();
    for (QPushButton* b : buttons)
        QCOMPARE(b->property("active").toBool(), b->text() == activeTitle);
}

// The style sheet matches [active="true"] only when polishing: the look must follow without
// any further event.
void tst_navigationsidebar::activeLookFollowsAtOnce()
{
    if (qApp->styleSheet().isEmpty())
        QSKIP("The application style sheet is not available.");
    NavigationSidebar sidebar;
    fill(sidebar);
    sidebar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sidebar));
    QPushButton* converter = button(sidebar, QStringLiteral("Audio Converter"));
    // The active text colour is read back through the button's palette, which the style sheet sets
    // when the button is polished.
    const QColor activeText(0x0B, 0x6B, 0xFF);

    QVERIFY(converter->palette().color(QPalette::ButtonText) != activeText);
    sidebar.setActive(QStringLiteral("converter"));
    // The check runs right after setActive with no events processed, so setActive must repolish
    // the button itself.
    QCOMPARE(converter->palette().color(QPalette::ButtonText), activeText);
    sidebar.setActive(QStringLiteral("merger"));
    QVERIFY(converter->palette().color(QPalette::ButtonText) != activeText);
}

void tst_navigationsidebar::clickRequestsItem()
{
    NavigationSidebar sidebar;
    fill(sidebar);
    sidebar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sidebar));
    QSignalSpy requested(&sidebar, &NavigationSidebar::itemRequested);

    // The spy records the ids in click order, bottom item first.
    QTest::mouseClick(button(sidebar, QStringLiteral("Settings")), Qt::LeftButton);
    QTest::mouseClick(button(sidebar, QStringLiteral("Audio Merger")), Qt::LeftButton);
    QCOMPARE(requested.size(), 2);
    QCOMPARE(requested.at(0).at(0).toString(), QStringLiteral("settings"));
    QCOMPARE(requested.at(1).at(0).toString(), QStringLiteral("merger"));
    // The sidebar only reports; the main window decides what is active.
    QVERIFY(!button(sidebar, QStringLiteral("Audio Merger"))->property("active").toBool());
}

QTEST_MAIN(tst_navigationsidebar)
#include "tst_navigationsidebar.moc"
