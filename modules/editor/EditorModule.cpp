/*
 * Names the audio editor as a tool module and builds its page on request. The page is paired with
 * a presenter that is given the page and the services and is made a child of the module. Unsaved
 * changes are asked of that presenter, and a page never built reports none.
 */
#include "EditorModule.h"

#include "EditorPage.h"
#include "EditorPresenter.h"

namespace ov {

EditorModule::EditorModule(AppServices services, QObject* parent)
    : ToolModuleBase(services, parent)
{
}

QString EditorModule::id() const
{
    return QStringLiteral("editor");
}

QString EditorModule::title() const
{
    return QStringLiteral("Audio Editor");
}

QIcon EditorModule::icon() const
{
    return QIcon(QStringLiteral(":/icons/editor.svg"));
}

QWidget* EditorModule::createPage()
{
    editorPage = new EditorPage(services().mediaPlayer);
    presenter = new EditorPresenter(editorPage, services(), this);
    return editorPage;
}

bool EditorModule::hasUnsavedChanges() const
{
    // A page never built holds no edits.
    return presenter && presenter->hasUnsavedChanges();
}

} // namespace ov
