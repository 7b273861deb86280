#pragma once

#include <QString>
#include <QTranslator>

namespace ov::test {

// Answers every text with words of another language that contain none of the source's
// numbers, as a translation might: whatever a page reads back from a translated text breaks.
class OtherWordsTranslator : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return QStringLiteral("Andere Wörter %1").arg(QString(QLatin1String(sourceText).size(), u'x'));
    }
    bool isEmpty() const override { return false; }
};

} // namespace ov::test
