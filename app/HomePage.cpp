#include "HomePage.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ov {

namespace {

constexpr int toolCardHeight = 150;

// The card's style sheet says "min-height: 0" to cancel the general button minimum, and
// every polish turns that into a minimum height of a few pixels, which undoes the fixed
// height: a short page would squeeze the cards instead of scrolling. The card puts its
// height back after each polish.
class ToolCardButton : public QPushButton
{
public:
    ToolCardButton() = default;

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QPushButton::event(event);
        if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
            setFixedHeight(toolCardHeight);
        return handled;
    }
};

QFrame* createHeroCard()
{
    auto* hero = new QFrame;
    hero->setObjectName(QStringLiteral("HeroCard"));
    hero->setFixedHeight(260);
    hero->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    hero->setStyleSheet(QStringLiteral(
        "QFrame#HeroCard { background: #FFFFFF; border: 1px solid #E8EDF2; border-radius: 16px; }"));

    auto* layout = new QHBoxLayout(hero);
    layout->setContentsMargins(4, 22, 56, 22);
    layout->setSpacing(20);

    auto* textColumn = new QVBoxLayout;
    textColumn->setSpacing(6);
    textColumn->addStretch(1);

    auto* headline = new QLabel(
        HomePage::tr("Your All-in-One<br><span style='color:#2563EB;'>Audio Toolbox</span>"),
        hero);
    headline->setTextFormat(Qt::RichText);
    headline->setStyleSheet(QStringLiteral(
        "background:transparent; border:none; font-size:32px; font-weight:700; color:#1E293B;"));
    headline->setFixedHeight(90);
    headline->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    textColumn->addWidget(headline);
    textColumn->addSpacing(4);

    auto* subline = new QLabel(
        HomePage::tr("Powerful tools to convert, edit, enhance,\nand transform your audio with ease."),
        hero);
    subline->setStyleSheet(
        QStringLiteral("background:transparent; border:none; font-size:14px; color:#64748B;"));
    textColumn->addWidget(subline);
    textColumn->addSpacing(8);

    auto* wave = new QLabel(hero);
    wave->setStyleSheet(QStringLiteral("background:transparent; border:none;"));
    wave->setPixmap(QPixmap(QStringLiteral(":/icons/home_wave.png"))
                        .scaled(500, 52, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    wave->setFixedSize(500, 52);
    textColumn->addWidget(wave, 0, Qt::AlignLeft | Qt::AlignVCenter);
    textColumn->addStretch(1);
    layout->addLayout(textColumn, 1);

    auto* picture = new QLabel(hero);
    picture->setPixmap(QPixmap(QStringLiteral(":/icons/home_all_in_one.png"))
                           .scaled(312, 204, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setAlignment(Qt::AlignCenter);
    picture->setFixedSize(312, 204);
    layout->addWidget(picture, 0, Qt::AlignVCenter);
    return hero;
}

} // namespace

HomePage::HomePage(QWidget* parent)
    : QWidget(parent)
{
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);

    auto* scrollArea = new QScrollArea(this);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->viewport()->setAutoFillBackground(false);
    pageLayout->addWidget(scrollArea);

    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(22, 20, 22, 24);
    contentLayout->setSpacing(16);
    contentLayout->setAlignment(Qt::AlignTop);
    contentLayout->addWidget(createHeroCard());

    const struct
    {
        QString id;
        QString title;
        QString description;
        QString iconPath;
        QString accent;
        QString background;
        QString border;
    } tools[] = {
        {QStringLiteral("editor"), tr("Audio Editor"),
         tr("Edit audio with cut, split, fade, and volume adjustments."),
         QStringLiteral(":/icons/home_editor.png"), QStringLiteral("#0D9488"),
         QStringLiteral("#E8FDF9"), QStringLiteral("#99E6D0")},
        {QStringLiteral("converter"), tr("Audio Converter"),
         tr("Convert audio files between popular formats quickly."),
         QStringLiteral(":/icons/home_converter.png"), QStringLiteral("#2563EB"),
         QStringLiteral("#EDF4FF"), QStringLiteral("#BFDBFE")},
        {QStringLiteral("merger"), tr("Audio Merger"),
         tr("Combine multiple audio tracks into one file."),
         QStringLiteral(":/icons/home_merger.png"), QStringLiteral("#0F766E"),
         QStringLiteral("#E8FDF9"), QStringLiteral("#99E6D0")},
        {QStringLiteral("voice_enhancer"), tr("AI Voice Enhancer"),
         tr("Remove noise and improve spoken voice clarity locally."),
         QStringLiteral(":/icons/enhancer.svg"), QStringLiteral("#2563EB"),
         QStringLiteral("#EDF4FF"), QStringLiteral("#BFDBFE")},
        {QStringLiteral("extractor"), tr("Audio Extractor"),
         tr("Extract high-quality audio from video files."),
         QStringLiteral(":/icons/home_extractor.png"), QStringLiteral("#7C3AED"),
         QStringLiteral("#F0EAFF"), QStringLiteral("#DDD6FE")},
        {QStringLiteral("compressor"), tr("Audio Compressor"),
         tr("Reduce file size while keeping good sound quality."),
         QStringLiteral(":/icons/home_compressor.png"), QStringLiteral("#16A34A"),
         QStringLiteral("#EAFBF0"), QStringLiteral("#BBF7D0")},
        {QStringLiteral("trimmer"), tr("Audio Trimmer"),
         tr("Trim audio to the exact section you need."),
         QStringLiteral(":/icons/home_trimmer.png"), QStringLiteral("#D97706"),
         QStringLiteral("#FFF8E6"), QStringLiteral("#FDE68A")},
        {QStringLiteral("vocals_extractor"), tr("Vocals Extractor"),
         tr("Separate vocals from music tracks easily."),
         QStringLiteral(":/icons/home_vocals.png"), QStringLiteral("#7C3AED"),
         QStringLiteral("#F0EAFF"), QStringLiteral("#DDD6FE")},
    };

    constexpr int cardsPerRow = 4;
    QHBoxLayout* row = nullptr;
    int index = 0;
    for (const auto& tool : tools) {
        if (index % cardsPerRow == 0) {
            row = new QHBoxLayout;
            row->setSpacing(16);
            contentLayout->addLayout(row);
        }
        row->addWidget(createToolCard(tool.id, tool.title, tool.description, tool.iconPath,
                                      tool.accent, tool.background, tool.border));
        ++index;
    }
    contentLayout->addStretch(1);

    scrollArea->setWidget(content);
}

QPushButton* HomePage::createToolCard(const QString& id, const QString& title,
                                      const QString& description, const QString& iconPath,
                                      const QString& accentColor, const QString& backgroundColor,
                                      const QString& borderColor)
{
    QPushButton* card = new ToolCardButton;
    card->setObjectName(QStringLiteral("ToolCard"));
    card->setFixedHeight(toolCardHeight);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    card->setCursor(Qt::PointingHandCursor);
    card->setStyleSheet(
        QStringLiteral("QPushButton#ToolCard {  background: %1; border: 1.5px solid %3; "
                       "border-radius: 14px; min-height: 0; padding: 0; }"
                       "QPushButton#ToolCard:hover { border-color: %2; }"
                       "QPushButton#ToolCard:pressed { border-color: %2; }")
            .arg(backgroundColor, accentColor, borderColor));

    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(18, 18, 18, 16);
    layout->setSpacing(14);

    auto* tile = new QFrame(card);
    tile->setFixedSize(68, 68);
    tile->setStyleSheet(
        QStringLiteral("QFrame { background: #FFFFFF; border-radius: 14px; border: none; }"));
    auto* tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    auto* picture = new QLabel(tile);
    picture->setPixmap(QIcon(iconPath).pixmap(60, 60));
    tileLayout->addWidget(picture, 0, Qt::AlignCenter);
    layout->addWidget(tile, 0, Qt::AlignTop);

    auto* textColumn = new QVBoxLayout;
    textColumn->setSpacing(5);
    auto* titleLabel = new QLabel(title, card);
    titleLabel->setStyleSheet(
        QStringLiteral("background:transparent; border:none; font-size:15px; font-weight:700; "
                       "color:%1;")
            .arg(accentColor));
    textColumn->addWidget(titleLabel);
    auto* descriptionLabel = new QLabel(description, card);
    descriptionLabel->setWordWrap(true);
    descriptionLabel->setStyleSheet(
        QStringLiteral("background:transparent; border:none; font-size:12px; color:#64748B;"));
    textColumn->addWidget(descriptionLabel, 1);

    auto* arrowRow = new QHBoxLayout;
    arrowRow->setContentsMargins(0, 0, 0, 0);
    arrowRow->addStretch(1);
    auto* arrow = new QLabel(card);
    arrow->setFixedSize(32, 32);
    arrow->setPixmap(QIcon(QStringLiteral(":/icons/card_arrow.svg")).pixmap(32, 32));
    arrowRow->addWidget(arrow);
    textColumn->addLayout(arrowRow);
    layout->addLayout(textColumn, 1);

    const QList<QWidget*> children = card->findChildren<QWidget*>();
    for (QWidget* child : children)
        child->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(card, &QPushButton::clicked, this, [this, id] { emit toolRequested(id); });
    return card;
}

} // namespace ov
