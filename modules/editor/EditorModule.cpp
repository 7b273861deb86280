#include "EditorModule.h"

#include "PlaceholderPage.h"

namespace ov {

EditorModule::EditorModule([[maybe_unused]] AppServices services, QObject* parent)
    : ToolModuleBase(parent)
    , pageWidget(new PlaceholderPage(QStringLiteral("Audio Editor")))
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

QWidget* EditorModule::page() const
{
    return pageWidget;
}

} // namespace ov
