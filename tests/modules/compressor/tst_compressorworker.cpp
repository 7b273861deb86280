/*
 * Tests that CompressorWorker runs one ffmpeg encode per start and reports progress followed by
 * exactly one of completed, failed or cancelled. Each test builds a worker over the shared locator
 * and attaches a WorkerLog of signal spies before starting it, then waits for a terminal signal.
 * Named pipes with no writer keep ffmpeg blocked so that cancellation can be tested mid-run, and
 * the parallel process limit is lowered to test a queued start. Most tests encode the two-second
 * stereo sine WAV made in initTestCase, and cleanupTestCase checks that no process object was
 * destroyed while its process still ran.
 */
#include "CompressorWorker.h"
#include "ProcessWarnings.h"
#include "FfmpegLocator.h"
#include "FfmpegProcess.h"
#include "OutputProbe.h"
#include "FakeFfmpegOnPath.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

using namespace ov;

namespace {

// An item as the presenter hands it over: probed, with an output path and a bit rate.
CompressorItem itemFor(const QString& source, const QString& output, qint64 durationMs)
{
    // Marks the info valid and gives it one 44100 Hz stereo stream; the 96 kbps set here is what
    // the MP3 row of encodes reads back as 96000 bit/s.
    CompressorItem item;
    item.path = source;
    item.outputPath = output;
    item.bitrateKbps = 96;
    item.info.valid = true;
    item.info.durationMs = durationMs;
    AudioStreamInfo stream;
    stream.sampleRate = 44100;
    stream.channels = 2;
    item.info.audioStreams.append(stream);
    return item;
}

// Everything one run reports, in order.
struct WorkerLog
{
    // The spies connect when constructed, so a log must exist before start() or early signals are
    // lost.
    explicit WorkerLog(CompressorWorker* worker)
        : progress(worker, &CompressorWorker::progressChanged)
        , completed(worker, &CompressorWorker::completed)
        , failed(worker, &CompressorWorker::failed)
        , cancelled(worker, &CompressorWorker::cancelled)
    {
    }

    // Every run in this suite expects this sum to end at exactly 1.
    int terminalCount() const { return completed.count() + failed.count() + cancelled.count(); }
    // True once any terminal signal has been recorded; the wait helper is given 30000 ms.
    bool waitForEnd() { return ov::test::waitWhileMoving([this] { return terminalCount() > 0; }, 30000); }

    QSignalSpy progress;
    QSignalSpy completed;
    QSignalSpy failed;
    QSignalSpy cancelled;
};

// A named pipe nobody writes to: ffmpeg blocks on it until it is killed.
QString makeFifo(const QString& path)
{
    // mkfifo returns 0 on success; any failure yields an empty string, which callers reject with
    // QVERIFY. Mode 0600 gives the owner read and write only.
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

} // namespace

class tst_CompressorWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void cancelBeforeStartDoesNothing();
    void encodes_data();
    void encodes();
    void encodesFirstAudioStreamOnly();
    void failurePassesMessageOn();
    void cancelWhileRunning();
    void cancelWhileQueued();
    void eachStartHasItsOwnProcess();
    void killedFfmpegSaysSo();
    void secondStartIsRefusedWhileRunning();

private:
    test::TestMedia media;
    FfmpegLocator locator;
    QString sourceWav;
};

void tst_CompressorWorker::initTestCase()
{
    // Installed before any process is created, so the count read in cleanupTestCase covers the
    // whole suite.
    ov::test::ProcessWarnings::install();
    // The set-up installs ffmpeg: without it the suite fails, it never skips.
    QVERIFY2(!(test::TestMedia::ffmpegProgram().isEmpty()), "ffmpeg is not installed");
    // 44100 Hz, 2 channels, 2.0 s, matching the 2000 ms duration most items claim.
    sourceWav = media.sine(QStringLiteral("source.wav"), 44100, 2, 2.0);
    QVERIFY2(!sourceWav.isEmpty(), qPrintable(media.lastError()));
}

void tst_CompressorWorker::cleanupTestCase()
{
    // Any FfmpegProcess destroyed while running fails the suite, which is why cancelWhileQueued
    // cancels and awaits its hog before it goes out of scope.
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

void tst_CompressorWorker::cancelBeforeStartDoesNothing()
{
    CompressorWorker worker(&locator);
    WorkerLog log(&worker);
    worker.cancel();
    // Lets any queued signal arrive before counting, so a late emission would still be seen.
    QCoreApplication::processEvents();
    QCOMPARE(log.progress.count() + log.terminalCount(), 0);
    // Cancelling an idle worker must not create a process child.
    QVERIFY(worker.findChildren<FfmpegProcess*>().isEmpty());
}

void tst_CompressorWorker::encodes_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<QString>("codec");

    // The zero-duration row takes the path where progress cannot be measured until the end.
    static const struct {
        const char* name;
        const char* format;
        qint64 durationMs;
        const char* codec;
    } cases[] = {
        {"mp3 with a known duration", "MP3", 2000, "mp3"},
        {"mp3 without a duration", "MP3", 0, "mp3"},
        {"ogg", "OGG", 2000, "vorbis"},
        {"opus", "OPUS", 2000, "opus"},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QString::fromLatin1(c.format) << c.durationMs << QString::fromLatin1(c.codec);
}

void tst_CompressorWorker::encodes()
{
    QFETCH(QString, format);
    QFETCH(qint64, durationMs);

    // Format and duration both go into the name so the two MP3 rows write different files, for
    // example out-MP3-2000.mp3 and out-MP3-0.mp3.
    const QString output = media.filePath(QStringLiteral("out-%1-%2.%3")
                                              .arg(format)
                                              .arg(durationMs)
                                              .arg(format.toLower()));
    CompressorOptions options;
    options.format = format;
    CompressorWorker worker(&locator);
    WorkerLog log(&worker);
    worker.start(itemFor(sourceWav, output, durationMs), options);
    QVERIFY(log.waitForEnd());

    QCOMPARE(log.completed.count(), 1);
    QCOMPARE(log.terminalCount(), 1);
    QVERIFY(!log.progress.isEmpty());
    // The final report must be exactly 1.0, even when no duration was known.
    QCOMPARE(log.progress.last().at(0).toDouble(), 1.0);
    double previous = 0.0;
    // Each fraction must be at least the one before it and never above 1.0.
    for (const QList<QVariant>& report : std::as_const(log.progress)) {
        const double fraction = report.at(0).toDouble();
        QVERIFY(fraction >= previous && fraction <= 1.0);
        // Without a duration there is nothing to measure against until the end.
        if (durationMs == 0)
            QVERIFY(fraction == 0.0 || fraction == 1.0);
        previous = fraction;
    }

    const test::OutputProbe probe(output);
    QCOMPARE(probe.count(), 1);
    QTEST(probe.codec(), "codec");
    if (format == QLatin1String("MP3"))
        QCOMPARE(probe.bitRate(), 96000);
}

void tst_CompressorWorker::encodesFirstAudioStreamOnly()
{
    // A one-second video, matching the 1000 ms duration given to the item.
    const QString video = media.videoWithTwoAudioTracks(QStringLiteral("two.mp4"), 1.0);
    QVERIFY2(!video.isEmpty(), qPrintable(media.lastError()));
    const QString output = media.filePath(QStringLiteral("two.m4a"));
    CompressorOptions options;
    options.format = QStringLiteral("M4A");
    options.channels = 0;

    CompressorWorker worker(&locator);
    WorkerLog log(&worker);
    worker.start(itemFor(video, output, 1000), options);
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.completed.count(), 1);

    // The first track is the stereo one; neither the picture nor the mono track comes along.
    const test::OutputProbe probe(output);
    QCOMPARE(probe.count(), 1);
    QCOMPARE(probe.type(), QStringLiteral("audio"));
    QCOMPARE(probe.channels(), 2);
}

void tst_CompressorWorker::failurePassesMessageOn()
{
    // A text file named .wav gives ffmpeg input it cannot decode, so the run must fail with a
    // nonblank message as its first argument.
    const QString text = media.textFile(QStringLiteral("notes.wav"));
    CompressorWorker worker(&locator);
    WorkerLog log(&worker);
    worker.start(itemFor(text, media.filePath(QStringLiteral("notes.mp3")), 1000), CompressorOptions());
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.failed.count(), 1);
    QCOMPARE(log.terminalCount(), 1);
    QVERIFY(!log.failed.first().at(0).toString().trimmed().isEmpty());
}

void tst_CompressorWorker::cancelWhileRunning()
{
    const QString fifo = makeFifo(media.filePath(QStringLiteral("stalled.wav")));
    QVERIFY(!fifo.isEmpty());
    CompressorWorker worker(&locator);
    WorkerLog log(&worker);
    worker.start(itemFor(fifo, media.filePath(QStringLiteral("stalled.mp3")), 1000), CompressorOptions());
    // The process child exists as soon as start() returns.
    auto* process = worker.findChild<FfmpegProcess*>();
    QVERIFY(process);
    QSignalSpy started(process, &FfmpegProcess::started);
    // Waiting for started makes cancel() hit a running process rather than a queued one.
    QVERIFY(started.wait());

    worker.cancel();
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.cancelled.count(), 1);
    QCOMPARE(log.terminalCount(), 1);
    // A cancel after the terminal signal must emit nothing further.
    worker.cancel(); // after the end: nothing more
    QCoreApplication::processEvents();
    QCOMPARE(log.terminalCount(), 1);
}

void tst_CompressorWorker::cancelWhileQueued()
{
    // The old limit is saved and restored at the end so later tests keep their parallelism.
    const int previousLimit = FfmpegProcess::maximumParallelProcesses();
    FfmpegProcess::setMaximumParallelProcesses(1);
    const QString fifo = makeFifo(media.filePath(QStringLiteral("hog.wav")));
    QVERIFY(!fifo.isEmpty());
    // With the limit at 1, this process, reading from a pipe nobody writes to, holds the only
    // slot, so the worker's process has to queue.
    FfmpegProcess hog(test::TestMedia::ffmpegProgram());
    QSignalSpy hogStarted(&hog, &FfmpegProcess::started);
    hog.start({QStringLiteral("-nostdin"), QStringLiteral("-i"), fifo, QStringLiteral("-f"),
               QStringLiteral("null"), QStringLiteral("-")},
              0);
    QVERIFY(hogStarted.wait());

    CompressorWorker worker(&locator);
    WorkerLog log(&worker);
    worker.start(itemFor(sourceWav, media.filePath(QStringLiteral("queued.mp3")), 2000), CompressorOptions());
    QCoreApplication::processEvents();
    // While queued, the worker reports neither progress nor an end.
    QCOMPARE(log.progress.count() + log.terminalCount(), 0);
    worker.cancel();
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.cancelled.count(), 1);
    // A run cancelled while queued leaves no output file behind.
    QVERIFY(!QFileInfo::exists(media.filePath(QStringLiteral("queued.mp3"))));

    QSignalSpy hogCancelled(&hog, &FfmpegProcess::cancelled);
    // Cancelled and awaited so the hog is not destroyed while running.
    hog.cancel();
    QVERIFY(hogCancelled.wait());
    FfmpegProcess::setMaximumParallelProcesses(previousLimit);
}

void tst_CompressorWorker::eachStartHasItsOwnProcess()
{
    CompressorWorker worker(&locator);
    WorkerLog log(&worker);
    worker.start(itemFor(sourceWav, media.filePath(QStringLiteral("first.mp3")), 2000), CompressorOptions());
    // QPointer turns null once the first process object is deleted.
    QPointer<FfmpegProcess> first = worker.findChild<FfmpegProcess*>();
    QVERIFY(first);
    QVERIFY(log.waitForEnd());

    worker.start(itemFor(sourceWav, media.filePath(QStringLiteral("second.mp3")), 2000), CompressorOptions());
    QVERIFY(ov::test::waitWhileMoving([&log] { return log.terminalCount() == 2; }, 30000));
    QCOMPARE(log.completed.count(), 2);
    // The first process is deleted after the second start, allowing up to 5000 ms, leaving exactly
    // one process child.
    OV_TRY_VERIFY(first.isNull(), 5000);
    QCOMPARE(worker.findChildren<FfmpegProcess*>().size(), 1);
}

void tst_CompressorWorker::killedFfmpegSaysSo()
{
    // The stderr tail of a killed ffmpeg is only its banner.
    test::FakeFfmpegOnPath fake(QStringLiteral(FAKE_FFMPEG),
                                "--stderr-text encoder:Lavc59.37.100 --crash");
    QVERIFY(fake.isReady());
    CompressorWorker worker(&locator);
    WorkerLog log(&worker);
    CompressorItem item;
    item.path = sourceWav;
    item.outputPath = media.filePath(QStringLiteral("killed.mp3"));
    item.info.durationMs = 2000;
    worker.start(item, CompressorOptions());
    // Waits up to 10000 ms for exactly one terminal signal.
    QVERIFY(QTest::qWaitFor([&log] { return log.terminalCount() == 1; }, 10000));
    QCOMPARE(log.failed.count(), 1);
    QCOMPARE(log.failed.first().at(0).toString(),
             QStringLiteral("FFmpeg was stopped by a signal (SIGABRT)."));
}

void tst_CompressorWorker::secondStartIsRefusedWhileRunning()
{
    const QString fifo = makeFifo(media.filePath(QStringLiteral("busy.wav")));
    QVERIFY(!fifo.isEmpty());
    CompressorWorker worker(&locator);
    WorkerLog log(&worker);
    worker.start(itemFor(fifo, media.filePath(QStringLiteral("busy.mp3")), 1000), CompressorOptions());
    // The worker counts as running right after start(), even though ffmpeg is blocked on the pipe.
    QVERIFY(worker.isRunning());
    auto* first = worker.findChild<FfmpegProcess*>();
    QVERIFY(first);

    // A second run would take the first one's process away before its end is reported.
    const QString second = media.filePath(QStringLiteral("refused.mp3"));
    worker.start(itemFor(sourceWav, second, 2000), CompressorOptions());
    // The refused start creates no new process; the only child is still the first.
    QCOMPARE(worker.findChildren<FfmpegProcess*>(), QList<FfmpegProcess*>{first});

    worker.cancel();
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.cancelled.count(), 1);
    QCOMPARE(log.terminalCount(), 1);
    // The refused run never wrote its output.
    QVERIFY(!QFileInfo::exists(second));
}

// Runs the suite under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_CompressorWorker)
#include "tst_compressorworker.moc"
