#pragma once

#include <QString>

namespace ov {

// Texts made only to be read. What these helpers return is never a path to open, an
// argument of a child program, or a message that code reads back: the vocal worker's
// messages to the main program carry none of it.
namespace DisplayText {

// `name` (a file's name or a path) ready to stand in a sentence or a line of a list: between
// Unicode isolates (U+2068 FIRST STRONG ISOLATE ... U+2069 POP DIRECTIONAL ISOLATE), so that
// an Arabic name in an English sentence, or a Latin one in an Arabic sentence, reads in its
// own direction and the words around it in theirs; and led by the mark of the interface's
// direction (U+200E or U+200F), since Qt takes a line's direction from its first letter even
// where that letter is inside an isolate, and a line that begins with the name must still read
// in the direction of its sentence. Isolates that the name holds itself are balanced, so that
// none of them reaches beyond the name. An empty name stays empty.
QString isolated(const QString& name);

// Whether the interface's sentences read from right to left: what the installed translation
// answers to Qt's "QT_LAYOUT_DIRECTION", which is also what turns the whole interface.
bool rightToLeft();

} // namespace DisplayText

} // namespace ov
