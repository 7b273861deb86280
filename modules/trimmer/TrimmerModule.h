#pragma once

#include "AppServices.h"
#include "ToolModuleBase.h"

namespace ov {

class TrimmerPage;
class TrimmerPresenter;

// The Audio Trimmer's entry in the module registry: it makes the page and its presenter.
class TrimmerModule : public ToolModuleBase
{
    Q_OBJECT

public:
    explicit TrimmerModule(AppServices services, QObject* parent = nullptr);

    QString id() const override;
    QString title() const override;
    QIcon icon() const override;

protected:
    QWidget* createPage() override;

private:
    // Not owned: the main window's page stack takes it over.
    TrimmerPage* pageWidget = nullptr;
    TrimmerPresenter* presenter = nullptr; // child of the module
};

} // namespace ov
