#pragma once

#include "ConverterItem.h"
#include "ConverterOptions.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QDialog;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;

namespace ov {

class FileDropArea;
class PathSelector;

// The Audio Converter's view: toolbar, file table, output settings and progress. It holds no
// model and never acts on files: it reports what the user asks for through its signals, and
// the presenter drives it through the setters. No setter emits a request signal.
class ConverterPage : public QWidget
{
    Q_OBJECT

public:
    explicit ConverterPage(QWidget* parent = nullptr);

    // The values travel as the combo boxes' item data, never as their (translated) texts.
    ConverterOptions options() const;
    void setDefaultOutputFolder(const QString& path);

    void setRunning(bool running);
    void setCanStart(bool canStart);
    void beginImport(int total);
    void updateImportProgress(int done, int total);
    void endImport();
    // Clamped to 0..1.
    void setOverallProgress(double fraction);
    // Shows the last line of an error text; anything else hides the error line.
    void showMessage(const QString& text, bool isError);

    // The first row keyed by exactly this path, else -1.
    int rowForPath(const QString& path) const;
    void upsertItem(const ConverterItem& item);
    // Does nothing for a path without a row.
    void updateProgress(const QString& path, double fraction, const QString& status);
    // Shows `note` in place of the row's details line (a converted file that holds less
    // than its source); does nothing for a path without a row.
    void setItemNote(const QString& path, const QString& note);
    // A failed or unreadable file's row says why where its details stood; `details` (what a
    // child program said, may be empty) waits behind the row's Details link.
    void setItemFailure(const QString& path, const QString& reason, const QString& details);
    void removeAll();
    void removePath(const QString& path);
    void updateFileCount();
    // Modal. True when the user chose to remove the files; an empty list shows nothing.
    bool showProtectedFilesDialog(const QStringList& names);

signals:
    void addFilesRequested();
    void addFolderRequested();
    void clearRequested();
    void startRequested();
    void cancelRequested();
    void pathsDropped(const QStringList& paths);
    // Emitted after the row has left the table.
    void removePathRequested(const QString& path);

private:
    void showAddMenu();
    void onFormatChanged();
    void onRowDeleteClicked(const QString& path);
    void removeRowOf(const QString& path);
    // One row's bar and status word; keeps progressTotal in step.
    void setRowProgress(int row, double fraction, const QString& status);
    void showOverallProgress();
    // The row's details line: `text`, what waits behind its Details link and its colour
    // ("note", "error").
    void setRowDetails(const QString& path, const QString& text, const QString& details, const QString& tone);
    void setDeleteButtonsEnabled(bool enabled);
    void updateOptionControls();
    void centreOnWindow(QWidget* dialog) const;
    void buildTable();
    int statusColumnWidth() const;
    void buildImportDialog();
    QWidget* buildSettingsCard();

    QStackedWidget* stack = nullptr;
    FileDropArea* dropArea = nullptr;
    QWidget* tableContainer = nullptr;
    QTableWidget* table = nullptr;
    QLabel* fileCountLabel = nullptr;
    QDialog* importDialog = nullptr;
    QLabel* importLabel = nullptr;
    QProgressBar* importProgress = nullptr;
    QComboBox* formatCombo = nullptr;
    QComboBox* qualityCombo = nullptr;
    QComboBox* sampleRateCombo = nullptr;
    QComboBox* channelsCombo = nullptr;
    PathSelector* outputFolderSelector = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* convertButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QProgressBar* overallProgress = nullptr;
    QLabel* messageLabel = nullptr;
    QMenu* addMenu = nullptr;
    QHash<QString, QTableWidgetItem*> rowKeys; // column-0 item of each row, by its text
    qint64 progressTotal = 0;                  // the rows' bars summed, each 0..1000
    bool running = false;
    bool importing = false;
    bool canStart = false;
};

} // namespace ov
