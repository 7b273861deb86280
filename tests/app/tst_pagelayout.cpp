#include "CompressorFileRow.h"
#include "CompressorPage.h"
#include "ConverterPage.h"
#include "ConverterProtectedFilesDialog.h"
#include "EditorPage.h"
#include "EditorWaveform.h"
#include "ElidedLabel.h"
#include "EnhancerPage.h"
#include "ExtractorPage.h"
#include "FailureText.h"
#include "FileDropArea.h"
#include "HomePage.h"
#include "MainWindow.h"
#include "MergerPage.h"
#include "PathSelector.h"
#include "PlaybackUnavailableNote.h"
#include "ModuleRegistry.h"
#include "NavigationSidebar.h"
#include "TestServices.h"
#include "Theme.h"
#include "TitleBar.h"
#include "ToolModuleBase.h"
#include "TranslationLoader.h"
#include "TrimmerPage.h"
#include "UiUtils.h"
#include "VocalsPage.h"
#include "TestWait.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace ov;

namespace {

const char* const pageIds[] = {"home", "settings", "converter", "compressor", "extractor",
                               "merger", "trimmer", "editor", "vocals_extractor",
                               "voice_enhancer"};

// The main window with every tool, shown at the size asked for (its own when none is given).
struct ShownWindow {
    explicit ShownWindow(QSize size = {})
        : registry(services.bundle()), window(&registry, services.taskManager.get())
    {
        // Every page at once, as a user finds them once the window has built them.
        for (ToolModuleBase* module : registry.modules())
            module->page();
        if (size.isValid())
            window.resize(size);
        window.show();
    }
    test::TestServices services;
    ModuleRegistry registry;
    MainWindow window;
};

QString describe(const QWidget* widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += QLatin1Char('#') + widget->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text += QStringLiteral(" \"%1\"").arg(label->text().left(30));
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text += QStringLiteral(" \"%1\"").arg(button->text().left(30));
    return text;
}

// Rows that rearrange into two lines for the room they are given ask their card for the
// height anew: a page settles over a few turns of the event loop.
void settleLayouts()
{
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
}

bool isScrollViewport(const QWidget* widget)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget;
}

// What a user would see as broken: two visible siblings drawn over each other, or a visible
// widget reaching past its parent (so it is cut off). Content inside a scroll area's viewport
// is exempt from the second rule, since it scrolls into view. Widgets that let the mouse
// through are drawn over others on purpose (frames, borders).
QStringList layoutFaults(const QWidget* root)
{
    QStringList faults;
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    QList<const QWidget*> parents{root};
    for (const QWidget* each : all)
        parents.append(each);
    for (const QWidget* parent : std::as_const(parents)) {
        if (!parent->isVisible() || parent->isWindow() != (parent == root))
            continue;
        QList<const QWidget*> children;
        for (QObject* object : parent->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child || child->isWindow() || !child->isVisible()
                || child->testAttribute(Qt::WA_TransparentForMouseEvents)
                || child->geometry().isEmpty())
                continue;
            children.append(child);
        }
        for (int i = 0; i < children.size(); ++i) {
            const QWidget* child = children.at(i);
            if (!isScrollViewport(parent) && !parent->rect().contains(child->geometry()))
                faults.append(QStringLiteral("%1 cut off in %2").arg(describe(child), describe(parent)));
            for (int j = i + 1; j < children.size(); ++j) {
                if (child->geometry().intersects(children.at(j)->geometry()))
                    faults.append(QStringLiteral("%1 over %2").arg(describe(child),
                                                                   describe(children.at(j))));
            }
        }
    }
    return faults;
}

// Combo boxes with a choice that does not fit their text field ("Same as Sou..."): not only
// the current one, since the user may pick any.
QStringList clippedCombos(const QWidget* root)
{
    QStringList faults;
    const QList<QComboBox*> combos = root->findChildren<QComboBox*>();
    for (QComboBox* combo : combos) {
        if (!combo->isVisible() || combo->currentText().isEmpty())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.currentText = combo->currentText();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > field.width())
                faults.append(QStringLiteral("%1 \"%2\"").arg(describe(combo), combo->itemText(i)));
        }
    }
    return faults;
}

// Labels whose text is cut: one-line labels narrower than their text, wrapping labels lower
// than their lines. One-line labels that are meant to give way (ignored width, or an
// explicit minimum below their text) are left out.
QStringList clippedLabels(const QWidget* root)
{
    QStringList faults;
    const QList<QLabel*> labels = root->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        // A wrapping label is cut when it is lower than its lines at its width.
        if (label->isVisible() && label->wordWrap() && !label->text().isEmpty()
            && label->height() < label->heightForWidth(label->width())) {
            faults.append(QStringLiteral("%1 (%2 px high < %3)")
                              .arg(describe(label))
                              .arg(label->height())
                              .arg(label->heightForWidth(label->width())));
            continue;
        }
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty()
            || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())
            || label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored
            || label->minimumWidth() > 0 || label->minimumSizeHint().width() <= 0)
            continue;
        if (label->width() < label->minimumSizeHint().width())
            faults.append(QStringLiteral("%1 (%2 < %3)")
                              .arg(describe(label))
                              .arg(label->width())
                              .arg(label->minimumSizeHint().width()));
    }
    return faults;
}

// Buttons narrower than their text and icon ("Stummscha..."), fixed widths included.
QStringList clippedButtons(const QWidget* root)
{
    QStringList faults;
    const QList<QPushButton*> buttons = root->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        if (button->width() < button->sizeHint().width())
            faults.append(QStringLiteral("%1 (%2 < %3)")
                              .arg(describe(button))
                              .arg(button->width())
                              .arg(button->sizeHint().width()));
    }
    return faults;
}

// What a user sees wrong on one page of the window, as the checks above find it. A page may
// scroll down, never sideways: a narrow page stacks its columns or lets its rows take two
// lines. That holds for every scroll area of the page, the one that carries it (whatever the
// page names it) and those of its views (the loaded Editor's went unchecked).
QStringList pageFaults(const QWidget* window, const QWidget* page, bool withCombos)
{
    QStringList faults = layoutFaults(window);
    for (const QScrollArea* scroll : page->findChildren<QScrollArea*>()) {
        if (scroll->isVisible() && scroll->horizontalScrollBar()->maximum() > 0)
            faults.append(QStringLiteral("%1 scrolls sideways by %2 px")
                              .arg(describe(scroll))
                              .arg(scroll->horizontalScrollBar()->maximum()));
    }
    faults += clippedLabels(page);
    faults += clippedButtons(page);
    if (withCombos)
        faults += clippedCombos(page);
    return faults;
}

const char* const allLanguages[] = {"en", "de", "ar", "es", "fr", "it", "ja", "ko", "nl", "pt",
                                    "tr", "zh_TW"};

// One row per language the program speaks, in a column "language".
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const char* language : allLanguages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Whole on screen: not cut by its parents (a scroll area's viewport among them) nor covered.
bool wholeInView(const QWidget* widget)
{
    return widget->isVisible() && widget->visibleRegion().boundingRect() == widget->rect();
}

// WCAG's contrast ratio of two colours (1 for equal ones, 21 for black on white).
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
               + 0.0722 * channel(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast any pixel of the widget, as drawn in its window, has to `background`.
double strongestContrast(QWidget* widget, const QColor& background)
{
    const QImage image = widget->grab().toImage();
    double strongest = 1.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, contrast(image.pixelColor(x, y), background));
    }
    return strongest;
}

// What a cell of a row needs across: a label its whole text, a widget of fixed width that
// width, a box what its layout holds at the least.
int cellNeed(const QWidget* widget)
{
    if (!widget || !widget->isVisibleTo(widget->parentWidget()))
        return 0;
    if (const auto* elided = qobject_cast<const ElidedLabel*>(widget))
        return elided->neededWidth();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->sizeHint().width();
    if (widget->minimumWidth() == widget->maximumWidth())
        return widget->width();
    if (widget->layout())
        return widget->layout()->minimumSize().width();
    return widget->sizeHint().width();
}

// One list of a page: its rows, and the room its columns leave unused, which the column of
// names could have had.
struct RowList
{
    QList<QWidget*> rows;
    // A table whose stretching column holds names that the list draws itself, not a label.
    const QTableWidget* table = nullptr;
    int nameColumn = -1;
    int spare = 0;
    QStringList spareColumns; // "column 3: 5 px", for the report

    void addSpare(int column, int width, int need)
    {
        if (width <= need)
            return;
        spare += width - need;
        spareColumns.append(QStringLiteral("column %1: %2 px").arg(column).arg(width - need));
    }
};

// The Compressor's rows share their columns with the list header: a column's need is the
// most that its heading or any row's cell needs.
RowList compressorRows(QWidget* page)
{
    RowList list;
    auto* header = page->findChild<QFrame*>(QStringLiteral("CompressorListHeader"));
    QList<QGridLayout*> grids{qobject_cast<QGridLayout*>(header->layout())};
    for (CompressorFileRow* row : page->findChildren<CompressorFileRow*>()) {
        list.rows.append(row);
        grids.append(qobject_cast<QGridLayout*>(row->layout()));
    }
    if (list.rows.isEmpty())
        return list;
    QGridLayout* first = grids.at(1);
    for (int column = 0; column < first->columnCount(); ++column) {
        if (first->columnStretch(column) > 0)
            continue;
        int need = 0;
        for (QGridLayout* grid : std::as_const(grids)) {
            if (QLayoutItem* item = grid->itemAtPosition(0, column))
                need = std::max(need, cellNeed(item->widget()));
        }
        list.addSpare(column, first->cellRect(0, column).width(), need);
    }
    return list;
}

// A table's fixed columns against their headings and cells; the stretching column is the
// names'.
RowList tableRows(QTableWidget* table)
{
    RowList list;
    QHeaderView* header = table->horizontalHeader();
    list.table = table;
    for (int column = 0; column < table->columnCount(); ++column) {
        if (!table->isColumnHidden(column) && header->sectionResizeMode(column) == QHeaderView::Stretch)
            list.nameColumn = column;
    }
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (QWidget* cell = table->cellWidget(row, column))
                list.rows.append(cell);
        }
    }
    for (int column = 0; column < table->columnCount(); ++column) {
        if (table->isColumnHidden(column) || column == list.nameColumn)
            continue;
        // A heading needs its words and a little air on either side, not all the padding its
        // section is given: a centred heading over a narrow button wider than its words takes
        // the names' room.
        constexpr int kHeadingAirPx = 8;
        const QTableWidgetItem* heading = table->horizontalHeaderItem(column);
        int need = heading && !heading->text().isEmpty()
                       ? header->fontMetrics().horizontalAdvance(heading->text()) + 2 * kHeadingAirPx
                       : 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (QWidget* cell = table->cellWidget(row, column))
                need = std::max(need, cellNeed(cell));
            else if (table->item(row, column) && !table->item(row, column)->text().isEmpty())
                need = std::max(need, static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column));
        }
        list.addSpare(column, table->columnWidth(column), need);
    }
    return list;
}

// Row texts a user finds cut: a plain label narrower than its text (cut without "…"), or an
// elided one whose row has the room it lacks in its other columns. In a right-to-left
// interface a Latin file name keeps its start. A name that a table draws itself, wider than
// its column, is cut by the table's own rules (wrapped, or shortened at the page's side).
QStringList cutRowTexts(const RowList& list)
{
    QStringList faults;
    if (const QTableWidget* table = list.table; table && list.nameColumn >= 0) {
        for (int row = 0; row < table->rowCount(); ++row) {
            const QTableWidgetItem* item = table->item(row, list.nameColumn);
            if (!item || item->text().isEmpty() || table->indexWidget(table->model()->index(row, list.nameColumn)))
                continue;
            const int need = table->fontMetrics().horizontalAdvance(item->text())
                             + (item->icon().isNull() ? 0 : table->iconSize().width() + 8);
            if (need > table->columnWidth(list.nameColumn))
                faults.append(QStringLiteral("\"%1\" drawn by the list in %2 px of the %3 it needs (%4 px unused elsewhere)")
                                  .arg(item->text())
                                  .arg(table->columnWidth(list.nameColumn))
                                  .arg(need)
                                  .arg(list.spare));
        }
    }
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    for (const QWidget* row : list.rows) {
        for (const QLabel* label : row->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const auto* elided = qobject_cast<const ElidedLabel*>(label);
            if (!elided) {
                if (label->width() < label->sizeHint().width())
                    faults.append(QStringLiteral("\"%1\" cut without an ellipsis: %2 px of %3")
                                      .arg(label->text())
                                      .arg(label->width())
                                      .arg(label->sizeHint().width()));
                continue;
            }
            if (!elided->isElided())
                continue;
            const int lacking = elided->neededWidth() - elided->width();
            if (lacking <= list.spare)
                faults.append(QStringLiteral("\"%1\" shown as \"%2\": it lacks %3 px, the row leaves %4 unused (%5)")
                                  .arg(elided->text(), elided->shownText())
                                  .arg(lacking)
                                  .arg(list.spare)
                                  .arg(list.spareColumns.join(u", ")));
            const QString shown = elided->shownText();
            if (rightToLeft && elided->elideMode() != Qt::ElideLeft
                && ElidedLabel::textDirection(elided->text(), Qt::RightToLeft) == Qt::LeftToRight
                && (!shown.startsWith(elided->text().left(2))
                    || ElidedLabel::textDirection(shown, Qt::RightToLeft) != Qt::LeftToRight))
                faults.append(QStringLiteral("\"%1\" loses its start: \"%2\"").arg(elided->text(), shown));
        }
    }
    return faults;
}

MediaInfo streamInfo(const QString& path, int channels, int sampleRate, qint64 bitRate, qint64 sizeBytes,
                     qint64 durationMs)
{
    MediaInfo info;
    info.valid = true;
    info.path = path;
    info.fileName = QFileInfo(path).fileName();
    info.durationMs = durationMs;
    info.sizeBytes = sizeBytes;
    AudioStreamInfo stream;
    stream.codecName = QStringLiteral("mp3");
    stream.channels = channels;
    stream.sampleRate = sampleRate;
    stream.bitRate = bitRate;
    info.audioStreams.append(stream);
    return info;
}

const char kLongName[] = "/tmp/A rather long song title - Artist name (Live).mp3";
const char kGermanName[] = "/tmp/Ein_sehr_langer_Dateiname_fuer_den_Editor_Test.wav";
const char kUnreadable[] = "[mp3 @ 0x5581d2c0] Failed to read frame size: Could not seek to 1077.\n"
                           "/tmp/text.mp3: Invalid argument";
const char kNothingEncoded[] = "Output file is empty, nothing was encoded";

// The three lists as a user has them after a batch: done, ready, unreadable and failed files
// side by side, with their words in the language in force.
void fillRows(MainWindow& window)
{
    const QString longName = QLatin1String(kLongName);
    const QString germanName = QLatin1String(kGermanName);

    auto* compressor = window.findChild<CompressorPage*>();
    const auto compressed = [compressor](const QString& path, const MediaInfo& info, const char* status,
                                         double progress, const QString& failure = QString()) {
        CompressorItem item;
        item.path = path;
        item.info = info;
        item.status = QLatin1String(status);
        item.progress = progress;
        item.failure = failure;
        compressor->upsertItem(item);
    };
    compressed(longName, streamInfo(longName, 2, 44100, 192000, 145493, 6000), "Done", 1.0);
    compressed(germanName, streamInfo(germanName, 2, 48000, 1536000, 960078, 5000), "Ready", 0.0);
    compressed(QStringLiteral("/tmp/mono.wav"), streamInfo(QStringLiteral("/tmp/mono.wav"), 1, 22050, 352800, 176478, 4000),
               "Ready", 0.0);
    // The widest sizes and savings the columns are made for: a large recording, a long one
    // and a small one that grows.
    compressed(QStringLiteral("/tmp/big.wav"),
               streamInfo(QStringLiteral("/tmp/big.wav"), 2, 44100, 1411200, qint64(1023.9 * 1024 * 1024), 60000),
               "Ready", 0.0);
    compressed(QStringLiteral("/tmp/audiobook.mp3"),
               streamInfo(QStringLiteral("/tmp/audiobook.mp3"), 2, 44100, 256000, qint64(2047.8 * 1024 * 1024),
                          qint64(1023.9 * 1024 * 1024) / 16 + 1),
               "Ready", 0.0);
    compressed(QStringLiteral("/tmp/jingle.mp3"),
               streamInfo(QStringLiteral("/tmp/jingle.mp3"), 1, 8000, 8000, 95000, 60000), "Ready", 0.0);
    MediaInfo unreadable;
    unreadable.path = QStringLiteral("/tmp/text.mp3");
    unreadable.errorMessage = QLatin1String(kUnreadable);
    compressed(unreadable.path, unreadable, "Unsupported", 0.0);
    compressed(QStringLiteral("/tmp/zero.wav"), streamInfo(QStringLiteral("/tmp/zero.wav"), 2, 44100, 1411200, 44, 0),
               "Failed", 1.0, QLatin1String(kNothingEncoded));

    // Every status word the Converter can show, as its status column is made for them all.
    auto* converter = window.findChild<ConverterPage*>();
    const struct
    {
        const char* path;
        const char* status;
        double progress;
        bool probed;
    } converted[] = {
        {kLongName, "Done", 1.0, true},
        {kGermanName, "Converting", 0.4, true},
        {"/tmp/noise.wav", "Ready", 0.0, true},
        {"/tmp/song.flac", "Queued", 0.0, true},
        {"/tmp/text.mp3", "Unsupported", 0.0, false},
        {"/tmp/zero.wav", "Failed", 1.0, true},
        {"/tmp/store.m4p", "DRM Protected", 0.0, true},
        {"/tmp/later.ogg", "Cancelled", 0.2, true},
        {"/tmp/again.mp3", "Skipped", 0.0, true},
        {"/tmp/new.opus", "Analyzing", 0.0, false},
    };
    for (const auto& entry : converted) {
        ConverterItem item;
        item.path = QLatin1String(entry.path);
        if (entry.probed)
            item.info = streamInfo(item.path, 2, 44100, 192000, 145493, 6000);
        item.status = QLatin1String(entry.status);
        item.progress = entry.progress;
        converter->upsertItem(item);
    }
    const FailureText notAudio = FailureText::explainProbe(QLatin1String(kUnreadable));
    converter->setItemFailure(QStringLiteral("/tmp/text.mp3"), notAudio.text, notAudio.details);
    const FailureText empty = FailureText::explain(QLatin1String(kNothingEncoded));
    converter->setItemFailure(QStringLiteral("/tmp/zero.wav"), empty.text, empty.details);

    QList<MergerItem> merged;
    // Names a few pixels longer than the room a wide Duration or Preview heading leaves them
    // at 900 x 600.
    for (const QString& path : {longName, germanName, QStringLiteral("/tmp/noise.wav"), QStringLiteral("/tmp/song.flac"),
                                QStringLiteral("/tmp/Interview part 2.wav"),
                                QStringLiteral("/tmp/01 Morning Walk (Live).wav")})
        merged.append({path, streamInfo(path, 2, 44100, 192000, 145493, 215000)});
    window.findChild<MergerPage*>()->setItems(merged);
}

MediaInfo videoInfo()
{
    MediaInfo info;
    info.valid = true;
    info.path = QStringLiteral("/tmp/A very long holiday video name with two tracks.mkv");
    info.fileName = QStringLiteral("A very long holiday video name with two tracks.mkv");
    info.durationMs = 8000;
    info.width = 640;
    info.height = 360;
    info.sizeBytes = 188900;
    for (int ordinal : {0, 1}) {
        AudioStreamInfo stream;
        stream.ordinal = ordinal;
        stream.codecName = QStringLiteral("aac");
        stream.channels = 2;
        stream.sampleRate = 44100;
        info.audioStreams.append(stream);
    }
    return info;
}

MediaInfo songInfo(const QString& fileName, qint64 durationMs)
{
    MediaInfo info;
    info.valid = true;
    info.path = QStringLiteral("/tmp/") + fileName;
    info.fileName = fileName;
    info.durationMs = durationMs;
    info.sizeBytes = 4 * 1024 * 1024;
    AudioStreamInfo stream;
    stream.codecName = QStringLiteral("mp3");
    stream.channels = 2;
    stream.sampleRate = 44100;
    info.audioStreams.append(stream);
    return info;
}

// A few hundred peaks of a tone that swells and fades.
WaveformData peaks(qint64 durationMs)
{
    WaveformData data;
    data.durationMs = durationMs;
    for (int i = 0; i < 400; ++i) {
        const float level = 0.2f + 0.7f * float(std::abs(std::sin(i / 37.0)));
        data.minimums.append(-level);
        data.maximums.append(level);
    }
    return data;
}

// What the player says where GStreamer could not start, in the language in force: the longest
// it says it, with GStreamer's own words in it.
QString playbackUnavailableText()
{
    return QCoreApplication::translate("ov::MediaPlayerService", "Playback is not available: %1")
        .arg(QCoreApplication::translate("ov::MediaPlayerService", "GStreamer could not start (%1).")
                 .arg(QStringLiteral("the registry cannot be written")));
}

} // namespace

class tst_PageLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void pagesFit_data();
    void pagesFit();
    void loadedEditorFitsEveryLanguage_data();
    void loadedEditorFitsEveryLanguage();
    void editorWithEditsKeepsNameAndMark_data();
    void editorWithEditsKeepsNameAndMark();
    void editorPlaybackNoteInView_data();
    void editorPlaybackNoteInView();
    void editorTransportKeepsItsSize_data();
    void editorTransportKeepsItsSize();
    void mergerSettingsReachable_data();
    void mergerSettingsReachable();
    void rowTextsUseTheRoom_data();
    void rowTextsUseTheRoom();
    void startButtonsInViewAtNormalSize_data();
    void startButtonsInViewAtNormalSize();
    void mainActionsInViewAtFirstSize_data();
    void mainActionsInViewAtFirstSize();
    void protectedFilesDialogFits_data();
    void protectedFilesDialogFits();
    void toolbarButtonsShareOneHeight();
    void aboutOkButtonKeepsItsSize();
    void rightToLeftMirrorsArrowsAndActiveBar();

private:
    void useLanguage(const QString& code);
    void fill(MainWindow& window);

    QTemporaryDir settingsDir;
    std::unique_ptr<QTranslator> translator;
};

void tst_PageLayout::initTestCase()
{
    QVERIFY(test::isolateSettings(settingsDir));
    Theme::apply();
    QVERIFY(!qApp->styleSheet().isEmpty());
}

void tst_PageLayout::cleanup()
{
    useLanguage(QStringLiteral("en"));
}

void tst_PageLayout::useLanguage(const QString& code)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
    if (code != QLatin1String("en")) {
        translator = std::make_unique<QTranslator>();
        QVERIFY(TranslationLoader::loadLanguage(*translator, QString(), code));
        QCoreApplication::installTranslator(translator.get());
    }
    QGuiApplication::setLayoutDirection(code == QLatin1String("ar") ? Qt::RightToLeft
                                                                    : Qt::LeftToRight);
}

// The pages as a user has them after adding files: rows in the lists, a video loaded.
void tst_PageLayout::fill(MainWindow& window)
{
    auto* converter = window.findChild<ConverterPage*>();
    auto* compressor = window.findChild<CompressorPage*>();
    for (const char* name : {"A rather long song title - Artist name (Live).mp3", "b.wav"}) {
        ConverterItem item;
        item.path = QStringLiteral("/tmp/") + QLatin1String(name);
        item.status = QStringLiteral("Ready");
        converter->upsertItem(item);
        CompressorItem compressed;
        compressed.path = item.path;
        compressed.status = QStringLiteral("Ready");
        compressor->upsertItem(compressed);
    }
    auto* extractor = window.findChild<ExtractorPage*>();
    extractor->showLoaded(videoInfo());
    extractor->setImportReady();

    const QString longName = QStringLiteral("A rather long song title - Artist name (Live).mp3");
    QList<MergerItem> merged;
    for (const QString& name : {longName, QStringLiteral("b.wav"), QStringLiteral("c.flac")})
        merged.append({QStringLiteral("/tmp/") + name, songInfo(name, 215000)});
    window.findChild<MergerPage*>()->setItems(merged);

    const MediaInfo song = songInfo(longName, 215000);
    auto* editor = window.findChild<EditorPage*>();
    editor->showLoaded(song);
    editor->setWaveform(peaks(song.durationMs));

    auto* trimmer = window.findChild<TrimmerPage*>();
    trimmer->showLoaded(song);
    trimmer->setWaveform(peaks(song.durationMs));

    auto* enhancer = window.findChild<EnhancerPage*>();
    for (const QString& name : {longName, QStringLiteral("interview.wav")}) {
        EnhancerQueueItem item;
        item.path = QStringLiteral("/tmp/") + name;
        item.info = songInfo(name, 215000);
        item.status = QStringLiteral("Ready");
        enhancer->upsertItem(item);
        if (name == longName)
            enhancer->showSelected(item);
    }
    enhancer->setSourceWaveform(peaks(song.durationMs));

    auto* vocals = window.findChild<VocalsPage*>();
    vocals->showLoaded(song);
    vocals->setSourceWaveform(peaks(song.durationMs));
}

void tst_PageLayout::pagesFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<bool>("filled");
    // The whole size range in English, the longest language and the right-to-left one; the
    // others at the normal window size, where a user sees them.
    for (const char* language : {"en", "de", "ar", "es", "fr", "it", "ja", "ko", "nl", "pt",
                                 "tr", "zh_TW"}) {
        const bool wholeRange = QByteArray(language) == "en" || QByteArray(language) == "de"
                                || QByteArray(language) == "ar";
        const QList<QSize> sizes = wholeRange
                                       ? QList<QSize>{QSize(900, 600), QSize(1200, 653),
                                                      QSize(1200, 800)}
                                       : QList<QSize>{QSize(1200, 653)};
        for (const QSize size : sizes) {
            for (bool filled : {false, true}) {
                QTest::addRow("%s %dx%d%s", language, size.width(), size.height(),
                              filled ? " filled" : "")
                    << QString::fromLatin1(language) << size << filled;
            }
        }
    }
}

// From the smallest window up, in every language the program speaks, every page shows its
// widgets side by side, whole, or inside a scroll area; its combo boxes show their choice.
void tst_PageLayout::pagesFit()
{
    QFETCH(QString, language);
    QFETCH(QSize, windowSize);
    QFETCH(bool, filled);
    useLanguage(language);

    ShownWindow shown(windowSize);
    MainWindow& window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), windowSize);
    if (filled)
        fill(window);

    // Every tool is in view in the sidebar without scrolling it.
    window.openModule(QStringLiteral("converter"));
    QCoreApplication::processEvents();
    auto* sidebarScroll = window.findChild<QScrollArea*>(QStringLiteral("SidebarScrollArea"));
    QVERIFY(sidebarScroll);
    QCOMPARE(sidebarScroll->verticalScrollBar()->maximum(), 0);

    // Every page is looked at before the row fails, so one run lists the faults of all.
    QStringList faults;
    const auto note = [&faults](const char* id, const QStringList& found) {
        if (!found.isEmpty())
            faults.append(QStringLiteral("%1: %2").arg(QLatin1String(id), found.join(u"; ")));
    };
    for (const char* id : pageIds) {
        window.openModule(QString::fromLatin1(id));
        auto* stack = qobject_cast<QStackedWidget*>(window.findChild<HomePage*>()->parentWidget());
        QWidget* page = stack->currentWidget();
        QVERIFY(page);
        QCoreApplication::processEvents();
        note(id, pageFaults(&window, page, windowSize.height() >= 653));
        // For a look at the pages: OV_LAYOUT_SHOTS=<folder> saves each as a picture.
        if (const QString shots = qEnvironmentVariable("OV_LAYOUT_SHOTS"); !shots.isEmpty()) {
            window.grab().save(QStringLiteral("%1/%2-%3-%4x%5%6.png")
                                   .arg(shots, QLatin1String(id), language)
                                   .arg(windowSize.width())
                                   .arg(windowSize.height())
                                   .arg(filled ? QStringLiteral("-filled") : QString()));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n")));
}

void tst_PageLayout::loadedEditorFitsEveryLanguage_data()
{
    addLanguageRows();
}

// The loaded Editor sets the most controls side by side: in the smallest window it fits in
// every language the program speaks, its rows taking two lines where one is too narrow.
void tst_PageLayout::loadedEditorFitsEveryLanguage()
{
    QFETCH(QString, language);
    useLanguage(language);
    ShownWindow shown(QSize(900, 600));
    MainWindow& window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const MediaInfo song = songInfo(QStringLiteral("A rather long song title - Artist name (Live).mp3"), 215000);
    auto* editor = window.findChild<EditorPage*>();
    editor->showLoaded(song);
    editor->setWaveform(peaks(song.durationMs));
    window.openModule(QStringLiteral("editor"));
    settleLayouts();
    const QStringList faults = pageFaults(&window, editor, false);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n")));
}

void tst_PageLayout::editorTransportKeepsItsSize_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("1200x800") << QSize(1200, 800);
    QTest::newRow("900x600") << QSize(900, 600);
}

// As a user comes to it: the Editor is opened empty, then a file is loaded. The transport's
// buttons keep the size they were made with; the waveform gives way where room is short.
void tst_PageLayout::editorTransportKeepsItsSize()
{
    QFETCH(QSize, windowSize);
    ShownWindow shown(windowSize);
    MainWindow& window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openModule(QStringLiteral("editor"));
    QCoreApplication::processEvents();
    const MediaInfo song = songInfo(QStringLiteral("A rather long song title - Artist name (Live).mp3"), 215000);
    auto* editor = window.findChild<EditorPage*>();
    editor->showLoaded(song);
    editor->setWaveform(peaks(song.durationMs));
    settleLayouts();
    static const struct
    {
        const char* name;
        QSize size;
    } buttons[] = {
        {"Play", {62, 40}},          {"Stop", {38, 38}},           {"Jump to start", {38, 38}},
        {"Jump to end", {38, 38}},   {"Amplitude up", {34, 34}},   {"Amplitude down", {34, 34}},
        {"Maximize window", {34, 34}},
    };
    const QList<QPushButton*> found = editor->findChildren<QPushButton*>();
    for (const auto& expected : buttons) {
        const auto button = std::find_if(found.cbegin(), found.cend(), [&expected](const QPushButton* each) {
            return each->accessibleName() == QLatin1String(expected.name);
        });
        QVERIFY2(button != found.cend(), expected.name);
        QVERIFY2((*button)->size() == expected.size,
                 qPrintable(QStringLiteral("%1: %2 x %3").arg(QLatin1String(expected.name))
                                .arg((*button)->width())
                                .arg((*button)->height())));
    }
}

void tst_PageLayout::editorWithEditsKeepsNameAndMark_data()
{
    addLanguageRows();
}

// With edits made, the Editor's header names the file and says "Unsaved changes": in every
// language, in the smallest window and in a normal one, the name stays readable (shortened
// in the middle) and the mark stays whole. The canvas's lane letters stand clear of its
// level scale.
void tst_PageLayout::editorWithEditsKeepsNameAndMark()
{
    QFETCH(QString, language);
    useLanguage(language);
    ShownWindow shown(QSize(900, 600));
    MainWindow& window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const MediaInfo song = songInfo(QStringLiteral("A rather long song title - Artist name (Live).mp3"), 215000);
    auto* editor = window.findChild<EditorPage*>();
    editor->showLoaded(song);
    editor->setWaveform(peaks(song.durationMs));
    window.openModule(QStringLiteral("editor"));
    editor->gotoEdited(song.durationMs / 2);
    editor->doSplit();
    QVERIFY(editor->hasUnsavedChanges());
    QCOMPARE(editor->mainCanvas()->currentPieces().size(), 2);

    ElidedLabel* name = nullptr;
    for (ElidedLabel* label : editor->findChildren<ElidedLabel*>()) {
        if (label->text() == song.fileName)
            name = label;
    }
    QVERIFY(name);
    const QString markText = QCoreApplication::translate("ov::EditorPage", "Unsaved changes");
    QLabel* mark = nullptr;
    for (QLabel* label : editor->findChildren<QLabel*>()) {
        if (label->text() == markText)
            mark = label;
    }
    QVERIFY(mark);
    const EditorWaveform* canvas = editor->mainCanvas();

    QStringList faults;
    for (const QSize size : {QSize(900, 600), QSize(1200, 700)}) {
        window.resize(size);
        settleLayouts();
        QCOMPARE(window.size(), size);
        const QString where = QStringLiteral("%1x%2: ").arg(size.width()).arg(size.height());
        for (const QString& fault : pageFaults(&window, editor, false))
            faults.append(where + fault);

        const QString shownName = name->shownText();
        // Enough of the name to tell one file from another: its start and its end.
        if (!wholeInView(name) || QString(shownName).remove(QChar(0x2026)).size() < 12)
            faults.append(where + QStringLiteral("file name shown as \"%1\"").arg(shownName));
        if (!wholeInView(mark) || mark->width() < mark->fontMetrics().horizontalAdvance(markText))
            faults.append(where + QStringLiteral("\"%1\" cut: %2 px for %3")
                                      .arg(markText)
                                      .arg(mark->visibleRegion().boundingRect().width())
                                      .arg(mark->fontMetrics().horizontalAdvance(markText)));

        const QList<QRect> marks = canvas->levelMarkBounds();
        QCOMPARE(marks.size(), 6);
        const QList<QRect> letters = canvas->channelLetterBounds();
        QCOMPARE(letters.size(), 2);
        for (const QRect& letter : letters) {
            QVERIFY(canvas->rect().contains(letter));
            for (const QRect& level : marks) {
                if (letter.intersects(level))
                    faults.append(where + QStringLiteral("lane letter at (%1, %2) over a level mark at (%3, %4)")
                                              .arg(letter.x())
                                              .arg(letter.y())
                                              .arg(level.x())
                                              .arg(level.y()));
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n")));
}

void tst_PageLayout::editorPlaybackNoteInView_data()
{
    addLanguageRows();
}

// Where playback is not available (GStreamer could not start, or not in time), the Editor's
// note saying so is whole in view without scrolling, empty and with a file loaded, at the
// window's first size and in the smallest window; the controls that were in view without it
// (the drop area's button, the transport, Export Audio) stay in view with it.
void tst_PageLayout::editorPlaybackNoteInView()
{
    QFETCH(QString, language);
    useLanguage(language);
    ShownWindow shown(QSize(1200, 800));
    MainWindow& window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MediaPlayerService* player = shown.services.mediaPlayer.get();
    window.openModule(QStringLiteral("editor"));
    auto* editor = window.findChild<EditorPage*>();
    auto* note = editor->findChild<PlaybackUnavailableNote*>();
    QVERIFY(note);
    const QString message = playbackUnavailableText();
    const auto translated = [](const char* text) {
        return QCoreApplication::translate("ov::EditorPage", text);
    };
    const auto controls = [&] {
        QList<QWidget*> found;
        for (QPushButton* button : editor->findChildren<QPushButton*>()) {
            const QString name = button->accessibleName().isEmpty() ? button->text()
                                                                     : button->accessibleName();
            if (QStringList{translated("Play"), translated("Stop"), translated("Jump to start"),
                            translated("Jump to end"), translated("Export Audio")}
                    .contains(name)
                || editor->findChild<FileDropArea*>()->isAncestorOf(button))
                found.append(button);
        }
        return found;
    };

    QStringList faults;
    const MediaInfo song = songInfo(QStringLiteral("A rather long song title - Artist name (Live).mp3"), 215000);
    for (bool loaded : {false, true}) {
        if (loaded) {
            editor->showLoaded(song);
            editor->setWaveform(peaks(song.durationMs));
        }
        for (const QSize size : {QSize(1200, 800), QSize(900, 600)}) {
            window.resize(size);
            emit player->unavailableMessageChanged(QString());
            QCoreApplication::processEvents();
            QCOMPARE(window.size(), size);
            const QString where = QStringLiteral("%1x%2 %3: ")
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(loaded ? QStringLiteral("loaded") : QStringLiteral("empty"));
            QList<QWidget*> inView;
            for (QWidget* control : controls()) {
                if (wholeInView(control))
                    inView.append(control);
            }
            emit player->unavailableMessageChanged(message);
            // The note's lines and the rows that rearrange for the room left take a few turns.
            settleLayouts();
            if (note->text() != message || !wholeInView(note))
                faults.append(where + QStringLiteral("the note shows %1 of its %2 px high, at %3 of the page's %4")
                                          .arg(note->visibleRegion().boundingRect().height())
                                          .arg(note->height())
                                          .arg(note->mapTo(editor, QPoint(0, 0)).y())
                                          .arg(editor->height()));
            for (QWidget* control : std::as_const(inView)) {
                if (!wholeInView(control))
                    faults.append(where + QStringLiteral("%1 \"%2\" leaves view with the note")
                                              .arg(describe(control), control->accessibleName()));
            }
            for (const QString& fault : pageFaults(&window, editor, false))
                faults.append(where + fault);
        }
    }
    emit player->unavailableMessageChanged(QString());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n")));
}

void tst_PageLayout::mergerSettingsReachable_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<bool>("mustFit");
    for (const char* language : allLanguages) {
        QTest::addRow("%s 1200x700", language) << QString::fromLatin1(language) << QSize(1200, 700)
                                               << true;
    }
    for (const char* language : {"en", "ar"}) {
        for (const QSize size : {QSize(900, 600), QSize(1200, 653)})
            QTest::addRow("%s %dx%d", language, size.width(), size.height())
                << QString::fromLatin1(language) << size << false;
    }
}

// Every field of the Merger's settings is in view at 1200 x 700. Where the window is too
// short for them all, the card scrolls with a bar a user sees.
void tst_PageLayout::mergerSettingsReachable()
{
    QFETCH(QString, language);
    QFETCH(QSize, windowSize);
    QFETCH(bool, mustFit);
    useLanguage(language);
    ShownWindow shown(windowSize);
    MainWindow& window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fill(window);
    window.openModule(QStringLiteral("merger"));
    QCoreApplication::processEvents();

    auto* merger = window.findChild<MergerPage*>();
    QWidget* card = merger->findChild<QWidget*>(QStringLiteral("SettingsCard"));
    QVERIFY(card);
    QList<QWidget*> fields;
    for (QComboBox* combo : card->findChildren<QComboBox*>())
        fields.append(combo);
    QCOMPARE(fields.size(), 4);
    auto* folder = card->findChild<PathSelector*>();
    QVERIFY(folder);
    fields << folder;
    for (QLineEdit* edit : card->findChildren<QLineEdit*>()) {
        if (!folder->isAncestorOf(edit))
            fields << edit; // the file name
    }
    QCOMPARE(fields.size(), 6);

    QStringList hidden;
    for (QWidget* field : std::as_const(fields)) {
        if (!wholeInView(field))
            hidden.append(describe(field));
    }
    if (mustFit) {
        QVERIFY2(hidden.isEmpty(), qPrintable(QStringLiteral("not in view: ") + hidden.join(u", ")));
    } else if (!hidden.isEmpty()) {
        QScrollArea* scroll = nullptr;
        for (QScrollArea* area : card->findChildren<QScrollArea*>()) {
            if (area->widget() && area->widget()->isAncestorOf(fields.first()))
                scroll = area;
        }
        QVERIFY2(scroll, "fields out of view and no scroll area to reach them");
        QScrollBar* bar = scroll->verticalScrollBar();
        QVERIFY2(bar->isVisible() && bar->maximum() > 0, "fields out of view and no scroll bar");
        // Seen, not guessed: wide enough to take hold of, and standing out from the card as
        // a control does (3:1).
        QVERIFY2(bar->width() >= 8, qPrintable(QString::number(bar->width())));
        const double strongest = strongestContrast(bar, QColor(Qt::white));
        QVERIFY2(strongest >= 3.0, qPrintable(QStringLiteral("contrast %1").arg(strongest)));
        // Scrolled down, the last field comes into view.
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        QVERIFY(wholeInView(folder));
    }
}

void tst_PageLayout::rowTextsUseTheRoom_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("windowSize");
    for (const char* language : allLanguages) {
        for (const QSize size : {QSize(1200, 800), QSize(900, 600)})
            QTest::addRow("%s %dx%d", language, size.width(), size.height())
                << QString::fromLatin1(language) << size;
    }
}

// The lists' rows give their texts the room the row has: a name, audio details or a reason is
// shortened only where it needs more than its column and all the room the other columns leave
// unused, always with "…"; a Latin name in the Arabic interface keeps its start. At the
// default size the Compressor's main button is in view without scrolling.
void tst_PageLayout::rowTextsUseTheRoom()
{
    QFETCH(QString, language);
    QFETCH(QSize, windowSize);
    useLanguage(language);
    ShownWindow shown(windowSize);
    MainWindow& window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fillRows(window);

    QStringList faults;
    const auto look = [&](const char* id, const std::function<RowList()>& rowsOf) {
        window.openModule(QString::fromLatin1(id));
        QCoreApplication::processEvents();
        const RowList list = rowsOf();
        if (list.rows.isEmpty())
            faults.append(QStringLiteral("%1: no rows").arg(QLatin1String(id)));
        for (const QString& fault : cutRowTexts(list))
            faults.append(QStringLiteral("%1: %2").arg(QLatin1String(id), fault));
    };
    auto* compressor = window.findChild<CompressorPage*>();
    look("compressor", [compressor] { return compressorRows(compressor); });
    auto* converter = window.findChild<ConverterPage*>();
    look("converter", [converter] {
        return tableRows(converter->findChild<QTableWidget*>(QStringLiteral("ConverterTable")));
    });
    auto* merger = window.findChild<MergerPage*>();
    look("merger", [merger] { return tableRows(merger->table()); });

    if (windowSize == QSize(1200, 800)) {
        window.openModule(QStringLiteral("compressor"));
        QCoreApplication::processEvents();
        const QString compressAll = QCoreApplication::translate("ov::CompressorPage", "Compress All");
        QPushButton* start = nullptr;
        for (QPushButton* button : compressor->findChildren<QPushButton*>()) {
            if (button->text() == compressAll)
                start = button;
        }
        QVERIFY(start);
        if (!wholeInView(start))
            faults.append(QStringLiteral("compressor: \"%1\" shows %2 of its %3 px")
                              .arg(compressAll)
                              .arg(start->visibleRegion().boundingRect().height())
                              .arg(start->height()));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n")));
}

void tst_PageLayout::startButtonsInViewAtNormalSize_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "ar"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// In the window of a 1366 x 768 screen, with a file loaded, the Editor's transport and Export
// Audio and the Merger's Merge are whole on screen without scrolling.
void tst_PageLayout::startButtonsInViewAtNormalSize()
{
    QFETCH(QString, language);
    useLanguage(language);
    ShownWindow shown(QSize(1200, 653));
    MainWindow& window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fill(window);

    const auto buttonOn = [](QWidget* page, const QString& text) -> QPushButton* {
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            if (button->text() == text || button->toolTip() == text)
                return button;
        }
        return nullptr;
    };
    const struct
    {
        const char* id;
        QWidget* page;
        QString button;
    } cases[] = {
        {"editor", window.findChild<EditorPage*>(), QCoreApplication::translate("ov::EditorPage", "Play")},
        {"editor", window.findChild<EditorPage*>(), QCoreApplication::translate("ov::EditorPage", "Stop")},
        {"editor", window.findChild<EditorPage*>(),
         QCoreApplication::translate("ov::EditorPage", "Export Audio")},
        {"merger", window.findChild<MergerPage*>(), QStringLiteral("Merge")},
    };
    for (const auto& entry : cases) {
        window.openModule(QString::fromLatin1(entry.id));
        QCoreApplication::processEvents();
        QPushButton* button = buttonOn(entry.page, entry.button);
        QVERIFY2(button, qPrintable(entry.button));
        QVERIFY2(button->isVisible(), qPrintable(entry.button));
        QVERIFY2(button->visibleRegion().boundingRect() == button->rect(),
                 qPrintable(QStringLiteral("%1: %2 is not whole in view").arg(QLatin1String(entry.id),
                                                                             entry.button)));
    }
}

void tst_PageLayout::mainActionsInViewAtFirstSize_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("loaded");
    for (const char* language : allLanguages) {
        for (bool loaded : {false, true})
            QTest::addRow("%s %s", language, loaded ? "loaded" : "empty")
                << QString::fromLatin1(language) << loaded;
    }
}

// At the window's first size, in every language, each tool's button that starts its job and
// its drop area's button are whole in view without scrolling, before and after a file is
// added. A fault says where the button ends against the height its page shows. The Trimmer's
// page fits whole, also with its playback note, and a trim's start and end neither scroll it
// nor move "Trim Audio".
void tst_PageLayout::mainActionsInViewAtFirstSize()
{
    QFETCH(QString, language);
    QFETCH(bool, loaded);
    useLanguage(language);
    ShownWindow shown(QSize(1200, 800));
    MainWindow& window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(1200, 800));
    if (loaded)
        fill(window);

    const auto translated = [](const char* context, const char* text) {
        return QCoreApplication::translate(context, text);
    };
    // The texts a main button may show, as its page words it for the files it holds.
    const struct
    {
        const char* id;
        QStringList texts;
    } actions[] = {
        {"converter", {translated("ov::ConverterPage", "Convert All")}},
        {"merger", {QStringLiteral("Merge"), translated("ov::MergerPage", "Merge")}},
        {"extractor", {translated("ov::ExtractorPage", "Extract Audio")}},
        {"compressor", {translated("ov::CompressorPage", "Compress All")}},
        {"trimmer", {translated("ov::TrimmerPage", "Trim Audio")}},
        {"editor", {translated("ov::EditorPage", "Export Audio")}},
        {"voice_enhancer",
         {translated("ov::EnhancerPage", "Enhance All"),
          translated("ov::EnhancerPage", "Enhance All (%1)").arg(2)}},
        {"vocals_extractor", {translated("ov::VocalsPage", "Separate Vocals")}},
    };
    // Where a button ends in the part of its page that scrolls, against that part's height.
    const auto where = [](QWidget* button, QWidget* page) {
        QWidget* shownPart = page;
        for (QWidget* each = button->parentWidget(); each && each != page; each = each->parentWidget()) {
            if (isScrollViewport(each))
                shownPart = each;
        }
        return QStringLiteral("ends at %1 of %2 px shown")
            .arg(button->mapTo(shownPart, QPoint(0, button->height())).y())
            .arg(shownPart->height());
    };

    QStringList faults;
    auto* stack = qobject_cast<QStackedWidget*>(window.findChild<HomePage*>()->parentWidget());
    for (const auto& action : actions) {
        const QString id = QLatin1String(action.id);
        window.openModule(id);
        QCoreApplication::processEvents();
        QWidget* page = stack->currentWidget();
        QVERIFY(page);
        QList<QPushButton*> found;
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            if (action.texts.contains(button->text()))
                found.append(button);
        }
        QVERIFY2(found.size() == 1, qPrintable(QStringLiteral("%1: %2 buttons \"%3\"")
                                                   .arg(id)
                                                   .arg(found.size())
                                                   .arg(action.texts.join(u"\" or \""))));
        QPushButton* start = found.first();
        if (!wholeInView(start))
            faults.append(QStringLiteral("%1: \"%2\" %3").arg(id, start->text(), where(start, page)));

        int dropButtons = 0;
        for (FileDropArea* area : page->findChildren<FileDropArea*>()) {
            if (!area->isVisible())
                continue;
            const QList<QPushButton*> buttons = area->findChildren<QPushButton*>();
            QCOMPARE(buttons.size(), 1);
            ++dropButtons;
            if (!wholeInView(buttons.first()))
                faults.append(QStringLiteral("%1: drop area's \"%2\" %3")
                                  .arg(id, buttons.first()->text(), where(buttons.first(), page)));
        }
        if (!loaded && dropButtons == 0)
            faults.append(QStringLiteral("%1: no drop area shown while empty").arg(id));
    }

    // The Trimmer's whole page fits without its page scrolling, and a trim's start (Cancel and
    // the progress come in) and end move nothing: the title stays where it was.
    window.openModule(QStringLiteral("trimmer"));
    QCoreApplication::processEvents();
    auto* trimmer = window.findChild<TrimmerPage*>();
    auto* trimmerScroll = trimmer->findChild<QScrollArea*>(QStringLiteral("TrimmerScrollArea"));
    QVERIFY(trimmerScroll);
    QScrollBar* trimmerBar = trimmerScroll->verticalScrollBar();
    auto* title = trimmer->findChild<QLabel*>(QStringLiteral("PageTitle"));
    QVERIFY(title);
    if (trimmerBar->maximum() > 0)
        faults.append(QStringLiteral("trimmer: the page scrolls by up to %1 px (%2 px shown)")
                          .arg(trimmerBar->maximum())
                          .arg(trimmerScroll->viewport()->height()));
    const QString trimText = QCoreApplication::translate("ov::TrimmerPage", "Trim Audio");
    const QString cancelText = QCoreApplication::translate("ov::TrimmerPage", "Cancel");
    QPushButton* trim = nullptr;
    QPushButton* cancel = nullptr;
    for (QPushButton* button : trimmer->findChildren<QPushButton*>()) {
        if (button->text() == trimText)
            trim = button;
        else if (button->text() == cancelText)
            cancel = button;
    }
    QVERIFY(trim && cancel);
    const QPoint titleAt = title->mapTo(&window, QPoint(0, 0));
    const QRect trimAt(trim->mapTo(&window, QPoint(0, 0)), trim->size());
    for (bool running : {true, false}) {
        trimmer->setRunning(running);
        // What the page does at a start is done at the next turn of the event loop.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QString when = running ? QStringLiteral("a trim's start") : QStringLiteral("its end");
        if (trimmerBar->value() != 0 || title->mapTo(&window, QPoint(0, 0)) != titleAt
            || !wholeInView(title))
            faults.append(QStringLiteral("trimmer: %1 scrolls the page by %2 px (title at %3, was %4)")
                              .arg(when)
                              .arg(trimmerBar->value())
                              .arg(title->mapTo(&window, QPoint(0, 0)).y())
                              .arg(titleAt.y()));
        if (trimmerBar->maximum() > 0)
            faults.append(QStringLiteral("trimmer: after %1 the page scrolls by up to %2 px")
                              .arg(when)
                              .arg(trimmerBar->maximum()));
        // "Trim Audio" stays put under the pointer; a running trim can be stopped.
        if (QRect(trim->mapTo(&window, QPoint(0, 0)), trim->size()) != trimAt)
            faults.append(QStringLiteral("trimmer: \"%1\" moves at %2").arg(trimText, when));
        if (running && !wholeInView(cancel))
            faults.append(QStringLiteral("trimmer: \"%1\" not in view while a trim runs").arg(cancelText));
        if (!running && cancel->isVisible())
            faults.append(QStringLiteral("trimmer: \"%1\" still shown after the trim").arg(cancelText));
    }
    // Nor does the line saying why nothing plays make it scroll.
    MediaPlayerService* player = shown.services.mediaPlayer.get();
    emit player->unavailableMessageChanged(playbackUnavailableText());
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    if (trimmerBar->maximum() > 0)
        faults.append(QStringLiteral("trimmer: with playback unavailable the page scrolls by up to %1 px")
                          .arg(trimmerBar->maximum()));
    emit player->unavailableMessageChanged(QString());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n")));
}

void tst_PageLayout::protectedFilesDialogFits_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "ar"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The dialog has a fixed width: its texts wrap, and it grows to show all of them.
void tst_PageLayout::protectedFilesDialogFits()
{
    QFETCH(QString, language);
    useLanguage(language);
    ConverterProtectedFilesDialog dialog(
        {QStringLiteral("A rather long protected song title from a store (2009 remaster).m4a"),
         QStringLiteral("b.wma"), QStringLiteral("c.m4p")});
    dialog.adjustSize();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY2(layoutFaults(&dialog).isEmpty(), qPrintable(layoutFaults(&dialog).join(u"; ")));
    QVERIFY2(clippedLabels(&dialog).isEmpty(), qPrintable(clippedLabels(&dialog).join(u"; ")));
}

// The three tools' tool bars look alike: every button has the same outer height.
void tst_PageLayout::toolbarButtonsShareOneHeight()
{
    ShownWindow shown(QSize(1200, 800));
    MainWindow& window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fill(window);

    QList<QPushButton*> buttons;
    auto* converter = window.findChild<ConverterPage*>();
    buttons << converter->findChild<QPushButton*>(QStringLiteral("ConverterAddButton"))
            << converter->findChild<QPushButton*>(QStringLiteral("ConverterClearButton"));
    auto* compressor = window.findChild<CompressorPage*>();
    for (QPushButton* button : compressor->findChildren<QPushButton*>()) {
        if (QStringList{QStringLiteral("Add Folder"), QStringLiteral("Remove"),
                        QStringLiteral("Clear All")}
                .contains(button->text())
            || (button->text() == QLatin1String("Add Files") && button->height() < 40))
            buttons << button;
    }
    buttons << window.findChild<ExtractorPage*>()->findChildren<QPushButton*>(
        QStringLiteral("ToolbarButton"));
    QCOMPARE(buttons.size(), 2 + 4 + 3);
    for (const char* id : {"converter", "compressor", "extractor"}) {
        window.openModule(QString::fromLatin1(id));
        for (QPushButton* button : std::as_const(buttons)) {
            if (button->isVisible())
                QVERIFY2(button->height() == UiUtils::toolbarButtonHeightPx,
                         qPrintable(QStringLiteral("%1 \"%2\": %3 px")
                                        .arg(QLatin1String(id), button->text())
                                        .arg(button->height())));
        }
    }
}

void tst_PageLayout::aboutOkButtonKeepsItsSize()
{
    ShownWindow shown;
    MainWindow& window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSize okSize;
    QTimer::singleShot(0, &window, [&okSize] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("AboutOkButton"));
        QVERIFY(ok);
        OV_TRY_VERIFY(ok->isVisible(), 5000);
        okSize = ok->size();
        dialog->accept();
    });
    emit window.findChild<TitleBar*>()->aboutRequested();
    QCOMPARE(okSize, QSize(120, 34));
}

void tst_PageLayout::rightToLeftMirrorsArrowsAndActiveBar()
{
    const auto arrowImage = [](const HomePage& page) {
        return page.findChild<QLabel*>(QStringLiteral("ToolCardArrow"))->pixmap().toImage();
    };
    const auto barSide = [](NavigationSidebar& sidebar) {
        sidebar.addItem(QStringLiteral("converter"), QStringLiteral("Audio Converter"), QIcon(),
                        false);
        sidebar.resize(210, 300);
        sidebar.show();
        sidebar.setActive(QStringLiteral("converter"));
        auto* button = sidebar.findChild<QPushButton*>(QStringLiteral("NavButton"));
        const QImage image = button->grab().toImage();
        const QColor bar(0x0B, 0x6B, 0xFF);
        const int y = image.height() / 2;
        const bool left = image.pixelColor(1, y) == bar;
        const bool right = image.pixelColor(image.width() - 2, y) == bar;
        return left == right ? QStringLiteral("none") : left ? QStringLiteral("left")
                                                             : QStringLiteral("right");
    };

    HomePage leftToRight;
    NavigationSidebar leftToRightBar;
    QCOMPARE(barSide(leftToRightBar), QStringLiteral("left"));

    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    HomePage rightToLeft;
    NavigationSidebar rightToLeftBar;
    QCOMPARE(barSide(rightToLeftBar), QStringLiteral("right"));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);

    QCOMPARE(arrowImage(rightToLeft), arrowImage(leftToRight).mirrored(true, false));
    QVERIFY(arrowImage(rightToLeft) != arrowImage(leftToRight));
}

QTEST_MAIN(tst_PageLayout)
#include "tst_pagelayout.moc"
