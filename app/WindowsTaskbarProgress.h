#pragma once

class QWidget;

namespace ov {

// Mirrors task progress on the taskbar entry of the main window where the platform has
// such an indicator. There is none to drive here: the handles stay null and every call
// does nothing, so callers may call it as often as progress arrives.
class WindowsTaskbarProgress
{
public:
    void attach(QWidget* window);
    // fraction 0..1 of the running task
    void setProgress(double fraction);
    void clear();
    void setError();

private:
    void* m_windowHandle = nullptr;
    void* m_taskbarList = nullptr;
};

} // namespace ov
