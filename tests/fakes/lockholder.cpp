// Holds claims as a run of the main program does (RunOwner::Claim): of hidden names, for the
// process ids and tokens given ("lockholder <folder> <owner> <token> [<owner> <token> ...]"),
// or of work folders ("lockholder --folders <folder> ..."). Says "ready" once every claim is
// held, then waits until it is killed or its standard input closes. Killed, it leaves its
// lock files as a killed run does.
// With "--fork" first, it then forks a child that never execs and waits until it is killed,
// as a child stuck between fork and exec does, and says "ready <child's id>".
#include "RunOwner.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv)
{
    bool forkChild = false;
    if (argc >= 2 && QByteArray(argv[1]) == "--fork") {
        forkChild = true;
        --argc;
        ++argv;
    }
    std::vector<ov::RunOwner::Claim> claims;
    if (argc >= 3 && QByteArray(argv[1]) == "--folders") {
        for (int i = 2; i < argc; ++i)
            claims.push_back(ov::RunOwner::Claim::forFolder(QString::fromLocal8Bit(argv[i])));
    } else if (argc >= 4 && argc % 2 == 0) {
        const QString folder = QString::fromLocal8Bit(argv[1]);
        for (int i = 2; i + 1 < argc; i += 2)
            claims.push_back(ov::RunOwner::Claim::forHiddenName(
                folder, QString::fromLocal8Bit(argv[i]).toLongLong(), QString::fromLocal8Bit(argv[i + 1])));
    } else {
        return 2;
    }
    for (const ov::RunOwner::Claim& claim : claims) {
        if (!claim.isHeld())
            return 1;
    }
    if (forkChild) {
        const pid_t child = ::fork();
        if (child < 0)
            return 1;
        if (child == 0) {
            for (;;)
                ::pause();
        }
        std::printf("ready %d\n", int(child));
    } else {
        std::printf("ready\n");
    }
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    for (ov::RunOwner::Claim& claim : claims)
        claim.release();
    return 0;
}
