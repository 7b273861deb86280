#include "MergerModule.h"

#include "PlaceholderPage.h"

namespace ov {

MergerModule::MergerModule([[maybe_unused]] AppServices services, QObject* parent)
    : ToolModuleBase(parent)
    , pageWidget(new PlaceholderPage(QStringLiteral("Audio Merger")))
{
}

QString MergerModule::id() const
{
    return QStringLiteral("merger");
}

QString MergerModule::title() const
{
    return QStringLiteral("Audio Merger");
}

QIcon MergerModule::icon() const
{
    return QIcon(QStringLiteral(":/icons/merger.svg"));
}

QWidget* MergerModule::page() const
{
    return pageWidget;
}

} // namespace ov
