#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QVideoFrame;
class QVideoWidget;

namespace ov {

class MediaPlayerService;

// The picture area of the Extractor page: the shared player's video with an overlay on top
// (the thumbnail, or a film icon while there is none, and a play symbol). A left click runs
// the click handler. Once the player reports playing the page's own file, the overlay goes
// away until the next clearThumbnail(), or until the player holds another page's file: the
// picture is never another file's (an audio file would leave it black). While the overlay is
// up, a frame of the page's own file that the player shows (sought without playing) takes the
// thumbnail's place on it, so the picture matches the position.
class VideoPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    // The player is not owned and may be null (no video, the overlay stays up). The video
    // widget joins once the player is ready.
    explicit VideoPreviewWidget(ov::MediaPlayerService* player, QWidget* parent = nullptr);

    void setThumbnail(const QPixmap& pixmap);
    // Back to the placeholder, also while the player still plays.
    void clearThumbnail();
    void setClickHandler(std::function<void()> handler);
    // The file this preview shows; empty while none is loaded.
    void setSourcePath(const QString& path);

    bool isOverlayShown() const;
    // The picture the overlay shows; null before the widget had a size.
    const QPixmap& overlayPixmap() const;
    const QPixmap& currentThumbnail() const { return thumbnail; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void addVideoWidget();
    void renderOverlay();
    bool playerHoldsSource() const;
    void onPlayingChanged(bool playing);
    // Back to the overlay when the player no longer holds this preview's file.
    void coverForeignPlayback();
    void setOverlayShown(bool shown);
    void onVideoFrame(const QVideoFrame& frame);

    MediaPlayerService* player = nullptr;
    QVideoWidget* videoWidget = nullptr;
    QLabel* overlay = nullptr;
    QPixmap thumbnail;
    QString sourcePath;
    bool playbackStarted = false;
    QPixmap positionPicture; // the player's frame of this file while the overlay is up
    std::function<void()> clickHandler;
    QPixmap canvas;
};

} // namespace ov
