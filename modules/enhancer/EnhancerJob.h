#pragma once

#include "MediaInfo.h"

#include <QSet>
#include <QString>
#include <QMetaType>
#include <QStringList>

namespace ov {

// One recording to enhance.
struct EnhancerJob
{
    MediaInfo info;          // info.path is the input; its duration drives the progress
    int mode = 0;            // 0 Natural, anything else Strong
    QString format = QStringLiteral("MP3"); // any letter case, blanks ignored
    int bitrateKbps = 0;     // 0 or less: derived from the source
    int sampleRate = 0;      // 0 or less: no "-ar" (OPUS is always 48000)
    QString baseName;
    QString outputFolder;
    bool normalize = true;
    bool overwrite = false;
    // Every source of the batch: the output never lands on one of them.
    QStringList protectedPaths;
    // Outputs planned for other files of the batch, which this one must not take.
    QSet<QString> reservedOutputs;
};

struct EnhancerResult
{
    QString outputPath;
    QString engine;
    qint64 durationMs = 0;
};

} // namespace ov

Q_DECLARE_METATYPE(ov::EnhancerResult)
