#include "ProcessWarnings.h"
#include "TestMedia.h"
#include "TestServices.h"
#include "VocalWorkerClient.h"
#include "VocalsPage.h"
#include "VocalsPresenter.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

using ov::TaskStatus;
using ov::VocalsPage;
using ov::VocalsPresenter;

namespace {

struct Warning
{
    QString title;
    QString text;
};

// Every child of this suite's workers carries this in its environment, so the count sees
// only them, not separations that other suites run at the same time.
const QByteArray kMarker = "OV_VOCALS_TEST_RUN=" + QByteArray::number(QCoreApplication::applicationPid());

// Processes started by this suite's workers (the workers included) that are still alive.
int separationProcessesAlive()
{
    int count = 0;
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : entries) {
        if (pid == self)
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(kMarker))
            ++count;
    }
    return count;
}

} // namespace

class tst_VocalsPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void previewWindow_data();
    void previewWindow();
    void stageText_data();
    void stageText();
    void stageTextIsTranslated();
    void failureText_data();
    void failureText();

    void previewThenFullRun();
    void loadDuringPreviewPreviewsOnlyTheNewFile();
    void clearDuringPreviewCancelsIt();
    void cancelLeavesNoProcessAndNoPartialFile();
    void cancelWhileReplacingKeepsTheExistingFile();
    void awkwardSources_data();
    void awkwardSources();
    void corruptFileIsExplained();
    void existingOutputIsRefusedBeforeSeparating();
    void refusedBeforeStarting_data();
    void refusedBeforeStarting();

private:
    void loadAndWaitForPreview(const QString& path);
    ov::TaskSnapshot lastTask() const;
    bool waitForTask(TaskStatus status, int timeoutMs = 60000);
    QString outputFolder() const;
    QLabel* badge(int index) const;
    void choose(const QString& comboText, const QString& itemText);

    ov::test::TestMedia media;
    QTemporaryDir settingsDir;
    QString song;      // 3 s stereo mix
    QString otherSong; // 3 s, another name
    QString longSong;  // 12 s: long enough to cancel during a run

    std::unique_ptr<ov::test::TestServices> services;
    std::unique_ptr<QTemporaryDir> root;
    VocalsPage* page = nullptr;
    VocalsPresenter* presenter = nullptr;
    QList<Warning> warnings;
    QStringList openedFolders;
};

void tst_VocalsPresenter::initTestCase()
{
    ov::test::ProcessWarnings::install();
    const QList<QByteArray> marker = kMarker.split('=');
    qputenv(marker.at(0).constData(), marker.at(1));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(ov::test::isolateSettings(settingsDir));
    QVERIFY2(!ov::test::TestMedia::ffmpegProgram().isEmpty(), "ffmpeg is not installed");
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
    longSong = mix(QStringLiteral("long.wav"), 12.0);
    QVERIFY2(!song.isEmpty() && !otherSong.isEmpty() && !longSong.isEmpty(),
             qPrintable(media.lastError()));
}

void tst_VocalsPresenter::cleanupTestCase()
{
    ov::test::ProcessWarnings::uninstall();
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

void tst_VocalsPresenter::init()
{
    services = std::make_unique<ov::test::TestServices>();
    root = std::make_unique<QTemporaryDir>();
    services->settings->setDefaultOutputRoot(root->path());
    services->settings->setOverwriteExisting(false);
    services->settings->setOpenFolderAfterFinish(true);
    page = new VocalsPage(services->mediaPlayer.get());
    presenter = new VocalsPresenter(page, services->bundle());
    presenter->workerClient()->setWorkerProgram(QStringLiteral(OV_WORKER_PROGRAM));
    warnings.clear();
    openedFolders.clear();
    presenter->setWarningHandler(
        [this](const QString& title, const QString& text) { warnings.append({title, text}); });
    presenter->setFolderOpener([this](const QString& folder) { openedFolders.append(folder); });
}

void tst_VocalsPresenter::cleanup()
{
    delete presenter;
    delete page;
    presenter = nullptr;
    page = nullptr;
    services.reset();
    root.reset();
}

QString tst_VocalsPresenter::outputFolder() const
{
    return QDir(root->path()).filePath(QStringLiteral("Vocals Extractor"));
}

QLabel* tst_VocalsPresenter::badge(int index) const
{
    QList<QLabel*> badges;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->width() == 82 && label->height() == 22)
            badges << label;
    }
    return badges.value(index);
}

void tst_VocalsPresenter::choose(const QString& comboText, const QString& itemText)
{
    for (QComboBox* box : page->findChildren<QComboBox*>()) {
        if (box->findText(comboText) >= 0) {
            box->setCurrentIndex(box->findText(itemText));
            return;
        }
    }
    QFAIL("no such box");
}

ov::TaskSnapshot tst_VocalsPresenter::lastTask() const
{
    const QList<ov::TaskSnapshot> tasks = services->taskManager->snapshots();
    for (const ov::TaskSnapshot& task : tasks) {
        if (task.id == presenter->currentTaskId())
            return task;
    }
    return ov::TaskSnapshot();
}

bool tst_VocalsPresenter::waitForTask(TaskStatus status, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] { return lastTask().status == status && !presenter->workerClient()->isActive(); },
        timeoutMs);
}

void tst_VocalsPresenter::loadAndWaitForPreview(const QString& path)
{
    presenter->load(path);
    QTRY_VERIFY_WITH_TIMEOUT(presenter->isPreviewRunning(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!presenter->isPreviewRunning()
                                 && !presenter->workerClient()->isActive(),
                             60000);
}

void tst_VocalsPresenter::previewWindow_data()
{
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<qint64>("startMs");
    QTest::addColumn<qint64>("lengthMs");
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
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (QLatin1String(context) != QLatin1String("ov::VocalsPresenter"))
                return {};
            return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
        }
        bool isEmpty() const override { return false; }
    } marking;
    QCoreApplication::installTranslator(&marking);
    QCOMPARE(VocalsPresenter::stageText(QStringLiteral("Separating audio chunk 2 of 3...")),
             QStringLiteral("[Separating audio chunk 2 of 3...]"));
    QCOMPARE(VocalsPresenter::stageText(QStringLiteral("Encoding vocals track...")),
             QStringLiteral("[Encoding vocals track...]"));
    QCOMPARE(VocalsPresenter::stageText(QStringLiteral("Something new")), QStringLiteral("Something new"));
    QCoreApplication::removeTranslator(&marking);
}

void tst_VocalsPresenter::failureText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    const QString memory = QStringLiteral(
        "Not enough memory to separate this audio file. Close other applications and try again.");
    const QString engine = QStringLiteral("The vocal separation engine could not process this "
                                          "audio file. Please restart Orvelle or try another file.");
    QTest::newRow("bad_alloc") << QStringLiteral("std::bad_alloc thrown") << memory;
    QTest::newRow("Bad Allocation") << QStringLiteral("Bad Allocation") << memory;
    QTest::newRow("allocate") << QStringLiteral("Failed to allocate memory for tensor") << memory;
    QTest::newRow("not enough") << QStringLiteral("NOT ENOUGH MEMORY") << memory;
    QTest::newRow("empty") << QString() << engine;
    QTest::newRow("blank") << QStringLiteral("  \n ") << engine;
    QTest::newRow("config") << QStringLiteral("Bad OfflineSourceSeparationConfig") << engine;
    QTest::newRow("onnxruntime") << QStringLiteral("onnxruntime::Ort error") << engine;
    QTest::newRow("601 characters") << QString(601, QLatin1Char('x')) << engine;
    QTest::newRow("600 characters") << QString(600, QLatin1Char('x')) << QString(600, QLatin1Char('x'));
    QTest::newRow("plain, trimmed") << QStringLiteral("  Output file exists: /a/b.mp3 \n")
                                    << QStringLiteral("Output file exists: /a/b.mp3");
}

void tst_VocalsPresenter::failureText()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(VocalsPresenter::failureText(message), text);
}

void tst_VocalsPresenter::previewThenFullRun()
{
    loadAndWaitForPreview(song);
    const QString previewFolder = presenter->previewFolder();
    QVERIFY(QFile::exists(QDir(previewFolder).filePath(QStringLiteral("preview_vocals.wav"))));
    QVERIFY(QFile::exists(QDir(previewFolder).filePath(QStringLiteral("preview_instrumental.wav"))));
    QCOMPARE(badge(0)->text(), QStringLiteral("Ready"));
    QCOMPARE(badge(1)->text(), QStringLiteral("Ready"));
    QCOMPARE(services->taskManager->snapshots().size(), 0); // a preview records no task

    choose(QStringLiteral("Balanced (128 kbps)"), QStringLiteral("High (192 kbps)"));
    page->findChild<QLineEdit*>()->setText(QStringLiteral("  my take  "));
    emit page->startRequested();
    QVERIFY(waitForTask(TaskStatus::Succeeded));
    const QDir out(outputFolder());
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("my take_vocals.mp3"))));
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("my take_instrumental.mp3"))));
    QCOMPARE(presenter->currentJob().bitrateKbps, 192);
    QCOMPARE(presenter->currentJob().format, QStringLiteral("MP3"));
    QCOMPARE(presenter->currentJob().outputType, 2);
    QCOMPARE(lastTask().toolId, QStringLiteral("vocals_extractor"));
    QCOMPARE(lastTask().outputPath, outputFolder());
    QCOMPARE(openedFolders, QStringList{outputFolder()});
    QVERIFY(warnings.isEmpty());
    // The preview's files stay playable until the next load.
    QVERIFY(QDir(previewFolder).exists());
    presenter->load(otherSong);
    QVERIFY(!QDir(previewFolder).exists());
}

void tst_VocalsPresenter::loadDuringPreviewPreviewsOnlyTheNewFile()
{
    presenter->load(longSong);
    QTRY_VERIFY_WITH_TIMEOUT(presenter->isPreviewRunning(), 20000);
    const QString firstFolder = presenter->previewFolder();
    QSignalSpy starts(presenter->workerClient(), &ov::VocalWorkerClient::completed);
    presenter->load(otherSong);
    QTRY_VERIFY_WITH_TIMEOUT(starts.count() == 1 && !presenter->workerClient()->isActive(), 60000);
    QVERIFY(!QDir(firstFolder).exists());
    QCOMPARE(presenter->currentJob().media.path, otherSong);
    QCOMPARE(starts.first().first().value<ov::VocalsResult>().preview, true);
    QCOMPARE(badge(0)->text(), QStringLiteral("Ready"));
    QVERIFY(badge(0)->toolTip().isEmpty());
}

void tst_VocalsPresenter::clearDuringPreviewCancelsIt()
{
    presenter->load(longSong);
    QTRY_VERIFY_WITH_TIMEOUT(presenter->isPreviewRunning(), 20000);
    const QString folder = presenter->previewFolder();
    emit page->clearRequested();
    QTRY_VERIFY_WITH_TIMEOUT(!presenter->isPreviewRunning() && !presenter->workerClient()->isActive(), 10000);
    QCOMPARE(badge(0)->text(), QStringLiteral("Unavailable"));
    QCOMPARE(badge(0)->toolTip(), QStringLiteral("Preview generation was cancelled."));
    QVERIFY(!QDir(folder).exists());
    QTRY_COMPARE(separationProcessesAlive(), 0);
}

void tst_VocalsPresenter::cancelLeavesNoProcessAndNoPartialFile()
{
    loadAndWaitForPreview(longSong);
    QSignalSpy progress(presenter->workerClient(), &ov::VocalWorkerClient::progressChanged);
    emit page->startRequested();
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() >= 2, 20000);
    const QString workerTemp = presenter->workerClient()->runTempPath();
    QCOMPARE(QDir(workerTemp).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    emit page->cancelRequested();
    QVERIFY(waitForTask(TaskStatus::Cancelled, 10000));
    QCOMPARE(lastTask().message, QStringLiteral("Cancelled"));
    QTRY_COMPARE(separationProcessesAlive(), 0);
    QCOMPARE(QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(!QDir(workerTemp).exists()); // the killed worker's chunks went with it
}

void tst_VocalsPresenter::cancelWhileReplacingKeepsTheExistingFile()
{
    services->settings->setOverwriteExisting(true);
    loadAndWaitForPreview(song);
    QVERIFY(QDir().mkpath(outputFolder()));
    const QDir out(outputFolder());
    QFile file(out.filePath(QStringLiteral("song_vocals.mp3")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    // Someone else's unfinished file of the same pattern, there before the run.
    const QString foreign = out.filePath(QStringLiteral(".song_vocals.partial-00000000.mp3"));
    QVERIFY(QFile(foreign).open(QIODevice::WriteOnly));

    // A worker caught while it encodes next to the existing file, as the real one does with
    // overwrite on; it is killed there.
    QTemporaryDir scripts;
    const QString worker = scripts.filePath(QStringLiteral("encoding.sh"));
    QFile script(worker);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nIFS= read -r line\n"
                 "folder=$(printf '%s' \"$line\" | sed 's/.*\"outputFolder\":\"\\([^\"]*\\)\".*/\\1/')\n"
                 "printf 'partial' > \"$folder/.song_vocals.partial-1a2b3c4d.mp3\"\n"
                 "printf '{\"type\":\"progress\",\"progress\":0.9,\"stage\":\"Encoding vocals track...\"}\\n'\n"
                 "exec sleep 30\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    presenter->workerClient()->setWorkerProgram(worker);

    QSignalSpy progress(presenter->workerClient(), &ov::VocalWorkerClient::progressChanged);
    emit page->startRequested();
    QTRY_COMPARE_WITH_TIMEOUT(progress.count(), 1, 10000);
    QCOMPARE(out.entryList(QDir::Files | QDir::Hidden).size(), 3);
    emit page->cancelRequested();
    QVERIFY(waitForTask(TaskStatus::Cancelled, 10000));
    QCOMPARE(out.entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral(".song_vocals.partial-00000000.mp3"),
                          QStringLiteral("song_vocals.mp3")}));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me"));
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
    if (kind == QLatin1String("mono"))
        path = media.sine(QStringLiteral("mono.wav"), 44100, 1, 2.0);
    else if (kind == QLatin1String("tiny"))
        path = media.sine(QStringLiteral("tiny.wav"), 44100, 2, 0.05);
    else
        path = media.videoWithTwoAudioTracks(QStringLiteral("clip.mp4"), 2.0);
    QVERIFY2(!path.isEmpty(), qPrintable(media.lastError()));
    loadAndWaitForPreview(path);
    QCOMPARE(badge(0)->text(), QStringLiteral("Ready"));
    emit page->startRequested();
    QVERIFY(waitForTask(TaskStatus::Succeeded));
    const QStringList files = QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files.size(), 2);
    for (const QString& file : files)
        QVERIFY(QFileInfo(QDir(outputFolder()).filePath(file)).size() > 0);
    QVERIFY(warnings.isEmpty());
}

void tst_VocalsPresenter::corruptFileIsExplained()
{
    const QString corrupt = media.textFile(QStringLiteral("broken.mp3"));
    presenter->load(corrupt);
    QTRY_COMPARE_WITH_TIMEOUT(warnings.size(), 1, 20000);
    QCOMPARE(warnings.first().title, QStringLiteral("Unable to open audio"));
    QVERIFY(!warnings.first().text.isEmpty());
    QVERIFY(!presenter->isPreviewRunning());
    QVERIFY(!presenter->workerClient()->isActive());
    QVERIFY(presenter->previewFolder().isEmpty());
}

void tst_VocalsPresenter::existingOutputIsRefusedBeforeSeparating()
{
    loadAndWaitForPreview(song);
    QVERIFY(QDir().mkpath(outputFolder()));
    const QString existing = QDir(outputFolder()).filePath(QStringLiteral("song_instrumental.mp3"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    QSignalSpy progress(presenter->workerClient(), &ov::VocalWorkerClient::progressChanged);
    emit page->startRequested();
    QVERIFY(waitForTask(TaskStatus::Failed));
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().title, QStringLiteral("Vocal separation failed"));
    QVERIFY2(warnings.first().text.contains(existing), qPrintable(warnings.first().text));
    QVERIFY(progress.count() <= 1); // refused before any separation
    QCOMPARE(QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("song_instrumental.mp3")});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me"));
}

void tst_VocalsPresenter::refusedBeforeStarting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("title");
    QTest::newRow("name with a folder") << QStringLiteral("sub/take") << QString() << QStringLiteral("Invalid file name");
    QTest::newRow("name climbing out") << QStringLiteral("..") << QString() << QStringLiteral("Invalid file name");
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QString() << QStringLiteral("Invalid file name");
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
    if (!folder.isNull())
        page->setDefaultOutputFolder(folder);
    emit page->startRequested();
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().title, title);
    QVERIFY(!presenter->workerClient()->isActive());
    QVERIFY(presenter->currentTaskId().isEmpty());
}

QTEST_MAIN(tst_VocalsPresenter)
#include "tst_vocalspresenter.moc"
