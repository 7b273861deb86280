/*
 * Registers the Vocals Extractor with its id, title and icon, and on request builds its page
 * together with the presenter that drives it.
 */
#include "VocalsModule.h"

#include "VocalsPage.h"
#include "VocalsPresenter.h"

namespace ov {

VocalsModule::VocalsModule(AppServices services, QObject* parent)
    : ToolModuleBase(services, parent)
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

// Each call makes a new page and presenter; the page has no parent until the caller places it.
QWidget* VocalsModule::createPage()
{
    pageWidget = new VocalsPage(services().mediaPlayer, nullptr);
    presenter = new VocalsPresenter(pageWidget, services(), this);
    return pageWidget;
}

} // namespace ov
