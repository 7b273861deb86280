#pragma once

#include "AppServices.h"
#include "ExtractorJob.h"
#include "MediaInfo.h"
#include "OutputFiles.h"
#include "WaveformData.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace ov {

class ExtractorPage;
class ExtractorWorker;
class WaveformGenerator;

// The logic of the Audio Extractor. It imports one video at a time in three stages (probe,
// then a thumbnail and the waveform side by side), tells the page how far the import is,
// and runs one extraction at a time as a task. Clearing or replacing the file while an
// extraction runs cancels that extraction first. Cleanup after a failed or cancelled run
// removes the output only when the run created it.
class ExtractorPresenter : public QObject
{
    Q_OBJECT

public:
    // Shows a warning; `details` may be empty.
    using WarningHandler =
        std::function<void(const QString& title, const QString& text, const QString& details)>;
    using FolderOpener = std::function<void(const QString& folder)>;
    // Returns the chosen file, or an empty string when the user cancelled.
    using FileChooser = std::function<QString()>;

    // The page is not owned; the presenter outlives it at shutdown and then only stops.
    ExtractorPresenter(ov::ExtractorPage* page, ov::AppServices services,
                       QObject* parent = nullptr);
    // Ends a running extraction as a cancel would (see shutdown()).
    ~ExtractorPresenter() override;


    void load(const QString& path);
    void cancelImportWork();
    void updateImportState();
    void generateThumbnail(const QString& path);

    bool isImporting() const { return importing; }
    bool isExtracting() const { return extracting; }
    const ov::ExtractorJob& currentJob() const { return job; }
    QString currentTaskId() const { return taskId; }

    // Seams for what must not happen for real in tests: modal boxes, dialogs, file browsers.
    void setWarningHandler(WarningHandler handler);
    void setFolderOpener(FolderOpener opener);
    void setFileChooser(FileChooser chooser);

    // One frame from 0.5 s into the file, covering 360 × 272 and cropped to it, as a PNG on
    // standard output; the path made absolute and clean.
    static QStringList thumbnailArguments(const QString& path);
    // The text the user sees when the probe of a video failed with `message`.
    static QString probeFailureText(const QString& message);

private:
    // At quit: stops a running ffmpeg and removes what the run wrote, leaving a file that
    // was there before as it was; records the task as cancelled. Touches no page.
    void shutdown();
    void open();
    void clear();
    void start();
    void onProbeFinished(const QString& requestId, const ov::MediaInfo& info);
    void onProbeFailed(const QString& requestId, const QString& path, const QString& message);
    void onThumbnailFinished(int exitCode, QProcess::ExitStatus status);
    void onThumbnailError(QProcess::ProcessError error);
    void onWaveformProgress(double progress);
    void onWaveformGenerated(const ov::WaveformData& data);
    void onWaveformFailed(const QString& message);
    void onProgress(double fraction);
    void onCompleted();
    void onFailed(const QString& message);
    void onCancelled();
    void cancelExtraction();
    // Removes the output of the ended run unless it was there before the run.
    void removeOutputOfRun();
    void warn(const QString& title, const QString& text, const QString& details = QString());
    void failWithoutRun(const QString& message);

    QPointer<ExtractorPage> page;
    AppServices services;
    ExtractorWorker* worker = nullptr;
    WaveformGenerator* waveformGenerator = nullptr;
    QProcess* thumbnailProcess = nullptr;
    QByteArray thumbnailData;
    MediaInfo loadedInfo;
    QString probeRequestId;
    bool importing = false;
    bool thumbnailDone = false;
    bool waveformDone = false;
    double waveformProgress = 0.0;
    ExtractorJob job;
    QString taskId;
    bool extracting = false;
    // Where the running extraction's ffmpeg writes; cleanup removes only what it wrote.
    OutputTarget target;

    WarningHandler warningHandler;
    FolderOpener folderOpener;
    FileChooser fileChooser;
};

} // namespace ov
