#include "OutputFiles.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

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
    void landsOnAny();
    void isTaken();
    void prepareFolder_data();
    void prepareFolder();

    void targetForNewFileAppearsOnlyAtCommit();
    void targetCommitReplacesExistingOnlyAtTheEnd();
    void targetDiscardKeepsExistingFile();
    void targetDiscardRemovesNewFile();
    void targetOverDanglingLink();
    void targetCommitFailureRemovesTemporary();
    void targetForLongNameStaysWithinTheNameLimit();
    void temporarySiblingsOfOneOutput_data();
    void temporarySiblingsOfOneOutput();

private:
    QString path(const QString& relative) const { return m_dir->filePath(relative); }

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
    // src/soft.wav (symbolic link to a.wav), linked -> src (a linked folder), out/ (empty).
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

    const auto full = [this](const QString& relative) {
        return relative.isEmpty() ? QString() : m_dir->path() + QLatin1Char('/') + relative;
    };
    QCOMPARE(OutputFiles::isSameFile(full(first), full(second)), same);
    QCOMPARE(OutputFiles::isSameFile(full(second), full(first)), same);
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
        QCOMPARE(error, QStringLiteral("Unable to create output folder: %1").arg(expected));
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
    OutputTarget target(final);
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
    OutputTarget late(raced);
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
    OutputTarget target(final);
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

void tst_OutputFiles::targetDiscardKeepsExistingFile()
{
    const QString final = path(QStringLiteral("keep.flac"));
    QVERIFY(writeFile(final, QByteArray(1000, 'k')));
    OutputTarget target(final);
    // ffmpeg truncates its output before it fails.
    QVERIFY(writeFile(target.writePath(), QByteArray()));
    target.discard();
    QCOMPARE(contents(final), QByteArray(1000, 'k'));
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("keep.flac")});

    // A run that never wrote anything leaves the same.
    OutputTarget untouched(final);
    untouched.discard();
    QCOMPARE(contents(final), QByteArray(1000, 'k'));
}

void tst_OutputFiles::targetDiscardRemovesNewFile()
{
    const QString final = path(QStringLiteral("partial.ogg"));
    OutputTarget target(final);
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
    OutputTarget target(final);
    QVERIFY(target.existedBefore());
    QVERIFY(target.writePath() != final);
    target.discard();
    QVERIFY(QFileInfo(final).isSymLink());

    OutputTarget second(final);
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
    OutputTarget target(final);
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
    OutputTarget target(final);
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
    const QString partial = QFileInfo(OutputTarget(widePath).writePath()).fileName();
    QVERIFY(QFile::encodeName(partial).size() <= 255);
    QCOMPARE(QFile::decodeName(QFile::encodeName(partial)), partial);
    QVERIFY(partial.startsWith(QStringLiteral(".") + emoji));
    QVERIFY(partial.mid(1).section(QStringLiteral(".partial-"), 0, 0).size() % 2 == 0);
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

QTEST_GUILESS_MAIN(tst_OutputFiles)
#include "tst_outputfiles.moc"
