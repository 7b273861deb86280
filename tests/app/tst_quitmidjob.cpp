#include "ProcessTree.h"
#include "TestFiles.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>

namespace ProcessTree = ov::test::ProcessTree;

namespace {

using ov::test::contents;
using ov::test::writeFile;

QString commandName(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/comm").arg(pid));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed() : QString();
}

// Every live process below `pid`, children first.
QList<qint64> descendantsOf(qint64 pid)
{
    QList<qint64> found;
    for (qint64 child : ProcessTree::childrenOf(pid)) {
        found.append(child);
        found += descendantsOf(child);
    }
    return found;
}

// The environment of a driven program: its own settings folder, no screen.
QProcessEnvironment driverEnvironment(const QString& configFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// Starts the program that runs one job in a tool: <tool> <source> <output folder>.
void startDriver(QProcess& driver, const QProcessEnvironment& environment, const QStringList& arguments)
{
    driver.setProcessEnvironment(environment);
    driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    driver.start(QStringLiteral(QUIT_DRIVER), arguments);
}

} // namespace

// The program ended from outside while a job runs, as a desktop logout (SIGTERM) or a kill
// does it: no child goes on, nothing half-written stays under an output name, and a file the
// job was to replace is as it was.
class tst_QuitMidJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signalDuringAJob_data();
    void signalDuringAJob();
    void nextRunCleansUpAfterAKill();

private:
    ov::test::TestMedia media;
    QString music;  // stereo, a minute: the vocal separation takes a while
    QString speech; // mono, long enough that deep-filter is still at work
    QString longWav;
};

void tst_QuitMidJob::initTestCase()
{
    QVERIFY2(!ov::test::TestMedia::ffmpegProgram().isEmpty(), "ffmpeg is not installed");
    music = media.sine(QStringLiteral("song.wav"), 44100, 2, 60.0);
    speech = media.sine(QStringLiteral("talk.wav"), 48000, 1, 240.0);
    longWav = media.sine(QStringLiteral("long.wav"), 44100, 2, 600.0);
    QVERIFY2(!music.isEmpty() && !speech.isEmpty() && !longWav.isEmpty(), qPrintable(media.lastError()));
}

void tst_QuitMidJob::signalDuringAJob_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("existing"); // outputs that are there before, overwrite on
    QTest::addColumn<QString>("busyChild");    // the process to wait for before the signal
    QTest::addColumn<int>("signalNumber");

    QTest::newRow("converter, SIGTERM") << QStringLiteral("converter") << longWav
                                        << QStringList{QStringLiteral("long.mp3")}
                                        << QStringLiteral("ffmpeg") << int(SIGTERM);
    QTest::newRow("enhancer while denoising, SIGTERM")
        << QStringLiteral("enhancer") << speech << QStringList{QStringLiteral("talk_enhanced.mp3")}
        << QStringLiteral("deep-filter") << int(SIGTERM);
    QTest::newRow("enhancer while denoising, SIGHUP")
        << QStringLiteral("enhancer") << speech << QStringList() << QStringLiteral("deep-filter")
        << int(SIGHUP);
    QTest::newRow("vocals while separating, SIGTERM")
        << QStringLiteral("vocals") << music
        << QStringList{QStringLiteral("song_vocals.mp3"), QStringLiteral("song_instrumental.mp3")}
        << QStringLiteral("OrvelleSeparati") << int(SIGTERM);
    QTest::newRow("vocals while separating, SIGKILL")
        << QStringLiteral("vocals") << music << QStringList() << QStringLiteral("OrvelleSeparati")
        << int(SIGKILL);
}

void tst_QuitMidJob::signalDuringAJob()
{
    QFETCH(QString, tool);
    QFETCH(QString, source);
    QFETCH(QStringList, existing);
    QFETCH(QString, busyChild);
    QFETCH(int, signalNumber);

    QTemporaryDir config;
    QTemporaryDir out;
    QVERIFY(config.isValid() && out.isValid());
    for (const QString& name : existing)
        QVERIFY(writeFile(QDir(out.path()).filePath(name), "the user's file " + name.toUtf8()));

    QProcess driver;
    startDriver(driver, driverEnvironment(config.path()), {tool, source, out.path()});
    QVERIFY(driver.waitForStarted(10000));
    const qint64 pid = driver.processId();

    // The job is under way once the child doing its work runs.
    const auto busy = [&] {
        for (qint64 child : descendantsOf(pid)) {
            if (commandName(child) == busyChild)
                return true;
        }
        return false;
    };
    OV_TRY_VERIFY(busy(), 60000);
    const QList<qint64> children = descendantsOf(pid);
    QVERIFY(!children.isEmpty());

    ::kill(pid_t(pid), signalNumber);
    QVERIFY(ov::test::finishes(driver, 30000));
    if (signalNumber == SIGKILL) {
        QCOMPARE(driver.exitStatus(), QProcess::CrashExit);
    } else {
        // An ordinary quit: the event loop ended and everything was taken down in order.
        QCOMPARE(driver.exitStatus(), QProcess::NormalExit);
        QCOMPARE(driver.exitCode(), 0);
    }

    for (qint64 child : children)
        OV_TRY_VERIFY2(!ProcessTree::isAlive(child),
                                  qPrintable(commandName(child) + QStringLiteral(" still runs")), 10000);

    // A killed program cannot clean up its files; the others leave only what was there.
    const QStringList left = QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : existing)
        QCOMPARE(contents(QDir(out.path()).filePath(name)), "the user's file " + name.toUtf8());
    if (signalNumber != SIGKILL) {
        QStringList expected = existing;
        expected.sort();
        QCOMPARE(left, expected);
    }
}

// A program killed in a full separation leaves hidden second names of the stems it was to
// replace and its work folders, whole songs in them. The next program that runs a job into
// that folder finds them and removes them (a kept name whose file is still under its own
// name has served), and the user's files are as they were.
void tst_QuitMidJob::nextRunCleansUpAfterAKill()
{
    QTemporaryDir config;
    QTemporaryDir out;
    QTemporaryDir temporary; // the programs' system temporary folder
    QVERIFY(config.isValid() && out.isValid() && temporary.isValid());
    const QDir folder(out.path());
    const QStringList existing{QStringLiteral("song_instrumental.mp3"), QStringLiteral("song_vocals.mp3")};
    for (const QString& name : existing)
        QVERIFY(writeFile(folder.filePath(name), "the user's file " + name.toUtf8()));
    QProcessEnvironment environment = driverEnvironment(config.path());
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    const auto hiddenFiles = [&] {
        return folder.entryList(QDir::Files | QDir::Hidden | QDir::System)
            .filter(QRegularExpression(QStringLiteral("^\\.")));
    };
    const auto workFolders = [&](qint64 pid) {
        return QDir(temporary.path()).entryList({QStringLiteral("orvelle-*-%1-*").arg(pid)}, QDir::Dirs);
    };

    QProcess killed;
    startDriver(killed, environment, {QStringLiteral("vocals"), music, out.path()});
    QVERIFY(killed.waitForStarted(10000));
    const qint64 killedPid = killed.processId();
    // The full run has begun once the stems it may replace have their second names (each
    // with the lock file that claims it).
    OV_TRY_COMPARE(hiddenFiles().filter(QStringLiteral(".kept-")).size(), 2, 60000);
    // Every process of the killed run, whose ids its hidden names may carry.
    const QList<qint64> killedRun = QList<qint64>{killedPid} + descendantsOf(killedPid);
    ::kill(pid_t(killedPid), SIGKILL);
    QVERIFY(killed.waitForFinished(30000));
    QVERIFY(!workFolders(killedPid).isEmpty());

    QProcess next;
    startDriver(next, environment, {QStringLiteral("vocals"), music, out.path()});
    QVERIFY(next.waitForStarted(10000));
    const qint64 nextPid = next.processId();
    // Its own full run plans into the folder: nothing hidden there is the killed run's any
    // more (what is, is the next run's or its worker's, which may already be writing).
    const QString ownKept = QStringLiteral(".song_vocals.kept-%1-").arg(nextPid);
    OV_TRY_VERIFY(workFolders(killedPid).isEmpty() && !hiddenFiles().filter(ownKept).isEmpty(), 60000);
    for (const QString& name : hiddenFiles()) {
        for (qint64 pid : killedRun)
            QVERIFY2(!name.contains(QStringLiteral("-%1-").arg(pid)), qPrintable(name));
    }
    ::kill(pid_t(nextPid), SIGTERM);
    QVERIFY(ov::test::finishes(next, 30000));
    QCOMPARE(next.exitStatus(), QProcess::NormalExit);

    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), existing);
    for (const QString& name : existing)
        QCOMPARE(contents(folder.filePath(name)), "the user's file " + name.toUtf8());
    QCOMPARE(QDir(temporary.path()).entryList({QStringLiteral("orvelle-*")}, QDir::Dirs), QStringList());
}

QTEST_GUILESS_MAIN(tst_QuitMidJob)
#include "tst_quitmidjob.moc"
