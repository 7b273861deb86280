#include "FfmpegErrors.h"

#include "WriteFailureCases.h"

#include <QtTest>

using namespace ov;

class tst_FfmpegErrors : public QObject
{
    Q_OBJECT

private slots:
    void writeFailureLines_data();
    void writeFailureLines();
};

void tst_FfmpegErrors::writeFailureLines_data()
{
    QTest::addColumn<QByteArray>("standardError");
    QTest::addColumn<bool>("failed");
    for (const auto& c : ov::test::writeFailureCases())
        QTest::newRow(c.row) << c.standardError << c.failed;
}

// Only ffmpeg's own lines about the output say it could not be written; what the input's
// path, tags and stream listing hold never does.
void tst_FfmpegErrors::writeFailureLines()
{
    QFETCH(QByteArray, standardError);
    QFETCH(bool, failed);
    QCOMPARE(FfmpegErrors::reportsWriteFailure(standardError, QStringLiteral("/out/x.mp3")), failed);
}

QTEST_GUILESS_MAIN(tst_FfmpegErrors)
#include "tst_ffmpegerrors.moc"
