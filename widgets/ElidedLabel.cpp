#include "ElidedLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

#include <cmath>

namespace ov {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setElideMode(Qt::TextElideMode elideMode)
{
    if (mode == elideMode)
        return;
    mode = elideMode;
    update();
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

QRect ElidedLabel::textRect() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), mode, textRect().width());
}

QSize ElidedLabel::sizeHint() const
{
    // QLabel rounds the text's width, which can fall short by a fraction of a pixel and cut
    // a text that was given its hint.
    return {neededWidth(), QLabel::sizeHint().height()};
}

int ElidedLabel::neededWidth() const
{
    const QMargins margins = contentsMargins();
    return int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + margins.left() + margins.right()
           + 2 * margin();
}

Qt::LayoutDirection ElidedLabel::textDirection(const QString& text, Qt::LayoutDirection fallback)
{
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirL:
            return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL:
            return Qt::RightToLeft;
        default:
            break;
        }
    }
    return fallback;
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    // A whole text that reads in the page's direction is QLabel's to draw: it shows what
    // the mouse selected.
    if ((textInteractionFlags() & Qt::TextSelectableByMouse) && !isElided()
        && textDirection(text(), layoutDirection()) == layoutDirection()) {
        QLabel::paintEvent(event);
        return;
    }
    // The style sheet's colour reaches the palette when the label is polished.
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QString shown = shownText();
    // On the page's side, but laid out in the text's own direction: laid out in the page's,
    // a Latin name cut at its end in an Arabic page would get its "…" on its left, in front
    // of its first letter.
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()));
    option.setTextDirection(textDirection(shown, layoutDirection()));
    option.setWrapMode(QTextOption::NoWrap);
    painter.drawText(QRectF(textRect()), shown, option);
}

} // namespace ov
