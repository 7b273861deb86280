#pragma once

#include "AppServices.h"
#include "ToolModuleBase.h"

namespace ov {

class ExtractorPage;
class ExtractorPresenter;

// The Audio Extractor's entry in the module registry: it makes the page and its presenter.
class ExtractorModule : public ToolModuleBase
{
    Q_OBJECT

public:
    explicit ExtractorModule(AppServices services, QObject* parent = nullptr);

    QString id() const override;
    QString title() const override;
    QIcon icon() const override;

protected:
    QWidget* createPage() override;

private:
    // Not owned: the main window's page stack takes it over.
    ExtractorPage* pageWidget = nullptr;
    ExtractorPresenter* presenter = nullptr; // child of the module
};

} // namespace ov
