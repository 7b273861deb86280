#include "MediaPlayerService.h"
#include "VideoPreviewWidget.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVideoWidget>
#include <QtTest>

using ov::VideoPreviewWidget;

namespace {

const QColor kCanvas(0x0B, 0x12, 0x20);

// Pixels in the centred square of `side` that differ from the canvas colour.
int markedPixelsInCentre(const QImage& image, int side)
{
    int count = 0;
    const int left = (image.width() - side) / 2;
    const int top = (image.height() - side) / 2;
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x)
            count += image.pixelColor(x, y) != kCanvas ? 1 : 0;
    }
    return count;
}

// Counts the button releases that reach the watched widget.
class ReleaseCounter : public QObject
{
public:
    using QObject::QObject;
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++count;
        return false;
    }
};

// Sends a release of `button` to `target` as the window system would.
void sendRelease(QWidget* target, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)),
                      button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

class tst_VideoPreviewWidget : public QObject
{
    Q_OBJECT

private slots:
    void playSymbolFollowsWidth();
    void thumbnailIsLetterboxed();
    void leftReleaseRunsHandler();
    void playbackHidesOverlayUntilCleared();
    void anotherFilesPlaybackShowsNoPicture();
    void worksWithoutPlayer();
};

void tst_VideoPreviewWidget::playSymbolFollowsWidth()
{
    VideoPreviewWidget narrow(nullptr);
    narrow.resize(240, 220);
    narrow.show();
    VideoPreviewWidget wide(nullptr);
    wide.resize(241, 220);
    wide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wide));
    // A thumbnail of the canvas colour leaves only the play symbol to see.
    QPixmap plain(240, 220);
    plain.fill(kCanvas);
    narrow.setThumbnail(plain);
    wide.setThumbnail(plain);
    const QImage small = narrow.overlayPixmap().toImage();
    const QImage large = wide.overlayPixmap().toImage();
    QCOMPARE(small.size(), QSize(240, 220));
    QCOMPARE(large.size(), QSize(241, 220));
    const int smallSymbol = markedPixelsInCentre(small, 64);
    const int largeSymbol = markedPixelsInCentre(large, 64);
    QVERIFY(smallSymbol > 600 && smallSymbol <= 38 * 38);
    QVERIFY2(largeSymbol > 2 * smallSymbol, qPrintable(QStringLiteral("%1 %2").arg(largeSymbol).arg(smallSymbol)));
}

void tst_VideoPreviewWidget::thumbnailIsLetterboxed()
{
    VideoPreviewWidget preview(nullptr);
    preview.resize(400, 220);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QPixmap portrait(90, 160);
    portrait.fill(Qt::red);
    preview.setThumbnail(portrait);
    QCOMPARE(preview.currentThumbnail().size(), QSize(90, 160));

    // Scaled to the widget's height: 124 × 220, centred from x = 138.
    const QImage image = preview.overlayPixmap().toImage();
    QCOMPARE(image.pixelColor(10, 110), kCanvas);
    QCOMPARE(image.pixelColor(390, 110), kCanvas);
    QCOMPARE(image.pixelColor(145, 15), QColor(Qt::red));
    QCOMPARE(image.pixelColor(255, 205), QColor(Qt::red));
    QCOMPARE(image.pixelColor(130, 15), kCanvas);
}

void tst_VideoPreviewWidget::leftReleaseRunsHandler()
{
    VideoPreviewWidget preview(nullptr);
    preview.resize(300, 220);
    QLabel* overlay = preview.findChild<QLabel*>();
    QVideoWidget* video = preview.findChild<QVideoWidget*>();
    QVERIFY(overlay && video);

    // What the children do not take goes on to the preview itself.
    ReleaseCounter passedOn;
    preview.installEventFilter(&passedOn);

    sendRelease(overlay, Qt::LeftButton);
    QCOMPARE(passedOn.count, 1); // no handler: the event passes on

    int clicks = 0;
    preview.setClickHandler([&clicks] { ++clicks; });
    sendRelease(overlay, Qt::RightButton);
    QCOMPARE(clicks, 0);
    QCOMPARE(passedOn.count, 2);
    sendRelease(overlay, Qt::LeftButton);
    sendRelease(video, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QCOMPARE(passedOn.count, 2); // taken by the handler, not passed on

    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QTest::mouseClick(overlay, Qt::LeftButton);
    QCOMPARE(clicks, 3);
}

void tst_VideoPreviewWidget::playbackHidesOverlayUntilCleared()
{
    ov::MediaPlayerService player;
    VideoPreviewWidget preview(&player);
    preview.resize(300, 220);
    player.load(QStringLiteral("/videos/holiday.mp4"));
    preview.setSourcePath(QStringLiteral("/videos/holiday.mp4"));
    QVideoWidget* video = preview.findChild<QVideoWidget*>();
    QVERIFY(preview.isOverlayShown());
    // The video widget is a native window that would paint over the overlay: it stays
    // hidden while the overlay is up.
    QVERIFY(video->isHidden());

    emit player.playingChanged(false);
    QVERIFY(preview.isOverlayShown());
    emit player.playingChanged(true);
    QVERIFY(!preview.isOverlayShown());
    QVERIFY(!video->isHidden());

    QPixmap thumbnail(36, 27);
    thumbnail.fill(Qt::green);
    preview.setThumbnail(thumbnail);
    QVERIFY(!preview.isOverlayShown()); // playback already seen
    emit player.playingChanged(false);
    QVERIFY(!preview.isOverlayShown()); // a paused video keeps its picture

    preview.clearThumbnail();
    QVERIFY(preview.isOverlayShown());
    QVERIFY(video->isHidden());
    QVERIFY(preview.currentThumbnail().isNull());
    preview.setThumbnail(thumbnail);
    QVERIFY(preview.isOverlayShown());
}

// The player is shared: another page's file playing is not this video, and its picture
// (black, for an audio file) is never shown in its place.
void tst_VideoPreviewWidget::anotherFilesPlaybackShowsNoPicture()
{
    ov::MediaPlayerService player;
    VideoPreviewWidget preview(&player);
    preview.resize(300, 220);
    const QString own = QStringLiteral("/videos/holiday.mp4");
    player.load(QStringLiteral("/music/song.ogg"));
    preview.setSourcePath(own);
    emit player.playingChanged(true);
    QVERIFY(preview.isOverlayShown());

    // Its own video plays, then another page takes the player (the old file stops).
    player.load(own);
    emit player.playingChanged(true);
    QVERIFY(!preview.isOverlayShown());
    player.load(QStringLiteral("/music/song.ogg"));
    emit player.playingChanged(false);
    QVERIFY(preview.isOverlayShown());
    QVERIFY(preview.findChild<QVideoWidget*>()->isHidden());

    // Taken while the preview was out of sight, with no playing report to tell.
    player.load(own);
    emit player.playingChanged(true);
    QVERIFY(!preview.isOverlayShown());
    player.load(QStringLiteral("/music/song.ogg"));
    preview.show();
    QVERIFY(preview.isOverlayShown());

    // No file of its own: nothing plays here.
    preview.setSourcePath(QString());
    player.load(QString());
    emit player.playingChanged(true);
    QVERIFY(preview.isOverlayShown());
}

void tst_VideoPreviewWidget::worksWithoutPlayer()
{
    VideoPreviewWidget preview(nullptr);
    QCOMPARE(preview.minimumHeight(), 220);
    QCOMPARE(preview.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    preview.resize(500, 300);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QVERIFY(preview.isOverlayShown());
    QCOMPARE(preview.overlayPixmap().size(), QSize(500, 300));
}

QTEST_MAIN(tst_VideoPreviewWidget)
#include "tst_videopreviewwidget.moc"
