#include "ExtractorPage.h"
#include "MediaPlayerService.h"
#include "ShownPictures.h"
#include "TestMedia.h"
#include "TestWait.h"
#include "VideoPreviewWidget.h"
#include "WaveformWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QVideoSink>
#include <QVideoWidget>
#include <QtTest>

#include <memory>

using ov::ExtractorPage;

// The Extractor's picture while its video does not play: after the end, after the jumps and
// after a seek without Play, the preview shows the frame at the player's position (in the
// video, or on the overlay before the first play), never a black one, a stale one or the
// thumbnail. Played through the real player, as the user does.
class tst_ExtractorPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pictureFollowsThePositionWhileNotPlaying_data();
    void pictureFollowsThePositionWhileNotPlaying();

private:
    QPushButton* button(const QString& accessibleName) const;
    // Empty when the preview shows, uncovered, a right frame of the video within a frame of
    // `expectedMs`; else what it shows.
    QString pictureFault(qint64 expectedMs) const;

    ov::test::TestMedia media;
    QString video;
    QString ogg;
    ov::test::ShownPictures pictures;
    std::unique_ptr<ov::MediaPlayerService> player;
    std::unique_ptr<ExtractorPage> page;
    QVideoSink* sink = nullptr;
};

namespace {
constexpr int kFramesPerSecond = 10;
constexpr qint64 kVideoMs = 2000;
constexpr qint64 kFrameMs = 1000 / kFramesPerSecond;
constexpr int kVideoWidth = 320;
constexpr int kVideoHeight = 180;
}

void tst_ExtractorPreview::initTestCase()
{
    // A picture that changes every frame, so a stale frame shows as one.
    video = media.filePath(QStringLiteral("clip.mp4"));
    QVERIFY2(media.runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("testsrc2=size=%1x%2:rate=%3:duration=2")
                                  .arg(kVideoWidth)
                                  .arg(kVideoHeight)
                                  .arg(kFramesPerSecond),
                              QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("sine=frequency=440:duration=2"), QStringLiteral("-c:v"),
                              QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                              QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"),
                              QStringLiteral("aac"), QStringLiteral("-shortest"), video}),
             qPrintable(media.lastError()));
    ogg = media.sine(QStringLiteral("other.ogg"), 44100, 2, 8.0);
    QVERIFY2(!ogg.isEmpty(), qPrintable(media.lastError()));
    QVERIFY2(pictures.decodeReference(media, video, kFramesPerSecond), qPrintable(media.lastError()));
}

void tst_ExtractorPreview::init()
{
    player = std::make_unique<ov::MediaPlayerService>();
    player->setVolume(0.0f);
    page = std::make_unique<ExtractorPage>(player.get());
    page->resize(1000, 720);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    sink = page->findChild<ov::VideoPreviewWidget*>(QStringLiteral("ExtractorPreview"))
               ->findChild<QVideoWidget*>()
               ->videoSink();
    pictures.clear();
    pictures.watch(sink);
}

void tst_ExtractorPreview::cleanup()
{
    page.reset();
    player.reset();
}

QPushButton* tst_ExtractorPreview::button(const QString& accessibleName) const
{
    for (QPushButton* candidate : page->findChildren<QPushButton*>()) {
        if (candidate->accessibleName() == accessibleName)
            return candidate;
    }
    qFatal("no button %s", qPrintable(accessibleName));
    return nullptr;
}

QString tst_ExtractorPreview::pictureFault(qint64 expectedMs) const
{
    const auto* preview = page->findChild<ov::VideoPreviewWidget*>(QStringLiteral("ExtractorPreview"));
    if (preview->isOverlayShown()) {
        // Not played yet: the frame is drawn on the overlay, letterboxed, under the play symbol.
        const QImage canvas = preview->overlayPixmap().toImage();
        const QSize frameSize = QSize(kVideoWidth, kVideoHeight).scaled(canvas.size(), Qt::KeepAspectRatio);
        const QImage drawn = canvas.copy(QRect(QPoint((canvas.width() - frameSize.width()) / 2,
                                                      (canvas.height() - frameSize.height()) / 2),
                                               frameSize));
        // The play symbol, at most 64 pixels square, in the middle.
        const QSizeF symbol(72.0 / frameSize.width(), 72.0 / frameSize.height());
        const double wrong = pictures.wrongShareAt(
            drawn, expectedMs,
            QRectF(QPointF(0.5 - symbol.width() / 2, 0.5 - symbol.height() / 2), symbol));
        return wrong > 0.05 ? QStringLiteral("the overlay's picture is %1 % off the frame").arg(wrong * 100, 0, 'f', 1)
                            : QString();
    }
    if (!sink->videoFrame().isValid())
        return QStringLiteral("a black picture (no frame)");
    const QList<ov::test::ShownPictures::Shown> shown = pictures.from(0);
    if (shown.isEmpty())
        return QStringLiteral("no frame shown yet");
    const ov::test::ShownPictures::Shown& last = shown.constLast();
    if (qAbs(last.startMs - expectedMs) > kFrameMs + kFrameMs / 2)
        return QStringLiteral("the frame at %1 ms").arg(last.startMs);
    if (last.wrongShare > 0.05)
        return QStringLiteral("a frame %1 % wrong").arg(last.wrongShare * 100, 0, 'f', 1);
    return QString();
}

void tst_ExtractorPreview::pictureFollowsThePositionWhileNotPlaying_data()
{
    QTest::addColumn<QString>("steps");
    // Steps, each followed by the check of the picture: "end" plays the video to its end,
    // "start" and "last" press Jump to start and Jump to end, a number clicks the waveform
    // there; "other" lets another page play an OGG, "play" presses Play and checks that the
    // video plays on (no check of the picture).
    QTest::newRow("played to the end, then jumps and a click") << "end start 1500";
    QTest::newRow("clicked before Play, Jump to end, Jump to start, Play") << "1000 last start play";
    QTest::newRow("after another page played, a click without Play") << "other 1500";
}

void tst_ExtractorPreview::pictureFollowsThePositionWhileNotPlaying()
{
    QFETCH(QString, steps);
    ov::MediaInfo info;
    info.path = video;
    info.fileName = QStringLiteral("clip.mp4");
    info.durationMs = kVideoMs;
    info.width = kVideoWidth;
    info.height = kVideoHeight;
    info.valid = true;
    page->showImportLoading(info.fileName);
    page->showLoaded(info);
    page->setImportReady();
    const qint64 lastFrameMs = kVideoMs - kFrameMs;

    for (const QString& step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("other")) {
            player->load(ogg);
            player->play();
            OV_TRY_VERIFY(player->isPlaying() && player->position() >= 300, 15000);
            continue;
        }
        if (step == QLatin1String("play")) {
            const qint64 fromMs = player->position();
            button(QStringLiteral("Play video"))->click();
            OV_TRY_VERIFY2(player->isPlaying() && player->position() >= fromMs + 300,
                           qPrintable(QStringLiteral("at %1 ms").arg(player->position())), 15000);
            continue;
        }
        qint64 wantedMs = 0; // where the step leaves the player
        if (step == QLatin1String("end")) {
            button(QStringLiteral("Play video"))->click();
            OV_TRY_VERIFY(player->isPlaying(), 15000);
            OV_TRY_VERIFY(!player->isPlaying(), 15000);
            wantedMs = kVideoMs;
        } else if (step == QLatin1String("start")) {
            button(QStringLiteral("Jump to start"))->click();
        } else if (step == QLatin1String("last")) {
            button(QStringLiteral("Jump to end"))->click();
            wantedMs = kVideoMs;
        } else {
            wantedMs = step.toLongLong();
            emit page->findChild<ov::WaveformWidget*>(QStringLiteral("ExtractorWaveform"))->seekRequested(wantedMs);
        }
        QCOMPARE(player->currentPath(), video);
        // The frame at the position: the last one at the end. Where a frame used to be shown
        // within moments, the picture stayed black or stale until Play.
        OV_TRY_VERIFY2(qAbs(player->position() - wantedMs) <= kFrameMs
                           && pictureFault(qMin(player->position(), lastFrameMs)).isEmpty(),
                       qPrintable(QStringLiteral("after %1, at %2 ms: %3")
                                      .arg(step)
                                      .arg(player->position())
                                      .arg(pictureFault(qMin(player->position(), lastFrameMs)))),
                       5000);
        QVERIFY(!player->isPlaying());
        // The times say where the picture is.
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("ExtractorTimeLabel"))->text().left(8),
                 QStringLiteral("00:00:%1").arg(player->position() / 1000, 2, 10, QLatin1Char('0')));
    }
}

QTEST_MAIN(tst_ExtractorPreview)
#include "tst_extractorpreview.moc"
