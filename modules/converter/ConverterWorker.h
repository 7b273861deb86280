#pragma once

#include <QObject>
#include <QString>

namespace ov {

class FfmpegLocator;
class FfmpegProcess;
struct ConverterItem;
struct ConverterOptions;

// Runs one conversion: one ffmpeg child for one item, through the shared process queue.
// It only relays the runner's outcome: it removes no files and adds nothing to messages.
class ConverterWorker : public QObject
{
    Q_OBJECT

public:
    // `locator` is not owned and must outlive the worker.
    explicit ConverterWorker(FfmpegLocator* locator, QObject* parent = nullptr);

    // A later start replaces the process of an earlier run.
    void start(const ConverterItem& item, const ConverterOptions& options);
    // Does nothing before the first start.
    void cancel();

signals:
    // The child has started; a run still waiting for a free slot has not.
    void started();
    void progressChanged(double progress);
    // Exactly one of these three ends each run.
    void completed();
    void failed(const QString& message);
    void cancelled();

private:
    FfmpegLocator* locator = nullptr;
    FfmpegProcess* process = nullptr;
};

} // namespace ov
