/*
 * Drives a MediaPlayerService from a play button, a position slider and a time label. The player's
 * signals flow into the bar: the playing state sets the button's symbol, the position moves the
 * slider and the label, and the duration refreshes the label. Control flows back through toggle()
 * on a click and through seek() when the slider is released. While the handle is held, the
 * player's reports update only the label.
 */
#include "PlayerBar.h"

#include "MediaPlayerService.h"
#include "UiUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <cmath>

namespace ov {

namespace {

// The slider runs from 0 to this value, so each step is a thousandth of the duration.
constexpr int sliderSteps = 1000;

QString playSymbol()
{
    return QStringLiteral("\u25B6");
}

QString pauseSymbol()
{
    return QStringLiteral("\u2161");
}

} // namespace

PlayerBar::PlayerBar(MediaPlayerService* player, QWidget* parent)
    : QWidget(parent)
    , player(player)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    playButton = UiUtils::primaryButton(playSymbol(), this);
    playButton->setStyleSheet(QStringLiteral(
        "QPushButton{border-radius:24px;background:#0B6BFF;color:white;font-size:18px;}"
        "QPushButton:hover{background:#0057E7;}"));
    // Polishing applies the application's "min-height: 42px" for buttons, which would undo
    // the fixed height and leave a 48 x 42 button too low for its 24-pixel radius (drawn
    // square). Polish first, so the fixed size is the one that stays.
    playButton->ensurePolished();
    playButton->setFixedSize(48, 48);

    positionSlider = new QSlider(Qt::Horizontal, this);
    positionSlider->setRange(0, sliderSteps);

    timeLabel = new QLabel(QStringLiteral("00:00 / 00:00"), this);
    timeLabel->setMinimumWidth(120);

    layout->addWidget(playButton);
    layout->addWidget(positionSlider, 1);
    layout->addWidget(timeLabel);

    connect(playButton, &QPushButton::clicked, player, &MediaPlayerService::toggle);
    connect(player, &MediaPlayerService::playingChanged, this, &PlayerBar::onPlayingChanged);
    connect(player, &MediaPlayerService::positionChanged, this, &PlayerBar::onPositionChanged);
    connect(player, &MediaPlayerService::durationChanged, this, &PlayerBar::onDurationChanged);
    connect(positionSlider, &QSlider::sliderPressed, this, [this] { sliderHeld = true; });
    connect(positionSlider, &QSlider::sliderReleased, this, &PlayerBar::onSliderReleased);
}

void PlayerBar::setSource(const QString& path)
{
    player->load(path);
}

QString PlayerBar::formatTime(qint64 ms) const
{
    // Minutes are not wrapped into hours, so 3725000 ms shows as 62:05. Seconds are cut rather
    // than rounded, so 59999 ms shows as 00:59.
    return QStringLiteral("%1:%2")
        .arg(ms / 60000, 2, 10, QLatin1Char('0'))
        .arg((ms / 1000) % 60, 2, 10, QLatin1Char('0'));
}

void PlayerBar::onPlayingChanged(bool playing)
{
    playButton->setText(playing ? pauseSymbol() : playSymbol());
}

void PlayerBar::onPositionChanged(qint64 positionMs)
{
    const qint64 durationMs = player->duration();
    // The user's hand on the handle wins over the player's reports.
    if (!sliderHeld && durationMs > 0) {
        // For example, 30000 ms of 120000 ms gives 250; llround rounds to the nearest step.
        const double perMille = double(positionMs) * sliderSteps / double(durationMs);
        positionSlider->setValue(int(std::llround(perMille)));
    }
    // The label still updates while the handle is held or while the duration is unknown.
    showTimes(positionMs, durationMs);
}

void PlayerBar::onDurationChanged(qint64 /*durationMs*/)
{
    showTimes(player->position(), player->duration());
}

void PlayerBar::onSliderReleased()
{
    sliderHeld = false;
    const qint64 durationMs = player->duration();
    // With no known duration a slider value maps to no time, so nothing is sought.
    if (durationMs <= 0)
        return;
    const double fraction = double(positionSlider->value()) / sliderSteps;
    // This is the inverse of onPositionChanged: a value of 250 out of 1000 over 120000 ms seeks to
    // 30000 ms.
    player->seek(std::llround(fraction * double(durationMs)));
}

void PlayerBar::showTimes(qint64 positionMs, qint64 durationMs)
{
    timeLabel->setText(formatTime(positionMs) + QStringLiteral(" / ") + formatTime(durationMs));
}

} // namespace ov
