// Separates a generated 5-minute and 20-minute song with OrvelleVocalWorker and the shipped
// models, against the same steps run by hand one after another (preparation, extraction and
// engine per chunk, both joins, both encodes) with the same command lines.
//   Time: worker wall time / by-hand wall time, in alternating pairs (worker, by hand, ...);
//         prints the median of the per-pair ratios with min and max. Goal: <= 1.15.
//   Memory: the worker's own peak resident size for both lengths. Goal: within 10 %.
// Usage: bench_worker [pairs for 5 min (default 5)] [pairs for 20 min (default 1, 0 = none)]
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

QTextStream out(stdout);

const QString kWorker = QStringLiteral(OV_WORKER_PROGRAM);
const QString kAppDir = QFileInfo(kWorker).absolutePath();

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

QString makeSong(const QString& dir, int seconds)
{
    const QString path = QDir(dir).filePath(QStringLiteral("song-%1s.wav").arg(seconds));
    QStringList args{"-hide_banner", "-nostdin", "-v", "error", "-y"};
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

void removeOutputs(const QJsonObject& request)
{
    for (const QString& kind : WorkerRequest::outputKinds(request))
        QFile::remove(WorkerCommands::outputPath(request, kind));
}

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

// Wall time of one worker run in ms; its peak resident size (kB) read from /proc while it runs.
qint64 timeWorker(const QJsonObject& request, qint64* peakKb)
{
    removeOutputs(request);
    QProcess worker;
    QElapsedTimer timer;
    timer.start();
    worker.start(kWorker, {});
    worker.waitForStarted();
    worker.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    qint64 peak = 0;
    QByteArray output;
    while (!worker.waitForFinished(20)) {
        peak = std::max(peak, peakKbOf(worker.processId()));
        output += worker.readAllStandardOutput();
        // The high-water mark is final once the last line is out; read it before the exit.
        if (output.contains("\"type\":\"completed\"") || output.contains("\"type\":\"error\"")) {
            peak = std::max(peak, peakKbOf(worker.processId()));
            worker.waitForFinished(-1);
            break;
        }
    }
    const qint64 elapsed = timer.elapsed();
    output += worker.readAllStandardOutput();
    if (worker.exitCode() != 0)
        out << "worker failed: " << output.right(600) << Qt::endl;
    if (peakKb)
        *peakKb = peak;
    return elapsed;
}

// The same steps with the same command lines, run one after another.
qint64 timeByHand(const QJsonObject& request, qint64 processingMs)
{
    removeOutputs(request);
    QTemporaryDir work;
    const QString ffmpeg = WorkerCommands::ffmpegPath(kAppDir);
    const QString engine = WorkerCommands::separatorPath(kAppDir);
    const QString mixture = QDir(work.path()).filePath(QStringLiteral("mixture.wav"));
    QElapsedTimer timer;
    timer.start();
    bool ok = runChild(ffmpeg, WorkerCommands::preparationArguments(request, processingMs, mixture));
    const ChunkPlan plan = WorkerCommands::buildChunkPlan(processingMs, work.path(), mixture);
    const int n = plan.count();
    for (int i = 0; ok && i < n; ++i) {
        if (n >= 2)
            ok = runChild(ffmpeg, WorkerCommands::extractionArguments(
                                      plan.startsMs.at(i), plan.lengthsMs.at(i), mixture,
                                      plan.inputPaths.at(i)));
        ok = ok
             && runChild(engine, WorkerCommands::separationArguments(
                                     kAppDir, WorkerRequest::numThreads(request),
                                     plan.inputPaths.at(i), plan.vocalsPaths.at(i),
                                     plan.instrumentalPaths.at(i)));
        if (n >= 2)
            QFile::remove(plan.inputPaths.at(i));
    }
    QString vocals = plan.vocalsPaths.value(0);
    QString instrumental = plan.instrumentalPaths.value(0);
    if (ok && n >= 2) {
        vocals = QDir(work.path()).filePath(QStringLiteral("vocals_stitched.wav"));
        instrumental = QDir(work.path()).filePath(QStringLiteral("instrumental_stitched.wav"));
        ok = runChild(ffmpeg, WorkerCommands::joiningArguments(plan.vocalsPaths, vocals))
             && runChild(ffmpeg,
                         WorkerCommands::joiningArguments(plan.instrumentalPaths, instrumental));
    }
    for (const QString& kind : WorkerRequest::outputKinds(request)) {
        ok = ok
             && runChild(ffmpeg, WorkerCommands::encodingArguments(
                                     request, kind == QLatin1String("vocals") ? vocals : instrumental,
                                     WorkerCommands::outputPath(request, kind)));
    }
    const qint64 elapsed = timer.elapsed();
    if (!ok)
        out << "by-hand run failed" << Qt::endl;
    return elapsed;
}

struct Figures {
    std::vector<double> ratios;
    std::vector<qint64> peaksKb;
};

Figures measure(const QString& label, const QString& song, const QString& outputDir, int seconds,
                int pairs)
{
    Figures figures;
    const QJsonObject request = requestFor(song, outputDir, seconds);
    for (int pair = 0; pair < pairs; ++pair) {
        qint64 peakKb = 0;
        const qint64 workerMs = timeWorker(request, &peakKb);
        const qint64 handMs = timeByHand(request, seconds * 1000);
        const double ratio = double(workerMs) / double(handMs);
        figures.ratios.push_back(ratio);
        figures.peaksKb.push_back(peakKb);
        out << QStringLiteral("%1 pair %2: worker %3 ms, by hand %4 ms, ratio %5, worker peak %6 kB")
                   .arg(label)
                   .arg(pair + 1)
                   .arg(workerMs)
                   .arg(handMs)
                   .arg(ratio, 0, 'f', 3)
                   .arg(peakKb)
            << Qt::endl;
    }
    return figures;
}

void summarize(const QString& label, std::vector<double> ratios)
{
    if (ratios.empty())
        return;
    std::sort(ratios.begin(), ratios.end());
    const double median = ratios.size() % 2
        ? ratios[ratios.size() / 2]
        : (ratios[ratios.size() / 2 - 1] + ratios[ratios.size() / 2]) / 2;
    out << QStringLiteral("%1: worker / by hand, median %2 (min %3, max %4) over %5 pairs; goal <= 1.15")
               .arg(label)
               .arg(median, 0, 'f', 3)
               .arg(ratios.front(), 0, 'f', 3)
               .arg(ratios.back(), 0, 'f', 3)
               .arg(ratios.size())
        << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int shortPairs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
    const int longPairs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1;
    QTemporaryDir dir;
    const QString shortSong = makeSong(dir.path(), 5 * 60);
    const QString longSong = makeSong(dir.path(), 20 * 60);
    if (shortSong.isEmpty() || longSong.isEmpty())
        return 1;
    const QString outputDir = QDir(dir.path()).filePath(QStringLiteral("out"));
    QDir().mkpath(outputDir);

    const Figures shortFigures = measure(QStringLiteral("5 min"), shortSong, outputDir, 5 * 60,
                                         shortPairs);
    Figures longFigures;
    if (longPairs > 0) {
        longFigures = measure(QStringLiteral("20 min"), longSong, outputDir, 20 * 60, longPairs);
    } else {
        qint64 peakKb = 0;
        const qint64 ms = timeWorker(requestFor(longSong, outputDir, 20 * 60), &peakKb);
        longFigures.peaksKb.push_back(peakKb);
        out << QStringLiteral("20 min worker only: %1 ms, peak %2 kB").arg(ms).arg(peakKb) << Qt::endl;
    }
    summarize(QStringLiteral("5 min"), shortFigures.ratios);
    summarize(QStringLiteral("20 min"), longFigures.ratios);

    const qint64 shortPeak = *std::max_element(shortFigures.peaksKb.begin(), shortFigures.peaksKb.end());
    const qint64 longPeak = *std::max_element(longFigures.peaksKb.begin(), longFigures.peaksKb.end());
    out << QStringLiteral("worker peak memory: 5 min %1 kB, 20 min %2 kB, change %3 %; goal within 10 %")
               .arg(shortPeak)
               .arg(longPeak)
               .arg(100.0 * double(longPeak - shortPeak) / double(shortPeak), 0, 'f', 1)
        << Qt::endl;
    return 0;
}
