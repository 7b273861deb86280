#include "MediaPlayerService.h"

#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QUrl>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gst/base/gstbasesrc.h>
#include <gst/gst.h>

namespace ov {

// A regular file the service opened, as the backend reads it: through the source element
// below, which finds it by its URI. Nothing of it is read before `readable` (see
// setBackendSource()).
struct PlayerFile
{
    std::mutex mutex;
    std::condition_variable changed;
    int fd = -1;
    guint64 size = 0;
    bool readable = false;
    QByteArray uri;

    PlayerFile() = default;
    PlayerFile(const PlayerFile&) = delete;
    PlayerFile& operator=(const PlayerFile&) = delete;
    ~PlayerFile();

    // Takes `fd` over; null when it cannot be looked at.
    static std::shared_ptr<PlayerFile> take(int fd);
    static std::shared_ptr<PlayerFile> find(const char* uri);
};

namespace {
// A source that neither opens nor fails in this time (a stalled stream) stops holding the
// player up; a readable file opens in well under a second, an unreadable one fails in two.
constexpr int kOpeningLimitMs = 8000;
constexpr int kTeardownWaitMs = 2000;
// A local file is looked at and opened in well under a millisecond; one on a network mount
// that does not answer in this time is given up.
constexpr int kOpenLimitMs = 5000;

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
    file->size = guint64(status.st_size);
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

namespace {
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
}

// What the opening thread found: an open regular file, or why there is none.
struct MediaPlayerService::Opened
{
    enum class Kind { Regular, NotRegular, Unreadable };
    Kind kind = Kind::Unreadable;
    int fd = -1;

    Opened() = default;
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    // An answer that nobody takes any more closes its file.
    ~Opened()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// One open on its thread, and whom to tell: cleared (under the lock) when the service goes
// or has given the open up, so a late answer reaches nobody.
struct MediaPlayerService::PendingOpen
{
    QMutex mutex;
    MediaPlayerService* service = nullptr;
    quint64 serial = 0;
    QString path;
};

// Never blocks on what it opens: the path is looked at first, and opened without waiting
// (a pipe put there meanwhile would wait for a writer), then checked again by what was
// opened.
void MediaPlayerService::openPlayable(const QString& path, Opened* opened)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return;
    if (!S_ISREG(status.st_mode)) {
        opened->kind = Opened::Kind::NotRegular;
        return;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        opened->kind = Opened::Kind::NotRegular;
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    opened->kind = Opened::Kind::Regular;
    opened->fd = fd;
}


MediaPlayerService::MediaPlayerService(QObject* parent)
    : QObject(parent)
{
    registerPlayerFileSource();
    player.setAudioOutput(&audioOutput);
    audioOutput.setVolume(0.75f);
    openingLimit.setSingleShot(true);
    openingLimit.setInterval(kOpeningLimitMs);
    connect(&openingLimit, &QTimer::timeout, this, [this] {
        opening = false;
        handOver();
    });
    openLimit.setSingleShot(true);
    openLimit.setInterval(kOpenLimitMs);
    connect(&openLimit, &QTimer::timeout, this, &MediaPlayerService::onOpeningTooLong);

    // While a newer source waits, the backend speaks of the old one: its position, length
    // and seekability would be taken for the new file's.
    connect(&player, &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
        if (backendHoldsWanted())
            emit positionChanged(ms);
    });
    connect(&player, &QMediaPlayer::durationChanged, this, [this](qint64 ms) {
        if (backendHoldsWanted())
            emit durationChanged(ms);
    });
    connect(&player, &QMediaPlayer::seekableChanged, this, &MediaPlayerService::updateSeekable);
    // Qt 6.4's player has no playingChanged of its own.
    connect(&player, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) {
                emit playingChanged(state == QMediaPlayer::PlayingState);
            });
    connect(&player, &QMediaPlayer::mediaStatusChanged, this, &MediaPlayerService::onMediaStatusChanged);
    connect(&player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& message) {
                if (backendHoldsWanted())
                    emit errorOccurred(message);
                if (!insideBackendCall) {
                    updateOpening();
                    handOver();
                }
            });
}

MediaPlayerService::~MediaPlayerService()
{
    openingLimit.stop();
    openLimit.stop();
    if (pendingOpen) {
        const QMutexLocker lock(&pendingOpen->mutex);
        pendingOpen->service = nullptr;
    }
    // Tearing the pipeline down is a state change too: a source that still opens is let
    // finish first (the program quit right after a page loaded a file), for a bounded time.
    if (opening) {
        QEventLoop loop;
        connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&loop](QMediaPlayer::MediaStatus status) {
            if (status != QMediaPlayer::LoadingMedia)
                loop.quit();
        });
        QTimer::singleShot(kTeardownWaitMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The output and the file the backend reads go before the player: detach them first.
    player.setAudioOutput(nullptr);
    player.setVideoOutput(nullptr);
    player.setSource(QUrl());
}

void MediaPlayerService::load(const QString& path)
{
    if (path == wantedPath)
        return;
    wantedPath = path;
    // Whatever waited was meant for a source that is now replaced before it played.
    waitingCalls.clear();
    updateSeekable();
    handOver();
}

QString MediaPlayerService::currentPath() const
{
    return wantedPath;
}

void MediaPlayerService::play()
{
    request({CallKind::Play});
}

void MediaPlayerService::pause()
{
    request({CallKind::Pause});
}

void MediaPlayerService::stop()
{
    request({CallKind::Stop});
}

void MediaPlayerService::toggle()
{
    bool playing = isPlaying();
    for (const WaitingCall& call : waitingCalls) {
        if (call.kind != CallKind::Seek)
            playing = call.kind == CallKind::Play;
    }
    if (playing)
        pause();
    else
        play();
}

bool MediaPlayerService::isPlaying() const
{
    return player.playbackState() == QMediaPlayer::PlayingState;
}

void MediaPlayerService::seek(qint64 ms)
{
    request({CallKind::Seek, ms});
}

void MediaPlayerService::setVolume(float volume)
{
    if (std::isnan(volume))
        volume = 0.0f;
    audioOutput.setVolume(qBound(0.0f, volume, 1.0f));
}

void MediaPlayerService::setVideoEnabled(bool enabled)
{
    if (enabled == videoEnabled)
        return;
    videoEnabled = enabled;
    videoRoutingWaiting = true;
    handOver();
}

void MediaPlayerService::setVideoOutput(QObject* output)
{
    videoOutput = output;
    if (videoEnabled) {
        videoRoutingWaiting = true;
        handOver();
    }
}

qint64 MediaPlayerService::position() const
{
    return backendHoldsWanted() ? player.position() : 0;
}

qint64 MediaPlayerService::duration() const
{
    return backendHoldsWanted() ? player.duration() : 0;
}

bool MediaPlayerService::backendHoldsWanted() const
{
    return backendPath == wantedPath;
}

void MediaPlayerService::request(WaitingCall call)
{
    waitingCalls.append(call);
    handOver();
}

void MediaPlayerService::apply(const WaitingCall& call)
{
    switch (call.kind) {
    case CallKind::Play:
        callBackend([this] { player.play(); });
        break;
    case CallKind::Pause:
        callBackend([this] { player.pause(); });
        break;
    case CallKind::Stop:
        callBackend([this] { player.stop(); });
        break;
    case CallKind::Seek:
        callBackend([this, ms = call.positionMs] { player.setPosition(ms); });
        break;
    }
}

void MediaPlayerService::handOver()
{
    if (opening || awaitingSeekability || insideBackendCall || releasing || pendingOpen)
        return;
    // The picture's route goes first, so a new source opens with the output it will show on.
    if (videoRoutingWaiting) {
        videoRoutingWaiting = false;
        callBackend([this] { player.setVideoOutput(wantedVideoOutput()); });
        if (opening)
            return;
    }
    if (!backendHoldsWanted()) {
        if (sourceFile) {
            releaseBackendSource();
            return;
        }
        if (!wantedPath.isEmpty()) {
            startOpening();
            return;
        }
        backendPath = wantedPath;
        newSourceLoading = false;
        setBackendSource(nullptr);
        if (opening)
            return;
    }
    while (!waitingCalls.isEmpty() && !opening)
        apply(waitingCalls.takeFirst());
}

// Handed the next file while the earlier one plays, the backend would stop the earlier and
// start the next in one call, while what the earlier one's threads queued for this thread
// (its last statuses, positions and frames) has yet to run. So the earlier file is taken away
// first, which stops those threads, and the next is given once what they queued has run.
void MediaPlayerService::releaseBackendSource()
{
    releasing = true;
    callBackend([this] { player.setSource(QUrl()); });
    // It holds nothing now: the same file asked for again before the next turn is given anew.
    backendPath.clear();
    QMetaObject::invokeMethod(
        this,
        [this] {
            sourceFile.reset();
            releasing = false;
            handOver();
        },
        Qt::QueuedConnection);
}

void MediaPlayerService::startOpening()
{
    auto pending = std::make_shared<PendingOpen>();
    pending->service = this;
    pending->serial = ++openSerial;
    pending->path = wantedPath;
    pendingOpen = pending;
    openLimit.start();
    std::thread([pending] {
        auto opened = std::make_shared<Opened>();
        openPlayable(pending->path, opened.get());
        const QMutexLocker lock(&pending->mutex);
        if (!pending->service)
            return;
        MediaPlayerService* service = pending->service;
        // Posted under the lock, so the service is there to take it; should it go before the
        // answer is read, the answer goes with it and closes its file.
        QMetaObject::invokeMethod(
            service, [service, serial = pending->serial, opened] { service->onOpened(serial, opened); },
            Qt::QueuedConnection);
    }).detach();
}

void MediaPlayerService::onOpened(quint64 serial, const std::shared_ptr<Opened>& opened)
{
    if (!pendingOpen || serial != pendingOpen->serial)
        return;
    const QString path = pendingOpen->path;
    pendingOpen.reset();
    openLimit.stop();
    // A newer load came meanwhile: it is opened in its turn.
    if (path != wantedPath) {
        handOver();
        return;
    }
    backendPath = path;
    newSourceLoading = false;
    switch (opened->kind) {
    case Opened::Kind::Regular: {
        std::shared_ptr<PlayerFile> file = PlayerFile::take(opened->fd);
        opened->fd = -1;
        setBackendSource(std::move(file));
        break;
    }
    case Opened::Kind::NotRegular:
        setBackendSource(nullptr, tr("Only regular files can be played: %1").arg(path));
        break;
    case Opened::Kind::Unreadable:
        setBackendSource(nullptr);
        break;
    }
    handOver();
}

void MediaPlayerService::onOpeningTooLong()
{
    if (!pendingOpen)
        return;
    const QString path = pendingOpen->path;
    {
        const QMutexLocker lock(&pendingOpen->mutex);
        pendingOpen->service = nullptr;
    }
    pendingOpen.reset();
    if (path == wantedPath) {
        backendPath = path;
        newSourceLoading = false;
        setBackendSource(nullptr, tr("The file did not open in time: %1").arg(path));
    }
    handOver();
}

void MediaPlayerService::setBackendSource(std::shared_ptr<PlayerFile> file, const QString& refusal)
{
    const QUrl url = backendPath.isEmpty() ? QUrl() : QUrl::fromLocalFile(backendPath);
    if (file) {
        callBackend([this, &file] { player.setSource(QUrl::fromEncoded(file->uri)); });
        // The source reads nothing before setSource() has returned. Given a file the backend
        // could read at once, GStreamer's streaming thread can announce the new streams while
        // setSource() still seeks the new source to 0, and the two threads deadlock.
        {
            const std::lock_guard<std::mutex> lock(file->mutex);
            file->readable = true;
        }
        file->changed.notify_all();
        sourceFile = std::move(file);
    } else if (!refusal.isEmpty()) {
        // Nothing the backend could read without waiting: it holds nothing, and says so.
        if (!player.source().isEmpty())
            callBackend([this] { player.setSource(QUrl()); });
        emit errorOccurred(refusal);
    } else {
        // Nothing to read (a missing or unreadable file): the backend reports the error.
        callBackend([this, &url] { player.setSource(url); });
    }
}

void MediaPlayerService::callBackend(const std::function<void()>& call)
{
    insideBackendCall = true;
    call();
    insideBackendCall = false;
    updateOpening();
}

void MediaPlayerService::updateOpening()
{
    const bool nowOpening = player.mediaStatus() == QMediaPlayer::LoadingMedia;
    if (nowOpening && !opening)
        openingLimit.start();
    else if (!nowOpening)
        openingLimit.stop();
    opening = nowOpening;
    updateSeekable();
}

// Pages wait for "seekable" as the sign that the file they loaded has opened and can be
// sought, so it is told only of the opened source the page asked for.
void MediaPlayerService::updateSeekable()
{
    const bool seekable = backendHoldsWanted() && !opening && !awaitingSeekability && !insideBackendCall
                          && player.isSeekable();
    if (seekable == reportedSeekable)
        return;
    reportedSeekable = seekable;
    emit seekableChanged(seekable);
}

void MediaPlayerService::onMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    // Replacing a source first reports the old one as loaded again, before the new one
    // starts loading: only a load that began counts.
    if (status == QMediaPlayer::LoadingMedia)
        newSourceLoading = true;
    if (insideBackendCall)
        return;
    updateOpening();
    if (status == QMediaPlayer::LoadedMedia && newSourceLoading) {
        newSourceLoading = false;
        // The backend tells whether the source can be sought just after it reports it loaded,
        // and ignores seeks until then: what waits (seeks above all) and what pages ask for
        // on mediaLoaded() go on once it has.
        awaitingSeekability = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                awaitingSeekability = false;
                updateSeekable();
                if (backendHoldsWanted())
                    emit mediaLoaded();
                handOver();
            },
            Qt::QueuedConnection);
        return;
    }
    handOver();
}

QObject* MediaPlayerService::wantedVideoOutput() const
{
    return videoEnabled ? videoOutput.data() : nullptr;
}

} // namespace ov
