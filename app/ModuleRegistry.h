#pragma once

#include "AppServices.h"

#include <QList>
#include <QObject>

namespace ov {

class ToolModuleBase;

// Creates the ten modules in their fixed order and keeps them, as its children, for the
// lifetime of the program.
class ModuleRegistry : public QObject
{
    Q_OBJECT

public:
    explicit ModuleRegistry(AppServices services, QObject* parent = nullptr);
    ~ModuleRegistry() override;

    // In registry order: the order of the page stack and of the sidebar items.
    const QList<ToolModuleBase*>& modules() const;
    // Exact, case-sensitive match of the id; null when no module has it.
    ToolModuleBase* find(const QString& id) const;

private:
    QList<ToolModuleBase*> m_modules;
};

} // namespace ov
