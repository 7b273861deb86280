/*
 * Runs one FfmpegProcess per job for a tool worker and re-emits its signals as the worker's own.
 * startRun makes a fresh process as a child of the worker, wires its five signals through and
 * starts it. cancel asks that process to stop. stopNow deletes it and reports cancelled() itself.
 * The worker holds only the latest run's process, and an earlier one is disconnected before it
 * goes, so listeners only ever hear about the current run.
 */
#include "FfmpegJobWorker.h"

#include "FfmpegLocator.h"
#include "FfmpegProcess.h"

namespace ov {

FfmpegJobWorker::FfmpegJobWorker(FfmpegLocator* locator, QObject* parent)
    : QObject(parent)
    , locator(locator)
{
}

FfmpegJobWorker::~FfmpegJobWorker()
{
    if (process)
        process->disconnect(this);
    // The process is a child: QObject's destructor deletes it, which kills and waits.
}

bool FfmpegJobWorker::startRun(const QStringList& arguments, qint64 expectedDurationMs)
{
    // Refused before dropProcess, so a queued or running process is left untouched.
    if (isRunning())
        return false;
    dropProcess();
    // The locator looks again on each start, so an ffmpeg installed between runs is found.
    process = new FfmpegProcess(locator->ffmpegPath(), this);
    connect(process, &FfmpegProcess::started, this, &FfmpegJobWorker::started);
    // Out time and speed are dropped; listeners of the worker get only the fraction.
    connect(process, &FfmpegProcess::progressChanged, this,
            [this](double fraction, qint64, double) { emit progressChanged(fraction); });
    connect(process, &FfmpegProcess::succeeded, this, &FfmpegJobWorker::completed);
    connect(process, &FfmpegProcess::failed, this, &FfmpegJobWorker::failed);
    connect(process, &FfmpegProcess::cancelled, this, &FfmpegJobWorker::cancelled);
    process->start(arguments, expectedDurationMs);
    return true;
}

void FfmpegJobWorker::cancel()
{
    if (process)
        process->cancel();
}

void FfmpegJobWorker::stopNow()
{
    if (!isRunning())
        return;
    FfmpegProcess* old = process;
    // Cleared before the delete, so isRunning() is already false while the child is being killed.
    process = nullptr;
    // Any end the process reports while it is destroyed never reaches listeners; the worker's own
    // cancelled() below is the run's single end signal.
    old->disconnect(this);
    delete old; // kills the child and waits for it
    emit cancelled();
}

FfmpegProcess::OutputReport FfmpegJobWorker::outputReport() const
{
    // Before the first start this is the default report: not ended, out time 0, size -1.
    return process ? process->outputReport() : FfmpegProcess::OutputReport{};
}

bool FfmpegJobWorker::isRunning() const
{
    return process && process->isRunning();
}

void FfmpegJobWorker::dropProcess()
{
    if (!process)
        return;
    // The old run may still be inside one of its own signals.
    process->disconnect(this);
    // Deferred deletion lets the old process's current signal return before the object goes away.
    process->deleteLater();
    process = nullptr;
}

} // namespace ov
