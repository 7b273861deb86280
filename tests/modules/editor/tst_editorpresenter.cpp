#include "EditListText.h"
#include "EditRanges.h"
#include "EditorPage.h"
#include "EditorPresenter.h"
#include "EditorWorker.h"
#include "EditorWaveform.h"
#include "FfprobeService.h"
#include "ProcessWarnings.h"
#include "TestFiles.h"
#include "TestMedia.h"
#include "TestServices.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

using namespace ov;
using ov::test::sil;
using ov::test::src;

namespace {

// How long a step may take before the case fails: generous, since a machine running many
// suites at once starts each ffmpeg slowly.
constexpr int kWaitMs = 30000;

// Length of a PCM WAV file in ms, read from its header (no decoder needed); -1 when the file
// is no such WAV.
qint64 wavDurationMs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.readAll();
    const auto u32 = [&data](qsizetype at) {
        return quint32(quint8(data[at])) | quint32(quint8(data[at + 1])) << 8
            | quint32(quint8(data[at + 2])) << 16 | quint32(quint8(data[at + 3])) << 24;
    };
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE")
        return -1;
    quint32 bytesPerSecond = 0;
    for (qsizetype at = 12; at + 8 <= data.size();) {
        const QByteArray id = data.mid(at, 4);
        const quint32 size = u32(at + 4);
        if (id == "fmt " && at + 20 <= data.size())
            bytesPerSecond = u32(at + 16);
        else if (id == "data" && bytesPerSecond > 0)
            return qint64(size) * 1000 / bytesPerSecond;
        at += 8 + size + (size & 1);
    }
    return -1;
}

using ov::test::contents;
using ov::test::writeFile;

// Every file of a folder, hidden temporary siblings included.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// In which order a file's writer closed it and the file was unlinked (Linux inotify).
class CloseAndUnlink
{
public:
    explicit CloseAndUnlink(const QString& path)
        : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd >= 0)
            watch = inotify_add_watch(fd, QFile::encodeName(path).constData(), IN_CLOSE_WRITE | IN_ATTRIB);
    }
    ~CloseAndUnlink()
    {
        if (fd >= 0)
            ::close(fd);
    }
    CloseAndUnlink(const CloseAndUnlink&) = delete;
    CloseAndUnlink& operator=(const CloseAndUnlink&) = delete;

    bool isWatching() const { return fd >= 0 && watch >= 0; }
    // "closed, unlinked" when the writer let go before the file went.
    QString events()
    {
        QStringList seen;
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        while ((length = ::read(fd, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->mask & IN_CLOSE_WRITE)
                    seen.append(QStringLiteral("closed"));
                if (event->mask & IN_ATTRIB)
                    seen.append(QStringLiteral("unlinked"));
                at += sizeof(inotify_event) + event->len;
            }
        }
        return seen.join(QStringLiteral(", "));
    }

private:
    int fd = -1;
    int watch = -1;
};

bool processExists(qint64 pid)
{
    return pid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// A stand-in found first on PATH. EDITOR_FAKE="<mode> <match>" steers the run whose output
// (the last argument) contains <match>; every other run is the real ffmpeg, or, with
// EDITOR_OTHERS=copy, the fake ffmpeg writing a copy of EDITOR_FIXTURE as its output. A
// steered run that is left waiting writes its process id to EDITOR_PIDFILE first (whole,
// renamed into place, so a reader never sees an empty or cut one). The
// waveform's run (to a pipe) ends at once with a few silent samples: no case here looks at
// the peaks, and each real run costs a start of ffmpeg. With EDITOR_WAVEFORM=real it is
// the real one.
const char* const kWrapper = R"(#!/bin/sh
notePid() { echo $$ > "$EDITOR_PIDFILE.$$" && mv -f "$EDITOR_PIDFILE.$$" "$EDITOR_PIDFILE" 3>&-; }
for a in "$@"; do last="$a"; done
case "$last" in pipe:*)
  [ "$EDITOR_WAVEFORM" = real ] && exec "$REAL_FFMPEG" "$@"
  head -c 64 /dev/zero; exit 0 ;;
esac
mode="${EDITOR_FAKE%% *}"
match="${EDITOR_FAKE#* }"
case "$last" in
  *"$match"*)
    case "$mode" in
      fail) echo "simulated failure" >&2; exit 1 ;;
      # Ends at the "q" that a cancel sends, or when killed.
      hang) notePid; read -r line; exit 255 ;;
      # Ends only when killed.
      stubborn) notePid; exec sleep 30 ;;
      # Waits until the case lets it go (or a kill), then finishes as a good run does.
      held) notePid
            while [ ! -e "$EDITOR_PIDFILE.release" ]; do sleep 0.05; done
            exec "$FAKE_FFMPEG_PROGRAM" --write-output "$EDITOR_FIXTURE" "$@" ;;
      partial-fail) printf half > "$last"; echo "simulated failure" >&2; exit 1 ;;
      # Holds the half-written output open, as ffmpeg does, until it ends.
      partial-hang) printf half > "$last"; exec 3>>"$last"; notePid; read -r line; exit 255 ;;
      partial-kill) printf half > "$last"; kill -9 $$ ;;
      # The output folder goes while the job runs; the run still ends well.
      vanish) folder=$(dirname "$last"); rm -rf "$folder"; exit 0 ;;
      unreadable) printf "not audio at all" > "$last"; exit 0 ;;
    esac
    ;;
esac
if [ "$EDITOR_OTHERS" = copy ]; then exec "$FAKE_FFMPEG_PROGRAM" --write-output "$EDITOR_FIXTURE" "$@"; fi
exec "$REAL_FFMPEG" "$@"
)";

} // namespace

class tst_EditorPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void exportEachPieceInOrder();
    void piecesAreNamedAfterTheTypedName_data();
    void piecesAreNamedAfterTheTypedName();
    void exportWholeTimelineAvoidsExistingNames();
    void exportSelection();
    void endingsRemoveHalfWrittenOutputs_data();
    void endingsRemoveHalfWrittenOutputs();
    void cancelWhileAnOutputIsCheckedEndsTheQueue();
    void finishedJobWithoutAudioFails_data();
    void finishedJobWithoutAudioFails();
    void emptySourceEncodesNothing();
    void typedNameNamingAFolderIsRefused_data();
    void typedNameNamingAFolderIsRefused();
    void acceptedDialogDuringExportIsNotIgnored();
    void discardingAnExportStopsItAtOnce_data();
    void discardingAnExportStopsItAtOnce();
    void unsavedEditsAreNotDroppedUnasked_data();
    void unsavedEditsAreNotDroppedUnasked();
    void runningExportIsNotStoppedUnasked_data();
    void runningExportIsNotStoppedUnasked();
    void exportKeepsTheEdits_data();
    void exportKeepsTheEdits();
    void outputNeverReplacesTheSource();
    void failedReplacementKeepsTheExistingFile();
    void invalidOutputFolderIsRefused();
    void previewRendersAndPlays();
    void quickPreviewsUseFreshFiles();
    void playLoadsOwnFileFirst();
    void lateProbeAnswerIsIgnored();
    void unreadableFileIsExplained();
    void fileWithoutSamplesIsRefused();
    void failedPreviewIsReported();
    void emptyEncodeIsAFailure();

private:
    void loadSong();
    void splitIntoThree();
    // Drops the file on the page, as the desktop does.
    void dropOnPage(const QString& path);
    bool waitForTaskEnd(TaskStatus* status);
    TaskSnapshot task(const QString& id) const;
    void startExport(int range, const QString& format, const QString& name, const QString& folder);
    qint64 waitingPid() const;
    QPushButton* exportButton() const;
    ov::test::RecordingPrompts& prompts() const { return *services->prompts; }

    ov::test::TestMedia media;
    QTemporaryDir settingsDir;
    QTemporaryDir binDir;
    QString song;
    QString otherSong;
    QString fixture;
    QString pidFile;
    std::unique_ptr<ov::test::TestServices> services;
    std::unique_ptr<QTemporaryDir> root;
    EditorPage* page = nullptr;
    EditorPresenter* presenter = nullptr;
};

void tst_EditorPresenter::initTestCase()
{
    ov::test::ProcessWarnings::install();
    QVERIFY(ov::test::isolateSettings(settingsDir));
    const QString realFfmpeg = ov::test::TestMedia::ffmpegProgram();
    QVERIFY2(!realFfmpeg.isEmpty(), "ffmpeg is required");
    song = media.sine(QStringLiteral("song.final.wav"), 44100, 2, 3.0);
    otherSong = media.sine(QStringLiteral("other.wav"), 44100, 2, 2.0, 660);
    // What a stand-in run leaves as its output: small, but audio that ffprobe reads, as long
    // as the longest export of the suite (a shorter one would be a partly read source).
    fixture = media.sine(QStringLiteral("fixture.wav"), 8000, 1, 3.0);
    QVERIFY2(!song.isEmpty() && !otherSong.isEmpty() && !fixture.isEmpty(), qPrintable(media.lastError()));

    QFile wrapper(binDir.filePath(QStringLiteral("ffmpeg")));
    QVERIFY(wrapper.open(QIODevice::WriteOnly));
    wrapper.write(kWrapper);
    wrapper.close();
    wrapper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    pidFile = binDir.filePath(QStringLiteral("steered.pid"));
    qputenv("REAL_FFMPEG", QFile::encodeName(realFfmpeg));
    qputenv("FAKE_FFMPEG_PROGRAM", QByteArrayLiteral(FAKE_FFMPEG));
    qputenv("EDITOR_FIXTURE", QFile::encodeName(fixture));
    qputenv("EDITOR_PIDFILE", QFile::encodeName(pidFile));
    qputenv("PATH", QFile::encodeName(binDir.path()) + ':' + qgetenv("PATH"));
}

void tst_EditorPresenter::cleanupTestCase()
{
    ov::test::ProcessWarnings::uninstall();
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

void tst_EditorPresenter::init()
{
    qputenv("EDITOR_FAKE", "none _none_");
    qputenv("EDITOR_OTHERS", "real");
    QFile::remove(pidFile);
    QFile::remove(pidFile + QStringLiteral(".release"));
    services = std::make_unique<ov::test::TestServices>();
    root = std::make_unique<QTemporaryDir>();
    services->settings->setDefaultOutputRoot(root->path());
    services->settings->setOverwriteExisting(false);
    services->settings->setOpenFolderAfterFinish(true);
    services->mediaPlayer->setVolume(0.0f);
    page = new EditorPage(services->mediaPlayer.get());
    presenter = new EditorPresenter(page, services->bundle());
    // The preview's warning is the page's own box.
    page->setWarningHandler([this](const QString& title, const QString& text, const QString& details) {
        prompts().warnings.append({title, text, details});
    });
    page->setExportDialogRunner([] { return true; });
}

void tst_EditorPresenter::cleanup()
{
    delete presenter;
    delete page;
    presenter = nullptr;
    page = nullptr;
    services.reset();
    root.reset();
}

void tst_EditorPresenter::loadSong()
{
    presenter->load(song);
    OV_TRY_VERIFY(page->isEditorShown(), kWaitMs);
    QCOMPARE(page->exportFileNameSetting(), QStringLiteral("song.final_edited"));
}

// Three pieces: 0-1 s, 1-2 s and 2-3 s.
void tst_EditorPresenter::splitIntoThree()
{
    page->gotoEdited(1000);
    page->doSplit();
    page->gotoEdited(2000);
    page->doSplit();
    QCOMPARE(page->currentSegments().size(), 3);
}

void tst_EditorPresenter::dropOnPage(const QString& path)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page, &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page, &dropped);
    QVERIFY(dropped.isAccepted());
}

TaskSnapshot tst_EditorPresenter::task(const QString& id) const
{
    for (const TaskSnapshot& snapshot : services->taskManager->snapshots()) {
        if (snapshot.id == id)
            return snapshot;
    }
    return TaskSnapshot();
}

bool tst_EditorPresenter::waitForTaskEnd(TaskStatus* status)
{
    const auto ended = [this, status] {
        const TaskSnapshot latest = task(presenter->currentTaskId());
        *status = latest.status;
        return !latest.id.isEmpty() && latest.status >= TaskStatus::Succeeded && !presenter->isExporting();
    };
    return ov::test::waitWhileMoving(ended, kWaitMs);
}

void tst_EditorPresenter::startExport(int range, const QString& format, const QString& name,
                                      const QString& folder)
{
    page->setExportSettings(range, format, 320, name, folder);
    page->showExportDialog();
}

// The process id a steered run wrote once it waits; 0 while it has not.
qint64 tst_EditorPresenter::waitingPid() const
{
    return contents(pidFile).trimmed().toLongLong();
}

QPushButton* tst_EditorPresenter::exportButton() const
{
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Export Audio"))
            return button;
    }
    return nullptr;
}

void tst_EditorPresenter::exportEachPieceInOrder()
{
    loadSong();
    // Three pieces: 0-1 s, 2 s of silence, 1-3 s with a fade-in.
    page->gotoEdited(1000);
    page->setSecondsAsker([] { return std::optional<double>(2.0); });
    page->doInsertSilence();
    page->mainCanvas()->setSelection(3000, 5000);
    page->applySelectionAdjustment(-1, 0.5, -1);
    QCOMPARE(page->currentSegments().size(), 3);

    QSignalSpy tasks(services->taskManager.get(), &TaskManager::taskChanged);
    const QString folder = root->filePath(QStringLiteral("pieces"));
    startExport(2, QStringLiteral("WAV"), QStringLiteral("Part"), QStringLiteral("  ") + folder + QStringLiteral(" "));
    QVERIFY(presenter->isExporting());
    QCOMPARE(presenter->exportQueue().size(), 3);
    TaskStatus status = TaskStatus::Queued;
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Succeeded);
    QVERIFY2(prompts().warnings.isEmpty(), qPrintable(prompts().warningTexts().join(QLatin1Char('\n'))));

    const qint64 lengths[] = {1000, 2000, 2000};
    for (int i = 0; i < 3; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("Part_0%1.wav").arg(i + 1));
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY(qAbs(wavDurationMs(path) - lengths[i]) <= 30);
    }
    QCOMPARE(entries(folder).size(), 3);
    // Progress runs over the whole queue and never goes back; a batch reports its folder.
    double last = 0.0;
    for (const QList<QVariant>& args : tasks) {
        const TaskSnapshot task = args.at(0).value<TaskSnapshot>();
        if (task.status == TaskStatus::Running) {
            QVERIFY(task.progress + 1e-9 >= last);
            last = task.progress;
        }
    }
    QVERIFY(last > 0.66);
    const TaskSnapshot final = tasks.last().at(0).value<TaskSnapshot>();
    QCOMPARE(final.outputPath, folder);
    QCOMPARE(final.message, QStringLiteral("Completed"));
    QCOMPARE(prompts().openedFolders, QStringList{folder});
}

void tst_EditorPresenter::piecesAreNamedAfterTheTypedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("plain") << QStringLiteral("Part");
    // A name is text, never a pattern: the piece's number is not put in its place.
    QTest::newRow("holding %1") << QStringLiteral("100%1 mix");
    QTest::newRow("holding %2") << QStringLiteral("take %2");
}

// Each piece is the typed name with its number after it, the number handed to the run as the
// end of the name that a shortened numbered name keeps.
void tst_EditorPresenter::piecesAreNamedAfterTheTypedName()
{
    QFETCH(QString, typed);
    ov::MediaInfo media;
    media.valid = true;
    media.durationMs = 3000;
    ov::EditorOptions options;
    options.fileName = typed;
    options.exportRange = 2;
    for (qint64 start : {0, 1000, 2000}) {
        ov::EditorSegment piece;
        piece.startMs = start;
        piece.endMs = start + 1000;
        options.segments.append(piece);
    }
    QStringList endings;
    const QList<ov::EditorJob> jobs = EditorPresenter::planExport(
        media, options, QStringLiteral("/out"), [&endings](const QString& name, const QString& ending) {
            endings.append(ending);
            return QStringLiteral("/out/") + name + QStringLiteral(".mp3");
        });
    QCOMPARE(jobs.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString number = QStringLiteral("_0%1").arg(i + 1);
        QCOMPARE(jobs.at(i).options.fileName, typed + number);
        QCOMPARE(jobs.at(i).outputPath, QStringLiteral("/out/") + typed + number + QStringLiteral(".mp3"));
        QCOMPARE(endings.at(i), number);
    }
}

void tst_EditorPresenter::exportWholeTimelineAvoidsExistingNames()
{
    loadSong();
    page->mainCanvas()->setSelection(1000, 1500);
    page->doCut();
    const QString folder = root->filePath(QStringLiteral("whole"));
    QDir().mkpath(folder);
    const QString existing = QDir(folder).filePath(QStringLiteral("Song_edited.mp3"));
    QVERIFY(writeFile(existing, "keep me"));

    // What is rendered is the point of exportEachPieceInOrder; here, the plan and the names.
    qputenv("EDITOR_OTHERS", "copy");
    startExport(0, QStringLiteral("MP3"), QStringLiteral("Song_edited"), folder);
    const QString written = QDir(folder).filePath(QStringLiteral("Song_edited (2).mp3"));
    QCOMPARE(presenter->exportQueue().size(), 1);
    QCOMPARE(presenter->exportQueue().first().outputPath, written);
    QVERIFY2(presenter->exportQueue().first().options.segments == (EditList{src(0, 1000), src(1500, 3000)}),
             qPrintable(ov::test::describe(presenter->exportQueue().first().options.segments)));
    TaskStatus status = TaskStatus::Queued;
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Succeeded);
    QCOMPARE(contents(written), contents(fixture));
    QCOMPARE(contents(existing), QByteArray("keep me"));
    QCOMPARE(task(presenter->currentTaskId()).outputPath, written);
}

void tst_EditorPresenter::exportSelection()
{
    loadSong();
    page->gotoEdited(1000);
    page->doSplit();
    page->mainCanvas()->setSelection(500, 1700);
    qputenv("EDITOR_OTHERS", "copy");
    startExport(1, QStringLiteral("FLAC"), QStringLiteral("Cut"), root->path());
    QCOMPARE(presenter->exportQueue().size(), 1);
    const EditorJob job = presenter->exportQueue().first();
    QCOMPARE(job.outputPath, root->filePath(QStringLiteral("Cut.flac")));
    QVERIFY2(job.options.segments == (EditList{src(500, 1000), src(1000, 1700)}),
             qPrintable(ov::test::describe(job.options.segments)));
    QCOMPARE(job.options.rangeEndMs, 1200);
    TaskStatus status = TaskStatus::Queued;
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Succeeded);
    QCOMPARE(entries(root->path()), QStringList{QStringLiteral("Cut.flac")});
}

void tst_EditorPresenter::endingsRemoveHalfWrittenOutputs_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("ending"); // 0 by itself, 1 the user's cancel, 2 the program quits
    QTest::addColumn<bool>("existing");
    QTest::addColumn<TaskStatus>("status");
    QTest::addColumn<QString>("warning");

    // A failure over an existing file: failedReplacementKeepsTheExistingFile.
    static const struct
    {
        const char* name;
        const char* mode;
        int ending;
        bool existing;
        TaskStatus status;
        const char* warning;
    } cases[] = {
        // ffmpeg's one line is behind the plain words, never the text.
        {"ffmpeg fails", "partial-fail", 0, false, TaskStatus::Failed, "FFmpeg could not finish the job."},
        {"ffmpeg killed", "partial-kill", 0, false, TaskStatus::Failed, "SIGKILL"},
        {"cancelled", "partial-hang", 1, false, TaskStatus::Cancelled, ""},
        {"cancelled over an existing file", "partial-hang", 1, true, TaskStatus::Cancelled, ""},
        {"program quits", "partial-hang", 2, false, TaskStatus::Cancelled, ""},
        {"program quits over an existing file", "partial-hang", 2, true, TaskStatus::Cancelled, ""},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.name) << QString::fromLatin1(c.mode) << c.ending << c.existing << c.status
                              << QString::fromLatin1(c.warning);
    }
}

// The second of three jobs ends half-written: the first job's file stays, the second leaves
// nothing (an existing file it was to replace is as it was), the third never starts. A file
// is removed only once its ffmpeg has closed it, the program's end included: a child still
// running could write it again after the cleanup.
void tst_EditorPresenter::endingsRemoveHalfWrittenOutputs()
{
    QFETCH(QString, mode);
    QFETCH(int, ending);
    QFETCH(bool, existing);
    QFETCH(TaskStatus, status);
    QFETCH(QString, warning);

    services->settings->setOverwriteExisting(existing);
    const QString folder = root->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    const QString second = QDir(folder).filePath(QStringLiteral("Part_02.wav"));
    if (existing)
        QVERIFY(writeFile(second, "earlier result"));
    loadSong();
    splitIntoThree();
    qputenv("EDITOR_OTHERS", "copy");
    qputenv("EDITOR_FAKE", (mode + QStringLiteral(" Part_02")).toUtf8());
    startExport(2, QStringLiteral("WAV"), QStringLiteral("Part"), folder);
    QVERIFY(presenter->isExporting());
    const QString taskId = presenter->currentTaskId();

    if (ending > 0) {
        // Every output is written under a hidden name beside its final one.
        const auto writing = [&] {
            return QDir(folder).filePath(entries(folder).filter(QStringLiteral(".Part_02")).value(0));
        };
        OV_TRY_VERIFY(waitingPid() > 0, kWaitMs);
        QCOMPARE(presenter->currentJobIndex(), 1);
        const qint64 pid = waitingPid();
        const QString written = writing();
        QCOMPARE(contents(written), QByteArray("half"));
        CloseAndUnlink order(written);
        QVERIFY(order.isWatching());
        if (ending == 1) {
            emit page->cancelRequested();
            OV_TRY_VERIFY(!QFileInfo::exists(written), kWaitMs);
        } else {
            delete presenter;
            presenter = nullptr;
            // All of it happened in the presenter's end: nothing is left to wait for.
            QVERIFY(!processExists(pid));
        }
        QCOMPARE(order.events(), QStringLiteral("closed, unlinked"));
    }
    OV_TRY_VERIFY(task(taskId).status >= TaskStatus::Succeeded, kWaitMs);
    QCOMPARE(task(taskId).status, status);
    if (presenter)
        QVERIFY(!presenter->isExporting());

    QStringList expected{QStringLiteral("Part_01.wav")};
    if (existing)
        expected.append(QStringLiteral("Part_02.wav"));
    QCOMPARE(entries(folder), expected);
    QCOMPARE(contents(QDir(folder).filePath(QStringLiteral("Part_01.wav"))), contents(fixture));
    if (existing)
        QCOMPARE(contents(second), QByteArray("earlier result"));

    if (warning.isEmpty()) {
        QVERIFY2(prompts().warnings.isEmpty(), qPrintable(prompts().warningTexts().join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(prompts().warnings.size(), 1);
        QCOMPARE(prompts().warnings.first().title, QStringLiteral("Export failed"));
        QVERIFY2(prompts().warnings.first().text.contains(warning), qPrintable(prompts().warnings.first().text));
        QVERIFY(task(taskId).message.contains(warning));
    }
    QVERIFY(prompts().openedFolders.isEmpty());
    if (presenter)
        QVERIFY(exportButton()->isEnabled());
}

// Between two jobs, while the first one's file is being checked, no ffmpeg runs: Cancel still
// ends the export there, and the check's late answer starts nothing.
void tst_EditorPresenter::cancelWhileAnOutputIsCheckedEndsTheQueue()
{
    loadSong();
    splitIntoThree();
    qputenv("EDITOR_OTHERS", "copy");
    auto* worker = presenter->findChild<EditorWorker*>();
    QVERIFY(worker);
    // Runs after the presenter's own handler, which has asked for the check.
    connect(worker, &EditorWorker::completed, page, [this] { emit page->cancelRequested(); });
    QSignalSpy probed(services->ffprobe.get(), &FfprobeService::probeFinished);
    // The file it checks may be gone by then.
    QSignalSpy notProbed(services->ffprobe.get(), &FfprobeService::probeFailed);
    const QString folder = root->filePath(QStringLiteral("out"));
    startExport(2, QStringLiteral("WAV"), QStringLiteral("Part"), folder);
    const QString taskId = presenter->currentTaskId();
    OV_TRY_COMPARE(task(taskId).status, TaskStatus::Cancelled, kWaitMs);
    QVERIFY(!presenter->isExporting());
    QVERIFY(exportButton()->isEnabled());
    OV_TRY_VERIFY(probed.size() + notProbed.size() == 1, kWaitMs);
    QVERIFY(!presenter->isExporting());
    QCOMPARE(task(taskId).status, TaskStatus::Cancelled);
    QCOMPARE(entries(folder), QStringList());
}

void tst_EditorPresenter::finishedJobWithoutAudioFails_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("message");
    QTest::newRow("output folder removed") << QStringLiteral("vanish") << QStringLiteral("No output file was produced.");
    QTest::newRow("output not audio") << QStringLiteral("unreadable") << QStringLiteral("The output file holds no audio that can be read.");
}

// ffmpeg ends well, yet what it leaves is no audio file.
void tst_EditorPresenter::finishedJobWithoutAudioFails()
{
    QFETCH(QString, mode);
    QFETCH(QString, message);
    loadSong();
    const QString folder = root->filePath(QStringLiteral("out"));
    qputenv("EDITOR_FAKE", (mode + QStringLiteral(" Result")).toUtf8());
    startExport(0, QStringLiteral("WAV"), QStringLiteral("Result"), folder);
    TaskStatus status = TaskStatus::Queued;
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Failed);
    QCOMPARE(task(presenter->currentTaskId()).message, message);
    QCOMPARE(prompts().warnings.size(), 1);
    QCOMPARE(prompts().warnings.first().title, QStringLiteral("Export failed"));
    QCOMPARE(prompts().warnings.first().text, message);
    QVERIFY(prompts().openedFolders.isEmpty());
    QCOMPARE(entries(folder), QStringList());
    QVERIFY(exportButton()->isEnabled());
}

// The source lost its samples after it was opened (only its header is left): the export
// encodes nothing and must say so, leaving no file behind. FLAC, since ffmpeg then ends well
// without a word (the worker's table covers the other formats).
void tst_EditorPresenter::emptySourceEncodesNothing()
{
    const QString source = root->filePath(QStringLiteral("shrinks.wav"));
    QVERIFY(QFile::copy(song, source));
    presenter->load(source);
    OV_TRY_VERIFY(page->isEditorShown(), kWaitMs);
    QVERIFY(writeFile(source, ov::test::TestMedia::wavHeaderWithoutSamples(44100, 2)));

    const QString folder = root->filePath(QStringLiteral("out"));
    startExport(0, QStringLiteral("FLAC"), QStringLiteral("Nothing"), folder);
    TaskStatus status = TaskStatus::Queued;
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Failed);
    QCOMPARE(prompts().warnings.size(), 1);
    QCOMPARE(prompts().warnings.first().title, QStringLiteral("Export failed"));
    QCOMPARE(entries(folder), QStringList());
}

void tst_EditorPresenter::typedNameNamingAFolderIsRefused_data()
{
    QTest::addColumn<QString>("name");
    // Every spelling the rule refuses: tst_outputrun. Here: the Editor asks it.
    QTest::newRow("parent") << QStringLiteral("../escaped");
    QTest::newRow("dot dot") << QStringLiteral("..");
}

void tst_EditorPresenter::typedNameNamingAFolderIsRefused()
{
    QFETCH(QString, name);
    loadSong();
    const QString folder = root->filePath(QStringLiteral("out"));
    startExport(0, QStringLiteral("MP3"), name, folder);
    QVERIFY(!presenter->isExporting());
    QCOMPARE(prompts().warnings.size(), 1);
    QCOMPARE(prompts().warnings.first().title, QStringLiteral("Invalid file name"));
    QVERIFY(prompts().warnings.first().text.contains(name));
    QVERIFY(services->taskManager->snapshots().isEmpty());
    // Nothing was made, neither the folder nor a file beside it.
    QCOMPARE(QDir(root->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// An edit while an export runs leaves Export Audio disabled; an export asked for all the same
// is refused with a message, and the running one goes on.
void tst_EditorPresenter::acceptedDialogDuringExportIsNotIgnored()
{
    loadSong();
    qputenv("EDITOR_OTHERS", "copy");
    qputenv("EDITOR_FAKE", "hang Long");
    startExport(0, QStringLiteral("WAV"), QStringLiteral("Long"), root->path());
    QVERIFY(presenter->isExporting());
    const QString taskId = presenter->currentTaskId();
    QVERIFY(!exportButton()->isEnabled());

    page->mainCanvas()->setSelection(0, 500);
    page->doCut();
    QCOMPARE(page->editedDuration(), 2500);
    QVERIFY(!exportButton()->isEnabled());

    emit page->startRequested();
    QCOMPARE(prompts().warnings.size(), 1);
    QCOMPARE(prompts().warnings.first().title, QStringLiteral("Export audio"));
    QVERIFY(prompts().warnings.first().text.startsWith(QStringLiteral("An export is already running.")));
    QVERIFY(presenter->isExporting());
    QCOMPARE(presenter->currentTaskId(), taskId);
    QCOMPARE(services->taskManager->snapshots().size(), 1);

    emit page->cancelRequested();
    TaskStatus status = TaskStatus::Queued;
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Cancelled);
    QVERIFY(exportButton()->isEnabled());

    // The next export starts at once.
    qputenv("EDITOR_FAKE", "none _none_");
    startExport(0, QStringLiteral("WAV"), QStringLiteral("Next"), root->path());
    QVERIFY(presenter->isExporting());
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Succeeded);
    QCOMPARE(entries(root->path()), QStringList{QStringLiteral("Next.wav")});
}

void tst_EditorPresenter::discardingAnExportStopsItAtOnce_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("file cleared") << false;
    QTest::newRow("file replaced") << true;
}

// The page forgets the file being exported: the export ends before the page is cleared, so
// a new one started straight away runs, and nothing of the old one reaches it.
void tst_EditorPresenter::discardingAnExportStopsItAtOnce()
{
    QFETCH(bool, replace);
    loadSong();
    qputenv("EDITOR_OTHERS", "copy");
    // ffmpeg's "q" does not end it: only a kill does.
    qputenv("EDITOR_FAKE", "stubborn Whole");
    startExport(0, QStringLiteral("WAV"), QStringLiteral("Whole"), root->path());
    const QString oldTask = presenter->currentTaskId();
    OV_TRY_VERIFY(waitingPid() > 0, kWaitMs);
    const qint64 pid = waitingPid();

    // The user agreed to stop the export.
    prompts().answers = {true};
    if (replace) {
        prompts().files.append(otherSong);
        emit page->addFileRequested();
    } else {
        emit page->clearRequested();
    }
    QCOMPARE(prompts().questions.size(), 1);
    QVERIFY(!presenter->isExporting());
    QVERIFY(!processExists(pid));
    QCOMPARE(task(oldTask).status, TaskStatus::Cancelled);
    QCOMPARE(entries(root->path()), QStringList());

    if (!replace)
        presenter->load(otherSong);
    OV_TRY_VERIFY(page->isEditorShown(), kWaitMs);
    QCOMPARE(presenter->loadedMedia().path, otherSong);
    startExport(0, QStringLiteral("WAV"), QStringLiteral("Next"), root->path());
    QVERIFY(presenter->isExporting());
    QVERIFY(presenter->currentTaskId() != oldTask);
    TaskStatus status = TaskStatus::Queued;
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Succeeded);
    QCOMPARE(entries(root->path()), QStringList{QStringLiteral("Next.wav")});
    QCOMPARE(task(oldTask).status, TaskStatus::Cancelled);
    QCOMPARE(services->taskManager->snapshots().size(), 2);
    QVERIFY2(prompts().warnings.isEmpty(), qPrintable(prompts().warningTexts().join(QLatin1Char('\n'))));
}

void tst_EditorPresenter::unsavedEditsAreNotDroppedUnasked_data()
{
    QTest::addColumn<QString>("route"); // Replace File, a drop on the page, the header's Delete
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("answer"); // Discard, else go back
    for (const char* route : {"replace", "drop", "delete"}) {
        QTest::addRow("%s, unedited", route) << QString::fromLatin1(route) << false << false;
        QTest::addRow("%s, edited, go back", route) << QString::fromLatin1(route) << true << false;
        QTest::addRow("%s, edited, discard", route) << QString::fromLatin1(route) << true << true;
    }
}

void tst_EditorPresenter::unsavedEditsAreNotDroppedUnasked()
{
    QFETCH(QString, route);
    QFETCH(bool, edited);
    QFETCH(bool, answer);
    loadSong();
    if (edited)
        splitIntoThree();
    QCOMPARE(presenter->hasUnsavedChanges(), edited);
    prompts().answers = {answer};
    prompts().files.append(otherSong);

    if (route == QLatin1String("replace")) {
        emit page->addFileRequested();
    } else if (route == QLatin1String("drop")) {
        dropOnPage(otherSong);
        // The drop is answered on the next turn of the event loop.
        QCoreApplication::processEvents();
    } else {
        emit page->clearRequested();
    }

    QCOMPARE(prompts().questions.size(), edited ? 1 : 0);
    if (edited)
        QCOMPARE(prompts().questions.first().text, QStringLiteral("Discard the unsaved changes?"));
    const bool proceeds = !edited || answer;
    if (!proceeds) {
        // Everything as it was: the file, its pieces, its undo history, and no chooser.
        QVERIFY(prompts().chooserTitles.isEmpty());
        QVERIFY(page->isEditorShown());
        QCOMPARE(presenter->loadedMedia().path, song);
        QCOMPARE(page->currentSegments().size(), 3);
        QVERIFY(page->editHistory().canUndo());
        QVERIFY(presenter->hasUnsavedChanges());
    } else if (route != QLatin1String("delete")) {
        OV_TRY_COMPARE(presenter->loadedMedia().path, otherSong, kWaitMs);
        QVERIFY(!presenter->hasUnsavedChanges());
    } else {
        QVERIFY(!page->isEditorShown());
        QVERIFY(!presenter->hasUnsavedChanges());
    }
}

void tst_EditorPresenter::runningExportIsNotStoppedUnasked_data()
{
    QTest::addColumn<bool>("edited"); // edits not yet kept by an export are on the page too
    QTest::addColumn<bool>("answer"); // stop (and discard), else go back
    QTest::newRow("export, go back") << false << false;
    QTest::newRow("export, stop") << false << true;
    QTest::newRow("export and edits, go back") << true << false;
    QTest::newRow("export and edits, stop and discard") << true << true;
}

// Replace File while an export runs: one question, also when edits would go with it. Going
// back leaves the export to finish its file; agreeing ends it as a cancel would.
void tst_EditorPresenter::runningExportIsNotStoppedUnasked()
{
    QFETCH(bool, edited);
    QFETCH(bool, answer);
    loadSong();
    if (edited)
        splitIntoThree();
    qputenv("EDITOR_OTHERS", "copy");
    qputenv("EDITOR_FAKE", "held Whole");
    startExport(0, QStringLiteral("WAV"), QStringLiteral("Whole"), root->path());
    const QString taskId = presenter->currentTaskId();
    OV_TRY_VERIFY(waitingPid() > 0, kWaitMs);
    const qint64 pid = waitingPid();
    QCOMPARE(presenter->hasUnsavedChanges(), edited);

    prompts().answers = {answer};
    prompts().files.append(otherSong);
    emit page->addFileRequested();

    QCOMPARE(prompts().questions.size(), 1);
    const ov::test::RecordingPrompts::Question asked = prompts().questions.first();
    if (edited) {
        QCOMPARE(asked.text, QStringLiteral("A job is running, and there are unsaved changes. "
                                            "Stop the job and discard the changes?"));
        QCOMPARE(asked.proceedText, QStringLiteral("Stop and Discard"));
    } else {
        QCOMPARE(asked.text, QStringLiteral("A job is running. Stop it?"));
        QCOMPARE(asked.proceedText, QStringLiteral("Stop Job"));
    }

    if (answer) {
        QVERIFY(!presenter->isExporting());
        QVERIFY(!processExists(pid));
        QCOMPARE(task(taskId).status, TaskStatus::Cancelled);
        QCOMPARE(entries(root->path()), QStringList());
        OV_TRY_COMPARE(presenter->loadedMedia().path, otherSong, kWaitMs);
        QVERIFY(prompts().warnings.isEmpty());
        return;
    }
    // Nothing touched: no chooser, the same file and edits, the export still on its way.
    QVERIFY(prompts().chooserTitles.isEmpty());
    QVERIFY(presenter->isExporting());
    QVERIFY(processExists(pid));
    QCOMPARE(presenter->loadedMedia().path, song);
    QCOMPARE(page->currentSegments().size(), edited ? 3 : 1);
    QVERIFY(writeFile(pidFile + QStringLiteral(".release"), QByteArray()));
    TaskStatus status = TaskStatus::Queued;
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Succeeded);
    QCOMPARE(entries(root->path()), QStringList{QStringLiteral("Whole.wav")});
    QCOMPARE(contents(root->filePath(QStringLiteral("Whole.wav"))), contents(fixture));
    // The export kept the edits: nothing asks any more.
    emit page->clearRequested();
    QCOMPARE(prompts().questions.size(), 1);
}

void tst_EditorPresenter::exportKeepsTheEdits_data()
{
    QTest::addColumn<int>("range"); // what is exported: 0 whole timeline, 1 selection, 2 each piece
    QTest::addColumn<bool>("fails");
    QTest::addColumn<bool>("editedDuringExport");
    QTest::addColumn<bool>("keeps"); // no question follows until the next edit
    QTest::newRow("whole timeline") << 0 << false << false << true;
    QTest::newRow("whole timeline, failed") << 0 << true << false << false;
    QTest::newRow("whole timeline, edited meanwhile") << 0 << false << true << false;
    QTest::newRow("selection") << 1 << false << false << false;
    QTest::newRow("each piece") << 2 << false << false << false;
}

// Orvelle keeps no edit project: a written export of the whole edit is how the edits are
// kept, so no question asks about them until the next edit. The "Unsaved changes" mark stays.
void tst_EditorPresenter::exportKeepsTheEdits()
{
    QFETCH(int, range);
    QFETCH(bool, fails);
    QFETCH(bool, editedDuringExport);
    QFETCH(bool, keeps);
    loadSong();
    splitIntoThree();
    page->mainCanvas()->setSelection(500, 1500);
    qputenv("EDITOR_OTHERS", "copy");
    if (fails)
        qputenv("EDITOR_FAKE", "fail Kept");
    startExport(range, QStringLiteral("WAV"), QStringLiteral("Kept"), root->path());
    QVERIFY(presenter->isExporting());
    // Before ffmpeg can have ended: its end is only heard from the event loop.
    if (editedDuringExport)
        page->doUndo();
    TaskStatus status = TaskStatus::Queued;
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, fails ? TaskStatus::Failed : TaskStatus::Succeeded);
    const auto markShown = [this] {
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            if (label->text() == QLatin1String("Unsaved changes"))
                return !label->isHidden();
        }
        return false;
    };
    QVERIFY(markShown());
    QCOMPARE(presenter->hasUnsavedChanges(), !keeps);

    prompts().answers = {false};
    emit page->clearRequested();
    QCOMPARE(prompts().questions.size(), keeps ? 0 : 1);
    QCOMPARE(page->isEditorShown(), !keeps);
    if (!keeps)
        return;
    // The next edit is unsaved again, Undo included.
    loadSong();
    splitIntoThree();
    startExport(0, QStringLiteral("WAV"), QStringLiteral("Kept again"), root->path());
    QVERIFY(waitForTaskEnd(&status));
    QVERIFY(!presenter->hasUnsavedChanges());
    page->doUndo();
    QVERIFY(presenter->hasUnsavedChanges());
}

void tst_EditorPresenter::outputNeverReplacesTheSource()
{
    services->settings->setOverwriteExisting(true);
    loadSong();
    page->mainCanvas()->setSelection(0, 1000);
    page->doDelete();
    const QByteArray before = contents(song);
    // Another spelling of the source's folder.
    startExport(0, QStringLiteral("WAV"), QStringLiteral("song.final"),
                media.dir() + QStringLiteral("/./"));
    QVERIFY(!presenter->isExporting());
    QCOMPARE(prompts().warnings.size(), 1);
    QCOMPARE(prompts().warnings.first().title, QStringLiteral("Export failed"));
    QCOMPARE(prompts().warnings.first().text, QStringLiteral("The output file would replace the source file."));
    QCOMPARE(contents(song), before);
    QCOMPARE(services->taskManager->snapshots().size(), 1);
    QCOMPARE(services->taskManager->snapshots().first().status, TaskStatus::Failed);
}

void tst_EditorPresenter::failedReplacementKeepsTheExistingFile()
{
    services->settings->setOverwriteExisting(true);
    loadSong();
    const QString existing = root->filePath(QStringLiteral("Keep.wav"));
    QVERIFY(writeFile(existing, "earlier result"));
    page->mainCanvas()->setSelection(0, 1000);
    page->doDelete();
    qputenv("EDITOR_FAKE", "fail Keep");
    startExport(0, QStringLiteral("WAV"), QStringLiteral("Keep"), root->path());
    TaskStatus status = TaskStatus::Queued;
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Failed);
    QCOMPARE(contents(existing), QByteArray("earlier result"));
    QCOMPARE(entries(root->path()), QStringList{QStringLiteral("Keep.wav")});

    // With success the file is replaced.
    qputenv("EDITOR_FAKE", "none _none_");
    qputenv("EDITOR_OTHERS", "copy");
    startExport(0, QStringLiteral("WAV"), QStringLiteral("Keep"), root->path());
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Succeeded);
    QCOMPARE(contents(existing), contents(fixture));
    QCOMPARE(entries(root->path()), QStringList{QStringLiteral("Keep.wav")});
}

void tst_EditorPresenter::invalidOutputFolderIsRefused()
{
    loadSong();
    startExport(0, QStringLiteral("WAV"), QStringLiteral("X"), QStringLiteral("relative/folder"));
    QVERIFY(!presenter->isExporting());
    QCOMPARE(prompts().warnings.size(), 1);
    QCOMPARE(prompts().warnings.first().title, QStringLiteral("Invalid output folder"));
    QVERIFY(services->taskManager->snapshots().isEmpty());
}

void tst_EditorPresenter::previewRendersAndPlays()
{
    // The playback states: source, edited not rendered, rendering, preview loading, preview.
    loadSong();
    MediaPlayerService* player = services->mediaPlayer.get();
    QCOMPARE(player->currentPath(), song);
    QVERIFY(!page->needsPreviewRender());
    page->startPlay();
    OV_TRY_VERIFY(player->isPlaying(), kWaitMs);
    QCOMPARE(player->currentPath(), song);

    page->mainCanvas()->setSelection(500, 1500);
    page->doCut();
    QVERIFY(page->needsPreviewRender());
    OV_TRY_VERIFY(!player->isPlaying(), 5000); // an edit pauses playback
    page->gotoEdited(1000);
    QVERIFY(page->needsPreviewRender());

    QSignalSpy requested(page, &EditorPage::previewRequested);
    page->startPlay();
    QCOMPARE(requested.size(), 1);
    QVERIFY(page->playsWhenPreviewLoads());
    OV_TRY_VERIFY(!page->needsPreviewRender(), kWaitMs);
    const QString preview = player->currentPath();
    QVERIFY(preview.startsWith(presenter->previewFolder() + QLatin1Char('/')));
    OV_TRY_VERIFY(player->isPlaying(), kWaitMs);
    QVERIFY(!page->playsWhenPreviewLoads());
    QVERIFY(!page->isPreviewLoadPending());
    // It started at the playhead's edited position and the playhead follows it.
    OV_TRY_VERIFY(page->currentPlayheadMs() > 1000, 5000);
    player->pause();
    QVERIFY(qAbs(wavDurationMs(preview) - 2000) <= 30);

    // Undo back to the loaded list plays the source again without a render.
    page->doUndo();
    QVERIFY(!page->needsPreviewRender());
    QCOMPARE(player->currentPath(), song);

    const QString folder = presenter->previewFolder();
    QVERIFY(QDir(folder).exists());
    delete presenter;
    presenter = nullptr;
    QVERIFY(!QDir(folder).exists());
}

void tst_EditorPresenter::quickPreviewsUseFreshFiles()
{
    loadSong();
    page->mainCanvas()->setSelection(0, 500);
    page->doDelete();
    QSignalSpy failures(services->taskManager.get(), &TaskManager::taskChanged);
    emit page->previewRequested();
    emit page->previewRequested();
    OV_TRY_VERIFY(!page->needsPreviewRender(), kWaitMs);
    const QString second = services->mediaPlayer->currentPath();
    QVERIFY(second.endsWith(QLatin1String("preview-2.wav")));
    OV_TRY_COMPARE(QDir(presenter->previewFolder()).entryList(QDir::Files),
                              QStringList{QStringLiteral("preview-2.wav")}, 5000);
    QVERIFY(failures.isEmpty()); // previews make no task
    QVERIFY(prompts().warnings.isEmpty());
}

void tst_EditorPresenter::playLoadsOwnFileFirst()
{
    loadSong();
    MediaPlayerService* player = services->mediaPlayer.get();
    // Another page takes the shared player and plays.
    player->load(otherSong);
    player->play();
    OV_TRY_VERIFY(player->isPlaying(), kWaitMs);
    page->gotoEdited(1500);
    // The playhead does not follow another page's playback.
    QTest::qWait(300);
    QCOMPARE(page->currentPlayheadMs(), 1500);
    page->startPlay();
    QCOMPARE(player->currentPath(), song);
    OV_TRY_VERIFY(player->isPlaying(), kWaitMs);
    OV_TRY_VERIFY(page->currentPlayheadMs() > 1500, 5000);
}

void tst_EditorPresenter::lateProbeAnswerIsIgnored()
{
    presenter->load(song);
    presenter->load(otherSong);
    OV_TRY_VERIFY(page->isEditorShown(), kWaitMs);
    QTest::qWait(200);
    QCOMPARE(presenter->loadedMedia().path, otherSong);
    QCOMPARE(page->exportFileNameSetting(), QStringLiteral("other_edited"));
}

void tst_EditorPresenter::unreadableFileIsExplained()
{
    const QString text = media.textFile(QStringLiteral("notes.mp3"), QByteArray(4000, '\x5a'));
    prompts().files.append(text);
    emit page->addFileRequested();
    QCOMPARE(prompts().chooserTitles, QStringList{QStringLiteral("Open audio")});
    OV_TRY_COMPARE(prompts().warnings.size(), 1, kWaitMs);
    QCOMPARE(prompts().warnings.first().title, QStringLiteral("Unable to open audio"));
    // No job ran: the box says what is wrong with the file, not a job's failure, and the
    // probe's own words (they name the file) are its details.
    QCOMPARE(prompts().warnings.first().text, QStringLiteral("The file is not an audio file, or it is damaged."));
    QVERIFY2(prompts().warnings.first().details.contains(text), qPrintable(prompts().warnings.first().details));
    QVERIFY(!prompts().warnings.first().details.contains(QStringLiteral(" @ 0x")));
    QVERIFY(!page->isEditorShown());
    QVERIFY(!presenter->loadedMedia().valid);
}

// A WAV file with its header and not one sample: ffprobe finds its track, but there is
// nothing to play or edit, and the user is told so instead of meeting an empty editor.
void tst_EditorPresenter::fileWithoutSamplesIsRefused()
{
    qputenv("EDITOR_WAVEFORM", "real");
    const auto restore = qScopeGuard([] { qunsetenv("EDITOR_WAVEFORM"); });
    const QString empty = root->filePath(QStringLiteral("header-only.wav"));
    QVERIFY(writeFile(empty, ov::test::TestMedia::wavHeaderWithoutSamples(44100, 2)));
    dropOnPage(empty);
    OV_TRY_COMPARE(prompts().warnings.size(), 1, kWaitMs);
    QCOMPARE(prompts().warnings.first().title, QStringLiteral("Unable to open audio"));
    QCOMPARE(prompts().warnings.first().text, QStringLiteral("This file holds no audio: its audio track is empty."));
    QVERIFY(!page->isEditorShown());
    QVERIFY(!presenter->loadedMedia().valid);
    QVERIFY(services->taskManager->snapshots().isEmpty());

    loadSong();
    QCOMPARE(prompts().warnings.size(), 1);
}

void tst_EditorPresenter::failedPreviewIsReported()
{
    loadSong();
    page->mainCanvas()->setSelection(0, 500);
    page->doDelete();
    qputenv("EDITOR_FAKE", "fail preview-");
    page->startPlay();
    OV_TRY_COMPARE(prompts().warnings.size(), 1, kWaitMs);
    QCOMPARE(prompts().warnings.first().title, QStringLiteral("Preview failed"));
    // ffmpeg's one line is behind the plain words, never the text.
    QCOMPARE(prompts().warnings.first().text, QStringLiteral("FFmpeg could not finish the job."));
    QVERIFY(prompts().warnings.first().details.contains(QLatin1String("simulated failure")));
    QVERIFY(page->needsPreviewRender());
    QVERIFY(!page->playsWhenPreviewLoads());
    QVERIFY(QDir(presenter->previewFolder()).entryList(QDir::Files).isEmpty());
    // The next Play tries again.
    qputenv("EDITOR_FAKE", "none _none_");
    page->startPlay();
    OV_TRY_VERIFY(!page->needsPreviewRender(), kWaitMs);
}

void tst_EditorPresenter::emptyEncodeIsAFailure()
{
    // A piece that lies beyond the end of the source encodes nothing.
    EditorWorker worker(services->locator.get());
    QSignalSpy completed(&worker, &EditorWorker::completed);
    QSignalSpy failed(&worker, &EditorWorker::failed);
    for (const char* format : {"WAV", "FLAC", "MP3"}) {
        EditorJob job;
        job.media.path = song;
        job.media.valid = true;
        job.options.format = QString::fromLatin1(format);
        job.options.segments = {src(20000, 21000)};
        job.outputPath = root->filePath(QStringLiteral("empty.") + job.options.format.toLower());
        const qsizetype before = failed.size();
        worker.start(job);
        OV_TRY_VERIFY(failed.size() == before + 1, kWaitMs);
        QVERIFY(completed.isEmpty());
    }
}

QTEST_MAIN(tst_EditorPresenter)
#include "tst_editorpresenter.moc"
