#include "Application.h"

#include "AppServices.h"
#include "DialogPrompts.h"
#include "FfmpegLocator.h"
#include "FfmpegProcess.h"
#include "FfprobeService.h"
#include "MainWindow.h"
#include "MediaInfo.h"
#include "MediaPlayerService.h"
#include "ModuleRegistry.h"
#include "RunOwner.h"
#include "SettingsStore.h"
#include "TaskManager.h"
#include "TaskSnapshot.h"
#include "Theme.h"
#include "ToolModuleBase.h"
#include "WaveformData.h"
#include "WheelGuard.h"

#include <QApplication>
#include <QMessageBox>

namespace ov {

Application::Application() = default;

// Members go in reverse order of declaration: main window, registry, probe service, media
// player, task manager, settings store, locator.
Application::~Application() = default;

bool Application::initialize()
{
    // Registering twice is harmless: qRegisterMetaType returns the existing id.
    qRegisterMetaType<MediaInfo>();
    qRegisterMetaType<WaveformData>();
    qRegisterMetaType<TaskSnapshot>();

    // Before any widget exists, so every widget is polished with it from the start.
    Theme::apply();
    // Also before any widget: the rule sets each box's focus policy as it is polished.
    WheelGuard::install(QCoreApplication::instance());

    // Work folders that an earlier Orvelle could not remove (it was killed, or the power
    // went) hold whole songs; a second Orvelle that still runs keeps its own.
    RunOwner::removeLeftoverWorkFolders();

    locator = std::make_unique<FfmpegLocator>();

    settings = std::make_unique<SettingsStore>(nullptr);
    FfmpegProcess::setMaximumParallelProcesses(settings->maximumParallelTasks());
    const auto applyParallelLimit = [](int limit) {
        FfmpegProcess::setMaximumParallelProcesses(limit);
    };
    QObject::connect(settings.get(), &SettingsStore::maximumParallelTasksChanged, settings.get(),
                     applyParallelLimit, Qt::DirectConnection);

    taskManager = std::make_unique<TaskManager>(nullptr);
    ffprobe = std::make_unique<FfprobeService>(locator.get(), nullptr);
    prompts = std::make_unique<DialogPrompts>();

    // The shared player is not in the bundle yet: see ensureMediaPlayer().
    services.locator = locator.get();
    services.ffprobe = ffprobe.get();
    services.settings = settings.get();
    services.taskManager = taskManager.get();
    services.prompts = prompts.get();
    registry = std::make_unique<ModuleRegistry>(services, nullptr);

    // The window builds Home, the first screen, which previews nothing.
    mainWindow = std::make_unique<MainWindow>(registry.get(), taskManager.get(), nullptr);
    prompts->setWindow(mainWindow.get());
    mainWindow->setPrompts(prompts.get());
    // The shared player makes GStreamer ready on a thread of its own as it is created, which
    // on a first start (no registry yet) takes a processor for a second and more: it waits
    // for the first tool page, which the window builds right after its first frame, or for
    // an earlier opening of a tool. Pages get it at once and its backend when ready.
    for (ToolModuleBase* module : registry->modules()) {
        if (!module->isPageBuilt())
            QObject::connect(module, &ToolModuleBase::pageAboutToBeBuilt, registry.get(),
                             [this] { ensureMediaPlayer(); }, Qt::DirectConnection);
    }

    if (externalToolsMissing(*locator))
        showExternalToolsWarning(mainWindow.get());
    return true;
}

void Application::ensureMediaPlayer()
{
    if (mediaPlayer)
        return;
    mediaPlayer = std::make_unique<MediaPlayerService>(nullptr);
    services.mediaPlayer = mediaPlayer.get();
    for (ToolModuleBase* module : registry->modules())
        module->setServices(services);
}

int Application::run()
{
    mainWindow->show();
    return QApplication::exec();
}

bool Application::externalToolsMissing(const FfmpegLocator& locator)
{
    return !locator.isFfmpegAvailable() || !locator.isFfprobeAvailable();
}

void Application::showExternalToolsWarning(QWidget* parent)
{
    // Fixed English on purpose, like the module titles.
    QMessageBox::warning(parent, QStringLiteral("FFmpeg not found"),
                         QStringLiteral("Orvelle can open, but processing is disabled until "
                                        "ffmpeg and ffprobe are placed in the tools folder or "
                                        "added to PATH."),
                         QMessageBox::Ok, QMessageBox::NoButton);
}

} // namespace ov
