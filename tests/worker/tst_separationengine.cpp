/*
 * Runs the separation engine on its own, with its command-line flags. stemsMatchInput builds short
 * inputs with ffmpeg and uses ffprobe to check that both stems are 44.1 kHz stereo with the
 * expected frame count. For 44.1 kHz inputs it also checks that vocals plus accompaniment rebuild
 * the input. refusesWithMessage spoils one argument, model or input per row, then expects a given
 * exit code, a message on standard error and no output files. runEngine clears the two fixed
 * output paths before each run, so each check sees only that run's files.
 */
#include "ProcessWarnings.h"
#include "TestMedia.h"
#include "TestWait.h"
#include "WorkerFixtures.h"
#include "WorkerHarness.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cmath>

using namespace ovworker::test;

namespace {

// The outcome of one engine run; the defaults stand when the engine did not finish in time.
struct EngineRun {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString standardError;
};

// These are stream facts as ffprobe prints them. A field keeps its 0 or -1 default when the probe
// fails or its key is missing, and frames is 0 when duration_ts is N/A.
struct StreamFacts {
    int sampleRate = 0;
    int channels = 0;
    qint64 frames = -1;
};

StreamFacts probeStream(const QString& path)
{
    QProcess probe;
    probe.start(ov::test::TestMedia::ffprobeProgram(),
                {"-v", "error", "-select_streams", "a:0", "-count_packets", "-show_entries",
                 "stream=sample_rate,channels,duration_ts", "-of", "default=nw=1", path});
    StreamFacts facts;
    if (!ov::test::finishes(probe, 30000) || probe.exitCode() != 0)
        return facts;
    const QList<QByteArray> lines = probe.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        // The value is whatever follows the first '='; a line without '=' gives the whole line,
        // which matches no key.
        const QByteArray value = line.mid(line.indexOf('=') + 1);
        if (line.startsWith("sample_rate="))
            facts.sampleRate = value.toInt();
        else if (line.startsWith("channels="))
            facts.channels = value.toInt();
        else if (line.startsWith("duration_ts="))
            facts.frames = value == "N/A" ? 0 : value.toLongLong();
    }
    return facts;
}

// Writes a base-128 varint, low seven bits first, with the high bit set on each byte but the last.
// 300 gives 0xAC then 0x02, and the do-while still writes one byte for zero.
QByteArray varint(quint64 value)
{
    QByteArray out;
    do {
        char byte = char(value & 0x7f);
        value >>= 7;
        if (value)
            byte = char(byte | 0x80);
        out.append(byte);
    } while (value);
    return out;
}

QByteArray field(int number, const QByteArray& bytes)
{
    // Writes a length-delimited protocol buffer field: the key number << 3 | 2, the length as a
    // varint, then the bytes. field(1, "ab") gives 0x0A 0x02 'a' 'b'.
    return varint(quint64(number) << 3 | 2) + varint(quint64(bytes.size())) + bytes;
}

} // namespace

class tst_SeparationEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stemsMatchInput_data();
    void stemsMatchInput();
    void refusesWithMessage_data();
    void refusesWithMessage();

private:
    EngineRun runEngine(const QStringList& arguments);
    QStringList arguments(const QString& input, const QString& vocalsModel = {},
                          const QString& accompanimentModel = {}) const;

    ov::test::TestMedia media;
    // Both outputs are fixed paths in the test's media folder, shared by every row.
    QString vocalsOut;
    QString accompanimentOut;
};

void tst_SeparationEngine::initTestCase()
{
    ov::test::ProcessWarnings::install();
    vocalsOut = media.filePath(QStringLiteral("vocals.wav"));
    accompanimentOut = media.filePath(QStringLiteral("accompaniment.wav"));
}

void tst_SeparationEngine::cleanupTestCase()
{
    // The ProcessWarnings counter installed in initTestCase must read zero for the suite to pass.
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
    ov::test::ProcessWarnings::uninstall();
}

EngineRun tst_SeparationEngine::runEngine(const QStringList& args)
{
    // Removing the stems first means a refused run cannot pass on files left by an earlier row.
    QFile::remove(vocalsOut);
    QFile::remove(accompanimentOut);
    QProcess engine;
    engine.start(builtEngine(), args);
    EngineRun run;
    // After 20 s without finishing, the engine is killed. The run keeps exit code -1 and
    // CrashExit, with the reason for giving up in standardError.
    if (!ov::test::finishes(engine, 20000, &run.standardError)) {
        engine.kill();
        engine.waitForFinished();
        return run;
    }
    run.exitCode = engine.exitCode();
    run.exitStatus = engine.exitStatus();
    run.standardError = QString::fromLocal8Bit(engine.readAllStandardError());
    return run;
}

QStringList tst_SeparationEngine::arguments(const QString& input, const QString& vocalsModel,
                                            const QString& accompanimentModel) const
{
    const QDir models(builtModelsDir());
    // An empty model path picks the built model. The order matters, because refusesWithMessage
    // edits index 2, the thread count, and index 3, the input.
    return {"--spleeter-vocals="
                + (vocalsModel.isEmpty() ? models.filePath("vocals.fp16.onnx") : vocalsModel),
            "--spleeter-accompaniment="
                + (accompanimentModel.isEmpty() ? models.filePath("accompaniment.fp16.onnx")
                                                : accompanimentModel),
            "--num-threads=2",
            "--input-wav=" + input,
            "--output-vocals-wav=" + vocalsOut,
            "--output-accompaniment-wav=" + accompanimentOut,
            "--print-args=false"};
}

// Whatever the library would trip over, the stems come out stereo, at its rate, as long as
// the input, and adding up to it.
void tst_SeparationEngine::stemsMatchInput_data()
{
    QTest::addColumn<QString>("lavfi");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<qint64>("frames");
    // Each row gives a lavfi source, a rate, a channel count and an exact length in frames, from
    // 57337 frames down to a single sample.
    QTest::newRow("stereo, odd length") << "sine=f=660" << 44100 << 2 << qint64(57337);
    QTest::newRow("low tone") << "sine=f=60" << 44100 << 2 << qint64(44100);
    QTest::newRow("mono") << "sine=f=440" << 44100 << 1 << qint64(44100);
    QTest::newRow("10 ms") << "sine=f=440" << 44100 << 2 << qint64(441);
    QTest::newRow("one sample") << "sine=f=440" << 44100 << 2 << qint64(1);
    QTest::newRow("48 kHz") << "sine=f=440" << 48000 << 2 << qint64(48000);
}

void tst_SeparationEngine::stemsMatchInput()
{
    QFETCH(QString, lavfi);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(qint64, frames);
    const QString input = media.filePath(QStringLiteral("input.wav"));
    // atrim=end_sample cuts the source to exactly frames samples, and -ac sets the channel count
    // before the 16-bit PCM write.
    QVERIFY2(media.runFfmpeg({"-f", "lavfi", "-i", lavfi + ":sample_rate=" + QString::number(rate),
                              "-af", "atrim=end_sample=" + QString::number(frames), "-ac",
                              QString::number(channels), "-c:a", "pcm_s16le", input}),
             qPrintable(media.lastError()));

    const EngineRun run = runEngine(arguments(input));
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    // The stems are expected at 44.1 kHz, so other rates scale the length; 48000 frames at 48 kHz
    // give 44100.
    const qint64 expectedFrames = rate == 44100 ? frames : qRound64(frames * 44100.0 / rate);
    for (const QString& stem : {vocalsOut, accompanimentOut}) {
        const StreamFacts facts = probeStream(stem);
        QCOMPARE(facts.sampleRate, 44100);
        QCOMPARE(facts.channels, 2);
        QCOMPARE(facts.frames, expectedFrames);
    }
    // The sample-by-sample checks below run only for 44.1 kHz inputs.
    if (rate != 44100)
        return;
    // A mono input is decoded with its one channel on both sides, so it lines up sample for sample
    // with the stereo stems.
    const QVector<float> mix = decodeStereo(input, channels == 1);
    const QVector<float> vocals = decodeStereo(vocalsOut);
    const QVector<float> accompaniment = decodeStereo(accompanimentOut);
    QCOMPARE(vocals.size(), mix.size());
    QCOMPARE(accompaniment.size(), mix.size());
    double signal = 0;
    double error = 0;
    for (int i = 0; i < mix.size(); ++i) {
        signal += double(mix[i]) * mix[i];
        const double difference = double(vocals[i]) + accompaniment[i] - mix[i];
        error += difference * difference;
    }
    // The summed stems may differ from the input by at most one thousandth of its energy; the
    // message shows the actual ratio.
    QVERIFY2(error <= signal * 1e-3, qPrintable(QString("error/signal %1").arg(error / signal)));
    // Nothing beyond what the input holds: the library's edge spikes stay out of the stems.
    float peak = 0;
    for (int i = 0; i < mix.size(); ++i)
        peak = qMax(peak, qMax(std::abs(vocals[i]), std::abs(accompaniment[i])));
    QVERIFY2(peak <= 0.2f, qPrintable(QString("peak %1").arg(peak)));
}

// Exit code 2 marks an argument error and 1 every other refusal; message is text that standard
// error must contain.
void tst_SeparationEngine::refusesWithMessage_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown flag") << "unknown flag" << 2 << "Unknown argument: --num-threads";
    QTest::newRow("missing flag") << "missing flag" << 2 << "Missing argument: --input-wav=";
    QTest::newRow("missing model") << "missing model" << 1 << "does not exist";
    QTest::newRow("garbage model") << "garbage model" << 1 << "damaged";
    QTest::newRow("truncated model") << "truncated model" << 1 << "damaged";
    QTest::newRow("model with a broken graph") << "broken graph" << 1 << "model failed";
    QTest::newRow("input not a wav") << "input not wav" << 1 << "not a WAV file";
    QTest::newRow("input missing") << "input missing" << 1 << "Cannot open the input file";
}

void tst_SeparationEngine::refusesWithMessage()
{
    QFETCH(QString, what);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // Every row starts from the same half-second 44.1 kHz stereo input, so only the spoiled part
    // differs.
    const QString input = media.sine(QStringLiteral("in.wav"), 44100, 2, 0.5);
    QVERIFY(!input.isEmpty());
    const QString model = media.filePath(QStringLiteral("model.onnx"));
    // Removing it means a file written by an earlier row cannot stand in for the missing model.
    QFile::remove(model);
    QStringList args = arguments(input);
    if (what == QLatin1String("unknown flag")) {
        // Index 2 held --num-threads=2, and the engine must reject the bare flag that has no
        // value.
        args[2] = QStringLiteral("--num-threads");
    } else if (what == QLatin1String("missing flag")) {
        // Index 3 is the --input-wav= argument.
        args.removeAt(3);
    } else if (what == QLatin1String("missing model")) {
        // model was just removed, so the vocals model path points at nothing.
        args = arguments(input, model);
    } else if (what == QLatin1String("garbage model")) {
        QFile file(model);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, '\xff'));
        file.close();
        args = arguments(input, {}, model);
    } else if (what == QLatin1String("truncated model")) {
        QFile whole(QDir(builtModelsDir()).filePath(QStringLiteral("vocals.fp16.onnx")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile file(model);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first half of the built vocals model, cut off in the middle of the file.
        file.write(whole.readAll().left(int(whole.size() / 2)));
        file.close();
        args = arguments(input, model);
    } else if (what == QLatin1String("broken graph")) {
        // Well-formed at the top and carrying the right metadata, but the graph is noise:
        // the library throws while loading it.
        QByteArray noise;
        for (int i = 0; i < 300; ++i)
            noise.append(char((i * 97 + 13) & 0xff));
        QFile file(model);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Field 1 is written as a plain varint key with the value 8. Field 7 then holds the noise,
        // and each of the two field 14 entries nests a field 1 and field 2 string pair.
        file.write(varint(1 << 3) + varint(8) + field(7, noise)
                   + field(14, field(1, "model_type") + field(2, "spleeter"))
                   + field(14, field(1, "stems") + field(2, "2")));
        file.close();
        args = arguments(input, model);
    } else if (what == QLatin1String("input not wav")) {
        // The file from media.textFile has a .wav name, but the engine must refuse it as not a WAV
        // file.
        args = arguments(media.textFile(QStringLiteral("notes.wav")));
    } else if (what == QLatin1String("input missing")) {
        args = arguments(media.filePath(QStringLiteral("nothing.wav")));
    }
    const EngineRun run = runEngine(args);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.standardError.contains(message), qPrintable(run.standardError));
    // A refused run must leave no stem behind; runEngine removed both before it started.
    QVERIFY(!QFile::exists(vocalsOut));
    QVERIFY(!QFile::exists(accompanimentOut));
}

QTEST_GUILESS_MAIN(tst_SeparationEngine)
#include "tst_separationengine.moc"
