#pragma once

#include <QFrame>
#include <QHash>

class QIcon;
class QPushButton;
class QVBoxLayout;

namespace ov {

// The column of module buttons left of the pages: tools at the top, Settings at the bottom.
// It only reports clicks; the main window decides which item is active.
class NavigationSidebar : public QFrame
{
    Q_OBJECT

public:
    explicit NavigationSidebar(QWidget* parent = nullptr);

    // A second item with the same id replaces the first in the lookup.
    void addItem(const QString& id, const QString& title, const QIcon& icon, bool bottom);
    // An id no item has leaves every item inactive.
    void setActive(const QString& id);

signals:
    void itemRequested(const QString& id);

private:
    QVBoxLayout* m_topLayout = nullptr;
    QVBoxLayout* m_bottomLayout = nullptr;
    QHash<QString, QPushButton*> m_buttons;
};

} // namespace ov
