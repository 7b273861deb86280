#include "EnhancerModule.h"

#include "PlaceholderPage.h"

namespace ov {

EnhancerModule::EnhancerModule([[maybe_unused]] AppServices services, QObject* parent)
    : ToolModuleBase(parent)
    , pageWidget(new PlaceholderPage(QStringLiteral("AI Voice Enhancer")))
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
