// Adding a folder of 500 files (80 with OV_BENCH_QUICK) to the Audio Merger, run headless
// (QT_QPA_PLATFORM=offscreen).
// Ours: the presenter and a shown page take the folder; measured are the time until the
// last row shows its probed duration, and the longest gap between two turns of the event
// loop (seen by a zero-interval timer) while the probes come back (goal < 100 ms, judged on
// the median of the runs; the most GUI-thread CPU time between two turns is shown beside it).
// Raw: the same probes through the probe service alone.
// The sides run in pairs (see BenchPairs.h); the time until the last row shows is judged
// on the median of the per-pair ratios (goal <= 1.10).
// "--profile" prints where the GUI thread's time goes for one list instead.
#include "AppServices.h"
#include "BenchLoop.h"
#include "BenchPairs.h"
#include "BenchServices.h"
#include "FfmpegLocator.h"
#include "FfprobeService.h"
#include "MediaPlayerService.h"
#include "MergerPage.h"
#include "MergerOrder.h"
#include "MergerPresenter.h"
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
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>


namespace {

int fileCount()
{
    return ov::bench::quick() ? 80 : 500;
}

QTextStream out(stdout);

// Watches the gaps between turns of the event loop.
struct StallWatch
{
    QElapsedTimer clock;
    QTimer tick;
    qint64 last = 0;
    qint64 lastCpu = 0;
    qint64 longest = 0;
    qint64 longestCpu = 0;
    qint64 mostCpu = 0; // the most CPU time the GUI thread spent between two turns

    StallWatch()
    {
        tick.setInterval(0);
        QObject::connect(&tick, &QTimer::timeout, &tick, [this] {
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
    }

    void start()
    {
        clock.start();
        last = 0;
        lastCpu = ov::bench::threadCpuMs();
        tick.start();
    }
};

struct SideA
{
    qint64 totalMs = 0;
    qint64 addMs = 0;        // the synchronous add: rows for every file, probes queued
    qint64 longestMs = 0;    // longest gap while the probes come back
    qint64 longestCpuMs = 0;
    qint64 mostCpuMs = 0;
    qint64 addCpuMs = 0;
    qint64 cpuMs = 0; // GUI thread CPU time from the add to the last row
};

SideA runPresenter(const QString& folder, int files)
{
    ov::bench::Services services;
    ov::MergerPage page;
    page.resize(1200, 800);
    page.show();
    ov::MergerPresenter presenter(&page, services.bundle());
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();

    SideA result;
    QEventLoop loop;
    QTableWidget* table = page.table();
    const auto lastRowShows = [&] {
        if (presenter.pendingProbeCount() != 0 || table->rowCount() != files)
            return false;
        for (int row = 0; row < files; ++row) {
            if (table->item(row, 2)->text() == QStringLiteral("\u2014"))
                return false;
        }
        return true;
    };

    StallWatch watch;
    // The watch's own timer looks for the end, so both sides spin the same one timer.
    QObject::connect(&watch.tick, &QTimer::timeout, &loop, [&] {
        if (lastRowShows())
            loop.quit();
    });
    QElapsedTimer clock;
    qint64 startCpu = 0;
    QTimer::singleShot(0, &loop, [&] {
        clock.start();
        startCpu = ov::bench::threadCpuMs();
        presenter.addPaths(ov::MergerPresenter::audioFilesIn(folder));
        result.addMs = clock.elapsed();
        result.addCpuMs = ov::bench::threadCpuMs() - startCpu;
        watch.start();
    });
    loop.exec();
    result.totalMs = clock.elapsed();
    result.cpuMs = ov::bench::threadCpuMs() - startCpu;
    result.longestMs = watch.longest;
    result.longestCpuMs = watch.longestCpu;
    result.mostCpuMs = watch.mostCpu;
    return result;
}

qint64 runProbesAlone(const QString& folder, int files, qint64* cpuMs)
{
    ov::FfmpegLocator locator;
    ov::FfprobeService ffprobe(&locator);
    int answered = 0;
    QEventLoop loop;
    const auto count = [&] {
        if (++answered == files)
            loop.quit();
    };
    QObject::connect(&ffprobe, &ov::FfprobeService::probeFinished, &loop, count);
    QObject::connect(&ffprobe, &ov::FfprobeService::probeFailed, &loop, count);
    StallWatch watch;
    QElapsedTimer clock;
    qint64 startCpu = 0;
    QTimer::singleShot(0, &loop, [&] {
        clock.start();
        startCpu = ov::bench::threadCpuMs();
        for (const QString& path : ov::MergerPresenter::audioFilesIn(folder))
            ffprobe.probe(QFileInfo(path).absoluteFilePath());
        watch.start();
    });
    loop.exec();
    *cpuMs = ov::bench::threadCpuMs() - startCpu;
    return clock.elapsed();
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
    QLocale::setDefault(QLocale::c());

    const QString ffmpeg = ov::FfmpegLocator().ffmpegPath();
    const QString source = work.filePath(QStringLiteral("source.mp3"));
    if (QProcess::execute(ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
                                   QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                                   QStringLiteral("lavfi"), QStringLiteral("-i"),
                                   QStringLiteral("sine=frequency=440:sample_rate=44100:duration=1"),
                                   QStringLiteral("-metadata"), QStringLiteral("track=1"), source})
        != 0) {
        out << "could not generate the source with " << ffmpeg << Qt::endl;
        return 2;
    }
    const int files = fileCount();
    const QString folder = work.filePath(QStringLiteral("many"));
    QDir().mkpath(folder);
    for (int i = 1; i <= files; ++i)
        QFile::copy(source, QDir(folder).filePath(QStringLiteral("Track %1.mp3").arg(i)));

    if (QCoreApplication::arguments().contains(QStringLiteral("--profile"))) {
        // Where the GUI thread's time goes for one list of that many rows.
        QList<ov::MergerItem> items;
        for (int i = 1; i <= files; ++i) {
            ov::MergerItem item;
            item.path = QDir(folder).filePath(QStringLiteral("Track %1.mp3").arg(i));
            item.info.valid = true;
            item.info.durationMs = 1000;
            item.info.tags.insert(QStringLiteral("track"), QString::number(i));
            items.append(item);
        }
        ov::MergerPage page;
        page.resize(1200, 800);
        page.show();
        QElapsedTimer t;
        t.start();
        page.setItems(items);
        out << "build " << t.restart() << " ms" << Qt::endl;
        page.setItems(items);
        out << "update in place " << t.restart() << " ms" << Qt::endl;
        for (int i = 0; i < 10; ++i)
            ov::MergerOrder::sort(items, ov::MergerOrder::NameAscending);
        out << "10 name sorts " << t.restart() << " ms" << Qt::endl;
        for (int i = 0; i < 10; ++i)
            ov::MergerOrder::sort(items, ov::MergerOrder::Smart);
        out << "10 smart sorts " << t.restart() << " ms" << Qt::endl;
        return 0;
    }

    ov::bench::Series list(
        QStringLiteral("merger: time until the last of %1 rows shows (raw: the same probes alone)").arg(files),
        QStringLiteral("ms"));
    ov::bench::Series stalls(
        QStringLiteral("merger: longest event-loop stall while %1 probes return").arg(files),
        QStringLiteral("ms"));
    ov::bench::Series cpu(QStringLiteral("merger: most GUI-thread CPU between two turns, same adds"),
                          QStringLiteral("ms"));
    ov::bench::runPaired(
        list, ov::bench::pairCount(),
        [&] {
            const SideA a = runPresenter(folder, files);
            stalls.addOurs(double(a.longestMs));
            cpu.addOurs(double(a.mostCpuMs));
            out << "  list " << a.totalMs << " ms (GUI thread CPU " << a.cpuMs << " ms; add "
                << a.addMs << " ms, " << a.addCpuMs << " ms CPU; longest stall " << a.longestMs
                << " ms, " << a.longestCpuMs << " ms of it on the CPU; most CPU between two turns "
                << a.mostCpuMs << " ms)" << Qt::endl;
            return double(a.totalMs);
        },
        [&] {
            qint64 cpuMs = 0;
            const qint64 ms = runProbesAlone(folder, files, &cpuMs);
            out << "  probes alone " << ms << " ms (GUI thread CPU " << cpuMs << " ms)" << Qt::endl;
            return double(ms);
        });
    bool met = ov::bench::report(list, ov::bench::Goal::ratioAtMost(1.10));
    met = ov::bench::report(stalls, ov::bench::Goal::oursBelow(100.0)) && met;
    met = ov::bench::report(cpu, ov::bench::Goal::none()) && met;
    return met ? 0 : 1;
}
