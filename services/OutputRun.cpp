#include "OutputRun.h"

#include "ChildProcess.h"
#include "DisplayText.h"
#include "FailureText.h"
#include "FfmpegLocator.h"
#include "FfprobeService.h"
#include "FileUtils.h"
#include "RunOwner.h"
#include "TaskManager.h"
#include "UserPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ov {

namespace {

// For tests only: the ways of keeping an earlier file that are to count as failed ("link",
// "link,copy"). A file system without hard links is hard to come by on a test machine.
const char kKeepFailsVariable[] = "ORVELLE_TEST_KEEP_FAILS";

bool isFolder(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool isPlainFile(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// Why a name cannot be, counted as the folder counts it.
QString tooLong(const OutputFiles::NameAnswer& answer)
{
    if (answer.inCharacters) {
        return OutputRun::tr("The file name is too long: the output file's name would take %1 characters, and "
                             "the output folder takes at most %2.")
            .arg(answer.length)
            .arg(answer.limit);
    }
    return OutputRun::tr("The file name is too long: the output file's name would take %1 bytes, and "
                         "the output folder takes at most %2.")
        .arg(answer.length)
        .arg(answer.limit);
}

// Whether `folder` takes a new file under a plain name (and lets it go again): where it does,
// a name it refused is refused for what the name holds.
bool takesPlainNames(const QString& folder)
{
    const OutputFiles::HiddenSibling probe =
        OutputFiles::claimHiddenSibling(OutputFiles::pathIn(folder, QStringLiteral("name-check")), QStringLiteral("partial"));
    if (probe.path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(probe.path);
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file >= 0)
        ::close(file);
    const bool removed = file >= 0 && ::unlink(name.constData()) == 0;
    if (probe.claim) {
        // One that stays is a leftover for a later cleanup, with its lock file.
        if (file >= 0 && !removed)
            probe.claim->abandon();
        else
            probe.claim->release();
    }
    return removed;
}

// Whether the lock file of the hidden file at `hiddenPath` is on disk.
bool lockFileStays(const QString& hiddenPath)
{
    const QFileInfo hidden(hiddenPath);
    OutputFiles::HiddenName name;
    if (!OutputFiles::parseHiddenName(hidden.fileName(), &name))
        return false;
    struct stat status {};
    const QString lockFile = OutputFiles::pathIn(hidden.path(), RunOwner::lockFileName(name.owner, name.token));
    return ::lstat(QFile::encodeName(lockFile).constData(), &status) == 0;
}

// A second name for the file at `path`, hidden beside it, so that the file survives when
// another program moves its result over `path`: a hard link, else a copy. An empty path
// when neither can be made.
OutputFiles::HiddenSibling keepEarlier(const QString& path)
{
    const QByteArray failing = qgetenv(kKeepFailsVariable);
    OutputFiles::HiddenSibling kept = OutputFiles::claimHiddenSibling(path, QStringLiteral("kept"));
    if (!failing.contains("link")
        && ::link(QFile::encodeName(path).constData(), QFile::encodeName(kept.path).constData()) == 0)
        return kept;
    // Where hard links cannot be made (a file system without them, or another user's file
    // in a shared folder), the bytes are kept.
    if (!failing.contains("copy") && isPlainFile(path) && QFile::copy(path, kept.path))
        return kept;
    if (kept.claim)
        kept.claim->release();
    return {};
}

} // namespace

OutputRun::OutputRun(const AppServices& services, const QString& toolId, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_toolId(toolId)
    , m_cancelledText(tr("Cancelled"))
{
    connect(m_services.ffprobe, &FfprobeService::probeFinished, this, &OutputRun::onProbeFinished);
    connect(m_services.ffprobe, &FfprobeService::probeFailed, this, &OutputRun::onProbeFailed);
}

OutputRun::~OutputRun()
{
    abandon();
}

QString OutputRun::nameError(const QString& typedName, const QString& folder, const QStringList& endings)
{
    const QString name = typedName.trimmed();
    if (name.isEmpty())
        return tr("Enter a file name.");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String("..")) {
        return tr("The file name must not name a folder: %1").arg(DisplayText::isolated(typedName));
    }
    // A NUL would cut the name short on its way to the system; other control characters
    // (a pasted line break, a tab) make names nobody can type again.
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            return tr("The file name must not hold control characters such as line breaks or tabs.");
    }
    // Half of a surrogate pair has no bytes of its own: the file would get another name.
    if (!name.isValidUtf16())
        return tr("The file name holds a broken character that cannot be written to disk.");
    // The longest name the tool writes with it: the endings add plain letters only, so it is the
    // longest however the folder counts.
    QString longest = name;
    for (const QString& ending : endings) {
        if (QFile::encodeName(name + ending).size() > QFile::encodeName(longest).size())
            longest = name + ending;
    }
    // Where no number tells and the folder is still to be made, its length is asked once it is
    // (writeProblem()); what it refuses for what the name holds, too.
    if (const OutputFiles::NameAnswer answer = OutputFiles::askName(folder, longest);
        answer.fit == OutputFiles::NameAnswer::TooLong)
        return tooLong(answer);
    return QString();
}

bool OutputRun::plan(const QString& typedFolder, const QStringList& inputs, QString* error)
{
    m_folder.clear();
    m_inputs.clear();
    m_inputFiles.clear();
    m_reserved.clear();
    m_reservations.clear();
    if (!OutputFiles::prepareFolder(typedFolder, &m_folder, error))
        return false;
    OutputFiles::removeLeftovers(m_folder);
    for (const QString& input : inputs) {
        m_inputs.append(OutputFiles::absoluteClean(input));
        // Resolved once for the run: a batch asks about each of its outputs in turn.
        m_inputFiles.add(m_inputs.constLast());
    }
    return true;
}

QString OutputRun::reserve(const QString& baseName, const QString& format, bool overwrite,
                           const QString& ending)
{
    const QString path =
        FileUtils::uniqueOutputPath(m_folder, baseName, format, overwrite, m_reserved, ending);
    m_reserved.insert(FileUtils::reservationKey(path));
    m_reservations.insert(path, {baseName, format, overwrite, ending});
    return path;
}

void OutputRun::holdPath(const QString& path)
{
    m_reserved.insert(FileUtils::reservationKey(path));
}

bool OutputRun::landsOnInput(const QString& output) const
{
    return m_inputFiles.holdsSameFileAs(output);
}

QString OutputRun::writeProblem(const QString& finalPath, bool overwrite)
{
    // The result would be made in full, and then could not take the folder's place.
    if (overwrite && isFolder(finalPath))
        return QObject::tr("Unable to replace %1.").arg(DisplayText::isolated(finalPath));
    // A name the folder cannot hold, made from a source's name, numbered or typed, is found now,
    // not once the work is done: its length, or what the folder's rules refuse in it (a device
    // name such as "aux" on NTFS, ":" on FAT).
    const QFileInfo planned(finalPath);
    const OutputFiles::NameAnswer answer = OutputFiles::askName(planned.path(), planned.fileName());
    if (answer.fit == OutputFiles::NameAnswer::TooLong)
        return tooLong(answer);
    if (answer.fit == OutputFiles::NameAnswer::Refused)
        return OutputFiles::refusedName(planned.fileName(), true);
    // What the child meets when it opens its output: a new file in the folder. Named as a
    // run's partial file, so that one a crash left right here is cleaned up as those are.
    const OutputFiles::HiddenSibling probe = OutputFiles::claimHiddenSibling(finalPath, QStringLiteral("partial"));
    if (probe.path.isEmpty())
        return QString();
    const QByteArray name = QFile::encodeName(probe.path);
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) {
        const int error = errno;
        if (probe.claim)
            probe.claim->release();
        // A folder that takes other names refuses this one for what it holds (":" on a FAT
        // stick: EINVAL from the kernel's driver, EPERM from a FUSE one). Said as the name's
        // problem: the folder is fine.
        if ((error == EINVAL || error == EPERM) && takesPlainNames(planned.path()))
            return OutputFiles::refusedName(planned.fileName(), true);
        // A cause that a failed run is explained by too is said as ffmpeg says it, so both
        // read alike. Any other is the folder's, in the system's own words: ffmpeg never ran.
        // "Operation not permitted" is the folder's too: an immutable folder, or a mount or
        // security module that refuses new files there.
        const QString asFfmpegSaysIt = openFailure(finalPath, error);
        if (error != EPERM && FailureText::knowsCause(asFfmpegSaysIt))
            return asFfmpegSaysIt;
        return FailureText::folderRefused(planned.path(), OutputFiles::systemWords(error));
    }
    ::close(file);
    // A folder that takes files but refuses their removal (an append-only folder, some
    // network shares) would keep the run's partial and lock files whatever it did, and where
    // it refuses renames too, its job would fail only at its end, when its result cannot be
    // moved into place. Found now, before any work.
    const auto refusesRemovals = [&finalPath] {
        return tr("The output folder %1 does not allow files to be removed: the job could not "
                  "clean up after itself.")
            .arg(DisplayText::isolated(QFileInfo(finalPath).path()));
    };
    if (::unlink(name.constData()) != 0 && errno != ENOENT) {
        // The probe stays: its lock file stays with it and says whose it is, so that a later
        // cleanup takes it for a leftover once the folder allows removals again.
        if (probe.claim)
            probe.claim->abandon();
        return refusesRemovals();
    }
    if (!probe.claim)
        return QString();
    probe.claim->release();
    // The lock file is the check's too. One that stays claims nothing any more: cleanup takes
    // it for a leftover.
    return lockFileStays(probe.path) ? refusesRemovals() : QString();
}

QString OutputRun::openFailure(const QString& path, int error)
{
    return FailureText::asLog(QStringLiteral("%1: %2").arg(path, OutputFiles::systemWords(error)));
}

void OutputRun::begin(const QString& title, const QString& source)
{
    m_outputs.clear();
    m_taskId = m_services.taskManager->create(m_toolId, title, source);
    m_progress = 0.0;
    m_active = true;
}

void OutputRun::refuse(const QString& title, const QString& source, const QString& message)
{
    m_taskId = m_services.taskManager->create(m_toolId, title, source);
    m_services.taskManager->update(m_taskId, TaskStatus::Failed, 0.0, explain(message).text, QString());
}

void OutputRun::setProgress(double fraction, const QString& message)
{
    if (!m_active)
        return;
    m_progress = fraction;
    m_services.taskManager->update(m_taskId, TaskStatus::Running, fraction, message, QString());
}

void OutputRun::attach(QObject* child)
{
    m_children.removeAll(nullptr);
    if (child && !m_children.contains(child))
        m_children.append(child);
}

QString OutputRun::open(QString* finalPath, QString* error)
{
    const auto reserved = m_reservations.constFind(*finalPath);
    const bool overwrite = reserved != m_reservations.cend() && reserved->overwrite;
    // Another output of this run open under the name is taken too: a plan that found no
    // free name handed the plain name out again.
    if ((!overwrite && OutputFiles::isTaken(*finalPath)) || m_outputs.contains(*finalPath)) {
        // The name was free when it was planned: whoever took it since keeps it.
        const QString next = moveOn(*finalPath, error);
        if (next.isEmpty())
            return QString();
        *finalPath = next;
    }
    Output output;
    output.target = OutputTarget(*finalPath, overwrite);
    const QString writePath = output.target.writePath();
    m_outputs.insert(*finalPath, output);
    return writePath;
}

QString OutputRun::moveOn(const QString& planned, QString* error)
{
    const auto reserved = m_reservations.constFind(planned);
    if (reserved == m_reservations.cend()) {
        // No rule to move on by.
        if (error) {
            *error = QObject::tr("Another file took the name %1 while the job ran.")
                         .arg(DisplayText::isolated(planned));
        }
        return QString();
    }
    const Reservation plan = *reserved; // a copy: inserting may move the entries
    const QString next =
        FileUtils::uniqueOutputPath(m_folder, plan.baseName, plan.format, plan.overwrite, m_reserved, plan.ending);
    // The planning rule gives the plain name again where it found none free.
    const QString key = FileUtils::reservationKey(next);
    if (m_reserved.contains(key) || (!plan.overwrite && OutputFiles::isTaken(next))) {
        if (error) {
            const QString name = plan.baseName + QLatin1Char('.') + FileUtils::extensionForFormat(plan.format);
            *error = tr("No free name is left for %1 in %2.")
                         .arg(DisplayText::isolated(name), DisplayText::isolated(m_folder));
        }
        return QString();
    }
    m_reserved.insert(key);
    m_reservations.insert(next, plan);
    return next;
}

bool OutputRun::place(const QString& finalPath, Output& output, QString* error)
{
    while (!output.target.commit(error)) {
        if (!output.target.nameTaken())
            return false;
        // Another program took the name while the job ran: it keeps it, and the finished
        // result takes the next free name rather than being thrown away.
        const QString next = moveOn(finalPath, error);
        if (next.isEmpty())
            return false;
        output.target.retarget(next);
    }
    return true;
}

bool OutputRun::watch(const QString& finalPath, QString* error)
{
    Output output;
    output.watched = true;
    output.earlier = OutputFiles::identityOf(finalPath);
    bool kept = true;
    // A folder under the name is never replaced by a file: nothing to keep.
    if (output.earlier.exists && !isFolder(finalPath)) {
        const OutputFiles::HiddenSibling keeping = keepEarlier(finalPath);
        output.keptPath = keeping.path;
        output.keptClaim = keeping.claim;
        kept = !output.keptPath.isEmpty();
        if (!kept && error)
            *error = tr("Unable to keep the earlier %1 while it is replaced.")
                         .arg(DisplayText::isolated(finalPath));
    }
    m_outputs.insert(finalPath, output);
    return kept;
}

void OutputRun::claim(const QString& finalPath)
{
    const auto found = m_outputs.find(finalPath);
    if (found == m_outputs.end() || !found->watched || found->written.exists)
        return;
    const OutputFiles::FileIdentity now = OutputFiles::identityOf(finalPath);
    // The earlier file still under its name is nobody's result.
    if (now != found->earlier)
        found->written = now;
}

void OutputRun::verify(const QString& finalPath, qint64 expectedMs)
{
    check(finalPath, expectedMs, std::nullopt);
}

void OutputRun::verify(const QString& finalPath, const FfmpegProcess::OutputReport& report)
{
    check(finalPath, report.expectedMs, report);
}

void OutputRun::check(const QString& finalPath, qint64 expectedMs,
                      const std::optional<FfmpegProcess::OutputReport>& report)
{
    const auto found = m_outputs.find(finalPath);
    if (found == m_outputs.end())
        return;
    found->expectedMs = expectedMs;
    claim(finalPath);
    const QString written = found->watched ? finalPath : found->target.writePath();
    const QFileInfo info(written);
    QString problem;
    if (!info.isFile())
        problem = tr("No output file was produced.");
    else if (info.size() <= 0)
        problem = tr("The output file is empty.");
    if (!problem.isEmpty()) {
        // From the event loop, as a probe's answer would come.
        QTimer::singleShot(0, this, [this, finalPath, problem] { reject(finalPath, problem); });
        return;
    }
    // ffmpeg's own account stands in for reading the file back, without the cost of a probe
    // per output: the muxer finished, it wrote audio, and the file holds as many bytes as it
    // says it wrote (a file changed or replaced since would show). It does not show a write
    // cut short: under a full disk or a file-size limit ffmpeg 5.1 can end with status 0,
    // "progress=end", the whole output time and a total_size equal to the cut file. Only
    // ffmpeg's error lines about the output tell that, and a run whose log has them never
    // gets here (FfmpegErrors::reportsWriteFailure).
    if (report && report->ended && report->outTimeUs > 0 && report->totalSizeBytes > 0
        && info.size() == report->totalSizeBytes) {
        MediaInfo encoded;
        encoded.path = finalPath;
        encoded.fileName = QFileInfo(finalPath).fileName();
        encoded.durationMs = (report->outTimeUs + 999) / 1000;
        encoded.sizeBytes = info.size();
        encoded.valid = true;
        if (!shortOutputNote(encoded.durationMs, expectedMs).isEmpty()) {
            measure(finalPath, encoded);
            return;
        }
        QTimer::singleShot(0, this, [this, finalPath, encoded] { accept(finalPath, encoded); });
        return;
    }
    found->probeId = m_services.ffprobe->probe(written);
}

QString OutputRun::shortOutputNote(qint64 outputMs, qint64 expectedMs)
{
    if (expectedMs <= 0 || outputMs <= 0)
        return QString();
    const double tolerance = std::max(0.02 * double(expectedMs), 500.0);
    if (double(expectedMs - outputMs) <= tolerance)
        return QString();
    return tr("%1 s of %2 s: the source could be read only in part")
        .arg(double(outputMs) / 1000.0, 0, 'f', 1)
        .arg(double(expectedMs) / 1000.0, 0, 'f', 1);
}

void OutputRun::onProbeFinished(const QString& requestId, const MediaInfo& info)
{
    for (auto it = m_outputs.begin(); it != m_outputs.end(); ++it) {
        if (it->probeId != requestId || requestId.isEmpty())
            continue;
        it->probeId.clear();
        const QString finalPath = it.key();
        if (info.durationMs <= 0) {
            reject(finalPath, tr("The output file holds no audio that can be read."));
            return;
        }
        if (!shortOutputNote(info.durationMs, it->expectedMs).isEmpty()) {
            measure(finalPath, info);
            return;
        }
        accept(finalPath, info);
        return;
    }
}

void OutputRun::measure(const QString& finalPath, const MediaInfo& info)
{
    const auto found = m_outputs.find(finalPath);
    if (found == m_outputs.end())
        return;
    if (!m_services.locator) {
        QTimer::singleShot(0, this, [this, finalPath, info] { accept(finalPath, info); });
        return;
    }
    stopMeasuring(*found);
    const QString written = found->watched ? finalPath : found->target.writePath();
    auto* process = new QProcess(this);
    found->measuring = process;
    // Every frame of the first audio stream decoded, its samples counted ("frame|nb_samples=
    // 1152" per frame, then "stream|sample_rate=44100"): the timestamps of the file are left
    // aside.
    process->setProgram(m_services.locator->ffprobePath());
    process->setArguments({QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                           QStringLiteral("a:0"), QStringLiteral("-show_entries"),
                           QStringLiteral("stream=sample_rate:frame=nb_samples"), QStringLiteral("-of"),
                           QStringLiteral("compact"), OutputFiles::absoluteClean(written)});
    process->setStandardErrorFile(QProcess::nullDevice());
    dieWithProgram(*process);
    struct Count
    {
        QByteArray pending; // a line not yet complete
        qint64 samples = 0;
        qint64 sampleRate = 0;
    };
    const auto count = std::make_shared<Count>();
    const auto read = [process, count] {
        count->pending.append(process->readAllStandardOutput());
        qsizetype newline;
        while ((newline = count->pending.indexOf('\n')) >= 0) {
            const QByteArray line = count->pending.left(newline).trimmed();
            count->pending.remove(0, newline + 1);
            if (line.startsWith("frame|nb_samples="))
                count->samples += line.mid(int(sizeof("frame|nb_samples=") - 1)).toLongLong();
            else if (line.startsWith("stream|sample_rate="))
                count->sampleRate = line.mid(int(sizeof("stream|sample_rate=") - 1)).toLongLong();
        }
    };
    const auto done = [this, finalPath, info, process](qint64 decodedMs) {
        const auto it = m_outputs.find(finalPath);
        if (it == m_outputs.end() || it->measuring != process)
            return;
        it->measuring.clear();
        process->disconnect(this);
        process->deleteLater();
        MediaInfo measured = info;
        // A file that decodes to more than its own account says keeps the account's length,
        // so the note and the Compressor's check of the originals never get laxer.
        if (decodedMs > 0 && decodedMs < measured.durationMs)
            measured.durationMs = decodedMs;
        accept(finalPath, measured);
    };
    connect(process, &QProcess::readyReadStandardOutput, this, read);
    connect(process, &QProcess::finished, this,
            [read, count, done](int exitCode, QProcess::ExitStatus status) {
                read();
                const bool counted = exitCode == 0 && status == QProcess::NormalExit && count->sampleRate > 0;
                done(counted ? (count->samples * 1000 + count->sampleRate / 2) / count->sampleRate : 0);
            });
    // What cannot be decoded now was accepted as audio by ffprobe or by ffmpeg's account:
    // the output stays, with the length they gave.
    connect(process, &QProcess::errorOccurred, this, [done](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            done(0);
    });
    process->start(QIODevice::ReadOnly);
}

void OutputRun::stopMeasuring(Output& output)
{
    QProcess* process = output.measuring.data();
    output.measuring.clear();
    if (!process)
        return;
    process->disconnect(this);
    endChild(*process);
    delete process;
}

void OutputRun::accept(const QString& path, const MediaInfo& info)
{
    // A copy: `path` may be the key that erasing the entry destroys.
    const QString finalPath = path;
    const auto it = m_outputs.find(finalPath);
    if (it == m_outputs.end() || it->accepted)
        return;
    QString error;
    if (!it->watched && !place(finalPath, *it, &error)) {
        reject(finalPath, error);
        return;
    }
    it->accepted = true;
    if (!it->keptPath.isEmpty()) {
        QFile::remove(it->keptPath);
        it->keptPath.clear();
    }
    if (it->keptClaim)
        it->keptClaim->release();
    MediaInfo placed = info;
    placed.path = it->watched ? finalPath : it->target.finalPath();
    placed.fileName = QFileInfo(placed.path).fileName();
    emit outputAccepted(finalPath, placed, shortOutputNote(info.durationMs, it->expectedMs));
}

void OutputRun::onProbeFailed(const QString& requestId, const QString&, const QString&)
{
    for (auto it = m_outputs.cbegin(); it != m_outputs.cend(); ++it) {
        if (it->probeId == requestId && !requestId.isEmpty()) {
            reject(it.key(), tr("The output file holds no audio that can be read."));
            return;
        }
    }
}

void OutputRun::reject(const QString& path, const QString& message)
{
    // A copy: `path` may be the key that erasing the entry below destroys.
    const QString finalPath = path;
    const auto found = m_outputs.find(finalPath);
    if (found == m_outputs.end() || found->accepted)
        return;
    found->probeId.clear();
    stopMeasuring(*found);
    removeWritten(found.key(), *found);
    m_outputs.erase(found);
    emit outputRejected(finalPath, message);
}

void OutputRun::discard(const QString& finalPath)
{
    const auto found = m_outputs.find(finalPath);
    if (found == m_outputs.end())
        return;
    stopMeasuring(*found);
    if (!found->accepted)
        removeWritten(found.key(), *found);
    m_outputs.erase(found);
}

void OutputRun::removeWritten(const QString& finalPath, Output& output, const QStringList& cleanedBefore)
{
    if (!output.watched) {
        output.target.discard();
        return;
    }
    // Only the file the other program said it put there, and only while it is still there:
    // a file that another program or run took the name with stays.
    if (output.written.exists && OutputFiles::identityOf(finalPath) == output.written)
        ::unlink(QFile::encodeName(finalPath).constData());
    // The other program has ended by now, maybe at any instant of putting its results in
    // place: its notes say which file under the name is its result (read before the cleanup
    // below lets them go), and the cleanup puts back what it set aside and takes away what it
    // claimed. A live program's files (a second run into the same folder) stay.
    const QString folder = QFileInfo(finalPath).path();
    const QString name = QFileInfo(finalPath).fileName();
    const QList<RunOwner::LockNotes> results = OutputFiles::notedResults(folder, name) + output.otherResults;
    OutputFiles::removeLeftovers(folder, cleanedBefore + QStringList{name});
    if (!output.keptPath.isEmpty()) {
        // Not accepted: the earlier file comes back, over the other program's result too; it
        // stays kept where the name holds anything else.
        const bool settled = OutputFiles::putBack(output.keptPath, finalPath, RunOwner::LockNotes(), results,
                                                  output.keptClaim.get());
        if (!settled && output.keptClaim)
            output.keptClaim->abandon();
        output.keptPath.clear();
    }
    if (output.keptClaim)
        output.keptClaim->release();
}

void OutputRun::succeed(const QString& message, const QString& outputPath, const QString& note)
{
    const bool wasActive = m_active;
    finish(TaskStatus::Succeeded, 1.0, note.isEmpty() ? message : note, outputPath);
    if (wasActive && !note.isEmpty() && m_services.prompts)
        m_services.prompts->warn(tr("Part of the source could not be read"), note);
}

FailureText OutputRun::fail(const QString& message, const QString& outputPath)
{
    const FailureText failure = explain(message);
    fail(failure, outputPath);
    return failure;
}

void OutputRun::fail(const FailureText& failure, const QString& outputPath)
{
    finish(TaskStatus::Failed, m_progress, failure.text, outputPath);
}

FailureText OutputRun::explain(const QString& message) const
{
    QStringList paths = m_inputs;
    for (auto it = m_outputs.cbegin(); it != m_outputs.cend(); ++it) {
        paths << it.key() << it->keptPath;
        if (!it->watched)
            paths << it->target.writePath();
    }
    return FailureText::explain(message, paths);
}

void OutputRun::cancel(const QString& outputPath)
{
    finish(TaskStatus::Cancelled, m_progress, m_cancelledText, outputPath);
}

void OutputRun::abandon()
{
    if (!m_active)
        return;
    // The children go first: a file is never touched while a process may still write it,
    // and nothing they report on the way may reach an owner that is going too.
    const QList<QPointer<QObject>> children = m_children;
    m_children.clear();
    for (const QPointer<QObject>& child : children) {
        if (!child)
            continue;
        child->disconnect();
        delete child.data();
    }
    cancel();
}

void OutputRun::finish(TaskStatus status, double progress, const QString& message,
                       const QString& outputPath)
{
    if (!m_active)
        return;
    m_active = false;
    // Each output's cleanup may let go of what the other program noted of all of them.
    for (auto it = m_outputs.begin(); it != m_outputs.end(); ++it) {
        if (it->watched && !it->accepted) {
            const QFileInfo info(it.key());
            it->otherResults = OutputFiles::notedResults(info.path(), info.fileName());
        }
    }
    // What the other program noted of one output stays until the cleanup for its last
    // output in that folder: the notes of each are read by the cleanup of each.
    QHash<QString, QStringList> cleaned; // file names by folder
    for (auto it = m_outputs.begin(); it != m_outputs.end(); ++it) {
        stopMeasuring(*it);
        if (it->accepted)
            continue;
        const QFileInfo info(it.key());
        QStringList& before = cleaned[info.path()];
        removeWritten(it.key(), *it, before);
        before.append(info.fileName());
    }
    m_outputs.clear();
    m_services.taskManager->update(m_taskId, status, progress, message, outputPath);
}

} // namespace ov
