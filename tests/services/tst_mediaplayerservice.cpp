#include "MediaPlayerService.h"
#include "ShownPictures.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QVideoSink>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using namespace ov;

namespace {
// The descriptors this process holds open, by what they lead to.
QStringList openFiles()
{
    QStringList targets;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        targets.append(QFile::symLinkTarget(fds.filePath(fd)));
    return targets;
}
}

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
    void latestLoadWins();
    void callsWhileOpeningReachTheirSource_data();
    void callsWhileOpeningReachTheirSource();
    void destroyedWhileOpening();
    void playingFileReplacedOpensTheNext();
    void sameFileAgainAfterAnotherWasAsked();
    void onlyRegularFilesAreOpened_data();
    void onlyRegularFilesAreOpened();
    void leasedFileNeverHoldsUpTheWindow_data();
    void leasedFileNeverHoldsUpTheWindow();
    void videoShowsItsPictureAroundSeeks_data();
    void videoShowsItsPictureAroundSeeks();
    void seeksLandInEveryFormat_data();
    void seeksLandInEveryFormat();
    void filesAreClosedWhenSwitchedAndDestroyed();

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
    OV_TRY_COMPARE(playing.size(), 1, 10000);
    QCOMPARE(playing.at(0).at(0).toBool(), true);
    QVERIFY(player.isPlaying());

    QVERIFY(waitForDuration(player, durations));
    QVERIFY(qAbs(player.duration() - 600) < 50);
    QCOMPARE(durations.constLast().at(0).toLongLong(), player.duration());

    // The end of the media stops the player, and says so.
    OV_TRY_COMPARE(playing.size(), 2, 10000);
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
    OV_TRY_COMPARE(playing.size(), 1, 10000);
    QVERIFY(playing.at(0).at(0).toBool());

    player.toggle();
    OV_TRY_COMPARE(playing.size(), 2, 5000);
    QVERIFY(!playing.at(1).at(0).toBool());
    QVERIFY(!player.isPlaying());

    // A paused player starts again.
    player.toggle();
    OV_TRY_COMPARE(playing.size(), 3, 5000);
    QVERIFY(playing.at(2).at(0).toBool());

    // Paused, then stopped: every change is told, "not playing" twice in a row.
    player.pause();
    OV_TRY_COMPARE(playing.size(), 4, 5000);
    player.stop();
    OV_TRY_COMPARE(playing.size(), 5, 5000);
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
    OV_TRY_VERIFY(!seekable.isEmpty() && seekable.last().first().toBool(), 10000);

    player.seek(5000);
    OV_TRY_VERIFY(qAbs(player.position() - 5000) < 200, 10000);
    const qint64 before = player.position();

    durations.clear();
    player.load(m_long);
    QCoreApplication::processEvents();
    QCOMPARE(player.position(), before);
    QVERIFY(durations.isEmpty());

    player.load(m_other);
    QCOMPARE(player.currentPath(), m_other);
    OV_TRY_VERIFY(player.position() == 0, 10000);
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
    OV_TRY_VERIFY(player.isPlaying(), 10000);
    loaded.clear();
    player.load(m_other);
    QVERIFY(loaded.wait(10000));
    QCOMPARE(loaded.size(), 1);
    QVERIFY(qAbs(player.duration() - 20000) < 100);
    player.play();
    OV_TRY_VERIFY(player.isPlaying(), 10000);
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

// Loads given faster than the backend opens them: only the last is opened, and until it is
// the service speaks of nothing else.
void tst_mediaplayerservice::latestLoadWins()
{
    MediaPlayerService player;
    QSignalSpy loaded(&player, &MediaPlayerService::mediaLoaded);
    QSignalSpy durations(&player, &MediaPlayerService::durationChanged);
    player.load(m_long);
    player.load(m_other);
    player.load(m_short);
    QCOMPARE(player.currentPath(), m_short);
    // The earlier sources' figures are not the waiting one's.
    QCOMPARE(player.duration(), 0);
    QCOMPARE(player.position(), 0);
    QVERIFY(loaded.wait(10000));
    QCOMPARE(loaded.size(), 1);
    QVERIFY(qAbs(player.duration() - 600) < 50);
    for (const QList<QVariant>& duration : durations)
        QVERIFY2(duration.first().toLongLong() < 1000, "a replaced source's length was reported");
}

// Play, pause, stop and seeks asked for while a source opens reach it once it has opened,
// in the order they were asked for; those meant for a source replaced before it opened go.
void tst_mediaplayerservice::callsWhileOpeningReachTheirSource_data()
{
    QTest::addColumn<QString>("calls");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<qint64>("atLeastMs");

    // l = load the long file, s = load the short one, p = play, a = pause, t = stop,
    // k = seek to 5 s, g = toggle
    QTest::newRow("seek, then play") << "lkp" << true << qint64(5000);
    QTest::newRow("play, then seek") << "lpk" << true << qint64(5000);
    QTest::newRow("toggle starts") << "lg" << true << qint64(0);
    QTest::newRow("toggle twice ends paused") << "lgg" << false << qint64(0);
    QTest::newRow("play, then stop") << "lkpt" << false << qint64(0);
    QTest::newRow("play, then pause") << "lpa" << false << qint64(0);
    QTest::newRow("played source replaced") << "lpksl" << false << qint64(0);
}

void tst_mediaplayerservice::callsWhileOpeningReachTheirSource()
{
    QFETCH(QString, calls);
    QFETCH(bool, playing);
    QFETCH(qint64, atLeastMs);

    MediaPlayerService player;
    QSignalSpy loaded(&player, &MediaPlayerService::mediaLoaded);
    QSignalSpy states(&player, &MediaPlayerService::playingChanged);
    for (const QChar call : calls) {
        switch (call.toLatin1()) {
        case 'l': player.load(m_long); break;
        case 's': player.load(m_short); break;
        case 'p': player.play(); break;
        case 'a': player.pause(); break;
        case 't': player.stop(); break;
        case 'k': player.seek(5000); break;
        case 'g': player.toggle(); break;
        }
    }
    QVERIFY(loaded.wait(10000));
    if (playing)
        OV_TRY_VERIFY(player.isPlaying(), 10000);
    QCOMPARE(player.isPlaying(), playing);
    QVERIFY2(player.position() >= atLeastMs,
             qPrintable(QStringLiteral("position %1 ms").arg(player.position())));
    if (calls.endsWith(QLatin1Char('l'))) {
        // Nothing meant for the replaced source reached the long file, which opened last.
        QCOMPARE(player.position(), 0);
        QVERIFY(states.isEmpty());
    } else if (!playing) {
        // It did play, then stopped or paused: the calls came in the order asked.
        QVERIFY(states.size() >= 2);
        QVERIFY(states.first().first().toBool());
        QVERIFY(!states.last().first().toBool());
    }
    player.stop();
}

// A page closing right after it loaded a file: the player goes without waiting for it.
void tst_mediaplayerservice::destroyedWhileOpening()
{
    for (int round = 0; round < 10; ++round) {
        auto player = std::make_unique<MediaPlayerService>();
        player->load(round % 2 ? m_long : m_short);
        if (round % 3 == 0)
            player->play();
        QCoreApplication::processEvents();
        player.reset();
    }
    // What the players had opened, or were still opening, is closed.
    for (const QString& file : {m_short, m_long})
        OV_TRY_COMPARE(openFiles().count(QFileInfo(file).canonicalFilePath()), 0, 5000);
}

// One page's file plays while another page loads its own, again and again: every file opens
// and plays. The backend's streaming threads still work for the playing file when the next
// one comes, and what they asked for must not reach the new one.
void tst_mediaplayerservice::playingFileReplacedOpensTheNext()
{
    // Files of a few seconds, which the backend reads whole soon after they start.
    const QString first = m_media.sine(QStringLiteral("three.wav"), 44100, 2, 3.0);
    const QString second = m_media.sine(QStringLiteral("two.wav"), 44100, 2, 2.0, 660);
    QVERIFY2(!first.isEmpty() && !second.isEmpty(), qPrintable(m_media.lastError()));
    MediaPlayerService player;
    QSignalSpy loaded(&player, &MediaPlayerService::mediaLoaded);
    QSignalSpy errors(&player, &MediaPlayerService::errorOccurred);
    for (int round = 0; round < 20; ++round) {
        const QString next = round % 2 ? second : first;
        loaded.clear();
        // The GUI thread busy a moment, as a page is while it shows a file: what the
        // streaming threads ask of it meanwhile waits in its queue.
        QThread::msleep(50);
        player.load(next);
        player.play();
        OV_TRY_VERIFY2(!loaded.isEmpty() || !errors.isEmpty(), qPrintable(next), 10000);
        if (!errors.isEmpty())
            QFAIL(qPrintable(next + QStringLiteral(": ") + errors.first().first().toString()));
        OV_TRY_VERIFY(player.isPlaying() && player.position() > 100, 10000);
    }
    player.stop();
}

// A page loads another file and, before it is given to the backend, the first one again:
// the first is what plays.
void tst_mediaplayerservice::sameFileAgainAfterAnotherWasAsked()
{
    MediaPlayerService player;
    QSignalSpy loaded(&player, &MediaPlayerService::mediaLoaded);
    player.load(m_long);
    QVERIFY(loaded.wait(10000));
    player.load(m_other);
    player.load(m_long);
    player.play();
    OV_TRY_VERIFY(player.isPlaying() && player.position() > 100, 10000);
    QCOMPARE(player.currentPath(), m_long);
    QVERIFY(qAbs(player.duration() - 20000) < 100);
    player.stop();
}

void tst_mediaplayerservice::onlyRegularFilesAreOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    const QString notRegular = QStringLiteral("Only regular files can be played: %1");
    QTest::newRow("pipe without a writer") << "pipe" << notRegular;
    QTest::newRow("folder") << "folder" << notRegular;
    QTest::newRow("device") << "device" << notRegular;
    QTest::newRow("missing file") << "missing" << QStringLiteral("The file no longer exists: %1");
}

// Opening a pipe for reading waits for a writer, for good: such a path is refused at once
// with a message, nothing waits on the window's thread, and the player plays the next file.
// A path the player could not open itself never reaches the backend, which would open it on
// the window's thread: the message is the player's own.
void tst_mediaplayerservice::onlyRegularFilesAreOpened()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QString path;
    if (kind == QLatin1String("pipe")) {
        path = m_media.filePath(QStringLiteral("pipe.wav"));
        QFile::remove(path);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        path = m_media.filePath(QStringLiteral("folder.wav"));
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("missing")) {
        path = m_media.filePath(QStringLiteral("gone.wav"));
    } else {
        path = QStringLiteral("/dev/zero");
    }
    MediaPlayerService player;
    QSignalSpy errors(&player, &MediaPlayerService::errorOccurred);
    QSignalSpy loaded(&player, &MediaPlayerService::mediaLoaded);
    QElapsedTimer timer;
    timer.start();
    player.load(path);
    player.play();
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(player.currentPath(), path);
    OV_TRY_COMPARE(errors.size(), 1, 5000);
    QCOMPARE(errors.first().first().toString(), message.arg(path));
    QVERIFY(loaded.isEmpty());
    QVERIFY(!player.isPlaying());

    player.load(m_short);
    player.play();
    QVERIFY(loaded.wait(10000));
    OV_TRY_VERIFY(player.isPlaying(), 10000);
    QCOMPARE(errors.size(), 1);
    player.stop();
}

void tst_mediaplayerservice::leasedFileNeverHoldsUpTheWindow_data()
{
    QTest::addColumn<int>("letGoAfterMs");
    QTest::newRow("holder lets go soon") << 300;
    QTest::newRow("holder keeps it") << -1;
}

// A file under another program's write lease (a Samba or NFS server, a sync tool): opening it
// for reading waits in the kernel until the holder lets go, or for the lease break time (45 s).
// The window never waits on it: the player waits a bounded time on a thread of its own and
// plays the file once the holder lets go, or says that the file is in use. The backend is never
// given the path, which it would open on the window's thread. Play asks again.
void tst_mediaplayerservice::leasedFileNeverHoldsUpTheWindow()
{
    QFETCH(int, letGoAfterMs);
    // A file nobody else has open: a write lease is granted only then.
    const QString path = m_media.sine(QStringLiteral("leased-%1.wav").arg(letGoAfterMs < 0 ? "kept" : "freed"), 44100,
                                      2, 3.0);
    QVERIFY2(!path.isEmpty(), qPrintable(m_media.lastError()));
    QProcess holder;
    const auto endHolder = qScopeGuard([&holder] {
        holder.kill();
        holder.waitForFinished();
    });
    holder.start(QStringLiteral(LEASE_HOLDER), {path, QString::number(letGoAfterMs)});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("ready"));
    QByteArray holderSaid;
    connect(&holder, &QProcess::readyReadStandardOutput, &holder,
            [&] { holderSaid += holder.readAllStandardOutput(); });

    MediaPlayerService player;
    player.setVolume(0.0f);
    QSignalSpy errors(&player, &MediaPlayerService::errorOccurred);
    QSignalSpy loaded(&player, &MediaPlayerService::mediaLoaded);
    // The longest time the window's thread went without turning its event loop.
    qint64 longestStallMs = 0;
    QElapsedTimer sinceTick;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    heartbeat.setInterval(20);
    connect(&heartbeat, &QTimer::timeout, &heartbeat,
            [&] { longestStallMs = qMax(longestStallMs, sinceTick.restart()); });
    sinceTick.start();
    heartbeat.start();

    player.load(path);
    player.play();
    const auto stalled = [&] { return qMax(longestStallMs, sinceTick.elapsed()) >= 1000; };
    const auto stallMessage = [&] {
        return QStringLiteral("the window waited %1 ms").arg(qMax(longestStallMs, sinceTick.elapsed()));
    };
    if (letGoAfterMs >= 0) {
        OV_TRY_VERIFY((player.isPlaying() && player.position() > 100) || !errors.isEmpty() || stalled(), 10000);
        QVERIFY2(!stalled(), qPrintable(stallMessage()));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
    } else {
        OV_TRY_VERIFY(!errors.isEmpty() || !loaded.isEmpty() || stalled(), 10000);
        QVERIFY2(!stalled(), qPrintable(stallMessage()));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("The file is in use by another program: %1").arg(path));
        QVERIFY(loaded.isEmpty());
        QVERIFY(!player.isPlaying());
        QCOMPARE(openFiles().count(QFileInfo(path).canonicalFilePath()), 0);
        // The player's open asked for the lease; the holder kept it.
        OV_TRY_VERIFY(holderSaid.contains("broken"), 5000);
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));
        // Once the holder has gone, Play opens the file anew.
        player.play();
        OV_TRY_VERIFY(player.isPlaying() && player.position() > 100, 10000);
        QCOMPARE(errors.size(), 1);
    }
    QVERIFY2(!stalled(), qPrintable(stallMessage()));
    player.stop();
}

void tst_mediaplayerservice::videoShowsItsPictureAroundSeeks_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("indexAtEnd");
    QTest::addColumn<qint64>("seekBeforePlayMs");
    QTest::addColumn<qint64>("seekWhilePlayingMs");

    static const struct
    {
        const char* name;
        const char* before; // a file that played first ("" for none)
        bool indexAtEnd;
        qint64 seekBeforePlayMs; // -1 for none
        qint64 seekWhilePlayingMs;
    } cases[] = {
        {"plays from the start", "", false, -1, -1},
        {"sought before it plays", "", false, 3000, -1},
        {"sought before it plays, index at the end", "", true, 3000, -1},
        {"sought while it plays", "", false, -1, 5000},
        {"after an OGG, plays from the start", "ogg", false, -1, -1},
        {"after an OGG, sought before it plays", "ogg", false, 3000, -1},
        {"after a WAV, sought while it plays", "wav", true, -1, 5000},
    };
    for (const auto& row : cases)
        QTest::newRow(row.name) << QString::fromLatin1(row.before) << row.indexAtEnd << row.seekBeforePlayMs
                                << row.seekWhilePlayingMs;
}

// A video's picture is its own at the time played, also right after a seek (before play or
// during it) and after another file played: the backend reads the file while it seeks, and
// what it read for a cancelled request must never stand for the next one (a grey, broken
// picture, a stall, or "No valid frames decoded before end of stream").
void tst_mediaplayerservice::videoShowsItsPictureAroundSeeks()
{
    QFETCH(QString, before);
    QFETCH(bool, indexAtEnd);
    QFETCH(qint64, seekBeforePlayMs);
    QFETCH(qint64, seekWhilePlayingMs);

    // A picture that changes everywhere and a key frame only at the start, so a seek decodes
    // from there: wrong bytes anywhere on the way show.
    const QString name = indexAtEnd ? QStringLiteral("index-at-end.mp4") : QStringLiteral("index-first.mp4");
    QString video = m_media.filePath(name);
    if (!QFile::exists(video)) {
        QStringList arguments{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("testsrc2=size=320x240:rate=25:duration=8"), QStringLiteral("-f"),
                              QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("sine=frequency=440:duration=8"), QStringLiteral("-c:v"),
                              QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                              QStringLiteral("-c:a"), QStringLiteral("aac")};
        if (!indexAtEnd)
            arguments << QStringLiteral("-movflags") << QStringLiteral("+faststart");
        QVERIFY2(m_media.runFfmpeg(arguments << video), qPrintable(m_media.lastError()));
    }
    test::ShownPictures pictures;
    QVERIFY2(pictures.decodeReference(m_media, video, 25), qPrintable(m_media.lastError()));

    MediaPlayerService player;
    player.setVolume(0.0f);
    QVideoSink sink;
    player.setVideoOutput(&sink);
    QSignalSpy errors(&player, &MediaPlayerService::errorOccurred);
    if (!before.isEmpty()) {
        QString earlier = m_other;
        if (before == QLatin1String("ogg")) {
            earlier = m_media.filePath(QStringLiteral("earlier.ogg"));
            if (!QFile::exists(earlier))
                QVERIFY2(!m_media.sine(QStringLiteral("earlier.ogg"), 44100, 2, 20.0).isEmpty(),
                         qPrintable(m_media.lastError()));
        }
        player.load(earlier);
        player.play();
        OV_TRY_VERIFY(player.isPlaying() && player.position() > 300, 10000);
    }

    pictures.watch(&sink);
    qint64 fromMs = 0;
    player.load(video);
    if (seekBeforePlayMs >= 0) {
        player.seek(seekBeforePlayMs);
        fromMs = seekBeforePlayMs;
    }
    player.play();
    if (seekWhilePlayingMs >= 0) {
        OV_TRY_VERIFY(player.isPlaying() && player.position() > 500 && !pictures.from(0).isEmpty(), 15000);
        player.seek(seekWhilePlayingMs);
        fromMs = seekWhilePlayingMs;
    }

    // Frames come from where it was sought, and it plays on.
    OV_TRY_VERIFY2(pictures.from(fromMs).size() >= 3 && player.position() >= fromMs + 500,
                   qPrintable(QStringLiteral("%1 frames from %2 ms, position %3 ms, errors: %4")
                                  .arg(pictures.from(fromMs).size())
                                  .arg(fromMs)
                                  .arg(player.position())
                                  .arg(errors.isEmpty() ? QString() : errors.first().first().toString())),
                   15000);
    QVERIFY2(pictures.faultFrom(fromMs).isEmpty(), qPrintable(pictures.faultFrom(fromMs)));
    QVERIFY(errors.isEmpty());
    player.stop();
}

void tst_mediaplayerservice::seeksLandInEveryFormat_data()
{
    QTest::addColumn<QString>("fileName");
    // The backend reads some of these by random access and some as a stream it seeks in by
    // bytes; M4A as ffmpeg writes it has its index at the end.
    for (const char* name : {"tone.mp3", "tone.flac", "tone.ogg", "tone.opus", "tone.m4a", "tone.aac", "tone.wav"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Sought before it plays and again while it plays, a file plays on from where it was sought.
void tst_mediaplayerservice::seeksLandInEveryFormat()
{
    QFETCH(QString, fileName);
    const QString path = m_media.sine(fileName, 44100, 2, 12.0);
    QVERIFY2(!path.isEmpty(), qPrintable(m_media.lastError()));
    MediaPlayerService player;
    player.setVolume(0.0f);
    QSignalSpy errors(&player, &MediaPlayerService::errorOccurred);
    player.load(path);
    player.seek(4000);
    player.play();
    OV_TRY_VERIFY2(player.isPlaying() && player.position() >= 4300,
                   qPrintable(QStringLiteral("position %1 ms").arg(player.position())), 15000);
    QVERIFY2(player.position() < 6000, qPrintable(QStringLiteral("position %1 ms").arg(player.position())));
    player.seek(9000);
    OV_TRY_VERIFY2(player.position() >= 9300, qPrintable(QStringLiteral("position %1 ms").arg(player.position())), 15000);
    QVERIFY2(player.position() < 11000, qPrintable(QStringLiteral("position %1 ms").arg(player.position())));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
    player.stop();
}

// The player holds only the file it plays open: every switch closes the file before, and the
// player closes the last one when it goes.
void tst_mediaplayerservice::filesAreClosedWhenSwitchedAndDestroyed()
{
    const QStringList files{QFileInfo(m_short).canonicalFilePath(), QFileInfo(m_long).canonicalFilePath(),
                            QFileInfo(m_other).canonicalFilePath()};
    auto openOn = [](const QString& file) { return int(openFiles().count(file)); };
    qsizetype openAfterFirstRounds = 0;
    {
        MediaPlayerService player;
        player.setVolume(0.0f);
        QSignalSpy loaded(&player, &MediaPlayerService::mediaLoaded);
        QSignalSpy errors(&player, &MediaPlayerService::errorOccurred);
        for (int round = 0; round < 50; ++round) {
            const QString& next = files.at(round % files.size());
            loaded.clear();
            player.load(next);
            if (round % 2)
                player.play();
            OV_TRY_VERIFY2(!loaded.isEmpty() || !errors.isEmpty(), qPrintable(next), 10000);
            QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
            QCOMPARE(openOn(next), 1);
            for (const QString& file : files) {
                if (file != next)
                    OV_TRY_COMPARE(openOn(file), 0, 5000);
            }
            if (round == 5)
                openAfterFirstRounds = openFiles().size();
        }
        // Nothing else piles up either (the backend's own connections stay as they were).
        QVERIFY2(openFiles().size() <= openAfterFirstRounds + 2,
                 qPrintable(QStringLiteral("%1 open after 6 files, %2 after 50").arg(openAfterFirstRounds).arg(openFiles().size())));
        player.stop();
    }
    for (const QString& file : files)
        OV_TRY_COMPARE(openOn(file), 0, 5000);
}

QTEST_MAIN(tst_mediaplayerservice)
#include "tst_mediaplayerservice.moc"
