#pragma once

#include <QString>
#include <QWidget>

class QPushButton;

namespace ov {

class ElidedLabel;

// One line of a list row that says something about its file (its audio details, a note, why
// it failed) in the room the row gives it, elided at the end where it does not fit, with the
// whole line as its tool tip, as shown. A failure whose child program said more gets a
// "Details" link beside it: the program's own words wait behind it, never in the line or its
// tool tip, and read left to right in every language, names as they are on disk.
class DetailsLine : public QWidget
{
    Q_OBJECT

public:
    explicit DetailsLine(QWidget* parent = nullptr);

    // `details` empty: no link. `title` heads the box the link opens (the file's name).
    void setLine(const QString& text, const QString& details = QString(),
                 const QString& title = QString());
    QString text() const;
    QString details() const { return moreText; }

    ElidedLabel* label() const { return line; }
    QPushButton* detailsButton() const { return moreButton; }

    // Opens the box with the line and its details; what the link does.
    void showDetails();

private:
    ElidedLabel* line = nullptr;
    QPushButton* moreButton = nullptr;
    QString moreText;
    QString boxTitle;
};

} // namespace ov
