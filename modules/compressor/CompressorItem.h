#pragma once

#include "MediaInfo.h"

#include <QString>

namespace ov {

// One file of the Compressor's list. The presenter owns the list; the page, its rows and
// every signal argument hold copies. Status words are stored untranslated and compared
// exactly: "Waiting" (new record only), "Analyzing", "Ready", "Unsupported", "Queued",
// "Compressing", "Done", "Failed".
struct CompressorItem
{
    QString path; // absolute path of the source; identifies the item
    MediaInfo info;
    QString outputPath; // chosen when the item was last queued
    int bitrateKbps = 128; // what the encoder is given (-b:a)
    qint64 estimatedBytes = 0;
    bool bitrateLimited = false; // the requested or needed rate lay outside the encoder's range
    QString limitNote;
    QString status = QStringLiteral("Waiting");
    double progress = 0.0; // 0..1
    // Why its last run failed, as the worker or the output check said it; empty unless the
    // status is "Failed".
    QString failure;
};

} // namespace ov
