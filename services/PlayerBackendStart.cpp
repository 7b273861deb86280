#include "PlayerBackendStart.h"

#include "PlayerFileSource.h"

#include <QTimer>

#include <mutex>
#include <thread>
#include <utility>

#include <gst/gst.h>

namespace ov {

namespace {

// Tells who waits how the start went. Never deleted: the starting thread may still run
// when the program ends (the user quit during a first start, or a start that hangs), and
// emits on it then.
class StartSignals : public QObject
{
    Q_OBJECT

signals:
    void ready();
    void stateChanged();
};

using State = PlayerBackendStart::State;
using Init = std::function<bool(QString*)>;

// One start of GStreamer. Never deleted, as its notifier.
struct Start
{
    StartSignals* notifier = new StartSignals;
    State state = State::Starting; // under startMutex
    QString failure;               // under startMutex
};

std::mutex startMutex;
Start* current = nullptr; // under startMutex

// The elements Qt's backend creates with the player, its audio output and its first source;
// loading their plugins here spares the window's thread reading them from disk (on a first
// start nothing is in the file cache yet). A name this GStreamer lacks is passed over.
constexpr const char* kBackendElements[] = {
    "playbin", "uridecodebin", "queue", "identity", "input-selector", "fakesink", "appsink",
    "volume", "audioconvert", "audioresample", "autoaudiosink", "pulsesink",
    "videoconvert", "videoscale",
};

void loadFeature(GstPluginFeature* feature)
{
    if (!feature)
        return;
    if (GstPluginFeature* loaded = gst_plugin_feature_load(feature))
        gst_object_unref(loaded);
    gst_object_unref(feature);
}

// Not gst_init(): where GStreamer cannot start, that one ends the whole program, from this
// thread and at any moment, jobs and all.
bool initGStreamer(QString* error)
{
    GError* gerror = nullptr;
    if (gst_init_check(nullptr, nullptr, &gerror))
        return true;
    if (gerror) {
        *error = QString::fromUtf8(gerror->message).trimmed();
        g_error_free(gerror);
    }
    return false;
}

void setState(Start* start, State state)
{
    start->state = state;
    emit start->notifier->stateChanged();
}

void startGStreamer(Start* start, const Init& init)
{
    // Where GStreamer's registry is missing or stale, this is where it is made.
    QString error;
    if (!init(&error)) {
        const std::lock_guard<std::mutex> lock(startMutex);
        start->failure = error;
        setState(start, State::Failed);
        return;
    }
    registerPlayerFileSource();
    for (const char* name : kBackendElements)
        loadFeature(GST_PLUGIN_FEATURE(gst_element_factory_find(name)));
    // Qt's backend watches the audio and video devices from its start: every device
    // provider's plugin is loaded as it begins.
    GList* providers = gst_device_provider_factory_list_get_device_providers(GST_RANK_NONE);
    for (GList* item = providers; item; item = item->next)
        loadFeature(GST_PLUGIN_FEATURE(gst_object_ref(item->data)));
    gst_plugin_feature_list_free(providers);

    const std::lock_guard<std::mutex> lock(startMutex);
    // Also after the time limit: a start that finished late is used from then on.
    setState(start, State::Ready);
    emit start->notifier->ready();
}

// Under startMutex.
void beginStart(Init init, int limitMs)
{
    auto* start = new Start;
    current = start;
    QTimer::singleShot(limitMs, start->notifier, [start] {
        const std::lock_guard<std::mutex> lock(startMutex);
        if (start->state == State::Starting)
            setState(start, State::TimedOut);
    });
    std::thread(startGStreamer, start, std::move(init)).detach();
}

} // namespace

void PlayerBackendStart::begin()
{
    const std::lock_guard<std::mutex> lock(startMutex);
    if (!current)
        beginStart(initGStreamer, kStartLimitMs);
}

void PlayerBackendStart::beginForTests(std::function<bool(QString*)> init, int limitMs)
{
    const std::lock_guard<std::mutex> lock(startMutex);
    beginStart(std::move(init), limitMs);
}

bool PlayerBackendStart::isReady()
{
    return state() == State::Ready;
}

PlayerBackendStart::State PlayerBackendStart::state()
{
    const std::lock_guard<std::mutex> lock(startMutex);
    return current ? current->state : State::Starting;
}

QString PlayerBackendStart::failure()
{
    const std::lock_guard<std::mutex> lock(startMutex);
    return current ? current->failure : QString();
}

void PlayerBackendStart::whenReady(QObject* context, std::function<void()> readyCall)
{
    begin();
    {
        // The starting thread says so under the same lock: either it has, or the connection
        // is made before it does.
        const std::lock_guard<std::mutex> lock(startMutex);
        if (current->state != State::Ready) {
            QObject::connect(current->notifier, &StartSignals::ready, context, std::move(readyCall),
                             Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
            return;
        }
    }
    readyCall();
}

void PlayerBackendStart::whenStateChanged(QObject* context, std::function<void()> changed)
{
    begin();
    const std::lock_guard<std::mutex> lock(startMutex);
    QObject::connect(current->notifier, &StartSignals::stateChanged, context, std::move(changed),
                     Qt::QueuedConnection);
}

} // namespace ov

#include "PlayerBackendStart.moc"
