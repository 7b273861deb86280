#include "ToolModuleBase.h"

namespace ov {

ToolModuleBase::ToolModuleBase(QObject* parent)
    : QObject(parent)
{
}

ToolModuleBase::ToolModuleBase(AppServices services, QObject* parent)
    : QObject(parent)
    , bundle(services)
{
}

ToolModuleBase::~ToolModuleBase() = default;

QWidget* ToolModuleBase::page() const
{
    if (!builtPage) {
        // Building is not a change a caller of a const getter can see: the page is the one
        // it would have got from a module that built it in its constructor.
        auto* self = const_cast<ToolModuleBase*>(this);
        emit self->pageAboutToBeBuilt();
        self->builtPage = self->createPage();
        emit self->pageBuilt(builtPage);
    }
    return builtPage;
}

bool ToolModuleBase::showInNavigation() const
{
    return true;
}

bool ToolModuleBase::hasUnsavedChanges() const
{
    return false;
}

} // namespace ov
