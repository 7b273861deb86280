/*
 * Qt Test cases that drive an EditorPage directly, with a muted MediaPlayerService, and check its
 * buttons, shortcuts, time fields, segment list, waveforms, export dialog and styling. init builds
 * a fresh player and page before each case, and cleanup deletes them, page first. Most cases call
 * loadPage, which hands the page a MediaInfo built by hand, and then work the page through its
 * public calls or simulated keys and clicks. Warnings go to a list through the page's warning
 * handler, so no box opens. answerExportDialog fills the modal export dialog from inside its own
 * event loop.
 */
#include "EditListText.h"
#include "EditRanges.h"
#include "EditorCommandBuilder.h"
#include "EditorPage.h"
#include "EditorPresenter.h"
#include "EditorWaveform.h"
#include "MediaPlayerService.h"
#include "PathSelector.h"
#include "TestMedia.h"
#include "TimeField.h"
#include "TestWait.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <QtTest>

using namespace ov;
using ov::test::sil;
using ov::test::src;

namespace {

// Returns the first push button under page whose accessible name or visible text equals name, or
// nullptr when none does.
QPushButton* buttonNamed(QWidget* page, const QString& name)
{
    const auto buttons = page->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->accessibleName() == name || button->text() == name)
            return button;
    }
    return nullptr;
}

// Returns the first label whose text equals text exactly, or nullptr.
QLabel* labelWithText(QWidget* page, const QString& text)
{
    const auto labels = page->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

// Fills the export dialog once it is open, then accepts it.
void answerExportDialog(int range, const QString& format, const QString& name, const QString& folder,
                        bool* qualityEnabledAfterFormat = nullptr)
{
    // A zero-delay timer, because showExportDialog blocks in the dialog's event loop; the timer
    // fires from that nested loop once the dialog is the active modal widget. The lambda copies
    // its arguments, but the qualityEnabledAfterFormat pointer must stay valid until then.
    QTimer::singleShot(0, qApp, [=] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const auto combos = dialog->findChildren<QComboBox*>();
        // The three combo boxes are used in child order as range, format and quality.
        QCOMPARE(combos.size(), 3);
        // The range is picked by item data, not by position; a value findData cannot find gives
        // -1, which leaves no item current.
        combos.at(0)->setCurrentIndex(combos.at(0)->findData(range));
        combos.at(1)->setCurrentText(format);
        // This is read just after the format changes, so the caller learns whether that format
        // turned the quality box off (FLAC does in exportDialogStoresOrRefuses).
        if (qualityEnabledAfterFormat)
            *qualityEnabledAfterFormat = combos.at(2)->isEnabled();
        const auto edits = dialog->findChildren<QLineEdit*>();
        // The file name edit comes first; the path selector holds the other.
        edits.at(0)->setText(name);
        // The folder is set through the PathSelector itself, not through its line edit.
        dialog->findChild<PathSelector*>()->setPath(folder);
        // accept() makes the dialog return Accepted, so showExportDialog goes on to check and
        // store the answers.
        dialog->accept();
    });
}

} // namespace

class tst_EditorPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsEmpty();
    void loadingSetsNameAndEnablesExport();
    void progressAndRunning();
    void exportStaysDisabledWhileRunning();
    void clearKeepsOutputFolder();
    void shortcutsWorkWithFocusInThePage_data();
    void shortcutsWorkWithFocusInThePage();
    void editsFromTheToolbarAndHistory();
    void insertSilenceShowsTypedLength();
    void selectionFromTimeEdits();
    void typedTimesApplyWhenFinished_data();
    void typedTimesApplyWhenFinished();
    void selectionPastADayKeepsItsTimes();
    void segmentListDragReorders();
    void pieceClickSelectsListRow();
    void amplitudeLimits();
    void exportDialogStoresOrRefuses();
    void fadeBoxesShowBothArrows();

private:
    void loadPage(const QString& path, qint64 durationMs = 3000);

    // Makes the tone file once per run, in initTestCase.
    ov::test::TestMedia media;
    QString song;
    MediaPlayerService* player = nullptr;
    EditorPage* page = nullptr;
    // Holds "title: text" lines from the handler set in init; it is emptied before each case.
    QStringList warnings;
};

void tst_EditorPage::initTestCase()
{
    QVERIFY2(!ov::test::TestMedia::ffmpegProgram().isEmpty(), "ffmpeg is required");
    // A 3 s stereo tone at 44.1 kHz. The name has two dots so loadingSetsNameAndEnablesExport can
    // check that only the last suffix is dropped ("song.final_edited").
    song = media.sine(QStringLiteral("song.final.mp3"), 44100, 2, 3.0);
    QVERIFY2(!song.isEmpty(), qPrintable(media.lastError()));
}

void tst_EditorPage::init()
{
    player = new MediaPlayerService;
    // At volume 0, the cases that play make no sound.
    player->setVolume(0.0f);
    page = new EditorPage(player);
    page->resize(1200, 900);
    warnings.clear();
    // The third argument (details) is ignored; only title and text are kept.
    page->setWarningHandler([this](const QString& title, const QString& text, const QString&) {
        warnings.append(title + QStringLiteral(": ") + text);
    });
}

void tst_EditorPage::cleanup()
{
    // The page was built with this player, so it goes first.
    delete page;
    delete player;
}

// Loads the page without any probe: the info is marked valid by hand, and durationMs may differ
// from the real file (10 s in typedTimesApplyWhenFinished, 25 h in
// selectionPastADayKeepsItsTimes).
void tst_EditorPage::loadPage(const QString& path, qint64 durationMs)
{
    MediaInfo info;
    info.path = path;
    info.fileName = QFileInfo(path).fileName();
    info.durationMs = durationMs;
    info.valid = true;
    page->showLoaded(info);
}

void tst_EditorPage::startsEmpty()
{
    QVERIFY(!page->isEditorShown());
    QVERIFY(!buttonNamed(page, QStringLiteral("Export Audio"))->isEnabled());
    QVERIFY(!buttonNamed(page, QStringLiteral("Delete current audio task"))->isEnabled());
    const EditorOptions options = page->options();
    // The defaults before any file: MP3 at 320 kbps, named "Edited Audio", range 0.
    QCOMPARE(options.format, QStringLiteral("MP3"));
    QCOMPARE(options.bitrateKbps, 320);
    QCOMPARE(options.fileName, QStringLiteral("Edited Audio"));
    QCOMPARE(options.exportRange, 0);
    // Edit commands do nothing without a file.
    page->doSelectAll();
    page->doCut();
    QVERIFY(page->currentSegments().isEmpty());
    // Loading adds one entry, the loaded list, so later cases expect 1 after a load and 2 after
    // one edit.
    QCOMPARE(page->editHistory().size(), 0);
}

void tst_EditorPage::loadingSetsNameAndEnablesExport()
{
    loadPage(song);
    QVERIFY(page->isEditorShown());
    QCOMPARE(page->exportFileNameSetting(), QStringLiteral("song.final_edited"));
    QVERIFY(buttonNamed(page, QStringLiteral("Export Audio"))->isEnabled());
    QCOMPARE(player->currentPath(), song);
    QCOMPARE(page->segmentList()->count(), 1);
    // A row reads "Segment N", two spaces, a middle dot, two spaces and the length as mm:ss.cc, so
    // 3000 ms shows as 00:03.00.
    QCOMPARE(page->segmentList()->item(0)->text(), QStringLiteral("Segment 1  ·  00:03.00"));
    // A fresh load selects the whole file, 0 to 3000 ms.
    QCOMPARE(page->mainCanvas()->selectionEndMs(), 3000);
}

void tst_EditorPage::progressAndRunning()
{
    loadPage(song);
    auto* bar = page->findChild<QProgressBar*>();
    page->setProgress(0.25);
    // The bar runs from 0 to 1000 for a fraction from 0 to 1, so 0.25 gives 250.
    QCOMPARE(bar->value(), 250);
    page->setProgress(1.0);
    QCOMPARE(bar->value(), 1000);
    page->setRunning(true);
    QVERIFY(!buttonNamed(page, QStringLiteral("Export Audio"))->isEnabled());
    QVERIFY(buttonNamed(page, QStringLiteral("Cancel"))->isVisibleTo(page));

    // An empty list in the editor view: Export is enabled again, but opens nothing.
    page->mainCanvas()->setSelection(0, 3000);
    // Cutting all of 0 to 3000 leaves an empty list while the page is marked running.
    page->doCut();
    page->setRunning(false);
    QVERIFY(buttonNamed(page, QStringLiteral("Export Audio"))->isEnabled());
    bool opened = false;
    // The runner records whether it was called and answers as if the dialog had been accepted.
    page->setExportDialogRunner([&opened] { return opened = true; });
    page->showExportDialog();
    QVERIFY(!opened);
}

// Whatever is edited while an export runs, Export Audio stays disabled until it ends: an
// export dialog accepted then would ask for a second export the presenter cannot start.
void tst_EditorPage::exportStaysDisabledWhileRunning()
{
    loadPage(song);
    QPushButton* exportAudio = buttonNamed(page, QStringLiteral("Export Audio"));
    page->setRunning(true);
    // Used by doInsertSilence, which would otherwise ask the user for a length.
    page->setSecondsAsker([] { return std::optional<double>(0.5); });
    const std::function<void()> edits[] = {
        [this] { page->mainCanvas()->setSelection(0, 500); page->doCut(); },
        [this] { page->doUndo(); },
        [this] { page->doRedo(); },
        [this] { page->gotoEdited(1000); page->doSplit(); },
        [this] { page->doInsertSilence(); },
        [this] { page->mainCanvas()->setSelection(0, 1000); page->doMute(); },
        [this] { page->duplicateSelectedSegment(); },
        [this] { page->movePiece(0, 1); },
    };
    // Each edit is checked on its own, right after it runs.
    const int before = page->editHistory().size();
    for (const auto& edit : edits) {
        edit();
        QVERIFY(!exportAudio->isEnabled());
    }
    // At least one of the edits must really have changed the history, so the loop cannot pass on
    // no-ops alone.
    QVERIFY(page->editHistory().size() > before);
    page->setRunning(false);
    QVERIFY(exportAudio->isEnabled());
}

void tst_EditorPage::clearKeepsOutputFolder()
{
    page->setDefaultOutputFolder(QStringLiteral("/music/Edited"));
    loadPage(song);
    page->mainCanvas()->setSelection(0, 1000);
    page->doCopy();
    // clear must keep the output folder but drop the clipboard, the typed name and the editor
    // view.
    page->clear();
    QCOMPARE(page->outputFolderSetting(), QStringLiteral("/music/Edited"));
    QVERIFY(page->currentClipboard().isEmpty());
    QCOMPARE(page->exportFileNameSetting(), QStringLiteral("Edited Audio"));
    QVERIFY(!page->isEditorShown());
}

void tst_EditorPage::shortcutsWorkWithFocusInThePage_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<EditList>("expected");
    QTest::addColumn<qint64>("selectionStart");
    QTest::addColumn<qint64>("selectionEnd");
    // Selection 1000-2000 of a 3 s file, playhead 0.
    QTest::newRow("cut") << int(QKeySequence::Cut) << EditList{src(0, 1000), src(2000, 3000)} << qint64(1000) << qint64(1000);
    QTest::newRow("delete") << int(QKeySequence::Delete) << EditList{src(0, 1000), src(2000, 3000)} << qint64(1000) << qint64(1000);
    QTest::newRow("select all") << int(QKeySequence::SelectAll) << EditList{src(0, 3000)} << qint64(0) << qint64(3000);
    // Copy 1000-2000, then paste at 0: the copied piece comes first, and the selection covers its
    // 1000 ms.
    QTest::newRow("copy then paste") << int(QKeySequence::Copy) << EditList{src(1000, 2000), src(0, 3000)} << qint64(0) << qint64(1000);
    QTest::newRow("cut then undo") << int(QKeySequence::Undo) << EditList{src(0, 3000)} << qint64(0) << qint64(3000);
}

void tst_EditorPage::shortcutsWorkWithFocusInThePage()
{
    QFETCH(int, key);
    loadPage(song);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    page->activateWindow();
    // Focus sits in the segment list, not on the canvas, so the shortcuts must work anywhere in
    // the page.
    page->segmentList()->setFocus();
    page->mainCanvas()->setSelection(1000, 2000);
    const auto standard = QKeySequence::StandardKey(key);
    // The Undo row needs an edit to undo, so a Cut comes first.
    if (standard == QKeySequence::Undo)
        QTest::keySequence(page->segmentList(), QKeySequence(QKeySequence::Cut));
    QTest::keySequence(page->segmentList(), QKeySequence(standard));
    if (standard == QKeySequence::Copy) {
        page->mainCanvas()->setSelection(0, 0);
        QTest::keySequence(page->segmentList(), QKeySequence(QKeySequence::Paste));
    }
    QFETCH(EditList, expected);
    // describe prints the actual list when the comparison fails.
    QVERIFY2(page->currentSegments() == expected, qPrintable(ov::test::describe(page->currentSegments())));
    QTEST(page->mainCanvas()->selectionStartMs(), "selectionStart");
    QTEST(page->mainCanvas()->selectionEndMs(), "selectionEnd");
}

void tst_EditorPage::editsFromTheToolbarAndHistory()
{
    loadPage(song);
    QLabel* unsaved = labelWithText(page, QStringLiteral("Unsaved changes"));
    QVERIFY(unsaved && unsaved->isHidden());
    // The playhead at 1000 ms is where Split cuts, giving two pieces.
    page->gotoEdited(1000);
    buttonNamed(page, QStringLiteral("Split"))->click();
    QCOMPARE(page->currentSegments().size(), 2);
    QVERIFY(!unsaved->isHidden());
    QVERIFY(buttonNamed(page, QStringLiteral("Undo"))->isEnabled());
    page->mainCanvas()->setSelection(0, 1000);
    // Mute on the 0 to 1000 selection sets the first piece's volume to 0.
    buttonNamed(page, QStringLiteral("Mute"))->click();
    QCOMPARE(page->currentSegments().first().volume, 0.0);
    buttonNamed(page, QStringLiteral("Undo"))->click();
    buttonNamed(page, QStringLiteral("Undo"))->click();
    QVERIFY(page->currentSegments() == EditList{src(0, 3000)});
    // Back at the loaded list, the source file can play, so no preview render is needed.
    QVERIFY(!page->needsPreviewRender());
    QVERIFY(!unsaved->isHidden()); // back at the loaded list, the mark stays
    QVERIFY(buttonNamed(page, QStringLiteral("Redo"))->isEnabled());
    // A new edit after Undo drops Redo.
    page->mainCanvas()->setSelection(2000, 3000);
    // Trim keeps only the selected 2000 to 3000, so 1000 ms are left.
    buttonNamed(page, QStringLiteral("Trim"))->click();
    QVERIFY(!buttonNamed(page, QStringLiteral("Redo"))->isEnabled());
    QCOMPARE(page->editedDuration(), 1000);
}

void tst_EditorPage::insertSilenceShowsTypedLength()
{
    loadPage(song);
    page->gotoEdited(1500);
    // 0.25 s gives a 250 ms silence at the playhead, 1500 ms, which splits the source there.
    page->setSecondsAsker([] { return std::optional<double>(0.25); });
    buttonNamed(page, QStringLiteral("Silence"))->click();
    QVERIFY(page->currentSegments() == (EditList{src(0, 1500), sil(250), src(1500, 3000)}));
    // Silence rows are numbered by their place in the list: this one is second.
    QCOMPARE(page->segmentList()->item(1)->text(), QStringLiteral("Silence 2  ·  00:00.25"));
    QCOMPARE(page->mainCanvas()->selectionStartMs(), 1500);
    // The new silence is selected: 1500 to 1500 + 250.
    QCOMPARE(page->mainCanvas()->selectionEndMs(), 1750);
    // An empty answer stands for a cancelled question: no edit, so the history stays at the load
    // plus one insert.
    page->setSecondsAsker([] { return std::optional<double>(); });
    buttonNamed(page, QStringLiteral("Silence"))->click();
    QCOMPARE(page->editHistory().size(), 2);
}

void tst_EditorPage::selectionFromTimeEdits()
{
    loadPage(song);
    const auto edits = page->findChildren<TimeField*>();
    // The three fields in child order are start, end and length.
    QCOMPARE(edits.size(), 3);
    TimeField* start = edits.at(0);
    TimeField* length = edits.at(2);
    start->setValueMs(1000);
    QCOMPARE(page->mainCanvas()->selectionStartMs(), 1000);
    QCOMPARE(page->overviewCanvas()->selectionStartMs(), 1000);
    // From a start of 1000, a length of 9000 would end at 10000, past the 3000 ms file, so the end
    // stops at 3000 and the length field shows 2000.
    length->setValueMs(9000); // past the end
    QCOMPARE(page->mainCanvas()->selectionEndMs(), 3000);
    QCOMPARE(length->valueMs(), 2000);
}

void tst_EditorPage::typedTimesApplyWhenFinished_data()
{
    // Steps separated by " | ": the field (start, end, length), then what the user presses:
    // "^A" selects all, "Enter" and "Tab" finish, anything else is typed. The file is 10 s.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    static const struct
    {
        const char* name;
        const char* keys;
        qint64 start;
        qint64 end;
    } cases[] = {
        {"start then end, Enter", "start ^A 00:00:02.000 Enter | end ^A 00:00:04.000 Enter", 2000, 4000},
        {"end then start, Tab",
         "start ^A 00:00:02.000 Enter | end ^A 00:00:04.000 Enter | end ^A 00:00:06.000 Tab"
         " | start ^A 00:00:04.000 Tab",
         4000, 6000},
        {"typing alone applies nothing", "start ^A 00:00:05.000", 0, 10000},
        {"a start after the end takes the end along", "end ^A 00:00:03 Enter | start ^A 00:00:07 Enter", 7000, 7000},
        {"an end before the start becomes the start", "start ^A 00:00:03 Enter | end ^A 00:00:01 Enter", 3000, 3000},
        {"past the end of the file", "end ^A 00:00:20.000 Enter | start ^A 00:01:00 Tab", 10000, 10000},
        {"length", "start ^A 00:00:02.000 Enter | length ^A 00:00:03.500 Enter", 2000, 5500},
        {"length past the end", "start ^A 00:00:08 Enter | length ^A 00:00:05 Tab", 8000, 10000},
        {"seconds only", "start ^A 1.5 Enter | end ^A 2 Enter", 1500, 2000},
        {"nothing usable keeps the time", "start ^A 00:00:02 Enter | start ^A :: Enter", 2000, 10000},
    };
    // Each row is the step text plus the expected start and end of the main selection.
    for (const auto& c : cases)
        QTest::newRow(c.name) << QString::fromLatin1(c.keys) << c.start << c.end;
}

// The Start, End and Length fields take a time as typed: nothing moves while it is typed,
// Enter or leaving the field applies it whole, and the other fields follow.
void tst_EditorPage::typedTimesApplyWhenFinished()
{
    QFETCH(QString, keys);
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    loadPage(song, 10000);
    page->show();
    // The window must be active so the key clicks reach the focused field.
    QVERIFY(QTest::qWaitForWindowActive(page));
    const auto edits = page->findChildren<TimeField*>();
    QCOMPARE(edits.size(), 3);
    const QHash<QString, TimeField*> fields{
        {QStringLiteral("start"), edits.at(0)}, {QStringLiteral("end"), edits.at(1)}, {QStringLiteral("length"), edits.at(2)}};

    for (const QString& step : keys.split(QStringLiteral(" | "))) {
        QStringList words = step.split(QLatin1Char(' '));
        // The first word names the field; an unknown name finds null and fails with the step
        // shown.
        TimeField* field = fields.value(words.takeFirst());
        QVERIFY2(field, qPrintable(step));
        field->setFocus();
        QVERIFY(field->hasFocus());
        for (const QString& word : std::as_const(words)) {
            if (word == QLatin1String("^A")) {
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            } else if (word == QLatin1String("Enter")) {
                QTest::keyClick(field, Qt::Key_Return);
            } else if (word == QLatin1String("Tab")) {
                QTest::keyClick(field, Qt::Key_Tab);
                // Tab must move focus away, since leaving the field is one of the ways a typed
                // time is applied.
                QVERIFY(!field->hasFocus());
            } else {
                // Each character is sent alone, and the selection must stay where it was after
                // each one.
                const qint64 before[] = {page->mainCanvas()->selectionStartMs(), page->mainCanvas()->selectionEndMs()};
                for (const QChar c : word) {
                    QTest::keyClicks(field, QString(c));
                    QCOMPARE(page->mainCanvas()->selectionStartMs(), before[0]);
                    QCOMPARE(page->mainCanvas()->selectionEndMs(), before[1]);
                }
            }
        }
    }
    QCOMPARE(page->mainCanvas()->selectionStartMs(), start);
    QCOMPARE(page->mainCanvas()->selectionEndMs(), end);
    QCOMPARE(page->overviewCanvas()->selectionStartMs(), start);
    QCOMPARE(page->overviewCanvas()->selectionEndMs(), end);
    // The fields show the selection, unless one is still being typed in.
    if (!keys.endsWith(QLatin1String("Enter")) && !keys.endsWith(QLatin1String("Tab")))
        return;
    QCOMPARE(edits.at(0)->text(), TimeField::textFor(start));
    QCOMPARE(edits.at(1)->text(), TimeField::textFor(end));
    // The length field shows end minus start, for example 5500 - 2000 = 3500 ms for the "length"
    // row.
    QCOMPARE(edits.at(2)->text(), TimeField::textFor(end - start));
    // The selection is no edit.
    QCOMPARE(page->editHistory().size(), 1);
}

// A recording of 25 hours: a selection after the first day keeps its times when a length is
// typed, and exporting it asks ffmpeg for exactly that range.
void tst_EditorPage::selectionPastADayKeepsItsTimes()
{
    const qint64 hour = 3600000;
    MediaInfo info;
    info.path = song;
    info.fileName = QFileInfo(song).fileName();
    info.durationMs = 25 * hour;
    info.valid = true;
    page->showLoaded(info);
    const auto edits = page->findChildren<TimeField*>();
    QCOMPARE(edits.size(), 3);
    TimeField* start = edits.at(0);
    TimeField* end = edits.at(1);
    TimeField* length = edits.at(2);
    // Hours do not wrap at 24: 25 h shows as 25:00:00.000.
    QCOMPARE(end->text(), QStringLiteral("25:00:00.000"));

    // 24 h 30 min is 88,200,000 ms; the end stays at 25 h, so the length is 30 minutes.
    start->setValueMs(24 * hour + 30 * 60000);
    QCOMPARE(page->mainCanvas()->selectionStartMs(), 24 * hour + 30 * 60000);
    QCOMPARE(page->mainCanvas()->selectionEndMs(), 25 * hour);
    QCOMPARE(length->text(), QStringLiteral("00:30:00.000"));
    // A 10-minute length moves only the end, to 88,800,000 ms (24:40:00.000).
    length->setValueMs(10 * 60000);
    QCOMPARE(start->text(), QStringLiteral("24:30:00.000"));
    QCOMPARE(end->text(), QStringLiteral("24:40:00.000"));
    QCOMPARE(page->mainCanvas()->selectionStartMs(), 24 * hour + 30 * 60000);
    QCOMPARE(page->mainCanvas()->selectionEndMs(), 24 * hour + 40 * 60000);

    EditorOptions options = page->options();
    QCOMPARE(options.selectionStartMs, 24 * hour + 30 * 60000);
    QCOMPARE(options.selectionEndMs, 24 * hour + 40 * 60000);
    // Range 1 exports the selection.
    options.exportRange = 1;
    // The name callback puts every output in the media folder; only the planned job is checked,
    // nothing runs.
    const QList<EditorJob> jobs = EditorPresenter::planExport(
        info, options, media.dir(), [&](const QString& name, const QString&) { return QDir(media.dir()).filePath(name); });
    QCOMPARE(jobs.size(), 1);
    // atrim takes seconds: 88,200,000 ms is 88200.000 s and 88,800,000 ms is 88800.000 s, with no
    // day dropped.
    QVERIFY2(EditorCommandBuilder::filterGraph(jobs.first()).contains(
                 QLatin1String("atrim=start=88200.000:end=88800.000")),
             qPrintable(EditorCommandBuilder::filterGraph(jobs.first())));
}

void tst_EditorPage::segmentListDragReorders()
{
    loadPage(song);
    page->gotoEdited(1000);
    page->doSplit();
    const int snapshots = page->editHistory().size();
    QAbstractItemModel* model = page->segmentList()->model();
    // Moving row 1 above row 0 through the model is what a drag in the list does.
    QVERIFY(model->moveRow(QModelIndex(), 1, QModelIndex(), 0));
    // OV_TRY_COMPARE waits up to 5 s for the move to be recorded as one new history entry.
    OV_TRY_COMPARE(page->editHistory().size(), snapshots + 1, 5000);
    QVERIFY(page->currentSegments() == (EditList{src(1000, 3000), src(0, 1000)}));
    QCOMPARE(page->mainCanvas()->selectionEndMs(), 3000);
    // Rows are renumbered by position, so the moved 2 s piece is now Segment 1.
    QCOMPARE(page->segmentList()->item(0)->text(), QStringLiteral("Segment 1  ·  00:02.00"));
}

void tst_EditorPage::pieceClickSelectsListRow()
{
    loadPage(song);
    page->gotoEdited(1000);
    page->doSplit();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    EditorWaveform* canvas = page->mainCanvas();
    // 2000 ms falls inside the second piece, which runs from 1000 to 3000 ms.
    const int x = canvas->xForTime(2000);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(x, 200));
    QCOMPARE(page->segmentList()->currentRow(), 1);
    QCOMPARE(canvas->selectionStartMs(), 1000);
    QCOMPARE(page->overviewCanvas()->selectionEndMs(), 3000);
    QCOMPARE(page->currentPlayheadMs(), 1000); // the playhead stays
    // Picking row 0 in the list selects that piece, 0 to 1000, on the canvas.
    page->segmentList()->setCurrentRow(0);
    QCOMPARE(canvas->selectionEndMs(), 1000);
}

void tst_EditorPage::amplitudeLimits()
{
    loadPage(song);
    QPushButton* up = buttonNamed(page, QStringLiteral("Amplitude up"));
    QPushButton* down = buttonNamed(page, QStringLiteral("Amplitude down"));
    // Eight clicks up leave the main canvas at 2.5, and the overview canvas keeps 1.0.
    for (int i = 0; i < 8; ++i)
        up->click();
    QCOMPARE(page->mainCanvas()->currentAmplitude(), 2.5);
    QCOMPARE(page->overviewCanvas()->currentAmplitude(), 1.0);
    page->clear();
    loadPage(song);
    for (int i = 0; i < 3; ++i)
        down->click();
    QCOMPARE(page->mainCanvas()->currentAmplitude(), 0.5);
}

void tst_EditorPage::exportDialogStoresOrRefuses()
{
    loadPage(song);
    page->setDefaultOutputFolder(QStringLiteral("/music/Edited"));
    QSignalSpy started(page, &EditorPage::startRequested);

    // "Current selection" without a selection: a warning, nothing stored.
    page->mainCanvas()->setSelection(1000, 1000);
    answerExportDialog(1, QStringLiteral("OGG"), QStringLiteral("x"), QStringLiteral("/tmp"));
    page->showExportDialog();
    QCOMPARE(started.size(), 0);
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.last().contains(QLatin1String("Select a waveform range")));
    QCOMPARE(page->options().exportRange, 0);

    // A folder of spaces only counts as no folder.
    answerExportDialog(0, QStringLiteral("OGG"), QStringLiteral("x"), QStringLiteral("   "));
    page->showExportDialog();
    QCOMPARE(started.size(), 0);
    QVERIFY(warnings.last().contains(QLatin1String("Choose an output folder.")));

    bool qualityEnabled = true;
    // FLAC, a blank name and a folder with spaces around it: the export starts, and the quality
    // box is read as off.
    answerExportDialog(2, QStringLiteral("FLAC"), QStringLiteral("   "), QStringLiteral(" /tmp/out "), &qualityEnabled);
    page->showExportDialog();
    QCOMPARE(started.size(), 1);
    QVERIFY(!qualityEnabled);
    const EditorOptions options = page->options();
    QCOMPARE(options.exportRange, 2);
    QCOMPARE(options.format, QStringLiteral("FLAC"));
    // The blank name falls back to the default "Edited Audio".
    QCOMPARE(options.fileName, QStringLiteral("Edited Audio"));
    // The folder is stored exactly as typed, spaces included.
    QCOMPARE(options.outputFolder, QStringLiteral(" /tmp/out "));
}

// The fade boxes are 30 pixels high in the side panel; their up and down buttons must share
// that height, or one covers the other and only one arrow shows.
void tst_EditorPage::fadeBoxesShowBothArrows()
{
    // Loads the application's style sheet from the resources.
    QFile sheet(QStringLiteral(":/styles/app.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    delete page;
    // The page is rebuilt after the sheet is set, so its widgets are made with the sheet in force.
    page = new EditorPage(player);
    page->resize(1200, 900);
    loadPage(song);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));

    const auto boxes = page->findChildren<QDoubleSpinBox*>();
    // The page holds exactly two double spin boxes; both are taken as the fade boxes.
    QCOMPARE(boxes.size(), 2);
    for (QDoubleSpinBox* box : boxes) {
        // The option is filled as the spin box would fill it, so subControlRect gives the
        // rectangles the box actually paints.
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.buttonSymbols = box->buttonSymbols();
        option.frame = box->hasFrame();
        option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField
                             | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect up = box->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                      QStyle::SC_SpinBoxUp, box);
        const QRect down = box->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                        QStyle::SC_SpinBoxDown, box);
        const QString where = QStringLiteral("box %1x%2, up %3,%4 %5x%6, down %7,%8 %9x%10")
                                  .arg(box->width()).arg(box->height())
                                  .arg(up.x()).arg(up.y()).arg(up.width()).arg(up.height())
                                  .arg(down.x()).arg(down.y()).arg(down.width()).arg(down.height());
        QVERIFY2(up.height() >= 8 && down.height() >= 8, qPrintable(where));
        QVERIFY2(box->rect().contains(up) && box->rect().contains(down), qPrintable(where));
        // The up button must end above the top of the down button; otherwise they overlap.
        QVERIFY2(up.bottom() < down.top(), qPrintable(where));
    }
    // Clears the sheet so no later case in the run sees it.
    qApp->setStyleSheet(QString());
}

QTEST_MAIN(tst_EditorPage)
#include "tst_editorpage.moc"
