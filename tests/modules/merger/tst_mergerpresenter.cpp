/*
 * Tests the Merger's presenter on a real MergerPage and real services, with the dialogs answered
 * by recording prompts so that every warning box can be read back. Fixture builds a page and
 * presenter and feeds them files through addPaths, the Add Files dialog, a drop or Add Folder.
 * After each of these it waits until every probe has answered and the table matches the
 * presenter's list. Its merge() clicks Merge and waits for a final task status, while a
 * taskChanged connection records each TaskSnapshot's status per task. initTestCase writes the
 * sample media in one ffmpeg run and puts a wrapper named ffprobe first on PATH; the wrapper
 * delays files whose name holds "slow". Some merges run the real ffmpeg and check the result with
 * ffprobe through Decoded; others run the ffmpeg that FakeFfmpegOnPath or ScriptedFfmpegOnPath
 * provides. Two fixtures are shared across data rows (formats and idle), and each use first resets
 * their prompts and outputs.
 */
#include "DisplayText.h"
#include "FakeFfmpegOnPath.h"
#include "FfmpegProcess.h"
#include "MediaPlayerService.h"
#include "MergerOrder.h"
#include "MergerPage.h"
#include "MergerPresenter.h"
#include "ProcessWarnings.h"
#include "ScriptedFfmpegOnPath.h"
#include "TestFiles.h"
#include "TestMedia.h"
#include "TestServices.h"
#include "TestWait.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using namespace ov;
using Warning = ov::test::RecordingPrompts::Warning;

namespace {

// A refused file's line in the box: its name in its own direction, then why.
QString refusalLine(const QString& fileName, const QString& reason)
{
    // Only the name is wrapped by DisplayText::isolated, so the test compares whole lines exactly
    // as the presenter should build them: the isolated name, then ": ", then the plain reason.
    return DisplayText::isolated(fileName) + QStringLiteral(": ") + reason;
}

// Queued and Running are not final; waits poll this so they end on success, failure or cancel
// alike.
bool isFinal(TaskStatus status)
{
    return status == TaskStatus::Succeeded || status == TaskStatus::Failed || status == TaskStatus::Cancelled;
}

using ov::test::contents;
using ov::test::writeFile;

// What an output file holds, read independently of the code under test: the first audio
// stream's codec, rate and channels, and the duration of the samples its frames decode to.
struct Decoded
{
    // The defaults mean "not read": if ffprobe fails, codec stays empty, rates stay 0 and
    // durationMs stays -1, so every comparison against a real output fails instead of passing by
    // accident.
    int sampleRate = 0;
    int channels = 0;
    QString codec;
    qint64 durationMs = -1;

    explicit Decoded(const QString& path)
    {
        QProcess probe;
        // Only the first audio stream is selected, and per-frame sample counts are asked for as
        // well, so the duration comes from decoded samples rather than from the container's
        // header.
        probe.start(test::TestMedia::ffprobeProgram(),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                     QStringLiteral("a:0"), QStringLiteral("-show_entries"),
                     QStringLiteral("stream=codec_name,channels,sample_rate:frame=nb_samples"),
                     QStringLiteral("-of"), QStringLiteral("json"), path});
        // A probe that hangs past 30 s or exits non-zero leaves all fields at their defaults.
        if (!ov::test::finishes(probe, 30000) || probe.exitCode() != 0)
            return;
        const QJsonObject root = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
        const QJsonObject stream = root.value(QStringLiteral("streams")).toArray().first().toObject();
        // ffprobe's JSON gives sample_rate as a string but channels as a number, hence
        // toString().toInt() here and toInt() below.
        sampleRate = stream.value(QStringLiteral("sample_rate")).toString().toInt();
        channels = stream.value(QStringLiteral("channels")).toInt();
        codec = stream.value(QStringLiteral("codec_name")).toString();
        qint64 samples = 0;
        // Each frame adds its nb_samples; a missing key adds 0.
        for (const QJsonValue frame : root.value(QStringLiteral("frames")).toArray())
            samples += frame.toObject().value(QStringLiteral("nb_samples")).toInteger();
        // Integer division truncates: 26460 samples at 22050 Hz give 26460 * 1000 / 22050 = 1200
        // ms. A zero rate leaves durationMs at -1 rather than dividing by zero.
        if (sampleRate > 0)
            durationMs = samples * 1000 / sampleRate;
    }
};

// One Merger as the module builds it, on real services, with the dialogs replaced by the
// recording prompts.
struct Fixture
{
    // The page and presenter are built in the initializer list after services, which is declared
    // first, so services.bundle() is ready when the presenter receives it.
    Fixture()
        : page(std::make_unique<MergerPage>())
        , presenter(std::make_unique<MergerPresenter>(page.get(), services.bundle()))
    {
        // Every merge of this fixture writes into its own temporary folder, so outputEntries()
        // sees only what this fixture made.
        page->setDefaultOutputFolder(output.path());
        // The page is the connection's context, so the lambda stops receiving changes once the
        // page is destroyed. latestTaskId follows whichever task changed last, statuses collects
        // every change since the last merge(), and history keeps each task's statuses apart.
        QObject::connect(services.taskManager.get(), &TaskManager::taskChanged, page.get(),
                         [this](const TaskSnapshot& snapshot) {
                             latestTaskId = snapshot.id;
                             statuses.append(snapshot.status);
                             history[snapshot.id].append(snapshot.status);
                         });
    }

    ~Fixture()
    {
        // The presenter goes first, while the page it was built on still exists; both go before
        // services and the output folder, which they were given.
        presenter.reset();
        page.reset();
    }

    test::RecordingPrompts& prompts() const { return *services.prompts; }
    const QList<Warning>& warnings() const { return services.prompts->warnings; }

    // Adds and waits until every probe has answered and the page shows the answers.
    bool add(const QStringList& paths)
    {
        presenter->addPaths(paths);
        return settle();
    }

    // Chooses the files in the Add Files dialog.
    bool choose(const QStringList& paths)
    {
        // The list is queued before the page asks, so the recording prompts have an answer when
        // the request looks for the chosen files.
        prompts().fileLists.append(paths);
        emit page->addFilesRequested();
        return settle();
    }

    // Drops the files on the page, as the desktop does.
    bool drop(const QStringList& paths)
    {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        mime.setUrls(urls);
        // A drag enter is sent before the drop, in the order a desktop delivers them, so the page
        // sees the same sequence as a real drag. Only the copy action is offered.
        const Qt::DropActions actions = Qt::CopyAction;
        QDragEnterEvent enter(QPoint(5, 5), actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(page.get(), &enter);
        QDropEvent dropped(QPointF(5, 5), actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(page.get(), &dropped);
        return settle();
    }

    // Chooses the folder in the Add Folder dialog.
    bool addFolder(const QString& folder)
    {
        prompts().folders.append(folder);
        emit page->addFolderRequested();
        return settle();
    }

    // Every probe has answered, and the page shows the list as the presenter holds it, the
    // answers included (the page is refreshed one turn after them).
    bool settle()
    {
        // Both conditions are polled together because a probe can answer before the table is
        // redrawn. A timeout after 30 s makes the caller's QVERIFY fail.
        if (!ov::test::waitWhileMoving([this] { return presenter->pendingProbeCount() == 0 && pageShowsList(); }, 30000))
            return false;
        // The last answers' sort runs on the next turn.
        QCoreApplication::processEvents();
        // The check is repeated after one more turn of the event loop, since the sort triggered by
        // the last answers can still reorder the list.
        return pageShowsList();
    }

    bool pageShowsList() const
    {
        const QTableWidget* table = page->table();
        const QList<MergerItem>& items = presenter->itemList();
        // A row count or name mismatch means the table has not yet caught up with the presenter's
        // list.
        if (table->rowCount() != items.size() || rowNames() != names())
            return false;
        for (int row = 0; row < table->rowCount(); ++row) {
            // Column 2 shows an em dash for an unknown length. For each row, the dash must appear
            // exactly when the presenter's duration is below 1 ms, so a table drawn before the
            // answers arrived does not count as settled.
            const bool dash = table->item(row, 2)->text() == QStringLiteral("\u2014");
            if (dash != (items.at(row).info.durationMs < 1))
                return false;
        }
        return true;
    }

    QStringList names() const
    {
        QStringList result;
        for (const MergerItem& item : presenter->itemList())
            result.append(QFileInfo(item.path).fileName());
        return result;
    }

    QStringList rowNames() const
    {
        QStringList result;
        // Column 1 holds the file name as shown; names() builds the same text from the presenter's
        // paths for comparison.
        for (int row = 0; row < page->table()->rowCount(); ++row)
            result.append(page->table()->item(row, 1)->text());
        return result;
    }

    // Clicks Merge and waits for the merge's task to end.
    bool merge()
    {
        // The id seen before the click is kept, so an earlier task that already ended cannot
        // satisfy the wait.
        const QString before = latestTaskId;
        statuses.clear();
        button(QStringLiteral("Merge"))->click();
        // The wait ends only once a task with a new id has reached a final status; a click that
        // starts no task times out after 30 s and returns false.
        return ov::test::waitWhileMoving([this, before] { return latestTaskId != before && isFinal(task().status); }, 30000);
    }

    TaskSnapshot task() const
    {
        // The task is looked up by latestTaskId; when no task matches, a default TaskSnapshot is
        // returned, whose status the callers then compare.
        const QList<TaskSnapshot> tasks = services.taskManager->snapshots();
        for (const TaskSnapshot& each : tasks) {
            if (each.id == latestTaskId)
                return each;
        }
        return TaskSnapshot();
    }

    QPushButton* button(const QString& text) const
    {
        // The first button whose text matches exactly is returned, or nullptr when there is none,
        // so a renamed button fails at the click.
        const QList<QPushButton*> buttons = page->findChildren<QPushButton*>();
        for (QPushButton* each : buttons) {
            if (each->text() == text)
                return each;
        }
        return nullptr;
    }

    // The index follows findChildren order. These tests use 0 for the merge order, 1 for the
    // format, 2 for the quality and 3 for the sample rate.
    QComboBox* combo(int index) const { return page->findChildren<QComboBox*>().at(index); }
    // The file name field (the folder selector has a field of its own).
    QLineEdit* nameEdit() const
    {
        for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
            // Any line edit whose parent is an ov::PathSelector belongs to the folder selector and
            // is skipped; the first other edit is taken as the file name field.
            if (!edit->parent()->inherits("ov::PathSelector"))
                return edit;
        }
        return nullptr;
    }
    QString outputFile(const QString& name) const { return QDir(output.path()).filePath(name); }
    QStringList outputEntries() const
    {
        // Hidden and system entries are listed too, so a leftover temporary file counts even when
        // its name hides it. Sorting by name makes list comparisons stable.
        return QDir(output.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    test::TestServices services;
    QTemporaryDir output;
    std::unique_ptr<MergerPage> page;
    std::unique_ptr<MergerPresenter> presenter;
    // The id of the task that changed last, empty until the first change arrives.
    QString latestTaskId;
    QList<TaskStatus> statuses;
    // Unlike statuses, history is never cleared, so a late change to an earlier task can still be
    // seen.
    QHash<QString, QList<TaskStatus>> history; // by task id
};

} // namespace

// Slots ending in _data supply the rows for the slot of the same name; the other fields hold media
// made once in initTestCase and shared by every test.
class tst_MergerPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void refusalReason_data();
    void refusalReason();
    void badFilesChosenTogetherGiveOneBox();
    void sameFileSameOutcomeAloneOrInCompany_data();
    void sameFileSameOutcomeAloneOrInCompany();
    void dropAndFolderTakeAudioNames_data();
    void dropAndFolderTakeAudioNames();
    void sameFileAddedOnce();
    void probeAnswersOutOfOrder();
    void answersAfterClearChangeNothing();
    void dragSwitchesToManual();
    void mergesEachFormat_data();
    void mergesEachFormat();
    void takenNameGetsNumber();
    void typedNameStaysInTheFolder_data();
    void typedNameStaysInTheFolder();
    void overwriteReplacesOnlyAfterSuccess();
    void outputOnInputIsRefused();
    void vanishedInputIsToldInPlainWords();
    void writeFailureIsToldInPlainWords_data();
    void writeFailureIsToldInPlainWords();
    void emptySourcesEncodeNothing();
    void successWithoutOutputFileFails();
    void unfinishedOutputIsRemoved_data();
    void unfinishedOutputIsRemoved();
    void cancelledRunDoesNotReachTheNext();
    void invalidOutputFolder_data();
    void invalidOutputFolder();
    void previewFollowsPlayer();

private:
    // "added", or the line of the refusal box that names the file.
    static QString outcomeOf(const Fixture& f, const QString& fileName, int boxesBefore);

    QTemporaryDir settingsDir;
    // PATH points into this folder for the whole run, so it must live as long as the test object.
    QTemporaryDir probeWrapperDir;
    test::TestMedia media;
    QStringList mixed; // five files of mixed formats, rates and channel counts
    QString slowFile;
    QString tone;      // what the stand-in ffmpeg writes as its output: a short, real WAV
    QString twoTracks; // a video with two audio tracks
    QString silentVideo;
    QString textAsMp3;
    // The formats' merges share one list of the mixed files.
    std::unique_ptr<Fixture> formats;
    // Cases refused before anything starts share one list of two files.
    std::unique_ptr<Fixture> idle;
    // Returns the shared two-file Merger with its prompts, file name and output folder put back,
    // or nullptr when its first add fails.
    Fixture* idleMerger();
};

void tst_MergerPresenter::initTestCase()
{
    // Installed first, so every process the tests start is watched; cleanupTestCase reads the
    // count of processes destroyed while still running.
    ov::test::ProcessWarnings::install();
    QVERIFY(test::isolateSettings(settingsDir));
    // Text that depends on the default locale is then formatted as the C locale does, matching the
    // expected strings.
    QLocale::setDefault(QLocale::c());
    QVERIFY2(!test::TestMedia::ffmpegProgram().isEmpty(), "ffmpeg is needed");
    QVERIFY2(!test::TestMedia::ffprobeProgram().isEmpty(), "ffprobe is needed");

    // The real ffprobe, but answering late for files whose name says "slow", so answers
    // arrive in another order than the requests.
    const QString wrapper = QDir(probeWrapperDir.path()).filePath(QStringLiteral("ffprobe"));
    // The script keeps the last argument, which is the probed path in the argument lists used
    // here. It sleeps 0.7 s when that path contains "slow" and then execs the real ffprobe with
    // the same arguments, so answers differ only in timing.
    QFile script(wrapper);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do last=\"$a\"; done\n"
                                "case \"$last\" in *slow*) sleep 0.7;; esac\nexec \"%1\" \"$@\"\n")
                     .arg(test::TestMedia::ffprobeProgram())
                     .toUtf8());
    script.close();
    // Without the owner's execute bit the wrapper could not be started in place of the real
    // ffprobe.
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    // The wrapper's folder comes first, so a lookup of ffprobe on PATH finds the wrapper before
    // the real program; ':' is the Unix PATH separator.
    qputenv("PATH", probeWrapperDir.path().toLocal8Bit() + ':' + qgetenv("PATH"));

    // The sine files in one run of ffmpeg, each output with its own length, rate, channels
    // and, above 0, "track" tag.
    static const struct
    {
        const char* name;
        int rate;
        int channels;
        double seconds;
        int track;
    } sines[] = {
        {"Track 9.mp3", 48000, 1, 1.0, 2},  {"Track 10.flac", 44100, 2, 1.2, 1},
        {"Track 1.wav", 22050, 1, 0.8, 0},  {"Track 2.opus", 48000, 2, 1.0, 3},
        {"Track 3.m4a", 44100, 2, 0.6, 4},  {"a slow one.ogg", 44100, 2, 0.5, 1},
        {"tone.wav", 8000, 1, 0.5, 0},
    };
    // One 2 s sine input at 48 kHz feeds every output, so all seven files come from a single
    // ffmpeg run.
    QStringList args{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=330:sample_rate=48000:duration=2")};
    QStringList made;
    // Each output name is followed by its own options, so they apply only to that file. For
    // example, "Track 1.wav" gets -t 0.8 -ar 22050 -ac 1 and no track tag, which makes it 0.8 s of
    // 22.05 kHz mono.
    for (const auto& sine : sines) {
        made.append(media.filePath(QString::fromUtf8(sine.name)));
        args << QStringLiteral("-t") << QString::number(sine.seconds) << QStringLiteral("-ar")
             << QString::number(sine.rate) << QStringLiteral("-ac") << QString::number(sine.channels);
        // A track of 0 means untagged; the ordering tests rely on which files carry a track number
        // and which do not.
        if (sine.track > 0)
            args << QStringLiteral("-metadata") << QStringLiteral("track=%1").arg(sine.track);
        args << made.last();
    }
    QVERIFY2(media.runFfmpeg(args), qPrintable(media.lastError()));
    // The first five entries in sines are the mixed files: mixed.at(0) is Track 9.mp3 (track 2),
    // at(1) Track 10.flac (track 1), at(2) the untagged Track 1.wav, at(3) Track 2.opus (track 3)
    // and at(4) Track 3.m4a (track 4).
    mixed = made.mid(0, 5);
    slowFile = made.at(5);
    tone = made.at(6);
    twoTracks = media.videoWithTwoAudioTracks(QStringLiteral("two-tracks.mkv"), 1.0);
    silentVideo = media.videoWithoutAudio(QStringLiteral("silent-video.mp4"), 0.5);
    textAsMp3 = media.textFile(QStringLiteral("notes.mp3"), "just some words, no sound\n");
    // All five paths are checked together; the lastError message of media then explains which one
    // failed.
    QVERIFY2(!slowFile.isEmpty() && !tone.isEmpty() && !twoTracks.isEmpty() && !silentVideo.isEmpty()
                 && !textAsMp3.isEmpty(),
             qPrintable(media.lastError()));
}

void tst_MergerPresenter::cleanupTestCase()
{
    // The shared fixtures are destroyed before the check, so any process they still own is counted
    // now rather than after the test ends.
    formats.reset();
    idle.reset();
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

void tst_MergerPresenter::init()
{
    // Settings written by one test, such as overwrite, must not reach the next.
    QSettings().clear();
}

Fixture* tst_MergerPresenter::idleMerger()
{
    // The fixture is built and filled only on first use; a failed add returns nullptr, which the
    // callers check with QVERIFY.
    if (!idle) {
        idle = std::make_unique<Fixture>();
        if (!idle->add({mixed.at(0), mixed.at(1)}))
            return nullptr;
    }
    // Each row may leave a warning, a changed name or a changed folder behind, so all three are
    // put back before the next row uses the fixture.
    idle->prompts().clear();
    idle->nameEdit()->setText(QStringLiteral("Merged Audio"));
    idle->page->setDefaultOutputFolder(idle->output.path());
    return idle.get();
}

QString tst_MergerPresenter::outcomeOf(const Fixture& f, const QString& fileName, int boxesBefore)
{
    // A file in the list is "added", whatever any box says.
    if (f.names().contains(fileName))
        return QStringLiteral("added");
    // Only boxes from index boxesBefore onward are searched, so warnings from earlier requests of
    // the same fixture are ignored.
    for (qsizetype i = boxesBefore; i < f.warnings().size(); ++i) {
        const QStringList lines = f.warnings().at(i).text.split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            // The isolated name plus ':' is matched at the start of a line, so a file whose name
            // is a prefix of another's does not match the other file's line.
            if (line.startsWith(DisplayText::isolated(fileName) + QLatin1Char(':')))
                return line;
        }
    }
    // Neither listed nor named in any box: the file was passed over without a word.
    return QStringLiteral("dropped in silence");
}

void tst_MergerPresenter::refusalReason_data()
{
    // Each row maps a message of the kind ffprobe gives, possibly over several lines, to the plain
    // reason the user sees. The moov row shows that the specific cause wins over the generic
    // "Invalid data found" on its last line.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reason");
    static const struct
    {
        const char* message;
        const char* reason;
    } cases[] = {
        {"No supported audio stream was found.", "The file holds no audio track."},
        {"/m/notes.mp3: Invalid data found when processing input",
         "The file is not an audio file, or it is damaged."},
        {"[mp3 @ 0x55bf] Failed to read frame size: Could not seek to 1049.\n/m/notes.mp3: Invalid argument",
         "The file is not an audio file, or it is damaged."},
        {"/m/stump.ogg: End of file", "The file is not an audio file, or it is damaged."},
        {"[mov,mp4,m4a,3gp,3g2,mj2 @ 0x5581] moov atom not found\n/m/a.m4a: Invalid data found when "
         "processing input",
         "The file is incomplete or damaged."},
        {"/m/gone.mp3: No such file or directory", "The file no longer exists."},
        {"/m/locked.mp3: Permission denied", "The file cannot be read: permission denied."},
        {"Unable to start FFprobe: No such file or directory",
         "FFprobe, which reads audio files, could not be started."},
        {"something nobody has seen before", "The file could not be read as audio."},
        {"", "The file could not be read as audio."},
    };
    // A row name must be readable, so the empty message's row is called "empty".
    for (const auto& c : cases)
        QTest::newRow(c.message[0] ? c.message : "empty") << QString::fromUtf8(c.message) << QString::fromUtf8(c.reason);
}

void tst_MergerPresenter::refusalReason()
{
    QFETCH(QString, message);
    QFETCH(QString, reason);
    // refusalReason is static, so it is checked without a fixture or any probe.
    QCOMPARE(MergerPresenter::refusalReason(message), reason);
}

void tst_MergerPresenter::badFilesChosenTogetherGiveOneBox()
{
    Fixture f;
    // The empty file, the missing path and the folder named like an MP3 each cover a refusal that
    // comes from the file system rather than from audio content.
    const QString empty = media.textFile(QStringLiteral("empty.wav"), QByteArray());
    const QString missing = media.filePath(QStringLiteral("missing.mp3"));
    const QString folder = QDir(media.dir()).filePath(QStringLiteral("a folder.mp3"));
    QVERIFY(QDir().mkpath(folder));
    // The good files are chosen first and last, so the box's order must follow the chosen order
    // rather than grouping good and bad files.
    QVERIFY(f.choose({mixed.at(0), textAsMp3, empty, silentVideo, missing, folder, mixed.at(1)}));
    // A short wait lets any stray second box or late row show itself before the counts are
    // checked.
    QTest::qWait(20); // nothing more may come

    // Both files carry track tags, so the list is in track order: Track 10.flac (track 1) before
    // Track 9.mp3 (track 2).
    QCOMPARE(f.names(), (QStringList{"Track 10.flac", "Track 9.mp3"}));
    QCOMPARE(f.rowNames(), f.names());
    // The refusals do not keep the page from being ready.
    QVERIFY(f.page->isReady());
    QCOMPARE(f.warnings().size(), 1);
    const Warning box = f.warnings().first();
    QCOMPARE(box.title, QStringLiteral("Unsupported audio files"));
    // Each refused file in the order chosen, with its reason in plain words.
    QCOMPARE(box.text.split(QLatin1Char('\n')),
             (QStringList{"These files were not added:", "",
                          refusalLine("notes.mp3", "The file is not an audio file, or it is damaged."),
                          refusalLine("empty.wav", "The file is empty."),
                          refusalLine("silent-video.mp4", "The file holds no audio track."),
                          refusalLine("missing.mp3", "The file does not exist."),
                          refusalLine("a folder.mp3", "This is a folder. \"Add Folder\" adds the audio files in it.")}));
    // ffprobe's own words, and where each file was, go behind the details button: each path
    // as it is on disk, so that a path copied from there finds its file.
    const QStringList blocks = box.details.split(QStringLiteral("\n\n"));
    // The five refused files give five blocks separated by blank lines; each block's first line is
    // the file's path.
    QCOMPARE(blocks.size(), 5);
    const QString textAsMp3Line = textAsMp3 + QStringLiteral("\n");
    // The block must be more than the path plus a trivial tail, so ffprobe's own message was
    // really kept.
    QVERIFY2(blocks.at(0).startsWith(textAsMp3Line) && blocks.at(0).size() > textAsMp3Line.size() + 10,
             qPrintable(blocks.at(0)));
    // The third block belongs to the silent video, the third refused file in the chosen order.
    QCOMPARE(blocks.at(2), silentVideo + QStringLiteral("\nNo supported audio stream was found."));
    // Each path must head some block exactly as given, so a path copied from the details names a
    // real file.
    for (const QString& path : {empty, silentVideo, missing, folder}) {
        QVERIFY2(std::any_of(blocks.cbegin(), blocks.cend(),
                             [&path](const QString& block) { return block.section(QLatin1Char('\n'), 0, 0) == path; }),
                 qPrintable(path));
    }
    // The directional and isolate marks used on the box's text must not leak into the details.
    static const QRegularExpression marks(QStringLiteral("[\u200E\u200F\u2066-\u2069]"));
    QVERIFY2(!box.details.contains(marks), qPrintable(box.details));

    // A single refused file says so in the singular.
    QVERIFY(f.choose({silentVideo}));
    // A second request gives a second box; the first is not merged with it.
    QCOMPARE(f.warnings().size(), 2);
    QCOMPARE(f.warnings().last().title, QStringLiteral("Unsupported audio file"));
    QCOMPARE(f.warnings().last().text,
             QStringLiteral("This file was not added:\n\n")
                 + refusalLine(QStringLiteral("silent-video.mp4"), QStringLiteral("The file holds no audio track.")));
    QCOMPARE(f.warnings().last().details, silentVideo + QStringLiteral("\nNo supported audio stream was found."));

    // Good files alone give no box.
    QVERIFY(f.choose({mixed.at(2)}));
    // The count stays at 2, so a request that refuses nothing shows no box.
    QCOMPARE(f.warnings().size(), 2);
}

void tst_MergerPresenter::sameFileSameOutcomeAloneOrInCompany_data()
{
    QTest::addColumn<QString>("route"); // how the files are named
    QTest::newRow("chosen") << QStringLiteral("choose");
    QTest::newRow("dropped") << QStringLiteral("drop");
    QTest::newRow("in a folder") << QStringLiteral("folder");
}

// Each file has the same outcome alone and beside a good file and a bad one, by every way
// of naming files. A video chosen in the Add Files dialog is judged by its probe (one with
// audio tracks is added, one without refused); the drop area and Add Folder take audio
// names only, so there videos stay out without a word.
void tst_MergerPresenter::sameFileSameOutcomeAloneOrInCompany()
{
    QFETCH(QString, route);
    // A one-byte file with an .ogg name, which the probe cannot read as audio.
    const QString broken = media.textFile(QStringLiteral("broken.ogg"), "x");
    const bool chosen = route == QLatin1String("choose");
    const QString notTaken = QStringLiteral("dropped in silence");
    // The outcome of each name does not depend on the route except for the videos: only the Add
    // Files route probes them.
    const QHash<QString, QString> expected{
        {QStringLiteral("two-tracks.mkv"), chosen ? QStringLiteral("added") : notTaken},
        {QStringLiteral("silent-video.mp4"),
         chosen ? refusalLine(QStringLiteral("silent-video.mp4"), QStringLiteral("The file holds no audio track."))
                : notTaken},
        {QStringLiteral("Track 9.mp3"), QStringLiteral("added")},
        {QStringLiteral("broken.ogg"),
         refusalLine(QStringLiteral("broken.ogg"), QStringLiteral("The file is not an audio file, or it is damaged."))},
    };
    // The first two namings test a video alone; the third puts both videos beside one good file
    // and one broken file.
    const QList<QStringList> namings{{twoTracks}, {silentVideo}, {mixed.at(0), twoTracks, broken, silentVideo}};
    for (const QStringList& named : namings) {
        // A fresh folder for each naming means Add Folder sees only the files of that naming.
        QTemporaryDir folder;
        QStringList paths;
        for (const QString& each : named) {
            // Copies keep the file names but put them in this folder, so each route names the same
            // files.
            paths.append(QDir(folder.path()).filePath(QFileInfo(each).fileName()));
            QVERIFY(QFile::copy(each, paths.last()));
        }

        Fixture f;
        if (route == QLatin1String("choose"))
            QVERIFY(f.choose(paths));
        else if (route == QLatin1String("drop"))
            QVERIFY(f.drop(paths));
        else
            QVERIFY(f.addFolder(folder.path()));
        QTest::qWait(20);

        QStringList refused;
        for (const QString& path : paths) {
            const QString name = QFileInfo(path).fileName();
            // A fresh fixture has no earlier boxes, so the search starts at 0.
            const QString outcome = outcomeOf(f, name, 0);
            QVERIFY2(outcome == expected.value(name),
                     qPrintable(QStringLiteral("%1 of %2: %3").arg(name).arg(paths.size()).arg(outcome)));
            // Only refused files count toward the one box; added and passed-over files do not.
            if (outcome != QLatin1String("added") && outcome != notTaken)
                refused.append(name);
        }
        // One box for what one request refused, and none when it refused nothing.
        QCOMPARE(f.warnings().size(), refused.isEmpty() ? 0 : 1);
    }
}

void tst_MergerPresenter::dropAndFolderTakeAudioNames_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("box"); // the refusal box's text, empty for none
    // Dropped, every audio name counts, .wma and .aiff too; a dropped folder is told. A
    // folder gives the seven formats the Merger writes, in any letter case, and nothing
    // hidden or below it.
    QTest::newRow("dropped") << QStringLiteral("drop")
                             << QStringList{".hidden.mp3", "B.WAV", "a.mp3", "c.Flac", "d.wma", "e.aiff"}
                             << QStringLiteral("This file was not added:\n\n")
                                    + refusalLine(QStringLiteral("sub"),
                                                  QStringLiteral("This is a folder. \"Add Folder\" adds the audio "
                                                                 "files in it."));
    // Add Folder takes only the formats the Merger writes, so d.wma and e.aiff stay out, and the
    // hidden file and the sub-folder's file are passed over without a box.
    QTest::newRow("in a folder") << QStringLiteral("folder") << QStringList{"B.WAV", "a.mp3", "c.Flac"}
                                 << QString();
}

void tst_MergerPresenter::dropAndFolderTakeAudioNames()
{
    QFETCH(QString, route);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    QVERIFY(dir.mkdir(QStringLiteral("sub")));
    QStringList named;
    // The names count, not what the files hold: a short tone under every name.
    for (const char* name : {"a.mp3", "B.WAV", "c.Flac", "d.wma", "e.aiff", ".hidden.mp3", "sub/g.mp3"}) {
        named.append(dir.filePath(QLatin1String(name)));
        QVERIFY(QFile::copy(tone, named.last()));
    }
    named.append(dir.filePath(QStringLiteral("f.mkv")));
    QVERIFY(QFile::copy(twoTracks, named.last()));
    named.append(dir.filePath(QStringLiteral("notes.txt")));
    QFile notes(named.last());
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("a list of songs\n") > 0);
    notes.close();
    // The sub-folder itself is dropped, which gives the folder refusal; its file is removed from
    // the drop list so that only Add Folder could reach it.
    named.append(dir.filePath(QStringLiteral("sub")));
    named.removeAll(dir.filePath(QStringLiteral("sub/g.mp3")));

    Fixture f;
    if (route == QLatin1String("drop"))
        QVERIFY(f.drop(named));
    else
        QVERIFY(f.addFolder(folder.path()));
    QTest::qWait(20); // nothing more may come

    // Sorting makes the check independent of the order mode. QStringList::sort is case-sensitive,
    // so ".hidden.mp3" comes before "B.WAV", which comes before "a.mp3".
    QStringList names = f.names();
    names.sort();
    QTEST(names, "added");
    QFETCH(QString, box);
    QCOMPARE(f.warnings().size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QCOMPARE(f.warnings().first().text, box);
}

void tst_MergerPresenter::sameFileAddedOnce()
{
    Fixture f;
    // The same path twice in one request, plus one new file, still gives two items.
    QVERIFY(f.add({mixed.at(0), mixed.at(0), mixed.at(1)}));
    // Another spelling of a listed path, or the same name in another letter case, is the
    // same item; it is skipped without a word.
    const QString upper = media.filePath(QStringLiteral("TRACK 9.MP3"));
    // A copy left by an earlier run is removed first, so QFile::copy, which does not overwrite,
    // can succeed.
    QFile::remove(upper);
    QVERIFY(QFile::copy(mixed.at(0), upper));
    // "./Track 9.mp3" is the listed file spelled another way; "TRACK 9.MP3" is a separate file
    // whose name differs only in letter case.
    QVERIFY(f.add({QDir(media.dir()).filePath(QStringLiteral("./Track 9.mp3")), upper}));
    // The upper-case copy is removed at once, so later tests that list the media folder never see
    // it.
    QFile::remove(upper);

    QCOMPARE(f.names(), (QStringList{"Track 10.flac", "Track 9.mp3"}));
    QCOMPARE(f.rowNames(), f.names());
    QVERIFY(f.warnings().isEmpty());
}

void tst_MergerPresenter::probeAnswersOutOfOrder()
{
    Fixture f;
    // Under Smart, a list with an unanswered file is in name order; the slow answer comes
    // last and turns it into track order.
    f.presenter->addPaths({slowFile, mixed.at(0), mixed.at(1), mixed.at(3)});
    // The three fast probes answer within the 0.7 s delay on most machines; the wait stops as soon
    // as only the slow one remains.
    QVERIFY(ov::test::waitWhileMoving([&] { return f.presenter->pendingProbeCount() <= 1; }, 20000));
    // On a very slow machine the late answer may already be in; the checks of the waiting
    // list then have nothing to look at.
    if (f.presenter->pendingProbeCount() == 1) {
        // While one file has no answer, Smart falls back to name order, with numbers compared by
        // value: "Track 2.opus", then "Track 9.mp3", then "Track 10.flac".
        QCOMPARE(f.names(), (QStringList{"a slow one.ogg", "Track 2.opus", "Track 9.mp3", "Track 10.flac"}));
        // Merge with a probe outstanding does nothing.
        f.presenter->requestStart();
        QVERIFY(f.services.taskManager->snapshots().isEmpty());
        QVERIFY(!f.page->isReady());
    }

    QVERIFY(ov::test::waitWhileMoving([&] { return f.presenter->pendingProbeCount() == 0; }, 20000));
    // With every answer in, all four files carry tags: the slow one and Track 10.flac both have
    // track 1 and come first, then Track 9.mp3 (track 2) and Track 2.opus (track 3).
    OV_TRY_COMPARE(f.rowNames(), (QStringList{"a slow one.ogg", "Track 10.flac", "Track 9.mp3", "Track 2.opus"}), 5000);
    QCOMPARE(f.names(), f.rowNames());
    QVERIFY(f.page->isReady());
    // No task may have been started by the earlier requestStart, even later.
    QVERIFY(f.services.taskManager->snapshots().isEmpty());
}

void tst_MergerPresenter::answersAfterClearChangeNothing()
{
    Fixture f;
    // Both names contain "slow", so the wrapper holds both answers back until after the clear.
    f.presenter->addPaths({slowFile, media.textFile(QStringLiteral("slow corrupt.mp3"))});
    // Clear All runs while both probes are still out.
    f.button(QStringLiteral("Clear All"))->click();
    QVERIFY(f.presenter->itemList().isEmpty());
    QVERIFY(ov::test::waitWhileMoving([&] { return f.presenter->pendingProbeCount() == 0; }, 20000));
    // A zero wait runs whatever the last answers queued, so a late re-add or refresh would show in
    // the checks below.
    QTest::qWait(0);
    QVERIFY(f.presenter->itemList().isEmpty());
    QCOMPARE(f.page->table()->rowCount(), 0);
    // The refusal is still told, although its file is gone.
    QCOMPARE(f.warnings().size(), 1);
    QVERIFY(f.warnings().first().text.contains(DisplayText::isolated(QStringLiteral("slow corrupt.mp3"))
                                               + QStringLiteral(": ")));
}

void tst_MergerPresenter::dragSwitchesToManual()
{
    Fixture f;
    QVERIFY(f.add({mixed.at(0), mixed.at(1), mixed.at(2)}));
    QCOMPARE(f.names(), (QStringList{"Track 1.wav", "Track 9.mp3", "Track 10.flac"}));
    // The spy watches the page's own order signal, so the test can see whether the switch to
    // Manual is reported back through it.
    QSignalSpy orders(f.page.get(), &MergerPage::mergeOrderChanged);
    // Row 0 (Track 1.wav) moves to the end, which gives Track 9.mp3, Track 10.flac, Track 1.wav.
    emit f.page->rowMoveRequested(0, 2);
    QCOMPARE(f.names(), (QStringList{"Track 9.mp3", "Track 10.flac", "Track 1.wav"}));
    QCOMPARE(f.rowNames(), f.names());
    QCOMPARE(f.presenter->mergeOrderMode(), int(MergerOrder::Manual));
    QCOMPARE(f.combo(0)->currentText(), QStringLiteral("Manual"));
    // The switch to Manual comes from the presenter setting the combo; the page must not emit
    // mergeOrderChanged for it.
    QCOMPARE(orders.count(), 0);
    // Manual appends new files at the end.
    QVERIFY(f.add({mixed.at(4)}));
    QCOMPARE(f.names().last(), QStringLiteral("Track 3.m4a"));
    // Track order by the combo.
    f.combo(0)->setCurrentIndex(MergerOrder::TrackDescending);
    QCOMPARE(f.names(), (QStringList{"Track 3.m4a", "Track 9.mp3", "Track 10.flac", "Track 1.wav"}));
    // With one untagged file in the list, Smart orders by name; Track 3.m4a now sits between Track
    // 1.wav and Track 9.mp3.
    f.combo(0)->setCurrentIndex(MergerOrder::Smart);
    QCOMPARE(f.names(), (QStringList{"Track 1.wav", "Track 3.m4a", "Track 9.mp3", "Track 10.flac"}));
    // Removing a row leaves the rest in their current order, without a re-sort.
    emit f.page->removeRowRequested(0);
    QCOMPARE(f.names(), (QStringList{"Track 3.m4a", "Track 9.mp3", "Track 10.flac"}));
}

void tst_MergerPresenter::mergesEachFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("qualityIndex");
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("sampleRate");

    // Smart puts the untagged 22.05 kHz WAV first, so "same as source" means 22050 Hz.
    static const struct {
        const char* name;
        const char* format;
        int qualityIndex;
        int rateIndex;
        const char* codec;
        int sampleRate;
    } cases[] = {
        {"mp3 as source", "MP3", 0, 0, "mp3", 22050},
        {"wav 44100", "WAV", 0, 1, "pcm_s16le", 44100},
        {"m4a 48000", "M4A", 3, 2, "aac", 48000},
        {"aac 32000", "AAC", 2, 3, "aac", 32000},
        {"flac as source", "FLAC", 0, 0, "flac", 22050},
        {"ogg 22050 at 192 (clamped)", "OGG", 2, 0, "vorbis", 22050},
        {"ogg 22050 at 320 (clamped)", "OGG", 1, 0, "vorbis", 22050},
        {"opus 320", "OPUS", 1, 0, "opus", 48000},
    };
    // The row name is passed separately from the format, so two OGG rows can test different
    // quality indexes.
    for (const auto& c : cases) {
        QTest::newRow(c.name) << QString::fromLatin1(c.format) << c.qualityIndex << c.rateIndex
                              << QString::fromLatin1(c.codec) << c.sampleRate;
    }
}

void tst_MergerPresenter::mergesEachFormat()
{
    QFETCH(QString, format);
    QFETCH(int, qualityIndex);
    QFETCH(int, rateIndex);
    QFETCH(int, sampleRate);

    // The five files are added only for the first row, and later rows reuse the list.
    if (!formats) {
        formats = std::make_unique<Fixture>();
        QVERIFY(formats->add(mixed));
    }
    Fixture& f = *formats;
    f.prompts().clear();
    // Outputs of earlier rows are removed; otherwise "Merged Audio" would already be taken and the
    // expected file name would differ.
    for (const QString& earlier : f.outputEntries())
        QVERIFY(QFile::remove(f.outputFile(earlier)));
    // Track 1.wav is untagged, so Smart orders by name and puts the 22.05 kHz WAV first; "same as
    // source" therefore means 22050 Hz.
    QCOMPARE(f.names().first(), QStringLiteral("Track 1.wav"));
    f.combo(1)->setCurrentText(format);
    f.combo(2)->setCurrentIndex(qualityIndex);
    // The rate combo is left alone for OPUS, whose row expects 48000 Hz whatever the index says.
    if (format != QLatin1String("OPUS"))
        f.combo(3)->setCurrentIndex(rateIndex);
    QVERIFY(f.merge());

    const TaskSnapshot task = f.task();
    QCOMPARE(task.status, TaskStatus::Succeeded);
    QCOMPARE(task.message, QStringLiteral("Completed"));
    QCOMPARE(task.toolId, QStringLiteral("merger"));
    QCOMPARE(task.title, QStringLiteral("Merge audio files"));
    // The default file name is "Merged Audio", and the extension is the format in lower case, for
    // example "Merged Audio.flac".
    const QString expected = f.outputFile(QStringLiteral("Merged Audio.") + format.toLower());
    QCOMPARE(task.outputPath, expected);
    // statuses was cleared by merge(), so it holds only this task's changes: Queued first, Running
    // at some point, Succeeded last.
    QCOMPARE(f.statuses.first(), TaskStatus::Queued);
    QCOMPARE(f.statuses.last(), TaskStatus::Succeeded);
    QVERIFY(f.statuses.contains(TaskStatus::Running));
    QCOMPARE(f.outputEntries(), QStringList{QFileInfo(expected).fileName()});
    // On success the output folder is opened once.
    QCOMPARE(f.prompts().openedFolders, QStringList{f.output.path()});
    QVERIFY(f.warnings().isEmpty());
    QVERIFY(!f.page->isRunning());

    // The expected length is the sum of the probed durations of all five inputs.
    qint64 totalMs = 0;
    for (const MergerItem& item : f.presenter->itemList())
        totalMs += item.info.durationMs;
    const Decoded decoded(expected);
    QTEST(decoded.codec, "codec");
    QCOMPARE(decoded.sampleRate, sampleRate);
    // Some inputs are stereo, and the expected output is stereo in every format.
    QCOMPARE(decoded.channels, 2);
    // Up to 50 ms per input is allowed for frame padding and rounding; with five inputs that is
    // 250 ms either way.
    QVERIFY2(qAbs(decoded.durationMs - totalMs) <= 50 * mixed.size(),
             qPrintable(QStringLiteral("%1 ms against %2 ms").arg(decoded.durationMs).arg(totalMs)));
}

void tst_MergerPresenter::takenNameGetsNumber()
{
    Fixture f;
    // The name is taken by a file that must survive untouched.
    QVERIFY(writeFile(f.outputFile(QStringLiteral("Merged Audio.wav")), "someone else's"));
    QVERIFY(f.add({mixed.at(0), mixed.at(1)}));
    f.combo(1)->setCurrentText(QStringLiteral("WAV"));
    // A name typed with blanks around it is the name.
    f.nameEdit()->setText(QStringLiteral("  Merged Audio "));
    {
        // The fake ffmpeg copies the tone to whatever output it is given; the block ends its
        // lifetime before the checks below.
        test::FakeFfmpegOnPath fake(QStringLiteral(FAKE_FFMPEG), "--write-output " + tone.toUtf8());
        QVERIFY(fake.isReady());
        QVERIFY(f.merge());
    }
    QCOMPARE(f.task().status, TaskStatus::Succeeded);
    // Overwrite is off, so the taken name gets " (2)" before the extension; the blanks typed
    // around the name are trimmed first.
    QCOMPARE(f.task().outputPath, f.outputFile(QStringLiteral("Merged Audio (2).wav")));
    QVERIFY(f.presenter->currentJob().overwrite == false);
    QCOMPARE(contents(f.outputFile(QStringLiteral("Merged Audio.wav"))), QByteArray("someone else's"));
    QCOMPARE(contents(f.task().outputPath), contents(tone));
}

void tst_MergerPresenter::typedNameStaysInTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("up and out") << QStringLiteral("../escaped");
    QTest::newRow("into a sub-folder") << QStringLiteral("sub/name");
    QTest::newRow("backslash") << QStringLiteral("..\\escaped");
    QTest::newRow("dot dot") << QStringLiteral("..");
    QTest::newRow("dot") << QStringLiteral(" . ");
}

void tst_MergerPresenter::typedNameStaysInTheFolder()
{
    QFETCH(QString, name);
    Fixture* merger = idleMerger();
    QVERIFY(merger);
    Fixture& f = *merger;
    // The shared fixture's output folder must stay empty, so this row's folder is a sub-folder of
    // it, with "sub" inside for the "sub/name" case.
    const QString inner = f.outputFile(QStringLiteral("inner"));
    QVERIFY(QDir().mkpath(inner + QStringLiteral("/sub")));
    // The folder is set after idleMerger, which would otherwise put it back to the fixture's
    // default.
    f.page->setDefaultOutputFolder(inner);
    f.nameEdit()->setText(name);
    {
        // Were it to run, the stand-in would write a real file wherever it was told.
        test::FakeFfmpegOnPath fake(QStringLiteral(FAKE_FFMPEG), "--write-output " + tone.toUtf8());
        f.button(QStringLiteral("Merge"))->click();
        // The box should come without any task; a short extra wait gives a merge that did start
        // time to write something.
        OV_TRY_COMPARE(f.warnings().size(), 1, 5000);
        QTest::qWait(50);
    }
    QCOMPARE(f.warnings().first().title, QStringLiteral("Invalid file name"));
    // The name is shown trimmed, so " . " is reported as ".".
    QCOMPARE(f.warnings().first().text,
             QStringLiteral("The file name must not name a folder: %1").arg(DisplayText::isolated(name.trimmed())));
    // No task, no run and no file, neither in the outer folder nor in inner or inner/sub.
    QVERIFY(f.services.taskManager->snapshots().isEmpty());
    QVERIFY(!f.page->isRunning());
    QCOMPARE(f.outputEntries(), QStringList());
    QCOMPARE(QDir(inner).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(inner + QStringLiteral("/sub")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_MergerPresenter::overwriteReplacesOnlyAfterSuccess()
{
    Fixture f;
    // Overwrite on means the existing file is the target, so the test checks whether it survives
    // the failed run.
    f.services.settings->setOverwriteExisting(true);
    const QString existing = f.outputFile(QStringLiteral("Merged Audio.flac"));
    QVERIFY(writeFile(existing, "the earlier merge"));

    // A failure leaves the earlier file as it was and no temporary file behind.
    const QString doomed = media.sine(QStringLiteral("doomed.wav"), 8000, 1, 0.5);
    // doomed.wav is probed while it exists, so it enters the list with a length.
    QVERIFY(f.add({mixed.at(0), doomed}));
    f.combo(1)->setCurrentText(QStringLiteral("FLAC"));
    // Removing the file after the probe makes the merge itself fail.
    QVERIFY(QFile::remove(doomed));
    QVERIFY(f.merge());
    QCOMPARE(f.task().status, TaskStatus::Failed);
    // The earlier file keeps its bytes and stands alone in the folder, so no temporary file is
    // left behind.
    QCOMPARE(contents(existing), QByteArray("the earlier merge"));
    QCOMPARE(f.outputEntries(), QStringList{QStringLiteral("Merged Audio.flac")});

    // Success replaces it.
    QCOMPARE(f.names().first(), QStringLiteral("doomed.wav"));
    // doomed.wav is untagged and sorts by name before Track 9.mp3, so row 0 is the removed file.
    emit f.page->removeRowRequested(0);
    QVERIFY(f.add({mixed.at(1)}));
    {
        test::FakeFfmpegOnPath fake(QStringLiteral(FAKE_FFMPEG), "--write-output " + tone.toUtf8());
        QVERIFY(f.merge());
    }
    QCOMPARE(f.task().status, TaskStatus::Succeeded);
    // With overwrite on, the existing name is reused rather than numbered, and its bytes are now
    // the tone's.
    QCOMPARE(f.task().outputPath, existing);
    QCOMPARE(f.outputEntries(), QStringList{QStringLiteral("Merged Audio.flac")});
    QCOMPARE(contents(existing), contents(tone));
}

void tst_MergerPresenter::outputOnInputIsRefused()
{
    Fixture f;
    f.services.settings->setOverwriteExisting(true);
    // The input sits at the exact path the default name and MP3 format would write to.
    const QString input = f.outputFile(QStringLiteral("Merged Audio.mp3"));
    QVERIFY(QFile::copy(mixed.at(0), input));
    const qint64 size = QFileInfo(input).size();
    QVERIFY(f.add({input, mixed.at(1)}));
    QVERIFY(f.merge());
    QCOMPARE(f.task().status, TaskStatus::Failed);
    QCOMPARE(f.task().message, QStringLiteral("The output file would replace the source file."));
    QCOMPARE(f.warnings().size(), 1);
    QCOMPARE(f.warnings().first().title, QStringLiteral("Merge failed"));
    // The input's size is unchanged, so it was never opened for writing.
    QCOMPARE(QFileInfo(input).size(), size);
    QCOMPARE(f.outputEntries(), QStringList{QStringLiteral("Merged Audio.mp3")});
    QVERIFY(!f.page->isRunning());
}

void tst_MergerPresenter::vanishedInputIsToldInPlainWords()
{
    Fixture f;
    const QString vanishing = media.sine(QStringLiteral("vanishing.mp3"), 8000, 1, 0.5);
    QVERIFY(f.add({mixed.at(1), vanishing}));
    // The file goes after its probe, so only the merge finds it missing.
    QVERIFY(QFile::remove(vanishing));
    QVERIFY(f.merge());
    const TaskSnapshot task = f.task();
    QCOMPARE(task.status, TaskStatus::Failed);
    // The task and the box say the same in plain words; ffmpeg's own are the box's details.
    QCOMPARE(task.message, QStringLiteral("A file or folder that the job needs no longer exists."));
    // A failed task has no output path, and nothing is written or opened.
    QVERIFY(task.outputPath.isEmpty());
    QCOMPARE(f.warnings().size(), 1);
    QCOMPARE(f.warnings().first().title, QStringLiteral("Merge failed"));
    QCOMPARE(f.warnings().first().text, task.message);
    QVERIFY2(f.warnings().first().details.contains(QStringLiteral("No such file or directory")),
             qPrintable(f.warnings().first().details));
    QVERIFY(f.outputEntries().isEmpty());
    QVERIFY(f.prompts().openedFolders.isEmpty());
    QVERIFY(!f.page->isRunning());
}

void tst_MergerPresenter::writeFailureIsToldInPlainWords_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("text");
    // What ffmpeg writes when an output cannot be written: stream guesses, addresses, then
    // the cause somewhere in the middle.
    const QByteArray head =
        "[aist#0:0/pcm_s16le @ 0x55d1c2f4a8c0] Guessed Channel Layout: mono\n"
        "[aist#1:0/mp3 @ 0x55d1c2f4b2c0] Guessed Channel Layout for Input Stream #1.0 : stereo\n"
        "Stream mapping:\n  Stream #0:0 (pcm_s16le) -> aresample:default\n";
    // The row's log contains "No space left on device", which should become the plain reason.
    QTest::newRow("disk full")
        << head + "[out#0/mp3 @ 0x55d1c2f51a40] Error writing trailer: No space left on device\n"
                  "[aost#0:0 @ 0x55d1c2f4e100] Error submitting a packet to the muxer: No space left on device\n"
        << QStringLiteral("The disk is full.");
    // Without a known cause, the general reason is given.
    QTest::newRow("something else")
        << head + "[mp3 @ 0x55d1c2f51a40] Error muxing a packet\nConversion failed!\n"
        << QStringLiteral("FFmpeg could not finish the job.");
}

void tst_MergerPresenter::writeFailureIsToldInPlainWords()
{
    QFETCH(QByteArray, log);
    QFETCH(QString, text);
    Fixture f;
    QVERIFY(f.add({mixed.at(0), mixed.at(1)}));
    {
        // Writes the row's log and ends with code 1.
        test::ScriptedFfmpegOnPath failing(log, 1);
        QVERIFY(failing.isReady());
        QVERIFY(f.merge());
    }
    QCOMPARE(f.task().status, TaskStatus::Failed);
    QCOMPARE(f.warnings().size(), 1);
    const Warning box = f.warnings().first();
    QCOMPARE(box.title, QStringLiteral("Merge failed"));
    QCOMPARE(box.text, text);
    QCOMPARE(f.task().message, text);
    // ffmpeg's log is the details, without the addresses in its tags.
    QCOMPARE(box.details, QString::fromUtf8(log).trimmed().remove(QRegularExpression(QStringLiteral(" @ 0x[0-9a-f]+"))));
    // The bracketed tag keeps its stream name once " @ 0x…" is taken out.
    QVERIFY(box.details.contains(QStringLiteral("[aist#1:0/mp3] Guessed Channel Layout")));
    QVERIFY(f.outputEntries().isEmpty());
}

void tst_MergerPresenter::emptySourcesEncodeNothing()
{
    // Two WAV files of 0 samples: ffmpeg ends well but writes no audio.
    const QString first = media.filePath(QStringLiteral("header only 1.wav"));
    // Each file is made with -t 0, so it holds a header and no samples.
    const QString second = media.filePath(QStringLiteral("header only 2.wav"));
    for (const QString& path : {first, second}) {
        QVERIFY(media.runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                 QStringLiteral("anullsrc=r=8000:cl=mono"), QStringLiteral("-t"),
                                 QStringLiteral("0"), path}));
    }
    Fixture f;
    // Readiness is awaited on the page directly, with a 20 s limit, before the first merge.
    f.presenter->addPaths({first, second});
    OV_TRY_VERIFY(f.page->isReady(), 20000);
    // Both formats are tried on the same list; each run must fail on its own.
    for (const QString& format : {QStringLiteral("MP3"), QStringLiteral("FLAC")}) {
        // The prompts are cleared for each format, so the counts below cover only that run.
        f.prompts().clear();
        f.combo(1)->setCurrentText(format);
        QVERIFY(f.merge());
        QCOMPARE(f.task().status, TaskStatus::Failed);
        QCOMPARE(f.warnings().size(), 1);
        QCOMPARE(f.warnings().first().title, QStringLiteral("Merge failed"));
        QVERIFY2(f.warnings().first().text.contains(QStringLiteral("nothing was encoded"), Qt::CaseInsensitive),
                 qPrintable(f.warnings().first().text));
        QVERIFY(f.outputEntries().isEmpty());
        QVERIFY(f.prompts().openedFolders.isEmpty());
    }
}

void tst_MergerPresenter::successWithoutOutputFileFails()
{
    // ffmpeg ends well, but its file is gone (its folder was removed while it wrote): the
    // stand-in ends well without writing anything.
    Fixture f;
    QVERIFY(f.add({mixed.at(0), mixed.at(1)}));
    {
        // The fake only reports progress and exits well, writing no file.
        test::FakeFfmpegOnPath fake(QStringLiteral(FAKE_FFMPEG), "--progress 3");
        QVERIFY(fake.isReady());
        QVERIFY(f.merge());
    }
    QCOMPARE(f.task().status, TaskStatus::Failed);
    QVERIFY(f.task().outputPath.isEmpty());
    QCOMPARE(f.warnings().size(), 1);
    QCOMPARE(f.warnings().first().title, QStringLiteral("Merge failed"));
    QCOMPARE(f.warnings().first().text, QStringLiteral("No output file was produced."));
    QVERIFY(f.prompts().openedFolders.isEmpty());
    QVERIFY(!f.page->isRunning());
    // After the failure the page is back to idle, with Merge enabled again.
    QVERIFY(f.button(QStringLiteral("Merge"))->isEnabled());
}

void tst_MergerPresenter::unfinishedOutputIsRemoved_data()
{
    QTest::addColumn<QByteArray>("fake");   // what the stand-in does after writing its output
    QTest::addColumn<QString>("ending");    // "ends", "cancel" or "quit"
    QTest::addColumn<bool>("existing");     // overwrite on, over a file that was there
    QTest::addColumn<TaskStatus>("status");

    static const struct
    {
        const char* name;
        const char* fake;
        const char* ending;
        TaskStatus status;
    } cases[] = {
        {"ffmpeg fails", "--exit 1", "ends", TaskStatus::Failed},
        {"ffmpeg is killed", "--crash", "ends", TaskStatus::Failed},
        {"user cancels", "--quit-on-q", "cancel", TaskStatus::Cancelled},
        {"program quits", "--quit-on-q", "quit", TaskStatus::Cancelled},
    };
    // Each ending is tried both with a new file and over an existing one, which gives eight rows.
    for (const auto& c : cases) {
        for (const bool existing : {false, true}) {
            QTest::addRow("%s, %s", c.name, existing ? "over an existing file" : "new file")
                << QByteArray(c.fake) << QString::fromLatin1(c.ending) << existing << c.status;
        }
    }
}

void tst_MergerPresenter::unfinishedOutputIsRemoved()
{
    QFETCH(QByteArray, fake);
    QFETCH(QString, ending);
    QFETCH(bool, existing);
    QFETCH(TaskStatus, status);

    Fixture f;
    f.services.settings->setOverwriteExisting(existing);
    const QString output = f.outputFile(QStringLiteral("Merged Audio.mp3"));
    if (existing)
        QVERIFY(writeFile(output, "keep me"));
    QVERIFY(f.add({mixed.at(0), mixed.at(1)}));

    // The fake first writes the tone as its output, then does what the row asks: exits with 1,
    // crashes, or waits for "q".
    test::FakeFfmpegOnPath stand(QStringLiteral(FAKE_FFMPEG), "--write-output " + tone.toUtf8() + ' ' + fake);
    QVERIFY(stand.isReady());
    f.button(QStringLiteral("Merge"))->click();
    // The task id is taken as soon as the task is queued, so later lookups find it even after the
    // presenter is gone.
    OV_TRY_VERIFY(!f.latestTaskId.isEmpty(), 5000);
    const QString taskId = f.latestTaskId;
    // For cancel and quit, the test waits for exactly one temporary ".partial-" file, so there is
    // something that must be removed.
    if (ending != QLatin1String("ends")) {
        // The stand-in has written its whole output and waits.
        OV_TRY_COMPARE(f.outputEntries().filter(QStringLiteral(".partial-")).size(), 1, 20000);
        QVERIFY(f.page->isRunning());
        // Resetting the presenter while it runs plays the program quitting; the task must still
        // end as cancelled.
        if (ending == QLatin1String("cancel"))
            f.button(QStringLiteral("Cancel"))->click();
        else
            f.presenter.reset();
    }
    OV_TRY_VERIFY(isFinal(f.task().status), 20000);
    QCOMPARE(f.task().id, taskId);
    QCOMPARE(f.task().status, status);
    // The final status is reported exactly once, and it is the task's last change.
    QCOMPARE(f.history.value(taskId).last(), status);
    QCOMPARE(f.history.value(taskId).count(status), 1);
    // No ffmpeg process may outlive the task's end.
    QCOMPARE(FfmpegProcess::runningProcessCount(), 0);
    if (status == TaskStatus::Cancelled) {
        QCOMPARE(f.task().message, QStringLiteral("Cancelled"));
        QVERIFY(f.warnings().isEmpty());
    } else {
        QCOMPARE(f.warnings().size(), 1);
        QCOMPARE(f.warnings().first().title, QStringLiteral("Merge failed"));
    }
    QVERIFY(f.prompts().openedFolders.isEmpty());
    // Over an existing file, only the original remains, with its bytes; for a new file, nothing
    // remains.
    if (existing) {
        QCOMPARE(f.outputEntries(), QStringList{QStringLiteral("Merged Audio.mp3")});
        QCOMPARE(contents(output), QByteArray("keep me"));
    } else {
        QCOMPARE(f.outputEntries(), QStringList());
    }
    // The page is checked only when the presenter still exists; in the quit rows it has been
    // reset.
    if (f.presenter)
        QVERIFY(!f.page->isRunning());
}

void tst_MergerPresenter::cancelledRunDoesNotReachTheNext()
{
    Fixture f;
    QVERIFY(f.add({mixed.at(0), mixed.at(1)}));
    QString first;
    {
        test::FakeFfmpegOnPath stand(QStringLiteral(FAKE_FFMPEG), "--write-output " + tone.toUtf8() + " --quit-on-q");
        f.button(QStringLiteral("Merge"))->click();
        // The first run has written its temporary file and is waiting for "q".
        OV_TRY_COMPARE(f.outputEntries().filter(QStringLiteral(".partial-")).size(), 1, 20000);
        first = f.latestTaskId;
        f.button(QStringLiteral("Cancel"))->click();
        // Cancel is confirmed before the next merge is started.
        OV_TRY_COMPARE(f.task().status, TaskStatus::Cancelled, 20000);
    }
    // The next merge goes as soon as it may; the first one's process is still on its way out.
    {
        // This fake exits on its own, so the second merge can succeed while the first process may
        // still be shutting down.
        test::FakeFfmpegOnPath stand(QStringLiteral(FAKE_FFMPEG), "--write-output " + tone.toUtf8());
        QVERIFY(f.merge());
    }
    QVERIFY(f.latestTaskId != first);
    QCOMPARE(f.task().status, TaskStatus::Succeeded);
    // The first task's history must end at Cancelled and stay there.
    QCOMPARE(f.history.value(first),
             (QList<TaskStatus>{TaskStatus::Queued, TaskStatus::Cancelled}));
    // The extra wait gives any late change from the first process time to arrive; the history's
    // size must still be two.
    QTest::qWait(50);
    QCOMPARE(f.history.value(first).size(), 2);
    // Only the second run's file is left, under the free default name.
    QCOMPARE(f.outputEntries(), QStringList{QStringLiteral("Merged Audio.mp3")});
}

void tst_MergerPresenter::invalidOutputFolder_data()
{
    QTest::addColumn<QString>("folder");
    // Rows cover a blank folder, a relative path, an ffmpeg protocol name and a path below an
    // existing file.
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
    QTest::newRow("relative") << QStringLiteral("relative/out");
    QTest::newRow("protocol") << QStringLiteral("pipe:");
    QTest::newRow("under a file") << QStringLiteral("/etc/hostname/out");
}

void tst_MergerPresenter::invalidOutputFolder()
{
    QFETCH(QString, folder);
    Fixture* merger = idleMerger();
    QVERIFY(merger);
    Fixture& f = *merger;
    // The folder is set after idleMerger, so this row's value is the one in use.
    f.page->setDefaultOutputFolder(folder);
    f.button(QStringLiteral("Merge"))->click();
    OV_TRY_COMPARE(f.warnings().size(), 1, 5000);
    QCOMPARE(f.warnings().first().title, QStringLiteral("Invalid output folder"));
    // The folder is shown trimmed, so "   " is reported as an empty name.
    QCOMPARE(f.warnings().first().text,
             QStringLiteral("Unable to create output folder: %1").arg(DisplayText::isolated(folder.trimmed())));
    QVERIFY(f.services.taskManager->snapshots().isEmpty());
    QVERIFY(!f.page->isRunning());
    // A relative folder must not have been created in the working directory.
    QVERIFY(!QFileInfo::exists(QStringLiteral("relative")));
}

void tst_MergerPresenter::previewFollowsPlayer()
{
    Fixture f;
    QVERIFY(f.add({mixed.at(1), mixed.at(2)}));
    MediaPlayerService* player = f.services.mediaPlayer.get();
    QTableWidget* list = f.page->table();
    // Column 3 holds each row's preview button, whose tooltip shows whether that row is playing.
    const auto tipOf = [list](int row) {
        return list->cellWidget(row, 3)->findChild<QPushButton*>()->toolTip();
    };
    // Clicking row 1's button loads that row's path into the shared player and starts it.
    list->cellWidget(1, 3)->findChild<QPushButton*>()->click();
    QCOMPARE(player->currentPath(), f.presenter->itemList().at(1).path);
    OV_TRY_VERIFY(player->isPlaying(), 10000);
    OV_TRY_COMPARE(tipOf(1), QStringLiteral("Stop preview"), 5000);
    QCOMPARE(tipOf(0), QStringLiteral("Play preview"));
    // The playing row again stops it.
    list->cellWidget(1, 3)->findChild<QPushButton*>()->click();
    OV_TRY_VERIFY(!player->isPlaying(), 5000);
    OV_TRY_COMPARE(tipOf(1), QStringLiteral("Play preview"), 5000);
    // Another page's file marks no row.
    player->load(mixed.at(4));
    // A file that is not in the list is played straight through the service, as another page would
    // do.
    player->play();
    OV_TRY_VERIFY(player->isPlaying(), 10000);
    // Neither row shows Stop for a path that is not in its list.
    QCOMPARE(tipOf(0), QStringLiteral("Play preview"));
    QCOMPARE(tipOf(1), QStringLiteral("Play preview"));
    player->stop();
}

QTEST_MAIN(tst_MergerPresenter)
#include "tst_mergerpresenter.moc"
