#include "FailureText.h"

#include "DisplayText.h"
#include "FfmpegErrors.h"
#include "HiddenNameCases.h"
#include "OutputFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

#include <cerrno>
#include <csignal>

using ov::FailureText;

namespace {

// What ffmpeg 5.1 and ffprobe wrote in these cases, as the tools run them ("-hide_banner
// -nostdin ... -progress pipe:1 -nostats", ffprobe with "-v error"), with the paths of the
// machine they ran on.
const char kFullDisk[] =
    "Guessed Channel Layout for Input Stream #0.0 : stereo\n"
    "Input #0, wav, from '/tmp/sb/src.wav':\n"
    "  Metadata:\n"
    "    encoder         : Lavf59.27.100\n"
    "  Duration: 00:00:30.00, bitrate: 1411 kb/s\n"
    "  Stream #0:0: Audio: pcm_s16le ([1][0][0][0] / 0x0001), 44100 Hz, stereo, s16, 1411 kb/s\n"
    "Stream mapping:\n"
    "  Stream #0:0 -> #0:0 (pcm_s16le (native) -> mp3 (libmp3lame))\n"
    "Output #0, mp3, to '/tmp/sb/full/song.mp3':\n"
    "  Metadata:\n"
    "    TSSE            : Lavf59.27.100\n"
    "  Stream #0:0: Audio: mp3, 44100 Hz, stereo, s16p, 192 kb/s\n"
    "    Metadata:\n"
    "      encoder         : Lavc59.37.100 libmp3lame\n"
    "av_interleaved_write_frame(): No space left on device\n"
    "    Last message repeated 3 times\n"
    "Error writing trailer of /tmp/sb/full/song.mp3: No space left on device\n"
    "size=     258kB time=00:00:10.97 bitrate= 192.9kbits/s speed= 109x    \n"
    "video:0kB audio:258kB subtitle:0kB other streams:0kB global headers:0kB muxing overhead: 0.254223%\n"
    "Error closing file /tmp/sb/full/song.mp3: No space left on device\n"
    "Conversion failed!";
const char kReadOnlyDiskListing[] =
    "Guessed Channel Layout for Input Stream #0.0 : stereo\n"
    "Input #0, wav, from '/tmp/sb/src.wav':\n"
    "  Metadata:\n"
    "    encoder         : Lavf59.27.100\n"
    "  Duration: 00:00:30.00, bitrate: 1411 kb/s\n"
    "  Stream #0:0: Audio: pcm_s16le ([1][0][0][0] / 0x0001), 44100 Hz, stereo, s16, 1411 kb/s\n";
const char kDamagedMp3Job[] =
    "[mp3 @ 0x55796d046100] Format mp3 detected only with low score of 1, misdetection possible!\n"
    "[mp3 @ 0x55796d046100] Failed to read frame size: Could not seek to 1029.\n"
    "/tmp/sb/t.mp3: Invalid argument";
const char kDamagedMp3JobDetails[] =
    "[mp3] Format mp3 detected only with low score of 1, misdetection possible!\n"
    "[mp3] Failed to read frame size: Could not seek to 1029.\n"
    "/tmp/sb/t.mp3: Invalid argument";
const char kEncoderRefused[] =
    "Stream mapping:\n"
    "  Stream #0:0 -> #0:0 (pcm_s16le (native) -> opus (libopus))\n"
    "[libopus @ 0x5639c59c7880] The bit rate 320000 bps is unsupported. Please choose a value "
    "between 500 and 256000.\n"
    "Error initializing output stream 0:0 -- Error while opening encoder for output stream #0:0 - "
    "maybe incorrect parameters such as bit_rate, rate, width or height\n"
    "Conversion failed!";
const char kEncoderRefusedDetails[] =
    "Stream mapping:\n"
    "  Stream #0:0 -> #0:0 (pcm_s16le (native) -> opus (libopus))\n"
    "[libopus] The bit rate 320000 bps is unsupported. Please choose a value "
    "between 500 and 256000.\n"
    "Error initializing output stream 0:0 -- Error while opening encoder for output stream #0:0 - "
    "maybe incorrect parameters such as bit_rate, rate, width or height\n"
    "Conversion failed!";

// An ID3 tag whose name holds a line feed, as ffmpeg 5.1 lists it: its name goes on at the
// start of the next line, so the line can read as anything.
const char kTagBreaksOut[] =
    "Input #0, mp3, from '/m/tagged.mp3':\n"
    "  Metadata:\n"
    "    key\n"
    "Permission denied: No space left on device\n"
    "    x\n"
    "y               : No such file or directory\n"
    "    title           : T\n"
    "  Duration: 00:00:00.34, start: 0.025057, bitrate: 72 kb/s\n"
    "  Stream #0:0: Audio: mp3, 44100 Hz, mono, fltp, 64 kb/s\n"
    "    Metadata:\n"
    "      z\n"
    "Error writing trailer of /out/a.mp3: Input/output error\n"
    "Stream mapping:\n"
    "  Stream #0:0 -> #0:0 (mp3 (mp3float) -> opus (libopus))\n"
    "[libopus @ 0x5639c59c7880] The bit rate 320000 bps is unsupported.\n"
    "Conversion failed!\n";
const char kTagBreaksOutDetails[] =
    "Input #0, mp3, from '/m/tagged.mp3':\n"
    "  Metadata:\n"
    "    key\n"
    "Permission denied: No space left on device\n"
    "    x\n"
    "y               : No such file or directory\n"
    "    title           : T\n"
    "  Duration: 00:00:00.34, start: 0.025057, bitrate: 72 kb/s\n"
    "  Stream #0:0: Audio: mp3, 44100 Hz, mono, fltp, 64 kb/s\n"
    "    Metadata:\n"
    "      z\n"
    "Error writing trailer of /out/a.mp3: Input/output error\n"
    "Stream mapping:\n"
    "  Stream #0:0 -> #0:0 (mp3 (mp3float) -> opus (libopus))\n"
    "[libopus] The bit rate 320000 bps is unsupported.\n"
    "Conversion failed!";
// The output's listing copies the input's tags, and its streams follow them.
const char kOutputTagBreaksOut[] =
    "Stream mapping:\n"
    "  Stream #0:0 -> #0:0 (pcm_s16le (native) -> mp3 (libmp3lame))\n"
    "Output #0, mp3, to '/out/a.mp3':\n"
    "  Metadata:\n"
    "    key\n"
    "av_interleaved_write_frame(): No space left on device\n"
    "  Stream #0:0: Audio: mp3, 44100 Hz, stereo, s16p\n"
    "    Metadata:\n"
    "      encoder         : Lavc59.37.100 libmp3lame\n"
    "Conversion failed!\n";

const char kAsWritten[] = "as written"; // the details are the message itself, trimmed

struct Case
{
    const char* name;
    QString message;
    const char* text;
    const char* details; // kAsWritten, the expected text, or nullptr for none
};

void addRows(const QList<Case>& cases)
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("details");
    for (const Case& c : cases) {
        const QString details = !c.details ? QString()
            : c.details == kAsWritten      ? c.message.trimmed()
                                           : QString::fromUtf8(c.details);
        QTest::newRow(c.name) << c.message << QString::fromUtf8(c.text) << details;
    }
}

// One row for each translation the program ships.
void addTranslationRows()
{
    QTest::addColumn<QString>("translation");
    const QDir folder(QStringLiteral(OV_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("Orvelle_*.qm")}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 12);
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

} // namespace

class tst_FailureText : public QObject
{
    Q_OBJECT

private slots:
    void explain_data();
    void explain();
    void explainWithPaths_data();
    void explainWithPaths();
    void explainProbe_data();
    void explainProbe();
    void folderRefusalStandsWhateverTheFolder();
    void folderRefusalStandsInEveryLanguage_data();
    void folderRefusalStandsInEveryLanguage();
    void stoppedBySignalInEveryLanguage_data();
    void stoppedBySignalInEveryLanguage();
    void resultNotPutInPlaceInEveryLanguage_data();
    void resultNotPutInPlaceInEveryLanguage();
};

void tst_FailureText::explain_data()
{
    const QString readOnly = QString::fromUtf8(kReadOnlyDiskListing) + QStringLiteral("/tmp/sb/ro/song.mp3: Read-only file system");
    const QString denied = QString::fromUtf8(kReadOnlyDiskListing) + QStringLiteral("/tmp/sb/rodir/x.mp3: Permission denied");
    // The input's tags are the user's words: a title that reads like an error says nothing.
    const QString taggedInput = QStringLiteral(
        "Input #0, mp3, from '/music/No space left on device/a.mp3':\n"
        "  Metadata:\n"
        "    title           : Permission denied\n"
        "[libopus @ 0x5639c59c7880] The bit rate 320000 bps is unsupported.\n"
        "Conversion failed!");
    addRows({
        {"full disk", QString::fromUtf8(kFullDisk), "The disk is full.", kAsWritten},
        {"read-only disk", readOnly, "The output folder is on a disk that cannot be written to.", kAsWritten},
        {"read-only folder", denied, "A file or folder could not be opened: permission denied.", kAsWritten},
        {"immutable folder", QStringLiteral("/tmp/sb/locked/x.mp3: Operation not permitted\n"),
         "A file or folder could not be changed: operation not permitted.", kAsWritten},
        {"missing input", QStringLiteral("/tmp/sb/gone.wav: No such file or directory"),
         "A file or folder that the job needs no longer exists.", kAsWritten},
        {"damaged MP3", QString::fromUtf8(kDamagedMp3Job),
         "The source file is damaged or holds no audio that can be read.", kDamagedMp3JobDetails},
        {"unknown log", QString::fromUtf8(kEncoderRefused), "FFmpeg could not finish the job.", kEncoderRefusedDetails},
        {"error words only in the input's path and tags", taggedInput, "FFmpeg could not finish the job.",
         "Input #0, mp3, from '/music/No space left on device/a.mp3':\n  Metadata:\n"
         "    title           : Permission denied\n"
         "[libopus] The bit rate 320000 bps is unsupported.\nConversion failed!"},
        {"one unknown line of ffmpeg's naming a file", QStringLiteral("/out/a.mp3: Invalid argument"),
         "FFmpeg could not finish the job.", kAsWritten},
        {"one unknown line of ffmpeg's naming a part", QStringLiteral("[mp3 @ 0x1f] something odd"),
         "FFmpeg could not finish the job.", "[mp3] something odd"},
        {"trailer that could not be written",
         QStringLiteral("[mp3 @ 0x3] x\nError writing trailer of /out/a.mp3: Input/output error"),
         "The disk reported an error while the file was read or written.",
         "[mp3] x\nError writing trailer of /out/a.mp3: Input/output error"},
        {"file that could not be closed", QStringLiteral("Error closing file /out/a.mp3: Broken pipe"),
         "The output file could not be written completely.", kAsWritten},
        {"ffmpeg's one line on an empty encode",
         QStringLiteral("Output file is empty, nothing was encoded (check -ss / -t / -frames parameters if used)"),
         "Nothing was encoded: there is no audio to write.", kAsWritten},
        {"our own sentence", QStringLiteral("The output file would replace the source file."),
         "The output file would replace the source file.", nullptr},
        {"our own sentence naming the system's reason",
         QStringLiteral("Unable to start FFmpeg: execve: No such file or directory"),
         "Unable to start FFmpeg: execve: No such file or directory", nullptr},
        // (A line feed would make it a child's log: see "one unknown line of the encoder's".)
        {"blank around", QStringLiteral("  FFmpeg was stopped by a signal (SIGKILL).\t "),
         "FFmpeg was stopped by a signal (SIGKILL).", nullptr},
        {"nothing said", QString(), "FFmpeg could not finish the job.", nullptr},
        // A child stopped by a signal: the sentence that says so, then what the child wrote.
        {"ffmpeg stopped by a signal, its log below",
         QStringLiteral("FFmpeg was stopped by a signal (SIGKILL).\n"
                        "Guessed Channel Layout for Input Stream #0.0 : stereo\n[mp3 @ 0x55] x\n"),
         "FFmpeg was stopped by a signal (SIGKILL).", "Guessed Channel Layout for Input Stream #0.0 : stereo\n[mp3] x"},
        // The signal ended it, whatever its log met on the way.
        {"ffmpeg stopped by a signal after a full disk",
         QStringLiteral("FFmpeg was stopped by a signal (SIGTERM).\n") + QString::fromUtf8(kFullDisk),
         "FFmpeg was stopped by a signal (SIGTERM).", kFullDisk},
        {"deep-filter stopped by a signal, its log below",
         QStringLiteral("deep-filter was stopped by a signal (SIGKILL).\nLoading model DeepFilterNet3\n"),
         "deep-filter was stopped by a signal (SIGKILL).", "Loading model DeepFilterNet3"},
        {"stopped by a signal without a name", QStringLiteral("deep-filter was stopped by a signal (77).\nx"),
         "deep-filter was stopped by a signal (77).", "x"},
        // Only the whole sentence counts: a line that merely begins like it is a child's.
        {"a line of a child's that begins like the sentence",
         QStringLiteral("FFmpeg was stopped by a signal (SIGKILL) twice.\nx\n"),
         "FFmpeg could not finish the job.", kAsWritten},
        // Words of a file's name are never its cause: the reason ends the line, after the name.
        {"input in a folder named like a cause",
         QStringLiteral("/music/No such file or directory/song.mp3: Invalid data found when processing input\n"),
         "The source file is damaged or holds no audio that can be read.", kAsWritten},
        {"input named like a cause",
         QStringLiteral("/music/Permission denied.mp3: No such file or directory\n"),
         "A file or folder that the job needs no longer exists.", kAsWritten},
        {"input whose name ends like a line of ffmpeg's",
         QStringLiteral("/music/x: Permission denied: No such file or directory\n"),
         "A file or folder that the job needs no longer exists.", kAsWritten},
        {"output named like a cause", QStringLiteral("Error writing trailer of /out/No space left on device.mp3: "
                                                     "Input/output error\n"),
         "The disk reported an error while the file was read or written.", kAsWritten},
        {"input named like one of ffmpeg's lines",
         QStringLiteral("/music/Error writing trailer of x.mp3: Invalid data found when processing input\n"),
         "The source file is damaged or holds no audio that can be read.", kAsWritten},
        // ffmpeg prints a tag's name as it is: one that holds a line feed goes on at the start
        // of the next line (as ffmpeg 5.1 lists an ID3 TXXX frame whose description holds one).
        {"tag name breaking out of the input's listing", QString::fromUtf8(kTagBreaksOut),
         "FFmpeg could not finish the job.", kTagBreaksOutDetails},
        {"tag name breaking out of the output's listing", QString::fromUtf8(kOutputTagBreaksOut),
         "FFmpeg could not finish the job.", kAsWritten},
        {"tag name breaking out just before the real cause",
         QString::fromUtf8(kReadOnlyDiskListing) + QStringLiteral("  Metadata:\n    x\nPermission denied: y\n"
                                                                  "    encoder         : Lavf59.27.100\n"
                                                                  "/tmp/sb/ro/song.mp3: Read-only file system\n"),
         "The output folder is on a disk that cannot be written to.", kAsWritten},
        // One line of a child's that names no cause is a log all the same, never our text.
        {"one unknown line of the encoder's", QStringLiteral("simulated failure\n"), "FFmpeg could not finish the job.",
         kAsWritten},
        {"one unknown line after the step it failed in", QStringLiteral("Encoding enhanced audio failed: simulated failure\n"),
         "FFmpeg could not finish the job.", kAsWritten},
        {"a step's sentence of ours around ffmpeg's line",
         QStringLiteral("Encoding enhanced audio failed: Output file is empty, nothing was encoded."),
         "Nothing was encoded: there is no audio to write.", kAsWritten},
        // A folder that refused a file before anything ran: named, with the system's words,
        // also where those are a cause with plain words of its own.
        {"our own sentence on a folder that refuses changes",
         QStringLiteral("The output folder /out cannot be written to: Operation not permitted."),
         "The output folder /out cannot be written to: Operation not permitted.", nullptr},
        {"our own sentence naming a file named like a cause",
         QStringLiteral("Another file took the name /out/Permission denied.mp3 while the job ran."),
         "Another file took the name /out/Permission denied.mp3 while the job ran.", nullptr},
    });
}

void tst_FailureText::explainWithPaths_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("text");
    // A name with a line feed and an escape, as ffmpeg 5.1 and ffprobe print it: the line
    // feed as it is, the escape as "?".
    const QString strange = QStringLiteral("/m/a: Permission denied\nb\x1b.mp3");
    const QString printed = QStringLiteral("/m/a: Permission denied\nb?.mp3");
    QTest::newRow("input's name holds a line feed")
        << printed + QStringLiteral(": No such file or directory\n") << QStringList{strange}
        << QStringLiteral("A file or folder that the job needs no longer exists.");
    QTest::newRow("output's name holds a line feed")
        << QStringLiteral("Error writing trailer of %1: No space left on device\n").arg(printed)
        << QStringList{QStringLiteral("/in/a.wav"), strange} << QStringLiteral("The disk is full.");
    QTest::newRow("a name inside another")
        << QStringLiteral("/m/x: Permission denied\nb.mp3: Invalid data found when processing input\n")
        << QStringList{QStringLiteral("/m/x"), QStringLiteral("/m/x: Permission denied\nb.mp3")}
        << QStringLiteral("The source file is damaged or holds no audio that can be read.");
}

void tst_FailureText::explainWithPaths()
{
    QFETCH(QString, message);
    QFETCH(QStringList, paths);
    QFETCH(QString, text);
    const FailureText failure = FailureText::explain(message, paths);
    QCOMPARE(failure.text, text);
    QCOMPARE(failure.details, message.trimmed());
    // The probe reads names the same way.
    QVERIFY(FailureText::explainProbe(message, paths).text != QLatin1String("The file cannot be read: permission denied."));
}

void tst_FailureText::explain()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QFETCH(QString, details);
    const FailureText failure = FailureText::explain(message);
    QCOMPARE(failure.text, text);
    QCOMPARE(failure.details, details);
}

void tst_FailureText::explainProbe_data()
{
    addRows({
        {"missing file", QStringLiteral("/tmp/sb/gone.wav: No such file or directory"), "The file no longer exists.",
         kAsWritten},
        {"unreadable file", QStringLiteral("/tmp/sb/src2.wav: Permission denied"),
         "The file cannot be read: permission denied.", kAsWritten},
        {"damaged MP3",
         QStringLiteral("[mp3 @ 0x563a2325a180] Failed to read frame size: Could not seek to 1070.\n"
                        "/m/song.mp3: Invalid argument"),
         "The file is not an audio file, or it is damaged.",
         "[mp3] Failed to read frame size: Could not seek to 1070.\n/m/song.mp3: Invalid argument"},
        {"text file", QStringLiteral("/m/notes.mp3: Invalid data found when processing input"),
         "The file is not an audio file, or it is damaged.", kAsWritten},
        {"MP4 without its index",
         QStringLiteral("[mov,mp4,m4a,3gp,3g2,mj2 @ 0x5581] moov atom not found\n"
                        "/m/a.m4a: Invalid data found when processing input"),
         "The file is incomplete or damaged.",
         "[mov,mp4,m4a,3gp,3g2,mj2] moov atom not found\n/m/a.m4a: Invalid data found when processing input"},
        {"no audio stream", QStringLiteral("No supported audio stream was found."), "The file holds no audio track.",
         nullptr},
        {"ffprobe missing", QStringLiteral("Unable to start FFprobe: execve: No such file or directory"),
         "FFprobe, which reads audio files, could not be started.", kAsWritten},
        {"unknown", QStringLiteral("[aac @ 0x77] something nobody has seen before"),
         "The file could not be read as audio.", "[aac] something nobody has seen before"},
        {"nothing said", QString(), "The file could not be read as audio.", nullptr},
        {"file in a folder named like a cause",
         QStringLiteral("/m/No such file or directory/song.mp3: Invalid data found when processing input"),
         "The file is not an audio file, or it is damaged.", kAsWritten},
        {"file named like a cause", QStringLiteral("/m/Permission denied.mp3: Invalid data found when processing input"),
         "The file is not an audio file, or it is damaged.", kAsWritten},
        {"file named like one of ffprobe's lines", QStringLiteral("/m/moov atom not found.m4a: No such file or directory"),
         "The file no longer exists.", kAsWritten},
    });
}

void tst_FailureText::explainProbe()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QFETCH(QString, details);
    const FailureText failure = FailureText::explainProbe(message);
    QCOMPARE(failure.text, text);
    QCOMPARE(failure.details, details);
}

void tst_FailureText::resultNotPutInPlaceInEveryLanguage_data()
{
    addTranslationRows();
}

// A result that could not be put in place says its cause in plain words where the system's
// names one, the sentence with the path as it is on disk behind them; else the sentence itself,
// the path set apart. A name the folder refused stands as it is, whatever the name holds. In
// every language, whatever its punctuation.
void tst_FailureText::resultNotPutInPlaceInEveryLanguage()
{
    QFETCH(QString, translation);
    QTranslator translator;
    QVERIFY(translator.load(translation));
    QCoreApplication::installTranslator(&translator);
    const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    const QString path = QStringLiteral("/media/stick/a: No space left on device.mp3");

    const QString full = ov::OutputFiles::placeFailure(path, ENOSPC, true);
    QVERIFY(full.contains(path));
    FailureText failure = FailureText::explain(full, {path});
    QCOMPARE(failure.text, QCoreApplication::translate("QObject", "The disk is full."));
    QCOMPARE(failure.details, full);

    const QString stale = ov::OutputFiles::placeFailure(path, ESTALE, true);
    failure = FailureText::explain(stale, {path});
    QCOMPARE(failure.text, ov::OutputFiles::unsavedSentence().arg(ov::DisplayText::isolated(path),
                                                                   QStringLiteral("Stale file handle")));
    QCOMPARE(failure.details, QString());

    const QString refused = ov::OutputFiles::placeFailure(path, EINVAL, true);
    QCOMPARE(refused, ov::OutputFiles::refusedName(QStringLiteral("a: No space left on device.mp3"), true));
    failure = FailureText::explain(refused, {path});
    QCOMPARE(failure.text, refused);
    QCOMPARE(failure.details, QString());
}

QTEST_GUILESS_MAIN(tst_FailureText)
// Whatever the folder's name holds (line feeds, colons, the words of a known cause, isolates),
// the sentence stands as it is: the folder stays named, and no plain words of a cause that its
// name or the system's words hold take its place.
void tst_FailureText::folderRefusalStandsWhateverTheFolder()
{
    QStringList folders{QStringLiteral("/music/No space left on device"), QStringLiteral("/a: Permission denied"),
                        QStringLiteral("/x\nError writing trailer of y: Input/output error"),
                        QStringLiteral("/\u2069odd\u2066"), QStringLiteral("/[mp3 @ 0x1] out")};
    QRandomGenerator random(56);
    for (int i = 0; i < 300; ++i)
        folders.append(QLatin1Char('/') + ov::test::oddFileName(random));
    for (const QString& folder : std::as_const(folders)) {
        for (const char* words : {"Operation not permitted", "No space left on device", "Not a directory"}) {
            const QString refused = FailureText::folderRefused(folder, QLatin1String(words));
            const FailureText failure = FailureText::explain(refused, {folder + QStringLiteral("/a.mp3")});
            QVERIFY2(failure.text == refused && failure.details.isEmpty(), qPrintable(refused));
        }
    }
}

void tst_FailureText::folderRefusalStandsInEveryLanguage_data()
{
    addTranslationRows();
}

// The sentence of a folder that refused a file names the folder in every language: its
// "Operation not permitted" has plain words of its own, which must not take its place.
void tst_FailureText::folderRefusalStandsInEveryLanguage()
{
    QFETCH(QString, translation);
    QTranslator translator;
    QVERIFY(translator.load(translation));
    QCoreApplication::installTranslator(&translator);
    const QString refused = FailureText::folderRefused(QStringLiteral("/home/user/Music/out"),
                                                       QStringLiteral("Operation not permitted"));
    const FailureText failure = FailureText::explain(refused, {QStringLiteral("/home/user/Music/out/a.mp3")});
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(refused.contains(QLatin1String("/home/user/Music/out")));
    QCOMPARE(failure.text, refused);
    QCOMPARE(failure.details, QString());
}

void tst_FailureText::stoppedBySignalInEveryLanguage_data()
{
    addTranslationRows();
}

// The sentence of a child stopped by a signal stays the text in every language, what the
// child wrote its details, also where the log names a cause of its own.
void tst_FailureText::stoppedBySignalInEveryLanguage()
{
    QFETCH(QString, translation);
    QTranslator translator;
    QVERIFY(translator.load(translation));
    QCoreApplication::installTranslator(&translator);
    const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    const QString log = QStringLiteral("Guessed Channel Layout for Input Stream #0.0 : stereo\n"
                                       "/out/a.mp3: No space left on device");
    for (const QString& stopped : {ov::FfmpegErrors::stoppedBySignal(SIGKILL),
                                   ov::FfmpegErrors::deepFilterStoppedBySignal(SIGTERM)}) {
        const FailureText failure = FailureText::explain(FailureText::asLog(stopped + QLatin1Char('\n') + log));
        QCOMPARE(failure.text, stopped);
        QCOMPARE(failure.details, log);
    }
}

#include "tst_failuretext.moc"
