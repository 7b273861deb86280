/*
 * Builds and updates the widgets of the converter's file table: the name cell with its details
 * line, the format badge, the progress bar with percentage, the status label and the delete
 * button. All colours come from one style sheet set on the table, and each cell widget carries an
 * object name and sometimes a property, such as "format" or "tone", that the sheet's rules select
 * on. The updaters setProgress, setStatus and progressValue find their child widgets by those
 * object names, so names used in the makers and in styleSheet must stay the same. Icons are drawn
 * once and kept in QPixmapCache under fixed keys.
 */
#include "ConverterFileList.h"

#include "ConverterPage.h"
#include "DetailsLine.h"
#include "ElidedLabel.h"
#include "MediaInfo.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ov::ConverterFileList {

namespace {

// One format's badge colours: the text the badge shows, its background, and its text colour.
struct BadgeColors
{
    const char* text;
    const char* background;
    const char* foreground;
};

// Each entry becomes one badge rule in styleSheet. An extension not in this list keeps the sheet's
// default grey badge.
constexpr BadgeColors kBadgeColors[] = {
    {"MP3", "#DBEAFE", "#2563EB"},  {"WAV", "#FEF3C7", "#D97706"},
    {"M4A", "#EDE9FE", "#7C3AED"},  {"AAC", "#FEE2E2", "#DC2626"},
    {"FLAC", "#DCFCE7", "#16A34A"}, {"OGG", "#CCFBF1", "#0D9488"},
    {"OPUS", "#E0F2FE", "#0369A1"}, {"WMA", "#FFF7ED", "#EA580C"},
    {"AIFF", "#FFF7ED", "#EA580C"},
};

// Vector markup of the delete button's icon on a 32 by 32 view box; deleteIcon renders it at twice
// that size.
const char kTrashSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 32 32'>"
    "<rect x='1' y='1' width='30' height='30' rx='6' fill='#FFF5F5' stroke='#FECACA' "
    "stroke-width='1'/>"
    "<g fill='none' stroke='#EF4444' stroke-width='1.5' stroke-linecap='round'>"
    "<line x1='10' y1='14' x2='22' y2='14'/>"
    "<path d='M13 14v-2a1 1 0 0 1 1-1h4a1 1 0 0 1 1 1v2'/>"
    "<path d='M11 14l1.2 9a1 1 0 0 0 1 .8h5.6a1 1 0 0 0 1-.8L21 14'/>"
    "<line x1='14' y1='18' x2='14' y2='21'/>"
    "<line x1='18' y1='18' x2='18' y2='21'/>"
    "</g></svg>";

// QPixmapCache may evict the entry, in which case the icon is simply loaded again at 18 by 18 on
// the next call.
QPixmap fileIcon()
{
    static const QString cacheKey = QStringLiteral("ov-converter-file-icon");
    QPixmap pixmap;
    if (!QPixmapCache::find(cacheKey, &pixmap)) {
        pixmap = QIcon(QStringLiteral(":/icons/file_audio.svg")).pixmap(18, 18);
        QPixmapCache::insert(cacheKey, pixmap);
    }
    return pixmap;
}

// Formats a sample rate in kilohertz, with no decimals when the value is whole. For example, 48000
// gives "48" and 44100 gives "44.1". A difference from the whole number that is tiny relative to
// the value counts as whole; a rate of 0 gives "0".
QString kilohertzText(int sampleRate)
{
    const double k = sampleRate / 1000.0;
    const double whole = std::floor(k);
    if (std::abs(k - whole) * 1e12 <= std::min(std::abs(k), std::abs(whole)))
        return QString::number(qint64(k));
    return QString::number(k, 'f', 1);
}

} // namespace

// Shows "Analyzing..." until probing has filled in at least one audio stream. For example, a
// stereo stream at 44100 Hz and 320000 bit/s gives "Stereo - 44.1kHz - 320kbps".
QString detailsText(const MediaInfo& info)
{
    if (info.audioStreams.isEmpty())
        return ConverterPage::tr("Analyzing...");

    const AudioStreamInfo& stream = info.audioStreams.first();
    QString channels;
    if (stream.channels == 1)
        channels = ConverterPage::tr("Mono");
    else if (stream.channels == 2)
        channels = ConverterPage::tr("Stereo");
    else
        channels = ConverterPage::tr("%1ch").arg(stream.channels);

    // Falls back to the whole file's bit rate when the stream has none. Integer division makes
    // anything under 1000 bit/s become 0, which leaves the bit-rate part out.
    const qint64 kbps = stream.bitRate >= 1 ? stream.bitRate / 1000 : info.bitRate / 1000;
    QString text = channels + QStringLiteral(" - ") + kilohertzText(stream.sampleRate)
                   + QStringLiteral("kHz");
    if (kbps >= 1)
        text += QStringLiteral(" - ") + QString::number(kbps) + QStringLiteral("kbps");
    return text;
}

// The checks run in order: "DRM Protected" is matched before the generic failure test, so it keeps
// its own tooltip. "Running" is shown as Converting, and any unrecognised status is displayed as
// it stands, with no tone.
StatusAppearance statusAppearance(const QString& status)
{
    if (status == QLatin1String("Done"))
        return {ConverterPage::tr("Done"), QStringLiteral("done"), QString()};
    if (status == QLatin1String("Converting") || status == QLatin1String("Running"))
        return {ConverterPage::tr("Converting"), QStringLiteral("active"), QString()};
    if (status == QLatin1String("DRM Protected"))
        return {ConverterPage::tr("DRM Protected"), QStringLiteral("error"),
                ConverterPage::tr("This protected audio file cannot be converted.")};
    if (isFailedStatus(status))
        return {ConverterPage::tr("Failed"), QStringLiteral("error"), QString()};
    if (status.isEmpty() || status == QLatin1String("Waiting"))
        return {ConverterPage::tr("Ready"), QString(), QString()};
    return {status, QString(), QString()};
}

// Any status beginning with "Error" or "Failed" counts as failed, whatever follows it.
bool isFailedStatus(const QString& status)
{
    return status.startsWith(QLatin1String("Error")) || status.startsWith(QLatin1String("Failed"));
}

QString styleSheet()
{
    // One sheet for the table and every cell: a style sheet of each cell widget's own would
    // be parsed again for every row, which made large imports stutter.
    QString sheet = QStringLiteral(
        "QTableWidget { border:none; border-radius:12px; background:#FFFFFF; "
        "gridline-color:transparent; outline:0; }"
        "QTableWidget::item { border:none; border-bottom:1px solid #E2E8F0; padding:0; "
        "background:#FFFFFF; }"
        "QHeaderView { background:#F7F9FC; border:none; }"
        "QHeaderView::section { font-size:13px; font-weight:650; color:#4B5F83; "
        "background:#F7F9FC; border:none; border-bottom:1px solid #E2E8F0; padding:14px 8px; }"
        "QScrollBar:vertical { width:13px; margin:3px 2px; background:#F1F5F9; "
        "border-radius:6px; }"
        "QScrollBar::handle:vertical { min-height:48px; background:#94A3B8; border-radius:5px; }"
        "QScrollBar::handle:vertical:hover { background:#64748B; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height:0; border:none; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background:transparent; }"
        "QWidget#RowNameCell { background:transparent; }"
        "QLabel#RowIcon { background:#EAF3FF; border:1px solid #BFDBFE; border-radius:5px; }"
        "QLabel#RowName { font-size:13px; font-weight:600; color:#1E293B; "
        "background:transparent; border:none; }"
        "QLabel#RowDetails { font-size:11px; color:#94A3B8; background:transparent; "
        "border:none; }"
        "QLabel#RowDetails[tone=\"note\"] { color:#B45309; }"
        "QLabel#RowDetails[tone=\"error\"] { color:#DC2626; }"
        "QLabel#FormatBadge { font-size:11px; font-weight:700; color:#475569; "
        "background:#F1F5F9; border:none; border-radius:5px; }"
        "QProgressBar#RowProgress { background:#E2E8F0; border-radius:3px; border:none; }"
        "QProgressBar#RowProgress::chunk { background:#2563EB; border-radius:3px; }"
        "QLabel#PctLabel { font-size:12px; color:#64748B; background:transparent; border:none; }"
        "QLabel#RowStatus { font-size:12px; color:#94A3B8; background:transparent; "
        "border:none; }"
        "QLabel#RowStatus[tone=\"done\"] { font-weight:600; color:#16A34A; }"
        "QLabel#RowStatus[tone=\"active\"] { font-weight:600; color:#2563EB; }"
        "QLabel#RowStatus[tone=\"error\"] { font-weight:600; color:#DC2626; }"
        "QPushButton#DeleteButton { background:transparent; border:none; padding:0; "
        "min-height:0; }"
        "QPushButton#DeleteButton:hover { background:#FEE2E2; border-radius:8px; }");
    // Adds one rule per format, keyed by the badge's "format" property, after the generic
    // FormatBadge rule so the format-specific rule wins.
    for (const BadgeColors& colors : kBadgeColors) {
        sheet += QStringLiteral("QLabel#FormatBadge[format=\"%1\"] { color:%2; background:%3; }")
                     .arg(QLatin1String(colors.text), QLatin1String(colors.foreground),
                          QLatin1String(colors.background));
    }
    return sheet;
}

// Scales a fraction to the progress bar's 0 to 1000 range. For example, 0.4567 gives 457.
int perMille(double fraction)
{
    return int(std::round(fraction * 1000.0));
}

// Rounds a fraction to the nearest whole percent. For example, 0.4567 gives 46.
int percent(double fraction)
{
    return int(std::round(fraction * 100.0));
}

// The child widgets are created without a parent and become children of the cell through its
// layouts. The caller owns the returned cell.
QWidget* makeNameCell(const QString& fileName, const QString& details)
{
    auto* cell = new QWidget;
    cell->setObjectName(QStringLiteral("RowNameCell"));
    cell->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(cell);
    layout->setContentsMargins(12, 0, 10, 0);
    layout->setSpacing(2);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(7);
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("RowIcon"));
    icon->setFixedSize(28, 28);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(fileIcon());
    // A long name is shortened in the middle rather than cut at the column's edge.
    auto* name = new ElidedLabel(fileName);
    name->setObjectName(QStringLiteral("RowName"));
    name->setToolTip(fileName);
    row->addWidget(icon);
    row->addWidget(name, 1);

    // Under the name, past the icon; cut at its end where the column is too narrow.
    auto* detailsLine = new DetailsLine;
    detailsLine->setObjectName(QStringLiteral("RowDetailsLine"));
    // The 35-pixel indent is the 28-pixel icon plus the row's 7-pixel spacing, so the details line
    // starts under the name.
    detailsLine->setContentsMargins(35, 0, 0, 0);
    detailsLine->label()->setObjectName(QStringLiteral("RowDetails"));
    detailsLine->setLine(details);

    // Stretches above and below keep the name and details line vertically centred in the row.
    layout->addStretch();
    layout->addLayout(row);
    layout->addWidget(detailsLine);
    layout->addStretch();
    return cell;
}

QWidget* makeFormatBadge(const QString& extension)
{
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(8, 0, 0, 0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* badge = new QLabel(extension);
    badge->setObjectName(QStringLiteral("FormatBadge"));
    // The colours come from the list's style sheet, keyed by this property.
    badge->setProperty("format", extension);
    badge->setAlignment(Qt::AlignCenter);
    // The badge's size is fixed, so every format's badge takes the same width in the column.
    badge->setFixedSize(FormatBadgeWidth, 26);
    layout->addWidget(badge);
    return cell;
}

QWidget* makeProgressCell(double fraction, const QString& status)
{
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(8);
    layout->setAlignment(Qt::AlignVCenter);

    auto* bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("RowProgress"));
    // The range of 1000 steps matches perMille, which gives finer movement than whole percentages.
    bar->setRange(0, 1000);
    bar->setFixedSize(ProgressBarWidth, 6);
    bar->setTextVisible(false);

    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("PctLabel"));
    label->setFixedWidth(PercentLabelWidth);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    layout->addWidget(bar);
    layout->addWidget(label);
    layout->addStretch();
    // The new cell is filled through the same path that later updates it, so it starts in the same
    // state.
    setProgress(cell, fraction, status);
    return cell;
}

// A failed status shows an empty bar and a dash instead of a percentage, whatever fraction was
// passed. A missing child is skipped quietly.
void setProgress(QWidget* cell, double fraction, const QString& status)
{
    const bool failed = isFailedStatus(status);
    if (auto* bar = cell->findChild<QProgressBar*>(QStringLiteral("RowProgress")))
        bar->setValue(failed ? 0 : perMille(fraction));
    if (auto* label = cell->findChild<QLabel*>(QStringLiteral("PctLabel")))
        label->setText(failed ? QStringLiteral("\u2014") : QStringLiteral("%1%").arg(percent(fraction)));
}

QLabel* makeStatusLabel(const QString& status)
{
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("RowStatus"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setContentsMargins(8, 0, 8, 0);
    setStatus(label, status);
    return label;
}

// Text and tooltip are always set, but the label is re-polished only when the tone changes, which
// keeps repeated status updates cheap.
void setStatus(QLabel* label, const QString& status)
{
    const StatusAppearance look = statusAppearance(status);
    label->setText(look.text);
    label->setToolTip(look.toolTip);
    if (label->property("tone").toString() == look.tone)
        return;
    label->setProperty("tone", look.tone);
    // The colour is chosen by the property in the list's style sheet: a label already shown
    // looks at it again only when polished anew.
    label->style()->unpolish(label);
    label->style()->polish(label);
}

// Returns 0 for a null cell or one without a progress bar, so callers can read any row without
// checking first.
int progressValue(const QWidget* cell)
{
    const auto* bar = cell ? cell->findChild<QProgressBar*>(QStringLiteral("RowProgress")) : nullptr;
    return bar ? bar->value() : 0;
}

QIcon deleteIcon()
{
    // Drawn once and shared by every row; the cache goes with the application.
    static const QString cacheKey = QStringLiteral("ov-converter-delete-icon");
    QPixmap pixmap;
    if (!QPixmapCache::find(cacheKey, &pixmap)) {
        // The size minus one leaves out the string's terminating null character.
        QSvgRenderer renderer(QByteArray::fromRawData(kTrashSvg, int(sizeof(kTrashSvg) - 1)));
        // Rendering at 64 by 64 with a device pixel ratio of 2 gives a 32-pixel logical icon that
        // stays sharp on high-density screens.
        pixmap = QPixmap(64, 64);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        pixmap.setDevicePixelRatio(2.0);
        QPixmapCache::insert(cacheKey, pixmap);
    }
    return QIcon(pixmap);
}

// A disabled button is still placed in the row, so the column's layout stays the same.
QWidget* makeDeleteCell(bool enabled)
{
    auto* cell = new QWidget;
    cell->setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setAlignment(Qt::AlignCenter);

    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("DeleteButton"));
    button->setIcon(deleteIcon());
    button->setIconSize(QSize(28, 28));
    button->setFixedSize(DeleteButtonSize, DeleteButtonSize);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    // The button never takes keyboard focus, so clicking it leaves the table's focus unchanged.
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(enabled);
    layout->addWidget(button);
    return cell;
}

} // namespace ov::ConverterFileList
