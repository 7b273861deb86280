/*
 * Registers the Audio Compressor tool: its id, title and icon, plus the page and presenter that
 * are built on request.
 */
#include "CompressorModule.h"

#include "CompressorPage.h"
#include "CompressorPresenter.h"

namespace ov {

CompressorModule::CompressorModule(AppServices services, QObject* parent)
    : ToolModuleBase(services, parent)
{
}

QString CompressorModule::id() const
{
    return QStringLiteral("compressor");
}

QString CompressorModule::title() const
{
    return QStringLiteral("Audio Compressor");
}

QIcon CompressorModule::icon() const
{
    return QIcon(QStringLiteral(":/icons/compressor.svg"));
}

// The presenter is parented to the module; the page is returned with no parent, for the caller to
// place.
QWidget* CompressorModule::createPage()
{
    pageWidget = new CompressorPage;
    presenter = new CompressorPresenter(pageWidget, services(), this);
    return pageWidget;
}

} // namespace ov
