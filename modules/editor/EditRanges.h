#pragma once

#include "EditorSegment.h"

namespace ov {

// The part of the timeline of `segments` from `fromMs` to `toMs`: pieces cut at the range
// ends, a fade lost where its end of the piece is cut off and shortened to what is left
// elsewhere. Pieces that only touch the range, and pieces of length 0, are not part of it.
EditList extractRange(const EditList& segments, qint64 fromMs, qint64 toMs);
// The timeline without the part from `fromMs` to `toMs`; a piece that holds the whole range
// leaves a left and a right part, in that order.
EditList removeRange(const EditList& segments, qint64 fromMs, qint64 toMs);
// Sum of the pieces' lengths: the edited duration.
qint64 totalLength(const EditList& segments);
// Where piece `index` begins on the edited timeline (the sum of the lengths before it).
qint64 runningStartMs(const EditList& segments, int index);
// "mm:ss.hh" with whole minutes that do not wrap at 60 and truncated hundredths; negative
// values count as 0.
QString formatEditorTime(qint64 ms);

} // namespace ov
