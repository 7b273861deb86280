#include "LogView.h"

#include <QMessageBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

namespace ov::LogView {

void leftToRight(QTextEdit* edit)
{
    if (!edit)
        return;
    // The widget's direction puts the text at the left and the scroll bar at the right; the
    // document's is what orders a line's pieces, which otherwise follow the line's first
    // letter (an Arabic file name) or the direction mark that leads it.
    edit->setLayoutDirection(Qt::LeftToRight);
    QTextOption option = edit->document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    edit->document()->setDefaultTextOption(option);
}

void setDetailedText(QMessageBox& box, const QString& details)
{
    const QString trimmed = details.trimmed();
    if (trimmed.isEmpty())
        return;
    box.setDetailedText(trimmed);
    // The box keeps its details in a text view of its own, made by the call above.
    for (QTextEdit* edit : box.findChildren<QTextEdit*>())
        leftToRight(edit);
}

} // namespace ov::LogView
