/*
 * Qt Test suite that drives a VocalsPresenter bound to a VocalsPage and a fresh set of
 * TestServices, and checks what the user sees and what is left on disk. Some tests call the
 * presenter's static text helpers directly: the preview window, stage text and failure text, with
 * and without marking translators. The other tests run a worker program: either a shell script
 * written by standIn, which logs each request and replies as told, or the built worker, sometimes
 * with a wrapper ffmpeg put first on PATH. init builds the services, a temporary output root, the
 * page and the presenter for every test row, and cleanup tears them down with the presenter first.
 * A typical test loads a song and waits for its preview, emits a page signal, waits for a task
 * status, then inspects the output folder, the recorded prompts and the marked processes in /proc.
 * The scripts folder, the generated media and the environment marker are shared by the whole run.
 */
#include "DisplayText.h"
#include "FfmpegProcess.h"
#include "FfprobeService.h"
#include "ProcessTree.h"
#include "ReadOnlyFolder.h"
#include "ProcessWarnings.h"
#include "TestFiles.h"
#include "TestMedia.h"
#include "TestServices.h"
#include "VocalWorkerClient.h"
#include "VocalsPage.h"
#include "VocalsPresenter.h"
#include "TestWait.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>
#include <memory>

using ov::TaskStatus;
using ov::VocalsPage;
using ov::VocalsPresenter;

namespace {

// Every child of this suite's workers carries this in its environment, so the count sees
// only them, not separations that other suites run at the same time.
const QByteArray kMarker = "OV_VOCALS_TEST_RUN=" + QByteArray::number(QCoreApplication::applicationPid());

// Processes started by this suite's workers (the workers included) that are still alive.
int separationProcessesAlive()
{
    int count = 0;
    // This process carries the marker too, because initTestCase puts it in its own environment, so
    // it is skipped by pid.
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : entries) {
        if (pid == self || !ov::test::ProcessTree::isAlive(pid.toLongLong()))
            continue;
        // /proc/<pid>/environ holds NUL-separated KEY=VALUE entries; a process whose environ
        // cannot be opened, such as one of another user, is not counted.
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(kMarker))
            ++count;
    }
    return count;
}

// The real worker among this process's children.
qint64 realWorkerPid()
{
    // Only direct children are searched. The first NUL-separated field of cmdline (argv[0]) must
    // end with the worker's program name, so a script worker or its sleep never match; 0 comes
    // back when none does, which callers check as worker > 0.
    const QList<qint64> children =
        ov::test::ProcessTree::childrenOf(QCoreApplication::applicationPid());
    for (qint64 pid : children) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly)
            && cmdline.readAll().split('\0').first().endsWith("OrvelleVocalWorker"))
            return pid;
    }
    return 0;
}

using ov::test::contents;
using ov::test::writeFile;

// The stand-in's answer to a preview request: both stems "written", at once.
const QString kPreviewCompleted = QStringLiteral(
    R"(printf '{"type":"completed","preview":true,"vocalsPath":"%s/preview_vocals.wav","instrumentalPath":"%s/preview_instrumental.wav","durationMs":3000}\n' "$folder" "$folder")");

// Restores PATH when a test that put a stand-in in front of it ends.
struct PathGuard
{
    // Children inherit this process's environment, so every program started while the guard lives
    // finds an ffmpeg in firstFolder before the installed one.
    explicit PathGuard(const QString& firstFolder)
        : saved(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(firstFolder) + ':' + saved);
    }
    // Restores the saved PATH on every way out of the test, including the early return of a failed
    // QVERIFY.
    ~PathGuard() { qputenv("PATH", saved); }
    QByteArray saved;
};

} // namespace

// Each private slot is a Qt Test function, and a slot ending in _data fills the rows that the test
// of the same name runs once each.
class tst_VocalsPresenter : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase and cleanupTestCase run once around the whole suite; init and cleanup run
    // around every test function and every data row.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void previewWindow_data();
    void previewWindow();
    void stageText_data();
    void stageText();
    void stageTextIsTranslated();
    void takenNameIsTranslated();
    void failureText_data();
    void failureText();
    void workersSentencesAreTranslated();
    void workersFfmpegEnd_data();
    void workersFfmpegEnd();
    void workersFfmpegEndIsTranslated();

    void previewThenFullRun();
    void loadDuringPreviewPreviewsOnlyTheNewFile();
    void clearDuringPreviewCancelsIt();
    void previewWaitsForTheLastWorker();
    void separateWaitsForTheLastWorker_data();
    void separateWaitsForTheLastWorker();
    void fullRunOutcomes_data();
    void fullRunOutcomes();
    void killedWorkerLeavesNothing_data();
    void killedWorkerLeavesNothing();
    void cancelLeavesNoProcessAndNoPartialFile();
    void cancelWhileReplacingKeepsTheExistingFile();
    void filesTheRunDidNotWriteStay_data();
    void filesTheRunDidNotWriteStay();
    void quitDuringRunCancelsTheTask_data();
    void quitDuringRunCancelsTheTask();
    void awkwardSources_data();
    void awkwardSources();
    void corruptFileIsExplained();
    void existingOutputIsRefusedBeforeSeparating();
    void refusedBeforeStarting_data();
    void refusedBeforeStarting();
    void outputOnTheSourceNeverRuns();
    void unwritableOutputStartsNoWorker_data();
    void unwritableOutputStartsNoWorker();
    void ffmpegsEndIsSaidAsTheOtherToolsSayIt_data();
    void ffmpegsEndIsSaidAsTheOtherToolsSayIt();

private:
    // A stand-in for the worker: a shell script that reads the request line, keeps it in
    // <script>.requests and runs `body` with $folder and $base from the request, $preview
    // (1 or 0) and $vocals / $instrumental: where the worker writes the MP3 stems, hidden
    // partial files named for its process. `commit` moves them over the final names,
    // `completed` and `fail <text>` send the final replies.
    // A preview request is answered at once unless `body` looks at $preview itself.
    QString standIn(const QString& name, const QString& body);
    QList<QJsonObject> requestsOf(const QString& standInPath) const;
    void useRealWorker();
    void loadAndWaitForPreview(const QString& path);
    ov::TaskSnapshot task(const QString& id) const;
    ov::TaskSnapshot lastTask() const;
    bool waitForTask(TaskStatus status, int timeoutMs = 60000);
    QString outputFolder() const;
    QStringList outputEntries() const;
    QLabel* badge(int index) const;
    void choose(const QString& comboText, const QString& itemText);

    // Generates the test songs and runs ffmpeg for them; lastError explains any empty path it
    // returns.
    ov::test::TestMedia media;
    // Settings are isolated into this folder for the whole run, so no test touches settings
    // outside it.
    QTemporaryDir settingsDir;
    // Holds the worker scripts, their .requests logs and the gate files; it lives for the whole
    // suite, so script names are reused across tests.
    QTemporaryDir scripts;
    QString song;      // 3 s stereo mix
    QString otherSong; // 3 s, another name
    QString midSong;   // 4 s: a real run long enough to cancel or kill in
    QString stemAudio; // a small readable file that stand-ins write as a stem
    // The worker of every test unless the test sets another: previews reply completed at once, and
    // a full run replies with an error and exits 3.
    QString quickWorker;

    // Rebuilt in every init, so recorded warnings, opened folders, tasks and settings start empty
    // for each row.
    std::unique_ptr<ov::test::TestServices> services;
    // Output root of one test row; the tool writes into its Vocals Extractor subfolder (see
    // outputFolder).
    std::unique_ptr<QTemporaryDir> root;
    // Created in init and deleted in cleanup, the presenter before the page.
    VocalsPage* page = nullptr;
    VocalsPresenter* presenter = nullptr;
};

void tst_VocalsPresenter::initTestCase()
{
    // Starts recording process objects that are destroyed while their process still runs;
    // cleanupTestCase requires that count to be zero.
    ov::test::ProcessWarnings::install();
    // Splits the marker at '=' into name and value and sets it in this process, so every worker
    // and everything a worker starts inherits it and separationProcessesAlive can find them.
    const QList<QByteArray> marker = kMarker.split('=');
    qputenv(marker.at(0).constData(), marker.at(1));
    // Fixes the default locale, so anything formatted through QLocale matches the English strings
    // the tests compare.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(ov::test::isolateSettings(settingsDir));
    QVERIFY(scripts.isValid());
    QVERIFY2(!ov::test::TestMedia::ffmpegProgram().isEmpty(), "ffmpeg is not installed");
    // Merges two lavfi sine tones, 330 Hz and 220 Hz, with amerge into one two-channel file; when
    // ffmpeg fails the lambda returns an empty path, which the QVERIFY2 below reports with
    // media.lastError().
    const auto mix = [this](const QString& name, double seconds) {
        const QString d = QString::number(seconds);
        return media.runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                QStringLiteral("sine=f=330:d=%1").arg(d), QStringLiteral("-f"),
                                QStringLiteral("lavfi"), QStringLiteral("-i"),
                                QStringLiteral("sine=f=220:d=%1").arg(d), QStringLiteral("-filter_complex"),
                                QStringLiteral("[0][1]amerge=inputs=2[o]"), QStringLiteral("-map"),
                                QStringLiteral("[o]"), media.filePath(name)})
            ? media.filePath(name)
            : QString();
    };
    song = mix(QStringLiteral("song.mp3"), 3.0);
    otherSong = mix(QStringLiteral("other song.mp3"), 3.0);
    midSong = mix(QStringLiteral("mid.wav"), 4.0);
    stemAudio = media.sine(QStringLiteral("stem.wav"), 8000, 1, 3.0);
    QVERIFY2(!song.isEmpty() && !otherSong.isEmpty() && !midSong.isEmpty() && !stemAudio.isEmpty(),
             qPrintable(media.lastError()));
    // Where the real worker is not the point: previews come back at once, a full run fails.
    quickWorker = standIn(QStringLiteral("quick.sh"), QStringLiteral("fail 'no full run here'; exit 3"));
}

void tst_VocalsPresenter::cleanupTestCase()
{
    ov::test::ProcessWarnings::uninstall();
    // Fails the suite if any process object was destroyed while its process was still running at
    // any point in the run.
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

void tst_VocalsPresenter::init()
{
    // Fresh services per row, so prompts, tasks and settings from one row never leak into the
    // next.
    services = std::make_unique<ov::test::TestServices>();
    root = std::make_unique<QTemporaryDir>();
    // Every output of this row lands under the temporary root, which cleanup removes.
    services->settings->setDefaultOutputRoot(root->path());
    // Overwrite is off by default; the rows that replace earlier stems turn it on themselves.
    services->settings->setOverwriteExisting(false);
    // On, so a successful run records its folder in prompts->openedFolders, which the success
    // checks compare.
    services->settings->setOpenFolderAfterFinish(true);
    // Playback is the page's own business (its suite covers it); without a player no test
    // here waits for the media framework.
    page = new VocalsPage(nullptr);
    presenter = new VocalsPresenter(page, services->bundle());
    // Tests that need another worker set their own program after this.
    presenter->workerClient()->setWorkerProgram(quickWorker);
}

void tst_VocalsPresenter::cleanup()
{
    // The presenter goes first, while the page it was built on still exists; deleting it cancels a
    // running task and ends its worker (quitDuringRunCancelsTheTask relies on that).
    delete presenter;
    delete page;
    presenter = nullptr;
    page = nullptr;
    // Services and the output root go last, after the presenter that used them.
    services.reset();
    root.reset();
}

QString tst_VocalsPresenter::standIn(const QString& name, const QString& body)
{
    // All scripts share one folder, so a name used by several rows, such as outcome.sh, is
    // rewritten for each row.
    const QString path = scripts.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    // The script reads exactly one request line. field prints a key's string value by pattern
    // stripping: for {"outputFolder":"/o","baseName":"song"}, field baseName drops everything up
    // to "baseName":" and then everything from the next quote, leaving song; a missing key prints
    // nothing. place names a hidden partial file such as .song_vocals.partial-<pid>-<fixed
    // suffix>.mp3. Only a full run writes the claim file, holding a dash line and the boot id, and
    // commit removes it after moving the partials over the final names.
    file.write(R"(#!/bin/sh
IFS= read -r line
printf '%s\n' "$line" >> "$0.requests"
field() { rest=${line#*\"$1\":\"}; [ "$rest" != "$line" ] && printf '%s' "${rest%%\"*}"; }
folder=$(field outputFolder)
base=$(field baseName)
case "$line" in *'"preview":true'*) preview=1 ;; *) preview=0 ;; esac
place() { printf '%s/.%s_%s.partial-%s-1a2b3c4d.mp3' "$folder" "$base" "$1" "$$"; }
vocals=$(place vocals)
instrumental=$(place instrumental)
# The lock file that claims the hidden files, as the worker makes it before it writes them
# (of this boot; a script cannot hold the lock itself).
claim="$folder/.orvelle-$$-1a2b3c4d.lock"
boot=$(cat /proc/sys/kernel/random/boot_id)
[ $preview = 0 ] && printf -- '-\n%s\n' "$boot" > "$claim" 2>/dev/null
commit() {
    [ -e "$vocals" ] && mv "$vocals" "$folder/${base}_vocals.mp3"
    [ -e "$instrumental" ] && mv "$instrumental" "$folder/${base}_instrumental.mp3"
    rm -f "$claim"
    return 0
}
completed() {
    printf '{"type":"completed","preview":false,"vocalsPath":"%s/%s_vocals.mp3","instrumentalPath":"%s/%s_instrumental.mp3","durationMs":500}\n' "$folder" "$base" "$folder" "$base"
}
fail() { printf '{"type":"error","message":"%s"}\n' "$1"; }
)");
    // A body that does not look at $preview has its previews answered at once.
    if (!body.contains(QStringLiteral("$preview")))
        file.write(QStringLiteral("[ $preview = 1 ] && { %1; exit 0; }\n").arg(kPreviewCompleted).toUtf8());
    file.write(body.toUtf8());
    // A body that falls through ends with exit status 0.
    file.write("\nexit 0\n");
    file.close();
    // Owner read, write and execute only, so the worker client can start the script as a program.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Deletes the request log of an earlier script with the same name, so each test counts its
    // requests from zero.
    QFile::remove(path + QStringLiteral(".requests"));
    return path;
}

QList<QJsonObject> tst_VocalsPresenter::requestsOf(const QString& standInPath) const
{
    QList<QJsonObject> requests;
    // The script appends one JSON object per line, so the log is split at line feeds.
    QList<QByteArray> lines = contents(standInPath + QStringLiteral(".requests")).split('\n');
    lines.removeLast(); // after the last line feed: nothing, or a line still being appended
    for (const QByteArray& line : lines) {
        // Blank lines are skipped; a line that is not valid JSON yields an empty object.
        if (!line.isEmpty())
            requests.append(QJsonDocument::fromJson(line).object());
    }
    return requests;
}

void tst_VocalsPresenter::useRealWorker()
{
    // OV_WORKER_PROGRAM is a macro supplied by the build that names the built worker program.
    presenter->workerClient()->setWorkerProgram(QStringLiteral(OV_WORKER_PROGRAM));
}

QString tst_VocalsPresenter::outputFolder() const
{
    // The tool writes into this subfolder of the output root, never into the root itself.
    return QDir(root->path()).filePath(QStringLiteral("Vocals Extractor"));
}

QStringList tst_VocalsPresenter::outputEntries() const
{
    // Hidden and system entries are listed so partial files, kept copies and lock files show up,
    // and the list is sorted by name so comparisons are order-exact; folders are left out.
    return QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The stem badges are found by their fixed 82 by 22 size, in findChildren order; value returns
// null for an index past the last badge found.
QLabel* tst_VocalsPresenter::badge(int index) const
{
    QList<QLabel*> badges;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->width() == 82 && label->height() == 22)
            badges << label;
    }
    return badges.value(index);
}

// comboText picks the box that holds that item text, and itemText then selects an entry of that
// same box: the bitrate box is found by its Balanced item and set to High.
void tst_VocalsPresenter::choose(const QString& comboText, const QString& itemText)
{
    for (QComboBox* box : page->findChildren<QComboBox*>()) {
        if (box->findText(comboText) >= 0) {
            box->setCurrentIndex(box->findText(itemText));
            return;
        }
    }
    // Reached only when no box holds comboText; QFAIL records the failure and returns from this
    // helper.
    QFAIL("no such box");
}

ov::TaskSnapshot tst_VocalsPresenter::task(const QString& id) const
{
    // Looks the task up by id among the task manager's snapshots; when no task has the id, a
    // default-constructed TaskSnapshot comes back.
    const QList<ov::TaskSnapshot> tasks = services->taskManager->snapshots();
    for (const ov::TaskSnapshot& each : tasks) {
        if (each.id == id)
            return each;
    }
    return ov::TaskSnapshot();
}

ov::TaskSnapshot tst_VocalsPresenter::lastTask() const
{
    // The presenter's current task, or the default snapshot when no task has that id.
    return task(presenter->currentTaskId());
}

bool tst_VocalsPresenter::waitForTask(TaskStatus status, int timeoutMs)
{
    // Also waits for the worker client to go idle, so files and processes are checked only after
    // the worker has ended, not merely after the task changed state.
    return ov::test::waitWhileMoving(
        [&] { return lastTask().status == status && !presenter->workerClient()->isActive(); },
        timeoutMs);
}

void tst_VocalsPresenter::loadAndWaitForPreview(const QString& path)
{
    // The spies are attached before load, so a reply that arrives during the call is still
    // counted.
    QSignalSpy completed(presenter->workerClient(), &ov::VocalWorkerClient::completed);
    QSignalSpy failed(presenter->workerClient(), &ov::VocalWorkerClient::failed);
    presenter->load(path);
    // Either a completion or a failure ends the wait, but the preview must also be over and the
    // client idle, so the preview's worker cannot overlap the test's next step; up to 60 s.
    OV_TRY_VERIFY(completed.count() + failed.count() > 0
                                 && !presenter->isPreviewRunning()
                                 && !presenter->workerClient()->isActive(),
                             60000);
}

void tst_VocalsPresenter::previewWindow_data()
{
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<qint64>("startMs");
    QTest::addColumn<qint64>("lengthMs");
    // The rows fit one rule: length is the duration capped at 30000 ms, and start is the smaller
    // of duration minus 30000 and a quarter of the duration, rounded. So 40000 gives 10000 both
    // ways, 120000 gives min(90000, 30000) = 30000, 150002 gives a quarter of 37500.5, rounded to
    // 37501, and 30001 gives 1; 30000 or less starts at 0.
    static const struct { qint64 duration; qint64 start; qint64 length; } cases[] = {
        {0, 0, 0},          {20000, 0, 20000},     {30000, 0, 30000},
        {30001, 1, 30000},  {35000, 5000, 30000},  {40000, 10000, 30000},
        {120000, 30000, 30000}, {600000, 150000, 30000}, {150002, 37501, 30000},
    };
    for (const auto& c : cases)
        QTest::addRow("%lld", c.duration) << c.duration << c.start << c.length;
}

void tst_VocalsPresenter::previewWindow()
{
    QFETCH(qint64, durationMs);
    QFETCH(qint64, startMs);
    QFETCH(qint64, lengthMs);
    QCOMPARE(VocalsPresenter::previewStartMs(durationMs), startMs);
    QCOMPARE(VocalsPresenter::previewLengthMs(durationMs), lengthMs);
}

void tst_VocalsPresenter::stageText_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("text");
    // Without a translation loaded the mapped texts read as the worker's.
    for (const char* stage :
         {"Preparing preview audio...", "Preparing audio for the separation model...",
          "Preparing audio chunk 1 of 3...", "Separating audio chunk 12 of 13...",
          "Finished audio chunk 3 of 3", "Joining vocal chunks...", "Joining instrumental chunks...",
          "Model separation complete. Preparing output tracks...", "Encoding vocals track...",
          "Encoding instrumental track...", "Encoding Both track...", "Completed", ""})
        QTest::newRow(stage) << QString::fromLatin1(stage) << QString::fromLatin1(stage);
}

void tst_VocalsPresenter::stageText()
{
    QFETCH(QString, stage);
    QFETCH(QString, text);
    QCOMPARE(VocalsPresenter::stageText(stage), text);
}

void tst_VocalsPresenter::stageTextIsTranslated()
{
    // Marks every text of the presenter, so a mapped stage shows that it went through tr().
    class Marking : public QTranslator
    {
    public:
        // An empty result tells Qt this translator has no entry, so texts of other contexts pass
        // through untranslated.
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (QLatin1String(context) != QLatin1String("ov::VocalsPresenter"))
                return {};
            return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
        }
        bool isEmpty() const override { return false; }
    } marking;
    QCoreApplication::installTranslator(&marking);
    // A mapped stage comes back with the marks, which shows it went through the presenter's tr()
    // context.
    QCOMPARE(VocalsPresenter::stageText(QStringLiteral("Separating audio chunk 2 of 3...")),
             QStringLiteral("[Separating audio chunk 2 of 3...]"));
    QCOMPARE(VocalsPresenter::stageText(QStringLiteral("Encoding vocals track...")),
             QStringLiteral("[Encoding vocals track...]"));
    // A stage with no mapping comes back exactly as given, without marks.
    QCOMPARE(VocalsPresenter::stageText(QStringLiteral("Something new")), QStringLiteral("Something new"));
    QCoreApplication::removeTranslator(&marking);
}

// The worker speaks English only; what it says of an output name reaches the user in the
// words the main program uses for its own outputs.
void tst_VocalsPresenter::takenNameIsTranslated()
{
    // Only the QObject context is marked, so the expected strings prove that these sentences are
    // translated in that context and not in the presenter's.
    class Marking : public QTranslator
    {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (QLatin1String(context) != QLatin1String("QObject"))
                return {};
            return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
        }
        bool isEmpty() const override { return false; }
    } marking;
    QCoreApplication::installTranslator(&marking);
    // The expected text has the marks around the whole sentence and the isolated path inside them,
    // so the sentence is translated as a template and the name is filled in afterwards.
    const QString shown = ov::DisplayText::isolated(QStringLiteral("/out/a_vocals.mp3"));
    QCOMPARE(VocalsPresenter::failureText(
                 QStringLiteral("Another file took the name /out/a_vocals.mp3 while the job ran."))
                 .text,
             QStringLiteral("[Another file took the name %1 while the job ran.]").arg(shown));
    QCOMPARE(VocalsPresenter::failureText(
                 QStringLiteral("The finished file could not be saved as /out/a_vocals.mp3: Stale file handle."))
                 .text,
             QStringLiteral("[The finished file could not be saved as %1: Stale file handle.]").arg(shown));
    QCOMPARE(VocalsPresenter::failureText(
                 QStringLiteral("The output folder's file system does not allow the name a:b_vocals.mp3."))
                 .text,
             QStringLiteral("[The output folder's file system does not allow the name %1.]")
                 .arg(ov::DisplayText::isolated(QStringLiteral("a:b_vocals.mp3"))));
    QCoreApplication::removeTranslator(&marking);
}

void tst_VocalsPresenter::failureText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("detailed"); // the worker's own text goes along as details
    // The three plain sentences that many rows below expect.
    const QString memory = QStringLiteral(
        "Not enough memory to separate this audio file. Close other applications and try again.");
    const QString engine = QStringLiteral("The vocal separation engine could not process this "
                                          "audio file. Please restart Orvelle or try another file.");
    const QString stopped = QStringLiteral(
        "A program that the separation uses was stopped before it finished. Try again.");
    // What ffmpeg writes before the line that matters: enough to pass 600 characters.
    QString log;
    // Twelve lines of 66 characters each, the line feed included, make 792, past the 600 the
    // comment names.
    for (int i = 0; i < 12; ++i)
        log += QStringLiteral("  Stream #0:0: Audio: pcm_s16le, 44100 Hz, stereo, s16, 1411 kb/s\n");
    // Memory rows: case does not matter, since NOT ENOUGH MEMORY and Bad Allocation map the same
    // way as the lower-case forms, and the worker's text goes along as details.
    QTest::newRow("bad_alloc") << QStringLiteral("std::bad_alloc thrown") << memory << true;
    QTest::newRow("Bad Allocation") << QStringLiteral("Bad Allocation") << memory << true;
    QTest::newRow("allocate") << QStringLiteral("Failed to allocate memory for tensor") << memory << true;
    QTest::newRow("not enough") << QStringLiteral("NOT ENOUGH MEMORY") << memory << true;
    // Empty and whitespace-only messages get the engine sentence with no details, because trimmed
    // they say nothing.
    QTest::newRow("empty") << QString() << engine << false;
    QTest::newRow("blank") << QStringLiteral("  \n ") << engine << false;
    QTest::newRow("config") << QStringLiteral("Bad OfflineSourceSeparationConfig") << engine << true;
    QTest::newRow("onnxruntime") << QStringLiteral("onnxruntime::Ort error") << engine << true;
    // Length alone changes nothing: 601 and 600 characters of x both give the engine sentence,
    // with the x text as details.
    QTest::newRow("601 characters") << QString(601, QLatin1Char('x')) << engine << true;
    // What a child of the worker said that names no cause is never the text, not even one
    // short line (the worker's own sentences are below).
    QTest::newRow("600 characters") << QString(600, QLatin1Char('x')) << engine << true;
    QTest::newRow("one unknown line, trimmed") << QStringLiteral("  Output file exists: /a/b.mp3 \n") << engine << true;
    QTest::newRow("one unknown line of the encoder's") << QStringLiteral("simulated failure") << engine << true;
    // The client's own sentence for a worker that never started is shown as it is, with no
    // details.
    QTest::newRow("client: worker not started")
        << ov::VocalWorkerClient::notStartedText() << ov::VocalWorkerClient::notStartedText() << false;
    // A full disk, a stopped ffmpeg and a name past the limit are said as such, also at the
    // end of a long log.
    QTest::newRow("disk full, long log")
        << log + QStringLiteral("[mp3 @ 0x55] av_interleaved_write_frame(): No space left on device\n"
                                "Error writing trailer of /out/song_vocals.mp3: No space left on device")
        << QStringLiteral("The disk is full.") << true;
    QTest::newRow("quota") << QStringLiteral("/out/a.wav: Disk quota exceeded")
                           << QStringLiteral("The disk is full.") << true;
    // A 250-character name plus the stem suffix: the cause sits at the end of the path line, after
    // the long log.
    QTest::newRow("ffmpeg: name too long")
        << log + QStringLiteral("/out/") + QString(250, QLatin1Char('n'))
               + QStringLiteral("_instrumental.mp3: File name too long")
        << QStringLiteral("The file name is too long.") << true;
    // The worker's own sentence stays as it is, with the file name it names shown in isolated form
    // and no details.
    QTest::newRow("worker: name too long")
        << QStringLiteral("The output file name is too long: song_instrumental.mp3")
        << QStringLiteral("The output file name is too long: %1")
               .arg(ov::DisplayText::isolated(QStringLiteral("song_instrumental.mp3")))
        << false;
    // ffmpeg's "received signal 15" at the end of a long log counts as a stopped program.
    QTest::newRow("ffmpeg stopped, long log")
        << log + QStringLiteral("size=     512kB time=00:00:31.00 bitrate= 135.3kbits/s\n"
                                "Exiting normally, received signal 15.")
        << stopped << true;
    QTest::newRow("killed by signal") << QStringLiteral("ffmpeg was killed by signal 9")
                                      << stopped << true;
    QTest::newRow("SIGSEGV") << QStringLiteral("The engine crashed (SIGSEGV).") << stopped << true;
    // What became of an output name, in the main program's own words (a song may be called
    // "signal 9" too).
    QTest::newRow("name taken")
        << QStringLiteral("Another file took the name /out/signal 9_vocals.mp3 while the job ran.")
        << QStringLiteral("Another file took the name %1 while the job ran.")
               .arg(ov::DisplayText::isolated(QStringLiteral("/out/signal 9_vocals.mp3")))
        << false;
    // A stem that could not be put in place: the cause in plain words where there are some,
    // the worker's sentence behind them.
    QTest::newRow("not saved, the disk full")
        << QStringLiteral("The finished file could not be saved as /out/song_instrumental.mp3: No space left on device.\n")
        << QStringLiteral("The disk is full.") << true;
    QTest::newRow("not saved, another cause")
        << QStringLiteral("The finished file could not be saved as /out/song: live_instrumental.mp3: Stale file handle.")
        << QStringLiteral("The finished file could not be saved as %1: Stale file handle.")
               .arg(ov::DisplayText::isolated(QStringLiteral("/out/song: live_instrumental.mp3")))
        << false;
    QTest::newRow("a name the folder's file system refuses")
        << QStringLiteral("The output folder's file system does not allow the name a:b_vocals.mp3.")
        << QStringLiteral("The output folder's file system does not allow the name %1.")
               .arg(ov::DisplayText::isolated(QStringLiteral("a:b_vocals.mp3")))
        << false;
    // The file name holds the word Signal, yet the Invalid data cause decides the sentence, so a
    // word inside a name does not choose the text.
    QTest::newRow("a song called Signal")
        << QStringLiteral("/music/Signal Fire.mp3: Invalid data found when processing input")
        << QStringLiteral("The source file is damaged or holds no audio that can be read.") << true;
    // ffmpeg's log of another cause is never shown as it is.
    QTest::newRow("read-only folder")
        << QStringLiteral("Input #0, wav, from '/tmp/w/mixture.wav':\n  Duration: 00:00:30.00\n"
                          "/out/song_vocals.mp3: Read-only file system")
        << QStringLiteral("The output folder is on a disk that cannot be written to.") << true;
    // The worker says which failures are its ffmpeg's (workersFfmpegEnd): a log it does not
    // is the engine's, and never blamed on ffmpeg.
    QTest::newRow("unknown log of the engine's")
        << QStringLiteral("[engine @ 0x5639c59c7880] something odd\nSeparation failed!")
        << engine << true;
    // The worker's own sentences stand as they are (they are translated: see below).
    QTest::newRow("worker: nothing decoded") << QStringLiteral("The source file holds no audio that can be decoded.")
                                             << QStringLiteral("The source file holds no audio that can be decoded.")
                                             << false;
    // A sentence about a program that could not start is shown as the worker wrote it, with no
    // details.
    QTest::newRow("worker: child not started")
        << QStringLiteral("Unable to start /usr/bin/ffmpeg: execve: No such file or directory")
        << QStringLiteral("Unable to start /usr/bin/ffmpeg: execve: No such file or directory") << false;
}

void tst_VocalsPresenter::failureText()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QFETCH(bool, detailed);
    const ov::FailureText failure = VocalsPresenter::failureText(message);
    QCOMPARE(failure.text, text);
    // The worker's text, without the addresses in ffmpeg's tags.
    const QString details = message.trimmed().remove(QRegularExpression(QStringLiteral(" @ 0x[0-9a-f]+")));
    // Rows marked as not detailed expect empty details.
    QCOMPARE(failure.details, detailed ? details : QString());
}

// The worker speaks English: its own sentences reach the user in the user's language, with
// what they name kept.
void tst_VocalsPresenter::workersSentencesAreTranslated()
{
    class Marking : public QTranslator
    {
    public:
        // Marks only the presenter's context, so a marked result shows the worker's sentence went
        // through the presenter's tr().
        QString translate(const char* context, const char* sourceText, const char*, int) const override
        {
            return QLatin1String(context) == QLatin1String("ov::VocalsPresenter")
                ? QStringLiteral("[de] ") + QLatin1String(sourceText)
                : QString();
        }
        bool isEmpty() const override { return false; }
    } translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Removes the translator on every way out of the test, including after a failed comparison.
    const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    QCOMPARE(VocalsPresenter::failureText(QStringLiteral("The source file holds no audio that can be decoded.")).text,
             QStringLiteral("[de] The source file holds no audio that can be decoded."));
    QCOMPARE(VocalsPresenter::failureText(QStringLiteral("The encoded vocals track is missing or empty.")).text,
             QStringLiteral("[de] The encoded vocals track is missing or empty."));
    // The translated template keeps the path, filled in afterwards in isolated form.
    QCOMPARE(VocalsPresenter::failureText(QStringLiteral("The output file already exists: /out/a b_vocals.mp3")).text,
             QStringLiteral("[de] The output file already exists: %1")
                 .arg(ov::DisplayText::isolated(QStringLiteral("/out/a b_vocals.mp3"))));
    QCOMPARE(VocalsPresenter::failureText(QStringLiteral("Unable to start /usr/bin/ffmpeg: execve: No such file or directory")).text,
             QStringLiteral("[de] Unable to start /usr/bin/ffmpeg: execve: No such file or directory"));
}

void tst_VocalsPresenter::workersFfmpegEnd_data()
{
    QTest::addColumn<QString>("message"); // the worker's error text
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("details");
    const QString log = QStringLiteral("Input #0, wav, from '/tmp/w/mixture.wav':\n  Duration: 00:00:30.00\n");
    // The worker's first line is its sentence and becomes the text; the lines after it become the
    // details.
    QTest::newRow("killed")
        << QStringLiteral("FFmpeg was stopped by a signal (SIGKILL).\n") + log + QStringLiteral("size=  512kB time=00:00:03.00")
        << QStringLiteral("FFmpeg was stopped by a signal (SIGKILL).")
        << log + QStringLiteral("size=  512kB time=00:00:03.00");
    QTest::newRow("killed before it wrote a word")
        << QStringLiteral("FFmpeg was stopped by a signal (SIGKILL).") << QStringLiteral("FFmpeg was stopped by a signal (SIGKILL).")
        << QString();
    // A signal with no name keeps its number in the sentence as given.
    QTest::newRow("a signal without a name")
        << QStringLiteral("FFmpeg was stopped by a signal (40).") << QStringLiteral("FFmpeg was stopped by a signal (40).")
        << QString();
    // The details drop the address from the tag, as for the engine's log.
    QTest::newRow("failed, naming no cause")
        << QStringLiteral("FFmpeg could not finish the job.\n[libmp3lame @ 0x5639c59c7880] something odd\nConversion failed!")
        << QStringLiteral("FFmpeg could not finish the job.")
        << QStringLiteral("[libmp3lame] something odd\nConversion failed!");
    // One line of ffmpeg's is its words, not a sentence to show.
    QTest::newRow("failed with one line")
        << QStringLiteral("FFmpeg could not finish the job.\nsimulated failure") << QStringLiteral("FFmpeg could not finish the job.")
        << QStringLiteral("simulated failure");
    QTest::newRow("failed without a word")
        << QStringLiteral("FFmpeg could not finish the job.") << QStringLiteral("FFmpeg could not finish the job.") << QString();
    // The cause its words name, as the other tools say it; a file's name is never a cause.
    QTest::newRow("failed on a read-only folder")
        << QStringLiteral("FFmpeg could not finish the job.\n") + log
               + QStringLiteral("/out/Permission denied_vocals.mp3: Read-only file system")
        << QStringLiteral("The output folder is on a disk that cannot be written to.")
        << log + QStringLiteral("/out/Permission denied_vocals.mp3: Read-only file system");
    QTest::newRow("failed on a full disk")
        << QStringLiteral("FFmpeg could not finish the job.\nError writing trailer of /out/a_vocals.mp3: No space left on device")
        << QStringLiteral("The disk is full.")
        << QStringLiteral("Error writing trailer of /out/a_vocals.mp3: No space left on device");
    // A memory cause in ffmpeg's words gives the shared memory sentence, while the tag loses its
    // address in the details.
    QTest::newRow("memory")
        << QStringLiteral("FFmpeg could not finish the job.\n[aac @ 0x55] Error initializing the encoder: Cannot allocate memory")
        << QStringLiteral("There is not enough memory.")
        << QStringLiteral("[aac] Error initializing the encoder: Cannot allocate memory");
}

// What the worker says of its ffmpeg reads as what the other tools say of theirs, with
// ffmpeg's words behind it.
void tst_VocalsPresenter::workersFfmpegEnd()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QFETCH(QString, details);
    // The second argument lists the run's output paths, whose words are not read as causes; every
    // row passes the same path.
    const ov::FailureText failure = VocalsPresenter::failureText(message, {QStringLiteral("/out/Permission denied_vocals.mp3")});
    QCOMPARE(failure.text, text);
    QCOMPARE(failure.details, details);
}

// The user's language, in the very words the other tools use.
void tst_VocalsPresenter::workersFfmpegEndIsTranslated()
{
    class Marking : public QTranslator
    {
    public:
        // Marks every context, so the presenter's sentences and the other tools' sentences carry
        // the same mark.
        QString translate(const char*, const char* sourceText, const char*, int) const override
        {
            return QStringLiteral("[de] ") + QLatin1String(sourceText);
        }
        bool isEmpty() const override { return false; }
    } translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    const QString stopped = VocalsPresenter::failureText(QStringLiteral("FFmpeg was stopped by a signal (SIGKILL).\nx")).text;
    // The presenter's text must be the very string FfmpegProcess::signalMessage gives for SIGKILL
    // under the same translator.
    QCOMPARE(stopped, ov::FfmpegProcess::signalMessage(SIGKILL));
    QCOMPARE(stopped, QStringLiteral("[de] FFmpeg was stopped by a signal (SIGKILL)."));
    const QString failed = VocalsPresenter::failureText(QStringLiteral("FFmpeg could not finish the job.\nx\ny")).text;
    // And the very string FailureText::explain gives for a log that names no cause, so every tool
    // shows one translated sentence.
    QCOMPARE(failed, ov::FailureText::explain(QStringLiteral("x\ny\n")).text);
    QCOMPARE(failed, QStringLiteral("[de] FFmpeg could not finish the job."));
}

void tst_VocalsPresenter::previewThenFullRun()
{
    // The built worker makes both the preview and the full run here.
    useRealWorker();
    loadAndWaitForPreview(song);
    const QString previewFolder = presenter->previewFolder();
    QVERIFY(QFile::exists(QDir(previewFolder).filePath(QStringLiteral("preview_vocals.wav"))));
    QVERIFY(QFile::exists(QDir(previewFolder).filePath(QStringLiteral("preview_instrumental.wav"))));
    QCOMPARE(badge(0)->text(), QStringLiteral("Ready"));
    QCOMPARE(badge(1)->text(), QStringLiteral("Ready"));
    // A preview leaves no entry in the task manager.
    QCOMPARE(services->taskManager->snapshots().size(), 0); // a preview records no task

    // The bitrate box, found by its default item, is set to 192 kbps, which currentJob reports
    // below.
    choose(QStringLiteral("Balanced (128 kbps)"), QStringLiteral("High (192 kbps)"));
    // The spaces around the name are trimmed, so the stems are named "my take_…".
    page->findChild<QLineEdit*>()->setText(QStringLiteral("  my take  "));
    emit page->startRequested();
    QVERIFY(waitForTask(TaskStatus::Succeeded));
    const QDir out(outputFolder());
    QCOMPARE(outputEntries(), (QStringList{QStringLiteral("my take_instrumental.mp3"),
                                           QStringLiteral("my take_vocals.mp3")}));
    QCOMPARE(presenter->currentJob().bitrateKbps, 192);
    QCOMPARE(presenter->currentJob().format, QStringLiteral("MP3"));
    QCOMPARE(presenter->currentJob().outputType, 2);
    QCOMPARE(lastTask().toolId, QStringLiteral("vocals_extractor"));
    QCOMPARE(lastTask().outputPath, outputFolder());
    QCOMPARE(lastTask().progress, 1.0);
    // Exactly one folder opened, because init turned open-folder-after-finish on.
    QCOMPARE(services->prompts->openedFolders, QStringList{outputFolder()});
    QVERIFY2(services->prompts->warnings.isEmpty(), qPrintable(services->prompts->warningTexts().join('\n')));
    QCOMPARE(badge(0)->text(), QStringLiteral("Ready"));
    // The progress dialog, found as the page's first QDialog child, is hidden once the run has
    // ended.
    QVERIFY(!page->findChild<QDialog*>()->isVisible());
    // The preview's files stay playable until the next load.
    QVERIFY(QDir(previewFolder).exists());
    // Loading another file removes the old preview folder before load returns, as the next line
    // checks with no wait.
    presenter->load(otherSong);
    QVERIFY(!QDir(previewFolder).exists());
}

void tst_VocalsPresenter::loadDuringPreviewPreviewsOnlyTheNewFile()
{
    // The first song's preview runs until it is killed.
    const QString worker = standIn(
        QStringLiteral("slow-first.sh"),
        QStringLiteral("[ $preview = 1 ] && case \"$line\" in *mid.wav*) exec sleep 30 ;; *) %1 ;; esac")
            .arg(kPreviewCompleted));
    presenter->workerClient()->setWorkerProgram(worker);
    presenter->load(midSong);
    // Waits until the first request is logged, so the first worker has read it before the second
    // load.
    OV_TRY_COMPARE(requestsOf(worker).size(), 1, 20000);
    QVERIFY(presenter->isPreviewRunning());
    const QString firstFolder = presenter->previewFolder();
    // Attached after the first load, so only the second file's reply is expected here.
    QSignalSpy completed(presenter->workerClient(), &ov::VocalWorkerClient::completed);
    presenter->load(otherSong);
    // Exactly one completion and an idle client: the killed first preview never replied.
    OV_TRY_VERIFY(completed.count() == 1 && !presenter->workerClient()->isActive(), 20000);
    QVERIFY(!QDir(firstFolder).exists());
    QCOMPARE(presenter->currentJob().media.path, otherSong);
    QCOMPARE(completed.first().first().value<ov::VocalsResult>().preview, true);
    // Two requests in all, one per loaded file.
    QCOMPARE(requestsOf(worker).size(), 2);
    QCOMPARE(badge(0)->text(), QStringLiteral("Ready"));
    // No tooltip: nothing about the first, cancelled preview stays on the badge.
    QVERIFY(badge(0)->toolTip().isEmpty());
}

void tst_VocalsPresenter::clearDuringPreviewCancelsIt()
{
    // Previews hang in sleep; standIn adds no automatic preview reply because the body names
    // $preview.
    presenter->workerClient()->setWorkerProgram(
        standIn(QStringLiteral("hang.sh"), QStringLiteral("[ $preview = 1 ] && exec sleep 30")));
    presenter->load(song);
    OV_TRY_VERIFY(presenter->isPreviewRunning(), 20000);
    const QString folder = presenter->previewFolder();
    emit page->clearRequested();
    OV_TRY_VERIFY(!presenter->isPreviewRunning() && !presenter->workerClient()->isActive(), 10000);
    // A preview cleared while running leaves the badge Unavailable with the cancellation note as
    // tooltip.
    QCOMPARE(badge(0)->text(), QStringLiteral("Unavailable"));
    QCOMPARE(badge(0)->toolTip(), QStringLiteral("Preview generation was cancelled."));
    QVERIFY(!QDir(folder).exists());
    // No marked process remains, the sleep included.
    OV_TRY_COMPARE(separationProcessesAlive(), 0, 5000);
}

// A worker may still be ending after its final reply. A file whose probe answers in that
// moment gets its preview once the old process has ended.
void tst_VocalsPresenter::previewWaitsForTheLastWorker()
{
    const QString gate = scripts.filePath(QStringLiteral("preview.gate"));
    // Removes a gate left from an earlier run, so the script cannot pass it at once.
    QFile::remove(gate);
    // Replies completed, then keeps the process alive, polling for the gate file every 20 ms.
    const QString worker = standIn(
        QStringLiteral("linger.sh"),
        QStringLiteral("[ $preview = 1 ] && { %1; while [ ! -e '%2' ]; do sleep 0.02; done; exit 0; }")
            .arg(kPreviewCompleted, gate));
    presenter->workerClient()->setWorkerProgram(worker);
    QSignalSpy completed(presenter->workerClient(), &ov::VocalWorkerClient::completed);
    presenter->load(song);
    OV_TRY_COMPARE(completed.count(), 1, 20000);
    // Completed, yet still active: the script has replied but not exited.
    QVERIFY(presenter->workerClient()->isActive());

    QSignalSpy probed(services->ffprobe.get(), &ov::FfprobeService::probeFinished);
    presenter->load(otherSong);
    // The new file's probe finishes while the first worker lingers; no preview starts yet and no
    // second request is logged.
    OV_TRY_COMPARE(probed.count(), 1, 20000);
    QVERIFY(presenter->workerClient()->isActive()); // the first song's worker still lingers
    QVERIFY(!presenter->isPreviewRunning());
    QCOMPARE(requestsOf(worker).size(), 1);

    // Opening the gate lets the first script exit, and only then does the second preview start.
    QVERIFY(writeFile(gate, QByteArray()));
    OV_TRY_VERIFY(completed.count() == 2 && !presenter->workerClient()->isActive(), 20000);
    const QList<QJsonObject> requests = requestsOf(worker);
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.last().value(QStringLiteral("input")).toString(), otherSong);
    QCOMPARE(requests.last().value(QStringLiteral("preview")).toBool(), true);
    QCOMPARE(badge(0)->text(), QStringLiteral("Ready"));
}

void tst_VocalsPresenter::separateWaitsForTheLastWorker_data()
{
    QTest::addColumn<bool>("cancelWhileWaiting");
    QTest::newRow("runs once it has ended") << false;
    QTest::newRow("cancelled while waiting") << true;
}

// "Separate Vocals" pressed while the preview's worker is still ending is never lost: the
// dialog opens at once and the run starts once that worker has ended (or Cancel ends it).
void tst_VocalsPresenter::separateWaitsForTheLastWorker()
{
    QFETCH(bool, cancelWhileWaiting);
    // Any gate left from before is removed first, so the lingering preview worker cannot end
    // early.
    const QString gate = scripts.filePath(QStringLiteral("separate.gate"));
    QFile::remove(gate);
    // Previews reply and then linger on the gate; a full run replies with an error and exits 3.
    const QString worker = standIn(
        QStringLiteral("linger-then-refuse.sh"),
        QStringLiteral("[ $preview = 1 ] && { %1; while [ ! -e '%2' ]; do sleep 0.02; done; exit 0; }\n"
                       "fail 'stand-in says no'; exit 3")
            .arg(kPreviewCompleted, gate));
    presenter->workerClient()->setWorkerProgram(worker);
    QSignalSpy completed(presenter->workerClient(), &ov::VocalWorkerClient::completed);
    presenter->load(song);
    OV_TRY_COMPARE(completed.count(), 1, 20000);
    QVERIFY(presenter->workerClient()->isActive());

    // Pressed while the preview's worker still lingers.
    emit page->startRequested();
    QVERIFY(presenter->isSeparating());
    QVERIFY(page->findChild<QDialog*>()->isVisible());
    // The dialog is shown and a task exists, but it stays Queued and no request is sent until that
    // worker has ended.
    QCOMPARE(lastTask().status, TaskStatus::Queued);
    QCOMPARE(requestsOf(worker).size(), 1);

    if (cancelWhileWaiting) {
        // Cancelling while queued ends the task with no request to the worker and no warning.
        emit page->cancelRequested();
        QVERIFY(waitForTask(TaskStatus::Cancelled, 10000));
        QCOMPARE(requestsOf(worker).size(), 1);
        QVERIFY(services->prompts->warnings.isEmpty());
    } else {
        QVERIFY(writeFile(gate, QByteArray()));
        // With the gate open the preview worker exits, the full run starts, and its error reply
        // ends the task Failed.
        QVERIFY(waitForTask(TaskStatus::Failed, 20000));
        const QList<QJsonObject> requests = requestsOf(worker);
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.last().value(QStringLiteral("preview")).toBool(), false);
        QCOMPARE(services->prompts->warnings.size(), 1);
        // The stand-in's one line is behind the plain words, never the text.
        QCOMPARE(services->prompts->warnings.first().text,
                 QStringLiteral("The vocal separation engine could not process this audio file. Please restart "
                                "Orvelle or try another file."));
        QCOMPARE(services->prompts->warnings.first().details, QStringLiteral("stand-in says no"));
    }
    QVERIFY(!presenter->isSeparating());
    QVERIFY(!page->findChild<QDialog*>()->isVisible());
}

void tst_VocalsPresenter::fullRunOutcomes_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("existing"); // stems there before, overwrite on
    QTest::addColumn<bool>("succeeds");
    // Copies the readable stemAudio into both hidden partial names; QString::replace later puts
    // this text in place of every %1 in a body.
    const QString good = QStringLiteral("cp '%1' \"$vocals\"; cp '%1' \"$instrumental\"; ").arg(stemAudio);
    static const struct
    {
        const char* name;
        const char* body; // %1: both stems written readable
        bool existing;
        bool succeeds;
    } cases[] = {
        {"both stems readable, replacing", "%1 commit; completed", true, true},
        // Completed, but not what it says: nothing of it stays.
        {"a stem missing", "%1 rm \"$instrumental\"; commit; completed", false, false},
        {"a stem empty", "%1 : > \"$instrumental\"; commit; completed", false, false},
        {"a stem empty, replacing", "%1 : > \"$instrumental\"; commit; completed", true, false},
        {"stems unreadable",
         "printf 'ID3 not audio' > \"$vocals\"; printf 'ID3' > \"$instrumental\"; commit; completed",
         false, false},
        {"output folder removed", "%1 rm -rf \"$folder\"; completed", false, false},
        // A failure the worker did not clean up after (a killed one: killedWorkerLeavesNothing).
        {"error reply, partial files half-written", "printf half > \"$vocals\"; printf half > \"$instrumental\"; "
                                            "fail 'Conversion failed!'; exit 3", false, false},
        {"error reply, partial files half-written, replacing", "printf half > \"$vocals\"; printf half > \"$instrumental\"; "
                                               "fail 'Conversion failed!'; exit 3", true, false},
        // Its files are looked at only once it has ended.
        {"writes after its error reply", "fail 'late'; sleep 0.3; printf late > \"$vocals\"; exit 3",
         false, false},
    };
    for (const auto& c : cases) {
        QString body = QString::fromLatin1(c.body);
        body.replace(QLatin1String("%1"), good);
        QTest::newRow(c.name) << body << c.existing << c.succeeds;
    }
}

// A run ends Succeeded only with both stems readable audio; any other end leaves nothing
// under the final names but the files that were there before, as they were.
void tst_VocalsPresenter::fullRunOutcomes()
{
    QFETCH(QString, body);
    QFETCH(bool, existing);
    QFETCH(bool, succeeds);
    services->settings->setOverwriteExisting(existing);
    // The preview is made by quickWorker; the outcome script is set only for the full run.
    loadAndWaitForPreview(song);
    const QDir out(outputFolder());
    const QStringList finals{QStringLiteral("song_instrumental.mp3"), QStringLiteral("song_vocals.mp3")};
    if (existing) {
        // With overwrite on, earlier stems with their own content are put in place first.
        QVERIFY(QDir().mkpath(outputFolder()));
        for (const QString& name : finals)
            QVERIFY(writeFile(out.filePath(name), "keep " + name.toUtf8()));
    }
    presenter->workerClient()->setWorkerProgram(standIn(QStringLiteral("outcome.sh"), body));

    emit page->startRequested();
    QVERIFY(waitForTask(succeeds ? TaskStatus::Succeeded : TaskStatus::Failed, 20000));
    QVERIFY(!presenter->isSeparating());
    QVERIFY(!page->findChild<QDialog*>()->isVisible());
    if (succeeds) {
        // Only the two final names remain: no partial, lock or kept file.
        QCOMPARE(outputEntries(), finals);
        for (const QString& name : finals)
            QCOMPARE(contents(out.filePath(name)), contents(stemAudio));
        QVERIFY(services->prompts->warnings.isEmpty());
        QCOMPARE(services->prompts->openedFolders, QStringList{outputFolder()});
        QCOMPARE(badge(0)->text(), QStringLiteral("Ready"));
        return;
    }
    // On failure the folder holds exactly the earlier files, or nothing at all, hidden files
    // included.
    QCOMPARE(outputEntries(), existing ? finals : QStringList());
    if (existing) {
        for (const QString& name : finals)
            QCOMPARE(contents(out.filePath(name)), "keep " + name.toUtf8());
    }
    QCOMPARE(services->prompts->warnings.size(), 1);
    QCOMPARE(services->prompts->warnings.first().title, QStringLiteral("Vocal separation failed"));
    QVERIFY(services->prompts->openedFolders.isEmpty());
    // The failed task carries a message.
    QVERIFY(!lastTask().message.isEmpty());
}

void tst_VocalsPresenter::killedWorkerLeavesNothing_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("new stems") << false;
    QTest::newRow("existing stems, overwrite on") << true;
}

// The real worker killed while it encodes cannot clean up; the run does.
void tst_VocalsPresenter::killedWorkerLeavesNothing()
{
    QFETCH(bool, existing);
    services->settings->setOverwriteExisting(existing);
    QVERIFY(QDir().mkpath(outputFolder()));
    const QDir out(outputFolder());
    const QStringList finals{QStringLiteral("mid_instrumental.mp3"), QStringLiteral("mid_vocals.mp3")};
    if (existing) {
        for (const QString& name : finals)
            QVERIFY(writeFile(out.filePath(name), "keep " + name.toUtf8()));
    }
    // The worker's ffmpeg encodes into the output folder at the pace of playback, so the
    // kill lands inside the encode; every other step runs at full speed.
    QTemporaryDir tools;
    const QString wrapper = tools.filePath(QStringLiteral("ffmpeg"));
    // The loop leaves $last set to ffmpeg's final argument, its output path. Only when that path
    // lies in the output folder is -re added, so input is read at its native rate and the 4 s
    // mid.wav takes about that long to encode; every other call runs unchanged.
    QVERIFY(writeFile(wrapper, QStringLiteral("#!/bin/sh\nfor last; do :; done\n"
                                              "case \"$last\" in '%1'/*) exec '%2' -re \"$@\" ;; esac\n"
                                              "exec '%2' \"$@\"\n")
                                   .arg(outputFolder(), ov::test::TestMedia::ffmpegProgram())
                                   .toUtf8()));
    // Owner read and execute, enough for the shell to run it.
    QFile(wrapper).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const PathGuard path(tools.path());

    // The preview is made by quickWorker before the built worker is chosen for the full run.
    loadAndWaitForPreview(midSong);
    useRealWorker();
    QSignalSpy progress(presenter->workerClient(), &ov::VocalWorkerClient::progressChanged);
    emit page->startRequested();
    const auto encoding = [&] {
        for (const QList<QVariant>& each : progress) {
            // progressChanged's second argument is the stage text.
            if (each.at(1).toString() == QStringLiteral("Encoding vocals track..."))
                return true;
        }
        return false;
    };
    // Encoding, and the stem (or its hidden sibling) holds some of it.
    const auto halfWritten = [&] {
        for (const QFileInfo& file : out.entryInfoList(QDir::Files | QDir::Hidden)) {
            // Earlier finals and lock files do not show an encode under way; any other file with
            // bytes does.
            if (file.size() > 0 && !(existing && finals.contains(file.fileName()))
                && !file.fileName().endsWith(QLatin1String(".lock")))
                return true;
        }
        return false;
    };
    OV_TRY_VERIFY(encoding() && halfWritten(), 60000);
    const qint64 worker = realWorkerPid();
    QVERIFY(worker > 0);
    // SIGKILL gives the worker no chance to remove its own files, so the presenter alone must
    // clean up.
    QCOMPARE(::kill(pid_t(worker), SIGKILL), 0);

    QVERIFY(waitForTask(TaskStatus::Failed, 20000));
    // Nothing the run wrote is left, and the earlier finals keep their content.
    QCOMPARE(outputEntries(), existing ? finals : QStringList());
    if (existing) {
        for (const QString& name : finals)
            QCOMPARE(contents(out.filePath(name)), "keep " + name.toUtf8());
    }
    QCOMPARE(services->prompts->warnings.size(), 1);
    OV_TRY_COMPARE(separationProcessesAlive(), 0, 5000);
}

void tst_VocalsPresenter::cancelLeavesNoProcessAndNoPartialFile()
{
    loadAndWaitForPreview(midSong);
    useRealWorker();
    QSignalSpy progress(presenter->workerClient(), &ov::VocalWorkerClient::progressChanged);
    emit page->startRequested();
    // Waits for at least two progress reports before cancelling.
    OV_TRY_VERIFY(progress.count() >= 2, 20000);
    const QString workerTemp = presenter->workerClient()->runTempPath();
    // While it runs, the worker's temporary folder holds exactly one subfolder.
    QCOMPARE(QDir(workerTemp).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    emit page->cancelRequested();
    QVERIFY(waitForTask(TaskStatus::Cancelled, 10000));
    // A cancelled run's task carries the message "Cancelled".
    QCOMPARE(lastTask().message, QStringLiteral("Cancelled"));
    OV_TRY_COMPARE(separationProcessesAlive(), 0, 5000);
    QCOMPARE(outputEntries(), QStringList());
    QVERIFY(!QDir(workerTemp).exists()); // the killed worker's chunks went with it
    QVERIFY(services->prompts->warnings.isEmpty());
}

void tst_VocalsPresenter::cancelWhileReplacingKeepsTheExistingFile()
{
    // Overwrite on, so the run works beside the existing vocals file.
    services->settings->setOverwriteExisting(true);
    loadAndWaitForPreview(song);
    QVERIFY(QDir().mkpath(outputFolder()));
    const QDir out(outputFolder());
    QVERIFY(writeFile(out.filePath(QStringLiteral("song_vocals.mp3")), "keep me"));
    // Someone else's unfinished file of the same pattern, there before the run.
    QVERIFY(writeFile(out.filePath(QStringLiteral(".song_vocals.partial-00000000.mp3")), QByteArray()));

    // A worker caught while it encodes next to the existing file, as the real one does with
    // overwrite on; it is killed there.
    presenter->workerClient()->setWorkerProgram(standIn(
        QStringLiteral("encoding.sh"),
        QStringLiteral(R"(printf partial > "$vocals"
printf '{"type":"progress","progress":0.9,"stage":"Encoding vocals track..."}\n'
exec sleep 30)")));
    QSignalSpy progress(presenter->workerClient(), &ov::VocalWorkerClient::progressChanged);
    emit page->startRequested();
    // Exactly one progress report means the script is now sleeping.
    OV_TRY_COMPARE(progress.count(), 1, 10000);
    // Beside the existing file: someone else's sibling, the worker's, and the run's hidden
    // second name for the existing file, the last two with the lock files that claim them.
    QCOMPARE(outputEntries().size(), 6);
    QCOMPARE(outputEntries().filter(QRegularExpression(QStringLiteral("^\\.orvelle-.*\\.lock$"))).size(), 2);
    // The foreign partial matches this filter too, hence two.
    QCOMPARE(outputEntries().filter(QStringLiteral(".song_vocals.partial-")).size(), 2);
    QCOMPARE(outputEntries().filter(QStringLiteral(".song_vocals.kept-")).size(), 1);
    emit page->cancelRequested();
    QVERIFY(waitForTask(TaskStatus::Cancelled, 10000));
    // Cancel removes the worker's partial, the kept name and both locks, and leaves the foreign
    // partial and the original with its bytes.
    QCOMPARE(outputEntries(), (QStringList{QStringLiteral(".song_vocals.partial-00000000.mp3"),
                                           QStringLiteral("song_vocals.mp3")}));
    QCOMPARE(contents(out.filePath(QStringLiteral("song_vocals.mp3"))), QByteArray("keep me"));
}

void tst_VocalsPresenter::filesTheRunDidNotWriteStay_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QByteArray>("keepFails"); // ways of keeping an earlier file that fail
    QTest::addColumn<QString>("message");      // %1: the output file
    QTest::addColumn<QString>("named");        // that file's name
    // Overwrite off and nothing there before the run; the named file is the instrumental, taken
    // during the encode.
    QTest::newRow("a file takes a free name meanwhile")
        << QStringLiteral("taken") << QByteArray()
        << QStringLiteral("Another file took the name %1 while the job ran.") << QStringLiteral("song_instrumental.mp3");
    // (A folder there before the run is refused before the worker starts:
    // unwritableOutputStartsNoWorker.)
    QTest::newRow("replacing without hard links, a folder takes a name meanwhile")
        << QStringLiteral("folder") << QByteArray("link")
        << QStringLiteral("Another file took the name %1 while the job ran.") << QStringLiteral("song_instrumental.mp3");
    // Both listed ways fail, so the earlier vocals cannot be kept; the run is refused and the
    // message names the vocals file.
    QTest::newRow("the earlier file can be neither linked nor copied")
        << QStringLiteral("unkeepable") << QByteArray("link,copy")
        << QStringLiteral("Unable to keep the earlier %1 while it is replaced.") << QStringLiteral("song_vocals.mp3");
}

// The real worker, where another program takes a stem's name while the job runs, or the
// earlier stems cannot be kept by a hard link: every file the run did not write stays as it
// was, and the user is told why the job failed.
void tst_VocalsPresenter::filesTheRunDidNotWriteStay()
{
    QFETCH(QString, caseName);
    QFETCH(QByteArray, keepFails);
    QFETCH(QString, message);
    QFETCH(QString, named);
    // Clears the test variable when the scope ends, also when a check returns early.
    struct Unset
    {
        ~Unset() { qunsetenv("ORVELLE_TEST_KEEP_FAILS"); }
    } unset;
    // The variable lists the ways of keeping an earlier file that are to fail; rows with an empty
    // list leave it unset.
    if (!keepFails.isEmpty())
        qputenv("ORVELLE_TEST_KEEP_FAILS", keepFails);
    QVERIFY(QDir().mkpath(outputFolder()));
    const QDir out(outputFolder());
    const QString vocals = out.filePath(QStringLiteral("song_vocals.mp3"));
    const QString instrumental = out.filePath(QStringLiteral("song_instrumental.mp3"));
    // Another program writes the instrumental stem's name (a file, or a folder) as the
    // worker's ffmpeg starts to encode that stem.
    QTemporaryDir tools;
    const QString wrapper = tools.filePath(QStringLiteral("ffmpeg"));
    // The folder row makes a directory under the instrumental name; the others write a small file
    // there.
    const QString take = caseName == QLatin1String("folder") ? QStringLiteral("mkdir '%1'").arg(instrumental)
                                                              : QStringLiteral("printf 'someone else' > '%1'").arg(instrumental);
    // When ffmpeg's final argument is an instrumental output in the output folder and that name is
    // still free, the take command runs first, then the real ffmpeg.
    QVERIFY(writeFile(wrapper, QStringLiteral("#!/bin/sh\nfor last; do :; done\n"
                                              "case \"$last\" in '%1'/*_instrumental*) [ -e '%2' ] || %3 ;; esac\n"
                                              "exec '%4' \"$@\"\n")
                                   .arg(outputFolder(), instrumental, take, ov::test::TestMedia::ffmpegProgram())
                                   .toUtf8()));
    QFile(wrapper).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const PathGuard path(tools.path());
    // The regular files expected at the end. In the taken row it is the other program's
    // instrumental file; otherwise it is the earlier vocals, since outputEntries does not list a
    // folder.
    QStringList left{QStringLiteral("song_instrumental.mp3")};
    if (caseName != QLatin1String("taken")) {
        // Both replace rows turn overwrite on and put earlier vocals in place.
        services->settings->setOverwriteExisting(true);
        QVERIFY(writeFile(vocals, "the earlier vocals"));
        left = QStringList{QStringLiteral("song_vocals.mp3")};
    }

    loadAndWaitForPreview(song);
    useRealWorker();
    QSignalSpy progress(presenter->workerClient(), &ov::VocalWorkerClient::progressChanged);
    emit page->startRequested();
    QVERIFY(waitForTask(TaskStatus::Failed, 60000));
    QCOMPARE(services->prompts->warnings.size(), 1);
    QCOMPARE(services->prompts->warnings.first().title, QStringLiteral("Vocal separation failed"));
    // The text names the full output path, in isolated form.
    QCOMPARE(services->prompts->warnings.first().text, message.arg(ov::DisplayText::isolated(out.filePath(named))));
    QCOMPARE(outputEntries(), left);
    if (caseName == QLatin1String("taken")) {
        QCOMPARE(contents(instrumental), QByteArray("someone else"));
    } else {
        QCOMPARE(contents(vocals), QByteArray("the earlier vocals"));
        // The instrumental name is a folder only in the folder row; in the unkeepable row nothing
        // took it.
        QCOMPARE(QFileInfo(instrumental).isDir(), caseName == QLatin1String("folder"));
    }
    if (caseName == QLatin1String("unkeepable"))
        QCOMPARE(progress.count(), 0); // refused before the worker started
}

void tst_VocalsPresenter::quitDuringRunCancelsTheTask_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("new stems") << false;
    QTest::newRow("existing stems, overwrite on") << true;
}

// The program's end stops the worker first, then removes what the run wrote.
void tst_VocalsPresenter::quitDuringRunCancelsTheTask()
{
    QFETCH(bool, existing);
    services->settings->setOverwriteExisting(existing);
    loadAndWaitForPreview(song);
    QVERIFY(QDir().mkpath(outputFolder()));
    const QDir out(outputFolder());
    if (existing)
        QVERIFY(writeFile(out.filePath(QStringLiteral("song_vocals.mp3")), "keep me"));
    // Writes both partials, reports encoding progress, then turns into sleep until it is killed.
    presenter->workerClient()->setWorkerProgram(standIn(
        QStringLiteral("busy.sh"),
        QStringLiteral(R"(printf partial > "$vocals"; printf partial > "$instrumental"
printf '{"type":"progress","progress":0.9,"stage":"Encoding vocals track..."}\n'
exec sleep 30)")));
    QSignalSpy progress(presenter->workerClient(), &ov::VocalWorkerClient::progressChanged);
    emit page->startRequested();
    OV_TRY_COMPARE(progress.count(), 1, 10000);
    const QString taskId = presenter->currentTaskId();
    // The task is Running while the script sleeps.
    QCOMPARE(task(taskId).status, TaskStatus::Running);

    // Deleting the presenter, as at program end, must cancel the task and end the worker before
    // delete returns; the checks below do not wait.
    delete presenter;
    presenter = nullptr;
    QCOMPARE(task(taskId).status, TaskStatus::Cancelled);
    QCOMPARE(task(taskId).message, QStringLiteral("Cancelled"));
    // No wait here: every marked process must already be gone.
    QCOMPARE(separationProcessesAlive(), 0);
    if (existing) {
        // With overwrite on, the earlier vocals survive with their bytes; otherwise the folder is
        // empty.
        QCOMPARE(outputEntries(), QStringList{QStringLiteral("song_vocals.mp3")});
        QCOMPARE(contents(out.filePath(QStringLiteral("song_vocals.mp3"))), QByteArray("keep me"));
    } else {
        QCOMPARE(outputEntries(), QStringList());
    }
}

void tst_VocalsPresenter::awkwardSources_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("mono") << QStringLiteral("mono");
    QTest::newRow("0.05 seconds") << QStringLiteral("tiny");
    QTest::newRow("video with audio") << QStringLiteral("video");
}

// Sources the engine cannot take as they are still separate into two complete files.
void tst_VocalsPresenter::awkwardSources()
{
    QFETCH(QString, kind);
    QString path;
    // mono: 44100 Hz, 2 s, single channel; tiny: 0.05 s, two channels; video: a 2 s mp4 with two
    // audio tracks.
    if (kind == QLatin1String("mono"))
        path = media.sine(QStringLiteral("mono.wav"), 44100, 1, 2.0);
    else if (kind == QLatin1String("tiny"))
        path = media.sine(QStringLiteral("tiny.wav"), 44100, 2, 0.05);
    else
        path = media.videoWithTwoAudioTracks(QStringLiteral("clip.mp4"), 2.0);
    QVERIFY2(!path.isEmpty(), qPrintable(media.lastError()));
    // The preview prepares the source as the full run does; the full run is the one that
    // must give the user two files.
    loadAndWaitForPreview(path);
    useRealWorker();
    emit page->startRequested();
    // Uses the default 60 s limit, since the built worker does the full run.
    QVERIFY(waitForTask(TaskStatus::Succeeded));
    const QStringList files = outputEntries();
    // Exactly two files, each non-empty; their names are not checked.
    QCOMPARE(files.size(), 2);
    for (const QString& file : files)
        QVERIFY(QFileInfo(QDir(outputFolder()).filePath(file)).size() > 0);
    QVERIFY(services->prompts->warnings.isEmpty());
}

void tst_VocalsPresenter::corruptFileIsExplained()
{
    // A text file given an .mp3 name, so probing it fails.
    const QString corrupt = media.textFile(QStringLiteral("broken.mp3"));
    presenter->load(corrupt);
    // The probe's failure shows a warning within 20 s, without any job.
    OV_TRY_COMPARE(services->prompts->warnings.size(), 1, 20000);
    QCOMPARE(services->prompts->warnings.first().title, QStringLiteral("Unable to open audio"));
    // No job ran: the box says what is wrong with the file, not that a job failed; what the
    // probe said of it ("[mp3 @ 0x...] Failed to read frame size: ...", naming the file) is
    // the details, without the reader's memory address.
    const ov::test::RecordingPrompts::Warning box = services->prompts->warnings.first();
    QCOMPARE(box.text, QStringLiteral("The file is not an audio file, or it is damaged."));
    QVERIFY2(box.details.contains(corrupt), qPrintable(box.details));
    QVERIFY2(box.details.contains(QStringLiteral("[mp3] ")), qPrintable(box.details));
    QVERIFY2(!box.details.contains(QStringLiteral(" @ 0x")), qPrintable(box.details));
    QVERIFY(!presenter->isPreviewRunning());
    QVERIFY(!presenter->workerClient()->isActive());
    // No preview was started, so no preview folder exists.
    QVERIFY(presenter->previewFolder().isEmpty());
}

void tst_VocalsPresenter::existingOutputIsRefusedBeforeSeparating()
{
    loadAndWaitForPreview(song);
    // Overwrite stays off from init, so an existing stem must stop the run.
    useRealWorker();
    QVERIFY(QDir().mkpath(outputFolder()));
    const QString existing = QDir(outputFolder()).filePath(QStringLiteral("song_instrumental.mp3"));
    QVERIFY(writeFile(existing, "keep me"));
    QSignalSpy progress(presenter->workerClient(), &ov::VocalWorkerClient::progressChanged);
    emit page->startRequested();
    QVERIFY(waitForTask(TaskStatus::Failed));
    QCOMPARE(services->prompts->warnings.size(), 1);
    const auto warning = services->prompts->warnings.first();
    QCOMPARE(warning.title, QStringLiteral("Vocal separation failed"));
    // The warning names the existing file's full path.
    QVERIFY2(warning.text.contains(existing), qPrintable(warning.text));
    QVERIFY(progress.count() <= 1); // refused before any separation
    // The existing file is the only entry and keeps its bytes.
    QCOMPARE(outputEntries(), QStringList{QStringLiteral("song_instrumental.mp3")});
    QCOMPARE(contents(existing), QByteArray("keep me"));
}

void tst_VocalsPresenter::refusedBeforeStarting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("title");
    // A null folder leaves the page's default output folder as it is; the folder rows set theirs.
    QTest::newRow("name with a folder") << QStringLiteral("sub/take") << QString() << QStringLiteral("Invalid file name");
    QTest::newRow("name climbing out") << QStringLiteral("../escaped") << QString() << QStringLiteral("Invalid file name");
    QTest::newRow("..") << QStringLiteral("..") << QString() << QStringLiteral("Invalid file name");
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QString() << QStringLiteral("Invalid file name");
    // U+2029 is a paragraph separator inside the name.
    QTest::newRow("paragraph separator") << QStringLiteral("take\u2029two") << QString() << QStringLiteral("Invalid file name");
    // A high surrogate with no low surrogate after it.
    QTest::newRow("lone surrogate") << (QStringLiteral("take") + QChar(0xD83C)) << QString() << QStringLiteral("Invalid file name");
    // "_vocals.mp3" takes it past the 255 bytes a file name may have.
    QTest::newRow("too long with the stem's name") << QString(245, QLatin1Char('n')) << QString() << QStringLiteral("Invalid file name");
    // "pipe:" is not an absolute folder path, so the folder is refused.
    QTest::newRow("relative folder") << QStringLiteral("take") << QStringLiteral("pipe:") << QStringLiteral("Invalid output folder");
    QTest::newRow("empty folder") << QStringLiteral("take") << QStringLiteral("   ") << QStringLiteral("Invalid output folder");
}

void tst_VocalsPresenter::refusedBeforeStarting()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, title);
    loadAndWaitForPreview(song);
    page->findChild<QLineEdit*>()->setText(name);
    // isNull tells "no folder given" apart from a blank one such as "   ".
    if (!folder.isNull())
        page->setDefaultOutputFolder(folder);
    emit page->startRequested();
    // The refusal happens before the signal returns: the warning is already recorded.
    QCOMPARE(services->prompts->warnings.size(), 1);
    QCOMPARE(services->prompts->warnings.first().title, title);
    QVERIFY(!presenter->isSeparating());
    QVERIFY(!presenter->workerClient()->isActive());
    // These refusals record no task at all.
    QVERIFY(presenter->currentTaskId().isEmpty());
    // "../escaped" would resolve from the output folder into the root; nothing was written there.
    QVERIFY(!QDir(root->path()).exists(QStringLiteral("escaped_vocals.mp3")));
    QVERIFY(!page->findChild<QDialog*>()->isVisible());
}

void tst_VocalsPresenter::outputOnTheSourceNeverRuns()
{
    // A song whose stem name would be its own: "take" + "_vocals" in its own folder.
    QVERIFY(QDir().mkpath(outputFolder()));
    const QString source = QDir(outputFolder()).filePath(QStringLiteral("take_vocals.mp3"));
    QVERIFY(QFile::copy(song, source));
    loadAndWaitForPreview(source);
    page->findChild<QLineEdit*>()->setText(QStringLiteral("take"));
    // The first radio button is vocals only, which mode 0 confirms.
    page->findChildren<QRadioButton*>().first()->setChecked(true); // vocals only
    QCOMPARE(page->options().mode, 0);
    // Refused before the signal returns, but unlike refusedBeforeStarting a Failed task is
    // recorded.
    emit page->startRequested();
    QCOMPARE(services->prompts->warnings.size(), 1);
    QCOMPARE(services->prompts->warnings.first().text,
             QStringLiteral("The output file would replace the source file."));
    QCOMPARE(lastTask().status, TaskStatus::Failed);
    QVERIFY(!presenter->workerClient()->isActive());
    // The source keeps the bytes it was copied with.
    QCOMPARE(contents(source), contents(song));
}

void tst_VocalsPresenter::unwritableOutputStartsNoWorker_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("text");    // what the box and the task say
    QTest::addColumn<QString>("details"); // part of what sits behind it
    // The permission sentence, with the stem name and its Permission denied text found in the
    // details.
    QTest::newRow("read-only folder") << QStringLiteral("read-only folder")
                                      << QStringLiteral("A file or folder could not be opened: permission denied.")
                                      << QStringLiteral("_vocals.mp3: Permission denied");
    // %1 is filled with the isolated stem path in the test; empty details accept any details.
    QTest::newRow("folder under a stem's name, overwrite on")
        << QStringLiteral("folder in the way") << QStringLiteral("Unable to replace %1.") << QString();
}

// Said before the song is separated, as the other tools say it when their ffmpeg meets it: no
// worker starts.
void tst_VocalsPresenter::unwritableOutputStartsNoWorker()
{
    QFETCH(QString, fault);
    QFETCH(QString, text);
    QFETCH(QString, details);
    loadAndWaitForPreview(song);
    // A worker that would commit and complete if started; its empty request log shows it never
    // was.
    const QString worker = standIn(QStringLiteral("never.sh"), QStringLiteral("commit; completed"));
    presenter->workerClient()->setWorkerProgram(worker);
    QVERIFY(QDir().mkpath(outputFolder()));
    const QString stem = QDir(outputFolder()).filePath(QStringLiteral("song_instrumental.mp3"));
    std::unique_ptr<ov::test::ReadOnlyFolder> readOnly;
    if (fault == QLatin1String("read-only folder")) {
        // Held for the rest of the test; isReady must hold before the run is started.
        readOnly = std::make_unique<ov::test::ReadOnlyFolder>(outputFolder());
        QVERIFY(readOnly->isReady());
    } else {
        services->settings->setOverwriteExisting(true);
        // A folder under the instrumental name while overwrite is on.
        QVERIFY(QDir().mkdir(stem));
        text = text.arg(ov::DisplayText::isolated(stem));
    }

    emit page->startRequested();
    // Failed before the signal returned, with no progress.
    QCOMPARE(lastTask().status, TaskStatus::Failed);
    QCOMPARE(lastTask().progress, 0.0);
    QCOMPARE(lastTask().message, text);
    QCOMPARE(services->prompts->warnings.size(), 1);
    QCOMPARE(services->prompts->warnings.first().title, QStringLiteral("Vocal separation failed"));
    QCOMPARE(services->prompts->warnings.first().text, text);
    QVERIFY2(services->prompts->warnings.first().details.contains(details),
             qPrintable(services->prompts->warnings.first().details));
    QVERIFY(requestsOf(worker).isEmpty());
    QVERIFY(!presenter->workerClient()->isActive());
    QVERIFY(!presenter->isSeparating());
    QVERIFY(!page->findChild<QDialog*>()->isVisible());
    // Nothing was written: the read-only folder stays empty, and the other holds only the folder
    // that blocked the name.
    QCOMPARE(QDir(outputFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             readOnly ? QStringList() : QStringList{QFileInfo(stem).fileName()});
}

void tst_VocalsPresenter::ffmpegsEndIsSaidAsTheOtherToolsSayIt_data()
{
    QTest::addColumn<QString>("prepare"); // what the worker's ffmpeg does as it prepares the song
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("details"); // part of what sits behind it
    // The wrapper prints ffmpeg-style progress on stdout and a line on stderr, then kills itself
    // with SIGKILL; $$ is the wrapper's own shell, the process the worker started as ffmpeg,
    // because exec has not run yet.
    QTest::newRow("killed in the middle")
        << QStringLiteral("printf 'out_time_us=500000\\nprogress=continue\\n'; echo 'Press [q] to stop' >&2; kill -KILL $$")
        << QStringLiteral("FFmpeg was stopped by a signal (SIGKILL).") << QStringLiteral("Press [q] to stop");
    // Writes two tagged stderr lines and exits 1; the details keep them without the tag's address.
    QTest::newRow("fails")
        << QStringLiteral("echo '[libmp3lame @ 0x5639c59c7880] something odd' >&2; echo 'Conversion failed!' >&2; exit 1")
        << QStringLiteral("FFmpeg could not finish the job.") << QStringLiteral("[libmp3lame] something odd\nConversion failed!");
}

// The real worker, its ffmpeg a stand-in where it prepares the song.
void tst_VocalsPresenter::ffmpegsEndIsSaidAsTheOtherToolsSayIt()
{
    QFETCH(QString, prepare);
    QFETCH(QString, text);
    QFETCH(QString, details);
    QTemporaryDir tools;
    const QString wrapper = tools.filePath(QStringLiteral("ffmpeg"));
    // Runs prepare only when the final argument ends in /mixture.wav, the worker's preparation
    // output; every other ffmpeg call goes straight to the real program.
    QVERIFY(writeFile(wrapper, QStringLiteral("#!/bin/sh\nfor last; do :; done\n"
                                              "case \"$last\" in */mixture.wav) %1 ;; esac\n"
                                              "exec '%2' \"$@\"\n")
                                   .arg(prepare, ov::test::TestMedia::ffmpegProgram())
                                   .toUtf8()));
    QFile(wrapper).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const PathGuard path(tools.path());
    // The preview is made by quickWorker; the built worker is used for the full run.
    loadAndWaitForPreview(song);
    useRealWorker();

    emit page->startRequested();
    QVERIFY(waitForTask(TaskStatus::Failed));
    // The task's message and the warning's text are the same sentence.
    QCOMPARE(lastTask().message, text);
    QCOMPARE(services->prompts->warnings.size(), 1);
    QCOMPARE(services->prompts->warnings.first().text, text);
    QVERIFY2(services->prompts->warnings.first().details.contains(details),
             qPrintable(services->prompts->warnings.first().details));
    // Nothing is left in the output folder, hidden files included.
    QCOMPARE(outputEntries(), QStringList());
}

// QTEST_MAIN creates the application object and runs the private slots as test functions.
QTEST_MAIN(tst_VocalsPresenter)
#include "tst_vocalspresenter.moc"
