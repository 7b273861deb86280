// Wall time and peak memory of the Audio Editor's export command line on a 60-minute MP3,
// exported to WAV, run headless:
//   single    the whole file as one piece (the reference),
//   in order  three pieces in source order (0-19, 20-39 and 40-60 min),
//   reordered the same with the last 2 minutes moved to the front.
// The three run alternately, 5 rounds; for each edited side the median of the per-round
// ratios to the single-piece run is printed with min and max. The filter graph reads its
// one input once and hands every piece its own copy, so pieces out of source order make
// ffmpeg hold the decoded audio in between: the goal is that the reordered export stays
// under 2 GB of peak memory. The source is generated once into the system temporary folder
// and kept there for later runs ("--keep" is not needed; delete it to regenerate).
#include "EditorCommandBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kRounds = 5;
constexpr qint64 kMinute = 60000;

QTextStream out(stdout);

struct Run
{
    double seconds = 0.0;
    double peakMb = 0.0;
    bool ok = false;
};

// Runs a program to its end with its own resource usage: wall time and maximum resident set.
Run measure(const QString& program, const QStringList& arguments)
{
    std::vector<QByteArray> storage;
    storage.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& item : storage)
        argv.push_back(item.data());
    argv.push_back(nullptr);

    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    Run run;
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    run.peakMb = double(usage.ru_maxrss) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

QString findFfmpeg()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

ov::EditorSegment piece(qint64 startMs, qint64 endMs)
{
    ov::EditorSegment segment;
    segment.startMs = startMs;
    segment.endMs = endMs;
    return segment;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString ffmpeg = findFfmpeg();
    if (ffmpeg.isEmpty()) {
        out << "ffmpeg not found" << Qt::endl;
        return 2;
    }
    const QString folder = QDir::temp().filePath(QStringLiteral("orvelle-bench-editor"));
    QDir().mkpath(folder);
    const QString source = QDir(folder).filePath(QStringLiteral("sixty-minutes.mp3"));
    if (!QFile::exists(source)) {
        out << "Generating the 60-minute MP3 once..." << Qt::endl;
        const Run made = measure(ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                                          QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                          QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                          QStringLiteral("sine=frequency=330:sample_rate=44100:duration=3600"),
                                          QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-b:a"),
                                          QStringLiteral("128k"), source + QStringLiteral(".part.mp3")});
        if (!made.ok || !QFile::rename(source + QStringLiteral(".part.mp3"), source)) {
            out << "could not generate the source" << Qt::endl;
            return 2;
        }
    }

    ov::EditorJob job;
    job.media.path = source;
    job.media.valid = true;
    job.media.durationMs = 60 * kMinute;
    ov::AudioStreamInfo stream;
    stream.ordinal = 0;
    stream.sampleRate = 44100;
    stream.channels = 2;
    job.media.audioStreams = {stream};
    job.options.format = QStringLiteral("WAV");
    job.options.overwrite = true;
    job.outputPath = QDir(folder).filePath(QStringLiteral("export.wav"));

    const ov::EditList sides[] = {
        {piece(0, 60 * kMinute)},
        {piece(0, 19 * kMinute), piece(20 * kMinute, 39 * kMinute), piece(40 * kMinute, 60 * kMinute)},
        {piece(58 * kMinute, 60 * kMinute), piece(0, 19 * kMinute), piece(20 * kMinute, 39 * kMinute),
         piece(40 * kMinute, 58 * kMinute)},
    };
    const char* names[] = {"single piece", "3 pieces in order", "last 2 min moved to the front"};

    std::vector<Run> runs[3];
    for (int round = 0; round < kRounds; ++round) {
        for (int side = 0; side < 3; ++side) {
            job.options.segments = sides[side];
            QStringList arguments = ov::EditorCommandBuilder::build(job);
            arguments.insert(2, QStringLiteral("-v"));
            arguments.insert(3, QStringLiteral("error"));
            arguments.removeAll(QStringLiteral("-nostats"));
            const qsizetype progress = arguments.indexOf(QStringLiteral("-progress"));
            arguments.remove(progress, 2);
            const Run run = measure(ffmpeg, arguments);
            QFile::remove(job.outputPath);
            if (!run.ok) {
                out << names[side] << ": ffmpeg failed" << Qt::endl;
                return 1;
            }
            runs[side].push_back(run);
            out << "  round " << round + 1 << ", " << names[side] << ": "
                << QString::number(run.seconds, 'f', 1) << " s, "
                << QString::number(run.peakMb, 'f', 0) << " MB" << Qt::endl;
        }
    }

    out << "Editor export of a 60-minute MP3 to WAV (" << kRounds << " rounds)" << Qt::endl;
    std::vector<double> singleTimes;
    std::vector<double> singleMemory;
    for (const Run& run : runs[0]) {
        singleTimes.push_back(run.seconds);
        singleMemory.push_back(run.peakMb);
    }
    out << "  " << names[0] << ": median " << QString::number(median(singleTimes), 'f', 1) << " s, "
        << QString::number(median(singleMemory), 'f', 0) << " MB peak" << Qt::endl;
    bool withinGoal = true;
    for (int side = 1; side < 3; ++side) {
        std::vector<double> timeRatios;
        std::vector<double> memoryRatios;
        double peak = 0.0;
        for (int round = 0; round < kRounds; ++round) {
            timeRatios.push_back(runs[side][round].seconds / runs[0][round].seconds);
            memoryRatios.push_back(runs[side][round].peakMb / runs[0][round].peakMb);
            peak = std::max(peak, runs[side][round].peakMb);
        }
        out << "  " << names[side] << ": time ratio median "
            << QString::number(median(timeRatios), 'f', 2) << " (min "
            << QString::number(*std::min_element(timeRatios.begin(), timeRatios.end()), 'f', 2) << ", max "
            << QString::number(*std::max_element(timeRatios.begin(), timeRatios.end()), 'f', 2)
            << "); memory ratio median " << QString::number(median(memoryRatios), 'f', 1) << " (min "
            << QString::number(*std::min_element(memoryRatios.begin(), memoryRatios.end()), 'f', 1)
            << ", max " << QString::number(*std::max_element(memoryRatios.begin(), memoryRatios.end()), 'f', 1)
            << "), highest peak " << QString::number(peak, 'f', 0) << " MB" << Qt::endl;
        if (peak > 2048.0)
            withinGoal = false;
    }
    out << "  goal: the reordered export under 2048 MB peak: " << (withinGoal ? "met" : "NOT met") << Qt::endl;
    return withinGoal ? 0 : 1;
}
