/*
 * Drives ExtractorPage's widgets directly to check its import stages, its format and range
 * options, its waveform and seek controls, and how it shares one MediaPlayerService with other
 * pages. init builds a fresh player and page for each test, and cleanup deletes the page before
 * the player; initTestCase first applies the application style sheet from resources, so every page
 * is built and sized under it. Widgets are found by object name through child, which ends the run
 * when a name is missing, or by text or accessible name through button. Most tests reach the ready
 * state through loadAndReady; the playback tests generate real media with TestMedia and wait on
 * the live player with OV_TRY_VERIFY.
 */
#include "ExtractorCommandBuilder.h"
#include "ExtractorPage.h"
#include "FileDropArea.h"
#include "MediaPlayerService.h"
#include "OtherWordsTranslator.h"
#include "PathSelector.h"
#include "ShownPictures.h"
#include "TestMedia.h"
#include "TestWait.h"
#include "TimeField.h"
#include "UiUtils.h"
#include "VideoPreviewWidget.h"
#include "WaveformWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <QVideoWidget>
#include <QtTest>

using ov::ExtractorPage;

namespace {

// A 1.5 MiB, 1920 x 1080 video with an AAC stereo track and an AC-3 six-channel track at ordinals
// 0 and 1; 3 * 1024 * 1024 / 2 = 1572864 bytes, which the file card shows as 1.5 MB. Its path is
// also the one the page's own playback is compared with.
ov::MediaInfo videoInfo(qint64 durationMs)
{
    ov::MediaInfo info;
    info.path = QStringLiteral("/videos/holiday.mp4");
    info.fileName = QStringLiteral("holiday.mp4");
    info.durationMs = durationMs;
    info.sizeBytes = 3 * 1024 * 1024 / 2;
    info.width = 1920;
    info.height = 1080;
    info.valid = true;
    ov::AudioStreamInfo first;
    first.ordinal = 0;
    first.codecName = QStringLiteral("aac");
    first.channels = 2;
    ov::AudioStreamInfo second;
    second.ordinal = 1;
    second.codecName = QStringLiteral("ac3");
    second.channels = 6;
    info.audioStreams = {first, second};
    return info;
}

qint64 ms(const ov::TimeField* field)
{
    return field->valueMs();
}

} // namespace

class tst_ExtractorPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsEmpty();
    void formatRuleFollowsFormat();
    void optionsFromControls();
    void optionsIgnoreTranslatedTexts();
    void dropsGiveFirstPathOnly();
    void runningAndProgress();
    void importStagesAndReady();
    void showLoadedFillsCardAndRange();
    void timesReadLeftToRightInRightToLeft();
    void seekSliderRunsLeftToRightInRightToLeft();
    void longAndEmptyFiles();
    void rangeEditsAndWaveformStayInStep();
    void entireFileLocksTheRange();
    void seekSliderDebouncesAndFollowsPlayer();
    void playStateAndSliders();
    void controlsTakeThePlayerBackFirst_data();
    void controlsTakeThePlayerBackFirst();
    void anotherFilesPlaybackIsNotShown();
    void playsItsOwnVideoAfterAnotherPagePlayed();
    void waveformSeeksShowTheVideosOwnPicture();
    void clearReturnsToDropArea();
    void buttonsKeepTheirSizeUnderTheStyleSheet();

private:
    // Ends the whole run with qFatal instead of failing one test, so a renamed object name is
    // reported at once and no test goes on with a null pointer.
    template<typename T>
    T* child(const char* name) const
    {
        T* widget = page->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
    QPushButton* button(const QString& textOrName) const;
    void loadAndReady(qint64 durationMs);

    // player is a raw pointer owned by the test; page is a QPointer, so it turns null if the page
    // is destroyed elsewhere, and cleanup's delete then does nothing.
    ov::MediaPlayerService* player = nullptr;
    QPointer<ExtractorPage> page;
};

void tst_ExtractorPage::initTestCase()
{
    // Loading the sheet from the resource must succeed; once set on qApp it styles every page the
    // tests create afterwards.
    QFile styleSheet(QStringLiteral(":/styles/app.qss"));
    QVERIFY(styleSheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
}

void tst_ExtractorPage::init()
{
    // The page takes the player at construction; the resize to 1000 x 720 gives its layout a
    // realistic width before tests read positions and sizes.
    player = new ov::MediaPlayerService;
    page = new ExtractorPage(player);
    page->resize(1000, 720);
}

void tst_ExtractorPage::cleanup()
{
    // The page goes first, since it holds the player.
    delete page;
    delete player;
}

// Takes the first push button whose visible text or accessible name matches, so a button can be
// found by either; like child, a miss ends the run.
QPushButton* tst_ExtractorPage::button(const QString& textOrName) const
{
    const auto buttons = page->findChildren<QPushButton*>();
    for (QPushButton* candidate : buttons) {
        if (candidate->text() == textOrName || candidate->accessibleName() == textOrName)
            return candidate;
    }
    qFatal("no button %s", qPrintable(textOrName));
    // Never reached after qFatal; it only satisfies the return type.
    return nullptr;
}

// Walks the import as the page sees it: loading shows the file name, showLoaded fills the card and
// range from the info, and setImportReady enables preview, range and Extract Audio.
void tst_ExtractorPage::loadAndReady(qint64 durationMs)
{
    page->showImportLoading(QStringLiteral("holiday.mp4"));
    page->showLoaded(videoInfo(durationMs));
    page->setImportReady();
}

void tst_ExtractorPage::startsEmpty()
{
    // Visibility only means something once the page is shown, so show comes before the checks.
    page->show();
    auto* stack = child<QStackedWidget>("ExtractorStack");
    QVERIFY(qobject_cast<ov::FileDropArea*>(stack->currentWidget()));
    QVERIFY(page->findChild<QLabel*>(QStringLiteral("PageSubtitle"))->isVisible());
    QVERIFY(button(QStringLiteral("+  Add File"))->isVisible());
    QVERIFY(!button(QStringLiteral("Replace File"))->isVisible());
    QVERIFY(!button(QStringLiteral("Clear All"))->isEnabled());
    QVERIFY(!button(QStringLiteral("Extract Audio"))->isEnabled());
    QVERIFY(!child<QPushButton>("ExtractorCancelButton")->isVisible());
    QVERIFY(child<QRadioButton>("ExtractorCustomRange")->isChecked());
    QCOMPARE(child<QComboBox>("ExtractorFormatBox")->currentText(), QStringLiteral("MP3"));
    QVERIFY(child<QComboBox>("ExtractorQualityBox")->isEnabled());
    QVERIFY(child<QComboBox>("ExtractorSampleRateBox")->isEnabled());
    // Before any value the progress bar shows nothing.
    QCOMPARE(child<QProgressBar>("ExtractorProgressBar")->value(), -1);
}

void tst_ExtractorPage::formatRuleFollowsFormat()
{
    auto* format = child<QComboBox>("ExtractorFormatBox");
    auto* quality = child<QComboBox>("ExtractorQualityBox");
    auto* rate = child<QComboBox>("ExtractorSampleRateBox");

    // Choosing OPUS sets the rate box to 48000 Hz and locks it, while quality stays open.
    format->setCurrentText(QStringLiteral("OPUS"));
    QCOMPARE(rate->currentText(), QStringLiteral("48000 Hz"));
    QVERIFY(!rate->isEnabled());
    QVERIFY(quality->isEnabled());

    // WAV locks quality and frees the rate box; the box still reads 48000 Hz from the OPUS choice,
    // which is why options() reports 48000 rather than the automatic 0.
    format->setCurrentText(QStringLiteral("WAV"));
    QVERIFY(!quality->isEnabled());
    QVERIFY(rate->isEnabled());
    QCOMPARE(page->options().sampleRate, 48000);

    format->setCurrentText(QStringLiteral("FLAC"));
    // Running locks all three boxes; stopping restores only what the format allows, so FLAC keeps
    // quality locked.
    page->setRunning(true);
    QVERIFY(!quality->isEnabled() && !rate->isEnabled() && !format->isEnabled());
    page->setRunning(false);
    QVERIFY(!quality->isEnabled());
    QVERIFY(rate->isEnabled() && format->isEnabled());
}

void tst_ExtractorPage::optionsFromControls()
{
    // With nothing loaded the track box is empty yet audioTrack reads 0, and quality and sample
    // rate read 0, the automatic choices.
    ov::ExtractorOptions options = page->options();
    QCOMPARE(options.audioTrack, 0); // empty track box
    QCOMPARE(options.format, QStringLiteral("MP3"));
    QCOMPARE(options.bitrateKbps, 0);
    QCOMPARE(options.sampleRate, 0);
    QCOMPARE(options.channels, 2);
    QVERIFY(!options.overwrite);

    auto* quality = child<QComboBox>("ExtractorQualityBox");
    // Quality items by index map to bit rates 0, 320, 192 and 128 kbit/s.
    const QList<int> rates{0, 320, 192, 128};
    for (int i = 0; i < quality->count(); ++i) {
        quality->setCurrentIndex(i);
        QCOMPARE(page->options().bitrateKbps, rates.at(i));
    }
    // Read from the digits of the text, so any other text at a later index is 128.
    quality->setItemText(3, QStringLiteral("Ausgewogen"));
    QCOMPARE(page->options().bitrateKbps, 128);

    auto* rate = child<QComboBox>("ExtractorSampleRateBox");
    rate->setCurrentText(QStringLiteral("32000 Hz"));
    QCOMPARE(page->options().sampleRate, 32000);
    child<QComboBox>("ExtractorChannelsBox")->setCurrentIndex(1);
    QCOMPARE(page->options().channels, 1);

    page->setDefaultOutputFolder(QStringLiteral("/music/Extracted"));
    QCOMPARE(page->options().outputFolder, QStringLiteral("/music/Extracted"));

    loadAndReady(60000);
    // After loading, index 1 of the track box carries ordinal 1, and the range edits feed startMs
    // and endMs directly.
    child<QComboBox>("ExtractorTrackBox")->setCurrentIndex(1);
    child<ov::TimeField>("ExtractorStartEdit")->setValueMs(5000);
    child<ov::TimeField>("ExtractorEndEdit")->setValueMs(20500);
    options = page->options();
    QCOMPARE(options.audioTrack, 1);
    QCOMPARE(options.startMs, qint64(5000));
    QCOMPARE(options.endMs, qint64(20500));

    // With Entire File checked the edits no longer count: a start of 7000 still yields 0 to the
    // 60000 ms duration.
    child<QRadioButton>("ExtractorEntireFile")->setChecked(true);
    child<ov::TimeField>("ExtractorStartEdit")->setValueMs(7000);
    options = page->options();
    QCOMPARE(options.startMs, qint64(0));
    QCOMPARE(options.endMs, qint64(60000));
}

// The values travel with the items: a translation that changes every text, numbers
// included, changes no option.
void tst_ExtractorPage::optionsIgnoreTranslatedTexts()
{
    ov::test::OtherWordsTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The page is built while the translator is installed, so its texts come out translated; the
    // check below shows the 320 item no longer carries those digits, so the values read afterwards
    // must come from item data.
    ExtractorPage translated(nullptr);
    QCoreApplication::removeTranslator(&translator);
    const auto box = [&translated](const char* name) {
        return translated.findChild<QComboBox*>(QLatin1String(name));
    };

    QVERIFY(!box("ExtractorQualityBox")->itemText(1).contains(QLatin1String("320")));
    // Format index 3 is AAC, quality index 1 is 320 kbit/s, sample rate index 3 is 32000 Hz and
    // channel index 1 is mono, as the expected values show.
    box("ExtractorFormatBox")->setCurrentIndex(3); // AAC
    box("ExtractorQualityBox")->setCurrentIndex(1);
    box("ExtractorSampleRateBox")->setCurrentIndex(3);
    box("ExtractorChannelsBox")->setCurrentIndex(1);
    ov::ExtractorOptions options = translated.options();
    QCOMPARE(options.format, QStringLiteral("AAC"));
    QCOMPARE(options.bitrateKbps, 320);
    QCOMPARE(options.sampleRate, 32000);
    QCOMPARE(options.channels, 1);

    // Index 6 is OPUS, whose forced 48000 Hz and locked rate box must also hold with translated
    // texts.
    box("ExtractorFormatBox")->setCurrentIndex(6); // OPUS
    QCOMPARE(translated.options().sampleRate, 48000);
    QVERIFY(!box("ExtractorSampleRateBox")->isEnabled());
}

void tst_ExtractorPage::dropsGiveFirstPathOnly()
{
    QSignalSpy dropped(page, &ExtractorPage::pathDropped);
    QSignalSpy add(page, &ExtractorPage::addFileRequested);
    auto* dropArea = page->findChild<ov::FileDropArea*>();
    // Three paths dropped at once give a single pathDropped carrying only the first.
    emit dropArea->filesDropped({QStringLiteral("/a.mp4"), QStringLiteral("/b.mp4"), QStringLiteral("/c.mp4")});
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.first().at(0).toString(), QStringLiteral("/a.mp4"));
    // The drop area's browse request and the Add File button both become addFileRequested, hence a
    // count of 2.
    emit dropArea->browseRequested();
    button(QStringLiteral("+  Add File"))->click();
    QCOMPARE(add.count(), 2);
}

void tst_ExtractorPage::runningAndProgress()
{
    auto* extract = button(QStringLiteral("Extract Audio"));
    auto* cancel = child<QPushButton>("ExtractorCancelButton");
    auto* progress = child<QProgressBar>("ExtractorProgressBar");
    page->show();

    // Toggling running with no file must not enable Extract Audio on the way out.
    page->setRunning(true);
    page->setRunning(false);
    QVERIFY(!extract->isEnabled()); // no file loaded

    loadAndReady(10000);
    page->setRunning(true);
    QVERIFY(!extract->isVisible());
    QVERIFY(cancel->isVisible());
    QVERIFY(!child<QWidget>("ExtractorPreview")->isEnabled());
    QVERIFY(!child<QComboBox>("ExtractorTrackBox")->isEnabled());
    QVERIFY(!child<ov::PathSelector>("ExtractorFolderSelector")->isEnabled());
    // Clear All stays usable during a run.
    QVERIFY(button(QStringLiteral("Clear All"))->isEnabled());
    // Progress from 0 to 1 maps onto 0 to 1000: 0.5 shows 500, and 0.0005 gives 0.5, shown as 1.
    page->setProgress(0.5);
    QCOMPARE(progress->value(), 500);
    page->setProgress(0.0005);
    QCOMPARE(progress->value(), 1);

    page->setRunning(false);
    QVERIFY(extract->isVisible() && extract->isEnabled());
    QVERIFY(!cancel->isVisible());
    QCOMPARE(progress->value(), 1); // the bar keeps the last run's value
}

void tst_ExtractorPage::importStagesAndReady()
{
    page->show();
    auto* stack = child<QStackedWidget>("ExtractorStack");
    auto* status = child<QLabel>("ExtractorStatusLabel");
    auto* dropArea = page->findChild<ov::FileDropArea*>();

    // Stack index 1 is the loading view and index 2 the loaded view.
    page->showImportLoading(QStringLiteral("holiday.mp4"));
    QCOMPARE(stack->currentIndex(), 1);
    QVERIFY(!page->findChild<QLabel*>(QStringLiteral("PageSubtitle"))->isVisible());
    QVERIFY(button(QStringLiteral("Replace File"))->isVisible());
    QVERIFY(button(QStringLiteral("Clear All"))->isEnabled());
    QCOMPARE(status->text(), QStringLiteral("Analyzing video..."));

    page->showLoaded(videoInfo(20000));
    QCOMPARE(stack->currentIndex(), 2);
    QCOMPARE(status->text(), QStringLiteral("Generating preview and waveform..."));
    QVERIFY(!child<QWidget>("ExtractorPreview")->isEnabled());
    QVERIFY(!child<QWidget>("ExtractorRangeSection")->isEnabled());
    QVERIFY(!button(QStringLiteral("Extract Audio"))->isEnabled());
    QSignalSpy dropped(page, &ExtractorPage::pathDropped);
    QVERIFY(!dropArea->findChild<QPushButton*>()->isEnabled()); // busy until ready

    // The import stage bars are the ones without an object name; a fraction of 1.7 shows full at
    // 1000 of 1000, and a negative fraction turns the bar into a busy indicator with maximum 0.
    const auto bars = page->findChildren<QProgressBar*>();
    page->setImportStage(QStringLiteral("Generating audio waveform..."), 1.7);
    for (QProgressBar* bar : bars) {
        if (bar->objectName().isEmpty()) {
            QCOMPARE(bar->maximum(), 1000);
            QCOMPARE(bar->value(), 1000);
        }
    }
    page->setImportStage(QStringLiteral("Generating video preview..."), -1);
    for (QProgressBar* bar : bars) {
        if (bar->objectName().isEmpty())
            QCOMPARE(bar->maximum(), 0);
    }

    page->setImportReady();
    QCOMPARE(status->text(), QStringLiteral("Ready"));
    QVERIFY(child<QWidget>("ExtractorPreview")->isEnabled());
    QVERIFY(child<QWidget>("ExtractorRangeSection")->isEnabled());
    QVERIFY(child<QSlider>("ExtractorSeekSlider")->isEnabled());
    QVERIFY(button(QStringLiteral("Extract Audio"))->isEnabled());
    QVERIFY(dropArea->findChild<QPushButton*>()->isEnabled());
}

// In a right-to-left interface the range edits and the time line still read left to right,
// as the waveform is drawn.
void tst_ExtractorPage::timesReadLeftToRightInRightToLeft()
{
    delete page;
    // The page is built with the application set to right to left; the end edit still reads 8023
    // ms as 00:00:08.023, and the range section is pinned left to right whatever the page's
    // direction.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    page = new ExtractorPage(player);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    page->resize(1000, 720);
    loadAndReady(8023);

    QCOMPARE(child<ov::TimeField>("ExtractorStartEdit")->text(), QStringLiteral("00:00:00.000"));
    QCOMPARE(child<ov::TimeField>("ExtractorEndEdit")->text(), QStringLiteral("00:00:08.023"));
    QCOMPARE(child<QWidget>("ExtractorRangeSection")->layoutDirection(), Qt::LeftToRight);
}

// The seek slider sits above a waveform drawn left to right: in Arabic too its start is on
// the left, and Play before it, or the handle would move against the playhead.
void tst_ExtractorPage::seekSliderRunsLeftToRightInRightToLeft()
{
    delete page;
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // The guard puts the direction back even when a failed check leaves the function early, so
    // later tests start left to right.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    page = new ExtractorPage(player);
    page->resize(1000, 720);
    loadAndReady(60000);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QCOMPARE(page->layoutDirection(), Qt::RightToLeft);

    auto* slider = child<QSlider>("ExtractorSeekSlider");
    QCOMPARE(slider->layoutDirection(), Qt::LeftToRight);
    // Compares left edges in page coordinates: reading from the left come Play video, then the
    // slider, then Volume.
    const auto leftOf = [this](const QWidget* widget) { return widget->mapTo(page, QPoint()).x(); };
    QVERIFY(leftOf(button(QStringLiteral("Play video"))) < leftOf(slider));
    QVERIFY(leftOf(slider) < leftOf(button(QStringLiteral("Volume"))));

    // The handle at the end of the file stands at the right end of the groove.
    slider->setValue(slider->maximum());
    // Fills the style option as a slider does for painting, so subControlRect returns where the
    // style draws the handle; upsideDown follows the slider's own direction, which is left to
    // right here.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.upsideDown = slider->layoutDirection() == Qt::RightToLeft;
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderHandle, slider);
    // At the maximum, the handle's centre must lie in the right half of the slider.
    QVERIFY2(handle.center().x() > slider->width() / 2, "the handle of the end stands left");
}

void tst_ExtractorPage::showLoadedFillsCardAndRange()
{
    QSignalSpy range(page, &ExtractorPage::rangeChanged);
    page->showImportLoading(QStringLiteral("holiday.mp4"));
    // 3723456 ms is 1 h 2 min 3.456 s: the card shows 01:02:03, and the duration label keeps the
    // milliseconds as 01:02:03.456.
    page->showLoaded(videoInfo(3723456));

    QCOMPARE(child<QLabel>("ExtractorFileName")->text(), QStringLiteral("holiday.mp4"));
    QCOMPARE(child<QLabel>("ExtractorDurationInfo")->text(), QStringLiteral("01:02:03"));
    QCOMPARE(child<QLabel>("ExtractorResolutionInfo")->text(), QStringLiteral("1920 x 1080"));
    QCOMPARE(child<QLabel>("ExtractorSizeInfo")->text(), QStringLiteral("1.5 MB"));
    QCOMPARE(child<QLabel>("ExtractorDurationLabel")->text(), QStringLiteral("01:02:03.456"));
    QCOMPARE(child<QLabel>("ExtractorPositionLabel")->text(), QStringLiteral("00:00:00.000"));
    QCOMPARE(child<QLabel>("ExtractorTimeLabel")->text(), QStringLiteral("00:00:00 / 01:02:03"));

    QStringList timeline;
    for (QLabel* label : page->findChildren<QLabel*>(QStringLiteral("ExtractorTimelineLabel")))
        timeline << label->text();
    // Six timeline labels mark fifths of the duration, with seconds cut rather than rounded:
    // 3723456 / 5 = 744691.2 ms, 12 min 24.69 s, shows as 00:12:24, and four fifths, 49 min 38.76
    // s, shows as 00:49:38.
    QCOMPARE(timeline, (QStringList{"00:00:00", "00:12:24", "00:24:49", "00:37:14", "00:49:38", "01:02:03"}));

    auto* tracks = child<QComboBox>("ExtractorTrackBox");
    QCOMPARE(tracks->count(), 2);
    // Track labels number from 1, upper-case the codec and give the channel count, while the item
    // data holds the ordinal.
    QCOMPARE(tracks->itemText(0), QStringLiteral("Track 1 (AAC, 2 ch)"));
    QCOMPARE(tracks->itemText(1), QStringLiteral("Track 2 (AC3, 6 ch)"));
    QCOMPARE(tracks->itemData(1).toInt(), 1);

    QCOMPARE(ms(child<ov::TimeField>("ExtractorStartEdit")), qint64(0));
    QCOMPARE(ms(child<ov::TimeField>("ExtractorEndEdit")), qint64(3723456));
    QCOMPARE(ms(child<ov::TimeField>("ExtractorLengthEdit")), qint64(3723456));
    auto* waveform = child<ov::WaveformWidget>("ExtractorWaveform");
    QCOMPARE(waveform->duration(), qint64(3723456));
    QCOMPARE(waveform->selectionEnd(), qint64(3723456));
    QCOMPARE(range.count(), 0); // setters never emit requests
}

// A recording longer than a day: the range fields hold every time the waveform shows, and
// the command line asks for exactly that range.
void tst_ExtractorPage::longAndEmptyFiles()
{
    const qint64 hour = 3600 * 1000;
    const qint64 duration = 26 * hour;
    loadAndReady(duration);
    auto* start = child<ov::TimeField>("ExtractorStartEdit");
    auto* end = child<ov::TimeField>("ExtractorEndEdit");
    QCOMPARE(ms(end), duration);
    // Hours are not wrapped at 24: 26 h reads 26:00:00.000 in the end edit and 26:00:00 on the
    // last timeline label.
    QCOMPARE(end->text(), QStringLiteral("26:00:00.000"));
    QCOMPARE(page->findChildren<QLabel*>(QStringLiteral("ExtractorTimelineLabel")).last()->text(),
             QStringLiteral("26:00:00"));
    start->setValueMs(24 * hour + 30 * 60000);
    end->setValueMs(25 * hour);
    // A start of 24.5 h and an end of 25 h leave a length of 30 min, 1800000 ms.
    QCOMPARE(ms(child<ov::TimeField>("ExtractorLengthEdit")), 30 * 60000);
    QCOMPARE(child<ov::WaveformWidget>("ExtractorWaveform")->selectionStart(), 24 * hour + 30 * 60000);
    const ov::ExtractorOptions options = page->options();
    QCOMPARE(options.startMs, 24 * hour + 30 * 60000);
    QCOMPARE(options.endMs, 25 * hour);
    // A job built from these options leaves format and the rest unset; only the range matters to
    // the two arguments checked.
    ov::ExtractorJob job;
    job.info = videoInfo(duration);
    job.startMs = options.startMs;
    job.endMs = options.endMs;
    job.outputPath = QStringLiteral("/out/holiday.mp3");
    const QStringList arguments = ov::ExtractorCommandBuilder::build(job);
    // -ss is given as hours:minutes:seconds with hours past 24, and -t in seconds, so 1800000 ms
    // becomes 1800.000.
    QCOMPARE(arguments.at(arguments.indexOf(QStringLiteral("-ss")) + 1), QStringLiteral("24:30:00.000"));
    QCOMPARE(arguments.at(arguments.indexOf(QStringLiteral("-t")) + 1), QStringLiteral("1800.000"));

    child<QRadioButton>("ExtractorEntireFile")->setChecked(true);
    QCOMPARE(page->options().endMs, duration);
    QCOMPARE(ms(end), duration);

    // Clearing and then loading a zero-length file leaves nothing to seek, and every timeline
    // label reads the zero time.
    page->clear();
    loadAndReady(0);
    QVERIFY(!child<QSlider>("ExtractorSeekSlider")->isEnabled());
    for (QLabel* label : page->findChildren<QLabel*>(QStringLiteral("ExtractorTimelineLabel")))
        QCOMPARE(label->text(), QStringLiteral("00:00:00"));
}

void tst_ExtractorPage::rangeEditsAndWaveformStayInStep()
{
    loadAndReady(60000);
    page->show();
    auto* start = child<ov::TimeField>("ExtractorStartEdit");
    auto* end = child<ov::TimeField>("ExtractorEndEdit");
    auto* length = child<ov::TimeField>("ExtractorLengthEdit");
    auto* waveform = child<ov::WaveformWidget>("ExtractorWaveform");
    QSignalSpy range(page, &ExtractorPage::rangeChanged);

    // A start set through the edit moves the waveform's selection in step.
    start->setValueMs(30000);
    QCOMPARE(waveform->selectionStart(), qint64(30000));
    // An end earlier than the start is raised to the start, so the length is 0 and rangeChanged
    // reports 30000 to 30000.
    end->setValueMs(10000); // before the start
    QCOMPARE(ms(end), qint64(30000));
    QCOMPARE(ms(length), qint64(0));
    QCOMPARE(range.last().at(0).toLongLong(), qint64(30000));
    QCOMPARE(range.last().at(1).toLongLong(), qint64(30000));

    // Dragging the end handle fills the edits without running their handler again.
    start->setValueMs(0);
    range.clear();
    // Presses on the end handle's x at height 40, drags to the x of 45000 ms and releases; exactly
    // one rangeChanged results, and the end edit matches the waveform's selection.
    const int endX = waveform->timeToX(waveform->selectionEnd());
    QTest::mousePress(waveform, Qt::LeftButton, {}, QPoint(endX, 40));
    QTest::mouseMove(waveform, QPoint(waveform->timeToX(45000), 40));
    QTest::mouseRelease(waveform, Qt::LeftButton, {}, QPoint(waveform->timeToX(45000), 40));
    QCOMPARE(range.count(), 1);
    QCOMPARE(ms(end), waveform->selectionEnd());
    // Pixel steps make the dragged time approximate, hence 200 ms of leeway; the length equals the
    // end because the start is 0.
    QVERIFY(qAbs(ms(end) - 45000) < 200);
    QCOMPARE(ms(length), ms(end));

    // Reset Range restores 0 to the full 60000 and leaves Custom Range checked.
    button(QStringLiteral("Reset Range"))->click();
    QCOMPARE(ms(start), qint64(0));
    QCOMPARE(ms(end), qint64(60000));
    QCOMPARE(waveform->selectionEnd(), qint64(60000));
    QCOMPARE(range.last().at(1).toLongLong(), qint64(60000));
    QVERIFY(child<QRadioButton>("ExtractorCustomRange")->isChecked());
}

void tst_ExtractorPage::entireFileLocksTheRange()
{
    loadAndReady(60000);
    child<ov::TimeField>("ExtractorStartEdit")->setValueMs(12000);
    QSignalSpy range(page, &ExtractorPage::rangeChanged);

    // Entering Entire File emits one rangeChanged covering the whole file and disables the range
    // section.
    child<QRadioButton>("ExtractorEntireFile")->setChecked(true);
    QVERIFY(!child<QWidget>("ExtractorRangeSection")->isEnabled());
    QCOMPARE(range.count(), 1);
    QCOMPARE(range.last().at(1).toLongLong(), qint64(60000));

    // Going back to Custom Range shows the whole file, 0 to 60000, not the 12000 start set before.
    child<QRadioButton>("ExtractorCustomRange")->setChecked(true);
    QVERIFY(child<QWidget>("ExtractorRangeSection")->isEnabled());
    QCOMPARE(ms(child<ov::TimeField>("ExtractorStartEdit")), qint64(0));
    QCOMPARE(ms(child<ov::TimeField>("ExtractorEndEdit")), qint64(60000));
}

void tst_ExtractorPage::seekSliderDebouncesAndFollowsPlayer()
{
    loadAndReady(60000);
    auto* slider = child<QSlider>("ExtractorSeekSlider");
    auto* position = child<QLabel>("ExtractorPositionLabel");
    auto* time = child<QLabel>("ExtractorTimeLabel");
    auto* waveform = child<ov::WaveformWidget>("ExtractorWaveform");
    QTimer* debounce = nullptr;
    // The debounce timer is told apart by being single-shot with a 200 ms interval; the test fails
    // if none exists.
    for (QTimer* timer : page->findChildren<QTimer*>()) {
        if (timer->isSingleShot() && timer->interval() == 200)
            debounce = timer;
    }
    QVERIFY(debounce);

    // The slider spans 0 to 1000 over the duration: held at 500, the labels and the playhead show
    // 30000 of 60000 ms at once, and the debounce starts.
    slider->setSliderDown(true);
    slider->setSliderPosition(500);
    QCOMPARE(position->text(), QStringLiteral("00:00:30.000"));
    QCOMPARE(time->text(), QStringLiteral("00:00:30 / 00:01:00"));
    QCOMPARE(waveform->playheadPosition(), qint64(30000));
    QVERIFY(debounce->isActive());

    // While the handle is held, the player's reports leave everything alone.
    emit player->positionChanged(5000);
    QCOMPARE(slider->value(), 500);
    QCOMPARE(position->text(), QStringLiteral("00:00:30.000"));
    // Releasing the handle stops the debounce timer.
    slider->setSliderDown(false);
    QVERIFY(!debounce->isActive());

    // Reports map back onto the slider: 15000 of 60000 ms is 250, 90000 past the end holds at
    // 1000, and -10 holds at 0.
    emit player->positionChanged(15000);
    QCOMPARE(slider->value(), 250);
    QCOMPARE(position->text(), QStringLiteral("00:00:15.000"));
    QCOMPARE(waveform->playheadPosition(), qint64(15000));
    emit player->positionChanged(90000);
    QCOMPARE(slider->value(), 1000);
    emit player->positionChanged(-10);
    QCOMPARE(slider->value(), 0);

    page->clear();
    // With a zero duration, even a slider forced on and moved to 700 shows 00:00:00.000 and starts
    // no debounce.
    loadAndReady(0);
    slider->setEnabled(true);
    slider->setSliderDown(true);
    slider->setSliderPosition(700);
    QCOMPARE(position->text(), QStringLiteral("00:00:00.000"));
    QVERIFY(!debounce->isActive());
    slider->setSliderDown(false);
}

void tst_ExtractorPage::playStateAndSliders()
{
    loadAndReady(60000);
    auto* large = button(QStringLiteral("Play"));
    auto* small = button(QStringLiteral("Play video"));
    // playingChanged flips both Play buttons' tool tips and the large button's icon, which is
    // compared pixel for pixel with the pause icon at 20 pixels.
    emit player->playingChanged(true);
    QCOMPARE(large->toolTip(), QStringLiteral("Pause"));
    QCOMPARE(small->toolTip(), QStringLiteral("Pause video"));
    QCOMPARE(large->icon().pixmap(20).toImage(),
             QIcon(QStringLiteral(":/icons/ui_pause.svg")).pixmap(20).toImage());
    // setImportReady sets the small button back to Play video even though the player last reported
    // playing.
    page->setImportReady();
    QCOMPARE(small->toolTip(), QStringLiteral("Play video"));
    emit player->playingChanged(false);
    QCOMPARE(large->toolTip(), QStringLiteral("Play"));

    auto* amplitude = child<QSlider>("ExtractorAmplitudeSlider");
    // The amplitude slider's value is a percentage: 65 gives a scale of 0.65 and 200 gives 2.0.
    amplitude->setValue(65);
    QCOMPARE(child<ov::WaveformWidget>("ExtractorWaveform")->currentAmplitudeScale(), 0.65);
    amplitude->setValue(200);
    QCOMPARE(child<ov::WaveformWidget>("ExtractorWaveform")->currentAmplitudeScale(), 2.0);

    QSlider* volume = nullptr;
    // The volume slider is picked as the vertical one; it starts at 75, and at 0 some label on the
    // page must read 0.
    for (QSlider* slider : page->findChildren<QSlider*>()) {
        if (slider->orientation() == Qt::Vertical)
            volume = slider;
    }
    QVERIFY(volume);
    QCOMPARE(volume->value(), 75);
    volume->setValue(0);
    bool zeroShown = false;
    for (QLabel* label : page->findChildren<QLabel*>())
        zeroShown = zeroShown || label->text() == QStringLiteral("0");
    QVERIFY(zeroShown);
}

void tst_ExtractorPage::controlsTakeThePlayerBackFirst_data()
{
    QTest::addColumn<QString>("control");
    // One row per control that plays or seeks; the test reaches each the way a user would.
    for (const char* control : {"preview Play", "large Play", "click on the video", "Jump to start",
                                "Jump to end", "seek slider", "waveform"})
        QTest::newRow(control) << QString::fromLatin1(control);
}

// Another page has loaded its file into the shared player: every control of the preview
// takes the player back to this page's video before it plays or seeks.
void tst_ExtractorPage::controlsTakeThePlayerBackFirst()
{
    QFETCH(QString, control);
    const QString own = videoInfo(60000).path;
    loadAndReady(60000);
    // Loading the page already puts its own video in the player; loading another path then stands
    // for a different page taking it.
    QCOMPARE(player->currentPath(), own);
    player->load(QStringLiteral("/elsewhere/song.ogg"));

    if (control == QLatin1String("preview Play")) {
        button(QStringLiteral("Play video"))->click();
    } else if (control == QLatin1String("large Play")) {
        button(QStringLiteral("Play"))->click();
    } else if (control == QLatin1String("click on the video")) {
        // A click on the video is sent as a left-button release on the preview's first label
        // child, at 5,5 inside it.
        auto* preview = child<ov::VideoPreviewWidget>("ExtractorPreview");
        QWidget* overlay = preview->findChild<QLabel*>();
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), overlay->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(overlay, &release);
    } else if (control == QLatin1String("Jump to start")) {
        button(QStringLiteral("Jump to start"))->click();
    } else if (control == QLatin1String("Jump to end")) {
        button(QStringLiteral("Jump to end"))->click();
    } else if (control == QLatin1String("seek slider")) {
        // Pressing, moving to 250 and releasing makes a full user drag of the slider.
        auto* slider = child<QSlider>("ExtractorSeekSlider");
        slider->setSliderDown(true);
        slider->setSliderPosition(250);
        slider->setSliderDown(false);
    } else {
        emit child<ov::WaveformWidget>("ExtractorWaveform")->seekRequested(15000);
    }
    // Whichever control was used, the player holds this page's path again; stop leaves it idle for
    // cleanup.
    QCOMPARE(player->currentPath(), own);
    player->stop();
}

// While the player holds another file, its reports are not this video's: the times, the
// playhead, the Play buttons and the picture stay this video's own.
void tst_ExtractorPage::anotherFilesPlaybackIsNotShown()
{
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    loadAndReady(30000);
    auto* time = child<QLabel>("ExtractorTimeLabel");
    auto* position = child<QLabel>("ExtractorPositionLabel");
    auto* waveform = child<ov::WaveformWidget>("ExtractorWaveform");
    auto* preview = child<ov::VideoPreviewWidget>("ExtractorPreview");
    // Reports for its own file show on the page: 12000 ms reads 00:00:12, and playing hides the
    // overlay.
    emit player->positionChanged(12000);
    emit player->playingChanged(true);
    QVERIFY(!preview->isOverlayShown());
    QCOMPARE(time->text(), QStringLiteral("00:00:12 / 00:00:30"));

    // Another page plays its file.
    player->load(QStringLiteral("/elsewhere/song.ogg"));
    // Once another path is loaded, playing and position reports are ignored, and every display
    // returns to the start of this video with the overlay shown again.
    emit player->playingChanged(true);
    emit player->positionChanged(3000);
    QCOMPARE(time->text(), QStringLiteral("00:00:00 / 00:00:30"));
    QCOMPARE(position->text(), QStringLiteral("00:00:00.000"));
    QCOMPARE(waveform->playheadPosition(), qint64(0));
    QCOMPARE(child<QSlider>("ExtractorSeekSlider")->value(), 0);
    QCOMPARE(button(QStringLiteral("Play"))->toolTip(), QStringLiteral("Play"));
    QCOMPARE(button(QStringLiteral("Play video"))->toolTip(), QStringLiteral("Play video"));
    QVERIFY(preview->isOverlayShown());

    // The other page took the player while this one was hidden, and stopped it there.
    player->load(videoInfo(30000).path);
    emit player->positionChanged(7000);
    emit player->playingChanged(true);
    QCOMPARE(time->text(), QStringLiteral("00:00:07 / 00:00:30"));
    // A path change while the page is hidden shows once it is shown again: the times read zero and
    // the overlay returns.
    page->hide();
    player->load(QStringLiteral("/elsewhere/song.ogg"));
    page->show();
    QCOMPARE(time->text(), QStringLiteral("00:00:00 / 00:00:30"));
    QVERIFY(preview->isOverlayShown());
}

// As the user met it: the Trimmer plays an OGG, then the Extractor is opened and its video
// played. The Extractor's times never show the OGG's position, its picture stays its own,
// and Play plays its video, not the OGG.
void tst_ExtractorPage::playsItsOwnVideoAfterAnotherPagePlayed()
{
    ov::test::TestMedia media;
    // A 4 s video and an 8 s OGG give the OGG time to keep playing through the checks.
    const QString video = media.videoWithTwoAudioTracks(QStringLiteral("clip.mp4"), 4.0);
    const QString ogg = media.sine(QStringLiteral("other.ogg"), 44100, 2, 8.0);
    QVERIFY2(!video.isEmpty() && !ogg.isEmpty(), qPrintable(media.lastError()));
    ov::test::ShownPictures pictures;
    // Reference frames decoded from the video let ShownPictures judge whether the frames later
    // shown are the video's own.
    QVERIFY2(pictures.decodeReference(media, video, 10), qPrintable(media.lastError()));
    // Volume 0 keeps the run silent without changing playback.
    player->setVolume(0.0f);
    ov::MediaInfo info = videoInfo(4000);
    info.path = video;
    info.fileName = QStringLiteral("clip.mp4");
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    page->showImportLoading(info.fileName);
    page->showLoaded(info);
    page->setImportReady();
    // The page is hidden while the other file plays, as when the user is on another page; pictures
    // watches the preview's video sink from here on.
    page->hide();
    pictures.watch(child<ov::VideoPreviewWidget>("ExtractorPreview")->findChild<QVideoWidget*>()->videoSink());

    player->load(ogg);
    player->play();
    // Waits until the OGG has played half a second, so its positions are being reported.
    OV_TRY_VERIFY(player->isPlaying() && player->position() >= 500, 15000);

    auto* time = child<QLabel>("ExtractorTimeLabel");
    page->show();
    QCOMPARE(time->text(), QStringLiteral("00:00:00 / 00:00:04"));
    QVERIFY(child<ov::VideoPreviewWidget>("ExtractorPreview")->isOverlayShown());
    QCOMPARE(button(QStringLiteral("Play video"))->toolTip(), QStringLiteral("Play video"));
    // The OGG plays on: the label shows none of its positions.
    QStringList timesSeen;
    // Records the time label's text at each position report of the OGG, with the label as context
    // so the connection goes with it; three reports are needed before judging.
    auto recording = connect(player, &ov::MediaPlayerService::positionChanged, time,
                             [&timesSeen, time] { timesSeen.append(time->text()); });
    OV_TRY_VERIFY(timesSeen.size() >= 3, 15000);
    disconnect(recording);
    QCOMPARE(player->currentPath(), ogg);
    // as_const keeps the list from detaching while it is read.
    for (const QString& seen : std::as_const(timesSeen))
        QCOMPARE(seen, QStringLiteral("00:00:00 / 00:00:04"));

    // Play plays the video from its start, and its times follow it.
    button(QStringLiteral("Play video"))->click();
    // Play loads this page's video before playing, so the player's path changes at once.
    QCOMPARE(player->currentPath(), video);
    OV_TRY_VERIFY(player->isPlaying() && player->position() >= 300, 15000);
    OV_TRY_VERIFY(time->text() != QLatin1String("00:00:00 / 00:00:04"), 15000);
    QCOMPARE(button(QStringLiteral("Play video"))->toolTip(), QStringLiteral("Pause video"));
    QVERIFY(!child<ov::VideoPreviewWidget>("ExtractorPreview")->isOverlayShown());
    // With its own picture from the start.
    OV_TRY_VERIFY2(pictures.from(0).size() >= 3, qPrintable(pictures.faultFrom(0)), 15000);
    QVERIFY2(pictures.faultFrom(0).isEmpty(), qPrintable(pictures.faultFrom(0)));

    // The second press pauses the video.
    button(QStringLiteral("Play video"))->click();
    OV_TRY_VERIFY(!player->isPlaying(), 10000);
    player->stop();
}

// As the user met it: the Trimmer plays an OGG, then the Extractor's waveform is clicked
// before its video plays, and again while it plays. The video plays from where it was
// clicked, with its own picture there, never a grey or broken one.
void tst_ExtractorPage::waveformSeeksShowTheVideosOwnPicture()
{
    ov::test::TestMedia media;
    const QString video = media.videoWithTwoAudioTracks(QStringLiteral("clip.mp4"), 4.0);
    const QString ogg = media.sine(QStringLiteral("other.ogg"), 44100, 2, 8.0);
    QVERIFY2(!video.isEmpty() && !ogg.isEmpty(), qPrintable(media.lastError()));
    ov::test::ShownPictures pictures;
    QVERIFY2(pictures.decodeReference(media, video, 10), qPrintable(media.lastError()));
    player->setVolume(0.0f);
    ov::MediaInfo info = videoInfo(4000);
    info.path = video;
    info.fileName = QStringLiteral("clip.mp4");
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    page->showImportLoading(info.fileName);
    page->showLoaded(info);
    page->setImportReady();
    auto* preview = child<ov::VideoPreviewWidget>("ExtractorPreview");
    pictures.watch(preview->findChild<QVideoWidget*>()->videoSink());

    player->load(ogg);
    player->play();
    OV_TRY_VERIFY(player->isPlaying() && player->position() >= 500, 15000);

    auto* waveform = child<ov::WaveformWidget>("ExtractorWaveform");
    // A waveform click while the OGG plays loads the video straight away, before Play is pressed.
    emit waveform->seekRequested(1000);
    QCOMPARE(player->currentPath(), video);
    button(QStringLiteral("Play video"))->click();
    // Needs three frames from 1000 ms and playback 300 ms past the seek point; on timeout the
    // message gives both numbers.
    OV_TRY_VERIFY2(pictures.from(1000).size() >= 3 && player->position() >= 1300,
                   qPrintable(QStringLiteral("%1 frames, position %2 ms")
                                  .arg(pictures.from(1000).size())
                                  .arg(player->position())),
                   15000);
    QVERIFY2(pictures.faultFrom(1000).isEmpty(), qPrintable(pictures.faultFrom(1000)));
    QVERIFY(!preview->isOverlayShown());

    // A second seek during playback must show frames from 2500 ms with no fault against the
    // reference.
    emit waveform->seekRequested(2500);
    OV_TRY_VERIFY2(pictures.from(2500).size() >= 3 && player->position() >= 2800,
                   qPrintable(QStringLiteral("%1 frames, position %2 ms")
                                  .arg(pictures.from(2500).size())
                                  .arg(player->position())),
                   15000);
    QVERIFY2(pictures.faultFrom(2500).isEmpty(), qPrintable(pictures.faultFrom(2500)));
    player->stop();
}

void tst_ExtractorPage::clearReturnsToDropArea()
{
    loadAndReady(60000);
    page->setThumbnail(QPixmap(36, 27));
    child<QRadioButton>("ExtractorEntireFile")->setChecked(true);
    page->setProgress(0.7);
    // clear undoes every piece of loaded state: view, track list, waveform, thumbnail, seek
    // slider, times, range mode and progress.
    page->clear();

    QCOMPARE(child<QStackedWidget>("ExtractorStack")->currentIndex(), 0);
    QVERIFY(!button(QStringLiteral("Clear All"))->isEnabled());
    QCOMPARE(child<QComboBox>("ExtractorTrackBox")->count(), 0);
    QCOMPARE(child<ov::WaveformWidget>("ExtractorWaveform")->duration(), qint64(0));
    QVERIFY(child<ov::VideoPreviewWidget>("ExtractorPreview")->currentThumbnail().isNull());
    QVERIFY(!child<QSlider>("ExtractorSeekSlider")->isEnabled());
    QCOMPARE(child<QLabel>("ExtractorTimeLabel")->text(), QStringLiteral("00:00:00 / 00:00:00"));
    QVERIFY(child<QRadioButton>("ExtractorCustomRange")->isChecked());
    QVERIFY(child<QWidget>("ExtractorRangeSection")->isEnabled());
    QVERIFY(!button(QStringLiteral("Extract Audio"))->isEnabled());
    // Unlike setRunning(false), which keeps the last value, clear resets the bar to 0, not to the
    // -1 of a fresh page.
    QCOMPARE(child<QProgressBar>("ExtractorProgressBar")->value(), 0);
}

void tst_ExtractorPage::buttonsKeepTheirSizeUnderTheStyleSheet()
{
    // The application's sheet gives buttons a minimum height of 42 pixels, which would
    // otherwise override the fixed sizes once the page is polished in its window.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The page goes inside a window so it is polished there as in the application.
    layout->addWidget(page);
    loadAndReady(60000);
    window.resize(1000, 760);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(button(QStringLiteral("Play"))->size(), QSize(44, 44));
    QCOMPARE(button(QStringLiteral("Jump to start"))->size(), QSize(32, 32));
    QCOMPARE(button(QStringLiteral("Play video"))->size(), QSize(32, 32));
    QCOMPARE(button(QStringLiteral("Volume"))->size(), QSize(30, 30));
    // Every tool's tool bar has one height.
    QCOMPARE(button(QStringLiteral("Replace File"))->height(), ov::UiUtils::toolbarButtonHeightPx);
    QCOMPARE(button(QStringLiteral("Reset Range"))->height(), 32);
    QCOMPARE(button(QStringLiteral("Extract Audio"))->height(), 42);
    // The page is taken back out before the local window is destroyed, so the window does not
    // delete it and cleanup still owns it.
    layout->removeWidget(page);
    page->setParent(nullptr);
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(tst_ExtractorPage)
#include "tst_extractorpage.moc"
