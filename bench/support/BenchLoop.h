#pragma once

#include <QtGlobal>

#include <functional>

namespace ov::bench {

// Turns the event loop until `done` holds, looking every 2 ms; returns at once if it holds
// already.
void waitUntil(const std::function<bool()>& done);

// CPU time of the calling thread: on the GUI thread it tells a stall of our own making from
// one where the machine simply gave the thread no time.
qint64 threadCpuMs();

} // namespace ov::bench
