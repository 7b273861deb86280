#include "DeepFilterCommand.h"
#include "NetworkGains.h"
#include "ProcessWarnings.h"
#include "SpectralDenoiser.h"
#include "TestFiles.h"
#include "TestMedia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>


using namespace ov::deepfilter;
using ov::test::TestMedia;

namespace {

struct Run
{
    int exitCode = -1;
    QString standardError;
};

Run runDeepFilter(const QStringList& arguments, const QString& workingFolder = QString())
{
    QProcess process;
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(DEEP_FILTER_PROGRAM), arguments);
    Run run;
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

double mean(double a, double b)
{
    return (a + b) / 2.0;
}

const QStringList kNatural{QStringLiteral("--compensate-delay"), QStringLiteral("--atten-lim-db"),
                           QStringLiteral("20")};
const QStringList kStrong{QStringLiteral("--compensate-delay"), QStringLiteral("--pf"),
                          QStringLiteral("--pf-beta"), QStringLiteral("0.02"),
                          QStringLiteral("--atten-lim-db"), QStringLiteral("100")};

// The file's samples, its channels mixed down, at its own rate; empty when ffmpeg failed.
std::vector<float> monoSamples(const QString& path)
{
    QProcess process;
    process.start(TestMedia::ffmpegProgram(),
                  {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
                   QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-ac"), QStringLiteral("1"),
                   QStringLiteral("-f"), QStringLiteral("f32le"), QStringLiteral("-c:a"), QStringLiteral("pcm_f32le"),
                   QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    const QByteArray bytes = process.readAllStandardOutput();
    std::vector<float> samples(size_t(bytes.size()) / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    return samples;
}

// How many samples `output` lags behind `input`: the peak of their cross-correlation over
// one excerpt, searched within +-maxLag samples.
qint64 lagOf(const std::vector<float>& input, const std::vector<float>& output, qint64 from, qint64 length,
             qint64 maxLag)
{
    qint64 bestLag = 0;
    double best = -1.0;
    for (qint64 lag = -maxLag; lag <= maxLag; ++lag) {
        double sum = 0.0;
        for (qint64 i = from; i < from + length; ++i) {
            const qint64 j = i + lag;
            if (j >= 0 && j < qint64(output.size()))
                sum += double(input[size_t(i)]) * double(output[size_t(j)]);
        }
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    return bestLag;
}

} // namespace

class tst_DeepFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void parsing_data();
    void parsing();
    void usageErrorsExitWithTwo_data();
    void usageErrorsExitWithTwo();
    void measuresWindowLevels_data();
    void measuresWindowLevels();
    void quietestStretch_data();
    void quietestStretch();
    void attenuationLimitSetsTheFloor_data();
    void attenuationLimitSetsTheFloor();
    void measuresTheFloorOfTheInput();
    void failuresExitWithOneAndAMessage_data();
    void failuresExitWithOneAndAMessage();
    void refusesHeadersItCannotHold_data();
    void refusesHeadersItCannotHold();
    void namesStayFileNamesInTheirFolders_data();
    void namesStayFileNamesInTheirFolders();
    void keepsRateAndChannelsAndCreatesTheFolder();
    void refusesToWriteOverItsInput();
    void outputIsAlignedWithTheInput_data();
    void outputIsAlignedWithTheInput();
    void removesNoiseInPausesAndKeepsTheWords_data();
    void removesNoiseInPausesAndKeepsTheWords();
    void leavesCleanSpeechUntouched_data();
    void leavesCleanSpeechUntouched();
    void keepsTheSpeechUnderEveryNoise_data();
    void keepsTheSpeechUnderEveryNoise();
    void keepsFormatLengthAndAlignment_data();
    void keepsFormatLengthAndAlignment();
    void silentAndVeryShortInputs_data();
    void silentAndVeryShortInputs();
    void stereoChannelsStayApart();
    void needsNoOtherProgram();
    void theNetworkRunsAndIsDeterministic();
    void digitalSilenceChangesNothingAfterIt_data();
    void digitalSilenceChangesNothingAfterIt();
    void noiseBetweenDigitalSilencesIsHeard_data();
    void noiseBetweenDigitalSilencesIsHeard();
    void removesAMusicBedFromThePauses_data();
    void removesAMusicBedFromThePauses();
    void strongKeepsTheSpeechAtLowSnr();
    void theStartIsDenoisedAsTheRest();
    void resamplesWithoutDelay_data();
    void resamplesWithoutDelay();

private:
    // Two sentences spoken one after the other without a pause between them, after 1.5 s of
    // digital silence and before 1 s more (48 kHz, 16 bits), made once; empty when a tool failed.
    QString paddedClip();
    // An ffmpeg source of 11 s of three espeak-ng voices talking at once, as loud as the
    // speech (their recordings made once); empty when espeak-ng failed.
    QString babble();
    // `clean` under the noise an ffmpeg source makes (11 s at 48 kHz), made once.
    QString underNoise(const QString& noise, QString* error);
    // deep-filter's output for one input and list of options, made once and shared by the
    // tests that look at it from different sides; empty (with *error) when deep-filter failed.
    QString filtered(const QString& input, const QStringList& options, QString* error);
    // The file's samples (channels mixed down), read once: 16-bit PCM directly, anything
    // else through ffmpeg (monoSamples).
    const std::vector<float>& samplesOf(const QString& path);
    // RMS level in dB between two times.
    double levelDb(const QString& path, double fromSeconds, double toSeconds);

    TestMedia media;
    QTemporaryDir outputs;
    QHash<QString, QString> filteredPaths;
    QHash<QString, std::vector<float>> samplesByPath;
    QString noisy;      // speech under quiet pink noise (pauses near -45 dB)
    QString loud;       // under loud pink noise (pauses near -33 dB)
    QString loudStereo; // the same at 44.1 kHz in stereo
    QString clean;      // the speech alone
    QString stereo;
};

QString tst_DeepFilter::underNoise(const QString& noise, QString* error)
{
    const QString input = media.filePath(QStringLiteral("noise-%1.wav").arg(qHash(noise)));
    if (QFileInfo::exists(input))
        return input;
    if (!media.runFfmpeg({QStringLiteral("-i"), clean, QStringLiteral("-filter_complex"),
                          noise + QStringLiteral("[n];[0:a][n]amix=inputs=2:duration=first:normalize=0"),
                          QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), input})) {
        *error = media.lastError();
        return QString();
    }
    return input;
}

QString tst_DeepFilter::babble()
{
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    const struct
    {
        const char* voice;
        const char* text;
        int delayMs;
    } voices[] = {
        {"en-us+f3", "The committee will meet again next week to discuss the budget and the plans for the new "
                     "library, which everyone has been waiting for since last spring.", 0},
        {"de", "Der Zug nach Hamburg fährt heute eine halbe Stunde später ab, weil auf der Strecke noch gebaut "
               "wird und alle warten müssen.", 400},
        {"fr-fr", "Nous avons passé tout l'après-midi au marché, puis nous sommes rentrés à pied par le vieux "
                  "pont de pierre au bord de la rivière.", 800},
    };
    QString graph;
    QString inputs;
    for (int v = 0; v < 3; ++v) {
        const QString path = media.filePath(QStringLiteral("babble-%1.wav").arg(v));
        if (!QFileInfo::exists(path)
            && (espeak.isEmpty()
                || QProcess::execute(espeak, {QStringLiteral("-v"), QString::fromLatin1(voices[v].voice),
                                              QStringLiteral("-w"), path, QString::fromUtf8(voices[v].text)}) != 0))
            return QString();
        // Each voice over and over, for the whole 11 s.
        graph += QStringLiteral("amovie=%1,aresample=48000,adelay=%2,aloop=loop=-1:size=2e9,atrim=0:11[v%3];")
                     .arg(path)
                     .arg(voices[v].delayMs)
                     .arg(v);
        inputs += QStringLiteral("[v%1]").arg(v);
    }
    return graph + inputs + QStringLiteral("amix=inputs=3:normalize=0,volume=0.5");
}

QString tst_DeepFilter::paddedClip()
{
    const QString clip = media.filePath(QStringLiteral("padded-clip.wav"));
    if (QFileInfo::exists(clip))
        return clip;
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    QStringList inputs;
    const char* const sentences[] = {"Please call me back before five o'clock tomorrow.",
                                     "Thick fog settled over the harbour at dawn."};
    for (const char* sentence : sentences) {
        const QString path = media.filePath(QStringLiteral("clip-%1.wav").arg(inputs.size() / 2));
        if (espeak.isEmpty()
            || QProcess::execute(espeak, {QStringLiteral("-v"), QStringLiteral("en-us"), QStringLiteral("-w"), path,
                                          QString::fromLatin1(sentence)}) != 0)
            return QString();
        inputs << QStringLiteral("-i") << path;
    }
    // espeak-ng starts and ends each sentence with digital silence: trimmed away.
    const QString trimmed = QStringLiteral("aresample=48000,silenceremove=start_periods=1:start_threshold=0,areverse,"
                                           "silenceremove=start_periods=1:start_threshold=0,areverse");
    if (!media.runFfmpeg(inputs + QStringList{QStringLiteral("-filter_complex"),
                                              QStringLiteral("[0:a]%1[a];[1:a]%1[b];aevalsrc=0:s=48000:d=1.5[z];"
                                                             "[z][a][b]concat=n=3:v=0:a=1,apad=pad_dur=1")
                                                  .arg(trimmed),
                                              QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), clip}))
        return QString();
    return clip;
}

QString tst_DeepFilter::filtered(const QString& input, const QStringList& options, QString* error)
{
    const QString key = options.join(QLatin1Char(' ')) + QLatin1Char('|') + input;
    const auto known = filteredPaths.constFind(key);
    if (known != filteredPaths.constEnd())
        return known.value();
    const QString folder = outputs.filePath(QString::number(filteredPaths.size()));
    const Run run = runDeepFilter(options + QStringList{QStringLiteral("--output-dir"), folder, input});
    if (run.exitCode != kExitSuccess) {
        *error = QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.standardError);
        return QString();
    }
    const QString written = QDir(folder).filePath(QFileInfo(input).fileName());
    filteredPaths.insert(key, written);
    return written;
}

const std::vector<float>& tst_DeepFilter::samplesOf(const QString& path)
{
    auto known = samplesByPath.find(path);
    if (known != samplesByPath.end())
        return known.value();
    // Starting ffmpeg for every look at a file would take most of the suite's time.
    ov::deepfilter::WavReader reader;
    QString error;
    if (!reader.open(path, &error) || reader.format().formatTag != 1 || reader.format().bitsPerSample != 16)
        return samplesByPath.insert(path, monoSamples(path)).value();
    const int channels = reader.format().channels;
    std::vector<double> block;
    std::vector<float> mono;
    while (reader.read(&block, 1 << 16) > 0) {
        for (size_t i = 0; i + size_t(channels) <= block.size(); i += size_t(channels)) {
            double sum = 0.0;
            for (int c = 0; c < channels; ++c)
                sum += block[i + size_t(c)];
            mono.push_back(float(sum / channels));
        }
    }
    return samplesByPath.insert(path, std::move(mono)).value();
}

double tst_DeepFilter::levelDb(const QString& path, double fromSeconds, double toSeconds)
{
    WavFormat format;
    QString error;
    if (!readWavFormat(path, &format, &error))
        return qQNaN();
    const std::vector<float>& samples = samplesOf(path);
    const size_t from = size_t(fromSeconds * format.sampleRate);
    const size_t to = std::min(samples.size(), size_t(toSeconds * format.sampleRate));
    if (from >= to)
        return qQNaN();
    double power = 0.0;
    for (size_t i = from; i < to; ++i)
        power += double(samples[i]) * double(samples[i]);
    return 10.0 * std::log10(std::max(power / double(to - from), 1e-20));
}

void tst_DeepFilter::initTestCase()
{
    ov::test::ProcessWarnings::install();
    QVERIFY2(!TestMedia::ffmpegProgram().isEmpty(), "ffmpeg is required");
    noisy = media.speech(QStringLiteral("noisy.wav"), 0.03);
    QVERIFY2(!noisy.isEmpty(), qPrintable(media.lastError()));
    loud = media.speech(QStringLiteral("loud.wav"), 0.12);
    QVERIFY2(!loud.isEmpty(), qPrintable(media.lastError()));
    loudStereo = media.speech(QStringLiteral("loud-stereo.wav"), 0.12, 44100, 2);
    QVERIFY2(!loudStereo.isEmpty(), qPrintable(media.lastError()));
    clean = media.speech(QStringLiteral("clean.wav"), 0.0);
    QVERIFY2(!clean.isEmpty(), qPrintable(media.lastError()));
    stereo = media.sine(QStringLiteral("stereo.wav"), 44100, 2, 1.0);
    QVERIFY2(!stereo.isEmpty(), qPrintable(media.lastError()));
}

void tst_DeepFilter::cleanupTestCase()
{
    ov::test::ProcessWarnings::uninstall();
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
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

void tst_DeepFilter::measuresWindowLevels_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<QList<double>>("samples"); // interleaved
    QTest::addColumn<QList<double>>("levels");
    QTest::addColumn<qint64>("sampleCount");

    // Windows of 2 samples per channel here.
    const double half = 10.0 * std::log10(0.25);
    QTest::newRow("mono, two whole windows") << 1 << QList<double>{0.5, -0.5, 1.0, -1.0}
                                             << QList<double>{half, 0.0} << qint64(4);
    QTest::newRow("the last window cut short") << 1 << QList<double>{0.5, 0.5, 1.0}
                                               << QList<double>{half, 0.0} << qint64(3);
    QTest::newRow("stereo: both channels in one level") << 2 << QList<double>{1.0, 0.0, -1.0, 0.0}
                                                        << QList<double>{10.0 * std::log10(0.5)} << qint64(2);
    QTest::newRow("digital silence") << 1 << QList<double>{0.0, 0.0} << QList<double>{kSilenceDb} << qint64(2);
    QTest::newRow("nothing") << 1 << QList<double>{} << QList<double>{} << qint64(0);
}

void tst_DeepFilter::measuresWindowLevels()
{
    QFETCH(int, channels);
    QFETCH(QList<double>, samples);
    QFETCH(QList<double>, levels);
    QFETCH(qint64, sampleCount);
    LevelMeter meter(channels, 2);
    // Handed in two blocks, split inside a window.
    const qsizetype split = (samples.size() / channels / 2) * channels + (samples.size() / channels % 2 ? channels : 0);
    meter.add(std::vector<double>(samples.cbegin(), samples.cbegin() + split));
    meter.add(std::vector<double>(samples.cbegin() + split, samples.cend()));
    const WindowLevels windows = meter.finish();
    QCOMPARE(windows.sampleCount, sampleCount);
    QCOMPARE(windows.levelsDb.size(), levels.size());
    for (qsizetype i = 0; i < levels.size(); ++i)
        QVERIFY2(qAbs(windows.levelsDb.at(i) - levels.at(i)) < 1e-9, qPrintable(QString::number(windows.levelsDb.at(i))));
}

void tst_DeepFilter::quietestStretch_data()
{
    QTest::addColumn<QList<double>>("levels");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("firstWindow");
    QTest::addColumn<int>("windowCount");
    QTest::addColumn<double>("levelDb");

    // Levels per 50 ms window (100 samples each here).
    const auto levels = [](int count, double level, int quietFrom = 0, int quietCount = 0, double quiet = 0.0) {
        QList<double> result(count, level);
        for (int i = quietFrom; i < quietFrom + quietCount; ++i)
            result[i] = quiet;
        return result;
    };
    QList<double> silentGap = levels(40, -20.0, 25, 10, -45.0);
    for (int i = 5; i < 15; ++i)
        silentGap[i] = i == 9 ? kSilenceDb : -50.0; // quieter, but with a digital drop-out
    QList<double> silentStart = levels(40, -20.0, 20, 10, -50.0);
    for (int i = 0; i < 8; ++i)
        silentStart[i] = kSilenceDb;
    // Clean speech: silent pauses, words whose level wanders.
    QList<double> cleanSpeech = levels(40, kSilenceDb);
    for (int i = 10; i < 30; ++i)
        cleanSpeech[i] = i % 3 == 0 ? -45.0 : -20.0;
    cleanSpeech[20] = kSilenceDb;
    // Padded at the edges only, with words that fall near silence between them.
    QList<double> paddedCleanSpeech = levels(40, kSilenceDb);
    for (int i = 10; i < 30; ++i)
        paddedCleanSpeech[i] = i % 3 == 0 ? -80.0 : -20.0;
    // Noise that wanders (a music bed) after a silent lead-in, the last window (a few
    // samples) silent too: the padding of an export says nothing of the pauses.
    QList<double> wanderingAfterSilence = levels(40, -20.0);
    for (int i = 0; i < 5; ++i)
        wanderingAfterSilence[i] = kSilenceDb;
    for (int i = 20; i < 30; ++i)
        wanderingAfterSilence[i] = i % 2 == 0 ? -37.0 : -30.0;
    wanderingAfterSilence.last() = kSilenceDb;
    // Sound that wanders as words do, from the first sound to the last, falling to `dip`
    // between them: after a clip's padding, words that fall deep below their level are clean
    // speech; a babble keeps a floor, and so does anything after the few zero samples an
    // encoder leaves.
    const auto wanderingAfter = [](int silentWindows, double dip) {
        QList<double> result(40, kSilenceDb);
        for (int i = silentWindows; i < 40; ++i)
            result[i] = i % 2 == 0 ? dip : -20.0;
        for (int i = 20; i < 30; ++i)
            result[i] = i % 2 == 0 ? dip - 1.0 : -25.0;
        return result;
    };
    // Noise that wanders (a music bed) after padding whose first window of sound holds the
    // last samples of a fade-in: that window says nothing of the pauses.
    QList<double> fadeAfterSilence = wanderingAfterSilence;
    fadeAfterSilence[5] = -80.0;
    QList<double> shortSounds = levels(40, kSilenceDb);
    for (int i = 10; i < 30; ++i)
        shortSounds[i] = i % 5 == 0 ? kSilenceDb : -40.0;
    QList<double> quietLast = levels(30, -20.0);
    quietLast.last() = -60.0; // perhaps a few samples: not trusted

    QTest::newRow("no windows") << QList<double>{} << false << 0 << 0 << 0.0;
    QTest::newRow("the quietest half second") << levels(40, -20.0, 25, 10, -50.0) << true << 25 << 10 << -50.0;
    QTest::newRow("stretches across a drop-out are passed over")
        << silentGap << true << 25 << 10 << -45.0;
    QTest::newRow("noise after a digitally silent start") << silentStart << true << 20 << 10 << -50.0;
    QTest::newRow("clean speech: nothing to learn") << cleanSpeech << false << 0 << 0 << 0.0;
    QTest::newRow("padded clean speech: nothing to learn") << paddedCleanSpeech << false << 0 << 0 << 0.0;
    QTest::newRow("wandering noise between silent edges") << wanderingAfterSilence << true << 20 << 10
                                                          << 10.0 * std::log10(0.5 * (std::pow(10.0, -3.7) + 1e-3));
    QTest::newRow("a padded clip of words: nothing to learn") << wanderingAfter(5, -50.0) << false << 0 << 0 << 0.0;
    QTest::newRow("a padded babble") << wanderingAfter(5, -35.0) << true << 20 << 10
                                     << 10.0 * std::log10(0.5 * (std::pow(10.0, -3.6) + std::pow(10.0, -2.5)));
    QTest::newRow("wandering sound after a few zero samples")
        << wanderingAfter(2, -35.0) << true << 20 << 10 << 10.0 * std::log10(0.5 * (std::pow(10.0, -3.6) + std::pow(10.0, -2.5)));
    QTest::newRow("a fade beside the padding") << fadeAfterSilence << true << 20 << 10
                                               << 10.0 * std::log10(0.5 * (std::pow(10.0, -3.7) + 1e-3));
    QTest::newRow("sounds too short between silences: nothing to learn") << shortSounds << false << 0 << 0 << 0.0;
    QTest::newRow("all silent") << levels(20, kSilenceDb) << false << 0 << 0 << 0.0;
    QTest::newRow("a short file: as much as there is") << levels(4, -30.0) << true << 0 << 3 << -30.0;
    QTest::newRow("the last window only counts alone") << quietLast << true << 0 << 10 << -20.0;
}

void tst_DeepFilter::quietestStretch()
{
    QFETCH(QList<double>, levels);
    QFETCH(bool, found);
    constexpr int window = 100;
    const NoiseStretch stretch = ov::deepfilter::quietestStretch({levels, qint64(levels.size()) * window, {}}, window);
    QCOMPARE(stretch.found, found);
    if (!found)
        return;
    QFETCH(int, firstWindow);
    QFETCH(int, windowCount);
    QFETCH(double, levelDb);
    QCOMPARE(stretch.startSample, qint64(firstWindow) * window);
    QCOMPARE(stretch.endSample, qint64(firstWindow + windowCount) * window);
    QVERIFY2(qAbs(stretch.levelDb - levelDb) < 0.01, qPrintable(QString::number(stretch.levelDb)));

    // A file of one short window is learned whole, up to its real end.
    const NoiseStretch single = ov::deepfilter::quietestStretch({{-30.0}, 40, {}}, window);
    QVERIFY(single.found);
    QCOMPARE(single.endSample, qint64(40));
}

void tst_DeepFilter::attenuationLimitSetsTheFloor_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("denoise");
    QTest::addColumn<double>("floorDb");
    QTest::addColumn<int>("latency");

    const int late = ov::deepfilter::SpectralDenoiser::latencySamples(48000);
    QTest::newRow("natural") << kNatural << true << -20.0 << 0;
    QTest::newRow("strong") << kStrong << true << -100.0 << 0;
    QTest::newRow("deeper than the deepest floor")
        << QStringList{QStringLiteral("-D"), QStringLiteral("-a"), QStringLiteral("200")} << true << -100.0 << 0;
    QTest::newRow("without -D: late by the frames") << QStringList{QStringLiteral("-a"), QStringLiteral("20")}
                                                    << true << -20.0 << late;
    QTest::newRow("no attenuation: copied") << QStringList{QStringLiteral("-a"), QStringLiteral("0")} << false
                                            << 0.0 << 0;
}

void tst_DeepFilter::attenuationLimitSetsTheFloor()
{
    QFETCH(QStringList, options);
    QFETCH(bool, denoise);
    const ParseResult parsed = parseArguments(options + QStringList{QStringLiteral("a.wav")});
    QVERIFY(parsed.error.isEmpty());
    NoiseStretch noise;
    noise.found = true;
    noise.endSample = 24000;
    noise.levelDb = -40.0;
    const Plan plan = planFor(parsed.options, noise, 48000);
    QCOMPARE(plan.denoise, denoise);
    if (!denoise)
        return;
    QTEST(plan.gainFloorDb, "floorDb");
    QTEST(plan.latencySamples, "latency");
    // 24 ms frames at 48 kHz, three quarters overlapping.
    QCOMPARE(ov::deepfilter::SpectralDenoiser::frameLength(48000), 1152);
}

void tst_DeepFilter::measuresTheFloorOfTheInput()
{
    // The pauses of the fixture are the quietest windows: the floor is their level.
    const double pauses = mean(levelDb(noisy, 0.2, 1.3), levelDb(noisy, 4.8, 6.2));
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

void tst_DeepFilter::refusesHeadersItCannotHold_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<qint64>("sampleRate");
    QTest::addColumn<qint64>("claimedBytes"); // what the data chunk's size says
    QTest::addColumn<int>("bytes");           // what the file holds after the header
    QTest::addColumn<QString>("refusal");     // empty: filtered, as long as the file really is

    static const struct
    {
        const char* name;
        int channels;
        qint64 sampleRate;
        qint64 claimedBytes;
        int bytes;
        const char* refusal;
    } cases[] = {
        {"4 KB claiming 2147483647 Hz", 1, 2147483647, 4096, 4096, "sample rate of 2147483647 Hz"},
        {"a rate past the highest", 2, 768001, 4096, 4096, "sample rate of 768001 Hz"},
        {"1.3 MB of 65535 channels", 65535, 48000, 1310700, 1310700, "65535 channels"},
        {"257 channels", 257, 48000, 257 * 2 * 100, 257 * 2 * 100, "257 channels"},
        {"the highest rate", 1, 768000, 2 * 7680, 2 * 7680, ""},
        {"the most channels", 256, 8000, 256 * 2 * 800, 256 * 2 * 800, ""},
        {"a data chunk claiming more than the file holds", 1, 48000, 0x7ffffff0, 2 * 4800, ""},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.channels << c.sampleRate << c.claimedBytes << c.bytes
                              << QString::fromLatin1(c.refusal);
}

void tst_DeepFilter::refusesHeadersItCannotHold()
{
    QFETCH(int, channels);
    QFETCH(qint64, sampleRate);
    QFETCH(qint64, claimedBytes);
    QFETCH(int, bytes);
    QFETCH(QString, refusal);
    // A 16-bit PCM header saying what the row claims, then noise.
    QByteArray wav = TestMedia::wavHeaderWithoutSamples(48000, 1);
    const auto put = [&wav](int at, quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            wav[at + i] = char((value >> (8 * i)) & 0xff);
    };
    put(22, quint32(channels), 2);
    put(24, quint32(sampleRate), 4);
    put(28, quint32(sampleRate * channels * 2), 4);
    put(32, quint32(channels * 2), 2);
    put(40, quint32(claimedBytes), 4);
    quint32 state = 12345;
    for (int i = 0; i < bytes; ++i) {
        state = state * 1664525u + 1013904223u;
        wav.append(char((state >> 24) / 16));
    }
    const QString input = media.filePath(QStringLiteral("header-%1.wav").arg(QTest::currentDataTag()));
    QVERIFY(ov::test::writeFile(input, wav));
    QTemporaryDir out;
    for (const QStringList& options : {kNatural, kStrong}) {
        const Run run = runDeepFilter(options + QStringList{QStringLiteral("-o"), out.path(), input});
        if (!refusal.isEmpty()) {
            // Refused with a message, not ended by running out of memory.
            QCOMPARE(run.exitCode, kExitFailure);
            QVERIFY2(run.standardError.contains(refusal), qPrintable(run.standardError));
            QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
            continue;
        }
        QVERIFY2(run.exitCode == kExitSuccess, qPrintable(run.standardError));
        WavFormat format;
        QString error;
        QVERIFY2(readWavFormat(QDir(out.path()).filePath(QFileInfo(input).fileName()), &format, &error),
                 qPrintable(error));
        QCOMPARE(format.sampleRate, int(sampleRate));
        QCOMPARE(format.channels, channels);
        QCOMPARE(format.frameCount, qint64(bytes / (2 * channels)));
    }
}

void tst_DeepFilter::namesStayFileNamesInTheirFolders_data()
{
    QTest::addColumn<bool>("inputRelative");
    QTest::addColumn<QString>("outputFolder"); // relative to the working folder, or absolute
    QTest::addColumn<bool>("runInItsFolder");  // the working folder is the input's
    // A name starting with ":" is an ordinary file name: read where it is, written into
    // the output folder, never into the working folder.
    QTest::newRow("absolute input, absolute output") << false << QStringLiteral("<out>") << false;
    QTest::newRow("input relative to the working folder") << true << QStringLiteral("<out>") << true;
    QTest::newRow("output folder named like a resource") << true << QStringLiteral(":filtered") << true;
}

void tst_DeepFilter::namesStayFileNamesInTheirFolders()
{
    QFETCH(bool, inputRelative);
    QFETCH(QString, outputFolder);
    QFETCH(bool, runInItsFolder);
    QTemporaryDir sources;
    QTemporaryDir out;
    QTemporaryDir elsewhere;
    const QString name = QStringLiteral(":intro.wav");
    QVERIFY(QFile::copy(noisy, sources.path() + QLatin1Char('/') + name));
    const QString working = runInItsFolder ? sources.path() : elsewhere.path();
    const QString input = inputRelative ? name : sources.path() + QLatin1Char('/') + name;
    const QString folder = outputFolder == QLatin1String("<out>") ? out.path() : outputFolder;
    const Run run = runDeepFilter(kNatural + QStringList{QStringLiteral("-o"), folder, input}, working);
    QVERIFY2(run.exitCode == kExitSuccess, qPrintable(run.standardError));

    const QString expectedFolder = folder.startsWith(QLatin1Char('/')) ? folder : working + QLatin1Char('/') + folder;
    QCOMPARE(QDir(expectedFolder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    WavFormat before;
    WavFormat after;
    QString error;
    QVERIFY2(readWavFormat(noisy, &before, &error), qPrintable(error));
    QVERIFY2(readWavFormat(expectedFolder + QLatin1Char('/') + name, &after, &error), qPrintable(error));
    QCOMPARE(after.frameCount, before.frameCount);
    // Nothing lands in the working folder beside what was there.
    const QStringList expectedThere = runInItsFolder ? QStringList{name} : QStringList{};
    QCOMPARE(QDir(working).entryList(QDir::Files | QDir::Hidden), expectedThere);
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

void tst_DeepFilter::outputIsAlignedWithTheInput_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("compensated");

    QTest::newRow("natural") << QStringLiteral("loud") << kNatural << true;
    QTest::newRow("strong") << QStringLiteral("loud") << kStrong << true;
    QTest::newRow("strong, 44.1 kHz stereo") << QStringLiteral("loudStereo") << kStrong << true;
    // Without -D the output keeps the frames' latency (18 ms at 48 kHz), as the real program
    // keeps its own; the row also shows that the measure below sees a delay of that size.
    QTest::newRow("natural without -D") << QStringLiteral("loud") << kNatural.mid(1) << false;
}

void tst_DeepFilter::outputIsAlignedWithTheInput()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, options);
    QFETCH(bool, compensated);
    const QString input = fixture == QLatin1String("loud") ? loud : loudStereo;
    QString error;
    const QString written = filtered(input, options, &error);
    QVERIFY2(!written.isEmpty(), qPrintable(error));

    WavFormat format;
    QVERIFY2(readWavFormat(input, &format, &error), qPrintable(error));
    const std::vector<float>& before = samplesOf(input);
    const std::vector<float>& after = samplesOf(written);
    QVERIFY(!before.empty());
    QCOMPARE(after.size(), before.size());

    // One second of the first sentence, searched 40 ms either way.
    const qint64 rate = format.sampleRate;
    const qint64 lag = lagOf(before, after, rate * 2, rate, rate / 25);
    const double lagMs = 1000.0 * double(lag) / double(rate);
    if (compensated)
        QVERIFY2(qAbs(lagMs) <= 1.0, qPrintable(QStringLiteral("output %1 ms late").arg(lagMs)));
    else
        QVERIFY2(lagMs >= 10.0, qPrintable(QStringLiteral("output %1 ms late").arg(lagMs)));
}

void tst_DeepFilter::removesNoiseInPausesAndKeepsTheWords_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("minimumReductionDb");
    // The enhancer's two modes, under quiet noise and under noise loud enough that taking
    // it out used to take the words with it.
    QTest::newRow("natural, quiet noise") << QStringLiteral("noisy") << kNatural << 12.0;
    QTest::newRow("strong, quiet noise") << QStringLiteral("noisy") << kStrong << 30.0;
    QTest::newRow("natural, loud noise") << QStringLiteral("loud") << kNatural << 12.0;
    QTest::newRow("strong, loud noise") << QStringLiteral("loud") << kStrong << 30.0;
}

void tst_DeepFilter::removesNoiseInPausesAndKeepsTheWords()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, options);
    QFETCH(double, minimumReductionDb);
    const QString input = fixture == QLatin1String("loud") ? loud : noisy;
    QString error;
    const QString written = filtered(input, options, &error);
    QVERIFY2(!written.isEmpty(), qPrintable(error));
    for (const auto& pause : TestMedia::kSpeechPauses) {
        const double before = levelDb(input, pause[0], pause[1]);
        const double after = levelDb(written, pause[0], pause[1]);
        QVERIFY2(before - after >= minimumReductionDb,
                 qPrintable(QStringLiteral("pause %1 dB -> %2 dB").arg(before).arg(after)));
    }
    // The words keep the level they have without any noise.
    for (const auto& words : TestMedia::kSpeechWords) {
        const double spoken = levelDb(clean, words[0], words[1]);
        const double after = levelDb(written, words[0], words[1]);
        QVERIFY2(qAbs(spoken - after) <= 1.0,
                 qPrintable(QStringLiteral("words %1 dB, after filtering %2 dB").arg(spoken).arg(after)));
    }
}

void tst_DeepFilter::leavesCleanSpeechUntouched_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("clip");
    QTest::newRow("natural") << kNatural << QStringLiteral("pcm_s16le") << false;
    QTest::newRow("strong") << kStrong << QStringLiteral("pcm_s16le") << false;
    // Every sample kind comes back bit for bit.
    for (const char* codec : {"pcm_u8", "pcm_s24le", "pcm_s32le", "pcm_f32le", "pcm_f64le"})
        QTest::addRow("strong, %s", codec) << kStrong << QString::fromLatin1(codec) << false;
    // Words from the first sound to the last, with digital silence only before and after
    // them: the quietest half second is words (denoised as if it were noise before).
    QTest::newRow("natural, a padded clip without pauses") << kNatural << QStringLiteral("pcm_s16le") << true;
    QTest::newRow("strong, a padded clip without pauses") << kStrong << QStringLiteral("pcm_s16le") << true;
}

void tst_DeepFilter::leavesCleanSpeechUntouched()
{
    // Its pauses are digital silence, or it has none: there is no noise to learn, and nothing
    // is taken.
    QFETCH(QStringList, options);
    QFETCH(QString, codec);
    QFETCH(bool, clip);
    QString input = clip ? paddedClip() : clean;
    QVERIFY2(!input.isEmpty(), qPrintable(media.lastError()));
    if (codec != QLatin1String("pcm_s16le")) {
        input = media.filePath(QStringLiteral("clean-%1.wav").arg(codec));
        QVERIFY2(media.runFfmpeg({QStringLiteral("-i"), clean, QStringLiteral("-af"), QStringLiteral("volume=0.9"),
                                  QStringLiteral("-c:a"), codec, input}),
                 qPrintable(media.lastError()));
    }
    QString error;
    const QString written = filtered(input, options, &error);
    QVERIFY2(!written.isEmpty(), qPrintable(error));
    WavFormat before;
    WavFormat after;
    QVERIFY2(readWavFormat(input, &before, &error), qPrintable(error));
    QVERIFY2(readWavFormat(written, &after, &error), qPrintable(error));
    QCOMPARE(after.formatTag, before.formatTag);
    QCOMPARE(after.bitsPerSample, before.bitsPerSample);
    QVERIFY(before.frameCount > 0);
    const qint64 bytes = before.frameCount * before.channels * before.bitsPerSample / 8;
    QCOMPARE(ov::test::contents(written).mid(after.dataOffset, bytes),
             ov::test::contents(input).mid(before.dataOffset, bytes));
}

void tst_DeepFilter::keepsTheSpeechUnderEveryNoise_data()
{
    QTest::addColumn<QString>("noise"); // an ffmpeg source of 11 s at 48 kHz
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("leastReductionDb");
    QTest::addColumn<double>("mostReductionDb");

    static const struct
    {
        const char* name;
        const char* source;
    } noises[] = {
        {"white", "anoisesrc=color=white:amplitude=0.05:r=48000:seed=3:d=11"},
        {"pink", "anoisesrc=color=pink:amplitude=0.08:r=48000:seed=4:d=11"},
        {"brown", "anoisesrc=color=brown:amplitude=0.3:r=48000:seed=5:d=11"},
        {"blue", "anoisesrc=color=blue:amplitude=0.05:r=48000:seed=6:d=11"},
        {"mains hum", "aevalsrc=exprs='0.02*sin(2*PI*50*t)+0.012*sin(2*PI*100*t)+0.009*sin(2*PI*150*t)"
                      "+0.006*sin(2*PI*200*t)+0.002*random(0)-0.001':s=48000:d=11"},
    };
    // Natural may take at most its 20 dB from the pauses; Strong has no such limit.
    for (const auto& noise : noises) {
        QTest::addRow("natural, %s", noise.name) << QString::fromLatin1(noise.source) << kNatural << 17.0 << 20.5;
        QTest::addRow("strong, %s", noise.name) << QString::fromLatin1(noise.source) << kStrong << 25.0 << 200.0;
    }
}

void tst_DeepFilter::keepsTheSpeechUnderEveryNoise()
{
    QFETCH(QString, noise);
    QFETCH(QStringList, options);
    QFETCH(double, leastReductionDb);
    QFETCH(double, mostReductionDb);
    const QString name = QStringLiteral("noise-%1.wav").arg(qHash(noise));
    QString input = media.filePath(name);
    if (!QFileInfo::exists(input)) {
        QVERIFY2(media.runFfmpeg({QStringLiteral("-i"), clean, QStringLiteral("-f"), QStringLiteral("lavfi"),
                                  QStringLiteral("-i"), noise, QStringLiteral("-filter_complex"),
                                  QStringLiteral("amix=inputs=2:duration=first:normalize=0"),
                                  QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), input}),
                 qPrintable(media.lastError()));
    }
    QString error;
    const QString written = filtered(input, options, &error);
    QVERIFY2(!written.isEmpty(), qPrintable(error));

    // Against the clean speech, sample for sample (the output is aligned with -D): the
    // speech may not come out worse than it went in.
    const std::vector<float>& speech = samplesOf(clean);
    const std::vector<float>& before = samplesOf(input);
    const std::vector<float>& after = samplesOf(written);
    QCOMPARE(after.size(), before.size());
    const auto sdrDb = [&speech](const std::vector<float>& y) {
        double signal = 0.0;
        double error = 0.0;
        for (const auto& words : TestMedia::kSpeechWords) {
            for (size_t i = size_t(words[0] * 48000); i < size_t(words[1] * 48000); ++i) {
                signal += double(speech[i]) * speech[i];
                error += (double(y[i]) - speech[i]) * (double(y[i]) - speech[i]);
            }
        }
        return 10.0 * std::log10(signal / std::max(error, 1e-20));
    };
    const double sdrBefore = sdrDb(before);
    const double sdrAfter = sdrDb(after);
    QVERIFY2(sdrAfter >= sdrBefore - 1.0, qPrintable(QStringLiteral("speech SDR %1 dB -> %2 dB").arg(sdrBefore).arg(sdrAfter)));

    for (const auto& pause : TestMedia::kSpeechPauses) {
        const double reduction = levelDb(input, pause[0], pause[1]) - levelDb(written, pause[0], pause[1]);
        QVERIFY2(reduction >= leastReductionDb && reduction <= mostReductionDb,
                 qPrintable(QStringLiteral("the pause lost %1 dB").arg(reduction)));
    }
}

void tst_DeepFilter::keepsFormatLengthAndAlignment_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("bits");

    QTest::newRow("48 kHz, 16 bits") << 48000 << 1 << QStringLiteral("pcm_s16le") << 16;
    QTest::newRow("16 kHz") << 16000 << 1 << QStringLiteral("pcm_s16le") << 16;
    QTest::newRow("44.1 kHz stereo, 24 bits") << 44100 << 2 << QStringLiteral("pcm_s24le") << 24;
    QTest::newRow("32-bit float") << 48000 << 1 << QStringLiteral("pcm_f32le") << 32;
    QTest::newRow("8 bits") << 22050 << 1 << QStringLiteral("pcm_u8") << 8;
    QTest::newRow("header of a stream (no sizes)") << 48000 << 1 << QStringLiteral("pipe") << 16;
}

void tst_DeepFilter::keepsFormatLengthAndAlignment()
{
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(QString, codec);
    QFETCH(int, bits);
    const QString tag = QStringLiteral("%1-%2-%3").arg(sampleRate).arg(channels).arg(codec);
    const QString input = media.filePath(QStringLiteral("input-%1.wav").arg(tag));
    const QStringList conversion{QStringLiteral("-i"), loud, QStringLiteral("-ar"), QString::number(sampleRate),
                                 QStringLiteral("-ac"), QString::number(channels)};
    if (codec == QLatin1String("pipe")) {
        // ffmpeg writing into a pipe cannot go back to fill in the sizes.
        QProcess ffmpeg;
        ffmpeg.setStandardOutputFile(input);
        ffmpeg.start(TestMedia::ffmpegProgram(), QStringList{QStringLiteral("-v"), QStringLiteral("error")} + conversion
                                                     + QStringList{QStringLiteral("-f"), QStringLiteral("wav"),
                                                                   QStringLiteral("pipe:1")});
        QVERIFY(ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0);
    } else {
        QVERIFY2(media.runFfmpeg(conversion + QStringList{QStringLiteral("-c:a"), codec, input}),
                 qPrintable(media.lastError()));
    }
    QString error;
    const QString written = filtered(input, kStrong, &error);
    QVERIFY2(!written.isEmpty(), qPrintable(error));
    WavFormat before;
    WavFormat after;
    QVERIFY2(readWavFormat(input, &before, &error), qPrintable(error));
    QVERIFY2(readWavFormat(written, &after, &error), qPrintable(error));
    QCOMPARE(before.frameCount, qint64(11) * sampleRate);
    QCOMPARE(after.sampleRate, sampleRate);
    QCOMPARE(after.channels, channels);
    QCOMPARE(after.bitsPerSample, bits);
    QCOMPARE(after.frameCount, before.frameCount);

    // Not a sample early or late: the words, searched 10 ms either way. ffmpeg reads the
    // output, so a sample kind written wrongly shows here.
    const std::vector<float> in = monoSamples(input);
    const std::vector<float> out = monoSamples(written);
    QCOMPARE(out.size(), in.size());
    QCOMPARE(lagOf(in, out, qint64(1.6 * sampleRate), sampleRate, sampleRate / 100), qint64(0));
}

void tst_DeepFilter::silentAndVeryShortInputs_data()
{
    QTest::addColumn<QString>("source"); // an ffmpeg source at 48 kHz; empty: no samples at all
    QTest::addColumn<qint64>("samples");

    QTest::newRow("no samples") << QString() << qint64(0);
    QTest::newRow("ten samples of noise") << QStringLiteral("anoisesrc=amplitude=0.1:r=48000:seed=1") << qint64(10);
    QTest::newRow("shorter than a frame") << QStringLiteral("anoisesrc=amplitude=0.1:r=48000:seed=2") << qint64(500);
    QTest::newRow("a second of digital silence") << QStringLiteral("anullsrc=r=48000:cl=mono") << qint64(48000);
    QTest::newRow("noise and digital silence")
        << QStringLiteral("aevalsrc=exprs='if(lt(t\\,0.5)\\,0.05*random(0)\\,0)':s=48000") << qint64(48000);
}

void tst_DeepFilter::silentAndVeryShortInputs()
{
    QFETCH(QString, source);
    QFETCH(qint64, samples);
    const QString input = media.filePath(QStringLiteral("short-%1.wav").arg(QTest::currentDataTag()));
    if (source.isEmpty()) {
        QVERIFY(ov::test::writeFile(input, TestMedia::wavHeaderWithoutSamples(48000, 1)));
    } else {
        QVERIFY2(media.runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source,
                                  QStringLiteral("-af"), QStringLiteral("atrim=end_sample=%1").arg(samples), QStringLiteral("-ac"),
                                  QStringLiteral("1"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), input}),
                 qPrintable(media.lastError()));
    }
    for (const QStringList& options : {kNatural, kStrong}) {
        QString error;
        const QString written = filtered(input, options, &error);
        QVERIFY2(!written.isEmpty(), qPrintable(error));
        WavFormat format;
        QVERIFY2(readWavFormat(written, &format, &error), qPrintable(error));
        QCOMPARE(format.frameCount, samples);
        // Silence stays silence, and nothing comes out louder than it went in.
        const std::vector<float> in = monoSamples(input);
        const std::vector<float>& out = samplesOf(written);
        QCOMPARE(qint64(out.size()), samples);
        for (size_t i = 0; i < out.size(); ++i) {
            if (in[i] == 0.0f && source.contains(QLatin1String("anullsrc")))
                QCOMPARE(out[i], 0.0f);
            QVERIFY2(std::isfinite(out[i]) && std::fabs(out[i]) <= 0.2f, qPrintable(QString::number(out[i])));
        }
    }
}

void tst_DeepFilter::stereoChannelsStayApart()
{
    // Noisy speech on the left, digital silence on the right: each channel is filtered on
    // its own, so nothing of the left reaches the right.
    const QString input = media.filePath(QStringLiteral("left-only.wav"));
    QVERIFY2(media.runFfmpeg({QStringLiteral("-i"), loud, QStringLiteral("-f"), QStringLiteral("lavfi"),
                              QStringLiteral("-i"), QStringLiteral("anullsrc=r=48000:cl=mono"),
                              QStringLiteral("-filter_complex"),
                              QStringLiteral("[0:a][1:a]join=inputs=2:channel_layout=stereo"), QStringLiteral("-c:a"),
                              QStringLiteral("pcm_s16le"), input}),
             qPrintable(media.lastError()));
    QString error;
    const QString written = filtered(input, kStrong, &error);
    QVERIFY2(!written.isEmpty(), qPrintable(error));
    QProcess process;
    process.start(TestMedia::ffmpegProgram(),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), written,
                   QStringLiteral("-af"), QStringLiteral("pan=mono|c0=c1"), QStringLiteral("-f"),
                   QStringLiteral("s16le"), QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000) && process.exitCode() == 0);
    const QByteArray right = process.readAllStandardOutput();
    QCOMPARE(right.size(), 11 * 48000 * 2);
    QCOMPARE(right.count('\0'), right.size());
    // And the left was filtered like the mono file.
    for (const auto& pause : TestMedia::kSpeechPauses)
        QVERIFY(levelDb(loud, pause[0], pause[1]) - levelDb(written, pause[0], pause[1]) >= 25.0 - 3.0);
}

void tst_DeepFilter::needsNoOtherProgram()
{
    // deep-filter reads, filters and writes by itself: with nothing on PATH it still works,
    // and so there is no child of its own to outlive it when it is killed.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), QString());
    process.setProcessEnvironment(environment);
    QTemporaryDir out;
    process.start(QStringLiteral(DEEP_FILTER_PROGRAM), kNatural + QStringList{QStringLiteral("-o"), out.path(), noisy});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), kExitSuccess);
    QVERIFY(QFileInfo::exists(QDir(out.path()).filePath(QStringLiteral("noisy.wav"))));
}

void tst_DeepFilter::theNetworkRunsAndIsDeterministic()
{
    // The same file twice gives the same bytes, and says the network took part.
    QTemporaryDir first;
    QTemporaryDir second;
    const Run one = runDeepFilter(kStrong + QStringList{QStringLiteral("-v"), QStringLiteral("-o"), first.path(), loud});
    const Run two = runDeepFilter(kStrong + QStringList{QStringLiteral("-o"), second.path(), loud});
    QVERIFY2(one.exitCode == kExitSuccess && two.exitCode == kExitSuccess, qPrintable(one.standardError));
    QVERIFY2(one.standardError.contains(QLatin1String("with the network")), qPrintable(one.standardError));
    const QByteArray a = ov::test::contents(QDir(first.path()).filePath(QStringLiteral("loud.wav")));
    QVERIFY(a.size() > 1000);
    QCOMPARE(a, ov::test::contents(QDir(second.path()).filePath(QStringLiteral("loud.wav"))));
}

void tst_DeepFilter::digitalSilenceChangesNothingAfterIt_data()
{
    QTest::addColumn<QString>("noise");   // an ffmpeg source ending in the noise
    QTest::addColumn<double>("atSeconds"); // where the silence goes in
    QTest::addColumn<double>("seconds");   // how long it is

    const QString pink = QStringLiteral("anoisesrc=color=pink:amplitude=0.12:r=48000:seed=7:d=11");
    // White noise swelling and falling by 6 dB three times a second: not steady, so only the
    // network can tell it from speech where digital silence is in the file.
    const QString tremolo = QStringLiteral(
        "anoisesrc=color=white:amplitude=1:r=48000:seed=3:d=11[w];"
        "aevalsrc=exprs='pow(2\\,sin(2*PI*3.3*t))':s=48000:d=11[e];[w][e]amultiply,volume=0.05");
    // Chords, a bass and a kick: a music bed, which the network takes for a voice and whose
    // level wanders too much for steady noise.
    const QString music = QStringLiteral(
        "aevalsrc=exprs='0.25*sin(2*PI*if(lt(mod(t\\,2)\\,1)\\,261.6\\,329.6)*t)*exp(-mod(t\\,0.5)*2)"
        "+0.15*sin(2*PI*if(lt(mod(t\\,4)\\,2)\\,130.8\\,174.6)*t)+0.5*sin(2*PI*55*t)*exp(-mod(t\\,0.5)*25)'"
        ":s=48000:d=11,volume=0.1");
    QTest::newRow("pink after a silent lead-in") << pink << 0.0 << 0.7;
    QTest::newRow("music bed after a silent lead-in") << music << 0.0 << 0.6;
    QTest::newRow("pink around a silent cut") << pink << 5.0 << 1.0;
    QTest::newRow("tremolo after a silent lead-in") << tremolo << 0.0 << 0.5;
    // Three voices talking over each other as loud as the speech: the network hears voices,
    // and the quietest half second wanders as words do. A padded clip of clean speech looks
    // so too, but its sound falls far deeper between words; the babble was copied untouched.
    const QString voices = babble();
    QVERIFY2(!voices.isEmpty(), qPrintable(media.lastError()));
    QTest::newRow("babble ending in silence") << voices << -1.0 << 0.5;
    QTest::newRow("babble after a silent lead-in") << voices << 0.0 << 0.5;
}

void tst_DeepFilter::digitalSilenceChangesNothingAfterIt()
{
    QFETCH(QString, noise);
    QFETCH(double, atSeconds); // below 0: at the end
    QFETCH(double, seconds);
    QString error;
    const QString input = underNoise(noise, &error);
    QVERIFY2(!input.isEmpty(), qPrintable(error));
    const QString silenced = media.filePath(QStringLiteral("silenced-%1.wav").arg(QTest::currentDataTag()));
    const QString graph = atSeconds < 0.0
        ? QStringLiteral("[0:a]apad=pad_dur=%1").arg(seconds)
        : QStringLiteral("[0:a]asplit[x][y];[x]atrim=end=%1[a];[y]atrim=start=%1,asetpts=PTS-STARTPTS[b];"
                         "aevalsrc=0:s=48000:d=%2[z];[a][z][b]concat=n=3:v=0:a=1")
              .arg(atSeconds)
              .arg(seconds);
    QVERIFY2(media.runFfmpeg({QStringLiteral("-i"), input, QStringLiteral("-filter_complex"), graph,
                              QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), silenced}),
             qPrintable(media.lastError()));
    const double silenceAt = atSeconds < 0.0 ? 11.0 : atSeconds;

    // The pauses and words of the fixture, whole on one side of the silence.
    const double pauses[][2] = {{0.2, 1.3}, {5.2, 6.2}};
    const double words[][2] = {{1.6, 4.3}, {6.6, 9.0}};
    const auto shifted = [&](double t) { return t >= silenceAt ? t + seconds : t; };
    for (const QStringList& options : {kNatural, kStrong}) {
        const QString plain = filtered(input, options, &error);
        QVERIFY2(!plain.isEmpty(), qPrintable(error));
        const QString withSilence = filtered(silenced, options, &error);
        QVERIFY2(!withSilence.isEmpty(), qPrintable(error));
        for (const auto& pause : pauses) {
            const double without = levelDb(plain, pause[0], pause[1]);
            const double with = levelDb(withSilence, shifted(pause[0]), shifted(pause[1]));
            QVERIFY2(qAbs(with - without) <= 1.0,
                     qPrintable(QStringLiteral("pause at %1 s: %2 dB, %3 dB with the silence").arg(pause[0]).arg(without).arg(with)));
            // And it is denoised at all.
            const double before = levelDb(silenced, shifted(pause[0]), shifted(pause[1]));
            QVERIFY2(before - with >= 3.0,
                     qPrintable(QStringLiteral("pause at %1 s: %2 dB in, %3 dB out").arg(pause[0]).arg(before).arg(with)));
        }
        for (const auto& word : words) {
            const double without = levelDb(plain, word[0], word[1]);
            const double with = levelDb(withSilence, shifted(word[0]), shifted(word[1]));
            QVERIFY2(qAbs(with - without) <= 0.5,
                     qPrintable(QStringLiteral("words at %1 s: %2 dB, %3 dB with the silence").arg(word[0]).arg(without).arg(with)));
        }
        // The silence stays silence.
        QVERIFY(levelDb(withSilence, silenceAt + 0.05, silenceAt + seconds - 0.05) < -100.0);
    }
}

void tst_DeepFilter::noiseBetweenDigitalSilencesIsHeard_data()
{
    QTest::addColumn<QString>("noise");
    // Clicks of a few milliseconds with digital silence between them: no stretch of steady
    // noise to learn, yet noise all the same (the speech alone is copied untouched, see
    // leavesCleanSpeechUntouched).
    QTest::newRow("keyboard clicks")
        << QStringLiteral("anoisesrc=color=white:amplitude=1:r=48000:seed=7:d=11,bandpass=f=3000:width_type=o:w=2[w];"
                          "aevalsrc=exprs='0.9*exp(-mod(t+0.1\\,0.29)/0.008)+0.6*exp(-mod(t\\,0.37)/0.008)':s=48000:d=11[e];"
                          "[w][e]amultiply,volume=0.4");
}

void tst_DeepFilter::noiseBetweenDigitalSilencesIsHeard()
{
    QFETCH(QString, noise);
    QString error;
    const QString input = underNoise(noise, &error);
    QVERIFY2(!input.isEmpty(), qPrintable(error));
    for (const QStringList& options : {kNatural, kStrong}) {
        const QString written = filtered(input, options, &error);
        QVERIFY2(!written.isEmpty(), qPrintable(error));
        for (const auto& pause : TestMedia::kSpeechPauses) {
            const double before = levelDb(input, pause[0], pause[1]);
            const double after = levelDb(written, pause[0], pause[1]);
            QVERIFY2(before - after >= 15.0, qPrintable(QStringLiteral("pause %1 dB -> %2 dB").arg(before).arg(after)));
        }
        for (const auto& words : TestMedia::kSpeechWords) {
            const double spoken = levelDb(clean, words[0], words[1]);
            const double after = levelDb(written, words[0], words[1]);
            QVERIFY2(qAbs(spoken - after) <= 1.0, qPrintable(QStringLiteral("words %1 dB -> %2 dB").arg(spoken).arg(after)));
        }
    }
}

void tst_DeepFilter::removesAMusicBedFromThePauses_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("leastReductionDb");
    // Learned from one half second, which holds one or two of its four chords, the bed lost
    // about 9 dB in both modes: the other chords passed as speech.
    QTest::newRow("natural") << kNatural << 14.0;
    QTest::newRow("strong") << kStrong << 16.0;
}

void tst_DeepFilter::removesAMusicBedFromThePauses()
{
    // Four plucked chords of half a second over a bass and a kick: a bed the network hears as
    // a voice, which changes from one half second to the next.
    QFETCH(QStringList, options);
    QFETCH(double, leastReductionDb);
    QString error;
    const QString input = underNoise(
        QStringLiteral("aevalsrc=exprs='0.25*sin(2*PI*if(lt(mod(t\\,2)\\,0.5)\\,220\\,if(lt(mod(t\\,2)\\,1)\\,277.2\\,"
                       "if(lt(mod(t\\,2)\\,1.5)\\,329.6\\,293.7)))*t)*exp(-mod(t\\,0.5)*2)"
                       "+0.15*sin(2*PI*if(lt(mod(t\\,4)\\,2)\\,110\\,146.8)*t)+0.5*sin(2*PI*55*t)*exp(-mod(t\\,0.5)*25)'"
                       ":s=48000:d=11,volume=0.12"),
        &error);
    QVERIFY2(!input.isEmpty(), qPrintable(error));
    const QString written = filtered(input, options, &error);
    QVERIFY2(!written.isEmpty(), qPrintable(error));
    for (const auto& pause : TestMedia::kSpeechPauses) {
        const double before = levelDb(input, pause[0], pause[1]);
        const double after = levelDb(written, pause[0], pause[1]);
        QVERIFY2(before - after >= leastReductionDb,
                 qPrintable(QStringLiteral("pause %1 dB -> %2 dB").arg(before).arg(after)));
    }
    for (const auto& words : TestMedia::kSpeechWords) {
        const double spoken = levelDb(clean, words[0], words[1]);
        const double after = levelDb(written, words[0], words[1]);
        QVERIFY2(qAbs(spoken - after) <= 1.0, qPrintable(QStringLiteral("words %1 dB -> %2 dB").arg(spoken).arg(after)));
    }
}

void tst_DeepFilter::strongKeepsTheSpeechAtLowSnr()
{
    // Pink noise 5 dB above the speech: Strong takes the pauses down to (near) silence but
    // neither silences the words nor leaves them worse than they came in.
    const QString input = media.filePath(QStringLiteral("low-snr.wav"));
    QVERIFY2(media.runFfmpeg({QStringLiteral("-i"), clean, QStringLiteral("-filter_complex"),
                              QStringLiteral("[0:a]volume=0.5[s];anoisesrc=color=pink:amplitude=0.5:r=48000:seed=11:d=11[n];"
                                             "[s][n]amix=inputs=2:duration=first:normalize=0"),
                              QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), input}),
             qPrintable(media.lastError()));
    QString error;
    const QString written = filtered(input, kStrong, &error);
    QVERIFY2(!written.isEmpty(), qPrintable(error));
    const std::vector<float>& speech = samplesOf(clean);
    const std::vector<float>& before = samplesOf(input);
    const std::vector<float>& after = samplesOf(written);
    QCOMPARE(after.size(), before.size());
    qint64 zeros = 0;
    qint64 count = 0;
    double signal = 0.0;
    double errorBefore = 0.0;
    double errorAfter = 0.0;
    for (const auto& words : TestMedia::kSpeechWords) {
        for (size_t i = size_t(words[0] * 48000); i < size_t(words[1] * 48000); ++i) {
            const double spoken = 0.5 * speech[i];
            zeros += after[i] == 0.0f ? 1 : 0;
            ++count;
            signal += spoken * spoken;
            errorBefore += (double(before[i]) - spoken) * (double(before[i]) - spoken);
            errorAfter += (double(after[i]) - spoken) * (double(after[i]) - spoken);
        }
    }
    const double sdrBefore = 10.0 * std::log10(signal / errorBefore);
    const double sdrAfter = 10.0 * std::log10(signal / errorAfter);
    QVERIFY2(sdrBefore < -3.0, qPrintable(QString::number(sdrBefore))); // the fixture is as loud as meant
    QVERIFY2(sdrAfter >= sdrBefore - 1.0, qPrintable(QStringLiteral("speech SDR %1 dB -> %2 dB").arg(sdrBefore).arg(sdrAfter)));
    QVERIFY2(double(zeros) < 0.2 * double(count), qPrintable(QStringLiteral("%1 of %2 samples of the words are zero").arg(zeros).arg(count)));
    for (const auto& pause : TestMedia::kSpeechPauses)
        QVERIFY(levelDb(input, pause[0], pause[1]) - levelDb(written, pause[0], pause[1]) >= 40.0);
}

void tst_DeepFilter::theStartIsDenoisedAsTheRest()
{
    // Mains hum and its harmonics under a hiss, from the first sample: the network hears its
    // first tenth of a second as a voice, and the frames the file's start cuts short splash
    // like a click. Strong left the first 0.16 s some 40 dB down and the rest of the pause
    // silent.
    QString error;
    const QString input = underNoise(
        QStringLiteral("aevalsrc=exprs='0.025*sin(2*PI*60*t+3)+0.015*sin(2*PI*120*t+4)+0.011*sin(2*PI*180*t+5)"
                       "+0.0075*sin(2*PI*240*t+6)+0.005*sin(2*PI*300*t+7)+0.004*sin(2*PI*360*t+8)':s=48000:d=11[h];"
                       "anoisesrc=color=white:amplitude=0.0025:r=48000:seed=17:d=11[w];[h][w]amix=inputs=2:normalize=0"),
        &error);
    QVERIFY2(!input.isEmpty(), qPrintable(error));
    const QString written = filtered(input, kStrong, &error);
    QVERIFY2(!written.isEmpty(), qPrintable(error));
    const double before = levelDb(input, 0.0, 0.16);
    const double start = levelDb(written, 0.0, 0.16);
    const double rest = levelDb(written, 0.3, 1.3);
    QVERIFY2(start <= std::max(rest, before - 60.0) + 3.0,
             qPrintable(QStringLiteral("input %1 dB; the first 0.16 s %2 dB, the rest of the pause %3 dB")
                            .arg(before).arg(start).arg(rest)));
}

void tst_DeepFilter::resamplesWithoutDelay_data()
{
    QTest::addColumn<int>("rate");
    QTest::newRow("16 kHz") << 16000;
    QTest::newRow("44.1 kHz") << 44100;
    QTest::newRow("96 kHz") << 96000;
    QTest::newRow("48 kHz") << 48000;
}

void tst_DeepFilter::resamplesWithoutDelay()
{
    // The network hears the file at 48 kHz; what it hears must line up with the file and
    // keep its level, or its gains land beside the sounds they belong to.
    QFETCH(int, rate);
    const int count = rate; // one second
    std::vector<float> input(static_cast<size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        // A 1 kHz tone, and a click at 0.5 s.
        input[size_t(i)] = float(0.5 * std::sin(2.0 * M_PI * 1000.0 * t) + (i == rate / 2 ? 0.9 : 0.0));
    }
    ov::deepfilter::Resampler resampler(rate, 48000);
    std::vector<float> output;
    // In uneven blocks, as a file is read.
    for (int from = 0; from < count; from += 1237)
        resampler.push(input.data() + from, size_t(std::min(1237, count - from)), &output);
    resampler.finish(&output);
    QCOMPARE(qint64(output.size()), qint64(48000));
    double power = 0.0;
    for (int i = 4800; i < 19200; ++i)
        power += double(output[size_t(i)]) * output[size_t(i)];
    QVERIFY2(qAbs(10.0 * std::log10(power / 14400.0 / 0.125)) < 0.1, qPrintable(QString::number(power)));
    // The tone removed, the click sits where it was.
    std::vector<float> tone(static_cast<size_t>(48000), 0.0f);
    for (int i = 0; i < 48000; ++i)
        tone[size_t(i)] = float(0.5 * std::sin(2.0 * M_PI * 1000.0 * i / 48000.0));
    int peak = 0;
    for (int i = 1000; i < 47000; ++i) {
        if (std::fabs(output[size_t(i)] - tone[size_t(i)]) > std::fabs(output[size_t(peak)] - tone[size_t(peak)]))
            peak = i;
    }
    QCOMPARE(peak, 24000);
}

QTEST_GUILESS_MAIN(tst_DeepFilter)
#include "tst_deepfilter.moc"
