/*
 * Builds one selectable mode card. The base class's radio button carries the bold title, and a
 * wrapped label under it carries the description. The frame's own style sheet switches between a
 * blue outline on a pale fill and a grey outline on white as the card's selection changes.
 */
#include "EnhanceModeCard.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ov {

EnhanceModeCard::EnhanceModeCard(const QString& title, const QString& description, QWidget* parent)
    : RadioCardBase(parent)
{
    setObjectName(QStringLiteral("EnhanceModeCard"));
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(72);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 8, 12, 8);
    layout->setSpacing(2);

    QRadioButton* radio = radioButton();
    radio->setText(title);
    radio->setFocusPolicy(Qt::NoFocus);
    radio->setCursor(Qt::PointingHandCursor);
    radio->setStyleSheet(QStringLiteral(
        "QRadioButton { color:#0F172A; font-size:15px; font-weight:600; spacing:10px; padding:0; "
        "outline:none; background:transparent; border:none; }"
        "QRadioButton::indicator { width:20px; height:20px; border:none; }"
        "QRadioButton::indicator:unchecked { image:url(:/icons/radio_unchecked.svg); }"
        "QRadioButton::indicator:checked { image:url(:/icons/radio_checked.svg); }"));
    layout->addWidget(radio);

    auto* text = new QLabel(description, this);
    text->setWordWrap(true);
    // 30 px lines the description up under the title text: the 20 px indicator plus its 10 px
    // spacing.
    text->setContentsMargins(30, 0, 0, 0);
    // Clicks on the description pass through the label to the card beneath it.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->setStyleSheet(QStringLiteral("QLabel { color:#64748B; font-size:11px; background:transparent; border:none; }"));
    layout->addWidget(text);

    watchSelection();
}

void EnhanceModeCard::applySelectionStyle(bool selected)
{
    // The selector names this frame's object name, so the outline applies to the card itself and
    // not to the radio button or label inside it.
    setStyleSheet(selected
        ? QStringLiteral("QFrame#EnhanceModeCard { background:#F7FBFF; border:1px solid #1677FF; border-radius:10px; }")
        : QStringLiteral("QFrame#EnhanceModeCard { background:#FFFFFF; border:1px solid #D8E1ED; border-radius:10px; }"));
}

} // namespace ov
