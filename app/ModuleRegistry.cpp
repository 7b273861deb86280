/*
 * Creates the ten modules in a fixed list, Home first and Settings last, each with the registry as
 * its QObject parent. It serves that list and looks modules up by id.
 */
#include "ModuleRegistry.h"

#include "CompressorModule.h"
#include "ConverterModule.h"
#include "EditorModule.h"
#include "EnhancerModule.h"
#include "ExtractorModule.h"
#include "HomeModule.h"
#include "MergerModule.h"
#include "SettingsModule.h"
#include "TrimmerModule.h"
#include "VocalsModule.h"

namespace ov {

ModuleRegistry::ModuleRegistry(AppServices services, QObject* parent)
    : QObject(parent)
{
    // The list order becomes the order of the main window's page stack and sidebar. HomeModule is
    // the only module built without the services.
    m_modules = {
        new HomeModule(this),
        new ConverterModule(services, this),
        new MergerModule(services, this),
        new ExtractorModule(services, this),
        new CompressorModule(services, this),
        new TrimmerModule(services, this),
        new EditorModule(services, this),
        new VocalsModule(services, this),
        new EnhancerModule(services, this),
        new SettingsModule(services, this),
    };
}

// The modules are children and go with QObject's destructor.
ModuleRegistry::~ModuleRegistry() = default;

const QList<ToolModuleBase*>& ModuleRegistry::modules() const
{
    return m_modules;
}

ToolModuleBase* ModuleRegistry::find(const QString& id) const
{
    // A linear scan that returns the first match, so if two modules shared an id, the one earlier
    // in the list would win.
    for (ToolModuleBase* module : m_modules) {
        if (module->id() == id)
            return module;
    }
    return nullptr;
}

} // namespace ov
