#include "ConverterPage.h"

#include "ConverterFileList.h"
#include "ConverterProtectedFilesDialog.h"
#include "DetailsLine.h"
#include "ElidedLabel.h"
#include "FileDropArea.h"
#include "FileUtils.h"
#include "OptionCombos.h"
#include "OutputFormats.h"
#include "PageHeader.h"
#include "PathSelector.h"
#include "UiUtils.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ov {

namespace {

namespace FileList = ConverterFileList;

const QString kToolbarButtonStyle = QStringLiteral(
    "QPushButton { min-height:32px; max-height:32px; padding:0 16px; font-size:13px; "
    "border:1px solid #DCE4EF; border-radius:8px; background:#FFFFFF; outline:none; }"
    "QPushButton:hover { border-color:#A9C8FF; background:#F7FAFF; }"
    "QPushButton:pressed { background:#EAF3FF; }");

const QString kAddMenuStyle = QStringLiteral(
    "QMenu { background:#FFFFFF; border:1px solid #DCE4EF; border-radius:8px; padding:4px 0; }"
    "QMenu::item { padding:8px 16px; font-size:13px; color:#0B1739; }"
    "QMenu::item:selected { background:#EAF3FF; color:#0B6BFF; border-radius:6px; }");

const QString kMessageStyle = QStringLiteral(
    "QLabel { background:#FEF2F2; color:#DC2626; border:1px solid #FECACA; border-radius:8px; "
    "padding:8px 12px; font-size:12px; }");

const QString kImportDialogStyle = QStringLiteral(
    "QDialog { background:#FFFFFF; }"
    "QLabel#ImportTitle { color:#0F172A; font-size:18px; font-weight:700; }"
    "QLabel#ImportLabel { color:#64748B; font-size:13px; }"
    "QProgressBar { min-height:11px; max-height:11px; background:#E2E8F0; border:none; "
    "border-radius:5px; }"
    "QProgressBar::chunk { background:#1677FF; border-radius:5px; }");

// Qt repositions every cell widget of the table at once for each inserted row, which makes
// adding n rows cost n² placements. Here one delayed layout per event-loop turn does it.
class FileTable : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;

protected:
    void rowsInserted(const QModelIndex&, int, int) override { scheduleDelayedItemsLayout(); }
};

// Places the cell widgets. Qt places every cell widget of the table again on each layout, and
// the stock delegate asks the style for each one; all cells here are alike, so the style's
// answer for the first one holds for every cell, which keeps large lists responsive.
class CellWidgetDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override
    {
        if (!insetsKnown) {
            QStyledItemDelegate::updateEditorGeometry(editor, option, index);
            const QRect placed = editor->geometry();
            insets = QMargins(placed.left() - option.rect.left(),
                              placed.top() - option.rect.top(),
                              option.rect.right() - placed.right(),
                              option.rect.bottom() - placed.bottom());
            insetsKnown = true;
            return;
        }
        editor->setGeometry(option.rect - insets);
    }

private:
    mutable QMargins insets;
    mutable bool insetsKnown = false;
};

void setImportRange(QProgressBar* bar, int total)
{
    bar->setRange(0, total < 2 ? 1 : total);
}

} // namespace

ConverterPage::ConverterPage(QWidget* parent)
    : QWidget(parent)
{
    QWidget* pageContent = UiUtils::scrollingContent(this);
    auto* pageLayout = new QVBoxLayout(pageContent);
    pageLayout->setContentsMargins(14, 20, 22, 20);
    pageLayout->setSpacing(16);

    pageLayout->addWidget(new PageHeader(
        tr("Audio Converter"), tr("Convert audio files between popular formats quickly.")));

    auto* toolbar = new QHBoxLayout;
    addButton = UiUtils::secondaryButton(tr("+ Add"));
    addButton->setObjectName(QStringLiteral("ConverterAddButton"));
    addButton->setIcon(QIcon(QStringLiteral(":/icons/ui_triangle_down.svg")));
    addButton->setIconSize(QSize(10, 7));
    // The arrow stands to the right of the text.
    addButton->setLayoutDirection(Qt::RightToLeft);
    clearButton = UiUtils::secondaryButton(tr("Clear All"));
    clearButton->setObjectName(QStringLiteral("ConverterClearButton"));
    for (QPushButton* button : {addButton, clearButton}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(kToolbarButtonStyle);
        toolbar->addWidget(button);
    }
    toolbar->addStretch();
    pageLayout->addLayout(toolbar, 0);

    addMenu = new QMenu(this);
    addMenu->setStyleSheet(kAddMenuStyle);
    QAction* addFilesAction = addMenu->addAction(tr("+ Add Files"));
    QAction* addFolderAction = addMenu->addAction(tr("Add Folder"));

    messageLabel = new QLabel;
    messageLabel->setObjectName(QStringLiteral("ConverterMessage"));
    messageLabel->setWordWrap(true);
    messageLabel->setStyleSheet(kMessageStyle);
    messageLabel->hide();
    pageLayout->addWidget(messageLabel);

    auto* content = new QHBoxLayout;
    content->setSpacing(22);
    auto* left = new QVBoxLayout;

    stack = new QStackedWidget;
    dropArea = new FileDropArea(tr("Drag & drop audio files here"), tr("Add Files"), false);
    dropArea->setAcceptedExtensions(FileUtils::audioExtensions());
    dropArea->setPageDropTarget(this);
    stack->addWidget(dropArea);
    buildTable();
    stack->addWidget(tableContainer);
    stack->setCurrentWidget(dropArea);
    left->addWidget(stack, 1);

    fileCountLabel = new QLabel;
    fileCountLabel->setObjectName(QStringLiteral("ConverterFileCount"));
    fileCountLabel->setStyleSheet(QStringLiteral(
        "QLabel { color:#66738C; font-size:13px; padding:10px 16px 0; border:none; }"));
    fileCountLabel->hide();
    left->addWidget(fileCountLabel);
    left->addSpacing(44);

    content->addLayout(left, 1);
    content->addWidget(buildSettingsCard());
    pageLayout->addLayout(content, 1);
    UiUtils::stackWhenNarrow(content, pageContent);

    buildImportDialog();

    connect(addButton, &QPushButton::clicked, this, &ConverterPage::showAddMenu);
    connect(addFilesAction, &QAction::triggered, this, &ConverterPage::addFilesRequested);
    connect(addFolderAction, &QAction::triggered, this, &ConverterPage::addFolderRequested);
    connect(clearButton, &QPushButton::clicked, this, &ConverterPage::clearRequested);
    connect(convertButton, &QPushButton::clicked, this, &ConverterPage::startRequested);
    connect(cancelButton, &QPushButton::clicked, this, &ConverterPage::cancelRequested);
    connect(dropArea, &FileDropArea::browseRequested, this, &ConverterPage::addFilesRequested);
    connect(dropArea, &FileDropArea::filesDropped, this, &ConverterPage::pathsDropped);
    connect(formatCombo, &QComboBox::currentIndexChanged, this, &ConverterPage::onFormatChanged);
}

void ConverterPage::buildTable()
{
    tableContainer = new QWidget;
    auto* grid = new QGridLayout(tableContainer);
    grid->setContentsMargins(0, 0, 0, 0);

    table = new FileTable(0, 6);
    table->setObjectName(QStringLiteral("ConverterTable"));
    table->setHorizontalHeaderLabels({QString(), tr("File Name"), tr("Format"), tr("Progress"),
                                      tr("Status"), QString()});
    // The cells' looks, and so their widths, come from the table's sheet.
    table->setStyleSheet(FileList::styleSheet());
    QHeaderView* header = table->horizontalHeader();
    header->setSectionsMovable(false);
    header->setMinimumSectionSize(0);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(FileList::NameColumn, QHeaderView::Stretch);
    // The fixed columns are as wide as their cells or headings need, so the name column has
    // all the rest: a name, its details or why it failed are cut only where that is too narrow.
    table->ensurePolished();
    const std::pair<int, int> fixedWidths[] = {{FileList::FormatColumn, FileList::FormatCellWidth},
                                               {FileList::ProgressColumn, FileList::ProgressCellWidth},
                                               {FileList::StatusColumn, statusColumnWidth()},
                                               {FileList::DeleteColumn, FileList::DeleteCellWidth}};
    int fixedColumnsPx = 0;
    for (const auto& [column, content] : fixedWidths) {
        const bool headed = !table->horizontalHeaderItem(column)->text().isEmpty();
        const int width = headed ? std::max(content, header->sectionSizeHint(column)) : content;
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        table->setColumnWidth(column, width);
        fixedColumnsPx += width;
    }
    // Every column in view with a readable name: a narrower page puts the settings card
    // below the table rather than cutting columns off.
    constexpr int kNameColumnMinimumPx = 150;
    table->setMinimumWidth(fixedColumnsPx + kNameColumnMinimumPx);
    table->setColumnHidden(FileList::KeyColumn, true);
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(false);
    table->setAlternatingRowColors(false);
    table->setDragDropMode(QAbstractItemView::NoDragDrop);
    // In a narrow window the name column gives way first; past that the fixed columns
    // scroll into view instead of being cut off.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setItemDelegate(new CellWidgetDelegate(table));

    // The rounded border is drawn over the table, which cannot clip its own corners.
    auto* border = new QFrame;
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
    border->setStyleSheet(QStringLiteral(
        "QFrame { background:transparent; border:1px solid #DCE4EF; border-radius:12px; }"));
    grid->addWidget(table, 0, 0);
    grid->addWidget(border, 0, 0);
    border->raise();
}

int ConverterPage::statusColumnWidth() const
{
    // Wide enough for every status word in its own weight: wider fonts and longer
    // translations would cut words off ("Unsupporte"), so the column grows to the widest
    // word and the stretching name column gives up the room.
    static const char* const words[] = {"Ready",   "Analyzing", "Unsupported", "DRM Protected",
                                        "Queued",  "Skipped",   "Converting",  "Done",
                                        "Failed",  "Cancelled"};
    int width = 0;
    for (const char* word : words) {
        const std::unique_ptr<QLabel> label(FileList::makeStatusLabel(QLatin1String(word)));
        label->setParent(table); // styled by the table's sheet, as in a cell
        label->ensurePolished();
        width = std::max(width, label->sizeHint().width());
    }
    return width;
}

QWidget* ConverterPage::buildSettingsCard()
{
    QFrame* card = UiUtils::card(nullptr, "SettingsCard");
    card->setFixedWidth(270);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(22, 22, 22, 22);
    layout->setSpacing(14);

    layout->addWidget(UiUtils::label(tr("Output Settings"), "SectionTitle"));

    formatCombo = new QComboBox;
    formatCombo->setObjectName(QStringLiteral("ConverterFormatCombo"));
    OptionCombos::addFormats(formatCombo, OutputFormats::pageWords());
    // Each choice carries its value; 0 keeps the source's.
    qualityCombo = new QComboBox;
    qualityCombo->setObjectName(QStringLiteral("ConverterQualityCombo"));
    qualityCombo->addItem(tr("Same as Source"), 0);
    qualityCombo->addItem(tr("High (320 kbps)"), 320);
    qualityCombo->addItem(tr("High (192 kbps)"), 192);
    qualityCombo->addItem(tr("Balanced (128 kbps)"), 128);
    qualityCombo->addItem(tr("Small (96 kbps)"), 96);
    sampleRateCombo = new QComboBox;
    sampleRateCombo->setObjectName(QStringLiteral("ConverterSampleRateCombo"));
    OptionCombos::addSampleRates(sampleRateCombo, {44100, 48000, 32000, 22050},
                                 tr("Same as Source"));
    channelsCombo = new QComboBox;
    channelsCombo->setObjectName(QStringLiteral("ConverterChannelsCombo"));
    channelsCombo->addItem(tr("Stereo"), 2);
    channelsCombo->addItem(tr("Mono"), 1);

    // Captions stand above their boxes, so each box has the card's whole width and shows
    // its choice ("Same as Source") whole in every language.
    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->setVerticalSpacing(6);
    form->addRow(tr("Output Format"), formatCombo);
    form->addRow(tr("Quality"), qualityCombo);
    form->addRow(tr("Sample Rate"), sampleRateCombo);
    form->addRow(tr("Channels"), channelsCombo);
    layout->addLayout(form);

    layout->addWidget(new QLabel(tr("Output Folder")));
    outputFolderSelector = new PathSelector;
    outputFolderSelector->setObjectName(QStringLiteral("ConverterOutputFolder"));
    outputFolderSelector->setBrowseButtonWidth(36);
    layout->addWidget(outputFolderSelector);
    layout->addStretch();

    overallProgress = new QProgressBar;
    overallProgress->setObjectName(QStringLiteral("ConverterOverallProgress"));
    overallProgress->setRange(0, 1000);
    overallProgress->setValue(0);
    overallProgress->setFormat(QStringLiteral("%p%"));
    layout->addWidget(overallProgress);

    convertButton = UiUtils::primaryButton(tr("Convert All"));
    layout->addWidget(convertButton);
    cancelButton = UiUtils::secondaryButton(tr("Cancel"));
    cancelButton->setObjectName(QStringLiteral("ConverterCancelButton"));
    cancelButton->hide();
    layout->addWidget(cancelButton);
    return card;
}

void ConverterPage::buildImportDialog()
{
    importDialog = new QDialog(this);
    importDialog->setObjectName(QStringLiteral("ConverterImportDialog"));
    importDialog->setWindowTitle(tr("Loading files"));
    importDialog->setWindowModality(Qt::WindowModal);
    importDialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    importDialog->setFixedWidth(430);
    importDialog->setStyleSheet(kImportDialogStyle);

    auto* layout = new QVBoxLayout(importDialog);
    layout->setContentsMargins(26, 24, 26, 24);
    layout->setSpacing(14);
    layout->addWidget(UiUtils::label(tr("Loading audio files"), "ImportTitle"));
    importLabel = UiUtils::label(QString(), "ImportLabel");
    layout->addWidget(importLabel);
    importProgress = new QProgressBar;
    importProgress->setTextVisible(false);
    layout->addWidget(importProgress);
}

ConverterOptions ConverterPage::options() const
{
    ConverterOptions result;
    result.format = OptionCombos::currentString(formatCombo);
    result.bitrateKbps = OptionCombos::currentInt(qualityCombo);
    result.sampleRate = OptionCombos::currentInt(sampleRateCombo);
    result.channels = OptionCombos::currentInt(channelsCombo, 2);
    result.outputFolder = outputFolderSelector->path();
    result.preserveMetadata = true;
    result.overwrite = false;
    return result;
}

void ConverterPage::setDefaultOutputFolder(const QString& path)
{
    outputFolderSelector->setPath(path);
}

void ConverterPage::setRunning(bool value)
{
    running = value;
    if (!running) {
        convertButton->setEnabled(!importing && canStart);
        addButton->setEnabled(!importing);
        clearButton->setEnabled(!importing);
    } else {
        messageLabel->hide();
        convertButton->setEnabled(false);
        addButton->setEnabled(false);
        clearButton->setEnabled(false);
    }
    cancelButton->setVisible(running);
    setDeleteButtonsEnabled(!running && !importing);
    dropArea->setBusy(running || importing);
    updateOptionControls();
}

void ConverterPage::updateOptionControls()
{
    formatCombo->setEnabled(!running);
    channelsCombo->setEnabled(!running);
    outputFolderSelector->setEnabled(!running);
    OptionCombos::applyFormatRule(OptionCombos::currentString(formatCombo), qualityCombo,
                                  sampleRateCombo, !running);
}

void ConverterPage::setCanStart(bool value)
{
    canStart = value;
    convertButton->setEnabled(!running && canStart && !importing);
}

void ConverterPage::beginImport(int total)
{
    importing = true;
    messageLabel->hide();

    importLabel->setText(tr("Loading files: 0 / %1").arg(total));
    setImportRange(importProgress, total);
    importProgress->setValue(0);

    addButton->setEnabled(false);
    clearButton->setEnabled(false);
    convertButton->setEnabled(false);
    dropArea->setBusy(true);
    setDeleteButtonsEnabled(false);

    importDialog->adjustSize();
    centreOnWindow(importDialog);
    importDialog->show();
    importDialog->raise();
    importDialog->activateWindow();
}

void ConverterPage::updateImportProgress(int done, int total)
{
    importLabel->setText(tr("Loading files: %1 / %2").arg(done).arg(total));
    setImportRange(importProgress, total);
    importProgress->setValue(std::clamp(done, 0, importProgress->maximum()));
}

void ConverterPage::endImport()
{
    importing = false;
    importDialog->hide();
    addButton->setEnabled(!running);
    clearButton->setEnabled(!running);
    convertButton->setEnabled(!running && canStart);
    dropArea->setBusy(running);
    setDeleteButtonsEnabled(!running);
}

void ConverterPage::setOverallProgress(double fraction)
{
    const double clamped = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    overallProgress->setValue(int(clamped * 1000.0 + 0.5));
}

void ConverterPage::showMessage(const QString& text, bool isError)
{
    const QString trimmed = text.trimmed();
    if (!isError || trimmed.isEmpty()) {
        messageLabel->hide();
        return;
    }
    const QStringList lines = trimmed.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    messageLabel->setText(tr("Conversion error: %1").arg(lines.last().trimmed()));
    messageLabel->show();
}

void ConverterPage::showAddMenu()
{
    addMenu->exec(addButton->mapToGlobal(QPoint(0, addButton->height() + 4)));
}

void ConverterPage::onFormatChanged()
{
    OptionCombos::applyFormatRule(OptionCombos::currentString(formatCombo), qualityCombo,
                                  sampleRateCombo, !running);
}

void ConverterPage::centreOnWindow(QWidget* dialog) const
{
    const QWidget* top = window();
    if (!top)
        return;
    const QPoint centre = top->frameGeometry().center();
    dialog->move(centre.x() - dialog->width() / 2, centre.y() - dialog->height() / 2);
}

void ConverterPage::setDeleteButtonsEnabled(bool enabled)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QWidget* cell = table->cellWidget(row, FileList::DeleteColumn)) {
            if (auto* button = cell->findChild<QPushButton*>(QStringLiteral("DeleteButton")))
                button->setEnabled(enabled);
        }
    }
}

int ConverterPage::rowForPath(const QString& path) const
{
    // The key items are indexed by their text, so a large list is not walked per call.
    const QTableWidgetItem* key = rowKeys.value(path);
    return key ? table->row(key) : -1;
}

void ConverterPage::removeRowOf(const QString& path)
{
    const int row = rowForPath(path);
    if (row < 0)
        return;
    progressTotal -= FileList::progressValue(table->cellWidget(row, FileList::ProgressColumn));
    rowKeys.remove(path);
    table->removeRow(row);
}

void ConverterPage::upsertItem(const ConverterItem& item)
{
    const QString details = FileList::detailsText(item.info);
    const int known = rowForPath(item.path);
    if (known >= 0) {
        // The name and the format come from the path, which is the row's key: only what the
        // item says of itself changes, in the cells that are there. A new widget per cell
        // and call made a long batch's start cost seconds.
        setRowDetails(item.path, details, QString(), QString());
        setRowProgress(known, item.progress, item.status);
        return;
    }

    const QFileInfo file(item.path);
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, FileList::RowHeight);
    auto* key = new QTableWidgetItem(item.path);
    table->setItem(row, FileList::KeyColumn, key);
    rowKeys.insert(item.path, key);
    for (int column = FileList::NameColumn; column <= FileList::DeleteColumn; ++column) {
        auto* placeholder = new QTableWidgetItem;
        placeholder->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, column, placeholder);
    }

    table->setCellWidget(row, FileList::NameColumn, FileList::makeNameCell(file.fileName(), details));
    table->setCellWidget(row, FileList::FormatColumn, FileList::makeFormatBadge(file.suffix().toUpper()));
    QWidget* progressCell = FileList::makeProgressCell(item.progress, item.status);
    progressTotal += FileList::progressValue(progressCell);
    table->setCellWidget(row, FileList::ProgressColumn, progressCell);
    table->setCellWidget(row, FileList::StatusColumn, FileList::makeStatusLabel(item.status));

    QWidget* deleteCell = FileList::makeDeleteCell(!running && !importing);
    auto* button = deleteCell->findChild<QPushButton*>(QStringLiteral("DeleteButton"));
    const QString path = item.path;
    connect(button, &QPushButton::clicked, this, [this, path] { onRowDeleteClicked(path); });
    table->setCellWidget(row, FileList::DeleteColumn, deleteCell);
    stack->setCurrentWidget(tableContainer);
    updateFileCount();
}

void ConverterPage::setRowProgress(int row, double fraction, const QString& status)
{
    if (QWidget* cell = table->cellWidget(row, FileList::ProgressColumn)) {
        progressTotal -= FileList::progressValue(cell);
        FileList::setProgress(cell, fraction, status);
        progressTotal += FileList::progressValue(cell);
    }
    if (auto* label = qobject_cast<QLabel*>(table->cellWidget(row, FileList::StatusColumn)))
        FileList::setStatus(label, status);
}

void ConverterPage::showOverallProgress()
{
    // The rows' bars are summed as they change, so one row's update is not a walk of all.
    const int rows = table->rowCount();
    overallProgress->setValue(rows > 0 ? int(std::round(double(progressTotal) / rows)) : 0);
}

void ConverterPage::updateProgress(const QString& path, double fraction, const QString& status)
{
    const int row = rowForPath(path);
    if (row < 0)
        return;
    setRowProgress(row, fraction, status);
    showOverallProgress();
}

void ConverterPage::setItemNote(const QString& path, const QString& note)
{
    setRowDetails(path, note, QString(), QStringLiteral("note"));
}

void ConverterPage::setItemFailure(const QString& path, const QString& reason, const QString& details)
{
    setRowDetails(path, reason, details, QStringLiteral("error"));
}

void ConverterPage::setRowDetails(const QString& path, const QString& text, const QString& details,
                                  const QString& tone)
{
    const int row = rowForPath(path);
    QWidget* cell = row >= 0 ? table->cellWidget(row, FileList::NameColumn) : nullptr;
    auto* line = cell ? cell->findChild<DetailsLine*>() : nullptr;
    if (!line)
        return;
    // The line and its tool tip say it in plain words; a child program's own words wait
    // behind the line's Details link.
    line->setLine(text, details, QFileInfo(path).fileName());
    QLabel* label = line->label();
    if (label->property("tone").toString() == tone)
        return;
    label->setProperty("tone", tone);
    label->style()->unpolish(label);
    label->style()->polish(label);
}

void ConverterPage::removeAll()
{
    rowKeys.clear();
    progressTotal = 0;
    table->setRowCount(0);
    updateFileCount();
    stack->setCurrentWidget(dropArea);
    overallProgress->setValue(0);
}

void ConverterPage::removePath(const QString& path)
{
    removeRowOf(path);
    updateFileCount();
    if (table->rowCount() == 0) {
        stack->setCurrentWidget(dropArea);
        overallProgress->setValue(0);
    }
}

void ConverterPage::onRowDeleteClicked(const QString& path)
{
    removeRowOf(path);
    updateFileCount();
    emit removePathRequested(path);
    if (table->rowCount() == 0) {
        stack->setCurrentWidget(dropArea);
        overallProgress->setValue(0);
    }
}

void ConverterPage::updateFileCount()
{
    const int count = table->rowCount();
    fileCountLabel->setText(
        tr("Total: %1 %2").arg(count).arg(count == 1 ? tr("file") : tr("files")));
    fileCountLabel->setVisible(count > 0);
}

bool ConverterPage::showProtectedFilesDialog(const QStringList& names)
{
    if (names.isEmpty())
        return false;
    ConverterProtectedFilesDialog dialog(names, this);
    dialog.adjustSize();
    centreOnWindow(&dialog);
    dialog.exec();
    return dialog.removeRequested();
}

} // namespace ov
