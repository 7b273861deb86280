/*
 * Builds a notice row with a fixed style: an information sign beside a wrapping text label, whose
 * text setText() replaces later.
 */
#include "InfoBanner.h"

#include <QHBoxLayout>
#include <QLabel>

namespace ov {

InfoBanner::InfoBanner(const QString& text, QWidget* parent)
    : QFrame(parent)
{
    setStyleSheet(QStringLiteral("QFrame{background:#F1F6FF;border:1px solid #CFE0FF;"
                                 "border-radius:10px;} QLabel{color:#0B6BFF;}"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 10);

    auto* signLabel = new QLabel(QStringLiteral("\u24D8"), this);
    signLabel->setStyleSheet(QStringLiteral("font-size:18px;font-weight:600;"));

    textLabel = new QLabel(text, this);
    textLabel->setWordWrap(true);

    layout->addWidget(signLabel);
    // Stretch 1 gives the text all the spare width, so long notices wrap there while the sign
    // keeps its own width.
    layout->addWidget(textLabel, 1);
}

void InfoBanner::setText(const QString& text)
{
    textLabel->setText(text);
}

} // namespace ov
