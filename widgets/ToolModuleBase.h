#pragma once

#include "AppServices.h"

#include <QIcon>
#include <QObject>
#include <QString>

class QWidget;

namespace ov {

// One entry of the shell: a page plus what the main window needs to file and show it.
// The page (and whatever drives it) is built at the first call of page(), so a module costs
// next to nothing until its page is wanted: start-up builds only what the first screen shows.
class ToolModuleBase : public QObject
{
    Q_OBJECT

public:
    explicit ToolModuleBase(QObject* parent = nullptr);
    // `services` is what the page and its presenter are built with.
    explicit ToolModuleBase(AppServices services, QObject* parent = nullptr);
    ~ToolModuleBase() override;

    // Fixed lower-case word; keys the page stack and the tool id of tasks.
    virtual QString id() const = 0;
    // Shown on the sidebar item as it is: module titles are not translated.
    virtual QString title() const = 0;
    virtual QIcon icon() const = 0;
    // Built by the first call, without parent; the same pointer on every call. The main
    // window's page stack takes it over.
    QWidget* page() const;
    // Whether page() has built the page yet; a module whose page was never built has no
    // presenter, hence no job and no edits.
    bool isPageBuilt() const { return builtPage != nullptr; }
    virtual bool showInNavigation() const;
    // Work on the page that quitting would throw away (the Audio Editor's edits).
    virtual bool hasUnsavedChanges() const;

    // The bundle the page will be built with. A service created after the module (the
    // shared player, which the first screen does not need) is filled in here before the
    // page is built; a page already built keeps what it was built with.
    const AppServices& services() const { return bundle; }
    void setServices(AppServices services) { bundle = services; }

signals:
    void openToolRequested(const QString& moduleId);
    // Emitted once, by the first call of page(), right before the page is built: the last
    // moment to complete the services (a direct connection).
    void pageAboutToBeBuilt();
    // Emitted once, by the call of page() that built the page.
    void pageBuilt(QWidget* page);

protected:
    // Builds the page and its presenter from services(); called once, by the first page().
    virtual QWidget* createPage() = 0;

private:
    AppServices bundle;
    QWidget* builtPage = nullptr;
};

} // namespace ov
