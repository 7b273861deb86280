// Wall time and peak memory of the Audio Editor's export command line on a 60-minute MP3
// (15 minutes with OV_BENCH_QUICK), exported to WAV, run headless:
//   single    the whole file as one piece (the reference, "raw"),
//   in order  three pieces in source order (0-19, 20-39 and 40-60 min of an hour),
//   reordered the same with the last 2 minutes moved to the front.
// Each round runs the single-piece export and the two edited ones, the single one first in
// even rounds and last in odd ones (see BenchPairs.h); for each edited side its wall time
// and peak memory are shown against the single-piece run of the same round. The filter
// graph reads its one input once and hands every piece its own copy, so pieces out of
// source order make ffmpeg hold the decoded audio in between: the goal is that the
// reordered export stays under 2 GB of peak memory. The source is generated once into the
// system temporary folder and kept there for later runs (delete it to regenerate).
#include "BenchPairs.h"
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString ffmpeg = findFfmpeg();
    if (ffmpeg.isEmpty()) {
        out << "ffmpeg not found" << Qt::endl;
        return 2;
    }
    const qint64 minutes = ov::bench::quick() ? 15 : 60;
    const QString folder = QDir::temp().filePath(QStringLiteral("orvelle-bench-editor"));
    QDir().mkpath(folder);
    const QString source = QDir(folder).filePath(QStringLiteral("source-%1-minutes.mp3").arg(minutes));
    if (!QFile::exists(source)) {
        out << "Generating the " << minutes << "-minute MP3 once..." << Qt::endl;
        const Run made = measure(ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                                          QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                          QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                          QStringLiteral("sine=frequency=330:sample_rate=44100:duration=%1").arg(minutes * 60),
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
    const qint64 endMs = minutes * kMinute;
    job.media.durationMs = endMs;
    ov::AudioStreamInfo stream;
    stream.ordinal = 0;
    stream.sampleRate = 44100;
    stream.channels = 2;
    job.media.audioStreams = {stream};
    job.options.format = QStringLiteral("WAV");
    job.options.overwrite = true;
    job.outputPath = QDir(folder).filePath(QStringLiteral("export.wav"));

    // Thirds with a minute left out between them; the reordered list starts with the last
    // two minutes.
    const qint64 firstMs = endMs / 3;
    const qint64 secondMs = 2 * endMs / 3;
    const ov::EditList single{piece(0, endMs)};
    const ov::EditList inOrder{piece(0, firstMs - kMinute), piece(firstMs, secondMs - kMinute),
                               piece(secondMs, endMs)};
    const ov::EditList reordered{piece(endMs - 2 * kMinute, endMs), piece(0, firstMs - kMinute),
                                 piece(firstMs, secondMs - kMinute),
                                 piece(secondMs, endMs - 2 * kMinute)};

    const auto exportOf = [&](const ov::EditList& pieces, const char* name) {
        job.options.segments = pieces;
        QStringList arguments = ov::EditorCommandBuilder::build(job);
        arguments.insert(2, QStringLiteral("-v"));
        arguments.insert(3, QStringLiteral("error"));
        arguments.removeAll(QStringLiteral("-nostats"));
        const qsizetype progress = arguments.indexOf(QStringLiteral("-progress"));
        arguments.remove(progress, 2);
        Run run = measure(ffmpeg, arguments);
        QFile::remove(job.outputPath);
        if (!run.ok) {
            out << "  " << name << ": ffmpeg failed" << Qt::endl;
            run.seconds = -1.0;
            run.peakMb = -1.0;
        } else {
            out << "  " << name << ": " << QString::number(run.seconds, 'f', 1) << " s, "
                << QString::number(run.peakMb, 'f', 0) << " MB" << Qt::endl;
        }
        return run;
    };

    const QString what = QStringLiteral("editor: %1-min MP3 to WAV").arg(minutes);
    ov::bench::Series orderTime(what + QStringLiteral(", 3 pieces in order, time (raw: one piece)"),
                                QStringLiteral("s"));
    ov::bench::Series reorderTime(what + QStringLiteral(", last 2 min to the front, time (raw: one piece)"),
                                  QStringLiteral("s"));
    ov::bench::Series orderMemory(what + QStringLiteral(", 3 pieces in order, peak memory (raw: one piece)"),
                                  QStringLiteral("MB"));
    ov::bench::Series reorderMemory(what + QStringLiteral(", last 2 min to the front, peak memory (raw: one piece)"),
                                    QStringLiteral("MB"));
    const int rounds = ov::bench::pairCount();
    for (int round = 0; round < rounds; ++round) {
        out << "round " << round + 1 << "/" << rounds << Qt::endl;
        Run one;
        Run ordered;
        Run moved;
        ov::bench::alternate(
            round,
            [&] {
                ordered = exportOf(inOrder, "3 pieces in order");
                moved = exportOf(reordered, "last 2 min moved to the front");
            },
            [&] { one = exportOf(single, "single piece"); });
        orderTime.add(ordered.seconds, one.seconds);
        reorderTime.add(moved.seconds, one.seconds);
        orderMemory.add(ordered.peakMb, one.peakMb);
        reorderMemory.add(moved.peakMb, one.peakMb);
    }

    if (!reorderMemory.ours().empty()) {
        // Judged on the median like every measure; the single highest peak is shown as well.
        out << "highest peak of the reordered export: "
            << QString::number(*std::max_element(reorderMemory.ours().begin(), reorderMemory.ours().end()), 'f', 0)
            << " MB" << Qt::endl;
    }
    bool met = ov::bench::report(orderTime, ov::bench::Goal::none());
    met = ov::bench::report(reorderTime, ov::bench::Goal::none()) && met;
    met = ov::bench::report(orderMemory, ov::bench::Goal::none()) && met;
    met = ov::bench::report(reorderMemory, ov::bench::Goal::oursBelow(2048.0)) && met;
    return met ? 0 : 1;
}
