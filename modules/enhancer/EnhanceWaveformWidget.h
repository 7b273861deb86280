#pragma once

#include "WaveformStripBase.h"

namespace ov {

// The before/after strip of the AI Voice Enhancer: 30 px high, tinted with its accent, an
// amber playhead on the time axis.
class EnhanceWaveformWidget : public WaveformStripBase
{
public:
    explicit EnhanceWaveformWidget(const QColor& accent, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ov
