#pragma once

#include "OutputFiles.h"

#include <QString>

#include <memory>

#include <sys/types.h>

namespace ov::RunOwner {
class Claim;
}

namespace ovworker {

// One output file of the job. ffmpeg always writes to a temporary name beside the final one
// that keeps the extension, and only commit() puts the result in place: ffmpeg truncates its
// output before it can fail, and a killed worker leaves no cut-off file under a real name.
// Until the job has ended, everything it did can be undone: a file that was there when the
// job began (overwrite on) is kept under a second hidden name before the result takes its
// place, and a name that was free is never taken from a file that appeared meanwhile.
// The hidden names and the claims on them come from the same code as the main program's own
// (OutputFiles::claimHiddenSibling), so that its cleanup tells what a killed run left
// behind: the partial file carries this worker's id, the kept one its parent's (the main
// program, which decides whether the result is accepted). The claims note, as the job goes,
// what it claimed, which result it put where and, once every output is in place, that the
// job is done: a worker stopped at any instant leaves what the next cleanup needs to put
// every earlier file back and take the unfinished job's results away.
class OutputTarget
{
public:
    OutputTarget() = default;
    // Looks at the disk now: what is there when the job begins is all it may replace, and
    // only with `mayReplace` (overwrite on). `job` names the job the target belongs to (the
    // same for every output of it).
    OutputTarget(const QString& finalPath, bool mayReplace, const QString& job = QString());

    QString finalPath() const { return m_finalPath; }
    // The path to give ffmpeg.
    QString writePath() const { return m_writePath; }
    bool existedBefore() const { return m_existedBefore; }

    // Puts the result in place (atomically). Over a file that was there when the job began,
    // that file gets its second name first: a hard link, else the file itself is renamed
    // away. False with *error (OutputFiles::placeFailure) when the result cannot be put in
    // place: the name was free and another file took it ("Another file took the name %1
    // while the job ran."), or the name holds a folder, or the disk refuses, said with the
    // system's cause; the temporary file is removed then and the earlier file is under its
    // name again.
    bool commit(QString* error);
    // After a failure: removes what this job wrote (a result it put in place only while the
    // final name still holds that very file) and puts the earlier file back under its name
    // where that is free. Where another file has taken the name meanwhile, that file and
    // the earlier one's second name both stay.
    void rollback();
    // Every output of the job is in place: noted once, for all of them, before any lets its
    // earlier file go (finish()).
    void noteJobDone();
    // After success: the earlier file's second name goes.
    void finish();

private:
    // Ends `claim` (release() when `guarded` is gone, else abandon()).
    static void endClaim(std::shared_ptr<ov::RunOwner::Claim>& claim, const QString& guarded);

    QString m_finalPath;
    QString m_writePath;
    QString m_job;
    // Held until the job has ended: what it notes tells a cleanup whose result is under the
    // name.
    std::shared_ptr<ov::RunOwner::Claim> m_writeClaim;
    ov::OutputFiles::SetAside m_aside; // the earlier file, where one was set aside
    bool m_existedBefore = false;
    bool m_committed = false;
    dev_t m_committedDevice = 0;
    ino_t m_committedInode = 0;
};

} // namespace ovworker
