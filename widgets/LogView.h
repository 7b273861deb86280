#pragma once

#include <QString>

class QMessageBox;
class QTextEdit;

namespace ov {

// What a child program said (ffmpeg's log, a refused file's path and its reasons) as the user
// reads and copies it: left to right in every interface language, since its lines are the
// program's English and paths, and a right-to-left layout would move a path's pieces and the
// punctuation around them (a leading "/" to the far end). The text itself stays as written:
// no marks are added, so what a user copies is what the program said.
namespace LogView {

// Lays `edit` and its document out left to right, whatever the interface's direction.
void leftToRight(QTextEdit* edit);

// `details` (trimmed) as the detailed text of `box`, laid out as a log; nothing when empty.
void setDetailedText(QMessageBox& box, const QString& details);

} // namespace LogView

} // namespace ov
