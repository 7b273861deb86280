#include "OutputFiles.h"

#include "DisplayText.h"
#include "EndingOwner.h"
#include "ForeignFileSystem.h"
#include "HiddenNameCases.h"
#include "LockHolder.h"
#include "RunOwner.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

using namespace ov;

namespace {

using ov::test::contents;
using ov::test::writeFile;

// Files of the folder, hidden ones included.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The lock file that a run which has ended leaves beside a hidden file of it: made and
// locked as a run does, and no longer locked.
bool leaveLockFile(const QString& folder, qint64 owner, const QString& token)
{
    RunOwner::Claim claim = RunOwner::Claim::forHiddenName(folder, owner, token);
    const bool made = claim.isHeld();
    claim.abandon();
    return made;
}

QByteArray firstLine(const char* path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
}

QByteArray thisMachine()
{
    const QByteArray machine = firstLine("/etc/machine-id");
    return machine.isEmpty() ? firstLine("/var/lib/dbus/machine-id") : machine;
}

// The type of the file system `folder` is on, as a lock file written there says it (hex).
QByteArray fileSystemOf(const QString& folder)
{
    struct statfs status {};
    if (::statfs(QFile::encodeName(folder).constData(), &status) != 0)
        return "-";
    return QByteArray::number(qulonglong(static_cast<unsigned long>(status.f_type)), 16);
}

// A file system on a disk (or in the memory) of this machine, where this suite usually runs.
bool isLocalDisk(const QByteArray& type)
{
    return QList<QByteArray>{"ef53", "58465342", "9123683e", "1021994", "794c7630"}.contains(type);
}

// What a run's lock file holds in another boot of this machine's id: a machine cloned from
// this one, or this one before it was restarted, writing on a file system of `type`.
QByteArray anotherBoot(const QByteArray& type, const QString& finalName)
{
    return thisMachine() + "\n0a0a0a0a-0000-4000-8000-000000000000\n" + type + '\n'
           + QFile::encodeName(finalName).toPercentEncoding() + '\n';
}

void addKinds(const QList<ov::test::NamedCase>& cases)
{
    for (const auto& c : cases) {
        for (const char* kind : {"partial", "kept"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(c.row), QLatin1String(kind))))
                << c.name << QString::fromLatin1(kind);
    }
}

} // namespace

class tst_OutputFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void absoluteClean_data();
    void absoluteClean();
    void sameFile_data();
    void sameFile();
    void sameFileSetAsksTheDiskAgain();
    void landsOnAny();
    void isTaken();
    void prepareFolder_data();
    void prepareFolder();

    void targetForNewFileAppearsOnlyAtCommit();
    void targetCommitReplacesExistingOnlyAtTheEnd();
    void targetWithoutOverwriteReplacesNothing_data();
    void targetWithoutOverwriteReplacesNothing();
    void targetDiscardKeepsExistingFile();
    void targetDiscardRemovesNewFile();
    void targetOverDanglingLink();
    void targetCommitFailureRemovesTemporary();
    void targetForLongNameStaysWithinTheNameLimit();
    void moveNoReplaceOnEveryFileSystem_data();
    void moveNoReplaceOnEveryFileSystem();
    void moveOverAClaimTakesBackOnlyItsClaim();
    void commitSaysItsTrueCause_data();
    void commitSaysItsTrueCause();
    void temporarySiblingsOfOneOutput_data();
    void temporarySiblingsOfOneOutput();

    void hiddenNamesReadBack_data();
    void hiddenNamesReadBack();
    void hiddenNamesAtTheLimit_data();
    void hiddenNamesAtTheLimit();
    void hiddenNameShortensAsLittleAsNeeded_data();
    void hiddenNameShortensAsLittleAsNeeded();
    void otherNamesAreNotHidden_data();
    void otherNamesAreNotHidden();
    void oddNamesReadBack();
    void hiddenSiblingIsClaimedUntilItIsGone();
    void leftoversOnlyOfRunsKnownToBeGone_data();
    void leftoversOnlyOfRunsKnownToBeGone();
    void keptFileGoesBackIntoItsOwnFolder();
    void keptFileOfAnyLengthGoesBack_data();
    void keptFileOfAnyLengthGoesBack();
    void cleanupReadsWhatTheRunNoted_data();
    void cleanupReadsWhatTheRunNoted();
    void folderDecidesTheNamesItHolds_data();
    void folderDecidesTheNamesItHolds();
    void commitStoppedAtAnyInstant_data();
    void commitStoppedAtAnyInstant();
    void renameThatReplacesNothing_data();
    void renameThatReplacesNothing();

private:
    // Not QTemporaryDir::filePath, which takes ":intro.mp3" for a resource.
    QString path(const QString& relative) const { return OutputFiles::pathIn(m_dir->path(), relative); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_OutputFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_OutputFiles::absoluteClean_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");

    const QString cwd = QDir::currentPath();
    static const struct
    {
        const char* name;
        const char* given;
        const char* relativeToCwd; // nullptr: expected as given
    } cases[] = {
        {"option-like name", "-x.wav", "-x.wav"},
        {"protocol-like name", "pipe:1", "pipe:1"},
        {"file protocol", "file:x.mp3", "file:x.mp3"},
        {"dot steps", "/a/./b/../c.wav", nullptr},
        {"double slashes", "/a//b.wav", nullptr},
        {"empty stays empty", "", nullptr},
    };
    for (const auto& row : cases) {
        QString expected = QString::fromUtf8(row.given);
        if (row.relativeToCwd)
            expected = cwd + QLatin1Char('/') + QString::fromUtf8(row.relativeToCwd);
        else if (!expected.isEmpty())
            expected = QDir::cleanPath(expected);
        QTest::newRow(row.name) << QString::fromUtf8(row.given) << expected;
    }
}

void tst_OutputFiles::absoluteClean()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);
    const QString result = OutputFiles::absoluteClean(given);
    QCOMPARE(result, expected);
    if (!result.isEmpty())
        QVERIFY(result.startsWith(QLatin1Char('/')));
}

void tst_OutputFiles::sameFile_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    // Layout made in sameFile(): src/a.wav, src/b.wav, src/hard.wav (hard link to a.wav),
    // src/soft.wav (symbolic link to a.wav), linked -> src (a linked folder), out/ (empty),
    // src/other.wav (no row's file).
    static const struct
    {
        const char* name;
        const char* first;
        const char* second;
        bool same;
    } cases[] = {
        {"identical spelling", "src/a.wav", "src/a.wav", true},
        {"hard link", "src/hard.wav", "src/a.wav", true},
        {"symbolic link", "src/soft.wav", "src/a.wav", true},
        {"dot spelling", "src/./a.wav", "src/a.wav", true},
        {"dot-dot spelling", "out/../src/a.wav", "src/a.wav", true},
        {"through a linked folder", "linked/a.wav", "src/a.wav", true},
        {"missing output beside the source", "src/new.mp3", "src/a.wav", false},
        {"missing output through a linked folder", "linked/new.mp3", "src/new.mp3", true},
        {"missing output, missing folder", "nowhere/a.wav", "src/a.wav", false},
        {"different files", "src/b.wav", "src/a.wav", false},
        {"different letter case is another file here", "src/A.wav", "src/a.wav", false},
        {"empty path", "", "src/a.wav", false},
    };
    for (const auto& row : cases)
        QTest::newRow(row.name) << QString::fromUtf8(row.first) << QString::fromUtf8(row.second)
                                << row.same;
}

void tst_OutputFiles::sameFile()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);

    QVERIFY(QDir().mkpath(path(QStringLiteral("src"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("out"))));
    QVERIFY(writeFile(path(QStringLiteral("src/a.wav")), "a"));
    QVERIFY(writeFile(path(QStringLiteral("src/b.wav")), "b"));
    QCOMPARE(::link(QFile::encodeName(path(QStringLiteral("src/a.wav"))).constData(),
                    QFile::encodeName(path(QStringLiteral("src/hard.wav"))).constData()),
             0);
    QVERIFY(QFile::link(path(QStringLiteral("src/a.wav")), path(QStringLiteral("src/soft.wav"))));
    QVERIFY(QFile::link(path(QStringLiteral("src")), path(QStringLiteral("linked"))));
    QVERIFY(writeFile(path(QStringLiteral("src/other.wav")), "o"));

    const auto full = [this](const QString& relative) {
        return relative.isEmpty() ? QString() : m_dir->path() + QLatin1Char('/') + relative;
    };
    QCOMPARE(OutputFiles::isSameFile(full(first), full(second)), same);
    QCOMPARE(OutputFiles::isSameFile(full(second), full(first)), same);
    // A set resolved once says the same of each, either way round, among other files.
    for (const auto& [member, asked] : {std::pair(first, second), std::pair(second, first)}) {
        OutputFiles::SameFileSet set;
        set.add(full(QStringLiteral("src/other.wav")));
        set.add(full(member));
        set.add(full(QStringLiteral("nowhere/other.wav")));
        QCOMPARE(set.holdsSameFileAs(full(asked)), same);
    }
}

// The set keeps what its files were when they were added, but a file found by its device
// and inode alone is asked of the disk again: one that is gone (its inode free for a new
// file) or moved away is no longer there.
void tst_OutputFiles::sameFileSetAsksTheDiskAgain()
{
    QVERIFY(writeFile(path(QStringLiteral("a.wav")), "a"));
    QVERIFY(writeFile(path(QStringLiteral("b.wav")), "b"));
    OutputFiles::SameFileSet set;
    set.add(path(QStringLiteral("a.wav")));
    set.add(path(QStringLiteral("b.wav")));
    set.add(path(QStringLiteral("later.wav"))); // not there yet
    QVERIFY(set.holdsSameFileAs(path(QStringLiteral("a.wav"))));

    // a.wav's file now lives under another name only: a new output there is not a source.
    QVERIFY(QFile::rename(path(QStringLiteral("a.wav")), path(QStringLiteral("moved.wav"))));
    QVERIFY(!set.holdsSameFileAs(path(QStringLiteral("moved.wav"))));
    QVERIFY(!OutputFiles::isSameFile(path(QStringLiteral("moved.wav")), path(QStringLiteral("a.wav"))));
    // Its name still is: an output there would take the place the source was read from.
    QVERIFY(set.holdsSameFileAs(path(QStringLiteral("a.wav"))));
    // A second name of a file that is still there is found by its inode.
    QCOMPARE(::link(QFile::encodeName(path(QStringLiteral("b.wav"))).constData(),
                    QFile::encodeName(path(QStringLiteral("hard.wav"))).constData()),
             0);
    QVERIFY(set.holdsSameFileAs(path(QStringLiteral("hard.wav"))));
    // A name that had no file when it was added is one by its name, once there as before.
    QVERIFY(set.holdsSameFileAs(path(QStringLiteral("later.wav"))));
    QVERIFY(writeFile(path(QStringLiteral("later.wav")), "l"));
    QVERIFY(set.holdsSameFileAs(path(QStringLiteral("./later.wav"))));
    QVERIFY(!set.holdsSameFileAs(QString()));
    QVERIFY(!OutputFiles::SameFileSet().holdsSameFileAs(path(QStringLiteral("b.wav"))));
}

void tst_OutputFiles::landsOnAny()
{
    QVERIFY(writeFile(path(QStringLiteral("a.wav")), "a"));
    QVERIFY(writeFile(path(QStringLiteral("a.mp3")), "m"));
    const QStringList inputs{path(QStringLiteral("a.wav")), path(QStringLiteral("a.mp3"))};
    // One item's output on another item's source.
    QVERIFY(OutputFiles::landsOnAny(path(QStringLiteral("./a.mp3")), inputs));
    QVERIFY(!OutputFiles::landsOnAny(path(QStringLiteral("a.ogg")), inputs));
    QVERIFY(!OutputFiles::landsOnAny(path(QStringLiteral("a.mp3")), {}));
}

void tst_OutputFiles::isTaken()
{
    QVERIFY(writeFile(path(QStringLiteral("file.wav")), "x"));
    QVERIFY(QFile::link(path(QStringLiteral("gone.wav")), path(QStringLiteral("dangling.wav"))));
    QVERIFY(OutputFiles::isTaken(path(QStringLiteral("file.wav"))));
    QVERIFY(OutputFiles::isTaken(m_dir->path()));
    QVERIFY(OutputFiles::isTaken(path(QStringLiteral("dangling.wav"))));
    QVERIFY(!OutputFiles::isTaken(path(QStringLiteral("free.wav"))));
}

void tst_OutputFiles::prepareFolder_data()
{
    QTest::addColumn<QString>("typed"); // "$tmp" stands for the temporary folder
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("expected"); // the folder handed back, or the message's path

    static const struct
    {
        const char* name;
        const char* typed;
        bool accepted;
        const char* expected;
    } cases[] = {
        {"existing folder", "$tmp", true, "$tmp"},
        {"new nested folder is created", "$tmp/new/deeper", true, "$tmp/new/deeper"},
        {"blanks around are trimmed", "  $tmp/out  ", true, "$tmp/out"},
        {"dot steps are cleaned", "$tmp/a/../out/.", true, "$tmp/out"},
        {"empty is refused", "", false, ""},
        {"blank is refused", "   ", false, ""},
        {"relative is refused", "out", false, "out"},
        {"option-like relative is refused", "-x", false, "-x"},
        {"a file in the way is refused", "$tmp/file.txt", false, "$tmp/file.txt"},
        {"below a file is refused", "$tmp/file.txt/sub", false, "$tmp/file.txt/sub"},
    };
    for (const auto& row : cases)
        QTest::newRow(row.name) << QString::fromUtf8(row.typed) << row.accepted
                                << QString::fromUtf8(row.expected);
}

void tst_OutputFiles::prepareFolder()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, expected);
    typed.replace(QLatin1String("$tmp"), m_dir->path());
    expected.replace(QLatin1String("$tmp"), m_dir->path());
    QVERIFY(writeFile(path(QStringLiteral("file.txt")), "x"));

    QString folder = QStringLiteral("untouched");
    QString error;
    QCOMPARE(OutputFiles::prepareFolder(typed, &folder, &error), accepted);
    if (accepted) {
        QCOMPARE(folder, expected);
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(error.isEmpty());
    } else {
        QCOMPARE(folder, QStringLiteral("untouched"));
        QCOMPARE(error, QStringLiteral("Unable to create output folder: %1").arg(DisplayText::isolated(expected)));
        // A relative folder is not created below the working directory either.
        if (!typed.trimmed().isEmpty() && !QDir::isAbsolutePath(typed.trimmed()))
            QVERIFY(!QFileInfo::exists(typed.trimmed()));
    }
    // Neither result pointer is required.
    QCOMPARE(OutputFiles::prepareFolder(typed, nullptr, nullptr), accepted);
}

void tst_OutputFiles::targetForNewFileAppearsOnlyAtCommit()
{
    // A program killed mid-job leaves at most a hidden temporary file, never a cut-off file
    // under the real name.
    const QString final = path(QStringLiteral("out.mp3"));
    OutputTarget target(final, false);
    QVERIFY(!target.existedBefore());
    QVERIFY(QFileInfo(target.writePath()).fileName().startsWith(QStringLiteral(".out.partial-")));
    QCOMPARE(QFileInfo(target.writePath()).suffix(), QStringLiteral("mp3"));
    QCOMPARE(target.finalPath(), final);
    QVERIFY(writeFile(target.writePath(), "new"));
    QVERIFY(!QFileInfo::exists(final));
    QString error;
    QVERIFY(target.commit(&error));
    QCOMPARE(contents(final), QByteArray("new"));
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("out.mp3")});

    // A file that took the free name while the job ran is not replaced.
    const QString raced = path(QStringLiteral("raced.wav"));
    OutputTarget late(raced, true);
    QVERIFY(writeFile(late.writePath(), "ours"));
    QVERIFY(writeFile(raced, "someone else's"));
    QVERIFY(!late.commit(&error));
    QVERIFY(error.contains(raced));
    QCOMPARE(contents(raced), QByteArray("someone else's"));
    QVERIFY(!QFileInfo::exists(late.writePath()));
}

void tst_OutputFiles::targetCommitReplacesExistingOnlyAtTheEnd()
{
    const QString final = path(QStringLiteral("song.final.mp3"));
    QVERIFY(writeFile(final, "old"));
    OutputTarget target(final, true);
    QVERIFY(target.existedBefore());
    QVERIFY(target.writePath() != final);
    // Beside the final file, keeping the extension (ffmpeg picks the muxer by it).
    QCOMPARE(QFileInfo(target.writePath()).absolutePath(), m_dir->path());
    QCOMPARE(QFileInfo(target.writePath()).suffix(), QStringLiteral("mp3"));
    QVERIFY(!QFileInfo::exists(target.writePath()));

    QVERIFY(writeFile(target.writePath(), "new"));
    QCOMPARE(contents(final), QByteArray("old"));
    QVERIFY(target.commit());
    QCOMPARE(contents(final), QByteArray("new"));
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("song.final.mp3")});
}

void tst_OutputFiles::targetWithoutOverwriteReplacesNothing_data()
{
    QTest::addColumn<bool>("before"); // the file is there when the target is made, else it comes meanwhile
    QTest::newRow("there from the start") << true;
    QTest::newRow("came meanwhile") << false;
}

// Without overwrite no file under the name is the run's to replace, whenever it came: the
// result is not put in place, and the file stays as it was. The finished result waits for
// another name, and goes there without replacing anything either.
void tst_OutputFiles::targetWithoutOverwriteReplacesNothing()
{
    QFETCH(bool, before);
    const QString final = path(QStringLiteral("song.mp3"));
    if (before)
        QVERIFY(writeFile(final, "the user's file"));
    OutputTarget target(final, false);
    QVERIFY(!target.existedBefore());
    QVERIFY(writeFile(target.writePath(), "new"));
    if (!before)
        QVERIFY(writeFile(final, "the user's file"));
    QString error;
    QVERIFY(!target.commit(&error));
    QCOMPARE(error, QStringLiteral("Another file took the name %1 while the job ran.")
                        .arg(ov::DisplayText::isolated(final)));
    QVERIFY(target.nameTaken());
    QCOMPARE(contents(final), QByteArray("the user's file"));
    QCOMPARE(contents(target.writePath()), QByteArray("new"));

    // The next name is taken too by the time the result gets there.
    const QString next = path(QStringLiteral("song (2).mp3"));
    target.retarget(next);
    QVERIFY(writeFile(next, "another one"));
    QVERIFY(!target.commit(&error));
    QVERIFY(target.nameTaken());
    const QString free = path(QStringLiteral("song (3).mp3"));
    target.retarget(free);
    QVERIFY2(target.commit(&error), qPrintable(error));
    QVERIFY(!target.nameTaken());
    QCOMPARE(target.finalPath(), free);
    QCOMPARE(contents(free), QByteArray("new"));
    QCOMPARE(contents(final), QByteArray("the user's file"));
    QCOMPARE(contents(next), QByteArray("another one"));
    QCOMPARE(entries(m_dir->path()),
             (QStringList{QStringLiteral("song (2).mp3"), QStringLiteral("song (3).mp3"), QStringLiteral("song.mp3")}));

    // A result that finds no other name is discarded as any other.
    OutputTarget unplaced(final, false);
    QVERIFY(writeFile(unplaced.writePath(), "newer"));
    QVERIFY(!unplaced.commit(&error));
    unplaced.discard();
    QCOMPARE(entries(m_dir->path()).size(), 3);
}

void tst_OutputFiles::targetDiscardKeepsExistingFile()
{
    const QString final = path(QStringLiteral("keep.flac"));
    QVERIFY(writeFile(final, QByteArray(1000, 'k')));
    OutputTarget target(final, true);
    // ffmpeg truncates its output before it fails.
    QVERIFY(writeFile(target.writePath(), QByteArray()));
    target.discard();
    QCOMPARE(contents(final), QByteArray(1000, 'k'));
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("keep.flac")});

    // A run that never wrote anything leaves the same.
    OutputTarget untouched(final, true);
    untouched.discard();
    QCOMPARE(contents(final), QByteArray(1000, 'k'));
}

void tst_OutputFiles::targetDiscardRemovesNewFile()
{
    const QString final = path(QStringLiteral("partial.ogg"));
    OutputTarget target(final, false);
    QVERIFY(writeFile(target.writePath(), "half"));
    target.discard();
    QVERIFY(!QFileInfo::exists(final));
    QVERIFY(entries(m_dir->path()).isEmpty());

    // A default target names nothing and removes nothing.
    OutputTarget empty;
    empty.discard();
    QVERIFY(empty.commit());
}

void tst_OutputFiles::targetOverDanglingLink()
{
    // Writing through the link would create its target somewhere else.
    const QString elsewhere = path(QStringLiteral("elsewhere.wav"));
    const QString final = path(QStringLiteral("link.wav"));
    QVERIFY(QFile::link(elsewhere, final));
    OutputTarget target(final, true);
    QVERIFY(target.existedBefore());
    QVERIFY(target.writePath() != final);
    target.discard();
    QVERIFY(QFileInfo(final).isSymLink());

    OutputTarget second(final, true);
    QVERIFY(writeFile(second.writePath(), "new"));
    QVERIFY(second.commit());
    QVERIFY(!QFileInfo(final).isSymLink());
    QCOMPARE(contents(final), QByteArray("new"));
    QVERIFY(!QFileInfo::exists(elsewhere));
}

void tst_OutputFiles::targetCommitFailureRemovesTemporary()
{
    // A folder in the way cannot be replaced by a file.
    const QString final = path(QStringLiteral("folder.mp3"));
    QVERIFY(QDir().mkpath(final));
    OutputTarget target(final, true);
    QVERIFY(writeFile(target.writePath(), "new"));
    QString error;
    QVERIFY(!target.commit(&error));
    QVERIFY(error.contains(final));
    QVERIFY(QFileInfo(final).isDir());
    QVERIFY(!QFileInfo::exists(target.writePath()));
}

void tst_OutputFiles::targetForLongNameStaysWithinTheNameLimit()
{
    // 250 bytes of name: the longest a folder takes is 255.
    const QString name = QString(123, QChar(0x00e9)) + QStringLiteral(".mp3");
    QCOMPARE(QFile::encodeName(name).size(), 250);
    const QString final = path(name);
    QVERIFY(writeFile(final, "old"));
    OutputTarget target(final, true);
    QVERIFY(target.writePath() != final);
    QVERIFY(QFile::encodeName(QFileInfo(target.writePath()).fileName()).size() <= 255);
    QCOMPARE(QFileInfo(target.writePath()).suffix(), QStringLiteral("mp3"));
    QVERIFY(writeFile(target.writePath(), "new"));
    QVERIFY(target.commit());
    QCOMPARE(contents(final), QByteArray("new"));

    // Characters beyond the basic plane are shortened whole, never split in two.
    const QString emoji = QString::fromUtf8("\U0001F3B5");
    QString wide;
    while (QFile::encodeName(wide + emoji + QStringLiteral(".mp3")).size() <= 250)
        wide += emoji;
    const QString widePath = path(wide + QStringLiteral(".mp3"));
    QVERIFY(writeFile(widePath, "old"));
    const QString partial = QFileInfo(OutputTarget(widePath, true).writePath()).fileName();
    QVERIFY(QFile::encodeName(partial).size() <= 255);
    QCOMPARE(QFile::decodeName(QFile::encodeName(partial)), partial);
    QVERIFY(partial.startsWith(QStringLiteral(".") + emoji));
    QVERIFY(partial.mid(1).section(QStringLiteral(".partial-"), 0, 0).size() % 2 == 0);
}

void tst_OutputFiles::moveNoReplaceOnEveryFileSystem_data()
{
    QTest::addColumn<QByteArray>("quirks");
    QTest::newRow("the machine's own disk") << QByteArray();
    QTest::newRow("no no-replace rename, hard links") << QByteArrayLiteral("no-noreplace");
    // A VirtualBox shared folder, a FAT image through FUSE.
    QTest::newRow("neither a no-replace rename nor hard links")
        << QByteArray(ov::test::ForeignFileSystem::kWithoutNoReplaceOrLinks);
}

// A result goes under a free name on any file system, and never over anything that is there:
// a file, a folder, a link that leads nowhere.
void tst_OutputFiles::moveNoReplaceOnEveryFileSystem()
{
    QFETCH(QByteArray, quirks);
    const QString result = path(QStringLiteral(".song.partial.mp3"));
    const QString final = path(QStringLiteral("song.mp3"));
    QVERIFY(writeFile(result, "the result"));
    const ov::test::ForeignFileSystem fileSystem(m_dir->path(), quirks);

    QVERIFY(OutputFiles::moveNoReplace(result, final));
    QCOMPARE(contents(final), QByteArray("the result"));
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("song.mp3")});

    const QString second = path(QStringLiteral(".second.partial.mp3"));
    QVERIFY(writeFile(second, "a second result"));
    errno = 0;
    QVERIFY(!OutputFiles::moveNoReplace(second, final));
    QCOMPARE(errno, EEXIST);
    QCOMPARE(contents(final), QByteArray("the result"));
    QCOMPARE(contents(second), QByteArray("a second result"));

    const QString folder = path(QStringLiteral("folder.mp3"));
    QVERIFY(QDir().mkdir(folder));
    const QString dangling = path(QStringLiteral("dangling.mp3"));
    QVERIFY(QFile::link(path(QStringLiteral("nowhere.mp3")), dangling));
    for (const QString& taken : {folder, dangling}) {
        errno = 0;
        QVERIFY(!OutputFiles::moveNoReplace(second, taken));
        QCOMPARE(errno, EEXIST);
    }
    QVERIFY(QFileInfo(folder).isDir() && QDir(folder).isEmpty());
    QVERIFY(QFileInfo(dangling).isSymLink() && !QFileInfo::exists(path(QStringLiteral("nowhere.mp3"))));
    QCOMPARE(contents(second), QByteArray("a second result"));
}

// Where the rename over the claimed name fails, the name is free again, and the result is
// where it was, for its owner to discard.
void tst_OutputFiles::moveOverAClaimTakesBackOnlyItsClaim()
{
    const QString result = path(QStringLiteral(".song.partial.mp3"));
    const QString final = path(QStringLiteral("song.mp3"));
    QVERIFY(writeFile(result, "the result"));
    const ov::test::ForeignFileSystem fileSystem(
        m_dir->path(), QByteArray(ov::test::ForeignFileSystem::kWithoutNoReplaceOrLinks) + ",moves-fail=ENOSPC");
    errno = 0;
    QVERIFY(!OutputFiles::moveNoReplace(result, final));
    QCOMPARE(errno, ENOSPC);
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral(".song.partial.mp3")});
    QCOMPARE(contents(result), QByteArray("the result"));
}

void tst_OutputFiles::commitSaysItsTrueCause_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing"); // overwrite on, a file under the name
    QTest::addColumn<QByteArray>("quirks");
    // "%1": the final path as it is on disk (FailureText sets it apart to show it); "%2": the
    // name, set apart.
    QTest::addColumn<QString>("cause");

    const QByteArray foreign = ov::test::ForeignFileSystem::kWithoutNoReplaceOrLinks;
    const QString unsaved = QStringLiteral("The finished file could not be saved as %1: ");
    QTest::newRow("the disk fills, new file")
        << QStringLiteral("song.mp3") << false << foreign + ",moves-fail=ENOSPC"
        << unsaved + QStringLiteral("No space left on device.");
    QTest::newRow("the disk fails, on the machine's own disk")
        << QStringLiteral("song.mp3") << false << QByteArrayLiteral("moves-fail=EIO")
        << unsaved + QStringLiteral("Input/output error.");
    QTest::newRow("permission, over an existing file")
        << QStringLiteral("song.mp3") << true << QByteArrayLiteral("moves-fail=EACCES")
        << unsaved + QStringLiteral("Permission denied.");
    QTest::newRow("a name the file system refuses")
        << QStringLiteral("a:b.mp3") << false << foreign + ",refuse-colon=EINVAL"
        << QStringLiteral("The output folder's file system does not allow the name %2.");
}

// A result that cannot be put in place says why, in the system's words, never that a file
// was to be replaced where none was; what was under the name stays as it was, and the
// result goes.
void tst_OutputFiles::commitSaysItsTrueCause()
{
    QFETCH(QString, name);
    QFETCH(bool, existing);
    QFETCH(QByteArray, quirks);
    QFETCH(QString, cause);
    const QString final = path(name);
    if (existing)
        QVERIFY(writeFile(final, "the user's file"));
    OutputTarget target(final, existing);
    QVERIFY(writeFile(target.writePath(), "the result"));
    QString error;
    {
        const ov::test::ForeignFileSystem fileSystem(m_dir->path(), quirks);
        QVERIFY(!target.commit(&error));
    }
    cause.replace(QLatin1String("%1"), final);
    cause.replace(QLatin1String("%2"), ov::DisplayText::isolated(name));
    QCOMPARE(error, cause);
    QVERIFY(!target.nameTaken());
    target.discard();
    QCOMPARE(entries(m_dir->path()), existing ? QStringList{name} : QStringList());
    if (existing)
        QCOMPARE(contents(final), QByteArray("the user's file"));
}

void tst_OutputFiles::temporarySiblingsOfOneOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("sibling");
    QTest::addColumn<bool>("belongs");
    const QString longBase = QString(230, QLatin1Char('s'));
    // ".<230 s>_instrumental.partial-123-0a1b2c3d.mp3" would pass 255 bytes: shortened to
    // the 255 bytes that fit.
    const QString shortened = QStringLiteral(".%1.partial-123-0a1b2c3d.mp3").arg(QString(229, QLatin1Char('s')));
    static const struct
    {
        const char* name;
        const char* output;
        const char* sibling;
        bool belongs;
    } cases[] = {
        {"its own", "long.mp3", ".long.partial-123-0a1b2c3d.mp3", true},
        {"another output's that begins alike", "long.mp3", ".long_vocals.partial-123-0a1b2c3d.mp3", false},
        {"a shorter output's", "long_vocals.mp3", ".long.partial-123-0a1b2c3d.mp3", false},
        {"another extension", "long.mp3", ".long.partial-123-0a1b2c3d.wav", false},
        {"no extension", "long", ".long.partial-123-0a1b2c3d", true},
        {"a kept file", "long.mp3", ".long.kept-123-0a1b2c3d.mp3", false},
        {"the older shape, without an owner", "long.mp3", ".long.partial-0a1b2c3d.mp3", false},
        {"wildcards in the name", "[Live] *.mp3", ".[Live] *.partial-123-0a1b2c3d.mp3", true},
        {"wildcards not matched as such", "[Live] a.mp3", ".[Live] *.partial-123-0a1b2c3d.mp3", false},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QString::fromUtf8(c.output) << QString::fromUtf8(c.sibling) << c.belongs;
    QTest::newRow("shortened to fit") << longBase + QStringLiteral("_instrumental.mp3") << shortened << true;
    QTest::newRow("shortened, another output") << QStringLiteral("other.mp3") << shortened << false;
    // The dot at the end is the name's own: "a.b." and "a.b" are two outputs.
    QTest::newRow("trailing dot") << QStringLiteral("a.b.") << QStringLiteral(".a.b.partial-123-0a1b2c3d.") << true;
    QTest::newRow("trailing dot, the name without it")
        << QStringLiteral("a.b") << QStringLiteral(".a.b.partial-123-0a1b2c3d.") << false;
    QTest::newRow("line feed in the name")
        << QStringLiteral("a\nb.mp3") << QStringLiteral(".a\nb.partial-123-0a1b2c3d.mp3") << true;
}

// Cleanup after one output looks only at that output's partial files: a partial file of
// "long_vocals.mp3" is never taken for one of "long.mp3", and only a name at the length
// limit is matched by the part of the base it kept.
void tst_OutputFiles::temporarySiblingsOfOneOutput()
{
    QFETCH(QString, output);
    QFETCH(QString, sibling);
    QFETCH(bool, belongs);
    QVERIFY(writeFile(path(sibling), "half"));
    QCOMPARE(OutputFiles::temporarySiblings(path(output)),
             belongs ? QStringList{path(sibling)} : QStringList());
}

void tst_OutputFiles::hiddenNamesReadBack_data()
{
    QTest::addColumn<QString>("finalName");
    QTest::addColumn<QString>("kind");
    addKinds(ov::test::outputNamesThatReadBack());
}

// Every hidden name the program writes reads back to the very output name, so cleanup finds
// the partial files of an output and puts a kept file back under its own name.
void tst_OutputFiles::hiddenNamesReadBack()
{
    QFETCH(QString, finalName);
    QFETCH(QString, kind);
    const QString name = OutputFiles::hiddenName(finalName, kind, 4321, QStringLiteral("0a1b2c3d"));
    OutputFiles::HiddenName parsed;
    QVERIFY2(OutputFiles::parseHiddenName(name, &parsed), qPrintable(name));
    QCOMPARE(parsed.finalName(), finalName);
    QCOMPARE(parsed.kind, kind);
    QCOMPARE(parsed.owner, qint64(4321));
    QCOMPARE(parsed.token, QStringLiteral("0a1b2c3d"));
    QVERIFY(!parsed.maybeShortened);

    // On disk too: the file of that name is the output's partial file, and no other's.
    QVERIFY(writeFile(path(name), "half"));
    QVERIFY(entries(m_dir->path()).contains(name));
    const QStringList found = OutputFiles::temporarySiblings(path(finalName));
    QCOMPARE(found, kind == QLatin1String("partial") ? QStringList{path(name)} : QStringList());
}

void tst_OutputFiles::hiddenNamesAtTheLimit_data()
{
    QTest::addColumn<QString>("finalName");
    QTest::addColumn<QString>("kind");
    addKinds(ov::test::outputNamesAtTheLimit());
}

// A name at the limit gets a shortened hidden name that still fits, is still read as one,
// and is still found as the output's partial file.
void tst_OutputFiles::hiddenNamesAtTheLimit()
{
    QFETCH(QString, finalName);
    QFETCH(QString, kind);
    QVERIFY(QFile::encodeName(finalName).size() <= 255);
    const QString name = OutputFiles::hiddenName(finalName, kind, 4321, QStringLiteral("0a1b2c3d"));
    QVERIFY(QFile::encodeName(name).size() <= 255);
    QVERIFY(name.isValidUtf16());
    OutputFiles::HiddenName parsed;
    QVERIFY2(OutputFiles::parseHiddenName(name, &parsed), qPrintable(name));
    QVERIFY(parsed.maybeShortened);
    QVERIFY(finalName.startsWith(parsed.base));
    QVERIFY(finalName.endsWith(parsed.suffix));
    QCOMPARE(parsed.kind, kind);
    QVERIFY(writeFile(path(name), "half"));
    QCOMPARE(OutputFiles::temporarySiblings(path(finalName)),
             kind == QLatin1String("partial") ? QStringList{path(name)} : QStringList());
}

// A hidden name keeps its shape and fits the file system's name limit, its base chopped by
// whole characters only as far as needed.
void tst_OutputFiles::hiddenNameShortensAsLittleAsNeeded_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<bool>("shortened");
    const QString emoji = QString::fromUtf8("\xf0\x9f\x8e\xb5"); // 4 bytes, two UTF-16 units
    QTest::newRow("short") << "Song_vocals" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("fits exactly") << QString(255 - 24, 'a') << false;
    QTest::newRow("one byte over") << QString(255 - 23, 'a') << true;
    QTest::newRow("230-byte song, instrumental") << QString(230, 's') + "_instrumental" << true;
    QTest::newRow("two-byte characters") << QString(120, QChar(0xE9)) + "_vocals" << true;
    QTest::newRow("four-byte characters") << emoji.repeated(60) + "_vocals" << true;
}

void tst_OutputFiles::hiddenNameShortensAsLittleAsNeeded()
{
    QFETCH(QString, baseName);
    QFETCH(bool, shortened);
    const QString name = OutputFiles::hiddenName(baseName + QStringLiteral(".mp3"), QStringLiteral("partial"), 7,
                                                 QStringLiteral("0a1b2c3d"));
    const QByteArray bytes = QFile::encodeName(name);
    QVERIFY2(bytes.size() <= 255, bytes.constData());
    QVERIFY(name.isValidUtf16()); // no half of a surrogate pair
    QCOMPARE(QString::fromUtf8(bytes), name);
    static const QRegularExpression shape(QStringLiteral("^\\.(.*)\\.partial-7-[0-9a-f]{8}\\.mp3$"));
    const QRegularExpressionMatch match = shape.match(name);
    QVERIFY2(match.hasMatch(), qPrintable(name));
    const QString kept = match.captured(1);
    QVERIFY(baseName.startsWith(kept));
    QCOMPARE(kept != baseName, shortened);
    if (shortened) { // one more character would not have fitted
        const int next = baseName.at(kept.size()).isHighSurrogate() ? 2 : 1;
        const QString longer = QStringLiteral(".%1.partial-7-0a1b2c3d.mp3")
                                   .arg(baseName.left(kept.size() + next));
        QVERIFY(QFile::encodeName(longer).size() > 255);
    }
}

void tst_OutputFiles::otherNamesAreNotHidden_data()
{
    QTest::addColumn<QString>("name");
    for (const auto& c : ov::test::namesThatAreNotHidden())
        QTest::newRow(c.row) << c.name;
}

void tst_OutputFiles::otherNamesAreNotHidden()
{
    QFETCH(QString, name);
    QVERIFY(!OutputFiles::parseHiddenName(name, nullptr));
}

// Many generated odd names: each of their hidden names reads back to them.
void tst_OutputFiles::oddNamesReadBack()
{
    QRandomGenerator random(37);
    int tried = 0;
    for (int i = 0; i < 20000; ++i) {
        QString finalName = ov::test::oddFileName(random);
        if (finalName == QLatin1String(".") || finalName == QLatin1String(".."))
            continue;
        // Now and then one at the limit.
        const bool atLimit = i % 10 == 0;
        if (atLimit) {
            while (QFile::encodeName(finalName).size() < 240)
                finalName.prepend(ov::test::oddFileName(random));
            while (QFile::encodeName(finalName).size() > 255)
                finalName.remove(0, finalName.at(0).isHighSurrogate() ? 2 : 1);
        }
        const QString kind = i % 2 ? QStringLiteral("partial") : QStringLiteral("kept");
        const qint64 owner = random.bounded(1, 4194304);
        const QString name = OutputFiles::hiddenName(finalName, kind, owner, QStringLiteral("0123abcd"));
        OutputFiles::HiddenName parsed;
        const QString shown = QString::fromUtf8(QFile::encodeName(finalName).toPercentEncoding());
        QVERIFY2(OutputFiles::parseHiddenName(name, &parsed), qPrintable(shown));
        QCOMPARE(parsed.kind, kind);
        QCOMPARE(parsed.owner, owner);
        QVERIFY(QFile::encodeName(name).size() <= 255);
        if (parsed.maybeShortened) {
            QVERIFY2(finalName.startsWith(parsed.base) && finalName.endsWith(parsed.suffix), qPrintable(shown));
        } else {
            QVERIFY2(parsed.finalName() == finalName, qPrintable(shown));
        }
        ++tried;
    }
    QVERIFY(tried > 19000);
}

// A hidden partial file is claimed from the moment its name is chosen until the target is
// done with it; no lock file stays behind.
void tst_OutputFiles::hiddenSiblingIsClaimedUntilItIsGone()
{
    const QString final = path(QStringLiteral("song.mp3"));
    OutputTarget target(final, false);
    OutputFiles::HiddenName hidden;
    QVERIFY(OutputFiles::parseHiddenName(QFileInfo(target.writePath()).fileName(), &hidden));
    QCOMPARE(hidden.owner, QCoreApplication::applicationPid());
    const QString lockFile = RunOwner::lockFileName(hidden.owner, hidden.token);
    QCOMPARE(entries(m_dir->path()), QStringList{lockFile});
    QVERIFY(writeFile(target.writePath(), "half"));
    // Held, so no cleanup takes it, this process's own included.
    OutputFiles::removeLeftovers(m_dir->path());
    QVERIFY(!RunOwner::isLeftoverHiddenFile(target.writePath(), hidden.owner, hidden.token));
    QCOMPARE(entries(m_dir->path()).size(), 2);
    QVERIFY(target.commit());
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("song.mp3")});
}

void tst_OutputFiles::leftoversOnlyOfRunsKnownToBeGone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("lockFile"); // what is beside the hidden file
    QTest::addColumn<bool>("cleaned");
    const bool machineKnown = !thisMachine().isEmpty();
    static const struct
    {
        const char* name;
        const char* kind;
        const char* lockFile;
        bool cleaned;
    } cases[] = {
        // A run on another machine, or in another process id namespace of this one, writing
        // into the shared folder: its id means nothing here, its lock does.
        {"live run, id unknown here", "partial", "held", false},
        {"live run, id unknown here, kept file", "kept", "held", false},
        {"killed run", "partial", "killed", true},
        {"killed run, kept file", "kept", "killed", true},
        // An older program's, or one whose folder took no locks: whose it is cannot be told.
        {"no lock file, owner ended", "partial", "none", false},
        {"another machine's lock file", "partial", "another machine", false},
        // Stopped between making the lock file and writing it.
        {"lock file naming nobody", "partial", "empty", false},
        // A machine cloned from this one (the same machine id, another boot) that writes into
        // this folder over a file system that need not pass its locks on: its run may be
        // alive, its lock out of sight here.
        {"machine twin over sshfs", "partial", "twin over FUSE", false},
        {"machine twin over sshfs, kept file", "kept", "twin over FUSE", false},
        {"machine twin over NFS", "partial", "twin over NFS", false},
        {"machine twin over SMB, kept file", "kept", "twin over SMB", false},
        // An older program's lock file of another boot does not say where it was written.
        {"another boot, older lock file", "partial", "another boot, older", false},
        {"another boot, older lock file, kept file", "kept", "another boot, older", false},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QString::fromLatin1(c.kind) << QString::fromLatin1(c.lockFile) << c.cleaned;
    // A power cut ends every run of the machine: a lock file written on a disk of this
    // machine, read on it again, was this machine's in a boot that is over.
    QTemporaryDir probe;
    const bool local = machineKnown && isLocalDisk(fileSystemOf(probe.path()));
    QTest::newRow("earlier boot, this machine's disk") << QStringLiteral("partial") << QStringLiteral("earlier boot")
                                                        << local;
    QTest::newRow("earlier boot, this machine's disk, kept file")
        << QStringLiteral("kept") << QStringLiteral("earlier boot") << local;
}

// What the next run's cleanup takes, on a real folder: only what a run of this machine
// left that nobody holds any more.
void tst_OutputFiles::leftoversOnlyOfRunsKnownToBeGone()
{
    QFETCH(QString, kind);
    QFETCH(QString, lockFile);
    QFETCH(bool, cleaned);
    const QString folder = m_dir->path();
    const QString token = QStringLiteral("5a5a5a5a");
    const QString finalName = QStringLiteral("song.mp3");
    ov::test::EndingOwner ended;
    ended.end();
    qint64 owner = ended.pid();
    std::unique_ptr<ov::test::LockHolder> holder;
    if (lockFile == QLatin1String("held")) {
        // No process has this id here.
        owner = 999999999999;
        holder = std::make_unique<ov::test::LockHolder>(LOCK_HOLDER, folder, QList<QPair<qint64, QString>>{{owner, token}});
        QVERIFY(holder->isReady());
    } else if (lockFile == QLatin1String("killed")) {
        holder = std::make_unique<ov::test::LockHolder>(LOCK_HOLDER, folder, QList<QPair<qint64, QString>>{{ended.pid(), token}});
        QVERIFY(holder->isReady());
        holder->kill();
    } else if (lockFile != QLatin1String("none")) {
        QByteArray contents;
        if (lockFile == QLatin1String("another machine"))
            contents = "0123456789abcdef0123456789abcdef\n0a0a0a0a-0000-4000-8000-000000000000\n";
        else if (lockFile == QLatin1String("another boot, older"))
            contents = thisMachine() + "\n0a0a0a0a-0000-4000-8000-000000000000\n";
        else if (lockFile == QLatin1String("twin over FUSE"))
            contents = anotherBoot("65735546", finalName);
        else if (lockFile == QLatin1String("twin over NFS"))
            contents = anotherBoot("6969", finalName);
        else if (lockFile == QLatin1String("twin over SMB"))
            contents = anotherBoot("fe534d42", finalName);
        else if (lockFile == QLatin1String("earlier boot"))
            contents = anotherBoot(fileSystemOf(folder), finalName);
        QVERIFY(writeFile(OutputFiles::pathIn(folder, RunOwner::lockFileName(owner, token)), contents));
    }
    const QString hidden = path(OutputFiles::hiddenName(finalName, kind, owner, token));
    QVERIFY(writeFile(hidden, "written before"));
    const QStringList before = entries(folder);

    OutputFiles::removeLeftovers(folder);
    if (!cleaned) {
        QCOMPARE(entries(folder), before);
        QCOMPARE(contents(hidden), QByteArray("written before"));
    } else if (kind == QLatin1String("partial")) {
        QVERIFY(entries(folder).isEmpty());
    } else {
        QCOMPARE(entries(folder), QStringList{finalName});
        QCOMPARE(contents(path(finalName)), QByteArray("written before"));
    }
}

// A killed run's kept file goes back under its own name in its own folder, never relative
// to the working folder, whatever the name starts with or ends in, and never over a file
// that is there: it stays kept then, never deleted because its name is taken.
void tst_OutputFiles::keptFileGoesBackIntoItsOwnFolder()
{
    QTemporaryDir working;
    QVERIFY(working.isValid());
    const QString savedWorking = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    struct Restore
    {
        QString folder;
        ~Restore() { QDir::setCurrent(folder); }
    } restore{savedWorking};
    // The working folder holds files of the same names.
    for (const QString& name : {QStringLiteral(":intro.mp3"), QStringLiteral("a.b"), QStringLiteral("a.b.")})
        QVERIFY(writeFile(working.path() + QLatin1Char('/') + name, "the working folder's"));

    const QString folder = m_dir->path();
    ov::test::EndingOwner ended;
    ended.end();
    const struct
    {
        QString finalName;
        QString token;
        bool taken; // a newer file is under the name
    } kept[] = {
        {QStringLiteral(":intro.mp3"), QStringLiteral("11111111"), false},
        {QStringLiteral("a.b."), QStringLiteral("22222222"), false},
        {QStringLiteral("x.wav"), QStringLiteral("33333333"), true},
    };
    QVERIFY(writeFile(path(QStringLiteral("a.b")), "another file"));
    for (const auto& k : kept) {
        QVERIFY(writeFile(path(OutputFiles::hiddenName(k.finalName, QStringLiteral("kept"), ended.pid(), k.token)),
                          "the earlier " + k.finalName.toUtf8()));
        QVERIFY(leaveLockFile(folder, ended.pid(), k.token));
        if (k.taken)
            QVERIFY(writeFile(path(k.finalName), "newer"));
    }

    OutputFiles::removeLeftovers(folder);
    const QString keptX = OutputFiles::hiddenName(QStringLiteral("x.wav"), QStringLiteral("kept"), ended.pid(),
                                                  QStringLiteral("33333333"));
    QStringList expected{QStringLiteral(":intro.mp3"), QStringLiteral("a.b"), QStringLiteral("a.b."),
                         QStringLiteral("x.wav"), keptX,
                         RunOwner::lockFileName(ended.pid(), QStringLiteral("33333333"))};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(entries(folder), expected);
    QCOMPARE(contents(path(keptX)), QByteArray("the earlier x.wav"));
    QCOMPARE(contents(path(QStringLiteral(":intro.mp3"))), QByteArray("the earlier :intro.mp3"));
    QCOMPARE(contents(path(QStringLiteral("a.b."))), QByteArray("the earlier a.b."));
    QCOMPARE(contents(path(QStringLiteral("a.b"))), QByteArray("another file"));
    QCOMPARE(contents(path(QStringLiteral("x.wav"))), QByteArray("newer"));
    for (const QString& name : {QStringLiteral(":intro.mp3"), QStringLiteral("a.b"), QStringLiteral("a.b.")})
        QCOMPARE(contents(working.path() + QLatin1Char('/') + name), QByteArray("the working folder's"));
}

void tst_OutputFiles::keptFileOfAnyLengthGoesBack_data()
{
    QTest::addColumn<QString>("finalName");
    QTest::addColumn<QString>("lockFile"); // "as a run writes it", "older", "another name"
    QTest::addColumn<bool>("back");
    const auto ofBytes = [](int bytes) { return QString(bytes - 4, QLatin1Char('k')) + QStringLiteral(".mp3"); };
    // Every length a name may have, around the lengths where the hidden name reaches the
    // limit (with the marker and an owner's id, from about 227 bytes on) and is shortened.
    for (const int bytes : {100, 226, 227, 235, 240, 251, 252, 255}) {
        QTest::newRow(qPrintable(QStringLiteral("%1-byte name").arg(bytes)))
            << ofBytes(bytes) << QStringLiteral("as a run writes it") << true;
    }
    for (const auto& c : ov::test::outputNamesAtTheLimit())
        QTest::newRow(c.row) << c.name << QStringLiteral("as a run writes it") << true;
    // An older program's lock file holds no name: a hidden name at the limit does not tell
    // whose it is, one below it does.
    QTest::newRow("100 bytes, older lock file") << ofBytes(100) << QStringLiteral("older") << true;
    QTest::newRow("240 bytes, older lock file") << ofBytes(240) << QStringLiteral("older") << false;
    // A name that does not give this hidden name is not its output's.
    QTest::newRow("240 bytes, lock file of another name") << ofBytes(240) << QStringLiteral("another name") << false;
    QTest::newRow("100 bytes, lock file of another name") << ofBytes(100) << QStringLiteral("another name") << true;
}

// A run killed while it replaced a file of a name of any length the tools accept leaves the
// earlier file under a hidden name: the next cleanup puts it back under its own name, and no
// hidden file or lock file stays.
void tst_OutputFiles::keptFileOfAnyLengthGoesBack()
{
    QFETCH(QString, finalName);
    QFETCH(QString, lockFile);
    QFETCH(bool, back);
    QVERIFY(QFile::encodeName(finalName).size() <= 255);
    const QString folder = m_dir->path();
    ov::test::EndingOwner ended;
    QString kept;
    if (lockFile == QLatin1String("as a run writes it")) {
        // As the vocal worker keeps the earlier file for the main program, named for it.
        OutputFiles::HiddenSibling sibling = OutputFiles::claimHiddenSibling(path(finalName), QStringLiteral("kept"), ended.pid());
        QVERIFY(sibling.claim);
        kept = sibling.path;
        QVERIFY(writeFile(kept, "the earlier file"));
        sibling.claim->abandon();
    } else {
        const QString token = QStringLiteral("6b6b6b6b");
        kept = path(OutputFiles::hiddenName(finalName, QStringLiteral("kept"), ended.pid(), token));
        QVERIFY(writeFile(kept, "the earlier file"));
        QByteArray record = thisMachine() + '\n' + firstLine("/proc/sys/kernel/random/boot_id") + '\n';
        if (lockFile == QLatin1String("another name"))
            record += fileSystemOf(folder) + '\n' + QFile::encodeName(finalName + QLatin1Char('x')).toPercentEncoding() + '\n';
        QVERIFY(writeFile(OutputFiles::pathIn(folder, RunOwner::lockFileName(ended.pid(), token)), record));
    }
    ended.end();
    const QStringList before = entries(folder);

    OutputFiles::removeLeftovers(folder);
    if (back) {
        QCOMPARE(entries(folder), QStringList{finalName});
        QCOMPARE(contents(path(finalName)), QByteArray("the earlier file"));
    } else {
        QCOMPARE(entries(folder), before);
    }
}

void tst_OutputFiles::cleanupReadsWhatTheRunNoted_data()
{
    QTest::addColumn<QString>("scene");
    // What "song.mp3" holds after the cleanup: "earlier", "result", "other", "empty" or ""
    // (nothing).
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("keptStays");
    static const struct
    {
        const char* row;
        const char* scene;
        const char* left;
        bool keptStays;
    } cases[] = {
        // Stopped between claiming the name with an empty file and renaming the result over it.
        {"claimed, a new file", "claim", "", false},
        {"claimed, the earlier file set aside", "claim,kept", "earlier", false},
        // Stopped between two outputs of a job, or before the job noted its end.
        {"result in place, earlier file moved aside", "kept,result", "earlier", false},
        {"result in place, earlier file kept by a link", "link,result", "earlier", false},
        {"result of a job that replaced nothing", "result", "", false},
        // Stopped once the job had noted its end: what it kept may go, its results stay.
        {"result in place, job done", "kept,result,done", "result", false},
        {"result in place, job done in another output's claim", "kept,result,job done", "result", false},
        {"result of a finished job that replaced nothing", "result,done", "result", false},
        // Nothing says the file under the name is the run's: never a file deleted because its
        // name is taken.
        {"another file under the name", "kept,other", "other", true},
        {"another file under the name, a result noted of another size", "kept,result,other", "other", true},
        {"an empty file that nobody noted", "kept,empty", "empty", true},
        {"an empty file, claimed and given up again", "kept,claim,unclaim", "empty", true},
        // The name holds the earlier file itself again (the kept one was a copy of it).
        {"the earlier file under the name, a copy kept", "copy", "earlier", false},
        // A result of the earlier file's size and time is the job's result all the same, and
        // one of its very bytes loses nothing wherever it stays.
        {"result in place, of the earlier file's size", "kept,result,same size", "earlier", false},
        {"result in place, of the earlier file's bytes", "kept,result,same bytes", "earlier", false},
        {"claimed, the earlier file of the result's size set aside", "claim,kept,same size", "earlier", false},
        {"another file of the earlier file's size", "kept,other,same size", "other", true},
    };
    for (const auto& c : cases)
        QTest::newRow(c.row) << QString::fromLatin1(c.scene) << QString::fromLatin1(c.left) << c.keptStays;
}

// A run stopped at any instant of putting its results in place (killed, out of memory, the
// power gone) leaves what it noted in its lock files; the next cleanup reads them and leaves
// the user's earlier file, or the finished result of a job that ended, under the name, and
// takes away what was only the run's: its empty claim, its unfinished result, its hidden
// files and lock files. What it cannot tell for the run's stays.
void tst_OutputFiles::cleanupReadsWhatTheRunNoted()
{
    QFETCH(QString, scene);
    QFETCH(QString, left);
    QFETCH(bool, keptStays);
    const QStringList steps = scene.split(QLatin1Char(','));
    const QString folder = m_dir->path();
    const QString name = QStringLiteral("song.mp3");
    const QString final = path(name);
    const QByteArray earlier = "the user's earlier file";
    // A result is often of the earlier file's size (a song separated again), at times of its
    // very bytes.
    const QByteArray result = steps.contains(QLatin1String("same size"))    ? QByteArray("the job's result, 23 b.")
                              : steps.contains(QLatin1String("same bytes")) ? earlier
                                                                            : QByteArray("the result");
    ov::test::EndingOwner ended;
    const QString job = QStringLiteral("1b1b1b1b");

    // The partial file's claim, and the kept file's, as the run made them.
    RunOwner::Claim writing = RunOwner::Claim::forHiddenName(folder, ended.pid(), QStringLiteral("2a2a2a2a"), nullptr, name);
    RunOwner::Claim keeping = RunOwner::Claim::forHiddenName(folder, ended.pid(), QStringLiteral("3c3c3c3c"), nullptr, name);
    QVERIFY(writing.isHeld() && keeping.isHeld());
    QVERIFY(writing.note(RunOwner::jobNote(job)) && keeping.note(RunOwner::jobNote(job)));
    const QString partial = path(OutputFiles::hiddenName(name, QStringLiteral("partial"), ended.pid(), QStringLiteral("2a2a2a2a")));
    const QString kept = path(OutputFiles::hiddenName(name, QStringLiteral("kept"), ended.pid(), QStringLiteral("3c3c3c3c")));
    QVERIFY(writeFile(partial, result));
    qint64 bytes = 0;
    qint64 seconds = 0;
    QVERIFY(OutputFiles::versionOf(partial, &bytes, &seconds));
    if (steps.contains(QLatin1String("kept")) || steps.contains(QLatin1String("copy"))
        || steps.contains(QLatin1String("link"))) {
        QVERIFY(writeFile(final, earlier));
        if (steps.contains(QLatin1String("link")))
            QCOMPARE(::link(QFile::encodeName(final).constData(), QFile::encodeName(kept).constData()), 0);
        else if (steps.contains(QLatin1String("copy")))
            QVERIFY(QFile::copy(final, kept));
        else
            QVERIFY(QFile::rename(final, kept));
        // As a FAT stick through FUSE does: a file renamed gets the time of the rename, the
        // result's own.
        const struct timespec renamedAt[2] = {{seconds, 0}, {seconds, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(kept).constData(), renamedAt, 0), 0);
    }
    if (steps.contains(QLatin1String("claim"))) {
        QVERIFY(writing.note(RunOwner::claimNote(name)));
        QVERIFY(!QFileInfo::exists(final) || QFile::remove(final));
        QVERIFY(writeFile(final, QByteArray()));
    }
    if (steps.contains(QLatin1String("unclaim")))
        QVERIFY(writing.note(RunOwner::unclaimNote(name)));
    if (steps.contains(QLatin1String("result"))) {
        RunOwner::Claim& noting = steps.contains(QLatin1String("kept")) || steps.contains(QLatin1String("link")) ? keeping : writing;
        QVERIFY(noting.note(RunOwner::resultNote(name, bytes, seconds)));
        QVERIFY(!QFileInfo::exists(final) || QFile::remove(final));
        QVERIFY(QFile::rename(partial, final));
    }
    if (steps.contains(QLatin1String("done")))
        QVERIFY(keeping.note(RunOwner::doneNote()));
    if (steps.contains(QLatin1String("job done")))
        QVERIFY(writing.note(RunOwner::doneNote()));
    const QByteArray other = steps.contains(QLatin1String("same size")) ? "another program's file!" : "another program's file";
    if (steps.contains(QLatin1String("other"))) {
        QVERIFY(!QFileInfo::exists(final) || QFile::remove(final));
        QVERIFY(writeFile(final, other));
    }
    if (steps.contains(QLatin1String("empty"))) {
        QVERIFY(!QFileInfo::exists(final) || QFile::remove(final));
        QVERIFY(writeFile(final, QByteArray()));
    }
    writing.abandon();
    keeping.abandon();
    ended.end();

    OutputFiles::removeLeftovers(folder);
    const QHash<QString, QByteArray> held{{QStringLiteral("earlier"), earlier},
                                          {QStringLiteral("result"), result},
                                          {QStringLiteral("other"), other},
                                          {QStringLiteral("empty"), QByteArray()}};
    QStringList expected;
    if (!left.isEmpty()) {
        expected << name;
        QCOMPARE(contents(final), held.value(left));
    }
    if (keptStays) {
        // With its lock file, for a later cleanup: the earlier file comes back once the name is
        // free.
        expected << QFileInfo(kept).fileName() << RunOwner::lockFileName(ended.pid(), QStringLiteral("3c3c3c3c"));
        QCOMPARE(contents(kept), earlier);
    }
    std::sort(expected.begin(), expected.end());
    QCOMPARE(entries(folder), expected);
    if (keptStays) {
        QVERIFY(QFile::remove(final));
        OutputFiles::removeLeftovers(folder);
        QCOMPARE(entries(folder), QStringList{name});
        QCOMPARE(contents(final), earlier);
    }
}

void tst_OutputFiles::folderDecidesTheNamesItHolds_data()
{
    QTest::addColumn<QByteArray>("quirks"); // empty: the machine's own disk
    QTest::addColumn<QString>("name");
    // "holds", "refused", or "too long <length> <limit> <bytes|characters>"
    QTest::addColumn<QString>("answer");
    const QString kana = QString(QChar(0x3042)); // three bytes, one UTF-16 unit
    const QString mp3 = QStringLiteral(".mp3");
    // NTFS through ntfs-3g, or the kernel's ntfs3: reports 255, holds 255 UTF-16 units.
    const QByteArray ntfs = "name-max=255,units=255";
    // FAT and exFAT through the kernel: report 1530, hold 255 units.
    const QByteArray fat = "name-max=1530,units=255";
    static const struct
    {
        const char* row;
        const char* fileSystem;
        int kana; // characters of three bytes before ".mp3"
        int letters; // or plain letters
        const char* answer;
    } lengths[] = {
        {"own disk, 255 bytes", "", 0, 251, "holds"},
        {"own disk, 256 bytes", "", 0, 252, "too long 256 255 bytes"},
        {"own disk, 100 kana", "", 100, 0, "too long 304 255 bytes"},
        {"NTFS, 100 kana (304 bytes)", "ntfs", 100, 0, "holds"},
        {"NTFS, 255 characters of kana", "ntfs", 251, 0, "holds"},
        {"NTFS, 256 characters of kana", "ntfs", 252, 0, "too long 256 255 characters"},
        {"NTFS, 256 letters", "ntfs", 0, 252, "too long 256 255 characters"},
        {"FAT, 100 kana (304 bytes)", "fat", 100, 0, "holds"},
        {"FAT, 255 letters", "fat", 0, 251, "holds"},
        {"FAT, 300 letters (within the 1530 bytes it reports)", "fat", 0, 296, "too long 300 255 characters"},
        {"FAT, 300 kana", "fat", 296, 0, "too long 300 255 characters"},
    };
    for (const auto& c : lengths) {
        const QByteArray fileSystem(c.fileSystem);
        const QString name = (c.kana > 0 ? kana.repeated(c.kana) : QString(c.letters, QLatin1Char('a'))) + mp3;
        QTest::newRow(c.row) << (fileSystem == "ntfs" ? ntfs : fileSystem == "fat" ? fat : QByteArray()) << name
                             << QString::fromLatin1(c.answer);
    }
    // What the folder's rules refuse for a name's form, whatever its length.
    static const struct
    {
        const char* row;
        const char* quirks;
        const char* name;
        const char* answer;
    } forms[] = {
        {"windows names: a device", "windows-names", "aux.mp3", "refused"},
        {"windows names: a device in capitals, no extension", "windows-names", "NUL", "refused"},
        {"windows names: a device before two extensions", "windows-names", "con.tar.gz", "refused"},
        {"windows names: a numbered device", "windows-names", "com1.wav", "refused"},
        {"windows names: a character Windows keeps", "windows-names", "a?b.mp3", "refused"},
        {"windows names: only the letters of a device", "windows-names", "auxiliary.mp3", "holds"},
        {"windows names: a port beyond 9", "windows-names", "com10.mp3", "holds"},
        {"windows names: a device's name after others", "windows-names", "the aux.mp3", "holds"},
        {"FAT through FUSE: a colon", "refuse-colon=EPERM", "a:b.mp3", "refused"},
        {"FAT through the kernel: a colon", "refuse-colon=EINVAL", "a:b.mp3", "refused"},
        {"a played folder without rules", "no-noreplace", "aux.mp3", "holds"},
    };
    for (const auto& c : forms)
        QTest::newRow(c.row) << QByteArray(c.quirks) << QString::fromUtf8(c.name) << QString::fromLatin1(c.answer);
}

// A folder holds what its own file system holds, whatever number it reports: where the number
// is the rule (the machine's own disk) it decides, elsewhere the folder is asked with a file of
// exactly the name. A refusal for length is said in the unit the folder counts. Nothing of
// the asking stays.
void tst_OutputFiles::folderDecidesTheNamesItHolds()
{
    QFETCH(QByteArray, quirks);
    QFETCH(QString, name);
    QFETCH(QString, answer);
    const QString folder = m_dir->path();
    std::optional<ov::test::ForeignFileSystem> fileSystem;
    if (!quirks.isEmpty())
        fileSystem.emplace(folder, quirks);
    const OutputFiles::NameAnswer asked = OutputFiles::askName(folder, name);
    if (answer == QLatin1String("holds")) {
        QCOMPARE(asked.fit, OutputFiles::NameAnswer::Holds);
        // What it holds is made there too.
        QVERIFY(writeFile(path(name), "made"));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{name});
        QVERIFY(QFile::remove(path(name)));
    } else if (answer == QLatin1String("refused")) {
        QCOMPARE(asked.fit, OutputFiles::NameAnswer::Refused);
    } else {
        const QStringList words = answer.split(QLatin1Char(' '));
        QCOMPARE(asked.fit, OutputFiles::NameAnswer::TooLong);
        QCOMPARE(asked.length, words.at(2).toLongLong());
        QCOMPARE(asked.limit, words.at(3).toLongLong());
        QCOMPARE(asked.inCharacters, words.at(4) == QLatin1String("characters"));
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
}

void tst_OutputFiles::commitStoppedAtAnyInstant_data()
{
    QTest::addColumn<QByteArray>("quirks");
    QTest::addColumn<bool>("overwrite");
    const QByteArray foreign = ov::test::ForeignFileSystem::kWithoutNoReplaceOrLinks;
    QTest::newRow("own disk, new file") << QByteArray() << false;
    QTest::newRow("own disk, over an earlier file") << QByteArray() << true;
    QTest::newRow("FAT, new file") << foreign << false;
    QTest::newRow("FAT, over an earlier file") << foreign << true;
    // SFTP without the POSIX rename: no rename replaces a file.
    QTest::newRow("renames replace nothing, new file") << foreign + ",rename-keeps=EPERM" << false;
    QTest::newRow("renames replace nothing, over an earlier file") << foreign + ",rename-keeps=EPERM" << true;
}

// A run killed at each rename of its commit in turn (as a crash, an out-of-memory kill or a
// power loss stops it) leaves, once the next run has cleaned up, the user's earlier file or the
// finished result under the name, or the name free where there was none (for the next run to
// take): never an empty file, nothing hidden.
void tst_OutputFiles::commitStoppedAtAnyInstant()
{
    QFETCH(QByteArray, quirks);
    QFETCH(bool, overwrite);
    const QString folder = m_dir->path();
    const QString final = path(QStringLiteral("long.mp3"));
    for (int rename = 1;; ++rename) {
        QVERIFY2(rename < 20, "the commit never ends");
        QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        if (overwrite)
            QVERIFY(writeFile(final, "the user's earlier file"));
        QProcess driver;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FOREIGNFS_LIBRARY));
        environment.insert(QStringLiteral("FOREIGNFS_ROOT"), folder);
        environment.insert(QStringLiteral("FOREIGNFS_QUIRKS"),
                           QString::fromLatin1(quirks + (quirks.isEmpty() ? "" : ",") + "kill-at-rename=")
                               + QString::number(rename));
        driver.setProcessEnvironment(environment);
        driver.start(QStringLiteral(COMMIT_DRIVER), {final, overwrite ? QStringLiteral("1") : QStringLiteral("0")});
        QVERIFY(driver.waitForFinished(20000));
        const bool killed = driver.exitStatus() == QProcess::CrashExit;
        QVERIFY2(killed || driver.readAllStandardOutput().startsWith("committed"), qPrintable(QString::number(rename)));

        {
            const ov::test::ForeignFileSystem fileSystem(folder, quirks);
            OutputFiles::removeLeftovers(folder);
            const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                            | QDir::NoDotAndDotDot);
            const QString at = QStringLiteral("killed at rename %1").arg(rename);
            if (left.isEmpty()) {
                QVERIFY2(!overwrite && killed, qPrintable(at));
            } else {
                QVERIFY2(left == QStringList{QStringLiteral("long.mp3")}, qPrintable(at + QLatin1String(": ") + left.join(u' ')));
                const QByteArray held = contents(final);
                QVERIFY2(held == "the result" || (overwrite && held == "the user's earlier file"), qPrintable(at));
            }
        }
        if (!killed)
            break;
    }
}

void tst_OutputFiles::renameThatReplacesNothing_data()
{
    QTest::addColumn<QByteArray>("error"); // what a rename onto a name in use says
    QTest::addColumn<bool>("overwrite");
    for (const char* error : {"EEXIST", "EPERM"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, new file").arg(QLatin1String(error)))) << QByteArray(error) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, over an earlier file").arg(QLatin1String(error))))
            << QByteArray(error) << true;
    }
}

// A folder where no rename replaces a file (SFTP without the POSIX rename), and neither a
// no-replace rename nor hard links: a result still lands under its own name, never taken for
// another's file because its own claim could not be replaced; over an earlier file it takes
// its place with overwrite on, and nothing else stays.
void tst_OutputFiles::renameThatReplacesNothing()
{
    QFETCH(QByteArray, error);
    QFETCH(bool, overwrite);
    const QString final = path(QStringLiteral("song.mp3"));
    if (overwrite)
        QVERIFY(writeFile(final, "the user's earlier file"));
    const ov::test::ForeignFileSystem fileSystem(
        m_dir->path(), QByteArray(ov::test::ForeignFileSystem::kWithoutNoReplaceOrLinks) + ",rename-keeps=" + error);
    OutputTarget target(final, overwrite);
    QVERIFY(writeFile(target.writePath(), "the result"));
    QString failure;
    QVERIFY2(target.commit(&failure), qPrintable(failure));
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("song.mp3")});
    QCOMPARE(contents(final), QByteArray("the result"));

    // A name another file took while the job ran is still never replaced.
    OutputTarget second(path(QStringLiteral("other.mp3")), false);
    QVERIFY(writeFile(second.writePath(), "a second result"));
    QVERIFY(writeFile(path(QStringLiteral("other.mp3")), "another program's file"));
    QVERIFY(!second.commit(&failure));
    QVERIFY(second.nameTaken());
    QCOMPARE(contents(path(QStringLiteral("other.mp3"))), QByteArray("another program's file"));
    second.discard();
}

QTEST_GUILESS_MAIN(tst_OutputFiles)
#include "tst_outputfiles.moc"
