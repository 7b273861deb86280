#include "AppLanguage.h"
#include "Application.h"
#include "QuitSignals.h"
#include "TranslationLoader.h"

#include <QApplication>
#include <QTranslator>

namespace {

// Qt asks the installed translator for this text and turns the whole interface right to
// left when a translation answers "RTL" (Arabic does).
struct NoopText
{
    const char* source;
    const char* comment;
};
[[maybe_unused]] const NoopText kLayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationVersion(QStringLiteral("7.0"));
    QGuiApplication::setQuitOnLastWindowClosed(true);

    // Qt's own texts (standard buttons, file dialogs) speak the language too. The program's
    // translator goes in last, so it is asked first. Without either file the texts it would
    // translate stay English.
    const QString language = ov::AppLanguage::effectiveLanguage();
    QTranslator qtTranslator;
    if (ov::TranslationLoader::loadQtLanguage(qtTranslator,
                                              ov::TranslationLoader::qtTranslationsFolders(),
                                              language))
        QCoreApplication::installTranslator(&qtTranslator);
    QTranslator translator;
    if (ov::TranslationLoader::loadLanguage(translator,
                                            ov::TranslationLoader::translationsFolder(), language))
        QCoreApplication::installTranslator(&translator);

    ov::QuitSignals::install();
    ov::Application application;
    return application.initialize() ? application.run() : 1;
}
