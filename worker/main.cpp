// OrvelleVocalWorker: one vocal separation per run. Reads one JSON request line from
// standard input and answers with JSON lines on standard output (see WorkerServer).
#include "WorkerRequest.h"
#include "WorkerServer.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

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

    auto* server = new ovworker::WorkerServer(document.object(), nullptr);
    QTimer::singleShot(0, server, &ovworker::WorkerServer::start);
    const int status = app.exec();
    delete server; // removes the work folder
    return status;
}
