#include "OutputRun.h"

#include "FlaggedFolder.h"
#include "DisplayText.h"
#include "FfmpegLocator.h"
#include "EndingOwner.h"
#include "FfprobeService.h"
#include "ForeignFileSystem.h"
#include "HiddenNameCases.h"
#include "ProcessWarnings.h"
#include "ReadOnlyFolder.h"
#include "RunOwner.h"
#include "TaskManager.h"
#include "TestFiles.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include <unistd.h>

using ov::OutputRun;
using ov::TaskStatus;

namespace {

using ov::test::contents;
using ov::test::writeFile;

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Stands in for a tool's worker: a child that keeps appending to a file until the object
// goes, whose destructor stops and waits for it, as every worker's does.
class AppendingChild : public QObject
{
public:
    explicit AppendingChild(const QString& path)
    {
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("while :; do printf x >> \"$0\"; done"), path});
        process.waitForStarted();
    }
    ~AppendingChild() override
    {
        process.kill();
        process.waitForFinished();
    }
    qint64 pid() const { return process.processId(); }

private:
    QProcess process;
};

} // namespace

class tst_OutputRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void nameError_data();
    void nameError();
    void nameLimit_data();
    void nameLimit();
    void planRefusesFolders_data();
    void planRefusesFolders();
    void reservedNamesStayDistinct();
    void outputOnAnInputIsFound();
    void writeProblemIsFoundFirst_data();
    void writeProblemIsFoundFirst();
    void writeProblemLeavesOddNamesAlone_data();
    void writeProblemLeavesOddNamesAlone();
    void folderThatKeepsItsFilesIsAWriteProblem_data();
    void folderThatKeepsItsFilesIsAWriteProblem();
    void folderThatRefusesChangesIsNamed_data();
    void folderThatRefusesChangesIsNamed();
    void nameOverTheLimitIsAWriteProblem_data();
    void nameOverTheLimitIsAWriteProblem();
    void nameTheFolderHoldsIsNeverRefused_data();
    void nameTheFolderHoldsIsNeverRefused();
    void nameTheFileSystemRefusesIsTheNamesProblem_data();
    void nameTheFileSystemRefusesIsTheNamesProblem();
    void openFailureSaysWhatFfmpegWould_data();
    void openFailureSaysWhatFfmpegWould();
    void verifyAcceptsOnlyReadableAudio_data();
    void verifyAcceptsOnlyReadableAudio();
    void ownFfmpegsAccountIsTheCheck_data();
    void ownFfmpegsAccountIsTheCheck();
    void shortOutputNote_data();
    void shortOutputNote();
    void shortOutputIsAcceptedWithItsNote();
    void shortOutputsFigureIsItsOwnLength_data();
    void shortOutputsFigureIsItsOwnLength();
    void replacementHappensOnlyAfterAcceptance();
    void nameTakenSinceThePlanIsKept_data();
    void nameTakenSinceThePlanIsKept();
    void nameTakenSinceThePlanMovesOnWhateverTheName_data();
    void nameTakenSinceThePlanMovesOnWhateverTheName();
    void longNameTakenMovesOnToAShortenedOne_data();
    void longNameTakenMovesOnToAShortenedOne();
    void noFreeNameIsSaidAsSuch_data();
    void noFreeNameIsSaidAsSuch();
    void endingsRemoveWhatTheRunWrote_data();
    void endingsRemoveWhatTheRunWrote();
    void acceptedOutputsSurviveALaterFailure();
    void quitStopsTheChildBeforeCleanup();
    void quitWhenIdleChangesNothing();
    void watchedOutputsOfAnotherProgram();
    void watchedOutputMovedOverAnEarlierFile_data();
    void watchedOutputMovedOverAnEarlierFile();
    void watchedOutputsOfAProgramStoppedBetweenThem();
    void twoRunsIntoOneFolder_data();
    void twoRunsIntoOneFolder();
    void earlierFileKeptWithoutHardLinks_data();
    void earlierFileKeptWithoutHardLinks();
    void leftoversOfEndedRunsAreCleaned();
    void refusedJobIsAFailedTask();
    void failedTaskCarriesThePlainCause();

private:
    QString path(const QString& name) const { return QDir(folder).filePath(name); }
    // ".<base>.<kind>-<owner>-<token><suffix>" in the folder.
    QString hidden(const QString& base, const QString& kind, const QString& owner,
                   const QString& token, const QString& suffix) const;
    // A hidden file of a run of this machine that has ended (killed): the file, and beside
    // it the lock file that the run made and no longer holds.
    bool leftBehind(const QString& base, const QString& kind, const QString& owner,
                    const QString& token, const QString& suffix, const QByteArray& data) const;
    QList<TaskStatus> statuses() const { return seen; }

    ov::test::TestMedia media;
    QString tone;    // a real, short WAV
    std::unique_ptr<ov::FfmpegLocator> locator;
    std::unique_ptr<ov::FfprobeService> ffprobe;
    std::unique_ptr<ov::TaskManager> tasks;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<OutputRun> run;
    QString folder;
    QList<TaskStatus> seen;
    ov::TaskSnapshot last;
};

void tst_OutputRun::initTestCase()
{
    ov::test::ProcessWarnings::install();
    QVERIFY2(!ov::test::TestMedia::ffmpegProgram().isEmpty(), "ffmpeg is not installed");
    tone = media.sine(QStringLiteral("tone.wav"), 8000, 1, 0.5);
    QVERIFY2(!tone.isEmpty(), qPrintable(media.lastError()));
    locator = std::make_unique<ov::FfmpegLocator>();
    ffprobe = std::make_unique<ov::FfprobeService>(locator.get());
}

void tst_OutputRun::cleanupTestCase()
{
    ffprobe.reset();
    ov::test::ProcessWarnings::uninstall();
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

void tst_OutputRun::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    tasks = std::make_unique<ov::TaskManager>();
    seen.clear();
    connect(tasks.get(), &ov::TaskManager::taskChanged, this, [this](const ov::TaskSnapshot& task) {
        last = task;
        seen.append(task.status);
    });
    ov::AppServices services;
    services.locator = locator.get();
    services.ffprobe = ffprobe.get();
    services.taskManager = tasks.get();
    run = std::make_unique<OutputRun>(services, QStringLiteral("trimmer"));
    QString error;
    QVERIFY(run->plan(dir->filePath(QStringLiteral("out")), {tone}, &error));
    folder = run->folder();
}

void tst_OutputRun::cleanup()
{
    run.reset();
    tasks.reset();
    dir.reset();
}

void tst_OutputRun::nameError_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    static const struct
    {
        const char* name;
        bool refused;
    } cases[] = {
        {"song", false},
        {"Wait... what", false},
        {"..hidden", false},
        {"a..b", false},
        {"", true},
        {"   ", true},
        {"../escaped", true},
        {"a/b", true},
        {"/abs", true},
        {"a\\b", true},
        {".", true},
        {"..", true},
        {" .. ", true},
        {":intro", false},
        {"a\tb", true},
        {"line\nbreak", true},
        {"del\x7f", true},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name[0] ? c.name : "empty") << QString::fromUtf8(c.name) << c.refused;
    // A NUL would cut the name short on its way to the system.
    QTest::newRow("NUL") << (QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << true;
    // Line breaks all the same, where they come from a pasted paragraph.
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << true;
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << true;
    // Half of a pair reaches the disk as another name.
    QTest::newRow("lone high surrogate") << (QStringLiteral("a") + QChar(0xD83C) + QStringLiteral("b")) << true;
    QTest::newRow("lone low surrogate") << (QStringLiteral("a") + QChar(0xDFB5)) << true;
    QTest::newRow("pair in the wrong order") << (QString(QChar(0xDFB5)) + QChar(0xD83C)) << true;
    QTest::newRow("whole pair") << QString::fromUtf8("\U0001F3B5 song") << false;
}

void tst_OutputRun::nameLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("endings");
    QTest::addColumn<QString>("folder"); // "$tmp" stands for an existing folder
    QTest::addColumn<bool>("refused");
    const QStringList mp3{QStringLiteral(".mp3")};
    const QStringList stems{QStringLiteral("_vocals.mp3"), QStringLiteral("_instrumental.mp3")};
    const QString e = QString(QChar(0x00e9)); // two bytes
    QTest::newRow("255 bytes with the extension") << QString(251, QLatin1Char('a')) << mp3 << "$tmp" << false;
    QTest::newRow("256 bytes with the extension") << QString(252, QLatin1Char('a')) << mp3 << "$tmp" << true;
    QTest::newRow("characters of two bytes") << e.repeated(126) << mp3 << "$tmp" << true;
    QTest::newRow("characters of two bytes that fit") << e.repeated(125) << mp3 << "$tmp" << false;
    // The longest name the tool writes counts.
    QTest::newRow("fits as vocals, not as instrumental") << QString(240, QLatin1Char('s')) << stems << "$tmp" << true;
    QTest::newRow("fits as both stems") << QString(238, QLatin1Char('s')) << stems << "$tmp" << false;
    // A folder still to be made is on the file system of the nearest one that exists.
    QTest::newRow("folder to be made") << QString(252, QLatin1Char('a')) << mp3 << "$tmp/new/deeper" << true;
    // Without a folder no file system is known to say: it is asked once there is one.
    QTest::newRow("no folder known") << QString(252, QLatin1Char('a')) << mp3 << "" << false;
    QTest::newRow("no endings") << QString(255, QLatin1Char('a')) << QStringList() << "$tmp" << false;
}

// A name the file system cannot hold is refused before anything starts, not by the final
// rename after a whole encode.
void tst_OutputRun::nameLimit()
{
    QFETCH(QString, name);
    QFETCH(QStringList, endings);
    QFETCH(QString, folder);
    QFETCH(bool, refused);
    folder.replace(QLatin1String("$tmp"), this->folder);
    const QString error = OutputRun::nameError(name, folder, endings);
    QCOMPARE(!error.isEmpty(), refused);
    if (refused) {
        const QString expected = QStringLiteral("The file name is too long: the output file's name would take %1 bytes, "
                                                "and the output folder takes at most 255.");
        qsizetype bytes = QFile::encodeName(name).size();
        for (const QString& ending : endings)
            bytes = std::max(bytes, QFile::encodeName(name + ending).size());
        QCOMPARE(error, expected.arg(bytes));
    }
}

void tst_OutputRun::nameError()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);
    QCOMPARE(!OutputRun::nameError(name).isEmpty(), refused);
}

void tst_OutputRun::planRefusesFolders_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << QStringLiteral("   ");
    QTest::newRow("relative") << QStringLiteral("relative/out");
    QTest::newRow("protocol") << QStringLiteral("pipe:");
    QTest::newRow("a file") << QStringLiteral("<tone>");
}

void tst_OutputRun::planRefusesFolders()
{
    QFETCH(QString, typed);
    typed.replace(QStringLiteral("<tone>"), tone);
    QString error;
    QVERIFY(!run->plan(typed, {}, &error));
    QVERIFY(error.startsWith(QStringLiteral("Unable to create output folder")));

    // A typed folder with blanks around it is used trimmed and created.
    QVERIFY(run->plan(QStringLiteral("  ") + dir->filePath(QStringLiteral("a/b")) + QStringLiteral(" "),
                      {}, &error));
    QCOMPARE(run->folder(), dir->filePath(QStringLiteral("a/b")));
    QVERIFY(QFileInfo(run->folder()).isDir());
}

void tst_OutputRun::reservedNamesStayDistinct()
{
    QVERIFY(writeFile(path(QStringLiteral("song.mp3")), "x"));
    // Without overwrite the existing name is skipped; within the plan no name repeats, in
    // any letter case.
    QCOMPARE(run->reserve(QStringLiteral("song"), QStringLiteral("MP3"), false),
             path(QStringLiteral("song (2).mp3")));
    QCOMPARE(run->reserve(QStringLiteral("song"), QStringLiteral("mp3"), false),
             path(QStringLiteral("song (3).mp3")));
    run->holdPath(path(QStringLiteral("Other.wav")));
    QCOMPARE(run->reserve(QStringLiteral("other"), QStringLiteral("WAV"), true),
             path(QStringLiteral("other (2).wav")));
    // With overwrite the plain name is handed out once.
    QCOMPARE(run->reserve(QStringLiteral("x"), QStringLiteral("FLAC"), true),
             path(QStringLiteral("x.flac")));
    QCOMPARE(run->reserve(QStringLiteral("x"), QStringLiteral("FLAC"), true),
             path(QStringLiteral("x (2).flac")));
}

void tst_OutputRun::outputOnAnInputIsFound()
{
    const QString source = path(QStringLiteral("source.wav"));
    QVERIFY(QFile::copy(tone, source));
    const QString hardLink = path(QStringLiteral("link.wav"));
    QCOMPARE(::link(QFile::encodeName(source).constData(), QFile::encodeName(hardLink).constData()), 0);
    const QString linkedFolder = dir->filePath(QStringLiteral("linked"));
    QVERIFY(QFile::link(folder, linkedFolder));

    QString error;
    QVERIFY(run->plan(folder, {source}, &error));
    QVERIFY(run->landsOnInput(hardLink));
    QVERIFY(run->landsOnInput(QDir(linkedFolder).filePath(QStringLiteral("source.wav"))));
    QVERIFY(run->landsOnInput(folder + QStringLiteral("/./source.wav")));
    QVERIFY(!run->landsOnInput(path(QStringLiteral("other.wav"))));
}

void tst_OutputRun::writeProblemIsFoundFirst_data()
{
    QTest::addColumn<QString>("atName"); // "", "file" or "folder": what is at the output's name
    QTest::addColumn<bool>("readOnly");  // the folder's permission bits refuse writing
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QString>("cause");  // what the user reads; empty: the output can be written
    QTest::newRow("free name") << QString() << false << false << QString();
    QTest::newRow("a file to replace") << QStringLiteral("file") << false << true << QString();
    // The run would make its result in full, and then could not put it in the folder's place.
    QTest::newRow("a folder in the way") << QStringLiteral("folder") << false << true
                                         << QStringLiteral("Unable to replace %1.");
    // Without overwrite a taken name is passed by: nothing is written there.
    QTest::newRow("a folder beside a free name") << QStringLiteral("folder") << false << false << QString();
    QTest::newRow("read-only folder") << QString() << true << false
                                      << QStringLiteral("A file or folder could not be opened: permission denied.");
    QTest::newRow("read-only folder, a file to replace")
        << QStringLiteral("file") << true << true
        << QStringLiteral("A file or folder could not be opened: permission denied.");
}

// What the run would meet when it opens its output, found before any work, and said as the
// run would say it then; the look leaves nothing behind.
void tst_OutputRun::writeProblemIsFoundFirst()
{
    QFETCH(QString, atName);
    QFETCH(bool, readOnly);
    QFETCH(bool, overwrite);
    QFETCH(QString, cause);
    const QString output = path(QStringLiteral("song.mp3"));
    if (atName == QLatin1String("file"))
        QVERIFY(writeFile(output, "the user's file"));
    else if (atName == QLatin1String("folder"))
        QVERIFY(QDir(folder).mkdir(QStringLiteral("song.mp3")));
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    std::unique_ptr<ov::test::ReadOnlyFolder> locked;
    if (readOnly) {
        locked = std::make_unique<ov::test::ReadOnlyFolder>(folder);
        QVERIFY(locked->isReady());
    }

    const QString problem = OutputRun::writeProblem(output, overwrite);
    locked.reset();
    QCOMPARE(problem.isEmpty(), cause.isEmpty());
    if (!cause.isEmpty()) {
        const ov::FailureText told = run->explain(problem);
        QCOMPARE(told.text, cause.contains(QLatin1String("%1")) ? cause.arg(ov::DisplayText::isolated(output)) : cause);
        // ffmpeg's words, where they are the cause, stay behind the plain ones.
        if (readOnly)
            QCOMPARE(told.details, output + QStringLiteral(": Permission denied"));
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

void tst_OutputRun::writeProblemLeavesOddNamesAlone_data()
{
    QTest::addColumn<QString>("name");
    QList<ov::test::NamedCase> cases = ov::test::outputNamesThatReadBack();
    cases += ov::test::outputNamesAtTheLimit();
    for (const ov::test::NamedCase& named : cases)
        QTest::newRow(named.row) << named.name;
}

// The look makes and removes a file of its own beside the output: whatever the output's name,
// it finds nothing in the way, and the user's file under that name and the folder stay as
// they were.
void tst_OutputRun::writeProblemLeavesOddNamesAlone()
{
    QFETCH(QString, name);
    // Joined by hand: QDir takes a name that starts with a colon for a resource path.
    const QString output = folder + QLatin1Char('/') + name;
    QVERIFY(writeFile(output, "the user's file"));
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    for (const bool overwrite : {false, true})
        QCOMPARE(OutputRun::writeProblem(output, overwrite), QString());
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QFile kept(output);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArrayLiteral("the user's file"));
}

void tst_OutputRun::folderThatKeepsItsFilesIsAWriteProblem_data()
{
    QTest::addColumn<bool>("earlierFile"); // the user's file under the output's name
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("free name") << false << false;
    QTest::newRow("a file to replace") << true << true;
}

// A folder that takes new files but refuses to let them go (append-only, some network
// shares): a run there could not clean up after itself, so the look says so, in a sentence of
// ours that names the folder. The file it made cannot go either: it stays with its lock file,
// both of them a leftover that the next run's cleanup takes once the folder allows removals.
void tst_OutputRun::folderThatKeepsItsFilesIsAWriteProblem()
{
    QFETCH(bool, earlierFile);
    QFETCH(bool, overwrite);
    const QString output = path(QStringLiteral("song.mp3"));
    if (earlierFile)
        QVERIFY(writeFile(output, "the user's file"));
    const QStringList before = entries(folder);
    ov::test::AppendOnlyFolder appendOnly(folder);
    if (!appendOnly.isReady())
        QSKIP(qPrintable(appendOnly.whyNot()));

    const QString problem = OutputRun::writeProblem(output, overwrite);
    const QString expected = QStringLiteral("The output folder %1 does not allow files to be removed: the "
                                            "job could not clean up after itself.")
                                 .arg(ov::DisplayText::isolated(folder));
    QCOMPARE(problem, expected);
    const ov::FailureText told = run->explain(problem);
    QCOMPARE(told.text, expected);
    QCOMPARE(told.details, QString());

    QStringList added = entries(folder);
    for (const QString& name : before)
        added.removeOne(name);
    QCOMPARE(added.size(), 2);
    for (const QString& name : std::as_const(added)) {
        ov::OutputFiles::HiddenName hidden;
        if (ov::RunOwner::parseLockFileName(name, nullptr, nullptr)) {
            QVERIFY2(ov::RunOwner::isLeftoverLockFile(path(name)), qPrintable(name));
        } else {
            QVERIFY2(ov::OutputFiles::parseHiddenName(name, &hidden), qPrintable(name));
            QCOMPARE(hidden.kind, QStringLiteral("partial"));
            QCOMPARE(hidden.owner, qint64(::getpid()));
            QCOMPARE(QFileInfo(path(name)).size(), 0);
            QVERIFY2(ov::RunOwner::isLeftoverHiddenFile(path(name), hidden.owner, hidden.token), qPrintable(name));
        }
    }
    if (earlierFile)
        QCOMPARE(contents(output), QByteArrayLiteral("the user's file"));

    QVERIFY(appendOnly.lift());
    ov::OutputFiles::removeLeftovers(folder);
    QCOMPARE(entries(folder), before);
}

void tst_OutputRun::folderThatRefusesChangesIsNamed_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("words"); // the system's
    QTest::newRow("immutable folder") << QStringLiteral("immutable") << QStringLiteral("Operation not permitted");
    QTest::newRow("a file where the folder was") << QStringLiteral("file") << QStringLiteral("Not a directory");
}

// A folder that takes no new file for a reason that is not a failed run's (nothing ran yet):
// the user reads that folder and the system's own words, never that FFmpeg failed. The look
// leaves nothing behind.
void tst_OutputRun::folderThatRefusesChangesIsNamed()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, words);
    QString outputFolder = folder;
    std::unique_ptr<ov::test::ImmutableFolder> immutable;
    if (obstacle == QLatin1String("immutable")) {
        immutable = std::make_unique<ov::test::ImmutableFolder>(folder);
        if (!immutable->isReady())
            QSKIP(qPrintable(immutable->whyNot()));
    } else {
        outputFolder = path(QStringLiteral("out"));
        QVERIFY(writeFile(outputFolder, "a file of the user's"));
    }
    const QString output = outputFolder + QStringLiteral("/song.mp3");
    const QString expected = QStringLiteral("The output folder %1 cannot be written to: %2.")
                                 .arg(ov::DisplayText::isolated(outputFolder), words);

    for (const bool overwrite : {false, true})
        QCOMPARE(OutputRun::writeProblem(output, overwrite), expected);
    const ov::FailureText told = run->explain(expected);
    QCOMPARE(told.text, expected);
    QCOMPARE(told.details, QString());
    run->refuse(QStringLiteral("Trim audio"), tone, expected);
    QCOMPARE(last.message, expected);
    if (immutable)
        QVERIFY(immutable->lift());
    QCOMPARE(entries(folder), obstacle == QLatin1String("file") ? QStringList{QStringLiteral("out")} : QStringList());
}

void tst_OutputRun::nameOverTheLimitIsAWriteProblem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bytes"); // 0: the name fits
    const QString kana = QString::fromUtf8("\u3042");
    // A source's name of 249 bytes, which fits with its ".wav", with what the Compressor adds.
    QTest::newRow("made from a source's name") << kana.repeated(83) + QStringLiteral("_compressed.mp3") << 264;
    QTest::newRow("numbered past the limit") << QString(251, QLatin1Char('a')) + QStringLiteral(" (2).mp3") << 259;
    QTest::newRow("255 bytes") << QString(251, QLatin1Char('a')) + QStringLiteral(".mp3") << 0;
}

// A name that no file in the folder can have, however it was made, is found before any work
// and said as a typed one is; nothing is made to find it.
void tst_OutputRun::nameOverTheLimitIsAWriteProblem()
{
    QFETCH(QString, name);
    QFETCH(int, bytes);
    const QString expected = bytes == 0 ? QString()
                                        : QStringLiteral("The file name is too long: the output file's name would take "
                                                         "%1 bytes, and the output folder takes at most 255.")
                                              .arg(bytes);
    for (const bool overwrite : {false, true})
        QCOMPARE(OutputRun::writeProblem(path(name), overwrite), expected);
    if (!expected.isEmpty())
        QCOMPARE(run->explain(expected).text, expected);
    QCOMPARE(entries(folder), QStringList());
}

void tst_OutputRun::nameTheFolderHoldsIsNeverRefused_data()
{
    QTest::addColumn<QByteArray>("quirks");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // "%1": the name, set apart
    const QString kana = QString::fromUtf8("\u3042");
    const QString tooLong = QStringLiteral("The file name is too long: the output file's name would take %1, and the "
                                           "output folder takes at most %2.");
    const QString refused = QStringLiteral("The output folder's file system does not allow the name %1.");
    const QByteArray ntfs = "name-max=255,units=255";
    const QByteArray fat = "name-max=1530,units=255";
    QTest::newRow("NTFS, a source of 100 kana (304 bytes)") << ntfs << kana.repeated(100) + QStringLiteral(".mp3") << QString();
    QTest::newRow("NTFS, 85 kana compressed (270 bytes)")
        << ntfs << kana.repeated(85) + QStringLiteral("_compressed.mp3") << QString();
    QTest::newRow("NTFS, 255 characters") << ntfs << kana.repeated(251) + QStringLiteral(".mp3") << QString();
    QTest::newRow("NTFS, 256 characters")
        << ntfs << kana.repeated(252) + QStringLiteral(".mp3") << tooLong.arg(QStringLiteral("256 characters")).arg(255);
    QTest::newRow("FAT, 300 letters") << fat << QString(296, QLatin1Char('a')) + QStringLiteral(".mp3")
                                      << tooLong.arg(QStringLiteral("300 characters")).arg(255);
    QTest::newRow("FAT, 255 characters of kana") << fat << kana.repeated(251) + QStringLiteral(".mp3") << QString();
    QTest::newRow("windows names, a device") << QByteArray("windows-names") << QStringLiteral("aux.mp3") << refused;
    QTest::newRow("windows names, a typed device without extension")
        << QByteArray("windows-names,no-noreplace,no-links") << QStringLiteral("nul") << refused;
    QTest::newRow("windows names, a stem's name") << QByteArray("windows-names") << QStringLiteral("a|b_vocals.mp3") << refused;
    QTest::newRow("windows names, a name that only starts like a device")
        << QByteArray("windows-names") << QStringLiteral("aux_compressed.mp3") << QString();
}

// A name the folder holds is never refused whatever number it reports, and one its rules refuse
// fails before any work, for its length in the unit the folder counts or for what it holds:
// the same words whichever way the name was made.
void tst_OutputRun::nameTheFolderHoldsIsNeverRefused()
{
    QFETCH(QByteArray, quirks);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const ov::test::ForeignFileSystem fileSystem(folder, quirks);
    if (expected.contains(QLatin1String("%1")))
        expected = expected.arg(ov::DisplayText::isolated(name));
    for (const bool overwrite : {false, true})
        QCOMPARE(OutputRun::writeProblem(path(name), overwrite), expected);
    QCOMPARE(entries(folder), QStringList());
    if (!expected.isEmpty())
        return;
    // And a run writes it there.
    QString output = run->reserve(QFileInfo(name).completeBaseName(), QStringLiteral("MP3"), false);
    QCOMPARE(output, path(name));
    run->begin(QStringLiteral("Convert audio"));
    QString error;
    const QString writePath = run->open(&output, &error);
    QVERIFY2(!writePath.isEmpty(), qPrintable(error));
    QVERIFY(QFile::copy(tone, writePath));
    QSignalSpy accepts(run.get(), &OutputRun::outputAccepted);
    QSignalSpy rejects(run.get(), &OutputRun::outputRejected);
    run->verify(output);
    OV_TRY_COMPARE(accepts.size() + rejects.size(), 1, 20000);
    QVERIFY2(rejects.isEmpty(), rejects.isEmpty() ? "" : qPrintable(rejects.first().at(1).toString()));
    run->succeed(QStringLiteral("Completed"));
    QCOMPARE(entries(folder), QStringList{name});
    QCOMPARE(contents(path(name)), contents(tone));
}

void tst_OutputRun::nameTheFileSystemRefusesIsTheNamesProblem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("quirks");
    QTest::addColumn<QString>("expected"); // "%1": the name, "%2": the folder, both set apart
    const QString refused = QStringLiteral("The output folder's file system does not allow the name %1.");
    // A FAT stick through the kernel's driver, and through a FUSE one.
    QTest::newRow("EINVAL for a name the folder refuses")
        << QStringLiteral("a:b.mp3") << QByteArrayLiteral("refuse-colon=EINVAL") << refused;
    QTest::newRow("EPERM for a name the folder refuses")
        << QStringLiteral("what:.mp3") << QByteArrayLiteral("refuse-colon=EPERM") << refused;
    QTest::newRow("other names in the same folder")
        << QStringLiteral("ab.mp3") << QByteArrayLiteral("refuse-colon=EINVAL") << QString();
    // The folder's own refusal of every new file stays the folder's.
    QTest::newRow("EPERM for every name")
        << QStringLiteral("a:b.mp3") << QByteArrayLiteral("refuse-new=EPERM")
        << QStringLiteral("The output folder %2 cannot be written to: Operation not permitted.");
    QTest::newRow("EINVAL for every name")
        << QStringLiteral("ab.mp3") << QByteArrayLiteral("refuse-new=EINVAL")
        << QStringLiteral("The output folder %2 cannot be written to: Invalid argument.");
}

// A folder that takes other names but not this one: the user reads that the name is the
// problem, before any work, and the look leaves nothing behind.
void tst_OutputRun::nameTheFileSystemRefusesIsTheNamesProblem()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, quirks);
    QFETCH(QString, expected);
    expected.replace(QLatin1String("%1"), ov::DisplayText::isolated(name));
    expected.replace(QLatin1String("%2"), ov::DisplayText::isolated(folder));
    const ov::test::ForeignFileSystem fileSystem(folder, quirks);
    for (const bool overwrite : {false, true})
        QCOMPARE(OutputRun::writeProblem(path(name), overwrite), expected);
    if (!expected.isEmpty()) {
        const ov::FailureText told = run->explain(expected);
        QCOMPARE(told.text, expected);
        QCOMPARE(told.details, QString());
    }
    QCOMPARE(entries(folder), QStringList());
}

void tst_OutputRun::openFailureSaysWhatFfmpegWould_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("words"); // the C library's, as ffmpeg prints them
    QTest::addColumn<QString>("cause");
    QTest::newRow("read-only file system") << EROFS << "Read-only file system"
                                           << "The output folder is on a disk that cannot be written to.";
    QTest::newRow("permission bits") << EACCES << "Permission denied"
                                     << "A file or folder could not be opened: permission denied.";
    QTest::newRow("full disk") << ENOSPC << "No space left on device" << "The disk is full.";
    QTest::newRow("quota") << EDQUOT << "Disk quota exceeded" << "The disk is full.";
    QTest::newRow("not permitted") << EPERM << "Operation not permitted"
                                   << "A file or folder could not be changed: operation not permitted.";
}

// In ffmpeg's words, so the user reads what the other tools say when their ffmpeg cannot open
// its output; English whatever the locale, as ffmpeg's are.
void tst_OutputRun::openFailureSaysWhatFfmpegWould()
{
    QFETCH(int, error);
    QFETCH(QString, words);
    QFETCH(QString, cause);
    const QString output = QStringLiteral("/music/out/Live: Part 2.mp3");
    const QString said = OutputRun::openFailure(output, error);
    QCOMPARE(said, output + QStringLiteral(": ") + words + QLatin1Char('\n'));
    QCOMPARE(ov::FailureText::explain(said, {output}).text, cause);
}

void tst_OutputRun::verifyAcceptsOnlyReadableAudio_data()
{
    QTest::addColumn<QString>("written"); // what the child left: "audio", "empty", "text", ""
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::newRow("audio") << QStringLiteral("audio") << true << QString();
    QTest::newRow("nothing") << QString() << false << QStringLiteral("No output file was produced.");
    QTest::newRow("empty") << QStringLiteral("empty") << false << QStringLiteral("The output file is empty.");
    QTest::newRow("not audio") << QStringLiteral("text") << false
                               << QStringLiteral("The output file holds no audio that can be read.");
    QTest::newRow("header only") << QStringLiteral("header") << false
                                 << QStringLiteral("The output file holds no audio that can be read.");
}

void tst_OutputRun::verifyAcceptsOnlyReadableAudio()
{
    QFETCH(QString, written);
    QFETCH(bool, accepted);
    QFETCH(QString, message);

    QString output = run->reserve(QStringLiteral("out"), QStringLiteral("WAV"), false);
    run->begin(QStringLiteral("Trim audio"), tone);
    const QString writePath = run->open(&output);
    QVERIFY(QFileInfo(writePath).fileName().startsWith(QStringLiteral(".out.partial-")));
    if (written == QLatin1String("audio"))
        QVERIFY(QFile::copy(tone, writePath));
    else if (written == QLatin1String("empty"))
        QVERIFY(writeFile(writePath, QByteArray()));
    else if (written == QLatin1String("text"))
        QVERIFY(writeFile(writePath, "not audio at all\n"));
    else if (written == QLatin1String("header"))
        QVERIFY(writeFile(writePath, contents(tone).left(44))); // a WAV of 0 samples

    QSignalSpy accepts(run.get(), &OutputRun::outputAccepted);
    QSignalSpy rejects(run.get(), &OutputRun::outputRejected);
    run->verify(output);
    QCOMPARE(accepts.size() + rejects.size(), 0); // always from the event loop
    OV_TRY_COMPARE(accepts.size() + rejects.size(), 1, 20000);
    if (accepted) {
        QCOMPARE(accepts.first().at(0).toString(), output);
        QVERIFY(accepts.first().at(1).value<ov::MediaInfo>().durationMs > 0);
        QVERIFY(QFileInfo::exists(output));
    } else {
        QCOMPARE(rejects.first().at(0).toString(), output);
        QCOMPARE(rejects.first().at(1).toString(), message);
        QVERIFY(!QFileInfo::exists(output));
    }
    QVERIFY(entries(folder).size() <= 1);
}

void tst_OutputRun::ownFfmpegsAccountIsTheCheck_data()
{
    QTest::addColumn<bool>("ended");
    QTest::addColumn<qint64>("outTimeUs");
    QTest::addColumn<int>("sizeDifference"); // reported size minus the size on disk
    QTest::addColumn<bool>("accepted");
    // The file holds bytes no probe would take for audio: only ffmpeg's account can pass it.
    QTest::newRow("finished, every byte on disk") << true << qint64(1500000) << 0 << true;
    QTest::newRow("finished, a byte missing") << true << qint64(1500000) << 1 << false;
    QTest::newRow("not finished") << false << qint64(1500000) << 0 << false;
    QTest::newRow("no audio written") << true << qint64(0) << 0 << false;
}

// ffmpeg's own account of the output it wrote is the check when it is complete; else the
// output is read back as any other.
void tst_OutputRun::ownFfmpegsAccountIsTheCheck()
{
    QFETCH(bool, ended);
    QFETCH(qint64, outTimeUs);
    QFETCH(int, sizeDifference);
    QFETCH(bool, accepted);

    QString output = run->reserve(QStringLiteral("out"), QStringLiteral("MP3"), false);
    run->begin(QStringLiteral("Convert"), tone);
    const QByteArray bytes(4096, '\x5a');
    QVERIFY(writeFile(run->open(&output), bytes));
    ov::FfmpegProcess::OutputReport report;
    report.ended = ended;
    report.outTimeUs = outTimeUs;
    report.totalSizeBytes = bytes.size() + sizeDifference;
    report.expectedMs = 1500;

    QSignalSpy accepts(run.get(), &OutputRun::outputAccepted);
    QSignalSpy rejects(run.get(), &OutputRun::outputRejected);
    run->verify(output, report);
    QCOMPARE(accepts.size() + rejects.size(), 0); // always from the event loop
    OV_TRY_COMPARE(accepts.size() + rejects.size(), 1, 20000);
    QCOMPARE(accepts.size(), accepted ? 1 : 0);
    QCOMPARE(QFileInfo::exists(output), accepted);
    if (accepted) {
        QCOMPARE(accepts.first().at(1).value<ov::MediaInfo>().durationMs, 1500);
        QCOMPARE(accepts.first().at(2).toString(), QString());
    }
}

void tst_OutputRun::shortOutputNote_data()
{
    QTest::addColumn<qint64>("outputMs");
    QTest::addColumn<qint64>("expectedMs");
    QTest::addColumn<QString>("note");
    const QString partly = QStringLiteral("%1 s of %2 s: the source could be read only in part");
    QTest::newRow("two thirds") << qint64(20500) << qint64(30000) << partly.arg(QStringLiteral("20.5"), QStringLiteral("30.0"));
    QTest::newRow("within 2 %") << qint64(29500) << qint64(30000) << QString();
    QTest::newRow("past 2 %") << qint64(29300) << qint64(30000) << partly.arg(QStringLiteral("29.3"), QStringLiteral("30.0"));
    QTest::newRow("within half a second") << qint64(1000) << qint64(1500) << QString();
    QTest::newRow("past half a second") << qint64(1000) << qint64(1600) << partly.arg(QStringLiteral("1.0"), QStringLiteral("1.6"));
    QTest::newRow("longer") << qint64(31000) << qint64(30000) << QString();
    QTest::newRow("length not known") << qint64(1000) << qint64(0) << QString();
}

void tst_OutputRun::shortOutputNote()
{
    QFETCH(qint64, outputMs);
    QFETCH(qint64, expectedMs);
    QFETCH(QString, note);
    QCOMPARE(OutputRun::shortOutputNote(outputMs, expectedMs), note);
}

// An output shorter than the tool expected is still the result: it holds all the audio that
// could be read. The note says so, and the task carries it.
void tst_OutputRun::shortOutputIsAcceptedWithItsNote()
{
    QString output = run->reserve(QStringLiteral("out"), QStringLiteral("WAV"), false);
    run->begin(QStringLiteral("Convert"), tone);
    QVERIFY(QFile::copy(tone, run->open(&output)));
    QSignalSpy accepts(run.get(), &OutputRun::outputAccepted);
    run->verify(output, 2000);
    OV_TRY_COMPARE(accepts.size(), 1, 20000);
    const QString note = accepts.first().at(2).toString();
    QCOMPARE(note, QStringLiteral("0.5 s of 2.0 s: the source could be read only in part"));
    QVERIFY(QFileInfo::exists(output));
    run->succeed(QStringLiteral("Completed"), output, note);
    QCOMPARE(last.status, TaskStatus::Succeeded);
    QCOMPARE(last.message, note);
}

void tst_OutputRun::shortOutputsFigureIsItsOwnLength_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("account"); // ffmpeg's complete account of the output is given
    QTest::addColumn<qint64>("expectedMs");
    // ffmpeg's last timestamp runs on over what it could not read.
    QTest::newRow("ffmpeg's account") << QStringLiteral("WAV") << true << qint64(2000);
    // An OGG's own timestamps jump over the gap as well, so ffprobe reads a length it does
    // not hold.
    QTest::newRow("OGG of a partly readable source") << QStringLiteral("OGG") << false << qint64(12000);
}

// The note says how long the accepted output really is: the audio it holds, not the time
// ffmpeg or the container's timestamps reached.
void tst_OutputRun::shortOutputsFigureIsItsOwnLength()
{
    QFETCH(QString, format);
    QFETCH(bool, account);
    QFETCH(qint64, expectedMs);

    QString output = run->reserve(QStringLiteral("out"), format, false);
    run->begin(QStringLiteral("Convert"), tone);
    const QString writePath = run->open(&output);
    ov::FfmpegProcess::OutputReport report;
    if (account) {
        // The file holds 0.5 s; ffmpeg's account says 1.4 s, and it is complete otherwise.
        QVERIFY(QFile::copy(tone, writePath));
        report.ended = true;
        report.outTimeUs = 1400000;
        report.totalSizeBytes = QFileInfo(writePath).size();
        report.expectedMs = expectedMs;
    } else {
        const QString damaged = media.partlyReadableMp3(QStringLiteral("damaged.mp3"), expectedMs / 1000.0);
        QVERIFY2(!damaged.isEmpty(), qPrintable(media.lastError()));
        const QString converted = media.filePath(QStringLiteral("damaged.ogg"));
        QVERIFY2(media.runFfmpeg({QStringLiteral("-i"), damaged, converted}), qPrintable(media.lastError()));
        QVERIFY(QFile::copy(converted, writePath));
    }
    const qint64 ownMs = ov::test::TestMedia::decodedMs(writePath);
    QVERIFY(ownMs > 0);

    QSignalSpy accepts(run.get(), &OutputRun::outputAccepted);
    if (account)
        run->verify(output, report);
    else
        run->verify(output, expectedMs);
    OV_TRY_COMPARE(accepts.size(), 1, 20000);
    const QString note = accepts.first().at(2).toString();
    QCOMPARE(note, QStringLiteral("%1 s of %2 s: the source could be read only in part")
                       .arg(double(ownMs) / 1000.0, 0, 'f', 1)
                       .arg(double(expectedMs) / 1000.0, 0, 'f', 1));
    QVERIFY(std::abs(accepts.first().at(1).value<ov::MediaInfo>().durationMs - ownMs) <= 30);
    QVERIFY(QFileInfo::exists(output));
}

void tst_OutputRun::replacementHappensOnlyAfterAcceptance()
{
    QString output = path(QStringLiteral("kept.wav"));
    QVERIFY(writeFile(output, "the user's file"));
    QCOMPARE(run->reserve(QStringLiteral("kept"), QStringLiteral("WAV"), true), output);
    run->begin(QStringLiteral("Trim audio"), tone);

    // Unreadable result: the existing file stays as it was, no temporary file remains.
    QString writePath = run->open(&output);
    QVERIFY(writePath != output);
    QVERIFY(QFileInfo(writePath).fileName().startsWith(QStringLiteral(".kept.partial-")));
    QVERIFY(writeFile(writePath, "garbage"));
    QSignalSpy rejects(run.get(), &OutputRun::outputRejected);
    run->verify(output);
    OV_TRY_COMPARE(rejects.size(), 1, 20000);
    QCOMPARE(contents(output), QByteArray("the user's file"));
    QCOMPARE(entries(folder), QStringList{QStringLiteral("kept.wav")});

    // A readable result takes the existing file's place.
    writePath = run->open(&output);
    QVERIFY(QFile::copy(tone, writePath));
    QSignalSpy accepts(run.get(), &OutputRun::outputAccepted);
    run->verify(output);
    OV_TRY_COMPARE(accepts.size(), 1, 20000);
    QCOMPARE(contents(output), contents(tone));
    QCOMPARE(entries(folder), QStringList{QStringLiteral("kept.wav")});
}

void tst_OutputRun::nameTakenSinceThePlanIsKept_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("beforeOpen"); // the file comes before the output is opened, else while it is written
    QTest::addColumn<QString>("placed"); // the name the result takes; empty where the output is rejected
    QTest::addColumn<QByteArray>("quirks"); // what the folder's file system lacks
    const QByteArray foreign = ov::test::ForeignFileSystem::kWithoutNoReplaceOrLinks;
    // SFTP without the POSIX rename: no rename replaces a file, the run's own claim included.
    for (const QByteArray& quirks : {QByteArray(), foreign, foreign + ",rename-keeps=EPERM", foreign + ",rename-keeps=EEXIST"}) {
        const char* where = quirks.isEmpty()                  ? ""
                            : quirks == foreign               ? ", neither a no-replace rename nor hard links"
                            : quirks.endsWith("EPERM")        ? ", renames replace nothing (EPERM)"
                                                              : ", renames replace nothing (EEXIST)";
        // The next free name by the plan's rule: the second item holds " (2)".
        QTest::addRow("before the open%s", where) << false << true << QStringLiteral("song (3).wav") << quirks;
        QTest::addRow("while the job runs%s", where) << false << false << QStringLiteral("song (3).wav") << quirks;
        QTest::addRow("overwrite on%s", where) << true << true << QStringLiteral("song.wav") << quirks;
    }
}

// A batch plans every name at its start and opens each output only in its turn. Without
// overwrite, a file that takes a planned name meanwhile is never replaced: the output moves on
// to the next free name, when it opens or when its finished result is put in place, and is
// accepted under that name. With overwrite on, the file is replaced by a finished result as
// any earlier one is.
void tst_OutputRun::nameTakenSinceThePlanIsKept()
{
    QFETCH(bool, overwrite);
    QFETCH(bool, beforeOpen);
    QFETCH(QString, placed);
    QFETCH(QByteArray, quirks);
    const ov::test::ForeignFileSystem fileSystem(folder, quirks);
    QString output = run->reserve(QStringLiteral("song"), QStringLiteral("WAV"), overwrite);
    const QString second = run->reserve(QStringLiteral("song"), QStringLiteral("WAV"), false);
    QCOMPARE(QFileInfo(output).fileName(), QStringLiteral("song.wav"));
    QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("song (2).wav"));
    const QString taken = output;
    run->begin(QStringLiteral("Convert 2 audio files"));

    if (beforeOpen)
        QVERIFY(writeFile(taken, "another program's file"));
    QString error;
    const QString writePath = run->open(&output, &error);
    QVERIFY2(!writePath.isEmpty(), qPrintable(error));
    QCOMPARE(QFileInfo(output).fileName(), beforeOpen ? placed : QStringLiteral("song.wav"));
    QVERIFY(QFile::copy(tone, writePath));
    if (!beforeOpen)
        QVERIFY(writeFile(taken, "another program's file"));

    QSignalSpy accepts(run.get(), &OutputRun::outputAccepted);
    QSignalSpy rejects(run.get(), &OutputRun::outputRejected);
    run->verify(output);
    OV_TRY_COMPARE(accepts.size() + rejects.size(), 1, 20000);
    QVERIFY(rejects.isEmpty());
    // Told under the name it was verified under; the file written is where its record says.
    QCOMPARE(accepts.first().at(0).toString(), output);
    const auto written = accepts.first().at(1).value<ov::MediaInfo>();
    QCOMPARE(written.path, path(placed));
    QCOMPARE(written.fileName, placed);
    QCOMPARE(contents(written.path), contents(tone));
    if (!overwrite)
        QCOMPARE(contents(taken), QByteArray("another program's file"));
    QStringList expected{QStringLiteral("song.wav")};
    if (placed != expected.first())
        expected.prepend(placed);
    QCOMPARE(entries(folder), expected);

    // A name the plan never handed out has no rule to move on by: it is refused plainly.
    QString stray = path(QStringLiteral("stray.wav"));
    QVERIFY(writeFile(stray, "someone's"));
    QCOMPARE(run->open(&stray, &error), QString());
    QCOMPARE(error, QStringLiteral("Another file took the name %1 while the job ran.")
                        .arg(ov::DisplayText::isolated(stray)));
    QCOMPARE(contents(stray), QByteArray("someone's"));
}

void tst_OutputRun::nameTakenSinceThePlanMovesOnWhateverTheName_data()
{
    QTest::addColumn<QByteArray>("quirks"); // what the folder's file system lacks
    QTest::newRow("the machine's own disk") << QByteArray();
    QTest::newRow("neither a no-replace rename nor hard links")
        << QByteArray(ov::test::ForeignFileSystem::kWithoutNoReplaceOrLinks);
}

// Whatever the planned name holds (a leading colon, line feeds, dots at its end, characters
// of several bytes, the markers of hidden names), the name it moves on to lies in the planned
// folder beside it, and the file that took the planned name stays as it was: taken before the
// output opens, and taken while its job runs, when the finished result moves on.
void tst_OutputRun::nameTakenSinceThePlanMovesOnWhateverTheName()
{
    QFETCH(QByteArray, quirks);
    const ov::test::ForeignFileSystem fileSystem(folder, quirks);
    QStringList bases;
    for (const ov::test::NamedCase& named : ov::test::outputNamesThatReadBack())
        bases.append(named.name);
    QRandomGenerator random(56);
    for (int i = 0; i < 300; ++i)
        bases.append(ov::test::oddFileName(random));
    bases.removeAll(QString());
    bases.removeDuplicates();

    const QByteArray bytes(2048, '\x5a');
    ov::FfmpegProcess::OutputReport report;
    report.ended = true;
    report.outTimeUs = 1000000;
    report.totalSizeBytes = bytes.size();
    run->begin(QStringLiteral("Convert audio files"));
    QSignalSpy accepts(run.get(), &OutputRun::outputAccepted);
    for (qsizetype i = 0; i < bases.size(); ++i) {
        const QString& base = bases.at(i);
        const bool whileItRuns = i % 2 == 1;
        const QString why = QStringLiteral("base name \"%1\"").arg(base);
        QString output = run->reserve(base, QStringLiteral("MP3"), false);
        const QString planned = output;
        const QString movedOn = ov::OutputFiles::pathIn(folder, base + QStringLiteral(" (2).mp3"));
        QCOMPARE(planned, ov::OutputFiles::pathIn(folder, base + QStringLiteral(".mp3")));
        if (!whileItRuns)
            QVERIFY2(writeFile(planned, "another program's file"), qPrintable(why));
        QString error;
        const QString writePath = run->open(&output, &error);
        QVERIFY2(!writePath.isEmpty(), qPrintable(why + QStringLiteral(": ") + error));
        QCOMPARE(output, whileItRuns ? planned : movedOn);
        QCOMPARE(QFileInfo(writePath).absolutePath(), folder);
        QVERIFY2(writeFile(writePath, bytes), qPrintable(why));
        if (whileItRuns)
            QVERIFY2(writeFile(planned, "another program's file"), qPrintable(why));
        run->verify(output, report);
        OV_TRY_VERIFY(!accepts.isEmpty() && accepts.last().at(0).toString() == output, 10000);
        QCOMPARE(accepts.last().at(1).value<ov::MediaInfo>().path, movedOn);
        QVERIFY2(contents(movedOn) == bytes, qPrintable(why));
        QVERIFY2(contents(planned) == QByteArray("another program's file"), qPrintable(why));
    }
    // Each planned name and each name moved on to, and nothing else: no partial or lock file.
    QCOMPARE(entries(folder).size(), 2 * bases.size());
}

void tst_OutputRun::longNameTakenMovesOnToAShortenedOne_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("whileItRuns"); // the name is taken while the job runs, else before the open
    QTest::addColumn<QByteArray>("quirks");
    QTest::addColumn<QString>("movedOn");
    const QString kana = QString::fromUtf8("\u3042");
    const QString compressed = QStringLiteral("_compressed");
    const QByteArray foreign = ov::test::ForeignFileSystem::kWithoutNoReplaceOrLinks;
    // 249 + 2 bytes: "<base>.mp3" is 255 bytes long, "<base> (2).mp3" would be 259.
    const QString plain = kana.repeated(83) + QStringLiteral("ab");
    const QString shortened = kana.repeated(82) + QStringLiteral(" (2).mp3");
    QTest::newRow("before the open") << plain << QString() << false << QByteArray() << shortened;
    QTest::newRow("while the job runs") << plain << QString() << true << QByteArray() << shortened;
    QTest::newRow("while the job runs, neither a no-replace rename nor hard links")
        << plain << QString() << true << foreign << shortened;
    // 240 + 11 bytes: the tool's ending stays whole.
    QTest::newRow("the tool's ending, while the job runs")
        << kana.repeated(80) + compressed << compressed << true << QByteArray()
        << kana.repeated(78) + compressed + QStringLiteral(" (2).mp3");
    // NTFS reports 255 and holds 255 UTF-16 units: a numbered name it holds stays whole; one of
    // more units is cut to what every file system holds. FAT reports 1530 and holds as much.
    const QByteArray ntfs = "name-max=255,units=255";
    QTest::newRow("NTFS, 100 kana, while the job runs")
        << kana.repeated(100) << QString() << true << ntfs << kana.repeated(100) + QStringLiteral(" (2).mp3");
    QTest::newRow("NTFS, 255 characters, while the job runs")
        << kana.repeated(251) << QString() << true << ntfs << shortened;
    QTest::newRow("FAT, 100 kana and the tool's ending, before the open")
        << kana.repeated(100) + compressed << compressed << false << QByteArray("name-max=1530,units=255")
        << kana.repeated(100) + compressed + QStringLiteral(" (2).mp3");
}

// A name at the folder's limit that another file takes: the result lands under a numbered name
// that fits, the part taken from the source shortened by whole characters, and the other file
// stays as it was.
void tst_OutputRun::longNameTakenMovesOnToAShortenedOne()
{
    QFETCH(QString, base);
    QFETCH(QString, ending);
    QFETCH(bool, whileItRuns);
    QFETCH(QByteArray, quirks);
    QFETCH(QString, movedOn);
    const ov::test::ForeignFileSystem fileSystem(folder, quirks);
    QString output = run->reserve(base, QStringLiteral("MP3"), false, ending);
    const QString planned = output;
    QCOMPARE(planned, path(base + QStringLiteral(".mp3")));
    QCOMPARE(OutputRun::writeProblem(planned, false), QString());
    run->begin(QStringLiteral("Compress audio files"));
    if (!whileItRuns)
        QVERIFY(writeFile(planned, "another program's file"));
    QString error;
    const QString writePath = run->open(&output, &error);
    QVERIFY2(!writePath.isEmpty(), qPrintable(error));
    QCOMPARE(output, whileItRuns ? planned : path(movedOn));
    QVERIFY(QFile::copy(tone, writePath));
    if (whileItRuns)
        QVERIFY(writeFile(planned, "another program's file"));

    QSignalSpy accepts(run.get(), &OutputRun::outputAccepted);
    QSignalSpy rejects(run.get(), &OutputRun::outputRejected);
    run->verify(output);
    OV_TRY_COMPARE(accepts.size() + rejects.size(), 1, 20000);
    QVERIFY2(rejects.isEmpty(), rejects.isEmpty() ? "" : qPrintable(rejects.first().at(1).toString()));
    const auto written = accepts.first().at(1).value<ov::MediaInfo>();
    QCOMPARE(written.fileName, movedOn);
    QCOMPARE(ov::OutputFiles::askName(folder, movedOn).fit, ov::OutputFiles::NameAnswer::Holds);
    QCOMPARE(contents(path(movedOn)), contents(tone));
    QCOMPARE(contents(planned), QByteArray("another program's file"));
    QCOMPARE(entries(folder).size(), 2);
}

void tst_OutputRun::noFreeNameIsSaidAsSuch_data()
{
    QTest::addColumn<int>("when"); // the names are taken: 0 before the plan, 1 before the opens, 2 while the job runs
    QTest::addColumn<bool>("plainFreed"); // the plain name is free again when the outputs open
    QTest::addColumn<bool>("firstOpens");
    QTest::newRow("before the plan") << 0 << false << false;
    // The plan handed the plain name out twice, as no other was free: one output takes it.
    QTest::newRow("before the plan, the plain name freed") << 0 << true << true;
    // The first keeps its planned name; the second's "(2)" was taken, and the only name the
    // disk has free is the first one's.
    QTest::newRow("the numbered names before the opens") << 1 << false << true;
    QTest::newRow("while the job runs") << 2 << false << true;
}

// With overwrite off and every name of the planning rule taken, an output says that no free
// name is left, before anything is written or once its result could not be put in place; it
// never takes a name another output of the run holds, and the files under the names stay.
void tst_OutputRun::noFreeNameIsSaidAsSuch()
{
    QFETCH(int, when);
    QFETCH(bool, plainFreed);
    QFETCH(bool, firstOpens);
    QStringList taken;
    const auto takeNames = [&](bool plainToo) {
        for (int number = plainToo ? 1 : 2; number <= 9999; ++number) {
            const QString name = number == 1 ? QStringLiteral("song.wav") : QStringLiteral("song (%1).wav").arg(number);
            if (!writeFile(path(name), "another program's file"))
                return false;
            taken.append(name);
        }
        return true;
    };
    if (when == 0)
        QVERIFY(takeNames(true));
    QString first = run->reserve(QStringLiteral("song"), QStringLiteral("WAV"), false);
    QString second = run->reserve(QStringLiteral("song"), QStringLiteral("WAV"), false);
    run->begin(QStringLiteral("Convert 2 audio files"));
    if (when == 1)
        QVERIFY(takeNames(false));
    if (plainFreed) {
        QVERIFY(QFile::remove(path(QStringLiteral("song.wav"))));
        taken.removeOne(QStringLiteral("song.wav"));
    }
    const QString noFreeName = QStringLiteral("No free name is left for %1 in %2.")
                                   .arg(ov::DisplayText::isolated(QStringLiteral("song.wav")),
                                        ov::DisplayText::isolated(folder));

    QString error;
    const QString firstWritePath = run->open(&first, &error);
    QCOMPARE(!firstWritePath.isEmpty(), firstOpens);
    if (firstOpens) {
        QCOMPARE(first, path(QStringLiteral("song.wav")));
        QVERIFY(QFile::copy(tone, firstWritePath));
    } else {
        QCOMPARE(error, noFreeName);
    }
    if (when == 2) {
        QVERIFY(takeNames(true));
        QSignalSpy rejects(run.get(), &OutputRun::outputRejected);
        run->verify(first);
        OV_TRY_COMPARE(rejects.size(), 1, 20000);
        QCOMPARE(rejects.first().at(1).toString(), noFreeName);
    } else {
        error.clear();
        QCOMPARE(run->open(&second, &error), QString());
        QCOMPARE(error, noFreeName);
    }
    run->cancel();

    // Nothing of the run is left: no output, partial or lock file.
    std::sort(taken.begin(), taken.end());
    QStringList left = entries(folder);
    std::sort(left.begin(), left.end());
    QCOMPARE(left, taken);
    for (const QString& name : {QStringLiteral("song (2).wav"), QStringLiteral("song (9999).wav")})
        QCOMPARE(contents(path(name)), QByteArray("another program's file"));
}

void tst_OutputRun::endingsRemoveWhatTheRunWrote_data()
{
    QTest::addColumn<int>("ending"); // 0 fail, 1 cancel, 2 destroyed (the program quits)
    QTest::addColumn<TaskStatus>("status");
    QTest::newRow("failure") << 0 << TaskStatus::Failed;
    QTest::newRow("cancel") << 1 << TaskStatus::Cancelled;
    QTest::newRow("quit") << 2 << TaskStatus::Cancelled;
}

void tst_OutputRun::endingsRemoveWhatTheRunWrote()
{
    QFETCH(int, ending);
    QFETCH(TaskStatus, status);

    const QString existing = path(QStringLiteral("existing.mp3"));
    QVERIFY(writeFile(existing, "before"));
    QString fresh = run->reserve(QStringLiteral("fresh"), QStringLiteral("MP3"), false);
    QString replaced = run->reserve(QStringLiteral("existing"), QStringLiteral("MP3"), true);
    QCOMPARE(replaced, existing);

    run->begin(QStringLiteral("Trim audio"), tone);
    QVERIFY(writeFile(run->open(&fresh), "half"));
    QVERIFY(writeFile(run->open(&replaced), "half of a replacement"));
    run->setProgress(0.4);
    // The existing file, two partial files and the lock files that claim them.
    QCOMPARE(entries(folder).size(), 5);

    if (ending == 0)
        run->fail(QStringLiteral("disk full"));
    else if (ending == 1)
        run->cancel();
    else
        run.reset();

    QCOMPARE(entries(folder), QStringList{QStringLiteral("existing.mp3")});
    QCOMPARE(contents(existing), QByteArray("before"));
    QCOMPARE(seen, (QList<TaskStatus>{TaskStatus::Queued, TaskStatus::Running, status}));
    QCOMPARE(last.progress, 0.4);
    if (run)
        QVERIFY(!run->isActive());
}

void tst_OutputRun::acceptedOutputsSurviveALaterFailure()
{
    QString first = run->reserve(QStringLiteral("part_01"), QStringLiteral("WAV"), false);
    QString second = run->reserve(QStringLiteral("part_02"), QStringLiteral("WAV"), false);
    run->begin(QStringLiteral("Export edited audio"), tone);
    QVERIFY(QFile::copy(tone, run->open(&first)));
    QSignalSpy accepts(run.get(), &OutputRun::outputAccepted);
    run->verify(first);
    OV_TRY_COMPARE(accepts.size(), 1, 20000);
    QVERIFY(writeFile(run->open(&second), "cut off"));
    run->fail(QStringLiteral("stopped"));
    QCOMPARE(entries(folder), QStringList{QStringLiteral("part_01.wav")});
}

void tst_OutputRun::quitStopsTheChildBeforeCleanup()
{
    QString output = run->reserve(QStringLiteral("growing"), QStringLiteral("WAV"), false);
    run->begin(QStringLiteral("Trim audio"), tone);
    const QString writePath = run->open(&output);
    auto* child = new AppendingChild(writePath);
    QPointer<QObject> watched(child);
    run->attach(child);
    const qint64 pid = child->pid();
    QVERIFY(pid > 0);
    OV_TRY_VERIFY(QFileInfo(writePath).size() > 0, 10000);

    run.reset();
    // The child was gone before the file was removed, so nothing could write it again.
    QVERIFY(watched.isNull());
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    QVERIFY(!QFileInfo::exists(output));
    QCOMPARE(entries(folder), QStringList());
    QCOMPARE(seen.last(), TaskStatus::Cancelled);
}

void tst_OutputRun::quitWhenIdleChangesNothing()
{
    auto* child = new QObject(this);
    QPointer<QObject> watched(child);
    run->attach(child);
    run.reset();
    QVERIFY(!watched.isNull()); // nothing ran: the owner's objects are left alone
    QVERIFY(seen.isEmpty());
    delete child;
}

QString tst_OutputRun::hidden(const QString& base, const QString& kind, const QString& owner,
                              const QString& token, const QString& suffix) const
{
    return path(QStringLiteral(".%1.%2-%3-%4%5").arg(base, kind, owner, token, suffix));
}

bool tst_OutputRun::leftBehind(const QString& base, const QString& kind, const QString& owner,
                               const QString& token, const QString& suffix, const QByteArray& data) const
{
    ov::RunOwner::Claim claim = ov::RunOwner::Claim::forHiddenName(folder, owner.toLongLong(), token);
    if (!claim.isHeld())
        return false;
    claim.abandon();
    return writeFile(hidden(base, kind, owner, token, suffix), data);
}

void tst_OutputRun::watchedOutputsOfAnotherProgram()
{
    // The vocal worker writes its files itself, through hidden partial files like ours,
    // named for its own process.
    const QString existing = path(QStringLiteral("song_vocals.wav"));
    QVERIFY(writeFile(existing, "before"));
    const QString fresh = path(QStringLiteral("song_instrumental.wav"));
    const QString self = QString::number(QCoreApplication::applicationPid());
    // Left by someone before the run: an unfinished file of the older shape, and one of a
    // run that still works (a second Orvelle).
    QVERIFY(writeFile(path(QStringLiteral(".song_vocals.partial-0badc0de.wav")), "older shape"));
    QVERIFY(writeFile(hidden("song_vocals", "partial", self, "0badc0de", ".wav"), "a live run's"));

    ov::test::EndingOwner worker;
    run->begin(QStringLiteral("Separate vocals"), tone);
    QVERIFY(run->watch(existing));
    QVERIFY(run->watch(fresh));
    QVERIFY(leftBehind("song_vocals", "partial", worker.id(), "12345678", ".wav", "half"));
    QVERIFY(leftBehind("song_instrumental", "partial", worker.id(), "abcdef01", ".wav", "half"));
    // Not partial files of the watched outputs: another output's ("song.wav"), and a short
    // name that only begins like one.
    QVERIFY(leftBehind("song", "partial", worker.id(), "11111111", ".wav", "another output's"));
    QVERIFY(leftBehind("song_instr", "partial", worker.id(), "22222222", ".wav", "not shortened"));
    // Another program takes the free name while the job runs; the job never says it wrote it.
    QVERIFY(writeFile(fresh, "someone else's"));
    worker.end();
    run->cancel();

    QStringList expected{QStringLiteral(".song.partial-%1-11111111.wav").arg(worker.id()),
                         QStringLiteral(".song_instr.partial-%1-22222222.wav").arg(worker.id()),
                         ov::RunOwner::lockFileName(worker.pid(), QStringLiteral("11111111")),
                         ov::RunOwner::lockFileName(worker.pid(), QStringLiteral("22222222")),
                         QStringLiteral(".song_vocals.partial-%1-0badc0de.wav").arg(self),
                         QStringLiteral(".song_vocals.partial-0badc0de.wav"),
                         QStringLiteral("song_instrumental.wav"), QStringLiteral("song_vocals.wav")};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(entries(folder), expected);
    QCOMPARE(contents(existing), QByteArray("before"));
    QCOMPARE(contents(fresh), QByteArray("someone else's"));
}

void tst_OutputRun::watchedOutputMovedOverAnEarlierFile_data()
{
    QTest::addColumn<QString>("written"); // what the other program moved over the file
    QTest::addColumn<bool>("claimed");    // the other program said it put it there
    QTest::addColumn<int>("ending");      // 0 checked, 1 cancel, 2 the program quits
    QTest::addColumn<QString>("left");    // what the name holds afterwards: "earlier", "new"
    // The other program noted its result in a lock file of its own, and its job's end, and was
    // then stopped before it said so.
    QTest::addColumn<bool>("noted");
    QTest::newRow("readable, accepted") << QStringLiteral("audio") << false << 0 << QStringLiteral("new") << false;
    QTest::newRow("not audio, rejected") << QStringLiteral("text") << false << 0 << QStringLiteral("earlier") << false;
    QTest::newRow("claimed, cancelled before the check") << QStringLiteral("audio") << true << 1
                                                         << QStringLiteral("earlier") << false;
    QTest::newRow("claimed, quit before the check") << QStringLiteral("audio") << true << 2
                                                    << QStringLiteral("earlier") << false;
    // Nothing says that file is the run's: someone else's, left alone; the earlier file stays
    // kept, never deleted because its name is taken.
    QTest::newRow("never claimed, cancelled") << QStringLiteral("audio") << false << 1
                                              << QStringLiteral("new") << false;
    // Its notes say it is the run's: the job was never accepted, the earlier file comes back.
    QTest::newRow("noted by a program stopped before it said so, cancelled")
        << QStringLiteral("audio") << false << 1 << QStringLiteral("earlier") << true;
}

// The vocal worker replaces an existing file itself once it has finished, before the run
// has looked at its result: a result that is not accepted gives the earlier file back.
void tst_OutputRun::watchedOutputMovedOverAnEarlierFile()
{
    QFETCH(QString, written);
    QFETCH(bool, claimed);
    QFETCH(int, ending);
    QFETCH(QString, left);
    QFETCH(bool, noted);

    const QString existing = path(QStringLiteral("song_vocals.wav"));
    QVERIFY(writeFile(existing, "the user's earlier file"));
    run->begin(QStringLiteral("Separate vocals"), tone);
    QVERIFY(run->watch(existing));
    QCOMPARE(entries(folder).filter(QStringLiteral(".song_vocals.kept-%1-")
                                        .arg(QCoreApplication::applicationPid()))
                 .size(),
             1);
    const QString sibling = path(QStringLiteral(".song_vocals.partial-12345678.wav"));
    if (written == QLatin1String("audio"))
        QVERIFY(QFile::copy(tone, sibling));
    else
        QVERIFY(writeFile(sibling, "not audio at all\n"));
    if (noted) {
        ov::test::EndingOwner worker;
        ov::RunOwner::Claim claim =
            ov::RunOwner::Claim::forHiddenName(folder, worker.pid(), QStringLiteral("4d4d4d4d"), nullptr, QStringLiteral("song_vocals.wav"));
        qint64 bytes = 0;
        qint64 seconds = 0;
        QVERIFY(ov::OutputFiles::versionOf(sibling, &bytes, &seconds));
        QVERIFY(claim.note(ov::RunOwner::resultNote(QStringLiteral("song_vocals.wav"), bytes, seconds)));
        QVERIFY(claim.note(ov::RunOwner::doneNote()));
        claim.abandon();
    }
    QCOMPARE(::rename(QFile::encodeName(sibling).constData(), QFile::encodeName(existing).constData()), 0);
    if (claimed)
        run->claim(existing);

    if (ending == 0) {
        QSignalSpy accepts(run.get(), &OutputRun::outputAccepted);
        QSignalSpy rejects(run.get(), &OutputRun::outputRejected);
        run->verify(existing);
        OV_TRY_COMPARE(accepts.size() + rejects.size(), 1, 20000);
        if (rejects.isEmpty())
            run->succeed(QStringLiteral("Completed"));
        else
            run->fail(rejects.first().at(1).toString());
    } else if (ending == 1) {
        run->cancel();
    } else {
        run.reset();
    }

    const QStringList kept = entries(folder).filter(QStringLiteral(".song_vocals.kept-"));
    if (left == QLatin1String("new") && ending != 0) {
        QCOMPARE(kept.size(), 1);
        QCOMPARE(contents(path(kept.first())), QByteArray("the user's earlier file"));
        QCOMPARE(entries(folder).size(), 3); // with its lock file, for a later cleanup
    } else {
        QCOMPARE(entries(folder), QStringList{QStringLiteral("song_vocals.wav")});
    }
    QCOMPARE(contents(existing),
             left == QLatin1String("earlier") ? QByteArray("the user's earlier file") : contents(tone));
}

// The vocal worker stopped between putting its stems in place (killed, or its machine lost
// power) noted each one in a lock file of that stem's: the run's end takes every one of them
// away, whichever output its cleanup comes to first, and nothing of the worker stays.
void tst_OutputRun::watchedOutputsOfAProgramStoppedBetweenThem()
{
    // More than two, so that no order of the cleanups could pass by chance.
    const QStringList names{QStringLiteral("song_bass.wav"), QStringLiteral("song_drums.wav"),
                            QStringLiteral("song_instrumental.wav"), QStringLiteral("song_vocals.wav")};
    run->begin(QStringLiteral("Separate vocals"), tone);
    for (const QString& name : names)
        QVERIFY(run->watch(path(name)));
    {
        ov::test::EndingOwner worker;
        for (int i = 0; i < names.size(); ++i) {
            ov::RunOwner::Claim claim = ov::RunOwner::Claim::forHiddenName(
                folder, worker.pid(), QStringLiteral("0000000%1").arg(i), nullptr, names.at(i));
            QVERIFY(writeFile(path(names.at(i)), "a stem"));
            qint64 bytes = 0;
            qint64 seconds = 0;
            QVERIFY(ov::OutputFiles::versionOf(path(names.at(i)), &bytes, &seconds));
            QVERIFY(claim.note(ov::RunOwner::jobNote(QStringLiteral("0000beef"))));
            QVERIFY(claim.note(ov::RunOwner::resultNote(names.at(i), bytes, seconds)));
            claim.abandon();
        }
    }
    run->fail(QStringLiteral("The vocal separation engine stopped."));
    QCOMPARE(entries(folder), QStringList());
}

void tst_OutputRun::twoRunsIntoOneFolder_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("overwrite off") << false;
    QTest::newRow("overwrite on") << true;
}

// Two separations of one song into one folder at once, each with its own run (two Orvelles).
// The first puts its stems in place and is accepted; the second's worker fails (it found the
// names taken, or put back what it had replaced) and its run ends: it never touches the
// first one's stems, and what it kept of the user's earlier files is never deleted because
// the names are taken.
void tst_OutputRun::twoRunsIntoOneFolder()
{
    QFETCH(bool, overwrite);
    const QStringList names{QStringLiteral("song_instrumental.wav"), QStringLiteral("song_vocals.wav")};
    if (overwrite) {
        for (const QString& name : names)
            QVERIFY(writeFile(path(name), "the user's earlier file"));
    }
    ov::AppServices services;
    services.locator = locator.get();
    services.ffprobe = ffprobe.get();
    services.taskManager = tasks.get();
    OutputRun second(services, QStringLiteral("vocals_extractor"));
    QString error;
    QVERIFY(second.plan(folder, {tone}, &error));

    run->begin(QStringLiteral("Separate vocals"), tone);
    second.begin(QStringLiteral("Separate vocals"), tone);
    for (const QString& name : names) {
        QVERIFY(run->watch(path(name)));
        QVERIFY(second.watch(path(name)));
    }
    // The first worker's stems take the names.
    for (const QString& name : names) {
        const QString partial = hidden(QFileInfo(name).completeBaseName(), "partial", "1", "0a0a0a0a", ".wav");
        QVERIFY(QFile::copy(tone, partial));
        QCOMPARE(::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path(name)).constData()), 0);
        run->claim(path(name));
    }
    QSignalSpy accepts(run.get(), &OutputRun::outputAccepted);
    for (const QString& name : names)
        run->verify(path(name));
    OV_TRY_COMPARE(accepts.size(), 2, 20000);
    run->succeed(QStringLiteral("Completed"));

    second.fail(QStringLiteral("Another file took the name %1 while the job ran.").arg(path(names.first())));
    QStringList visible = entries(folder).filter(QRegularExpression(QStringLiteral("^[^.]")));
    QCOMPARE(visible, names);
    for (const QString& name : names)
        QCOMPARE(contents(path(name)), contents(tone));
    const QStringList kept = entries(folder).filter(QStringLiteral(".kept-"));
    QCOMPARE(kept.size(), overwrite ? 2 : 0);
    for (const QString& name : kept)
        QCOMPARE(contents(path(name)), QByteArray("the user's earlier file"));
}

void tst_OutputRun::earlierFileKeptWithoutHardLinks_data()
{
    QTest::addColumn<QByteArray>("failing"); // the ways of keeping that fail
    QTest::addColumn<bool>("kept");
    QTest::newRow("no hard link: a copy") << QByteArray("link") << true;
    QTest::newRow("neither link nor copy: refused") << QByteArray("link,copy") << false;
}

// Where the earlier file cannot get a second name (a file system without hard links,
// another user's file in a shared folder) it is copied; where it cannot be copied either,
// the job is refused before its worker starts.
void tst_OutputRun::earlierFileKeptWithoutHardLinks()
{
    QFETCH(QByteArray, failing);
    QFETCH(bool, kept);
    struct Unset
    {
        ~Unset() { qunsetenv("ORVELLE_TEST_KEEP_FAILS"); }
    } unset;
    qputenv("ORVELLE_TEST_KEEP_FAILS", failing);

    const QString existing = path(QStringLiteral("song_vocals.wav"));
    QVERIFY(writeFile(existing, "the user's earlier file"));
    run->begin(QStringLiteral("Separate vocals"), tone);
    QString error;
    QCOMPARE(run->watch(existing, &error), kept);
    if (!kept) {
        QCOMPARE(error, QStringLiteral("Unable to keep the earlier %1 while it is replaced.")
                            .arg(ov::DisplayText::isolated(existing)));
        run->fail(error);
        QCOMPARE(entries(folder), QStringList{QStringLiteral("song_vocals.wav")});
        QCOMPARE(contents(existing), QByteArray("the user's earlier file"));
        return;
    }
    const QStringList keptFiles = entries(folder).filter(QStringLiteral(".kept-"));
    QCOMPARE(keptFiles.size(), 1);
    QVERIFY(!ov::OutputFiles::isSameFile(path(keptFiles.first()), existing)); // a copy

    // The worker moves its result over the file, says so, and the result is rejected.
    const QString partial = hidden("song_vocals", "partial", "1", "0a0a0a0a", ".wav");
    QVERIFY(writeFile(partial, "not audio at all\n"));
    QCOMPARE(::rename(QFile::encodeName(partial).constData(), QFile::encodeName(existing).constData()), 0);
    run->claim(existing);
    QSignalSpy rejects(run.get(), &OutputRun::outputRejected);
    run->verify(existing);
    OV_TRY_COMPARE(rejects.size(), 1, 20000);
    run->fail(rejects.first().at(1).toString());
    QCOMPARE(entries(folder), QStringList{QStringLiteral("song_vocals.wav")});
    QCOMPARE(contents(existing), QByteArray("the user's earlier file"));
}

// A run that was killed (or lost its power) leaves its hidden files; the next plan into the
// folder removes what is left of runs that have ended, puts a kept file back where its name
// is free, keeps it where another file holds the name, and leaves everything of a run that
// still works, of another user or of another shape.
void tst_OutputRun::leftoversOfEndedRunsAreCleaned()
{
    const QString self = QString::number(QCoreApplication::applicationPid());
    ov::test::EndingOwner ended;
    const QString dead = ended.id();
    QVERIFY(leftBehind("a", "partial", dead, "11111111", ".mp3", "half"));
    // A live run's files, claimed while it writes them.
    ov::RunOwner::Claim liveClaims[] = {
        ov::RunOwner::Claim::forHiddenName(folder, self.toLongLong(), QStringLiteral("22222222")),
        ov::RunOwner::Claim::forHiddenName(folder, self.toLongLong(), QStringLiteral("77777777")),
    };
    for (const ov::RunOwner::Claim& claim : liveClaims)
        QVERIFY(claim.isHeld());
    QVERIFY(writeFile(hidden("b", "partial", self, "22222222", ".mp3"), "a live run's"));
    QVERIFY(writeFile(path(QStringLiteral(".c.partial-33333333.mp3")), "older shape"));
    // Kept files: the name free, the same file still under it, a newer file under it.
    QVERIFY(leftBehind("d", "kept", dead, "44444444", ".mp3", "d before"));
    QVERIFY(writeFile(path(QStringLiteral("e.mp3")), "e as it is"));
    QVERIFY(leftBehind("e", "kept", dead, "55555555", ".mp3", "e as it is"));
    QVERIFY(QFile::remove(hidden("e", "kept", dead, "55555555", ".mp3")));
    QCOMPARE(::link(QFile::encodeName(path(QStringLiteral("e.mp3"))).constData(),
                    QFile::encodeName(hidden("e", "kept", dead, "55555555", ".mp3")).constData()),
             0);
    QVERIFY(writeFile(path(QStringLiteral("f.mp3")), "f newer"));
    QVERIFY(leftBehind("f", "kept", dead, "66666666", ".mp3", "f before"));
    QVERIFY(writeFile(hidden("g", "kept", self, "77777777", ".mp3"), "a live run's"));
    QVERIFY(leftBehind("no extension", "kept", dead, "88888888", "", "back"));
    // A kept file whose name was shortened to fit: which name it belongs to is not known.
    const QString longBase = QString(255 - 20 - dead.size(), QLatin1Char('l'));
    const QString shortened = hidden(longBase, "kept", dead, "99999999", ".mp3");
    QVERIFY(QFile::encodeName(QFileInfo(shortened).fileName()).size() >= 252);
    QVERIFY(leftBehind(longBase, "kept", dead, "99999999", ".mp3", "shortened"));
    // Not files: left alone.
    QVERIFY(QDir().mkpath(hidden("h", "partial", dead, "aaaaaaaa", ".mp3")));
    // A lock file whose hidden file is gone already (the run was killed after it removed
    // the file): it goes too.
    QVERIFY(leftBehind("j", "partial", dead, "cccccccc", ".mp3", ""));
    QVERIFY(QFile::remove(hidden("j", "partial", dead, "cccccccc", ".mp3")));
    QStringList expected{QStringLiteral(".b.partial-%1-22222222.mp3").arg(self),
                         ov::RunOwner::lockFileName(self.toLongLong(), QStringLiteral("22222222")),
                         QStringLiteral(".c.partial-33333333.mp3"),
                         QStringLiteral(".g.kept-%1-77777777.mp3").arg(self),
                         ov::RunOwner::lockFileName(self.toLongLong(), QStringLiteral("77777777")),
                         QFileInfo(shortened).fileName(),
                         ov::RunOwner::lockFileName(dead.toLongLong(), QStringLiteral("99999999")),
                         QFileInfo(hidden("f", "kept", dead, "66666666", ".mp3")).fileName(),
                         ov::RunOwner::lockFileName(dead.toLongLong(), QStringLiteral("66666666")),
                         QStringLiteral("d.mp3"), QStringLiteral("e.mp3"), QStringLiteral("f.mp3"),
                         QStringLiteral("no extension")};
    if (::geteuid() == 0) {
        // Another user's files are never touched, nor the lock files of their runs.
        const QString foreign = hidden("i", "partial", dead, "bbbbbbbb", ".mp3");
        QVERIFY(leftBehind("i", "partial", dead, "bbbbbbbb", ".mp3", "another user's"));
        const QString foreignLock = path(ov::RunOwner::lockFileName(dead.toLongLong(), QStringLiteral("bbbbbbbb")));
        for (const QString& file : {foreign, foreignLock})
            QCOMPARE(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
        expected << QFileInfo(foreign).fileName() << QFileInfo(foreignLock).fileName();
    }
    ended.end();

    QString error;
    QVERIFY(run->plan(folder, {tone}, &error));
    std::sort(expected.begin(), expected.end());
    QCOMPARE(entries(folder), expected);
    QVERIFY(QFileInfo(hidden("h", "partial", dead, "aaaaaaaa", ".mp3")).isDir());
    QCOMPARE(contents(path(QStringLiteral("d.mp3"))), QByteArray("d before"));
    QCOMPARE(contents(path(QStringLiteral("e.mp3"))), QByteArray("e as it is"));
    QCOMPARE(contents(path(QStringLiteral("f.mp3"))), QByteArray("f newer"));
    QCOMPARE(contents(hidden("f", "kept", dead, "66666666", ".mp3")), QByteArray("f before"));
    QCOMPARE(contents(path(QStringLiteral("no extension"))), QByteArray("back"));
}

void tst_OutputRun::refusedJobIsAFailedTask()
{
    run->refuse(QStringLiteral("Trim audio"), tone, QStringLiteral("The output file would replace the source file."));
    QCOMPARE(seen, (QList<TaskStatus>{TaskStatus::Queued, TaskStatus::Failed}));
    QCOMPARE(last.message, QStringLiteral("The output file would replace the source file."));
    QVERIFY(!run->isActive());
}

// ffmpeg's log is for the details of the box or row that shows the failure; the task keeps
// what happened in plain words.
void tst_OutputRun::failedTaskCarriesThePlainCause()
{
    run->begin(QStringLiteral("Merge audio files"));
    run->fail(QStringLiteral("Input #0, wav, from '/m/a.wav':\n"
                             "[mp3 @ 0x563a2325a180] Guessed Channel Layout\n"
                             "Error writing trailer of /out/a.mp3: No space left on device\n"
                             "Conversion failed!"));
    QCOMPARE(last.status, TaskStatus::Failed);
    QCOMPARE(last.message, QStringLiteral("The disk is full."));
}

QTEST_GUILESS_MAIN(tst_OutputRun)
#include "tst_outputrun.moc"
