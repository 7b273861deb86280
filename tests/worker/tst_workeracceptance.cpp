/*
 * Runs the built worker end to end on generated songs and checks the stems it writes. initTestCase
 * installs a process-warnings hook and makes a 75-second centred mix in the shared media folder.
 * separatesCentredVoice reads that path, while the second test makes its own damaged MP3. Each
 * test sends a JSON request through runWorker, reads the progress lines and the last line's stem
 * paths, and decodes the stems to compare them with the input. cleanupTestCase then requires that
 * no process was destroyed while running before it removes the hook.
 */
#include "ProcessWarnings.h"
#include "TestMedia.h"
#include "WorkerFixtures.h"
#include "WorkerHarness.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace ovworker::test;

// A whole song through the shipped engine and models: a 75-second stereo mix, three chunks.
class tst_WorkerAcceptance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void separatesCentredVoice();
    void partlyDecodableSongGivesStemsOfWhatDecodes();

private:
    // Owns the generated files for the whole run; its lastError explains a failed generation or
    // ffmpeg call.
    ov::test::TestMedia media;
    // Path of the 75-second mix. An empty string means generation failed, which initTestCase turns
    // into a failure.
    QString song;
};

void tst_WorkerAcceptance::initTestCase()
{
    // Installed before any test starts a worker, so the count checked in cleanupTestCase covers
    // every run below.
    ov::test::ProcessWarnings::install();
    song = centredMix(media, QStringLiteral("song.wav"), 75.0);
    QVERIFY2(!song.isEmpty(), qPrintable(media.lastError()));
}

void tst_WorkerAcceptance::cleanupTestCase()
{
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
    ov::test::ProcessWarnings::uninstall();
}

void tst_WorkerAcceptance::separatesCentredVoice()
{
    QTemporaryDir outputDir;
    // "both" asks for both stems, and durationMs matches the mix's 75 seconds so the plan covers
    // the whole song.
    const WorkerRun result = runWorker(
        builtWorker(), QJsonObject{{"input", song},          {"outputFolder", outputDir.path()},
                                   {"baseName", "Song"},     {"format", "WAV"},
                                   {"durationMs", 75000.0},  {"outputType", "both"}});
    QVERIFY2(result.exitCode == 0, result.ending().constData());
    int separated = 0;
    for (const QJsonObject& line : result.ofType(QStringLiteral("progress")))
        if (line.value("stage").toString().startsWith(QLatin1String("Finished audio chunk")))
            ++separated;
    // With 30-second chunks starting every 27 seconds, 75000 ms needs starts at 0, 27000 and
    // 54000. The third ends exactly at 75000, so there are three chunks.
    QCOMPARE(separated, 3);

    const QString vocalsPath = result.last().value("vocalsPath").toString();
    const QString instrumentalPath = result.last().value("instrumentalPath").toString();
    for (const QString& path : {vocalsPath, instrumentalPath}) {
        QVERIFY(QFileInfo::exists(path));
        const qint64 ms = probeDurationMs(path);
        // Each stem, as probed from its file, must be within 50 ms of the 75000 ms input.
        QVERIFY2(std::abs(ms - 75000) <= 50, qPrintable(QString("%1: %2 ms").arg(path).arg(ms)));
    }

    const QVector<float> mix = decodeStereo(song);
    const QVector<float> vocals = decodeStereo(vocalsPath);
    const QVector<float> instrumental = decodeStereo(instrumentalPath);
    // Equal sample counts let the loop below subtract the stems from the mix sample by sample.
    QCOMPARE(vocals.size(), mix.size());
    QCOMPARE(instrumental.size(), mix.size());

    // The centred voice goes to the vocals, the hard-panned chord to the instrumental.
    const double voiceRatio = toneEnergy(vocals, 660) / toneEnergy(instrumental, 660);
    // A ratio over 100 means the 660 Hz voice is more than 20 dB stronger in the vocals than in
    // the instrumental. Each chord tone below must show the same margin the other way.
    QVERIFY2(voiceRatio > 100, qPrintable(QString::number(voiceRatio)));
    for (const double chordHz : {220.0, 277.0, 330.0, 415.0}) {
        const double chordRatio = toneEnergy(instrumental, chordHz) / toneEnergy(vocals, chordHz);
        QVERIFY2(chordRatio > 100, qPrintable(QString("%1 Hz: %2").arg(chordHz).arg(chordRatio)));
    }

    // The stems add up to the mix, joins included.
    double signal = 0;
    double error = 0;
    // Adds up the mix's energy and the energy of vocals plus instrumental minus mix over every
    // interleaved sample, so the chunk joins are measured along with the rest.
    for (int i = 0; i < mix.size(); ++i) {
        signal += double(mix[i]) * mix[i];
        const double difference = double(vocals[i]) + instrumental[i] - mix[i];
        error += difference * difference;
    }
    // The residual must stay more than 30 dB below the mix, that is, under a thousandth of its
    // energy.
    QVERIFY2(error < signal * 1e-3, qPrintable(QString("error/signal %1").arg(error / signal)));
    qInfo("voice %.1f dB louder in the vocals; stems sum to the mix within %.1f dB",
          10 * std::log10(voiceRatio), 10 * std::log10(error / signal));
}

// An MP3 whose second half is damaged: ffprobe still reads the whole length from its header,
// ffmpeg decodes only the first half and exits with 0. Chunks planned from the probe's length
// would start past the decodable end and come back empty.
void tst_WorkerAcceptance::partlyDecodableSongGivesStemsOfWhatDecodes()
{
    // At 34 seconds the full length would need two chunks (34000 > 30000), while the roughly 17
    // seconds that still decode fit in one.
    const QString wav = centredMix(media, QStringLiteral("damaged-source.wav"), 34.0);
    QVERIFY2(!wav.isEmpty(), qPrintable(media.lastError()));
    const QString mp3 = media.filePath(QStringLiteral("damaged.mp3"));
    QVERIFY2(media.runFfmpeg({"-i", wav, "-c:a", "libmp3lame", "-b:a", "128k", mp3}),
             qPrintable(media.lastError()));
    QFile file(mp3);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Zeroes everything from the middle byte to the end without changing the file's size, so the
    // header still describes the whole song.
    const qint64 half = file.size() / 2;
    QVERIFY(file.seek(half));
    file.write(QByteArray(file.size() - half, '\0'));
    file.close();

    const qint64 probedMs = probeDurationMs(mp3);
    QVERIFY2(probedMs > 33000, qPrintable(QString::number(probedMs)));
    const QVector<float> decodable = decodeStereo(mp3);
    // Interleaved stereo at 44100 Hz: 17 s is 1,499,400 samples, which is 749,700 frames and 17000
    // ms.
    const qint64 decodedMs = decodable.size() / 2 * 1000 / 44100;
    QVERIFY2(decodedMs > 14000 && decodedMs < 20000, qPrintable(QString::number(decodedMs)));

    QTemporaryDir outputDir;
    const WorkerRun result = runWorker(
        builtWorker(), QJsonObject{{"input", mp3},           {"outputFolder", outputDir.path()},
                                   {"baseName", "Damaged"},  {"format", "WAV"},
                                   {"durationMs", double(probedMs)}, {"numThreads", 4}});
    QVERIFY2(result.exitCode == 0, result.ending().constData());
    // One chunk covers what decodes; the probe's length would have asked for two.
    QStringList finished;
    for (const QJsonObject& line : result.ofType(QStringLiteral("progress")))
        if (line.value("stage").toString().startsWith(QLatin1String("Finished audio chunk")))
            finished << line.value("stage").toString();
    QCOMPARE(finished, QStringList{"Finished audio chunk 1 of 1"});
    const QJsonObject completed = result.last();
    // The completion record's duration must match the decoded length within a millisecond, not the
    // probed length.
    QVERIFY(std::abs(qint64(completed.value("durationMs").toDouble()) - decodedMs) <= 1);

    QVector<float> sum;
    for (const char* key : {"vocalsPath", "instrumentalPath"}) {
        const QString path = completed.value(key).toString();
        const qint64 ms = probeDurationMs(path);
        QVERIFY2(std::abs(ms - decodedMs) <= 50, qPrintable(QString("%1: %2 ms").arg(path).arg(ms)));
        const QVector<float> stem = decodeStereo(path);
        // Each stem must hold exactly as many samples as were decoded from the damaged file, so
        // the sum below lines up.
        QCOMPARE(stem.size(), decodable.size());
        if (sum.isEmpty())
            sum = stem;
        else
            for (int i = 0; i < sum.size(); ++i)
                sum[i] += stem[i];
    }
    double signal = 0;
    double error = 0;
    for (int i = 0; i < decodable.size(); ++i) {
        signal += double(decodable[i]) * decodable[i];
        error += double(sum[i] - decodable[i]) * (sum[i] - decodable[i]);
    }
    // The same 30 dB bound as for the whole song, measured against what ffmpeg decodes rather than
    // against the source WAV.
    QVERIFY2(error < signal * 1e-3, qPrintable(QString("error/signal %1").arg(error / signal)));
}

QTEST_GUILESS_MAIN(tst_WorkerAcceptance)
#include "tst_workeracceptance.moc"
