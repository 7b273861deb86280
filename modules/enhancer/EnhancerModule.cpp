/*
 * Presents the voice enhancer as a tool module with a fixed id, title and icon. Its page and the
 * presenter that drives that page are built together when the page is first asked for.
 */
#include "EnhancerModule.h"

#include "EnhancerPage.h"
#include "EnhancerPresenter.h"

namespace ov {

EnhancerModule::EnhancerModule(AppServices services, QObject* parent)
    : ToolModuleBase(services, parent)
{
}

QString EnhancerModule::id() const
{
    return QStringLiteral("voice_enhancer");
}

QString EnhancerModule::title() const
{
    return QStringLiteral("AI Voice Enhancer");
}

QIcon EnhancerModule::icon() const
{
    return QIcon(QStringLiteral(":/icons/enhancer.svg"));
}

QWidget* EnhancerModule::createPage()
{
    pageWidget = new EnhancerPage(services().mediaPlayer);
    // The presenter is the module's child, so it is deleted with the module and not with the page.
    presenter = new EnhancerPresenter(pageWidget, services(), this);
    return pageWidget;
}

} // namespace ov
