#pragma once

#include "MediaInfo.h"

#include <QMetaType>
#include <QString>

namespace ov {

// One run of the vocal worker: the automatic preview or the full separation.
struct VocalsJob
{
    MediaInfo media;
    int outputType = 2; // 0 vocals only, 1 instrumental only, 2 both
    QString format = QStringLiteral("MP3");
    int bitrateKbps = 0; // 0: automatic
    int sampleRate = 0;  // 0: the source's
    QString baseName;
    QString outputFolder;
    bool overwrite = false;
    bool preview = false;
    qint64 previewStartMs = 0;
    qint64 previewDurationMs = 0; // 0: the whole source
};

// What a completed worker run reports.
struct VocalsResult
{
    QString vocalsPath;
    QString instrumentalPath;
    QString backend;
    bool preview = false;
    qint64 durationMs = 0;
};

} // namespace ov

Q_DECLARE_METATYPE(ov::VocalsResult)
