/*
 * Builds the start page: a scrollable column holding a hero banner and a grid of tool cards, each
 * a button that emits toolRequested with its module id when clicked. The page watches its scroll
 * area's viewport for resizes, and columnsFor and arrangeCards then re-flow the cards into four,
 * two or one columns so that every title fits without horizontal scrolling. A small QPushButton
 * subclass keeps each card at a fixed height.
 */
#include "HomePage.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ov {

namespace {

// Used both for each card's first fixed height and for the height ToolCardButton restores after
// each polish, so the two never differ.
constexpr int toolCardHeight = 150;
// The widest arrangement. columnsFor also tries half of it, and arrangeCards resets the stretch of
// this many grid columns.
constexpr int cardsPerRow = 4;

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
        // The base class handles the event first, so the style's minimum is already applied when
        // the fixed height is set again; setting the height earlier would be overwritten.
        const bool handled = QPushButton::event(event);
        if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
            setFixedHeight(toolCardHeight);
        return handled;
    }
};

// A fixed-height banner. The text column takes all spare width (stretch 1), while the picture
// keeps its 312 by 204 pixels.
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
    // This stretch and the one after the wave centre the text block vertically inside the
    // 260-pixel card.
    textColumn->addStretch(1);

    // The translatable text carries HTML, which is why rich text is forced below; the inline span
    // colours the second line.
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
    // The image is pre-scaled to its largest shown size. The label then squeezes it anywhere
    // between 160 and 500 pixels wide.
    wave->setPixmap(QPixmap(QStringLiteral(":/icons/home_wave.png"))
                        .scaled(500, 52, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // The wave is drawn stretched, so it can give up width in a narrow window instead of
    // pushing the card past the page's edge.
    wave->setScaledContents(true);
    wave->setFixedHeight(52);
    wave->setMinimumWidth(160);
    wave->setMaximumWidth(500);
    textColumn->addWidget(wave, 0, Qt::AlignLeft | Qt::AlignVCenter);
    textColumn->addStretch(1);
    layout->addLayout(textColumn, 1);

    auto* picture = new QLabel(hero);
    // The image keeps its proportions within 312 by 204 and is centred in a label of exactly that
    // size, so the banner's right side never changes width.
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
    // Horizontal scrolling is off because columnsFor keeps the grid narrow enough; only vertical
    // scrolling remains for short windows.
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

    // The card order here is the grid order. Each entry gives the module id sent on click and the
    // three colours used by the card's style sheet.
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

    cardGrid = new QGridLayout;
    cardGrid->setHorizontalSpacing(16);
    cardGrid->setVerticalSpacing(16);
    contentLayout->addLayout(cardGrid);
    for (const auto& tool : tools) {
        toolCards.append(createToolCard(tool.id, tool.title, tool.description, tool.iconPath,
                                        tool.accent, tool.background, tool.border));
    }
    // Starts at four columns. The viewport's first resize then picks the count that actually fits.
    arrangeCards(cardsPerRow);
    contentLayout->addStretch(1);

    scrollArea->setWidget(content);
    // The rows follow the room the cards get, which is the viewport's width.
    scrollArea->viewport()->installEventFilter(this);
    // Kept so eventFilter can recognise the viewport and subtract the content margins from its
    // width.
    viewport = scrollArea->viewport();
    contentMargins = contentLayout->contentsMargins();
}

bool HomePage::eventFilter(QObject* watched, QEvent* event)
{
    // Example: a viewport 900 pixels wide leaves 900 - 22 - 22 = 856 pixels of room for
    // columnsFor.
    if (watched == viewport && event->type() == QEvent::Resize)
        arrangeCards(columnsFor(viewport->width() - contentMargins.left() - contentMargins.right()));
    return QWidget::eventFilter(watched, event);
}

// Example: with a widest card minimum of 200 and a spacing of 16, four columns need 4*200 + 3*16 =
// 848 pixels and two need 416. So 856 pixels give four columns, 600 give two and 400 give one.
int HomePage::columnsFor(int widthPx) const
{
    // Four cards a row when each gets the width its title needs, else two, else one: the
    // titles are never cut and the page never grows wider than the window.
    int cardMinimumPx = 0;
    // A button answers for its own text, which the cards leave empty: their layouts know.
    for (const QPushButton* card : toolCards)
        cardMinimumPx = qMax(cardMinimumPx, card->layout()->minimumSize().width());
    for (int columns : {cardsPerRow, cardsPerRow / 2}) {
        if (columns * cardMinimumPx + (columns - 1) * cardGrid->horizontalSpacing() <= widthPx)
            return columns;
    }
    return 1;
}

void HomePage::arrangeCards(int columns)
{
    // Most resize events leave the count unchanged; they skip the rebuild here.
    if (columns == cardColumns)
        return;
    cardColumns = columns;
    // Each card is taken out of the grid and re-added at its new cell. removeWidget keeps the card
    // as a child of the content widget.
    for (QPushButton* card : std::as_const(toolCards))
        cardGrid->removeWidget(card);
    // Columns beyond the current count get stretch 0, so a column left over from a wider
    // arrangement takes no width once it is empty.
    for (int column = 0; column < cardsPerRow; ++column)
        cardGrid->setColumnStretch(column, column < columns ? 1 : 0);
    // Example: eight cards in two columns fill rows 0 to 3, with card 5 at row 5/2 = 2, column 5%2
    // = 1.
    for (int i = 0; i < toolCards.size(); ++i)
        cardGrid->addWidget(toolCards.at(i), i / columns, i % columns);
}

QPushButton* HomePage::createToolCard(const QString& id, const QString& title,
                                      const QString& description, const QString& iconPath,
                                      const QString& accentColor, const QString& backgroundColor,
                                      const QString& borderColor)
{
    QPushButton* card = new ToolCardButton;
    card->setObjectName(QStringLiteral("ToolCard"));
    // Set here as well as after each polish, so the very first layout pass already sees the fixed
    // height.
    card->setFixedHeight(toolCardHeight);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    card->setCursor(Qt::PointingHandCursor);
    // %1 is the background, %2 the accent shown on hover and press, and %3 the resting border. arg
    // fills them in that order from the colours passed.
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
    textColumn->setSpacing(3); // three lines of a CJK description fit the card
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
    // The description takes the leftover height (stretch 1), which pushes the arrow row down to
    // the card's bottom.
    textColumn->addWidget(descriptionLabel, 1);

    auto* arrowRow = new QHBoxLayout;
    arrowRow->setContentsMargins(0, 0, 0, 0);
    // The leading stretch pushes the arrow to the trailing edge; Qt layouts mirror this in a
    // right-to-left direction.
    arrowRow->addStretch(1);
    auto* arrow = new QLabel(card);
    arrow->setFixedSize(32, 32);
    arrow->setObjectName(QStringLiteral("ToolCardArrow"));
    // The arrow points the way the text reads: to the left in a right-to-left language.
    const QPixmap arrowPixmap = QIcon(QStringLiteral(":/icons/card_arrow.svg")).pixmap(32, 32);
    // The card has no parent yet, so isRightToLeft reflects the application's layout direction.
    // mirrored(true, false) flips the image horizontally only.
    arrow->setPixmap(card->isRightToLeft()
                         ? QPixmap::fromImage(arrowPixmap.toImage().mirrored(true, false))
                         : arrowPixmap);
    arrowRow->addWidget(arrow);
    textColumn->addLayout(arrowRow);
    layout->addLayout(textColumn, 1);

    // Every child created above is made transparent to the mouse. Presses then fall through to the
    // button, so the hover and pressed styles and clicked work across the whole card.
    const QList<QWidget*> children = card->findChildren<QWidget*>();
    for (QWidget* child : children)
        child->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The id is captured by value, so each card's lambda emits its own module id.
    connect(card, &QPushButton::clicked, this, [this, id] { emit toolRequested(id); });
    return card;
}

} // namespace ov
