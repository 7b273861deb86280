// deep-filter: removes background noise from WAV files with ffmpeg's own filters, behind the
// command line of DeepFilterNet's deep-filter 0.5.6. For each input it finds the quietest
// stretch, lets afftdn learn the noise there, denoises the whole file (with --pf followed by
// an expander), and writes <output dir>/<input file name> at the input's sample rate and
// channel count, as long as the input and, with -D, aligned with it. A real deep-filter
// 0.5.6 can take its place.
#include "DeepFilterCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <csignal>
#include <cstdio>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ov::deepfilter;

namespace {

void say(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

int fail(const QString& text)
{
    say(QStringLiteral("deep-filter: error: ") + text);
    return kExitFailure;
}

// ffmpeg beside this program, else the one on PATH.
QString findFfmpeg()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ffmpeg"));
    const QFileInfo info(beside);
    if (info.isFile() && info.isExecutable())
        return beside;
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

bool runFfmpeg(const QString& ffmpeg, const QStringList& arguments, QByteArray* output, QString* error)
{
    QProcess process;
    // ffmpeg ends with us, also when we are killed; one started just as we died ends at once.
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
    });
    process.start(ffmpeg, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) {
        *error = QStringLiteral("cannot start ffmpeg: %1").arg(process.errorString());
        return false;
    }
    process.waitForFinished(-1);
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString text = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        *error = text.isEmpty() ? QStringLiteral("ffmpeg exited with code %1").arg(process.exitCode())
                                : text;
        return false;
    }
    return true;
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

// afftdn's latency at `sampleRate`, measured once per rate; -1 when it cannot be measured.
qint64 afftdnLatency(const QString& ffmpeg, int sampleRate, QString* error)
{
    static QHash<int, qint64> measured;
    const auto known = measured.constFind(sampleRate);
    if (known != measured.constEnd())
        return known.value();
    QByteArray samples;
    if (!runFfmpeg(ffmpeg, latencyProbeArguments(sampleRate), &samples, error))
        return -1;
    const qint64 latency = latencyFromProbe(samples, clickPosition(sampleRate));
    if (latency < 0) {
        *error = QStringLiteral("afftdn's delay could not be measured");
        return -1;
    }
    measured.insert(sampleRate, latency);
    return latency;
}

QString describe(const Plan& plan, int sampleRate)
{
    if (!plan.noise.found)
        return QStringLiteral("noise floor %1 dB (no noise to learn: digital silence in the pauses), copied")
            .arg(QString::number(kSilenceDb, 'f', 1));
    QString text = QStringLiteral("noise floor %1 dB, learned from %2 s to %3 s")
                       .arg(QString::number(plan.noise.levelDb, 'f', 1),
                            QString::number(double(plan.noise.startSample) / sampleRate, 'f', 2),
                            QString::number(double(plan.noise.endSample) / sampleRate, 'f', 2));
    if (!plan.denoise)
        return text + QStringLiteral(", copied");
    if (plan.latencySamples > 0)
        text += QStringLiteral(", delay of %1 samples compensated").arg(plan.latencySamples);
    return text + QStringLiteral(", filters ") + filterGraph(plan, sampleRate);
}

int enhance(const QString& ffmpeg, const Options& options, const QString& outputDir, const QString& given)
{
    // Absolute and cleaned, so no file name reaches ffmpeg as an option or a protocol.
    const QString input = QDir::cleanPath(QFileInfo(given).absoluteFilePath());
    if (!QFileInfo(input).isFile())
        return fail(QStringLiteral("input file '%1' does not exist").arg(given));

    WavFormat format;
    QString error;
    if (!readWavFormat(input, &format, &error))
        return fail(error);

    const QString output = QDir(outputDir).filePath(QFileInfo(input).fileName());
    if (sameFile(input, output))
        return fail(QStringLiteral("the output '%1' would replace its input").arg(output));

    QByteArray printed;
    if (!runFfmpeg(ffmpeg, measureArguments(input, format.sampleRate), &printed, &error))
        return fail(QStringLiteral("measuring the noise of '%1' failed: %2").arg(given, error));
    const NoiseStretch noise =
        quietestStretch(parseWindowLevels(printed), measureWindowSamples(format.sampleRate));
    Plan plan = planFor(options, noise, format.sampleRate);
    if (plan.denoise && options.compensateDelay) {
        plan.latencySamples = afftdnLatency(ffmpeg, format.sampleRate, &error);
        if (plan.latencySamples < 0)
            return fail(QStringLiteral("measuring the filters' delay failed: %1").arg(error));
    }
    if (options.verbosity > 0)
        say(QStringLiteral("%1: %2").arg(given, describe(plan, format.sampleRate)));

    // Written beside the output and moved over it only when complete.
    QTemporaryFile partial(QDir(outputDir).filePath(QStringLiteral(".deep-filter-XXXXXX.wav")));
    if (!partial.open())
        return fail(QStringLiteral("cannot write into '%1': %2").arg(outputDir, partial.errorString()));
    partial.close();
    if (!runFfmpeg(ffmpeg, denoiseArguments(input, partial.fileName(), format, plan), nullptr, &error))
        return fail(QStringLiteral("denoising '%1' failed: %2").arg(given, error));
    if (std::rename(QFile::encodeName(partial.fileName()).constData(),
                    QFile::encodeName(output).constData()) != 0) {
        return fail(QStringLiteral("cannot write '%1'").arg(output));
    }
    partial.setAutoRemove(false);
    if (options.verbosity > 0)
        say(QStringLiteral("%1: written to %2").arg(given, output));
    return kExitSuccess;
}

} // namespace

int main(int argc, char** argv)
{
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

    const QString ffmpeg = findFfmpeg();
    if (ffmpeg.isEmpty())
        return fail(QStringLiteral("ffmpeg was found neither beside deep-filter nor on PATH"));

    const QString outputDir = QDir::cleanPath(QFileInfo(options.outputDir).absoluteFilePath());
    if (!QDir().mkpath(outputDir))
        return fail(QStringLiteral("cannot create the output folder '%1'").arg(options.outputDir));

    int status = kExitSuccess;
    for (const QString& input : options.inputs) {
        if (enhance(ffmpeg, options, outputDir, input) != kExitSuccess)
            status = kExitFailure;
    }
    return status;
}
