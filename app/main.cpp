#include "AppLanguage.h"
#include "Application.h"
#include "TranslationLoader.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationVersion(QStringLiteral("7.0"));
    QGuiApplication::setQuitOnLastWindowClosed(true);

    // Only the program's own texts are translated; Qt's own stay English.
    QTranslator translator;
    if (ov::TranslationLoader::loadLanguage(translator,
                                            ov::TranslationLoader::translationsFolder(),
                                            ov::AppLanguage::effectiveLanguage()))
        QCoreApplication::installTranslator(&translator);

    ov::Application application;
    return application.initialize() ? application.run() : 1;
}
