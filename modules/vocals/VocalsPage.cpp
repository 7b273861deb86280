/*
 * The Vocals Extractor page: a stack that switches between a drop area and a loaded view (the
 * source waveform plus a vocals row and an instrumental row), a settings card beside it, and a
 * non-modal progress dialog. It raises request signals (add, clear, start, cancel, dropped path)
 * and is driven back through showLoaded, setPreviewGenerating, showResults, setRunning,
 * setProgress and clear. Playback goes through the shared media player: each play button and strip
 * belongs to one of three remembered paths, and the player's position and playing signals are
 * matched against its current path to move playheads and swap icons. The running flag, set only by
 * setRunning, decides which controls stay enabled.
 */
#include "VocalsPage.h"

#include "ElidedLabel.h"
#include "FileDropArea.h"
#include "FileUtils.h"
#include "MediaPlayerService.h"
#include "OptionCombos.h"
#include "PageHeader.h"
#include "PathSelector.h"
#include "PlaybackUnavailableNote.h"
#include "UiUtils.h"
#include "VocalsWidgets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ov {

namespace {

const QString kHeadingStyle = QStringLiteral("font-size:14px;font-weight:700;color:#0F172A;");
const QString kWaitingBadgeStyle = QStringLiteral(
    "background:#F1F5F9;color:#64748B;border-radius:11px;font-size:11px;");
const QString kPlayIcon = QStringLiteral(":/icons/ui_play.svg");
const QString kPauseIcon = QStringLiteral(":/icons/ui_pause.svg");

// Every play button starts with the play icon; updatePlayIcons later gives the pause icon to the
// one whose path is playing.
QPushButton* playButton(const QString& toolTip, QWidget* parent)
{
    return UiUtils::roundIconButton(kPlayIcon, 30, 15, toolTip, parent);
}

// A thin line that divides the three output mode cards inside their group.
QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("QFrame { background:#E8EDF4; border:none; margin:0 10px; }"));
    return line;
}

// The caption style shared by every setting, each shown above its box.
QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-size:13px;font-weight:600;color:#334155;"));
    return label;
}

} // namespace

// The player may be null: every use of it below is checked first, so the page still loads files
// and runs without playback.
VocalsPage::VocalsPage(MediaPlayerService* player, QWidget* parent)
    : QWidget(parent)
    , player(player)
{
    auto* root = new QVBoxLayout(UiUtils::scrollingContent(this));
    // Tight enough that the settings card, "Separate Vocals" at its foot, fits the window's
    // first size in every language.
    root->setContentsMargins(14, 14, 22, 12);
    root->setSpacing(12);

    header = new PageHeader(tr("Vocals Extractor"),
                            tr("Separate vocals and instrumental tracks from any song or audio file."),
                            this);
    // findChild returns null when the header has no label of that name, so the currentChanged
    // handler below checks subtitle before using it.
    subtitle = header->findChild<QLabel*>(QStringLiteral("PageSubtitle"));
    root->addWidget(header);

    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(8);
    addButton = UiUtils::toolbarButton(tr("+ Add File"), this);
    clearButton = UiUtils::toolbarButton(tr("Clear"), this);
    toolbar->addWidget(addButton);
    toolbar->addWidget(clearButton);
    toolbar->addStretch(1);
    root->addLayout(toolbar);

    auto* body = new QHBoxLayout;
    body->setSpacing(18);
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    stack = new QStackedWidget(this);
    dropArea = new FileDropArea(tr("Drag & drop audio file here"), tr("Add File"), false, this);
    // A local copy of the shared audio list, so adding "aif" affects only this page's drop area.
    QStringList extensions = FileUtils::audioExtensions();
    extensions << QStringLiteral("aif");
    dropArea->setAcceptedExtensions(extensions);
    dropArea->setPageDropTarget(this);
    stack->addWidget(dropArea);
    // Built here, before the connects below: those read members that buildLoadedView,
    // buildSettingsCard and buildProgressDialog fill in, such as the track rows, separateButton
    // and cancelButton.
    loadedView = buildLoadedView();
    stack->addWidget(loadedView);
    // The hidden loaded view must not make the empty page taller than the window's first size.
    UiUtils::fitStackToCurrentPage(stack);
    left->addWidget(stack, 1);
    // A fixed gap under the drop area, shown only while the page is empty (see the currentChanged
    // handler).
    spacer = new QWidget(this);
    spacer->setFixedHeight(60);
    spacer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    left->addWidget(spacer);
    body->addLayout(left, 1);
    body->addWidget(buildSettingsCard());
    root->addLayout(body, 1);

    buildProgressDialog();

    connect(addButton, &QPushButton::clicked, this, &VocalsPage::addFileRequested);
    connect(dropArea, &FileDropArea::browseRequested, this, &VocalsPage::addFileRequested);
    connect(clearButton, &QPushButton::clicked, this, &VocalsPage::clearRequested);
    connect(separateButton, &QPushButton::clicked, this, &VocalsPage::startRequested);
    connect(cancelButton, &QPushButton::clicked, this, &VocalsPage::cancelRequested);
    // Escape or closing the dialog rejects it, and that counts as a cancel, just like the Cancel
    // button.
    connect(progressDialog, &QDialog::rejected, this, &VocalsPage::cancelRequested);
    // Only the first of several dropped files is used; an empty list emits nothing.
    connect(dropArea, &FileDropArea::filesDropped, this, [this](const QStringList& paths) {
        if (!paths.isEmpty())
            emit pathDropped(paths.first());
    });
    // The lambdas read the path members when clicked, not when connected, so they follow later
    // calls to showLoaded, showResults and clear.
    connect(sourcePlayButton, &QPushButton::clicked, this, [this] { playTrack(sourcePath); });
    connect(vocalsRow.playButton, &QPushButton::clicked, this, [this] { playTrack(vocalsPath); });
    connect(instrumentalRow.playButton, &QPushButton::clicked, this,
            [this] { playTrack(instrumentalPath); });
    // Each strip seeks within its own length: the source strip uses the source duration, and both
    // separated tracks share trackDurationMs.
    sourceStrip->setSeekHandler(
        [this](qint64 ms) { seekTrack(sourcePath, ms, sourceDurationMs); });
    vocalsRow.strip->setSeekHandler(
        [this](qint64 ms) { seekTrack(vocalsPath, ms, trackDurationMs); });
    instrumentalRow.strip->setSeekHandler(
        [this](qint64 ms) { seekTrack(instrumentalPath, ms, trackDurationMs); });
    // Spacer and subtitle show only on the empty drop area; the loaded view uses that room.
    connect(stack, &QStackedWidget::currentChanged, this, [this](int) {
        const bool empty = stack->currentWidget() == dropArea;
        spacer->setVisible(empty);
        if (subtitle)
            subtitle->setVisible(empty);
    });
    // Quality depends on the format, so it is checked again on every format change.
    connect(formatCombo, &QComboBox::currentTextChanged, this, [this] { updateQualityEnabled(); });
    if (player) {
        // Player position and playing state move the playheads and icons of whichever row's path
        // is loaded.
        connect(player, &MediaPlayerService::positionChanged, this, &VocalsPage::updateTrackPlayback);
        connect(player, &MediaPlayerService::playingChanged, this, &VocalsPage::updatePlayIcons);
    }
}

QWidget* VocalsPage::buildLoadedView()
{
    auto* view = new QWidget(this);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    QFrame* fileCard = UiUtils::card(view, "FileCard");
    fileCard->setFixedHeight(96);
    auto* fileRow = new QHBoxLayout(fileCard);
    fileRow->setContentsMargins(16, 12, 18, 12);
    fileRow->setSpacing(14);
    auto* icon = new QLabel(fileCard);
    icon->setFixedSize(68, 68);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/file_audio.svg")).pixmap(66, 66));
    fileRow->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addStretch(1);
    // A long file name and its details give way (elided in the middle) instead of widening
    // the page.
    fileNameLabel = new ElidedLabel(QString(), fileCard);
    fileNameLabel->setStyleSheet(QStringLiteral("font-size:16px;font-weight:700;color:#0F172A;"));
    detailsLabel = new ElidedLabel(QString(), fileCard);
    detailsLabel->setStyleSheet(QStringLiteral("font-size:12px;color:#64748B;"));
    texts->addWidget(fileNameLabel);
    texts->addWidget(detailsLabel);
    texts->addStretch(1);
    fileRow->addLayout(texts, 1);
    // This badge's text never changes; the loaded view is shown only once a file has been loaded.
    auto* ready = new QLabel(tr("Ready"), fileCard);
    ready->setAlignment(Qt::AlignCenter);
    ready->setFixedSize(72, 30);
    ready->setStyleSheet(QStringLiteral("background:#EAF8EF;color:#16A34A;border-radius:15px;"
                                        "font-size:12px;font-weight:600;"));
    fileRow->addWidget(ready);
    layout->addWidget(fileCard);

    auto* original = new QLabel(tr("Original Audio"), view);
    original->setStyleSheet(kHeadingStyle);
    layout->addWidget(original);

    QFrame* sourceCard = UiUtils::card(view, "Card");
    sourceCard->setFixedHeight(118);
    auto* sourceLayout = new QVBoxLayout(sourceCard);
    sourceLayout->setContentsMargins(14, 10, 14, 8);
    sourceLayout->setSpacing(5);
    sourceStrip = new StemWaveformWidget(QColor(QStringLiteral("#1677FF")), 66, sourceCard);
    sourceLayout->addWidget(sourceStrip);
    auto* sourceControls = new QHBoxLayout;
    sourceControls->setSpacing(8);
    sourcePlayButton = playButton(tr("Play original audio"), sourceCard);
    sourceTimeLabel = new QLabel(QStringLiteral("00:00 / 00:00"), sourceCard);
    sourceTimeLabel->setStyleSheet(QStringLiteral("font-size:12px;color:#64748B;"));
    sourceControls->addWidget(sourcePlayButton);
    sourceControls->addWidget(sourceTimeLabel);
    sourceControls->addStretch(1);
    sourceLayout->addLayout(sourceControls);
    layout->addWidget(sourceCard);

    auto* separated = new QLabel(tr("Separated Tracks"), view);
    separated->setStyleSheet(kHeadingStyle);
    layout->addWidget(separated);
    // buildTrackCard fills the given TrackRow through its pointer, which is how vocalsRow and
    // instrumentalRow get their widgets.
    layout->addWidget(buildTrackCard(tr("Vocals"), QStringLiteral(":/icons/card_vocals.svg"),
                                     QColor(QStringLiteral("#22C55E")), &vocalsRow));
    layout->addWidget(buildTrackCard(tr("Instrumental"),
                                     QStringLiteral(":/icons/compress_file_music.svg"),
                                     QColor(QStringLiteral("#A855F7")), &instrumentalRow));
    // Made without a parent; addWidget reparents it to the view.
    layout->addWidget(new PlaybackUnavailableNote(player));
    layout->addStretch(1);
    return view;
}

// Creates the row's badge, play button, time label and strip and stores them in row; the card is
// later placed in a layout, which reparents it.
QWidget* VocalsPage::buildTrackCard(const QString& name, const QString& icon,
                                    const QColor& accent, TrackRow* row)
{
    QFrame* card = UiUtils::card(this, "Card");
    card->setFixedHeight(108);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 8, 12, 7);
    layout->setSpacing(4);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* iconLabel = new QLabel(card);
    iconLabel->setFixedSize(30, 30);
    iconLabel->setPixmap(QIcon(icon).pixmap(28, 28));
    auto* nameLabel = new QLabel(name, card);
    nameLabel->setStyleSheet(QStringLiteral("font-size:13px;font-weight:700;color:#0F172A;"));
    row->badge = new QLabel(tr("Waiting"), card);
    row->badge->setAlignment(Qt::AlignCenter);
    row->badge->setFixedSize(82, 22);
    row->badge->setStyleSheet(kWaitingBadgeStyle);
    top->addWidget(iconLabel);
    top->addWidget(nameLabel);
    top->addWidget(row->badge);
    top->addStretch(1);
    layout->addLayout(top);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    // showResults replaces this tooltip once the run reports whether the track was exported.
    row->playButton = playButton(tr("Preview ") + name.toLower(), card);
    // Stays off until showResults gives this row a path.
    row->playButton->setEnabled(false);
    row->timeLabel = new QLabel(QStringLiteral("00:00 / 00:00"), card);
    row->timeLabel->setFixedWidth(86);
    row->timeLabel->setStyleSheet(QStringLiteral("font-size:11px;color:#64748B;"));
    row->strip = new StemWaveformWidget(accent, 48, card);
    bottom->addWidget(row->playButton);
    bottom->addWidget(row->timeLabel);
    bottom->addWidget(row->strip, 1);
    layout->addLayout(bottom);
    return card;
}

QWidget* VocalsPage::buildSettingsCard()
{
    QFrame* card = UiUtils::card(this, "SettingsCard");
    card->setFixedWidth(270);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 12, 20, 12);
    layout->setSpacing(8);

    auto* title = new QLabel(tr("Output Settings"), card);
    title->setStyleSheet(QStringLiteral("font-size:16px;font-weight:750;color:#0F172A;"));
    layout->addWidget(title);

    auto* group = new QFrame(card);
    group->setObjectName(QStringLiteral("VocalModeGroup"));
    group->setStyleSheet(QStringLiteral("QFrame#VocalModeGroup { background:#FFFFFF; "
                                        "border:1px solid #D8E1ED; border-radius:10px; }"));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    groupLayout->setSpacing(0);
    vocalsOnlyCard = new VocalOutputModeCard(tr("Vocals only"), group);
    instrumentalOnlyCard = new VocalOutputModeCard(tr("Instrumental only"), group);
    bothCard = new VocalOutputModeCard(tr("Vocals + Instrumental"), group);
    groupLayout->addWidget(vocalsOnlyCard);
    groupLayout->addWidget(separator(group));
    groupLayout->addWidget(instrumentalOnlyCard);
    groupLayout->addWidget(separator(group));
    groupLayout->addWidget(bothCard);
    // Button ids 0, 1 and 2 follow the outputType values of VocalsJob (vocals only, instrumental
    // only, both). options() reads the checked radio buttons rather than these ids.
    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);
    modeGroup->addButton(vocalsOnlyCard->radioButton(), 0);
    modeGroup->addButton(instrumentalOnlyCard->radioButton(), 1);
    modeGroup->addButton(bothCard->radioButton(), 2);
    // Both tracks are chosen by default.
    bothCard->radioButton()->setChecked(true);
    layout->addWidget(group);

    // Captions stand above their boxes, so no choice is cut at the card's width.
    auto* form = new QVBoxLayout;
    form->setSpacing(3);
    formatCombo = new QComboBox(card);
    OptionCombos::addFormats(formatCombo, {QStringLiteral("MP3"), QStringLiteral("WAV"),
                                           QStringLiteral("M4A"), QStringLiteral("AAC"),
                                           QStringLiteral("FLAC"), QStringLiteral("OGG")});
    qualityCombo = new QComboBox(card);
    // Each item's data is its kbps; 0 marks "Same as Source".
    qualityCombo->addItem(tr("Same as Source"), 0);
    qualityCombo->addItem(tr("High (320 kbps)"), 320);
    qualityCombo->addItem(tr("High (192 kbps)"), 192);
    qualityCombo->addItem(tr("Balanced (128 kbps)"), 128);
    sampleRateCombo = new QComboBox(card);
    OptionCombos::addSampleRates(sampleRateCombo, {44100, 48000, 32000}, tr("Same as Source"));
    namingEdit = new QLineEdit(card);
    // Caption and box pairs, laid out in this order by the loop below.
    const std::pair<QString, QWidget*> rows[] = {
        {tr("Output Format"), formatCombo},
        {tr("Quality"), qualityCombo},
        {tr("Sample Rate"), sampleRateCombo},
        {tr("File Naming"), namingEdit},
    };
    for (const auto& [text, field] : rows) {
        // The layout is empty only before the first pair, so the 5-pixel gap goes between pairs
        // and never above the first caption.
        if (form->count() > 0)
            form->addSpacing(5);
        form->addWidget(caption(text, card));
        form->addWidget(field);
    }
    layout->addLayout(form);

    auto* folderRow = new QVBoxLayout;
    folderRow->setSpacing(3);
    folderRow->addWidget(caption(tr("Output Folder"), card));
    folderSelector = new PathSelector(card);
    folderSelector->setBrowseButtonWidth(36);
    folderRow->addWidget(folderSelector);
    layout->addLayout(folderRow);
    layout->addStretch(1);

    separateButton = UiUtils::primaryButton(tr("Separate Vocals"), card);
    separateButton->setIcon(QIcon(QStringLiteral(":/icons/compress_wave.svg")));
    separateButton->setIconSize(QSize(19, 19));
    separateButton->setFixedHeight(44);
    // Stays off until showLoaded enables it for a loaded file.
    separateButton->setEnabled(false);
    layout->addWidget(separateButton);
    return card;
}

void VocalsPage::buildProgressDialog()
{
    progressDialog = new QDialog(this);
    progressDialog->setWindowTitle(tr("Extracting tracks"));
    // Not modal: the window's close button and Ctrl+Q must still reach the main window,
    // which asks before it stops the run. The page's own controls are off meanwhile.
    progressDialog->setWindowModality(Qt::NonModal);
    progressDialog->setFixedWidth(420);
    progressDialog->setStyleSheet(QStringLiteral(
        "QDialog { background:#FFFFFF; }"
        "QProgressBar { min-height:10px;max-height:10px;border:none; background:#E8EEF7;"
        "border-radius:5px; }"
        "QProgressBar::chunk { background:#0B6BFF;border-radius:5px; }"));
    auto* layout = new QVBoxLayout(progressDialog);
    layout->setContentsMargins(24, 22, 24, 20);
    layout->setSpacing(14);
    auto* heading = new QLabel(tr("Extracting vocals and instrumental tracks"), progressDialog);
    heading->setStyleSheet(QStringLiteral("font-size:17px;font-weight:700;color:#0F172A;"));
    heading->setWordWrap(true);
    statusLabel = new QLabel(tr("Preparing audio..."), progressDialog);
    statusLabel->setStyleSheet(QStringLiteral("font-size:13px;color:#64748B;"));
    statusLabel->setWordWrap(true);
    progressBar = new QProgressBar(progressDialog);
    // Thousandths give smooth steps: setProgress turns a fraction of 0.4567 into 457.
    progressBar->setRange(0, 1000);
    progressBar->setTextVisible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancelButton = UiUtils::secondaryButton(tr("Cancel"), progressDialog);
    cancelButton->setFixedHeight(36);
    buttons->addWidget(cancelButton);
    layout->addWidget(heading);
    layout->addWidget(statusLabel);
    layout->addWidget(progressBar);
    layout->addLayout(buttons);
    // Shown only by setRunning(true); hidden again by setRunning(false) and clear().
    progressDialog->hide();
}

// Negative input counts as zero, and minutes do not roll over into hours: 3,725,000 ms is 3725 s,
// shown as "62:05".
QString VocalsPage::formatTime(qint64 ms)
{
    const qint64 seconds = std::max<qint64>(ms, 0) / 1000;
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Collects the settings for a run. The mode checks "both" first, then vocals only, and treats
// anything else as instrumental only. A name that is empty or only whitespace falls back to
// "Separated Audio".
VocalsOptions VocalsPage::options() const
{
    VocalsOptions result;
    if (bothCard->radioButton()->isChecked())
        result.mode = 2;
    else if (vocalsOnlyCard->radioButton()->isChecked())
        result.mode = 0;
    else
        result.mode = 1;
    result.format = OptionCombos::currentString(formatCombo);
    result.bitrateKbps = OptionCombos::currentInt(qualityCombo);
    result.sampleRate = OptionCombos::currentInt(sampleRateCombo);
    result.baseName = namingEdit->text().trimmed();
    if (result.baseName.isEmpty())
        result.baseName = tr("Separated Audio");
    // Taken as the selector shows it; nothing here checks that the folder exists.
    result.outputFolder = folderSelector->path();
    return result;
}

void VocalsPage::setDefaultOutputFolder(const QString& folder)
{
    folderSelector->setPath(folder);
}

// Separate may be enabled only while this is true, that is, while a file is loaded.
bool VocalsPage::loadedViewShown() const
{
    return stack->currentWidget() == loadedView;
}

// Only the text changes; the badge keeps the style it got when its card was built.
void VocalsPage::setBadge(QLabel* badge, const QString& text)
{
    badge->setText(text);
}

// Stops the player first so the previous file does not keep playing, then forgets any separated
// tracks. Until a run reports its own length, the track strips use the source's duration.
void VocalsPage::showLoaded(const MediaInfo& info)
{
    if (player)
        player->stop();
    sourceDurationMs = info.durationMs;
    trackDurationMs = 0;
    sourcePath = info.path;
    vocalsPath.clear();
    instrumentalPath.clear();

    fileNameLabel->setText(info.fileName);
    fileNameLabel->setToolTip(info.fileName);
    // With no audio stream, value(0) gives a default stream, and the details then show "Audio" in
    // place of a rate.
    const AudioStreamInfo stream = info.audioStreams.value(0);
    // 44100 Hz shows as "44.1 kHz", 48000 Hz as "48.0 kHz".
    const QString rate = stream.sampleRate >= 1
        ? QStringLiteral("%1 kHz").arg(stream.sampleRate / 1000.0, 0, 'f', 1)
        : tr("Audio");
    QString details = QStringLiteral("%1  ·  %2  ·  %3  ·  %4")
                          .arg(FileUtils::humanDuration(info.durationMs), rate,
                               stream.codecName.toUpper(), FileUtils::humanFileSize(info.sizeBytes));
    // In a right-to-left interface the line is one left-to-right run (isolated), so
    // "44.1 kHz" and "104.3 MB" keep their number before their unit.
    if (isRightToLeft())
        details = QChar(0x2066) + details + QChar(0x2069);
    detailsLabel->setText(details);
    // The name box is refilled from each newly loaded source, replacing anything typed before.
    namingEdit->setText(FileUtils::outputBaseName(info.path));
    // A long name shows its beginning, not its end.
    namingEdit->setCursorPosition(0);

    sourceTimeLabel->setText(QStringLiteral("00:00 / ") + formatTime(sourceDurationMs));
    // No track length is known before a run ends, hence the dashes.
    vocalsRow.timeLabel->setText(QStringLiteral("00:00 / --:--"));
    instrumentalRow.timeLabel->setText(QStringLiteral("00:00 / --:--"));
    sourceStrip->setDuration(sourceDurationMs);
    for (TrackRow* row : {&vocalsRow, &instrumentalRow}) {
        row->strip->clear();
        row->strip->setDuration(sourceDurationMs);
        setBadge(row->badge, tr("Waiting"));
        row->playButton->setEnabled(false);
    }
    sourcePlayButton->setEnabled(true);
    stack->setCurrentWidget(loadedView);
    separateButton->setEnabled(true);
    // Loaded in advance, so the first press of the source play button only toggles it (see
    // playTrack).
    if (player)
        player->load(sourcePath);
}

void VocalsPage::setSourceWaveform(const WaveformData& data)
{
    sourceStrip->setWaveform(data);
}

void VocalsPage::setVocalsWaveform(const WaveformData& data)
{
    vocalsRow.strip->setWaveform(data);
}

void VocalsPage::setInstrumentalWaveform(const WaveformData& data)
{
    instrumentalRow.strip->setWaveform(data);
}

// While a preview is being made, both rows show "Generating", their play buttons and Separate are
// off, and nothing else changes. When it ends with a message, both rows show "Unavailable" with
// the message as tooltip. With an empty message the badges stay as they are. Separate comes back
// only if a file is shown and no run is active.
void VocalsPage::setPreviewGenerating(bool generating, const QString& message)
{
    if (generating) {
        for (TrackRow* row : {&vocalsRow, &instrumentalRow}) {
            setBadge(row->badge, tr("Generating"));
            row->playButton->setEnabled(false);
        }
        separateButton->setEnabled(false);
        return;
    }
    if (!message.isEmpty()) {
        for (TrackRow* row : {&vocalsRow, &instrumentalRow}) {
            setBadge(row->badge, tr("Unavailable"));
            row->badge->setToolTip(message);
        }
    }
    separateButton->setEnabled(loadedViewShown() && !running);
}

// A reported duration below 1 ms falls back to the source's: a result of 0 ms with a 180,000 ms
// source gives rows of "00:00 / 03:00". A row with an empty path reads "Not created" and its play
// button stays off.
void VocalsPage::showResults(const VocalsResult& result)
{
    trackDurationMs = result.durationMs >= 1 ? result.durationMs : sourceDurationMs;
    vocalsPath = result.vocalsPath;
    instrumentalPath = result.instrumentalPath;
    const std::pair<TrackRow*, const QString*> rows[] = {{&vocalsRow, &vocalsPath},
                                                         {&instrumentalRow, &instrumentalPath}};
    for (const auto& [row, path] : rows) {
        setBadge(row->badge, path->isEmpty() ? tr("Not created") : tr("Ready"));
        row->playButton->setEnabled(!path->isEmpty());
        row->timeLabel->setText(QStringLiteral("00:00 / ") + formatTime(trackDurationMs));
        row->strip->setDuration(trackDurationMs);
    }
    vocalsRow.playButton->setToolTip(vocalsPath.isEmpty() ? tr("Vocals were not exported")
                                                          : tr("Preview vocals"));
    instrumentalRow.playButton->setToolTip(instrumentalPath.isEmpty()
                                               ? tr("Instrumental was not exported")
                                               : tr("Preview instrumental"));
}

// running is stored first because updateQualityEnabled, called below, reads it. Disabling the
// loaded view turns off its play buttons and strips for the whole run. An empty message keeps the
// status text already shown.
void VocalsPage::setRunning(bool value, const QString& message)
{
    running = value;
    addButton->setEnabled(!running);
    clearButton->setEnabled(!running);
    // A run can only start from the loaded view, so Separate needs both a loaded file and no
    // active run.
    separateButton->setEnabled(!running && loadedViewShown());
    loadedView->setEnabled(!running);
    dropArea->setBusy(running);
    formatCombo->setEnabled(!running);
    sampleRateCombo->setEnabled(!running);
    namingEdit->setEnabled(!running);
    folderSelector->setEnabled(!running);
    updateQualityEnabled();
    if (!message.isEmpty())
        statusLabel->setText(message);
    if (!running) {
        progressDialog->hide();
        return;
    }
    // Reset only when a run starts, so a finished run's bar is never seen jumping back.
    progressBar->setValue(0);
    // show(), not open(): open() would make the dialog window-modal.
    progressDialog->show();
    // The dialog is not modal, so raise() brings it back in front of the main window at each
    // start.
    progressDialog->raise();
}

void VocalsPage::setProgress(double fraction, const QString& text)
{
    // The fraction is scaled to the bar's 0 to 1000 range: 0.25 becomes 250. An empty text keeps
    // the last stage shown.
    progressBar->setValue(int(std::lround(fraction * 1000.0)));
    if (!text.isEmpty())
        statusLabel->setText(text);
}

// Returns to the empty drop area: playback stops, every path and duration is forgotten, and the
// progress dialog is hidden.
void VocalsPage::clear()
{
    if (player)
        player->stop();
    sourcePath.clear();
    vocalsPath.clear();
    instrumentalPath.clear();
    sourceDurationMs = 0;
    trackDurationMs = 0;
    sourceStrip->clear();
    sourceTimeLabel->setText(QStringLiteral("00:00 / 00:00"));
    for (TrackRow* row : {&vocalsRow, &instrumentalRow}) {
        row->strip->clear();
        row->timeLabel->setText(QStringLiteral("00:00 / 00:00"));
        setBadge(row->badge, tr("Waiting"));
        row->playButton->setEnabled(false);
    }
    sourcePlayButton->setEnabled(false);
    stack->setCurrentWidget(dropArea);
    separateButton->setEnabled(false);
    progressBar->setValue(0);
    statusLabel->clear();
    progressDialog->hide();
}

void VocalsPage::updateQualityEnabled()
{
    const QString format = formatCombo->currentText();
    // WAV and FLAC take no bitrate choice here, so Quality is off for them and during a run.
    qualityCombo->setEnabled(!running && format != QLatin1String("WAV")
                             && format != QLatin1String("FLAC"));
}

// A press on the track already loaded in the player toggles play and pause; any other track is
// loaded and played from its start. With no player or no path, a press does nothing.
void VocalsPage::playTrack(const QString& path)
{
    if (!player || path.isEmpty())
        return;
    if (player->currentPath() == path) {
        player->toggle();
        return;
    }
    player->load(path);
    player->play();
}

void VocalsPage::seekTrack(const QString& path, qint64 positionMs, qint64 durationMs)
{
    // A seek does nothing for a file that is not on disk (such as a track not yet written) or when
    // the length is unknown.
    if (!player || path.isEmpty() || !QFileInfo::exists(path) || durationMs <= 0)
        return;
    // Read before any load, so a seek made during playback carries on playing, now from the new
    // spot.
    const bool wasPlaying = player->isPlaying();
    if (player->currentPath() != path)
        player->load(path);
    // The position is kept inside the track: 130,000 ms on a 120,000 ms track seeks to 120,000.
    const qint64 target = std::clamp<qint64>(positionMs, 0, durationMs);
    player->seek(target);
    if (wasPlaying)
        player->play();
    // The playhead and time are set right away, so the seek shows at once even when the player is
    // paused.
    if (path == sourcePath) {
        sourceStrip->setPlayhead(target);
        sourceTimeLabel->setText(formatTime(target) + QStringLiteral(" / ") + formatTime(sourceDurationMs));
    } else {
        // Any path other than the source's is taken as vocals when it matches vocalsPath, and as
        // instrumental otherwise.
        TrackRow* row = path == vocalsPath ? &vocalsRow : &instrumentalRow;
        row->strip->setPlayhead(target);
        row->timeLabel->setText(formatTime(target) + QStringLiteral(" / ") + formatTime(trackDurationMs));
    }
}

// Only the row whose path is loaded in the player follows positionMs; the other rows go back to 0.
// A strip the user is dragging keeps the playhead under the pointer.
void VocalsPage::updateTrackPlayback(qint64 positionMs)
{
    if (!player)
        return;
    const QString current = player->currentPath();
    const struct
    {
        const QString* path;
        StemWaveformWidget* strip;
        QLabel* timeLabel;
        qint64 durationMs;
    } rows[] = {
        {&sourcePath, sourceStrip, sourceTimeLabel, sourceDurationMs},
        {&vocalsPath, vocalsRow.strip, vocalsRow.timeLabel, trackDurationMs},
        {&instrumentalPath, instrumentalRow.strip, instrumentalRow.timeLabel, trackDurationMs},
    };
    for (const auto& row : rows) {
        // An empty path never counts as playing, even when the player has no path loaded either.
        const bool playing = !row.path->isEmpty() && *row.path == current;
        if (playing && row.strip->isDragging())
            continue;
        const qint64 position = playing ? positionMs : 0;
        row.strip->setPlayhead(position);
        row.timeLabel->setText(formatTime(position) + QStringLiteral(" / ") + formatTime(row.durationMs));
    }
}

// The pause icon goes only to the button whose path is loaded while the player plays; when
// playback stops, all three buttons show play.
void VocalsPage::updatePlayIcons(bool playing)
{
    const QString current = player ? player->currentPath() : QString();
    const std::pair<QPushButton*, const QString*> buttons[] = {
        {sourcePlayButton, &sourcePath},
        {vocalsRow.playButton, &vocalsPath},
        {instrumentalRow.playButton, &instrumentalPath},
    };
    for (const auto& [button, path] : buttons) {
        const bool active = playing && !path->isEmpty() && *path == current;
        button->setIcon(QIcon(active ? kPauseIcon : kPlayIcon));
    }
}

} // namespace ov
