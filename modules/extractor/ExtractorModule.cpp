/*
 * Registers the Audio Extractor under the id "extractor". On createPage() it builds the page
 * around the shared media player and makes a presenter, parented to the module, that drives the
 * page.
 */
#include "ExtractorModule.h"

#include "ExtractorPage.h"
#include "ExtractorPresenter.h"

namespace ov {

ExtractorModule::ExtractorModule(AppServices services, QObject* parent)
    : ToolModuleBase(services, parent)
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

QWidget* ExtractorModule::createPage()
{
    pageWidget = new ExtractorPage(services().mediaPlayer, nullptr);
    presenter = new ExtractorPresenter(pageWidget, services(), this);
    return pageWidget;
}

} // namespace ov
