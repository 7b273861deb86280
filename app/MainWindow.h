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

// The program's only top-level window: a frameless frame with its own title bar, the
// sidebar and one page per module, switched by module id.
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

protected:
    void closeEvent(QCloseEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void changeEvent(QEvent* event) override;

private:
    void showAbout();

    ModuleRegistry* m_registry = nullptr;
    TitleBar* m_titleBar = nullptr;
    NavigationSidebar* m_sidebar = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    QHash<QString, QWidget*> m_pages;
    WindowsTaskbarProgress m_taskProgress;
};

} // namespace ov
