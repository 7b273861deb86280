#include "ForeignFileSystem.h"
#include "OutputFiles.h"
#include "ProcessWarnings.h"
#include "TestMedia.h"
#include "WorkerFixtures.h"
#include "WorkerHarness.h"
#include "TestWait.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ovworker::test;

namespace {

const char kIncomplete[] =
    "The Orvelle vocal-separation engine is incomplete. Please reinstall Orvelle.";

enum class Breakage {
    EngineMissing,
    VocalsModelMissing,
    AccompanimentModelMissing,
    CorruptModel,
    ModelWithoutMetadata,
    EngineNotExecutable,
    EngineWritesOnlyVocals,
    EngineFailsWithQuotes,
    EngineCrashesSilently,
    FfmpegCannotStart,
    SourceUnreadable,
    InstrumentalEncodeFails,
    EncodeFailsAfterAnExistingStem,
    EncodeOfAnExistingStemFails,
    OutputExists,
    BaseNameClimbsOut,
    OutputIsTheSource,
    SourceDecodesToNothing,
    PreviewStartsPastTheEnd,
    EngineWritesEmptyStems,
    JoinWritesNoAudio,
    EncodeSaysNothingEncoded,
    EncodeEndsAtTimeZero,
    EncodeWritesNoFile,
    EncodeFillsTheDisk,
    EncodeKilled,
    FinalNameTooLong,
    NameTakenMeanwhile,
    FolderTakesNameMeanwhile,
    FolderInTheWayOfAReplacement,
    FolderInTheWayWithoutHardLinks,
    NameTakenMeanwhileWithoutHardLinks,
};

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    return true;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Breakage)

class tst_WorkerFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void failure_data();
    void failure();
    void overwriteReplacesExistingOutputsAfterEveryEncode_data();
    void overwriteReplacesExistingOutputsAfterEveryEncode();
    void stemsLandWithoutNoReplaceOrLinks_data();
    void stemsLandWithoutNoReplaceOrLinks();
    void workerStoppedAtAnyRename_data();
    void workerStoppedAtAnyRename();
    void killedDuringSeparationLeavesNoChild();
    void askedToEndLeavesNothing_data();
    void askedToEndLeavesNothing();
    void killedDuringPreparationLeavesNoChild();

private:
    ov::test::TestMedia media;
    QString mix;
    QString headerOnly; // a WAV file with no audio in it
};

void tst_WorkerFailures::initTestCase()
{
    ov::test::ProcessWarnings::install();
    mix = centredMix(media, QStringLiteral("mix.wav"), 2.0);
    QVERIFY2(!mix.isEmpty(), qPrintable(media.lastError()));
    headerOnly = media.filePath(QStringLiteral("header-only.wav"));
    QVERIFY(media.runFfmpeg({"-f", "lavfi", "-i", "anullsrc=r=44100:cl=stereo", "-t", "0",
                             "-c:a", "pcm_s16le", headerOnly}));
    QVERIFY(QFileInfo(headerOnly).size() > 0);
}

void tst_WorkerFailures::cleanupTestCase()
{
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
    ov::test::ProcessWarnings::uninstall();
}

void tst_WorkerFailures::failure_data()
{
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<QString>("message");     // the whole error text, or a part with "~" first
    QTest::addColumn<bool>("progressBefore"); // whether the job got past its start checks
    QTest::addColumn<QStringList>("remaining"); // output folder afterwards

    const QString incomplete = QString::fromLatin1(kIncomplete);
    static const struct {
        const char* name;
        Breakage breakage;
        const char* message;
        bool progressBefore;
        QStringList remaining;
    } cases[] = {
        {"engine missing", Breakage::EngineMissing, kIncomplete, false, {}},
        {"vocals model missing", Breakage::VocalsModelMissing, kIncomplete, false, {}},
        {"accompaniment model missing", Breakage::AccompanimentModelMissing, kIncomplete, false, {}},
        {"corrupt model", Breakage::CorruptModel, "~damaged", true, {}},
        {"model without metadata", Breakage::ModelWithoutMetadata, "~Spleeter", true, {}},
        {"engine not executable", Breakage::EngineNotExecutable, "~Unable to start", true, {}},
        {"engine writes only vocals", Breakage::EngineWritesOnlyVocals,
         "The separation model did not produce the expected audio chunks.", true, {}},
        {"engine error with quotes", Breakage::EngineFailsWithQuotes,
         "line one\n\"quoted\" line two", true, {}},
        {"engine crashes silently", Breakage::EngineCrashesSilently,
         "The vocal-separation model failed.", true, {}},
        {"ffmpeg cannot start", Breakage::FfmpegCannotStart, "~Unable to start", true, {}},
        {"source unreadable", Breakage::SourceUnreadable, "~song.mp3", true, {}},
        // ffmpeg's end is said in the main program's words for it, ffmpeg's own after them;
        // the engine's go as they are (above).
        {"instrumental encode fails", Breakage::InstrumentalEncodeFails,
         "FFmpeg could not finish the job.\nencoder exploded", true, {}},
        {"existing output kept when a later encode fails", Breakage::EncodeFailsAfterAnExistingStem,
         "FFmpeg could not finish the job.\nencoder exploded", true, {"Song_vocals.mp3"}},
        {"existing output kept when its encode fails", Breakage::EncodeOfAnExistingStemFails,
         "FFmpeg could not finish the job.\nencoder exploded", true, {"Song_instrumental.mp3"}},
        // What ffmpeg wrote keeps its indent: it tells a listing's line from a message.
        {"encode killed by a signal", Breakage::EncodeKilled,
         "FFmpeg was stopped by a signal (SIGKILL).\n  halfway there", true, {}},
        {"output exists", Breakage::OutputExists, "~The output file already exists: ", false,
         {"Song_instrumental.mp3"}},
        {"base name climbs out", Breakage::BaseNameClimbsOut,
         "The output name must not contain a folder: ../Song", false, {}},
        {"output is the source", Breakage::OutputIsTheSource,
         "The output file would replace the source file.", false, {"Song_vocals.wav"}},
        {"source decodes to nothing", Breakage::SourceDecodesToNothing,
         "The source file holds no audio that can be decoded.", true, {}},
        {"preview starts past the end", Breakage::PreviewStartsPastTheEnd,
         "The source file holds no audio that can be decoded.", true, {}},
        {"engine writes stems without audio", Breakage::EngineWritesEmptyStems,
         "The separation model did not produce the expected audio chunks.", true, {}},
        {"join writes no audio", Breakage::JoinWritesNoAudio,
         "Unable to join the separated vocal chunks.", true, {}},
        {"encode says nothing was encoded", Breakage::EncodeSaysNothingEncoded,
         "Output file is empty, nothing was encoded (check -ss / -t / -frames parameters if used)",
         true, {}},
        {"encode ends at time 0", Breakage::EncodeEndsAtTimeZero,
         "Output file is empty, nothing was encoded", true, {}},
        {"encode writes no file", Breakage::EncodeWritesNoFile,
         "The encoded vocals track is missing or empty.", true, {}},
        {"encode fills the disk and ends well", Breakage::EncodeFillsTheDisk,
         "~No space left on device", true, {}},
        {"final name too long", Breakage::FinalNameTooLong,
         "~The output file name is too long: ", false, {}},
        // Another program takes a name that was free while the stems are encoded: the vocals
        // stem, put in place first, goes again; the other program's file stays.
        {"a file takes a free name meanwhile", Breakage::NameTakenMeanwhile,
         "~Another file took the name ", true, {"Song_instrumental.mp3"}},
        {"a folder takes a free name meanwhile", Breakage::FolderTakesNameMeanwhile,
         "~Another file took the name ", true, {"Song_instrumental.mp3"}},
        // Overwrite on: the vocals stem replaced the earlier file before the instrumental one
        // failed; the earlier file comes back, with or without a hard link to keep it by.
        {"replaced stem put back, folder in the way", Breakage::FolderInTheWayOfAReplacement,
         "~The finished file could not be saved as ", true, {"Song_instrumental.mp3", "Song_vocals.mp3"}},
        {"replaced stem put back, folder in the way, no hard links",
         Breakage::FolderInTheWayWithoutHardLinks, "~The finished file could not be saved as ", true,
         {"Song_instrumental.mp3", "Song_vocals.mp3"}},
        {"replaced stem put back, name taken meanwhile, no hard links",
         Breakage::NameTakenMeanwhileWithoutHardLinks, "~Another file took the name ", true,
         {"Song_instrumental.mp3", "Song_vocals.mp3"}},
    };
    Q_UNUSED(incomplete)
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.breakage << QString::fromUtf8(c.message) << c.progressBefore
                              << c.remaining;
}

void tst_WorkerFailures::failure()
{
    QFETCH(Breakage, breakage);
    QFETCH(QString, message);
    QFETCH(bool, progressBefore);
    QFETCH(QStringList, remaining);

    AppFolder app;
    QVERIFY(app.isValid());
    QTemporaryDir outputDir;
    const QDir out(outputDir.path());
    QJsonObject request{{"input", mix},          {"outputFolder", outputDir.path()},
                        {"baseName", "Song"},    {"durationMs", 2000},
                        {"numThreads", 1}};
    const QString realFfmpeg = ov::test::TestMedia::ffmpegProgram();
    // The instrumental encode (to its final or a temporary name) truncates its output, as
    // ffmpeg does, and fails.
    const QByteArray failingEncode = "for last; do :; done\n"
                                     "case \"$last\" in *Song_instrumental*) echo stub > \"$last\"; "
                                     "echo 'encoder exploded' >&2; exit 1;; esac\n"
                                     "exec '"
                                     + realFfmpeg.toLocal8Bit() + "' \"$@\"\n";
    QByteArray before;
    // Files that stay, with what they must hold afterwards.
    QHash<QString, QByteArray> kept;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The instrumental encode finds its final name taken by `take` (a shell command on
    // $final) before it runs the real ffmpeg.
    const auto takeInstrumentalName = [&](const QByteArray& take) {
        return AppFolder::writeScript(
            QDir(app.toolsDir()).filePath("ffmpeg"),
            "for last; do :; done\n"
            "final='" + out.filePath("Song_instrumental.mp3").toLocal8Bit() + "'\n"
            "case \"$last\" in *Song_instrumental*) " + take + ";; esac\n"
            "exec '" + realFfmpeg.toLocal8Bit() + "' \"$@\"\n");
    };
    const QByteArray ffmpegInTools = QDir(app.toolsDir()).filePath("ffmpeg").toLocal8Bit();
    // An engine that hands its input back as both stems: quick, where only the files matter.
    const QByteArray copyingEngine =
        "for a; do case \"$a\" in --input-wav=*) in=\"${a#*=}\";; esac; done\n"
        "for a; do case \"$a\" in --output-*-wav=*) cp \"$in\" \"${a#*=}\";; esac; done\nexit 0\n";
    // A stand-in for ffmpeg's vocals encode that ends with status 0 after `body`; every other
    // step runs the real ffmpeg.
    const auto fakeVocalsEncode = [&](const QByteArray& body) {
        return AppFolder::writeScript(ffmpegInTools,
                                      "for last; do :; done\n"
                                      "case \"$last\" in *Song_vocals*) "
                                      + body + " exit 0;; esac\n"
                                      "exec '" + realFfmpeg.toLocal8Bit() + "' \"$@\"\n");
    };

    switch (breakage) {
    case Breakage::EngineMissing:
        QVERIFY(QFile::remove(app.engine()));
        break;
    case Breakage::VocalsModelMissing:
        QVERIFY(QFile::remove(app.vocalsModel()));
        break;
    case Breakage::AccompanimentModelMissing:
        QVERIFY(QFile::remove(app.accompanimentModel()));
        break;
    case Breakage::CorruptModel:
        QVERIFY(writeFile(app.accompanimentModel(), QByteArray(4000, '\xff')));
        break;
    case Breakage::ModelWithoutMetadata:
        // A working graph in the vocals place, but without the metadata the library insists
        // on (the accompaniment model carries none).
        QVERIFY(QFile::remove(app.vocalsModel()));
        QVERIFY(QFile::copy(app.accompanimentModel(), app.vocalsModel()));
        break;
    case Breakage::EngineNotExecutable:
        QVERIFY(QFile::remove(app.engine()));
        QVERIFY(writeFile(app.engine(), "not a program"));
        break;
    case Breakage::EngineWritesOnlyVocals:
        QVERIFY(AppFolder::writeScript(
            app.engine(), "for a; do case \"$a\" in --output-vocals-wav=*) : > \"${a#*=}\";; "
                          "esac; done\nexit 0\n"));
        break;
    case Breakage::EngineFailsWithQuotes:
        QVERIFY(AppFolder::writeScript(app.engine(),
                                       "printf '  line one\\n\"quoted\" line two\\n\\n' >&2\nexit 1\n"));
        break;
    case Breakage::EngineCrashesSilently:
        QVERIFY(AppFolder::writeScript(app.engine(), "kill -SEGV $$\n"));
        break;
    case Breakage::FfmpegCannotStart:
        QVERIFY(writeFile(QDir(app.toolsDir()).filePath("ffmpeg"), "not a program"));
        break;
    case Breakage::SourceUnreadable:
        request.insert("input", media.textFile("song.mp3"));
        break;
    case Breakage::InstrumentalEncodeFails:
        QVERIFY(AppFolder::writeScript(QDir(app.toolsDir()).filePath("ffmpeg"), failingEncode));
        break;
    case Breakage::EncodeFailsAfterAnExistingStem:
    case Breakage::EncodeOfAnExistingStemFails:
        QVERIFY(AppFolder::writeScript(QDir(app.toolsDir()).filePath("ffmpeg"), failingEncode));
        before = "older file";
        QVERIFY(writeFile(out.filePath(remaining.first()), before));
        request.insert("overwrite", true);
        break;
    case Breakage::OutputExists:
        before = "keep me";
        QVERIFY(writeFile(out.filePath("Song_instrumental.mp3"), before));
        message += out.filePath("Song_instrumental.mp3");
        break;
    case Breakage::BaseNameClimbsOut:
        request.insert("baseName", "../Song");
        break;
    case Breakage::SourceDecodesToNothing:
        request.insert("input", headerOnly);
        break;
    case Breakage::PreviewStartsPastTheEnd:
        request.insert("preview", true);
        request.insert("previewStartMs", 10000);
        request.insert("previewDurationMs", 1000);
        break;
    case Breakage::EngineWritesEmptyStems:
        QVERIFY(AppFolder::writeScript(
            app.engine(), "for a; do case \"$a\" in --output-*-wav=*) cp '"
                              + headerOnly.toLocal8Bit() + "' \"${a#*=}\";; esac; done\nexit 0\n"));
        break;
    case Breakage::JoinWritesNoAudio: {
        // Two chunks; an engine that hands its input back keeps this quick.
        const QString song = media.sine(QStringLiteral("two-chunks.wav"), 44100, 2, 31.0);
        QVERIFY(!song.isEmpty());
        request.insert("input", song);
        request.insert("durationMs", 31000);
        QVERIFY(AppFolder::writeScript(app.engine(), copyingEngine));
        QVERIFY(AppFolder::writeScript(
            ffmpegInTools, "for last; do :; done\n"
                           "case \"$last\" in *vocals_stitched*) cp '"
                               + headerOnly.toLocal8Bit()
                               + "' \"$last\"; printf 'out_time_us=31000000\\nprogress=end\\n';"
                                 " exit 0;; esac\n"
                                 "exec '" + realFfmpeg.toLocal8Bit() + "' \"$@\"\n"));
        break;
    }
    case Breakage::EncodeSaysNothingEncoded:
        // What ffmpeg 5.1 does when nothing reaches the encoder: a small file, status 0.
        QVERIFY(fakeVocalsEncode("head -c 462 /dev/zero > \"$last\";"
                                 " printf 'out_time_us=0\\nprogress=end\\n';"
                                 " echo 'Output file is empty, nothing was encoded (check -ss / -t"
                                 " / -frames parameters if used)' >&2;"));
        break;
    case Breakage::EncodeEndsAtTimeZero:
        QVERIFY(fakeVocalsEncode("head -c 462 /dev/zero > \"$last\";"
                                 " printf 'out_time_us=N/A\\nprogress=continue\\n"
                                 "out_time_us=0\\nprogress=end\\n';"));
        break;
    case Breakage::EncodeWritesNoFile:
        QVERIFY(fakeVocalsEncode("printf 'out_time_us=2000000\\nprogress=end\\n';"));
        break;
    case Breakage::EncodeFillsTheDisk:
        // ffmpeg 5.1 ends with status 0 when the disk fills as it writes the trailer; the file
        // is cut off.
        QVERIFY(fakeVocalsEncode("head -c 4096 /dev/zero > \"$last\";"
                                 " printf 'out_time_us=2000000\\nprogress=end\\n';"
                                 " echo \"Error writing trailer of $last: No space left on device\" >&2;"));
        break;
    case Breakage::EncodeKilled:
        QVERIFY(fakeVocalsEncode("head -c 4096 /dev/zero > \"$last\"; echo '  halfway there' >&2;"
                                 " kill -KILL $$;"));
        break;
    case Breakage::FinalNameTooLong:
        // "_instrumental.mp3" takes the name past 255 bytes.
        request.insert("baseName", QString(240, QLatin1Char('s')));
        break;
    case Breakage::NameTakenMeanwhile:
        QVERIFY(AppFolder::writeScript(app.engine(), copyingEngine));
        QVERIFY(takeInstrumentalName("printf 'someone else' > \"$final\""));
        kept.insert("Song_instrumental.mp3", "someone else");
        message += out.filePath("Song_instrumental.mp3");
        break;
    case Breakage::FolderTakesNameMeanwhile:
        QVERIFY(AppFolder::writeScript(app.engine(), copyingEngine));
        QVERIFY(takeInstrumentalName("mkdir \"$final\""));
        message += out.filePath("Song_instrumental.mp3");
        break;
    case Breakage::FolderInTheWayWithoutHardLinks:
        environment.insert("ORVELLE_TEST_KEEP_FAILS", "link");
        Q_FALLTHROUGH();
    case Breakage::FolderInTheWayOfAReplacement:
        QVERIFY(AppFolder::writeScript(app.engine(), copyingEngine));
        QVERIFY(writeFile(out.filePath("Song_vocals.mp3"), "older vocals"));
        kept.insert("Song_vocals.mp3", "older vocals");
        QVERIFY(out.mkdir("Song_instrumental.mp3"));
        request.insert("overwrite", true);
        message += out.filePath("Song_instrumental.mp3");
        break;
    case Breakage::NameTakenMeanwhileWithoutHardLinks:
        environment.insert("ORVELLE_TEST_KEEP_FAILS", "link");
        QVERIFY(AppFolder::writeScript(app.engine(), copyingEngine));
        QVERIFY(writeFile(out.filePath("Song_vocals.mp3"), "older vocals"));
        kept.insert("Song_vocals.mp3", "older vocals");
        QVERIFY(takeInstrumentalName("printf 'someone else' > \"$final\""));
        kept.insert("Song_instrumental.mp3", "someone else");
        request.insert("overwrite", true);
        message += out.filePath("Song_instrumental.mp3");
        break;
    case Breakage::OutputIsTheSource:
        QVERIFY(QFile::copy(mix, out.filePath("Song_vocals.wav")));
        before = readFile(out.filePath("Song_vocals.wav"));
        request.insert("input", out.filePath("Song_vocals.wav"));
        request.insert("format", "WAV");
        request.insert("overwrite", true);
        break;
    }

    const WorkerRun result = runWorker(
        app.worker(), QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n', false, environment);
    QVERIFY(result.finished);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 3);
    QCOMPARE(result.lines.size(), result.rawLines.size());
    QCOMPARE(result.ofType("error").size(), 1);
    QCOMPARE(result.last().value("type").toString(), QStringLiteral("error"));
    QCOMPARE(result.ofType("completed").size(), 0);
    const QString actual = result.last().value("message").toString();
    if (message.startsWith(QLatin1Char('~')))
        QVERIFY2(actual.contains(message.mid(1)), qPrintable(actual));
    else
        QCOMPARE(actual, message);
    QCOMPARE(result.lines.size() > 1, progressBefore);
    QVERIFY(result.standardError.isEmpty());

    // Hidden files too: no temporary file may stay.
    QStringList files = out.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    files.sort();
    QCOMPARE(files, remaining);
    if (!before.isEmpty())
        kept.insert(remaining.first(), before);
    for (auto file = kept.cbegin(); file != kept.cend(); ++file)
        QCOMPARE(readFile(out.filePath(file.key())), file.value());
    if (breakage == Breakage::BaseNameClimbsOut)
        QVERIFY(!QFileInfo::exists(QDir(outputDir.path() + "/..").filePath("Song_vocals.mp3")));
}

void tst_WorkerFailures::overwriteReplacesExistingOutputsAfterEveryEncode_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::newRow("short name") << "Song";
    // The final names fit in 255 bytes; ".<name>.partial-XXXXXXXX.mp3" beside them would not.
    QTest::newRow("230-byte name") << QString(230, QLatin1Char('s'));
}

void tst_WorkerFailures::overwriteReplacesExistingOutputsAfterEveryEncode()
{
    QFETCH(QString, baseName);
    AppFolder app;
    QVERIFY(app.isValid());
    QTemporaryDir outputDir;
    const QDir out(outputDir.path());
    const QString vocals = out.filePath(baseName + "_vocals.mp3");
    const QString instrumental = out.filePath(baseName + "_instrumental.mp3");
    QVERIFY(writeFile(vocals, "older vocals"));
    QVERIFY(writeFile(instrumental, "older instrumental"));
    // The real ffmpeg, after noting each path it writes in the output folder and, when the
    // instrumental encode starts, what the vocals file holds then.
    QTemporaryDir logDir;
    const QString written = QDir(logDir.path()).filePath("written.txt");
    const QString vocalsDuringInstrumental = QDir(logDir.path()).filePath("vocals.txt");
    QVERIFY(AppFolder::writeScript(
        QDir(app.toolsDir()).filePath("ffmpeg"),
        "for last; do :; done\n"
        "case \"$last\" in '" + outputDir.path().toLocal8Bit() + "'/*) printf '%s\\n' \"$last\" >> '"
            + written.toLocal8Bit() + "';; esac\n"
            // The second output written is the instrumental (a shortened temporary name may
            // no longer say so).
            "[ -f '" + written.toLocal8Bit() + "' ] && [ \"$(wc -l < '" + written.toLocal8Bit()
            + "')\" = 2 ] && cp '" + vocals.toLocal8Bit()
            + "' '" + vocalsDuringInstrumental.toLocal8Bit() + "'\n"
            "exec '" + ov::test::TestMedia::ffmpegProgram().toLocal8Bit() + "' \"$@\"\n"));

    const WorkerRun result = runWorker(
        app.worker(), QJsonObject{{"input", mix}, {"outputFolder", outputDir.path()},
                                  {"baseName", baseName}, {"durationMs", 2000}, {"numThreads", 1},
                                  {"outputType", "both"}, {"overwrite", true}});
    QVERIFY(result.finished);
    QVERIFY2(result.exitCode == 0, result.ending().constData());
    const QJsonObject completed = result.last();
    QCOMPARE(completed.value("type").toString(), QStringLiteral("completed"));
    QCOMPARE(completed.value("vocalsPath").toString(), vocals);
    QCOMPARE(completed.value("instrumentalPath").toString(), instrumental);

    // Each stem went to a hidden sibling of the shape the main program cleans up after a
    // killed worker, within the file name limit; the vocals file was still the old one while
    // the instrumental was being encoded.
    const QStringList paths = QString::fromUtf8(readFile(written)).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(paths.size(), 2);
    static const QRegularExpression shape(
        QStringLiteral("^\\.(.+)\\.partial-[1-9][0-9]*-[0-9a-f]{8}\\.mp3$"));
    const QStringList finals{QFileInfo(vocals).completeBaseName(),
                             QFileInfo(instrumental).completeBaseName()};
    for (int i = 0; i < paths.size(); ++i) {
        const QFileInfo info(paths.at(i));
        QCOMPARE(info.absolutePath(), outputDir.path());
        QVERIFY(QFile::encodeName(info.fileName()).size() <= 255);
        const QRegularExpressionMatch match = shape.match(info.fileName());
        QVERIFY2(match.hasMatch(), qPrintable(info.fileName()));
        QVERIFY(finals.at(i).startsWith(match.captured(1)));
    }
    QCOMPARE(readFile(vocalsDuringInstrumental), QByteArray("older vocals"));

    QStringList files = out.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    files.sort();
    QCOMPARE(files, (QStringList{baseName + "_instrumental.mp3", baseName + "_vocals.mp3"}));
    for (const QString& path : {vocals, instrumental})
        QVERIFY2(std::abs(probeDurationMs(path) - 2000) < 80, qPrintable(path));
}

void tst_WorkerFailures::stemsLandWithoutNoReplaceOrLinks_data()
{
    QTest::addColumn<bool>("overwrite"); // over the user's earlier stems, else as new files
    QTest::addColumn<QByteArray>("quirks");
    const QByteArray foreign = ov::test::ForeignFileSystem::kWithoutNoReplaceOrLinks;
    QTest::newRow("new files") << false << foreign;
    QTest::newRow("over earlier files") << true << foreign;
    // SFTP without the POSIX rename: no rename replaces a file, not even the worker's own claim.
    QTest::newRow("renames replace nothing, new files") << false << foreign + ",rename-keeps=EPERM";
    QTest::newRow("renames replace nothing, over earlier files") << true << foreign + ",rename-keeps=EPERM";
}

// An output folder on a file system without a no-replace rename or hard links (a VirtualBox
// shared folder, a FUSE mount): the stems are put in place there as anywhere, and nothing else
// stays.
void tst_WorkerFailures::stemsLandWithoutNoReplaceOrLinks()
{
    QFETCH(bool, overwrite);
    QFETCH(QByteArray, quirks);
    QTemporaryDir outputDir;
    const QDir out(outputDir.path());
    const QString vocals = out.filePath("Song_vocals.mp3");
    const QString instrumental = out.filePath("Song_instrumental.mp3");
    if (overwrite) {
        QVERIFY(writeFile(vocals, "older vocals"));
        QVERIFY(writeFile(instrumental, "older instrumental"));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FOREIGNFS_LIBRARY));
    environment.insert(QStringLiteral("FOREIGNFS_ROOT"), outputDir.path());
    environment.insert(QStringLiteral("FOREIGNFS_QUIRKS"), QString::fromLatin1(quirks));
    const QJsonObject request{{"input", mix},        {"outputFolder", outputDir.path()},
                              {"baseName", "Song"},  {"durationMs", 2000},
                              {"numThreads", 1},     {"outputType", "both"},
                              {"overwrite", overwrite}};
    const WorkerRun result = runWorker(builtWorker(), QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n',
                                       false, environment);
    QVERIFY(result.finished);
    QVERIFY2(result.exitCode == 0, result.ending().constData());
    QCOMPARE(result.last().value("type").toString(), QStringLiteral("completed"));
    QStringList files = out.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    files.sort();
    QCOMPARE(files, (QStringList{"Song_instrumental.mp3", "Song_vocals.mp3"}));
    for (const QString& path : {vocals, instrumental})
        QVERIFY2(std::abs(probeDurationMs(path) - 2000) < 80, qPrintable(path));
}

void tst_WorkerFailures::workerStoppedAtAnyRename_data()
{
    QTest::addColumn<QByteArray>("quirks"); // the output folder's file system, as played
    QTest::addColumn<bool>("overwrite");     // over the user's earlier stems, else as new files
    QTest::addColumn<int>("rename");         // the worker is killed at its n-th rename there
    // The earlier stems are of the new ones' size (the same song separated again), with other
    // bytes.
    QTest::addColumn<bool>("sameSize");
    QTest::addColumn<bool>("rerun"); // a new job into the folder afterwards
    const QByteArray foreign = ov::test::ForeignFileSystem::kWithoutNoReplaceOrLinks;
    static const struct
    {
        const char* row;
        bool foreign;
        bool overwrite;
        int rename;
        bool rerun;
    } cases[] = {
        // The machine's own disk: a no-replace rename for a new stem, a plain one over an
        // earlier stem kept by a hard link.
        {"own disk, new stems, at the first", false, false, 1, false},
        {"own disk, new stems, between the two", false, false, 2, true},
        {"own disk, over earlier stems, between the two", false, true, 2, true},
        // Neither a no-replace rename nor hard links: each name is claimed with an empty file
        // and the result renamed over it; an earlier stem is moved aside the same way first.
        {"FAT, new stems, between the two", true, false, 3, false},
        {"FAT, new stems, over the second claim", true, false, 4, true},
        {"FAT, over earlier stems, setting the first aside", true, true, 2, false},
        {"FAT, over earlier stems, over the first claim", true, true, 4, false},
        {"FAT, over earlier stems, between the two", true, true, 5, false},
        {"FAT, over earlier stems, over the second claim", true, true, 8, true},
    };
    for (const auto& c : cases)
        QTest::newRow(c.row) << (c.foreign ? foreign : QByteArray()) << c.overwrite << c.rename << false << c.rerun;
    // FAT through fusefat, which also gives a file the time it was moved at: the earlier stem
    // set aside then has the new one's size and time, and a stem written long before the
    // commit gets a time of the commit's moment once it is moved.
    QTest::newRow("FAT, over earlier stems of their size, between the two")
        << foreign + ",rename-touches" << true << 5 << true << false;
}

// A worker killed at any rename of its commit (as a crash, an out-of-memory kill or a power
// loss stops it; strace's fault injection does the same by hand) fails its job, and the main
// program's cleanup of the folder leaves the user's earlier stems under their names, or the
// names free where there were none: no empty claim, no stem of the unfinished job, nothing
// hidden. A new job then runs as if the killed one never had.
void tst_WorkerFailures::workerStoppedAtAnyRename()
{
    QFETCH(QByteArray, quirks);
    QFETCH(bool, overwrite);
    QFETCH(int, rename);
    QFETCH(bool, sameSize);
    QFETCH(bool, rerun);
    QTemporaryDir outputDir;
    const QDir out(outputDir.path());
    const QStringList names{QStringLiteral("Song_instrumental.mp3"), QStringLiteral("Song_vocals.mp3")};
    QHash<QString, QByteArray> earlier{{names.at(0), "older instrumental"}, {names.at(1), "older vocals"}};
    const QJsonObject request{{"input", mix},        {"outputFolder", outputDir.path()},
                              {"baseName", "Song"},  {"durationMs", 2000},
                              {"numThreads", 1},     {"outputType", "both"},
                              {"overwrite", overwrite}};
    // Where the folder gives a moved file the time of the move, the first stem is written long
    // before the commit: every stem written so far is made an old file as the next encode
    // starts.
    std::optional<AppFolder> app;
    if (sameSize) {
        app.emplace();
        QVERIFY(app->isValid());
        QVERIFY(AppFolder::writeScript(
            QDir(app->toolsDir()).filePath("ffmpeg"),
            "for f in '" + outputDir.path().toLocal8Bit() + "'/.*.partial-*; do [ -f \"$f\" ] && touch -d @1000000000 \"$f\"; done\n"
            "exec '" + ov::test::TestMedia::ffmpegProgram().toLocal8Bit() + "' \"$@\"\n"));
    }
    const QString worker = app ? app->worker() : builtWorker();
    if (sameSize) {
        // The stems this request gives, each with a byte of its middle changed.
        QJsonObject first = request;
        first.insert(QStringLiteral("overwrite"), false);
        const WorkerRun made = runWorker(worker, QJsonDocument(first).toJson(QJsonDocument::Compact) + '\n');
        QVERIFY2(made.last().value("type").toString() == QStringLiteral("completed"), made.ending().constData());
        for (const QString& name : names) {
            QByteArray bytes = readFile(out.filePath(name));
            QVERIFY(bytes.size() > 1000);
            bytes[bytes.size() / 2] = char(~bytes.at(bytes.size() / 2));
            earlier.insert(name, bytes);
        }
    }
    if (overwrite) {
        for (const QString& name : names)
            QVERIFY(writeFile(out.filePath(name), earlier.value(name)));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FOREIGNFS_LIBRARY));
    environment.insert(QStringLiteral("FOREIGNFS_ROOT"), outputDir.path());
    environment.insert(QStringLiteral("FOREIGNFS_QUIRKS"),
                       QString::fromLatin1(quirks + (quirks.isEmpty() ? "" : ",") + "kill-at-rename=")
                           + QString::number(rename));
    const WorkerRun killed = runWorker(worker, QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n',
                                       false, environment);
    QVERIFY(killed.finished);
    QVERIFY2(killed.exitStatus == QProcess::CrashExit, killed.ending().constData());
    QVERIFY(killed.ofType(QStringLiteral("completed")).isEmpty());

    // The main program cleans up after each stem of the failed job in turn, in either order,
    // and a later job after the whole folder: each, on a copy of what the worker left, on the
    // same file system.
    const QList<QStringList> cleanups{{names.at(0), names.at(1)}, {names.at(1), names.at(0)}, {QString()}};
    for (const QStringList& order : cleanups) {
        QTemporaryDir copy;
        QVERIFY(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), outputDir.path() + QStringLiteral("/."),
                                                         copy.path()})
                == 0);
        {
            const ov::test::ForeignFileSystem fileSystem(copy.path(), quirks);
            QStringList cleaned; // as the main program's run does, with the names done before
            for (const QString& name : order) {
                cleaned.append(name);
                ov::OutputFiles::removeLeftovers(copy.path(), name.isEmpty() ? QStringList() : cleaned);
            }
        }
        const QDir left(copy.path());
        QStringList files = left.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        files.sort();
        const QString cleaned = QStringLiteral("cleaned up for \"%1\"").arg(order.join(QStringLiteral("\", \"")));
        QVERIFY2(files == (overwrite ? names : QStringList()), qPrintable(cleaned + QStringLiteral(": ") + files.join(u' ')));
        for (const QString& name : files)
            QVERIFY2(readFile(left.filePath(name)) == earlier.value(name), qPrintable(cleaned + QStringLiteral(": ") + name));
    }
    {
        const ov::test::ForeignFileSystem fileSystem(outputDir.path(), quirks);
        ov::OutputFiles::removeLeftovers(outputDir.path());
    }

    if (!rerun)
        return;
    // A new job into the folder, with overwrite off: the names are its to take, or the earlier
    // stems' to keep.
    QJsonObject again = request;
    again.insert(QStringLiteral("overwrite"), false);
    environment.insert(QStringLiteral("FOREIGNFS_QUIRKS"), QString::fromLatin1(quirks));
    const WorkerRun next = runWorker(worker, QJsonDocument(again).toJson(QJsonDocument::Compact) + '\n',
                                      false, environment);
    QVERIFY(next.finished);
    const QString type = next.last().value("type").toString();
    if (overwrite) {
        QCOMPARE(type, QStringLiteral("error"));
        QVERIFY2(next.last().value("message").toString().startsWith(QStringLiteral("The output file already exists")),
                 next.ending().constData());
    } else {
        QVERIFY2(type == QStringLiteral("completed"), next.ending().constData());
        for (const QString& name : names)
            QVERIFY2(std::abs(probeDurationMs(out.filePath(name)) - 2000) < 80, qPrintable(name));
    }
}

void tst_WorkerFailures::killedDuringSeparationLeavesNoChild()
{
    const QString song = centredMix(media, QStringLiteral("long.wav"), 40.0);
    QVERIFY2(!song.isEmpty(), qPrintable(media.lastError()));
    QTemporaryDir workRoot;
    QTemporaryDir outputDir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), workRoot.path());

    QProcess worker;
    worker.setProcessEnvironment(environment);
    worker.start(builtWorker(), {});
    QVERIFY(worker.waitForStarted());
    worker.write(QJsonDocument(QJsonObject{{"input", song},
                                           {"outputFolder", outputDir.path()},
                                           {"durationMs", 40000},
                                           {"numThreads", 1}})
                     .toJson(QJsonDocument::Compact)
                 + '\n');
    const QStringList engineInWorkFolder{QStringLiteral("OrvelleSeparationEngine"), workRoot.path()};
    OV_TRY_VERIFY(processesMentioning(engineInWorkFolder) == 1, 20000);
    worker.kill();
    QVERIFY(worker.waitForFinished(5000));
    OV_TRY_COMPARE(processesMentioning({workRoot.path()}), 0, 5000);
    // An engine that outlived the worker would have finished its chunk and written its stems
    // into the work folder that the killed worker left behind.
    QDirIterator stems(workRoot.path(), {QStringLiteral("chunk_000_vocals.wav")}, QDir::Files,
                       QDirIterator::Subdirectories);
    QVERIFY(!stems.hasNext());
}

void tst_WorkerFailures::askedToEndLeavesNothing_data()
{
    QTest::addColumn<bool>("encoding"); // else the engine runs
    QTest::newRow("while separating") << false;
    QTest::newRow("while encoding over an existing stem") << true;
}

// A worker asked to end (the client's cancel, the program's end) ends its child and leaves
// its work folder and the output folder as they were before the job.
void tst_WorkerFailures::askedToEndLeavesNothing()
{
    QFETCH(bool, encoding);
    AppFolder app;
    QVERIFY(app.isValid());
    QTemporaryDir workRoot;
    QTemporaryDir outputDir;
    const QDir out(outputDir.path());
    // The stand-ins wait to be ended as the one process the worker started, with their
    // command line (and the work folder in it) unchanged: blocked opening a pipe that nobody
    // writes to. A stand-in that started a program of its own (a `sleep` loop) could be ended
    // just after starting one, and that copy of the script, still showing the work folder
    // until it became the program, outlived the worker's kill for a moment.
    QTemporaryDir pipeDir;
    const QByteArray neverWritten = QFile::encodeName(QDir(pipeDir.path()).filePath("never"));
    QCOMPARE(::mkfifo(neverWritten.constData(), 0600), 0);
    // Should the worker leave a stand-in behind after all, this lets it end with the test.
    const auto releaseStandIns = qScopeGuard([&] {
        const int fd = ::open(neverWritten.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });
    const QByteArray waitToBeEnded = "read -r line < '" + neverWritten + "'; exit 1";
    if (encoding) {
        QVERIFY(writeFile(out.filePath("Song_vocals.mp3"), "older vocals"));
        // The encode writes a little and then waits to be ended.
        QVERIFY(AppFolder::writeScript(
            QDir(app.toolsDir()).filePath("ffmpeg"),
            "for last; do :; done\n"
            "case \"$last\" in '" + outputDir.path().toLocal8Bit() + "'/*) printf half > \"$last\";"
            " " + waitToBeEnded + ";; esac\n"
            "exec '" + ov::test::TestMedia::ffmpegProgram().toLocal8Bit() + "' \"$@\"\n"));
    } else {
        // An engine that works until it is ended.
        QVERIFY(AppFolder::writeScript(app.engine(), waitToBeEnded + '\n'));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), workRoot.path());
    QProcess worker;
    worker.setProcessEnvironment(environment);
    worker.start(app.worker(), {});
    QVERIFY(worker.waitForStarted());
    worker.write(QJsonDocument(QJsonObject{{"input", mix},
                                           {"outputFolder", outputDir.path()},
                                           {"baseName", "Song"},
                                           {"durationMs", 2000},
                                           {"overwrite", true},
                                           {"numThreads", 1}})
                     .toJson(QJsonDocument::Compact)
                 + '\n');
    if (encoding) {
        OV_TRY_VERIFY(out.entryList(QDir::Files | QDir::Hidden).filter(".partial-").size() == 1,
                      20000);
    } else {
        OV_TRY_VERIFY(processesMentioning({QStringLiteral("OrvelleSeparationEngine"), workRoot.path()}) == 1,
                      20000);
    }
    QVERIFY(!QDir(workRoot.path()).isEmpty());
    worker.terminate();
    QVERIFY(ov::test::finishes(worker, 10000));
    QCOMPARE(worker.exitStatus(), QProcess::NormalExit);
    QCOMPARE(worker.exitCode(), 3);
    const QList<QByteArray> lines = worker.readAllStandardOutput().trimmed().split('\n');
    const QJsonObject last = QJsonDocument::fromJson(lines.last()).object();
    QCOMPARE(last.value("type").toString(), QStringLiteral("error"));
    QVERIFY2(last.value("message").toString().contains("signal 15"), lines.last().constData());
    QVERIFY(processesMentioning({workRoot.path()}) == 0);
    QVERIFY(QDir(workRoot.path()).isEmpty());
    QStringList files = out.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(files, encoding ? QStringList{"Song_vocals.mp3"} : QStringList());
    if (encoding)
        QCOMPARE(readFile(out.filePath("Song_vocals.mp3")), QByteArray("older vocals"));
}

void tst_WorkerFailures::killedDuringPreparationLeavesNoChild()
{
    QTemporaryDir workRoot;
    QTemporaryDir outputDir;
    // Opening a pipe nobody writes to blocks ffmpeg in the preparation step.
    const QString fifo = QDir(workRoot.path()).filePath(QStringLiteral("input.wav"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), workRoot.path());

    QProcess worker;
    worker.setProcessEnvironment(environment);
    worker.start(builtWorker(), {});
    QVERIFY(worker.waitForStarted());
    worker.write(QJsonDocument(QJsonObject{{"input", fifo},
                                           {"outputFolder", outputDir.path()},
                                           {"durationMs", 5000}})
                     .toJson(QJsonDocument::Compact)
                 + '\n');
    OV_TRY_VERIFY(processesMentioning({QStringLiteral("ffmpeg"), fifo}) == 1, 10000);
    worker.kill();
    QVERIFY(worker.waitForFinished(5000));
    const bool gone = QTest::qWaitFor([&] { return processesMentioning({fifo}) == 0; }, 5000);
    if (!gone) {
        // Let a survivor finish so it does not outlive the suite.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    QVERIFY(gone);
}

QTEST_GUILESS_MAIN(tst_WorkerFailures)
#include "tst_workerfailures.moc"
