#include "TrimmerWorker.h"

#include "FfmpegLocator.h"
#include "FfmpegProcess.h"
#include "TrimmerCommandBuilder.h"

namespace ov {

TrimmerWorker::TrimmerWorker(FfmpegLocator* locator, QObject* parent)
    : QObject(parent)
    , locator(locator)
{
}

void TrimmerWorker::start(const TrimmerJob& job)
{
    if (isRunning())
        return;
    if (process) {
        // A late report of the old run must never reach the new job.
        process->disconnect(this);
        process->deleteLater();
    }

    process = new FfmpegProcess(locator->ffmpegPath(), this);
    connect(process, &FfmpegProcess::progressChanged, this,
            [this](double fraction, qint64, double) { emit progressChanged(fraction); });
    connect(process, &FfmpegProcess::succeeded, this, &TrimmerWorker::completed);
    connect(process, &FfmpegProcess::failed, this, &TrimmerWorker::failed);
    connect(process, &FfmpegProcess::cancelled, this, &TrimmerWorker::cancelled);
    process->start(TrimmerCommandBuilder::build(job),
                   TrimmerCommandBuilder::expectedDurationMs(job));
}

void TrimmerWorker::cancel()
{
    if (process)
        process->cancel();
}

bool TrimmerWorker::isRunning() const
{
    return process && process->isRunning();
}

} // namespace ov
