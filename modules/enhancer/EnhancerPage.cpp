/*
 * Builds and updates the voice enhancer's view. An empty queue shows a drop area; otherwise a
 * queue table shows, with original and enhanced preview cards under it and a settings card beside
 * or below it. The page only shows state and emits requests: the queue is mirrored into it through
 * upsertItem, updateItemProgress, removePath, showSelected, setRunning and the waveform setters.
 * Each row is identified by a hidden key cell holding its file path, indexed in rowKeys.
 * chosenPaths holds the rows that are both valid and checked, and it drives the enhance, remove
 * and clear buttons. Preview playback goes through the shared media player, and a seek aimed at a
 * newly loaded file is repeated until the player follows it.
 */
#include "EnhancerPage.h"

#include "DisplayText.h"
#include "EnhanceModeCard.h"
#include "EnhanceWaveformWidget.h"
#include "ElidedLabel.h"
#include "EncoderLimits.h"
#include "FailureText.h"
#include "FileDropArea.h"
#include "FileUtils.h"
#include "MediaPlayerService.h"
#include "PageHeader.h"
#include "PathSelector.h"
#include "PlaybackUnavailableNote.h"
#include "UiUtils.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ov {

namespace {

// KeyColumn is hidden and holds the path as text. It is a row's identity, because row numbers
// shift as rows are removed.
enum Column { CheckColumn = 0, NameColumn, DurationColumn, ProgressColumn, StatusColumn, RemoveColumn, KeyColumn };
// Must equal the enum's count, so KeyColumn (6) is the last column.
constexpr int kColumnCount = 7;
constexpr int kRowHeight = 58;

const QString kTitleStyle = QStringLiteral("font-size:13px;font-weight:700;color:#0F172A;");
const QString kTimeStyle = QStringLiteral("font-size:11px;color:#64748B;");
// The badge styles go with the Waiting, Ready and Failed states of the enhanced card.
const QString kBadgeWaiting = QStringLiteral("background:#F1F5F9;color:#64748B;border-radius:10px;font-size:10px;");
const QString kBadgeReady = QStringLiteral("background:#EAF8EF;color:#16A34A;border-radius:10px;font-size:10px;font-weight:600;");
const QString kBadgeFailed = QStringLiteral("background:#FEF2F2;color:#DC2626;border-radius:10px;font-size:10px;font-weight:600;");
// Detail-line styles: grey for file details, red for a failure, amber for a note on a finished
// file.
const QString kDetailStyle = QStringLiteral("font-size:9px;color:#7C8BA5;");
const QString kFailureDetailStyle = QStringLiteral("font-size:9px;color:#DC2626;");
const QString kNoteDetailStyle = QStringLiteral("font-size:9px;color:#B45309;");
const QString kEngineStyle = QStringLiteral("font-size:10px;color:#94A3B8;");
const QString kFailureEngineStyle = QStringLiteral("font-size:10px;color:#DC2626;");
const QString kPlayIcon = QStringLiteral(":/icons/ui_play.svg");
const QString kPauseIcon = QStringLiteral(":/icons/ui_pause.svg");

QPushButton* createPlayButton(const QString& toolTip)
{
    return UiUtils::roundIconButton(kPlayIcon, 26, 13, toolTip);
}

// Done and Failed keep their colours on every path. When called from the progress path
// (forProgress), any other status is blue. The full row refresh keeps grey for any status other
// than the three working words.
QString statusColor(const QString& status, bool forProgress)
{
    if (status == QLatin1String("Done"))
        return QStringLiteral("#16A34A");
    if (status == QLatin1String("Failed"))
        return QStringLiteral("#DC2626");
    if (forProgress || status == QLatin1String("Enhancing") || status == QLatin1String("Encoding")
        || status == QLatin1String("Preparing"))
        return QStringLiteral("#1677FF");
    return QStringLiteral("#64748B");
}

int progressValue(double progress)
{
    return int(std::floor(std::clamp(progress, 0.0, 1.0) * 1000.0 + 0.5));
}

// The holder has no parent of its own; the table takes it over when it is set as a cell widget.
QWidget* centred(QWidget* child)
{
    auto* holder = new QWidget();
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child, 0, Qt::AlignCenter);
    return holder;
}

// An empty path counts as missing without asking the file system.
bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

// Compares the untranslated status word, so the test holds in any interface language.
bool hasFailed(const EnhancerQueueItem& item)
{
    return item.status == QLatin1String("Failed");
}

// Why a failed item failed, in plain words for the row, with what the tools said behind
// them. A file that could not be opened failed before any job ran: the probe says why.
FailureText failureOf(const EnhancerQueueItem& item)
{
    // Valid info means the probe succeeded, so the message comes from a job's run and is read as
    // such.
    if (item.info.valid)
        return FailureText::explain(item.message);
    if (item.message.trimmed().isEmpty())
        return {EnhancerPage::tr("This file could not be opened as audio."), QString()};
    return FailureText::explainProbe(item.message);
}

// The plain words with the tools' own below them: the tool tip of a failed file's status.
// The words keep the names they set apart; the tools' lines read left to right.
QString failureToolTip(const FailureText& failure)
{
    // Without tool details, the tool tip is the plain words alone. Otherwise, a blank line
    // separates the words from the isolated log.
    return failure.details.isEmpty() ? failure.text
                                     : failure.text + QStringLiteral("\n\n") + DisplayText::isolatedLog(failure.details);
}

} // namespace

EnhancerPage::EnhancerPage(MediaPlayerService* player, QWidget* parent)
    : QWidget(parent)
    , player(player)
{
    // Below its natural height (a 900 x 600 window) the page scrolls instead of squeezing
    // its fixed-height cards into each other.
    QWidget* body = UiUtils::scrollingContent(this);

    auto* layout = new QVBoxLayout(body);
    // Tight enough that the queue with its previews, and the settings card with "Enhance All"
    // at its foot, fit the window's first size in every language.
    layout->setContentsMargins(14, 14, 22, 12);
    layout->setSpacing(12);
    layout->addWidget(new PageHeader(
        tr("AI Voice Enhancer"),
        tr("Reduce background noise and improve clarity for voice recordings, interviews, and podcasts."), this));

    auto* toolbar = new QHBoxLayout();
    toolbar->setSpacing(8);
    addButton = UiUtils::toolbarButton(tr("+ Add"), this);
    addButton->setIcon(QIcon(QStringLiteral(":/icons/ui_triangle_down.svg")));
    addButton->setIconSize(QSize(10, 7));
    // Right-to-left direction draws the triangle icon after the "+ Add" text.
    addButton->setLayoutDirection(Qt::RightToLeft);
    addMenu = new QMenu(this);
    QAction* addFilesAction = addMenu->addAction(tr("+ Add Files"));
    QAction* addFolderAction = addMenu->addAction(tr("Add Folder"));
    connect(addFilesAction, &QAction::triggered, this, &EnhancerPage::addFilesRequested);
    connect(addFolderAction, &QAction::triggered, this, &EnhancerPage::addFolderRequested);
    connect(addButton, &QPushButton::clicked, this, [this] {
        // The menu opens 4 px below the button's bottom edge.
        addMenu->exec(addButton->mapToGlobal(QPoint(0, addButton->height() + 4)));
    });
    removeButton = UiUtils::toolbarButton(tr("Remove"), this);
    removeButton->setIcon(QIcon(QStringLiteral(":/icons/ui_trash.svg")));
    removeButton->setEnabled(false);
    // Remove acts on the checked, valid rows. Nothing is emitted when there are none.
    connect(removeButton, &QPushButton::clicked, this, [this] {
        const QList<QString> paths = checkedPaths();
        if (!paths.isEmpty())
            emit removePathsRequested(paths);
    });
    clearButton = UiUtils::toolbarButton(tr("Clear All"), this);
    clearButton->setIcon(QIcon(QStringLiteral(":/icons/ui_trash.svg")));
    clearButton->setEnabled(false);
    connect(clearButton, &QPushButton::clicked, this, &EnhancerPage::clearRequested);
    toolbar->addWidget(addButton);
    toolbar->addWidget(removeButton);
    toolbar->addWidget(clearButton);
    toolbar->addStretch();
    layout->addLayout(toolbar);

    auto* content = new QHBoxLayout();
    content->setSpacing(22);
    auto* left = new QVBoxLayout();
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    // The stack holds the drop area while the queue is empty and the queue panel otherwise.
    // upsertItem switches to the queue, and clear() switches back.
    stack = new QStackedWidget(this);
    dropArea = new FileDropArea(tr("Drag & drop voice recordings here"), tr("Add Files"), false, stack);
    dropArea->setAcceptedExtensions({QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("m4a"),
                                     QStringLiteral("aac"), QStringLiteral("flac"), QStringLiteral("ogg"),
                                     QStringLiteral("opus"), QStringLiteral("wma"), QStringLiteral("aiff"),
                                     QStringLiteral("aif")});
    dropArea->setPageDropTarget(this);
    connect(dropArea, &FileDropArea::browseRequested, this, &EnhancerPage::addFilesRequested);
    connect(dropArea, &FileDropArea::filesDropped, this, &EnhancerPage::pathsDropped);
    stack->addWidget(dropArea);
    queuePanel = new QWidget(stack);
    buildQueuePanel(queuePanel);
    // The queue's height is fixed by its parts (the table, the title, the two preview cards).
    // Said outright while it shows, so that a page whose wrapping texts take more lines (a long language, the
    // settings stacked below) never squeezes the table over the preview's title.
    connect(stack, &QStackedWidget::currentChanged, this, [this] {
        stack->setMinimumHeight(stack->currentWidget() == queuePanel
                                    ? queuePanel->minimumSizeHint().height()
                                    : 0);
    });
    stack->addWidget(queuePanel);
    left->addWidget(stack, 1);
    // Keeps a 30 px gap between the queue and whatever sits under the left column.
    left->addSpacing(30);
    content->addLayout(left, 1);
    content->addWidget(buildSettingsCard());
    layout->addLayout(content, 1);
    // In a narrow window the settings go below the queue, so every column of the queue
    // (status, remove) stays in view.
    UiUtils::stackWhenNarrow(content, body);

    // Without a player the previews cannot play; every playback method checks for this again.
    if (player) {
        connect(player, &MediaPlayerService::positionChanged, this, &EnhancerPage::updatePlayback);
        connect(player, &MediaPlayerService::playingChanged, this, &EnhancerPage::updatePlayIcons);
        // A real duration is the first point at which a seek aimed at a newly loaded file can take
        // hold.
        connect(player, &MediaPlayerService::durationChanged, this, &EnhancerPage::applyPendingSeek);
    }
    // With no rows, the summary reads "Enhance Selected (0)" and disables the button; the next
    // line then replaces the text with the plain "Enhance All" for the empty page.
    updateSelectionSummary();
    enhanceButton->setText(tr("Enhance All"));
}

void EnhancerPage::buildQueuePanel(QWidget* panel)
{
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(7);

    // Seven columns, the last of which is the hidden key.
    table = new QTableWidget(0, kColumnCount, panel);
    table->setHorizontalHeaderLabels({QString(), tr("File Name"), tr("Duration"), tr("Progress"),
                                      tr("Status"), QString(), QString()});
    table->setColumnHidden(KeyColumn, true);
    // Rows past the fixed 320 px height scroll inside the table.
    table->setFixedHeight(320);
    // The fixed columns and a readable name column: the page puts the settings below the
    // queue rather than squeezing the table narrower than this.
    table->setMinimumWidth(42 + 72 + 132 + 105 + 42 + 160);
    table->verticalHeader()->setVisible(false);
    // Every row gets the same 58 px, enough for the two-line name cell.
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->setShowGrid(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = table->horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    // Only the name column absorbs width changes; all other columns keep the widths set below.
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    table->setColumnWidth(CheckColumn, 42);
    table->setColumnWidth(DurationColumn, 72);
    table->setColumnWidth(ProgressColumn, 132);
    table->setColumnWidth(StatusColumn, 105);
    table->setColumnWidth(RemoveColumn, 42);
    table->setStyleSheet(QStringLiteral(
        "QTableWidget{background:#FFFFFF;border:1px solid #DCE4EF;border-radius:11px;gridline-color:transparent;}"
        "QTableWidget::item{border-bottom:1px solid #E7EDF5;}"
        "QTableWidget::item:selected{background:#EEF5FF;color:#0F172A;}"
        "QHeaderView::section{background:#F7F9FC;color:#4B5F83;font-size:11px;font-weight:650;"
        "padding:7px 5px;border:none;border-bottom:1px solid #DCE4EF;}"
        "QScrollBar:vertical{width:11px;background:#F1F5F9;border:none;}"
        "QScrollBar::handle:vertical{background:#94A3B8;min-height:38px;border-radius:5px;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0;}"));
    // Only the row's path is emitted. The preview cards change only when showSelected is called
    // back with that file's item.
    connect(table, &QTableWidget::cellClicked, this, [this](int row, int) {
        const QString path = rowPath(row);
        if (!path.isEmpty())
            emit selectPathRequested(path);
    });
    layout->addWidget(table);

    auto* previewTitle = new QLabel(tr("Selected File Preview · Original Audio"), panel);
    previewTitle->setStyleSheet(kTitleStyle);
    layout->addWidget(previewTitle);

    QFrame* originalCard = UiUtils::card(panel, "Card");
    originalCard->setFixedHeight(78);
    auto* originalLayout = new QVBoxLayout(originalCard);
    originalLayout->setContentsMargins(12, 7, 12, 6);
    originalLayout->setSpacing(3);
    originalStrip = new EnhanceWaveformWidget(QColor(QStringLiteral("#1677FF")), originalCard);
    // The strip's handler always targets whichever file is shown as original; seekPath loads it
    // first if the player holds another file.
    originalStrip->setSeekHandler([this](qint64 ms) { seekPath(originalPath, ms); });
    originalLayout->addWidget(originalStrip);
    auto* originalRow = new QHBoxLayout();
    originalRow->setSpacing(8);
    originalPlayButton = createPlayButton(tr("Play original audio"));
    // Plays, pauses or switches to the original file, depending on what the player holds.
    connect(originalPlayButton, &QPushButton::clicked, this, [this] { playPath(originalPath); });
    originalTimeLabel = new QLabel(QStringLiteral("00:00 / 00:00"), originalCard);
    originalTimeLabel->setStyleSheet(kTimeStyle);
    originalRow->addWidget(originalPlayButton);
    originalRow->addWidget(originalTimeLabel);
    originalRow->addStretch();
    originalLayout->addLayout(originalRow);
    layout->addWidget(originalCard);

    QFrame* enhancedCard = UiUtils::card(panel, "Card");
    enhancedCard->setFixedHeight(100);
    auto* enhancedLayout = new QVBoxLayout(enhancedCard);
    enhancedLayout->setContentsMargins(12, 8, 12, 7);
    enhancedLayout->setSpacing(4);
    auto* titleRow = new QHBoxLayout();
    auto* enhancedTitle = new QLabel(tr("Enhanced Voice"), enhancedCard);
    enhancedTitle->setStyleSheet(kTitleStyle);
    badge = new QLabel(tr("Waiting"), enhancedCard);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(66, 21);
    badge->setStyleSheet(kBadgeWaiting);
    titleRow->addWidget(enhancedTitle);
    titleRow->addWidget(badge);
    titleRow->addStretch();
    enhancedLayout->addLayout(titleRow);
    enhancedStrip = new EnhanceWaveformWidget(QColor(QStringLiteral("#22C55E")), enhancedCard);
    enhancedStrip->setSeekHandler([this](qint64 ms) { seekPath(enhancedPath, ms); });
    enhancedLayout->addWidget(enhancedStrip);
    auto* enhancedRow = new QHBoxLayout();
    enhancedRow->setSpacing(8);
    enhancedPlayButton = createPlayButton(tr("Play enhanced voice"));
    // Stays disabled until showSelected or setRunning finds the output file on disk.
    enhancedPlayButton->setEnabled(false);
    connect(enhancedPlayButton, &QPushButton::clicked, this, [this] { playPath(enhancedPath); });
    enhancedTimeLabel = new QLabel(QStringLiteral("00:00 / 00:00"), enhancedCard);
    enhancedTimeLabel->setStyleSheet(kTimeStyle);
    // Also the reason of a failed file, which may be long: it gives way to the row.
    engineLabel = new ElidedLabel(QString(), enhancedCard);
    engineLabel->setObjectName(QStringLiteral("EngineLabel"));
    engineLabel->setStyleSheet(kEngineStyle);
    enhancedRow->addWidget(enhancedPlayButton);
    enhancedRow->addWidget(enhancedTimeLabel);
    enhancedRow->addStretch();
    enhancedRow->addWidget(engineLabel);
    enhancedLayout->addLayout(enhancedRow);
    layout->addWidget(enhancedCard);
    layout->addWidget(new PlaybackUnavailableNote(player));
    layout->addStretch();
}

QWidget* EnhancerPage::buildSettingsCard()
{
    QFrame* card = UiUtils::card(this, "SettingsCard");
    // The fixed 292 px width is what the queue gives way to, or what drops below it in a narrow
    // window.
    card->setFixedWidth(292);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(18, 18, 18, 16);
    layout->setSpacing(10);

    auto* title = new QLabel(tr("Enhancement Settings"), card);
    title->setStyleSheet(QStringLiteral("font-size:16px;font-weight:750;color:#0F172A;"));
    layout->addWidget(title);
    auto* modeLabel = new QLabel(tr("Enhancement Mode"), card);
    modeLabel->setStyleSheet(QStringLiteral("font-size:12px;font-weight:650;color:#334155;"));
    layout->addWidget(modeLabel);
    naturalCard = new EnhanceModeCard(tr("Natural"), tr("Reduce noise while preserving natural voice detail."), card);
    strongCard = new EnhanceModeCard(tr("Strong"), tr("More aggressive suppression for clearly noisy recordings."), card);
    // An exclusive group keeps exactly one mode checked. Natural is the default, which options()
    // reports as mode 0.
    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);
    modeGroup->addButton(naturalCard->radioButton());
    modeGroup->addButton(strongCard->radioButton());
    naturalCard->radioButton()->setChecked(true);
    layout->addWidget(naturalCard);
    layout->addWidget(strongCard);

    auto* separator = new QFrame(card);
    separator->setFrameShape(QFrame::HLine);
    separator->setStyleSheet(QStringLiteral("color:#EDF1F6;"));
    layout->addWidget(separator);

    normalizeCheck = new QCheckBox(tr("Normalize voice loudness"), card);
    normalizeCheck->setTristate(false);
    normalizeCheck->setFocusPolicy(Qt::NoFocus);
    normalizeCheck->setCursor(Qt::PointingHandCursor);
    normalizeCheck->setChecked(true);
    // The lock the tool tip mentions is setRunning disabling the box while a run is active.
    normalizeCheck->setToolTip(tr("Keeps perceived voice loudness consistent after noise reduction. "
                                  "This option is temporarily locked while enhancement is running."));
    normalizeCheck->setStyleSheet(QStringLiteral(
        "QCheckBox{color:#0F172A;spacing:8px;}"
        "QCheckBox::indicator{width:16px;height:16px;border:1px solid #AAB7CA;border-radius:4px;background:#FFFFFF;}"
        "QCheckBox::indicator:hover{border-color:#1677FF;}"
        "QCheckBox::indicator:checked{background:#1677FF;border-color:#1677FF;image:url(:/icons/check.svg);}"
        "QCheckBox::indicator:checked:disabled{background:#1677FF;border-color:#1677FF;image:url(:/icons/check.svg);}"
        "QCheckBox::indicator:unchecked:disabled{background:#F1F5F9;border-color:#CBD5E1;}"));
    layout->addWidget(normalizeCheck);

    // Captions stand above their boxes, so each box has the card's whole width and shows
    // every choice ("Balanced (128 kbps)") whole.
    auto* form = new QFormLayout();
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->setVerticalSpacing(6);
    form->setHorizontalSpacing(8);
    formatBox = new QComboBox(card);
    // SOURCE is a marker and not a format. It is resolved per file in options() and from the shown
    // file in updateFormatControls.
    formatBox->addItem(tr("Same as Source"), QStringLiteral("SOURCE"));
    for (const char* format : {"MP3", "WAV", "M4A", "FLAC", "OGG", "OPUS"})
        formatBox->addItem(QString::fromLatin1(format), QString::fromLatin1(format));
    qualityBox = new QComboBox(card);
    // Each entry's data is the bitrate in kbps; 0 leaves the bitrate to be derived from the
    // source.
    qualityBox->addItem(tr("Same as Source"), 0);
    qualityBox->addItem(tr("High (320 kbps)"), 320);
    qualityBox->addItem(tr("High (192 kbps)"), 192);
    qualityBox->addItem(tr("Balanced (128 kbps)"), 128);
    // A new format can be lossless, which has no bitrate to choose, so the quality box is enabled
    // or locked again.
    connect(formatBox, &QComboBox::currentIndexChanged, this, [this](int) { updateFormatControls(); });
    form->addRow(tr("Output Format"), formatBox);
    form->addRow(tr("Quality"), qualityBox);
    layout->addLayout(form);

    layout->addWidget(new QLabel(tr("Output Folder"), card));
    folderSelector = new PathSelector(card);
    folderSelector->setBrowseButtonWidth(36);
    layout->addWidget(folderSelector);
    layout->addStretch();

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(7);
    enhanceButton = UiUtils::primaryButton(tr("Enhance All"), card);
    enhanceButton->setIcon(QIcon(QStringLiteral(":/icons/enhancer.svg")));
    enhanceButton->setIconSize(QSize(18, 18));
    enhanceButton->setFixedHeight(42);
    // Disabled until updateSelectionSummary finds at least one chosen file.
    enhanceButton->setEnabled(false);
    connect(enhanceButton, &QPushButton::clicked, this, &EnhancerPage::startRequested);
    cancelButton = UiUtils::secondaryButton(tr("Cancel All"), card);
    cancelButton->setFixedHeight(42);
    // Shown in place of the enhance button only while running.
    cancelButton->hide();
    connect(cancelButton, &QPushButton::clicked, this, &EnhancerPage::cancelRequested);
    buttons->addWidget(enhanceButton, 1);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    return card;
}

// Minutes are not capped at 59, and negative times show as 00:00. For example, 3,725,000 ms gives
// 62 minutes and 3725 % 60 = 5 seconds, so "62:05".
QString EnhancerPage::formatClock(qint64 ms)
{
    ms = std::max<qint64>(ms, 0);
    return QStringLiteral("%1:%2")
        .arg(ms / 60000, 2, 10, QLatin1Char('0'))
        .arg((ms / 1000) % 60, 2, 10, QLatin1Char('0'));
}

int EnhancerPage::rowForPath(const QString& path) const
{
    // The key items are indexed by their text, so a long queue is not walked per call.
    const QTableWidgetItem* key = rowKeys.value(path);
    // table->row follows the key item as rows above it are removed. A path with no entry gives -1.
    return key ? table->row(key) : -1;
}

QString EnhancerPage::rowPath(int row) const
{
    const QTableWidgetItem* key = table->item(row, KeyColumn);
    return key ? key->text() : QString();
}

bool EnhancerPage::rowIsChecked(int row) const
{
    QWidget* holder = table->cellWidget(row, CheckColumn);
    auto* box = holder ? holder->findChild<QCheckBox*>() : nullptr;
    // A row without a check box counts as checked.
    return box ? box->isChecked() : true;
}

void EnhancerPage::noteChosen(const QString& path, bool chosen)
{
    if (chosen)
        chosenPaths.insert(path);
    else
        chosenPaths.remove(path);
}

// Builds every widget of a new row once and indexes its key. upsertItem fills them in afterwards
// and returns to them by object name.
int EnhancerPage::appendRow(const QString& path)
{
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, kRowHeight);
    auto* key = new QTableWidgetItem(path);
    table->setItem(row, KeyColumn, key);
    rowKeys.insert(path, key);
    // Plain items under the cell widgets make each cell selectable but not editable, so the whole
    // row highlights as one.
    for (int column = CheckColumn; column <= RemoveColumn; ++column) {
        auto* plain = new QTableWidgetItem();
        plain->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table->setItem(row, column, plain);
    }

    auto* check = new QCheckBox();
    check->setChecked(true);
    // The lambda captures the key item and not the row number, which would go stale as rows move.
    // A checked box counts as chosen only while the key's UserRole marks the file valid.
    connect(check, &QCheckBox::toggled, this, [this, key](bool checked) {
        noteChosen(key->text(), checked && key->data(Qt::UserRole).toBool());
        updateSelectionSummary();
    });
    table->setCellWidget(row, CheckColumn, centred(check));

    auto* nameCell = new QWidget();
    auto* nameLayout = new QVBoxLayout(nameCell);
    nameLayout->setContentsMargins(7, 4, 4, 4);
    nameLayout->setSpacing(1);
    // Both lines give way to the column's width (elided in the middle) instead of being cut.
    auto* nameLabel = new ElidedLabel();
    nameLabel->setObjectName(QStringLiteral("NameLabel"));
    nameLabel->setStyleSheet(QStringLiteral("font-size:11px;font-weight:650;color:#0F172A;"));
    auto* detailLabel = new ElidedLabel();
    detailLabel->setObjectName(QStringLiteral("DetailLabel"));
    nameLayout->addWidget(nameLabel);
    nameLayout->addWidget(detailLabel);
    table->setCellWidget(row, NameColumn, nameCell);

    auto* duration = new QLabel();
    duration->setAlignment(Qt::AlignCenter);
    duration->setStyleSheet(QStringLiteral("font-size:10px;color:#53657F;"));
    table->setCellWidget(row, DurationColumn, duration);

    auto* progressCell = new QWidget();
    auto* progressLayout = new QHBoxLayout(progressCell);
    progressLayout->setContentsMargins(5, 0, 5, 0);
    auto* bar = new QProgressBar();
    // The range is 0..1000, tenths of a percent, as progressValue produces.
    bar->setRange(0, 1000);
    bar->setFormat(QStringLiteral("%p%"));
    bar->setFixedHeight(14);
    progressLayout->addWidget(bar);
    table->setCellWidget(row, ProgressColumn, progressCell);

    auto* statusCell = new QWidget();
    auto* statusLayout = new QHBoxLayout(statusCell);
    statusLayout->setContentsMargins(3, 0, 3, 0);
    statusLayout->setSpacing(4);
    auto* statusLabel = new QLabel();
    // upsertItem and updateItemProgress find the label by this name.
    statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    statusLayout->addWidget(statusLabel);
    // The stretch keeps the label and any retry link, inserted later at index 1, on the left.
    statusLayout->addStretch();
    table->setCellWidget(row, StatusColumn, statusCell);

    auto* remove = new QPushButton();
    remove->setIcon(QIcon(QStringLiteral(":/icons/ui_trash.svg")));
    remove->setIconSize(QSize(14, 14));
    remove->setFixedSize(28, 28);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setStyleSheet(QStringLiteral(
        "QPushButton{min-width:26px;max-width:26px;min-height:26px;max-height:26px;padding:0;background:#FFF7F7;border:1px solid #FECACA;"
        "border-radius:7px;}QPushButton:hover{background:#FEECEC;}"));
    // The path is captured by value. The row disappears only when removePath is called in answer
    // to the request.
    connect(remove, &QPushButton::clicked, this, [this, path] { emit removePathsRequested({path}); });
    table->setCellWidget(row, RemoveColumn, centred(remove));
    return row;
}

void EnhancerPage::upsertItem(const EnhancerQueueItem& item)
{
    // An unknown path gets a new row at the end of the table; a known one is refreshed in place.
    int row = rowForPath(item.path);
    if (row < 0)
        row = appendRow(item.path);
    // The row's widgets stay; only what they show follows the item. Building them anew per
    // call made a long batch's every step cost as much as adding its row.
    QTableWidgetItem* key = table->item(row, KeyColumn);
    // The valid flag on the key is what checkedPaths and the check box's lambda read.
    key->setData(Qt::UserRole, item.info.valid);
    // A new row's box starts checked, so a valid file is chosen at once. A file that cannot be
    // opened is never chosen, whatever its box shows.
    noteChosen(item.path, item.info.valid && rowIsChecked(row));

    if (QWidget* holder = table->cellWidget(row, CheckColumn)) {
        if (auto* check = holder->findChild<QCheckBox*>())
            check->setEnabled(!running);
    }

    QWidget* nameCell = table->cellWidget(row, NameColumn);
    // Falls back to the path's file name when the probe gave none.
    const QString name = item.info.fileName.isEmpty() ? QFileInfo(item.path).fileName() : item.info.fileName;
    if (auto* nameLabel = nameCell->findChild<ElidedLabel*>(QStringLiteral("NameLabel"))) {
        // Names over 48 characters lose their middle in the label. The tool tip keeps the whole
        // name.
        nameLabel->setText(UiUtils::elideMiddle(name, 48));
        nameLabel->setToolTip(name);
    }
    // Kept when the item is neither failed, nor noted, nor valid.
    QString detail = tr("Analyzing audio...");
    QString detailToolTip;
    const bool failed = hasFailed(item);
    // A finished item that still carries a message is shown with that message as an amber note.
    const bool noted = item.status == QLatin1String("Done") && !item.message.isEmpty();
    if (failed) {
        // A failed row says why where the file's details stood; what the tools said
        // sits behind it.
        const FailureText failure = failureOf(item);
        detail = failure.text;
        detailToolTip = failure.details.isEmpty() ? failure.text : DisplayText::isolatedLog(failure.details);
    } else if (noted) {
        // Enhanced all the same, from what could be read of the source: say how much.
        detail = item.message;
        detailToolTip = item.message;
    } else if (item.info.valid) {
        // Any channel count except 1 reads as Stereo, including 0 when no audio stream is listed.
        const int channels = item.info.audioStreams.isEmpty() ? 0 : item.info.audioStreams.first().channels;
        // In a right-to-left interface each value with its unit is an isolated
        // left-to-right run, so "44100 Hz" and "4.0 MB" keep their number before their unit.
        const auto leftToRight = [this](const QString& text) {
            return isRightToLeft() ? QChar(0x2066) + text + QChar(0x2069) : text;
        };
        detail = QStringLiteral("%1 · %2 · %3 · %4")
                     .arg(channels == 1 ? tr("Mono") : tr("Stereo"),
                          leftToRight(QStringLiteral("%1 Hz").arg(
                              FileUtils::sourceAudioSampleRate(item.info, 0))),
                          QFileInfo(item.path).suffix().toUpper(),
                          leftToRight(FileUtils::humanFileSize(item.info.sizeBytes)));
    }
    if (auto* detailLabel = nameCell->findChild<ElidedLabel*>(QStringLiteral("DetailLabel"))) {
        detailLabel->setText(detail);
        detailLabel->setToolTip(detailToolTip);
        // Red for a failure, and amber when the line has a tool tip, which here means a note on a
        // Done item. Plain file details have no tool tip and stay grey.
        UiUtils::setStyleSheet(detailLabel, failed                   ? kFailureDetailStyle
                                     : detailToolTip.isEmpty() ? kDetailStyle
                                                               : kNoteDetailStyle);
    }

    if (auto* duration = qobject_cast<QLabel*>(table->cellWidget(row, DurationColumn)))
        duration->setText(item.info.valid ? formatClock(item.info.durationMs) : QStringLiteral("--:--"));

    if (QWidget* cell = table->cellWidget(row, ProgressColumn)) {
        if (auto* bar = cell->findChild<QProgressBar*>())
            bar->setValue(progressValue(item.progress));
    }

    QWidget* statusCell = table->cellWidget(row, StatusColumn);
    if (auto* statusLabel = statusCell->findChild<QLabel*>(QStringLiteral("StatusLabel"))) {
        statusLabel->setText(item.status);
        // A failed row's tool tip carries the plain reason with the tool log; any other row shows
        // its raw message.
        statusLabel->setToolTip(failed ? failureToolTip(failureOf(item)) : item.message);
        UiUtils::setStyleSheet(statusLabel, QStringLiteral("font-size:10px;color:%1;").arg(statusColor(item.status, false)));
    }
    // The link exists only on rows that have failed at least once.
    auto* retry = statusCell->findChild<QPushButton*>(QStringLiteral("RetryLink"));
    if (failed && !retry) {
        // Made when a row first fails, so a queue that never failed holds no hidden links.
        retry = new QPushButton(tr("Retry"));
        retry->setObjectName(QStringLiteral("RetryLink"));
        retry->setCursor(Qt::PointingHandCursor);
        retry->setStyleSheet(QStringLiteral(
            "QPushButton{min-width:0;min-height:0;padding:2px 4px;border:none;color:#1677FF;"
            "background:transparent;font-size:9px;}QPushButton:hover{text-decoration:underline;}"));
        const QString path = item.path;
        connect(retry, &QPushButton::clicked, this, [this, path] { emit retryPathRequested(path); });
        // Index 1 places the link right after the status label and before the stretch.
        static_cast<QBoxLayout*>(statusCell->layout())->insertWidget(1, retry);
    }
    if (retry) {
        // A row that fails again reuses its link, and a row that later succeeds hides it.
        retry->setVisible(failed);
        retry->setEnabled(!running);
    }

    if (QWidget* holder = table->cellWidget(row, RemoveColumn)) {
        if (auto* remove = holder->findChild<QPushButton*>())
            remove->setEnabled(!running);
    }

    // Any upsert brings the queue into view in place of the drop area.
    stack->setCurrentWidget(queuePanel);
    updateSelectionSummary();
}

// A lighter refresh than upsertItem: only the bar and the status label change. forProgress colours
// every non-final status blue. A path with no row is ignored.
void EnhancerPage::updateItemProgress(const QString& path, double progress, const QString& status,
                                      const QString& message)
{
    const int row = rowForPath(path);
    if (row < 0)
        return;
    if (QWidget* cell = table->cellWidget(row, ProgressColumn)) {
        if (auto* bar = cell->findChild<QProgressBar*>())
            bar->setValue(progressValue(progress));
    }
    if (QWidget* cell = table->cellWidget(row, StatusColumn)) {
        if (auto* label = cell->findChild<QLabel*>(QStringLiteral("StatusLabel"))) {
            label->setText(status);
            // The raw message is the tool tip here; the failure wording is applied only by
            // upsertItem.
            label->setToolTip(message);
            label->setStyleSheet(QStringLiteral("font-size:10px;color:%1;").arg(statusColor(status, true)));
        }
    }
}

void EnhancerPage::removePath(const QString& path)
{
    const int row = rowForPath(path);
    // The index entry goes before the row, because removing the row deletes the key item it points
    // to.
    rowKeys.remove(path);
    chosenPaths.remove(path);
    if (row >= 0)
        table->removeRow(row);
    // Removing the last row resets the whole page, including a preview of the removed file.
    if (table->rowCount() > 0)
        updateSelectionSummary();
    else
        clear();
}

void EnhancerPage::stopIfShowing()
{
    if (!player)
        return;
    const QString current = player->currentPath();
    // The non-empty check keeps an idle player from matching an empty preview path. A player
    // holding any other file is left alone.
    if (!current.isEmpty() && (current == originalPath || current == enhancedPath))
        player->stop();
}

void EnhancerPage::clear()
{
    // Stops the preview before its paths are forgotten; afterwards nothing would match.
    stopIfShowing();
    originalPath.clear();
    enhancedPath.clear();
    selectedDurationMs = 0;
    rowKeys.clear();
    chosenPaths.clear();
    // Setting the count to zero deletes every row's items and widgets, which is why rowKeys was
    // emptied first.
    table->setRowCount(0);
    originalStrip->clear();
    enhancedStrip->clear();
    engineLabel->clear();
    engineLabel->setToolTip(QString());
    engineLabel->setStyleSheet(kEngineStyle);
    badge->setToolTip(QString());
    originalTimeLabel->setText(QStringLiteral("00:00 / 00:00"));
    enhancedTimeLabel->setText(QStringLiteral("00:00 / 00:00"));
    badge->setText(tr("Waiting"));
    badge->setStyleSheet(kBadgeWaiting);
    // Runs after the paths and rows are cleared, so its recomputation disables both play buttons
    // and finds no rows to visit.
    setRunning(false);
    stack->setCurrentWidget(dropArea);
    removeButton->setEnabled(false);
    clearButton->setEnabled(false);
}

// Walks the rows in table order, so the paths come in queue order.
QList<QString> EnhancerPage::checkedPaths() const
{
    QList<QString> paths;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* key = table->item(row, KeyColumn);
        if (key && key->data(Qt::UserRole).toBool() && rowIsChecked(row))
            paths.append(key->text());
    }
    return paths;
}

void EnhancerPage::showSelected(const EnhancerQueueItem& item)
{
    // Stops a preview of the previously shown file first, so the player does not keep playing a
    // file the cards no longer show.
    stopIfShowing();
    originalPath = item.path;
    enhancedPath = item.outputPath;
    selectedDurationMs = item.info.durationMs;
    for (EnhanceWaveformWidget* strip : {originalStrip, enhancedStrip}) {
        strip->clear();
        // Both strips measure their playheads against the source's duration.
        strip->setDuration(selectedDurationMs);
    }
    const QString zero = QStringLiteral("00:00 / ") + formatClock(selectedDurationMs);
    originalTimeLabel->setText(zero);
    enhancedTimeLabel->setText(zero);
    // Output on disk decides Ready before the status is consulted, so an item with an existing
    // output file shows Ready even if its status says Failed.
    const bool hasOutput = fileExists(item.outputPath);
    enhancedPlayButton->setEnabled(hasOutput);
    originalPlayButton->setEnabled(true);
    engineLabel->setText(item.engine);
    engineLabel->setToolTip(QString());
    engineLabel->setStyleSheet(kEngineStyle);
    badge->setToolTip(QString());
    if (hasOutput) {
        badge->setText(tr("Ready"));
        badge->setStyleSheet(kBadgeReady);
    } else if (hasFailed(item)) {
        badge->setText(tr("Failed"));
        badge->setStyleSheet(kBadgeFailed);
        // The selected file's panel says why, with the tools' own words behind it.
        const FailureText failure = failureOf(item);
        const QString full = failureToolTip(failure);
        engineLabel->setText(failure.text);
        engineLabel->setToolTip(full);
        engineLabel->setStyleSheet(kFailureEngineStyle);
        badge->setToolTip(full);
    } else {
        badge->setText(tr("Waiting"));
        badge->setStyleSheet(kBadgeWaiting);
    }
    // Runs after originalPath is set, because a "Same as Source" format is judged from this file's
    // suffix.
    updateFormatControls();
    const int row = rowForPath(item.path);
    if (row >= 0)
        table->selectRow(row);
}

void EnhancerPage::setSourceWaveform(const WaveformData& data)
{
    originalStrip->setWaveform(data);
}

void EnhancerPage::setEnhancedWaveform(const WaveformData& data)
{
    enhancedStrip->setWaveform(data);
}

void EnhancerPage::setRunning(bool isRunning)
{
    running = isRunning;
    dropArea->setBusy(running);
    enhanceButton->setVisible(!running);
    cancelButton->setVisible(running);
    naturalCard->radioButton()->setEnabled(!running);
    strongCard->radioButton()->setEnabled(!running);
    normalizeCheck->setEnabled(!running);
    formatBox->setEnabled(!running);
    folderSelector->setEnabled(!running);
    addButton->setEnabled(!running);
    // Quality is locked while running. Otherwise updateFormatControls decides, and it keeps the
    // box locked for lossless formats.
    if (running)
        qualityBox->setEnabled(false);
    else
        updateFormatControls();
    removeButton->setEnabled(!running && !chosenPaths.isEmpty());
    clearButton->setEnabled(!running && table->rowCount() > 0);
    // Each row's check box, retry link and remove button follows the running state, along with any
    // button set directly as a cell widget.
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column : {CheckColumn, StatusColumn, RemoveColumn}) {
            QWidget* cell = table->cellWidget(row, column);
            if (!cell)
                continue;
            for (QAbstractButton* button : cell->findChildren<QAbstractButton*>())
                button->setEnabled(!running);
            if (auto* button = qobject_cast<QAbstractButton*>(cell))
                button->setEnabled(!running);
        }
    }
    // The play buttons depend on the shown files, not on the running state.
    originalPlayButton->setEnabled(!originalPath.isEmpty());
    enhancedPlayButton->setEnabled(fileExists(enhancedPath));
    updateSelectionSummary();
}

EnhancerOptions EnhancerPage::options(const MediaInfo& info) const
{
    EnhancerOptions result;
    result.mode = strongCard->radioButton()->isChecked() ? 1 : 0;
    // "Same as Source" resolves to the source's upper-case suffix when it is in the list, and to
    // MP3 otherwise. For example, voice.flac gives FLAC and clip.webm gives MP3.
    QString format = formatBox->currentData().toString();
    if (format == QLatin1String("SOURCE")) {
        static const QStringList known = {QStringLiteral("MP3"), QStringLiteral("WAV"), QStringLiteral("M4A"),
                                          QStringLiteral("AAC"), QStringLiteral("FLAC"), QStringLiteral("OGG"),
                                          QStringLiteral("OPUS"), QStringLiteral("WMA"), QStringLiteral("AIFF"),
                                          QStringLiteral("AIF")};
        const QString suffix = QFileInfo(info.path).suffix().toUpper();
        format = known.contains(suffix) ? suffix : QStringLiteral("MP3");
    }
    result.format = format;
    result.bitrateKbps = qualityBox->currentData().toInt();
    // The source's own sample rate is passed on, or 0 when none is found.
    result.sampleRate = FileUtils::sourceAudioSampleRate(info, 0);
    result.nameEnding = QStringLiteral("_enhanced");
    // Built as the source's base name plus "_enhanced". nameEnding records that ending separately.
    result.baseName = FileUtils::outputBaseName(info.path) + result.nameEnding;
    result.outputFolder = folderSelector->path();
    result.normalize = normalizeCheck->isChecked();
    // Always false here.
    result.overwrite = false;
    return result;
}

void EnhancerPage::setDefaultOutputFolder(const QString& folder)
{
    folderSelector->setPath(folder);
}

void EnhancerPage::updateFormatControls()
{
    QString format = formatBox->currentData().toString();
    if (format == QLatin1String("SOURCE") && !originalPath.isEmpty())
        format = QFileInfo(originalPath).suffix();
    // Locked while running and for lossless formats, which have no bitrate to pick.
    qualityBox->setEnabled(!running && !EncoderLimits::isLossless(format));
}

void EnhancerPage::updateSelectionSummary()
{
    const int rows = table->rowCount();
    const int checked = int(chosenPaths.size());
    // "Enhance All (n)" appears only when every row is chosen. For example, 5 rows with 3 chosen
    // files read "Enhance Selected (3)". A row that cannot be opened is never chosen, so a queue
    // holding one never reads All.
    if (rows > 0 && rows == checked)
        enhanceButton->setText(tr("Enhance All (%1)").arg(rows));
    else
        enhanceButton->setText(tr("Enhance Selected (%1)").arg(checked));
    enhanceButton->setEnabled(!running && checked > 0);
    removeButton->setEnabled(!running && checked > 0);
    clearButton->setEnabled(!running && rows > 0);
}

void EnhancerPage::setTimeLabel(QLabel* label, qint64 positionMs)
{
    // The right side always uses the selected file's duration, for both cards.
    label->setText(formatClock(positionMs) + QStringLiteral(" / ") + formatClock(selectedDurationMs));
}

void EnhancerPage::updatePlayback(qint64 positionMs)
{
    if (!player)
        return;
    const QString current = player->currentPath();
    if (!pendingSeekPath.isEmpty()) {
        // The new file's pipeline may still drop a seek: repeat it until the player follows.
        constexpr qint64 kSeekToleranceMs = 300;
        constexpr int kMaximumSeekRetries = 20;
        // The pending seek ends when the player holds another file, when the report is within 300
        // ms of the target, or after 20 repeats. For example, a target of 90,000 ms with a report
        // of 89,800 ms ends it.
        if (current != pendingSeekPath || std::abs(positionMs - pendingSeekMs) <= kSeekToleranceMs
            || ++pendingSeekRetries > kMaximumSeekRetries) {
            pendingSeekPath.clear();
        } else {
            player->seek(pendingSeekMs);
            // While repeating, the stale position is not drawn on the strip or the label.
            return;
        }
    }
    EnhanceWaveformWidget* strip = nullptr;
    QLabel* label = nullptr;
    if (!originalPath.isEmpty() && current == originalPath) {
        strip = originalStrip;
        label = originalTimeLabel;
    } else if (!enhancedPath.isEmpty() && current == enhancedPath) {
        strip = enhancedStrip;
        label = enhancedTimeLabel;
    }
    // A strip being dragged keeps the user's playhead. Positions from a file neither card shows
    // are ignored.
    if (!strip || strip->isDragging())
        return;
    strip->setPlayhead(positionMs);
    setTimeLabel(label, positionMs);
}

void EnhancerPage::updatePlayIcons(bool playing)
{
    // Only the card whose file the player holds shows the pause icon, and only while playing.
    const QString current = player ? player->currentPath() : QString();
    const bool originalPlays = playing && !originalPath.isEmpty() && current == originalPath;
    const bool enhancedPlays = playing && !enhancedPath.isEmpty() && current == enhancedPath;
    originalPlayButton->setIcon(QIcon(originalPlays ? kPauseIcon : kPlayIcon));
    enhancedPlayButton->setIcon(QIcon(enhancedPlays ? kPauseIcon : kPlayIcon));
}

void EnhancerPage::applyPendingSeek(qint64 durationMs)
{
    // The first report after a load may be 0; only a real duration means the media is known.
    if (!player || durationMs <= 0 || pendingSeekPath.isEmpty())
        return;
    if (player->currentPath() == pendingSeekPath)
        player->seek(pendingSeekMs);
    else
        pendingSeekPath.clear();
}

void EnhancerPage::playPath(const QString& path)
{
    // Pressing play abandons any seek still waiting to take hold.
    pendingSeekPath.clear();
    if (!player || !fileExists(path))
        return;
    // The same file toggles between play and pause; another file is loaded and played.
    if (player->currentPath() == path) {
        player->toggle();
        return;
    }
    player->load(path);
    player->play();
}

void EnhancerPage::seekPath(const QString& path, qint64 ms)
{
    if (!player || !fileExists(path))
        return;
    // Read before any load, so a preview that was playing keeps playing after the jump.
    const bool wasPlaying = player->isPlaying();
    // Clamped to the selected file's duration. For example, a drag to 130,000 ms on a 120,000 ms
    // file seeks to 120,000 ms.
    const qint64 position = std::clamp<qint64>(ms, 0, selectedDurationMs);
    // A different file is loaded first and its target recorded. updatePlayback and
    // applyPendingSeek keep reapplying the target until the player follows.
    if (player->currentPath() != path) {
        player->load(path);
        pendingSeekPath = path;
        pendingSeekMs = position;
        pendingSeekRetries = 0;
    }
    // A second seek before the first has landed moves the recorded target.
    if (pendingSeekPath == path)
        pendingSeekMs = position;
    player->seek(position);
    // play is requested only when the player was playing, so a seek while paused only moves the
    // position.
    if (wasPlaying)
        player->play();
    // The strip and label move at once instead of waiting for the player's next position report.
    if (path == originalPath) {
        originalStrip->setPlayhead(position);
        setTimeLabel(originalTimeLabel, position);
    } else if (path == enhancedPath) {
        enhancedStrip->setPlayhead(position);
        setTimeLabel(enhancedTimeLabel, position);
    }
}

} // namespace ov
