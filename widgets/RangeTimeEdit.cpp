/*
 * Builds a TimeField set up for the range pages: it is named, has a 0..0 range, is centred and has
 * no step buttons. Its sheet fixes the height and styles the focused and flagged states.
 */
#include "RangeTimeEdit.h"

#include "TimeField.h"

namespace ov::RangeTimeEdit {

TimeField* create(const char* objectName)
{
    auto* field = new TimeField;
    field->setObjectName(QLatin1String(objectName));
    // Until the page sets a real range, 0 is the only time the field accepts.
    field->setRangeMs(0, 0);
    field->setAlignment(Qt::AlignCenter);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setFixedHeight(32);
    // The height lives in the sheet too: the application's minimum would otherwise win.
    field->setStyleSheet(QStringLiteral(
        "QAbstractSpinBox { font-size:13px; min-height:32px; max-height:32px; background:#FFFFFF; "
        "border:1px solid #DCE4EF; border-radius:7px; padding:0 6px; }"
        "QAbstractSpinBox:focus { border:1px solid #0B6BFF; }"
        "QAbstractSpinBox[flagged=\"true\"] { border:1px solid #DC2626; background:#FEF2F2; }"
        "QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { width:0; border:none; }"));
    return field;
}

} // namespace ov::RangeTimeEdit
