/*
 * Builds the frameless main window: a title bar above a body holding the sidebar and one page
 * stack. It connects the title bar, the sidebar and every module's signals to page switching,
 * links, the language restart and window state, and mirrors the task manager's progress onto the
 * taskbar. The stack gets one slot per registry module in registry order, and adoptPage later
 * swaps an unbuilt module's empty widget for its real page. Home is built in the constructor; the
 * central widget's first paint then starts buildNextPage, which builds the remaining pages one per
 * event-loop turn. confirmLeavingWork guards both closing and the language restart, and
 * m_leavingConfirmed stops the user from being asked twice.
 */
#include "MainWindow.h"

#include "AppLanguage.h"
#include "LinkManager.h"
#include "ModuleRegistry.h"
#include "NavigationSidebar.h"
#include "RestartCommand.h"
#include "TaskManager.h"
#include "TaskSnapshot.h"
#include "TitleBar.h"
#include "ToolModuleBase.h"
#include "UserPrompts.h"
#include "WindowEdgeResizer.h"
#include "WindowsFrameless.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ov {

namespace {

// Passed to WindowsFrameless::handleNativeEvent together with resizeBorderWidth, which is also the
// edge width handed to WindowEdgeResizer, so both resize paths use the same 7 pixels.
constexpr int titleBarHeight = 72;
constexpr int resizeBorderWidth = 7;

// Only the shown text: activating the link opens whatever the links file gives for the site.
const QString websiteLinkText = QStringLiteral(
    "<a href=\"https://orvelle.example/\" style=\"color:#075985;\">orvelle.example</a>");

// A borderless line one pixel high, filled by its style sheet; the About dialog puts one under the
// header and one above the footer.
QFrame* aboutSeparator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:#D8E1ED;border:none;"));
    return line;
}

} // namespace

MainWindow::MainWindow(ModuleRegistry* registry, TaskManager* taskManager, QWidget* parent)
    : QMainWindow(parent)
    , m_registry(registry)
    , m_taskManager(taskManager)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setMinimumSize(900, 600);

    // The window takes 88% of the available width and 85% of the height, capped at 1200 x 800. On
    // a 1920 x 1040 area that gives min(1690, 1200) = 1200 by min(884, 800) = 800. On a 1000 x 700
    // area the result, 880 x 595, is raised to the 900 x 600 minimum.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        resize(qMin(qRound(available.width() * 0.88), 1200),
               qMin(qRound(available.height() * 0.85), 800));
        // This moves the window so that its own centre, taken from the size just set, lands on the
        // centre of the available area. Without a primary screen the window keeps its default
        // position.
        move(available.center() - rect().center());
    } else {
        resize(1200, 800);
    }

    setWindowTitle(QStringLiteral("Orvelle"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/logo.svg")));

    auto* root = new QWidget(this);
    root->setObjectName(QStringLiteral("AppRoot"));
    auto* rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->setSpacing(0);

    m_titleBar = new TitleBar(root);
    auto* body = new QWidget(root);
    // The stretch factors 0 and 1 send all extra height to the body, so the title bar keeps its
    // own height.
    rootLayout->addWidget(m_titleBar, 0);
    rootLayout->addWidget(body, 1);

    auto* bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    m_sidebar = new NavigationSidebar(body);
    m_pageStack = new QStackedWidget(body);
    bodyLayout->addWidget(m_sidebar, 0);
    bodyLayout->addWidget(m_pageStack, 1);
    setCentralWidget(root);

    // The same id is used by the title bar's settings button and puts Settings in the sidebar's
    // bottom group.
    const QString settingsId = QStringLiteral("settings");
    for (ToolModuleBase* module : m_registry->modules()) {
        // The slot index equals the module's registry index, and adoptPage relies on that when it
        // looks the slot up with indexOf.
        m_modules.insert(module->id(), module);
        // A page not built yet has a bare stand-in in its place, so the stack keeps the
        // registry's order whatever order the pages are built in.
        m_pageStack->addWidget(module->isPageBuilt() ? module->page() : new QWidget(m_pageStack));
        connect(module, &ToolModuleBase::pageBuilt, this,
                [this, module](QWidget* page) { adoptPage(module, page); });
        // A module left out of navigation still gets a stack slot and can be opened by id through
        // openModule, for example from openToolRequested.
        if (module->showInNavigation())
            m_sidebar->addItem(module->id(), module->title(), module->icon(),
                               module->id() == settingsId);
        connect(module, &ToolModuleBase::openToolRequested, this, &MainWindow::openModule);
    }

    // The sidebar only reports the click. openModule switches the page and marks the active button
    // through setActive.
    connect(m_sidebar, &NavigationSidebar::itemRequested, this, &MainWindow::openModule);

    connect(m_titleBar, &TitleBar::settingsRequested, this,
            [this, settingsId] { openModule(settingsId); });
    // The window is the parent for any warning LinkManager shows when no browser can be started.
    connect(m_titleBar, &TitleBar::helpRequested, this, [this] {
        LinkManager::instance()->openLink(QStringLiteral("support"), QStringLiteral("help"), this);
    });
    connect(m_titleBar, &TitleBar::supportRequested, this, [this] {
        LinkManager::instance()->openLink(QStringLiteral("support"), QStringLiteral("contact"),
                                          this);
    });
    connect(m_titleBar, &TitleBar::aboutRequested, this, &MainWindow::showAbout);
    connect(m_titleBar, &TitleBar::languageChangeRequested, this,
            &MainWindow::changeLanguageAndRestart);
    connect(m_titleBar, &TitleBar::minimizeRequested, this, &MainWindow::showMinimized);
    // The same button maximizes a normal window and restores a maximized one.
    connect(m_titleBar, &TitleBar::maximizeRequested, this, [this] {
        if (isMaximized())
            showNormal();
        else
            showMaximized();
    });
    connect(m_titleBar, &TitleBar::closeRequested, this, &MainWindow::close);
    // The desktop's own key for quitting a program; it closes the window like Exit does.
    auto* quitShortcut = new QShortcut(QKeySequence::Quit, this);
    // ApplicationShortcut makes the key work while any window of the program has focus, not just
    // this one.
    quitShortcut->setContext(Qt::ApplicationShortcut);
    connect(quitShortcut, &QShortcut::activated, this, &MainWindow::close);

    m_taskProgress.attach(this);
    if (taskManager) {
        connect(taskManager, &TaskManager::taskChanged, this,
                [this](const TaskSnapshot& snapshot) {
                    // Each snapshot replaces what the taskbar shows. A Queued snapshot leaves the
                    // current state alone, and a failure keeps the error shown until a later
                    // Running, Succeeded or Cancelled snapshot changes it.
                    switch (snapshot.status) {
                    case TaskStatus::Running:
                        m_taskProgress.setProgress(snapshot.progress);
                        break;
                    case TaskStatus::Succeeded:
                    case TaskStatus::Cancelled:
                        m_taskProgress.clear();
                        break;
                    case TaskStatus::Failed:
                        m_taskProgress.setError();
                        break;
                    case TaskStatus::Queued:
                        break;
                    }
                });
    }

    // The first screen: the only page built before the window is shown.
    openModule(QStringLiteral("home"));
    // The root widget is the central widget, so this filter sees the first Paint that eventFilter
    // waits for. The filter is removed after that paint.
    root->installEventFilter(this);

    // No system frame offers resizing here, so the window does it from its own edges.
    new WindowEdgeResizer(this, resizeBorderWidth);
    WindowsFrameless::applyWindowEffects(this);
}

MainWindow::~MainWindow() = default;

// An unknown id returns before the stack or the sidebar is touched.
void MainWindow::openModule(const QString& moduleId)
{
    ToolModuleBase* module = m_modules.value(moduleId);
    if (!module)
        return;
    // Opened before its turn came, a page is built now (and adopted through pageBuilt).
    m_pageStack->setCurrentWidget(module->page());
    // The sidebar is hidden on Home only. setActive highlights the button with this id, or no
    // button when the module is not in navigation.
    m_sidebar->setVisible(moduleId != QLatin1String("home"));
    m_sidebar->setActive(moduleId);
}

// Example with the order Home, Converter, Merger: Merger's page is inserted at index 2, which
// pushes the empty widget to 3; that widget is then removed and deleted, and the page ends up at
// 2. The current page is checked before the removal, because removing the current widget makes the
// stack show another one.
void MainWindow::adoptPage(ToolModuleBase* module, QWidget* page)
{
    const int index = m_registry->modules().indexOf(module);
    QWidget* standIn = m_pageStack->widget(index);
    m_pageStack->insertWidget(index, page);
    if (m_pageStack->currentWidget() == standIn)
        m_pageStack->setCurrentWidget(page);
    m_pageStack->removeWidget(standIn);
    // removeWidget leaves the widget alive and still parented to the stack, so it has to be
    // deleted here.
    delete standIn;
}

// Every call scans from the start and builds only the first unbuilt page, so pages the user opened
// in the meantime are skipped. The chain stops when a scan finds every page built.
void MainWindow::buildNextPage()
{
    for (ToolModuleBase* module : m_registry->modules()) {
        if (!module->isPageBuilt()) {
            // Calling page() builds the page, and through pageBuilt adoptPage then puts it into
            // its slot.
            module->page();
            QTimer::singleShot(0, this, &MainWindow::buildNextPage);
            return;
        }
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only the first paint counts. The flag and the removed filter both stop later paints from
    // starting a second build chain.
    if (event->type() == QEvent::Paint && watched == centralWidget() && !m_firstPaintSeen) {
        m_firstPaintSeen = true;
        watched->removeEventFilter(this);
        // A zero timer fires once the event loop is back, after this frame has reached the
        // screen: the pages nobody opened yet are built while the user looks at Home, and
        // a first click on a tool finds its page ready.
        QTimer::singleShot(0, this, &MainWindow::buildNextPage);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeLanguageAndRestart(const QString& code)
{
    // Choosing the language already in use does nothing. After that, nothing is saved or restarted
    // unless the user agrees to lose the running work.
    if (AppLanguage::isLanguageActive(code))
        return;
    // The restart ends this instance: a running job or unsaved edits would go with it.
    if (!confirmLeavingWork())
        return;
    AppLanguage::saveUserLanguage(code);
    QMessageBox::information(this, tr("Language Changed"),
                             tr("Language has been changed.\nThe application will restart now."),
                             QMessageBox::Ok, QMessageBox::NoButton);

    const RestartCommand command = RestartCommand::forApplication(
        QCoreApplication::applicationFilePath(), QCoreApplication::arguments());
    // The flag is set before quitting so that closeEvent, reached when quit() offers the window a
    // close, does not ask a second time.
    if (command.startDetached()) {
        m_leavingConfirmed = true;
        QCoreApplication::quit();
        return;
    }
    // The program keeps running here, so the flag is cleared and a later close asks again.
    m_leavingConfirmed = false;
    // The choice stays saved and takes effect at the next start.
    QMessageBox::warning(this, tr("Restart Failed"),
                         tr("Unable to restart Orvelle. Please close and reopen the app manually."),
                         QMessageBox::Ok, QMessageBox::NoButton);
}

bool MainWindow::confirmLeavingWork()
{
    // With the flag set, or with no prompts object, the method returns true without asking. The
    // answer is not stored here; closeEvent and changeLanguageAndRestart set the flag themselves.
    if (m_leavingConfirmed || !m_prompts)
        return true;
    bool running = false;
    if (m_taskManager) {
        for (const TaskSnapshot& task : m_taskManager->snapshots()) {
            // A queued job counts as running work, just like one already running.
            if (task.status == TaskStatus::Queued || task.status == TaskStatus::Running)
                running = true;
        }
    }
    bool unsaved = false;
    // The || stops the calls once one module reports unsaved changes.
    for (ToolModuleBase* module : m_registry->modules())
        unsaved = unsaved || module->hasUnsavedChanges();
    if (!running && !unsaved)
        return true;

    QString text;
    if (running && unsaved)
        text = tr("A job is running, and the Audio Editor has unsaved changes. Stop the job, "
                  "discard the changes and quit?");
    else if (running)
        text = tr("A job is running. Stop it and quit?");
    else
        text = tr("Discard the unsaved changes?");
    // The confirm button reads "Stop and Quit" whenever a job is running, even when there are also
    // unsaved changes; otherwise it reads "Discard".
    const QString proceed = running ? tr("Stop and Quit") : tr("Discard");
    return m_prompts->confirm(tr("Quit Orvelle"), text, proceed);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open. Accepting it sets the flag so that another close
    // during the same shutdown does not ask again.
    if (!confirmLeavingWork()) {
        event->ignore();
        return;
    }
    m_leavingConfirmed = true;
    event->accept();
}

bool MainWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // A true from the frameless handler means it has dealt with the message and filled `result`.
    // Any other message goes to Qt's default handling.
    if (WindowsFrameless::handleNativeEvent(this, eventType, message, result, titleBarHeight,
                                            resizeBorderWidth))
        return true;
    return QMainWindow::nativeEvent(eventType, message, result);
}

void MainWindow::changeEvent(QEvent* event)
{
    // The null check covers window-state events that arrive before the constructor has created the
    // title bar.
    if (event->type() == QEvent::WindowStateChange && m_titleBar)
        m_titleBar->setMaximized(isMaximized());
    QMainWindow::changeEvent(event);
}

void MainWindow::showAbout()
{
    // The dialog lives on the stack and runs with exec(), so the method returns only after it
    // closes. Every child widget is parented to the dialog or its panel and is destroyed with it.
    QDialog dialog(this);
    dialog.setWindowTitle(tr("About Orvelle"));
    dialog.setWindowIcon(QIcon(QStringLiteral(":/icons/logo.svg")));
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setAttribute(Qt::WA_NativeWindow);
    dialog.setModal(true);
    dialog.setFixedSize(760, 430);
    dialog.setStyleSheet(QStringLiteral("QDialog { background:#FFFFFF; }"));

    auto* dialogLayout = new QVBoxLayout(&dialog);
    dialogLayout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(&dialog);
    panel->setObjectName(QStringLiteral("AboutPanel"));
    panel->setStyleSheet(QStringLiteral("QFrame#AboutPanel { background:#FFFFFF; border:none; }"));
    dialogLayout->addWidget(panel);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(32, 24, 32, 22);
    layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setSpacing(18);
    auto* logo = new QLabel(panel);
    logo->setFixedSize(62, 62);
    logo->setPixmap(QIcon(QStringLiteral(":/icons/logo.svg")).pixmap(62, 62));
    logo->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    header->addWidget(logo, 0, Qt::AlignVCenter);

    auto* nameColumn = new QVBoxLayout;
    nameColumn->setSpacing(3);
    auto* name = new QLabel(QStringLiteral("Orvelle"), panel);
    name->setStyleSheet(
        QStringLiteral("font-size:27px;font-weight:750;color:#071A3D;border:none;"));
    auto* version =
        new QLabel(tr("Version %1").arg(QCoreApplication::applicationVersion()), panel);
    version->setStyleSheet(QStringLiteral("font-size:14px;color:#0F172A;border:none;"));
    nameColumn->addWidget(name);
    nameColumn->addWidget(version);
    header->addLayout(nameColumn);
    header->addStretch(1);
    layout->addLayout(header);

    layout->addSpacing(20);
    layout->addWidget(aboutSeparator(panel));
    layout->addSpacing(18);

    auto* description = new QLabel(
        tr("Orvelle is a fast, clean all-in-one audio toolkit. Convert, merge, extract, "
           "compress, trim, edit, separate, and enhance audio - all processed locally on your "
           "device, with no cloud upload required."),
        panel);
    description->setWordWrap(true);
    description->setStyleSheet(
        QStringLiteral("font-size:14px;line-height:1.35;color:#0F172A;border:none;"));
    layout->addWidget(description);

    layout->addSpacing(22);
    // The stretch takes the fixed dialog height left over after the description and pushes the
    // second line and the footer to the bottom.
    layout->addStretch(1);
    layout->addWidget(aboutSeparator(panel));
    layout->addSpacing(16);

    auto* footer = new QHBoxLayout;
    auto* linkColumn = new QVBoxLayout;
    linkColumn->setSpacing(6);
    auto* website = new QLabel(websiteLinkText, panel);
    website->setTextFormat(Qt::RichText);
    website->setStyleSheet(QStringLiteral("font-size:12px;border:none;"));
    // With this off, Qt never opens the label's own href. linkActivated hands the click to
    // LinkManager instead.
    website->setOpenExternalLinks(false);
    website->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The dialog is the parent for link warnings. Capturing it by reference holds because the
    // connection ends with the dialog, which exists for every click made during exec().
    connect(website, &QLabel::linkActivated, &dialog, [&dialog] {
        LinkManager::instance()->openLink(QStringLiteral("website"), QStringLiteral("home"),
                                          &dialog);
    });
    linkColumn->addWidget(website);
    footer->addLayout(linkColumn);
    footer->addStretch(1);
    auto* ok = new QPushButton(tr("OK"), panel);
    ok->setObjectName(QStringLiteral("AboutOkButton"));
    ok->setCursor(Qt::PointingHandCursor);
    ok->setFocusPolicy(Qt::NoFocus);
    // The size lives in the button's own sheet: the application's button minimum (42 px plus
    // padding) would otherwise win over a fixed size at the next polish. The sheet counts
    // the content box, so 80 x 34 plus 20-pixel side padding give 120 x 34.
    ok->setStyleSheet(QStringLiteral(
        "QPushButton { background:#1677FF;color:#FFFFFF;border:none;border-radius:9px; "
        "font-size:14px;font-weight:600;padding:0 20px;outline:none; "
        "min-width:80px;max-width:80px;min-height:34px;max-height:34px; }"
        "QPushButton:hover { background:#0B6BFF; }"
        "QPushButton:pressed { background:#095DDE; }"));
    // OK only accepts the dialog; the dialog returns no value the method uses.
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    footer->addWidget(ok, 0, Qt::AlignBottom);
    layout->addLayout(footer);

    WindowsFrameless::applyNativeDialogEffects(&dialog);
    dialog.exec();
}

} // namespace ov
