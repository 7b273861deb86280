#pragma once

#include "AppServices.h"
#include "EditorJob.h"
#include "MediaInfo.h"
#include "OutputRun.h"
#include "RunOwner.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace ov {

class EditorPage;
class EditorWorker;
class FfmpegProcess;
class WaveformGenerator;

// The logic of the Audio Editor: opens a file (probe, peaks), renders previews of the edit
// list for playback into a private temporary folder, and runs an export as a queue of jobs,
// one after another, as one task of its output run: no output lands on the source, an
// existing file is replaced only by a finished result, each job's file counts only once it
// holds readable audio, and a failure, a cancel or the program's end removes what the export
// wrote except the files its earlier jobs finished. Clearing or replacing the file while an
// export runs stops it at once, once the user agreed to.
class EditorPresenter : public QObject
{
    Q_OBJECT

public:
    // Hands out the output path for a file name of the export (unique within it); `ending` is
    // the end of the name that the export adds ("_01"), kept where a numbered name is shortened.
    using NameReserver = std::function<QString(const QString& fileName, const QString& ending)>;

    // The page is not owned; it may go before the presenter at shutdown.
    EditorPresenter(ov::EditorPage* page, ov::AppServices services, QObject* parent = nullptr);
    ~EditorPresenter() override;

    // Opens the file in place of the loaded one without asking (the page's own requests ask
    // first when edits would be lost).
    void load(const QString& path);
    void discardCurrentTask();
    // Edits on the page that replacing or removing the file would throw away.
    bool hasUnsavedChanges() const;

    bool isExporting() const { return run.isActive(); }
    // Index of the running job in the export queue; -1 when no export runs.
    int currentJobIndex() const { return queueIndex; }
    const QList<ov::EditorJob>& exportQueue() const { return queue; }
    // The task of the latest export, a refused one included.
    QString currentTaskId() const { return run.taskId(); }
    const ov::MediaInfo& loadedMedia() const { return media; }
    // The folder previews are rendered into (made on the first preview).
    QString previewFolder() const;

    // The jobs of one export into `folder`, their output paths from `reserve` (the export's
    // run hands out names that never collide within it, nor with an existing file unless
    // `options.overwrite` is set).
    static QList<ov::EditorJob> planExport(const ov::MediaInfo& media,
                                           const ov::EditorOptions& options,
                                           const QString& folder, const NameReserver& reserve);

private:
    void open();
    // A file dropped on the page replaces the loaded one, once the user agreed to lose its
    // edits and its running export.
    void onPathDropped(const QString& path);
    // The header's Delete: the file goes, once the user agreed to lose its edits and its
    // running export.
    void deleteRequested();
    // Asks one question before unsaved edits or a running export are thrown away; true when
    // there are neither or the user agreed.
    bool mayDiscardWork();
    void onProbeFinished(const QString& id, const ov::MediaInfo& info);
    void onProbeFailed(const QString& id, const QString& path, const QString& message);
    // The loaded file decoded to not a single sample: it is refused, and the user told why.
    void onNoAudio();
    void renderPreview();
    void startExport();
    void startCurrentJob();
    // The user's Cancel: the export ends when ffmpeg has stopped.
    void cancelExport();
    // Ends the export before it returns, cleanup and task included: for when the page
    // forgets the file being exported.
    void stopExport();
    void onProgress(double fraction);
    void onOutputAccepted(const QString& finalPath, const ov::MediaInfo& info, const QString& note);
    void onFailed(const QString& message);
    void onCancelled();
    void finishRun();
    void dropPreviewProcess();

    QPointer<EditorPage> page;
    AppServices services;
    EditorWorker* worker = nullptr;
    WaveformGenerator* waveformGenerator = nullptr;
    FfmpegProcess* previewProcess = nullptr;
    int previewSerial = 0;
    std::unique_ptr<RunOwner::WorkFolder> previewDir;
    QString lastPreviewPath;
    MediaInfo media;
    QString probeId;
    EditorJob currentJob;
    QList<EditorJob> queue;
    int queueIndex = -1;
    QStringList shortNotes; // of the outputs of this export that hold less than expected
    // The page's edit count when the running export of the whole edit list began; -1 while
    // the export is of a selection or of single pieces, which do not keep the edit.
    int exportedEdits = -1;
    OutputRun run;
};

} // namespace ov
