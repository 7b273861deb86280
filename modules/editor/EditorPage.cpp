/*
 * Builds the audio editor's page and keeps the edit list, its undo history, the selection and the
 * playhead in step across both canvases, the time fields, the labels and the segment list. Each
 * command reads an EditState, runs an EditOperations function and passes the outcome to commit.
 * commit stores the clipboard and, when the list changed, pushes a snapshot and lets applySegments
 * refresh every view. Playback uses the source file while the list is unedited; otherwise
 * startPlay emits previewRequested, and flags carry the wanted seek and play until the player
 * reports the load. Export settings come from a modal dialog and leave through options().
 */
#include "EditorPage.h"

#include "EditRanges.h"
#include "EditorWaveform.h"
#include "ElidedLabel.h"
#include "EncoderLimits.h"
#include "FailureText.h"
#include "FileDropArea.h"
#include "FileUtils.h"
#include "LogView.h"
#include "MediaPlayerService.h"
#include "OutputFormats.h"
#include "PathSelector.h"
#include "PlaybackUnavailableNote.h"
#include "TimeField.h"
#include "UiUtils.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ov {

namespace {

// The amplitude zooms only the main canvas, in steps of 0.2 within 0.5–2.5. From 1.0, three steps
// down reach 0.5 and eight steps up reach 2.5, the last step being clamped in each case.
constexpr double kAmplitudeStep = 0.2;
constexpr double kMinimumAmplitude = 0.5;
constexpr double kMaximumAmplitude = 2.5;

const char* const kToolbarButtonStyle =
    "QPushButton { background:transparent; border:none; border-radius:5px; padding:4px 5px;"
    " color:#334155; font-size:12px; text-align:left; }"
    "QPushButton:hover { background:#EEF2F8; }"
    "QPushButton:disabled { color:#B6C0D0; }";
// min-height and padding undo the application's button sheet: these buttons keep the square
// and the size they are given.
// The buttons' sizes stand in their sheets as well (%1 x %2, the content box: inside the
// border): the application's sheet gives every button a height, and where a sheet sets no size
// of its own, a polish puts the sheet's minimum in place of the one set in code, and the row
// they stand in then squeezes them to their text's height.
const char* const kSquareButtonStyle =
    "QPushButton { background:#FFFFFF; border:1px solid #DCE4EF; border-radius:9px; padding:0;"
    " min-width:%1px; max-width:%1px; min-height:%2px; max-height:%2px; }"
    "QPushButton:hover { background:#F3F7FF; border-color:#A9C8FF; }";
// The border width in kSquareButtonStyle; squareButton takes it off both sides, since the sheet's
// sizes are for the content box.
constexpr int kSquareButtonBorderPx = 1;
// %1 and %2 are the play button's fixed width and height, for the same reason as with the square
// buttons.
const char* const kPlayButtonStyle =
    "QPushButton { background:#0B6BFF; border:none; border-radius:10px; padding:0;"
    " min-width:%1px; max-width:%1px; min-height:%2px; max-height:%2px; }"
    "QPushButton:hover { background:#0A60E6; }"
    "QPushButton:pressed { background:#0954CC; }";
const char* const kPanelButtonStyle =
    "QPushButton { min-height:28px; max-height:28px; background:#FFFFFF; color:#334155; font-size:12px;"
    " font-weight:600;"
    " border:1px solid #D8E1ED; border-radius:7px; padding:4px 12px; }"
    "QPushButton:hover { background:#F8FAFC; border-color:#A9B8CC; }"
    "QPushButton:pressed { background:#F1F5F9; border-color:#94A3B8; }"
    "QPushButton:disabled { color:#94A3B8; background:#F8FAFC; border-color:#E2E8F0; }";
const char* const kTimeEditStyle =
    "QAbstractSpinBox { background:#F8FAFD; border:1px solid #E2E8F0; border-radius:7px;"
    " color:#0F172A; font-size:12px; padding:0 6px; }"
    "QAbstractSpinBox:focus { border-color:#0B6BFF; background:#FFFFFF; }";
const char* const kSecondsBoxStyle =
    "QDoubleSpinBox { min-height:28px; max-height:28px; background:#FFFFFF; border:1px solid #DCE4EF;"
    " border-radius:8px; font-size:12px; padding:0 6px; }"
    "QDoubleSpinBox:focus { border-color:#0B6BFF; }"
    "QDoubleSpinBox::up-button, QDoubleSpinBox::down-button { width:20px; border:none; }"
    "QDoubleSpinBox::up-arrow { image:url(:/icons/compress_spin_up.svg); width:8px; height:5px; }"
    "QDoubleSpinBox::down-arrow { image:url(:/icons/compress_spin_down.svg); width:8px; height:5px; }";
const char* const kSegmentListStyle =
    "QListWidget { background:#FFFFFF; border:1px solid #DCE4EF; border-radius:8px; padding:3px;"
    " font-size:12px; color:#334155; }"
    "QListWidget::item { min-height:31px; border-radius:5px; padding:0 8px; }"
    "QListWidget::item:selected { background:#EAF3FF; color:#0B6BFF; border-left:3px solid #0B6BFF; }"
    "QScrollBar:vertical { width:8px; background:transparent; }"
    "QScrollBar::handle:vertical { background:#94A3B8; border-radius:4px; min-height:28px; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height:0; }";
// The side panel's inner margin.
constexpr int kPanelSidePx = 20;
// The segment buttons must fit this width less both margins, 230 px, to stand on one line.
constexpr int kPanelWidthPx = 270;
// A style sheet's min-height overrides a fixed height: 28 px here keeps the row from being
// squeezed to nothing when the panel is short.
const char* const kSegmentButtonStyle =
    "QPushButton{padding:0 3px;font-size:10px;min-width:0;min-height:28px;max-height:28px;border-radius:6px;}";

QLabel* styledLabel(const QString& text, const char* style)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QString::fromLatin1(style));
    return label;
}

// A 1 px high line across the layout; a positive width fixes that too, as for the toolbar's 1 x 20
// dividers.
QFrame* separator(const char* style, int width = 0, int height = 1)
{
    auto* line = new QFrame;
    line->setStyleSheet(QString::fromLatin1(style));
    if (width > 0)
        line->setFixedWidth(width);
    line->setFixedHeight(height);
    return line;
}

QPushButton* toolbarButton(const QString& text, const char* icon)
{
    auto* button = new QPushButton(QIcon(QString::fromLatin1(icon)), text);
    button->setIconSize(QSize(14, 14));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QString::fromLatin1(kToolbarButtonStyle));
    return button;
}

// The text is only the tool tip and the accessible name: the button shows just its icon.
QPushButton* squareButton(const QString& text, const char* icon, int size)
{
    auto* button = new QPushButton(QIcon(QString::fromLatin1(icon)), QString());
    button->setToolTip(text);
    button->setAccessibleName(text);
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(size, size);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    // e.g. a 34 px button gets 32 px as its sheet's minimum and maximum sizes, so with the 1 px
    // border it stays 34 px.
    const int inside = size - 2 * kSquareButtonBorderPx;
    button->setStyleSheet(QString::fromLatin1(kSquareButtonStyle).arg(inside).arg(inside));
    return button;
}

// The content follows the area's width and scrolls only up and down, with no frame or background
// of its own.
QScrollArea* scrollable(QWidget* content)
{
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setStyleSheet(QStringLiteral("QScrollArea { background:transparent; }"));
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return area;
}

// Shows a row of icon buttons without their texts while the row is too narrow for them,
// instead of letting the layout squeeze every text to its first letter. The text then stays
// as tool tip.
class CompactButtonRow : public QObject
{
public:
    CompactButtonRow(QWidget* row, QList<QPushButton*> buttons, int reservedPx)
        : QObject(row)
        , buttons(std::move(buttons))
        , reservedPx(reservedPx)
    {
        // The full texts are kept so they can be put back; a button with no tool tip of its own
        // gets its text as one, so it still says what it does when compact.
        for (QPushButton* button : this->buttons) {
            texts.append(button->text());
            if (button->toolTip().isEmpty())
                button->setToolTip(button->text());
        }
        // The filter is a child of the row, so it lives as long as the row, and it sees the row's
        // resizes.
        row->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            update(static_cast<QWidget*>(watched)->width());
        // false lets the row handle the event as usual.
        return false;
    }

private:
    void update(int width)
    {
        // Measured on the first resize only, while the buttons still show their texts; a later
        // measure could find them blank and too narrow.
        if (fullWidths.isEmpty()) {
            for (QPushButton* button : buttons)
                fullWidths.append(button->sizeHint().width());
        }
        // e.g. header buttons of 120 and 90 px with 620 px reserved go compact below 830 px.
        int needed = reservedPx;
        for (const int w : fullWidths)
            needed += w;
        const bool compact = width < needed;
        for (int i = 0; i < buttons.size(); ++i)
            buttons.at(i)->setText(compact ? QString() : texts.at(i));
    }

    QList<QPushButton*> buttons;
    QStringList texts;
    QList<int> fullWidths;
    int reservedPx = 0;
};

// A row of controls that takes two lines while one is too narrow for it, instead of making
// the view wider than its column (in the smallest window the canvas column is about 370 px
// wide, less its scroll bar). Each arrangement lists its widgets in order; a null entry is a
// stretch. On two lines the controls stand a little closer.
class ReflowRow : public QWidget
{
public:
    using Items = QList<QWidget*>;

    ReflowRow(int spacing, int twoLineSpacing, Items oneLine, Items firstOfTwo, Items secondOfTwo)
        : spacing(spacing)
        , twoLineSpacing(twoLineSpacing)
        , oneLine(std::move(oneLine))
        , firstOfTwo(std::move(firstOfTwo))
        , secondOfTwo(std::move(secondOfTwo))
    {
        auto* lines = new QVBoxLayout(this);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(twoLineSpacing);
        // The row's narrowest width is that of two lines (minimumSizeHint), not whatever
        // the current arrangement needs.
        lines->setSizeConstraint(QLayout::SetNoConstraint);
        first = new QHBoxLayout;
        second = new QHBoxLayout;
        lines->addLayout(first);
        lines->addLayout(second);
        // Starts on one line; the first LayoutRequest or Resize picks the arrangement the width
        // allows.
        arrange(false);
    }

    QSize minimumSizeHint() const override
    {
        // e.g. lines of 300 and 180 px make 300 the narrowest width, whatever the row shows now.
        return {std::max(widthOf(firstOfTwo, twoLineSpacing), widthOf(secondOfTwo, twoLineSpacing)),
                layout()->minimumSize().height()};
    }

protected:
    // The row goes onto two lines while it is narrower than the one-line arrangement needs, and
    // back once it is wide enough.
    bool event(QEvent* event) override
    {
        // A label's text changed (a longer time) or the row was resized: the lines follow.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)
            arrange(width() < widthOf(oneLine, spacing));
        return QWidget::event(event);
    }

private:
    // As a box layout adds it up: spacing only between widgets, none beside a stretch.
    static int widthOf(const Items& items, int between)
    {
        int px = 0;
        int widgets = 0;
        for (const QWidget* widget : items) {
            if (!widget)
                continue;
            ++widgets;
            // Each widget counts at its size hint, held between its minimum and maximum widths;
            // null entries, the stretches, add nothing.
            px += std::max(std::min(widget->sizeHint().width(), widget->maximumWidth()),
                           widget->minimumWidth());
        }
        // e.g. three widgets of 30 px with spacing 10 and a stretch give 110.
        return px + between * std::max(widgets - 1, 0);
    }

    void arrange(bool twoLines)
    {
        // An unchanged arrangement returns at once, so the LayoutRequest that rebuilding posts
        // does not rebuild again; arranged forces the first call through.
        if (arranged && twoLines == onTwoLines)
            return;
        arranged = true;
        onTwoLines = twoLines;
        for (QHBoxLayout* line : {first, second}) {
            while (QLayoutItem* item = line->takeAt(0))
                delete item; // the widget stays
            line->setSpacing(twoLines ? twoLineSpacing : spacing);
        }
        const auto fill = [](QHBoxLayout* line, const Items& items) {
            for (QWidget* widget : items) {
                if (widget)
                    line->addWidget(widget);
                else
                    line->addStretch();
            }
        };
        // On one line the second layout stays empty.
        fill(first, twoLines ? firstOfTwo : oneLine);
        if (twoLines)
            fill(second, secondOfTwo);
    }

    int spacing = 0;
    int twoLineSpacing = 0;
    Items oneLine;
    Items firstOfTwo;
    Items secondOfTwo;
    QHBoxLayout* first = nullptr;
    QHBoxLayout* second = nullptr;
    bool arranged = false;
    bool onTwoLines = false;
};

// The page's header: the title, the info line under it (file name, "•", duration, "Unsaved
// changes") and the Replace File and Delete buttons. The info line stands beside the buttons
// while that leaves the file name room to be read; else it runs on under them, the whole
// width of the column; where even that is too narrow the name takes a line of its own. A
// narrow window or a long mark in some language thus never squeezes the name to an ellipsis,
// and the mark always shows whole.
class EditorHeader : public QWidget
{
public:
    EditorHeader(QLabel* title, ElidedLabel* name, QLabel* bullet, QLabel* duration, QLabel* mark,
                 QList<QPushButton*> buttons)
        : name(name)
        , bullet(bullet)
        , duration(duration)
        , mark(mark)
        , buttons(std::move(buttons))
    {
        grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(4);
        // Column 0 takes all spare width, so the button columns keep their size hints.
        grid->setColumnStretch(0, 1);
        grid->addWidget(title, 0, 0);
        for (QHBoxLayout*& line : lines) {
            line = new QHBoxLayout;
            line->setSpacing(8);
        }
        // event() picks the real arrangement once the header has a width.
        arrange(Beside);
    }

protected:
    bool event(QEvent* event) override
    {
        // A button's text came or went, the mark was shown or hidden, or the header was
        // resized.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize) {
            // e.g. a 700 px header with 250 px of buttons and a 400 px info line stands Beside; at
            // 500 px the info goes UnderButtons, and at 350 px onto TwoLines.
            const int needed = oneLineWidth();
            arrange(width() - buttonsWidth() >= needed ? Beside
                    : width() >= needed                 ? UnderButtons
                                                        : TwoLines);
        }
        return QWidget::event(event);
    }

private:
    enum Arrangement { Beside, UnderButtons, TwoLines };
    // A name of this many characters shows whole; a longer one keeps as many, elided.
    static constexpr int kReadableNameChars = 20;

    // Each button counts with one grid spacing before it.
    int buttonsWidth() const
    {
        int px = 0;
        for (const QPushButton* button : buttons)
            px += button->sizeHint().width() + grid->horizontalSpacing();
        return px;
    }

    // The info on one line with the name at its readable width.
    int oneLineWidth() const
    {
        const QFontMetrics metrics = name->fontMetrics();
        // e.g. with an average character width of 7 px, a long name counts as 140 px, however long
        // it is.
        int px = std::min(metrics.horizontalAdvance(name->text()),
                          metrics.averageCharWidth() * kReadableNameChars);
        px += 2 * lines[0]->spacing() + bullet->sizeHint().width() + duration->sizeHint().width();
        // The mark adds its width and one spacing only while shown.
        if (!mark->isHidden())
            px += lines[0]->spacing() + mark->sizeHint().width();
        return px;
    }

    void arrange(Arrangement wanted)
    {
        if (arranged && wanted == arrangement)
            return;
        arranged = true;
        arrangement = wanted;
        for (QHBoxLayout* line : lines) {
            while (QLayoutItem* item = line->takeAt(0))
                delete item; // the widget stays
            // Each line is taken out of the grid and unparented, so it can go into another cell
            // below.
            grid->removeItem(line);
            line->setParent(nullptr);
        }
        for (QPushButton* button : buttons)
            grid->removeWidget(button);

        const int columns = 1 + int(buttons.size());
        // Beside, the buttons span the title's and the info's rows; otherwise they span only the
        // title's, and the info runs under them across all columns.
        const int buttonRows = wanted == Beside ? 2 : 1;
        for (int i = 0; i < buttons.size(); ++i)
            grid->addWidget(buttons.at(i), 0, 1 + i, buttonRows, 1, Qt::AlignTop);
        if (wanted == TwoLines) {
            // On two lines the name has the first line to itself, and the duration and mark share
            // the second.
            lines[0]->addWidget(name);
            lines[1]->addWidget(duration);
            lines[1]->addWidget(mark);
            lines[1]->addStretch();
            grid->addLayout(lines[0], 1, 0, 1, columns);
            grid->addLayout(lines[1], 2, 0, 1, columns);
        } else {
            for (QWidget* widget : {static_cast<QWidget*>(name), static_cast<QWidget*>(bullet),
                                    static_cast<QWidget*>(duration), static_cast<QWidget*>(mark)})
                lines[0]->addWidget(widget);
            lines[0]->addStretch();
            grid->addLayout(lines[0], 1, 0, 1, wanted == Beside ? 1 : columns);
        }
        // On two lines the "•" would lead the second one: it is left out. (Only now is it
        // surely the header's child: shown without a parent it would be a window.)
        bullet->setVisible(wanted != TwoLines);
        // At once, not at the next turn of the event loop: the line is never drawn squeezed.
        grid->activate();
    }

    ElidedLabel* name = nullptr;
    QLabel* bullet = nullptr;
    QLabel* duration = nullptr;
    QLabel* mark = nullptr;
    QList<QPushButton*> buttons;
    QGridLayout* grid = nullptr;
    QHBoxLayout* lines[2] = {nullptr, nullptr};
    bool arranged = false;
    Arrangement arrangement = Beside;
};

} // namespace

EditorPage::EditorPage(MediaPlayerService* player, QWidget* parent)
    : QWidget(parent)
    , player(player)
{
    buildLayout();
    connectControls();
    // Index 0 is the drop area and index 1 the editor view; isEditorShown tests for 1.
    viewStack->setCurrentIndex(0);
}

void EditorPage::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(14, 20, 22, 20);
    root->setSpacing(0);
    auto* mainRow = new QHBoxLayout;
    mainRow->setSpacing(16);
    root->addLayout(mainRow, 1);

    auto* left = new QVBoxLayout;
    left->setSpacing(12);
    mainRow->addLayout(left, 1);

    // Header.
    auto* title = styledLabel(tr("Audio Editor"), "font-size:24px;font-weight:800;color:#0F172A;");
    // A long file name gives way (elided in the middle) instead of widening the page.
    auto* nameLabel = new ElidedLabel(tr("No file loaded"));
    fileNameLabel = nameLabel;
    fileNameLabel->setStyleSheet(QStringLiteral("font-size:13px;color:#334155;font-weight:600;"));
    headerDurationLabel = styledLabel(QStringLiteral("00:00.00"), "font-size:13px;color:#64748B;");
    unsavedLabel = styledLabel(tr("Unsaved changes"), "font-size:13px;color:#F59E0B;font-weight:600;");
    // The mark shows only after an edit, through markDirty.
    unsavedLabel->hide();
    replaceButton = UiUtils::secondaryButton(tr("Replace File"));
    replaceButton->setIcon(QIcon(QStringLiteral(":/icons/ui_replace.svg")));
    replaceButton->setStyleSheet(QStringLiteral(
        "QPushButton { min-height:0;max-height:42px;padding:6px 16px;border-radius:8px;font-size:13px; }"));
    headerDeleteButton = UiUtils::secondaryButton(tr("Delete"));
    headerDeleteButton->setObjectName(QStringLiteral("DangerButton"));
    headerDeleteButton->setIcon(QIcon(QStringLiteral(":/icons/ui_trash.svg")));
    headerDeleteButton->setToolTip(tr("Remove the current audio task"));
    headerDeleteButton->setAccessibleName(tr("Delete current audio task"));
    headerDeleteButton->setStyleSheet(QStringLiteral(
        "QPushButton#DangerButton { min-height:0;max-height:42px;padding:6px 16px; border-radius:8px;font-size:13px; }"));
    // Delete waits for a loaded file; showLoaded turns it on.
    headerDeleteButton->setEnabled(false);
    for (QPushButton* button : {replaceButton, headerDeleteButton}) {
        button->setFixedHeight(42);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(14, 14));
    }
    // The header lays these widgets out in its own grid; the page still reaches them through its
    // own pointers.
    left->addWidget(new EditorHeader(title, nameLabel, styledLabel(QStringLiteral("•"), "color:#CBD5E1;"),
                                     headerDurationLabel, unsavedLabel,
                                     {replaceButton, headerDeleteButton}));
    // Replace File and Delete give way to the title in a narrow window.
    new CompactButtonRow(this, {replaceButton, headerDeleteButton}, 620);

    // Toolbar.
    QFrame* toolbar = UiUtils::card(nullptr, "EditorToolbar");
    toolbar->setStyleSheet(QStringLiteral(
        "QFrame#EditorToolbar { background:#FFFFFF; border:1px solid #E6EBF2; border-radius:10px; }"));
    auto* tools = new QHBoxLayout(toolbar);
    tools->setContentsMargins(8, 4, 8, 4);
    tools->setSpacing(2);
    undoButton = toolbarButton(tr("Undo"), ":/icons/ui_undo.svg");
    redoButton = toolbarButton(tr("Redo"), ":/icons/ui_redo.svg");
    // Undo and Redo start off; refreshHistoryButtons sets them from the history.
    undoButton->setEnabled(false);
    redoButton->setEnabled(false);
    splitButton = toolbarButton(tr("Split"), ":/icons/ui_split.svg");
    cutButton = toolbarButton(tr("Cut"), ":/icons/ui_cut.svg");
    copyButton = toolbarButton(tr("Copy"), ":/icons/ui_copy.svg");
    pasteButton = toolbarButton(tr("Paste"), ":/icons/ui_paste.svg");
    deleteButton = toolbarButton(tr("Delete"), ":/icons/ui_trash.svg");
    trimButton = toolbarButton(tr("Trim"), ":/icons/ui_trim.svg");
    fadeInButton = toolbarButton(tr("Fade In"), ":/icons/ui_fade_in.svg");
    fadeOutButton = toolbarButton(tr("Fade Out"), ":/icons/ui_fade_out.svg");
    tools->addWidget(undoButton);
    tools->addWidget(redoButton);
    tools->addWidget(separator("background:#E2E8F0;", 1, 20));
    for (QPushButton* button : {splitButton, cutButton, copyButton, pasteButton, deleteButton, trimButton})
        tools->addWidget(button);
    tools->addWidget(separator("background:#E2E8F0;", 1, 20));
    tools->addWidget(fadeInButton);
    tools->addWidget(fadeOutButton);
    tools->addStretch();
    // The toolbar's buttons lose their texts together once the toolbar is narrower than their full
    // widths plus 40 px.
    new CompactButtonRow(toolbar,
                         {undoButton, redoButton, splitButton, cutButton, copyButton, pasteButton,
                          deleteButton, trimButton, fadeInButton, fadeOutButton},
                         40);
    left->addWidget(toolbar);

    // Stack: drop area, editor view.
    viewStack = new QStackedWidget;
    dropArea = new FileDropArea(tr("Drag & drop audio file here"), tr("Add File"), false);
    dropArea->setAcceptedExtensions({QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("m4a"),
                                     QStringLiteral("aac"), QStringLiteral("flac"), QStringLiteral("ogg"),
                                     QStringLiteral("opus"), QStringLiteral("wma"), QStringLiteral("aiff")});
    dropArea->setPageDropTarget(this);
    // In a window too short for the drop area's own height it scrolls instead of being cut.
    viewStack->addWidget(scrollable(dropArea));

    editorView = new QWidget;
    auto* viewLayout = new QVBoxLayout(editorView);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->setSpacing(0);
    QFrame* canvasCard = UiUtils::card(nullptr, "EditorCanvas");
    canvasCard->setStyleSheet(QStringLiteral(
        "QFrame#EditorCanvas { background:#FFFFFF; border:1px solid #E6EBF2; border-radius:12px; }"));
    auto* canvasLayout = new QVBoxLayout(canvasCard);
    canvasLayout->setContentsMargins(16, 12, 16, 12);
    canvasLayout->setSpacing(10);
    mainWaveform = new EditorWaveform(false);
    overviewWaveform = new EditorWaveform(true);
    canvasLayout->addWidget(mainWaveform);
    canvasLayout->addWidget(overviewWaveform);

    // These buttons and the time labels go into a ReflowRow below. On one line, amplitude,
    // transport and times stand with stretches between them; on two, the amplitude buttons and
    // times come first and the transport is centred under them.
    amplitudeUpButton = squareButton(tr("Amplitude up"), ":/icons/ui_zoom_in.svg", 34);
    amplitudeDownButton = squareButton(tr("Amplitude down"), ":/icons/ui_zoom_out.svg", 34);
    maximizeButton = squareButton(tr("Maximize window"), ":/icons/ui_fullscreen.svg", 34);
    jumpStartButton = squareButton(tr("Jump to start"), ":/icons/ui_skip_back.svg", 38);
    stopButton = squareButton(tr("Stop"), ":/icons/ui_stop.svg", 38);
    jumpEndButton = squareButton(tr("Jump to end"), ":/icons/ui_skip_forward.svg", 38);
    playButton = new QPushButton(QIcon(QStringLiteral(":/icons/ui_play_light.svg")), QString());
    const QSize playSize(62, 40);
    playButton->setFixedSize(playSize);
    playButton->setIconSize(QSize(20, 20));
    playButton->setToolTip(tr("Play"));
    playButton->setAccessibleName(tr("Play"));
    playButton->setCursor(Qt::PointingHandCursor);
    playButton->setFocusPolicy(Qt::NoFocus);
    // Its sheet fixes it at 62 x 40, as squareButton's sheet does for the others.
    playButton->setStyleSheet(QString::fromLatin1(kPlayButtonStyle).arg(playSize.width()).arg(playSize.height()));
    positionLabel = styledLabel(QStringLiteral("00:00.00"), "font-size:16px;font-weight:700;color:#0B6BFF;");
    // Fixed widths keep the transport from shifting as the times change length.
    positionLabel->setFixedWidth(82);
    positionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel* slash = styledLabel(QStringLiteral("/"), "color:#94A3B8;");
    totalLabel = styledLabel(QStringLiteral("00:00.00"), "font-size:16px;color:#64748B;");
    totalLabel->setFixedWidth(82);
    totalLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // In a narrow column the playing buttons take a line of their own under the amplitude
    // buttons and the times.
    canvasLayout->addWidget(new ReflowRow(
        10, 8,
        {amplitudeUpButton, amplitudeDownButton, maximizeButton, nullptr, jumpStartButton, playButton,
         stopButton, jumpEndButton, nullptr, positionLabel, slash, totalLabel},
        {amplitudeUpButton, amplitudeDownButton, maximizeButton, nullptr, positionLabel, slash, totalLabel},
        {nullptr, jumpStartButton, playButton, stopButton, jumpEndButton, nullptr}));
    canvasLayout->addWidget(separator("background:#EEF2F8;"));

    // The selection, its length and the master volume form the second ReflowRow below; on two
    // lines the volume moves under the selection, pushed to the right.
    QLabel* selectionCaption = styledLabel(tr("Sel:"), "font-size:12px;color:#94A3B8;");
    selectionValueLabel = styledLabel(QStringLiteral("00:00.00 — 00:00.00"), "font-size:12px;color:#0B6BFF;font-weight:600;");
    QLabel* dot = styledLabel(QStringLiteral("•"), "color:#CBD5E1;");
    QLabel* lengthCaption = styledLabel(tr("Dur:"), "font-size:12px;color:#94A3B8;");
    lengthValueLabel = styledLabel(QStringLiteral("00:00.00"), "font-size:12px;color:#334155;font-weight:600;");
    auto* volumeIcon = new QLabel;
    volumeIcon->setPixmap(QIcon(QStringLiteral(":/icons/ui_volume.svg")).pixmap(18, 18));
    volumeSlider = new QSlider(Qt::Horizontal);
    // The master volume in percent, 0–100, starting at 75; the player takes it as a level of
    // 0.0–1.0.
    volumeSlider->setRange(0, 100);
    volumeSlider->setValue(75);
    volumeSlider->setFixedWidth(110);
    volumeValueLabel = styledLabel(QStringLiteral("75%"), "font-size:12px;color:#64748B;");
    volumeValueLabel->setFixedWidth(34);
    // In a narrow column the volume goes under the selection.
    canvasLayout->addWidget(new ReflowRow(
        8, 8,
        {selectionCaption, selectionValueLabel, dot, lengthCaption, lengthValueLabel, nullptr, volumeIcon,
         volumeSlider, volumeValueLabel},
        {selectionCaption, selectionValueLabel, dot, lengthCaption, lengthValueLabel, nullptr},
        {nullptr, volumeIcon, volumeSlider, volumeValueLabel}));
    // The card is at most as high as it asks to be (the main canvas at full height); in a
    // shorter window the main canvas gives way, so the transport and the info row stay in
    // view. Below the main canvas's own minimum the view scrolls.
    canvasCard->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    viewLayout->addWidget(canvasCard);
    viewLayout->addStretch();
    QScrollArea* viewScroll = scrollable(editorView);
    // The rows reflow to fit the narrowest window; should a very large font still make the
    // view wider than its column, it scrolls sideways rather than cutting Jump to end off.
    viewScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewStack->addWidget(viewScroll);
    // The view takes the column's whole height: the canvas needs the room more than a gap
    // under it would.
    left->addWidget(viewStack, 1);

    // Side panel.
    // The settings scroll inside the card in a short window; the playback note, the progress
    // bar, Export Audio and Cancel stay at the card's foot, in view.
    QFrame* panel = UiUtils::card(nullptr, "SettingsCard");
    // The panel never grows or shrinks with the window; its settings scroll inside it instead.
    panel->setFixedWidth(kPanelWidthPx);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 20, 0, 18);
    panelLayout->setSpacing(8);
    auto* settings = new QWidget;
    auto* side = new QVBoxLayout(settings);
    side->setContentsMargins(kPanelSidePx, 0, kPanelSidePx, 0);
    side->setSpacing(8);
    side->addWidget(styledLabel(tr("Selection & Segments"), "font-size:16px;font-weight:800;color:#0F172A;"));
    const char* captionStyle = "font-size:11px;font-weight:700;color:#94A3B8;";
    const char* rowStyle = "font-size:13px;color:#475569;";
    side->addWidget(styledLabel(tr("SELECTION"), captionStyle));
    // Each time row is a label, a stretch and a 160 x 34 TimeField, added to the panel; the field
    // is returned.
    const auto timeRow = [&](const QString& text) {
        auto* row = new QHBoxLayout;
        row->addWidget(styledLabel(text, rowStyle));
        row->addStretch();
        // Hours go on past 23: a selection in a recording longer than a day keeps its times.
        auto* edit = new TimeField;
        // A time counts once it is typed whole: Enter or leaving the field applies it. Each
        // whole-looking step of the typing ("00:00:0") would otherwise move the selection,
        // and the End that follows the Start would overwrite what is still being typed.
        edit->setKeyboardTracking(false);
        edit->setFixedSize(160, 34);
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        edit->setAlignment(Qt::AlignCenter);
        edit->setStyleSheet(QString::fromLatin1(kTimeEditStyle));
        row->addWidget(edit);
        side->addLayout(row);
        return edit;
    };
    startEdit = timeRow(tr("Start"));
    endEdit = timeRow(tr("End"));
    lengthEdit = timeRow(tr("Length"));
    side->addWidget(separator("background:#EEF2F8;"));
    side->addWidget(styledLabel(tr("SELECTION ADJUSTMENTS"), captionStyle));
    auto* volumeRow = new QHBoxLayout;
    volumeRow->addWidget(styledLabel(tr("Volume"), rowStyle));
    // The selection's volume in percent, 0–200, where 100 keeps the level; only Apply writes it
    // into the list.
    selectionVolumeSlider = new QSlider(Qt::Horizontal);
    selectionVolumeSlider->setRange(0, 200);
    selectionVolumeSlider->setValue(100);
    selectionVolumeSlider->setToolTip(tr("Drag to preview the level; click Apply to change the selection"));
    volumeRow->addWidget(selectionVolumeSlider, 1);
    selectionVolumeLabel = styledLabel(QStringLiteral("100%"), "font-size:13px;color:#334155;font-weight:600;");
    selectionVolumeLabel->setFixedWidth(42);
    selectionVolumeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    volumeRow->addWidget(selectionVolumeLabel);
    side->addLayout(volumeRow);
    auto* applyRow = new QHBoxLayout;
    applyRow->setSpacing(6);
    applyRow->addStretch();
    applyVolumeButton = UiUtils::primaryButton(tr("Apply"));
    applyVolumeButton->setMinimumWidth(68);
    muteButton = UiUtils::secondaryButton(tr("Mute"));
    muteButton->setMinimumWidth(62);
    applyRow->addWidget(applyVolumeButton);
    applyRow->addWidget(muteButton);
    side->addLayout(applyRow);
    const auto secondsRow = [&](const QString& text) {
        auto* row = new QHBoxLayout;
        row->addWidget(styledLabel(text, rowStyle));
        row->addStretch();
        // Both fade boxes take 0–60 s in half-second steps with one decimal, starting at 2.0 s.
        auto* box = new QDoubleSpinBox;
        box->setRange(0.0, 60.0);
        box->setDecimals(1);
        box->setSingleStep(0.5);
        box->setSuffix(tr(" sec"));
        box->setValue(2.0);
        box->setStyleSheet(QString::fromLatin1(kSecondsBoxStyle));
        // As wide as its longest value needs (the 12 px text, padding, arrows), so a long
        // caption such as "Fundido de entrada" keeps the rest of the row.
        QFont boxFont = box->font();
        // The width is measured with the sheet's 12 px font rather than the box's current one.
        boxFont.setPixelSize(12);
        const int textPx = QFontMetrics(boxFont).horizontalAdvance(
            box->textFromValue(box->maximum()) + box->suffix());
        // Text width plus 2 x 6 px padding, 20 px of arrows, 2 px of border and 10 px to spare,
        // never under 90 px.
        box->setFixedSize(std::max(90, textPx + 2 * 6 + 20 + 2 + 10), 30);
        row->addWidget(box);
        side->addLayout(row);
        return box;
    };
    fadeInBox = secondsRow(tr("Fade In"));
    fadeOutBox = secondsRow(tr("Fade Out"));
    auto* fadesRow = new QHBoxLayout;
    fadesRow->addStretch();
    applyFadesButton = UiUtils::primaryButton(tr("Apply Fades"));
    applyFadesButton->setMinimumWidth(106);
    fadesRow->addWidget(applyFadesButton);
    side->addLayout(fadesRow);
    // The three buttons are as wide as their words need ("Stummschalten"), at one height.
    for (QPushButton* button : {applyVolumeButton, muteButton, applyFadesButton}) {
        button->setFixedHeight(38);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QString::fromLatin1(kPanelButtonStyle));
    }
    side->addWidget(separator("background:#EEF2F8;"));
    QLabel* segmentsCaption = styledLabel(tr("SEGMENTS · DRAG TO REORDER"), captionStyle);
    segmentsCaption->setWordWrap(true); // a long translation takes a second line, never cut
    side->addWidget(segmentsCaption);
    segmentListWidget = new QListWidget;
    // Between 70 and 160 px high; more pieces scroll within the list.
    segmentListWidget->setMinimumHeight(70);
    segmentListWidget->setMaximumHeight(160);
    segmentListWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    segmentListWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows can be dragged within the list only; a drop moves the row, and syncSegmentsFromList
    // reads the new order back.
    segmentListWidget->setDragDropMode(QAbstractItemView::InternalMove);
    segmentListWidget->setDefaultDropAction(Qt::MoveAction);
    segmentListWidget->setStyleSheet(QString::fromLatin1(kSegmentListStyle));
    side->addWidget(segmentListWidget);
    auto* segmentRow = new QHBoxLayout;
    segmentRow->setSpacing(4);
    // Sum of the buttons' widths and the spacings between them, checked against the panel's inner
    // width below.
    int segmentRowPx = 0;
    const auto segmentButton = [&](const QString& text, const char* icon, const QString& tip, int width) {
        QPushButton* button = UiUtils::secondaryButton(text);
        if (icon)
            button->setIcon(QIcon(QString::fromLatin1(icon)));
        if (!tip.isEmpty())
            button->setToolTip(tip);
        button->setStyleSheet(QString::fromLatin1(kSegmentButtonStyle));
        // At least as wide as its word ("Duplizieren", "Supprimer").
        button->ensurePolished();
        // Polished first, so the size hint comes from the style sheet's 10 px font.
        button->setFixedSize(std::max(width, button->sizeHint().width()), 28);
        segmentRowPx += button->width() + (segmentRowPx > 0 ? segmentRow->spacing() : 0);
        return button;
    };
    segmentUpButton = segmentButton(QString(), ":/icons/ui_arrow_up.svg", tr("Move segment up"), 30);
    segmentDownButton = segmentButton(QString(), ":/icons/ui_arrow_down.svg", tr("Move segment down"), 30);
    duplicateButton = segmentButton(tr("Duplicate"), nullptr, QString(), 58);
    segmentDeleteButton = segmentButton(tr("Delete"), nullptr, QString(), 48);
    silenceButton = segmentButton(tr("Silence"), nullptr, QString(), 48);
    segmentRow->addWidget(segmentUpButton);
    segmentRow->addWidget(segmentDownButton);
    // Where the five buttons do not fit the panel on one line in a language, the three
    // worded ones take a line of their own under the arrows.
    QHBoxLayout* wordRow = segmentRow;
    // e.g. 30, 30, 58, 48 and 48 px with 4 px spacing make exactly 230 px and stay on one line; a
    // wider word in a translation moves the three worded buttons down.
    if (segmentRowPx > kPanelWidthPx - 2 * kPanelSidePx) {
        segmentRow->addStretch();
        side->addLayout(segmentRow);
        wordRow = new QHBoxLayout;
        wordRow->setSpacing(4);
    }
    wordRow->addWidget(duplicateButton);
    wordRow->addWidget(segmentDeleteButton);
    wordRow->addWidget(silenceButton);
    if (wordRow != segmentRow)
        wordRow->addStretch();
    side->addLayout(wordRow);
    side->addStretch();
    panelScroll = UiUtils::cardScrollArea(settings, kPanelSidePx);
    panelLayout->addWidget(panelScroll, 1);
    auto* foot = new QVBoxLayout;
    foot->setContentsMargins(kPanelSidePx, 0, kPanelSidePx, 0);
    foot->setSpacing(8);
    panelLayout->addLayout(foot);
    // Why nothing plays (PlaybackUnavailableNote) sits here, level with the transport: in view
    // at every window size, with a file loaded and without. The waveform's column has no line
    // to spare in a small window (the transport would leave view for it).
    foot->addWidget(new PlaybackUnavailableNote(player));
    progressBar = new QProgressBar;
    // Thousandths: setProgress maps a fraction of 0.0–1.0 onto 0–1000.
    progressBar->setRange(0, 1000);
    progressBar->setFixedHeight(6);
    progressBar->setTextVisible(false);
    progressBar->hide();
    foot->addWidget(progressBar);
    exportButton = UiUtils::primaryButton(tr("Export Audio"));
    exportButton->setIcon(QIcon(QStringLiteral(":/icons/ui_download.svg")));
    exportButton->setIconSize(QSize(18, 18));
    exportButton->setFixedHeight(44);
    // Export waits for a loaded file; Cancel and the progress bar appear only while a run goes on,
    // through setRunning.
    exportButton->setEnabled(false);
    foot->addWidget(exportButton);
    cancelButton = UiUtils::secondaryButton(tr("Cancel"));
    cancelButton->hide();
    foot->addWidget(cancelButton);
    mainRow->addWidget(panel);
}

void EditorPage::connectControls()
{
    connect(replaceButton, &QPushButton::clicked, this, &EditorPage::addFileRequested);
    connect(headerDeleteButton, &QPushButton::clicked, this, &EditorPage::clearRequested);
    connect(dropArea, &FileDropArea::browseRequested, this, &EditorPage::addFileRequested);
    // Only the first dropped path is taken; the page edits one file at a time.
    connect(dropArea, &FileDropArea::filesDropped, this, [this](const QStringList& paths) {
        if (!paths.isEmpty())
            emit pathDropped(paths.first());
    });
    connect(exportButton, &QPushButton::clicked, this, &EditorPage::showExportDialog);
    connect(cancelButton, &QPushButton::clicked, this, &EditorPage::cancelRequested);
    connect(undoButton, &QPushButton::clicked, this, &EditorPage::doUndo);
    connect(redoButton, &QPushButton::clicked, this, &EditorPage::doRedo);
    connect(splitButton, &QPushButton::clicked, this, &EditorPage::doSplit);
    connect(cutButton, &QPushButton::clicked, this, &EditorPage::doCut);
    connect(copyButton, &QPushButton::clicked, this, &EditorPage::doCopy);
    connect(pasteButton, &QPushButton::clicked, this, &EditorPage::doPaste);
    connect(deleteButton, &QPushButton::clicked, this, &EditorPage::doDelete);
    connect(trimButton, &QPushButton::clicked, this, &EditorPage::doTrim);
    // The toolbar's fade buttons apply the panel's fade value to one end only; -1 leaves the other
    // fade and the volume alone.
    connect(fadeInButton, &QPushButton::clicked, this,
            [this] { applySelectionAdjustment(-1, fadeInBox->value(), -1); });
    connect(fadeOutButton, &QPushButton::clicked, this,
            [this] { applySelectionAdjustment(-1, -1, fadeOutBox->value()); });
    // The master level is put back first, since dragging the selection slider left the player at
    // the previewed level.
    connect(applyVolumeButton, &QPushButton::clicked, this, [this] {
        player->setVolume(float(volumeSlider->value()) / 100.0f);
        applySelectionAdjustment(double(selectionVolumeSlider->value()) / 100.0, -1, -1);
    });
    connect(muteButton, &QPushButton::clicked, this, &EditorPage::doMute);
    connect(applyFadesButton, &QPushButton::clicked, this,
            [this] { applySelectionAdjustment(-1, fadeInBox->value(), fadeOutBox->value()); });
    connect(silenceButton, &QPushButton::clicked, this, &EditorPage::doInsertSilence);
    connect(segmentUpButton, &QPushButton::clicked, this, [this] { moveSelectedSegment(-1); });
    connect(segmentDownButton, &QPushButton::clicked, this, [this] { moveSelectedSegment(1); });
    connect(duplicateButton, &QPushButton::clicked, this, &EditorPage::duplicateSelectedSegment);
    connect(segmentDeleteButton, &QPushButton::clicked, this, &EditorPage::deleteSelectedSegment);
    // Queued: the model reports the move before the view has finished its drop.
    connect(segmentListWidget->model(), &QAbstractItemModel::rowsMoved, this,
            &EditorPage::syncSegmentsFromList, Qt::QueuedConnection);
    // A row picked in the list selects its piece on the canvases.
    connect(segmentListWidget, &QListWidget::currentRowChanged, this, &EditorPage::onListRowChanged);

    // A selection drawn on either canvas is copied to the other and written to the time fields and
    // labels.
    mainWaveform->onSelectionChanged = [this](qint64 start, qint64 end) {
        overviewWaveform->setSelection(start, end);
        updateSelectionLabels(start, end);
    };
    overviewWaveform->onSelectionChanged = [this](qint64 start, qint64 end) {
        mainWaveform->setSelection(start, end);
        updateSelectionLabels(start, end);
    };
    // A seek from either canvas goes through gotoEdited, which clamps it and either seeks the
    // player or keeps it for the next load.
    mainWaveform->onSeekRequested = [this](qint64 ms) { gotoEdited(ms); };
    overviewWaveform->onSeekRequested = [this](qint64 ms) { gotoEdited(ms); };
    // The row is set with the list's signals blocked, so onListRowChanged does not re-select the
    // piece's span over the canvas's own selection.
    mainWaveform->onPieceSelected = [this](int index) {
        if (index >= 0 && index < segmentListWidget->count()) {
            const QSignalBlocker blocker(segmentListWidget);
            segmentListWidget->setCurrentRow(index);
        }
    };
    // A piece dropped elsewhere on the canvas goes through EditOperations::movePiece like any
    // other command.
    mainWaveform->onPieceMoved = [this](int from, int to) { movePiece(from, to); };

    connect(jumpStartButton, &QPushButton::clicked, this, [this] { gotoEdited(0); });
    // The end of the edited timeline, not of the source.
    connect(jumpEndButton, &QPushButton::clicked, this, [this] { gotoEdited(editedDuration()); });
    connect(playButton, &QPushButton::clicked, this, &EditorPage::onPlayClicked);
    // Stop pauses only when the player holds this page's media, since the player is shared with
    // other pages; it then sends the playhead to 0.
    connect(stopButton, &QPushButton::clicked, this, [this] {
        if (playerHoldsOwnMedia())
            player->pause();
        gotoEdited(0);
    });
    // The shared player reports for every page; each of these handlers first checks
    // playerHoldsOwnMedia.
    connect(player, &MediaPlayerService::playingChanged, this, &EditorPage::onPlayingChanged);
    connect(player, &MediaPlayerService::positionChanged, this, &EditorPage::onPlayerPosition);
    connect(player, &MediaPlayerService::mediaLoaded, this, &EditorPage::onPlayerLoaded);
    connect(amplitudeUpButton, &QPushButton::clicked, this, [this] { changeAmplitude(kAmplitudeStep); });
    connect(amplitudeDownButton, &QPushButton::clicked, this, [this] { changeAmplitude(-kAmplitudeStep); });
    connect(maximizeButton, &QPushButton::clicked, this, [this] {
        QWidget* top = window();
        if (top->isMaximized())
            top->showNormal();
        else
            top->showMaximized();
    });
    // Moving the master slider sets the player's level at once, as 0.0–1.0, and updates its
    // percent label.
    connect(volumeSlider, &QSlider::valueChanged, this, [this](int value) {
        player->setVolume(float(value) / 100.0f);
        volumeValueLabel->setText(QStringLiteral("%1%").arg(value));
    });
    connect(selectionVolumeSlider, &QSlider::valueChanged, this,
            [this](int value) { selectionVolumeLabel->setText(QStringLiteral("%1%").arg(value)); });
    // Dragging previews the level through the player and releasing restores the master, so the
    // slider alone never touches the list or the history.
    connect(selectionVolumeSlider, &QSlider::sliderMoved, this, &EditorPage::previewSelectionVolume);
    connect(selectionVolumeSlider, &QSlider::sliderReleased, this,
            [this] { player->setVolume(float(volumeSlider->value()) / 100.0f); });
    // Start and End take both fields as typed; Length keeps the start and moves the end.
    connect(startEdit, &TimeField::valueChanged, this, [this] { onSelectionEdited(false); });
    connect(endEdit, &TimeField::valueChanged, this, [this] { onSelectionEdited(false); });
    connect(lengthEdit, &TimeField::valueChanged, this, [this] { onSelectionEdited(true); });

    // Window-wide standard shortcuts. Each does nothing while the drop area shows, since the
    // commands check the view, and undo and redo find the history empty.
    const struct
    {
        QKeySequence::StandardKey key;
        void (EditorPage::*operation)();
    } shortcuts[] = {
        {QKeySequence::Cut, &EditorPage::doCut},       {QKeySequence::Copy, &EditorPage::doCopy},
        {QKeySequence::Paste, &EditorPage::doPaste},   {QKeySequence::Undo, &EditorPage::doUndo},
        {QKeySequence::Redo, &EditorPage::doRedo},     {QKeySequence::Delete, &EditorPage::doDelete},
        {QKeySequence::SelectAll, &EditorPage::doSelectAll},
    };
    for (const auto& entry : shortcuts) {
        auto* shortcut = new QShortcut(QKeySequence(entry.key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, entry.operation);
    }
}

// ---- Setters used by the presenter -------------------------------------------------------

void EditorPage::showLoaded(const MediaInfo& info)
{
    // A new file replaces everything: the list becomes one piece over the whole source and the
    // history holds only that state, so Undo starts disabled.
    sourceDurationMs = info.durationMs;
    sourcePath = info.path;
    EditorSegment whole;
    whole.endMs = sourceDurationMs;
    segments = {whole};
    history.clear();
    history.push(segments);
    // Equal counters: nothing unsaved.
    edits = 0;
    keptEdits = 0;
    needsRender = false;
    // Any preview or pending play from the last file is dropped, so playback starts from the
    // source.
    playWhenPreviewLoads = false;
    previewLoadPending = false;
    playWhenOwnLoads = false;
    previewPath.clear();
    playheadMs = 0;
    refreshHistoryButtons();
    fileNameLabel->setText(info.fileName);
    fileNameLabel->setToolTip(info.fileName);
    headerDurationLabel->setText(formatEditorTime(sourceDurationMs));
    unsavedLabel->hide();
    for (EditorWaveform* canvas : {mainWaveform, overviewWaveform}) {
        // Both canvases show the one piece, all of it selected, with the playhead at 0.
        canvas->setPieces(segments, sourceDurationMs);
        canvas->setSelection(0, sourceDurationMs);
        canvas->setPlayhead(0);
    }
    totalLabel->setText(formatEditorTime(sourceDurationMs));
    positionLabel->setText(formatEditorTime(0));
    updateSelectionLabels(0, sourceDurationMs);
    // The player loads the source now; onPlayerLoaded plays nothing, since no play is pending.
    player->load(info.path);
    // The suggested export name is the source's base name with _edited after it.
    exportFileName = FileUtils::outputBaseName(info.path) + QStringLiteral("_edited");
    exportRange = 0;
    viewStack->setCurrentIndex(1);
    refreshSegmentList();
    // During a running export both stay off; setRunning turns them on once it ends.
    exportButton->setEnabled(!exportRunning);
    headerDeleteButton->setEnabled(!exportRunning);
}

void EditorPage::setWaveform(const WaveformData& data)
{
    mainWaveform->setWaveform(data);
    overviewWaveform->setWaveform(data);
}

void EditorPage::clear()
{
    // Back to the drop area first; every field below returns to what a new page shows, export
    // settings and sliders included.
    viewStack->setCurrentIndex(0);
    sourceDurationMs = 0;
    sourcePath.clear();
    segments.clear();
    clipboard.clear();
    history.clear();
    edits = 0;
    keptEdits = 0;
    amplitude = 1.0;
    playheadMs = 0;
    pendingSeekMs = 0;
    needsRender = false;
    playWhenPreviewLoads = false;
    previewLoadPending = false;
    playWhenOwnLoads = false;
    previewPath.clear();
    refreshHistoryButtons();
    for (EditorWaveform* canvas : {mainWaveform, overviewWaveform}) {
        canvas->clear();
        // The overview's amplitude is reset too, though only the main canvas is ever zoomed.
        canvas->setAmplitude(1.0);
    }
    fileNameLabel->setText(tr("No file loaded"));
    fileNameLabel->setToolTip(QString());
    headerDurationLabel->setText(formatEditorTime(0));
    positionLabel->setText(formatEditorTime(0));
    totalLabel->setText(formatEditorTime(0));
    unsavedLabel->hide();
    updateSelectionLabels(0, 0);
    selectionVolumeSlider->setValue(100);
    fadeInBox->setValue(2.0);
    fadeOutBox->setValue(2.0);
    exportFormat = QStringLiteral("MP3");
    exportBitrateKbps = 320;
    exportFileName = tr("Edited Audio");
    exportRange = 0;
    refreshSegmentList();
    // When the slider was elsewhere, this also sets the player's level through valueChanged.
    volumeSlider->setValue(75);
    exportButton->setEnabled(false);
    headerDeleteButton->setEnabled(false);
    cancelButton->hide();
    progressBar->setValue(0);
}

void EditorPage::setRunning(bool running)
{
    exportRunning = running;
    // Export and Delete need both no run and a loaded file; the drop area is marked busy for the
    // run.
    const bool shown = isEditorShown();
    exportButton->setEnabled(!running && shown);
    headerDeleteButton->setEnabled(!running && shown);
    cancelButton->setVisible(running);
    progressBar->setVisible(running);
    dropArea->setBusy(running);
}

void EditorPage::setProgress(double fraction)
{
    // e.g. 0.4567 becomes 457 of 1000.
    progressBar->setValue(int(std::llround(fraction * 1000.0)));
}

void EditorPage::setDefaultOutputFolder(const QString& path)
{
    outputFolder = path;
}

void EditorPage::setExportSettings(int range, const QString& format, int bitrateKbps,
                                   const QString& fileName, const QString& folder)
{
    exportRange = range;
    exportFormat = format;
    exportBitrateKbps = bitrateKbps;
    exportFileName = fileName;
    outputFolder = folder;
}

EditorOptions EditorPage::options() const
{
    EditorOptions result;
    // The range is always the whole edited timeline; exportRange, not these bounds, says whether a
    // selection or each piece is wanted.
    result.rangeStartMs = 0;
    result.rangeEndMs = editedDuration();
    // The selection comes from the main canvas, which holds it; the overview only mirrors it.
    result.selectionStartMs = mainWaveform->selectionStartMs();
    result.selectionEndMs = mainWaveform->selectionEndMs();
    result.format = exportFormat;
    result.bitrateKbps = exportBitrateKbps;
    result.fileName = exportFileName;
    result.outputFolder = outputFolder;
    result.exportRange = exportRange;
    // The list goes by value, so edits after the call do not change what is rendered.
    result.segments = segments;
    result.overwrite = false;
    return result;
}

bool EditorPage::isEditorShown() const
{
    return viewStack->currentIndex() == 1;
}

qint64 EditorPage::editedDuration() const
{
    return totalLength(segments);
}

// ---- Edit model ----------------------------------------------------------------------------

EditState EditorPage::editState() const
{
    // The page's state as the edit commands see it: list, clipboard, the main canvas's selection
    // and the playhead.
    EditState state;
    state.segments = segments;
    state.clipboard = clipboard;
    state.selectionStartMs = mainWaveform->selectionStartMs();
    state.selectionEndMs = mainWaveform->selectionEndMs();
    state.playheadMs = playheadMs;
    return state;
}

void EditorPage::commit(const EditOutcome& outcome)
{
    // The clipboard is taken from every outcome, also when the list stayed as it was, so a copy,
    // which changes no list, still fills it.
    clipboard = outcome.state.clipboard;
    if (!outcome.listChanged)
        return;
    segments = outcome.state.segments;
    // Each changed list is recorded, even one equal to the last snapshot.
    pushHistory();
    // A whole-timeline command has applySegments select 0..total. Any other command sets its
    // selection on the main canvas first, where applySegments reads it back and clamps it.
    if (outcome.selectsWholeTimeline) {
        applySegments(true);
    } else {
        mainWaveform->setSelection(outcome.state.selectionStartMs, outcome.state.selectionEndMs);
        applySegments(false);
    }
    // The row is set with signals blocked, so onListRowChanged does not select its piece; the
    // outcome's own selection follows.
    if (outcome.currentRow >= 0 && outcome.currentRow < segmentListWidget->count()) {
        const QSignalBlocker blocker(segmentListWidget);
        segmentListWidget->setCurrentRow(outcome.currentRow);
    }
    // The selection the command ends with (a split point, a moved or duplicated piece).
    if (mainWaveform->selectionStartMs() != outcome.state.selectionStartMs
        || mainWaveform->selectionEndMs() != outcome.state.selectionEndMs) {
        // Needed only when applySegments left something else, e.g. after duplicateSegment replaced
        // the whole-timeline selection with the copy's range.
        setSelectionOnCanvases(outcome.state.selectionStartMs, outcome.state.selectionEndMs);
        updateSelectionLabels(outcome.state.selectionStartMs, outcome.state.selectionEndMs);
    }
}

void EditorPage::pushHistory()
{
    history.push(segments);
    refreshHistoryButtons();
}

void EditorPage::refreshHistoryButtons()
{
    undoButton->setEnabled(history.canUndo());
    redoButton->setEnabled(history.canRedo());
}

void EditorPage::doUndo()
{
    // history.undo writes the snapshot into segments itself; at the oldest step nothing changes.
    if (!history.undo(&segments))
        return;
    refreshHistoryButtons();
    // The selection returns to the whole timeline, and markDirty counts the step as an edit.
    applySegments(true);
}

void EditorPage::doRedo()
{
    if (!history.redo(&segments))
        return;
    refreshHistoryButtons();
    applySegments(true);
}

void EditorPage::applySegments(bool resetSelection)
{
    // Brings every view in step with segments: canvases, selection, times, the segment list, the
    // unsaved mark, playback and the Export button.
    const qint64 total = editedDuration();
    mainWaveform->setPieces(segments, sourceDurationMs);
    overviewWaveform->setPieces(segments, sourceDurationMs);
    qint64 s = mainWaveform->selectionStartMs();
    qint64 e = mainWaveform->selectionEndMs();
    if (resetSelection) {
        s = 0;
        e = total;
    } else {
        // Otherwise the selection is kept, clamped: 4000–9000 on a list now 6000 ms long becomes
        // 4000–6000.
        s = std::max<qint64>(std::min(s, total), 0);
        e = std::max(std::min(e, total), s);
    }
    setSelectionOnCanvases(s, e);
    headerDurationLabel->setText(formatEditorTime(total));
    totalLabel->setText(formatEditorTime(total));
    updateSelectionLabels(s, e);
    refreshSegmentList();
    markDirty();
    // Any change stops our playback and drops pending plays and preview loads, since the loaded
    // media no longer matches the list.
    if (playerHoldsOwnMedia())
        player->pause();
    playWhenPreviewLoads = false;
    previewLoadPending = false;
    playWhenOwnLoads = false;
    // The playhead keeps its time, pulled back to the new end if needed.
    playheadMs = std::clamp<qint64>(playheadMs, 0, total);
    mainWaveform->setPlayhead(playheadMs);
    overviewWaveform->setPlayhead(playheadMs);
    positionLabel->setText(formatEditorTime(playheadMs));
    // When isUneditedList holds for the list, the source is reloaded and played as it is;
    // otherwise the next play asks for a render.
    if (isUneditedList(segments, sourceDurationMs)) {
        needsRender = false;
        player->load(sourcePath);
    } else {
        needsRender = true;
    }
    // Export also needs at least 1 ms on the timeline.
    exportButton->setEnabled(!exportRunning && total >= 1 && isEditorShown());
}

bool EditorPage::hasUnsavedChanges() const
{
    // Counts rather than a flag: markEditsKept records how many edits are saved, and any edit
    // after that makes the counts differ, undo included.
    return isEditorShown() && edits != keptEdits;
}

void EditorPage::markEditsKept(int count)
{
    // Clamped to 0..edits, so a count above the edits made marks them all kept.
    keptEdits = std::clamp(count, 0, edits);
}

void EditorPage::markDirty()
{
    // Changes while the drop area shows are not counted and show no mark.
    if (!isEditorShown())
        return;
    ++edits;
    unsavedLabel->show();
}

void EditorPage::refreshSegmentList()
{
    // The current row is remembered and restored after the rebuild; listUpdating tells
    // onListRowChanged and syncSegmentsFromList that these changes are the page's own.
    const int row = segmentListWidget->currentRow();
    listUpdating = true;
    segmentListWidget->clear();
    for (int i = 0; i < segments.size(); ++i) {
        const EditorSegment& piece = segments.at(i);
        // Rows are numbered by position from 1 and show the piece's length; silences are named as
        // such.
        const QString text = piece.silence ? tr("Silence %1  ·  %2") : tr("Segment %1  ·  %2");
        auto* item = new QListWidgetItem(text.arg(i + 1).arg(formatEditorTime(piece.lengthMs())));
        // Each item carries its piece in UserRole to UserRole + 6, so a dragged order can be
        // rebuilt from the items alone.
        item->setData(Qt::UserRole, piece.startMs);
        item->setData(Qt::UserRole + 1, piece.endMs);
        item->setData(Qt::UserRole + 2, piece.volume);
        item->setData(Qt::UserRole + 3, piece.fadeInSeconds);
        item->setData(Qt::UserRole + 4, piece.fadeOutSeconds);
        item->setData(Qt::UserRole + 5, piece.silence);
        item->setData(Qt::UserRole + 6, piece.silenceDurationMs);
        segmentListWidget->addItem(item);
    }
    // e.g. row 4 with three pieces left becomes row 2, and -1 becomes 0.
    if (segmentListWidget->count() > 0)
        segmentListWidget->setCurrentRow(std::max(std::min(row, segmentListWidget->count() - 1), 0));
    listUpdating = false;
}

void EditorPage::syncSegmentsFromList()
{
    if (listUpdating)
        return;
    // The pieces are rebuilt from the items' roles in the list's new order.
    EditList order;
    for (int i = 0; i < segmentListWidget->count(); ++i) {
        const QListWidgetItem* item = segmentListWidget->item(i);
        EditorSegment piece;
        piece.startMs = item->data(Qt::UserRole).toLongLong();
        piece.endMs = item->data(Qt::UserRole + 1).toLongLong();
        piece.volume = item->data(Qt::UserRole + 2).toDouble();
        piece.fadeInSeconds = item->data(Qt::UserRole + 3).toDouble();
        piece.fadeOutSeconds = item->data(Qt::UserRole + 4).toDouble();
        piece.silence = item->data(Qt::UserRole + 5).toBool();
        piece.silenceDurationMs = item->data(Qt::UserRole + 6).toLongLong();
        order.append(piece);
    }
    // A drop onto the same place leaves the order as it was: no snapshot and no redraw.
    if (order == segments)
        return;
    segments = order;
    pushHistory();
    // The whole timeline is selected after a reorder.
    applySegments(true);
}

void EditorPage::setSelectionOnCanvases(qint64 startMs, qint64 endMs)
{
    mainWaveform->setSelection(startMs, endMs);
    overviewWaveform->setSelection(startMs, endMs);
}

void EditorPage::updateSelectionLabels(qint64 startMs, qint64 endMs)
{
    // The flag and the blockers keep these writes from reaching onSelectionEdited as user input.
    selectionEditsUpdating = true;
    {
        const QSignalBlocker a(startEdit);
        const QSignalBlocker b(endEdit);
        const QSignalBlocker c(lengthEdit);
        startEdit->setValueMs(startMs);
        endEdit->setValueMs(endMs);
        lengthEdit->setValueMs(std::max<qint64>(endMs - startMs, 0));
    }
    selectionEditsUpdating = false;
    selectionValueLabel->setText(
        QStringLiteral("%1 — %2").arg(formatEditorTime(startMs), formatEditorTime(endMs)));
    lengthValueLabel->setText(formatEditorTime(std::max<qint64>(endMs - startMs, 0)));
}

void EditorPage::onSelectionEdited(bool lengthChanged)
{
    // Ignored while the page writes the fields itself or shows no file.
    if (selectionEditsUpdating || !isEditorShown())
        return;
    const qint64 total = editedDuration();
    // The start is held to the total, and the end to start..total. For example, Start 2 s and
    // Length 5 s on a 4 s timeline select 2000–4000.
    const qint64 start = std::min(startEdit->valueMs(), total);
    qint64 end = lengthChanged ? start + lengthEdit->valueMs() : endEdit->valueMs();
    end = std::max(std::min(end, total), start);
    setSelectionOnCanvases(start, end);
    // The fields are rewritten with what was applied, so a clamped value shows.
    updateSelectionLabels(start, end);
}

void EditorPage::onListRowChanged(int row)
{
    // Rows set during a rebuild, -1 from an empty list, and rows past the list are ignored.
    if (row < 0 || listUpdating || row >= segments.size())
        return;
    // e.g. after pieces of 1000 and 2500 ms, row 2 starts at 3500.
    const qint64 a = runningStartMs(segments, row);
    const qint64 b = a + segments.at(row).lengthMs();
    setSelectionOnCanvases(a, b);
    updateSelectionLabels(a, b);
}

// ---- Edit commands -------------------------------------------------------------------------

void EditorPage::doSelectAll()
{
    // Only the canvases and labels change; the list, the history and the unsaved mark are left
    // alone.
    if (!isEditorShown())
        return;
    const qint64 total = editedDuration();
    setSelectionOnCanvases(0, total);
    updateSelectionLabels(0, total);
}

void EditorPage::doCopy()
{
    // copy never changes the list, so commit only stores the clipboard.
    if (isEditorShown())
        commit(EditOperations::copy(editState()));
}

void EditorPage::doCut()
{
    if (isEditorShown())
        commit(EditOperations::cut(editState()));
}

void EditorPage::doPaste()
{
    if (isEditorShown())
        commit(EditOperations::paste(editState()));
}

void EditorPage::doDelete()
{
    if (isEditorShown())
        commit(EditOperations::deleteSelection(editState()));
}

void EditorPage::doTrim()
{
    if (isEditorShown())
        commit(EditOperations::trim(editState()));
}

void EditorPage::doSplit()
{
    if (isEditorShown())
        commit(EditOperations::split(editState()));
}

void EditorPage::applySelectionAdjustment(double volume, double fadeInSeconds, double fadeOutSeconds)
{
    if (isEditorShown())
        commit(EditOperations::adjustSelection(editState(), volume, fadeInSeconds, fadeOutSeconds));
}

void EditorPage::doMute()
{
    // Volume 0 with both fades as they are, the same as EditOperations::mute.
    applySelectionAdjustment(0.0, -1.0, -1.0);
}

void EditorPage::doInsertSilence()
{
    if (!isEditorShown())
        return;
    // secondsAsker, when set, is asked instead of the dialog; no value means the insert was
    // cancelled.
    std::optional<double> seconds;
    if (secondsAsker) {
        seconds = secondsAsker();
    } else {
        bool accepted = false;
        // The dialog offers 0.1–600 s with one decimal, in 0.5 s steps, starting at 1.0 s.
        const double value = QInputDialog::getDouble(this, tr("Insert silence"), tr("Duration:"),
                                                     1.0, 0.1, 600.0, 1, &accepted,
                                                     Qt::WindowFlags(), 0.5);
        if (accepted)
            seconds = value;
    }
    if (!seconds)
        return;
    // The answer is clamped again, since secondsAsker's answer is not bounded; e.g. 0.04 s becomes
    // 0.1 s, that is 100 ms.
    const double bounded = std::clamp(*seconds, 0.1, 600.0);
    commit(EditOperations::insertSilence(editState(), EditOperations::silenceDurationMs(bounded)));
}

void EditorPage::duplicateSelectedSegment()
{
    // With no current row, -1, duplicateSegment refuses and nothing changes.
    commit(EditOperations::duplicateSegment(editState(), segmentListWidget->currentRow()));
}

void EditorPage::deleteSelectedSegment()
{
    commit(EditOperations::deleteSegment(editState(), segmentListWidget->currentRow()));
}

void EditorPage::moveSelectedSegment(int delta)
{
    commit(EditOperations::moveSegment(editState(), segmentListWidget->currentRow(), delta));
}

void EditorPage::movePiece(int from, int to)
{
    commit(EditOperations::movePiece(editState(), from, to));
}

void EditorPage::gotoEdited(qint64 ms)
{
    // The playhead, its label and both canvases move at once, clamped to the edited timeline.
    const qint64 p = std::clamp<qint64>(ms, 0, editedDuration());
    playheadMs = p;
    positionLabel->setText(formatEditorTime(p));
    mainWaveform->setPlayhead(p);
    overviewWaveform->setPlayhead(p);
    // The player seeks now only when it holds our media and that media matches the list; otherwise
    // the time waits in pendingSeekMs for the next load.
    if (!needsRender && playerHoldsOwnMedia())
        player->seek(p);
    else
        pendingSeekMs = p;
}

// ---- Playback ------------------------------------------------------------------------------

QString EditorPage::ownPlaybackPath() const
{
    // Empty without a file; the source while the list is unedited or no preview exists, else the
    // last rendered preview.
    if (sourcePath.isEmpty())
        return {};
    return isUneditedList(segments, sourceDurationMs) || previewPath.isEmpty() ? sourcePath
                                                                               : previewPath;
}

bool EditorPage::playerHoldsOwnMedia() const
{
    // The player is shared between pages; it counts as ours when it holds the source or our
    // current preview.
    const QString current = player->currentPath();
    return !current.isEmpty()
           && (current == sourcePath || (!previewPath.isEmpty() && current == previewPath));
}

void EditorPage::onPlayClicked()
{
    // A click while our media plays pauses it; any other click starts or resumes playback.
    if (playerHoldsOwnMedia() && player->isPlaying()) {
        player->pause();
        return;
    }
    startPlay();
}

void EditorPage::startPlay()
{
    if (!isEditorShown() || sourcePath.isEmpty())
        return;
    // An edited list must be rendered first: the playhead is kept for the seek, and onPlayerLoaded
    // plays once onPreviewReady has loaded the preview.
    if (needsRender) {
        pendingSeekMs = playheadMs;
        playWhenPreviewLoads = true;
        emit previewRequested();
        return;
    }
    const QString own = ownPlaybackPath();
    if (player->currentPath() != own) {
        // Another page's file is loaded: ours first, played once it is ready.
        pendingSeekMs = playheadMs;
        playWhenOwnLoads = true;
        player->load(own);
        return;
    }
    // Our media is loaded already, so play goes on from where the player stands.
    player->play();
}

void EditorPage::onPreviewReady(const QString& path)
{
    // The list now matches the preview; previewLoadPending makes onPlayerLoaded seek to the kept
    // time and has onPlayerPosition ignore the player until then.
    needsRender = false;
    previewLoadPending = true;
    previewPath = path;
    player->load(path);
}

void EditorPage::onPreviewFailed(const QString& message)
{
    // A failed render also drops the pending play, so a later load does not start playback on its
    // own.
    playWhenPreviewLoads = false;
    previewLoadPending = false;
    const FailureText failure = FailureText::explain(message);
    warn(tr("Preview failed"), failure.text, failure.details);
}

void EditorPage::onPlayerLoaded()
{
    // Loads of other pages' media are none of this page's concern.
    if (!playerHoldsOwnMedia())
        return;
    // A preview load seeks to the kept time and plays only if Play asked for it; a load of our own
    // file plays only when startPlay asked for it.
    if (previewLoadPending) {
        previewLoadPending = false;
        player->seek(pendingSeekMs);
        if (playWhenPreviewLoads) {
            playWhenPreviewLoads = false;
            player->play();
        }
        return;
    }
    if (playWhenOwnLoads) {
        playWhenOwnLoads = false;
        player->seek(pendingSeekMs);
        player->play();
    }
}

void EditorPage::onPlayerPosition(qint64 ms)
{
    // Positions are ignored while a preview load is pending, so the playhead keeps the time the
    // seek will restore.
    if (previewLoadPending || !playerHoldsOwnMedia())
        return;
    playheadMs = ms;
    positionLabel->setText(formatEditorTime(ms));
    mainWaveform->setPlayhead(ms);
    overviewWaveform->setPlayhead(ms);
}

void EditorPage::onPlayingChanged(bool playing)
{
    // The button shows Pause only while our own media plays; another page playing leaves it at
    // Play.
    const bool ours = playing && playerHoldsOwnMedia();
    playButton->setIcon(QIcon(ours ? QStringLiteral(":/icons/ui_pause_light.svg")
                                   : QStringLiteral(":/icons/ui_play_light.svg")));
    const QString text = ours ? tr("Pause") : tr("Play");
    playButton->setToolTip(text);
    playButton->setAccessibleName(text);
}

void EditorPage::changeAmplitude(double step)
{
    // Only the main canvas is zoomed; the overview keeps 1.0.
    amplitude = std::clamp(amplitude + step, kMinimumAmplitude, kMaximumAmplitude);
    mainWaveform->setAmplitude(amplitude);
}

void EditorPage::previewSelectionVolume(int value)
{
    const double master = double(volumeSlider->value()) / 100.0;
    const double x = double(value) / 100.0;
    // Up to 100 % the level scales the master; above that it rises linearly from the master to 1.0
    // at 200 %. For example, with a master of 0.75, 50 % gives 0.375 and 150 % gives 0.875.
    const double level = x <= 1.0 ? x * master : master + (1.0 - master) * std::min(x - 1.0, 1.0);
    player->setVolume(float(level));
}

void EditorPage::warn(const QString& title, const QString& text, const QString& details)
{
    // warningHandler, when set, takes the message instead of a box.
    if (warningHandler) {
        warningHandler(title, text, details);
        return;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    // What ffmpeg said helps to report a fault, but it is not for the first read.
    LogView::setDetailedText(box, details);
    box.exec();
}

// ---- Export dialog -------------------------------------------------------------------------

void EditorPage::showExportDialog()
{
    // Nothing to export without a shown file or a timeline of positive length.
    if (!isEditorShown() || segments.isEmpty() || editedDuration() <= 0)
        return;
    // runExportDialog stores its settings before returning true, so they are in place when
    // startRequested goes out.
    const bool accepted = exportDialogRunner ? exportDialogRunner() : runExportDialog();
    if (accepted)
        emit startRequested();
}

bool EditorPage::runExportDialog()
{
    // The dialog lives on the stack and exec() blocks until it closes; its widgets are read
    // afterwards, before it goes out of scope.
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Export audio"));
    dialog.setModal(true);
    dialog.setMinimumWidth(480);
    dialog.setStyleSheet(QStringLiteral(
        "QDialog { background:#FFFFFF; }QLabel { color:#334155;font-size:13px; }"
        "QComboBox,QLineEdit { min-height:34px;padding:0 10px;border:1px solid #DCE4EF; "
        "border-radius:8px;background:#FFFFFF;font-size:13px; }"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(24, 22, 24, 20);
    layout->setSpacing(14);
    layout->addWidget(styledLabel(tr("Export Settings"), "font-size:20px;font-weight:800;color:#0F172A;"));
    layout->addWidget(styledLabel(tr("Choose what to export and configure the output file."),
                                  "font-size:13px;color:#64748B;"));
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setHorizontalSpacing(18);
    form->setVerticalSpacing(12);
    auto* rangeBox = new QComboBox;
    rangeBox->addItem(tr("Full edited timeline"), 0);
    rangeBox->addItem(tr("Current selection"), 1);
    rangeBox->addItem(tr("Each segment (separate files)"), 2);
    // findData selects the stored choice; an unknown value falls back to the first entry.
    rangeBox->setCurrentIndex(std::max(rangeBox->findData(exportRange), 0));
    auto* formatBox = new QComboBox;
    for (const QString& format : OutputFormats::pageWords())
        formatBox->addItem(format, format);
    formatBox->setCurrentIndex(std::max(formatBox->findData(exportFormat), 0));
    auto* qualityBox = new QComboBox;
    qualityBox->addItem(tr("High (320 kbps)"), 320);
    qualityBox->addItem(tr("High (192 kbps)"), 192);
    qualityBox->addItem(tr("Balanced (128 kbps)"), 128);
    qualityBox->setCurrentIndex(std::max(qualityBox->findData(exportBitrateKbps), 0));
    // Quality is off for lossless formats and follows the format box as it changes.
    qualityBox->setEnabled(!EncoderLimits::isLossless(exportFormat));
    auto* nameEdit = new QLineEdit(exportFileName);
    auto* folder = new PathSelector;
    folder->setBrowseButtonWidth(40);
    folder->setPath(outputFolder);
    form->addRow(tr("Export range"), rangeBox);
    form->addRow(tr("Output format"), formatBox);
    form->addRow(tr("Quality"), qualityBox);
    form->addRow(tr("File name"), nameEdit);
    form->addRow(tr("Output folder"), folder);
    layout->addLayout(form);
    auto* hint = styledLabel(QString(), "padding:9px 11px;background:#F4F8FF;border:1px solid #D6E6FF;"
                                        "border-radius:8px;color:#52657D;font-size:12px;");
    hint->setWordWrap(true);
    const auto updateHint = [hint, rangeBox] {
        const int range = rangeBox->currentData().toInt();
        hint->setText(range == 2   ? tr("Every segment will be exported as a separate numbered file.")
                      : range == 1 ? tr("Only the current waveform selection will be exported.")
                                   : tr("The complete edited timeline will be exported as one file."));
    };
    updateHint();
    connect(rangeBox, &QComboBox::currentIndexChanged, &dialog, updateHint);
    connect(formatBox, &QComboBox::currentTextChanged, &dialog, [qualityBox](const QString& text) {
        qualityBox->setEnabled(!EncoderLimits::isLossless(text));
    });
    layout->addWidget(hint);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    // The program loads only its own translations, not Qt's: the standard button's word
    // comes from them too.
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // AcceptRole makes Export emit accepted, which is wired to accept below.
    QPushButton* exportAction = buttons->addButton(tr("Export"), QDialogButtonBox::AcceptRole);
    exportAction->setIcon(QIcon(QStringLiteral(":/icons/ui_download.svg")));
    exportAction->setCursor(Qt::PointingHandCursor);
    exportAction->setStyleSheet(QStringLiteral(
        "QPushButton { min-width:110px;min-height:38px;background:#0B6BFF;color:#FFFFFF; "
        "border:none;border-radius:8px;font-weight:700; }QPushButton:hover { background:#0A60E6; }"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    const int range = rangeBox->currentData().toInt();
    // Checks run after the dialog has closed: a failed one warns and returns false, and nothing
    // the user chose is stored.
    if (range == 1 && mainWaveform->selectionStartMs() >= mainWaveform->selectionEndMs()) {
        warn(tr("Export audio"), tr("Select a waveform range before exporting the current selection."));
        return false;
    }
    if (folder->path().trimmed().isEmpty()) {
        warn(tr("Export audio"), tr("Choose an output folder."));
        return false;
    }
    // An empty name falls back to Edited Audio; the folder is stored as given, untrimmed.
    const QString name = nameEdit->text().trimmed();
    // The format is the box's text, which is the same word as its data.
    setExportSettings(range, formatBox->currentText(), qualityBox->currentData().toInt(),
                      name.isEmpty() ? tr("Edited Audio") : name, folder->path());
    return true;
}

} // namespace ov
