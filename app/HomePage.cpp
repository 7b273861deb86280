#include "HomePage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ov {

HomePage::HomePage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(42, 34, 42, 34);
    layout->setSpacing(24);

    auto* title = new QLabel(tr("Home"), this);
    title->setObjectName(QStringLiteral("PageTitle"));
    layout->addWidget(title);

    const struct
    {
        QString id;
        QString title;
    } tools[] = {
        {QStringLiteral("editor"), tr("Audio Editor")},
        {QStringLiteral("converter"), tr("Audio Converter")},
        {QStringLiteral("merger"), tr("Audio Merger")},
        {QStringLiteral("voice_enhancer"), tr("AI Voice Enhancer")},
        {QStringLiteral("extractor"), tr("Audio Extractor")},
        {QStringLiteral("compressor"), tr("Audio Compressor")},
        {QStringLiteral("trimmer"), tr("Audio Trimmer")},
        {QStringLiteral("vocals_extractor"), tr("Vocals Extractor")},
    };

    auto* grid = new QGridLayout;
    grid->setSpacing(16);
    int index = 0;
    for (const auto& tool : tools) {
        auto* button = new QPushButton(tool.title, this);
        button->setObjectName(tool.id);
        button->setCursor(Qt::PointingHandCursor);
        const QString id = tool.id;
        connect(button, &QPushButton::clicked, this, [this, id] { emit toolRequested(id); });
        grid->addWidget(button, index / 4, index % 4);
        ++index;
    }
    layout->addLayout(grid);
    layout->addStretch(1);
}

} // namespace ov
