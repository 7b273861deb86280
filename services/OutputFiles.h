#pragma once

#include <QString>
#include <QStringList>

namespace ov {

// How every tool keeps the user's files safe around an ffmpeg run: paths that no child
// program can read as an option or protocol, output folders that are checked before a job
// starts, outputs that never land on an input, and existing files that are replaced only
// by a finished result.
namespace OutputFiles {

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

// The hidden temporary siblings of `finalPath` that are on disk now: the names an output
// that replaces an existing file is written under first (".<base>.partial-<8 hex>.<ext>",
// the base shortened where the whole name would pass the file-name limit). The vocal
// worker names its siblings the same way.
QStringList temporarySiblings(const QString& finalPath);

} // namespace OutputFiles

// One output file of one run. ffmpeg always writes to a hidden temporary name beside the
// final one that keeps the extension (".<base>.partial-<8 hex>.<ext>"), and only commit()
// puts the result in place: ffmpeg truncates its output before it can fail, and a program
// that is killed mid-job leaves no cut-off file under a real name. An existing file (with
// overwrite on) is replaced only by commit(); a name that was free is never taken from a
// file that appeared meanwhile.
class OutputTarget
{
public:
    OutputTarget() = default;
    // Looks at the disk now: what is there when the run starts decides what cleanup may do.
    explicit OutputTarget(const QString& finalPath);

    QString finalPath() const { return m_finalPath; }
    // The path to give ffmpeg.
    QString writePath() const { return m_writePath; }
    bool existedBefore() const { return m_existedBefore; }

    // Moves the temporary result to the final path (atomically). False with *error when the
    // move fails; the temporary file is then removed.
    bool commit(QString* error = nullptr);
    // After a failure or a cancel: removes what this run wrote, never a file that was there
    // before it started.
    void discard();

private:
    QString m_finalPath;
    QString m_writePath;
    bool m_existedBefore = false;
};

} // namespace ov
