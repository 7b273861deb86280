#pragma once

#include "AppServices.h"
#include "ToolModuleBase.h"

namespace ov {

class MergerPage;
class MergerPresenter;

// The Audio Merger's entry in the module registry: it makes the page and its presenter.
class MergerModule : public ToolModuleBase
{
    Q_OBJECT

public:
    explicit MergerModule(AppServices services, QObject* parent = nullptr);

    QString id() const override;
    QString title() const override;
    QIcon icon() const override;

protected:
    QWidget* createPage() override;

private:
    // Not owned: the main window's page stack takes it over.
    MergerPage* pageWidget = nullptr;
    MergerPresenter* presenter = nullptr; // child of the module
};

} // namespace ov
