/*
 * Gives a frameless window resizable edges. It filters the window's native QWindow handle,
 * re-attaching whenever the window is shown or its handle changes. While no button is held, the
 * pointer's distance from the edges picks a resize cursor. A left press in the band hands the
 * resize to the window manager through startSystemResize. Only one override cursor is pushed at a
 * time, and it is popped when the pointer leaves, when a resize starts, or when the resizer is
 * destroyed.
 */
#include "WindowEdgeResizer.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace ov {

namespace {

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // For corners, Left with Top or Right with Bottom gives the falling diagonal. With a
        // window of 800 by 600 and a band of 6, the point (2, 597) is Left and Bottom, so falling
        // is false and the rising diagonal cursor is shown.
        const bool falling = bool(edges & Qt::LeftEdge) == bool(edges & Qt::TopEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

} // namespace

WindowEdgeResizer::WindowEdgeResizer(QWidget* window, int borderWidth)
    : QObject(window)
    , m_window(window)
    , m_borderWidth(borderWidth)
{
    // The native handle exists only once the window is created; catch that moment.
    m_window->installEventFilter(this);
    // This call covers a window whose handle already exists; the filter catches one created later.
    attachToHandle();
}

WindowEdgeResizer::~WindowEdgeResizer()
{
    // This pops the override cursor if one is still pushed.
    showEdgeCursor({});
}

Qt::Edges WindowEdgeResizer::edgesAt(const QSize& windowSize, const QPoint& position,
                                     int borderWidth)
{
    Qt::Edges edges;
    // With else-if, a window narrower than two bands reports Left rather than both Left and Right;
    // the same holds for Top over Bottom.
    if (position.x() < borderWidth)
        edges |= Qt::LeftEdge;
    else if (position.x() >= windowSize.width() - borderWidth)
        edges |= Qt::RightEdge;
    if (position.y() < borderWidth)
        edges |= Qt::TopEdge;
    else if (position.y() >= windowSize.height() - borderWidth)
        edges |= Qt::BottomEdge;
    return edges;
}

bool WindowEdgeResizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
            attachToHandle();
        return QObject::eventFilter(watched, event);
    }
    if (watched != m_handle)
        return QObject::eventFilter(watched, event);

    // A maximised or full-screen window shows no edge cursor and ignores presses in the band.
    const bool resizable = !(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Moves with a button held leave the cursor alone, so a drag does not flip it.
        if (mouse->buttons() == Qt::NoButton) {
            showEdgeCursor(resizable ? edgesAt(m_handle->size(), mouse->position().toPoint(),
                                               m_borderWidth)
                                     : Qt::Edges());
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!resizable || mouse->button() != Qt::LeftButton)
            break;
        const Qt::Edges edges =
            edgesAt(m_handle->size(), mouse->position().toPoint(), m_borderWidth);
        // Without a window manager nothing can resize: the press then goes on to the widget.
        if (edges && m_handle->startSystemResize(edges)) {
            // From here the window manager tracks the pointer, so the override cursor is popped
            // and the press is consumed.
            showEdgeCursor({});
            return true;
        }
        break;
    }
    case QEvent::Leave:
        showEdgeCursor({});
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WindowEdgeResizer::attachToHandle()
{
    QWindow* handle = m_window->windowHandle();
    // Nothing changes when no handle exists yet or when it is already watched.
    if (!handle || handle == m_handle)
        return;
    // m_handle is a QPointer, so a destroyed old handle reads as null here and is skipped.
    if (m_handle)
        m_handle->removeEventFilter(this);
    m_handle = handle;
    m_handle->installEventFilter(this);
}

void WindowEdgeResizer::showEdgeCursor(Qt::Edges edges)
{
    // Pushing only on the first edge and changing afterwards keeps exactly one override cursor on
    // Qt's stack, so one restore removes it.
    if (edges == m_cursorEdges)
        return;
    // An override cursor, because the widgets under the band set cursors of their own.
    if (!edges)
        QGuiApplication::restoreOverrideCursor();
    else if (!m_cursorEdges)
        QGuiApplication::setOverrideCursor(cursorFor(edges));
    else
        QGuiApplication::changeOverrideCursor(cursorFor(edges));
    m_cursorEdges = edges;
}

} // namespace ov
