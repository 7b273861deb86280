/*
 * Qt Test suite that checks the FileUtils helpers by their results: format-to-extension and
 * format-to-codec mapping, choosing a free output path, fitting numbered names into a byte limit,
 * deriving base names from sources, size and duration text, ffmpeg timestamps, dialog filters,
 * automatic audio bitrate and sample rate, and folder creation. Most checks are data-driven: each
 * slot ending in _data fills a table from a static struct array, and QtTest then runs the slot of
 * the same name once per row, reading the columns back with QFETCH. Every test that touches disk
 * works in its own QTemporaryDir, so entries from one row never reach another. makeEntry and
 * splitList turn the compact strings in those tables into real folder entries and name lists.
 */
#include "FileUtils.h"
#include "DisplayText.h"
#include "HiddenNameCases.h"
#include "MediaInfo.h"
#include "OutputRun.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace ov;

namespace {

// Creates an empty file; a name ending in "/" makes a folder instead.
bool makeEntry(const QDir& dir, const QString& name)
{
    // The trailing-slash check comes first so "Song.mp3/" becomes a folder with that exact name;
    // mkpath also makes any missing parents and reports success when the folder already exists.
    if (name.endsWith(QLatin1Char('/')))
        return dir.mkpath(name);
    QFile file(dir.filePath(name));
    // Opening for writing creates a zero-byte file, and the QFile closes it when it leaves scope;
    // this fails when a parent folder is missing.
    return file.open(QIODevice::WriteOnly);
}

// Turns "a|b" into a list of names; SkipEmptyParts makes "" an empty list rather than one empty
// name, so rows with nothing existing or reserved create nothing.
QStringList splitList(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

// Each private slot runs as one test function; a slot named X_data supplies the rows for slot X.
class tst_fileutils : public QObject
{
    Q_OBJECT

private slots:
    void extensionForFormat_data();
    void extensionForFormat();
    void codecForFormat_data();
    void codecForFormat();

    void uniqueOutputPath_data();
    void uniqueOutputPath();
    void uniqueOutputPathCreatesFolder();
    void uniqueOutputPathWithoutReservedSet();
    void uniqueOutputPathKeepsPercentInBaseName();
    void uniqueOutputPathAllNumbersTaken();
    void uniqueOutputPathDanglingLinkIsTaken();
    void numberedNameFitsTheLimit_data();
    void numberedNameFitsTheLimit();
    void numberedNameOfAnyNameFits();
    void uniqueOutputPathShortensNumberedNamesOnly();
    void outputBaseName_data();
    void outputBaseName();

    void humanFileSize_data();
    void humanFileSize();
    void humanDuration_data();
    void humanDuration();
    void ffmpegTime_data();
    void ffmpegTime();

    void nameFilters();

    void automaticAudioBitrateKbps_data();
    void automaticAudioBitrateKbps();
    void streamChoice_data();
    void streamChoice();

    void ensureDirectory_data();
    void ensureDirectory();
    void ensureDirectoryRelativePath();
    void ensureDirectoryWithoutErrorText();
};

void tst_fileutils::extensionForFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("extension");

    // The rows show that the format is trimmed and case-folded ("  WAVE " gives "wav"), that an
    // unknown format is passed through in lower case ("WMA" gives "wma"), and that empty stays
    // empty.
    static const struct { const char* tag; const char* format; const char* extension; } cases[] = {
        { "MP3", "MP3", "mp3" },
        { "WAV", "WAV", "wav" },
        { "WAVE with spaces", "  WAVE ", "wav" },
        { "wave lower", "wave", "wav" },
        { "M4A", "M4A", "m4a" },
        { "AAC", "AAC", "aac" },
        { "FLAC", "FLAC", "flac" },
        { "OGG", "OGG", "ogg" },
        { "Opus mixed case", "Opus", "opus" },
        { "unknown WMA", "WMA", "wma" },
        { "empty", "", "" },
    };
    // Values are streamed in addColumn order; QtTest checks each value's type against its column
    // at run time.
    for (const auto& c : cases)
        QTest::newRow(c.tag) << QString::fromUtf8(c.format) << QString::fromUtf8(c.extension);
}

void tst_fileutils::extensionForFormat()
{
    QFETCH(QString, format);
    QFETCH(QString, extension);
    QCOMPARE(FileUtils::extensionForFormat(format), extension);
}

void tst_fileutils::codecForFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("codec");

    // Unlike extensionForFormat, an unknown or empty format falls back to "aac" here, while WMA
    // and AIFF, accepted only as source formats, still get their own codecs.
    static const struct { const char* tag; const char* format; const char* codec; } cases[] = {
        { "MP3", "MP3", "libmp3lame" },
        { "mp3 lower with spaces", " mp3\t", "libmp3lame" },
        { "WAV", "WAV", "pcm_s16le" },
        { "WAVE", "wave", "pcm_s16le" },
        { "M4A", "M4A", "aac" },
        { "AAC", "aac", "aac" },
        { "FLAC", "Flac", "flac" },
        { "OGG", "OGG", "libvorbis" },
        { "OPUS", "opus", "libopus" },
        { "WMA (a source's format)", "wma", "wmav2" },
        { "AIFF (a source's format)", "AIFF", "pcm_s16be" },
        { "unknown falls back", "ape", "aac" },
        { "empty falls back", "", "aac" },
    };
    for (const auto& c : cases)
        QTest::newRow(c.tag) << QString::fromUtf8(c.format) << QString::fromUtf8(c.codec);
}

void tst_fileutils::codecForFormat()
{
    QFETCH(QString, format);
    QFETCH(QString, codec);
    QCOMPARE(FileUtils::codecForFormat(format), codec);
}

void tst_fileutils::uniqueOutputPath_data()
{
    // existing: entries made in the folder first ("x/" is a folder); reserved: names in the
    // folder put into the reserved set, in the given letter case.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("reserved");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QString>("expected");

    // Rules seen in the rows: numbering starts at (2) and takes the lowest free number, so a gap
    // is reused; a folder or any other entry makes a name taken; reserved names are compared
    // ignoring case; overwrite only lets the plain name be reused, and only when it is not
    // reserved, never a numbered one.
    static const struct {
        const char* tag;
        const char* existing;
        const char* reserved;
        const char* baseName;
        const char* format;
        bool overwrite;
        const char* expected;
    } cases[] = {
        { "free name", "", "", "Song", "MP3", false, "Song.mp3" },
        { "existing gives (2)", "Song.mp3", "", "Song", "MP3", false, "Song (2).mp3" },
        { "existing, overwrite", "Song.mp3", "", "Song", "MP3", true, "Song.mp3" },
        { "existing (2) gives (3)", "Song.mp3|Song (2).mp3", "", "Song", "MP3", false, "Song (3).mp3" },
        { "gap is reused", "Song.mp3|Song (3).mp3", "", "Song", "MP3", false, "Song (2).mp3" },
        { "folder counts as taken", "Song.mp3/", "", "Song", "MP3", false, "Song (2).mp3" },
        { "other extension is free", "Song.wav", "", "Song", "MP3", false, "Song.mp3" },
        { "WAVE format", "", "", "Song", " WAVE ", false, "Song.wav" },
        { "reserved, overwrite", "Song.mp3", "Song.mp3", "Song", "MP3", true, "Song (2).mp3" },
        { "reserved ignoring case", "", "song.MP3", "Song", "MP3", false, "Song (2).mp3" },
        { "reserved ignoring case, overwrite", "Song.mp3", "SONG.MP3", "Song", "MP3", true, "Song (2).mp3" },
        { "reserved numbered name", "Song.mp3", "song (2).mp3", "Song", "MP3", false, "Song (3).mp3" },
        { "overwrite ignores numbered reservations", "Song.mp3", "song (2).mp3", "Song", "MP3", true, "Song.mp3" },
        { "overwrite ignored for numbers", "Song.mp3|Song (2).mp3", "Song.mp3", "Song", "MP3", true, "Song (3).mp3" },
        { "reserved and existing mixed", "Song.mp3|Song (3).mp3", "Song (2).mp3", "Song", "MP3", false, "Song (4).mp3" },
        { "spaces and dots in name", "My Track.v2.flac", "", "My Track.v2", "FLAC", false, "My Track.v2 (2).flac" },
    };
    for (const auto& c : cases) {
        // splitList turns the pipe-separated entries into the two list columns.
        QTest::newRow(c.tag) << splitList(c.existing) << splitList(c.reserved)
                             << QString::fromUtf8(c.baseName) << QString::fromUtf8(c.format)
                             << c.overwrite << QString::fromUtf8(c.expected);
    }
}

void tst_fileutils::uniqueOutputPath()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, reserved);
    QFETCH(QString, baseName);
    QFETCH(QString, format);
    QFETCH(bool, overwrite);
    QFETCH(QString, expected);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QDir dir(temp.path());
    // std::as_const stops the range-for from detaching the shared QStringList.
    for (const QString& name : std::as_const(existing))
        QVERIFY2(makeEntry(dir, name), qPrintable(name));
    // Keys come from FileUtils::reservationKey itself, so the test depends on whatever
    // normalisation it applies (for instance letter case) rather than building keys by hand.
    QSet<QString> reservedPaths;
    for (const QString& name : std::as_const(reserved))
        reservedPaths.insert(FileUtils::reservationKey(dir.filePath(name)));

    // The whole path is compared, built with QDir::filePath, so the result must join folder and
    // name in the same way.
    QCOMPARE(FileUtils::uniqueOutputPath(temp.path(), baseName, format, overwrite, reservedPaths),
             dir.filePath(expected));
}

void tst_fileutils::uniqueOutputPathCreatesFolder()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString folder = QDir(temp.path()).filePath(QStringLiteral("a/b/Converted"));
    QCOMPARE(FileUtils::uniqueOutputPath(folder, QStringLiteral("Song"), QStringLiteral("mp3"), false),
             QDir(folder).filePath(QStringLiteral("Song.mp3")));
    QVERIFY(QFileInfo(folder).isDir());
}

void tst_fileutils::uniqueOutputPathWithoutReservedSet()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QDir dir(temp.path());
    QVERIFY(makeEntry(dir, QStringLiteral("Song.mp3")));
    // Without a reserved set the existing plain name still gives (2), and with overwrite it is
    // reused.
    QCOMPARE(FileUtils::uniqueOutputPath(temp.path(), QStringLiteral("Song"), QStringLiteral("MP3"), false),
             dir.filePath(QStringLiteral("Song (2).mp3")));
    QCOMPARE(FileUtils::uniqueOutputPath(temp.path(), QStringLiteral("Song"), QStringLiteral("MP3"), true),
             dir.filePath(QStringLiteral("Song.mp3")));
}

void tst_fileutils::uniqueOutputPathKeepsPercentInBaseName()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QDir dir(temp.path());
    // If the base name went through QString::arg, "%1" and "%2" would be replaced; the expected
    // name shows they stay literal.
    QVERIFY(makeEntry(dir, QStringLiteral("100%1 mix %2.mp3")));
    QCOMPARE(FileUtils::uniqueOutputPath(temp.path(), QStringLiteral("100%1 mix %2"),
                                         QStringLiteral("MP3"), false),
             dir.filePath(QStringLiteral("100%1 mix %2 (2).mp3")));
}

void tst_fileutils::uniqueOutputPathAllNumbersTaken()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QDir dir(temp.path());
    QVERIFY(makeEntry(dir, QStringLiteral("Song.mp3")));
    // With Song.mp3 and every number from 2 to 9999 taken, the expected result is the plain name,
    // so the search goes no higher than 9999.
    for (int i = 2; i <= 9999; ++i)
        QVERIFY(makeEntry(dir, QStringLiteral("Song (%1).mp3").arg(i)));
    QCOMPARE(FileUtils::uniqueOutputPath(temp.path(), QStringLiteral("Song"), QStringLiteral("MP3"), false),
             dir.filePath(QStringLiteral("Song.mp3")));

    // One number freed is found again.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("Song (9999).mp3"))));
    // Freeing only the top number shows that 9999 itself is still tried.
    QCOMPARE(FileUtils::uniqueOutputPath(temp.path(), QStringLiteral("Song"), QStringLiteral("MP3"), false),
             dir.filePath(QStringLiteral("Song (9999).mp3")));
}

void tst_fileutils::uniqueOutputPathDanglingLinkIsTaken()
{
    // Writing through a dangling link would create a file elsewhere: the name counts as taken.
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QDir dir(temp.path());
    // QFile::link takes the target first, then the link name: Song.mp3 points at a file that does
    // not exist, so QFileInfo::exists would call it absent, yet (2) is expected.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing-target.mp3")),
                        dir.filePath(QStringLiteral("Song.mp3"))));
    QCOMPARE(FileUtils::uniqueOutputPath(temp.path(), QStringLiteral("Song"), QStringLiteral("MP3"), false),
             dir.filePath(QStringLiteral("Song (2).mp3")));
}

void tst_fileutils::numberedNameFitsTheLimit_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected"); // empty: none fits

    // 251 one-byte letters plus ".mp3" are exactly 255 bytes; " (2)" adds 4, so 4 letters are cut,
    // leaving 247.
    const QString a251(251, QLatin1Char('a'));
    const QString kana = QString::fromUtf8("\u3042"); // 3 bytes
    const QString note = QString::fromUtf8("\U0001F3B5"); // 4 bytes, two UTF-16 units
    const QString accented = QStringLiteral("e\u0301"); // a letter and its mark, 3 bytes
    const QString compressed = QStringLiteral("_compressed");
    // "Song (2).mp3" is 12 bytes, far below 255, so nothing is cut.
    QTest::newRow("fits as it is") << QStringLiteral("Song") << QString() << 2 << 255 << QStringLiteral("Song (2).mp3");
    QTest::newRow("251 bytes, the number pushes it over")
        << a251 << QString() << 2 << 255 << QString(247, QLatin1Char('a')) + QStringLiteral(" (2).mp3");
    // " (10)" is 5 bytes, so 246 letters are kept: 246 + 5 + 4 = 255.
    QTest::newRow("two digits take a byte more")
        << a251 << QString() << 10 << 255 << QString(246, QLatin1Char('a')) + QStringLiteral(" (10).mp3");
    // 240 + 11 bytes: the plain name fits with ".mp3", the numbered one is 259 bytes long.
    QTest::newRow("three-byte characters go whole, the ending stays")
        << kana.repeated(80) + compressed << compressed << 2 << 255
        << kana.repeated(78) + compressed + QStringLiteral(" (2).mp3");
    // 62 × 4 + 8 = 256 bytes; dropping one whole 4-byte character (both UTF-16 units) gives 252.
    QTest::newRow("characters beyond the basic plane go whole")
        << note.repeated(62) << QString() << 2 << 255 << note.repeated(61) + QStringLiteral(" (2).mp3");
    // Cut by code points, 247 bytes would keep a last "e" without its mark.
    QTest::newRow("a mark goes with its letter")
        << accented.repeated(83) << QString() << 2 << 255 << accented.repeated(82) + QStringLiteral(" (2).mp3");
    // "ab_compressed (2).mp3" is 21 bytes against a limit of 20, so only "b" is cut and the ending
    // is kept whole.
    QTest::newRow("only the ending and one character fit")
        << QStringLiteral("ab") + compressed << compressed << 2 << 20 << QStringLiteral("a") + compressed + QStringLiteral(" (2).mp3");
    // "_compressed (2).mp3" alone is 19 bytes, over 18; the ending is never cut, so the empty
    // result means no name fits.
    QTest::newRow("not even the ending fits") << QStringLiteral("ab") + compressed << compressed << 2 << 18 << QString();
    // "abcdef" does not end in "_compressed", so nothing is protected; 12 − 8 leaves room for
    // "abcd".
    QTest::newRow("an ending the name does not end in is no ending")
        << QStringLiteral("abcdef") << compressed << 2 << 12 << QStringLiteral("abcd (2).mp3");
}

// A numbered name the program makes always fits the folder, shortened at a character's
// boundary in the part taken from the source or typed.
void tst_fileutils::numberedNameFitsTheLimit()
{
    QFETCH(QString, baseName);
    QFETCH(QString, ending);
    QFETCH(int, number);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    const QString name = FileUtils::numberedName(baseName, ending, number, QStringLiteral("mp3"), limit);
    QCOMPARE(name, expected);
    // Length is measured in the file-system encoding that QFile::encodeName gives, not in QString
    // units.
    QVERIFY(QFile::encodeName(name).size() <= limit);
    // The round trip fails if a cut left half a character, as a lone surrogate would not decode
    // back to the same string.
    QCOMPARE(QFile::decodeName(QFile::encodeName(name)), name);
}

// Thousands of odd names of every length (dots, colons, line feeds, characters of several
// bytes and of two UTF-16 units), limits and numbers: the name made fits, is whole characters
// of the name it came from, and keeps the ending, the number and the extension.
void tst_fileutils::numberedNameOfAnyNameFits()
{
    // A fixed seed makes all 3000 cases the same on every run, so a failure can be reproduced.
    QRandomGenerator random(62);
    const QStringList endings{QString(), QStringLiteral("_compressed"), QStringLiteral("_01")};
    for (int i = 0; i < 3000; ++i) {
        QString stem;
        // A target of 1 to 300 bytes; the stem grows by whole pieces until it reaches it, so it
        // may overshoot.
        const qsizetype wanted = 1 + random.bounded(300);
        while (QFile::encodeName(stem).size() < wanted)
            stem += ov::test::oddFileName(random);
        const QString ending = endings.at(int(random.bounded(qint64(endings.size()))));
        // bounded(9998) gives 0 to 9997, so numbers run from 2 to 9999, the range the path search
        // uses.
        const int number = 2 + int(random.bounded(9998));
        // Limits run from 16 to 255 bytes.
        const int limit = 16 + int(random.bounded(240));
        const QString tail = QStringLiteral(" (%1).mp3").arg(number);
        const QString name = FileUtils::numberedName(stem + ending, ending, number, QStringLiteral("mp3"), limit);
        // Names the failing stem, ending, number and limit in any failure message.
        const QString why = QStringLiteral("\"%1\" + \"%2\", %3, %4 bytes").arg(stem, ending).arg(number).arg(limit);
        // An empty result is only accepted when the ending plus " (n).mp3" alone is over the
        // limit.
        if (name.isEmpty()) {
            QVERIFY2(QFile::encodeName(ending + tail).size() > limit, qPrintable(why));
            continue;
        }
        QVERIFY2(QFile::encodeName(name).size() <= limit, qPrintable(why));
        QVERIFY2(name.isValidUtf16() && QFile::decodeName(QFile::encodeName(name)) == name, qPrintable(why));
        QVERIFY2(name.endsWith(ending + tail), qPrintable(why));
        // Taking off the ending and tail leaves the kept part of the stem, which must be a prefix
        // of the stem, cut only between characters.
        QVERIFY2(stem.startsWith(name.chopped(ending.size() + tail.size())), qPrintable(why));
    }
}

void tst_fileutils::uniqueOutputPathShortensNumberedNamesOnly()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QDir dir(temp.path());
    const QString base(251, QLatin1Char('a'));
    const QString plain = base + QStringLiteral(".mp3");
    // The plain 251-byte name fills exactly 255 bytes with ".mp3" and is returned uncut.
    QCOMPARE(FileUtils::uniqueOutputPath(temp.path(), base, QStringLiteral("MP3"), false), dir.filePath(plain));
    QVERIFY(makeEntry(dir, plain));
    const QString second = QString(247, QLatin1Char('a')) + QStringLiteral(" (2).mp3");
    // Only numbered names are shortened: 247 letters plus " (2).mp3", then " (3).mp3" once that
    // one exists.
    QCOMPARE(FileUtils::uniqueOutputPath(temp.path(), base, QStringLiteral("MP3"), false), dir.filePath(second));
    QVERIFY(makeEntry(dir, second));
    QCOMPARE(FileUtils::uniqueOutputPath(temp.path(), base, QStringLiteral("MP3"), false),
             dir.filePath(QString(247, QLatin1Char('a')) + QStringLiteral(" (3).mp3")));
    // A plain name that cannot be is never shortened: it is refused before any work.
    const QString tooLong(300, QLatin1Char('b'));
    // 304 bytes is over the limit, yet the path is returned as given, neither numbered nor cut.
    QCOMPARE(FileUtils::uniqueOutputPath(temp.path(), tooLong, QStringLiteral("MP3"), false),
             dir.filePath(tooLong + QStringLiteral(".mp3")));
}

void tst_fileutils::outputBaseName_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("baseName");
    static const struct
    {
        const char* row;
        const char* source;
        const char* baseName;
    } cases[] = {
        {"plain", "/music/song.wav", "song"},
        {"two dots", "/music/a.b.flac", "a.b"},
        {"no extension", "/music/noext", "noext"},
        {"leading colon", "/music/:intro.mp3", ":intro"},
        {"accents and wide characters", "/music/\u00e9migr\u00e9 \U0001F3B5.ogg", "\u00e9migr\u00e9 \U0001F3B5"},
        {"escape", "/music/so\x1bng.wav", "so_ng"},
        {"line feed", "/music/so\nng.wav", "so_ng"},
        {"carriage return, in the folder too", "/mu\rsic/x\rav_interleaved_write_frame(): y.wav",
         "x_av_interleaved_write_frame(): y"},
        {"tab and delete", "/music/a\tb\x7f.mp3", "a_b_"},
        {"next line (C1)", "/music/a\u0085b.mp3", "a_b"},
        {"line and paragraph separators", "/music/a\u2028b\u2029c.mp3", "a_b_c"},
        {"control byte in the extension only", "/music/song.w\x01v", "song"},
    };
    for (const auto& c : cases)
        QTest::newRow(c.row) << QString::fromUtf8(c.source) << QString::fromUtf8(c.baseName);
}

// An output named after its source never holds a control character: ffmpeg would print its
// name otherwise than it is on disk, and a typed name may hold none.
void tst_fileutils::outputBaseName()
{
    QFETCH(QString, source);
    QFETCH(QString, baseName);
    QCOMPARE(FileUtils::outputBaseName(source), baseName);
    // An empty result from OutputRun::nameError means the derived name, with a suffix added, is
    // accepted as a typed name.
    QCOMPARE(OutputRun::nameError(baseName + QStringLiteral("_trimmed")), QString());
}

void tst_fileutils::humanFileSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    // Units are binary: 1024 bytes to a KB.
    constexpr qint64 KiB = 1024;
    constexpr qint64 MiB = KiB * 1024;
    constexpr qint64 GiB = MiB * 1024;
    // Below 1024 bytes the count is shown whole in B, above that with one decimal; MiB − 1 shows
    // "1024.0 KB" because the unit is chosen before rounding, 1.25 MiB rounds to "1.3 MB", and GB
    // is the largest unit.
    static const struct { const char* tag; qint64 bytes; const char* text; } cases[] = {
        { "zero", 0, "0 B" },
        { "512 B", 512, "512 B" },
        { "1023 B", 1023, "1023 B" },
        { "1024 B", 1024, "1.0 KB" },
        { "1536 B", 1536, "1.5 KB" },
        { "just below 1 MiB", MiB - 1, "1024.0 KB" },
        { "1 MiB", MiB, "1.0 MB" },
        { "1.25 MiB", MiB + MiB / 4, "1.3 MB" },
        { "1 GiB", GiB, "1.0 GB" },
        { "2 TiB stays in GB", 2048 * GiB, "2048.0 GB" },
    };
    for (const auto& c : cases)
        QTest::newRow(c.tag) << c.bytes << QString::fromUtf8(c.text);
}

void tst_fileutils::humanFileSize()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(FileUtils::humanFileSize(bytes), text);
}

void tst_fileutils::humanDuration_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");

    // Milliseconds are dropped, not rounded (59999 gives 59 s), and hours grow past two digits.
    static const struct { const char* tag; qint64 ms; const char* text; } cases[] = {
        { "zero", 0, "00:00:00" },
        { "59.999 s", 59999, "00:00:59" },
        { "one minute", 60000, "00:01:00" },
        { "3 min 25 s", 205000, "00:03:25" },
        { "1 h 2 min 3 s", 3723000, "01:02:03" },
        { "more than 99 h", 360000000 + 61000, "100:01:01" },
    };
    for (const auto& c : cases)
        QTest::newRow(c.tag) << c.ms << QString::fromUtf8(c.text);
}

void tst_fileutils::humanDuration()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(FileUtils::humanDuration(ms), text);
}

void tst_fileutils::ffmpegTime_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");

    // Same layout as humanDuration but with the milliseconds as three digits after a dot.
    static const struct { const char* tag; qint64 ms; const char* text; } cases[] = {
        { "zero", 0, "00:00:00.000" },
        { "1 ms", 1, "00:00:00.001" },
        { "59.999 s", 59999, "00:00:59.999" },
        { "61.005 s", 61005, "00:01:01.005" },
        { "1 min 5.25 s", 65250, "00:01:05.250" },
        { "1 h 2 min 3.45 s", 3723450, "01:02:03.450" },
        { "exact hour", 3600000, "01:00:00.000" },
    };
    for (const auto& c : cases)
        QTest::newRow(c.tag) << c.ms << QString::fromUtf8(c.text);
}

void tst_fileutils::ffmpegTime()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(FileUtils::ffmpegTime(ms), text);
}

void tst_fileutils::nameFilters()
{
    // The filter strings are compared exactly, including their order and the trailing "All files"
    // entry.
    QCOMPARE(FileUtils::audioNameFilters(),
             QStringList({ QStringLiteral("Audio files (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.opus *.wma *.aiff)"),
                           QStringLiteral("All files (*.*)") }));
    QCOMPARE(FileUtils::videoNameFilters(),
             QStringList({ QStringLiteral("Video files (*.mp4 *.mkv *.mov *.avi *.webm *.m4v *.wmv)"),
                           QStringLiteral("All files (*.*)") }));
}

void tst_fileutils::automaticAudioBitrateKbps_data()
{
    // One audio stream with ordinal 0 (codec empty: no stream at all), asked for ordinal 0.
    QTest::addColumn<QString>("codec");
    QTest::addColumn<qint64>("streamBitRate");
    QTest::addColumn<qint64>("containerBitRate");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("kbps");

    // Defaults seen here: 192 for MP3 and M4A, 128 for Opus, 160 for OGG. Lossless codecs (PCM,
    // FLAC, ALAC, WavPack, APE, TTA) always get the default; codec and format are trimmed and
    // case-folded. A lossy stream's bit/s are divided by 1000 with halves rounded up (127500 gives
    // 128, 127499 gives 127), raised to at least 32 and capped at 320 for MP3 or 256 for Opus.
    static const struct {
        const char* tag;
        const char* codec;
        qint64 streamBitRate;
        qint64 containerBitRate;
        int width;
        int height;
        const char* format;
        int kbps;
    } cases[] = {
        { "pcm to MP3 gives default", "pcm_s16le", 1411200, 1411200, 0, 0, "MP3", 192 },
        { "pcm to OPUS gives default", "pcm_s16le", 1411200, 1411200, 0, 0, "OPUS", 128 },
        { "pcm to OGG gives default", "pcm_s16le", 1411200, 1411200, 0, 0, "OGG", 160 },
        { "pcm to opus lower case", "pcm_s16le", 1411200, 0, 0, 0, " opus ", 128 },
        { "FLAC upper case is lossless", " FLAC ", 900000, 0, 0, 0, "MP3", 192 },
        { "alac is lossless", "alac", 900000, 0, 0, 0, "M4A", 192 },
        { "wavpack is lossless", "wavpack", 900000, 0, 0, 0, "MP3", 192 },
        { "ape is lossless", "ape", 900000, 0, 0, 0, "MP3", 192 },
        { "tta is lossless", "tta", 900000, 0, 0, 0, "OGG", 160 },
        { "mp3 128000", "mp3", 128000, 0, 0, 0, "MP3", 128 },
        { "mp3 20000 gives floor", "mp3", 20000, 0, 0, 0, "MP3", 32 },
        { "exactly 32", "mp3", 32000, 0, 0, 0, "MP3", 32 },
        { "half rounds up", "aac", 127500, 0, 0, 0, "AAC", 128 },
        { "just below half", "aac", 127499, 0, 0, 0, "AAC", 127 },
        { "1411 kbit/s to MP3 capped", "aac", 1411000, 0, 0, 0, "MP3", 320 },
        { "1411 kbit/s to OPUS capped", "aac", 1411000, 0, 0, 0, "OPUS", 256 },
        { "300 kbit/s to OPUS capped", "aac", 300000, 0, 0, 0, "Opus", 256 },
        { "300 kbit/s to MP3 kept", "aac", 300000, 0, 0, 0, "MP3", 300 },
        { "video, no stream rate: default", "aac", 0, 2000000, 640, 480, "MP3", 192 },
        { "video, stream rate used", "aac", 160000, 2000000, 640, 480, "MP3", 160 },
        { "audio only, no stream rate: container", "mp3", 0, 256000, 0, 0, "MP3", 256 },
        { "width only is no picture", "mp3", 0, 256000, 640, 0, "MP3", 256 },
        { "no stream nor container rate", "mp3", 0, 0, 0, 0, "OGG", 160 },
        { "no audio stream at all", "", 0, 256000, 0, 0, "OPUS", 128 },
    };
    for (const auto& c : cases) {
        QTest::newRow(c.tag) << QString::fromUtf8(c.codec) << c.streamBitRate << c.containerBitRate
                             << c.width << c.height << QString::fromUtf8(c.format) << c.kbps;
    }
}

void tst_fileutils::automaticAudioBitrateKbps()
{
    QFETCH(QString, codec);
    QFETCH(qint64, streamBitRate);
    QFETCH(qint64, containerBitRate);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, format);
    QFETCH(int, kbps);

    // The container rate sits on MediaInfo; the stream's own rate sits on its AudioStreamInfo.
    MediaInfo info;
    info.bitRate = containerBitRate;
    info.width = width;
    info.height = height;
    if (!codec.isEmpty()) {
        AudioStreamInfo stream;
        stream.ordinal = 0;
        stream.codecName = codec;
        stream.bitRate = streamBitRate;
        // A sample rate is filled in but no row here checks it.
        stream.sampleRate = 44100;
        info.audioStreams.append(stream);
    }
    QCOMPARE(FileUtils::automaticAudioBitrateKbps(info, format, 0), kbps);
}

void tst_fileutils::streamChoice_data()
{
    // Two streams: the first has 96 kbit/s at 22050 Hz, the second 256 kbit/s at 48000 Hz.
    // Their ordinal fields are given per row, so the position fallback can be seen.
    QTest::addColumn<int>("firstOrdinal");
    QTest::addColumn<int>("secondOrdinal");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("kbps");
    QTest::addColumn<int>("sampleRate");

    static const struct {
        const char* tag;
        int firstOrdinal;
        int secondOrdinal;
        int asked;
        int kbps;
        int sampleRate;
    } cases[] = {
        { "ordinal 0", 0, 1, 0, 96, 22050 },
        { "ordinal 1", 0, 1, 1, 256, 48000 },
        { "ordinal field wins over position", 1, 0, 0, 256, 48000 },
        { "unset ordinals: position 1", -1, -1, 1, 256, 48000 },
        { "unset ordinals: position 0", -1, -1, 0, 96, 22050 },
        { "out of range: default", 0, 1, 2, 192, 0 },
        { "negative: default", 0, 1, -1, 192, 0 },
        { "negative matching a field", 0, -1, -1, 256, 48000 },
    };
    for (const auto& c : cases)
        QTest::newRow(c.tag) << c.firstOrdinal << c.secondOrdinal << c.asked << c.kbps << c.sampleRate;
}

void tst_fileutils::streamChoice()
{
    QFETCH(int, firstOrdinal);
    QFETCH(int, secondOrdinal);
    QFETCH(int, asked);
    QFETCH(int, kbps);
    QFETCH(int, sampleRate);

    MediaInfo info;
    // A 500 kbit/s container would give 320 for MP3 if it were used, so the 192 in the default
    // rows shows it is not used when a stream is asked for but not found.
    info.bitRate = 500000;
    AudioStreamInfo first;
    first.ordinal = firstOrdinal;
    first.codecName = QStringLiteral("aac");
    first.bitRate = 96000;
    first.sampleRate = 22050;
    // Copying the first stream keeps its codec, so the two differ only in ordinal, rate and sample
    // rate.
    AudioStreamInfo second = first;
    second.ordinal = secondOrdinal;
    second.bitRate = 256000;
    second.sampleRate = 48000;
    info.audioStreams = { first, second };

    QCOMPARE(FileUtils::automaticAudioBitrateKbps(info, QStringLiteral("MP3"), asked), kbps);
    QCOMPARE(FileUtils::sourceAudioSampleRate(info, asked), sampleRate);
}

void tst_fileutils::ensureDirectory_data()
{
    // The path is relative to a fresh temporary folder unless it is empty.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");

    // "file.txt" is made by the test before the call, so "file.txt/sub" asks for a folder below a
    // regular file; "." is the temporary folder itself.
    static const struct { const char* tag; const char* path; bool ok; } cases[] = {
        { "nested new folders", "a/b/c", true },
        { "existing folder", ".", true },
        { "below a regular file", "file.txt/sub", false },
        { "empty path", "", false },
    };
    for (const auto& c : cases)
        QTest::newRow(c.tag) << QString::fromUtf8(c.path) << c.ok;
}

void tst_fileutils::ensureDirectory()
{
    QFETCH(QString, path);
    QFETCH(bool, ok);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(makeEntry(QDir(temp.path()), QStringLiteral("file.txt")));
    // An empty path is kept empty, as joining it to the temporary folder would yield a real,
    // existing path.
    const QString fullPath = path.isEmpty() ? QString() : QDir(temp.path()).filePath(path);

    // The sentinel shows that success leaves the error text untouched, while failure overwrites it
    // with the message built from the isolated path.
    QString error = QStringLiteral("untouched");
    QCOMPARE(FileUtils::ensureDirectory(fullPath, &error), ok);
    if (ok) {
        QVERIFY(QFileInfo(fullPath).isDir());
        QCOMPARE(error, QStringLiteral("untouched"));
    } else {
        QCOMPARE(error, QStringLiteral("Unable to create output folder: %1").arg(DisplayText::isolated(fullPath)));
    }
}

void tst_fileutils::ensureDirectoryRelativePath()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString previous = QDir::currentPath();
    // The process's current folder is changed so a relative path resolves inside the temporary
    // folder.
    QVERIFY(QDir::setCurrent(temp.path()));
    QString error;
    const bool ok = FileUtils::ensureDirectory(QStringLiteral("rel/sub"), &error);
    // The old folder is restored before checking the result, because a failed QVERIFY returns at
    // once and would leave it changed for later tests.
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(ok);
    QVERIFY(error.isEmpty());
    QVERIFY(QFileInfo(QDir(temp.path()).filePath(QStringLiteral("rel/sub"))).isDir());
}

void tst_fileutils::ensureDirectoryWithoutErrorText()
{
    // A null error pointer is accepted both when creation fails (empty path) and when it succeeds.
    QVERIFY(!FileUtils::ensureDirectory(QString(), nullptr));
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(FileUtils::ensureDirectory(QDir(temp.path()).filePath(QStringLiteral("x")), nullptr));
}

// Builds main around a QCoreApplication, with no GUI; the moc include below is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_fileutils)
#include "tst_fileutils.moc"
