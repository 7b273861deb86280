#include "ElidedLabel.h"
#include "TestWait.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QTextOption>
#include <QtTest>

using namespace ov;

namespace {

// The label as it draws itself, without any background.
QImage drawn(ElidedLabel& label)
{
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// `shown` drawn as a reader expects it: laid out in `direction`, on the label's side.
QImage expected(const ElidedLabel& label, const QString& shown, Qt::LayoutDirection direction)
{
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(label.palette().color(label.foregroundRole()));
    QTextOption option(QStyle::visualAlignment(label.layoutDirection(), label.alignment()));
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    painter.drawText(QRectF(label.contentsRect()), shown, option);
    return image;
}

} // namespace

class tst_ElidedLabel : public QObject
{
    Q_OBJECT

private slots:
    void givesWayAndKeepsItsText();
    void drawsTheTextInItsOwnDirection_data();
    void drawsTheTextInItsOwnDirection();
    void givenItsHintItShowsEverything();
};

// In a row too narrow for the name, the label takes what is left, draws the name shortened
// in the middle and still answers with the whole name.
void tst_ElidedLabel::givesWayAndKeepsItsText()
{
    const QString name = QStringLiteral("A rather long song title - Artist name (Live at the venue).mp3");
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* label = new ElidedLabel(name);
    auto* neighbour = new QLabel(QStringLiteral("MP3"));
    layout->addWidget(label, 1);
    layout->addWidget(neighbour);
    row.resize(320, 40);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));

    QCOMPARE(label->minimumSizeHint().width(), 0);
    QCOMPARE(label->text(), name);
    QVERIFY(label->geometry().right() < neighbour->geometry().left());
    const QString shown = label->shownText();
    QVERIFY(label->isElided());
    QVERIFY2(shown.size() < name.size(), qPrintable(shown));
    QVERIFY2(shown.startsWith(QLatin1String("A rather")), qPrintable(shown));
    QVERIFY(shown.endsWith(QLatin1String(".mp3")));
    QVERIFY(shown.contains(QChar(0x2026)));

    row.resize(900, 40);
    OV_TRY_COMPARE(label->shownText(), name, 5000);
    QVERIFY(!label->isElided());
}

void tst_ElidedLabel::drawsTheTextInItsOwnDirection_data()
{
    QTest::addColumn<Qt::LayoutDirection>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::TextElideMode>("mode");
    QTest::addColumn<Qt::LayoutDirection>("reads");
    const QString latin = QStringLiteral("Ein_sehr_langer_Dateiname_fuer_den_Editor_Test.wav");
    // "The file is not an audio file, or it is damaged."
    const QString arabic = QStringLiteral("\u0627\u0644\u0645\u0644\u0641 \u0644\u064A\u0633 \u0645\u0644\u0641\u0627\u064B "
                                          "\u0635\u0648\u062A\u064A\u0627\u064B\u060C \u0623\u0648 \u0623\u0646\u0647 "
                                          "\u062A\u0627\u0644\u0641.");
    QTest::newRow("latin name cut at its end, arabic page")
        << Qt::RightToLeft << latin << Qt::ElideRight << Qt::LeftToRight;
    QTest::newRow("latin name cut in the middle, arabic page")
        << Qt::RightToLeft << latin << Qt::ElideMiddle << Qt::LeftToRight;
    QTest::newRow("arabic sentence cut at its end, arabic page")
        << Qt::RightToLeft << arabic << Qt::ElideRight << Qt::RightToLeft;
    QTest::newRow("arabic sentence cut at its end, english page")
        << Qt::LeftToRight << arabic << Qt::ElideRight << Qt::RightToLeft;
    QTest::newRow("latin name whole, arabic page")
        << Qt::RightToLeft << QStringLiteral("song (Live).mp3") << Qt::ElideRight << Qt::LeftToRight;
}

// A text reads in its own direction wherever it stands: a Latin name in the Arabic page
// keeps its start on the left and loses its end on the right (the "…" does not jump in front
// of it), and an Arabic sentence loses its end on the left. The label stands on the page's
// side.
void tst_ElidedLabel::drawsTheTextInItsOwnDirection()
{
    QFETCH(Qt::LayoutDirection, page);
    QFETCH(QString, text);
    QFETCH(Qt::TextElideMode, mode);
    QFETCH(Qt::LayoutDirection, reads);

    ElidedLabel label(text);
    label.setLayoutDirection(page);
    label.setElideMode(mode);
    QFont font = label.font();
    font.setPixelSize(13);
    label.setFont(font);
    label.resize(std::min(180, label.neededWidth() + 20), 24);

    QCOMPARE(ElidedLabel::textDirection(text, page), reads);
    const QString shown = label.fontMetrics().elidedText(text, mode, label.contentsRect().width());
    QCOMPARE(label.shownText(), shown);
    if (reads == Qt::LeftToRight)
        QVERIFY2(shown.startsWith(text.left(4)), qPrintable(shown));
    QVERIFY(drawn(label) == expected(label, shown, reads));
}

// A label given the width it asks for shows all of its text: the width is not rounded down
// below what the text needs.
void tst_ElidedLabel::givenItsHintItShowsEverything()
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QList<ElidedLabel*> labels;
    for (const QString& text : {QStringLiteral("\u7ACB\u9AD4\u8072  \u00B7  44.1kHz  \u00B7  192kbps"),
                                QStringLiteral("St\u00E9r\u00E9o  \u00B7  44.1kHz  \u00B7  192kbps"),
                                QStringLiteral("Mono  \u00B7  22.1kHz  \u00B7  353kbps")}) {
        auto* label = new ElidedLabel(text);
        label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        label->setStyleSheet(QStringLiteral("font-size:12px;"));
        layout->addWidget(label);
        labels.append(label);
    }
    layout->addStretch();
    row.resize(2000, 30);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    for (ElidedLabel* label : std::as_const(labels)) {
        QCOMPARE(label->width(), label->sizeHint().width());
        QCOMPARE(label->neededWidth(), label->sizeHint().width());
        QVERIFY2(!label->isElided(), qPrintable(label->shownText()));
    }
}

QTEST_MAIN(tst_ElidedLabel)
#include "tst_elidedlabel.moc"
