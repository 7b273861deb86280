#include "ExtractorPage.h"
#include "DisplayText.h"
#include "ProcessWarnings.h"
#include "ScriptedFfmpegOnPath.h"
#include "ExtractorPresenter.h"
#include "FfmpegProcess.h"
#include "FakeFfmpegOnPath.h"
#include "TestFiles.h"
#include "TestMedia.h"
#include "TestServices.h"
#include "TimeField.h"
#include "VideoPreviewWidget.h"
#include "WaveformWidget.h"
#include "TestWait.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using ov::ExtractorPage;
using ov::ExtractorPresenter;
using ov::TaskStatus;

namespace {

// Decoded length of an audio file in milliseconds, counted in samples.
qint64 decodedMs(const QString& path)
{
    // ffmpeg decodes to mono signed 16-bit at 8000 Hz, which is 16000 bytes per second or 16 bytes
    // per millisecond. One second of audio gives 16000 bytes, and 16000 / 16 = 1000.
    QProcess process;
    process.start(ov::test::TestMedia::ffmpegProgram(),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                   QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-ar"),
                   QStringLiteral("8000"), QStringLiteral("-f"), QStringLiteral("s16le"),
                   QStringLiteral("pipe:1")});
    // Waits up to 30 s for ffmpeg to end, so that all of its output has been written to the pipe
    // before it is read.
    ov::test::finishes(process, 30000);
    // Byte count divided by 16 gives milliseconds. The count does not depend on any duration
    // stored in the container.
    return process.readAllStandardOutput().size() / 16;
}

// Returns one line per stream in the form codec|sample rate|channels, for example
// "pcm_s16le|48000|2". With p=0:nk=1, the section name and the keys are left out.
QString probeStream(const QString& path)
{
    QProcess process;
    process.start(ov::test::TestMedia::ffprobeProgram(),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=codec_name,sample_rate,channels"), QStringLiteral("-of"),
                   QStringLiteral("compact=p=0:nk=1"), path});
    // The 30 s limit matches decodedMs; the output is trimmed so that the trailing newline does
    // not spoil an exact compare.
    ov::test::finishes(process, 30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

// Each private slot is one test case, and each *_data slot feeds the case of the same name one row
// at a time.
class tst_ExtractorPresenter : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any case. It builds all the shared media files, so each case can rely on
    // them existing.
    void initTestCase();
    // Runs before each case, so no settings, tasks or prompts carry over from the case before.
    void init();
    void cleanup();
    // Runs once, after all cases, and fails the suite if any process object was destroyed while
    // its process still ran.
    void cleanupTestCase();

    void probeFailureText_data();
    void probeFailureText();
    void thumbnailArguments();

    void importsVideoThroughAllStages();
    void shortVideoBecomesReadyWithoutThumbnail();
    void refusedFilesKeepTheCurrentOne_data();
    void refusedFilesKeepTheCurrentOne();
    void probeFailureClearsAndExplains_data();
    void probeFailureClearsAndExplains();
    void newerLoadWins();
    void clearDropsLateProbeAnswer();

    void extractsChosenTrackAndRange();
    void nameTakenWhileItRunsKeepsTheResult();
    void emptyEncodeFailsAndCleansUp_data();
    void emptyEncodeFailsAndCleansUp();
    void emptyAudioTrackIsNoSuccess();
    void existingOutputSurvivesFailure();
    void outputOnSourceNeverRuns();
    void invalidOutputFolderIsRefused_data();
    void invalidOutputFolderIsRefused();
    void cancelEndsTheRun();
    void clearingOrReplacingCancelsTheRun_data();
    void clearingOrReplacingCancelsTheRun();
    void secondStartWhileRunningIsIgnored();
    void hardLinkedOutputIsTheSource();
    void successWithoutOutputFileFails();
    void failureIsToldInPlainWords();
    void unfinishedOutputIsRemoved_data();
    void unfinishedOutputIsRemoved();
    void stoppedRunDoesNotReachTheNext();
    void quitDuringRunCleansUpLikeCancel();

private:
    // Starts an import and waits up to 20 s for it to end; the import must already be under way
    // when load returns.
    void loadAndWait(const QString& path);
    // The same import, with a stand-in for the thumbnail's and the waveform's ffmpeg that ends
    // at once without a picture or a waveform: for cases about the extraction only.
    void loadQuickly(const QString& path);
    // Sets the start and end time fields in milliseconds, as a user would.
    void setRange(qint64 startMs, qint64 endMs);
    void setFormat(const QString& format);
    // The default output root joined with "Extracted". The presenter is expected to put results
    // there unless the page is given another folder.
    QString outputFolder() const;
    // A copy of the clip that, once imported, is swapped for a FIFO nobody writes to, so an
    // extraction from it runs until it is stopped.
    QString loadBlockingClip();
    // Polls the current task's status for up to 20 s and returns whether it reached the wanted
    // status.
    bool waitForTask(TaskStatus status);
    // Returns the snapshot whose id is the presenter's current task id, or a default snapshot if
    // there is none yet. It reads the presenter, so it must not be called after the presenter is
    // deleted.
    ov::TaskSnapshot lastTask() const;
    // Looks the button up by its label because it has no object name here, and returns null if no
    // button has that label.
    QPushButton* extractButton() const;

    // Builds the media files in its own folder and keeps the last ffmpeg error for failure
    // messages.
    ov::test::TestMedia media;
    QTemporaryDir settingsDir;
    QString clip;        // 2 s, two audio tracks
    QString otherClip;   // 2 s, two audio tracks, another name
    QString shortClip;   // 0.3 s
    QString tone;        // exactly 2 s of WAV: nothing is left after 2 s
    QString written;     // what the stand-in ffmpeg writes as its output: a short, real WAV

    // Holds the settings, task manager, probe service, media player and recording prompts handed
    // to the presenter. It is rebuilt for each case.
    std::unique_ptr<ov::test::TestServices> services;
    // A fresh temporary directory for each case, used as the default output root and for scratch
    // copies. It is removed when reset in cleanup.
    std::unique_ptr<QTemporaryDir> root;
    // Both raw pointers are owned by the test. Cases that imitate quitting delete them early and
    // set them to null, so the later deletes in cleanup do nothing.
    ExtractorPage* page = nullptr;
    ExtractorPresenter* presenter = nullptr;
    // What the presenter showed and opened.
    const QList<ov::test::RecordingPrompts::Warning>& warnings() const { return services->prompts->warnings; }
    // Every folder the presenter asked to open after a finished run, in order.
    const QStringList& openedFolders() const { return services->prompts->openedFolders; }
};

void tst_ExtractorPresenter::initTestCase()
{
    // From here on the helper counts process objects destroyed while running, which
    // cleanupTestCase checks.
    ov::test::ProcessWarnings::install();
    // Points settings at a temporary directory, so no case reads or writes the real user settings.
    QVERIFY(ov::test::isolateSettings(settingsDir));
    // The set-up installs ffmpeg: without it the suite fails, it never skips.
    QVERIFY2(!(ov::test::TestMedia::ffmpegProgram().isEmpty()), "ffmpeg is not installed");
    // A 2 s video with two audio tracks. A later check relies on its second track being 48 kHz
    // stereo.
    clip = media.videoWithTwoAudioTracks(QStringLiteral("clip.mp4"), 2.0);
    // Another name for identical content, so that two loads can be told apart only by the file
    // name shown.
    otherClip = media.filePath(QStringLiteral("other.mp4"));
    QVERIFY(QFile::copy(clip, otherClip));
    // 0.3 s long, which is shorter than the 0.5 s seek the thumbnail uses.
    shortClip = media.videoWithTwoAudioTracks(QStringLiteral("short.mp4"), 0.3);
    // Both sines in one run of ffmpeg.
    tone = media.filePath(QStringLiteral("tone.wav"));
    written = media.filePath(QStringLiteral("written.wav"));
    QVERIFY2(media.runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("sine=frequency=440:sample_rate=44100:duration=2"),
                              QStringLiteral("-ac"), QStringLiteral("2"), tone, QStringLiteral("-t"),
                              QStringLiteral("2"), QStringLiteral("-ar"), QStringLiteral("8000"),
                              QStringLiteral("-ac"), QStringLiteral("1"), written}),
             qPrintable(media.lastError()));
    // Any helper that failed returns an empty path, so all five paths are checked together and the
    // last ffmpeg error is reported.
    QVERIFY2(!clip.isEmpty() && !otherClip.isEmpty() && !shortClip.isEmpty() && !tone.isEmpty()
                 && !written.isEmpty(),
             qPrintable(media.lastError()));
}

void tst_ExtractorPresenter::cleanupTestCase()
{
    ov::test::ProcessWarnings::uninstall();
    // A process destroyed while running means a presenter or task left ffmpeg alive past its
    // owner.
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

void tst_ExtractorPresenter::init()
{
    // Settings are set before the presenter exists, so the page starts with this case's root and
    // flags.
    services = std::make_unique<ov::test::TestServices>();
    root = std::make_unique<QTemporaryDir>();
    services->settings->setDefaultOutputRoot(root->path());
    // With overwrite off, a taken name gets a numbered name instead, as
    // extractsChosenTrackAndRange shows with "clip_audio (2).wav".
    services->settings->setOverwriteExisting(false);
    services->settings->setOpenFolderAfterFinish(true);
    // The page takes the shared media player, and the presenter takes the page and the service
    // bundle, so the page must be built first.
    page = new ExtractorPage(services->mediaPlayer.get());
    presenter = new ExtractorPresenter(page, services->bundle());
}

void tst_ExtractorPresenter::cleanup()
{
    // The presenter goes before the page and services it uses. root is reset last, which deletes
    // the outputs only after nothing refers to them.
    delete presenter;
    delete page;
    presenter = nullptr;
    page = nullptr;
    services.reset();
    root.reset();
}

QString tst_ExtractorPresenter::outputFolder() const
{
    // For example, a root of /tmp/x gives /tmp/x/Extracted.
    return QDir(root->path()).filePath(QStringLiteral("Extracted"));
}

QPushButton* tst_ExtractorPresenter::extractButton() const
{
    // Scans every button under the page; the first one whose label is exactly "Extract Audio" is
    // returned.
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Extract Audio"))
            return button;
    }
    return nullptr;
}

void tst_ExtractorPresenter::loadAndWait(const QString& path)
{
    presenter->load(path);
    // Checked at once, with no event processing in between, so load must mark the import started
    // before it returns.
    QVERIFY(presenter->isImporting());
    // The probe, thumbnail and waveform all finish asynchronously, so this waits up to 20 s for
    // the import to end.
    OV_TRY_VERIFY(!presenter->isImporting(), 20000);
}

void tst_ExtractorPresenter::loadQuickly(const QString& path)
{
    ov::test::FakeFfmpegOnPath fake(QStringLiteral(FAKE_FFMPEG), QByteArray());
    QVERIFY(fake.isReady());
    loadAndWait(path);
}

void tst_ExtractorPresenter::setRange(qint64 startMs, qint64 endMs)
{
    // The fields are found by object name; the end field is set after the start field.
    page->findChild<ov::TimeField*>(QStringLiteral("ExtractorStartEdit"))->setValueMs(startMs);
    page->findChild<ov::TimeField*>(QStringLiteral("ExtractorEndEdit"))->setValueMs(endMs);
}

void tst_ExtractorPresenter::setFormat(const QString& format)
{
    // Picks the format by its shown label, for example "WAV" or "FLAC". The extension of the
    // output follows from it.
    page->findChild<QComboBox*>(QStringLiteral("ExtractorFormatBox"))->setCurrentText(format);
}

bool tst_ExtractorPresenter::waitForTask(TaskStatus status)
{
    // The 20 s limit covers a real ffmpeg encode of the 2 s clips.
    return ov::test::waitWhileMoving([this, status] { return lastTask().status == status; }, 20000);
}

ov::TaskSnapshot tst_ExtractorPresenter::lastTask() const
{
    // Snapshots list every task the manager knows about, so the match is made on the current id
    // rather than by position.
    const QList<ov::TaskSnapshot> tasks = services->taskManager->snapshots();
    for (const ov::TaskSnapshot& task : tasks) {
        if (task.id == presenter->currentTaskId())
            return task;
    }
    return ov::TaskSnapshot();
}

QString tst_ExtractorPresenter::loadBlockingClip()
{
    // The counter gives each call its own file name, for example blocking-1.mp4 then
    // blocking-2.mp4.
    static int serial = 0;
    const QString path = QDir(root->path()).filePath(QStringLiteral("blocking-%1.mp4").arg(++serial));
    // On any failure the path comes back empty; callers verify it is not empty before going on.
    if (!QFile::copy(clip, path))
        return QString();
    // The import runs on the real file, so the page holds a duration and tracks for it.
    loadQuickly(path);
    // The file must be gone before a FIFO can be made under the same name.
    QFile::remove(path);
    // Opening a FIFO for reading blocks until someone opens it for writing, so ffmpeg waits on its
    // input until it is stopped.
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        return QString();
    return path;
}

void tst_ExtractorPresenter::probeFailureText_data()
{
    // message is the raw text from ffprobe, and text is the sentence the user should see for it.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");

    static const struct
    {
        const char* name;
        const char* message;
        const char* text;
    } cases[] = {
        {"moov atom", "[mov,mp4] moov atom not found\nclip.mp4: Invalid data",
         "This MP4 file is incomplete or damaged. Its media index is missing."},
        {"moov atom, other case", "MOOV Atom Not Found",
         "This MP4 file is incomplete or damaged. Its media index is missing."},
        {"no audio", "No supported audio stream was found.",
         "This video does not contain a supported audio track."},
        {"anything else", "Invalid data found when processing input",
         "The selected video could not be analyzed."},
        {"empty", "", "The selected video could not be analyzed."},
    };
    // Each row is named after the case, which makes a failing row easy to find in the output.
    for (const auto& c : cases)
        QTest::newRow(c.name) << QString::fromUtf8(c.message) << QString::fromUtf8(c.text);
}

void tst_ExtractorPresenter::probeFailureText()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    // probeFailureText is static, so it is checked without any page or probe.
    QCOMPARE(ExtractorPresenter::probeFailureText(message), text);
}

void tst_ExtractorPresenter::thumbnailArguments()
{
    // The "." component is cleaned away: "/v/./a.mp4" becomes "/v/a.mp4". The expected string also
    // fixes the 0.5 s seek, the single frame and the 360x272 crop to PNG on stdout.
    QCOMPARE(ExtractorPresenter::thumbnailArguments(QStringLiteral("/v/./a.mp4")).join(QLatin1Char(' ')),
             QStringLiteral("-v error -ss 0.5 -i /v/a.mp4 -frames:v 1 -vf "
                            "scale=360:272:force_original_aspect_ratio=increase,crop=360:272 "
                            "-f image2pipe -vcodec png pipe:1"));
    // A relative name that starts with '-' would otherwise follow "-i" as it stands.
    const QStringList relative = ExtractorPresenter::thumbnailArguments(QStringLiteral("-a.mp4"));
    // Index 5 is the input: "-v", "error", "-ss", "0.5", "-i" take indices 0 to 4. The input must
    // be made absolute against the current directory, so it no longer starts with '-'.
    QCOMPARE(relative.at(5), QDir::current().filePath(QStringLiteral("-a.mp4")));
}

void tst_ExtractorPresenter::importsVideoThroughAllStages()
{
    // Before any load, the page already shows the folder under the default output root.
    QCOMPARE(page->options().outputFolder, outputFolder());
    auto* status = page->findChild<QLabel*>(QStringLiteral("ExtractorStatusLabel"));
    QStringList stages;
    // The intermediate status text may show only for a moment, so a 1 ms timer records each new
    // text while the import runs.
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&stages, status] {
        // Only changes are recorded. A status that stays on screen for many ticks appears once, so
        // the list is the order of stages.
        if (stages.isEmpty() || stages.last() != status->text())
            stages.append(status->text());
    });
    watcher.start(1);

    loadAndWait(clip);
    watcher.stop();
    QVERIFY(warnings().isEmpty());
    QCOMPARE(status->text(), QStringLiteral("Ready"));
    // If the stage was missed, the failure message prints every status seen, separated by "|".
    QVERIFY2(stages.contains(QStringLiteral("Generating preview and waveform...")), qPrintable(stages.join(QLatin1Char('|'))));

    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("ExtractorFileName"))->text(), QStringLiteral("clip.mp4"));
    QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("ExtractorTrackBox"))->count(), 2);
    auto* waveform = page->findChild<ov::WaveformWidget*>(QStringLiteral("ExtractorWaveform"));
    // The waveform is summed into 1200 buckets.
    QCOMPARE(waveform->data().maximums.size(), 1200);
    // Bucket 600 lies in the middle of the clip. A level above 0.05 shows that real audio was
    // read, not silence.
    QVERIFY(waveform->data().maximums.at(600) > 0.05f);
    auto* preview = page->findChild<ov::VideoPreviewWidget*>(QStringLiteral("ExtractorPreview"));
    // The thumbnail has the size set by the scale-and-crop filter in thumbnailArguments.
    QCOMPARE(preview->currentThumbnail().size(), QSize(360, 272));
    QVERIFY(extractButton()->isEnabled());

    // A changed output root moves the page's folder along.
    const QString newRoot = QDir(root->path()).filePath(QStringLiteral("elsewhere"));
    // The page changes at once, with no event processing, so the presenter reacts to the settings
    // change synchronously.
    services->settings->setDefaultOutputRoot(newRoot);
    QCOMPARE(page->options().outputFolder, QDir(newRoot).filePath(QStringLiteral("Extracted")));
}

void tst_ExtractorPresenter::shortVideoBecomesReadyWithoutThumbnail()
{
    // The thumbnail is taken at 0.5 s, after the end of this 0.3 s clip, so no frame comes back.
    loadAndWait(shortClip);
    QVERIFY(warnings().isEmpty());
    auto* preview = page->findChild<ov::VideoPreviewWidget*>(QStringLiteral("ExtractorPreview"));
    // A missing picture is not an import failure: there is no warning and extraction stays
    // enabled.
    QVERIFY(preview->currentThumbnail().isNull());
    QVERIFY(extractButton()->isEnabled());
}

void tst_ExtractorPresenter::refusedFilesKeepTheCurrentOne_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // A missing file and a folder get the same words. Only a 0-byte file gets its own title and
    // text.
    QTest::newRow("missing") << QStringLiteral("missing") << QStringLiteral("Unable to open video")
                             << QStringLiteral("The selected video file no longer exists.");
    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("Unable to open video")
                            << QStringLiteral("The selected video file no longer exists.");
    QTest::newRow("empty") << QStringLiteral("empty") << QStringLiteral("Empty video file")
                           << QStringLiteral("This file is empty (0 bytes) and contains no video or "
                                             "audio data. Please select a complete video file.");
}

void tst_ExtractorPresenter::refusedFilesKeepTheCurrentOne()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // A good file is loaded first, so the case can show that a refused load leaves it in place.
    loadQuickly(clip);

    QString path = media.filePath(QStringLiteral("gone.mp4"));
    if (kind == QLatin1String("folder"))
        path = media.dir();
    else if (kind == QLatin1String("empty"))
        path = media.textFile(QStringLiteral("empty.mp4"), QByteArray());
    // Refusal happens inside load, before any probe runs: the warning is checked with no wait at
    // all.
    presenter->load(path);

    QCOMPARE(warnings().size(), 1);
    QCOMPARE(warnings().first().title, title);
    QCOMPARE(warnings().first().text, text);
    // The refused file never starts an import, and the earlier file's name and ready button stay
    // as they were.
    QVERIFY(!presenter->isImporting());
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("ExtractorFileName"))->text(), QStringLiteral("clip.mp4"));
    QVERIFY(extractButton()->isEnabled());
}

void tst_ExtractorPresenter::probeFailureClearsAndExplains_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    // Each row maps a kind of bad input to the sentence probeFailureText gives for ffprobe's
    // report about it.
    QTest::newRow("not media") << QStringLiteral("text")
                               << QStringLiteral("The selected video could not be analyzed.");
    QTest::newRow("no audio") << QStringLiteral("silent")
                              << QStringLiteral("This video does not contain a supported audio track.");
    QTest::newRow("cut off mp4") << QStringLiteral("truncated")
                                 << QStringLiteral("This MP4 file is incomplete or damaged. Its media index is missing.");
}

void tst_ExtractorPresenter::probeFailureClearsAndExplains()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QString path;
    if (kind == QLatin1String("text")) {
        path = media.textFile(QStringLiteral("notes.mkv"));
    } else if (kind == QLatin1String("silent")) {
        path = media.videoWithoutAudio();
    } else {
        // ffmpeg writes the index at the end: the first half of the file has none.
        QFile source(clip);
        QVERIFY(source.open(QIODevice::ReadOnly));
        // Half of the clip's bytes are written under a new name, so the file ends before the index
        // that ffmpeg wrote at the end.
        path = media.textFile(QStringLiteral("cut.mp4"), source.read(source.size() / 2));
    }
    QVERIFY(!path.isEmpty());

    presenter->load(path);
    // Unlike a refusal, a probe failure arrives asynchronously, so the warning is awaited.
    OV_TRY_VERIFY(!warnings().isEmpty(), 20000);
    QCOMPARE(warnings().first().title, QStringLiteral("Unable to open video"));
    QCOMPARE(warnings().first().text, text);
    // The raw ffprobe text goes into the details, without surrounding whitespace.
    QVERIFY(!warnings().first().details.isEmpty());
    QCOMPARE(warnings().first().details, warnings().first().details.trimmed());
    QVERIFY(!presenter->isImporting());
    // Index 0 is the same page the clear action shows: the failed file is dropped, not kept.
    QCOMPARE(page->findChild<QStackedWidget*>(QStringLiteral("ExtractorStack"))->currentIndex(), 0);

    // The cleared page offers no start.
    emit page->startRequested();
    QCOMPARE(services->taskManager->snapshots().size(), 0);
}

void tst_ExtractorPresenter::newerLoadWins()
{
    // Counts probe answers, so the case can wait until the first load's answer has arrived too and
    // been ignored.
    QSignalSpy probes(services->ffprobe.get(), &ov::FfprobeService::probeFinished);
    presenter->load(clip);
    // The second load replaces the first before the first probe answers.
    presenter->load(otherClip);
    OV_TRY_VERIFY(!presenter->isImporting(), 20000);
    // Both probes answer, but only the one for the newer load may fill the page.
    OV_TRY_COMPARE(probes.count(), 2, 20000);
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("ExtractorFileName"))->text(), QStringLiteral("other.mp4"));
    QVERIFY(warnings().isEmpty());
    ov::test::FakeFfmpegOnPath stand(QStringLiteral(FAKE_FFMPEG), "--write-output " + written.toUtf8());
    emit page->startRequested();
    QVERIFY(waitForTask(TaskStatus::Succeeded));
    // The name is the source's base name plus "_audio" and the default format's extension.
    QVERIFY(QFileInfo::exists(QDir(outputFolder()).filePath(QStringLiteral("other_audio.mp3"))));
}

void tst_ExtractorPresenter::clearDropsLateProbeAnswer()
{
    QSignalSpy finished(services->ffprobe.get(), &ov::FfprobeService::probeFinished);
    QSignalSpy failed(services->ffprobe.get(), &ov::FfprobeService::probeFailed);
    presenter->load(clip);
    // The text file's probe will fail, and its failure would show a warning if it were not
    // dropped.
    presenter->load(media.textFile(QStringLiteral("bad.mp4")));
    // Clearing while both probes are still out must make both answers stale.
    emit page->clearRequested();
    // One answer may be a success and one a failure, so their total is awaited.
    OV_TRY_COMPARE(finished.count() + failed.count(), 2, 20000);
    // Lets any handler that was queued for the late answers run before the checks.
    QCoreApplication::processEvents();
    QVERIFY(warnings().isEmpty());
    QCOMPARE(page->findChild<QStackedWidget*>(QStringLiteral("ExtractorStack"))->currentIndex(), 0);
    QVERIFY(!presenter->isImporting());
}

void tst_ExtractorPresenter::extractsChosenTrackAndRange()
{
    loadAndWait(clip);
    // Index 1 is the second audio track.
    page->findChild<QComboBox*>(QStringLiteral("ExtractorTrackBox"))->setCurrentIndex(1);
    // A range from 500 ms to 1500 ms, which is 1000 ms of audio.
    setRange(500, 1500);
    setFormat(QStringLiteral("WAV"));
    extractButton()->click();
    // Starting happens inside the click; the button hides at once, with no event processing.
    QVERIFY(presenter->isExtracting());
    QVERIFY(extractButton()->isHidden());

    QVERIFY(waitForTask(TaskStatus::Succeeded));
    const QString output = QDir(outputFolder()).filePath(QStringLiteral("clip_audio.wav"));
    const ov::TaskSnapshot task = lastTask();
    QCOMPARE(task.toolId, QStringLiteral("extractor"));
    QCOMPARE(task.title, QStringLiteral("Extract audio"));
    QCOMPARE(task.source, clip);
    QCOMPARE(task.outputPath, output);
    QCOMPARE(task.message, QStringLiteral("Completed"));
    // The task's progress of 1.0 shows on the page's bar as its full value of 1000, checked below.
    QCOMPARE(task.progress, 1.0);
    QVERIFY(!presenter->isExtracting());
    // With open-folder on, the output folder is opened exactly once, after success.
    QCOMPARE(openedFolders(), QStringList{outputFolder()});
    QCOMPARE(page->findChild<QProgressBar*>(QStringLiteral("ExtractorProgressBar"))->value(), 1000);

    // The second track is the 48 kHz one; the range is one second long.
    QCOMPARE(probeStream(output), QStringLiteral("pcm_s16le|48000|2"));
    // 1000 ms expected. 50 ms of slack allows for frame edges at the cut points.
    QVERIFY(qAbs(decodedMs(output) - 1000) <= 50);

    // The next name is numbered, and without the setting no folder opens.
    services->settings->setOpenFolderAfterFinish(false);
    // The same settings again; clip_audio.wav now exists and overwrite is off.
    extractButton()->click();
    QVERIFY(waitForTask(TaskStatus::Succeeded));
    QCOMPARE(lastTask().outputPath, QDir(outputFolder()).filePath(QStringLiteral("clip_audio (2).wav")));
    // Still one opened folder, from the first run only.
    QCOMPARE(openedFolders().size(), 1);
}

// A file that another program writes under the output's name while the extraction runs is
// kept, and the finished result takes the next free name: the task and the folder opened
// follow the file written.
void tst_ExtractorPresenter::nameTakenWhileItRunsKeepsTheResult()
{
    loadAndWait(clip);
    setFormat(QStringLiteral("WAV"));
    const QString taken = QDir(outputFolder()).filePath(QStringLiteral("clip_audio.wav"));
    // A context object ends the connection when the case returns, so the lambda never outlives
    // taken.
    QObject context;
    connect(services->taskManager.get(), &ov::TaskManager::taskChanged, &context,
            [&taken](const ov::TaskSnapshot& snapshot) {
                // Fires on the first Running notice. The existence check keeps a later notice from
                // writing the file again.
                if (snapshot.status == TaskStatus::Running && !QFileInfo::exists(taken))
                    QVERIFY(ov::test::writeFile(taken, "another program's file"));
            });
    extractButton()->click();
    QVERIFY(waitForTask(TaskStatus::Succeeded));

    // With overwrite off, the result goes to the next free name instead of replacing the file
    // written during the run.
    const QString written = QDir(outputFolder()).filePath(QStringLiteral("clip_audio (2).wav"));
    QCOMPARE(lastTask().outputPath, written);
    QCOMPARE(ov::test::contents(taken), QByteArray("another program's file"));
    // The full 2 s clip was extracted, since no range was set.
    QVERIFY(qAbs(decodedMs(written) - 2000) <= 50);
    QCOMPARE(openedFolders(), QStringList{outputFolder()});
    // Exactly two files, in name order, so no temporary or partial file is left behind.
    QCOMPARE(QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("clip_audio (2).wav"), QStringLiteral("clip_audio.wav")}));
    QVERIFY(warnings().isEmpty());
}

void tst_ExtractorPresenter::emptyEncodeFailsAndCleansUp_data()
{
    QTest::addColumn<QString>("format");
    // ffmpeg warns for WAV; for FLAC it writes a header and says nothing.
    QTest::newRow("ffmpeg says so") << QStringLiteral("WAV");
    QTest::newRow("ffmpeg is silent") << QStringLiteral("FLAC");
}

void tst_ExtractorPresenter::emptyEncodeFailsAndCleansUp()
{
    QFETCH(QString, format);
    // The tone is exactly 2 s long, so a start of 2000 ms leaves no sample to encode.
    loadAndWait(tone);
    setRange(2000, 2000); // nothing left to encode after the start
    setFormat(format);
    extractButton()->click();
    QVERIFY(waitForTask(TaskStatus::Failed));

    QCOMPARE(warnings().size(), 1);
    QCOMPARE(warnings().first().title, QStringLiteral("Extraction failed"));
    QCOMPARE(warnings().first().text, QStringLiteral("Nothing was encoded: there is no audio to write."));
    // The task says it as plainly as the box.
    QCOMPARE(lastTask().message, warnings().first().text);
    // A failed task records no output path.
    QVERIFY(lastTask().outputPath.isEmpty());
    // The job keeps the path it would have written, but no file exists there.
    QVERIFY(!QFileInfo::exists(presenter->currentJob().outputPath));
    // The path ends with the chosen format in lower case, for example "wav" or "flac", so each row
    // really used its format.
    QVERIFY(presenter->currentJob().outputPath.endsWith(format.toLower()));
    QVERIFY(openedFolders().isEmpty());
    QVERIFY(!presenter->isExtracting());
    QVERIFY(extractButton()->isEnabled());
}

void tst_ExtractorPresenter::emptyAudioTrackIsNoSuccess()
{
    // A video whose audio track holds not one sample: ffmpeg ends well and writes a file
    // without audio.
    const QString video = media.filePath(QStringLiteral("empty-track.mkv"));
    // atrim=end_sample=0 drops every sample, so the audio track exists but holds nothing.
    QVERIFY(media.runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("testsrc=size=160x120:rate=10:duration=1"),
                             QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("anullsrc=r=8000:cl=mono"), QStringLiteral("-map"),
                             QStringLiteral("0:v"), QStringLiteral("-map"), QStringLiteral("1:a"),
                             QStringLiteral("-af"), QStringLiteral("atrim=end_sample=0"),
                             QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                             QStringLiteral("ultrafast"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"),
                             QStringLiteral("-t"), QStringLiteral("1"), video}));
    // The track is still listed, so the import succeeds with no warning.
    loadQuickly(video);
    QVERIFY(warnings().isEmpty());
    extractButton()->click();
    QVERIFY(waitForTask(TaskStatus::Failed));
    QCOMPARE(warnings().size(), 1);
    QCOMPARE(warnings().first().title, QStringLiteral("Extraction failed"));
    // Checked without regard to case and only as a part, so the wording around "nothing was
    // encoded" may change.
    QVERIFY2(warnings().first().text.contains(QLatin1String("nothing was encoded"), Qt::CaseInsensitive),
             qPrintable(warnings().first().text));
    QVERIFY(openedFolders().isEmpty());
    // Nothing is left in the output folder, not even an empty file.
    QCOMPARE(QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_ExtractorPresenter::existingOutputSurvivesFailure()
{
    // With overwrite on, the target is the existing name itself, not a numbered one, as checked
    // below.
    services->settings->setOverwriteExisting(true);
    QVERIFY(QDir().mkpath(outputFolder()));
    const QString existing = QDir(outputFolder()).filePath(QStringLiteral("tone_audio.flac"));
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the user's own file");
    }
    // The file is written before loading, so it is already there when the target name is chosen.
    loadAndWait(tone);
    setRange(2000, 2000);
    setFormat(QStringLiteral("FLAC"));
    extractButton()->click();
    // The range again leaves nothing to encode, and FLAC is the format where ffmpeg says nothing
    // about it.
    QVERIFY(waitForTask(TaskStatus::Failed));
    QCOMPARE(presenter->currentJob().outputPath, existing);
    // ffmpeg truncates its output before it fails: the user's file must be as it was.
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("the user's own file"));
    // Only the user's file remains, so the failed run left no partial file either.
    QCOMPARE(QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("tone_audio.flac")});
}

void tst_ExtractorPresenter::outputOnSourceNeverRuns()
{
    // The output folder holds a link with the output's name that points at the source.
    services->settings->setOverwriteExisting(true);
    // A separate folder, so the link can be the output name there.
    const QString folder = QDir(root->path()).filePath(QStringLiteral("linked"));
    QVERIFY(QDir().mkpath(folder));
    const QString source = QDir(root->path()).filePath(QStringLiteral("holiday.mp4"));
    QVERIFY(QFile::copy(clip, source));
    // A symbolic link named as the output would be, holiday_audio.mp3, pointing at the source.
    QVERIFY(QFile::link(source, QDir(folder).filePath(QStringLiteral("holiday_audio.mp3"))));
    const qint64 size = QFileInfo(source).size();

    loadQuickly(source);
    // Sends results to the folder that holds the link.
    page->setDefaultOutputFolder(folder);
    extractButton()->click();

    // The refusal happens inside the click: no wait comes before these checks.
    QCOMPARE(warnings().size(), 1);
    QCOMPARE(warnings().first().title, QStringLiteral("Extraction failed"));
    QCOMPARE(warnings().first().text, QStringLiteral("The output file would replace the source file."));
    // Here a task exists and is marked Failed, unlike the invalid-folder case, which creates none.
    QCOMPARE(lastTask().status, TaskStatus::Failed);
    QVERIFY(!presenter->isExtracting());
    // Gives any process that might have started time to touch the source before its size is
    // compared.
    QTest::qWait(100);
    QCOMPARE(QFileInfo(source).size(), size);
    // The link itself is neither replaced nor removed.
    QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("holiday_audio.mp3"))).isSymLink());
}

void tst_ExtractorPresenter::invalidOutputFolderIsRefused_data()
{
    QTest::addColumn<QString>("folder");
    // Only spaces, which trim to an empty folder name.
    QTest::newRow("empty") << QStringLiteral("   ");
    QTest::newRow("relative") << QStringLiteral("music/out");
    // {file} is replaced by the clip's path, so the folder would sit under a regular file and
    // cannot be made.
    QTest::newRow("under a file") << QStringLiteral("{file}/sub");
}

void tst_ExtractorPresenter::invalidOutputFolderIsRefused()
{
    QFETCH(QString, folder);
    // The placeholder is filled in here, because the clip's path is known only after initTestCase.
    folder.replace(QLatin1String("{file}"), clip);
    loadQuickly(clip);
    page->setDefaultOutputFolder(folder);
    extractButton()->click();

    QCOMPARE(warnings().size(), 1);
    QCOMPARE(warnings().first().title, QStringLiteral("Invalid output folder"));
    // The message shows the trimmed folder after DisplayText::isolated.
    QCOMPARE(warnings().first().text,
             QStringLiteral("Unable to create output folder: %1").arg(ov::DisplayText::isolated(folder.trimmed())));
    // An invalid folder is refused before any task is created.
    QCOMPARE(services->taskManager->snapshots().size(), 0);
    QVERIFY(!presenter->isExtracting());
    // A relative folder must not have been made relative to the current directory.
    QVERIFY(!QDir(QStringLiteral("music")).exists());
}

void tst_ExtractorPresenter::cancelEndsTheRun()
{
    loadQuickly(clip);
    // A run that goes on until it is told to stop.
    ov::test::FakeFfmpegOnPath stand(QStringLiteral(FAKE_FFMPEG), "--quit-on-q");
    QVERIFY(stand.isReady());
    extractButton()->click();
    QVERIFY(presenter->isExtracting());
    // Right after the click the task exists but is still Queued.
    QCOMPARE(lastTask().status, TaskStatus::Queued);

    // Sent as a signal, as the page's Cancel button would send it.
    emit page->cancelRequested();
    QVERIFY(waitForTask(TaskStatus::Cancelled));
    // "Cancelled" is the message; a cancel is not a failure, so no warning is shown.
    QCOMPARE(lastTask().message, QStringLiteral("Cancelled"));
    QVERIFY(warnings().isEmpty());
    QVERIFY(openedFolders().isEmpty());
    QVERIFY(!presenter->isExtracting());
    QVERIFY(extractButton()->isEnabled());
    // Cancelling removes whatever the run had written.
    QVERIFY(!QFileInfo::exists(presenter->currentJob().outputPath));
}

void tst_ExtractorPresenter::clearingOrReplacingCancelsTheRun_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("clear all") << false;
    QTest::newRow("another file") << true;
}

void tst_ExtractorPresenter::clearingOrReplacingCancelsTheRun()
{
    QFETCH(bool, replace);
    // Real ffmpeg reads from the FIFO and blocks, so the run is still going when the page is
    // cleared or replaced.
    const QString blocking = loadBlockingClip();
    QVERIFY(!blocking.isEmpty());
    extractButton()->click();
    QVERIFY(presenter->isExtracting());

    // The page forgets the file and with it the Cancel button: the run must not go on unseen.
    // The user agreed to stop it.
    ov::test::FakeFfmpegOnPath quickImport(QStringLiteral(FAKE_FFMPEG), QByteArray());
    // The single queued answer agrees to stop the run.
    services->prompts->answers = {true};
    if (replace) {
        // The file picker returns otherClip when the page asks for a file to add.
        services->prompts->files.append(otherClip);
        emit page->addFileRequested();
    } else {
        emit page->clearRequested();
    }
    // Exactly one question is asked before the run is stopped.
    QCOMPARE(services->prompts->questions.size(), 1);
    QVERIFY(waitForTask(TaskStatus::Cancelled));
    QVERIFY(!presenter->isExtracting());
    QVERIFY(warnings().isEmpty());

    if (replace) {
        // In the replace row, the new file is imported and ready to extract.
        OV_TRY_VERIFY(!presenter->isImporting(), 20000);
        QVERIFY(extractButton()->isEnabled());
    } else {
        QCOMPARE(page->findChild<QStackedWidget*>(QStringLiteral("ExtractorStack"))->currentIndex(), 0);
        emit page->startRequested(); // nothing is loaded any more
        // The count stays at 1, the cancelled task, because with nothing loaded the start adds
        // none.
        QCOMPARE(services->taskManager->snapshots().size(), 1);
    }
}

void tst_ExtractorPresenter::secondStartWhileRunningIsIgnored()
{
    loadQuickly(clip);
    ov::test::FakeFfmpegOnPath stand(QStringLiteral(FAKE_FFMPEG), "--quit-on-q");
    QVERIFY(stand.isReady());
    // Both start signals are sent before any event is processed. The second one comes while the
    // first run is live.
    emit page->startRequested();
    emit page->startRequested();
    // Only one task exists, so the second start was not queued for later either.
    QCOMPARE(services->taskManager->snapshots().size(), 1);
    emit page->cancelRequested();
    QVERIFY(waitForTask(TaskStatus::Cancelled));
    // Still one task after the cancel, so nothing started after the first run ended.
    QCOMPARE(services->taskManager->snapshots().size(), 1);
}

void tst_ExtractorPresenter::hardLinkedOutputIsTheSource()
{
    services->settings->setOverwriteExisting(true);
    const QString source = QDir(root->path()).filePath(QStringLiteral("trip.mp4"));
    QVERIFY(QFile::copy(clip, source));
    QVERIFY(QDir().mkpath(outputFolder()));
    const QString link = QDir(outputFolder()).filePath(QStringLiteral("trip_audio.mp3"));
    // A hard link: the two paths differ as strings and neither is a symbolic link, yet both name
    // one file.
    QCOMPARE(::link(QFile::encodeName(source).constData(), QFile::encodeName(link).constData()), 0);
    const qint64 size = QFileInfo(source).size();

    loadQuickly(source);
    // With overwrite on, the target is trip_audio.mp3 itself, which is the source under another
    // name.
    extractButton()->click();
    QCOMPARE(warnings().size(), 1);
    QCOMPARE(warnings().first().text, QStringLiteral("The output file would replace the source file."));
    QCOMPARE(lastTask().status, TaskStatus::Failed);
    QVERIFY(!presenter->isExtracting());
    // The source's size is unchanged, so nothing was written to it.
    QCOMPARE(QFileInfo(source).size(), size);
}

void tst_ExtractorPresenter::successWithoutOutputFileFails()
{
    // A run can end well while its output is gone (its folder was deleted meanwhile); the
    // stand-in ffmpeg ends well without writing anything.
    loadQuickly(clip);
    {
        ov::test::FakeFfmpegOnPath fake(QStringLiteral(FAKE_FFMPEG), QByteArray());
        QVERIFY(fake.isReady());
        extractButton()->click();
        // A clean exit with no output file counts as Failed, not Succeeded.
        QVERIFY(waitForTask(TaskStatus::Failed));
    }

    QCOMPARE(warnings().size(), 1);
    QCOMPARE(warnings().first().title, QStringLiteral("Extraction failed"));
    QCOMPARE(warnings().first().text, QStringLiteral("No output file was produced."));
    // The failed task records no output path, and no folder is opened.
    QVERIFY(lastTask().outputPath.isEmpty());
    QVERIFY(openedFolders().isEmpty());
    QVERIFY(!presenter->isExtracting());
}

void tst_ExtractorPresenter::failureIsToldInPlainWords()
{
    // ffmpeg's log goes behind the details button; the box says what it means.
    loadQuickly(clip);
    {
        ov::test::ScriptedFfmpegOnPath fake(
            "[aist#0:0/aac @ 0x55d1c2f4a8c0] Guessed Channel Layout: stereo\n"
            "[out#0/mp3 @ 0x55d1c2f51a40] Error writing trailer: No space left on device\n",
            1);
        QVERIFY(fake.isReady());
        extractButton()->click();
        QVERIFY(waitForTask(TaskStatus::Failed));
    }
    QCOMPARE(warnings().size(), 1);
    QCOMPARE(warnings().first().title, QStringLiteral("Extraction failed"));
    // The plain sentence comes from the "No space left on device" line in the log.
    QCOMPARE(warnings().first().text, QStringLiteral("The disk is full."));
    // The details keep the log, with each " @ address" part removed from the bracket tags and the
    // trailing newline dropped.
    QCOMPARE(warnings().first().details, QStringLiteral("[aist#0:0/aac] Guessed Channel Layout: stereo\n"
                                                        "[out#0/mp3] Error writing trailer: No space left on device"));
    QCOMPARE(lastTask().message, warnings().first().text);
    // The failed run leaves nothing in the output folder.
    QCOMPARE(QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_ExtractorPresenter::unfinishedOutputIsRemoved_data()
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
    // Each of the four endings runs twice, for a new file and over an existing one, which makes
    // eight rows.
    for (const auto& c : cases) {
        for (const bool existing : {false, true}) {
            // Row names read, for example, "user cancels, over an existing file".
            QTest::addRow("%s, %s", c.name, existing ? "over an existing file" : "new file")
                << QByteArray(c.fake) << QString::fromLatin1(c.ending) << existing << c.status;
        }
    }
}

void tst_ExtractorPresenter::unfinishedOutputIsRemoved()
{
    QFETCH(QByteArray, fake);
    QFETCH(QString, ending);
    QFETCH(bool, existing);
    QFETCH(TaskStatus, status);

    // With overwrite on, the run targets the existing file's own name, so keeping that file intact
    // is the point of the row.
    services->settings->setOverwriteExisting(existing);
    QVERIFY(QDir().mkpath(outputFolder()));
    const QString output = QDir(outputFolder()).filePath(QStringLiteral("clip_audio.mp3"));
    if (existing) {
        QFile file(output);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the user's own file");
    }
    loadQuickly(clip);
    const auto entries = [this] {
        return QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    };

    ov::test::FakeFfmpegOnPath stand(QStringLiteral(FAKE_FFMPEG), "--write-output " + written.toUtf8() + ' ' + fake);
    QVERIFY(stand.isReady());
    extractButton()->click();
    // Captured right after the click, while the presenter still exists; the quit row deletes it
    // later.
    const QString taskId = presenter->currentTaskId();
    QList<TaskStatus> seen;
    // Connected only after the click. It records every notice for this task other than Running,
    // and it must end up as the single expected end status, so no second end notice may follow.
    connect(services->taskManager.get(), &ov::TaskManager::taskChanged, this,
            [&seen, taskId](const ov::TaskSnapshot& task) {
                if (task.id == taskId && task.status != TaskStatus::Running)
                    seen.append(task.status);
            });
    if (ending != QLatin1String("ends")) {
        // The stand-in has written its whole output and waits.
        OV_TRY_COMPARE(entries().filter(QStringLiteral(".partial-")).size(), 1, 20000);
        if (ending == QLatin1String("cancel")) {
            emit page->cancelRequested();
        } else {
            // As the application quits: the page first, then the presenter.
            delete page;
            page = nullptr;
            delete presenter;
            presenter = nullptr;
        }
    }
    OV_TRY_COMPARE(seen, QList<TaskStatus>{status}, 20000);
    // No ffmpeg process is left running for any ending.
    QCOMPARE(ov::FfmpegProcess::runningProcessCount(), 0);
    QVERIFY(openedFolders().isEmpty());
    // A failure warns once; a cancel or quit warns not at all.
    QCOMPARE(warnings().size(), status == TaskStatus::Failed ? 1 : 0);
    if (existing) {
        // Only the user's file is left, with its own content, so the partial output was removed
        // and never moved over it.
        QCOMPARE(entries(), QStringList{QStringLiteral("clip_audio.mp3")});
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the user's own file"));
    } else {
        // A new file that never finished is not left behind, under either name.
        QCOMPARE(entries(), QStringList());
    }
}

void tst_ExtractorPresenter::stoppedRunDoesNotReachTheNext()
{
    // Another file is loaded while an extraction runs: that one stops at once, and the
    // extraction of the new file is the new file's alone.
    loadQuickly(clip);
    QString first;
    {
        ov::test::FakeFfmpegOnPath stand(QStringLiteral(FAKE_FFMPEG),
                                         "--write-output " + written.toUtf8() + " --quit-on-q");
        extractButton()->click();
        // Kept, so that notices for the first run can be told apart from the next run's.
        first = presenter->currentTaskId();
        // Written under a hidden name beside the final one.
        OV_TRY_COMPARE(QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".partial-")).size(),
                       1, 20000);
    }
    QList<TaskStatus> firstSeen;
    // Connected before the new load, so it sees every later notice for the first task.
    connect(services->taskManager.get(), &ov::TaskManager::taskChanged, this,
            [&firstSeen, first](const ov::TaskSnapshot& task) {
                if (task.id == first)
                    firstSeen.append(task.status);
            });
    {
        ov::test::FakeFfmpegOnPath quickImport(QStringLiteral(FAKE_FFMPEG), QByteArray());
        // Loading directly, not through the page's add request, stops the run with no question
        // asked.
        presenter->load(otherClip);
        // Checked with no wait: the stop and the clean-up happen inside load.
        QCOMPARE(lastTask().status, TaskStatus::Cancelled);
        QCOMPARE(firstSeen, QList<TaskStatus>{TaskStatus::Cancelled});
        QVERIFY(!presenter->isExtracting());
        // The partial file is already gone.
        QCOMPARE(QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
        OV_TRY_VERIFY(!presenter->isImporting(), 20000);
    }

    {
        ov::test::FakeFfmpegOnPath stand(QStringLiteral(FAKE_FFMPEG), "--write-output " + written.toUtf8());
        // The new run gets a new task id; the old task is not reused.
        extractButton()->click();
        QVERIFY(presenter->currentTaskId() != first);
        QVERIFY(waitForTask(TaskStatus::Succeeded));
    }
    QCOMPARE(lastTask().outputPath, QDir(outputFolder()).filePath(QStringLiteral("other_audio.mp3")));
    // The first task got exactly one notice, Cancelled, and nothing from the second run reached
    // it.
    QCOMPARE(firstSeen, QList<TaskStatus>{TaskStatus::Cancelled});
    QVERIFY(warnings().isEmpty());
}

void tst_ExtractorPresenter::quitDuringRunCleansUpLikeCancel()
{
    services->settings->setOverwriteExisting(true);
    // Real ffmpeg blocks on the FIFO, so the run is alive when the objects are deleted.
    const QString blocking = loadBlockingClip();
    QVERIFY(!blocking.isEmpty());
    QVERIFY(QDir().mkpath(outputFolder()));
    // The output name is the blocking copy's base name plus "_audio.mp3", for example
    // blocking-2_audio.mp3.
    const QString existing = QDir(outputFolder())
                                 .filePath(QFileInfo(blocking).completeBaseName()
                                           + QStringLiteral("_audio.mp3"));
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the user's own file");
    }
    extractButton()->click();
    QVERIFY(presenter->isExtracting());
    // Waits until ffmpeg has really started, so the deletes below must stop a live process.
    OV_TRY_VERIFY(ov::FfmpegProcess::runningProcessCount() > 0, 10000);
    const QString taskId = presenter->currentTaskId();

    // The application quits: the page goes first, then the module with its presenter.
    delete page;
    page = nullptr;
    delete presenter;
    presenter = nullptr;

    // Checked at once: deleting the presenter stops ffmpeg before it returns.
    QCOMPARE(ov::FfmpegProcess::runningProcessCount(), 0);
    const QList<ov::TaskSnapshot> tasks = services->taskManager->snapshots();
    // The task survives the presenter in the task manager, marked Cancelled.
    QCOMPARE(tasks.size(), 1);
    QCOMPARE(tasks.first().id, taskId);
    QCOMPARE(tasks.first().status, TaskStatus::Cancelled);
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("the user's own file"));
    // Only the user's file remains, unchanged, as with a cancel.
    QCOMPARE(QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(existing).fileName()});
}

// QTEST_MAIN creates the application object the page's widgets need and runs every private slot as
// a case.
QTEST_MAIN(tst_ExtractorPresenter)
#include "tst_extractorpresenter.moc"
