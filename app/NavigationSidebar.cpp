#include "NavigationSidebar.h"

#include <QIcon>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace ov {

namespace {

const char activeProperty[] = "active";

} // namespace

NavigationSidebar::NavigationSidebar(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Sidebar"));
    setFixedWidth(210);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 24, 8, 20);
    layout->setSpacing(0);

    auto* topGroup = new QWidget(this);
    m_topLayout = new QVBoxLayout(topGroup);
    m_topLayout->setContentsMargins(0, 0, 0, 0);
    m_topLayout->setSpacing(4);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color:#EDF1F6;"));

    auto* bottomGroup = new QWidget(this);
    m_bottomLayout = new QVBoxLayout(bottomGroup);
    m_bottomLayout->setContentsMargins(0, 0, 0, 0);
    m_bottomLayout->setSpacing(4);

    layout->addWidget(topGroup);
    layout->addStretch(1);
    layout->addWidget(line);
    layout->addSpacing(12);
    layout->addWidget(bottomGroup);
}

void NavigationSidebar::addItem(const QString& id, const QString& title, const QIcon& icon,
                                bool bottom)
{
    auto* button = new QPushButton(icon, title, this);
    button->setObjectName(QStringLiteral("NavButton"));
    button->setIconSize(QSize(24, 24));
    button->setProperty(activeProperty, false);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);

    (bottom ? m_bottomLayout : m_topLayout)->addWidget(button);
    m_buttons.insert(id, button);
    connect(button, &QPushButton::clicked, this, [this, id] { emit itemRequested(id); });
}

void NavigationSidebar::setActive(const QString& id)
{
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        QPushButton* button = it.value();
        button->setProperty(activeProperty, it.key() == id);
        // The style sheet's [active="true"] selector is matched only when polishing.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

} // namespace ov
