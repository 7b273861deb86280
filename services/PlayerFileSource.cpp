#include "PlayerFileSource.h"

#include <QString>
#include <QUrl>

#include <atomic>
#include <cerrno>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

#include <gst/base/gstbasesrc.h>
#include <gst/gst.h>

namespace ov {

namespace {
constexpr char kPlayerFileScheme[] = "orvelle-player";
std::mutex playerFilesMutex;
std::map<QByteArray, std::weak_ptr<PlayerFile>> playerFiles;
std::atomic<quint64> playerFileSerial{0};
}

PlayerFile::~PlayerFile()
{
    {
        const std::lock_guard<std::mutex> lock(playerFilesMutex);
        playerFiles.erase(uri);
    }
    if (fd >= 0)
        ::close(fd);
}

std::shared_ptr<PlayerFile> PlayerFile::take(int fd)
{
    auto file = std::make_shared<PlayerFile>();
    file->fd = fd;
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return nullptr;
    file->size = quint64(status.st_size);
    // As Qt hands it on: a name after "//" would be taken for a host ("1" as 0.0.0.1).
    file->uri = QUrl(QString::fromLatin1(kPlayerFileScheme) + QStringLiteral(":///%1").arg(++playerFileSerial))
                    .toEncoded();
    const std::lock_guard<std::mutex> lock(playerFilesMutex);
    playerFiles[file->uri] = file;
    return file;
}

std::shared_ptr<PlayerFile> PlayerFile::find(const char* uri)
{
    const std::lock_guard<std::mutex> lock(playerFilesMutex);
    const auto found = playerFiles.find(QByteArray(uri));
    return found == playerFiles.end() ? nullptr : found->second.lock();
}

void PlayerFile::markReadable()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        readable = true;
    }
    changed.notify_all();
}

} // namespace ov

// The source element the backend reads a PlayerFile through. Its reads are answered at once,
// on the thread that asks, with the bytes at the offset asked for; GStreamer's base source
// takes care of seeks and flushes in both of its modes.
//
// Why not Qt's own way for an opened device (QMediaPlayer::setSourceDevice())? Qt 6.4 feeds
// it to an application source in random-access mode and answers each read on the GUI thread,
// through queued calls. A seek, a stop, a play from stopped, or Qt setting up its video
// output (as when a preview first shows its picture) flushes the pipeline on the GUI thread
// and cancels the read then waiting, but its queued answer still runs afterwards and the
// application source takes it for the first read after the flush: every later read gets the
// bytes of the one before. A video sought before it plays, or first shown while it starts,
// while the demuxer still reads ahead, then decodes from wrong bytes nearly every time (a
// grey, broken picture, a stall, or "No valid frames decoded before end of stream"); a seek
// during play, now and then; an M4A sought runs to its end.
struct OrvellePlayerFileSource
{
    GstBaseSrc parent;
    struct State
    {
        std::shared_ptr<ov::PlayerFile> file;
        bool flushing = false; // under file->mutex
    }* state;
};

struct OrvellePlayerFileSourceClass
{
    GstBaseSrcClass parent;
};

static void orvelle_player_file_source_uri_handler_init(gpointer iface, gpointer);

G_DEFINE_TYPE_WITH_CODE(OrvellePlayerFileSource, orvelle_player_file_source, GST_TYPE_BASE_SRC,
                        G_IMPLEMENT_INTERFACE(GST_TYPE_URI_HANDLER, orvelle_player_file_source_uri_handler_init))

namespace {

OrvellePlayerFileSource::State* sourceState(gpointer element)
{
    return reinterpret_cast<OrvellePlayerFileSource*>(element)->state;
}

gboolean sourceStart(GstBaseSrc* base)
{
    if (sourceState(base)->file)
        return TRUE;
    GST_ELEMENT_ERROR(base, RESOURCE, NOT_FOUND, (nullptr), ("no file was given"));
    return FALSE;
}

gboolean sourceStop(GstBaseSrc*)
{
    return TRUE;
}

gboolean sourceIsSeekable(GstBaseSrc*)
{
    return TRUE;
}

gboolean sourceGetSize(GstBaseSrc* base, guint64* size)
{
    const auto& file = sourceState(base)->file;
    if (!file)
        return FALSE;
    *size = file->size;
    return TRUE;
}

void setSourceFlushing(GstBaseSrc* base, bool flushing)
{
    OrvellePlayerFileSource::State* state = sourceState(base);
    if (!state->file)
        return;
    {
        const std::lock_guard<std::mutex> lock(state->file->mutex);
        state->flushing = flushing;
    }
    state->file->changed.notify_all();
}

gboolean sourceUnlock(GstBaseSrc* base)
{
    setSourceFlushing(base, true);
    return TRUE;
}

gboolean sourceUnlockStop(GstBaseSrc* base)
{
    setSourceFlushing(base, false);
    return TRUE;
}

GstFlowReturn sourceCreate(GstBaseSrc* base, guint64 offset, guint length, GstBuffer** out)
{
    OrvellePlayerFileSource::State* state = sourceState(base);
    const std::shared_ptr<ov::PlayerFile> file = state->file;
    {
        std::unique_lock<std::mutex> lock(file->mutex);
        file->changed.wait(lock, [&] { return file->readable || state->flushing; });
        if (state->flushing)
            return GST_FLOW_FLUSHING;
    }
    if (offset >= file->size)
        return GST_FLOW_EOS;
    const gsize wanted = gsize(qMin<guint64>(length, file->size - offset));
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, wanted, nullptr);
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_WRITE)) {
        gst_buffer_unref(buffer);
        return GST_FLOW_ERROR;
    }
    // Whole, as far as the file goes: a demuxer takes a short buffer for the end of the file
    // (a read may return less on a network mount or when a signal comes).
    gsize got = 0;
    int readError = 0;
    while (got < wanted) {
        const ssize_t count = ::pread(file->fd, map.data + got, wanted - got, off_t(offset + got));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            readError = errno;
        if (count <= 0)
            break;
        got += gsize(count);
    }
    gst_buffer_unmap(buffer, &map);
    if (readError != 0 || got == 0) {
        gst_buffer_unref(buffer);
        if (readError == 0)
            return GST_FLOW_EOS;
        GST_ELEMENT_ERROR(base, RESOURCE, READ, (nullptr), ("%s", g_strerror(readError)));
        return GST_FLOW_ERROR;
    }
    gst_buffer_set_size(buffer, got);
    GST_BUFFER_OFFSET(buffer) = offset;
    GST_BUFFER_OFFSET_END(buffer) = offset + guint64(got);
    *out = buffer;
    return GST_FLOW_OK;
}

GstURIType sourceUriType(GType)
{
    return GST_URI_SRC;
}

const gchar* const* sourceUriProtocols(GType)
{
    static const gchar* const protocols[] = {ov::kPlayerFileScheme, nullptr};
    return protocols;
}

gchar* sourceGetUri(GstURIHandler* handler)
{
    const auto& file = sourceState(handler)->file;
    return file ? g_strdup(file->uri.constData()) : nullptr;
}

gboolean sourceSetUri(GstURIHandler* handler, const gchar* uri, GError** error)
{
    std::shared_ptr<ov::PlayerFile> file = ov::PlayerFile::find(uri);
    if (!file) {
        g_set_error(error, GST_URI_ERROR, GST_URI_ERROR_BAD_URI, "No open file is known as %s", uri);
        return FALSE;
    }
    sourceState(handler)->file = std::move(file);
    return TRUE;
}

void sourceFinalize(GObject* object)
{
    delete sourceState(object);
    G_OBJECT_CLASS(orvelle_player_file_source_parent_class)->finalize(object);
}

} // namespace

static void orvelle_player_file_source_class_init(OrvellePlayerFileSourceClass* sourceClass)
{
    G_OBJECT_CLASS(sourceClass)->finalize = sourceFinalize;
    static GstStaticPadTemplate pad = GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS_ANY);
    GstElementClass* element = GST_ELEMENT_CLASS(sourceClass);
    gst_element_class_add_static_pad_template(element, &pad);
    gst_element_class_set_static_metadata(element, "Orvelle player file source", "Source/File",
                                          "Reads a file the player has opened", "Orvelle");
    GstBaseSrcClass* base = GST_BASE_SRC_CLASS(sourceClass);
    base->start = sourceStart;
    base->stop = sourceStop;
    base->is_seekable = sourceIsSeekable;
    base->get_size = sourceGetSize;
    base->unlock = sourceUnlock;
    base->unlock_stop = sourceUnlockStop;
    base->create = sourceCreate;
}

static void orvelle_player_file_source_init(OrvellePlayerFileSource* source)
{
    source->state = new OrvellePlayerFileSource::State;
}

static void orvelle_player_file_source_uri_handler_init(gpointer iface, gpointer)
{
    auto* handler = static_cast<GstURIHandlerInterface*>(iface);
    handler->get_type = sourceUriType;
    handler->get_protocols = sourceUriProtocols;
    handler->get_uri = sourceGetUri;
    handler->set_uri = sourceSetUri;
}

namespace ov {

void registerPlayerFileSource()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (!gst_is_initialized())
            gst_init(nullptr, nullptr);
        gst_element_register(nullptr, "orvelleplayerfilesrc", GST_RANK_PRIMARY,
                             orvelle_player_file_source_get_type());
    });
}

} // namespace ov
