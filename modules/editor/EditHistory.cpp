/*
 * Moves an index over the snapshot list: push drops every step after the index and appends, while
 * undo and redo step the index and copy that snapshot out.
 */
#include "EditHistory.h"

namespace ov {

void EditHistory::push(const EditList& segments)
{
    while (snapshots.size() > index + 1)
        snapshots.removeLast();
    snapshots.append(segments);
    index = int(snapshots.size()) - 1;
}

void EditHistory::clear()
{
    snapshots.clear();
    index = -1;
}

bool EditHistory::undo(EditList* segments)
{
    if (index <= 0)
        return false;
    --index;
    *segments = snapshots.at(index);
    return true;
}

bool EditHistory::redo(EditList* segments)
{
    if (index + 1 >= snapshots.size())
        return false;
    ++index;
    *segments = snapshots.at(index);
    return true;
}

} // namespace ov
