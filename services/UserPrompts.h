#pragma once

#include "FailureText.h"

#include <QString>
#include <QStringList>

namespace ov {

// Everything a presenter asks of the user or shows outside its page: warnings, file and
// folder choosers, the file browser, and questions before work would be lost. The program
// answers with modal dialogs; tests give a recording stand-in.
class UserPrompts
{
public:
    virtual ~UserPrompts() = default;

    // A modal warning. `details` (may be empty) is what a child program said: it sits
    // behind the box's details button, never in the text itself.
    virtual void warn(const QString& title, const QString& text, const QString& details = {}) = 0;
    // A job's failure: the cause in plain words, a child program's own words as details.
    void warnFailure(const QString& title, const QString& message)
    {
        warnFailure(title, FailureText::explain(message));
    }
    // A failure put in plain words already (OutputRun::fail), as its task says it.
    void warnFailure(const QString& title, const FailureText& failure)
    {
        warn(title, failure.text, failure.details);
    }

    // Open dialogs; empty when the user cancelled. `nameFilters` as QFileDialog takes them.
    virtual QString chooseFile(const QString& title, const QStringList& nameFilters) = 0;
    virtual QStringList chooseFiles(const QString& title, const QStringList& nameFilters) = 0;
    virtual QString chooseFolder(const QString& title) = 0;

    // Shows the folder in the system's file browser; the outcome is not reported.
    virtual void openFolder(const QString& folder) = 0;

    // A question before something is lost: true when the user chose `proceedText`, false
    // when they went back.
    virtual bool confirm(const QString& title, const QString& text, const QString& proceedText) = 0;
};

} // namespace ov
