// OrvelleVocalWorker: one vocal separation per run. Reads one JSON request line from
// standard input and answers with JSON lines on standard output (see WorkerServer).
#include "WorkerRequest.h"
#include "WorkerServer.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A signal handler may do next to nothing: it hands the signal's number to the event loop
// through this pipe, and the job ends there like after any failure.
int signalPipe[2] = {-1, -1};

void onEndSignal(int signalNumber)
{
    const char number = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
}

// Asked to end, the worker removes what it wrote and puts back what it replaced; only a
// SIGKILL leaves its files to the main program's next run.
bool catchEndSignals()
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signalNumber, &action, nullptr);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    QTextStream in(stdin);
    const QString line = in.readLine();
    const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8());
    // Output names are built from the request: a type or format outside the known ones could
    // name a path anywhere, so such a request is refused like one that is not JSON.
    if (!document.isObject() || !ovworker::WorkerRequest::hasKnownOutputNames(document.object())) {
        static const char kInvalid[] = "{\"type\":\"error\",\"message\":\"Invalid JSON request\"}\n";
        std::fwrite(kInvalid, 1, sizeof(kInvalid) - 1, stdout);
        std::fflush(stdout);
        return 2;
    }

    // Before the work folder exists, so no signal can leave it behind.
    const bool caught = catchEndSignals();
    auto* server = new ovworker::WorkerServer(document.object(), nullptr);
    if (caught) {
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, server);
        QObject::connect(notifier, &QSocketNotifier::activated, server, [server] {
            char number = 0;
            while (::read(signalPipe[0], &number, 1) == 1)
                server->stop(number);
        });
    }
    QTimer::singleShot(0, server, &ovworker::WorkerServer::start);
    const int status = app.exec();
    delete server; // removes the work folder
    return status;
}
