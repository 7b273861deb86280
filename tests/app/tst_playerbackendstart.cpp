#include "MainWindow.h"
#include "MediaInfo.h"
#include "MediaPlayerService.h"
#include "ModuleRegistry.h"
#include "PlaybackUnavailableNote.h"
#include "PlayerBackendStart.h"
#include "TaskManager.h"
#include "TestMedia.h"
#include "TestServices.h"
#include "TestWait.h"
#include "TimeField.h"
#include "ToolModuleBase.h"
#include "TrimmerPage.h"
#include "TrimmerPresenter.h"

#include <QPushButton>
#include <QScopeGuard>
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

namespace {
// The gate itself: the window's thread is never held, it would hold the case itself.
void passGate()
{
    if (gst_is_initialized())
        return;
    std::unique_lock<std::mutex> lock(gateMutex);
    if (QThread::currentThreadId() == windowThread)
        windowThreadInitialised = true;
    else
        gateChanged.wait(lock, [] { return gateOpen; });
}
} // namespace

extern "C" void gst_init(int* argc, char*** argv)
{
    using Init = void (*)(int*, char***);
    static const auto realInit = reinterpret_cast<Init>(dlsym(RTLD_NEXT, "gst_init"));
    passGate();
    realInit(argc, argv);
}

extern "C" gboolean gst_init_check(int* argc, char*** argv, GError** error)
{
    using InitCheck = gboolean (*)(int*, char***, GError**);
    static const auto realInitCheck = reinterpret_cast<InitCheck>(dlsym(RTLD_NEXT, "gst_init_check"));
    passGate();
    return realInitCheck(argc, argv, error);
}

namespace {
// A start of the cases below (PlayerBackendStart::beginForTests()): what stands for GStreamer's
// initialisation waits until the case lets it go, then fails with `kFailure` or initialises
// GStreamer for real. Never deleted: its thread may outlive the case that made it.
struct HeldStart
{
    static constexpr const char* kFailure = "the registry cannot be written";

    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    bool succeeds = false;

    static HeldStart* begin(int limitMs)
    {
        auto* held = new HeldStart;
        PlayerBackendStart::beginForTests([held](QString* error) { return held->init(error); }, limitMs);
        return held;
    }
    void release(bool succeed)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            released = true;
            succeeds = succeed;
        }
        changed.notify_all();
    }
    bool init(QString* error)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return released; });
        if (succeeds)
            return gst_init_check(nullptr, nullptr, nullptr);
        *error = QString::fromLatin1(kFailure);
        return false;
    }
};

// Limits of the cases' starts: one that the case sees pass, and one it never reaches.
constexpr int kShortLimitMs = 1000;
constexpr int kNeverMs = 3600 * 1000;

// The tools whose pages play.
const QStringList kPlayingTools{QStringLiteral("merger"),         QStringLiteral("extractor"),
                                QStringLiteral("trimmer"),        QStringLiteral("editor"),
                                QStringLiteral("voice_enhancer"), QStringLiteral("vocals_extractor")};

PlaybackUnavailableNote* noteOf(ModuleRegistry& registry, const QString& tool)
{
    return registry.find(tool)->page()->findChild<PlaybackUnavailableNote*>();
}
} // namespace

class tst_playerbackendstart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagesAnswerBeforeThePlayerIsReady();
    void unavailablePlaybackIsSaid_data();
    void unavailablePlaybackIsSaid();
    void lateStartMakesPlaybackAvailable();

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

// GStreamer that cannot start, or not in time, ends nothing: every page that plays says why
// in its player area, also a page built before it was known; what waited for the player
// (a play, a seek) is dropped with that sentence instead of waiting for good, and what is
// asked later is told at once; a tool's job runs as ever.
void tst_playerbackendstart::unavailablePlaybackIsSaid_data()
{
    QTest::addColumn<bool>("timesOut");
    QTest::addColumn<QString>("reason");
    QTest::newRow("fails") << false << QString::fromLatin1(HeldStart::kFailure);
    QTest::newRow("not in time") << true << QStringLiteral("did not start in time");
}

void tst_playerbackendstart::unavailablePlaybackIsSaid()
{
    QFETCH(bool, timesOut);
    QFETCH(QString, reason);
    openGate();
    test::TestMedia media;
    const QString song = media.sine(QStringLiteral("song.wav"), 44100, 2, 3.0);
    QVERIFY2(!song.isEmpty(), qPrintable(media.lastError()));
    QTemporaryDir outputRoot;
    QVERIFY(outputRoot.isValid());

    HeldStart* held = HeldStart::begin(timesOut ? kShortLimitMs : kNeverMs);
    // A start that hangs is let go at the end, so its thread ends with the case.
    const auto release = qScopeGuard([held] { held->release(false); });
    test::TestServices services(test::TestServices::GStreamer::NotAwaited);
    MediaPlayerService& player = *services.mediaPlayer;
    QSignalSpy errors(&player, &MediaPlayerService::errorOccurred);
    ModuleRegistry registry(services.bundle());
    MainWindow window(&registry, services.taskManager.get());
    window.setPrompts(services.prompts.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openModule(QStringLiteral("trimmer"));
    PlaybackUnavailableNote* trimmerNote = noteOf(registry, QStringLiteral("trimmer"));
    QVERIFY(trimmerNote);

    player.load(song);
    player.seek(1000);
    player.play();
    if (!timesOut) {
        // Nothing is said while the start may still succeed.
        QCoreApplication::processEvents();
        QVERIFY(player.unavailableMessage().isEmpty());
        QVERIFY(trimmerNote->isHidden());
        QVERIFY(errors.isEmpty());
        held->release(false);
    }
    OV_TRY_VERIFY(!player.unavailableMessage().isEmpty(), 30000);
    const QString message = player.unavailableMessage();
    QVERIFY2(message.startsWith(QStringLiteral("Playback is not available: ")), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY(!errors.isEmpty());
    for (const QList<QVariant>& error : errors)
        QCOMPARE(error.at(0).toString(), message);
    // The play and the seek that waited are told once, as one.
    if (!timesOut)
        QCOMPARE(errors.size(), 1);

    for (const QString& tool : kPlayingTools) {
        window.openModule(tool);
        PlaybackUnavailableNote* note = noteOf(registry, tool);
        QVERIFY2(note, qPrintable(tool));
        QVERIFY2(!note->isHidden(), qPrintable(tool));
        QCOMPARE(note->text(), message);
    }

    // Asked now, nothing waits: a play or a seek is told at once, a stop has nothing to do.
    const qsizetype told = errors.size();
    player.play();
    player.seek(500);
    player.stop();
    QCOMPARE(errors.size(), told + 2);
    QVERIFY(!player.isPlaying());

    // The Trimmer trims all the same.
    window.openModule(QStringLiteral("trimmer"));
    auto* trimmer = qobject_cast<TrimmerPage*>(registry.find(QStringLiteral("trimmer"))->page());
    auto* presenter = registry.find(QStringLiteral("trimmer"))->findChild<TrimmerPresenter*>();
    QVERIFY(trimmer && presenter);
    emit trimmer->pathDropped(song);
    OV_TRY_VERIFY(presenter->currentSource().path == song, 20000);
    trimmer->setDefaultOutputFolder(outputRoot.path());
    emit trimmer->startRequested();
    const auto task = [&] {
        for (const TaskSnapshot& snapshot : services.taskManager->snapshots()) {
            if (snapshot.id == presenter->currentTaskId())
                return snapshot.status;
        }
        return TaskStatus::Queued;
    };
    OV_TRY_VERIFY(task() == TaskStatus::Succeeded || task() == TaskStatus::Failed, 30000);
    QCOMPARE(task(), TaskStatus::Succeeded);
    QVERIFY(QFileInfo(presenter->currentJob().outputPath).size() > 0);
    QVERIFY(services.prompts->warnings.isEmpty());
    QVERIFY(!trimmerNote->isHidden());
}

// A start that ends after its time limit is used from then on: the pages' notes go, the file
// loaded last opens, and a play dropped meanwhile stays dropped until the user plays again.
void tst_playerbackendstart::lateStartMakesPlaybackAvailable()
{
    openGate();
    test::TestMedia media;
    const QString song = media.sine(QStringLiteral("song.wav"), 44100, 2, 3.0);
    QVERIFY2(!song.isEmpty(), qPrintable(media.lastError()));

    HeldStart* held = HeldStart::begin(kShortLimitMs);
    const auto release = qScopeGuard([held] { held->release(true); });
    test::TestServices services(test::TestServices::GStreamer::NotAwaited);
    MediaPlayerService& player = *services.mediaPlayer;
    QSignalSpy errors(&player, &MediaPlayerService::errorOccurred);
    QSignalSpy seekable(&player, &MediaPlayerService::seekableChanged);
    ModuleRegistry registry(services.bundle());
    MainWindow window(&registry, services.taskManager.get());
    window.setPrompts(services.prompts.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openModule(QStringLiteral("editor"));
    PlaybackUnavailableNote* note = noteOf(registry, QStringLiteral("editor"));
    QVERIFY(note);

    player.load(song);
    player.play();
    OV_TRY_VERIFY(!note->isHidden(), 30000);
    QCOMPARE(note->text(), player.unavailableMessage());
    QVERIFY(!errors.isEmpty());

    held->release(true);
    OV_TRY_VERIFY(player.isReady(), 30000);
    QVERIFY(player.unavailableMessage().isEmpty());
    QVERIFY(note->isHidden());
    QCOMPARE(player.currentPath(), song);
    OV_TRY_VERIFY(!seekable.isEmpty() && seekable.constLast().at(0).toBool(), 20000);
    QVERIFY(!player.isPlaying());
    player.play();
    OV_TRY_VERIFY(player.isPlaying(), 10000);
    player.stop();
}

QTEST_MAIN(tst_playerbackendstart)
#include "tst_playerbackendstart.moc"
