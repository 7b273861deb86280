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
    LockHolder(const QString& program, const QString& folder, const QList<QPair<qint64, QString>>& claims)
    {
        QStringList arguments{folder};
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
        ready = process.waitForReadyRead(10000) && process.readLine().trimmed() == "ready";
    }

    QProcess process;
    bool ready = false;
};

} // namespace ov::test
