#pragma once

#include "MediaInfo.h"

#include <QString>

namespace ov {

// One row of the converter: a source file, its probe result and where its conversion stands.
// The status is one of the fixed English words ("Waiting", "Analyzing", "Ready",
// "Unsupported", "DRM Protected", "Queued", "Skipped", "Converting", "Done", "Failed",
// "Cancelled"), compared exactly; only the page turns it into a visible label.
struct ConverterItem
{
    QString path; // cleaned absolute source path; identifies the item and its row
    MediaInfo info;
    QString outputPath; // chosen when a batch starts
    QString status = QStringLiteral("Waiting");
    double progress = 0.0; // 0..1

    // Probed, not protected and not converted already.
    bool isConvertible() const
    {
        return info.valid && !info.drmProtected && status != QLatin1String("Done");
    }
};

} // namespace ov
