/*
 * Implements the selectable card. The radio button is created along with the card. A left-button
 * release inside the card checks the button, and watchSelection ties the card's restyling to the
 * button's toggles.
 */
#include "RadioCardBase.h"

#include <QMouseEvent>
#include <QRadioButton>

#include <cmath>

namespace ov {

RadioCardBase::RadioCardBase(QWidget* parent)
    : QFrame(parent)
    , m_radioButton(new QRadioButton(this))
{
}

QRadioButton* RadioCardBase::radioButton() const
{
    return m_radioButton;
}

void RadioCardBase::applySelectionStyle(bool)
{
}

void RadioCardBase::watchSelection()
{
    connect(m_radioButton, &QRadioButton::toggled, this,
            [this](bool checked) { applySelectionStyle(checked); });
    applySelectionStyle(false);
}

void RadioCardBase::mouseReleaseEvent(QMouseEvent* event)
{
    // The event position is in floating-point coordinates, so it is rounded to whole pixels for
    // rect().contains.
    const QPoint point(int(std::lround(event->position().x())), int(std::lround(event->position().y())));
    if (event->button() == Qt::LeftButton && rect().contains(point) && m_radioButton->isEnabled()) {
        m_radioButton->setChecked(true);
        event->accept();
        return;
    }
    // Releases that are not handled, such as other buttons, a release outside the card or a
    // disabled button, go to QFrame unchanged.
    QFrame::mouseReleaseEvent(event);
}

} // namespace ov
