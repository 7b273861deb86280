#include "ProcessWarnings.h"
#include "TestMedia.h"
#include "TestWait.h"
#include "WorkerCommands.h"
#include "WorkerFixtures.h"
#include "WorkerHarness.h"
#include "WaveHeader.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace ovworker;
using namespace ovworker::test;

// Joining in stages with real audio: the staged command lines give exactly what one join of
// every chunk gives, and the worker goes through stages when its group size is lowered.
class tst_WorkerJoin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stagedJoinMatchesOneJoin_data();
    void stagedJoinMatchesOneJoin();
    void workerJoinsInStages();

private:
    // Runs every join of `steps` with the real ffmpeg.
    bool runJoins(const QList<JoinStep>& steps);

    ov::test::TestMedia media;
    ChunkPlan pieces;
    QByteArray oneJoin; // the file of all pieces joined by a single ffmpeg
};

void tst_WorkerJoin::initTestCase()
{
    ov::test::ProcessWarnings::install();
    // Six pieces laid out as the worker's chunks are: each overlaps the next by the
    // cross-fade, every piece but the last is longer than two cross-fades, and the last is
    // shorter than the others. Different tones and noise, so that a misplaced piece shows.
    // One ffmpeg writes them all.
    const qint64 step = 4000;
    QStringList args;
    QStringList graph;
    for (int i = 0; i < 6; ++i) {
        const qint64 length = i < 5 ? 7000 : 3500;
        const QString seconds = WorkerCommands::seconds(length);
        args << "-f" << "lavfi" << "-i"
             << QStringLiteral("sine=frequency=%1:sample_rate=44100:duration=%2")
                    .arg(220 + 97 * i)
                    .arg(seconds)
             << "-f" << "lavfi" << "-i"
             << QStringLiteral("anoisesrc=r=44100:a=0.1:seed=%1:d=%2").arg(i + 1).arg(seconds);
        graph << QStringLiteral("[%1][%2]amix=2,pan=stereo|c0=c0|c1=0.6*c0+0.1*c1[p%3]")
                     .arg(2 * i)
                     .arg(2 * i + 1)
                     .arg(i);
        pieces.startsMs.append(step * i);
        pieces.lengthsMs.append(length);
        pieces.vocalsPaths.append(media.filePath(QStringLiteral("piece_%1.wav").arg(i)));
    }
    args << "-filter_complex" << graph.join(QLatin1Char(';'));
    for (int i = 0; i < 6; ++i)
        args << "-map" << QStringLiteral("[p%1]").arg(i) << "-c:a" << "pcm_s16le"
             << pieces.vocalsPaths.at(i);
    QVERIFY2(media.runFfmpeg(args), qPrintable(media.lastError()));

    const QString reference = media.filePath(QStringLiteral("one-join.wav"));
    QVERIFY(runJoins({{pieces.vocalsPaths, reference, 0}}));
    const std::optional<WaveHeader> header = readWaveHeader(reference);
    QVERIFY(header);
    QCOMPARE(header->frames(), qint64(1036350)); // 5 x 4000 ms + 3500 ms at 44.1 kHz
    QFile file(reference);
    QVERIFY(file.open(QIODevice::ReadOnly));
    oneJoin = file.readAll();
}

void tst_WorkerJoin::cleanupTestCase()
{
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
    ov::test::ProcessWarnings::uninstall();
}

bool tst_WorkerJoin::runJoins(const QList<JoinStep>& steps)
{
    for (const JoinStep& step : steps) {
        QProcess ffmpeg;
        ffmpeg.start(ov::test::TestMedia::ffmpegProgram(),
                     WorkerCommands::joiningArguments(step.inputs, step.output));
        ffmpeg.closeWriteChannel();
        if (!ov::test::finishes(ffmpeg, 30000) || ffmpeg.exitStatus() != QProcess::NormalExit
            || ffmpeg.exitCode() != 0) {
            qWarning("%s", ffmpeg.readAllStandardError().constData());
            return false;
        }
    }
    return true;
}

void tst_WorkerJoin::stagedJoinMatchesOneJoin_data()
{
    QTest::addColumn<int>("groupSize");
    QTest::addColumn<int>("joins");
    QTest::newRow("groups of 2: three stages, a piece passed through") << 2 << 5;
    QTest::newRow("groups of 4: a group of 4 and a group of 2") << 4 << 3;
}

void tst_WorkerJoin::stagedJoinMatchesOneJoin()
{
    QFETCH(int, groupSize);
    QFETCH(int, joins);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString stem = QDir(work.path()).filePath(QStringLiteral("vocals_stitched.wav"));
    const QList<JoinStep> steps = WorkerCommands::joinSteps(
        pieces, pieces.vocalsPaths, work.path(), QStringLiteral("vocals"), stem, groupSize);
    QCOMPARE(steps.size(), joins);
    QVERIFY(runJoins(steps));
    QFile staged(stem);
    QVERIFY(staged.open(QIODevice::ReadOnly));
    const QByteArray bytes = staged.readAll();
    QCOMPARE(bytes.size(), oneJoin.size());
    QVERIFY(bytes == oneJoin); // byte for byte, every sample included
}

// The worker with its group size lowered to 2 through the test-only variable: a 58-second
// song (three chunks) joins chunks 1 and 2 first and that result with chunk 3 after, and the
// stems still have every sample of the song and add up to it.
void tst_WorkerJoin::workerJoinsInStages()
{
    const QString song = centredMix(media, QStringLiteral("song.wav"), 58.0);
    QVERIFY2(!song.isEmpty(), qPrintable(media.lastError()));
    AppFolder app;
    QVERIFY(app.isValid());
    QTemporaryDir logDir;
    const QString log = QDir(logDir.path()).filePath(QStringLiteral("outputs.txt"));
    QVERIFY(AppFolder::writeScript(
        QDir(app.toolsDir()).filePath(QStringLiteral("ffmpeg")),
        "for last; do :; done\nprintf '%s\\n' \"${last##*/}\" >> '" + log.toLocal8Bit()
            + "'\nexec '" + ov::test::TestMedia::ffmpegProgram().toLocal8Bit() + "' \"$@\"\n"));

    QTemporaryDir outputDir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVELLE_WORKER_JOIN_GROUP_SIZE"), QStringLiteral("2"));
    const QJsonObject request{{"input", song},      {"outputFolder", outputDir.path()},
                              {"baseName", "Song"}, {"format", "WAV"},
                              {"durationMs", 58000}, {"numThreads", 2}};
    const WorkerRun result = runWorker(
        app.worker(), QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n', false,
        environment);
    QVERIFY2(result.exitCode == 0, result.ending().constData());

    QFile outputs(log);
    QVERIFY(outputs.open(QIODevice::ReadOnly));
    QStringList joins;
    for (const QByteArray& line : outputs.readAll().split('\n'))
        if (line.contains("join") || line.contains("stitched"))
            joins << QString::fromUtf8(line);
    QCOMPARE(joins, (QStringList{"vocals_join_1_000.wav", "vocals_stitched.wav",
                                 "instrumental_join_1_000.wav", "instrumental_stitched.wav"}));
    double previous = 0.0;
    for (const QJsonObject& line : result.ofType(QStringLiteral("progress"))) {
        QVERIFY(line.value("progress").toDouble() >= previous);
        previous = line.value("progress").toDouble();
    }

    const QVector<float> mix = decodeStereo(song);
    const QVector<float> vocals = decodeStereo(result.last().value("vocalsPath").toString());
    const QVector<float> instrumental =
        decodeStereo(result.last().value("instrumentalPath").toString());
    QCOMPARE(vocals.size(), mix.size());
    QCOMPARE(instrumental.size(), mix.size());
    double signal = 0;
    double error = 0;
    for (int i = 0; i < mix.size(); ++i) {
        signal += double(mix[i]) * mix[i];
        const double difference = double(vocals[i]) + instrumental[i] - mix[i];
        error += difference * difference;
    }
    QVERIFY2(error < signal * 1e-3, qPrintable(QString("error/signal %1").arg(error / signal)));
    // The voice stays in the vocals across the stage boundary (chunk 2 to chunk 3).
    const qsizetype tail = 2 * 44100 * 50; // from 50 s on
    const QVector<float> vocalsTail = vocals.mid(tail);
    const QVector<float> instrumentalTail = instrumental.mid(tail);
    QVERIFY(toneEnergy(vocalsTail, 660) > 100 * toneEnergy(instrumentalTail, 660));
}

QTEST_GUILESS_MAIN(tst_WorkerJoin)
#include "tst_workerjoin.moc"
