/*
 * Checks the home page's tool cards: the QPushButton children named "ToolCard" must match
 * cardCases in order, text and stylesheet colours, must emit toolRequested with their id when
 * clicked, must lay out in equal rows that fit the viewport, and must take a click that lands on
 * any of their parts. init builds a fresh 1200 by 728 page before every test function and cleanup
 * destroys it, so cards, spies and geometry never carry over between tests. The last test checks
 * that HomeModule hands out that page and relays a card's request as openToolRequested.
 */
#include "HomeModule.h"
#include "HomePage.h"

#include <QtTest>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace ov;

namespace {

// Expected look of one card: background and border must appear in the card's own stylesheet,
// accent both in the title's colour and in the card's hover border, and id in the signal a click
// emits.
struct CardCase
{
    const char* id;
    const char* title;
    const char* background;
    const char* accent;
    const char* border;
};

// The cards in page order: the first four form the first row.
const CardCase cardCases[] = {
    {"editor", "Audio Editor", "#E8FDF9", "#0D9488", "#99E6D0"},
    {"converter", "Audio Converter", "#EDF4FF", "#2563EB", "#BFDBFE"},
    {"merger", "Audio Merger", "#E8FDF9", "#0F766E", "#99E6D0"},
    {"voice_enhancer", "AI Voice Enhancer", "#EDF4FF", "#2563EB", "#BFDBFE"},
    {"extractor", "Audio Extractor", "#F0EAFF", "#7C3AED", "#DDD6FE"},
    {"compressor", "Audio Compressor", "#EAFBF0", "#16A34A", "#BBF7D0"},
    {"trimmer", "Audio Trimmer", "#FFF8E6", "#D97706", "#FDE68A"},
    {"vocals_extractor", "Vocals Extractor", "#F0EAFF", "#7C3AED", "#DDD6FE"},
};

} // namespace

class tst_homepage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cardsInOrder();
    void cardRowsFitTheWidth_data();
    void cardRowsFitTheWidth();
    void clickAnywhereOpensTool_data();
    void clickAnywhereOpensTool();
    void moduleForwardsRequests();

private:
    QList<QPushButton*> cards() const
    {
        // Collects cards recursively by object name; the tests rely on the order this returns
        // matching cardCases, and a card with another object name is not found at all.
        return m_page->findChildren<QPushButton*>(QStringLiteral("ToolCard"));
    }
    QLabel* titleOf(QPushButton* card) const;

    std::unique_ptr<HomePage> m_page;
};

void tst_homepage::init()
{
    m_page = std::make_unique<HomePage>();
    // Matches the "default window" row of cardRowsFitTheWidth, where four cards must fit in a row.
    m_page->resize(1200, 728);
}

void tst_homepage::cleanup()
{
    m_page.reset();
}

QLabel* tst_homepage::titleOf(QPushButton* card) const
{
    // The title is the first label directly on the card (the picture sits in its tile).
    return card->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).value(0);
}

void tst_homepage::cardsInOrder()
{
    const QList<QPushButton*> found = cards();
    QCOMPARE(found.size(), int(std::size(cardCases)));

    // One spy for the whole loop, so after clicking card i it must hold exactly i + 1 emissions,
    // the newest carrying that card's id.
    QSignalSpy requests(m_page.get(), &HomePage::toolRequested);
    for (int i = 0; i < found.size(); ++i) {
        const CardCase& c = cardCases[i];
        QPushButton* card = found.at(i);
        QCOMPARE(titleOf(card)->text(), QString::fromUtf8(c.title));
        // Plain substring checks: the spacing inside each pattern must match the stylesheet
        // exactly, for instance "color:#0D9488;" with no space for the editor title.
        QVERIFY(titleOf(card)->styleSheet().contains(QStringLiteral("color:%1;").arg(c.accent)));
        const QString sheet = card->styleSheet();
        QVERIFY2(sheet.contains(QStringLiteral("background: %1; border: 1.5px solid %2;")
                                    .arg(c.background, c.border)),
                 c.id);
        QVERIFY2(sheet.contains(QStringLiteral(":hover { border-color: %1; }").arg(c.accent)),
                 c.id);
        card->click();
        QCOMPARE(requests.size(), i + 1);
        QCOMPARE(requests.last().at(0).toString(), QString::fromUtf8(c.id));
    }
}

void tst_homepage::cardRowsFitTheWidth_data()
{
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<bool>("fourInARow");
    QTest::newRow("default window") << 1200 << true;
    // The narrowest page the main window allows (its minimum width, no sidebar on Home).
    QTest::newRow("narrow window") << 900 << false;
}

// Four cards a row where they fit with whole titles, fewer where they would not: the page
// never grows wider than the window and no title is cut.
void tst_homepage::cardRowsFitTheWidth()
{
    QFETCH(int, pageWidth);
    QFETCH(bool, fourInARow);
    // Too short for the hero card and both rows: the cards keep their height and the page
    // scrolls.
    m_page->resize(pageWidth, 500);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));

    auto* scrollArea = m_page->findChild<QScrollArea*>();
    QCOMPARE(scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!scrollArea->horizontalScrollBar()->isVisible());
    QVERIFY(scrollArea->verticalScrollBar()->maximum() > 0);

    const QList<QPushButton*> found = cards();
    QCOMPARE(found.size(), 8);
    // Counts the leading cards that share the first card's top edge; at the default width cards 0
    // to 3 do and card 4 starts a new row, giving 4.
    int columns = 1;
    while (columns < found.size() && found.at(columns)->y() == found.first()->y())
        ++columns;
    if (fourInARow)
        QCOMPARE(columns, 4);
    // Only 4, 2 or 1 columns are accepted, so the eight cards fill whole rows.
    QVERIFY(columns == 4 || columns == 2 || columns == 1);

    const int width = found.first()->width();
    const int viewportWidth = scrollArea->viewport()->width();
    for (int i = 0; i < found.size(); ++i) {
        QPushButton* card = found.at(i);
        QCOMPARE(card->height(), 150);
        // One pixel of slack for rounding when the row width is shared out between cards.
        QVERIFY(qAbs(card->width() - width) <= 1);
        // i - i % columns is the first card of card i's row; with 2 columns, card 5 must share the
        // top edge of card 4.
        QCOMPARE(card->y(), found.at(i - i % columns)->y());
        if (i % columns)
            QVERIFY(card->x() > found.at(i - 1)->x());
        else
            QCOMPARE(card->x(), found.first()->x());
        // right() is x + width - 1, so this holds when the card ends inside the viewport's width.
        QVERIFY2(card->geometry().right() < viewportWidth, qPrintable(titleOf(card)->text()));
        // A title label narrower than its size hint would show a cut title.
        QVERIFY2(titleOf(card)->width() >= titleOf(card)->sizeHint().width(),
                 qPrintable(titleOf(card)->text()));
    }
    if (columns < found.size())
        QVERIFY(found.at(columns)->y() > found.at(0)->y());
}

void tst_homepage::clickAnywhereOpensTool_data()
{
    QTest::addColumn<int>("cardIndex");
    QTest::addColumn<QString>("part");

    // Card index and the part to click; row names such as "editor background" are built from the
    // card id.
    static const struct
    {
        int cardIndex;
        const char* part;
    } cases[] = {
        {0, "background"}, {1, "title"},   {2, "description"},
        {3, "icon tile"},  {5, "picture"}, {7, "arrow"},
    };
    for (const auto& c : cases)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(cardCases[c.cardIndex].id, c.part)))
            << c.cardIndex << QString::fromUtf8(c.part);
}

// Clicks go through the window, as a user's do, so a child that caught the press would
// swallow the click.
void tst_homepage::clickAnywhereOpensTool()
{
    QFETCH(int, cardIndex);
    QFETCH(QString, part);

    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QPushButton* card = cards().at(cardIndex);
    const QList<QLabel*> labels = card->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(labels.size(), 3); // title, description, arrow

    QWidget* target = card;
    // For the background case, a point 6 pixels left of the card's right edge and 6 down from its
    // top.
    QPoint local(card->width() - 6, 6);
    if (part == QLatin1String("title"))
        target = labels.at(0);
    else if (part == QLatin1String("description"))
        target = labels.at(1);
    else if (part == QLatin1String("arrow"))
        target = labels.at(2);
    else if (part == QLatin1String("icon tile"))
        target = card->findChild<QFrame*>();
    else if (part == QLatin1String("picture"))
        target = card->findChild<QFrame*>()->findChild<QLabel*>();
    if (target != card)
        local = target->rect().center();
    const QPoint inWindow = target->mapTo(m_page->window(), local);
    // The widget the window finds at that point must be the card itself, not the child that was
    // aimed at.
    QCOMPARE(m_page->window()->childAt(inWindow), card);

    QSignalSpy requests(m_page.get(), &HomePage::toolRequested);
    // Sending the click to the window handle routes it through Qt's normal hit testing instead of
    // delivering it straight to one widget.
    QTest::mouseClick(m_page->window()->windowHandle(), Qt::LeftButton, {}, inWindow);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().at(0).toString(), QString::fromUtf8(cardCases[cardIndex].id));
}

void tst_homepage::moduleForwardsRequests()
{
    HomeModule module;
    // The test owns the page from here; a second call must return the same widget.
    std::unique_ptr<QWidget> page(module.page());
    QCOMPARE(module.page(), page.get());
    QVERIFY(!module.showInNavigation());

    QSignalSpy opened(&module, &HomeModule::openToolRequested);
    // Index 6 is the trimmer card in cardCases.
    page->findChildren<QPushButton*>(QStringLiteral("ToolCard")).at(6)->click();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().at(0).toString(), QStringLiteral("trimmer"));
}

QTEST_MAIN(tst_homepage)
#include "tst_homepage.moc"
