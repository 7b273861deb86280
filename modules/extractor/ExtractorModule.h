#pragma once

#include "AppServices.h"
#include "ToolModuleBase.h"

namespace ov {

class ExtractorModule : public ToolModuleBase
{
    Q_OBJECT

public:
    explicit ExtractorModule(AppServices services, QObject* parent = nullptr);

    QString id() const override;
    QString title() const override;
    QIcon icon() const override;
    QWidget* page() const override;

private:
    // Not owned: the main window's page stack takes it over.
    QWidget* pageWidget = nullptr;
};

} // namespace ov
