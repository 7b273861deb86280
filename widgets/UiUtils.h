#pragma once

#include <QIcon>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace ov {

// Factories for the cards and buttons of the tool pages. Each sets the object name that the
// application style sheet keys on, so every page gets the same look without styling of its
// own. Each returns a new widget owned by `parent` (pages pass none and hand it to a layout).
namespace UiUtils {

// A frame named `objectName` ("Card", "SettingsCard", "FileCard" or a page's own name);
// a null name leaves the object name empty.
QFrame* card(QWidget* parent = nullptr, const char* objectName = nullptr);
// The filled accent button ("PrimaryButton").
QPushButton* primaryButton(const QString& text, QWidget* parent = nullptr);
// The plain outlined button; it carries no object name.
QPushButton* secondaryButton(const QString& text, QWidget* parent = nullptr);
// The low 32-pixel button of tool bars ("ToolbarButton"); it never takes keyboard focus.
QPushButton* toolbarButton(const QString& text, QWidget* parent = nullptr);
QLabel* label(const QString& text, const char* objectName = nullptr, QWidget* parent = nullptr);
QIcon resourceIcon(const QString& resourcePath);

// `text` when it has at most `maximum` UTF-16 code units, else its first and last
// (maximum - 3) / 2 code units joined by "...". The result is never longer than `maximum`:
// a maximum below 3 leaves only as many dots as fit.
QString elideMiddle(const QString& text, int maximum);

} // namespace UiUtils
} // namespace ov
