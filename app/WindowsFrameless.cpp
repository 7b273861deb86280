#include "WindowsFrameless.h"

namespace ov {

void WindowsFrameless::applyWindowEffects(QWidget* /*window*/)
{
}

void WindowsFrameless::applyNativeDialogEffects(QWidget* /*dialog*/)
{
}

bool WindowsFrameless::handleNativeEvent(QWidget* /*window*/, const QByteArray& /*eventType*/,
                                         void* /*message*/, qintptr* /*result*/,
                                         int /*titleBarHeight*/, int /*borderWidth*/)
{
    return false;
}

} // namespace ov
