#pragma once

#include <QString>

namespace ovworker {

// One output file of the job. ffmpeg always writes to a temporary name beside the final one
// that keeps the extension, and only commit() puts the result in place: ffmpeg truncates its
// output before it can fail, and a killed worker leaves no cut-off file under a real name.
// An existing file (overwrite on) is replaced only by commit(); a free name is never taken
// from a file that appeared meanwhile. The temporary name has the shape
// ".<base>.partial-<8 hex digits>.<extension>" (the main program recognises it to clean up
// after a killed worker). The main program's equivalent lives in its services, which the
// worker does not link.
class OutputTarget
{
public:
    OutputTarget() = default;
    // Looks at the disk now: what is there decides what cleanup may remove.
    explicit OutputTarget(const QString& finalPath);

    QString finalPath() const { return m_finalPath; }
    // The path to give ffmpeg.
    QString writePath() const { return m_writePath; }
    bool existedBefore() const { return m_existedBefore; }

    // Moves the temporary result to the final path (atomically). The temporary file is
    // removed when the move fails.
    bool commit();
    // After a failure: removes what this job wrote, never a file that was there before.
    void discard();

    // A file, folder or dangling symbolic link is at `path`.
    static bool isTaken(const QString& path);
    // ".<baseName>.partial-<token><suffix>", the base name shortened so that the name stays
    // within the longest file name (255 bytes).
    static QString temporaryName(const QString& baseName, const QString& token,
                                 const QString& suffix);

private:
    QString m_finalPath;
    QString m_writePath;
    bool m_existedBefore = false;
};

} // namespace ovworker
