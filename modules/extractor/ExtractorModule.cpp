#include "ExtractorModule.h"

#include "ExtractorPage.h"
#include "ExtractorPresenter.h"

namespace ov {

ExtractorModule::ExtractorModule(AppServices services, QObject* parent)
    : ToolModuleBase(parent)
    , pageWidget(new ExtractorPage(services.mediaPlayer, nullptr))
    , presenter(new ExtractorPresenter(pageWidget, services, this))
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
