#pragma once

#include "AppServices.h"
#include "EditorJob.h"
#include "MediaInfo.h"
#include "OutputFiles.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QTemporaryDir;

namespace ov {

class EditorPage;
class EditorWorker;
class FfmpegProcess;
class WaveformGenerator;

// The logic of the Audio Editor: opens a file (probe, peaks), renders previews of the edit
// list for playback into a private temporary folder, and runs an export as a queue of jobs,
// one after another, with a task entry. Output files never replace the source, an existing
// file is replaced only by a finished result, and cleanup removes only what a run wrote.
// Clearing or replacing the file while an export runs cancels it first.
class EditorPresenter : public QObject
{
    Q_OBJECT

public:
    using WarningHandler = std::function<void(const QString& title, const QString& text)>;
    using FolderOpener = std::function<void(const QString& folder)>;
    // Returns the chosen file, or an empty string when the user cancelled.
    using FileChooser = std::function<QString()>;

    // The page is not owned; it may go before the presenter at shutdown.
    EditorPresenter(ov::EditorPage* page, ov::AppServices services, QObject* parent = nullptr);
    ~EditorPresenter() override;

    void load(const QString& path);
    void discardCurrentTask();

    bool isExporting() const { return queueIndex >= 0; }
    // Index of the running job in the export queue; -1 when no export runs.
    int currentJobIndex() const { return queueIndex; }
    const QList<ov::EditorJob>& exportQueue() const { return queue; }
    QString currentTaskId() const { return taskId; }
    const ov::MediaInfo& loadedMedia() const { return media; }
    // The folder previews are rendered into (made on the first preview).
    QString previewFolder() const;

    void setWarningHandler(WarningHandler handler) { warningHandler = std::move(handler); }
    void setFolderOpener(FolderOpener opener) { folderOpener = std::move(opener); }
    void setFileChooser(FileChooser chooser) { fileChooser = std::move(chooser); }

    // The jobs of one export, output names reserved so that no two collide and none lands
    // on an existing file unless `options.overwrite` is set.
    static QList<ov::EditorJob> planExport(const ov::MediaInfo& media,
                                           const ov::EditorOptions& options,
                                           const QString& folder);

private:
    void open();
    void onProbeFinished(const QString& id, const ov::MediaInfo& info);
    void onProbeFailed(const QString& id, const QString& path, const QString& message);
    void renderPreview();
    void startExport();
    void startCurrentJob();
    void onProgress(double fraction);
    void onCompleted();
    void onFailed(const QString& message);
    void onCancelled();
    void finishRun();
    void dropPreviewProcess();
    void warn(const QString& title, const QString& text);

    QPointer<EditorPage> page;
    AppServices services;
    EditorWorker* worker = nullptr;
    WaveformGenerator* waveformGenerator = nullptr;
    FfmpegProcess* previewProcess = nullptr;
    int previewSerial = 0;
    std::unique_ptr<QTemporaryDir> previewDir;
    QString lastPreviewPath;
    MediaInfo media;
    QString probeId;
    EditorJob currentJob;
    QList<EditorJob> queue;
    int queueIndex = -1;
    QString taskId;
    OutputTarget target; // where the current job writes

    WarningHandler warningHandler;
    FolderOpener folderOpener;
    FileChooser fileChooser;
};

} // namespace ov
