// Measures start-up as the user sees it: from the construction of QApplication to the first
// paint of the main window (offscreen), and the resident memory at that moment. Each run is
// a fresh child process of this program, so no run profits from another's warm caches inside
// the process. Prints every run and the medians; the goals are below 400 ms and 120 MB.
#include "AppLanguage.h"
#include "Application.h"
#include "MainWindow.h"
#include "TranslationLoader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kRuns = 9;
constexpr double kGoalMs = 400.0;
constexpr double kGoalMb = 120.0;
const char childFlag[] = "--child";

qint64 residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // Files under /proc report a size of 0, so read to the end instead of testing atEnd().
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).simplified().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Reports the first paint of the window's root widget, then ends the event loop.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const QElapsedTimer& clock)
        : m_clock(clock)
    {
    }

    qint64 elapsedMs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && elapsedMs < 0) {
            elapsedMs = m_clock.elapsed();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& m_clock;
};

int runChild(int argc, char* argv[])
{
    // The settings of this run live and die with it.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());

    QElapsedTimer clock;
    clock.start();

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationVersion(QStringLiteral("7.0"));

    QTranslator translator;
    if (ov::TranslationLoader::loadLanguage(translator, ov::TranslationLoader::translationsFolder(),
                                            ov::AppLanguage::effectiveLanguage()))
        QCoreApplication::installTranslator(&translator);

    ov::Application application;
    if (!application.initialize())
        return 1;

    FirstPaint firstPaint(clock);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (auto* mainWindow = qobject_cast<ov::MainWindow*>(window))
            mainWindow->centralWidget()->installEventFilter(&firstPaint);
    }
    application.run();

    std::printf("%lld %lld\n", static_cast<long long>(firstPaint.elapsedMs),
                static_cast<long long>(residentKilobytes()));
    return firstPaint.elapsedMs < 0 ? 1 : 0;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], childFlag) == 0)
        return runChild(argc, argv);

    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QList<double> startupMs;
    QList<double> residentMb;
    for (int run = 0; run < kRuns; ++run) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childFlag)});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            child.kill();
            child.waitForFinished();
            out << "run " << run + 1 << " failed\n";
            return 1;
        }
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        const double ms = fields.value(0).toDouble();
        const double mb = fields.value(1).toDouble() / 1024.0;
        startupMs.append(ms);
        residentMb.append(mb);
        out << QStringLiteral("run %1: %2 ms, %3 MB\n").arg(run + 1).arg(ms).arg(mb, 0, 'f', 1);
    }

    const double ms = median(startupMs);
    const double mb = median(residentMb);
    out << QStringLiteral("start-up to first paint: median %1 ms of %2 runs (goal < %3 ms)\n")
               .arg(ms)
               .arg(kRuns)
               .arg(kGoalMs);
    out << QStringLiteral("resident memory after start: median %1 MB (goal < %2 MB)\n")
               .arg(mb, 0, 'f', 1)
               .arg(kGoalMb);
    return 0;
}
