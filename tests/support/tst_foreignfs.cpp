#include "ForeignFileSystem.h"
#include "TestFiles.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

// The foreign file system stand-in (tests/fakes/foreignfs.c) plays what it says, through the
// calls the program and its children make: the file system's type and name limit, names
// counted in UTF-16 units (and held where the disk underneath holds no such name), the names
// Windows keeps, a rename that keeps what is there, and a process killed at a rename.
class tst_ForeignFs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tellsAForeignFileSystem_data();
    void tellsAForeignFileSystem();
    void namesItRefuses_data();
    void namesItRefuses();
    void everyWayOfMakingAnEntryIsChecked_data();
    void everyWayOfMakingAnEntryIsChecked();
    void longNamesAreOrdinaryFiles_data();
    void longNamesAreOrdinaryFiles();
    void longNamesInFoldersLinksAndChildren();
    void longNamesMadeAndListedAtOnce();
    void renameKeepsWhatIsThere_data();
    void renameKeepsWhatIsThere();
    void killAtRename_data();
    void killAtRename();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QByteArray rawPath(const QByteArray& name) const { return QFile::encodeName(m_dir->path()) + '/' + name; }

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

constexpr long kFuseMagic = 0x65735546;

QString repeated(const char* utf8, int times)
{
    return QString::fromUtf8(utf8).repeated(times);
}

// All the folder shows, hidden entries included.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The names readdir() gives in the folder, as bytes (Qt leaves out a name it cannot decode).
QByteArrayList rawEntries(const QString& folder)
{
    QByteArrayList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    if (dir)
        ::closedir(dir);
    return names;
}

// Qt's QFile::rename() looks for the target with stat() first and warns where the file system
// answers otherwise than "no such file", as it does for a name longer than it holds.
void expectQtToSeeANameTooLong()
{
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(QStringLiteral("^stat\\(\\) failed for .*File name too long")));
}

struct Told
{
    long type = 0;
    long nameLength = 0;
};

Told toldOf(const QByteArray& path)
{
    struct statfs status {};
    if (::statfs(path.constData(), &status) != 0)
        return {};
    return {long(status.f_type), long(status.f_namelen)};
}

// A child's environment in which the stand-in, preloaded, plays `root` with `quirks`; the
// suite's own process is left as it is.
QProcessEnvironment playedFor(const QString& root, const QByteArray& quirks)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FOREIGNFS_LIBRARY));
    environment.insert(QStringLiteral("FOREIGNFS_ROOT"), root);
    environment.insert(QStringLiteral("FOREIGNFS_QUIRKS"), QString::fromLatin1(quirks));
    return environment;
}

} // namespace

void tst_ForeignFs::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(foreignfs_loaded());
}

void tst_ForeignFs::cleanup()
{
    // A file whose name is no UTF-8 is one QTemporaryDir cannot name to remove.
    if (m_dir && QFileInfo::exists(m_dir->path())) {
        for (const QByteArray& name : rawEntries(m_dir->path()))
            ::unlink(rawPath(name).constData());
    }
    m_dir.reset();
}

void tst_ForeignFs::tellsAForeignFileSystem_data()
{
    QTest::addColumn<QByteArray>("quirks");
    QTest::addColumn<QString>("entry"); // in the folder played; empty: the folder itself
    QTest::addColumn<bool>("outside");  // the entry's place is the folder's parent instead
    QTest::addColumn<long>("nameMax");  // told as the name limit; 0: the disk's own

    QTest::newRow("the folder itself, the disk's name limit") << QByteArray() << QString() << false << 0L;
    QTest::newRow("a file, name-max") << QByteArrayLiteral("name-max=143") << QStringLiteral("song.mp3") << false
                                      << 143L;
    QTest::newRow("a folder, name-max") << QByteArrayLiteral("no-links,name-max=1024") << QStringLiteral("folder")
                                        << false << 1024L;
    QTest::newRow("a file of a long name") << QByteArrayLiteral("units=255,name-max=510") << repeated("あ", 100)
                                           << false << 510L;
    QTest::newRow("beside the folder") << QByteArrayLiteral("name-max=143") << QString() << true << 0L;
}

// statfs() and fstatfs() tell a FUSE file system in the folder played, whatever the quirks;
// name-max sets the limit each call tells (statfs, statvfs, pathconf), and without it the
// disk's own stands. Nothing beside the folder changes.
void tst_ForeignFs::tellsAForeignFileSystem()
{
    QFETCH(QByteArray, quirks);
    QFETCH(QString, entry);
    QFETCH(bool, outside);
    QFETCH(long, nameMax);
    const QByteArray where = outside ? QFile::encodeName(QFileInfo(m_dir->path()).absolutePath())
                                     : QFile::encodeName(entry.isEmpty() ? m_dir->path() : path(entry));
    const Told disk = toldOf(QFile::encodeName(m_dir->path()));
    QVERIFY(disk.type != 0);
    QVERIFY(disk.type != kFuseMagic);

    const ov::test::ForeignFileSystem fileSystem(m_dir->path(), quirks);
    if (entry == QLatin1String("folder"))
        QVERIFY(QDir(m_dir->path()).mkdir(entry));
    else if (!entry.isEmpty())
        QVERIFY(ov::test::writeFile(path(entry), "a song"));
    const Told beside = toldOf(QFile::encodeName(QFileInfo(m_dir->path()).absolutePath()));
    const long type = outside ? beside.type : kFuseMagic;
    const long limit = nameMax ? nameMax : (outside ? beside.nameLength : disk.nameLength);
    QVERIFY(beside.type != kFuseMagic);

    struct statfs status {};
    QCOMPARE(::statfs(where.constData(), &status), 0);
    QCOMPARE(long(status.f_type), type);
    QCOMPARE(long(status.f_namelen), limit);
    struct statfs64 status64 {};
    QCOMPARE(::statfs64(where.constData(), &status64), 0);
    QCOMPARE(long(status64.f_type), type);
    QCOMPARE(long(status64.f_namelen), limit);
    struct statvfs vfs {};
    QCOMPARE(::statvfs(where.constData(), &vfs), 0);
    QCOMPARE(long(vfs.f_namemax), limit);
    struct statvfs64 vfs64 {};
    QCOMPARE(::statvfs64(where.constData(), &vfs64), 0);
    QCOMPARE(long(vfs64.f_namemax), limit);
    QCOMPARE(::pathconf(where.constData(), _PC_NAME_MAX), limit);

    const int fd = ::open(where.constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY2(fd >= 0, strerror(errno));
    struct statfs fdStatus {};
    struct statfs64 fdStatus64 {};
    struct statvfs fdVfs {};
    struct statvfs64 fdVfs64 {};
    const bool told = ::fstatfs(fd, &fdStatus) == 0 && ::fstatfs64(fd, &fdStatus64) == 0
                      && ::fstatvfs(fd, &fdVfs) == 0 && ::fstatvfs64(fd, &fdVfs64) == 0;
    const long fdLimit = ::fpathconf(fd, _PC_NAME_MAX);
    ::close(fd);
    QVERIFY(told);
    QCOMPARE(long(fdStatus.f_type), type);
    QCOMPARE(long(fdStatus.f_namelen), limit);
    QCOMPARE(long(fdStatus64.f_type), type);
    QCOMPARE(long(fdVfs.f_namemax), limit);
    QCOMPARE(long(fdVfs64.f_namemax), limit);
    QCOMPARE(fdLimit, limit);
}

void tst_ForeignFs::namesItRefuses_data()
{
    QTest::addColumn<QByteArray>("quirks");
    QTest::addColumn<QByteArray>("name"); // its bytes, which need not be UTF-8
    QTest::addColumn<int>("error");       // 0: the file is made

    const QByteArray units = "units=255";
    const auto utf8 = [](const char* text, int times) { return QByteArray(text).repeated(times); };
    QTest::newRow("the disk underneath: 255 bytes") << QByteArray() << utf8("あ", 100) + ".mp3" << ENAMETOOLONG;
    QTest::newRow("104 units, 304 bytes") << units << utf8("あ", 100) + ".mp3" << 0;
    QTest::newRow("255 units, 765 bytes") << units << utf8("あ", 255) << 0;
    QTest::newRow("256 units of あ") << units << utf8("あ", 256) << ENAMETOOLONG;
    QTest::newRow("255 units of ASCII") << units << utf8("a", 255) << 0;
    QTest::newRow("256 units of ASCII") << units << utf8("a", 256) << ENAMETOOLONG;
    QTest::newRow("beyond U+FFFF: two units each, 255") << units << utf8("😀", 127) + "a" << 0;
    QTest::newRow("beyond U+FFFF: two units each, 256") << units << utf8("😀", 128) << ENAMETOOLONG;
    QTest::newRow("a limit of 3 units, 9 bytes") << QByteArrayLiteral("units=3") << utf8("あ", 3) << 0;
    QTest::newRow("a limit of 3 units, 4 of them") << QByteArrayLiteral("units=3") << utf8("あ", 4) << ENAMETOOLONG;
    QTest::newRow("no UTF-8: a unit a byte, 10") << QByteArrayLiteral("units=10") << utf8("\xff", 10) << 0;
    QTest::newRow("no UTF-8: a unit a byte, 11") << QByteArrayLiteral("units=10") << utf8("\xff", 11) << ENAMETOOLONG;
    QTest::newRow("an overlong slash: two units") << QByteArrayLiteral("units=1") << QByteArray("\xc0\xaf")
                                                  << ENAMETOOLONG;
    QTest::newRow("a half surrogate: three units") << QByteArrayLiteral("units=2") << QByteArray("\xed\xa0\x80")
                                                   << ENAMETOOLONG;
    QTest::newRow("units alone: 255") << QByteArrayLiteral("units") << utf8("あ", 255) << 0;

    const QByteArray windows = "windows-names";
    for (const char* device : {"aux", "AUX.mp3", "Nul.tar.gz", "con", "prn.wav", "com1", "COM9.txt", "lpt1", "Lpt9.x"})
        QTest::addRow("device name %s", device) << windows << QByteArray(device) << EINVAL;
    for (const char* name : {"auxiliary.mp3", "console.wav", ".aux.mp3.partial-1-abcd1234", "com10", "lpt0", "com.mp3",
                             "nul_.mp3", "café.mp3", ".hidden"})
        QTest::addRow("ordinary name %s", name) << windows << QByteArray(name) << 0;
    for (const char reserved : {'"', '*', ':', '<', '>', '?', '\\', '|', '\t', '\x01', '\x1f'})
        QTest::addRow("holding 0x%02x", reserved) << windows << "a" + QByteArray(1, reserved) + "b.mp3" << EINVAL;
    QTest::newRow("ending in a space") << windows << QByteArray("song.mp3 ") << EINVAL;
    QTest::newRow("ending in a dot") << windows << QByteArray("song.") << EINVAL;
    QTest::newRow("a device name, without windows-names") << QByteArray() << QByteArray("aux.mp3") << 0;
    QTest::newRow("a question mark, without windows-names") << QByteArray() << QByteArray("a?b.mp3") << 0;
}

// A file is made under a name the file system holds, and refused under another with the
// errno it gives, nothing made.
void tst_ForeignFs::namesItRefuses()
{
    QFETCH(QByteArray, quirks);
    QFETCH(QByteArray, name);
    QFETCH(int, error);
    const ov::test::ForeignFileSystem fileSystem(m_dir->path(), quirks);
    const QByteArray file = rawPath(name);

    errno = 0;
    const int fd = ::open(file.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    const int given = errno;
    if (fd >= 0)
        ::close(fd);
    if (error) {
        QCOMPARE(fd, -1);
        QCOMPARE(given, error);
        QVERIFY(rawEntries(m_dir->path()).isEmpty());
        return;
    }
    QVERIFY2(fd >= 0, strerror(given));
    struct stat status {};
    QCOMPARE(::lstat(file.constData(), &status), 0);
    QVERIFY(S_ISREG(status.st_mode));
    QCOMPARE(rawEntries(m_dir->path()), QByteArrayList{name});
    QCOMPARE(::unlink(file.constData()), 0);
}

namespace {

// The ways the program, or a child of it, makes an entry under a name.
enum class Way {
    Open,
    Creat,
    Mkdir,
    Mkdirat,
    Symlink,
    Rename,
    Renameat,
    Renameat2,
    Renameat2NoReplace,
    Link,
    Linkat,
    QFileOpen,
    QDirMkdir,
    QFileRename,
    QFileLink,
    QFileCopy,
};

// The entry is made in `folder` under `name` (the way's sources are `folder`/source.mp3);
// 0 where it is, else the errno (or -1 where the way tells no errno).
int make(Way way, const QString& folder, const QByteArray& name)
{
    const QByteArray base = QFile::encodeName(folder);
    const QByteArray target = base + '/' + name;
    const QByteArray source = base + "/source.mp3";
    const QString qTarget = QFile::decodeName(target);
    const QString qSource = QFile::decodeName(source);
    const auto told = [](bool done) { return done ? 0 : (errno ? errno : -1); };
    const auto atFolder = [&](const std::function<int(int)>& call) {
        const int dirfd = ::open(base.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int result = call(dirfd);
        const int given = errno;
        ::close(dirfd);
        errno = given;
        return result;
    };
    errno = 0;
    switch (way) {
    case Way::Open: {
        const int fd = ::open(target.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        const int given = errno;
        if (fd >= 0)
            ::close(fd);
        return fd >= 0 ? 0 : given;
    }
    case Way::Creat: {
        const int fd = ::creat(target.constData(), 0644);
        const int given = errno;
        if (fd >= 0)
            ::close(fd);
        return fd >= 0 ? 0 : given;
    }
    case Way::Mkdir:
        return told(::mkdir(target.constData(), 0755) == 0);
    case Way::Mkdirat:
        return told(atFolder([&](int dirfd) { return ::mkdirat(dirfd, name.constData(), 0755); }) == 0);
    case Way::Symlink:
        return told(::symlink("source.mp3", target.constData()) == 0);
    case Way::Rename:
        return told(::rename(source.constData(), target.constData()) == 0);
    case Way::Renameat:
        return told(atFolder([&](int dirfd) { return ::renameat(dirfd, "source.mp3", dirfd, name.constData()); }) == 0);
    case Way::Renameat2:
        return told(::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), 0) == 0);
    case Way::Renameat2NoReplace:
        return told(::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0);
    case Way::Link:
        return told(::link(source.constData(), target.constData()) == 0);
    case Way::Linkat:
        return told(
            atFolder([&](int dirfd) { return ::linkat(dirfd, "source.mp3", dirfd, name.constData(), 0); }) == 0);
    case Way::QFileOpen: {
        QFile file(qTarget);
        return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ? 0 : -1;
    }
    case Way::QDirMkdir:
        return QDir(folder).mkdir(QFile::decodeName(name)) ? 0 : -1;
    case Way::QFileRename:
        return QFile::rename(qSource, qTarget) ? 0 : -1;
    case Way::QFileLink:
        return QFile::link(qSource, qTarget) ? 0 : -1;
    case Way::QFileCopy:
        return QFile::copy(qSource, qTarget) ? 0 : -1;
    }
    return -1;
}

bool moves(Way way)
{
    return way == Way::Rename || way == Way::Renameat || way == Way::Renameat2 || way == Way::Renameat2NoReplace
           || way == Way::QFileRename;
}

} // namespace

void tst_ForeignFs::everyWayOfMakingAnEntryIsChecked_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QByteArray>("quirks");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("error"); // 0: made; for a way that tells no errno, any failure

    const struct {
        const char* name;
        Way way;
    } ways[] = {
        {"open", Way::Open},
        {"creat", Way::Creat},
        {"mkdir", Way::Mkdir},
        {"mkdirat", Way::Mkdirat},
        {"symlink", Way::Symlink},
        {"rename", Way::Rename},
        {"renameat", Way::Renameat},
        {"renameat2", Way::Renameat2},
        {"renameat2 no-replace", Way::Renameat2NoReplace},
        {"link", Way::Link},
        {"linkat", Way::Linkat},
        {"QFile::open", Way::QFileOpen},
        {"QDir::mkdir", Way::QDirMkdir},
        {"QFile::rename", Way::QFileRename},
        {"QFile::link", Way::QFileLink},
        {"QFile::copy", Way::QFileCopy},
    };
    const struct {
        const char* name;
        const char* quirks;
        QByteArray entry;
        int error;
    } names[] = {
        {"256 units", "units=255", QByteArray("あ").repeated(256), ENAMETOOLONG},
        {"304 bytes in 104 units", "units=255", QByteArray("あ").repeated(100) + ".mp3", 0},
        {"a device name", "windows-names", "Aux.mp3", EINVAL},
        {"a pipe", "windows-names", "a|b.mp3", EINVAL},
        {"a name starting as a device's", "windows-names", "auxiliary.mp3", 0},
    };
    for (const auto& way : ways) {
        for (const auto& name : names)
            QTest::addRow("%s, %s", way.name, name.name)
                << way.way << QByteArray(name.quirks) << name.entry << name.error;
    }
}

// Each call that makes an entry under a name (of a new file, folder or link, or the target of
// a move or a link) counts the name as the file system does: a name it refuses leaves
// everything as it was, one it holds is made and shown under that name.
void tst_ForeignFs::everyWayOfMakingAnEntryIsChecked()
{
    QFETCH(Way, way);
    QFETCH(QByteArray, quirks);
    QFETCH(QByteArray, name);
    QFETCH(int, error);
    const ov::test::ForeignFileSystem fileSystem(m_dir->path(), quirks);
    QVERIFY(ov::test::writeFile(path(QStringLiteral("source.mp3")), "the source"));
    const QString source = QStringLiteral("source.mp3");
    const QString made = QFile::decodeName(name);

    if (way == Way::QFileRename && error == ENAMETOOLONG)
        expectQtToSeeANameTooLong();
    const int result = make(way, m_dir->path(), name);
    struct stat status {};
    if (error) {
        QVERIFY(result != 0);
        if (result != -1)
            QCOMPARE(result, error);
        QCOMPARE(::lstat(rawPath(name).constData(), &status), -1);
        QCOMPARE(entries(m_dir->path()), QStringList{source});
        QCOMPARE(ov::test::contents(path(source)), QByteArray("the source"));
        return;
    }
    QCOMPARE(result, 0);
    QCOMPARE(::lstat(rawPath(name).constData(), &status), 0);
    QStringList expected{made};
    if (!moves(way))
        expected << source;
    expected.sort();
    QCOMPARE(entries(m_dir->path()), expected);
    if (way != Way::Open && way != Way::Creat && way != Way::QFileOpen && way != Way::Mkdir && way != Way::Mkdirat
        && way != Way::QDirMkdir)
        QCOMPARE(ov::test::contents(path(made)), QByteArray("the source"));
}

void tst_ForeignFs::longNamesAreOrdinaryFiles_data()
{
    // Qt's rename takes renameat2() where it can, link() and unlink() where the file system
    // takes no flags, and rename() where it takes no links either.
    QTest::addColumn<QByteArray>("quirks");
    QTest::newRow("no-replace rename") << QByteArrayLiteral("units=255");
    QTest::newRow("hard links") << QByteArrayLiteral("units=255,no-noreplace");
    QTest::newRow("plain rename") << QByteArrayLiteral("units=255,no-noreplace,no-links");
}

// A name of 100 × "あ" and more, longer than the disk underneath holds, is an ordinary file
// to Qt and the C library: made, listed, read, moved to another long name, to a short one and
// back, and removed; the disk holds it under a short name of its own.
void tst_ForeignFs::longNamesAreOrdinaryFiles()
{
    QFETCH(QByteArray, quirks);
    const QString longName = repeated("あ", 100) + QStringLiteral(".mp3");
    const QString otherLong = repeated("い", 120) + QStringLiteral(".wav");
    const QString shortName = QStringLiteral("song.mp3");
    {
        const ov::test::ForeignFileSystem fileSystem(m_dir->path(), quirks);
        QVERIFY(QFile::encodeName(longName).size() > 255);
        QVERIFY(ov::test::writeFile(path(longName), "music"));
        QVERIFY(QFile::exists(path(longName)));
        QCOMPARE(entries(m_dir->path()), QStringList{longName});
        const QFileInfo info(path(longName));
        QVERIFY(info.isFile());
        QCOMPARE(info.size(), 5);
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(path(longName)).constData(), &status), 0);
        QVERIFY(S_ISREG(status.st_mode));
        QCOMPARE(qint64(status.st_size), 5);
        QCOMPARE(ov::test::contents(path(longName)), QByteArray("music"));
    }
    // Unplayed, the folder is the disk's: only names of 255 bytes at most.
    const QStringList onDisk = entries(m_dir->path());
    QCOMPARE(onDisk.size(), 2);
    for (const QString& name : onDisk)
        QVERIFY2(QFile::encodeName(name).size() <= 255 && name != longName, qPrintable(name));

    const ov::test::ForeignFileSystem fileSystem(m_dir->path(), quirks);
    QVERIFY(QFile::rename(path(longName), path(otherLong)));
    QCOMPARE(entries(m_dir->path()), QStringList{otherLong});
    QCOMPARE(ov::test::contents(path(otherLong)), QByteArray("music"));
    QVERIFY(QFile::rename(path(otherLong), path(shortName)));
    QCOMPARE(entries(m_dir->path()), QStringList{shortName});
    QVERIFY(QFile::rename(path(shortName), path(longName)));
    QCOMPARE(entries(m_dir->path()), QStringList{longName});
    expectQtToSeeANameTooLong();
    QVERIFY(!QFile::rename(path(longName), path(repeated("あ", 256))));
    QCOMPARE(entries(m_dir->path()), QStringList{longName});
    QVERIFY(QFile::remove(path(longName)));
    QVERIFY(!QFile::exists(path(longName)));
    QVERIFY(entries(m_dir->path()).isEmpty());
}

// Long names in the middle of a path, in a link's target and its place, and in children (which
// the stand-in rides along with) are as ordinary; the folder played goes as a whole.
void tst_ForeignFs::longNamesInFoldersLinksAndChildren()
{
    const ov::test::ForeignFileSystem fileSystem(m_dir->path(), "units=255");
    const QString folder = repeated("フ", 90);
    const QString file = folder + QLatin1Char('/') + repeated("あ", 100) + QStringLiteral(".mp3");
    QVERIFY(QDir(m_dir->path()).mkpath(folder));
    QVERIFY(QFileInfo(path(folder)).isDir());
    QVERIFY(ov::test::writeFile(path(file), "music"));
    QCOMPARE(entries(path(folder)), QStringList{QFileInfo(file).fileName()});
    const QString canonicalRoot = QFileInfo(m_dir->path()).canonicalFilePath();
    QCOMPARE(QFileInfo(path(file)).canonicalFilePath(), canonicalRoot + QLatin1Char('/') + file);

    const QString link = repeated("り", 90);
    QVERIFY(QFile::link(path(file), path(link)));
    QVERIFY(QFileInfo(path(link)).isSymLink());
    QCOMPARE(QFileInfo(path(link)).symLinkTarget(), path(file));
    QCOMPARE(ov::test::contents(path(link)), QByteArray("music"));
    QStringList both{folder, link};
    both.sort();
    QCOMPARE(entries(m_dir->path()), both);

    QProcess list;
    list.start(QStringLiteral("/bin/ls"), {QStringLiteral("-1A"), path(folder)});
    QVERIFY(ov::test::finishes(list));
    QCOMPARE(QString::fromUtf8(list.readAllStandardOutput()), QFileInfo(file).fileName() + QLatin1Char('\n'));
    QProcess read;
    read.start(QStringLiteral("/bin/cat"), {path(link)});
    QVERIFY(ov::test::finishes(read));
    QCOMPARE(read.readAllStandardOutput(), QByteArray("music"));

    // The index of long names is no entry of the folder, and goes with it.
    QVERIFY(QDir(m_dir->path()).removeRecursively());
    QVERIFY(!QFileInfo::exists(m_dir->path()));
}

// Threads that make long names, two threads each name, while others list the folder: each
// name is written once in the index, and each listing shows whole names of files made, each
// once.
void tst_ForeignFs::longNamesMadeAndListedAtOnce()
{
    constexpr int kMakers = 4;
    constexpr int kEach = 25;
    const ov::test::ForeignFileSystem fileSystem(m_dir->path(), "units=255");
    const auto nameOf = [](int maker, int i) {
        return QByteArray("あ").repeated(90) + QByteArray::number(maker % (kMakers / 2) * 100 + i) + ".mp3";
    };
    std::set<QByteArray> names;
    for (int maker = 0; maker < kMakers; ++maker) {
        for (int i = 0; i < kEach; ++i)
            names.insert(nameOf(maker, i));
    }
    const QByteArray folder = QFile::encodeName(m_dir->path());
    std::vector<int> failures(kMakers + 2, 0);
    std::vector<std::thread> threads;
    for (int maker = 0; maker < kMakers; ++maker) {
        threads.emplace_back([&, maker] {
            for (int i = 0; i < kEach; ++i) {
                const QByteArray file = folder + '/' + nameOf(maker, i);
                const int fd = ::open(file.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
                if (fd < 0)
                    ++failures[maker];
                else
                    ::close(fd);
            }
        });
    }
    for (int lister = kMakers; lister < kMakers + 2; ++lister) {
        threads.emplace_back([&, lister] {
            for (int round = 0; round < 20; ++round) {
                const QByteArrayList listed = rawEntries(m_dir->path());
                const std::set<QByteArray> once(listed.cbegin(), listed.cend());
                if (once.size() != size_t(listed.size()))
                    ++failures[lister];
                for (const QByteArray& name : listed) {
                    if (!names.count(name))
                        ++failures[lister];
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(failures, std::vector<int>(kMakers + 2, 0));
    const QByteArrayList listed = rawEntries(m_dir->path());
    QCOMPARE(std::set<QByteArray>(listed.cbegin(), listed.cend()), names);
    QCOMPARE(listed.size(), int(names.size()));
    QFile index(path(QStringLiteral(".foreignfs-names")));
    QVERIFY(index.open(QIODevice::ReadOnly));
    QCOMPARE(index.readAll().count('\n'), int(names.size()));
}

namespace {

enum class Move { Rename, Renameat, Renameat2, Renameat2NoReplace };

} // namespace

void tst_ForeignFs::renameKeepsWhatIsThere_data()
{
    QTest::addColumn<QByteArray>("quirks");
    QTest::addColumn<Move>("move");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("there"); // "file", "dangling link" or empty
    QTest::addColumn<int>("error");     // 0: moved

    const QByteArray keeps = "rename-keeps";
    const QString song = QStringLiteral("song.mp3");
    const QString file = QStringLiteral("file");
    QTest::newRow("rename onto a file") << keeps << Move::Rename << song << file << EEXIST;
    QTest::newRow("renameat onto a file") << keeps << Move::Renameat << song << file << EEXIST;
    QTest::newRow("renameat2 onto a file") << keeps << Move::Renameat2 << song << file << EEXIST;
    QTest::newRow("onto a link that leads nowhere") << keeps << Move::Rename << song << QStringLiteral("dangling link")
                                                    << EEXIST;
    QTest::newRow("onto a file, EPERM") << QByteArrayLiteral("rename-keeps=EPERM") << Move::Renameat2 << song << file
                                        << EPERM;
    QTest::newRow("onto a long name in use") << QByteArrayLiteral("units=255,rename-keeps") << Move::Rename
                                             << repeated("あ", 100) << file << EEXIST;
    QTest::newRow("rename onto a free name") << keeps << Move::Rename << song << QString() << 0;
    QTest::newRow("renameat2 onto a free name") << keeps << Move::Renameat2 << song << QString() << 0;
    QTest::newRow("onto a free long name") << QByteArrayLiteral("units=255,rename-keeps") << Move::Renameat
                                           << repeated("あ", 100) << QString() << 0;
    QTest::newRow("no-replace onto a free name") << keeps << Move::Renameat2NoReplace << song << QString() << 0;
    QTest::newRow("no-replace onto a file") << keeps << Move::Renameat2NoReplace << song << file << EEXIST;
    QTest::newRow("no-replace, without flags") << keeps + ",no-noreplace" << Move::Renameat2NoReplace << song
                                               << QString() << EINVAL;
    QTest::newRow("a disk's rename replaces") << QByteArray() << Move::Rename << song << file << 0;
}

// rename-keeps refuses a move without flags onto a name in use, as an SFTP mount without the
// POSIX rename extension does, and leaves both where they were; any other move is as before.
void tst_ForeignFs::renameKeepsWhatIsThere()
{
    QFETCH(QByteArray, quirks);
    QFETCH(Move, move);
    QFETCH(QString, target);
    QFETCH(QString, there);
    QFETCH(int, error);
    const ov::test::ForeignFileSystem fileSystem(m_dir->path(), quirks);
    const QString source = QStringLiteral(".song.partial.mp3");
    QVERIFY(ov::test::writeFile(path(source), "the result"));
    if (there == QLatin1String("file"))
        QVERIFY(ov::test::writeFile(path(target), "what was there"));
    else if (there == QLatin1String("dangling link"))
        QVERIFY(QFile::link(path(QStringLiteral("nowhere")), path(target)));
    const QByteArray from = QFile::encodeName(path(source));
    const QByteArray to = QFile::encodeName(path(target));

    errno = 0;
    int result = -1;
    switch (move) {
    case Move::Rename:
        result = ::rename(from.constData(), to.constData());
        break;
    case Move::Renameat:
        result = ::renameat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData());
        break;
    case Move::Renameat2:
        result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), 0);
        break;
    case Move::Renameat2NoReplace:
        result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        break;
    }
    const int given = errno;
    QStringList expected{target};
    if (error) {
        QCOMPARE(result, -1);
        QCOMPARE(given, error);
        QCOMPARE(ov::test::contents(path(source)), QByteArray("the result"));
        if (there == QLatin1String("file"))
            QCOMPARE(ov::test::contents(path(target)), QByteArray("what was there"));
        if (!there.isEmpty())
            expected << source;
        else
            expected = QStringList{source};
    } else {
        QCOMPARE(result, 0);
        QCOMPARE(ov::test::contents(path(target)), QByteArray("the result"));
    }
    expected.sort();
    QCOMPARE(entries(m_dir->path()), expected);
}

void tst_ForeignFs::killAtRename_data()
{
    QTest::addColumn<QByteArray>("quirks");
    QTest::addColumn<int>("sources"); // moved by one mv into a folder
    QTest::addColumn<bool>("killed");
    QTest::addColumn<int>("moved");

    QTest::newRow("the first rename") << QByteArrayLiteral("kill-at-rename=1") << 1 << true << 0;
    QTest::newRow("without a count: the first") << QByteArrayLiteral("kill-at-rename") << 1 << true << 0;
    QTest::newRow("the second rename") << QByteArrayLiteral("kill-at-rename=2") << 2 << true << 1;
    QTest::newRow("past the last rename") << QByteArrayLiteral("kill-at-rename=3") << 2 << false << 2;
}

// The process that makes the K-th rename into the folder is killed by SIGKILL, and that
// rename is not made; the ones before it are.
void tst_ForeignFs::killAtRename()
{
    QFETCH(QByteArray, quirks);
    QFETCH(int, sources);
    QFETCH(bool, killed);
    QFETCH(int, moved);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("into")));
    QStringList arguments;
    for (int i = 0; i < sources; ++i) {
        const QString name = QStringLiteral("%1.mp3").arg(i);
        QVERIFY(ov::test::writeFile(path(name), "a result"));
        arguments << name;
    }
    arguments << QStringLiteral("into");

    QProcess mv;
    mv.setWorkingDirectory(m_dir->path());
    mv.setProcessEnvironment(playedFor(m_dir->path(), quirks));
    mv.start(QStringLiteral("/bin/mv"), arguments);
    QVERIFY(ov::test::finishes(mv));
    if (killed) {
        QCOMPARE(mv.exitStatus(), QProcess::CrashExit);
        QCOMPARE(mv.exitCode(), SIGKILL);
    } else {
        QCOMPARE(mv.exitStatus(), QProcess::NormalExit);
        QCOMPARE(mv.exitCode(), 0);
    }
    QCOMPARE(entries(path(QStringLiteral("into"))).size(), moved);
    QCOMPARE(entries(m_dir->path()).size(), 1 + sources - moved);
}

QTEST_GUILESS_MAIN(tst_ForeignFs)
#include "tst_foreignfs.moc"
