#pragma once

#include "MediaInfo.h"
#include "TrimmerOptions.h"
#include "WaveformData.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QScrollArea;
class QPushButton;
class QSlider;
class QStackedWidget;

namespace ov {

class FileDropArea;
class MediaPlayerService;
class PathSelector;
class TimeField;
class WaveformWidget;

// The Audio Trimmer's view: a drop area until a file is loaded, then the file, its waveform
// with a draggable selection, a small transport, the Start/End/Length edits and the output
// settings. It holds no job logic: it emits requests, offers setters, and plays its own file
// on the shared player.
class TrimmerPage : public QWidget
{
    Q_OBJECT

public:
    // The player is not owned; without one the transport does nothing.
    explicit TrimmerPage(ov::MediaPlayerService* player, QWidget* parent = nullptr);

    ov::TrimmerOptions options() const;
    void showLoaded(const ov::MediaInfo& info);
    void setWaveform(const ov::WaveformData& data);
    void setRunning(bool running);
    void setProgress(double fraction);
    void setDefaultOutputFolder(const QString& folder);
    // Back to the drop area with an empty progress bar and the first output name; the
    // other settings and the hidden loaded view keep their values.
    void clear();

    // "00:01:05.250"; a negative time counts as 0.
    static QString clockText(qint64 ms);
    // "00:01:05"; a negative time counts as 0.
    static QString timelineText(qint64 ms);

signals:
    void addFileRequested();
    void clearRequested();
    void startRequested();
    void cancelRequested();
    // The first of the dropped paths.
    void pathDropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void arrangeForWidth(int widthPx);
    QWidget* buildLoadedView();
    QWidget* buildSettingsCard();
    void connectControls();
    void connectPlayer();

    // Why the range cannot be trimmed; empty when it can.
    QString rangeProblem() const;
    bool canTrim() const;
    void updateRangeState();
    void onSelectionDragged(qint64 startMs, qint64 endMs);
    void onBoundEdited(ov::TimeField* edited);
    void onBoundClamped(ov::TimeField* edited, qint64 keptMs);
    void resetRange();
    void applyFormatRule();
    void updateTimelineLabels();
    void updateRangeLength();

    // Whether the shared player holds this page's file now.
    bool playerHoldsOwnFile() const;
    // Puts this page's file into the shared player; true when it was there already.
    bool loadOwnFile();
    void openInPlayer(const QString& path);
    void onPlayClicked();
    void seekOwnFile(qint64 ms);
    void onPlayingChanged(bool playing);
    void onSourceSeekable();
    void onPositionChanged(qint64 ms);

    QScrollArea* scrollArea = nullptr;
    QStackedWidget* contentStack = nullptr;
    FileDropArea* dropArea = nullptr;
    QWidget* loadedView = nullptr;
    QLabel* fileNameLabel = nullptr;
    QLabel* infoLabel = nullptr;
    QLabel* positionLabel = nullptr;
    QLabel* durationLabel = nullptr;
    QList<QLabel*> timelineLabels;
    WaveformWidget* waveform = nullptr;
    QPushButton* jumpStartButton = nullptr;
    QPushButton* playButton = nullptr;
    QPushButton* jumpEndButton = nullptr;
    QSlider* amplitudeSlider = nullptr;
    TimeField* startEdit = nullptr;
    TimeField* endEdit = nullptr;
    TimeField* lengthEdit = nullptr; // read-only: End minus Start
    // Why Trim cannot start, or what the page did to a typed time; hidden when empty.
    QLabel* rangeNote = nullptr;
    TimeField* lastEdited = nullptr; // the bound the user changed last, marked when wrong
    QString clampNote;
    QPushButton* resetRangeButton = nullptr;
    QGridLayout* transportGrid = nullptr;
    QGridLayout* rangeGrid = nullptr;
    QWidget* clockBox = nullptr;
    bool compactLayout = false;
    QPushButton* replaceButton = nullptr;
    QPushButton* clearButton = nullptr;
    QComboBox* formatBox = nullptr;
    QComboBox* qualityBox = nullptr;
    QComboBox* sampleRateBox = nullptr;
    QComboBox* channelsBox = nullptr;
    QLineEdit* fileNameEdit = nullptr;
    PathSelector* folderSelector = nullptr;
    QPushButton* trimButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QProgressBar* progressBar = nullptr;
    QPointer<MediaPlayerService> player;
    QString sourcePath; // the loaded file, as the player is given it
    qint64 durationMs = 0;
    bool running = false;
    // Set while the player opens this page's file: a seek then would be lost, so a seek (and
    // a start) asked for meanwhile waits until the player can seek in the file.
    bool playerOpening = false;
    qint64 pendingSeekMs = -1; // -1: none
    bool pendingPlay = false;
};

} // namespace ov
