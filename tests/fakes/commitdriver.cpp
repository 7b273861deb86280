// Puts one finished result in place as a run of the main program does (OutputTarget):
// "commitdriver <final path> <0|1: overwrite>" writes "the result" to the target's hidden
// partial file, commits it, and says "committed" or "failed <words>". A test stops it at any
// instant of the commit by preloading the foreign file system stand-in with kill-at-rename.
#include "OutputFiles.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: commitdriver <final path> <0|1>\n");
        return 2;
    }
    ov::OutputTarget target(QFile::decodeName(argv[1]), QByteArray(argv[2]) == "1");
    QFile written(target.writePath());
    if (!written.open(QIODevice::WriteOnly) || written.write("the result") != 10) {
        std::printf("failed %s\n", qPrintable(written.errorString()));
        return 1;
    }
    written.close();
    QString error;
    if (!target.commit(&error)) {
        std::printf("failed %s\n", qPrintable(error));
        return 1;
    }
    std::printf("committed\n");
    return 0;
}
