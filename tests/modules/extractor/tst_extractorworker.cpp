/*
 * Tests ExtractorWorker against the ffmpeg that FfmpegLocator finds, checking that each run ends
 * with exactly one of completed, failed or cancelled, and what that signal carries. Each test
 * makes a worker and attaches a WorkerLog before starting it. It then starts a job built by jobFor
 * and waits for an end signal. Runs that must still be going when cancelled read from a named pipe
 * made by blockingInput. Opening a FIFO for reading with no writer blocks, so those runs cannot
 * finish on their own. One test puts a fake ffmpeg on the path that crashes, to check the message
 * given for a process stopped by a signal.
 */
#include "ExtractorWorker.h"
#include "FfmpegLocator.h"
#include "FakeFfmpegOnPath.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using ov::ExtractorJob;
using ov::ExtractorWorker;

namespace {

// Spies on every signal the worker emits from construction on, so it has to be made before start()
// or an early signal would be missed.
struct WorkerLog
{
    explicit WorkerLog(ExtractorWorker* worker)
        : progress(worker, &ExtractorWorker::progressChanged)
        , completed(worker, &ExtractorWorker::completed)
        , failed(worker, &ExtractorWorker::failed)
        , cancelled(worker, &ExtractorWorker::cancelled)
    {
    }

    // A correct run ends with exactly one of the three, so after the end this sum is 1.
    int terminalCount() const { return int(completed.count() + failed.count() + cancelled.count()); }
    bool waitForEnd()
    {
        // The first check returns at once when the end signal was already emitted inside start().
        // Otherwise it waits through ov::test::waitWhileMoving, with a 20000 ms limit.
        return terminalCount() > 0 || ov::test::waitWhileMoving([this] { return terminalCount() > 0; }, 20000);
    }

    QSignalSpy progress;
    QSignalSpy completed;
    QSignalSpy failed;
    QSignalSpy cancelled;
};

} // namespace

class tst_ExtractorWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cancelBeforeStartDoesNothing();
    void extractsWithProgress();
    void failureCarriesFfmpegMessage();
    void cancelEndsRunningExtraction();
    void secondStartWhileRunningIsIgnored();
    void killedFfmpegSaysSo();

private:
    ExtractorJob jobFor(const QString& input, const QString& outputName) const;
    QString blockingInput();

    ov::test::TestMedia media;
    ov::FfmpegLocator locator;
    QTemporaryDir outputDir;
    QString video;
};

void tst_ExtractorWorker::initTestCase()
{
    // The set-up installs ffmpeg: without it the suite fails, it never skips.
    QVERIFY2(!(ov::test::TestMedia::ffmpegProgram().isEmpty()), "ffmpeg is not installed");
    video = media.videoWithTwoAudioTracks();
    QVERIFY2(!video.isEmpty(), qPrintable(media.lastError()));
}

ExtractorJob tst_ExtractorWorker::jobFor(const QString& input, const QString& outputName) const
{
    ExtractorJob job;
    job.info.path = input;
    // A duration of 2000 ms with the range 250 to 1250 gives the 1000 ms span that progress is
    // measured against.
    job.info.durationMs = 2000;
    job.info.valid = true;
    ov::AudioStreamInfo stream;
    stream.ordinal = 0;
    stream.codecName = QStringLiteral("aac");
    stream.channels = 2;
    stream.sampleRate = 44100;
    job.info.audioStreams = {stream};
    job.format = QStringLiteral("WAV");
    job.startMs = 250;
    job.endMs = 1250;
    // Outputs go into the temporary directory, so every file a run writes is removed with it.
    job.outputPath = QDir(outputDir.path()).filePath(outputName);
    return job;
}

QString tst_ExtractorWorker::blockingInput()
{
    // The counter gives each pipe its own name in this process: pipe-1.mp4, then pipe-2.mp4. An
    // empty string means mkfifo failed, and callers check for it with QVERIFY.
    static int serial = 0;
    const QString path = outputDir.filePath(QStringLiteral("pipe-%1.mp4").arg(++serial));
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

void tst_ExtractorWorker::cancelBeforeStartDoesNothing()
{
    ExtractorWorker worker(&locator);
    WorkerLog log(&worker);
    worker.cancel();
    // Gives any queued signal the chance to arrive before the count is taken.
    QTest::qWait(20);
    QCOMPARE(log.terminalCount(), 0);
    QVERIFY(!worker.isRunning());
}

void tst_ExtractorWorker::extractsWithProgress()
{
    ExtractorWorker worker(&locator);
    WorkerLog log(&worker);
    const ExtractorJob job = jobFor(video, QStringLiteral("range.wav"));
    worker.start(job);
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.completed.count(), 1);
    QCOMPARE(log.failed.count(), 0);
    QVERIFY(!log.progress.isEmpty());
    // Measured against the 1000 ms range, the run ends at 1.0.
    QCOMPARE(log.progress.last().at(0).toDouble(), 1.0);
    // 44 bytes is the size of a canonical WAV header, so a larger file holds samples as well.
    QVERIFY(QFileInfo(job.outputPath).size() > 44);

    // The worker runs again after a run has ended; cancelling an ended run does nothing.
    worker.cancel();
    worker.start(jobFor(video, QStringLiteral("again.wav")));
    // The second run ends some time later, so the count is polled for up to 20000 ms rather than
    // compared at once.
    OV_TRY_COMPARE(log.completed.count(), 2, 20000);
    QCOMPARE(log.cancelled.count(), 0);
}

void tst_ExtractorWorker::killedFfmpegSaysSo()
{
    // The stderr tail of a killed ffmpeg is only its banner.
    ov::test::FakeFfmpegOnPath fake(QStringLiteral(FAKE_FFMPEG),
                                    "--stderr-text encoder:Lavc59.37.100 --crash");
    // Fails at once if the fake program could not be set up on the path.
    QVERIFY(fake.isReady());
    ExtractorWorker worker(&locator);
    WorkerLog log(&worker);
    worker.start(jobFor(video, QStringLiteral("killed.wav")));
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.failed.count(), 1);
    // The message names the signal instead of quoting the stderr tail, which here holds only the
    // banner.
    QCOMPARE(log.failed.first().at(0).toString(),
             QStringLiteral("FFmpeg was stopped by a signal (SIGABRT)."));
}

void tst_ExtractorWorker::failureCarriesFfmpegMessage()
{
    ExtractorWorker worker(&locator);
    WorkerLog log(&worker);
    // A missing input makes ffmpeg fail, and the worker passes on ffmpeg's own error text, which
    // contains "No such file".
    worker.start(jobFor(media.filePath(QStringLiteral("missing.mp4")), QStringLiteral("x.wav")));
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.failed.count(), 1);
    QVERIFY2(log.failed.first().at(0).toString().contains(QLatin1String("No such file")),
             qPrintable(log.failed.first().at(0).toString()));
}

void tst_ExtractorWorker::cancelEndsRunningExtraction()
{
    const QString fifo = blockingInput();
    QVERIFY(!fifo.isEmpty());
    ExtractorWorker worker(&locator);
    WorkerLog log(&worker);
    worker.start(jobFor(fifo, QStringLiteral("never.wav")));
    // The run is already under way right after start(), because ffmpeg is held up on the pipe.
    QVERIFY(worker.isRunning());
    worker.cancel();
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.cancelled.count(), 1);
    // The killed process adds no failed signal: cancelled is the only end.
    QCOMPARE(log.terminalCount(), 1);
}

void tst_ExtractorWorker::secondStartWhileRunningIsIgnored()
{
    const QString fifo = blockingInput();
    QVERIFY(!fifo.isEmpty());
    ExtractorWorker worker(&locator);
    WorkerLog log(&worker);
    worker.start(jobFor(fifo, QStringLiteral("first.wav")));
    // Sent while the first run is blocked on the pipe, so the worker must ignore it.
    worker.start(jobFor(video, QStringLiteral("second.wav")));
    worker.cancel();
    QVERIFY(log.waitForEnd());
    // Waits a little longer so that any signal from the ignored second job would show up in the
    // counts.
    QTest::qWait(100);
    QCOMPARE(log.cancelled.count(), 1);
    QCOMPARE(log.terminalCount(), 1);
    // With no second.wav written, the second job never ran at all.
    QVERIFY(!QFileInfo::exists(QDir(outputDir.path()).filePath(QStringLiteral("second.wav"))));
}

QTEST_GUILESS_MAIN(tst_ExtractorWorker)
#include "tst_extractorworker.moc"
