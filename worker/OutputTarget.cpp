#include "OutputTarget.h"

#include "WorkerCommands.h"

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

QByteArray firstLineOf(const char* path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readLine(256).trimmed();
}

// Where a lock file is made, as the main program reads it: this machine's id and this
// boot's, one line each, "-" where the system does not say.
QByteArray thisSystem()
{
    static const QByteArray identity = [] {
        QByteArray machine = firstLineOf("/etc/machine-id");
        if (machine.isEmpty())
            machine = firstLineOf("/var/lib/dbus/machine-id");
        const QByteArray boot = firstLineOf("/proc/sys/kernel/random/boot_id");
        return (machine.isEmpty() ? QByteArray("-") : machine) + '\n'
               + (boot.isEmpty() ? QByteArray("-") : boot) + '\n';
    }();
    return identity;
}

} // namespace

QString OutputTarget::hiddenName(const QString& finalName, const QString& kind, qint64 owner,
                                 const QString& token)
{
    const qsizetype dot = finalName.lastIndexOf(QLatin1Char('.'));
    QString base = dot < 0 ? finalName : finalName.left(dot);
    const QString suffix = dot < 0 ? QString() : finalName.mid(dot);
    const QString marker = QStringLiteral("%1-%2-%3").arg(kind).arg(owner).arg(token);
    // The hidden sibling is longer than the final name: a final name near the limit must not
    // give a hidden one past it, so the base name is shortened (by whole characters) until
    // the name fits. Prefix, marker and extension stay, so the sibling can still be
    // recognised by its shape.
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

OutputTarget::Claim::Claim(const QString& folder, qint64 owner, const QString& token, int* error)
{
    const QByteArray path = QFile::encodeName(
        WorkerCommands::pathIn(folder, QStringLiteral(".orvelle-%1-%2.lock").arg(owner).arg(token)));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    *error = fd < 0 ? errno : 0;
    if (fd < 0)
        return;
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    // Where it was made is written only once the lock is held: a lock file that does not
    // say yet is no leftover.
    const QByteArray identity = thisSystem();
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0
        || ::write(fd, identity.constData(), size_t(identity.size())) != identity.size()) {
        *error = errno;
        ::unlink(path.constData());
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_path = path;
}

OutputTarget::Claim::~Claim()
{
    abandon();
}

void OutputTarget::Claim::release()
{
    if (m_fd >= 0)
        ::unlink(m_path.constData());
    abandon();
}

void OutputTarget::Claim::abandon()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
}

void OutputTarget::endClaim(std::shared_ptr<Claim>& claim, const QString& guarded)
{
    struct stat status {};
    if (claim && !guarded.isEmpty() && statEntry(QFile::encodeName(guarded), &status))
        claim->abandon();
    else if (claim)
        claim->release();
    claim.reset();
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
    m_writePath = hiddenPath(QStringLiteral("partial"), ::getpid(), &m_writeClaim);
}

QString OutputTarget::hiddenPath(const QString& kind, qint64 owner, std::shared_ptr<Claim>* claim) const
{
    const QFileInfo info(m_finalPath);
    const QString folder = info.path();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
        int error = 0;
        auto held = std::make_shared<Claim>(folder, owner, token, &error);
        if (!held->isHeld() && error == EEXIST)
            continue; // another hidden file has that token
        const QString path = WorkerCommands::pathIn(folder, hiddenName(info.fileName(), kind, owner, token));
        if (isTaken(path))
            continue;
        // Where the file system takes no locks the file goes without: it is then never
        // taken for a leftover.
        *claim = held->isHeld() ? held : nullptr;
        return path;
    }
    return QString();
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
        std::shared_ptr<Claim> keptClaim;
        const QString kept = hiddenPath(QStringLiteral("kept"), ::getppid(), &keptClaim);
        const QByteArray keptName = QFile::encodeName(kept);
        if (linksAllowed() && ::link(to.constData(), keptName.constData()) == 0) {
            m_keptPath = kept;
            m_keptClaim = keptClaim;
            m_keptByLink = true;
            replace = true;
        } else if (moveNoReplace(to, keptName)) {
            m_keptPath = kept;
            m_keptClaim = keptClaim;
            m_keptByLink = false;
        } else {
            const int cause = errno;
            endClaim(keptClaim, QString());
            if (cause != ENOENT) // gone meanwhile: the name is free
                return refuse(cause);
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
    endClaim(m_writeClaim, QString());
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
    endClaim(m_writeClaim, m_writePath == m_finalPath ? QString() : m_writePath);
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
    // Where another file took the name meanwhile the kept one stays, and the main program
    // cleans it up once this worker is gone.
    endClaim(m_keptClaim, m_keptPath);
    m_keptPath.clear();
}

void OutputTarget::finish()
{
    if (!m_keptPath.isEmpty())
        ::unlink(QFile::encodeName(m_keptPath).constData());
    endClaim(m_keptClaim, m_keptPath);
    m_keptPath.clear();
}

} // namespace ovworker
