#pragma once

#include "AppServices.h"
#include "MergerItem.h"
#include "MergerJob.h"
#include "OutputFiles.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace ov {

class MergerPage;
class MergerWorker;

// The logic of the Audio Merger: it owns the merge list, probes every added file, keeps the
// list in the chosen order, previews files through the shared player and runs one merge at
// a time as a task. Cleanup after a failed or cancelled merge removes only what the merge
// wrote; with overwrite on, an existing output is replaced only by a finished one.
class MergerPresenter : public QObject
{
    Q_OBJECT

public:
    using WarningHandler = std::function<void(const QString& title, const QString& text)>;
    using FolderOpener = std::function<void(const QString& folder)>;
    // Returns the chosen files (or one folder), empty when the user cancelled.
    using PathChooser = std::function<QStringList()>;

    // The page is not owned.
    MergerPresenter(ov::MergerPage* page, ov::AppServices services, QObject* parent = nullptr);
    // A merge still running is stopped, its partial output removed and its task cancelled,
    // as a user's cancel would do.
    ~MergerPresenter() override;

    // Takes the files among `paths` that are not listed yet (ignoring letter case), probes
    // them, then sorts and refreshes the page.
    void addPaths(const QList<QString>& paths);
    // The files of a folder that a merge takes: not recursive, no hidden files, the seven
    // output formats' extensions in any letter case, in the order the listing gives.
    static QList<QString> audioFilesIn(const QString& folder);

    void requestStart();
    void beginMerge();
    void applySort();

    const QList<ov::MergerItem>& itemList() const { return items; }
    int mergeOrderMode() const { return mergeOrder; }
    const ov::MergerJob& currentJob() const { return job; }
    QString currentTaskId() const { return taskId; }
    bool isMerging() const { return merging; }
    int pendingProbeCount() const { return int(pendingProbes.size()); }

    // Seams for what must not happen for real in tests: modal boxes, dialogs, file browsers.
    void setWarningHandler(WarningHandler handler);
    void setFolderOpener(FolderOpener opener);
    void setFileChooser(PathChooser chooser);
    void setFolderChooser(PathChooser chooser);

private:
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
    void onCompleted();
    void onFailed(const QString& message);
    void onCancelled();
    bool canMerge() const;
    // Sorts and refreshes the page once, on the next turn of the event loop, however many
    // probe answers arrive before it: a folder of hundreds of files stays responsive.
    void scheduleRefresh();
    void refresh();
    // Ends a merge that never ran, or that ran and failed, with a box and a Failed task.
    void endFailed(const QString& message);
    void warn(const QString& title, const QString& text);

    QPointer<MergerPage> page;
    AppServices services;
    MergerWorker* worker = nullptr;
    QList<MergerItem> items;
    QHash<QString, QString> pendingProbes; // request id -> path it was asked for
    MergerJob job;
    QString taskId;
    int mergeOrder = 0;

    // Where the running merge writes, and what it may clean up.
    OutputTarget target;
    bool merging = false;
    bool refreshScheduled = false;

    WarningHandler warningHandler;
    FolderOpener folderOpener;
    PathChooser fileChooser;
    PathChooser folderChooser;
};

} // namespace ov
