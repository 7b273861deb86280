#pragma once

#include "AppServices.h"
#include "FfmpegLocator.h"
#include "FfprobeService.h"
#include "MediaPlayerService.h"
#include "SettingsStore.h"
#include "TaskManager.h"

namespace ov::bench {

// The shared services as the application creates them, for benchmarks that drive a tool's
// presenter. A benchmark that includes this links orvelle_services.
struct Services
{
    FfmpegLocator locator;
    SettingsStore settings;
    TaskManager tasks;
    MediaPlayerService player;
    FfprobeService ffprobe{&locator};

    AppServices bundle()
    {
        AppServices services;
        services.locator = &locator;
        services.ffprobe = &ffprobe;
        services.mediaPlayer = &player;
        services.settings = &settings;
        services.taskManager = &tasks;
        return services;
    }
};

} // namespace ov::bench
