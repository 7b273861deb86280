// The AI Voice Enhancer on a 10-minute speech recording under pink noise: the worker's wall
// time from start to completed (preparing, deep-filter, encoding to MP3 with loudness
// normalisation) against the same three command lines run one after another by hand.
// The two sides alternate (A B A B ...), 5 pairs; prints the median of the per-pair ratios
// with min and max (goal: at most 1.10) and the real-time factor of the worker's run.
// Our deep-filter is copied beside the benchmark (tools/deep-filter), where the worker looks.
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

#include <algorithm>

namespace {

constexpr int kPairs = 5;
constexpr double kSeconds = 600.0;
constexpr double kGoal = 1.10;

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

// Two spoken sentences between pauses under pink noise, repeated to ten minutes.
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
                    .arg(kSeconds),
                QStringLiteral("-map"), QStringLiteral("[o]"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"),
                path});
}

ov::EnhancerJob jobFor(const QString& source, const QString& outputFolder)
{
    ov::EnhancerJob job;
    job.info.path = source;
    job.info.durationMs = qint64(kSeconds * 1000);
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
    return job;
}

qint64 timeWorker(ov::FfmpegLocator* locator, const ov::EnhancerJob& job, bool* ok)
{
    ov::EnhancerWorker worker(locator);
    QEventLoop loop;
    *ok = false;
    QObject::connect(&worker, &ov::EnhancerWorker::completed, &loop, [&] { *ok = true; loop.quit(); });
    QObject::connect(&worker, &ov::EnhancerWorker::failed, &loop, [&](const QString& message) {
        out << "  worker failed: " << message.left(300) << Qt::endl;
        loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    worker.start(job);
    if (!*ok)
        loop.exec();
    return timer.elapsed();
}

// The worker's three command lines, one after another, into a folder of their own.
qint64 timeByHand(const QString& ffmpeg, const QString& deepFilter, const ov::EnhancerJob& job, bool* ok)
{
    QElapsedTimer timer;
    timer.start();
    QTemporaryDir workspace;
    const QString working = workspace.filePath(QStringLiteral("input.wav"));
    const QString filteredFolder = workspace.filePath(QStringLiteral("filtered"));
    QDir().mkpath(filteredFolder);
    const QString filtered = QDir(filteredFolder).filePath(QStringLiteral("input.wav"));
    const QString output = QDir(job.outputFolder).filePath(QStringLiteral("by_hand.mp3"));
    *ok = run(ffmpeg, ov::EnhancerWorker::preparingArguments(job.info.path, working))
          && run(deepFilter, ov::EnhancerWorker::filteringArguments(job.mode, filteredFolder, working))
          && run(ffmpeg, ov::EnhancerWorker::encodingArguments(job, filtered, output));
    return timer.elapsed();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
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
        return 1;
    }

    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("speech.wav"));
    if (!makeSource(ffmpeg, folder.path(), source)) {
        out << "cannot make the 10-minute speech file (ffmpeg and espeak-ng are needed)" << Qt::endl;
        return 1;
    }
    const ov::EnhancerJob job = jobFor(source, folder.filePath(QStringLiteral("out")));
    QDir().mkpath(job.outputFolder);

    out << "Enhance a 10-minute speech file (Natural, MP3 128k, loudness normalised), " << kPairs
        << " pairs" << Qt::endl;
    QList<double> ratios;
    QList<double> workerSeconds;
    for (int pair = 0; pair < kPairs; ++pair) {
        bool workerOk = false;
        bool handOk = false;
        const qint64 worker = timeWorker(&locator, job, &workerOk);
        const qint64 byHand = timeByHand(ffmpeg, deepFilter, job, &handOk);
        if (!workerOk || !handOk) {
            out << "  pair " << pair + 1 << " failed" << Qt::endl;
            return 1;
        }
        ratios << double(worker) / double(byHand);
        workerSeconds << worker / 1000.0;
        out << "  pair " << pair + 1 << ": worker " << worker << " ms, by hand " << byHand << " ms, ratio "
            << QString::number(ratios.last(), 'f', 3) << Qt::endl;
    }
    const double ratio = median(ratios);
    out << "worker / by hand: median " << QString::number(ratio, 'f', 3) << " (min "
        << QString::number(*std::min_element(ratios.cbegin(), ratios.cend()), 'f', 3) << ", max "
        << QString::number(*std::max_element(ratios.cbegin(), ratios.cend()), 'f', 3) << "), goal <= "
        << kGoal << (ratio <= kGoal ? " - met" : " - NOT met") << Qt::endl;
    const double seconds = median(workerSeconds);
    out << "real-time factor: " << QString::number(seconds / kSeconds, 'f', 4) << " (" << QString::number(seconds, 'f', 2)
        << " s for " << kSeconds << " s of audio, " << QString::number(kSeconds / seconds, 'f', 1)
        << "x faster than real time)" << Qt::endl;
    QFile::remove(deepFilter);
    return ratio <= kGoal ? 0 : 2;
}
