/*
 * Lays out a title-only PageHeader with the standard page margins, inside the widget that
 * UiUtils::scrollingContent() returns for this page.
 */
#include "PlaceholderPage.h"

#include "PageHeader.h"
#include "UiUtils.h"

#include <QVBoxLayout>

namespace ov {

PlaceholderPage::PlaceholderPage(const QString& title, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(UiUtils::scrollingContent(this));
    layout->setContentsMargins(42, 34, 42, 34);
    layout->setSpacing(24);
    layout->addWidget(new PageHeader(title, QString(), this));
    layout->addStretch(1);
}

} // namespace ov
