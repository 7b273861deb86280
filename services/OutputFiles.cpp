#include "OutputFiles.h"

#include "DisplayText.h"
#include "RunOwner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

namespace ov {

namespace OutputFiles {

namespace {

bool statPath(const QString& path, struct stat* result)
{
    return ::stat(QFile::encodeName(path).constData(), result) == 0;
}

// `path` (absolute and clean) with its folder's canonical form, or the path itself where the
// folder has none (it does not exist).
QString spelledIn(const QFileInfo& info, const QString& canonicalFolder)
{
    if (canonicalFolder.isEmpty())
        return info.absoluteFilePath();
    return pathIn(canonicalFolder, info.fileName());
}

// Where a path that may not exist yet would be: its folder's canonical form plus its name.
QString resolvedSpelling(const QString& path)
{
    const QFileInfo info(absoluteClean(path));
    return spelledIn(info, QFileInfo(info.absolutePath()).canonicalFilePath());
}

} // namespace

qint64 nameLimitBytes(const QString& folder)
{
    QString path = folder.trimmed();
    if (!QDir::isAbsolutePath(path))
        return kLongestFileNameBytes;
    path = QDir::cleanPath(path);
    for (;;) {
        errno = 0;
        const long limit = ::pathconf(QFile::encodeName(path).constData(), _PC_NAME_MAX);
        if (limit > 0)
            return limit;
        if (errno != ENOENT && errno != ENOTDIR)
            return kLongestFileNameBytes;
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return kLongestFileNameBytes;
        path = parent;
    }
}

QString systemWords(int error)
{
    const char* words = ::strerrordesc_np(error);
    return words ? QString::fromLatin1(words) : QStringLiteral("Error number %1").arg(error);
}

QString refusedNameSentence()
{
    return QObject::tr("The output folder's file system does not allow the name %1.");
}

QString refusedName(const QString& fileName, bool forDisplay)
{
    return refusedNameSentence().arg(forDisplay ? DisplayText::isolated(fileName) : fileName);
}

QString unsavedSentence()
{
    return QObject::tr("The finished file could not be saved as %1: %2.");
}

QString placeFailure(const QString& finalPath, int error, bool forDisplay)
{
    const QString shown = forDisplay ? DisplayText::isolated(finalPath) : finalPath;
    if (error == EEXIST)
        return QObject::tr("Another file took the name %1 while the job ran.").arg(shown);
    // The name was all that was new: the file system takes no such name.
    if (error == EINVAL)
        return refusedName(QFileInfo(finalPath).fileName(), forDisplay);
    // The path as it is on disk: the sentence carries a cause that FailureText::explain reads,
    // and it sets the path apart where it shows the sentence itself.
    return unsavedSentence().arg(finalPath, systemWords(error));
}

QString absoluteClean(const QString& path)
{
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString pathIn(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

bool prepareFolder(const QString& typed, QString* folder, QString* error)
{
    const QString trimmed = typed.trimmed();
    const auto refuse = [&] {
        if (error)
            *error = QObject::tr("Unable to create output folder: %1").arg(DisplayText::isolated(trimmed));
        return false;
    };
    if (trimmed.isEmpty() || !QDir::isAbsolutePath(trimmed))
        return refuse();
    const QString clean = QDir::cleanPath(trimmed);
    if (!QDir().mkpath(clean) || !QFileInfo(clean).isDir())
        return refuse();
    if (folder)
        *folder = clean;
    return true;
}

bool isTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool isSameFile(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    struct stat a {};
    struct stat b {};
    const bool firstExists = statPath(first, &a);
    const bool secondExists = statPath(second, &b);
    if (firstExists && secondExists)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    return resolvedSpelling(first) == resolvedSpelling(second);
}

bool landsOnAny(const QString& output, const QStringList& inputs)
{
    for (const QString& input : inputs) {
        if (isSameFile(output, input))
            return true;
    }
    return false;
}

void SameFileSet::clear()
{
    m_spellings.clear();
    m_existing.clear();
    m_canonicalFolders.clear();
}

void SameFileSet::add(const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(absoluteClean(path));
    // The files of a batch mostly share a few folders: each is resolved once.
    const QString folder = info.absolutePath();
    auto canonical = m_canonicalFolders.constFind(folder);
    if (canonical == m_canonicalFolders.cend())
        canonical = m_canonicalFolders.insert(folder, QFileInfo(folder).canonicalFilePath());
    m_spellings.insert(spelledIn(info, *canonical));
    struct stat status {};
    if (statPath(path, &status))
        m_existing.insert({quint64(status.st_dev), quint64(status.st_ino)}, path);
}

bool SameFileSet::holdsSameFileAs(const QString& output) const
{
    if (output.isEmpty())
        return false;
    // One name in one folder is one file, whether or not either of the two is there.
    if (m_spellings.contains(resolvedSpelling(output)))
        return true;
    // Else only a file that is there can be another's: the same device and inode, now.
    struct stat status {};
    if (!statPath(output, &status))
        return false;
    const Identity identity{quint64(status.st_dev), quint64(status.st_ino)};
    for (auto it = m_existing.constFind(identity); it != m_existing.cend() && it.key() == identity; ++it) {
        if (isSameFile(output, it.value()))
            return true;
    }
    return false;
}

FileIdentity identityOf(const QString& path)
{
    FileIdentity identity;
    struct stat status {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return identity;
    identity.exists = true;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    return identity;
}

namespace {

// An output's name split at its last dot, so that base + suffix is the name again.
void splitFinalName(const QString& finalName, QString* base, QString* suffix)
{
    const qsizetype dot = finalName.lastIndexOf(QLatin1Char('.'));
    *base = dot < 0 ? finalName : finalName.left(dot);
    *suffix = dot < 0 ? QString() : finalName.mid(dot);
}

// "<kind>-<owner>-<8 hex>" at the end of `body`, after its last dot; the base before it.
bool parseMarker(QStringView body, HiddenName* name)
{
    const qsizetype dot = body.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QStringView marker = body.mid(dot + 1);
    QStringView kind;
    for (const QLatin1String known : {QLatin1String("partial-"), QLatin1String("kept-")}) {
        if (marker.startsWith(known))
            kind = marker.left(known.size() - 1);
    }
    if (kind.isEmpty())
        return false;
    if (!RunOwner::parseOwnerAndToken(marker.mid(kind.size() + 1), &name->owner, &name->token))
        return false;
    name->base = body.left(dot).toString();
    name->kind = kind.toString();
    return true;
}

} // namespace

bool parseHiddenName(const QString& fileName, HiddenName* name)
{
    if (!fileName.startsWith(QLatin1Char('.')))
        return false;
    HiddenName parsed;
    // Written with an extension: the last dot starts it, the marker ends just before it.
    // Without one, the output's name had no dot at all, so neither has the base. At most one
    // of the two readings fits a name.
    const qsizetype lastDot = fileName.lastIndexOf(QLatin1Char('.'));
    const QStringView whole(fileName);
    if (lastDot > 0 && parseMarker(whole.mid(1, lastDot - 1), &parsed)) {
        parsed.suffix = fileName.mid(lastDot);
    } else if (!parseMarker(whole.mid(1), &parsed) || parsed.base.contains(QLatin1Char('.'))) {
        return false;
    }
    // No output is named "": a name that would read back to it is not ours.
    if (parsed.finalName().isEmpty())
        return false;
    // Shortening stops as soon as the name fits, at most one character (4 bytes) short.
    parsed.maybeShortened = QFile::encodeName(fileName).size() > kLongestFileNameBytes - 4;
    if (name)
        *name = parsed;
    return true;
}

QString hiddenName(const QString& finalName, const QString& kind, qint64 owner, const QString& token)
{
    QString base;
    QString suffix;
    splitFinalName(finalName, &base, &suffix);
    const QString marker = QStringLiteral("%1-%2-%3").arg(kind).arg(owner).arg(token);
    QString name = QStringLiteral(".%1.%2%3").arg(base, marker, suffix);
    // A name that fits the folder must not become one that does not; whole characters only:
    // half of a surrogate pair is not a file name.
    while (QFile::encodeName(name).size() > kLongestFileNameBytes && !base.isEmpty()) {
        const bool pair = base.size() >= 2 && base.back().isLowSurrogate()
                          && base.at(base.size() - 2).isHighSurrogate();
        base.chop(pair ? 2 : 1);
        name = QStringLiteral(".%1.%2%3").arg(base, marker, suffix);
    }
    return name;
}

HiddenSibling claimHiddenSibling(const QString& finalPath, const QString& kind)
{
    return claimHiddenSibling(finalPath, kind, QCoreApplication::applicationPid());
}

HiddenSibling claimHiddenSibling(const QString& finalPath, const QString& kind, qint64 owner)
{
    const QFileInfo info(finalPath);
    const QString folder = info.path();
    const QString finalName = info.fileName();
    HiddenSibling sibling;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
        int error = 0;
        RunOwner::Claim claim = RunOwner::Claim::forHiddenName(folder, owner, token, &error, finalName);
        if (!claim.isHeld() && error == EEXIST)
            continue; // another hidden file of that owner has that token
        const QString path = pathIn(folder, hiddenName(finalName, kind, owner, token));
        if (isTaken(path)) {
            // The lock file just made would vouch for a file that is not ours: it goes again.
            claim.release();
            continue;
        }
        sibling.path = path;
        // Not held where the file system takes no locks: the file is then never taken for
        // a leftover.
        if (claim.isHeld())
            sibling.claim = std::make_shared<RunOwner::Claim>(std::move(claim));
        return sibling;
    }
    return sibling;
}

namespace {

// What link() answers where the file system makes no hard links: the kernel's EPERM for one
// that has none (a VirtualBox shared folder, FAT), or a FUSE file system's word for an
// operation it lacks.
bool makesNoHardLinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
}

bool isEmptyFile(const QByteArray& path, struct stat* status)
{
    return ::lstat(path.constData(), status) == 0 && S_ISREG(status->st_mode) && status->st_size == 0;
}

// Claims `target` by creating it exclusively, then renames `source` over the claim: the only
// file the rename can replace is the empty one made here. Where the rename fails, the claim
// goes again while it is still that file.
bool moveOverClaim(const QByteArray& source, const QByteArray& target)
{
    const int claim = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (claim < 0)
        return false;
    struct stat made {};
    const bool known = ::fstat(claim, &made) == 0;
    ::close(claim);
    // Something else in the claim's place is not ours to replace. (Its inode number is not
    // asked here: some of these file systems give a file a new one when they look it up
    // again.)
    struct stat now {};
    if (!isEmptyFile(target, &now)) {
        errno = EEXIST;
        return false;
    }
    if (::rename(source.constData(), target.constData()) == 0)
        return true;
    const int cause = errno;
    if (known && isEmptyFile(target, &now) && now.st_dev == made.st_dev && now.st_ino == made.st_ino)
        ::unlink(target.constData());
    errno = cause;
    return false;
}

} // namespace

bool moveNoReplace(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without that kind of rename: a hard link fails the same way.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    if (!makesNoHardLinks(errno))
        return false;
    return moveOverClaim(source, target);
}

QStringList temporarySiblings(const QString& finalPath)
{
    const QFileInfo info(finalPath);
    QString base;
    QString suffix;
    splitFinalName(info.fileName(), &base, &suffix);
    const QString folder = info.path();
    QStringList found;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        HiddenName hidden;
        // Compared by hand: a song's name may hold wildcard characters ("[Live]").
        if (parseHiddenName(name, &hidden) && hidden.kind == QLatin1String("partial")
            && hidden.suffix == suffix
            && (hidden.base == base || (hidden.maybeShortened && base.startsWith(hidden.base)))) {
            found.append(pathIn(folder, name));
        }
    }
    return found;
}

bool removeIfLeftover(const QString& path)
{
    const QFileInfo info(path);
    HiddenName hidden;
    if (!parseHiddenName(info.fileName(), &hidden)
        || !RunOwner::isLeftoverHiddenFile(path, hidden.owner, hidden.token))
        return false;
    ::unlink(QFile::encodeName(path).constData());
    // The lock file goes with the last hidden file it claims.
    const QStringList names = QDir(info.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        HiddenName other;
        if (parseHiddenName(name, &other) && other.owner == hidden.owner && other.token == hidden.token)
            return true;
    }
    ::unlink(QFile::encodeName(pathIn(info.path(), RunOwner::lockFileName(hidden.owner, hidden.token)))
                 .constData());
    return true;
}

void removeLeftovers(const QString& folder)
{
    const QStringList names =
        QDir(folder).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        HiddenName hidden;
        if (!parseHiddenName(name, &hidden))
            continue;
        const QString path = pathIn(folder, name);
        QString recorded;
        if (!RunOwner::isLeftoverHiddenFile(path, hidden.owner, hidden.token, &recorded))
            continue;
        if (hidden.kind == QLatin1String("partial")) {
            ::unlink(QFile::encodeName(path).constData());
            continue;
        }
        // A name at the limit may be shortened: the output's name is the one its lock file
        // holds, where that gives this very hidden name. Where neither tells (a lock file of
        // an older program), which name the file belongs to cannot be told, and it stays.
        const bool recordFits = !recorded.isEmpty() && !recorded.contains(QLatin1Char('/'))
                                && recorded != QLatin1String(".") && recorded != QLatin1String("..")
                                && hiddenName(recorded, hidden.kind, hidden.owner, hidden.token) == name;
        if (recordFits)
            putBack(path, pathIn(folder, recorded));
        else if (!hidden.maybeShortened)
            putBack(path, pathIn(folder, hidden.finalName()));
    }
    // Then the lock files of those runs, once nothing of theirs is left to guard (a run may
    // also have been stopped between making a lock file and its hidden file).
    removeLeftoverLockFiles(folder);
}

void removeLeftoverLockFiles(const QString& folder)
{
    const QStringList names =
        QDir(folder).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    QSet<QString> claimsInUse;
    for (const QString& name : names) {
        HiddenName hidden;
        if (parseHiddenName(name, &hidden))
            claimsInUse.insert(RunOwner::lockFileName(hidden.owner, hidden.token));
    }
    for (const QString& name : names) {
        if (!RunOwner::parseLockFileName(name, nullptr, nullptr) || claimsInUse.contains(name))
            continue;
        const QString path = pathIn(folder, name);
        if (RunOwner::isLeftoverLockFile(path))
            ::unlink(QFile::encodeName(path).constData());
    }
}

void putBack(const QString& keptPath, const QString& finalPath)
{
    if (!identityOf(finalPath).exists && moveNoReplace(keptPath, finalPath))
        return;
    if (identityOf(finalPath).exists)
        ::unlink(QFile::encodeName(keptPath).constData());
}

} // namespace OutputFiles

OutputTarget::OutputTarget(const QString& finalPath, bool mayReplace)
    : m_finalPath(finalPath)
    , m_mayReplace(mayReplace)
    , m_existedBefore(mayReplace && OutputFiles::isTaken(finalPath))
{
    OutputFiles::HiddenSibling sibling = OutputFiles::claimHiddenSibling(finalPath, QStringLiteral("partial"));
    m_writePath = sibling.path;
    m_claim = std::move(sibling.claim);
}

bool OutputTarget::commit(QString* error)
{
    if (m_writePath == m_finalPath)
        return true;
    const QByteArray from = QFile::encodeName(m_writePath);
    const QByteArray to = QFile::encodeName(m_finalPath);
    bool moved = false;
    if (m_existedBefore) {
        moved = std::rename(from.constData(), to.constData()) == 0;
    } else {
        // A name that was free must not take the place of a file that appeared meanwhile,
        // and without overwrite no file under it is the run's to replace.
        moved = OutputFiles::moveNoReplace(m_writePath, m_finalPath);
    }
    if (moved) {
        m_writePath = m_finalPath;
        endClaim();
        return true;
    }
    const int cause = errno;
    const bool taken = cause == EEXIST;
    if (error)
        *error = OutputFiles::placeFailure(m_finalPath, cause, true);
    // Without overwrite the finished result is worth another name; the owner decides which.
    m_nameTaken = taken && !m_mayReplace;
    if (m_nameTaken)
        return false;
    QFile::remove(m_writePath);
    endClaim();
    return false;
}

void OutputTarget::retarget(const QString& finalPath)
{
    m_finalPath = finalPath;
    m_existedBefore = false;
    m_nameTaken = false;
}

void OutputTarget::discard()
{
    // Before commit the run wrote only under the temporary name; after it, the file is the
    // user's.
    if (!m_writePath.isEmpty() && m_writePath != m_finalPath)
        QFile::remove(m_writePath);
    endClaim();
}

void OutputTarget::endClaim()
{
    if (!m_claim)
        return;
    // A temporary file that could not be removed stays claimed by a lock file nobody holds:
    // the next cleanup takes it.
    if (m_writePath != m_finalPath && OutputFiles::identityOf(m_writePath).exists)
        m_claim->abandon();
    else
        m_claim->release();
}

} // namespace ov
