#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;

namespace ov {

class MediaPlayerService;

// A compact transport bar over the shared player: play/pause, a position slider and
// "position / duration". It drives the service directly and has no signals of its own.
class PlayerBar : public QWidget
{
    Q_OBJECT

public:
    // `player` is not owned and must outlive the bar.
    explicit PlayerBar(MediaPlayerService* player, QWidget* parent = nullptr);

    void setSource(const QString& path);
    // "mm:ss", zero-padded; minutes are not limited (3725000 ms gives "62:05").
    QString formatTime(qint64 ms) const;

private:
    void onPlayingChanged(bool playing);
    void onPositionChanged(qint64 positionMs);
    void onDurationChanged(qint64 durationMs);
    void onSliderReleased();
    void showTimes(qint64 positionMs, qint64 durationMs);

    MediaPlayerService* player = nullptr;
    QPushButton* playButton = nullptr;
    QSlider* positionSlider = nullptr; // per mille of the duration
    QLabel* timeLabel = nullptr;
    bool sliderHeld = false;
};

} // namespace ov
