#pragma once

#include <QLabel>

namespace ov {

// A one-line label that shows as much of its text as its width allows and asks for no width
// of its own: a long file name never widens a page or pushes its neighbours aside. Where the
// text does not fit, "…" stands in for what is left out: in the middle by default (a name
// keeps its start and its extension), at the end for sentences. text() keeps the whole text.
//
// The text is laid out in its own direction, whatever the page's: a Latin file name in an
// Arabic page reads from its start on the left and loses its end, not its start, while it
// stands on the page's side.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    void setElideMode(Qt::TextElideMode mode);
    Qt::TextElideMode elideMode() const { return mode; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The text as it is drawn at the current width.
    QString shownText() const;
    // The width the whole text needs, margins included.
    int neededWidth() const;
    bool isElided() const { return shownText() != text(); }

    // The direction `text` reads in: that of its first letter, else `fallback` (digits and
    // signs alone).
    static Qt::LayoutDirection textDirection(const QString& text, Qt::LayoutDirection fallback);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the text goes: the contents less the label's margin.
    QRect textRect() const;

    Qt::TextElideMode mode = Qt::ElideMiddle;
};

} // namespace ov
