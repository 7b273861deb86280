#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace ov {

namespace RunOwner {
class Claim;
}

// How every tool keeps the user's files safe around an ffmpeg run: paths that no child
// program can read as an option or protocol, output folders that are checked before a job
// starts, outputs that never land on an input, and existing files that are replaced only
// by a finished result. The vocal worker names, claims and moves its files through the same
// functions, so that the main program's cleanup reads what a killed worker left.
namespace OutputFiles {

// The longest file name (in bytes) that Linux file systems take.
constexpr qsizetype kLongestFileNameBytes = 255;

// The longest file name in bytes that the file system of `folder` takes, asked of the
// nearest folder on the way up that exists (a folder yet to be made lands on that file
// system); kLongestFileNameBytes where none says.
qint64 nameLimitBytes(const QString& folder);

// The C library's own English words for `error`, whatever the locale: as ffmpeg says them,
// and as the worker writes them for the main program to read back.
QString systemWords(int error);

// "The output folder's file system does not allow the name %1.", translated, with the
// placeholder open: a folder that takes other names refuses this one (":" on a FAT stick).
QString refusedNameSentence();
// That sentence for the file named `fileName`. `forDisplay`: the name set apart
// (DisplayText::isolated), for a sentence the user reads; the worker's sentences carry names
// bare, and the main program sets them apart once it has read them back.
QString refusedName(const QString& fileName, bool forDisplay);
// "The finished file could not be saved as %1: %2.", translated, with the placeholders open
// (the path, the system's words).
QString unsavedSentence();
// Why a finished result could not be put in place as `finalPath`, for the C library's
// `error` (as moveNoReplace() or a rename left it): another file took the name (EEXIST),
// the folder's file system refused the name (EINVAL), or else what happened in the
// system's own words ("The finished file could not be saved as <path>: No space left on
// device.", the path as it is on disk, for FailureText::explain to read), never a file
// replaced where none was. `forDisplay` as for refusedName().
QString placeFailure(const QString& finalPath, int error, bool forDisplay);

// Absolute and cleaned, so "-x.wav" or "pipe:1" is always read as a file name.
QString absoluteClean(const QString& path);

// The file `name` in `folder`. Not QDir::filePath: it takes a name that starts with ":" for
// a Qt resource path and gives back the name alone, and a song may well be called ":intro".
QString pathIn(const QString& folder, const QString& name);

// The output folder a user typed: trimmed, absolute, cleaned and created. An empty or
// relative folder is refused like one that cannot be created: false, with *error (when
// given) set to "Unable to create output folder: <typed folder>".
bool prepareFolder(const QString& typed, QString* folder, QString* error);

// A file, folder or dangling symbolic link is there (writing through a dangling link
// would create its target somewhere else).
bool isTaken(const QString& path);

// The two paths name one file: the same device and inode when both exist (hard links,
// symbolic links and other spellings included); when one does not exist yet, its
// folder's canonical path plus its name against the other's.
bool isSameFile(const QString& first, const QString& second);
// The output would land on any of these inputs.
bool landsOnAny(const QString& output, const QStringList& inputs);

// Files resolved once, so that many outputs can be checked against all of them at the cost
// of one: whether an output is the same file as any of them, in isSameFile's meaning, with
// each file's device, inode and resolved spelling as they were when it was added and the
// output's as they are when it is asked about. A match by device and inode is asked of the
// disk again before it counts: a file removed since then may have left its inode to a new
// one.
class SameFileSet
{
public:
    void clear();
    // An empty path is no file and is left out.
    void add(const QString& path);
    bool holdsSameFileAs(const QString& output) const;

private:
    struct Identity
    {
        quint64 device = 0;
        quint64 inode = 0;

        bool operator==(const Identity& other) const { return device == other.device && inode == other.inode; }
        friend size_t qHash(const Identity& identity, size_t seed = 0)
        {
            return qHashMulti(seed, identity.device, identity.inode);
        }
    };

    QSet<QString> m_spellings; // every file's folder's canonical path plus its name
    QMultiHash<Identity, QString> m_existing; // the files that were there, by device and inode
    QHash<QString, QString> m_canonicalFolders; // each folder resolved once, by its clean path
};

// What is at a path: the entry itself (a symbolic link is not followed), by device and
// inode, so a file that another one took the place of is told apart whatever its name.
struct FileIdentity
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;

    bool operator==(const FileIdentity& other) const
    {
        return exists == other.exists && device == other.device && inode == other.inode;
    }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};
FileIdentity identityOf(const QString& path);

// Hidden files beside an output, named for the process that owns them:
// ".<base>.<kind>-<pid>-<8 hex>.<ext>", where <base>.<ext> is the output's name split at
// its last dot (a name without a dot has no ".<ext>"; one that ends in a dot keeps that dot
// as its ".<ext>"), and the kind "partial" (a result being written, ours or the vocal
// worker's) or "kept" (a second name for a file that a result replaces, until the result is
// accepted). The base is shortened by whole characters where the whole name would pass the
// file-name limit; the lock file of the claim holds the output's whole name. The run that
// writes one holds its claim (RunOwner::Claim) until the file is gone.
struct HiddenName
{
    QString base;
    QString kind;
    qint64 owner = 0;
    QString token; // the 8 hex digits
    QString suffix; // with its dot; empty when the output's name has no dot
    // The name is at the file-name limit: its base may be a shortened one.
    bool maybeShortened = false;

    // The output's name, where the base was not shortened.
    QString finalName() const { return base + suffix; }
};
// Reads the whole name, and only a name of the shape above (the older names without an
// owner are not). Every name that hiddenName() gives reads back to its parts.
bool parseHiddenName(const QString& fileName, HiddenName* name);
// The hidden name of `kind` for the file named `finalName`, owned by process `owner`.
QString hiddenName(const QString& finalName, const QString& kind, qint64 owner, const QString& token);
// A free hidden path of `kind` beside `finalPath`, owned by this process, and the claim
// that keeps it from being taken for a leftover while this process may write it. Empty
// where no free name was found.
struct HiddenSibling
{
    QString path;
    std::shared_ptr<RunOwner::Claim> claim; // null where the file system takes no locks
};
HiddenSibling claimHiddenSibling(const QString& finalPath, const QString& kind);
// The same, named for process `owner` (the vocal worker names the files it keeps for the
// main program, which decides whether its result is accepted).
HiddenSibling claimHiddenSibling(const QString& finalPath, const QString& kind, qint64 owner);
// Renames `from` to `to` only while nothing is at `to`; false (errno EEXIST) when something
// is, so a name that another program took is never taken from it. False with errno set to the
// system's cause when the move fails for another reason. Works where the file system has
// neither a no-replace rename nor hard links (a VirtualBox shared folder, many FUSE mounts):
// the name is claimed there by creating it exclusively, and `from` renamed over the claim.
bool moveNoReplace(const QString& from, const QString& to);

// The hidden partial files of `finalPath` that are on disk now, of any owner. A shortened
// name counts when `finalPath`'s base starts with its base; any other must match the base
// exactly (so "long.mp3" never takes the partial file of "long_vocals.mp3").
QStringList temporarySiblings(const QString& finalPath);

// A kept file back under `finalPath` where that name is free (never over a file that is
// there). Where the name holds the same file (the kept one was only a second name for it),
// or a file that someone else put there, the kept file has served and goes.
void putBack(const QString& keptPath, const QString& finalPath);

// Removes the hidden partial file at `path` when it is a leftover of a run that has ended
// (RunOwner::isLeftoverHiddenFile), and its lock file once that claims nothing else; true
// when the file went.
bool removeIfLeftover(const QString& path);

// Removes the lock files in `folder` of runs that have ended that claim no hidden file
// any more (a run stopped between making a lock file and its hidden file, or after it
// removed the file).
void removeLeftoverLockFiles(const QString& folder);

// Cleans up after runs that are no longer alive (killed, or their machine lost power) in
// `folder`: removes their partial files, and puts a kept file back under its name in that
// folder when that is free (else the kept file goes: its name holds the same file, or a
// newer one), and removes the lock files of those runs. The name of a kept file is the one
// its lock file holds, so one of any length goes back. Only this user's files, only names
// with an owner, only what a run of this machine left, never a live run's.
void removeLeftovers(const QString& folder);

} // namespace OutputFiles

// One output file of one run. ffmpeg always writes to a hidden temporary name beside the
// final one that keeps the extension (".<base>.partial-<pid>-<8 hex>.<ext>"), and only commit()
// puts the result in place: ffmpeg truncates its output before it can fail, and a program
// that is killed mid-job leaves no cut-off file under a real name. An existing file (with
// overwrite on) is replaced only by commit(); a name that was free is never taken from a
// file that appeared meanwhile, and without overwrite no file under the name is ever replaced.
class OutputTarget
{
public:
    OutputTarget() = default;
    // Looks at the disk now: what is there when the run starts decides what commit() may
    // replace. `mayReplace` (overwrite on): a file under the name now may be replaced by the
    // result; without it, a file there now is kept as one that came meanwhile would be.
    OutputTarget(const QString& finalPath, bool mayReplace);

    QString finalPath() const { return m_finalPath; }
    // The path to give ffmpeg.
    QString writePath() const { return m_writePath; }
    // A file was under the name when the target was made, and the result may replace it.
    bool existedBefore() const { return m_existedBefore; }

    // Moves the temporary result to the final path (atomically). False with *error when the
    // move fails; the temporary file is then removed, but for a name taken by a file the
    // target may not replace (nameTaken()): the result stays at writePath() for retarget().
    bool commit(QString* error = nullptr);
    // The last commit() found a file under the name that the target may not replace.
    bool nameTaken() const { return m_nameTaken; }
    // A finished result whose name was taken gets another final name, free now: the next
    // commit() moves it there, and never over a file.
    void retarget(const QString& finalPath);
    // After a failure or a cancel: removes what this run wrote, never a file that was there
    // before it started.
    void discard();

private:
    void endClaim();

    QString m_finalPath;
    QString m_writePath;
    bool m_mayReplace = false;
    bool m_existedBefore = false;
    bool m_nameTaken = false;
    // Held until the temporary file is gone (shared by copies of the target).
    std::shared_ptr<RunOwner::Claim> m_claim;
};

} // namespace ov
