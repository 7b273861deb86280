/*
 * Runs the vocal worker client against small shell scripts written into one temporary folder. Each
 * script records the request line it reads on stdin and then prints chosen replies, exits with a
 * chosen status, lingers, crashes or ignores signals. A ClientLog spies on every client signal, so
 * each test sets the worker program, builds the log, calls start and then waits with waitForEnd or
 * the OV_TRY macros before counting signals. The static helpers threadCountFor, requestFor,
 * clampProgress and clampDurationMs are checked directly with table data. The last test runs a
 * separate owner program, kills it, and checks that its worker dies too.
 */
#include "ProcessTree.h"
#include "ProcessWarnings.h"
#include "VocalWorkerClient.h"
#include "TestWait.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cmath>
#include <limits>

using ov::VocalsJob;
using ov::VocalsResult;
using ov::VocalWorkerClient;

namespace {

// Records every signal of one client from the moment it is built, so it must exist before start;
// otherwise it would miss signals sent during start itself, such as the immediate failure in
// missingWorkerFails.
struct ClientLog
{
    explicit ClientLog(VocalWorkerClient* client)
        : progress(client, &VocalWorkerClient::progressChanged)
        , completed(client, &VocalWorkerClient::completed)
        , failed(client, &VocalWorkerClient::failed)
        , cancelled(client, &VocalWorkerClient::cancelled)
        , ended(client, &VocalWorkerClient::workerEnded)
    {
    }

    // Counts the runs that reached an outcome; a run cancelled after its completed reply adds two.
    int terminalCount() const { return int(completed.count() + failed.count() + cancelled.count()); }

    // Each entry's first argument is the fraction; the second, read in replySplitAcrossReads, is
    // the stage text.
    QSignalSpy progress;
    QSignalSpy completed;
    QSignalSpy failed;
    QSignalSpy cancelled;
    // Counts runs whose worker process itself has ended, which can be well after its final reply.
    QSignalSpy ended;
};

// Upper bound for reported durations: 365 days in milliseconds, 31,536,000,000.
constexpr qint64 kYearMs = 365LL * 24 * 60 * 60 * 1000;

// Media for a 185-second file with one stereo mp3 stream; requestFor reads the sample rate and bit
// rate from this stream when the job leaves them unset.
ov::MediaInfo songInfo(int sampleRate, qint64 bitRate)
{
    ov::MediaInfo info;
    info.path = QStringLiteral("/music/song.mp3");
    info.durationMs = 185000;
    info.valid = true;
    ov::AudioStreamInfo stream;
    stream.ordinal = 0;
    stream.codecName = QStringLiteral("mp3");
    stream.sampleRate = sampleRate;
    stream.channels = 2;
    stream.bitRate = bitRate;
    info.audioStreams << stream;
    return info;
}

} // namespace

class tst_VocalWorkerClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void threadCount_data();
    void threadCount();
    void requestLine();
    void requestAutomaticValues();
    void replies_data();
    void replies();
    void hostileNumbers_data();
    void hostileNumbers();
    void clampedValues_data();
    void clampedValues();
    void replySplitAcrossReads();
    void endsOnlyWhenTheProcessHasEnded();
    void writesOneRequestLine();
    void cancelEndsWithCancelledOnly();
    void cancelAfterFinalReply();
    void cancelAsksTheWorkerFirst_data();
    void cancelAsksTheWorkerFirst();
    void missingWorkerFails();
    void startWhileActiveIsIgnored();
    void workerDiesWithTheProgram_data();
    void workerDiesWithTheProgram();

private:
    // A worker that reads its request into request.json, then runs `body` (shell).
    QString fakeWorker(const QString& name, const QString& body);
    bool waitForEnd(VocalWorkerClient& client, const ClientLog& log);

    // Shared by all tests, so scripts and the files they write persist between rows and tests
    // unless they are overwritten or removed.
    QTemporaryDir dir;
};

void tst_VocalWorkerClient::initTestCase()
{
    // Installed before any client exists, so the count checked in cleanupTestCase covers every
    // test.
    ov::test::ProcessWarnings::install();
    QVERIFY(dir.isValid());
}

void tst_VocalWorkerClient::cleanupTestCase()
{
    // destroyedWhileRunning must still be zero after every test has run.
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
    ov::test::ProcessWarnings::uninstall();
}

QString tst_VocalWorkerClient::fakeWorker(const QString& name, const QString& body)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // Returns an empty path when the script cannot be written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    // `IFS= read -r` keeps the first stdin line verbatim, without trimming blanks or treating
    // backslashes specially. Because $0 is the script's own path, the request lands beside the
    // script as "<name>.request". Reading a single line means the script goes on as soon as the
    // newline arrives.
    file.write("#!/bin/sh\nIFS= read -r line\nprintf '%s\\n' \"$line\" > \"$0.request\"\n");
    file.write(body.toUtf8());
    file.write("\n");
    file.close();
    // Owner-only read, write and execute permissions, so the client can run the script directly by
    // its path.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

bool tst_VocalWorkerClient::waitForEnd(VocalWorkerClient& client, const ClientLog& log)
{
    // Requires both that the process is gone and that an outcome signal arrived, since completed
    // can come before the process ends; gives up after 10 seconds and returns false.
    return QTest::qWaitFor([&] { return !client.isActive() && log.terminalCount() > 0; }, 10000);
}

void tst_VocalWorkerClient::threadCount_data()
{
    QTest::addColumn<int>("processors");
    QTest::addColumn<int>("threads");
    // The expected thread count is half the processors, rounded down, but at least 1 and at most
    // 4: 3 gives 1, 9 gives 4 and 16 gives 4.
    static const struct { int processors; int threads; } cases[] = {
        {1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 3}, {8, 4}, {9, 4}, {10, 4}, {16, 4},
    };
    for (const auto& c : cases)
        QTest::addRow("%d", c.processors) << c.processors << c.threads;
}

void tst_VocalWorkerClient::threadCount()
{
    QFETCH(int, processors);
    QFETCH(int, threads);
    QCOMPARE(VocalWorkerClient::threadCountFor(processors), threads);
}

void tst_VocalWorkerClient::requestLine()
{
    VocalsJob job;
    job.media = songInfo(44100, 256000);
    job.outputType = 0;
    job.format = QStringLiteral("FLAC");
    job.bitrateKbps = 320;
    job.sampleRate = 48000;
    job.baseName = QStringLiteral("My Song");
    // Expected in the request as "/out/vocals", without the "." segment and the trailing slash.
    job.outputFolder = QStringLiteral("/out/./vocals/");
    job.overwrite = true;
    job.preview = true;
    job.previewStartMs = 46250;
    job.previewDurationMs = 30000;

    // 8 processors give 4 threads, as in threadCount, and outputType 0 becomes the string
    // "vocals".
    const QJsonObject request = VocalWorkerClient::requestFor(job, 8);
    const QJsonObject expected = QJsonDocument::fromJson(
        R"({"input":"/music/song.mp3","outputFolder":"/out/vocals","baseName":"My Song",
            "format":"FLAC","bitrateKbps":320,"sampleRate":48000,"overwrite":true,
            "outputType":"vocals","durationMs":185000,"preview":true,"previewStartMs":46250,
            "previewDurationMs":30000,"numThreads":4})").object();
    QCOMPARE(request.size(), 13);
    QCOMPARE(request, expected);
}

void tst_VocalWorkerClient::requestAutomaticValues()
{
    VocalsJob job;
    // Bit rate and sample rate stay unset on the job, so the request takes them from the stream:
    // 96000 bit/s becomes 96 kbps and 22050 Hz stays 22050. 6 processors give 3 threads.
    job.media = songInfo(22050, 96000);
    job.outputType = 1;
    QJsonObject request = VocalWorkerClient::requestFor(job, 6);
    QCOMPARE(request.value(QStringLiteral("bitrateKbps")).toInt(), 96);
    QCOMPARE(request.value(QStringLiteral("sampleRate")).toInt(), 22050);
    QCOMPARE(request.value(QStringLiteral("outputType")).toString(), QStringLiteral("instrumental"));
    QCOMPARE(request.value(QStringLiteral("numThreads")).toInt(), 3);

    // With no audio stream to read from, the sample rate falls back to 0 and the bit rate to 192
    // kbps. An outputType of 7, neither 0 nor 1, still maps to "instrumental", and 2 processors
    // give 1 thread.
    job.media.audioStreams.clear();
    job.outputType = 7;
    request = VocalWorkerClient::requestFor(job, 2);
    QCOMPARE(request.value(QStringLiteral("sampleRate")).toInt(), 0);
    QCOMPARE(request.value(QStringLiteral("bitrateKbps")).toInt(), 192);
    QCOMPARE(request.value(QStringLiteral("outputType")).toString(), QStringLiteral("instrumental"));
    QCOMPARE(request.value(QStringLiteral("numThreads")).toInt(), 1);
}

void tst_VocalWorkerClient::replies_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<double>>("progress");
    QTest::addColumn<int>("completed");
    QTest::addColumn<QStringList>("failed");

    // Only lines whose type is exactly "progress" or "completed" count. The CRLF-ended line is
    // accepted, while the blank line, the "Progress" line and the non-JSON line are skipped. The
    // fractional duration 30000.9 is truncated to 30000.
    QTest::newRow("progress then completed")
        << R"(printf '{"type":"progress","progress":0,"stage":"Preparing"}\n{"type":"progress","progress":0.5,"stage":"x"}\r\n\n{"type":"Progress","progress":0.3}\nnot json\n{"type":"completed","vocalsPath":"/o/v.wav","instrumentalPath":"","backend":"b","preview":true,"durationMs":30000.9}\n'; exit 0)"
        << QList<double>{0.0, 0.5} << 1 << QStringList();
    // Inside printf, \\n becomes \n, a JSON escape, so the decoded message holds a real newline.
    // The error reply's message is reported rather than the stderr text "noise".
    QTest::newRow("error reply then status 3")
        << R"(printf '{"type":"error","message":"engine said \"no\"\\nline two"}\n'; echo noise >&2; exit 3)"
        << QList<double>() << 0 << QStringList{QStringLiteral("engine said \"no\"\nline two")};
    // A nonzero exit with neither an error reply nor stderr output fails with an empty message.
    QTest::newRow("status 1 without stderr") << QStringLiteral("exit 1") << QList<double>() << 0
                                             << QStringList{QString()};
    // Without an error reply, a crash fails with the stderr text, trimmed of its surrounding
    // blanks.
    QTest::newRow("crash with stderr")
        << QStringLiteral("echo '  terminate called after bad_alloc  ' >&2; kill -SEGV $$")
        << QList<double>() << 0 << QStringList{QStringLiteral("terminate called after bad_alloc")};
    // A clean exit that never sent completed still fails, with an empty message.
    QTest::newRow("exit 0 without a final reply")
        << QStringLiteral("exit 0") << QList<double>() << 0 << QStringList{QString()};
}

void tst_VocalWorkerClient::replies()
{
    QFETCH(QString, script);
    QFETCH(QList<double>, progress);
    QFETCH(int, completed);
    QFETCH(QStringList, failed);

    VocalWorkerClient client;
    client.setWorkerProgram(fakeWorker(QStringLiteral("replies.sh"), script));
    ClientLog log(&client);
    VocalsJob job;
    job.media = songInfo(44100, 192000);
    client.start(job);
    QVERIFY(waitForEnd(client, log));
    // One more pass of the event loop, so a signal sent after the end would still be counted
    // below.
    QTest::qWait(0);

    QCOMPARE(log.progress.count(), progress.size());
    for (int i = 0; i < progress.size(); ++i)
        QCOMPARE(log.progress.at(i).at(0).toDouble(), progress.at(i));
    QCOMPARE(log.completed.count(), completed);
    if (completed) {
        const auto result = log.completed.first().first().value<VocalsResult>();
        QCOMPARE(result.vocalsPath, QStringLiteral("/o/v.wav"));
        QCOMPARE(result.instrumentalPath, QString());
        QCOMPARE(result.backend, QStringLiteral("b"));
        QCOMPARE(result.preview, true);
        QCOMPARE(result.durationMs, qint64(30000));
    }
    QCOMPARE(log.failed.count(), failed.size());
    for (int i = 0; i < failed.size(); ++i)
        QCOMPARE(log.failed.at(i).at(0).toString(), failed.at(i));
    // No row cancels, so a failing or crashing worker must report only failed.
    QCOMPARE(log.cancelled.count(), 0);
}

void tst_VocalWorkerClient::hostileNumbers_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QList<double>>("progress");
    QTest::addColumn<qint64>("durationMs"); // of the completed reply; -1: none counted
    // Progress is clamped to 0..1, and a text value becomes 0. A number past the double range
    // (1e999) yields no progress signal at all. Durations are truncated toward zero and clamped to
    // 0..kYearMs, and non-numbers, including true and the text "5", become 0.
    static const struct
    {
        const char* name;
        const char* reply;
        QList<double> progress;
        qint64 durationMs;
    } cases[] = {
        {"progress above 1", R"({"type":"progress","progress":1.5})", {1.0}, -1},
        {"progress below 0", R"({"type":"progress","progress":-0.25})", {0.0}, -1},
        {"progress 1e308", R"({"type":"progress","progress":1e308})", {1.0}, -1},
        {"progress -1e308", R"({"type":"progress","progress":-1e308})", {0.0}, -1},
        {"progress as text", R"({"type":"progress","progress":"0.5"})", {0.0}, -1},
        {"progress past a double", R"({"type":"progress","progress":1e999})", {}, -1},
        {"duration 1e19", R"({"type":"completed","durationMs":1e19})", {}, kYearMs},
        {"duration -1e19", R"({"type":"completed","durationMs":-1e19})", {}, 0},
        {"duration 2^63", R"({"type":"completed","durationMs":9223372036854775808})", {}, kYearMs},
        {"duration just over a year", R"({"type":"completed","durationMs":31536000000.5})", {}, kYearMs},
        {"duration a fraction", R"({"type":"completed","durationMs":30000.9})", {}, 30000},
        {"duration below 1", R"({"type":"completed","durationMs":0.4})", {}, 0},
        {"duration as text", R"({"type":"completed","durationMs":"5"})", {}, 0},
        {"duration true", R"({"type":"completed","durationMs":true})", {}, 0},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QByteArray(c.reply) << c.progress << c.durationMs;
}

// Whatever numbers a worker sends, the client passes on a fraction of the job and a
// duration of at most a year (a double outside the 64-bit range cannot become one).
void tst_VocalWorkerClient::hostileNumbers()
{
    QFETCH(QByteArray, reply);
    QFETCH(QList<double>, progress);
    QFETCH(qint64, durationMs);

    // The stand-in prints exactly the given line.
    QFile line(dir.filePath(QStringLiteral("hostile.line")));
    QVERIFY(line.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Writing the reply to a file and having the script cat it keeps the bytes out of shell
    // quoting, so quotes and backslashes arrive unchanged.
    line.write(reply + '\n');
    line.close();
    VocalWorkerClient client;
    client.setWorkerProgram(fakeWorker(QStringLiteral("hostile.sh"),
                                       QStringLiteral("cat '%1'; exit 0").arg(line.fileName())));
    ClientLog log(&client);
    // A default job is enough, since only the handling of the replies is checked.
    client.start(VocalsJob());
    QVERIFY(waitForEnd(client, log));

    QCOMPARE(log.progress.count(), progress.size());
    for (int i = 0; i < progress.size(); ++i)
        QCOMPARE(log.progress.at(i).at(0).toDouble(), progress.at(i));
    // A completed signal is expected exactly when the row gives a duration of zero or more.
    QCOMPARE(log.completed.count(), durationMs >= 0 ? 1 : 0);
    if (durationMs >= 0)
        QCOMPARE(log.completed.first().first().value<VocalsResult>().durationMs, durationMs);
}

void tst_VocalWorkerClient::clampedValues_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("progress");
    QTest::addColumn<qint64>("durationMs");
    const double infinity = std::numeric_limits<double>::infinity();
    // Each value goes through both clamps. NaN gives 0 for both. 2500.7 as a fraction clamps to
    // 1.0 and as milliseconds truncates to 2500, while 0.5 ms truncates to 0.
    QTest::newRow("NaN") << std::nan("") << 0.0 << qint64(0);
    QTest::newRow("+inf") << infinity << 1.0 << kYearMs;
    QTest::newRow("-inf") << -infinity << 0.0 << qint64(0);
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << 1.0 << kYearMs;
    QTest::newRow("0.5") << 0.5 << 0.5 << qint64(0);
    QTest::newRow("2500.7") << 2500.7 << 1.0 << qint64(2500);
    QTest::newRow("a year") << double(kYearMs) << 1.0 << kYearMs;
}

// The cases no JSON text can carry (NaN, infinities) still come out inside.
void tst_VocalWorkerClient::clampedValues()
{
    QFETCH(double, value);
    QFETCH(double, progress);
    QFETCH(qint64, durationMs);
    // Both functions are called statically, so no process is started in this test.
    QCOMPARE(VocalWorkerClient::clampProgress(value), progress);
    QCOMPARE(VocalWorkerClient::clampDurationMs(value), durationMs);
}

void tst_VocalWorkerClient::replySplitAcrossReads()
{
    VocalWorkerClient client;
    // The first printf stops inside the "stage" key and the script sleeps 0.3 s, so the client
    // normally reads half a line first. It must hold that part until the newline arrives and then
    // parse the joined line, whose stage is "half".
    client.setWorkerProgram(fakeWorker(
        QStringLiteral("split.sh"),
        QStringLiteral(R"(printf '{"type":"progress","progress":0.25,"st'; sleep 0.3; printf 'age":"half"}\n{"type":"error","message":"m"}\n'; exit 3)")));
    ClientLog log(&client);
    client.start(VocalsJob());
    QVERIFY(waitForEnd(client, log));
    QCOMPARE(log.progress.count(), 1);
    QCOMPARE(log.progress.first().at(1).toString(), QStringLiteral("half"));
    QCOMPARE(log.failed.count(), 1);
}

// A worker may go on after its final reply; what waits for it (the next run) hears only
// when its process has ended.
void tst_VocalWorkerClient::endsOnlyWhenTheProcessHasEnded()
{
    // The script loops until this file exists, which lets the test decide when the worker's
    // process ends.
    const QString gate = dir.filePath(QStringLiteral("linger.gate"));
    VocalWorkerClient client;
    client.setWorkerProgram(fakeWorker(
        QStringLiteral("linger-then-end.sh"),
        QStringLiteral(R"(printf '{"type":"completed","preview":true}\n'; while [ ! -e '%1' ]; do sleep 0.02; done; exit 0)")
            .arg(gate)));
    ClientLog log(&client);
    client.start(VocalsJob());
    OV_TRY_COMPARE(log.completed.count(), 1, 5000);
    // Completed has arrived but the process still runs, so the client stays active and has not
    // sent workerEnded.
    QVERIFY(client.isActive());
    QCOMPARE(log.ended.count(), 0);
    QVERIFY(QFile(gate).open(QIODevice::WriteOnly));
    OV_TRY_COMPARE(log.ended.count(), 1, 5000);
    QVERIFY(!client.isActive());
    // Exactly one outcome, the completed reply; the process ending afterwards adds no failure.
    QCOMPARE(log.terminalCount(), 1);

    // A cancelled run ends too, after its cancelled().
    client.setWorkerProgram(fakeWorker(QStringLiteral("hang-again.sh"), QStringLiteral("exec sleep 30")));
    // The same log keeps counting, so this run's end brings ended to 2.
    client.start(VocalsJob());
    QVERIFY(client.isActive());
    client.cancel();
    OV_TRY_COMPARE(log.ended.count(), 2, 5000);
    QCOMPARE(log.cancelled.count(), 1);
}

void tst_VocalWorkerClient::writesOneRequestLine()
{
    const QString worker = fakeWorker(QStringLiteral("request.sh"),
                                      QStringLiteral(R"(printf '{"type":"completed"}\n'; exit 0)"));
    VocalWorkerClient client;
    client.setWorkerProgram(worker);
    ClientLog log(&client);
    VocalsJob job;
    job.media = songInfo(44100, 192000);
    client.start(job);
    QVERIFY(waitForEnd(client, log));
    QFile request(worker + QStringLiteral(".request"));
    QVERIFY(request.open(QIODevice::ReadOnly));
    const QByteArray line = request.readAll();
    // read takes only the text up to the first newline. Matching the whole file against the
    // compact JSON plus newline therefore shows that the client sent the request as a single line,
    // built with the machine's ideal thread count.
    QVERIFY(line.endsWith('\n'));
    QCOMPARE(line.count('\n'), 1);
    const QJsonObject expected = VocalWorkerClient::requestFor(job, QThread::idealThreadCount());
    QCOMPARE(line, QJsonDocument(expected).toJson(QJsonDocument::Compact) + '\n');
}

void tst_VocalWorkerClient::cancelEndsWithCancelledOnly()
{
    VocalWorkerClient client;
    client.setWorkerProgram(fakeWorker(
        QStringLiteral("hang.sh"),
        QStringLiteral(R"(printf '{"type":"progress","progress":0,"stage":"s"}\n'; exec sleep 30)")));
    ClientLog log(&client);
    client.start(VocalsJob());
    // Waiting for progress ensures the script has read its request and is running. exec makes
    // sleep replace the shell, so what the cancel sends reaches the process the client started.
    OV_TRY_COMPARE(log.progress.count(), 1, 5000);
    client.cancel();
    QVERIFY(waitForEnd(client, log));
    QCOMPARE(log.cancelled.count(), 1);
    QCOMPARE(log.failed.count(), 0);
    QCOMPARE(log.completed.count(), 0);
}

void tst_VocalWorkerClient::cancelAfterFinalReply()
{
    VocalWorkerClient client;
    client.setWorkerProgram(fakeWorker(
        QStringLiteral("linger.sh"),
        QStringLiteral(R"(printf '{"type":"completed","preview":false}\n'; exec sleep 30)")));
    ClientLog log(&client);
    client.start(VocalsJob());
    // The completed reply is already out while the worker still sleeps, so the run is still active
    // when it is cancelled.
    OV_TRY_COMPARE(log.completed.count(), 1, 5000);
    QVERIFY(client.isActive());
    client.cancel();
    // The run then reports cancelled as well, giving two outcomes, but never failed.
    OV_TRY_COMPARE(log.cancelled.count(), 1, 5000);
    QCOMPARE(log.failed.count(), 0);
}

void tst_VocalWorkerClient::cancelAsksTheWorkerFirst_data()
{
    QTest::addColumn<QString>("onTerm"); // what the worker does when asked to end
    QTest::addColumn<bool>("cleansUp");
    // The real worker removes its files, says why it ended and exits with status 3.
    QTest::newRow("cleans up and says why") << QStringLiteral(
        R"(: > "$0.cleaned"; printf '{"type":"error","message":"stopped by signal 15"}\n'; exit 3)")
                                           << true;
    // One that does not end when asked is killed after a grace time.
    QTest::newRow("does not end") << QString() << false;
}

// A cancel asks the worker to end first, so it can remove its files; the run ends as
// cancelled, whatever the worker says on its way out.
void tst_VocalWorkerClient::cancelAsksTheWorkerFirst()
{
    QFETCH(QString, onTerm);
    QFETCH(bool, cleansUp);
    const QString progress = QStringLiteral(R"(printf '{"type":"progress","progress":0,"stage":"s"}\n')");
    // When onTerm is empty, TERM is ignored and sleep, started by exec, keeps ignoring it, so only
    // the kill after the grace time ends the worker. Otherwise sleep runs in the background under
    // wait, because the shell runs a trap only after a foreground command ends but interrupts wait
    // at once. on_term kills that sleep through $! before running onTerm.
    const QString body = onTerm.isEmpty()
        ? QStringLiteral("trap '' TERM\n%1\nexec sleep 30").arg(progress)
        : QStringLiteral("on_term() { kill $!; %1; }\ntrap on_term TERM\n%2\nsleep 30 &\nwait")
              .arg(onTerm, progress);
    const QString worker = fakeWorker(QStringLiteral("asked.sh"), body);
    // The folder persists across rows, so a marker left by the first row would otherwise show
    // cleanup in the second row that never happened.
    QFile::remove(worker + QStringLiteral(".cleaned"));
    VocalWorkerClient client;
    client.setWorkerProgram(worker);
    ClientLog log(&client);
    client.start(VocalsJob());
    OV_TRY_COMPARE(log.progress.count(), 1, 5000);
    client.cancel();
    // The longer wait leaves room for the grace time before the kill in the "does not end" row.
    OV_TRY_COMPARE(log.ended.count(), 1, 10000);
    QCOMPARE(log.cancelled.count(), 1);
    // The worker's error reply and status 3 on its way out are not reported as a failure.
    QCOMPARE(log.failed.count(), 0);
    QCOMPARE(QFile::exists(worker + QStringLiteral(".cleaned")), cleansUp);
}

void tst_VocalWorkerClient::missingWorkerFails()
{
    VocalWorkerClient client;
    client.setWorkerProgram(dir.filePath(QStringLiteral("no-such-worker")));
    ClientLog log(&client);
    client.start(VocalsJob());
    // Checked right after start, without waiting, so the failure must be sent during start itself.
    QCOMPARE(log.failed.count(), 1);
    QCOMPARE(log.failed.first().first().toString(), QStringLiteral("Unable to start OrvelleVocalWorker"));
    // Waits briefly to show that no second failure follows the first.
    QTest::qWait(50);
    QCOMPARE(log.failed.count(), 1);
    QVERIFY(!client.isActive());
}

void tst_VocalWorkerClient::startWhileActiveIsIgnored()
{
    const QString worker = fakeWorker(QStringLiteral("slow.sh"), QStringLiteral("exec sleep 30"));
    VocalWorkerClient client;
    client.setWorkerProgram(worker);
    ClientLog log(&client);
    client.start(VocalsJob());
    QVERIFY(client.isActive());
    // Ignored while the first run is active; one cancel then ends the only run, so exactly one
    // outcome arrives.
    client.start(VocalsJob());
    client.cancel();
    QVERIFY(waitForEnd(client, log));
    QCOMPARE(log.cancelled.count(), 1);
    QCOMPARE(log.terminalCount(), 1);
}

void tst_VocalWorkerClient::workerDiesWithTheProgram_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGKILL") << int(SIGKILL);
    QTest::newRow("SIGSEGV") << int(SIGSEGV);
}

// A program that is killed cannot stop its worker: the worker must die with it all the same.
void tst_VocalWorkerClient::workerDiesWithTheProgram()
{
    QFETCH(int, signalNumber);
    namespace ProcessTree = ov::test::ProcessTree;
    const QString worker = fakeWorker(QStringLiteral("forever.sh"), QStringLiteral("exec sleep 60"));
    QProcess owner;
    QByteArray said;
    connect(&owner, &QProcess::readyReadStandardOutput, this,
            [&] { said += owner.readAllStandardOutput(); });
    // The owner gets the script as its only argument and is expected to print "ready" once its
    // client's worker runs.
    owner.start(QStringLiteral(VOCAL_CLIENT_OWNER), {worker});
    QVERIFY(owner.waitForStarted(10000));
    OV_TRY_VERIFY(said.contains("ready"), 20000);

    // The worker's PID is taken while its parent is alive, because once the owner dies the worker
    // can no longer be found among the owner's children.
    const QList<qint64> children = ProcessTree::childrenOf(owner.processId());
    QCOMPARE(children.size(), 1);
    ::kill(pid_t(owner.processId()), signalNumber);
    // The signal goes to the owner only; the test never signals the worker. The owner is waited
    // for before its former child is checked.
    QVERIFY(owner.waitForFinished(10000));
    // Polls that PID for up to 10 seconds.
    OV_TRY_VERIFY(!ProcessTree::isAlive(children.first()), 10000);
}

QTEST_GUILESS_MAIN(tst_VocalWorkerClient)
#include "tst_vocalworkerclient.moc"
