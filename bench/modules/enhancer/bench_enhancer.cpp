// The AI Voice Enhancer on a 10-minute speech recording (1 minute with OV_BENCH_QUICK)
// under pink noise: the worker's wall time from start to completed (preparing, deep-filter,
// encoding to MP3 with loudness normalisation) against the same three command lines run one
// after another by hand. The two sides run in pairs (see BenchPairs.h); goal: a median
// ratio of at most 1.10. The real-time factor of the worker's runs is shown beside it.
// Our deep-filter is copied beside the benchmark (tools/deep-filter), where the worker looks.
#include "BenchPairs.h"
#include "EnhancerWorker.h"
#include "FfmpegLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

double sourceSeconds()
{
    return ov::bench::quick() ? 60.0 : 600.0;
}

QTextStream out(stdout);

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// Two spoken sentences between pauses under pink noise, repeated to the length asked for.
bool makeSource(const QString& ffmpeg, const QString& folder, const QString& path)
{
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (espeak.isEmpty())
        return false;
    const QString one = QDir(folder).filePath(QStringLiteral("one.wav"));
    const QString two = QDir(folder).filePath(QStringLiteral("two.wav"));
    if (!run(espeak, {QStringLiteral("-w"), one, QStringLiteral("Hello there, this is a test of the voice enhancer.")})
        || !run(espeak, {QStringLiteral("-w"), two, QStringLiteral("After the pause, a few more words follow.")}))
        return false;
    return run(ffmpeg,
               {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                QStringLiteral("-i"), one, QStringLiteral("-i"), two, QStringLiteral("-filter_complex"),
                QStringLiteral("[0:a]aresample=44100,apad=whole_dur=3[a];[1:a]aresample=44100,apad=whole_dur=3[b];"
                               "aevalsrc=0:s=44100:d=1.5[p];aevalsrc=0:s=44100:d=2[q];"
                               "[p][a][q][b]concat=n=4:v=0:a=1,aloop=loop=-1:size=%1,atrim=0:%2[s];"
                               "anoisesrc=color=pink:amplitude=0.03:r=44100:seed=7[n];"
                               "[s][n]amix=inputs=2:duration=first:normalize=0[o]")
                    .arg(44100 * 19 / 2)
                    .arg(sourceSeconds()),
                QStringLiteral("-map"), QStringLiteral("[o]"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"),
                path});
}

ov::EnhancerJob jobFor(const QString& source, const QString& outputFolder)
{
    ov::EnhancerJob job;
    job.info.path = source;
    job.info.durationMs = qint64(sourceSeconds() * 1000);
    job.info.valid = true;
    ov::AudioStreamInfo stream;
    stream.ordinal = 0;
    stream.codecName = QStringLiteral("pcm_s16le");
    stream.sampleRate = 44100;
    stream.channels = 1;
    job.info.audioStreams.append(stream);
    job.mode = 0;
    job.format = QStringLiteral("MP3");
    job.bitrateKbps = 128;
    job.sampleRate = 44100;
    job.baseName = QStringLiteral("speech_enhanced");
    job.outputFolder = outputFolder;
    job.normalize = true;
    job.overwrite = true;
    job.outputPath = QDir(outputFolder).filePath(QStringLiteral("speech_enhanced.mp3"));
    return job;
}

// Milliseconds from start to completed, or -1 when the worker failed.
double timeWorker(ov::FfmpegLocator* locator, const ov::EnhancerJob& job)
{
    ov::EnhancerWorker worker(locator);
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&worker, &ov::EnhancerWorker::completed, &loop, [&] { ok = true; loop.quit(); });
    QObject::connect(&worker, &ov::EnhancerWorker::failed, &loop, [&](const QString& message) {
        out << "  worker failed: " << message.left(300) << Qt::endl;
        loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    worker.start(job);
    if (!ok)
        loop.exec();
    return ok ? double(timer.elapsed()) : -1.0;
}

// The worker's three command lines, one after another, into a folder of their own.
double timeByHand(const QString& ffmpeg, const QString& deepFilter, const ov::EnhancerJob& job)
{
    QElapsedTimer timer;
    timer.start();
    QTemporaryDir workspace;
    const QString working = workspace.filePath(QStringLiteral("input.wav"));
    const QString filteredFolder = workspace.filePath(QStringLiteral("filtered"));
    QDir().mkpath(filteredFolder);
    const QString filtered = QDir(filteredFolder).filePath(QStringLiteral("input.wav"));
    const QString output = QDir(job.outputFolder).filePath(QStringLiteral("by_hand.mp3"));
    const bool ok = run(ffmpeg, ov::EnhancerWorker::preparingArguments(job.info.path, working))
                    && run(deepFilter, ov::EnhancerWorker::filteringArguments(job.mode, filteredFolder, working))
                    && run(ffmpeg, ov::EnhancerWorker::encodingArguments(job, filtered, output));
    if (!ok)
        out << "  the commands by hand failed" << Qt::endl;
    return ok ? double(timer.elapsed()) : -1.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ov::FfmpegLocator locator;
    const QString ffmpeg = locator.ffmpegPath();
    const QString deepFilter = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tools/deep-filter"));
    QDir().mkpath(QFileInfo(deepFilter).absolutePath());
    QFile::remove(deepFilter);
    if (!QFile::copy(QStringLiteral(DEEP_FILTER_PROGRAM), deepFilter)) {
        out << "cannot place deep-filter at " << deepFilter << Qt::endl;
        return 2;
    }

    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("speech.wav"));
    if (!makeSource(ffmpeg, folder.path(), source)) {
        out << "cannot make the speech file (ffmpeg and espeak-ng are needed)" << Qt::endl;
        return 2;
    }
    const ov::EnhancerJob job = jobFor(source, folder.filePath(QStringLiteral("out")));
    QDir().mkpath(job.outputFolder);

    const double seconds = sourceSeconds();
    const QString what = QStringLiteral("enhancer: %1-min speech, Natural, MP3 128k, normalised").arg(seconds / 60.0);
    ov::bench::Series series(what + QStringLiteral(" (raw: the same three commands)"), QStringLiteral("ms"));
    ov::bench::runPaired(series, ov::bench::pairCount(), [&] { return timeWorker(&locator, job); },
                         [&] { return timeByHand(ffmpeg, deepFilter, job); });
    // The real-time factor in milliseconds of work per second of audio (a factor of 0.026
    // shows as 26 ms/s), one value per worker run.
    ov::bench::Series realTime(what + QStringLiteral(", worker real-time factor"), QStringLiteral("ms/s"));
    for (const double ms : series.ours())
        realTime.addOurs(ms / seconds);
    if (series.failed())
        realTime.markFailed();
    const bool met = ov::bench::report(series, ov::bench::Goal::ratioAtMost(1.10));
    if (!realTime.ours().empty()) {
        const double factor = realTime.medianOurs() / 1000.0;
        out << "real-time factor " << QString::number(factor, 'f', 4) << " ("
            << QString::number(1.0 / factor, 'f', 1) << "x faster than real time)" << Qt::endl;
    }
    ov::bench::report(realTime, ov::bench::Goal::none());
    QFile::remove(deepFilter);
    return met ? 0 : 1;
}
