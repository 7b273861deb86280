#pragma once

#include "EditorSegment.h"
#include "WaveformData.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace ov {

// The drawing and mouse surface of the Audio Editor: the whole edited timeline drawn from
// the source peaks through the edit list, with ruler, lanes, pieces, fades, selection and
// playhead (main canvas), or as a compact strip whose selection moves as a block (overview).
// It never changes the edit list: gestures are reported through the callbacks the page
// installs, and a callback left empty is skipped. Times are ms of the edited timeline.
class EditorWaveform : public QWidget
{
    Q_OBJECT

public:
    enum DragMode {
        DragNone = 0,
        DragSelectionStart = 1,
        DragSelectionEnd = 2,
        DragPlayhead = 3,
        DragSelectionBlock = 4,
        DragPiece = 5,
    };

    std::function<void(qint64 startMs, qint64 endMs)> onSelectionChanged;
    std::function<void(qint64 positionMs)> onSeekRequested;
    std::function<void(int index)> onPieceSelected;
    std::function<void(int from, int to)> onPieceMoved;

    explicit EditorWaveform(bool overview, QWidget* parent = nullptr);

    void setPieces(const EditList& pieces, long long sourceDurationMs);
    // Fires no callback: the page mirrors one canvas's selection into the other with it.
    void setSelection(long long startMs, long long endMs);
    void setWaveform(const ov::WaveformData& data);
    // Back to the empty state; the amplitude stays.
    void clear();
    void setPlayhead(long long positionMs);
    void setAmplitude(double amplitude);

    qint64 selectionStartMs() const { return selectionStart; }
    qint64 selectionEndMs() const { return selectionEnd; }
    qint64 playheadMs() const { return playhead; }
    qint64 editedDurationMs() const { return editedDuration; }
    qint64 sourceDurationMs() const { return sourceDuration; }
    const EditList& currentPieces() const { return pieces; }
    double currentAmplitude() const { return amplitude; }
    bool isOverview() const { return overview; }
    // The piece whose range equals the selection exactly, else -1.
    int selectedPieceIndex() const { return selectedPiece; }
    int dropTargetIndex() const { return dropTarget; }
    int currentDragMode() const { return dragMode; }

    // Geometry of the timeline in widget pixels.
    int timelineLeft() const;
    int usableWidth() const;
    int laneTop() const;
    int laneBottom() const;
    int xForTime(qint64 ms) const;
    qint64 timeAtX(int x) const;
    // Where the playhead marker is drawn: beside a selection handle it stands aside.
    int playheadMarkerX() const;
    // The piece under edited time `ms`, the last piece also taking its own end; -1 if none.
    int pieceAtTime(qint64 ms) const;
    // Peak bucket drawn at edited time `ms`; -1 for a column of silence.
    int bucketAtTime(qint64 ms) const;

    // Where the main canvas draws the level marks of its scale and its channel letters: each
    // text's own bounds. Empty on the overview, which has neither.
    QList<QRect> levelMarkBounds() const;
    QList<QRect> channelLetterBounds() const;

    // Tick spacing of the ruler for an edited duration, and a tick's "mm:ss" label.
    static qint64 rulerStepMs(qint64 editedDurationMs);
    static QString rulerLabel(qint64 ms);

    // The main canvas asks for its full height and gives way down to a smaller one in a
    // short window; the overview strip keeps its height.
    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct TextPlacement
    {
        QRect box;
        int flags;
        QString text;
    };
    QList<TextPlacement> levelMarks() const;
    QList<TextPlacement> channelLetters() const;
    void recomputeSelectedPiece();
    bool inHandleBand(int y) const;
    bool inPieceBand(int y) const;
    int nearestPieceCentre(int x) const;
    QRect pieceBox(int index, int inset) const;
    QPixmap cutIcon(int size) const;
    void paintMain(QPainter& painter);
    void paintOverview(QPainter& painter);
    struct Lane
    {
        int centre;
        int clipTop;
        int clipBottom;
        QColor colour;
    };
    void paintPeaks(QPainter& painter, const QList<Lane>& lanes, double scale,
                    const QList<QPair<int, int>>& spans);

    WaveformData peaks;
    EditList pieces;
    qint64 sourceDuration = 0;
    qint64 editedDuration = 0;
    qint64 selectionStart = 0;
    qint64 selectionEnd = 0;
    qint64 playhead = 0;
    double amplitude = 1.0;
    bool overview = false;
    int dragMode = DragNone;
    int dragOffset = 0;
    int selectedPiece = -1;
    int draggedPiece = -1;
    int dropTarget = -1;
    int pressX = 0;
    bool dragMoved = false;
    mutable QPixmap cutIconCache; // the white cut icon at the size last drawn
};

} // namespace ov
