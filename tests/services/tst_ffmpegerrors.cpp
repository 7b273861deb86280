#include "FfmpegErrors.h"

#include "TestMedia.h"
#include "WriteFailureCases.h"

#include <QFile>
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
};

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
    QVERIFY(process.waitForFinished(30000));
    const QByteArray standardError = process.readAllStandardError();
    QVERIFY2(standardError.contains("No such file or directory"), standardError.constData());
    QVERIFY2(FfmpegErrors::reportsWriteFailure(standardError, output), standardError.constData());
    // The same log says nothing of another output.
    QVERIFY(!FfmpegErrors::reportsWriteFailure(standardError, dir.path() + QStringLiteral("/missing/a.flac")));
}

QTEST_GUILESS_MAIN(tst_FfmpegErrors)
#include "tst_ffmpegerrors.moc"
