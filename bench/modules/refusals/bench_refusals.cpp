// Batches whose every item is refused before its child starts, in the three tools that run
// batches of files: the Audio Converter, the Audio Compressor and the AI Voice Enhancer.
// 2,000 files (200 with OV_BENCH_QUICK) go into a read-only output folder, so that each item
// fails on the folder that takes no new file, as a large batch into a folder without write
// permission does. Per tool, the median of 5 batches of:
// 1. the time from the start request to the task's end; goal: under 2,000 ms;
// 2. the longest gap between two turns of the event loop meanwhile, seen by a zero-interval
//    timer; goal: under 250 ms. Shown beside it, the most CPU time the GUI thread spent
//    between two turns: on a loaded machine a stall can be the scheduler's;
// 3. the longest gap between two turns from the first refusal to the last, which leaves out
//    the batch's start (every row marked queued) and its end; goal: under 250 ms. The most
//    items refused within one turn is printed with it.
// The pages' own work at a batch's start (every row marked queued in one go) is in the first
// two figures and not in the third.
// The files are empty, and a stand-in ffprobe on the search path answers for each with one
// fixed report: 2,000 real probes would take longer than the batches they feed. The import
// is not timed.
// Beside them, what one output's check against the batch's inputs costs (OutputRun::
// landsOnInput, each input resolved once when the run is planned) against the check of every
// pair (OutputFiles::landsOnAny, two stat and two canonical-path look-ups per input), for an
// output in another folder; shown, not judged.
// "--converter", "--compressor", "--enhancer" or "--check" runs only the measures named;
// "--items N" refuses N files instead.
#include "AppServices.h"
#include "BenchLoop.h"
#include "BenchPairs.h"
#include "BenchServices.h"
#include "CompressorPage.h"
#include "CompressorPresenter.h"
#include "ConverterPage.h"
#include "ConverterPresenter.h"
#include "EnhancerPage.h"
#include "EnhancerPresenter.h"
#include "EventLoopTurns.h"
#include "OutputFiles.h"
#include "OutputRun.h"
#include "ReadOnlyFolder.h"
#include "SettingsStore.h"
#include "TaskManager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>


namespace {

QTextStream out(stdout);

// What ffprobe says of a 10-second stereo MP3, in one line without spaces.
const char kReport[] =
    R"({"streams":[{"index":0,"codec_type":"audio","codec_name":"mp3","sample_rate":"44100",)"
    R"("channels":2,"bit_rate":"128000"}],"format":{"format_name":"mp3","duration":"10.000000",)"
    R"("bit_rate":"128000"}})";

// A folder holding an "ffprobe" that prints kReport, put first on the search path.
bool installProbe(const QString& folder)
{
    QDir().mkpath(folder);
    QFile script(QDir(folder).filePath(QStringLiteral("ffprobe")));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\nprintf '%s' '" + QByteArray(kReport) + "'\n");
    script.close();
    if (!script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    qputenv("PATH", QFile::encodeName(folder) + ':' + qgetenv("PATH"));
    return true;
}

QStringList emptyFiles(const QString& folder, int count)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("voice%1.mp3").arg(i, 4, 10, QLatin1Char('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        paths.append(path);
    }
    return paths;
}

struct Outcome
{
    double totalMs = -1.0;
    double longestStallMs = -1.0;
    double mostCpuMs = -1.0;
    double longestBetweenMs = -1.0;
    int mostPerTurn = 0;
};

template<typename Items>
int failedIn(const Items& items)
{
    return int(std::count_if(items.cbegin(), items.cend(),
                             [](const auto& item) { return item.status == QLatin1String("Failed"); }));
}

// Times `start` until the tool's task has ended, with the event loop's turns watched, and
// `refused` (the items refused so far) at each turn.
Outcome timeBatch(ov::TaskManager& tasks, const std::function<int()>& refused, const std::function<void()>& start)
{
    ov::test::EventLoopTurns turns(refused);
    bool ended = false;
    QObject context;
    QObject::connect(&tasks, &ov::TaskManager::taskChanged, &context, [&ended](const ov::TaskSnapshot& task) {
        if (task.status != ov::TaskStatus::Queued && task.status != ov::TaskStatus::Running)
            ended = true;
    });
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 lastCpu = 0;
    qint64 longest = 0;
    qint64 mostCpu = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        const qint64 now = clock.elapsed();
        const qint64 cpu = ov::bench::threadCpuMs();
        longest = std::max(longest, now - last);
        mostCpu = std::max(mostCpu, cpu - lastCpu);
        last = now;
        lastCpu = cpu;
    });
    tick.start();
    clock.start();
    lastCpu = ov::bench::threadCpuMs();
    // From the event loop, as a click would ask: the watch sees the first refusal's turn too.
    QTimer::singleShot(0, &context, start);
    ov::bench::waitUntil([&ended] { return ended; });
    Outcome outcome;
    outcome.totalMs = double(clock.elapsed());
    // The stretch from the last turn to the end counts too.
    outcome.longestStallMs = double(std::max(longest, clock.elapsed() - last));
    outcome.mostCpuMs = double(std::max(mostCpu, ov::bench::threadCpuMs() - lastCpu));
    outcome.longestBetweenMs = double(turns.longestGapMs());
    outcome.mostPerTurn = turns.mostPerTurn();
    tick.stop();
    return outcome;
}

template<typename Items>
bool allFailed(const Items& items, int count)
{
    const int failed = failedIn(items);
    if (failed == count && items.size() == count)
        return true;
    out << "  only " << failed << " of " << items.size() << " items failed" << Qt::endl;
    return false;
}

template<typename Items>
bool noneAnalyzing(const Items& items)
{
    return std::none_of(items.cbegin(), items.cend(),
                        [](const auto& item) { return item.status == QLatin1String("Analyzing"); });
}

Outcome refuseInConverter(const QStringList& paths, const QString& folder)
{
    ov::bench::Services services;
    services.settings.setOpenFolderAfterFinish(false);
    ov::ConverterPage page;
    ov::ConverterPresenter presenter(&page, services.bundle());
    page.setDefaultOutputFolder(folder);
    presenter.addPaths(paths);
    ov::bench::waitUntil([&] { return !presenter.isImporting(); });
    const Outcome outcome = timeBatch(
        services.tasks, [&] { return failedIn(presenter.itemList()); }, [&] { presenter.requestStart(); });
    return allFailed(presenter.itemList(), int(paths.size())) ? outcome : Outcome();
}

Outcome refuseInCompressor(const QStringList& paths, const QString& folder)
{
    ov::bench::Services services;
    services.settings.setOpenFolderAfterFinish(false);
    ov::CompressorPage page;
    ov::CompressorPresenter presenter(&page, services.bundle());
    page.setDefaultOutputFolder(folder);
    presenter.addPaths(paths);
    ov::bench::waitUntil([&] { return noneAnalyzing(presenter.itemList()); });
    const Outcome outcome = timeBatch(
        services.tasks, [&] { return failedIn(presenter.itemList()); }, [&] { presenter.requestStart(); });
    return allFailed(presenter.itemList(), int(paths.size())) ? outcome : Outcome();
}

Outcome refuseInEnhancer(const QStringList& paths, const QString& folder)
{
    ov::bench::Services services;
    ov::EnhancerPage page(&services.player);
    ov::EnhancerPresenter presenter(&page, services.bundle());
    page.setDefaultOutputFolder(folder);
    presenter.addPaths(paths);
    ov::bench::waitUntil([&] { return noneAnalyzing(presenter.itemList()); });
    const Outcome outcome = timeBatch(
        services.tasks, [&] { return failedIn(presenter.itemList()); }, [&] { emit page.startRequested(); });
    return allFailed(presenter.itemList(), int(paths.size())) ? outcome : Outcome();
}

// Microseconds per check of `outputs` against `inputs`: through a planned run, or pair by pair.
std::pair<double, double> timeChecks(const QStringList& inputs, const QStringList& outputs, const QString& folder)
{
    ov::bench::Services services;
    ov::OutputRun run(services.bundle(), QStringLiteral("bench"));
    QString error;
    if (!run.plan(folder, inputs, &error))
        return {-1.0, -1.0};
    int found = 0;
    QElapsedTimer clock;
    clock.start();
    for (const QString& output : outputs)
        found += run.landsOnInput(output) ? 1 : 0;
    const double planned = double(clock.nsecsElapsed()) / 1000.0 / double(outputs.size());
    clock.restart();
    for (const QString& output : outputs)
        found += ov::OutputFiles::landsOnAny(output, inputs) ? 1 : 0;
    const double pairs = double(clock.nsecsElapsed()) / 1000.0 / double(outputs.size());
    return found == 0 ? std::pair(planned, pairs) : std::pair(-1.0, -1.0);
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
    // Warnings of 2,000 lines would bury the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtWarningMsg)
            QTextStream(stderr) << text << Qt::endl;
    });

    QStringList options = QCoreApplication::arguments().mid(1);
    int count = ov::bench::quick() ? 200 : 2000;
    if (const qsizetype at = options.indexOf(QStringLiteral("--items")); at >= 0 && at + 1 < options.size()) {
        count = std::max(1, options.at(at + 1).toInt());
        options.remove(at, 2);
    }
    const int runs = ov::bench::pairCount();
    const QString outputFolder = work.filePath(QStringLiteral("read-only"));
    QDir().mkpath(outputFolder);
    const QStringList paths = emptyFiles(work.filePath(QStringLiteral("in")), count);
    if (paths.isEmpty() || !installProbe(work.filePath(QStringLiteral("probe")))) {
        out << "could not make the files" << Qt::endl;
        return 2;
    }
    ov::test::ReadOnlyFolder readOnly(outputFolder);
    if (!readOnly.isReady()) {
        out << "could not make the output folder read-only" << Qt::endl;
        return 2;
    }

    const struct
    {
        const char* name;
        Outcome (*refuse)(const QStringList&, const QString&);
        int mostItems;
    } tools[] = {
        {"converter", refuseInConverter, count},
        {"compressor", refuseInCompressor, count},
        {"enhancer", refuseInEnhancer, count},
    };
    bool met = true;
    if (options.isEmpty() || options.contains(QStringLiteral("--check"))) {
        QStringList outputs;
        for (int i = 0; i < 100; ++i)
            outputs.append(QDir(outputFolder).filePath(QStringLiteral("voice%1_out.mp3").arg(i)));
        ov::bench::Series check(QStringLiteral("one output checked against %1 inputs (raw: every pair)").arg(count),
                                QStringLiteral("us"));
        for (int i = 0; i < runs; ++i) {
            const auto [planned, pairs] = timeChecks(paths, outputs, outputFolder);
            check.add(planned, pairs);
        }
        met = ov::bench::report(check, ov::bench::Goal::none()) && met;
    }
    for (const auto& tool : tools) {
        const QString name = QString::fromLatin1(tool.name);
        if (!options.isEmpty() && !options.contains(QStringLiteral("--") + name))
            continue;
        const QStringList items = paths.mid(0, tool.mostItems);
        ov::bench::Series total(QStringLiteral("%1: %2 items refused, start to end").arg(name).arg(items.size()),
                                QStringLiteral("ms"));
        ov::bench::Series stall(
            QStringLiteral("%1: longest stall while %2 items are refused").arg(name).arg(items.size()),
            QStringLiteral("ms"));
        ov::bench::Series cpu(QStringLiteral("%1: most GUI-thread CPU between two turns, same batches").arg(name),
                              QStringLiteral("ms"));
        ov::bench::Series between(QStringLiteral("%1: longest stall between two refusals, same batches").arg(name),
                                  QStringLiteral("ms"));
        for (int i = 0; i < runs; ++i) {
            const Outcome outcome = tool.refuse(items, outputFolder);
            out << "  " << name << ": " << outcome.totalMs << " ms in all, longest stall "
                << outcome.longestStallMs << " ms, most CPU between two turns " << outcome.mostCpuMs
                << " ms, longest stall between two refusals " << outcome.longestBetweenMs
                << " ms, most refusals within one turn " << outcome.mostPerTurn << Qt::endl;
            if (outcome.totalMs < 0) {
                total.markFailed();
                stall.markFailed();
                between.markFailed();
                continue;
            }
            total.addOurs(outcome.totalMs);
            stall.addOurs(outcome.longestStallMs);
            cpu.addOurs(outcome.mostCpuMs);
            between.addOurs(outcome.longestBetweenMs);
        }
        met = ov::bench::report(total, ov::bench::Goal::oursBelow(2000.0)) && met;
        met = ov::bench::report(stall, ov::bench::Goal::oursBelow(250.0)) && met;
        met = ov::bench::report(cpu, ov::bench::Goal::none()) && met;
        met = ov::bench::report(between, ov::bench::Goal::oursBelow(250.0)) && met;
    }
    return met ? 0 : 1;
}
