#pragma once

#include "AppServices.h"
#include "ToolModuleBase.h"

namespace ov {

class TrimmerModule : public ToolModuleBase
{
    Q_OBJECT

public:
    explicit TrimmerModule(AppServices services, QObject* parent = nullptr);

    QString id() const override;
    QString title() const override;
    QIcon icon() const override;
    QWidget* page() const override;

private:
    // Not owned: the main window's page stack takes it over.
    QWidget* pageWidget = nullptr;
};

} // namespace ov
