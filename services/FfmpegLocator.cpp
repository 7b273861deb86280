/*
 * Finds the program to run for ffmpeg or ffprobe by trying three candidate places in order and
 * taking the first that exists. When none exists, it hands back the bare name. Every call checks
 * the file system again.
 */
#include "FfmpegLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ov {

QString FfmpegLocator::locate(const QString& name) const
{
    const QDir dir(QCoreApplication::applicationDirPath());
    // findExecutable gives an empty string when the name is not on the search path; the isEmpty
    // test skips that candidate.
    const QString candidates[] = {
        dir.filePath(QStringLiteral("tools/") + name),
        dir.filePath(name),
        QStandardPaths::findExecutable(name),
    };
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty() && QFileInfo::exists(candidate))
            return QDir::toNativeSeparators(candidate);
    }
    // The bare name lets the program still be started by name from the search path.
    return name;
}

QString FfmpegLocator::ffmpegPath() const
{
    return locate(QStringLiteral("ffmpeg"));
}

QString FfmpegLocator::ffprobePath() const
{
    return locate(QStringLiteral("ffprobe"));
}

bool FfmpegLocator::isFfmpegAvailable() const
{
    return isAvailable(QStringLiteral("ffmpeg"));
}

bool FfmpegLocator::isFfprobeAvailable() const
{
    return isAvailable(QStringLiteral("ffprobe"));
}

bool FfmpegLocator::isAvailable(const QString& name) const
{
    // With the bare-name fallback, QFileInfo::exists tests the working directory, so the search
    // path is asked separately.
    return QFileInfo::exists(locate(name)) || !QStandardPaths::findExecutable(name).isEmpty();
}

} // namespace ov
