#pragma once

namespace ov {

class FfmpegLocator;
class FfprobeService;
class MediaPlayerService;
class SettingsStore;
class TaskManager;
class UserPrompts;

// The shared services handed to every module by value. The pointers are not owned:
// ov::Application keeps the objects alive for longer than any module.
struct AppServices
{
    FfmpegLocator* locator = nullptr;
    FfprobeService* ffprobe = nullptr;
    MediaPlayerService* mediaPlayer = nullptr;
    SettingsStore* settings = nullptr;
    TaskManager* taskManager = nullptr;
    // What presenters ask of the user (warnings, choosers, the file browser, questions).
    UserPrompts* prompts = nullptr;
};

} // namespace ov
