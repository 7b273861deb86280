/*
 * Table-driven Qt tests of CompressorCommandBuilder::build, each comparing the argument list it
 * returns with one spelled out here. build_data gives one row per case: format word, item and
 * slider bit rates, chosen rate and channels, metadata and overwrite flags, and the source
 * stream's rate and channels. build wraps each row's middle arguments in a fixed prefix and
 * suffix. pathsAreAbsoluteAndClean checks only where the source and output land, and that they
 * come out absolute with dot steps and doubled slashes gone.
 */
#include "CompressorCommandBuilder.h"

#include <QDir>
#include <QtTest>

using namespace ov;

class tst_CompressorCommandBuilder : public QObject
{
    Q_OBJECT

private slots:
    void build_data();
    void build();
    void pathsAreAbsoluteAndClean_data();
    void pathsAreAbsoluteAndClean();
};

void tst_CompressorCommandBuilder::build_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("itemKbps");
    QTest::addColumn<int>("sliderKbps");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("preserve");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<int>("sourceRate");
    QTest::addColumn<int>("sourceChannels");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("expected");

    // The struct's fields follow the addColumn order above, and newRow streams them in that same
    // order, so a new column has to be added in all three places.
    static const struct {
        const char* name;
        const char* format;
        // Sets item.bitrateKbps, which every row's expected -b:a follows after clamping. For
        // example, "m4a" gives 192 here against a slider of 64 and expects 192k.
        int itemKbps;
        // Sets options.bitrateKbps; no row's expected arguments follow it.
        int sliderKbps;
        // Zero asks for no rate, so no -ar appears unless the format forces one: Opus always gets
        // 48000, and MP3 of a 96000 source gets 48000.
        int sampleRate;
        // Zero gives no -ac. A mono source with zero here still counts as mono for Vorbis
        // clamping: "ogg of a mono source" turns 320 into 240k.
        int channels;
        bool preserve;
        bool overwrite;
        // The rate of the item's single audio stream. With MP3 a 96000 source becomes -ar 48000,
        // while AAC keeps it and emits no -ar.
        int sourceRate;
        int sourceChannels;
        const char* output;
        const char* expected; // the arguments between "-i <source>" and "-progress"
    } cases[] = {
        {"mp3 mono", "MP3", 96, 128, 44100, 1, true, false, 44100, 2, "/data/out/talk_compressed.mp3",
         "-vn -map 0:a:0 -c:a libmp3lame -b:a 96k -ar 44100 -ac 1 -map_metadata 0"},
        {"opus lower case always 48000", "opus", 64, 128, 22050, 0, false, true, 44100, 2,
         "/data/out/talk_compressed.opus",
         "-vn -map 0:a:0 -c:a libopus -b:a 64k -ar 48000 -map_metadata -1"},
        {"opus mixed case without a rate", "Opus", 64, 128, 0, 2, true, false, 44100, 2, "/o/a.opus",
         "-vn -map 0:a:0 -c:a libopus -b:a 64k -ar 48000 -ac 2 -map_metadata 0"},
        {"wav gives no bit rate", "wav", 128, 128, 22050, 0, true, false, 44100, 2, "/o/a.wav",
         "-vn -map 0:a:0 -c:a pcm_s16le -ar 22050 -map_metadata 0"},
        {"flac gives no bit rate", "Flac", 128, 128, 0, 0, true, false, 44100, 2, "/o/a.flac",
         "-vn -map 0:a:0 -c:a flac -map_metadata 0"},
        {"no rate and no channels", "AAC", 128, 128, 0, 0, true, false, 44100, 2, "/o/a.aac",
         "-vn -map 0:a:0 -c:a aac -b:a 128k -map_metadata 0"},
        {"m4a", "M4A", 192, 64, 48000, 2, true, false, 44100, 2, "/o/a.m4a",
         "-vn -map 0:a:0 -c:a aac -b:a 192k -ar 48000 -ac 2 -map_metadata 0"},
        {"the slider alone changes nothing", "MP3", 96, 320, 44100, 1, true, false, 44100, 2, "/o/a.mp3",
         "-vn -map 0:a:0 -c:a libmp3lame -b:a 96k -ar 44100 -ac 1 -map_metadata 0"},
        // A word the format table does not know ("WMA" it knows, for "Same as Source").
        {"unknown word gives aac", "AMR", 128, 128, 44100, 0, true, false, 44100, 2, "/o/a.amr",
         "-vn -map 0:a:0 -c:a aac -b:a 128k -ar 44100 -map_metadata 0"},

        // Rates the encoder would refuse or change are clamped here.
        {"ogg stereo 22050 at most 180", "OGG", 320, 320, 22050, 2, true, false, 44100, 2, "/o/a.ogg",
         "-vn -map 0:a:0 -c:a libvorbis -b:a 180k -ar 22050 -ac 2 -map_metadata 0"},
        {"ogg of a mono source at most 240", "OGG", 320, 320, 44100, 0, true, false, 44100, 1,
         "/o/a.ogg", "-vn -map 0:a:0 -c:a libvorbis -b:a 240k -ar 44100 -map_metadata 0"},
        {"ogg stereo at least 45", "OGG", 32, 64, 48000, 2, true, false, 44100, 2, "/o/a.ogg",
         "-vn -map 0:a:0 -c:a libvorbis -b:a 45k -ar 48000 -ac 2 -map_metadata 0"},
        {"opus mono at most 256", "OPUS", 320, 320, 44100, 1, true, false, 44100, 2, "/o/a.opus",
         "-vn -map 0:a:0 -c:a libopus -b:a 256k -ar 48000 -ac 1 -map_metadata 0"},
        {"mp3 22050 at most 160", "MP3", 320, 320, 22050, 0, true, false, 44100, 2, "/o/a.mp3",
         "-vn -map 0:a:0 -c:a libmp3lame -b:a 160k -ar 22050 -map_metadata 0"},
        {"mp3 off the table goes down", "MP3", 145, 128, 44100, 0, true, false, 44100, 2, "/o/a.mp3",
         "-vn -map 0:a:0 -c:a libmp3lame -b:a 128k -ar 44100 -map_metadata 0"},
        {"mp3 never above 48000", "MP3", 128, 128, 96000, 0, true, false, 44100, 2, "/o/a.mp3",
         "-vn -map 0:a:0 -c:a libmp3lame -b:a 128k -ar 48000 -map_metadata 0"},
        {"mp3 of a 96 kHz source", "MP3", 128, 128, 0, 0, true, false, 96000, 2, "/o/a.mp3",
         "-vn -map 0:a:0 -c:a libmp3lame -b:a 128k -ar 48000 -map_metadata 0"},
        {"aac keeps a 96 kHz source", "AAC", 128, 128, 0, 0, true, false, 96000, 2, "/o/a.aac",
         "-vn -map 0:a:0 -c:a aac -b:a 128k -map_metadata 0"},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.name) << QString::fromLatin1(c.format) << c.itemKbps << c.sliderKbps
                              << c.sampleRate << c.channels << c.preserve << c.overwrite
                              << c.sourceRate << c.sourceChannels << QString::fromLatin1(c.output)
                              << QString::fromLatin1(c.expected);
    }
}

void tst_CompressorCommandBuilder::build()
{
    QFETCH(QString, format);
    QFETCH(int, itemKbps);
    QFETCH(int, sliderKbps);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(bool, preserve);
    QFETCH(bool, overwrite);
    QFETCH(int, sourceRate);
    QFETCH(int, sourceChannels);
    QFETCH(QString, output);
    QFETCH(QString, expected);

    // The item is marked valid and carries one audio stream holding the row's source rate and
    // channels, which rows such as "mp3 of a 96 kHz source" depend on.
    CompressorItem item;
    item.path = QStringLiteral("/data/in/talk.wav");
    item.outputPath = output;
    item.bitrateKbps = itemKbps;
    item.info.valid = true;
    AudioStreamInfo stream;
    stream.sampleRate = sourceRate;
    stream.channels = sourceChannels;
    item.info.audioStreams.append(stream);

    CompressorOptions options;
    options.format = format;
    options.bitrateKbps = sliderKbps;
    options.sampleRate = sampleRate;
    options.channels = channels;
    options.preserveMetadata = preserve;
    options.overwrite = overwrite;

    // The prefix is -hide_banner -nostdin, then -y when overwrite is set and -n otherwise, then -i
    // and the source. The suffix is -progress pipe:1 -nostats and the output. The row's middle
    // text is split on single spaces, so it must use single spaces and never be empty, or an empty
    // argument would be expected.
    const QStringList expectedList =
        QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                    overwrite ? QStringLiteral("-y") : QStringLiteral("-n"), QStringLiteral("-i"),
                    item.path}
        + expected.split(QLatin1Char(' '))
        + QStringList{QStringLiteral("-progress"), QStringLiteral("pipe:1"), QStringLiteral("-nostats"),
                      output};
    // The whole list is compared, so argument order is checked as well as content.
    QCOMPARE(CompressorCommandBuilder::build(item, options), expectedList);
}

void tst_CompressorCommandBuilder::pathsAreAbsoluteAndClean_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("expectedSource");
    QTest::addColumn<QString>("expectedOutput");

    // Read once here so that every row's relative expectation is resolved against the folder the
    // test runs in.
    const QString cwd = QDir::currentPath();
    static const struct {
        const char* name;
        const char* source;
        const char* output;
        // The expected strings are not cleaned by the test, so relative ones must already be
        // clean.
        const char* expectedSource; // relative to the current folder unless absolute
        const char* expectedOutput;
    } cases[] = {
        {"option-like names", "-x.wav", "-y.mp3", "-x.wav", "-y.mp3"},
        {"protocol-like names", "pipe:1", "file:out.mp3", "pipe:1", "file:out.mp3"},
        {"dot steps", "/data/in/./sub/../talk.wav", "/data/out//talk.mp3", "/data/in/talk.wav",
         "/data/out/talk.mp3"},
    };
    for (const auto& c : cases) {
        // Absolute paths are kept as they are; relative ones get the current folder and a slash in
        // front, so "pipe:1" is expected as <cwd>/pipe:1, a plain file path rather than a
        // protocol.
        const auto resolve = [&cwd](const char* path) {
            const QString text = QString::fromLatin1(path);
            return text.startsWith(QLatin1Char('/')) ? text : cwd + QLatin1Char('/') + text;
        };
        QTest::newRow(c.name) << QString::fromLatin1(c.source) << QString::fromLatin1(c.output)
                              << resolve(c.expectedSource) << resolve(c.expectedOutput);
    }
}

void tst_CompressorCommandBuilder::pathsAreAbsoluteAndClean()
{
    QFETCH(QString, source);
    QFETCH(QString, output);

    CompressorItem item;
    item.path = source;
    item.outputPath = output;
    // Default options are used because only the two paths are checked here.
    const QStringList args = CompressorCommandBuilder::build(item, CompressorOptions());
    // The source is taken as the argument right after the first "-i", and the output as the last
    // argument; the source cannot match "-i" itself because the builder returns it as an absolute
    // path.
    QTEST(args.at(args.indexOf(QStringLiteral("-i")) + 1), "expectedSource");
    QTEST(args.last(), "expectedOutput");
}

QTEST_GUILESS_MAIN(tst_CompressorCommandBuilder)
#include "tst_compressorcommandbuilder.moc"
