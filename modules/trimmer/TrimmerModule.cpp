/*
 * Registers the Audio Trimmer under the id "trimmer" and builds its page, wiring it to a presenter
 * that has the module as its parent.
 */
#include "TrimmerModule.h"

#include "TrimmerPage.h"
#include "TrimmerPresenter.h"

namespace ov {

TrimmerModule::TrimmerModule(AppServices services, QObject* parent)
    : ToolModuleBase(services, parent)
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

QWidget* TrimmerModule::createPage()
{
    // The page has no parent here, so whoever receives the returned widget must take ownership of
    // it.
    pageWidget = new TrimmerPage(services().mediaPlayer, nullptr);
    presenter = new TrimmerPresenter(pageWidget, services(), this);
    return pageWidget;
}

} // namespace ov
