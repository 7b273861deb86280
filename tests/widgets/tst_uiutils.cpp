/*
 * Checks the shared widget helpers under the application's own style sheet. The helpers cover
 * middle elision of text, card frames, the three button factories and their styled heights, and
 * compact fields inside a settings card. The rest cover the nav button's active property, a card
 * scroll area that keeps row widths when its bar appears, and a stack sized to its current page.
 * The sheet is loaded once in initTestCase and stays set for every test after it, so each height,
 * font size and colour checked below is what the sheet gives. Data-driven tests pair a _data
 * function that adds rows with a body that fetches one row per run.
 */
#include "UiUtils.h"
#include "TestWait.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace ov;

class tst_uiutils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void elideMiddle_data();
    void elideMiddle();
    void card_data();
    void card();
    void buttons_data();
    void buttons();
    void styledButtonHeights_data();
    void styledButtonHeights();
    void settingsCardFieldsAreCompact();
    void navButtonFollowsActiveProperty();
    void cardScrollAreaKeepsRowWidth_data();
    void cardScrollAreaKeepsRowWidth();
    void stackAsksForItsCurrentPageHeight();

private:
    // Lets data tables name a button factory by an int column; makeButton turns the int back into
    // the matching UiUtils call, so one body can check all three kinds.
    enum class ButtonKind { Primary, Secondary, Toolbar };
    static QPushButton* makeButton(ButtonKind kind, const QString& text, QWidget* parent);
};

void tst_uiutils::initTestCase()
{
    // The application's own style sheet, compiled into this test under the same resource
    // path, so the checks below see what the pages see.
    QFile file(QStringLiteral(":/styles/app.qss"));
    // Opened as text so line endings are normalised; a failed open fails initTestCase, and Qt Test
    // then runs none of the later tests, all of which depend on the sheet.
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
}

void tst_uiutils::elideMiddle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("expected");

    // Sixty distinct characters, so a wrong cut point shows up as a wrong letter next to the dots.
    const QString sixty = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX");
    // The expected rows agree with keeping (maximum - 3) / 2 characters at each end, rounded down.
    // 11 letters at 10 give 3 + dots + 3, 12 letters at 11 give 4 + dots + 4, and 60 at 48 give 22
    // + dots + 22. A maximum of 3 or below leaves only dots cut to that length, and zero or a
    // negative maximum gives an empty string.
    const struct {
        const char* name;
        QString text;
        int maximum;
        QString expected;
    } cases[] = {
        {"empty", QString(), 48, QString()},
        {"shorter", QStringLiteral("song.mp3"), 48, QStringLiteral("song.mp3")},
        {"exactly maximum", QStringLiteral("abcdefghij"), 10, QStringLiteral("abcdefghij")},
        {"one over, odd remainder", QStringLiteral("abcdefghijk"), 10, QStringLiteral("abc...ijk")},
        {"one over, even remainder", QStringLiteral("abcdefghijkl"), 11, QStringLiteral("abcd...ijkl")},
        {"enhancer page width", sixty, 48,
         sixty.left(22) + QStringLiteral("...") + sixty.right(22)},
        {"maximum three", QStringLiteral("abcdef"), 3, QStringLiteral("...")},
        {"maximum below three", QStringLiteral("abcdef"), 2, QStringLiteral("..")},
        {"maximum zero", QStringLiteral("abcdef"), 0, QString()},
        {"negative maximum", QStringLiteral("abcdef"), -5, QString()},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.text << c.maximum << c.expected;
}

void tst_uiutils::elideMiddle()
{
    QFETCH(QString, text);
    QFETCH(int, maximum);
    QFETCH(QString, expected);

    QCOMPARE(UiUtils::elideMiddle(text, maximum), expected);
}

void tst_uiutils::card_data()
{
    // Carried as bytes because card takes a char pointer; the null row passes nullptr, and an
    // empty object name is then expected.
    QTest::addColumn<QByteArray>("objectName");
    QTest::addColumn<bool>("nullName");

    QTest::newRow("Card") << QByteArray("Card") << false;
    QTest::newRow("page's own name") << QByteArray("ExtractorFileCard") << false;
    QTest::newRow("null name") << QByteArray() << true;
}

void tst_uiutils::card()
{
    QFETCH(QByteArray, objectName);
    QFETCH(bool, nullName);

    QWidget parent;
    QFrame* frame = UiUtils::card(&parent, nullName ? nullptr : objectName.constData());
    QVERIFY(frame);
    QCOMPARE(frame->parentWidget(), &parent);
    QCOMPARE(frame->objectName(), QString::fromLatin1(objectName));
}

QPushButton* tst_uiutils::makeButton(ButtonKind kind, const QString& text, QWidget* parent)
{
    switch (kind) {
    case ButtonKind::Primary:
        return UiUtils::primaryButton(text, parent);
    case ButtonKind::Secondary:
        return UiUtils::secondaryButton(text, parent);
    case ButtonKind::Toolbar:
        return UiUtils::toolbarButton(text, parent);
    }
    // Reached only for an int that names no ButtonKind.
    return nullptr;
}

void tst_uiutils::buttons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<Qt::FocusPolicy>("focusPolicy");

    // The primary and secondary buttons keep a plain QPushButton's default focus policy, read from
    // a temporary button rather than written out. Only the toolbar button takes no keyboard focus,
    // and only the secondary one has no object name.
    QTest::newRow("primary") << int(ButtonKind::Primary) << QStringLiteral("PrimaryButton")
                             << QPushButton().focusPolicy();
    QTest::newRow("secondary") << int(ButtonKind::Secondary) << QString()
                               << QPushButton().focusPolicy();
    QTest::newRow("toolbar") << int(ButtonKind::Toolbar) << QStringLiteral("ToolbarButton")
                             << Qt::NoFocus;
}

void tst_uiutils::buttons()
{
    QFETCH(int, kind);
    QFETCH(QString, objectName);
    QFETCH(Qt::FocusPolicy, focusPolicy);

    QWidget parent;
    QPushButton* button = makeButton(ButtonKind(kind), QStringLiteral("Add Files"), &parent);
    QCOMPARE(button->parentWidget(), &parent);
    QCOMPARE(button->text(), QStringLiteral("Add Files"));
    QCOMPARE(button->objectName(), objectName);
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button->focusPolicy(), focusPolicy);

    // A null parent must give a parentless button; unique_ptr deletes it, since no widget owns it.
    std::unique_ptr<QPushButton> orphan(makeButton(ButtonKind(kind), QString(), nullptr));
    QVERIFY(!orphan->parent());
}

void tst_uiutils::styledButtonHeights_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("minimumHeight");
    QTest::addColumn<int>("maximumHeight");

    // The style sheet's heights are of the contents box; a 1-pixel border adds 2.
    QTest::newRow("primary, borderless") << int(ButtonKind::Primary) << 42 << QWIDGETSIZE_MAX;
    QTest::newRow("secondary") << int(ButtonKind::Secondary) << 42 + 2 << QWIDGETSIZE_MAX;
    QTest::newRow("toolbar") << int(ButtonKind::Toolbar) << 32 + 2 << 32 + 2;
}

void tst_uiutils::styledButtonHeights()
{
    QFETCH(int, kind);
    QFETCH(int, minimumHeight);
    QFETCH(int, maximumHeight);

    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    // Made without a parent and then added to the layout, so it is reparented to page and styled
    // as a page's own button would be.
    QPushButton* button = makeButton(ButtonKind(kind), QStringLiteral("Compress All"), nullptr);
    layout->addWidget(button);
    // Polishing applies the style sheet without showing the page; the heights are read only after
    // this, or they would still be the unstyled ones.
    page.ensurePolished();
    button->ensurePolished();

    QCOMPARE(button->minimumHeight(), minimumHeight);
    QCOMPARE(button->maximumHeight(), maximumHeight);
    QVERIFY(button->sizeHint().height() >= minimumHeight);
}

// The same widget type inside and outside a SettingsCard. The sheet's rule for that card makes the
// inner spin box shorter, fixed in height and smaller in font, while the plain one gets only a
// minimum height.
void tst_uiutils::settingsCardFieldsAreCompact()
{
    QWidget page;
    auto* pageLayout = new QVBoxLayout(&page);
    auto* plainSpin = new QSpinBox;
    pageLayout->addWidget(plainSpin);
    QFrame* settings = UiUtils::card(nullptr, "SettingsCard");
    pageLayout->addWidget(settings);
    auto* cardLayout = new QVBoxLayout(settings);
    auto* cardSpin = new QSpinBox;
    cardLayout->addWidget(cardSpin);
    page.ensurePolished();
    plainSpin->ensurePolished();
    cardSpin->ensurePolished();

    // 30 and 42 pixels of contents, each inside a 1-pixel border
    QCOMPARE(cardSpin->minimumHeight(), 30 + 2);
    QCOMPARE(cardSpin->maximumHeight(), 30 + 2);
    QCOMPARE(cardSpin->font().pixelSize(), 12);
    QCOMPARE(plainSpin->minimumHeight(), 42 + 2);
    QCOMPARE(plainSpin->font().pixelSize(), 14);
    QCOMPARE(plainSpin->maximumHeight(), QWIDGETSIZE_MAX);
}

void tst_uiutils::navButtonFollowsActiveProperty()
{
    QWidget sidebar;
    auto* button = new QPushButton(QStringLiteral("Audio Converter"), &sidebar);
    button->setObjectName(QStringLiteral("NavButton"));
    // The sheet selects on this dynamic property, so it is set before the first polish.
    button->setProperty("active", false);
    button->ensurePolished();
    const QColor inactive = button->palette().color(QPalette::ButtonText);
    QCOMPARE(inactive, QColor(QStringLiteral("#0B1739")));

    // Changing a property does not restyle a widget by itself; unpolish followed by polish makes
    // the style sheet match the new value.
    const auto repolish = [button](bool active) {
        button->setProperty("active", active);
        button->style()->unpolish(button);
        button->style()->polish(button);
    };
    repolish(true);
    QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(QStringLiteral("#0B6BFF")));
    repolish(false);
    QCOMPARE(button->palette().color(QPalette::ButtonText), inactive);
}

void tst_uiutils::cardScrollAreaKeepsRowWidth_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// A short card shows the bar in the margin on its side; the rows keep their width.
void tst_uiutils::cardScrollAreaKeepsRowWidth()
{
    QFETCH(Qt::LayoutDirection, direction);
    // The rows get this margin on both sides, and the same value is passed to cardScrollArea as
    // the room its bar is expected to use.
    constexpr int sidePx = 20;
    QWidget card;
    card.setLayoutDirection(direction);
    auto* cardLayout = new QVBoxLayout(&card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(sidePx, 0, sidePx, 0);
    QList<QFrame*> lines;
    for (int i = 0; i < 6; ++i) {
        auto* line = new QFrame;
        line->setFixedHeight(60);
        rows->addWidget(line);
        lines.append(line);
    }
    QScrollArea* area = UiUtils::cardScrollArea(content, sidePx);
    cardLayout->addWidget(area);

    card.resize(270, 600);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    // Six 60-pixel rows fit in 600 pixels, so no bar shows, and each row spans the card less both
    // margins, 270 - 2 × 20 = 230.
    OV_TRY_VERIFY(!area->verticalScrollBar()->isVisible(), 5000);
    const int fullWidth = lines.first()->width();
    QCOMPARE(fullWidth, 270 - 2 * sidePx);

    // At 200 pixels the rows overflow and the bar must appear; the OV_TRY_ macros retry for up to
    // 5 seconds while the layout settles.
    card.resize(270, 200);
    OV_TRY_VERIFY(area->verticalScrollBar()->isVisible(), 5000);
    QCOMPARE(area->verticalScrollBar()->width(), UiUtils::cardScrollBarWidthPx);
    OV_TRY_COMPARE(lines.first()->width(), fullWidth, 5000);
    // The rows keep the card's margin on the side away from the bar.
    const int left = lines.first()->mapTo(&card, QPoint(0, 0)).x();
    // In right to left the rows sit from the right edge, so the kept margin is measured there: 270
    // - (left + 230) must still be 20.
    QCOMPARE(direction == Qt::LeftToRight ? left : 270 - (left + fullWidth), sidePx);
}

// A tall hidden page (a drop area) no longer sets the stack's height; shown again, it does.
void tst_uiutils::stackAsksForItsCurrentPageHeight()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* stack = new QStackedWidget;
    layout->addWidget(stack);
    auto* tall = new QFrame;
    tall->setMinimumHeight(400);
    auto* small = new QFrame;
    small->setMinimumHeight(50);
    stack->addWidget(tall);
    stack->addWidget(small);
    UiUtils::fitStackToCurrentPage(stack);

    // The first page added is current, so the minimum hint follows the 400-pixel page. Switching
    // pages swaps the hint, and the hidden page's own minimum height stays as it was set.
    QCOMPARE(stack->minimumSizeHint().height(), 400);
    stack->setCurrentWidget(small);
    QCOMPARE(stack->minimumSizeHint().height(), 50);
    stack->setCurrentWidget(tall);
    QCOMPARE(stack->minimumSizeHint().height(), 400);
    QCOMPARE(tall->minimumHeight(), 400);
}

QTEST_MAIN(tst_uiutils)
#include "tst_uiutils.moc"
