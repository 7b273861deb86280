#pragma once

#include "CompressorItem.h"
#include "CompressorOptions.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;
class QStackedWidget;
class QVBoxLayout;

namespace ov {

class CompressorFileRow;
class FileDropArea;
class PathSelector;

// The Audio Compressor's view: the file list with per-file estimates and the settings card.
// It emits requests and offers setters; the presenter decides. It never emits a request
// from one of its own setters.
class CompressorPage : public QWidget
{
    Q_OBJECT

public:
    explicit CompressorPage(QWidget* parent = nullptr);

    // A fresh snapshot of every control.
    CompressorOptions options() const;
    // Paths of the checked rows, in the order of the row table (not the screen's).
    QList<QString> selectedPaths() const;

    void upsertItem(const ov::CompressorItem& item);
    // An unknown path is ignored.
    void updateProgress(const QString& path, double progress, const QString& status);
    // Rows go away once the event loop turns.
    void removeItems(const QList<QString>& paths);
    void clearItems();
    void setRunning(bool busy);
    void setDefaultOutputFolder(const QString& folder);
    void setOverwriteDefault(bool on);

    // The page's own copy of an item (re-estimated with the page's settings); a new record
    // for an unknown path.
    CompressorItem item(const QString& path) const;
    CompressorFileRow* row(const QString& path) const;

    // Re-estimates every copy with the current settings; `resetDone` turns finished items
    // back into ready ones first.
    void updateCompressionEstimates(bool resetDone);
    void refreshSelectionState();
    // Adds (sign 1) or takes away (-1) one checked row's part of the tally.
    void countChosen(const ov::CompressorItem& entry, int sign);
    void recountChosen();
    void onRowToggled(const QString& path);

signals:
    void addFilesRequested();
    void addFolderRequested();
    void removePathsRequested(const QList<QString>& paths);
    void clearRequested();
    void startRequested();
    void cancelRequested();
    void pathsDropped(const QList<QString>& paths);

private:
    QWidget* buildListColumn();
    QWidget* buildSettingsCard();
    QPushButton* buildModeCard(const QString& title, const QString& line, const QString& icon,
                               QLabel** titleLabel);
    void onModeToggled(int mode, bool checked);
    void onQualityMoved(int position);
    void onFormatChanged();
    void onSelectAllToggled(bool checked);
    void recolourModeTitles();
    // The widths of the list's columns, from a first row and the headings: the same for the
    // header and every row, each as wide as its widest possible content.
    void measureColumns(CompressorFileRow* sample);

    QHash<QString, CompressorItem> items;
    QHash<QString, CompressorFileRow*> rows;
    // The checked rows: how many, how many still analysed, how many valid.
    struct
    {
        int checked = 0;
        int analyzing = 0;
        int valid = 0;
    } chosen;
    bool running = false;

    QPushButton* addFilesButton = nullptr;
    QPushButton* addFolderButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* clearButton = nullptr;
    QLabel* countLabel = nullptr;
    QStackedWidget* contentStack = nullptr;
    FileDropArea* dropArea = nullptr;
    QCheckBox* selectAllBox = nullptr;
    QVBoxLayout* rowList = nullptr;
    QGridLayout* headerGrid = nullptr;
    QList<int> columnWidths;

    QPushButton* qualityCard = nullptr;
    QPushButton* sizeCard = nullptr;
    QLabel* qualityTitle = nullptr;
    QLabel* sizeTitle = nullptr;
    QButtonGroup* modeGroup = nullptr;
    QStackedWidget* modeStack = nullptr;
    QSlider* qualitySlider = nullptr;
    QLabel* qualityValueLabel = nullptr;
    QDoubleSpinBox* sizeSpin = nullptr;
    QComboBox* formatCombo = nullptr;
    QComboBox* sampleRateCombo = nullptr;
    QComboBox* channelsCombo = nullptr;
    QCheckBox* keepOriginalsBox = nullptr;
    QCheckBox* preserveMetadataBox = nullptr;
    QCheckBox* overwriteBox = nullptr;
    PathSelector* outputSelector = nullptr;
    QPushButton* compressButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace ov
