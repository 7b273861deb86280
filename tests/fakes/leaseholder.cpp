// Holds a write lease on a file, as a Samba or NFS server or a sync tool does while a client
// may still write it: "leaseholder <file> <ms>". Says "ready" once the lease is held and
// "broken" when another process's open asks for it; lets the lease go <ms> milliseconds after
// that ("released"), or never when <ms> is negative. Ends when its standard input closes.
// Until a holder lets go, a blocking open of the file for reading waits in the kernel for the
// lease break time (/proc/sys/fs/lease-break-time, 45 s by default).
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {
long long nowMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}
}

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const long letGoAfterMs = std::strtol(argv[2], nullptr, 10);

    // The break notice (SIGIO) is read from a descriptor, beside standard input.
    sigset_t notices;
    sigemptyset(&notices);
    sigaddset(&notices, SIGIO);
    if (sigprocmask(SIG_BLOCK, &notices, nullptr) != 0)
        return 1;
    const int noticeFd = signalfd(-1, &notices, SFD_CLOEXEC);
    const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    if (noticeFd < 0 || fd < 0 || fcntl(fd, F_SETLEASE, F_WRLCK) != 0) {
        std::perror("leaseholder");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    bool broken = false;
    bool held = true;
    long long letGoAtMs = 0;
    for (;;) {
        pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {noticeFd, POLLIN, 0}};
        int timeoutMs = -1;
        if (broken && held && letGoAfterMs >= 0)
            timeoutMs = int(letGoAtMs > nowMs() ? letGoAtMs - nowMs() : 0);
        const int ready = poll(watched, 2, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return 1;
        if (ready == 0) {
            fcntl(fd, F_SETLEASE, F_UNLCK);
            held = false;
            std::printf("released\n");
            std::fflush(stdout);
            continue;
        }
        if (watched[1].revents & POLLIN) {
            signalfd_siginfo notice;
            if (::read(noticeFd, &notice, sizeof notice) == ssize_t(sizeof notice) && !broken) {
                broken = true;
                letGoAtMs = nowMs() + letGoAfterMs;
                std::printf("broken\n");
                std::fflush(stdout);
            }
        }
        if (watched[0].revents & (POLLIN | POLLHUP)) {
            char buffer[64];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                break;
        }
    }
    ::close(fd);
    return 0;
}
