#pragma once

#include "UserPrompts.h"

#include <QPointer>
#include <QWidget>

namespace ov {

// The program's answers to what presenters ask of the user: modal message boxes and file
// dialogs over the main window, and the system's file browser.
class DialogPrompts : public UserPrompts
{
public:
    // Boxes and dialogs open over `window` (the active window while there is none).
    void setWindow(QWidget* window) { m_window = window; }

    void warn(const QString& title, const QString& text, const QString& details = {}) override;
    QString chooseFile(const QString& title, const QStringList& nameFilters) override;
    QStringList chooseFiles(const QString& title, const QStringList& nameFilters) override;
    QString chooseFolder(const QString& title) override;
    void openFolder(const QString& folder) override;
    bool confirm(const QString& title, const QString& text, const QString& proceedText) override;

private:
    QWidget* window() const;

    QPointer<QWidget> m_window;
};

} // namespace ov
