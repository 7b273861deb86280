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
    process = new FfmpegProcess(locator->ffmpegPath(), this);
    connect(process, &FfmpegProcess::progressChanged, this,
            [this](double fraction, qint64, double) { emit progressChanged(fraction); });
    connect(process, &FfmpegProcess::succeeded, this, &MergerWorker::completed);
    connect(process, &FfmpegProcess::failed, this, &MergerWorker::failed);
    connect(process, &FfmpegProcess::cancelled, this, &MergerWorker::cancelled);
    process->start(MergerCommandBuilder::build(job), job.totalDurationMs);
}

void MergerWorker::cancel()
{
    if (process)
        process->cancel();
}

} // namespace ov
