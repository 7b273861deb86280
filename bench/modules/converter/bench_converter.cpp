// Two measurements of the Audio Converter, run headless (QT_QPA_PLATFORM=offscreen):
// 1. 40 generated 30-second files converted to MP3 through the presenter at the default
//    parallel limit (3), against the same command lines run by `xargs -P 3 ffmpeg`.
//    Prints the ratio of the two times; the goal is at most 1.10.
// 2. An import of 1,000 files: the longest gap between two turns of the event loop, seen by
//    a zero-interval timer, while the files become rows and are probed. The goal is < 100 ms.
// "--convert" or "--import" runs only one of the two.
#include "AppServices.h"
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

#include <time.h>

namespace {

constexpr int kParallel = 3;
constexpr int kConversions = 40;
constexpr int kImportFiles = 1000;
constexpr int kRounds = 2;

QTextStream out(stdout);

struct Services
{
    ov::FfmpegLocator locator;
    ov::SettingsStore settings;
    ov::TaskManager tasks;
    ov::FfprobeService ffprobe{&locator};

    ov::AppServices bundle()
    {
        ov::AppServices services;
        services.locator = &locator;
        services.ffprobe = &ffprobe;
        services.settings = &settings;
        services.taskManager = &tasks;
        return services;
    }
};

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

qint64 timePresenterBatch(const QStringList& sources, const QString& outputFolder)
{
    Services services;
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
    if (done != items.size())
        out << "  presenter: only " << done << " of " << items.size() << " done" << Qt::endl;
    return elapsed;
}

// The presenter's own command lines, run by xargs.
QByteArray commandLines(const QStringList& sources, const QString& outputFolder, int* argumentCount)
{
    Services services;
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

qint64 timeXargs(const QString& ffmpeg, const QByteArray& input, int argumentCount)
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
    if (xargs.exitCode() != 0)
        out << "  xargs exited with " << xargs.exitCode() << Qt::endl;
    return timer.elapsed();
}

// CPU time of the GUI thread: tells a stall of our own making from one where the machine
// simply gave the thread no time.
qint64 threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void measureImportStalls(const QString& source, const QString& folder)
{
    Services services;
    ov::ConverterPage page;
    page.resize(1200, 800);
    page.show();
    ov::ConverterPresenter presenter(&page, services.bundle());
    const QStringList paths = copies(source, folder, kImportFiles);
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
        const qint64 cpu = threadCpuMs();
        if (now - last > longest) {
            longest = now - last;
            longestCpu = cpu - lastCpu;
        }
        mostCpu = std::max(mostCpu, cpu - lastCpu);
        last = now;
        lastCpu = cpu;
    });

    clock.start();
    lastCpu = threadCpuMs();
    tick.start();
    importAll(presenter, paths);
    const qint64 total = clock.elapsed();
    tick.stop();

    out << "import of " << kImportFiles << " files: " << total << " ms in all, longest stall "
        << longest << " ms (goal < 100 ms; " << longestCpu
        << " ms of it on the CPU), most CPU time between two turns " << mostCpu << " ms"
        << Qt::endl;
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
    const QString ffmpeg = ov::FfmpegLocator().ffmpegPath();
    const QString longSource = work.filePath(QStringLiteral("source.flac"));
    const QString shortSource = work.filePath(QStringLiteral("short.mp3"));
    if (!makeSource(ffmpeg, longSource, 30.0) || !makeSource(ffmpeg, shortSource, 1.0)) {
        out << "could not generate the sources with " << ffmpeg << Qt::endl;
        return 1;
    }
    if (import)
        measureImportStalls(shortSource, work.filePath(QStringLiteral("many")));
    if (!convert)
        return 0;
    const QStringList sources = copies(longSource, work.filePath(QStringLiteral("in")), kConversions);

    int argumentCount = 0;
    const QByteArray lines = commandLines(sources, work.filePath(QStringLiteral("xargs-out")), &argumentCount);
    QDir().mkpath(work.filePath(QStringLiteral("xargs-out")));

    qint64 bestPresenter = -1;
    qint64 bestXargs = -1;
    for (int round = 0; round < kRounds; ++round) {
        const qint64 xargsMs = timeXargs(ffmpeg, lines, argumentCount);
        const qint64 presenterMs =
            timePresenterBatch(sources, work.filePath(QStringLiteral("presenter-out")));
        out << "round " << round + 1 << ": xargs " << xargsMs << " ms, presenter "
            << presenterMs << " ms" << Qt::endl;
        bestXargs = bestXargs < 0 ? xargsMs : std::min(bestXargs, xargsMs);
        bestPresenter = bestPresenter < 0 ? presenterMs : std::min(bestPresenter, presenterMs);
    }
    out << kConversions << " conversions of 30 s to MP3 at " << kParallel
        << " in parallel: presenter " << bestPresenter << " ms, xargs " << bestXargs
        << " ms, ratio " << QString::number(double(bestPresenter) / double(bestXargs), 'f', 3)
        << " (goal <= 1.10)" << Qt::endl;
    return 0;
}
