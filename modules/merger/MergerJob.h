#pragma once

#include "MergerItem.h"

#include <QList>
#include <QString>

namespace ov {

// One merge as it was started: a snapshot, so later changes to the list or the page do not
// reach a running merge.
struct MergerJob
{
    QList<MergerItem> items; // in merge order: ffmpeg input j is item j
    QString format = QStringLiteral("MP3");
    int bitrateKbps = 0; // 0: automatic, from the sources
    int sampleRate = 0;  // 0: the first item's rate
    QString outputName = QStringLiteral("Merged Audio");
    QString outputFolder;
    bool overwrite = false;
    QString outputPath; // the file ffmpeg writes
    qint64 totalDurationMs = 0; // expected output duration: the items' durations summed
};

} // namespace ov
