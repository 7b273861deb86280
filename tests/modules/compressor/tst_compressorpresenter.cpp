#include "CompressorFileRow.h"
#include "CompressorLimits.h"
#include "CompressorPage.h"
#include "CompressorPresenter.h"
#include "CompressorWorker.h"
#include "DisplayText.h"
#include "EventLoopTurns.h"
#include "FailureText.h"
#include "FakeFfmpegOnPath.h"
#include "FileUtils.h"
#include "FfmpegProcess.h"
#include "FixedProbeOnPath.h"
#include "OutputProbe.h"
#include "ProcessWarnings.h"
#include "ReadOnlyFolder.h"
#include "RightToLeftTranslator.h"
#include "TestFiles.h"
#include "TestMedia.h"
#include "TestServices.h"
#include "TestWait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ov;

namespace {

// A file's name as the boxes' lines show it: in its own direction.
QString shownName(const QString& name)
{
    return DisplayText::isolated(name);
}

bool isFinal(TaskStatus status)
{
    return status == TaskStatus::Succeeded || status == TaskStatus::Failed
        || status == TaskStatus::Cancelled;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

using ov::test::contents;

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The container's duration as ffprobe reads it, in ms; 0 when it cannot.
qint64 durationMs(const QString& path)
{
    QProcess probe;
    probe.start(test::TestMedia::ffprobeProgram(),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("format=duration"), QStringLiteral("-of"),
                 QStringLiteral("default=noprint_wrappers=1:nokey=1"), path});
    if (!ov::test::finishes(probe, 30000))
        return 0;
    return qRound64(QString::fromLatin1(probe.readAllStandardOutput()).trimmed().toDouble() * 1000);
}

// The fake ffmpeg stands in while the object lives: it copies `writes` to the output path,
// then does what `then` says (fakeffmpeg.cpp's options).
std::unique_ptr<test::FakeFfmpegOnPath> fakeFfmpeg(const QString& writes, const QByteArray& then = {})
{
    QByteArray options = "--write-output " + QFile::encodeName(writes);
    if (!then.isEmpty())
        options += ' ' + then;
    return std::make_unique<test::FakeFfmpegOnPath>(QStringLiteral(FAKE_FFMPEG), options);
}

// Makes a file that this process cannot delete: immutable when running as root, else in a
// folder without write permission. Returns false when the system allows neither.
bool makeUndeletable(const QString& path)
{
    if (::geteuid() == 0)
        return QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
    return QFile::setPermissions(QFileInfo(path).absolutePath(),
                                 QFileDevice::ReadOwner | QFileDevice::ExeOwner);
}

void makeDeletable(const QString& path)
{
    if (::geteuid() == 0)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    else
        QFile::setPermissions(QFileInfo(path).absolutePath(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// One Compressor as the module builds it, on real services, with the dialogs and the file
// browser replaced by recorders (services.prompts).
struct Fixture
{
    Fixture()
        : page(std::make_unique<CompressorPage>())
        , presenter(std::make_unique<CompressorPresenter>(page.get(), services.bundle()))
        , warnings(services.prompts->warnings)
        , openedFolders(services.prompts->openedFolders)
    {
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
        return ov::test::waitWhileMoving(
            [this] {
                const QList<CompressorItem>& items = presenter->itemList();
                return std::none_of(items.cbegin(), items.cend(), [](const CompressorItem& item) {
                    return item.status == QLatin1String("Analyzing");
                });
            },
            30000);
    }

    // Clicks "Compress All" and waits for the batch's task to end.
    bool compress()
    {
        const QString before = latestTaskId;
        button(QStringLiteral("Compress All"))->click();
        return ov::test::waitWhileMoving(
            [this, before] { return latestTaskId != before && isFinal(task().status); }, 45000);
    }

    // The latest batch's task.
    TaskSnapshot task() const
    {
        const QList<TaskSnapshot> tasks = services.taskManager->snapshots();
        for (const TaskSnapshot& each : tasks) {
            if (each.id == latestTaskId)
                return each;
        }
        return TaskSnapshot();
    }

    CompressorItem item(const QString& path) const
    {
        for (const CompressorItem& each : presenter->itemList()) {
            if (each.path == path)
                return each;
        }
        return CompressorItem();
    }

    QPushButton* button(const QString& text) const
    {
        const QList<QPushButton*> buttons = page->findChildren<QPushButton*>();
        for (QPushButton* each : buttons) {
            if (each->text() == text && each->objectName() != QLatin1String("RowRemove"))
                return each;
        }
        return nullptr;
    }

    QCheckBox* box(const QString& text) const
    {
        const QList<QCheckBox*> boxes = page->findChildren<QCheckBox*>();
        for (QCheckBox* each : boxes) {
            if (each->text() == text)
                return each;
        }
        return nullptr;
    }

    QString outputFile(const QString& name) const { return QDir(output.path()).filePath(name); }

    test::TestServices services;
    QTemporaryDir output;
    std::unique_ptr<CompressorPage> page;
    std::unique_ptr<CompressorPresenter> presenter;
    const QList<test::RecordingPrompts::Warning>& warnings;
    const QStringList& openedFolders;
    QString latestTaskId;
};

} // namespace

class tst_CompressorPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void addsEachFileOnce();
    void folderWalkKeepsAudioPatterns();
    void startWaitsForProbes();
    void compressesByQuality_data();
    void compressesByQuality();
    void namesStayDistinct();
    void bySizeStaysUnderTarget_data();
    void bySizeStaysUnderTarget();
    void removesOriginalsAfterOutput();
    void originalThatCannotBeRemoved();
    void failureAndKeptOriginalTogether();
    void outputOnSourceIsRefused();
    void failureKeepsFileThatWasThere();
    void nameTakenAfterTheStartIsKept_data();
    void nameTakenAfterTheStartIsKept();
    void cancelDuringSecondOfThree();
    void cancelWhileAnOutputIsChecked();
    void listIsFrozenWhileRunning();
    void outputNeverLandsOnAnotherSource();
    void hardLinkedOutputIsTheSource();
    void partialDecodeKeepsOriginal();
    void shortOutputIsNoted_data();
    void shortOutputIsNoted();
    void emptySourceFails_data();
    void emptySourceFails();
    void outputFolderRemovedMidJob();
    void failureLinesKeepTheirOrder_data();
    void failureLinesKeepTheirOrder();
    void failureDetailsNameFilesAsOnDisk_data();
    void failureDetailsNameFilesAsOnDisk();
    void unfinishedRunsLeaveNothing_data();
    void unfinishedRunsLeaveNothing();
    void secondStartDuringABatchStartsNothing();
    void refusalsTakeOneTurnEach_data();
    void refusalsTakeOneTurnEach();
    void choosersGoThroughPrompts();
    void invalidOutputFolder_data();
    void invalidOutputFolder();
    void followsSettings();

private:
    // A copy of one of the fixtures under `relativePath` in the media folder.
    QString copyOf(const QString& fixture, const QString& relativePath);

    QTemporaryDir settingsDir;
    test::TestMedia fixtures;
    test::TestMedia media;
    QString small; // 1 s: what the fake ffmpeg leaves as a finished output
};

QString tst_CompressorPresenter::copyOf(const QString& fixture, const QString& relativePath)
{
    const QString target = media.filePath(relativePath);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    return QFile::copy(fixtures.filePath(fixture), target) ? target : QString();
}

void tst_CompressorPresenter::initTestCase()
{
    ov::test::ProcessWarnings::install();
    QVERIFY(test::isolateSettings(settingsDir));
    // The set-up installs ffmpeg: without it the suite fails, it never skips.
    QVERIFY2(!(test::TestMedia::ffmpegProgram().isEmpty() || test::TestMedia::ffprobeProgram().isEmpty()), "ffmpeg and ffprobe are needed");
    // Sources that tests copy under their own names: made once, as every ffmpeg run costs.
    const struct
    {
        const char* name;
        int sampleRate;
        int channels;
        double seconds;
    } made[] = {
        {"stereo.wav", 44100, 2, 1.0}, {"mono.wav", 44100, 1, 1.0}, {"mono.flac", 44100, 1, 1.0},
        {"quality.flac", 44100, 2, 2.0}, {"small.wav", 8000, 1, 1.0}, {"empty.wav", 44100, 2, 0.0},
    };
    for (const auto& each : made) {
        const QString name = QString::fromLatin1(each.name);
        const QString path = each.seconds > 0
            ? fixtures.sine(name, each.sampleRate, each.channels, each.seconds)
            : fixtures.silence(name, each.sampleRate, each.channels, 0.0);
        QVERIFY2(!path.isEmpty(), qPrintable(fixtures.lastError()));
    }
    small = fixtures.filePath(QStringLiteral("small.wav"));
}

void tst_CompressorPresenter::cleanupTestCase()
{
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

void tst_CompressorPresenter::addsEachFileOnce()
{
    Fixture f;
    const QString wav = copyOf(QStringLiteral("stereo.wav"), QStringLiteral("Once.wav"));
    const QString text = media.textFile(QStringLiteral("notes.mp3"));
    QVERIFY(!wav.isEmpty());
    QVERIFY(f.add({wav, wav, media.filePath(QStringLiteral("ONCE.wav")), media.dir(),
                   media.filePath(QStringLiteral("missing.wav")), text}));
    QVERIFY(f.add({media.filePath(QStringLiteral("once.WAV"))}));

    const QList<CompressorItem>& items = f.presenter->itemList();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).path, wav);
    QCOMPARE(items.at(0).status, QStringLiteral("Ready"));
    QVERIFY(items.at(0).info.valid);
    QCOMPARE(items.at(0).bitrateKbps, 128);
    QCOMPARE(items.at(0).estimatedBytes, qint64(16000));
    QCOMPARE(items.at(1).status, QStringLiteral("Unsupported"));
    QVERIFY(!items.at(1).info.valid);
    QVERIFY(!items.at(1).info.errorMessage.isEmpty());
    QCOMPARE(f.page->item(wav).status, QStringLiteral("Ready"));
    QCOMPARE(f.page->item(text).status, QStringLiteral("Unsupported"));

    // ffprobe reads a text file named .flac as raw FLAC with 0 channels at 0 Hz.
    const QString fakeFlac = media.textFile(QStringLiteral("fake.flac"));
    QVERIFY(f.add({fakeFlac}));
    QCOMPARE(f.item(fakeFlac).status, QStringLiteral("Unsupported"));
    QCOMPARE(f.item(fakeFlac).info.errorMessage, QStringLiteral("No supported audio stream was found."));
}

void tst_CompressorPresenter::folderWalkKeepsAudioPatterns()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub/deeper")));
    for (const char* name : {"a.mp3", "b.txt", "sub/c.flac", "sub/deeper/d.aiff", "sub/e.mp4", "f.opus"})
        writeFile(QDir(dir.path()).filePath(QString::fromLatin1(name)), "x");

    QList<QString> found = CompressorPresenter::audioFilesIn(dir.path());
    for (QString& path : found)
        path = QDir(dir.path()).relativeFilePath(path);
    std::sort(found.begin(), found.end());
    QCOMPARE(found, (QList<QString>{QStringLiteral("a.mp3"), QStringLiteral("f.opus"),
                                    QStringLiteral("sub/c.flac"), QStringLiteral("sub/deeper/d.aiff")}));
}

void tst_CompressorPresenter::startWaitsForProbes()
{
    Fixture f;
    const QString wav = copyOf(QStringLiteral("mono.wav"), QStringLiteral("wait.wav"));
    f.presenter->addPaths({wav});
    QCOMPARE(f.presenter->itemList().first().status, QStringLiteral("Analyzing"));
    f.presenter->requestStart();
    f.presenter->beginCompression(1);
    QVERIFY(f.services.taskManager->snapshots().isEmpty());
    QCOMPARE(f.presenter->itemList().first().status, QStringLiteral("Analyzing"));
}

void tst_CompressorPresenter::compressesByQuality_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("sampleRateIndex");
    QTest::addColumn<int>("channelIndex");
    QTest::addColumn<int>("sliderPosition");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bitRate"); // 0: the container does not report one

    static const struct {
        const char* name;
        const char* format;
        int sampleRateIndex;
        int channelIndex;
        int sliderPosition;
        const char* codec;
        int sampleRate;
        int channels;
        int bitRate;
    } cases[] = {
        {"mp3 mono 96", "MP3 (.mp3)", 0, 2, 1, "mp3", 44100, 1, 96000},
        {"mp3 22050 limited to 160", "MP3 (.mp3)", 3, 0, 4, "mp3", 22050, 2, 160000},
        {"m4a stereo", "M4A (.m4a)", 1, 1, 2, "aac", 48000, 2, 0},
        {"aac 32000", "AAC (.aac)", 2, 0, 0, "aac", 32000, 2, 0},
        {"ogg mono at the top", "OGG (.ogg)", 0, 2, 4, "vorbis", 44100, 1, 0},
        {"ogg 22050 stereo at the top", "OGG (.ogg)", 3, 1, 4, "vorbis", 22050, 2, 0},
        {"opus mono at the top", "OPUS (.opus)", 3, 2, 4, "opus", 48000, 1, 0},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.name) << QString::fromLatin1(c.format) << c.sampleRateIndex << c.channelIndex
                              << c.sliderPosition << QString::fromLatin1(c.codec) << c.sampleRate
                              << c.channels << c.bitRate;
    }
}

void tst_CompressorPresenter::compressesByQuality()
{
    QFETCH(QString, format);
    QFETCH(int, sampleRateIndex);
    QFETCH(int, channelIndex);
    QFETCH(int, sliderPosition);
    QFETCH(int, bitRate);

    Fixture f;
    const QString source = copyOf(QStringLiteral("quality.flac"), QStringLiteral("quality.flac"));
    QVERIFY(!source.isEmpty());
    QVERIFY(f.add({source}));
    const QList<QComboBox*> combos = f.page->findChildren<QComboBox*>();
    combos.at(0)->setCurrentText(format);
    combos.at(1)->setCurrentIndex(sampleRateIndex);
    combos.at(2)->setCurrentIndex(channelIndex);
    f.page->findChild<QSlider*>()->setValue(sliderPosition);
    QVERIFY(f.compress());

    const CompressorItem item = f.item(source);
    QCOMPARE(item.status, QStringLiteral("Done"));
    QCOMPARE(item.progress, 1.0);
    const QString extension = format.section(QLatin1Char('.'), 1).chopped(1);
    QCOMPARE(item.outputPath, f.outputFile(QStringLiteral("quality_compressed.") + extension));
    QVERIFY(QFileInfo::exists(source));

    const test::OutputProbe probe(item.outputPath);
    QCOMPARE(probe.count(), 1);
    QTEST(probe.codec(), "codec");
    QTEST(probe.sampleRate(), "sampleRate");
    QTEST(probe.channels(), "channels");
    if (bitRate > 0)
        QCOMPARE(probe.bitRate(), bitRate);

    const TaskSnapshot task = f.task();
    QCOMPARE(task.toolId, QStringLiteral("compressor"));
    QCOMPARE(task.title, QStringLiteral("Compress 1 files"));
    QCOMPARE(task.status, TaskStatus::Succeeded);
    QCOMPARE(task.progress, 1.0);
    QCOMPARE(task.message, QStringLiteral("Completed"));
    QCOMPARE(task.outputPath, f.output.path());
    QVERIFY(f.warnings.isEmpty());
    QCOMPARE(f.openedFolders, QStringList{f.output.path()});
    QVERIFY(f.button(QStringLiteral("Compress All"))->isVisible() || !f.page->isVisible());
}

void tst_CompressorPresenter::namesStayDistinct()
{
    Fixture f;
    QVERIFY(QDir(media.dir()).mkpath(QStringLiteral("a")));
    QVERIFY(QDir(media.dir()).mkpath(QStringLiteral("b")));
    const QString first = copyOf(QStringLiteral("mono.wav"), QStringLiteral("a/x.wav"));
    const QString second = copyOf(QStringLiteral("mono.flac"), QStringLiteral("b/x.flac"));
    QVERIFY(f.add({first, second}));
    const auto fake = fakeFfmpeg(small);
    QVERIFY(fake->isReady());
    QVERIFY(f.compress());
    QCOMPARE(f.item(first).outputPath, f.outputFile(QStringLiteral("x_compressed.mp3")));
    QCOMPARE(f.item(second).outputPath, f.outputFile(QStringLiteral("x_compressed (2).mp3")));
    QVERIFY(QFileInfo(f.outputFile(QStringLiteral("x_compressed.mp3"))).size() > 0);
    QVERIFY(QFileInfo(f.outputFile(QStringLiteral("x_compressed (2).mp3"))).size() > 0);

    // A finished item runs again when selected, into the next free name.
    f.page->row(second)->findChild<QCheckBox*>()->click();
    QVERIFY(f.compress());
    QCOMPARE(f.item(first).status, QStringLiteral("Done"));
    QCOMPARE(f.item(first).outputPath, f.outputFile(QStringLiteral("x_compressed (3).mp3")));
    QCOMPARE(f.task().title, QStringLiteral("Compress 1 files"));
}

void tst_CompressorPresenter::nameTakenAfterTheStartIsKept_data()
{
    QTest::addColumn<bool>("whileItRuns"); // else before the item's turn comes
    QTest::addColumn<QString>("base");     // the second source's name
    QTest::addColumn<QString>("movedOn");  // the name its output gets
    QTest::newRow("before its turn") << false << QStringLiteral("b") << QStringLiteral("b_compressed (2).mp3");
    QTest::newRow("while its job runs") << true << QStringLiteral("b") << QStringLiteral("b_compressed (2).mp3");
    // "<name>_compressed.mp3" takes the folder's 255 bytes: the numbered name gives up whole
    // characters of the source's name, and keeps the tool's ending.
    const QString kana = QString::fromUtf8("\u3042");
    QTest::newRow("a name at the limit, while its job runs")
        << true << kana.repeated(80) << kana.repeated(78) + QStringLiteral("_compressed (2).mp3");
}

// The batch plans every name when it starts, and each item opens its output only in its turn,
// after the one before it has finished. Without overwrite, a file that another program writes
// under a later item's planned name meanwhile is never replaced: that item writes the next
// free name instead, or moves its finished result there, and its row measures that file.
void tst_CompressorPresenter::nameTakenAfterTheStartIsKept()
{
    QFETCH(bool, whileItRuns);
    QFETCH(QString, base);
    QFETCH(QString, movedOn);
    Fixture f;
    const QString first = copyOf(QStringLiteral("mono.wav"), QStringLiteral("taken/a.wav"));
    const QString second = copyOf(QStringLiteral("mono.flac"), QStringLiteral("taken/") + base + QStringLiteral(".flac"));
    QVERIFY(f.add({first, second}));
    const auto fake = fakeFfmpeg(small, "--progress 2");
    QVERIFY(fake->isReady());
    const QString taken = f.outputFile(base + QStringLiteral("_compressed.mp3"));
    // Far larger than the source: measured in its place, the row would show a growth.
    const QByteArray othersFile(3 * 1024 * 1024, 'o');
    // The batch's task appears once every name is planned; it passes a half once the second
    // item's job runs.
    QObject context;
    QObject::connect(f.services.taskManager.get(), &TaskManager::taskChanged, &context,
                     [&](const TaskSnapshot& snapshot) {
                         const bool now = whileItRuns
                             ? snapshot.status == TaskStatus::Running && snapshot.progress > 0.5
                             : snapshot.status == TaskStatus::Queued;
                         if (now && !QFileInfo::exists(taken))
                             writeFile(taken, othersFile);
                     });

    QVERIFY(f.compress());
    QCOMPARE(f.task().status, TaskStatus::Succeeded);
    QCOMPARE(contents(taken), othersFile);
    QCOMPARE(f.item(first).outputPath, f.outputFile(QStringLiteral("a_compressed.mp3")));
    QCOMPARE(f.item(second).status, QStringLiteral("Done"));
    const QString written = f.outputFile(movedOn);
    QCOMPARE(f.item(second).outputPath, written);
    QCOMPARE(contents(written), contents(small));
    QStringList expected{QStringLiteral("a_compressed.mp3"), movedOn, base + QStringLiteral("_compressed.mp3")};
    QStringList listed = entries(f.output.path());
    expected.sort();
    listed.sort();
    QCOMPARE(listed, expected);

    // The row shows the file written and what it saved against the source.
    const CompressorFileRow* row = f.page->row(second);
    QVERIFY(row);
    const qint64 writtenBytes = QFileInfo(written).size();
    QCOMPARE(row->findChild<QLabel*>(QStringLiteral("RowCompressed"))->text(), FileUtils::humanFileSize(writtenBytes));
    const auto* saved = row->findChild<QLabel*>(QStringLiteral("RowSaved"));
    const int percent = compressorRoundToInt(double(writtenBytes) * 100.0 / double(QFileInfo(second).size()) - 100);
    QVERIFY(percent < 0);
    QCOMPARE(saved->text(), QString::number(percent) + QLatin1Char('%'));
    QVERIFY(saved->toolTip().isEmpty());
}

void tst_CompressorPresenter::bySizeStaysUnderTarget_data()
{
    QTest::addColumn<double>("targetMb");
    QTest::addColumn<int>("bitRate");

    // A 30 s file. Each target needs a rate between two entries of libmp3lame's table,
    // nearer the upper one, which the encoder would round up to and overshoot.
    static const struct {
        const char* name;
        double targetMb;
        int bitRate;
    } cases[] = {
        {"0.55 MB needs 149", 0.55, 128000},
        {"0.79 MB needs 214", 0.79, 192000},
        {"1.1 MB needs 298", 1.1, 256000},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.targetMb << c.bitRate;
}

void tst_CompressorPresenter::bySizeStaysUnderTarget()
{
    QFETCH(double, targetMb);
    QFETCH(int, bitRate);

    const QString source = media.filePath(QStringLiteral("thirty.wav"));
    if (!QFileInfo::exists(source))
        QVERIFY(!media.sine(QStringLiteral("thirty.wav"), 44100, 2, 30.0).isEmpty());
    Fixture f;
    QVERIFY(f.add({source}));
    f.page->findChildren<QPushButton*>(QStringLiteral("CompressionModeCard")).at(1)->click();
    f.page->findChild<QDoubleSpinBox*>()->setValue(targetMb);
    QCOMPARE(f.page->item(source).estimatedBytes, qint64(qRound64(targetMb * 1024 * 1024)));
    QVERIFY(!f.page->item(source).bitrateLimited);
    QVERIFY(f.compress());

    const CompressorItem item = f.item(source);
    QCOMPARE(item.status, QStringLiteral("Done"));
    QCOMPARE(item.bitrateKbps * 1000, bitRate);
    QCOMPARE(test::OutputProbe(item.outputPath).bitRate(), bitRate);
    const qint64 size = QFileInfo(item.outputPath).size();
    const qint64 target = qRound64(targetMb * 1024 * 1024);
    QVERIFY2(size <= target, qPrintable(QStringLiteral("%1 > %2").arg(size).arg(target)));
    QVERIFY2(size >= target * 75 / 100, qPrintable(QStringLiteral("%1 of %2").arg(size).arg(target)));
}

void tst_CompressorPresenter::removesOriginalsAfterOutput()
{
    Fixture f;
    QVERIFY(QDir(media.dir()).mkpath(QStringLiteral("originals")));
    const QString first = copyOf(QStringLiteral("stereo.wav"), QStringLiteral("originals/one.wav"));
    const QString second = copyOf(QStringLiteral("mono.flac"), QStringLiteral("originals/two.flac"));
    QVERIFY(f.add({first, second}));
    const auto fake = fakeFfmpeg(small);
    QVERIFY(fake->isReady());
    f.box(QStringLiteral("Keep original files"))->click();
    QVERIFY(f.compress());

    for (const QString& source : {first, second}) {
        const CompressorItem item = f.item(source);
        QCOMPARE(item.status, QStringLiteral("Done"));
        QVERIFY(QFileInfo(item.outputPath).size() > 0);
        QVERIFY(!QFileInfo::exists(source));
        // With its source gone the item can never be queued again.
        QVERIFY(!item.info.valid);
        QVERIFY(!f.page->item(source).info.valid);
    }
    QCOMPARE(f.task().message, QStringLiteral("Completed"));
    QVERIFY(f.warnings.isEmpty());

    const int tasks = f.services.taskManager->snapshots().size();
    f.presenter->requestStart();
    QCOMPARE(f.services.taskManager->snapshots().size(), tasks);
    QVERIFY(!f.button(QStringLiteral("Compress All"))->isEnabled());
}

void tst_CompressorPresenter::originalThatCannotBeRemoved()
{
    Fixture f;
    QVERIFY(QDir(media.dir()).mkpath(QStringLiteral("locked")));
    const QString source = copyOf(QStringLiteral("stereo.wav"), QStringLiteral("locked/stuck.wav"));
    QVERIFY(f.add({source}));
    if (!makeUndeletable(source))
        QSKIP("this system lets the test delete any file");
    // Made before the fake, so it runs after the fake has given the search path back.
    const auto unlock = qScopeGuard([&source] { makeDeletable(source); });
    const auto fake = fakeFfmpeg(small);
    QVERIFY(fake->isReady());
    f.box(QStringLiteral("Keep original files"))->click();
    QVERIFY(f.compress());

    QCOMPARE(f.item(source).status, QStringLiteral("Done"));
    QVERIFY(f.item(source).info.valid);
    QVERIFY(QFileInfo::exists(source));
    QCOMPARE(f.task().status, TaskStatus::Succeeded);
    QCOMPARE(f.task().message, QStringLiteral("1 original file(s) could not be removed"));
    QCOMPARE(f.warnings.size(), 1);
    QCOMPARE(f.warnings.at(0).title, QStringLiteral("Original files were kept"));
    QCOMPARE(f.warnings.at(0).text,
             QStringLiteral("Compression succeeded, but these original files could not be removed:\n")
                 + shownName(QStringLiteral("stuck.wav")));
}

void tst_CompressorPresenter::failureAndKeptOriginalTogether()
{
    Fixture f;
    QVERIFY(QDir(media.dir()).mkpath(QStringLiteral("mixed")));
    const QString broken = copyOf(QStringLiteral("stereo.wav"), QStringLiteral("mixed/broken.wav"));
    const QString stuck = copyOf(QStringLiteral("stereo.wav"), QStringLiteral("mixed/stuck.wav"));
    QVERIFY(f.add({broken, stuck}));
    // Probed fine, unreadable by the time it runs.
    writeFile(broken, "not audio any more\n");
    if (!makeUndeletable(stuck))
        QSKIP("this system lets the test delete any file");
    const auto unlock = qScopeGuard([&stuck] { makeDeletable(stuck); });
    f.box(QStringLiteral("Keep original files"))->click();
    QVERIFY(f.compress());

    QCOMPARE(f.item(broken).status, QStringLiteral("Failed"));
    QVERIFY(QFileInfo::exists(broken)); // a failed item's source stays
    QVERIFY(!QFileInfo::exists(f.item(broken).outputPath));
    QCOMPARE(f.item(stuck).status, QStringLiteral("Done"));
    QCOMPARE(f.task().status, TaskStatus::Failed);
    QCOMPARE(f.task().message, QStringLiteral("1 original file(s) could not be removed"));
    QCOMPARE(f.warnings.size(), 2);
    QCOMPARE(f.warnings.at(0).title, QStringLiteral("Original files were kept"));
    QCOMPARE(f.warnings.at(1).title, QStringLiteral("Some files could not be compressed"));
    QVERIFY(f.warnings.at(1).text.startsWith(shownName(QStringLiteral("broken.wav")) + QStringLiteral(": ")));
    QCOMPARE(f.openedFolders, QStringList{f.output.path()});
}

void tst_CompressorPresenter::outputOnSourceIsRefused()
{
    Fixture f;
    const QString source = copyOf(QStringLiteral("stereo.wav"), QStringLiteral("linked.wav"));
    QVERIFY(f.add({source}));
    const QByteArray before = [&source] {
        QFile file(source);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The name the batch picks is already a link to the source; overwriting it would
    // truncate the source.
    const QString link = f.outputFile(QStringLiteral("linked_compressed.mp3"));
    QVERIFY(QFile::link(source, link));
    f.box(QStringLiteral("Overwrite if exists"))->click();
    QVERIFY(f.compress());

    QCOMPARE(f.item(source).outputPath, link);
    QCOMPARE(f.item(source).status, QStringLiteral("Failed"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(f.task().status, TaskStatus::Failed);
    QCOMPARE(f.task().message, QStringLiteral("1 file(s) failed"));
    QCOMPARE(f.warnings.size(), 1);
    QCOMPARE(f.warnings.at(0).text,
             shownName(QStringLiteral("linked.wav")) + QStringLiteral(": The output file would replace the source file."));
}

void tst_CompressorPresenter::failureKeepsFileThatWasThere()
{
    Fixture f;
    const QString source = copyOf(QStringLiteral("stereo.wav"), QStringLiteral("spoiled.wav"));
    QVERIFY(f.add({source}));
    writeFile(source, "not audio any more\n");
    const QString existing = f.outputFile(QStringLiteral("spoiled_compressed.mp3"));
    writeFile(existing, "the user's file");
    f.box(QStringLiteral("Overwrite if exists"))->click();
    QVERIFY(f.compress());

    QCOMPARE(f.item(source).status, QStringLiteral("Failed"));
    QCOMPARE(f.item(source).outputPath, existing);
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("the user's file"));
}

void tst_CompressorPresenter::cancelDuringSecondOfThree()
{
    Fixture f;
    const QString first = copyOf(QStringLiteral("stereo.wav"), QStringLiteral("c1.wav"));
    const QString second = copyOf(QStringLiteral("stereo.wav"), QStringLiteral("c2.wav"));
    const QString third = copyOf(QStringLiteral("stereo.wav"), QStringLiteral("c3.wav"));
    QVERIFY(f.add({first, second, third}));

    // The first run ends well; every later one writes its output, reports progress and
    // waits until it is stopped. A run reads its orders when it starts.
    const auto fake = fakeFfmpeg(small, "--progress 3");
    QVERIFY(fake->isReady());
    auto* worker = f.presenter->findChild<CompressorWorker*>();
    QVERIFY(worker);
    connect(worker, &CompressorWorker::started, f.page.get(), [this] {
        qputenv("FAKE_FFMPEG_OPTIONS", "--write-output " + QFile::encodeName(small) + " --progress 3 --hang");
    });

    // Cancel once the second file's output (under its hidden name) is there and it reports
    // progress.
    bool cancelSent = false;
    connect(f.services.taskManager.get(), &TaskManager::taskChanged, f.page.get(),
            [&f, &cancelSent, second](const TaskSnapshot& snapshot) {
                if (cancelSent || snapshot.status != TaskStatus::Running
                    || f.item(second).status != QLatin1String("Compressing")
                    || QDir(f.output.path()).entryList({QStringLiteral(".c2_compressed.partial-*")},
                                                       QDir::Files | QDir::Hidden).isEmpty())
                    return;
                cancelSent = true;
                f.button(QStringLiteral("Cancel"))->click();
            });
    QVERIFY(f.compress());
    QVERIFY(cancelSent);

    QCOMPARE(f.item(first).status, QStringLiteral("Done"));
    QVERIFY(QFileInfo(f.item(first).outputPath).size() > 0);
    // The cancelled file and the one that never had its turn are ready to go again: no row
    // still says it is being compressed or waits for its turn.
    for (const QString& path : {second, third}) {
        QCOMPARE(f.item(path).status, QStringLiteral("Ready"));
        QCOMPARE(f.item(path).progress, 0.0);
        QCOMPARE(f.page->item(path).status, QStringLiteral("Ready"));
        QCOMPARE(f.page->item(path).progress, 0.0);
        QVERIFY(f.item(path).outputPath.isEmpty());
    }
    QCOMPARE(entries(f.output.path()), QStringList{QStringLiteral("c1_compressed.mp3")});

    const TaskSnapshot task = f.task();
    QCOMPARE(task.status, TaskStatus::Cancelled);
    // Where it stopped: the first file whole, the second partly.
    QVERIFY2(task.progress > 1.0 / 3 && task.progress < 2.0 / 3, qPrintable(QString::number(task.progress)));
    QCOMPARE(task.message, QStringLiteral("Cancelled"));
    QCOMPARE(task.title, QStringLiteral("Compress 3 files"));
    QVERIFY(f.openedFolders.isEmpty());
    QVERIFY(f.warnings.isEmpty());
    QVERIFY(f.button(QStringLiteral("Cancel"))->isHidden());
}

// ffmpeg has ended and the output is being read back when the user cancels: the batch
// ends there, the finished output stays, and the next file never starts.
void tst_CompressorPresenter::cancelWhileAnOutputIsChecked()
{
    Fixture f;
    const QString first = copyOf(QStringLiteral("small.wav"), QStringLiteral("checked1.wav"));
    const QString second = copyOf(QStringLiteral("small.wav"), QStringLiteral("checked2.wav"));
    QVERIFY(f.add({first, second}));
    const auto fake = fakeFfmpeg(small);
    QVERIFY(fake->isReady());
    auto* worker = f.presenter->findChild<CompressorWorker*>();
    // Connected after the presenter, so its check has begun when the click comes.
    connect(worker, &CompressorWorker::completed, f.page.get(),
            [&f] { f.button(QStringLiteral("Cancel"))->click(); });
    QVERIFY(f.compress());

    QCOMPARE(f.task().status, TaskStatus::Cancelled);
    QCOMPARE(f.item(first).status, QStringLiteral("Done"));
    QVERIFY(QFileInfo(f.item(first).outputPath).size() > 0);
    QCOMPARE(f.item(second).status, QStringLiteral("Ready"));
    QCOMPARE(f.page->item(second).status, QStringLiteral("Ready"));
    QCOMPARE(entries(f.output.path()), QStringList{QStringLiteral("checked1_compressed.mp3")});
    QVERIFY(f.openedFolders.isEmpty());
}

void tst_CompressorPresenter::listIsFrozenWhileRunning()
{
    Fixture f;
    const QString first = copyOf(QStringLiteral("stereo.wav"), QStringLiteral("frozen1.wav"));
    const QString second = copyOf(QStringLiteral("stereo.wav"), QStringLiteral("frozen2.wav"));
    QVERIFY(f.add({first, second}));
    const auto fake = fakeFfmpeg(small);
    QVERIFY(fake->isReady());
    f.presenter->beginCompression(2);
    QVERIFY(!f.task().id.isEmpty());

    emit f.page->removePathsRequested({first});
    emit f.page->clearRequested();
    QCOMPARE(f.presenter->itemList().size(), 2);
    QVERIFY(f.page->row(first));
    QVERIFY(ov::test::waitWhileMoving([&f] { return isFinal(f.task().status); }, 60000));

    // Accepted again once the batch is over.
    emit f.page->removePathsRequested({first});
    QCOMPARE(f.presenter->itemList().size(), 1);
    emit f.page->clearRequested();
    QVERIFY(f.presenter->itemList().isEmpty());
}

void tst_CompressorPresenter::outputNeverLandsOnAnotherSource()
{
    // x.mp3's output name is the listed source x_compressed.mp3, which would then be
    // compressed and removed as an original.
    Fixture f;
    QVERIFY(QDir(media.dir()).mkpath(QStringLiteral("pair")));
    const QString x = media.sine(QStringLiteral("pair/x.mp3"), 44100, 2, 1.0);
    const QString xCompressed = media.sine(QStringLiteral("pair/x_compressed.mp3"), 44100, 1, 1.0);
    const QByteArray before = [&xCompressed] {
        QFile file(xCompressed);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(f.add({x, xCompressed}));
    f.page->setDefaultOutputFolder(QFileInfo(x).absolutePath());
    f.box(QStringLiteral("Overwrite if exists"))->click();
    f.box(QStringLiteral("Keep original files"))->click();
    QVERIFY(f.compress());

    QCOMPARE(f.item(x).status, QStringLiteral("Failed"));
    QVERIFY(QFileInfo::exists(x)); // a failed item keeps its original
    QCOMPARE(f.item(xCompressed).status, QStringLiteral("Done"));
    // x_compressed.mp3 was compressed as itself, not as x.mp3's output.
    const test::OutputProbe probe(f.item(xCompressed).outputPath);
    QCOMPARE(probe.channels(), 1);
    QVERIFY(f.item(xCompressed).outputPath.endsWith(QLatin1String("x_compressed_compressed.mp3")));
    QVERIFY(!before.isEmpty());
    QCOMPARE(f.warnings.size(), 1);
    QCOMPARE(f.warnings.at(0).text,
             shownName(QStringLiteral("x.mp3")) + QStringLiteral(": The output file would replace the source file."));
}

void tst_CompressorPresenter::hardLinkedOutputIsTheSource()
{
    Fixture f;
    const QString source = copyOf(QStringLiteral("stereo.wav"), QStringLiteral("hard.wav"));
    QVERIFY(f.add({source}));
    const QString link = f.outputFile(QStringLiteral("hard_compressed.mp3"));
    QCOMPARE(::link(QFile::encodeName(source).constData(), QFile::encodeName(link).constData()), 0);
    const qint64 size = QFileInfo(source).size();
    f.box(QStringLiteral("Overwrite if exists"))->click();
    f.box(QStringLiteral("Keep original files"))->click();
    QVERIFY(f.compress());

    QCOMPARE(f.item(source).status, QStringLiteral("Failed"));
    QVERIFY(QFileInfo::exists(source));
    QCOMPARE(QFileInfo(source).size(), size);
    QCOMPARE(f.warnings.at(0).text,
             shownName(QStringLiteral("hard.wav")) + QStringLiteral(": The output file would replace the source file."));
}

void tst_CompressorPresenter::partialDecodeKeepsOriginal()
{
    // An MP3 whose second half is overwritten: ffprobe reads its full length from the
    // header, but decoding stops where the damage begins, so the output is about half as
    // long. The original must stay, and the user must hear why.
    Fixture f;
    QVERIFY(QDir(media.dir()).mkpath(QStringLiteral("partial")));
    const QString source = media.sine(QStringLiteral("partial/cut.mp3"), 8000, 1, 8.0);
    const QString whole = copyOf(QStringLiteral("small.wav"), QStringLiteral("partial/whole.wav"));
    QVERIFY(!source.isEmpty() && !whole.isEmpty());
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 half = file.size() / 2;
        QVERIFY(file.seek(half));
        QCOMPARE(file.write(QByteArray(int(file.size() - half), '\0')), file.size() - half);
    }
    const QByteArray damaged = contents(source);
    QVERIFY(f.add({source, whole}));
    QVERIFY2(qAbs(f.item(source).info.durationMs - 8000) < 300, qPrintable(QString::number(f.item(source).info.durationMs)));
    f.box(QStringLiteral("Keep original files"))->click();
    QVERIFY(f.compress());

    QCOMPARE(f.item(source).status, QStringLiteral("Done"));
    QCOMPARE(contents(source), damaged);
    // The fixture does what it should: about half of the source decodes.
    const qint64 outputMs = durationMs(f.item(source).outputPath);
    QVERIFY2(outputMs > 3000 && outputMs < 5500, qPrintable(QString::number(outputMs)));
    QVERIFY(!QFileInfo::exists(whole)); // a whole decode lets its original go
    QCOMPARE(f.task().status, TaskStatus::Succeeded);
    QCOMPARE(f.task().message,
             QStringLiteral("1 original file(s) kept: the output is shorter than the source"));
    QCOMPARE(f.warnings.size(), 1);
    QCOMPARE(f.warnings.at(0).title, QStringLiteral("Original files were kept"));
    // The kept file is named with the note every tool gives a short output.
    QVERIFY2(f.warnings.at(0).text.startsWith(
                 QStringLiteral("The output is shorter than the source, so part of the source could not "
                                "be read. These original files were kept:\n")
                 + shownName(QStringLiteral("cut.mp3")) + QStringLiteral(": ")),
             qPrintable(f.warnings.at(0).text));
    QVERIFY2(f.warnings.at(0).text.contains(QStringLiteral(" s of ")), qPrintable(f.warnings.at(0).text));
    QVERIFY2(f.warnings.at(0).text.endsWith(QStringLiteral(" s: the source could be read only in part")),
             qPrintable(f.warnings.at(0).text));
    QVERIFY(!f.warnings.at(0).text.contains(QLatin1String("could not be removed")));
}

void tst_CompressorPresenter::shortOutputIsNoted_data()
{
    QTest::addColumn<bool>("keepOriginals");
    QTest::newRow("originals kept (the default)") << true;
    QTest::newRow("originals removed") << false;
}

// A source that ffprobe reads as 12 s but that decodes to about 8 s: its output is the result
// and stays, and the user reads how much of the source it holds, with the same note as every
// tool gives, whether the originals are kept or not. Where they would be removed, this one
// stays (the output is shorter) and the note comes with the word that it was kept.
void tst_CompressorPresenter::shortOutputIsNoted()
{
    QFETCH(bool, keepOriginals);
    Fixture f;
    QVERIFY(QDir(media.dir()).mkpath(QStringLiteral("short")));
    const QString source = media.partlyReadableMp3(QStringLiteral("short/damaged.mp3"), 12.0);
    QVERIFY2(!source.isEmpty(), qPrintable(media.lastError()));
    const QByteArray before = contents(source);
    QVERIFY(f.add({source}));
    QVERIFY2(qAbs(f.item(source).info.durationMs - 12000) < 300, qPrintable(QString::number(f.item(source).info.durationMs)));
    QCOMPARE(f.box(QStringLiteral("Keep original files"))->isChecked(), true);
    if (!keepOriginals)
        f.box(QStringLiteral("Keep original files"))->click();
    QVERIFY(f.compress());

    const CompressorItem item = f.item(source);
    QCOMPARE(item.status, QStringLiteral("Done"));
    QCOMPARE(f.task().status, TaskStatus::Succeeded);
    QCOMPARE(contents(source), before);
    const qint64 ownMs = test::TestMedia::decodedMs(item.outputPath);
    QVERIFY2(ownMs > 6000 && ownMs < 10000, qPrintable(QString::number(ownMs)));
    const QString note = QStringLiteral("%1 s of 12.0 s: the source could be read only in part")
                             .arg(double(ownMs) / 1000.0, 0, 'f', 1);
    QCOMPARE(f.warnings.size(), 1);
    if (keepOriginals) {
        QCOMPARE(f.task().message, note);
        QCOMPARE(f.warnings.at(0).title, QStringLiteral("Part of the source could not be read"));
        QCOMPARE(f.warnings.at(0).text, note);
    } else {
        QCOMPARE(f.task().message, QStringLiteral("1 original file(s) kept: the output is shorter than the source"));
        QCOMPARE(f.warnings.at(0).title, QStringLiteral("Original files were kept"));
        QVERIFY2(f.warnings.at(0).text.endsWith(QLatin1Char('\n') + shownName(QStringLiteral("damaged.mp3"))
                                                + QStringLiteral(": ") + note),
                 qPrintable(f.warnings.at(0).text));
    }
}

void tst_CompressorPresenter::emptySourceFails_data()
{
    QTest::addColumn<QString>("format");
    for (const char* format : {"MP3 (.mp3)", "M4A (.m4a)", "AAC (.aac)", "OGG (.ogg)", "OPUS (.opus)"})
        QTest::newRow(format) << QString::fromLatin1(format);
}

void tst_CompressorPresenter::emptySourceFails()
{
    // A source without a single sample: some muxers write a header and exit 0.
    QFETCH(QString, format);
    Fixture f;
    QVERIFY(QDir(media.dir()).mkpath(QStringLiteral("empty")));
    const QString source = copyOf(QStringLiteral("empty.wav"), QStringLiteral("empty/nothing.wav"));
    QVERIFY(f.add({source}));
    QCOMPARE(f.item(source).status, QStringLiteral("Ready"));
    f.page->findChildren<QComboBox*>().at(0)->setCurrentText(format);
    f.box(QStringLiteral("Keep original files"))->click();
    QVERIFY(f.compress());

    QCOMPARE(f.item(source).status, QStringLiteral("Failed"));
    QVERIFY(QFileInfo::exists(source));
    QCOMPARE(f.task().status, TaskStatus::Failed);
    QCOMPARE(QDir(f.output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The output folder goes away while ffmpeg writes into it: ffmpeg ends well, yet there is
// no file, and the original must stay.
void tst_CompressorPresenter::outputFolderRemovedMidJob()
{
    Fixture f;
    QVERIFY(QDir(media.dir()).mkpath(QStringLiteral("vanish")));
    const QString source = copyOf(QStringLiteral("small.wav"), QStringLiteral("vanish/song.wav"));
    QVERIFY(f.add({source}));
    // The fake opens its output only once something writes into this pipe, and ends only
    // when the writer closes it.
    const QString pipe = media.filePath(QStringLiteral("vanish/feed"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const auto fake = fakeFfmpeg(pipe);
    QVERIFY(fake->isReady());
    const QString folder = QDir(f.output.path()).filePath(QStringLiteral("vanishing"));
    f.page->setDefaultOutputFolder(folder);
    f.box(QStringLiteral("Keep original files"))->click();

    f.button(QStringLiteral("Compress All"))->click();
    // Opening the pipe for writing succeeds once the fake has opened it for reading.
    int writer = -1;
    QVERIFY(QTest::qWaitFor(
        [&writer, &pipe] {
            writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            return writer >= 0;
        },
        20000));
    // The output is written under a hidden name beside its final one.
    OV_TRY_VERIFY(!QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".partial-")).isEmpty(),
                  20000);
    QVERIFY(QDir(folder).removeRecursively());
    const QByteArray audio = contents(small);
    ::fcntl(writer, F_SETFL, ::fcntl(writer, F_GETFL) & ~O_NONBLOCK);
    QCOMPARE(::write(writer, audio.constData(), size_t(audio.size())), ssize_t(audio.size()));
    ::close(writer);

    QVERIFY(ov::test::waitWhileMoving([&f] { return isFinal(f.task().status); }, 20000));
    QCOMPARE(f.item(source).status, QStringLiteral("Failed"));
    QVERIFY(QFileInfo::exists(source));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(f.task().status, TaskStatus::Failed);
    QCOMPARE(f.task().message, QStringLiteral("1 file(s) failed"));
    QCOMPARE(f.warnings.size(), 1);
    QCOMPARE(f.warnings.at(0).title, QStringLiteral("Some files could not be compressed"));
    QCOMPARE(f.warnings.at(0).text,
             shownName(QStringLiteral("song.wav")) + QStringLiteral(": No output file was produced."));
}

void tst_CompressorPresenter::failureLinesKeepTheirOrder_data()
{
    QTest::addColumn<bool>("arabic"); // the interface speaks Arabic, else English
    QTest::newRow("English") << false;
    QTest::newRow("Arabic") << true;
}

// Each line of the failure box reads in order: an Arabic name in an English line and a Latin
// one in an Arabic line are isolated (U+2068 ... U+2069), led by the mark of the line's own
// direction, since the box takes each line's direction from its first letter.
void tst_CompressorPresenter::failureLinesKeepTheirOrder()
{
    QFETCH(bool, arabic);
    // Speaks as the Arabic translation does where the box needs it.
    test::RightToLeftTranslator translator(
        {{QStringLiteral("FFmpeg was stopped by a signal (%1)."), QStringLiteral("أُوقف FFmpeg بإشارة (%1).")}});
    if (arabic)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    Fixture f;
    const QStringList names{QStringLiteral("التسجيلات القديمة.wav"), QStringLiteral("Interview part 2.wav")};
    QVERIFY(f.add({copyOf(QStringLiteral("small.wav"), names.at(0)),
                   copyOf(QStringLiteral("small.wav"), names.at(1))}));
    test::FakeFfmpegOnPath fake(QStringLiteral(FAKE_FFMPEG), "--crash");
    QVERIFY(fake.isReady());
    QVERIFY(f.compress());

    QCOMPARE(f.warnings.size(), 1);
    const QString cause = arabic ? QStringLiteral("أُوقف FFmpeg بإشارة (SIGABRT).")
                                 : QStringLiteral("FFmpeg was stopped by a signal (SIGABRT).");
    const QString mark = arabic ? QStringLiteral("\u200F") : QStringLiteral("\u200E");
    QStringList lines;
    for (const CompressorItem& item : f.presenter->itemList())
        lines.append(mark + QStringLiteral("\u2068") + QFileInfo(item.path).fileName()
                     + QStringLiteral("\u2069: ") + cause);
    QCOMPARE(f.warnings.at(0).text.split(QLatin1Char('\n')), lines);
}

void tst_CompressorPresenter::failureDetailsNameFilesAsOnDisk_data()
{
    failureLinesKeepTheirOrder_data();
}

// A batch into a folder that takes no new file: the box's lines set each name apart, in the
// interface's direction; its details, which a user copies into a report or a terminal, name
// each file and path as they are on disk, with no mark or isolate added.
void tst_CompressorPresenter::failureDetailsNameFilesAsOnDisk()
{
    QFETCH(bool, arabic);
    test::RightToLeftTranslator translator;
    if (arabic)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    Fixture f;
    const QStringList names{QStringLiteral("التسجيلات القديمة.wav"), QStringLiteral("Interview part 2.wav")};
    QVERIFY(f.add({copyOf(QStringLiteral("small.wav"), names.at(0)),
                   copyOf(QStringLiteral("small.wav"), names.at(1))}));
    test::ReadOnlyFolder readOnly(f.output.path());
    QVERIFY(readOnly.isReady());
    QVERIFY(f.compress());

    QCOMPARE(f.warnings.size(), 1);
    const test::RecordingPrompts::Warning box = f.warnings.at(0);
    QCOMPARE(box.title, QStringLiteral("Some files could not be compressed"));
    for (const QString& line : box.text.split(QLatin1Char('\n')))
        QVERIFY2(line.startsWith(arabic ? QChar(0x200F) : QChar(0x200E)), qPrintable(line));
    const QStringList blocks = box.details.split(QStringLiteral("\n\n"));
    QCOMPARE(blocks.size(), names.size());
    static const QRegularExpression marks(QStringLiteral("[\u200E\u200F\u2066-\u2069]"));
    for (int i = 0; i < names.size(); ++i) {
        const CompressorItem item = f.presenter->itemList().at(i);
        const QString name = QFileInfo(item.path).fileName();
        QVERIFY2(blocks.at(i).startsWith(name + QStringLiteral(": ")), qPrintable(blocks.at(i)));
        QVERIFY2(blocks.at(i).contains(item.outputPath), qPrintable(blocks.at(i)));
        QVERIFY2(!blocks.at(i).contains(marks), qPrintable(blocks.at(i)));
    }
}

void tst_CompressorPresenter::unfinishedRunsLeaveNothing_data()
{
    QTest::addColumn<QByteArray>("fakeEnd"); // what the fake does after writing
    QTest::addColumn<QString>("stop");       // "cancel", "quit" or nothing
    QTest::addColumn<bool>("existing");      // a file is at the output path before
    QTest::addColumn<int>("taskStatus");

    static const struct
    {
        const char* name;
        const char* fakeEnd;
        const char* stop;
        bool existing;
        TaskStatus taskStatus;
    } cases[] = {
        {"failure, new file", "--exit 1", "", false, TaskStatus::Failed},
        {"failure, existing file", "--exit 1", "", true, TaskStatus::Failed},
        {"ffmpeg killed, new file", "--crash", "", false, TaskStatus::Failed},
        {"ffmpeg killed, existing file", "--crash", "", true, TaskStatus::Failed},
        // ffmpeg stops on "q" here; the other row has it killed.
        {"cancel, new file", "--quit-on-q", "cancel", false, TaskStatus::Cancelled},
        {"cancel, existing file", "--hang", "cancel", true, TaskStatus::Cancelled},
        {"quit, new file", "--hang", "quit", false, TaskStatus::Cancelled},
        {"quit, existing file", "--hang", "quit", true, TaskStatus::Cancelled},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.name) << QByteArray(c.fakeEnd) << QString::fromLatin1(c.stop)
                              << c.existing << int(c.taskStatus);
    }
}

// The run has written a whole output before it ends badly: none of it may stay, a file
// that was there before stays byte for byte, and the original is kept.
void tst_CompressorPresenter::unfinishedRunsLeaveNothing()
{
    QFETCH(QByteArray, fakeEnd);
    QFETCH(QString, stop);
    QFETCH(bool, existing);
    QFETCH(int, taskStatus);

    Fixture f;
    const QString source = copyOf(QStringLiteral("small.wav"), QStringLiteral("unfinished.wav"));
    QVERIFY(f.add({source}));
    const QByteArray original = contents(source);
    const QString output = f.outputFile(QStringLiteral("unfinished_compressed.mp3"));
    if (existing) {
        writeFile(output, "the user's file");
        f.box(QStringLiteral("Overwrite if exists"))->click();
    }
    f.box(QStringLiteral("Keep original files"))->click();
    const QStringList before = entries(f.output.path());
    const auto fake = fakeFfmpeg(small, fakeEnd);
    QVERIFY(fake->isReady());

    f.button(QStringLiteral("Compress All"))->click();
    if (stop.isEmpty()) {
        QVERIFY(ov::test::waitWhileMoving([&f] { return isFinal(f.task().status); }, 20000));
        QCOMPARE(f.item(source).status, QStringLiteral("Failed"));
    } else {
        QVERIFY(ov::test::waitWhileMoving([&] { return entries(f.output.path()).filter(QStringLiteral(".partial-")).size() == 1; },
                                20000));
        QVERIFY(!f.presenter->currentTaskId().isEmpty());
        if (stop == QLatin1String("cancel")) {
            f.button(QStringLiteral("Cancel"))->click();
            QVERIFY(ov::test::waitWhileMoving([&f] { return isFinal(f.task().status); }, 20000));
        } else {
            // The application quits: the page goes first, then the module with its presenter.
            f.page.reset();
            f.presenter.reset();
            QCOMPARE(FfmpegProcess::runningProcessCount(), 0);
        }
    }

    QCOMPARE(f.task().status, TaskStatus(taskStatus));
    QCOMPARE(entries(f.output.path()), before);
    if (existing)
        QCOMPARE(contents(output), QByteArray("the user's file"));
    QCOMPARE(contents(source), original);
}

void tst_CompressorPresenter::secondStartDuringABatchStartsNothing()
{
    Fixture f;
    const QString first = copyOf(QStringLiteral("small.wav"), QStringLiteral("again1.wav"));
    const QString second = copyOf(QStringLiteral("small.wav"), QStringLiteral("again2.wav"));
    QVERIFY(f.add({first, second}));
    const auto fake = fakeFfmpeg(small, "--quit-on-q");
    QVERIFY(fake->isReady());
    f.presenter->requestStart();
    const QString taskId = f.presenter->currentTaskId();
    QVERIFY(!taskId.isEmpty());
    const QString output = f.item(first).outputPath;

    f.presenter->requestStart();
    f.presenter->beginCompression(2);
    QCOMPARE(f.presenter->currentTaskId(), taskId);
    QCOMPARE(f.services.taskManager->snapshots().size(), 1);
    QCOMPARE(f.item(first).outputPath, output);
    QCOMPARE(f.presenter->findChildren<FfmpegProcess*>().size(), 1);

    f.button(QStringLiteral("Cancel"))->click();
    QVERIFY(ov::test::waitWhileMoving([&f] { return isFinal(f.task().status); }, 20000));
    QCOMPARE(f.task().status, TaskStatus::Cancelled);
    QCOMPARE(entries(f.output.path()), QStringList());
}

void tst_CompressorPresenter::refusalsTakeOneTurnEach_data()
{
    QTest::addColumn<QString>("cause");  // "read-only folder", or "links to the sources"
    QTest::addColumn<QString>("ending"); // after the third refusal: "" (none), "cancel" or "quit"

    QTest::newRow("read-only output folder") << "read-only folder" << "";
    QTest::newRow("every output name a link to its source") << "links to the sources" << "";
    QTest::newRow("cancelled between two refusals") << "read-only folder" << "cancel";
    QTest::newRow("program quits between two refusals") << "read-only folder" << "quit";
}

// A batch whose every item is refused before its child starts takes one turn of the event
// loop per item, as a batch whose items run does: the window is never held for all of them
// (nor the stack grown by each), and a cancel or the program's end between two refusals ends
// the batch as it would end a running one.
void tst_CompressorPresenter::refusalsTakeOneTurnEach()
{
    QFETCH(QString, cause);
    QFETCH(QString, ending);
    // A small batch shows it; the figures for 2000 items come from bench_refusals.
    constexpr int kCount = 60;
    test::FixedProbeOnPath probe;
    QVERIFY(probe.isReady());
    Fixture f;
    QTemporaryDir sources;
    const QStringList paths = test::FixedProbeOnPath::emptyFiles(sources.path(), kCount);
    QCOMPARE(paths.size(), kCount);
    QVERIFY(f.add(paths));
    std::unique_ptr<test::ReadOnlyFolder> readOnly;
    QString because;
    if (cause == QLatin1String("read-only folder")) {
        readOnly = std::make_unique<test::ReadOnlyFolder>(f.output.path());
        QVERIFY(readOnly->isReady());
        because = QStringLiteral("A file or folder could not be opened: permission denied.");
    } else {
        for (const QString& path : paths) {
            const QString name = QFileInfo(path).completeBaseName() + QStringLiteral("_compressed.mp3");
            QVERIFY(QFile::link(path, f.outputFile(name)));
        }
        f.box(QStringLiteral("Overwrite if exists"))->click();
        because = QStringLiteral("The output file would replace the source file.");
    }

    int failed = 0;
    const auto countFailed = [&f, &failed] {
        if (f.presenter) {
            const QList<CompressorItem>& items = f.presenter->itemList();
            failed = int(std::count_if(items.cbegin(), items.cend(), [](const CompressorItem& item) {
                return item.status == QLatin1String("Failed");
            }));
        }
        return failed;
    };
    test::EventLoopTurns turns(countFailed);
    QTimer endEarly;
    endEarly.setInterval(0);
    connect(&endEarly, &QTimer::timeout, &endEarly, [&] {
        if (countFailed() < 3)
            return;
        endEarly.stop();
        if (ending == QLatin1String("cancel"))
            f.button(QStringLiteral("Cancel"))->click();
        else
            f.presenter.reset();
    });
    if (!ending.isEmpty())
        endEarly.start();
    QVERIFY(f.compress());

    QCOMPARE(turns.mostPerTurn(), 1);
    QVERIFY2(turns.longestGapMs() < 250, qPrintable(QString::number(turns.longestGapMs())));
    if (ending.isEmpty()) {
        QCOMPARE(countFailed(), kCount);
        for (const CompressorItem& item : f.presenter->itemList())
            QCOMPARE(FailureText::explain(item.failure).text, because);
        QCOMPARE(f.task().status, TaskStatus::Failed);
        QCOMPARE(f.task().message, QStringLiteral("%1 file(s) failed").arg(kCount));
        QCOMPARE(f.warnings.size(), 1);
        QCOMPARE(int(f.warnings.at(0).text.count(QLatin1Char('\n'))), kCount - 1);
    } else {
        QCOMPARE(f.task().status, TaskStatus::Cancelled);
        QVERIFY2(countFailed() >= 3 && failed < kCount, qPrintable(QString::number(failed)));
    }
    if (ending == QLatin1String("cancel")) {
        // The items not reached may go again.
        for (const CompressorItem& item : f.presenter->itemList()) {
            QVERIFY(item.status == QLatin1String("Failed") || item.status == QLatin1String("Ready"));
            QCOMPARE(item.outputPath.isEmpty(), item.status == QLatin1String("Ready"));
        }
        QVERIFY(f.button(QStringLiteral("Compress All"))->isEnabled());
    }
    // Nothing was written, and the sources are as they were.
    QCOMPARE(entries(f.output.path()).size(), cause == QLatin1String("read-only folder") ? 0 : kCount);
    for (const QString& path : paths)
        QCOMPARE(QFileInfo(path).size(), 0);
}

void tst_CompressorPresenter::choosersGoThroughPrompts()
{
    Fixture f;
    QVERIFY(QDir(media.dir()).mkpath(QStringLiteral("chosen/deep")));
    const QString picked = copyOf(QStringLiteral("small.wav"), QStringLiteral("chosen/picked.wav"));
    const QString walked = copyOf(QStringLiteral("mono.flac"), QStringLiteral("chosen/deep/walked.flac"));
    f.services.prompts->fileLists.append(QStringList{picked});
    f.services.prompts->folders.append(media.filePath(QStringLiteral("chosen/deep")));

    emit f.page->addFilesRequested();
    emit f.page->addFolderRequested();
    // Cancelled choosers change nothing.
    emit f.page->addFilesRequested();
    emit f.page->addFolderRequested();
    QCOMPARE(f.services.prompts->chooserTitles,
             (QStringList{QStringLiteral("Add audio files"), QStringLiteral("Add audio folder"),
                          QStringLiteral("Add audio files"), QStringLiteral("Add audio folder")}));
    QVERIFY(f.services.prompts->lastNameFilters.size() > 1);
    const QList<CompressorItem>& items = f.presenter->itemList();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).path, picked);
    QCOMPARE(items.at(1).path, walked);
}

void tst_CompressorPresenter::invalidOutputFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shown");

    const QString underFile = media.textFile(QStringLiteral("plain.txt")) + QStringLiteral("/out");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blank") << QStringLiteral("   ") << QString();
    QTest::newRow("relative") << QStringLiteral("relative/out") << QStringLiteral("relative/out");
    QTest::newRow("below a file") << underFile << underFile;
}

void tst_CompressorPresenter::invalidOutputFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, shown);

    Fixture f;
    const QString source = copyOf(QStringLiteral("stereo.wav"), QStringLiteral("nowhere.wav"));
    QVERIFY(f.add({source}));
    f.page->setDefaultOutputFolder(folder);
    f.presenter->requestStart();

    QCOMPARE(f.warnings.size(), 1);
    QCOMPARE(f.warnings.at(0).title, QStringLiteral("Invalid output folder"));
    QCOMPARE(f.warnings.at(0).text, QStringLiteral("Unable to create output folder: ") + shownName(shown));
    QVERIFY(f.services.taskManager->snapshots().isEmpty());
    QCOMPARE(f.item(source).status, QStringLiteral("Ready"));
    QVERIFY(!QFileInfo::exists(QStringLiteral("relative")));
}

void tst_CompressorPresenter::followsSettings()
{
    Fixture f;
    QTemporaryDir root;
    f.services.settings->setOverwriteExisting(true);
    QVERIFY(f.box(QStringLiteral("Overwrite if exists"))->isChecked());
    f.services.settings->setOverwriteExisting(false);
    QVERIFY(!f.box(QStringLiteral("Overwrite if exists"))->isChecked());
    f.services.settings->setDefaultOutputRoot(root.path());
    QCOMPARE(f.page->options().outputFolder, QDir(root.path()).filePath(QStringLiteral("Compressed")));

    // A new presenter starts from the settings.
    CompressorPage page;
    CompressorPresenter presenter(&page, f.services.bundle());
    QCOMPARE(page.options().outputFolder, QDir(root.path()).filePath(QStringLiteral("Compressed")));
    QVERIFY(!page.options().overwrite);
}

QTEST_MAIN(tst_CompressorPresenter)
#include "tst_compressorpresenter.moc"
