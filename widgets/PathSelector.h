#pragma once

#include <QString>
#include <QWidget>

class QIcon;
class QLineEdit;
class QPushButton;

namespace ov {

// An output-folder field: an editable line with a narrow browse button that opens a folder
// dialog. It shows and returns the text as it is; checking the folder is the caller's job.
class PathSelector : public QWidget
{
    Q_OBJECT

public:
    explicit PathSelector(QWidget* parent = nullptr);

    // Exactly what the field shows: not trimmed, not tested for existence.
    QString path() const;
    // Shows the beginning of a long path; the tooltip holds all of it.
    void setPath(const QString& path);
    void setBrowseButtonWidth(int width);
    void setPlaceholderText(const QString& text);
    // Replaces the button's text by the icon.
    void setBrowseButtonIcon(const QIcon& icon);

public slots:
    // A cancelled dialog changes nothing.
    void browse();

signals:
    // Every change of the text, typed or set.
    void pathChanged(const QString& path);

private:
    void showPath(const QString& path);

    QLineEdit* pathEdit = nullptr;
    QPushButton* browseButton = nullptr;
};

} // namespace ov
