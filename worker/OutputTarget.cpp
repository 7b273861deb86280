#include "OutputTarget.h"

#include "RunOwner.h"

#include <QFile>

#include <cerrno>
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

OutputTarget::OutputTarget(const QString& finalPath, bool mayReplace, const QString& job)
    : m_finalPath(finalPath)
    , m_job(job)
    , m_existedBefore(mayReplace && ov::OutputFiles::isTaken(finalPath))
{
    ov::OutputFiles::HiddenSibling partial =
        ov::OutputFiles::claimHiddenSibling(finalPath, QStringLiteral("partial"), ::getpid());
    m_writePath = partial.path;
    m_writeClaim = std::move(partial.claim);
    if (m_writeClaim && !m_job.isEmpty())
        m_writeClaim->note(ov::RunOwner::jobNote(m_job));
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
    // name first.
    bool replacing = false;
    struct stat earlier {};
    if (m_existedBefore && statEntry(to, &earlier)) {
        if (S_ISDIR(earlier.st_mode))
            return refuse(EISDIR);
        if (ov::OutputFiles::setAside(m_finalPath, ::getppid(), linksAllowed(), m_job, &m_aside))
            replacing = true;
        else if (errno != ENOENT) // gone meanwhile: the name is free
            return refuse(errno);
    }

    bool moved = false;
    if (replacing) {
        moved = ov::OutputFiles::placeOver(m_writePath, m_finalPath, m_aside, m_writeClaim.get());
    } else {
        // Noted as the job's result: a cleanup after a worker stopped before the job's end
        // takes it away again, as a cancel would.
        ov::OutputFiles::noteResult(m_writeClaim.get(), m_writePath, m_finalPath);
        moved = ov::OutputFiles::moveNoReplace(m_writePath, m_finalPath, m_writeClaim.get());
    }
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
    if (!m_aside.kept.path.isEmpty()) {
        // Where another file took the name meanwhile the kept one stays, and the main
        // program's cleanup settles it once this worker is gone.
        const bool settled = ov::OutputFiles::putBack(m_aside.kept.path, m_finalPath, ov::RunOwner::LockNotes(), {},
                                                      m_aside.kept.claim.get());
        endClaim(m_aside.kept.claim, settled ? QString() : m_aside.kept.path);
        m_aside = ov::OutputFiles::SetAside();
    }
    endClaim(m_writeClaim, m_writePath == m_finalPath ? QString() : m_writePath);
}

void OutputTarget::noteJobDone()
{
    if (m_writeClaim)
        m_writeClaim->note(ov::RunOwner::doneNote());
}

void OutputTarget::finish()
{
    if (!m_aside.kept.path.isEmpty())
        ::unlink(QFile::encodeName(m_aside.kept.path).constData());
    endClaim(m_aside.kept.claim, m_aside.kept.path);
    m_aside = ov::OutputFiles::SetAside();
    endClaim(m_writeClaim, QString());
}

} // namespace ovworker
