#include "ConverterModule.h"

#include "PlaceholderPage.h"

namespace ov {

ConverterModule::ConverterModule([[maybe_unused]] AppServices services, QObject* parent)
    : ToolModuleBase(parent)
    , pageWidget(new PlaceholderPage(QStringLiteral("Audio Converter")))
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

QWidget* ConverterModule::page() const
{
    return pageWidget;
}

} // namespace ov
