// Measures what the shared ffmpeg queue and the probe service cost over running the same
// command lines with `xargs -P 4`: 40 short conversions and 200 probes of generated files.
// Prints both ratios; the goal is at most 1.10 each.
#include "FfmpegLocator.h"
#include "FfmpegProcess.h"
#include "FfprobeService.h"
#include "MediaInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

constexpr int kParallel = 4;
constexpr int kConversions = 40;
constexpr int kProbes = 200;

QTextStream out(stdout);

bool runQuiet(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    if (!input.isEmpty()) {
        process.write(input);
        process.closeWriteChannel();
    }
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

QStringList conversionArguments(const QString& input, const QString& output)
{
    return {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
            QStringLiteral("-i"), input, QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
            QStringLiteral("-b:a"), QStringLiteral("128k"), QStringLiteral("-progress"),
            QStringLiteral("pipe:1"), QStringLiteral("-nostats"), output};
}

qint64 timeQueue(const QString& ffmpeg, const QStringList& inputs, const QString& outDir)
{
    ov::FfmpegProcess::setMaximumParallelProcesses(kParallel);
    std::vector<std::unique_ptr<ov::FfmpegProcess>> runs;
    int remaining = inputs.size();
    QEventLoop loop;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < inputs.size(); ++i) {
        auto run = std::make_unique<ov::FfmpegProcess>(ffmpeg);
        auto done = [&remaining, &loop] {
            if (--remaining == 0)
                loop.quit();
        };
        QObject::connect(run.get(), &ov::FfmpegProcess::succeeded, &loop, done);
        QObject::connect(run.get(), &ov::FfmpegProcess::failed, &loop,
                         [done](const QString& message) {
                             out << "conversion failed: " << message << Qt::endl;
                             done();
                         });
        run->start(conversionArguments(inputs.at(i),
                                       QDir(outDir).filePath(QStringLiteral("q%1.mp3").arg(i))),
                   5000);
        runs.push_back(std::move(run));
    }
    loop.exec();
    return timer.elapsed();
}

qint64 timeXargsConversions(const QString& ffmpeg, const QStringList& inputs)
{
    QStringList arguments{QStringLiteral("-P"), QString::number(kParallel), QStringLiteral("-I{}"),
                          ffmpeg};
    arguments << conversionArguments(QStringLiteral("{}"), QStringLiteral("{}.mp3"));
    QByteArray list;
    for (const QString& input : inputs)
        list += QFile::encodeName(input) + '\n';
    QElapsedTimer timer;
    timer.start();
    runQuiet(QStringLiteral("xargs"), arguments, list);
    return timer.elapsed();
}

qint64 timeProbeService(const QStringList& files)
{
    ov::FfmpegLocator locator;
    ov::FfprobeService service(&locator);
    int remaining = kProbes;
    QEventLoop loop;
    auto done = [&remaining, &loop] {
        if (--remaining == 0)
            loop.quit();
    };
    QObject::connect(&service, &ov::FfprobeService::probeFinished, &loop, done);
    QObject::connect(&service, &ov::FfprobeService::probeFailed, &loop, done);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kProbes; ++i)
        service.probe(files.at(i % files.size()));
    loop.exec();
    return timer.elapsed();
}

qint64 timeXargsProbes(const QString& ffprobe, const QStringList& files)
{
    QByteArray list;
    for (int i = 0; i < kProbes; ++i)
        list += QFile::encodeName(files.at(i % files.size())) + '\n';
    const QStringList arguments{QStringLiteral("-P"), QString::number(kParallel),
                                QStringLiteral("-n"), QStringLiteral("1"), ffprobe,
                                QStringLiteral("-v"), QStringLiteral("error"),
                                QStringLiteral("-print_format"), QStringLiteral("json"),
                                QStringLiteral("-show_format"), QStringLiteral("-show_streams")};
    QElapsedTimer timer;
    timer.start();
    runQuiet(QStringLiteral("xargs"), arguments, list);
    return timer.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffmpeg.isEmpty() || ffprobe.isEmpty()) {
        out << "ffmpeg and ffprobe must be on PATH" << Qt::endl;
        return 1;
    }

    QTemporaryDir dir;
    QStringList inputs;
    for (int i = 0; i < kConversions; ++i) {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("in%1.wav").arg(i));
        if (!runQuiet(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                               QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("sine=frequency=%1:duration=5").arg(200 + i * 10),
                               QStringLiteral("-ac"), QStringLiteral("2"), path})) {
            out << "could not generate " << path << Qt::endl;
            return 1;
        }
        inputs << path;
    }

    const qint64 xargsConvertMs = timeXargsConversions(ffmpeg, inputs);
    const qint64 queueMs = timeQueue(ffmpeg, inputs, dir.path());
    const qint64 xargsProbeMs = timeXargsProbes(ffprobe, inputs);
    const qint64 probeMs = timeProbeService(inputs);

    out << QStringLiteral("conversions: %1 through FfmpegProcess at limit %2: %3 ms; xargs -P %2: %4 ms; ratio %5")
               .arg(kConversions)
               .arg(kParallel)
               .arg(queueMs)
               .arg(xargsConvertMs)
               .arg(double(queueMs) / double(qMax<qint64>(1, xargsConvertMs)), 0, 'f', 2)
        << Qt::endl;
    out << QStringLiteral("probes: %1 through FfprobeService: %2 ms; xargs -P %3 ffprobe: %4 ms; ratio %5")
               .arg(kProbes)
               .arg(probeMs)
               .arg(kParallel)
               .arg(xargsProbeMs)
               .arg(double(probeMs) / double(qMax<qint64>(1, xargsProbeMs)), 0, 'f', 2)
        << Qt::endl;
    return 0;
}
