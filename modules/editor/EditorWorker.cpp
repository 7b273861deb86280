/*
 * Builds one ffmpeg command from a copy of the job, aimed at the write path when one is given, and
 * starts it on the shared run.
 */
#include "EditorWorker.h"

#include "EditorCommandBuilder.h"

namespace ov {

EditorWorker::EditorWorker(FfmpegLocator* locator, QObject* parent)
    : FfmpegJobWorker(locator, parent)
{
}

void EditorWorker::start(const EditorJob& job, const QString& writePath)
{
    // The copy leaves the caller's job, and its output path, untouched.
    EditorJob run = job;
    if (!writePath.isEmpty())
        run.outputPath = writePath;
    startRun(EditorCommandBuilder::build(run), EditorCommandBuilder::expectedDurationMs(job));
}

} // namespace ov
