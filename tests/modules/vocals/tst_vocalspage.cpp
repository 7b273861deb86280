/*
 * Qt Test cases for the vocals separation page, its waveform strips and its output mode cards.
 * They drive the page through its public methods and the child widgets it builds. initTestCase
 * writes two short generated audio files that later cases load as the source and as stems. Widgets
 * the page does not expose are found by probing: combo boxes by an item they hold, badges and play
 * buttons by their fixed pixel size, and strips and cards by dynamic_cast. Most cases build a
 * fresh page with no player; only the playback case shares a MediaPlayerService, and the dialog
 * cases show real windows so visibility and key events take effect.
 */
#include "DisplayText.h"
#include "MediaPlayerService.h"
#include "TestMedia.h"
#include "VocalsPage.h"
#include "VocalsWidgets.h"
#include "FileDropArea.h"
#include "TestWait.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using ov::VocalsPage;

namespace {

// Builds a valid MediaInfo with one stereo 44.1 kHz MP3 stream without probing the file, so the
// card text has fixed inputs: 180000 ms is three minutes, shown as "00:03:00" in the details and
// "03:00" in the time labels.
ov::MediaInfo songInfo(const QString& path)
{
    ov::MediaInfo info;
    info.path = path;
    info.fileName = QFileInfo(path).fileName();
    info.durationMs = 180000;
    // Turned into the "3.2 MB" expected in the details line of showLoadedFillsTheCard.
    info.sizeBytes = 3355443; // 3.2 MB
    info.valid = true;
    ov::AudioStreamInfo stream;
    stream.ordinal = 0;
    stream.codecName = QStringLiteral("mp3");
    stream.sampleRate = 44100;
    stream.channels = 2;
    info.audioStreams << stream;
    return info;
}

// The strips and cards declare no meta-object of their own, so findChildren() cannot tell
// them from other widgets.
template<typename T>
QList<T*> childrenOf(QWidget& parent)
{
    // Walks every descendant widget, not only direct children, so strips and cards nested in
    // layouts are found; the order is the one findChildren returns.
    QList<T*> result;
    for (QWidget* child : parent.findChildren<QWidget*>()) {
        if (auto* match = dynamic_cast<T*>(child))
            result << match;
    }
    return result;
}

} // namespace

// Each private slot is one test function run by QTEST_MAIN; the _data slots feed rows to the slot
// of the same name.
class tst_VocalsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formatTime_data();
    void formatTime();
    void showLoadedFillsTheCard();
    void optionsComeFromItemData_data();
    void optionsComeFromItemData();
    void losslessFormatsTakeNoQuality();
    void resultsWithOnlyVocals();
    void unavailableKeepsNamesSetApart();
    void runningOpensTheDialogAndEscapeCancels();
    void progressDialogLeavesTheWindowFree();
    void dropOfTwoFilesLoadsTheFirst();
    void playAndSeekFollowTheSharedPlayer();
    void stripPlayhead();
    void modeCardsFollowTheirButton();

private:
    // Returns the first combo box that holds the given item text, or nullptr when none does; the
    // tests pick a box by an item only it lists.
    QComboBox* box(const QString& anyItem, VocalsPage& page) const;
    // The stem status badges, told apart from other labels only by their 82 x 22 size.
    QList<QLabel*> badges(VocalsPage& page) const;
    QList<QPushButton*> playButtons(VocalsPage& page) const;

    // Owns the generated audio files whose paths tone and otherTone hold.
    ov::test::TestMedia media;
    QString tone;
    QString otherTone;
};

// Runs once before all cases; both files last 3 seconds at 44.1 kHz stereo, and otherTone differs
// from tone so the player can be seen to switch files.
void tst_VocalsPage::initTestCase()
{
    tone = media.sine(QStringLiteral("tone.wav"), 44100, 2, 3.0);
    otherTone = media.sine(QStringLiteral("other.wav"), 44100, 2, 3.0, 880);
    // An empty path means generation failed; the case then aborts every later test and shows the
    // generator's last error.
    QVERIFY2(!tone.isEmpty() && !otherTone.isEmpty(), qPrintable(media.lastError()));
}

QComboBox* tst_VocalsPage::box(const QString& anyItem, VocalsPage& page) const
{
    for (QComboBox* each : page.findChildren<QComboBox*>()) {
        if (each->findText(anyItem) >= 0)
            return each;
    }
    return nullptr;
}

QList<QLabel*> tst_VocalsPage::badges(VocalsPage& page) const
{
    QList<QLabel*> result;
    for (QLabel* label : page.findChildren<QLabel*>()) {
        // Only the size tells badges apart, so a layout that resizes them makes this list come
        // back empty.
        if (label->width() == 82 && label->height() == 22)
            result << label;
    }
    return result;
}

// Source, vocals, instrumental: the round 30 x 30 buttons in page order.
QList<QPushButton*> tst_VocalsPage::playButtons(VocalsPage& page) const
{
    QList<QPushButton*> result;
    for (QPushButton* button : page.findChildren<QPushButton*>()) {
        if (button->width() == 30 && button->height() == 30)
            result << button;
    }
    return result;
}

// Rows show that time is truncated, not rounded: 999 ms stays 00:00 and 90500 ms gives 01:30;
// negatives clamp to 00:00 and 4500000 ms stays 75:00 rather than rolling over to hours.
void tst_VocalsPage::formatTime_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("negative") << qint64(-5) << QStringLiteral("00:00");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("00:00");
    QTest::newRow("just under a second") << qint64(999) << QStringLiteral("00:00");
    QTest::newRow("minute and a half") << qint64(90500) << QStringLiteral("01:30");
    QTest::newRow("75 minutes do not wrap") << qint64(4500000) << QStringLiteral("75:00");
}

void tst_VocalsPage::formatTime()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(VocalsPage::formatTime(ms), text);
}

// With no result yet, the two stem time labels show "--:--" while the source shows its full
// length, every badge says Waiting, and only the source play button is enabled.
void tst_VocalsPage::showLoadedFillsTheCard()
{
    VocalsPage page(nullptr);
    page.showLoaded(songInfo(QStringLiteral("/music/song.final.mp3")));
    QStringList texts;
    for (QLabel* label : page.findChildren<QLabel*>())
        texts << label->text();
    QVERIFY(texts.contains(QStringLiteral("song.final.mp3")));
    QVERIFY(texts.contains(QString::fromUtf8("00:03:00  ·  44.1 kHz  ·  MP3  ·  3.2 MB")));
    QVERIFY(texts.contains(QStringLiteral("00:00 / 03:00")));
    QCOMPARE(texts.count(QStringLiteral("00:00 / --:--")), 2);
    // The base name is the file name with only the last suffix dropped: "song.final.mp3" becomes
    // "song.final".
    QCOMPARE(page.findChild<QLineEdit*>()->text(), QStringLiteral("song.final"));
    for (QLabel* badge : badges(page))
        QCOMPARE(badge->text(), QStringLiteral("Waiting"));
    const QList<QPushButton*> buttons = playButtons(page);
    QCOMPARE(buttons.size(), 3);
    QVERIFY(buttons.at(0)->isEnabled());
    QVERIFY(!buttons.at(1)->isEnabled() && !buttons.at(2)->isEnabled());
}

void tst_VocalsPage::optionsComeFromItemData_data()
{
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kbps");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<QString>("baseName");
    // "Same as Source" maps to 0 for both bitrate and sample rate; names are trimmed, and a blank
    // or whitespace-only name falls back to "Separated Audio".
    QTest::newRow("defaults") << "Same as Source" << "Same as Source" << "take" << 0 << 0 << "take";
    QTest::newRow("balanced, 48 kHz") << "Balanced (128 kbps)" << "48000 Hz" << " take " << 128 << 48000 << "take";
    QTest::newRow("high 320, blank name") << "High (320 kbps)" << "32000 Hz" << "   " << 320 << 32000 << "Separated Audio";
    QTest::newRow("high 192") << "High (192 kbps)" << "44100 Hz" << "" << 192 << 44100 << "Separated Audio";
}

void tst_VocalsPage::optionsComeFromItemData()
{
    QFETCH(QString, quality);
    QFETCH(QString, rate);
    QFETCH(QString, name);
    QFETCH(int, kbps);
    QFETCH(int, sampleRate);
    QFETCH(QString, baseName);
    VocalsPage page(nullptr);
    // The quality box is the one listing the balanced item and the rate box the one listing 48000
    // Hz.
    QComboBox* qualityBox = box(QStringLiteral("Balanced (128 kbps)"), page);
    QComboBox* rateBox = box(QStringLiteral("48000 Hz"), page);
    qualityBox->setCurrentIndex(qualityBox->findText(quality));
    rateBox->setCurrentIndex(rateBox->findText(rate));
    // A translation may word the items as it likes: the values stay.
    qualityBox->setItemText(qualityBox->currentIndex(), QStringLiteral("Hohe Qualität ٣٢٠"));
    rateBox->setItemText(rateBox->currentIndex(), QStringLiteral("٤٨٠٠٠ هرتز"));
    page.findChild<QLineEdit*>()->setText(name);
    // Checking the first radio button selects mode 0; the format is left at its default, which the
    // test expects to be MP3.
    page.findChildren<QRadioButton*>().at(0)->setChecked(true);
    page.setDefaultOutputFolder(QStringLiteral(" /out "));

    const ov::VocalsOptions options = page.options();
    QCOMPARE(options.mode, 0);
    QCOMPARE(options.format, QStringLiteral("MP3"));
    QCOMPARE(options.bitrateKbps, kbps);
    QCOMPARE(options.sampleRate, sampleRate);
    QCOMPARE(options.baseName, baseName);
    // The output folder is passed through untrimmed, unlike the base name.
    QCOMPARE(options.outputFolder, QStringLiteral(" /out "));
}

// Quality is enabled only for a lossy format while no run is active: WAV disables it, and OGG
// while running disables it until the run ends.
void tst_VocalsPage::losslessFormatsTakeNoQuality()
{
    VocalsPage page(nullptr);
    page.showLoaded(songInfo(tone));
    QComboBox* formats = box(QStringLiteral("FLAC"), page);
    QComboBox* quality = box(QStringLiteral("Balanced (128 kbps)"), page);
    formats->setCurrentText(QStringLiteral("WAV"));
    QVERIFY(!quality->isEnabled());
    formats->setCurrentText(QStringLiteral("MP3"));
    QVERIFY(quality->isEnabled());
    page.setRunning(true, QString());
    formats->setCurrentText(QStringLiteral("OGG"));
    QVERIFY(!quality->isEnabled());
    page.setRunning(false, QString());
    QVERIFY(quality->isEnabled());
    formats->setCurrentText(QStringLiteral("FLAC"));
    // Ending a run with FLAC selected must keep quality disabled, so leaving the running state
    // does not blindly re-enable it.
    page.setRunning(false, QString());
    QVERIFY(!quality->isEnabled());
}

void tst_VocalsPage::resultsWithOnlyVocals()
{
    VocalsPage page(nullptr);
    page.showLoaded(songInfo(tone));
    ov::VocalsResult result;
    result.vocalsPath = tone;
    result.durationMs = 0; // the stems then take the source's duration
    page.showResults(result);
    // Two badges: index 0 for vocals, index 1 for instrumental.
    const QList<QLabel*> stemBadges = badges(page);
    QCOMPARE(stemBadges.at(0)->text(), QStringLiteral("Ready"));
    QCOMPARE(stemBadges.at(1)->text(), QStringLiteral("Not created"));
    const QList<QPushButton*> buttons = playButtons(page);
    QVERIFY(buttons.at(1)->isEnabled());
    QVERIFY(!buttons.at(2)->isEnabled());
    QCOMPARE(buttons.at(1)->toolTip(), QStringLiteral("Preview vocals"));
    QCOMPARE(buttons.at(2)->toolTip(), QStringLiteral("Instrumental was not exported"));
    int stemLabels = 0;
    for (QLabel* label : page.findChildren<QLabel*>())
        stemLabels += label->text() == QStringLiteral("00:00 / 03:00") ? 1 : 0;
    // The source label and both stem labels all read 03:00, because a zero result duration falls
    // back to the source's 180000 ms.
    QCOMPARE(stemLabels, 3);

    // A failed preview marks the badges Unavailable and carries the reason only in their tool
    // tips.
    page.setPreviewGenerating(false, QStringLiteral("engine said no"));
    QCOMPARE(stemBadges.at(0)->text(), QStringLiteral("Unavailable"));
    QCOMPARE(stemBadges.at(1)->toolTip(), QStringLiteral("engine said no"));
}

// Why the preview is unavailable is told only in the badges' tool tips, which are read and
// never copied: a file it names stays set apart there, as in every sentence shown.
void tst_VocalsPage::unavailableKeepsNamesSetApart()
{
    VocalsPage page(nullptr);
    page.showLoaded(songInfo(tone));
    const QString message =
        QStringLiteral("Unable to replace %1.").arg(ov::DisplayText::isolated(QStringLiteral("/m/cache/التسجيلات.wav")));
    page.setPreviewGenerating(false, message);
    for (QLabel* badge : badges(page))
        QCOMPARE(badge->toolTip(), message);
}

void tst_VocalsPage::runningOpensTheDialogAndEscapeCancels()
{
    VocalsPage page(nullptr);
    // The page is shown so the progress dialog it opens can really become visible and receive key
    // events.
    page.show();
    page.showLoaded(songInfo(tone));
    QSignalSpy cancels(&page, &VocalsPage::cancelRequested);
    page.setRunning(true, QStringLiteral("Starting worker..."));
    auto* dialog = page.findChild<QDialog*>();
    QVERIFY(dialog->isVisible());
    page.setProgress(0.4567, QStringLiteral("Separating audio chunk 1 of 2..."));
    // The fraction 0.4567 scaled by 1000 and rounded gives 457, so the bar runs from 0 to 1000.
    QCOMPARE(dialog->findChild<QProgressBar*>()->value(), 457);
    // The dialog's second label holds the latest status text.
    QVERIFY(dialog->findChildren<QLabel*>().at(1)->text().startsWith(QStringLiteral("Separating")));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCOMPARE(cancels.count(), 1);
    // The page is put back into the running state before the Cancel button is clicked, so the
    // second cancel is also sent from a running page.
    page.setRunning(true, QString());
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Cancel"))
            button->click();
    }
    QCOMPARE(cancels.count(), 2);
    // Ending the run hides the dialog.
    page.setRunning(false, QStringLiteral("Cancelled"));
    QVERIFY(!dialog->isVisible());
}

// While a separation runs the window can still be closed and Ctrl+Q still quits (the main
// window asks first, then the quit cancels the run); the page itself takes nothing new.
void tst_VocalsPage::progressDialogLeavesTheWindowFree()
{
    // The page in a window that quits on Ctrl+Q from anywhere, as the main window does.
    QWidget window;
    // The first argument is the player, left null here; the window is the parent.
    auto* page = new VocalsPage(nullptr, &window);
    (new QVBoxLayout(&window))->addWidget(page);
    int quitRequests = 0;
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window);
    quit->setContext(Qt::ApplicationShortcut);
    connect(quit, &QShortcut::activated, &window, [&] { ++quitRequests; });
    // Counts WindowBlocked events reaching the window; a modal dialog would send one, so zero
    // shows the window stays usable.
    class BlockCounter : public QObject
    {
    public:
        int blocked = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            blocked += event->type() == QEvent::WindowBlocked ? 1 : 0;
            return false;
        }
    } blocks;
    window.installEventFilter(&blocks);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    page->showLoaded(songInfo(tone));

    page->setRunning(true, QStringLiteral("Starting worker..."));
    auto* dialog = page->findChild<QDialog*>();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    QVERIFY(!dialog->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!QGuiApplication::modalWindow());
    QCOMPARE(blocks.blocked, 0);
    // The key goes to the dialog, yet the application-wide shortcut on the window still fires.
    QTest::keyClick(dialog, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(quitRequests, 1);

    // Nothing else can be started from the page meanwhile.
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        const QString text = button->text();
        if (text == QStringLiteral("+ Add File") || text == QStringLiteral("Clear")
            || text == QStringLiteral("Separate Vocals") || text == QStringLiteral("Add File"))
            QVERIFY2(!button->isEnabled(), qPrintable(text));
    }
    // After the run the add, clear and separate buttons come back; "Add File" is checked only
    // while running.
    page->setRunning(false, QStringLiteral("Cancelled"));
    QVERIFY(!dialog->isVisible());
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        const QString text = button->text();
        if (text == QStringLiteral("+ Add File") || text == QStringLiteral("Clear")
            || text == QStringLiteral("Separate Vocals"))
            QVERIFY2(button->isEnabled(), qPrintable(text));
    }
}

void tst_VocalsPage::dropOfTwoFilesLoadsTheFirst()
{
    VocalsPage page(nullptr);
    QSignalSpy dropped(&page, &VocalsPage::pathDropped);
    auto* area = page.findChild<ov::FileDropArea*>();
    QVERIFY(area);
    // The signal is emitted directly rather than through a simulated drop, so only the page's
    // handling of the list is tested.
    emit area->filesDropped({tone, otherTone});
    QCOMPARE(dropped.count(), 1);
    // The first argument of the first emission is the first path; the second file is ignored.
    QCOMPARE(dropped.first().first().toString(), tone);
}

void tst_VocalsPage::playAndSeekFollowTheSharedPlayer()
{
    ov::MediaPlayerService player;
    VocalsPage page(&player);
    page.showLoaded(songInfo(tone));
    ov::VocalsResult result;
    result.vocalsPath = otherTone;
    // An instrumental path that does not exist, used below to show a missing stem is never played.
    result.instrumentalPath = tone + QStringLiteral(".missing");
    result.durationMs = 3000;
    page.showResults(result);
    const QList<QPushButton*> buttons = playButtons(page);

    // showResults leaves the source in the shared player without starting playback.
    QCOMPARE(player.currentPath(), tone); // loaded without playing
    // The source button toggles: a first click plays, a second pauses; playback state changes
    // asynchronously, hence up to 5000 ms of waiting.
    buttons.at(0)->click();
    OV_TRY_VERIFY(player.isPlaying(), 5000);
    buttons.at(0)->click();
    OV_TRY_VERIFY(!player.isPlaying(), 5000);
    // Another stem switches the player to it and plays it.
    buttons.at(1)->click();
    QCOMPARE(player.currentPath(), otherTone);
    OV_TRY_VERIFY(player.isPlaying(), 5000);
    player.pause();
    OV_TRY_VERIFY(!player.isPlaying(), 5000);

    // A stem whose file is not there is never sent to the player.
    auto strips = childrenOf<ov::StemWaveformWidget>(page);
    QCOMPARE(strips.size(), 3);
    // The strip is resized so the click at (200, 20) falls inside it, in the middle of the time
    // axis.
    strips.at(2)->resize(400, 48);
    QTest::mouseClick(strips.at(2), Qt::LeftButton, {}, QPoint(200, 20));
    // The player still holds the vocals file, so the click on the missing instrumental was not
    // sent to it.
    QCOMPARE(player.currentPath(), otherTone);
}

void tst_VocalsPage::stripPlayhead()
{
    ov::StemWaveformWidget strip(QColor(QStringLiteral("#22C55E")), 48);
    strip.resize(300, 48);
    ov::WaveformData data;
    // Two columns with peaks at half height keep the waveform out of row 6, so any dark pixel
    // there comes from the playhead.
    data.minimums = {-0.5f, -0.5f};
    data.maximums = {0.5f, 0.5f};
    data.durationMs = 3000;
    strip.setWaveform(data);
    // The peaks stay within the middle; only the playhead darkens the top rows.
    const auto columnHasPlayhead = [&](int x) {
        const QImage image = strip.grab().toImage();
        // Row 6 lies above the peaks; a lightness below 160 counts as the drawn playhead.
        return image.pixelColor(x, 6).lightness() < 160;
    };
    strip.setPlayhead(0);
    QVERIFY(!columnHasPlayhead(0));
    strip.setPlayhead(1500);
    QVERIFY(columnHasPlayhead(150)); // half of the whole width, not of the time axis
    qint64 seeked = -1;
    strip.setSeekHandler([&](qint64 ms) { seeked = ms; });
    // On a 300 pixel strip of 3000 ms, a click 6 pixels in seeks to 0 and one 7 pixels from the
    // right edge seeks to 3000, so both ends are reached just inside the edges.
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(6, 20));
    QCOMPARE(seeked, qint64(0));
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(293, 20));
    QCOMPARE(seeked, qint64(3000));
}

void tst_VocalsPage::modeCardsFollowTheirButton()
{
    VocalsPage page(nullptr);
    // The page is sized and shown so the cards get real geometry and the click point at (150, 20)
    // lands on a card.
    page.resize(1000, 700);
    page.show();
    auto cards = childrenOf<ov::VocalOutputModeCard>(page);
    QCOMPARE(cards.size(), 3);
    // The highlight color marks the selected card; the third card is selected at start.
    QVERIFY(cards.at(2)->styleSheet().contains(QStringLiteral("#1677FF")));
    QTest::mouseClick(cards.at(1), Qt::LeftButton, {}, QPoint(150, 20));
    QVERIFY(cards.at(1)->radioButton()->isChecked());
    QVERIFY(cards.at(1)->styleSheet().contains(QStringLiteral("#1677FF")));
    QVERIFY(!cards.at(2)->styleSheet().contains(QStringLiteral("#1677FF")));
    // Clicking the card body, not its radio button, checks the radio button, moves the highlight
    // and sets mode to 1.
    QCOMPARE(page.options().mode, 1);
}

// Creates the application object the widgets need and runs every slot; the moc include is required
// because the test class with Q_OBJECT is declared in this file.
QTEST_MAIN(tst_VocalsPage)
#include "tst_vocalspage.moc"
