#pragma once

#include "AppServices.h"
#include "FfmpegLocator.h"
#include "FfprobeService.h"
#include "MediaPlayerService.h"
#include "SettingsStore.h"
#include "TaskManager.h"
#include "UserPrompts.h"

#include <QDebug>

namespace ov::bench {

// A benchmark shows no dialog and opens no file browser; a warning is printed.
class SilentPrompts : public UserPrompts
{
public:
    void warn(const QString& title, const QString& text, const QString& = {}) override
    {
        qWarning().noquote() << "  warning:" << title << ":" << text;
    }
    QString chooseFile(const QString&, const QStringList&) override { return {}; }
    QStringList chooseFiles(const QString&, const QStringList&) override { return {}; }
    QString chooseFolder(const QString&) override { return {}; }
    void openFolder(const QString&) override {}
    bool confirm(const QString&, const QString&, const QString&) override { return true; }
};

// The shared services as the application creates them, for benchmarks that drive a tool's
// presenter. A benchmark that includes this links orvelle_services.
struct Services
{
    FfmpegLocator locator;
    SettingsStore settings;
    TaskManager tasks;
    MediaPlayerService player;
    FfprobeService ffprobe{&locator};
    SilentPrompts prompts;

    AppServices bundle()
    {
        AppServices services;
        services.locator = &locator;
        services.ffprobe = &ffprobe;
        services.mediaPlayer = &player;
        services.settings = &settings;
        services.taskManager = &tasks;
        services.prompts = &prompts;
        return services;
    }
};

} // namespace ov::bench
