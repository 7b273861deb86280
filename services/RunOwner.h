#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class QTemporaryDir;
struct stat;

namespace ov {

// Whose hidden files and work folders are whose. Their names carry the id of the process
// that writes them (".<base>.partial-<pid>-<8 hex>.<ext>", "orvelle-<kind>-<pid>-XXXXXX"),
// and the run holds a lock for as long as it may write there, so a later run can tell what
// a killed run left (a SIGKILL, a power cut) from what a run of this or a second Orvelle,
// on this machine or on another one that shares the folder, is still working on. Only
// entries of this user are ever taken for leftovers, and only when their owner is known to
// be gone on this machine: in doubt an owner counts as alive. No clock is consulted, so a
// file server whose clock is behind or a clock step during a run changes nothing.
namespace RunOwner {

// A lock that a run holds while it may write a hidden file or a work folder. It ends with the
// process however that ends, is seen by every process of this machine whatever its process
// id namespace, and reaches other machines where the file system passes locks on.
// A hidden name's lock is a record lock of the process (fcntl F_SETLK): a child that the
// process forks does not inherit it, so a child killed or stuck between fork and exec never
// keeps it once the run has ended. Such a lock also ends when the process closes any
// descriptor of its file: nothing in the process opens a lock file it holds (this
// namespace's probes pass over them). A work folder's lock is an open file description lock
// (shared, so a folder can hold it and its files can be listed and removed freely).
class Claim
{
public:
    Claim() = default;
    ~Claim();
    Claim(Claim&& other) noexcept;
    Claim& operator=(Claim&& other) noexcept;
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;

    // The lock file of the hidden files named for process `owner` with `token` in `folder`
    // (".orvelle-<owner>-<token>.lock"), made (never taken over: *error EEXIST when it is
    // there, so another token is due) and locked, with this machine's id, this boot's, the
    // type of the file system it was made on and `finalName` (the name of the output the
    // hidden file belongs to: a shortened hidden name does not tell it) in it. Made before
    // the hidden file exists, so the file is never without its claim. Not held, and no file
    // made, where the file system takes no locks: that hidden file is then never taken for
    // a leftover.
    static Claim forHiddenName(const QString& folder, qint64 owner, const QString& token,
                               int* error = nullptr, const QString& finalName = QString());
    // A lock on a work folder itself.
    static Claim forFolder(const QString& folder);
    // The lock file at `lockFile` of a run that has ended (isLeftoverLockFile), taken over
    // by a cleanup that acts for that run, so that what the cleanup does in its name is noted
    // there too and a second cleanup leaves it alone meanwhile. Not held where anyone holds a
    // lock on it, or it is not this user's.
    static Claim adopt(const QString& lockFile);

    bool isHeld() const { return m_fd >= 0; }
    // Adds a line to what the lock file says (see LockNotes), in one write, so that a run
    // stopped at any instant leaves the line whole or not at all. False where it could not be
    // written (or the claim is not held).
    bool note(const QByteArray& line);
    // Ends the claim once what it guards is gone: the lock file goes first, then the lock.
    void release();
    // Ends the claim while what it guards may still be there: the lock ends and its file
    // stays, so the next cleanup takes what is left for a leftover. A claim that is
    // destroyed while held ends this way.
    void abandon();

private:
    // Holds the locked lock file open as `fd`; the registry of held lock files is locked.
    void hold(int fd, const QByteArray& lockFile, const struct stat& status);
    void end(bool removeLockFile);

    int m_fd = -1;
    QByteArray m_lockFile; // empty for a folder's own lock
    quint64 m_device = 0; // the lock file's, while held
    quint64 m_inode = 0;
};

// What a lock file says of its run, beyond where it was made. The lines after the first ones
// are notes the run adds as it goes, so that whoever finds them after the run was stopped at
// any instant knows what it was doing (Claim::note; a line counts only once it is whole):
// - "job <8 hex>": the job the run's files belong to (a job may hold several claims);
// - "claim <name>", "unclaim <name>": the run made an empty file of that name in the folder to
//   claim the name, and took it away again;
// - "result <name> <bytes> <seconds>": the run is putting its result, of that size and
//   modification time, under that name;
// - "done": the job finished: the earlier files it kept may go.
// Names are percent-encoded.
struct LockNotes
{
    struct Result
    {
        QString name;
        qint64 bytes = -1;
        qint64 modifiedSeconds = 0;
    };

    QString finalName; // the name of the output the hidden file belongs to; empty where none
    QString job;
    QStringList claims; // claimed and not given up again, in the order made
    QList<Result> results;
    bool done = false;
};
// The note lines of what LockNotes describes.
QByteArray jobNote(const QString& job);
QByteArray claimNote(const QString& name);
QByteArray unclaimNote(const QString& name);
QByteArray resultNote(const QString& name, qint64 bytes, qint64 modifiedSeconds);
QByteArray doneNote();

// A file system (by its statfs type) of the machine's own kind: ext4, XFS, Btrfs, tmpfs and
// their like, where a name is any bytes but "/" and NUL up to the limit the file system
// reports, and nothing else is refused.
bool namesAreBytes(unsigned long type);

// ".orvelle-<owner>-<token>.lock"
QString lockFileName(qint64 owner, const QString& token);
// False for any other name.
bool parseLockFileName(const QString& fileName, qint64* owner, QString* token);
// "<owner>-<token>" as lock files and hidden names carry it: a process id of 1 to 18 digits
// and 8 lower-case hex digits. False for any other text.
bool parseOwnerAndToken(QStringView text, qint64* owner, QString* token);

// Whether process `pid` may still be running on this machine: it exists, or nobody can
// tell (no readable /proc, an id of 0 or below). A process that exists counts whenever it
// started, as a file's times cannot be compared with it safely.
bool ownerAlive(qint64 pid);

// The hidden file at `path`, named for process `owner` with `token`, is a leftover: it is
// this user's, and the lock file beside it (also this user's) vouches that its run has
// ended:
// - made in this boot of this machine, and nobody holds its lock;
// - made in another boot of this machine's id, on a file system of a disk of the machine
//   that wrote it (ext4, XFS, tmpfs, ...), and read here from such a file system too, and
//   nobody holds its lock: that disk is this machine's, so that boot is over. A lock file of
//   another boot written over a network or FUSE file system (NFS, SMB, sshfs), or read here
//   through one, may be a live run's on a machine cloned from this one (the same
//   /etc/machine-id), whose lock need not reach this machine: it stays.
// Without that lock file (another machine's run, an older program's, a folder where the
// file system takes no locks), or where it does not say all that, the file stays.
// The hidden file is a regular file, or a folder where `folder` is set. *notes (when given)
// gets what the lock file says of its run.
bool isLeftoverHiddenFile(const QString& path, qint64 owner, const QString& token,
                          LockNotes* notes = nullptr, bool folder = false);
// A lock file (".orvelle-<owner>-<token>.lock") that is a leftover by the same rule.
bool isLeftoverLockFile(const QString& path, LockNotes* notes = nullptr);

// A work folder "orvelle-<kind>-<pid>-XXXXXX" of this run in the system's temporary folder,
// removed with everything in it when the object goes, and locked until then.
class WorkFolder
{
public:
    explicit WorkFolder(const QString& kind);
    ~WorkFolder();
    bool isValid() const;
    QString path() const;

private:
    Claim m_claim;
    std::unique_ptr<QTemporaryDir> m_folder; // goes before the claim ends
};

// A new work folder. The folders of runs that are no longer alive go first. Check
// isValid() of the result.
std::unique_ptr<WorkFolder> createWorkFolder(const QString& kind);

// Removes the work folders in the system's temporary folder that runs no longer alive left
// behind; returns how many went. A folder goes only when nobody holds its lock and its
// owner is gone from this machine. Names of another shape stay, and so does a symbolic link
// of the same shape (never followed).
int removeLeftoverWorkFolders();

} // namespace RunOwner
} // namespace ov
