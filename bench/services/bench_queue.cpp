// What the shared ffmpeg queue and the probe service cost over the same command lines run
// by `xargs -P 4`, in pairs: 40 conversions of 15-second files to MP3 (20 with
// OV_BENCH_QUICK) through FfmpegProcess at a limit of 4 (goal at most 1.05), and 200 probes
// (50) through FfprobeService, which runs 4 at a time (goal at most 1.10).
#include "BenchPairs.h"
#include "FfmpegLocator.h"
#include "FfmpegProcess.h"
#include "FfprobeService.h"
#include "MediaInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kParallel = 4; // FfprobeService's own limit, and the queue's here

// Blocks with no timeout until the program ends, with its error output forwarded to ours so a
// failed generation explains itself; true only for a normal exit with code 0, so a crash or a
// failed start gives false.
bool runQuiet(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// -y lets repeated pairs overwrite the same output names, and -progress pipe:1 writes progress to
// standard output; both sides run this same list, and xargs throws that output away.
QStringList conversionArguments(const QString& input, const QString& output)
{
    return {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
            QStringLiteral("-i"), input, QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
            QStringLiteral("-b:a"), QStringLiteral("128k"), QStringLiteral("-progress"),
            QStringLiteral("pipe:1"), QStringLiteral("-nostats"), output};
}

// The probe service's command line for `path` (an absolute path already).
QStringList probeArguments(const QString& path)
{
    return {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"),
            QStringLiteral("json"), QStringLiteral("-show_format"), QStringLiteral("-show_streams"),
            path};
}

// Runs every argument list through `xargs -0 -P 4 program`; its output is thrown away, as
// nobody would read it. Returns the wall time in ms, or -1 when a run failed.
double timeXargs(const QString& program, const QList<QStringList>& commandLines)
{
    // Each argument is ended by a NUL byte, as `xargs -0` expects, so paths holding spaces or
    // quotes arrive as single arguments.
    QByteArray input;
    for (const QStringList& arguments : commandLines) {
        for (const QString& argument : arguments)
            input += QFile::encodeName(argument) + '\0';
    }
    QProcess xargs;
    xargs.setStandardOutputFile(QProcess::nullDevice());
    xargs.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    // -n splits the stream into groups of as many arguments as the first command line holds, one
    // program run per group, so every line must have that same count and the list must not be
    // empty. Conversion lines have 13 arguments: 40 lines give 520 arguments and so 40 ffmpeg
    // runs, at most 4 at once.
    xargs.start(QStringLiteral("xargs"),
                {QStringLiteral("-0"), QStringLiteral("-P"), QString::number(kParallel),
                 QStringLiteral("-n"), QString::number(commandLines.first().size()), program});
    xargs.write(input);
    xargs.closeWriteChannel();
    // xargs exits non-zero when any of its runs fails, so one bad conversion or probe fails the
    // whole timing.
    if (!xargs.waitForFinished(-1) || xargs.exitCode() != 0)
        return -1.0;
    return double(timer.elapsed());
}

double timeQueue(const QString& ffmpeg, const QList<QStringList>& commandLines)
{
    // A class-wide limit, set before any run starts so that it governs all of them.
    ov::FfmpegProcess::setMaximumParallelProcesses(kParallel);
    // The vector keeps every process object alive until the function returns, after the loop has
    // seen its last signal.
    std::vector<std::unique_ptr<ov::FfmpegProcess>> runs;
    int remaining = int(commandLines.size());
    bool ok = true;
    QEventLoop loop;
    // Success and failure both count down, so the loop ends after the last run whichever way it
    // ended.
    const auto done = [&remaining, &loop] {
        if (--remaining == 0)
            loop.quit();
    };
    QElapsedTimer timer;
    timer.start();
    for (const QStringList& arguments : commandLines) {
        auto run = std::make_unique<ov::FfmpegProcess>(ffmpeg);
        QObject::connect(run.get(), &ov::FfmpegProcess::succeeded, &loop, done);
        QObject::connect(run.get(), &ov::FfmpegProcess::failed, &loop,
                         [&ok, done](const QString& message) {
                             std::printf("conversion failed: %s\n", qPrintable(message));
                             ok = false;
                             done();
                         });
        // Every run is started before the loop turns, so the limit set above decides how many
        // actually run together.
        run->start(arguments, 15000);
        runs.push_back(std::move(run));
    }
    loop.exec();
    // -1 reaches Series::add, which then marks the series failed.
    return ok ? double(timer.elapsed()) : -1.0;
}

double timeProbeService(const QStringList& files)
{
    ov::FfmpegLocator locator;
    ov::FfprobeService service(&locator);
    int remaining = int(files.size());
    bool ok = true;
    QEventLoop loop;
    QObject::connect(&service, &ov::FfprobeService::probeFinished, &loop, [&] {
        if (--remaining == 0)
            loop.quit();
    });
    QObject::connect(&service, &ov::FfprobeService::probeFailed, &loop, [&] {
        ok = false;
        if (--remaining == 0)
            loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    // All probes are queued before the loop runs; as `probes` exceeds the number of inputs, the
    // same file is asked for several times.
    for (const QString& file : files)
        service.probe(file);
    loop.exec();
    return ok ? double(timer.elapsed()) : -1.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ov::FfmpegLocator locator;
    const QString ffmpeg = locator.ffmpegPath();
    const QString ffprobe = locator.ffprobePath();
    const bool quick = ov::bench::quick();
    const int conversions = quick ? 20 : 40;
    const int probes = quick ? 50 : 200;
    const int pairs = ov::bench::pairCount();

    // The folder and every file in it are removed when `dir` goes out of scope at the end of main.
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QStringList inputs;
    for (int i = 0; i < conversions; ++i) {
        const QString path = folder.filePath(QStringLiteral("in%1.wav").arg(i));
        // Each input gets its own tone, 200 + 10·i Hz: 200 Hz for i = 0, 590 Hz for i = 39. Exit
        // code 2 tells a setup failure from code 1, a missed goal.
        if (!runQuiet(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                               QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("sine=frequency=%1:duration=15").arg(200 + i * 10),
                               QStringLiteral("-ac"), QStringLiteral("2"), path})) {
            std::printf("could not generate %s with %s\n", qPrintable(path), qPrintable(ffmpeg));
            return 2;
        }
        inputs << path;
    }

    // The same command lines for both sides, each side writing into its own folder.
    const auto conversionLines = [&](const QString& outputFolder) {
        // ffmpeg does not create missing folders, so the output folder must exist before any run.
        QDir().mkpath(outputFolder);
        QList<QStringList> lines;
        for (int i = 0; i < conversions; ++i)
            lines << conversionArguments(inputs.at(i),
                                         QDir(outputFolder).filePath(QStringLiteral("out%1.mp3").arg(i)));
        return lines;
    };
    const QList<QStringList> queueLines = conversionLines(folder.filePath(QStringLiteral("queue")));
    const QList<QStringList> xargsLines = conversionLines(folder.filePath(QStringLiteral("xargs")));
    QStringList probeFiles;
    QList<QStringList> probeLines;
    for (int i = 0; i < probes; ++i) {
        // Files are cycled by index: 200 probes over 40 inputs probe each file 5 times; the quick
        // 50 over 20 probe files 0–9 three times and the rest twice.
        probeFiles << inputs.at(i % inputs.size());
        // The xargs side probes exactly the same sequence of paths.
        probeLines << probeArguments(probeFiles.last());
    }

    ov::bench::Series conversionSeries(
        QStringLiteral("queue: %1 conversions at %2 (raw: xargs -P %2)").arg(conversions).arg(kParallel),
        QStringLiteral("ms"));
    ov::bench::runPaired(conversionSeries, pairs, [&] { return timeQueue(ffmpeg, queueLines); },
                         [&] { return timeXargs(ffmpeg, xargsLines); });
    ov::bench::Series probeSeries(
        QStringLiteral("probes: %1 through FfprobeService (raw: xargs -P %2)").arg(probes).arg(kParallel),
        QStringLiteral("ms"));
    ov::bench::runPaired(probeSeries, pairs, [&] { return timeProbeService(probeFiles); },
                         [&] { return timeXargs(ffprobe, probeLines); });

    bool met = ov::bench::report(conversionSeries, ov::bench::Goal::ratioAtMost(1.05));
    // report is called before `&& met`, so the second summary prints even when the first goal was
    // missed.
    met = ov::bench::report(probeSeries, ov::bench::Goal::ratioAtMost(1.10)) && met;
    // Exit code 1 when any goal is missed.
    return met ? 0 : 1;
}
