#pragma once

#include "MediaInfo.h"

#include <QString>
#include <QMetaType>

namespace ov {

// One recording to enhance.
struct EnhancerJob
{
    MediaInfo info;          // info.path is the input; its duration drives the progress
    int mode = 0;            // 0 Natural, anything else Strong
    QString format = QStringLiteral("MP3"); // any letter case, blanks ignored
    int bitrateKbps = 0;     // 0 or less: derived from the source
    int sampleRate = 0;      // 0 or less: no "-ar" (OPUS is always 48000)
    QString baseName;        // what the output was named from
    QString outputFolder;
    bool normalize = true;
    bool overwrite = false;  // ffmpeg's "-y" or "-n"
    // The file the encoding writes. The caller chose it (a unique name within its batch,
    // never on a source, a temporary sibling when it replaces a file), checks it after the
    // run and removes it after a failure: the worker never names or deletes an output.
    QString outputPath;
};

struct EnhancerResult
{
    QString outputPath;
    QString engine;
    qint64 durationMs = 0;
};

} // namespace ov

Q_DECLARE_METATYPE(ov::EnhancerResult)
