/*
 * Qt Test suite that drives a CompressorPage on its own, with no presenter, through the widgets a
 * user would touch, and checks what the page shows, what options() reports and which signals it
 * emits. readyItem builds the items the tests hand to upsertItem. PageControls finds the page's
 * widgets once per test by type order, object name or text. RequestLog puts a spy on every request
 * signal. Each test builds a fresh page, so no state carries from one test to the next.
 */
#include "CompressorFileRow.h"
#include "CompressorPage.h"
#include "FileDropArea.h"
#include "OtherWordsTranslator.h"
#include "TestWait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

using namespace ov;

namespace {

// Every item lasts 60 s and is 10,000,000 bytes, so size estimates in the tests derive from those
// figures. An audio stream is added only when valid is true, so an invalid item stands for a file
// whose probe found no usable audio.
CompressorItem readyItem(const QString& path, const QString& status = QStringLiteral("Ready"),
                         bool valid = true)
{
    CompressorItem item;
    item.path = path;
    item.status = status;
    item.info.valid = valid;
    item.info.durationMs = 60000;
    item.info.sizeBytes = 10000000;
    if (valid) {
        AudioStreamInfo stream;
        stream.channels = 2;
        stream.sampleRate = 44100;
        item.info.audioStreams.append(stream);
    }
    return item;
}

// The page's own widgets, found the way a user finds them: by their texts.
struct PageControls
{
    // Relies on child order: the first three combo boxes are taken as format, sample rate and
    // channels. at() asserts if the page has fewer than three. findChild returns the first match,
    // so each of the other lookups assumes the page holds one widget of that kind.
    explicit PageControls(CompressorPage& page)
        : page(page)
    {
        const QList<QComboBox*> combos = page.findChildren<QComboBox*>();
        format = combos.at(0);
        sampleRate = combos.at(1);
        channels = combos.at(2);
        slider = page.findChild<QSlider*>();
        spin = page.findChild<QDoubleSpinBox*>();
        selectAll = page.findChild<QCheckBox*>(QStringLiteral("CompressorSelectAll"));
        valueLabel = page.findChild<QLabel*>(QStringLiteral("CompressorQualityValue"));
        countLabel = page.findChild<QLabel*>(QStringLiteral("CompressorFileCount"));
        dropArea = page.findChild<FileDropArea*>();
    }

    // Buttons inside the drop area are skipped, because the drop area has its own button that may
    // carry the same text. Returns null when nothing matches, and callers dereference the result
    // without a check.
    QPushButton* button(const QString& text) const
    {
        const QList<QPushButton*> buttons = page.findChildren<QPushButton*>();
        for (QPushButton* each : buttons) {
            if (each->text() == text && !dropArea->isAncestorOf(each))
                return each;
        }
        return nullptr;
    }

    // Cards are found by object name in child order: index 0 gives mode 0 and index 1 gives mode
    // 1, as optionsFollowControls shows.
    QPushButton* modeCard(int index) const
    {
        return page.findChildren<QPushButton*>(QStringLiteral("CompressionModeCard")).at(index);
    }

    QCheckBox* box(const QString& text) const
    {
        const QList<QCheckBox*> boxes = page.findChildren<QCheckBox*>();
        for (QCheckBox* each : boxes) {
            if (each->text() == text)
                return each;
        }
        return nullptr;
    }

    // The page is never shown, so isVisible() would be false for every child. isVisibleTo(&page)
    // asks only whether the widget would show once the page does.
    bool dropAreaShown() const { return dropArea->isVisibleTo(&page); }

    // Held by reference, so the page must outlive these controls. Every pointer below stays null
    // if its lookup found nothing.
    CompressorPage& page;
    QComboBox* format = nullptr;
    QComboBox* sampleRate = nullptr;
    QComboBox* channels = nullptr;
    QSlider* slider = nullptr;
    QDoubleSpinBox* spin = nullptr;
    QCheckBox* selectAll = nullptr;
    QLabel* valueLabel = nullptr;
    QLabel* countLabel = nullptr;
    FileDropArea* dropArea = nullptr;
};

// Counts every request the page emits.
struct RequestLog
{
    // The spies attach when the log is built, so only emissions after that point are counted.
    explicit RequestLog(CompressorPage* page)
        : addFiles(page, &CompressorPage::addFilesRequested)
        , addFolder(page, &CompressorPage::addFolderRequested)
        , remove(page, &CompressorPage::removePathsRequested)
        , clear(page, &CompressorPage::clearRequested)
        , start(page, &CompressorPage::startRequested)
        , cancel(page, &CompressorPage::cancelRequested)
        , dropped(page, &CompressorPage::pathsDropped)
    {
    }

    // Sums all seven spies; settersEmitNothing expects 0 here.
    int total() const
    {
        return addFiles.count() + addFolder.count() + remove.count() + clear.count() + start.count()
            + cancel.count() + dropped.count();
    }

    QSignalSpy addFiles;
    QSignalSpy addFolder;
    QSignalSpy remove;
    QSignalSpy clear;
    QSignalSpy start;
    QSignalSpy cancel;
    QSignalSpy dropped;
};

} // namespace

class tst_CompressorPage : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void optionsFollowControls_data();
    void optionsFollowControls();
    void selection();
    void startNeedsProbedSelection_data();
    void startNeedsProbedSelection();
    void opusFixesSampleRate();
    void optionsIgnoreTranslatedTexts();
    void runningLocksEverything();
    void selectAllOnEmptyListStaysOff();
    void progressForUnknownPathIsIgnored();
    void removingLastRowShowsDropArea();
    void qualityLabelShowsLimit();
    void settingsChangesResetFinishedRows();
    void buttonsEmitRequests();
    void settersEmitNothing();
};

// Checks the defaults of a fresh, empty page. The 128 kbps label matches the slider's default
// position, which the tables below place at 2.
void tst_CompressorPage::initialState()
{
    CompressorPage page;
    PageControls ui(page);
    QVERIFY(ui.dropAreaShown());
    // The count label switches between singular and plural: "0 files", "1 file", "2 files".
    QCOMPARE(ui.countLabel->text(), QStringLiteral("0 files"));
    QVERIFY(!ui.selectAll->isChecked());
    QVERIFY(!ui.button(QStringLiteral("Remove"))->isEnabled());
    QVERIFY(!ui.button(QStringLiteral("Clear All"))->isEnabled());
    QVERIFY(!ui.button(QStringLiteral("Compress All"))->isEnabled());
    // isHidden() reflects only the widget's own hide flag, so the check holds even though the page
    // is never shown.
    QVERIFY(ui.button(QStringLiteral("Cancel"))->isHidden());
    QCOMPARE(ui.valueLabel->text(), QStringLiteral("128 kbps"));
    QVERIFY(ui.modeCard(0)->isChecked());

    const CompressorOptions options = page.options();
    QCOMPARE(options.mode, 0);
    QCOMPARE(options.format, QStringLiteral("MP3"));
    QCOMPARE(options.bitrateKbps, 128);
    QCOMPARE(options.targetSizeMb, 10.0);
    QCOMPARE(options.sampleRate, 44100);
    QCOMPARE(options.channels, 0);
    QVERIFY(options.keepOriginals);
    QVERIFY(options.preserveMetadata);
    QVERIFY(!options.overwrite);
    QVERIFY(options.outputFolder.isEmpty());
}

void tst_CompressorPage::optionsFollowControls_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("formatIndex");
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<int>("channelIndex");
    QTest::addColumn<int>("sliderPosition");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bitrate");

    // From these rows, format indexes 1–4 read M4A, AAC, OGG and OPUS. Rate indexes 1–3 read
    // 48000, 32000 and 22050 Hz. Channel indexes 0, 1 and 2 read 0, 2 and 1. Slider positions 0,
    // 1, 3 and 4 read 64, 96, 192 and 320 kbps. In the OPUS row, rate index 3 (22050 Hz) still
    // yields 48000.
    static const struct {
        const char* name;
        int mode;
        int formatIndex;
        int rateIndex;
        int channelIndex;
        int sliderPosition;
        const char* format;
        int sampleRate;
        int channels;
        int bitrate;
    } cases[] = {
        {"m4a stereo smallest", 0, 1, 1, 1, 0, "M4A", 48000, 2, 64},
        {"aac mono", 1, 2, 2, 2, 1, "AAC", 32000, 1, 96},
        {"ogg 22050 best", 0, 3, 3, 0, 4, "OGG", 22050, 0, 320},
        {"opus forces 48000", 1, 4, 3, 1, 3, "OPUS", 48000, 2, 192},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.name) << c.mode << c.formatIndex << c.rateIndex << c.channelIndex
                              << c.sliderPosition << QString::fromLatin1(c.format) << c.sampleRate
                              << c.channels << c.bitrate;
    }
}

void tst_CompressorPage::optionsFollowControls()
{
    QFETCH(int, mode);
    QFETCH(int, formatIndex);
    QFETCH(int, rateIndex);
    QFETCH(int, channelIndex);
    QFETCH(int, sliderPosition);

    CompressorPage page;
    PageControls ui(page);
    // The card is clicked rather than set directly, so the page's own click handling picks the
    // mode.
    ui.modeCard(mode)->click();
    ui.sampleRate->setCurrentIndex(rateIndex);
    // The format is set after the sample rate. In the OPUS row, OPUS must override a rate already
    // chosen; set in the other order, the later rate change would test something else.
    ui.format->setCurrentIndex(formatIndex);
    ui.channels->setCurrentIndex(channelIndex);
    ui.slider->setValue(sliderPosition);
    // The target size is reported whatever the mode, so 2.5 comes back even in mode 0.
    ui.spin->setValue(2.5);
    // One click each inverts the three defaults: keep originals true, preserve metadata true,
    // overwrite false.
    ui.box(QStringLiteral("Keep original files"))->click();
    ui.box(QStringLiteral("Preserve metadata / tags"))->click();
    ui.box(QStringLiteral("Overwrite if exists"))->click();
    // The leading and trailing spaces come back unchanged in options(), so the page does not trim
    // the folder.
    page.setDefaultOutputFolder(QStringLiteral(" /tmp/out "));

    const CompressorOptions options = page.options();
    QCOMPARE(options.mode, mode);
    QTEST(options.format, "format");
    QTEST(options.sampleRate, "sampleRate");
    QTEST(options.channels, "channels");
    QTEST(options.bitrateKbps, "bitrate");
    QCOMPARE(options.targetSizeMb, 2.5);
    QVERIFY(!options.keepOriginals);
    QVERIFY(!options.preserveMetadata);
    QVERIFY(options.overwrite);
    QCOMPARE(options.outputFolder, QStringLiteral(" /tmp/out "));
}

void tst_CompressorPage::selection()
{
    CompressorPage page;
    PageControls ui(page);
    const QString path = QStringLiteral("/music/a.wav");
    // A valid, Ready item is checked as it is added, so select-all turns on and Compress All
    // becomes enabled.
    page.upsertItem(readyItem(path));

    QVERIFY(!ui.dropAreaShown());
    QCOMPARE(ui.countLabel->text(), QStringLiteral("1 file"));
    QVERIFY(ui.selectAll->isChecked());
    QVERIFY(ui.button(QStringLiteral("Compress All"))->isEnabled());
    QCOMPARE(page.selectedPaths(), QList<QString>{path});

    // A row's own checkbox is its first QCheckBox child.
    page.row(path)->findChild<QCheckBox*>()->click();
    QVERIFY(!ui.selectAll->isChecked());
    QVERIFY(!ui.button(QStringLiteral("Remove"))->isEnabled());
    QVERIFY(!ui.button(QStringLiteral("Compress All"))->isEnabled());
    // Clear All needs rows only, not a selection.
    QVERIFY(ui.button(QStringLiteral("Clear All"))->isEnabled());
    QVERIFY(page.selectedPaths().isEmpty());

    ui.selectAll->click();
    QVERIFY(page.row(path)->isChecked());
    QVERIFY(ui.button(QStringLiteral("Remove"))->isEnabled());
    QVERIFY(ui.button(QStringLiteral("Compress All"))->isEnabled());

    page.upsertItem(readyItem(QStringLiteral("/music/b.wav")));
    QCOMPARE(ui.countLabel->text(), QStringLiteral("2 files"));
    QVERIFY(ui.selectAll->isChecked());

    // A file still analysed holds the start back only while it is checked, and lets it go
    // once its analysis ends; what is removed counts no more.
    const QString analysed = QStringLiteral("/music/c.wav");
    // An Analyzing, invalid item is checked on arrival and holds Compress All off until it is
    // unchecked or re-upserted as valid.
    page.upsertItem(readyItem(analysed, QStringLiteral("Analyzing"), false));
    QVERIFY(!ui.button(QStringLiteral("Compress All"))->isEnabled());
    page.row(analysed)->findChild<QCheckBox*>()->click();
    QVERIFY(ui.button(QStringLiteral("Compress All"))->isEnabled());
    page.row(analysed)->findChild<QCheckBox*>()->click();
    QVERIFY(!ui.button(QStringLiteral("Compress All"))->isEnabled());
    // Upserting an existing path replaces that row's item rather than adding a second row.
    page.upsertItem(readyItem(analysed));
    QVERIFY(ui.button(QStringLiteral("Compress All"))->isEnabled());
    page.removeItems({analysed});
    QVERIFY(ui.button(QStringLiteral("Compress All"))->isEnabled());
    // With the unchecked item gone, both remaining rows are checked, so select-all reads checked
    // again.
    QVERIFY(ui.selectAll->isChecked());
    page.removeItems({path, QStringLiteral("/music/b.wav")});
    QVERIFY(!ui.button(QStringLiteral("Compress All"))->isEnabled());
    QVERIFY(!ui.button(QStringLiteral("Remove"))->isEnabled());
}

void tst_CompressorPage::startNeedsProbedSelection_data()
{
    QTest::addColumn<QString>("firstStatus");
    QTest::addColumn<bool>("firstValid");
    QTest::addColumn<QString>("secondStatus");
    QTest::addColumn<bool>("secondValid");
    QTest::addColumn<bool>("enabled");

    // From these rows: a checked Analyzing item blocks the start. An Unsupported item blocks only
    // when nothing else can run. Failed items that are still valid may run again.
    static const struct {
        const char* name;
        const char* firstStatus;
        bool firstValid;
        const char* secondStatus;
        bool secondValid;
        bool enabled;
    } cases[] = {
        {"both probed", "Ready", true, "Done", true, true},
        {"one analyzing", "Ready", true, "Analyzing", false, false},
        {"one unsupported", "Ready", true, "Unsupported", false, true},
        {"all unsupported", "Unsupported", false, "Unsupported", false, false},
        {"failed ones run again", "Failed", true, "Failed", true, true},
    };
    for (const auto& c : cases) {
        QTest::newRow(c.name) << QString::fromLatin1(c.firstStatus) << c.firstValid
                              << QString::fromLatin1(c.secondStatus) << c.secondValid << c.enabled;
    }
}

void tst_CompressorPage::startNeedsProbedSelection()
{
    QFETCH(QString, firstStatus);
    QFETCH(bool, firstValid);
    QFETCH(QString, secondStatus);
    QFETCH(bool, secondValid);

    CompressorPage page;
    PageControls ui(page);
    // Both items arrive checked, so the button's state depends only on their statuses and
    // validity.
    page.upsertItem(readyItem(QStringLiteral("/music/a.wav"), firstStatus, firstValid));
    page.upsertItem(readyItem(QStringLiteral("/music/b.wav"), secondStatus, secondValid));
    QTEST(ui.button(QStringLiteral("Compress All"))->isEnabled(), "enabled");
}

void tst_CompressorPage::opusFixesSampleRate()
{
    CompressorPage page;
    PageControls ui(page);
    // The combo's display text, extension included, is what setCurrentText matches.
    ui.format->setCurrentText(QStringLiteral("OPUS (.opus)"));
    QCOMPARE(ui.sampleRate->currentText(), QStringLiteral("48000 Hz"));
    QVERIFY(!ui.sampleRate->isEnabled());
    QCOMPARE(page.options().sampleRate, 48000);

    // Leaving OPUS re-enables the rate box but keeps 48000 Hz; the earlier rate is not restored.
    ui.format->setCurrentText(QStringLiteral("MP3 (.mp3)"));
    QVERIFY(ui.sampleRate->isEnabled());
    QCOMPARE(ui.sampleRate->currentText(), QStringLiteral("48000 Hz"));
}

// The values travel with the items: a translation that changes every text, format words
// and numbers included, changes no option.
void tst_CompressorPage::optionsIgnoreTranslatedTexts()
{
    // The translator is present only while the page is built, so the page's texts are fixed in
    // translation. The later reads of options() then run with no translator installed.
    test::OtherWordsTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    CompressorPage translated;
    QCoreApplication::removeTranslator(&translator);
    PageControls controls(translated);

    // Confirms the translation really changed the format text; otherwise the test would prove
    // nothing.
    QVERIFY(!controls.format->itemText(3).startsWith(QLatin1String("OGG")));
    controls.format->setCurrentIndex(3); // OGG
    // As in the table, rate index 3 is 22050 Hz and channel index 2 is mono (1).
    controls.sampleRate->setCurrentIndex(3);
    controls.channels->setCurrentIndex(2);
    CompressorOptions options = translated.options();
    QCOMPARE(options.format, QStringLiteral("OGG"));
    QCOMPARE(options.sampleRate, 22050);
    QCOMPARE(options.channels, 1);

    controls.format->setCurrentIndex(4); // OPUS
    options = translated.options();
    QCOMPARE(options.format, QStringLiteral("OPUS"));
    QCOMPARE(options.sampleRate, 48000);
    QVERIFY(!controls.sampleRate->isEnabled());
}

void tst_CompressorPage::runningLocksEverything()
{
    CompressorPage page;
    PageControls ui(page);
    const QString path = QStringLiteral("/music/a.wav");
    page.upsertItem(readyItem(path));
    // OPUS is chosen before the run so the end of the run can show that its sample-rate lock
    // survives.
    ui.format->setCurrentText(QStringLiteral("OPUS (.opus)"));

    page.setRunning(true);
    QVERIFY(ui.button(QStringLiteral("Compress All"))->isHidden());
    QVERIFY(!ui.button(QStringLiteral("Cancel"))->isHidden());
    for (const char* text : {"Add Files", "Add Folder", "Remove", "Clear All"})
        QVERIFY2(!ui.button(QString::fromLatin1(text))->isEnabled(), text);
    const QList<QWidget*> settings = {ui.modeCard(0), ui.modeCard(1), ui.slider, ui.spin,
                                      ui.format, ui.sampleRate, ui.channels, ui.selectAll,
                                      ui.box(QStringLiteral("Keep original files")),
                                      ui.box(QStringLiteral("Preserve metadata / tags")),
                                      ui.box(QStringLiteral("Overwrite if exists"))};
    for (QWidget* control : settings)
        QVERIFY2(!control->isEnabled(), qPrintable(control->metaObject()->className()));
    QVERIFY(!page.row(path)->findChild<QCheckBox*>()->isEnabled());
    QVERIFY(!page.row(path)->findChild<QPushButton*>(QStringLiteral("RowRemove"))->isEnabled());
    // The drop area is hidden while rows exist, yet its button is still disabled during the run.
    QVERIFY(!ui.dropArea->findChild<QPushButton*>()->isEnabled()); // busy drop area

    // A row arriving during the run is locked too.
    page.upsertItem(readyItem(QStringLiteral("/music/b.wav")));
    // Rows added while running are built locked, not only those present when setRunning(true)
    // came.
    QVERIFY(!page.row(QStringLiteral("/music/b.wav"))->findChild<QCheckBox*>()->isEnabled());

    page.setRunning(false);
    QVERIFY(ui.button(QStringLiteral("Compress All"))->isEnabled());
    QVERIFY(ui.format->isEnabled());
    // Ending the run does not enable every control: the OPUS rule still keeps the rate box
    // disabled.
    QVERIFY(!ui.sampleRate->isEnabled()); // still OPUS
    QVERIFY(page.row(path)->findChild<QCheckBox*>()->isEnabled());
    QVERIFY(ui.dropArea->findChild<QPushButton*>()->isEnabled());
}

void tst_CompressorPage::selectAllOnEmptyListStaysOff()
{
    CompressorPage page;
    PageControls ui(page);
    // With no rows to select, clicking select-all does not leave it checked.
    ui.selectAll->click();
    QVERIFY(!ui.selectAll->isChecked());
}

void tst_CompressorPage::progressForUnknownPathIsIgnored()
{
    CompressorPage page;
    page.upsertItem(readyItem(QStringLiteral("/music/a.wav")));
    // Paths compare case-sensitively: the uppercase path matches no row, so nothing changes.
    // item() on an unknown path returns an item with an empty path.
    page.updateProgress(QStringLiteral("/music/A.wav"), 0.5, QStringLiteral("Compressing"));
    QCOMPARE(page.item(QStringLiteral("/music/a.wav")).status, QStringLiteral("Ready"));
    QVERIFY(page.item(QStringLiteral("/music/A.wav")).path.isEmpty());

    page.updateProgress(QStringLiteral("/music/a.wav"), 0.5, QStringLiteral("Compressing"));
    QCOMPARE(page.item(QStringLiteral("/music/a.wav")).status, QStringLiteral("Compressing"));
    // The progress value is stored on the row's own item.
    QCOMPARE(page.row(QStringLiteral("/music/a.wav"))->item().progress, 0.5);
}

void tst_CompressorPage::removingLastRowShowsDropArea()
{
    CompressorPage page;
    PageControls ui(page);
    page.upsertItem(readyItem(QStringLiteral("/music/a.wav")));
    page.upsertItem(readyItem(QStringLiteral("/music/b.wav")));
    // The QPointer turns null once the row is destroyed.
    QPointer<CompressorFileRow> first = page.row(QStringLiteral("/music/a.wav"));

    page.removeItems({QStringLiteral("/music/a.wav")});
    QVERIFY(!ui.dropAreaShown());
    QCOMPARE(ui.countLabel->text(), QStringLiteral("1 file"));
    // Removal defers the row's deletion, so it still exists right after removeItems. OV_TRY_VERIFY
    // then waits up to 5000 ms for it to go.
    QVERIFY(!first.isNull()); // deleted later
    OV_TRY_VERIFY(first.isNull(), 5000);

    page.clearItems();
    QVERIFY(ui.dropAreaShown());
    QCOMPARE(ui.countLabel->text(), QStringLiteral("0 files"));
    QVERIFY(!ui.button(QStringLiteral("Compress All"))->isEnabled());
    QVERIFY(!ui.button(QStringLiteral("Clear All"))->isEnabled());
}

void tst_CompressorPage::qualityLabelShowsLimit()
{
    CompressorPage page;
    PageControls ui(page);
    CompressorItem unknownLength = readyItem(QStringLiteral("/music/a.wav"));
    // A duration of 0 gives no basis for an estimate, so estimatedBytes stays 0.
    unknownLength.info.durationMs = 0;
    page.upsertItem(unknownLength);

    ui.sampleRate->setCurrentText(QStringLiteral("22050 Hz"));
    // Position 3 is 192 kbps elsewhere; at 22050 Hz the page caps it at 160, adds "(limited)" and
    // sets the tooltip.
    ui.slider->setValue(3);
    QCOMPARE(ui.valueLabel->text(), QStringLiteral("160 kbps (limited)"));
    QCOMPARE(ui.valueLabel->toolTip(),
             QStringLiteral("The selected output format and sample rate support at most 160 kbps."));
    QCOMPARE(page.item(QStringLiteral("/music/a.wav")).estimatedBytes, qint64(0));

    ui.slider->setValue(2);
    QCOMPARE(ui.valueLabel->text(), QStringLiteral("128 kbps"));
    // Below the cap the label is plain and the tooltip is cleared.
    QVERIFY(ui.valueLabel->toolTip().isEmpty());

    // The page's copies follow its controls.
    page.upsertItem(readyItem(QStringLiteral("/music/b.wav")));
    QCOMPARE(page.item(QStringLiteral("/music/b.wav")).bitrateKbps, 128);
    // 128 kbps is 16,000 bytes per second; over readyItem's 60 s that gives 960,000 bytes.
    QCOMPARE(page.item(QStringLiteral("/music/b.wav")).estimatedBytes, qint64(960000));
    ui.format->setCurrentText(QStringLiteral("OGG (.ogg)"));
    ui.channels->setCurrentText(QStringLiteral("Mono"));
    ui.slider->setValue(4);
    // OGG in mono at position 4 (320 kbps) is capped to 90. The item's bitrate and its
    // bitrateLimited flag follow the same cap as the label.
    QCOMPARE(page.item(QStringLiteral("/music/b.wav")).bitrateKbps, 90);
    QVERIFY(page.item(QStringLiteral("/music/b.wav")).bitrateLimited);
    QCOMPARE(ui.valueLabel->text(), QStringLiteral("90 kbps (limited)"));
}

void tst_CompressorPage::settingsChangesResetFinishedRows()
{
    CompressorPage page;
    PageControls ui(page);
    CompressorItem done = readyItem(QStringLiteral("/music/a.wav"), QStringLiteral("Done"));
    done.progress = 1.0;
    done.outputPath = QStringLiteral("/out/a_compressed.mp3");
    CompressorItem failed = readyItem(QStringLiteral("/music/b.wav"), QStringLiteral("Failed"));
    failed.progress = 0.4;
    failed.outputPath = QStringLiteral("/out/b_compressed.mp3");
    page.upsertItem(done);
    page.upsertItem(failed);

    // The spin box belongs to the other mode: no pass.
    ui.spin->setValue(1.0);
    // In quality mode the spin box feeds no estimate, so changing it leaves finished rows alone.
    QCOMPARE(page.item(done.path).status, QStringLiteral("Done"));
    // Options outside the estimate: no pass either.
    ui.box(QStringLiteral("Keep original files"))->click();
    QCOMPARE(page.item(done.path).status, QStringLiteral("Done"));

    // Switching to size mode changes the estimate, so Done rows return to Ready with no progress
    // or output. The estimate becomes the 1.0 MB target: 1024 × 1024 = 1,048,576 bytes.
    ui.modeCard(1)->click();
    const CompressorItem reset = page.item(done.path);
    QCOMPARE(reset.status, QStringLiteral("Ready"));
    QCOMPARE(reset.progress, 0.0);
    QVERIFY(reset.outputPath.isEmpty());
    QCOMPARE(reset.estimatedBytes, qint64(1024 * 1024));

    // Only Done rows are reset; a Failed row keeps its status, progress and output path.
    const CompressorItem untouched = page.item(failed.path);
    QCOMPARE(untouched.status, QStringLiteral("Failed"));
    QCOMPARE(untouched.progress, 0.4);
    QCOMPARE(untouched.outputPath, failed.outputPath);
}

void tst_CompressorPage::buttonsEmitRequests()
{
    CompressorPage page;
    PageControls ui(page);
    RequestLog log(&page);
    page.upsertItem(readyItem(QStringLiteral("/music/a.wav")));
    page.upsertItem(readyItem(QStringLiteral("/music/b.wav")));
    // Unchecking b leaves a as the only selected path.
    page.row(QStringLiteral("/music/b.wav"))->findChild<QCheckBox*>()->click();

    ui.button(QStringLiteral("Add Files"))->click();
    // The drop area's own button also emits addFilesRequested, hence a count of 2.
    ui.dropArea->findChild<QPushButton*>()->click();
    QCOMPARE(log.addFiles.count(), 2);
    ui.button(QStringLiteral("Add Folder"))->click();
    QCOMPARE(log.addFolder.count(), 1);
    ui.button(QStringLiteral("Remove"))->click();
    QCOMPARE(log.remove.count(), 1);
    QCOMPARE(log.remove.last().at(0).value<QList<QString>>(), QList<QString>{QStringLiteral("/music/a.wav")});
    // A row's RowRemove button asks to remove just that row, even though the row is unchecked.
    page.row(QStringLiteral("/music/b.wav"))->findChild<QPushButton*>(QStringLiteral("RowRemove"))->click();
    QCOMPARE(log.remove.last().at(0).value<QList<QString>>(), QList<QString>{QStringLiteral("/music/b.wav")});
    ui.button(QStringLiteral("Clear All"))->click();
    QCOMPARE(log.clear.count(), 1);
    ui.button(QStringLiteral("Compress All"))->click();
    QCOMPARE(log.start.count(), 1);
    // Cancel shows only while running, so the run state is set before clicking it.
    page.setRunning(true);
    ui.button(QStringLiteral("Cancel"))->click();
    QCOMPARE(log.cancel.count(), 1);
    // The page removes nothing on its own.
    QVERIFY(page.row(QStringLiteral("/music/a.wav")));
    QVERIFY(page.row(QStringLiteral("/music/b.wav")));
}

void tst_CompressorPage::settersEmitNothing()
{
    CompressorPage page;
    RequestLog log(&page);
    // None of these setters counts as a user request. setOverwriteDefault still shows in
    // options(), as the last check confirms.
    page.setDefaultOutputFolder(QStringLiteral("/tmp/x"));
    page.setOverwriteDefault(true);
    page.upsertItem(readyItem(QStringLiteral("/music/a.wav")));
    page.updateProgress(QStringLiteral("/music/a.wav"), 0.3, QStringLiteral("Compressing"));
    page.setRunning(true);
    page.setRunning(false);
    page.removeItems({QStringLiteral("/music/a.wav")});
    page.clearItems();
    QCOMPARE(log.total(), 0);
    QVERIFY(page.options().overwrite);
}

// QTEST_MAIN provides the application object that widgets need. The .moc include is required
// because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(tst_CompressorPage)
#include "tst_compressorpage.moc"
