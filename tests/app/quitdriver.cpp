// The real program with one job started in it, for tests that end the program from outside
// (SIGTERM, SIGKILL) and look at what is left. It sits beside the program in bin/, so it
// finds the vocal worker and tools/ where the program does.
//   quitdriver <converter|enhancer|vocals> <source> <output folder>
// Settings are read from the usual place (tests point XDG_CONFIG_HOME elsewhere); overwrite
// is switched on. Start is requested every 200 ms until the test ends the program, since
// a tool accepts it only once its file is loaded (and, for the Vocals Extractor, once the
// automatic preview has ended).
#include "Application.h"
#include "ConverterPage.h"
#include "EnhancerPage.h"
#include "MainWindow.h"
#include "QuitSignals.h"
#include "SettingsStore.h"
#include "VocalsPage.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

// Opens the tool as a click would, which builds its page.
template <typename Page>
Page* openPage(const QString& moduleId)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<ov::MainWindow*>(widget)) {
            window->openModule(moduleId);
            return window->findChild<Page*>();
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle"));
    if (argc < 4)
        return 2;
    const QString tool = QString::fromLocal8Bit(argv[1]);
    const QString source = QString::fromLocal8Bit(argv[2]);
    const QString folder = QString::fromLocal8Bit(argv[3]);
    {
        ov::SettingsStore settings;
        settings.setOverwriteExisting(true);
        settings.setOpenFolderAfterFinish(false);
    }

    ov::QuitSignals::install();
    ov::Application application;
    if (!application.initialize())
        return 1;

    QTimer starter;
    starter.setInterval(200);
    if (tool == QLatin1String("converter")) {
        auto* page = openPage<ov::ConverterPage>(QStringLiteral("converter"));
        page->setDefaultOutputFolder(folder);
        emit page->pathsDropped({source});
        QObject::connect(&starter, &QTimer::timeout, page, [page] { emit page->startRequested(); });
    } else if (tool == QLatin1String("enhancer")) {
        auto* page = openPage<ov::EnhancerPage>(QStringLiteral("voice_enhancer"));
        page->setDefaultOutputFolder(folder);
        emit page->pathsDropped({source});
        QObject::connect(&starter, &QTimer::timeout, page, [page] { emit page->startRequested(); });
    } else if (tool == QLatin1String("vocals")) {
        auto* page = openPage<ov::VocalsPage>(QStringLiteral("vocals_extractor"));
        page->setDefaultOutputFolder(folder);
        emit page->pathDropped(source);
        QObject::connect(&starter, &QTimer::timeout, page, [page] { emit page->startRequested(); });
    } else {
        return 2;
    }
    starter.start();
    std::printf("started\n");
    std::fflush(stdout);
    return application.run();
}
