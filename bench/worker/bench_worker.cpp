// Separates a generated 5-minute and 20-minute song (30 s and 1 minute with OV_BENCH_QUICK)
// with OrvelleVocalWorker and the shipped models, against the same steps run by hand one
// after another (preparation, extraction and engine per chunk, both joins, both encodes)
// with the same command lines. Both sides run in pairs (see BenchPairs.h).
//   Time: worker wall time / by-hand wall time for each length. Goal: median ratio <= 1.15.
//   Memory: the worker's own peak resident size on the long song against the short one,
//         pair by pair. Goal: flat within 10 % (median ratio <= 1.10).
#include "BenchPairs.h"
#include "WorkerCommands.h"
#include "WorkerRequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace ovworker;

namespace {

// Single stdout stream that carries every progress line, failure message and worker peak this
// program prints.
QTextStream out(stdout);

// OV_WORKER_PROGRAM is a build-time definition holding the worker's path; its folder is the app
// folder given to WorkerCommands, so the by-hand run finds ffmpeg and the engine through the same
// calls the worker's commands are built from.
const QString kWorker = QStringLiteral(OV_WORKER_PROGRAM);
const QString kAppDir = QFileInfo(kWorker).absolutePath();

// Runs one program to its end with no timeout; stdin is closed at once so a child that reads it
// sees end of input instead of waiting. Success needs a normal exit with code 0, and a program
// that cannot start fails too, because waitForFinished then returns false. On failure the command
// line and the child's stderr are printed.
bool runChild(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        out << "failed: " << program << " " << arguments.join(' ') << "\n"
            << process.readAllStandardError() << Qt::endl;
        return false;
    }
    return true;
}

// Writes a stereo 16-bit WAV of the given length into dir, named by its seconds, so the short and
// long songs sit side by side. Returns the path, or an empty string when ffmpeg failed, which main
// checks.
QString makeSong(const QString& dir, int seconds)
{
    const QString path = QDir(dir).filePath(QStringLiteral("song-%1s.wav").arg(seconds));
    // -nostdin keeps ffmpeg from waiting on console input, and -v error leaves only errors in
    // stderr for runChild to print; -y overwrites an earlier song.
    QStringList args{"-hide_banner", "-nostdin", "-v", "error", "-y"};
    // Five sine inputs; their order sets the graph labels [0] to [4], so 660 Hz is [0] and is
    // panned to both channels, [1]+[2] make the left side and [3]+[4] the right.
    for (int hz : {660, 220, 277, 330, 415})
        args << "-f" << "lavfi" << "-i"
             << QStringLiteral("sine=frequency=%1:sample_rate=44100:duration=%2").arg(hz).arg(seconds);
    args << "-filter_complex"
         << "[0]pan=stereo|c0=c0|c1=c0,volume=0.45[v];[1][2]amix=2:normalize=0[l];"
            "[3][4]amix=2:normalize=0[r];[l][r]join=inputs=2:channel_layout=stereo,volume=0.3[c];"
            "[v][c]amix=2:normalize=0[m]"
         << "-map" << "[m]" << "-c:a" << "pcm_s16le" << path;
    return runChild(QStringLiteral("ffmpeg"), args) ? path : QString();
}

// The same request object drives both sides: the worker reads it as JSON, and timeByHand builds
// its command lines from it. durationMs is seconds times 1000 as a double, e.g. 300 gives
// 300000.0.
QJsonObject requestFor(const QString& song, const QString& outputDir, int seconds)
{
    return {{"input", song},
            {"outputFolder", outputDir},
            {"baseName", "Bench"},
            {"format", "MP3"},
            {"bitrateKbps", 192},
            {"durationMs", seconds * 1000.0},
            {"numThreads", 4}};
}

// Deletes every output the request names, so each run, worker or by hand, starts without files
// left by the run before it.
void removeOutputs(const QJsonObject& request)
{
    for (const QString& kind : WorkerRequest::outputKinds(request))
        QFile::remove(WorkerCommands::outputPath(request, kind));
}

// Reads the VmHWM line of /proc/<pid>/status, e.g. "VmHWM:   123456 kB": mid(6) drops the
// six-character key, trimming gives "123456 kB", and the first space-separated word gives 123456.
// Returns -1 when the file cannot be opened (process gone or no /proc) or holds no such line.
qint64 peakKbOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Wall time of one worker run in ms (-1 when it failed); its peak resident size (kB) read
// from /proc while it runs.
double timeWorker(const QJsonObject& request, qint64* peakKb)
{
    removeOutputs(request);
    QProcess worker;
    QElapsedTimer timer;
    timer.start();
    // The timer is already running, so process start-up counts toward the worker's time; the
    // worker gets no arguments and reads the request from stdin.
    worker.start(kWorker, {});
    worker.waitForStarted();
    // One compact JSON document on a single line, ended by a newline.
    worker.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    // Starts at 0 so that failed reads (-1) never lower it; if no sample ever succeeds the peak
    // stays 0, which main treats as not measured.
    qint64 peak = 0;
    QByteArray output;
    // Polls every 20 ms: each pass samples the high-water mark and gathers stdout. The loop ends
    // when the process exits or when a completed or error message has been read.
    while (!worker.waitForFinished(20)) {
        peak = std::max(peak, peakKbOf(worker.processId()));
        output += worker.readAllStandardOutput();
        // The high-water mark is final once the last line is out; read it before the exit.
        if (output.contains("\"type\":\"completed\"") || output.contains("\"type\":\"error\"")) {
            peak = std::max(peak, peakKbOf(worker.processId()));
            // The final sample is taken; now wait without limit for the exit itself, which still
            // counts toward the elapsed time.
            worker.waitForFinished(-1);
            break;
        }
    }
    const qint64 elapsed = timer.elapsed();
    // Gathers any output still buffered, so a failure message shows the worker's last lines.
    output += worker.readAllStandardOutput();
    const bool ok = worker.exitStatus() == QProcess::NormalExit && worker.exitCode() == 0;
    if (!ok)
        out << "worker failed: " << output.right(600) << Qt::endl;
    if (peakKb)
        *peakKb = ok ? peak : -1;
    return ok ? double(elapsed) : -1.0;
}

// The same steps with the same command lines, run one after another; ms, or -1 on failure.
double timeByHand(const QJsonObject& request, qint64 processingMs)
{
    removeOutputs(request);
    // Holds the mixture, chunk and joined files; made before the timer starts and removed when it
    // goes out of scope after the timer has stopped.
    QTemporaryDir work;
    const QString ffmpeg = WorkerCommands::ffmpegPath(kAppDir);
    const QString engine = WorkerCommands::separatorPath(kAppDir);
    const QString mixture = QDir(work.path()).filePath(QStringLiteral("mixture.wav"));
    QElapsedTimer timer;
    timer.start();
    bool ok = runChild(ffmpeg, WorkerCommands::preparationArguments(request, processingMs, mixture));
    // The plan is built even when preparation failed; the loop below then does not run.
    const ChunkPlan plan = WorkerCommands::buildChunkPlan(processingMs, work.path(), mixture);
    const int n = plan.count();
    // Each step runs only while ok holds, so the first failing step skips every later one.
    for (int i = 0; ok && i < n; ++i) {
        // With fewer than two chunks no extraction runs and no chunk input is removed; the engine
        // reads plan.inputPaths.at(0) as the plan gives it.
        if (n >= 2)
            ok = runChild(ffmpeg, WorkerCommands::extractionArguments(
                                      plan.startsMs.at(i), plan.lengthsMs.at(i), mixture,
                                      plan.inputPaths.at(i)));
        ok = ok
             && runChild(engine, WorkerCommands::separationArguments(
                                     kAppDir, WorkerRequest::numThreads(request),
                                     plan.inputPaths.at(i), plan.vocalsPaths.at(i),
                                     plan.instrumentalPaths.at(i)));
        // Each extracted chunk input is removed once the engine has used it, so at most one exists
        // at a time.
        if (n >= 2)
            QFile::remove(plan.inputPaths.at(i));
    }
    // value(0) gives an empty string instead of failing when the plan has no chunks.
    QString vocals = plan.vocalsPaths.value(0);
    QString instrumental = plan.instrumentalPaths.value(0);
    // Several chunks are joined into one vocals file and one instrumental file; a single chunk's
    // outputs are encoded directly.
    if (ok && n >= 2) {
        vocals = QDir(work.path()).filePath(QStringLiteral("vocals_stitched.wav"));
        instrumental = QDir(work.path()).filePath(QStringLiteral("instrumental_stitched.wav"));
        ok = runChild(ffmpeg, WorkerCommands::joiningArguments(plan.vocalsPaths, vocals))
             && runChild(ffmpeg,
                         WorkerCommands::joiningArguments(plan.instrumentalPaths, instrumental));
    }
    // The kind "vocals" encodes the vocals file; every other kind encodes the instrumental file.
    for (const QString& kind : WorkerRequest::outputKinds(request)) {
        ok = ok
             && runChild(ffmpeg, WorkerCommands::encodingArguments(
                                     request, kind == QLatin1String("vocals") ? vocals : instrumental,
                                     WorkerCommands::outputPath(request, kind)));
    }
    const qint64 elapsed = timer.elapsed();
    if (!ok)
        out << "by-hand run failed" << Qt::endl;
    return ok ? double(elapsed) : -1.0;
}

// Worker against by hand on one song, in pairs; returns the worker's peak of every pair
// (kB, -1 for a failed run) in pair order.
std::vector<qint64> measure(ov::bench::Series& series, const QString& song, const QString& outputDir,
                            int seconds, int pairs)
{
    std::vector<qint64> peaksKb;
    const QJsonObject request = requestFor(song, outputDir, seconds);
    out << series.measure() << Qt::endl;
    // The worker lambda appends its peak on every call, so peaksKb holds one entry per worker run
    // in call order.
    ov::bench::runPaired(
        series, pairs,
        [&] {
            qint64 peakKb = -1;
            const double ms = timeWorker(request, &peakKb);
            peaksKb.push_back(peakKb);
            out << "  worker peak " << peakKb << " kB" << Qt::endl;
            return ms;
        },
        [&] { return timeByHand(request, seconds * 1000); });
    return peaksKb;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Quick mode compares 30 s with 60 s; otherwise 300 s (5-min) with 1200 s (20-min).
    const int shortSeconds = ov::bench::quick() ? 30 : 5 * 60;
    const int longSeconds = ov::bench::quick() ? 60 : 20 * 60;
    const int pairs = ov::bench::pairCount();
    // Holds both songs and the output folder; removed when main returns.
    QTemporaryDir dir;
    const QString shortSong = makeSong(dir.path(), shortSeconds);
    const QString longSong = makeSong(dir.path(), longSeconds);
    if (shortSong.isEmpty() || longSong.isEmpty())
        return 2;
    const QString outputDir = QDir(dir.path()).filePath(QStringLiteral("out"));
    QDir().mkpath(outputDir);

    // Whole minutes read as minutes: 300 gives "5-min", 60 gives "1-min", 30 gives "30-s".
    const auto length = [](int seconds) {
        return seconds % 60 == 0 ? QStringLiteral("%1-min").arg(seconds / 60)
                                 : QStringLiteral("%1-s").arg(seconds);
    };
    const auto label = [&](int seconds) {
        return QStringLiteral("worker: %1 song, vocals and instrumental to MP3 (raw: the same steps by hand)")
            .arg(length(seconds));
    };
    ov::bench::Series shortTime(label(shortSeconds), QStringLiteral("ms"));
    ov::bench::Series longTime(label(longSeconds), QStringLiteral("ms"));
    const std::vector<qint64> shortPeaks = measure(shortTime, shortSong, outputDir, shortSeconds, pairs);
    const std::vector<qint64> longPeaks = measure(longTime, longSong, outputDir, longSeconds, pairs);

    ov::bench::Series memory(QStringLiteral("worker: peak memory, %1 song (raw: %2 song)")
                                 .arg(length(longSeconds), length(shortSeconds)),
                             QStringLiteral("MB"));
    // Pairs peaks by index and stops at the shorter list.
    for (size_t i = 0; i < shortPeaks.size() && i < longPeaks.size(); ++i) {
        // A pair counts only when both peaks are above 0; a failed run (-1) or a peak never
        // sampled (0) puts -1 on both sides.
        const bool measured = shortPeaks[i] > 0 && longPeaks[i] > 0;
        // kB to MB by dividing by 1024, e.g. 524288 kB gives 512 MB; the long song's peak is the
        // measured value and the short song's the reference.
        memory.add(measured ? double(longPeaks[i]) / 1024.0 : -1.0,
                   measured ? double(shortPeaks[i]) / 1024.0 : -1.0);
    }

    bool met = ov::bench::report(shortTime, ov::bench::Goal::ratioAtMost(1.15));
    // report is called before && is tested, so every series is reported even after an earlier
    // miss.
    met = ov::bench::report(longTime, ov::bench::Goal::ratioAtMost(1.15)) && met;
    met = ov::bench::report(memory, ov::bench::Goal::ratioAtMost(1.10)) && met;
    // 0 only when all three goals were met.
    return met ? 0 : 1;
}
