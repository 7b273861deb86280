/*
 * Checks the argument list that ConverterCommandBuilder::build makes from a ConverterItem and
 * ConverterOptions in two ways. arguments compares whole lists for hand-filled items against
 * expected strings, where IN and OUT stand for the two paths. encodesWithFfmpeg hands real lists
 * to ffmpeg and checks the result with ffprobe and a full decode. initTestCase must run first: it
 * generates the sources through TestMedia and stores each path with a hand-written MediaInfo in
 * m_fixtures, which encode and refusedRunsFail look up by file name. refusedRunsFail checks that
 * ffmpeg rejects a source without audio, and an existing output, and that the existing file keeps
 * its bytes.
 */
#include "ConverterCommandBuilder.h"
#include "ConverterItem.h"
#include "ConverterOptions.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <iterator>

using namespace ov;

namespace {

// Absolute and already clean, so arguments() can expect both paths in the list exactly as written
// here.
const QString kSource = QStringLiteral("/music/in.flac");
const QString kOutput = QStringLiteral("/out/in.mp3");

// Describes the first audio stream, index and ordinal 0; fixtures pass a bit rate of 0, and
// arguments() passes 256000 only for an "mp3" source.
AudioStreamInfo stream(const QString& codec, int sampleRate, int channels, qint64 bitRate)
{
    AudioStreamInfo s;
    s.index = 0;
    s.ordinal = 0;
    s.codecName = codec;
    s.sampleRate = sampleRate;
    s.channels = channels;
    s.bitRate = bitRate;
    return s;
}

// "key=value;key=value"
QMap<QString, QString> parseTags(const char* text)
{
    // Pairs are split at ';' with empty pairs dropped, then at the first '='; "a=1;;b=2" gives {a:
    // 1, b: 2}. A repeated key keeps its last value, and values are not trimmed, so " Band "
    // reaches the builder with its blanks.
    QMap<QString, QString> tags;
    const QStringList pairs = QString::fromUtf8(text).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& pair : pairs) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        tags.insert(pair.left(equals), pair.mid(equals + 1));
    }
    return tags;
}

// Stays empty, with rates and channels at 0, when ffprobe lists no audio stream or its output is
// not JSON.
struct ProbedOutput
{
    QString codec;
    int sampleRate = 0;
    int channels = 0;
};

ProbedOutput probeOutput(const QString& path)
{
    // Only the first audio stream is probed, with its codec name, rate and channel count, in JSON.
    QProcess ffprobe;
    ffprobe.start(test::TestMedia::ffprobeProgram(),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                   QStringLiteral("a:0"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=codec_name,sample_rate,channels"),
                   QStringLiteral("-of"), QStringLiteral("json"), path});
    // The result of finishes is not checked: on a timeout or failure the output parses to an empty
    // object, and the comparisons in encodesWithFfmpeg then fail on the default values.
    ov::test::finishes(ffprobe, 30000);
    const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    ProbedOutput result;
    const QJsonArray streams = root.value(QStringLiteral("streams")).toArray();
    if (!streams.isEmpty()) {
        const QJsonObject s = streams.first().toObject();
        result.codec = s.value(QStringLiteral("codec_name")).toString();
        // The sample rate is read as a string and converted, while channels is read as a number;
        // reading the rate with toInt() directly would give 0.
        result.sampleRate = s.value(QStringLiteral("sample_rate")).toString().toInt();
        result.channels = s.value(QStringLiteral("channels")).toInt();
    }
    return result;
}

// What a player hears: the container's duration field is only an estimate for MP3 at low
// rates, while decoding honours the encoder delay and padding that the file records.
qint64 decodedDurationMs(const QString& path)
{
    QProcess ffmpeg;
    // Decodes the first audio stream into the null muxer; -progress pipe:1 writes key=value lines
    // to stdout, and -nostats keeps the usual report off stderr.
    ffmpeg.start(test::TestMedia::ffmpegProgram(),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"),
                  QStringLiteral("-i"), path, QStringLiteral("-map"), QStringLiteral("0:a:0"),
                  QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-progress"),
                  QStringLiteral("pipe:1"), QStringLiteral("-nostats"), QStringLiteral("-")});
    ov::test::finishes(ffmpeg, 30000);
    // -1 marks that no out_time_us line was seen, and the function then returns -1.
    qint64 lastUs = -1;
    const QList<QByteArray> lines = ffmpeg.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        // Each match overwrites the previous one, so the last report seen wins; mid(12) skips the
        // 12 characters of "out_time_us=".
        if (line.startsWith("out_time_us="))
            lastUs = line.mid(12).trimmed().toLongLong();
    }
    // Integer division truncates: out_time_us=1002667 gives 1002 ms.
    return lastUs < 0 ? -1 : lastUs / 1000;
}

// One real encode: a fixture name, the format word, the three options (0 leaves the choice to the
// builder), and what ffprobe must then report.
struct EncodeCase
{
    const char* source;
    const char* format;
    int kbps;
    int sampleRate;
    int channels;
    const char* codec;
    int expectedRate;
    int expectedChannels;
};

// The expected rates record the builder's choices as ffmpeg carries them out: MP3 from a 96 kHz
// source gives 48000, OPUS always gives 48000, FLAC and M4A keep 96000. Each row's encodeTag must
// be unique, because encodesWithFfmpeg finds its case again by that tag.
const EncodeCase kEncodeCases[] = {
    {"stereo44.wav", "MP3", 0, 0, 2, "mp3", 44100, 2},
    {"mono48.flac", "MP3", 320, 22050, 1, "mp3", 22050, 1},
    {"hi96.wav", "MP3", 0, 0, 2, "mp3", 48000, 2},
    {"hi96.wav", "MP3", 192, 0, 1, "mp3", 48000, 1},
    {"clip.mp4", "MP3", 128, 32000, 2, "mp3", 32000, 2},
    {"stereo44.wav", "WAV", 0, 0, 1, "pcm_s16le", 44100, 1},
    {"hi96.wav", "WAV", 320, 48000, 2, "pcm_s16le", 48000, 2},
    {"mono22.mp3", "WAV", 0, 0, 2, "pcm_s16le", 22050, 2},
    {"mono48.flac", "FLAC", 0, 0, 2, "flac", 48000, 2},
    {"stereo44.wav", "FLAC", 320, 22050, 1, "flac", 22050, 1},
    {"hi96.wav", "FLAC", 0, 0, 2, "flac", 96000, 2},
    {"stereo44.wav", "M4A", 0, 0, 2, "aac", 44100, 2},
    {"mono48.flac", "M4A", 96, 22050, 1, "aac", 22050, 1},
    {"hi96.wav", "M4A", 320, 0, 2, "aac", 96000, 2},
    {"clip.mp4", "M4A", 0, 48000, 1, "aac", 48000, 1},
    {"stereo44.wav", "AAC", 128, 48000, 2, "aac", 48000, 2},
    // Raw ADTS records no encoder delay: 48 kHz keeps the priming frame within 50 ms.
    {"mono48.flac", "AAC", 0, 0, 2, "aac", 48000, 2},
    {"stereo44.wav", "OGG", 0, 0, 2, "vorbis", 44100, 2},
    {"mono48.flac", "OGG", 320, 22050, 1, "vorbis", 22050, 1},
    {"stereo44.wav", "OGG", 96, 32000, 1, "vorbis", 32000, 1},
    {"mono22.mp3", "OGG", 192, 0, 2, "vorbis", 22050, 2},
    {"stereo44.wav", "OPUS", 0, 0, 2, "opus", 48000, 2},
    {"mono48.flac", "OPUS", 320, 0, 1, "opus", 48000, 1},
    {"mono22.mp3", "OPUS", 96, 22050, 2, "opus", 48000, 2},
    {"clip.mp4", "OPUS", 320, 44100, 1, "opus", 48000, 1},
};

QString encodeTag(const EncodeCase& c)
{
    // For example {"hi96.wav", "MP3", 192, 0, 1} gives "hi96.wav MP3 192k 0Hz 1ch"; the text is
    // the data tag and, with blanks turned to '_', part of the output file name.
    return QString::asprintf("%s %s %dk %dHz %dch", c.source, c.format, c.kbps, c.sampleRate,
                             c.channels);
}

// What one real encode gave: ffmpeg's verdict and what the output holds.
struct EncodeResult
{
    // False when ffmpeg timed out, crashed or exited non-zero; output and decodedMs then keep
    // their defaults.
    bool succeeded = false;
    QString errorText;
    ProbedOutput output;
    // -1 until the output has been decoded, or when the decode gave no progress line.
    qint64 decodedMs = -1;
};

} // namespace

// QtTest runs initTestCase before the other slots, so every test can rely on m_fixtures being
// filled.
class tst_ConverterCommandBuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void arguments_data();
    void arguments();
    void pathsAreAbsoluteAndCleaned();

    void encodesWithFfmpeg_data();
    void encodesWithFfmpeg();
    void refusedRunsFail_data();
    void refusedRunsFail();

private:
    // The generated file and the MediaInfo a probe would give for it, written by hand so that the
    // command does not depend on probing.
    struct Fixture
    {
        QString path;
        MediaInfo info;
    };
    // Unknown names give a default Fixture with an empty path, because QHash::value returns a
    // default-constructed value.
    Fixture fixture(const QString& name) const;
    // Returns true only for a normal exit with code 0 within 30 seconds; errorText receives stderr
    // only when the process finished in time.
    bool runFfmpeg(const QStringList& arguments, QString* errorText = nullptr) const;
    // Runs one case's encode, then probes and decodes its output.
    EncodeResult encode(const EncodeCase& c) const;

    test::TestMedia m_media;
    // Keyed by the source names used in kEncodeCases and refusedRunsFail.
    QHash<QString, Fixture> m_fixtures;
};

void tst_ConverterCommandBuilder::initTestCase()
{
    // Without ffmpeg, no fixture can be generated and no encode can run, so the whole suite stops
    // here with a clear message.
    QVERIFY2(!test::TestMedia::ffmpegProgram().isEmpty(), "ffmpeg is needed");

    // Rate and channels drive both the generated sine and the recorded stream, so the MediaInfo
    // agrees with the file; the codec is only recorded.
    static const struct
    {
        const char* name;
        const char* codec;
        int sampleRate;
        int channels;
    } sources[] = {
        {"stereo44.wav", "pcm_s16le", 44100, 2},
        {"mono48.flac", "flac", 48000, 1},
        {"hi96.wav", "pcm_s16le", 96000, 2},
        {"mono22.mp3", "mp3", 22050, 1},
    };
    for (const auto& s : sources) {
        const QString name = QString::fromUtf8(s.name);
        const QString path = m_media.sine(name, s.sampleRate, s.channels, 1.0);
        // An empty path means generation failed; lastError says why.
        QVERIFY2(!path.isEmpty(), qPrintable(m_media.lastError()));
        Fixture f{path, {}};
        f.info.valid = true;
        // Set by hand to match the 1000 ms that encodesWithFfmpeg expects from the decoded output.
        f.info.durationMs = 1000;
        f.info.audioStreams.append(
            stream(QString::fromUtf8(s.codec), s.sampleRate, s.channels, 0));
        m_fixtures.insert(name, f);
    }

    // The first audio track of a video: AAC, stereo, 44.1 kHz.
    const QString video = m_media.videoWithTwoAudioTracks(QStringLiteral("clip.mp4"), 1.0);
    QVERIFY2(!video.isEmpty(), qPrintable(m_media.lastError()));
    Fixture clip{video, {}};
    clip.info.valid = true;
    clip.info.durationMs = 1000;
    clip.info.width = 160;
    clip.info.height = 120;
    // Only the first audio track is recorded; the builder's lists map 0:a:0.
    clip.info.audioStreams.append(stream(QStringLiteral("aac"), 44100, 2, 0));
    m_fixtures.insert(QStringLiteral("clip.mp4"), clip);

    const QString silent = m_media.videoWithoutAudio(QStringLiteral("silent.mp4"), 1.0);
    QVERIFY2(!silent.isEmpty(), qPrintable(m_media.lastError()));
    // Left with a default MediaInfo and no streams; refusedRunsFail uses it to see ffmpeg reject
    // the audio mapping.
    m_fixtures.insert(QStringLiteral("silent.mp4"), Fixture{silent, {}});
}

tst_ConverterCommandBuilder::Fixture tst_ConverterCommandBuilder::fixture(const QString& name) const
{
    return m_fixtures.value(name);
}

bool tst_ConverterCommandBuilder::runFfmpeg(const QStringList& arguments, QString* errorText) const
{
    QProcess ffmpeg;
    ffmpeg.start(test::TestMedia::ffmpegProgram(), arguments);
    // Closes stdin so that ffmpeg never waits on it, even apart from the -nostdin that the built
    // lists carry.
    ffmpeg.closeWriteChannel();
    // On a timeout, errorText stays untouched and the run counts as failed.
    if (!ov::test::finishes(ffmpeg, 30000))
        return false;
    if (errorText)
        *errorText = QString::fromLocal8Bit(ffmpeg.readAllStandardError());
    // A crash and a non-zero exit code both count as failure.
    return ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

void tst_ConverterCommandBuilder::arguments_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("kbps");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("preserve");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QString>("sourceCodec");
    QTest::addColumn<int>("sourceRate");
    QTest::addColumn<int>("sourceChannels");
    QTest::addColumn<QString>("tags");
    QTest::addColumn<QString>("expected"); // IN and OUT stand for the two paths

    // Sources: "flac" is lossless, so the automatic rate is the format's default (192, OGG
    // 160, OPUS 128); "mp3" carries a stream rate of 256 kbit/s.
    static const struct
    {
        // The rows pin the edges of the OGG quality steps: 256 and up is 9, 160 to 255 is 6, 112
        // to 159 is 4, 111 is 2, and automatic counts as 160. A blank-padded, lower-case word is
        // read like the upper-case one, OPUS is clamped to 256k for mono and kept at 320k for
        // stereo, and album artist spellings resolve to the first non-blank value, for MP3 only.
        const char* name;
        const char* format;
        int kbps;
        int sampleRate;
        int channels;
        bool preserve;
        bool overwrite;
        const char* sourceCodec;
        int sourceRate;
        int sourceChannels;
        const char* tags;
        const char* expected;
    } cases[] = {
        {"MP3 automatic from lossless", "MP3", 0, 0, 2, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libmp3lame -b:a 192k -ac 2 "
         "-map_metadata 0 -id3v2_version 3 -write_id3v1 1 -progress pipe:1 -nostats OUT"},
        {"MP3 automatic from a lossy stream", "MP3", 0, 0, 2, true, false, "mp3", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libmp3lame -b:a 256k -ac 2 "
         "-map_metadata 0 -id3v2_version 3 -write_id3v1 1 -progress pipe:1 -nostats OUT"},
        {"FLAC 44100 mono overwrite", "FLAC", 0, 44100, 1, true, true, "flac", 48000, 2, "",
         "-hide_banner -nostdin -y -i IN -vn -map 0:a:0 -c:a flac -ar 44100 -ac 1 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"WAV ignores the bit rate", "WAV", 320, 0, 2, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a pcm_s16le -ac 2 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"FLAC ignores the bit rate", "FLAC", 320, 0, 2, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a flac -ac 2 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"OGG 128 is quality 4", "OGG", 128, 0, 2, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libvorbis -q:a 4 -ac 2 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"OGG word with blanks and lower case", " ogg ", 128, 22050, 2, true, false, "flac",
         44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libvorbis -q:a 4 -ar 22050 -ac 2 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"OGG 256 is quality 9", "OGG", 256, 0, 0, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libvorbis -q:a 9 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"OGG 255 is quality 6", "OGG", 255, 0, 0, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libvorbis -q:a 6 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"OGG 160 is quality 6", "OGG", 160, 0, 0, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libvorbis -q:a 6 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"OGG 159 is quality 4", "OGG", 159, 0, 0, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libvorbis -q:a 4 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"OGG 112 is quality 4", "OGG", 112, 0, 0, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libvorbis -q:a 4 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"OGG 111 is quality 2", "OGG", 111, 0, 0, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libvorbis -q:a 2 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"OGG automatic is 160, quality 6", "OGG", 0, 0, 0, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libvorbis -q:a 6 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"OPUS always 48000", "OPUS", 96, 44100, 2, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libopus -ar 48000 -b:a 96k -ac 2 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"OPUS mono 320 clamped to 256", "OPUS", 320, 0, 1, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libopus -ar 48000 -b:a 256k -ac 1 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"OPUS stereo 320 kept", "OPUS", 320, 0, 2, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libopus -ar 48000 -b:a 320k -ac 2 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"OPUS source layout, mono source", "OPUS", 320, 0, 0, true, false, "flac", 44100, 1,
         "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libopus -ar 48000 -b:a 256k "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"MP3 requested 96000 clamped", "MP3", 192, 96000, 2, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libmp3lame -b:a 192k -ar 48000 "
         "-ac 2 -map_metadata 0 -id3v2_version 3 -write_id3v1 1 -progress pipe:1 -nostats OUT"},
        {"MP3 from a 96 kHz source", "MP3", 192, 0, 2, true, false, "flac", 96000, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libmp3lame -b:a 192k -ar 48000 "
         "-ac 2 -map_metadata 0 -id3v2_version 3 -write_id3v1 1 -progress pipe:1 -nostats OUT"},
        {"M4A keeps a 96 kHz source", "M4A", 192, 0, 2, true, false, "flac", 96000, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a aac -b:a 192k -ac 2 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"AAC with a rate", "AAC", 128, 32000, 1, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a aac -b:a 128k -ar 32000 -ac 1 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"channels 0 adds no -ac", "M4A", 128, 0, 0, true, false, "flac", 44100, 2, "",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a aac -b:a 128k "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"MP3 album artist, blank value passed over", "MP3", 128, 0, 2, true, false, "flac",
         44100, 2, "album artist=   ;album_artist= Band ",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libmp3lame -b:a 128k -ac 2 "
         "-map_metadata 0 -metadata album_artist=Band -id3v2_version 3 -write_id3v1 1 "
         "-progress pipe:1 -nostats OUT"},
        {"MP3 album artist, first match wins", "MP3", 128, 0, 2, true, false, "flac", 44100, 2,
         "Album-Artist=First;albumartist=Second",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libmp3lame -b:a 128k -ac 2 "
         "-map_metadata 0 -metadata album_artist=First -id3v2_version 3 -write_id3v1 1 "
         "-progress pipe:1 -nostats OUT"},
        {"M4A adds no album artist", "M4A", 128, 0, 2, true, false, "flac", 44100, 2,
         "album artist=   ;album_artist= Band ",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a aac -b:a 128k -ac 2 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
        {"MP3 without metadata keeps ID3 options", "MP3", 128, 0, 2, false, false, "flac",
         44100, 2, "album_artist=Band",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a libmp3lame -b:a 128k -ac 2 "
         "-map_metadata -1 -id3v2_version 3 -write_id3v1 1 -progress pipe:1 -nostats OUT"},
        // A word the format table does not know ("WMA" it knows, for "Same as Source").
        {"unknown word is AAC without ID3", "AMR", 128, 0, 2, true, false, "flac", 44100, 2,
         "album_artist=Band",
         "-hide_banner -nostdin -n -i IN -vn -map 0:a:0 -c:a aac -b:a 128k -ac 2 "
         "-map_metadata 0 -progress pipe:1 -nostats OUT"},
    };
    for (const auto& c : cases) {
        // Each row's name is its data tag, so names must differ within this table.
        QTest::newRow(c.name) << QString::fromUtf8(c.format) << c.kbps << c.sampleRate
                              << c.channels << c.preserve << c.overwrite
                              << QString::fromUtf8(c.sourceCodec) << c.sourceRate
                              << c.sourceChannels << QString::fromUtf8(c.tags)
                              << QString::fromUtf8(c.expected);
    }
}

void tst_ConverterCommandBuilder::arguments()
{
    QFETCH(QString, format);
    QFETCH(int, kbps);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(bool, preserve);
    QFETCH(bool, overwrite);
    QFETCH(QString, sourceCodec);
    QFETCH(int, sourceRate);
    QFETCH(int, sourceChannels);
    QFETCH(QString, tags);
    QFETCH(QString, expected);

    ConverterItem item;
    item.path = kSource;
    item.outputPath = kOutput;
    item.info.valid = true;
    // Only an "mp3" source gets a stream rate (256 kbit/s); this is what makes the automatic MP3
    // rate 256k instead of the lossless default of 192k.
    item.info.audioStreams.append(stream(sourceCodec, sourceRate, sourceChannels,
                                         sourceCodec == QLatin1String("mp3") ? 256000 : 0));
    // The tags go through UTF-8 so that the parser shared with the const char* table can be
    // reused.
    item.info.tags = parseTags(tags.toUtf8().constData());

    ConverterOptions options;
    options.format = format;
    options.bitrateKbps = kbps;
    options.sampleRate = sampleRate;
    options.channels = channels;
    options.preserveMetadata = preserve;
    options.overwrite = overwrite;

    // The expected strings are split on single blanks, which works because no expected argument
    // contains one; IN and OUT are then swapped for the real paths, and every expected string
    // holds both.
    QStringList wanted = expected.split(QLatin1Char(' '));
    wanted.replace(wanted.indexOf(QStringLiteral("IN")), kSource);
    wanted.replace(wanted.indexOf(QStringLiteral("OUT")), kOutput);
    // Comparing QStringLists reports the first differing argument on failure.
    QCOMPARE(ConverterCommandBuilder::build(item, options), wanted);
}

void tst_ConverterCommandBuilder::pathsAreAbsoluteAndCleaned()
{
    // Names that ffmpeg would read as an option or a protocol.
    ConverterItem item;
    // A leading '-' would make ffmpeg read the name as an option, and "pipe:1" as a protocol.
    item.path = QStringLiteral("-x.wav");
    item.outputPath = QStringLiteral("pipe:1/../out//y.mp3");
    item.info.valid = true;
    const QStringList args = ConverterCommandBuilder::build(item, ConverterOptions());

    // With a working directory of /w, the expected paths are /w/-x.wav and /w/out/y.mp3; cleaning
    // drops "pipe:1/.." and the double slash.
    const QString cwd = QDir::currentPath();
    // The input is the argument after -i, and the output is the last argument.
    QCOMPARE(args.at(args.indexOf(QStringLiteral("-i")) + 1),
             QDir::cleanPath(cwd + QStringLiteral("/-x.wav")));
    QCOMPARE(args.last(), QDir::cleanPath(cwd + QStringLiteral("/out/y.mp3")));
}

void tst_ConverterCommandBuilder::encodesWithFfmpeg_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("kbps");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("expectedRate");
    QTest::addColumn<int>("expectedChannels");

    // The rows come from kEncodeCases so that encodesWithFfmpeg can map its data tag back to the
    // whole case.
    for (const auto& c : kEncodeCases) {
        QTest::newRow(qPrintable(encodeTag(c)))
            << QString::fromUtf8(c.source) << QString::fromUtf8(c.format) << c.kbps
            << c.sampleRate << c.channels << QString::fromUtf8(c.codec) << c.expectedRate
            << c.expectedChannels;
    }
}

void tst_ConverterCommandBuilder::encodesWithFfmpeg()
{
    QFETCH(QString, codec);
    QFETCH(int, expectedRate);
    QFETCH(int, expectedChannels);

    // Each row encodes its own case: CTest runs the suite in parts side by side.
    const QString tag = QString::fromUtf8(QTest::currentDataTag());
    const auto c = std::find_if(std::begin(kEncodeCases), std::end(kEncodeCases),
                                [&tag](const EncodeCase& each) { return encodeTag(each) == tag; });
    // Fails if a tag has no case, for example after a row's fields are edited without also editing
    // the tag text.
    QVERIFY(c != std::end(kEncodeCases));
    const EncodeResult result = encode(*c);
    QVERIFY2(result.succeeded, qPrintable(result.errorText));
    QCOMPARE(result.output.codec, codec);
    QCOMPARE(result.output.sampleRate, expectedRate);
    QCOMPARE(result.output.channels, expectedChannels);
    // The output must decode to within 50 ms of the one-second source; the ADTS row in
    // kEncodeCases is chosen to stay inside this bound.
    QVERIFY2(qAbs(result.decodedMs - 1000) <= 50, qPrintable(QString::number(result.decodedMs)));
}

EncodeResult tst_ConverterCommandBuilder::encode(const EncodeCase& c) const
{
    const Fixture input = fixture(QString::fromUtf8(c.source));
    ConverterItem item;
    item.path = input.path;
    item.info = input.info;
    // For example "out-hi96.wav_MP3_192k_0Hz_1ch.mp3" in the TestMedia directory; the lower-cased
    // format word is the extension.
    item.outputPath = m_media.filePath(
        QStringLiteral("out-%1.%2")
            .arg(encodeTag(c).replace(QLatin1Char(' '), QLatin1Char('_')),
                 QString::fromUtf8(c.format).toLower()));
    ConverterOptions options;
    options.format = QString::fromUtf8(c.format);
    options.bitrateKbps = c.kbps;
    options.sampleRate = c.sampleRate;
    options.channels = c.channels;
    // Overwrite is on so that a rerun can replace an earlier run's output instead of failing on
    // it.
    options.overwrite = true;

    EncodeResult result;
    result.succeeded = runFfmpeg(ConverterCommandBuilder::build(item, options), &result.errorText);
    // Probing and decoding happen only after success, since otherwise there may be no output file.
    if (result.succeeded) {
        result.output = probeOutput(item.outputPath);
        result.decodedMs = decodedDurationMs(item.outputPath);
    }
    return result;
}

void tst_ConverterCommandBuilder::refusedRunsFail_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("outputExists");
    QTest::addColumn<QString>("errorPart");

    // Each row names a source, whether the output exists beforehand, and the text that ffmpeg's
    // stderr must contain: a video without audio fails on the audio mapping, and an existing
    // output fails when overwrite is not asked for.
    QTest::newRow("source without audio") << "silent.mp4" << false << "matches no streams";
    QTest::newRow("existing output without overwrite") << "stereo44.wav" << true
                                                      << "already exists";
}

void tst_ConverterCommandBuilder::refusedRunsFail()
{
    QFETCH(QString, source);
    QFETCH(bool, outputExists);
    QFETCH(QString, errorPart);

    const QString output = m_media.filePath(QStringLiteral("refused.mp3"));
    // Clears an earlier run's file so that only the row asking for it starts with an existing
    // output.
    QFile::remove(output);
    if (outputExists)
        QVERIFY(!m_media.textFile(QStringLiteral("refused.mp3"), "keep me").isEmpty());

    ConverterItem item;
    item.path = fixture(source).path;
    item.info = fixture(source).info;
    item.outputPath = output;
    QString errorText;
    // The run must fail with default options; the builder's list is used as made, with no
    // overwrite requested.
    QVERIFY(!runFfmpeg(ConverterCommandBuilder::build(item, ConverterOptions()), &errorText));
    QVERIFY2(errorText.contains(errorPart), qPrintable(errorText));

    QFile file(output);
    // The existing file must still hold exactly "keep me", so ffmpeg refused before writing to it.
    if (outputExists) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep me"));
    }
}

QTEST_GUILESS_MAIN(tst_ConverterCommandBuilder)
#include "tst_convertercommandbuilder.moc"
