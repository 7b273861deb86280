#include "DisplayText.h"
#include "EnhancerPage.h"
#include "EnhancerPresenter.h"
#include "EnhancerWorker.h"
#include "FileUtils.h"
#include "EnhanceWaveformWidget.h"
#include "EventLoopTurns.h"
#include "FailureText.h"
#include "FakeDeepFilter.h"
#include "FakeEncoder.h"
#include "FakeProbe.h"
#include "FixedProbeOnPath.h"
#include "ProcessWarnings.h"
#include "ReadOnlyFolder.h"
#include "TestFiles.h"
#include "TestMedia.h"
#include "TestServices.h"
#include "TestWait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

using namespace ov;
using ov::test::FakeDeepFilter;
using ov::test::FakeEncoder;
using ov::test::FakeProbe;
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
    ov::test::finishes(probe, 30000);
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

// The first audio stream as mono 16-bit samples at 44.1 kHz, decoded once so several
// windows can be measured without an ffmpeg run each.
QList<qint16> decodedSamples(const QString& path)
{
    QProcess decode;
    decode.start(TestMedia::ffmpegProgram(),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-map"),
                  QStringLiteral("0:a:0"), QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-ar"),
                  QStringLiteral("44100"), QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("pipe:1")});
    ov::test::finishes(decode, 60000);
    const QByteArray bytes = decode.readAllStandardOutput();
    QList<qint16> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * 2);
    return samples;
}

// The RMS level in dB (full scale) between two times.
double levelDb(const QList<qint16>& samples, double fromSeconds, double toSeconds)
{
    const qsizetype from = std::min<qsizetype>(qsizetype(fromSeconds * 44100), samples.size());
    const qsizetype to = std::min<qsizetype>(qsizetype(toSeconds * 44100), samples.size());
    double sum = 0.0;
    for (qsizetype i = from; i < to; ++i)
        sum += double(samples.at(i)) * double(samples.at(i));
    const double rms = to > from ? std::sqrt(sum / double(to - from)) : 0.0;
    return 20.0 * std::log10(std::max(rms, 1e-3) / 32768.0);
}

using ov::test::contents;
using ov::test::writeFile;

// Everything in a folder, hidden files included.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A WAV file with its header and not a single sample.
bool writeHeaderOnlyWav(const QString& path)
{
    return writeFile(path, ov::test::TestMedia::wavHeaderWithoutSamples());
}

// One enhancer as the module builds it, on real services, with warnings recorded.
struct Fixture
{
    Fixture()
        : page(std::make_unique<EnhancerPage>(services.mediaPlayer.get()))
        , presenter(std::make_unique<EnhancerPresenter>(page.get(), services.bundle()))
    {
        services.settings->setOverwriteExisting(false);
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
                const auto& items = presenter->itemList();
                return std::none_of(items.cbegin(), items.cend(), [](const EnhancerQueueItem& item) {
                    return item.status == QLatin1String("Analyzing");
                });
            },
            30000);
    }

    bool waitForTaskEnd(const QString& before)
    {
        return ov::test::waitWhileMoving([this, before] { return latestTaskId != before && isFinal(task().status); }, 60000);
    }

    QStringList warnings() const { return services.prompts->warningTexts(); }

    // The cell widget of a row's column (1 name and details, 4 status).
    QWidget* cell(const QString& path, int column) const
    {
        auto* table = page->findChild<QTableWidget*>();
        const int row = page->rowForPath(path);
        return table && row >= 0 ? table->cellWidget(row, column) : nullptr;
    }
    QLabel* detailLabel(const QString& path) const
    {
        QWidget* name = cell(path, 1);
        return name ? name->findChild<QLabel*>(QStringLiteral("DetailLabel")) : nullptr;
    }
    QLabel* statusLabel(const QString& path) const
    {
        QWidget* status = cell(path, 4);
        return status ? status->findChild<QLabel*>(QStringLiteral("StatusLabel")) : nullptr;
    }
    // The original strip, then the enhanced one.
    // (The strips declare no meta-object of their own: findChildren would take any widget.)
    QList<EnhanceWaveformWidget*> strips() const
    {
        QList<EnhanceWaveformWidget*> found;
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            if (auto* strip = dynamic_cast<EnhanceWaveformWidget*>(widget))
                found.append(strip);
        }
        return found;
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
    void cleanup();

    void addsEachFileOnceKeepingLetterCase();
    void folderAddsAudioBelowIt();
    void addFilesAndFolderAskThroughThePrompts();
    void firstProbedFileIsSelected();
    void enhancesSpeech();
    void encodesWithThePageOptions_data();
    void encodesWithThePageOptions();
    void batchGoesOnAfterFailures();
    void cancelDuringAFile();
    void noResultIsNoSuccess_data();
    void noResultIsNoSuccess();
    void unfinishedOutputsAreRemoved_data();
    void unfinishedOutputsAreRemoved();
    void overwriteReplacesOnlyAfterSuccess();
    void outputNeverLandsOnAnotherSource();
    void invalidFolderStartsNothing();
    void startWithNothingTickedDoesNothing();
    void retryOfADoneItemGetsTheNextName();
    void nameTakenWhileItRunsKeepsTheResult();
    void failedRowsSayWhy_data();
    void failedRowsSayWhy();
    void stoppedChildSaysWhichSignal_data();
    void stoppedChildSaysWhichSignal();
    void selectingAFailedRowClearsThePreview();
    void removingTheSelectedSelectsTheFirstValid();
    void refusalsTakeOneTurnEach_data();
    void refusalsTakeOneTurnEach();

private:
    // The two ffmpeg steps as the test wants them.
    void useEncoder(const QString& encoding, FakeEncoder::Preparing preparing = FakeEncoder::Preparing::Copies,
                    bool waveforms = false, const QString& preparingCommands = QString());
    // The real ffmpeg prepares and encodes (no waveforms: no test here looks at them then).
    void useRealEncoding()
    {
        useEncoder(QStringLiteral("exec '%1' \"$@\"").arg(TestMedia::ffmpegProgram()), FakeEncoder::Preparing::Real);
    }
    // A fresh copy of `source` under `name`: cheaper than making a new file with ffmpeg.
    QString copyOf(const QString& source, const QString& name);

    std::unique_ptr<FakeEncoder> ffmpeg;
    std::unique_ptr<FakeProbe> ffprobe; // copies of the tone are read once
    TestMedia media;
    QTemporaryDir settingsDir;
    QString noisy;
    QString tone;     // 0.6 s mono WAV
    QString noAudio;  // a media file without an audio stream (subtitles)
};

void tst_EnhancerPresenter::initTestCase()
{
    ov::test::ProcessWarnings::install();
    QVERIFY(test::isolateSettings(settingsDir));
    QVERIFY2(!TestMedia::ffmpegProgram().isEmpty() && !TestMedia::ffprobeProgram().isEmpty(),
             "ffmpeg and ffprobe are required");
    // The first pause and sentence are enough for one end-to-end run: 4.6 s of mono.
    noisy = media.speech(QStringLiteral("noisy.wav"), 0.03, 44100, 1);
    QVERIFY2(!noisy.isEmpty(), qPrintable(media.lastError()));
    QVERIFY(media.runFfmpeg({QStringLiteral("-i"), noisy, QStringLiteral("-t"), QStringLiteral("4.6"),
                             QStringLiteral("-metadata"), QStringLiteral("title=Interview"),
                             QStringLiteral("-metadata"), QStringLiteral("album_artist=Radio"),
                             media.filePath(QStringLiteral("noisy.flac"))}));
    tone = media.sine(QStringLiteral("tone.wav"), 44100, 1, 0.6);
    QVERIFY2(!tone.isEmpty(), qPrintable(media.lastError()));
    ffprobe = std::make_unique<FakeProbe>(tone);
    QVERIFY(ffprobe->installed);
    noAudio = media.textFile(QStringLiteral("captions.srt"), "1\n00:00:00,000 --> 00:00:01,000\nHello\n");
}

void tst_EnhancerPresenter::cleanupTestCase()
{
    FakeDeepFilter::remove();
    ffprobe.reset();
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
    ov::test::ProcessWarnings::uninstall();
}

void tst_EnhancerPresenter::init()
{
    // Where denoising and encoding are not the point, stand-ins copy the audio through.
    QVERIFY(FakeDeepFilter::install(FakeDeepFilter::Copies));
    useEncoder(QString());
}

void tst_EnhancerPresenter::cleanup()
{
    ffmpeg.reset();
}

void tst_EnhancerPresenter::useEncoder(const QString& encoding, FakeEncoder::Preparing preparing, bool waveforms,
                                       const QString& preparingCommands)
{
    ffmpeg.reset(); // the old one takes its program with it
    ffmpeg = std::make_unique<FakeEncoder>(encoding, preparing, waveforms, preparingCommands);
    QVERIFY(ffmpeg->installed);
}

QString tst_EnhancerPresenter::copyOf(const QString& source, const QString& name)
{
    const QString path = media.filePath(name);
    QFile::remove(path);
    return QFile::copy(source, path) ? path : QString();
}

void tst_EnhancerPresenter::addsEachFileOnceKeepingLetterCase()
{
    Fixture f;
    const QString upper = copyOf(tone, QStringLiteral("Talk.wav"));
    const QString lower = copyOf(tone, QStringLiteral("talk.wav"));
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
    QVERIFY(QFile::copy(tone, folder.filePath(QStringLiteral("sub/VOICE.WAV"))));
    QVERIFY(QFile::copy(tone, folder.filePath(QStringLiteral("note.aif")))); // probed by its content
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

void tst_EnhancerPresenter::addFilesAndFolderAskThroughThePrompts()
{
    Fixture f;
    QTemporaryDir folder;
    QVERIFY(QFile::copy(tone, folder.filePath(QStringLiteral("in-folder.wav"))));
    f.services.prompts->fileLists.append(QStringList{tone});
    f.services.prompts->folders.append(folder.path());
    emit f.page->addFilesRequested();
    emit f.page->addFolderRequested();
    emit f.page->addFilesRequested(); // the user cancels: nothing more
    QCOMPARE(f.services.prompts->chooserTitles,
             (QStringList{QStringLiteral("Open voice recordings"), QStringLiteral("Add a folder of voice recordings"),
                          QStringLiteral("Open voice recordings")}));
    QCOMPARE(f.services.prompts->lastNameFilters, FileUtils::audioNameFilters());
    QCOMPARE(f.presenter->itemList().size(), 2);
    QCOMPARE(f.presenter->itemList().at(1).path, folder.filePath(QStringLiteral("in-folder.wav")));
}

void tst_EnhancerPresenter::firstProbedFileIsSelected()
{
    Fixture f;
    const QString other = copyOf(tone, QStringLiteral("other.wav"));
    QVERIFY(f.add({tone, other}));
    // Whichever answer came first; a later answer does not take the selection over.
    const QString selected = f.presenter->selected();
    QVERIFY(selected == tone || selected == other);
    f.presenter->addPaths({copyOf(tone, QStringLiteral("late.wav"))});
    OV_TRY_COMPARE(f.presenter->itemList().last().status, QStringLiteral("Ready"), 5000);
    QCOMPARE(f.presenter->selected(), selected);
}

// The one run through the real deep-filter: noise goes, words stay, tags come along.
void tst_EnhancerPresenter::enhancesSpeech()
{
    QVERIFY(FakeDeepFilter::installStandIn());
    useRealEncoding();
    Fixture f;
    const QString source = media.filePath(QStringLiteral("noisy.flac"));
    QVERIFY(f.add({source}));
    f.choose(QStringLiteral("SOURCE"), true, false);
    QVERIFY(f.enhance());
    QVERIFY2(f.task().status == TaskStatus::Succeeded, qPrintable(f.item(source).message));
    QCOMPARE(f.task().message, QStringLiteral("Batch completed successfully"));
    QCOMPARE(f.task().toolId, QStringLiteral("voice_enhancer"));
    QCOMPARE(f.task().title, QStringLiteral("Enhance 1 voice file(s)"));

    const EnhancerQueueItem item = f.item(source);
    QCOMPARE(item.status, QStringLiteral("Done"));
    QCOMPARE(item.engine, QStringLiteral("DeepFilterNet3 / deep-filter 0.5.6"));
    QCOMPARE(item.outputPath, QDir(f.output.path()).filePath(QStringLiteral("noisy_enhanced.flac")));
    QCOMPARE(f.task().outputPath, item.outputPath);
    QStringList read = probeTag(item.outputPath, QStringLiteral("stream=codec_name:format_tags=title"))
                           .split(QLatin1Char('\n'));
    read.sort();
    QCOMPARE(read, (QStringList{QStringLiteral("Interview"), QStringLiteral("flac")}));

    const QList<qint16> in = decodedSamples(source);
    const QList<qint16> out = decodedSamples(item.outputPath);
    QVERIFY(!in.isEmpty() && !out.isEmpty());
    const auto& pause = TestMedia::kSpeechPauses[0];
    const double pauseBefore = levelDb(in, pause[0], pause[1]);
    const double pauseAfter = levelDb(out, pause[0], pause[1]);
    QVERIFY2(pauseBefore - pauseAfter >= 20.0, qPrintable(QStringLiteral("%1 -> %2").arg(pauseBefore).arg(pauseAfter)));
    const auto& words = TestMedia::kSpeechWords[0];
    const double wordsBefore = levelDb(in, words[0], words[1]);
    const double wordsAfter = levelDb(out, words[0], words[1]);
    QVERIFY2(qAbs(wordsBefore - wordsAfter) <= 1.0, qPrintable(QStringLiteral("%1 -> %2").arg(wordsBefore).arg(wordsAfter)));
}

void tst_EnhancerPresenter::encodesWithThePageOptions_data()
{
    QTest::addColumn<bool>("strong");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("normalize");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("encoder");
    QTest::addColumn<QString>("sampleRate");
    // The encoders' own rules (bit rates, rates per format) are the worker's tests'; "Same as
    // Source" runs through the real programs in enhancesSpeech.
    QTest::newRow("natural wav") << false << "WAV" << false << "wav" << "pcm_s16le" << "44100";
    QTest::newRow("strong mp3, normalised") << true << "MP3" << true << "mp3" << "libmp3lame" << "44100";
}

// What the page says reaches the three steps.
void tst_EnhancerPresenter::encodesWithThePageOptions()
{
    QFETCH(bool, strong);
    QFETCH(QString, format);
    QFETCH(bool, normalize);
    QFETCH(QString, suffix);
    QFETCH(QString, encoder);
    QFETCH(QString, sampleRate);
    const QString source = tone;
    Fixture f;
    QVERIFY(f.add({source}));
    f.choose(format, strong, normalize);
    QVERIFY(f.enhance());
    QCOMPARE(f.task().status, TaskStatus::Succeeded);
    QCOMPARE(f.task().message, QStringLiteral("Batch completed successfully"));
    QCOMPARE(f.task().toolId, QStringLiteral("voice_enhancer"));
    QCOMPARE(f.task().title, QStringLiteral("Enhance 1 voice file(s)"));
    QCOMPARE(f.task().progress, 1.0);
    QVERIFY(f.warnings().isEmpty());

    const EnhancerQueueItem item = f.item(source);
    QCOMPARE(item.status, QStringLiteral("Done"));
    QCOMPARE(item.progress, 1.0);
    QCOMPARE(item.engine, QStringLiteral("DeepFilterNet3 / deep-filter 0.5.6"));
    QCOMPARE(item.outputPath, QDir(f.output.path()).filePath(QStringLiteral("tone_enhanced.") + suffix));
    QCOMPARE(f.task().outputPath, item.outputPath);
    const QStringList arguments = FakeEncoder::encodingArguments();
    // ffmpeg writes a hidden sibling, renamed to the output once it is checked.
    const QFileInfo written(arguments.last());
    QCOMPARE(written.absolutePath(), QFileInfo(item.outputPath).absolutePath());
    QVERIFY2(written.fileName().startsWith(QStringLiteral(".tone_enhanced.partial-")), qPrintable(written.fileName()));
    QVERIFY(!written.exists());
    QCOMPARE(arguments.at(arguments.indexOf(QStringLiteral("-c:a")) + 1), encoder);
    QCOMPARE(arguments.at(arguments.indexOf(QStringLiteral("-ar")) + 1), sampleRate);
    QCOMPARE(arguments.contains(QStringLiteral("-af")), normalize);
    QCOMPARE(arguments.at(arguments.indexOf(QStringLiteral("-i"), 4) + 1), source);
    const QStringList filtering = FakeDeepFilter::lastRun().arguments;
    QCOMPARE(filtering.contains(QStringLiteral("--pf")), strong);
    QCOMPARE(filtering.at(filtering.indexOf(QStringLiteral("--atten-lim-db")) + 1),
             strong ? QStringLiteral("100") : QStringLiteral("20"));
    QCOMPARE(entriesOf(f.output.path()), QStringList{QFileInfo(item.outputPath).fileName()});
}

void tst_EnhancerPresenter::batchGoesOnAfterFailures()
{
    Fixture f;
    const QString first = copyOf(tone, QStringLiteral("first.wav"));
    const QString gone = copyOf(tone, QStringLiteral("gone.wav"));
    const QString third = copyOf(tone, QStringLiteral("third.wav"));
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
    QVERIFY(f.warnings().isEmpty()); // a batch says it on its rows, not in boxes
}

void tst_EnhancerPresenter::cancelDuringAFile()
{
    Fixture f;
    const QString a = copyOf(tone, QStringLiteral("a.wav"));
    const QString b = copyOf(tone, QStringLiteral("b.wav"));
    const QString c = copyOf(tone, QStringLiteral("c.wav"));
    QVERIFY(f.add({a, b, c}));
    QVERIFY(FakeDeepFilter::install(FakeDeepFilter::Hangs));
    const QString before = f.latestTaskId;
    emit f.page->startRequested();
    OV_TRY_COMPARE(f.item(a).status, QStringLiteral("Enhancing"), 20000);
    OV_TRY_COMPARE(f.presenter->enhancerWorker()->childProcess().state(), QProcess::Running, 5000);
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
    QCOMPARE(entriesOf(f.output.path()), QStringList());

    // Cancel right after the start, while the first child may still be starting.
    QVERIFY(FakeDeepFilter::install(FakeDeepFilter::Copies));
    const QString second = f.latestTaskId;
    emit f.page->startRequested();
    emit f.page->cancelRequested();
    QVERIFY(f.waitForTaskEnd(second));
    QCOMPARE(f.task().status, TaskStatus::Cancelled);
    OV_TRY_COMPARE(f.presenter->enhancerWorker()->childProcess().state(), QProcess::NotRunning, 5000);
    QVERIFY(!f.presenter->enhancerWorker()->isBusy());
    for (const QString& path : {a, b, c})
        QCOMPARE(f.item(path).status, QStringLiteral("Cancelled"));
}

void tst_EnhancerPresenter::noResultIsNoSuccess_data()
{
    QTest::addColumn<QString>("source");   // "tone" or "no samples"
    QTest::addColumn<QString>("filter");   // shell commands run while deep-filter works
    QTest::addColumn<QString>("encoding"); // the fake encoder's; empty: real ffmpeg
    QTest::addColumn<QString>("reason");   // what the row says

    // ffmpeg ends well writing into a folder that is gone: the file went with it.
    QTest::newRow("output folder removed while ffmpeg writes")
        << "tone" << QString() << "cp \"$in\" \"$last\"; rm -rf \"$(dirname \"$last\")\"; exit 0"
        << "No output file was produced.";
    QTest::newRow("output folder removed before encoding")
        << "tone" << "rm -rf OUTPUT" << QString() << "A file or folder that the job needs no longer exists.";
    QTest::newRow("encoding leaves bytes ffprobe cannot read")
        << "tone" << QString() << "head -c 862 /dev/urandom > \"$last\"; exit 0"
        << "The output file holds no audio that can be read.";
    QTest::newRow("header-only source")
        << "no samples" << QString() << QString()
        << "Preparing audio failed: The source file holds no audio to enhance.";
}

// A file is "Done" only when its output holds readable audio; a batch of such files is no
// success.
void tst_EnhancerPresenter::noResultIsNoSuccess()
{
    QFETCH(QString, source);
    QFETCH(QString, filter);
    QFETCH(QString, encoding);
    QFETCH(QString, reason);
    Fixture f;
    const QString folder = QDir(f.output.path()).filePath(QStringLiteral("out"));
    f.page->setDefaultOutputFolder(folder);
    if (!filter.isEmpty())
        QVERIFY(FakeDeepFilter::installRunning(QString(filter).replace(QStringLiteral("OUTPUT"), folder)));
    QString input = tone;
    if (source == QLatin1String("no samples")) {
        // Only the real ffmpeg shows what decoding nothing gives.
        input = media.filePath(QStringLiteral("no-samples.wav"));
        QVERIFY(writeHeaderOnlyWav(input));
        useEncoder(encoding, FakeEncoder::Preparing::Real);
    } else {
        useEncoder(encoding);
    }
    QVERIFY(f.add({input}));
    QVERIFY2(f.item(input).info.valid, qPrintable(f.item(input).message));
    f.choose(QStringLiteral("MP3"), false, false);
    QVERIFY(f.enhance());

    const EnhancerQueueItem item = f.item(input);
    QCOMPARE(item.status, QStringLiteral("Failed"));
    if (reason.contains(QLatin1String("%1")))
        reason = reason.arg(input);
    QVERIFY(item.outputPath.isEmpty());
    QCOMPARE(f.task().status, TaskStatus::Failed);
    QCOMPARE(f.task().message, QStringLiteral("Completed with 1 failed file(s)"));
    QVERIFY(f.task().outputPath.isEmpty());
    QCOMPARE(f.detailLabel(input)->text(), reason);
    QCOMPARE(entriesOf(folder), QStringList());
}

void tst_EnhancerPresenter::unfinishedOutputsAreRemoved_data()
{
    QTest::addColumn<QString>("encoding"); // the fake encoder's shell commands
    QTest::addColumn<int>("ending");       // 0 ends by itself, 1 the user cancels, 2 the program quits
    QTest::addColumn<bool>("existing");    // a file is at the output path (overwrite on)
    QTest::addColumn<QString>("reason");   // what the row says; empty for a cancel
    QTest::addColumn<QString>("said");     // how the worker's message begins; empty for a cancel

    static const struct
    {
        const char* name;
        const char* encoding;
        int ending;
        const char* reason;
        const char* said;
    } cases[] = {
        // ffmpeg's log has several lines: what it read, then what went wrong.
        {"encoding fails", "printf '1234567' > \"$last\"; printf 'Input #0, wav\\nConversion failed!\\n' >&2; exit 1",
         0, "FFmpeg could not finish the job.", "Encoding enhanced audio failed: "},
        {"disk full",
         "head -c 2097152 /dev/zero > \"$last\"; printf 'Input #0, wav\\n%s: No space left on device\\n' \"$last\" >&2; "
         "exit 1",
         0, "The disk is full.", "Encoding enhanced audio failed: "},
        {"ffmpeg killed", ": > \"$last\"; kill -9 $$", 0, "FFmpeg was stopped by a signal (SIGKILL).",
         "FFmpeg was stopped by a signal (SIGKILL)."},
        {"cancelled", "head -c 262144 /dev/zero > \"$last\"; exec sleep 30", 1, "", ""},
        {"program quits", ": > \"$last\"; exec sleep 30", 2, "", ""},
    };
    for (const auto& c : cases) {
        // An existing file's fate is decided the same way for every failure: one row of them.
        for (const bool existing : {false, true}) {
            if (existing && c.ending == 0 && QByteArray(c.name) != "encoding fails")
                continue;
            QTest::addRow("%s, %s", c.name, existing ? "existing file" : "new file")
                << QString::fromLatin1(c.encoding) << c.ending << existing << QString::fromLatin1(c.reason)
                << QString::fromLatin1(c.said);
        }
    }
}

// Whatever stops an encoding, nothing is left under the output's name: a new file goes, an
// existing one stays byte for byte, no temporary sibling remains.
void tst_EnhancerPresenter::unfinishedOutputsAreRemoved()
{
    QFETCH(QString, encoding);
    QFETCH(int, ending);
    QFETCH(bool, existing);
    QFETCH(QString, reason);
    QFETCH(QString, said);
    useEncoder(encoding);
    Fixture f;
    f.services.settings->setOverwriteExisting(existing);
    const QString output = QDir(f.output.path()).filePath(QStringLiteral("tone_enhanced.wav"));
    const QByteArray before("an earlier result the user keeps");
    if (existing)
        QVERIFY(writeFile(output, before));
    QVERIFY(f.add({tone}));
    f.choose(QStringLiteral("WAV"), false, false);
    const QString taskBefore = f.latestTaskId;
    emit f.page->startRequested();

    if (ending > 0) {
        OV_TRY_VERIFY(FakeEncoder::encoderPid() > 0, 20000);
        OV_TRY_VERIFY(QFileInfo::exists(FakeEncoder::encodedTo()), 5000);
        if (ending == 1) {
            OV_TRY_VERIFY(QFileInfo(FakeEncoder::encodedTo()).size() == 262144, 5000);
            emit f.page->cancelRequested();
        } else {
            f.presenter.reset();
            // ffmpeg was stopped, not left to write on.
            QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(FakeEncoder::encoderPid())));
        }
    }
    QVERIFY(ov::test::waitWhileMoving([&] { return f.latestTaskId != taskBefore && isFinal(f.task().status); }, 30000));
    // ffmpeg was given a hidden sibling, never the final name.
    QVERIFY(FakeEncoder::encodedTo() != output);

    QCOMPARE(f.task().status, ending == 0 ? TaskStatus::Failed : TaskStatus::Cancelled);
    if (existing) {
        QCOMPARE(entriesOf(f.output.path()), QStringList{QStringLiteral("tone_enhanced.wav")});
        QCOMPARE(contents(output), before);
    } else {
        QCOMPARE(entriesOf(f.output.path()), QStringList());
    }
    if (ending == 2)
        return; // the presenter is gone
    QVERIFY(!f.presenter->isRunning());
    const EnhancerQueueItem item = f.item(tone);
    if (ending == 1) {
        QCOMPARE(item.status, QStringLiteral("Cancelled"));
        QCOMPARE(item.message, QStringLiteral("Cancelled by user"));
        QCOMPARE(f.task().message, QStringLiteral("Batch cancelled"));
    } else {
        QCOMPARE(item.status, QStringLiteral("Failed"));
        QCOMPARE(f.detailLabel(tone)->text(), reason);
        QVERIFY2(item.message.startsWith(said), qPrintable(item.message));
    }
    QVERIFY(item.outputPath.isEmpty());
}

void tst_EnhancerPresenter::overwriteReplacesOnlyAfterSuccess()
{
    Fixture f;
    f.services.settings->setOverwriteExisting(true);
    const QString output = QDir(f.output.path()).filePath(QStringLiteral("tone_enhanced.wav"));
    QVERIFY(writeFile(output, "old"));
    QVERIFY(f.add({tone}));
    f.choose(QStringLiteral("WAV"), false, false);
    QVERIFY(f.enhance());
    QCOMPARE(f.task().status, TaskStatus::Succeeded);
    QCOMPARE(f.item(tone).outputPath, output);
    // Written beside it under a hidden name, then moved over it.
    QVERIFY(FakeEncoder::encodedTo() != output);
    QCOMPARE(QFileInfo(FakeEncoder::encodedTo()).absolutePath(), f.output.path());
    QCOMPARE(contents(output), contents(tone));
    QCOMPARE(entriesOf(f.output.path()), QStringList{QStringLiteral("tone_enhanced.wav")});
}

void tst_EnhancerPresenter::outputNeverLandsOnAnotherSource()
{
    // With overwrite on, the first file's output would be the second file of the batch.
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("voice.wav"));
    const QString second = folder.filePath(QStringLiteral("voice_enhanced.wav"));
    QVERIFY(QFile::copy(tone, first));
    QVERIFY(QFile::copy(tone, second));
    const QByteArray before = contents(second);
    Fixture f;
    f.services.settings->setOverwriteExisting(true);
    f.page->setDefaultOutputFolder(folder.path());
    QVERIFY(f.add({first, second}));
    f.choose(QStringLiteral("WAV"), false, false);
    QVERIFY(f.enhance());
    QCOMPARE(f.item(first).status, QStringLiteral("Failed"));
    QCOMPARE(f.item(first).message, QStringLiteral("The output file would replace the source file."));
    QCOMPARE(f.item(second).status, QStringLiteral("Done"));
    QCOMPARE(f.item(second).outputPath, folder.filePath(QStringLiteral("voice_enhanced_enhanced.wav")));
    QCOMPARE(contents(second), before);
    QCOMPARE(f.task().status, TaskStatus::Failed);
}

void tst_EnhancerPresenter::invalidFolderStartsNothing()
{
    Fixture f;
    QVERIFY(f.add({tone}));
    f.page->setDefaultOutputFolder(QStringLiteral("relative/folder"));
    emit f.page->startRequested();
    QCOMPARE(f.services.prompts->warnings.size(), 1);
    QCOMPARE(f.services.prompts->warnings.first().title, QStringLiteral("Invalid output folder"));
    QCOMPARE(f.services.prompts->warnings.first().text,
             QStringLiteral("Unable to create output folder: %1")
                 .arg(DisplayText::isolated(QStringLiteral("relative/folder"))));
    QVERIFY(f.latestTaskId.isEmpty());
    QVERIFY(!f.presenter->isRunning());
    QCOMPARE(f.item(tone).status, QStringLiteral("Ready"));
    QVERIFY(!QDir(QStringLiteral("relative")).exists());
}

void tst_EnhancerPresenter::startWithNothingTickedDoesNothing()
{
    Fixture f;
    QVERIFY(f.add({tone}));
    f.presenter->beginBatch({});
    f.presenter->beginBatch({QStringLiteral("/not/queued.wav")});
    QVERIFY(f.latestTaskId.isEmpty());
    QVERIFY(f.warnings().isEmpty());
}

void tst_EnhancerPresenter::retryOfADoneItemGetsTheNextName()
{
    Fixture f;
    const QString source = copyOf(tone, QStringLiteral("retry.wav"));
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

// A file that another program writes under the output's name while the recording is enhanced
// is kept; the finished result takes the next free name, and the row, the task and the preview
// follow the file written.
void tst_EnhancerPresenter::nameTakenWhileItRunsKeepsTheResult()
{
    Fixture f;
    const QString source = copyOf(tone, QStringLiteral("taken.wav"));
    QVERIFY(f.add({source}));
    f.choose(QStringLiteral("OPUS"), false, false);
    const QString taken = QDir(f.output.path()).filePath(QStringLiteral("taken_enhanced.opus"));
    QObject context;
    QObject::connect(f.services.taskManager.get(), &TaskManager::taskChanged, &context,
                     [&taken](const TaskSnapshot& snapshot) {
                         if (snapshot.status == TaskStatus::Running && !QFileInfo::exists(taken))
                             QVERIFY(writeFile(taken, "another program's file"));
                     });
    QVERIFY(f.enhance());

    QCOMPARE(f.task().status, TaskStatus::Succeeded);
    const QString written = QDir(f.output.path()).filePath(QStringLiteral("taken_enhanced (2).opus"));
    QCOMPARE(f.item(source).outputPath, written);
    QCOMPARE(f.task().outputPath, written);
    QCOMPARE(contents(taken), QByteArray("another program's file"));
    QCOMPARE(entriesOf(f.output.path()),
             (QStringList{QStringLiteral("taken_enhanced (2).opus"), QStringLiteral("taken_enhanced.opus")}));
    QPushButton* play = nullptr;
    for (QPushButton* button : f.page->findChildren<QPushButton*>()) {
        if (button->toolTip() == QLatin1String("Play enhanced voice"))
            play = button;
    }
    QVERIFY(play && play->isEnabled());
    play->click();
    QCOMPARE(f.services.mediaPlayer->currentPath(), written);
}

void tst_EnhancerPresenter::failedRowsSayWhy_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");  // the row's plain words
    QTest::addColumn<QString>("details"); // part of what sits behind them

    // A file that could not be opened: no job ran; what is wrong with the file, with the
    // probe's own words behind it.
    QTest::newRow("not audio") << "text file" << "The file is not an audio file, or it is damaged."
                               << "Invalid data found when processing input";
    QTest::newRow("no audio stream") << "video" << "The file holds no audio track." << "";
    // Found before any step, in the words the other tools use when their ffmpeg meets it.
    QTest::newRow("read-only output folder")
        << "read-only folder" << "A file or folder could not be opened: permission denied." << "Permission denied";
    QTest::newRow("folder under the output's name, overwrite on")
        << "folder in the way" << "Unable to replace %1." << "";
    QTest::newRow("input deleted after it was probed")
        << "deleted before" << "A file or folder that the job needs no longer exists." << "No such file or directory";
    QTest::newRow("input deleted while deep-filter works")
        << "deleted during" << "A file or folder that the job needs no longer exists." << "No such file or directory";
}

// Every failed row says why in plain words, with the tools' own text behind them; before,
// bad files read "Analyzing audio..." and failures of the encoding showed nothing but the
// red word (the text was only in ffmpeg's raw log, as the status word's tool tip).
void tst_EnhancerPresenter::failedRowsSayWhy()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QFETCH(QString, details);
    useRealEncoding(); // ffmpeg's own words are the point
    Fixture f;
    QTemporaryDir sources;
    QString input = sources.filePath(QStringLiteral("voice.wav"));
    QVERIFY(QFile::copy(tone, input));
    const QString output = QDir(f.output.path()).filePath(QStringLiteral("voice_enhanced.mp3"));
    const bool beforeAnyStep = fault == QLatin1String("read-only folder") || fault == QLatin1String("folder in the way");
    std::unique_ptr<ov::test::ReadOnlyFolder> readOnly;
    if (fault == QLatin1String("text file")) {
        QVERIFY(writeFile(input, "not media\n"));
    } else if (fault == QLatin1String("video")) {
        input = noAudio;
    } else if (fault == QLatin1String("read-only folder")) {
        readOnly = std::make_unique<ov::test::ReadOnlyFolder>(f.output.path());
        QVERIFY(readOnly->isReady());
    } else if (fault == QLatin1String("folder in the way")) {
        f.services.settings->setOverwriteExisting(true);
        QVERIFY(QDir().mkdir(output));
    } else if (fault == QLatin1String("deleted during")) {
        QVERIFY(FakeDeepFilter::installRunning(QStringLiteral("rm -f '%1'").arg(input)));
    }
    QVERIFY(f.add({input}));
    if (fault == QLatin1String("deleted before"))
        QVERIFY(QFile::remove(input));
    const QProcess& child = f.presenter->enhancerWorker()->childProcess();
    QSignalSpy started(&child, &QProcess::started);
    QSignalSpy steps(f.presenter->enhancerWorker(), &EnhancerWorker::progressChanged);
    if (f.item(input).info.valid) {
        f.choose(QStringLiteral("MP3"), false, false);
        QVERIFY(f.enhance());
        if (beforeAnyStep) {
            // Not after preparing, denoising and encoding: no step began.
            QCOMPARE(started.count(), 0);
            QCOMPARE(steps.count(), 0);
            QCOMPARE(f.item(input).progress, 0.0);
            QCOMPARE(f.task().status, TaskStatus::Failed);
        } else if (fault != QLatin1String("deleted before")) { // the encoding step failed: at 85 %
            QCOMPARE(f.item(input).progress, 0.85);
        }
    }
    const EnhancerQueueItem item = f.item(input);
    QCOMPARE(item.status, QStringLiteral("Failed"));
    // The row's line sets the output's path apart for reading, and so do the tool tips.
    if (reason.contains(QLatin1String("%1")))
        reason = reason.arg(DisplayText::isolated(output));
    QLabel* detail = f.detailLabel(input);
    QVERIFY(detail);
    QCOMPARE(detail->text(), reason);
    QVERIFY2(detail->toolTip().contains(details), qPrintable(detail->toolTip()));
    // The status word's tool tip leads with the plain words too (on a read-only or full
    // disk it once began with ffmpeg's "Guessed Channel Layout..."); what the tools said
    // follows them.
    const QString statusTip = f.statusLabel(input)->toolTip();
    QVERIFY2(statusTip == reason || statusTip.startsWith(reason + QStringLiteral("\n\n")), qPrintable(statusTip));
    QVERIFY2(statusTip.contains(details), qPrintable(statusTip));
    QVERIFY2(!statusTip.contains(QStringLiteral(" @ 0x")), qPrintable(statusTip));
    QVERIFY(f.warnings().isEmpty());
    QCOMPARE(entriesOf(f.output.path()),
             fault == QLatin1String("folder in the way") ? QStringList{QFileInfo(output).fileName()} : QStringList());

    // The preview of the failed file says it too.
    f.presenter->selectPath(input);
    QCOMPARE(f.presenter->selected(), input);
    auto* engine = f.page->findChild<QLabel*>(QStringLiteral("EngineLabel"));
    QCOMPARE(engine->text(), reason);
    QVERIFY(engine->toolTip().contains(details));
}

void tst_EnhancerPresenter::stoppedChildSaysWhichSignal_data()
{
    QTest::addColumn<int>("stage");        // the step whose child a signal ends
    QTest::addColumn<QString>("commands"); // what its stand-in runs
    QTest::addColumn<QString>("text");     // the row's words
    QTest::addColumn<QString>("details");  // behind them: what the child wrote

    static const struct
    {
        const char* name;
        EnhancerWorker::Stage stage;
        const char* commands;
        const char* text;
        const char* details;
    } cases[] = {
        {"preparing ffmpeg killed", EnhancerWorker::Preparing,
         "echo 'Guessed Channel Layout for Input Stream #0.0 : mono' >&2; kill -9 $$",
         "FFmpeg was stopped by a signal (SIGKILL).", "Guessed Channel Layout for Input Stream #0.0 : mono"},
        {"deep-filter killed", EnhancerWorker::Filtering, "echo 'Loading model DeepFilterNet3' >&2; kill -9 $$",
         "deep-filter was stopped by a signal (SIGKILL).", "Loading model DeepFilterNet3"},
        // ffmpeg's log names a cause it met; the signal is what ended it all the same.
        {"encoding ffmpeg killed", EnhancerWorker::Encoding,
         "printf 'x' > \"$last\"; printf 'Guessed Channel Layout for Input Stream #0.0 : mono\\n"
         "[mp3 @ 0x5563a1c0] Error: Permission denied\\n' >&2; kill -9 $$",
         "FFmpeg was stopped by a signal (SIGKILL).",
         "Guessed Channel Layout for Input Stream #0.0 : mono\n[mp3] Error: Permission denied"},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.name) << int(c.stage) << QString::fromLatin1(c.commands) << QString::fromLatin1(c.text)
                              << QString::fromLatin1(c.details);
    }
}

// A child of the chain that a signal ended is named as the other tools name it, on the row,
// its tool tips and the preview, with what it wrote behind the words.
void tst_EnhancerPresenter::stoppedChildSaysWhichSignal()
{
    QFETCH(int, stage);
    QFETCH(QString, commands);
    QFETCH(QString, text);
    QFETCH(QString, details);
    if (stage == EnhancerWorker::Filtering)
        QVERIFY(FakeDeepFilter::installRunning(commands));
    else
        useEncoder(stage == EnhancerWorker::Encoding ? commands : QString(), FakeEncoder::Preparing::Copies, false,
                   stage == EnhancerWorker::Preparing ? commands : QString());
    Fixture f;
    QVERIFY(f.add({tone}));
    f.choose(QStringLiteral("MP3"), false, false);
    QVERIFY(f.enhance());

    const EnhancerQueueItem item = f.item(tone);
    QCOMPARE(item.status, QStringLiteral("Failed"));
    QCOMPARE(f.task().status, TaskStatus::Failed);
    QCOMPARE(f.task().message, QStringLiteral("Completed with 1 failed file(s)"));
    const QString toolsSaid = DisplayText::isolatedLog(details);
    QLabel* detail = f.detailLabel(tone);
    QVERIFY(detail);
    QCOMPARE(detail->text(), text);
    QCOMPARE(detail->toolTip(), toolsSaid);
    QCOMPARE(f.statusLabel(tone)->toolTip(), text + QStringLiteral("\n\n") + toolsSaid);
    f.presenter->selectPath(tone);
    auto* engine = f.page->findChild<QLabel*>(QStringLiteral("EngineLabel"));
    QCOMPARE(engine->text(), text);
    QCOMPARE(engine->toolTip(), text + QStringLiteral("\n\n") + toolsSaid);
    QCOMPARE(entriesOf(f.output.path()), QStringList());
}

void tst_EnhancerPresenter::selectingAFailedRowClearsThePreview()
{
    useEncoder(QString(), FakeEncoder::Preparing::Copies, true);
    Fixture f;
    const QString bad = media.textFile(QStringLiteral("broken.wav"));
    QVERIFY(f.add({tone, bad}));
    QCOMPARE(f.presenter->selected(), tone);
    OV_TRY_VERIFY(f.strips().at(0)->waveform().maximums.size() > 0, 20000);
    f.presenter->selectPath(bad);
    QCOMPARE(f.presenter->selected(), bad);
    for (EnhanceWaveformWidget* strip : f.strips()) {
        QVERIFY(strip->waveform().maximums.isEmpty());
        QCOMPARE(strip->durationMs(), qint64(0));
    }
    // A late waveform of the file shown before does not come back.
    QTest::qWait(300);
    QVERIFY(f.strips().at(0)->waveform().maximums.isEmpty());
    f.presenter->selectPath(tone);
    OV_TRY_VERIFY(f.strips().at(0)->waveform().maximums.size() > 0, 20000);
}

void tst_EnhancerPresenter::removingTheSelectedSelectsTheFirstValid()
{
    Fixture f;
    const QString text = media.textFile(QStringLiteral("bad.wav"));
    const QString other = copyOf(tone, QStringLiteral("second.wav"));
    QVERIFY(f.add({text, tone, other}));
    f.presenter->selectPath(other);
    QCOMPARE(f.presenter->selected(), other);
    // Still being analysed: nothing changes.
    const QString pending = copyOf(tone, QStringLiteral("pending.wav"));
    f.presenter->addPaths({pending});
    f.presenter->selectPath(pending);
    QCOMPARE(f.presenter->selected(), other);
    emit f.page->removePathsRequested({other});
    QCOMPARE(f.presenter->selected(), tone);
    QCOMPARE(f.presenter->itemList().size(), 3);
}

void tst_EnhancerPresenter::refusalsTakeOneTurnEach_data()
{
    QTest::addColumn<QString>("cause");  // "read-only folder", or "links to the sources"
    // After the third refusal: "" (none), "cancel", "quit", or "restart" (a cancel and a new
    // start at once: the next file due from the first batch must not start in the second).
    QTest::addColumn<QString>("ending");

    QTest::newRow("read-only output folder") << "read-only folder" << "";
    QTest::newRow("every output name a link to its source") << "links to the sources" << "";
    QTest::newRow("cancelled between two refusals") << "read-only folder" << "cancel";
    QTest::newRow("program quits between two refusals") << "read-only folder" << "quit";
    QTest::newRow("started again right after a cancel") << "read-only folder" << "restart";
}

// A batch whose every file is refused before any step takes one turn of the event loop per
// file: the window is never held for all of them, and a cancel or the program's end between
// two refusals ends the batch as it would end a running one.
void tst_EnhancerPresenter::refusalsTakeOneTurnEach()
{
    QFETCH(QString, cause);
    QFETCH(QString, ending);
    // The figures for 2000 files come from bench_refusals.
    constexpr int kCount = 100;
    // The suite's stand-in beside the test would come first and hand empty files to the real
    // ffprobe.
    ffprobe.reset();
    const auto restore = qScopeGuard([this] { ffprobe = std::make_unique<FakeProbe>(tone); });
    test::FixedProbeOnPath probe;
    QVERIFY(probe.isReady());
    Fixture f;
    QTemporaryDir sources;
    const QStringList paths = test::FixedProbeOnPath::emptyFiles(sources.path(), kCount);
    QCOMPARE(paths.size(), kCount);
    QVERIFY(f.add(paths));
    f.choose(QStringLiteral("MP3"), false, false);
    std::unique_ptr<test::ReadOnlyFolder> readOnly;
    QString because;
    if (cause == QLatin1String("read-only folder")) {
        readOnly = std::make_unique<test::ReadOnlyFolder>(f.output.path());
        QVERIFY(readOnly->isReady());
        because = QStringLiteral("A file or folder could not be opened: permission denied.");
    } else {
        for (const QString& path : paths) {
            const QString name = QFileInfo(path).completeBaseName() + QStringLiteral("_enhanced.mp3");
            QVERIFY(QFile::link(path, QDir(f.output.path()).filePath(name)));
        }
        f.services.settings->setOverwriteExisting(true);
        because = QStringLiteral("The output file would replace the source file.");
    }

    QList<EnhancerQueueItem> items;
    const auto count = [&f, &items](const QString& status) {
        if (f.presenter)
            items = f.presenter->itemList();
        return int(std::count_if(items.cbegin(), items.cend(),
                                 [&status](const EnhancerQueueItem& item) { return item.status == status; }));
    };
    test::EventLoopTurns turns([&count] { return count(QStringLiteral("Failed")); });
    QTimer endEarly;
    endEarly.setInterval(0);
    connect(&endEarly, &QTimer::timeout, &endEarly, [&] {
        if (count(QStringLiteral("Failed")) < 3)
            return;
        endEarly.stop();
        if (ending == QLatin1String("quit")) {
            f.presenter.reset();
            return;
        }
        emit f.page->cancelRequested();
        if (ending == QLatin1String("restart"))
            emit f.page->startRequested();
    });
    if (!ending.isEmpty())
        endEarly.start();
    // From the event loop, as the page's button would ask: the watch sees each file's turn.
    const QString before = f.latestTaskId;
    QTimer::singleShot(0, f.page.get(), [&f] { emit f.page->startRequested(); });
    QVERIFY(f.waitForTaskEnd(before));
    if (ending == QLatin1String("restart")) {
        // The first batch ended as cancelled; the second refuses every file.
        QVERIFY(ov::test::waitWhileMoving(
            [&f] { return f.services.taskManager->snapshots().size() == 2 && isFinal(f.task().status); }, 60000));
        const QList<TaskSnapshot> tasks = f.services.taskManager->snapshots();
        QCOMPARE(std::count_if(tasks.cbegin(), tasks.cend(),
                               [](const TaskSnapshot& task) { return task.status == TaskStatus::Cancelled; }),
                 1);
        ending.clear();
    }

    QCOMPARE(turns.mostPerTurn(), 1);
    QVERIFY2(turns.longestGapMs() < 250, qPrintable(QString::number(turns.longestGapMs())));
    const int failed = count(QStringLiteral("Failed"));
    if (ending.isEmpty()) {
        QCOMPARE(failed, kCount);
        for (const EnhancerQueueItem& item : std::as_const(items))
            QCOMPARE(FailureText::explain(item.message).text, because);
        QCOMPARE(f.task().status, TaskStatus::Failed);
        QCOMPARE(f.task().message, QStringLiteral("Completed with %1 failed file(s)").arg(kCount));
    } else {
        QCOMPARE(f.task().status, TaskStatus::Cancelled);
        QVERIFY2(failed >= 3 && failed < kCount, qPrintable(QString::number(failed)));
    }
    if (ending == QLatin1String("cancel")) {
        QCOMPARE(f.task().message, QStringLiteral("Batch cancelled"));
        QCOMPARE(count(QStringLiteral("Cancelled")), kCount - failed);
        QCOMPARE(f.item(paths.last()).message, QStringLiteral("Batch cancelled"));
    }
    QCOMPARE(entriesOf(f.output.path()).size(), cause == QLatin1String("read-only folder") ? 0 : kCount);
    for (const QString& path : paths)
        QCOMPARE(QFileInfo(path).size(), 0);
}

QTEST_MAIN(tst_EnhancerPresenter)
#include "tst_enhancerpresenter.moc"
