#pragma once

#include <QString>

namespace ov {

// What the Merger page's settings say when a merge starts.
struct MergerOptions
{
    QString format = QStringLiteral("MP3");
    int bitrateKbps = 0; // 0: same as source
    int sampleRate = 0;  // 0: same as source
    QString outputName = QStringLiteral("Merged Audio"); // trimmed, never empty
    QString outputFolder; // as typed: checking it is the presenter's job
    bool overwrite = false; // the page has no say; the presenter takes the setting
};

} // namespace ov
