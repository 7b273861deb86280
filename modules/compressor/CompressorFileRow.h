#pragma once

#include "CompressorItem.h"
#include "FailureText.h"

#include <QFrame>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace ov {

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

    // The details line: "Stereo  ·  44.1kHz  ·  320kbps", a placeholder, or why the file
    // could not be read or compressed.
    static QString detailsText(const CompressorItem& item);
    // Why the file could not be read (its probe failed) or its last run failed, in plain
    // words with the tools' own as details; an empty text for any other file.
    static FailureText failureOf(const CompressorItem& item);

private:
    void setSavedStyle(const QString& style);

    QString path;
    CompressorItem currentItem;
    QCheckBox* checkBox = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* detailsLabel = nullptr;
    QLabel* formatBadge = nullptr;
    QLabel* originalLabel = nullptr;
    QLabel* compressedLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QLabel* percentLabel = nullptr;
    QLabel* savedLabel = nullptr;
    QPushButton* removeButton = nullptr;
    std::function<void()> selectionChanged;
    std::function<void(const QString&)> removeRequested;
};

} // namespace ov
