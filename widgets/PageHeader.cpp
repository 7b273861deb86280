/*
 * Stacks a title label over a word-wrapped subtitle. The object names let the application style
 * sheet style them, and the setters replace their text.
 */
#include "PageHeader.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ov {

PageHeader::PageHeader(const QString& title, const QString& subtitle, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    // The header has no margins of its own, so it lines up with the content margins of the page
    // that holds it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("PageTitle"));

    subtitleLabel = new QLabel(subtitle, this);
    subtitleLabel->setObjectName(QStringLiteral("PageSubtitle"));
    subtitleLabel->setWordWrap(true);

    layout->addWidget(titleLabel);
    layout->addWidget(subtitleLabel);
}

void PageHeader::setTitle(const QString& title)
{
    titleLabel->setText(title);
}

void PageHeader::setSubtitle(const QString& subtitle)
{
    subtitleLabel->setText(subtitle);
}

} // namespace ov
