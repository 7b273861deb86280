/*
 * Asks the user, through UserPrompts, whether to stop a running job and discard unsaved edits,
 * choosing one of three wordings by which of the two would be lost.
 */
#include "DiscardQuestion.h"

#include "UserPrompts.h"

#include <QCoreApplication>

namespace ov {

bool DiscardQuestion::ask(UserPrompts& prompts, bool jobRunning, bool unsavedEdits)
{
    // Both together are checked first, so the user answers one question, not two in a row.
    if (jobRunning && unsavedEdits) {
        return prompts.confirm(
            QCoreApplication::translate("DiscardQuestion", "Unsaved changes"),
            QCoreApplication::translate("DiscardQuestion",
                                        "A job is running, and there are unsaved changes. Stop "
                                        "the job and discard the changes?"),
            QCoreApplication::translate("DiscardQuestion", "Stop and Discard"));
    }
    if (jobRunning) {
        return prompts.confirm(QCoreApplication::translate("DiscardQuestion", "Job running"),
                               QCoreApplication::translate("DiscardQuestion", "A job is running. Stop it?"),
                               QCoreApplication::translate("DiscardQuestion", "Stop Job"));
    }
    if (unsavedEdits) {
        return prompts.confirm(QCoreApplication::translate("DiscardQuestion", "Unsaved changes"),
                               QCoreApplication::translate("DiscardQuestion", "Discard the unsaved changes?"),
                               QCoreApplication::translate("DiscardQuestion", "Discard"));
    }
    // Nothing would be lost: no prompt, and the caller goes ahead.
    return true;
}

} // namespace ov
