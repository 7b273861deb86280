/*
 * Walks the edit list with a running start, so each piece covers [start, start + length) of the
 * edited timeline. Where a range boundary falls inside a piece, it copies the piece cut to the
 * part inside or outside the range. reshape moves a source piece's window or shortens a silence.
 */
#include "EditRanges.h"

#include <algorithm>

namespace ov {

namespace {

// Gives the copy `piece` the length `lengthMs`, starting `offsetMs` into the original.
void reshape(EditorSegment* piece, qint64 offsetMs, qint64 lengthMs)
{
    // A silence has only a duration; a source piece's window moves forward by offsetMs.
    if (piece->silence) {
        piece->silenceDurationMs = lengthMs;
    } else {
        piece->startMs += offsetMs;
        piece->endMs = piece->startMs + lengthMs;
    }
}

} // namespace

EditList extractRange(const EditList& segments, qint64 fromMs, qint64 toMs)
{
    EditList result;
    qint64 start = 0;
    for (const EditorSegment& piece : segments) {
        const qint64 length = piece.lengthMs();
        const qint64 end = start + length;
        // s..t is the overlap of piece and range: a piece on 2000–6000 and the range 3000–10000
        // give 3000–6000, a copy starting 1000 ms into the piece.
        const qint64 s = std::max(fromMs, start);
        const qint64 t = std::min(end, toMs);
        if (s < t) {
            EditorSegment copy = piece;
            reshape(&copy, s - start, t - s);
            const double keptSeconds = double(t - s) / 1000.0;
            // A fade-in survives only if the piece's start lies in the range, and a fade-out only
            // if its end does.
            copy.fadeInSeconds = start < fromMs ? 0.0 : std::min(piece.fadeInSeconds, keptSeconds);
            copy.fadeOutSeconds =
                t - start == length ? std::min(piece.fadeOutSeconds, keptSeconds) : 0.0;
            result.append(copy);
        }
        start = end;
    }
    return result;
}

EditList removeRange(const EditList& segments, qint64 fromMs, qint64 toMs)
{
    EditList result;
    qint64 start = 0;
    for (const EditorSegment& piece : segments) {
        const qint64 length = piece.lengthMs();
        const qint64 end = start + length;
        // A piece wholly before the range keeps its full length and both fades.
        const qint64 leftEnd = std::min(end, fromMs);
        if (leftEnd > start) {
            const qint64 kept = leftEnd - start;
            EditorSegment left = piece;
            reshape(&left, 0, kept);
            left.fadeInSeconds = std::min(piece.fadeInSeconds, double(kept) / 1000.0);
            left.fadeOutSeconds =
                kept == length ? std::min(piece.fadeOutSeconds, double(kept) / 1000.0) : 0.0;
            result.append(left);
        }
        const qint64 rightStart = std::max(start, toMs);
        if (rightStart < end) {
            const qint64 skipped = rightStart - start;
            const qint64 kept = length - skipped;
            EditorSegment right = piece;
            reshape(&right, skipped, kept);
            // A right part that begins at the range's end loses its fade-in; a piece wholly after
            // the range keeps its fade-in.
            right.fadeInSeconds =
                start < toMs ? 0.0 : std::min(piece.fadeInSeconds, double(kept) / 1000.0);
            right.fadeOutSeconds = std::min(piece.fadeOutSeconds, double(kept) / 1000.0);
            result.append(right);
        }
        start = end;
    }
    return result;
}

qint64 totalLength(const EditList& segments)
{
    qint64 total = 0;
    for (const EditorSegment& piece : segments)
        total += piece.lengthMs();
    return total;
}

qint64 runningStartMs(const EditList& segments, int index)
{
    qint64 start = 0;
    // An index past the end gives the total.
    for (int i = 0; i < index && i < segments.size(); ++i)
        start += segments.at(i).lengthMs();
    return start;
}

QString formatEditorTime(qint64 ms)
{
    const qint64 value = std::max<qint64>(ms, 0);
    const QLatin1Char zero('0');
    // e.g. 125430 ms gives 02:05.43 and 3725000 ms gives 62:05.00.
    return QStringLiteral("%1:%2.%3")
        .arg(value / 60000, 2, 10, zero)
        .arg((value / 1000) % 60, 2, 10, zero)
        .arg((value % 1000) / 10, 2, 10, zero);
}

} // namespace ov
