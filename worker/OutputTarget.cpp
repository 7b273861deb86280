#include "OutputTarget.h"

#include "WorkerCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovworker {

namespace {

// For tests only: "link" in it makes hard links count as impossible, as on a file system
// without them or for another user's file in a shared folder.
const char kKeepFailsVariable[] = "ORVELLE_TEST_KEEP_FAILS";

bool linksAllowed()
{
    return !qgetenv(kKeepFailsVariable).contains("link");
}

// Renames only while nothing is at `to` (errno EEXIST when something is).
bool moveNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL)
        return false;
    // A file system without that kind of rename: a hard link fails the same way.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

bool statEntry(const QByteArray& path, struct stat* status)
{
    return ::lstat(path.constData(), status) == 0;
}

} // namespace

QString OutputTarget::hiddenName(const QString& baseName, const QString& marker,
                                 const QString& suffix)
{
    // The hidden sibling is longer than the final name: a final name near the limit must not
    // give a hidden one past it, so the base name is shortened (by whole characters) until
    // the name fits. Prefix, marker and extension stay, so the sibling can still be
    // recognised by its shape.
    QString base = baseName;
    QString name = QStringLiteral(".%1.%2%3").arg(base, marker, suffix);
    while (QFile::encodeName(name).size() > WorkerCommands::kLongestFileNameBytes
           && !base.isEmpty()) {
        const bool pair = base.size() >= 2 && base.back().isLowSurrogate()
                          && base.at(base.size() - 2).isHighSurrogate();
        base.chop(pair ? 2 : 1);
        name = QStringLiteral(".%1.%2%3").arg(base, marker, suffix);
    }
    return name;
}

bool OutputTarget::isTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

OutputTarget::OutputTarget(const QString& finalPath, bool mayReplace)
    : m_finalPath(finalPath)
    , m_existedBefore(mayReplace && isTaken(finalPath))
{
    m_writePath = hiddenPath(QStringLiteral("partial"), ::getpid());
}

QString OutputTarget::hiddenPath(const QString& kind, qint64 owner) const
{
    const QFileInfo info(m_finalPath);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QDir folder = info.dir();
    QString path;
    do {
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
        const QString marker = QStringLiteral("%1-%2-%3").arg(kind).arg(owner).arg(token);
        path = folder.filePath(hiddenName(info.completeBaseName(), marker, suffix));
    } while (isTaken(path));
    return path;
}

bool OutputTarget::commit(QString* error)
{
    if (m_committed)
        return true;
    const QByteArray from = QFile::encodeName(m_writePath);
    const QByteArray to = QFile::encodeName(m_finalPath);
    const auto refuse = [&](int cause) {
        if (error) {
            *error = cause == EEXIST
                ? QObject::tr("Another file took the name %1 while the job ran.").arg(m_finalPath)
                : QObject::tr("Unable to replace %1.").arg(m_finalPath);
        }
        ::unlink(from.constData());
        return false;
    };

    // Only a file that was there when the job began may be replaced; it gets its second
    // name first. A plain rename may replace only what that second name also holds.
    bool replace = false;
    struct stat earlier {};
    if (m_existedBefore && statEntry(to, &earlier)) {
        if (S_ISDIR(earlier.st_mode))
            return refuse(EISDIR);
        const QString kept = hiddenPath(QStringLiteral("kept"), ::getppid());
        const QByteArray keptName = QFile::encodeName(kept);
        if (linksAllowed() && ::link(to.constData(), keptName.constData()) == 0) {
            m_keptPath = kept;
            m_keptByLink = true;
            replace = true;
        } else if (moveNoReplace(to, keptName)) {
            m_keptPath = kept;
            m_keptByLink = false;
        } else if (errno != ENOENT) { // gone meanwhile: the name is free
            return refuse(errno);
        }
    }

    const bool moved = replace ? std::rename(from.constData(), to.constData()) == 0
                               : moveNoReplace(from, to);
    if (!moved) {
        const int cause = errno;
        rollback();
        return refuse(cause);
    }
    struct stat placed {};
    if (statEntry(to, &placed)) {
        m_committedDevice = placed.st_dev;
        m_committedInode = placed.st_ino;
        m_committed = true;
    }
    m_writePath = m_finalPath;
    return true;
}

void OutputTarget::rollback()
{
    const QByteArray finalName = QFile::encodeName(m_finalPath);
    struct stat current {};
    if (m_committed) {
        if (statEntry(finalName, &current) && current.st_dev == m_committedDevice
            && current.st_ino == m_committedInode)
            ::unlink(finalName.constData());
        m_committed = false;
    } else if (!m_writePath.isEmpty() && m_writePath != m_finalPath) {
        ::unlink(QFile::encodeName(m_writePath).constData());
    }
    if (m_keptPath.isEmpty())
        return;
    const QByteArray keptName = QFile::encodeName(m_keptPath);
    struct stat kept {};
    if (!statEntry(finalName, &current)) {
        moveNoReplace(keptName, finalName);
    } else if (statEntry(keptName, &kept) && kept.st_dev == current.st_dev
               && kept.st_ino == current.st_ino) {
        // The earlier file never left its name.
        ::unlink(keptName.constData());
    }
    m_keptPath.clear();
}

void OutputTarget::finish()
{
    if (!m_keptPath.isEmpty())
        ::unlink(QFile::encodeName(m_keptPath).constData());
    m_keptPath.clear();
}

} // namespace ovworker
