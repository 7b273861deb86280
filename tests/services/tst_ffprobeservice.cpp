/*
 * Tests FfprobeService in two ways: parse() is fed JSON documents directly and checked field by
 * field, and probe() is run against media generated by TestMedia, awkward file names, and shell
 * scripts named ffprobe placed first on PATH. Answers wraps the two result signals in QSignalSpy
 * objects and looks answers up by the request id that probe() returns, so each asynchronous case
 * follows the same order: probe, then waitFor, then inspect. PathOverride and
 * CurrentFolderRestorer change process-wide state for one scope and put it back in their
 * destructors. initTestCase installs ProcessWarnings and creates the shared media folder, and
 * cleanupTestCase requires ProcessWarnings::destroyedWhileRunning() to report zero after every
 * case has run.
 */
#include "FfmpegLocator.h"
#include "ProcessWarnings.h"
#include "FfprobeService.h"
#include "MediaInfo.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif

using ov::FfprobeService;
using ov::MediaInfo;

namespace {

// The failure text expected whenever a record has no usable audio stream. Parse rows, probe cases
// and the shell-script rows all compare against it verbatim, so it must match the service's
// wording character for character.
const char NoAudioMessage[] = "No supported audio stream was found.";

// Both answer signals of one service, with helpers keyed by request id.
class Answers
{
public:
    // Both spies attach at construction and record only from then on, so an Answers must be built
    // before the first probe() call, or early signals would be lost.
    explicit Answers(FfprobeService* service)
        : finished(service, &FfprobeService::probeFinished)
        , failed(service, &FfprobeService::probeFailed)
    {
    }

    // Counts matching answers across both spies, because argument 0 of either signal is the
    // request id. A result above one means the same id was answered twice, which
    // answersArriveOncePerId rejects.
    int countFor(const QString& id) const
    {
        int count = 0;
        for (const QList<QVariant>& arguments : finished)
            count += arguments.at(0).toString() == id ? 1 : 0;
        for (const QList<QVariant>& arguments : failed)
            count += arguments.at(0).toString() == id ? 1 : 0;
        return count;
    }

    // Polls through ov::test::waitWhileMoving until every id has at least one answer of either
    // kind, and returns false if the timeout passes first. For an empty id list the predicate is
    // true at once.
    bool waitFor(const QStringList& ids, int timeoutMs = 30000) const
    {
        return ov::test::waitWhileMoving(
            [&] {
                for (const QString& id : ids) {
                    if (countFor(id) == 0)
                        return false;
                }
                return true;
            },
            timeoutMs);
    }

    // Answers of both kinds for all ids. Cases compare it with 0 straight after probe() to show
    // that no answer is emitted from inside the call itself.
    int total() const { return finished.count() + failed.count(); }

    // The record of a successful answer; `valid` stays false when there is none.
    MediaInfo infoFor(const QString& id) const
    {
        // The first finished answer for the id is used, and argument 1 carries the MediaInfo. That
        // argument can be read back as a value because initTestCase registers the type.
        for (const QList<QVariant>& arguments : finished) {
            if (arguments.at(0).toString() == id)
                return arguments.at(1).value<MediaInfo>();
        }
        // A default MediaInfo has valid false, as defaults() checks, so a missing success reads as
        // an invalid record rather than failing inside this helper.
        return MediaInfo();
    }

    bool hasFailure(const QString& id) const { return failureIndex(id) >= 0; }
    // probeFailed carries the id, path and message at arguments 0, 1 and 2. An unknown id yields
    // an empty string, which is also the path reported back for an empty probe path, so hasFailure
    // tells the two apart.
    QString failurePath(const QString& id) const
    {
        const int i = failureIndex(id);
        return i < 0 ? QString() : failed.at(i).at(1).toString();
    }
    QString failureMessage(const QString& id) const
    {
        const int i = failureIndex(id);
        return i < 0 ? QString() : failed.at(i).at(2).toString();
    }

    QSignalSpy finished;
    QSignalSpy failed;

private:
    // Linear scan that returns the first failure for the id, or -1 if there is none. Any duplicate
    // failures after the first show up only through countFor.
    int failureIndex(const QString& id) const
    {
        for (int i = 0; i < failed.count(); ++i) {
            if (failed.at(i).at(0).toString() == id)
                return i;
        }
        return -1;
    }
};

// Sets PATH for the lifetime of the object.
class PathOverride
{
public:
    // Reads the old PATH before replacing it, so the destructor can restore it. An FfmpegLocator
    // built while this object lives sees the new value, as unableToStartFfprobe and
    // ffprobeOutcomes rely on.
    explicit PathOverride(const QByteArray& path)
        : m_saved(qgetenv("PATH"))
    {
        qputenv("PATH", path);
    }
    ~PathOverride() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};

// Restores the current folder when it goes out of scope.
class CurrentFolderRestorer
{
public:
    // Captures the folder at construction. probeAwkwardFileNames builds one before switching
    // folders for its relative rows, so later cases start in the original folder.
    CurrentFolderRestorer()
        : m_saved(QDir::currentPath())
    {
    }
    ~CurrentFolderRestorer() { QDir::setCurrent(m_saved); }

private:
    QString m_saved;
};

// Records the order in which the service creates children and answers.
class EventRecorder : public QObject
{
public:
    // Filled in the order events happen: "start" comes from the event filter, and "answer" comes
    // from the signal connections that fiveProbesStartFourChildren makes.
    QStringList events;

protected:
    // Each ChildAdded event on the watched service counts as a start, because each launched
    // ffprobe shows up as a new QProcess child. Any other child object added to the service would
    // be recorded as a start too. The event is passed on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded)
            events << QStringLiteral("start");
        return QObject::eventFilter(watched, event);
    }
};

// Keeps only children whose state is not NotRunning, because ended processes stay as children
// until they are deleted later. findChildren searches recursively, so it would also include
// processes nested deeper.
QList<QProcess*> runningChildren(const FfprobeService& service)
{
    QList<QProcess*> result;
    const QList<QProcess*> children = service.findChildren<QProcess*>();
    for (QProcess* process : children) {
        if (process->state() != QProcess::NotRunning)
            result << process;
    }
    return result;
}

// Makes a path absolute against the current folder and collapses . and .. segments. For example,
// sub/../dotted.wav inside the media folder becomes <media>/dotted.wav. The service is expected to
// pass paths to ffprobe in this form.
QString cleanedAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// What ffprobe itself writes to standard error for this file, run directly.
QString directFfprobeError(const QString& path)
{
    // Runs ffprobe with the same argument list the service must use, so the expected failure text
    // is whatever the installed ffprobe prints rather than a fixed string.
    QProcess process;
    process.start(ov::test::TestMedia::ffprobeProgram(),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"),
                   QStringLiteral("json"), QStringLiteral("-show_format"),
                   QStringLiteral("-show_streams"), cleanedAbsolute(path)});
    ov::test::finishes(process, 30000);
    // Surrounding whitespace is trimmed because the service's message is compared with this one
    // exactly. The "exit code with message" row shows that the service trims standard error in the
    // same way.
    return QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
}

// Writes a /bin/sh script and makes it readable and executable by owner and group. It returns
// false if the file cannot be opened or its permissions cannot be set; the result of the write
// itself is not checked.
bool writeScript(const QString& path, const QByteArray& body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The shebang line is prepended and a final newline appended, so callers pass only the script
    // body.
    file.write("#!/bin/sh\n" + body + '\n');
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                               | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                               | QFileDevice::ExeGroup);
}

// One field of a record as text; sN.x addresses audio stream N.
QString fieldOf(const MediaInfo& info, const QString& name)
{
    // Turns one named field into the text form the parse table uses, so every check is a string
    // comparison. Booleans become true or false, and numbers use QString::number.
    const auto boolText = [](bool value) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    };
    if (name == QLatin1String("path"))
        return info.path;
    if (name == QLatin1String("fileName"))
        return info.fileName;
    if (name == QLatin1String("formatName"))
        return info.formatName;
    if (name == QLatin1String("durationMs"))
        return QString::number(info.durationMs);
    if (name == QLatin1String("sizeBytes"))
        return QString::number(info.sizeBytes);
    if (name == QLatin1String("bitRate"))
        return QString::number(info.bitRate);
    if (name == QLatin1String("width"))
        return QString::number(info.width);
    if (name == QLatin1String("height"))
        return QString::number(info.height);
    if (name == QLatin1String("drm"))
        return boolText(info.drmProtected);
    if (name == QLatin1String("valid"))
        return boolText(info.valid);
    if (name == QLatin1String("error"))
        return info.errorMessage;
    if (name == QLatin1String("streams"))
        return QString::number(info.audioStreams.size());
    // Joins tags as key=value pairs in the container's iteration order, separated by commas. The
    // table's expected strings are sorted by key, for example ARTIST=A and Album=B read back as
    // album=B,artist=A. No tags gives an empty string.
    if (name == QLatin1String("tags")) {
        QStringList pairs;
        for (auto it = info.tags.cbegin(); it != info.tags.cend(); ++it)
            pairs << it.key() + QLatin1Char('=') + it.value();
        return pairs.join(QLatin1Char(','));
    }
    // Any other name must look like sN.field; for example, s1.language reads
    // audioStreams[1].language. A name that does not match, or an N past the end, returns marker
    // text that no expected value equals, so the check fails with a readable message.
    static const QRegularExpression streamField(QStringLiteral("^s(\\d+)\\.(\\w+)$"));
    const QRegularExpressionMatch match = streamField.match(name);
    if (!match.hasMatch())
        return QStringLiteral("<unknown field %1>").arg(name);
    const int n = match.captured(1).toInt();
    if (n >= info.audioStreams.size())
        return QStringLiteral("<no stream %1>").arg(n);
    const ov::AudioStreamInfo& stream = info.audioStreams.at(n);
    const QString field = match.captured(2);
    if (field == QLatin1String("index"))
        return QString::number(stream.index);
    if (field == QLatin1String("ordinal"))
        return QString::number(stream.ordinal);
    if (field == QLatin1String("codec"))
        return stream.codecName;
    if (field == QLatin1String("codecLong"))
        return stream.codecLongName;
    if (field == QLatin1String("rate"))
        return QString::number(stream.sampleRate);
    if (field == QLatin1String("channels"))
        return QString::number(stream.channels);
    if (field == QLatin1String("bitRate"))
        return QString::number(stream.bitRate);
    if (field == QLatin1String("layout"))
        return stream.channelLayout;
    if (field == QLatin1String("language"))
        return stream.language;
    if (field == QLatin1String("title"))
        return stream.title;
    return QStringLiteral("<unknown field %1>").arg(name);
}

} // namespace

// Each private slot is one Qt Test case. A slot with a matching _data slot runs once for each row
// that slot adds.
class tst_ffprobeservice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void defaults();
    void parse_data();
    void parse();
    void parseFillsFileFieldsOnJsonError();
    void parseWithoutErrorPointer();

    void probeReturnsUuidAndAnswersLater();
    void probeAudioFormats_data();
    void probeAudioFormats();
    void probeVideoWithTwoAudioTracks();
    void probeTaggedFiles();
    void probeTextFileFailsWithFfprobeMessage();
    void probeTextNamedFlacFindsNoUsableStream();
    void probeVideoWithoutAudioFails();
    void probeMissingFileFailsWithFfprobeMessage();
    void probeFolderIsRefusedAsynchronously();
    void probeFifoIsRefusedWithoutTakingASlot();
    void probeAwkwardFileNames_data();
    void probeAwkwardFileNames();
    void fiveProbesStartFourChildren();
    void answersArriveOncePerId();
    void unableToStartFfprobe();
    void ffprobeOutcomes_data();
    void ffprobeOutcomes();
    void destroyingStopsChildrenWithoutAnswers();

private:
    // True only when TestMedia resolves both ffmpeg and ffprobe. The media cases need both: the
    // fixtures come from TestMedia, and some expected messages come from running ffprobe directly.
    bool haveFfmpeg() const;

    // Shared folder of generated fixtures. It is created in initTestCase and released in
    // cleanupTestCase, before the warning counter is checked.
    std::unique_ptr<ov::test::TestMedia> m_media;
};

void tst_ffprobeservice::initTestCase()
{
    // Lets MediaInfo travel as a QVariant inside the signal spies, which infoFor reads back with
    // value<MediaInfo>().
    qRegisterMetaType<ov::MediaInfo>();
    // Installed before any service or process exists, so every case runs while it is active.
    ov::test::ProcessWarnings::install();
    m_media = std::make_unique<ov::test::TestMedia>();
}

void tst_ffprobeservice::cleanupTestCase()
{
    // The media is released while ProcessWarnings is still installed, so its teardown happens
    // under the same watch.
    m_media.reset();
    ov::test::ProcessWarnings::uninstall();
    // Fails the run if any QProcess anywhere in the run was destroyed while still running,
    // including those of services deleted mid-probe.
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

bool tst_ffprobeservice::haveFfmpeg() const
{
    return !ov::test::TestMedia::ffmpegProgram().isEmpty()
           && !ov::test::TestMedia::ffprobeProgram().isEmpty();
}

// The set-up installs ffmpeg: without it these cases fail, they never skip.
#define REQUIRE_FFMPEG() QVERIFY2(haveFfmpeg(), "ffmpeg and ffprobe are needed on PATH")

// Pins the defaults other cases depend on: an absent answer reads as invalid, and index and
// ordinal start at -1, so a stream without an index member shows as -1.
void tst_ffprobeservice::defaults()
{
    const MediaInfo info;
    QVERIFY(info.path.isEmpty());
    QCOMPARE(info.durationMs, 0);
    QVERIFY(info.tags.isEmpty());
    QVERIFY(info.audioStreams.isEmpty());
    QVERIFY(!info.valid);
    QVERIFY(!info.drmProtected);
    const ov::AudioStreamInfo stream;
    QCOMPARE(stream.index, -1);
    QCOMPARE(stream.ordinal, -1);
    QCOMPARE(stream.sampleRate, 0);
}

// Each row: a JSON document, whether the probed file exists, and "field=value" checks
// separated by ';'. "$size" stands for the file-system size of the fixture (1234 bytes),
// "$jsonError" for Qt's parse error text for the document.
void tst_ffprobeservice::parse_data()
{
    // Cases live in a static table and are turned into rows at the end. parse() then evaluates
    // each row's checks through fieldOf.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("checks");

    // The duration rows expect seconds turned into milliseconds with halves rounding up: 0.0005 s
    // gives 1, 0.0004 s gives 0, and 183.265306 s gives 183265. Negative, infinite, non-numeric
    // and absent durations give 0, and so does anything above 31622400 s, which is 366 days of
    // 86400 s, so 31622400.5 already reads as 0.
    static const struct
    {
        // Size rows expect a positive numeric size member to replace the file-system size, while
        // zero, absent or non-numeric sizes keep the size on disk, or 0 when the file is missing.
        // bit_rate, sample_rate and duration are read from strings, but only duration also accepts
        // a JSON number.
        const char* name;
        // Stream rows expect an audio stream to be usable only with a sample rate from 1 to int
        // range and 1 to 255 channels. Unusable streams are dropped, but they still advance the
        // ordinal, so the second stream in "unusable stream keeps later ordinals true" keeps
        // ordinal 1.
        const char* json;
        // False leaves the file uncreated, so the size falls back to 0, and even a record with a
        // usable stream is expected to be invalid with the no-audio message.
        bool fileExists;
        // Semicolon-separated name=value pairs. DRM rows expect asf_protection_type equal to drm
        // in any case and with spaces trimmed, or asf_key_id together with asf_license_url, in
        // container or stream tags.
        const char* checks;
    } cases[] = {
        // Duration
        {"duration rounds half up", R"({"format":{"duration":"0.0005"}})", true, "durationMs=1"},
        {"duration below half", R"({"format":{"duration":"0.0004"}})", true, "durationMs=0"},
        {"duration text", R"({"format":{"duration":"183.265306"}})", true, "durationMs=183265"},
        {"duration not a number", R"({"format":{"duration":"N/A"}})", true, "durationMs=0"},
        {"duration numeric member", R"({"format":{"duration":2.5}})", true, "durationMs=2500"},
        {"duration numeric half", R"({"format":{"duration":0.0005}})", true, "durationMs=1"},
        {"duration negative text", R"({"format":{"duration":"-1.5"}})", true, "durationMs=0"},
        {"duration infinite", R"({"format":{"duration":"inf"}})", true, "durationMs=0"},
        {"duration missing", R"({"format":{}})", true, "durationMs=0"},
        {"duration of a year", R"({"format":{"duration":"31622400"}})", true,
         "durationMs=31622400000"},
        {"duration beyond a year is unknown", R"({"format":{"duration":"31622400.5"}})", true,
         "durationMs=0"},
        {"duration of ages is unknown", R"({"format":{"duration":"1e15"}})", true,
         "durationMs=0"},
        // Size and bit rate
        {"size zero keeps file size", R"({"format":{"size":"0"}})", true, "sizeBytes=$size"},
        {"size positive replaces", R"({"format":{"size":"5000"}})", true, "sizeBytes=5000"},
        {"size missing", R"({"format":{}})", true, "sizeBytes=$size"},
        {"size not a number", R"({"format":{"size":"big"}})", true, "sizeBytes=$size"},
        {"size of missing file", R"({"format":{}})", false, "sizeBytes=0"},
        {"bit rate", R"({"format":{"bit_rate":"128000"}})", true, "bitRate=128000"},
        {"bit rate not a number", R"({"format":{"bit_rate":"fast"}})", true, "bitRate=0"},
        {"bit rate numeric member", R"({"format":{"bit_rate":128000}})", true, "bitRate=0"},
        {"format name", R"({"format":{"format_name":"mov,mp4,m4a,3gp,3g2,mj2"}})", true,
         "formatName=mov,mp4,m4a,3gp,3g2,mj2"},
        // Tags
        {"container tags lower-cased", R"({"format":{"tags":{"ARTIST":"A","Album":"B"}}})",
         true, "tags=album=B,artist=A"},
        {"tag keys differing in case merge", R"({"format":{"tags":{"Title":"A","title":"B"}}})",
         true, "tags=title=B"},
        {"tag value not a string", R"({"format":{"tags":{"track":5}}})", true, "tags=track="},
        {"stream TITLE keeps container title",
         R"({"format":{"tags":{"title":"Container"}},"streams":[{"codec_type":"audio","sample_rate":"8000","channels":1,"index":0,
            "tags":{"TITLE":"Stream","artist":"Singer"}}]})",
         true, "tags=artist=Singer,title=Container;s0.title="},
        {"earlier stream tags win",
         R"({"streams":[{"codec_type":"audio","sample_rate":"8000","channels":1,"index":0,"tags":{"language":"eng"}},
                        {"codec_type":"audio","sample_rate":"8000","channels":1,"index":1,"tags":{"language":"deu"}}]})",
         true, "tags=language=eng;s0.language=eng;s1.language=deu"},
        {"video stream tags ignored",
         R"({"streams":[{"codec_type":"video","width":1,"height":1,"tags":{"handler":"v"}}]})",
         true, "tags="},
        // Picture size
        {"cover art without width, then 640x480",
         R"({"streams":[{"codec_type":"video","index":0},
                        {"codec_type":"video","index":1,"width":640,"height":480},
                        {"codec_type":"video","index":2,"width":320,"height":240}]})",
         true, "width=640;height=480"},
        {"no video", R"({"streams":[]})", true, "width=0;height=0"},
        {"codec type compared case-sensitively",
         R"({"streams":[{"codec_type":"Video","width":10,"height":10},
                        {"codec_type":"AUDIO","index":0}]})",
         true, "width=0;streams=0;valid=false"},
        // Audio streams
        {"audio stream fields",
         R"json({"streams":[{"index":0,"codec_type":"audio","codec_name":"mp3",
            "codec_long_name":"MP3 (MPEG audio layer 3)","sample_rate":"44100","channels":2,
            "bit_rate":"192000","channel_layout":"stereo",
            "tags":{"language":"eng","title":"Main"}}]})json",
         true,
         "streams=1;s0.index=0;s0.ordinal=0;s0.codec=mp3;s0.codecLong=MP3 (MPEG audio layer 3);"
         "s0.rate=44100;s0.channels=2;s0.bitRate=192000;s0.layout=stereo;s0.language=eng;"
         "s0.title=Main"},
        {"sample rate larger than int", R"({"streams":[{"codec_type":"audio","channels":2,"index":0,
            "sample_rate":"3000000000"}]})", true, "streams=0;valid=false;error=No supported audio stream was found."},
        {"sample rate beyond 64 bits", R"({"streams":[{"codec_type":"audio","channels":2,"index":0,
            "sample_rate":"99999999999999999999"}]})", true, "streams=0;valid=false"},
        {"sample rate not a number", R"({"streams":[{"codec_type":"audio","channels":2,"index":0,
            "sample_rate":"fast"}]})", true, "streams=0;valid=false"},
        {"sample rate numeric member", R"({"streams":[{"codec_type":"audio","channels":2,"index":0,
            "sample_rate":48000}]})", true, "streams=0;valid=false"},
        {"missing index", R"({"streams":[{"codec_type":"audio","sample_rate":"8000","channels":1}]})", true,
         "s0.index=-1;s0.ordinal=0;s0.channels=1"},
        {"missing numbers", R"({"streams":[{"codec_type":"audio","index":0}]})", true,
         "streams=0;valid=false;error=No supported audio stream was found."},
        {"channels 255 usable",
         R"({"streams":[{"codec_type":"audio","index":0,"sample_rate":"8000","channels":255}]})",
         true, "streams=1;s0.channels=255;valid=true"},
        {"channels 256 not usable",
         R"({"streams":[{"codec_type":"audio","index":0,"sample_rate":"8000","channels":256}]})",
         true, "streams=0;valid=false;error=No supported audio stream was found."},
        {"channels a hundred million not usable",
         R"({"streams":[{"codec_type":"audio","index":0,"sample_rate":"8000",
            "channels":100000000}]})",
         true, "streams=0;valid=false"},
        {"channels zero not usable",
         R"({"streams":[{"codec_type":"audio","index":0,"sample_rate":"8000","channels":0}]})",
         true, "streams=0;valid=false"},
        {"sample rate zero not usable",
         R"({"streams":[{"codec_type":"audio","index":0,"sample_rate":"0","channels":2}]})",
         true, "streams=0;valid=false"},
        {"unusable stream keeps later ordinals true",
         R"({"streams":[{"codec_type":"audio","index":0,"sample_rate":"0","channels":2},
                        {"codec_type":"audio","index":1,"sample_rate":"8000","channels":1}]})",
         true, "streams=1;s0.index=1;s0.ordinal=1;valid=true"},
        {"ordinals count audio only",
         R"({"streams":[{"codec_type":"video","index":0,"width":2,"height":2},
                        {"codec_type":"audio","sample_rate":"8000","channels":1,"index":1},
                        {"codec_type":"subtitle","index":2},
                        {"codec_type":"audio","sample_rate":"8000","channels":1,"index":3},
                        {"codec_type":"data","index":4}]})",
         true, "streams=2;s0.index=1;s0.ordinal=0;s1.index=3;s1.ordinal=1;width=2;height=2"},
        // Protected media
        {"protection type DRM with spaces",
         R"({"format":{"tags":{"ASF_Protection_Type":" DRM "}},"streams":[)"
         R"({"codec_type":"audio","sample_rate":"8000","channels":1,"index":0}]})",
         true, "drm=true;valid=true"},
        {"protection type in stream tags",
         R"({"streams":[{"codec_type":"audio","sample_rate":"8000","channels":1,"index":0,"tags":{"asf_protection_type":"drm"}}]})",
         true, "drm=true"},
        {"protection type other", R"({"format":{"tags":{"asf_protection_type":"none"}}})", true,
         "drm=false"},
        {"key id alone", R"({"format":{"tags":{"asf_key_id":"k"}}})", true, "drm=false"},
        {"license url alone", R"({"format":{"tags":{"asf_license_url":"u"}}})", true,
         "drm=false"},
        {"key id and license url",
         R"({"format":{"tags":{"asf_key_id":"k","ASF_LICENSE_URL":"u"}}})", true, "drm=true"},
        // Validity
        {"audio and existing file", R"({"streams":[{"codec_type":"audio","sample_rate":"8000","channels":1,"index":0}]})", true,
         "valid=true;error="},
        {"no audio stream", R"({"streams":[{"codec_type":"video","width":2,"height":2}]})", true,
         "valid=false;error=No supported audio stream was found.;width=2"},
        {"no streams member", R"({"format":{"format_name":"wav"}})", true,
         "valid=false;error=No supported audio stream was found.;formatName=wav"},
        {"file gone before the report", R"({"streams":[{"codec_type":"audio","sample_rate":"8000","channels":1,"index":0}]})",
         false, "valid=false;error=No supported audio stream was found.;streams=1"},
        // Malformed output
        {"empty output", "", true, "valid=false;error=$jsonError;sizeBytes=$size"},
        {"unterminated object", R"({"format":{)", true, "valid=false;error=$jsonError"},
        {"garbage after object", R"({"streams":[]} trailing)", true,
         "valid=false;error=$jsonError"},
        {"array instead of object", R"([{"codec_type":"audio","sample_rate":"8000","channels":1}])", true,
         "valid=false;error=No supported audio stream was found.;streams=0"},
        {"format not an object", R"({"format":"wav","streams":[)"
                                 R"({"codec_type":"audio","sample_rate":"8000","channels":1,"index":0}]})", true,
         "formatName=;valid=true"},
        {"streams not an array", R"({"streams":{"codec_type":"audio","sample_rate":"8000","channels":1}})", true,
         "streams=0;valid=false"},
    };
    // The JSON bytes pass through unchanged, while names and checks are decoded from UTF-8.
    for (const auto& c : cases)
        QTest::newRow(c.name) << QByteArray(c.json) << c.fileExists << QString::fromUtf8(c.checks);
}

void tst_ffprobeservice::parse()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, fileExists);
    QFETCH(QString, checks);

    // A fresh folder for each row keeps the fixture fixed as Some File.mp3 with 1234 bytes, which
    // is what $size expands to.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Some File.mp3"));
    if (fileExists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(1234, 'x')), qint64(1234));
    }

    // Parses the same bytes with Qt only to capture the error text that $jsonError expands to; the
    // document itself is discarded. Only rows with malformed JSON use that text.
    QJsonParseError jsonError;
    QJsonDocument::fromJson(json, &jsonError);

    // parse needs neither a locator nor a process, so a null locator is enough. Calling it on a
    // const service requires parse to be a const method.
    const FfprobeService service(nullptr);
    // The sentinel shows that parse always writes the error out, even when it is empty, because it
    // must equal errorMessage afterwards.
    QString error = QStringLiteral("untouched");
    const MediaInfo info = service.parse(path, json, &error);

    QCOMPARE(info.path, path);
    QCOMPARE(info.fileName, QStringLiteral("Some File.mp3"));
    QCOMPARE(error, info.errorMessage);
    // Invariant for every row: a record is valid exactly when its error message is empty.
    QCOMPARE(info.valid, info.errorMessage.isEmpty());
    // Ordinals count every audio stream of the file, unusable ones too.
    for (int i = 0; i < info.audioStreams.size(); ++i)
        QVERIFY(info.audioStreams.at(i).ordinal >= i);

    // Each item splits at its first '=', so expected values may contain '=' themselves, as in
    // tags=album=B,artist=A.
    const QStringList items = checks.split(QLatin1Char(';'));
    for (const QString& item : items) {
        const int equals = item.indexOf(QLatin1Char('='));
        // An item with no name before '=' fails here, including the empty item a trailing ';'
        // would produce.
        QVERIFY2(equals > 0, qPrintable(item));
        const QString name = item.left(equals);
        QString expected = item.mid(equals + 1);
        // $size becomes 1234, the number of bytes written above, and $jsonError becomes Qt's
        // message for this row's JSON.
        expected.replace(QLatin1String("$size"), QStringLiteral("1234"));
        expected.replace(QLatin1String("$jsonError"), jsonError.errorString());
        QVERIFY2(fieldOf(info, name) == expected,
                 qPrintable(QStringLiteral("%1: got \"%2\", expected \"%3\"")
                                .arg(name, fieldOf(info, name), expected)));
    }
}

// Even when the JSON is cut short, the path, file name and 5-byte size must come from the file
// system, while every field read from JSON stays at its default.
void tst_ffprobeservice::parseFillsFileFieldsOnJsonError()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clip.wav"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("12345");
    file.close();

    const FfprobeService service(nullptr);
    QString error;
    const MediaInfo info = service.parse(path, "{\"format\":{\"duration\":\"3\"", &error);
    QCOMPARE(info.path, path);
    QCOMPARE(info.fileName, QStringLiteral("clip.wav"));
    QCOMPARE(info.sizeBytes, qint64(5));
    QCOMPARE(info.durationMs, qint64(0));
    QVERIFY(info.formatName.isEmpty());
    QVERIFY(info.tags.isEmpty());
    QVERIFY(!info.valid);
    QVERIFY(!info.drmProtected);
    QVERIFY(!error.isEmpty());
    QCOMPARE(info.errorMessage, error);
}

void tst_ffprobeservice::parseWithoutErrorPointer()
{
    const FfprobeService service(nullptr);
    // A null error pointer must be accepted, and the message still lands in the record. This also
    // works for a path whose file does not exist.
    const MediaInfo broken = service.parse(QStringLiteral("/nonexistent/x.wav"), "{", nullptr);
    QVERIFY(!broken.valid);
    QVERIFY(!broken.errorMessage.isEmpty());
    // Valid JSON without audio streams takes the no-audio branch rather than the JSON-error
    // branch, even when the error pointer is null.
    const MediaInfo noAudio =
        service.parse(QStringLiteral("/nonexistent/x.wav"), "{\"streams\":[]}", nullptr);
    QCOMPARE(noAudio.errorMessage, QString::fromLatin1(NoAudioMessage));
}

void tst_ffprobeservice::probeReturnsUuidAndAnswersLater()
{
    REQUIRE_FFMPEG();
    const QString path = m_media->sine(QStringLiteral("uuid.wav"));
    QVERIFY2(!path.isEmpty(), qPrintable(m_media->lastError()));

    ov::FfmpegLocator locator;
    FfprobeService service(&locator);
    Answers answers(&service);
    // probe returns an id at once. Probing the same path twice gives two distinct ids and, as
    // checked below, two separate ffprobe runs.
    const QString first = service.probe(path);
    const QString second = service.probe(path);
    // Ids must be 36 characters long: lower-case hexadecimal groups of 8, 4, 4, 4 and 12 digits,
    // joined by dashes and with no braces.
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    QVERIFY2(uuid.match(first).hasMatch(), qPrintable(first));
    QVERIFY2(uuid.match(second).hasMatch(), qPrintable(second));
    QVERIFY(first != second);
    // Nothing is answered before the event loop runs, so both answers must arrive later, during
    // waitFor.
    QCOMPARE(answers.total(), 0);

    QVERIFY(answers.waitFor({first, second}));
    // No cache: both requests ran ffprobe and both got a full record.
    QCOMPARE(answers.finished.count(), 2);
    QCOMPARE(answers.infoFor(first).audioStreams.size(), 1);
    QCOMPARE(answers.infoFor(second).audioStreams.size(), 1);
}

void tst_ffprobeservice::probeAudioFormats_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("formatName");
    // reportedRate differs from sampleRate only in the 24000 Hz opus row, which expects 48000.
    QTest::addColumn<int>("reportedRate");

    static const struct
    {
        const char* fileName;
        int sampleRate;
        int channels;
        const char* codec;
        const char* formatName;
        int reportedRate; // opus always decodes at 48 kHz
    } cases[] = {
        {"mono-44100.mp3", 44100, 1, "mp3", "mp3", 44100},
        {"stereo-48000.mp3", 48000, 2, "mp3", "mp3", 48000},
        {"stereo-44100.mp3", 44100, 2, "mp3", "mp3", 44100},
        {"mono-8000.wav", 8000, 1, "pcm_s16le", "wav", 8000},
        {"stereo-96000.wav", 96000, 2, "pcm_s16le", "wav", 96000},
        {"stereo-44100.flac", 44100, 2, "flac", "flac", 44100},
        {"mono-96000.flac", 96000, 1, "flac", "flac", 96000},
        {"stereo-44100.ogg", 44100, 2, "vorbis", "ogg", 44100},
        {"mono-22050.ogg", 22050, 1, "vorbis", "ogg", 22050},
        {"stereo-48000.opus", 48000, 2, "opus", "ogg", 48000},
        {"mono-24000.opus", 24000, 1, "opus", "ogg", 48000},
        {"stereo-44100.m4a", 44100, 2, "aac", "mov,mp4,m4a,3gp,3g2,mj2", 44100},
        {"mono-32000.m4a", 32000, 1, "aac", "mov,mp4,m4a,3gp,3g2,mj2", 32000},
    };
    // Rows are named after their file names, which also choose the container through the
    // extension.
    for (const auto& c : cases) {
        QTest::newRow(c.fileName) << QString::fromLatin1(c.fileName) << c.sampleRate
                                  << c.channels << QString::fromLatin1(c.codec)
                                  << QString::fromLatin1(c.formatName) << c.reportedRate;
    }
}

void tst_ffprobeservice::probeAudioFormats()
{
    REQUIRE_FFMPEG();
    QFETCH(QString, fileName);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(QString, codec);
    QFETCH(QString, formatName);
    QFETCH(int, reportedRate);

    // Two seconds of sine at the row's rate and channel count. The duration check below accepts
    // 1950 to 2050 ms.
    const QString path = m_media->sine(fileName, sampleRate, channels, 2.0);
    QVERIFY2(!path.isEmpty(), qPrintable(m_media->lastError()));

    ov::FfmpegLocator locator;
    FfprobeService service(&locator);
    Answers answers(&service);
    const QString id = service.probe(path);
    QVERIFY(answers.waitFor({id}));
    QCOMPARE(answers.failed.count(), 0);
    QCOMPARE(answers.finished.count(), 1);

    const MediaInfo info = answers.infoFor(id);
    QVERIFY(info.valid);
    QVERIFY(info.errorMessage.isEmpty());
    QCOMPARE(info.path, path);
    QCOMPARE(info.fileName, fileName);
    QCOMPARE(info.formatName, formatName);
    // sizeBytes must equal the real size on disk, since ffprobe's reported size is expected to
    // agree with it.
    QCOMPARE(info.sizeBytes, QFileInfo(path).size());
    QVERIFY2(qAbs(info.durationMs - 2000) <= 50, qPrintable(QString::number(info.durationMs)));
    QVERIFY(!info.drmProtected);
    QCOMPARE(info.width, 0);
    QCOMPARE(info.height, 0);
    QCOMPARE(info.audioStreams.size(), 1);
    const ov::AudioStreamInfo& stream = info.audioStreams.first();
    QCOMPARE(stream.index, 0);
    QCOMPARE(stream.ordinal, 0);
    QCOMPARE(stream.codecName, codec);
    QVERIFY(!stream.codecLongName.isEmpty());
    QCOMPARE(stream.sampleRate, reportedRate);
    QCOMPARE(stream.channels, channels);
    // The expected layout depends only on the channel count: mono for 1 channel and stereo for 2.
    const QString layout = channels == 1 ? QStringLiteral("mono") : QStringLiteral("stereo");
    // ffprobe 5.1 names no layout for a plain mono WAV header.
    if (!(codec.startsWith(QLatin1String("pcm_")) && stream.channelLayout.isEmpty()))
        QCOMPARE(stream.channelLayout, layout);
}

void tst_ffprobeservice::probeVideoWithTwoAudioTracks()
{
    REQUIRE_FFMPEG();
    const QString path = m_media->videoWithTwoAudioTracks(QStringLiteral("two-tracks.mp4"));
    QVERIFY2(!path.isEmpty(), qPrintable(m_media->lastError()));

    ov::FfmpegLocator locator;
    FfprobeService service(&locator);
    Answers answers(&service);
    const QString id = service.probe(path);
    QVERIFY(answers.waitFor({id}));
    QCOMPARE(answers.finished.count(), 1);

    const MediaInfo info = answers.infoFor(id);
    QVERIFY(info.valid);
    // The fixture's picture is expected at 160x120. The duration tolerance here is 100 ms, wider
    // than for the audio-only files.
    QCOMPARE(info.width, 160);
    QCOMPARE(info.height, 120);
    QVERIFY(info.formatName.contains(QLatin1String("mp4")));
    QVERIFY2(qAbs(info.durationMs - 2000) <= 100, qPrintable(QString::number(info.durationMs)));
    QCOMPARE(info.audioStreams.size(), 2);

    const ov::AudioStreamInfo& first = info.audioStreams.at(0);
    const ov::AudioStreamInfo& second = info.audioStreams.at(1);
    QCOMPARE(first.ordinal, 0);
    QCOMPARE(second.ordinal, 1);
    // Stream 0 is the video, so the audio streams carry container indices 1 and 2, while their
    // ordinals count audio streams only and are 0 and 1.
    QCOMPARE(first.index, 1);
    QCOMPARE(second.index, 2);
    QCOMPARE(first.codecName, QStringLiteral("aac"));
    QCOMPARE(second.codecName, QStringLiteral("aac"));
    QCOMPARE(first.channels, 2);
    QCOMPARE(second.channels, 1);
    QCOMPARE(first.sampleRate, 44100);
    QCOMPARE(second.sampleRate, 48000);
    QCOMPARE(first.language, QStringLiteral("eng"));
    QCOMPARE(second.language, QStringLiteral("deu"));
    QVERIFY(first.bitRate > 0);
    // Stream tags fill keys the container lacks; the first audio stream wins.
    QCOMPARE(info.tags.value(QStringLiteral("language")), QStringLiteral("eng"));
}

void tst_ffprobeservice::probeTaggedFiles()
{
    REQUIRE_FFMPEG();
    // The keys are written in three different cases, so the checks below prove that every key read
    // back is lower case and that title, artist and album are all found.
    const QMap<QString, QString> tags{{QStringLiteral("title"), QStringLiteral("Song Title")},
                                      {QStringLiteral("Artist"), QStringLiteral("Some One")},
                                      {QStringLiteral("ALBUM"), QStringLiteral("The Album")}};
    // FLAC keeps tag keys as written, in the container; Ogg Vorbis keeps them in the stream.
    const QString flac = m_media->tagged(QStringLiteral("tagged.flac"), tags);
    QVERIFY2(!flac.isEmpty(), qPrintable(m_media->lastError()));
    const QString ogg = m_media->tagged(QStringLiteral("tagged.ogg"), tags);
    QVERIFY2(!ogg.isEmpty(), qPrintable(m_media->lastError()));
    const QString mp3 = m_media->tagged(QStringLiteral("tagged.mp3"), tags);
    QVERIFY2(!mp3.isEmpty(), qPrintable(m_media->lastError()));

    ov::FfmpegLocator locator;
    FfprobeService service(&locator);
    Answers answers(&service);
    // All three probes are started before waiting. The ids keep call order so the loop can look
    // each one up, even though the answers may arrive in any order.
    const QStringList ids{service.probe(flac), service.probe(ogg), service.probe(mp3)};
    QVERIFY(answers.waitFor(ids));
    QCOMPARE(answers.finished.count(), 3);

    for (const QString& id : ids) {
        const MediaInfo info = answers.infoFor(id);
        QVERIFY(info.valid);
        for (auto it = info.tags.cbegin(); it != info.tags.cend(); ++it)
            QVERIFY2(it.key() == it.key().toLower(), qPrintable(it.key()));
        QCOMPARE(info.tags.value(QStringLiteral("title")), QStringLiteral("Song Title"));
        QCOMPARE(info.tags.value(QStringLiteral("artist")), QStringLiteral("Some One"));
        QCOMPARE(info.tags.value(QStringLiteral("album")), QStringLiteral("The Album"));
    }
}

void tst_ffprobeservice::probeTextFileFailsWithFfprobeMessage()
{
    REQUIRE_FFMPEG();
    const QString path = m_media->textFile(QStringLiteral("not-media.txt"));
    QVERIFY2(!path.isEmpty(), qPrintable(m_media->lastError()));
    // The expected message is taken from ffprobe run directly on the same file, so the comparison
    // holds for whatever ffprobe is installed. The service must pass its standard error through.
    const QString expected = directFfprobeError(path);
    QVERIFY(!expected.isEmpty());

    ov::FfmpegLocator locator;
    FfprobeService service(&locator);
    Answers answers(&service);
    const QString id = service.probe(path);
    QVERIFY(answers.waitFor({id}));
    QCOMPARE(answers.finished.count(), 0);
    QCOMPARE(answers.failed.count(), 1);
    QCOMPARE(answers.failurePath(id), path);
    QCOMPARE(answers.failureMessage(id), expected);
    // The message names the file, which shows it came from ffprobe rather than from a generic
    // text.
    QVERIFY(answers.failureMessage(id).contains(QLatin1String("not-media.txt")));
}

void tst_ffprobeservice::probeTextNamedFlacFindsNoUsableStream()
{
    // ffprobe reads a text file named .flac as raw FLAC with one stream of 0 channels at
    // 0 Hz, and exits 0.
    REQUIRE_FFMPEG();
    const QString path = m_media->textFile(QStringLiteral("fake.flac"));
    QVERIFY2(!path.isEmpty(), qPrintable(m_media->lastError()));

    ov::FfmpegLocator locator;
    FfprobeService service(&locator);
    Answers answers(&service);
    const QString id = service.probe(path);
    QVERIFY(answers.waitFor({id}));
    QCOMPARE(answers.finished.count(), 0);
    QCOMPARE(answers.failed.count(), 1);
    // ffprobe exits successfully here, so this failure comes from the record having no usable
    // stream, not from the process.
    QCOMPARE(answers.failureMessage(id), QStringLiteral("No supported audio stream was found."));
}

void tst_ffprobeservice::probeVideoWithoutAudioFails()
{
    REQUIRE_FFMPEG();
    const QString path = m_media->videoWithoutAudio(QStringLiteral("no-audio.mp4"));
    QVERIFY2(!path.isEmpty(), qPrintable(m_media->lastError()));

    ov::FfmpegLocator locator;
    FfprobeService service(&locator);
    Answers answers(&service);
    const QString id = service.probe(path);
    QVERIFY(answers.waitFor({id}));
    QCOMPARE(answers.finished.count(), 0);
    QCOMPARE(answers.failurePath(id), path);
    // The video parses without error but has no audio stream, so it fails with the no-audio
    // message and its own path.
    QCOMPARE(answers.failureMessage(id), QString::fromLatin1(NoAudioMessage));
}

void tst_ffprobeservice::probeMissingFileFailsWithFfprobeMessage()
{
    REQUIRE_FFMPEG();
    const QString path = m_media->filePath(QStringLiteral("missing.wav"));
    // The file must not exist, so that ffprobe itself reports the error, and its message names the
    // file.
    QVERIFY(!QFileInfo::exists(path));
    const QString expected = directFfprobeError(path);
    QVERIFY(!expected.isEmpty());

    ov::FfmpegLocator locator;
    FfprobeService service(&locator);
    Answers answers(&service);
    const QString id = service.probe(path);
    QCOMPARE(answers.total(), 0);
    QVERIFY(answers.waitFor({id}));
    QCOMPARE(answers.finished.count(), 0);
    QCOMPARE(answers.failurePath(id), path);
    QCOMPARE(answers.failureMessage(id), expected);
    QVERIFY(answers.failureMessage(id).contains(QLatin1String("missing.wav")));
}

void tst_ffprobeservice::probeFolderIsRefusedAsynchronously()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    ov::FfmpegLocator locator;
    FfprobeService service(&locator);
    Answers answers(&service);
    // A folder and an empty path are both refused without starting a process: no QProcess child
    // appears, yet each still gets the no-audio failure, delivered only after probe returns.
    const QString id = service.probe(dir.path());
    const QString emptyId = service.probe(QString());
    QCOMPARE(answers.total(), 0);
    QVERIFY(service.findChildren<QProcess*>().isEmpty());

    QVERIFY(answers.waitFor({id, emptyId}, 5000));
    QCOMPARE(answers.finished.count(), 0);
    QCOMPARE(answers.failurePath(id), dir.path());
    QCOMPARE(answers.failureMessage(id), QString::fromLatin1(NoAudioMessage));
    // The empty path is reported back as an empty string.
    QCOMPARE(answers.failurePath(emptyId), QString());
    QCOMPARE(answers.failureMessage(emptyId), QString::fromLatin1(NoAudioMessage));
    QVERIFY(service.findChildren<QProcess*>().isEmpty());
}

void tst_ffprobeservice::probeFifoIsRefusedWithoutTakingASlot()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs are a Unix feature");
#else
    REQUIRE_FFMPEG();
    const QString fifo = m_media->filePath(QStringLiteral("pipe.wav"));
    // mkfifo with mode 0600 creates a named pipe at pipe.wav. The service must turn it down
    // without launching ffprobe on it.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString audio = m_media->sine(QStringLiteral("beside-fifo.wav"));
    QVERIFY2(!audio.isEmpty(), qPrintable(m_media->lastError()));

    ov::FfmpegLocator locator;
    FfprobeService service(&locator);
    Answers answers(&service);
    const QString fifoId = service.probe(fifo);
    QStringList audioIds;
    // Four probes of a real file fill the four concurrent children that these cases expect as the
    // limit.
    for (int i = 0; i < 4; ++i)
        audioIds << service.probe(audio);
    QCOMPARE(answers.total(), 0);
    // The FIFO took no slot: the four files all run.
    QCOMPARE(service.findChildren<QProcess*>().size(), 4);
    // All four are actually running, not merely created.
    QCOMPARE(runningChildren(service).size(), 4);
    // A fifth real probe is held back, not started, so the child count stays at four.
    audioIds << service.probe(audio);
    QCOMPARE(service.findChildren<QProcess*>().size(), 4);

    QVERIFY(answers.waitFor(audioIds + QStringList{fifoId}));
    QCOMPARE(answers.failurePath(fifoId), fifo);
    QCOMPARE(answers.failureMessage(fifoId), QString::fromLatin1(NoAudioMessage));
    // All five real probes succeed, and the FIFO accounts for the single failure.
    QCOMPARE(answers.finished.count(), 5);
    QCOMPARE(answers.failed.count(), 1);
#endif
}

void tst_ffprobeservice::probeAwkwardFileNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("probedPath"); // relative to the media folder
    QTest::addColumn<bool>("relative");

    // Each name stresses a different part of the command line: a leading dash that could read as
    // an option, a protocol-style prefix such as pipe: or file:, shell quoting and expansion
    // characters, non-ASCII text, and a .. segment.
    static const struct
    {
        const char* fileName;
        const char* probedPath;
    } cases[] = {
        {"-h.wav", "-h.wav"},
        {"-i.wav", "./-i.wav"},
        {"pipe:1.wav", "pipe:1.wav"},
        {"file:x.wav", "file:x.wav"},
        {"a 'quoted' [x].wav", "a 'quoted' [x].wav"},
        {"double \"quote\" $HOME %d.wav", "double \"quote\" $HOME %d.wav"},
        {"Ünïcödé 音楽 музыка.wav", "Ünïcödé 音楽 музыка.wav"},
        {"dotted.wav", "sub/../dotted.wav"},
    };
    // Each case becomes two rows, one probing the path relative to the current folder and one
    // probing it as an absolute path. addRow formats the row name from the probed path.
    for (const auto& c : cases) {
        const QString fileName = QString::fromUtf8(c.fileName);
        const QString probedPath = QString::fromUtf8(c.probedPath);
        QTest::addRow("relative %s", c.probedPath) << fileName << probedPath << true;
        QTest::addRow("absolute %s", c.probedPath) << fileName << probedPath << false;
    }
}

void tst_ffprobeservice::probeAwkwardFileNames()
{
    REQUIRE_FFMPEG();
    QFETCH(QString, fileName);
    QFETCH(QString, probedPath);
    QFETCH(bool, relative);

    const QString absolute = m_media->filePath(fileName);
    // The relative and absolute rows share a file, so the fixture is made only once: 22050 Hz,
    // mono, half a second.
    if (!QFileInfo::exists(absolute)) {
        const QString made = m_media->sine(fileName, 22050, 1, 0.5);
        QVERIFY2(!made.isEmpty(), qPrintable(m_media->lastError()));
    }
    // The sub folder must exist, so the uncleaned path sub/../dotted.wav also names a real file.
    QVERIFY(QDir(m_media->dir()).mkpath(QStringLiteral("sub")));

    // Restores the current folder when the case ends, even after a failed check returns early.
    const CurrentFolderRestorer restorer;
    QString path = QDir(m_media->dir()).filePath(probedPath);
    if (relative) {
        QVERIFY(QDir::setCurrent(m_media->dir()));
        // For relative rows the probed path is exactly the row's text, for example ./-i.wav.
        path = probedPath;
    }

    // The current folder may be reported through symbolic links resolved (/private/var on
    // macOS), so the expected argument is computed while it is set.
    const QString expectedPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Checks the expectation itself: it is absolute, ends in the real file name, and has no ..
    // segment left.
    QVERIFY(QDir::isAbsolutePath(expectedPath));
    QVERIFY(expectedPath.endsWith(QLatin1Char('/') + fileName));
    QVERIFY(!expectedPath.contains(QLatin1String("/../")));

    ov::FfmpegLocator locator;
    FfprobeService service(&locator);
    Answers answers(&service);
    const QString id = service.probe(path);

    // Inspected straight after probe returns, when exactly one child exists. Its program must be
    // the path the locator resolved.
    const QList<QProcess*> children = service.findChildren<QProcess*>();
    QCOMPARE(children.size(), 1);
    QCOMPARE(children.first()->program(), locator.ffprobePath());
    // The path comes last, after the fixed options, and is absolute. On Unix it therefore begins
    // with '/', so a name such as -h.wav reaches ffprobe as a file and not as an option.
    const QStringList expectedArguments{
        QStringLiteral("-v"),          QStringLiteral("error"),        QStringLiteral("-print_format"),
        QStringLiteral("json"),        QStringLiteral("-show_format"), QStringLiteral("-show_streams"),
        expectedPath};
    QCOMPARE(children.first()->arguments(), expectedArguments);

    // The record is completed relative to the current folder, as the path was given, so
    // the folder stays current until the answer.
    QVERIFY(answers.waitFor({id}));
    QVERIFY2(answers.failed.isEmpty(), qPrintable(answers.failureMessage(id)));
    const MediaInfo info = answers.infoFor(id);
    QVERIFY(info.valid);
    // The record keeps the path exactly as it was given, relative or absolute, even though the
    // argument sent to ffprobe was made absolute.
    QCOMPARE(info.path, path);
    QCOMPARE(info.fileName, fileName);
    QCOMPARE(info.formatName, QStringLiteral("wav"));
    QCOMPARE(info.audioStreams.size(), 1);
    QCOMPARE(info.audioStreams.first().sampleRate, 22050);
    QCOMPARE(info.audioStreams.first().channels, 1);
    QCOMPARE(info.sizeBytes, QFileInfo(absolute).size());
}

void tst_ffprobeservice::fiveProbesStartFourChildren()
{
    REQUIRE_FFMPEG();
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
        const QString path = m_media->sine(QStringLiteral("queue-%1.wav").arg(i), 8000, 1, 0.5);
        QVERIFY2(!path.isEmpty(), qPrintable(m_media->lastError()));
        paths << path;
    }

    ov::FfmpegLocator locator;
    FfprobeService service(&locator);
    Answers answers(&service);
    // The recorder filters the service's events and also receives both answer signals, so starts
    // and answers share one list in the order they happened.
    EventRecorder recorder;
    service.installEventFilter(&recorder);
    const auto recordAnswer = [&recorder] { recorder.events << QStringLiteral("answer"); };
    connect(&service, &FfprobeService::probeFinished, &recorder, recordAnswer);
    connect(&service, &FfprobeService::probeFailed, &recorder, recordAnswer);

    QStringList ids;
    for (const QString& path : paths)
        ids << service.probe(path);

    const QList<QProcess*> children = service.findChildren<QProcess*>();
    QCOMPARE(children.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(children.at(i)->state() != QProcess::NotRunning);
        // Children are created in call order and the fifth path is held back, so the first four
        // children carry paths 0 to 3 as their last argument.
        QCOMPARE(children.at(i)->arguments().constLast(), paths.at(i)); // first in, first out
    }

    QVERIFY(answers.waitFor(ids));
    QCOMPARE(answers.finished.count(), 5);
    // The fifth child starts only after the first answer.
    const QStringList expected{QStringLiteral("start"),  QStringLiteral("start"),
                               QStringLiteral("start"),  QStringLiteral("start"),
                               QStringLiteral("answer"), QStringLiteral("start"),
                               QStringLiteral("answer"), QStringLiteral("answer"),
                               QStringLiteral("answer"), QStringLiteral("answer")};
    // Four starts, one answer, then the fifth start: a queued probe starts only when an answer
    // frees a slot, and the four remaining answers follow.
    QCOMPARE(recorder.events, expected);
    // Each id maps back to its own path, so answers are not mixed up between queued and running
    // requests.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(answers.infoFor(ids.at(i)).path, paths.at(i));

    // Ended children are deleted later.
    OV_TRY_VERIFY(service.findChildren<QProcess*>().isEmpty(), 5000);
}

void tst_ffprobeservice::answersArriveOncePerId()
{
    REQUIRE_FFMPEG();
    const QString good = m_media->sine(QStringLiteral("once.mp3"), 44100, 2, 0.5);
    QVERIFY2(!good.isEmpty(), qPrintable(m_media->lastError()));
    const QString text = m_media->textFile(QStringLiteral("once.txt"));
    const QString noAudio = m_media->videoWithoutAudio(QStringLiteral("once-video.mp4"), 0.5);
    QVERIFY2(!noAudio.isEmpty(), qPrintable(m_media->lastError()));
    const QString missing = m_media->filePath(QStringLiteral("once-missing.wav"));
    const QString folder = m_media->dir();

    ov::FfmpegLocator locator;
    FfprobeService service(&locator);
    Answers answers(&service);
    // Twelve probes in all: the good file four times, and the text file, the video without audio,
    // the missing file and the folder twice each.
    const QStringList paths{good, text, noAudio, missing, folder, good, text, noAudio,
                            missing, folder, good, good};
    QStringList ids;
    for (const QString& path : paths)
        ids << service.probe(path);
    QCOMPARE(answers.total(), 0);
    // At most four children exist at once, even though twelve probes were requested.
    QVERIFY(service.findChildren<QProcess*>().size() <= 4);

    QVERIFY(answers.waitFor(ids));
    // A short extra wait lets any late duplicate answer arrive before the counts are checked.
    QTest::qWait(300);
    QCOMPARE(answers.total(), ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        // Exactly one answer per id: a success for the good file and, for every other path, a
        // failure carrying that path.
        QCOMPARE(answers.countFor(ids.at(i)), 1);
        if (paths.at(i) == good)
            QVERIFY(answers.infoFor(ids.at(i)).valid);
        else
            QCOMPARE(answers.failurePath(ids.at(i)), paths.at(i));
    }
    // Every id is distinct, including those for repeated paths.
    QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size());
}

void tst_ffprobeservice::unableToStartFfprobe()
{
    const QString path = m_media->textFile(QStringLiteral("no-ffprobe.wav"));
    QVERIFY(!path.isEmpty());
    QTemporaryDir emptyDir;
    QVERIFY(emptyDir.isValid());

    // PATH names only an empty folder, so the locator finds no ffprobe.
    const PathOverride pathOverride(QFile::encodeName(emptyDir.path()));
    ov::FfmpegLocator locator;
    QVERIFY(!locator.isFfprobeAvailable());
    FfprobeService service(&locator);
    Answers answers(&service);
    QStringList ids;
    // Six probes, more than the four slots, so the queued probes must also fail on their own once
    // started.
    for (int i = 0; i < 6; ++i)
        ids << service.probe(path);
    QCOMPARE(answers.total(), 0); // never answered from inside probe()

    QVERIFY(answers.waitFor(ids, 10000));
    QTest::qWait(100);
    QCOMPARE(answers.finished.count(), 0);
    QCOMPARE(answers.failed.count(), 6);
    for (const QString& id : ids) {
        QCOMPARE(answers.countFor(id), 1);
        QCOMPARE(answers.failurePath(id), path);
        const QString message = answers.failureMessage(id);
        // Each message starts with this prefix followed by a non-empty reason.
        QVERIFY2(message.startsWith(QLatin1String("Unable to start FFprobe: ")), qPrintable(message));
        QVERIFY(message.size() > int(qstrlen("Unable to start FFprobe: ")));
    }
    // Children that failed to start are also removed once their answers are out.
    OV_TRY_VERIFY(service.findChildren<QProcess*>().isEmpty(), 5000);
}

// A stand-in ffprobe (a shell script found first on PATH) for outcomes that the real one
// will not produce on demand.
void tst_ffprobeservice::ffprobeOutcomes_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QString>("message"); // "$jsonError:<text>" for Qt's error about <text>

    // "report in pieces" writes its JSON in two parts 0.1 s apart, so the service must gather all
    // standard output before parsing. A non-zero exit or a crash is expected to fail even with a
    // parsable report. The message is then standard error with the surrounding spaces and blank
    // lines trimmed, or empty when there is none.
    static const struct
    {
        const char* name;
        const char* script;
        bool finished;
        const char* message;
    } cases[] = {
        {"valid report", R"(printf '%s' '{"streams":[{"codec_type":"audio","index":0,"sample_rate":"8000","channels":1}]}')", true,
         ""},
        {"report in pieces",
         "printf '{\"streams\":['; sleep 0.1; printf '{\"codec_type\":\"audio\",\"index\":0,\"sample_rate\":\"8000\",\"channels\":1}]}'",
         true, ""},
        {"malformed report", "printf '%s' '{\"streams\":['", false, "$jsonError:{\"streams\":["},
        {"empty report", "exit 0", false, "$jsonError:"},
        {"no audio in report", R"(printf '%s' '{"streams":[]}')", false, NoAudioMessage},
        {"exit code with message", "printf '  first line\\nsecond line \\n\\n' >&2; exit 3", false,
         "first line\nsecond line"},
        {"exit code with report", R"(printf '%s' '{"streams":[{"codec_type":"audio"}]}'; exit 1)",
         false, ""},
        {"exit code without message", "exit 2", false, ""},
        {"crash", "printf 'dying' >&2; kill -SEGV $$", false, "dying"},
    };
    // Scripts stay as raw bytes, because they are appended to the argument-logging prefix.
    for (const auto& c : cases) {
        QTest::newRow(c.name) << QByteArray(c.script) << c.finished
                              << QString::fromUtf8(c.message);
    }
}

void tst_ffprobeservice::ffprobeOutcomes()
{
#ifndef Q_OS_UNIX
    QSKIP("The stand-in ffprobe is a shell script");
#else
    QFETCH(QByteArray, script);
    QFETCH(bool, finished);
    QFETCH(QString, message);

    QTemporaryDir toolDir;
    QVERIFY(toolDir.isValid());
    const QString argumentsFile = toolDir.filePath(QStringLiteral("arguments.txt"));
    // The script first writes each argument on its own line into arguments.txt and then runs the
    // row's body, so the exact argument list can be read back after the answer.
    QVERIFY(writeScript(toolDir.filePath(QStringLiteral("ffprobe")),
                        "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                            + QFile::encodeName(argumentsFile) + "'\n" + script));
    const QString path = m_media->textFile(QStringLiteral("outcome.wav"));
    QVERIFY(!path.isEmpty());

    // The tool folder goes first on PATH so its ffprobe is found before any other. The next check
    // confirms that the locator picked it.
    const PathOverride pathOverride(QFile::encodeName(toolDir.path()) + ':' + qgetenv("PATH"));
    ov::FfmpegLocator locator;
    QCOMPARE(locator.ffprobePath(), toolDir.filePath(QStringLiteral("ffprobe")));
    FfprobeService service(&locator);
    Answers answers(&service);
    const QString id = service.probe(path);
    QVERIFY(answers.waitFor({id}));
    // A short wait after the first answer gives any second answer the chance to show up in the
    // total.
    QTest::qWait(50);
    QCOMPARE(answers.total(), 1);

    QFile arguments(argumentsFile);
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    // Seven lines are expected: the six fixed options and then the path exactly as textFile
    // returned it.
    QCOMPARE(QString::fromUtf8(arguments.readAll()),
             QStringLiteral("-v\nerror\n-print_format\njson\n-show_format\n-show_streams\n")
                 + path + QLatin1Char('\n'));

    if (finished) {
        QCOMPARE(answers.finished.count(), 1);
        QCOMPARE(answers.infoFor(id).path, path);
        return;
    }
    QCOMPARE(answers.failed.count(), 1);
    QCOMPARE(answers.failurePath(id), path);
    // These rows hold the malformed text itself. Qt parses it here, and its error string becomes
    // the expected message; for example, an empty body expects Qt's message for empty input.
    if (message.startsWith(QLatin1String("$jsonError:"))) {
        QJsonParseError jsonError;
        // 11 is the length of the "$jsonError:" prefix.
        QJsonDocument::fromJson(message.mid(11).toUtf8(), &jsonError);
        QVERIFY(jsonError.error != QJsonParseError::NoError);
        message = jsonError.errorString();
    }
    QCOMPARE(answers.failureMessage(id), message);
#endif
}

void tst_ffprobeservice::destroyingStopsChildrenWithoutAnswers()
{
#ifndef Q_OS_UNIX
    QSKIP("The stand-in ffprobe is a shell script");
#else
    QTemporaryDir toolDir;
    QVERIFY(toolDir.isValid());
    // exec replaces the shell with sleep, so each child stays busy for 30 seconds unless it is
    // stopped.
    QVERIFY(writeScript(toolDir.filePath(QStringLiteral("ffprobe")), "exec sleep 30"));
    const QString path = m_media->textFile(QStringLiteral("hang.wav"));
    const PathOverride pathOverride(QFile::encodeName(toolDir.path()) + ':' + qgetenv("PATH"));
    ov::FfmpegLocator locator;

    // Created on the heap so it can be deleted while its children are still running and the
    // deletion can be timed.
    auto* service = new FfprobeService(&locator);
    int answers = 0;
    // The lambdas are tied to context, a local object that outlives the service, so the counter
    // stays valid for the check after deletion.
    QObject context;
    connect(service, &FfprobeService::probeFinished, &context, [&answers] { ++answers; });
    connect(service, &FfprobeService::probeFailed, &context, [&answers] { ++answers; });
    for (int i = 0; i < 6; ++i)
        service->probe(path);
    // Six probes and four children, so two probes stay queued.
    QCOMPARE(service->findChildren<QProcess*>().size(), 4);
    OV_TRY_COMPARE(runningChildren(*service).size(), 4, 5000);
    QTest::qWait(100); // the children sleep; nothing is answered

    // Each QPointer becomes null when its QProcess is destroyed, which shows that the children
    // went away together with the service.
    QList<QPointer<QProcess>> children;
    const QList<QProcess*> found = service->findChildren<QProcess*>();
    for (QProcess* process : found)
        children << process;
    QElapsedTimer timer;
    timer.start();
    // Deleting the service must stop the sleeping children well before their 30 seconds are up,
    // without emitting an answer for any of the six pending ids.
    delete service;
    QVERIFY(timer.elapsed() < 5000);
    for (const QPointer<QProcess>& process : children)
        QVERIFY(process.isNull());
    // The wait lets any signal still queued be delivered before the counter is read.
    QTest::qWait(200);
    QCOMPARE(answers, 0);
    // The children were stopped before being destroyed, so none counts as destroyed while running.
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
#endif
}

// Runs the cases without a GUI application object.
QTEST_GUILESS_MAIN(tst_ffprobeservice)
#include "tst_ffprobeservice.moc"
