/*
 * Tests ConverterPage on its own, with no presenter behind it. Each test gets a fresh page from
 * init and drives it through its public calls (upsertItem, setRunning, beginImport, showMessage,
 * setOverallProgress and others) and through its child widgets. The private helpers find those
 * widgets by object name, by exact button text or by table column. Assertions read back the page's
 * options() and the enabled, hidden and text state of its combos, buttons, labels, progress bars
 * and import dialog. The protected-files tests answer the dialog through test::DialogAnswer,
 * matched by its title, and also check the static list text of ConverterProtectedFilesDialog.
 */
#include "ConverterPage.h"
#include "ConverterProtectedFilesDialog.h"
#include "DetailsLine.h"
#include "DisplayText.h"
#include "ElidedLabel.h"
#include "DialogAnswer.h"
#include "FileDropArea.h"
#include "OtherWordsTranslator.h"
#include "PathSelector.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using namespace ov;

namespace {

// Window title that test::DialogAnswer looks for. Both protected-files tests use it to pick out
// the dialog they answer, and one also compares it with the title the answer recorded.
const QString kProtectedTitle = QStringLiteral("Protected audio is not supported");

// Only path, status and progress are set. The item's info stays default, so a row made from it has
// no audio stream to describe unless the caller adds one.
ConverterItem makeItem(const QString& path, const QString& status, double progress = 0.0)
{
    ConverterItem item;
    item.path = path;
    item.status = status;
    item.progress = progress;
    return item;
}

} // namespace

// Every slot runs against its own page made by init and destroyed by cleanup, so no widget state
// passes from one test to the next.
class tst_ConverterPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultOptions();
    void optionsFromComboTexts_data();
    void optionsFromComboTexts();
    void optionsIgnoreTranslatedTexts();
    void formatChangeRules();
    void enablement_data();
    void enablement();
    void canStartWaitsForTheRunToEnd();
    void showMessage_data();
    void showMessage();
    void importDialog();
    void overallProgress_data();
    void overallProgress();
    void rowsAndFileCount();
    void updateProgressAndOverallBar();
    void failedRowSaysWhyWithoutAFullBar();
    void deleteButtonRemovesRow();
    void protectedFilesDialog_data();
    void protectedFilesDialog();
    void protectedFileListText_data();
    void protectedFileListText();

private:
    // Searches the whole widget tree below the page by object name and returns null if nothing
    // matches. The tests dereference the result unchecked, so a renamed combo fails as a crash
    // rather than as a comparison.
    QComboBox* combo(const char* name) const
    {
        return page->findChild<QComboBox*>(QLatin1String(name));
    }
    // Compares the exact visible text and returns the first match in findChildren order, or null.
    // A page built under a translator would have no button matching these texts.
    QPushButton* button(const QString& text) const
    {
        const QList<QPushButton*> buttons = page->findChildren<QPushButton*>();
        for (QPushButton* b : buttons) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }
    // Takes the first QTableWidget below the page; the tests rely on the page having only one.
    QTableWidget* table() const { return page->findChild<QTableWidget*>(); }
    QProgressBar* overall() const
    {
        return page->findChild<QProgressBar*>(QStringLiteral("ConverterOverallProgress"));
    }
    // Column 5 holds one container per row whose child named DeleteButton removes that row. A row
    // with no cell widget gives null.
    QPushButton* deleteButton(int row) const
    {
        QWidget* cell = table()->cellWidget(row, 5);
        return cell ? cell->findChild<QPushButton*>(QStringLiteral("DeleteButton")) : nullptr;
    }

    // Owned here and reset in cleanup, so the next init starts from a new widget tree.
    std::unique_ptr<ConverterPage> page;
};

void tst_ConverterPage::init()
{
    page = std::make_unique<ConverterPage>();
    // A fixed size, so every test lays the page out the same way.
    page->resize(1100, 760);
}

void tst_ConverterPage::cleanup()
{
    page.reset();
}

void tst_ConverterPage::defaultOptions()
{
    page->setDefaultOutputFolder(QStringLiteral(" /tmp/out "));
    // Nothing has been chosen yet, so each combo's first entry gives the values: MP3, 0 kbps and 0
    // Hz (same as the source) and 2 channels.
    const ConverterOptions o = page->options();
    QCOMPARE(o.format, QStringLiteral("MP3"));
    QCOMPARE(o.bitrateKbps, 0);
    QCOMPARE(o.sampleRate, 0);
    QCOMPARE(o.channels, 2);
    QCOMPARE(o.outputFolder, QStringLiteral(" /tmp/out ")); // as shown, not cleaned
    QCOMPARE(o.preserveMetadata, true);
    QCOMPARE(o.overwrite, false);
}

void tst_ConverterPage::optionsFromComboTexts_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("expectedFormat");
    QTest::addColumn<int>("expectedKbps");
    QTest::addColumn<int>("expectedRate");
    QTest::addColumn<int>("expectedChannels");

    // Cases give combo indexes, not texts. Read off the rows: format 0..6 is MP3, WAV, M4A, AAC,
    // FLAC, OGG, OPUS; quality 0..4 reports 0, 320, 192, 128, 96; rate 0..4 reports 0, 44100,
    // 48000, 32000, 22050; channel index 0 reports 2 and index 1 reports 1. The WAV and FLAC rows
    // show a lossless format still reporting the chosen bitrate. The OPUS row asks for rate 0 yet
    // expects 48000.
    static const struct
    {
        const char* name;
        int format, quality, sampleRate, channels;
        const char* expectedFormat;
        int expectedKbps, expectedRate, expectedChannels;
    } cases[] = {
        {"same as source", 0, 0, 0, 0, "MP3", 0, 0, 2},
        {"320 at 44100 mono", 2, 1, 1, 1, "M4A", 320, 44100, 1},
        {"192 at 48000", 3, 2, 2, 0, "AAC", 192, 48000, 2},
        {"128 at 32000", 5, 3, 3, 0, "OGG", 128, 32000, 2},
        {"96 at 22050", 0, 4, 4, 1, "MP3", 96, 22050, 1},
        {"WAV still reports the quality", 1, 4, 0, 0, "WAV", 96, 0, 2},
        {"FLAC", 4, 1, 0, 0, "FLAC", 320, 0, 2},
        {"OPUS", 6, 3, 0, 0, "OPUS", 128, 48000, 2},
    };
    // The row name is the case's name. The expected format becomes a QString so QTEST can compare
    // it with ConverterOptions::format.
    for (const auto& c : cases) {
        QTest::newRow(c.name) << c.format << c.quality << c.sampleRate << c.channels
                              << QString::fromUtf8(c.expectedFormat) << c.expectedKbps
                              << c.expectedRate << c.expectedChannels;
    }
}

void tst_ConverterPage::optionsFromComboTexts()
{
    QFETCH(int, format);
    QFETCH(int, quality);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);

    // Quality and rate first: choosing OPUS moves the rate afterwards.
    combo("ConverterQualityCombo")->setCurrentIndex(quality);
    combo("ConverterSampleRateCombo")->setCurrentIndex(sampleRate);
    combo("ConverterChannelsCombo")->setCurrentIndex(channels);
    combo("ConverterFormatCombo")->setCurrentIndex(format);

    const ConverterOptions o = page->options();
    // QTEST compares each field with the named column of the current data row.
    QTEST(o.format, "expectedFormat");
    QTEST(o.bitrateKbps, "expectedKbps");
    QTEST(o.sampleRate, "expectedRate");
    QTEST(o.channels, "expectedChannels");
}

// The values travel with the items: a translation that changes every text, numbers
// included, changes no option.
void tst_ConverterPage::optionsIgnoreTranslatedTexts()
{
    test::OtherWordsTranslator translator;
    // The translator is installed only around the construction. The texts it changes are the ones
    // the page sets while it is built, and removing it right after leaves the rest of the process
    // untranslated.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    ConverterPage translated;
    QCoreApplication::removeTranslator(&translator);

    const auto box = [&translated](const char* name) {
        return translated.findChild<QComboBox*>(QLatin1String(name));
    };
    // Proves the translation really replaced the digits of the 192 entry, so the 192 read back
    // below can only come from the value stored with the item.
    QVERIFY(!box("ConverterQualityCombo")->itemText(2).contains(QLatin1String("192")));
    // By the mapping in the data table, quality 2, rate 3 and channels 1 should report 192 kbps,
    // 32000 Hz and mono whatever the entries now read.
    box("ConverterFormatCombo")->setCurrentIndex(5); // OGG
    box("ConverterQualityCombo")->setCurrentIndex(2);
    box("ConverterSampleRateCombo")->setCurrentIndex(3);
    box("ConverterChannelsCombo")->setCurrentIndex(1);
    const ConverterOptions options = translated.options();
    QCOMPARE(options.format, QStringLiteral("OGG"));
    QCOMPARE(options.bitrateKbps, 192);
    QCOMPARE(options.sampleRate, 32000);
    QCOMPARE(options.channels, 1);

    // The format rule finds 48 kHz by its value, not by its text.
    box("ConverterFormatCombo")->setCurrentIndex(6); // OPUS
    QCOMPARE(translated.options().sampleRate, 48000);
    // Besides setting 48 kHz, OPUS also locks the rate combo.
    QVERIFY(!box("ConverterSampleRateCombo")->isEnabled());
}

void tst_ConverterPage::formatChangeRules()
{
    QComboBox* format = combo("ConverterFormatCombo");
    QComboBox* quality = combo("ConverterQualityCombo");
    QComboBox* rate = combo("ConverterSampleRateCombo");
    QVERIFY(quality->isEnabled() && rate->isEnabled());

    // setCurrentText works here because this page was built untranslated, so the entry texts are
    // the plain format names.
    format->setCurrentText(QStringLiteral("OPUS"));
    QCOMPARE(rate->currentText(), QStringLiteral("48000 Hz"));
    QVERIFY(!rate->isEnabled());
    QVERIFY(quality->isEnabled());

    // Leaving OPUS unlocks the rate combo but keeps the 48000 Hz it forced, rather than restoring
    // the earlier choice.
    format->setCurrentText(QStringLiteral("MP3"));
    QVERIFY(rate->isEnabled());
    QCOMPARE(rate->currentText(), QStringLiteral("48000 Hz"));

    // Lossless formats lock the quality combo and leave the rate free. OGG afterwards shows the
    // quality lock is lifted again.
    for (const char* lossless : {"WAV", "FLAC"}) {
        format->setCurrentText(QLatin1String(lossless));
        QVERIFY(!quality->isEnabled());
        QVERIFY(rate->isEnabled());
    }
    format->setCurrentText(QStringLiteral("OGG"));
    QVERIFY(quality->isEnabled());
}

void tst_ConverterPage::enablement_data()
{
    // Running decides Cancel and the options. Importing alone locks adding, clearing, converting
    // and deleting but leaves the options free. The "both" row expects exactly what "running"
    // expects.
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("importing");
    QTest::addColumn<bool>("addEnabled");
    QTest::addColumn<bool>("convertEnabled");
    QTest::addColumn<bool>("cancelVisible");
    QTest::addColumn<bool>("deleteEnabled");
    QTest::addColumn<bool>("optionsEnabled");

    QTest::newRow("idle") << false << false << true << true << false << true << true;
    QTest::newRow("importing") << false << true << false << false << false << false << true;
    QTest::newRow("running") << true << false << false << false << true << false << false;
    QTest::newRow("both") << true << true << false << false << true << false << false;
}

void tst_ConverterPage::enablement()
{
    QFETCH(bool, running);
    QFETCH(bool, importing);

    // One row and setCanStart(true), so in the idle row Convert All and the row's delete button
    // have every reason to be enabled.
    page->upsertItem(makeItem(QStringLiteral("/a/one.mp3"), QStringLiteral("Ready")));
    page->setCanStart(true);
    if (importing)
        page->beginImport(3);
    page->setRunning(running);

    // Add and Clear All are both checked against the one addEnabled column.
    QPushButton* add = button(QStringLiteral("+ Add"));
    QTEST(add->isEnabled(), "addEnabled");
    QTEST(button(QStringLiteral("Clear All"))->isEnabled(), "addEnabled");
    QTEST(button(QStringLiteral("Convert All"))->isEnabled(), "convertEnabled");
    // isHidden, not isVisible: the page is never shown, and Qt reports isVisible false for every
    // child of an unshown window.
    QTEST(!button(QStringLiteral("Cancel"))->isHidden(), "cancelVisible");
    QTEST(deleteButton(0)->isEnabled(), "deleteEnabled");
    QTEST(combo("ConverterFormatCombo")->isEnabled(), "optionsEnabled");
    QTEST(combo("ConverterChannelsCombo")->isEnabled(), "optionsEnabled");
    // The output folder selector follows the same rule as the option combos.
    QTEST(page->findChild<PathSelector*>()->isEnabled(), "optionsEnabled");

    // Leaving one state keeps the controls of the other.
    if (running && importing) {
        // With running cleared but the import still open, adding and converting stay locked. Only
        // endImport unlocks them, so the page tracks the two states apart rather than with one
        // shared flag.
        page->setRunning(false);
        QVERIFY(!add->isEnabled());
        QVERIFY(!button(QStringLiteral("Convert All"))->isEnabled());
        page->endImport();
        QVERIFY(add->isEnabled());
        QVERIFY(button(QStringLiteral("Convert All"))->isEnabled());
        QVERIFY(deleteButton(0)->isEnabled());
    }
}

void tst_ConverterPage::canStartWaitsForTheRunToEnd()
{
    QPushButton* convert = button(QStringLiteral("Convert All"));
    QVERIFY(convert->isEnabled()); // until the presenter first says otherwise
    // Convert All is enabled only while the last setCanStart was true and no run is in progress.
    page->setCanStart(false);
    QVERIFY(!convert->isEnabled());
    page->setRunning(true);
    // A true arriving during a run is remembered but not shown until setRunning(false).
    page->setCanStart(true);
    QVERIFY(!convert->isEnabled());
    page->setRunning(false);
    QVERIFY(convert->isEnabled());
}

void tst_ConverterPage::showMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isError");
    // For an error the label shows "Conversion error: " and the last non-empty line, trimmed. For
    // "first line\nsecond\n  third line  \n" the trailing empty line is dropped and "  third line
    // " becomes "third line". Blank text, or any text that is not an error, hides the label.
    QTest::addColumn<QString>("shown"); // empty: hidden

    QTest::newRow("last line of a long error")
        << "first line\nsecond\n  third line  \n" << true << "Conversion error: third line";
    QTest::newRow("empty lines dropped") << "only\n\n\n" << true << "Conversion error: only";
    QTest::newRow("blanks hide") << "   " << true << "";
    QTest::newRow("not an error hides") << "some text" << false << "";
}

void tst_ConverterPage::showMessage()
{
    QFETCH(QString, text);
    QFETCH(bool, isError);
    QFETCH(QString, shown);

    auto* label = page->findChild<QLabel*>(QStringLiteral("ConverterMessage"));
    // An earlier error is shown first, so every row starts from a visible label and the hiding
    // rows really test hiding.
    page->showMessage(QStringLiteral("earlier"), true);
    QVERIFY(!label->isHidden());
    page->showMessage(text, isError);
    QCOMPARE(!label->isHidden(), !shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(label->text(), shown);
}

void tst_ConverterPage::importDialog()
{
    auto* dialog = page->findChild<QDialog*>(QStringLiteral("ConverterImportDialog"));
    auto* bar = dialog->findChild<QProgressBar*>();
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("ImportLabel"));

    // An import of 0 or 1 files still gives the bar a maximum of 1. A maximum of 0 would give
    // QProgressBar a 0..0 range, which it draws as busy.
    for (int total : {0, 1}) {
        page->beginImport(total);
        QCOMPARE(bar->maximum(), 1);
        page->endImport();
    }

    // Beginning an import hides an error that was on show.
    page->showMessage(QStringLiteral("old error"), true);
    page->beginImport(5);
    QVERIFY(dialog->isVisible());
    QVERIFY(page->findChild<QLabel*>(QStringLiteral("ConverterMessage"))->isHidden());
    QCOMPARE(label->text(), QStringLiteral("Loading files: 0 / 5"));
    QCOMPARE(bar->maximum(), 5);
    // A count past the total is printed as given, "7 / 5", while the bar's value stops at its
    // maximum of 5.
    page->updateImportProgress(7, 5);
    QCOMPARE(label->text(), QStringLiteral("Loading files: 7 / 5"));
    QCOMPARE(bar->value(), 5);
    page->endImport();
    QVERIFY(!dialog->isVisible());
}

void tst_ConverterPage::overallProgress_data()
{
    // The overall bar runs from 0 to 1000. The fraction is clamped to 0..1, scaled by 1000 and
    // rounded: 0.1234 gives 123.4, shown as 123, and 0.0005 gives 0.5, shown as 1. NaN shows 0.
    QTest::addColumn<double>("fraction");
    QTest::addColumn<int>("value");

    QTest::newRow("above 1") << 1.7 << 1000;
    QTest::newRow("below 0") << -0.2 << 0;
    QTest::newRow("fraction") << 0.1234 << 123;
    QTest::newRow("half up") << 0.0005 << 1;
    QTest::newRow("not a number") << std::nan("") << 0;
}

void tst_ConverterPage::overallProgress()
{
    QFETCH(double, fraction);
    page->setOverallProgress(fraction);
    QTEST(overall()->value(), "value");
}

void tst_ConverterPage::rowsAndFileCount()
{
    auto* stack = page->findChild<QStackedWidget*>();
    auto* count = page->findChild<QLabel*>(QStringLiteral("ConverterFileCount"));
    // With no rows the stack shows the drop area and the count label is hidden. The first upsert
    // switches to the table and shows "Total: 1 file", with "files" from two on.
    QCOMPARE(stack->currentWidget(), page->findChild<FileDropArea*>());
    QVERIFY(count->isHidden());

    page->upsertItem(makeItem(QStringLiteral("/a/One.mp3"), QStringLiteral("Analyzing")));
    QCOMPARE(table()->rowCount(), 1);
    QVERIFY(stack->currentWidget() != page->findChild<FileDropArea*>());
    QCOMPARE(count->text(), QStringLiteral("Total: 1 file"));
    QVERIFY(!count->isHidden());

    // Letter case makes a different key.
    page->upsertItem(makeItem(QStringLiteral("/a/one.mp3"), QStringLiteral("Analyzing")));
    QCOMPARE(table()->rowCount(), 2);
    QCOMPARE(count->text(), QStringLiteral("Total: 2 files"));
    QCOMPARE(page->rowForPath(QStringLiteral("/a/one.mp3")), 1);
    QCOMPARE(page->rowForPath(QStringLiteral("/a/ONE.mp3")), -1);

    // A refresh keeps the row's place and its widgets, and shows the item anew in them: a
    // failure said on the row before gives way to the file's details.
    QPushButton* keptDelete = deleteButton(0);
    // QPointer turns null if the widget is deleted, so a replaced status label fails the
    // comparison instead of leaving a dangling pointer.
    QPointer<QWidget> oldStatus = table()->cellWidget(0, 4);
    // A failure with empty details is put on row 0 first, so the refresh below has something to
    // clear: afterwards the details label's "tone" property is empty again.
    page->setItemFailure(QStringLiteral("/a/One.mp3"), QStringLiteral("Permission denied"), QString());
    ConverterItem refreshed = makeItem(QStringLiteral("/a/One.mp3"), QStringLiteral("Ready"), 0.5);
    AudioStreamInfo stream;
    stream.channels = 2;
    stream.sampleRate = 44100;
    stream.bitRate = 256000;
    // One stream of 2 channels, 44100 Hz and 256000 bit/s is expected to read "Stereo - 44.1kHz -
    // 256kbps" in the name cell.
    refreshed.info.audioStreams.append(stream);
    page->upsertItem(refreshed);
    QCOMPARE(table()->rowCount(), 2);
    QCOMPARE(page->rowForPath(QStringLiteral("/a/One.mp3")), 0);
    QCOMPARE(deleteButton(0), keptDelete);
    QCOMPARE(table()->cellWidget(0, 4), oldStatus.data());
    QCOMPARE(qobject_cast<QLabel*>(oldStatus.data())->text(), QStringLiteral("Ready"));
    QCOMPARE(table()->cellWidget(0, 1)->findChild<QLabel*>(QStringLiteral("RowDetails"))->property("tone").toString(),
             QString());
    const QList<QLabel*> nameLabels = table()->cellWidget(0, 1)->findChildren<QLabel*>();
    QStringList texts;
    for (const QLabel* label : nameLabels)
        texts.append(label->text());
    QVERIFY(texts.contains(QStringLiteral("One.mp3")));
    QVERIFY(texts.contains(QStringLiteral("Stereo - 44.1kHz - 256kbps")));
    // Column 2 shows the format, column 3 the row bar: progress 0.5 gives 500 on its 0..1000
    // scale.
    QCOMPARE(table()->cellWidget(0, 2)->findChild<QLabel*>()->text(), QStringLiteral("MP3"));
    QCOMPARE(table()->cellWidget(0, 3)->findChild<QProgressBar*>()->value(), 500);

    page->removePath(QStringLiteral("/a/One.mp3"));
    QCOMPARE(table()->rowCount(), 1);
    QCOMPARE(count->text(), QStringLiteral("Total: 1 file"));
    // A non-zero overall value is set first, so the zero after removeAll shows that clearing the
    // list also resets the bar.
    page->setOverallProgress(0.4);
    page->removeAll();
    QCOMPARE(table()->rowCount(), 0);
    QVERIFY(count->isHidden());
    QCOMPARE(stack->currentWidget(), page->findChild<FileDropArea*>());
    QCOMPARE(overall()->value(), 0);
}

void tst_ConverterPage::updateProgressAndOverallBar()
{
    page->upsertItem(makeItem(QStringLiteral("/a/1.wav"), QStringLiteral("Queued")));
    page->upsertItem(makeItem(QStringLiteral("/a/2.wav"), QStringLiteral("Queued")));

    // The row bar uses the same scale as the overall one: 0.4567 gives 456.7, shown as 457. The
    // percent label rounds to whole percent, 45.67 giving "46%". The status text goes to the label
    // in column 4.
    page->updateProgress(QStringLiteral("/a/1.wav"), 0.4567, QStringLiteral("Converting"));
    QWidget* cell = table()->cellWidget(0, 3);
    QCOMPARE(cell->findChild<QProgressBar*>(QStringLiteral("RowProgress"))->value(), 457);
    QCOMPARE(cell->findChild<QLabel*>(QStringLiteral("PctLabel"))->text(), QStringLiteral("46%"));
    QCOMPARE(qobject_cast<QLabel*>(table()->cellWidget(0, 4))->text(),
             QStringLiteral("Converting"));

    page->updateProgress(QStringLiteral("/a/1.wav"), 1.0, QStringLiteral("Done"));
    // With one of two rows at 1.0 and the other at 0, the overall bar reads their mean, 0.5, which
    // shows as 500.
    QCOMPARE(overall()->value(), 500);

    page->setOverallProgress(0.25);
    // An update for a path with no row changes nothing. The overall bar keeps the 250 just set
    // rather than being recomputed, and row 1 keeps "Queued".
    page->updateProgress(QStringLiteral("/a/unknown.wav"), 1.0, QStringLiteral("Done"));
    QCOMPARE(overall()->value(), 250);
    QCOMPARE(qobject_cast<QLabel*>(table()->cellWidget(1, 4))->text(), QStringLiteral("Queued"));
}

// A row that failed says why in plain words, in the line and its tool tip; ffmpeg's words
// wait behind its Details link. Its bar does not read as a finished file, even where ffmpeg
// had read the whole source.
void tst_ConverterPage::failedRowSaysWhyWithoutAFullBar()
{
    const QString path = QStringLiteral("/a/zero.wav");
    page->upsertItem(makeItem(path, QStringLiteral("Converting"), 0.6));
    // Progress 1.0 with status Failed would otherwise look finished. setItemFailure then sets the
    // row bar to 0 and replaces the percent with an em dash.
    page->updateProgress(path, 1.0, QStringLiteral("Failed"));
    page->setItemFailure(path, QStringLiteral("Nothing was encoded: there is no audio to write."),
                         QStringLiteral("Output file is empty, nothing was encoded"));

    QWidget* progress = table()->cellWidget(0, 3);
    QCOMPARE(progress->findChild<QProgressBar*>(QStringLiteral("RowProgress"))->value(), 0);
    QCOMPARE(progress->findChild<QLabel*>(QStringLiteral("PctLabel"))->text(), QStringLiteral("\u2014"));
    // The DetailsLine holds the plain reason as its text and ffmpeg's message as details. The
    // details button is shown only when details are present.
    auto* line = table()->cellWidget(0, 1)->findChild<DetailsLine*>();
    QVERIFY(line);
    QCOMPARE(line->text(), QStringLiteral("Nothing was encoded: there is no audio to write."));
    QCOMPARE(line->label()->toolTip(), line->text());
    QCOMPARE(line->details(), QStringLiteral("Output file is empty, nothing was encoded"));
    QVERIFY(!line->detailsButton()->isHidden());

    // Refreshed from its item (the presenter keeps the progress ffmpeg reported), it stays so.
    page->upsertItem(makeItem(path, QStringLiteral("Failed"), 1.0));
    progress = table()->cellWidget(0, 3);
    // Progress 1.0 from the item still shows 0 while the status is Failed.
    QCOMPARE(progress->findChild<QProgressBar*>(QStringLiteral("RowProgress"))->value(), 0);

    // A note has no details to show.
    page->setItemNote(path, QStringLiteral("4.0 s of 12.0 s: the source could be read only in part"));
    // The cell is looked up again because setItemNote may place a new DetailsLine.
    line = table()->cellWidget(0, 1)->findChild<DetailsLine*>();
    QCOMPARE(line->label()->toolTip(), line->text());
    QVERIFY(line->detailsButton()->isHidden());
}

void tst_ConverterPage::deleteButtonRemovesRow()
{
    page->upsertItem(makeItem(QStringLiteral("/a/x.flac"), QStringLiteral("Ready")));
    page->setOverallProgress(0.3);
    // The spy records the path argument. The extra lambda captures the row count at the very
    // moment the signal is emitted.
    QSignalSpy removed(page.get(), &ConverterPage::removePathRequested);
    int rowsWhenSignalled = -1;
    connect(page.get(), &ConverterPage::removePathRequested, this,
            [this, &rowsWhenSignalled] { rowsWhenSignalled = table()->rowCount(); });

    deleteButton(0)->click();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().toString(), QStringLiteral("/a/x.flac"));
    // The row is already gone when removePathRequested fires. The page also returns to the drop
    // area and zeroes the overall bar by itself, with no presenter to answer the signal.
    QCOMPARE(rowsWhenSignalled, 0);
    QCOMPARE(page->findChild<QStackedWidget*>()->currentWidget(),
             page->findChild<FileDropArea*>());
    QCOMPARE(overall()->value(), 0);
}

void tst_ConverterPage::protectedFilesDialog_data()
{
    // Only the "Remove Protected Files" answer makes the dialog return true. OK and Escape both
    // keep the files.
    QTest::addColumn<QString>("answer"); // button text; empty: Escape
    QTest::addColumn<bool>("removes");

    QTest::newRow("remove") << "Remove Protected Files" << true;
    QTest::newRow("ok") << "OK" << false;
    QTest::newRow("escape") << "" << false;
}

void tst_ConverterPage::protectedFilesDialog()
{
    QFETCH(QString, answer);
    QFETCH(bool, removes);

    // The answer is set up before the call, so it is in place when a dialog with this title
    // appears.
    test::DialogAnswer reply(kProtectedTitle, answer);
    const QStringList names{QStringLiteral("a.wma"), QStringLiteral("b.m4a"),
                            QStringLiteral("c.mp3")};
    QCOMPARE(page->showProtectedFilesDialog(names), removes);
    QCOMPARE(reply.shownCount, 1);
    QCOMPARE(reply.title, QStringLiteral("Protected audio is not supported"));
    // Each name keeps its own direction beside its bullet.
    QVERIFY(reply.labelTexts.contains(QStringLiteral("\u2022 %1\n\u2022 %2\n\u2022 %3")
                                          .arg(DisplayText::isolated(names.at(0)), DisplayText::isolated(names.at(1)),
                                               DisplayText::isolated(names.at(2)))));
    // The count in the sentence is the number of names passed, here 3.
    QVERIFY(reply.labelTexts.contains(
        QStringLiteral("3 DRM-protected file(s) cannot be converted. Please use unprotected "
                       "audio files obtained from an authorized source.")));
}

void tst_ConverterPage::protectedFileListText_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<int>("listed");

    // fileListText lists at most eight bulleted names, each isolated for text direction, then ends
    // with "... and N more", where N is the count minus eight: 9 gives 1 and 20 gives 12.
    QTest::newRow("eight") << 8 << QStringLiteral("\u2022 ") + DisplayText::isolated(QStringLiteral("f8.mp3")) << 8;
    QTest::newRow("nine") << 9 << "... and 1 more" << 8;
    QTest::newRow("twenty") << 20 << "... and 12 more" << 8;
}

void tst_ConverterPage::protectedFileListText()
{
    QFETCH(int, count);
    QFETCH(QString, lastLine);
    QFETCH(int, listed);

    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QStringLiteral("f%1.mp3").arg(i));
    const QStringList lines =
        ConverterProtectedFilesDialog::fileListText(names).split(QLatin1Char('\n'));
    QCOMPARE(lines.last(), lastLine);
    // Counting the lines that hold a bullet gives the number of names listed, eight in every row.
    QCOMPARE(lines.filter(QStringLiteral("\u2022 ")).size(), listed);

    // Nothing to tell: no dialog at all.
    test::DialogAnswer reply(kProtectedTitle, QStringLiteral("OK"));
    QCOMPARE(page->showProtectedFilesDialog({}), false);
    // A short wait lets any dialog posted through the event loop appear before shownCount is read.
    QTest::qWait(20);
    QCOMPARE(reply.shownCount, 0);
}

QTEST_MAIN(tst_ConverterPage)
#include "tst_converterpage.moc"
