/*
 * Every method has an empty body, so attach, progress, clear and error calls change nothing.
 */
#include "WindowsTaskbarProgress.h"

namespace ov {

void WindowsTaskbarProgress::attach(QWidget* /*window*/)
{
}

void WindowsTaskbarProgress::setProgress(double /*fraction*/)
{
}

void WindowsTaskbarProgress::clear()
{
}

void WindowsTaskbarProgress::setError()
{
}

} // namespace ov
