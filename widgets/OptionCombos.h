#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QComboBox;

namespace ov {

// The option boxes every tool page shows (format, quality, sample rate). Each item's text is
// what the user reads, translated; its data is the value the page reads back, so a
// translation never changes an option.
namespace OptionCombos {

// Format words ("MP3", "WAV", ...) as text and data.
void addFormats(QComboBox* box, const QStringList& formats);
// "<n> kbps" items with the number as data.
void addBitrates(QComboBox* box, const QList<int>& kbps);
// "<n> Hz" items with the rate as data; a non-empty `sameAsSourceText` comes first, data 0.
void addSampleRates(QComboBox* box, const QList<int>& rates, const QString& sameAsSourceText = {});

int currentInt(const QComboBox* box, int fallback = 0);
QString currentString(const QComboBox* box);
// Selects the item whose data equals `value`; false (and no change) when there is none.
bool selectData(QComboBox* box, const QVariant& value);

// Lossless formats take no quality; OPUS encodes at 48000 Hz only, so its rate box shows
// 48000 Hz (when offered) and is locked. `editable` is false while a job runs.
void applyFormatRule(const QString& format, QComboBox* quality, QComboBox* sampleRate,
                     bool editable);

} // namespace OptionCombos
} // namespace ov
