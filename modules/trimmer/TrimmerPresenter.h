#pragma once

#include "AppServices.h"
#include "MediaInfo.h"
#include "OutputRun.h"
#include "TrimmerJob.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace ov {

class TrimmerPage;
class TrimmerWorker;
class WaveformGenerator;

// The logic of the Audio Trimmer: it opens one file at a time (probe, then waveform; only
// the newest probe counts), and runs one trim at a time as a task. Replacing or clearing
// the file leaves a running trim alone: its handlers use the job record of its start. An
// output never lands on its source, and a failed or cancelled trim removes only what it
// wrote; an existing file is replaced only by a finished trim. Quitting mid-trim ends it
// as a cancel.
class TrimmerPresenter : public QObject
{
    Q_OBJECT

public:
    // The page is not owned.
    TrimmerPresenter(ov::TrimmerPage* page, ov::AppServices services, QObject* parent = nullptr);

    void load(const QString& path);

    bool isTrimming() const { return run.isActive(); }
    const ov::MediaInfo& currentSource() const { return source; }
    const ov::TrimmerJob& currentJob() const { return job; }
    QString currentTaskId() const { return run.taskId(); }

private:
    void open();
    void clear();
    void start();
    void onProbeFinished(const QString& requestId, const ov::MediaInfo& info);
    void onProbeFailed(const QString& requestId, const QString& path, const QString& message);
    // The loaded file decoded to not a single sample: it is refused, and the user told why.
    void onNoAudio();
    void onProgress(double fraction);
    void onOutputAccepted(const QString& finalPath, const ov::MediaInfo& info, const QString& note);
    void onFailed(const QString& message);
    void onCancelled();

    QPointer<TrimmerPage> page;
    AppServices services;
    TrimmerWorker* worker = nullptr;
    WaveformGenerator* waveformGenerator = nullptr;
    MediaInfo source;
    QString probeId;
    TrimmerJob job;
    OutputRun run;
};

} // namespace ov
