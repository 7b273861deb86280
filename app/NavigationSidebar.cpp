#include "NavigationSidebar.h"

#include <QIcon>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace ov {

namespace {

const char activeProperty[] = "active";
// The style sheet draws the active bar on the edge where the text begins: it cannot ask for
// the layout direction itself, so each button carries it.
const char rightToLeftProperty[] = "rightToLeft";

} // namespace

NavigationSidebar::NavigationSidebar(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Sidebar"));
    setFixedWidth(210);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 24, 8, 20);
    layout->setSpacing(0);

    // The tools scroll when the window is too low even for their smallest height; Settings
    // stays in view.
    auto* topScroll = new QScrollArea(this);
    topScroll->setObjectName(QStringLiteral("SidebarScrollArea"));
    topScroll->setFrameShape(QFrame::NoFrame);
    topScroll->setWidgetResizable(true);
    topScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    topScroll->viewport()->setAutoFillBackground(false);
    auto* topGroup = new QWidget;
    m_topLayout = new QVBoxLayout(topGroup);
    m_topLayout->setContentsMargins(0, 0, 0, 0);
    m_topLayout->setSpacing(4);
    m_topLayout->setAlignment(Qt::AlignTop);
    topScroll->setWidget(topGroup);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color:#EDF1F6;"));

    auto* bottomGroup = new QWidget(this);
    m_bottomLayout = new QVBoxLayout(bottomGroup);
    m_bottomLayout->setContentsMargins(0, 0, 0, 0);
    m_bottomLayout->setSpacing(4);

    layout->addWidget(topScroll, 1);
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
    button->setProperty(rightToLeftProperty, button->isRightToLeft());
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);

    // The buttons share the height there is, between the style sheet's bounds.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    (bottom ? m_bottomLayout : m_topLayout)->addWidget(button);
    m_buttons.insert(id, button);
    connect(button, &QPushButton::clicked, this, [this, id] { emit itemRequested(id); });
}

void NavigationSidebar::setActive(const QString& id)
{
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        QPushButton* button = it.value();
        button->setProperty(activeProperty, it.key() == id);
        button->setProperty(rightToLeftProperty, button->isRightToLeft());
        // The style sheet's property selectors are matched only when polishing.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

} // namespace ov
