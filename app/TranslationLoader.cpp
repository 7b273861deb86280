#include "TranslationLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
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

QStringList TranslationLoader::qtTranslationsFolders()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath), translationsFolder()};
}

QString TranslationLoader::qtCode(const QString& language)
{
    // Qt's "qtbase_pt_PT" is missing, and the older "qt_pt_PT" knows none of Qt 6's button
    // texts: the Brazilian file gives the same words for what the program shows.
    if (language == QLatin1String("pt"))
        return QStringLiteral("pt_BR");
    return language;
}

bool TranslationLoader::loadQtLanguage(QTranslator& translator, const QStringList& folders,
                                       const QString& language)
{
    if (language.isEmpty())
        return false;
    const QString baseName = QStringLiteral("qtbase_") + qtCode(language);
    for (const QString& folder : folders) {
        // The whole file name only: Qt's own search would shorten a missing "qtbase_pt_BR"
        // to "qtbase_pt" and on to "qtbase".
        const QString path = QDir(folder).filePath(baseName + QStringLiteral(".qm"));
        if (!folder.isEmpty() && QFileInfo(path).isFile() && translator.load(path))
            return true;
    }
    return false;
}

} // namespace ov
