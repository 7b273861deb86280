/*
 * One row of the compressor's file list: a checkbox, the file name over a details line, a format
 * badge, the original size, the compressed size, the saved share, a progress bar with its percent
 * and a remove button, placed in an eight-column grid. setItem fills every widget from a
 * CompressorItem and keeps a copy; the constructor builds the widgets first and then calls it
 * once. columnNeeds reports widths measured with the widest texts each column can show, and
 * setColumnWidths applies the widths it is given to every column but the name's. The owner's
 * callbacks run when the checkbox toggles and when remove is clicked, the latter with the stored
 * path.
 */
#include "CompressorFileRow.h"

#include "CompressorLimits.h"
#include "DetailsLine.h"
#include "ElidedLabel.h"
#include "FailureText.h"
#include "FileUtils.h"
#include "UiUtils.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ov {

namespace {

// Shown where a size, share or percent has no value.
const QString kDash = QStringLiteral("\u2014");

// Must match the grid columns 0 to 7 used in the constructor.
constexpr int kColumnCount = 8;
// Used both to size the bar and in columnNeeds, so the measured need matches the drawn width.
constexpr int kProgressBarWidthPx = 56;
constexpr int kProgressSpacingPx = 6;

const char kDetailsStyle[] = "QLabel#RowDetails{font-size:12px;color:#74819A;}";
// Selected by name, so the tool tip keeps its own colours (red on the tool tip's dark blue
// could hardly be read).
const char kFailureStyle[] = "QLabel#RowDetails{font-size:12px;color:#DC2626;}";

// Compares upper-cased text; anything else, including the "AUDIO" badge, gets the last pair of
// colours.
QString badgeColours(const QString& text)
{
    const QString upper = text.toUpper();
    if (upper == QLatin1String("WAV"))
        return QStringLiteral("background:#FFF3D6;color:#FF7A00;");
    if (upper == QLatin1String("FLAC"))
        return QStringLiteral("background:#E7F9EC;color:#16A34A;");
    if (upper == QLatin1String("MP3"))
        return QStringLiteral("background:#E7F1FF;color:#0B6BFF;");
    if (upper == QLatin1String("AAC") || upper == QLatin1String("M4A"))
        return QStringLiteral("background:#FFE8F0;color:#E91E63;");
    return QStringLiteral("background:#F0EAFE;color:#7957C8;");
}

// The size from the probe, else what the disk says now.
qint64 sourceSize(const CompressorItem& item)
{
    if (item.info.sizeBytes >= 1)
        return item.info.sizeBytes;
    return QFileInfo(item.path).size();
}

} // namespace

// The saved share, drawn in the colour of its tone. A style sheet per tone, set at each
// change, was matched anew against every rule of the window's sheets: a batch whose start
// marks thousands of rows queued spent most of that start on it.
class CompressorFileRow::ToneLabel : public QLabel
{
public:
    using QLabel::QLabel;

    // Repaints only when colour or weight changed.
    void setTone(const QColor& newColour, bool newStrong)
    {
        if (newColour == colour && newStrong == strong)
            return;
        colour = newColour;
        strong = newStrong;
        update();
    }

protected:
    // Draws the text itself in the stored colour, DemiBold when strong, with the label's own
    // alignment inside its contents rectangle.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QFont shown = font();
        shown.setWeight(strong ? QFont::DemiBold : QFont::Normal);
        painter.setFont(shown);
        painter.setPen(colour);
        painter.drawText(contentsRect(), int(alignment()), text());
    }

private:
    // The same grey setItem passes when no share is shown.
    QColor colour = QColor(0x94A3B8);
    bool strong = false;
};

CompressorFileRow::CompressorFileRow(const CompressorItem& item, std::function<void()> selectionChanged,
                                     std::function<void(const QString&)> removeRequested,
                                     QWidget* parent)
    : QFrame(parent)
    , selectionChanged(std::move(selectionChanged))
    , removeRequested(std::move(removeRequested))
{
    // The style sheet's selector names this object, so the frame's border and background do not
    // reach the child widgets.
    setObjectName(QStringLiteral("CompressorFileRow"));
    setFixedHeight(64);
    setStyleSheet(QStringLiteral(
        "QFrame#CompressorFileRow{background:#FFFFFF;border:1px solid #E6EBF2;border-radius:11px;}"));

    grid = new QGridLayout(this);
    grid->setContentsMargins(10, 5, 10, 5);
    grid->setHorizontalSpacing(8);
    // Every column but the name's is as wide as its contents need (the page makes them
    // agree with its list header); the name and details take the rest of the row.
    grid->setColumnStretch(1, 4);

    checkBox = new QCheckBox(this);
    checkBox->setObjectName(QStringLiteral("RowCheck"));
    checkBox->setChecked(true);
    grid->addWidget(checkBox, 0, 0, Qt::AlignCenter);

    auto* nameBox = new QWidget(this);
    // Ignored horizontal size policy lets a long name shrink with the row instead of widening it.
    nameBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* nameLayout = new QVBoxLayout(nameBox);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->setSpacing(3);
    // A name too long for the row keeps its start and its extension.
    nameLabel = new ElidedLabel(QString(), nameBox);
    nameLabel->setObjectName(QStringLiteral("RowName"));
    nameLabel->setStyleSheet(
        QStringLiteral("QLabel#RowName{font-size:14px;font-weight:600;color:#17213A;}"));
    nameLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    nameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Audio details, or why the file failed; cut at the end where the row is too narrow.
    detailsLine = new DetailsLine(nameBox);
    detailsLine->label()->setObjectName(QStringLiteral("RowDetails"));
    detailsLine->label()->setStyleSheet(QLatin1String(kDetailsStyle));
    detailsLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    nameLayout->addWidget(nameLabel);
    nameLayout->addWidget(detailsLine);
    grid->addWidget(nameBox, 0, 1);

    formatBadge = new QLabel(this);
    formatBadge->setObjectName(QStringLiteral("RowBadge"));
    // Fixed size, so columnNeeds can take the badge's width as it is.
    formatBadge->setFixedSize(46, 23);
    formatBadge->setAlignment(Qt::AlignCenter);
    grid->addWidget(formatBadge, 0, 2, Qt::AlignCenter);

    originalLabel = new QLabel(this);
    originalLabel->setObjectName(QStringLiteral("RowOriginal"));
    originalLabel->setStyleSheet(QStringLiteral("font-size:13px;color:#53617A;"));
    grid->addWidget(originalLabel, 0, 3, Qt::AlignVCenter);

    compressedLabel = new QLabel(this);
    compressedLabel->setObjectName(QStringLiteral("RowCompressed"));
    // Selected by name so that the label's tooltip keeps the tooltip colours.
    compressedLabel->setStyleSheet(
        QStringLiteral("QLabel#RowCompressed{font-size:13px;font-weight:700;color:#0B6BFF;}"));
    grid->addWidget(compressedLabel, 0, 4, Qt::AlignVCenter);

    savedLabel = new ToneLabel(this);
    savedLabel->setObjectName(QStringLiteral("RowSaved"));
    savedLabel->setStyleSheet(QStringLiteral("QLabel#RowSaved{font-size:13px;}"));
    grid->addWidget(savedLabel, 0, 5, Qt::AlignVCenter);

    auto* progressBox = new QWidget(this);
    auto* progressLayout = new QHBoxLayout(progressBox);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    progressLayout->setSpacing(kProgressSpacingPx);
    progressBar = new QProgressBar(progressBox);
    progressBar->setObjectName(QStringLiteral("RowProgress"));
    // 0–1000 gives tenth-of-a-percent steps: setItem maps progress 0.4567 to 457.
    progressBar->setRange(0, 1000);
    progressBar->setTextVisible(false);
    progressBar->setFixedSize(kProgressBarWidthPx, 8);
    progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar{background:#E5EBF4;border:none;border-radius:4px;}"
        "QProgressBar::chunk{background:#0B6BFF;border-radius:4px;}"));
    percentLabel = new QLabel(QStringLiteral("0%"), progressBox);
    percentLabel->setObjectName(QStringLiteral("RowPercent"));
    percentLabel->setStyleSheet(QStringLiteral("font-size:12px;font-weight:600;color:#0B6BFF;"));
    progressLayout->addWidget(progressBar);
    progressLayout->addWidget(percentLabel);
    progressLayout->addStretch();
    grid->addWidget(progressBox, 0, 6);

    removeButton = new QPushButton(this);
    removeButton->setObjectName(QStringLiteral("RowRemove"));
    removeButton->setIcon(QIcon(QStringLiteral(":/icons/compress_close.svg")));
    removeButton->setIconSize(QSize(18, 18));
    removeButton->setFixedSize(30, 30);
    removeButton->setToolTip(tr("Remove file"));
    removeButton->setAccessibleName(tr("Remove file"));
    removeButton->setCursor(Qt::PointingHandCursor);
    removeButton->setFocusPolicy(Qt::NoFocus);
    removeButton->setStyleSheet(QStringLiteral(
        "QPushButton{min-height:28px;max-height:28px;padding:0;background:#FFFFFF;border:1px solid #FFD5D5;"
        "border-radius:7px;}"
        "QPushButton:hover{background:#FFF4F4;border-color:#FFAAAA;}"));
    grid->addWidget(removeButton, 0, 7, Qt::AlignCenter);

    // Either callback may be empty, so each is checked before being called.
    connect(checkBox, &QCheckBox::toggled, this, [this] {
        if (this->selectionChanged)
            this->selectionChanged();
    });
    // Reads the path member at click time, so the path from the latest setItem is sent.
    connect(removeButton, &QPushButton::clicked, this, [this] {
        if (this->removeRequested)
            this->removeRequested(path);
    });

    // Must come after every widget exists, since setItem writes to all of them.
    setItem(item);
}

const CompressorItem& CompressorFileRow::item() const
{
    return currentItem;
}

bool CompressorFileRow::isChecked() const
{
    return checkBox->isChecked();
}

// QSignalBlocker keeps toggled from firing, so selectionChanged is not called for this change;
// signals come back when it goes out of scope.
void CompressorFileRow::setCheckedQuietly(bool checked)
{
    const QSignalBlocker blocker(checkBox);
    checkBox->setChecked(checked);
}

void CompressorFileRow::setControlsEnabled(bool enabled)
{
    checkBox->setEnabled(enabled);
    removeButton->setEnabled(enabled);
}

// Each column's need is the widest of its worst-case texts and what it shows now, so widths stay
// steady as values change. widestSize is 1023.9 MiB as humanFileSize formats it.
QList<int> CompressorFileRow::columnNeeds() const
{
    const QString widestSize = FileUtils::humanFileSize(qint64(1023.9 * 1024 * 1024));
    const auto widest = [](const QFont& font, const QStringList& texts) {
        const QFontMetrics metrics(font);
        int width = 0;
        for (const QString& text : texts)
            width = std::max(width, metrics.horizontalAdvance(text));
        return width;
    };
    // The saved share is measured DemiBold because ToneLabel paints shown shares that way.
    QFont savedFont = originalLabel->font();
    savedFont.setWeight(QFont::DemiBold);
    // Column 1 stays 0; setColumnWidths skips it anyway.
    QList<int> needs(kColumnCount, 0);
    needs[0] = checkBox->sizeHint().width();
    needs[2] = formatBadge->width();
    needs[3] = widest(originalLabel->font(), {widestSize, originalLabel->text()});
    needs[4] = widest(compressedLabel->font(), {widestSize, kDash, compressedLabel->text()});
    needs[5] = widest(savedFont, {QStringLiteral("-100%"), QStringLiteral("+999%"), savedLabel->text()});
    // Bar width plus spacing plus the wider of "100%" and the dash.
    needs[6] = kProgressBarWidthPx + kProgressSpacingPx
               + widest(percentLabel->font(), {QStringLiteral("100%"), kDash});
    needs[7] = removeButton->width();
    return needs;
}

// A shorter list leaves later columns unchanged; extra entries are ignored.
void CompressorFileRow::setColumnWidths(const QList<int>& widths)
{
    for (int column = 0; column < kColumnCount && column < widths.size(); ++column) {
        if (column != 1)
            grid->setColumnMinimumWidth(column, widths.at(column));
    }
}

// A probe failure counts only for an item whose info is invalid, whose status is "Unsupported" and
// whose probe gave a message; a run failure only for status "Failed" with a non-empty failure.
// Otherwise the result is empty.
FailureText CompressorFileRow::failureOf(const CompressorItem& item)
{
    if (!item.info.valid && item.status == QLatin1String("Unsupported") && !item.info.errorMessage.isEmpty())
        return FailureText::explainProbe(item.info.errorMessage);
    if (item.status == QLatin1String("Failed") && !item.failure.isEmpty())
        return FailureText::explain(item.failure);
    return {};
}

QString CompressorFileRow::detailsText(const CompressorItem& item)
{
    if (!item.info.valid || item.info.audioStreams.isEmpty()) {
        if (item.status == QLatin1String("Analyzing"))
            return QObject::tr("Analyzing audio properties...");
        // A file that could not be read says why, in plain words.
        if (const FailureText failure = failureOf(item); !failure.text.isEmpty())
            return failure.text;
        return QObject::tr("Audio file");
    }
    // With valid info, failure text still wins over the stream details.
    if (const FailureText failure = failureOf(item); !failure.text.isEmpty())
        return failure.text;

    const AudioStreamInfo& stream = item.info.audioStreams.first();
    QStringList parts;
    if (stream.channels == 1)
        parts << QObject::tr("Mono");
    else if (stream.channels == 2)
        parts << QObject::tr("Stereo");
    else
        parts << QObject::tr("%1 channels").arg(stream.channels);

    // 48000 gives "48kHz"; 44100 gives "44.1kHz".
    if (stream.sampleRate % 1000 == 0)
        parts << QString::number(stream.sampleRate / 1000) + QLatin1String("kHz");
    else
        parts << QString::number(stream.sampleRate / 1000.0, 'f', 1) + QLatin1String("kHz");

    // The stream's bit rate wins, else the file's; rounding to the nearest kbps turns 191600 into
    // 191.6 + 0.5 = 192.1, shown as "192kbps".
    const qint64 bitRate = stream.bitRate > 0 ? stream.bitRate : item.info.bitRate;
    if (bitRate >= 1)
        parts << QString::number(qint64(bitRate / 1000.0 + 0.5)) + QLatin1String("kbps");

    return parts.join(QStringLiteral("  \u00B7  "));
}

void CompressorFileRow::setItem(const CompressorItem& item)
{
    // Kept apart from currentItem for the remove callback.
    path = item.path;
    currentItem = item;

    const QFileInfo source(item.path);
    nameLabel->setText(source.fileName());
    nameLabel->setToolTip(item.path);
    // The line and its tool tip say it in plain words; what the tools said waits behind
    // the line's Details link.
    const FailureText failure = failureOf(item);
    detailsLine->setLine(detailsText(item), failure.details, source.fileName());
    // The details line turns red only when there is failure text.
    UiUtils::setStyleSheet(detailsLine->label(), QLatin1String(failure.text.isEmpty() ? kDetailsStyle : kFailureStyle));

    const QString suffix = source.suffix().toUpper();
    // A file without a suffix shows "AUDIO".
    const QString badge = suffix.isEmpty() ? tr("AUDIO") : suffix;
    formatBadge->setText(badge);
    UiUtils::setStyleSheet(formatBadge, QStringLiteral("font-size:11px;font-weight:700;border:none;border-radius:5px;%1")
                                            .arg(badgeColours(badge)));

    const qint64 original = sourceSize(item);
    originalLabel->setText(FileUtils::humanFileSize(original));

    // Without the item's estimate, duration times bit rate in bytes: 180000 ms at 192 kbps gives
    // 180 × 192 × 1000 × 0.125 = 4,320,000. An existing non-empty output file then replaces either
    // value with its real size.
    qint64 estimate = item.estimatedBytes;
    if (estimate < 1) {
        estimate = item.info.durationMs >= 1 && item.bitrateKbps >= 1
            ? compressorRoundToInt64(item.info.durationMs / 1000.0 * item.bitrateKbps * 1000 * 0.125)
            : 0;
    }
    if (!item.outputPath.isEmpty()) {
        const QFileInfo output(item.outputPath);
        if (output.exists() && output.size() >= 1)
            estimate = output.size();
    }
    // Sizes and the share appear only for "Ready" or "Done" with an estimate of at least one byte.
    const bool shown = (item.status == QLatin1String("Ready") || item.status == QLatin1String("Done"))
        && estimate >= 1;
    compressedLabel->setText(shown ? FileUtils::humanFileSize(estimate) : kDash);
    compressedLabel->setToolTip(item.limitNote);

    // A failed run made nothing: a full bar would read as a finished file.
    const bool failed = item.status == QLatin1String("Failed");
    // progress is expected in 0 to 1.
    progressBar->setValue(failed ? 0 : compressorRoundToInt(item.progress * 1000));
    percentLabel->setText(failed ? kDash
                                 : QString::number(compressorRoundToInt(item.progress * 100)) + QLatin1Char('%'));

    if (!shown) {
        savedLabel->setText(kDash);
        savedLabel->setTone(QColor(0x94A3B8), false);
        savedLabel->setToolTip(QString());
        return;
    }
    // An original of 0 or 1 byte counts as 1, so the division below never divides by zero.
    const qint64 base = original < 2 ? 1 : original;
    // 4,320,000 against 10,800,000 gives 40 − 100 = −60, shown "-60%" in green; 12,000,000 against
    // 10,000,000 gives "+20%" in amber. Exactly 0 counts as green.
    const int percent = compressorRoundToInt(double(estimate) * 100.0 / double(base) - 100);
    if (percent <= 0) {
        savedLabel->setText(QString::number(percent) + QLatin1Char('%'));
        savedLabel->setTone(QColor(0x16A34A), true);
        savedLabel->setToolTip(item.limitNote);
        return;
    }
    savedLabel->setText(QLatin1Char('+') + QString::number(percent) + QLatin1Char('%'));
    savedLabel->setTone(QColor(0xF59E0B), true);
    const QString larger = tr("Target size is larger than the original file");
    // The limit note, when present, comes first, with the larger-than-original warning on its own
    // line below it.
    savedLabel->setToolTip(item.limitNote.isEmpty() ? larger : item.limitNote + QLatin1Char('\n') + larger);
}

} // namespace ov
