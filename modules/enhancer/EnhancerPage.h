#pragma once

#include "EnhancerItem.h"
#include "WaveformData.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;

namespace ov {

class EnhanceModeCard;
class EnhanceWaveformWidget;
class FileDropArea;
class MediaPlayerService;
class PathSelector;

// The AI Voice Enhancer's view: the queue, the settings and a before/after preview of the
// selected file. It emits requests and shows what the presenter tells it; playing and
// seeking the preview go straight to the shared player.
class EnhancerPage : public QWidget
{
    Q_OBJECT

public:
    // The player is not owned and may be null (then nothing plays).
    explicit EnhancerPage(MediaPlayerService* player, QWidget* parent = nullptr);

    // Adds the item's row or shows the item in the row it has, keeping its check state.
    void upsertItem(const ov::EnhancerQueueItem& item);
    // Progress bar and status label of one row only.
    void updateItemProgress(const QString& path, double progress, const QString& status,
                            const QString& message);
    void removePath(const QString& path);
    void clear();
    // Analysed and checked rows, in table order.
    QList<QString> checkedPaths() const;
    int rowForPath(const QString& path) const;
    void showSelected(const ov::EnhancerQueueItem& item);
    void setSourceWaveform(const ov::WaveformData& data);
    void setEnhancedWaveform(const ov::WaveformData& data);
    void setRunning(bool running);
    ov::EnhancerOptions options(const ov::MediaInfo& info) const;
    void setDefaultOutputFolder(const QString& folder);

    // Mm:ss with minutes not wrapped into hours; negative counts as 0.
    static QString formatClock(qint64 ms);

signals:
    void addFilesRequested();
    void addFolderRequested();
    void clearRequested();
    void pathsDropped(const QList<QString>& paths);
    void removePathsRequested(const QList<QString>& paths);
    void selectPathRequested(const QString& path);
    void retryPathRequested(const QString& path);
    void startRequested();
    void cancelRequested();

private:
    void buildQueuePanel(QWidget* panel);
    QWidget* buildSettingsCard();
    void updateFormatControls();
    void updatePlayback(qint64 positionMs);
    void updatePlayIcons(bool playing);
    void updateSelectionSummary();
    void playPath(const QString& path);
    void seekPath(const QString& path, qint64 ms);
    void stopIfShowing();
    void applyPendingSeek(qint64 durationMs);
    void setTimeLabel(QLabel* label, qint64 positionMs);
    bool rowIsChecked(int row) const;
    QString rowPath(int row) const;
    // A new row with its widgets, empty: upsertItem fills them.
    int appendRow(const QString& path);
    // Keeps chosenPaths in step with one row.
    void noteChosen(const QString& path, bool chosen);

    MediaPlayerService* player = nullptr;

    QPushButton* addButton = nullptr;
    QMenu* addMenu = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* clearButton = nullptr;
    QStackedWidget* stack = nullptr;
    FileDropArea* dropArea = nullptr;
    QWidget* queuePanel = nullptr;
    QTableWidget* table = nullptr;

    EnhanceWaveformWidget* originalStrip = nullptr;
    QPushButton* originalPlayButton = nullptr;
    QLabel* originalTimeLabel = nullptr;
    EnhanceWaveformWidget* enhancedStrip = nullptr;
    QPushButton* enhancedPlayButton = nullptr;
    QLabel* enhancedTimeLabel = nullptr;
    QLabel* badge = nullptr;
    QLabel* engineLabel = nullptr;

    EnhanceModeCard* naturalCard = nullptr;
    EnhanceModeCard* strongCard = nullptr;
    QButtonGroup* modeGroup = nullptr;
    QCheckBox* normalizeCheck = nullptr;
    QComboBox* formatBox = nullptr;
    QComboBox* qualityBox = nullptr;
    PathSelector* folderSelector = nullptr;
    QPushButton* enhanceButton = nullptr;
    QPushButton* cancelButton = nullptr;

    QHash<QString, QTableWidgetItem*> rowKeys; // the key item of each row, by its text
    QSet<QString> chosenPaths;                 // rows analysed and checked
    QString originalPath;
    QString enhancedPath;
    qint64 selectedDurationMs = 0;
    bool running = false;
    // A seek into a file that was only just loaded: the player drops positions set before
    // it knows the media, so it is repeated once the duration is known.
    QString pendingSeekPath;
    qint64 pendingSeekMs = 0;
    int pendingSeekRetries = 0;
};

} // namespace ov
