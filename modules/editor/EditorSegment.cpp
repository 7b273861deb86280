/*
 * Gives edit pieces their timeline length and equality, the tolerant comparisons of gains and
 * fades, and the test for whether an edit list still plays the source as it is.
 */
#include "EditorSegment.h"

#include <algorithm>
#include <cmath>

namespace ov {

qint64 EditorSegment::lengthMs() const
{
    // A reversed source range, such as 5000 to 3000 ms, counts as 0 ms rather than going negative.
    return silence ? std::max<qint64>(silenceDurationMs, 0) : std::max<qint64>(endMs - startMs, 0);
}

bool EditorSegment::operator==(const EditorSegment& other) const
{
    // Fades are shifted by 1 so that 0 against 1e-13 compares 1.0 with 1.0000000000001 and counts
    // as equal.
    return startMs == other.startMs && endMs == other.endMs && silence == other.silence
           && silenceDurationMs == other.silenceDurationMs
           && EditorValues::nearlyEqual(volume, other.volume)
           && EditorValues::nearlyEqual(fadeInSeconds + 1.0, other.fadeInSeconds + 1.0)
           && EditorValues::nearlyEqual(fadeOutSeconds + 1.0, other.fadeOutSeconds + 1.0);
}

namespace EditorValues {

bool nearlyEqual(double a, double b)
{
    // When either value is 0, only an exact 0 matches.
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

bool isUnityVolume(double volume)
{
    return std::abs(volume - 1.0) * 1e12 <= std::min(std::abs(volume), 1.0);
}

} // namespace EditorValues

bool isUneditedList(const EditList& segments, qint64 sourceDurationMs)
{
    if (segments.size() != 1)
        return false;
    const EditorSegment& piece = segments.first();
    return !piece.silence && piece.startMs == 0 && piece.endMs == sourceDurationMs
           && EditorValues::isUnityVolume(piece.volume) && piece.fadeInSeconds <= 0.0
           && piece.fadeOutSeconds <= 0.0;
}

} // namespace ov
