/*
 * Provides factories and layout helpers for pages. Buttons, labels and cards get object names that
 * style sheets can select. scrollingContent and cardScrollArea wrap content in scroll areas.
 * stackWhenNarrow and fitStackToCurrentPage attach an object or a connection that keeps adjusting
 * the layout after the call returns. stackWhenNarrow needs content that already sits in a scroll
 * area's viewport, as scrollingContent arranges.
 */
#include "UiUtils.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLatin1String>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ov::UiUtils {

namespace {

// Watches the scroll area's viewport and turns the row whenever the viewport's width crosses
// the width the page needs with the row side by side (measured while it is side by side).
class NarrowStacker : public QObject
{
public:
    // Parented to the content, so the filter is deleted together with the content.
    NarrowStacker(QBoxLayout* row, QWidget* content)
        : QObject(content)
        , row(row)
        , content(content)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only resizes of the watched viewport count, and the event is never consumed.
        if (event->type() == QEvent::Resize)
            update(static_cast<QWidget*>(watched)->width());
        return QObject::eventFilter(watched, event);
    }

private:
    void update(int availablePx)
    {
        // The needed width is measured only while the row is side by side. Once stacked, the
        // layout's minimum would be the narrower stacked width and the row would flip back at
        // once. For example, if side by side needs 800 px, a 700 px viewport stacks the row and
        // keeps 800, so the row unstacks only at 800 px or more.
        if (row->direction() == QBoxLayout::LeftToRight)
            sideBySidePx = content->layout()->minimumSize().width();
        const bool narrow = availablePx < sideBySidePx;
        const QBoxLayout::Direction wanted = narrow ? QBoxLayout::TopToBottom
                                                    : QBoxLayout::LeftToRight;
        // Only an actual change of direction is applied; a resize that needs no change leaves the
        // row alone.
        if (row->direction() != wanted)
            row->setDirection(wanted);
    }

    QBoxLayout* row;
    QWidget* content;
    int sideBySidePx = 0;
};

// Shared by the button factories so that every such button shows a hand cursor.
QPushButton* pointingButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

QFrame* card(QWidget* parent, const char* objectName)
{
    auto* frame = new QFrame(parent);
    // A null objectName leaves the frame unnamed, so only a generic QFrame selector matches it.
    if (objectName)
        frame->setObjectName(QLatin1String(objectName));
    return frame;
}

QPushButton* primaryButton(const QString& text, QWidget* parent)
{
    QPushButton* button = pointingButton(text, parent);
    button->setObjectName(QStringLiteral("PrimaryButton"));
    return button;
}

QPushButton* secondaryButton(const QString& text, QWidget* parent)
{
    return pointingButton(text, parent);
}

QPushButton* toolbarButton(const QString& text, QWidget* parent)
{
    QPushButton* button = pointingButton(text, parent);
    button->setObjectName(QStringLiteral("ToolbarButton"));
    // Clicking a toolbar button does not take keyboard focus away from the page.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel* label(const QString& text, const char* objectName, QWidget* parent)
{
    auto* result = new QLabel(text, parent);
    if (objectName)
        result->setObjectName(QLatin1String(objectName));
    return result;
}

QPushButton* roundIconButton(const QString& iconPath, int diameter, int iconSize,
                             const QString& toolTip, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon(iconPath));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setFixedSize(diameter, diameter);
    button->setToolTip(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    // The sheet counts the box inside the 1-pixel border.
    const int inner = diameter - 2;
    // %1 is the inner box and %2 the radius. A diameter of 32 gives a 30 px box and a 16 px
    // radius, which draws a circle.
    button->setStyleSheet(
        QStringLiteral("QPushButton { min-width:%1px;max-width:%1px;min-height:%1px;max-height:%1px;"
                       "padding:0;background:#FFFFFF;border:1px solid #DCE4EF;border-radius:%2px; }"
                       "QPushButton:hover { background:#F3F7FF;border-color:#A9C8FF; }"
                       "QPushButton:disabled { background:#F8FAFC;border-color:#E2E8F0; }")
            .arg(inner)
            .arg(diameter / 2));
    return button;
}

QWidget* scrollingContent(QWidget* page)
{
    // The layout is installed on the page itself, so the page is expected to have no layout yet.
    // The scroll area fills it without margins.
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* scrollArea = new QScrollArea(page);
    scrollArea->setObjectName(QStringLiteral("PageScrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollArea->viewport()->setAutoFillBackground(false);
    // The content has no parent until setWidget places it in the viewport. widgetResizable then
    // makes it follow the viewport's size.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("PageContent"));
    scrollArea->setWidget(content);
    pageLayout->addWidget(scrollArea);
    return content;
}

void stackWhenNarrow(QBoxLayout* row, QWidget* content)
{
    QWidget* viewport = content->parentWidget();
    // Content that is not yet inside a scroll area has no viewport to watch, so nothing is
    // installed.
    if (!viewport)
        return;
    viewport->installEventFilter(new NarrowStacker(row, content));
}

QScrollArea* cardScrollArea(QWidget* content, int sideMarginPx)
{
    // The area is returned without a parent, so the caller must place it. The area takes over the
    // content.
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setStyleSheet(QStringLiteral(
        "QScrollArea { background:transparent; }"
        "QScrollBar:vertical { width:%1px; background:#EEF2F8; border-radius:%2px; margin:0; }"
        "QScrollBar::handle:vertical { background:#8493A8; border-radius:%2px; min-height:28px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height:0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background:transparent; }")
                            .arg(cardScrollBarWidthPx)
                            .arg(cardScrollBarWidthPx / 2));
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    // The card has a fixed width: the content takes the viewport's width, as it would take
    // the card's without the scroll area, instead of running past the card's edge.
    content->setSizePolicy(QSizePolicy::Ignored, content->sizePolicy().verticalPolicy());
    QLayout* layout = content->layout();
    const auto placeBar = [content, layout, sideMarginPx](int, int maximum) {
        // Content without a layout has no margins to shift.
        if (!layout)
            return;
        const QMargins margins = layout->contentsMargins();
        // While the bar can scroll (maximum > 0), the margin on the bar's side shrinks by the
        // bar's width. The bar then sits inside the side margin instead of narrowing the content
        // further.
        const int barSide = maximum > 0 ? sideMarginPx - cardScrollBarWidthPx : sideMarginPx;
        // The bar stands at the right, or at the left in a right-to-left interface.
        if (content->isRightToLeft())
            layout->setContentsMargins(barSide, margins.top(), sideMarginPx, margins.bottom());
        else
            layout->setContentsMargins(sideMarginPx, margins.top(), barSide, margins.bottom());
    };
    QObject::connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, content, placeBar);
    // Applies the non-scrolling margins once before any rangeChanged arrives.
    placeBar(0, 0);
    return area;
}

void fitStackToCurrentPage(QStackedWidget* stack)
{
    // Stores each page's own minimum height and vertical policy, recorded at the time of the call.
    struct PageHeight
    {
        QWidget* page;
        int minimumPx;
        QSizePolicy::Policy policy;
    };
    QList<PageHeight> pages;
    for (int i = 0; i < stack->count(); ++i) {
        QWidget* page = stack->widget(i);
        pages.append({page, page->minimumHeight(), page->sizePolicy().verticalPolicy()});
    }
    // Hidden pages get a minimum height of 0 and an Ignored vertical policy, so the stack's height
    // follows only the current page. The shown page gets back what was recorded. Pages added after
    // the call are not in the list.
    const auto fit = [stack, pages] {
        for (const PageHeight& entry : pages) {
            const bool shown = entry.page == stack->currentWidget();
            entry.page->setMinimumHeight(shown ? entry.minimumPx : 0);
            QSizePolicy policy = entry.page->sizePolicy();
            policy.setVerticalPolicy(shown ? entry.policy : QSizePolicy::Ignored);
            entry.page->setSizePolicy(policy);
        }
    };
    // The connection's context is the stack, so the connection ends when the stack is destroyed.
    QObject::connect(stack, &QStackedWidget::currentChanged, stack, fit);
    fit();
}

QIcon resourceIcon(const QString& resourcePath)
{
    return QIcon(resourcePath);
}

void setStyleSheet(QWidget* widget, const QString& sheet)
{
    // Setting a style sheet makes Qt re-polish the widget, so an identical sheet is skipped.
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

QString elideMiddle(const QString& text, int maximum)
{
    // maximum counts QChar units, not displayed width.
    if (text.size() <= maximum)
        return text;
    const QString dots = QStringLiteral("...");
    // When the limit is too short for the dots, the dots themselves are cut: a maximum of 2 gives
    // "..", and 0 or below gives an empty string.
    if (maximum <= dots.size())
        return dots.left(qMax(0, maximum));
    // For a 20-character text with a maximum of 10, (10-3)/2 keeps 3 characters on each side,
    // giving 9 in all. An odd remainder is dropped, so the result can be one character short of
    // maximum.
    const qsizetype keep = (maximum - dots.size()) / 2;
    return text.left(keep) + dots + text.right(keep);
}

} // namespace ov::UiUtils
