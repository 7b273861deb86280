#include "EditorWorker.h"

#include "EditorCommandBuilder.h"
#include "FfmpegLocator.h"
#include "FfmpegProcess.h"

namespace ov {

EditorWorker::EditorWorker(FfmpegLocator* locator, QObject* parent)
    : QObject(parent)
    , locator(locator)
{
}

void EditorWorker::start(const EditorJob& job, const QString& writePath)
{
    if (process) {
        // A late report of the old run must not reach the new job.
        process->disconnect(this);
        process->deleteLater();
    }
    process = new FfmpegProcess(locator->ffmpegPath(), this);
    connect(process, &FfmpegProcess::progressChanged, this,
            [this](double fraction, qint64, double) { emit progressChanged(fraction); });
    connect(process, &FfmpegProcess::succeeded, this, &EditorWorker::completed);
    connect(process, &FfmpegProcess::failed, this, &EditorWorker::failed);
    connect(process, &FfmpegProcess::cancelled, this, &EditorWorker::cancelled);

    EditorJob run = job;
    if (!writePath.isEmpty())
        run.outputPath = writePath;
    process->start(EditorCommandBuilder::build(run), EditorCommandBuilder::expectedDurationMs(job));
}

void EditorWorker::cancel()
{
    if (process)
        process->cancel();
}

bool EditorWorker::isRunning() const
{
    return process && process->isRunning();
}

} // namespace ov
