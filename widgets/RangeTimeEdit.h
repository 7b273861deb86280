#pragma once

namespace ov {

class TimeField;

// The Start/End/Length fields of the pages that cut a range out of a file: "hh:mm:ss.zzz"
// with hours past 23, so that every range a waveform shows fits in them, reading left to
// right in every language.
namespace RangeTimeEdit {

// Centred, 32 px high, without step buttons; its range is 0..0 until the page knows the
// file's length. A field marked with TimeField::setFlagged shows a red border.
TimeField* create(const char* objectName);

} // namespace RangeTimeEdit
} // namespace ov
