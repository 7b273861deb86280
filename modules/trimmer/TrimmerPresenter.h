#pragma once

#include "AppServices.h"
#include "MediaInfo.h"
#include "OutputFiles.h"
#include "TrimmerJob.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace ov {

class TrimmerPage;
class TrimmerWorker;
class WaveformGenerator;

// The logic of the Audio Trimmer: it opens one file at a time (probe, then waveform; only
// the newest probe counts), and runs one trim at a time as a task. Replacing or clearing
// the file leaves a running trim alone: its handlers use the job record of its start. An
// output never lands on its source, and a failed or cancelled trim removes only what it
// wrote; an existing file is replaced only by a finished trim.
class TrimmerPresenter : public QObject
{
    Q_OBJECT

public:
    // Shows a warning; `details` (may be empty) goes below the text.
    using WarningHandler =
        std::function<void(const QString& title, const QString& text, const QString& details)>;
    using FolderOpener = std::function<void(const QString& folder)>;
    // Returns the chosen file, or an empty string when the user cancelled.
    using FileChooser = std::function<QString()>;

    // The page is not owned.
    TrimmerPresenter(ov::TrimmerPage* page, ov::AppServices services, QObject* parent = nullptr);
    ~TrimmerPresenter() override;

    void load(const QString& path);

    bool isTrimming() const { return trimming; }
    const ov::MediaInfo& currentSource() const { return source; }
    const ov::TrimmerJob& currentJob() const { return job; }
    QString currentTaskId() const { return taskId; }

    // Seams for what must not happen for real in tests: modal boxes, dialogs, file browsers.
    void setWarningHandler(WarningHandler handler);
    void setFolderOpener(FolderOpener opener);
    void setFileChooser(FileChooser chooser);

private:
    void open();
    void clear();
    void start();
    void onProbeFinished(const QString& requestId, const ov::MediaInfo& info);
    void onProbeFailed(const QString& requestId, const QString& path, const QString& message);
    void onProgress(double fraction);
    void onCompleted();
    void onFailed(const QString& message);
    void onCancelled();
    void finishWithFailure(const QString& message);
    void warn(const QString& title, const QString& text, const QString& details = QString());

    QPointer<TrimmerPage> page;
    AppServices services;
    TrimmerWorker* worker = nullptr;
    WaveformGenerator* waveformGenerator = nullptr;
    MediaInfo source;
    QString probeId;
    TrimmerJob job;
    QString taskId;
    OutputTarget target; // where the running trim writes, and what its cleanup may remove
    bool trimming = false;

    WarningHandler warningHandler;
    FolderOpener folderOpener;
    FileChooser fileChooser;
};

} // namespace ov
