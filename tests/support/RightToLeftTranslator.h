#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

#include <utility>

namespace ov::test {

// A right-to-left translation: answers the question Qt asks to lay the interface out with
// "RTL", and the texts given by their English source with the words given; every other text
// stays English.
class RightToLeftTranslator : public QTranslator
{
public:
    explicit RightToLeftTranslator(QHash<QString, QString> words = {})
        : m_words(std::move(words))
    {
    }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        if (QLatin1String(context) == QLatin1String("QGuiApplication")
            && source == QLatin1String("QT_LAYOUT_DIRECTION"))
            return QStringLiteral("RTL");
        return m_words.value(source);
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_words;
};

} // namespace ov::test
