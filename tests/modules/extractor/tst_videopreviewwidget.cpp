#include "MediaPlayerService.h"
#include "TestServices.h"
#include "VideoPreviewWidget.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <QVideoWidget>
#include <QtTest>

#include <algorithm>
#include <cstring>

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
    void initTestCase();
    void playSymbolFollowsWidth();
    void thumbnailIsLetterboxed();
    void leftReleaseRunsHandler();
    void playbackHidesOverlayUntilCleared();
    void anotherFilesPlaybackShowsNoPicture();
    void soughtFrameTakesTheThumbnailsPlace_data();
    void soughtFrameTakesTheThumbnailsPlace();
    void worksWithoutPlayer();
};

// The video widget joins a preview once its player is ready; from then on in this process, a
// player is ready as it is made.
void tst_VideoPreviewWidget::initTestCase()
{
    ov::MediaPlayerService player;
    QVERIFY(ov::test::waitForPlayer(player));
}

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
    ov::MediaPlayerService player;
    VideoPreviewWidget preview(&player);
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

void tst_VideoPreviewWidget::soughtFrameTakesTheThumbnailsPlace_data()
{
    QTest::addColumn<QString>("heldPath");
    QTest::addColumn<QString>("frameKind");
    QTest::addColumn<bool>("takenAfterwards");
    QTest::addColumn<bool>("frameDrawn");
    const QString own = QStringLiteral("/videos/holiday.mp4");
    const QString other = QStringLiteral("/music/song.ogg");
    QTest::newRow("its own frame") << own << "bgra" << false << true;
    // As decoders give them: planar, and with the chroma interleaved.
    QTest::newRow("its own frame, YUV 4:2:0") << own << "yuv420p" << false << true;
    QTest::newRow("its own frame, NV12") << own << "nv12" << false << true;
    // A stopped player shows an empty frame: black, no picture.
    QTest::newRow("an empty frame") << own << "empty" << false << false;
    QTest::newRow("another file's frame") << other << "bgra" << false << false;
    // Taken back, the video starts from its beginning.
    QTest::newRow("another page took the player") << own << "bgra" << true << false;
}

// The page sought its video without playing it: the frame the player shows there is drawn on
// the overlay in the thumbnail's place (the video widget shows only once the video plays), and
// nothing else is.
void tst_VideoPreviewWidget::soughtFrameTakesTheThumbnailsPlace()
{
    QFETCH(QString, heldPath);
    QFETCH(QString, frameKind);
    QFETCH(bool, takenAfterwards);
    QFETCH(bool, frameDrawn);
    ov::MediaPlayerService player;
    VideoPreviewWidget preview(&player);
    preview.resize(300, 220);
    preview.setSourcePath(QStringLiteral("/videos/holiday.mp4"));
    QPixmap thumbnail(16, 16);
    thumbnail.fill(Qt::green);
    preview.setThumbnail(thumbnail);
    player.load(heldPath);

    // A red square. In video range, BT.601: red is Y' 81, Cb 90, Cr 240.
    const QSize size(16, 16);
    QVideoFrame frame;
    if (frameKind == QLatin1String("bgra")) {
        frame = QVideoFrame(QVideoFrameFormat(size, QVideoFrameFormat::Format_BGRA8888));
        QVERIFY(frame.map(QVideoFrame::WriteOnly));
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(frame.bits(0) + y * frame.bytesPerLine(0));
            std::fill(line, line + size.width(), 0xFFFF0000u);
        }
        frame.unmap();
    } else if (frameKind != QLatin1String("empty")) {
        const bool nv12 = frameKind == QLatin1String("nv12");
        frame = QVideoFrame(QVideoFrameFormat(size, nv12 ? QVideoFrameFormat::Format_NV12
                                                         : QVideoFrameFormat::Format_YUV420P));
        QVERIFY(frame.map(QVideoFrame::WriteOnly));
        for (int y = 0; y < size.height(); ++y)
            memset(frame.bits(0) + y * frame.bytesPerLine(0), 81, size.width());
        for (int y = 0; y < size.height() / 2; ++y) {
            if (nv12) {
                uchar* line = frame.bits(1) + y * frame.bytesPerLine(1);
                for (int x = 0; x < size.width() / 2; ++x) {
                    line[2 * x] = 90;
                    line[2 * x + 1] = 240;
                }
            } else {
                memset(frame.bits(1) + y * frame.bytesPerLine(1), 90, size.width() / 2);
                memset(frame.bits(2) + y * frame.bytesPerLine(2), 240, size.width() / 2);
            }
        }
        frame.unmap();
    }
    preview.findChild<QVideoWidget*>()->videoSink()->setVideoFrame(frame);
    if (takenAfterwards) {
        player.load(QStringLiteral("/music/song.ogg"));
        emit player.playingChanged(true);
    }
    QVERIFY(preview.isOverlayShown());
    QVERIFY(preview.findChild<QVideoWidget*>()->isHidden());
    // Left of the play symbol, inside the square picture.
    const QColor drawn = preview.overlayPixmap().toImage().pixelColor(60, 110);
    const QColor expected = frameDrawn ? QColor(Qt::red) : QColor(Qt::green);
    QVERIFY2(qAbs(drawn.red() - expected.red()) <= 3 && qAbs(drawn.green() - expected.green()) <= 3
                 && qAbs(drawn.blue() - expected.blue()) <= 3,
             qPrintable(drawn.name()));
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
