#include "VideoPreviewWidget.h"

#include "MediaPlayerService.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVideoWidget>

namespace ov {

namespace {

const QColor kCanvasColor(0x0B, 0x12, 0x20);
constexpr int kPlaceholderIconPx = 76;
constexpr int kLargePlayIconPx = 64;
constexpr int kSmallPlayIconPx = 38;
constexpr int kLargePlayIconFromWidth = 241;

// Draws `pixmap` centred at its device-independent size.
void drawCentred(QPainter& painter, const QPixmap& pixmap, const QSize& area)
{
    const QSize size = (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize();
    painter.drawPixmap(QRect(QPoint((area.width() - size.width()) / 2,
                                    (area.height() - size.height()) / 2),
                             size),
                       pixmap);
}

} // namespace

VideoPreviewWidget::VideoPreviewWidget(MediaPlayerService* player, QWidget* parent)
    : QWidget(parent)
    , player(player)
{
    setMinimumHeight(220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::PointingHandCursor);

    videoWidget = new QVideoWidget(this);
    videoWidget->setAspectRatioMode(Qt::KeepAspectRatio);
    videoWidget->setStyleSheet(QStringLiteral("background:#0B1220;"));
    videoWidget->setCursor(Qt::PointingHandCursor);
    videoWidget->installEventFilter(this);

    overlay = new QLabel(this);
    overlay->setAlignment(Qt::AlignCenter);
    overlay->setStyleSheet(QStringLiteral("background:#0B1220;border-radius:10px;"));
    overlay->setCursor(Qt::PointingHandCursor);
    overlay->installEventFilter(this);

    if (player) {
        player->setVideoOutput(videoWidget);
        connect(player, &MediaPlayerService::playingChanged, this,
                &VideoPreviewWidget::onPlayingChanged);
    }
    setOverlayShown(true);
    renderOverlay();
}

void VideoPreviewWidget::setThumbnail(const QPixmap& pixmap)
{
    thumbnail = pixmap;
    renderOverlay();
    if (!playbackStarted)
        setOverlayShown(true);
}

void VideoPreviewWidget::clearThumbnail()
{
    thumbnail = QPixmap();
    playbackStarted = false;
    renderOverlay();
    setOverlayShown(true);
}

void VideoPreviewWidget::setClickHandler(std::function<void()> handler)
{
    clickHandler = std::move(handler);
}

void VideoPreviewWidget::setSourcePath(const QString& path)
{
    sourcePath = path;
    coverForeignPlayback();
}

bool VideoPreviewWidget::isOverlayShown() const
{
    return !overlay->isHidden();
}

const QPixmap& VideoPreviewWidget::overlayPixmap() const
{
    return canvas;
}

bool VideoPreviewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == videoWidget || watched == overlay)
        && event->type() == QEvent::MouseButtonRelease && clickHandler
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        clickHandler();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void VideoPreviewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    videoWidget->setGeometry(rect());
    overlay->setGeometry(rect());
    renderOverlay();
}

void VideoPreviewWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Another page may have taken the player while this one was out of sight.
    coverForeignPlayback();
}

void VideoPreviewWidget::renderOverlay()
{
    if (!overlay || width() < 1 || height() < 1)
        return;
    const QSize area = size();
    QPixmap picture(area);
    picture.fill(kCanvasColor);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    if (thumbnail.isNull()) {
        drawCentred(painter,
                    QIcon(QStringLiteral(":/icons/file_video.svg"))
                        .pixmap(QSize(kPlaceholderIconPx, kPlaceholderIconPx)),
                    area);
    } else {
        drawCentred(painter,
                    thumbnail.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                    area);
    }
    const int playSize = area.width() >= kLargePlayIconFromWidth ? kLargePlayIconPx
                                                                  : kSmallPlayIconPx;
    drawCentred(painter,
                QIcon(QStringLiteral(":/icons/ui_video_play.svg"))
                    .pixmap(QSize(playSize, playSize)),
                area);
    painter.end();

    canvas = picture;
    overlay->setPixmap(canvas);
}

bool VideoPreviewWidget::playerHoldsSource() const
{
    return player && !sourcePath.isEmpty() && player->currentPath() == sourcePath;
}

void VideoPreviewWidget::onPlayingChanged(bool playing)
{
    if (!playerHoldsSource()) {
        coverForeignPlayback();
        return;
    }
    if (!playing)
        return;
    playbackStarted = true;
    setOverlayShown(false);
}

void VideoPreviewWidget::coverForeignPlayback()
{
    if (!playbackStarted || playerHoldsSource())
        return;
    playbackStarted = false;
    setOverlayShown(true);
}

void VideoPreviewWidget::setOverlayShown(bool shown)
{
    // The video widget is a native window here: a sibling drawn "above" it does not show
    // through, so the video gives way while the overlay is up.
    overlay->setVisible(shown);
    videoWidget->setVisible(!shown);
    if (shown)
        overlay->raise();
}

} // namespace ov
