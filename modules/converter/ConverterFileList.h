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
// The table's style sheet, which also styles every cell widget by object name and property.
QString styleSheet();
// Fraction to the bar's 0..1000 and to the shown percent, halves away from zero.
int perMille(double fraction);
int percent(double fraction);

QWidget* makeNameCell(const QString& fileName, const QString& details);
// `extension` in upper case: the source's, not the target format.
QWidget* makeFormatBadge(const QString& extension);
// Holds the bar "RowProgress" and the label "PctLabel".
QWidget* makeProgressCell(double fraction);
QLabel* makeStatusLabel(const QString& status);
// Holds the button "DeleteButton"; the page connects its click.
QWidget* makeDeleteCell(bool enabled);
QIcon deleteIcon();

} // namespace ConverterFileList
} // namespace ov
