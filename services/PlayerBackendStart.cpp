#include "PlayerBackendStart.h"

#include "PlayerFileSource.h"

#include <atomic>
#include <mutex>
#include <thread>

#include <gst/gst.h>

namespace ov {

namespace {

// Tells who waits that GStreamer is ready. Never deleted: the starting thread may still run
// when the program ends (the user quit during a first start), and emits on it then.
class ReadySignal : public QObject
{
    Q_OBJECT

signals:
    void ready();
};

std::mutex startMutex;
ReadySignal* readySignal = nullptr; // under startMutex
std::atomic<bool> ready{false};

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

void startGStreamer()
{
    // Where GStreamer's registry is missing or stale, this is where it is made.
    gst_init(nullptr, nullptr);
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
    ready = true;
    emit readySignal->ready();
}

} // namespace

void PlayerBackendStart::begin()
{
    const std::lock_guard<std::mutex> lock(startMutex);
    if (readySignal)
        return;
    readySignal = new ReadySignal;
    std::thread(startGStreamer).detach();
}

bool PlayerBackendStart::isReady()
{
    return ready;
}

void PlayerBackendStart::whenReady(QObject* context, std::function<void()> readyCall)
{
    begin();
    {
        // The starting thread says so under the same lock: either it has, or the connection
        // is made before it does.
        const std::lock_guard<std::mutex> lock(startMutex);
        if (!ready) {
            QObject::connect(readySignal, &ReadySignal::ready, context, std::move(readyCall),
                             Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
            return;
        }
    }
    readyCall();
}

} // namespace ov

#include "PlayerBackendStart.moc"
