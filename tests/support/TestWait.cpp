#include "TestWait.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QSet>

#include <algorithm>

#include <unistd.h>

namespace ov::test {

namespace {

// A wait never looks longer than this when no suite time-out is known (a suite run by hand).
constexpr qint64 kCeilingWithoutSuiteMs = 240000;

QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fields of /proc/<pid>/stat after the command name (which sits in parentheses and may
// hold blanks): index 0 is the state, field n of proc(5) is at n - 3.
QList<QByteArray> statFields(const QString& pid)
{
    const QByteArray line = readSmallFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 ? QList<QByteArray>() : line.mid(close + 2).split(' ');
}

// Children of every thread of `pid` (a child belongs to the thread that started it).
QStringList childrenOf(const QString& pid)
{
    QStringList children;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& thread : threads) {
        const QList<QByteArray> listed =
            readSmallFile(QStringLiteral("%1/%2/children").arg(tasks, thread)).simplified().split(' ');
        for (const QByteArray& child : listed) {
            if (!child.isEmpty())
                children.append(QString::fromLatin1(child));
        }
    }
    return children;
}

QString seconds(qint64 ms)
{
    return QString::number(double(ms) / 1000.0, 'f', 1) + QStringLiteral(" s");
}

// What a wait watches: the processor time of the test's children and theirs, and, for a
// wait on one process, its output (any line it prints).
class Activity
{
public:
    Activity() = default;
    explicit Activity(QProcess* process)
    {
        const auto printed = [this] { m_printed = true; };
        m_output = QObject::connect(process, &QProcess::readyReadStandardOutput, process, printed);
        m_errors = QObject::connect(process, &QProcess::readyReadStandardError, process, printed);
        m_signs = QStringLiteral("no output, no processor time in it or the test's other child processes");
    }
    ~Activity()
    {
        QObject::disconnect(m_output);
        QObject::disconnect(m_errors);
    }
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    // Whether anything moved since the last call. The first call takes the baseline.
    bool moved()
    {
        // Processor time only grows; a child that ends hands its time on to the parent that
        // reaps it, so the total can dip for a moment: only a new highest counts.
        const qint64 ticks = childrenProcessorTicks();
        const bool moved = m_started && (m_printed || ticks > m_mostTicks);
        m_started = true;
        m_printed = false;
        m_mostTicks = std::max(m_mostTicks, ticks);
        return moved;
    }

    // What would have counted as moving, for a failure message.
    QString signs() const { return m_signs; }

private:
    QMetaObject::Connection m_output;
    QMetaObject::Connection m_errors;
    QString m_signs = QStringLiteral("no processor time in the test's child processes");
    bool m_printed = false;
    bool m_started = false;
    qint64 m_mostTicks = -1;
};

// One wait's clock: when it started, when something last moved, and when it must give up.
class WaitClock
{
public:
    explicit WaitClock(int idleMs)
        : m_idleMs(std::max(idleMs, 0))
        , m_sampleMs(std::clamp(m_idleMs / 5, 50, 1000))
    {
        const qint64 left = suiteTimeLeftMs();
        // Never short of its own time-out, never past the suite's (or a fixed one by hand).
        m_ceilingMs = std::max<qint64>(m_idleMs, left < 0 ? kCeilingWithoutSuiteMs : left);
        m_clock.start();
    }

    // How long to wait before the next look at what moved.
    int nextSliceMs() const
    {
        const qint64 now = m_clock.elapsed();
        const qint64 untilIdle = m_lastMovedMs + m_idleMs - now;
        const qint64 untilCeiling = m_ceilingMs - now;
        return int(std::max<qint64>(0, std::min({qint64(m_sampleMs), untilIdle, untilCeiling})));
    }

    void look(Activity& activity)
    {
        if (activity.moved())
            m_lastMovedMs = m_clock.elapsed();
    }

    bool idle() const { return m_clock.elapsed() - m_lastMovedMs >= m_idleMs; }
    bool atCeiling() const { return m_clock.elapsed() >= m_ceilingMs; }
    bool over() const { return idle() || atCeiling(); }

    // Why the wait gave up: how long it went and how long nothing moved.
    QString why(const QString& awaited, const Activity& activity) const
    {
        const qint64 now = m_clock.elapsed();
        if (idle()) {
            return QStringLiteral("%1 after %2: nothing moved (%3) for the last %4")
                .arg(awaited, seconds(now), activity.signs(), seconds(now - m_lastMovedMs));
        }
        return QStringLiteral("%1 after %2, the ceiling shortly before the suite's time-out: its child "
                              "processes were still working (last moved %3 before)")
            .arg(awaited, seconds(now), seconds(now - m_lastMovedMs));
    }

private:
    int m_idleMs;
    int m_sampleMs;
    qint64 m_ceilingMs = 0;
    qint64 m_lastMovedMs = 0;
    QElapsedTimer m_clock;
};

void tell(const QString& text, QString* why)
{
    if (why)
        *why = text;
    else
        qWarning("%s", qPrintable(text));
}

} // namespace

qint64 childrenProcessorTicks()
{
    const QString self = QString::number(::getpid());
    const QList<QByteArray> own = statFields(self);
    qint64 ticks = own.size() > 14 ? own.at(13).toLongLong() + own.at(14).toLongLong() : 0;
    QStringList pending = childrenOf(self);
    QSet<QString> seen;
    while (!pending.isEmpty()) {
        const QString pid = pending.takeLast();
        if (seen.contains(pid))
            continue;
        seen.insert(pid);
        const QList<QByteArray> fields = statFields(pid);
        if (fields.size() > 14) {
            for (int field = 11; field <= 14; ++field) // utime, stime, cutime, cstime
                ticks += fields.at(field).toLongLong();
        }
        pending += childrenOf(pid);
    }
    return ticks;
}

qint64 suiteTimeLeftMs()
{
    bool known = false;
    const qint64 timeoutMs = qEnvironmentVariableIntValue("OV_TEST_TIMEOUT", &known) * qint64(1000);
    if (!known || timeoutMs <= 0)
        return -1;
    // Since the process started (CTest started it, or the part script that became it).
    const QList<QByteArray> own = statFields(QString::number(::getpid()));
    const QList<QByteArray> uptime = readSmallFile(QStringLiteral("/proc/uptime")).split(' ');
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (own.size() <= 19 || uptime.isEmpty() || ticksPerSecond <= 0)
        return -1;
    const qint64 runningMs =
        qint64(uptime.first().toDouble() * 1000.0) - own.at(19).toLongLong() * 1000 / ticksPerSecond;
    // Room to fail, report and clean up before CTest kills the suite.
    const qint64 marginMs = std::max<qint64>(10000, timeoutMs * 15 / 100);
    return std::max<qint64>(0, timeoutMs - marginMs - runningMs);
}

bool waitWhileMoving(const std::function<bool()>& done, int idleMs, QString* why)
{
    WaitClock clock(idleMs);
    Activity activity;
    // A wait that is over at once costs no look at the processes.
    if (QTest::qWaitFor(done, clock.nextSliceMs()))
        return true;
    activity.moved();
    while (!clock.over()) {
        if (QTest::qWaitFor(done, clock.nextSliceMs()))
            return true;
        clock.look(activity);
    }
    if (done())
        return true;
    tell(clock.why(QStringLiteral("still false"), activity), why);
    return false;
}

bool finishes(QProcess& process, int idleMs, QString* why)
{
    const QString program = QFileInfo(process.program()).fileName();
    // As QProcess::waitForFinished: false for a process that did not start or was over before.
    if (process.state() == QProcess::NotRunning) {
        tell(QStringLiteral("%1 was not running: %2").arg(program, process.errorString()), why);
        return false;
    }
    WaitClock clock(idleMs);
    Activity activity(&process);
    activity.moved();
    while (!clock.over()) {
        if (process.waitForFinished(std::max(1, clock.nextSliceMs())))
            return true;
        if (process.state() == QProcess::NotRunning) {
            tell(QStringLiteral("%1 did not run: %2").arg(program, process.errorString()), why);
            return false;
        }
        clock.look(activity);
    }
    tell(clock.why(QStringLiteral("%1 (process %2) had not ended").arg(program).arg(process.processId()), activity),
         why);
    return false;
}

} // namespace ov::test
