#pragma once

#include "AppServices.h"
#include "ConverterItem.h"
#include "ConverterOptions.h"
#include "OutputFiles.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace ov {

class ConverterPage;
class ConverterWorker;
struct MediaInfo;

// The Audio Converter's logic: owns the items, imports and probes files, runs batches
// through one worker per item and drives the page and the task list.
class ConverterPresenter : public QObject
{
    Q_OBJECT

public:
    // `page` is not owned; the services' objects must outlive the presenter.
    ConverterPresenter(ConverterPage* page, AppServices services, QObject* parent = nullptr);
    // Ends a running batch as a cancel would (see shutdown()).
    ~ConverterPresenter() override;


    // Import.
    void addPaths(const QStringList& paths);
    // Takes in the audio files of `folder` and all its sub-folders.
    void addFolder(const QString& folder);
    void processImportChunk();
    void completeImportedPath(const QString& path);
    void finishImportIfReady();
    // Ignoring letter case; -1 when there is none.
    int itemIndexForPath(const QString& path) const;
    void updateCanStart();

    // Batch.
    void requestStart();
    void beginBatch(int count);
    void startWorker(int index);
    void updateBatchProgress();
    void finishWorker(const QString& path);
    void finishBatch(bool cancelled);

    QList<ConverterItem> itemList() const;
    bool isRunning() const;
    bool isImporting() const;
    QString currentTaskId() const;
    QStringList batchFailures() const;

    // Replaces the file browser that shows the output folder after a batch (tests).
    void setFolderOpener(std::function<void(const QString&)> opener);

private:
    // At quit: stops every ffmpeg of the batch and removes what the runs wrote, leaving a
    // file that was there before as it was. Touches no page. Safe to call more than once.
    void shutdown();
    void onAddFilesRequested();
    void onAddFolderRequested();
    bool refuseWhileBusy();
    void onClearRequested();
    void onRemovePathRequested(const QString& path);
    void onProbeFinished(const QString& requestId, const MediaInfo& info);
    void onProbeFailed(const QString& requestId, const QString& path, const QString& message);
    void onCancelRequested();

    void onWorkerStarted(const QString& path);
    void onWorkerProgress(const QString& path, double progress);
    void onWorkerCompleted(const QString& path);
    void onWorkerFailed(const QString& path, const QString& message);
    void onWorkerCancelled(const QString& path);
    void failItem(int index, const QString& message);
    // Removes what the item's run wrote, never a file that was there before it.
    void removePartialOutput(const QString& path);

    ConverterPage* page = nullptr;
    AppServices services;
    QList<ConverterItem> items;
    QHash<QString, QString> probeRequests;
    QHash<QString, ConverterWorker*> workers;
    QSet<QString> batchPaths;
    QSet<QString> knownKeys;
    QSet<QString> pendingImports;
    QStringList protectedPaths;
    QStringList importQueue;
    int importNext = 0;
    int importTotal = 0;
    int importDone = 0;
    bool importing = false;
    bool importAllQueued = false;
    ConverterOptions options;
    QString taskId;
    int batchCount = 0;
    QStringList failures;
    bool running = false;
    bool cancelling = false;
    // Where each running item's ffmpeg writes, by item path.
    QHash<QString, OutputTarget> targets;
    // Every listed source when the batch began.
    QStringList batchInputs;
    std::function<void(const QString&)> folderOpener;
};

} // namespace ov
