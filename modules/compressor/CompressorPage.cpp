/*
 * Builds the Compressor page and keeps its file list in step with the presenter. The left column
 * holds the toolbar and a stack that switches between the drop area and the list of rows. The
 * right column holds the settings card, whose controls options() reads into a CompressorOptions
 * snapshot. The page keeps each item, keyed by path, next to its row, and recomputes estimates
 * with applyCompressionEstimate whenever an item arrives or a setting changes. A running tally of
 * the checked rows, adjusted by -1 before and +1 after each change, drives the buttons without
 * walking the list. Button clicks only emit request signals; the presenter answers through
 * upsertItem, updateProgress, removeItems and setRunning.
 */
#include "CompressorPage.h"

#include "CompressorFileRow.h"
#include "CompressorLimits.h"
#include "FileDropArea.h"
#include "FileUtils.h"
#include "OptionCombos.h"
#include "PageHeader.h"
#include "PathSelector.h"
#include "UiUtils.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace ov {

namespace {

// Slider positions 0 to 4 map to these rates in kbit/s; options() and onQualityMoved index the
// array with the position bounded to 0..4.
constexpr std::array<int, 5> kQualityRates = {64, 96, 128, 192, 320};
// Position 2, so the slider starts at 128 kbps, the same rate CompressorOptions defaults to.
constexpr int kDefaultQualityPosition = 2;
// Upper bound of the columns measureColumns walks; a column with no heading in the header grid
// keeps the width the row reports.
constexpr int kListColumnCount = 8;

// Set on the whole page, so every child with a matching object name, such as the captions, mode
// cards and quality slider built below, takes its rule from here.
const char kPageStyle[] =
    "QCheckBox::indicator{width:13px;height:13px;border:1px solid #AAB7CA;border-radius:4px;"
    "background:#FFFFFF;}"
    "QCheckBox::indicator:checked{background:#0B6BFF;border-color:#0B6BFF;"
    "image:url(:/icons/check.svg);}"
    "QCheckBox::indicator:disabled{background:#F1F4F9;}"
    "QCheckBox::indicator:checked:disabled{background:#8DB6F5;border-color:#8DB6F5;}"
    "QLabel#CompressorCaption{font-size:13px;font-weight:600;color:#334155;}"
    "QFrame#CompressorListHeader{background:#FFFFFF;border:1px solid #E6EBF2;border-radius:10px;}"
    "QFrame#CompressorSettingsCard{background:#FFFFFF;border:1px solid #E4E9F1;border-radius:13px;}"
    "QFrame#CompressorSettingsCard QComboBox,QFrame#CompressorSettingsCard QDoubleSpinBox,"
    "QFrame#CompressorSettingsCard QLineEdit{min-height:30px;max-height:30px;font-size:12px;"
    "padding:0 10px;border:1px solid #DCE4EF;border-radius:8px;}"
    "QFrame#CompressorSettingsCard QComboBox:disabled,"
    "QFrame#CompressorSettingsCard QDoubleSpinBox:disabled,"
    "QFrame#CompressorSettingsCard QLineEdit:disabled{background:#F6F8FB;color:#94A3B8;}"
    "QFrame#CompressorSettingsCard QComboBox{padding:0 4px 0 8px;}"
    "QFrame#CompressorSettingsCard QComboBox::drop-down{width:20px;}"
    "QFrame#CompressorSettingsCard QComboBox::down-arrow{margin-right:6px;}"
    "QFrame#CompressorSettingsCard QDoubleSpinBox{padding-right:30px;}"
    "QFrame#CompressorSettingsCard QDoubleSpinBox::up-button{subcontrol-origin:border;"
    "subcontrol-position:top right;width:24px;height:14px;margin:1px 1px 0 0;"
    "border:none;border-left:1px solid #DCE4EF;border-bottom:1px solid #DCE4EF;"
    "border-top-right-radius:7px;}"
    "QFrame#CompressorSettingsCard QDoubleSpinBox::down-button{subcontrol-origin:border;"
    "subcontrol-position:bottom right;width:24px;height:14px;margin:0 1px 1px 0;"
    "border:none;border-left:1px solid #DCE4EF;border-bottom-right-radius:7px;}"
    "QFrame#CompressorSettingsCard QPushButton#PathBrowseButton{min-height:30px;max-height:30px;}"
    "QPushButton#CompressionModeCard{min-height:88px;padding:0;background:#FFFFFF;"
    "border:1px solid #DCE4EF;border-radius:11px;}"
    "QPushButton#CompressionModeCard:hover{background:#F8FBFF;border:1px solid #A9C8FF;}"
    "QPushButton#CompressionModeCard:checked{background:#F8FBFF;border:2px solid #4C91FF;}"
    "QSlider#CompressorQualitySlider{min-height:18px;max-height:18px;}"
    "QSlider#CompressorQualitySlider::groove:horizontal{height:7px;border-radius:3px;"
    "background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #8AD9A6,stop:0.5 #8CC8F8,"
    "stop:1 #FFB4B4);}"
    "QSlider#CompressorQualitySlider::sub-page:horizontal{background:transparent;}"
    "QSlider#CompressorQualitySlider::handle:horizontal{width:11px;height:11px;margin:-5px 0;"
    "background:#0B6BFF;border:3px solid #FFFFFF;border-radius:8px;}";

// The same outer height as every tool bar: 34 pixels, the border counted.
const char kAddFilesStyle[] =
    "QPushButton{min-height:34px;max-height:34px;padding:0 8px;border:none;border-radius:8px;background:#0B6BFF;"
    "color:#FFFFFF;font-size:14px;font-weight:600;}"
    "QPushButton:hover{background:#0057E7;}"
    "QPushButton:pressed{background:#0047C7;}"
    "QPushButton:disabled{background:#B9D3FF;}";

const char kToolbarStyle[] =
    "QPushButton{min-height:32px;max-height:32px;padding:0 8px;border:1px solid #DCE4EF;border-radius:8px;"
    "background:#FFFFFF;font-size:14px;}"
    "QPushButton:hover{background:#F7FAFF;border-color:#A9C8FF;}"
    "QPushButton:disabled{color:#A0AEC0;}";

// The mode cards' least height, shared by heightForWidth and both size hints.
constexpr int kModeCardHeightPx = 88;

// A mode card is 88 pixels high, or as high as its texts need when a line wraps. A button
// measures only its own text, so the card answers from its layout.
class ModeCardButton : public QPushButton
{
public:
    // The height-for-width flag makes the layout ask heightForWidth, so wrapped titles can make
    // the card taller.
    ModeCardButton()
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    // True only once buildModeCard has installed the layout; without one, the plain button sizing
    // holds.
    bool hasHeightForWidth() const override { return layout() != nullptr; }
    int heightForWidth(int width) const override
    {
        // Never below 88: if the texts need 104 pixels at the given width the card takes 104, and
        // if they need 70 it stays at 88.
        return qMax(kModeCardHeightPx, layout() ? layout()->totalHeightForWidth(width) : 0);
    }
    // The height stays at 88 however the button's own text measures; the card grows only through
    // heightForWidth.
    QSize sizeHint() const override
    {
        return {QPushButton::sizeHint().width(), kModeCardHeightPx};
    }
    QSize minimumSizeHint() const override
    {
        return {QPushButton::minimumSizeHint().width(), kModeCardHeightPx};
    }
};

// The object name ties the label to the CompressorCaption rule of the page style.
QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("CompressorCaption"));
    return label;
}

// Styles and sizes the given button and returns it, so a freshly made button can be passed
// straight through.
QPushButton* toolbarButton(QPushButton* button, const QString& icon, int iconSize, int width,
                           const char* style)
{
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(iconSize, iconSize));
    // At least the designed width; a longer translation widens the button.
    button->setMinimumWidth(width);
    button->setFixedHeight(UiUtils::toolbarButtonHeightPx);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QLatin1String(style));
    return button;
}

} // namespace

CompressorPage::CompressorPage(QWidget* parent)
    : QWidget(parent)
{
    setStyleSheet(QLatin1String(kPageStyle));

    QWidget* content = UiUtils::scrollingContent(this);
    auto* outer = new QHBoxLayout(content);
    // Short margins above and below: in the longest languages the settings card, Compress All
    // at its foot, just fits the window's first size.
    outer->setContentsMargins(32, 16, 30, 6);
    outer->setSpacing(24);
    // Stretch 1 gives the list column all the width that the fixed 250-pixel settings card leaves.
    outer->addWidget(buildListColumn(), 1);

    auto* rightColumn = new QVBoxLayout;
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(0);
    // The card's top meets the page's title; its foot, with Compress All, has to stay in
    // view at the default window size.
    rightColumn->addWidget(buildSettingsCard(), 1);
    outer->addLayout(rightColumn);
    UiUtils::stackWhenNarrow(outer, content);

    // Controls get their start values before any connection, so building the page runs
    // no estimate pass and emits nothing.
    connect(addFilesButton, &QPushButton::clicked, this, &CompressorPage::addFilesRequested);
    connect(addFolderButton, &QPushButton::clicked, this, &CompressorPage::addFolderRequested);
    // Emits only when at least one row is checked; the rows themselves go only when removeItems is
    // called.
    connect(removeButton, &QPushButton::clicked, this, [this] {
        const QList<QString> paths = selectedPaths();
        if (!paths.isEmpty())
            emit removePathsRequested(paths);
    });
    connect(clearButton, &QPushButton::clicked, this, &CompressorPage::clearRequested);
    connect(compressButton, &QPushButton::clicked, this, &CompressorPage::startRequested);
    connect(cancelButton, &QPushButton::clicked, this, &CompressorPage::cancelRequested);
    // Browsing from the drop area is the same request as the Add Files button.
    connect(dropArea, &FileDropArea::browseRequested, this, &CompressorPage::addFilesRequested);
    connect(dropArea, &FileDropArea::filesDropped, this,
            [this](const QStringList& paths) { emit pathsDropped(paths); });
    connect(selectAllBox, &QCheckBox::toggled, this, &CompressorPage::onSelectAllToggled);
    connect(qualityCard, &QPushButton::toggled, this, [this](bool on) { onModeToggled(0, on); });
    connect(sizeCard, &QPushButton::toggled, this, [this](bool on) { onModeToggled(1, on); });
    connect(qualitySlider, &QSlider::valueChanged, this, &CompressorPage::onQualityMoved);
    // The target size matters only in size mode, so in quality mode a change to it runs no
    // estimate pass.
    connect(sizeSpin, &QDoubleSpinBox::valueChanged, this, [this] {
        if (sizeCard->isChecked())
            updateCompressionEstimates(true);
    });
    // Format, sample rate and channels change the estimate in either mode. Passing true turns
    // finished items back to Ready, because their output no longer matches the settings.
    for (QComboBox* combo : {formatCombo, sampleRateCombo, channelsCombo}) {
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this] { updateCompressionEstimates(true); });
    }
    // Connected after the estimate slot, so on a format change Qt runs the estimate first; if
    // applyFormatRule then changes the sample-rate choice, that combo's own signal runs a second
    // pass.
    connect(formatCombo, &QComboBox::currentIndexChanged, this, &CompressorPage::onFormatChanged);

    // Nothing is listed yet, so nothing can be compressed; Cancel shows only while
    // setRunning(true) holds.
    compressButton->setEnabled(false);
    cancelButton->hide();
    // With an empty list this writes "0 files" and unchecks select-all, which was built checked.
    refreshSelectionState();
}

QWidget* CompressorPage::buildListColumn()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new PageHeader(tr("Audio Compressor"),
                                  tr("Reduce audio file sizes in batch while maintaining good quality."));
    header->setFixedHeight(50);
    header->setStyleSheet(QStringLiteral(
        "QLabel#PageTitle{font-size:25px;font-weight:750;color:#0B1739;}"
        "QLabel#PageSubtitle{font-size:13px;color:#66738C;}"));
    layout->addWidget(header);
    layout->addSpacing(22);

    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(7);
    addFilesButton = toolbarButton(UiUtils::primaryButton(tr("Add Files")),
                                   QStringLiteral(":/icons/compress_plus.svg"), 21, 105, kAddFilesStyle);
    addFolderButton = toolbarButton(UiUtils::secondaryButton(tr("Add Folder")),
                                    QStringLiteral(":/icons/compress_folder_plus.svg"), 19, 116,
                                    kToolbarStyle);
    removeButton = toolbarButton(UiUtils::secondaryButton(tr("Remove")),
                                 QStringLiteral(":/icons/ui_trash.svg"), 18, 96, kToolbarStyle);
    clearButton = toolbarButton(UiUtils::secondaryButton(tr("Clear All")),
                                QStringLiteral(":/icons/ui_trash.svg"), 18, 100, kToolbarStyle);
    toolbar->addWidget(addFilesButton);
    toolbar->addWidget(addFolderButton);
    toolbar->addWidget(removeButton);
    toolbar->addWidget(clearButton);
    toolbar->addStretch();
    countLabel = new QLabel(tr("0 files"));
    countLabel->setObjectName(QStringLiteral("CompressorFileCount"));
    countLabel->setStyleSheet(QStringLiteral("font-size:13px;color:#66738C;"));
    toolbar->addWidget(countLabel);
    toolbar->addSpacing(5);
    auto* listIcon = new QLabel;
    listIcon->setPixmap(QIcon(QStringLiteral(":/icons/compress_list.svg")).pixmap(23, 23));
    listIcon->setFixedSize(23, 23);
    toolbar->addWidget(listIcon);
    layout->addLayout(toolbar);
    layout->addSpacing(16);

    // Page 0 is the drop area and page 1 the list; upsertItem shows the list, and removeItems goes
    // back to the drop area once no row is left.
    contentStack = new QStackedWidget;
    dropArea = new FileDropArea(tr("Drag & drop audio files here"), tr("Add Files"), false);
    dropArea->setAcceptedExtensions(FileUtils::audioExtensions());
    dropArea->setPageDropTarget(this);
    contentStack->addWidget(dropArea);

    auto* listPage = new QWidget;
    auto* listLayout = new QVBoxLayout(listPage);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(2);

    auto* listHeader = new QFrame;
    listHeader->setObjectName(QStringLiteral("CompressorListHeader"));
    listHeader->setFixedHeight(40);
    // The rows' margins and spacing, so that each heading stands over its column.
    headerGrid = new QGridLayout(listHeader);
    headerGrid->setContentsMargins(10, 0, 10, 0);
    headerGrid->setHorizontalSpacing(8);
    // Column 1, the file name, takes whatever width is left over; measureColumns gives it no
    // minimum.
    headerGrid->setColumnStretch(1, 4);
    selectAllBox = new QCheckBox;
    selectAllBox->setObjectName(QStringLiteral("CompressorSelectAll"));
    // Starts checked, but refreshSelectionState sets it from the tally, so it is unchecked while
    // the list is empty.
    selectAllBox->setChecked(true);
    headerGrid->addWidget(selectAllBox, 0, 0, Qt::AlignCenter);
    const std::array<QString, 6> headings = {tr("File Name"), tr("Format"), tr("Original"),
                                             tr("Compressed"), tr("Saved"), tr("Progress")};
    for (int i = 0; i < int(headings.size()); ++i) {
        auto* label = new QLabel(headings[i]);
        label->setStyleSheet(QStringLiteral("font-size:12px;font-weight:600;color:#68758D;"));
        // Headings start at column 1 because column 0 holds select-all; only Format, at column 2,
        // is centred.
        headerGrid->addWidget(label, 0, i + 1, i == 1 ? Qt::AlignCenter : Qt::Alignment());
    }
    listLayout->addWidget(listHeader);

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows follow the viewport's width and never scroll sideways.
    scroll->setWidgetResizable(true);
    auto* scrollContent = new QWidget;
    scrollContent->setAttribute(Qt::WA_TranslucentBackground);
    scrollContent->setStyleSheet(QStringLiteral("background:transparent;"));
    rowList = new QVBoxLayout(scrollContent);
    rowList->setContentsMargins(0, 0, 0, 0);
    rowList->setSpacing(2);
    // Keeps the rows at the top; upsertItem inserts each new row just before this stretch.
    rowList->addStretch();
    scroll->setWidget(scrollContent);
    listLayout->addWidget(scroll, 1);
    contentStack->addWidget(listPage);

    layout->addWidget(contentStack, 1);
    layout->addSpacing(60);
    return column;
}

// Builds one checkable mode card and hands its title label back through titleLabel, which
// recolourModeTitles restyles when the choice changes.
QPushButton* CompressorPage::buildModeCard(const QString& title, const QString& line,
                                           const QString& icon, QLabel** titleLabel)
{
    auto* card = new ModeCardButton;
    card->setObjectName(QStringLiteral("CompressionModeCard"));
    card->setCheckable(true);
    card->setCursor(Qt::PointingHandCursor);
    card->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(6, 9, 6, 8);
    layout->setSpacing(3);
    auto* iconLabel = new QLabel;
    iconLabel->setPixmap(QIcon(icon).pixmap(27, 27));
    iconLabel->setAlignment(Qt::AlignCenter);
    auto* heading = new QLabel(title);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    auto* subline = new QLabel(line);
    subline->setAlignment(Qt::AlignCenter);
    subline->setWordWrap(true);
    subline->setStyleSheet(QStringLiteral("font-size:12px;color:#718096;background:transparent;border:none;"));
    for (QLabel* label : {iconLabel, heading, subline}) {
        // Clicks pass through the labels to the card, so pressing anywhere on it toggles it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(label);
    }
    iconLabel->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    *titleLabel = heading;
    return card;
}

QWidget* CompressorPage::buildSettingsCard()
{
    QFrame* card = UiUtils::card(nullptr, "CompressorSettingsCard");
    card->setFixedWidth(250);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 0, 16, 14);
    layout->setSpacing(0);

    auto* title = new QLabel(tr("Compression Settings"));
    title->setStyleSheet(QStringLiteral("font-size:19px;font-weight:750;color:#0B1739;"));
    title->setMinimumHeight(40);
    title->setWordWrap(true); // a long translation takes a second line, never cut
    layout->addWidget(title);
    layout->addSpacing(10);

    layout->addWidget(caption(tr("Compression Mode")));
    layout->addSpacing(6);
    auto* cards = new QHBoxLayout;
    cards->setSpacing(8);
    qualityCard = buildModeCard(tr("By quality"), tr("Set target quality"),
                                QStringLiteral(":/icons/compress_bolt.svg"), &qualityTitle);
    sizeCard = buildModeCard(tr("By size"), tr("Set target file size"),
                             QStringLiteral(":/icons/compress_target.svg"), &sizeTitle);
    // Exclusive, so checking one card unchecks the other and both emit toggled; ids 0 and 1 match
    // CompressorOptions::mode.
    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);
    modeGroup->addButton(qualityCard, 0);
    modeGroup->addButton(sizeCard, 1);
    // Set before the constructor makes its connections, so no estimate runs; the recolouring needs
    // both title labels, which buildModeCard has already filled in.
    qualityCard->setChecked(true);
    recolourModeTitles();
    cards->addWidget(qualityCard);
    cards->addWidget(sizeCard);
    layout->addLayout(cards);
    layout->addSpacing(14);

    modeStack = new QStackedWidget;
    // 82 pixels hold the quality page with one line of marks; two lines make it taller.
    modeStack->setMinimumHeight(82);
    auto* qualityPage = new QWidget;
    auto* qualityLayout = new QVBoxLayout(qualityPage);
    qualityLayout->setContentsMargins(0, 0, 0, 0);
    qualityLayout->setSpacing(4);
    qualityLayout->addWidget(caption(tr("Target quality")));
    // Three equal columns, each text wrapping within its own: longer translations take a
    // second line instead of running into each other.
    auto* marks = new QHBoxLayout;
    marks->setSpacing(6);
    const QString markStyle = QStringLiteral("font-size:11px;color:#718096;");
    auto* smallest = new QLabel(tr("Smallest"));
    smallest->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    auto* balanced = new QLabel(tr("Balanced"));
    balanced->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* best = new QLabel(tr("Best quality"));
    best->setAlignment(Qt::AlignTrailing | Qt::AlignTop);
    for (QLabel* mark : {smallest, balanced, best}) {
        mark->setObjectName(QStringLiteral("CompressorQualityMark"));
        mark->setStyleSheet(markStyle);
        mark->setWordWrap(true);
        // An Ignored horizontal policy lets the three marks share the width equally through their
        // stretch, rather than by their text widths.
        mark->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        marks->addWidget(mark, 1);
    }
    qualityLayout->addLayout(marks);
    qualitySlider = new QSlider(Qt::Horizontal);
    qualitySlider->setObjectName(QStringLiteral("CompressorQualitySlider"));
    // Positions 0..4, one per entry of kQualityRates.
    qualitySlider->setRange(0, int(kQualityRates.size()) - 1);
    qualitySlider->setValue(kDefaultQualityPosition);
    qualitySlider->setFixedHeight(18);
    qualitySlider->setCursor(Qt::PointingHandCursor);
    qualityLayout->addWidget(qualitySlider);
    // Starts at the default position's rate; updateCompressionEstimates replaces it with the
    // effective rate once a setting changes.
    qualityValueLabel = new QLabel(QString::number(kQualityRates[kDefaultQualityPosition]) + tr(" kbps"));
    qualityValueLabel->setObjectName(QStringLiteral("CompressorQualityValue"));
    qualityValueLabel->setAlignment(Qt::AlignCenter);
    qualityValueLabel->setStyleSheet(
        QStringLiteral("QLabel#CompressorQualityValue{font-size:15px;font-weight:750;color:#0B6BFF;}"));
    qualityLayout->addWidget(qualityValueLabel);
    qualityLayout->addStretch();
    modeStack->addWidget(qualityPage);

    auto* sizePage = new QWidget;
    auto* sizeLayout = new QVBoxLayout(sizePage);
    sizeLayout->setContentsMargins(0, 0, 0, 0);
    sizeLayout->setSpacing(6);
    sizeLayout->addWidget(caption(tr("Target file size")));
    sizeSpin = new QDoubleSpinBox;
    // Targets run from 0.5 MB to 2048 MB per file, starting at 10 MB like CompressorOptions.
    sizeSpin->setRange(0.5, 2048.0);
    sizeSpin->setValue(10.0);
    sizeSpin->setSingleStep(1.0);
    sizeSpin->setSuffix(tr(" MB / file"));
    sizeLayout->addWidget(sizeSpin);
    sizeLayout->addStretch();
    modeStack->addWidget(sizePage);
    layout->addWidget(modeStack);
    layout->addSpacing(8);

    // Each choice carries its value: the format word, the rate in Hz, the channel count
    // (0 keeps the source's).
    formatCombo = new QComboBox;
    formatCombo->setObjectName(QStringLiteral("CompressorFormatCombo"));
    // The item data is the upper-case format word that options() passes on, the form
    // CompressorLimits compares against.
    formatCombo->addItem(tr("MP3 (.mp3)"), QStringLiteral("MP3"));
    formatCombo->addItem(tr("M4A (.m4a)"), QStringLiteral("M4A"));
    formatCombo->addItem(tr("AAC (.aac)"), QStringLiteral("AAC"));
    formatCombo->addItem(tr("OGG (.ogg)"), QStringLiteral("OGG"));
    formatCombo->addItem(tr("OPUS (.opus)"), QStringLiteral("OPUS"));
    sampleRateCombo = new QComboBox;
    sampleRateCombo->setObjectName(QStringLiteral("CompressorSampleRateCombo"));
    OptionCombos::addSampleRates(sampleRateCombo, {44100, 48000, 32000, 22050});
    channelsCombo = new QComboBox;
    channelsCombo->setObjectName(QStringLiteral("CompressorChannelsCombo"));
    // Data 0 becomes options.channels 0, so compressorOutputChannels falls back to each file's own
    // count.
    channelsCombo->addItem(tr("Same as source"), 0);
    channelsCombo->addItem(tr("Stereo"), 2);
    channelsCombo->addItem(tr("Mono"), 1);
    // Each caption stands above its box, so the box has the card's whole width and shows
    // its longest choice ("Same as source") whole in every language.
    auto* fields = new QVBoxLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(4);
    const std::array<QPair<QString, QComboBox*>, 3> fieldRows = {
        qMakePair(tr("Output Format"), formatCombo), qMakePair(tr("Sample rate"), sampleRateCombo),
        qMakePair(tr("Channel"), channelsCombo)};
    for (int i = 0; i < int(fieldRows.size()); ++i) {
        if (i > 0)
            fields->addSpacing(4);
        fields->addWidget(caption(fieldRows[i].first));
        fields->addWidget(fieldRows[i].second);
    }
    layout->addLayout(fields);
    layout->addSpacing(10);
    layout->addWidget(caption(tr("Options")));
    layout->addSpacing(4);
    keepOriginalsBox = new QCheckBox(tr("Keep original files"));
    // Keep originals and preserve metadata start on, as in CompressorOptions; overwrite starts off
    // until setOverwriteDefault says otherwise.
    keepOriginalsBox->setChecked(true);
    preserveMetadataBox = new QCheckBox(tr("Preserve metadata / tags"));
    preserveMetadataBox->setChecked(true);
    overwriteBox = new QCheckBox(tr("Overwrite if exists"));
    for (QCheckBox* box : {keepOriginalsBox, preserveMetadataBox, overwriteBox}) {
        box->setFixedHeight(20);
        box->setStyleSheet(QStringLiteral("font-size:13px;"));
        layout->addWidget(box);
        layout->addSpacing(3);
    }

    layout->addSpacing(9);
    layout->addWidget(caption(tr("Output folder")));
    layout->addSpacing(4);
    outputSelector = new PathSelector;
    outputSelector->setBrowseButtonWidth(44);
    layout->addWidget(outputSelector);

    layout->addStretch();
    compressButton = UiUtils::primaryButton(tr("Compress All"));
    compressButton->setIcon(QIcon(QStringLiteral(":/icons/compress_wave.svg")));
    compressButton->setIconSize(QSize(22, 22));
    compressButton->setFixedHeight(34);
    compressButton->setStyleSheet(
        QStringLiteral("QPushButton{min-height:34px;max-height:34px;font-size:14px;}"));
    cancelButton = UiUtils::secondaryButton(tr("Cancel"));
    cancelButton->setFixedHeight(34);
    cancelButton->setStyleSheet(
        QStringLiteral("QPushButton{min-height:34px;max-height:34px;font-size:14px;}"));
    // Both buttons sit in the same place; setRunning shows exactly one of them.
    layout->addWidget(compressButton);
    layout->addWidget(cancelButton);
    return card;
}

CompressorOptions CompressorPage::options() const
{
    CompressorOptions result;
    // Mode 1 only while the size card is checked; otherwise the mode is 0.
    result.mode = sizeCard->isChecked() ? 1 : 0;
    result.format = OptionCombos::currentString(formatCombo);
    // Bounded to 0..4, so a slider value can never index past the five rates.
    result.bitrateKbps = kQualityRates[std::size_t(qBound(0, qualitySlider->value(), 4))];
    result.targetSizeMb = sizeSpin->value();
    result.sampleRate = OptionCombos::currentInt(sampleRateCombo);
    result.channels = OptionCombos::currentInt(channelsCombo);
    result.outputFolder = outputSelector->path();
    result.keepOriginals = keepOriginalsBox->isChecked();
    result.preserveMetadata = preserveMetadataBox->isChecked();
    result.overwrite = overwriteBox->isChecked();
    return result;
}

QList<QString> CompressorPage::selectedPaths() const
{
    QList<QString> paths;
    // Collects the paths of the checked rows, in the rows container's own iteration order.
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        if (it.value()->isChecked())
            paths.append(it.key());
    }
    return paths;
}

CompressorItem CompressorPage::item(const QString& path) const
{
    // An unknown path yields a default item, with no info and the status "Waiting".
    return items.value(path);
}

CompressorFileRow* CompressorPage::row(const QString& path) const
{
    // Null for a path that has no row.
    return rows.value(path);
}

void CompressorPage::upsertItem(const CompressorItem& item)
{
    // Only this item's estimate can have changed: the others' depend on the options alone,
    // and refreshing every row on each call made a long list slow to fill and to run.
    CompressorFileRow* existing = rows.value(item.path);
    // The old item's share of the tally comes out before the item is replaced, and the new one's
    // goes back in below, so a change of status or validity keeps the counts right.
    const auto before = items.constFind(item.path);
    if (existing && existing->isChecked() && before != items.cend())
        countChosen(*before, -1);
    // Stored first, then estimated in place with the current options, so the stored item and the
    // row show the same rate and size.
    CompressorItem& entry = *items.insert(item.path, item);
    applyCompressionEstimate(entry, options());
    if (existing) {
        existing->setItem(entry);
        if (existing->isChecked())
            countChosen(entry, 1);
    } else {
        const QString path = entry.path;
        // Copying path into the toggle callback lets the row report itself without the page
        // searching for it.
        auto* newRow = new CompressorFileRow(
            entry, [this, path] { onRowToggled(path); },
            [this](const QString& rowPath) { emit removePathsRequested({rowPath}); });
        // A row added during a batch starts with its controls off, like the others.
        newRow->setControlsEnabled(!running);
        rows.insert(path, newRow);
        // Inserted just before the trailing stretch, so rows stay at the top in arrival order.
        rowList->insertWidget(rowList->count() - 1, newRow);
        // Widths are measured once, from the first row, and every later row receives the same
        // list; they remain after the list is cleared.
        if (columnWidths.isEmpty())
            measureColumns(newRow);
        newRow->setColumnWidths(columnWidths);
        // A new row adds to the tally only if it starts checked.
        if (newRow->isChecked())
            countChosen(entry, 1);
    }
    // Any upsert shows the list, even if the drop area was showing before.
    contentStack->setCurrentIndex(1);
    refreshSelectionState();
}

void CompressorPage::measureColumns(CompressorFileRow* sample)
{
    // The fonts come from the style sheets, so the row and the headings are polished first.
    sample->ensurePolished();
    // Starts from the row's needs, then each column grows to fit its heading: a need of 70 pixels
    // under a heading 90 pixels wide becomes 90.
    columnWidths = sample->columnNeeds();
    for (int column = 0; column < kListColumnCount && column < columnWidths.size(); ++column) {
        QLayoutItem* heading = headerGrid->itemAtPosition(0, column);
        if (QWidget* widget = heading ? heading->widget() : nullptr) {
            widget->ensurePolished();
            columnWidths[column] = std::max(columnWidths[column], widget->sizeHint().width());
        }
        // Column 1 stretches, so only the other columns get a minimum in the header; rows get the
        // full list through setColumnWidths.
        if (column != 1)
            headerGrid->setColumnMinimumWidth(column, columnWidths[column]);
    }
}

void CompressorPage::updateProgress(const QString& path, double progress, const QString& status)
{
    auto it = items.find(path);
    // Updates for a path that is not in the list are ignored.
    if (it == items.end())
        return;
    CompressorFileRow* target = rows.value(path);
    // The status decides the analyzing count, so a checked row leaves the tally before the change
    // and rejoins it after.
    const bool chosen = target && target->isChecked();
    if (chosen)
        countChosen(*it, -1);
    it->progress = progress;
    it->status = status;
    if (chosen)
        countChosen(*it, 1);
    // Only progress and status change here; the estimate stays as it was.
    if (target)
        target->setItem(*it);
}

// sign is +1 or -1; the checked, analyzing and valid counts move independently, so one item can
// add to all three.
void CompressorPage::countChosen(const CompressorItem& entry, int sign)
{
    chosen.checked += sign;
    if (entry.status == QLatin1String("Analyzing"))
        chosen.analyzing += sign;
    if (entry.info.valid)
        chosen.valid += sign;
}

void CompressorPage::recountChosen()
{
    // Rebuilt from scratch; only rows that are checked and still have an item count.
    chosen = {};
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        const auto entry = items.constFind(it.key());
        if (it.value()->isChecked() && entry != items.cend())
            countChosen(*entry, 1);
    }
}

void CompressorPage::onRowToggled(const QString& path)
{
    // The row has already flipped its box, so its new state gives the sign: +1 when it became
    // checked.
    if (const CompressorFileRow* target = rows.value(path)) {
        const auto entry = items.constFind(path);
        if (entry != items.cend())
            countChosen(*entry, target->isChecked() ? 1 : -1);
    }
    refreshSelectionState();
}

void CompressorPage::removeItems(const QList<QString>& paths)
{
    for (const QString& path : paths) {
        items.remove(path);
        // deleteLater lets a removal started by the row's own remove button finish that click
        // before the row is destroyed.
        if (CompressorFileRow* gone = rows.take(path))
            gone->deleteLater();
    }
    // Back to the drop area once the list is empty.
    if (rows.isEmpty())
        contentStack->setCurrentIndex(0);
    // False keeps Done items as they are, since removing files changes no setting. A full recount
    // follows, because several rows may have left the tally.
    updateCompressionEstimates(false);
    recountChosen();
    refreshSelectionState();
}

void CompressorPage::clearItems()
{
    // rows.keys() is a copy, so the list being walked is not the one removeItems shrinks.
    removeItems(rows.keys());
    compressButton->setEnabled(false);
}

void CompressorPage::setRunning(bool busy)
{
    // Read later by refreshSelectionState, by upsertItem for new rows, and by onFormatChanged.
    running = busy;
    compressButton->setVisible(!busy);
    cancelButton->setVisible(busy);
    addFilesButton->setEnabled(!busy);
    addFolderButton->setEnabled(!busy);
    // Remove needs a checked row and Clear All needs any row, as in refreshSelectionState.
    removeButton->setEnabled(!busy && chosen.checked > 0);
    clearButton->setEnabled(!busy && !rows.isEmpty());
    selectAllBox->setEnabled(!busy);

    const std::array<QWidget*, 11> settings = {
        qualityCard, sizeCard, qualitySlider, sizeSpin, formatCombo, sampleRateCombo,
        channelsCombo, keepOriginalsBox, preserveMetadataBox, overwriteBox, outputSelector};
    for (QWidget* control : settings)
        control->setEnabled(!busy);
    // Applied after every setting has been enabled or disabled, so the sample-rate combo ends in
    // the state the format rule gives it rather than just following busy.
    OptionCombos::applyFormatRule(OptionCombos::currentString(formatCombo), nullptr,
                                  sampleRateCombo, !busy);

    // Each row's check box and remove button follow the batch state.
    for (CompressorFileRow* each : std::as_const(rows))
        each->setControlsEnabled(!busy);
    dropArea->setBusy(busy);
    refreshSelectionState();
}

void CompressorPage::setDefaultOutputFolder(const QString& folder)
{
    outputSelector->setPath(folder);
}

void CompressorPage::setOverwriteDefault(bool on)
{
    overwriteBox->setChecked(on);
}

void CompressorPage::updateCompressionEstimates(bool resetDone)
{
    const CompressorOptions opts = options();
    // The rate label is refreshed only in quality mode; in size mode its page is not the one
    // shown, and the label is left as it was.
    if (opts.mode == 0) {
        // The channel count of "Same as source" differs per file; the label assumes stereo
        // and each row's note tells where a file's own limit applies.
        const CompressorItem noSource;
        // An empty item has no source, so the output rate is the forced one or 0, and the channel
        // count is the chosen one or 0.
        const int sampleRate = compressorOutputSampleRate(noSource, opts);
        const auto [minimum, maximum] = supportedBitrateRange(
            opts.format, sampleRate, compressorOutputChannels(noSource, opts));
        // Clamped, then snapped: MP3 at 22050 Hz with 320 selected has the range 8-160, so the
        // label reads "160 kbps (limited)" and the tooltip names 160.
        const int effective = encoderBitrateAtOrBelow(
            opts.format, sampleRate, qMax(minimum, qMin(maximum, opts.bitrateKbps)));
        const bool limited = effective != opts.bitrateKbps;
        qualityValueLabel->setText(QString::number(effective)
                                   + (limited ? tr(" kbps (limited)") : tr(" kbps")));
        qualityValueLabel->setToolTip(
            limited ? tr("The selected output format and sample rate support at most %1 kbps.")
                          .arg(maximum)
                    : QString());
    }

    for (auto it = items.begin(); it != items.end(); ++it) {
        CompressorItem& entry = it.value();
        // A changed setting makes finished output outdated, so Done items become Ready with no
        // progress and no output path. The tally needs no change, because Done and Ready count
        // alike.
        if (resetDone && entry.status == QLatin1String("Done")) {
            entry.status = QStringLiteral("Ready");
            entry.progress = 0.0;
            entry.outputPath.clear();
        }
        // Every item is re-estimated and its row refreshed, one pass over the whole list.
        applyCompressionEstimate(entry, opts);
        if (CompressorFileRow* target = rows.value(it.key()))
            target->setItem(entry);
    }
}

void CompressorPage::refreshSelectionState()
{
    // From the running tally of the checked rows: a walk of the whole list per changed row
    // made a long batch's start hold the window.
    removeButton->setEnabled(!running && chosen.checked > 0);
    clearButton->setEnabled(!running && !rows.isEmpty());
    // Compress needs no checked row still being analyzed and at least one checked row whose file
    // could be read; two checked rows with one still Analyzing keep it off.
    compressButton->setEnabled(!running && chosen.analyzing == 0 && chosen.valid > 0);

    {
        // Blocked so that setting the box from the tally does not fire onSelectAllToggled and
        // recheck every row.
        const QSignalBlocker blocker(selectAllBox);
        // Checked only when every row is checked; an empty list leaves it unchecked.
        selectAllBox->setChecked(!rows.isEmpty() && chosen.checked == rows.size());
    }
    selectAllBox->setEnabled(!running);
    // The singular text is used only for exactly one file.
    countLabel->setText(QString::number(rows.size()) + (rows.size() == 1 ? tr(" file") : tr(" files")));
}

void CompressorPage::onModeToggled(int mode, bool checked)
{
    // Both cards emit toggled on a switch; only the newly checked one passes here, so the pass
    // runs once.
    if (!checked)
        return;
    // The stack's page index matches the mode: 0 for quality, 1 for size.
    modeStack->setCurrentIndex(mode);
    recolourModeTitles();
    updateCompressionEstimates(true);
}

void CompressorPage::onQualityMoved(int position)
{
    // Shows the slider's plain rate; in quality mode the estimate pass below replaces it with the
    // effective rate, which may be limited.
    qualityValueLabel->setText(
        QString::number(kQualityRates[std::size_t(qBound(0, position, 4))]) + tr(" kbps"));
    if (qualityCard->isChecked())
        updateCompressionEstimates(true);
}

// Passes !running, so the sample-rate combo's enabled state agrees with what setRunning gives it.
void CompressorPage::onFormatChanged()
{
    // Every format here takes a bit rate, so only the sample rate follows the format.
    OptionCombos::applyFormatRule(OptionCombos::currentString(formatCombo), nullptr,
                                  sampleRateCombo, !running);
}

void CompressorPage::onSelectAllToggled(bool checked)
{
    // setCheckedQuietly skips the per-row callback, so the tally is rebuilt once afterwards rather
    // than moving row by row.
    for (CompressorFileRow* each : std::as_const(rows))
        each->setCheckedQuietly(checked);
    recountChosen();
    refreshSelectionState();
}

// Each title takes its own accent colour while its card is checked and the dark default otherwise;
// both are restyled, so the card just unchecked loses its accent.
void CompressorPage::recolourModeTitles()
{
    const QString base = QStringLiteral("font-size:15px;font-weight:700;background:transparent;"
                                        "border:none;color:%1;");
    qualityTitle->setStyleSheet(base.arg(qualityCard->isChecked() ? QStringLiteral("#0B6BFF")
                                                                  : QStringLiteral("#0F172A")));
    sizeTitle->setStyleSheet(base.arg(sizeCard->isChecked() ? QStringLiteral("#FF4D4F")
                                                            : QStringLiteral("#0F172A")));
}

} // namespace ov
