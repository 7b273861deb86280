#pragma once

#include <QObject>

class QSocketNotifier;

namespace ov {

// SIGTERM, SIGINT and SIGHUP (a desktop logout, Ctrl+C in a terminal, a closed terminal)
// end the program the way a quit from the menu does, without asking: the signal only
// writes a byte to a pipe, and the event loop turns it into QCoreApplication::exit(), so
// running jobs are cancelled and cleaned up by the ordinary shutdown.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers once; false when the pipe or a handler could not be set up.
    static bool install();

signals:
    // Emitted on the event loop, just before the quit.
    void quitRequested(int signalNumber);

public:
    // The one instance, for tests that wait for a signal's quit; null before install().
    static QuitSignals* instance();

private:
    explicit QuitSignals(int readFd);
    void onReadable();

    int readFd = -1;
    QSocketNotifier* notifier = nullptr;
};

} // namespace ov
