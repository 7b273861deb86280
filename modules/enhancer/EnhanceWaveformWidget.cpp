/*
 * Paints the enhancer's preview strip. A faint accent-tinted rounded band is drawn first. When
 * peaks are loaded, their columns follow, and then an amber playhead placed by its share of the
 * duration. Without peaks, only a flat accent line is drawn across the middle.
 */
#include "EnhanceWaveformWidget.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ov {

namespace {

const QColor kPlayheadColor(QStringLiteral("#F59E0B"));

} // namespace

EnhanceWaveformWidget::EnhanceWaveformWidget(const QColor& accent, QWidget* parent)
    : WaveformStripBase(accent, parent)
{
    setMinimumHeight(30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Click or drag to seek"));
}

void EnhanceWaveformWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    const int mid = h / 2;

    QColor tint = accent();
    tint.setAlpha(14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRoundedRect(QRectF(1, 3, w - 2, h - 6), 8, 8);

    if (hasPeaks()) {
        painter.setPen(QPen(accent(), 1.0, Qt::SolidLine));
        drawPeakColumns(painter, 8);
        if (durationMs() > 0) {
            painter.setPen(QPen(kPlayheadColor, 1.5));
            // The playhead is clamped into [0, duration] before it becomes a fraction. For
            // example, 30,000 ms of 120,000 ms gives 0.25, which puts the line a quarter of the
            // span to the right of kLeftInset.
            const double fraction = double(std::clamp<qint64>(playheadMs(), 0, durationMs())) / double(durationMs());
            const int px = kLeftInset + int(std::lround(fraction * spanFor(w)));
            painter.drawLine(px, 3, px, h - 3);
        }
        // Returning here keeps the empty-state centre line off a strip that has peaks.
        return;
    }
    QColor line = accent();
    line.setAlpha(75);
    painter.setPen(QPen(line, 1.0));
    painter.drawLine(10, mid, w - 10, mid);
}

} // namespace ov
