#include "MergerWorker.h"

#include "FfmpegLocator.h"
#include "FfmpegProcess.h"
#include "MergerCommandBuilder.h"

namespace ov {

MergerWorker::MergerWorker(FfmpegLocator* locator, QObject* parent)
    : QObject(parent)
    , locator(locator)
{
}

void MergerWorker::start(const MergerJob& job)
{
    if (process) {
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
    connect(process, &FfmpegProcess::succeeded, this, &MergerWorker::onSucceeded);
    connect(process, &FfmpegProcess::failed, this, &MergerWorker::failed);
    connect(process, &FfmpegProcess::cancelled, this, &MergerWorker::cancelled);
    process->start(MergerCommandBuilder::build(job), job.totalDurationMs);
}

void MergerWorker::cancel()
{
    if (process)
        process->cancel();
}

void MergerWorker::onSucceeded()
{
    // Some muxers (FLAC) write a header and exit 0 without ffmpeg's "nothing was encoded"
    // warning; the output then holds no audio at all.
    if (previousOutTimeMs <= 0) {
        emit failed(tr("Output file is empty, nothing was encoded."));
        return;
    }
    emit completed();
}

} // namespace ov
