#include "RangeTimeEdit.h"

#include <QTimeEdit>

#include <algorithm>

namespace ov::RangeTimeEdit {

QTimeEdit* create(const char* objectName)
{
    auto* edit = new QTimeEdit;
    edit->setObjectName(QLatin1String(objectName));
    // A right-to-left edit lays out the format's sections in reverse when the format is set
    // ("023.08:00:00"): a time reads left to right in every language.
    edit->setLayoutDirection(Qt::LeftToRight);
    edit->setDisplayFormat(QStringLiteral("HH:mm:ss.zzz"));
    edit->setTimeRange(QTime(0, 0), fromMs(kLastMs));
    edit->setAlignment(Qt::AlignCenter);
    edit->setFixedHeight(32);
    // The height lives in the sheet too: the application's minimum would otherwise win.
    edit->setStyleSheet(QStringLiteral(
        "QTimeEdit { font-size:13px; min-height:32px; max-height:32px; background:#FFFFFF; "
        "border:1px solid #DCE4EF; border-radius:7px; padding:0 6px; }"
        "QTimeEdit:focus { border:1px solid #0B6BFF; }"
        "QTimeEdit::up-button, QTimeEdit::down-button { width:0; border:none; }"));
    return edit;
}

qint64 toMs(const QTime& time)
{
    return QTime(0, 0).msecsTo(time);
}

QTime fromMs(qint64 ms)
{
    return QTime(0, 0).addMSecs(int(std::clamp<qint64>(ms, 0, kLastMs)));
}

} // namespace ov::RangeTimeEdit
