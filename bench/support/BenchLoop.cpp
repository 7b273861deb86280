/*
 * Helpers for benchmarks: waiting on a condition while the event loop keeps running, and reading
 * the calling thread's CPU time in milliseconds.
 */
#include "BenchLoop.h"

#include <QEventLoop>
#include <QTimer>

#include <time.h>

namespace ov::bench {

void waitUntil(const std::function<bool()>& done)
{
    if (done())
        return;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(2);
    loop.exec();
}

qint64 threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Nanoseconds are truncated, not rounded, to whole milliseconds.
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace ov::bench
