/*
 * Checks FfmpegLocator against fake tools, each a shell script that exits 0. The tests show the
 * lookup order: the application directory's tools folder first, then the application directory
 * itself, then PATH. When no copy is found, the bare name comes back and availability reports
 * false. Each test swaps PATH for a temporary folder, and a guard puts the old value back.
 */
#include "FfmpegLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes a script that only exits 0 and gives it owner read, write and execute bits; false if it
// cannot be opened or the bits cannot be set.
bool makeExecutable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                               | QFileDevice::ExeOwner);
}

// Puts PATH back when the test ends, also on failure.
class PathGuard
{
public:
    // PATH is read at construction and restored by the destructor, so an early return from a
    // failed QVERIFY still restores it.
    PathGuard() : saved(qgetenv("PATH")) {}
    ~PathGuard() { qputenv("PATH", saved); }

private:
    QByteArray saved;
};

} // namespace

class tst_FfmpegLocator : public QObject
{
    Q_OBJECT

private slots:
    void searchOrder();
    void missingEverywhere();
    void availabilityFollowsPath();

private:
    const QString toolName = QStringLiteral("ov-locator-test-tool");
};

void tst_FfmpegLocator::searchOrder()
{
    PathGuard guard;
    QTemporaryDir onPath;
    QVERIFY(makeExecutable(QDir(onPath.path()).filePath(toolName)));
    // PATH holds only this folder, so a real tool elsewhere cannot be found.
    qputenv("PATH", QFile::encodeName(onPath.path()));

    const QDir appDir(QCoreApplication::applicationDirPath());
    const QString besideExe = appDir.filePath(toolName);
    const QString inTools = appDir.filePath(QStringLiteral("tools/") + toolName);
    QVERIFY(appDir.mkpath(QStringLiteral("tools")));
    // The application directory outlives the run, so the copies placed there are removed on every
    // exit; the tools folder itself stays.
    auto removeAll = qScopeGuard([&] {
        QFile::remove(besideExe);
        QFile::remove(inTools);
    });

    ov::FfmpegLocator locator;
    QCOMPARE(locator.locate(toolName), QDir(onPath.path()).filePath(toolName));

    QVERIFY(makeExecutable(besideExe));
    QCOMPARE(locator.locate(toolName), besideExe);

    QVERIFY(makeExecutable(inTools));
    QCOMPARE(locator.locate(toolName), inTools);

    // Nothing is cached: removing the tools copy falls back at once.
    QVERIFY(QFile::remove(inTools));
    QCOMPARE(locator.locate(toolName), besideExe);
}

void tst_FfmpegLocator::missingEverywhere()
{
    PathGuard guard;
    QTemporaryDir emptyDir;
    qputenv("PATH", QFile::encodeName(emptyDir.path()));
    ov::FfmpegLocator locator;
    // With no copy anywhere, locate returns the name unchanged.
    QCOMPARE(locator.locate(toolName), toolName);
    QCOMPARE(locator.ffmpegPath(), QStringLiteral("ffmpeg"));
    QCOMPARE(locator.ffprobePath(), QStringLiteral("ffprobe"));
    QVERIFY(!locator.isFfmpegAvailable());
    QVERIFY(!locator.isFfprobeAvailable());
}

void tst_FfmpegLocator::availabilityFollowsPath()
{
    PathGuard guard;
    QTemporaryDir dir;
    QVERIFY(makeExecutable(QDir(dir.path()).filePath(QStringLiteral("ffmpeg"))));
    qputenv("PATH", QFile::encodeName(dir.path()));
    ov::FfmpegLocator locator;
    QVERIFY(locator.isFfmpegAvailable());
    // Only ffmpeg was written, so ffprobe stays missing on the same PATH.
    QVERIFY(!locator.isFfprobeAvailable());
    QCOMPARE(locator.ffmpegPath(), QDir(dir.path()).filePath(QStringLiteral("ffmpeg")));
}

QTEST_GUILESS_MAIN(tst_FfmpegLocator)
#include "tst_ffmpeglocator.moc"
