/*
 * Ties child processes to this program's life: dieWithProgram hooks each child before exec, and
 * endChild ends a running child, SIGTERM then SIGKILL, and waits for it.
 */
#include "ChildProcess.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace ov {

void dieWithProgram(QProcess& process)
{
    const pid_t program = ::getpid();
    // Runs in the child between fork and exec: only async-signal-safe calls.
    process.setChildProcessModifier([program] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before prctl took effect sends no signal, so a changed parent means
        // exiting at once.
        if (::getppid() != program)
            ::_exit(127);
    });
}

namespace {
constexpr int kReapWaitMs = 30000;
}

void endChild(QProcess& process, int graceMs)
{
    if (process.state() == QProcess::NotRunning)
        return;
    if (process.state() == QProcess::Running && graceMs > 0) {
        process.terminate();
        if (process.waitForFinished(graceMs))
            return;
    }
    process.kill();
    process.waitForFinished(kReapWaitMs);
}

} // namespace ov
