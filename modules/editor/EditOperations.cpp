/*
 * Each command is a pure function from an EditState to an EditOutcome, built on the range helpers.
 * extractRange and removeRange cut the list at timeline positions, joined puts the parts back in
 * order, and edited stores the new list with the selection and playhead clamped to its total.
 * Commands that rebuild the whole view go through editedWhole. Those that end on one piece then
 * call selectPiece, which replaces the selection that edited set.
 */
#include "EditOperations.h"

#include "EditRanges.h"

#include <algorithm>
#include <cmath>

namespace ov::EditOperations {

namespace {

// Used wherever a command leaves the list alone: listChanged stays false and currentRow stays -1,
// so the page records no snapshot.
EditOutcome unchanged(const EditState& state)
{
    EditOutcome outcome;
    outcome.state = state;
    return outcome;
}

// The new list with the selection it asks for, clamped the way the page applies a list.
EditOutcome edited(const EditState& before, EditList segments, qint64 selectionStartMs,
                   qint64 selectionEndMs)
{
    // The selection is clamped so that 0 <= start <= end <= total. For example, asking for
    // 4000–9000 on a list now 6000 ms long gives 4000–6000, and 7000–9000 gives 6000–6000.
    EditOutcome outcome;
    outcome.listChanged = true;
    outcome.state = before;
    outcome.state.segments = std::move(segments);
    const qint64 total = totalLength(outcome.state.segments);
    const qint64 start = std::max<qint64>(std::min(selectionStartMs, total), 0);
    outcome.state.selectionStartMs = start;
    outcome.state.selectionEndMs = std::max(std::min(selectionEndMs, total), start);
    outcome.state.playheadMs = std::clamp<qint64>(before.playheadMs, 0, total);
    return outcome;
}

EditOutcome editedWhole(const EditState& before, EditList segments)
{
    const qint64 total = totalLength(segments);
    EditOutcome outcome = edited(before, std::move(segments), 0, total);
    outcome.selectsWholeTimeline = true;
    return outcome;
}

// The range of piece `index` selected, as the segment list's row handler does it.
void selectPiece(EditOutcome* outcome, int index)
{
    const EditList& segments = outcome->state.segments;
    const qint64 start = runningStartMs(segments, index);
    outcome->state.selectionStartMs = start;
    outcome->state.selectionEndMs = start + segments.at(index).lengthMs();
    outcome->currentRow = index;
}

EditList joined(const EditList& a, const EditList& b, const EditList& c)
{
    EditList result = a;
    result.append(b);
    result.append(c);
    return result;
}

} // namespace

EditOutcome selectAll(const EditState& state)
{
    EditOutcome outcome = unchanged(state);
    outcome.state.selectionStartMs = 0;
    outcome.state.selectionEndMs = totalLength(state.segments);
    return outcome;
}

EditOutcome copy(const EditState& state)
{
    EditOutcome outcome = unchanged(state);
    if (state.hasSelection())
        outcome.state.clipboard =
            extractRange(state.segments, state.selectionStartMs, state.selectionEndMs);
    return outcome;
}

EditOutcome cut(const EditState& state)
{
    if (!state.hasSelection())
        return unchanged(state);
    EditOutcome outcome = deleteSelection(state);
    // The clipboard is cut from the list before the deletion, which state still holds.
    outcome.state.clipboard =
        extractRange(state.segments, state.selectionStartMs, state.selectionEndMs);
    return outcome;
}

EditOutcome deleteSelection(const EditState& state)
{
    if (!state.hasSelection())
        return unchanged(state);
    EditList rest = removeRange(state.segments, state.selectionStartMs, state.selectionEndMs);
    // The caret goes where the selection began, at most at the new end; e.g. deleting 3000–5000
    // from a 5000 ms list leaves 3000 ms with the caret at 3000.
    const qint64 point = std::max<qint64>(std::min(state.selectionStartMs, totalLength(rest)), 0);
    return edited(state, std::move(rest), point, point);
}

EditOutcome paste(const EditState& state)
{
    if (state.clipboard.isEmpty())
        return unchanged(state);
    const bool replace = state.hasSelection();
    const EditList base = replace
        ? removeRange(state.segments, state.selectionStartMs, state.selectionEndMs)
        : state.segments;
    const qint64 baseTotal = totalLength(base);
    // Without a selection the point is the playhead, clamped to the base; a playhead at 7000 in a
    // 5000 ms list pastes at the end.
    const qint64 point =
        std::clamp<qint64>(replace ? state.selectionStartMs : state.playheadMs, 0, baseTotal);
    EditList result = joined(extractRange(base, 0, point), state.clipboard,
                             extractRange(base, point, baseTotal));
    // e.g. a 2000 ms clipboard pasted at 1000 gives the selection 1000–3000.
    return edited(state, std::move(result), point, point + totalLength(state.clipboard));
}

EditOutcome trim(const EditState& state)
{
    // An empty selection extracts no pieces and the command does nothing; otherwise only the
    // selected part is kept, and it is selected whole.
    EditList kept = extractRange(state.segments, state.selectionStartMs, state.selectionEndMs);
    if (kept.isEmpty())
        return unchanged(state);
    return editedWhole(state, std::move(kept));
}

EditOutcome split(const EditState& state)
{
    if (state.segments.isEmpty())
        return unchanged(state);
    const qint64 total = totalLength(state.segments);
    // A playhead past the end counts as the end; a point at 0 or at the end would leave an empty
    // part and is refused.
    const qint64 point = std::min(state.playheadMs, total);
    if (point < 1 || point >= total)
        return unchanged(state);

    EditList result = state.segments;
    qint64 start = 0;
    for (int i = 0; i < result.size(); ++i) {
        const EditorSegment piece = result.at(i);
        const qint64 length = piece.lengthMs();
        const qint64 end = start + length;
        if (end == point)
            return unchanged(state); // on a boundary between pieces
        if (start < point && point < end) {
            // e.g. a 4000 ms piece that begins at 2000 on the timeline, split at 3000, gives
            // offset 1000: parts of 1000 and 3000 ms.
            const qint64 offset = point - start;
            EditorSegment first = piece;
            EditorSegment second = piece;
            // A silence splits its duration; a source piece splits its window, so the second part
            // starts offset ms later in the source.
            if (piece.silence) {
                first.silenceDurationMs = offset;
                second.silenceDurationMs = length - offset;
            } else {
                first.endMs = first.startMs + offset;
                second.startMs = piece.startMs + offset;
            }
            // The fade-in stays with the first part and the fade-out with the second, each cut to
            // its part's length; the new cut gets no fade on either side.
            first.fadeInSeconds = std::min(piece.fadeInSeconds, double(offset) / 1000.0);
            first.fadeOutSeconds = 0.0;
            second.fadeInSeconds = 0.0;
            second.fadeOutSeconds = std::min(piece.fadeOutSeconds, double(length - offset) / 1000.0);
            result[i] = first;
            result.insert(i + 1, second);
            return edited(state, std::move(result), point, point);
        }
        start = end;
    }
    return unchanged(state);
}

EditOutcome adjustSelection(const EditState& state, double volume, double fadeInSeconds,
                            double fadeOutSeconds)
{
    const qint64 s = state.selectionStartMs;
    const qint64 e = state.selectionEndMs;
    // The selected range becomes pieces of its own, changed here and joined back between the
    // untouched parts.
    EditList middle = extractRange(state.segments, s, e);
    if (middle.isEmpty())
        return unchanged(state);
    if (volume >= 0.0) {
        for (EditorSegment& piece : middle)
            piece.volume = volume;
    }
    // e.g. a 2.0 s fade-in on a first piece of 1500 ms is limited to 1.5 s, and the later selected
    // pieces lose their fade-ins.
    if (fadeInSeconds >= 0.0) {
        for (EditorSegment& piece : middle)
            piece.fadeInSeconds = 0.0;
        middle.first().fadeInSeconds =
            std::min(fadeInSeconds, double(middle.first().lengthMs()) / 1000.0);
    }
    if (fadeOutSeconds >= 0.0) {
        for (EditorSegment& piece : middle)
            piece.fadeOutSeconds = 0.0;
        middle.last().fadeOutSeconds =
            std::min(fadeOutSeconds, double(middle.last().lengthMs()) / 1000.0);
    }
    // The outer parts come from extractRange too, so the piece before the selection loses its
    // fade-out at the cut and the piece after it loses its fade-in.
    const qint64 total = totalLength(state.segments);
    EditList result = joined(extractRange(state.segments, 0, s), middle,
                             extractRange(state.segments, e, total));
    return edited(state, std::move(result), s, e);
}

EditOutcome mute(const EditState& state)
{
    return adjustSelection(state, 0.0, -1.0, -1.0);
}

EditOutcome insertSilence(const EditState& state, qint64 durationMs)
{
    const qint64 total = totalLength(state.segments);
    const qint64 point = std::clamp<qint64>(state.playheadMs, 0, total);
    EditorSegment silence;
    silence.silence = true;
    silence.silenceDurationMs = durationMs;
    EditList result = joined(extractRange(state.segments, 0, point), {silence},
                             extractRange(state.segments, point, total));
    return edited(state, std::move(result), point, point + durationMs);
}

EditOutcome duplicateSegment(const EditState& state, int row)
{
    if (row < 0 || row >= state.segments.size())
        return unchanged(state);
    EditList result = state.segments;
    result.insert(row + 1, result.at(row));
    EditOutcome outcome = editedWhole(state, std::move(result));
    selectPiece(&outcome, row + 1);
    return outcome;
}

EditOutcome deleteSegment(const EditState& state, int row)
{
    if (row < 0 || row >= state.segments.size())
        return unchanged(state);
    EditList result = state.segments;
    result.removeAt(row);
    // e.g. deleting row 2 of three pieces leaves row 1 current; deleting the only piece gives -1.
    EditOutcome outcome = editedWhole(state, std::move(result));
    // The rebuilt list keeps this row current already, so no row handler selects it.
    outcome.currentRow = std::min(int(outcome.state.segments.size()) - 1, row);
    return outcome;
}

EditOutcome moveSegment(const EditState& state, int row, int delta)
{
    const int target = row + delta;
    // delta is the step in rows, -1 and 1 from the arrow buttons; a move off either end or by 0 is
    // refused.
    if (row < 0 || row >= state.segments.size() || target < 0 || target >= state.segments.size()
        || target == row)
        return unchanged(state);
    EditList result = state.segments;
    result.move(row, target);
    EditOutcome outcome = editedWhole(state, std::move(result));
    selectPiece(&outcome, target);
    return outcome;
}

EditOutcome movePiece(const EditState& state, int from, int to)
{
    const int count = int(state.segments.size());
    if (from < 0 || to < 0 || from >= count || to >= count || from == to)
        return unchanged(state);
    EditList result = state.segments;
    result.move(from, to);
    // Unlike moveSegment, the selection is not reset to the whole timeline first; it is clamped
    // and then replaced by the moved piece's range.
    EditOutcome outcome =
        edited(state, std::move(result), state.selectionStartMs, state.selectionEndMs);
    selectPiece(&outcome, to);
    return outcome;
}

EditOutcome seek(const EditState& state, qint64 ms)
{
    EditOutcome outcome = unchanged(state);
    outcome.state.playheadMs = std::clamp<qint64>(ms, 0, totalLength(state.segments));
    return outcome;
}

qint64 silenceDurationMs(double seconds)
{
    return std::llround(seconds * 1000.0);
}

} // namespace ov::EditOperations
