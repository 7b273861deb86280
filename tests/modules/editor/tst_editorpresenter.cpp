#include "EditListText.h"
#include "EditRanges.h"
#include "EditorPage.h"
#include "EditorPresenter.h"
#include "EditorWorker.h"
#include "EditorWaveform.h"
#include "ProcessWarnings.h"
#include "TestMedia.h"
#include "TestServices.h"

#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace ov;
using ov::test::sil;
using ov::test::src;

namespace {

// Length of the decoded audio in ms (a container's duration may include encoder padding);
// -1 on failure.
qint64 probedDurationMs(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start(ov::test::TestMedia::ffmpegProgram(),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"),
                  QStringLiteral("-i"), path, QStringLiteral("-f"), QStringLiteral("null"),
                  QStringLiteral("-progress"), QStringLiteral("pipe:1"), QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(20000) || ffmpeg.exitCode() != 0)
        return -1;
    const QList<QByteArray> lines = ffmpeg.readAllStandardOutput().split('\n');
    qint64 microseconds = -1;
    for (const QByteArray& line : lines) {
        if (line.startsWith("out_time_us="))
            microseconds = line.mid(12).toLongLong();
    }
    return microseconds < 0 ? -1 : (microseconds + 500) / 1000;
}

// A stand-in found first on PATH: the real ffmpeg, except that EDITOR_FAKE makes the run
// whose output name contains its second word fail ("fail _02") or hang ("hang _01").
const char* const kWrapper = R"(#!/bin/sh
for a in "$@"; do last="$a"; done
set -- "$@"
mode="${EDITOR_FAKE%% *}"
match="${EDITOR_FAKE#* }"
case "$last" in
  *"$match"*)
    if [ "$mode" = fail ]; then echo "simulated failure" >&2; exit 1; fi
    if [ "$mode" = hang ]; then exec sleep 30; fi
    ;;
esac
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
    void exportWholeTimelineAvoidsExistingNames();
    void exportSelection();
    void failureInTheMiddleOfAQueue();
    void cancelInTheMiddleOfAQueue();
    void clearDuringExportCancelsIt();
    void outputNeverReplacesTheSource();
    void failedReplacementKeepsTheExistingFile();
    void invalidOutputFolderIsRefused();
    void previewRendersAndPlays();
    void quickPreviewsUseFreshFiles();
    void playLoadsOwnFileFirst();
    void lateProbeAnswerIsIgnored();
    void failedPreviewIsReported();
    void emptyEncodeIsAFailure();

private:
    void loadSong();
    bool waitForTaskEnd(TaskStatus* status);
    void startExport(int range, const QString& format, const QString& name, const QString& folder);

    ov::test::TestMedia media;
    QTemporaryDir settingsDir;
    QTemporaryDir binDir;
    QString song;
    QString otherSong;
    std::unique_ptr<ov::test::TestServices> services;
    std::unique_ptr<QTemporaryDir> root;
    EditorPage* page = nullptr;
    EditorPresenter* presenter = nullptr;
    QStringList warnings;
    QStringList openedFolders;
};

void tst_EditorPresenter::initTestCase()
{
    ov::test::ProcessWarnings::install();
    QVERIFY(ov::test::isolateSettings(settingsDir));
    const QString ffmpeg = ov::test::TestMedia::ffmpegProgram();
    QVERIFY2(!ffmpeg.isEmpty(), "ffmpeg is required");
    song = media.sine(QStringLiteral("song.final.wav"), 44100, 2, 3.0);
    otherSong = media.sine(QStringLiteral("other.wav"), 44100, 2, 2.0, 660);
    QVERIFY2(!song.isEmpty() && !otherSong.isEmpty(), qPrintable(media.lastError()));

    QFile wrapper(binDir.filePath(QStringLiteral("ffmpeg")));
    QVERIFY(wrapper.open(QIODevice::WriteOnly));
    wrapper.write(kWrapper);
    wrapper.close();
    wrapper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("REAL_FFMPEG", ffmpeg.toLocal8Bit());
    qputenv("PATH", binDir.path().toLocal8Bit() + ':' + qgetenv("PATH"));
    qputenv("EDITOR_FAKE", "none _none_");
}

void tst_EditorPresenter::cleanupTestCase()
{
    ov::test::ProcessWarnings::uninstall();
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

void tst_EditorPresenter::init()
{
    qputenv("EDITOR_FAKE", "none _none_");
    services = std::make_unique<ov::test::TestServices>();
    root = std::make_unique<QTemporaryDir>();
    services->settings->setDefaultOutputRoot(root->path());
    services->settings->setOverwriteExisting(false);
    services->settings->setOpenFolderAfterFinish(true);
    services->mediaPlayer->setVolume(0.0f);
    page = new EditorPage(services->mediaPlayer.get());
    presenter = new EditorPresenter(page, services->bundle());
    warnings.clear();
    openedFolders.clear();
    presenter->setWarningHandler([this](const QString& title, const QString& text) {
        warnings.append(title + QStringLiteral(": ") + text);
    });
    page->setWarningHandler([this](const QString& title, const QString& text) {
        warnings.append(title + QStringLiteral(": ") + text);
    });
    presenter->setFolderOpener([this](const QString& folder) { openedFolders.append(folder); });
    page->setExportDialogRunner([] { return true; });
}

void tst_EditorPresenter::cleanup()
{
    delete presenter;
    delete page;
    presenter = nullptr;
    page = nullptr;
    services.reset();
}

void tst_EditorPresenter::loadSong()
{
    presenter->load(song);
    QTRY_VERIFY_WITH_TIMEOUT(page->isEditorShown(), 10000);
    QCOMPARE(page->exportFileNameSetting(), QStringLiteral("song.final_edited"));
}

bool tst_EditorPresenter::waitForTaskEnd(TaskStatus* status)
{
    const auto ended = [this, status] {
        for (const TaskSnapshot& task : services->taskManager->snapshots()) {
            if (task.status >= TaskStatus::Succeeded) {
                *status = task.status;
                return true;
            }
        }
        return false;
    };
    return QTest::qWaitFor(ended, 20000) && QTest::qWaitFor([this] { return !presenter->isExporting(); }, 5000);
}

void tst_EditorPresenter::startExport(int range, const QString& format, const QString& name,
                                      const QString& folder)
{
    page->setExportSettings(range, format, 320, name, folder);
    page->showExportDialog();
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
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));

    const qint64 lengths[] = {1000, 2000, 2000};
    for (int i = 0; i < 3; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("Part_0%1.wav").arg(i + 1));
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY(qAbs(probedDurationMs(path) - lengths[i]) <= 30);
    }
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
    QCOMPARE(openedFolders, QStringList{folder});
}

void tst_EditorPresenter::exportWholeTimelineAvoidsExistingNames()
{
    loadSong();
    page->mainCanvas()->setSelection(1000, 1500);
    page->doCut();
    const QString folder = root->filePath(QStringLiteral("whole"));
    QDir().mkpath(folder);
    QFile existing(QDir(folder).filePath(QStringLiteral("Song_edited.mp3")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();

    startExport(0, QStringLiteral("MP3"), QStringLiteral("Song_edited"), folder);
    TaskStatus status = TaskStatus::Queued;
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Succeeded);
    const QString written = QDir(folder).filePath(QStringLiteral("Song_edited (2).mp3"));
    QVERIFY(QFile::exists(written));
    QVERIFY(qAbs(probedDurationMs(written) - 2500) <= 30);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("keep me"));
    QCOMPARE(services->taskManager->snapshots().first().outputPath, written);
}

void tst_EditorPresenter::exportSelection()
{
    loadSong();
    page->mainCanvas()->setSelection(500, 1700);
    startExport(1, QStringLiteral("FLAC"), QStringLiteral("Cut"), root->path());
    TaskStatus status = TaskStatus::Queued;
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Succeeded);
    QVERIFY(qAbs(probedDurationMs(root->filePath(QStringLiteral("Cut.flac"))) - 1200) <= 30);
}

void tst_EditorPresenter::failureInTheMiddleOfAQueue()
{
    loadSong();
    page->gotoEdited(1000);
    page->doSplit();
    page->gotoEdited(2000);
    page->doSplit();
    qputenv("EDITOR_FAKE", "fail _02");
    startExport(2, QStringLiteral("WAV"), QStringLiteral("Part"), root->path());
    TaskStatus status = TaskStatus::Queued;
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Failed);
    QVERIFY(QFile::exists(root->filePath(QStringLiteral("Part_01.wav"))));
    QVERIFY(!QFile::exists(root->filePath(QStringLiteral("Part_02.wav"))));
    QVERIFY(!QFile::exists(root->filePath(QStringLiteral("Part_03.wav"))));
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().contains(QLatin1String("simulated failure")));
    QVERIFY(services->taskManager->snapshots().first().message.contains(QLatin1String("simulated failure")));
}

void tst_EditorPresenter::cancelInTheMiddleOfAQueue()
{
    loadSong();
    page->gotoEdited(1000);
    page->doSplit();
    page->gotoEdited(2000);
    page->doSplit();
    qputenv("EDITOR_FAKE", "hang _02");
    startExport(2, QStringLiteral("WAV"), QStringLiteral("Part"), root->path());
    QTRY_COMPARE_WITH_TIMEOUT(presenter->currentJobIndex(), 1, 10000);
    emit page->cancelRequested();
    TaskStatus status = TaskStatus::Queued;
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Cancelled);
    QVERIFY(QFile::exists(root->filePath(QStringLiteral("Part_01.wav"))));
    QVERIFY(!QFile::exists(root->filePath(QStringLiteral("Part_02.wav"))));
    QVERIFY(!QFile::exists(root->filePath(QStringLiteral("Part_03.wav"))));
    QVERIFY(warnings.isEmpty());
}

void tst_EditorPresenter::clearDuringExportCancelsIt()
{
    loadSong();
    page->mainCanvas()->setSelection(0, 1000);
    page->doDelete();
    qputenv("EDITOR_FAKE", "hang Whole");
    startExport(0, QStringLiteral("WAV"), QStringLiteral("Whole"), root->path());
    QVERIFY(presenter->isExporting());
    emit page->clearRequested();
    QVERIFY(!page->isEditorShown());
    TaskStatus status = TaskStatus::Queued;
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Cancelled);
    QVERIFY(!QFile::exists(root->filePath(QStringLiteral("Whole.wav"))));

    // A new file loads and exports normally afterwards.
    qputenv("EDITOR_FAKE", "none _none_");
    presenter->load(otherSong);
    QTRY_VERIFY_WITH_TIMEOUT(page->isEditorShown(), 10000);
    startExport(0, QStringLiteral("WAV"), QStringLiteral("Next"), root->path());
    QTRY_VERIFY_WITH_TIMEOUT(!presenter->isExporting(), 20000);
    QVERIFY(QFile::exists(root->filePath(QStringLiteral("Next.wav"))));
}

void tst_EditorPresenter::outputNeverReplacesTheSource()
{
    services->settings->setOverwriteExisting(true);
    loadSong();
    page->mainCanvas()->setSelection(0, 1000);
    page->doDelete();
    const QByteArray before = [this] {
        QFile file(song);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // Another spelling of the source's folder.
    startExport(0, QStringLiteral("WAV"), QStringLiteral("song.final"),
                media.dir() + QStringLiteral("/./"));
    QVERIFY(!presenter->isExporting());
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().contains(QLatin1String("would replace the source file")));
    QFile file(song);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(services->taskManager->snapshots().first().status, TaskStatus::Failed);
}

void tst_EditorPresenter::failedReplacementKeepsTheExistingFile()
{
    services->settings->setOverwriteExisting(true);
    loadSong();
    QFile existing(root->filePath(QStringLiteral("Keep.wav")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("earlier result");
    existing.close();
    page->mainCanvas()->setSelection(0, 1000);
    page->doDelete();
    qputenv("EDITOR_FAKE", "fail Keep");
    startExport(0, QStringLiteral("WAV"), QStringLiteral("Keep"), root->path());
    TaskStatus status = TaskStatus::Queued;
    QVERIFY(waitForTaskEnd(&status));
    QCOMPARE(status, TaskStatus::Failed);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("earlier result"));
    existing.close();
    QCOMPARE(QDir(root->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Keep.wav")});

    // With success the file is replaced.
    qputenv("EDITOR_FAKE", "none _none_");
    services->taskManager = std::make_unique<TaskManager>();
    delete presenter;
    presenter = new EditorPresenter(page, services->bundle());
    presenter->setFolderOpener([](const QString&) {});
    presenter->load(song);
    QTRY_VERIFY_WITH_TIMEOUT(page->isEditorShown(), 10000);
    page->mainCanvas()->setSelection(0, 1000);
    page->doDelete();
    startExport(0, QStringLiteral("WAV"), QStringLiteral("Keep"), root->path());
    QTRY_VERIFY_WITH_TIMEOUT(!presenter->isExporting(), 20000);
    QVERIFY(qAbs(probedDurationMs(root->filePath(QStringLiteral("Keep.wav"))) - 2000) <= 30);
}

void tst_EditorPresenter::invalidOutputFolderIsRefused()
{
    loadSong();
    startExport(0, QStringLiteral("WAV"), QStringLiteral("X"), QStringLiteral("relative/folder"));
    QVERIFY(!presenter->isExporting());
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().startsWith(QLatin1String("Invalid output folder")));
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
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 10000);
    QCOMPARE(player->currentPath(), song);

    page->mainCanvas()->setSelection(500, 1500);
    page->doCut();
    QVERIFY(page->needsPreviewRender());
    QTRY_VERIFY_WITH_TIMEOUT(!player->isPlaying(), 5000); // an edit pauses playback
    page->gotoEdited(1000);
    QVERIFY(page->needsPreviewRender());

    QSignalSpy requested(page, &EditorPage::previewRequested);
    page->startPlay();
    QCOMPARE(requested.size(), 1);
    QVERIFY(page->playsWhenPreviewLoads());
    QTRY_VERIFY_WITH_TIMEOUT(!page->needsPreviewRender(), 10000);
    const QString preview = player->currentPath();
    QVERIFY(preview.startsWith(presenter->previewFolder() + QLatin1Char('/')));
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 10000);
    QVERIFY(!page->playsWhenPreviewLoads());
    QVERIFY(!page->isPreviewLoadPending());
    // It started at the playhead's edited position and the playhead follows it.
    QTRY_VERIFY_WITH_TIMEOUT(page->currentPlayheadMs() > 1000, 5000);
    player->pause();
    QVERIFY(qAbs(probedDurationMs(preview) - 2000) <= 30);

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
    QTRY_VERIFY_WITH_TIMEOUT(!page->needsPreviewRender(), 10000);
    const QString second = services->mediaPlayer->currentPath();
    QVERIFY(second.endsWith(QLatin1String("preview-2.wav")));
    QTRY_COMPARE_WITH_TIMEOUT(QDir(presenter->previewFolder()).entryList(QDir::Files),
                              QStringList{QStringLiteral("preview-2.wav")}, 5000);
    QVERIFY(failures.isEmpty()); // previews make no task
    QVERIFY(warnings.isEmpty());
}

void tst_EditorPresenter::playLoadsOwnFileFirst()
{
    loadSong();
    MediaPlayerService* player = services->mediaPlayer.get();
    // Another page takes the shared player and plays.
    player->load(otherSong);
    player->play();
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 10000);
    page->gotoEdited(1500);
    // The playhead does not follow another page's playback.
    QTest::qWait(300);
    QCOMPARE(page->currentPlayheadMs(), 1500);
    page->startPlay();
    QCOMPARE(player->currentPath(), song);
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(page->currentPlayheadMs() > 1500, 5000);
}

void tst_EditorPresenter::lateProbeAnswerIsIgnored()
{
    presenter->load(song);
    presenter->load(otherSong);
    QTRY_VERIFY_WITH_TIMEOUT(page->isEditorShown(), 10000);
    QTest::qWait(200);
    QCOMPARE(presenter->loadedMedia().path, otherSong);
    QCOMPARE(page->exportFileNameSetting(), QStringLiteral("other_edited"));
}

void tst_EditorPresenter::failedPreviewIsReported()
{
    loadSong();
    page->mainCanvas()->setSelection(0, 500);
    page->doDelete();
    qputenv("EDITOR_FAKE", "fail preview-");
    page->startPlay();
    QTRY_COMPARE_WITH_TIMEOUT(warnings.size(), 1, 10000);
    QVERIFY(warnings.first().startsWith(QLatin1String("Preview failed: ")));
    QVERIFY(warnings.first().contains(QLatin1String("simulated failure")));
    QVERIFY(page->needsPreviewRender());
    QVERIFY(!page->playsWhenPreviewLoads());
    QVERIFY(QDir(presenter->previewFolder()).entryList(QDir::Files).isEmpty());
    // The next Play tries again.
    qputenv("EDITOR_FAKE", "none _none_");
    page->startPlay();
    QTRY_VERIFY_WITH_TIMEOUT(!page->needsPreviewRender(), 10000);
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
        QTRY_VERIFY_WITH_TIMEOUT(failed.size() == before + 1, 10000);
        QVERIFY(completed.isEmpty());
    }
}

QTEST_MAIN(tst_EditorPresenter)
#include "tst_editorpresenter.moc"
