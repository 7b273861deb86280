#include "CompressorWorker.h"

#include "CompressorCommandBuilder.h"
#include "FfmpegLocator.h"
#include "FfmpegProcess.h"
#include "OutputFiles.h"

#include <QTimer>

namespace ov {

CompressorWorker::CompressorWorker(FfmpegLocator* locator, QObject* parent)
    : QObject(parent)
    , locator(locator)
{
}

void CompressorWorker::start(const CompressorItem& item, const CompressorOptions& options)
{
    if (process)
        process->deleteLater();
    process = new FfmpegProcess(locator->ffmpegPath(), this);
    connect(process, &FfmpegProcess::progressChanged, this,
            [this](double progress, qint64, double) { emit progressChanged(progress); });
    connect(process, &FfmpegProcess::succeeded, this, &CompressorWorker::completed);
    connect(process, &FfmpegProcess::failed, this, &CompressorWorker::failed);
    connect(process, &FfmpegProcess::cancelled, this, &CompressorWorker::cancelled);

    // ffmpeg only notices an output equal to its input when the two strings are identical;
    // any other spelling of the same file would truncate the source.
    if (OutputFiles::isSameFile(item.path, item.outputPath)) {
        QTimer::singleShot(0, process, [this] {
            emit failed(tr("The output file would replace the source file."));
        });
        return;
    }
    process->start(CompressorCommandBuilder::build(item, options), item.info.durationMs);
}

void CompressorWorker::cancel()
{
    if (process)
        process->cancel();
}

} // namespace ov
