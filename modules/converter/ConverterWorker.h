#pragma once

#include "FfmpegJobWorker.h"

namespace ov {

struct ConverterItem;
struct ConverterOptions;

// Runs one conversion: one ffmpeg child for one item, through the shared process queue.
// It only relays the runner's outcome: it removes no files and adds nothing to messages.
// Every start ends with exactly one of completed(), failed() or cancelled().
class ConverterWorker : public FfmpegJobWorker
{
    Q_OBJECT

public:
    // `locator` is not owned and must outlive the worker.
    explicit ConverterWorker(FfmpegLocator* locator, QObject* parent = nullptr);

    // Ignored while a run is queued or running: a second run would take the first one's
    // process away before its end is reported. The item's outputPath is where ffmpeg writes.
    void start(const ov::ConverterItem& item, const ov::ConverterOptions& options);
};

} // namespace ov
