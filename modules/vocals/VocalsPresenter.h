#pragma once

#include "AppServices.h"
#include "FailureText.h"
#include "MediaInfo.h"
#include "OutputRun.h"
#include "RunOwner.h"
#include "VocalsJob.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

namespace ov {

class VocalsPage;
class VocalWorkerClient;
class WaveformGenerator;

// The logic of the Vocals Extractor: one song at a time. A loaded song is probed, its
// waveform drawn and a short preview separated at once into a private temporary folder;
// "Separate Vocals" runs the whole song into the output folder as a task. The worker writes
// the stems itself; the full run watches them: they count only once the worker has ended
// and each is readable audio, and a failure, a cancel, a killed worker or the program's end
// removes what the run wrote (never a file that was there before). Previews stay outside
// the run. One worker process at a time: what waits for the last one to end (the next
// file's preview, a full run) starts when it has.
class VocalsPresenter : public QObject
{
    Q_OBJECT

public:
    // The page is not owned.
    VocalsPresenter(ov::VocalsPage* page, ov::AppServices services, QObject* parent = nullptr);

    void load(const QString& path);
    void startPreview();

    VocalWorkerClient* workerClient() const { return client; }
    const VocalsJob& currentJob() const { return job; }
    QString currentTaskId() const { return run.taskId(); }
    bool isPreviewRunning() const { return previewRunning; }
    // A full run is under way: from the click (also while it waits for an earlier worker
    // process to end) until its task has its last state.
    bool isSeparating() const { return run.isActive(); }
    // The preview's temporary folder; empty when there is none.
    QString previewFolder() const;

    // The excerpt the automatic preview separates, for a song of `durationMs`.
    static qint64 previewLengthMs(qint64 durationMs);
    static qint64 previewStartMs(qint64 durationMs);
    // The files a full run of `job` writes, as the worker names them.
    static QStringList plannedOutputs(const ov::VocalsJob& job);
    // The worker speaks English only: its stage texts become the user's language here.
    static QString stageText(const QString& stage);
    // What the user is told of a worker's failure `message`: plain words, and the worker's
    // own text as details when the words replace it. `paths`: the job's files, as
    // FailureText::explain takes them.
    static ov::FailureText failureText(const QString& message, const QStringList& paths = {});

private:
    void open();
    void clear();
    void startFullRun();
    void onCancelRequested();
    void onProbeFinished(const QString& id, const ov::MediaInfo& info);
    void onProbeFailed(const QString& id, const QString& path, const QString& message);
    void onProgress(double progress, const QString& stage);
    void onCompleted(const ov::VocalsResult& result);
    void onFailed(const QString& message);
    void onCancelled();
    void onWorkerEnded();
    void verifyOutputs();
    void onOutputAccepted(const QString& path, const QString& note);
    void onOutputRejected(const QString& path, const QString& message);
    void failFullRun(const QString& message);
    // The box and the task say the same cause.
    void failFullRun(const ov::FailureText& failure);
    // Clears what the full run waits for; the run itself ends through `run`.
    void forgetFullRun();
    void generateStemWaveforms(const ov::VocalsResult& result);
    void cancelWaveforms();

    QPointer<VocalsPage> page;
    AppServices services;
    VocalWorkerClient* client = nullptr;
    WaveformGenerator* sourceWaveform = nullptr;
    WaveformGenerator* vocalsWaveform = nullptr;
    WaveformGenerator* instrumentalWaveform = nullptr;
    MediaInfo loaded;
    QString probeRequestId;
    VocalsJob job;
    bool previewRunning = false;
    bool restartPreviewPending = false;
    // The loaded song's preview waits for the last worker process to end.
    bool previewWaiting = false;
    std::unique_ptr<RunOwner::WorkFolder> previewDir;

    // The full run. Its stems are checked only once the worker process has ended, so no
    // file is looked at (or removed) while the worker may still write it.
    bool fullRunWaiting = false;   // planned; the worker starts when the last one has ended
    bool completionPending = false; // the worker said completed; its stems are not checked yet
    bool failureReplied = false;    // the worker sent an error; its process still runs
    QString failurePending;        // what it said
    QStringList unverified;        // stems still being checked
    QStringList shortNotes; // of the stems that hold less than the song
    VocalsResult completedResult;
    // Last, so it goes first: at the program's end it stops the worker, then removes what
    // the run wrote and marks the task cancelled.
    OutputRun run;
};

} // namespace ov
