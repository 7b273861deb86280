#pragma once

#include <QString>

class QIcon;
class QLabel;
class QWidget;

namespace ov {

struct MediaInfo;

// The pieces of one row of the converter's file table. Each widget is new and parentless:
// QTableWidget::setCellWidget takes it over. Texts are translated in the page's context.
namespace ConverterFileList {

enum Column { KeyColumn = 0, NameColumn, FormatColumn, ProgressColumn, StatusColumn, DeleteColumn };

constexpr int RowHeight = 74;

// What the cells of the fixed columns hold across, margins included: the table makes each of
// these columns as wide as this or its heading, whichever is wider.
constexpr int FormatBadgeWidth = 58;
constexpr int FormatCellWidth = 8 + FormatBadgeWidth;
constexpr int ProgressBarWidth = 96;
constexpr int PercentLabelWidth = 34;
constexpr int ProgressCellWidth = 10 + ProgressBarWidth + 8 + PercentLabelWidth + 10;
constexpr int DeleteButtonSize = 34;
constexpr int DeleteCellWidth = 4 + DeleteButtonSize + 4;

// How a status word is shown. The tone ("done", "active", "error" or empty for the plain
// grey) picks the colour and weight in the list's style sheet.
struct StatusAppearance
{
    QString text;
    QString tone;
    QString toolTip;
};

// "Stereo - 44.1kHz - 256kbps"; "Analyzing..." while the record has no audio stream.
QString detailsText(const MediaInfo& info);
StatusAppearance statusAppearance(const QString& status);
// A run that failed made nothing, whatever its progress said: its bar stays empty.
bool isFailedStatus(const QString& status);
// The table's style sheet, which also styles every cell widget by object name and property.
QString styleSheet();
// Fraction to the bar's 0..1000 and to the shown percent, halves away from zero.
int perMille(double fraction);
int percent(double fraction);

// Holds the name label "RowName" and the details line (its label "RowDetails").
QWidget* makeNameCell(const QString& fileName, const QString& details);
// `extension` in upper case: the source's, not the target format.
QWidget* makeFormatBadge(const QString& extension);
// Holds the bar "RowProgress" and the label "PctLabel".
QWidget* makeProgressCell(double fraction, const QString& status = QString());
// Shows `fraction` in a cell made by makeProgressCell; a failed status shows an empty bar.
void setProgress(QWidget* cell, double fraction, const QString& status);
QLabel* makeStatusLabel(const QString& status);
// Shows `status` in a label made by makeStatusLabel.
void setStatus(QLabel* label, const QString& status);
// The bar of a cell made by makeProgressCell, 0..1000.
int progressValue(const QWidget* cell);
// Holds the button "DeleteButton"; the page connects its click.
QWidget* makeDeleteCell(bool enabled);
QIcon deleteIcon();

} // namespace ConverterFileList
} // namespace ov
