#pragma once

#include <QString>
#include <QStringList>

namespace ov {

// Which of the supported interface languages is in force. The choice lives in the default
// settings ("language", "languageManuallySelected") and is read again on every call.
class AppLanguage
{
public:
    // In the order of the Language menu.
    static QStringList supportedLanguages();
    // Folds any locale or language name onto a supported code; never returns anything else.
    static QString normalize(const QString& code);
    static QString systemLanguage();
    // The user's saved choice, else the system language.
    static QString effectiveLanguage();
    static bool isLanguageActive(const QString& code);
    static void saveUserLanguage(const QString& code);
};

} // namespace ov
