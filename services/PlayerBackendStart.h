#pragma once

#include <QObject>

#include <functional>

namespace ov {

// GStreamer, which the player's backend runs on, made ready on a thread of its own, once per
// process. Its first initialisation in a home without GStreamer's registry (a user's very
// first start, or after the installed plugins changed) starts gst-plugin-scanner and waits
// for it to look at every plugin: a second and more, a stalled window had it run on the
// window's thread. The same thread registers the player's source element and loads the
// plugins the backend takes up when it is created, so that what is left for the window's
// thread (Qt's own GStreamer integration, the player and its audio output) is short.
namespace PlayerBackendStart {

// Starts the thread, at the first call only.
void begin();
// Whether GStreamer is ready for the backend; true for good once it is.
bool isReady();
// Runs `ready` on `context`'s thread once GStreamer is ready: at once where it is already,
// otherwise from that thread's event loop, and never once `context` is gone. Begins.
void whenReady(QObject* context, std::function<void()> ready);

} // namespace PlayerBackendStart

} // namespace ov
