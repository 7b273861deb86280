/*
 * Answers the program's prompts with modal Qt dialogs: warnings, file and folder choosers, and a
 * proceed-or-cancel question, each parented to window(). Each call blocks until its dialog closes,
 * and a cancelled chooser yields an empty string or list.
 */
#include "DialogPrompts.h"

#include "FileUtils.h"
#include "LogView.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ov {

// A destroyed window reads as null through the QPointer, so prompts then fall back to the active
// window, and to no parent when no window is active.
QWidget* DialogPrompts::window() const
{
    return m_window ? m_window.data() : QApplication::activeWindow();
}

void DialogPrompts::warn(const QString& title, const QString& text, const QString& details)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, window());
    // What a child program said helps to report a fault, but it is not for the first read.
    LogView::setDetailedText(box, details);
    box.exec();
}

QString DialogPrompts::chooseFile(const QString& title, const QStringList& nameFilters)
{
    // Qt separates filter entries with ";;", so {"Audio (*.mp3)", "All (*)"} becomes a single
    // filter string.
    return QFileDialog::getOpenFileName(window(), title, QString(),
                                        nameFilters.join(QStringLiteral(";;")));
}

QStringList DialogPrompts::chooseFiles(const QString& title, const QStringList& nameFilters)
{
    return QFileDialog::getOpenFileNames(window(), title, QString(),
                                         nameFilters.join(QStringLiteral(";;")));
}

QString DialogPrompts::chooseFolder(const QString& title)
{
    return QFileDialog::getExistingDirectory(window(), title, QString(), QFileDialog::ShowDirsOnly);
}

void DialogPrompts::openFolder(const QString& folder)
{
    FileUtils::openFolder(folder);
}

bool DialogPrompts::confirm(const QString& title, const QString& text, const QString& proceedText)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, window());
    QPushButton* proceed = box.addButton(proceedText, QMessageBox::DestructiveRole);
    QPushButton* back = box.addButton(QMessageBox::Cancel);
    // Enter and Escape both keep the work: losing it takes a deliberate click.
    box.setDefaultButton(back);
    box.setEscapeButton(back);
    box.exec();
    // Cancel, Escape and closing the box all leave the proceed button unclicked, so only that
    // button returns true.
    return box.clickedButton() == proceed;
}

} // namespace ov
