// A program that owns one child of the given kind through the main program's own service
// ("ffmpeg" FfmpegProcess, "ffprobe" FfprobeService, "waveform" WaveformGenerator), says
// "ready" once the child runs, and then waits to be killed. ffmpeg and ffprobe are found on
// PATH, where the test puts stand-ins that never end.
#include "FfmpegLocator.h"
#include "FfmpegProcess.h"
#include "FfprobeService.h"
#include "WaveformGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

bool hasChild()
{
    const QString self = QString::number(::getpid());
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1) == self.toUtf8())
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString kind = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString input = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/dev/null");
    ov::FfmpegLocator locator;
    ov::FfmpegProcess process(locator.ffmpegPath());
    ov::FfprobeService ffprobe(&locator);
    ov::WaveformGenerator waveform(&locator);
    if (kind == QLatin1String("ffmpeg"))
        process.start({QStringLiteral("-i"), input}, 1000);
    else if (kind == QLatin1String("ffprobe"))
        ffprobe.probe(input);
    else if (kind == QLatin1String("waveform"))
        waveform.generate(input, 1000, 100);
    else
        return 2;

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&poll] {
        if (!hasChild())
            return;
        poll.stop();
        std::printf("ready\n");
        std::fflush(stdout);
    });
    poll.start(20);
    return app.exec();
}
