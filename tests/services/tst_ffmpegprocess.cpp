/*
 * Tests FfmpegProcess against the real ffmpeg and against a fake child program whose flags script
 * its stdout, stderr, exit status and answer to the quit command. Each test builds a
 * FfmpegProcess, attaches a RunLog before calling start() with arguments and an expected duration
 * in milliseconds, then waits for succeeded, failed or cancelled. The parallel limit and the queue
 * of waiting runs belong to the class, not to one object, so init() resets the limit to 4 and
 * cleanup() requires that no process is counted as running, which means every test must end all of
 * its runs. Data-driven tests pin down failure wording, progress parsing and write-failure
 * detection; the rest pin down queueing, cancelling, destruction and restarting.
 */
#include "FfmpegProcess.h"
#include "ProcessTree.h"
#include "ProcessWarnings.h"
#include "TestMedia.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <memory>

#include <sys/resource.h>

using ov::FfmpegProcess;

namespace {

// Path of the fake child, compiled in as FAKE_FFMPEG; initTestCase() checks that the file exists
// before any test uses it.
QString fake()
{
    return QStringLiteral(FAKE_FFMPEG);
}

// Records the signals of one run in the order they came.
struct RunLog
{
    // The spies connect when the log is built, so it must exist before start(): a spy records only
    // signals emitted after it was made.
    explicit RunLog(FfmpegProcess* process)
        : started(process, &FfmpegProcess::started)
        , progress(process, &FfmpegProcess::progressChanged)
        , succeeded(process, &FfmpegProcess::succeeded)
        , failed(process, &FfmpegProcess::failed)
        , cancelled(process, &FfmpegProcess::cancelled)
    {
    }

    // Every run should end with exactly one of these three signals, so tests compare this to 1 to
    // catch a doubled or mixed end report.
    int terminalCount() const { return succeeded.count() + failed.count() + cancelled.count(); }

    // Polls with QTest::qWait(10), which spins the event loop, because the end may arrive on any
    // of three spies and QSignalSpy::wait() watches only one. Returns true at once if an end was
    // already recorded, otherwise false once timeoutMs (default 20 s) passes with no end.
    bool waitForEnd(int timeoutMs = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (terminalCount() == 0 && timer.elapsed() < timeoutMs)
            QTest::qWait(10);
        return terminalCount() > 0;
    }

    // Each spy entry is the argument list of one emission: progress entries read as fraction,
    // milliseconds and speed at indexes 0, 1 and 2, and a failed entry holds the message at index
    // 0.
    QSignalSpy started;
    QSignalSpy progress;
    QSignalSpy succeeded;
    QSignalSpy failed;
    QSignalSpy cancelled;
};

} // namespace

// Private slots named *_data feed rows to the slot of the same name without the suffix; QtTest
// runs init() and cleanup() around every test slot.
class tst_FfmpegProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void convertsWithRealFfmpeg();
    void reportsRealFfmpegFailure();
    void emptyEncodeIsFailure();
    void writeFailureIsFailure_data();
    void writeFailureIsFailure();
    void realWriteFailures_data();
    void realWriteFailures();
    void reportsWhatItWrote_data();
    void reportsWhatItWrote();
    void startFailure();
    void failureMessage_data();
    void failureMessage();
    void signalNames_data();
    void signalNames();
    void progressLines_data();
    void progressLines();
    void queueHoldsRunsBeyondLimit();
    void freedSlotGoesToReceiverFirst();
    void limitIsClampedAndRaisingStartsWaiting();
    void cancelQueuedRun();
    void destroyBeforeDeferredCancelEmitsNothing();
    void secondStartIsIgnored();
    void destroyQueuedRunKeepsOrder();
    void cancelRunningIgnoresQuitThenKills();
    void cancelWinsOverCleanExit();
    void noProgressAfterCancel();
    void destroyWhileRunning_data();
    void destroyWhileRunning();
    void restartAfterEnd();

private:
    // Supplies output paths (filePath), generated sources (sine) and direct ffmpeg runs
    // (runFfmpeg); it lives as long as the test object, so files it makes survive from one data
    // row to the next.
    ov::test::TestMedia media;
};

void tst_FfmpegProcess::initTestCase()
{
    // Installed before any run so that warnings from every test are counted and can be checked in
    // cleanupTestCase().
    ov::test::ProcessWarnings::install();
    // The real-ffmpeg tests cannot run without the program, so the whole case fails early with a
    // readable reason.
    QVERIFY2(!ov::test::TestMedia::ffmpegProgram().isEmpty(), "ffmpeg is not on PATH");
    QVERIFY(QFileInfo::exists(fake()));
}

void tst_FfmpegProcess::init()
{
    // Several tests lower the class-wide limit to 1 or 2; resetting it here keeps one test's limit
    // from queueing another test's runs.
    FfmpegProcess::setMaximumParallelProcesses(4);
}

void tst_FfmpegProcess::cleanup()
{
    // A test that leaves a run running or queued as running fails here rather than disturbing the
    // next test's slot counts.
    QCOMPARE(FfmpegProcess::runningProcessCount(), 0);
}

void tst_FfmpegProcess::cleanupTestCase()
{
    // Zero means no FfmpegProcess was torn down with its child still alive anywhere in the case.
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
    ov::test::ProcessWarnings::uninstall();
}

// A 2 s lavfi sine encoded with progress sent to stdout (pipe:1) and the expected duration also
// 2000 ms, so the parsed fractions should climb to exactly 1.0.
void tst_FfmpegProcess::convertsWithRealFfmpeg()
{
    const QString output = media.filePath(QStringLiteral("converted.wav"));
    FfmpegProcess process(ov::test::TestMedia::ffmpegProgram());
    RunLog log(&process);
    process.start({QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                   QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("sine=frequency=440:duration=2"), QStringLiteral("-progress"),
                   QStringLiteral("pipe:1"), QStringLiteral("-nostats"), output},
                  2000);
    // isRunning() is true straight after start(), before any started signal is needed.
    QVERIFY(process.isRunning());
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.succeeded.count(), 1);
    QCOMPARE(log.terminalCount(), 1);
    QCOMPARE(log.started.count(), 1);
    // At least one progress block plus the success report, which is why two is the floor.
    QVERIFY(log.progress.count() >= 2);
    // Fractions must never fall and never pass 1.0 across the whole run.
    double previous = 0.0;
    for (const QList<QVariant>& report : std::as_const(log.progress)) {
        const double fraction = report.at(0).toDouble();
        QVERIFY(fraction >= previous);
        QVERIFY(fraction <= 1.0);
        previous = fraction;
    }
    const QList<QVariant> last = log.progress.last();
    QCOMPARE(last.at(0).toDouble(), 1.0);
    // The final report is the success report, which carries the expected duration given to start()
    // (2000) rather than the measured output time.
    QCOMPARE(last.at(1).toLongLong(), 2000);
    QVERIFY(QFileInfo(output).size() > 0);
    QVERIFY(!process.isRunning());
}

// The input does not exist, so ffmpeg fails and its own stderr words, including "No such file",
// must reach the failure message.
void tst_FfmpegProcess::reportsRealFfmpegFailure()
{
    FfmpegProcess process(ov::test::TestMedia::ffmpegProgram());
    RunLog log(&process);
    process.start({QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                   QStringLiteral("-i"), media.filePath(QStringLiteral("missing.wav")),
                   media.filePath(QStringLiteral("never.wav"))},
                  1000);
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.failed.count(), 1);
    QCOMPARE(log.terminalCount(), 1);
    QVERIFY2(log.failed.first().at(0).toString().contains(QLatin1String("No such file")),
             qPrintable(log.failed.first().at(0).toString()));
}

// Seeking to 5 s in a short source leaves nothing to encode; whatever ffmpeg's exit status, the
// run must be reported as a failure with the empty-encode sentence.
void tst_FfmpegProcess::emptyEncodeIsFailure()
{
    const QString source = media.sine(QStringLiteral("short.wav"), 44100, 1, 1.0);
    QVERIFY2(!source.isEmpty(), qPrintable(media.lastError()));
    FfmpegProcess process(ov::test::TestMedia::ffmpegProgram());
    RunLog log(&process);
    process.start({QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                   QStringLiteral("-ss"), QStringLiteral("00:00:05.000"), QStringLiteral("-i"),
                   source, QStringLiteral("-progress"), QStringLiteral("pipe:1"),
                   QStringLiteral("-nostats"), media.filePath(QStringLiteral("empty.mp3"))},
                  1000);
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.succeeded.count(), 0);
    QCOMPARE(log.failed.count(), 1);
    QVERIFY2(log.failed.first().at(0).toString().startsWith(
                 QLatin1String("Output file is empty, nothing was encoded")),
             qPrintable(log.failed.first().at(0).toString()));
}

// Each row pairs a stderr text with whether a run that otherwise exits cleanly must be reported
// failed.
void tst_FfmpegProcess::writeFailureIsFailure_data()
{
    QTest::addColumn<QString>("standardError");
    QTest::addColumn<bool>("failed");
    // What ffmpeg 5.1 writes, exit status 0, when the disk fills while it writes.
    QTest::newRow("trailer on a full disk")
        << "[mp3 @ 0x1] x\nError writing trailer of /out/x.mp3: No space left on device\n" << true;
    // Like the trailer row, the line names /out/x.mp3, which is the last argument and so the
    // output: naming the output is what makes it a write failure.
    QTest::newRow("close on a full disk") << "Error closing file /out/x.mp3: No space left on device\n" << true;
    // ffmpeg exits with status 1 after this line, which names no file: alone, with status 0,
    // it comes from the input (a tag's name holding a line feed).
    QTest::newRow("packet line alone") << "a\nav_interleaved_write_frame(): No space left on device\n" << false;
    // Same I/O error as the source row below; only the path, output versus /in/a.mp3, decides the
    // outcome.
    QTest::newRow("I/O error on the output") << "/out/x.mp3: Input/output error\n" << true;
    // Reading a damaged source is not writing: what could be read is the result.
    QTest::newRow("I/O error on the source") << "/in/a.mp3: Input/output error\n" << false;
    // An ordinary warning must leave the run a success.
    QTest::newRow("a warning") << "[mp3 @ 0x1] Estimating duration from bitrate\n" << false;
}

// ffmpeg may end well although its output could not be written: the log decides.
void tst_FfmpegProcess::writeFailureIsFailure()
{
    QFETCH(QString, standardError);
    QFETCH(bool, failed);
    // With no --exit flag the fake ends cleanly here, as the "a warning" row shows by succeeding,
    // so only the stderr text can turn a row into a failure.
    FfmpegProcess process(fake());
    RunLog log(&process);
    // The fake takes the last argument for the output, as ffmpeg does.
    process.start({QStringLiteral("--stderr-text"), standardError, QStringLiteral("--progress"),
                   QStringLiteral("2"), QStringLiteral("/out/x.mp3")},
                  200);
    // The fake is also asked for two progress reports with a 200 ms expected duration, so success
    // rows end through the normal progress path.
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.failed.count(), failed ? 1 : 0);
    QCOMPARE(log.succeeded.count(), failed ? 0 : 1);
    // The message is the stderr text trimmed and given one trailing line feed; for the trailer row
    // its first line "[mp3 @ 0x1] x" stays in front of the error line.
    if (failed) // ffmpeg's words, as a log
        QCOMPARE(log.failed.first().at(0).toString(), standardError.trimmed() + QLatin1Char('\n'));
}

// Builds 7 formats times 3 situations, 21 rows, named like "mp3, full disk".
void tst_FfmpegProcess::realWriteFailures_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("muxer");
    QTest::addColumn<QStringList>("codec");
    QTest::addColumn<QString>("situation"); // "tagged source", "full disk", "file-size limit"
    static const struct
    {
        const char* extension;
        const char* muxer;
        const char* codec;
    } formats[] = {
        {"mp3", "mp3", "-c:a libmp3lame -b:a 192k"}, {"wav", "wav", "-c:a pcm_s16le"},
        {"m4a", "ipod", "-c:a aac -b:a 192k"},       {"aac", "adts", "-c:a aac -b:a 192k"},
        {"flac", "flac", "-c:a flac"},               {"ogg", "ogg", "-c:a libvorbis -b:a 160k"},
        {"opus", "opus", "-c:a libopus -b:a 128k"},
    };
    // Each codec string is split on spaces into separate arguments, so "-c:a pcm_s16le" becomes
    // "-c:a" and "pcm_s16le".
    for (const auto& f : formats) {
        for (const char* situation : {"tagged source", "full disk", "file-size limit"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(f.extension), QLatin1String(situation))))
                << QString::fromLatin1(f.extension) << QString::fromLatin1(f.muxer)
                << QString::fromLatin1(f.codec).split(QLatin1Char(' ')) << QString::fromLatin1(situation);
        }
    }
}

// Real encodes in every format the tools write. A source in a folder named "No space left on
// device", whose tags say "Error closing file ...", converts well; a full disk (/dev/full) and
// a file-size limit (SIGXFSZ ignored: ffmpeg 5.1 then ends with status 0 and a cut file for
// most formats) are failures with ffmpeg's words.
void tst_FfmpegProcess::realWriteFailures()
{
    QFETCH(QString, extension);
    QFETCH(QString, muxer);
    QFETCH(QStringList, codec);
    QFETCH(QString, situation);

    // The folder and file names copy ffmpeg error phrases, so any stderr line that echoes the
    // source path carries them although nothing failed.
    const QString folder = media.filePath(QStringLiteral("No space left on device"));
    const QString source = folder + QStringLiteral("/Error closing file.wav");
    // The source is made once and reused by the remaining 20 rows, since media keeps its files
    // between rows.
    if (!QFileInfo::exists(source)) {
        QVERIFY(QDir().mkpath(folder));
        // Writes 5 s of stereo pink noise whose title and artist tags hold error-like text, so
        // ffmpeg's echo of the input's tags adds more decoys to stderr.
        QVERIFY(media.runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                 QStringLiteral("anoisesrc=d=5:c=pink:a=0.3"), QStringLiteral("-ac"), QStringLiteral("2"),
                                 QStringLiteral("-metadata"),
                                 QStringLiteral("title=Error closing file %1/out.mp3: No space left on device").arg(folder),
                                 QStringLiteral("-metadata"),
                                 QStringLiteral("artist=av_interleaved_write_frame(): Disk quota exceeded"),
                                 source}));
    }
    // Removing the old file means the size check below sees only this run's output.
    QString output = media.filePath(QStringLiteral("written.") + extension);
    QFile::remove(output);
    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                          QStringLiteral("-i"), source, QStringLiteral("-vn"), QStringLiteral("-map"),
                          QStringLiteral("0:a:0")};
    arguments << codec;
    // /dev/full takes writes and fails them with no space left; it has no extension, so the muxer
    // must be named with -f.
    if (situation == QLatin1String("full disk")) {
        output = QStringLiteral("/dev/full");
        arguments << QStringLiteral("-f") << muxer;
    }
    // The output stays the last argument, after the progress options.
    arguments << QStringLiteral("-progress") << QStringLiteral("pipe:1") << QStringLiteral("-nostats") << output;

    FfmpegProcess process(ov::test::TestMedia::ffmpegProgram());
    RunLog log(&process);
    // The limit is in force only while start() runs and is restored just after, so the child gets
    // it only if it is spawned within that call; the parent keeps SIGXFSZ ignored until the run
    // has ended.
    if (situation == QLatin1String("file-size limit")) {
        // Only the child gets the limit: it is set while the child is started, and the
        // signal that would end it is ignored (the child inherits that).
        struct rlimit saved {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit limited = saved;
        // The soft limit becomes 16 KiB, small enough that every format's encode outgrows it
        // before the 5 s source is done.
        limited.rlim_cur = 16 * 1024;
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        process.start(arguments, 5000);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
        QVERIFY(log.waitForEnd(60000));
        std::signal(SIGXFSZ, previous);
    } else {
        process.start(arguments, 5000);
        QVERIFY(log.waitForEnd(60000));
    }
    // The decoy phrases do reach stderr, yet the run must succeed and leave a non-empty file.
    if (situation == QLatin1String("tagged source")) {
        // On a wrong failure, the failure message is shown to explain why.
        QVERIFY2(log.succeeded.count() == 1,
                 qPrintable(log.failed.isEmpty() ? QString() : log.failed.first().first().toString()));
        QVERIFY(process.standardErrorText().contains(QLatin1String("No space left on device")));
        QVERIFY(QFileInfo(output).size() > 0);
        return;
    }
    // Both real write failures must be reported once, with ffmpeg's words for the cause.
    QCOMPARE(log.failed.count(), 1);
    const QString message = log.failed.first().first().toString();
    // "File too large" is the system's text for a write past the file-size limit, "No space left
    // on device" the text for /dev/full.
    const QString cause = situation == QLatin1String("full disk") ? QStringLiteral("No space left on device")
                                                                  : QStringLiteral("File too large");
    QVERIFY2(message.contains(cause), qPrintable(message));
}

// The same seven extensions as realWriteFailures, each encoded from one short sine source.
void tst_FfmpegProcess::reportsWhatItWrote_data()
{
    QTest::addColumn<QString>("extension");
    for (const char* extension : {"mp3", "wav", "m4a", "aac", "flac", "ogg", "opus"})
        QTest::newRow(extension) << QString::fromLatin1(extension);
}

// The last progress block says how much the muxer wrote, headers and trailer included, and
// that it finished: for every format, exactly the file on disk.
void tst_FfmpegProcess::reportsWhatItWrote()
{
    QFETCH(QString, extension);
    const QString source = media.sine(QStringLiteral("report.wav"), 44100, 1, 1.0);
    QVERIFY2(!source.isEmpty(), qPrintable(media.lastError()));
    const QString output = media.filePath(QStringLiteral("written.") + extension);
    FfmpegProcess process(ov::test::TestMedia::ffmpegProgram());
    RunLog log(&process);
    process.start({QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                   QStringLiteral("-i"), source, QStringLiteral("-progress"), QStringLiteral("pipe:1"),
                   QStringLiteral("-nostats"), output},
                  1000);
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.succeeded.count(), 1);
    const FfmpegProcess::OutputReport report = process.outputReport();
    QVERIFY(report.ended);
    QVERIFY2(qAbs(report.outTimeUs - 1000000) < 100000, qPrintable(QString::number(report.outTimeUs)));
    QCOMPARE(report.totalSizeBytes, QFileInfo(output).size());
    QCOMPARE(report.expectedMs, 1000);
}

// The program path does not exist, so no child starts: there is no started signal, exactly one
// failed whose message begins "Unable to start FFmpeg: ", and the object is not running
// afterwards.
void tst_FfmpegProcess::startFailure()
{
    FfmpegProcess process(media.filePath(QStringLiteral("no-such-ffmpeg")));
    RunLog log(&process);
    process.start({QStringLiteral("-version")}, 0);
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.started.count(), 0);
    QCOMPARE(log.failed.count(), 1);
    QCOMPARE(log.terminalCount(), 1);
    QVERIFY(log.failed.first().at(0).toString().startsWith(QLatin1String("Unable to start FFmpeg: ")));
    QVERIFY(!process.isRunning());
}

// Rows give the fake's arguments and the exact failure message expected.
void tst_FfmpegProcess::failureMessage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    // ffmpeg's words are passed as a log, each line ending in a line feed.
    const QString tail = QString(2400, QLatin1Char('e')) + QLatin1Char('\n');
    // Worked cut: 2000 'a', a line feed and these 1003 characters make 3004; keeping the last 2400
    // starts 604 characters in, inside the 'a' line, so the message starts at the next line and
    // equals this text.
    const QString lastLines = QString(1000, QLatin1Char('b')) + QStringLiteral("\nc\n");
    // The first two rows differ only in stderr size, checking that a far larger output gives the
    // same 2400-character tail.
    static const struct
    {
        const char* name;
        QStringList arguments;
        QString expected;
    } cases[] = {
        {"long stderr keeps its last 2400 characters",
         {QStringLiteral("--stderr"), QStringLiteral("5000"), QStringLiteral("--exit"), QStringLiteral("1")},
         tail},
        {"huge stderr keeps its last 2400 characters",
         {QStringLiteral("--stderr"), QStringLiteral("8000000"), QStringLiteral("--exit"), QStringLiteral("1")},
         tail},
        {"white space only gives the exit code",
         {QStringLiteral("--stderr-text"), QStringLiteral("  \n\t \n"), QStringLiteral("--exit"),
          QStringLiteral("1")},
         QStringLiteral("FFmpeg exited with code 1.")},
        {"no stderr gives the exit code",
         {QStringLiteral("--exit"), QStringLiteral("3")},
         QStringLiteral("FFmpeg exited with code 3.")},
        // A line cut anywhere may begin inside a file's name.
        {"long stderr starts at a line",
         {QStringLiteral("--stderr-text"), QString(2000, QLatin1Char('a')) + QLatin1Char('\n') + lastLines,
          QStringLiteral("--exit"), QStringLiteral("1")},
         lastLines},
        {"short stderr is trimmed and has no prefix",
         {QStringLiteral("--stderr-text"), QStringLiteral("\n  Conversion failed!\n"),
          QStringLiteral("--exit"), QStringLiteral("1")},
         QStringLiteral("Conversion failed!\n")},
        // One line is a log too, never taken for a sentence of ours.
        {"one line without its line feed",
         {QStringLiteral("--stderr-text"), QStringLiteral("simulated failure"), QStringLiteral("--exit"),
          QStringLiteral("1")},
         QStringLiteral("simulated failure\n")},
        // The stderr tail of a killed run is only ffmpeg's banner.
        {"a crash names its signal, not the banner",
         {QStringLiteral("--stderr-text"), QStringLiteral("encoder : Lavc59.37.100 libmp3lame\n"),
          QStringLiteral("--crash")},
         QStringLiteral("FFmpeg was stopped by a signal (SIGABRT).")},
        // Some muxers write a header and exit 0 without saying that nothing was encoded.
        {"final output time 0 is an empty encode",
         {QStringLiteral("--stdout-text"),
          QStringLiteral("out_time_us=0\nprogress=continue\nout_time_us=0\nprogress=end\n")},
         QStringLiteral("Output file is empty, nothing was encoded.")},
        {"final output time N/A is an empty encode",
         {QStringLiteral("--stdout-text"), QStringLiteral("out_time_us=N/A\nprogress=end\n")},
         QStringLiteral("Output file is empty, nothing was encoded.")},
    };
    // Each row name doubles as the rule it checks.
    for (const auto& row : cases)
        QTest::newRow(row.name) << row.arguments << row.expected;
}

// Expected duration 0: these runs test wording only, not progress.
void tst_FfmpegProcess::failureMessage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);

    FfmpegProcess process(fake());
    RunLog log(&process);
    process.start(arguments, 0);
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.terminalCount(), 1);
    QCOMPARE(log.failed.count(), 1);
    QCOMPARE(log.failed.first().at(0).toString(), expected);
}

// Known numbers map to their names, 9 to SIGKILL and 11 to SIGSEGV; a number with no name, such as
// 200, is shown as it is.
void tst_FfmpegProcess::signalNames_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("expected");
    QTest::newRow("kill") << 9 << QStringLiteral("FFmpeg was stopped by a signal (SIGKILL).");
    QTest::newRow("segv") << 11 << QStringLiteral("FFmpeg was stopped by a signal (SIGSEGV).");
    QTest::newRow("unknown number") << 200 << QStringLiteral("FFmpeg was stopped by a signal (200).");
}

// signalMessage() is called directly, without a run.
void tst_FfmpegProcess::signalNames()
{
    QFETCH(int, signalNumber);
    QFETCH(QString, expected);
    QCOMPARE(FfmpegProcess::signalMessage(signalNumber), expected);
}

// Worked example, first row: out_time_us=250000 with a 1000 ms duration is 250 ms and fraction
// 0.25, "1.52x" is speed 1.52; out_time_ms=500000 is read as microseconds too, giving 500 ms; the
// success report is fraction 1, the expected 1000 ms and the last speed seen.
void tst_FfmpegProcess::progressLines_data()
{
    QTest::addColumn<QString>("stdoutText");
    QTest::addColumn<qint64>("expectedDurationMs");
    // One "fraction/ms/speed" entry per report, the success report included.
    QTest::addColumn<QStringList>("reports");

    // Each block ends at a progress= line and makes one report; a key=value line only changes the
    // values that the next report carries.
    static const struct
    {
        const char* name;
        const char* text;
        qint64 durationMs;
        QStringList reports;
    } cases[] = {
        {"fraction of expected duration", "out_time_us=250000\nspeed=1.52x\nprogress=continue\n"
                                          "out_time_ms=500000\nspeed=2x\nprogress=end\n",
         1000,
         {QStringLiteral("0.25/250/1.52"), QStringLiteral("0.5/500/2"), QStringLiteral("1/1000/2")}},
        {"no duration reports zero until end", "out_time_us=250000\nprogress=continue\n"
                                               "out_time_us=900000\nspeed=3x\nprogress=end\n",
         0,
         {QStringLiteral("0/250/0"), QStringLiteral("1/900/3"), QStringLiteral("1/0/3")}},
        {"N/A values count as zero", "out_time_us=N/A\nspeed=N/A\nprogress=continue\nout_time_us=1000\nprogress=end\n",
         1000, {QStringLiteral("0/0/0"), QStringLiteral("0.001/1/0"), QStringLiteral("1/1000/0")}},
        {"microseconds are truncated", "out_time_us=999\nprogress=continue\nout_time_us=1000\nprogress=end\n", 1000,
         {QStringLiteral("0/0/0"), QStringLiteral("0.001/1/0"), QStringLiteral("1/1000/0")}},
        // A cut of 1 ms: WAV and FLAC end at 998 us, which is output, not an empty encode.
        {"less than a millisecond of output succeeds", "out_time_us=0\nprogress=continue\n"
                                                       "out_time_us=998\nprogress=end\n", 1,
         {QStringLiteral("0/0/0"), QStringLiteral("0/0/0"), QStringLiteral("1/1/0")}},
        {"clock form of out_time changes nothing",
         "out_time_us=100000\nout_time=00:00:05.000000\nprogress=continue\n", 1000,
         {QStringLiteral("0.1/100/0"), QStringLiteral("1/1000/0")}},
        {"time beyond the duration is clamped", "out_time_us=5000000\nprogress=continue\n", 1000,
         {QStringLiteral("1/5000/0"), QStringLiteral("1/1000/0")}},
        {"lines without a key are ignored",
         "garbage\n=5\nprogress\nout_time_us=200000\r\nprogress=continue\n", 1000,
         {QStringLiteral("0.2/200/0"), QStringLiteral("1/1000/0")}},
        {"an unterminated last line is not a block", "out_time_us=200000\nprogress=continue", 1000,
         {QStringLiteral("1/1000/0")}},
        {"keys are case-sensitive", "OUT_TIME_US=500000\nprogress=continue\nout_time_us=1000\nprogress=end\n", 1000,
         {QStringLiteral("0/0/0"), QStringLiteral("0.001/1/0"), QStringLiteral("1/1000/0")}},
    };
    for (const auto& row : cases)
        QTest::newRow(row.name) << QString::fromLatin1(row.text) << row.durationMs << row.reports;
}

// Reports are rendered with QString::arg, so 0.25 prints "0.25" and 1.0 prints "1", matching the
// row strings.
void tst_FfmpegProcess::progressLines()
{
    QFETCH(QString, stdoutText);
    QFETCH(qint64, expectedDurationMs);
    QFETCH(QStringList, reports);

    FfmpegProcess process(fake());
    RunLog log(&process);
    // The fake writes the row's text to stdout and exits cleanly, so every row must end in
    // success.
    process.start({QStringLiteral("--stdout-text"), stdoutText}, expectedDurationMs);
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.succeeded.count(), 1);
    QStringList seen;
    for (const QList<QVariant>& report : std::as_const(log.progress))
        seen << QStringLiteral("%1/%2/%3")
                    .arg(report.at(0).toDouble())
                    .arg(report.at(1).toLongLong())
                    .arg(report.at(2).toDouble());
    QCOMPARE(seen, reports);
}

// With a limit of 2 the third run is queued: it counts as running for isRunning() but has not
// emitted started, and runningProcessCount() stays 2.
void tst_FfmpegProcess::queueHoldsRunsBeyondLimit()
{
    FfmpegProcess::setMaximumParallelProcesses(2);
    FfmpegProcess first(fake()), second(fake()), third(fake());
    RunLog firstLog(&first), secondLog(&second), thirdLog(&third);
    const QStringList waitForQuit{QStringLiteral("--quit-on-q")};
    first.start(waitForQuit, 0);
    second.start(waitForQuit, 0);
    third.start(waitForQuit, 0);
    // started may have been emitted before this point, so the count is checked first and wait() is
    // only a fallback.
    QVERIFY(firstLog.started.count() == 1 || firstLog.started.wait());
    QVERIFY(secondLog.started.count() == 1 || secondLog.started.wait());
    QCOMPARE(FfmpegProcess::runningProcessCount(), 2);
    QVERIFY(third.isRunning());
    QCOMPARE(thirdLog.started.count(), 0);

    // Cancelling the first frees its slot, which the queued third then takes.
    first.cancel();
    QVERIFY(firstLog.waitForEnd());
    QCOMPARE(firstLog.cancelled.count(), 1);
    QVERIFY(thirdLog.started.count() == 1 || thirdLog.started.wait());

    second.cancel();
    third.cancel();
    QVERIFY(secondLog.waitForEnd());
    QVERIFY(thirdLog.waitForEnd());
    QCOMPARE(secondLog.cancelled.count(), 1);
    QCOMPARE(thirdLog.cancelled.count(), 1);
}

// With a limit of 1, a run started from a slot connected to the cancelled signal must take the
// freed slot ahead of the run already queued.
void tst_FfmpegProcess::freedSlotGoesToReceiverFirst()
{
    FfmpegProcess::setMaximumParallelProcesses(1);
    FfmpegProcess first(fake()), waiting(fake()), late(fake());
    RunLog firstLog(&first), waitingLog(&waiting), lateLog(&late);
    first.start({QStringLiteral("--quit-on-q")}, 0);
    QVERIFY(firstLog.started.wait());
    waiting.start({QStringLiteral("--quit-on-q")}, 0);
    // The lambda runs while cancelled is being emitted, before the queue is served.
    connect(&first, &FfmpegProcess::cancelled, this,
            [&late] { late.start({QStringLiteral("--quit-on-q")}, 0); });

    first.cancel();
    QVERIFY(lateLog.started.wait());
    // waiting stays queued, running in the isRunning() sense but not started, until late ends.
    QCOMPARE(waitingLog.started.count(), 0);
    QVERIFY(waiting.isRunning());

    late.cancel();
    QVERIFY(waitingLog.started.wait());
    waiting.cancel();
    QVERIFY(waitingLog.waitForEnd());
    QVERIFY(lateLog.waitForEnd());
}

// The limit is clamped to the range 1 to 6, so 0 reads back as 1 and 10 as 6.
void tst_FfmpegProcess::limitIsClampedAndRaisingStartsWaiting()
{
    FfmpegProcess::setMaximumParallelProcesses(0);
    QCOMPARE(FfmpegProcess::maximumParallelProcesses(), 1);
    FfmpegProcess::setMaximumParallelProcesses(10);
    QCOMPARE(FfmpegProcess::maximumParallelProcesses(), 6);

    FfmpegProcess::setMaximumParallelProcesses(1);
    FfmpegProcess a(fake()), b(fake()), c(fake());
    RunLog aLog(&a), bLog(&b), cLog(&c);
    for (FfmpegProcess* p : {&a, &b, &c})
        p->start({QStringLiteral("--quit-on-q")}, 0);
    // Only a starts at limit 1; raising the limit to 3 starts b and c within the call, so the
    // count is already 3 on the next line.
    QCOMPARE(FfmpegProcess::runningProcessCount(), 1);
    FfmpegProcess::setMaximumParallelProcesses(3);
    QCOMPARE(FfmpegProcess::runningProcessCount(), 3);
    QVERIFY(bLog.started.count() == 1 || bLog.started.wait());
    QVERIFY(cLog.started.count() == 1 || cLog.started.wait());

    // Lowering the limit stops nothing that runs.
    FfmpegProcess::setMaximumParallelProcesses(1);
    // All three keep running after the limit drops; the lower limit only affects later starts.
    QCOMPARE(FfmpegProcess::runningProcessCount(), 3);
    for (FfmpegProcess* p : {&a, &b, &c})
        p->cancel();
    for (RunLog* log : {&aLog, &bLog, &cLog}) {
        QVERIFY(log->waitForEnd());
        QCOMPARE(log->cancelled.count(), 1);
        QCOMPARE(log->terminalCount(), 1);
    }
}

// Cancelling a queued run takes it off the queue at once but emits cancelled only on a later turn
// of the event loop.
void tst_FfmpegProcess::cancelQueuedRun()
{
    FfmpegProcess::setMaximumParallelProcesses(1);
    FfmpegProcess running(fake()), queued(fake());
    RunLog runningLog(&running), queuedLog(&queued);
    running.start({QStringLiteral("--quit-on-q")}, 0);
    queued.start({QStringLiteral("--exit"), QStringLiteral("0")}, 0);
    queued.cancel();
    QCOMPARE(queuedLog.cancelled.count(), 0); // comes on the next turn of the event loop
    QVERIFY(!queued.isRunning());
    QVERIFY(queuedLog.cancelled.wait());
    // A second cancel on an ended run emits nothing, which the count of 1 below confirms.
    queued.cancel(); // idle now: nothing happens

    running.cancel();
    QVERIFY(runningLog.waitForEnd());
    // Gives the freed slot time to be handed out, proving the cancelled run never starts.
    QTest::qWait(50);
    QCOMPARE(queuedLog.cancelled.count(), 1);
    QCOMPARE(queuedLog.started.count(), 0);
    QCOMPARE(queuedLog.terminalCount(), 1);
}

// A queued run destroyed before its deferred cancelled signal is delivered must emit nothing at
// all.
void tst_FfmpegProcess::destroyBeforeDeferredCancelEmitsNothing()
{
    FfmpegProcess::setMaximumParallelProcesses(1);
    FfmpegProcess running(fake());
    RunLog runningLog(&running);
    running.start({QStringLiteral("--quit-on-q")}, 0);
    int cancelledCount = 0;
    {
        auto queued = std::make_unique<FfmpegProcess>(fake());
        connect(queued.get(), &FfmpegProcess::cancelled, this, [&cancelledCount] { ++cancelledCount; });
        queued->start({}, 0);
        queued->cancel();
    }
    // Lets any pending deferred emission be delivered before counting.
    QTest::qWait(20);
    QCOMPARE(cancelledCount, 0);
    running.cancel();
    QVERIFY(runningLog.waitForEnd());
}

// start() while running or queued is ignored: the running child keeps waiting for the quit
// command, and the queued run keeps its first arguments.
void tst_FfmpegProcess::secondStartIsIgnored()
{
    FfmpegProcess::setMaximumParallelProcesses(1);
    FfmpegProcess running(fake()), queued(fake());
    RunLog runningLog(&running), queuedLog(&queued);
    running.start({QStringLiteral("--quit-on-q")}, 0);
    running.start({QStringLiteral("--exit"), QStringLiteral("4")}, 0);
    queued.start({QStringLiteral("--exit"), QStringLiteral("0")}, 0);
    queued.start({QStringLiteral("--exit"), QStringLiteral("5")}, 0);
    QCOMPARE(FfmpegProcess::runningProcessCount(), 1);

    running.cancel();
    QVERIFY(runningLog.waitForEnd());
    QCOMPARE(runningLog.cancelled.count(), 1);
    QVERIFY(queuedLog.waitForEnd());
    QCOMPARE(queuedLog.succeeded.count(), 1); // ran its first arguments, not "--exit 5"
}

// Destroying a queued run removes it silently and leaves the others in order: second starts before
// fourth.
void tst_FfmpegProcess::destroyQueuedRunKeepsOrder()
{
    FfmpegProcess::setMaximumParallelProcesses(1);
    FfmpegProcess running(fake()), second(fake()), fourth(fake());
    RunLog runningLog(&running), secondLog(&second), fourthLog(&fourth);
    running.start({QStringLiteral("--quit-on-q")}, 0);
    second.start({QStringLiteral("--quit-on-q")}, 0);
    {
        FfmpegProcess third(fake());
        RunLog thirdLog(&third);
        third.start({}, 0);
        fourth.start({QStringLiteral("--quit-on-q")}, 0);
        // third leaves the queue here without a word
        QCOMPARE(thirdLog.terminalCount(), 0);
    }
    running.cancel();
    QVERIFY(secondLog.started.wait());
    QCOMPARE(fourthLog.started.count(), 0);
    second.cancel();
    QVERIFY(fourthLog.started.wait());
    fourth.cancel();
    QVERIFY(fourthLog.waitForEnd());
    QVERIFY(secondLog.waitForEnd());
    QVERIFY(runningLog.waitForEnd());
}

// The --hang child ignores the quit command, so the run only ends once it is killed, and the test
// expects that no sooner than one second after cancel().
void tst_FfmpegProcess::cancelRunningIgnoresQuitThenKills()
{
    FfmpegProcess process(fake());
    RunLog log(&process);
    process.start({QStringLiteral("--hang")}, 0);
    QVERIFY(log.started.wait());
    QElapsedTimer timer;
    timer.start();
    process.cancel();
    QVERIFY(log.waitForEnd(10000));
    QVERIFY(timer.elapsed() >= 1000); // the quit command is ignored, so the kill ends it
    QCOMPARE(log.cancelled.count(), 1);
    QCOMPARE(log.terminalCount(), 1);
}

// Cancel decides the outcome even when the child then exits with status 0.
void tst_FfmpegProcess::cancelWinsOverCleanExit()
{
    // The child obeys the quit command and exits 0: still a cancel, not a success.
    FfmpegProcess process(fake());
    RunLog log(&process);
    process.start({QStringLiteral("--quit-on-q")}, 0);
    QVERIFY(log.started.wait());
    process.cancel();
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.cancelled.count(), 1);
    QCOMPARE(log.succeeded.count(), 0);
}

// ffmpeg run with -nostdin goes on encoding until it is killed: what it reports meanwhile is
// not the job's, which ends where the user cancelled it.
void tst_FfmpegProcess::noProgressAfterCancel()
{
    FfmpegProcess process(fake());
    RunLog log(&process);
    process.start({QStringLiteral("--progress"), QStringLiteral("4"), QStringLiteral("--wait-for-q"),
                   QStringLiteral("--progress"), QStringLiteral("10")},
                  1000);
    // Waits until exactly four reports are in, so the cancel comes while the fake sits at its
    // wait.
    QVERIFY(QTest::qWaitFor([&log] { return log.progress.count() == 4; }, 30000));
    process.cancel();
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.cancelled.count(), 1);
    QCOMPARE(log.progress.count(), 4);
    QCOMPARE(log.progress.last().at(0).toDouble(), 0.4);
}

void tst_FfmpegProcess::destroyWhileRunning_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("ends when asked") << QStringList{QStringLiteral("--quit-on-q")};
    QTest::newRow("ignores the request") << QStringList{QStringLiteral("--hang")};
}

// The child goes with its owner and is reaped before the destructor returns, whatever it
// does with the request to end.
void tst_FfmpegProcess::destroyWhileRunning()
{
    QFETCH(QStringList, arguments);
    FfmpegProcess::setMaximumParallelProcesses(1);
    FfmpegProcess waiting(fake());
    RunLog waitingLog(&waiting);
    int terminal = 0;
    qint64 childPid = 0;
    {
        FfmpegProcess running(fake());
        connect(&running, &FfmpegProcess::failed, this, [&terminal] { ++terminal; });
        connect(&running, &FfmpegProcess::cancelled, this, [&terminal] { ++terminal; });
        connect(&running, &FfmpegProcess::succeeded, this, [&terminal] { ++terminal; });
        QSignalSpy started(&running, &FfmpegProcess::started);
        running.start(arguments, 0);
        QVERIFY(started.wait());
        // Exactly one child of this test process exists, so its pid can be checked under /proc
        // once the owner has gone.
        const QList<qint64> children = ov::test::ProcessTree::childrenOf(QCoreApplication::applicationPid());
        QCOMPARE(children.size(), 1);
        childPid = children.first();
        // With a limit of 1 this run is queued behind the running one and must not start yet.
        waiting.start({}, 0);
        QCOMPARE(waitingLog.started.count(), 0);
    }
    // Counted right after the scope closes, so the one end signal was emitted inside the
    // destructor.
    QCOMPARE(terminal, 1); // its end is reported once, during the wait
    QVERIFY2(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(childPid)), "the child was not reaped");
    QVERIFY(waitingLog.waitForEnd());
    QCOMPARE(waitingLog.succeeded.count(), 1);
}

// An object whose run failed can run again; the second run succeeds with progress reaching 1.0,
// and the first failure is not reported again.
void tst_FfmpegProcess::restartAfterEnd()
{
    FfmpegProcess process(fake());
    RunLog log(&process);
    process.start({QStringLiteral("--exit"), QStringLiteral("2")}, 0);
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.failed.count(), 1);
    process.start({QStringLiteral("--progress"), QStringLiteral("2")}, 200);
    QVERIFY(log.succeeded.wait());
    QCOMPARE(log.failed.count(), 1);
    QCOMPARE(log.progress.last().at(0).toDouble(), 1.0);
}

// Runs the tests under a QCoreApplication, giving the event loop that the spies and deferred
// signals need without a GUI.
QTEST_GUILESS_MAIN(tst_FfmpegProcess)
#include "tst_ffmpegprocess.moc"
