/*
 * Tests PlayerBar, a strip with a play button, a position slider and a time label driven by a
 * MediaPlayerService. The tests emit the service's positionChanged signal directly to move the
 * bar. The slider maps the duration onto 0 to 1000; while it is held it ignores position updates,
 * and it seeks once on release. initTestCase makes a four-second sine WAV with ffmpeg once, and
 * the tests that need real playback load it through loadMedia. The last test applies the
 * application's style sheet from resources and clears it again before comparing.
 */
#include "MediaPlayerService.h"
#include "PlayerBar.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

using namespace ov;

namespace {

// These are the button texts compared in the tests: one while stopped, one while playing.
const QString playText = QStringLiteral("\u25B6");
const QString pauseText = QStringLiteral("\u2161");

// findChild returns one child of each type, so the tests rely on the bar holding just one button,
// one slider and one label.
struct BarParts
{
    explicit BarParts(PlayerBar& bar)
        : button(bar.findChild<QPushButton*>())
        , slider(bar.findChild<QSlider*>())
        , label(bar.findChild<QLabel*>())
    {
    }

    QPushButton* button;
    QSlider* slider;
    QLabel* label;
};

} // namespace

class tst_playerbar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formatTime_data();
    void formatTime();
    void withoutMediaNothingSeeks();
    void positionFollowsPlayer_data();
    void positionFollowsPlayer();
    void heldSliderSeeksOnceOnRelease();
    void buttonTogglesPlayback();
    void playButtonStaysRoundUnderAppStyle();

private:
    // Loads the test file through the bar and waits for its real duration.
    bool loadMedia(MediaPlayerService& player, PlayerBar& bar);

    // Made once in initTestCase; every test that plays reads audioPath.
    test::TestMedia media;
    QString audioPath;
};

void tst_playerbar::initTestCase()
{
    // The set-up installs ffmpeg: without it the suite fails, it never skips.
    QVERIFY2(!(test::TestMedia::ffmpegProgram().isEmpty()), "ffmpeg is needed to make the test audio");
    audioPath = media.sine(QStringLiteral("four-seconds.wav"), 44100, 2, 4.0);
    QVERIFY2(!audioPath.isEmpty(), qPrintable(media.lastError()));
}

bool tst_playerbar::loadMedia(MediaPlayerService& player, PlayerBar& bar)
{
    // The wait lasts up to 10 seconds, and false means the file never loaded, which fails the
    // caller's QVERIFY.
    bar.setSource(audioPath);
    // The backend reports 0 first; only a positive duration means the file is loaded.
    return QTest::qWaitFor([&player] { return player.duration() > 0; }, 10000);
}

void tst_playerbar::formatTime_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");

    // Times show as zero-padded minutes and seconds, dropping milliseconds: 3725000 ms is 3725 s,
    // that is 62 min 5 s, shown as 62:05. Minutes never wrap into hours and may pass two digits.
    static const struct {
        const char* name;
        qint64 ms;
        const char* text;
    } cases[] = {
        {"zero", 0, "00:00"},
        {"below a second", 999, "00:00"},
        {"last second of a minute", 59999, "00:59"},
        {"one minute", 60000, "01:00"},
        {"over an hour keeps counting minutes", 3725000, "62:05"},
        {"three-digit minutes", 6000000, "100:00"},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.ms << QString::fromUtf8(c.text);
}

void tst_playerbar::formatTime()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);

    MediaPlayerService player;
    PlayerBar bar(&player);
    // formatTime needs no media, so a bare player is enough.
    QCOMPARE(bar.formatTime(ms), text);
}

void tst_playerbar::withoutMediaNothingSeeks()
{
    MediaPlayerService player;
    PlayerBar bar(&player);
    BarParts parts(bar);
    // With no media the duration is 0, so the total on the label reads 00:00.
    QCOMPARE(parts.label->text(), QStringLiteral("00:00 / 00:00"));
    QCOMPARE(parts.button->text(), playText);

    // The label follows any position, but with a zero duration the slider has nothing to scale
    // against and stays at 0.
    emit player.positionChanged(65000);
    QCOMPARE(parts.label->text(), QStringLiteral("01:05 / 00:00"));
    QCOMPARE(parts.slider->value(), 0);

    // The slider moves freely here, but the release never reaches the player, whose position stays
    // at 0.
    parts.slider->setSliderDown(true);
    parts.slider->setValue(500);
    parts.slider->setSliderDown(false);
    QCOMPARE(parts.slider->value(), 500);
    QCOMPARE(player.position(), 0);
}

void tst_playerbar::positionFollowsPlayer_data()
{
    QTest::addColumn<qint64>("positionMs");
    QTest::addColumn<int>("sliderValue");
    QTest::addColumn<QString>("label");

    // sliderValue is the position scaled to 0 to 1000 of the 4000 ms duration, rounded to the
    // nearest step. 1000 ms gives 250. 2 ms gives 0.5, which rounds up to 1. 1 ms gives 0.25,
    // which rounds down to 0.
    static const struct {
        const char* name;
        qint64 positionMs;
        int sliderValue;
        const char* label;
    } cases[] = {
        {"start", 0, 0, "00:00 / 00:04"},
        {"quarter", 1000, 250, "00:01 / 00:04"},
        {"half a step rounds up", 2, 1, "00:00 / 00:04"},
        {"a quarter step rounds down", 1, 0, "00:00 / 00:04"},
        {"end", 4000, 1000, "00:04 / 00:04"},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.positionMs << c.sliderValue << QString::fromUtf8(c.label);
}

void tst_playerbar::positionFollowsPlayer()
{
    QFETCH(qint64, positionMs);
    QFETCH(int, sliderValue);
    QFETCH(QString, label);

    MediaPlayerService player;
    PlayerBar bar(&player);
    BarParts parts(bar);
    QVERIFY(loadMedia(player, bar));
    QCOMPARE(player.duration(), 4000);
    QCOMPARE(parts.label->text(), QStringLiteral("00:00 / 00:04"));

    // Moving the slider away from every expected value means the update must actually set it.
    parts.slider->setValue(500);
    emit player.positionChanged(positionMs);
    QCOMPARE(parts.slider->value(), sliderValue);
    QCOMPARE(parts.label->text(), label);
}

void tst_playerbar::heldSliderSeeksOnceOnRelease()
{
    MediaPlayerService player;
    PlayerBar bar(&player);
    BarParts parts(bar);
    QVERIFY(loadMedia(player, bar));

    parts.slider->setSliderDown(true);
    parts.slider->setValue(750);
    // While the slider is held the label still tracks the player, but the slider keeps the user's
    // 750 and no seek happens yet.
    emit player.positionChanged(2000);
    QCOMPARE(parts.label->text(), QStringLiteral("00:02 / 00:04"));
    QCOMPARE(parts.slider->value(), 750);
    QCOMPARE(player.position(), 0);

    parts.slider->setSliderDown(false);
    // The release seeks once to 750 of 1000 steps of 4000 ms, which is 3000 ms. The seek arrives
    // later, so the check polls for up to 5 seconds.
    OV_TRY_COMPARE(player.position(), 3000, 5000);

    // Released, the slider follows the player again.
    emit player.positionChanged(1000);
    QCOMPARE(parts.slider->value(), 250);
}

void tst_playerbar::buttonTogglesPlayback()
{
    MediaPlayerService player;
    PlayerBar bar(&player);
    BarParts parts(bar);
    QVERIFY(loadMedia(player, bar));

    // Without a sound device the backend may reach the end of the file very quickly, so the
    // button's text is taken at each change rather than afterwards.
    QList<QPair<bool, QString>> changes;
    // The lambda is tied to the bar, so it stops with the bar at the end of the test.
    connect(&player, &MediaPlayerService::playingChanged, &bar, [&changes, &parts](bool on) {
        changes.append({on, parts.button->text()});
    });

    parts.button->click();
    OV_TRY_VERIFY(!changes.isEmpty(), 10000);
    QCOMPARE(changes.first(), qMakePair(true, pauseText));

    // If playback already ran to the end, that stop is the second change, and another click would
    // start playing again.
    if (player.isPlaying())
        parts.button->click();
    OV_TRY_VERIFY(changes.size() >= 2, 10000);
    QCOMPARE(changes.at(1), qMakePair(false, playText));
    QVERIFY(!player.isPlaying());
}

// The application's button rules set a minimum height of 42 pixels; the play button must
// keep its 48 x 48 so that its 24-pixel radius draws a circle.
void tst_playerbar::playButtonStaysRoundUnderAppStyle()
{
    QFile file(QStringLiteral(":/styles/app.qss"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));

    MediaPlayerService player;
    PlayerBar bar(&player);
    // The bar is shown and exposed so that the style sheet's sizes apply to a laid-out bar before
    // the button is measured.
    bar.resize(600, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const QSize buttonSize = BarParts(bar).button->size();
    // The sheet is cleared before the comparison, because a failing QCOMPARE returns early and
    // would leave it set for later tests.
    qApp->setStyleSheet(QString());
    QCOMPARE(buttonSize, QSize(48, 48));
}

QTEST_MAIN(tst_playerbar)
#include "tst_playerbar.moc"
