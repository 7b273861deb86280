#pragma once

#include <QFrame>

class QRadioButton;

namespace ov {

// A selectable card around a radio button: a left click anywhere on the card checks the
// button while it is enabled, and the card restyles whenever the button's state changes.
// A derived card builds its layout and texts in its constructor (the radio button already
// exists), implements applySelectionStyle() and calls watchSelection() last.
// No signals: the owning page groups the radio buttons and reads their state.
class RadioCardBase : public QFrame
{
public:
    QRadioButton* radioButton() const;

protected:
    explicit RadioCardBase(QWidget* parent);

    // Sets the card's look for the checked (true) or unchecked state; the base has none.
    virtual void applySelectionStyle(bool selected);
    // Restyles on every toggle from now on and applies the unselected look once.
    void watchSelection();

    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRadioButton* m_radioButton = nullptr;
};

} // namespace ov
