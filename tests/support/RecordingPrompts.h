#pragma once

#include "UserPrompts.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ov::test {

// Stands in for the program's dialogs: records every warning, question and folder opened,
// and answers choosers and questions from queues the test fills (empty answers, and "go
// back", when a queue runs dry).
class RecordingPrompts : public UserPrompts
{
public:
    struct Warning
    {
        QString title;
        QString text;
        QString details;
    };
    struct Question
    {
        QString title;
        QString text;
        QString proceedText;
    };

    void warn(const QString& title, const QString& text, const QString& details = {}) override
    {
        warnings.append({title, text, details});
    }
    QString chooseFile(const QString& title, const QStringList& nameFilters) override
    {
        chooserTitles.append(title);
        lastNameFilters = nameFilters;
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QStringList chooseFiles(const QString& title, const QStringList& nameFilters) override
    {
        chooserTitles.append(title);
        lastNameFilters = nameFilters;
        return fileLists.isEmpty() ? QStringList() : fileLists.takeFirst();
    }
    QString chooseFolder(const QString& title) override
    {
        chooserTitles.append(title);
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }
    void openFolder(const QString& folder) override { openedFolders.append(folder); }
    bool confirm(const QString& title, const QString& text, const QString& proceedText) override
    {
        questions.append({title, text, proceedText});
        return answers.isEmpty() ? false : answers.takeFirst();
    }

    // The texts of the warnings so far, for a quick look in a failure message.
    QStringList warningTexts() const
    {
        QStringList texts;
        for (const Warning& warning : warnings)
            texts.append(warning.title + QStringLiteral(": ") + warning.text);
        return texts;
    }
    void clear()
    {
        warnings.clear();
        questions.clear();
        openedFolders.clear();
        chooserTitles.clear();
    }

    // What the test answers.
    QStringList files;
    QList<QStringList> fileLists;
    QStringList folders;
    QList<bool> answers;

    // What the code under test did.
    QList<Warning> warnings;
    QList<Question> questions;
    QStringList openedFolders;
    QStringList chooserTitles;
    QStringList lastNameFilters;
};

} // namespace ov::test
