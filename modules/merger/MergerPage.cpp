/*
 * The Audio Merger page. It holds a column with the header, the Add/Clear toolbar and a stack that
 * shows a drop area when the list is empty and the file list otherwise. A fixed-width settings
 * card with the output options, the progress bar and Merge/Cancel sits beside that column. The
 * page only shows state and reports intent: user actions become signals, and the presenter pushes
 * results back through setItems, setRunning, setPlayingPath and setProgress. Rows are built as
 * plain table items. The heavier name labels and row buttons are created lazily for the rows in or
 * near view, each time the list scrolls or its viewport resizes. ReorderTable adds drag-to-reorder
 * by the handle column, and MergerRowDelegate paints each row as one rounded card.
 */
#include "MergerPage.h"

#include "ElidedLabel.h"
#include "FileDropArea.h"
#include "FileUtils.h"
#include "OptionCombos.h"
#include "PageHeader.h"
#include "PathSelector.h"
#include "PlaybackUnavailableNote.h"
#include "UiUtils.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace ov {

namespace {

// The table's column order. ColumnCount follows the last column and gives the table's column
// count.
enum Column { HandleColumn = 0, NameColumn, DurationColumn, PreviewColumn, RemoveColumn, ColumnCount };

// The fixed height given to every row. The handle cell's size hint uses it too.
constexpr int kRowHeight = 66;
constexpr int kPathRole = Qt::UserRole; // 256
// The Manhattan distance in pixels the pointer must travel after a press on the handle before a
// drag begins, so a plain click on the handle lifts nothing.
constexpr int kDragStartDistance = 5;
// A band at the viewport's top and bottom edges. While a drag is inside it, each mouse move
// scrolls the list by one step.
constexpr int kAutoScrollMargin = 24;
// The card of a row sits this far inside the viewport's left and right edges.
constexpr int kCardInset = 6;
// Rows beyond the visible ones that get their buttons ahead of scrolling.
constexpr int kRowWidgetMargin = 4;
// The cell margins of the button cells and the text cells' padding.
constexpr int kCellMarginPx = 6;
// The side of the preview button. Its column is this plus a cell margin on each side: 36 + 12 = 48
// px.
constexpr int kPreviewButtonPx = 36;
// The side of the remove button, so its column is 32 + 12 = 44 px.
constexpr int kRemoveButtonPx = 32;
constexpr int kFileIconPx = 18;
// The settings card beside the list; narrower beside a narrow list, where its fields (fixed
// English texts) still show every choice whole.
constexpr int kCardWidthPx = 270;
// resizeEvent switches the card to this width whenever the page is narrower than
// kNarrowPageWidthPx.
constexpr int kNarrowCardWidthPx = 230;
constexpr int kNarrowPageWidthPx = 800;

// Shown in place of a duration or size that is unknown or zero.
const QString kDash = QStringLiteral("\u2014");
// The glyph in every handle cell; handleWidth measures it in the list's font.
const QString kHandle = QStringLiteral("\u283F");
// The tooltip and accessible name of an idle preview button. createRowWidgets and setPlayingPath
// swap between this and kStopTip.
const QString kPlayTip = QStringLiteral("Play preview");
const QString kStopTip = QStringLiteral("Stop preview");
// The resource shown on the preview button of the file that is currently playing.
const QString kPauseIcon = QStringLiteral(":/icons/preview_pause.svg");

// Set once on the list in the constructor. The object names it targets come from rowButton and
// nameCell.
const char kTableStyle[] =
    "QTableWidget { background:#FFFFFF; border:1px solid #E1E8F2; border-radius:12px; }"
    "QTableWidget::item { background:transparent; border:none; padding:0; }"
    // The headings' font is the header's own, so that what measures them (their size hints,
    // the header's eliding) measures the words as drawn. Their padding is the cells' margin:
    // "Duration" and "Preview" are wider than what stands below them, and every pixel more
    // they took would come off the file names.
    "QHeaderView { background:#F7F9FC; border:none; font-size:13px; font-weight:600; }"
    "QHeaderView::section { background:#F7F9FC; color:#52617D; border:none; "
    "border-bottom:1px solid #E1E8F2; padding:0 6px; }"
    // The row buttons' looks live here rather than on each button: parsing one style sheet
    // per button made a list of hundreds of files slow to build.
    "QPushButton#PreviewButton { background:transparent; border:none; padding:0; border-radius:18px; }"
    "QPushButton#PreviewButton:hover { background:#EFF6FF; }"
    "QPushButton#PreviewButton:pressed { background:#DBEAFE; }"
    "QPushButton#RemoveButton { background:transparent; border:none; padding:0; }"
    "QPushButton#RemoveButton:hover { opacity:0.8; }"
    "QPushButton#RemoveButton:pressed { opacity:0.6; }"
    "QLabel#MergerRowName { background:transparent; color:#0B1739; }";

// Used by the Add menu that showAddMenu builds each time it opens.
const char kMenuStyle[] =
    "QMenu { background:#FFFFFF; border:1px solid #DCE4EF; border-radius:8px; padding:4px 0; }"
    "QMenu::item { padding:7px 18px; color:#0B1739; }"
    "QMenu::item:selected { background:#EAF3FF; color:#0B6BFF; border-radius:6px; }";

const char kProgressStyle[] =
    "QProgressBar { border:none; border-radius:4px; background:#EDF2F7; color:#0B1739; "
    "text-align:center; }"
    "QProgressBar::chunk { border-radius:4px; background:qlineargradient(x1:0, y1:0, x2:1, y2:0, "
    "stop:0 #18BDBB, stop:1 #52D17C); }";

// Inline drawing for the preview button, turned into an icon once in the constructor by
// inlineIcon.
const char kPlaySvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 32 32'>"
    "<circle cx='16' cy='16' r='14' fill='none' stroke='#2563EB' stroke-width='1.5'/>"
    "<path d='M13.5 10.5 L13.5 21.5 L23 16 Z' fill='#2563EB'/></svg>";

// Inline drawing for the remove button, turned into an icon once in the constructor by inlineIcon.
const char kRemoveSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 32 32'>"
    "<rect x='1' y='1' width='30' height='30' rx='6' ry='6' fill='#FFF5F5' stroke='#FECACA' "
    "stroke-width='1'/>"
    "<g fill='none' stroke='#EF4444' stroke-width='1.5' stroke-linecap='round'>"
    "<line x1='10' y1='14' x2='22' y2='14'/>"
    "<path d='M13 14v-2a1 1 0 0 1 1-1h4a1 1 0 0 1 1 1v2'/>"
    "<path d='M11 14l1.2 9a1 1 0 0 0 1 .8h5.6a1 1 0 0 0 1-.8L21 14'/>"
    "<line x1='14' y1='18' x2='14' y2='21'/><line x1='18' y1='18' x2='18' y2='21'/>"
    "</g></svg>";

// A 32 x 32 drawing at twice the logical size, for sharp buttons on dense screens.
QIcon inlineIcon(const char* svg)
{
    QSvgRenderer renderer{QByteArray(svg)};
    // The pixmap has twice the 32-pixel logical size, and is filled transparent so only the
    // drawing shows.
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    {
        // The painter lives in its own block so it ends before the pixmap is wrapped in the icon.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, 64, 64));
    }
    // A device pixel ratio of 2 makes the 64-pixel image count as 32 logical pixels, so it draws
    // at button size and stays sharp on 2x screens.
    pixmap.setDevicePixelRatio(2.0);
    return QIcon(pixmap);
}

// The list that reorders its rows by dragging the handle column. Qt's own drag and drop is
// off: a press on the handle starts a drag that shows the row's card under the pointer and
// ends in the row-move callback.
class ReorderTable : public QTableWidget
{
public:
    using MoveCallback = std::function<void(int from, int to)>;

    explicit ReorderTable(QWidget* parent)
        : QTableWidget(parent)
    {
    }
    ~ReorderTable() override = default;

    // The callback receives the dragged row and the row it was dropped on. The page forwards the
    // pair as rowMoveRequested.
    void setMoveCallback(MoveCallback callback) { moveCallback = std::move(callback); }

protected:
    // A press first drops any leftover floating card and resets the drag state. A left press on a
    // handle cell only arms a drag and is accepted, so the base class neither selects nor handles
    // it. Every other press goes to the base class unchanged.
    void mousePressEvent(QMouseEvent* event) override
    {
        removeLabel();
        dragRow = -1;
        dragging = false;
        // The event position is fractional, so it is rounded to whole viewport pixels for rowAt
        // and columnAt.
        const QPoint point = event->position().toPoint();
        const int row = rowAt(point.y());
        if (event->button() == Qt::LeftButton && row >= 0 && columnAt(point.x()) == HandleColumn) {
            dragRow = row;
            pressPosition = point;
            setCursor(Qt::ClosedHandCursor);
            event->accept();
            return;
        }
        QTableWidget::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // When no drag is armed or the left button is no longer held, the table behaves as usual.
        if (dragRow < 0 || !(event->buttons() & Qt::LeftButton)) {
            QTableWidget::mouseMoveEvent(event);
            return;
        }
        const QPoint point = event->position().toPoint();
        if (!dragging) {
            // For example, a press at (10, 100) and a move to (12, 103) give 2 + 3 = 5, which
            // starts the drag.
            if ((point - pressPosition).manhattanLength() >= kDragStartDistance) {
                dragging = true;
                startFloatingCard();
            }
        }
        if (dragging) {
            // The card follows the pointer. Auto-scroll moves one step per move event, so
            // scrolling goes only as fast as the pointer moves and stops when it rests.
            placeLabel(point.y());
            QScrollBar* bar = verticalScrollBar();
            if (point.y() < kAutoScrollMargin)
                bar->setValue(bar->value() - 1);
            else if (point.y() > viewport()->height() - kAutoScrollMargin)
                bar->setValue(bar->value() + 1);
        }
        // Selected without becoming current: a current row would be scrolled into view and
        // fight the one-step auto-scroll.
        const int row = rowAt(point.y());
        // Highlights the row under the pointer as the drop target. The delegate shows it through
        // the selected card colours.
        if (row >= 0)
            selectionModel()->select(model()->index(row, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The cursor is reset on every release, including ones the base class handles.
        unsetCursor();
        if (dragRow < 0 || event->button() != Qt::LeftButton) {
            QTableWidget::mouseReleaseEvent(event);
            return;
        }
        const QPoint point = event->position().toPoint();
        int target = rowAt(point.y());
        // rowAt gives -1 outside the rows. A release below the viewport drops on the last row. A
        // release above it, or in empty space inside it, keeps -1 and moves nothing.
        if (target < 0 && point.y() > viewport()->height() && rowCount() > 0)
            target = rowCount() - 1;
        // The source row and whether the drag really started are copied before the state is
        // cleared. The state is cleared before the callback runs.
        const int from = dragRow;
        const bool wasDragging = dragging;
        removeLabel();
        dragRow = -1;
        dragging = false;
        clearSelection();
        event->accept();
        // Only a drag that passed the start distance and lands on another row asks for a move, so
        // a click on the handle moves nothing.
        if (wasDragging && target >= 0 && target != from && moveCallback)
            moveCallback(from, target);
    }

private:
    // The row's card: the rectangle that the row painter draws for it.
    QRect cardRect(int row) const
    {
        // Matches the rectangle MergerRowDelegate paints: 6 px in from each side and 3 px off the
        // top and bottom. A row at y 66 with height 66 in a viewport 500 wide gives QRect(6, 69,
        // 488, 60).
        const int top = rowViewportPosition(row);
        const int height = rowHeight(row);
        return QRect(kCardInset, top + 3, viewport()->width() - 2 * kCardInset, height - 6);
    }

    void startFloatingCard()
    {
        const QRect rect = cardRect(dragRow);
        // A viewport narrower than 13 px or a row lower than 7 px would leave the card rectangle
        // empty. In that case no card floats, but the drag still works.
        if (viewport()->width() < 13 || rowHeight(dragRow) < 7)
            return;
        label = new QLabel(viewport());
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The label shows the row's pixels as drawn, cell widgets included, so the floating card
        // looks like the row itself.
        label->setPixmap(viewport()->grab(rect));
        label->setFixedSize(rect.size());
        label->setStyleSheet(QStringLiteral(
            "QLabel { background:#FFFFFF; border:2px solid #3B82F6; border-radius:8px; }"));
        auto* shadow = new QGraphicsDropShadowEffect(label);
        shadow->setBlurRadius(18);
        shadow->setOffset(0, 4);
        shadow->setColor(QColor(30, 64, 175, 90));
        label->setGraphicsEffect(shadow);
        // Keeps the point under the pointer fixed within the card. For a press at y 100 on a card
        // whose top is 69, the offset is 31, and a pointer at y 200 puts the card's top at 169.
        grabOffset = pressPosition.y() - rect.top();
        placeLabel(pressPosition.y());
        label->show();
    }

    void placeLabel(int pointerY)
    {
        if (!label)
            return;
        // The card stays inside the viewport vertically. When the card is taller than the viewport
        // the maximum is 0, so it sits at the top.
        const int maximum = std::max(0, viewport()->height() - label->height());
        label->move(kCardInset, std::clamp(pointerY - grabOffset, 0, maximum));
        // Raised so it stays above the cell widgets that rows created later may add.
        label->raise();
    }

    void removeLabel()
    {
        if (!label)
            return;
        // Hidden at once and deleted by the event loop. Clearing the pointer keeps later calls to
        // placeLabel and removeLabel from using it.
        label->hide();
        label->deleteLater();
        label = nullptr;
    }

    MoveCallback moveCallback;
    // A guarded pointer, so it reads as null once the label is destroyed, including when this is
    // done through its parent viewport.
    QPointer<QLabel> label;
    QPoint pressPosition;
    // The distance from the card's top to the pointer's y at the press, set in startFloatingCard.
    int grabOffset = 0;
    // The row a handle press armed, or -1 when no drag is armed.
    int dragRow = -1;
    // True once the pointer has passed the start distance. Only then does a release ask for a
    // move.
    bool dragging = false;
};

// Paints every cell as its slice of one rounded card spanning the row, so the selected row
// shows by the card's colours instead of the usual highlight.
class MergerRowDelegate : public QStyledItemDelegate
{
public:
    explicit MergerRowDelegate(QTableWidget* list)
        : QStyledItemDelegate(list)
        , list(list)
    {
    }
    ~MergerRowDelegate() override = default;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setClipRect(option.rect);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor(selected ? "#93C5FD" : "#E2E8F0"), 1));
        painter->setBrush(QColor(selected ? "#EFF6FF" : "#FFFFFF"));
        // Every cell draws the whole row-wide card but is clipped to its own rectangle, so the
        // cells' slices join into one card. The width comes from the viewport rather than the
        // cell.
        const int width = list->viewport()->width() - 2 * kCardInset;
        painter->drawRoundedRect(QRect(kCardInset, option.rect.top() + 3, width,
                                       option.rect.height() - 6),
                                 8, 8);
        painter->restore();
        // The name is the cell widget's to show: a label that elides it on its proper side.
        if (index.column() == NameColumn && list->indexWidget(index))
            return;

        QStyleOptionViewItem plain(option);
        initStyleOption(&plain, index);
        // Selection and focus are stripped and the highlight made transparent, so the base class
        // draws only text and icon. The card above already shows the selection.
        plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        plain.backgroundBrush = Qt::transparent;
        plain.palette.setColor(QPalette::Highlight, Qt::transparent);
        // Selected text keeps the normal text colour instead of the highlight text colour.
        plain.palette.setColor(QPalette::HighlightedText, plain.palette.color(QPalette::Text));
        painter->save();
        painter->setClipRect(option.rect);
        QStyledItemDelegate::paint(painter, plain, index);
        painter->restore();
    }

    // The name cell shows the icon itself, so it takes the whole cell rather than the item's
    // text area beside the icon.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override
    {
        if (index.column() == NameColumn) {
            editor->setGeometry(option.rect);
            return;
        }
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    }

private:
    // Used for the viewport width and for looking up the name cell's widget. The delegate is
    // parented to this list.
    QTableWidget* list;
};

// A transparent holder that centres one button in a cell.
QWidget* buttonCell(QPushButton* button)
{
    auto* cell = new QWidget;
    // The cell is translucent, so the card painted by the delegate shows behind the button.
    cell->setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QHBoxLayout(cell);
    // These are the same side margins fitFixedColumns adds to each button column's width.
    layout->setContentsMargins(kCellMarginPx, 0, kCellMarginPx, 0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(button);
    return cell;
}

// The file's icon and its name, shortened in the middle where the column is too narrow (its
// start and extension stay), laid out in the name's own direction.
QWidget* nameCell(const QString& path, const QIcon& icon)
{
    auto* cell = new QWidget;
    cell->setObjectName(QStringLiteral("MergerRowNameCell"));
    cell->setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(kCellMarginPx, 0, kCellMarginPx, 0);
    layout->setSpacing(kCellMarginPx);
    auto* iconLabel = new QLabel;
    iconLabel->setPixmap(icon.pixmap(kFileIconPx, kFileIconPx));
    iconLabel->setFixedSize(kFileIconPx, kFileIconPx);
    // Only the file name is shown; the tooltip carries the full path.
    auto* name = new ElidedLabel(QFileInfo(path).fileName());
    name->setObjectName(QStringLiteral("MergerRowName"));
    name->setToolTip(path);
    // With an Ignored horizontal policy the label's text width never widens the cell. It takes
    // whatever width the layout gives it and elides to fit.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(iconLabel);
    layout->addWidget(name, 1);
    return cell;
}

QPushButton* rowButton(const char* objectName, int size, int iconSize, const QIcon& icon)
{
    auto* button = new QPushButton;
    // The object name is what ties the button to its rules in kTableStyle. setPlayingPath also
    // finds the preview button by it.
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(size, size);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setIcon(icon);
    button->setFlat(true);
    // Row buttons never take keyboard focus; the list itself has focus turned off as well.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

MergerPage::MergerPage(QWidget* parent)
    : QWidget(parent)
{
    // The settings card stands beside the whole column of header, toolbar and list, from the
    // top of the page down: its six fields need that height, and at 1200 x 700 they all show.
    auto* pageLayout = new QHBoxLayout(this);
    // The column gets stretch 1 while the card keeps a fixed width, so all spare width goes to the
    // list.
    pageLayout->setContentsMargins(14, 20, 22, 20);
    pageLayout->setSpacing(22);
    auto* column = new QVBoxLayout;
    column->setSpacing(16);
    pageLayout->addLayout(column, 1);
    column->addWidget(new PageHeader(QStringLiteral("Audio Merger"),
                                     QStringLiteral("Combine multiple audio files into one track.")));

    auto* toolbar = new QHBoxLayout;
    // The Add button opens a menu (showAddMenu) instead of adding directly.
    addButton = UiUtils::toolbarButton(QStringLiteral("\uFF0B  Add  \u25BE"));
    clearButton = UiUtils::toolbarButton(QStringLiteral("Clear All"));
    toolbar->addWidget(addButton);
    toolbar->addWidget(clearButton);
    toolbar->addStretch();
    column->addLayout(toolbar);

    // On a short window the list scrolls instead of being squeezed below its minimum height
    // (the drop area alone wants 400 pixels); the settings card beside it scrolls its own
    // fields and keeps Merge in view.
    auto* bodyScroll = new QScrollArea;
    bodyScroll->setFrameShape(QFrame::NoFrame);
    bodyScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bodyScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // widgetResizable makes the body follow the scroll area's width. Horizontal scrolling is off,
    // so only height can overflow.
    bodyScroll->setWidgetResizable(true);
    bodyScroll->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { width:6px; background:transparent; margin:0; }"
        "QScrollBar::handle:vertical { background:#CBD5E1; border-radius:3px; min-height:24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height:0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background:transparent; }"));
    auto* body = new QWidget;
    auto* left = new QVBoxLayout(body);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    bodyScroll->setWidget(body);
    column->addWidget(bodyScroll, 1);

    // The stack's pages are the drop area and the list. setItems shows the drop area when the list
    // is empty and the list otherwise.
    contentStack = new QStackedWidget;
    dropArea = new FileDropArea(QStringLiteral("Drag & drop audio files here"),
                                QStringLiteral("Add Files"), false);
    dropArea->setAcceptedExtensions(FileUtils::audioExtensions());
    dropArea->setPageDropTarget(this);
    // Kept under its own type only to set the move callback. The member is a plain QTableWidget
    // pointer.
    auto* table = new ReorderTable(nullptr);
    list = table;
    contentStack->addWidget(dropArea);
    contentStack->addWidget(list);
    // The hidden drop area's height would make the list scroll its summary line away.
    UiUtils::fitStackToCurrentPage(contentStack);
    left->addWidget(contentStack, 1);
    summaryLabel = UiUtils::label(QString(), "Muted");
    summaryLabel->setStyleSheet(QStringLiteral("padding:10px 16px 6px; font-size:13px;"));
    // Stays hidden until setItems receives at least one item.
    summaryLabel->hide();
    left->addWidget(summaryLabel);
    playbackNote = new PlaybackUnavailableNote(nullptr);
    playbackNote->setContentsMargins(16, 6, 16, 0);
    left->addWidget(playbackNote);
    left->addSpacing(60);

    constexpr int kCardSidePx = 22;
    QFrame* card = UiUtils::card(nullptr, "SettingsCard");
    settingsCard = card;
    // The card's width changes only in resizeEvent, between 270 and 230 px.
    card->setFixedWidth(kCardWidthPx);
    auto* cardFrameLayout = new QVBoxLayout(card);
    cardFrameLayout->setContentsMargins(0, kCardSidePx, 0, kCardSidePx);
    cardFrameLayout->setSpacing(14);
    auto* fields = new QWidget;
    auto* cardLayout = new QVBoxLayout(fields);
    cardLayout->setContentsMargins(kCardSidePx, 0, kCardSidePx, 0);
    cardLayout->setSpacing(14);
    cardLayout->addWidget(UiUtils::label(QStringLiteral("Output Settings"), "SectionTitle"));

    orderCombo = new QComboBox;
    const QStringList orders{QStringLiteral("Smart"), QStringLiteral("Manual"),
                             QStringLiteral("File Name A\u2013Z"), QStringLiteral("File Name Z\u2013A"),
                             QStringLiteral("Track Number \u2191"), QStringLiteral("Track Number \u2193")};
    // Each entry's data is its index, which the order code reads as its Mode value. The texts must
    // therefore stay in the order of MergerOrder::Mode.
    for (int i = 0; i < orders.size(); ++i)
        orderCombo->addItem(orders.at(i), i);
    orderCombo->setItemData(0,
                            QStringLiteral("Recommended: use complete track metadata when available, "
                                           "otherwise natural file-name order."),
                            Qt::ToolTipRole);
    formatCombo = new QComboBox;
    OptionCombos::addFormats(formatCombo, {QStringLiteral("MP3"), QStringLiteral("WAV"), QStringLiteral("M4A"),
                                           QStringLiteral("AAC"), QStringLiteral("FLAC"), QStringLiteral("OGG"),
                                           QStringLiteral("OPUS")});
    qualityCombo = new QComboBox;
    // A value of 0 means "Same as Source", the same meaning MergerOptions gives 0 for bitrate and
    // sample rate.
    qualityCombo->addItem(QStringLiteral("Same as Source"), 0);
    qualityCombo->addItem(QStringLiteral("High (320 kbps)"), 320);
    qualityCombo->addItem(QStringLiteral("High (192 kbps)"), 192);
    qualityCombo->addItem(QStringLiteral("Balanced (128 kbps)"), 128);
    sampleRateCombo = new QComboBox;
    sampleRateCombo->addItem(QStringLiteral("Same as Source"), 0);
    for (int rate : {44100, 48000, 32000})
        sampleRateCombo->addItem(QStringLiteral("%1 Hz").arg(rate), rate);
    // The same default that options() falls back to when the field is left blank.
    fileNameEdit = new QLineEdit(QStringLiteral("Merged Audio"));

    // Captions stand above their boxes, so each box has the card's whole width and shows
    // its longest choice ("Same as Source") whole.
    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->setVerticalSpacing(6);
    form->addRow(QStringLiteral("Merge Order"), orderCombo);
    form->addRow(QStringLiteral("Output Format"), formatCombo);
    form->addRow(QStringLiteral("Quality"), qualityCombo);
    form->addRow(QStringLiteral("Sample Rate"), sampleRateCombo);
    form->addRow(QStringLiteral("File Name"), fileNameEdit);
    cardLayout->addLayout(form);
    cardLayout->addWidget(new QLabel(QStringLiteral("Output Folder")));
    folderSelector = new PathSelector;
    folderSelector->setBrowseButtonWidth(36);
    cardLayout->addWidget(folderSelector);
    cardLayout->addStretch();
    // Only the fields scroll. The foot with progress, Merge and Cancel stays visible below them.
    cardFrameLayout->addWidget(UiUtils::cardScrollArea(fields, kCardSidePx), 1);
    auto* foot = new QVBoxLayout;
    foot->setContentsMargins(kCardSidePx, 0, kCardSidePx, 0);
    foot->setSpacing(14);
    cardFrameLayout->addLayout(foot);
    progressBar = new QProgressBar;
    // The range is 0 to 1000 because setProgress scales a fraction by 1000, so the bar moves in
    // steps of a tenth of a percent.
    progressBar->setRange(0, 1000);
    progressBar->setValue(0);
    progressBar->setStyleSheet(QString::fromLatin1(kProgressStyle));
    foot->addWidget(progressBar);
    mergeButton = UiUtils::primaryButton(QStringLiteral("Merge"));
    cancelButton = UiUtils::secondaryButton(QStringLiteral("Cancel"));
    // Shown only while a merge runs; see setRunning.
    cancelButton->hide();
    foot->addWidget(mergeButton);
    foot->addWidget(cancelButton);
    pageLayout->addWidget(card);

    // The list.
    list->setColumnCount(ColumnCount);
    list->setHorizontalHeaderLabels({QString(), QStringLiteral("File Name"), QStringLiteral("Duration"),
                                     QStringLiteral("Preview"), QString()});
    QHeaderView* header = list->horizontalHeader();
    header->setSectionsMovable(false);
    // A minimum section size of 0 lets fitFixedColumns set fixed widths below the style's default
    // minimum.
    header->setMinimumSectionSize(0);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The name column takes all width the fixed columns leave.
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    for (int column : {HandleColumn, DurationColumn, PreviewColumn, RemoveColumn})
        header->setSectionResizeMode(column, QHeaderView::Fixed);
    header->setFixedHeight(50);
    list->horizontalHeaderItem(DurationColumn)->setTextAlignment(Qt::AlignCenter);
    list->horizontalHeaderItem(PreviewColumn)->setTextAlignment(Qt::AlignCenter);
    list->verticalHeader()->hide();
    list->setShowGrid(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFocusPolicy(Qt::NoFocus);
    // Qt's own drag and drop stays off; ReorderTable does the reordering itself.
    list->setDragEnabled(false);
    list->setAcceptDrops(false);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setDragDropOverwriteMode(false);
    list->setDropIndicatorShown(false);
    // The delegate is parented to the list. It paints the row cards and places the name cell
    // widget.
    list->setItemDelegate(new MergerRowDelegate(list));
    list->setStyleSheet(QString::fromLatin1(kTableStyle));
    // Runs after the style sheet is set, so heading size hints use the header font the sheet sets.
    fitFixedColumns();
    table->setMoveCallback([this](int from, int to) { emit rowMoveRequested(from, to); });
    // Watching viewport resizes lets rows that come into view through a taller list get their
    // widgets.
    list->viewport()->installEventFilter(this);
    // Each scroll creates widgets for rows newly in or near view.
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, &MergerPage::ensureRowWidgets);

    // Built once and shared by every row's buttons.
    playIcon = inlineIcon(kPlaySvg);
    removeIcon = inlineIcon(kRemoveSvg);
    fileIcon = QIcon(QStringLiteral(":/icons/file_audio.svg"));

    connect(addButton, &QPushButton::clicked, this, &MergerPage::showAddMenu);
    connect(clearButton, &QPushButton::clicked, this, &MergerPage::clearRequested);
    connect(dropArea, &FileDropArea::browseRequested, this, &MergerPage::addFilesRequested);
    connect(dropArea, &FileDropArea::filesDropped, this, &MergerPage::pathsDropped);
    connect(mergeButton, &QPushButton::clicked, this, &MergerPage::startRequested);
    connect(cancelButton, &QPushButton::clicked, this, &MergerPage::cancelRequested);
    // A format change re-applies the rules for the quality and sample-rate boxes.
    connect(formatCombo, &QComboBox::currentTextChanged, this, &MergerPage::applyFormatRule);
    // Emits the combo index, which is the Mode value. setMergeOrderIndex blocks this signal when
    // the index is set from code.
    connect(orderCombo, &QComboBox::currentIndexChanged, this, &MergerPage::mergeOrderChanged);

    contentStack->setCurrentWidget(dropArea);
    // The Merge button's state follows ready and running from the start.
    updateMergeButton();
}

QTableWidget* MergerPage::table() const
{
    return list;
}

void MergerPage::showAddMenu()
{
    QMenu menu(this);
    menu.setStyleSheet(QString::fromLatin1(kMenuStyle));
    QAction* files = menu.addAction(QStringLiteral("\uFF0B  Add Files"));
    QAction* folder = menu.addAction(QStringLiteral("\u25A3  Add Folder"));
    // exec blocks until the menu closes and opens it 4 px below the button. A dismissed menu
    // returns null, and neither signal fires.
    QAction* chosen = menu.exec(addButton->mapToGlobal(QPoint(0, addButton->height() + 4)));
    if (chosen == files)
        emit addFilesRequested();
    else if (chosen == folder)
        emit addFolderRequested();
}

void MergerPage::setItems(const QList<MergerItem>& items)
{
    QStringList paths;
    paths.reserve(items.size());
    for (const MergerItem& item : items)
        paths.append(item.path);
    // When the same paths are still shown in the same order, only the duration texts change. Row
    // widgets, scroll position and preview icons are then kept, as when a probe answer fills in
    // one file's duration. Any change in paths or order rebuilds every row. An empty list always
    // goes through buildRows, which clears the table.
    if (paths == shownPaths && !paths.isEmpty())
        updateDurations(items);
    else
        buildRows(items);
    // Remembered so the next call can tell whether the rows can stay.
    shownPaths = paths;
    list->clearSelection();

    qint64 totalMs = 0;
    qint64 totalBytes = 0;
    bool allValid = true;
    for (const MergerItem& item : items) {
        totalMs += item.info.durationMs;
        totalBytes += QFileInfo(item.path).size();
        allValid = allValid && item.info.valid;
    }
    if (!items.isEmpty()) {
        // For example: "♫  3 files  •  Total duration: …  •  …". A total duration or size below 1
        // shows as the dash.
        summaryLabel->setText(QStringLiteral("\u266B  %1 %2  \u2022  Total duration: %3  \u2022  %4")
                                  .arg(items.size())
                                  .arg(items.size() == 1 ? QStringLiteral("file") : QStringLiteral("files"),
                                       totalMs < 1 ? kDash : FileUtils::humanDuration(totalMs),
                                       totalBytes < 1 ? kDash : FileUtils::humanFileSize(totalBytes)));
    }
    summaryLabel->setVisible(!items.isEmpty());
    // An emptied list has nothing merged: the last merge's bar would say otherwise.
    if (items.isEmpty() && !running)
        progressBar->setValue(0);
    contentStack->setCurrentWidget(items.isEmpty() ? static_cast<QWidget*>(dropArea) : list);
    // Merging needs at least two items, each with a valid probe. Three files with one probe still
    // pending keep Merge disabled.
    ready = items.size() >= 2 && allValid;
    updateMergeButton();
}

namespace {

QString durationText(const MergerItem& item)
{
    return item.info.durationMs < 1 ? kDash : FileUtils::humanDuration(item.info.durationMs);
}

} // namespace

void MergerPage::updateDurations(const QList<MergerItem>& items)
{
    // Called only when the shown paths equal the items' paths, so rows and items line up index by
    // index.
    for (int row = 0; row < items.size(); ++row) {
        if (QTableWidgetItem* cell = list->item(row, DurationColumn))
            cell->setText(durationText(items.at(row)));
    }
}

void MergerPage::buildRows(const QList<MergerItem>& items)
{
    // Repaints are suspended while a long list is rebuilt.
    list->setUpdatesEnabled(false);
    // Dropping to 0 rows first discards every old item and cell widget, so no widget from an
    // earlier list stays at a reused index.
    list->setRowCount(0);
    list->setRowCount(int(items.size()));
    const QIcon fileIcon(QStringLiteral(":/icons/file_audio.svg"));
    const Qt::ItemFlags fixed = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    for (int row = 0; row < items.size(); ++row) {
        const MergerItem& item = items.at(row);
        list->setRowHeight(row, kRowHeight);

        auto* handle = new QTableWidgetItem(kHandle);
        handle->setSizeHint(QSize(handleWidth(), kRowHeight));
        handle->setTextAlignment(Qt::AlignCenter);
        handle->setForeground(QColor("#CBD5E1"));
        // Selectable and enabled only, so cells are never editable and never start Qt's own drag.
        handle->setFlags(fixed);
        list->setItem(row, HandleColumn, handle);

        auto* name = new QTableWidgetItem(fileIcon, QFileInfo(item.path).fileName());
        name->setToolTip(item.path);
        // The full path is stored on the name item. createRowWidgets and setPlayingPath read it
        // back from here rather than from the item list.
        name->setData(kPathRole, item.path);
        name->setFlags(fixed);
        list->setItem(row, NameColumn, name);

        auto* duration = new QTableWidgetItem(durationText(item));
        duration->setTextAlignment(Qt::AlignCenter);
        duration->setForeground(QColor("#66738C"));
        duration->setFlags(fixed);
        list->setItem(row, DurationColumn, duration);

    }
    list->setUpdatesEnabled(true);
    // Only rows in or near view get their widgets now; the rest get them as they scroll into view.
    ensureRowWidgets();
}

void MergerPage::ensureRowWidgets()
{
    const int count = list->rowCount();
    if (count == 0)
        return;
    // rowAt gives -1 beyond the rows. If the viewport reaches past the last row, `last` becomes
    // the final row.
    int first = list->rowAt(0);
    int last = list->rowAt(list->viewport()->height() - 1);
    if (first < 0)
        first = 0;
    if (last < 0)
        last = count - 1;
    // The range is widened by kRowWidgetMargin on each side. For 100 rows with rows 10 to 17 in
    // view, widgets are made for rows 6 to 21.
    first = std::max(0, first - kRowWidgetMargin);
    last = std::min(count - 1, last + kRowWidgetMargin);
    for (int row = first; row <= last; ++row) {
        // A preview cell widget marks a row whose widgets already exist, so each row is built at
        // most once per buildRows.
        if (!list->cellWidget(row, PreviewColumn))
            createRowWidgets(row);
    }
}

int MergerPage::handleWidth() const
{
    // The handle stands inside the row's card, which begins a little way into the cell.
    return kCardInset + list->fontMetrics().horizontalAdvance(kHandle) + 2 * kCellMarginPx;
}

void MergerPage::fitFixedColumns()
{
    // Each column but the name's is as wide as its heading or its content needs; the name
    // takes the rest, which in a small window decides whether it can be read.
    list->ensurePolished();
    QHeaderView* header = list->horizontalHeader();
    const QFontMetrics metrics(list->font());
    const int textPadding = 2 * kCellMarginPx;
    const struct
    {
        int column;
        int content;
    } columns[] = {
        {HandleColumn, handleWidth()},
        {DurationColumn, metrics.horizontalAdvance(QStringLiteral("00:00:00")) + textPadding},
        {PreviewColumn, kPreviewButtonPx + 2 * kCellMarginPx},
        {RemoveColumn, kRemoveButtonPx + 2 * kCellMarginPx},
    };
    for (const auto& [column, content] : columns) {
        const QTableWidgetItem* heading = list->horizontalHeaderItem(column);
        const bool headed = heading && !heading->text().isEmpty();
        // A column with a heading takes the larger of its content and its heading's size hint. The
        // handle and remove columns have empty headings, so they take their content width only:
        // for remove, 32 + 12 = 44.
        header->resizeSection(column, headed ? std::max(content, header->sectionSizeHint(column)) : content);
    }
}

void MergerPage::createRowWidgets(int row)
{
    const QTableWidgetItem* name = list->item(row, NameColumn);
    if (!name)
        return;
    const QString path = name->data(kPathRole).toString();
    // Once this label is in place the delegate stops drawing the name text for this cell.
    list->setIndexWidget(list->model()->index(row, NameColumn), nameCell(path, fileIcon));
    const bool playing = !playingPath.isEmpty() && path == playingPath;
    QPushButton* preview = rowButton("PreviewButton", kPreviewButtonPx, 30, playing ? QIcon(kPauseIcon) : playIcon);
    preview->setToolTip(playing ? kStopTip : kPlayTip);
    preview->setAccessibleName(playing ? kStopTip : kPlayTip);
    // The lambda captures the path, not the row, so a click always names the file the row was
    // built for.
    connect(preview, &QPushButton::clicked, this, [this, path] { emit previewRequested(path); });
    list->setCellWidget(row, PreviewColumn, buttonCell(preview));

    QPushButton* remove = rowButton("RemoveButton", kRemoveButtonPx, 28, removeIcon);
    QWidget* removeCell = buttonCell(remove);
    // The row is looked up when the button is clicked, by finding the row that holds this cell,
    // rather than being captured when the widget is made.
    connect(remove, &QPushButton::clicked, this, [this, removeCell] {
        for (int r = 0; r < list->rowCount(); ++r) {
            if (list->cellWidget(r, RemoveColumn) == removeCell) {
                emit removeRowRequested(r);
                return;
            }
        }
    });
    list->setCellWidget(row, RemoveColumn, removeCell);
}

void MergerPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // In a small window every pixel the card can spare goes to the file names.
    const int cardWidth = width() < kNarrowPageWidthPx ? kNarrowCardWidthPx : kCardWidthPx;
    // The width is set only when it changes.
    if (settingsCard->width() != cardWidth)
        settingsCard->setFixedWidth(cardWidth);
}

bool MergerPage::eventFilter(QObject* watched, QEvent* event)
{
    // A taller viewport can show rows that have no widgets yet.
    if (watched == list->viewport() && event->type() == QEvent::Resize)
        ensureRowWidgets();
    return QWidget::eventFilter(watched, event);
}

void MergerPage::setPlayingPath(const QString& path)
{
    // Stored so rows whose widgets are created later by createRowWidgets show the right state.
    playingPath = path;
    const QIcon pauseIcon(kPauseIcon);
    for (int row = 0; row < list->rowCount(); ++row) {
        const QTableWidgetItem* name = list->item(row, NameColumn);
        QWidget* cell = list->cellWidget(row, PreviewColumn);
        auto* button = cell ? cell->findChild<QPushButton*>(QStringLiteral("PreviewButton")) : nullptr;
        // Rows without widgets are skipped; they read playingPath when their widgets are made.
        if (!name || !button)
            continue;
        // An empty path sets every row back to the play icon.
        const bool playing = !path.isEmpty() && name->data(kPathRole).toString() == path;
        button->setIcon(playing ? pauseIcon : playIcon);
        button->setToolTip(playing ? kStopTip : kPlayTip);
        button->setAccessibleName(playing ? kStopTip : kPlayTip);
    }
}

void MergerPage::setPlaybackUnavailable(const QString& message)
{
    playbackNote->setMessage(message);
}

void MergerPage::setRunning(bool value)
{
    running = value;
    updateMergeButton();
    cancelButton->setVisible(running);
    // Disabling the list stops reordering, removing and previewing while a merge runs.
    list->setEnabled(!running);
    orderCombo->setEnabled(!running);
    formatCombo->setEnabled(!running);
    fileNameEdit->setEnabled(!running);
    folderSelector->setEnabled(!running);
    dropArea->setBusy(running);
    // The quality and sample-rate boxes are left to applyFormatRule, which receives !running.
    applyFormatRule();
}

void MergerPage::applyFormatRule()
{
    // Runs on every format change and every change of the running state.
    OptionCombos::applyFormatRule(formatCombo->currentText(), qualityCombo, sampleRateCombo, !running);
}

void MergerPage::updateMergeButton()
{
    mergeButton->setEnabled(ready && !running);
}

MergerOptions MergerPage::options() const
{
    MergerOptions result;
    result.format = formatCombo->currentText();
    result.bitrateKbps = OptionCombos::currentInt(qualityCombo, 0);
    result.sampleRate = OptionCombos::currentInt(sampleRateCombo, 0);
    const QString name = fileNameEdit->text().trimmed();
    // A blank or all-space name falls back to "Merged Audio".
    result.outputName = name.isEmpty() ? QStringLiteral("Merged Audio") : name;
    result.outputFolder = folderSelector->path();
    result.overwrite = false;
    return result;
}

void MergerPage::setDefaultOutputFolder(const QString& path)
{
    folderSelector->setPath(path);
}

void MergerPage::setMergeOrderIndex(int index)
{
    // The signal is blocked so an index set from code does not emit mergeOrderChanged. The earlier
    // block state is restored afterwards rather than cleared.
    const bool blocked = orderCombo->blockSignals(true);
    orderCombo->setCurrentIndex(index);
    orderCombo->blockSignals(blocked);
}

void MergerPage::setProgress(double fraction)
{
    // The fraction is scaled to the bar's 0–1000 range and rounded: 0.4567 becomes 457.
    // QProgressBar ignores values outside its range.
    progressBar->setValue(int(std::round(fraction * 1000.0)));
}

} // namespace ov
