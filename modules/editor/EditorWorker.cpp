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
    lastOutTimeMs = 0;
    previousOutTimeMs = 0;
    process = new FfmpegProcess(locator->ffmpegPath(), this);
    connect(process, &FfmpegProcess::progressChanged, this,
            [this](double fraction, qint64 outTimeMs, double) {
                previousOutTimeMs = lastOutTimeMs;
                lastOutTimeMs = outTimeMs;
                emit progressChanged(fraction);
            });
    connect(process, &FfmpegProcess::succeeded, this, &EditorWorker::onSucceeded);
    connect(process, &FfmpegProcess::failed, this, &EditorWorker::failed);
    connect(process, &FfmpegProcess::cancelled, this, &EditorWorker::cancelled);

    EditorJob run = job;
    if (!writePath.isEmpty())
        run.outputPath = writePath;
    process->start(EditorCommandBuilder::build(run), EditorCommandBuilder::expectedDurationMs(job));
}

void EditorWorker::onSucceeded()
{
    // Some muxers (FLAC) write a header and exit 0 without ffmpeg's "nothing was encoded".
    if (previousOutTimeMs <= 0) {
        emit failed(tr("Output file is empty, nothing was encoded."));
        return;
    }
    emit completed();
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
