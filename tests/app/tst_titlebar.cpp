/*
 * Tests the title bar widget: the main menu reached through its tool button, that menu's Language
 * submenu, the window buttons, and how the bar reacts to double clicks and mouse presses. init
 * clears the isolated settings and builds a new 1000 by 72 bar, so no saved language carries over
 * between tests. Menu and button cases are table driven: each row pairs an entry's text, or a
 * button's accessible name, with the TitleBar signal it must emit, and the test checks that this
 * signal fires. Menu entries are looked up by their visible text.
 */
#include "AppLanguage.h"
#include "TestServices.h"
#include "TitleBar.h"

#include <QtTest>

#include <QAbstractButton>
#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

#include <iterator>
#include <memory>
#include <vector>

using namespace ov;

class tst_titlebar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void languageMenu();
    void languageTickFollowsSavedChoice();
    void languageChoiceIsRequested();
    void menuEntries_data();
    void menuEntries();
    void windowButtons_data();
    void windowButtons();
    void doubleClick();
    void pressOnBarIsAccepted();

private:
    QMenu* mainMenu() const;
    QMenu* languageSubmenu() const;
    QAction* entry(const QString& text) const;

    QTemporaryDir m_settingsDir;
    std::unique_ptr<TitleBar> m_bar;
};

// The main menu is the menu of the first QToolButton child found in the bar.
QMenu* tst_titlebar::mainMenu() const
{
    return m_bar->findChild<QToolButton*>()->menu();
}

QMenu* tst_titlebar::languageSubmenu() const
{
    // Returns null when no "Language" entry exists, so callers fail at their own QVERIFY and do
    // not crash.
    QAction* action = entry(QStringLiteral("Language"));
    return action ? action->menu() : nullptr;
}

// Returns the first top-level action whose text matches exactly, or null.
QAction* tst_titlebar::entry(const QString& text) const
{
    const QList<QAction*> actions = mainMenu()->actions();
    for (QAction* action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void tst_titlebar::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    QVERIFY(test::isolateSettings(m_settingsDir));
}

void tst_titlebar::init()
{
    QSettings().clear();
    m_bar = std::make_unique<TitleBar>();
    // With this size, y 36 is the vertical middle and x 500 the horizontal middle; doubleClick and
    // pressOnBarIsAccepted rely on these points.
    m_bar->resize(1000, 72);
}

void tst_titlebar::languageMenu()
{
    QMenu* menu = languageSubmenu();
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    // Each language is written in its own script. The order must match
    // AppLanguage::supportedLanguages, because action i is compared with code i.
    const QStringList labels = {
        QStringLiteral("English"),    QString::fromUtf8("繁體中文"), QString::fromUtf8("Français"),
        QStringLiteral("Deutsch"),    QString::fromUtf8("日本語"),   QString::fromUtf8("Español"),
        QString::fromUtf8("한국어"),  QStringLiteral("Nederlands"),  QString::fromUtf8("Português"),
        QStringLiteral("Italiano"),   QString::fromUtf8("العربية"), QString::fromUtf8("Türkçe"),
    };
    QCOMPARE(actions.size(), labels.size());
    const QStringList codes = AppLanguage::supportedLanguages();
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions.at(i)->text(), labels.at(i));
        QCOMPARE(actions.at(i)->data().toString(), codes.at(i));
        QVERIFY(actions.at(i)->isCheckable());
        // An exclusive group means at most one language can carry the tick.
        QVERIFY(actions.at(i)->actionGroup() && actions.at(i)->actionGroup()->isExclusive());
    }
}

void tst_titlebar::languageTickFollowsSavedChoice()
{
    QMenu* menu = languageSubmenu();
    auto checkedCodes = [menu] {
        QStringList codes;
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions) {
            if (action->isChecked())
                codes.append(action->data().toString());
        }
        return codes;
    };

    // Emitting aboutToShow directly runs whatever refresh the bar attached to it, without opening
    // the menu. With nothing saved, the system language is ticked.
    emit menu->aboutToShow();
    QCOMPARE(checkedCodes(), QStringList(AppLanguage::systemLanguage()));

    // The saved form "zh-Hant" is shown as a tick on the action whose code is "zh_TW".
    AppLanguage::saveUserLanguage(QStringLiteral("zh-Hant"));
    emit menu->aboutToShow();
    QCOMPARE(checkedCodes(), QStringList(QStringLiteral("zh_TW")));

    // A choice that did not lead to a restart: the tick goes back to what is in force.
    menu->actions().at(3)->trigger();
    // Index 3 is Deutsch. The exclusive group moves the tick to "de" as soon as it is triggered.
    QCOMPARE(checkedCodes(), QStringList(QStringLiteral("de")));
    emit menu->aboutToShow();
    QCOMPARE(checkedCodes(), QStringList(QStringLiteral("zh_TW")));
}

void tst_titlebar::languageChoiceIsRequested()
{
    QSignalSpy requested(m_bar.get(), &TitleBar::languageChangeRequested);
    const QList<QAction*> actions = languageSubmenu()->actions();
    // Index 1 is 繁體中文 and index 0 is English; each request carries the action's code, in the order
    // of the triggers.
    actions.at(1)->trigger();
    actions.at(0)->trigger();
    QCOMPARE(requested.size(), 2);
    QCOMPARE(requested.at(0).at(0).toString(), QStringLiteral("zh_TW"));
    QCOMPARE(requested.at(1).at(0).toString(), QStringLiteral("en"));
}

namespace {

using BarSignal = void (TitleBar::*)();

// Entries of the main menu; "Exit" emits closeRequested, the same signal as the Close window
// button.
const struct
{
    const char* text;
    BarSignal signal;
} menuSignals[] = {
    {"About Orvelle", &TitleBar::aboutRequested},
    {"Help", &TitleBar::helpRequested},
    {"Support", &TitleBar::supportRequested},
    {"Settings", &TitleBar::settingsRequested},
    {"Exit", &TitleBar::closeRequested},
};

// Buttons matched by accessible name. "Help" emits the same signal as the Help menu entry.
const struct
{
    const char* name;
    BarSignal signal;
} buttonSignals[] = {
    {"Close", &TitleBar::closeRequested},
    {"Minimize", &TitleBar::minimizeRequested},
    {"Maximize", &TitleBar::maximizeRequested},
    {"Help", &TitleBar::helpRequested},
};

} // namespace

void tst_titlebar::menuEntries_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(menuSignals)); ++i)
        QTest::newRow(menuSignals[i].text) << i;
}

void tst_titlebar::menuEntries()
{
    QFETCH(int, row);

    QStringList texts;
    const QList<QAction*> actions = mainMenu()->actions();
    for (QAction* action : actions)
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    // Separators are recorded as "-", so the comparison checks both the order of the entries and
    // how they are grouped.
    QCOMPARE(texts, (QStringList{"About Orvelle", "-", "Language", "-", "Help", "Support",
                                 "Settings", "-", "Exit"}));

    // Exactly the one signal of the entry.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& s : menuSignals)
        spies.push_back(std::make_unique<QSignalSpy>(m_bar.get(), s.signal));
    entry(QString::fromUtf8(menuSignals[row].text))->trigger();
    for (size_t i = 0; i < spies.size(); ++i) {
        // Signals are compared as member pointers, so the expected spy is found by its signal and
        // not by its position in the table.
        const bool sameSignal = menuSignals[i].signal == menuSignals[row].signal;
        QCOMPARE(spies.at(i)->size(), sameSignal ? 1 : 0);
    }
}

void tst_titlebar::windowButtons_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(buttonSignals)); ++i)
        QTest::newRow(buttonSignals[i].name) << i;
}

void tst_titlebar::windowButtons()
{
    QFETCH(int, row);
    const QString name = QString::fromUtf8(buttonSignals[row].name);

    // The bar is shown and exposed first, so clicks land on laid-out buttons with real sizes.
    m_bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
    QAbstractButton* target = nullptr;
    const QList<QAbstractButton*> buttons = m_bar->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->accessibleName() == name)
            target = button;
    }
    QVERIFY(target);
    QCOMPARE(target->toolTip(), name);
    // The window buttons must not take keyboard focus when clicked.
    QCOMPARE(target->focusPolicy(), Qt::NoFocus);

    QSignalSpy spy(m_bar.get(), buttonSignals[row].signal);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    QCOMPARE(spy.size(), 1);
}

void tst_titlebar::doubleClick()
{
    m_bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
    QSignalSpy maximize(m_bar.get(), &TitleBar::maximizeRequested);
    // The middle of the bar, away from its buttons. A right double click there must not ask to
    // maximize.
    const QPoint empty(m_bar->width() / 2, 36);

    QTest::mouseDClick(m_bar.get(), Qt::RightButton, {}, empty);
    QCOMPARE(maximize.size(), 0);
    QTest::mouseDClick(m_bar.get(), Qt::LeftButton, {}, empty);
    QCOMPARE(maximize.size(), 1);
    // The logo and the name let the pointer through to the bar.
    QTest::mouseDClick(m_bar.get(), Qt::LeftButton, {}, QPoint(130, 36));
    QCOMPARE(maximize.size(), 2);
}

// Without a window manager the system move is refused; a left press must still be taken,
// other buttons are left to the base.
void tst_titlebar::pressOnBarIsAccepted()
{
    m_bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
    const QPointF at(500, 36);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        // The event is built by hand and sent directly, so its accepted state can be read
        // afterwards. A release follows each press, so no button stays logically held for the next
        // round.
        QMouseEvent press(QEvent::MouseButtonPress, at, m_bar->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(m_bar.get(), &press);
        // Only the left press is accepted.
        QCOMPARE(press.isAccepted(), button == Qt::LeftButton);
        QMouseEvent release(QEvent::MouseButtonRelease, at, m_bar->mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_bar.get(), &release);
    }
}

// QTEST_MAIN is needed here because showing the bar requires a GUI application.
QTEST_MAIN(tst_titlebar)
#include "tst_titlebar.moc"
