#include "TrimmerPage.h"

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
#include "WaveformWidget.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ov {

namespace {

constexpr int kTimelineLabelCount = 6;
constexpr int kProgressSteps = 1000;
constexpr int kSettingsCardWidth = 270;
constexpr int kAmplitudeMinimum = 65;
constexpr int kAmplitudeMaximum = 200;
constexpr int kCompactBelowPx = 600;
// The settings' captions sit close to their own boxes and further from the row above, so the
// card stays short enough that "Trim Audio" is in view at the window's first size.
constexpr int kCaptionGapPx = 4;
constexpr int kSettingsRowGapPx = 12;
constexpr int kCancelHeightPx = 34;

const QString kTimelineStyle = QStringLiteral("font-size:12px;color:#64748B;");
const QString kCompactTimelineStyle = QStringLiteral("font-size:10px;color:#64748B;");
// A range that cannot be trimmed is an error; a typed time the page changed is a remark.
const QString kRangeProblemStyle = QStringLiteral("font-size:12px;color:#B91C1C;");
const QString kRangeRemarkStyle = QStringLiteral("font-size:12px;color:#B45309;");
const QString kPlayIcon = QStringLiteral(":/icons/ui_play.svg");
const QString kPauseIcon = QStringLiteral(":/icons/ui_pause.svg");

// The application's sheet gives every button a minimum height, and a sheet's sizes win over
// a fixed size set in code whenever the button is polished again: the small buttons carry
// their sizes in their own sheets, as content boxes without the borders (a 1.5-pixel border
// counts as two).
const QString kJumpButtonStyle = QStringLiteral(
    "QPushButton { background:#FFFFFF; border:1px solid #DCE4EF; border-radius:7px; padding:0; "
    "min-height:30px; max-height:30px; min-width:30px; max-width:30px; }"
    "QPushButton:hover { background:#F7FAFF; border-color:#A9C8FF; }");
const QString kPlayButtonStyle = QStringLiteral(
    "QPushButton { background:#EFF6FF; border:1.5px solid #0B6BFF; border-radius:20px; "
    "padding:0; min-height:36px; max-height:36px; min-width:36px; max-width:36px; }"
    "QPushButton:hover { background:#DBEAFE; }"
    "QPushButton:pressed { background:#BFDBFE; }");
const QString kResetButtonStyle = QStringLiteral(
    "QPushButton { min-height:32px; max-height:32px; padding:0 12px; font-size:13px; "
    "border:1px solid #DCE4EF; border-radius:7px; background:#FFFFFF; }"
    "QPushButton:hover { border-color:#A9C8FF; background:#F7FAFF; }");

QLabel* styledLabel(const QString& text, const QString& style)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(style);
    return label;
}

QLabel* iconLabel(const QString& resource, int sizePx)
{
    auto* label = new QLabel;
    label->setPixmap(QIcon(resource).pixmap(QSize(sizePx, sizePx)));
    label->setFixedSize(sizePx, sizePx);
    return label;
}

QPushButton* jumpButton(const QString& iconPath, const QString& text, const char* objectName)
{
    auto* button = new QPushButton;
    button->setObjectName(QLatin1String(objectName));
    button->setIcon(QIcon(iconPath));
    button->setIconSize(QSize(14, 14));
    button->setFixedSize(32, 32);
    button->setToolTip(text);
    button->setAccessibleName(text);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(kJumpButtonStyle);
    return button;
}

QComboBox* comboBox(const char* objectName)
{
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(objectName));
    return box;
}

} // namespace

TrimmerPage::TrimmerPage(MediaPlayerService* player, QWidget* parent)
    : QWidget(parent)
    , player(player)
{
    buildLayout();
    connectControls();
    connectPlayer();
    applyFormatRule();
}

QString TrimmerPage::clockText(qint64 ms)
{
    return FileUtils::ffmpegTime(std::max<qint64>(ms, 0));
}

QString TrimmerPage::timelineText(qint64 ms)
{
    return FileUtils::humanDuration(std::max<qint64>(ms, 0));
}

void TrimmerPage::buildLayout()
{
    // The window may be smaller than the page's controls need: the page then scrolls
    // instead of squeezing the waveform and the settings over each other.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scrollArea = scroll;
    scroll->setObjectName(QStringLiteral("TrimmerScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("QScrollArea#TrimmerScrollArea { background:transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("TrimmerPageBody"));
    body->setAttribute(Qt::WA_TranslucentBackground);
    body->setAutoFillBackground(false);
    scroll->setWidget(body);
    outer->addWidget(scroll);

    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 20, 22, 20);
    layout->setSpacing(16);

    layout->addWidget(new PageHeader(tr("Audio Trimmer"),
                                     tr("Trim audio files to the exact section you need.")));

    // The tool bar acts on the file: it heads the file's column, and the settings card beside
    // that column starts at its height, so that the whole page fits the window's first size
    // (1200 x 800) in every language without scrolling.
    auto* content = new QHBoxLayout;
    content->setSpacing(16);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->setSpacing(16);
    auto* toolbar = new QHBoxLayout;
    replaceButton = UiUtils::toolbarButton(tr("Replace File"));
    clearButton = UiUtils::toolbarButton(tr("Clear"));
    toolbar->addWidget(replaceButton);
    toolbar->addWidget(clearButton);
    toolbar->addStretch();
    leftColumn->addLayout(toolbar);
    contentStack = new QStackedWidget;
    contentStack->setObjectName(QStringLiteral("TrimmerContentStack"));

    dropArea = new FileDropArea(tr("Drag & drop audio file here"), tr("Add File"), false);
    dropArea->setAcceptedExtensions({QStringLiteral("mp3"), QStringLiteral("wav"),
                                     QStringLiteral("m4a"), QStringLiteral("aac"),
                                     QStringLiteral("flac"), QStringLiteral("ogg"),
                                     QStringLiteral("opus"), QStringLiteral("wma"),
                                     QStringLiteral("aiff")});
    dropArea->setPageDropTarget(this);
    contentStack->addWidget(dropArea);
    loadedView = buildLoadedView();
    contentStack->addWidget(loadedView);

    // A stack is as wide as its widest page, hidden ones included: the loaded view, never
    // laid out while the drop area shows, would make the empty page wider than a small
    // window and push the settings out of it. Only the page in view counts.
    const auto fitWidthToCurrentPage = [this] {
        for (QWidget* stackPage : {static_cast<QWidget*>(dropArea), loadedView}) {
            QSizePolicy policy = stackPage->sizePolicy();
            policy.setHorizontalPolicy(stackPage == contentStack->currentWidget()
                                           ? QSizePolicy::Preferred
                                           : QSizePolicy::Ignored);
            stackPage->setSizePolicy(policy);
        }
    };
    connect(contentStack, &QStackedWidget::currentChanged, this, fitWidthToCurrentPage);
    fitWidthToCurrentPage();
    // The column ends where the settings card does.
    leftColumn->addWidget(contentStack, 1);
    content->addLayout(leftColumn, 1);
    content->addWidget(buildSettingsCard());
    layout->addLayout(content, 1);
}

QWidget* TrimmerPage::buildLoadedView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("TrimmerLoadedView"));
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);

    // The file card.
    QFrame* fileCard = UiUtils::card(nullptr, "FileCard");
    auto* fileRow = new QHBoxLayout(fileCard);
    fileRow->addWidget(iconLabel(QStringLiteral(":/icons/file_audio.svg"), 72));
    auto* fileColumn = new QVBoxLayout;
    fileNameLabel = styledLabel(QString(), QStringLiteral("font-size:19px;font-weight:700;"));
    fileNameLabel->setObjectName(QStringLiteral("TrimmerFileName"));
    fileNameLabel->setMinimumWidth(1); // a long name is cut, never widens the page
    infoLabel = new QLabel;
    infoLabel->setObjectName(QStringLiteral("Muted"));
    fileColumn->addWidget(fileNameLabel);
    fileColumn->addWidget(infoLabel);
    fileRow->addLayout(fileColumn, 1);
    fileRow->addWidget(styledLabel(tr("Ready"),
                                   QStringLiteral("background:#EAF8EF;color:#16A34A;"
                                                  "border-radius:16px;padding:7px 12px;")),
                       0, Qt::AlignVCenter);
    layout->addWidget(fileCard);

    // The preview card.
    QFrame* previewCard = UiUtils::card(nullptr, "Card");
    auto* preview = new QVBoxLayout(previewCard);
    preview->setContentsMargins(18, 16, 18, 16);
    preview->setSpacing(8);
    preview->addWidget(styledLabel(tr("Output preview & trim"),
                                   QStringLiteral("font-size:16px;font-weight:700;color:#0F172A;")));
    preview->addSpacing(4);

    // The marks follow the waveform, which runs left to right in every language.
    auto* timelineRow = new QWidget;
    timelineRow->setLayoutDirection(Qt::LeftToRight);
    auto* timeline = new QHBoxLayout(timelineRow);
    timeline->setContentsMargins(2, 0, 2, 0);
    for (int i = 0; i < kTimelineLabelCount; ++i) {
        QLabel* label = styledLabel(QStringLiteral("00:00:00"), kTimelineStyle);
        // Any width: the marks never decide how narrow the page may be (0 would fall back to
        // the text's width).
        label->setMinimumWidth(1);
        if (i == 0)
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        else if (i == kTimelineLabelCount - 1)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        else
            label->setAlignment(Qt::AlignCenter);
        timelineLabels.append(label);
        timeline->addWidget(label, 1);
    }
    preview->addWidget(timelineRow);

    waveform = new WaveformWidget;
    waveform->setObjectName(QStringLiteral("TrimmerWaveform"));
    waveform->setDetailedStyle(true);
    waveform->setSelectionHandleWidth(4);
    waveform->setPlayheadColor(QColor(QStringLiteral("#F97316")));
    waveform->setTriangularPlayhead(true);
    waveform->setMinimumHeight(150);
    preview->addWidget(waveform, 1);

    transportGrid = new QGridLayout;
    transportGrid->setHorizontalSpacing(10);
    transportGrid->setVerticalSpacing(6);
    jumpStartButton = jumpButton(QStringLiteral(":/icons/ui_skip_back.svg"), tr("Jump to start"),
                                 "TrimmerJumpStart");
    jumpEndButton = jumpButton(QStringLiteral(":/icons/ui_skip_forward.svg"), tr("Jump to end"),
                               "TrimmerJumpEnd");
    playButton = new QPushButton;
    playButton->setObjectName(QStringLiteral("TrimmerPlayButton"));
    playButton->setFixedSize(40, 40);
    playButton->setIcon(QIcon(kPlayIcon));
    playButton->setIconSize(QSize(18, 18));
    playButton->setToolTip(tr("Play"));
    playButton->setAccessibleName(tr("Play"));
    playButton->setFocusPolicy(Qt::NoFocus);
    playButton->setCursor(Qt::PointingHandCursor);
    playButton->setStyleSheet(kPlayButtonStyle);
    positionLabel = styledLabel(clockText(0),
                                QStringLiteral("font-size:15px;font-weight:700;color:#0B6BFF;"));
    positionLabel->setObjectName(QStringLiteral("TrimmerPositionLabel"));
    durationLabel = styledLabel(clockText(0), QStringLiteral("font-size:15px;color:#64748B;"));
    durationLabel->setObjectName(QStringLiteral("TrimmerDurationLabel"));
    amplitudeSlider = new QSlider(Qt::Horizontal);
    amplitudeSlider->setObjectName(QStringLiteral("TrimmerAmplitudeSlider"));
    amplitudeSlider->setRange(kAmplitudeMinimum, kAmplitudeMaximum);
    amplitudeSlider->setValue(100);
    amplitudeSlider->setFixedWidth(90);
    // The clock and the zoom sit in boxes of their own, so that a narrow page can move them.
    clockBox = new QWidget;
    auto* clock = new QHBoxLayout(clockBox);
    clock->setContentsMargins(0, 0, 0, 0);
    clock->setSpacing(10);
    clock->addWidget(positionLabel);
    clock->addWidget(styledLabel(QStringLiteral("/"), QStringLiteral("color:#94A3B8;")));
    clock->addWidget(durationLabel);
    auto* zoomBox = new QWidget;
    auto* zoom = new QHBoxLayout(zoomBox);
    zoom->setContentsMargins(0, 0, 0, 0);
    zoom->setSpacing(10);
    zoom->addWidget(iconLabel(QStringLiteral(":/icons/ui_zoom_out.svg"), 20));
    zoom->addWidget(amplitudeSlider);
    zoom->addWidget(iconLabel(QStringLiteral(":/icons/ui_zoom_in.svg"), 20));
    transportGrid->addWidget(jumpStartButton, 0, 0);
    transportGrid->addWidget(playButton, 0, 1);
    transportGrid->addWidget(jumpEndButton, 0, 2);
    transportGrid->setColumnStretch(3, 1);
    transportGrid->addWidget(clockBox, 0, 4);
    transportGrid->setColumnStretch(5, 1);
    transportGrid->addWidget(zoomBox, 0, 6);
    preview->addLayout(transportGrid);
    preview->addWidget(new PlaybackUnavailableNote(player));
    layout->addWidget(previewCard, 1);

    // The range card.
    QFrame* rangeCard = UiUtils::card(nullptr, "TrimmerRangeCard");
    rangeCard->setStyleSheet(QStringLiteral(
        "QFrame#TrimmerRangeCard { background:#FFFFFF; border:1px solid #DCE4EF; "
        "border-radius:12px; }"));
    auto* grid = new QGridLayout(rangeCard);
    rangeGrid = grid;
    grid->setContentsMargins(14, 8, 14, 8);
    grid->setHorizontalSpacing(18);
    const QString captionStyle = QStringLiteral("font-size:13px;color:#1E293B;");
    const QString captions[] = {tr("Start"), tr("End"), tr("Length")};
    for (int column = 0; column < 3; ++column) {
        QLabel* caption = styledLabel(captions[column], captionStyle);
        caption->setAlignment(Qt::AlignCenter);
        grid->addWidget(caption, 0, column);
        grid->setColumnStretch(column, 1);
    }
    startEdit = RangeTimeEdit::create("TrimmerStartEdit");
    endEdit = RangeTimeEdit::create("TrimmerEndEdit");
    lengthEdit = RangeTimeEdit::create("TrimmerLengthEdit");
    lengthEdit->setReadOnly(true);
    resetRangeButton = UiUtils::secondaryButton(tr("Reset Range"));
    resetRangeButton->setObjectName(QStringLiteral("TrimmerResetRange"));
    resetRangeButton->setIcon(QIcon(QStringLiteral(":/icons/ui_reset.svg")));
    resetRangeButton->setIconSize(QSize(16, 16));
    resetRangeButton->setFixedHeight(32);
    resetRangeButton->setFocusPolicy(Qt::NoFocus);
    resetRangeButton->setStyleSheet(kResetButtonStyle);
    grid->addWidget(startEdit, 1, 0);
    grid->addWidget(endEdit, 1, 1);
    grid->addWidget(lengthEdit, 1, 2);
    grid->addWidget(resetRangeButton, 1, 3);
    rangeNote = new QLabel;
    rangeNote->setObjectName(QStringLiteral("TrimmerRangeNote"));
    rangeNote->setWordWrap(true);
    rangeNote->setStyleSheet(kRangeProblemStyle);
    rangeNote->setVisible(false);
    // Below the reset button in both arrangements.
    grid->addWidget(rangeNote, 3, 0, 1, 4);
    layout->addWidget(rangeCard);
    view->installEventFilter(this);
    return view;
}

QWidget* TrimmerPage::buildSettingsCard()
{
    QFrame* card = UiUtils::card(nullptr, "SettingsCard");
    card->setFixedWidth(kSettingsCardWidth);
    auto* layout = new QVBoxLayout(card);
    // A little less air above and below than beside: the card's height decides whether the
    // page fits the window's first size in the languages with tall scripts (Japanese, Korean,
    // Chinese).
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setSpacing(12);

    QLabel* title = UiUtils::label(tr("Trim Settings"), "SectionTitle");
    layout->addWidget(title);

    formatBox = comboBox("TrimmerFormatBox");
    OptionCombos::addFormats(formatBox, {QStringLiteral("MP3"), QStringLiteral("WAV"),
                                         QStringLiteral("M4A"), QStringLiteral("AAC"),
                                         QStringLiteral("FLAC"), QStringLiteral("OGG"),
                                         QStringLiteral("OPUS")});
    qualityBox = comboBox("TrimmerQualityBox");
    qualityBox->addItem(tr("Same as Source"), 0);
    qualityBox->addItem(tr("High (320 kbps)"), 320);
    qualityBox->addItem(tr("High (192 kbps)"), 192);
    qualityBox->addItem(tr("Balanced (128 kbps)"), 128);
    sampleRateBox = comboBox("TrimmerSampleRateBox");
    OptionCombos::addSampleRates(sampleRateBox, {44100, 48000, 32000}, tr("Same as Source"));
    channelsBox = comboBox("TrimmerChannelsBox");
    channelsBox->addItem(tr("Stereo"), 2);
    channelsBox->addItem(tr("Mono"), 1);
    fileNameEdit = new QLineEdit(tr("Trimmed Audio"));
    fileNameEdit->setObjectName(QStringLiteral("TrimmerFileNameEdit"));

    folderSelector = new PathSelector;
    folderSelector->setObjectName(QStringLiteral("TrimmerFolderSelector"));
    folderSelector->setBrowseButtonWidth(36);

    auto* form = new QFormLayout;
    form->setVerticalSpacing(kCaptionGapPx);
    // Captions above their boxes, as on the other tools: every choice shows whole in every
    // language (a caption beside its box leaves too little room for "Same as Source").
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    const auto addRow = [form](const QString& text, QWidget* field) {
        auto* caption = new QLabel(text);
        caption->setBuddy(field);
        if (form->rowCount() > 0)
            caption->setContentsMargins(0, kSettingsRowGapPx - kCaptionGapPx, 0, 0);
        form->addRow(caption, field);
    };
    addRow(tr("Output Format"), formatBox);
    addRow(tr("Quality"), qualityBox);
    addRow(tr("Sample Rate"), sampleRateBox);
    addRow(tr("Channels"), channelsBox);
    addRow(tr("File Name"), fileNameEdit);
    addRow(tr("Output Folder"), folderSelector);
    layout->addLayout(form);
    layout->addStretch();

    // Cancel comes in beside the progress bar, in a row as high without it as with it: a
    // trim's start and end move nothing on the page, and "Trim Audio" never slides under a
    // pointer that was just on "Cancel".
    auto* progressRow = new QWidget;
    progressRow->setObjectName(QStringLiteral("TrimmerProgressRow"));
    auto* progressLine = new QHBoxLayout(progressRow);
    progressLine->setContentsMargins(0, 0, 0, 0);
    progressLine->setSpacing(8);
    progressBar = new QProgressBar;
    progressBar->setObjectName(QStringLiteral("TrimmerProgressBar"));
    progressBar->setRange(0, kProgressSteps);
    progressBar->setValue(0);
    progressLine->addWidget(progressBar, 1, Qt::AlignVCenter);
    cancelButton = UiUtils::secondaryButton(tr("Cancel"));
    cancelButton->setObjectName(QStringLiteral("TrimmerCancelButton"));
    // In its own sheet too, as a content box without its 1-pixel borders: the application's
    // sheet wins over a size set in code whenever the button is polished again.
    cancelButton->setFixedHeight(kCancelHeightPx);
    cancelButton->setStyleSheet(QStringLiteral("QPushButton{min-height:%1px;max-height:%1px;}")
                                    .arg(kCancelHeightPx - 2));
    cancelButton->setVisible(false);
    progressLine->addWidget(cancelButton);
    progressRow->setFixedHeight(kCancelHeightPx);
    layout->addWidget(progressRow);
    trimButton = UiUtils::primaryButton(tr("Trim Audio"));
    trimButton->setEnabled(false);
    layout->addWidget(trimButton);
    return card;
}

bool TrimmerPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == loadedView && event->type() == QEvent::Resize)
        arrangeForWidth(loadedView->width());
    return QWidget::eventFilter(watched, event);
}

void TrimmerPage::arrangeForWidth(int widthPx)
{
    // Below this width the transport and the range do not fit on one line each: the clock
    // goes below the buttons and "Reset Range" below the time edits. The wide arrangement
    // needs less than this itself, so the choice never flips back and forth.
    const bool compact = widthPx < kCompactBelowPx;
    if (compact == compactLayout)
        return;
    compactLayout = compact;
    // The six time marks fit a narrow waveform only a size smaller.
    const QString markStyle = compact ? kCompactTimelineStyle : kTimelineStyle;
    for (QLabel* label : std::as_const(timelineLabels))
        label->setStyleSheet(markStyle);
    if (compact) {
        transportGrid->addWidget(clockBox, 1, 0, 1, 7, Qt::AlignHCenter);
        rangeGrid->addWidget(resetRangeButton, 2, 0, 1, 3, Qt::AlignRight);
        rangeGrid->setHorizontalSpacing(8);
        rangeGrid->setContentsMargins(8, 8, 8, 8);
    } else {
        transportGrid->addWidget(clockBox, 0, 4);
        rangeGrid->addWidget(resetRangeButton, 1, 3);
        rangeGrid->setHorizontalSpacing(18);
        rangeGrid->setContentsMargins(14, 8, 14, 8);
    }
}

void TrimmerPage::connectControls()
{
    connect(replaceButton, &QPushButton::clicked, this, &TrimmerPage::addFileRequested);
    connect(dropArea, &FileDropArea::browseRequested, this, &TrimmerPage::addFileRequested);
    connect(clearButton, &QPushButton::clicked, this, &TrimmerPage::clearRequested);
    connect(dropArea, &FileDropArea::filesDropped, this, [this](const QStringList& paths) {
        if (!paths.isEmpty())
            emit pathDropped(paths.first());
    });
    connect(trimButton, &QPushButton::clicked, this, [this] {
        // The button is off for a range that cannot run; this holds if it is clicked anyway.
        if (canTrim())
            emit startRequested();
    });
    connect(cancelButton, &QPushButton::clicked, this, &TrimmerPage::cancelRequested);
    connect(amplitudeSlider, &QSlider::valueChanged, this,
            [this](int value) { waveform->setAmplitudeScale(value / 100.0); });
    connect(waveform, &WaveformWidget::selectionChanged, this, &TrimmerPage::onSelectionDragged);
    for (TimeField* bound : {startEdit, endEdit}) {
        connect(bound, &TimeField::valueChanged, this, [this, bound] { onBoundEdited(bound); });
        connect(bound, &TimeField::valueClamped, this,
                [this, bound](qint64, qint64 keptMs) { onBoundClamped(bound, keptMs); });
    }
    connect(resetRangeButton, &QPushButton::clicked, this, &TrimmerPage::resetRange);
    connect(formatBox, &QComboBox::currentTextChanged, this, &TrimmerPage::applyFormatRule);
}

void TrimmerPage::connectPlayer()
{
    connect(playButton, &QPushButton::clicked, this, &TrimmerPage::onPlayClicked);
    connect(jumpStartButton, &QPushButton::clicked, this, [this] { seekOwnFile(0); });
    connect(jumpEndButton, &QPushButton::clicked, this, [this] {
        // Until the player knows the file's length the probe's stands in.
        const qint64 playerDuration = playerHoldsOwnFile() && player ? player->duration() : 0;
        seekOwnFile(playerDuration > 0 ? playerDuration : durationMs);
    });
    connect(waveform, &WaveformWidget::seekRequested, this, &TrimmerPage::seekOwnFile);
    if (!player)
        return;
    connect(player, &MediaPlayerService::playingChanged, this, &TrimmerPage::onPlayingChanged);
    connect(player, &MediaPlayerService::positionChanged, this, &TrimmerPage::onPositionChanged);
    connect(player, &MediaPlayerService::seekableChanged, this, [this](bool seekable) {
        if (seekable)
            onSourceSeekable();
    });
}

bool TrimmerPage::playerHoldsOwnFile() const
{
    return player && !sourcePath.isEmpty() && player->currentPath() == sourcePath;
}

bool TrimmerPage::loadOwnFile()
{
    if (!player || sourcePath.isEmpty())
        return false;
    if (playerHoldsOwnFile())
        return true;
    openInPlayer(sourcePath);
    return false;
}

void TrimmerPage::openInPlayer(const QString& path)
{
    pendingSeekMs = -1;
    pendingPlay = false;
    if (!player)
        return;
    // Loading the path the player holds already changes nothing, and nothing will follow.
    playerOpening = player->currentPath() != path;
    player->load(path);
}

void TrimmerPage::onPlayClicked()
{
    if (!player || sourcePath.isEmpty())
        return;
    const bool wasOwn = loadOwnFile();
    if (wasOwn && player->isPlaying()) {
        pendingPlay = false;
        player->pause();
        return;
    }
    // Playback starts at the selection unless the playhead already stands inside it.
    const qint64 start = waveform->selectionStart();
    const qint64 end = waveform->selectionEnd();
    if (playerOpening) {
        pendingSeekMs = start;
        pendingPlay = true;
        return;
    }
    const qint64 position = player->position();
    if (position < start || position >= end)
        player->seek(start);
    player->play();
}

void TrimmerPage::seekOwnFile(qint64 ms)
{
    if (!player || sourcePath.isEmpty())
        return;
    loadOwnFile();
    if (playerOpening) {
        pendingSeekMs = ms;
        return;
    }
    player->seek(ms);
}

void TrimmerPage::onSourceSeekable()
{
    if (!playerOpening || !playerHoldsOwnFile())
        return;
    playerOpening = false;
    if (pendingSeekMs >= 0)
        player->seek(pendingSeekMs);
    if (pendingPlay)
        player->play();
    pendingSeekMs = -1;
    pendingPlay = false;
}

void TrimmerPage::onPlayingChanged(bool playing)
{
    const bool own = playing && playerHoldsOwnFile();
    playButton->setIcon(QIcon(own ? kPauseIcon : kPlayIcon));
    playButton->setToolTip(own ? tr("Pause") : tr("Play"));
}

void TrimmerPage::onPositionChanged(qint64 ms)
{
    if (!playerHoldsOwnFile())
        return;
    waveform->setPlayhead(ms);
    positionLabel->setText(clockText(ms));
}

void TrimmerPage::onSelectionDragged(qint64 startMs, qint64 endMs)
{
    {
        const QSignalBlocker blockStart(startEdit);
        const QSignalBlocker blockEnd(endEdit);
        startEdit->setValueMs(startMs);
        endEdit->setValueMs(endMs);
    }
    lastEdited = nullptr;
    clampNote.clear();
    updateRangeLength();
    updateRangeState();
}

void TrimmerPage::onBoundEdited(TimeField* edited)
{
    // The times stay as typed, also an end before the start: the page says what is wrong
    // instead of putting a time there that the user did not type.
    const qint64 start = startEdit->valueMs();
    const qint64 end = endEdit->valueMs();
    lastEdited = edited;
    clampNote.clear();
    waveform->setSelection(start, std::max(start, end));
    updateRangeLength();
    updateRangeState();
}

void TrimmerPage::onBoundClamped(TimeField* edited, qint64 keptMs)
{
    lastEdited = edited;
    clampNote = edited == startEdit
        ? tr("The file ends at %1: Start was set to that time.").arg(clockText(keptMs))
        : tr("The file ends at %1: End was set to that time.").arg(clockText(keptMs));
    updateRangeState();
}

void TrimmerPage::resetRange()
{
    {
        const QSignalBlocker blockStart(startEdit);
        const QSignalBlocker blockEnd(endEdit);
        startEdit->setValueMs(0);
        endEdit->setValueMs(durationMs);
    }
    lastEdited = nullptr;
    clampNote.clear();
    waveform->setSelection(0, durationMs);
    updateRangeLength();
    updateRangeState();
}

void TrimmerPage::updateRangeLength()
{
    const qint64 length = std::max<qint64>(endEdit->valueMs() - startEdit->valueMs(), 0);
    const QSignalBlocker blockLength(lengthEdit);
    lengthEdit->setValueMs(length);
}

QString TrimmerPage::rangeProblem() const
{
    if (durationMs <= 0)
        return tr("The length of this file is unknown, so no range can be chosen to trim.");
    const qint64 start = startEdit->valueMs();
    const qint64 end = endEdit->valueMs();
    if (end < start)
        return tr("End is before Start. Choose an end after the start to trim.");
    if (end == start)
        return tr("Start and End are the same time. Choose an end after the start to trim.");
    return QString();
}

bool TrimmerPage::canTrim() const
{
    return !running && contentStack->currentWidget() == loadedView && rangeProblem().isEmpty();
}

void TrimmerPage::updateRangeState()
{
    const QString problem = rangeProblem();
    const bool unknownLength = durationMs <= 0;
    // A bound is marked only when the user put it there: after a drag or a reset nothing is
    // typed, and then the end is.
    TimeField* wrong = problem.isEmpty() || unknownLength ? nullptr
                       : lastEdited ? lastEdited : endEdit;
    startEdit->setFlagged(wrong == startEdit);
    endEdit->setFlagged(wrong == endEdit);
    startEdit->setEnabled(!unknownLength);
    endEdit->setEnabled(!unknownLength);
    resetRangeButton->setEnabled(!unknownLength);

    const QString note = problem.isEmpty() ? clampNote : problem;
    rangeNote->setText(note);
    rangeNote->setStyleSheet(problem.isEmpty() ? kRangeRemarkStyle : kRangeProblemStyle);
    rangeNote->setVisible(!note.isEmpty());
    trimButton->setEnabled(canTrim());
    trimButton->setToolTip(problem);
}

void TrimmerPage::updateTimelineLabels()
{
    const int count = int(timelineLabels.size());
    for (int i = 0; i < count; ++i) {
        const double at = double(durationMs * i) / double(count - 1);
        timelineLabels.at(i)->setText(timelineText(std::llround(at)));
    }
}

void TrimmerPage::applyFormatRule()
{
    OptionCombos::applyFormatRule(formatBox->currentText(), qualityBox, sampleRateBox, !running);
}

TrimmerOptions TrimmerPage::options() const
{
    TrimmerOptions options;
    options.format = OptionCombos::currentString(formatBox);
    options.bitrateKbps = OptionCombos::currentInt(qualityBox);
    options.sampleRate = OptionCombos::currentInt(sampleRateBox);
    options.channels = OptionCombos::currentInt(channelsBox, 2);
    options.startMs = startEdit->valueMs();
    options.endMs = endEdit->valueMs();
    options.baseName = fileNameEdit->text().trimmed();
    if (options.baseName.isEmpty())
        options.baseName = tr("Trimmed Audio");
    options.outputFolder = folderSelector->path();
    options.overwrite = false;
    return options;
}

void TrimmerPage::showLoaded(const MediaInfo& info)
{
    durationMs = std::max<qint64>(info.durationMs, 0);
    sourcePath = info.path;
    fileNameLabel->setText(info.fileName);
    const int sampleRate = info.audioStreams.isEmpty() ? 0 : info.audioStreams.first().sampleRate;
    infoLabel->setText(QStringLiteral("%1 · %2 · %3")
                           .arg(FileUtils::humanDuration(durationMs))
                           .arg(sampleRate)
                           .arg(FileUtils::humanFileSize(info.sizeBytes)));
    {
        const QSignalBlocker blockStart(startEdit);
        const QSignalBlocker blockEnd(endEdit);
        for (TimeField* field : {startEdit, endEdit, lengthEdit})
            field->setRangeMs(0, durationMs);
        startEdit->setValueMs(0);
        endEdit->setValueMs(durationMs);
    }
    lastEdited = nullptr;
    clampNote.clear();
    updateRangeLength();
    updateTimelineLabels();
    positionLabel->setText(clockText(0));
    durationLabel->setText(clockText(durationMs));
    waveform->setPlayhead(0);
    waveform->setDuration(durationMs);
    waveform->setSelection(0, durationMs);
    openInPlayer(info.path);
    onPlayingChanged(player && player->isPlaying());
    fileNameEdit->setText(FileUtils::outputBaseName(info.path) + QStringLiteral("_trimmed"));
    contentStack->setCurrentWidget(loadedView);
    updateRangeState();
}

void TrimmerPage::setWaveform(const WaveformData& data)
{
    waveform->setWaveform(data);
}

void TrimmerPage::setRunning(bool isRunning)
{
    running = isRunning;
    trimButton->setEnabled(canTrim());
    cancelButton->setVisible(running);
    // In a small window the button may lie below the fold: a running trim must be stoppable.
    // Where it is in view already the page stays where it is.
    if (running)
        QTimer::singleShot(0, this, [this] {
            if (cancelButton->isVisible()
                && cancelButton->visibleRegion().boundingRect() != cancelButton->rect())
                scrollArea->ensureWidgetVisible(cancelButton);
        });
    loadedView->setEnabled(!running);
    dropArea->setBusy(running);
    formatBox->setEnabled(!running);
    channelsBox->setEnabled(!running);
    fileNameEdit->setEnabled(!running);
    folderSelector->setEnabled(!running);
    applyFormatRule();
}

void TrimmerPage::setProgress(double fraction)
{
    progressBar->setValue(int(std::lround(fraction * kProgressSteps)));
}

void TrimmerPage::setDefaultOutputFolder(const QString& folder)
{
    folderSelector->setPath(folder);
}

void TrimmerPage::clear()
{
    contentStack->setCurrentWidget(dropArea);
    waveform->clear();
    positionLabel->setText(clockText(0));
    durationLabel->setText(clockText(0));
    trimButton->setEnabled(false);
    progressBar->setValue(0);
    // The name was made from the file that is gone (a refused one too): the next file
    // brings its own.
    fileNameEdit->setText(tr("Trimmed Audio"));
}

} // namespace ov
