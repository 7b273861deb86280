#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

#include <sys/types.h>

namespace ovworker {

// One output file of the job. ffmpeg always writes to a temporary name beside the final one
// that keeps the extension, and only commit() puts the result in place: ffmpeg truncates its
// output before it can fail, and a killed worker leaves no cut-off file under a real name.
// Until the job has ended, everything it did can be undone: a file that was there when the
// job began (overwrite on) is kept under a second hidden name before the result takes its
// place, and a name that was free is never taken from a file that appeared meanwhile.
// Hidden names have the shape ".<base>.<kind>-<pid>-<8 hex digits>.<extension>": the
// partial file carries this worker's id, the kept one its parent's (the main program, which
// decides whether the result is accepted), so that the main program can tell what a killed
// run left behind. The main program's equivalent lives in its services, which the worker
// does not link.
class OutputTarget
{
public:
    OutputTarget() = default;
    // Looks at the disk now: what is there when the job begins is all it may replace, and
    // only with `mayReplace` (overwrite on).
    OutputTarget(const QString& finalPath, bool mayReplace);

    QString finalPath() const { return m_finalPath; }
    // The path to give ffmpeg.
    QString writePath() const { return m_writePath; }
    bool existedBefore() const { return m_existedBefore; }

    // Puts the result in place (atomically). Over a file that was there when the job began,
    // that file gets its second name first: a hard link, else the file itself is renamed
    // away. False with *error when the result cannot be put in place: the name was free and
    // another file took it ("Another file took the name %1 while the job ran."), or the
    // name holds a folder, or the disk refuses; the temporary file is removed then and the
    // earlier file is under its name again.
    bool commit(QString* error);
    // After a failure: removes what this job wrote (a result it put in place only while the
    // final name still holds that very file) and puts the earlier file back under its name
    // where that is free. Where another file has taken the name meanwhile, that file and
    // the earlier one's second name both stay.
    void rollback();
    // After success: the earlier file's second name goes.
    void finish();

    // A file, folder or dangling symbolic link is at `path`.
    static bool isTaken(const QString& path);
    // ".<base>.<kind>-<owner>-<token><suffix>" for the file named `finalName`, split at its
    // last dot into base and suffix (the suffix keeps the dot, also a final one, so the
    // main program reads the very name back), the base shortened by whole characters so
    // that the name stays within the longest file name (255 bytes).
    static QString hiddenName(const QString& finalName, const QString& kind, qint64 owner,
                              const QString& token);

    // The lock a run holds while a hidden file of it may be written, on a lock file
    // ".orvelle-<owner>-<token>.lock" beside it that names this machine: while it is held,
    // the main program's cleanup never takes the hidden file for a leftover, and once the
    // worker is gone (a SIGKILL included) the lock is too. The main program's
    // RunOwner::Claim does the same for its own files.
    class Claim
    {
    public:
        // Made (never taken over) and locked; not held where that cannot be done, with
        // *error EEXIST when the lock file is there already.
        Claim(const QString& folder, qint64 owner, const QString& token, int* error);
        ~Claim();
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;
        bool isHeld() const { return m_fd >= 0; }
        // Once what it guards is gone: the lock file goes first, then the lock.
        void release();
        // While what it guards may still be there: the lock ends and its file stays, so the
        // main program's next cleanup takes what is left for a leftover. A claim destroyed
        // while held ends this way.
        void abandon();

    private:
        int m_fd = -1;
        QByteArray m_path;
    };

private:
    // A free hidden path of `kind` beside the final one, owned by process `owner`, and its
    // claim (null where the file system takes no locks).
    QString hiddenPath(const QString& kind, qint64 owner, std::shared_ptr<Claim>* claim) const;
    // Ends `claim` (release() when `guarded` is gone, else abandon()).
    static void endClaim(std::shared_ptr<Claim>& claim, const QString& guarded);

    QString m_finalPath;
    QString m_writePath;
    std::shared_ptr<Claim> m_writeClaim;
    QString m_keptPath;
    std::shared_ptr<Claim> m_keptClaim;
    bool m_existedBefore = false;
    bool m_keptByLink = false;
    bool m_committed = false;
    dev_t m_committedDevice = 0;
    ino_t m_committedInode = 0;
};

} // namespace ovworker
