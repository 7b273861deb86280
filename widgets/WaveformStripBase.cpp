/*
 * Implements the seekable strip behind the pages' waveform rows. The setters store the peaks, the
 * duration and the playhead, then repaint. The static helpers map a pointer position to a time.
 * The mouse handlers turn a left press, drag and release into seekTo calls, which move the
 * playhead and pass it to the handler. The duration is never negative, so the playhead clamp
 * always has a valid range.
 */
#include "WaveformStripBase.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ov {

WaveformStripBase::WaveformStripBase(const QColor& accent, QWidget* parent)
    : QWidget(parent)
    , m_accent(accent)
{
}

void WaveformStripBase::setWaveform(const WaveformData& data)
{
    m_waveform = data;
    // A duration of zero or below in the data keeps the one set before.
    if (data.durationMs > 0)
        m_durationMs = data.durationMs;
    update();
}

void WaveformStripBase::clear()
{
    m_waveform = WaveformData();
    m_durationMs = 0;
    m_playheadMs = 0;
    update();
}

void WaveformStripBase::setDuration(qint64 ms)
{
    m_durationMs = std::max<qint64>(ms, 0);
    update();
}

void WaveformStripBase::setPlayhead(qint64 ms)
{
    m_playheadMs = std::clamp<qint64>(ms, 0, m_durationMs);
    update();
}

bool WaveformStripBase::isDragging() const
{
    return m_dragging;
}

void WaveformStripBase::setSeekHandler(SeekHandler handler)
{
    m_seekHandler = std::move(handler);
}

int WaveformStripBase::spanFor(int width)
{
    return std::max(1, width - kLeftInset - kRightInset);
}

qint64 WaveformStripBase::timeForX(double x, int width, qint64 durationMs)
{
    const int span = spanFor(width);
    // Example: width 113 gives a span of 100. At 10000 ms, x = 56.4 rounds to 56, giving offset 50
    // and time 5000. A pointer left of the axis yields 0, one right of it the full duration.
    const int offset = std::clamp(int(std::lround(x)) - kLeftInset, 0, span);
    return std::llround(double(offset) / double(span) * double(durationMs));
}

bool WaveformStripBase::hasPeaks() const
{
    return !m_waveform.minimums.isEmpty() && !m_waveform.maximums.isEmpty();
}

void WaveformStripBase::drawPeakColumns(QPainter& painter, int minimumScale) const
{
    const int w = width();
    const int mid = height() / 2;
    const int span = spanFor(w);
    const qsizetype n = std::min(m_waveform.minimums.size(), m_waveform.maximums.size());
    if (n == 0)
        return;
    // Example: height 40 with minimumScale 20 gives max(20, 26) * 0.46 = 11.96, so a peak of 1.0
    // reaches 12 pixels above the middle.
    const double scale = std::max(minimumScale, height() - 14) * 0.46;
    for (int x = kLeftInset; x <= w - kRightInset; ++x) {
        // Column offsets 0..span are spread over buckets 0..n-1. Width 113 with 201 buckets puts x
        // = 56 on bucket 100.
        const qsizetype index = std::clamp<qsizetype>(
            std::llround(double(x - kLeftInset) / double(span) * double(n - 1)), 0, n - 1);
        const int top = mid - int(std::lround(m_waveform.maximums.at(index) * scale));
        const int bottom = mid - int(std::lround(m_waveform.minimums.at(index) * scale));
        painter.drawLine(x, top, x, bottom);
    }
}

void WaveformStripBase::seekTo(double x)
{
    // timeForX already keeps the result within 0..duration, so this needs no clamp.
    m_playheadMs = timeForX(x, width(), m_durationMs);
    update();
    if (m_seekHandler)
        m_seekHandler(m_playheadMs);
}

void WaveformStripBase::mousePressEvent(QMouseEvent* event)
{
    // With no duration there is nothing to seek, and the press goes on to QWidget.
    if (event->button() == Qt::LeftButton && m_durationMs > 0) {
        m_dragging = true;
        seekTo(event->position().x());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void WaveformStripBase::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        seekTo(event->position().x());
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void WaveformStripBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_dragging) {
        // The release position is seeked once more before the drag ends.
        seekTo(event->position().x());
        m_dragging = false;
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace ov
