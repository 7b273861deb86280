#include "RunOwner.h"

#include "OutputFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <mutex>
#include <set>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace ov::RunOwner {

bool namesAreBytes(unsigned long type)
{
    switch (type) {
    case 0xEF53UL:     // ext2, ext3, ext4
    case 0x58465342UL: // XFS
    case 0x9123683EUL: // Btrfs
    case 0xF2F52010UL: // F2FS
    case 0x2FC12FC1UL: // ZFS
    case 0xCA451A4EUL: // bcachefs
    case 0x3153464AUL: // JFS
    case 0x52654973UL: // ReiserFS
    case 0x3434UL:     // NILFS
    case 0x01021994UL: // tmpfs
    case 0x858458F6UL: // ramfs
    case 0x794C7630UL: // overlayfs
        return true;
    default:
        return false;
    }
}

namespace {

QByteArray firstLineOf(const char* path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readLine(256).trimmed();
}

// What a lock file says of where it was made: this machine's id and this boot's, one line
// each, "-" where the system does not say.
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

// What a lock file says, one line each: this machine's id, this boot's, the type of the
// file system it was made on (hex) and the name of the output its hidden file belongs to
// (percent-encoded); "-" where the system does not say. Lock files of older programs hold
// the first two lines only.
struct LockRecord
{
    QByteArray machine;
    QByteArray boot;
    bool fileSystemKnown = false;
    unsigned long fileSystem = 0;
    LockNotes notes;
};

QString decodedName(const QByteArray& encoded)
{
    return QFile::decodeName(QByteArray::fromPercentEncoding(encoded));
}

// The notes a run added after the first four lines, in the order written.
void readNotes(const QList<QByteArray>& lines, LockNotes* notes)
{
    for (const QByteArray& line : lines) {
        const QList<QByteArray> words = line.split(' ');
        const QByteArray& word = words.first();
        if (word == "job" && words.size() == 2) {
            notes->job = QString::fromLatin1(words.at(1));
        } else if (word == "claim" && words.size() == 2) {
            notes->claims.append(decodedName(words.at(1)));
        } else if (word == "unclaim" && words.size() == 2) {
            notes->claims.removeAll(decodedName(words.at(1)));
        } else if (word == "result" && words.size() == 4) {
            bool bytesOk = false;
            bool secondsOk = false;
            LockNotes::Result result{decodedName(words.at(1)), words.at(2).toLongLong(&bytesOk),
                                     words.at(3).toLongLong(&secondsOk)};
            if (bytesOk && secondsOk)
                notes->results.append(result);
        } else if (word == "done" && words.size() == 1) {
            notes->done = true;
        }
    }
}

LockRecord readRecord(const QByteArray& written)
{
    LockRecord record;
    QList<QByteArray> lines = written.split('\n');
    // What follows the last line break is a line still being written (or cut by a power
    // loss): it does not count.
    lines.removeLast();
    if (lines.size() >= 2) {
        record.machine = lines.at(0).trimmed();
        record.boot = lines.at(1).trimmed();
    }
    if (lines.size() >= 3) {
        bool ok = false;
        const qulonglong type = lines.at(2).trimmed().toULongLong(&ok, 16);
        record.fileSystemKnown = ok && type <= 0xFFFFFFFFULL;
        record.fileSystem = static_cast<unsigned long>(type);
    }
    if (lines.size() >= 4)
        record.notes.finalName = decodedName(lines.at(3).trimmed());
    if (lines.size() >= 5)
        readNotes(lines.mid(4), &record.notes);
    return record;
}

QByteArray encodedName(const QString& name)
{
    return QFile::encodeName(name).toPercentEncoding();
}

QByteArray recordOf(unsigned long fileSystem, bool fileSystemKnown, const QString& finalName)
{
    return thisSystem() + (fileSystemKnown ? QByteArray::number(qulonglong(fileSystem), 16) : QByteArray("-"))
           + '\n' + encodedName(finalName) + '\n';
}

enum class Origin { ThisBoot, AnotherBoot, Unknown };

// Where the lock file whose record is `record` was made. Locks are the kernel's: they tell
// only for a lock file of this boot; one of another boot of this machine's id may be an
// earlier boot's, or a live run's on a machine cloned from this one; another machine's (or
// one that does not say) nobody here can judge.
Origin originOf(const LockRecord& record)
{
    const QList<QByteArray> ours = thisSystem().split('\n');
    if (record.boot.isEmpty() || ours.size() < 2)
        return Origin::Unknown;
    if (record.boot != "-" && record.boot == ours.at(1))
        return Origin::ThisBoot;
    if (record.machine != "-" && record.machine == ours.at(0))
        return Origin::AnotherBoot;
    return Origin::Unknown;
}

// File systems on a disk (or in the memory) of the machine that mounts them: only that
// machine's processes use them as such, and another machine reaches them only through a
// share of another type (NFS, SMB, sshfs). Types not listed count as shared.
bool isLocalDisk(unsigned long type)
{
    if (namesAreBytes(type))
        return true;
    switch (type) {
    case 0x4D44UL:     // FAT
    case 0x2011BAB0UL: // exFAT
    case 0x7366746EUL: // NTFS (ntfs3)
    case 0x5346544EUL: // NTFS
    case 0x482BUL:     // HFS+
    case 0x15013346UL: // UDF
        return true;
    default:
        return false;
    }
}

bool isOnLocalDisk(const QByteArray& path)
{
    struct statfs status {};
    return ::statfs(path.constData(), &status) == 0 && isLocalDisk(static_cast<unsigned long>(status.f_type));
}

// The lock files this process holds, by device and inode. Opening one and closing it again
// would end its lock (a record lock ends when its process closes any descriptor of the
// file), so the probes below pass over them; they are made and probed under the same mutex.
struct HeldLockFiles
{
    std::mutex mutex;
    std::set<std::pair<quint64, quint64>> files;
};

HeldLockFiles& heldLockFiles()
{
    // Never destroyed: a claim may end while the program's statics go.
    static HeldLockFiles* const held = new HeldLockFiles;
    return *held;
}

enum class Lock { Free, Held, Unknown };

// More than any run writes: a lock file longer than that is not read further.
constexpr qsizetype kLongestRecordBytes = 64 * 1024;

// Whether anyone holds a lock on the entry at `path` (a regular file or a folder, never
// followed through a link). Unknown where the file system cannot say. A lock file that this
// process holds is Held without being opened.
Lock lockOn(const QByteArray& path, bool folder, QByteArray* contents = nullptr)
{
    HeldLockFiles& held = heldLockFiles();
    std::unique_lock<std::mutex> guard(held.mutex, std::defer_lock);
    if (!folder) {
        guard.lock();
        struct stat status {};
        if (::lstat(path.constData(), &status) == 0
            && held.files.count({quint64(status.st_dev), quint64(status.st_ino)}) > 0)
            return Lock::Held;
    }
    const int fd = ::open(path.constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0)
        return Lock::Unknown;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool asked = ::fcntl(fd, F_OFD_GETLK, &probe) == 0;
    if (contents) {
        // A record and its notes: a few names of at most a few hundred bytes each.
        contents->clear();
        char buffer[4096];
        ssize_t got = 0;
        while (contents->size() < kLongestRecordBytes && (got = ::read(fd, buffer, sizeof buffer)) > 0)
            contents->append(buffer, int(got));
    }
    ::close(fd);
    if (!asked)
        return Lock::Unknown;
    return probe.l_type == F_UNLCK ? Lock::Free : Lock::Held;
}

bool isOurs(const QByteArray& path, bool folder)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && status.st_uid == ::geteuid()
           && (folder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode));
}

// File systems that other machines may share, where a process id from a name may be another
// machine's.
bool isSharedFileSystem(const QByteArray& path)
{
    struct statfs status {};
    if (::statfs(path.constData(), &status) != 0)
        return true;
    switch (static_cast<unsigned long>(status.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFE534D42UL: // SMB2
    case 0xFF534D42UL: // CIFS
    case 0x65735546UL: // FUSE (sshfs, sync clients, ...)
    case 0x00C36400UL: // Ceph
    case 0x01021997UL: // 9P
    case 0x5346414FUL: // AFS
    case 0x6B414653UL: // kAFS
    case 0x73757245UL: // Coda
    case 0x7461636FUL: // OCFS2
    case 0x01161970UL: // GFS2
    case 0x0BD00BD0UL: // Lustre
    case 0x47504653UL: // GPFS
        return true;
    default:
        return false;
    }
}

const QRegularExpression& workFolderShape()
{
    // The kind is letters only, so the id is the first run of digits after it.
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern(QStringLiteral("orvelle-[a-z]+-([0-9]+)-[A-Za-z0-9]{6}")));
    return shape;
}

} // namespace

Claim::~Claim()
{
    abandon();
}

Claim::Claim(Claim&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_lockFile(std::exchange(other.m_lockFile, QByteArray()))
    , m_device(std::exchange(other.m_device, 0))
    , m_inode(std::exchange(other.m_inode, 0))
{
}

Claim& Claim::operator=(Claim&& other) noexcept
{
    if (this != &other) {
        abandon();
        m_fd = std::exchange(other.m_fd, -1);
        m_lockFile = std::exchange(other.m_lockFile, QByteArray());
        m_device = std::exchange(other.m_device, 0);
        m_inode = std::exchange(other.m_inode, 0);
    }
    return *this;
}

Claim Claim::forHiddenName(const QString& folder, qint64 owner, const QString& token, int* error,
                           const QString& finalName)
{
    Claim claim;
    const QByteArray path = QFile::encodeName(OutputFiles::pathIn(folder, lockFileName(owner, token)));
    HeldLockFiles& held = heldLockFiles();
    const std::lock_guard<std::mutex> guard(held.mutex);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error)
            *error = errno;
        return claim;
    }
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    struct stat status {};
    struct statfs fileSystem {};
    const bool fileSystemKnown = ::fstatfs(fd, &fileSystem) == 0;
    // Where it was made is written only once the lock is held: a lock file that does not
    // say yet is nobody's leftover.
    const QByteArray record =
        recordOf(static_cast<unsigned long>(fileSystem.f_type), fileSystemKnown, finalName);
    if (::fcntl(fd, F_SETLK, &lock) != 0 || ::fstat(fd, &status) != 0
        || ::write(fd, record.constData(), size_t(record.size())) != record.size()) {
        if (error)
            *error = errno;
        ::unlink(path.constData());
        ::close(fd);
        return claim;
    }
    claim.hold(fd, path, status);
    if (error)
        *error = 0;
    return claim;
}

Claim Claim::forFolder(const QString& folder)
{
    Claim claim;
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return claim;
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        ::close(fd);
        return claim;
    }
    claim.m_fd = fd;
    return claim;
}

Claim Claim::adopt(const QString& lockFile)
{
    Claim claim;
    const QByteArray path = QFile::encodeName(lockFile);
    HeldLockFiles& held = heldLockFiles();
    const std::lock_guard<std::mutex> guard(held.mutex);
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0 || held.files.count({quint64(status.st_dev), quint64(status.st_ino)}) > 0)
        return claim;
    const int fd = ::open(path.constData(), O_RDWR | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return claim;
    // Exclusive: a second cleanup that meets the same leftover finds it held and passes by.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()
        || opened.st_dev != status.st_dev || opened.st_ino != status.st_ino || ::fcntl(fd, F_SETLK, &lock) != 0) {
        ::close(fd);
        return claim;
    }
    claim.hold(fd, path, opened);
    return claim;
}

void Claim::hold(int fd, const QByteArray& lockFile, const struct stat& status)
{
    m_fd = fd;
    m_lockFile = lockFile;
    m_device = quint64(status.st_dev);
    m_inode = quint64(status.st_ino);
    heldLockFiles().files.insert({m_device, m_inode});
}

bool Claim::note(const QByteArray& line)
{
    if (m_fd < 0 || m_lockFile.isEmpty())
        return false;
    const QByteArray whole = line + '\n';
    // At the end whatever was read or written before.
    if (::lseek(m_fd, 0, SEEK_END) < 0)
        return false;
    return ::write(m_fd, whole.constData(), size_t(whole.size())) == whole.size();
}

void Claim::release()
{
    // Unlocked with the lock file still there, a file put under the guarded name meanwhile
    // would look like a leftover.
    end(true);
}

void Claim::abandon()
{
    end(false);
}

void Claim::end(bool removeLockFile)
{
    if (m_fd < 0)
        return;
    if (m_lockFile.isEmpty()) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    HeldLockFiles& held = heldLockFiles();
    const std::lock_guard<std::mutex> guard(held.mutex);
    if (removeLockFile)
        ::unlink(m_lockFile.constData());
    held.files.erase({m_device, m_inode});
    ::close(m_fd);
    m_fd = -1;
    m_lockFile.clear();
    m_device = 0;
    m_inode = 0;
}

QByteArray jobNote(const QString& job)
{
    return "job " + job.toLatin1();
}

QByteArray claimNote(const QString& name)
{
    return "claim " + encodedName(name);
}

QByteArray unclaimNote(const QString& name)
{
    return "unclaim " + encodedName(name);
}

QByteArray resultNote(const QString& name, qint64 bytes, qint64 modifiedSeconds)
{
    return "result " + encodedName(name) + ' ' + QByteArray::number(bytes) + ' ' + QByteArray::number(modifiedSeconds);
}

QByteArray doneNote()
{
    return "done";
}

QString lockFileName(qint64 owner, const QString& token)
{
    return QStringLiteral(".orvelle-%1-%2.lock").arg(owner).arg(token);
}

bool parseLockFileName(const QString& fileName, qint64* owner, QString* token)
{
    static const QLatin1String prefix(".orvelle-");
    static const QLatin1String ending(".lock");
    if (!fileName.startsWith(prefix) || !fileName.endsWith(ending))
        return false;
    const qsizetype length = fileName.size() - prefix.size() - ending.size();
    return parseOwnerAndToken(QStringView(fileName).mid(prefix.size(), length), owner, token);
}

bool parseOwnerAndToken(QStringView text, qint64* owner, QString* token)
{
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    if (dash < 1 || dash > 18 || text.size() - dash - 1 != 8)
        return false;
    const QStringView digits = text.left(dash);
    const QStringView hex = text.mid(dash + 1);
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // A process id is written without leading zeros, and none is 0: such a name is not ours.
    if (digits.front() == QLatin1Char('0'))
        return false;
    for (const QChar c : hex) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    if (owner)
        *owner = digits.toLongLong();
    if (token)
        *token = hex.toString();
    return true;
}

bool ownerAlive(qint64 pid)
{
    if (pid <= 0)
        return true;
    // Without /proc nobody can be told gone.
    if (!QFile::exists(QStringLiteral("/proc/self/stat")))
        return true;
    struct stat status {};
    const QByteArray entry = QStringLiteral("/proc/%1").arg(pid).toLatin1();
    return ::lstat(entry.constData(), &status) == 0 || errno != ENOENT;
}

bool isLeftoverHiddenFile(const QString& path, qint64 owner, const QString& token, LockNotes* notes, bool folder)
{
    const QByteArray file = QFile::encodeName(path);
    if (!isOurs(file, folder))
        return false;
    return isLeftoverLockFile(OutputFiles::pathIn(QFileInfo(path).path(), lockFileName(owner, token)), notes);
}

bool isLeftoverLockFile(const QString& path, LockNotes* notes)
{
    const QByteArray file = QFile::encodeName(path);
    if (!isOurs(file, false))
        return false;
    QByteArray written;
    const Lock lock = lockOn(file, false, &written);
    const LockRecord record = readRecord(written);
    bool leftover = false;
    switch (originOf(record)) {
    case Origin::ThisBoot:
        leftover = lock == Lock::Free;
        break;
    case Origin::AnotherBoot:
        // Only a disk of this machine proves that the run was this machine's, in a boot that
        // is over; a machine cloned from this one may run on, its lock out of reach.
        leftover = lock != Lock::Held && record.fileSystemKnown && isLocalDisk(record.fileSystem)
                   && isOnLocalDisk(file);
        break;
    case Origin::Unknown:
        // Another machine's run, or a lock file whose run was stopped before it could say
        // where it runs: nobody here can tell.
        break;
    }
    if (leftover && notes)
        *notes = record.notes;
    return leftover;
}

WorkFolder::WorkFolder(const QString& kind)
    : m_folder(std::make_unique<QTemporaryDir>(OutputFiles::pathIn(
          QDir::tempPath(),
          QStringLiteral("orvelle-%1-%2-XXXXXX").arg(kind).arg(QCoreApplication::applicationPid()))))
{
    if (m_folder->isValid())
        m_claim = Claim::forFolder(m_folder->path());
}

WorkFolder::~WorkFolder()
{
    m_folder.reset();
    m_claim.release();
}

bool WorkFolder::isValid() const
{
    return m_folder->isValid();
}

QString WorkFolder::path() const
{
    return m_folder->path();
}

std::unique_ptr<WorkFolder> createWorkFolder(const QString& kind)
{
    removeLeftoverWorkFolders();
    return std::make_unique<WorkFolder>(kind);
}

int removeLeftoverWorkFolders()
{
    const QString temporaryPath = QDir::tempPath();
    // Another machine's runs may share a temporary folder on a network: their ids say
    // nothing here.
    if (isSharedFileSystem(QFile::encodeName(temporaryPath)))
        return 0;
    const QStringList names = QDir(temporaryPath).entryList({QStringLiteral("orvelle-*")},
                                                           QDir::Dirs | QDir::Hidden | QDir::System
                                                               | QDir::NoDotAndDotDot);
    int removed = 0;
    for (const QString& name : names) {
        const QRegularExpressionMatch match = workFolderShape().match(name);
        if (!match.hasMatch())
            continue;
        const QString path = OutputFiles::pathIn(temporaryPath, name);
        const QByteArray entry = QFile::encodeName(path);
        // A symbolic link would lead the removal somewhere else.
        if (!isOurs(entry, true) || lockOn(entry, true) != Lock::Free
            || ownerAlive(match.captured(1).toLongLong()))
            continue;
        if (QDir(path).removeRecursively())
            ++removed;
    }
    return removed;
}

} // namespace ov::RunOwner
