#include "FfmpegErrors.h"

#include "TestMedia.h"
#include "TestWait.h"
#include "WriteFailureCases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace ov;

class tst_FfmpegErrors : public QObject
{
    Q_OBJECT

private slots:
    void writeFailureLines_data();
    void writeFailureLines();
    void outputSpelledAsFfmpegPrintsIt();
    void fullFileSystemWhateverTheOutputIsNamed_data();
    void fullFileSystemWhateverTheOutputIsNamed();
    void inputNeverPassesForAWriteFailure_data();
    void inputNeverPassesForAWriteFailure();
    void workerReportReadsBack_data();
    void workerReportReadsBack();

private:
    ov::test::TestMedia media;
};

namespace {

struct Run
{
    int status = -1;
    QByteArray standardError;
};

// Runs `program` (ffmpeg, or a wrapper of it) with `arguments` and waits for it.
Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run result;
    if (!ov::test::finishes(process, 60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.standardError = process.readAllStandardError();
    return result;
}

} // namespace

void tst_FfmpegErrors::writeFailureLines_data()
{
    QTest::addColumn<QByteArray>("standardError");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("failed");
    for (const auto& c : ov::test::writeFailureCases())
        QTest::newRow(c.row) << c.standardError << c.output << c.failed;
}

// Only ffmpeg's own lines that name the output say it could not be written; what the input's
// path, tags and stream listing hold never does.
void tst_FfmpegErrors::writeFailureLines()
{
    QFETCH(QByteArray, standardError);
    QFETCH(QByteArray, output);
    QFETCH(bool, failed);
    QCOMPARE(FfmpegErrors::reportsWriteFailure(standardError, QFile::decodeName(output)), failed);
}

// Real ffmpeg, an output in a folder that is not there, named with every control byte, DEL
// and a character of two bytes: the line ffmpeg prints about it names it as the check spells
// it.
void tst_FfmpegErrors::outputSpelledAsFfmpegPrintsIt()
{
    const QString ffmpeg = ov::test::TestMedia::ffmpegProgram();
    QVERIFY2(!ffmpeg.isEmpty(), "ffmpeg is not on PATH");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray name = "a";
    for (char byte = 0x01; byte < 0x20; ++byte)
        name += byte;
    name += "\x7f\xc3\xa9z.flac";
    const QString output = QFile::decodeName(QFile::encodeName(dir.path()) + "/missing/" + name);
    QProcess process;
    process.start(ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-f"),
                           QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=d=0.1"), output});
    QVERIFY(ov::test::finishes(process, 30000));
    const QByteArray standardError = process.readAllStandardError();
    QVERIFY2(standardError.contains("No such file or directory"), standardError.constData());
    QVERIFY2(FfmpegErrors::reportsWriteFailure(standardError, output), standardError.constData());
    // The same log says nothing of another output.
    QVERIFY(!FfmpegErrors::reportsWriteFailure(standardError, dir.path() + QStringLiteral("/missing/a.flac")));
}

void tst_FfmpegErrors::fullFileSystemWhateverTheOutputIsNamed_data()
{
    QTest::addColumn<QByteArray>("name"); // of the output, its bytes
    QTest::newRow("plain") << QByteArray(".song.partial-1-abcdef01.flac");
    // ffmpeg prints these bytes as "?".
    QTest::newRow("escape") << QByteArray(".so\x1bng.partial-1-abcdef01.flac");
    QTest::newRow("bytes 1 to 7 and 14 to 31")
        << QByteArray(".\x01\x02\x03\x04\x05\x06\x07\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b"
                      "\x1c\x1d\x1e\x1f.partial-1-abcdef01.flac");
    // ffmpeg prints these as they are, so its line about the output is broken in two.
    QTest::newRow("line feed") << QByteArray(".so\nng.partial-1-abcdef01.flac");
    QTest::newRow("carriage return, tab, backspace, form feed")
        << QByteArray(".s\ro\tn\bg\x0c.partial-1-abcdef01.flac");
}

// Real ffmpeg writing a 5 s FLAC (about 70 KB) onto a 40 KiB file system that fills up (a
// tmpfs in a mount namespace of its own, gone with the run): ffmpeg 5.1 exits with status 0
// and a cut file, and only its lines about the output say so. They name the output as ffmpeg
// prints it, whatever bytes its name holds.
void tst_FfmpegErrors::fullFileSystemWhateverTheOutputIsNamed()
{
    QFETCH(QByteArray, name);
    const QString ffmpeg = ov::test::TestMedia::ffmpegProgram();
    QVERIFY2(!ffmpeg.isEmpty(), "ffmpeg is not on PATH");
    const QString source = media.filePath(QStringLiteral("sine-5s.wav"));
    if (!QFileInfo::exists(source))
        QVERIFY2(!media.sine(QStringLiteral("sine-5s.wav"), 44100, 2, 5.0).isEmpty(), qPrintable(media.lastError()));
    const QString folder = media.filePath(QStringLiteral("full"));
    QVERIFY(QDir().mkpath(folder));
    const QString output = QFile::decodeName(QFile::encodeName(folder) + '/' + name);
    const Run ended = run(QStringLiteral("unshare"),
                          {QStringLiteral("-Urm"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                           QStringLiteral("mount -t tmpfs -o size=40k tmpfs \"$0\" || exit 99; exec \"$@\""), folder,
                           ffmpeg, QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                           QStringLiteral("-i"), source, QStringLiteral("-c:a"), QStringLiteral("flac"),
                           QStringLiteral("-progress"), QStringLiteral("pipe:1"), QStringLiteral("-nostats"), output});
    // ffmpeg's own status: 0, so the log decides (99: the file system could not be made).
    QVERIFY2(ended.status == 0, ended.standardError.constData());
    QVERIFY2(ended.standardError.contains("No space left on device"), ended.standardError.constData());
    QVERIFY2(FfmpegErrors::reportsWriteFailure(ended.standardError, output), ended.standardError.constData());
    // Nothing stays mounted here.
    QVERIFY(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

void tst_FfmpegErrors::inputNeverPassesForAWriteFailure_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QStringList>("tags"); // -metadata arguments: "<name>=<value>"
    QTest::addColumn<QString>("extension"); // of the output
    const QStringList lines{
        QStringLiteral("av_interleaved_write_frame(): No space left on device"),
        QStringLiteral("[mp3 @ 0x55d1c2f51a40] av_interleaved_write_frame(): No space left on device"),
        QStringLiteral("[out#0/mp3 @ 0x55d1c2f51a40] Error writing trailer: No space left on device"),
    };
    // ID3 TXXX frames: ffmpeg prints their descriptions as tag names, line breaks and all, for
    // the input and for the output that takes the tags over.
    QStringList lineFeeds;
    QStringList carriageReturns;
    for (const QString& line : lines) {
        lineFeeds << QStringLiteral("a\n%1=x").arg(line);
        carriageReturns << QStringLiteral("a\r%1=x").arg(line);
    }
    QTest::newRow("MP3, tag names holding line feeds") << QStringLiteral("tagged.mp3") << lineFeeds << QStringLiteral("mp3");
    QTest::newRow("MP3, tag names holding carriage returns")
        << QStringLiteral("tagged-cr.mp3") << carriageReturns << QStringLiteral("flac");
    // ffmpeg prints the input's name with its carriage returns and line feeds as they are.
    QTest::newRow("source named with a carriage return")
        << QStringLiteral("x\rav_interleaved_write_frame(): y.wav") << QStringList() << QStringLiteral("flac");
    QTest::newRow("source named with a line feed")
        << QStringLiteral("x\n[aost#0:0 @ 0x55d1c2f4e100] Error submitting a packet to the muxer: No space left on device.wav")
        << QStringList() << QStringLiteral("ogg");
}

// Real encodes from sources whose name or tags hold ffmpeg's own words after a line break:
// the words reach the log at the start of a line, and the run is not taken for a failed one.
void tst_FfmpegErrors::inputNeverPassesForAWriteFailure()
{
    QFETCH(QString, sourceName);
    QFETCH(QStringList, tags);
    QFETCH(QString, extension);
    const QString source = media.filePath(sourceName);
    QStringList arguments{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("sine=d=1"), QStringLiteral("-ac"), QStringLiteral("2")};
    for (const QString& tag : tags)
        arguments << QStringLiteral("-metadata") << tag;
    QVERIFY2(media.runFfmpeg(arguments << source), qPrintable(media.lastError()));

    const QString output = media.filePath(QStringLiteral("from-the-input.") + extension);
    const Run ended = run(ov::test::TestMedia::ffmpegProgram(),
                          {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                           QStringLiteral("-i"), source, QStringLiteral("-progress"), QStringLiteral("pipe:1"),
                           QStringLiteral("-nostats"), output});
    QVERIFY2(ended.status == 0, ended.standardError.constData());
    QVERIFY2(ended.standardError.contains("\nav_interleaved_write_frame(): ")
                 || ended.standardError.contains("\rav_interleaved_write_frame(): ")
                 || ended.standardError.contains("\n[aost#0:0 @ "),
             ended.standardError.constData());
    QVERIFY2(!FfmpegErrors::reportsWriteFailure(ended.standardError, output), ended.standardError.constData());
    QVERIFY(QFileInfo(output).size() > 0);
}

void tst_FfmpegErrors::workerReportReadsBack_data()
{
    QTest::addColumn<int>("status"); // QProcess::ExitStatus
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("logReadBack");
    QTest::newRow("killed") << int(QProcess::CrashExit) << 9 << QStringLiteral("\n  Stream #0:0: Audio\nsize= 1kB\n\n")
                            << QStringLiteral("FFmpeg was stopped by a signal (SIGKILL).\n  Stream #0:0: Audio\nsize= 1kB")
                            << QStringLiteral("  Stream #0:0: Audio\nsize= 1kB");
    QTest::newRow("terminated, nothing said") << int(QProcess::CrashExit) << 15 << QString()
                                              << QStringLiteral("FFmpeg was stopped by a signal (SIGTERM).") << QString();
    QTest::newRow("failed") << int(QProcess::NormalExit) << 1 << QStringLiteral("Conversion failed!\n")
                            << QStringLiteral("FFmpeg could not finish the job.\nConversion failed!")
                            << QStringLiteral("Conversion failed!");
    // ffmpeg 5.1 ends well after a full disk: a failure all the same.
    QTest::newRow("ended well, output cut") << int(QProcess::NormalExit) << 0
                                            << QStringLiteral("Error writing trailer of /o/a.mp3: No space left on device")
                                            << QStringLiteral("FFmpeg could not finish the job.\n"
                                                              "Error writing trailer of /o/a.mp3: No space left on device")
                                            << QStringLiteral("Error writing trailer of /o/a.mp3: No space left on device");
}

// The vocal worker's text of a failed ffmpeg run, as the main program reads it back.
void tst_FfmpegErrors::workerReportReadsBack()
{
    QFETCH(int, status);
    QFETCH(int, exitCode);
    QFETCH(QString, log);
    QFETCH(QString, report);
    QFETCH(QString, logReadBack);
    const QString text = ov::FfmpegErrors::workerReport(QProcess::ExitStatus(status), exitCode, log);
    QCOMPARE(text, report);
    const ov::FfmpegErrors::WorkerReport read = ov::FfmpegErrors::readWorkerReport(text);
    QVERIFY(read.ffmpeg);
    QCOMPARE(read.signalNumber, status == QProcess::CrashExit ? exitCode : 0);
    QCOMPARE(read.log, logReadBack);

    // Words of another program (the engine's) are not ffmpeg's, even where they begin alike.
    for (const QString& other : {QStringLiteral("line one\n\"quoted\" line two"),
                                 QStringLiteral("FFmpeg could not finish the job. Or so."),
                                 QStringLiteral("FFmpeg was stopped by a signal (SIGKILL) twice."), QString()})
        QVERIFY2(!ov::FfmpegErrors::readWorkerReport(other).ffmpeg, qPrintable(other));
}

QTEST_GUILESS_MAIN(tst_FfmpegErrors)
#include "tst_ffmpegerrors.moc"
