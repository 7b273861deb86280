/*
 * Paints the Vocals page's waveform strips and styles its output-mode cards. StemWaveformWidget
 * draws on top of WaveformStripBase, taking its colour, peaks, duration and playhead from the base
 * class; VocalOutputModeCard fills RadioCardBase's radio button with its text and swaps its own
 * style sheet when the base reports the selection through applySelectionStyle.
 */
#include "VocalsWidgets.h"

#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace ov {

StemWaveformWidget::StemWaveformWidget(const QColor& accent, int height, QWidget* parent)
    : WaveformStripBase(accent, parent)
{
    // The caller picks the height; the width shrinks to no less than 180 px.
    setFixedHeight(height);
    setMinimumWidth(180);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QWidget::tr("Click or drag to seek"));
}

void StemWaveformWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    const int mid = h / 2;

    QColor tint = accent();
    tint.setAlpha(12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRoundedRect(QRectF(2, 4, w - 4, h - 8), 7, 7);

    // Without peaks only a faint centre line is drawn, inset 10 px from each side.
    if (hasPeaks()) {
        painter.setPen(QPen(accent(), 1.0, Qt::SolidLine));
        drawPeakColumns(painter, 5);
        // A playhead at 0 ms draws no line, and a zero duration is skipped before the division.
        // Example: width 400, duration 200000 ms, playhead 50000 ms gives x = 100.
        if (durationMs() > 0 && playheadMs() >= 1) {
            painter.setPen(QPen(QColor(QStringLiteral("#0F172A")), 1.0));
            // The playhead spans the whole width, not only the peaks' time axis.
            const int px = int(std::lround(double(playheadMs()) / double(durationMs()) * w));
            painter.drawLine(px, 4, px, h - 4);
        }
        return;
    }
    QColor line = accent();
    line.setAlpha(65);
    painter.setPen(QPen(line, 1.0));
    painter.drawLine(10, mid, w - 10, mid);
}

VocalOutputModeCard::VocalOutputModeCard(const QString& text, QWidget* parent)
    : RadioCardBase(parent)
{
    // Both selectors in applySelectionStyle match this object name, so renaming it drops the
    // card's styling.
    setObjectName(QStringLiteral("VocalOutputModeCard"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(46);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 7, 12, 7);
    layout->setSpacing(0);

    QRadioButton* radio = radioButton();
    radio->setText(text);
    radio->setFocusPolicy(Qt::NoFocus);
    radio->setCursor(Qt::PointingHandCursor);
    radio->setStyleSheet(QStringLiteral(
        "QRadioButton { color:#0F172A; font-size:13px; font-weight:600; spacing:10px; padding:0; "
        "outline:none; background:transparent; border:none; }"
        "QRadioButton::indicator { width:20px; height:20px; border:none; }"
        "QRadioButton::indicator:unchecked { image:url(:/icons/radio_unchecked.svg); }"
        "QRadioButton::indicator:checked { image:url(:/icons/radio_checked.svg); }"));
    layout->addWidget(radio);

    watchSelection();
}

// The unselected style keeps a transparent 3 px left border, so the text stays in the same place
// when the card becomes selected.
void VocalOutputModeCard::applySelectionStyle(bool selected)
{
    setStyleSheet(selected
        ? QStringLiteral("QFrame#VocalOutputModeCard { background:#F2F7FF; border:none; "
                         "border-left:3px solid #1677FF; border-radius:6px; }")
        : QStringLiteral("QFrame#VocalOutputModeCard { background:transparent; border:none; "
                         "border-left:3px solid transparent; border-radius:6px; }"));
}

} // namespace ov
