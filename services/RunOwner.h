#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

class QTemporaryDir;

namespace ov {

// Whose hidden files and work folders are whose. Their names carry the id of the process
// that writes them (".<base>.partial-<pid>-<8 hex>.<ext>", "orvelle-<kind>-<pid>-XXXXXX"),
// so a later run can tell what a killed run left (a SIGKILL, a power cut) from what a run
// of this or a second Orvelle is still working on. Only entries of this user are ever
// taken for leftovers, and in doubt an owner counts as alive.
namespace RunOwner {

// Whether process `pid` may be the one that last changed a file at `changed` (the file's
// status-change time, which writing, linking and renaming all move): it exists and started
// no later than that, give or take 2 s of clock. A process that started after the file's
// last change has only been given a dead owner's id again.
bool ownerAlive(qint64 pid, const QDateTime& changed);

// The entry at `path` (a symbolic link not followed) belongs to this user, and its owner
// `pid` is not alive for it.
bool isLeftover(const QString& path, qint64 pid);

// A new work folder "orvelle-<kind>-<pid>-XXXXXX" in the system's temporary folder, removed
// with everything in it when the object goes. The folders of runs that are no longer alive
// go first. Check isValid() of the result.
std::unique_ptr<QTemporaryDir> createWorkFolder(const QString& kind);

// Removes the work folders in the system's temporary folder that runs no longer alive left
// behind; returns how many went. Names of another shape stay, and so does a symbolic link
// of the same shape (never followed).
int removeLeftoverWorkFolders();

} // namespace RunOwner
} // namespace ov
