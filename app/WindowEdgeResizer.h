#pragma once

#include <QObject>
#include <QPointer>

class QPoint;
class QSize;
class QWidget;
class QWindow;

namespace ov {

// Lets the window manager resize a frameless window from a thin band along its edges, the
// part a system frame would otherwise offer. It watches the window's native handle, so it
// sees the pointer before any child widget does.
class WindowEdgeResizer : public QObject
{
    Q_OBJECT

public:
    WindowEdgeResizer(QWidget* window, int borderWidth);
    ~WindowEdgeResizer() override;

    // The edges a point in window coordinates is near; none when it is inside the band.
    static Qt::Edges edgesAt(const QSize& windowSize, const QPoint& position, int borderWidth);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attachToHandle();
    void showEdgeCursor(Qt::Edges edges);

    QWidget* m_window = nullptr;
    QPointer<QWindow> m_handle;
    int m_borderWidth = 0;
    Qt::Edges m_cursorEdges;
};

} // namespace ov
