#pragma once

#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace ov::test {

// Another process that holds the claims of hidden names in a folder, as a run of a second
// Orvelle does while it writes there (the "lockholder" helper). kill() ends it as a SIGKILL
// ends a run: its lock files stay, unlocked.
class LockHolder
{
public:
    // With `forkChild`, the holder then forks a child that never execs (childPid()), as one
    // caught between fork and exec; the child is the caller's to end.
    LockHolder(const QString& program, const QString& folder, const QList<QPair<qint64, QString>>& claims,
               bool forkChild = false)
    {
        QStringList arguments{folder};
        if (forkChild)
            arguments.prepend(QStringLiteral("--fork"));
        for (const auto& claim : claims)
            arguments << QString::number(claim.first) << claim.second;
        start(program, arguments);
    }
    // Holds the locks of work folders.
    LockHolder(const QString& program, const QStringList& folders)
    {
        start(program, QStringList{QStringLiteral("--folders")} + folders);
    }
    ~LockHolder() { kill(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool isReady() const { return ready; }
    qint64 pid() const { return process.processId(); }
    qint64 childPid() const { return child; }
    // Killed and reaped.
    void kill()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.kill();
        process.waitForFinished();
    }

private:
    void start(const QString& program, const QStringList& arguments)
    {
        process.start(program, arguments);
        // The helper writes its line at once; 10 s leaves room for a loaded machine.
        if (!process.waitForReadyRead(10000))
            return;
        const QList<QByteArray> words = process.readLine().trimmed().split(' ');
        ready = words.first() == "ready";
        if (words.size() == 2)
            child = words.last().toLongLong();
    }

    QProcess process;
    bool ready = false;
    qint64 child = 0;
};

} // namespace ov::test
