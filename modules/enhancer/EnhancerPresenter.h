#pragma once

#include "AppServices.h"
#include "EnhancerItem.h"
#include "EnhancerJob.h"
#include "OutputRun.h"
#include "WaveformData.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ov {

class EnhancerPage;
class EnhancerWorker;
class WaveformGenerator;

// The AI Voice Enhancer's logic: the queue, probing, batches run one file at a time through
// the worker, one task per batch, and the waveforms of the selected file and its output.
// Each batch is one output run: every file's output gets a name of its own in the batch,
// never lands on a source of it, counts as done only once it holds readable audio, and is
// removed again when the file fails, the batch is cancelled or the program quits (an
// existing file the output was to replace stays as it was). It never opens the output
// folder.
class EnhancerPresenter : public QObject
{
    Q_OBJECT

public:
    EnhancerPresenter(EnhancerPage* page, AppServices services, QObject* parent = nullptr);

    void addPaths(const QStringList& paths);
    void selectPath(const QString& path);
    void beginBatch(const QStringList& paths);

    const QList<EnhancerQueueItem>& itemList() const { return items; }
    QString selected() const { return selectedPath; }
    bool isRunning() const { return running; }
    EnhancerWorker* enhancerWorker() const { return worker; }

    // Files below `folder` (sub-folders too, hidden ones skipped) with an accepted suffix,
    // in the walk's order.
    static QStringList audioFilesIn(const QString& folder);

private:
    void onAddFilesRequested();
    void onAddFolderRequested();
    void onProbeFinished(const QString& id, const ov::MediaInfo& info);
    void onProbeFailed(const QString& id, const QString& path, const QString& message);
    void onRemovePathsRequested(const QList<QString>& paths);
    void onRetryPathRequested(const QString& path);
    void onClearRequested();
    void onStartRequested();
    void onCancelRequested();
    void onSourceWaveform(const ov::WaveformData& data);
    void onEnhancedWaveform(const ov::WaveformData& data);
    void onWorkerProgress(double progress, const QString& stage);
    void onWorkerCompleted(const ov::EnhancerResult& result);
    void onWorkerFailed(const QString& message);
    void onWorkerCancelled();
    void onOutputAccepted(const QString& finalPath, const QString& writtenPath, const QString& note);
    void onOutputRejected(const QString& finalPath, const QString& message);
    void failCurrent(const QString& message);
    void startNext();
    void finishCurrent(bool success, const QString& message);
    void finishBatch();
    EnhancerQueueItem* itemFor(const QString& path);
    void showSelectedAgain(const EnhancerQueueItem& item);

    EnhancerPage* page = nullptr;
    AppServices services;
    EnhancerWorker* worker = nullptr;
    WaveformGenerator* sourceWaveformGenerator = nullptr;
    WaveformGenerator* enhancedWaveformGenerator = nullptr;
    QList<EnhancerQueueItem> items;
    QHash<QString, QString> probeRequests; // request id -> path
    QSet<QString> knownPathKeys;           // cleaned absolute paths, letter case kept
    QHash<QString, WaveformData> sourceWaveforms;
    QHash<QString, WaveformData> enhancedWaveforms;
    EnhancerJob job;
    QString selectedPath;
    QString pendingSourceWaveformPath;
    QString pendingEnhancedWaveformPath;
    QString currentPath;
    QStringList batchPaths;
    QString currentOutput;   // the final path of the current file's output
    QString currentEngine;   // from the worker's result, until the output is accepted
    bool verifying = false;  // the current file's output is being checked
    int batchIndex = 0;
    int finishedCount = 0;
    bool running = false;
    bool cancelRequested = false;
    // Counts batches and their ends, so that a next file due from the event loop never
    // starts in another batch than its own.
    quint64 batchSerial = 0;
    // Last, so it goes first: at the program's end it stops the worker, then removes what
    // the batch left unfinished and ends the task as cancelled.
    OutputRun run;
};

} // namespace ov
