#include "MediaPlayerService.h"

#include <QUrl>

#include <cmath>

namespace ov {

MediaPlayerService::MediaPlayerService(QObject* parent)
    : QObject(parent)
{
    player.setAudioOutput(&audioOutput);
    audioOutput.setVolume(0.75f);

    connect(&player, &QMediaPlayer::positionChanged, this, &MediaPlayerService::positionChanged);
    connect(&player, &QMediaPlayer::durationChanged, this, &MediaPlayerService::durationChanged);
    // Qt 6.4's player has no playingChanged of its own.
    connect(&player, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) {
                emit playingChanged(state == QMediaPlayer::PlayingState);
            });
    connect(&player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                // Replacing a source first reports the old one as loaded again, before
                // the new one starts loading: only a load that began counts.
                if (status == QMediaPlayer::LoadingMedia) {
                    newSourceLoading = true;
                } else if (status == QMediaPlayer::LoadedMedia && newSourceLoading) {
                    newSourceLoading = false;
                    emit mediaLoaded();
                }
            });
    connect(&player, &QMediaPlayer::seekableChanged, this, &MediaPlayerService::seekableChanged);
    connect(&player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& message) { emit errorOccurred(message); });
}

// The output is destroyed before the player: detach it first.
MediaPlayerService::~MediaPlayerService()
{
    player.setAudioOutput(nullptr);
    player.setVideoOutput(nullptr);
}

void MediaPlayerService::load(const QString& path)
{
    if (path == loadedPath)
        return;
    loadedPath = path;
    newSourceLoading = false;
    player.setSource(QUrl::fromLocalFile(path));
}

QString MediaPlayerService::currentPath() const
{
    return loadedPath;
}

void MediaPlayerService::play()
{
    player.play();
}

void MediaPlayerService::pause()
{
    player.pause();
}

void MediaPlayerService::stop()
{
    player.stop();
}

void MediaPlayerService::toggle()
{
    if (player.playbackState() == QMediaPlayer::PlayingState)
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
    player.setPosition(ms);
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
    player.setVideoOutput(videoEnabled ? videoOutput.data() : nullptr);
}

void MediaPlayerService::setVideoOutput(QObject* output)
{
    videoOutput = output;
    if (videoEnabled)
        player.setVideoOutput(videoOutput.data());
}

qint64 MediaPlayerService::position() const
{
    return player.position();
}

qint64 MediaPlayerService::duration() const
{
    return player.duration();
}

} // namespace ov
