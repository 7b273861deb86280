/*
 * Drives ConverterWorker against a real ffmpeg found by FfmpegLocator, or against a fake program
 * set up on PATH for the lifetime of a FakeFfmpegOnPath object, and checks the order and number of
 * the signals it emits. WorkerLog records every signal of one worker. Each test starts a run,
 * waits with the OV_TRY macros until a terminal signal (completed, failed or cancelled) arrives,
 * and then checks that nothing else followed. One sine WAV made in initTestCase is the source for
 * every run. ProcessWarnings counts processes destroyed while still running, and that count must
 * be zero when the whole case ends.
 */
#include "ConverterItem.h"
#include "ProcessWarnings.h"
#include "ConverterOptions.h"
#include "ConverterWorker.h"
#include "FfmpegLocator.h"
#include "FfmpegProcess.h"
#include "FakeFfmpegOnPath.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

using namespace ov;

namespace {

// Every signal of one worker, in the order they came.
struct WorkerLog
{
    // Each signal is connected with the worker as context object, so each lambda runs as the
    // signal is emitted and the connections go away with the worker; events therefore keeps the
    // order of emission.
    explicit WorkerLog(ConverterWorker* worker)
    {
        QObject::connect(worker, &ConverterWorker::started, worker,
                         [this] { events.append(QStringLiteral("started")); });
        // Each progress value is kept next to its event name, so runsToCompletion can check the
        // last value and the range of all of them.
        QObject::connect(worker, &ConverterWorker::progressChanged, worker, [this](double p) {
            events.append(QStringLiteral("progress"));
            progress.append(p);
        });
        QObject::connect(worker, &ConverterWorker::completed, worker,
                         [this] { events.append(QStringLiteral("completed")); });
        // Only the latest failure text is kept; a second failure would overwrite it, but
        // terminalCount would show the extra event.
        QObject::connect(worker, &ConverterWorker::failed, worker, [this](const QString& m) {
            events.append(QStringLiteral("failed"));
            message = m;
        });
        QObject::connect(worker, &ConverterWorker::cancelled, worker,
                         [this] { events.append(QStringLiteral("cancelled")); });
    }

    // Counts completed, failed and cancelled together. A run must end with exactly one of them, so
    // tests wait for this to reach 1 (or 2 after two runs) and then check that it stays there.
    int terminalCount() const
    {
        return int(events.count(QStringLiteral("completed")) + events.count(QStringLiteral("failed"))
                   + events.count(QStringLiteral("cancelled")));
    }

    QStringList events;
    QList<double> progress;
    QString message;
};

} // namespace

class tst_ConverterWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void cancelBeforeStartDoesNothing();
    void runsToCompletion_data();
    void runsToCompletion();
    void relaysFailureUnchanged();
    void cancelWhileQueued();
    void killedFfmpegSaysSo();
    void secondStartIsRefusedWhileRunning();
    void stoppedRunStaysSilentAfterANewStart();

private:
    ConverterItem itemFor(const QString& source, const QString& outputName, qint64 durationMs);

    test::TestMedia m_media;
    FfmpegLocator m_locator;
    QString m_short;
};

// Creates the shared source file once for all tests; an empty path means it could not be made, and
// lastError says why.
void tst_ConverterWorker::initTestCase()
{
    ov::test::ProcessWarnings::install();
    m_short = m_media.sine(QStringLiteral("short.wav"), 44100, 2, 2.0);
    QVERIFY2(!m_short.isEmpty(), qPrintable(m_media.lastError()));
}

// The fake prints some stderr text and then crashes; the worker must report the signal that
// stopped it instead of passing on that text.
void tst_ConverterWorker::killedFfmpegSaysSo()
{
    // The stderr tail of a killed ffmpeg is only its banner.
    test::FakeFfmpegOnPath fake(QStringLiteral(FAKE_FFMPEG),
                                "--stderr-text encoder:Lavc59.37.100 --crash");
    QVERIFY(fake.isReady());
    ConverterWorker worker(&m_locator);
    WorkerLog log(&worker);
    worker.start(itemFor(m_short, QStringLiteral("killed.mp3"), 2000), ConverterOptions());
    OV_TRY_COMPARE(log.terminalCount(), 1, 10000);
    QCOMPARE(log.events.last(), QStringLiteral("failed"));
    // The exact wording is compared, so any change to the worker's message for a killed process
    // must be repeated here.
    QCOMPARE(log.message, QStringLiteral("FFmpeg was stopped by a signal (SIGABRT)."));
}

void tst_ConverterWorker::cleanupTestCase()
{
    // Checked after uninstalling: an FfmpegProcess destroyed with its child still running in any
    // test fails the whole case.
    ov::test::ProcessWarnings::uninstall();
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

void tst_ConverterWorker::cleanup()
{
    // cancelWhileQueued lowers the limit to one; setting it back to three after every test keeps
    // that limit out of later tests.
    FfmpegProcess::setMaximumParallelProcesses(3);
}

ConverterItem tst_ConverterWorker::itemFor(const QString& source, const QString& outputName,
                                           qint64 durationMs)
{
    // The probe result is filled in by hand instead of read from the file: valid is set, and
    // durationMs is whatever the caller passes, so 0 stands for an unknown duration.
    ConverterItem item;
    item.path = source;
    item.outputPath = m_media.filePath(outputName);
    item.info.valid = true;
    item.info.durationMs = durationMs;
    return item;
}

void tst_ConverterWorker::cancelBeforeStartDoesNothing()
{
    ConverterWorker worker(&m_locator);
    WorkerLog log(&worker);
    // Cancelling an idle worker must emit nothing, now or later; the 20 ms wait gives any queued
    // emission a chance to arrive before the log is checked.
    worker.cancel();
    QTest::qWait(20);
    QVERIFY(log.events.isEmpty());
}

void tst_ConverterWorker::runsToCompletion_data()
{
    QTest::addColumn<qint64>("durationMs");
    QTest::newRow("known duration") << qint64(2000);
    // Without a duration only the end can be told.
    QTest::newRow("unknown duration") << qint64(0);
}

void tst_ConverterWorker::runsToCompletion()
{
    QFETCH(qint64, durationMs);

    ConverterWorker worker(&m_locator);
    WorkerLog log(&worker);
    // The output is named after the row tag, so the two rows write "known duration.mp3" and
    // "unknown duration.mp3" and never share a file.
    const ConverterItem item =
        itemFor(m_short, QStringLiteral("%1.mp3").arg(QTest::currentDataTag()), durationMs);
    ConverterOptions options;
    options.overwrite = true;
    worker.start(item, options);

    // A real encode runs here, so the wait is longer than in the fake-based tests.
    OV_TRY_COMPARE(log.terminalCount(), 1, 20000);
    QCOMPARE(log.events.first(), QStringLiteral("started"));
    QCOMPARE(log.events.last(), QStringLiteral("completed"));
    QCOMPARE(log.events.count(QStringLiteral("started")), 1);
    // Progress must end at exactly 1.0 and never leave 0..1. With durationMs 0 no fraction can be
    // computed, so only 0 and the final 1 may appear.
    QCOMPARE(log.progress.last(), 1.0);
    for (double p : std::as_const(log.progress)) {
        QVERIFY(p >= 0.0 && p <= 1.0);
        if (durationMs == 0)
            QVERIFY(p == 0.0 || p == 1.0);
    }
    QVERIFY(QFileInfo(item.outputPath).size() > 0);
}

void tst_ConverterWorker::relaysFailureUnchanged()
{
    ConverterWorker worker(&m_locator);
    WorkerLog log(&worker);
    // The source does not exist, so ffmpeg itself fails, and the worker must pass its error text
    // through; here that text holds the system's "No such file" message.
    const ConverterItem item =
        itemFor(m_media.filePath(QStringLiteral("missing.wav")), QStringLiteral("m.mp3"), 1000);
    worker.start(item, ConverterOptions());

    OV_TRY_COMPARE(log.terminalCount(), 1, 20000);
    QCOMPARE(log.events.last(), QStringLiteral("failed"));
    QVERIFY2(log.message.contains(QLatin1String("No such file")), qPrintable(log.message));
    // A failed run must leave no output file behind.
    QVERIFY(!QFileInfo::exists(item.outputPath));
}

void tst_ConverterWorker::cancelWhileQueued()
{
    // With one slot, the second worker cannot start its process while the first hangs, so it stays
    // queued.
    FfmpegProcess::setMaximumParallelProcesses(1);
    // Every run waits until it is stopped.
    test::FakeFfmpegOnPath fake(QStringLiteral(FAKE_FFMPEG), "--hang");
    QVERIFY(fake.isReady());

    ConverterWorker running(&m_locator);
    WorkerLog runningLog(&running);
    running.start(itemFor(m_short, QStringLiteral("running.mp3"), 2000), ConverterOptions());
    ConverterWorker waiting(&m_locator);
    WorkerLog waitingLog(&waiting);
    waiting.start(itemFor(m_short, QStringLiteral("waiting.mp3"), 2000), ConverterOptions());
    // Only the running worker is waited for; the queued one must never emit started.
    OV_TRY_VERIFY(runningLog.events.contains(QStringLiteral("started")), 10000);

    waiting.cancel();
    QVERIFY(waitingLog.events.isEmpty()); // reported on the next turn, not from inside cancel()
    // Exactly one event, cancelled, with no started before it, because the queued run never began.
    OV_TRY_COMPARE(waitingLog.events, QStringList{QStringLiteral("cancelled")}, 5000);

    // Freeing the slot must not start the cancelled queued run. The extra processEvents gives such
    // a start a turn before waitingLog is checked again.
    running.cancel();
    OV_TRY_COMPARE(runningLog.terminalCount(), 1, 10000);
    QCOMPARE(runningLog.events.last(), QStringLiteral("cancelled"));
    QCoreApplication::processEvents();
    QCOMPARE(waitingLog.events.size(), 1);
}

void tst_ConverterWorker::secondStartIsRefusedWhileRunning()
{
    test::FakeFfmpegOnPath fake(QStringLiteral(FAKE_FFMPEG), "--hang");
    QVERIFY(fake.isReady());
    ConverterWorker worker(&m_locator);
    WorkerLog log(&worker);
    worker.start(itemFor(m_short, QStringLiteral("first.mp3"), 2000), ConverterOptions());
    // isRunning is already true right after start, before started has been emitted.
    QVERIFY(worker.isRunning());
    OV_TRY_VERIFY(log.events.contains(QStringLiteral("started")), 10000);
    // The worker's FfmpegProcess is found as a child object and kept for comparison after the
    // second start.
    auto* first = worker.findChild<FfmpegProcess*>();

    // A second run would take the first one's process away before its end is reported.
    worker.start(itemFor(m_short, QStringLiteral("second.mp3"), 2000), ConverterOptions());
    // The refused start creates no second process and leaves the first one running.
    QCOMPARE(worker.findChildren<FfmpegProcess*>(), QList<FfmpegProcess*>{first});
    QVERIFY(first->isRunning());

    worker.cancel();
    OV_TRY_COMPARE(log.terminalCount(), 1, 10000);
    // The refused second item produces no started and no terminal signal of its own.
    QCOMPARE(log.events, (QStringList{QStringLiteral("started"), QStringLiteral("cancelled")}));
}

void tst_ConverterWorker::stoppedRunStaysSilentAfterANewStart()
{
    ConverterWorker worker(&m_locator);
    WorkerLog log(&worker);
    {
        test::FakeFfmpegOnPath fake(QStringLiteral(FAKE_FFMPEG), "--hang");
        QVERIFY(fake.isReady());
        worker.start(itemFor(m_short, QStringLiteral("stopped.mp3"), 2000), ConverterOptions());
        OV_TRY_VERIFY(log.events.contains(QStringLiteral("started")), 10000);
        worker.stopNow(); // kills the child; its end must never reach the next run
        // stopNow reports cancelled at once, without a turn of the event loop, unlike cancel() in
        // cancelWhileQueued.
        QCOMPARE(log.events, (QStringList{QStringLiteral("started"), QStringLiteral("cancelled")}));
    }
    // This fake is given the source path, and the test expects it to leave non-empty output, so
    // this run completes.
    test::FakeFfmpegOnPath fake(QStringLiteral(FAKE_FFMPEG), "--write-output " + QFile::encodeName(m_short));
    QVERIFY(fake.isReady());
    const ConverterItem next = itemFor(m_short, QStringLiteral("next.mp3"), 2000);
    worker.start(next, ConverterOptions());
    // After waiting for two terminal signals, one more processEvents would catch a late end of the
    // killed first child reported as a third.
    OV_TRY_COMPARE(log.terminalCount(), 2, 10000);
    QCoreApplication::processEvents();
    QCOMPARE(log.terminalCount(), 2);
    QCOMPARE(log.events.last(), QStringLiteral("completed"));
    QCOMPARE(log.events.count(QStringLiteral("started")), 2);
    QVERIFY(QFileInfo(next.outputPath).size() > 0);
}

// The GUI-less main gives the test a QCoreApplication, whose event loop the queued signals and
// process callbacks rely on.
QTEST_GUILESS_MAIN(tst_ConverterWorker)
#include "tst_converterworker.moc"
