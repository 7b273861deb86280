/*
 * Pairs an editable path line with a browse button that opens a folder dialog at the current text.
 * Text set by code or chosen in the dialog passes through showPath(), which scrolls the field to
 * the path's start. Every text change, typed or set, refreshes the tooltip and emits
 * pathChanged().
 */
#include "PathSelector.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

namespace ov {

PathSelector::PathSelector(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    pathEdit = new QLineEdit(this);
    browseButton = new QPushButton(QStringLiteral("..."), this);
    browseButton->setObjectName(QStringLiteral("PathBrowseButton"));
    browseButton->setFixedWidth(44);

    layout->addWidget(pathEdit, 1);
    layout->addWidget(browseButton);

    connect(browseButton, &QPushButton::clicked, this, &PathSelector::browse);
    // textChanged also fires for setText(), so setPath() and browse() emit pathChanged() too, but
    // only when the text actually differs.
    connect(pathEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        pathEdit->setToolTip(text);
        emit pathChanged(text);
    });
}

QString PathSelector::path() const
{
    return pathEdit->text();
}

void PathSelector::setPath(const QString& path)
{
    showPath(path);
}

void PathSelector::setBrowseButtonWidth(int width)
{
    browseButton->setFixedWidth(width);
}

void PathSelector::setPlaceholderText(const QString& text)
{
    pathEdit->setPlaceholderText(text);
}

void PathSelector::setBrowseButtonIcon(const QIcon& icon)
{
    // The "..." text is cleared first; otherwise the icon would be drawn beside it.
    browseButton->setText(QString());
    browseButton->setIcon(icon);
    browseButton->setIconSize(QSize(19, 19));
}

void PathSelector::browse()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose output folder"), pathEdit->text(), QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        showPath(folder);
}

void PathSelector::showPath(const QString& path)
{
    pathEdit->setText(path);
    pathEdit->setToolTip(path);
    // Long paths show their beginning, where the reader recognises the folder.
    pathEdit->setCursorPosition(0);
    pathEdit->deselect();
}

} // namespace ov
