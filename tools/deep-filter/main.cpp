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
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>

#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ov::deepfilter;

namespace {

// The hidden partial output of the file being denoised, for the signal handlers below: its
// encoded path, copied in before `partialKnown` says it is there and read only by them. Only
// the main thread changes it, with the stop signals held back (StopsHeldBack), so the handler
// for a stop, which runs on the main thread, never sees it half written.
char partialPath[PATH_MAX];
std::atomic<bool> partialKnown{false};
pthread_t mainThread;

// The stop signals: those whose default action ends the program and that come from outside
// it rather than from a fault of its own. A stop ends the program as the signal would, with
// its partial output removed first.
constexpr int kStopSignals[] = {
    SIGINT, SIGTERM, SIGHUP, // Ctrl-C, kill's default, a terminal that closed
    SIGQUIT,                 // Ctrl-\ (with a core dump where the limit allows one, as by default)
    SIGUSR1, SIGUSR2,
    SIGALRM, SIGVTALRM, SIGPROF, // timers, which execve keeps (an alarm set before the start)
    SIGPIPE,                     // standard error into a pipe that nobody reads any more
    SIGXCPU,                     // the soft limit on processor time (ulimit -St)
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
// Not stops: the faults (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGSYS, SIGTRAP) end the program as
// the system ends it, with nothing run in a process whose state can no longer be trusted, the
// path of its partial output included; SIGABRT has a handler of its own (endAfterAbort), and
// SIGXFSZ is ignored (main). SIGKILL and SIGSTOP cannot be handled.

// Calls `call` with each stop signal: those above, and every real-time signal, whose default
// action ends the program too.
template<typename Call>
void forEachStop(Call&& call)
{
    for (const int stop : kStopSignals)
        call(stop);
    for (int stop = SIGRTMIN; stop <= SIGRTMAX; ++stop)
        call(stop);
}

sigset_t stopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    forEachStop([&set](int stop) { sigaddset(&set, stop); });
    return set;
}

// Holds back the stop signals on this thread while it lives: a stop that comes meanwhile
// waits and is handled when it ends. Other threads hand a stop on to the main thread (see
// endAfterStop), so on the main thread this holds back every stop of the process.
class StopsHeldBack
{
public:
    StopsHeldBack()
    {
        const sigset_t stops = stopSignals();
        ::pthread_sigmask(SIG_BLOCK, &stops, &before);
    }
    ~StopsHeldBack() { ::pthread_sigmask(SIG_SETMASK, &before, nullptr); }
    StopsHeldBack(const StopsHeldBack&) = delete;
    StopsHeldBack& operator=(const StopsHeldBack&) = delete;

private:
    sigset_t before;
};

// Any stop signal (kStopSignals): the partial output is removed and the program ends by the
// same signal, as it would without the handler (a shell shows 128 + its number; SIGQUIT and
// SIGXCPU also dump core where the limit allows it, as by default). A file already
// moved to its own name stays: the move and the forgetting of the path happen with the stop
// signals held back. Only what is safe in a signal handler is called.
extern "C" void endAfterStop(int signal)
{
    const int savedErrno = errno;
    // A stop that lands on a helper thread waits for the main thread, which may be holding
    // stops back while it moves the output into place.
    if (!::pthread_equal(::pthread_self(), mainThread)) {
        ::pthread_kill(mainThread, signal);
        errno = savedErrno;
        return;
    }
    if (partialKnown.load())
        ::unlink(partialPath);
    ::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal); // not reached: the signal ends the program
}

// Handles the stop signals, from before any thread is made. Only a stop signal whose action is
// still the default one is taken: one that was ignored when the program started (nohup, a
// background job of a shell without job control, a parent that ignores SIGPIPE) stays ignored,
// and one that something loaded before main handles (a profiler's SIGPROF) stays its.
void handleStops()
{
    mainThread = ::pthread_self();
    struct sigaction onStop {};
    onStop.sa_handler = endAfterStop;
    // One stop at a time; a helper thread's calls go on after it handed a stop on.
    onStop.sa_mask = stopSignals();
    onStop.sa_flags = SA_RESTART;
    forEachStop([&onStop](int stop) {
        struct sigaction before {};
        if (::sigaction(stop, nullptr, &before) == 0 && (before.sa_flags & SA_SIGINFO) == 0
            && before.sa_handler == SIG_DFL)
            ::sigaction(stop, &onStop, nullptr);
    });
}

// The last resort when a library gives up and calls abort(): FFTW does when it cannot
// allocate while planning, and so does an exception nothing could catch. The partial output
// of the file being denoised is removed and the program ends as on any failure, with status 1
// and a line of its own. The handler only reads what was made before it was armed, and calls
// only what is safe in a signal handler.
std::atomic<bool> lastResortArmed{false};
QByteArray lastResortLine;

extern "C" void endAfterAbort(int)
{
    static const char stopped[] = "deep-filter: error: stopped by a library it uses (out of memory, most likely)\n";
    if (partialKnown.load())
        ::unlink(partialPath);
    if (lastResortArmed.load()) {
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
        lastResortLine = QStringLiteral("deep-filter: error: denoising '%1' failed: stopped by a library it uses (out "
                                        "of memory, most likely)\n")
                             .arg(given)
                             .toLocal8Bit();
        lastResortArmed = true;
    }
    ~LastResort() { lastResortArmed = false; }
    LastResort(const LastResort&) = delete;
    LastResort& operator=(const LastResort&) = delete;
};

// The mode a finished output gets, that of any file the user makes: 0666 less the umask, set
// by main before any thread starts.
mode_t outputMode = 0600;

// The hidden file a denoised file is written to, beside its output, and moved over the
// output only when complete. The signal handlers know its path for exactly as long as it is
// there under its hidden name: it is made, moved and removed with the stop signals held
// back, so a stop finds either the partial output, which it removes, or the finished file,
// which it leaves.
class PartialOutput
{
public:
    explicit PartialOutput(const QString& outputDir)
        : file(pathIn(outputDir, QStringLiteral(".deep-filter-XXXXXX.wav")))
    {
    }
    ~PartialOutput()
    {
        const StopsHeldBack held;
        partialKnown = false;
        if (made && !moved)
            file.remove();
        // Removed once: a name that is free again may be another's by now.
        file.setAutoRemove(false);
    }
    PartialOutput(const PartialOutput&) = delete;
    PartialOutput& operator=(const PartialOutput&) = delete;

    // Makes the file; false with *error when it cannot.
    bool make(QString* error)
    {
        const StopsHeldBack held;
        const QByteArray path = QFile::encodeName(file.fileTemplate());
        // The kernel takes no longer path: a file that cannot be named cannot be made.
        if (path.size() >= qsizetype(sizeof(partialPath))) {
            *error = QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
            return false;
        }
        if (!file.open()) {
            *error = file.errorString();
            return false;
        }
        file.close();
        made = true;
        const QByteArray name = QFile::encodeName(file.fileName());
        std::memcpy(partialPath, name.constData(), size_t(name.size()) + 1);
        partialKnown = true;
        return true;
    }
    QString path() const { return file.fileName(); }

    // Moves the file to `output`; false when it cannot.
    bool moveTo(const QString& output)
    {
        const StopsHeldBack held;
        const QByteArray hidden = QFile::encodeName(file.fileName());
        // Private while partial (QTemporaryFile makes it 0600), it takes the mode of any file the
        // user makes as it becomes the output. A mode that cannot be set leaves the file private
        // but whole, which is no reason to fail the run.
        ::chmod(hidden.constData(), outputMode);
        if (std::rename(hidden.constData(), QFile::encodeName(output).constData()) != 0)
            return false;
        partialKnown = false;
        moved = true;
        return true;
    }

private:
    QTemporaryFile file;
    bool made = false;
    bool moved = false;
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

    PartialOutput partial(outputDir);
    if (!partial.make(&error))
        return fail(QStringLiteral("cannot write into '%1': %2").arg(outputDir, error));
    if (!denoiseFile(input, partial.path(), plan, analysis, work, &error))
        return fail(QStringLiteral("denoising '%1' failed: %2").arg(given, error));
    if (!partial.moveTo(output))
        return fail(QStringLiteral("cannot write '%1'").arg(output));
    if (options.verbosity > 0)
        say(QStringLiteral("%1: written to %2").arg(given, output));
    return kExitSuccess;
}

} // namespace

int main(int argc, char** argv)
{
    // umask() reads the mask only by setting it: done here, before any thread exists, the
    // moment it is 0 cannot reach a file another thread makes. Nothing here changes it later.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    outputMode = 0666 & ~mask;

    handleStops();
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
