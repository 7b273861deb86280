/*
 * Exercises the merger page through its public calls and through child widgets found by type,
 * object name or button text. The helpers build MergerItem values, send mouse events to the
 * table's viewport, and look up the summary label and row buttons. Each test builds a fresh page.
 * Tests that depend on row geometry show the page and wait until it is exposed before sending
 * events. Signals are read back with QSignalSpy, and every check runs right after the call or
 * event that caused it, except one QTRY_VERIFY.
 */
#include "ElidedLabel.h"
#include "MergerPage.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace ov;

namespace {

// Sets the row path and the probe info path to the same value. The defaults (0 ms, not valid) give
// an item that has not been probed, which the page shows with dashes.
MergerItem item(const QString& path, qint64 durationMs = 0, bool valid = false)
{
    MergerItem result;
    result.path = path;
    result.info.path = path;
    result.info.durationMs = durationMs;
    result.info.valid = valid;
    return result;
}

// Builds count valid one-second items, so row r holds "Track r+1". For example, row 1 is
// "/music/Track 2.mp3", which rowButtons expects as the preview path.
QList<MergerItem> namedItems(int count)
{
    QList<MergerItem> result;
    for (int i = 0; i < count; ++i)
        result.append(item(QStringLiteral("/music/Track %1.mp3").arg(i + 1), 1000, true));
    return result;
}

// Sends one mouse event to the list's viewport, with the buttons held as a real mouse would.
void mouse(QTableWidget* list, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
           Qt::MouseButtons held)
{
    // Positions are in viewport coordinates, such as those from cellCentre. The global position is
    // derived from them so the event is consistent as a whole.
    QWidget* viewport = list->viewport();
    QMouseEvent event(type, QPointF(pos), QPointF(viewport->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// The centre of a row's cell in the given column, in viewport coordinates.
QPoint cellCentre(QTableWidget* list, int row, int column)
{
    return QPoint(list->columnViewportPosition(column) + list->columnWidth(column) / 2,
                  list->rowViewportPosition(row) + list->rowHeight(row) / 2);
}

// Presses the handle of `row`, moves in steps to `to` and releases there.
void dragHandle(QTableWidget* list, int row, const QPoint& to)
{
    // The press lands in column 0, whose text is the handle character checked in
    // unprobedShowDashes.
    const QPoint from = cellCentre(list, row, 0);
    mouse(list, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // QPoint division rounds, so step * 4 can miss the target; the last move therefore goes
    // exactly to `to`. For example, from (20,15) to (300,135) the step is (70,30), giving moves to
    // (90,45), (160,75), (230,105) and finally (300,135).
    const QPoint step = (to - from) / 4;
    for (int i = 1; i <= 4; ++i)
        mouse(list, QEvent::MouseMove, i == 4 ? to : from + step * i, Qt::NoButton, Qt::LeftButton);
    mouse(list, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The summary line under the list (the drop area has a grey line of its own).
QLabel* summaryOf(QWidget* page)
{
    // Both the summary and a line inside the FileDropArea carry the object name "Muted". The first
    // label whose parent is not that class is taken as the summary.
    const QList<QLabel*> labels = page->findChildren<QLabel*>(QStringLiteral("Muted"));
    for (QLabel* label : labels) {
        if (!label->parentWidget()->inherits("ov::FileDropArea"))
            return label;
    }
    return nullptr;
}

QPushButton* buttonByText(QWidget* page, const QString& text)
{
    // Compares the whole text, so decorated captions such as the Add button must be given exactly.
    // The first match in findChildren order is returned.
    const QList<QPushButton*> buttons = page->findChildren<QPushButton*>();
    for (QPushButton* each : buttons) {
        if (each->text() == text)
            return each;
    }
    return nullptr;
}

QPushButton* cellButton(QTableWidget* list, int row, int column)
{
    // Row buttons sit inside a container set as the cell widget. A row without a cell widget
    // yields nullptr, which rowsGetButtonsWhenShown relies on for rows not yet shown.
    QWidget* cell = list->cellWidget(row, column);
    return cell ? cell->findChild<QPushButton*>() : nullptr;
}

} // namespace

// QTest runs each private slot as a test. Following the _data naming rule,
// namesKeepTheirStart_data feeds its rows to namesKeepTheirStart.
class tst_MergerPage : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void summaryAndReady();
    void unprobedShowDashes();
    void dragMovesByHandle();
    void dragEdges();
    void dragScrollsNearEdges();
    void rowButtons();
    void emptiedListEmptiesTheBar();
    void namesKeepTheirStart_data();
    void namesKeepTheirStart();
    void rowsGetButtonsWhenShown();
    void playingPathMarksOneRow();
    void formatRule();
    void options();
    void runningLocksSettings();
    void orderIndexIsQuietWhenSet();
};

void tst_MergerPage::startsEmpty()
{
    MergerPage page;
    auto* stack = page.findChild<QStackedWidget*>();
    // Stack index 0 is the view shown while the list is empty; index 1 is shown once rows exist.
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(summaryOf(&page)->isHidden());
    QVERIFY(!buttonByText(&page, QStringLiteral("Merge"))->isEnabled());
    QVERIFY(buttonByText(&page, QStringLiteral("Cancel"))->isHidden());
    // Setting an empty list on an empty page must neither switch the stack nor make the page
    // ready.
    page.setItems({});
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(!page.isReady());
}

void tst_MergerPage::summaryAndReady()
{
    // A real file is needed because the size in the summary is not among the fields item() sets,
    // while the file's size on disk matches the expected text.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Song.mp3"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 4.7 * 1024 * 1024 is 4928307.2, truncated to 4928307 bytes, which the summary shows as "4.7
    // MB".
    QVERIFY(file.resize(qint64(4.7 * 1024 * 1024)));
    file.close();

    MergerPage page;
    // 3 min 25 s is 205000 ms, shown as 00:03:25. A single valid file switches to stack page 1 but
    // does not make the page ready.
    page.setItems({item(path, (3 * 60 + 25) * 1000, true)});
    QLabel* summary = summaryOf(&page);
    QVERIFY(!summary->isHidden());
    QCOMPARE(summary->text(), QStringLiteral("\u266B  1 file  \u2022  Total duration: 00:03:25  \u2022  4.7 MB"));
    QCOMPARE(page.findChild<QStackedWidget*>()->currentIndex(), 1);
    QVERIFY(!page.isReady());
    QVERIFY(!buttonByText(&page, QStringLiteral("Merge"))->isEnabled());

    // 1000 + 2000 ms totals 00:00:03. Only the start of the text is compared, so the size part,
    // which depends on b.mp3 that was never written, stays unchecked.
    page.setItems({item(path, 1000, true), item(dir.filePath(QStringLiteral("b.mp3")), 2000, true)});
    QVERIFY(page.isReady());
    QVERIFY(buttonByText(&page, QStringLiteral("Merge"))->isEnabled());
    QVERIFY(summary->text().startsWith(QStringLiteral("\u266B  2 files  \u2022  Total duration: 00:00:03")));

    // One invalid item keeps the page from being ready even with two rows.
    page.setItems({item(path, 1000, true), item(dir.filePath(QStringLiteral("b.mp3")), 0, false)});
    QVERIFY(!page.isReady());
    page.setItems({});
    QVERIFY(summary->isHidden());
    QCOMPARE(page.findChild<QStackedWidget*>()->currentIndex(), 0);
}

void tst_MergerPage::unprobedShowDashes()
{
    MergerPage page;
    // These items are not probed (0 ms, not valid). Column 2 and both summary totals show an em
    // dash, and column 1 holds the bare file name with the full path as its tool tip.
    page.setItems({item(QStringLiteral("/nowhere/a.mp3")), item(QStringLiteral("/nowhere/b.mp3"))});
    QTableWidget* list = page.table();
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->item(0, 2)->text(), QStringLiteral("\u2014"));
    QCOMPARE(list->item(0, 1)->text(), QStringLiteral("a.mp3"));
    QCOMPARE(list->item(0, 1)->toolTip(), QStringLiteral("/nowhere/a.mp3"));
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("\u283F"));
    QCOMPARE(summaryOf(&page)->text(),
             QStringLiteral("\u266B  2 files  \u2022  Total duration: \u2014  \u2022  \u2014"));

    // A probe answer for the same rows updates them in place.
    QList<MergerItem> probed{item(QStringLiteral("/nowhere/a.mp3"), 65000, true),
                             item(QStringLiteral("/nowhere/b.mp3"), 0, true)};
    // Same paths again: the cells are updated and the old `list` pointer stays valid. 65000 ms
    // shows as 00:01:05, while a valid item with 0 ms still shows a dash.
    page.setItems(probed);
    QCOMPARE(list->item(0, 2)->text(), QStringLiteral("00:01:05"));
    QCOMPARE(list->item(1, 2)->text(), QStringLiteral("\u2014"));
}

void tst_MergerPage::dragMovesByHandle()
{
    MergerPage page;
    // Geometry-based events need a laid-out, exposed window, because cellCentre uses real row and
    // column positions.
    page.resize(1100, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.setItems(namedItems(4));
    QTableWidget* list = page.table();
    QSignalSpy moves(&page, &MergerPage::rowMoveRequested);

    // Dropping over row 2 requests the pair (0, 2). Afterwards no selection remains, and any
    // floating card in the viewport is absent or hidden.
    dragHandle(list, 0, cellCentre(list, 2, 1));
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves.first(), (QVariantList{0, 2}));
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(list->viewport()->findChildren<QLabel*>().isEmpty()
            || list->viewport()->findChild<QLabel*>()->isHidden());

    dragHandle(list, 3, cellCentre(list, 1, 1));
    QCOMPARE(moves.count(), 2);
    QCOMPARE(moves.last(), (QVariantList{3, 1}));

    // A press on another column selects the normal way and never drags.
    mouse(list, QEvent::MouseButtonPress, cellCentre(list, 1, 1), Qt::LeftButton, Qt::LeftButton);
    mouse(list, QEvent::MouseMove, cellCentre(list, 3, 1), Qt::NoButton, Qt::LeftButton);
    mouse(list, QEvent::MouseButtonRelease, cellCentre(list, 3, 1), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(moves.count(), 2);
    QVERIFY(!list->selectedItems().isEmpty());
}

void tst_MergerPage::dragEdges()
{
    MergerPage page;
    page.resize(1100, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.setItems(namedItems(3));
    QTableWidget* list = page.table();
    QSignalSpy moves(&page, &MergerPage::rowMoveRequested);

    // Less than 5 pixels: no drag, and the selection is cleared.
    const QPoint handle = cellCentre(list, 1, 0);
    mouse(list, QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton);
    mouse(list, QEvent::MouseMove, handle + QPoint(2, 2), Qt::NoButton, Qt::LeftButton);
    mouse(list, QEvent::MouseButtonRelease, handle + QPoint(2, 2), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(moves.count(), 0);
    QVERIFY(list->selectedItems().isEmpty());

    // On its own row: nothing.
    dragHandle(list, 1, cellCentre(list, 1, 1) + QPoint(0, 20));
    QCOMPARE(moves.count(), 0);

    // Below the last row but inside the list: nothing.
    const int belowRows = list->rowViewportPosition(2) + list->rowHeight(2) + 20;
    QVERIFY(belowRows < list->viewport()->height());
    dragHandle(list, 0, QPoint(100, belowRows));
    QCOMPARE(moves.count(), 0);

    // Below the visible list: to the last place.
    dragHandle(list, 0, QPoint(100, list->viewport()->height() + 30));
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves.first(), (QVariantList{0, 2}));

    // The floating card shows while the drag goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QPoint from = cellCentre(list, 0, 0);
    mouse(list, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(list, QEvent::MouseMove, from + QPoint(0, 30), Qt::NoButton, Qt::LeftButton);
    auto* card = list->viewport()->findChild<QLabel*>();
    QVERIFY(card);
    QVERIFY(card->isVisible());
    // The card is 12 px narrower than the viewport and 6 px shorter than a row. For example, a
    // 1000 px viewport gives a 988 px card.
    QCOMPARE(card->width(), list->viewport()->width() - 12);
    QCOMPARE(card->height(), list->rowHeight(0) - 6);
    mouse(list, QEvent::MouseButtonRelease, from + QPoint(0, 30), Qt::LeftButton, Qt::NoButton);
    // Release hides the card; the pointer is still used, so it is not deleted at once.
    QVERIFY(card->isHidden());
}

void tst_MergerPage::dragScrollsNearEdges()
{
    MergerPage page;
    // Thirty rows in a 700 px page overflow the viewport, giving a scroll range above 3, which the
    // three downward steps below need.
    page.resize(1100, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.setItems(namedItems(30));
    QTableWidget* list = page.table();
    QScrollBar* bar = list->verticalScrollBar();
    QVERIFY(bar->maximum() > 3);

    const QPoint from = cellCentre(list, 0, 0);
    mouse(list, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    const QPoint bottom(from.x(), list->viewport()->height() - 5);
    // Each move within 5 px of the bottom scrolls by one step, synchronously, with no event loop
    // run. Three moves give a value of 3; one move near the top then brings it back to 2.
    for (int i = 0; i < 3; ++i)
        mouse(list, QEvent::MouseMove, bottom, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(bar->value(), 3);
    const QPoint top(from.x(), 5);
    mouse(list, QEvent::MouseMove, top, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(bar->value(), 2);
    mouse(list, QEvent::MouseButtonRelease, top, Qt::LeftButton, Qt::NoButton);
}

void tst_MergerPage::rowButtons()
{
    MergerPage page;
    page.setItems(namedItems(3));
    QTableWidget* list = page.table();
    QSignalSpy removes(&page, &MergerPage::removeRowRequested);
    QSignalSpy previews(&page, &MergerPage::previewRequested);
    // Column 4 holds the remove button, which reports the row index; column 3 holds the preview
    // button, which reports the row's path.
    cellButton(list, 2, 4)->click();
    QCOMPARE(removes.count(), 1);
    QCOMPARE(removes.first().first().toInt(), 2);
    cellButton(list, 1, 3)->click();
    QCOMPARE(previews.count(), 1);
    QCOMPARE(previews.first().first().toString(), QStringLiteral("/music/Track 2.mp3"));
    QCOMPARE(cellButton(list, 1, 3)->toolTip(), QStringLiteral("Play preview"));
}

// Emptied (Clear All, the last row removed, every file refused), the list has nothing merged:
// the last merge's full bar goes. While a merge runs, its own progress stays.
void tst_MergerPage::emptiedListEmptiesTheBar()
{
    MergerPage page;
    // The bar counts in thousandths: setProgress(1.0) gives 1000 and 0.4 gives 400.
    auto* bar = page.findChild<QProgressBar*>();
    page.setItems(namedItems(3));
    page.setProgress(1.0);
    // Shrinking to two rows keeps the full bar; only an empty list resets it to 0.
    page.setItems(namedItems(2));
    QCOMPARE(bar->value(), 1000);
    page.setItems({});
    QCOMPARE(bar->value(), 0);

    page.setItems(namedItems(2));
    page.setRunning(true);
    page.setProgress(0.4);
    // While a merge runs, emptying the list leaves its progress at 400.
    page.setItems({});
    QCOMPARE(bar->value(), 400);
}

void tst_MergerPage::namesKeepTheirStart_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// A name wider than its column is shortened in the middle, so its start and its extension
// stay, in an Arabic page too; a short name shows whole; the tool tip holds the path.
void tst_MergerPage::namesKeepTheirStart()
{
    QFETCH(Qt::LayoutDirection, direction);
    MergerPage page;
    page.setLayoutDirection(direction);
    const QString longPath = QStringLiteral("/music/Ein_sehr_langer_Dateiname_fuer_den_Editor_Test.wav");
    page.setItems({item(longPath, 5000, true), item(QStringLiteral("/music/noise.wav"), 4000, true)});
    // At 760 px wide, the long name no longer fits column 1, which forces elision.
    page.resize(760, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTableWidget* list = page.table();

    const auto nameLabel = [list](int row) {
        QWidget* cell = list->indexWidget(list->model()->index(row, 1));
        return cell ? cell->findChild<ElidedLabel*>() : nullptr;
    };
    ElidedLabel* longName = nameLabel(0);
    ElidedLabel* shortName = nameLabel(1);
    QVERIFY(longName && shortName);
    QCOMPARE(longName->toolTip(), longPath);
    QCOMPARE(longName->text(), QStringLiteral("Ein_sehr_langer_Dateiname_fuer_den_Editor_Test.wav"));
    // Polls with the event loop running, because eliding follows layout after the page is shown.
    QTRY_VERIFY(longName->isElided());
    const QString shown = longName->shownText();
    QVERIFY2(shown.startsWith(QLatin1String("Ein_")) && shown.endsWith(QLatin1String(".wav")), qPrintable(shown));
    // The shortened Latin name keeps a left-to-right direction even on a right-to-left page.
    QCOMPARE(ElidedLabel::textDirection(shown, direction), Qt::LeftToRight);
    QVERIFY(!shortName->isElided());
    // The label has the whole cell but the icon, on the page's side.
    const QRect cell = list->visualRect(list->model()->index(0, 1));
    // The label's container covers the whole visual rect of the name cell.
    QVERIFY2(longName->parentWidget()->geometry() == cell,
             qPrintable(QStringLiteral("%1 px of %2").arg(longName->parentWidget()->width()).arg(cell.width())));
}

void tst_MergerPage::rowsGetButtonsWhenShown()
{
    MergerPage page;
    page.resize(1100, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // With 200 rows, only rows in view get cell widgets, so row 199 has none yet.
    page.setItems(namedItems(200));
    QTableWidget* list = page.table();
    QVERIFY(cellButton(list, 0, 3));
    QVERIFY(!cellButton(list, 199, 3));
    // The playing path is set before row 199 has buttons, so buttons created later must still show
    // "Stop preview".
    page.setPlayingPath(QStringLiteral("/music/Track 200.mp3"));
    // Scrolling to the bottom creates row 199's buttons right away, with no event loop run.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QVERIFY(cellButton(list, 199, 4));
    QCOMPARE(cellButton(list, 199, 3)->toolTip(), QStringLiteral("Stop preview"));
    QSignalSpy removes(&page, &MergerPage::removeRowRequested);
    cellButton(list, 199, 4)->click();
    // A button created later still reports its own row, 199.
    QCOMPARE(removes.first().first().toInt(), 199);
}

void tst_MergerPage::playingPathMarksOneRow()
{
    MergerPage page;
    page.setItems(namedItems(3));
    QTableWidget* list = page.table();
    page.setPlayingPath(QStringLiteral("/music/Track 2.mp3"));
    QCOMPARE(cellButton(list, 0, 3)->toolTip(), QStringLiteral("Play preview"));
    QCOMPARE(cellButton(list, 1, 3)->toolTip(), QStringLiteral("Stop preview"));
    QCOMPARE(cellButton(list, 1, 3)->accessibleName(), QStringLiteral("Stop preview"));
    // Exact comparison: another letter case is another file.
    page.setPlayingPath(QStringLiteral("/music/track 2.mp3"));
    QCOMPARE(cellButton(list, 1, 3)->toolTip(), QStringLiteral("Play preview"));
    // A rebuilt list keeps the mark.
    page.setPlayingPath(QStringLiteral("/music/Track 3.mp3"));
    // After a rebuild with four items, Track 3 sits at row 2 and is still marked.
    page.setItems(namedItems(4));
    QCOMPARE(cellButton(list, 2, 3)->toolTip(), QStringLiteral("Stop preview"));
    // An empty path clears the mark from every row.
    page.setPlayingPath(QString());
    for (int row = 0; row < list->rowCount(); ++row)
        QCOMPARE(cellButton(list, row, 3)->toolTip(), QStringLiteral("Play preview"));
}

void tst_MergerPage::formatRule()
{
    MergerPage page;
    const QList<QComboBox*> combos = page.findChildren<QComboBox*>();
    // The combos are picked by position in findChildren's result: 0 order, 1 format, 2 quality, 3
    // sample rate.
    QComboBox* format = combos.at(1);
    QComboBox* quality = combos.at(2);
    QComboBox* rate = combos.at(3);
    // OPUS forces 48000 Hz and disables the rate box. Back on MP3 the box is enabled again but
    // keeps 48000.
    format->setCurrentText(QStringLiteral("OPUS"));
    QCOMPARE(rate->currentText(), QStringLiteral("48000 Hz"));
    QVERIFY(!rate->isEnabled());
    QCOMPARE(page.options().sampleRate, 48000);
    format->setCurrentText(QStringLiteral("MP3"));
    QVERIFY(rate->isEnabled());
    QCOMPARE(rate->currentText(), QStringLiteral("48000 Hz"));
    // Index 1 is 320 kbps. WAV and FLAC disable the quality box, yet options() still reports the
    // kept 320.
    quality->setCurrentIndex(1);
    for (const char* lossless : {"WAV", "FLAC"}) {
        format->setCurrentText(QString::fromLatin1(lossless));
        QVERIFY(!quality->isEnabled());
        QCOMPARE(page.options().bitrateKbps, 320);
    }
    format->setCurrentText(QStringLiteral("OGG"));
    QVERIFY(quality->isEnabled());
}

void tst_MergerPage::options()
{
    MergerPage page;
    MergerOptions first = page.options();
    QCOMPARE(first.format, QStringLiteral("MP3"));
    // Index 0 of the quality and rate boxes maps to 0 in the options, as the tables below confirm.
    QCOMPARE(first.bitrateKbps, 0);
    QCOMPARE(first.sampleRate, 0);
    QCOMPARE(first.outputName, QStringLiteral("Merged Audio"));
    QVERIFY(!first.overwrite);

    const QList<QComboBox*> combos = page.findChildren<QComboBox*>();
    static const int kbps[] = {0, 320, 192, 128};
    for (int i = 0; i < 4; ++i) {
        combos.at(2)->setCurrentIndex(i);
        QCOMPARE(page.options().bitrateKbps, kbps[i]);
    }
    static const int rates[] = {0, 44100, 48000, 32000};
    for (int i = 0; i < 4; ++i) {
        combos.at(3)->setCurrentIndex(i);
        QCOMPARE(page.options().sampleRate, rates[i]);
    }
    // The output name is trimmed, and a blank name falls back to "Merged Audio". The default
    // folder is returned exactly as given, spaces included.
    page.findChild<QLineEdit*>()->setText(QStringLiteral("   "));
    QCOMPARE(page.options().outputName, QStringLiteral("Merged Audio"));
    page.findChild<QLineEdit*>()->setText(QStringLiteral("  Mix  "));
    QCOMPARE(page.options().outputName, QStringLiteral("Mix"));
    page.setDefaultOutputFolder(QStringLiteral("  /tmp/out  "));
    QCOMPARE(page.options().outputFolder, QStringLiteral("  /tmp/out  "));
}

void tst_MergerPage::runningLocksSettings()
{
    MergerPage page;
    page.setItems(namedItems(2));
    // 0.4567 becomes 457 because 456.7 is rounded, not truncated.
    page.setProgress(0.4567);
    page.setRunning(true);
    QVERIFY(!buttonByText(&page, QStringLiteral("Merge"))->isEnabled());
    QVERIFY(!buttonByText(&page, QStringLiteral("Cancel"))->isHidden());
    QVERIFY(!page.table()->isEnabled());
    for (QComboBox* combo : page.findChildren<QComboBox*>())
        QVERIFY(!combo->isEnabled());
    // While running, Merge, the table and every combo are locked, but Add and Clear All stay
    // enabled.
    QVERIFY(buttonByText(&page, QStringLiteral("\uFF0B  Add  \u25BE"))->isEnabled());
    QVERIFY(buttonByText(&page, QStringLiteral("Clear All"))->isEnabled());
    QCOMPARE(page.findChild<QProgressBar*>()->value(), 457);

    page.setRunning(false);
    // With two valid items the page is ready again, so Merge is re-enabled; the progress value
    // stays.
    QVERIFY(buttonByText(&page, QStringLiteral("Merge"))->isEnabled());
    QVERIFY(buttonByText(&page, QStringLiteral("Cancel"))->isHidden());
    QVERIFY(page.table()->isEnabled());
    QCOMPARE(page.findChild<QProgressBar*>()->value(), 457);
}

void tst_MergerPage::orderIndexIsQuietWhenSet()
{
    MergerPage page;
    QSignalSpy changes(&page, &MergerPage::mergeOrderChanged);
    // A programmatic set emits nothing, and index 1 shows "Manual". A change through the combo
    // itself emits its new index.
    page.setMergeOrderIndex(1);
    QCOMPARE(changes.count(), 0);
    QComboBox* order = page.findChildren<QComboBox*>().at(0);
    QCOMPARE(order->currentText(), QStringLiteral("Manual"));
    order->setCurrentIndex(3);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().toInt(), 3);
    QCOMPARE(order->currentText(), QStringLiteral("File Name Z\u2013A"));
}

// QTEST_MAIN creates the application object the widgets need and runs every slot. The .moc include
// is required because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tst_MergerPage)
#include "tst_mergerpage.moc"
