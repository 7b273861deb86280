#pragma once

#include "AppServices.h"
#include "MediaInfo.h"
#include "VocalsJob.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTemporaryDir;

namespace ov {

class VocalsPage;
class VocalWorkerClient;
class WaveformGenerator;

// The logic of the Vocals Extractor: one song at a time. A loaded song is probed, its
// waveform drawn and a short preview separated at once into a private temporary folder;
// "Separate Vocals" runs the whole song into the output folder as a task.
class VocalsPresenter : public QObject
{
    Q_OBJECT

public:
    using WarningHandler = std::function<void(const QString& title, const QString& text)>;
    using FolderOpener = std::function<void(const QString& folder)>;
    // Returns the chosen file, or an empty string when the user cancelled.
    using FileChooser = std::function<QString()>;

    // The page is not owned.
    VocalsPresenter(ov::VocalsPage* page, ov::AppServices services, QObject* parent = nullptr);
    ~VocalsPresenter() override;

    void load(const QString& path);
    void startPreview();

    VocalWorkerClient* workerClient() const { return client; }
    const VocalsJob& currentJob() const { return job; }
    QString currentTaskId() const { return taskId; }
    bool isPreviewRunning() const { return previewRunning; }
    // The preview's temporary folder; empty when there is none.
    QString previewFolder() const;

    // Seams for what must not happen for real in tests: modal boxes, dialogs, file browsers.
    void setWarningHandler(WarningHandler handler);
    void setFolderOpener(FolderOpener opener);
    void setFileChooser(FileChooser chooser);

    // The excerpt the automatic preview separates, for a song of `durationMs`.
    static qint64 previewLengthMs(qint64 durationMs);
    static qint64 previewStartMs(qint64 durationMs);
    // The files a full run of `job` writes, as the worker names them.
    static QStringList plannedOutputs(const ov::VocalsJob& job);
    // The worker's temporary siblings of those files in the output folder: with overwrite on
    // it encodes next to an existing file and moves the result over it after success.
    static QStringList partialSiblings(const ov::VocalsJob& job);
    // The worker speaks English only: its stage texts become the user's language here.
    static QString stageText(const QString& stage);
    // The text the user sees for a worker's failure `message`.
    static QString failureText(const QString& message);

private:
    void open();
    void clear();
    void startFullRun();
    void onProbeFinished(const QString& id, const ov::MediaInfo& info);
    void onProbeFailed(const QString& id, const QString& path, const QString& message);
    void onProgress(double progress, const QString& stage);
    void onCompleted(const ov::VocalsResult& result);
    void onFailed(const QString& message);
    void onCancelled();
    void generateStemWaveforms(const ov::VocalsResult& result);
    void cancelWaveforms();
    // The killed worker cannot clean up: remove what this full run wrote of its outputs.
    void removeOutputsOfRun();
    void warn(const QString& title, const QString& text);

    QPointer<VocalsPage> page;
    AppServices services;
    VocalWorkerClient* client = nullptr;
    WaveformGenerator* sourceWaveform = nullptr;
    WaveformGenerator* vocalsWaveform = nullptr;
    WaveformGenerator* instrumentalWaveform = nullptr;
    MediaInfo loaded;
    QString probeRequestId;
    VocalsJob job;
    QString taskId;
    bool previewRunning = false;
    bool restartPreviewPending = false;
    std::unique_ptr<QTemporaryDir> previewDir;
    // Output files of the full run that were not there when it started, and the worker's
    // temporary siblings of existing outputs that were there already (not ours to remove).
    QStringList newOutputs;
    QStringList partialsBefore;

    WarningHandler warningHandler;
    FolderOpener folderOpener;
    FileChooser fileChooser;
};

} // namespace ov
