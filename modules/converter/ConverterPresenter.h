#pragma once

#include "AppServices.h"
#include "ConverterItem.h"
#include "ConverterOptions.h"
#include "OutputRun.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ov {

class ConverterPage;
class ConverterWorker;
struct MediaInfo;

// The Audio Converter's logic: owns the items, imports and probes files, runs batches
// through one worker per item and drives the page and the task list. A batch is one output
// run: no output lands on any listed source, an item is "Done" only once its output holds
// readable audio, and a failed, cancelled or unfinished conversion (the program quitting
// included) leaves nothing behind but what was there before.
class ConverterPresenter : public QObject
{
    Q_OBJECT

public:
    // `page` is not owned; the services' objects must outlive the presenter.
    ConverterPresenter(ConverterPage* page, AppServices services, QObject* parent = nullptr);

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
    // Starts the next queued item of batch `serial`, then the others from the event loop.
    void startNextQueued(quint64 serial);
    // Queued items of the running batch have yet to start.
    bool startsPending() const;
    void updateBatchProgress();
    void finishWorker(const QString& path);
    void finishBatch(bool cancelled);

    QList<ConverterItem> itemList() const;
    bool isRunning() const;
    bool isImporting() const;
    // The running batch's task; empty when no batch runs.
    QString currentTaskId() const;
    QStringList batchFailures() const;

private:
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
    void onOutputAccepted(const QString& outputPath, const ov::MediaInfo& info, const QString& note);
    void onOutputRejected(const QString& outputPath, const QString& message);
    void failItem(int index, const QString& message);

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
    int batchCount = 0;
    QStringList failures;
    bool running = false;
    bool cancelling = false;
    // The queued items of the running batch in the order they start, and the next to start.
    QStringList unstarted;
    qsizetype nextStart = 0;
    // Counts batches and their ends, so that a start due from the event loop never happens
    // in another batch than its own.
    quint64 batchSerial = 0;
    // The output each started item writes, by item path; and the item of each output whose
    // check is pending, by output path. An item's worker is released once its output has
    // been judged.
    QHash<QString, QString> outputs;
    QHash<QString, QString> checking;
    OutputRun run;
};

} // namespace ov
