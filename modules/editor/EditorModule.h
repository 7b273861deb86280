#pragma once

#include "AppServices.h"
#include "ToolModuleBase.h"

namespace ov {

class EditorPage;
class EditorPresenter;

class EditorModule : public ToolModuleBase
{
    Q_OBJECT

public:
    explicit EditorModule(AppServices services, QObject* parent = nullptr);

    QString id() const override;
    QString title() const override;
    QIcon icon() const override;
    bool hasUnsavedChanges() const override;

protected:
    QWidget* createPage() override;

private:
    // Not owned: the main window's page stack takes it over.
    EditorPage* editorPage = nullptr;
    EditorPresenter* presenter = nullptr; // child of the module
};

} // namespace ov
