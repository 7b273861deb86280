#include "FailureText.h"

#include <QtTest>

using ov::FailureText;

class tst_FailureText : public QObject
{
    Q_OBJECT

private slots:
    void explain_data();
    void explain();
};

void tst_FailureText::explain_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hasDetails");

    const QString fullDisk = QStringLiteral(
        "Input #0, wav, from '/tmp/a.wav':\n  Duration: 00:01:00.00\n"
        "[mp3 @ 0x55d0c8a4b2c0] Channel layout guessed: stereo\n"
        "av_interleaved_write_frame(): No space left on device\n"
        "Error writing trailer of /out/a.mp3: No space left on device\nConversion failed!");
    QTest::newRow("ffmpeg log, disk full") << fullDisk << QStringLiteral("The disk is full.") << true;
    QTest::newRow("one ffmpeg line naming a path")
        << QStringLiteral("/music/gone.wav: No such file or directory")
        << QStringLiteral("A file or folder that the job needs no longer exists.") << true;
    QTest::newRow("damaged source")
        << QStringLiteral("[mp3 @ 0x1] Header missing\n/x.mp3: Invalid data found when processing input")
        << QStringLiteral("The source file is damaged or holds no audio that can be read.") << true;
    QTest::newRow("read-only folder")
        << QStringLiteral("[out @ 0x2] x\n/ro/a.mp3: Read-only file system")
        << QStringLiteral("The output folder is on a disk that cannot be written to.") << true;
    QTest::newRow("trailer that could not be written")
        << QStringLiteral("[mp3 @ 0x3] x\nError writing trailer of /out/a.mp3: Input/output error")
        << QStringLiteral("The disk reported an error while the file was read or written.") << true;
    QTest::newRow("file that could not be closed")
        << QStringLiteral("[mp3 @ 0x3] x\nError closing file /out/a.mp3: Broken pipe")
        << QStringLiteral("The output file could not be written completely.") << true;
    QTest::newRow("unknown log") << QStringLiteral("line one\nsomething odd happened")
                                 << QStringLiteral("FFmpeg could not finish the job.") << true;
    QTest::newRow("our own sentence")
        << QStringLiteral("The output file would replace the source file.")
        << QStringLiteral("The output file would replace the source file.") << false;
    QTest::newRow("ffmpeg's one line on an empty encode")
        << QStringLiteral("Output file is empty, nothing was encoded (check -ss / -t / -frames parameters if used)")
        << QStringLiteral("Nothing was encoded: there is no audio to write.") << true;
    QTest::newRow("blank around") << QStringLiteral("  FFmpeg was stopped by a signal (SIGKILL).\n")
                                  << QStringLiteral("FFmpeg was stopped by a signal (SIGKILL).") << false;
}

void tst_FailureText::explain()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QFETCH(bool, hasDetails);
    const FailureText failure = FailureText::explain(message);
    QCOMPARE(failure.text, text);
    QCOMPARE(!failure.details.isEmpty(), hasDetails);
    if (hasDetails)
        QCOMPARE(failure.details, message.trimmed());
}

QTEST_GUILESS_MAIN(tst_FailureText)
#include "tst_failuretext.moc"
