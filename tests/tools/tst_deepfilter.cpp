#include "DeepFilterCommand.h"
#include "TestMedia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace ov::deepfilter;
using ov::test::TestMedia;

namespace {

struct Run
{
    int exitCode = -1;
    QString standardError;
};

Run runDeepFilter(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(DEEP_FILTER_PROGRAM), arguments);
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

double mean(double a, double b)
{
    return (a + b) / 2.0;
}

} // namespace

class tst_DeepFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parsing_data();
    void parsing();
    void usageErrorsExitWithTwo_data();
    void usageErrorsExitWithTwo();
    void noiseFloorIsTheTenthPercentile();
    void measuresTheFloorOfTheInput();
    void failuresExitWithOneAndAMessage_data();
    void failuresExitWithOneAndAMessage();
    void keepsRateAndChannelsAndCreatesTheFolder();
    void refusesToWriteOverItsInput();
    void removesNoiseInPausesAndKeepsTheWords_data();
    void removesNoiseInPausesAndKeepsTheWords();

private:
    TestMedia media;
    QString noisy;
    QString stereo;
};

void tst_DeepFilter::initTestCase()
{
    QVERIFY2(!TestMedia::ffmpegProgram().isEmpty(), "ffmpeg is required");
    noisy = media.speech(QStringLiteral("noisy.wav"), 0.03);
    QVERIFY2(!noisy.isEmpty(), qPrintable(media.lastError()));
    stereo = media.sine(QStringLiteral("stereo.wav"), 44100, 2, 1.0);
    QVERIFY2(!stereo.isEmpty(), qPrintable(media.lastError()));
}

void tst_DeepFilter::parsing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("postFilter");
    QTest::addColumn<double>("beta");
    QTest::addColumn<bool>("compensate");
    QTest::addColumn<double>("attenuation");
    QTest::addColumn<QString>("outputDir");
    QTest::addColumn<int>("verbosity");
    QTest::addColumn<QStringList>("inputs");

    static const struct
    {
        const char* name;
        const char* arguments;
        bool postFilter;
        double beta;
        bool compensate;
        double attenuation;
        const char* outputDir;
        int verbosity;
        const char* inputs;
    } cases[] = {
        {"defaults", "a.wav", false, 0.02, false, 100, "out", 0, "a.wav"},
        {"natural", "--compensate-delay --atten-lim-db 20 --output-dir /x/f /w/input.wav", false, 0.02, true, 20,
         "/x/f", 0, "/w/input.wav"},
        {"strong", "--compensate-delay --pf --pf-beta 0.02 --atten-lim-db 100 --output-dir /x/f /w/input.wav",
         true, 0.02, true, 100, "/x/f", 0, "/w/input.wav"},
        {"short forms", "-D -a 12 -o d -v a.wav b.wav", false, 0.02, true, 12, "d", 1, "a.wav b.wav"},
        {"attached values", "-a6 -od --pf-beta=0.5 -vv a.wav", false, 0.5, false, 6, "d", 2, "a.wav"},
        {"model ignored", "-m model.tar.gz --model=m2 a.wav", false, 0.02, false, 100, "out", 0, "a.wav"},
        {"end of options", "-- -x.wav", false, 0.02, false, 100, "out", 0, "-x.wav"},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.name) << QString::fromLatin1(c.arguments).split(QLatin1Char(' ')) << c.postFilter
                              << c.beta << c.compensate << c.attenuation << QString::fromLatin1(c.outputDir)
                              << c.verbosity << QString::fromLatin1(c.inputs).split(QLatin1Char(' '));
    }
}

void tst_DeepFilter::parsing()
{
    QFETCH(QStringList, arguments);
    const ParseResult result = parseArguments(arguments);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QTEST(result.options.postFilter, "postFilter");
    QTEST(result.options.postFilterBeta, "beta");
    QTEST(result.options.compensateDelay, "compensate");
    QTEST(result.options.attenuationLimitDb, "attenuation");
    QTEST(result.options.outputDir, "outputDir");
    QTEST(result.options.verbosity, "verbosity");
    QTEST(result.options.inputs, "inputs");
}

void tst_DeepFilter::usageErrorsExitWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    static const struct
    {
        const char* name;
        const char* arguments;
    } cases[] = {
        {"unknown long flag", "--bogus a.wav"},
        {"unknown short flag", "-x a.wav"},
        {"flag with a value it does not take", "--pf=1 a.wav"},
        {"missing value", "a.wav --atten-lim-db"},
        {"value not a number", "-a loud a.wav"},
        {"negative limit", "-a -3 a.wav"},
        {"no input", "-o out"},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QString::fromLatin1(c.arguments).split(QLatin1Char(' '));
}

void tst_DeepFilter::usageErrorsExitWithTwo()
{
    QFETCH(QStringList, arguments);
    QVERIFY(!parseArguments(arguments).error.isEmpty());
    const Run run = runDeepFilter(arguments);
    QCOMPARE(run.exitCode, kExitUsage);
    QVERIFY(run.standardError.contains(QLatin1String("error")));
}

void tst_DeepFilter::noiseFloorIsTheTenthPercentile()
{
    QCOMPARE(noiseFloorDb({}), kSilenceDb);
    QList<double> levels;
    for (int i = 0; i < 20; ++i)
        levels << -20.0 - i; // -20 .. -39
    QCOMPARE(noiseFloorDb(levels), -38.0);
    QCOMPARE(parseWindowLevels("frame:0 pts:0\nlavfi.astats.Overall.RMS_level=-44.5\n"
                               "frame:1\nlavfi.astats.Overall.RMS_level=-inf\n"),
             (QList<double>{-44.5, kSilenceDb}));
}

void tst_DeepFilter::measuresTheFloorOfTheInput()
{
    // The pauses of the fixture are the quietest windows: the floor is their level.
    const double pauses = mean(TestMedia::rmsLevelDb(noisy, 0.2, 1.3), TestMedia::rmsLevelDb(noisy, 4.8, 6.2));
    QTemporaryDir out;
    const Run run = runDeepFilter({QStringLiteral("-v"), QStringLiteral("-o"), out.path(), noisy});
    QCOMPARE(run.exitCode, kExitSuccess);
    const QRegularExpression floorText(QStringLiteral("noise floor (-?[0-9.]+) dB"));
    const QRegularExpressionMatch match = floorText.match(run.standardError);
    QVERIFY2(match.hasMatch(), qPrintable(run.standardError));
    QVERIFY2(qAbs(match.captured(1).toDouble() - pauses) < 3.0, qPrintable(run.standardError));

    const QString silent = media.silence(QStringLiteral("silent.wav"), 48000, 1, 1.0);
    const Run quiet = runDeepFilter({QStringLiteral("-v"), QStringLiteral("-o"), out.path(), silent});
    QCOMPARE(quiet.exitCode, kExitSuccess);
    QVERIFY2(quiet.standardError.contains(QLatin1String("noise floor -120.0 dB")), qPrintable(quiet.standardError));
}

void tst_DeepFilter::failuresExitWithOneAndAMessage_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing input") << QStringLiteral("missing.wav") << QStringLiteral("does not exist");
    QTest::newRow("not a WAV file") << QStringLiteral("text.wav") << QStringLiteral("is not a WAV file");
}

void tst_DeepFilter::failuresExitWithOneAndAMessage()
{
    QFETCH(QString, input);
    QFETCH(QString, message);
    media.textFile(QStringLiteral("text.wav"));
    QTemporaryDir out;
    const Run run = runDeepFilter({QStringLiteral("-o"), out.path(), media.filePath(input)});
    QCOMPARE(run.exitCode, kExitFailure);
    QVERIFY2(run.standardError.contains(message), qPrintable(run.standardError));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

void tst_DeepFilter::keepsRateAndChannelsAndCreatesTheFolder()
{
    QTemporaryDir out;
    const QString folder = out.filePath(QStringLiteral("a/b/filtered"));
    const Run run = runDeepFilter({QStringLiteral("--output-dir"), folder, stereo});
    QCOMPARE(run.exitCode, kExitSuccess);
    const QString written = QDir(folder).filePath(QStringLiteral("stereo.wav"));
    WavFormat format;
    QString error;
    QVERIFY2(readWavFormat(written, &format, &error), qPrintable(error));
    QCOMPARE(format.sampleRate, 44100);
    QCOMPARE(format.channels, 2);
    QCOMPARE(format.bitsPerSample, 16);
    // Nothing but the result is left in the folder.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("stereo.wav")});
}

void tst_DeepFilter::refusesToWriteOverItsInput()
{
    const QByteArray before = [this] {
        QFile file(stereo);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const Run run = runDeepFilter({QStringLiteral("-o"), media.dir(), stereo});
    QCOMPARE(run.exitCode, kExitFailure);
    QVERIFY(run.standardError.contains(QLatin1String("would replace its input")));
    QFile file(stereo);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void tst_DeepFilter::removesNoiseInPausesAndKeepsTheWords_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("minimumReductionDb");
    // The enhancer's two modes.
    QTest::newRow("natural") << QStringList{QStringLiteral("--compensate-delay"), QStringLiteral("--atten-lim-db"),
                                            QStringLiteral("20")}
                             << 10.0;
    QTest::newRow("strong") << QStringList{QStringLiteral("--compensate-delay"), QStringLiteral("--pf"),
                                           QStringLiteral("--pf-beta"), QStringLiteral("0.02"),
                                           QStringLiteral("--atten-lim-db"), QStringLiteral("100")}
                            << 20.0;
}

void tst_DeepFilter::removesNoiseInPausesAndKeepsTheWords()
{
    QFETCH(QStringList, options);
    QFETCH(double, minimumReductionDb);
    QTemporaryDir out;
    const Run run = runDeepFilter(options + QStringList{QStringLiteral("--output-dir"), out.path(), noisy});
    QCOMPARE(run.exitCode, kExitSuccess);
    const QString written = out.filePath(QStringLiteral("noisy.wav"));
    for (const auto& pause : TestMedia::kSpeechPauses) {
        const double before = TestMedia::rmsLevelDb(noisy, pause[0], pause[1]);
        const double after = TestMedia::rmsLevelDb(written, pause[0], pause[1]);
        QVERIFY2(before - after >= minimumReductionDb,
                 qPrintable(QStringLiteral("pause %1 dB -> %2 dB").arg(before).arg(after)));
    }
    for (const auto& words : TestMedia::kSpeechWords) {
        const double before = TestMedia::rmsLevelDb(noisy, words[0], words[1]);
        const double after = TestMedia::rmsLevelDb(written, words[0], words[1]);
        QVERIFY2(qAbs(before - after) <= 1.0, qPrintable(QStringLiteral("words %1 dB -> %2 dB").arg(before).arg(after)));
    }
}

QTEST_GUILESS_MAIN(tst_DeepFilter)
#include "tst_deepfilter.moc"
