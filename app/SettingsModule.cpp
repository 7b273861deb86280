/*
 * Gives the settings module its id, title and icon, and builds its page on demand: a SettingsPage
 * connected to the settings service through a SettingsPresenter.
 */
#include "SettingsModule.h"

#include "SettingsPage.h"
#include "SettingsPresenter.h"

namespace ov {

SettingsModule::SettingsModule(AppServices services, QObject* parent)
    : ToolModuleBase(services, parent)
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

QWidget* SettingsModule::createPage()
{
    pageWidget = new SettingsPage;
    // The presenter is parented to the module, so it lives as long as the module rather than the
    // page.
    presenter = new SettingsPresenter(pageWidget, services().settings, this);
    return pageWidget;
}

} // namespace ov
