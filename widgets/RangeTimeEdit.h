#pragma once

#include <QTime>

class QTimeEdit;

namespace ov {

// The Start/End/Length fields of the pages that cut a range out of a file: "HH:mm:ss.zzz",
// up to 23:59:59.999, reading left to right in every language.
namespace RangeTimeEdit {

// The last time the fields can show.
constexpr qint64 kLastMs = 86399999; // 23:59:59.999

QTimeEdit* create(const char* objectName);
qint64 toMs(const QTime& time);
// Clamped to 0..kLastMs.
QTime fromMs(qint64 ms);

} // namespace RangeTimeEdit
} // namespace ov
