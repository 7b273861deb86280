#include "WorkerCommands.h"
#include "WorkerRequest.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace ovworker;

namespace {

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

class tst_WorkerCommands : public QObject
{
    Q_OBJECT

private slots:
    void requestValues_data();
    void requestValues();
    void outputKinds_data();
    void outputKinds();
    void chunkPlan_data();
    void chunkPlan();
    void chunkPlanPaths();
    void chunkAfter999HasFourDigits();
    void seconds_data();
    void seconds();
    void joiningGraph_data();
    void joiningGraph();
    void joiningArguments();
    void encodingArguments_data();
    void encodingArguments();
    void preparationArguments_data();
    void preparationArguments();
    void extractionArguments();
    void separationArguments();
    void outputPath();
    void unsafeBaseNames_data();
    void unsafeBaseNames();
    void ffmpegPathPrefersToolsFolder();
};

// Every reader of the request, one row per case: the value that the job ends up using.
void tst_WorkerCommands::requestValues_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("what");
    QTest::addColumn<qint64>("expected");
    static const struct {
        const char* name;
        const char* request;
        const char* what;
        qint64 expected;
    } cases[] = {
        {"preview true", R"({"preview":true})", "preview", 1},
        {"preview number 1 is false", R"({"preview":1})", "preview", 0},
        {"preview text is false", R"({"preview":"true"})", "preview", 0},
        {"overwrite missing", R"({})", "overwrite", 0},
        {"threads missing", R"({})", "numThreads", 4},
        {"threads 0 gives 1", R"({"numThreads":0})", "numThreads", 1},
        {"threads 16 gives 4", R"({"numThreads":16})", "numThreads", 4},
        {"threads 2.5 gives 4", R"({"numThreads":2.5})", "numThreads", 4},
        {"threads text gives 4", R"({"numThreads":"2"})", "numThreads", 4},
        {"threads 2", R"({"numThreads":2})", "numThreads", 2},
        {"threads beyond int", R"({"numThreads":3000000000})", "numThreads", 4},
        {"bitrate default", R"({})", "bitrateKbps", 192},
        {"bitrate 2.0 is whole", R"({"bitrateKbps":2.0})", "bitrateKbps", 2},
        {"start 1500.5 is missing", R"({"previewStartMs":1500.5})", "previewStartMs", 0},
        {"start 64-bit", R"({"previewStartMs":5000000000})", "previewStartMs", 5000000000},
        {"start beyond 64-bit", R"({"previewStartMs":1e19})", "previewStartMs", 0},
        {"duration 2.5 rounds up", R"({"durationMs":2.5})", "durationMs", 3},
        {"duration 2.4 rounds down", R"({"durationMs":2.4})", "durationMs", 2},
        {"duration -2.5 away from zero", R"({"durationMs":-2.5})", "durationMs", -3},
        {"duration text", R"({"durationMs":"100"})", "durationMs", 0},
        {"duration missing", R"({})", "durationMs", 0},
        {"processing is preview length", R"({"durationMs":120000,"previewDurationMs":30000})",
         "processingMs", 30000},
        {"preview longer than song", R"({"durationMs":120000,"previewDurationMs":200000})",
         "processingMs", 120000},
        {"preview 0 means whole", R"({"durationMs":120000,"previewDurationMs":0})", "processingMs",
         120000},
        {"preview fraction means whole", R"({"durationMs":9000,"previewDurationMs":10.5})",
         "processingMs", 9000},
        {"preview equal to song", R"({"durationMs":9000,"previewDurationMs":9000})", "processingMs",
         9000},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QByteArray(c.request) << QString::fromLatin1(c.what) << c.expected;
}

void tst_WorkerCommands::requestValues()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, what);
    QFETCH(qint64, expected);
    const QJsonObject object = QJsonDocument::fromJson(request).object();
    qint64 actual = -99;
    if (what == QLatin1String("preview") || what == QLatin1String("overwrite"))
        actual = WorkerRequest::readBool(object, what, false) ? 1 : 0;
    else if (what == QLatin1String("numThreads"))
        actual = WorkerRequest::numThreads(object);
    else if (what == QLatin1String("bitrateKbps"))
        actual = WorkerRequest::readInt(object, what, 192);
    else if (what == QLatin1String("previewStartMs"))
        actual = WorkerRequest::readInt64(object, what, 0);
    else if (what == QLatin1String("durationMs"))
        actual = WorkerRequest::durationMs(object);
    else if (what == QLatin1String("processingMs"))
        actual = WorkerRequest::processingMs(object, WorkerRequest::durationMs(object));
    QCOMPARE(actual, expected);
}

void tst_WorkerCommands::outputKinds_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QStringList>("kinds");
    QTest::newRow("missing") << QByteArray("{}") << QStringList{"vocals", "instrumental"};
    QTest::newRow("both") << QByteArray(R"({"outputType":"both"})")
                          << QStringList{"vocals", "instrumental"};
    QTest::newRow("Both is one kind") << QByteArray(R"({"outputType":"Both"})")
                                      << QStringList{"Both"};
    QTest::newRow("vocals") << QByteArray(R"({"outputType":"vocals"})") << QStringList{"vocals"};
    QTest::newRow("not a string") << QByteArray(R"({"outputType":3})")
                                  << QStringList{"vocals", "instrumental"};
}

void tst_WorkerCommands::outputKinds()
{
    QFETCH(QByteArray, request);
    QFETCH(QStringList, kinds);
    QCOMPARE(WorkerRequest::outputKinds(QJsonDocument::fromJson(request).object()), kinds);
}

void tst_WorkerCommands::chunkPlan_data()
{
    QTest::addColumn<qint64>("processingMs");
    QTest::addColumn<QList<qint64>>("starts");
    QTest::addColumn<QList<qint64>>("lengths");
    static const struct {
        const char* name;
        qint64 processingMs;
        QList<qint64> starts;
        QList<qint64> lengths;
    } cases[] = {
        {"0", 0, {}, {}},
        {"negative", -5, {}, {}},
        {"under 100 ms", 99, {0}, {99}},
        {"30000", 30000, {0}, {30000}},
        {"30001", 30001, {0, 27000}, {30000, 3001}},
        {"57000", 57000, {0, 27000}, {30000, 30000}},
        {"57001", 57001, {0, 27000, 54000}, {30000, 30000, 3001}},
        {"57023", 57023, {0, 27000, 54000}, {30000, 30000, 3023}},
        {"60000", 60000, {0, 27000, 54000}, {30000, 30000, 6000}},
        {"180000", 180000, {0, 27000, 54000, 81000, 108000, 135000, 162000},
         {30000, 30000, 30000, 30000, 30000, 30000, 18000}},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.processingMs << c.starts << c.lengths;
}

void tst_WorkerCommands::chunkPlan()
{
    QFETCH(qint64, processingMs);
    QFETCH(QList<qint64>, starts);
    QFETCH(QList<qint64>, lengths);
    const ChunkPlan plan = WorkerCommands::buildChunkPlan(processingMs, QStringLiteral("/work"),
                                                          QStringLiteral("/work/mixture.wav"));
    QCOMPARE(plan.startsMs, starts);
    QCOMPARE(plan.lengthsMs, lengths);
    QCOMPARE(plan.inputPaths.size(), starts.size());
    QCOMPARE(plan.vocalsPaths.size(), starts.size());
    QCOMPARE(plan.instrumentalPaths.size(), starts.size());
    // Consecutive chunks overlap by exactly the cross-fade, and the last one is longer than it.
    for (int i = 1; i < plan.count(); ++i)
        QCOMPARE(plan.startsMs.at(i - 1) + plan.lengthsMs.at(i - 1) - plan.startsMs.at(i),
                 WorkerCommands::kCrossfadeMs);
    if (plan.count() >= 2)
        QVERIFY(plan.lengthsMs.last() > WorkerCommands::kCrossfadeMs);
    if (plan.count() > 0)
        QCOMPARE(plan.startsMs.last() + plan.lengthsMs.last(), processingMs);
}

void tst_WorkerCommands::chunkPlanPaths()
{
    const ChunkPlan single = WorkerCommands::buildChunkPlan(
        30000, QStringLiteral("/work"), QStringLiteral("/work/mixture.wav"));
    QCOMPARE(single.inputPaths, QStringList{"/work/mixture.wav"});
    QCOMPARE(single.vocalsPaths, QStringList{"/work/chunk_000_vocals.wav"});
    QCOMPARE(single.instrumentalPaths, QStringList{"/work/chunk_000_instrumental.wav"});

    const ChunkPlan two = WorkerCommands::buildChunkPlan(30001, QStringLiteral("/work"),
                                                         QStringLiteral("/work/mixture.wav"));
    QCOMPARE(two.inputPaths,
             (QStringList{"/work/chunk_000_input.wav", "/work/chunk_001_input.wav"}));
    QCOMPARE(two.vocalsPaths.last(), QStringLiteral("/work/chunk_001_vocals.wav"));
    QCOMPARE(two.instrumentalPaths.last(), QStringLiteral("/work/chunk_001_instrumental.wav"));
}

void tst_WorkerCommands::chunkAfter999HasFourDigits()
{
    const qint64 length = WorkerCommands::kChunkStepMs * 1000 + WorkerCommands::kChunkMs;
    const ChunkPlan plan = WorkerCommands::buildChunkPlan(length, QStringLiteral("/w"),
                                                          QStringLiteral("/w/mixture.wav"));
    QCOMPARE(plan.count(), 1001);
    QCOMPARE(plan.inputPaths.at(999), QStringLiteral("/w/chunk_999_input.wav"));
    QCOMPARE(plan.inputPaths.at(1000), QStringLiteral("/w/chunk_1000_input.wav"));
}

void tst_WorkerCommands::seconds_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("27000") << qint64(27000) << "27.000";
    QTest::newRow("3001") << qint64(3001) << "3.001";
    QTest::newRow("1") << qint64(1) << "0.001";
    QTest::newRow("0") << qint64(0) << "0.000";
    QTest::newRow("hours") << qint64(7200123) << "7200.123";
}

void tst_WorkerCommands::seconds()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(WorkerCommands::seconds(ms), text);
}

void tst_WorkerCommands::joiningGraph_data()
{
    QTest::addColumn<int>("inputs");
    QTest::addColumn<QString>("graph");
    QTest::newRow("two") << 2 << "[0:a][1:a]acrossfade=d=3.000:c1=tri:c2=tri[outa]";
    QTest::newRow("three") << 3
                           << "[0:a][1:a]acrossfade=d=3.000:c1=tri:c2=tri[xf1];"
                              "[xf1][2:a]acrossfade=d=3.000:c1=tri:c2=tri[outa]";
    QTest::newRow("four") << 4
                          << "[0:a][1:a]acrossfade=d=3.000:c1=tri:c2=tri[xf1];"
                             "[xf1][2:a]acrossfade=d=3.000:c1=tri:c2=tri[xf2];"
                             "[xf2][3:a]acrossfade=d=3.000:c1=tri:c2=tri[outa]";
}

void tst_WorkerCommands::joiningGraph()
{
    QFETCH(int, inputs);
    QFETCH(QString, graph);
    QCOMPARE(WorkerCommands::joiningGraph(inputs), graph);
}

void tst_WorkerCommands::joiningArguments()
{
    const QStringList args = WorkerCommands::joiningArguments(
        {QStringLiteral("/w/chunk_000_vocals.wav"), QStringLiteral("/w/chunk_001_vocals.wav")},
        QStringLiteral("/w/vocals_stitched.wav"));
    QCOMPARE(args.join(' '),
             QStringLiteral("-hide_banner -nostdin -y -i /w/chunk_000_vocals.wav -i "
                            "/w/chunk_001_vocals.wav -filter_complex "
                            "[0:a][1:a]acrossfade=d=3.000:c1=tri:c2=tri[outa] -map [outa] -c:a "
                            "pcm_s16le -progress pipe:1 -nostats /w/vocals_stitched.wav"));
}

void tst_WorkerCommands::encodingArguments_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("middle"); // between "-i /w/stem.wav" and "-progress"
    static const struct {
        const char* name;
        const char* request;
        const char* middle;
    } cases[] = {
        {"defaults", "{}", "-n -i /w/stem.wav -vn -c:a libmp3lame -b:a 192k"},
        {"overwrite", R"({"overwrite":true})", "-y -i /w/stem.wav -vn -c:a libmp3lame -b:a 192k"},
        {"overwrite as number", R"({"overwrite":1})",
         "-n -i /w/stem.wav -vn -c:a libmp3lame -b:a 192k"},
        {"flac has no bit rate", R"({"format":"flac","bitrateKbps":320})",
         "-n -i /w/stem.wav -vn -c:a flac"},
        {"wav", R"({"format":"Wav"})", "-n -i /w/stem.wav -vn -c:a pcm_s16le"},
        {"m4a is aac", R"({"format":"M4A","bitrateKbps":256})",
         "-n -i /w/stem.wav -vn -c:a aac -b:a 256k"},
        {"opus name is aac", R"({"format":"opus"})", "-n -i /w/stem.wav -vn -c:a aac -b:a 192k"},
        {"ogg", R"({"format":"OGG"})", "-n -i /w/stem.wav -vn -c:a libvorbis -b:a 192k"},
        {"sample rate 0 adds none", R"({"sampleRate":0})",
         "-n -i /w/stem.wav -vn -c:a libmp3lame -b:a 192k"},
        {"sample rate after bit rate", R"({"sampleRate":48000})",
         "-n -i /w/stem.wav -vn -c:a libmp3lame -b:a 192k -ar 48000"},
        {"mp3 96 kHz at 48 kHz", R"({"sampleRate":96000})",
         "-n -i /w/stem.wav -vn -c:a libmp3lame -b:a 192k -ar 48000"},
        {"mp3 88.2 kHz at 48 kHz", R"({"sampleRate":88200})",
         "-n -i /w/stem.wav -vn -c:a libmp3lame -b:a 192k -ar 48000"},
        {"aac keeps 96 kHz", R"({"format":"AAC","sampleRate":96000})",
         "-n -i /w/stem.wav -vn -c:a aac -b:a 192k -ar 96000"},
        {"flac keeps 96 kHz", R"({"format":"FLAC","sampleRate":96000})",
         "-n -i /w/stem.wav -vn -c:a flac -ar 96000"},
        {"ogg low bit rate raised", R"({"format":"ogg","bitrateKbps":32})",
         "-n -i /w/stem.wav -vn -c:a libvorbis -b:a 45k"},
        {"ogg 22 kHz bit rate capped", R"({"format":"ogg","bitrateKbps":320,"sampleRate":22050})",
         "-n -i /w/stem.wav -vn -c:a libvorbis -b:a 180k -ar 22050"},
        {"ogg 96 kHz at 48 kHz", R"({"format":"ogg","sampleRate":96000})",
         "-n -i /w/stem.wav -vn -c:a libvorbis -b:a 192k -ar 48000"},
        {"bit rate unbounded for mp3", R"({"bitrateKbps":1000})",
         "-n -i /w/stem.wav -vn -c:a libmp3lame -b:a 1000k"},
        {"bit rate as text ignored", R"({"bitrateKbps":"320"})",
         "-n -i /w/stem.wav -vn -c:a libmp3lame -b:a 192k"},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QByteArray(c.request) << QString::fromLatin1(c.middle);
}

void tst_WorkerCommands::encodingArguments()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, middle);
    const QStringList args = WorkerCommands::encodingArguments(
        QJsonDocument::fromJson(request).object(), QStringLiteral("/w/stem.wav"),
        QStringLiteral("/out/Song_vocals.x"));
    QCOMPARE(args.join(' '), QStringLiteral("-hide_banner -nostdin ") + middle
                                 + QStringLiteral(" -progress pipe:1 -nostats /out/Song_vocals.x"));
}

void tst_WorkerCommands::preparationArguments_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<qint64>("processingMs");
    QTest::addColumn<QString>("head"); // up to and including the input
    QTest::addColumn<QString>("tail"); // after the input, before "-vn"
    QTest::newRow("whole") << QByteArray(R"({"input":"/m/a b.mp3"})") << qint64(5000)
                           << "-hide_banner -nostdin -y -i /m/a b.mp3" << "";
    QTest::newRow("preview") << QByteArray(R"({"input":"/m/a.mp3","previewStartMs":30000,)"
                                           R"("previewDurationMs":30000})")
                             << qint64(30000) << "-hide_banner -nostdin -y -ss 30.000 -i /m/a.mp3"
                             << "-t 30.000";
    QTest::newRow("preview cut to the song")
        << QByteArray(R"({"input":"/m/a.mp3","previewDurationMs":200000})") << qint64(120000)
        << "-hide_banner -nostdin -y -i /m/a.mp3" << "-t 120.000";
    QTest::newRow("start as fraction ignored")
        << QByteArray(R"({"input":"/m/a.mp3","previewStartMs":1500.5})") << qint64(5000)
        << "-hide_banner -nostdin -y -i /m/a.mp3" << "";
    QTest::newRow("dash name made absolute")
        << QByteArray(R"({"input":"-x.wav"})") << qint64(5000)
        << "-hide_banner -nostdin -y -i " + QDir::current().filePath("-x.wav") << "";
    QTest::newRow("protocol name made absolute")
        << QByteArray(R"({"input":"pipe:1"})") << qint64(5000)
        << "-hide_banner -nostdin -y -i " + QDir::current().filePath("pipe:1") << "";
}

void tst_WorkerCommands::preparationArguments()
{
    QFETCH(QByteArray, request);
    QFETCH(qint64, processingMs);
    QFETCH(QString, head);
    QFETCH(QString, tail);
    const QStringList args = WorkerCommands::preparationArguments(
        QJsonDocument::fromJson(request).object(), processingMs, QStringLiteral("/w/mixture.wav"));
    const QString expected = head + (tail.isEmpty() ? QString() : QLatin1Char(' ') + tail)
                             + QStringLiteral(" -vn -ac 2 -ar 44100 -c:a pcm_s16le -progress "
                                              "pipe:1 -nostats /w/mixture.wav");
    QCOMPARE(args.join(' '), expected);
}

void tst_WorkerCommands::extractionArguments()
{
    QCOMPARE(WorkerCommands::extractionArguments(27000, 3001, QStringLiteral("/w/mixture.wav"),
                                                 QStringLiteral("/w/chunk_001_input.wav"))
                 .join(' '),
             QStringLiteral("-hide_banner -nostdin -y -ss 27.000 -i /w/mixture.wav -t 3.001 -vn "
                            "-ac 2 -ar 44100 -c:a pcm_s16le -progress pipe:1 -nostats "
                            "/w/chunk_001_input.wav"));
}

void tst_WorkerCommands::separationArguments()
{
    const QStringList args = WorkerCommands::separationArguments(
        QStringLiteral("/app/bin"), WorkerRequest::numThreads(json(R"({"numThreads":8})")),
        QStringLiteral("/w/mixture.wav"), QStringLiteral("/w/chunk_000_vocals.wav"),
        QStringLiteral("/w/chunk_000_instrumental.wav"));
    QCOMPARE(args,
             (QStringList{
                 "--spleeter-vocals=/app/Resources/models/ov-separation-v1/vocals.fp16.onnx",
                 "--spleeter-accompaniment=/app/Resources/models/ov-separation-v1/"
                 "accompaniment.fp16.onnx",
                 "--num-threads=4", "--input-wav=/w/mixture.wav",
                 "--output-vocals-wav=/w/chunk_000_vocals.wav",
                 "--output-accompaniment-wav=/w/chunk_000_instrumental.wav",
                 "--print-args=false"}));
    QCOMPARE(WorkerCommands::separationArguments(QStringLiteral("/app/bin"),
                                                 WorkerRequest::numThreads(json(R"({"numThreads":0})")),
                                                 QStringLiteral("/a"), QStringLiteral("/b"),
                                                 QStringLiteral("/c"))
                 .at(2),
             QStringLiteral("--num-threads=1"));
    QCOMPARE(WorkerCommands::separatorPath(QStringLiteral("/app/bin")),
             QStringLiteral("/app/bin/tools/OrvelleSeparationEngine"));
}

void tst_WorkerCommands::outputPath()
{
    QCOMPARE(WorkerCommands::outputPath(
                 json(R"({"outputFolder":"/o","baseName":"Song","format":"MP3"})"),
                 QStringLiteral("vocals")),
             QStringLiteral("/o/Song_vocals.mp3"));
    QCOMPARE(WorkerCommands::outputPath(json(R"({"outputFolder":"/o/","format":"M4A"})"),
                                        QStringLiteral("Both")),
             QStringLiteral("/o/Separated Audio_Both.m4a"));
    QCOMPARE(WorkerCommands::outputPath(json("{}"), QStringLiteral("instrumental")),
             QDir::current().filePath(QStringLiteral("Separated Audio_instrumental.mp3")));
}

void tst_WorkerCommands::unsafeBaseNames_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<bool>("unsafe");
    QTest::newRow("plain") << "Song" << false;
    QTest::newRow("ellipsis in a title") << "Wait... what" << false;
    QTest::newRow("dots only in name") << ".._x" << false;
    QTest::newRow("parent") << ".." << true;
    QTest::newRow("climbs out") << "../Song" << true;
    QTest::newRow("sub folder") << "sub/Song" << true;
    QTest::newRow("absolute") << "/tmp/Song" << true;
    QTest::newRow("backslash") << "..\\Song" << true;
}

void tst_WorkerCommands::unsafeBaseNames()
{
    QFETCH(QString, baseName);
    QFETCH(bool, unsafe);
    QCOMPARE(WorkerCommands::isUnsafeBaseName(baseName), unsafe);
}

void tst_WorkerCommands::ffmpegPathPrefersToolsFolder()
{
    QTemporaryDir app;
    QVERIFY(app.isValid());
    QCOMPARE(WorkerCommands::ffmpegPath(app.path()), QStringLiteral("ffmpeg"));
    QVERIFY(QDir(app.path()).mkpath(QStringLiteral("tools")));
    QFile shipped(QDir(app.path()).filePath(QStringLiteral("tools/ffmpeg")));
    QVERIFY(shipped.open(QIODevice::WriteOnly));
    shipped.close();
    QCOMPARE(WorkerCommands::ffmpegPath(app.path()), shipped.fileName());
}

QTEST_GUILESS_MAIN(tst_WorkerCommands)
#include "tst_workercommands.moc"
