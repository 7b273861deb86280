#pragma once

#include <QString>

class QTranslator;

namespace ov {

// Finds the program's own translation "Orvelle_<code>": first in the translations folder
// beside the program, then among the compiled-in resources under ":/translations/".
class TranslationLoader
{
public:
    // "../Resources/translations" beside the folder that holds the executable.
    static QString translationsFolder();
    // One attempt for exactly this code, folder first. Qt's own search order applies, so
    // "Orvelle_de_DE" also finds "Orvelle_de.qm".
    static bool load(QTranslator& translator, const QString& folder, const QString& code);
    // The code, then its first two letters.
    static bool loadLanguage(QTranslator& translator, const QString& folder,
                             const QString& language);
};

} // namespace ov
