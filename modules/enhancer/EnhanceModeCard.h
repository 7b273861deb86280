#pragma once

#include "RadioCardBase.h"

namespace ov {

// A mode of the AI Voice Enhancer ("Natural", "Strong"): the radio button with its title and
// a description under it, outlined in blue while selected.
class EnhanceModeCard : public RadioCardBase
{
public:
    EnhanceModeCard(const QString& title, const QString& description, QWidget* parent = nullptr);

protected:
    void applySelectionStyle(bool selected) override;
};

} // namespace ov
