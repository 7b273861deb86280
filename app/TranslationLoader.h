#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace ov {

// Finds the program's own translation "Orvelle_<code>": first in the translations folder
// beside the program, then among the compiled-in resources under ":/translations/". Qt's own
// texts (standard buttons, file dialogs) come from Qt's "qtbase_<code>" files, loaded beside it.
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

    // Where Qt's own translations are looked for, in order: Qt's translations folder (the
    // files that match the Qt the program runs on), then the program's translations folder,
    // where an install may ship them for a Qt that has none.
    static QStringList qtTranslationsFolders();
    // The code of Qt's file for one of the program's languages: Qt translates Portuguese
    // only as Brazilian Portuguese.
    static QString qtCode(const QString& language);
    // Qt's base translation of the language from the first folder that has it. False, and
    // nothing loaded, when none has: Qt's texts then stay English.
    static bool loadQtLanguage(QTranslator& translator, const QStringList& folders,
                               const QString& language);
};

} // namespace ov
