#pragma once

#include <QIcon>
#include <QString>

class QBoxLayout;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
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
// The outer height of every tool bar button, border included: the style sheets give a
// 32-pixel content box with a 1-pixel border, or 34 pixels to a button without border.
constexpr int toolbarButtonHeightPx = 34;

// The low button of tool bars ("ToolbarButton", toolbarButtonHeightPx high); it never
// takes keyboard focus.
QPushButton* toolbarButton(const QString& text, QWidget* parent = nullptr);
QLabel* label(const QString& text, const char* objectName = nullptr, QWidget* parent = nullptr);
// The round white play button of the pages' waveform rows, `diameter` pixels across with the
// icon at `iconSize`; it never takes keyboard focus. Its size lives in its own style sheet:
// the application's button minimum would otherwise squeeze a fixed size.
QPushButton* roundIconButton(const QString& iconPath, int diameter, int iconSize,
                             const QString& toolTip, QWidget* parent = nullptr);
// Fills `page` with a frameless scroll area and returns the widget inside it, which takes
// the page's layout. The content gets at least its minimum size: in a window too small for
// it the page scrolls instead of drawing its widgets over each other.
QWidget* scrollingContent(QWidget* page);
// Keeps the items of `row`, a layout inside `content` (from scrollingContent), side by side
// while the page is wide enough for all of them, and puts them one below the other when it
// is not: a narrow window then scrolls the page down instead of sideways.
void stackWhenNarrow(QBoxLayout* row, QWidget* content);
// For a settings card whose upper part scrolls in a short window while its foot (the start
// button) stays in view: puts `content` into a frameless, transparent scroll area with a
// vertical bar. `content`'s layout carries the card's side margins (`sideMarginPx` each);
// while the bar shows it takes its width from the margin on its side, so the rows inside
// keep their width whether it shows or not.
QScrollArea* cardScrollArea(QWidget* content, int sideMarginPx);
// Wide enough to take hold of; its track and a handle that stands out from the white card
// (3:1, as a control should) tell that fields lie below.
constexpr int cardScrollBarWidthPx = 8;
// A stacked widget asks for the height of its highest page, hidden pages included. After
// this call it asks only for the height of the page it shows, so a tall hidden page (a drop
// area) does not make a short window scroll. Call it once every page is added.
void fitStackToCurrentPage(QStackedWidget* stack);
QIcon resourceIcon(const QString& resourcePath);

// `text` when it has at most `maximum` UTF-16 code units, else its first and last
// (maximum - 3) / 2 code units joined by "...". The result is never longer than `maximum`:
// a maximum below 3 leaves only as many dots as fit.
QString elideMiddle(const QString& text, int maximum);

// Sets `sheet` unless the widget has it already: a sheet set again, even the same one, has
// the widget polished anew, which a list updated row by row pays for thousands of times.
void setStyleSheet(QWidget* widget, const QString& sheet);

} // namespace UiUtils
} // namespace ov
