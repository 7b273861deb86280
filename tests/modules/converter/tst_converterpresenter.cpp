/*
 * Runs ConverterPresenter end to end with a real ConverterPage and the TestServices bundle. Media
 * fixtures are copied into a per-test temporary work folder, added through the presenter, and
 * converted either by the real ffmpeg or by a fake one that FakeFfmpegOnPath puts first on the
 * path. Page buttons and signals drive the presenter. Results are read from itemList,
 * batchFailures, the page's widgets, the files left on disk, and a log of every TaskSnapshot the
 * task manager emits. init builds services, page and presenter in that order and cleanup destroys
 * them in reverse. Settings are redirected once for the whole run, and the count from
 * ProcessWarnings::destroyedWhileRunning must be zero at the end.
 */
#include "ConverterPage.h"
#include "ConverterPresenter.h"
#include "ConverterWorker.h"
#include "DialogAnswer.h"
#include "DisplayText.h"
#include "EventLoopTurns.h"
#include "FakeFfmpegOnPath.h"
#include "FfmpegProcess.h"
#include "FixedProbeOnPath.h"
#include "ProcessWarnings.h"
#include "ReadOnlyFolder.h"
#include "TestFiles.h"
#include "TestMedia.h"
#include "TestServices.h"
#include "TestWait.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ov;

namespace {

// Title of the protected-files dialog. test::DialogAnswer uses it to find the dialog it answers.
const QString kProtectedTitle = QStringLiteral("Protected audio is not supported");

// The three statuses that end a task. startAndWait and refusalsTakeOneTurnEach wait for the last
// logged snapshot to be one of these.
bool isTerminal(TaskStatus status)
{
    return status == TaskStatus::Succeeded || status == TaskStatus::Failed
           || status == TaskStatus::Cancelled;
}

using ov::test::contents;
using ov::test::writeFile;

QStringList entries(const QString& folder)
{
    // Hidden and system files are included, so partial outputs and lock files with leading dots
    // are seen. Sorting by name keeps list comparisons stable.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Every file below `folder` that matches `patterns`, at any depth.
QStringList filesBelow(const QString& folder, const QStringList& patterns)
{
    QStringList found;
    // Subdirectories makes the walk recursive. It is used to show that no .mp3 is left anywhere
    // under the work folder.
    QDirIterator it(folder, patterns, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    return found;
}

} // namespace

// Fixtures and the settings folder are made once in initTestCase and only ever copied. The work
// folder, services, page and presenter are made new for every test.
class tst_ConverterPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void importArrivesTenPerTurn();
    void duplicatesAndNonFilesAreSkipped();
    void folderScanFindsAudioAtAnyDepth();
    void probeResults();
    void protectedFilesDialog_data();
    void protectedFilesDialog();
    void nothingConvertibleKeepsStartDisabled();
    void batchWithFailures();
    void laterBatchLeavesDoneItemsAlone();
    void outputFolderChecks_data();
    void outputFolderChecks();
    void outputNeverReplacesSource_data();
    void outputNeverReplacesSource();
    void cancelInTheMiddle();
    void followsTheOutputRoot();

    void outputNeverLandsOnAnotherSource();
    void hardLinkedOutputIsTheSource();
    void sourcesNamedWithControlCharacters();
    void failedRunKeepsTheExistingOutput();
    void nameTakenAfterTheStartIsKept();
    void nameTakenWhileAnotherEncodesKeepsTheResult();
    void noFreeNameIsSaidPlainly();
    void emptySourceFailsInEveryFormat_data();
    void emptySourceFailsInEveryFormat();
    void partlyReadableSourceIsDoneWithANote();
    void choosersGoThroughPrompts();
    void outputFolderRemovedMidJob();
    void unfinishedRunsLeaveNothing_data();
    void unfinishedRunsLeaveNothing();
    void secondStartDuringABatchStartsNothing();
    void refusalsTakeOneTurnEach_data();
    void refusalsTakeOneTurnEach();

private:
    QString copyFixture(const QString& fixture, const QString& relativePath) const;
    QString outputFolder() const;
    void addAndWait(const QStringList& paths);
    bool startAndWait();
    ConverterItem itemNamed(const QString& fileName) const;
    QString rowStatus(const QString& path) const;
    QPushButton* pageButton(const QString& text) const;
    QLabel* messageLabel() const;

    // The fake ffmpeg stands in while the object lives: it copies `writes` to the output
    // path, then does what `then` says (fakeffmpeg.cpp's options).
    std::unique_ptr<test::FakeFfmpegOnPath> fakeFfmpeg(const QString& writes, const QByteArray& then = {}) const;
    // Tests queue answers into fileLists and folders, and read back chooserTitles,
    // lastNameFilters, openedFolders and warnings.
    test::RecordingPrompts& prompts() const { return *m_services->prompts; }

    // Lives for the whole test case, so every test reads and writes settings in the same isolated
    // place.
    QTemporaryDir m_settingsDir;
    test::TestMedia m_media;
    // Maps a fixture kind such as "wav" or "drm" to the generated file that copyFixture copies
    // from.
    QHash<QString, QString> m_fixtures;

    // Replaced in each init. copyFixture and outputFolder both resolve against it.
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<test::TestServices> m_services;
    std::unique_ptr<ConverterPage> m_page;
    std::unique_ptr<ConverterPresenter> m_presenter;
    // Every snapshot in the order emitted, cleared in init. Tests read its first entry (creation)
    // and last entry (outcome).
    QList<TaskSnapshot> m_taskLog;
};

void tst_ConverterPresenter::initTestCase()
{
    // Installed before anything starts a process, so every run in the test case is covered.
    ov::test::ProcessWarnings::install();

    QVERIFY(m_settingsDir.isValid());
    QVERIFY(ov::test::isolateSettings(m_settingsDir));

    // A DRM value under asf_protection_type. Files carrying this tag are expected to come out as
    // "DRM Protected".
    const QMap<QString, QString> drmTags{{QStringLiteral("asf_protection_type"),
                                          QStringLiteral("DRM")}};
    m_fixtures = {
        {QStringLiteral("wav"), m_media.sine(QStringLiteral("tone.wav"), 44100, 2, 1.0)},
        {QStringLiteral("flac"), m_media.sine(QStringLiteral("tone.flac"), 48000, 1, 1.0)},
        {QStringLiteral("mp3"), m_media.sine(QStringLiteral("tone.mp3"), 44100, 2, 1.0)},
        {QStringLiteral("drm"), m_media.tagged(QStringLiteral("drm.mp3"), drmTags, 1.0)},
        {QStringLiteral("video"), m_media.videoWithTwoAudioTracks(QStringLiteral("clip.mp4"), 1.0)},
        {QStringLiteral("silentVideo"),
         m_media.videoWithoutAudio(QStringLiteral("silent.mp4"), 1.0)},
        {QStringLiteral("text"), m_media.textFile(QStringLiteral("notes.txt"))},
        // A stream without a single sample: ffmpeg exits 0 but encodes nothing.
        {QStringLiteral("empty"), m_media.silence(QStringLiteral("empty.wav"), 44100, 2, 0.0)},
        // What the fake ffmpeg leaves as a finished output.
        {QStringLiteral("small"), m_media.sine(QStringLiteral("small.wav"), 8000, 1, 0.5)},
    };
    // An empty path means generation failed. The message names the fixture and the media helper's
    // last error.
    for (auto it = m_fixtures.cbegin(); it != m_fixtures.cend(); ++it)
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key() + QLatin1String(": ") + m_media.lastError()));
}

void tst_ConverterPresenter::cleanupTestCase()
{
    ov::test::ProcessWarnings::uninstall();
    // Uninstalled first, then the count it gathered must be zero.
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

void tst_ConverterPresenter::init()
{
    // The limit is static, so it is reset before every test. cancelInTheMiddle and
    // nameTakenWhileAnotherEncodesKeepsTheResult lower it.
    FfmpegProcess::setMaximumParallelProcesses(3);
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_services = std::make_unique<test::TestServices>();
    // The output root lies inside the work folder, and outputFolder() expects the page's default
    // to be its "Converted" subfolder.
    m_services->settings->setDefaultOutputRoot(QDir(m_work->path()).filePath(QStringLiteral("root")));
    // On, so a finished batch records its folder in prompts().openedFolders, where tests can check
    // it.
    m_services->settings->setOpenFolderAfterFinish(true);
    m_services->settings->setOverwriteExisting(false);
    m_taskLog.clear();
    // The log is connected before the presenter exists, so no snapshot it causes is missed.
    connect(m_services->taskManager.get(), &TaskManager::taskChanged, this,
            [this](const TaskSnapshot& snapshot) { m_taskLog.append(snapshot); });

    m_page = std::make_unique<ConverterPage>();
    m_page->resize(1100, 760);
    m_presenter = std::make_unique<ConverterPresenter>(m_page.get(), m_services->bundle());
}

void tst_ConverterPresenter::cleanup()
{
    // Presenter first, then the page it talks to, then the services both use, and last the files.
    m_presenter.reset();
    m_page.reset();
    m_services.reset();
    m_work.reset();
}

std::unique_ptr<test::FakeFfmpegOnPath> tst_ConverterPresenter::fakeFfmpeg(const QString& writes,
                                                                           const QByteArray& then) const
{
    // The fake receives "--write-output <path>", then any further options after a space.
    // encodeName gives the path in the file system's bytes. The fake's own location comes from the
    // FAKE_FFMPEG macro.
    QByteArray options = "--write-output " + QFile::encodeName(writes);
    if (!then.isEmpty())
        options += ' ' + then;
    return std::make_unique<test::FakeFfmpegOnPath>(QStringLiteral(FAKE_FFMPEG), options);
}

QString tst_ConverterPresenter::copyFixture(const QString& fixture, const QString& relativePath) const
{
    const QString target = QDir(m_work->path()).filePath(relativePath);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy does not replace an existing file, so each relative path can be used once per
    // test. An empty return marks a failed copy, which some tests check with contains(QString()).
    if (!QFile::copy(m_fixtures.value(fixture), target))
        return QString();
    return target;
}

QString tst_ConverterPresenter::outputFolder() const
{
    return QDir(m_work->path()).filePath(QStringLiteral("root/Converted"));
}

void tst_ConverterPresenter::addAndWait(const QStringList& paths)
{
    m_presenter->addPaths(paths);
    // Waits up to 30 s for the import, probing included, to finish.
    OV_TRY_VERIFY(!m_presenter->isImporting(), 30000);
}

bool tst_ConverterPresenter::startAndWait()
{
    // Remembers the log size, so a new task can be told from snapshots already logged.
    const qsizetype before = m_taskLog.size();
    pageButton(QStringLiteral("Convert All"))->click();
    // The page's request reaches the presenter through the event queue; a call queued now
    // runs after it, so by then the batch has begun or been refused.
    bool requestHandled = false;
    QTimer::singleShot(0, this, [&requestHandled] { requestHandled = true; });
    // Fails if the queued marker has not run within 5 s.
    if (!QTest::qWaitFor([&requestHandled] { return requestHandled; }, 5000))
        return false;
    // No new snapshot and not running means the presenter refused to start. This false is what
    // outputFolderChecks expects for a bad folder.
    if (m_taskLog.size() == before && !m_presenter->isRunning())
        return false; // refused: no task was made
    // Waits up to 30 s for a snapshot newer than the click whose status is terminal, with the
    // presenter no longer running.
    return ov::test::waitWhileMoving(
        [this, before] {
            return m_taskLog.size() > before && isTerminal(m_taskLog.last().status)
                   && !m_presenter->isRunning();
        },
        30000);
}

ConverterItem tst_ConverterPresenter::itemNamed(const QString& fileName) const
{
    // Matches on the file name alone and returns the first match. With no match it returns a
    // default item whose empty status fails any comparison rather than crashing.
    const QList<ConverterItem> items = m_presenter->itemList();
    for (const ConverterItem& item : items) {
        if (QFileInfo(item.path).fileName() == fileName)
            return item;
    }
    return ConverterItem();
}

QString tst_ConverterPresenter::rowStatus(const QString& path) const
{
    auto* table = m_page->findChild<QTableWidget*>();
    const int row = m_page->rowForPath(path);
    // Column 4 holds the status label. A path with no row gives an empty string.
    auto* label = row < 0 ? nullptr : qobject_cast<QLabel*>(table->cellWidget(row, 4));
    return label ? label->text() : QString();
}

QPushButton* tst_ConverterPresenter::pageButton(const QString& text) const
{
    const QList<QPushButton*> buttons = m_page->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QLabel* tst_ConverterPresenter::messageLabel() const
{
    return m_page->findChild<QLabel*>(QStringLiteral("ConverterMessage"));
}

void tst_ConverterPresenter::importArrivesTenPerTurn()
{
    QStringList paths;
    // 25 copies, so the import needs three rounds of at most ten rows.
    for (int i = 1; i <= 25; ++i)
        paths.append(copyFixture(QStringLiteral("mp3"), QStringLiteral("in/track%1.mp3").arg(i)));
    auto* table = m_page->findChild<QTableWidget*>();
    auto* dialog = m_page->findChild<QDialog*>(QStringLiteral("ConverterImportDialog"));

    // addPaths returns before any row is added: the presenter is importing, the dialog is up,
    // Convert All is locked and the table is empty.
    m_presenter->addPaths(paths);
    QVERIFY(m_presenter->isImporting());
    QVERIFY(dialog->isVisible());
    QVERIFY(!pageButton(QStringLiteral("Convert All"))->isEnabled());
    QCOMPARE(table->rowCount(), 0);
    for (int expected : {10, 20, 25}) {
        // Each processEvents call lets one round through, adding at most ten rows: 10, then 20,
        // then the last 5.
        QCoreApplication::processEvents();
        QCOMPARE(table->rowCount(), expected);
    }

    OV_TRY_VERIFY(!m_presenter->isImporting(), 30000);
    QVERIFY(!dialog->isVisible());
    const QList<ConverterItem> items = m_presenter->itemList();
    QCOMPARE(items.size(), 25);
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items.at(i).path, paths.at(i)); // import order
        // Every item reaches Ready in the order its path was given.
        QCOMPARE(items.at(i).status, QStringLiteral("Ready"));
    }
    QVERIFY(pageButton(QStringLiteral("Convert All"))->isEnabled());
}

void tst_ConverterPresenter::duplicatesAndNonFilesAreSkipped()
{
    const QString song = copyFixture(QStringLiteral("wav"), QStringLiteral("in/Song.wav"));
    const QString otherCase = copyFixture(QStringLiteral("wav"), QStringLiteral("in/song.WAV"));
    const QString untidy = QDir(m_work->path()).filePath(QStringLiteral("in/./sub/../Song.wav"));
    // From six inputs only song survives: the repeat of song, the other-case copy, the path with
    // "./" and "sub/.." that leads back to song, the folder, and the missing file all add nothing.
    addAndWait({song, song, otherCase, untidy, QFileInfo(song).absolutePath(),
                QDir(m_work->path()).filePath(QStringLiteral("missing.wav"))});
    QCOMPARE(m_presenter->itemList().size(), 1);
    QCOMPARE(m_presenter->itemList().first().path, song);

    // Again later: silently refused, no import at all.
    m_presenter->addPaths({otherCase});
    // A later add of a skipped path starts no import at all and shows no message.
    QVERIFY(!m_presenter->isImporting());
    QCOMPARE(m_presenter->itemList().size(), 1);
    QVERIFY(messageLabel()->isHidden());
}

void tst_ConverterPresenter::folderScanFindsAudioAtAnyDepth()
{
    const QString deep = copyFixture(QStringLiteral("mp3"), QStringLiteral("lib/a/b/c/deep.mp3"));
    const QString upper = copyFixture(QStringLiteral("flac"), QStringLiteral("lib/LOUD.FLAC"));
    copyFixture(QStringLiteral("video"), QStringLiteral("lib/clip.mp4"));
    copyFixture(QStringLiteral("text"), QStringLiteral("lib/a/readme.txt"));

    // addFolder walks every depth. Only deep.mp3 and LOUD.FLAC are taken: the upper-case extension
    // is found, while the video and the text file in the same tree are not added.
    m_presenter->addFolder(QDir(m_work->path()).filePath(QStringLiteral("lib")));
    OV_TRY_VERIFY(!m_presenter->isImporting(), 30000);
    QStringList found;
    const QList<ConverterItem> items = m_presenter->itemList();
    for (const ConverterItem& item : items)
        found.append(item.path);
    // Both lists are sorted because the order of the walk is not asserted.
    found.sort();
    QStringList expected{deep, upper};
    expected.sort();
    QCOMPARE(found, expected);
}

void tst_ConverterPresenter::probeResults()
{
    const QString video = copyFixture(QStringLiteral("video"), QStringLiteral("in/clip.mp4"));
    const QString silent = copyFixture(QStringLiteral("silentVideo"), QStringLiteral("in/silent.mp4"));
    const QString fake = copyFixture(QStringLiteral("text"), QStringLiteral("in/notes.mp3"));
    // Read by ffprobe as raw FLAC with a stream of 0 channels at 0 Hz.
    const QString fakeFlac = copyFixture(QStringLiteral("text"), QStringLiteral("in/fake.flac"));
    addAndWait({video, silent, fake, fakeFlac});

    // A video with audio is Ready. A video without audio, and text files named as mp3 or flac,
    // come out Unsupported in both the item and its row.
    QCOMPARE(itemNamed(QStringLiteral("clip.mp4")).status, QStringLiteral("Ready"));
    QCOMPARE(itemNamed(QStringLiteral("silent.mp4")).status, QStringLiteral("Unsupported"));
    QCOMPARE(itemNamed(QStringLiteral("notes.mp3")).status, QStringLiteral("Unsupported"));
    QCOMPARE(rowStatus(fake), QStringLiteral("Unsupported"));
    QCOMPARE(itemNamed(QStringLiteral("fake.flac")).status, QStringLiteral("Unsupported"));
    QVERIFY(!messageLabel()->isHidden()); // the probe service's reason, as an error
    QVERIFY(messageLabel()->text().startsWith(QLatin1String("Conversion error: ")));
    // One Ready item is enough for Convert All to stay enabled beside the Unsupported ones.
    QVERIFY(pageButton(QStringLiteral("Convert All"))->isEnabled());
}

void tst_ConverterPresenter::protectedFilesDialog_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("removed");
    QTest::newRow("remove") << "Remove Protected Files" << true;
    QTest::newRow("keep") << "OK" << false;
}

void tst_ConverterPresenter::protectedFilesDialog()
{
    QFETCH(QString, answer);
    QFETCH(bool, removed);

    const QStringList protectedFiles{
        copyFixture(QStringLiteral("drm"), QStringLiteral("in/p1.mp3")),
        copyFixture(QStringLiteral("drm"), QStringLiteral("in/p2.mp3")),
        copyFixture(QStringLiteral("drm"), QStringLiteral("in/p3.mp3")),
    };
    const QString plain = copyFixture(QStringLiteral("wav"), QStringLiteral("in/plain.wav"));
    {
        test::DialogAnswer reply(kProtectedTitle, answer);
        addAndWait(QStringList(protectedFiles) << plain);
        // The dialog appears once for the whole import and lists the three protected files, not
        // the plain one.
        QCOMPARE(reply.shownCount, 1);
        // The label text with a bullet in it is the file list.
        const QString list = reply.labelTexts.filter(QStringLiteral("\u2022")).value(0);
        for (const char* name : {"p1.mp3", "p2.mp3", "p3.mp3"})
            QVERIFY2(list.contains(QLatin1String(name)), qPrintable(list));
        QVERIFY(!list.contains(QLatin1String("plain.wav")));
    }

    auto* table = m_page->findChild<QTableWidget*>();
    if (removed) {
        QCOMPARE(m_presenter->itemList().size(), 1);
        QCOMPARE(table->rowCount(), 1);
        // Gone from the list, so they may come back.
        test::DialogAnswer again(kProtectedTitle, QStringLiteral("OK"));
        addAndWait(protectedFiles);
        QCOMPARE(again.shownCount, 1);
        QCOMPARE(m_presenter->itemList().size(), 4);
    } else {
        QCOMPARE(m_presenter->itemList().size(), 4);
        // Kept files stay in the list, marked "DRM Protected" in the item and in its row.
        QCOMPARE(itemNamed(QStringLiteral("p2.mp3")).status, QStringLiteral("DRM Protected"));
        QCOMPARE(rowStatus(protectedFiles.at(1)), QStringLiteral("DRM Protected"));
    }
}

void tst_ConverterPresenter::nothingConvertibleKeepsStartDisabled()
{
    test::DialogAnswer reply(kProtectedTitle, QStringLiteral("OK"));
    // One protected file kept with OK, one text file probed as Unsupported: nothing is Ready.
    addAndWait({copyFixture(QStringLiteral("drm"), QStringLiteral("in/p.mp3")),
                copyFixture(QStringLiteral("text"), QStringLiteral("in/fake.wav"))});
    QCOMPARE(reply.shownCount, 1);
    QVERIFY(!pageButton(QStringLiteral("Convert All"))->isEnabled());
    // Called directly, bypassing the disabled button. It still starts nothing and creates no task.
    m_presenter->requestStart();
    QVERIFY(!m_presenter->isRunning());
    QVERIFY(m_taskLog.isEmpty());
}

void tst_ConverterPresenter::batchWithFailures()
{
    const QString good1 = copyFixture(QStringLiteral("wav"), QStringLiteral("in/good1.wav"));
    const QString good2 = copyFixture(QStringLiteral("video"), QStringLiteral("in/good2.mp4"));
    const QString empty = copyFixture(QStringLiteral("empty"), QStringLiteral("in/empty.wav"));
    const QString gone = copyFixture(QStringLiteral("flac"), QStringLiteral("in/gone.flac"));
    const QString drm = copyFixture(QStringLiteral("drm"), QStringLiteral("in/drm.mp3"));
    const QString fake = copyFixture(QStringLiteral("text"), QStringLiteral("in/fake.mp3"));
    {
        test::DialogAnswer keep(kProtectedTitle, QStringLiteral("OK"));
        // Six items: two that convert, one silent file that probes Ready but fails to encode, one
        // that will vanish, one kept DRM file, and one Unsupported fake.
        addAndWait({good1, good2, empty, gone, drm, fake});
    }
    QCOMPARE(itemNamed(QStringLiteral("empty.wav")).status, QStringLiteral("Ready"));
    // Removed after probing, so it is still Ready when the batch starts.
    QVERIFY(QFile::remove(gone)); // ffmpeg will not find it

    // Additions and clearing are refused while the batch runs.
    bool checkedWhileRunning = false;
    // Runs once, at the first Running snapshot. The add is refused with a "Conversion is running"
    // message, and a Clear All forced enabled and clicked still clears nothing, as the six items
    // afterwards show.
    connect(m_services->taskManager.get(), &TaskManager::taskChanged, this,
            [this, &checkedWhileRunning, good1](const TaskSnapshot& snapshot) {
                if (checkedWhileRunning || snapshot.status != TaskStatus::Running)
                    return;
                checkedWhileRunning = true;
                m_presenter->addPaths({copyFixture(QStringLiteral("wav"), QStringLiteral("late.wav"))});
                QVERIFY(messageLabel()->text().contains(QLatin1String("Conversion is running")));
                pageButton(QStringLiteral("Clear All"))->setEnabled(true);
                pageButton(QStringLiteral("Clear All"))->click();
            });

    QVERIFY(startAndWait());
    QVERIFY(checkedWhileRunning);
    // Still six items: neither the late add nor the forced clear took effect.
    QCOMPARE(m_presenter->itemList().size(), 6);

    QCOMPARE(itemNamed(QStringLiteral("good1.wav")).status, QStringLiteral("Done"));
    QCOMPARE(itemNamed(QStringLiteral("good2.mp4")).status, QStringLiteral("Done"));
    QCOMPARE(itemNamed(QStringLiteral("empty.wav")).status, QStringLiteral("Failed"));
    QCOMPARE(itemNamed(QStringLiteral("gone.flac")).status, QStringLiteral("Failed"));
    QCOMPARE(itemNamed(QStringLiteral("drm.mp3")).status, QStringLiteral("DRM Protected"));
    // The Unsupported item is marked Skipped by the batch rather than attempted.
    QCOMPARE(itemNamed(QStringLiteral("fake.mp3")).status, QStringLiteral("Skipped"));
    QCOMPARE(rowStatus(fake), QStringLiteral("Skipped"));
    QCOMPARE(rowStatus(empty), QStringLiteral("Failed"));

    const QDir out(outputFolder());
    QVERIFY(QFileInfo(out.filePath(QStringLiteral("good1.mp3"))).size() > 0);
    QVERIFY(QFileInfo(out.filePath(QStringLiteral("good2.mp3"))).size() > 0);
    // The failed runs leave nothing behind, also not the small file of the empty encode.
    QVERIFY(!out.exists(QStringLiteral("empty.mp3")));
    QVERIFY(!out.exists(QStringLiteral("gone.mp3")));

    // Each failure reads "<isolated name>: <reason>". Only the two real failures are listed, not
    // the DRM or Skipped items.
    const QStringList failures = m_presenter->batchFailures();
    QCOMPARE(failures.size(), 2);
    QVERIFY(failures.filter(DisplayText::isolated(QStringLiteral("empty.wav")) + QStringLiteral(": "))
                .value(0)
                .contains(QLatin1String("Output file is empty, nothing was encoded")));
    QCOMPARE(failures.filter(DisplayText::isolated(QStringLiteral("gone.flac")) + QStringLiteral(": ")).size(), 1);
    QVERIFY(!messageLabel()->isHidden());

    // Task: created Queued, then Running with rising progress, then Failed.
    QCOMPARE(m_taskLog.first().status, TaskStatus::Queued);
    QCOMPARE(m_taskLog.first().toolId, QStringLiteral("converter"));
    // The title counts only the four items the batch will try, leaving out the DRM and Skipped
    // ones.
    QCOMPARE(m_taskLog.first().title, QStringLiteral("Convert 4 audio files"));
    double lastProgress = 0.0;
    // Every snapshot between the first and last is Running, and its progress never falls.
    for (int i = 1; i + 1 < m_taskLog.size(); ++i) {
        QCOMPARE(m_taskLog.at(i).status, TaskStatus::Running);
        QVERIFY(m_taskLog.at(i).progress >= lastProgress);
        lastProgress = m_taskLog.at(i).progress;
    }
    const TaskSnapshot last = m_taskLog.last();
    QCOMPARE(last.status, TaskStatus::Failed);
    // A batch with any failure ends Failed, naming the count, yet its progress is full and it
    // still gives the output folder.
    QCOMPARE(last.message, QStringLiteral("2 file(s) failed"));
    QCOMPARE(last.progress, 1.0);
    QCOMPARE(last.outputPath, outputFolder());
    QCOMPARE(m_page->findChild<QProgressBar*>(QStringLiteral("ConverterOverallProgress"))->value(),
             1000);
    // The folder is opened even though the batch failed, because the setting is on.
    QCOMPARE(prompts().openedFolders, QStringList{outputFolder()});
}

void tst_ConverterPresenter::laterBatchLeavesDoneItemsAlone()
{
    // Off, so opening a folder can be shown not to happen.
    m_services->settings->setOpenFolderAfterFinish(false);
    // Naming is the point here, not the encoder.
    const auto fake = fakeFfmpeg(m_fixtures.value(QStringLiteral("small")));
    QVERIFY(fake->isReady());
    const QString first = copyFixture(QStringLiteral("wav"), QStringLiteral("in/first.wav"));
    addAndWait({first});
    QVERIFY(startAndWait());
    // A batch with no failure ends Succeeded with the message "Completed".
    QCOMPARE(m_taskLog.last().status, TaskStatus::Succeeded);
    QCOMPARE(m_taskLog.last().message, QStringLiteral("Completed"));
    QVERIFY(prompts().openedFolders.isEmpty());

    // Two sources with one base name, from different folders.
    const QString a1 = copyFixture(QStringLiteral("flac"), QStringLiteral("one/a.flac"));
    const QString a2 = copyFixture(QStringLiteral("wav"), QStringLiteral("two/a.wav"));
    addAndWait({a1, a2});
    m_taskLog.clear();
    QVERIFY(startAndWait());
    // The title counts 2: first.wav is already Done and is not converted again.
    QCOMPARE(m_taskLog.first().title, QStringLiteral("Convert 2 audio files"));
    QCOMPARE(itemNamed(QStringLiteral("first.wav")).status, QStringLiteral("Done"));
    const QDir out(outputFolder());
    // Both plan the name a.mp3. The first added keeps it and the second gets the next free number,
    // "a (2).mp3".
    QCOMPARE(QFileInfo(itemNamed(QStringLiteral("a.flac")).outputPath).fileName(),
             QStringLiteral("a.mp3"));
    QCOMPARE(QFileInfo(itemNamed(QStringLiteral("a.wav")).outputPath).fileName(),
             QStringLiteral("a (2).mp3"));
    QVERIFY(out.exists(QStringLiteral("a.mp3")) && out.exists(QStringLiteral("a (2).mp3")));

    // Everything is done: nothing more to start.
    QVERIFY(!pageButton(QStringLiteral("Convert All"))->isEnabled());
    m_taskLog.clear();
    m_presenter->requestStart();
    QVERIFY(!m_presenter->isRunning());
    QVERIFY(m_taskLog.isEmpty());
}

void tst_ConverterPresenter::outputFolderChecks_data()
{
    // Refused folders: empty, blank, relative, starting with "-", and one that cannot be created.
    // The accepted one is trimmed and cleaned, so "  WORK/chosen/./out  " becomes WORK/chosen/out.
    QTest::addColumn<QString>("folder"); // "WORK" stands for the work folder
    QTest::addColumn<bool>("accepted");

    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "   " << false;
    QTest::newRow("relative") << "relative/out" << false;
    QTest::newRow("option-like") << "-out" << false;
    QTest::newRow("cannot be created") << "/proc/orvelle-test/out" << false;
    QTest::newRow("absolute with blanks around") << "  WORK/chosen/./out  " << true;
}

void tst_ConverterPresenter::outputFolderChecks()
{
    QFETCH(QString, folder);
    QFETCH(bool, accepted);

    const QString source = copyFixture(QStringLiteral("wav"), QStringLiteral("in/t.wav"));
    addAndWait({source});
    // Puts the real work folder into the only case that names it.
    folder.replace(QStringLiteral("WORK"), m_work->path());
    m_page->setDefaultOutputFolder(folder);
    const auto fake = fakeFfmpeg(m_fixtures.value(QStringLiteral("small")));
    QVERIFY(fake->isReady());

    // startAndWait returns false exactly when no task was made, so it doubles as the accept check.
    QCOMPARE(startAndWait(), accepted);
    if (accepted) {
        const QString expected = QDir(m_work->path()).filePath(QStringLiteral("chosen/out/t.mp3"));
        QCOMPARE(itemNamed(QStringLiteral("t.wav")).outputPath, expected);
        QVERIFY(QFileInfo(expected).size() > 0);
    } else {
        // A refused folder makes no task, leaves the item Ready and says "Unable to create output
        // folder:". A relative folder is created neither under the work folder nor under the
        // current directory.
        QVERIFY(m_taskLog.isEmpty());
        QCOMPARE(itemNamed(QStringLiteral("t.wav")).status, QStringLiteral("Ready"));
        QVERIFY(messageLabel()->text().startsWith(
            QLatin1String("Conversion error: Unable to create output folder:")));
        QVERIFY(!QDir(m_work->path()).exists(QStringLiteral("relative")));
        QVERIFY(!QDir::current().exists(QStringLiteral("relative/out")));
    }
}

void tst_ConverterPresenter::outputNeverReplacesSource_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QString>("outputName"); // empty: the item fails

    // An empty name means the item fails because its only possible output is its own source.
    QTest::newRow("same name, overwrite") << "Song.mp3" << true << "";
    // Same file means same device and inode: on a disk that tells letter case apart this is
    // another file (a case-blind disk gives both names one inode, and the job fails).
    QTest::newRow("other letter case, overwrite") << "Song.MP3" << true << "Song.mp3";
    QTest::newRow("same name, no overwrite") << "Song.mp3" << false << "Song (2).mp3";
    QTest::newRow("other letter case, no overwrite") << "Song.MP3" << false << "Song (2).mp3";
}

void tst_ConverterPresenter::outputNeverReplacesSource()
{
    QFETCH(QString, sourceName);
    QFETCH(bool, overwrite);
    QFETCH(QString, outputName);

    m_services->settings->setOverwriteExisting(overwrite);
    // The output folder is set to the source's own folder, so the planned mp3 name meets the
    // source.
    const QString source = copyFixture(QStringLiteral("mp3"), QStringLiteral("music/") + sourceName);
    const QByteArray original = contents(source);
    addAndWait({source});
    m_page->setDefaultOutputFolder(QFileInfo(source).absolutePath());
    const auto fake = fakeFfmpeg(m_fixtures.value(QStringLiteral("small")));
    QVERIFY(fake->isReady());

    QVERIFY(startAndWait());
    // Whatever the case, the source keeps its original bytes.
    QCOMPARE(contents(source), original);
    const ConverterItem item = itemNamed(sourceName);
    QStringList entries = QDir(QFileInfo(source).absolutePath()).entryList(QDir::Files);
    entries.sort();
    // Same name with overwrite: the item fails, the folder still holds only the source, and the
    // message says the output would replace the source.
    if (outputName.isEmpty()) {
        QCOMPARE(item.status, QStringLiteral("Failed"));
        QCOMPARE(entries, QStringList{sourceName});
        QCOMPARE(messageLabel()->text(),
                 QStringLiteral("Conversion error: The output file would replace the source file."));
        QCOMPARE(m_taskLog.last().status, TaskStatus::Failed);
    } else {
        // Otherwise the item is Done under the expected name, next to the source, two files in
        // all.
        QCOMPARE(item.status, QStringLiteral("Done"));
        QCOMPARE(QFileInfo(item.outputPath).fileName(), outputName);
        QCOMPARE(entries.size(), 2);
    }
}

void tst_ConverterPresenter::cancelInTheMiddle()
{
    // Two at a time, so with five items three are still queued when the cancel comes.
    FfmpegProcess::setMaximumParallelProcesses(2);
    // On, so the pre-existing c1.mp3 would be replaced if c1 finished.
    m_services->settings->setOverwriteExisting(true);
    QStringList sources;
    for (int i = 1; i <= 5; ++i)
        sources.append(copyFixture(QStringLiteral("wav"), QStringLiteral("in/c%1.wav").arg(i)));
    addAndWait(sources);
    // Each run writes its output, then waits until it is stopped.
    const auto fake = fakeFfmpeg(m_fixtures.value(QStringLiteral("small")), "--hang");
    QVERIFY(fake->isReady());

    // An output that is there before the batch is never cleaned up, even though the run
    // would replace it under "overwrite".
    const QDir out(outputFolder());
    QVERIFY(QDir().mkpath(out.path()));
    QVERIFY(writeFile(out.filePath(QStringLiteral("c1.mp3")), "older file"));

    pageButton(QStringLiteral("Convert All"))->click();
    // c1 and c2 each write a hidden sibling of their final name; the other three wait.
    OV_TRY_VERIFY(itemNamed(QStringLiteral("c1.wav")).status == QLatin1String("Converting")
                                 && itemNamed(QStringLiteral("c2.wav")).status == QLatin1String("Converting")
                                 && !entries(out.path()).filter(QStringLiteral(".c2.partial-")).isEmpty()
                                 && entries(out.path()).filter(QStringLiteral(".partial-")).size() == 2,
                             20000);
    QCOMPARE(itemNamed(QStringLiteral("c3.wav")).status, QStringLiteral("Queued"));
    // The overall bar before the cancel. Afterwards it must be no lower, and below 1000.
    const int overallBefore =
        m_page->findChild<QProgressBar*>(QStringLiteral("ConverterOverallProgress"))->value();

    QPushButton* cancel = pageButton(QStringLiteral("Cancel"));
    QVERIFY(cancel->isVisible() || !cancel->isHidden());
    cancel->click();
    cancel->click(); // a second cancel during cancelling changes nothing
    OV_TRY_VERIFY(!m_presenter->isRunning(), 20000);

    // Running and queued items alike end Cancelled, in the item and in its row.
    for (int i = 1; i <= 5; ++i) {
        const QString name = QStringLiteral("c%1.wav").arg(i);
        QCOMPARE(itemNamed(name).status, QStringLiteral("Cancelled"));
        QCOMPARE(rowStatus(sources.at(i - 1)), QStringLiteral("Cancelled"));
    }
    // Existed before: kept, byte for byte. Made by the run: removed.
    QCOMPARE(entries(out.path()), QStringList{QStringLiteral("c1.mp3")});
    QCOMPARE(contents(out.filePath(QStringLiteral("c1.mp3"))), QByteArray("older file"));

    QVERIFY(messageLabel()->isHidden());
    QCOMPARE(m_taskLog.last().status, TaskStatus::Cancelled);
    QCOMPARE(m_taskLog.last().message, QStringLiteral("Cancelled"));
    // The task keeps the progress it had reached.
    QCOMPARE(m_taskLog.last().progress, m_taskLog.at(m_taskLog.size() - 2).progress);
    QVERIFY(m_page->findChild<QProgressBar*>(QStringLiteral("ConverterOverallProgress"))->value()
            >= overallBefore);
    QVERIFY(m_page->findChild<QProgressBar*>(QStringLiteral("ConverterOverallProgress"))->value()
            < 1000);
    QVERIFY(prompts().openedFolders.isEmpty());
    QVERIFY(prompts().warnings.isEmpty());
    // Cancelled items count as startable again.
    QVERIFY(pageButton(QStringLiteral("Convert All"))->isEnabled()); // cancelled items may go again

    // Nothing runs any more: a cancel now does nothing.
    const qsizetype logSize = m_taskLog.size();
    cancel->click();
    QCoreApplication::processEvents();
    QCOMPARE(m_taskLog.size(), logSize);
}

void tst_ConverterPresenter::followsTheOutputRoot()
{
    const QString root = QDir(m_work->path()).filePath(QStringLiteral("newroot"));
    // A new root reaches the page's default folder at once, without a restart.
    m_services->settings->setDefaultOutputRoot(root);
    QCOMPARE(m_page->options().outputFolder, QDir(root).filePath(QStringLiteral("Converted")));
}

void tst_ConverterPresenter::outputNeverLandsOnAnotherSource()
{
    // a.wav's MP3 would land on the source a.mp3 while item a.mp3 reads it.
    m_services->settings->setOverwriteExisting(true);
    const QString wav = copyFixture(QStringLiteral("wav"), QStringLiteral("music/a.wav"));
    const QString mp3 = copyFixture(QStringLiteral("mp3"), QStringLiteral("music/a.mp3"));
    const QByteArray original = contents(mp3);
    addAndWait({wav, mp3});
    m_page->setDefaultOutputFolder(QFileInfo(mp3).absolutePath());
    const auto fake = fakeFfmpeg(m_fixtures.value(QStringLiteral("small")));
    QVERIFY(fake->isReady());

    QVERIFY(startAndWait());
    QCOMPARE(contents(mp3), original);
    // a.wav fails because its planned output is item a.mp3's source. a.mp3 keeps its bytes.
    QCOMPARE(itemNamed(QStringLiteral("a.wav")).status, QStringLiteral("Failed"));
    // The planned name "a.mp3" was a.wav's, so item a.mp3 got the next free one.
    QCOMPARE(itemNamed(QStringLiteral("a.mp3")).status, QStringLiteral("Done"));
    QCOMPARE(QFileInfo(itemNamed(QStringLiteral("a.mp3")).outputPath).fileName(),
             QStringLiteral("a (2).mp3"));
    // Exactly three files remain, with no hidden partial left behind.
    QCOMPARE(QDir(QFileInfo(mp3).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("a (2).mp3"), QStringLiteral("a.mp3"),
                          QStringLiteral("a.wav")}));
    QCOMPARE(messageLabel()->text(),
             QStringLiteral("Conversion error: The output file would replace the source file."));
}

// A source's name with an escape or a line break in it: the output is named after it with
// "_" in their place (ffmpeg's log would print such a name otherwise than it is), and two
// names that become one get numbers.
void tst_ConverterPresenter::sourcesNamedWithControlCharacters()
{
    const QString escape = copyFixture(QStringLiteral("wav"), QStringLiteral("music/so\x1bng.wav"));
    const QString lineFeed = copyFixture(QStringLiteral("wav"), QStringLiteral("music/so\nng.wav"));
    addAndWait({escape, lineFeed});
    const auto fake = fakeFfmpeg(m_fixtures.value(QStringLiteral("small")));
    QVERIFY(fake->isReady());
    QVERIFY(startAndWait());
    QCOMPARE(itemNamed(QFileInfo(escape).fileName()).status, QStringLiteral("Done"));
    QCOMPARE(itemNamed(QFileInfo(lineFeed).fileName()).status, QStringLiteral("Done"));
    // The extension is read from the result, so the check holds for whatever format the page has
    // set.
    const QString extension = QFileInfo(itemNamed(QFileInfo(escape).fileName()).outputPath).suffix();
    QStringList names{QFileInfo(itemNamed(QFileInfo(escape).fileName()).outputPath).fileName(),
                      QFileInfo(itemNamed(QFileInfo(lineFeed).fileName()).outputPath).fileName()};
    names.sort();
    // Sorted, "so_ng (2)." comes before "so_ng." because a space sorts before a dot.
    QCOMPARE(names, (QStringList{QStringLiteral("so_ng (2).") + extension, QStringLiteral("so_ng.") + extension}));
    // The output folder holds just these two files, with nothing hidden.
    QCOMPARE(QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
}

void tst_ConverterPresenter::hardLinkedOutputIsTheSource()
{
    // Overwrite on, so only the same-file check stops the run.
    m_services->settings->setOverwriteExisting(true);
    const QString source = copyFixture(QStringLiteral("mp3"), QStringLiteral("in/song.mp3"));
    const QByteArray original = contents(source);
    addAndWait({source});
    QVERIFY(QDir().mkpath(outputFolder()));
    const QString link = QDir(outputFolder()).filePath(QStringLiteral("song.mp3"));
    // A hard link gives the planned output name the source's device and inode, so writing there
    // would change the source.
    QCOMPARE(::link(QFile::encodeName(source).constData(), QFile::encodeName(link).constData()), 0);

    QVERIFY(startAndWait());
    // The item fails, and both names still hold the original bytes.
    QCOMPARE(itemNamed(QStringLiteral("song.mp3")).status, QStringLiteral("Failed"));
    QCOMPARE(contents(source), original);
    QCOMPARE(contents(link), original);
}

void tst_ConverterPresenter::failedRunKeepsTheExistingOutput()
{
    // ffmpeg truncates its output before it finds that the input is gone.
    m_services->settings->setOverwriteExisting(true);
    const QString source = copyFixture(QStringLiteral("wav"), QStringLiteral("in/gone.wav"));
    addAndWait({source});
    // The source is gone before the batch starts, so the run fails.
    QVERIFY(QFile::remove(source));
    const QDir out(outputFolder());
    QVERIFY(QDir().mkpath(out.path()));
    // 1800 bytes of 'o' stand for an earlier output under the planned name.
    const QByteArray older(1800, 'o');
    {
        QFile existing(out.filePath(QStringLiteral("gone.mp3")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write(older);
    }

    QVERIFY(startAndWait());
    QCOMPARE(itemNamed(QStringLiteral("gone.wav")).status, QStringLiteral("Failed"));
    // After the failure the earlier file is intact and no partial or other file remains.
    QCOMPARE(contents(out.filePath(QStringLiteral("gone.mp3"))), older);
    QCOMPARE(out.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("gone.mp3")});
}

// The batch plans every name when it starts, and each item opens its output only in its turn.
// Without overwrite, a file that another program writes under a planned name in between is
// never replaced: the item writes the next free name instead.
void tst_ConverterPresenter::nameTakenAfterTheStartIsKept()
{
    const auto ffmpeg = fakeFfmpeg(m_fixtures.value(QStringLiteral("small")));
    QVERIFY(ffmpeg->isReady());
    const QStringList sources{copyFixture(QStringLiteral("wav"), QStringLiteral("in/a.wav")),
                              copyFixture(QStringLiteral("flac"), QStringLiteral("in/b.flac")),
                              copyFixture(QStringLiteral("mp3"), QStringLiteral("in/c.mp3"))};
    QVERIFY(!sources.contains(QString()));
    addAndWait(sources);
    // The batch's task appears once every name is planned, before the first item opens its
    // output: then another program writes under each planned name.
    QStringList planned;
    // The connection ends with this stack object, so it cannot outlive the captured references
    // after the test.
    QObject context;
    connect(m_services->taskManager.get(), &TaskManager::taskChanged, &context,
            [this, &planned](const TaskSnapshot& snapshot) {
                // Acts once, on the first Queued snapshot: by then every output path is planned,
                // and no item has opened its output.
                if (snapshot.status != TaskStatus::Queued || !planned.isEmpty())
                    return;
                for (const ConverterItem& item : m_presenter->itemList()) {
                    planned.append(item.outputPath);
                    QVERIFY(ov::test::writeFile(item.outputPath, "another program's file"));
                }
            });

    QVERIFY(startAndWait());
    QCOMPARE(planned.size(), 3);
    QCOMPARE(m_taskLog.last().status, TaskStatus::Succeeded);
    // Each planned name keeps the other program's bytes. Each item is Done under "<name> (2).mp3"
    // with the fake's output.
    for (const QString& source : sources) {
        const QString name = QFileInfo(source).completeBaseName();
        const QString taken = QDir(outputFolder()).filePath(name + QStringLiteral(".mp3"));
        QVERIFY(planned.contains(taken));
        QCOMPARE(contents(taken), QByteArray("another program's file"));
        const ConverterItem item = itemNamed(QFileInfo(source).fileName());
        QCOMPARE(item.status, QStringLiteral("Done"));
        QCOMPARE(item.outputPath, QDir(outputFolder()).filePath(name + QStringLiteral(" (2).mp3")));
        QCOMPARE(contents(item.outputPath), contents(m_fixtures.value(QStringLiteral("small"))));
    }
    // Six files: three taken names plus three numbered results.
    QCOMPARE(QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden).size(), 6);
}

// One job at a time: every item opens its output when the batch starts and waits its turn to
// encode. A file that another program writes under the second item's name while the first
// encodes is kept, and the second item's finished result takes the next free name instead of
// being thrown away.
void tst_ConverterPresenter::nameTakenWhileAnotherEncodesKeepsTheResult()
{
    // One at a time, so b waits while a encodes. This real run takes longer than the fake ones.
    FfmpegProcess::setMaximumParallelProcesses(1);
    const QStringList sources{copyFixture(QStringLiteral("wav"), QStringLiteral("in/a.wav")),
                              copyFixture(QStringLiteral("flac"), QStringLiteral("in/b.flac")),
                              copyFixture(QStringLiteral("mp3"), QStringLiteral("in/c.mp3"))};
    QVERIFY(!sources.contains(QString()));
    addAndWait(sources);
    const QString taken = QDir(outputFolder()).filePath(QStringLiteral("b.mp3"));
    // Once all three outputs are open (a lock file each) and the first item's encode reports.
    QObject context;
    connect(m_services->taskManager.get(), &TaskManager::taskChanged, &context,
            [this, &taken](const TaskSnapshot& snapshot) {
                // Fires once three lock files exist, b.mp3 is not yet there, and a is Converting.
                // The other program's b.mp3 is written then.
                const QStringList locks =
                    QDir(outputFolder()).entryList({QStringLiteral(".orvelle-*.lock")}, QDir::Files | QDir::Hidden);
                if (snapshot.status == TaskStatus::Running && locks.size() == 3 && !QFileInfo::exists(taken)
                    && itemNamed(QStringLiteral("a.wav")).status == QStringLiteral("Converting"))
                    QVERIFY(ov::test::writeFile(taken, "another program's file"));
            });

    QVERIFY(startAndWait());
    QCOMPARE(contents(taken), QByteArray("another program's file"));
    QCOMPARE(m_taskLog.last().status, TaskStatus::Succeeded);
    const ConverterItem second = itemNamed(QStringLiteral("b.flac"));
    QCOMPARE(second.status, QStringLiteral("Done"));
    QCOMPARE(second.outputPath, QDir(outputFolder()).filePath(QStringLiteral("b (2).mp3")));
    // The whole source, encoded.
    QVERIFY(std::abs(test::TestMedia::decodedMs(second.outputPath) - 1000) <= 60);
    // c was not disturbed and keeps its planned name.
    QCOMPARE(itemNamed(QStringLiteral("c.mp3")).outputPath, QDir(outputFolder()).filePath(QStringLiteral("c.mp3")));
    // Sorted, "b (2).mp3" comes before "b.mp3"; the lock files are gone by the end.
    QCOMPARE(QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b (2).mp3"), QStringLiteral("b.mp3"),
                          QStringLiteral("c.mp3")}));
}

// Without overwrite and with every name of the planning rule taken, the item fails before
// anything runs, saying that no free name is left; the files under the names stay.
void tst_ConverterPresenter::noFreeNameIsSaidPlainly()
{
    const auto ffmpeg = fakeFfmpeg(m_fixtures.value(QStringLiteral("small")));
    QVERIFY(ffmpeg->isReady());
    const QString source = copyFixture(QStringLiteral("wav"), QStringLiteral("in/a.wav"));
    addAndWait({source});
    QVERIFY(QDir().mkpath(outputFolder()));
    const QDir out(outputFolder());
    QVERIFY(ov::test::writeFile(out.filePath(QStringLiteral("a.mp3")), "another program's file"));
    // Fills "a (2).mp3" through "a (9999).mp3" with empty files. With a.mp3 that makes 9999 taken
    // names.
    for (int number = 2; number <= 9999; ++number)
        QVERIFY(ov::test::writeFile(out.filePath(QStringLiteral("a (%1).mp3").arg(number)), QByteArray()));

    QVERIFY(startAndWait());
    QCOMPARE(itemNamed(QStringLiteral("a.wav")).status, QStringLiteral("Failed"));
    const QString said = QStringLiteral("No free name is left for %1 in %2.")
                             .arg(DisplayText::isolated(QStringLiteral("a.mp3")),
                                  DisplayText::isolated(outputFolder()));
    // The message names the planned file and the folder, each isolated.
    QCOMPARE(messageLabel()->text(), QStringLiteral("Conversion error: ") + said);
    QCOMPARE(m_taskLog.last().status, TaskStatus::Failed);
    QCOMPARE(contents(out.filePath(QStringLiteral("a.mp3"))), QByteArray("another program's file"));
    // Still 9999 files: the failure created nothing.
    QCOMPARE(out.entryList(QDir::Files | QDir::Hidden).size(), 9999);
}

void tst_ConverterPresenter::emptySourceFailsInEveryFormat_data()
{
    QTest::addColumn<QString>("format");
    // One row per format the format combo offers, by its untranslated text.
    for (const char* format : {"MP3", "WAV", "M4A", "AAC", "FLAC", "OGG", "OPUS"})
        QTest::newRow(format) << QString::fromLatin1(format);
}

void tst_ConverterPresenter::emptySourceFailsInEveryFormat()
{
    // Some muxers write a header-only file and exit 0; the AAC muxer leaves 0 bytes.
    QFETCH(QString, format);
    const QString source = copyFixture(QStringLiteral("empty"), QStringLiteral("in/empty.wav"));
    addAndWait({source});
    auto* formats = m_page->findChild<QComboBox*>(QStringLiteral("ConverterFormatCombo"));
    // findText with the untranslated name. The comparison confirms the format was found.
    formats->setCurrentIndex(formats->findText(format));
    QCOMPARE(formats->currentText(), format);

    QVERIFY(startAndWait());
    const ConverterItem item = itemNamed(QStringLiteral("empty.wav"));
    QCOMPARE(item.status, QStringLiteral("Failed"));
    QCOMPARE(m_taskLog.last().status, TaskStatus::Failed);
    // No output of any kind, header-only or empty, is left in the folder.
    QCOMPARE(QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A source whose middle third is damaged converts to what could be read: that file is the
// result (Done), and its row says how much of the source it holds: the length of the audio in
// the output, not the time ffmpeg's timestamps reached over the gap. Real encodes: only the
// real decoder skips damaged frames the way a user's file would be read.
void tst_ConverterPresenter::partlyReadableSourceIsDoneWithANote()
{
    // A 12 s mp3 with a damaged middle. This test runs the real ffmpeg.
    const QString damaged = m_media.partlyReadableMp3(QStringLiteral("damaged.mp3"), 12.0);
    QVERIFY2(!damaged.isEmpty(), qPrintable(m_media.lastError()));
    const QString source = QDir(m_work->path()).filePath(QStringLiteral("in/damaged.mp3"));
    QVERIFY(QDir().mkpath(QFileInfo(source).absolutePath()));
    QVERIFY(QFile::copy(damaged, source));
    addAndWait({source});

    QVERIFY(startAndWait());
    const ConverterItem item = itemNamed(QStringLiteral("damaged.mp3"));
    QCOMPARE(item.status, QStringLiteral("Done"));
    QCOMPARE(m_taskLog.last().status, TaskStatus::Succeeded);
    QVERIFY(QFileInfo::exists(item.outputPath));
    const qint64 ownMs = test::TestMedia::decodedMs(item.outputPath);
    QVERIFY(ownMs > 0);
    auto* table = m_page->findChild<QTableWidget*>();
    QWidget* cell = table->cellWidget(m_page->rowForPath(source), 1);
    auto* details = cell ? cell->findChild<QLabel*>(QStringLiteral("RowDetails")) : nullptr;
    QVERIFY(details);
    // The note gives the output's own length to one decimal. For example, 8040 ms decoded would
    // read "8.0 s of 12.0 s: the source could be read only in part".
    QCOMPARE(details->text(), QStringLiteral("%1 s of 12.0 s: the source could be read only in part")
                                  .arg(double(ownMs) / 1000.0, 0, 'f', 1));
}

void tst_ConverterPresenter::choosersGoThroughPrompts()
{
    const QString picked = copyFixture(QStringLiteral("wav"), QStringLiteral("picked/one.wav"));
    const QString walked = copyFixture(QStringLiteral("mp3"), QStringLiteral("walked/deep/two.mp3"));
    // One queued file list and one queued folder answer the first two choosers.
    prompts().fileLists.append(QStringList{picked});
    prompts().folders.append(QDir(m_work->path()).filePath(QStringLiteral("walked")));

    emit m_page->addFilesRequested();
    OV_TRY_VERIFY(!m_presenter->isImporting(), 30000);
    emit m_page->addFolderRequested();
    OV_TRY_VERIFY(!m_presenter->isImporting(), 30000);
    // Cancelled choosers change nothing.
    emit m_page->addFilesRequested();
    emit m_page->addFolderRequested();

    // Every chooser call is recorded by title, including those that returned nothing.
    QCOMPARE(prompts().chooserTitles,
             (QStringList{QStringLiteral("Add audio files"), QStringLiteral("Add audio folder"),
                          QStringLiteral("Add audio files"), QStringLiteral("Add audio folder")}));
    QVERIFY(prompts().lastNameFilters.size() > 1);
    const QList<ConverterItem> items = m_presenter->itemList();
    QCOMPARE(items.size(), 2);
    // Chosen files come first, then the file found by walking the folder at depth.
    QCOMPARE(items.at(0).path, picked);
    QCOMPARE(items.at(1).path, walked);
}

// The output folder goes away while ffmpeg writes into it: ffmpeg ends well, yet there is
// no file.
void tst_ConverterPresenter::outputFolderRemovedMidJob()
{
    const QString source = copyFixture(QStringLiteral("wav"), QStringLiteral("in/vanish.wav"));
    addAndWait({source});
    // The fake opens its output only once something writes into this pipe, and ends only
    // when the writer closes it.
    const QString pipe = QDir(m_work->path()).filePath(QStringLiteral("feed"));
    // A FIFO the fake reads its output from. It cannot finish before the test writes and closes.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const auto fake = fakeFfmpeg(pipe);
    QVERIFY(fake->isReady());
    const QString folder = QDir(m_work->path()).filePath(QStringLiteral("vanishing"));
    // A folder inside the work folder that the test deletes mid-job.
    m_page->setDefaultOutputFolder(folder);

    pageButton(QStringLiteral("Convert All"))->click();
    OV_TRY_COMPARE(itemNamed(QStringLiteral("vanish.wav")).status,
                              QStringLiteral("Converting"), 20000);
    // Opening the pipe for writing succeeds once the fake has opened it for reading.
    int writer = -1;
    QVERIFY(QTest::qWaitFor(
        [&writer, &pipe] {
            // A non-blocking open of a FIFO for writing fails until some process has it open for
            // reading, so the loop retries until the fake is reading.
            writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            return writer >= 0;
        },
        20000));
    // The output is written under a hidden name beside its final one.
    OV_TRY_VERIFY(!QDir(folder).entryList({QStringLiteral(".vanish.partial-*")}, QDir::Files | QDir::Hidden).isEmpty(),
                  20000);
    // Deleted while the partial output sits inside it.
    QVERIFY(QDir(folder).removeRecursively());
    const QByteArray audio = contents(m_fixtures.value(QStringLiteral("small")));
    ::fcntl(writer, F_SETFL, ::fcntl(writer, F_GETFL) & ~O_NONBLOCK);
    QCOMPARE(::write(writer, audio.constData(), size_t(audio.size())), ssize_t(audio.size()));
    ::close(writer);

    // Closing the writer gives the fake end-of-file, and it exits with success.
    OV_TRY_VERIFY(!m_presenter->isRunning(), 20000);
    // Although the fake exited well, the item fails with "No output file was produced." That text
    // is also in batchFailures and in the page message.
    QCOMPARE(itemNamed(QStringLiteral("vanish.wav")).status, QStringLiteral("Failed"));
    QCOMPARE(m_presenter->batchFailures(),
             QStringList{DisplayText::isolated(QStringLiteral("vanish.wav"))
                         + QStringLiteral(": No output file was produced.")});
    QCOMPARE(messageLabel()->text(), QStringLiteral("Conversion error: No output file was produced."));
    QCOMPARE(m_taskLog.last().status, TaskStatus::Failed);
    QCOMPARE(m_taskLog.last().message, QStringLiteral("1 file(s) failed"));
    // The deleted folder is not created again, and no mp3 exists anywhere under the work folder.
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(filesBelow(m_work->path(), {QStringLiteral("*.mp3")}), QStringList());
}

void tst_ConverterPresenter::unfinishedRunsLeaveNothing_data()
{
    QTest::addColumn<QByteArray>("fakeEnd"); // what the fake does after writing
    QTest::addColumn<QString>("stop");       // "cancel", "quit" or nothing
    // Stored as int, so the column needs no registered enum type.
    QTest::addColumn<int>("taskStatus");

    static const struct
    {
        const char* name;
        const char* fakeEnd;
        const char* stop;
        TaskStatus taskStatus;
    } cases[] = {
        {"failure", "--exit 1", "", TaskStatus::Failed},
        {"ffmpeg killed", "--crash", "", TaskStatus::Failed},
        {"cancel, ffmpeg stops on q", "--quit-on-q", "cancel", TaskStatus::Cancelled},
        {"cancel, ffmpeg has to be killed", "--hang", "cancel", TaskStatus::Cancelled},
        {"quit", "--hang", "quit", TaskStatus::Cancelled},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QByteArray(c.fakeEnd) << QString::fromLatin1(c.stop) << int(c.taskStatus);
}

// Every run has written a whole output before it ends badly: none of it may stay, and a
// file that was there before stays byte for byte. With overwrite on, u1 writes beside its
// existing file and u2 under its own new name.
void tst_ConverterPresenter::unfinishedRunsLeaveNothing()
{
    QFETCH(QByteArray, fakeEnd);
    QFETCH(QString, stop);
    QFETCH(int, taskStatus);

    m_services->settings->setOverwriteExisting(true);
    const QStringList sources{copyFixture(QStringLiteral("wav"), QStringLiteral("in/u1.wav")),
                              copyFixture(QStringLiteral("wav"), QStringLiteral("in/u2.wav"))};
    addAndWait(sources);
    const QDir out(outputFolder());
    QVERIFY(QDir().mkpath(out.path()));
    const QByteArray older(1800, 'o');
    QVERIFY(writeFile(out.filePath(QStringLiteral("u1.mp3")), older));
    const auto fake = fakeFfmpeg(m_fixtures.value(QStringLiteral("small")), fakeEnd);
    QVERIFY(fake->isReady());

    // Waits until both runs, within the limit of three, have written a partial file before
    // stopping.
    if (!stop.isEmpty()) {
        pageButton(QStringLiteral("Convert All"))->click();
        OV_TRY_VERIFY(entries(out.path()).filter(QStringLiteral(".partial-")).size() == 2, 20000);
        // The id is taken before stopping, to prove the final snapshot belongs to this batch's
        // task.
        const QString taskId = m_presenter->currentTaskId();
        QVERIFY(!taskId.isEmpty());
        if (stop == QLatin1String("cancel")) {
            pageButton(QStringLiteral("Cancel"))->click();
            OV_TRY_VERIFY(!m_presenter->isRunning(), 20000);
        } else {
            // The application quits: the page goes first, then the module with its presenter.
            m_page.reset();
            m_presenter.reset();
            // Once the presenter is destroyed, no ffmpeg child is still running.
            QCOMPARE(FfmpegProcess::runningProcessCount(), 0);
        }
        // Even destruction of the presenter ends the task with a final snapshot.
        QCOMPARE(m_taskLog.last().id, taskId);
    } else {
        QVERIFY(startAndWait());
        QCOMPARE(itemNamed(QStringLiteral("u1.wav")).status, QStringLiteral("Failed"));
        QCOMPARE(itemNamed(QStringLiteral("u2.wav")).status, QStringLiteral("Failed"));
    }

    QCOMPARE(m_taskLog.last().status, TaskStatus(taskStatus));
    // After any bad ending only u1.mp3 remains, with its earlier bytes. u2's partial and u1's
    // sibling are both removed.
    QCOMPARE(entries(out.path()), QStringList{QStringLiteral("u1.mp3")});
    QCOMPARE(contents(out.filePath(QStringLiteral("u1.mp3"))), older);
    // A failed batch still shows its folder; a cancelled one does not.
    QCOMPARE(prompts().openedFolders.isEmpty(), TaskStatus(taskStatus) == TaskStatus::Cancelled);
}

void tst_ConverterPresenter::secondStartDuringABatchStartsNothing()
{
    addAndWait({copyFixture(QStringLiteral("wav"), QStringLiteral("in/again.wav"))});
    const auto fake = fakeFfmpeg(m_fixtures.value(QStringLiteral("small")), "--quit-on-q");
    QVERIFY(fake->isReady());
    // Starting is immediate: it is running as soon as requestStart returns, with one worker child
    // for the one item.
    m_presenter->requestStart();
    QVERIFY(m_presenter->isRunning());
    const QString taskId = m_presenter->currentTaskId();
    const QList<ConverterWorker*> workers = m_presenter->findChildren<ConverterWorker*>();
    QCOMPARE(workers.size(), 1);

    // A second start, a second beginBatch and a second startWorker all do nothing: the same
    // worker, the same task id, and one converter task in the manager.
    m_presenter->requestStart();
    m_presenter->beginBatch(1);
    m_presenter->startWorker(0);
    QCOMPARE(m_presenter->findChildren<ConverterWorker*>(), workers);
    QCOMPARE(m_presenter->currentTaskId(), taskId);
    int tasks = 0;
    for (const TaskSnapshot& task : m_services->taskManager->snapshots())
        tasks += task.toolId == QLatin1String("converter") ? 1 : 0;
    QCOMPARE(tasks, 1);

    // The fake quits on q, so the cancel ends the run and the task is Cancelled.
    pageButton(QStringLiteral("Cancel"))->click();
    OV_TRY_VERIFY(!m_presenter->isRunning(), 20000);
    QCOMPARE(m_taskLog.last().status, TaskStatus::Cancelled);
}

void tst_ConverterPresenter::refusalsTakeOneTurnEach_data()
{
    QTest::addColumn<QString>("cause");  // "read-only folder", or "sources" (the output folder)
    QTest::addColumn<QString>("ending"); // after the third refusal: "" (none), "cancel" or "quit"

    QTest::newRow("read-only output folder") << "read-only folder" << "";
    QTest::newRow("every output on its source") << "sources" << "";
    QTest::newRow("cancelled between two refusals") << "read-only folder" << "cancel";
    QTest::newRow("program quits between two refusals") << "read-only folder" << "quit";
}

// The queued items start one per turn of the event loop: a batch whose every item is refused
// before its child starts never holds the window for all of them, and a cancel or the
// program's end before the last has started ends the batch as it ends a running one.
void tst_ConverterPresenter::refusalsTakeOneTurnEach()
{
    QFETCH(QString, cause);
    QFETCH(QString, ending);
    // The figures for 2000 items come from bench_refusals.
    constexpr int kCount = 100;
    // A probe on the path for the empty files that emptyFiles makes.
    test::FixedProbeOnPath probe;
    QVERIFY(probe.isReady());
    const QString sources = QDir(m_work->path()).filePath(QStringLiteral("sources"));
    QVERIFY(QDir().mkpath(sources));
    const QStringList paths = test::FixedProbeOnPath::emptyFiles(sources, kCount);
    QCOMPARE(paths.size(), kCount);
    addAndWait(paths);
    std::unique_ptr<test::ReadOnlyFolder> readOnly;
    QString because;
    // Either the output folder is read-only, or, with overwrite on, the output folder is the
    // sources folder, so every output would land on its own source.
    if (cause == QLatin1String("read-only folder")) {
        QVERIFY(QDir().mkpath(outputFolder()));
        readOnly = std::make_unique<test::ReadOnlyFolder>(outputFolder());
        QVERIFY(readOnly->isReady());
        because = QStringLiteral("A file or folder could not be opened: permission denied.");
    } else {
        m_services->settings->setOverwriteExisting(true);
        m_page->setDefaultOutputFolder(sources);
        because = QStringLiteral("The output file would replace the source file.");
    }

    QList<ConverterItem> items;
    // Refreshes the items only while the presenter exists. After it is destroyed, the last copy is
    // counted.
    const auto count = [this, &items](const QString& status) {
        if (m_presenter)
            items = m_presenter->itemList();
        return int(std::count_if(items.cbegin(), items.cend(),
                                 [&status](const ConverterItem& item) { return item.status == status; }));
    };
    // Counts Failed items at each turn of the event loop, to measure how many refusals happen per
    // turn and how long a turn takes.
    test::EventLoopTurns turns([&count] { return count(QStringLiteral("Failed")); });
    // A zero-interval timer checks once per turn. After three failures it cancels, or for "quit"
    // destroys only the presenter, leaving the page.
    QTimer endEarly;
    endEarly.setInterval(0);
    connect(&endEarly, &QTimer::timeout, &endEarly, [&] {
        if (count(QStringLiteral("Failed")) < 3)
            return;
        endEarly.stop();
        if (ending == QLatin1String("cancel"))
            pageButton(QStringLiteral("Cancel"))->click();
        else
            m_presenter.reset();
    });
    if (!ending.isEmpty())
        endEarly.start();
    const qsizetype before = m_taskLog.size();
    pageButton(QStringLiteral("Convert All"))->click();
    // Accepts a destroyed presenter as not running.
    OV_TRY_VERIFY(m_taskLog.size() > before && isTerminal(m_taskLog.last().status)
                      && (!m_presenter || !m_presenter->isRunning()),
                  30000);

    // At most one refusal per turn, and no turn longer than 250 ms.
    QCOMPARE(turns.mostPerTurn(), 1);
    QVERIFY2(turns.longestGapMs() < 250, qPrintable(QString::number(turns.longestGapMs())));
    const int failed = count(QStringLiteral("Failed"));
    if (ending.isEmpty()) {
        // Every one of the 100 items fails. The page shows the shared reason once, and the task
        // names the count.
        QCOMPARE(failed, kCount);
        QCOMPARE(m_presenter->batchFailures().size(), kCount);
        QCOMPARE(messageLabel()->text(), QStringLiteral("Conversion error: ") + because);
        QCOMPARE(m_taskLog.last().status, TaskStatus::Failed);
        QCOMPARE(m_taskLog.last().message, QStringLiteral("%1 file(s) failed").arg(kCount));
    } else {
        QCOMPARE(m_taskLog.last().status, TaskStatus::Cancelled);
        // Ended early, the task is Cancelled with at least three failures and not all of them.
        QVERIFY2(failed >= 3 && failed < kCount, qPrintable(QString::number(failed)));
    }
    if (ending == QLatin1String("cancel")) {
        // The items not reached end as cancelled ones, and may go again.
        QCOMPARE(count(QStringLiteral("Cancelled")), kCount - failed);
        QCOMPARE(rowStatus(paths.last()), QStringLiteral("Cancelled"));
        QVERIFY(pageButton(QStringLiteral("Convert All"))->isEnabled());
    }
    // QDir::count also counts "." and "..". So the sources folder holds only its 100 files and the
    // output folder holds nothing.
    QCOMPARE(QDir(cause == QLatin1String("sources") ? sources : outputFolder()).count(),
             uint(cause == QLatin1String("sources") ? kCount + 2 : 2));
    // Every source is still empty: nothing was written to it.
    for (const QString& path : paths)
        QCOMPARE(QFileInfo(path).size(), 0);
}

QTEST_MAIN(tst_ConverterPresenter)
#include "tst_converterpresenter.moc"
