/*
 * Builds EditorSegment values in one short call each and turns an EditList into one line of text,
 * so the edit tests can write tables of pieces and print readable failures.
 */
#pragma once

#include "EditorSegment.h"

#include <QStringList>

namespace ov::test {

// Short spellings of pieces for tables: src(0, 4000) is a source piece, sil(2000) a silence.
inline EditorSegment src(qint64 startMs, qint64 endMs, double fadeIn = 0.0, double fadeOut = 0.0,
                         double volume = 1.0)
{
    // Positions are in milliseconds while fades are in seconds; src never touches silence or
    // silenceDurationMs.
    EditorSegment piece;
    piece.startMs = startMs;
    piece.endMs = endMs;
    piece.fadeInSeconds = fadeIn;
    piece.fadeOutSeconds = fadeOut;
    piece.volume = volume;
    return piece;
}

inline EditorSegment sil(qint64 durationMs, double fadeIn = 0.0, double fadeOut = 0.0,
                         double volume = 1.0)
{
    // Only the silence flag and its duration are set; startMs and endMs stay as the segment was
    // constructed.
    EditorSegment piece;
    piece.silence = true;
    piece.silenceDurationMs = durationMs;
    piece.fadeInSeconds = fadeIn;
    piece.fadeOutSeconds = fadeOut;
    piece.volume = volume;
    return piece;
}

// "[src 0-4000 in1 | sil 2000]" for failure messages.
inline QString describe(const EditList& list)
{
    // Fades and volume are printed only when they differ from 0 and 1, so src(0, 4000, 1.0) prints
    // "src 0-4000 in1", and an empty list prints "[]".
    QStringList parts;
    for (const EditorSegment& piece : list) {
        QString text = piece.silence
            ? QStringLiteral("sil %1").arg(piece.silenceDurationMs)
            : QStringLiteral("src %1-%2").arg(piece.startMs).arg(piece.endMs);
        if (piece.fadeInSeconds != 0.0)
            text += QStringLiteral(" in%1").arg(piece.fadeInSeconds);
        if (piece.fadeOutSeconds != 0.0)
            text += QStringLiteral(" out%1").arg(piece.fadeOutSeconds);
        if (piece.volume != 1.0)
            text += QStringLiteral(" vol%1").arg(piece.volume);
        parts.append(text);
    }
    return QLatin1Char('[') + parts.join(QStringLiteral(" | ")) + QLatin1Char(']');
}

} // namespace ov::test
