#include "MediaPlayerService.h"
#include "TestMedia.h"

#include <QtTest>

using namespace ov;

class tst_mediaplayerservice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void playsToTheEnd();
    void toggleAndStates();
    void sameSourceIsNotReloaded();
    void unreadableFileReportsError();
    void reportsLoadedMediaWithItsDuration();

private:
    static bool waitForDuration(MediaPlayerService& player, QSignalSpy& durations);

    test::TestMedia m_media;
    QString m_short;
    QString m_long;
    QString m_other;
};

void tst_mediaplayerservice::initTestCase()
{
    m_short = m_media.sine(QStringLiteral("short.wav"), 44100, 2, 0.6);
    m_long = m_media.sine(QStringLiteral("long.wav"), 44100, 2, 20.0);
    m_other = m_media.sine(QStringLiteral("other.wav"), 22050, 1, 20.0, 880);
    QVERIFY2(!m_short.isEmpty() && !m_long.isEmpty() && !m_other.isEmpty(),
             qPrintable(m_media.lastError()));
}

// The backend may announce a duration of 0 before the real one.
bool tst_mediaplayerservice::waitForDuration(MediaPlayerService& player, QSignalSpy& durations)
{
    QDeadlineTimer deadline(10000);
    while (player.duration() <= 0 && !deadline.hasExpired()) {
        if (!durations.wait(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
    }
    return player.duration() > 0;
}

void tst_mediaplayerservice::playsToTheEnd()
{
    MediaPlayerService player;
    QSignalSpy playing(&player, &MediaPlayerService::playingChanged);
    QSignalSpy positions(&player, &MediaPlayerService::positionChanged);
    QSignalSpy durations(&player, &MediaPlayerService::durationChanged);
    QSignalSpy errors(&player, &MediaPlayerService::errorOccurred);

    QVERIFY(!player.isPlaying());
    player.load(m_short);
    player.play();
    QTRY_COMPARE_WITH_TIMEOUT(playing.size(), 1, 10000);
    QCOMPARE(playing.at(0).at(0).toBool(), true);
    QVERIFY(player.isPlaying());

    QVERIFY(waitForDuration(player, durations));
    QVERIFY(qAbs(player.duration() - 600) < 50);
    QCOMPARE(durations.constLast().at(0).toLongLong(), player.duration());

    // The end of the media stops the player, and says so.
    QTRY_COMPARE_WITH_TIMEOUT(playing.size(), 2, 10000);
    QCOMPARE(playing.at(1).at(0).toBool(), false);
    QVERIFY(!player.isPlaying());
    QVERIFY(!positions.isEmpty());
    QVERIFY(errors.isEmpty());
}

void tst_mediaplayerservice::toggleAndStates()
{
    MediaPlayerService player;
    QSignalSpy playing(&player, &MediaPlayerService::playingChanged);
    player.load(m_long);

    // A stopped player starts.
    player.toggle();
    QTRY_COMPARE_WITH_TIMEOUT(playing.size(), 1, 10000);
    QVERIFY(playing.at(0).at(0).toBool());

    player.toggle();
    QTRY_COMPARE(playing.size(), 2);
    QVERIFY(!playing.at(1).at(0).toBool());
    QVERIFY(!player.isPlaying());

    // A paused player starts again.
    player.toggle();
    QTRY_COMPARE(playing.size(), 3);
    QVERIFY(playing.at(2).at(0).toBool());

    // Paused, then stopped: every change is told, "not playing" twice in a row.
    player.pause();
    QTRY_COMPARE(playing.size(), 4);
    player.stop();
    QTRY_COMPARE(playing.size(), 5);
    QVERIFY(!playing.at(3).at(0).toBool());
    QVERIFY(!playing.at(4).at(0).toBool());
}

// Loading the loaded path again neither reloads nor rewinds; another path does.
void tst_mediaplayerservice::sameSourceIsNotReloaded()
{
    MediaPlayerService player;
    QVERIFY(player.currentPath().isEmpty());
    QSignalSpy durations(&player, &MediaPlayerService::durationChanged);
    QSignalSpy positions(&player, &MediaPlayerService::positionChanged);
    QVERIFY(player.currentPath().isEmpty());
    QSignalSpy seekable(&player, &MediaPlayerService::seekableChanged);
    player.load(m_long);
    QCOMPARE(player.currentPath(), m_long);
    QVERIFY(waitForDuration(player, durations));
    // Seeks before this are ignored by the player.
    QTRY_VERIFY_WITH_TIMEOUT(!seekable.isEmpty() && seekable.last().first().toBool(), 10000);

    player.seek(5000);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(player.position() - 5000) < 200, 10000);
    const qint64 before = player.position();

    durations.clear();
    player.load(m_long);
    QCoreApplication::processEvents();
    QCOMPARE(player.position(), before);
    QVERIFY(durations.isEmpty());

    player.load(m_other);
    QCOMPARE(player.currentPath(), m_other);
    QTRY_VERIFY_WITH_TIMEOUT(player.position() == 0, 10000);
}

void tst_mediaplayerservice::reportsLoadedMediaWithItsDuration()
{
    MediaPlayerService player;
    QSignalSpy loaded(&player, &MediaPlayerService::mediaLoaded);
    QCOMPARE(player.currentPath(), QString());
    player.load(m_short);
    QCOMPARE(player.currentPath(), m_short);
    QVERIFY(loaded.wait(10000));
    // By then the duration is the real one, not the 0 that comes first.
    QVERIFY(qAbs(player.duration() - 600) < 50);
    QVERIFY(!player.isPlaying());

    // Replacing a playing source reports the old one as loaded again first; only the new
    // source's load counts.
    player.load(m_long);
    QVERIFY(loaded.wait(10000));
    player.play();
    QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 10000);
    loaded.clear();
    player.load(m_other);
    QVERIFY(loaded.wait(10000));
    QCOMPARE(loaded.size(), 1);
    QVERIFY(qAbs(player.duration() - 20000) < 100);
    player.play();
    QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 10000);
    player.stop();
}

void tst_mediaplayerservice::unreadableFileReportsError()
{
    const QString text = m_media.textFile(QStringLiteral("not-audio.wav"));
    MediaPlayerService player;
    QSignalSpy errors(&player, &MediaPlayerService::errorOccurred);
    player.load(text);
    player.play();
    QVERIFY(errors.wait(10000) || !errors.isEmpty());
    QVERIFY(!errors.first().at(0).toString().isEmpty());
}

QTEST_MAIN(tst_mediaplayerservice)
#include "tst_mediaplayerservice.moc"
