#pragma once

#include "EditorJob.h"

#include <QStringList>

namespace ov {

// Turns one render of an edit list into ffmpeg's arguments: one filter chain per piece
// (a range of the one input, or silence), joined by concat, encoded within what the
// encoder accepts.
class EditorCommandBuilder
{
public:
    // Never fails: a job without usable pieces renders 1 ms of its range.
    static QStringList build(const ov::EditorJob& job);
    // The pieces' total length, else the range's length: what progress is measured against.
    static qint64 expectedDurationMs(const ov::EditorJob& job);
    // The filter graph alone, and the label of its output ("s0" or "cat").
    static QString filterGraph(const ov::EditorJob& job, QString* outputLabel = nullptr);
};

} // namespace ov
