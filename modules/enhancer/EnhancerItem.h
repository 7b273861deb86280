#pragma once

#include "MediaInfo.h"

#include <QString>

namespace ov {

// One recording of the queue, owned by the presenter.
struct EnhancerQueueItem
{
    QString path;       // cleaned absolute path; the key, compared exactly
    MediaInfo info;
    QString status;     // untranslated status word
    QString message;
    QString outputPath;
    QString engine;
    double progress = 0.0;
};

// What the page's settings say for one source file.
struct EnhancerOptions
{
    int mode = 0; // 0 Natural, 1 Strong
    QString format = QStringLiteral("MP3");
    int bitrateKbps = 0;
    int sampleRate = 0;
    QString baseName;
    // The end of baseName that the tool adds ("_enhanced"): it stays where a numbered name is
    // shortened to fit the folder.
    QString nameEnding;
    QString outputFolder;
    bool normalize = true;
    bool overwrite = false;
};

} // namespace ov
