#pragma once

#include "WindowsTaskbarProgress.h"

#include <QHash>
#include <QMainWindow>

class QStackedWidget;

namespace ov {

class ModuleRegistry;
class NavigationSidebar;
class TaskManager;
class TitleBar;
class ToolModuleBase;
class UserPrompts;

// The program's only top-level window: a frameless frame with its own title bar, the
// sidebar and one page per module, switched by module id. The page stack keeps a place for
// every module in registry order; a module's page takes its place when it is built: Home's
// before the window is shown, the others one by one once the first frame is painted, or
// at once when they are opened first.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // `taskManager` may be null; the window then shows no task progress.
    MainWindow(ModuleRegistry* registry, TaskManager* taskManager, QWidget* parent = nullptr);
    ~MainWindow() override;

    // An id without a page keeps the current page.
    void openModule(const QString& moduleId);
    // Stores the choice and starts a new instance, which reads it; the current language
    // does nothing.
    void changeLanguageAndRestart(const QString& code);
    // Where the window asks before work would be lost; without one it never asks.
    void setPrompts(UserPrompts* prompts) { m_prompts = prompts; }
    // Asks before a running job or unsaved edits would be lost; true when nothing would be,
    // or the user chose to go on.
    bool confirmLeavingWork();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void changeEvent(QEvent* event) override;

private:
    // Puts a page that `module` built into the stack, in the place kept for it.
    void adoptPage(ToolModuleBase* module, QWidget* page);
    // Builds the first page not built yet, then comes back in the next turn of the event
    // loop for the next one, so input is handled between two pages.
    void buildNextPage();
    void showAbout();

    ModuleRegistry* m_registry = nullptr;
    TaskManager* m_taskManager = nullptr;
    UserPrompts* m_prompts = nullptr;
    // The user has already agreed to lose the work: closing does not ask again.
    bool m_leavingConfirmed = false;
    TitleBar* m_titleBar = nullptr;
    NavigationSidebar* m_sidebar = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    // Module id to its module; the module builds its page on the first page().
    QHash<QString, ToolModuleBase*> m_modules;
    // The central widget's first paint starts building the pages nobody opened yet.
    bool m_firstPaintSeen = false;
    WindowsTaskbarProgress m_taskProgress;
};

} // namespace ov
