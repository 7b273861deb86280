#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace ov {

namespace RunOwner {
class Claim;
struct LockNotes;
}

// How every tool keeps the user's files safe around an ffmpeg run: paths that no child
// program can read as an option or protocol, output folders that are checked before a job
// starts, outputs that never land on an input, and existing files that are replaced only
// by a finished result. The vocal worker names, claims and moves its files through the same
// functions, so that the main program's cleanup reads what a killed worker left.
namespace OutputFiles {

// The longest file name (in bytes) that Linux file systems of the machine's own kind take,
// and that every file system takes: those that count UTF-16 units (NTFS, FAT, exFAT) hold
// 255 of them, at least a byte each.
constexpr qsizetype kLongestFileNameBytes = 255;

// What the file system of `folder` says of the names it holds, asked of the nearest folder on
// the way up that exists (a folder yet to be made lands on that file system).
struct FolderNames
{
    // The limit it reports (kLongestFileNameBytes where none says). A hint only, but where
    // bytesAreTheRule: NTFS reports 255 and holds 255 UTF-16 units of any script (765 bytes of
    // kana), FAT and exFAT report 1530 and hold 255 units.
    qint64 reportedLimit = kLongestFileNameBytes;
    // A file system of the machine's own kind (ext4, XFS, Btrfs, tmpfs, ...): a name is bytes,
    // its limit is the one reported, and no other name is refused.
    bool bytesAreTheRule = false;
};
FolderNames folderNames(const QString& folder);

// Whether a file named `name` (no folder in it) can be made in `folder`. Where the folder's
// file system counts bytes by the number it reports, that number decides; elsewhere the folder
// itself is asked, with a file of exactly that name made and removed again in a hidden folder
// of its own (".names.check-<pid>-<8 hex>", cleaned up like a partial file where a run is
// stopped meanwhile): what it refuses is a device name ("aux.mp3" on NTFS mounted with
// windows_names), a character (":" on FAT), or a length, whatever it reports.
struct NameAnswer
{
    enum Fit {
        Holds,
        TooLong, // length and limit in the unit the folder counts
        Refused, // for what the name holds
        Unknown, // the folder could not be asked (not made yet, takes no new file, full)
    };
    Fit fit = Holds;
    qint64 length = 0;
    qint64 limit = 0;
    bool inCharacters = false; // UTF-16 units, as NTFS, FAT and exFAT count; else bytes
};
NameAnswer askName(const QString& folder, const QString& name);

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
// worker's), "kept" (a second name for a file that a result replaces, until the result is
// accepted) or "check" (a folder in which askName() makes a name). The base is shortened by
// whole characters where the whole name would pass the file-name limit; the lock file of the
// claim holds the output's whole name. The run that writes one holds its claim
// (RunOwner::Claim) until the file is gone.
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
// the name is claimed there by creating it exclusively, and `from` renamed over the claim;
// `claim` (the lock of the run that moves) notes the claimed name first, so that a run stopped
// between the two leaves an empty file that the next cleanup knows for its own and removes.
// Where such a folder will not let a rename replace even that claim (an SFTP mount), the claim
// goes again and a plain rename, which there replaces nothing, moves the file.
bool moveNoReplace(const QString& from, const QString& to, RunOwner::Claim* claim = nullptr);
// A rename that failed with `error` where something was under the new name: the folder's file
// system lets no rename replace a file (EEXIST or EPERM, as SFTP without the POSIX rename).
bool renameReplacesNothing(int error);

// The file under an output's name, set aside under a hidden kept name while a result takes
// its place, so that it can come back until the job has finished.
struct SetAside
{
    HiddenSibling kept;
    bool byLink = false; // a second name: the file is still under the output's name too
};
// Sets the file at `finalPath` aside for a run of process `owner`: a hard link where `link`
// and the file system allow, else the file itself moved. `job` (where not empty) is noted
// with the kept file's claim, so that one "done" of the job lets every kept file of it go.
// False with errno set where it cannot be kept.
bool setAside(const QString& finalPath, qint64 owner, bool link, const QString& job, SetAside* aside);
// Notes with `claim` (where given) that the finished result at `writePath` is about to be put
// under `finalPath`: its size and the time of the move, which it gets now.
void noteResult(RunOwner::Claim* claim, const QString& writePath, const QString& finalPath);
// Puts the finished result at `writePath` under `finalPath`, where `aside` keeps the earlier
// file: noted as the job's result first (with the earlier file's size and time), so that a
// cleanup after a run stopped at any instant tells the result from anyone else's file. Where
// the folder will not let a rename replace a file, the earlier one's second name is all that
// goes before the move. False with errno set where the result is not in place.
bool placeOver(const QString& writePath, const QString& finalPath, const SetAside& aside,
               RunOwner::Claim* writeClaim);

// The size and modification time of the file at `path` (not followed through a link), as
// lock files note them; false where it is not a regular file.
bool versionOf(const QString& path, qint64* bytes, qint64* modifiedSeconds);

// The hidden partial files of `finalPath` that are on disk now, of any owner. A shortened
// name counts when `finalPath`'s base starts with its base; any other must match the base
// exactly (so "long.mp3" never takes the partial file of "long_vocals.mp3").
QStringList temporarySiblings(const QString& finalPath);

// Settles a kept file whose job did not finish (or that nobody let go): back under
// `finalPath` where that name is free; gone where the name holds that very file (the kept one
// was only a second name for it) or the very same bytes; back over the name where that holds
// a result of the job that did not finish (a "result" for the name in `notes` or in
// `results`, whose size and time it has). Where the name holds anything else, the kept file
// stays: a file is never deleted because its name is taken. `claim` (the kept file's, held)
// notes a claim the move makes. True when the kept file is settled (gone, or back under its
// name).
bool putBack(const QString& keptPath, const QString& finalPath, const RunOwner::LockNotes& notes,
             const QList<RunOwner::LockNotes>& results, RunOwner::Claim* claim);

// What runs that have ended noted in `folder` of results they put under `finalName`, of
// jobs that finished or not: for a run that watched another program's job, which did not
// accept what that program finished.
QList<RunOwner::LockNotes> notedResults(const QString& folder, const QString& finalName);

// Removes the hidden partial file at `path` when it is a leftover of a run that has ended
// (RunOwner::isLeftoverHiddenFile), and its lock file once that claims nothing else; true
// when the file went.
bool removeIfLeftover(const QString& path);

// Removes the lock files in `folder` of runs that have ended that claim no hidden file
// any more (a run stopped between making a lock file and its hidden file, or after it
// removed the file).
void removeLeftoverLockFiles(const QString& folder);

// Cleans up after runs that are no longer alive (killed at any instant, or their machine
// lost power) in `folder`, by what their lock files note:
// - an empty file that such a run made to claim a name and had not yet moved its result over
//   goes, so the name is free again;
// - a kept earlier file is settled by putBack(): back under its name where the job did not
//   finish, gone where it did ("done") or the name holds it anyway; never because the name
//   is taken;
// - a result of a job that did not finish, which replaced no file, goes;
// - their partial files and name checks go, and then their lock files.
// The name of a kept file is the one its lock file holds, so one of any length goes back.
// Only this user's files, only names with an owner, only what a run of this machine left,
// never a live run's. `onlyFor` (where given): only what belongs to the outputs of those names,
// and lock files that then guard nothing and note nothing of another output, as a run does
// once the program that wrote its outputs has ended.
void removeLeftovers(const QString& folder, const QStringList& onlyFor = QStringList());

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
    // Over a file that no rename may replace: that file set aside, the result in its place.
    bool replaceSettingAside();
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
