// Drives the shared player the way pages do, many runs at a time, and counts the runs whose
// GUI thread stopped answering.
//
// Qt 6.4's GStreamer backend can deadlock the GUI thread when it is handed a new source, a
// seek or a state change while the previous source is still opening (a streaming thread
// then waits for a lock the GUI thread holds, and the GUI thread for that thread). Whether
// a run freezes is a matter of timing, so one run says little: this program starts many,
// several at once, each in a process of its own, and reports how many froze.
//
// Each run alternates two short WAV files in the player every `--interval-ms` (30 ms by
// default, about as fast as a user clicking from file to file), mixed with play, seek and
// stop calls in a fixed pseudo-random order. A watchdog thread in the run ends it with
// status 3 when the GUI thread has not turned for four seconds.
//
// Two sides run: "ours", ov::MediaPlayerService, and "bare", a QMediaPlayer with a
// QAudioOutput given the same calls directly. The goal is no frozen run of ours; the bare
// side shows that the same load still freezes the backend itself.
//
// Usage: bench_playerfreeze [--runs N] [--parallel N] [--loads N] [--interval-ms N]
//                           [--side ours|bare|both]
// OV_BENCH_QUICK=1 runs fewer and shorter runs.

#include "BenchPairs.h"
#include "MediaPlayerService.h"

#include <QApplication>
#include <QAudioOutput>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kFrozenStatus = 3;
constexpr int kStallMs = 4000;

// What the run does to a player, whichever player it is.
struct PlayerCalls
{
    std::function<void(const QString&)> load;
    std::function<void()> play;
    std::function<void()> stop;
    std::function<void(qint64)> seek;
};

std::atomic<qint64> lastTurnMs{0};
std::atomic<bool> tearingDown{false};

qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Ends the process when the GUI thread stops turning; an exit from here is the only way out
// of a deadlocked event loop.
void startWatchdog()
{
    lastTurnMs = nowMs();
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (nowMs() - lastTurnMs.load() > kStallMs) {
                std::fprintf(stderr, "frozen%s: the GUI thread has not turned for %d ms\n",
                             tearingDown ? " while the player was destroyed" : "", kStallMs);
                std::fflush(stderr);
                // OV_FREEZE_BACKTRACES=<folder> keeps every thread's stack of a frozen run.
                const QByteArray folder = qgetenv("OV_FREEZE_BACKTRACES");
                if (!folder.isEmpty()) {
                    const QByteArray command = "gdb -p " + QByteArray::number(getpid())
                                               + " -batch -ex 'thread apply all bt' > " + folder + "/frozen-"
                                               + QByteArray::number(getpid()) + ".txt 2>&1";
                    [[maybe_unused]] const int status = std::system(command.constData());
                }
                _exit(kFrozenStatus);
            }
        }
    }).detach();
}

int runOne(const QString& side, const QStringList& files, int loads, int intervalMs, quint32 seed)
{
    std::unique_ptr<ov::MediaPlayerService> service;
    std::unique_ptr<QMediaPlayer> bare;
    std::unique_ptr<QAudioOutput> bareOutput;
    PlayerCalls calls;
    if (side == QLatin1String("ours")) {
        service = std::make_unique<ov::MediaPlayerService>();
        auto* player = service.get();
        calls = {[player](const QString& path) { player->load(path); }, [player] { player->play(); },
                 [player] { player->stop(); }, [player](qint64 ms) { player->seek(ms); }};
    } else {
        bare = std::make_unique<QMediaPlayer>();
        bareOutput = std::make_unique<QAudioOutput>();
        bare->setAudioOutput(bareOutput.get());
        auto* player = bare.get();
        calls = {[player](const QString& path) { player->setSource(QUrl::fromLocalFile(path)); },
                 [player] { player->play(); }, [player] { player->stop(); },
                 [player](qint64 ms) { player->setPosition(ms); }};
    }

    startWatchdog();
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, &heartbeat, [] { lastTurnMs = nowMs(); });
    heartbeat.start(20);

    QRandomGenerator random(seed);
    int step = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, &driver, [&] {
        if (step >= loads) {
            driver.stop();
            QCoreApplication::quit();
            return;
        }
        // A page loads its file and often plays or seeks in the same turn.
        calls.load(files.at(step % files.size()));
        const quint32 roll = random.bounded(10);
        if (roll < 4)
            calls.play();
        else if (roll < 6)
            calls.seek(random.bounded(900));
        else if (roll < 7)
            calls.stop();
        else if (roll < 8) {
            calls.seek(random.bounded(900));
            calls.play();
        }
        step += 1;
    });
    driver.start(intervalMs);
    QCoreApplication::exec();
    // Tearing the player down while a source opens is a page closing at a bad moment: the
    // watchdog still counts it.
    tearingDown = true;
    bare.reset();
    bareOutput.reset();
    service.reset();
    return 0;
}

struct Tally
{
    int finished = 0;
    int frozen = 0;
    int failed = 0;
};

Tally runMany(const QString& side, const QStringList& files, int runs, int parallel, int loads,
              int intervalMs)
{
    Tally tally;
    int started = 0;
    int running = 0;
    QEventLoop loop;
    std::function<void()> startMore = [&] {
        while (running < parallel && started < runs) {
            auto* process = new QProcess;
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            const int index = started;
            QObject::connect(process, &QProcess::finished, process,
                             [&, process](int code, QProcess::ExitStatus status) {
                                 if (status == QProcess::NormalExit && code == 0)
                                     tally.finished += 1;
                                 else if (status == QProcess::NormalExit && code == kFrozenStatus)
                                     tally.frozen += 1;
                                 else
                                     tally.failed += 1;
                                 process->deleteLater();
                                 running -= 1;
                                 if (running == 0 && started == runs)
                                     loop.quit();
                                 else
                                     startMore();
                             });
            QStringList arguments{QStringLiteral("--child"), side, QString::number(loads),
                                  QString::number(intervalMs), QString::number(1000 + index)};
            arguments += files;
            process->start(QCoreApplication::applicationFilePath(), arguments);
            started += 1;
            running += 1;
        }
    };
    startMore();
    if (running > 0)
        loop.exec();
    return tally;
}

bool makeWav(const QString& path, int frequency)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                  QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("sine=frequency=%1:duration=1:sample_rate=44100").arg(frequency),
                  path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit
           && ffmpeg.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && qstrcmp(argv[1], "--child") == 0) {
        // The run plays into whatever sink GStreamer finds; no window is shown.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        const QStringList args = app.arguments();
        if (args.size() < 7)
            return 2;
        return runOne(args.at(2), args.mid(6), args.at(3).toInt(), args.at(4).toInt(),
                      args.at(5).toUInt());
    }

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const bool quick = ov::bench::quick();
    QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per side."), QStringLiteral("n"),
                                  QString::number(quick ? 16 : 48));
    QCommandLineOption parallelOption(QStringLiteral("parallel"), QStringLiteral("Runs at a time."),
                                      QStringLiteral("n"), QString::number(8));
    QCommandLineOption loadsOption(QStringLiteral("loads"), QStringLiteral("Loads per run."), QStringLiteral("n"),
                                   QString::number(quick ? 150 : 300));
    QCommandLineOption intervalOption(QStringLiteral("interval-ms"), QStringLiteral("Time between loads."),
                                      QStringLiteral("ms"), QStringLiteral("30"));
    QCommandLineOption sideOption(QStringLiteral("side"), QStringLiteral("ours, bare or both."),
                                  QStringLiteral("side"), QStringLiteral("both"));
    parser.addOptions({runsOption, parallelOption, loadsOption, intervalOption, sideOption});
    parser.process(app);

    QTemporaryDir folder;
    const QStringList files{folder.filePath(QStringLiteral("a.wav")), folder.filePath(QStringLiteral("b.wav"))};
    if (!folder.isValid() || !makeWav(files.at(0), 440) || !makeWav(files.at(1), 880)) {
        std::fprintf(stderr, "could not make the WAV fixtures with ffmpeg\n");
        return 2;
    }

    const int runs = parser.value(runsOption).toInt();
    const int parallel = qMax(1, parser.value(parallelOption).toInt());
    const int loads = parser.value(loadsOption).toInt();
    const int intervalMs = parser.value(intervalOption).toInt();
    const QString side = parser.value(sideOption);
    std::printf("%d runs per side, %d at a time, %d loads %d ms apart\n", runs, parallel, loads, intervalMs);

    std::optional<double> bareFrozen;
    if (side == QLatin1String("bare") || side == QLatin1String("both")) {
        const Tally bare = runMany(QStringLiteral("bare"), files, runs, parallel, loads, intervalMs);
        std::printf("bare QMediaPlayer: %d of %d runs froze (%d finished, %d failed otherwise)\n",
                    bare.frozen, runs, bare.finished, bare.failed);
        bareFrozen = bare.frozen;
    }
    bool met = true;
    if (side == QLatin1String("ours") || side == QLatin1String("both")) {
        const Tally ours = runMany(QStringLiteral("ours"), files, runs, parallel, loads, intervalMs);
        std::printf("MediaPlayerService: %d of %d runs froze (%d finished, %d failed otherwise)\n",
                    ours.frozen, runs, ours.finished, ours.failed);
        const bool ok = ours.frozen == 0 && ours.failed == 0;
        met = ov::bench::reportFigure(QStringLiteral("player, frozen runs of %1").arg(runs), QStringLiteral("runs"),
                                      ours.frozen + ours.failed, bareFrozen, QStringLiteral("ours = 0"), ok);
    }
    std::fflush(stdout);
    return met ? 0 : 1;
}
