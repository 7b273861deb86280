#include "ConverterWorker.h"

#include "ConverterCommandBuilder.h"
#include "ConverterItem.h"
#include "ConverterOptions.h"
#include "FfmpegLocator.h"
#include "FfmpegProcess.h"

namespace ov {

ConverterWorker::ConverterWorker(FfmpegLocator* locator, QObject* parent)
    : QObject(parent)
    , locator(locator)
{
}

void ConverterWorker::start(const ConverterItem& item, const ConverterOptions& options)
{
    if (process) {
        // Possibly still inside one of its own signals.
        process->deleteLater();
        process = nullptr;
    }
    process = new FfmpegProcess(locator->ffmpegPath(), this);
    connect(process, &FfmpegProcess::started, this, &ConverterWorker::started);
    connect(process, &FfmpegProcess::progressChanged, this,
            [this](double progress, qint64, double) { emit progressChanged(progress); });
    connect(process, &FfmpegProcess::succeeded, this, &ConverterWorker::completed);
    connect(process, &FfmpegProcess::failed, this, &ConverterWorker::failed);
    connect(process, &FfmpegProcess::cancelled, this, &ConverterWorker::cancelled);
    process->start(ConverterCommandBuilder::build(item, options), item.info.durationMs);
}

void ConverterWorker::cancel()
{
    if (process)
        process->cancel();
}

} // namespace ov
