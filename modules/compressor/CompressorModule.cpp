#include "CompressorModule.h"

#include "PlaceholderPage.h"

namespace ov {

CompressorModule::CompressorModule([[maybe_unused]] AppServices services, QObject* parent)
    : ToolModuleBase(parent)
    , pageWidget(new PlaceholderPage(QStringLiteral("Audio Compressor")))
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

QWidget* CompressorModule::page() const
{
    return pageWidget;
}

} // namespace ov
