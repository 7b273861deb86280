#include "SideBySide.h"

#include <QByteArray>

#include <algorithm>
#include <exception>

#include <sched.h>

namespace ov::deepfilter {

int threadCount()
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("OV_DEEP_FILTER_THREADS", &ok);
    if (ok && asked >= 1)
        return std::min(asked, kMostThreads);
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof(cores), &cores) == 0)
        return std::clamp(CPU_COUNT(&cores), 1, kMostThreads);
    return std::clamp(int(std::thread::hardware_concurrency()), 1, kMostThreads);
}

Team::Team(int size)
{
    // A thread the system will not give (a limit on threads or on the address space their
    // stacks take) makes the team smaller: its members share the channels among fewer, and
    // each channel's result does not depend on who works on it.
    try {
        helpers.reserve(size_t(std::max(size - 1, 0)));
        for (int member = 1; member < size; ++member)
            helpers.emplace_back([this, member] { serve(member); });
    } catch (...) {
    }
}

Team::~Team()
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    changed.notify_all();
    for (std::thread& helper : helpers)
        helper.join();
}

void Team::run(const std::function<void(int member)>& work)
{
    if (helpers.empty()) {
        work(0);
        return;
    }
    {
        const std::lock_guard<std::mutex> guard(lock);
        task = &work;
        busy = int(helpers.size());
        ++round;
    }
    changed.notify_all();
    std::exception_ptr own;
    try {
        work(0);
    } catch (...) {
        own = std::current_exception();
    }
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [this] { return busy == 0; });
    task = nullptr;
    // The first failure goes on to the caller, once no member works on the task any more.
    const std::exception_ptr failure = own ? own : helperFailure;
    helperFailure = nullptr;
    guard.unlock();
    if (failure)
        std::rethrow_exception(failure);
}

void Team::serve(int member)
{
    quint64 seen = 0;
    for (;;) {
        const std::function<void(int)>* work = nullptr;
        {
            std::unique_lock<std::mutex> guard(lock);
            changed.wait(guard, [this, seen] { return stopping || round != seen; });
            if (stopping)
                return;
            seen = round;
            work = task;
        }
        std::exception_ptr failure;
        try {
            (*work)(member);
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::lock_guard<std::mutex> guard(lock);
            if (failure && !helperFailure)
                helperFailure = failure;
            --busy;
        }
        changed.notify_all();
    }
}

void Team::share(int count, int members, int member, int* first, int* last)
{
    *first = int(qint64(count) * member / members);
    *last = int(qint64(count) * (member + 1) / members);
}

void runSideBySide(int count, const std::function<void(int job)>& job)
{
    if (count <= 1) {
        if (count == 1)
            job(0);
        return;
    }
    std::vector<std::exception_ptr> failures(static_cast<size_t>(count));
    const auto guarded = [&job, &failures](int i) {
        try {
            job(i);
        } catch (...) {
            failures[size_t(i)] = std::current_exception();
        }
    };
    // Jobs from `alone` on got no thread of their own (a limit on threads or on the address
    // space their stacks take): they run on this thread after its own, one after another.
    std::vector<std::thread> threads;
    int alone = 1;
    try {
        threads.reserve(size_t(count) - 1);
        for (; alone < count; ++alone)
            threads.emplace_back(guarded, alone);
    } catch (...) {
    }
    guarded(0);
    for (int i = alone; i < count; ++i)
        guarded(i);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

Sharing shareThreads(int channels, int threads)
{
    Sharing sharing;
    sharing.team = std::clamp(channels, 1, std::max(threads, 1));
    sharing.pieces = std::max(1, threads / sharing.team);
    return sharing;
}

QList<qint64> pieceStarts(qint64 frames, int pieces, qint64 grain, qint64 least)
{
    grain = std::max<qint64>(grain, 1);
    least = std::max<qint64>(least, 1);
    for (qint64 count = std::clamp<qint64>(frames / least, 1, std::max(pieces, 1)); count > 1; --count) {
        QList<qint64> starts{0};
        bool even = true;
        for (qint64 i = 1; i < count && even; ++i) {
            const qint64 start = frames / count * i + frames % count * i / count;
            const qint64 atGrain = start / grain * grain;
            even = atGrain - starts.last() >= least;
            starts.append(atGrain);
        }
        if (even && frames - starts.last() >= least)
            return starts;
    }
    return {0};
}

} // namespace ov::deepfilter
