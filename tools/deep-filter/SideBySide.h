#pragma once

#include <QList>
#include <QtGlobal>

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// How deep-filter shares its work out over the cores it may use: a file is cut into pieces
// that run side by side, and within a piece its channels run side by side in a team.
namespace ov::deepfilter {

// The threads to use: OV_DEEP_FILTER_THREADS when it holds a number from 1 up, else the
// cores the process may run on (sched_getaffinity: a taskset or a container's share).
constexpr int kMostThreads = 256;
int threadCount();

// Threads that work on one piece together: run() gives each member (the calling thread is
// member 0) the same task and returns when every member has done it; an exception a member's
// task throws comes out of run() then. A team may have fewer members than asked for, where
// the system gives fewer threads (size() says how many).
class Team
{
public:
    explicit Team(int size);
    ~Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    int size() const { return int(helpers.size()) + 1; }
    void run(const std::function<void(int member)>& task);
    // The members' share of `count` items (channels): the items of member `member` are
    // [first, last).
    static void share(int count, int members, int member, int* first, int* last);

private:
    void serve(int member);

    std::vector<std::thread> helpers;
    std::mutex lock;
    std::condition_variable changed;
    const std::function<void(int)>* task = nullptr;
    quint64 round = 0;
    int busy = 0;
    bool stopping = false;
    std::exception_ptr helperFailure;
};

// Runs job(0) to job(count - 1), each on a thread of its own, and returns when all are done;
// then an exception a job threw comes out. A job the system gives no thread for runs on the
// calling thread after job(0).
void runSideBySide(int count, const std::function<void(int job)>& job);

// How many pieces a file is cut into and how many threads each piece's team has, for
// `channels` channels on `threads` threads: channels side by side first, the rest of the
// threads for pieces side by side.
struct Sharing
{
    int pieces = 1;
    int team = 1;
};
Sharing shareThreads(int channels, int threads);

// The first sample of each of at most `pieces` pieces of a file of `frames` samples (the
// first is 0): as even as they can be at multiples of `grain`, each at least `least` long.
// Fewer pieces where the file is too short for that; one at least.
QList<qint64> pieceStarts(qint64 frames, int pieces, qint64 grain, qint64 least);

} // namespace ov::deepfilter
