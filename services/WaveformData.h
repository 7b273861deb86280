#pragma once

#include <QList>
#include <QMetaType>

namespace ov {

// The peak overview of a file: per bucket the lowest and the highest sample, in -1..1.
struct WaveformData
{
    QList<float> minimums;
    QList<float> maximums; // same length as minimums
    qint64 durationMs = 0;
};

} // namespace ov

Q_DECLARE_METATYPE(ov::WaveformData)
