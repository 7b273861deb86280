#pragma once

#include "RadioCardBase.h"
#include "WaveformStripBase.h"

namespace ov {

// A waveform strip of the Vocals page: the source (66 px) or one separated stem (48 px).
class StemWaveformWidget : public WaveformStripBase
{
public:
    StemWaveformWidget(const QColor& accent, int height, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// One output mode of the Vocals page: a radio button on a card with a blue left edge when
// chosen.
class VocalOutputModeCard : public RadioCardBase
{
public:
    explicit VocalOutputModeCard(const QString& text, QWidget* parent = nullptr);

protected:
    void applySelectionStyle(bool selected) override;
};

} // namespace ov
