#pragma once

#include <QtGlobal>

class QByteArray;
class QWidget;

namespace ov {

// Where the main window and its dialogs would hand over to native frameless-window
// services (shadows, rounded corners, hit-testing of edges). This platform offers none the
// window relies on, so every call is a cheap no-op.
class WindowsFrameless
{
public:
    static void applyWindowEffects(QWidget* window);
    static void applyNativeDialogEffects(QWidget* dialog);
    // Returns whether the native event was handled; false hands it on to Qt.
    static bool handleNativeEvent(QWidget* window, const QByteArray& eventType, void* message,
                                  qintptr* result, int titleBarHeight, int borderWidth);
};

} // namespace ov
