// deep-filter: removes background noise from WAV files behind the command line of
// DeepFilterNet's deep-filter 0.5.6, with a spectral estimator of its own (SpectralDenoiser.h).
// For each input it finds the quietest stretch, learns the noise's spectrum there, follows
// the noise through the whole file while it takes it out, and writes <output dir>/<input
// file name> at the input's sample rate, channel count and sample format, as long as the
// input and, with -D, aligned with it. It starts no other program. A real deep-filter
// 0.5.6 can take its place.
#include "DeepFilterCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

#include <sys/stat.h>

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

bool sameFile(const QString& first, const QString& second)
{
    struct stat a {};
    struct stat b {};
    if (::stat(QFile::encodeName(first).constData(), &a) != 0
        || ::stat(QFile::encodeName(second).constData(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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
    text += QStringLiteral(", gain floor %1 dB").arg(QString::number(plan.gainFloorDb, 'f', 1));
    if (plan.compensateDelay)
        return text + QStringLiteral(", aligned with the input");
    return text + QStringLiteral(", %1 samples late").arg(plan.latencySamples);
}

int enhance(const Options& options, const QString& outputDir, const QString& given)
{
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

    NoiseStretch noise;
    if (!findNoise(input, &noise, &error))
        return fail(QStringLiteral("measuring the noise of '%1' failed: %2").arg(given, error));
    const Plan plan = planFor(options, noise, format.sampleRate);
    if (options.verbosity > 0)
        say(QStringLiteral("%1: %2").arg(given, describe(plan, format.sampleRate)));

    // Written beside the output and moved over it only when complete.
    QTemporaryFile partial(pathIn(outputDir, QStringLiteral(".deep-filter-XXXXXX.wav")));
    if (!partial.open())
        return fail(QStringLiteral("cannot write into '%1': %2").arg(outputDir, partial.errorString()));
    partial.close();
    if (!denoiseFile(input, partial.fileName(), plan, &error))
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

    const QString outputDir = absolutePath(options.outputDir);
    if (!QDir().mkpath(outputDir))
        return fail(QStringLiteral("cannot create the output folder '%1'").arg(options.outputDir));

    int status = kExitSuccess;
    for (const QString& input : options.inputs) {
        if (enhance(options, outputDir, input) != kExitSuccess)
            status = kExitFailure;
    }
    return status;
}
