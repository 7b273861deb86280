#pragma once

#include <QString>

namespace ov {

// Texts made only to be read. What isolated() returns is never a path to open, an argument
// of a child program, or a message that code reads back: the vocal worker's messages to the
// main program carry none of it.
namespace DisplayText {

// `name` (a file's name or a path) ready to stand in a sentence or a line of a list: between
// Unicode isolates (U+2068 FIRST STRONG ISOLATE ... U+2069 POP DIRECTIONAL ISOLATE), so that
// an Arabic name in an English sentence, or a Latin one in an Arabic sentence, reads in its
// own direction and the words around it in theirs; and led by the mark of the interface's
// direction (U+200E or U+200F), since Qt takes a line's direction from its first letter even
// where that letter is inside an isolate, and a line that begins with the name must still read
// in the direction of its sentence. Isolates that the name holds itself and that would reach
// beyond it (a closing one with nothing open, an opening one left open) are matched by
// isolates of ours, counted in word joiners (U+2060) after the mark, so that the wrapping
// tells which isolates are ours and the name itself stays exactly as it is. An empty name
// stays empty.
// Only for one-line sentences that a user reads (labels, rows, box texts, tool tips): text a
// user can select or copy carries the name as it is.
QString isolated(const QString& name);

// `log` (a child program's words, as many lines as it has) ready to be read in a tool tip:
// each line that is not blank between a left-to-right isolate (U+2066) and U+2069. A tool tip
// lays its whole text out in the direction of its first letter, so after a sentence in a
// right-to-left language ffmpeg's lines would read from the right, a path's leading "/" and
// a line's last stop at its other end; isolated, each line reads left to right, as the same
// words do in the Details. Isolates that a line holds itself and that would reach beyond it
// get partners of ours, as in isolated(). Never for text a user can select or copy: that
// shows the log as the program wrote it.
QString isolatedLog(const QString& log);

// Whether the interface's sentences read from right to left: what the installed translation
// answers to Qt's "QT_LAYOUT_DIRECTION", which is also what turns the whole interface.
bool rightToLeft();

} // namespace DisplayText

} // namespace ov
