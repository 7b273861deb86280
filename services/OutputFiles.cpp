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

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>
#include <sys/vfs.h>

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

namespace {

bool isFolderPath(const QByteArray& path)
{
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// How a folder that refused a name for its length counts: learnt once per folder (its file
// system holds its own rule for as long as it is mounted), where the refusal is to be said.
struct Counting
{
    qint64 limit = 0;
    bool inCharacters = false;
};

// The longest name of plain letters that the file system of `checkFolder` holds (a letter is
// a byte and a UTF-16 unit), then whether it holds as many characters of three bytes: a file
// system that counts units does, one that counts bytes does not.
Counting learnCounting(const QByteArray& checkFolder, qint64 reportedLimit)
{
    static QMutex mutex;
    static QHash<QPair<quint64, QByteArray>, Counting> learnt;
    struct stat folder {};
    if (::stat(checkFolder.constData(), &folder) != 0)
        return {reportedLimit, false};
    // By the output folder and its device: another file system mounted there is asked again.
    const QPair<quint64, QByteArray> key(quint64(folder.st_dev), checkFolder.left(checkFolder.lastIndexOf('/')));
    const QMutexLocker locker(&mutex);
    if (const auto known = learnt.constFind(key); known != learnt.cend())
        return *known;
    const auto holds = [&checkFolder](const QString& name) {
        const QByteArray path = checkFolder + '/' + QFile::encodeName(name);
        const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (file < 0)
            return false;
        ::close(file);
        ::unlink(path.constData());
        return true;
    };
    qint64 held = 0;
    qint64 refused = std::max<qint64>(reportedLimit, kLongestFileNameBytes) + 1;
    while (refused - held > 1) {
        const qint64 middle = held + (refused - held) / 2;
        if (holds(QString(middle, QLatin1Char('a'))))
            held = middle;
        else
            refused = middle;
    }
    Counting counting{held, held > 0 && holds(QString(held, QChar(0x3042)))};
    learnt.insert(key, counting);
    return counting;
}

// Makes `name` in a hidden folder of its own in `folder`, and takes both away again.
NameAnswer askFolder(const QString& folder, const QString& name, const FolderNames& names)
{
    NameAnswer answer;
    answer.fit = NameAnswer::Unknown;
    const HiddenSibling check = claimHiddenSibling(pathIn(folder, QStringLiteral("names")), QStringLiteral("check"));
    if (check.path.isEmpty())
        return answer;
    const QByteArray checkFolder = QFile::encodeName(check.path);
    if (::mkdir(checkFolder.constData(), 0700) != 0) {
        if (check.claim)
            check.claim->release();
        return answer;
    }
    const QByteArray made = QFile::encodeName(pathIn(check.path, name));
    const int file = ::open(made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const int error = errno;
    if (file >= 0) {
        ::close(file);
        ::unlink(made.constData());
        answer.fit = NameAnswer::Holds;
    } else if (error == ENAMETOOLONG) {
        const Counting counting = learnCounting(checkFolder, names.reportedLimit);
        answer.fit = NameAnswer::TooLong;
        answer.inCharacters = counting.inCharacters;
        answer.limit = counting.limit;
        answer.length = counting.inCharacters ? name.size() : QFile::encodeName(name).size();
    } else if (error == EINVAL || error == EPERM || error == EILSEQ) {
        // The folder took a folder of a plain name a moment ago: this one it refuses for what
        // it holds (a device name, a character).
        answer.fit = NameAnswer::Refused;
    }
    // One that stays (a folder that takes files but refuses their removal) is a leftover for
    // a later cleanup, with its lock file.
    const bool removed = ::rmdir(checkFolder.constData()) == 0;
    if (check.claim) {
        if (removed)
            check.claim->release();
        else
            check.claim->abandon();
    }
    return answer;
}

} // namespace

FolderNames folderNames(const QString& folder)
{
    FolderNames names;
    QString path = folder.trimmed();
    if (!QDir::isAbsolutePath(path))
        return names;
    path = QDir::cleanPath(path);
    for (;;) {
        struct statfs status {};
        if (::statfs(QFile::encodeName(path).constData(), &status) == 0) {
            if (status.f_namelen > 0)
                names.reportedLimit = status.f_namelen;
            names.bytesAreTheRule = RunOwner::namesAreBytes(static_cast<unsigned long>(status.f_type));
            return names;
        }
        // A folder of a name too long to be made is not made either: its parent's file system
        // answers.
        if (errno != ENOENT && errno != ENOTDIR && errno != ENAMETOOLONG)
            return names;
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return names;
        path = parent;
    }
}

NameAnswer askName(const QString& folder, const QString& name)
{
    NameAnswer answer;
    const qsizetype bytes = QFile::encodeName(name).size();
    const FolderNames names = folderNames(folder);
    if (names.bytesAreTheRule) {
        if (bytes > names.reportedLimit) {
            answer.fit = NameAnswer::TooLong;
            answer.length = bytes;
            answer.limit = names.reportedLimit;
        }
        return answer;
    }
    // No number tells what such a folder holds; one that is not there yet cannot be asked.
    if (!QDir::isAbsolutePath(folder) || !isFolderPath(QFile::encodeName(folder))) {
        answer.fit = NameAnswer::Unknown;
        return answer;
    }
    return askFolder(folder, name, names);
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
    for (const QLatin1String known : {QLatin1String("partial-"), QLatin1String("kept-"), QLatin1String("check-")}) {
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
// file the rename can replace is the empty one made here. `claim` notes the name before it is
// made, so that a run stopped before its rename leaves a claim the next cleanup knows for its
// own. Where the rename fails, the claim goes again while it is still that empty file (its
// inode is not asked: some of these file systems give a file a new one when they look it up
// again), and where it failed because the folder lets no rename replace a file, the plain
// rename that is then its own no-replace rename moves the file instead.
bool moveOverClaim(const QByteArray& source, const QByteArray& target, RunOwner::Claim* claim)
{
    const QString targetName = QFileInfo(QFile::decodeName(target)).fileName();
    if (claim)
        claim->note(RunOwner::claimNote(targetName));
    // Once the file has moved, or the claim has gone again, the name is no longer a claim: a
    // kept earlier file moved over it may be empty itself.
    const auto settled = [&](bool moved, int cause) {
        if (claim)
            claim->note(RunOwner::unclaimNote(targetName));
        errno = cause;
        return moved;
    };
    const auto giveUp = [&](int cause) { return settled(false, cause); };
    const int made = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (made < 0)
        return giveUp(errno);
    ::close(made);
    // Something else in the claim's place is not ours to replace.
    struct stat now {};
    if (!isEmptyFile(target, &now))
        return giveUp(EEXIST);
    if (::rename(source.constData(), target.constData()) == 0)
        return settled(true, 0);
    int cause = errno;
    if (!isEmptyFile(target, &now))
        return giveUp(cause);
    ::unlink(target.constData());
    if (renameReplacesNothing(cause)) {
        if (::rename(source.constData(), target.constData()) == 0)
            return settled(true, 0);
        cause = errno;
        // Taken in the moment between: another program's file, never replaced.
        if (renameReplacesNothing(cause) && identityOf(QFile::decodeName(target)).exists)
            cause = EEXIST;
    }
    return giveUp(cause);
}

bool sameRegularFile(const QByteArray& first, const QByteArray& second)
{
    struct stat a {};
    struct stat b {};
    // A file system that makes no hard links has no second names: there, two numbers that
    // agree (or one renumbered) never make two files one.
    return ::lstat(first.constData(), &a) == 0 && ::lstat(second.constData(), &b) == 0 && S_ISREG(a.st_mode)
           && S_ISREG(b.st_mode) && a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_nlink >= 2;
}

// The file at `path` is the one of that size and time (FAT keeps times to 2 s).
bool hasVersion(const QString& path, qint64 bytes, qint64 modifiedSeconds)
{
    qint64 nowBytes = 0;
    qint64 nowSeconds = 0;
    return versionOf(path, &nowBytes, &nowSeconds) && nowBytes == bytes
           && std::llabs(nowSeconds - modifiedSeconds) <= 2;
}

// Two regular files of the same bytes.
bool sameBytes(const QByteArray& first, const QByteArray& second)
{
    QFile a(QFile::decodeName(first));
    QFile b(QFile::decodeName(second));
    struct stat statusA {};
    struct stat statusB {};
    if (::lstat(first.constData(), &statusA) != 0 || ::lstat(second.constData(), &statusB) != 0
        || !S_ISREG(statusA.st_mode) || !S_ISREG(statusB.st_mode) || statusA.st_size != statusB.st_size
        || !a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = 1 << 16;
    while (!a.atEnd() || !b.atEnd()) {
        const QByteArray chunkA = a.read(kChunk);
        const QByteArray chunkB = b.read(kChunk);
        if (chunkA != chunkB || (chunkA.isEmpty() && (!a.atEnd() || !b.atEnd())))
            return false;
    }
    return true;
}

bool isOwnEmptyFile(const QByteArray& path)
{
    struct stat status {};
    return isEmptyFile(path, &status) && status.st_uid == ::geteuid();
}

// The entries of `folder` whose names start with a dot: hidden files and name checks, lock
// files.
QStringList hiddenEntries(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System
                                                              | QDir::NoDotAndDotDot);
}

// A name as a lock file notes it: one file in the folder, nothing else.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
           && name != QLatin1String("..");
}

} // namespace

bool renameReplacesNothing(int error)
{
    return error == EEXIST || error == EPERM;
}

bool moveNoReplace(const QString& from, const QString& to, RunOwner::Claim* claim)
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
    return moveOverClaim(source, target, claim);
}

bool versionOf(const QString& path, qint64* bytes, qint64* modifiedSeconds)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    *bytes = status.st_size;
    *modifiedSeconds = status.st_mtim.tv_sec;
    return true;
}

bool setAside(const QString& finalPath, qint64 owner, bool link, const QString& job, SetAside* aside)
{
    *aside = SetAside();
    HiddenSibling kept = claimHiddenSibling(finalPath, QStringLiteral("kept"), owner);
    if (kept.path.isEmpty()) {
        errno = EEXIST;
        return false;
    }
    if (kept.claim && !job.isEmpty())
        kept.claim->note(RunOwner::jobNote(job));
    const QByteArray name = QFile::encodeName(finalPath);
    const QByteArray keptName = QFile::encodeName(kept.path);
    if (link && ::link(name.constData(), keptName.constData()) == 0) {
        aside->byLink = true;
    } else if (!moveNoReplace(finalPath, kept.path, kept.claim.get())) {
        const int cause = errno;
        if (kept.claim)
            kept.claim->release();
        errno = cause;
        return false;
    }
    aside->kept = std::move(kept);
    return true;
}

void noteResult(RunOwner::Claim* claim, const QString& writePath, const QString& finalPath)
{
    if (!claim)
        return;
    // The time of the move, given now: a file system that keeps a moved file's time and one
    // that gives it the time of the move (fusefat) then agree, however long ago it was written.
    const QByteArray path = QFile::encodeName(writePath);
    ::utimensat(AT_FDCWD, path.constData(), nullptr, 0);
    qint64 bytes = 0;
    qint64 seconds = 0;
    if (versionOf(writePath, &bytes, &seconds))
        claim->note(RunOwner::resultNote(QFileInfo(finalPath).fileName(), bytes, seconds));
}

bool placeOver(const QString& writePath, const QString& finalPath, const SetAside& aside,
               RunOwner::Claim* writeClaim)
{
    noteResult(aside.kept.claim.get(), writePath, finalPath);
    const QByteArray from = QFile::encodeName(writePath);
    const QByteArray to = QFile::encodeName(finalPath);
    if (!aside.byLink)
        return moveNoReplace(writePath, finalPath, writeClaim);
    if (std::rename(from.constData(), to.constData()) == 0)
        return true;
    const int cause = errno;
    // A folder whose renames replace nothing: the name's other holder goes first, while the
    // kept name still holds the very same file.
    if (!renameReplacesNothing(cause) || !sameRegularFile(to, QFile::encodeName(aside.kept.path))
        || ::unlink(to.constData()) != 0) {
        errno = cause;
        return false;
    }
    return moveNoReplace(writePath, finalPath, writeClaim);
}

namespace {

// The hidden entry read into `hidden` is one of the output `finalName` (its name may be a
// shortened one). Compared by hand: a song's name may hold wildcard characters ("[Live]").
bool isHiddenFileOf(const HiddenName& hidden, const QString& finalName)
{
    QString base;
    QString suffix;
    splitFinalName(finalName, &base, &suffix);
    return hidden.suffix == suffix && (hidden.base == base || (hidden.maybeShortened && base.startsWith(hidden.base)));
}

bool isPartialOf(const HiddenName& hidden, const QString& finalName)
{
    return hidden.kind == QLatin1String("partial") && isHiddenFileOf(hidden, finalName);
}

} // namespace

QStringList temporarySiblings(const QString& finalPath)
{
    const QFileInfo info(finalPath);
    const QString folder = info.path();
    QStringList found;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        HiddenName hidden;
        if (parseHiddenName(name, &hidden) && isPartialOf(hidden, info.fileName()))
            found.append(pathIn(folder, name));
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
    const QStringList names = hiddenEntries(info.path());
    for (const QString& name : names) {
        HiddenName other;
        if (parseHiddenName(name, &other) && other.owner == hidden.owner && other.token == hidden.token)
            return true;
    }
    ::unlink(QFile::encodeName(pathIn(info.path(), RunOwner::lockFileName(hidden.owner, hidden.token)))
                 .constData());
    return true;
}

namespace {

// What runs that have ended left in a folder, as their lock files note it.
struct Leftovers
{
    QString folder;
    QStringList names; // the folder's hidden entries
    QHash<QString, RunOwner::LockNotes> ended; // by lock file name: the runs known to be gone
    QSet<QString> doneJobs;

    explicit Leftovers(const QString& where)
        : folder(where)
        , names(hiddenEntries(where))
    {
        for (const QString& name : std::as_const(names)) {
            RunOwner::LockNotes notes;
            if (!RunOwner::parseLockFileName(name, nullptr, nullptr)
                || !RunOwner::isLeftoverLockFile(pathIn(folder, name), &notes))
                continue;
            if (notes.done && !notes.job.isEmpty())
                doneJobs.insert(notes.job);
            ended.insert(name, notes);
        }
    }

    bool finished(const RunOwner::LockNotes& notes) const
    {
        return notes.done || (!notes.job.isEmpty() && doneJobs.contains(notes.job));
    }

    // The notes of the ended runs that put a result under `finalName`, of jobs that finished
    // or (`unfinishedOnly`) did not.
    QList<RunOwner::LockNotes> resultsFor(const QString& finalName, bool unfinishedOnly) const
    {
        QList<RunOwner::LockNotes> found;
        for (const RunOwner::LockNotes& notes : ended) {
            if (unfinishedOnly && finished(notes))
                continue;
            for (const RunOwner::LockNotes::Result& result : notes.results) {
                if (result.name == finalName) {
                    found.append(notes);
                    break;
                }
            }
        }
        return found;
    }

    // The output's name of the hidden entry `name`: the one its lock file holds, where that
    // gives this very hidden name (a name at the limit may be shortened), else the one the
    // hidden name spells. Empty where neither tells (a lock file of an older program).
    QString finalNameOf(const QString& name, const HiddenName& hidden, const RunOwner::LockNotes& notes) const
    {
        const QString& recorded = notes.finalName;
        if (isPlainName(recorded) && hiddenName(recorded, hidden.kind, hidden.owner, hidden.token) == name)
            return recorded;
        return hidden.maybeShortened ? QString() : hidden.finalName();
    }
};

// A name check's folder goes with the one file it may hold; never followed anywhere else.
void removeCheckFolder(const QString& path)
{
    const QByteArray folder = QFile::encodeName(path);
    const QStringList names = QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QByteArray file = QFile::encodeName(pathIn(path, name));
        struct stat status {};
        if (::lstat(file.constData(), &status) == 0 && !S_ISDIR(status.st_mode))
            ::unlink(file.constData());
    }
    ::rmdir(folder.constData());
}

// The output whose name a run claimed with `claimed`: the name itself, or for a hidden name
// (an earlier file's kept name) the output of the lock file that noted it.
QString claimOf(const QString& claimed, const RunOwner::LockNotes& notes)
{
    HiddenName hidden;
    return parseHiddenName(claimed, &hidden) ? notes.finalName : claimed;
}

// Nothing that `notes` say concerns an output but those of `finalNames`.
bool concernsOnly(const RunOwner::LockNotes& notes, const QStringList& finalNames)
{
    if (!notes.finalName.isEmpty() && !finalNames.contains(notes.finalName))
        return false;
    for (const QString& claimed : notes.claims) {
        if (!finalNames.contains(claimOf(claimed, notes)))
            return false;
    }
    return std::all_of(notes.results.cbegin(), notes.results.cend(), [&finalNames](const RunOwner::LockNotes::Result& result) {
        return finalNames.contains(result.name);
    });
}

// Removes the lock files in `folder` of runs that have ended that guard no hidden file any
// more. A cleanup for the outputs `onlyFor` alone (where given) keeps those that note anything
// of another output: its own cleanup reads them yet. A job's "done" stays while any lock file
// of that job does, since it tells what that one's kept files are.
void removeLockFilesGuardingNothing(const QString& folder, const QStringList& onlyFor)
{
    const QStringList names = hiddenEntries(folder);
    QSet<QString> guarding;
    for (const QString& name : names) {
        HiddenName hidden;
        if (parseHiddenName(name, &hidden))
            guarding.insert(RunOwner::lockFileName(hidden.owner, hidden.token));
    }
    QSet<QString> jobsStaying;
    QHash<QString, RunOwner::LockNotes> going;
    for (const QString& name : names) {
        RunOwner::LockNotes notes;
        if (!RunOwner::parseLockFileName(name, nullptr, nullptr)
            || !RunOwner::isLeftoverLockFile(pathIn(folder, name), &notes))
            continue;
        if (guarding.contains(name) || (!onlyFor.isEmpty() && !concernsOnly(notes, onlyFor)))
            jobsStaying.insert(notes.job);
        else
            going.insert(name, notes);
    }
    for (auto it = going.cbegin(); it != going.cend(); ++it) {
        if (!it->done || it->job.isEmpty() || !jobsStaying.contains(it->job))
            ::unlink(QFile::encodeName(pathIn(folder, it.key())).constData());
    }
}

} // namespace

void removeLeftovers(const QString& folder, const QStringList& onlyFor)
{
    const Leftovers leftovers(folder);
    if (leftovers.ended.isEmpty())
        return;
    const auto concerns = [&onlyFor](const QString& finalName) {
        return onlyFor.isEmpty() || onlyFor.contains(finalName);
    };
    // An empty file that a run made to claim a name, stopped before its result took the
    // claim's place: the name is free again. A claimed hidden name (an earlier file's kept
    // name) is one of the lock file's own output.
    for (const RunOwner::LockNotes& notes : leftovers.ended) {
        for (const QString& claimed : notes.claims) {
            const QByteArray path = QFile::encodeName(pathIn(folder, claimed));
            if (isPlainName(claimed) && concerns(claimOf(claimed, notes)) && isOwnEmptyFile(path))
                ::unlink(path.constData());
        }
    }
    // Kept earlier files (any run's, a live one's too), as they were found.
    QList<HiddenName> keptFiles;
    for (const QString& name : leftovers.names) {
        HiddenName hidden;
        if (parseHiddenName(name, &hidden) && hidden.kind == QLatin1String("kept"))
            keptFiles.append(hidden);
    }
    const auto someoneKept = [&keptFiles](const QString& finalName) {
        return std::any_of(keptFiles.cbegin(), keptFiles.cend(),
                           [&finalName](const HiddenName& kept) { return isHiddenFileOf(kept, finalName); });
    };
    for (const QString& name : leftovers.names) {
        HiddenName hidden;
        if (!parseHiddenName(name, &hidden) || hidden.kind != QLatin1String("kept"))
            continue;
        const QString lockFile = RunOwner::lockFileName(hidden.owner, hidden.token);
        const auto ended = leftovers.ended.constFind(lockFile);
        const QString path = pathIn(folder, name);
        if (ended == leftovers.ended.cend() || !RunOwner::isLeftoverHiddenFile(path, hidden.owner, hidden.token))
            continue;
        const QString finalName = leftovers.finalNameOf(name, hidden, *ended);
        if (finalName.isEmpty() || !concerns(finalName))
            continue; // whose it is cannot be told: it stays
        if (leftovers.finished(*ended)) {
            ::unlink(QFile::encodeName(path).constData());
            continue;
        }
        // Acting for the run that ended: what it does is noted in that run's lock file.
        RunOwner::Claim adopted = RunOwner::Claim::adopt(pathIn(folder, lockFile));
        if (adopted.isHeld())
            putBack(path, pathIn(folder, finalName), *ended, leftovers.resultsFor(finalName, true), &adopted);
        adopted.abandon();
    }
    // A result of a job that did not finish, which replaced no file: it goes as a cancelled
    // job's would. Where an earlier file of its name was kept (by any run), the name holds
    // that file now, or the result stays beside it: nothing under such a name goes here.
    for (const RunOwner::LockNotes& notes : leftovers.ended) {
        if (leftovers.finished(notes))
            continue;
        for (const RunOwner::LockNotes::Result& result : notes.results) {
            const QString path = pathIn(folder, result.name);
            if (isPlainName(result.name) && concerns(result.name) && !someoneKept(result.name)
                && hasVersion(path, result.bytes, result.modifiedSeconds))
                ::unlink(QFile::encodeName(path).constData());
        }
    }
    // Partial files and name checks.
    for (const QString& name : leftovers.names) {
        HiddenName hidden;
        if (!parseHiddenName(name, &hidden) || hidden.kind == QLatin1String("kept")
            || !leftovers.ended.contains(RunOwner::lockFileName(hidden.owner, hidden.token)))
            continue;
        const QString path = pathIn(folder, name);
        const bool check = hidden.kind == QLatin1String("check");
        const bool partialOfOne = std::any_of(onlyFor.cbegin(), onlyFor.cend(), [&hidden](const QString& finalName) {
            return isPartialOf(hidden, finalName);
        });
        if ((!onlyFor.isEmpty() && (check || !partialOfOne))
            || !RunOwner::isLeftoverHiddenFile(path, hidden.owner, hidden.token, nullptr, check))
            continue;
        if (check)
            removeCheckFolder(path);
        else
            ::unlink(QFile::encodeName(path).constData());
    }
    // Then the lock files of those runs, once nothing of theirs is left to guard (a run may
    // also have been stopped between making a lock file and its hidden file).
    removeLockFilesGuardingNothing(folder, onlyFor);
}

QList<RunOwner::LockNotes> notedResults(const QString& folder, const QString& finalName)
{
    return Leftovers(folder).resultsFor(finalName, false);
}

void removeLeftoverLockFiles(const QString& folder)
{
    removeLockFilesGuardingNothing(folder, QStringList());
}

bool putBack(const QString& keptPath, const QString& finalPath, const RunOwner::LockNotes& notes,
             const QList<RunOwner::LockNotes>& results, RunOwner::Claim* claim)
{
    const QByteArray kept = QFile::encodeName(keptPath);
    const QByteArray name = QFile::encodeName(finalPath);
    if (!identityOf(finalPath).exists) {
        if (moveNoReplace(keptPath, finalPath, claim))
            return true;
        if (errno != EEXIST)
            return false;
    }
    // The kept file was only a second name of the file under the name, or holds the very bytes
    // that it holds (a copy of it, or a result that came out the same): nothing is lost where it
    // goes. Sizes and times do not tell: a result is often of the earlier file's size, and some
    // file systems give a file that is renamed a new time.
    if (sameRegularFile(kept, name) || sameBytes(kept, name)) {
        ::unlink(kept.constData());
        return true;
    }
    // The name holds the result of the job that did not finish: the earlier file takes its
    // place back, as after a cancel.
    const QString finalName = QFileInfo(finalPath).fileName();
    bool theJobsResult = false;
    QList<RunOwner::LockNotes> noted = results;
    noted.prepend(notes);
    for (const RunOwner::LockNotes& each : std::as_const(noted)) {
        for (const RunOwner::LockNotes::Result& result : each.results) {
            if (result.name == finalName && hasVersion(finalPath, result.bytes, result.modifiedSeconds))
                theJobsResult = true;
        }
    }
    if (!theJobsResult)
        return false;
    if (std::rename(kept.constData(), name.constData()) == 0)
        return true;
    // Where renames replace nothing, the result goes first: stopped between the two, the name
    // is free for the next cleanup.
    if (!renameReplacesNothing(errno) || ::unlink(name.constData()) != 0)
        return false;
    return moveNoReplace(keptPath, finalPath, claim);
}

} // namespace OutputFiles

namespace {

bool isFolder(const QByteArray& path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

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
        const int cause = errno;
        // A folder whose renames replace nothing (an SFTP mount): the earlier file is set
        // aside while the result takes its name, and comes back where it cannot.
        if (!moved && OutputFiles::renameReplacesNothing(cause) && OutputFiles::isTaken(m_finalPath)
            && !isFolder(to))
            moved = replaceSettingAside();
        else if (!moved)
            errno = cause;
    } else {
        // A name that was free must not take the place of a file that appeared meanwhile,
        // and without overwrite no file under it is the run's to replace.
        moved = OutputFiles::moveNoReplace(m_writePath, m_finalPath, m_claim.get());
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

bool OutputTarget::replaceSettingAside()
{
    OutputFiles::SetAside aside;
    if (!OutputFiles::setAside(m_finalPath, QCoreApplication::applicationPid(), false, QString(), &aside))
        return false;
    RunOwner::Claim* keptClaim = aside.kept.claim.get();
    if (!OutputFiles::placeOver(m_writePath, m_finalPath, aside, m_claim.get())) {
        const int cause = errno;
        const bool back = OutputFiles::moveNoReplace(aside.kept.path, m_finalPath, keptClaim);
        // One that cannot go back now stays with its lock file, for the next cleanup.
        if (keptClaim) {
            if (back)
                keptClaim->release();
            else
                keptClaim->abandon();
        }
        errno = cause;
        return false;
    }
    // The job has finished: only now may the earlier file go.
    if (keptClaim)
        keptClaim->note(RunOwner::doneNote());
    ::unlink(QFile::encodeName(aside.kept.path).constData());
    if (keptClaim)
        keptClaim->release();
    return true;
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
