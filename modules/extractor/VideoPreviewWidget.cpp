#include "VideoPreviewWidget.h"

#include "MediaPlayerService.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <QVideoWidget>

#include <utility>

namespace ov {

namespace {

const QColor kCanvasColor(0x0B, 0x12, 0x20);
constexpr int kPlaceholderIconPx = 76;
constexpr int kLargePlayIconPx = 64;
constexpr int kSmallPlayIconPx = 38;
constexpr int kLargePlayIconFromWidth = 241;

// What a frame shows, at most `bound` in size (its aspect kept), converted here. Not through
// QVideoFrame::toImage(): its first call in a thread sets up a graphics context there, and
// done while a video is paused, that breaks Qt 6.4's GStreamer pipeline ("Internal data stream
// error"), which then plays no more. Null for a pixel format not read here.
QImage frameImage(const QVideoFrame& source, const QSize& bound)
{
    QVideoFrame frame(source);
    if (bound.isEmpty() || !frame.map(QVideoFrame::ReadOnly))
        return QImage();
    const auto unmap = qScopeGuard([&frame] { frame.unmap(); });
    const QSize size = frame.size();
    const QSize out = size.boundedTo(size.scaled(bound, Qt::KeepAspectRatio));
    if (size.isEmpty() || out.isEmpty())
        return QImage();
    const QImage::Format packed = QVideoFrameFormat::imageFormatFromPixelFormat(frame.pixelFormat());
    if (packed != QImage::Format_Invalid) {
        // Copied before the frame is unmapped: scaled to its own size, an image stays shallow.
        const QImage mapped(frame.bits(0), size.width(), size.height(), frame.bytesPerLine(0), packed);
        return out == size ? mapped.copy() : mapped.scaled(out, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    // 8-bit Y'CbCr with a full plane of luma: chroma in two planes, or interleaved in one.
    int uPlane = 1, vPlane = 2, uOffset = 0, vOffset = 0, chromaStep = 1, shiftY = 1;
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUV420P:
        break;
    case QVideoFrameFormat::Format_YV12:
        std::swap(uPlane, vPlane);
        break;
    case QVideoFrameFormat::Format_YUV422P:
        shiftY = 0;
        break;
    case QVideoFrameFormat::Format_NV12:
        uPlane = vPlane = 1;
        vOffset = 1;
        chromaStep = 2;
        break;
    case QVideoFrameFormat::Format_NV21:
        uPlane = vPlane = 1;
        uOffset = 1;
        chromaStep = 2;
        break;
    default:
        return QImage();
    }
    const QVideoFrameFormat format = frame.surfaceFormat();
    const bool hd = format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709
                    || (format.colorSpace() == QVideoFrameFormat::ColorSpace_Undefined && size.height() > 576);
    const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    // Y'CbCr to R'G'B' (ITU-R BT.601 or BT.709), from video range unless full range is said.
    const double kr = hd ? 0.2126 : 0.299;
    const double kb = hd ? 0.0722 : 0.114;
    const double lumaScale = full ? 1.0 : 255.0 / 219.0;
    const double chromaScale = full ? 1.0 : 255.0 / 224.0;
    const double lumaOffset = full ? 0.0 : 16.0;
    const double rV = 2.0 * (1.0 - kr) * chromaScale;
    const double bU = 2.0 * (1.0 - kb) * chromaScale;
    const double gU = bU * kb / (1.0 - kr - kb);
    const double gV = rV * kr / (1.0 - kr - kb);

    QImage image(out, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        const int sourceY = y * size.height() / out.height();
        const uchar* luma = frame.bits(0) + sourceY * frame.bytesPerLine(0);
        const uchar* uLine = frame.bits(uPlane) + (sourceY >> shiftY) * frame.bytesPerLine(uPlane);
        const uchar* vLine = frame.bits(vPlane) + (sourceY >> shiftY) * frame.bytesPerLine(vPlane);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int sourceX = x * size.width() / out.width();
            const int chroma = (sourceX >> 1) * chromaStep;
            const double l = (luma[sourceX] - lumaOffset) * lumaScale;
            const double u = uLine[chroma + uOffset] - 128.0;
            const double v = vLine[chroma + vOffset] - 128.0;
            line[x] = qRgb(qBound(0, qRound(l + rV * v), 255), qBound(0, qRound(l - gU * u - gV * v), 255),
                           qBound(0, qRound(l + bU * u), 255));
        }
    }
    return image;
}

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

    overlay = new QLabel(this);
    overlay->setAlignment(Qt::AlignCenter);
    overlay->setStyleSheet(QStringLiteral("background:#0B1220;border-radius:10px;"));
    overlay->setCursor(Qt::PointingHandCursor);
    overlay->installEventFilter(this);

    if (player) {
        connect(player, &MediaPlayerService::playingChanged, this,
                &VideoPreviewWidget::onPlayingChanged);
        // A video widget starts Qt's multimedia backend, GStreamer with it: made before the
        // player is ready, it would make GStreamer ready on the window's thread.
        if (player->isReady())
            addVideoWidget();
        else
            connect(player, &MediaPlayerService::ready, this, &VideoPreviewWidget::addVideoWidget);
    }
    setOverlayShown(true);
    renderOverlay();
}

void VideoPreviewWidget::addVideoWidget()
{
    if (videoWidget)
        return;
    videoWidget = new QVideoWidget(this);
    videoWidget->setAspectRatioMode(Qt::KeepAspectRatio);
    videoWidget->setStyleSheet(QStringLiteral("background:#0B1220;"));
    videoWidget->setCursor(Qt::PointingHandCursor);
    videoWidget->installEventFilter(this);
    videoWidget->setGeometry(rect());
    videoWidget->setVisible(overlay->isHidden());
    overlay->raise();
    player->setVideoOutput(videoWidget);
    connect(videoWidget->videoSink(), &QVideoSink::videoFrameChanged, this,
            &VideoPreviewWidget::onVideoFrame);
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
    positionPicture = QPixmap();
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
    if (videoWidget)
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

    const QPixmap& shown = positionPicture.isNull() ? thumbnail : positionPicture;
    if (shown.isNull()) {
        drawCentred(painter,
                    QIcon(QStringLiteral(":/icons/file_video.svg"))
                        .pixmap(QSize(kPlaceholderIconPx, kPlaceholderIconPx)),
                    area);
    } else {
        drawCentred(painter,
                    shown.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation),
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

// A frame while the overlay is up comes from a seek without play. It is drawn on the overlay
// rather than shown by uncovering the video widget: the first time that widget shows, Qt 6.4
// sets up a graphics context for it, and a paused video then fails ("Internal data stream
// error") and plays no more, where a playing one goes on. A stopped player's empty frame is
// no picture.
void VideoPreviewWidget::onVideoFrame(const QVideoFrame& frame)
{
    if (overlay->isHidden() || !frame.isValid() || !playerHoldsSource())
        return;
    const QImage image = frameImage(frame, size());
    if (image.isNull())
        return;
    positionPicture = QPixmap::fromImage(image);
    renderOverlay();
}

void VideoPreviewWidget::coverForeignPlayback()
{
    if (playerHoldsSource())
        return;
    // Taken back, the video starts from its beginning: its thumbnail says so meanwhile.
    if (!positionPicture.isNull()) {
        positionPicture = QPixmap();
        renderOverlay();
    }
    if (!playbackStarted)
        return;
    playbackStarted = false;
    setOverlayShown(true);
}

void VideoPreviewWidget::setOverlayShown(bool shown)
{
    // The video widget is a native window here: a sibling drawn "above" it does not show
    // through, so the video gives way while the overlay is up.
    overlay->setVisible(shown);
    if (videoWidget)
        videoWidget->setVisible(!shown);
    if (shown)
        overlay->raise();
}

} // namespace ov
