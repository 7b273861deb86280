// Start-up of the real program as a user sees it, on an X server of its own (Xvfb through
// xvfb-run), against a bare Qt window (startup_bare_window), in pairs:
// - from the start of the process to its window being mapped, and to its first painted
//   frame, both seen from outside: this program watches the X server for the new top-level
//   window's MapNotify and for the first Damage event on it (the first drawing into the
//   window; Qt's windows have no background the server would paint on its own);
// - the program's resident memory and the CPU time it used, at its first painted frame
//   (the CPU time shows what start-up costs the program itself on a loaded machine).
// Goals: first painted frame under 400 ms, resident memory under 120 MB.
// Then, in a child of its own ("--costs"), where the time of start-up goes: the program's
// start-up steps done one by one in this program, each timed, the largest listed first.
#include "AppLanguage.h"
#include "AppServices.h"
#include "BenchPairs.h"
#include "CompressorModule.h"
#include "ConverterModule.h"
#include "EditorModule.h"
#include "EnhancerModule.h"
#include "ExtractorModule.h"
#include "FfmpegLocator.h"
#include "FfprobeService.h"
#include "HomeModule.h"
#include "MainWindow.h"
#include "MediaPlayerService.h"
#include "MergerModule.h"
#include "ModuleRegistry.h"
#include "SettingsModule.h"
#include "SettingsStore.h"
#include "TaskManager.h"
#include "Theme.h"
#include "TranslationLoader.h"
#include "TrimmerModule.h"
#include "VocalsModule.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kWaitForPaintMs = 30000;
constexpr double kGoalPaintedMs = 400.0;
constexpr double kGoalResidentMb = 120.0;
const char kUnderXvfb[] = "--under-xvfb";
const char kCosts[] = "--costs";

double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1.0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).simplified().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1.0;
}

// The CPU time a process has used so far, all its threads together, in ms: the first field
// of each thread's schedstat, in nanoseconds (the tick counts of /proc/PID/stat are too
// coarse for a window that starts in a few milliseconds).
double cpuMs(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    double nanoseconds = 0.0;
    for (const QString& thread : threads) {
        QFile schedstat(tasks.filePath(thread + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            nanoseconds += schedstat.readAll().split(' ').value(0).toDouble();
    }
    return threads.isEmpty() ? -1.0 : nanoseconds / 1e6;
}

struct StartRun
{
    double mappedMs = -1.0;
    double paintedMs = -1.0;
    double residentMb = -1.0;
    double cpuMs = -1.0; // the program's CPU time up to its first painted frame
};

// Watches the X server for the first top-level window that a started program maps and
// paints. Nothing in the watched program knows it is watched.
class WindowWatch
{
public:
    bool open()
    {
        connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection))
            return false;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
        if (!damage || !damage->present)
            return false;
        damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            connection, xcb_damage_query_version(connection, 1, 1), nullptr));
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        return true;
    }

    ~WindowWatch()
    {
        if (connection)
            xcb_disconnect(connection);
    }

    StartRun run(const QString& program, const QProcessEnvironment& environment)
    {
        drain();
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setStandardOutputFile(QProcess::nullDevice());
        child.setStandardErrorFile(QProcess::nullDevice());

        StartRun result;
        xcb_window_t mapped = XCB_NONE;
        std::vector<xcb_window_t> created;
        QElapsedTimer clock;
        clock.start();
        child.start(program, QStringList());
        const int fd = xcb_get_file_descriptor(connection);
        while (result.paintedMs < 0 && clock.elapsed() < kWaitForPaintMs) {
            pollfd readable{fd, POLLIN, 0};
            ::poll(&readable, 1, 50);
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                const int type = event->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
                    if (create->parent == root && !create->override_redirect) {
                        created.push_back(create->window);
                        xcb_damage_create(connection, xcb_generate_id(connection), create->window,
                                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                        xcb_flush(connection);
                    }
                } else if (type == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (mapped == XCB_NONE
                        && std::find(created.begin(), created.end(), map->window) != created.end()) {
                        mapped = map->window;
                        result.mappedMs = double(clock.elapsed());
                    }
                } else if (type == damageEvent) {
                    const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                    if (mapped != XCB_NONE && damage->drawable == mapped && result.paintedMs < 0) {
                        result.paintedMs = double(clock.elapsed());
                        result.residentMb = residentMb(child.processId());
                        result.cpuMs = cpuMs(child.processId());
                    }
                }
                std::free(event);
            }
            if (child.state() == QProcess::NotRunning)
                break;
        }
        child.kill();
        child.waitForFinished(5000);
        return result;
    }

private:
    // Events of an earlier run's windows belong to no one.
    void drain()
    {
        sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
    }

    // Waits until the server has handled every request sent so far.
    void sync()
    {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_NONE;
    int damageEvent = -1;
};

// ---- Where the time goes: the program's start-up steps, one at a time ----

struct Step
{
    QString name;
    double ms;
};

class FirstPaint : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
};

// Prints one "STEP<TAB>name<TAB>ms" line per step of the program's own start-up order.
int runCosts(int argc, char* argv[])
{
    std::vector<Step> steps;
    QElapsedTimer clock;
    const auto timed = [&](const QString& name, const std::function<void()>& step) {
        clock.restart();
        step();
        steps.push_back({name, double(clock.nsecsElapsed()) / 1e6});
    };

    std::unique_ptr<QApplication> app;
    timed(QStringLiteral("QApplication"), [&] { app = std::make_unique<QApplication>(argc, argv); });
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle"));
    QTranslator translator;
    timed(QStringLiteral("translation"), [&] {
        if (ov::TranslationLoader::loadLanguage(translator, ov::TranslationLoader::translationsFolder(),
                                                ov::AppLanguage::effectiveLanguage()))
            QCoreApplication::installTranslator(&translator);
    });
    timed(QStringLiteral("theme (style sheet)"), [] { ov::Theme::apply(); });

    std::unique_ptr<ov::FfmpegLocator> locator;
    std::unique_ptr<ov::SettingsStore> settings;
    std::unique_ptr<ov::TaskManager> tasks;
    std::unique_ptr<ov::MediaPlayerService> player;
    std::unique_ptr<ov::FfprobeService> ffprobe;
    timed(QStringLiteral("locator and settings"), [&] {
        locator = std::make_unique<ov::FfmpegLocator>();
        settings = std::make_unique<ov::SettingsStore>(nullptr);
        tasks = std::make_unique<ov::TaskManager>(nullptr);
    });
    timed(QStringLiteral("media player service"),
          [&] { player = std::make_unique<ov::MediaPlayerService>(nullptr); });
    timed(QStringLiteral("probe service"),
          [&] { ffprobe = std::make_unique<ov::FfprobeService>(locator.get(), nullptr); });
    ov::AppServices services;
    services.locator = locator.get();
    services.ffprobe = ffprobe.get();
    services.mediaPlayer = player.get();
    services.settings = settings.get();
    services.taskManager = tasks.get();

    // The modules in the registry's order, each with its page and presenter.
    QObject modules;
    const std::vector<std::pair<QString, std::function<void()>>> moduleSteps = {
        {QStringLiteral("Home page"), [&] { new ov::HomeModule(&modules); }},
        {QStringLiteral("Converter page"), [&] { new ov::ConverterModule(services, &modules); }},
        {QStringLiteral("Merger page"), [&] { new ov::MergerModule(services, &modules); }},
        {QStringLiteral("Extractor page"), [&] { new ov::ExtractorModule(services, &modules); }},
        {QStringLiteral("Compressor page"), [&] { new ov::CompressorModule(services, &modules); }},
        {QStringLiteral("Trimmer page"), [&] { new ov::TrimmerModule(services, &modules); }},
        {QStringLiteral("Editor page"), [&] { new ov::EditorModule(services, &modules); }},
        {QStringLiteral("Vocals page"), [&] { new ov::VocalsModule(services, &modules); }},
        {QStringLiteral("Enhancer page"), [&] { new ov::EnhancerModule(services, &modules); }},
        {QStringLiteral("Settings page"), [&] { new ov::SettingsModule(services, &modules); }},
    };
    for (const auto& [name, step] : moduleSteps)
        timed(name, step);

    // The window builds its own registry, so its modules are a second set: what the window
    // adds is its time less theirs (the second set is cheaper, so this is an upper bound).
    std::unique_ptr<ov::ModuleRegistry> registry;
    double registryMs = 0.0;
    timed(QStringLiteral("(module registry, second time)"),
          [&] { registry = std::make_unique<ov::ModuleRegistry>(services, nullptr); });
    registryMs = steps.back().ms;
    steps.pop_back();
    std::unique_ptr<ov::MainWindow> window;
    timed(QStringLiteral("main window (title bar, sidebar, page stack)"),
          [&] { window = std::make_unique<ov::MainWindow>(registry.get(), tasks.get(), nullptr); });
    FirstPaint firstPaint;
    window->centralWidget()->installEventFilter(&firstPaint);
    timed(QStringLiteral("show and first paint"), [&] {
        window->show();
        QTimer::singleShot(kWaitForPaintMs, qApp, &QCoreApplication::quit);
        QApplication::exec();
    });

    for (const Step& step : steps)
        std::printf("STEP\t%s\t%.1f\n", qPrintable(step.name), step.ms);
    std::printf("STEP\t(module registry, second time)\t%.1f\n", registryMs);
    return firstPaint.painted ? 0 : 1;
}

// Runs this program again under an X server of its own.
int reexecUnderXvfb(int argc, char* argv[])
{
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty()) {
        std::printf("xvfb-run is missing (package xvfb)\n");
        return 2;
    }
    QStringList arguments{QStringLiteral("-a"), QStringLiteral("-s"),
                          QStringLiteral("-screen 0 1400x900x24"),
                          QCoreApplication::applicationFilePath(), QString::fromLatin1(kUnderXvfb)};
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(xvfbRun, arguments);
    if (!child.waitForFinished(-1))
        return 2;
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 2;
}

QString siblingProgram(const QString& relativePath)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + relativePath;
}

void printCosts(const QProcessEnvironment& environment, int runs)
{
    std::map<QString, std::vector<double>> values;
    std::vector<QString> order;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kCosts)});
        if (!child.waitForFinished(60000)) {
            child.kill();
            child.waitForFinished();
        }
        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() != 3 || fields.at(0) != "STEP")
                continue;
            const QString name = QString::fromUtf8(fields.at(1));
            if (!values.count(name))
                order.push_back(name);
            values[name].push_back(fields.at(2).toDouble());
        }
    }
    std::vector<Step> steps;
    double total = 0.0;
    for (const QString& name : order) {
        steps.push_back({name, ov::bench::median(values[name])});
        if (!name.startsWith(QLatin1Char('(')))
            total += steps.back().ms;
    }
    std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.ms > b.ms; });
    std::printf("Where start-up goes (in-process, the program's steps one by one, median of %d "
                "runs; %.0f ms in all):\n",
                runs, total);
    double registryMs = 0.0;
    for (const Step& step : steps) {
        if (step.name.startsWith(QLatin1Char('(')))
            registryMs = step.ms;
        else
            std::printf("  %7.1f ms  %s\n", step.ms, qPrintable(step.name));
    }
    std::printf("  (not counted: the window's own registry builds every module a second time, "
                "%.1f ms, and the main window's line includes nothing of it)\n",
                registryMs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], kCosts) == 0)
        return runCosts(argc, argv);

    QCoreApplication app(argc, argv);
    if (argc < 2 || std::strcmp(argv[1], kUnderXvfb) != 0)
        return reexecUnderXvfb(argc, argv);

    WindowWatch watch;
    if (!watch.open()) {
        std::printf("cannot watch the X server (no display or no Damage extension)\n");
        return 2;
    }
    // The children draw on this X server, not offscreen.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Each run starts with no settings, as a first start would.
    const auto start = [&](const QString& program) {
        QTemporaryDir configuration;
        QProcessEnvironment ownEnvironment = environment;
        ownEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
        return watch.run(program, ownEnvironment);
    };

    const QString program = QStringLiteral(OV_ORVELLE_PATH);
    const QString bare = siblingProgram(QStringLiteral("startup_bare_window"));
    start(program); // fills the file cache for both sides

    const int pairs = ov::bench::pairCount(ov::bench::quick() ? 5 : 9);
    ov::bench::Series mapped(QStringLiteral("start-up to window mapped (raw: bare Qt window)"),
                             QStringLiteral("ms"));
    ov::bench::Series painted(QStringLiteral("start-up to first painted frame (raw: bare Qt window)"),
                              QStringLiteral("ms"));
    ov::bench::Series memory(QStringLiteral("start-up resident memory (raw: bare Qt window)"),
                             QStringLiteral("MB"));
    // What start-up costs the program itself, whatever else the machine runs.
    ov::bench::Series cpu(QStringLiteral("start-up CPU to first painted frame (raw: bare Qt window)"),
                          QStringLiteral("ms"));
    for (int i = 0; i < pairs; ++i) {
        StartRun ours;
        StartRun raw;
        ov::bench::alternate(
            i, [&] { ours = start(program); }, [&] { raw = start(bare); });
        mapped.add(ours.mappedMs, raw.mappedMs);
        painted.add(ours.paintedMs, raw.paintedMs);
        memory.add(ours.residentMb, raw.residentMb);
        cpu.add(ours.cpuMs, raw.cpuMs);
        std::printf("  pair %d/%d: Orvelle mapped %.0f ms, painted %.0f ms, %.1f MB, CPU %.0f ms; "
                    "bare window mapped %.0f ms, painted %.0f ms, %.1f MB, CPU %.0f ms\n",
                    i + 1, pairs, ours.mappedMs, ours.paintedMs, ours.residentMb, ours.cpuMs,
                    raw.mappedMs, raw.paintedMs, raw.residentMb, raw.cpuMs);
        std::fflush(stdout);
    }

    QTemporaryDir costsConfiguration;
    QProcessEnvironment costsEnvironment = environment;
    costsEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), costsConfiguration.path());
    printCosts(costsEnvironment, ov::bench::quick() ? 3 : 5);

    bool met = ov::bench::report(mapped, ov::bench::Goal::none());
    met = ov::bench::report(painted, ov::bench::Goal::oursBelow(kGoalPaintedMs)) && met;
    met = ov::bench::report(memory, ov::bench::Goal::oursBelow(kGoalResidentMb)) && met;
    met = ov::bench::report(cpu, ov::bench::Goal::none()) && met;
    return met ? 0 : 1;
}
