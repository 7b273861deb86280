#pragma once

#include "CompressorItem.h"
#include "FailureText.h"

#include <QFrame>
#include <QString>

#include <functional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace ov {

class DetailsLine;
class ElidedLabel;

// One file of the Compressor list: name and audio details, extension badge, original and
// compressed size, saving and progress. It has no logic beyond turning its item into
// texts, colours and tooltips, and reports through the two callbacks it was built with.
class CompressorFileRow : public QFrame
{
    Q_OBJECT

public:
    CompressorFileRow(const CompressorItem& item, std::function<void()> selectionChanged,
                      std::function<void(const QString&)> removeRequested,
                      QWidget* parent = nullptr);

    // Takes the latest copy of the item and refreshes every text, colour and tooltip.
    void setItem(const CompressorItem& item);
    const CompressorItem& item() const;

    bool isChecked() const;
    // Leaves the selection callback silent.
    void setCheckedQuietly(bool checked);
    // The check box and the remove button; the page turns them off while a batch runs.
    void setControlsEnabled(bool enabled);

    // The width each column needs for anything a row can show in it, in the row's fonts
    // (the row polished): a size up to "1023.9 MB", a change up to "+999%", a full percent.
    // Column 1 (name and details) needs no width of its own: it takes what the others leave.
    QList<int> columnNeeds() const;
    // The widths the page gives every row and its list header alike.
    void setColumnWidths(const QList<int>& widths);

    // The details line: "Stereo  ·  44.1kHz  ·  320kbps", a placeholder, or why the file
    // could not be read or compressed.
    static QString detailsText(const CompressorItem& item);
    // Why the file could not be read (its probe failed) or its last run failed, in plain
    // words with the tools' own as details; an empty text for any other file.
    static FailureText failureOf(const CompressorItem& item);

private:

    QString path;
    CompressorItem currentItem;
    QCheckBox* checkBox = nullptr;
    QGridLayout* grid = nullptr;
    ElidedLabel* nameLabel = nullptr;
    DetailsLine* detailsLine = nullptr;
    QLabel* formatBadge = nullptr;
    QLabel* originalLabel = nullptr;
    QLabel* compressedLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QLabel* percentLabel = nullptr;
    class ToneLabel;
    ToneLabel* savedLabel = nullptr;
    QPushButton* removeButton = nullptr;
    std::function<void()> selectionChanged;
    std::function<void(const QString&)> removeRequested;
};

} // namespace ov
