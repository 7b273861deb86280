#pragma once

#include <QWidget>

namespace ov {

// A page that shows only its title, for a module whose real page is not built yet.
class PlaceholderPage : public QWidget
{
    Q_OBJECT

public:
    explicit PlaceholderPage(const QString& title, QWidget* parent = nullptr);
};

} // namespace ov
