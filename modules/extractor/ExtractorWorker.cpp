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

    lastOutTimeMs = 0;
    previousOutTimeMs = 0;
    process = new FfmpegProcess(locator->ffmpegPath(), this);
    connect(process, &FfmpegProcess::progressChanged, this,
            [this](double progress, qint64 outTimeMs, double) {
                previousOutTimeMs = lastOutTimeMs;
                lastOutTimeMs = outTimeMs;
                emit progressChanged(progress);
            });
    connect(process, &FfmpegProcess::succeeded, this, &ExtractorWorker::onSucceeded);
    connect(process, &FfmpegProcess::failed, this, &ExtractorWorker::failed);
    connect(process, &FfmpegProcess::cancelled, this, &ExtractorWorker::cancelled);
    process->start(ExtractorCommandBuilder::build(job),
                   ExtractorCommandBuilder::expectedDurationMs(job));
}

void ExtractorWorker::onSucceeded()
{
    // Some muxers (FLAC) write a header and exit 0 without ffmpeg's "nothing was encoded"
    // warning; the output then holds no audio at all.
    if (previousOutTimeMs <= 0) {
        emit failed(tr("Output file is empty, nothing was encoded."));
        return;
    }
    emit completed();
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
