#include "OutputTarget.h"

#include "OutputFiles.h"
#include "RunOwner.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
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

bool statEntry(const QByteArray& path, struct stat* status)
{
    return ::lstat(path.constData(), status) == 0;
}

} // namespace

void OutputTarget::endClaim(std::shared_ptr<ov::RunOwner::Claim>& claim, const QString& guarded)
{
    struct stat status {};
    if (claim && !guarded.isEmpty() && statEntry(QFile::encodeName(guarded), &status))
        claim->abandon();
    else if (claim)
        claim->release();
    claim.reset();
}

OutputTarget::OutputTarget(const QString& finalPath, bool mayReplace)
    : m_finalPath(finalPath)
    , m_existedBefore(mayReplace && ov::OutputFiles::isTaken(finalPath))
{
    ov::OutputFiles::HiddenSibling partial =
        ov::OutputFiles::claimHiddenSibling(finalPath, QStringLiteral("partial"), ::getpid());
    m_writePath = partial.path;
    m_writeClaim = std::move(partial.claim);
}

bool OutputTarget::commit(QString* error)
{
    if (m_committed)
        return true;
    const QByteArray from = QFile::encodeName(m_writePath);
    const QByteArray to = QFile::encodeName(m_finalPath);
    const auto refuse = [&](int cause) {
        // In the main program's words, which it reads back.
        if (error)
            *error = ov::OutputFiles::placeFailure(m_finalPath, cause, false);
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
        ov::OutputFiles::HiddenSibling kept =
            ov::OutputFiles::claimHiddenSibling(m_finalPath, QStringLiteral("kept"), ::getppid());
        const QByteArray keptName = QFile::encodeName(kept.path);
        if (linksAllowed() && ::link(to.constData(), keptName.constData()) == 0) {
            m_keptPath = kept.path;
            m_keptClaim = kept.claim;
            m_keptByLink = true;
            replace = true;
        } else if (ov::OutputFiles::moveNoReplace(m_finalPath, kept.path)) {
            m_keptPath = kept.path;
            m_keptClaim = kept.claim;
            m_keptByLink = false;
        } else {
            const int cause = errno;
            endClaim(kept.claim, QString());
            if (cause != ENOENT) // gone meanwhile: the name is free
                return refuse(cause);
        }
    }

    const bool moved = replace ? std::rename(from.constData(), to.constData()) == 0
                               : ov::OutputFiles::moveNoReplace(m_writePath, m_finalPath);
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
        ov::OutputFiles::moveNoReplace(m_keptPath, m_finalPath);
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
