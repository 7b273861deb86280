#pragma once

#include "EditHistory.h"
#include "EditOperations.h"
#include "EditorOptions.h"
#include "EditorSegment.h"
#include "MediaInfo.h"
#include "WaveformData.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QScrollArea;
class QPushButton;
class QSlider;
class QStackedWidget;

namespace ov {

class EditorWaveform;
class FileDropArea;
class MediaPlayerService;
class TimeField;

// The Audio Editor's view. It holds the edit model (list, clipboard, history) and runs every
// edit command itself; files and processes are the presenter's, asked for through the
// signals. Plays the source while the list is unedited, else a preview the presenter
// renders; only ever this page's own file or preview.
class EditorPage : public QWidget
{
    Q_OBJECT

public:
    // Asks for the seconds of inserted silence; nothing when the user cancelled.
    using SecondsAsker = std::function<std::optional<double>()>;
    // `details`: what a child program said (may be empty), behind the box's details button.
    using WarningHandler = std::function<void(const QString& title, const QString& text, const QString& details)>;
    // Runs the export dialog; true when it was accepted (the settings are then stored).
    using ExportDialogRunner = std::function<bool()>;

    // The player is shared with the other pages and not owned.
    explicit EditorPage(ov::MediaPlayerService* player, QWidget* parent = nullptr);

    void showLoaded(const ov::MediaInfo& info);
    void setWaveform(const ov::WaveformData& data);
    void clear();
    void setRunning(bool running);
    void setProgress(double fraction);
    void setDefaultOutputFolder(const QString& path);
    void onPreviewReady(const QString& path);
    void onPreviewFailed(const QString& message);
    ov::EditorOptions options() const;
    void showExportDialog();

    // Edit commands.
    void doSelectAll();
    void doCopy();
    void doCut();
    void doPaste();
    void doDelete();
    void doTrim();
    void doSplit();
    void applySelectionAdjustment(double volume, double fadeInSeconds, double fadeOutSeconds);
    void doMute();
    void doInsertSilence();
    void duplicateSelectedSegment();
    void deleteSelectedSegment();
    void moveSelectedSegment(int delta);
    void movePiece(int from, int to);
    void gotoEdited(qint64 ms);
    void doUndo();
    void doRedo();
    void startPlay();

    qint64 editedDuration() const;
    bool isEditorShown() const;
    const EditList& currentSegments() const { return segments; }
    const EditList& currentClipboard() const { return clipboard; }
    const EditHistory& editHistory() const { return history; }
    // Edits made since the last whole export of the edit list (or, before any, since the file
    // was loaded): what discarding the file would throw away. Undo and Redo count as edits.
    // The "Unsaved changes" mark shows edits since the load, an export or not.
    bool hasUnsavedChanges() const;
    // Edits made since the file was loaded, Undo and Redo included.
    int editCount() const { return edits; }
    // An export of the whole edit list, started after `count` edits, is written.
    void markEditsKept(int count);
    qint64 currentPlayheadMs() const { return playheadMs; }
    bool needsPreviewRender() const { return needsRender; }
    bool playsWhenPreviewLoads() const { return playWhenPreviewLoads; }
    bool isPreviewLoadPending() const { return previewLoadPending; }
    QString exportFileNameSetting() const { return exportFileName; }
    QString outputFolderSetting() const { return outputFolder; }

    // Seams for tests and for the look-check: dialogs and boxes that must not block.
    void setSecondsAsker(SecondsAsker asker) { secondsAsker = std::move(asker); }
    void setWarningHandler(WarningHandler handler) { warningHandler = std::move(handler); }
    void setExportDialogRunner(ExportDialogRunner runner) { exportDialogRunner = std::move(runner); }
    // What an accepted export dialog stores.
    void setExportSettings(int range, const QString& format, int bitrateKbps,
                           const QString& fileName, const QString& folder);

    ov::EditorWaveform* mainCanvas() const { return mainWaveform; }
    ov::EditorWaveform* overviewCanvas() const { return overviewWaveform; }
    QListWidget* segmentList() const { return segmentListWidget; }

signals:
    void addFileRequested();
    void clearRequested();
    void startRequested();
    void cancelRequested();
    void pathDropped(const QString& path);
    void previewRequested();

private:
    void buildLayout();
    void connectControls();
    EditState editState() const;
    // Stores an edit's outcome: snapshot, views in step, selection and list row.
    void commit(const EditOutcome& outcome);
    void pushHistory();
    void refreshHistoryButtons();
    void applySegments(bool resetSelection);
    void markDirty();
    void refreshSegmentList();
    void syncSegmentsFromList();
    void updateSelectionLabels(qint64 startMs, qint64 endMs);
    void setSelectionOnCanvases(qint64 startMs, qint64 endMs);
    void onSelectionEdited(bool lengthChanged);
    void onListRowChanged(int row);
    void onPlayClicked();
    void onPlayerPosition(qint64 ms);
    void onPlayerLoaded();
    void onPlayingChanged(bool playing);
    void changeAmplitude(double step);
    void previewSelectionVolume(int value);
    // True while the shared player holds this page's source or preview.
    bool playerHoldsOwnMedia() const;
    QString ownPlaybackPath() const;
    bool runExportDialog();
    void warn(const QString& title, const QString& text, const QString& details = QString());

    MediaPlayerService* player = nullptr;

    QString sourcePath;
    qint64 sourceDurationMs = 0;
    qint64 playheadMs = 0;
    EditList segments;
    EditList clipboard;
    EditHistory history;
    int edits = 0;
    int keptEdits = 0; // edits that the last whole export holds
    bool listUpdating = false;
    bool selectionEditsUpdating = false;
    double amplitude = 1.0;
    qint64 pendingSeekMs = 0;
    bool needsRender = false;
    bool playWhenPreviewLoads = false;
    bool previewLoadPending = false;
    // Play was pressed while the player held another page's file: play once ours is loaded.
    bool playWhenOwnLoads = false;
    QString previewPath; // the last rendered preview of this page
    QString exportFormat = QStringLiteral("MP3");
    int exportBitrateKbps = 320;
    QString exportFileName = QStringLiteral("Edited Audio");
    QString outputFolder;
    int exportRange = 0;
    // An export runs (setRunning): no edit may enable Export Audio until it ends.
    bool exportRunning = false;

    QStackedWidget* viewStack = nullptr;
    FileDropArea* dropArea = nullptr;
    QWidget* editorView = nullptr;
    QLabel* fileNameLabel = nullptr;
    QLabel* headerDurationLabel = nullptr;
    QLabel* unsavedLabel = nullptr;
    EditorWaveform* mainWaveform = nullptr;
    EditorWaveform* overviewWaveform = nullptr;
    QPushButton* replaceButton = nullptr;
    QPushButton* headerDeleteButton = nullptr;
    QPushButton* undoButton = nullptr;
    QPushButton* redoButton = nullptr;
    QPushButton* splitButton = nullptr;
    QPushButton* cutButton = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* pasteButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* trimButton = nullptr;
    QPushButton* fadeInButton = nullptr;
    QPushButton* fadeOutButton = nullptr;
    QPushButton* amplitudeUpButton = nullptr;
    QPushButton* amplitudeDownButton = nullptr;
    QPushButton* maximizeButton = nullptr;
    QPushButton* jumpStartButton = nullptr;
    QPushButton* playButton = nullptr;
    QPushButton* stopButton = nullptr;
    QPushButton* jumpEndButton = nullptr;
    QLabel* positionLabel = nullptr;
    QLabel* totalLabel = nullptr;
    QLabel* selectionValueLabel = nullptr;
    QLabel* lengthValueLabel = nullptr;
    QSlider* volumeSlider = nullptr;
    QLabel* volumeValueLabel = nullptr;
    TimeField* startEdit = nullptr;
    TimeField* endEdit = nullptr;
    TimeField* lengthEdit = nullptr;
    QSlider* selectionVolumeSlider = nullptr;
    QLabel* selectionVolumeLabel = nullptr;
    QPushButton* applyVolumeButton = nullptr;
    QPushButton* muteButton = nullptr;
    QDoubleSpinBox* fadeInBox = nullptr;
    QDoubleSpinBox* fadeOutBox = nullptr;
    QPushButton* applyFadesButton = nullptr;
    QListWidget* segmentListWidget = nullptr;
    QPushButton* segmentUpButton = nullptr;
    QPushButton* segmentDownButton = nullptr;
    QPushButton* duplicateButton = nullptr;
    QPushButton* segmentDeleteButton = nullptr;
    QPushButton* silenceButton = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QScrollArea* panelScroll = nullptr;

    SecondsAsker secondsAsker;
    WarningHandler warningHandler;
    ExportDialogRunner exportDialogRunner;
};

} // namespace ov
