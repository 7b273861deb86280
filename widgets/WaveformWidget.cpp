/*
 * Holds the waveform widget's pixel and time arithmetic in WaveformGeometry, and the widget that
 * applies it with its own width and style. Setters keep the selection and the playhead within
 * 0..duration and repaint. A press asks pressTarget what lies under the pointer and picks a drag
 * mode. Moves with the left button then either request seeks or move a handle and report the
 * selection. Painting goes background, selection band, grey peak columns, accent columns clipped
 * to the band, then handles and playhead.
 */
#include "WaveformWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ov {

namespace {

constexpr int kDetailedMargin = 8;
constexpr int kPlainMinimumHeight = 230;
constexpr int kDetailedMinimumHeight = 116;
constexpr double kMinimumAmplitude = 0.65;
constexpr double kMaximumAmplitude = 2.0;
constexpr int kMinimumHandleWidth = 4;
constexpr int kMaximumHandleWidth = 16;
// Grab distances in pixels: the playhead catches presses within 8, a handle within 11.
constexpr int kPlayheadGrabPx = 8;
constexpr int kHandleGrabPx = 11;
// A playhead within 2 pixels of a handle is drawn 6 pixels off it in the detailed style.
constexpr int kPlayheadOverlapPx = 2;
constexpr int kPlayheadPushPx = 6;
// At amplitude scale 1, a peak of 1.0 reaches this fraction of the height from the middle.
constexpr double kPeakHeightFactor = 0.34;

const QColor kAccent(0x0B, 0x6B, 0xFF);

// Halves go away from zero: 2.5 gives 3, -2.5 gives -3.
qint64 roundedHalfAway(double value)
{
    return std::llround(value);
}

// Never below 1, so the divisions by it are safe. Detailed width 116 gives 100.
int usableWidth(int width, bool detailed)
{
    return std::max(width - 2 * (detailed ? kDetailedMargin : 0), 1);
}

} // namespace

namespace WaveformGeometry {

int margin(bool detailed)
{
    return detailed ? kDetailedMargin : 0;
}

int timeToX(qint64 ms, qint64 durationMs, int width, bool detailed)
{
    const int m = margin(detailed);
    if (durationMs <= 0)
        return m;
    // Example: detailed, width 116 (usable 100), duration 10000, 2500 ms gives 8 + 25 = 33.
    return m + int(roundedHalfAway(double(ms) / double(durationMs) * usableWidth(width, detailed)));
}

qint64 xToTime(int x, qint64 durationMs, int width, bool detailed)
{
    if (durationMs <= 0)
        return 0;
    const int u = usableWidth(width, detailed);
    // Pixels outside the axis clamp to its ends, so the time stays within 0..duration. The inverse
    // of the example above: x = 33 gives offset 25 and 2500 ms.
    const int offset = std::clamp(x - margin(detailed), 0, u);
    return roundedHalfAway(double(offset) / double(u) * double(durationMs));
}

int playheadDisplayX(qint64 playheadMs, qint64 selectionStartMs, qint64 selectionEndMs,
                     qint64 durationMs, int width, bool detailed)
{
    const int x = timeToX(playheadMs, durationMs, width, detailed);
    if (!detailed)
        return x;
    const int startX = timeToX(selectionStartMs, durationMs, width, detailed);
    const int endX = timeToX(selectionEndMs, durationMs, width, detailed);
    if (std::abs(x - startX) > kPlayheadOverlapPx && std::abs(x - endX) > kPlayheadOverlapPx)
        return x;
    // The playhead is pushed toward the middle. Width 116 with a playhead at 34 beside a start
    // handle at 33 gives min(40, 108) = 40. A playhead at 100 by an end handle at 100 gives 94.
    if (x > width / 2)
        return std::max(x - kPlayheadPushPx, kDetailedMargin);
    return std::min(x + kPlayheadPushPx, width - kDetailedMargin);
}

PressTarget pressTarget(int x, int startX, int endX, int playheadX)
{
    const int toStart = std::abs(x - startX);
    const int toEnd = std::abs(x - endX);
    const int toPlayhead = std::abs(x - playheadX);
    // Example: start 40, end 200, playhead 45. A press at 43 is 2 from the playhead and 3 from the
    // start, so it grabs the playhead. A press at 42 is 3 from both, so the playhead is not
    // strictly nearest and the start handle wins.
    if (toPlayhead <= kPlayheadGrabPx && toPlayhead < toStart && toPlayhead < toEnd)
        return PressTarget::Playhead;
    if (toStart <= kHandleGrabPx && toStart <= toEnd)
        return PressTarget::SelectionStart;
    if (toEnd <= kHandleGrabPx)
        return PressTarget::SelectionEnd;
    return PressTarget::Seek;
}

int columnBucket(int x, int width, int bucketCount)
{
    if (bucketCount < 1)
        return 0;
    // Columns 0..width-1 spread over buckets 0..n-1. A width below 2 counts as 2, so the divisor
    // is at least 1. Width 101 with 51 buckets puts column 50 on bucket 25.
    const double span = double(std::max(width, 2) - 1);
    const qint64 index = roundedHalfAway(double(x) / span * double(bucketCount - 1));
    return int(std::clamp<qint64>(index, 0, bucketCount - 1));
}

qint64 draggedSelectionStart(qint64 t, qint64 selectionEndMs, qint64 durationMs)
{
    const qint64 end = std::clamp<qint64>(selectionEndMs, 0, std::max<qint64>(durationMs, 0));
    // Example: end 5000, t 6000 gives 4999. With end 0 the gap cannot be kept and the start lands
    // on 0.
    return std::clamp<qint64>(std::min(t, end - 1), 0, end);
}

qint64 draggedSelectionEnd(qint64 t, qint64 selectionStartMs, qint64 durationMs)
{
    const qint64 duration = std::max<qint64>(durationMs, 0);
    const qint64 start = std::clamp<qint64>(selectionStartMs, 0, duration);
    // Example: start 2000, t 1000 gives 2001. With start equal to a duration of 2000 the upper
    // bound wins and the end stays 2000.
    return std::clamp<qint64>(std::max(t, start + 1), start, duration);
}

} // namespace WaveformGeometry

WaveformWidget::WaveformWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumHeight(kPlainMinimumHeight);
    // Tracking delivers moves without a button too, which mouseMoveEvent drops.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void WaveformWidget::setWaveform(const WaveformData& data)
{
    waveform = data;
    if (data.durationMs > 0)
        durationMs = data.durationMs;
    // An end below 1 means no selection yet; it grows to the whole file.
    if (selectionEndMs < 1)
        selectionEndMs = durationMs;
    keepSelectionWithinDuration();
    update();
}

void WaveformWidget::clear()
{
    waveform = WaveformData();
    durationMs = 0;
    selectionStartMs = 0;
    selectionEndMs = 0;
    playheadMs = 0;
    update();
}

void WaveformWidget::setDuration(qint64 ms)
{
    durationMs = std::max<qint64>(ms, 0);
    // Example: selection 2000..9000 with the duration cut to 5000 becomes 2000..5000.
    if (selectionEndMs < 1 || selectionEndMs > durationMs)
        selectionEndMs = durationMs;
    keepSelectionWithinDuration();
    update();
}

void WaveformWidget::setSelection(qint64 startMs, qint64 endMs)
{
    // The start is bounded first so the end can be held at or after it. (7000, 3000) over 10000 ms
    // gives 7000..7000.
    selectionStartMs = std::max<qint64>(0, std::min(startMs, durationMs));
    selectionEndMs = std::max(selectionStartMs, std::min(endMs, durationMs));
    update();
}

void WaveformWidget::setPlayhead(qint64 ms)
{
    playheadMs = std::max<qint64>(0, std::min(ms, durationMs));
    update();
}

void WaveformWidget::setDetailedStyle(bool detailed)
{
    detailedStyle = detailed;
    if (detailed)
        setMinimumHeight(kDetailedMinimumHeight);
    update();
}

void WaveformWidget::setAmplitudeScale(double scale)
{
    // The negated test also sends not-a-number to the lower bound.
    amplitudeScale = !(scale >= kMinimumAmplitude) ? kMinimumAmplitude
                                                   : std::min(scale, kMaximumAmplitude);
    update();
}

void WaveformWidget::setSelectionHandleWidth(int width)
{
    selectionHandleWidth = std::clamp(width, kMinimumHandleWidth, kMaximumHandleWidth);
    update();
}

void WaveformWidget::setPlayheadColor(const QColor& color)
{
    if (!color.isValid())
        return;
    playheadColor = color;
    update();
}

void WaveformWidget::setTriangularPlayhead(bool triangular)
{
    triangularPlayhead = triangular;
    update();
}

int WaveformWidget::timeToX(qint64 ms) const
{
    return WaveformGeometry::timeToX(ms, durationMs, width(), detailedStyle);
}

qint64 WaveformWidget::xToTime(int x) const
{
    return WaveformGeometry::xToTime(x, durationMs, width(), detailedStyle);
}

int WaveformWidget::playheadDisplayX() const
{
    return WaveformGeometry::playheadDisplayX(playheadMs, selectionStartMs, selectionEndMs,
                                              durationMs, width(), detailedStyle);
}

void WaveformWidget::keepSelectionWithinDuration()
{
    // A shorter duration must not leave a selection that no file position matches.
    selectionStartMs = std::clamp<qint64>(selectionStartMs, 0, durationMs);
    // The start is clamped first: it is then at most the duration, which keeps this clamp's range
    // valid.
    selectionEndMs = std::clamp<qint64>(selectionEndMs, selectionStartMs, durationMs);
}

void WaveformWidget::mousePressEvent(QMouseEvent* event)
{
    // The fractional pointer position is rounded to a pixel column before any hit test.
    const int x = int(roundedHalfAway(event->position().x()));
    using WaveformGeometry::PressTarget;
    switch (WaveformGeometry::pressTarget(x, timeToX(selectionStartMs), timeToX(selectionEndMs),
                                          playheadDisplayX())) {
    case PressTarget::Playhead:
        dragMode = DragMode::Playhead;
        // Measured from the true playhead, not the displayed one, which may be pushed 6 pixels. A
        // drag then keeps the point where it was grabbed.
        dragOffset = x - timeToX(playheadMs);
        break;
    case PressTarget::SelectionStart:
        dragMode = DragMode::SelectionStart;
        dragOffset = 0;
        break;
    case PressTarget::SelectionEnd:
        dragMode = DragMode::SelectionEnd;
        dragOffset = 0;
        break;
    case PressTarget::Seek:
        // A press on plain waveform also starts a playhead drag, so moving on keeps seeking.
        dragMode = DragMode::Playhead;
        dragOffset = 0;
        emit seekRequested(xToTime(x));
        break;
    }
}

void WaveformWidget::mouseReleaseEvent(QMouseEvent*)
{
    dragMode = DragMode::None;
    dragOffset = 0;
}

void WaveformWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking also delivers moves without a button.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int x = int(roundedHalfAway(event->position().x()));
    // Example: grabbed 3 pixels right of the playhead, the drag seeks to the time under x - 3.
    const qint64 t = xToTime(x - dragOffset);
    switch (dragMode) {
    case DragMode::Playhead:
        // The playhead itself is not moved here; it follows once the page calls setPlayhead.
        emit seekRequested(t);
        break;
    case DragMode::SelectionEnd:
        selectionEndMs = WaveformGeometry::draggedSelectionEnd(t, selectionStartMs, durationMs);
        break;
    case DragMode::SelectionStart:
        selectionStartMs = WaveformGeometry::draggedSelectionStart(t, selectionEndMs, durationMs);
        break;
    case DragMode::None:
        break;
    }
    update();
    // Only handle drags report, after the local selection has already changed.
    if (dragMode == DragMode::SelectionStart || dragMode == DragMode::SelectionEnd)
        emit selectionChanged(selectionStartMs, selectionEndMs);
}

void WaveformWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const int w = width();
    const int h = height();

    if (detailedStyle) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xF3, 0xF4, 0xF6));
        // The detailed card leaves 9 pixels above and below for the handles and the playhead cap.
        painter.drawRoundedRect(QRectF(0, 9, w, h - 18), 10, 10);
    } else {
        painter.fillRect(rect(), QColor(0xFB, 0xFC, 0xFE));
    }

    const int startX = timeToX(selectionStartMs);
    const int endX = timeToX(selectionEndMs);
    // At least 1 pixel, so an empty selection still shows as a line.
    const int bandWidth = std::max(endX - startX, 1);

    if (detailedStyle) {
        painter.setPen(QPen(QColor(0x8A, 0xB9, 0xFF), 1));
        QColor fill = kAccent;
        fill.setAlpha(18);
        painter.setBrush(fill);
        painter.drawRect(QRectF(startX, 9, bandWidth, h - 18));
    } else {
        QColor fill = kAccent;
        fill.setAlpha(22);
        painter.fillRect(QRectF(startX, 0, bandWidth, h), fill);
    }

    if (waveform.minimums.isEmpty() || waveform.maximums.isEmpty()) {
        painter.setPen(QColor(0x98, 0xA2, 0xB5));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Waveform preview"));
        // Without peaks no handles or playhead are drawn.
        return;
    }

    const int n = int(std::min(waveform.minimums.size(), waveform.maximums.size()));
    const int mid = h / 2;
    const double k = kPeakHeightFactor * h;
    const auto drawColumn = [&](int x) {
        const int index = WaveformGeometry::columnBucket(x, w, n);
        // Example: height 200 gives k = 68. At scale 1 a maximum of 0.5 puts the top at 100 - 34 =
        // 66.
        const int top = mid - int(roundedHalfAway(amplitudeScale * (k * waveform.maximums.at(index))));
        const int bottom = mid - int(roundedHalfAway(amplitudeScale * (k * waveform.minimums.at(index))));
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    };

    painter.setPen(QPen(QColor(0xC7, 0xCF, 0xDC), 1));
    for (int x = 0; x < w; ++x)
        drawColumn(x);

    // The clip keeps the antialiased accent lines from spilling past the band's edges.
    painter.setClipRect(QRect(startX, 0, bandWidth, h));
    painter.setPen(QPen(kAccent, 1));
    // The loop bounds keep the band's columns within the widget when a handle lies outside it.
    for (int x = std::max(startX, 0); x <= std::min(endX, w - 1); ++x)
        drawColumn(x);
    painter.setClipping(false);

    painter.setBrush(kAccent);
    painter.setPen(Qt::NoPen);

    if (detailedStyle) {
        const int half = selectionHandleWidth / 2;
        // Width 16 gives a half of 8 and a radius of 7. Width 4 gives max(2, 4) - 1 = 3.
        const int radius = std::max(half, 4) - 1;
        for (const int x : {startX, endX}) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kAccent);
            painter.drawRoundedRect(QRectF(x - half, 7, selectionHandleWidth, h - 14), radius,
                                    radius);
            painter.setPen(QPen(Qt::white, 1.2));
            // Two white grip lines near the handle's middle, 14 pixels high.
            painter.drawLine(QPointF(x - 1, mid - 7), QPointF(x - 1, mid + 7));
            painter.drawLine(QPointF(x + 2, mid - 7), QPointF(x + 2, mid + 7));
        }
        painter.setPen(Qt::NoPen);

        // The detailed playhead uses the pushed position, so it stays clear of a handle it would
        // overlap.
        const int px = playheadDisplayX();
        painter.setPen(QPen(playheadColor, 2.2));
        painter.drawLine(QPointF(px, 7), QPointF(px, h - 9));
        painter.setPen(Qt::NoPen);
        painter.setBrush(playheadColor);
        if (triangularPlayhead) {
            // A downward triangle from above the card to its top edge, at y 7.
            const QPointF corners[3] = {QPointF(px - 6, -1), QPointF(px + 6, -1), QPointF(px, 7)};
            painter.drawPolygon(corners, 3, Qt::OddEvenFill);
        } else {
            painter.drawEllipse(QRectF(px - 8, -1, 16, 16));
        }
        return;
    }

    painter.setPen(QPen(kAccent, 2));
    painter.drawLine(QPointF(startX, 0), QPointF(startX, h));
    painter.drawLine(QPointF(endX, 0), QPointF(endX, h));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAccent);
    painter.drawRoundedRect(QRectF(startX - 6, h - 24, 12, 20), 4, 4);
    painter.drawRoundedRect(QRectF(endX - 6, h - 24, 12, 20), 4, 4);
    // The plain style draws the playhead at its true position, without the push.
    const int px = timeToX(playheadMs);
    painter.setPen(QPen(playheadColor, 1.4));
    painter.drawLine(QPointF(px, 0), QPointF(px, h));
}

} // namespace ov
