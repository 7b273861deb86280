/*
 * Plugs the start page into the module system: it builds a HomePage on demand, forwards the page's
 * tool requests as openToolRequested, and keeps out of navigation.
 */
#include "HomeModule.h"

#include "HomePage.h"

namespace ov {

HomeModule::HomeModule(QObject* parent)
    : ToolModuleBase(parent)
{
}

QString HomeModule::id() const
{
    return QStringLiteral("home");
}

QString HomeModule::title() const
{
    return QStringLiteral("Home");
}

QIcon HomeModule::icon() const
{
    return QIcon(QStringLiteral(":/icons/home.svg"));
}

QWidget* HomeModule::createPage()
{
    pageWidget = new HomePage;
    connect(pageWidget, &HomePage::toolRequested, this, &ToolModuleBase::openToolRequested);
    return pageWidget;
}

bool HomeModule::showInNavigation() const
{
    return false;
}

} // namespace ov
