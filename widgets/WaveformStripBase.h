#pragma once

#include "WaveformData.h"

#include <QColor>
#include <QWidget>

#include <functional>

class QPainter;

namespace ov {

// A thin waveform strip that the user clicks or drags to seek: it keeps the peaks, the
// duration the width stands for, the playhead and a seek handler, and maps the pointer to a
// time. A derived strip sets its size in its constructor and paints itself (paintEvent);
// it may use drawPeakColumns() for the peaks. No signals: the owning page sets a handler.
class WaveformStripBase : public QWidget
{
public:
    using SeekHandler = std::function<void(qint64 positionMs)>;

    // The time axis starts this far from the left edge and ends kRightInset from the right.
    static constexpr int kLeftInset = 6;
    static constexpr int kRightInset = 7;

    // The peaks and their duration; a positive duration also becomes the strip's.
    void setWaveform(const ov::WaveformData& data);
    // No peaks, duration and playhead 0.
    void clear();
    void setDuration(qint64 ms);
    // Clamped to 0..duration.
    void setPlayhead(qint64 ms);
    // True from a left press that seeked until the left release: pages leave the playhead
    // to the pointer meanwhile.
    bool isDragging() const;
    void setSeekHandler(SeekHandler handler);

    qint64 durationMs() const { return m_durationMs; }
    qint64 playheadMs() const { return m_playheadMs; }
    const ov::WaveformData& waveform() const { return m_waveform; }

    // Width of the time axis in pixels for a strip `width` wide (at least 1).
    static int spanFor(int width);
    // The time under pointer position `x` for that width and duration.
    static qint64 timeForX(double x, int width, qint64 durationMs);

protected:
    WaveformStripBase(const QColor& accent, QWidget* parent);

    QColor accent() const { return m_accent; }
    bool hasPeaks() const;
    // One vertical line per pixel column of the time axis, each from the nearest bucket,
    // scaled by max(minimumScale, height - 14) * 0.46 around the middle. The pen is the
    // caller's.
    void drawPeakColumns(QPainter& painter, int minimumScale) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void seekTo(double x);

    QColor m_accent;
    ov::WaveformData m_waveform;
    qint64 m_durationMs = 0;
    qint64 m_playheadMs = 0;
    bool m_dragging = false;
    SeekHandler m_seekHandler;
};

} // namespace ov
