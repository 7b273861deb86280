#pragma once

#include "AppServices.h"
#include "CompressorItem.h"
#include "CompressorOptions.h"
#include "OutputRun.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace ov {

class CompressorPage;
class CompressorWorker;
struct MediaInfo;

// The Audio Compressor's logic: the file list, probing, and batches that compress the
// selected files one after another, recorded as one task and closed with up to two
// warnings. A batch is one output run: no output lands on any listed source, an item is
// "Done" only once its output holds readable audio, and an original is removed only when
// that output is as long as the source. A failed, cancelled or unfinished run (the program
// quitting included) leaves nothing behind but what was there before.
class CompressorPresenter : public QObject
{
    Q_OBJECT

public:
    CompressorPresenter(CompressorPage* page, AppServices services, QObject* parent = nullptr);

    // Files only, each once (compared ignoring case); every new file is probed.
    void addPaths(const QList<QString>& paths);
    // Runs one event-loop turn after the page's start request.
    void requestStart();
    void beginCompression(int count);
    void recalc(CompressorItem& item);
    void beginNext();
    void finish(bool cancelled);

    // The files of a folder and its sub-folders that Add Folder takes, in the walk's order.
    static QList<QString> audioFilesIn(const QString& folder);

    const QList<CompressorItem>& itemList() const;
    // The running batch's task; empty when no batch runs.
    QString currentTaskId() const;

private:
    struct Failure
    {
        QString fileName;
        QString message;
    };

    void onAddFilesRequested();
    void onAddFolderRequested();
    void onRemovePathsRequested(const QList<QString>& paths);
    void onClearRequested();
    void onProbeFinished(const QString& requestId, const ov::MediaInfo& info);
    void onProbeFailed(const QString& requestId, const QString& path, const QString& message);
    void onCancelRequested();
    void onProgress(double fraction);
    void onCompleted();
    void onFailed(const QString& message);
    void onCancelled();
    // `note`: empty, or how much of a source that could be read only in part the output holds.
    void onOutputAccepted(const QString& outputPath, const ov::MediaInfo& output, const QString& note);
    void onOutputRejected(const QString& outputPath, const QString& message);
    // With "Keep original files" off: removes the current item's source once its output
    // (of `outputDurationMs`) shows that the whole source was read. True when the original
    // was kept because the output is shorter: `note` is told with it then.
    bool removeOriginal(ov::CompressorItem& item, qint64 outputDurationMs, const QString& note);
    void markDone(ov::CompressorItem& item);
    void markFailed(const QString& message);
    // The items of the batch that did not get their turn, or whose run was cancelled, are
    // ready to be compressed again: no row stays "Queued" or "Compressing".
    void releaseUnfinished();
    // The next item, or the end when the user cancelled meanwhile.
    void continueBatch();
    void showEndWarnings();
    int indexOf(const QString& path) const;
    bool isCurrentValid() const;

    CompressorPage* page = nullptr;
    AppServices services;
    CompressorWorker* worker = nullptr;
    QList<CompressorItem> items;
    QHash<QString, QString> pendingProbes; // request id -> item path
    CompressorOptions options;
    int currentIndex = -1; // 0 or more while a batch runs
    QStringList queue;
    int queuePosition = -1;
    // Counts batches and their ends, so that a next item due from the event loop never
    // starts in another batch than its own.
    quint64 batchSerial = 0;
    // Cancel was asked for; it also ends a batch whose current output was still being
    // checked when it came.
    bool cancelling = false;
    // Lines for the user (names isolated for display, never paths to use):
    QStringList notRemoved;     // file names of originals that could not be deleted
    QStringList keptAsShorter;  // file names of originals kept, each with its output's note
    QStringList shortNotes;     // notes of the other outputs shorter than their source
    QList<Failure> failures;
    OutputRun run;
};

} // namespace ov
