#pragma once

#include "EditorSegment.h"

#include <QList>

namespace ov {

// Snapshots of the edit list behind Undo and Redo, oldest first. Every push appends, also
// when the list did not change, and drops the steps that Redo could still have restored.
// There is no depth limit: the lists are implicitly shared, so a snapshot copies no piece.
class EditHistory
{
public:
    void push(const EditList& segments);
    void clear();

    bool canUndo() const { return index > 0; }
    bool canRedo() const { return index >= 0 && index + 1 < snapshots.size(); }
    // Steps back or forward; false (and nothing changed) at either end.
    bool undo(EditList* segments);
    bool redo(EditList* segments);

    int currentIndex() const { return index; }
    int size() const { return int(snapshots.size()); }

private:
    QList<EditList> snapshots;
    int index = -1; // the snapshot equal to the current list
};

} // namespace ov
