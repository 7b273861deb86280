#pragma once

#include "ToolModuleBase.h"

namespace ov {

class HomePage;

// The start page. It has no sidebar item and needs no services.
class HomeModule : public ToolModuleBase
{
    Q_OBJECT

public:
    explicit HomeModule(QObject* parent = nullptr);

    QString id() const override;
    QString title() const override;
    QIcon icon() const override;
    bool showInNavigation() const override;

protected:
    QWidget* createPage() override;

private:
    // Not owned: the main window's page stack takes it over.
    HomePage* pageWidget = nullptr;
};

} // namespace ov
