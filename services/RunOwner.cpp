#include "RunOwner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace ov::RunOwner {

namespace {

// How far the start time computed from /proc may stray from the clock files are stamped
// with (the boot time there is whole seconds and follows clock changes).
constexpr qint64 kClockSlackMs = 2000;

// The boot time, in milliseconds since the epoch; -1 when /proc does not say.
qint64 bootTimeMs()
{
    QFile stat(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = stat.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("btime ")) {
            bool ok = false;
            const qint64 seconds = line.mid(6).trimmed().toLongLong(&ok);
            return ok ? seconds * 1000 : -1;
        }
    }
    return -1;
}

enum class Start { Gone, Unknown, Known };

// When process `pid` started, in milliseconds since the epoch.
Start processStart(qint64 pid, qint64* startMs)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) {
        // Without /proc nobody can be told dead.
        return QFile::exists(QStringLiteral("/proc/self/stat")) && !QFile::exists(file.fileName())
            ? Start::Gone
            : Start::Unknown;
    }
    const QByteArray line = file.readAll();
    // The command name sits in parentheses and may hold anything: fields count after it.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return Start::Unknown;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // Field 22 of the whole line, the 20th after the name: clock ticks since boot.
    constexpr int kStartField = 22 - 3;
    if (fields.size() <= kStartField)
        return Start::Unknown;
    bool ok = false;
    const qint64 ticks = fields.at(kStartField).toLongLong(&ok);
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    const qint64 boot = bootTimeMs();
    if (!ok || ticksPerSecond <= 0 || boot < 0)
        return Start::Unknown;
    *startMs = boot + ticks * 1000 / ticksPerSecond;
    return Start::Known;
}

const QRegularExpression& workFolderShape()
{
    // The kind is letters only, so the id is the first run of digits after it.
    static const QRegularExpression shape(
        QStringLiteral("^orvelle-[a-z]+-([0-9]+)-[A-Za-z0-9]{6}$"));
    return shape;
}

} // namespace

bool ownerAlive(qint64 pid, const QDateTime& changed)
{
    if (pid <= 0 || !changed.isValid())
        return true;
    qint64 startMs = 0;
    switch (processStart(pid, &startMs)) {
    case Start::Gone:
        return false;
    case Start::Unknown:
        return true;
    case Start::Known:
        break;
    }
    return startMs <= changed.toMSecsSinceEpoch() + kClockSlackMs;
}

bool isLeftover(const QString& path, qint64 pid)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || status.st_uid != ::geteuid())
        return false;
    const QDateTime changed = QDateTime::fromMSecsSinceEpoch(
        qint64(status.st_ctim.tv_sec) * 1000 + status.st_ctim.tv_nsec / 1000000);
    return !ownerAlive(pid, changed);
}

std::unique_ptr<QTemporaryDir> createWorkFolder(const QString& kind)
{
    removeLeftoverWorkFolders();
    return std::make_unique<QTemporaryDir>(QDir(QDir::tempPath())
                                               .filePath(QStringLiteral("orvelle-%1-%2-XXXXXX")
                                                             .arg(kind)
                                                             .arg(QCoreApplication::applicationPid())));
}

int removeLeftoverWorkFolders()
{
    const QDir temporary(QDir::tempPath());
    const QStringList names = temporary.entryList({QStringLiteral("orvelle-*")},
                                                  QDir::Dirs | QDir::Hidden | QDir::System
                                                      | QDir::NoDotAndDotDot);
    int removed = 0;
    for (const QString& name : names) {
        const QRegularExpressionMatch match = workFolderShape().match(name);
        if (!match.hasMatch())
            continue;
        const QString path = temporary.filePath(name);
        struct stat status {};
        // A symbolic link would lead the removal somewhere else.
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
            continue;
        if (!isLeftover(path, match.captured(1).toLongLong()))
            continue;
        if (QDir(path).removeRecursively())
            ++removed;
    }
    return removed;
}

} // namespace ov::RunOwner
