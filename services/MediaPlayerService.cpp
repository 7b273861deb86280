#include "MediaPlayerService.h"

#include "DisplayText.h"
#include "PlayerBackendStart.h"
#include "PlayerFileSource.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QUrl>
#include <QWaitCondition>

#include <algorithm>
#include <cerrno>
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
// A file under another program's write lease (a Samba or NFS server, a sync tool) cannot be
// opened for reading until the holder, told by the kernel, lets go, which a holder that serves
// a client does within a fraction of a second; a blocking open would wait for the kernel's
// lease break time (45 s). Busy files are tried again this long, this often.
constexpr int kBusyWaitMs = 2000;
constexpr int kBusyRetryMs = 50;

// An open() that failed so may pass once another program lets the file go.
bool isBusy(int error)
{
    return error == EWOULDBLOCK || error == EAGAIN || error == EBUSY || error == ETXTBSY;
}
}

// What the opening thread found: an open regular file, or why there is none.
struct MediaPlayerService::Opened
{
    enum class Kind { Regular, NotRegular, Missing, NotPermitted, Busy, Unreadable };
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

    // From what stat() or open() said.
    void setFailure(int error)
    {
        if (error == ENOENT || error == ENOTDIR)
            kind = Kind::Missing;
        else if (error == EACCES || error == EPERM)
            kind = Kind::NotPermitted;
        else if (isBusy(error))
            kind = Kind::Busy;
        else
            kind = Kind::Unreadable;
    }
};

// One open on its thread, and whom to tell: cleared (under the lock) when the service goes
// or has given the open up, so a late answer reaches nobody.
struct MediaPlayerService::PendingOpen
{
    QMutex mutex;
    QWaitCondition changed;
    MediaPlayerService* service = nullptr;
    bool wanted = true; // false while a newer load waits for this open to end
    quint64 serial = 0;
    QString path;

    void giveUp()
    {
        const QMutexLocker lock(&mutex);
        service = nullptr;
        changed.wakeAll();
    }
    void setWanted(bool value)
    {
        const QMutexLocker lock(&mutex);
        wanted = value;
        changed.wakeAll();
    }
    // Waits up to `ms` unless the answer is no longer wanted; whether it still is.
    bool waitWhileWanted(int ms)
    {
        const QMutexLocker lock(&mutex);
        if (service && wanted)
            changed.wait(&mutex, QDeadlineTimer(ms));
        return service && wanted;
    }
};

// Never blocks on what it opens: the path is looked at first, and opened without waiting
// (a pipe put there meanwhile would wait for a writer; a file under a lease, for the kernel's
// lease break time), then checked again by what was opened. A busy file is tried again on
// this thread for a bounded time, or until a newer load wants the thread.
void MediaPlayerService::openPlayable(const QString& path, Opened* opened, PendingOpen& pending)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        opened->setFailure(errno);
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        opened->kind = Opened::Kind::NotRegular;
        return;
    }
    const auto openNow = [&name] { return ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); };
    int fd = openNow();
    int error = errno;
    const QDeadlineTimer busyLimit(kBusyWaitMs);
    while (fd < 0 && isBusy(error) && !busyLimit.hasExpired() && pending.waitWhileWanted(kBusyRetryMs)) {
        fd = openNow();
        error = errno;
    }
    if (fd < 0) {
        opened->setFailure(error);
        return;
    }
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
    openingLimit.setSingleShot(true);
    openingLimit.setInterval(kOpeningLimitMs);
    connect(&openingLimit, &QTimer::timeout, this, [this] {
        opening = false;
        handOver();
    });
    openLimit.setSingleShot(true);
    openLimit.setInterval(kOpenLimitMs);
    connect(&openLimit, &QTimer::timeout, this, &MediaPlayerService::onOpeningTooLong);
    PlayerBackendStart::whenReady(this, [this] { createBackend(); });
    PlayerBackendStart::whenStateChanged(this, [this] { onStartStateChanged(); });
    // GStreamer may have failed before this player was made.
    onStartStateChanged();
}

void MediaPlayerService::onStartStateChanged()
{
    QString reason;
    switch (PlayerBackendStart::state()) {
    case PlayerBackendStart::State::Starting:
    case PlayerBackendStart::State::Ready:
        break;
    case PlayerBackendStart::State::TimedOut:
        reason = tr("GStreamer did not start in time.");
        break;
    case PlayerBackendStart::State::Failed: {
        const QString failure = PlayerBackendStart::failure();
        reason = failure.isEmpty() ? tr("GStreamer could not start.")
                                   : tr("GStreamer could not start (%1).").arg(DisplayText::isolated(failure));
        break;
    }
    }
    const QString message = reason.isEmpty() ? QString() : tr("Playback is not available: %1").arg(reason);
    if (message == unavailable)
        return;
    unavailable = message;
    if (!unavailable.isEmpty() && !player) {
        // What waited for the backend would wait without end: it goes, and a play or a seek
        // among it is told why nothing plays.
        const bool told = std::any_of(waitingCalls.cbegin(), waitingCalls.cend(), [](const WaitingCall& call) {
            return call.kind == CallKind::Play || call.kind == CallKind::Seek;
        });
        waitingCalls.clear();
        if (told)
            emit errorOccurred(unavailable);
    }
    emit unavailableMessageChanged(unavailable);
}

// Made on this thread once GStreamer is ready (made so off it): what the pages asked for
// meanwhile waited, and goes on now.
void MediaPlayerService::createBackend()
{
    if (player)
        return;
    player = std::make_unique<QMediaPlayer>();
    audioOutput = std::make_unique<QAudioOutput>();
    player->setAudioOutput(audioOutput.get());
    audioOutput->setVolume(volume);

    // While a newer source waits, the backend speaks of the old one: its position, length
    // and seekability would be taken for the new file's.
    connect(player.get(), &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
        if (backendHoldsWanted())
            emit positionChanged(ms);
    });
    connect(player.get(), &QMediaPlayer::durationChanged, this, [this](qint64 ms) {
        if (backendHoldsWanted())
            emit durationChanged(ms);
    });
    connect(player.get(), &QMediaPlayer::seekableChanged, this, &MediaPlayerService::updateSeekable);
    // Qt 6.4's player has no playingChanged of its own.
    connect(player.get(), &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) {
                emit playingChanged(state == QMediaPlayer::PlayingState);
            });
    connect(player.get(), &QMediaPlayer::mediaStatusChanged, this, &MediaPlayerService::onMediaStatusChanged);
    connect(player.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& message) {
                if (backendHoldsWanted())
                    emit errorOccurred(message);
                if (!insideBackendCall) {
                    updateOpening();
                    handOver();
                }
            });
    emit ready();
    handOver();
}

MediaPlayerService::~MediaPlayerService()
{
    openingLimit.stop();
    openLimit.stop();
    if (pendingOpen)
        pendingOpen->giveUp();
    if (!player)
        return;
    // Tearing the pipeline down is a state change too: a source that still opens is let
    // finish first (the program quit right after a page loaded a file), for a bounded time.
    if (opening) {
        QEventLoop loop;
        connect(player.get(), &QMediaPlayer::mediaStatusChanged, &loop, [&loop](QMediaPlayer::MediaStatus status) {
            if (status != QMediaPlayer::LoadingMedia)
                loop.quit();
        });
        QTimer::singleShot(kTeardownWaitMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The output and the file the backend reads go before the player: detach them first.
    player->setAudioOutput(nullptr);
    player->setVideoOutput(nullptr);
    player->setSource(QUrl());
}

void MediaPlayerService::load(const QString& path)
{
    if (path == wantedPath)
        return;
    wantedPath = path;
    // An open that waits for a busy file stops waiting for a path no longer asked for.
    if (pendingOpen)
        pendingOpen->setWanted(pendingOpen->path == path);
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
    // A file that was refused (in use, missing) may be there by now: Play asks again.
    if (refused && backendHoldsWanted()) {
        refused = false;
        backendPath.clear();
    }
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
    return player && player->playbackState() == QMediaPlayer::PlayingState;
}

void MediaPlayerService::seek(qint64 ms)
{
    request({CallKind::Seek, ms});
}

void MediaPlayerService::setVolume(float volume)
{
    if (std::isnan(volume))
        volume = 0.0f;
    this->volume = qBound(0.0f, volume, 1.0f);
    if (audioOutput)
        audioOutput->setVolume(this->volume);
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
    return backendHoldsWanted() ? player->position() : 0;
}

qint64 MediaPlayerService::duration() const
{
    return backendHoldsWanted() ? player->duration() : 0;
}

bool MediaPlayerService::isReady() const
{
    return player != nullptr;
}

QString MediaPlayerService::unavailableMessage() const
{
    return unavailable;
}

bool MediaPlayerService::backendHoldsWanted() const
{
    return player && backendPath == wantedPath;
}

void MediaPlayerService::request(WaitingCall call)
{
    if (!player && !unavailable.isEmpty()) {
        // Nothing plays, so a pause or a stop is done already.
        if (call.kind == CallKind::Play || call.kind == CallKind::Seek)
            emit errorOccurred(unavailable);
        return;
    }
    waitingCalls.append(call);
    handOver();
}

void MediaPlayerService::apply(const WaitingCall& call)
{
    switch (call.kind) {
    case CallKind::Play:
        callBackend([this] { player->play(); });
        break;
    case CallKind::Pause:
        callBackend([this] { player->pause(); });
        break;
    case CallKind::Stop:
        callBackend([this] { player->stop(); });
        break;
    case CallKind::Seek: {
        qint64 ms = call.positionMs;
        if (player->hasVideo()) {
            // Qt 6.4's GStreamer backend shows no new picture while stopped, as after the end
            // or before the first play: a stopped video sought stayed black, or kept the frame
            // of before, until Play. Paused, it shows the frame at the new position. Not where
            // a play follows at once.
            if (player->playbackState() == QMediaPlayer::StoppedState
                && (waitingCalls.isEmpty() || waitingCalls.first().kind != CallKind::Play)) {
                callBackend([this] { player->pause(); });
                // Should the source be opening again, the seek waits its turn.
                if (opening) {
                    waitingCalls.prepend(call);
                    break;
                }
            }
            // At its very end a video has no frame to decode, and the picture would stay as
            // it was: a millisecond before it, the last frame shows.
            const qint64 end = player->duration();
            if (end > 0 && ms >= end)
                ms = end - 1;
        }
        callBackend([this, ms] { player->setPosition(ms); });
        break;
    }
    }
}

void MediaPlayerService::handOver()
{
    if (!player || opening || awaitingSeekability || insideBackendCall || releasing || pendingOpen)
        return;
    // The picture's route goes first, so a new source opens with the output it will show on.
    if (videoRoutingWaiting) {
        videoRoutingWaiting = false;
        callBackend([this] { player->setVideoOutput(wantedVideoOutput()); });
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
    callBackend([this] { player->setSource(QUrl()); });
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
        openPlayable(pending->path, opened.get(), *pending);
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
    case Opened::Kind::Missing:
        setBackendSource(nullptr, tr("The file no longer exists: %1").arg(path));
        break;
    case Opened::Kind::NotPermitted:
        setBackendSource(nullptr, tr("Permission to read the file was denied: %1").arg(path));
        break;
    case Opened::Kind::Busy:
        setBackendSource(nullptr, tr("The file is in use by another program: %1").arg(path));
        break;
    case Opened::Kind::Unreadable:
        setBackendSource(nullptr, tr("The file could not be opened: %1").arg(path));
        break;
    }
    handOver();
}

void MediaPlayerService::onOpeningTooLong()
{
    if (!pendingOpen)
        return;
    const QString path = pendingOpen->path;
    pendingOpen->giveUp();
    pendingOpen.reset();
    if (path == wantedPath) {
        backendPath = path;
        newSourceLoading = false;
        setBackendSource(nullptr, tr("The file did not open in time: %1").arg(path));
        // Not asked again on Play: every ask would leave another thread waiting on the mount.
        refused = false;
    }
    handOver();
}

void MediaPlayerService::setBackendSource(std::shared_ptr<PlayerFile> file, const QString& refusal)
{
    refused = !refusal.isEmpty();
    if (file) {
        callBackend([this, &file] { player->setSource(QUrl::fromEncoded(file->uri)); });
        // The source reads nothing before setSource() has returned. Given a file the backend
        // could read at once, GStreamer's streaming thread can announce the new streams while
        // setSource() still seeks the new source to 0, and the two threads deadlock.
        file->markReadable();
        sourceFile = std::move(file);
        return;
    }
    // Nothing asked for, or nothing the service could open itself: the backend holds nothing
    // (given the path, it would open it itself, on this thread, and wait as long as it
    // takes), and a refusal says why.
    if (!player->source().isEmpty())
        callBackend([this] { player->setSource(QUrl()); });
    if (refused)
        emit errorOccurred(refusal);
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
    const bool nowOpening = player->mediaStatus() == QMediaPlayer::LoadingMedia;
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
                          && player->isSeekable();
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
