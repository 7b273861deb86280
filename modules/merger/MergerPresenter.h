#pragma once

#include "AppServices.h"
#include "MergerItem.h"
#include "MergerJob.h"
#include "OutputRun.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace ov {

class MergerPage;
class MergerWorker;

// The logic of the Audio Merger: it owns the merge list, probes every added file, keeps the
// list in the chosen order, previews files through the shared player and runs one merge at
// a time as a task through the shared output run: the typed name never leaves the output
// folder, the output never lands on a listed file, it counts only once it holds readable
// audio, and a failed or cancelled merge removes only what it wrote. Quitting mid-merge
// ends it as a cancel.
//
// Every file that reaches the list is judged by one rule, whatever else came with it: it is
// added when ffprobe finds an audio stream in it, else it is refused. The drop area and Add
// Folder pass on only files with an audio name; Add Files may name any. The files refused by
// one request (one choice, one drop, one folder) are told in one box once every probe of
// that request has answered, each with its reason.
class MergerPresenter : public QObject
{
    Q_OBJECT

public:
    // The page is not owned.
    MergerPresenter(ov::MergerPage* page, ov::AppServices services, QObject* parent = nullptr);

    // Takes the files among `paths` that are not listed yet (ignoring letter case), probes
    // them, then sorts and refreshes the page. Paths that are no file are refused at once.
    void addPaths(const QList<QString>& paths);
    // The audio files of a folder: not recursive, no hidden files, those named .mp3, .wav,
    // .m4a, .aac, .flac, .ogg or .opus in any letter case, in the order the listing gives.
    static QList<QString> audioFilesIn(const QString& folder);
    // Why a file whose probe failed with `message` was not added, in plain words.
    static QString refusalReason(const QString& probeMessage);

    void requestStart();
    void beginMerge();
    void applySort();

    const QList<ov::MergerItem>& itemList() const { return items; }
    int mergeOrderMode() const { return mergeOrder; }
    const ov::MergerJob& currentJob() const { return job; }
    QString currentTaskId() const { return run.taskId(); }
    bool isMerging() const { return run.isActive(); }
    int pendingProbeCount() const { return int(pendingProbes.size()); }

private:
    struct Refusal
    {
        int position = 0; // among the paths of its request
        QString path;
        QString reason;  // plain words
        QString details; // what ffprobe said, if anything
    };
    // The files one addPaths() call named: how many probes are still out, and what was
    // refused so far.
    struct AddRequest
    {
        int outstanding = 0;
        QList<Refusal> refused;
    };
    struct PendingProbe
    {
        QString path;
        int request = 0;
        int position = 0;
    };

    void onAddFilesRequested();
    void onAddFolderRequested();
    void onMergeOrderChanged(int mode);
    void onClearRequested();
    void onRemoveRowRequested(int row);
    void onRowMoveRequested(int from, int to);
    void onPreviewRequested(const QString& path);
    void onPlayingChanged(bool playing);
    void onProbeFinished(const QString& requestId, const ov::MediaInfo& info);
    void onProbeFailed(const QString& requestId, const QString& path, const QString& message);
    void onProgress(double fraction);
    void onOutputAccepted(const QString& finalPath, const ov::MediaInfo& info, const QString& note);
    void onFailed(const QString& message);
    void onCancelled();
    bool canMerge() const;
    // Sorts and refreshes the page once, on the next turn of the event loop, however many
    // probe answers arrive before it: a folder of hundreds of files stays responsive.
    void scheduleRefresh();
    void refresh();
    // One probe of `request` has answered; the last one shows what the request refused.
    void settle(int request);
    void reportRefusals(int request);

    QPointer<MergerPage> page;
    AppServices services;
    MergerWorker* worker = nullptr;
    QList<MergerItem> items;
    QHash<QString, PendingProbe> pendingProbes; // by probe request id
    QHash<int, AddRequest> addRequests;         // by serial, until their last probe answered
    int lastAddRequest = 0;
    MergerJob job;
    int mergeOrder = 0;
    bool refreshScheduled = false;
    // Last, so it goes first: at quit it stops the worker before anything else is torn down.
    OutputRun run;
};

} // namespace ov
