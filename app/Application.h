#pragma once

#include "AppServices.h"

#include <memory>

class QWidget;

namespace ov {

class DialogPrompts;
class FfmpegLocator;
class FfprobeService;
class MainWindow;
class MediaPlayerService;
class ModuleRegistry;
class SettingsStore;
class TaskManager;

// Creates and owns everything that lives for the whole run: the services, the module
// registry and the main window. Destroys them in reverse order of creation. The shared
// player is created last, when the first tool page is built, not before the first frame;
// its backend follows when GStreamer is ready.
class Application
{
public:
    Application();
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Builds everything; the main window is not shown yet. Warns, modally, when ffmpeg or
    // ffprobe cannot be found, and goes on all the same.
    bool initialize();
    // Shows the main window and runs the event loop.
    int run();

    // Whether start-up has to warn that processing will not work. ffprobe is looked up only
    // when ffmpeg was found.
    static bool externalToolsMissing(const FfmpegLocator& locator);
    static void showExternalToolsWarning(QWidget* parent);

private:
    // Creates the shared player and hands it to every module whose page is still to be built.
    void ensureMediaPlayer();

    std::unique_ptr<FfmpegLocator> locator;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<TaskManager> taskManager;
    std::unique_ptr<MediaPlayerService> mediaPlayer;
    std::unique_ptr<FfprobeService> ffprobe;
    std::unique_ptr<DialogPrompts> prompts;
    std::unique_ptr<ModuleRegistry> registry;
    std::unique_ptr<MainWindow> mainWindow;
    // What the modules build their pages with; the player joins it when first needed.
    AppServices services;
};

} // namespace ov
