#pragma once

#include "EditorSegment.h"

#include <QString>

namespace ov {

// What the page hands over for a preview or an export: the range of the edited timeline,
// the selection, the encoding and where the result goes, and a copy of the edit list.
struct EditorOptions
{
    qint64 rangeStartMs = 0;
    qint64 rangeEndMs = 0;
    qint64 selectionStartMs = 0;
    qint64 selectionEndMs = 0;
    QString format = QStringLiteral("MP3");
    int bitrateKbps = 320;
    QString fileName = QStringLiteral("Edited Audio");
    QString outputFolder;
    bool overwrite = false;
    int exportRange = 0; // 0 whole timeline, 1 selection, 2 each piece as a file
    EditList segments;
};

} // namespace ov
