#include "SettingsModule.h"

#include "PlaceholderPage.h"

namespace ov {

SettingsModule::SettingsModule([[maybe_unused]] AppServices services, QObject* parent)
    : ToolModuleBase(parent)
    , pageWidget(new PlaceholderPage(QStringLiteral("Settings")))
{
}

QString SettingsModule::id() const
{
    return QStringLiteral("settings");
}

QString SettingsModule::title() const
{
    return QStringLiteral("Settings");
}

QIcon SettingsModule::icon() const
{
    return QIcon(QStringLiteral(":/icons/settings.svg"));
}

QWidget* SettingsModule::page() const
{
    return pageWidget;
}

} // namespace ov
