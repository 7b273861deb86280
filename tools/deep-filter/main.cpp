// deep-filter: removes background noise from WAV files behind the command line of
// DeepFilterNet's deep-filter 0.5.6, with a trained network (RNNoise, NoiseNetwork.h) joined
// to a spectral estimator of its own (SpectralDenoiser.h). For each input a first pass finds
// the quietest stretch and runs the network over every channel; the second learns the
// noise's spectrum from the stretch, follows the noise through the whole file and takes it
// out where the estimator and the network together find it, and writes <output dir>/<input
// file name> at the input's sample rate, channel count and sample format, as long as the
// input and, with -D, aligned with it. It starts no other program. A real deep-filter
// 0.5.6 can take its place.
#include "DeepFilterCommand.h"
#include "SideBySide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <exception>
#include <new>

#include <sys/stat.h>
#include <unistd.h>

using namespace ov::deepfilter;

namespace {

// The last resort when a library gives up and calls abort(): FFTW does when it cannot
// allocate while planning, and so does an exception nothing could catch. The partial output
// of the file being denoised is removed and the program ends as on any failure, with status 1
// and a line of its own. The handler only reads what was made before it was armed, and calls
// only what is safe in a signal handler.
std::atomic<bool> lastResortArmed{false};
QByteArray lastResortPartial; // encoded path; empty: no partial output yet
QByteArray lastResortLine;

extern "C" void endAfterAbort(int)
{
    static const char stopped[] = "deep-filter: error: stopped by a library it uses (out of memory, most likely)\n";
    if (lastResortArmed.load()) {
        if (!lastResortPartial.isEmpty())
            ::unlink(lastResortPartial.constData());
        [[maybe_unused]] const ssize_t written =
            ::write(STDERR_FILENO, lastResortLine.constData(), size_t(lastResortLine.size()));
    } else {
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, stopped, sizeof(stopped) - 1);
    }
    ::_exit(kExitFailure);
}

// Arms the last resort for one input file while it lives.
class LastResort
{
public:
    explicit LastResort(const QString& given)
    {
        lastResortPartial.clear();
        lastResortLine = QStringLiteral("deep-filter: error: denoising '%1' failed: stopped by a library it uses (out "
                                        "of memory, most likely)\n")
                             .arg(given)
                             .toLocal8Bit();
        lastResortArmed = true;
    }
    ~LastResort() { lastResortArmed = false; }
    LastResort(const LastResort&) = delete;
    LastResort& operator=(const LastResort&) = delete;

    // The partial output to remove (empty: none any more).
    void setPartial(const QString& path)
    {
        lastResortArmed = false;
        lastResortPartial = QFile::encodeName(path);
        lastResortArmed = true;
    }
};

void say(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

int fail(const QString& text)
{
    say(QStringLiteral("deep-filter: error: ") + text);
    return kExitFailure;
}

bool sameFile(const QString& first, const QString& second)
{
    struct stat a {};
    struct stat b {};
    if (::stat(QFile::encodeName(first).constData(), &a) != 0
        || ::stat(QFile::encodeName(second).constData(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString describe(const Plan& plan, const Analysis& analysis, int sampleRate)
{
    const QString network = analysis.network.empty()
                                ? QStringLiteral("without the network (%1)").arg(analysis.withoutNetwork)
                                : QStringLiteral("with the network");
    if (!plan.noise.found && !plan.networkHearsNoise)
        return QStringLiteral("noise floor %1 dB (no noise to learn: digital silence in the pauses), copied, %2")
            .arg(QString::number(kSilenceDb, 'f', 1), network);
    QString text = QStringLiteral("noise floor %1 dB, learned from %2 s to %3 s")
                       .arg(QString::number(plan.noise.levelDb, 'f', 1),
                            QString::number(double(plan.noise.startSample) / sampleRate, 'f', 2),
                            QString::number(double(plan.noise.endSample) / sampleRate, 'f', 2));
    if (!plan.noise.found)
        text += QStringLiteral(" (the network hears noise between digital silences)");
    if (!plan.denoise)
        return text + QStringLiteral(", copied");
    text += QStringLiteral(", gain floor %1 dB, %2").arg(QString::number(plan.gainFloorDb, 'f', 1), network);
    if (plan.compensateDelay)
        return text + QStringLiteral(", aligned with the input");
    return text + QStringLiteral(", %1 samples late").arg(plan.latencySamples);
}

int enhance(const Options& options, const Work& work, const QString& outputDir, const QString& given)
{
    LastResort lastResort(given);
    const QString input = absolutePath(given);
    if (!QFileInfo(input).isFile())
        return fail(QStringLiteral("input file '%1' does not exist").arg(given));

    WavFormat format;
    QString error;
    if (!readWavFormat(input, &format, &error))
        return fail(error);

    const QString output = pathIn(outputDir, fileNameOf(input));
    if (sameFile(input, output))
        return fail(QStringLiteral("the output '%1' would replace its input").arg(output));

    Analysis analysis;
    if (!analyse(input, work, true, &analysis, &error))
        return fail(QStringLiteral("measuring the noise of '%1' failed: %2").arg(given, error));
    const AbsurdSamples& absurd = analysis.absurd;
    if (absurd.notNumbers > 0 || absurd.tooLoud > 0) {
        QStringList what;
        if (absurd.notNumbers > 0) {
            what << (absurd.notNumbers == 1
                         ? QStringLiteral("1 sample that is not a finite number, read as silence,")
                         : QStringLiteral("%1 samples that are not finite numbers, read as silence,").arg(absurd.notNumbers));
        }
        if (absurd.tooLoud > 0) {
            what << (absurd.tooLoud == 1 ? QStringLiteral("1 sample") : QStringLiteral("%1 samples").arg(absurd.tooLoud))
                        + QStringLiteral(" beyond 60 dB above full scale, clamped there,");
        }
        say(QStringLiteral("deep-filter: warning: '%1' holds %2 the first at %3 s")
                .arg(given, what.join(QStringLiteral(" and ")),
                     QString::number(double(absurd.firstFrame) / format.sampleRate, 'f', 3)));
    }
    const Plan plan = planFor(options, analysis.noise, format.sampleRate, networkHearsNoise(analysis.network));
    if (options.verbosity > 0)
        say(QStringLiteral("%1: %2").arg(given, describe(plan, analysis, format.sampleRate)));

    // Written beside the output and moved over it only when complete.
    QTemporaryFile partial(pathIn(outputDir, QStringLiteral(".deep-filter-XXXXXX.wav")));
    if (!partial.open())
        return fail(QStringLiteral("cannot write into '%1': %2").arg(outputDir, partial.errorString()));
    partial.close();
    lastResort.setPartial(partial.fileName());
    if (!denoiseFile(input, partial.fileName(), plan, analysis, work, &error))
        return fail(QStringLiteral("denoising '%1' failed: %2").arg(given, error));
    if (std::rename(QFile::encodeName(partial.fileName()).constData(),
                    QFile::encodeName(output).constData()) != 0) {
        return fail(QStringLiteral("cannot write '%1'").arg(output));
    }
    lastResort.setPartial(QString());
    partial.setAutoRemove(false);
    if (options.verbosity > 0)
        say(QStringLiteral("%1: written to %2").arg(given, output));
    return kExitSuccess;
}

} // namespace

int main(int argc, char** argv)
{
    struct sigaction onAbort {};
    onAbort.sa_handler = endAfterAbort;
    sigemptyset(&onAbort.sa_mask);
    onAbort.sa_flags = SA_RESETHAND;
    ::sigaction(SIGABRT, &onAbort, nullptr);
    // A limit on the size of a file (ulimit -f) then fails the write that passes it, which
    // ends the file as any write that fails, instead of killing the program over its
    // partial output.
    ::signal(SIGXFSZ, SIG_IGN);

    QCoreApplication app(argc, argv);
    const ParseResult parsed = parseArguments(app.arguments().mid(1));
    if (!parsed.error.isEmpty()) {
        say(QStringLiteral("deep-filter: error: ") + parsed.error + QStringLiteral("\n\n") + usage());
        return kExitUsage;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(usage().toLocal8Bit().constData(), stdout);
        return kExitSuccess;
    }

    const QString outputDir = absolutePath(options.outputDir);
    if (!QDir().mkpath(outputDir))
        return fail(QStringLiteral("cannot create the output folder '%1'").arg(options.outputDir));

    Work work;
    work.threads = threadCount();
    work.scratchFolder = outputDir;
    int status = kExitSuccess;
    for (const QString& input : options.inputs) {
        // What the system refuses on the way (memory, most likely) ends this file with a
        // message, its partial output taken away as the stack unwinds; the next file is tried.
        int result = kExitFailure;
        try {
            result = enhance(options, work, outputDir, input);
        } catch (const std::bad_alloc&) {
            result = fail(QStringLiteral("denoising '%1' failed: out of memory").arg(input));
        } catch (const std::exception& exception) {
            result = fail(QStringLiteral("denoising '%1' failed: %2")
                              .arg(input, QString::fromLocal8Bit(exception.what()).simplified()));
        }
        if (result != kExitSuccess)
            status = kExitFailure;
    }
    return status;
}
