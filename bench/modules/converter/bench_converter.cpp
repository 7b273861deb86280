// Two measures of the Audio Converter, run headless (QT_QPA_PLATFORM=offscreen):
// 1. 40 generated 30-second files (15 with OV_BENCH_QUICK) converted to MP3 through the
//    presenter at the default parallel limit (3), against the presenter's own command lines
//    run by `xargs -P 3 ffmpeg`, in pairs. Goal: median ratio at most 1.05.
// 2. An import of 1,000 files (100 quick): the longest gap between two turns of the event
//    loop, seen by a zero-interval timer, while the files become rows and are probed; the
//    median of 5 imports. Goal: under 100 ms. Shown beside it, the most CPU time the GUI
//    thread spent between two turns: on a loaded machine a stall can be the scheduler's.
// "--convert" or "--import" runs only one of the two.
#include "AppServices.h"
#include "BenchLoop.h"
#include "BenchPairs.h"
#include "BenchServices.h"
#include "ConverterCommandBuilder.h"
#include "ConverterPage.h"
#include "ConverterPresenter.h"
#include "FfmpegLocator.h"
#include "FfmpegProcess.h"
#include "FfprobeService.h"
#include "SettingsStore.h"
#include "TaskManager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <memory>


namespace {

constexpr int kParallel = 3;

QTextStream out(stdout);

bool run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

bool makeSource(const QString& ffmpeg, const QString& path, double seconds)
{
    return run(ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                        QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1")
                            .arg(seconds),
                        QStringLiteral("-ac"), QStringLiteral("2"), path});
}

QStringList copies(const QString& source, const QString& folder, int count)
{
    QDir().mkpath(folder);
    QStringList paths;
    const QString suffix = QFileInfo(source).suffix();
    for (int i = 0; i < count; ++i) {
        const QString target = QDir(folder).filePath(QStringLiteral("file%1.%2").arg(i, 4, 10, QLatin1Char('0')).arg(suffix));
        QFile::copy(source, target);
        paths.append(target);
    }
    return paths;
}

// Imports through the presenter and waits until every probe has answered.
void importAll(ov::ConverterPresenter& presenter, const QStringList& paths)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!presenter.isImporting())
            loop.quit();
    });
    presenter.addPaths(paths);
    poll.start(5);
    loop.exec();
}

double timePresenterBatch(const QStringList& sources, const QString& outputFolder)
{
    ov::bench::Services services;
    services.settings.setOpenFolderAfterFinish(false);
    services.settings.setOverwriteExisting(true);
    ov::ConverterPage page;
    ov::ConverterPresenter presenter(&page, services.bundle());
    page.setDefaultOutputFolder(outputFolder);
    importAll(presenter, sources);

    QEventLoop loop;
    QObject::connect(&services.tasks, &ov::TaskManager::taskChanged, &loop,
                     [&loop](const ov::TaskSnapshot& task) {
                         if (task.status != ov::TaskStatus::Queued
                             && task.status != ov::TaskStatus::Running)
                             loop.quit();
                     });
    QElapsedTimer timer;
    timer.start();
    presenter.requestStart();
    loop.exec();
    const qint64 elapsed = timer.elapsed();

    const QList<ov::ConverterItem> items = presenter.itemList();
    const auto done = std::count_if(items.cbegin(), items.cend(), [](const ov::ConverterItem& item) {
        return item.status == QLatin1String("Done");
    });
    if (done != items.size()) {
        out << "  presenter: only " << done << " of " << items.size() << " done" << Qt::endl;
        return -1.0;
    }
    return double(elapsed);
}

// The presenter's own command lines, run by xargs.
QByteArray commandLines(const QStringList& sources, const QString& outputFolder, int* argumentCount)
{
    ov::bench::Services services;
    ov::ConverterPage page;
    ov::ConverterPresenter presenter(&page, services.bundle());
    importAll(presenter, sources);

    ov::ConverterOptions options = page.options();
    options.overwrite = true;
    options.outputFolder = outputFolder;
    QByteArray input;
    const QList<ov::ConverterItem> items = presenter.itemList();
    for (ov::ConverterItem item : items) {
        item.outputPath = QDir(outputFolder).filePath(QFileInfo(item.path).completeBaseName()
                                                      + QStringLiteral(".mp3"));
        const QStringList arguments = ov::ConverterCommandBuilder::build(item, options);
        *argumentCount = int(arguments.size());
        for (const QString& argument : arguments)
            input += argument.toLocal8Bit() + '\0';
    }
    return input;
}

double timeXargs(const QString& ffmpeg, const QByteArray& input, int argumentCount)
{
    QElapsedTimer timer;
    timer.start();
    // ffmpeg's progress lines go to a pipe nobody reads beyond its buffer: send them away.
    QProcess xargs;
    xargs.setStandardOutputFile(QProcess::nullDevice());
    xargs.setStandardErrorFile(QProcess::nullDevice());
    xargs.start(QStringLiteral("xargs"),
                {QStringLiteral("-0"), QStringLiteral("-P"), QString::number(kParallel),
                 QStringLiteral("-n"), QString::number(argumentCount), ffmpeg});
    xargs.write(input);
    xargs.closeWriteChannel();
    xargs.waitForFinished(-1);
    const qint64 elapsed = timer.elapsed();
    if (xargs.exitCode() != 0) {
        out << "  xargs exited with " << xargs.exitCode() << Qt::endl;
        return -1.0;
    }
    return double(elapsed);
}

struct ImportStall
{
    double longestMs = -1.0;
    // The most CPU time the GUI thread spent between two turns: the part of a stall that is
    // our own work, whatever the machine's load.
    double mostCpuMs = -1.0;
};

// The longest stall of one import of `paths` into a fresh page.
ImportStall measureImportStall(const QStringList& paths)
{
    ov::bench::Services services;
    ov::ConverterPage page;
    page.resize(1200, 800);
    page.show();
    ov::ConverterPresenter presenter(&page, services.bundle());
    // The first showing of the window is not part of the import.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 lastCpu = 0;
    qint64 longest = 0;
    qint64 longestCpu = 0; // CPU time of the GUI thread during the longest stall
    qint64 mostCpu = 0;    // the largest CPU time of the GUI thread between two turns
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        const qint64 now = clock.elapsed();
        const qint64 cpu = ov::bench::threadCpuMs();
        if (now - last > longest) {
            longest = now - last;
            longestCpu = cpu - lastCpu;
        }
        mostCpu = std::max(mostCpu, cpu - lastCpu);
        last = now;
        lastCpu = cpu;
    });

    clock.start();
    lastCpu = ov::bench::threadCpuMs();
    tick.start();
    importAll(presenter, paths);
    const qint64 total = clock.elapsed();
    tick.stop();

    out << "  import of " << paths.size() << " files: " << total << " ms in all, longest stall "
        << longest << " ms (" << longestCpu
        << " ms of it on the CPU), most CPU time between two turns " << mostCpu << " ms"
        << Qt::endl;
    return {double(longest), double(mostCpu)};
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir work;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, work.filePath(QStringLiteral("settings")));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationName(QStringLiteral("OrvelleBench"));
    ov::FfmpegProcess::setMaximumParallelProcesses(kParallel);

    const QStringList options = QCoreApplication::arguments();
    const bool convert = !options.contains(QStringLiteral("--import"));
    const bool import = !options.contains(QStringLiteral("--convert"));
    const bool quick = ov::bench::quick();
    const int conversions = quick ? 15 : 40;
    const int importFiles = quick ? 100 : 1000;
    const int pairs = ov::bench::pairCount();
    const QString ffmpeg = ov::FfmpegLocator().ffmpegPath();
    const QString longSource = work.filePath(QStringLiteral("source.flac"));
    const QString shortSource = work.filePath(QStringLiteral("short.mp3"));
    if (!makeSource(ffmpeg, longSource, 30.0) || !makeSource(ffmpeg, shortSource, 1.0)) {
        out << "could not generate the sources with " << ffmpeg << Qt::endl;
        return 2;
    }

    bool met = true;
    if (import) {
        const QStringList paths = copies(shortSource, work.filePath(QStringLiteral("many")), importFiles);
        ov::bench::Series stalls(QStringLiteral("converter: longest stall importing %1 files").arg(importFiles),
                                 QStringLiteral("ms"));
        ov::bench::Series cpu(QStringLiteral("converter: most GUI-thread CPU between two turns, same imports"),
                              QStringLiteral("ms"));
        for (int i = 0; i < pairs; ++i) {
            const ImportStall stall = measureImportStall(paths);
            stalls.addOurs(stall.longestMs);
            cpu.addOurs(stall.mostCpuMs);
        }
        met = ov::bench::report(stalls, ov::bench::Goal::oursBelow(100.0)) && met;
        met = ov::bench::report(cpu, ov::bench::Goal::none()) && met;
    }
    if (convert) {
        const QStringList sources = copies(longSource, work.filePath(QStringLiteral("in")), conversions);
        int argumentCount = 0;
        const QByteArray lines = commandLines(sources, work.filePath(QStringLiteral("xargs-out")), &argumentCount);
        QDir().mkpath(work.filePath(QStringLiteral("xargs-out")));

        ov::bench::Series batch(QStringLiteral("converter: %1 x 30 s to MP3 at %2 (raw: xargs -P %2)")
                                    .arg(conversions)
                                    .arg(kParallel),
                                QStringLiteral("ms"));
        ov::bench::runPaired(
            batch, pairs,
            [&] { return timePresenterBatch(sources, work.filePath(QStringLiteral("presenter-out"))); },
            [&] { return timeXargs(ffmpeg, lines, argumentCount); });
        met = ov::bench::report(batch, ov::bench::Goal::ratioAtMost(1.05)) && met;
    }
    return met ? 0 : 1;
}
