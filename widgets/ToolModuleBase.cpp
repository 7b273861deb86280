#include "ToolModuleBase.h"

namespace ov {

ToolModuleBase::ToolModuleBase(QObject* parent)
    : QObject(parent)
{
}

ToolModuleBase::~ToolModuleBase() = default;

bool ToolModuleBase::showInNavigation() const
{
    return true;
}

bool ToolModuleBase::hasUnsavedChanges() const
{
    return false;
}

} // namespace ov
