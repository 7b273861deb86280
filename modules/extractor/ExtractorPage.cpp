/*
 * Lays out the Audio Extractor page and keeps its widgets in step with the import, the user's
 * range choice and the shared media player. A stack switches between the drop area, a loading card
 * and the loaded view. The presenter moves the page through it in order: showImportLoading(), then
 * showLoaded(), then setImportReady(), while setImportStage() reports progress along the way. The
 * start and end edits, the waveform selection and the Reset Range button all end in
 * rangeChanged(). The player is shared with other pages, so every playback update first checks
 * playerHoldsOwnFile(). options() reads the controls back when an extraction starts.
 */
#include "ExtractorPage.h"

#include "ElidedLabel.h"
#include "FileDropArea.h"
#include "FileUtils.h"
#include "MediaPlayerService.h"
#include "OptionCombos.h"
#include "PageHeader.h"
#include "PathSelector.h"
#include "PlaybackUnavailableNote.h"
#include "RangeTimeEdit.h"
#include "TimeField.h"
#include "UiUtils.h"
#include "VideoPreviewWidget.h"
#include "WaveformWidget.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace ov {

namespace {

// The seek slider's resolution: its 0..1000 range maps linearly onto the probed duration.
constexpr int kSeekSteps = 1000;
// A drag seeks this long after the last move, or at once on release.
constexpr int kSeekDebounceMs = 200;
// Six labels at even fractions of the duration, from 0 to the end.
constexpr int kTimelineLabelCount = 6;
constexpr int kPreviewMinimumHeight = 160;
// 44 pixels with the 1.5-pixel border, which the style sheet counts as two pixels a side.
constexpr int kLargePlayContentPx = 40;

// A fixed 30-pixel height, so the application's 42-pixel button minimum does not apply to the
// combo boxes in the export form.
const QString kComboStyle = QStringLiteral(
    "QComboBox { min-height:30px; max-height:30px; padding:0 10px; font-size:12px; }");
const QString kCaptionStyle = QStringLiteral("font-size:13px;color:#53627C;");
const QString kStagePillStyle =
    QStringLiteral("QFrame { background:#EFF6FF; border:none; border-radius:10px; }");
const QString kReadyPillStyle =
    QStringLiteral("QFrame { background:#E7F7EA; border:none; border-radius:10px; }");

// The ID selector matches only the frame with that object name, so the border and background do
// not spread to the labels and buttons inside it.
QString cardStyle(const char* objectName, const char* background, const char* radius)
{
    return QStringLiteral("QFrame#%1 { background:%2; border:1px solid #DCE4EF; border-radius:%3; }")
        .arg(QLatin1String(objectName), QLatin1String(background), QLatin1String(radius));
}

QFrame* styledCard(const char* objectName, const char* background, const char* radius)
{
    // The sheet's selector names objectName, so the frame must carry the same string for the style
    // to apply.
    QFrame* card = UiUtils::card(nullptr, objectName);
    card->setStyleSheet(cardStyle(objectName, background, radius));
    return card;
}

// Draws the icon at iconPx inside a fixed boxPx square, centred. The transparent, borderless sheet
// keeps the label from showing a frame of its own.
QLabel* iconLabel(const QString& resource, int iconPx, int boxPx)
{
    auto* label = new QLabel;
    label->setPixmap(QIcon(resource).pixmap(QSize(iconPx, iconPx)));
    label->setFixedSize(boxPx, boxPx);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    return label;
}

QLabel* styledLabel(const QString& text, const QString& style)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(style);
    return label;
}

// Sizes of buttons are given in their style sheets: the application's sheet gives every
// button a minimum height of 42 pixels, and a sheet's minimum and maximum sizes are applied
// whenever the widget is polished again, which overrides a fixed size set in code. The
// sheet counts the content box, so borders are subtracted.
QPushButton* makeIconButton(const QString& iconPath, const QString& text)
{
    auto* button = new QPushButton;
    button->setIcon(QIcon(iconPath));
    button->setIconSize(QSize(14, 14));
    button->setToolTip(text);
    button->setAccessibleName(text);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background:#FFFFFF; border:1px solid #DCE4EF; border-radius:7px; "
        "padding:0; min-height:30px; max-height:30px; min-width:30px; max-width:30px; }"
        "QPushButton:hover { background:#F7FAFF; border-color:#A9C8FF; }"));
    return button;
}

QPushButton* makeFlatIconButton(const QString& iconPath, const QString& text)
{
    auto* button = new QPushButton;
    button->setIcon(QIcon(iconPath));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(text);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background:transparent; border:none; border-radius:6px; padding:0; "
        "min-height:30px; max-height:30px; min-width:30px; max-width:30px; }"
        "QPushButton:hover { background:#EFF6FF; }"));
    return button;
}

// Starts with range 0..0, which Qt shows as a busy indicator until a caller sets a real range.
QProgressBar* makeThinBar(int width, int height, int radius, const char* track)
{
    auto* bar = new QProgressBar;
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(width, height);
    bar->setStyleSheet(
        QStringLiteral("QProgressBar { background:%1; border:none; border-radius:%2px; }"
                       "QProgressBar::chunk { background:#0B6BFF; border-radius:%2px; }")
            .arg(QLatin1String(track))
            .arg(radius));
    return bar;
}

QComboBox* makeComboBox(const char* objectName)
{
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(objectName));
    box->setStyleSheet(kComboStyle);
    // The export card has a fixed width: a long choice is shown shortened, so that the
    // captions beside the boxes stay whole in every language.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(4);
    return box;
}

// A caption of an export form keeps its whole text; the box beside it gives way.
QLabel* captionLabel(const QString& text, const QString& style)
{
    // The minimum width is fixed at the text's size hint when the label is made, so the layout
    // cannot cut the caption when the card is narrow.
    QLabel* label = styledLabel(text, style);
    label->setMinimumWidth(label->sizeHint().width());
    return label;
}

// Captions stand above their boxes, so each box has the card's whole width and shows its
// choice ("Same as Source", "Track 1 (AAC, 2 ch)") whole in every language.
QFormLayout* makeForm()
{
    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setVerticalSpacing(4);
    return form;
}

// Rounds halves away from zero: 234.5 gives 235 and -0.5 gives -1.
qint64 roundedHalfAway(double value)
{
    return std::llround(value);
}

} // namespace

ExtractorPage::ExtractorPage(MediaPlayerService* player, QWidget* parent)
    : QWidget(parent)
    , player(player)
{
    // Every widget lives inside a scrolling content widget, so a short window scrolls rather than
    // squeezing the cards.
    QWidget* content = UiUtils::scrollingContent(this);
    auto* root = new QVBoxLayout(content);
    root->setContentsMargins(14, 14, 22, 16);
    root->setSpacing(12);

    auto* header = new PageHeader(tr("Audio Extractor"),
                                  tr("Extract high-quality audio from video files."));
    if (auto* title = header->findChild<QLabel*>(QStringLiteral("PageTitle")))
        title->setStyleSheet(QStringLiteral("font-size:24px;font-weight:700;color:#0B1739;"));
    // Kept so the subtitle can be hidden once a file is loaded.
    subtitleLabel = header->findChild<QLabel*>(QStringLiteral("PageSubtitle"));
    root->addWidget(header);
    root->addWidget(buildToolbar());

    auto* body = new QHBoxLayout;
    body->setSpacing(22);
    auto* leftColumn = new QVBoxLayout;
    // Pages are added in a fixed order: 0 is the drop area, 1 is the loading card and 2 is the
    // loaded view. showImportLoading() relies on index 1.
    stack = new QStackedWidget;
    stack->setObjectName(QStringLiteral("ExtractorStack"));

    dropArea = new FileDropArea(tr("Drag & drop video file here"), tr("Add File"), true);
    dropArea->setAcceptedExtensions({QStringLiteral("mp4"), QStringLiteral("mkv"),
                                     QStringLiteral("mov"), QStringLiteral("avi"),
                                     QStringLiteral("webm"), QStringLiteral("m4v"),
                                     QStringLiteral("wmv")});
    dropArea->setPageDropTarget(this);
    dropArea->setButtonFocusEnabled(false);
    stack->addWidget(dropArea);
    stack->addWidget(buildLoadingCard());
    stack->addWidget(buildLoadedView());
    stack->setCurrentIndex(0);
    // The loaded view is the tallest page: while the drop area shows, it would make the empty
    // page scroll at the window's first size and hide "Extract Audio" below the fold.
    UiUtils::fitStackToCurrentPage(stack);
    leftColumn->addWidget(stack, 1);

    // Shown only while the drop area is current: it adds room below the empty page.
    bottomSpacer = new QWidget;
    bottomSpacer->setFixedHeight(60);
    bottomSpacer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    leftColumn->addWidget(bottomSpacer);
    body->addLayout(leftColumn, 1);
    body->addWidget(buildExportCard());
    root->addLayout(body, 1);
    // Lets the body switch from a side-by-side row to a column when the content gets narrow.
    UiUtils::stackWhenNarrow(body, content);

    // The spacer and the subtitle show only on the empty page. Both disappear once the loading
    // card or the loaded view is current.
    connect(stack, &QStackedWidget::currentChanged, this, [this](int) {
        const bool empty = stack->currentWidget() == dropArea;
        bottomSpacer->setVisible(empty);
        if (subtitleLabel)
            subtitleLabel->setVisible(empty);
    });
    connect(dropArea, &FileDropArea::browseRequested, this, &ExtractorPage::addFileRequested);
    // Only the first dropped path is passed on. An empty list emits nothing.
    connect(dropArea, &FileDropArea::filesDropped, this, [this](const QStringList& paths) {
        if (!paths.isEmpty())
            emit pathDropped(paths.first());
    });

    // Must run after every build step, since it connects widgets those steps create, such as the
    // seek slider, the volume button and the waveform.
    connectPlayer();
}

ExtractorPage::~ExtractorPage() = default;

QWidget* ExtractorPage::buildToolbar()
{
    auto* toolbar = new QWidget;
    auto* row = new QHBoxLayout(toolbar);
    row->setContentsMargins(0, 0, 0, 0);

    // Add File shows on the empty page and Replace File once a file is in, and both emit the same
    // addFileRequested. Clear All stays disabled until there is something to clear.
    addFileButton = UiUtils::toolbarButton(tr("+  Add File"));
    addFileButton->setMinimumWidth(100);
    replaceFileButton = UiUtils::toolbarButton(tr("Replace File"));
    replaceFileButton->setIcon(QIcon(QStringLiteral(":/icons/ui_replace.svg")));
    replaceFileButton->setMinimumWidth(112);
    replaceFileButton->hide();
    clearAllButton = UiUtils::toolbarButton(tr("Clear All"));
    clearAllButton->setIcon(QIcon(QStringLiteral(":/icons/ui_trash.svg")));
    clearAllButton->setMinimumWidth(92);
    clearAllButton->setEnabled(false);

    // The same outer height as every tool bar: 32 pixels inside a 1-pixel border.
    const QString style = QStringLiteral(
        "QPushButton { min-height:32px; max-height:32px; padding:0 16px; font-size:13px; "
        "background:#FFFFFF; border:1px solid #DCE4EF; border-radius:8px; outline:none; }"
        "QPushButton:hover { border-color:#A9C8FF; background:#F7FAFF; }"
        "QPushButton:pressed { background:#EAF3FF; }"
        "QPushButton:disabled { color:#A0AEC0; background:#FFFFFF; }");
    // All three buttons get the same sheet and icon size, so the toolbar keeps one height
    // whichever of them is visible.
    for (QPushButton* button : {addFileButton, replaceFileButton, clearAllButton}) {
        button->setIconSize(QSize(17, 17));
        button->setStyleSheet(style);
        row->addWidget(button);
    }
    row->addStretch();

    connect(addFileButton, &QPushButton::clicked, this, &ExtractorPage::addFileRequested);
    connect(replaceFileButton, &QPushButton::clicked, this, &ExtractorPage::addFileRequested);
    connect(clearAllButton, &QPushButton::clicked, this, &ExtractorPage::clearRequested);
    return toolbar;
}

QWidget* ExtractorPage::buildLoadingCard()
{
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("ExtractorLoadingCard"));
    card->setStyleSheet(cardStyle("ExtractorLoadingCard", "#FFFFFF", "12px"));
    card->setMinimumHeight(400);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(32, 32, 32, 32);

    // Uneven stretches, 3 above and 5 below, place the group above the card's centre.
    layout->addStretch(3);
    layout->addWidget(iconLabel(QStringLiteral(":/icons/file_video.svg"), 84, 84), 0,
                      Qt::AlignHCenter);
    loadingTitleLabel = styledLabel(
        QString(), QStringLiteral("font-size:17px;font-weight:700;color:#0F172A;border:none;"));
    loadingTitleLabel->setAlignment(Qt::AlignCenter);
    loadingTitleLabel->setWordWrap(true);
    layout->addWidget(loadingTitleLabel);
    loadingStageLabel = styledLabel(tr("Analyzing video..."),
                                    QStringLiteral("font-size:14px;color:#53627C;border:none;"));
    loadingStageLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(loadingStageLabel);
    // Starts busy; setImportStage() turns it into a filled bar when it gets a fraction.
    loadingBar = makeThinBar(320, 8, 4, "#E5EDF7");
    layout->addWidget(loadingBar, 0, Qt::AlignHCenter);
    auto* hint = styledLabel(tr("Large videos may take a moment. You can continue using the app."),
                             QStringLiteral("font-size:12px;color:#94A3B8;border:none;"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addStretch(5);
    return card;
}

QWidget* ExtractorPage::buildLoadedView()
{
    loadedView = new QWidget;
    auto* layout = new QVBoxLayout(loadedView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(buildFileCard(), 1);

    auto* modeRow = new QHBoxLayout;
    entireFileRadio = new QRadioButton(tr("Entire File"));
    entireFileRadio->setObjectName(QStringLiteral("ExtractorEntireFile"));
    customRangeRadio = new QRadioButton(tr("Custom Range"));
    customRangeRadio->setObjectName(QStringLiteral("ExtractorCustomRange"));
    for (QRadioButton* radio : {entireFileRadio, customRangeRadio}) {
        radio->setCursor(Qt::PointingHandCursor);
        radio->setStyleSheet(QStringLiteral(
            "QRadioButton { color:#42526E; font-size:13px; spacing:8px; }"
            "QRadioButton:checked { color:#0B6BFF; }"));
        modeRow->addWidget(radio);
    }
    modeRow->addStretch();
    // Custom Range is the default. Only this radio's toggled signal enables the range section,
    // while Entire File disables it and resets the range.
    customRangeRadio->setChecked(true);
    layout->addLayout(modeRow);
    layout->addWidget(buildRangeSection());

    connect(entireFileRadio, &QRadioButton::toggled, this, &ExtractorPage::onEntireFileToggled);
    connect(customRangeRadio, &QRadioButton::toggled, this,
            [this](bool checked) { rangeSection->setEnabled(checked); });
    return loadedView;
}

QWidget* ExtractorPage::buildFileCard()
{
    QFrame* card = styledCard("ExtractorFileCard", "#FFFFFF", "12px");
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(card);

    auto* headerRow = new QHBoxLayout;
    auto* tile = new QFrame;
    tile->setObjectName(QStringLiteral("ExtractorFileTile"));
    tile->setFixedSize(36, 36);
    tile->setStyleSheet(
        QStringLiteral("QFrame#ExtractorFileTile { background:#7C1DFF; border-radius:8px; }"));
    auto* tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(iconLabel(QStringLiteral(":/icons/extractor.svg"), 20, 20), 0,
                          Qt::AlignCenter);
    headerRow->addWidget(tile, 0, Qt::AlignTop);

    auto* infoColumn = new QVBoxLayout;
    fileNameLabel = new ElidedLabel;
    fileNameLabel->setStyleSheet(
        QStringLiteral("font-size:14px;font-weight:700;color:#0F172A;border:none;"));
    fileNameLabel->setObjectName(QStringLiteral("ExtractorFileName"));
    infoColumn->addWidget(fileNameLabel);
    auto* infoRow = new QHBoxLayout;
    // Each info item is an icon beside an initially empty text label. The lambda returns that
    // label, so showLoaded() can fill in duration, resolution and size later.
    const auto addInfoItem = [infoRow](const QString& icon, const char* objectName) {
        auto* item = new QWidget;
        auto* itemLayout = new QHBoxLayout(item);
        itemLayout->setContentsMargins(0, 0, 0, 0);
        itemLayout->addWidget(iconLabel(icon, 17, 18));
        auto* text = styledLabel(QString(), QStringLiteral("font-size:13px;color:#64748B;border:none;"));
        text->setObjectName(QLatin1String(objectName));
        itemLayout->addWidget(text);
        infoRow->addWidget(item);
        return text;
    };
    durationInfoLabel = addInfoItem(QStringLiteral(":/icons/ui_clock.svg"), "ExtractorDurationInfo");
    resolutionInfoLabel = addInfoItem(QStringLiteral(":/icons/ui_resolution.svg"),
                                      "ExtractorResolutionInfo");
    sizeInfoLabel = addInfoItem(QStringLiteral(":/icons/ui_file.svg"), "ExtractorSizeInfo");
    infoRow->addStretch();
    infoColumn->addLayout(infoRow);
    headerRow->addLayout(infoColumn, 1);

    // Starts with the ready look: check icon, green text and no bar. setStatusReadyLook() swaps
    // these while an import stage runs.
    statusPill = new QFrame;
    statusPill->setStyleSheet(kReadyPillStyle);
    auto* pillLayout = new QHBoxLayout(statusPill);
    pillLayout->setContentsMargins(10, 4, 10, 4);
    statusIcon = iconLabel(QStringLiteral(":/icons/ui_check_circle.svg"), 18, 18);
    pillLayout->addWidget(statusIcon);
    statusLabel = styledLabel(tr("Ready"), QStringLiteral("font-size:12px;font-weight:600;color:#16A34A;"));
    statusLabel->setObjectName(QStringLiteral("ExtractorStatusLabel"));
    pillLayout->addWidget(statusLabel);
    // Hidden until setImportStage() switches the pill to its stage look.
    statusBar = makeThinBar(54, 6, 3, "#DCE9FB");
    statusBar->hide();
    pillLayout->addWidget(statusBar);
    headerRow->addWidget(statusPill, 0, Qt::AlignTop);
    layout->addLayout(headerRow);

    preview = new VideoPreviewWidget(player, nullptr);
    preview->setObjectName(QStringLiteral("ExtractorPreview"));
    // The main window opens 765 pixels high on a 900-pixel screen, which leaves the loaded
    // view about 50 pixels short of what it needs with a 220-pixel preview. The preview is
    // the one part that stretches, so it gives way there; otherwise the video, a native
    // window, would cover the player controls below it.
    preview->setMinimumHeight(kPreviewMinimumHeight);
    // Clicking the picture behaves like the play button.
    preview->setClickHandler([this] { onPlayClicked(); });
    layout->addWidget(preview, 1);

    auto* controls = new QWidget;
    controls->setObjectName(QStringLiteral("ExtractorPreviewControls"));
    // The seek slider runs left to right in every language, like the waveform below it.
    controls->setLayoutDirection(Qt::LeftToRight);
    controls->setFixedHeight(32);
    controls->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* controlsLayout = new QHBoxLayout(controls);
    controlsLayout->setContentsMargins(0, 0, 0, 0);
    // The preview play button and the large transport button share onPlayClicked(), and
    // showPlayingState() updates both icons together.
    previewPlayButton = makeIconButton(QStringLiteral(":/icons/ui_play.svg"), tr("Play video"));
    controlsLayout->addWidget(previewPlayButton);
    timeLabel = styledLabel(QStringLiteral("00:00:00 / 00:00:00"),
                            QStringLiteral("font-size:13px;color:#42526E;border:none;"));
    timeLabel->setObjectName(QStringLiteral("ExtractorTimeLabel"));
    controlsLayout->addWidget(timeLabel);
    seekSlider = new QSlider(Qt::Horizontal);
    seekSlider->setObjectName(QStringLiteral("ExtractorSeekSlider"));
    // Disabled until setImportReady() finds a duration above 0, since a slider position cannot be
    // mapped to time without one.
    seekSlider->setRange(0, kSeekSteps);
    seekSlider->setFixedHeight(24);
    seekSlider->setEnabled(false);
    seekSlider->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { height:4px; background:#E1E8F2; border-radius:2px; }"
        "QSlider::sub-page:horizontal { background:#0B6BFF; border-radius:2px; }"
        "QSlider::handle:horizontal { width:14px; height:14px; margin:-5px 0; "
        "border-radius:7px; background:#0B6BFF; }"));
    controlsLayout->addWidget(seekSlider, 1);
    volumeButton = makeFlatIconButton(QStringLiteral(":/icons/ui_volume.svg"), tr("Volume"));
    controlsLayout->addWidget(volumeButton);
    windowButton = makeFlatIconButton(QStringLiteral(":/icons/ui_fullscreen.svg"),
                                      tr("Maximize window"));
    controlsLayout->addWidget(windowButton);
    layout->addWidget(controls);
    layout->addWidget(new PlaybackUnavailableNote(player));

    // A popup holding a vertical 0..100 slider through a widget action. Moving the slider sets the
    // player's volume as value/100 and updates the number under it.
    volumeMenu = new QMenu(this);
    volumeMenu->setStyleSheet(
        QStringLiteral("QMenu { background:#FFFFFF; border:1px solid #DCE4EF; border-radius:8px; }"));
    auto* volumeAction = new QWidgetAction(volumeMenu);
    auto* volumeWidget = new QWidget;
    auto* volumeLayout = new QVBoxLayout(volumeWidget);
    volumeSlider = new QSlider(Qt::Vertical);
    volumeSlider->setRange(0, 100);
    volumeSlider->setValue(75);
    volumeSlider->setFixedHeight(110);
    volumeLayout->addWidget(volumeSlider, 0, Qt::AlignHCenter);
    volumeLabel = styledLabel(QStringLiteral("75"), QStringLiteral("font-size:12px;color:#42526E;"));
    volumeLabel->setAlignment(Qt::AlignCenter);
    volumeLayout->addWidget(volumeLabel);
    volumeAction->setDefaultWidget(volumeWidget);
    volumeMenu->addAction(volumeAction);

    return card;
}

QWidget* ExtractorPage::buildRangeSection()
{
    rangeSection = new QWidget;
    rangeSection->setObjectName(QStringLiteral("ExtractorRangeSection"));
    // Time runs left to right in every language: the waveform is drawn that way, so its
    // time labels, transport and range edits follow it also in a right-to-left interface.
    rangeSection->setLayoutDirection(Qt::LeftToRight);
    auto* layout = new QVBoxLayout(rangeSection);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* timeline = new QHBoxLayout;
    for (int i = 0; i < kTimelineLabelCount; ++i) {
        auto* label = styledLabel(QStringLiteral("00:00:00"),
                                  QStringLiteral("font-size:12px;color:#64748B;"));
        label->setObjectName(QStringLiteral("ExtractorTimelineLabel"));
        label->setMinimumWidth(0);
        // The end labels align to the outer edges so 0 and the duration sit over the waveform's
        // ends. The middle labels centre over their equal-width slots.
        if (i == 0)
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        else if (i == kTimelineLabelCount - 1)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        else
            label->setAlignment(Qt::AlignCenter);
        timeline->addWidget(label, 1);
        timelineLabels.append(label);
    }
    layout->addLayout(timeline);

    waveform = new WaveformWidget;
    waveform->setObjectName(QStringLiteral("ExtractorWaveform"));
    waveform->setDetailedStyle(true);
    // Fixed height: the file card's preview is the part that stretches, not the waveform.
    waveform->setFixedHeight(92);
    layout->addWidget(waveform);

    auto* transport = new QHBoxLayout;
    jumpStartButton = makeIconButton(QStringLiteral(":/icons/ui_skip_back.svg"), tr("Jump to start"));
    transport->addWidget(jumpStartButton);
    largePlayButton = new QPushButton;
    largePlayButton->setIcon(QIcon(QStringLiteral(":/icons/ui_play.svg")));
    largePlayButton->setIconSize(QSize(20, 20));
    largePlayButton->setToolTip(tr("Play"));
    largePlayButton->setAccessibleName(tr("Play"));
    largePlayButton->setFocusPolicy(Qt::NoFocus);
    largePlayButton->setCursor(Qt::PointingHandCursor);
    // The radius of 22 is half the 44-pixel outer size, which makes the button a circle.
    largePlayButton->setStyleSheet(
        QStringLiteral("QPushButton { background:#FFFFFF; border:1.5px solid #0B6BFF; "
                       "border-radius:%1px; padding:0; min-height:%2px; max-height:%2px; "
                       "min-width:%2px; max-width:%2px; }"
                       "QPushButton:hover { background:#EFF6FF; }"
                       "QPushButton:pressed { background:#DBEAFE; }")
            .arg(22)
            .arg(kLargePlayContentPx));
    transport->addWidget(largePlayButton);
    jumpEndButton = makeIconButton(QStringLiteral(":/icons/ui_skip_forward.svg"), tr("Jump to end"));
    transport->addWidget(jumpEndButton);
    transport->addStretch();
    positionLabel = styledLabel(QStringLiteral("00:00:00.000"),
                                QStringLiteral("font-size:15px;font-weight:700;color:#0B6BFF;"));
    positionLabel->setObjectName(QStringLiteral("ExtractorPositionLabel"));
    transport->addWidget(positionLabel);
    transport->addWidget(styledLabel(QStringLiteral("/"), QStringLiteral("color:#94A3B8;")));
    durationLabel = styledLabel(QStringLiteral("00:00:00.000"),
                                QStringLiteral("font-size:15px;color:#64748B;"));
    durationLabel->setObjectName(QStringLiteral("ExtractorDurationLabel"));
    transport->addWidget(durationLabel);
    transport->addStretch();
    transport->addWidget(iconLabel(QStringLiteral(":/icons/ui_zoom_out.svg"), 20, 20));
    amplitudeSlider = new QSlider(Qt::Horizontal);
    amplitudeSlider->setObjectName(QStringLiteral("ExtractorAmplitudeSlider"));
    // Read as value/100, so the waveform's amplitude scale runs from 0.65 to 2.0, with 100 giving
    // 1.0.
    amplitudeSlider->setRange(65, 200);
    amplitudeSlider->setValue(100);
    amplitudeSlider->setFixedWidth(90);
    transport->addWidget(amplitudeSlider);
    transport->addWidget(iconLabel(QStringLiteral(":/icons/ui_zoom_in.svg"), 20, 20));
    layout->addLayout(transport);

    QFrame* rangeCard = styledCard("ExtractorRangeCard", "#FFFFFF", "12px");
    rangeCard->setMinimumHeight(82);
    auto* grid = new QGridLayout(rangeCard);
    const QString captionStyle = QStringLiteral("font-size:13px;color:#1E293B;border:none;");
    // Captions sit in row 0 and edits in row 1 of the same columns. Reset Range takes column 3 of
    // row 1 with no caption and no stretch.
    const QStringList captions{tr("Start"), tr("End"), tr("Length")};
    for (int column = 0; column < captions.size(); ++column) {
        auto* caption = styledLabel(captions.at(column), captionStyle);
        caption->setAlignment(Qt::AlignCenter);
        grid->addWidget(caption, 0, column);
        grid->setColumnStretch(column, 1);
    }
    startEdit = RangeTimeEdit::create("ExtractorStartEdit");
    endEdit = RangeTimeEdit::create("ExtractorEndEdit");
    lengthEdit = RangeTimeEdit::create("ExtractorLengthEdit");
    // Read-only: updateRangeLength() derives it as end minus start.
    lengthEdit->setReadOnly(true);
    grid->addWidget(startEdit, 1, 0);
    grid->addWidget(endEdit, 1, 1);
    grid->addWidget(lengthEdit, 1, 2);
    resetRangeButton = UiUtils::secondaryButton(tr("Reset Range"));
    resetRangeButton->setIcon(QIcon(QStringLiteral(":/icons/ui_reset.svg")));
    resetRangeButton->setIconSize(QSize(16, 16));
    resetRangeButton->setFocusPolicy(Qt::NoFocus);
    resetRangeButton->setStyleSheet(QStringLiteral(
        "QPushButton { min-height:30px; max-height:30px; padding:0 12px; font-size:13px; "
        "border:1px solid #DCE4EF; border-radius:7px; background:#FFFFFF; }"
        "QPushButton:hover { border-color:#A9C8FF; background:#F7FAFF; }"));

    grid->addWidget(resetRangeButton, 1, 3);
    layout->addWidget(rangeCard);

    // Only the start and end edits drive the range. The length edit's changes are blocked where it
    // is set.
    connect(startEdit, &TimeField::valueChanged, this, &ExtractorPage::applyTimeEdits);
    connect(endEdit, &TimeField::valueChanged, this, &ExtractorPage::applyTimeEdits);
    connect(waveform, &WaveformWidget::selectionChanged, this, &ExtractorPage::onSelectionDragged);
    connect(resetRangeButton, &QPushButton::clicked, this, &ExtractorPage::resetRange);
    connect(amplitudeSlider, &QSlider::valueChanged, this,
            [this](int value) { waveform->setAmplitudeScale(value / 100.0); });
    return rangeSection;
}

QWidget* ExtractorPage::buildExportCard()
{
    QFrame* card = styledCard("ExtractorExportCard", "#FFFFFF", "12px");
    // Fixed width, which is why its combo boxes shorten long choices.
    card->setFixedWidth(270);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(24, 24, 24, 18);

    layout->addWidget(styledLabel(tr("Export Settings"),
                                  QStringLiteral("font-size:18px;font-weight:700;color:#0F172A;border:none;")));

    // Each choice carries its value; 0 keeps the source's.
    formatBox = makeComboBox("ExtractorFormatBox");
    OptionCombos::addFormats(formatBox, {QStringLiteral("MP3"), QStringLiteral("WAV"),
                                         QStringLiteral("M4A"), QStringLiteral("AAC"),
                                         QStringLiteral("FLAC"), QStringLiteral("OGG"),
                                         QStringLiteral("OPUS")});
    qualityBox = makeComboBox("ExtractorQualityBox");
    // The numbers are kbit/s. The 0 of Same as Source matches ExtractorOptions, where 0 means the
    // bit rate is derived from the source.
    qualityBox->addItem(tr("Same as Source"), 0);
    qualityBox->addItem(tr("High (320 kbps)"), 320);
    qualityBox->addItem(tr("High (192 kbps)"), 192);
    qualityBox->addItem(tr("Balanced (128 kbps)"), 128);
    auto* form = makeForm();
    form->addRow(captionLabel(tr("Output Format"), kCaptionStyle), formatBox);
    form->addRow(captionLabel(tr("Quality"), kCaptionStyle), qualityBox);
    layout->addLayout(form);

    QFrame* advanced = styledCard("ExtractorAdvancedCard", "#F8FAFD", "8px");
    auto* advancedLayout = new QVBoxLayout(advanced);
    auto* heading = new QHBoxLayout;
    heading->addWidget(styledLabel(tr("Advanced "),
                                   QStringLiteral("font-size:13px;font-weight:700;color:#17213A;border:none;")));
    heading->addWidget(styledLabel(tr("(Optional)"),
                                   QStringLiteral("font-size:12px;color:#64748B;border:none;")));
    heading->addStretch();
    heading->addWidget(styledLabel(QStringLiteral("^"),
                                   QStringLiteral("font-size:14px;color:#17213A;border:none;")));
    advancedLayout->addLayout(heading);
    trackBox = makeComboBox("ExtractorTrackBox");
    sampleRateBox = makeComboBox("ExtractorSampleRateBox");
    OptionCombos::addSampleRates(sampleRateBox, {44100, 48000, 32000}, tr("Same as Source"));
    channelsBox = makeComboBox("ExtractorChannelsBox");
    channelsBox->addItem(tr("Stereo"), 2);
    channelsBox->addItem(tr("Mono"), 1);
    auto* advancedForm = makeForm();
    advancedForm->addRow(captionLabel(tr("Audio Track"), kCaptionStyle), trackBox);
    advancedForm->addRow(captionLabel(tr("Sample Rate"), kCaptionStyle), sampleRateBox);
    advancedForm->addRow(captionLabel(tr("Channels"), kCaptionStyle), channelsBox);
    advancedLayout->addLayout(advancedForm);
    layout->addWidget(advanced);
    layout->addStretch();

    layout->addWidget(styledLabel(tr("Output Folder"), kCaptionStyle));
    folderSelector = new PathSelector;
    folderSelector->setObjectName(QStringLiteral("ExtractorFolderSelector"));
    folderSelector->setBrowseButtonWidth(38);
    layout->addWidget(folderSelector);

    progressBar = new QProgressBar;
    progressBar->setObjectName(QStringLiteral("ExtractorProgressBar"));
    // Counts in thousandths, matching setProgress(), so a fraction of 0.5 shows as 500.
    progressBar->setRange(0, 1000);
    progressBar->setFixedHeight(14);
    progressBar->setTextVisible(true);
    layout->addWidget(progressBar);

    extractButton = UiUtils::primaryButton(tr("Extract Audio"));
    extractButton->setIcon(QIcon(QStringLiteral(":/icons/ui_download.svg")));
    extractButton->setIconSize(QSize(20, 20));
    extractButton->setStyleSheet(QStringLiteral("QPushButton { min-height:42px; max-height:42px; }"));
    // Stays disabled until setImportReady() once a file has been imported.
    extractButton->setEnabled(false);
    layout->addWidget(extractButton);
    cancelButton = UiUtils::secondaryButton(tr("Cancel"));
    cancelButton->setObjectName(QStringLiteral("ExtractorCancelButton"));
    cancelButton->setStyleSheet(QStringLiteral("QPushButton { min-height:40px; max-height:40px; }"));
    cancelButton->hide();
    layout->addWidget(cancelButton);

    // Changing the format reapplies the per-format rule to the quality and sample rate boxes.
    connect(formatBox, &QComboBox::currentIndexChanged, this, &ExtractorPage::applyFormatRule);
    connect(extractButton, &QPushButton::clicked, this, &ExtractorPage::startRequested);
    connect(cancelButton, &QPushButton::clicked, this, &ExtractorPage::cancelRequested);
    return card;
}

void ExtractorPage::connectPlayer()
{
    // Single shot, so each move's restart pushes the seek back. A steady drag seeks only once it
    // pauses for 200 ms.
    seekTimer = new QTimer(this);
    seekTimer->setSingleShot(true);
    seekTimer->setInterval(kSeekDebounceMs);

    connect(seekSlider, &QSlider::sliderPressed, this, &ExtractorPage::onSeekSliderPressed);
    connect(seekSlider, &QSlider::sliderMoved, this, &ExtractorPage::onSeekSliderMoved);
    connect(volumeButton, &QPushButton::clicked, this, &ExtractorPage::openVolumeMenu);
    connect(volumeSlider, &QSlider::valueChanged, this, [this](int value) {
        if (player)
            player->setVolume(float(value) / 100.0f);
        volumeLabel->setText(QString::number(value));
    });
    connect(windowButton, &QPushButton::clicked, this, &ExtractorPage::toggleWindowMaximized);

    connect(previewPlayButton, &QPushButton::clicked, this, &ExtractorPage::onPlayClicked);
    connect(largePlayButton, &QPushButton::clicked, this, &ExtractorPage::onPlayClicked);
    connect(jumpStartButton, &QPushButton::clicked, this, [this] { seekOwnFile(0); });
    connect(jumpEndButton, &QPushButton::clicked, this, [this] {
        // The player's own length where it knows the video's; the probe's until then.
        const qint64 playerDuration = playerHoldsOwnFile() ? player->duration() : 0;
        seekOwnFile(playerDuration > 0 ? playerDuration : durationMs);
    });
    // Fires 200 ms after the last slider move and seeks to the position that move computed.
    connect(seekTimer, &QTimer::timeout, this, [this] { seekOwnFile(pendingSeekMs); });
    // Release drops the pending timer and seeks at once, so the final position is never sought
    // twice.
    connect(seekSlider, &QSlider::sliderReleased, this, [this] {
        seekTimer->stop();
        seekOwnFile(pendingSeekMs);
    });
    connect(waveform, &WaveformWidget::seekRequested, this, &ExtractorPage::seekOwnFile);
    // Without a player the buttons stay connected but their slots return early. Only the player's
    // own signals are left unconnected.
    if (!player)
        return;
    connect(player, &MediaPlayerService::playingChanged, this, &ExtractorPage::onPlayingChanged);
    connect(player, &MediaPlayerService::positionChanged, this, &ExtractorPage::onPositionChanged);
}

bool ExtractorPage::playerHoldsOwnFile() const
{
    // The player is shared between pages, so holding a file means its current path equals this
    // page's source. An empty source never counts, even if the player's path is empty too.
    return player && !sourcePath.isEmpty() && player->currentPath() == sourcePath;
}

void ExtractorPage::loadOwnFile()
{
    // Loads only when there is a source and the player holds another file, so a file it already
    // plays is not reopened.
    if (!player || sourcePath.isEmpty() || playerHoldsOwnFile())
        return;
    // Video output is switched on before loading so the preview shows the picture.
    player->setVideoEnabled(true);
    player->load(sourcePath);
}

void ExtractorPage::onPlayClicked()
{
    if (!player || sourcePath.isEmpty())
        return;
    // With the file already loaded, the same button pauses or resumes.
    if (playerHoldsOwnFile()) {
        player->toggle();
        return;
    }
    // The player waits with the play until the video has opened.
    loadOwnFile();
    player->play();
}

void ExtractorPage::seekOwnFile(qint64 ms)
{
    if (!player || sourcePath.isEmpty())
        return;
    // Reclaims the player first, so a seek made while another page owned it applies to this file.
    loadOwnFile();
    player->seek(ms);
}

void ExtractorPage::followPlayer()
{
    const bool own = playerHoldsOwnFile();
    showPlayingState(own && player->isPlaying());
    // Taken back, the video starts from its beginning: the times say so meanwhile.
    if (!sourcePath.isEmpty() && !seekSlider->isSliderDown())
        showPlayhead(own ? player->position() : 0);
}

void ExtractorPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Another page may have taken the player while this one was out of sight.
    followPlayer();
}

ExtractorOptions ExtractorPage::options() const
{
    ExtractorOptions result;
    // With no audio streams the track stays at the default 0.
    if (trackBox->count() > 0)
        result.audioTrack = trackBox->currentData(Qt::UserRole).toInt();
    result.format = OptionCombos::currentString(formatBox);
    result.bitrateKbps = OptionCombos::currentInt(qualityBox);
    result.sampleRate = OptionCombos::currentInt(sampleRateBox);
    result.channels = OptionCombos::currentInt(channelsBox, 2);
    if (entireFileRadio->isChecked()) {
        // Entire File ignores the edits and sends 0 to the probed duration.
        // ExtractorCommandBuilder then treats an end equal to the duration as no -t.
        result.startMs = 0;
        result.endMs = durationMs;
    } else {
        result.startMs = startEdit->valueMs();
        result.endMs = endEdit->valueMs();
    }
    result.outputFolder = folderSelector->path();
    return result;
}

void ExtractorPage::applyFormatRule()
{
    // The quality and sample rate boxes are not in setRunning()'s disable list. They go to
    // OptionCombos::applyFormatRule() with !running instead.
    OptionCombos::applyFormatRule(OptionCombos::currentString(formatBox), qualityBox,
                                  sampleRateBox, !running);
}

void ExtractorPage::setRunning(bool running)
{
    this->running = running;
    // Start is possible only when idle and the loaded view is current, so it stays off on the
    // empty page and during an import.
    extractButton->setEnabled(!running && stack->currentWidget() == loadedView);
    extractButton->setVisible(!running);
    cancelButton->setVisible(running);
    dropArea->setBusy(running);
    for (QWidget* widget : std::initializer_list<QWidget*>{loadedView, formatBox, channelsBox,
                                                           trackBox, folderSelector})
        widget->setEnabled(!running);
    applyFormatRule();
}

void ExtractorPage::setProgress(double fraction)
{
    // Fractions are in 0..1 and the bar counts thousandths: 0.2345 gives 234.5, which rounds to
    // 235. No clamping is done here.
    progressBar->setValue(int(roundedHalfAway(fraction * 1000.0)));
}

void ExtractorPage::setDefaultOutputFolder(const QString& path)
{
    folderSelector->setPath(path);
}

void ExtractorPage::clear()
{
    dropArea->setBusy(false);
    stack->setCurrentWidget(dropArea);
    addFileButton->show();
    replaceFileButton->hide();
    clearAllButton->setEnabled(false);

    // With the source cleared, playerHoldsOwnFile() returns false, so later playback signals no
    // longer move this page's controls.
    sourcePath.clear();
    preview->clearThumbnail();
    preview->setSourcePath(QString());
    waveform->clear();
    trackBox->clear();
    timeLabel->setText(QStringLiteral("00:00:00 / 00:00:00"));

    seekSlider->setEnabled(false);
    seekSlider->setRange(0, kSeekSteps);
    seekSlider->setValue(0);

    // Restores the default mode, with the range section enabled for the next file.
    customRangeRadio->setChecked(true);
    rangeSection->setEnabled(true);

    extractButton->setEnabled(false);
    cancelButton->hide();
    progressBar->setValue(0);
}

void ExtractorPage::showImportLoading(const QString& title)
{
    loadingTitleLabel->setText(title);
    // Index 1 is the loading card.
    stack->setCurrentIndex(1);
    addFileButton->hide();
    replaceFileButton->show();
    clearAllButton->setEnabled(true);
    dropArea->setBusy(true);
    extractButton->setEnabled(false);
    cancelButton->hide();
    // -1 puts both bars in their busy state until a real fraction arrives.
    setImportStage(tr("Analyzing video..."), -1);
}

void ExtractorPage::setImportStage(const QString& text, double fraction)
{
    loadingStageLabel->setText(text);
    statusLabel->setText(text);
    setStatusReadyLook(false);
    // Any negative fraction means busy. A fraction is clamped to 0..1 and rounded to thousandths:
    // 0.4567 gives 457.2, which becomes 457.
    if (fraction >= 0) {
        const int value = int(std::max(std::min(fraction, 1.0), 0.0) * 1000.0 + 0.5);
        for (QProgressBar* bar : {loadingBar, statusBar}) {
            bar->setRange(0, 1000);
            bar->setValue(value);
        }
    } else {
        // A 0..0 range makes both bars busy indicators.
        for (QProgressBar* bar : {loadingBar, statusBar})
            bar->setRange(0, 0);
    }
}

void ExtractorPage::setStatusReadyLook(bool ready)
{
    statusPill->setStyleSheet(ready ? kReadyPillStyle : kStagePillStyle);
    statusLabel->setStyleSheet(ready ? QStringLiteral("font-size:13px;font-weight:600;color:#16A34A;")
                                     : QStringLiteral("font-size:12px;font-weight:600;color:#0B6BFF;"));
    statusIcon->setVisible(ready);
    statusBar->setVisible(!ready);
}

void ExtractorPage::showLoaded(const MediaInfo& info)
{
    // Kept for the range, the slider mapping, Entire File and the jump-to-end fallback until the
    // next file is loaded.
    durationMs = info.durationMs;

    fileNameLabel->setText(info.fileName);
    fileNameLabel->setToolTip(info.fileName);
    durationInfoLabel->setText(formatHms(durationMs));
    resolutionInfoLabel->setText(QStringLiteral("%1 x %2").arg(info.width).arg(info.height));
    sizeInfoLabel->setText(FileUtils::humanFileSize(info.sizeBytes));

    trackBox->clear();
    // Each item's data is the stream's ordinal among the audio streams, which options() returns as
    // audioTrack. The label counts from 1.
    for (const AudioStreamInfo& stream : info.audioStreams) {
        trackBox->addItem(tr("Track %1 (%2, %3 ch)")
                              .arg(stream.ordinal + 1)
                              .arg(stream.codecName.toUpper())
                              .arg(stream.channels),
                          stream.ordinal);
    }
    if (trackBox->count() > 0)
        trackBox->setCurrentIndex(0);

    {
        // Blocked so that setting the range and values does not run applyTimeEdits() and emit
        // rangeChanged() for every field. The length and labels are updated once, directly after.
        const QSignalBlocker blockStart(startEdit);
        const QSignalBlocker blockEnd(endEdit);
        for (TimeField* field : {startEdit, endEdit, lengthEdit})
            field->setRangeMs(0, durationMs);
        startEdit->setValueMs(0);
        endEdit->setValueMs(durationMs);
    }
    updateRangeLength();
    updateTimelineLabels();

    positionLabel->setText(formatHmsMs(0));
    durationLabel->setText(formatHmsMs(durationMs));
    timeLabel->setText(QStringLiteral("%1 / %2").arg(formatHms(0), formatHms(durationMs)));
    seekSlider->setRange(0, kSeekSteps);
    seekSlider->setValue(0);

    waveform->setDuration(durationMs);
    waveform->setSelection(0, durationMs);
    customRangeRadio->setChecked(true);

    // Set before loadOwnFile(), which does nothing while the source is empty.
    sourcePath = info.path;
    loadOwnFile();
    preview->clearThumbnail();
    preview->setSourcePath(sourcePath);

    stack->setCurrentWidget(loadedView);
    addFileButton->hide();
    replaceFileButton->show();
    clearAllButton->setEnabled(true);

    // The file is shown, but playback, range and extract controls stay disabled while the preview
    // and waveform are generated. setImportReady() enables them again.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             preview, previewPlayButton, seekSlider, entireFileRadio, customRangeRadio,
             rangeSection, extractButton})
        widget->setEnabled(false);
    setImportStage(tr("Generating preview and waveform..."), -1);
}

void ExtractorPage::setImportReady()
{
    dropArea->setBusy(false);
    statusLabel->setText(tr("Ready"));
    setStatusReadyLook(true);

    preview->setEnabled(true);
    previewPlayButton->setEnabled(true);
    previewPlayButton->setToolTip(tr("Play video"));
    // A zero duration leaves seeking off, since slider positions cannot be turned into times.
    seekSlider->setEnabled(durationMs > 0);
    entireFileRadio->setEnabled(true);
    customRangeRadio->setEnabled(true);
    // Follows the radio, so a file loaded with Entire File checked keeps the edits locked.
    rangeSection->setEnabled(customRangeRadio->isChecked());
    largePlayButton->setEnabled(true);
    amplitudeSlider->setEnabled(true);
    extractButton->setEnabled(true);
}

void ExtractorPage::setThumbnail(const QPixmap& pixmap)
{
    preview->setThumbnail(pixmap);
}

void ExtractorPage::setWaveform(const WaveformData& data)
{
    waveform->setWaveform(data);
}

QString ExtractorPage::formatHms(qint64 ms)
{
    // Negative times show as zero.
    return FileUtils::humanDuration(std::max<qint64>(ms, 0));
}

QString ExtractorPage::formatHmsMs(qint64 ms)
{
    return FileUtils::ffmpegTime(std::max<qint64>(ms, 0));
}

void ExtractorPage::updateRangeLength()
{
    // Never negative: an end before the start shows a length of 0.
    const qint64 length = std::max<qint64>(endEdit->valueMs() - startEdit->valueMs(), 0);
    // Blocked because the length edit is derived and must not count as user input.
    const QSignalBlocker block(lengthEdit);
    lengthEdit->setValueMs(length);
}

void ExtractorPage::updateTimelineLabels()
{
    const int n = int(timelineLabels.size());
    for (int i = 0; i < n; ++i) {
        // Spreads the times evenly across the labels. With 6 labels and 100000 ms the labels read
        // 0, 20000, 40000, 60000, 80000 and 100000 ms. Fewer than two labels all show 0.
        const qint64 t = n < 2 ? 0 : roundedHalfAway(double(i * durationMs) / double(n - 1));
        timelineLabels.at(i)->setText(formatHms(t));
    }
}

void ExtractorPage::applyTimeEdits()
{
    const qint64 start = startEdit->valueMs();
    qint64 end = endEdit->valueMs();
    // An end before the start is pulled up to the start, so start 30 s and end 20 s become 30 s to
    // 30 s with length 0. The blocker stops this correction from calling this slot again.
    if (end < start) {
        const QSignalBlocker block(endEdit);
        endEdit->setValueMs(start);
        end = start;
    }
    waveform->setSelection(start, end);
    updateRangeLength();
    emit rangeChanged(start, end);
}

void ExtractorPage::onSelectionDragged(qint64 startMs, qint64 endMs)
{
    {
        // The waveform already shows this selection, so blocking keeps applyTimeEdits() from
        // setting it back and emitting rangeChanged() a second time.
        const QSignalBlocker blockStart(startEdit);
        const QSignalBlocker blockEnd(endEdit);
        startEdit->setValueMs(startMs);
        endEdit->setValueMs(endMs);
    }
    updateRangeLength();
    emit rangeChanged(startMs, endMs);
}

void ExtractorPage::onEntireFileToggled(bool checked)
{
    // The uncheck side is handled by Custom Range's toggled handler, which re-enables the section.
    if (!checked)
        return;
    rangeSection->setEnabled(false);
    resetRange();
}

void ExtractorPage::resetRange()
{
    {
        // Blocked for the same reason as in showLoaded(): a single rangeChanged() below reports
        // the whole reset.
        const QSignalBlocker blockStart(startEdit);
        const QSignalBlocker blockEnd(endEdit);
        startEdit->setValueMs(0);
        endEdit->setValueMs(durationMs);
    }
    waveform->setSelection(0, durationMs);
    updateRangeLength();
    emit rangeChanged(0, durationMs);
}

void ExtractorPage::onPlayingChanged(bool playing)
{
    // Signals about another page's file are not shown as this page's state. followPlayer() instead
    // shows it stopped and at position 0.
    if (playerHoldsOwnFile())
        showPlayingState(playing);
    else
        followPlayer(); // another file's playback is not this page's
}

void ExtractorPage::showPlayingState(bool playing)
{
    const QIcon icon(playing ? QStringLiteral(":/icons/ui_pause.svg")
                             : QStringLiteral(":/icons/ui_play.svg"));
    previewPlayButton->setIcon(icon);
    largePlayButton->setIcon(icon);
    largePlayButton->setToolTip(playing ? tr("Pause") : tr("Play"));
    previewPlayButton->setToolTip(playing ? tr("Pause video") : tr("Play video"));
}

void ExtractorPage::onPositionChanged(qint64 ms)
{
    // While the user drags, the slider keeps its position. Positions from another file are
    // ignored.
    if (seekSlider->isSliderDown() || !playerHoldsOwnFile())
        return;
    showPlayhead(ms);
}

void ExtractorPage::showPlayhead(qint64 ms)
{
    waveform->setPlayhead(ms);
    positionLabel->setText(formatHmsMs(ms));
    timeLabel->setText(QStringLiteral("%1 / %2").arg(formatHms(ms), formatHms(durationMs)));
    // Blocks the slider's signals so this programmatic move reaches no connected slot.
    const QSignalBlocker block(seekSlider);
    if (durationMs < 1) {
        seekSlider->setValue(0);
        return;
    }
    // The position is clamped to 0..duration, then truncated to thousandths: 45000 ms of 90000
    // gives 500. A duration under 1 ms simply shows 0.
    const double clamped = double(std::max<qint64>(std::min(ms, durationMs), 0));
    seekSlider->setValue(std::clamp(int(std::trunc(clamped * 1000.0 / double(durationMs))), 0,
                                    kSeekSteps));
}

void ExtractorPage::onSeekSliderPressed()
{
    seekTimer->stop();
    // Starts from the slider's current value so a press and release with no move still seeks: 250
    // of 1000 on a 120000 ms file gives 30000.
    pendingSeekMs = durationMs >= 1
        ? roundedHalfAway(seekSlider->value() / 1000.0 * double(durationMs))
        : 0;
}

void ExtractorPage::onSeekSliderMoved(int value)
{
    // Without a duration a move cannot be mapped to time, so it is ignored.
    if (durationMs < 1)
        return;
    pendingSeekMs = roundedHalfAway(value / 1000.0 * double(durationMs));
    showSeekPosition(pendingSeekMs);
    // Restarting the single-shot timer pushes the seek back. Meanwhile showSeekPosition() shows
    // the target without touching the player.
    seekTimer->start();
}

void ExtractorPage::showSeekPosition(qint64 ms)
{
    waveform->setPlayhead(ms);
    positionLabel->setText(formatHmsMs(ms));
    timeLabel->setText(QStringLiteral("%1 / %2").arg(formatHms(ms), formatHms(durationMs)));
}

void ExtractorPage::openVolumeMenu()
{
    const QSize hint = volumeMenu->sizeHint();
    // Centres the menu over the button and opens it 4 pixels above the button. A 30-pixel button
    // and a 60-pixel menu give x = -15.
    const int x = (volumeButton->width() - hint.width()) / 2;
    const int y = -hint.height() - 4;
    volumeMenu->exec(volumeButton->mapToGlobal(QPoint(x, y)));
}

void ExtractorPage::toggleWindowMaximized()
{
    QWidget* top = window();
    // Works on the top-level window, not the preview, and switches it between maximized and
    // normal.
    if (top->isMaximized())
        top->showNormal();
    else
        top->showMaximized();
}

} // namespace ov
