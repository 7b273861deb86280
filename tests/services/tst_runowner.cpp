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
#include <csignal>
#include <memory>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using ov::test::writeFile;

namespace {

// Whether another process sees a lock on the file at `path` (asked by a child of this one,
// which holds none of this process's record locks).
bool lockedForOthers(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        const bool held = fd >= 0 && ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
        ::_exit(held ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class tst_RunOwner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ownerAlive_data();
    void ownerAlive();
    void hiddenNameClaimIsMadeOnce();
    void ownClaimOutlastsItsOwnCleanup();
    void lockEndsWithItsRunWhileAForkedChildLives();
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

// This process's own cleanup looks at the lock files in a folder, its own held ones too,
// and leaves them held: a record lock would end if the process opened and closed its file.
void tst_RunOwner::ownClaimOutlastsItsOwnCleanup()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString token = QStringLiteral("1e1e1e1e");
    const qint64 self = QCoreApplication::applicationPid();
    ov::RunOwner::Claim claim = ov::RunOwner::Claim::forHiddenName(dir.path(), self, token);
    QVERIFY(claim.isHeld());
    const QString lockFile = ov::OutputFiles::pathIn(dir.path(), ov::RunOwner::lockFileName(self, token));
    QVERIFY(lockedForOthers(lockFile));
    const QString hidden = ov::OutputFiles::pathIn(
        dir.path(), ov::OutputFiles::hiddenName(QStringLiteral("a.wav"), QStringLiteral("partial"), self, token));
    QVERIFY(!ov::RunOwner::isLeftoverLockFile(lockFile));
    ov::OutputFiles::removeLeftoverLockFiles(dir.path());
    QVERIFY(writeFile(hidden, "half"));
    QVERIFY(!ov::RunOwner::isLeftoverHiddenFile(hidden, self, token));
    QVERIFY(!ov::OutputFiles::removeIfLeftover(hidden));
    ov::OutputFiles::removeLeftovers(dir.path());
    QVERIFY(QFileInfo::exists(hidden));
    QVERIFY(lockedForOthers(lockFile));
    claim.release();
    QVERIFY(!QFileInfo::exists(lockFile));
}

// A run killed while a child it forked has not reached exec yet (the child holds copies of
// every descriptor of the run): the run's lock ends with the run, so the cleanup that follows
// takes what the run left at once, not only once the child is gone.
void tst_RunOwner::lockEndsWithItsRunWhileAForkedChildLives()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const qint64 owner = 999999999999; // no process has this id here
    const QString token = QStringLiteral("3c3c3c3c");
    const QString hidden = ov::OutputFiles::pathIn(
        dir.path(), ov::OutputFiles::hiddenName(QStringLiteral("Song_vocals.wav"), QStringLiteral("partial"), owner, token));
    // The child outlives its parent and comes to this process, which reaps it.
    QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    struct EndChild
    {
        qint64 pid = 0;
        ~EndChild()
        {
            if (pid > 0 && ::kill(pid_t(pid), SIGKILL) == 0)
                ::waitpid(pid_t(pid), nullptr, 0);
            ::prctl(PR_SET_CHILD_SUBREAPER, 0);
        }
    } child;
    ov::test::LockHolder holder(LOCK_HOLDER, dir.path(), {{owner, token}}, true);
    QVERIFY(holder.isReady());
    child.pid = holder.childPid();
    QVERIFY(child.pid > 0);
    QVERIFY(writeFile(hidden, "half"));
    QVERIFY(!ov::RunOwner::isLeftoverHiddenFile(hidden, owner, token));

    holder.kill();
    QCOMPARE(::kill(pid_t(child.pid), 0), 0);
    QVERIFY(ov::RunOwner::isLeftoverHiddenFile(hidden, owner, token));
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
