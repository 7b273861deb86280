// Start-up of the real program as a user sees it, on an X server of its own (Xvfb through
// xvfb-run), against a bare Qt window (startup_bare_window), in pairs:
// - from the start of the process to its window being mapped, and to its first painted
//   frame, both seen from outside: this program watches the X server for the new top-level
//   window's MapNotify and for the first Damage event on it (the first drawing into the
//   window; Qt's windows have no background the server would paint on its own);
// - the program's resident memory and the CPU time it used, at its first painted frame
//   (the CPU time shows what start-up costs the program itself on a loaded machine).
// Goals: first painted frame under 400 ms, resident memory under 120 MB.
// Then the first start of a user, in pairs against the bare window: a home of its own with
// nothing in it (no GStreamer registry, no settings, no caches), started twice: to the first
// painted frame, and the longest time the window's thread did not turn its event loop in the
// first 5 s, for the first start and for the second in the same home. That time is seen from
// outside too: from the window's mapping on, this program sends the window a _NET_WM_PING
// every few milliseconds, which Qt answers from the window's thread as it handles its events;
// the longest a ping waits for its answer is the longest stall. Goals: first painted frame
// under 400 ms, no stall over 250 ms.
// Then, in a child of its own ("--costs"), where the time of start-up goes: the program's
// start-up steps done one by one in this program, each timed, the largest listed first; then
// what the window does after its first frame (the tool pages it builds in the background)
// and what a tool's first opening costs.
#include "AppLanguage.h"
#include "AppServices.h"
#include "Application.h"
#include "BenchPairs.h"
#include "FfmpegLocator.h"
#include "FfprobeService.h"
#include "MainWindow.h"
#include "MediaPlayerService.h"
#include "PlayerBackendStart.h"
#include "ModuleRegistry.h"
#include "RunOwner.h"
#include "SettingsStore.h"
#include "TaskManager.h"
#include "Theme.h"
#include "ToolModuleBase.h"
#include "TranslationLoader.h"
#include "WheelGuard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kWaitForPaintMs = 30000;
constexpr double kGoalPaintedMs = 400.0;
constexpr double kGoalResidentMb = 120.0;
// How long after its start a program's window is watched for stalls, how often it is pinged.
constexpr int kWatchStallsMs = 5000;
constexpr int kPingEveryMs = 5;
constexpr double kGoalStallMs = 250.0;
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
    // The longest a ping waited for its answer (one still unanswered at the end counts up to
    // then); -1 where stalls were not watched or the window never answered.
    double longestStallMs = -1.0;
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
        // Qt sends its answer to a ping to the root window, for whoever listens to the
        // structure of the root or of its children.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        protocolsAtom = atom("WM_PROTOCOLS");
        pingAtom = atom("_NET_WM_PING");
        xcb_flush(connection);
        return protocolsAtom != XCB_NONE && pingAtom != XCB_NONE;
    }

    ~WindowWatch()
    {
        if (connection)
            xcb_disconnect(connection);
    }

    // Until the first painted frame; with `watchStalls`, then on until kWatchStallsMs after
    // the start, pinging the window from its mapping on.
    StartRun run(const QString& program, const QProcessEnvironment& environment, bool watchStalls = false)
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
        // Sent pings by their number, until answered.
        std::map<uint32_t, double> pings;
        uint32_t nextPing = 1;
        double lastPingMs = -1.0;
        double longestStallMs = 0.0;
        const auto watching = [&] {
            if (clock.elapsed() >= kWaitForPaintMs)
                return false;
            return result.paintedMs < 0 || (watchStalls && clock.elapsed() < kWatchStallsMs);
        };
        while (watching()) {
            if (watchStalls && mapped != XCB_NONE && clock.nsecsElapsed() / 1e6 - lastPingMs >= kPingEveryMs) {
                lastPingMs = clock.nsecsElapsed() / 1e6;
                ping(mapped, nextPing);
                pings[nextPing++] = lastPingMs;
            }
            pollfd readable{fd, POLLIN, 0};
            ::poll(&readable, 1, watchStalls && mapped != XCB_NONE ? 1 : 50);
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                const int type = event->response_type & 0x7f;
                if (type == XCB_CLIENT_MESSAGE) {
                    const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                    const auto answered = pings.find(message->data.data32[1]);
                    if (message->type == protocolsAtom && message->data.data32[0] == pingAtom
                        && answered != pings.end()) {
                        longestStallMs = std::max(longestStallMs, clock.nsecsElapsed() / 1e6 - answered->second);
                        pings.erase(answered);
                    }
                } else if (type == XCB_CREATE_NOTIFY) {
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
        if (watchStalls && lastPingMs >= 0 && child.state() != QProcess::NotRunning) {
            const double endMs = clock.nsecsElapsed() / 1e6;
            for (const auto& [number, sentMs] : pings)
                longestStallMs = std::max(longestStallMs, endMs - sentMs);
            result.longestStallMs = longestStallMs;
        }
        child.kill();
        child.waitForFinished(5000);
        return result;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return value;
    }

    // As a window manager asks whether a window still answers; the number comes back.
    void ping(xcb_window_t window, uint32_t number)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocolsAtom;
        message.data.data32[0] = pingAtom;
        message.data.data32[1] = number;
        message.data.data32[2] = window;
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
    }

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
    xcb_atom_t protocolsAtom = XCB_NONE;
    xcb_atom_t pingAtom = XCB_NONE;
};

// ---- Where the time goes: the program's start-up steps, one at a time ----

// One step's wall-clock time and the CPU time of the whole process (all its threads) during
// it: on a loaded machine the CPU time says what the step costs, the wall time what the user
// waits for.
struct Step
{
    QString name;
    double ms = 0.0;
    double cpuMs = 0.0;
};

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

class Stopwatch
{
public:
    Stopwatch() { restart(); }
    void restart()
    {
        wall.restart();
        cpuStart = processCpuMs();
    }
    Step step(const QString& name) const
    {
        return {name, double(wall.nsecsElapsed()) / 1e6, processCpuMs() - cpuStart};
    }

private:
    QElapsedTimer wall;
    double cpuStart = 0.0;
};

// Notes the step `name` on `clock` in the turn of the event loop after `widget`'s first
// paint, when that frame has been handed to the window system, and quits `loop`.
class PaintWait : public QObject
{
public:
    PaintWait(QWidget* widget, QEventLoop* loop, const Stopwatch* clock, const QString& name)
        : loop(loop)
        , clock(clock)
        , name(name)
    {
        widget->installEventFilter(this);
    }
    std::optional<Step> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            watched->removeEventFilter(this);
            // Zero timers fire in the order they were started: this one before any the
            // program starts from the same paint.
            QTimer::singleShot(0, loop, [this] {
                painted = clock->step(name);
                loop->quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop* loop;
    const Stopwatch* clock;
    QString name;
    bool seen = false;
};

// Runs the event loop until `widget` has been painted once (or the wait ends): the step from
// `clock`'s start to that frame, nothing when it was not painted.
std::optional<Step> waitForPaint(QWidget* widget, const Stopwatch& clock, const QString& name)
{
    QEventLoop loop;
    PaintWait wait(widget, &loop, &clock, name);
    QTimer::singleShot(kWaitForPaintMs, &loop, &QEventLoop::quit);
    loop.exec();
    return wait.painted;
}

void printSteps(const char* kind, const std::vector<Step>& steps)
{
    for (const Step& step : steps)
        std::printf("%s\t%s\t%.1f\t%.1f\n", kind, qPrintable(step.name), step.ms, step.cpuMs);
}

// Prints the program's own start-up order, one line per step, "<kind><TAB>name<TAB>wall
// ms<TAB>CPU ms": kind STEP up to the first painted frame; LATER for each tool page the
// window builds after it (from the previous page, or from the frame, to this page being
// built), and for the shared player's backend, made in a turn of its own once GStreamer is
// ready (a line in brackets: how long GStreamer took to get ready off the window's thread);
// OPEN for each tool's first opening once its page is built (switch, polish, layout and
// paint of the page).
int runCosts(int argc, char* argv[])
{
    std::vector<Step> steps;
    Stopwatch clock;
    const auto timed = [&](const QString& name, const std::function<void()>& step) {
        clock.restart();
        step();
        steps.push_back(clock.step(name));
    };

    std::unique_ptr<QApplication> app;
    timed(QStringLiteral("QApplication"), [&] { app = std::make_unique<QApplication>(argc, argv); });
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle"));
    QTranslator qtTranslator;
    QTranslator translator;
    timed(QStringLiteral("translations (the program's and Qt's)"), [&] {
        const QString language = ov::AppLanguage::effectiveLanguage();
        if (ov::TranslationLoader::loadQtLanguage(qtTranslator,
                                                  ov::TranslationLoader::qtTranslationsFolders(),
                                                  language))
            QCoreApplication::installTranslator(&qtTranslator);
        if (ov::TranslationLoader::loadLanguage(translator, ov::TranslationLoader::translationsFolder(),
                                                language))
            QCoreApplication::installTranslator(&translator);
    });
    timed(QStringLiteral("theme (style sheet) and wheel rule"), [] {
        ov::Theme::apply();
        ov::WheelGuard::install(QCoreApplication::instance());
    });
    timed(QStringLiteral("leftover work folders"), [] { ov::RunOwner::removeLeftoverWorkFolders(); });

    std::unique_ptr<ov::FfmpegLocator> locator;
    std::unique_ptr<ov::SettingsStore> settings;
    std::unique_ptr<ov::TaskManager> tasks;
    std::unique_ptr<ov::MediaPlayerService> player;
    std::unique_ptr<ov::FfprobeService> ffprobe;
    timed(QStringLiteral("locator, settings and task manager"), [&] {
        locator = std::make_unique<ov::FfmpegLocator>();
        settings = std::make_unique<ov::SettingsStore>(nullptr);
        tasks = std::make_unique<ov::TaskManager>(nullptr);
    });
    timed(QStringLiteral("probe service"),
          [&] { ffprobe = std::make_unique<ov::FfprobeService>(locator.get(), nullptr); });
    // The shared player joins the bundle when the first tool page is built, as in the program.
    ov::AppServices services;
    services.locator = locator.get();
    services.ffprobe = ffprobe.get();
    services.settings = settings.get();
    services.taskManager = tasks.get();

    std::unique_ptr<ov::ModuleRegistry> registry;
    timed(QStringLiteral("module registry (ten modules, no page)"),
          [&] { registry = std::make_unique<ov::ModuleRegistry>(services, nullptr); });
    // The window would build Home itself, as its first screen; built here, it is timed apart.
    timed(QStringLiteral("Home page"), [&] { registry->find(QStringLiteral("home"))->page(); });
    std::unique_ptr<ov::MainWindow> window;
    timed(QStringLiteral("main window (title bar, sidebar, page stack)"),
          [&] { window = std::make_unique<ov::MainWindow>(registry.get(), tasks.get(), nullptr); });
    timed(QStringLiteral("ffmpeg and ffprobe looked up"),
          [&] { ov::Application::externalToolsMissing(*locator); });

    // What the window builds after its first frame, one page per turn of the event loop.
    std::vector<Step> later;
    Stopwatch sinceLast;
    QEventLoop building;
    const auto allBuilt = [&] {
        const QList<ov::ToolModuleBase*>& modules = registry->modules();
        return std::all_of(modules.begin(), modules.end(),
                               [](ov::ToolModuleBase* module) { return module->isPageBuilt(); })
               && player && player->isReady();
    };
    // The player's backend is made in a turn of its own once GStreamer is ready: timed from
    // that turn's start (this call was connected before the player's own) to its ready().
    Stopwatch gstreamerClock;
    Stopwatch backendClock;
    const auto onBackendReady = [&] {
        later.push_back(backendClock.step(QStringLiteral("the shared player's backend, once GStreamer is ready")));
        sinceLast.restart();
        if (allBuilt())
            building.quit();
    };
    for (ov::ToolModuleBase* module : registry->modules()) {
        if (module->isPageBuilt())
            continue;
        QObject::connect(module, &ov::ToolModuleBase::pageAboutToBeBuilt, &building, [&] {
            if (player)
                return;
            Stopwatch playerClock;
            gstreamerClock.restart();
            ov::PlayerBackendStart::whenReady(&building, [&] {
                later.push_back(gstreamerClock.step(
                    QStringLiteral("(GStreamer made ready off the window's thread, from the player's creation)")));
                backendClock.restart();
            });
            player = std::make_unique<ov::MediaPlayerService>(nullptr);
            QObject::connect(player.get(), &ov::MediaPlayerService::ready, &building, onBackendReady);
            services.mediaPlayer = player.get();
            for (ov::ToolModuleBase* each : registry->modules())
                each->setServices(services);
            later.push_back(playerClock.step(QStringLiteral("media player service")));
            sinceLast.restart();
        });
        QObject::connect(module, &ov::ToolModuleBase::pageBuilt, &building, [&, module] {
            later.push_back(sinceLast.step(module->title() + QStringLiteral(" page")));
            sinceLast.restart();
            if (allBuilt())
                building.quit();
        });
    }

    clock.restart();
    window->show();
    const std::optional<Step> firstFrame =
        waitForPaint(window->centralWidget(), clock, QStringLiteral("show and first paint"));
    sinceLast.restart();
    if (firstFrame)
        steps.push_back(*firstFrame);
    if (firstFrame && !allBuilt()) {
        QTimer::singleShot(kWaitForPaintMs, &building, &QEventLoop::quit);
        building.exec();
    }

    std::vector<Step> opens;
    for (ov::ToolModuleBase* module : registry->modules()) {
        if (module->id() == QLatin1String("home") || !firstFrame)
            continue;
        clock.restart();
        window->openModule(module->id());
        if (const std::optional<Step> opened = waitForPaint(module->page(), clock, module->title()))
            opens.push_back(*opened);
    }

    printSteps("STEP", steps);
    printSteps("LATER", later);
    printSteps("OPEN", opens);
    return firstFrame && allBuilt() ? 0 : 1;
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

// The medians of one kind of line ("STEP", "LATER", "OPEN") over the runs, in the order seen.
struct CostTable
{
    std::map<QString, std::pair<std::vector<double>, std::vector<double>>> values;
    std::vector<QString> order;

    void add(const QString& name, double ms, double cpuMs)
    {
        if (!values.count(name))
            order.push_back(name);
        values[name].first.push_back(ms);
        values[name].second.push_back(cpuMs);
    }
    std::vector<Step> medians() const
    {
        std::vector<Step> steps;
        for (const QString& name : order) {
            const auto& [wall, cpu] = values.at(name);
            steps.push_back({name, ov::bench::median(wall), ov::bench::median(cpu)});
        }
        return steps;
    }
};

void printTable(const std::vector<Step>& steps)
{
    for (const Step& step : steps)
        std::printf("  %7.1f ms  %7.1f ms  %s\n", step.ms, step.cpuMs, qPrintable(step.name));
}

void printCosts(const QProcessEnvironment& environment, int runs)
{
    std::map<QByteArray, CostTable> tables;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kCosts)});
        if (!child.waitForFinished(120000)) {
            child.kill();
            child.waitForFinished();
        }
        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() == 4)
                tables[fields.at(0)].add(QString::fromUtf8(fields.at(1)), fields.at(2).toDouble(),
                                         fields.at(3).toDouble());
        }
    }
    const auto sum = [](const std::vector<Step>& steps) {
        Step total;
        for (const Step& step : steps) {
            total.ms += step.ms;
            total.cpuMs += step.cpuMs;
        }
        return total;
    };

    std::vector<Step> steps = tables["STEP"].medians();
    std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.cpuMs > b.cpuMs; });
    const Step startUp = sum(steps);
    std::printf("Where start-up goes (in-process, the program's steps one by one up to the first "
                "painted frame, median of %d runs; %.0f ms in all, %.0f ms of CPU):\n"
                "     wall       CPU\n",
                runs, startUp.ms, startUp.cpuMs);
    printTable(steps);

    const std::vector<Step> later = tables["LATER"].medians();
    std::vector<Step> onWindowThread;
    std::copy_if(later.begin(), later.end(), std::back_inserter(onWindowThread),
                 [](const Step& step) { return !step.name.startsWith(QLatin1Char('(')); });
    const Step built = sum(onWindowThread);
    std::printf("After the first painted frame the window builds the tool pages, one per turn of "
                "the event loop, the shared player with the first of them, its backend in a turn of "
                "its own once GStreamer is ready (%.0f ms in all on the window's thread, %.0f ms of "
                "CPU; input is handled between two turns):\n",
                built.ms, built.cpuMs);
    printTable(later);

    std::printf("A tool's first opening once its page is built (switch, polish, layout, paint); "
                "opened before its page was built, a click waits for the build too:\n");
    printTable(tables["OPEN"].medians());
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

    // A user's first start: a home with nothing in it, the program started in it twice.
    const auto inEmptyHome = [&](const QString& home) {
        QProcessEnvironment ownEnvironment = environment;
        ownEnvironment.insert(QStringLiteral("HOME"), home);
        for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                 "GST_REGISTRY", "GST_REGISTRY_1_0"})
            ownEnvironment.remove(QString::fromLatin1(name));
        return ownEnvironment;
    };
    const int firstStarts = ov::bench::pairCount(5);
    ov::bench::Series firstPainted(
        QStringLiteral("first start (empty home) to first painted frame (raw: bare Qt window)"),
        QStringLiteral("ms"));
    ov::bench::Series firstStall(
        QStringLiteral("first start (empty home): longest stall in its first 5 s (raw: bare Qt window)"),
        QStringLiteral("ms"));
    ov::bench::Series secondStall(
        QStringLiteral("second start (same home): longest stall in its first 5 s (raw: bare Qt window)"),
        QStringLiteral("ms"));
    for (int i = 0; i < firstStarts; ++i) {
        StartRun first;
        StartRun second;
        StartRun raw;
        ov::bench::alternate(
            i,
            [&] {
                QTemporaryDir home;
                first = watch.run(program, inEmptyHome(home.path()), true);
                second = watch.run(program, inEmptyHome(home.path()), true);
            },
            [&] {
                QTemporaryDir home;
                raw = watch.run(bare, inEmptyHome(home.path()), true);
            });
        firstPainted.add(first.paintedMs, raw.paintedMs);
        firstStall.add(first.longestStallMs, raw.longestStallMs);
        secondStall.add(second.longestStallMs, raw.longestStallMs);
        std::printf("  first start %d/%d: Orvelle painted %.0f ms, longest stall %.0f ms; second start painted "
                    "%.0f ms, longest stall %.0f ms; bare window painted %.0f ms, longest stall %.0f ms\n",
                    i + 1, firstStarts, first.paintedMs, first.longestStallMs, second.paintedMs,
                    second.longestStallMs, raw.paintedMs, raw.longestStallMs);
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
    met = ov::bench::report(firstPainted, ov::bench::Goal::oursBelow(kGoalPaintedMs)) && met;
    met = ov::bench::report(firstStall, ov::bench::Goal::oursBelow(kGoalStallMs)) && met;
    met = ov::bench::report(secondStall, ov::bench::Goal::oursBelow(kGoalStallMs)) && met;
    return met ? 0 : 1;
}
