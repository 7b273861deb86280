#include "ConverterModule.h"

#include "ConverterPage.h"
#include "ConverterPresenter.h"

namespace ov {

ConverterModule::ConverterModule(AppServices services, QObject* parent)
    : ToolModuleBase(services, parent)
{
}

QString ConverterModule::id() const
{
    return QStringLiteral("converter");
}

QString ConverterModule::title() const
{
    return QStringLiteral("Audio Converter");
}

QIcon ConverterModule::icon() const
{
    return QIcon(QStringLiteral(":/icons/converter.svg"));
}

QWidget* ConverterModule::createPage()
{
    pageWidget = new ConverterPage;
    presenter = new ConverterPresenter(pageWidget, services(), this);
    return pageWidget;
}

} // namespace ov
