#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QWidget;

namespace ov {

// One entry of the shell: a page plus what the main window needs to file and show it.
class ToolModuleBase : public QObject
{
    Q_OBJECT

public:
    explicit ToolModuleBase(QObject* parent = nullptr);
    ~ToolModuleBase() override;

    // Fixed lower-case word; keys the page stack and the tool id of tasks.
    virtual QString id() const = 0;
    // Shown on the sidebar item as it is: module titles are not translated.
    virtual QString title() const = 0;
    virtual QIcon icon() const = 0;
    // Created by the module's constructor; the main window's page stack takes it over.
    virtual QWidget* page() const = 0;
    virtual bool showInNavigation() const;
    // Work on the page that quitting would throw away (the Audio Editor's edits).
    virtual bool hasUnsavedChanges() const;

signals:
    void openToolRequested(const QString& moduleId);
};

} // namespace ov
