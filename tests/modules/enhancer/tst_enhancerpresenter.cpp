#include "EnhancerPage.h"
#include "EnhancerPresenter.h"
#include "EnhancerWorker.h"
#include "FakeDeepFilter.h"
#include "ProcessWarnings.h"
#include "TestMedia.h"
#include "TestServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace ov;
using ov::test::FakeDeepFilter;
using ov::test::TestMedia;

namespace {

bool isFinal(TaskStatus status)
{
    return status == TaskStatus::Succeeded || status == TaskStatus::Failed || status == TaskStatus::Cancelled;
}

QString probeTag(const QString& path, const QString& entry)
{
    QProcess probe;
    probe.start(TestMedia::ffprobeProgram(), {QStringLiteral("-v"), QStringLiteral("error"),
                                              QStringLiteral("-show_entries"), entry, QStringLiteral("-of"),
                                              QStringLiteral("default=nw=1:nk=1"), path});
    probe.waitForFinished(30000);
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

// One enhancer as the module builds it, on real services, with warnings recorded.
struct Fixture
{
    Fixture()
        : page(std::make_unique<EnhancerPage>(services.mediaPlayer.get()))
        , presenter(std::make_unique<EnhancerPresenter>(page.get(), services.bundle()))
    {
        presenter->setWarningHandler([this](const QString& title, const QString& text) {
            warnings << title + QStringLiteral(": ") + text;
        });
        page->setDefaultOutputFolder(output.path());
        QObject::connect(services.taskManager.get(), &TaskManager::taskChanged, page.get(),
                         [this](const TaskSnapshot& snapshot) { latestTaskId = snapshot.id; });
    }

    ~Fixture()
    {
        presenter.reset();
        page.reset();
    }

    bool add(const QStringList& paths)
    {
        presenter->addPaths(paths);
        return QTest::qWaitFor(
            [this] {
                const auto& items = presenter->itemList();
                return std::none_of(items.cbegin(), items.cend(), [](const EnhancerQueueItem& item) {
                    return item.status == QLatin1String("Analyzing");
                });
            },
            30000);
    }

    bool waitForTaskEnd(const QString& before)
    {
        return QTest::qWaitFor([this, before] { return latestTaskId != before && isFinal(task().status); }, 60000);
    }

    // Starts the ticked files, as the Enhance button does, and waits for the batch's end.
    bool enhance()
    {
        const QString before = latestTaskId;
        emit page->startRequested();
        return waitForTaskEnd(before);
    }

    TaskSnapshot task() const
    {
        for (const TaskSnapshot& each : services.taskManager->snapshots()) {
            if (each.id == latestTaskId)
                return each;
        }
        return TaskSnapshot();
    }

    EnhancerQueueItem item(const QString& path) const
    {
        for (const EnhancerQueueItem& each : presenter->itemList()) {
            if (each.path == path)
                return each;
        }
        return EnhancerQueueItem();
    }

    void choose(const QString& format, bool strong, bool normalize)
    {
        QComboBox* formats = page->findChildren<QComboBox*>().at(0);
        formats->setCurrentIndex(formats->findData(format));
        // The cards declare no meta-object of their own: find their radio buttons.
        for (QRadioButton* radio : page->findChildren<QRadioButton*>()) {
            if (radio->text() == (strong ? QLatin1String("Strong") : QLatin1String("Natural")))
                radio->setChecked(true);
        }
        for (QCheckBox* box : page->findChildren<QCheckBox*>()) {
            if (box->text() == QLatin1String("Normalize voice loudness"))
                box->setChecked(normalize);
        }
    }

    test::TestServices services;
    QTemporaryDir output;
    std::unique_ptr<EnhancerPage> page;
    std::unique_ptr<EnhancerPresenter> presenter;
    QStringList warnings;
    QString latestTaskId;
};

} // namespace

class tst_EnhancerPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void addsEachFileOnceKeepingLetterCase();
    void folderAddsAudioBelowIt();
    void firstProbedFileIsSelected();
    void enhancesSpeech_data();
    void enhancesSpeech();
    void batchGoesOnAfterFailures();
    void cancelDuringAFile();
    void cancelDuringEncodingNamesThePartialFile();
    void invalidFolderStartsNothing();
    void startWithNothingTickedDoesNothing();
    void retryOfADoneItemGetsTheNextName();
    void removingTheSelectedSelectsTheFirstValid();

private:
    QTemporaryDir settingsDir;
    TestMedia media;
    QString noisy;
    QString clean;
};

void tst_EnhancerPresenter::initTestCase()
{
    ov::test::ProcessWarnings::install();
    QVERIFY(test::isolateSettings(settingsDir));
    QVERIFY2(!TestMedia::ffmpegProgram().isEmpty() && !TestMedia::ffprobeProgram().isEmpty(),
             "ffmpeg and ffprobe are required");
    noisy = media.speech(QStringLiteral("noisy.wav"), 0.03, 44100, 2);
    QVERIFY2(!noisy.isEmpty(), qPrintable(media.lastError()));
    QVERIFY(media.runFfmpeg({QStringLiteral("-i"), noisy, QStringLiteral("-metadata"), QStringLiteral("title=Interview"),
                             QStringLiteral("-metadata"), QStringLiteral("album_artist=Radio"),
                             media.filePath(QStringLiteral("noisy.flac"))}));
    clean = media.speech(QStringLiteral("clean.wav"), 0.0);
    QVERIFY2(!clean.isEmpty(), qPrintable(media.lastError()));
}

void tst_EnhancerPresenter::cleanupTestCase()
{
    FakeDeepFilter::remove();
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
    ov::test::ProcessWarnings::uninstall();
}

void tst_EnhancerPresenter::init()
{
    QVERIFY(FakeDeepFilter::installStandIn());
}

void tst_EnhancerPresenter::addsEachFileOnceKeepingLetterCase()
{
    Fixture f;
    const QString upper = media.sine(QStringLiteral("Talk.wav"), 44100, 1, 0.5);
    const QString lower = media.sine(QStringLiteral("talk.wav"), 44100, 1, 0.5);
    QVERIFY(f.add({upper, upper, QDir(media.dir()).filePath(QStringLiteral("./x/../Talk.wav")), lower}));
    QCOMPARE(f.presenter->itemList().size(), 2);
    QCOMPARE(f.presenter->itemList().at(0).path, upper);
    QCOMPARE(f.presenter->itemList().at(1).path, lower);
    QCOMPARE(f.page->checkedPaths(), (QList<QString>{upper, lower}));
}

void tst_EnhancerPresenter::folderAddsAudioBelowIt()
{
    Fixture f;
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("sub")));
    QVERIFY(media.runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("sine=duration=0.5"), folder.filePath(QStringLiteral("sub/VOICE.WAV"))}));
    QVERIFY(media.runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("sine=duration=0.5"), QStringLiteral("-f"), QStringLiteral("aiff"),
                             folder.filePath(QStringLiteral("note.aif"))}));
    QFile text(folder.filePath(QStringLiteral("sub/notes.txt")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("words");
    text.close();
    QVERIFY(f.add({folder.path()}));
    QStringList added;
    for (const EnhancerQueueItem& item : f.presenter->itemList())
        added << QFileInfo(item.path).fileName();
    added.sort();
    QCOMPARE(added, (QStringList{QStringLiteral("VOICE.WAV"), QStringLiteral("note.aif")}));

    // The text file itself is taken, and fails when probed.
    QVERIFY(f.add({text.fileName()}));
    const EnhancerQueueItem failed = f.item(text.fileName());
    QCOMPARE(failed.status, QStringLiteral("Failed"));
    QVERIFY(!failed.message.isEmpty());
}

void tst_EnhancerPresenter::firstProbedFileIsSelected()
{
    Fixture f;
    QVERIFY(f.add({clean, noisy}));
    // Whichever answer came first; a later answer does not take the selection over.
    const QString selected = f.presenter->selected();
    QVERIFY(selected == clean || selected == noisy);
    f.presenter->addPaths({media.sine(QStringLiteral("late.wav"), 44100, 1, 0.5)});
    QTRY_COMPARE(f.presenter->itemList().last().status, QStringLiteral("Ready"));
    QCOMPARE(f.presenter->selected(), selected);
}

void tst_EnhancerPresenter::enhancesSpeech_data()
{
    QTest::addColumn<bool>("strong");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<double>("minimumReductionDb");
    QTest::addColumn<bool>("withClean"); // a clean recording in the same batch
    QTest::newRow("natural wav") << false << QStringLiteral("WAV") << QStringLiteral("wav")
                                 << QStringLiteral("pcm_s16le") << 10.0 << true;
    QTest::newRow("strong flac") << true << QStringLiteral("FLAC") << QStringLiteral("flac") << QStringLiteral("flac")
                                 << 20.0 << false;
    QTest::newRow("natural same as source") << false << QStringLiteral("SOURCE") << QStringLiteral("flac")
                                            << QStringLiteral("flac") << 10.0 << false;
}

void tst_EnhancerPresenter::enhancesSpeech()
{
    QFETCH(bool, strong);
    QFETCH(QString, format);
    QFETCH(QString, suffix);
    QFETCH(QString, codec);
    QFETCH(double, minimumReductionDb);
    QFETCH(bool, withClean);
    Fixture f;
    const QString source = media.filePath(QStringLiteral("noisy.flac"));
    QVERIFY(f.add(withClean ? QStringList{source, clean} : QStringList{source}));
    f.choose(format, strong, false);
    QVERIFY(f.enhance());
    QCOMPARE(f.task().status, TaskStatus::Succeeded);
    QCOMPARE(f.task().message, QStringLiteral("Batch completed successfully"));
    QCOMPARE(f.task().toolId, QStringLiteral("voice_enhancer"));
    QCOMPARE(f.task().title, QStringLiteral("Enhance %1 voice file(s)").arg(withClean ? 2 : 1));

    const EnhancerQueueItem item = f.item(source);
    QCOMPARE(item.status, QStringLiteral("Done"));
    QCOMPARE(item.engine, QStringLiteral("DeepFilterNet3 / deep-filter 0.5.6"));
    QCOMPARE(item.outputPath, QDir(f.output.path()).filePath(QStringLiteral("noisy_enhanced.") + suffix));
    QCOMPARE(f.task().outputPath, withClean ? f.item(clean).outputPath : item.outputPath);
    QCOMPARE(probeTag(item.outputPath, QStringLiteral("stream=codec_name")), codec);
    QCOMPARE(probeTag(item.outputPath, QStringLiteral("stream=sample_rate")), QStringLiteral("44100"));
    QCOMPARE(probeTag(item.outputPath, QStringLiteral("stream=channels")), QStringLiteral("2"));
    if (suffix == QLatin1String("flac"))
        QCOMPARE(probeTag(item.outputPath, QStringLiteral("format_tags=title")), QStringLiteral("Interview"));

    for (const auto& pause : TestMedia::kSpeechPauses) {
        const double before = TestMedia::rmsLevelDb(source, pause[0], pause[1]);
        const double after = TestMedia::rmsLevelDb(item.outputPath, pause[0], pause[1]);
        QVERIFY2(before - after >= minimumReductionDb, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
    }
    for (const auto& words : TestMedia::kSpeechWords) {
        const double before = TestMedia::rmsLevelDb(source, words[0], words[1]);
        const double after = TestMedia::rmsLevelDb(item.outputPath, words[0], words[1]);
        QVERIFY2(qAbs(before - after) <= 1.0, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
    }
    if (!withClean)
        return;
    // The clean recording keeps its words too.
    const QString cleanOutput = f.item(clean).outputPath;
    const double cleanBefore = TestMedia::rmsLevelDb(clean, 1.6, 4.3);
    QVERIFY(qAbs(cleanBefore - TestMedia::rmsLevelDb(cleanOutput, 1.6, 4.3)) <= 1.0);
}

void tst_EnhancerPresenter::batchGoesOnAfterFailures()
{
    Fixture f;
    const QString first = media.sine(QStringLiteral("first.wav"), 44100, 1, 0.6);
    const QString gone = media.sine(QStringLiteral("gone.wav"), 44100, 1, 0.6);
    const QString third = media.sine(QStringLiteral("third.wav"), 44100, 1, 0.6);
    const QString noAudio = media.videoWithoutAudio(QStringLiteral("picture.mp4"));
    QVERIFY(f.add({first, gone, third, noAudio}));
    QCOMPARE(f.item(noAudio).status, QStringLiteral("Failed"));
    QVERIFY(QFile::remove(gone)); // probed, then gone: preparing fails
    f.choose(QStringLiteral("MP3"), false, true);
    QVERIFY(f.enhance());
    QCOMPARE(f.item(first).status, QStringLiteral("Done"));
    QCOMPARE(f.item(gone).status, QStringLiteral("Failed"));
    QVERIFY2(f.item(gone).message.startsWith(QLatin1String("Preparing audio failed: ")),
             qPrintable(f.item(gone).message));
    QCOMPARE(f.item(third).status, QStringLiteral("Done"));
    QCOMPARE(f.task().status, TaskStatus::Failed);
    QCOMPARE(f.task().message, QStringLiteral("Completed with 1 failed file(s)"));
    QCOMPARE(f.task().outputPath, f.item(third).outputPath);
    QCOMPARE(f.task().progress, 1.0);
    QVERIFY(!f.presenter->isRunning());
}

void tst_EnhancerPresenter::cancelDuringAFile()
{
    Fixture f;
    const QString a = media.sine(QStringLiteral("a.wav"), 44100, 1, 0.6);
    const QString b = media.sine(QStringLiteral("b.wav"), 44100, 1, 0.6);
    const QString c = media.sine(QStringLiteral("c.wav"), 44100, 1, 0.6);
    QVERIFY(f.add({a, b, c}));
    QVERIFY(FakeDeepFilter::install(FakeDeepFilter::Hangs));
    const QString before = f.latestTaskId;
    emit f.page->startRequested();
    QTRY_COMPARE_WITH_TIMEOUT(f.item(a).status, QStringLiteral("Enhancing"), 20000);
    QTRY_COMPARE(f.presenter->enhancerWorker()->childProcess().state(), QProcess::Running);
    emit f.page->cancelRequested();
    QVERIFY(f.waitForTaskEnd(before));
    QCOMPARE(f.task().status, TaskStatus::Cancelled);
    QCOMPARE(f.task().message, QStringLiteral("Batch cancelled"));
    QCOMPARE(f.task().progress, 0.0);
    QCOMPARE(f.item(a).status, QStringLiteral("Cancelled"));
    QCOMPARE(f.item(a).message, QStringLiteral("Cancelled by user"));
    QCOMPARE(f.item(b).status, QStringLiteral("Cancelled"));
    QCOMPARE(f.item(b).message, QStringLiteral("Batch cancelled"));
    QCOMPARE(f.item(c).message, QStringLiteral("Batch cancelled"));
    QVERIFY(!f.presenter->isRunning());

    // Cancel right after the start, while the first child may still be starting.
    QVERIFY(FakeDeepFilter::installStandIn());
    const QString second = f.latestTaskId;
    emit f.page->startRequested();
    emit f.page->cancelRequested();
    QVERIFY(f.waitForTaskEnd(second));
    QCOMPARE(f.task().status, TaskStatus::Cancelled);
    QTest::qWait(200);
    QCOMPARE(f.presenter->enhancerWorker()->childProcess().state(), QProcess::NotRunning);
    QVERIFY(!f.presenter->enhancerWorker()->isBusy());
}

void tst_EnhancerPresenter::cancelDuringEncodingNamesThePartialFile()
{
    // An ffmpeg beside the test that starts the output when encoding and then hangs.
    const QString fake = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tools/ffmpeg"));
    QFile script(fake);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\n"
                                "case \" $* \" in *\" -map_metadata \"*)\n"
                                "  for a in \"$@\"; do last=\"$a\"; done\n"
                                "  echo partial > \"$last\"; exec sleep 30;;\n"
                                "esac\n"
                                "exec '%1' \"$@\"\n").arg(TestMedia::ffmpegProgram()).toUtf8());
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const auto removeFake = qScopeGuard([&fake] { QFile::remove(fake); });

    Fixture f;
    const QString source = media.sine(QStringLiteral("cut.wav"), 44100, 1, 0.6);
    QVERIFY(f.add({source}));
    f.choose(QStringLiteral("WAV"), false, false);
    const QString before = f.latestTaskId;
    emit f.page->startRequested();
    QTRY_COMPARE_WITH_TIMEOUT(f.item(source).status, QStringLiteral("Encoding"), 20000);
    const QString partial = QDir(f.output.path()).filePath(QStringLiteral("cut_enhanced.wav"));
    QTRY_VERIFY(QFileInfo::exists(partial));
    emit f.page->cancelRequested();
    QVERIFY(f.waitForTaskEnd(before));
    QCOMPARE(f.task().status, TaskStatus::Cancelled);
    QVERIFY2(f.task().message.contains(partial), qPrintable(f.task().message));
    QVERIFY(f.item(source).message.contains(partial));
    QVERIFY(QFileInfo::exists(partial));
}

void tst_EnhancerPresenter::invalidFolderStartsNothing()
{
    Fixture f;
    QVERIFY(f.add({clean}));
    f.page->setDefaultOutputFolder(QStringLiteral("relative/folder"));
    emit f.page->startRequested();
    QCOMPARE(f.warnings.size(), 1);
    QVERIFY(f.warnings.first().startsWith(QLatin1String("Invalid output folder: Unable to create output folder")));
    QVERIFY(f.latestTaskId.isEmpty());
    QVERIFY(!f.presenter->isRunning());
    QCOMPARE(f.item(clean).status, QStringLiteral("Ready"));
}

void tst_EnhancerPresenter::startWithNothingTickedDoesNothing()
{
    Fixture f;
    QVERIFY(f.add({clean}));
    f.presenter->beginBatch({});
    f.presenter->beginBatch({QStringLiteral("/not/queued.wav")});
    QVERIFY(f.latestTaskId.isEmpty());
    QVERIFY(f.warnings.isEmpty());
}

void tst_EnhancerPresenter::retryOfADoneItemGetsTheNextName()
{
    Fixture f;
    const QString source = media.sine(QStringLiteral("retry.wav"), 44100, 1, 0.6);
    QVERIFY(f.add({source}));
    f.choose(QStringLiteral("OPUS"), false, false);
    QVERIFY(f.enhance());
    const QString firstOutput = f.item(source).outputPath;
    QVERIFY(firstOutput.endsWith(QLatin1String("retry_enhanced.opus")));
    const QString before = f.latestTaskId;
    emit f.page->retryPathRequested(source);
    QVERIFY(f.waitForTaskEnd(before));
    QCOMPARE(f.task().status, TaskStatus::Succeeded);
    QVERIFY(f.item(source).outputPath.endsWith(QLatin1String("retry_enhanced (2).opus")));
    QVERIFY(QFileInfo::exists(firstOutput));
}

void tst_EnhancerPresenter::removingTheSelectedSelectsTheFirstValid()
{
    Fixture f;
    const QString text = media.textFile(QStringLiteral("bad.wav"));
    QVERIFY(f.add({text, clean, noisy}));
    f.presenter->selectPath(noisy);
    QCOMPARE(f.presenter->selected(), noisy);
    f.presenter->selectPath(text); // not analysed: nothing changes
    QCOMPARE(f.presenter->selected(), noisy);
    emit f.page->removePathsRequested({noisy});
    QCOMPARE(f.presenter->selected(), clean);
    QCOMPARE(f.presenter->itemList().size(), 2);
}

QTEST_MAIN(tst_EnhancerPresenter)
#include "tst_enhancerpresenter.moc"
