#include "RunOwner.h"

#include "EndingOwner.h"
#include "LockHolder.h"
#include "OutputFiles.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>

#include <unistd.h>

using ov::test::writeFile;

class tst_RunOwner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ownerAlive_data();
    void ownerAlive();
    void hiddenNameClaimIsMadeOnce();
    void workFolderIsNamedForThisProcess();
    void leftoverWorkFoldersGo();
    void lockedWorkFolderStays();

private:
    QString temporary(const QString& name) const { return QDir(root.path()).filePath(name); }

    QTemporaryDir root; // the suite's own system temporary folder
    QByteArray savedTemporary;
};

void tst_RunOwner::initTestCase()
{
    QVERIFY(root.isValid());
    savedTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(root.path()));
    QCOMPARE(QDir::tempPath(), root.path());
}

void tst_RunOwner::cleanupTestCase()
{
    if (savedTemporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTemporary);
}

void tst_RunOwner::ownerAlive_data()
{
    QTest::addColumn<QString>("owner"); // "self", "ended", "init", or a number
    QTest::addColumn<bool>("alive");
    // A process that exists is alive whenever it started: a file's times say nothing safe
    // about it (a file server whose clock is behind, a clock step during the run).
    QTest::newRow("this process") << "self" << true;
    QTest::newRow("init") << "init" << true;
    QTest::newRow("ended") << "ended" << false;
    // Nobody can be told dead without a real id.
    QTest::newRow("id 0") << "0" << true;
    QTest::newRow("negative id") << "-5" << true;
}

void tst_RunOwner::ownerAlive()
{
    QFETCH(QString, owner);
    QFETCH(bool, alive);
    qint64 pid = owner.toLongLong();
    ov::test::EndingOwner ended;
    ended.end();
    if (owner == QLatin1String("self"))
        pid = QCoreApplication::applicationPid();
    else if (owner == QLatin1String("init"))
        pid = 1;
    else if (owner == QLatin1String("ended"))
        pid = ended.pid();
    QCOMPARE(ov::RunOwner::ownerAlive(pid), alive);
}

// A claim of a hidden name is never taken over by a second one of the same owner and token.
// While it is held the hidden file is nobody's leftover; once it ends without its lock file
// going (its run was killed), the file is what a run of this machine left.
void tst_RunOwner::hiddenNameClaimIsMadeOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString token = QStringLiteral("0f0f0f0f");
    const QString hidden = ov::OutputFiles::pathIn(
        dir.path(),
        ov::OutputFiles::hiddenName(QStringLiteral("Song_vocals.mp3"), QStringLiteral("partial"), 77, token));
    int error = -1;
    auto claim = std::make_unique<ov::RunOwner::Claim>(
        ov::RunOwner::Claim::forHiddenName(dir.path(), 77, token, &error));
    QVERIFY(claim->isHeld());
    QCOMPARE(error, 0);
    QVERIFY(writeFile(hidden, ""));
    QVERIFY(!ov::RunOwner::isLeftoverHiddenFile(hidden, 77, token));
    const ov::RunOwner::Claim again = ov::RunOwner::Claim::forHiddenName(dir.path(), 77, token, &error);
    QVERIFY(!again.isHeld());
    QCOMPARE(error, EEXIST);

    claim.reset();
    QVERIFY(ov::RunOwner::isLeftoverHiddenFile(hidden, 77, token));
    ov::OutputFiles::removeLeftovers(dir.path());
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

void tst_RunOwner::workFolderIsNamedForThisProcess()
{
    const std::unique_ptr<ov::RunOwner::WorkFolder> folder = ov::RunOwner::createWorkFolder(QStringLiteral("enhancer"));
    QVERIFY(folder->isValid());
    const QFileInfo info(folder->path());
    QCOMPARE(info.absolutePath(), root.path());
    const QString prefix = QStringLiteral("orvelle-enhancer-%1-").arg(QCoreApplication::applicationPid());
    QVERIFY2(info.fileName().startsWith(prefix), qPrintable(info.fileName()));
    QCOMPARE(info.fileName().size(), prefix.size() + 6);
    // Its own run's folder is never a leftover.
    QCOMPARE(ov::RunOwner::removeLeftoverWorkFolders(), 0);
    QVERIFY(info.isDir());
}

// At start-up and whenever a work folder is made, the work folders of runs that have ended
// go; a live run's folder, another user's, folders of another shape, and whatever a
// symbolic link of the same shape points to, stay.
void tst_RunOwner::leftoverWorkFoldersGo()
{
    const QString self = QString::number(QCoreApplication::applicationPid());
    ov::test::EndingOwner killed;
    const QString dead = killed.id();
    const QString leftover = temporary(QStringLiteral("orvelle-vocals-%1-aB3dE6").arg(dead));
    QVERIFY(QDir().mkpath(leftover + QStringLiteral("/OrvelleVocalWorker-x1y2z3")));
    QVERIFY(writeFile(leftover + QStringLiteral("/OrvelleVocalWorker-x1y2z3/mixture.wav"), "a whole song"));
    const QString secondLeftover = temporary(QStringLiteral("orvelle-editor-%1-Qw12Er").arg(dead));
    QVERIFY(QDir().mkpath(secondLeftover));
    const QString living = temporary(QStringLiteral("orvelle-enhancer-%1-Zx98Cv").arg(self));
    QVERIFY(QDir().mkpath(living));
    QVERIFY(writeFile(living + QStringLiteral("/input.wav"), "in use"));
    const QStringList otherShapes{QStringLiteral("orvelle-enhancer-aB3dE6"),
                                  QStringLiteral("orvelle-enhancer-%1-short").arg(dead),
                                  QStringLiteral("orvelle-Vocals-%1-aB3dE6").arg(dead),
                                  QStringLiteral("someone-%1-aB3dE6").arg(dead)};
    for (const QString& name : otherShapes)
        QVERIFY(QDir().mkpath(temporary(name)));
    // A link of the right shape: neither it nor what it points to is removed.
    const QString target = temporary(QStringLiteral("target"));
    QVERIFY(QDir().mkpath(target));
    QVERIFY(writeFile(target + QStringLiteral("/precious.wav"), "not ours to remove"));
    const QString link = temporary(QStringLiteral("orvelle-vocals-%1-Link01").arg(dead));
    QVERIFY(QFile::link(target, link));
    QStringList stays = otherShapes;
    stays << QFileInfo(living).fileName() << QStringLiteral("target") << QFileInfo(link).fileName();
    if (::geteuid() == 0) {
        const QString foreign = temporary(QStringLiteral("orvelle-vocals-%1-Other1").arg(dead));
        QVERIFY(QDir().mkpath(foreign));
        QCOMPARE(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        stays << QFileInfo(foreign).fileName();
    }
    killed.end();

    const std::unique_ptr<ov::RunOwner::WorkFolder> made = ov::RunOwner::createWorkFolder(QStringLiteral("vocals"));
    QVERIFY(made->isValid());
    stays << QFileInfo(made->path()).fileName();
    std::sort(stays.begin(), stays.end());
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                         QDir::Name),
             stays);
    QCOMPARE(ov::test::contents(target + QStringLiteral("/precious.wav")), QByteArray("not ours to remove"));
    QCOMPARE(ov::test::contents(living + QStringLiteral("/input.wav")), QByteArray("in use"));
}

// A work folder named for an id that no process has here, locked by a live run (a second
// Orvelle in another process id namespace sharing the temporary folder): it stays while the
// lock is held, and goes once that run was killed.
void tst_RunOwner::lockedWorkFolderStays()
{
    ov::test::EndingOwner ended;
    ended.end();
    const QString folder = temporary(QStringLiteral("orvelle-enhancer-%1-Held01").arg(ended.id()));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(folder + QStringLiteral("/input.wav"), "in use"));
    ov::test::LockHolder holder(LOCK_HOLDER, QStringList{folder});
    QVERIFY(holder.isReady());
    QCOMPARE(ov::RunOwner::removeLeftoverWorkFolders(), 0);
    QCOMPARE(ov::test::contents(folder + QStringLiteral("/input.wav")), QByteArray("in use"));

    holder.kill();
    QCOMPARE(ov::RunOwner::removeLeftoverWorkFolders(), 1);
    QVERIFY(!QFileInfo::exists(folder));
}

QTEST_GUILESS_MAIN(tst_RunOwner)
#include "tst_runowner.moc"
