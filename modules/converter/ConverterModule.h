#pragma once

#include "AppServices.h"
#include "ToolModuleBase.h"

namespace ov {

class ConverterPage;
class ConverterPresenter;

// The Audio Converter in the shell: creates the tool's page and presenter.
class ConverterModule : public ToolModuleBase
{
    Q_OBJECT

public:
    explicit ConverterModule(AppServices services, QObject* parent = nullptr);

    QString id() const override;
    QString title() const override;
    QIcon icon() const override;

protected:
    QWidget* createPage() override;

private:
    // Not owned: the main window's page stack takes it over.
    ConverterPage* pageWidget = nullptr;
    ConverterPresenter* presenter = nullptr;
};

} // namespace ov
