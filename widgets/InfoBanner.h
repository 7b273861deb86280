#pragma once

#include <QFrame>

class QLabel;

namespace ov {

// A light-blue notice with an information sign. It carries its own style sheet, so it looks
// the same wherever it is placed.
class InfoBanner : public QFrame
{
    Q_OBJECT

public:
    explicit InfoBanner(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text);

private:
    QLabel* textLabel = nullptr;
};

} // namespace ov
