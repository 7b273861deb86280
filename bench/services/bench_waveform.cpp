// The waveform generator on a generated stereo MP3 (60 minutes; 15 with OV_BENCH_QUICK)
// against ffmpeg alone decoding the same file (`ffmpeg -i FILE -f null -`), in pairs.
// Measures: the time ratio (goal at most 1.25); this program's CPU for reading and folding
// the samples, per hour of audio (goal under 0.5 s); the peak memory of this program
// (goal under 100 MB, since the samples are folded as they stream in) beside ffmpeg's.
#include "BenchPairs.h"
#include "FfmpegLocator.h"
#include "WaveformData.h"
#include "WaveformGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

// The bucket count asked of the generator, and checked against what it delivers.
constexpr int kBuckets = 1200;
// VmHWM is a peak kept by the kernel, so a sample only has to find the child still alive; a child
// that starts and exits within one interval is never seen.
constexpr int kSamplingIntervalMs = 100;

bool runQuiet(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// One minute of a stereo tone with noise, then the same frames copied: an hour of MP3 in
// seconds instead of an hour of encoding.
QString makeFile(const QString& ffmpeg, const QDir& dir, int minutes)
{
    // join makes the two 60-second mono sources the two channels of one stereo stream.
    const QString minute = dir.filePath(QStringLiteral("minute.mp3"));
    if (!runQuiet(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("sine=frequency=440:sample_rate=44100:duration=60"),
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("anoisesrc=sample_rate=44100:amplitude=0.1:duration=60"),
                           QStringLiteral("-filter_complex"),
                           QStringLiteral("[0:a][1:a]join=inputs=2:channel_layout=stereo"),
                           QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
                           QStringLiteral("-b:a"), QStringLiteral("192k"), minute}))
        return QString();

    // The list names the minute by a relative path, which the concat demuxer resolves against the
    // list's own folder, so both files sit in `dir`.
    const QString list = dir.filePath(QStringLiteral("list.txt"));
    QFile listFile(list);
    if (!listFile.open(QIODevice::WriteOnly))
        return QString();
    // One list line per minute: 60 lines join into a 60-minute file, copied frame for frame by `-c
    // copy` with no new encoding.
    for (int i = 0; i < minutes; ++i)
        listFile.write("file 'minute.mp3'\n");
    listFile.close();

    const QString file = dir.filePath(QStringLiteral("long.mp3"));
    if (!runQuiet(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                           QStringLiteral("-f"), QStringLiteral("concat"), QStringLiteral("-safe"),
                           QStringLiteral("0"), QStringLiteral("-i"), list, QStringLiteral("-c"),
                           QStringLiteral("copy"), file}))
        return QString();
    // An empty string on any failure, which main tests for.
    return file;
}

// The "VmHWM" (peak resident size) of a process, in MB; -1 when it cannot be read.
double peakResidentMb(const QString& pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1.0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).simplified().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1.0;
}

// Starts this process's peak resident size afresh, so each run shows its own peak.
void resetOwnPeak()
{
    // Writing "5" to clear_refs resets the kernel's peak resident size for this process; if the
    // file cannot be opened, the peak silently also covers earlier runs.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// Follows the peak memory of this process's children (the ffmpeg of either side) while an
// event loop runs, by reading /proc every 100 ms; both sides pay the same for it.
class ChildPeakSampler
{
public:
    // Sampling starts at construction and stops when the object is destroyed, and it happens only
    // while an event loop is turning.
    ChildPeakSampler()
    {
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] { sample(); });
        timer.start(kSamplingIntervalMs);
    }

    double peakMb() const { return peak; }

private:
    void sample()
    {
        // The children file lists only the children of its own thread, so every thread of this
        // process is checked; if the kernel does not offer the file, nothing is read and the peak
        // stays 0.
        const QString self = QString::number(::getpid());
        const QStringList tasks = QDir(QStringLiteral("/proc/%1/task").arg(self))
                                      .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& task : tasks) {
            QFile children(QStringLiteral("/proc/%1/task/%2/children").arg(self, task));
            if (!children.open(QIODevice::ReadOnly))
                continue;
            const QList<QByteArray> pids = children.readAll().simplified().split(' ');
            for (const QByteArray& pid : pids) {
                if (!pid.isEmpty())
                    peak = std::max(peak, peakResidentMb(QString::fromLatin1(pid)));
            }
        }
    }

    QTimer timer;
    double peak = 0.0;
};

// ms stays -1 for a failed run, which Series::add takes as a failure.
struct RawRun
{
    double ms = -1.0;
    double ffmpegPeakMb = 0.0;
};

RawRun decodeAlone(const QString& ffmpeg, const QString& file)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // Quitting on an error as well keeps a failed start from leaving the loop waiting for a
    // finished signal.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    ChildPeakSampler sampler;
    QElapsedTimer timer;
    timer.start();
    process.start(ffmpeg, {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                           QStringLiteral("-i"), file, QStringLiteral("-f"), QStringLiteral("null"),
                           QStringLiteral("-")});
    loop.exec();
    RawRun run;
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        run.ms = double(timer.elapsed());
    // The only child here is this ffmpeg, so the sampled peak is its own.
    run.ffmpegPeakMb = sampler.peakMb();
    return run;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User plus system time of every thread of this process, without its children; seconds and
    // microseconds are summed separately: 1 s 600000 µs + 0 s 500000 µs gives 1 + 1.1 = 2.1 s.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct OurRun
{
    double ms = -1.0;
    double cpuSeconds = 0.0;
    double ownPeakMb = 0.0;
    double ffmpegPeakMb = 0.0;
    int buckets = 0;
};

OurRun generate(ov::FfmpegLocator* locator, const QString& file, int minutes)
{
    // Reset before the generator exists, so the peak read afterwards belongs to this run only.
    resetOwnPeak();
    ov::WaveformGenerator generator(locator);
    QEventLoop loop;
    OurRun run;
    bool ok = false;
    QObject::connect(&generator, &ov::WaveformGenerator::generated, &loop,
                     [&](const ov::WaveformData& data) {
                         run.buckets = int(data.maximums.size());
                         ok = true;
                         loop.quit();
                     });
    QObject::connect(&generator, &ov::WaveformGenerator::failed, &loop,
                     [&](const QString& message) {
                         std::printf("generator failed: %s\n", qPrintable(message));
                         loop.quit();
                     });
    ChildPeakSampler sampler;
    const double cpuBefore = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    // The duration in ms: 60 minutes gives 3600000.
    generator.generate(file, qint64(minutes) * 60 * 1000, kBuckets);
    loop.exec();
    if (ok)
        run.ms = double(timer.elapsed());
    // CPU is measured even when the run failed; it covers the event loop and the sampler's /proc
    // reads, but not the ffmpeg child.
    run.cpuSeconds = cpuSeconds() - cpuBefore;
    run.ownPeakMb = peakResidentMb(QStringLiteral("self"));
    run.ffmpegPeakMb = sampler.peakMb();
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ov::FfmpegLocator locator;
    const QString ffmpeg = locator.ffmpegPath();
    const int minutes = ov::bench::quick() ? 15 : 60;
    // 7 pairs unless OV_BENCH_PAIRS asks otherwise, and never fewer than 5.
    const int pairs = ov::bench::pairCount(7);
    QTemporaryDir dir;

    std::printf("Generating %d minutes of stereo MP3...\n", minutes);
    std::fflush(stdout);
    const QString file = makeFile(ffmpeg, QDir(dir.path()), minutes);
    if (file.isEmpty()) {
        std::printf("could not generate the test file with %s\n", qPrintable(ffmpeg));
        return 2;
    }
    decodeAlone(ffmpeg, file); // warms the page cache for both sides

    const QString what = QStringLiteral("waveform of %1 min MP3").arg(minutes);
    ov::bench::Series time(what, QStringLiteral("ms"));
    ov::bench::Series cpu(QStringLiteral("waveform reader CPU per hour of audio"),
                          QStringLiteral("s"));
    ov::bench::Series memory(QStringLiteral("waveform peak memory, program (raw: its ffmpeg)"),
                             QStringLiteral("MB"));
    ov::bench::Series ffmpegMemory(QStringLiteral("waveform ffmpeg peak memory (raw: ffmpeg -f null)"),
                                   QStringLiteral("MB"));
    bool allBuckets = true;
    for (int i = 0; i < pairs; ++i) {
        OurRun ours;
        RawRun raw;
        // Even pairs run the plain decode first, odd pairs the generator first.
        ov::bench::alternate(
            i, [&] { ours = generate(&locator, file, minutes); },
            [&] { raw = decodeAlone(ffmpeg, file); });
        time.add(ours.ms, raw.ms);
        // Scaled to one hour of audio: 0.1 s over 15 minutes gives 0.1 × 60 / 15 = 0.4 s.
        cpu.addOurs(ours.cpuSeconds * 60.0 / minutes);
        // The program's peak against its own ffmpeg's; if the sampler never saw that child, the
        // raw value is 0 and the series is marked failed.
        memory.add(ours.ownPeakMb, ours.ffmpegPeakMb);
        ffmpegMemory.add(ours.ffmpegPeakMb, raw.ffmpegPeakMb);
        allBuckets = allBuckets && ours.buckets == kBuckets;
        std::printf("  pair %d/%d: waveform %.0f ms (reader CPU %.3f s, peak %.1f MB, its ffmpeg "
                    "%.1f MB), ffmpeg -f null %.0f ms (peak %.1f MB), ratio %.3f\n",
                    i + 1, pairs, ours.ms, ours.cpuSeconds, ours.ownPeakMb, ours.ffmpegPeakMb,
                    raw.ms, raw.ffmpegPeakMb, raw.ms > 0 ? ours.ms / raw.ms : 0.0);
        std::fflush(stdout);
    }
    if (!allBuckets) {
        std::printf("the generator did not deliver %d buckets\n", kBuckets);
        // A failed run delivers 0 buckets, so it also lands here.
        time.markFailed();
    }

    // Every report runs and prints before its result is combined.
    bool met = ov::bench::report(time, ov::bench::Goal::ratioAtMost(1.25));
    met = ov::bench::report(cpu, ov::bench::Goal::oursBelow(0.5)) && met;
    met = ov::bench::report(memory, ov::bench::Goal::oursBelow(100.0)) && met;
    // No goal: this series is only shown, but a failed run in it still makes the program exit with
    // 1.
    met = ov::bench::report(ffmpegMemory, ov::bench::Goal::none()) && met;
    return met ? 0 : 1;
}
