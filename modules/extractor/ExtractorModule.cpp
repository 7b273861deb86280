#include "ExtractorModule.h"

#include "PlaceholderPage.h"

namespace ov {

ExtractorModule::ExtractorModule([[maybe_unused]] AppServices services, QObject* parent)
    : ToolModuleBase(parent)
    , pageWidget(new PlaceholderPage(QStringLiteral("Audio Extractor")))
{
}

QString ExtractorModule::id() const
{
    return QStringLiteral("extractor");
}

QString ExtractorModule::title() const
{
    return QStringLiteral("Audio Extractor");
}

QIcon ExtractorModule::icon() const
{
    return QIcon(QStringLiteral(":/icons/extractor.svg"));
}

QWidget* ExtractorModule::page() const
{
    return pageWidget;
}

} // namespace ov
