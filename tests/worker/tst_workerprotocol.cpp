/*
 * Drives the built worker as a child process through its line protocol: one JSON request on
 * standard input, JSON lines back on standard output, then an exit code. Requests that are broken
 * or name unknown outputs must end with exit code 2, the exact invalid-request line and no work
 * folder. A request that parses but fails in ffmpeg ends with 3. Good requests run on two
 * generated centred mixes and are checked for the completion object, output names, durations,
 * stage texts and progress fractions of one- and two-chunk runs. Every run points TMPDIR at
 * workRoot so each test can check that no work folder was left behind.
 */
#include "ProcessWarnings.h"
#include "TestMedia.h"
#include "WorkerFixtures.h"
#include "WorkerHarness.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace ovworker::test;

namespace {

// Compared byte for byte against the whole standard output, so the worker must print this one
// line, with this key order and trailing newline, and nothing else.
const QByteArray kInvalidLine = "{\"type\":\"error\",\"message\":\"Invalid JSON request\"}\n";

// Consecutive duplicates removed: the steps a run went through.
QStringList stagesOf(const WorkerRun& run)
{
    // Only neighbouring repeats collapse: stages A, A, B, A give A, B, A, so a stage that comes
    // back later still shows and the expected lists catch steps out of order.
    QStringList stages;
    for (const QJsonObject& line : run.ofType(QStringLiteral("progress"))) {
        const QString stage = line.value(QStringLiteral("stage")).toString();
        if (stages.isEmpty() || stages.last() != stage)
            stages.append(stage);
    }
    return stages;
}

// The fraction of the first progress line with this stage text.
double fractionAt(const WorkerRun& run, const QString& stage)
{
    for (const QJsonObject& line : run.ofType(QStringLiteral("progress")))
        if (line.value(QStringLiteral("stage")).toString() == stage)
            return line.value(QStringLiteral("progress")).toDouble();
    // No expected fraction is negative, so when the stage never appears fuzzyEqual fails instead
    // of matching by chance.
    return -1.0;
}

bool fuzzyEqual(double a, double b)
{
    // An absolute tolerance is enough for sums such as 0.08 + 0.07 / 2 that are computed in
    // doubles on both sides.
    return std::abs(a - b) < 1e-5;
}

} // namespace

class tst_WorkerProtocol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void invalidRequest_data();
    void invalidRequest();
    void emptyObjectFailsInPreparation();
    void unknownOutputNamesAreRefused_data();
    void unknownOutputNamesAreRefused();
    void requestReading_data();
    void requestReading();
    void singleChunkSequence();
    void twoChunkSequence();

private:
    // The base request for the short mix; keys in `extra` replace these defaults because
    // QJsonObject::insert overwrites an existing key.
    QJsonObject request(const QJsonObject& extra) const;
    WorkerRun run(const QJsonObject& request);

    ov::test::TestMedia media;
    QTemporaryDir workRoot; // TMPDIR of the worker, so its work folders can be looked at
    QTemporaryDir outputRoot;
    QString shortMix;
    QString longMix;
    // Shared by run() and unknownOutputNamesAreRefused, so no two runs ever write into the same
    // numbered folder.
    int outputCounter = 0;
};

void tst_WorkerProtocol::initTestCase()
{
    ov::test::ProcessWarnings::install();
    QVERIFY(QFileInfo(builtWorker()).isExecutable());
    shortMix = centredMix(media, QStringLiteral("short.wav"), 2.0);
    QVERIFY2(!shortMix.isEmpty(), qPrintable(media.lastError()));
    longMix = centredMix(media, QStringLiteral("long.wav"), 31.0);
    QVERIFY2(!longMix.isEmpty(), qPrintable(media.lastError()));
}

void tst_WorkerProtocol::cleanupTestCase()
{
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
    ov::test::ProcessWarnings::uninstall();
}

QJsonObject tst_WorkerProtocol::request(const QJsonObject& extra) const
{
    QJsonObject object{{"input", shortMix}, {"durationMs", 2000}, {"baseName", "Song"},
                       {"numThreads", 2}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

WorkerRun tst_WorkerProtocol::run(const QJsonObject& request)
{
    QJsonObject withFolder = request;
    // A request that names its own folder keeps it; otherwise each run gets a fresh numbered
    // folder, so its output names cannot clash with an earlier run's files.
    if (!withFolder.contains(QStringLiteral("outputFolder"))) {
        const QString folder = QDir(outputRoot.path()).filePath(QString::number(++outputCounter));
        QDir().mkpath(folder);
        withFolder.insert(QStringLiteral("outputFolder"), folder);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), workRoot.path());
    // The request goes as compact one-line JSON with a newline, and standard input stays open, so
    // the worker has to act on the first line alone.
    return runWorker(builtWorker(),
                     QJsonDocument(withFolder).toJson(QJsonDocument::Compact) + '\n', false,
                     environment);
}

void tst_WorkerProtocol::invalidRequest_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("closeInput");
    // Only this row closes standard input, and it sends no text; every other row leaves the input
    // open after what it sends.
    QTest::newRow("closed without text") << QByteArray() << true;
    QTest::newRow("empty line") << QByteArray("\n") << false;
    QTest::newRow("array") << QByteArray("[1,2]\n") << false;
    QTest::newRow("number") << QByteArray("42\n") << false;
    QTest::newRow("quoted string") << QByteArray("\"text\"\n") << false;
    QTest::newRow("broken object") << QByteArray("{\"input\":\n") << false;
    // Only the first line counts: an empty first line is refused even though a valid object
    // follows it.
    QTest::newRow("object on second line") << QByteArray("\n{}\n") << false;
}

void tst_WorkerProtocol::invalidRequest()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, closeInput);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), workRoot.path());
    const WorkerRun result = runWorker(builtWorker(), input, closeInput, environment);
    QVERIFY(result.finished);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    // Exit code 2 marks a refused request, apart from 3 for a request that fails later (see
    // emptyObjectFailsInPreparation).
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.standardOutput, kInvalidLine);
    QVERIFY(result.standardError.isEmpty());
    QVERIFY(QDir(workRoot.path()).isEmpty()); // no work folder was made
}

void tst_WorkerProtocol::emptyObjectFailsInPreparation()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), workRoot.path());
    // The "\r\n" ending must still parse as an object: the run reaches preparation and ends with
    // 3, not 2.
    const WorkerRun result = runWorker(builtWorker(), QByteArray("{}\r\n"), false, environment);
    QCOMPARE(result.exitCode, 3);
    // One progress line at 0 and then the error, so the failure comes after preparation has begun.
    QCOMPARE(result.lines.size(), 2);
    QCOMPARE(result.lines.first().value("progress").toDouble(), 0.0);
    QCOMPARE(result.lines.first().value("stage").toString(),
             QStringLiteral("Preparing audio for the separation model..."));
    const QJsonObject error = result.last();
    QCOMPARE(error.value("type").toString(), QStringLiteral("error"));
    // ffmpeg's own words, not one of the worker's texts.
    const QString message = error.value("message").toString();
    QVERIFY(!message.isEmpty());
    QVERIFY2(!message.contains(QLatin1String("vocal-separation")), qPrintable(message));
    QVERIFY(QDir(workRoot.path()).isEmpty()); // work folder removed after the failure
}

// Output names are built from "outputType" and "format": anything but the known words is
// refused like a broken request, before a work folder or a child exists.
void tst_WorkerProtocol::unknownOutputNamesAreRefused_data()
{
    QTest::addColumn<QJsonObject>("extra");
    // The two climbing values would leave the output folder if joined into a file name; "Both" and
    // "opus" are plain unknown words, refused in the same way.
    QTest::newRow("type climbs out") << QJsonObject{{"outputType", "/../../esc1"}};
    QTest::newRow("format climbs out") << QJsonObject{{"format", "wav/../../../esc3.wav"}};
    QTest::newRow("type Both") << QJsonObject{{"outputType", "Both"}};
    QTest::newRow("format opus") << QJsonObject{{"format", "opus"}};
}

void tst_WorkerProtocol::unknownOutputNamesAreRefused()
{
    QFETCH(QJsonObject, extra);
    // Three levels deep, so that a name climbing out still lands inside `root`.
    const QString root = QDir(outputRoot.path()).filePath(QString::number(++outputCounter));
    const QString folder = QDir(root).filePath(QStringLiteral("a/b/c"));
    QVERIFY(QDir().mkpath(folder));
    QJsonObject object = request(extra);
    object.insert(QStringLiteral("outputFolder"), folder);
    // With overwrite set, an existing-file check cannot be what refuses the run; only the name
    // itself can.
    object.insert(QStringLiteral("overwrite"), true);

    const WorkerRun result = run(object);
    QVERIFY(result.finished);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.standardOutput, kInvalidLine);
    QVERIFY(result.standardError.isEmpty());
    QVERIFY(QDir(workRoot.path()).isEmpty());
    // Searches the whole tree under root, hidden files included, so a file written by a climbing
    // name is found anywhere; the failure message names the first one.
    QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QVERIFY2(!files.hasNext(), qPrintable(files.hasNext() ? files.next() : QString()));
}

// Whole runs through the real engine and models on a 2-second song.
void tst_WorkerProtocol::requestReading_data()
{
    // Each row's extras are merged by request(); the expected names are the file names of
    // vocalsPath and instrumentalPath in the completed line.
    QTest::addColumn<QJsonObject>("extra");
    QTest::addColumn<QString>("firstStage");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<QString>("vocalsName");       // empty: no vocals file
    QTest::addColumn<QString>("instrumentalName"); // empty: no instrumental file

    const QString normal = QStringLiteral("Preparing audio for the separation model...");
    // With no "format", both stems are written, as MP3.
    QTest::newRow("both") << QJsonObject{} << normal << false << qint64(2000)
                          << "Song_vocals.mp3" << "Song_instrumental.mp3";
    QTest::newRow("vocals only") << QJsonObject{{"outputType", "vocals"}} << normal << false
                                 << qint64(2000) << "Song_vocals.mp3" << "";
    // A preview changes the first stage text and cuts the output to previewDurationMs. Format
    // words are taken in any case, but the extension is always lower case.
    QTest::newRow("preview true")
        << QJsonObject{{"preview", true}, {"previewDurationMs", 1000}, {"outputType", "vocals"},
                       {"format", "wav"}}
        << "Preparing preview audio..." << true << qint64(1000) << "Song_vocals.wav" << "";
    // "preview" must be JSON true: the number 1 leaves a normal run, with the full duration and
    // the normal first stage.
    QTest::newRow("preview as number is false")
        << QJsonObject{{"preview", 1}, {"outputType", "instrumental"}, {"format", "FLAC"}}
        << normal << false << qint64(2000) << "" << "Song_instrumental.flac";
    QTest::newRow("duration rounded")
        << QJsonObject{{"durationMs", 1999.5}, {"outputType", "vocals"}, {"format", "M4A"}}
        << normal << false << qint64(2000) << "Song_vocals.m4a" << "";
    // Without preview true, previewDurationMs is ignored and the full 2000 ms is kept; 16 threads
    // on a 2-second song still succeeds.
    QTest::newRow("preview longer than song")
        << QJsonObject{{"previewDurationMs", 5000}, {"outputType", "vocals"}, {"format", "ogg"},
                       {"numThreads", 16}}
        << normal << false << qint64(2000) << "Song_vocals.ogg" << "";
}

void tst_WorkerProtocol::requestReading()
{
    QFETCH(QJsonObject, extra);
    QFETCH(QString, firstStage);
    QFETCH(bool, preview);
    QFETCH(qint64, durationMs);
    QFETCH(QString, vocalsName);
    QFETCH(QString, instrumentalName);

    const WorkerRun result = run(request(extra));
    QVERIFY2(result.exitCode == 0, result.ending().constData());
    QCOMPARE(result.lines.size(), result.rawLines.size()); // every line is one JSON object
    QCOMPARE(result.lines.first().value("stage").toString(), firstStage);
    const QJsonObject completed = result.last();
    QCOMPARE(completed.value("type").toString(), QStringLiteral("completed"));
    // QJsonObject::keys() comes back sorted, so this pins the exact set of six keys, no more and
    // no fewer.
    QCOMPARE(completed.keys(), (QStringList{"backend", "durationMs", "instrumentalPath", "preview",
                                            "type", "vocalsPath"}));
    // A raw-text check that backend is the first key written on the wire.
    QVERIFY(result.rawLines.last().startsWith(QLatin1String("{\"backend\":")));
    QCOMPARE(completed.value("backend").toString(), QStringLiteral("orvelle-separation-v1"));
    QCOMPARE(completed.value("preview").toBool(), preview);
    QCOMPARE(qint64(completed.value("durationMs").toDouble()), durationMs);
    const QString vocals = completed.value("vocalsPath").toString();
    const QString instrumental = completed.value("instrumentalPath").toString();
    QCOMPARE(QFileInfo(vocals).fileName(), vocalsName);
    QCOMPARE(QFileInfo(instrumental).fileName(), instrumentalName);
    // An empty path means the stem was not asked for; only the stems that were written are checked
    // for an absolute path and a length within 80 ms.
    for (const QString& path : {vocals, instrumental}) {
        if (path.isEmpty())
            continue;
        QVERIFY(QFileInfo(path).isAbsolute());
        QVERIFY2(std::abs(probeDurationMs(path) - durationMs) < 80, qPrintable(path));
    }
    // The completed object must come straight after a final progress line at 1.0.
    const QJsonObject beforeLast = result.lines.at(result.lines.size() - 2);
    QCOMPARE(beforeLast.value("stage").toString(), QStringLiteral("Completed"));
    QCOMPARE(beforeLast.value("progress").toDouble(), 1.0);
    QVERIFY(QDir(workRoot.path()).isEmpty());
}

void tst_WorkerProtocol::singleChunkSequence()
{
    const WorkerRun result = run(request({}));
    QCOMPARE(result.exitCode, 0);
    // With a single chunk, no per-chunk preparing stage and no joining stage appear.
    QCOMPARE(stagesOf(result),
             (QStringList{"Preparing audio for the separation model...",
                          "Separating audio chunk 1 of 1...", "Finished audio chunk 1 of 1",
                          "Model separation complete. Preparing output tracks...",
                          "Encoding vocals track...", "Encoding instrumental track...",
                          "Completed"}));
    // The single-chunk scale as these checks pin it: preparation at or below 0.08, separation from
    // 0.15, finished at 0.78, output preparation and vocals encoding at 0.86, and instrumental
    // encoding at 0.93.
    QVERIFY(fuzzyEqual(fractionAt(result, "Separating audio chunk 1 of 1..."), 0.15));
    QVERIFY(fuzzyEqual(fractionAt(result, "Finished audio chunk 1 of 1"), 0.78));
    QVERIFY(fuzzyEqual(fractionAt(result, "Model separation complete. Preparing output tracks..."),
                       0.86));
    QVERIFY(fuzzyEqual(fractionAt(result, "Encoding vocals track..."), 0.86));
    QVERIFY(fuzzyEqual(fractionAt(result, "Encoding instrumental track..."), 0.93));

    double previous = 0.0;
    int separatingLines = 0;
    for (const QJsonObject& line : result.ofType("progress")) {
        const double fraction = line.value("progress").toDouble();
        // Progress never goes back and never passes 1.0, on every line and not only on the first
        // line of each stage.
        QVERIFY(fraction >= previous && fraction <= 1.0);
        previous = fraction;
        const QString stage = line.value("stage").toString();
        if (stage.startsWith(QLatin1String("Preparing audio for")))
            QVERIFY(fraction <= 0.08 + 1e-9);
        if (stage.startsWith(QLatin1String("Separating")))
            ++separatingLines;
    }
    // The one chunk is reported as separating on exactly one line.
    QCOMPARE(separatingLines, 1);
}

void tst_WorkerProtocol::twoChunkSequence()
{
    const WorkerRun result =
        run(request({{"input", longMix}, {"durationMs", 31000}, {"format", "wav"}}));
    QVERIFY2(result.exitCode == 0, result.ending().constData());
    QCOMPARE(stagesOf(result),
             (QStringList{"Preparing audio for the separation model...",
                          "Preparing audio chunk 1 of 2...", "Separating audio chunk 1 of 2...",
                          "Finished audio chunk 1 of 2", "Preparing audio chunk 2 of 2...",
                          "Separating audio chunk 2 of 2...", "Finished audio chunk 2 of 2",
                          "Joining vocal chunks...", "Joining instrumental chunks...",
                          "Model separation complete. Preparing output tracks...",
                          "Encoding vocals track...", "Encoding instrumental track...",
                          "Completed"}));
    // The chunks split 0.08 to 0.78 evenly, 0.35 each. Separating starts 0.035 into a chunk's
    // share, and its end is the next chunk's start. For example, chunk 2 separates at 0.08 + 0.35
    // + 0.035 = 0.465, written as 0.08 + 0.77 / 2.
    QVERIFY(fuzzyEqual(fractionAt(result, "Preparing audio chunk 1 of 2..."), 0.08));
    QVERIFY(fuzzyEqual(fractionAt(result, "Separating audio chunk 1 of 2..."), 0.08 + 0.07 / 2));
    QVERIFY(fuzzyEqual(fractionAt(result, "Finished audio chunk 1 of 2"), 0.08 + 0.7 / 2));
    QVERIFY(fuzzyEqual(fractionAt(result, "Preparing audio chunk 2 of 2..."), 0.08 + 0.7 / 2));
    QVERIFY(fuzzyEqual(fractionAt(result, "Separating audio chunk 2 of 2..."), 0.08 + 0.77 / 2));
    // Joining fills 0.78 to 0.86: vocals from 0.78, instrumental from 0.82, before output
    // preparation begins.
    QVERIFY(fuzzyEqual(fractionAt(result, "Joining vocal chunks..."), 0.78));
    QVERIFY(fuzzyEqual(fractionAt(result, "Joining instrumental chunks..."), 0.82));
    double previous = 0.0;
    for (const QJsonObject& line : result.ofType("progress")) {
        QVERIFY(line.value("progress").toDouble() >= previous);
        previous = line.value("progress").toDouble();
    }
    // The engine's stems are as long as their chunks, so the last cross-fade keeps the tail.
    const QJsonObject completed = result.last();
    for (const char* key : {"vocalsPath", "instrumentalPath"}) {
        const QString path = completed.value(key).toString();
        // A tighter 50 ms bound than the single-chunk runs, so a tail lost in the join would show.
        QVERIFY2(std::abs(probeDurationMs(path) - 31000) < 50, qPrintable(path));
    }
    QVERIFY(QDir(workRoot.path()).isEmpty());
}

QTEST_GUILESS_MAIN(tst_WorkerProtocol)
#include "tst_workerprotocol.moc"
