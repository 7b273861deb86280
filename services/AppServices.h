#pragma once

namespace ov {

class FfmpegLocator;
class FfprobeService;
class MediaPlayerService;
class SettingsStore;
class TaskManager;

// The shared services handed to every module by value. The pointers are not owned:
// ov::Application keeps the objects alive for longer than any module.
struct AppServices
{
    FfmpegLocator* locator = nullptr;
    FfprobeService* ffprobe = nullptr;
    MediaPlayerService* mediaPlayer = nullptr;
    SettingsStore* settings = nullptr;
    TaskManager* taskManager = nullptr;
};

} // namespace ov
