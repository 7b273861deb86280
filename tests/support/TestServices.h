#pragma once

#include "AppServices.h"
#include "FfmpegLocator.h"
#include "FfprobeService.h"
#include "MediaPlayerService.h"
#include "PlayerBackendStart.h"
#include "RecordingPrompts.h"
#include "SettingsStore.h"
#include "TaskManager.h"
#include "TestSettings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace ov::test {

// Starts GStreamer, once per process, and waits until its start has ended: ready, or failed
// (a start that is only late goes on being waited for). Its start runs on a thread of its own
// and reads the environment all along (getenv, in GLib and GStreamer); a suite that sets a
// variable meanwhile (PATH, TMPDIR, a stand-in's mode) frees the memory that thread reads, and
// the suite crashes at random. A suite that makes a player and changes its environment calls
// this, or requireGStreamer(), before it does. Whether GStreamer is ready.
inline bool startGStreamer(int timeoutMs = 60000)
{
    PlayerBackendStart::begin();
    // Its answer is read from the start itself, which may have failed before the wait ran out.
    (void)QTest::qWaitFor(
        [] {
            const PlayerBackendStart::State state = PlayerBackendStart::state();
            return state == PlayerBackendStart::State::Ready || state == PlayerBackendStart::State::Failed;
        },
        timeoutMs);
    return PlayerBackendStart::isReady();
}

// startGStreamer(), and the suite ends at once, with the reason, where GStreamer is not ready:
// none of its players could play, and a start that still runs would race its variables.
inline void requireGStreamer(int timeoutMs = 60000)
{
    if (startGStreamer(timeoutMs))
        return;
    const QString failure = PlayerBackendStart::failure();
    const QString why = PlayerBackendStart::state() == PlayerBackendStart::State::Failed
                            ? QStringLiteral("it failed: ") + (failure.isEmpty() ? QStringLiteral("no reason given") : failure)
                            : QStringLiteral("it has not finished within %1 s").arg(timeoutMs / 1000);
    qFatal("GStreamer has not started (%s). The suite cannot go on: its player cannot play, and "
           "GStreamer's start may still read the environment that the suite sets.",
           qPrintable(why));
}

// Real services, as the application creates them, for tests that build modules or windows;
// the dialogs are a recording stand-in (`prompts`).
class TestServices
{
public:
    // Awaited: the constructor returns once GStreamer is ready, and ends the suite where it
    // cannot be (see requireGStreamer()).
    enum class GStreamer { Awaited, NotAwaited };

    explicit TestServices(GStreamer gstreamer = GStreamer::Awaited)
        : locator(std::make_unique<FfmpegLocator>())
        , settings(std::make_unique<SettingsStore>())
        , taskManager(std::make_unique<TaskManager>())
        , mediaPlayer(std::make_unique<MediaPlayerService>())
        , ffprobe(std::make_unique<FfprobeService>(locator.get()))
    {
        // The player above started GStreamer; the suite may set variables from here on.
        if (gstreamer == GStreamer::Awaited)
            requireGStreamer();
    }

    AppServices bundle() const
    {
        AppServices services;
        services.locator = locator.get();
        services.ffprobe = ffprobe.get();
        services.mediaPlayer = mediaPlayer.get();
        services.settings = settings.get();
        services.taskManager = taskManager.get();
        services.prompts = prompts.get();
        return services;
    }

    std::unique_ptr<FfmpegLocator> locator;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<TaskManager> taskManager;
    std::unique_ptr<MediaPlayerService> mediaPlayer;
    std::unique_ptr<FfprobeService> ffprobe;
    std::unique_ptr<RecordingPrompts> prompts = std::make_unique<RecordingPrompts>();
};

// Waits until `player` has its backend: GStreamer gets ready off the window's thread, once
// per process; a player made after that has it from the start.
inline bool waitForPlayer(MediaPlayerService& player, int timeoutMs = 30000)
{
    return QTest::qWaitFor([&player] { return player.isReady(); }, timeoutMs);
}

} // namespace ov::test
