/*
 * Exercises the enhancer's queue page widget on its own. Each test builds an EnhancerPage, feeds
 * it queue items through upsertItem and showSelected, then finds its buttons, labels, combo boxes
 * and table cells by text, object name or child order to check what a user would see. Items come
 * from itemFor, so every row has a known path, validity and status and a single 48 kHz mono
 * stream. The tests cover the preview buttons under the app style sheet, clock text, the enhance
 * summary, options resolved from the source, locking while running, failure wording and tool tips,
 * right-to-left isolation and the return to the drop page.
 */
#include "DisplayText.h"
#include "EnhancerPage.h"
#include "FileUtils.h"
#include "MediaPlayerService.h"
#include "RightToLeftTranslator.h"
#include "TestMedia.h"

#include <QAbstractButton>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

using namespace ov;

namespace {

// Builds a queue item with the given path and status, 65 s long, with one 48 kHz mono stream.
// `valid` marks whether the probe read the file; the tests use it to decide whether a row counts
// toward the enhance total and how a failure message is worded.
EnhancerQueueItem itemFor(const QString& path, bool valid, const QString& status = QStringLiteral("Ready"))
{
    EnhancerQueueItem item;
    item.path = path;
    item.status = status;
    item.info.path = path;
    item.info.valid = valid;
    item.info.durationMs = 65000;
    AudioStreamInfo stream;
    stream.ordinal = 0;
    stream.sampleRate = 48000;
    stream.channels = 1;
    item.info.audioStreams.append(stream);
    return item;
}

// Returns the first push button, in findChildren order, whose text starts with `text`, or nullptr.
// Matching by prefix lets a test find a button whose label ends in a count such as "(2)".
QPushButton* buttonStartingWith(const QWidget* page, const QString& text)
{
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (button->text().startsWith(text))
            return button;
    }
    return nullptr;
}

} // namespace

class tst_EnhancerPage : public QObject
{
    Q_OBJECT

private slots:
    void previewButtonsKeepTheirSizeUnderTheStyleSheet();
    void formatClock_data();
    void formatClock();
    void summaryCountsAnalysedAndCheckedRows();
    void optionsResolveSameAsSource_data();
    void optionsResolveSameAsSource();
    void qualityFollowsTheFormat();
    void runningLocksRowsAlsoWhenRebuilt();
    void failedItemShowsRetryAndBadge();
    void failedRowSaysWhy_data();
    void failedRowSaysWhy();
    void failureToolTipsKeepNamesSetApart();
    void removingTheLastRowReturnsToTheDropPage();
};

void tst_EnhancerPage::previewButtonsKeepTheirSizeUnderTheStyleSheet()
{
    QFile style(QStringLiteral(":/styles/app.qss"));
    QVERIFY(style.open(QIODevice::ReadOnly));
    // The style sheet is set on the whole application, so the test clears it at its end to leave
    // later tests unstyled.
    qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    EnhancerPage page(nullptr);
    page.resize(1180, 820);
    page.upsertItem(itemFor(QStringLiteral("/a.wav"), true));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    int round = 0;
    for (QPushButton* button : page.findChildren<QPushButton*>()) {
        if (button->toolTip().startsWith(QLatin1String("Play "))) {
            QCOMPARE(button->size(), QSize(26, 26));
            ++round;
        }
    }
    // With one item, exactly two buttons carry a "Play " tool tip, and each must stay 26 × 26 once
    // the style sheet applies.
    QCOMPARE(round, 2);
    qApp->setStyleSheet(QString());
}

void tst_EnhancerPage::formatClock_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00";
    QTest::newRow("negative") << qint64(-5) << "00:00";
    // Seconds are truncated, not rounded (65999 ms shows 01:05), and minutes run past 59 rather
    // than turning into hours (75 minutes shows 75:00).
    QTest::newRow("one minute five") << qint64(65999) << "01:05";
    QTest::newRow("no hours") << qint64(75 * 60000) << "75:00";
}

void tst_EnhancerPage::formatClock()
{
    QFETCH(qint64, ms);
    // QTEST compares the result with the row's "text" column, found by name.
    QTEST(EnhancerPage::formatClock(ms), "text");
}

void tst_EnhancerPage::summaryCountsAnalysedAndCheckedRows()
{
    EnhancerPage page(nullptr);
    page.upsertItem(itemFor(QStringLiteral("/a.wav"), true));
    page.upsertItem(itemFor(QStringLiteral("/b.wav"), true));
    // An invalid item still analysing is not counted, so only a and b give the total 2; once c is
    // valid and all three count, the label switches to "Enhance All (3)".
    page.upsertItem(itemFor(QStringLiteral("/c.wav"), false, QStringLiteral("Analyzing")));
    QVERIFY(buttonStartingWith(&page, QStringLiteral("Enhance Selected (2)")));
    page.upsertItem(itemFor(QStringLiteral("/c.wav"), true));
    QVERIFY(buttonStartingWith(&page, QStringLiteral("Enhance All (3)")));

    auto* table = page.findChild<QTableWidget*>();
    // Unchecks every row through the check box inside the cell widget of column 0.
    for (int row = 0; row < table->rowCount(); ++row)
        table->cellWidget(row, 0)->findChild<QCheckBox*>()->setChecked(false);
    QPushButton* enhance = buttonStartingWith(&page, QStringLiteral("Enhance Selected (0)"));
    QVERIFY(enhance);
    // With no row checked, Enhance and Remove are disabled, while Clear All stays enabled because
    // rows still exist.
    QVERIFY(!enhance->isEnabled());
    QVERIFY(!buttonStartingWith(&page, QStringLiteral("Remove"))->isEnabled());
    QVERIFY(buttonStartingWith(&page, QStringLiteral("Clear All"))->isEnabled());

    // A rebuilt row keeps its check state.
    page.upsertItem(itemFor(QStringLiteral("/a.wav"), true, QStringLiteral("Done")));
    QVERIFY(page.checkedPaths().isEmpty());
}

void tst_EnhancerPage::optionsResolveSameAsSource_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("baseName");
    QTest::newRow("flac any case") << "/m/voice.Flac" << "FLAC" << "voice_enhanced";
    QTest::newRow("video gives mp3") << "/m/clip.mp4" << "MP3" << "clip_enhanced";
    QTest::newRow("wma kept") << "/m/old.wma" << "WMA" << "old_enhanced";
    QTest::newRow("aif kept") << "/m/a.b.aif" << "AIF" << "a.b_enhanced";
}

void tst_EnhancerPage::optionsResolveSameAsSource()
{
    QFETCH(QString, path);
    EnhancerPage page(nullptr);
    page.setDefaultOutputFolder(QStringLiteral("/out"));
    // The format follows the extension in any letter case, a video container gives MP3, and the
    // base name drops only the last suffix, so "a.b.aif" becomes "a.b_enhanced".
    const EnhancerOptions options = page.options(itemFor(path, true).info);
    QTEST(options.format, "format");
    QTEST(options.baseName, "baseName");
    // 48000 comes from the single stream that itemFor adds; the bitrate 0, mode 0 and normalising
    // on are the values expected for same-as-source output.
    QCOMPARE(options.sampleRate, 48000);
    QCOMPARE(options.bitrateKbps, 0);
    QCOMPARE(options.mode, 0);
    QCOMPARE(options.normalize, true);
    QCOMPARE(options.outputFolder, QStringLiteral("/out"));
}

void tst_EnhancerPage::qualityFollowsTheFormat()
{
    EnhancerPage page(nullptr);
    // The combo boxes are taken by findChildren order, index 1 for quality and index 0 for format,
    // so a change in their creation order breaks these lookups.
    QComboBox* quality = page.findChildren<QComboBox*>().at(1);
    QVERIFY(quality->isEnabled()); // same as source, nothing selected
    page.showSelected(itemFor(QStringLiteral("/m/talk.WAV"), true));
    // Quality is disabled for WAV (in upper case too) and AIF sources and enabled for MP3;
    // choosing FLAC by its item data disables it again.
    QVERIFY(!quality->isEnabled());
    page.showSelected(itemFor(QStringLiteral("/m/talk.aif"), true));
    QVERIFY(!quality->isEnabled());
    page.showSelected(itemFor(QStringLiteral("/m/talk.mp3"), true));
    QVERIFY(quality->isEnabled());
    QComboBox* format = page.findChildren<QComboBox*>().at(0);
    format->setCurrentIndex(format->findData(QStringLiteral("FLAC")));
    QVERIFY(!quality->isEnabled());
}

void tst_EnhancerPage::runningLocksRowsAlsoWhenRebuilt()
{
    EnhancerPage page(nullptr);
    page.upsertItem(itemFor(QStringLiteral("/a.wav"), true, QStringLiteral("Failed")));
    page.setRunning(true);
    // Row b is built after running has started, so it must come out locked when built, not only
    // when setRunning is called.
    page.upsertItem(itemFor(QStringLiteral("/b.wav"), true, QStringLiteral("Failed")));
    auto* table = page.findChild<QTableWidget*>();
    for (int row = 0; row < 2; ++row) {
        // Every button inside the cell widgets of columns 0, 4 and 5 must be disabled while
        // running, for both rows.
        for (int column : {0, 4, 5}) {
            for (QAbstractButton* button : table->cellWidget(row, column)->findChildren<QAbstractButton*>())
                QVERIFY2(!button->isEnabled(), qPrintable(QStringLiteral("row %1 column %2").arg(row).arg(column)));
        }
    }
    // isVisibleTo is used because the page is never shown, and isVisible would be false for every
    // button.
    QVERIFY(buttonStartingWith(&page, QStringLiteral("Cancel All"))->isVisibleTo(&page));
    QVERIFY(!buttonStartingWith(&page, QStringLiteral("Enhance"))->isVisibleTo(&page));
    for (QRadioButton* radio : page.findChildren<QRadioButton*>())
        QVERIFY(!radio->isEnabled());
    page.setRunning(false);
    // Leaving the running state must re-enable the column-5 push button of the row built while
    // running.
    QVERIFY(table->cellWidget(1, 5)->findChild<QPushButton*>()->isEnabled());
}

void tst_EnhancerPage::failedItemShowsRetryAndBadge()
{
    EnhancerPage page(nullptr);
    // Spies on retryPathRequested to see the RetryLink click reach the page's signal, carrying the
    // item's path.
    QSignalSpy retry(&page, &EnhancerPage::retryPathRequested);
    EnhancerQueueItem failed = itemFor(QStringLiteral("/a.wav"), true, QStringLiteral("Failed"));
    page.upsertItem(failed);
    page.showSelected(failed);
    auto* link = page.findChild<QPushButton*>(QStringLiteral("RetryLink"));
    QVERIFY(link);
    link->click();
    QCOMPARE(retry.count(), 1);
    QCOMPARE(retry.first().first().toString(), QStringLiteral("/a.wav"));
    bool badgeFailed = false;
    for (QLabel* label : page.findChildren<QLabel*>()) {
        // The failed badge is found as a label reading "Failed" whose style sheet holds the
        // #FEF2F2 colour.
        if (label->text() == QLatin1String("Failed") && label->styleSheet().contains(QLatin1String("#FEF2F2")))
            badgeFailed = true;
    }
    QVERIFY(badgeFailed);
}

void tst_EnhancerPage::failedRowSaysWhy_data()
{
    QTest::addColumn<bool>("valid");      // the probe read the file
    QTest::addColumn<QString>("message"); // the presenter's message
    QTest::addColumn<QString>("reason");  // the row's words
    QTest::addColumn<QString>("details"); // the words' tool tip: what the tools said, else the words
    // The log ends with a known cause (permission denied), which becomes the row's sentence, while
    // the whole log stays as the details.
    const QString log = QStringLiteral("Encoding enhanced audio failed: Input #0, wav, from '/w/input.wav':\n"
                                       "  Duration: 00:00:01.00\n/out/a_enhanced.mp3: Permission denied");
    QTest::newRow("ffmpeg's log with a known cause")
        << true << log << "A file or folder could not be opened: permission denied." << log;
    // With no recognised cause, the row falls back to a general sentence about FFmpeg.
    QTest::newRow("ffmpeg's log without one")
        << true << "Encoding enhanced audio failed: Input #0\nConversion failed!" << "FFmpeg could not finish the job."
        << "Encoding enhanced audio failed: Input #0\nConversion failed!";
    // A message that is already a plain sentence is shown as it is, so the details equal the
    // reason.
    QTest::newRow("a sentence of our own")
        << true << "The output file would replace the source file."
        << "The output file would replace the source file." << "The output file would replace the source file.";
    // A file that could not be opened: no job ran, so the row says what is wrong with the
    // file, and the probe's words are behind it.
    QTest::newRow("ffprobe's known complaint")
        << false << "/m/a.wav: Invalid data found when processing input"
        << "The file is not an audio file, or it is damaged." << "/m/a.wav: Invalid data found when processing input";
    QTest::newRow("ffprobe's unknown complaint")
        << false << "/m/a.wav: Something odd" << "The file could not be read as audio." << "/m/a.wav: Something odd";
    // With several probe lines, the known complaint among them picks the reason, and the bracketed
    // tag loses its " @ 0x1f" part in the details.
    QTest::newRow("ffprobe's lines")
        << false << "[mp3 @ 0x1f] Header missing\n/m/a.wav: Invalid data found when processing input"
        << "The file is not an audio file, or it is damaged."
        << "[mp3] Header missing\n/m/a.wav: Invalid data found when processing input";
    // An empty message for an unreadable file still gives a sentence, and no details.
    QTest::newRow("no message") << false << "" << "This file could not be opened as audio." << "";
}

void tst_EnhancerPage::failedRowSaysWhy()
{
    QFETCH(bool, valid);
    QFETCH(QString, message);
    QFETCH(QString, reason);
    QFETCH(QString, details);
    EnhancerPage page(nullptr);
    EnhancerQueueItem failed = itemFor(QStringLiteral("/m/a.wav"), valid, QStringLiteral("Failed"));
    failed.message = message;
    page.upsertItem(failed);
    auto* detail = page.findChild<QLabel*>(QStringLiteral("DetailLabel"));
    QVERIFY(detail);
    QCOMPARE(detail->text(), reason); // never "Analyzing audio..."
    // What the tools said reads left to right in a tool tip, line by line.
    const bool own = details.isEmpty() || details == reason;
    const QString toolsSaid = DisplayText::isolatedLog(details);
    QCOMPARE(detail->toolTip(), own ? reason : toolsSaid);
    // The status word's tool tip leads with the same words, never with the tools' own.
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("StatusLabel"))->toolTip(),
             own ? reason : reason + QStringLiteral("\n\n") + toolsSaid);

    // The preview says it too, and forgets it for the next file.
    auto* engine = page.findChild<QLabel*>(QStringLiteral("EngineLabel"));
    // Selecting the failed item puts its reason in the preview's engine label. Selecting a
    // finished item afterwards must replace it with the engine name, clear the tool tip and drop
    // the #DC2626 colour.
    page.showSelected(failed);
    QCOMPARE(engine->text(), reason);
    QVERIFY(engine->toolTip().startsWith(reason));
    EnhancerQueueItem done = itemFor(QStringLiteral("/m/b.wav"), true, QStringLiteral("Done"));
    done.engine = QStringLiteral("DeepFilterNet3 / deep-filter 0.5.6");
    page.upsertItem(done);
    page.showSelected(done);
    QCOMPARE(engine->text(), done.engine);
    QVERIFY(engine->toolTip().isEmpty());
    QVERIFY(!engine->styleSheet().contains(QLatin1String("#DC2626")));
}

// The row's line sets a file's name apart for reading, and so do the tool tips that repeat
// it: they are read, never copied, and in a right-to-left interface a path without its
// isolates would read with its "/" at the far end.
void tst_EnhancerPage::failureToolTipsKeepNamesSetApart()
{
    test::RightToLeftTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The scope guard removes the translator even when a check returns early, so the application
    // never keeps a pointer to this stack object.
    const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // A right-to-left file name, wrapped in the message by DisplayText::isolated.
    const QString path = QStringLiteral("/m/out/التسجيلات القديمة.wav");
    EnhancerPage page(nullptr);
    EnhancerQueueItem failed = itemFor(QStringLiteral("/m/a.wav"), true, QStringLiteral("Failed"));
    failed.message = QStringLiteral("Unable to replace %1.").arg(DisplayText::isolated(path));
    page.upsertItem(failed);
    page.showSelected(failed);
    for (const char* name : {"DetailLabel", "StatusLabel", "EngineLabel"}) {
        auto* label = page.findChild<QLabel*>(QLatin1String(name));
        QVERIFY2(label, name);
        // Each tool tip must equal the message exactly, so the isolates around the name survive in
        // all three labels.
        QCOMPARE(label->toolTip(), failed.message);
    }
}

void tst_EnhancerPage::removingTheLastRowReturnsToTheDropPage()
{
    // A real player with a generated sine file loaded, so removing the row has a loaded player to
    // stop.
    MediaPlayerService player;
    ov::test::TestMedia media;
    const QString path = media.sine(QStringLiteral("a.wav"), 44100, 1, 1.0);
    EnhancerPage page(&player);
    page.upsertItem(itemFor(path, true));
    page.showSelected(itemFor(path, true));
    player.load(path);
    auto* stack = page.findChild<QStackedWidget*>();
    // Index 1 is the page showing the queue, and 0 is the drop page it must return to once the
    // last row goes.
    QCOMPARE(stack->currentIndex(), 1);
    page.removePath(path);
    QCOMPARE(stack->currentIndex(), 0);
    // Removing the previewed file must also leave the player not playing.
    QVERIFY(!player.isPlaying());
    QVERIFY(buttonStartingWith(&page, QStringLiteral("Enhance Selected (0)")));
}

// Creates an application object, which the widgets and the player need.
QTEST_MAIN(tst_EnhancerPage)
#include "tst_enhancerpage.moc"
