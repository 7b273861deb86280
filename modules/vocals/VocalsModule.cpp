#include "VocalsModule.h"

#include "PlaceholderPage.h"

namespace ov {

VocalsModule::VocalsModule([[maybe_unused]] AppServices services, QObject* parent)
    : ToolModuleBase(parent)
    , pageWidget(new PlaceholderPage(QStringLiteral("Vocals Extractor")))
{
}

QString VocalsModule::id() const
{
    return QStringLiteral("vocals_extractor");
}

QString VocalsModule::title() const
{
    return QStringLiteral("Vocals Extractor");
}

QIcon VocalsModule::icon() const
{
    return QIcon(QStringLiteral(":/icons/vocals.svg"));
}

QWidget* VocalsModule::page() const
{
    return pageWidget;
}

} // namespace ov
