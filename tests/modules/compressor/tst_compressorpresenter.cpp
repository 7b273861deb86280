#include "CompressorFileRow.h"
#include "ProcessWarnings.h"
#include "CompressorPage.h"
#include "CompressorPresenter.h"
#include "FfmpegProcess.h"
#include "OutputProbe.h"
#include "TestMedia.h"
#include "TestServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>

#include <unistd.h>

using namespace ov;

namespace {

struct Warning
{
    QString title;
    QString text;
};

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

// One Compressor as the module builds it, on real services, with the modal boxes and the
// file browser replaced by recorders.
struct Fixture
{
    Fixture()
        : page(std::make_unique<CompressorPage>())
        , presenter(std::make_unique<CompressorPresenter>(page.get(), services.bundle()))
    {
        presenter->setWarningHandler([this](const QString& title, const QString& text) {
            warnings.append({title, text});
        });
        presenter->setFolderOpener([this](const QString& folder) { openedFolders.append(folder); });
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
        return QTest::qWaitFor(
            [this, before] { return latestTaskId != before && isFinal(task().status); }, 90000);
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
    QList<Warning> warnings;
    QStringList openedFolders;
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
    void cancelDuringSecondOfThree();
    void listIsFrozenWhileRunning();
    void closingMidRunLeavesNoPartialOutput();
    void outputNeverLandsOnAnotherSource();
    void hardLinkedOutputIsTheSource();
    void partialDecodeKeepsOriginal();
    void emptySourceFails_data();
    void emptySourceFails();
    void cancelKeepsFileThatWasThere();
    void quitKeepsFileThatWasThere();
    void invalidOutputFolder_data();
    void invalidOutputFolder();
    void followsSettings();

private:
    QTemporaryDir settingsDir;
    test::TestMedia media;
};

void tst_CompressorPresenter::initTestCase()
{
    ov::test::ProcessWarnings::install();
    QVERIFY(test::isolateSettings(settingsDir));
    // The set-up installs ffmpeg: without it the suite fails, it never skips.
    QVERIFY2(!(test::TestMedia::ffmpegProgram().isEmpty() || test::TestMedia::ffprobeProgram().isEmpty()), "ffmpeg and ffprobe are needed");
}

void tst_CompressorPresenter::cleanupTestCase()
{
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

void tst_CompressorPresenter::addsEachFileOnce()
{
    Fixture f;
    const QString wav = media.sine(QStringLiteral("Once.wav"), 44100, 2, 1.0);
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
    const QString wav = media.sine(QStringLiteral("wait.wav"), 44100, 1, 1.0);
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
    const QString source = media.sine(QStringLiteral("quality.flac"), 44100, 2, 2.0);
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
    const QString first = media.sine(QStringLiteral("a/x.wav"), 44100, 1, 1.0);
    const QString second = media.sine(QStringLiteral("b/x.flac"), 44100, 1, 1.0);
    QVERIFY(f.add({first, second}));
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
    const QString first = media.sine(QStringLiteral("originals/one.wav"), 44100, 2, 1.0);
    const QString second = media.sine(QStringLiteral("originals/two.flac"), 44100, 1, 1.0);
    QVERIFY(f.add({first, second}));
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
    const QString source = media.sine(QStringLiteral("locked/stuck.wav"), 44100, 2, 1.0);
    QVERIFY(f.add({source}));
    if (!makeUndeletable(source))
        QSKIP("this system lets the test delete any file");
    f.box(QStringLiteral("Keep original files"))->click();
    const bool ended = f.compress();
    makeDeletable(source);
    QVERIFY(ended);

    QCOMPARE(f.item(source).status, QStringLiteral("Done"));
    QVERIFY(f.item(source).info.valid);
    QVERIFY(QFileInfo::exists(source));
    QCOMPARE(f.task().status, TaskStatus::Succeeded);
    QCOMPARE(f.task().message, QStringLiteral("1 original file(s) could not be removed"));
    QCOMPARE(f.warnings.size(), 1);
    QCOMPARE(f.warnings.at(0).title, QStringLiteral("Original files were kept"));
    QCOMPARE(f.warnings.at(0).text,
             QStringLiteral("Compression succeeded, but these original files could not be removed:\nstuck.wav"));
}

void tst_CompressorPresenter::failureAndKeptOriginalTogether()
{
    Fixture f;
    QVERIFY(QDir(media.dir()).mkpath(QStringLiteral("mixed")));
    const QString broken = media.sine(QStringLiteral("mixed/broken.wav"), 44100, 2, 1.0);
    const QString stuck = media.sine(QStringLiteral("mixed/stuck.wav"), 44100, 2, 1.0);
    QVERIFY(f.add({broken, stuck}));
    // Probed fine, unreadable by the time it runs.
    writeFile(broken, "not audio any more\n");
    if (!makeUndeletable(stuck))
        QSKIP("this system lets the test delete any file");
    f.box(QStringLiteral("Keep original files"))->click();
    const bool ended = f.compress();
    makeDeletable(stuck);
    QVERIFY(ended);

    QCOMPARE(f.item(broken).status, QStringLiteral("Failed"));
    QVERIFY(QFileInfo::exists(broken)); // a failed item's source stays
    QVERIFY(!QFileInfo::exists(f.item(broken).outputPath));
    QCOMPARE(f.item(stuck).status, QStringLiteral("Done"));
    QCOMPARE(f.task().status, TaskStatus::Failed);
    QCOMPARE(f.task().message, QStringLiteral("1 original file(s) could not be removed"));
    QCOMPARE(f.warnings.size(), 2);
    QCOMPARE(f.warnings.at(0).title, QStringLiteral("Original files were kept"));
    QCOMPARE(f.warnings.at(1).title, QStringLiteral("Some files could not be compressed"));
    QVERIFY(f.warnings.at(1).text.startsWith(QStringLiteral("broken.wav: ")));
    QCOMPARE(f.openedFolders, QStringList{f.output.path()});
}

void tst_CompressorPresenter::outputOnSourceIsRefused()
{
    Fixture f;
    const QString source = media.sine(QStringLiteral("linked.wav"), 44100, 2, 1.0);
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
             QStringLiteral("linked.wav: The output file would replace the source file."));
}

void tst_CompressorPresenter::failureKeepsFileThatWasThere()
{
    Fixture f;
    const QString source = media.sine(QStringLiteral("spoiled.wav"), 44100, 2, 1.0);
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
    const QString first = media.sine(QStringLiteral("c1.wav"), 44100, 2, 1.0);
    const QString second = media.sine(QStringLiteral("c2.wav"), 44100, 2, 20.0);
    const QString third = media.sine(QStringLiteral("c3.wav"), 44100, 2, 1.0);
    QVERIFY(f.add({first, second, third}));

    // Cancel on the first progress report of the second file, as it arrives.
    bool cancelSent = false;
    connect(f.services.taskManager.get(), &TaskManager::taskChanged, f.page.get(),
            [&f, &cancelSent, second](const TaskSnapshot& snapshot) {
                if (cancelSent || snapshot.status != TaskStatus::Running
                    || f.item(second).status != QLatin1String("Compressing"))
                    return;
                cancelSent = true;
                f.button(QStringLiteral("Cancel"))->click();
            });
    QVERIFY(f.compress());
    QVERIFY(cancelSent);

    QCOMPARE(f.item(first).status, QStringLiteral("Done"));
    QVERIFY(QFileInfo(f.item(first).outputPath).size() > 0);
    QCOMPARE(f.item(second).status, QStringLiteral("Compressing"));
    QVERIFY(!QFileInfo::exists(f.item(second).outputPath));
    QCOMPARE(f.item(third).status, QStringLiteral("Queued"));
    QVERIFY(!QFileInfo::exists(f.item(third).outputPath));
    QCOMPARE(f.page->item(second).status, QStringLiteral("Compressing"));
    QCOMPARE(f.page->item(third).status, QStringLiteral("Queued"));

    const TaskSnapshot task = f.task();
    QCOMPARE(task.status, TaskStatus::Cancelled);
    QCOMPARE(task.progress, 0.0);
    QCOMPARE(task.message, QStringLiteral("Cancelled"));
    QCOMPARE(task.title, QStringLiteral("Compress 3 files"));
    QVERIFY(f.openedFolders.isEmpty());
    QVERIFY(f.warnings.isEmpty());
    QVERIFY(f.button(QStringLiteral("Cancel"))->isHidden());
}

void tst_CompressorPresenter::listIsFrozenWhileRunning()
{
    Fixture f;
    const QString first = media.sine(QStringLiteral("frozen1.wav"), 44100, 2, 5.0);
    const QString second = media.sine(QStringLiteral("frozen2.wav"), 44100, 2, 1.0);
    QVERIFY(f.add({first, second}));
    f.presenter->beginCompression(2);
    QVERIFY(!f.task().id.isEmpty());

    emit f.page->removePathsRequested({first});
    emit f.page->clearRequested();
    QCOMPARE(f.presenter->itemList().size(), 2);
    QVERIFY(f.page->row(first));
    QVERIFY(QTest::qWaitFor([&f] { return isFinal(f.task().status); }, 60000));

    // Accepted again once the batch is over.
    emit f.page->removePathsRequested({first});
    QCOMPARE(f.presenter->itemList().size(), 1);
    emit f.page->clearRequested();
    QVERIFY(f.presenter->itemList().isEmpty());
}

void tst_CompressorPresenter::closingMidRunLeavesNoPartialOutput()
{
    Fixture f;
    const QString source = media.sine(QStringLiteral("closing.wav"), 44100, 2, 20.0);
    QVERIFY(f.add({source}));
    f.button(QStringLiteral("Compress All"))->click();
    QVERIFY(QTest::qWaitFor(
        [&f, &source] { return f.item(source).status == QLatin1String("Compressing"); }, 30000));
    const QString output = f.item(source).outputPath;

    f.presenter.reset();
    QVERIFY(!QFileInfo::exists(output));
    QVERIFY(QFileInfo::exists(source));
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
             QStringLiteral("x.mp3: The output file would replace the source file."));
}

void tst_CompressorPresenter::hardLinkedOutputIsTheSource()
{
    Fixture f;
    const QString source = media.sine(QStringLiteral("hard.wav"), 44100, 2, 1.0);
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
             QStringLiteral("hard.wav: The output file would replace the source file."));
}

void tst_CompressorPresenter::partialDecodeKeepsOriginal()
{
    // The file decodes to far less than its probed length, as a source corrupt in the
    // middle does: the output is shorter and the original must stay.
    Fixture f;
    QVERIFY(QDir(media.dir()).mkpath(QStringLiteral("partial")));
    const QString source = media.sine(QStringLiteral("partial/cut.wav"), 8000, 1, 6.0);
    const QString whole = media.sine(QStringLiteral("partial/whole.wav"), 8000, 1, 1.0);
    QVERIFY(f.add({source, whole}));
    QVERIFY(!media.sine(QStringLiteral("partial/cut.wav"), 8000, 1, 1.0).isEmpty());
    f.box(QStringLiteral("Keep original files"))->click();
    QVERIFY(f.compress());

    QCOMPARE(f.item(source).status, QStringLiteral("Done"));
    QVERIFY(QFileInfo::exists(source));
    QVERIFY(QFileInfo(f.item(source).outputPath).size() > 0);
    QVERIFY(!QFileInfo::exists(whole)); // a whole decode lets its original go
    QCOMPARE(f.task().message, QStringLiteral("1 original file(s) could not be removed"));
    QCOMPARE(f.warnings.size(), 1);
    QCOMPARE(f.warnings.at(0).title, QStringLiteral("Original files were kept"));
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
    const QString source = media.silence(QStringLiteral("empty/nothing.wav"), 44100, 2, 0.0);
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

void tst_CompressorPresenter::cancelKeepsFileThatWasThere()
{
    Fixture f;
    const QString source = media.sine(QStringLiteral("keep-on-cancel.wav"), 44100, 2, 20.0);
    QVERIFY(f.add({source}));
    const QString existing = f.outputFile(QStringLiteral("keep-on-cancel_compressed.mp3"));
    writeFile(existing, "the user's file");
    f.box(QStringLiteral("Overwrite if exists"))->click();
    connect(f.services.taskManager.get(), &TaskManager::taskChanged, f.page.get(),
            [&f](const TaskSnapshot& snapshot) {
                if (snapshot.status == TaskStatus::Running && snapshot.progress > 0.0)
                    f.button(QStringLiteral("Cancel"))->click();
            });
    QVERIFY(f.compress());

    QCOMPARE(f.task().status, TaskStatus::Cancelled);
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("the user's file"));
    QCOMPARE(QDir(f.output.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("keep-on-cancel_compressed.mp3")});
}

void tst_CompressorPresenter::quitKeepsFileThatWasThere()
{
    Fixture f;
    const QString source = media.sine(QStringLiteral("keep-on-quit.wav"), 44100, 2, 20.0);
    QVERIFY(f.add({source}));
    const QString existing = f.outputFile(QStringLiteral("keep-on-quit_compressed.mp3"));
    writeFile(existing, "the user's file");
    f.box(QStringLiteral("Overwrite if exists"))->click();
    f.button(QStringLiteral("Compress All"))->click();
    QVERIFY(QTest::qWaitFor(
        [&f] { return QDir(f.output.path()).entryList(QDir::Files | QDir::Hidden).size() == 2; },
        30000));

    // The application quits: the page goes first, then the module with its presenter.
    f.page.reset();
    f.presenter.reset();
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("the user's file"));
    QCOMPARE(QDir(f.output.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("keep-on-quit_compressed.mp3")});
    QCOMPARE(f.task().status, TaskStatus::Cancelled);
    QCOMPARE(FfmpegProcess::runningProcessCount(), 0);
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
    const QString source = media.sine(QStringLiteral("nowhere.wav"), 44100, 2, 1.0);
    QVERIFY(f.add({source}));
    f.page->setDefaultOutputFolder(folder);
    f.presenter->requestStart();

    QCOMPARE(f.warnings.size(), 1);
    QCOMPARE(f.warnings.at(0).title, QStringLiteral("Invalid output folder"));
    QCOMPARE(f.warnings.at(0).text, QStringLiteral("Unable to create output folder: ") + shown);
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
