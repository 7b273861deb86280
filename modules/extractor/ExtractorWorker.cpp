#include "ExtractorWorker.h"

#include "ExtractorCommandBuilder.h"
#include "FfmpegLocator.h"
#include "FfmpegProcess.h"

namespace ov {

ExtractorWorker::ExtractorWorker(FfmpegLocator* locator, QObject* parent)
    : QObject(parent)
    , locator(locator)
{
}

void ExtractorWorker::start(const ExtractorJob& job)
{
    if (isRunning())
        return;
    if (process)
        process->deleteLater();

    process = new FfmpegProcess(locator->ffmpegPath(), this);
    connect(process, &FfmpegProcess::progressChanged, this,
            [this](double progress, qint64, double) { emit progressChanged(progress); });
    // The runner fails a run that encoded nothing (a range that starts at the end of the
    // file), also where ffmpeg does not say so itself.
    connect(process, &FfmpegProcess::succeeded, this, &ExtractorWorker::completed);
    connect(process, &FfmpegProcess::failed, this, &ExtractorWorker::failed);
    connect(process, &FfmpegProcess::cancelled, this, &ExtractorWorker::cancelled);
    process->start(ExtractorCommandBuilder::build(job),
                   ExtractorCommandBuilder::expectedDurationMs(job));
}

void ExtractorWorker::cancel()
{
    if (process)
        process->cancel();
}

bool ExtractorWorker::isRunning() const
{
    return process && process->isRunning();
}

} // namespace ov
