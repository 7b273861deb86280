#pragma once

#include "EditorSegment.h"

namespace ov {

// What the edit commands work on: the list, the clipboard, the selection of the main canvas
// and the playhead, all in ms of the edited timeline.
struct EditState
{
    EditList segments;
    EditList clipboard;
    qint64 selectionStartMs = 0;
    qint64 selectionEndMs = 0;
    qint64 playheadMs = 0;

    bool hasSelection() const { return selectionStartMs < selectionEndMs; }
};

// The result of one command. `state` is what the page shows once the command is through:
// selection and playhead already clamped to the new timeline.
struct EditOutcome
{
    // The list was replaced: the page records a snapshot and brings its views in step. When
    // false the list is as it was and no snapshot is made (the clipboard or the selection
    // may still have changed).
    bool listChanged = false;
    // The command resets the selection to the whole timeline before anything else selects.
    bool selectsWholeTimeline = false;
    EditState state;
    // The segment list row to make current afterwards; -1 leaves the row to the rebuild.
    int currentRow = -1;
};

// The edit commands as pure functions: none of them touches a widget, a player or the
// history. A command whose precondition does not hold (empty selection, empty clipboard,
// row out of range, split point on a boundary) returns the state unchanged with
// `listChanged` false.
namespace EditOperations {

EditOutcome selectAll(const EditState& state);
EditOutcome copy(const EditState& state);
EditOutcome cut(const EditState& state);
EditOutcome deleteSelection(const EditState& state);
// Replaces a non-empty selection, else inserts at the playhead; the pasted part is selected.
EditOutcome paste(const EditState& state);
EditOutcome trim(const EditState& state);
// Cuts the piece under the playhead in two.
EditOutcome split(const EditState& state);
// A negative value leaves that property as it is. The selection becomes pieces of its own;
// a fade gives the whole selection one fade.
EditOutcome adjustSelection(const EditState& state, double volume, double fadeInSeconds,
                            double fadeOutSeconds);
EditOutcome mute(const EditState& state);
// A silence of `durationMs` at the playhead, selected afterwards.
EditOutcome insertSilence(const EditState& state, qint64 durationMs);
EditOutcome duplicateSegment(const EditState& state, int row);
EditOutcome deleteSegment(const EditState& state, int row);
EditOutcome moveSegment(const EditState& state, int row, int delta);
// A piece dragged on the canvas from position `from` onto position `to`.
EditOutcome movePiece(const EditState& state, int from, int to);
// The playhead at `ms`, clamped to the timeline.
EditOutcome seek(const EditState& state, qint64 ms);

// The insert-silence dialog's seconds as whole ms, halves away from zero.
qint64 silenceDurationMs(double seconds);

} // namespace EditOperations
} // namespace ov
