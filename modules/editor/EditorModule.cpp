#include "EditorModule.h"

#include "EditorPage.h"
#include "EditorPresenter.h"

namespace ov {

EditorModule::EditorModule(AppServices services, QObject* parent)
    : ToolModuleBase(parent)
    , editorPage(new EditorPage(services.mediaPlayer))
{
    presenter = new EditorPresenter(editorPage, services, this);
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

QWidget* EditorModule::page() const
{
    return editorPage;
}

bool EditorModule::hasUnsavedChanges() const
{
    return presenter->hasUnsavedChanges();
}

} // namespace ov
