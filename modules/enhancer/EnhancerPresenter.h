#pragma once

#include "AppServices.h"
#include "EnhancerItem.h"
#include "EnhancerJob.h"
#include "WaveformData.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace ov {

class EnhancerPage;
class EnhancerWorker;
class WaveformGenerator;

// The AI Voice Enhancer's logic: the queue, probing, batches run one file at a time through
// the worker, one task per batch, and the waveforms of the selected file and its output.
// It never deletes a file and never opens the output folder.
class EnhancerPresenter : public QObject
{
    Q_OBJECT

public:
    // Shows a modal warning; tests replace it.
    using WarningHandler = std::function<void(const QString& title, const QString& text)>;

    EnhancerPresenter(EnhancerPage* page, AppServices services, QObject* parent = nullptr);

    void addPaths(const QStringList& paths);
    void selectPath(const QString& path);
    void beginBatch(const QStringList& paths);

    const QList<EnhancerQueueItem>& itemList() const { return items; }
    QString selected() const { return selectedPath; }
    bool isRunning() const { return running; }
    EnhancerWorker* enhancerWorker() const { return worker; }
    void setWarningHandler(WarningHandler handler);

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
    QString taskId;
    QString selectedPath;
    QString pendingSourceWaveformPath;
    QString pendingEnhancedWaveformPath;
    QString currentPath;
    QStringList batchPaths;
    QSet<QString> batchOutputs; // outputs written by this batch so far
    QString partialOutput;      // left by a cancelled encoding
    int batchIndex = 0;
    int finishedCount = 0;
    bool running = false;
    bool cancelRequested = false;
    WarningHandler warningHandler;
};

} // namespace ov
