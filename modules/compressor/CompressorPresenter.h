#pragma once

#include "AppServices.h"
#include "CompressorItem.h"
#include "CompressorOptions.h"
#include "OutputFiles.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace ov {

class CompressorPage;
class CompressorWorker;
struct MediaInfo;

// The Audio Compressor's logic: the file list, probing, and batches that compress the
// selected files one after another, recorded as one task and closed with up to two
// message boxes.
class CompressorPresenter : public QObject
{
    Q_OBJECT

public:
    // Shows a modal warning; tests replace it.
    using WarningHandler = std::function<void(const QString& title, const QString& text)>;
    // Shows a folder in the file browser; tests replace it.
    using FolderOpener = std::function<void(const QString& folder)>;

    CompressorPresenter(CompressorPage* page, AppServices services, QObject* parent = nullptr);
    // Ends a running batch as a cancel would (see shutdown()).
    ~CompressorPresenter() override;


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
    void setWarningHandler(WarningHandler handler);
    void setFolderOpener(FolderOpener opener);

private:
    // At quit: ends a running ffmpeg and removes what the run wrote, leaving a file that was
    // there before as it was; records the batch as cancelled. Touches no page.
    void shutdown();
    void onAddFilesRequested();
    void onAddFolderRequested();
    void onRemovePathsRequested(const QList<QString>& paths);
    void onClearRequested();
    void onProbeFinished(const QString& requestId, const ov::MediaInfo& info);
    void onProbeFailed(const QString& requestId, const QString& path, const QString& message);
    void onProgress(double fraction);
    void onCompleted();
    void onFailed(const QString& message);
    void onCancelled();
    // The output of the current item has been probed (0: unknown duration).
    void onOutputProbed(qint64 outputDurationMs);
    void markDone(ov::CompressorItem& item);
    int indexOf(const QString& path) const;
    bool isCurrentValid() const;
    // Removes the current output unless it was there before the run began.
    void removeCurrentOutput();
    void warn(const QString& title, const QString& text);

    CompressorPage* page = nullptr;
    AppServices services;
    CompressorWorker* worker = nullptr;
    QList<CompressorItem> items;
    QHash<QString, QString> pendingProbes; // request id -> item path
    CompressorOptions options;
    int currentIndex = -1; // 0 or more while a batch runs
    QStringList queue;
    int queuePosition = -1;
    QString taskId;
    QStringList notRemoved;
    QStringList failures;
    // Where the current item's ffmpeg writes; cleanup removes only what the run wrote.
    OutputTarget target;
    // Every listed source when the batch began.
    QStringList batchInputs;
    // The probe of the current output before its original is removed.
    QString outputProbeId;
    WarningHandler warningHandler;
    FolderOpener folderOpener;
};

} // namespace ov
