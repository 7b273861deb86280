/*
 * Works out which interface language is in force from the default QSettings, falling back to the
 * system locale. normalize is the one funnel: saving, comparing and reading all pass through it,
 * so a stored value and a compared value always share one form.
 */
#include "AppLanguage.h"

#include <QLocale>
#include <QSettings>

namespace ov {

namespace {

const QString languageKey = QStringLiteral("language");
const QString manuallySelectedKey = QStringLiteral("languageManuallySelected");

} // namespace

QStringList AppLanguage::supportedLanguages()
{
    return {
        QStringLiteral("en"), QStringLiteral("zh_TW"), QStringLiteral("fr"),
        QStringLiteral("de"), QStringLiteral("ja"),    QStringLiteral("es"),
        QStringLiteral("ko"), QStringLiteral("nl"),    QStringLiteral("pt"),
        QStringLiteral("it"), QStringLiteral("ar"),    QStringLiteral("tr"),
    };
}

QString AppLanguage::normalize(const QString& code)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("en");

    QString lower = trimmed;
    lower.replace(QLatin1Char('-'), QLatin1Char('_'));
    lower = lower.toLower();

    // Every Chinese locale, simplified ones included, gets the one Chinese translation.
    if (lower.startsWith(QLatin1String("zh")) || lower.contains(QLatin1String("hant")))
        return QStringLiteral("zh_TW");

    // Only the part before the first underscore is compared. Example: "pt-BR" becomes "pt_br",
    // then "pt"; "xx_YY" gives "en". The list's "zh_TW" could never match here, since the text is
    // lowercased, which is why Chinese is caught above.
    const QString language = lower.section(QLatin1Char('_'), 0, 0);
    if (supportedLanguages().contains(language))
        return language;
    return QStringLiteral("en");
}

QString AppLanguage::systemLanguage()
{
    return normalize(QLocale::system().name());
}

QString AppLanguage::effectiveLanguage()
{
    const QSettings settings;
    // The saved language counts only while the manual flag is set, so a "language" value without
    // the flag is ignored. A flagged but blank value also falls through to the system language.
    if (settings.value(manuallySelectedKey, false).toBool()) {
        const QString saved = settings.value(languageKey).toString().trimmed();
        if (!saved.isEmpty())
            return normalize(saved);
    }
    return systemLanguage();
}

bool AppLanguage::isLanguageActive(const QString& code)
{
    return normalize(code) == effectiveLanguage();
}

void AppLanguage::saveUserLanguage(const QString& code)
{
    QSettings settings;
    settings.setValue(languageKey, normalize(code));
    settings.setValue(manuallySelectedKey, true);
    settings.sync();
}

} // namespace ov
