#pragma once

#include <QLabel>

namespace ov {

// A one-line label that shows as much of its text as its width allows, with "..." in the
// middle, and asks for no width of its own: a long file name never widens a page or pushes
// its neighbours aside. text() keeps the whole text.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as it is drawn at the current width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ov
