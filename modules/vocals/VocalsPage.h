#pragma once

#include "MediaInfo.h"
#include "VocalsJob.h"
#include "WaveformData.h"

#include <QString>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace ov {

class FileDropArea;
class MediaPlayerService;
class PageHeader;
class PathSelector;
class StemWaveformWidget;
class VocalOutputModeCard;

// What the user chose on the Vocals page; the overwrite choice comes from the settings.
struct VocalsOptions
{
    int mode = 2; // 0 vocals only, 1 instrumental only, 2 both
    QString format;
    int bitrateKbps = 0; // 0: automatic
    int sampleRate = 0;  // 0: the source's
    QString baseName;
    QString outputFolder;
};

// The Vocals Extractor's view: a drop area until a song is loaded, then the song's card,
// its waveform and one card per separated stem; the output settings on the right; a
// progress dialog (not modal: the window can still be closed) while a full separation runs,
// with the page's own controls off. It plays and seeks the three files itself;
// everything else it requests from the presenter.
class VocalsPage : public QWidget
{
    Q_OBJECT

public:
    // `player` may be null: playback and seeking are then skipped.
    explicit VocalsPage(ov::MediaPlayerService* player, QWidget* parent = nullptr);

    ov::VocalsOptions options() const;
    void setDefaultOutputFolder(const QString& folder);
    void showLoaded(const ov::MediaInfo& info);
    void setSourceWaveform(const ov::WaveformData& data);
    void setVocalsWaveform(const ov::WaveformData& data);
    void setInstrumentalWaveform(const ov::WaveformData& data);
    void setPreviewGenerating(bool generating, const QString& message);
    void setRunning(bool running, const QString& message);
    void setProgress(double fraction, const QString& text);
    void showResults(const ov::VocalsResult& result);
    void clear();

    // "mm:ss", minutes not wrapping at the hour; negative counts as 0.
    static QString formatTime(qint64 ms);

signals:
    void addFileRequested();
    void clearRequested();
    void startRequested();
    void cancelRequested();
    void pathDropped(const QString& path);

private:
    struct TrackRow
    {
        QLabel* badge = nullptr;
        QPushButton* playButton = nullptr;
        QLabel* timeLabel = nullptr;
        StemWaveformWidget* strip = nullptr;
    };

    QWidget* buildLoadedView();
    QWidget* buildTrackCard(const QString& name, const QString& icon, const QColor& accent,
                            TrackRow* row);
    QWidget* buildSettingsCard();
    void buildProgressDialog();
    void playTrack(const QString& path);
    void seekTrack(const QString& path, qint64 positionMs, qint64 durationMs);
    void updateTrackPlayback(qint64 positionMs);
    void updatePlayIcons(bool playing);
    void updateQualityEnabled();
    bool loadedViewShown() const;
    void setBadge(QLabel* badge, const QString& text);

    MediaPlayerService* player = nullptr;
    QString sourcePath;
    QString vocalsPath;
    QString instrumentalPath;
    qint64 sourceDurationMs = 0;
    qint64 trackDurationMs = 0;
    bool running = false;

    PageHeader* header = nullptr;
    QLabel* subtitle = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* clearButton = nullptr;
    QStackedWidget* stack = nullptr;
    FileDropArea* dropArea = nullptr;
    QWidget* loadedView = nullptr;
    QWidget* spacer = nullptr;
    QLabel* fileNameLabel = nullptr;
    QLabel* detailsLabel = nullptr;
    StemWaveformWidget* sourceStrip = nullptr;
    QPushButton* sourcePlayButton = nullptr;
    QLabel* sourceTimeLabel = nullptr;
    TrackRow vocalsRow;
    TrackRow instrumentalRow;
    QButtonGroup* modeGroup = nullptr;
    VocalOutputModeCard* vocalsOnlyCard = nullptr;
    VocalOutputModeCard* instrumentalOnlyCard = nullptr;
    VocalOutputModeCard* bothCard = nullptr;
    QComboBox* formatCombo = nullptr;
    QComboBox* qualityCombo = nullptr;
    QComboBox* sampleRateCombo = nullptr;
    QLineEdit* namingEdit = nullptr;
    PathSelector* folderSelector = nullptr;
    QPushButton* separateButton = nullptr;
    QDialog* progressDialog = nullptr;
    QLabel* statusLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace ov
