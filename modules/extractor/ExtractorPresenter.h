#pragma once

#include "AppServices.h"
#include "ExtractorJob.h"
#include "MediaInfo.h"
#include "OutputRun.h"
#include "WaveformData.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace ov {

class ExtractorPage;
class ExtractorWorker;
class WaveformGenerator;

// The logic of the Audio Extractor. It imports one video at a time in three stages (probe,
// then a thumbnail and the waveform side by side), tells the page how far the import is,
// and runs one extraction at a time as a task through the shared output run: an output
// never lands on its source, it counts only once it holds readable audio, and a failed or
// cancelled run removes only what it wrote. Clearing or replacing the file while an
// extraction runs asks first, then stops that extraction. Quitting mid-run ends it as a
// cancel.
class ExtractorPresenter : public QObject
{
    Q_OBJECT

public:
    // The page is not owned; the presenter outlives it at shutdown and then only stops.
    ExtractorPresenter(ov::ExtractorPage* page, ov::AppServices services,
                       QObject* parent = nullptr);
    // Stops the import's children (the run stops the extraction itself).
    ~ExtractorPresenter() override;

    // Opens the file in place of the loaded one without asking (the page's own requests ask
    // first when an extraction would be stopped).
    void load(const QString& path);
    void cancelImportWork();
    void updateImportState();
    void generateThumbnail(const QString& path);

    bool isImporting() const { return importing; }
    bool isExtracting() const { return run.isActive(); }
    const ov::ExtractorJob& currentJob() const { return job; }
    QString currentTaskId() const { return run.taskId(); }

    // One frame from 0.5 s into the file, covering 360 × 272 and cropped to it, as a PNG on
    // standard output; the path made absolute and clean.
    static QStringList thumbnailArguments(const QString& path);
    // The text the user sees when the probe of a video failed with `message`.
    static QString probeFailureText(const QString& message);

private:
    // Asks before a running extraction is stopped; true when none runs or the user agreed.
    bool mayStopExtraction();
    void open();
    void onPathDropped(const QString& path);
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
    void onOutputAccepted(const QString& finalPath, const ov::MediaInfo& info, const QString& note);
    void onFailed(const QString& message);
    void onCancelled();
    // Stops a queued or running extraction at once; its end is recorded before this returns.
    void stopExtraction();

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
    // Last, so it goes first: at quit it stops the worker before anything else is torn down.
    OutputRun run;
};

} // namespace ov
