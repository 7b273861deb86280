#pragma once

#include "AppServices.h"
#include "ToolModuleBase.h"

namespace ov {

class EnhancerPage;
class EnhancerPresenter;

class EnhancerModule : public ToolModuleBase
{
    Q_OBJECT

public:
    explicit EnhancerModule(AppServices services, QObject* parent = nullptr);

    QString id() const override;
    QString title() const override;
    QIcon icon() const override;

protected:
    QWidget* createPage() override;

private:
    // Not owned: the main window's page stack takes it over.
    EnhancerPage* pageWidget = nullptr;
    EnhancerPresenter* presenter = nullptr; // child of the module
};

} // namespace ov
