/*
 * Tests the audio trimmer's presenter end to end: a real TrimmerPage and TrimmerPresenter run over
 * test services, and the real ffmpeg and ffprobe both do the work and check the files it writes.
 * Each test starts from a fresh service bundle, a temporary output root, a new page and a new
 * presenter. Tests drive the page the way a user would: they find widgets by object name or button
 * caption, set the time range, pick combo box items or emit the page's own signals. They then
 * check prompts, task snapshots, widget state and the output folder. Every status change of any
 * task is recorded in order in `statuses`.
 */
#include "DisplayText.h"
#include "FfprobeService.h"
#include "ProcessWarnings.h"
#include "TestFiles.h"
#include "TestMedia.h"
#include "TestServices.h"
#include "TimeField.h"
#include "TrimmerPage.h"
#include "TrimmerPresenter.h"
#include "WaveformWidget.h"
#include "TestWait.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

using ov::TaskStatus;
using ov::TrimmerPage;
using ov::TrimmerPresenter;

namespace {

// Fields left at zero or empty when ffprobe's JSON lacks them, so a comparison against the
// expected value fails instead of passing by chance.
struct Probed
{
    int channels = 0;
    int sampleRate = 0;
    QString codec;
};

// What ffprobe reads from an output's first stream.
Probed probe(const QString& path)
{
    // Asks ffprobe for JSON holding only the codec name, channel count and sample rate of each
    // stream; only the first stream is read.
    QProcess process;
    process.start(ov::test::TestMedia::ffprobeProgram(),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=codec_name,channels,sample_rate"),
                   QStringLiteral("-of"), QStringLiteral("json"), path});
    // ov::test::finishes is given a 30000 ms limit for the probe.
    ov::test::finishes(process, 30000);
    const QJsonObject root = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    const QJsonObject stream = root.value(QStringLiteral("streams")).toArray().first().toObject();
    Probed result;
    result.codec = stream.value(QStringLiteral("codec_name")).toString();
    result.channels = stream.value(QStringLiteral("channels")).toInt();
    // ffprobe writes sample_rate as a JSON string, not a number, so it goes through toString()
    // before toInt().
    result.sampleRate = stream.value(QStringLiteral("sample_rate")).toString().toInt();
    return result;
}

// Decoded length in milliseconds, counted in samples: a container's duration may include
// the padding of the last frame (MP3), which no player plays.
qint64 decodedMs(const QString& path)
{
    QProcess process;
    // Decodes to raw mono 16-bit samples at 8000 Hz on stdout, so the byte count depends only on
    // how many samples were decoded.
    process.start(ov::test::TestMedia::ffmpegProgram(),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                   QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-ar"),
                   QStringLiteral("8000"), QStringLiteral("-f"), QStringLiteral("s16le"),
                   QStringLiteral("pipe:1")});
    ov::test::finishes(process, 30000);
    // 8000 samples per second at 2 bytes each is 16000 bytes per second, or 16 bytes per
    // millisecond; a 1.25 s result yields 20000 bytes and returns 1250.
    return process.readAllStandardOutput().size() / 16;
}

using ov::test::contents;
using ov::test::writeFile;

} // namespace

// Only the media files are made once per run. Services, the output root, the page and the
// presenter are rebuilt for every test function and every data row.
class tst_TrimmerPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void loadShowsFileAndWaveform();
    void newestProbeWins();
    void probeFailureKeepsThePageUsable();
    void fileWithoutSamplesIsRefused();
    void clearForgetsTheSource();
    void trimsTheRange_data();
    void trimsTheRange();
    void emptyOrReversedRangeStartsNothing();
    void invalidOutputFolderIsRefused_data();
    void invalidOutputFolderIsRefused();
    void takenNameGetsANumber();
    void outputOnTheSourceNeverRuns();
    void overwriteReplacesOnlyAfterSuccess();
    void emptyEncodeFailsAndCleansUp_data();
    void emptyEncodeFailsAndCleansUp();
    void cancelKeepsWhatWasThere_data();
    void cancelKeepsWhatWasThere();

private:
    void loadAndWait(const QString& path);
    void setRange(qint64 startMs, qint64 endMs);
    void choose(const char* boxName, const QVariant& data);
    QString outputFolder() const;
    // Loads a copy of `path`, then puts a FIFO nobody writes to in its place, so a trim of
    // it waits until it is stopped.
    QString loadBlockingCopy(const QString& path);
    bool waitForTask(TaskStatus status);
    ov::TaskSnapshot lastTask() const;
    QPushButton* trimButton() const;
    QStringList folderEntries() const;

    // Owns the generated source files; they live for the whole run and are shared by all tests.
    ov::test::TestMedia media;
    QTemporaryDir settingsDir;
    QString tone;      // 3 s stereo MP3, 44.1 kHz
    QString longWav;   // 3 s stereo WAV
    QString shortWav;  // 1 s stereo WAV
    // 4000 copies of one byte under an .mp3 name, so ffprobe refuses it; used to make a probe
    // fail.
    QString corrupt;

    // Recreated in init() so no settings, prompts or tasks carry over from one test to the next.
    std::unique_ptr<ov::test::TestServices> services;
    // Default output root for the current test; outputs land in its "Trimmed" subfolder.
    std::unique_ptr<QTemporaryDir> root;
    TrimmerPage* page = nullptr;
    TrimmerPresenter* presenter = nullptr;
    // Status sequence with consecutive repeats folded, filled by the taskChanged connection made
    // in init().
    QList<TaskStatus> statuses;
};

void tst_TrimmerPresenter::initTestCase()
{
    // Installed before any process runs so that cleanupTestCase() can count processes destroyed
    // while still running.
    ov::test::ProcessWarnings::install();
    QVERIFY(ov::test::isolateSettings(settingsDir));
    QVERIFY2(!ov::test::TestMedia::ffmpegProgram().isEmpty(), "ffmpeg is not installed");
    // Generated sine sources: 44.1 kHz stereo, 3 s for tone and longWav and 1 s for shortWav; an
    // empty path means generation failed, and lastError() says why.
    tone = media.sine(QStringLiteral("tone.mp3"), 44100, 2, 3.0);
    longWav = media.sine(QStringLiteral("long.wav"), 44100, 2, 3.0);
    shortWav = media.sine(QStringLiteral("short.wav"), 44100, 2, 1.0);
    corrupt = media.textFile(QStringLiteral("broken.mp3"), QByteArray(4000, '\x5a'));
    QVERIFY2(!tone.isEmpty() && !longWav.isEmpty() && !shortWav.isEmpty() && !corrupt.isEmpty(),
             qPrintable(media.lastError()));
}

// Runs after every test: any process a presenter left running when it was deleted fails the whole
// suite here.
void tst_TrimmerPresenter::cleanupTestCase()
{
    ov::test::ProcessWarnings::uninstall();
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

void tst_TrimmerPresenter::init()
{
    services = std::make_unique<ov::test::TestServices>();
    root = std::make_unique<QTemporaryDir>();
    // Makes root/Trimmed the page's default output folder, as loadShowsFileAndWaveform checks;
    // overwrite starts off and opening the folder starts on, and single tests change these.
    services->settings->setDefaultOutputRoot(root->path());
    services->settings->setOverwriteExisting(false);
    services->settings->setOpenFolderAfterFinish(true);
    // The page is built before the presenter, which takes it together with the service bundle.
    page = new TrimmerPage(services->mediaPlayer.get());
    presenter = new TrimmerPresenter(page, services->bundle());
    statuses.clear();
    connect(services->taskManager.get(), &ov::TaskManager::taskChanged, this,
            [this](const ov::TaskSnapshot& task) {
                if (statuses.isEmpty() || statuses.last() != task.status)
                    statuses.append(task.status);
            });
}

void tst_TrimmerPresenter::cleanup()
{
    // The presenter goes before the page it drives, and both go before the services they use; the
    // root goes last so the temporary folder outlives everything that might write to it.
    delete presenter;
    delete page;
    presenter = nullptr;
    page = nullptr;
    services.reset();
    root.reset();
}

QString tst_TrimmerPresenter::outputFolder() const
{
    return QDir(root->path()).filePath(QStringLiteral("Trimmed"));
}

QStringList tst_TrimmerPresenter::folderEntries() const
{
    // Hidden and System are included so that dot-files and special files left behind by a job
    // still count as entries; names come sorted.
    return QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QPushButton* tst_TrimmerPresenter::trimButton() const
{
    // The button is found by its caption, so a caption change breaks every test that clicks it;
    // nullptr when none matches.
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Trim Audio"))
            return button;
    }
    return nullptr;
}

void tst_TrimmerPresenter::loadAndWait(const QString& path)
{
    presenter->load(path);
    // Loading is asynchronous: the first wait is for the probe to set the source, the second for
    // the waveform to have peaks, each with up to 20 s.
    OV_TRY_VERIFY(presenter->currentSource().path == path, 20000);
    auto* waveform = page->findChild<ov::WaveformWidget*>(QStringLiteral("TrimmerWaveform"));
    OV_TRY_VERIFY(!waveform->data().maximums.isEmpty(), 20000);
}

void tst_TrimmerPresenter::setRange(qint64 startMs, qint64 endMs)
{
    page->findChild<ov::TimeField*>(QStringLiteral("TrimmerStartEdit"))->setValueMs(startMs);
    page->findChild<ov::TimeField*>(QStringLiteral("TrimmerEndEdit"))->setValueMs(endMs);
}

// Selects the item whose data equals `data`, not its text; a missing item fails the calling test
// with the box's object name.
void tst_TrimmerPresenter::choose(const char* boxName, const QVariant& data)
{
    auto* box = page->findChild<QComboBox*>(QLatin1String(boxName));
    const int index = box->findData(data);
    QVERIFY2(index >= 0, boxName);
    box->setCurrentIndex(index);
}

bool tst_TrimmerPresenter::waitForTask(TaskStatus status)
{
    // Polls the status of the presenter's current task for up to 20 s.
    return ov::test::waitWhileMoving([this, status] { return lastTask().status == status; }, 20000);
}

// Looks the task up by the presenter's current task id; returns a default snapshot when no task
// with that id exists yet.
ov::TaskSnapshot tst_TrimmerPresenter::lastTask() const
{
    for (const ov::TaskSnapshot& task : services->taskManager->snapshots()) {
        if (task.id == presenter->currentTaskId())
            return task;
    }
    return ov::TaskSnapshot();
}

QString tst_TrimmerPresenter::loadBlockingCopy(const QString& path)
{
    // Gives each blocking copy a new name within the process and keeps the source's suffix.
    static int serial = 0;
    const QString copy = QDir(root->path())
                             .filePath(QStringLiteral("blocking-%1.%2")
                                           .arg(++serial)
                                           .arg(QFileInfo(path).suffix()));
    if (!QFile::copy(path, copy))
        return QString();
    // The real copy is loaded first so the probe and waveform succeed; only afterwards is it
    // swapped for the FIFO at the same path, which the presenter still holds as its source.
    loadAndWait(copy);
    QFile::remove(copy);
    // Returns an empty string if either the copy or the FIFO cannot be made, and the caller checks
    // for that.
    if (::mkfifo(QFile::encodeName(copy).constData(), 0600) != 0)
        return QString();
    return copy;
}

void tst_TrimmerPresenter::loadShowsFileAndWaveform()
{
    QCOMPARE(page->options().outputFolder, outputFolder());
    loadAndWait(tone);
    QVERIFY(services->prompts->warnings.isEmpty());
    QVERIFY(presenter->currentSource().valid);
    // Page 1 of the content stack is the loaded view; page 0 is the drop area the other tests
    // expect after a refusal or clear.
    QCOMPARE(page->findChild<QStackedWidget*>(QStringLiteral("TrimmerContentStack"))->currentIndex(), 1);
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("TrimmerFileName"))->text(), QStringLiteral("tone.mp3"));
    // The suggested output name is the source's base name plus "_trimmed".
    QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("TrimmerFileNameEdit"))->text(),
             QStringLiteral("tone_trimmed"));
    QCOMPARE(services->mediaPlayer->currentPath(), tone);
    QVERIFY(trimButton()->isEnabled());

    // A new output root replaces the folder, also one picked by hand.
    page->setDefaultOutputFolder(QStringLiteral("/picked/by/hand"));
    const QString newRoot = QDir(root->path()).filePath(QStringLiteral("elsewhere"));
    services->settings->setDefaultOutputRoot(newRoot);
    QCOMPARE(page->options().outputFolder, QDir(newRoot).filePath(QStringLiteral("Trimmed")));
}

void tst_TrimmerPresenter::newestProbeWins()
{
    // Counts probe answers so the test waits for both loads to come back before it looks at which
    // one was kept.
    QSignalSpy answers(services->ffprobe.get(), &ov::FfprobeService::probeFinished);
    presenter->load(tone);
    presenter->load(longWav);
    // Both probes must have answered; the later load must then be the current source whatever
    // order the answers arrived in.
    OV_TRY_COMPARE(answers.count(), 2, 20000);
    QCOMPARE(presenter->currentSource().path, longWav);
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("TrimmerFileName"))->text(), QStringLiteral("long.wav"));

    // The same order the other way round: answers in any order, the newest request counts.
    answers.clear();
    presenter->load(longWav);
    presenter->load(tone);
    OV_TRY_COMPARE(answers.count(), 2, 20000);
    QCOMPARE(presenter->currentSource().path, tone);
}

void tst_TrimmerPresenter::probeFailureKeepsThePageUsable()
{
    loadAndWait(tone);
    presenter->load(corrupt);
    OV_TRY_COMPARE(services->prompts->warnings.size(), 1, 20000);
    QCOMPARE(services->prompts->warnings.first().title, QStringLiteral("Unable to open audio"));
    // No job ran: the box says what is wrong with the file; the probe's words (they name it)
    // are the details.
    QCOMPARE(services->prompts->warnings.first().text, QStringLiteral("The file is not an audio file, or it is damaged."));
    QVERIFY2(services->prompts->warnings.first().details.contains(corrupt),
             qPrintable(services->prompts->warnings.first().details));
    // The page falls back to the drop area and disables trimming, even though the presenter still
    // reports the earlier source.
    QCOMPARE(page->findChild<QStackedWidget*>(QStringLiteral("TrimmerContentStack"))->currentIndex(), 0);
    QVERIFY(!trimButton()->isEnabled());
    // The earlier record stays, but nothing can be started from the drop area.
    QCOMPARE(presenter->currentSource().path, tone);

    loadAndWait(longWav);
    QVERIFY(trimButton()->isEnabled());
}

// A WAV file with its header and not one sample: ffprobe finds its track, but there is
// nothing to play or trim, and the user is told so instead of meeting a page that does
// nothing.
void tst_TrimmerPresenter::fileWithoutSamplesIsRefused()
{
    const QString empty = root->filePath(QStringLiteral("header-only.wav"));
    QVERIFY(writeFile(empty, ov::test::TestMedia::wavHeaderWithoutSamples(44100, 2)));
    // Goes through the page's drop signal, not load(), so the drop path is covered too.
    emit page->pathDropped(empty);
    OV_TRY_COMPARE(services->prompts->warnings.size(), 1, 20000);
    QCOMPARE(services->prompts->warnings.first().title, QStringLiteral("Unable to open audio"));
    QCOMPARE(services->prompts->warnings.first().text,
             QStringLiteral("This file holds no audio: its audio track is empty."));
    QVERIFY(!presenter->currentSource().valid);
    QCOMPARE(page->findChild<QStackedWidget*>(QStringLiteral("TrimmerContentStack"))->currentIndex(), 0);
    // Nothing of the refused file stays: not "header-only_trimmed" as the output name.
    QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("TrimmerFileNameEdit"))->text(), QStringLiteral("Trimmed Audio"));
    emit page->startRequested();
    // Starting with no valid source must not create any task.
    QVERIFY(services->taskManager->snapshots().isEmpty());

    loadAndWait(longWav);
    QVERIFY(trimButton()->isEnabled());
    QCOMPARE(services->prompts->warnings.size(), 1);
}

void tst_TrimmerPresenter::clearForgetsTheSource()
{
    loadAndWait(tone);
    // Clearing is checked right away, with no wait, so it takes effect synchronously.
    emit page->clearRequested();
    QVERIFY(!presenter->currentSource().valid);
    QCOMPARE(page->findChild<QStackedWidget*>(QStringLiteral("TrimmerContentStack"))->currentIndex(), 0);
    emit page->startRequested();
    QVERIFY(services->taskManager->snapshots().isEmpty());
}

void tst_TrimmerPresenter::trimsTheRange_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("kbps");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("expectedRate");

    static const struct
    {
        const char* format;
        int channels;
        int sampleRate;
        int kbps;
        const char* codec;
        int expectedRate;
    } cases[] = {
        {"MP3", 2, 0, 0, "mp3", 44100},
        {"MP3", 1, 32000, 320, "mp3", 32000},
        {"WAV", 1, 48000, 0, "pcm_s16le", 48000},
        {"FLAC", 2, 0, 0, "flac", 44100},
        {"OGG", 1, 0, 320, "vorbis", 44100},
        {"OGG", 2, 48000, 192, "vorbis", 48000},
        {"OPUS", 1, 0, 320, "opus", 48000},
        {"OPUS", 2, 0, 128, "opus", 48000},
        {"M4A", 1, 44100, 128, "aac", 44100},
    };
    for (const auto& c : cases) {
        // Row names combine format, channel layout and the requested rate, for example "MP3 stereo
        // 0".
        QTest::addRow("%s %s %d", c.format, c.channels == 1 ? "mono" : "stereo", c.sampleRate)
            << QString::fromLatin1(c.format) << c.channels << c.sampleRate << c.kbps
            << QString::fromLatin1(c.codec) << c.expectedRate;
    }
}

void tst_TrimmerPresenter::trimsTheRange()
{
    QFETCH(QString, format);
    QFETCH(int, channels);
    QFETCH(int, sampleRate);
    QFETCH(int, kbps);
    QFETCH(QString, codec);
    QFETCH(int, expectedRate);

    loadAndWait(tone);
    page->findChild<QComboBox*>(QStringLiteral("TrimmerFormatBox"))->setCurrentText(format);
    choose("TrimmerChannelsBox", channels);
    // The sample rate box is left alone for OPUS, whose expected rate is 48000 in every row.
    if (format != QLatin1String("OPUS"))
        choose("TrimmerSampleRateBox", sampleRate);
    choose("TrimmerQualityBox", kbps);
    // 750 to 2000 ms is 1250 ms, the length checked below within 30 ms.
    setRange(750, 2000);

    trimButton()->click();
    // The presenter is already trimming and the button disabled as soon as click() returns, before
    // any task update.
    QVERIFY(presenter->isTrimming());
    QVERIFY(!trimButton()->isEnabled());
    QVERIFY(waitForTask(TaskStatus::Succeeded));
    QVERIFY2(services->prompts->warnings.isEmpty(), qPrintable(services->prompts->warnings.isEmpty() ? QString() : services->prompts->warnings.first().text));
    QCOMPARE(statuses.first(), TaskStatus::Queued);
    QCOMPARE(statuses.last(), TaskStatus::Succeeded);
    QVERIFY(!statuses.contains(TaskStatus::Failed));

    // The extension is the lowercased format name, so "M4A" gives tone_trimmed.m4a.
    const QString expectedPath = QDir(outputFolder())
                                     .filePath(QStringLiteral("tone_trimmed.") + format.toLower());
    QCOMPARE(presenter->currentJob().outputPath, expectedPath);
    QCOMPARE(lastTask().outputPath, expectedPath);
    QCOMPARE(lastTask().message, QStringLiteral("Completed"));
    QCOMPARE(lastTask().progress, 1.0);
    // The folder is opened once because init() turned on opening it after finishing.
    QCOMPARE(services->prompts->openedFolders, QStringList{outputFolder()});
    QVERIFY(trimButton()->isEnabled());

    const Probed out = probe(expectedPath);
    QCOMPARE(out.codec, codec);
    QCOMPARE(out.channels, channels);
    QCOMPARE(out.sampleRate, expectedRate);
    const qint64 lengthMs = decodedMs(expectedPath);
    QVERIFY2(qAbs(lengthMs - 1250) <= 30, qPrintable(QString::number(lengthMs)));
    // The folder must hold the output alone, with no temporary or partial files left.
    QCOMPARE(folderEntries(), QStringList{QFileInfo(expectedPath).fileName()});
}

void tst_TrimmerPresenter::emptyOrReversedRangeStartsNothing()
{
    loadAndWait(tone);
    // A range whose start equals its end is refused silently: no task, no warning, and the folder
    // may not even exist.
    setRange(1500, 1500);
    emit page->startRequested();
    QVERIFY(!presenter->isTrimming());
    QVERIFY(services->taskManager->snapshots().isEmpty());
    QVERIFY(services->prompts->warnings.isEmpty());
    QVERIFY(!QDir(outputFolder()).exists() || folderEntries().isEmpty());
}

void tst_TrimmerPresenter::invalidOutputFolderIsRefused_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << QStringLiteral("   ");
    QTest::newRow("relative") << QStringLiteral("relative/out");
    // "FILE" is replaced by the tone's path in the test, giving a folder that would have to be
    // made under a regular file.
    QTest::newRow("under a file") << QStringLiteral("FILE/sub");
}

void tst_TrimmerPresenter::invalidOutputFolderIsRefused()
{
    QFETCH(QString, folder);
    folder.replace(QStringLiteral("FILE"), tone);
    loadAndWait(tone);
    page->setDefaultOutputFolder(folder);
    emit page->startRequested();
    QCOMPARE(services->prompts->warnings.size(), 1);
    QCOMPARE(services->prompts->warnings.first().title, QStringLiteral("Invalid output folder"));
    QCOMPARE(services->prompts->warnings.first().text,
             QStringLiteral("Unable to create output folder: %1").arg(ov::DisplayText::isolated(folder.trimmed())));
    QVERIFY(services->taskManager->snapshots().isEmpty());
    QVERIFY(!presenter->isTrimming());
    // A relative folder must not be created relative to the working directory.
    QVERIFY(!QDir(QStringLiteral("relative")).exists());
}

void tst_TrimmerPresenter::takenNameGetsANumber()
{
    loadAndWait(tone);
    QVERIFY(QDir().mkpath(outputFolder()));
    // The name the trim would take is already used, and overwrite is off from init().
    const QString taken = QDir(outputFolder()).filePath(QStringLiteral("tone_trimmed.mp3"));
    QVERIFY(writeFile(taken, "keep me"));
    // A folder typed with blanks around it is still the folder.
    page->setDefaultOutputFolder(QStringLiteral("  ") + outputFolder() + QStringLiteral("/ "));
    setRange(0, 500);
    emit page->startRequested();
    QVERIFY(waitForTask(TaskStatus::Succeeded));
    QCOMPARE(presenter->currentJob().outputPath,
             QDir(outputFolder()).filePath(QStringLiteral("tone_trimmed (2).mp3")));
    QCOMPARE(contents(taken), QByteArray("keep me"));
}

void tst_TrimmerPresenter::outputOnTheSourceNeverRuns()
{
    // The source reached through a link to its folder, under the name the trim would take.
    const QString folder = QDir(root->path()).filePath(QStringLiteral("src"));
    QVERIFY(QDir().mkpath(folder));
    const QString source = QDir(folder).filePath(QStringLiteral("song.mp3"));
    QVERIFY(QFile::copy(tone, source));
    const QString link = QDir(root->path()).filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(folder, link));
    const QByteArray before = contents(source);
    // Overwrite is on, so only the same-file check can stop the job from replacing the source.
    services->settings->setOverwriteExisting(true);

    loadAndWait(source);
    // The name "song" in the folder reached through the link resolves to the source file itself.
    page->findChild<QLineEdit*>(QStringLiteral("TrimmerFileNameEdit"))->setText(QStringLiteral("song"));
    page->setDefaultOutputFolder(link);
    setRange(0, 1000);
    emit page->startRequested();

    // The refusal is checked with no wait: the warning appears and a task is already marked Failed
    // by the time startRequested returns.
    QCOMPARE(services->prompts->warnings.size(), 1);
    QCOMPARE(services->prompts->warnings.first().title, QStringLiteral("Trim failed"));
    QCOMPARE(services->prompts->warnings.first().text, QStringLiteral("The output file would replace the source file."));
    QCOMPARE(lastTask().status, TaskStatus::Failed);
    QVERIFY(!presenter->isTrimming());
    QCOMPARE(contents(source), before);
}

void tst_TrimmerPresenter::overwriteReplacesOnlyAfterSuccess()
{
    services->settings->setOverwriteExisting(true);
    loadAndWait(tone);
    QVERIFY(QDir().mkpath(outputFolder()));
    const QString existing = QDir(outputFolder()).filePath(QStringLiteral("tone_trimmed.wav"));
    QVERIFY(writeFile(existing, "old"));
    page->findChild<QComboBox*>(QStringLiteral("TrimmerFormatBox"))->setCurrentText(QStringLiteral("WAV"));
    setRange(1000, 1500);
    emit page->startRequested();
    QVERIFY(waitForTask(TaskStatus::Succeeded));
    // With overwrite on, the output keeps the existing name and replaces it only once the job has
    // succeeded.
    QCOMPARE(presenter->currentJob().outputPath, existing);
    QVERIFY(qAbs(decodedMs(existing) - 500) <= 30);
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("tone_trimmed.wav")});
}

void tst_TrimmerPresenter::emptyEncodeFailsAndCleansUp_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("existing");
    QTest::newRow("mp3, new file") << QStringLiteral("MP3") << false;
    QTest::newRow("flac, new file") << QStringLiteral("FLAC") << false;
    QTest::newRow("flac over an existing file") << QStringLiteral("FLAC") << true;
}

// The file shrank after it was loaded: the range now lies past its end and ffmpeg encodes
// nothing, which it reports as success.
void tst_TrimmerPresenter::emptyEncodeFailsAndCleansUp()
{
    QFETCH(QString, format);
    QFETCH(bool, existing);
    services->settings->setOverwriteExisting(existing);

    const QString source = QDir(root->path()).filePath(QStringLiteral("shrinks.wav"));
    QVERIFY(QFile::copy(longWav, source));
    loadAndWait(source);
    QVERIFY(QFile::remove(source));
    // The source is swapped for the 1 s file after loading, so the presenter still believes it is
    // 3 s long.
    QVERIFY(QFile::copy(shortWav, source));

    QVERIFY(QDir().mkpath(outputFolder()));
    const QString output = QDir(outputFolder()).filePath(QStringLiteral("shrinks_trimmed.") + format.toLower());
    if (existing)
        QVERIFY(writeFile(output, "old"));
    page->findChild<QComboBox*>(QStringLiteral("TrimmerFormatBox"))->setCurrentText(format);
    // 2000 to 2900 ms lies wholly past the new 1 s end, so nothing is decoded.
    setRange(2000, 2900);
    emit page->startRequested();
    QVERIFY(waitForTask(TaskStatus::Failed));

    QCOMPARE(services->prompts->warnings.size(), 1);
    QCOMPARE(services->prompts->warnings.first().title, QStringLiteral("Trim failed"));
    // Plain words in the box and the task, ffmpeg's (or the runner's) own line behind them.
    QCOMPARE(services->prompts->warnings.first().text,
             QStringLiteral("Nothing was encoded: there is no audio to write."));
    QCOMPARE(lastTask().message, services->prompts->warnings.first().text);
    // The details hold ffmpeg's or the runner's own text, which contains "nothing was encoded" in
    // lower case.
    QVERIFY2(services->prompts->warnings.first().details.contains(QStringLiteral("nothing was encoded")),
             qPrintable(services->prompts->warnings.first().details));
    QVERIFY(services->prompts->openedFolders.isEmpty());
    QVERIFY(trimButton()->isEnabled());
    // On failure an existing file keeps its contents and no empty output or temporary file is
    // left; with no earlier file the folder ends up empty.
    if (existing) {
        QCOMPARE(contents(output), QByteArray("old"));
        QCOMPARE(folderEntries(), QStringList{QFileInfo(output).fileName()});
    } else {
        QCOMPARE(folderEntries(), QStringList());
    }
}

void tst_TrimmerPresenter::cancelKeepsWhatWasThere_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("new file") << false;
    QTest::newRow("existing file, overwrite on") << true;
}

void tst_TrimmerPresenter::cancelKeepsWhatWasThere()
{
    QFETCH(bool, existing);
    services->settings->setOverwriteExisting(existing);
    // The source becomes a FIFO that no one writes to, so ffmpeg blocks on reading it and the job
    // stays queued until it is cancelled.
    const QString blocking = loadBlockingCopy(longWav);
    QVERIFY(!blocking.isEmpty());
    QVERIFY(QDir().mkpath(outputFolder()));
    // The output name follows the blocking copy's base name, for example blocking-3_trimmed.mp3.
    const QString output = QDir(outputFolder())
                               .filePath(QFileInfo(blocking).completeBaseName() + QStringLiteral("_trimmed.mp3"));
    if (existing)
        QVERIFY(writeFile(output, "old"));

    setRange(500, 1500);
    trimButton()->click();
    QVERIFY(presenter->isTrimming());
    QCOMPARE(lastTask().status, TaskStatus::Queued);

    QPushButton* cancel = nullptr;
    // The cancel button is found by its caption; if several match, the last one is kept.
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Cancel"))
            cancel = button;
    }
    QVERIFY(cancel && cancel->isEnabled() && !cancel->isHidden());
    cancel->click();
    QVERIFY(waitForTask(TaskStatus::Cancelled));
    QCOMPARE(lastTask().message, QStringLiteral("Cancelled"));
    // A cancelled task reports progress 0.0, opens no folder and shows no warning.
    QCOMPARE(lastTask().progress, 0.0);
    QVERIFY(services->prompts->warnings.isEmpty());
    QVERIFY(services->prompts->openedFolders.isEmpty());
    QVERIFY(!presenter->isTrimming());
    QVERIFY(trimButton()->isEnabled());
    // Cancelling restores the state from before the job: an existing file stays as it was, and no
    // new file is left behind.
    if (existing) {
        QCOMPARE(contents(output), QByteArray("old"));
        QCOMPARE(folderEntries(), QStringList{QFileInfo(output).fileName()});
    } else {
        QCOMPARE(folderEntries(), QStringList());
    }
}

// Builds a full application main, which the widget-based page needs.
QTEST_MAIN(tst_TrimmerPresenter)
#include "tst_trimmerpresenter.moc"
