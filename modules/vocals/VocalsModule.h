#pragma once

#include "AppServices.h"
#include "ToolModuleBase.h"

namespace ov {

class VocalsPage;
class VocalsPresenter;

// The Vocals Extractor's entry in the module registry: it makes the page and its presenter.
class VocalsModule : public ToolModuleBase
{
    Q_OBJECT

public:
    explicit VocalsModule(AppServices services, QObject* parent = nullptr);

    QString id() const override;
    QString title() const override;
    QIcon icon() const override;

protected:
    QWidget* createPage() override;

private:
    // Not owned: the main window's page stack takes it over.
    VocalsPage* pageWidget = nullptr;
    VocalsPresenter* presenter = nullptr; // child of the module
};

} // namespace ov
