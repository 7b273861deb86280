#include "DetailsLine.h"

#include "ElidedLabel.h"
#include "LogView.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>

namespace ov {

DetailsLine::DetailsLine(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    line = new ElidedLabel(QString(), this);
    line->setElideMode(Qt::ElideRight);
    // As wide as its text where the row has the room, narrower (elided) where it has not.
    line->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    moreButton = new QPushButton(tr("Details"), this);
    moreButton->setObjectName(QStringLiteral("DetailsLink"));
    moreButton->setFlat(true);
    moreButton->setCursor(Qt::PointingHandCursor);
    moreButton->setFocusPolicy(Qt::TabFocus);
    moreButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    moreButton->setStyleSheet(QStringLiteral(
        "QPushButton#DetailsLink{background:transparent;border:none;padding:0;min-height:0;"
        "font-size:12px;font-weight:600;color:#0B6BFF;}"
        "QPushButton#DetailsLink:hover{text-decoration:underline;}"));
    moreButton->hide();
    layout->addWidget(line);
    layout->addWidget(moreButton);
    // The link follows the text it belongs to, not the far end of the row.
    layout->addStretch(1);
    connect(moreButton, &QPushButton::clicked, this, &DetailsLine::showDetails);
}

void DetailsLine::setLine(const QString& text, const QString& details, const QString& title)
{
    line->setText(text);
    // The tool tip is read, never selected: the names the line sets apart stay set apart,
    // or a path in a right-to-left sentence would read with its "/" at the far end.
    line->setToolTip(text);
    moreText = details.trimmed();
    boxTitle = title;
    moreButton->setVisible(!moreText.isEmpty());
}

QString DetailsLine::text() const
{
    return line->text();
}

void DetailsLine::showDetails()
{
    if (moreText.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, boxTitle.isEmpty() ? tr("Details") : boxTitle, line->text(),
                    QMessageBox::Ok, window());
    LogView::setDetailedText(box, moreText);
    box.exec();
}

} // namespace ov
