// A program that owns one vocal worker client running the worker program given as its
// argument, says "ready" once the worker runs, and then waits to be killed.
#include "VocalWorkerClient.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    ov::VocalWorkerClient client;
    client.setWorkerProgram(QString::fromLocal8Bit(argv[1]));
    client.start(ov::VocalsJob());
    if (!client.isActive())
        return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
