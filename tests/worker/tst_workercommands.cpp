/*
 * Tests the worker's command building and output-file handling without starting ffmpeg or the
 * separator. WorkerRequest readers turn JSON requests into values. WorkerCommands builds the chunk
 * plan, the ffmpeg and separator argument lists, the output paths and the join steps.
 * readWaveHeader reads sizes from synthetic WAV files built by the helpers here. OutputTarget's
 * hidden write files and claims are checked against the main program's OutputFiles and RunOwner,
 * which must read them. Most checks are data-driven: each _data slot fills rows that its partner
 * slot fetches and compares.
 */
#include "OutputTarget.h"
#include "WaveHeader.h"
#include "WorkerCommands.h"
#include "WorkerRequest.h"

// The main program's side, which must read the worker's hidden files and claims.
#include "OutputFiles.h"
#include "RunOwner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>
#include <vector>

#include <unistd.h>

using namespace ovworker;

namespace {

// Parses a literal request. Text that is not a JSON object gives an empty object, the same as the
// "{}" rows below.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Writes the value least significant byte first, the byte order of every RIFF and WAV size field.
QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le64(quint64 value)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A PCM WAV file: `declared` is the data size written in the header, `actual` the number of
// data bytes that follow it. An odd-sized LIST chunk before the data, as ffmpeg writes one.
QByteArray wave(int channels, int rate, int bits, quint32 declared, int actual,
                bool rf64 = false, quint64 ds64DataBytes = 0)
{
    // Bytes per frame: stereo 16-bit gives 4 and mono 24-bit gives 3. The byte-rate field below is
    // the rate times this.
    const int blockAlign = channels * bits / 8;
    QByteArray body = "WAVE";
    // RF64 form: a 28-byte ds64 chunk holding RIFF size, data size, sample count and table length,
    // of which only the data size is filled in.
    if (rf64)
        body += "ds64" + le32(28) + le64(0) + le64(ds64DataBytes) + le64(0) + le32(0);
    // A 16-byte PCM format chunk: format tag 1, channels, rate, byte rate, block align and bits
    // per sample.
    body += "fmt " + le32(16) + le16(1) + le16(quint16(channels)) + le32(quint32(rate))
            + le32(quint32(rate * blockAlign)) + le16(quint16(blockAlign)) + le16(quint16(bits));
    // The LIST chunk declares 5 bytes and is followed by one pad byte, because RIFF aligns chunks
    // to even offsets. The reader must skip the pad to find the data chunk.
    body += "LIST" + le32(5) + QByteArray("INFOx") + QByteArray(1, '\0');
    // The data bytes are a non-zero filler. `declared` and `actual` may differ, to test headers
    // that misstate the length.
    body += "data" + le32(declared) + QByteArray(actual, '\x11');
    // A RIFF size counts everything after its own field. RF64 puts all ones there and leaves the
    // real sizes to the ds64 chunk.
    return (rf64 ? QByteArray("RF64") + le32(0xFFFFFFFFu) : "RIFF" + le32(quint32(body.size())))
           + body;
}

// A plan of `count` chunks whose files are named after their index, as the worker's are.
ChunkPlan planOf(qint64 processingMs, const QString& workDir)
{
    // Uses the worker's own plan builder, with the mixture in the work folder as the single-chunk
    // input.
    return WorkerCommands::buildChunkPlan(processingMs, workDir,
                                          QDir(workDir).filePath(QStringLiteral("mixture.wav")));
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
    void knownOutputNames_data();
    void knownOutputNames();
    void outputPathContainment_data();
    void outputPathContainment();
    void fileNameLength_data();
    void fileNameLength();
    void longNameTargetCommits();
    void jobStoppedBeforeItLetGo_data();
    void jobStoppedBeforeItLetGo();
    void claimsAreSeenByTheMainProgram();
    void targetEndsItsClaims();
    void waveHeader_data();
    void waveHeader();
    void joinSteps_data();
    void joinSteps();
};

// Every reader of the request, one row per case: the value that the job ends up using.
void tst_WorkerCommands::requestValues_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("what");
    QTest::addColumn<qint64>("expected");
    // Only a JSON true counts as true. Threads default to 4: 0 is raised to 1, while 16,
    // fractions, text and values beyond int give 4. Integers must be whole, so 2.0 passes and
    // 1500.5 falls back. Durations round half away from zero, and text gives 0. The processing
    // length is the preview length when that is positive, whole and shorter than the song;
    // otherwise it is the song.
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
    // Starts at -99 so a row whose `what` no branch handles fails the comparison instead of
    // passing by chance.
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
    // A missing or non-string type, and the exact "both", give both stems in this order. Any other
    // string, "Both" included, comes back unchanged as a single kind.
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
    // Chunks are 30000 ms long and start every 27000 ms, overlapping by the 3000 ms cross-fade.
    // 57000 fits two chunks, the second ending at 57000; one more millisecond starts a third at
    // 54000 with length 3001. Zero or negative lengths give no chunks, and anything up to 30000
    // ms, even 99, gives one.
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
    // The paths are only strings here; nothing is created on disk.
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
    // The last chunk must be longer than the cross-fade; for 30001 it is 3001 ms against 3000.
    if (plan.count() >= 2)
        QVERIFY(plan.lengthsMs.last() > WorkerCommands::kCrossfadeMs);
    // The plan ends exactly at the processing length, with nothing cut off or padded.
    if (plan.count() > 0)
        QCOMPARE(plan.startsMs.last() + plan.lengthsMs.last(), processingMs);
}

void tst_WorkerCommands::chunkPlanPaths()
{
    // A single chunk reads the prepared mixture directly rather than an extracted copy, while its
    // stems still get index-named files.
    const ChunkPlan single = WorkerCommands::buildChunkPlan(
        30000, QStringLiteral("/work"), QStringLiteral("/work/mixture.wav"));
    QCOMPARE(single.inputPaths, QStringList{"/work/mixture.wav"});
    QCOMPARE(single.vocalsPaths, QStringList{"/work/chunk_000_vocals.wav"});
    QCOMPARE(single.instrumentalPaths, QStringList{"/work/chunk_000_instrumental.wav"});

    // With two chunks, each gets its own extracted input, numbered with three digits from 000.
    const ChunkPlan two = WorkerCommands::buildChunkPlan(30001, QStringLiteral("/work"),
                                                         QStringLiteral("/work/mixture.wav"));
    QCOMPARE(two.inputPaths,
             (QStringList{"/work/chunk_000_input.wav", "/work/chunk_001_input.wav"}));
    QCOMPARE(two.vocalsPaths.last(), QStringLiteral("/work/chunk_001_vocals.wav"));
    QCOMPARE(two.instrumentalPaths.last(), QStringLiteral("/work/chunk_001_instrumental.wav"));
}

void tst_WorkerCommands::chunkAfter999HasFourDigits()
{
    // 27000 × 1000 + 30000 = 27,030,000 ms gives starts from 0 to 27,000,000, which is 1001
    // chunks. Index 1000 shows that three digits are a minimum width, not a cut.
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
    // Milliseconds become seconds with exactly three decimals and no cap on the whole part; this
    // is the form that ffmpeg's -ss and -t receive.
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
    // Each further input is faded onto the previous result through an xfN label, and the last fade
    // is labelled outa for -map. d is the 3000 ms cross-fade in seconds.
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
    // The output is overwritten (-y) and is 16-bit PCM. Progress goes to stdout as key=value lines
    // (-progress pipe:1), with the usual stats line turned off.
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
    // -n keeps an existing output unless overwrite is JSON true. The format picks the codec
    // case-insensitively, and flac and wav carry no bit rate. mp3 and ogg cap the sample rate at
    // 48000, while aac and flac keep 96000. A low ogg bit rate is raised (32 gives 45k) and a low
    // sample rate caps it (320 at 22050 gives 180k). mp3 takes any bit rate, and a non-number bit
    // rate keeps 192.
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
    // Every list shares this frame: a quiet start with no stdin, then progress to stdout, with the
    // output path last.
    QCOMPARE(args.join(' '), QStringLiteral("-hide_banner -nostdin ") + middle
                                 + QStringLiteral(" -progress pipe:1 -nostats /out/Song_vocals.x"));
}

void tst_WorkerCommands::preparationArguments_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<qint64>("processingMs");
    QTest::addColumn<QString>("head"); // up to and including the input
    QTest::addColumn<QString>("tail"); // after the input, before "-vn"
    // A preview seeks with -ss before -i. It stops after -t of the processing length, which may be
    // shorter than the preview asked for. Without previewStartMs there is no -ss, and without
    // previewDurationMs there is no -t. Inputs that start with a dash or look like a protocol are
    // made absolute against the current folder, so ffmpeg takes them as files.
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
    // The tail is added only when present. Every preparation ends by writing stereo 44100 Hz
    // 16-bit PCM to the mixture.
    const QString expected = head + (tail.isEmpty() ? QString() : QLatin1Char(' ') + tail)
                             + QStringLiteral(" -vn -ac 2 -ar 44100 -c:a pcm_s16le -progress "
                                              "pipe:1 -nostats /w/mixture.wav");
    QCOMPARE(args.join(' '), expected);
}

void tst_WorkerCommands::extractionArguments()
{
    // The second chunk of a 30001 ms plan: start 27000 and length 3001, cut from the mixture into
    // its own input file with the same PCM settings.
    QCOMPARE(WorkerCommands::extractionArguments(27000, 3001, QStringLiteral("/w/mixture.wav"),
                                                 QStringLiteral("/w/chunk_001_input.wav"))
                 .join(' '),
             QStringLiteral("-hide_banner -nostdin -y -ss 27.000 -i /w/mixture.wav -t 3.001 -vn "
                            "-ac 2 -ar 44100 -c:a pcm_s16le -progress pipe:1 -nostats "
                            "/w/chunk_001_input.wav"));
}

void tst_WorkerCommands::separationArguments()
{
    // Model paths are found in Resources/models under the folder above the given binary folder. 8
    // threads are cut to 4.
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
    // Argument 2 is the thread count; 0 becomes 1.
    QCOMPARE(WorkerCommands::separationArguments(QStringLiteral("/app/bin"),
                                                 WorkerRequest::numThreads(json(R"({"numThreads":0})")),
                                                 QStringLiteral("/a"), QStringLiteral("/b"),
                                                 QStringLiteral("/c"))
                 .at(2),
             QStringLiteral("--num-threads=1"));
    // The separator is found in a tools folder inside the given binary folder.
    QCOMPARE(WorkerCommands::separatorPath(QStringLiteral("/app/bin")),
             QStringLiteral("/app/bin/tools/OrvelleSeparationEngine"));
}

void tst_WorkerCommands::outputPath()
{
    // The name is the folder, the base name, an underscore, the kind, and the lower-cased format
    // as extension.
    QCOMPARE(WorkerCommands::outputPath(
                 json(R"({"outputFolder":"/o","baseName":"Song","format":"MP3"})"),
                 QStringLiteral("vocals")),
             QStringLiteral("/o/Song_vocals.mp3"));
    // A trailing slash on the folder is not doubled, and a missing base name becomes "Separated
    // Audio".
    QCOMPARE(WorkerCommands::outputPath(json(R"({"outputFolder":"/o/","format":"M4A"})"),
                                        QStringLiteral("Both")),
             QStringLiteral("/o/Separated Audio_Both.m4a"));
    // With no folder or format given, the current folder and mp3 are used.
    QCOMPARE(WorkerCommands::outputPath(json("{}"), QStringLiteral("instrumental")),
             QDir::current().filePath(QStringLiteral("Separated Audio_instrumental.mp3")));
}

void tst_WorkerCommands::unsafeBaseNames_data()
{
    // Only a name that is exactly "..", or that has a slash or backslash, is unsafe. Dots inside a
    // longer name are allowed.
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
    // Without a tools/ffmpeg file, the bare name "ffmpeg" comes back. Once even an empty file
    // exists there, its path is preferred.
    QTemporaryDir app;
    QVERIFY(app.isValid());
    QCOMPARE(WorkerCommands::ffmpegPath(app.path()), QStringLiteral("ffmpeg"));
    QVERIFY(QDir(app.path()).mkpath(QStringLiteral("tools")));
    QFile shipped(QDir(app.path()).filePath(QStringLiteral("tools/ffmpeg")));
    QVERIFY(shipped.open(QIODevice::WriteOnly));
    shipped.close();
    QCOMPARE(WorkerCommands::ffmpegPath(app.path()), shipped.fileName());
}

// Only names the worker knows may build an output name; the rest is refused before any work.
void tst_WorkerCommands::knownOutputNames_data()
{
    // The type must be exactly vocals, instrumental or both. The format may be any case of mp3,
    // flac, m4a, aac, ogg or wav. A non-string field counts as the default. Empty strings,
    // slashes, "opus", and a spelling that only upper-cases to a known name are refused.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("known");
    static const struct {
        const char* name;
        const char* request;
        bool known;
    } cases[] = {
        {"defaults", "{}", true},
        {"vocals", R"({"outputType":"vocals"})", true},
        {"instrumental", R"({"outputType":"instrumental"})", true},
        {"both", R"({"outputType":"both"})", true},
        {"type not a string is the default", R"({"outputType":3})", true},
        {"Both", R"({"outputType":"Both"})", false},
        {"type climbs out", R"({"outputType":"/../../esc1"})", false},
        {"type empty", R"({"outputType":""})", false},
        {"format any case", R"({"format":"Mp3"})", true},
        {"flac", R"({"format":"flac"})", true},
        {"m4a", R"({"format":"M4A"})", true},
        {"aac", R"({"format":"aac"})", true},
        {"ogg", R"({"format":"OGG"})", true},
        {"wav", R"({"format":"wav"})", true},
        {"format not a string is the default", R"({"format":7})", true},
        {"format climbs out", R"({"format":"wav/../../../esc3.wav"})", false},
        {"format with a slash", R"({"format":"mp3/x"})", false},
        {"opus is not offered", R"({"format":"opus"})", false},
        {"format empty", R"({"format":""})", false},
        {"ligature upper-cases to FLAC", "{\"format\":\"\xef\xac\x82" "ac\"}", false},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QByteArray(c.request) << c.known;
}

void tst_WorkerCommands::knownOutputNames()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, known);
    const QJsonDocument document = QJsonDocument::fromJson(request);
    // Fails a malformed row outright instead of letting it become an empty request, which would
    // count as known.
    QVERIFY(document.isObject());
    QCOMPARE(WorkerRequest::hasKnownOutputNames(document.object()), known);
}

void tst_WorkerCommands::outputPathContainment_data()
{
    // True only when the file's parent folder, with dots resolved, is the given folder, also
    // resolved. A sub-folder or the folder itself is outside. An empty or relative folder is taken
    // from the current one.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("inside");
    QTest::newRow("plain") << "/o/Song_vocals.mp3" << "/o" << true;
    QTest::newRow("folder with slash") << "/o/Song_vocals.mp3" << "/o/" << true;
    QTest::newRow("root folder") << "/Song_vocals.mp3" << "/" << true;
    QTest::newRow("climbs out") << "/o/a/../../esc1.wav" << "/o/a" << false;
    QTest::newRow("sub folder") << "/o/sub/x.mp3" << "/o" << false;
    QTest::newRow("the folder itself") << "/o/sub/.." << "/o" << false;
    QTest::newRow("folder spelled with dots") << "/o/x.mp3" << "/o/a/.." << true;
    QTest::newRow("relative folder") << QDir::current().filePath("out/x.mp3") << "out" << true;
    QTest::newRow("empty folder is the current one") << QDir::current().filePath("x.mp3") << ""
                                                     << true;
}

void tst_WorkerCommands::outputPathContainment()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(bool, inside);
    QCOMPARE(WorkerCommands::liesDirectlyIn(path, folder), inside);
}

void tst_WorkerCommands::fileNameLength_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("tooLong");
    // Only the last path part is measured, in UTF-8 bytes, against 255; 251 letters plus ".mp3" is
    // exactly 255.
    QTest::newRow("short") << "/o/Song_vocals.mp3" << false;
    QTest::newRow("255 bytes") << "/o/" + QString(251, 'a') + ".mp3" << false;
    QTest::newRow("256 bytes") << "/o/" + QString(252, 'a') + ".mp3" << true;
    // 126 two-byte characters: 252 bytes, but only 130 characters.
    QTest::newRow("256 bytes in UTF-8") << "/o/" + QString(126, QChar(0xE9)) + ".mp3" << true;
    // A 300-character folder does not matter when the file name itself is short.
    QTest::newRow("long folder, short name") << "/" + QString(300, 'f') + "/x.mp3" << false;
}

void tst_WorkerCommands::fileNameLength()
{
    QFETCH(QString, path);
    QFETCH(bool, tooLong);
    // The worker answers in the main program's OutputFiles::NameAnswer type.
    QCOMPARE(WorkerCommands::fileNameFit(path),
             tooLong ? ov::OutputFiles::NameAnswer::TooLong : ov::OutputFiles::NameAnswer::Holds);
}

void tst_WorkerCommands::jobStoppedBeforeItLetGo_data()
{
    QTest::addColumn<bool>("done");
    QTest::newRow("every stem in place, the job's end noted") << true;
    QTest::newRow("every stem in place, the end not yet noted") << false;
}

// A worker stopped once both stems are in place, before it let the earlier ones go: where it
// had noted the job's end (once, for both), the stems stay and the earlier files go; where not,
// the job did not finish and both earlier files come back. Never one stem of each.
void tst_WorkerCommands::jobStoppedBeforeItLetGo()
{
    QFETCH(bool, done);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Listed in sorted order so they compare directly with the sorted folder listing.
    const QStringList names{QStringLiteral("Song_instrumental.mp3"), QStringLiteral("Song_vocals.mp3")};
    for (const QString& name : names) {
        QFile earlier(QDir(dir.path()).filePath(name));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // Each earlier file's contents carry its name, so the check at the end tells which version
        // stayed.
        earlier.write("earlier " + name.toUtf8());
    }
    {
        // The scope ends with both targets destroyed without finish(). Both share one token, so
        // noting the job done on the first counts for both.
        std::vector<OutputTarget> targets;
        for (const QString& name : names)
            targets.emplace_back(QDir(dir.path()).filePath(name), true, QStringLiteral("9a9a9a9a"));
        for (OutputTarget& target : targets) {
            QFile written(target.writePath());
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write("new " + QFileInfo(target.finalPath()).fileName().toUtf8());
            written.close();
            QString error;
            QVERIFY2(target.commit(&error), qPrintable(error));
        }
        if (done)
            targets.front().noteJobDone();
        // Gone without finish(): its claims end as a killed process's do.
    }
    // The main program's cleanup decides from the notes left behind whether to keep the new stems
    // or bring back the earlier ones.
    ov::OutputFiles::removeLeftovers(dir.path());
    // Hidden and system entries are listed too, so any leftover hidden, kept or lock file would
    // show.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.sort();
    // Only the two final names remain, in both rows.
    QCOMPARE(left, names);
    for (const QString& name : names) {
        QFile file(QDir(dir.path()).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The contents show which version survived: the new one only when the job's end was noted.
        QCOMPARE(file.readAll(), (done ? "new " : "earlier ") + name.toUtf8());
    }
}

// A 230-byte song name with overwrite on: the hidden sibling can be created and replaces the
// existing output.
void tst_WorkerCommands::longNameTargetCommits()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The final name is 230 + 17 = 247 bytes, only 8 short of the 255-byte limit that every hidden
    // name below must still respect.
    const QString finalPath =
        QDir(dir.path()).filePath(QString(230, 's') + QStringLiteral("_instrumental.mp3"));
    QFile existing(finalPath);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();

    OutputTarget target(finalPath, true);
    // existedBefore reports the file that was already there when the target was made.
    QVERIFY(target.existedBefore());
    // The hidden write file sits in the same folder as the final one and starts with a dot
    // followed by the start of the final name.
    QCOMPARE(QFileInfo(target.writePath()).absolutePath(), dir.path());
    QVERIFY(QFileInfo(target.writePath()).fileName().startsWith(QStringLiteral(".sss")));
    QFile written(target.writePath());
    QVERIFY2(written.open(QIODevice::WriteOnly), qPrintable(written.errorString()));
    written.write("new");
    written.close();
    QString error;
    // The commit puts the new contents under the final name, as the read below confirms.
    QVERIFY2(target.commit(&error), qPrintable(error));
    QFile result(finalPath);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(result.readAll(), QByteArray("new"));
    // The earlier file's second name fits as well (beside it the lock file that claims it,
    // and the partial file's, which notes what the job did until it ends), and goes once the
    // job has succeeded.
    const QStringList all = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(all.size(), 4);
    for (const QString& name : all)
        QVERIFY(QFile::encodeName(name).size() <= 255);
    target.finish();
    // finish() leaves only the final file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void tst_WorkerCommands::waveHeader_data()
{
    // Frames are the data bytes actually present divided by the block size, rounded down, so a
    // header claiming more, or an all-ones size, falls back to the file's length. Duration rounds
    // up: 44101 frames give 1001 ms and 100 frames give 3 ms. RF64 takes its size from ds64 (8
    // bytes, 2 frames).
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<qint64>("durationMs");
    QTest::newRow("one second") << wave(2, 44100, 16, 176400, 176400) << true << qint64(44100)
                                << qint64(1000);
    QTest::newRow("one frame more rounds up") << wave(2, 44100, 16, 176404, 176404) << true
                                              << qint64(44101) << qint64(1001);
    QTest::newRow("header only") << wave(2, 44100, 16, 0, 0) << true << qint64(0) << qint64(0);
    QTest::newRow("declared past the end") << wave(2, 44100, 16, 1000000, 400) << true
                                           << qint64(100) << qint64(3);
    QTest::newRow("unknown size over 4 GiB") << wave(2, 44100, 16, 0xFFFFFFFFu, 176400) << true
                                             << qint64(44100) << qint64(1000);
    QTest::newRow("partial last frame") << wave(2, 44100, 16, 7, 7) << true << qint64(1)
                                        << qint64(1);
    QTest::newRow("mono 24-bit 16 kHz") << wave(1, 16000, 24, 48000, 48000) << true
                                        << qint64(16000) << qint64(1000);
    QTest::newRow("rf64") << wave(2, 44100, 16, 0xFFFFFFFFu, 8, true, 8) << true << qint64(2)
                          << qint64(1);
    // Chopping 8 bytes removes the empty data chunk's id and size, leaving no data chunk.
    QByteArray noData = wave(2, 44100, 16, 0, 0);
    noData.chop(8);
    QTest::newRow("no data chunk") << noData << false << qint64(0) << qint64(0);
    QTest::newRow("not a wave") << QByteArray("ID3\x03 not a wave file at all") << false
                                << qint64(0) << qint64(0);
    QTest::newRow("empty file") << QByteArray() << false << qint64(0) << qint64(0);
    QByteArray noFormat = wave(2, 44100, 16, 4, 4);
    // Renaming the format chunk leaves data with no known layout, which must be refused.
    noFormat.replace("fmt ", "junk");
    QTest::newRow("data without format") << noFormat << false << qint64(0) << qint64(0);
}

void tst_WorkerCommands::waveHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    QFETCH(qint64, frames);
    QFETCH(qint64, durationMs);
    // A temporary folder per row, so files from different rows never mix.
    QTemporaryDir dir;
    QFile file(QDir(dir.path()).filePath(QStringLiteral("x.wav")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // An unreadable file gives no header; only a readable one is checked further.
    const std::optional<WaveHeader> header = readWaveHeader(file.fileName());
    QCOMPARE(header.has_value(), readable);
    if (!header)
        return;
    QCOMPARE(header->frames(), frames);
    QCOMPARE(header->durationMsRoundedUp(), durationMs);
}

// The joins of a long song, built but not run: every ffmpeg stays within the limits that a
// join of all chunks at once breaks, and together the joins cross-fade every chunk exactly
// once into a stem as long as the plan.
void tst_WorkerCommands::joinSteps_data()
{
    // Each step joins up to groupSize pieces, and joined results feed later steps. A step of k
    // inputs removes k - 1 pieces, so there are chunks - 1 fades in all. For example, 800 chunks
    // in groups of 64 give 13 joins, then one more join of those 13 results, 14 in total.
    QTest::addColumn<qint64>("processingMs");
    QTest::addColumn<int>("groupSize");
    QTest::addColumn<int>("chunks");
    QTest::addColumn<int>("joins");
    constexpr qint64 hour = 3600 * 1000;
    static const struct {
        const char* name;
        qint64 processingMs;
        int groupSize;
        int chunks;
        int joins;
    } cases[] = {
        {"two chunks", 31000, 64, 2, 1},
        {"64 chunks in one join", 27000 * 63 + 30000, 64, 64, 1},
        {"65 chunks, last one passed through", 27000 * 64 + 30000, 64, 65, 2},
        {"three chunks, groups of 2", 57001, 2, 3, 2},
        {"six chunks, groups of 2", 27000 * 5 + 4000, 2, 6, 5},
        {"6 h", 6 * hour, 64, 800, 14},
        {"10 h (1334 chunks; 1030 broke the open-file limit)", 10 * hour, 64, 1334, 22},
        {"24 h (3200 chunks; 2359 broke the argument limit)", 24 * hour, 64, 3200, 51},
        {"30 days, three stages", 30 * 24 * hour, 64, 96000, 1525},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.processingMs << c.groupSize << c.chunks << c.joins;
}

void tst_WorkerCommands::joinSteps()
{
    QFETCH(qint64, processingMs);
    QFETCH(int, groupSize);
    QFETCH(int, chunks);
    QFETCH(int, joins);
    // A long temporary folder, to keep the argument sizes honest.
    const QString workDir = QStringLiteral("/private/var/folders/") + QString(180, 'q')
                            + QStringLiteral("/T/OrvelleVocalWorker-aBcDeF");
    const QString stitched = QDir(workDir).filePath(QStringLiteral("vocals_stitched.wav"));
    const ChunkPlan plan = planOf(processingMs, workDir);
    QCOMPARE(plan.count(), chunks);
    const QList<JoinStep> steps = WorkerCommands::joinSteps(plan, plan.vocalsPaths, workDir,
                                                            QStringLiteral("vocals"), stitched,
                                                            groupSize);
    QCOMPARE(steps.size(), joins);
    // The final step writes the stitched file that the caller named.
    QCOMPARE(steps.last().output, stitched);

    constexpr qsizetype kLongestArgument = 131072; // MAX_ARG_STRLEN on Linux
    constexpr int kOpenFiles = 256;                // macOS' default soft limit; Linux has 1024
    QHash<QString, qint64> lengthOf; // every piece that exists so far, with its length
    for (int i = 0; i < plan.count(); ++i)
        lengthOf.insert(plan.vocalsPaths.at(i), plan.lengthsMs.at(i));
    // Pieces that some step has already read.
    QSet<QString> consumed;
    int crossfades = 0;
    for (const JoinStep& step : steps) {
        // Each step fades at least two pieces and no more than the group size.
        QVERIFY(step.inputs.size() >= 2);
        QVERIFY(step.inputs.size() <= groupSize);
        // Builds the real argument list for each step, so the limits below apply to what ffmpeg
        // would receive.
        const QStringList args = WorkerCommands::joiningArguments(step.inputs, step.output);
        QCOMPARE(args.count(QStringLiteral("-i")), step.inputs.size());
        // The inputs plus 8 other descriptors must stay under the open-file limit.
        QVERIFY(args.count(QStringLiteral("-i")) + 8 < kOpenFiles);
        qsizetype total = 0;
        for (const QString& arg : args) {
            // Each argument must stay under the single-argument limit. The total adds one byte per
            // argument for its terminating NUL and must stay under 256 KiB.
            QVERIFY(QFile::encodeName(arg).size() < kLongestArgument);
            total += QFile::encodeName(arg).size() + 1;
        }
        QVERIFY2(total < 256 * 1024, qPrintable(QString::number(total)));
        // The graph is the argument right after -filter_complex; it holds one acrossfade per input
        // beyond the first.
        const QString graph = args.at(args.indexOf(QStringLiteral("-filter_complex")) + 1);
        QCOMPARE(graph.count(QStringLiteral("acrossfade=d=3.000")), step.inputs.size() - 1);
        crossfades += int(step.inputs.size()) - 1;

        // Each input exists already (a chunk or an earlier join) and is read once.
        qint64 length = -WorkerCommands::kCrossfadeMs * (step.inputs.size() - 1);
        for (const QString& input : step.inputs) {
            QVERIFY2(lengthOf.contains(input), qPrintable(input));
            // No piece is read twice, so no chunk is faded into the stem more than once.
            QVERIFY2(!consumed.contains(input), qPrintable(input));
            consumed.insert(input);
            length += lengthOf.value(input);
        }
        // A step never writes over a piece that already exists.
        QVERIFY(!lengthOf.contains(step.output));
        QCOMPARE(step.outputMs, length);
        // The output becomes a piece that later steps may read.
        lengthOf.insert(step.output, length);
    }
    QCOMPARE(crossfades, chunks - 1);
    // Every piece except the final stem is read exactly once.
    QCOMPARE(consumed.size(), lengthOf.size() - 1); // everything but the stem is read once
    // The stitched stem is exactly as long as the plan.
    QCOMPARE(lengthOf.value(stitched), processingMs);
}

// While the worker may write a hidden file the main program's cleanup leaves it alone; once
// the worker is gone (killed: its claims end without their lock files going), the file is
// what a run of this machine left.
void tst_WorkerCommands::claimsAreSeenByTheMainProgram()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A target for a new file. Its hidden write name carries the owner's pid and a token, which
    // the main program parses.
    auto target = std::make_unique<OutputTarget>(dir.path() + QStringLiteral("/Song_vocals.mp3"), false);
    // Taken before the reset below so the path outlives the target.
    const QString hidden = target->writePath();
    ov::OutputFiles::HiddenName parsed;
    QVERIFY(ov::OutputFiles::parseHiddenName(QFileInfo(hidden).fileName(), &parsed));
    // Here the test process itself plays the worker, so the owner is its own pid.
    QCOMPARE(parsed.owner, qint64(::getpid()));
    QFile file(hidden);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // While the target lives, its claim holds, so the main program's cleanup leaves the hidden
    // file alone.
    QVERIFY(!ov::RunOwner::isLeftoverHiddenFile(hidden, parsed.owner, parsed.token));
    ov::OutputFiles::removeLeftovers(dir.path());
    QVERIFY(QFileInfo::exists(hidden));

    // Destroying the target without finish() ends its claims as a killed worker's would end.
    target.reset();
    // Now the file counts as a leftover, and cleanup removes it along with its lock file, leaving
    // the folder empty.
    QVERIFY(ov::RunOwner::isLeftoverHiddenFile(hidden, parsed.owner, parsed.token));
    ov::OutputFiles::removeLeftovers(dir.path());
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// A target's claims end with it: nothing but its result stays in the folder.
void tst_WorkerCommands::targetEndsItsClaims()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Lists every entry, hidden ones included, in name order, so lock and kept files show up.
    const auto entries = [&dir] {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    };
    // A final name that begins with a colon must come back intact from the hidden name.
    const QString finalPath = dir.path() + QStringLiteral("/:intro_vocals.mp3");
    // Runs all four pairs: an earlier file present or not, with a commit or a rollback.
    for (const bool existed : {false, true}) {
        if (existed) {
            QFile earlier(finalPath);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        for (const bool commits : {false, true}) {
            OutputTarget target(finalPath, true);
            // The write file stays in the final file's folder.
            QCOMPARE(QFileInfo(target.writePath()).path(), dir.path());
            ov::OutputFiles::HiddenName parsed;
            QVERIFY(ov::OutputFiles::parseHiddenName(QFileInfo(target.writePath()).fileName(), &parsed));
            QCOMPARE(parsed.finalName(), QStringLiteral(":intro_vocals.mp3"));
            QCOMPARE(entries().size(), existed ? 2 : 1); // the earlier file and the lock file
            QFile written(target.writePath());
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write("new");
            written.close();
            if (commits) {
                QString error;
                QVERIFY(target.commit(&error));
                if (existed) {
                    // The earlier file's second name is named for the main program, which
                    // puts it back should this worker be killed now.
                    const QStringList kept = entries().filter(QStringLiteral(".kept-"));
                    QCOMPARE(kept.size(), 1);
                    QVERIFY(ov::OutputFiles::parseHiddenName(kept.first(), &parsed));
                    QCOMPARE(parsed.kind, QStringLiteral("kept"));
                    // The kept name's owner is the parent process, not this one.
                    QCOMPARE(parsed.owner, qint64(::getppid()));
                    QCOMPARE(parsed.finalName(), QStringLiteral(":intro_vocals.mp3"));
                }
                target.finish();
            } else {
                // Rollback drops the new file and leaves any earlier one in place.
                target.rollback();
            }
            // The final name remains when it existed before or was committed. No lock, kept or
            // hidden file stays after finish() or rollback().
            const bool there = existed || commits;
            QCOMPARE(entries(), there ? QStringList{QStringLiteral(":intro_vocals.mp3")} : QStringList());
        }
    }
}

QTEST_GUILESS_MAIN(tst_WorkerCommands)
#include "tst_workercommands.moc"
