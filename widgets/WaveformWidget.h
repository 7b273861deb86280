#pragma once

#include "WaveformData.h"

#include <QColor>
#include <QWidget>

namespace ov {

// Draws the peak overview of one file, one vertical line per pixel column, with a selection
// dragged by two handles and a playhead. It never moves the playhead on its own: a press or
// a playhead drag asks for a seek, and the page moves the playhead when the player answers.
// The selection always stays within 0..duration, also before any file is known.
class WaveformWidget : public QWidget
{
    Q_OBJECT

public:
    enum class DragMode { None = 0, SelectionStart = 1, SelectionEnd = 2, Playhead = 3 };

    explicit WaveformWidget(QWidget* parent = nullptr);

    // A duration above 0 in the data becomes the time axis; an empty selection grows to it.
    void setWaveform(const ov::WaveformData& data);
    void clear();
    void setDuration(qint64 ms);
    void setSelection(qint64 startMs, qint64 endMs);
    void setPlayhead(qint64 ms);
    // The rounded card with margins and large handles; switching it on lowers the minimum
    // height to 116.
    void setDetailedStyle(bool detailed);
    void setAmplitudeScale(double scale);  // kept within 0.65..2.0
    void setSelectionHandleWidth(int width); // kept within 4..16
    void setPlayheadColor(const QColor& color); // an invalid colour is ignored
    void setTriangularPlayhead(bool triangular);

    const ov::WaveformData& data() const { return waveform; }
    qint64 duration() const { return durationMs; }
    qint64 selectionStart() const { return selectionStartMs; }
    qint64 selectionEnd() const { return selectionEndMs; }
    qint64 playheadPosition() const { return playheadMs; }
    double currentAmplitudeScale() const { return amplitudeScale; }
    int currentSelectionHandleWidth() const { return selectionHandleWidth; }
    QColor currentPlayheadColor() const { return playheadColor; }
    bool hasDetailedStyle() const { return detailedStyle; }
    DragMode currentDragMode() const { return dragMode; }

    int timeToX(qint64 ms) const;
    qint64 xToTime(int x) const;
    int playheadDisplayX() const;

signals:
    // After every mouse move that drags a handle.
    void selectionChanged(qint64 startMs, qint64 endMs);
    // On a press that grabs neither a handle nor the playhead, and while the playhead is
    // dragged.
    void seekRequested(qint64 positionMs);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void keepSelectionWithinDuration();

    ov::WaveformData waveform;
    qint64 durationMs = 0;
    qint64 selectionStartMs = 0;
    qint64 selectionEndMs = 0;
    qint64 playheadMs = 0;
    double amplitudeScale = 1.0;
    int selectionHandleWidth = 16;
    QColor playheadColor{0x0B, 0x6B, 0xFF};
    bool triangularPlayhead = false;
    bool detailedStyle = false;
    DragMode dragMode = DragMode::None;
    int dragOffset = 0; // pixels between the press and the grabbed playhead
};

// The widget's arithmetic, free of any widget so a table can test it. Rounding is to the
// nearest integer, halves away from zero.
namespace WaveformGeometry {

enum class PressTarget { Playhead, SelectionStart, SelectionEnd, Seek };

// 8 pixels in the detailed style, 0 in the plain one.
int margin(bool detailed);
int timeToX(qint64 ms, qint64 durationMs, int width, bool detailed);
qint64 xToTime(int x, qint64 durationMs, int width, bool detailed);
// The detailed style pushes a playhead that would hide behind a handle 6 pixels off it,
// toward the middle of the widget.
int playheadDisplayX(qint64 playheadMs, qint64 selectionStartMs, qint64 selectionEndMs,
                     qint64 durationMs, int width, bool detailed);
// The playhead wins only when strictly nearest and within 8 pixels; the handles catch
// presses within 11 pixels, the start handle winning ties.
PressTarget pressTarget(int x, int startX, int endX, int playheadX);
// The bucket that pixel column `x` shows.
int columnBucket(int x, int width, int bucketCount);
// Where a dragged handle lands for the time `t` under the mouse: at least 1 ms off the
// other handle where the duration allows, never outside 0..duration.
qint64 draggedSelectionStart(qint64 t, qint64 selectionEndMs, qint64 durationMs);
qint64 draggedSelectionEnd(qint64 t, qint64 selectionStartMs, qint64 durationMs);

} // namespace WaveformGeometry

} // namespace ov
