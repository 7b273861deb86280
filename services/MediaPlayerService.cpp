#include "MediaPlayerService.h"

#include "PlayerFileSource.h"

#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QUrl>

#include <cmath>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ov {

namespace {
// A source that neither opens nor fails in this time (a stalled stream) stops holding the
// player up; a readable file opens in well under a second, an unreadable one fails in two.
constexpr int kOpeningLimitMs = 8000;
constexpr int kTeardownWaitMs = 2000;
// A local file is looked at and opened in well under a millisecond; one on a network mount
// that does not answer in this time is given up.
constexpr int kOpenLimitMs = 5000;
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
        file->markReadable();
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
