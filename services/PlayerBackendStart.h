#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace ov {

// GStreamer, which the player's backend runs on, made ready on a thread of its own, once per
// process. Its first initialisation in a home without GStreamer's registry (a user's very
// first start, or after the installed plugins changed) starts gst-plugin-scanner and waits
// for it to look at every plugin: a second and more, a stalled window had it run on the
// window's thread. The same thread registers the player's source element and loads the
// plugins the backend takes up when it is created, so that what is left for the window's
// thread (Qt's own GStreamer integration, the player and its audio output) is short.
//
// A GStreamer that cannot start (gst_init_check() fails) leaves the program running without
// playback; one that has not started within kStartLimitMs is taken as unavailable too, so that
// nothing waits for it without end. Should it finish after that, it is used from then on: the
// time-out only stops the waiting, it never rules GStreamer out.
namespace PlayerBackendStart {

// A first start scans every installed plugin in a child process: 1.3-2 s on this project's
// machines, many times that on a slow disk, a loaded machine or a home with many plugins. Some
// fifteen times the scan measured here leaves a wide margin before playback is called
// unavailable, and is still short enough that a user who pressed Play is told why nothing
// plays instead of waiting on a silent page.
constexpr int kStartLimitMs = 30000;

enum class State {
    Starting, // not ready yet, within the limit
    Ready,    // for good
    TimedOut, // not ready within the limit; may still become Ready or Failed
    Failed,   // GStreamer could not start; for good
};

// Starts the thread, at the first call only. Called on a thread with an event loop (the
// window's): the time limit runs there.
void begin();
// Whether GStreamer is ready for the backend; true for good once it is.
bool isReady();
State state();
// GStreamer's own words where it could not start (empty when it gave none); empty otherwise.
QString failure();
// Runs `ready` on `context`'s thread once GStreamer is ready: at once where it is already,
// otherwise from that thread's event loop, and never once `context` is gone. Begins.
void whenReady(QObject* context, std::function<void()> ready);
// Runs `changed` on `context`'s thread, from its event loop, after every change of state()
// that follows this call, while `context` is there. Begins.
void whenStateChanged(QObject* context, std::function<void()> changed);

// For tests: begins a start of its own in place of whatever began before, which goes on
// unheard (states and callbacks are this start's from now on). `init` runs on the starting
// thread in place of gst_init_check() and says whether GStreamer is ready for what follows,
// with a reason in `error` where it is not; `limitMs` replaces kStartLimitMs. Nothing of the
// environment is read to choose this: the start thread reads it meanwhile.
void beginForTests(std::function<bool(QString* error)> init, int limitMs);

} // namespace PlayerBackendStart

} // namespace ov
