#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QPointer>
#include <QString>

namespace ov {

// The one preview player every page shares. Loading a file here replaces whatever another
// page had loaded; loading the same path again costs nothing and does not rewind.
class MediaPlayerService : public QObject
{
    Q_OBJECT

public:
    explicit MediaPlayerService(QObject* parent = nullptr);
    ~MediaPlayerService() override;

    void load(const QString& path);
    // The path last given to load(), empty before the first; pages compare it exactly.
    QString currentPath() const;
    void play();
    void pause();
    void stop();
    // Pauses a playing player and starts a paused or stopped one.
    void toggle();
    bool isPlaying() const;
    void seek(qint64 ms);
    // Clamped to 0..1; not a number gives 0.
    void setVolume(float volume);
    void setVideoEnabled(bool enabled);
    // Not owned. Attached at once only while video is enabled.
    void setVideoOutput(QObject* output);
    qint64 position() const;
    qint64 duration() const;

signals:
    void positionChanged(qint64 positionMs);
    // The backend may report 0 first and the real duration later.
    void durationChanged(qint64 durationMs);
    // Emitted on every playback state change, also from paused to stopped.
    void playingChanged(bool playing);
    void errorOccurred(const QString& message);
    // The current source is loaded and its real duration known (GStreamer reports a
    // duration of 0 first, so a first durationChanged() is no sign of that).
    void mediaLoaded();
    // Seeks are ignored while the current source is not seekable (as while it still opens).
    void seekableChanged(bool seekable);

private:
    QMediaPlayer player;
    QAudioOutput audioOutput;
    QString loadedPath;
    bool newSourceLoading = false; // the current source began loading and is not loaded yet
    bool videoEnabled = true;
    // Guarded: the widget belongs to a page, which may go before the service.
    QPointer<QObject> videoOutput;
};

} // namespace ov
