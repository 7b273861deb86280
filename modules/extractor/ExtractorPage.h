#pragma once

#include "ExtractorOptions.h"
#include "MediaInfo.h"
#include "WaveformData.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QTimer;

namespace ov {

class FileDropArea;
class MediaPlayerService;
class PathSelector;
class TimeField;
class VideoPreviewWidget;
class WaveformWidget;

// The view of the Audio Extractor: one video at a time is imported, previewed and played,
// a track and a range are chosen, and "Extract Audio" asks for an extraction. It holds no
// job logic: it emits requests, offers setters for the presenter and hands out its choices
// as ExtractorOptions. Its player controls drive the shared player directly, on the page's
// own video: when the player holds another page's file, Play, the seeks and the jumps load
// the video first, and the picture, the times and the playhead follow the player only while
// it holds the video. No setter emits a request signal.
class ExtractorPage : public QWidget
{
    Q_OBJECT

public:
    // The player is not owned; it is the application's one preview player.
    explicit ExtractorPage(ov::MediaPlayerService* player, QWidget* parent = nullptr);
    ~ExtractorPage() override;

    ov::ExtractorOptions options() const;

    void setRunning(bool running);
    void setProgress(double fraction);
    void setDefaultOutputFolder(const QString& path);
    // Back to the drop area. Leaves the player, the option boxes and the folder alone.
    void clear();

    void showImportLoading(const QString& title);
    // `fraction` in 0..1, or negative when no fraction is known (busy bars).
    void setImportStage(const QString& text, double fraction);
    void showLoaded(const ov::MediaInfo& info);
    void setImportReady();
    void setThumbnail(const QPixmap& pixmap);
    void setWaveform(const ov::WaveformData& data);

    // "hh:mm:ss" and "hh:mm:ss.mmm"; negative times read 0, hours grow past two digits.
    static QString formatHms(qint64 ms);
    static QString formatHmsMs(qint64 ms);

protected:
    void showEvent(QShowEvent* event) override;

signals:
    void addFileRequested();
    void clearRequested();
    void startRequested();
    void cancelRequested();
    // The first of the dropped paths.
    void pathDropped(const QString& path);
    void rangeChanged(qint64 startMs, qint64 endMs);

private:
    QWidget* buildToolbar();
    QWidget* buildLoadingCard();
    QWidget* buildLoadedView();
    QWidget* buildFileCard();
    QWidget* buildRangeSection();
    QWidget* buildExportCard();
    void connectPlayer();

    void updateRangeLength();
    void updateTimelineLabels();
    void applyFormatRule();
    void applyTimeEdits();
    void onSelectionDragged(qint64 startMs, qint64 endMs);
    void onEntireFileToggled(bool checked);
    void resetRange();
    bool playerHoldsOwnFile() const;
    // Gives the player the page's video unless it holds it already.
    void loadOwnFile();
    void onPlayClicked();
    void seekOwnFile(qint64 ms);
    // Icons and times as the player stands for this page's video.
    void followPlayer();
    void onPlayingChanged(bool playing);
    void showPlayingState(bool playing);
    void onPositionChanged(qint64 ms);
    void showPlayhead(qint64 ms);
    void onSeekSliderPressed();
    void onSeekSliderMoved(int value);
    void showSeekPosition(qint64 ms);
    void openVolumeMenu();
    void toggleWindowMaximized();
    void setStatusReadyLook(bool ready);

    MediaPlayerService* player = nullptr;
    QString sourcePath; // the loaded video; empty while none is
    qint64 durationMs = 0;
    bool running = false;
    QTimer* seekTimer = nullptr;
    qint64 pendingSeekMs = 0;
    QList<QLabel*> timelineLabels;

    QLabel* subtitleLabel = nullptr;
    QPushButton* addFileButton = nullptr;
    QPushButton* replaceFileButton = nullptr;
    QPushButton* clearAllButton = nullptr;
    QStackedWidget* stack = nullptr;
    FileDropArea* dropArea = nullptr;
    QWidget* loadedView = nullptr;
    QWidget* bottomSpacer = nullptr;

    QLabel* loadingTitleLabel = nullptr;
    QLabel* loadingStageLabel = nullptr;
    QProgressBar* loadingBar = nullptr;

    QLabel* fileNameLabel = nullptr;
    QLabel* durationInfoLabel = nullptr;
    QLabel* resolutionInfoLabel = nullptr;
    QLabel* sizeInfoLabel = nullptr;
    QFrame* statusPill = nullptr;
    QLabel* statusIcon = nullptr;
    QLabel* statusLabel = nullptr;
    QProgressBar* statusBar = nullptr;

    VideoPreviewWidget* preview = nullptr;
    QPushButton* previewPlayButton = nullptr;
    QLabel* timeLabel = nullptr;
    QSlider* seekSlider = nullptr;
    QPushButton* volumeButton = nullptr;
    QPushButton* windowButton = nullptr;
    QMenu* volumeMenu = nullptr;
    QSlider* volumeSlider = nullptr;
    QLabel* volumeLabel = nullptr;

    QRadioButton* entireFileRadio = nullptr;
    QRadioButton* customRangeRadio = nullptr;
    QWidget* rangeSection = nullptr;
    WaveformWidget* waveform = nullptr;
    QPushButton* jumpStartButton = nullptr;
    QPushButton* largePlayButton = nullptr;
    QPushButton* jumpEndButton = nullptr;
    QLabel* positionLabel = nullptr;
    QLabel* durationLabel = nullptr;
    QSlider* amplitudeSlider = nullptr;
    TimeField* startEdit = nullptr;
    TimeField* endEdit = nullptr;
    TimeField* lengthEdit = nullptr;
    QPushButton* resetRangeButton = nullptr;

    QComboBox* formatBox = nullptr;
    QComboBox* qualityBox = nullptr;
    QComboBox* trackBox = nullptr;
    QComboBox* sampleRateBox = nullptr;
    QComboBox* channelsBox = nullptr;
    PathSelector* folderSelector = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* extractButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace ov
