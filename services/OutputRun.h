#pragma once

#include "AppServices.h"
#include "FailureText.h"
#include "FfmpegProcess.h"
#include "MediaInfo.h"
#include "OutputFiles.h"
#include "RunOwner.h"
#include "TaskStatus.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace ov {

// One run of a tool, from its plan to its task's last state, and every output file of it.
// Every tool's presenter keeps one and goes through it, so the rules for the user's files
// hold in every tool alike:
// - the typed folder is trimmed, absolute and created; a typed name never names a folder;
// - names are unique within the run, and no output lands on any input of it;
// - with overwrite off, no file the run did not write is ever replaced, one that takes a
//   planned name after the plan included: the output takes the next free name instead, when
//   it opens or when its finished result is put in place, and fails only where none is left;
// - with overwrite on, an existing file is replaced only by a finished, readable result;
// - an output counts only when it exists, is not empty and ffprobe reads a duration above
//   0 from it;
// - a failure, a cancel or the program's end removes what the run wrote and nothing else;
// - the task goes from Queued to exactly one of Succeeded, Failed or Cancelled.
// When the run is destroyed while active (the program quits), its attached children are
// stopped first, then it ends as a cancel.
class OutputRun : public QObject
{
    Q_OBJECT

public:
    OutputRun(const ov::AppServices& services, const QString& toolId, QObject* parent = nullptr);
    ~OutputRun() override;

    // Empty when `typedName` may name an output file; else why not: a name holding "/" or
    // "\", or that is "." or "..", would put the file somewhere else, and one holding a
    // control character (NUL, a line break, also the line and paragraph separators U+2028
    // and U+2029) or half of a surrogate pair (which reaches the disk as another name) is
    // refused too, and so is one that the file system of `folder` (or of the nearest folder
    // above it that exists; 255 bytes where none says) cannot hold: the name's encoded bytes
    // with the longest of `endings` (what the tool adds to it: "_vocals.mp3", ".wav") must
    // fit its name limit. Dots inside a name ("Wait... what") are part of real titles and
    // stay allowed, and so does a leading ":".
    static QString nameError(const QString& typedName, const QString& folder = QString(),
                             const QStringList& endings = {});

    // --- Before anything starts (not while the run is active) ---

    // Starts a new plan: the typed output folder (trimmed, absolute, created) and the
    // inputs no output may land on. False with *error set to the folder helper's message
    // when the folder cannot be used. What runs that are no longer alive left in the
    // folder (hidden partial and kept files) is cleaned up first.
    bool plan(const QString& typedFolder, const QStringList& inputs, QString* error);
    QString folder() const { return m_folder; }
    // A path in the planned folder for `baseName` in `format`: with overwrite on the plain
    // name, else the first free "<base> (N)". Never one this plan handed out already. The
    // name is a plan, not a right to replace: open() looks at it again. A numbered name fits
    // the folder: the base is shortened where it must, before `ending`, the part of it that
    // the tool adds ("_compressed"), which stays (FileUtils::numberedName).
    QString reserve(const QString& baseName, const QString& format, bool overwrite,
                    const QString& ending = QString());
    // Counts `path` as handed out, so reserve() never gives it (or a case variant of it).
    void holdPath(const QString& path);
    // Whether `output` is the same file as one of the planned inputs, each as it was when the
    // run was planned (OutputFiles::SameFileSet).
    bool landsOnInput(const QString& output) const;
    // Empty when a file can be written at `finalPath` now; else why not, in the words the run
    // would fail with once it came to write it, so that explain() says it as the other tools
    // say it:
    // - a name longer than the folder's name limit, in nameError()'s words (a name made from a
    //   source's is checked here as a typed one is there);
    // - a name that the folder's file system refuses (EINVAL, or EPERM) where it takes a plain
    //   one, as the name's problem (OutputFiles::refusedName);
    // - a folder that takes no new file as ffmpeg says it when it cannot open its output
    //   ("<path>: Read-only file system", "<path>: Permission denied", as a log) where
    //   FailureText has plain words for that cause, else as the folder's refusal in the
    //   system's own words (FailureText::folderRefused: an immutable folder's "Operation not
    //   permitted");
    // - with `overwrite` on, a folder under the name, as a result that cannot take its place
    //   ("Unable to replace <path>.");
    // - a folder that takes the new file but will not let it be removed again (append-only,
    //   some network shares), in a sentence of ours: a run there could not clean up after
    //   itself. The file the look made stays then, with a lock file that no longer holds its
    //   lock, so that a later cleanup takes both for leftovers.
    // Without overwrite a taken name is never written (open() passes it by; the vocal worker
    // refuses it before it starts). For the tools whose work runs long before their output is
    // opened: they ask first, and fail before any work.
    static QString writeProblem(const QString& finalPath, bool overwrite);
    // `path` could not be opened for writing, for the C library's `error`: as ffmpeg says it,
    // in the library's own English words whatever the locale (ffmpeg sets none), as a log.
    static QString openFailure(const QString& path, int error);

    // --- The task ---

    // Creates the task and makes the run active.
    void begin(const QString& title, const QString& source = QString());
    // A job refused before anything ran: a task that is Failed at once.
    void refuse(const QString& title, const QString& source, const QString& message);
    bool isActive() const { return m_active; }
    // The task of the latest run, a refused one included.
    QString taskId() const { return m_taskId; }
    void setProgress(double fraction, const QString& message = QString());
    // The child objects that write this run's files. At the program's end they are
    // disconnected and deleted (their destructors stop and wait for their processes)
    // before any file is touched.
    void attach(QObject* child);
    // The word a cancelled task carries (default: "Cancelled", translated).
    void setCancelledText(const QString& text) { m_cancelledText = text; }

    // --- Outputs ---

    // Where a child should write the output reserve() planned at `*finalPath`: a hidden
    // temporary sibling that takes the name only once the output is accepted, and replaces a
    // file there (overwrite on) only then. Without overwrite a file under the name is never
    // replaced: one that came after the plan (a batch opens each output in its turn) keeps
    // its name, and *finalPath becomes the next free name by reserve()'s rule. Two outputs of
    // the run never share a final path. Empty, with *error set, where no free name is left
    // ("No free name is left for <name> in <folder>."); for a path that reserve() did not
    // hand out and a file has taken, that another file took it.
    QString open(QString* finalPath, QString* error = nullptr);
    // An output that another program writes itself, through hidden partial files of the
    // same shape named for its own process, and moves over the final name when it has
    // finished, before the output is checked. A file that is there now is kept recoverable
    // until the output is accepted: a hidden hard link to it (".<base>.kept-<pid>-<8 hex>
    // .<ext>"), else a copy under that name; false with *error when neither can be made
    // (the job must not start then). Cleanup removes only the file this run was told of
    // (claim(), verify()) while it is still there, puts the earlier file back where its
    // name is free, and removes the partial files whose writer has ended.
    bool watch(const QString& finalPath, QString* error = nullptr);
    // The other program says it has put its result at `finalPath`: the file there now is
    // this run's to remove, also when the run ends before the output is checked.
    void claim(const QString& finalPath);
    // After the child ended well: checks the output and, when it holds audio, puts it in
    // place. Answers later, from the event loop, with outputAccepted() or outputRejected()
    // (the output then removed as after a failure). `expectedMs` (above 0 where the tool
    // knows it) is how long the output should be; a shorter one is accepted with a note.
    void verify(const QString& finalPath, qint64 expectedMs = 0);
    // The same for an output our own ffmpeg wrote, from what it said of it: when its account
    // is complete and the file holds exactly what the muxer wrote, that is the check and no
    // probe runs; the length expected is the one the run was started with. Only for a run
    // that FfmpegProcess let succeed: its account looks complete for a cut file too, and
    // what decides a cut write is ffmpeg's error lines about the output.
    // Either way, an output that seems shorter than expected is decoded once more to learn its
    // own length: ffmpeg's last timestamp, and the length a container's timestamps give, count
    // the gaps where a damaged source could not be read.
    void verify(const QString& finalPath, const FfmpegProcess::OutputReport& report);
    // Empty, or what an accepted output more than 2 % (at least 0.5 s) shorter than
    // `expectedMs` says: "20.5 s of 30.0 s: the source could be read only in part".
    static QString shortOutputNote(qint64 outputMs, qint64 expectedMs);
    // Removes what the run wrote for this output; never a file that was there before.
    void discard(const QString& finalPath);

    // --- Endings: outputs not accepted are removed, the task gets its last state (a
    // finished one at progress 1, a failed or cancelled one where it stopped) ---

    // A `note` (an output shorter than expected, see shortOutputNote) takes the message's
    // place in the task and is shown to the user.
    void succeed(const QString& message, const QString& outputPath = QString(),
                 const QString& note = QString());
    // The task carries the failure's plain cause (FailureText): what a child program said
    // belongs to the box or row that shows the failure, as its details. Returns what the
    // task says, for that box or row, so that both say the same.
    FailureText fail(const QString& message, const QString& outputPath = QString());
    // A failure put in plain words already, as the box that shows it says it.
    void fail(const FailureText& failure, const QString& outputPath = QString());
    // `message` in plain words (FailureText::explain), the run's files (its inputs, its
    // outputs and the names they are written under) taken for files wherever they appear.
    FailureText explain(const QString& message) const;
    void cancel(const QString& outputPath = QString());
    // The program's end: attached children are stopped, then the run ends as a cancel.
    void abandon();

signals:
    // `finalPath`: the path verify() was given. `info` is of the file written, at `info.path`:
    // `finalPath` itself, or, where another file took that name while the job ran (overwrite
    // off), the next free name by reserve()'s rule, which the result was moved to instead of
    // being thrown away. Everything that names or measures the output follows `info.path`.
    // `note`: empty, or the short-output note (the output stays: it holds all that could be
    // read).
    void outputAccepted(const QString& finalPath, const ov::MediaInfo& info, const QString& note);
    void outputRejected(const QString& finalPath, const QString& message);

private:
    // The rule a name was handed out by, so that a name taken later can move on by it.
    struct Reservation
    {
        QString baseName;
        QString format;
        bool overwrite = false;
        QString ending;
    };

    struct Output
    {
        OutputTarget target;
        bool watched = false;
        // Watched: what was at the final name when the run began, what the other program
        // put there (once claimed), and the hidden second name of the earlier file.
        OutputFiles::FileIdentity earlier;
        OutputFiles::FileIdentity written;
        QString keptPath;
        std::shared_ptr<RunOwner::Claim> keptClaim; // held while the kept file may be needed
        // What the other program noted of results it put under the name, read before a
        // cleanup of another output of the run lets those notes go.
        QList<RunOwner::LockNotes> otherResults;
        QString probeId;
        // Decodes an output that seems short, for its own length.
        QPointer<QProcess> measuring;
        qint64 expectedMs = 0;
        bool accepted = false;
    };

    void onProbeFinished(const QString& requestId, const ov::MediaInfo& info);
    void onProbeFailed(const QString& requestId, const QString& path, const QString& message);
    void check(const QString& finalPath, qint64 expectedMs,
               const std::optional<FfmpegProcess::OutputReport>& report);
    // Accepts the output after decoding it: `info` with the length decoded, where that is
    // shorter than the one `info` gives.
    void measure(const QString& finalPath, const ov::MediaInfo& info);
    void stopMeasuring(Output& output);
    void accept(const QString& finalPath, const ov::MediaInfo& info);
    // The next free name by reserve()'s rule for the output planned at `planned`, held for
    // the run from now on. Empty, with *error set, where none is left ("No free name is left
    // for <name> in <folder>.") or the run never planned `planned`.
    QString moveOn(const QString& planned, QString* error);
    // Puts an accepted result of ours in place: under its name, or, where another file took
    // that name meanwhile and overwrite is off, under the next free one.
    bool place(const QString& finalPath, Output& output, QString* error);
    void reject(const QString& path, const QString& message);
    // `cleanedBefore`: the outputs of the same folder whose files this cleanup already
    // removed, so that what another program noted of them may go now too.
    void removeWritten(const QString& finalPath, Output& output, const QStringList& cleanedBefore = QStringList());
    void finish(TaskStatus status, double progress, const QString& message,
                const QString& outputPath);

    AppServices m_services;
    QString m_toolId;
    QString m_folder;
    QStringList m_inputs;
    OutputFiles::SameFileSet m_inputFiles; // m_inputs, resolved
    QSet<QString> m_reserved; // FileUtils::reservationKey of each name handed out or held
    QHash<QString, Reservation> m_reservations; // by the path handed out
    QString m_taskId;
    bool m_active = false;
    double m_progress = 0.0; // the last one reported; a failed or cancelled task keeps it
    QString m_cancelledText;
    QHash<QString, Output> m_outputs; // by final path
    QList<QPointer<QObject>> m_children;
};

} // namespace ov
