/*
 * Tests the main window with Qt Test. Before each test, init() builds fresh test services, a
 * module registry from their bundle and a MainWindow wired to that registry, the task manager and
 * the scripted prompts; cleanup() tears them down afterwards. Tests reach into the window through
 * its child widgets: the stacked widget with one page per module, the navigation sidebar with its
 * "NavButton" buttons, the title bar and the home page's "ToolCard" buttons. They drive it through
 * openModule, directly emitted signals and simulated mouse input. Many tests show the window and
 * wait for it to be exposed first, because sidebar layout, building pages in the background and
 * routing clicks only happen on screen. The prompts service replays queued answers and records
 * each question, so the close and restart tests can check both what was asked and what the user
 * chose.
 */
#include "AppLanguage.h"
#include "EditorPage.h"
#include "LinkManager.h"
#include "MainWindow.h"
#include "ModuleRegistry.h"
#include "NavigationSidebar.h"
#include "TestServices.h"
#include "TitleBar.h"
#include "ToolModuleBase.h"
#include "TestWait.h"

#include <QtTest>

#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QStackedWidget>

#include <algorithm>

using namespace ov;

// Qt Test runs these private slots in declaration order, calling init() before each one and
// cleanup() after it; each slot ending in _data supplies the rows for the slot of the same name
// without that suffix.
class tst_mainwindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void frameAndSize();
    void fillsStackAndSidebar();
    void startsOnHome();
    void buildsToolPagesAfterTheFirstPaint();
    void toolOpenedEarlyIsBuiltAtOnce();
    void closesWithPagesNeverBuilt();
    void openModule_data();
    void openModule();
    void unknownIdKeepsPage_data();
    void unknownIdKeepsPage();
    void sidebarClickOpensPage_data();
    void sidebarClickOpensPage();
    void moduleRequestOpensPage();
    void titleBarSettingsOpensSettings();
    void homeCardOpensTool_data();
    void homeCardOpensTool();
    void titleBarLinks_data();
    void titleBarLinks();
    void activeLanguageDoesNothing();
    void taskStatesAreAccepted();
    void doubleClickTogglesMaximized();
    void closeAsksOnlyWhenWorkWouldBeLost_data();
    void closeAsksOnlyWhenWorkWouldBeLost();
    void languageRestartAsksFirst();

private:
    // The helpers look widgets up again on every call, so they always see the current window;
    // pageOf dereferences find() directly, so it may only be given registered ids.
    QStackedWidget* stack() const { return m_window->findChild<QStackedWidget*>(); }
    NavigationSidebar* sidebar() const { return m_window->findChild<NavigationSidebar*>(); }
    QWidget* pageOf(const QString& id) const { return m_registry->find(id)->page(); }
    // Matches buttons by their visible text and returns null when none matches; tests use the null
    // both to fail on a missing button and to check that Home has none.
    QPushButton* navButton(const QString& title) const;

    // Lives for the whole test case, because initTestCase points settings into it only once.
    QTemporaryDir m_settingsDir;
    std::unique_ptr<test::TestServices> m_services;
    std::unique_ptr<ModuleRegistry> m_registry;
    std::unique_ptr<MainWindow> m_window;
};

QPushButton* tst_mainwindow::navButton(const QString& title) const
{
    const QList<QPushButton*> buttons =
        sidebar()->findChildren<QPushButton*>(QStringLiteral("NavButton"));
    for (QPushButton* button : buttons) {
        if (button->text() == title)
            return button;
    }
    return nullptr;
}

void tst_mainwindow::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    // Isolation must succeed before any test reads or writes QSettings; activeLanguageDoesNothing,
    // for instance, clears them outright.
    QVERIFY(test::isolateSettings(m_settingsDir));
}

void tst_mainwindow::init()
{
    m_services = std::make_unique<test::TestServices>();
    m_registry = std::make_unique<ModuleRegistry>(m_services->bundle());
    m_window = std::make_unique<MainWindow>(m_registry.get(), m_services->taskManager.get());
    // With the prompts set, every confirmation goes to the scripted test prompts instead of a real
    // dialog that would block the run.
    m_window->setPrompts(m_services->prompts.get());
}

void tst_mainwindow::cleanup()
{
    // The teardown order is the reverse of construction: the window was handed raw pointers into
    // the registry and the task manager, and the registry was built from the services' bundle.
    m_window.reset();
    m_registry.reset();
    m_services.reset();
}

void tst_mainwindow::frameAndSize()
{
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Orvelle"));
    QCOMPARE(m_window->centralWidget()->objectName(), QStringLiteral("AppRoot"));

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = m_window->size();
    // Worked example: on a 1920x1040 available area, the width is qBound(900, 1690, 1200) = 1200
    // and the height is qBound(600, 884, 800) = 800; on a 1000x700 area, 880 rises to 900 and 595
    // rises to 600.
    QCOMPARE(size.width(), qBound(900, qRound(available.width() * 0.88), 1200));
    QCOMPARE(size.height(), qBound(600, qRound(available.height() * 0.85), 800));
    QCOMPARE(m_window->pos(), available.center() - m_window->rect().center());
}

void tst_mainwindow::fillsStackAndSidebar()
{
    // Ten pages but only nine buttons: Home has a page and no sidebar button, which the last line
    // of this test confirms.
    QCOMPARE(stack()->count(), 10);
    for (int i = 0; i < m_registry->modules().size(); ++i) {
        QWidget* page = m_registry->modules().at(i)->page();
        QCOMPARE(stack()->widget(i), page);
        QCOMPARE(page->parentWidget(), stack());
    }
    // The count is checked again after page() has been fetched for every module, so fetching a
    // page must fill its existing slot in the stack and never add another widget.
    QCOMPARE(stack()->count(), 10);

    const QList<QPushButton*> buttons =
        sidebar()->findChildren<QPushButton*>(QStringLiteral("NavButton"));
    QCOMPARE(buttons.size(), 9);

    // Top group in registry order, Settings alone at the bottom edge.
    m_window->show();
    // A tool is opened because the sidebar is hidden on Home, and button positions only mean
    // something once the window has been laid out on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->openModule(QStringLiteral("converter"));
    const QStringList topTitles = {
        QStringLiteral("Audio Converter"),  QStringLiteral("Audio Merger"),
        QStringLiteral("Audio Extractor"),  QStringLiteral("Audio Compressor"),
        QStringLiteral("Audio Trimmer"),    QStringLiteral("Audio Editor"),
        QStringLiteral("Vocals Extractor"), QStringLiteral("AI Voice Enhancer"),
    };
    int previousY = -1;
    for (const QString& title : topTitles) {
        QPushButton* button = navButton(title);
        QVERIFY2(button, qPrintable(title));
        const int y = button->mapTo(sidebar(), QPoint(0, 0)).y();
        QVERIFY2(y > previousY, qPrintable(title));
        previousY = y;
    }
    QPushButton* settings = navButton(QStringLiteral("Settings"));
    QVERIFY(settings);
    const QRect settingsRect(settings->mapTo(sidebar(), QPoint(0, 0)), settings->size());
    // Settings must start more than 64 pixels below the last top button and end within 21 pixels
    // of the sidebar's bottom edge.
    QVERIFY(settingsRect.top() > previousY + 64);
    QVERIFY(sidebar()->height() - settingsRect.bottom() <= 20 + 1);
    QVERIFY(!navButton(QStringLiteral("Home")));
}

void tst_mainwindow::startsOnHome()
{
    QCOMPARE(stack()->currentWidget(), pageOf(QStringLiteral("home")));
    QVERIFY(sidebar()->isHidden());
}

// Only the first screen is built before the window is shown; the tools' pages follow once it
// has been painted, each into its own place in the stack.
void tst_mainwindow::buildsToolPagesAfterTheFirstPaint()
{
    const QList<ToolModuleBase*>& modules = m_registry->modules();
    QCOMPARE(stack()->count(), modules.size());
    // Before the window is shown, only Home's page exists, yet the stack already holds one entry
    // per module.
    for (ToolModuleBase* module : modules)
        QCOMPARE(module->isPageBuilt(), module->id() == QLatin1String("home"));

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The tool pages are built from the event loop after the first paint, so the check is retried
    // for up to 10000 instead of being tested once.
    OV_TRY_VERIFY(std::all_of(modules.begin(), modules.end(),
                              [](ToolModuleBase* module) { return module->isPageBuilt(); }),
                  10000);
    QCOMPARE(stack()->count(), modules.size());
    for (int i = 0; i < modules.size(); ++i)
        QCOMPARE(stack()->widget(i), modules.at(i)->page());
    // Building in the background changes nothing a user sees.
    QCOMPARE(stack()->currentWidget(), pageOf(QStringLiteral("home")));
    QVERIFY(sidebar()->isHidden());
}

// A tool opened before its turn (a click in the first moments) is built there and then,
// shown at once and filed in its own place; the others wait.
void tst_mainwindow::toolOpenedEarlyIsBuiltAtOnce()
{
    ToolModuleBase* trimmer = m_registry->find(QStringLiteral("trimmer"));
    QVERIFY(!trimmer->isPageBuilt());
    m_window->openModule(QStringLiteral("trimmer"));
    QVERIFY(trimmer->isPageBuilt());
    QCOMPARE(stack()->currentWidget(), trimmer->page());
    // The page built early sits at its module's registry index; it is not appended to the end of
    // the stack.
    QCOMPARE(stack()->widget(m_registry->modules().indexOf(trimmer)), trimmer->page());
    QCOMPARE(stack()->count(), m_registry->modules().size());
    // The editor was never requested, so it must still be unbuilt; only the tool that was opened
    // gets built.
    QVERIFY(!m_registry->find(QStringLiteral("editor"))->isPageBuilt());
    QVERIFY(navButton(QStringLiteral("Audio Trimmer"))->property("active").toBool());
}

// Quitting asks about work only where work can be: a page never built has no job and no
// edits, and asking does not build it.
void tst_mainwindow::closesWithPagesNeverBuilt()
{
    // The single queued answer would refuse to quit if a question were asked, so passing with zero
    // questions shows that nothing was asked.
    m_services->prompts->answers = {false};
    QVERIFY(m_window->confirmLeavingWork());
    QVERIFY(m_window->close());
    QCOMPARE(m_services->prompts->questions.size(), 0);
    for (ToolModuleBase* module : m_registry->modules())
        QCOMPARE(module->isPageBuilt(), module->id() == QLatin1String("home"));
    // The window and registry are destroyed inside the test, so tearing down with unbuilt pages is
    // also covered; cleanup's later reset() calls on the empty pointers do nothing.
    m_window.reset();
    m_registry.reset();
}

void tst_mainwindow::openModule_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("activeTitle"); // empty: no item active; sidebar hidden

    // Each row pairs a module id with the sidebar title expected to be active after opening it.
    static const struct
    {
        const char* id;
        const char* activeTitle;
    } cases[] = {
        {"converter", "Audio Converter"}, {"merger", "Audio Merger"},
        {"extractor", "Audio Extractor"}, {"compressor", "Audio Compressor"},
        {"trimmer", "Audio Trimmer"},     {"editor", "Audio Editor"},
        {"vocals_extractor", "Vocals Extractor"}, {"voice_enhancer", "AI Voice Enhancer"},
        {"settings", "Settings"},         {"home", ""},
    };
    for (const auto& c : cases)
        QTest::newRow(c.id) << QString::fromUtf8(c.id) << QString::fromUtf8(c.activeTitle);
}

void tst_mainwindow::openModule()
{
    QFETCH(QString, id);
    QFETCH(QString, activeTitle);

    // Start away from Home so that opening Home is a change too.
    m_window->openModule(QStringLiteral("editor"));
    m_window->openModule(id);

    QCOMPARE(stack()->currentWidget(), pageOf(id));
    // The sidebar is hidden exactly when no title is expected, which in these rows happens only
    // for Home.
    QCOMPARE(sidebar()->isHidden(), activeTitle.isEmpty());
    const QList<QPushButton*> buttons =
        sidebar()->findChildren<QPushButton*>(QStringLiteral("NavButton"));
    // Exactly the expected button is marked active; for Home, no button is.
    for (QPushButton* button : buttons)
        QCOMPARE(button->property("active").toBool(), button->text() == activeTitle);
}

void tst_mainwindow::unknownIdKeepsPage_data()
{
    QTest::addColumn<QString>("id");
    // Ids are matched case-sensitively and only against the id, never the title. Each of these
    // rows, the empty one included, must leave the merger page current and its button active.
    QTest::newRow("capitals") << "CONVERTER";
    QTest::newRow("title instead of id") << "Audio Trimmer";
    QTest::newRow("empty") << "";
}

void tst_mainwindow::unknownIdKeepsPage()
{
    QFETCH(QString, id);
    m_window->openModule(QStringLiteral("merger"));
    m_window->openModule(id);
    QCOMPARE(stack()->currentWidget(), pageOf(QStringLiteral("merger")));
    QVERIFY(!sidebar()->isHidden());
    QVERIFY(navButton(QStringLiteral("Audio Merger"))->property("active").toBool());
}

void tst_mainwindow::sidebarClickOpensPage_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("id");
    QTest::newRow("top group") << "Audio Compressor" << "compressor";
    QTest::newRow("bottom group") << "Settings" << "settings";
    QTest::newRow("last tool") << "AI Voice Enhancer" << "voice_enhancer";
}

void tst_mainwindow::sidebarClickOpensPage()
{
    QFETCH(QString, title);
    QFETCH(QString, id);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->openModule(QStringLiteral("converter"));

    QPushButton* button = navButton(title);
    QVERIFY(button);
    // A real click on the button, so the test covers the sidebar's signal path as well as the page
    // switch.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(stack()->currentWidget(), pageOf(id));
    QVERIFY(button->property("active").toBool());
    QVERIFY(!navButton(QStringLiteral("Audio Converter"))->property("active").toBool());
}

void tst_mainwindow::moduleRequestOpensPage()
{
    // Emitting the module's signal directly tests MainWindow's connection to it without going
    // through the home page's own widgets.
    emit m_registry->find(QStringLiteral("home"))->openToolRequested(QStringLiteral("trimmer"));
    QCOMPARE(stack()->currentWidget(), pageOf(QStringLiteral("trimmer")));
    QVERIFY(!sidebar()->isHidden());

    // Every module is connected, not only Home.
    emit m_registry->find(QStringLiteral("editor"))->openToolRequested(QStringLiteral("home"));
    QCOMPARE(stack()->currentWidget(), pageOf(QStringLiteral("home")));
}

void tst_mainwindow::titleBarSettingsOpensSettings()
{
    emit m_window->findChild<TitleBar*>()->settingsRequested();
    QCOMPARE(stack()->currentWidget(), pageOf(QStringLiteral("settings")));
    QVERIFY(navButton(QStringLiteral("Settings"))->property("active").toBool());
}

void tst_mainwindow::homeCardOpensTool_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("id");
    // The cards appear in a different order from the registry; row i expects the i-th ToolCard, in
    // findChildren order, to open ids[i].
    static const char* const ids[] = {"editor",    "converter",  "merger",  "voice_enhancer",
                                      "extractor", "compressor", "trimmer", "vocals_extractor"};
    for (int i = 0; i < int(std::size(ids)); ++i)
        QTest::newRow(ids[i]) << i << QString::fromUtf8(ids[i]);
}

void tst_mainwindow::homeCardOpensTool()
{
    QFETCH(int, card);
    QFETCH(QString, id);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QPushButton* button =
        pageOf(QStringLiteral("home"))->findChildren<QPushButton*>(QStringLiteral("ToolCard")).at(card);
    // A narrow window puts fewer cards in a row: the user scrolls to the card first.
    pageOf(QStringLiteral("home"))->findChild<QScrollArea*>()->ensureWidgetVisible(button);
    // The click goes through the window handle at a point 30 pixels into the card, so it is routed
    // as a real click would be, including through any widget lying over the card.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(m_window.get(), QPoint(30, 30)));
    QCOMPARE(stack()->currentWidget(), pageOf(id));
    QVERIFY(!sidebar()->isHidden());
}

void tst_mainwindow::titleBarLinks_data()
{
    // The help column chooses which title bar signal to emit; the address column is the one URL
    // expected to be opened.
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("address");
    QTest::newRow("help") << true << "https://orvelle.example/en/help";
    QTest::newRow("support") << false << "https://orvelle.example/en/contact";
}

// An English user's pages open at once, without asking the server first.
void tst_mainwindow::titleBarLinks()
{
    QFETCH(bool, help);
    QFETCH(QString, address);

    AppLanguage::saveUserLanguage(QStringLiteral("en"));
    QList<QUrl> opened;
    // The opener records each URL instead of launching anything, and it returns true to report
    // success.
    LinkManager::instance()->setUrlOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    auto* titleBar = m_window->findChild<TitleBar*>();
    if (help)
        emit titleBar->helpRequested();
    else
        emit titleBar->supportRequested();
    // The recording opener is replaced before the comparison, because it captures the local list
    // by reference and must not outlive this function even if the check fails.
    LinkManager::instance()->setUrlOpener([](const QUrl&) { return false; });
    QCOMPARE(opened, QList<QUrl>{QUrl(address)});
}

// Choosing the language in force must neither store a choice nor restart (nor show the
// message box, which would block this test).
void tst_mainwindow::activeLanguageDoesNothing()
{
    // Settings start empty, so if the keys are still absent afterwards, nothing during the request
    // wrote them.
    QSettings().clear();
    const QString current = AppLanguage::effectiveLanguage();
    emit m_window->findChild<TitleBar*>()->languageChangeRequested(current);
    QVERIFY(!QSettings().contains(QStringLiteral("languageManuallySelected")));
    QVERIFY(!QSettings().contains(QStringLiteral("language")));
    QCOMPARE(AppLanguage::effectiveLanguage(), current);
}

// The taskbar hook does nothing here; every task state must pass through harmlessly.
void tst_mainwindow::taskStatesAreAccepted()
{
    TaskManager* tasks = m_services->taskManager.get();
    // create returns the task's id; the updates below then take that one task through the running
    // state and each ending state.
    const QString id = tasks->create(QStringLiteral("converter"), QStringLiteral("t"), QString());
    tasks->update(id, TaskStatus::Running, 0.4, QString(), QString());
    tasks->update(id, TaskStatus::Failed, 0.4, QStringLiteral("x"), QString());
    tasks->update(id, TaskStatus::Cancelled, 0.4, QString(), QString());
    tasks->update(id, TaskStatus::Succeeded, 1.0, QString(), QString());
    QVERIFY(m_window->isEnabled());
}

void tst_mainwindow::doubleClickTogglesMaximized()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* titleBar = m_window->findChild<TitleBar*>();
    // The middle of the title bar is used as a spot without buttons, so the double-click reaches
    // the bar itself.
    const QPoint empty(titleBar->width() / 2, titleBar->height() / 2);

    QTest::mouseDClick(titleBar, Qt::LeftButton, {}, empty);
    // Maximizing goes through the window system and may finish later, so it is polled; the
    // right-button double-click is checked at once, since it must not toggle anything.
    OV_TRY_VERIFY(m_window->isMaximized(), 5000);
    QTest::mouseDClick(titleBar, Qt::LeftButton, {}, empty);
    OV_TRY_VERIFY(!m_window->isMaximized(), 5000);
    QTest::mouseDClick(titleBar, Qt::RightButton, {}, empty);
    QVERIFY(!m_window->isMaximized());
}

void tst_mainwindow::closeAsksOnlyWhenWorkWouldBeLost_data()
{
    QTest::addColumn<int>("taskStatus"); // -1: no task at all; -2: none, the edits exported
    QTest::addColumn<bool>("edited");    // the Audio Editor holds unsaved changes
    QTest::addColumn<bool>("answer");    // what the user chooses when asked
    QTest::addColumn<QString>("asked");  // the question, empty when none
    QTest::addColumn<bool>("closed");
    const QString job = QStringLiteral("A job is running. Stop it and quit?");
    const QString edits = QStringLiteral("Discard the unsaved changes?");
    // Finished and failed jobs ask nothing; queued and running jobs ask the job question; unsaved
    // edits ask the edits question; whether the window closes follows the queued answer.
    QTest::newRow("nothing running") << -1 << false << false << QString() << true;
    QTest::newRow("finished job") << int(TaskStatus::Succeeded) << false << false << QString() << true;
    QTest::newRow("failed job") << int(TaskStatus::Failed) << false << false << QString() << true;
    QTest::newRow("queued job, go back") << int(TaskStatus::Queued) << false << false << job << false;
    QTest::newRow("running job, go back") << int(TaskStatus::Running) << false << false << job << false;
    QTest::newRow("running job, stop") << int(TaskStatus::Running) << false << true << job << true;
    QTest::newRow("unsaved edits, go back") << -1 << true << false << edits << false;
    QTest::newRow("unsaved edits, discard") << -1 << true << true << edits << true;
    // Written out by an export of the whole edit.
    QTest::newRow("exported edits") << -2 << true << false << QString() << true;
}

void tst_mainwindow::closeAsksOnlyWhenWorkWouldBeLost()
{
    QFETCH(int, taskStatus);
    QFETCH(bool, edited);
    QFETCH(bool, answer);
    QFETCH(QString, asked);
    QFETCH(bool, closed);

    // The values -1 and -2 create no task at all.
    if (taskStatus >= 0) {
        const QString id = m_services->taskManager->create(QStringLiteral("converter"),
                                                           QStringLiteral("Convert"), QString());
        // create alone leaves the task queued, which is why the queued row skips the update.
        if (taskStatus != int(TaskStatus::Queued))
            m_services->taskManager->update(id, TaskStatus(taskStatus), 0.5, QString(), QString());
    }
    auto* editor = qobject_cast<EditorPage*>(pageOf(QStringLiteral("editor")));
    QVERIFY(editor);
    if (edited) {
        // The file path is never opened; the metadata only puts the editor into its loaded state,
        // and the split at 1000 ms inside the 3000 ms clip gives it one edit to lose.
        MediaInfo info;
        info.path = QStringLiteral("/nonexistent/song.wav");
        info.fileName = QStringLiteral("song.wav");
        info.durationMs = 3000;
        info.valid = true;
        editor->showLoaded(info);
        editor->gotoEdited(1000);
        editor->doSplit();
        if (taskStatus == -2)
            editor->markEditsKept(editor->editCount());
    }
    // Example: the "exported edits" row has edited true and taskStatus -2, so unsaved is false and
    // no question is expected.
    const bool unsaved = edited && taskStatus != -2;
    QCOMPARE(m_registry->find(QStringLiteral("editor"))->hasUnsavedChanges(), unsaved);
    // One answer is queued, because each row expects at most one question.
    m_services->prompts->answers = {answer};
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // close() returns false when the user chooses to go back, and the window then stays visible.
    QCOMPARE(m_window->close(), closed);
    QCOMPARE(m_window->isVisible(), !closed);
    QCOMPARE(m_services->prompts->questions.size(), asked.isEmpty() ? 0 : 1);
    if (!asked.isEmpty())
        QCOMPARE(m_services->prompts->questions.first().text, asked);
    // Going back keeps the edits.
    QCOMPARE(editor->hasUnsavedChanges(), unsaved);
}

void tst_mainwindow::languageRestartAsksFirst()
{
    // Going back keeps the running job and the language: nothing is saved, nothing restarts.
    const QString before = AppLanguage::effectiveLanguage();
    // A language different from the current one is chosen, so the request really is a change.
    const QString other = before == QLatin1String("de") ? QStringLiteral("fr") : QStringLiteral("de");
    // The task is created and not updated, so it stays queued; that still counts as work, which is
    // why the restart must ask first.
    m_services->taskManager->create(QStringLiteral("converter"), QStringLiteral("Convert"), QString());
    m_services->prompts->answers = {false};
    m_window->changeLanguageAndRestart(other);
    // Exactly one question is asked, and answering no leaves the language in force unchanged.
    QCOMPARE(m_services->prompts->questions.size(), 1);
    QCOMPARE(AppLanguage::effectiveLanguage(), before);
}

// QTEST_MAIN creates the application object that widgets need; the moc include is required because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
