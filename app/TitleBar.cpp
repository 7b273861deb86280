/*
 * Builds the frameless window's title strip: three round window controls, a logo, the name, a help
 * button and a menu button. Every button and menu action is connected to one of TitleBar's
 * signals, so the bar acts on nothing itself. A left press on the bar starts a system move of the
 * window, and a double-click asks for maximise. The round controls share one hover state:
 * MacWindowControls filters Enter and Leave events on itself and its three buttons and switches
 * the symbols of all three together.
 */
#include "TitleBar.h"

#include "AppLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>

namespace ov {

namespace {

// One sheet serves both the main menu and the Language submenu; the static local is built on the
// first call and later calls return the same object.
const QString& menuStyleSheet()
{
    static const QString styleSheet = QStringLiteral(
        "QMenu{background:#FFFFFF;border:1px solid #DCE4EF;border-radius:10px;padding:6px 0;}"
        "QMenu::item{padding:9px 30px 9px 20px;font-size:13px;color:#0F172A;background:transparent;}"
        "QMenu::item:selected{background:#EAF3FF;color:#0B6BFF;}"
        "QMenu::item:checked{font-weight:600;color:#0B6BFF;}"
        "QMenu::separator{height:1px;background:#E7EDF5;margin:5px 9px;}");
    return styleSheet;
}

// One of the three round window buttons; the symbol shows only while the pointer is over
// the group, as the platform's own controls do.
class MacWindowButton : public QAbstractButton
{
public:
    // The values index the colour table in paintEvent, so their order has to match the table's
    // rows.
    enum Kind { Close = 0, Minimize = 1, Maximize = 2 };

    // The kind is kept as a plain int; paintEvent clamps it before picking colours, and a value
    // outside 0..2 draws no symbol.
    MacWindowButton(int kind, const QString& toolTip, QWidget* parent)
        : QAbstractButton(parent)
        , kind(kind)
    {
        // The symbol coordinates in paintEvent assume this 12 by 12 box.
        setFixedSize(12, 12);
        setToolTip(toolTip);
        setAccessibleName(toolTip);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return {12, 12}; }
    QSize minimumSizeHint() const override { return {12, 12}; }

    // The early return skips repaints, since the group sets all three buttons on every Enter and
    // Leave.
    void setHovered(bool on)
    {
        if (hovered == on)
            return;
        hovered = on;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        struct Colours
        {
            QColor fill;
            QColor pressed;
            QColor outline;
            QColor symbol;
        };
        // One row per Kind, in enum order: fill, pressed fill, outline and symbol colour.
        static const Colours colours[] = {
            {QColor(0xFF, 0x5F, 0x57), QColor(0xE0, 0x44, 0x3E), QColor(0xE2, 0x46, 0x40),
             QColor(0x7B, 0x1B, 0x17)},
            {QColor(0xFF, 0xBD, 0x2E), QColor(0xD8, 0x9C, 0x18), QColor(0xD9, 0xA1, 0x23),
             QColor(0x8A, 0x5A, 0x00)},
            {QColor(0x28, 0xC8, 0x40), QColor(0x21, 0xA9, 0x38), QColor(0x20, 0xA3, 0x37),
             QColor(0x0B, 0x6B, 0x1E)},
        };
        // For example, a kind of 5 takes the Maximize row, yet the switch below falls to default
        // and draws no symbol.
        const Colours& c = colours[qBound(0, kind, 2)];

        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(c.outline, 0.8));
        painter.setBrush(isDown() ? c.pressed : c.fill);
        // The half-pixel inset keeps the 0.8-wide outline inside the widget: the ellipse spans 0.5
        // to 11.5 on both axes.
        painter.drawEllipse(QRectF(0.5, 0.5, width() - 1, height() - 1));

        // The circle is always painted; the symbol only while the group is hovered.
        if (!hovered)
            return;
        painter.setPen(QPen(c.symbol, 1.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        switch (kind) {
        case Close:
            // Two diagonals crossing at the centre (6, 6) form the cross.
            painter.drawLine(QPointF(4, 4), QPointF(8, 8));
            painter.drawLine(QPointF(8, 4), QPointF(4, 8));
            break;
        case Minimize:
            // A horizontal bar through the centre row y = 6.
            painter.drawLine(QPointF(3.8, 6), QPointF(8.2, 6));
            break;
        case Maximize:
            // A diagonal stroke plus two strokes that meet at (7.8, 4.2), forming an arrow towards
            // the top-right corner.
            painter.drawLine(QPointF(4.2, 7.8), QPointF(7.8, 4.2));
            painter.drawLine(QPointF(5.4, 4.2), QPointF(7.8, 4.2));
            painter.drawLine(QPointF(7.8, 4.2), QPointF(7.8, 6.6));
            break;
        default:
            break;
        }
    }

private:
    int kind;
    bool hovered = false;
};

// Close, minimise and maximise, side by side, showing their symbols together.
class MacWindowControls : public QWidget
{
public:
    explicit MacWindowControls(QWidget* parent)
        : QWidget(parent)
    {
        // 56 is three 12-pixel buttons plus two 8-pixel gaps; the height of 18 leaves room for
        // centring them vertically.
        setFixedSize(56, 18);
        setAttribute(Qt::WA_MouseTracking);

        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);

        closeButton = new MacWindowButton(MacWindowButton::Close, QObject::tr("Close"), this);
        minimizeButton =
            new MacWindowButton(MacWindowButton::Minimize, QObject::tr("Minimize"), this);
        maximizeButton =
            new MacWindowButton(MacWindowButton::Maximize, QObject::tr("Maximize"), this);
        for (MacWindowButton* button : {closeButton, minimizeButton, maximizeButton})
            layout->addWidget(button, 0, Qt::AlignVCenter);

        // The group filters its own events and each button's, so an Enter on any of them turns on
        // the symbols of all three.
        installEventFilter(this);
        for (MacWindowButton* button : {closeButton, minimizeButton, maximizeButton})
            button->installEventFilter(this);
    }

    MacWindowButton* closeButton = nullptr;
    MacWindowButton* minimizeButton = nullptr;
    MacWindowButton* maximizeButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Enter) {
            setHovered(true);
        } else if (event->type() == QEvent::Leave) {
            // Leaving the group for one of its own buttons keeps the symbols.
            setHovered(rect().contains(mapFromGlobal(QCursor::pos())));
        }
        // The filter never consumes the event, so the buttons still get their own Enter, Leave and
        // clicks.
        return QWidget::eventFilter(watched, event);
    }

private:
    // One shared state for all three buttons; no button is ever shown hovered on its own.
    void setHovered(bool on)
    {
        for (MacWindowButton* button : {closeButton, minimizeButton, maximizeButton})
            button->setHovered(on);
    }
};

// A flat 42 by 42 icon button. The text is used only as tooltip and accessible name, never as a
// visible label.
QPushButton* makeTitleBarButton(const QString& iconPath, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon(iconPath));
    button->setIconSize(QSize(22, 22));
    button->setFixedSize(42, 42);
    button->setToolTip(text);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral(
        "QPushButton{background:transparent;border:none;border-radius:7px;padding:0;min-height:0;}"
        "QPushButton:hover{background:#EAF3FF;}"
        "QPushButton:pressed{background:#DCEAFF;}"));
    return button;
}

// Both fields are UTF-16 literals and go through QString::fromUtf16 when the menu is built.
struct LanguageEntry
{
    const char16_t* code;
    const char16_t* label;
};

// The languages' own names, which stay untranslated.
const LanguageEntry languageEntries[] = {
    {u"en", u"English"},    {u"zh_TW", u"繁體中文"},   {u"fr", u"Français"},
    {u"de", u"Deutsch"},    {u"ja", u"日本語"},        {u"es", u"Español"},
    {u"ko", u"한국어"},     {u"nl", u"Nederlands"},  {u"pt", u"Português"},
    {u"it", u"Italiano"},   {u"ar", u"العربية"},     {u"tr", u"Türkçe"},
};

} // namespace

TitleBar::TitleBar(QWidget* parent)
    : QFrame(parent)
{
    // The application style sheet selects this frame by its object name.
    setObjectName(QStringLiteral("TitleBar"));
    setFixedHeight(72);

    auto* layout = new QHBoxLayout(this);
    // No vertical margin; the controls are centred by AlignVCenter inside the 72-pixel height.
    layout->setContentsMargins(20, 0, 10, 0);
    layout->setSpacing(4);

    auto* controls = new MacWindowControls(this);
    layout->addWidget(controls, 0, Qt::AlignVCenter);
    layout->addSpacing(18);

    auto* logo = new QLabel(this);
    logo->setFixedSize(48, 48);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(QIcon(QStringLiteral(":/icons/logo.svg")).pixmap(40, 40));
    // The logo and the name let presses through to the bar, so dragging on them also moves the
    // window.
    logo->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(logo);

    auto* name = new QLabel(QStringLiteral("Orvelle"), this);
    name->setStyleSheet(QStringLiteral("font-size:22px;font-weight:700;color:#0B1739;"));
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(name);

    // The stretch pushes the help and menu buttons to the right edge.
    layout->addStretch(1);

    QPushButton* helpButton =
        makeTitleBarButton(QStringLiteral(":/icons/title_help.svg"), tr("Help"), this);
    layout->addWidget(helpButton);

    auto* menuButton = new QToolButton(this);
    menuButton->setIcon(QIcon(QStringLiteral(":/icons/title_menu.svg")));
    menuButton->setIconSize(QSize(22, 22));
    menuButton->setFixedSize(42, 42);
    menuButton->setCursor(Qt::PointingHandCursor);
    menuButton->setFocusPolicy(Qt::NoFocus);
    menuButton->setToolTip(tr("Menu"));
    // Hiding the menu indicator removes the arrow that a QToolButton with a menu would otherwise
    // draw.
    menuButton->setStyleSheet(QStringLiteral(
        "QToolButton{background:transparent;border:none;border-radius:7px;padding:0;}"
        "QToolButton:hover{background:#EAF3FF;}"
        "QToolButton:pressed{background:#DCEAFF;}"
        "QToolButton::menu-indicator{image:none;width:0;height:0;}"));
    layout->addWidget(menuButton);
    layout->addSpacing(6);

    // The menu is parented to its button and is destroyed along with it.
    auto* menu = new QMenu(menuButton);
    menu->setStyleSheet(menuStyleSheet());
    connect(menu->addAction(tr("About Orvelle")), &QAction::triggered, this,
            &TitleBar::aboutRequested);
    menu->addSeparator();

    QMenu* languageMenu = menu->addMenu(tr("Language"));
    languageMenu->setStyleSheet(menuStyleSheet());
    // The exclusive group keeps at most one language ticked at a time.
    auto* languageGroup = new QActionGroup(languageMenu);
    languageGroup->setExclusive(true);
    for (const LanguageEntry& entry : languageEntries) {
        const QString code = QString::fromUtf16(entry.code);
        QAction* action = languageMenu->addAction(QString::fromUtf16(entry.label));
        action->setCheckable(true);
        // The code is kept in the action's data; the aboutToShow handler reads it back to decide
        // the tick.
        action->setData(code);
        languageGroup->addAction(action);
        // The lambda captures the code by value and only emits the request; whoever listens
        // decides whether and how the language changes.
        connect(action, &QAction::triggered, this,
                [this, code] { emit languageChangeRequested(code); });
    }
    // Read the saved choice every time: a choice that did not restart must not stay ticked.
    connect(languageMenu, &QMenu::aboutToShow, languageMenu, [languageMenu] {
        // The submenu holds only the language actions, so every action's data carries a code.
        const QList<QAction*> actions = languageMenu->actions();
        for (QAction* action : actions)
            action->setChecked(AppLanguage::isLanguageActive(action->data().toString()));
    });

    menu->addSeparator();
    connect(menu->addAction(tr("Help")), &QAction::triggered, this, &TitleBar::helpRequested);
    connect(menu->addAction(tr("Support")), &QAction::triggered, this,
            &TitleBar::supportRequested);
    connect(menu->addAction(tr("Settings")), &QAction::triggered, this,
            &TitleBar::settingsRequested);
    menu->addSeparator();
    connect(menu->addAction(tr("Exit")), &QAction::triggered, this, &TitleBar::closeRequested);

    // InstantPopup opens the menu on the press itself, with no separate arrow area.
    menuButton->setMenu(menu);
    menuButton->setPopupMode(QToolButton::InstantPopup);

    connect(helpButton, &QPushButton::clicked, this, &TitleBar::helpRequested);
    // The round close button and the Exit entry both end in closeRequested.
    connect(controls->closeButton, &QAbstractButton::clicked, this, &TitleBar::closeRequested);
    connect(controls->minimizeButton, &QAbstractButton::clicked, this,
            &TitleBar::minimizeRequested);
    connect(controls->maximizeButton, &QAbstractButton::clicked, this,
            &TitleBar::maximizeRequested);
}

void TitleBar::setMaximized(bool maximized)
{
    if (!maximizeButton)
        return;
    maximizeButton->setIcon(QIcon(maximized ? QStringLiteral(":/icons/title_restore.svg")
                                            : QStringLiteral(":/icons/title_maximize.svg")));
    maximizeButton->setToolTip(maximized ? tr("Restore") : tr("Maximize"));
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    // Other buttons keep QFrame's default handling.
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    // Without a system frame the window manager moves the window for us. It may refuse
    // (no window manager at all); the press is ours either way.
    if (QWindow* handle = window()->windowHandle())
        handle->startSystemMove();
    // The press is accepted even when no move started, so it does not travel up to the parent
    // widget.
    event->accept();
}

void TitleBar::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only a left double-click asks for maximise, and the base handler still runs afterwards.
    if (event->button() == Qt::LeftButton)
        emit maximizeRequested();
    QFrame::mouseDoubleClickEvent(event);
}

} // namespace ov
