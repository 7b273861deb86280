#pragma once

#include "AppServices.h"
#include "ToolModuleBase.h"

namespace ov {

class CompressorPage;
class CompressorPresenter;

// The Audio Compressor's entry in the module registry.
class CompressorModule : public ToolModuleBase
{
    Q_OBJECT

public:
    explicit CompressorModule(AppServices services, QObject* parent = nullptr);

    QString id() const override;
    QString title() const override;
    QIcon icon() const override;

protected:
    QWidget* createPage() override;

private:
    // Not owned: the main window's page stack takes it over.
    CompressorPage* pageWidget = nullptr;
    CompressorPresenter* presenter = nullptr; // child of the module
};

} // namespace ov
