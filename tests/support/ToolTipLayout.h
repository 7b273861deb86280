#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

namespace ov::test {

// A tool tip's text laid out as Qt shows it (a plain-text QLabel): the whole text in the
// direction of its first letter outside isolates, whatever the interface's direction, and a
// new line at each line feed. So it tells where each piece of the text is drawn.
class ToolTipLayout
{
public:
    explicit ToolTipLayout(const QString& text, const QFont& font = QFont())
        : m_text(text)
        , m_layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), font)
    {
        QTextOption option;
        option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(100000);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        m_layout.endLayout();
    }

    // Whether `pieces`, found one after another in the text, stand in that order from left to
    // right: each right of the one before it on its line, or on a later line. `why` says
    // which piece does not.
    bool leftToRight(const QStringList& pieces, QString* why) const
    {
        qsizetype from = 0;
        QRectF before;
        int beforeLine = -1;
        for (const QString& piece : pieces) {
            from = m_text.indexOf(piece, from);
            if (from < 0) {
                *why = QStringLiteral("\"%1\" is not in the text").arg(piece);
                return false;
            }
            QRectF area;
            for (const QGlyphRun& run : m_layout.glyphRuns(int(from), int(piece.size())))
                area |= run.boundingRect();
            const int line = m_layout.lineForTextPosition(int(from)).lineNumber();
            if (area.isEmpty() || line < beforeLine || (line == beforeLine && before.right() > area.left() + 0.5)) {
                *why = QStringLiteral("\"%1\" at %2..%3, after a piece that ends at %4")
                           .arg(piece)
                           .arg(area.left())
                           .arg(area.right())
                           .arg(before.right());
                return false;
            }
            before = area;
            beforeLine = line;
            from += piece.size();
        }
        return true;
    }

private:
    QString m_text;
    QTextLayout m_layout;
};

} // namespace ov::test
