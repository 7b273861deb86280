#pragma once

#include "MergerItem.h"
#include "MergerOptions.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace ov {

class FileDropArea;
class PathSelector;
class PlaybackUnavailableNote;

// The view of the Audio Merger: a drop area while the list is empty, else the merge list
// (one card per file with a drag handle, name, duration, preview and remove buttons), a
// summary under it and the output settings beside it. It decides nothing: it emits requests
// and the presenter calls its setters. Its texts are fixed English.
class MergerPage : public QWidget
{
    Q_OBJECT

public:
    explicit MergerPage(QWidget* parent = nullptr);

    // Rebuilds the rows, the summary, the shown stack page and whether Merge can be pressed.
    void setItems(const QList<ov::MergerItem>& items);
    // The row whose path equals `path` exactly shows "Stop preview"; every other row "Play
    // preview". An empty path means nothing plays.
    void setPlayingPath(const QString& path);
    // Why nothing plays (the shared player's unavailableMessage()); empty while it can.
    void setPlaybackUnavailable(const QString& message);
    // While running, the list and the settings are locked and drops refused; adding and
    // clearing stay possible.
    void setRunning(bool running);
    ov::MergerOptions options() const;
    void setDefaultOutputFolder(const QString& path);
    // Moves the order box without a mergeOrderChanged().
    void setMergeOrderIndex(int index);
    void setProgress(double fraction);

    // For tests and the presenter's checks.
    bool isReady() const { return ready; }
    bool isRunning() const { return running; }
    QTableWidget* table() const;

signals:
    void addFilesRequested();
    void addFolderRequested();
    void clearRequested();
    void removeRowRequested(int row);
    void rowMoveRequested(int from, int to);
    void previewRequested(const QString& path);
    void startRequested();
    void cancelRequested();
    void pathsDropped(const QList<QString>& paths);
    void mergeOrderChanged(int mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildRows(const QList<ov::MergerItem>& items);
    void updateDurations(const QList<ov::MergerItem>& items);
    // Rows get their preview and remove buttons when they come into view: a folder of
    // hundreds of files would otherwise make two buttons per file at once.
    void ensureRowWidgets();
    void createRowWidgets(int row);
    void fitFixedColumns();
    int handleWidth() const;
    void showAddMenu();
    void applyFormatRule();
    void updateMergeButton();

    QWidget* settingsCard = nullptr;
    QStackedWidget* contentStack = nullptr;
    FileDropArea* dropArea = nullptr;
    QTableWidget* list = nullptr; // a ReorderTable
    QLabel* summaryLabel = nullptr;
    PlaybackUnavailableNote* playbackNote = nullptr;
    QComboBox* orderCombo = nullptr;
    QComboBox* formatCombo = nullptr;
    QComboBox* qualityCombo = nullptr;
    QComboBox* sampleRateCombo = nullptr;
    QLineEdit* fileNameEdit = nullptr;
    PathSelector* folderSelector = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* mergeButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QProgressBar* progressBar = nullptr;
    QIcon playIcon;
    QIcon removeIcon;
    QIcon fileIcon;
    QString playingPath;
    bool running = false;
    bool ready = false;
    // The paths of the rows as last built, in row order: a refresh that keeps them only
    // updates the texts, so a folder of many files does not rebuild every row per answer.
    QStringList shownPaths;
};

} // namespace ov
