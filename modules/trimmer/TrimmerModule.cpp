#include "TrimmerModule.h"

#include "PlaceholderPage.h"

namespace ov {

TrimmerModule::TrimmerModule([[maybe_unused]] AppServices services, QObject* parent)
    : ToolModuleBase(parent)
    , pageWidget(new PlaceholderPage(QStringLiteral("Audio Trimmer")))
{
}

QString TrimmerModule::id() const
{
    return QStringLiteral("trimmer");
}

QString TrimmerModule::title() const
{
    return QStringLiteral("Audio Trimmer");
}

QIcon TrimmerModule::icon() const
{
    return QIcon(QStringLiteral(":/icons/trimmer.svg"));
}

QWidget* TrimmerModule::page() const
{
    return pageWidget;
}

} // namespace ov
