/*
 * Draws an edited recording (a list of pieces cut from one source) as either a two-lane main
 * canvas or a one-lane overview strip, chosen once by the constructor flag. Setters store pieces,
 * peaks, selection, playhead and amplitude and request a repaint. Every position is held in
 * edited-timeline milliseconds: xForTime and timeAtX map it to and from pixels, and bucketAtTime
 * maps it back through the pieces to a source time and a peak bucket. Mouse handlers pick a drag
 * mode on press, act on it while moving and clear it on release. They report only through the
 * onSelectionChanged, onSeekRequested, onPieceSelected and onPieceMoved callbacks, so the playhead
 * moves only when its owner calls setPlayhead.
 */
#include "EditorWaveform.h"

#include "EditRanges.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ov {

namespace {

// Preferred and maximum height of the main canvas; the constructor starts it at this height and
// sizeHint reports it.
constexpr int kMainHeight = 420;
// Ruler and both lanes stay readable down to this height.
constexpr int kMainMinimumHeight = 180;
constexpr int kOverviewHeight = 62;
// The main timeline starts here, leaving room on its left for the level marks, which end at x 37.
constexpr int kMainLeft = 46;
constexpr int kOverviewLeft = 8;
constexpr int kRightMargin = 8;
constexpr int kMainTop = 28;
constexpr int kOverviewTop = 6;
constexpr int kMainBottomMargin = 10;
constexpr int kOverviewBottomMargin = 6;
// A press within this many pixels of a selection edge or the playhead grabs that handle instead of
// seeking.
constexpr int kGrabPx = 8;
// When the playhead is within 2 px of a selection edge, its marker is drawn and hit-tested 6 px
// away so it does not sit on the edge line.
constexpr int kPlayheadOverlapPx = 2;
constexpr int kPlayheadPushPx = 6;
// A piece drag counts as a move only once the pointer is more than 5 px from where it was pressed.
constexpr int kDragDeadZonePx = 5;

// Where the channel letters start beside piece boxes: the canvas's left edge.
constexpr int kLetterEdgePx = 2;
// Room kept between two ruler labels.
constexpr int kRulerLabelGapPx = 6;
const QColor kRulerTick(0xCB, 0xD5, 0xE1);
const QColor kRulerText(0x94, 0xA3, 0xB8);
const QColor kLaneDivider(0xEE, 0xF2, 0xF8);
const QColor kLevelText(0xAE, 0xB9, 0xCA);
const QColor kUpperPeak(0x25, 0x63, 0xEB);
const QColor kLowerPeak(0x93, 0xC5, 0xFD);
const QColor kLetters(0x64, 0x74, 0x8B);
const QColor kSelectionFrame(0x3B, 0x82, 0xF6);
const QColor kSelectionSquares(0x25, 0x63, 0xEB);
const QColor kPlayhead(0xF9, 0x73, 0x16);
const QColor kAccent(0x0B, 0x6B, 0xFF);
const QColor kHint(0x98, 0xA2, 0xB5);
const QColor kOverviewFill(0xF1, 0xF5, 0xFB);
const QColor kOverviewBorder(0xE2, 0xE8, 0xF0);
const QColor kOverviewPeak(0xAF, 0xC6, 0xEA);

// Qt's raster engine hands a translucent fill of more than 96 rows to its thread pool; a
// canvas with hundreds of fades would pay one hand-off per fade. Bands of 90 rows blend
// on the painting thread and look the same.
void fillTranslucent(QPainter& painter, const QRect& rect, const QColor& colour)
{
    // A 250-row rect, for example, is filled as bands of 90, 90 and 70 rows.
    constexpr int kBandRows = 90;
    for (int y = rect.top(); y <= rect.bottom(); y += kBandRows)
        painter.fillRect(QRect(rect.left(), y, rect.width(), std::min(kBandRows, rect.bottom() - y + 1)),
                         colour);
}

// Every piece of small text uses this copy of the widget font at 8 points, and the bounds helpers
// below measure with the same font, so measured and painted text agree.
QFont smallFont(const QFont& base, bool bold)
{
    QFont font = base;
    font.setPointSize(8);
    font.setBold(bold);
    return font;
}

} // namespace

// Mouse tracking delivers moves with no button held, which mouseMoveEvent uses only to change the
// cursor.
EditorWaveform::EditorWaveform(bool overview, QWidget* parent)
    : QWidget(parent)
    , overview(overview)
{
    if (overview) {
        setFixedHeight(kOverviewHeight);
    } else {
        setMinimumHeight(kMainMinimumHeight);
        setMaximumHeight(kMainHeight);
        resize(width(), kMainHeight);
    }
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
}

// A selection end below 1 counts as no selection yet and becomes the whole edited length. After
// clear(), a new 90000 ms list therefore selects 0..90000, while an existing selection is only
// clamped into the new length.
void EditorWaveform::setPieces(const EditList& list, long long sourceDurationMs)
{
    pieces = list;
    sourceDuration = std::max<qint64>(sourceDurationMs, 0);
    editedDuration = totalLength(pieces);
    selectionStart = std::clamp<qint64>(selectionStart, 0, editedDuration);
    const qint64 end = selectionEnd < 1 ? editedDuration : selectionEnd;
    selectionEnd = std::max(std::min(end, editedDuration), selectionStart);
    // Runs after both selection ends are settled, because it matches them exactly against piece
    // spans.
    recomputeSelectedPiece();
    update();
}

// The start is clamped to 0..editedDuration and the end is kept between the start and
// editedDuration, so (5000, 2000) gives an empty 5000..5000. No callback fires for a programmatic
// change.
void EditorWaveform::setSelection(long long startMs, long long endMs)
{
    selectionStart = std::clamp<qint64>(startMs, 0, editedDuration);
    selectionEnd = std::max<qint64>(std::min<qint64>(endMs, editedDuration), selectionStart);
    recomputeSelectedPiece();
    update();
}

// A positive waveform duration replaces the source duration. With no pieces yet, one default
// segment ending at that duration stands for the whole source, so peaks show before any edit list
// arrives.
void EditorWaveform::setWaveform(const WaveformData& data)
{
    peaks = data;
    if (data.durationMs > 0)
        sourceDuration = data.durationMs;
    if (pieces.isEmpty() && sourceDuration > 0) {
        EditorSegment whole;
        whole.endMs = sourceDuration;
        pieces = {whole};
        editedDuration = sourceDuration;
    }
    // Same no-selection rule as setPieces: an end below 1 widens to the whole edited length.
    if (selectionEnd < 1)
        selectionEnd = editedDuration;
    recomputeSelectedPiece();
    update();
}

void EditorWaveform::clear()
{
    peaks = WaveformData();
    pieces.clear();
    sourceDuration = 0;
    editedDuration = 0;
    selectionStart = 0;
    selectionEnd = 0;
    playhead = 0;
    selectedPiece = -1;
    update();
}

void EditorWaveform::setPlayhead(long long positionMs)
{
    // Clamped into the edited timeline, so a position past the end draws at the right edge.
    playhead = std::clamp<qint64>(positionMs, 0, editedDuration);
    update();
}

// Used only by the main canvas as a multiplier on peak height. The overview keeps a fixed scale,
// and the value is not clamped.
void EditorWaveform::setAmplitude(double value)
{
    amplitude = value;
    update();
}

QSize EditorWaveform::sizeHint() const
{
    return {QWidget::sizeHint().width(), overview ? kOverviewHeight : kMainHeight};
}

int EditorWaveform::timelineLeft() const
{
    return overview ? kOverviewLeft : kMainLeft;
}

int EditorWaveform::usableWidth() const
{
    // 16 is kOverviewLeft + kRightMargin and 54 is kMainLeft + kRightMargin, so the timeline runs
    // from timelineLeft to width - kRightMargin. The floor of 1 keeps the divisions in the mapping
    // functions defined.
    return std::max(width() - (overview ? 16 : 54), 1);
}

int EditorWaveform::laneTop() const
{
    return overview ? kOverviewTop : kMainTop;
}

int EditorWaveform::laneBottom() const
{
    return height() - (overview ? kOverviewBottomMargin : kMainBottomMargin);
}

// Each lane is half the drawing height, with marks at 14, 44 and 76 percent of it, and the lower
// lane mirrors the labels. At height 420 (top 28, bottom 410, lane 191) the upper marks sit at y
// 54, 112, 173 and the lower ones at 245, 303, 364, each in a 16 px box right-aligned to x 37.
QList<EditorWaveform::TextPlacement> EditorWaveform::levelMarks() const
{
    const int top = laneTop();
    const int lane = (laneBottom() - top) / 2;
    static const double fractions[] = {0.14, 0.44, 0.76};
    static const char* upperMarks[] = {"0dB", "-6", "-12"};
    static const char* lowerMarks[] = {"-12", "-6", "0dB"};
    QList<TextPlacement> marks;
    // The overview has no level marks; the positions above are computed but unused there.
    if (overview)
        return marks;
    for (int i = 0; i < 3; ++i) {
        const int upperY = top + int(fractions[i] * lane);
        const int lowerY = top + lane + int(fractions[i] * lane);
        marks.append({QRect(QPoint(0, upperY - 8), QPoint(37, upperY + 7)),
                      Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(upperMarks[i])});
        marks.append({QRect(QPoint(0, lowerY - 8), QPoint(37, lowerY + 7)),
                      Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(lowerMarks[i])});
    }
    return marks;
}

QList<EditorWaveform::TextPlacement> EditorWaveform::channelLetters() const
{
    if (overview)
        return {};
    const int left = timelineLeft();
    const int top = laneTop();
    const int lane = (laneBottom() - top) / 2;
    // With piece boxes the lanes' top left corner holds the piece labels: the letters then
    // stand at the canvas's left edge, before the level marks (right-aligned up to x 37).
    // Just left of the lanes they sat on the marks whenever the canvas was shorter than its
    // full height.
    const int x0 = pieces.size() >= 2 ? kLetterEdgePx : left + 6;
    const int flags = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
    return {
        {QRect(QPoint(x0, top + 5), QPoint(x0 + 19, top + 20)), flags, QStringLiteral("L")},
        {QRect(QPoint(x0, top + lane + 5), QPoint(x0 + 19, top + lane + 20)), flags,
         QStringLiteral("R")},
    };
}

// Gives the rectangles the painted marks actually cover, using the same font and flags that
// paintMain draws them with.
QList<QRect> EditorWaveform::levelMarkBounds() const
{
    const QFontMetrics metrics(smallFont(font(), false));
    QList<QRect> bounds;
    for (const TextPlacement& mark : levelMarks())
        bounds.append(metrics.boundingRect(mark.box, mark.flags, mark.text));
    return bounds;
}

// Same as levelMarkBounds for the bold channel letters.
QList<QRect> EditorWaveform::channelLetterBounds() const
{
    const QFontMetrics metrics(smallFont(font(), true));
    QList<QRect> bounds;
    for (const TextPlacement& letter : channelLetters())
        bounds.append(metrics.boundingRect(letter.box, letter.flags, letter.text));
    return bounds;
}

// A linear map that is not clamped, so times past the edited length land beyond the right edge.
// With width 600 (usable 546) and 60000 ms edited, 30000 ms maps to 46 + 273 = 319. With no
// duration every time maps to the left edge.
int EditorWaveform::xForTime(qint64 ms) const
{
    if (editedDuration <= 0)
        return timelineLeft();
    return timelineLeft()
           + int(std::llround(double(ms) / double(editedDuration) * double(usableWidth())));
}

qint64 EditorWaveform::timeAtX(int x) const
{
    if (editedDuration <= 0)
        return 0;
    // Clicks in either margin clamp to the timeline ends, giving 0 or editedDuration. x 319 from
    // the example above maps back to 273/546 × 60000 = 30000 ms.
    const int offset = std::clamp(x - timelineLeft(), 0, usableWidth());
    return std::llround(double(offset) / double(usableWidth()) * double(editedDuration));
}

// Returns where the playhead is both drawn and grabbed. With the playhead 1 px from an edge in the
// left half of the timeline, the marker moves 6 px right; in the right half it moves 6 px left. It
// is then kept between the timeline's left and right ends.
int EditorWaveform::playheadMarkerX() const
{
    const int xs = xForTime(selectionStart);
    const int xe = xForTime(selectionEnd);
    int xp = xForTime(playhead);
    const int right = width() - kRightMargin;
    if (std::abs(xp - xs) <= kPlayheadOverlapPx || std::abs(xp - xe) <= kPlayheadOverlapPx) {
        const bool leftHalf = xp < timelineLeft() + (right - timelineLeft()) / 2;
        xp += leftHalf ? kPlayheadPushPx : -kPlayheadPushPx;
        xp = std::clamp(xp, timelineLeft(), std::max(right, timelineLeft()));
    }
    return xp;
}

// Pieces cover half-open spans [start, end), except that the last one also owns its end. This lets
// editedDuration, which timeAtX returns for the right margin, still find the last piece. An empty
// list or an outside time gives -1.
int EditorWaveform::pieceAtTime(qint64 ms) const
{
    qint64 start = 0;
    for (int i = 0; i < pieces.size(); ++i) {
        const qint64 end = start + pieces.at(i).lengthMs();
        if (start <= ms && (ms < end || (i == pieces.size() - 1 && ms == end)))
            return i;
        start = end;
    }
    return -1;
}

// Finds the first piece whose end reaches ms, so a time exactly on a boundary resolves to the
// earlier piece's end. A silence piece gives -1, which paintPeaks draws flat. Otherwise the time
// becomes piece.startMs plus the offset into the piece; if no piece is found, ms itself is used as
// the source time.
int EditorWaveform::bucketAtTime(qint64 ms) const
{
    const int buckets = int(std::min(peaks.minimums.size(), peaks.maximums.size()));
    qint64 sourceTime = ms;
    qint64 start = 0;
    for (const EditorSegment& piece : pieces) {
        const qint64 end = start + piece.lengthMs();
        if (end >= ms) {
            if (piece.silence)
                return -1;
            sourceTime = piece.startMs + (ms - start);
            break;
        }
        start = end;
    }
    if (sourceDuration <= 0 || buckets < 1)
        return 0;
    // Scales source time over buckets - 1. With a 120000 ms source and 1001 buckets, 30000 ms
    // gives bucket 250.
    const qint64 bucket =
        std::llround(double(sourceTime) / double(sourceDuration) * double(buckets - 1));
    return int(std::clamp<qint64>(bucket, 0, buckets - 1));
}

// Takes the first row whose limit exceeds the duration. A 60000 ms edit gets 10000 ms ticks, seven
// of them from 0 to 60 s. Anything at or past the last limit gets ten-minute ticks.
qint64 EditorWaveform::rulerStepMs(qint64 editedDurationMs)
{
    static const struct
    {
        qint64 belowMs;
        qint64 stepMs;
    } steps[] = {
        {35007, 5000}, {70007, 10000}, {105007, 15000}, {210007, 30000},
        {420007, 60000}, {840007, 120000}, {2100007, 300000},
    };
    for (const auto& step : steps) {
        if (editedDurationMs < step.belowMs)
            return step.stepMs;
    }
    return 600000;
}

QString EditorWaveform::rulerLabel(qint64 ms)
{
    const QLatin1Char zero('0');
    // Minutes are padded to at least two digits and never wrap at an hour, and fractional seconds
    // are dropped: 3725000 ms reads "62:05".
    return QStringLiteral("%1:%2").arg(ms / 60000, 2, 10, zero).arg((ms / 1000) % 60, 2, 10, zero);
}

// A piece counts as selected only when the selection matches its span exactly at both ends; any
// partial overlap leaves -1.
void EditorWaveform::recomputeSelectedPiece()
{
    selectedPiece = -1;
    qint64 start = 0;
    for (int i = 0; i < pieces.size(); ++i) {
        const qint64 end = start + pieces.at(i).lengthMs();
        if (start == selectionStart && end == selectionEnd) {
            selectedPiece = i;
            return;
        }
        start = end;
    }
}

bool EditorWaveform::inHandleBand(int y) const
{
    // On the main canvas the band starts at y 14, below the ruler labels, and reaches the lanes'
    // lower area. In the overview it is the whole height and a little above it.
    return overview ? (y >= -8 && y <= height()) : (y >= 14 && y <= height() - 4);
}

bool EditorWaveform::inPieceBand(int y) const
{
    // Piece grabbing exists only on the main canvas and only once there are two or more pieces,
    // the same condition that draws piece boxes.
    return !overview && pieces.size() >= 2 && y >= kMainTop && y <= height() - kMainBottomMargin;
}

// Compares pixel centres of the pieces. The strict < keeps the earlier piece on a tie, and an
// empty list gives -1.
int EditorWaveform::nearestPieceCentre(int x) const
{
    int best = -1;
    int bestDistance = 0;
    qint64 start = 0;
    for (int i = 0; i < pieces.size(); ++i) {
        const qint64 end = start + pieces.at(i).lengthMs();
        const int centre = (xForTime(start) + xForTime(end)) / 2;
        const int distance = std::abs(x - centre);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
        start = end;
    }
    return best;
}

// Order of precedence: handles in the handle band, then the overview's selection block, then a
// piece on the main canvas, and otherwise a seek. dragOffset keeps the grab point under the
// pointer so a handle does not jump on the first move.
void EditorWaveform::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int x = pos.x();
    const int y = pos.y();
    const int xs = xForTime(selectionStart);
    const int xe = xForTime(selectionEnd);
    const int xp = playheadMarkerX();

    if (inHandleBand(y)) {
        const int ds = std::abs(x - xs);
        const int de = std::abs(x - xe);
        const int dp = std::abs(x - xp);
        // On ties the start edge wins over the end and the playhead. With an empty selection (xs
        // == xe) the start is taken, and dragging it can only widen the selection leftward.
        if (ds <= kGrabPx && ds <= de && ds <= dp) {
            dragMode = DragSelectionStart;
            dragOffset = x - xs;
            return;
        }
        if (de <= kGrabPx && de <= dp) {
            dragMode = DragSelectionEnd;
            dragOffset = x - xe;
            return;
        }
        if (dp <= kGrabPx) {
            dragMode = DragPlayhead;
            dragOffset = x - xp;
            return;
        }
    }
    // Reached only when no handle was near, so a press strictly between the edges moves the whole
    // selection.
    if (overview && xs < x && x < xe) {
        dragMode = DragSelectionBlock;
        dragOffset = 0;
        return;
    }
    // A press on a piece selects its whole span at once and reports both the selection and the
    // piece. dropTarget starts at the piece itself, so a click without movement never reorders.
    if (inPieceBand(y)) {
        const int index = pieceAtTime(timeAtX(x));
        if (index < 0)
            return;
        dragMode = DragPiece;
        draggedPiece = index;
        dropTarget = index;
        pressX = x;
        dragMoved = false;
        selectionStart = runningStartMs(pieces, index);
        selectionEnd = selectionStart + pieces.at(index).lengthMs();
        selectedPiece = index;
        update();
        setCursor(Qt::OpenHandCursor);
        if (onSelectionChanged)
            onSelectionChanged(selectionStart, selectionEnd);
        if (onPieceSelected)
            onPieceSelected(index);
        return;
    }
    // Any other press seeks, and later moves keep seeking because the drag mode stays DragPlayhead
    // until release.
    dragMode = DragPlayhead;
    dragOffset = 0;
    if (onSeekRequested)
        onSeekRequested(editedDuration < 1 ? 0 : timeAtX(x));
}

void EditorWaveform::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int x = pos.x();
    const int y = pos.y();

    // With no left button held, a move only picks a cursor that hints what a press here would do.
    if (!(event->buttons() & Qt::LeftButton)) {
        const int xs = xForTime(selectionStart);
        const int xe = xForTime(selectionEnd);
        const int xp = playheadMarkerX();
        if (inHandleBand(y)
            && (std::abs(x - xs) <= kGrabPx || std::abs(x - xe) <= kGrabPx
                || std::abs(x - xp) <= kGrabPx))
            setCursor(Qt::SizeHorCursor);
        else if (inPieceBand(y) && pieceAtTime(timeAtX(x)) >= 0)
            setCursor(Qt::OpenHandCursor);
        else if (overview && xs < x && x < xe)
            setCursor(Qt::SizeAllCursor);
        else
            setCursor(Qt::CrossCursor);
        return;
    }

    // Once past the dead zone a piece drag stays moved even if the pointer comes back. The drop
    // target then follows the nearest piece centre and is drawn dashed.
    if (dragMode == DragPiece) {
        if (std::abs(x - pressX) > kDragDeadZonePx)
            dragMoved = true;
        if (dragMoved) {
            dropTarget = nearestPieceCentre(x);
            setCursor(Qt::ClosedHandCursor);
            update();
        }
        return;
    }
    if (dragMode == DragNone)
        return;

    // Subtracting the grab offset makes the dragged edge follow the point that was grabbed rather
    // than the pointer.
    const qint64 t = timeAtX(x - dragOffset);
    switch (dragMode) {
    case DragSelectionStart:
        // The start stays at least 1 ms before the end, and moving an edge drops the whole-piece
        // selection state.
        selectionStart = std::clamp<qint64>(std::min(t, selectionEnd - 1), 0, editedDuration);
        selectedPiece = -1;
        break;
    case DragSelectionEnd:
        selectionEnd = std::max(std::min(t, editedDuration), selectionStart + 1);
        selectedPiece = -1;
        break;
    // Only a seek is requested; the drawn playhead follows when the owner calls setPlayhead.
    case DragPlayhead:
        if (onSeekRequested)
            onSeekRequested(t);
        update();
        return;
    // Keeps the width and centres the block on the pointer while staying inside the timeline. With
    // 60000 ms edited and a 10000 ms block, a pointer at 58000 gives min(50000, 53000) = 50000, so
    // 50000..60000.
    case DragSelectionBlock: {
        const qint64 width = selectionEnd - selectionStart;
        selectionStart = std::max<qint64>(std::min(editedDuration - width, t - width / 2), 0);
        selectionEnd = selectionStart + width;
        break;
    }
    default:
        return;
    }
    update();
    if (onSelectionChanged)
        onSelectionChanged(selectionStart, selectionEnd);
}

void EditorWaveform::mouseReleaseEvent(QMouseEvent*)
{
    // The move is read before the resets below wipe the drag state. Only a piece dropped on a
    // different piece reports; other drags already reported while moving.
    const bool moved = dragMode == DragPiece && dragMoved && draggedPiece >= 0 && dropTarget >= 0
                       && draggedPiece != dropTarget;
    const int from = draggedPiece;
    const int to = dropTarget;
    dragMode = DragNone;
    draggedPiece = -1;
    dropTarget = -1;
    dragMoved = false;
    setCursor(Qt::CrossCursor);
    update();
    if (moved && onPieceMoved)
        onPieceMoved(from, to);
}

// Only the horizontal span is meaningful; callers build their own rows. Insets apply only at inner
// boundaries, so the first and last boxes reach the timeline ends. A piece narrower than its
// insets gets width 0, which callers skip.
QRect EditorWaveform::pieceBox(int index, int inset) const
{
    const qint64 start = runningStartMs(pieces, index);
    const qint64 end = start + pieces.at(index).lengthMs();
    int left = xForTime(start);
    int right = xForTime(end);
    if (index > 0)
        left += inset;
    if (index < pieces.size() - 1)
        right -= inset;
    return QRect(left, 0, std::max(right - left, 0), 0);
}

// The cache is checked only by device-pixel width; each widget asks for one size (12 on the main
// canvas, 10 in the overview), so it renders once per ratio. After the SVG is drawn, SourceIn
// fills every covered pixel with white and keeps its alpha, which gives a white glyph for the
// accent circles.
QPixmap EditorWaveform::cutIcon(int size) const
{
    const qreal ratio = devicePixelRatioF();
    if (!cutIconCache.isNull() && cutIconCache.width() == int(size * ratio))
        return cutIconCache;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer renderer(QStringLiteral(":/icons/ui_cut.svg"));
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(0, 0, size, size), Qt::white);
    painter.end();
    cutIconCache = pixmap;
    return pixmap;
}

void EditorWaveform::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (overview)
        paintOverview(painter);
    else
        paintMain(painter);
}

// Spans must be in increasing x order, since the span index only moves forward; once past the last
// span the loop ends. With no spans every column is drawn. Each column runs from centre - maximum
// down to centre - minimum, scaled and cut to the lane's clip rows, with clipBottom excluded. Flat
// buckets give a single row at the centre.
void EditorWaveform::paintPeaks(QPainter& painter, const QList<Lane>& lanes, double scale,
                                const QList<QPair<int, int>>& spans)
{
    // With piece boxes the peaks stay inside them: columns outside every box are skipped and
    // lines are cut at the box's top and bottom. This is the clip to the boxes' union without
    // a clip path, which would cost more than the whole paint.
    const int right = width() - kRightMargin;
    // Opaque one-pixel columns as rectangles: the raster engine fills those directly, where
    // antialiased lines would each go through its span blending.
    QList<QVector<QRect>> columns(lanes.size());
    int span = 0;
    for (int x = timelineLeft(); x <= right; ++x) {
        if (!spans.isEmpty()) {
            while (span < spans.size() && x > spans.at(span).second)
                ++span;
            if (span >= spans.size())
                break;
            if (x < spans.at(span).first)
                continue;
        }
        const int bucket = bucketAtTime(timeAtX(x));
        const bool flat =
            bucket < 0 || bucket >= peaks.maximums.size() || bucket >= peaks.minimums.size();
        const int high = flat ? 0 : int(std::lround(scale * peaks.maximums.at(bucket)));
        const int low = flat ? 0 : int(std::lround(scale * peaks.minimums.at(bucket)));
        for (int i = 0; i < lanes.size(); ++i) {
            const Lane& lane = lanes.at(i);
            const int y0 = std::max(lane.centre - high, lane.clipTop);
            const int y1 = std::min(lane.centre - low, lane.clipBottom - 1);
            if (y0 <= y1)
                columns[i].append(QRect(x, y0, 1, y1 - y0 + 1));
        }
    }
    // All columns of one lane are filled together with that lane's colour.
    for (int i = 0; i < lanes.size(); ++i) {
        for (const QRect& column : columns.at(i))
            painter.fillRect(column, lanes.at(i).colour);
    }
}

// Layers are painted from back to front, so later steps cover earlier ones: boxes, selection tint,
// peaks, letters, fades, selection frame, playhead, piece frames and tags. The white cut strips
// come last and cover everything at the boundaries.
void EditorWaveform::paintMain(QPainter& painter)
{
    const int w = width();
    const int left = timelineLeft();
    const int right = w - kRightMargin;
    const int top = laneTop();
    const int bottom = laneBottom();
    const int lane = (bottom - top) / 2;
    const bool boxes = pieces.size() >= 2;
    const QFont base = painter.font();

    // Ruler.
    if (editedDuration > 0) {
        const qint64 step = rulerStepMs(editedDuration);
        painter.setFont(smallFont(base, false));
        // In a narrow canvas, or for a long recording, the ticks stand closer than their
        // labels are wide: a label that would run into the one before is left out (the tick
        // stays).
        int labelsEndX = std::numeric_limits<int>::min();
        // Ticks are always drawn; only their labels may be skipped.
        for (qint64 t = 0; t <= editedDuration; t += step) {
            const int x = xForTime(t);
            painter.setPen(QPen(kRulerTick, 1));
            painter.drawLine(x, top - 7, x, top - 2);
            painter.setPen(kRulerText);
            // A mark at the very end keeps its whole label inside the view ("30:00", not
            // "30:0"): the label moves in from the edge.
            const QString label = rulerLabel(t);
            const int labelPx = painter.fontMetrics().horizontalAdvance(label);
            // The label centre is kept at least half a label from both edges. A 30 px label on a
            // 600 px canvas centres between x 16 and 583, so a tick at 592 has its label drawn at
            // 583.
            const int centre = std::clamp(x, labelPx / 2 + 1, std::max(labelPx / 2 + 1, width() - labelPx / 2 - 2));
            // labelsEndX is the right end of the last drawn label; a label starting within 6 px of
            // it is skipped.
            if (centre - labelPx / 2 < labelsEndX + kRulerLabelGapPx)
                continue;
            labelsEndX = centre + (labelPx + 1) / 2;
            painter.drawText(QRect(QPoint(centre - 30, 4), QPoint(centre + 29, 19)), Qt::AlignCenter,
                             label);
        }
    }

    painter.setPen(QPen(kLaneDivider, 1));
    // The divider runs along the midline between the upper and lower lanes.
    painter.drawLine(left, top + lane, right, top + lane);

    // Level marks. They are numbers on the waveform's scale, which runs left to right in every
    // language: in a right-to-left layout the bidi rules would show "-6" as "6-".
    const Qt::LayoutDirection direction = painter.layoutDirection();
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(smallFont(base, false));
    painter.setPen(kLevelText);
    for (const TextPlacement& mark : levelMarks())
        painter.drawText(mark.box, mark.flags, mark.text);
    painter.setLayoutDirection(direction);

    // Piece boxes, one per lane.
    QList<QRect> upperBoxes;
    QList<QRect> lowerBoxes;
    if (boxes) {
        for (int i = 0; i < pieces.size(); ++i) {
            const QRect span = pieceBox(i, 5);
            // Each box is 4 px shorter than its lane, and the lower one starts 4 px below the
            // midline, leaving an 8 px gap around the divider.
            upperBoxes.append(QRect(span.left(), top, span.width(), lane - 4));
            lowerBoxes.append(QRect(span.left(), top + lane + 4, span.width(), lane - 4));
        }
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < pieces.size(); ++i) {
            // The selected piece gets a stronger tint; the others alternate between two faint
            // tints by index.
            const QColor fill = i == selectedPiece ? QColor(37, 99, 235, 34)
                                : i % 2 == 1        ? QColor(139, 92, 246, 9)
                                                    : QColor(59, 130, 246, 10);
            if (upperBoxes.at(i).width() < 1)
                continue; // a piece narrower than its insets has no box to draw
            painter.setBrush(fill);
            painter.drawRoundedRect(upperBoxes.at(i), 7, 7);
            painter.drawRoundedRect(lowerBoxes.at(i), 7, 7);
        }
    }

    const int xs = xForTime(selectionStart);
    const int xe = xForTime(selectionEnd);
    if (xs < xe)
        fillTranslucent(painter, QRect(QPoint(xs, top), QPoint(xe - 1, bottom - 1)), QColor(59, 130, 246, 26));

    if (!peaks.maximums.isEmpty() && !peaks.minimums.isEmpty()) {
        // Both lanes share their pieces' x ranges, so the upper boxes' spans clip the lower lane
        // too.
        QList<QPair<int, int>> spans;
        for (const QRect& box : upperBoxes)
            spans.append({box.left(), box.left() + box.width()});
        // Each lane's centre is a quarter of the drawing height below its top, the middle of its
        // half. Peaks are clipped to the boxes when boxes exist, and otherwise to the widget.
        const QList<Lane> lanes = {
            {top + (bottom - top) / 4, boxes ? top : 0, boxes ? top + lane - 4 : height(), kUpperPeak},
            {top + lane + (bottom - top) / 4, boxes ? top + lane + 4 : 0,
             boxes ? bottom : height(), kLowerPeak},
        };
        // At amplitude 1 with lane 191, a peak value of 1.0 reaches lround(0.42 × 191) = 80 px
        // from its centre.
        paintPeaks(painter, lanes, amplitude * 0.42 * lane, spans);
    }

    // Channel letters.
    painter.setFont(smallFont(base, true));
    painter.setPen(kLetters);
    for (const TextPlacement& letter : channelLetters())
        painter.drawText(letter.box, letter.flags, letter.text);

    // Fades.
    qint64 start = 0;
    for (const EditorSegment& piece : pieces) {
        const qint64 end = start + piece.lengthMs();
        if (piece.fadeInSeconds > 0.0) {
            const int a = xForTime(start);
            const int b = std::max(
                xForTime(std::min(end, start + std::llround(piece.fadeInSeconds * 1000.0))), a + 1);
            fillTranslucent(painter, QRect(QPoint(a, top), QPoint(b, bottom - 1)), QColor(16, 185, 129, 28));
            painter.setPen(QPen(QColor(0x10, 0xB9, 0x81), 1.4));
            painter.drawLine(a, bottom - 1, b, top);
        }
        // A fade-out mirrors the fade-in: it ends at the piece end, is at least 1 px wide, and its
        // line falls to the bottom right.
        if (piece.fadeOutSeconds > 0.0) {
            const int b = xForTime(end);
            const int a = std::min(
                xForTime(std::max(end - std::llround(piece.fadeOutSeconds * 1000.0), start)), b - 1);
            fillTranslucent(painter, QRect(QPoint(a, top), QPoint(b, bottom - 1)), QColor(245, 158, 11, 28));
            painter.setPen(QPen(QColor(0xF5, 0x9E, 0x0B), 1.4));
            painter.drawLine(a, top, b, bottom - 1);
        }
        start = end;
    }

    // Selection frame with its corner squares.
    if (xs < xe) {
        painter.setPen(QPen(kSelectionFrame, 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(xs, top), QPoint(xe - 1, bottom - 1)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kSelectionSquares);
        for (const QPoint corner : {QPoint(xs, top), QPoint(xe - 1, top), QPoint(xs, bottom - 1),
                                    QPoint(xe - 1, bottom - 1)})
            painter.drawRoundedRect(QRect(corner.x() - 5, corner.y() - 5, 10, 10), 2, 2);
    }

    // Playhead.
    const int xp = playheadMarkerX();
    painter.setPen(QPen(kPlayhead, 1.6));
    painter.drawLine(xp, top - 2, xp, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPlayhead);
    const QPoint head[] = {QPoint(xp - 5, top - 9), QPoint(xp + 5, top - 9), QPoint(xp, top - 2)};
    painter.drawPolygon(head, 3);

    if (boxes) {
        // Piece frames.
        painter.setBrush(Qt::NoBrush);
        for (int i = 0; i < pieces.size(); ++i) {
            // While a piece is being moved, its drop target gets a dashed frame, which takes
            // precedence over the selected piece's solid frame.
            if (dragMode == DragPiece && dragMoved && i == dropTarget)
                painter.setPen(QPen(kAccent, 2.4, Qt::DashLine));
            else if (i == selectedPiece)
                painter.setPen(QPen(kAccent, 2));
            else
                painter.setPen(QPen(i % 2 == 1 ? QColor(0xC8, 0xB5, 0xF7) : QColor(0x7F, 0xB2, 0xFF), 1.2));
            if (upperBoxes.at(i).width() < 1)
                continue;
            painter.drawRoundedRect(upperBoxes.at(i), 7, 7);
            painter.drawRoundedRect(lowerBoxes.at(i), 7, 7);
        }

        // Piece labels.
        painter.setFont(smallFont(base, true));
        for (int i = 0; i < pieces.size(); ++i) {
            const QRect box = upperBoxes.at(i);
            // A tag is drawn only when the box is wider than 71 px. It is at most 78 px wide and
            // leaves 14 px of box, and one copy goes in each lane.
            if (box.width() <= 71)
                continue;
            const bool selected = i == selectedPiece;
            const bool odd = i % 2 == 1;
            const QColor frame = selected ? kAccent : odd ? QColor(0xC8, 0xB5, 0xF7) : QColor(0x7F, 0xB2, 0xFF);
            const QColor fill = selected ? QColor(219, 234, 254, 245)
                                : odd    ? QColor(248, 245, 255, 235)
                                         : QColor(239, 246, 255, 235);
            const QColor text = selected ? QColor(0x07, 0x58, 0xD1)
                                : odd    ? QColor(0x5B, 0x3D, 0xB5)
                                         : QColor(0x0B, 0x5F, 0xD7);
            const int tagWidth = std::min(box.width() - 14, 78);
            const QString label = tr("Segment %1").arg(i + 1);
            for (const int tagTop : {top + 7, top + lane + 11}) {
                const QRect tag(box.left() + 8, tagTop, tagWidth, 21);
                painter.setPen(QPen(frame, 1));
                painter.setBrush(fill);
                painter.drawRoundedRect(tag, 5, 5);
                painter.setPen(text);
                painter.drawText(tag, Qt::AlignCenter, label);
            }
        }

        // Cut markers at the boundaries.
        const QPixmap icon = cutIcon(12);
        qint64 boundary = 0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(kAccent);
        for (int i = 0; i + 1 < pieces.size(); ++i) {
            boundary += pieces.at(i).lengthMs();
            const int xb = xForTime(boundary);
            painter.fillRect(QRect(QPoint(xb - 4, top), QPoint(xb + 3, bottom - 1)), Qt::white);
            painter.drawEllipse(QRect(xb - 10, top - 24, 20, 20));
            const QPoint pointer[] = {QPoint(xb - 5, top - 7), QPoint(xb + 5, top - 7), QPoint(xb, top)};
            painter.drawPolygon(pointer, 3);
            painter.drawPixmap(QPoint(xb - 6, top - 20), icon);
        }
    }

    // Without peaks a hint replaces the waveform, drawn last over any boxes.
    if (peaks.maximums.isEmpty() || peaks.minimums.isEmpty()) {
        painter.setFont(base);
        painter.setPen(kHint);
        painter.drawText(QRect(QPoint(left, top), QPoint(w - 9, bottom - 1)), Qt::AlignCenter,
                         tr("Waveform preview"));
    }
}

// One lane centred between top and bottom, peaks at a fixed 0.4 of the lane height, and cut
// markers along the bottom edge.
void EditorWaveform::paintOverview(QPainter& painter)
{
    const int w = width();
    const int h = height();
    const int left = timelineLeft();
    const int top = laneTop();
    const int bottom = laneBottom();
    const int centre = (top + bottom) / 2;
    const bool boxes = pieces.size() >= 2;
    const QFont base = painter.font();

    painter.setPen(QPen(kOverviewBorder, 1));
    painter.setBrush(kOverviewFill);
    painter.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 8, 8);

    QList<QRect> pieceBoxes;
    if (boxes) {
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < pieces.size(); ++i) {
            const QRect span = pieceBox(i, 4);
            pieceBoxes.append(QRect(span.left(), top, span.width(), bottom - top));
            if (pieceBoxes.last().width() < 1)
                continue;
            painter.setBrush(i % 2 == 1 ? QColor(139, 92, 246, 10) : QColor(59, 130, 246, 12));
            painter.drawRoundedRect(pieceBoxes.last(), 6, 6);
        }
    }

    if (!peaks.maximums.isEmpty() && !peaks.minimums.isEmpty()) {
        QList<QPair<int, int>> spans;
        for (const QRect& box : pieceBoxes)
            spans.append({box.left(), box.left() + box.width()});
        paintPeaks(painter, {{centre, top, bottom, kOverviewPeak}},
                   0.4 * (bottom - top), spans);
    }

    const int xs = xForTime(selectionStart);
    const int xe = xForTime(selectionEnd);
    painter.setPen(QPen(kSelectionFrame, 1.2));
    painter.setBrush(QColor(59, 130, 246, 30));
    // Unlike the main canvas, the selection here is always drawn, at least 1 px wide, so an empty
    // selection still shows where it is. The grab bars at both edges follow it.
    painter.drawRoundedRect(QRect(xs, top, std::max(xe - xs, 1), bottom - top), 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSelectionSquares);
    painter.drawRoundedRect(QRect(xs - 3, centre - 12, 6, 24), 3, 3);
    painter.drawRoundedRect(QRect(xe - 3, centre - 12, 6, 24), 3, 3);

    if (boxes) {
        painter.setBrush(Qt::NoBrush);
        for (int i = 0; i < pieces.size(); ++i) {
            if (pieceBoxes.at(i).width() < 1)
                continue;
            painter.setPen(QPen(i % 2 == 1 ? QColor(0xB9, 0xA0, 0xF2) : QColor(0x67, 0xA4, 0xFF), 1.1));
            painter.drawRoundedRect(pieceBoxes.at(i), 6, 6);
        }
        const QPixmap icon = cutIcon(10);
        qint64 boundary = 0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(kAccent);
        for (int i = 0; i + 1 < pieces.size(); ++i) {
            boundary += pieces.at(i).lengthMs();
            const int xb = xForTime(boundary);
            // The boundary strips are painted in the strip's background colour.
            painter.fillRect(QRect(QPoint(xb - 3, top), QPoint(xb + 2, bottom - 1)), kOverviewFill);
            painter.drawEllipse(QRect(xb - 8, bottom - 16, 16, 16));
            painter.drawPixmap(QPoint(xb - 5, bottom - 13), icon);
        }
    }

    // The tag is as wide as its word in the language shown ("Übersicht" is longer than
    // "Overview").
    const QFont tagFont = smallFont(base, true);
    const QString tag = tr("Overview");
    const int tagTextPx = QFontMetrics(tagFont).horizontalAdvance(tag);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    // The backing is at least 58 px wide and grows to the text width plus 12.
    painter.drawRoundedRect(QRect(left + 6, top + 3, std::max(58, tagTextPx + 12), 17), 4, 4);
    painter.setFont(tagFont);
    painter.setPen(kLetters);
    painter.drawText(QRect(left + 11, top + 3, tagTextPx + 2, 17), Qt::AlignLeft | Qt::AlignVCenter,
                     tag);
}

} // namespace ov
