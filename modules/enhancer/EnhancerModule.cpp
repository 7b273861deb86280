#include "EnhancerModule.h"

#include "EnhancerPage.h"
#include "EnhancerPresenter.h"

namespace ov {

EnhancerModule::EnhancerModule(AppServices services, QObject* parent)
    : ToolModuleBase(parent)
    , pageWidget(new EnhancerPage(services.mediaPlayer))
    , presenter(new EnhancerPresenter(pageWidget, services, this))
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

QWidget* EnhancerModule::page() const
{
    return pageWidget;
}

} // namespace ov
