#pragma once

#include <QList>
#include <QMargins>
#include <QWidget>

class QGridLayout;
class QPushButton;

namespace ov {

// The start page: a hero card and one card per tool. A click anywhere on a card asks for
// that tool's page; the page decides nothing else.
class HomePage : public QWidget
{
    Q_OBJECT

public:
    explicit HomePage(QWidget* parent = nullptr);

    // One tool card: a flat button whose children let every mouse event through, so a click
    // on the picture, the texts or the arrow is a click on the card. The caller places it.
    QPushButton* createToolCard(const QString& id, const QString& title,
                                const QString& description, const QString& iconPath,
                                const QString& accentColor, const QString& backgroundColor,
                                const QString& borderColor);

signals:
    void toolRequested(const QString& moduleId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Cards a row for `widthPx` of room: four, two or one.
    int columnsFor(int widthPx) const;
    void arrangeCards(int columns);

    QGridLayout* cardGrid = nullptr;
    QList<QPushButton*> toolCards;
    int cardColumns = 0; // cards a row as arranged; 0 before the first arrangement
    QWidget* viewport = nullptr;
    QMargins contentMargins;
};

} // namespace ov
