#include "MainWindow.h"
#include "MediaInfo.h"
#include "MediaPlayerService.h"
#include "ModuleRegistry.h"
#include "TestMedia.h"
#include "TestServices.h"
#include "TestWait.h"
#include "TimeField.h"
#include "ToolModuleBase.h"
#include "TrimmerPage.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QVideoWidget>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>

#include <dlfcn.h>
#include <gst/gst.h>

using namespace ov;

// The first start of a user, where GStreamer is not ready yet when the window's first tool
// pages are built. GStreamer is started once per process, so this suite has a process of its
// own. Every gst_init() of the process comes through here (the program's own call, linked in,
// and Qt's, whose backend finds this one first): the window's thread finding GStreamer not
// yet initialised is noted, and any other thread waits there until the case lets it go, so
// that the case sees the window's work while GStreamer gets ready.
namespace {
std::mutex gateMutex;
std::condition_variable gateChanged;
bool gateOpen = false;
bool windowThreadInitialised = false;
Qt::HANDLE windowThread = nullptr;

void openGate()
{
    {
        const std::lock_guard<std::mutex> lock(gateMutex);
        gateOpen = true;
    }
    gateChanged.notify_all();
}
} // namespace

extern "C" void gst_init(int* argc, char*** argv)
{
    using Init = void (*)(int*, char***);
    static const auto realInit = reinterpret_cast<Init>(dlsym(RTLD_NEXT, "gst_init"));
    if (!gst_is_initialized()) {
        std::unique_lock<std::mutex> lock(gateMutex);
        // The window's thread is never held: it would hold the case itself.
        if (QThread::currentThreadId() == windowThread)
            windowThreadInitialised = true;
        else
            gateChanged.wait(lock, [] { return gateOpen; });
    }
    realInit(argc, argv);
}

class tst_playerbackendstart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagesAnswerBeforeThePlayerIsReady();

private:
    QTemporaryDir m_settingsDir;
};

void tst_playerbackendstart::initTestCase()
{
    windowThread = QThread::currentThreadId();
    QVERIFY(m_settingsDir.isValid());
    QVERIFY(test::isolateSettings(m_settingsDir));
}

void tst_playerbackendstart::cleanupTestCase()
{
    openGate();
}

// A click on a tool before the player is ready shows its page at once: nothing a page builds
// or asks of the player then starts GStreamer on the window's thread. What the page asked for
// meanwhile reaches the player when it is ready, and the Extractor's video joins then.
void tst_playerbackendstart::pagesAnswerBeforeThePlayerIsReady()
{
    test::TestMedia media;
    const QString song = media.sine(QStringLiteral("song.wav"), 44100, 2, 4.0);
    QVERIFY2(!song.isEmpty(), qPrintable(media.lastError()));

    // The case sets no variable while GStreamer starts.
    test::TestServices services(test::TestServices::GStreamer::NotAwaited);
    MediaPlayerService& player = *services.mediaPlayer;
    QSignalSpy ready(&player, &MediaPlayerService::ready);
    ModuleRegistry registry(services.bundle());
    MainWindow window(&registry, services.taskManager.get());
    window.setPrompts(services.prompts.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Every tool page, the Extractor's video preview among them.
    for (ToolModuleBase* module : registry.modules()) {
        window.openModule(module->id());
        QCOMPARE(window.findChild<QStackedWidget*>()->currentWidget(), module->page());
    }
    QVERIFY2(!windowThreadInitialised, "GStreamer was initialised on the window's thread");
    QVERIFY(!player.isReady());

    // The Trimmer's Play, pressed on a file before the player is ready.
    window.openModule(QStringLiteral("trimmer"));
    auto* trimmer = qobject_cast<TrimmerPage*>(registry.find(QStringLiteral("trimmer"))->page());
    QVERIFY(trimmer);
    MediaInfo info;
    info.path = song;
    info.fileName = QFileInfo(song).fileName();
    info.durationMs = 4000;
    info.valid = true;
    info.audioStreams.append(AudioStreamInfo{});
    trimmer->showLoaded(info);
    trimmer->findChild<TimeField*>(QStringLiteral("TrimmerStartEdit"))->setValueMs(1000);
    auto* play = trimmer->findChild<QPushButton*>(QStringLiteral("TrimmerPlayButton"));
    play->click();
    QCOMPARE(player.currentPath(), song);
    // What the pages queued meanwhile runs too.
    QCoreApplication::processEvents();

    QVERIFY(!gst_is_initialized());
    QVERIFY(ready.isEmpty());
    // A player that goes before it is ready is told nothing later.
    auto early = std::make_unique<MediaPlayerService>();
    early.reset();

    openGate();
    QVERIFY(ready.wait(30000));
    QCOMPARE(ready.size(), 1);
    QVERIFY2(!windowThreadInitialised, "GStreamer was initialised on the window's thread");
    QVERIFY(registry.find(QStringLiteral("extractor"))->page()->findChild<QVideoWidget*>());
    OV_TRY_VERIFY(player.isPlaying(), 10000);
    OV_TRY_VERIFY(player.position() >= 1000, 10000);
    QCOMPARE(play->toolTip(), QStringLiteral("Pause"));
    player.stop();

    // From now on a player is ready as it is made.
    MediaPlayerService later;
    QVERIFY(later.isReady());
}

QTEST_MAIN(tst_playerbackendstart)
#include "tst_playerbackendstart.moc"
