#pragma once

#include <QString>

namespace ov {

// Finds the external ffmpeg and ffprobe programs: the tools folder beside the executable,
// then beside the executable, then the search path. Looks again on every call.
class FfmpegLocator
{
public:
    // The path to run for the tool `name`, or `name` itself when nothing was found.
    QString locate(const QString& name) const;
    QString ffmpegPath() const;
    QString ffprobePath() const;
    bool isFfmpegAvailable() const;
    bool isFfprobeAvailable() const;

private:
    bool isAvailable(const QString& name) const;
};

} // namespace ov
