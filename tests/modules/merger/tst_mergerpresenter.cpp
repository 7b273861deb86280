#include "FfmpegProcess.h"
#include "MediaPlayerService.h"
#include "MergerOrder.h"
#include "MergerPage.h"
#include "MergerPresenter.h"
#include "ProcessWarnings.h"
#include "TestMedia.h"
#include "TestServices.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using namespace ov;

namespace {

struct Warning
{
    QString title;
    QString text;
};

bool isFinal(TaskStatus status)
{
    return status == TaskStatus::Succeeded || status == TaskStatus::Failed || status == TaskStatus::Cancelled;
}

// What an output file holds, read independently of the code under test: the first audio
// stream's rate and channels, and the duration found by decoding it all.
struct Decoded
{
    int sampleRate = 0;
    int channels = 0;
    QString codec;
    qint64 durationMs = -1;

    explicit Decoded(const QString& path)
    {
        QProcess probe;
        probe.start(test::TestMedia::ffprobeProgram(),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                     QStringLiteral("a:0"), QStringLiteral("-show_entries"),
                     QStringLiteral("stream=codec_name,channels,sample_rate"), QStringLiteral("-of"),
                     QStringLiteral("json"), path});
        if (probe.waitForFinished(30000)) {
            const QJsonObject stream = QJsonDocument::fromJson(probe.readAllStandardOutput())
                                           .object()
                                           .value(QStringLiteral("streams"))
                                           .toArray()
                                           .first()
                                           .toObject();
            sampleRate = stream.value(QStringLiteral("sample_rate")).toString().toInt();
            channels = stream.value(QStringLiteral("channels")).toInt();
            codec = stream.value(QStringLiteral("codec_name")).toString();
        }
        // Decoded to 8 kHz mono 16-bit: two bytes per 1/8000 s.
        QProcess decode;
        decode.start(test::TestMedia::ffmpegProgram(),
                     {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-i"),
                      path, QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-ar"), QStringLiteral("8000"),
                      QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-")});
        if (decode.waitForFinished(30000) && decode.exitCode() == 0)
            durationMs = decode.readAllStandardOutput().size() / 16;
    }
};

// One Merger as the module builds it, on real services, with the modal boxes and the file
// browser replaced by recorders.
struct Fixture
{
    Fixture()
        : page(std::make_unique<MergerPage>())
        , presenter(std::make_unique<MergerPresenter>(page.get(), services.bundle()))
    {
        presenter->setWarningHandler(
            [this](const QString& title, const QString& text) { warnings.append({title, text}); });
        presenter->setFolderOpener([this](const QString& folder) { openedFolders.append(folder); });
        page->setDefaultOutputFolder(output.path());
        QObject::connect(services.taskManager.get(), &TaskManager::taskChanged, page.get(),
                         [this](const TaskSnapshot& snapshot) {
                             latestTaskId = snapshot.id;
                             statuses.append(snapshot.status);
                         });
    }

    ~Fixture()
    {
        presenter.reset();
        page.reset();
    }

    // Adds and waits until every probe has answered and the page shows the answers.
    bool add(const QStringList& paths)
    {
        presenter->addPaths(paths);
        return QTest::qWaitFor([this] { return presenter->pendingProbeCount() == 0 && pageShowsList(); }, 30000);
    }

    // Every listed file shows its duration (all fixtures have one).
    bool pageShowsList() const
    {
        const QTableWidget* table = page->table();
        if (table->rowCount() != presenter->itemList().size())
            return false;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 2)->text() == QStringLiteral("\u2014"))
                return false;
        }
        return true;
    }

    QStringList names() const
    {
        QStringList result;
        for (const MergerItem& item : presenter->itemList())
            result.append(QFileInfo(item.path).fileName());
        return result;
    }

    QStringList rowNames() const
    {
        QStringList result;
        for (int row = 0; row < page->table()->rowCount(); ++row)
            result.append(page->table()->item(row, 1)->text());
        return result;
    }

    // Clicks Merge and waits for the merge's task to end.
    bool merge()
    {
        const QString before = latestTaskId;
        statuses.clear();
        button(QStringLiteral("Merge"))->click();
        return QTest::qWaitFor([this, before] { return latestTaskId != before && isFinal(task().status); }, 60000);
    }

    TaskSnapshot task() const
    {
        const QList<TaskSnapshot> tasks = services.taskManager->snapshots();
        for (const TaskSnapshot& each : tasks) {
            if (each.id == latestTaskId)
                return each;
        }
        return TaskSnapshot();
    }

    QPushButton* button(const QString& text) const
    {
        const QList<QPushButton*> buttons = page->findChildren<QPushButton*>();
        for (QPushButton* each : buttons) {
            if (each->text() == text)
                return each;
        }
        return nullptr;
    }

    QComboBox* combo(int index) const { return page->findChildren<QComboBox*>().at(index); }
    QString outputFile(const QString& name) const { return QDir(output.path()).filePath(name); }
    QStringList outputEntries() const
    {
        return QDir(output.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    test::TestServices services;
    QTemporaryDir output;
    std::unique_ptr<MergerPage> page;
    std::unique_ptr<MergerPresenter> presenter;
    QList<Warning> warnings;
    QStringList openedFolders;
    QString latestTaskId;
    QList<TaskStatus> statuses;
};

} // namespace

class tst_MergerPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void addsOnceAndRefusesWhatCannotBeMerged();
    void probeAnswersOutOfOrder();
    void answersAfterClearChangeNothing();
    void dragSwitchesToManual();
    void mergesEachFormat_data();
    void mergesEachFormat();
    void takenNameGetsNumber();
    void overwriteReplacesOnlyAfterSuccess();
    void outputOnInputIsRefused();
    void vanishedInputFailsWithFfmpegMessage();
    void cancelLeavesNoFile_data();
    void cancelLeavesNoFile();
    void invalidOutputFolder_data();
    void invalidOutputFolder();
    void previewFollowsPlayer();

private:
    QString file(const QString& name, int rate, int channels, double seconds, int track);

    QTemporaryDir settingsDir;
    QTemporaryDir probeWrapperDir;
    test::TestMedia media;
    QStringList mixed; // five files of mixed formats, rates and channel counts
    QString slowFile;
    QString longFile;
};

// Generates a sine file; a track number above 0 becomes its "track" tag.
QString tst_MergerPresenter::file(const QString& name, int rate, int channels, double seconds, int track)
{
    QStringList args{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=330:sample_rate=%1:duration=%2").arg(rate).arg(seconds),
                     QStringLiteral("-ac"), QString::number(channels)};
    if (track > 0)
        args << QStringLiteral("-metadata") << QStringLiteral("track=%1").arg(track);
    const QString path = media.filePath(name);
    if (!media.runFfmpeg(args << path))
        return QString();
    return path;
}

void tst_MergerPresenter::initTestCase()
{
    ov::test::ProcessWarnings::install();
    QVERIFY(test::isolateSettings(settingsDir));
    QLocale::setDefault(QLocale::c());
    QVERIFY2(!test::TestMedia::ffmpegProgram().isEmpty(), "ffmpeg is needed");
    QVERIFY2(!test::TestMedia::ffprobeProgram().isEmpty(), "ffprobe is needed");

    // The real ffprobe, but answering late for files whose name says "slow", so answers
    // arrive in another order than the requests.
    const QString wrapper = QDir(probeWrapperDir.path()).filePath(QStringLiteral("ffprobe"));
    QFile script(wrapper);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do last=\"$a\"; done\n"
                                "case \"$last\" in *slow*) sleep 0.7;; esac\nexec \"%1\" \"$@\"\n")
                     .arg(test::TestMedia::ffprobeProgram())
                     .toUtf8());
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    qputenv("PATH", probeWrapperDir.path().toLocal8Bit() + ':' + qgetenv("PATH"));

    mixed = {file(QStringLiteral("Track 9.mp3"), 48000, 1, 1.0, 2),
             file(QStringLiteral("Track 10.flac"), 44100, 2, 1.2, 1),
             file(QStringLiteral("Track 1.wav"), 22050, 1, 0.8, 0),
             file(QStringLiteral("Track 2.opus"), 48000, 2, 1.0, 3),
             file(QStringLiteral("Track 3.m4a"), 44100, 2, 0.6, 4)};
    for (const QString& path : mixed)
        QVERIFY2(!path.isEmpty(), qPrintable(media.lastError()));
    slowFile = file(QStringLiteral("a slow one.ogg"), 44100, 2, 0.5, 1);
    QVERIFY(!slowFile.isEmpty());
    // Long enough that a merge of two copies is still running when it is cancelled.
    longFile = media.silence(QStringLiteral("long.wav"), 8000, 1, 1800.0);
    QVERIFY(!longFile.isEmpty());
}

void tst_MergerPresenter::cleanupTestCase()
{
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
}

void tst_MergerPresenter::init()
{
    QSettings().clear();
}

void tst_MergerPresenter::addsOnceAndRefusesWhatCannotBeMerged()
{
    Fixture f;
    const QString corrupt = media.textFile(QStringLiteral("corrupt.mp3"));
    const QString video = media.videoWithoutAudio();
    QVERIFY(!video.isEmpty());
    const QString missing = media.filePath(QStringLiteral("missing.mp3"));
    QVERIFY(f.add({mixed.at(0), mixed.at(0), corrupt, media.dir(), video, missing, mixed.at(1)}));
    // Another spelling of a listed path, or the same name in another letter case, is the
    // same item.
    const QString upper = media.filePath(QStringLiteral("TRACK 9.MP3"));
    QFile::remove(upper);
    QVERIFY(QFile::copy(mixed.at(0), upper));
    QVERIFY(f.add({QDir(media.dir()).filePath(QStringLiteral("./Track 9.mp3")), upper}));
    QFile::remove(upper);

    QCOMPARE(f.names(), (QStringList{"Track 10.flac", "Track 9.mp3"}));
    QCOMPARE(f.rowNames(), f.names());
    QVERIFY(f.page->isReady());
    QCOMPARE(f.warnings.size(), 3);
    for (const Warning& warning : f.warnings)
        QCOMPARE(warning.title, QStringLiteral("Unsupported audio file"));
    QVERIFY(f.warnings.at(0).text.contains(QStringLiteral("missing.mp3")));
    QStringList probeMessages{f.warnings.at(1).text, f.warnings.at(2).text};
    QVERIFY(probeMessages.contains(QStringLiteral("No supported audio stream was found.")));
}

void tst_MergerPresenter::probeAnswersOutOfOrder()
{
    Fixture f;
    // Under Smart, a list with an unanswered file is in name order; the slow answer comes
    // last and turns it into track order.
    f.presenter->addPaths({slowFile, mixed.at(0), mixed.at(1), mixed.at(3)});
    QVERIFY(QTest::qWaitFor([&] { return f.presenter->pendingProbeCount() <= 1; }, 20000));
    // On a very slow machine the late answer may already be in; the checks of the waiting
    // list then have nothing to look at.
    if (f.presenter->pendingProbeCount() == 1) {
        QCOMPARE(f.names(), (QStringList{"a slow one.ogg", "Track 2.opus", "Track 9.mp3", "Track 10.flac"}));
        // Merge with a probe outstanding does nothing.
        f.presenter->requestStart();
        QVERIFY(f.services.taskManager->snapshots().isEmpty());
        QVERIFY(!f.page->isReady());
    }

    QVERIFY(QTest::qWaitFor([&] { return f.presenter->pendingProbeCount() == 0; }, 20000));
    QTRY_COMPARE(f.rowNames(), (QStringList{"a slow one.ogg", "Track 10.flac", "Track 9.mp3", "Track 2.opus"}));
    QCOMPARE(f.names(), f.rowNames());
    QVERIFY(f.page->isReady());
    QVERIFY(f.services.taskManager->snapshots().isEmpty());
}

void tst_MergerPresenter::answersAfterClearChangeNothing()
{
    Fixture f;
    f.presenter->addPaths({slowFile, media.textFile(QStringLiteral("slow corrupt.mp3"))});
    f.button(QStringLiteral("Clear All"))->click();
    QVERIFY(f.presenter->itemList().isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return f.presenter->pendingProbeCount() == 0; }, 20000));
    QTest::qWait(0);
    QVERIFY(f.presenter->itemList().isEmpty());
    QCOMPARE(f.page->table()->rowCount(), 0);
    // The failure is still told, although its file is gone.
    QCOMPARE(f.warnings.size(), 1);
}

void tst_MergerPresenter::dragSwitchesToManual()
{
    Fixture f;
    QVERIFY(f.add({mixed.at(0), mixed.at(1), mixed.at(2)}));
    QCOMPARE(f.names(), (QStringList{"Track 1.wav", "Track 9.mp3", "Track 10.flac"}));
    QSignalSpy orders(f.page.get(), &MergerPage::mergeOrderChanged);
    emit f.page->rowMoveRequested(0, 2);
    QCOMPARE(f.names(), (QStringList{"Track 9.mp3", "Track 10.flac", "Track 1.wav"}));
    QCOMPARE(f.rowNames(), f.names());
    QCOMPARE(f.presenter->mergeOrderMode(), int(MergerOrder::Manual));
    QCOMPARE(f.combo(0)->currentText(), QStringLiteral("Manual"));
    QCOMPARE(orders.count(), 0);
    // Manual appends new files at the end.
    QVERIFY(f.add({mixed.at(4)}));
    QCOMPARE(f.names().last(), QStringLiteral("Track 3.m4a"));
    // Track order by the combo.
    f.combo(0)->setCurrentIndex(MergerOrder::TrackDescending);
    QCOMPARE(f.names(), (QStringList{"Track 3.m4a", "Track 9.mp3", "Track 10.flac", "Track 1.wav"}));
    f.combo(0)->setCurrentIndex(MergerOrder::Smart);
    QCOMPARE(f.names(), (QStringList{"Track 1.wav", "Track 3.m4a", "Track 9.mp3", "Track 10.flac"}));
    emit f.page->removeRowRequested(0);
    QCOMPARE(f.names(), (QStringList{"Track 3.m4a", "Track 9.mp3", "Track 10.flac"}));
}

void tst_MergerPresenter::mergesEachFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("qualityIndex");
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("sampleRate");

    // Smart puts the untagged 22.05 kHz WAV first, so "same as source" means 22050 Hz.
    static const struct {
        const char* name;
        const char* format;
        int qualityIndex;
        int rateIndex;
        const char* codec;
        int sampleRate;
    } cases[] = {
        {"mp3 as source", "MP3", 0, 0, "mp3", 22050},
        {"wav 44100", "WAV", 0, 1, "pcm_s16le", 44100},
        {"m4a 48000", "M4A", 3, 2, "aac", 48000},
        {"aac 32000", "AAC", 2, 3, "aac", 32000},
        {"flac as source", "FLAC", 0, 0, "flac", 22050},
        {"ogg 22050 at 192 (clamped)", "OGG", 2, 0, "vorbis", 22050},
        {"ogg 22050 at 320 (clamped)", "OGG", 1, 0, "vorbis", 22050},
        {"opus 320", "OPUS", 1, 0, "opus", 48000},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.name) << QString::fromLatin1(c.format) << c.qualityIndex << c.rateIndex
                              << QString::fromLatin1(c.codec) << c.sampleRate;
    }
}

void tst_MergerPresenter::mergesEachFormat()
{
    QFETCH(QString, format);
    QFETCH(int, qualityIndex);
    QFETCH(int, rateIndex);
    QFETCH(int, sampleRate);

    Fixture f;
    QVERIFY(f.add(mixed));
    QCOMPARE(f.names().first(), QStringLiteral("Track 1.wav"));
    f.combo(1)->setCurrentText(format);
    f.combo(2)->setCurrentIndex(qualityIndex);
    if (format != QLatin1String("OPUS"))
        f.combo(3)->setCurrentIndex(rateIndex);
    QVERIFY(f.merge());

    const TaskSnapshot task = f.task();
    QCOMPARE(task.status, TaskStatus::Succeeded);
    QCOMPARE(task.message, QStringLiteral("Completed"));
    QCOMPARE(task.toolId, QStringLiteral("merger"));
    QCOMPARE(task.title, QStringLiteral("Merge audio files"));
    const QString expected = f.outputFile(QStringLiteral("Merged Audio.") + format.toLower());
    QCOMPARE(task.outputPath, expected);
    QCOMPARE(f.statuses.first(), TaskStatus::Queued);
    QCOMPARE(f.statuses.last(), TaskStatus::Succeeded);
    QVERIFY(f.statuses.contains(TaskStatus::Running));
    QCOMPARE(f.outputEntries(), QStringList{QFileInfo(expected).fileName()});
    QCOMPARE(f.openedFolders, QStringList{f.output.path()});
    QVERIFY(f.warnings.isEmpty());
    QVERIFY(!f.page->isRunning());

    qint64 totalMs = 0;
    for (const MergerItem& item : f.presenter->itemList())
        totalMs += item.info.durationMs;
    const Decoded decoded(expected);
    QTEST(decoded.codec, "codec");
    QCOMPARE(decoded.sampleRate, sampleRate);
    QCOMPARE(decoded.channels, 2);
    QVERIFY2(qAbs(decoded.durationMs - totalMs) <= 50 * mixed.size(),
             qPrintable(QStringLiteral("%1 ms against %2 ms").arg(decoded.durationMs).arg(totalMs)));
}

void tst_MergerPresenter::takenNameGetsNumber()
{
    Fixture f;
    QFile taken(f.outputFile(QStringLiteral("Merged Audio.wav")));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.write("someone else's");
    taken.close();
    QVERIFY(f.add({mixed.at(0), mixed.at(1)}));
    f.combo(1)->setCurrentText(QStringLiteral("WAV"));
    QVERIFY(f.merge());
    QCOMPARE(f.task().status, TaskStatus::Succeeded);
    QCOMPARE(f.task().outputPath, f.outputFile(QStringLiteral("Merged Audio (2).wav")));
    QVERIFY(f.presenter->currentJob().overwrite == false);
    QCOMPARE(taken.size(), qint64(14));
}

void tst_MergerPresenter::overwriteReplacesOnlyAfterSuccess()
{
    Fixture f;
    f.services.settings->setOverwriteExisting(true);
    const QString existing = f.outputFile(QStringLiteral("Merged Audio.flac"));
    QFile old(existing);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the earlier merge");
    old.close();

    // A failure leaves the earlier file as it was and no temporary file behind.
    const QString doomed = media.sine(QStringLiteral("doomed.wav"), 44100, 2, 0.5);
    QVERIFY(f.add({mixed.at(0), doomed}));
    f.combo(1)->setCurrentText(QStringLiteral("FLAC"));
    QVERIFY(QFile::remove(doomed));
    QVERIFY(f.merge());
    QCOMPARE(f.task().status, TaskStatus::Failed);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the earlier merge"));
    old.close();
    QCOMPARE(f.outputEntries(), QStringList{QStringLiteral("Merged Audio.flac")});

    // Success replaces it.
    QCOMPARE(f.names().first(), QStringLiteral("doomed.wav"));
    emit f.page->removeRowRequested(0);
    QVERIFY(f.add({mixed.at(1)}));
    QVERIFY(f.merge());
    QCOMPARE(f.task().status, TaskStatus::Succeeded);
    QCOMPARE(f.task().outputPath, existing);
    QCOMPARE(f.outputEntries(), QStringList{QStringLiteral("Merged Audio.flac")});
    QCOMPARE(Decoded(existing).codec, QStringLiteral("flac"));
}

void tst_MergerPresenter::outputOnInputIsRefused()
{
    Fixture f;
    f.services.settings->setOverwriteExisting(true);
    const QString input = f.outputFile(QStringLiteral("Merged Audio.mp3"));
    QVERIFY(QFile::copy(mixed.at(0), input));
    const qint64 size = QFileInfo(input).size();
    QVERIFY(f.add({input, mixed.at(1)}));
    QVERIFY(f.merge());
    QCOMPARE(f.task().status, TaskStatus::Failed);
    QCOMPARE(f.task().message, QStringLiteral("The output file would replace the source file."));
    QCOMPARE(f.warnings.size(), 1);
    QCOMPARE(f.warnings.first().title, QStringLiteral("Merge failed"));
    QCOMPARE(QFileInfo(input).size(), size);
    QCOMPARE(f.outputEntries(), QStringList{QStringLiteral("Merged Audio.mp3")});
    QVERIFY(!f.page->isRunning());
}

void tst_MergerPresenter::vanishedInputFailsWithFfmpegMessage()
{
    Fixture f;
    const QString vanishing = media.sine(QStringLiteral("vanishing.mp3"), 44100, 2, 0.5);
    QVERIFY(f.add({mixed.at(1), vanishing}));
    QVERIFY(QFile::remove(vanishing));
    QVERIFY(f.merge());
    const TaskSnapshot task = f.task();
    QCOMPARE(task.status, TaskStatus::Failed);
    QVERIFY2(task.message.contains(QStringLiteral("No such file or directory")), qPrintable(task.message));
    QVERIFY(task.outputPath.isEmpty());
    QCOMPARE(f.warnings.size(), 1);
    QCOMPARE(f.warnings.first().title, QStringLiteral("Merge failed"));
    QCOMPARE(f.warnings.first().text, task.message);
    QVERIFY(f.outputEntries().isEmpty());
    QVERIFY(f.openedFolders.isEmpty());
    QVERIFY(!f.page->isRunning());
}

void tst_MergerPresenter::cancelLeavesNoFile_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("closeProgram"); // the presenter goes away instead of a cancel
    QTest::newRow("new file") << false << false;
    QTest::newRow("over an existing file") << true << false;
    QTest::newRow("closing the program") << false << true;
    QTest::newRow("closing the program over an existing file") << true << true;
}

void tst_MergerPresenter::cancelLeavesNoFile()
{
    QFETCH(bool, overwrite);
    QFETCH(bool, closeProgram);
    Fixture f;
    f.services.settings->setOverwriteExisting(overwrite);
    if (overwrite) {
        QFile old(f.outputFile(QStringLiteral("Merged Audio.mp3")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("keep me");
    }
    const QString copy = media.filePath(QStringLiteral("long copy.wav"));
    QFile::remove(copy);
    QVERIFY(QFile::copy(longFile, copy));
    QVERIFY(f.add({longFile, copy}));

    f.button(QStringLiteral("Merge"))->click();
    QVERIFY(QTest::qWaitFor([&] { return f.task().status == TaskStatus::Running && f.task().progress > 0; }, 20000));
    QVERIFY(f.page->isRunning());
    QVERIFY(f.task().progress < 1.0);
    if (closeProgram) {
        f.presenter.reset();
    } else {
        f.button(QStringLiteral("Cancel"))->click();
        QVERIFY(QTest::qWaitFor([&] { return isFinal(f.task().status); }, 10000));
        QVERIFY(!f.page->isRunning());
    }

    QCOMPARE(f.task().status, TaskStatus::Cancelled);
    QCOMPARE(f.task().message, QStringLiteral("Cancelled"));
    QVERIFY(f.warnings.isEmpty());
    QVERIFY(f.openedFolders.isEmpty());
    if (overwrite) {
        QCOMPARE(f.outputEntries(), QStringList{QStringLiteral("Merged Audio.mp3")});
        QFile old(f.outputFile(QStringLiteral("Merged Audio.mp3")));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("keep me"));
    } else {
        QVERIFY(f.outputEntries().isEmpty());
    }
}

void tst_MergerPresenter::invalidOutputFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
    QTest::newRow("relative") << QStringLiteral("relative/out");
    QTest::newRow("protocol") << QStringLiteral("pipe:");
    QTest::newRow("under a file") << QStringLiteral("/etc/hostname/out");
}

void tst_MergerPresenter::invalidOutputFolder()
{
    QFETCH(QString, folder);
    Fixture f;
    QVERIFY(f.add({mixed.at(0), mixed.at(1)}));
    f.page->setDefaultOutputFolder(folder);
    f.button(QStringLiteral("Merge"))->click();
    QTRY_COMPARE(f.warnings.size(), 1);
    QCOMPARE(f.warnings.first().title, QStringLiteral("Invalid output folder"));
    QCOMPARE(f.warnings.first().text, QStringLiteral("Unable to create output folder: %1").arg(folder.trimmed()));
    QVERIFY(f.services.taskManager->snapshots().isEmpty());
    QVERIFY(!f.page->isRunning());
    QVERIFY(!QFileInfo::exists(QStringLiteral("relative")));
}

void tst_MergerPresenter::previewFollowsPlayer()
{
    Fixture f;
    QVERIFY(f.add({mixed.at(1), mixed.at(2)}));
    MediaPlayerService* player = f.services.mediaPlayer.get();
    QTableWidget* list = f.page->table();
    const auto tipOf = [list](int row) {
        return list->cellWidget(row, 3)->findChild<QPushButton*>()->toolTip();
    };
    list->cellWidget(1, 3)->findChild<QPushButton*>()->click();
    QCOMPARE(player->currentPath(), f.presenter->itemList().at(1).path);
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 10000);
    QTRY_COMPARE(tipOf(1), QStringLiteral("Stop preview"));
    QCOMPARE(tipOf(0), QStringLiteral("Play preview"));
    // The playing row again stops it.
    list->cellWidget(1, 3)->findChild<QPushButton*>()->click();
    QTRY_VERIFY(!player->isPlaying());
    QTRY_COMPARE(tipOf(1), QStringLiteral("Play preview"));
    // Another page's file marks no row.
    player->load(mixed.at(4));
    player->play();
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 10000);
    QCOMPARE(tipOf(0), QStringLiteral("Play preview"));
    QCOMPARE(tipOf(1), QStringLiteral("Play preview"));
    player->stop();
}

QTEST_MAIN(tst_MergerPresenter)
#include "tst_mergerpresenter.moc"
