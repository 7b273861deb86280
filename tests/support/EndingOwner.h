#pragma once

#include <QProcess>
#include <QString>

namespace ov::test {

// A process to name hidden files and work folders after, as a run that is killed leaves
// them: name them while it runs, then end() it. Whatever process gets its id next started
// after the files' last change, so it is never taken for their owner.
class EndingOwner
{
public:
    EndingOwner()
    {
        process.start(QStringLiteral("/bin/cat"), {});
        process.waitForStarted();
        started = process.processId();
    }
    ~EndingOwner() { end(); }
    EndingOwner(const EndingOwner&) = delete;
    EndingOwner& operator=(const EndingOwner&) = delete;

    // Its id, while it runs and after.
    qint64 pid() const { return started; }
    QString id() const { return QString::number(started); }
    // Ended and reaped: no process of that id exists.
    void end()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.kill();
        process.waitForFinished();
    }

private:
    QProcess process;
    qint64 started = 0;
};

} // namespace ov::test
