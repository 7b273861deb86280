// The Audio Trimmer against ffmpeg run by hand, headless (QT_QPA_PLATFORM=offscreen):
// the last minute of a generated 60-minute MP3 (15 minutes with OV_BENCH_QUICK) is cut to
// MP3 through the presenter (start to the task's success), and the same command line is
// run directly. The two sides run in pairs (see BenchPairs.h); the goal is a median ratio
// of at most 1.05.
// "--source PATH" uses an existing file instead of generating one.
#include "AppServices.h"
#include "BenchLoop.h"
#include "BenchPairs.h"
#include "BenchServices.h"
#include "FfmpegLocator.h"
#include "FfprobeService.h"
#include "MediaPlayerService.h"
#include "SettingsStore.h"
#include "TaskManager.h"
#include "TimeField.h"
#include "TrimmerCommandBuilder.h"
#include "TrimmerPage.h"
#include "TrimmerPresenter.h"
#include "WaveformWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

constexpr qint64 kCutMs = 60 * 1000;

QTextStream out(stdout);

bool makeSource(const QString& ffmpeg, const QString& path, int minutes)
{
    // Two moving tones over pink noise: an encoder has real work, unlike with a pure sine.
    QProcess process;
    process.start(ffmpeg,
                  {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
                   QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                   QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("sine=frequency=220:sample_rate=44100:duration=%1")
                       .arg(minutes * 60),
                   QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("anoisesrc=color=pink:amplitude=0.1:sample_rate=44100:duration=%1")
                       .arg(minutes * 60),
                   QStringLiteral("-filter_complex"),
                   QStringLiteral("[0][1]amix=inputs=2,aformat=channel_layouts=stereo"),
                   QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"),
                   QStringLiteral("192k"), path});
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

double runByHand(const QString& ffmpeg, const QStringList& arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(ffmpeg, arguments);
    process.waitForFinished(-1);
    const qint64 elapsed = timer.elapsed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        out << "  ffmpeg by hand exited with " << process.exitCode() << Qt::endl;
        return -1.0;
    }
    return double(elapsed);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);

    const int sourceMinutes = ov::bench::quick() ? 15 : 60;
    QString source;
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--source"))
            source = arguments.at(i + 1);
    }

    ov::bench::Services services;
    const QString ffmpeg = services.locator.ffmpegPath();
    QTemporaryDir work;
    if (source.isEmpty()) {
        source = QDir(work.path()).filePath(QStringLiteral("source.mp3"));
        out << "Generating a " << sourceMinutes << "-minute MP3..." << Qt::endl;
        if (!makeSource(ffmpeg, source, sourceMinutes)) {
            out << "Could not generate the source." << Qt::endl;
            return 2;
        }
    }

    services.settings.setOpenFolderAfterFinish(false);
    services.settings.setOverwriteExisting(true);
    ov::TrimmerPage page(&services.player);
    ov::TrimmerPresenter presenter(&page, services.bundle());
    const QString presenterFolder = QDir(work.path()).filePath(QStringLiteral("presenter"));
    const QString handFolder = QDir(work.path()).filePath(QStringLiteral("by-hand"));
    QDir().mkpath(handFolder);
    page.setDefaultOutputFolder(presenterFolder);

    presenter.load(source);
    ov::bench::waitUntil([&] { return presenter.currentSource().path == source; });
    // The waveform decodes the whole hour once; it must not run beside the first pair.
    const auto* waveform = page.findChild<ov::WaveformWidget*>(QStringLiteral("TrimmerWaveform"));
    ov::bench::waitUntil([&] { return !waveform->data().maximums.isEmpty(); });
    const qint64 durationMs = presenter.currentSource().durationMs;
    const qint64 startMs = std::max<qint64>(durationMs - kCutMs, 0);
    page.findChild<ov::TimeField*>(QStringLiteral("TrimmerEndEdit"))->setValueMs(durationMs);
    page.findChild<ov::TimeField*>(QStringLiteral("TrimmerStartEdit"))->setValueMs(startMs);
    out << "Source: " << source << ", " << durationMs << " ms; cutting " << startMs << ".."
        << durationMs << " ms to MP3" << Qt::endl;

    const auto throughPresenter = [&]() -> double {
        bool finished = false;
        ov::TaskStatus status = ov::TaskStatus::Queued;
        const QMetaObject::Connection watch = QObject::connect(
            &services.tasks, &ov::TaskManager::taskChanged, &app,
            [&](const ov::TaskSnapshot& task) {
                if (task.status != ov::TaskStatus::Queued && task.status != ov::TaskStatus::Running) {
                    finished = true;
                    status = task.status;
                }
            });
        QElapsedTimer timer;
        timer.start();
        emit page.startRequested();
        ov::bench::waitUntil([&] { return finished; });
        const qint64 presenterMs = timer.elapsed();
        QObject::disconnect(watch);
        if (status != ov::TaskStatus::Succeeded) {
            out << "  the presenter's trim did not succeed" << Qt::endl;
            return -1.0;
        }
        return double(presenterMs);
    };

    // The presenter settles its job when a trim starts: one trim before the pairs, not
    // counted, gives the by-hand side the presenter's own command line for the same cut.
    if (throughPresenter() < 0.0)
        return 2;
    ov::TrimmerJob job = presenter.currentJob();
    job.outputPath = QDir(handFolder).filePath(QStringLiteral("by-hand.mp3"));
    const QStringList handArguments = ov::TrimmerCommandBuilder::build(job);

    ov::bench::Series series(
        QStringLiteral("trimmer: last minute of a %1-min MP3 to MP3 (raw: the same ffmpeg command)")
            .arg(qRound(double(durationMs) / 60000.0)),
        QStringLiteral("ms"));
    ov::bench::runPaired(series, ov::bench::pairCount(), throughPresenter,
                         [&] { return runByHand(ffmpeg, handArguments); });
    return ov::bench::report(series, ov::bench::Goal::ratioAtMost(1.05)) ? 0 : 1;
}
