#include "MediaPlayerService.h"

#include <QEventLoop>
#include <QFile>
#include <QUrl>

#include <cmath>

namespace ov {

namespace {
// A source that neither opens nor fails in this time (a stalled stream) stops holding the
// player up; a readable file opens in well under a second, an unreadable one fails in two.
constexpr int kOpeningLimitMs = 8000;
constexpr int kTeardownWaitMs = 2000;
}

MediaPlayerService::MediaPlayerService(QObject* parent)
    : QObject(parent)
{
    player.setAudioOutput(&audioOutput);
    audioOutput.setVolume(0.75f);
    openingLimit.setSingleShot(true);
    openingLimit.setInterval(kOpeningLimitMs);
    connect(&openingLimit, &QTimer::timeout, this, [this] {
        opening = false;
        handOver();
    });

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
    if (opening || insideBackendCall || releasing)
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
        backendPath = wantedPath;
        newSourceLoading = false;
        setBackendSource();
        if (opening)
            return;
    }
    while (!waitingCalls.isEmpty() && !opening)
        apply(waitingCalls.takeFirst());
}

// The backend feeds every file it is given this way through one application source, whose
// streaming threads queue their requests for data to this thread. Handed the next file while
// the earlier one plays, a request still queued for the earlier one is served from the new
// file and the new source now and then fails to open ("The stream is of a different type
// than handled by this element"). So the earlier file is taken away first, which stops those
// threads, and the next is given once what they queued has run.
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

void MediaPlayerService::setBackendSource()
{
    // The backend reads an opened file through its application source, which is fed on this
    // thread's event loop. So the new source cannot announce its streams before setSource()
    // has returned: given a file name instead, GStreamer's streaming thread can announce them
    // while setSource() still seeks the new source to 0, and the two threads deadlock.
    auto file = std::make_unique<QFile>(backendPath);
    const QUrl url = backendPath.isEmpty() ? QUrl() : QUrl::fromLocalFile(backendPath);
    if (!backendPath.isEmpty() && file->open(QIODevice::ReadOnly)) {
        callBackend([this, &file, &url] { player.setSourceDevice(file.get(), url); });
        sourceFile = std::move(file);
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

// Read from a file, the backend calls a source seekable before it has opened it; pages wait
// for "seekable" as the sign that the file they loaded has opened, so it is told only then.
void MediaPlayerService::updateSeekable()
{
    const bool seekable = backendHoldsWanted() && !opening && !insideBackendCall && player.isSeekable();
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
        if (backendHoldsWanted())
            emit mediaLoaded();
    }
    handOver();
}

QObject* MediaPlayerService::wantedVideoOutput() const
{
    return videoEnabled ? videoOutput.data() : nullptr;
}

} // namespace ov
