#include "QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace ov {

namespace {

int writeFd = -1;
QuitSignals* theInstance = nullptr;

void onSignal(int signalNumber)
{
    // Only async-signal-safe work here: one byte into the pipe.
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(writeFd, &byte, 1);
}

} // namespace

QuitSignals::QuitSignals(int readFd)
    : QObject(QCoreApplication::instance())
    , readFd(readFd)
{
    notifier = new QSocketNotifier(readFd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QuitSignals::onReadable);
}

bool QuitSignals::install()
{
    if (theInstance)
        return true;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    writeFd = fds[1];
    theInstance = new QuitSignals(fds[0]);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool ok = true;
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ok = ::sigaction(signalNumber, &action, nullptr) == 0 && ok;
    return ok;
}

QuitSignals* QuitSignals::instance()
{
    return theInstance;
}

void QuitSignals::onReadable()
{
    unsigned char byte = 0;
    int last = 0;
    while (::read(readFd, &byte, 1) == 1)
        last = byte;
    if (last == 0)
        return;
    emit quitRequested(last);
    // exit(), not quit(): quit() offers every window a close first, and a window that asks
    // before work is lost would keep a logout waiting for an answer.
    QCoreApplication::exit(0);
}

} // namespace ov
