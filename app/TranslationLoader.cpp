#include "TranslationLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace ov {

QString TranslationLoader::translationsFolder()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("../Resources/translations"));
}

bool TranslationLoader::load(QTranslator& translator, const QString& folder, const QString& code)
{
    const QString baseName = QStringLiteral("Orvelle_") + code;
    if (translator.load(baseName, folder, QString(), QString()))
        return true;
    return translator.load(QStringLiteral(":/translations/") + baseName, QString(), QString(),
                           QString());
}

bool TranslationLoader::loadLanguage(QTranslator& translator, const QString& folder,
                                     const QString& language)
{
    if (load(translator, folder, language))
        return true;
    return load(translator, folder, language.left(2));
}

} // namespace ov
