#pragma once

#include "AppServices.h"
#include "ToolModuleBase.h"

namespace ov {

class SettingsPage;
class SettingsPresenter;

// The program's defaults; the only module in the sidebar's bottom group.
class SettingsModule : public ToolModuleBase
{
    Q_OBJECT

public:
    explicit SettingsModule(AppServices services, QObject* parent = nullptr);

    QString id() const override;
    QString title() const override;
    QIcon icon() const override;

protected:
    QWidget* createPage() override;

private:
    // Not owned: the main window's page stack takes it over.
    SettingsPage* pageWidget = nullptr;
    SettingsPresenter* presenter = nullptr;
};

} // namespace ov
