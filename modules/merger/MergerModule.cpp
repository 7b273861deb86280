/*
 * Gives the Audio Merger its id, title and icon, and on request builds its page together with the
 * presenter that drives it.
 */
#include "MergerModule.h"

#include "MergerPage.h"
#include "MergerPresenter.h"

namespace ov {

MergerModule::MergerModule(AppServices services, QObject* parent)
    : ToolModuleBase(services, parent)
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

QWidget* MergerModule::createPage()
{
    pageWidget = new MergerPage(nullptr);
    // The presenter receives the page and the shared services, and is parented to the module.
    presenter = new MergerPresenter(pageWidget, services(), this);
    return pageWidget;
}

} // namespace ov
