// Measures the waveform generator on a generated 60-minute stereo MP3 against ffmpeg alone
// decoding the same file (`ffmpeg -i FILE -f null -`), in the same run, and this process's
// peak memory. Goals: time ratio at most 1.3, peak memory under 100 MB, since the samples
// are folded as they stream in and never held whole. The rounds alternate between the two
// contenders; the ratio is taken from each one's fastest round, the one least disturbed by
// whatever else the machine runs, and the medians are printed beside it.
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
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kMinutes = 60;
constexpr int kRounds = 5;
constexpr int kBuckets = 1200;
constexpr double kGoalRatio = 1.3;
constexpr double kGoalPeakMb = 100.0;

QTextStream out(stdout);

bool runQuiet(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// One minute of a stereo tone with noise, then the same frames copied sixty times: an
// hour of MP3 in seconds instead of a minute of encoding.
QString makeHour(const QString& ffmpeg, const QDir& dir)
{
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

    const QString list = dir.filePath(QStringLiteral("list.txt"));
    QFile listFile(list);
    if (!listFile.open(QIODevice::WriteOnly))
        return QString();
    for (int i = 0; i < kMinutes; ++i)
        listFile.write("file 'minute.mp3'\n");
    listFile.close();

    const QString hour = dir.filePath(QStringLiteral("hour.mp3"));
    if (!runQuiet(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                           QStringLiteral("-f"), QStringLiteral("concat"), QStringLiteral("-safe"),
                           QStringLiteral("0"), QStringLiteral("-i"), list, QStringLiteral("-c"),
                           QStringLiteral("copy"), hour}))
        return QString();
    return hour;
}

qint64 timeNullDecode(const QString& ffmpeg, const QString& file)
{
    QElapsedTimer timer;
    timer.start();
    if (!runQuiet(ffmpeg, {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                           QStringLiteral("-i"), file, QStringLiteral("-f"), QStringLiteral("null"),
                           QStringLiteral("-")}))
        return -1;
    return timer.elapsed();
}

// The generator's own command line with its output thrown away: what ffmpeg alone needs
// for the decode, the mix to mono and the resampling, with no reader on the other side.
qint64 timeDecodeCommand(const QString& ffmpeg, const QString& file)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(ffmpeg, QStringList{QStringLiteral("-nostdin")}
                              + ov::WaveformGenerator::decodeArguments(file));
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    return timer.elapsed();
}

qint64 timeGenerator(ov::FfmpegLocator* locator, const QString& file, ov::WaveformData* data)
{
    ov::WaveformGenerator generator(locator);
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&generator, &ov::WaveformGenerator::generated, &loop,
                     [&](const ov::WaveformData& result) {
                         *data = result;
                         ok = true;
                         loop.quit();
                     });
    QObject::connect(&generator, &ov::WaveformGenerator::failed, &loop,
                     [&](const QString& message) {
                         out << "generator failed: " << message << Qt::endl;
                         loop.quit();
                     });
    QElapsedTimer timer;
    timer.start();
    generator.generate(file, qint64(kMinutes) * 60 * 1000, kBuckets);
    loop.exec();
    return ok ? timer.elapsed() : -1;
}

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double peakMb(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

qint64 fastest(const std::vector<qint64>& values)
{
    return *std::min_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ov::FfmpegLocator locator;
    const QString ffmpeg = locator.ffmpegPath();
    QTemporaryDir dir;

    out << "Generating " << kMinutes << " minutes of stereo MP3..." << Qt::endl;
    const QString file = makeHour(ffmpeg, QDir(dir.path()));
    if (file.isEmpty()) {
        out << "could not generate the test file" << Qt::endl;
        return 2;
    }
    out << "File: " << QString::number(QFile(file).size() / 1e6, 'f', 1) << " MB" << Qt::endl;

    timeNullDecode(ffmpeg, file); // warms the page cache for both contenders
    const double baselineMb = peakMb(RUSAGE_SELF);

    std::vector<qint64> decodeMs;
    std::vector<qint64> commandMs;
    std::vector<qint64> generatorMs;
    double readerCpu = 0.0;
    ov::WaveformData data;
    for (int round = 0; round < kRounds; ++round) {
        decodeMs.push_back(timeNullDecode(ffmpeg, file));
        const double cpuBefore = cpuSeconds(RUSAGE_SELF);
        generatorMs.push_back(timeGenerator(&locator, file, &data));
        readerCpu += cpuSeconds(RUSAGE_SELF) - cpuBefore;
        commandMs.push_back(timeDecodeCommand(ffmpeg, file));
        out << "round " << round + 1 << ": ffmpeg -f null " << decodeMs.back()
            << " ms, waveform " << generatorMs.back() << " ms, its command alone "
            << commandMs.back() << " ms" << Qt::endl;
        if (decodeMs.back() < 0 || generatorMs.back() < 0 || commandMs.back() < 0)
            return 2;
    }

    const double ratio = double(fastest(generatorMs)) / double(fastest(decodeMs));
    const double medianRatio = double(median(generatorMs)) / double(median(decodeMs));
    const double selfPeak = peakMb(RUSAGE_SELF);
    out << "buckets " << data.maximums.size() << ", duration " << data.durationMs << " ms"
        << Qt::endl;
    out << "ffmpeg -f null:      fastest " << fastest(decodeMs) << " ms, median "
        << median(decodeMs) << " ms" << Qt::endl;
    out << "waveform:            fastest " << fastest(generatorMs) << " ms, median "
        << median(generatorMs) << " ms" << Qt::endl;
    out << "its command, no reader: fastest " << fastest(commandMs) << " ms (ratio "
        << QString::number(double(fastest(commandMs)) / double(fastest(decodeMs)), 'f', 3) << ")"
        << Qt::endl;
    out << "reading and folding: " << QString::number(readerCpu / kRounds * 1000.0, 'f', 0)
        << " ms of this process's CPU per run" << Qt::endl;
    out << "time ratio:          " << QString::number(ratio, 'f', 3) << " (medians "
        << QString::number(medianRatio, 'f', 3) << "; goal <= " << kGoalRatio << ")" << Qt::endl;
    out << "peak memory (this process): " << QString::number(selfPeak, 'f', 1) << " MB, of which "
        << QString::number(baselineMb, 'f', 1) << " MB before the first run (goal < "
        << kGoalPeakMb << " MB)" << Qt::endl;
    out << "peak memory (largest ffmpeg child): "
        << QString::number(peakMb(RUSAGE_CHILDREN), 'f', 1) << " MB" << Qt::endl;

    const bool met = ratio <= kGoalRatio && selfPeak < kGoalPeakMb && data.maximums.size() == kBuckets;
    out << (met ? "goals met" : "GOALS MISSED") << Qt::endl;
    return met ? 0 : 1;
}
