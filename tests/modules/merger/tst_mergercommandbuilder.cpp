/*
 * Checks the ffmpeg argument list that MergerCommandBuilder::build makes for joining audio files.
 * The list holds fixed leading flags and one -i per item. It also holds a filter graph that brings
 * every input to a common form and concatenates them. Last come the encoder, bit rate and sample
 * rate chosen from the job's format and its items. Jobs are built from item(), which stands for a
 * probed file with one stereo stream. Results are checked either whole or one option at a time
 * through valueOf. The expected layout is: -hide_banner, -nostdin and the overwrite flag at
 * indexes 0 to 2, the inputs in pairs from index 3, and the output path last.
 */
#include "MergerCommandBuilder.h"

#include <QDir>
#include <QtTest>

using namespace ov;

namespace {

// A probed file with one audio stream; a bit rate of 0 leaves it unknown.
MergerItem item(const QString& path, const QString& codec, int sampleRate, int kbps)
{
    MergerItem result;
    result.path = path;
    result.info.path = path;
    result.info.valid = true;
    result.info.durationMs = 1000;
    AudioStreamInfo stream;
    stream.index = 0;
    stream.ordinal = 0;
    stream.codecName = codec;
    stream.sampleRate = sampleRate;
    stream.channels = 2;
    // Widening to qint64 before multiplying keeps a large kbps from overflowing int. For example,
    // 128 becomes 128000 bits per second.
    stream.bitRate = qint64(kbps) * 1000;
    result.info.audioStreams.append(stream);
    return result;
}

QString part(int j)
{
    // This is the chain expected for input j. It resamples to 44100 Hz, restarts timestamps at
    // zero and forces float planar stereo. The result is labelled [aj] for the concat step, so j =
    // 1 reads "[1:a:0]…[a1]". Every input gets the same chain, which is why concat can join inputs
    // whose rates and codecs differ.
    return QStringLiteral("[%1:a:0]aresample=44100:async=1:first_pts=0,asetpts=PTS-STARTPTS,"
                          "aformat=sample_fmts=fltp:channel_layouts=stereo[a%1]")
        .arg(j);
}

// The value after `option`, or an empty string when the option is absent.
QString valueOf(const QStringList& args, const QString& option)
{
    const qsizetype at = args.indexOf(option);
    // Only the first occurrence is looked at. An option that is the last element yields an empty
    // string, the same as a missing one.
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

} // namespace

class tst_MergerCommandBuilder : public QObject
{
    Q_OBJECT

private slots:
    void twoItemsExample();
    void graphPerItemCount_data();
    void graphPerItemCount();
    void rates_data();
    void rates();
    void overwriteFlag();
    void pathsStayArguments();
};

// The job keeps its default format and bit rate, which here yield libmp3lame at 192k. -ar 48000
// follows the first item's rate, not the second's 44100. The output path with a space stays a
// single argument.
void tst_MergerCommandBuilder::twoItemsExample()
{
    MergerJob job;
    job.items = {item(QStringLiteral("/music/one.mp3"), QStringLiteral("mp3"), 48000, 128),
                 item(QStringLiteral("/music/two.flac"), QStringLiteral("flac"), 44100, 0)};
    job.outputPath = QStringLiteral("/out/Merged Audio.mp3");
    const QStringList expected{
        QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-n"),
        QStringLiteral("-i"), QStringLiteral("/music/one.mp3"), QStringLiteral("-i"),
        QStringLiteral("/music/two.flac"), QStringLiteral("-filter_complex"),
        part(0) + QLatin1Char(';') + part(1) + QStringLiteral(";[a0][a1]concat=n=2:v=0:a=1[outa]"),
        QStringLiteral("-map"), QStringLiteral("[outa]"), QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
        QStringLiteral("-b:a"), QStringLiteral("192k"), QStringLiteral("-ar"), QStringLiteral("48000"),
        QStringLiteral("-progress"), QStringLiteral("pipe:1"), QStringLiteral("-nostats"),
        QStringLiteral("/out/Merged Audio.mp3")};
    // Comparing the whole list pins the order of the options as well as their values.
    QCOMPARE(MergerCommandBuilder::build(job), expected);
}

void tst_MergerCommandBuilder::graphPerItemCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("joining");
    // concat's n matches the number of items, and the labels run from a0 to a(n-1) in input order.
    static const struct {
        int count;
        const char* joining;
    } cases[] = {
        {1, "[a0]concat=n=1:v=0:a=1[outa]"},
        {2, "[a0][a1]concat=n=2:v=0:a=1[outa]"},
        {5, "[a0][a1][a2][a3][a4]concat=n=5:v=0:a=1[outa]"},
    };
    for (const auto& c : cases)
        QTest::addRow("%d inputs", c.count) << c.count << QString::fromLatin1(c.joining);
}

void tst_MergerCommandBuilder::graphPerItemCount()
{
    QFETCH(int, count);
    QFETCH(QString, joining);
    MergerJob job;
    for (int j = 0; j < count; ++j)
        job.items.append(item(QStringLiteral("/in/%1.wav").arg(j), QStringLiteral("pcm_s16le"), 44100, 0));
    job.outputPath = QStringLiteral("/out/x.mp3");
    const QStringList args = MergerCommandBuilder::build(job);

    // Counts elements equal to "-i", so a path containing "-i" would not be counted.
    QCOMPARE(args.count(QStringLiteral("-i")), count);
    for (int j = 0; j < count; ++j)
        QCOMPARE(valueOf(args.mid(3 + 2 * j), QStringLiteral("-i")), QStringLiteral("/in/%1.wav").arg(j));
    const QStringList parts = valueOf(args, QStringLiteral("-filter_complex")).split(QLatin1Char(';'));
    // One chain per input, plus the concat step.
    QCOMPARE(parts.size(), count + 1);
    for (int j = 0; j < count; ++j)
        QCOMPARE(parts.at(j), part(j));
    QCOMPARE(parts.last(), joining);
    QCOMPARE(args.last(), QStringLiteral("/out/x.mp3"));
    // Mapping only [outa] already leaves video out, and aformat already fixes stereo, so neither
    // -vn nor -ac is expected.
    QVERIFY(!args.contains(QStringLiteral("-vn")));
    QVERIFY(!args.contains(QStringLiteral("-ac")));
}

void tst_MergerCommandBuilder::rates_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("bitrateKbps");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<QList<int>>("itemRates");   // sample rates of the items, first decides
    QTest::addColumn<QList<int>>("itemKbps");    // bit rates of the (lossy mp3) items
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("bitrateArg");     // empty: no "-b:a"
    QTest::addColumn<QString>("rateArg");        // empty: no "-ar"

    // Rules shown by the rows. The format is matched whatever its case. WAV and FLAC get no -b:a.
    // With no bit rate chosen, the highest item rate is used. A chosen rate below 32 is raised to
    // 32k, and an empty list also gives 32k with no -ar. With no sample rate chosen, the first
    // item's rate is used, and an unknown first rate gives no -ar. Opus always gets 48000, and MP3
    // is capped at 48000. Vorbis at 22050 is lowered to 180k, and at 44100 raised to 45k.
    static const struct {
        const char* name;
        const char* format;
        int bitrateKbps;
        int sampleRate;
        QList<int> itemRates;
        QList<int> itemKbps;
        const char* codec;
        const char* bitrateArg;
        const char* rateArg;
    } cases[] = {
        {"mp3 chosen", "MP3", 320, 0, {44100, 44100}, {128, 128}, "libmp3lame", "320k", "44100"},
        {"wav has no bit rate", "WAV", 320, 0, {44100}, {128}, "pcm_s16le", "", "44100"},
        {"flac lower case has no bit rate", "flac", 0, 32000, {44100}, {128}, "flac", "", "32000"},
        {"m4a", "M4A", 128, 48000, {44100}, {96}, "aac", "128k", "48000"},
        {"aac automatic", "AAC", 0, 0, {44100}, {96}, "aac", "96k", "44100"},
        {"ogg automatic", "OGG", 0, 0, {44100, 48000}, {128, 160}, "libvorbis", "160k", "44100"},
        {"opus lower case is 48000", "opus", 128, 44100, {44100}, {128}, "libopus", "128k", "48000"},
        {"automatic is the highest", "MP3", 0, 0, {44100, 44100, 44100}, {96, 256, 128}, "libmp3lame",
         "256k", "44100"},
        {"chosen below 32", "MP3", 16, 0, {44100}, {128}, "libmp3lame", "32k", "44100"},
        {"empty list", "MP3", 0, 0, {}, {}, "libmp3lame", "32k", ""},
        {"first rate unknown", "MP3", 0, 0, {0, 48000}, {128, 128}, "libmp3lame", "128k", ""},
        {"first rate decides", "AAC", 0, 0, {22050, 48000}, {128, 128}, "aac", "128k", "22050"},
        // What the encoders refuse, kept within what they take.
        {"ogg 22050 at 192 clamped", "OGG", 192, 0, {22050, 44100}, {128, 128}, "libvorbis", "180k",
         "22050"},
        {"ogg 22050 at 320 clamped", "OGG", 320, 0, {22050}, {128}, "libvorbis", "180k", "22050"},
        {"ogg raised to its minimum", "OGG", 0, 0, {44100}, {32}, "libvorbis", "45k", "44100"},
        {"ogg 32000 at 320 kept", "OGG", 320, 32000, {44100}, {128}, "libvorbis", "320k", "32000"},
        {"opus above 256 per channel", "OPUS", 600, 0, {44100}, {128}, "libopus", "512k", "48000"},
        {"mp3 never above 48000", "MP3", 0, 0, {96000}, {128}, "libmp3lame", "128k", "48000"},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.name) << QString::fromLatin1(c.format) << c.bitrateKbps << c.sampleRate
                              << c.itemRates << c.itemKbps << QString::fromLatin1(c.codec)
                              << QString::fromLatin1(c.bitrateArg) << QString::fromLatin1(c.rateArg);
    }
}

void tst_MergerCommandBuilder::rates()
{
    QFETCH(QString, format);
    QFETCH(int, bitrateKbps);
    QFETCH(int, sampleRate);
    QFETCH(QList<int>, itemRates);
    QFETCH(QList<int>, itemKbps);

    MergerJob job;
    job.format = format;
    job.bitrateKbps = bitrateKbps;
    job.sampleRate = sampleRate;
    // Rates and bit rates pair up by index, so itemKbps must be at least as long as itemRates.
    for (int j = 0; j < itemRates.size(); ++j)
        job.items.append(item(QStringLiteral("/in/%1.mp3").arg(j), QStringLiteral("mp3"), itemRates.at(j),
                              itemKbps.at(j)));
    // The path has no extension. The codec each row expects follows job.format alone.
    job.outputPath = QStringLiteral("/out/x");
    const QStringList args = MergerCommandBuilder::build(job);

    // QTEST compares against the column of that name, and an empty expected value means the option
    // must be absent.
    QTEST(valueOf(args, QStringLiteral("-c:a")), "codec");
    QTEST(valueOf(args, QStringLiteral("-b:a")), "bitrateArg");
    QTEST(valueOf(args, QStringLiteral("-ar")), "rateArg");
}

void tst_MergerCommandBuilder::overwriteFlag()
{
    MergerJob job;
    job.overwrite = true;
    // Index 2 holds the overwrite flag: -y when overwriting is allowed, -n otherwise, never both.
    QCOMPARE(MergerCommandBuilder::build(job).at(2), QStringLiteral("-y"));
    QVERIFY(!MergerCommandBuilder::build(job).contains(QStringLiteral("-n")));
    job.overwrite = false;
    QCOMPARE(MergerCommandBuilder::build(job).at(2), QStringLiteral("-n"));
}

void tst_MergerCommandBuilder::pathsStayArguments()
{
    MergerJob job;
    job.items = {item(QStringLiteral("/music/a [live] (1).mp3"), QStringLiteral("mp3"), 44100, 128),
                 item(QStringLiteral("-x.wav"), QStringLiteral("pcm_s16le"), 44100, 0)};
    // A name that ffmpeg would read as a protocol is used as the output, to show it is turned into
    // a file path.
    job.outputPath = QStringLiteral("pipe:1");
    const QStringList args = MergerCommandBuilder::build(job);
    // Brackets and spaces pass through unchanged, since every path is a separate argument rather
    // than part of a command line.
    QCOMPARE(args.at(4), QStringLiteral("/music/a [live] (1).mp3"));
    // Relative spellings never reach ffmpeg: no option, no protocol.
    QCOMPARE(args.at(6), QDir::current().absoluteFilePath(QStringLiteral("-x.wav")));
    QCOMPARE(args.last(), QDir::current().absoluteFilePath(QStringLiteral("pipe:1")));
    // The graph refers to inputs only by index, as in [0:a:0], so no character of a path can
    // change its syntax.
    QVERIFY(!valueOf(args, QStringLiteral("-filter_complex")).contains(QLatin1Char('/')));
}

QTEST_GUILESS_MAIN(tst_MergerCommandBuilder)
#include "tst_mergercommandbuilder.moc"
