#include "DeepFilterCommand.h"
#include "NetworkGains.h"
#include "ProcessWarnings.h"
#include "NoiseNetwork.h"
#include "SideBySide.h"
#include "SpectralDenoiser.h"
#include "TestFiles.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaMethod>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The network's dense layers with 8-bit weights in native code (NetworkLinear.c).
extern "C" int ov_rnnoise_linear(uint8_t* memory, uint32_t stackPointer, uint32_t layer, uint32_t out, uint32_t in);

using namespace ov::deepfilter;
using ov::test::TestMedia;

// Allocation failures on demand: on the thread that sets it, so many allocations go through
// before one fails with std::bad_alloc (-1: none fails).
thread_local long allocationsBeforeFailure = -1;

void* operator new(std::size_t size)
{
    if (allocationsBeforeFailure == 0) {
        allocationsBeforeFailure = -1;
        throw std::bad_alloc();
    }
    if (allocationsBeforeFailure > 0)
        --allocationsBeforeFailure;
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

struct Run
{
    int exitCode = -1;
    QString standardError;
};

// deep-filter on `threads` threads (0: as many as it finds cores); `inChild`, when given, runs
// in the child before the program starts.
Run runDeepFilter(const QStringList& arguments, const QString& workingFolder = QString(), int threads = 0,
                  const std::function<void()>& inChild = {})
{
    QProcess process;
    if (inChild)
        process.setChildProcessModifier(inChild);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("OV_DEEP_FILTER_THREADS"));
    if (threads > 0)
        environment.insert(QStringLiteral("OV_DEEP_FILTER_THREADS"), QString::number(threads));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(DEEP_FILTER_PROGRAM), arguments);
    Run run;
    if (!ov::test::finishes(process, 30000, &run.standardError)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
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
    if (!ov::test::finishes(process, 30000) || process.exitCode() != 0)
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

// A float WAV (32 or 64 bits) of the given samples, interleaved, written as they are: not a
// number and infinity included.
QByteArray floatWav(const std::vector<double>& samples, int sampleRate, int channels, int bits)
{
    const int width = bits / 8;
    QByteArray data(qsizetype(samples.size()) * width, '\0');
    for (size_t i = 0; i < samples.size(); ++i) {
        if (bits == 64)
            qToLittleEndian<double>(samples[i], data.data() + i * size_t(width));
        else
            qToLittleEndian<float>(float(samples[i]), data.data() + i * size_t(width));
    }
    QByteArray wav("RIFF");
    const auto put = [&wav](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            wav.append(char((value >> (8 * i)) & 0xff));
    };
    put(quint32(36 + data.size()), 4);
    wav.append("WAVEfmt ");
    put(16, 4);
    put(3, 2);
    put(quint32(channels), 2);
    put(quint32(sampleRate), 4);
    put(quint32(sampleRate * channels * width), 4);
    put(quint32(channels * width), 2);
    put(quint32(bits), 2);
    wav.append("data");
    put(quint32(data.size()), 4);
    return wav + data;
}

// The samples of a float WAV as they are written (WavReader would make them safe).
std::vector<double> rawFloatSamples(const QString& path)
{
    WavFormat format;
    QString error;
    if (!readWavFormat(path, &format, &error) || format.formatTag != 3)
        return {};
    const QByteArray bytes = ov::test::contents(path).mid(format.dataOffset);
    const int width = format.bitsPerSample / 8;
    std::vector<double> samples(size_t(format.frameCount * format.channels));
    for (size_t i = 0; i < samples.size(); ++i) {
        const char* at = bytes.constData() + i * size_t(width);
        samples[i] = width == 8 ? qFromLittleEndian<double>(at) : double(qFromLittleEndian<float>(at));
    }
    return samples;
}

// How far below the first file's power the difference of two files of samples lies, in dB
// (-inf: none at all).
double differenceDb(const std::vector<float>& reference, const std::vector<float>& other)
{
    double power = 0.0;
    double difference = 0.0;
    for (size_t i = 0; i < std::min(reference.size(), other.size()); ++i) {
        power += double(reference[i]) * reference[i];
        difference += (double(other[i]) - reference[i]) * (double(other[i]) - reference[i]);
    }
    return difference == 0.0 ? -qInf() : 10.0 * std::log10(difference / power);
}

// Limits a run of deep-filter starts under (setrlimit in the child, soft and hard); 0 leaves
// one as it is.
struct Limits
{
    qint64 addressSpace = 0;
    qint64 stack = 0; // also the stack of each thread the program makes
    qint64 fileSize = 0;
};

// How a run under limits ended.
struct LimitedRun
{
    int exitCode = -1; // -1: it did not end by itself
    int signal = 0;    // the signal that ended it
    QString standardError;
    qint64 peakKib = -1; // the most memory it held (resident)
};

// deep-filter on `threads` threads under `limits`.
LimitedRun runUnderLimits(const QStringList& arguments, const Limits& limits, int threads)
{
    QList<QByteArray> strings{QFile::encodeName(QStringLiteral(DEEP_FILTER_PROGRAM))};
    for (const QString& argument : arguments)
        strings.append(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& string : strings)
        argv.push_back(string.data());
    argv.push_back(nullptr);
    QList<QByteArray> environment{"OV_DEEP_FILTER_THREADS=" + QByteArray::number(threads)};
    for (const QString& variable : QProcessEnvironment::systemEnvironment().toStringList()) {
        if (!variable.startsWith(QLatin1String("OV_DEEP_FILTER_THREADS=")))
            environment.append(variable.toLocal8Bit());
    }
    std::vector<char*> envp;
    for (QByteArray& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    LimitedRun run;
    int errorPipe[2];
    if (::pipe2(errorPipe, O_CLOEXEC) != 0)
        return run;
    const pid_t child = ::fork();
    if (child == 0) {
        for (const auto& [resource, value] : {std::pair{RLIMIT_AS, limits.addressSpace},
                                              std::pair{RLIMIT_STACK, limits.stack},
                                              std::pair{RLIMIT_FSIZE, limits.fileSize}}) {
            const struct rlimit limit{rlim_t(value), rlim_t(value)};
            if (value > 0)
                ::setrlimit(resource, &limit);
        }
        ::dup2(errorPipe[1], STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(errorPipe[1]);
    QByteArray error;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(errorPipe[0], buffer, sizeof(buffer));
        if (got > 0)
            error.append(buffer, got);
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(errorPipe[0]);
    int status = 0;
    struct rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child)
        return run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    run.standardError = QString::fromLocal8Bit(error);
    run.peakKib = qint64(usage.ru_maxrss);
    return run;
}

// The most memory (resident, in KiB) deep-filter held on one thread, without the network
// (an address space below what it reserves), for the given arguments; -1 when it failed.
qint64 peakMemoryKib(const QStringList& arguments)
{
    const LimitedRun run = runUnderLimits(arguments, Limits{qint64(4) << 30}, 1);
    return run.exitCode == 0 ? run.peakKib : -1;
}

// The address space this process holds, in bytes; -1 when it cannot be read.
qint64 addressSpaceInUse()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const qint64 pages = statm.readAll().split(' ').value(0).toLongLong(&ok);
    return ok ? pages * ::sysconf(_SC_PAGESIZE) : -1;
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
    void outputFollowsTheUmask_data();
    void outputFollowsTheUmask();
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
    void writesOnlyFiniteSamples_data();
    void writesOnlyFiniteSamples();
    void memoryDoesNotGrowWithTheChannels();
    void aHeaderClaimingOneHertzHoldsNoMoreThanTheFile();
    void networkCopiesFollowTheFreeAddressSpace();
    void neverAbortsUnderLimits_data();
    void neverAbortsUnderLimits();
    void threadsFromTheEnvironment_data();
    void threadsFromTheEnvironment();
    void cutsAFileIntoPieces_data();
    void cutsAFileIntoPieces();
    void sideBySideStaysTheOneThreadResult_data();
    void sideBySideStaysTheOneThreadResult();
    void theDenseLayersComputeWhatTheModuleDoes_data();
    void theDenseLayersComputeWhatTheModuleDoes();
    void theNetworksLicencesLieBesideIt();
    void aStopLeavesNoPartialOutput_data();
    void aStopLeavesNoPartialOutput();
    void constructorsThatThrowLeakNothing_data();
    void constructorsThatThrowLeakNothing();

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
    // Makes the outputs of several runs side by side, for filtered() to hand out; false (with
    // *error) when one failed.
    bool filterSideBySide(const QList<QPair<QString, QStringList>>& runs, QString* error);
    // The file's samples (channels mixed down), read once: 16-bit PCM directly, anything
    // else through ffmpeg (monoSamples).
    const std::vector<float>& samplesOf(const QString& path);
    // RMS level in dB between two times.
    double levelDb(const QString& path, double fromSeconds, double toSeconds);

    TestMedia media;
    QTemporaryDir outputs;
    QHash<QString, QString> filteredPaths;
    // A map: the references samplesOf() hands out stay good when more files are read.
    std::map<QString, std::vector<float>> samplesByPath;
    // The fixtures most tests share, each made when a test first needs it (a part of the suite
    // makes only those of its own tests); the test fails when one cannot be made.
    QString fixture(QString* path, const std::function<QString()>& make);
    QString noisy() // speech under quiet pink noise (pauses near -45 dB)
    {
        return fixture(&noisyPath, [this] { return media.speech(QStringLiteral("noisy.wav"), 0.03); });
    }
    QString loud() // under loud pink noise (pauses near -33 dB)
    {
        return fixture(&loudPath, [this] { return media.speech(QStringLiteral("loud.wav"), 0.12); });
    }
    QString loudStereo() // the same at 44.1 kHz in stereo
    {
        return fixture(&loudStereoPath, [this] { return media.speech(QStringLiteral("loud-stereo.wav"), 0.12, 44100, 2); });
    }
    QString clean() // the speech alone
    {
        return fixture(&cleanPath, [this] { return media.speech(QStringLiteral("clean.wav"), 0.0); });
    }
    QString stereo()
    {
        return fixture(&stereoPath, [this] { return media.sine(QStringLiteral("stereo.wav"), 44100, 2, 1.0); });
    }
    QString noisyPath;
    QString loudPath;
    QString loudStereoPath;
    QString cleanPath;
    QString stereoPath;
};

QString tst_DeepFilter::fixture(QString* path, const std::function<QString()>& make)
{
    if (path->isEmpty()) {
        *path = make();
        if (path->isEmpty())
            QTest::qFail(qPrintable(media.lastError()), __FILE__, __LINE__);
    }
    return *path;
}

QString tst_DeepFilter::underNoise(const QString& noise, QString* error)
{
    const QString input = media.filePath(QStringLiteral("noise-%1.wav").arg(qHash(noise)));
    if (QFileInfo::exists(input))
        return input;
    if (!media.runFfmpeg({QStringLiteral("-i"), clean(), QStringLiteral("-filter_complex"),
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

bool tst_DeepFilter::filterSideBySide(const QList<QPair<QString, QStringList>>& runs, QString* error)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    QStringList keys;
    QStringList written;
    for (const auto& [input, options] : runs) {
        const QString key = options.join(QLatin1Char(' ')) + QLatin1Char('|') + input;
        if (filteredPaths.contains(key) || keys.contains(key))
            continue;
        const QString folder = outputs.filePath(QString::number(filteredPaths.size() + keys.size()));
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->start(QStringLiteral(DEEP_FILTER_PROGRAM), options + QStringList{QStringLiteral("--output-dir"), folder, input});
        keys.append(key);
        written.append(QDir(folder).filePath(QFileInfo(input).fileName()));
    }
    bool ok = true;
    for (size_t i = 0; i < processes.size(); ++i) {
        QProcess& process = *processes[i];
        if (!ov::test::finishes(process, 30000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != kExitSuccess) {
            *error = QStringLiteral("%1: exit %2: %3").arg(keys.at(qsizetype(i))).arg(process.exitCode())
                         .arg(QString::fromLocal8Bit(process.readAllStandardError()));
            process.kill();
            process.waitForFinished();
            ok = false;
            continue;
        }
        filteredPaths.insert(keys.at(qsizetype(i)), written.at(qsizetype(i)));
    }
    return ok;
}

const std::vector<float>& tst_DeepFilter::samplesOf(const QString& path)
{
    const auto known = samplesByPath.find(path);
    if (known != samplesByPath.end())
        return known->second;
    // Starting ffmpeg for every look at a file would take most of the suite's time.
    ov::deepfilter::WavReader reader;
    QString error;
    if (!reader.open(path, &error) || reader.format().formatTag != 1 || reader.format().bitsPerSample != 16)
        return samplesByPath[path] = monoSamples(path);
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
    return samplesByPath[path] = std::move(mono);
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
    const double pauses = mean(levelDb(noisy(), 0.2, 1.3), levelDb(noisy(), 4.8, 6.2));
    QTemporaryDir out;
    const Run run = runDeepFilter({QStringLiteral("-v"), QStringLiteral("-o"), out.path(), noisy()});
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
    QVERIFY(QFile::copy(noisy(), sources.path() + QLatin1Char('/') + name));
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
    QVERIFY2(readWavFormat(noisy(), &before, &error), qPrintable(error));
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
    const Run run = runDeepFilter({QStringLiteral("--output-dir"), folder, stereo()});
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
        QFile file(stereo());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const Run run = runDeepFilter({QStringLiteral("-o"), media.dir(), stereo()});
    QCOMPARE(run.exitCode, kExitFailure);
    QVERIFY(run.standardError.contains(QLatin1String("would replace its input")));
    QFile file(stereo());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void tst_DeepFilter::outputFollowsTheUmask_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("mode");

    QTest::newRow("umask 022") << 022 << 0644;
    QTest::newRow("umask 002") << 002 << 0664;
    QTest::newRow("umask 077") << 077 << 0600;
    QTest::newRow("umask 000") << 000 << 0666;
}

void tst_DeepFilter::outputFollowsTheUmask()
{
    // An output is made as any file the user makes, 0666 less the umask, though it was written
    // as a private partial output.
    QFETCH(int, umask);
    QFETCH(int, mode);
    const QString input = media.filePath(QStringLiteral("umask.wav"));
    if (!QFileInfo::exists(input)) {
        std::vector<double> samples(48000);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.1 * std::sin(2.0 * M_PI * 440.0 * double(i) / 48000.0);
        QVERIFY(ov::test::writeFile(input, floatWav(samples, 48000, 1, 32)));
    }
    QTemporaryDir out;
    const mode_t mask = mode_t(umask);
    const Run run = runDeepFilter({QStringLiteral("-o"), out.path(), input}, QString(), 0, [mask] { ::umask(mask); });
    QVERIFY2(run.exitCode == kExitSuccess, qPrintable(run.standardError));
    struct stat written {};
    QCOMPARE(::stat(QFile::encodeName(out.filePath(QStringLiteral("umask.wav"))).constData(), &written), 0);
    QCOMPARE(QString::number(written.st_mode & 07777, 8), QString::number(mode, 8));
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
    const QString input = fixture == QLatin1String("loud") ? loud() : loudStereo();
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
    // it out can take the words with it.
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
    const QString input = fixture == QLatin1String("loud") ? loud() : noisy();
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
        const double spoken = levelDb(clean(), words[0], words[1]);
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
    QString input = clip ? paddedClip() : clean();
    QVERIFY2(!input.isEmpty(), qPrintable(media.lastError()));
    if (codec != QLatin1String("pcm_s16le")) {
        input = media.filePath(QStringLiteral("clean-%1.wav").arg(codec));
        QVERIFY2(media.runFfmpeg({QStringLiteral("-i"), clean(), QStringLiteral("-af"), QStringLiteral("volume=0.9"),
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
        QVERIFY2(media.runFfmpeg({QStringLiteral("-i"), clean(), QStringLiteral("-f"), QStringLiteral("lavfi"),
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
    const std::vector<float>& speech = samplesOf(clean());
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
    const QStringList conversion{QStringLiteral("-i"), loud(), QStringLiteral("-ar"), QString::number(sampleRate),
                                 QStringLiteral("-ac"), QString::number(channels)};
    if (codec == QLatin1String("pipe")) {
        // ffmpeg writing into a pipe cannot go back to fill in the sizes.
        QProcess ffmpeg;
        ffmpeg.setStandardOutputFile(input);
        ffmpeg.start(TestMedia::ffmpegProgram(), QStringList{QStringLiteral("-v"), QStringLiteral("error")} + conversion
                                                     + QStringList{QStringLiteral("-f"), QStringLiteral("wav"),
                                                                   QStringLiteral("pipe:1")});
        QVERIFY(ov::test::finishes(ffmpeg, 30000) && ffmpeg.exitCode() == 0);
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
    const std::vector<float>& in = samplesOf(input);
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
    const std::vector<float>& in = samplesOf(input);
    for (const QStringList& options : {kNatural, kStrong}) {
        QString error;
        const QString written = filtered(input, options, &error);
        QVERIFY2(!written.isEmpty(), qPrintable(error));
        WavFormat format;
        QVERIFY2(readWavFormat(written, &format, &error), qPrintable(error));
        QCOMPARE(format.frameCount, samples);
        // Silence stays silence, and nothing comes out louder than it went in.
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
    QVERIFY2(media.runFfmpeg({QStringLiteral("-i"), loud(), QStringLiteral("-f"), QStringLiteral("lavfi"),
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
    QVERIFY(ov::test::finishes(process, 30000) && process.exitCode() == 0);
    const QByteArray right = process.readAllStandardOutput();
    QCOMPARE(right.size(), 11 * 48000 * 2);
    QCOMPARE(right.count('\0'), right.size());
    // And the left was filtered like the mono file.
    for (const auto& pause : TestMedia::kSpeechPauses)
        QVERIFY(levelDb(loud(), pause[0], pause[1]) - levelDb(written, pause[0], pause[1]) >= 25.0 - 3.0);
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
    process.start(QStringLiteral(DEEP_FILTER_PROGRAM), kNatural + QStringList{QStringLiteral("-o"), out.path(), noisy()});
    QVERIFY(ov::test::finishes(process, 30000));
    QCOMPARE(process.exitCode(), kExitSuccess);
    QVERIFY(QFileInfo::exists(QDir(out.path()).filePath(QStringLiteral("noisy.wav"))));
}

void tst_DeepFilter::theNetworkRunsAndIsDeterministic()
{
    // The same file twice gives the same bytes, and says the network took part.
    QTemporaryDir first;
    QTemporaryDir second;
    const Run one = runDeepFilter(kStrong + QStringList{QStringLiteral("-v"), QStringLiteral("-o"), first.path(), loud()});
    const Run two = runDeepFilter(kStrong + QStringList{QStringLiteral("-o"), second.path(), loud()});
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
    QVERIFY2(filterSideBySide({{input, kNatural}, {input, kStrong}, {silenced, kNatural}, {silenced, kStrong}}, &error),
             qPrintable(error));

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
            const double spoken = levelDb(clean(), words[0], words[1]);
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
        const double spoken = levelDb(clean(), words[0], words[1]);
        const double after = levelDb(written, words[0], words[1]);
        QVERIFY2(qAbs(spoken - after) <= 1.0, qPrintable(QStringLiteral("words %1 dB -> %2 dB").arg(spoken).arg(after)));
    }
}

void tst_DeepFilter::strongKeepsTheSpeechAtLowSnr()
{
    // Pink noise 5 dB above the speech: Strong takes the pauses down to (near) silence but
    // neither silences the words nor leaves them worse than they came in.
    const QString input = media.filePath(QStringLiteral("low-snr.wav"));
    QVERIFY2(media.runFfmpeg({QStringLiteral("-i"), clean(), QStringLiteral("-filter_complex"),
                              QStringLiteral("[0:a]volume=0.5[s];anoisesrc=color=pink:amplitude=0.5:r=48000:seed=11:d=11[n];"
                                             "[s][n]amix=inputs=2:duration=first:normalize=0"),
                              QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), input}),
             qPrintable(media.lastError()));
    QString error;
    const QString written = filtered(input, kStrong, &error);
    QVERIFY2(!written.isEmpty(), qPrintable(error));
    const std::vector<float>& speech = samplesOf(clean());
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

void tst_DeepFilter::writesOnlyFiniteSamples_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<double>("value");    // put in at 6 s
    QTest::addColumn<bool>("everywhere"); // and every 997 samples, with the opposite sign
    QTest::addColumn<QString>("warning");

    const double infinity = std::numeric_limits<double>::infinity();
    // Its power is infinite: every estimate after it was, and 287,136 of 288,000 samples came
    // out not numbers (the network's code reached undefined behaviour on the way).
    QTest::newRow("one sample of 1e200") << 64 << 1e200 << false
                                         << QStringLiteral("1 sample beyond 60 dB above full scale, clamped there");
    QTest::newRow("1e200 and -1e200 all through") << 64 << 1e200 << true
                                                  << QStringLiteral("samples beyond 60 dB above full scale");
    // 32-bit float holds it; the network takes 32768 times a sample, an infinity.
    QTest::newRow("3e38 in 32 bits") << 32 << 3e38 << false
                                     << QStringLiteral("1 sample beyond 60 dB above full scale, clamped there");
    QTest::newRow("an infinity") << 64 << infinity << false
                                 << QStringLiteral("1 sample that is not a finite number, read as silence");
    QTest::newRow("not a number") << 64 << std::numeric_limits<double>::quiet_NaN() << false
                                  << QStringLiteral("1 sample that is not a finite number, read as silence");
}

void tst_DeepFilter::writesOnlyFiniteSamples()
{
    QFETCH(int, bits);
    QFETCH(double, value);
    QFETCH(bool, everywhere);
    QFETCH(QString, warning);
    // The noisy speech as float samples, with the absurd ones put in.
    WavReader reader;
    QString error;
    QVERIFY2(reader.open(noisy(), &error), qPrintable(error));
    std::vector<double> samples;
    QVERIFY(reader.read(&samples, reader.format().frameCount) == reader.format().frameCount);
    samples[6 * 48000] = value;
    for (size_t i = 0; everywhere && i < samples.size(); i += 997)
        samples[i] = (i / 997) % 2 ? value : -value;
    const QString input = media.filePath(QStringLiteral("absurd-%1.wav").arg(QTest::currentDataTag()));
    QVERIFY(ov::test::writeFile(input, floatWav(samples, 48000, 1, bits)));

    QTemporaryDir out;
    const Run run = runDeepFilter(kStrong + QStringList{QStringLiteral("-v"), QStringLiteral("-o"), out.path(), input});
    QVERIFY2(run.exitCode == kExitSuccess, qPrintable(run.standardError));
    const std::vector<double> written = rawFloatSamples(QDir(out.path()).filePath(QFileInfo(input).fileName()));
    QCOMPARE(written.size(), samples.size());
    const qint64 notFinite = std::count_if(written.cbegin(), written.cend(), [](double sample) { return !std::isfinite(sample); });
    QCOMPARE(notFinite, qint64(0));
    // Said plainly, and nothing else said is not a number.
    QVERIFY2(run.standardError.contains(warning), qPrintable(run.standardError));
    QVERIFY2(!run.standardError.contains(QLatin1String("inf dB")) && !run.standardError.contains(QLatin1String("nan dB")),
             qPrintable(run.standardError));
}

void tst_DeepFilter::memoryDoesNotGrowWithTheChannels()
{
    // Noise that repeats every 20 ms, 8 bits at 8 kHz, 11 s: every window is as loud as the
    // quietest, so the noise is learned from the whole file in pieces of 10 s. Each piece was
    // read at once, every channel of it as doubles and again one by one: 32 channels held
    // 41 MB more than 2 (a 16-channel file at 48 kHz 148 MB against 32 MB for 2). The network
    // is left out (it reads in blocks, and would take most of the time); the learning is the
    // same with it.
    const auto noiseFile = [this](int channels) {
        constexpr int rate = 8000;
        QByteArray wav = TestMedia::wavHeaderWithoutSamples(rate, channels);
        const auto put = [&wav](int at, quint32 value, int size) {
            for (int i = 0; i < size; ++i)
                wav[at + i] = char((value >> (8 * i)) & 0xff);
        };
        const qint64 bytes = qint64(11) * rate * channels;
        put(4, quint32(36 + bytes), 4);
        put(28, quint32(rate * channels), 4);
        put(32, quint32(channels), 2);
        put(34, 8, 2);
        put(40, quint32(bytes), 4);
        QByteArray period;
        quint32 state = 12345;
        for (int i = 0; i < 160 * channels; ++i) {
            state = state * 1664525u + 1013904223u;
            period.append(char(128 + int(state >> 28) - 8));
        }
        for (qint64 i = 0; i < bytes; i += period.size())
            wav.append(period.left(int(std::min<qint64>(period.size(), bytes - i))));
        const QString path = media.filePath(QStringLiteral("steady-%1.wav").arg(channels));
        return ov::test::writeFile(path, wav) ? path : QString();
    };
    const QString two = noiseFile(2);
    const QString many = noiseFile(32);
    QVERIFY(!two.isEmpty() && !many.isEmpty());
    QTemporaryDir out;
    const qint64 twoKib = peakMemoryKib(kNatural + QStringList{QStringLiteral("-o"), out.path(), two});
    const qint64 manyKib = peakMemoryKib(kNatural + QStringList{QStringLiteral("-o"), out.path(), many});
    QVERIFY(twoKib > 0 && manyKib > 0);
    QVERIFY2(manyKib - twoKib < 16 * 1024,
             qPrintable(QStringLiteral("2 channels: %1 KiB, 32 channels: %2 KiB").arg(twoKib).arg(manyKib)));
}

void tst_DeepFilter::aHeaderClaimingOneHertzHoldsNoMoreThanTheFile()
{
    // 8 MiB of samples (digital silence, the file sparse) behind a header claiming 1 Hz: its
    // windows of 50 ms were one sample each, and their levels and what was worked out from
    // them held about 50 bytes a sample (a 256 MiB file 12.9 GB).
    const auto oneHertz = [this](const QString& name, qint64 bytes) {
        QByteArray wav = TestMedia::wavHeaderWithoutSamples(1, 1);
        const auto put = [&wav](int at, quint32 value) {
            for (int i = 0; i < 4; ++i)
                wav[at + i] = char((value >> (8 * i)) & 0xff);
        };
        put(4, quint32(36 + bytes));
        put(40, quint32(bytes));
        const QString path = media.filePath(name);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size() && file.resize(wav.size() + bytes)
                   ? path
                   : QString();
    };
    constexpr qint64 bytes = qint64(8) << 20;
    const QString few = oneHertz(QStringLiteral("one-hertz-few.wav"), 64);
    const QString many = oneHertz(QStringLiteral("one-hertz-many.wav"), bytes);
    QVERIFY(!few.isEmpty() && !many.isEmpty());
    QTemporaryDir out;
    const qint64 fewKib = peakMemoryKib(kNatural + QStringList{QStringLiteral("-o"), out.path(), few});
    const qint64 manyKib = peakMemoryKib(kNatural + QStringList{QStringLiteral("-o"), out.path(), many});
    QVERIFY(fewKib > 0 && manyKib > 0);
    QVERIFY2(manyKib - fewKib < 2 * bytes / 1024,
             qPrintable(QStringLiteral("64 bytes: %1 KiB, 8 MiB: %2 KiB").arg(fewKib).arg(manyKib)));
}

void tst_DeepFilter::networkCopiesFollowTheFreeAddressSpace()
{
    // Under a limit that leaves room for one copy of the network beside what this process
    // holds, copy after copy starts: each gives back its whole 8 GiB reservation when it
    // ends (the pages it used were all it gave back, and the next one ended the process).
    // With a part of that room taken, none is counted, and one that tries anyway does not
    // start, without ending the process.
    struct rlimit before {};
    QCOMPARE(::getrlimit(RLIMIT_AS, &before), 0);
    const qint64 inUse = addressSpaceInUse();
    QVERIFY(inUse > 0);
    struct rlimit limited = before;
    limited.rlim_cur = rlim_t(inUse + NoiseNetwork::kAddressSpace + (qint64(1) << 30));
    QVERIFY(before.rlim_max == RLIM_INFINITY || before.rlim_max >= limited.rlim_cur);
    QCOMPARE(::setrlimit(RLIMIT_AS, &limited), 0);
    const auto restore = qScopeGuard([&before] { ::setrlimit(RLIMIT_AS, &before); });
    QCOMPARE(NoiseNetwork::instancesAllowed(), 1);
    for (int copy = 0; copy < 3; ++copy) {
        NoiseNetwork network;
        QString error;
        QVERIFY2(network.start(2, &error), qPrintable(error));
    }
    constexpr size_t taken = size_t(3) << 30;
    void* const room = ::mmap(nullptr, taken, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    QVERIFY(room != MAP_FAILED);
    const auto giveBack = qScopeGuard([room] { ::munmap(room, taken); });
    QCOMPARE(NoiseNetwork::instancesAllowed(), 0);
    NoiseNetwork network;
    QString error;
    QVERIFY(!network.start(1, &error));
    QVERIFY2(error.contains(QLatin1String("leaves the network no room")), qPrintable(error));
}

void tst_DeepFilter::neverAbortsUnderLimits_data()
{
    // Of "short" (1 s mono), "short too", "stereo" (1 s) and "long" (41 s stereo at 2 kHz).
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("threads");
    QTest::addColumn<qint64>("addressSpaceMib");
    QTest::addColumn<qint64>("stackMib");
    QTest::addColumn<qint64>("fileSizeKib");
    // "network": written, with the network; "as with threads": written as when the threads
    // can be had; "failed": status 1, one line, nothing left in the output folder.
    QTest::addColumn<QString>("outcome");

    static const struct
    {
        const char* name;
        const char* inputs;
        int threads;
        qint64 addressSpaceMib;
        qint64 stackMib;
        qint64 fileSizeKib;
        const char* outcome;
    } cases[] = {
        // The second file's copy found the first one's reservation still held ("os_mmap
        // failed", status 134).
        {"two files, room for one copy of the network", "short,short too", 1, 12 * 1024, 0, 0, "network"},
        // The second pass could not make its thread: an uncaught std::system_error, status
        // 134, and the partial output left in the folder.
        {"the second pass after a copy of the network, threads of 2 GiB", "stereo", 2, 9728, 2048, 0, "network"},
        {"no thread to be had", "long", 4, 2048, 4096, 0, "as with threads"},
        // Killed by SIGXFSZ, the partial output left.
        {"a file size limit", "short", 1, 0, 0, 50, "failed"},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.name) << QString::fromLatin1(c.inputs).split(QLatin1Char(',')) << c.threads << c.addressSpaceMib
                              << c.stackMib << c.fileSizeKib << QString::fromLatin1(c.outcome);
    }
}

void tst_DeepFilter::neverAbortsUnderLimits()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, threads);
    QFETCH(qint64, addressSpaceMib);
    QFETCH(qint64, stackMib);
    QFETCH(qint64, fileSizeKib);
    QFETCH(QString, outcome);
    // White noise as 32-bit floats, made here: no ffmpeg to wait for.
    static const QHash<QString, std::tuple<int, int, double>> kinds{// rate, channels, seconds
                                                                    {QStringLiteral("short"), {48000, 1, 1.0}},
                                                                    {QStringLiteral("short too"), {48000, 1, 1.0}},
                                                                    {QStringLiteral("stereo"), {48000, 2, 1.0}},
                                                                    {QStringLiteral("long"), {2000, 2, 41.0}}};
    QStringList paths;
    QStringList names;
    for (const QString& input : std::as_const(inputs)) {
        const QString name =
            QStringLiteral("limited-%1.wav").arg(QString(input).replace(QLatin1Char(' '), QLatin1Char('-')));
        const QString path = media.filePath(name);
        const auto [rate, channels, seconds] = kinds.value(input);
        std::mt19937 random(uint(paths.size()) + 1);
        std::uniform_real_distribution<double> noise(-0.05, 0.05);
        std::vector<double> samples(size_t(seconds * rate) * size_t(channels));
        for (double& sample : samples)
            sample = noise(random);
        QVERIFY(ov::test::writeFile(path, floatWav(samples, rate, channels, 32)));
        paths << path;
        names << name;
    }
    const Limits limits{addressSpaceMib << 20, stackMib << 20, fileSizeKib << 10};
    QTemporaryDir out;
    const LimitedRun run =
        runUnderLimits(kNatural + QStringList{QStringLiteral("-v"), QStringLiteral("-o"), out.path()} + paths, limits,
                       threads);
    const QString ended =
        QStringLiteral("status %1, signal %2: %3").arg(run.exitCode).arg(run.signal).arg(run.standardError);
    const QStringList left = QDir(out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    if (outcome == QLatin1String("failed")) {
        QVERIFY2(run.exitCode == kExitFailure, qPrintable(ended));
        const QStringList errors = run.standardError.split(QLatin1Char('\n')).filter(QLatin1String("error"));
        QVERIFY2(errors.size() == 1 && errors.first().startsWith(QLatin1String("deep-filter: error: ")),
                 qPrintable(ended));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
        return;
    }
    QVERIFY2(run.exitCode == kExitSuccess, qPrintable(ended));
    QStringList written = names;
    written.sort();
    QCOMPARE(left, written);
    for (int i = 0; i < paths.size(); ++i) {
        WavFormat before;
        WavFormat after;
        QString error;
        QVERIFY2(readWavFormat(paths.at(i), &before, &error), qPrintable(error));
        QVERIFY2(readWavFormat(out.filePath(names.at(i)), &after, &error), qPrintable(error));
        QCOMPARE(after.frameCount, before.frameCount);
    }
    if (outcome == QLatin1String("network")) {
        QCOMPARE(run.standardError.count(QLatin1String("with the network")), paths.size());
        return;
    }
    // Fewer threads than asked for, the same output.
    QTemporaryDir withThreads;
    const LimitedRun reference = runUnderLimits(
        kNatural + QStringList{QStringLiteral("-o"), withThreads.path()} + paths, Limits{limits.addressSpace}, threads);
    QVERIFY2(reference.exitCode == kExitSuccess, qPrintable(reference.standardError));
    for (const QString& name : std::as_const(names))
        QCOMPARE(ov::test::contents(out.filePath(name)), ov::test::contents(withThreads.filePath(name)));
}

void tst_DeepFilter::threadsFromTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("value"); // of OV_DEEP_FILTER_THREADS; empty: not set
    QTest::addColumn<int>("threads");      // 0: the cores the test may use

    QTest::newRow("not set") << QByteArray() << 0;
    QTest::newRow("one") << QByteArray("1") << 1;
    QTest::newRow("three") << QByteArray("3") << 3;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("not a number") << QByteArray("many") << 0;
    QTest::newRow("more than it takes") << QByteArray("100000") << kMostThreads;
}

void tst_DeepFilter::threadsFromTheEnvironment()
{
    QFETCH(QByteArray, value);
    QFETCH(int, threads);
    cpu_set_t cores;
    CPU_ZERO(&cores);
    QCOMPARE(::sched_getaffinity(0, sizeof(cores), &cores), 0);
    if (threads == 0)
        threads = CPU_COUNT(&cores);
    const QByteArray before = qgetenv("OV_DEEP_FILTER_THREADS");
    if (value.isEmpty())
        qunsetenv("OV_DEEP_FILTER_THREADS");
    else
        qputenv("OV_DEEP_FILTER_THREADS", value);
    const int found = threadCount();
    if (before.isEmpty())
        qunsetenv("OV_DEEP_FILTER_THREADS");
    else
        qputenv("OV_DEEP_FILTER_THREADS", before);
    QCOMPARE(found, threads);
}

void tst_DeepFilter::cutsAFileIntoPieces_data()
{
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<qint64>("grain");
    QTest::addColumn<qint64>("least");
    QTest::addColumn<QList<qint64>>("starts");

    QTest::newRow("even pieces") << qint64(100) << 4 << qint64(1) << qint64(10) << QList<qint64>{0, 25, 50, 75};
    QTest::newRow("as many as are long enough") << qint64(100) << 4 << qint64(1) << qint64(30)
                                                << QList<qint64>{0, 33, 66};
    QTest::newRow("at the grain") << qint64(100) << 4 << qint64(8) << qint64(10) << QList<qint64>{0, 24, 48, 72};
    QTest::newRow("a grain wider than a piece") << qint64(100) << 4 << qint64(40) << qint64(10)
                                                << QList<qint64>{0, 40};
    QTest::newRow("the last piece too short") << qint64(35) << 2 << qint64(16) << qint64(16) << QList<qint64>{0, 16};
    QTest::newRow("shorter than a piece") << qint64(9) << 8 << qint64(1) << qint64(10) << QList<qint64>{0};
    QTest::newRow("empty") << qint64(0) << 8 << qint64(1) << qint64(10) << QList<qint64>{0};
    QTest::newRow("one piece asked for") << qint64(1000) << 1 << qint64(1) << qint64(10) << QList<qint64>{0};
}

void tst_DeepFilter::cutsAFileIntoPieces()
{
    QFETCH(qint64, frames);
    QFETCH(int, pieces);
    QFETCH(qint64, grain);
    QFETCH(qint64, least);
    QTEST(pieceStarts(frames, pieces, grain, least), "starts");

    // Channels side by side first, the rest of the threads for pieces.
    static const struct
    {
        int channels;
        int threads;
        int pieces;
        int team;
    } sharings[] = {{1, 8, 8, 1}, {2, 8, 4, 2}, {3, 8, 2, 3}, {16, 8, 1, 8}, {1, 1, 1, 1}, {4, 2, 1, 2}};
    for (const auto& sharing : sharings) {
        const Sharing found = shareThreads(sharing.channels, sharing.threads);
        QCOMPARE(found.pieces, sharing.pieces);
        QCOMPARE(found.team, sharing.team);
    }
}

void tst_DeepFilter::sideBySideStaysTheOneThreadResult_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("threads");
    QTest::addColumn<double>("mostDifferenceDb"); // below the one-thread output

    // 44 s in two pieces of 22 s: the second piece's network starts 20 s early, its estimator
    // 2 s early and where the noise tracker of a pass from the start stands. The result stays
    // within the bound the README states: 40 dB below the output (measured 60 dB and more on
    // recordings of one kind of noise).
    QTest::newRow("two pieces, natural") << QStringLiteral("long") << kNatural << 4 << -40.0;
    QTest::newRow("two pieces, strong") << QStringLiteral("long") << kStrong << 4 << -40.0;
    // The noise rises by 20 dB at 12 s: a tracker takes tens of seconds to follow that, and
    // a piece whose tracker started afresh from the learned noise came out 14 dB below.
    QTest::newRow("the noise rising before a piece") << QStringLiteral("rising") << kStrong << 4 << -40.0;
    // Channels side by side are the one-thread result, bit for bit.
    QTest::newRow("two channels side by side") << QStringLiteral("loudStereo") << kStrong << 2 << -qInf();
}

void tst_DeepFilter::sideBySideStaysTheOneThreadResult()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, options);
    QFETCH(int, threads);
    QFETCH(double, mostDifferenceDb);
    QString input = loudStereo();
    if (fixture != QLatin1String("loudStereo")) {
        input = media.filePath(fixture + QStringLiteral(".wav"));
        // The noisy speech four times over, and for "rising" pink noise 20 dB louder from 12 s.
        const QString noise = fixture == QLatin1String("long")
                                  ? QStringLiteral("anullsrc=r=48000:cl=mono:d=44")
                                  : QStringLiteral("anoisesrc=color=pink:amplitude=0.3:r=48000:seed=5:d=44,"
                                                   "volume=enable='lt(t,12)':volume=0");
        if (!QFileInfo::exists(input)) {
            QVERIFY2(media.runFfmpeg({QStringLiteral("-stream_loop"), QStringLiteral("3"), QStringLiteral("-i"), noisy(),
                                      QStringLiteral("-filter_complex"),
                                      noise + QStringLiteral("[n];[0:a][n]amix=inputs=2:duration=first:normalize=0"),
                                      QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), input}),
                     qPrintable(media.lastError()));
        }
    }
    // Both at once.
    QTemporaryDir one;
    QTemporaryDir many;
    QProcess alone;
    QProcess sideBySide;
    for (const auto& [process, folder, count] :
         {std::tuple{&alone, one.path(), 1}, std::tuple{&sideBySide, many.path(), threads}}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OV_DEEP_FILTER_THREADS"), QString::number(count));
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(DEEP_FILTER_PROGRAM), options + QStringList{QStringLiteral("-o"), folder, input});
    }
    QVERIFY(ov::test::finishes(alone, 60000) && ov::test::finishes(sideBySide, 60000));
    QVERIFY2(alone.exitCode() == kExitSuccess && sideBySide.exitCode() == kExitSuccess,
             qPrintable(QString::fromLocal8Bit(alone.readAllStandardError() + sideBySide.readAllStandardError())));
    const QString name = QFileInfo(input).fileName();
    const std::vector<float>& reference = samplesOf(QDir(one.path()).filePath(name));
    const std::vector<float>& result = samplesOf(QDir(many.path()).filePath(name));
    QCOMPARE(result.size(), reference.size());
    const double difference = differenceDb(reference, result);
    QVERIFY2(difference <= mostDifferenceDb, qPrintable(QStringLiteral("%1 dB below the output").arg(-difference)));
}

void tst_DeepFilter::theDenseLayersComputeWhatTheModuleDoes_data()
{
    QTest::addColumn<bool>("sparse");
    QTest::addColumn<bool>("bias");
    QTest::addColumn<bool>("diag");
    QTest::addColumn<bool>("floatWeights");

    QTest::newRow("dense") << false << false << false << false;
    QTest::newRow("dense with a bias") << false << true << false << false;
    QTest::newRow("sparse with a bias") << true << true << false << false;
    QTest::newRow("sparse with a bias and a diag") << true << true << true << false;
    QTest::newRow("float weights: the module's own") << false << true << false << true;
}

void tst_DeepFilter::theDenseLayersComputeWhatTheModuleDoes()
{
    // A layer laid out in a memory as the module lays it out, worked by the native code and,
    // step by step, as the module's code works it.
    QFETCH(bool, sparse);
    QFETCH(bool, bias);
    QFETCH(bool, diag);
    QFETCH(bool, floatWeights);
    constexpr int inputs = 24;
    constexpr int outputs = 3 * inputs; // a GRU's three gates, which the diag needs
    constexpr uint32_t layer = 64;
    constexpr uint32_t in = 1024;
    constexpr uint32_t out = 2048;
    constexpr uint32_t biasAt = 4096;
    constexpr uint32_t scaleAt = 8192;
    constexpr uint32_t diagAt = 12288;
    constexpr uint32_t indexAt = 16384;
    constexpr uint32_t weightsAt = 20480;
    constexpr uint32_t stack = 60000;
    std::vector<uint8_t> memory(65536, 0);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    const auto putWord = [&memory](uint32_t at, uint32_t value) { std::memcpy(memory.data() + at, &value, 4); };
    const auto putFloat = [&memory](uint32_t at, float value) { std::memcpy(memory.data() + at, &value, 4); };
    const auto getFloat = [&memory](uint32_t at) {
        float value;
        std::memcpy(&value, memory.data() + at, 4);
        return value;
    };
    putWord(layer, bias ? biasAt : 0);
    putWord(layer + 8, weightsAt);
    putWord(layer + 12, floatWeights ? weightsAt : 0);
    putWord(layer + 16, sparse ? indexAt : 0);
    putWord(layer + 20, diag ? diagAt : 0);
    putWord(layer + 24, scaleAt);
    putWord(layer + 28, inputs);
    putWord(layer + 32, outputs);
    // Inputs in and beyond -1..1 (their 8-bit values wrap), and one not a number.
    for (int j = 0; j < inputs; ++j)
        putFloat(in + 4 * j, j == 5 ? std::numeric_limits<float>::quiet_NaN() : 1.6f * uniform(random));
    for (int i = 0; i < outputs; ++i) {
        putFloat(biasAt + 4 * i, uniform(random));
        putFloat(scaleAt + 4 * i, 0.01f * uniform(random));
        putFloat(diagAt + 4 * i, uniform(random));
    }
    // Sparse: each block of 8 outputs takes some of the groups of 4 inputs.
    std::vector<std::vector<int>> groups;
    uint32_t at = indexAt;
    for (int i = 0; i < outputs; i += 8) {
        std::vector<int> taken;
        for (int j = 0; j < inputs; j += 4) {
            if (!sparse || (i / 8 + j / 4) % 3 != 0)
                taken.push_back(j);
        }
        if (sparse) {
            putWord(at, uint32_t(taken.size()));
            at += 4;
            for (int j : taken) {
                putWord(at, uint32_t(j));
                at += 4;
            }
        }
        groups.push_back(taken);
    }
    std::uniform_int_distribution<int> weight(-128, 127);
    for (uint32_t w = weightsAt; w < weightsAt + 8192; ++w)
        memory[w] = uint8_t(weight(random));
    const std::vector<uint8_t> before = memory;

    // The module's steps, one value at a time.
    std::vector<float> expected(outputs, 0.0f);
    std::vector<int8_t> x(inputs);
    for (int j = 0; j < inputs; ++j) {
        const double rounded = std::floor(double(getFloat(in + 4 * j) * 127.0f) + 0.5);
        const uint32_t whole = std::fabs(rounded) < 2147483648.0 ? uint32_t(int32_t(rounded)) : 0x80000000u;
        x[size_t(j)] = int8_t(uint8_t(whole & 0xff));
    }
    const int8_t* w = reinterpret_cast<const int8_t*>(memory.data() + weightsAt);
    for (int i = 0; i < outputs; i += 8) {
        for (int j : groups[size_t(i / 8)]) {
            for (int r = 0; r < 8; ++r) {
                const int sum = w[4 * r] * x[size_t(j)] + w[4 * r + 1] * x[size_t(j) + 1] + w[4 * r + 2] * x[size_t(j) + 2]
                                + w[4 * r + 3] * x[size_t(j) + 3];
                expected[size_t(i + r)] += float(sum);
            }
            w += 32;
        }
    }
    for (int i = 0; i < outputs; ++i) {
        expected[size_t(i)] = getFloat(scaleAt + 4 * i) * expected[size_t(i)];
        if (bias)
            expected[size_t(i)] = getFloat(biasAt + 4 * i) + expected[size_t(i)];
    }
    for (int j = 0; diag && j < inputs; ++j) {
        for (int k = 0; k < 3; ++k)
            expected[size_t(j + k * inputs)] += getFloat(diagAt + 4 * (j + k * inputs)) * getFloat(in + 4 * j);
    }

    const int done = ov_rnnoise_linear(memory.data(), stack, layer, out, in);
    if (floatWeights) {
        // Left to the module, untouched.
        QCOMPARE(done, 0);
        QVERIFY(memory == before);
        return;
    }
    QCOMPARE(done, 1);
    for (int i = 0; i < outputs; ++i) {
        const float found = getFloat(out + 4 * i);
        QVERIFY2(std::memcmp(&found, &expected[size_t(i)], 4) == 0,
                 qPrintable(QStringLiteral("output %1: %2, not %3").arg(i).arg(found).arg(expected[size_t(i)])));
    }
    // The 8-bit inputs lie where the module keeps them, below its stack pointer.
    QVERIFY(std::memcmp(memory.data() + stack - 2048, x.data(), inputs) == 0);
}

void tst_DeepFilter::theNetworksLicencesLieBesideIt()
{
    // RNNoise's licence asks that a binary reproduce its notice and conditions; the npm
    // package that brings it is Apache-2.0. Both lie beside the program where it is built (and
    // are installed beside it, tools/deep-filter/CMakeLists.txt).
    const QDir tools = QFileInfo(QStringLiteral(DEEP_FILTER_PROGRAM)).dir();
    const QByteArray notice = ov::test::contents(tools.filePath(QStringLiteral("deep-filter-rnnoise.COPYING")));
    QVERIFY2(notice.startsWith("Copyright (c) 2007-2017, 2024 Jean-Marc Valin\n"), notice.left(200).constData());
    QVERIFY(notice.contains("Redistributions in binary form must reproduce the above copyright\nnotice"));
    QVERIFY(notice.contains("Xiph.Org Foundation"));
    const QByteArray licence = ov::test::contents(tools.filePath(QStringLiteral("deep-filter-rnnoise-wasm.LICENSE")));
    QVERIFY(licence.contains("Apache License") && licence.contains("Version 2.0, January 2004"));
}

void tst_DeepFilter::aStopLeavesNoPartialOutput_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("secondOfTwo"); // stopped while it denoises the second of two files

    const struct
    {
        const char* name;
        int signal;
        bool secondOfTwo;
    } cases[] = {
        // Each left its hidden .deep-filter-XXXXXX.wav in the output folder.
        {"SIGINT", SIGINT, false},
        {"SIGTERM", SIGTERM, false},
        {"SIGHUP", SIGHUP, false},
        {"SIGINT, second of two files", SIGINT, true},
        {"SIGTERM, second of two files", SIGTERM, true},
        {"SIGHUP, second of two files", SIGHUP, true},
        // Each ended the program by the signal, as now, and left its partial output too.
        {"SIGQUIT", SIGQUIT, false},
        {"SIGQUIT, second of two files", SIGQUIT, true},
        {"SIGUSR1", SIGUSR1, false},
        {"SIGUSR2", SIGUSR2, false},
        {"SIGALRM", SIGALRM, false},
        {"SIGVTALRM", SIGVTALRM, false},
        {"SIGPROF", SIGPROF, false},
        {"SIGPIPE", SIGPIPE, false},
        {"SIGXCPU", SIGXCPU, false},
        {"SIGPOLL", SIGPOLL, false},
        {"SIGPWR", SIGPWR, false},
        {"SIGSTKFLT", SIGSTKFLT, false},
        {"SIGRTMIN", SIGRTMIN, false},
        {"SIGRTMAX", SIGRTMAX, false},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.signal << c.secondOfTwo;
}

void tst_DeepFilter::aStopLeavesNoPartialOutput()
{
    // Ctrl-C, kill, a closed terminal, Ctrl-\ and every other signal that ends a program from
    // outside take the partial output away, and the program ends by the signal; a file
    // finished before the stop stays.
    QFETCH(int, signal);
    QFETCH(bool, secondOfTwo);
    // White noise as 32-bit floats, made here: no ffmpeg to wait for.
    const auto noise = [this](const QString& name, double seconds) {
        const QString path = media.filePath(name);
        if (QFileInfo::exists(path))
            return path;
        std::mt19937 random(7);
        std::uniform_real_distribution<double> sample(-0.05, 0.05);
        std::vector<double> samples(size_t(seconds * 48000));
        for (double& value : samples)
            value = sample(random);
        return ov::test::writeFile(path, floatWav(samples, 48000, 1, 32)) ? path : QString();
    };
    // Three minutes: its second pass, which writes the partial output, takes a second and more
    // on one thread.
    const QString longer = noise(QStringLiteral("stopped-long.wav"), 180.0);
    const QString shorter = noise(QStringLiteral("stopped-short.wav"), 1.0);
    QVERIFY(!longer.isEmpty() && !shorter.isEmpty());
    const QStringList inputs = secondOfTwo ? QStringList{shorter, longer} : QStringList{longer};
    const QString finished = QFileInfo(shorter).fileName();

    QTemporaryDir out;
    const QDir folder(out.path());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OV_DEEP_FILTER_THREADS"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([] {
        // No room for the network: the first pass is over soon, and the second, which writes
        // the partial output, takes most of the run. Every signal at its default action and
        // none held back, whatever this test was started with; no core file where SIGQUIT's
        // or SIGXCPU's default action would write one.
        const struct rlimit limit{rlim_t(4) << 30, rlim_t(4) << 30};
        ::setrlimit(RLIMIT_AS, &limit);
        const struct rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        for (int stop = 1; stop < NSIG; ++stop)
            ::signal(stop, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
    });
    process.start(QStringLiteral(DEEP_FILTER_PROGRAM), kStrong + QStringList{QStringLiteral("-o"), out.path()} + inputs);
    const auto partials = [&folder] {
        return folder.entryList({QStringLiteral(".deep-filter-*")}, QDir::Files | QDir::Hidden);
    };
    // The long file's partial output is there from when its second pass begins.
    OV_TRY_VERIFY(process.state() == QProcess::NotRunning
                      || (!partials().isEmpty() && (!secondOfTwo || folder.exists(finished))),
                  30000);
    QVERIFY2(process.state() == QProcess::Running,
             qPrintable(QStringLiteral("it ended before the stop: ") + QString::fromLocal8Bit(process.readAllStandardError())));
    QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
    QVERIFY(ov::test::finishes(process));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(process.exitCode(), signal);
    const QStringList left = folder.entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(left.join(QLatin1Char(' ')), secondOfTwo ? finished : QString());
    if (secondOfTwo) {
        WavFormat before;
        WavFormat after;
        QString error;
        QVERIFY2(readWavFormat(shorter, &before, &error), qPrintable(error));
        QVERIFY2(readWavFormat(folder.filePath(finished), &after, &error), qPrintable(error));
        QCOMPARE(after.frameCount, before.frameCount);
    }
}

void tst_DeepFilter::constructorsThatThrowLeakNothing_data()
{
    QTest::addColumn<bool>("denoiser"); // SpectralDenoiser, else LearnedNoise
    QTest::addColumn<int>("sampleRate");

    QTest::newRow("spectral denoiser") << true << 48000;
    QTest::newRow("spectral denoiser, 8 kHz") << true << 8000;
    QTest::newRow("learned noise") << false << 48000;
}

void tst_DeepFilter::constructorsThatThrowLeakNothing()
{
    // Out of memory at each allocation a constructor makes in turn, those after FFTW's buffers
    // and plans included: what FFTW made is given back (the destructor does not run when the
    // constructor throws; every plan and buffer of a failed constructor stayed).
    QFETCH(bool, denoiser);
    QFETCH(int, sampleRate);
    const std::vector<double> noise(size_t(SpectralDenoiser::frameLength(sampleRate) / 2 + 1), 1e-6);
    DenoiserSettings settings;
    settings.sampleRate = sampleRate;
    const auto make = [&] {
        if (denoiser)
            SpectralDenoiser made(settings, noise);
        else
            LearnedNoise made(sampleRate);
    };
    const auto heldBytes = [] {
        const struct mallinfo2 held = ::mallinfo2();
        return qint64(held.uordblks + held.hblkhd);
    };
    const auto failingAt = [&make](long before) {
        allocationsBeforeFailure = before;
        bool threw = false;
        try {
            make();
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        allocationsBeforeFailure = -1;
        return threw;
    };
    // FFTW's planner keeps what it worked out for a length: once before anything is counted.
    // The allocator keeps up to seven freed blocks of each size at hand for the thread, and
    // counts them as held: they fill over the first few times a failure comes, and then stay.
    // Counted after that, 20 failures that each kept FFTW's plans and buffers (9 KB and more)
    // keep 180 KB and more; without a leak what is held moves by some tens of bytes.
    constexpr int kWarmUps = 10;
    constexpr int kRepeats = 20;
    constexpr qint64 kSlackBytes = 4096;
    make();
    int failures = 0;
    for (long before = 0; failingAt(before); ++before) {
        for (int repeat = 0; repeat < kWarmUps; ++repeat)
            QVERIFY(failingAt(before));
        const qint64 heldBefore = heldBytes();
        for (int repeat = 0; repeat < kRepeats; ++repeat)
            QVERIFY(failingAt(before));
        const qint64 kept = heldBytes() - heldBefore;
        ++failures;
        QVERIFY2(kept < kSlackBytes, qPrintable(QStringLiteral("allocation %1 failed %2 times: %3 bytes kept")
                                                    .arg(before)
                                                    .arg(kRepeats)
                                                    .arg(kept)));
    }
    // Every allocation failed in turn, up to the first construction that went through; none
    // did where another allocator stands in for this file's operator new (valgrind's, a
    // sanitiser's), and nothing was tried then.
    QVERIFY2(failures > 3, qPrintable(QString::number(failures)));
}

// The suite runs in parts side by side, one CTest test each (tests/tools/CMakeLists.txt):
// `tst_deepfilter --part <name>` runs one part, without it every function runs. Each
// function belongs to exactly one part; one that does not fails the suite at once.
namespace {

const struct
{
    const char* name;
    const char* functions;
} kParts[] = {
    {"units", "parsing usageErrorsExitWithTwo measuresWindowLevels quietestStretch attenuationLimitSetsTheFloor "
              "failuresExitWithOneAndAMessage namesStayFileNamesInTheirFolders keepsRateAndChannelsAndCreatesTheFolder "
              "refusesToWriteOverItsInput outputFollowsTheUmask needsNoOtherProgram resamplesWithoutDelay "
              "writesOnlyFiniteSamples memoryDoesNotGrowWithTheChannels aHeaderClaimingOneHertzHoldsNoMoreThanTheFile "
              "networkCopiesFollowTheFreeAddressSpace threadsFromTheEnvironment cutsAFileIntoPieces "
              "theDenseLayersComputeWhatTheModuleDoes theNetworksLicencesLieBesideIt constructorsThatThrowLeakNothing "
              "aStopLeavesNoPartialOutput"},
    {"files", "refusesHeadersItCannotHold keepsFormatLengthAndAlignment silentAndVeryShortInputs"},
    {"speech", "measuresTheFloorOfTheInput removesNoiseInPausesAndKeepsTheWords keepsTheSpeechUnderEveryNoise "
               "noiseBetweenDigitalSilencesIsHeard removesAMusicBedFromThePauses strongKeepsTheSpeechAtLowSnr "
               "theStartIsDenoisedAsTheRest"},
    {"clean", "leavesCleanSpeechUntouched outputIsAlignedWithTheInput stereoChannelsStayApart "
              "theNetworkRunsAndIsDeterministic"},
    {"silences", "digitalSilenceChangesNothingAfterIt"},
    {"sidebyside", "sideBySideStaysTheOneThreadResult neverAbortsUnderLimits"},
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    tst_DeepFilter test;
    QTEST_SET_MAIN_SOURCE_PATH
    QStringList arguments = app.arguments();
    QHash<QString, QString> partOf;
    for (const auto& part : kParts) {
        for (const QString& function : QString::fromLatin1(part.functions).split(QLatin1Char(' ')))
            partOf.insert(function, QString::fromLatin1(part.name));
    }
    const QMetaObject* meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QString name = QString::fromLatin1(method.name());
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private
            || name.endsWith(QLatin1String("_data")) || name == QLatin1String("initTestCase")
            || name == QLatin1String("cleanupTestCase"))
            continue;
        if (!partOf.contains(name)) {
            std::fprintf(stderr, "tst_deepfilter: %s is in no part (kParts)\n", qPrintable(name));
            return 1;
        }
    }
    const qsizetype at = arguments.indexOf(QLatin1String("--part"));
    if (at >= 0) {
        const QString part = arguments.value(at + 1);
        arguments.remove(at, std::min<qsizetype>(2, arguments.size() - at));
        const QStringList functions = partOf.keys(part);
        if (functions.isEmpty()) {
            std::fprintf(stderr, "tst_deepfilter: no part named '%s'\n", qPrintable(part));
            return 1;
        }
        arguments += functions;
    }
    return QTest::qExec(&test, arguments);
}

#include "tst_deepfilter.moc"
