#include "AppLanguage.h"
#include "TranslationLoader.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

using namespace ov;

namespace {

const QString resourceFolder = QStringLiteral(":/translations");

QString copyOfCompiled(const QString& code, const QString& folder)
{
    const QString name = QStringLiteral("Orvelle_%1.qm").arg(code);
    const QString target = QDir(folder).filePath(name);
    if (!QFile::copy(resourceFolder + QLatin1Char('/') + name, target))
        return {};
    return target;
}

} // namespace

class tst_translationloader : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageIsCompiledIn();
    void everyLanguageIsBesideTheProgram();
    void searchOrder_data();
    void searchOrder();
    void nothingFound();
};

void tst_translationloader::everyLanguageIsCompiledIn()
{
    const QStringList languages = AppLanguage::supportedLanguages();
    for (const QString& code : languages) {
        QTranslator translator;
        QVERIFY2(TranslationLoader::load(translator, QString(), code), qPrintable(code));
        QCOMPARE(translator.filePath(),
                 QStringLiteral(":/translations/Orvelle_%1.qm").arg(code));
    }
}

// The build tree mirrors an install: the compiled files also sit in Resources/translations.
void tst_translationloader::everyLanguageIsBesideTheProgram()
{
    const QDir folder(QStringLiteral(OV_TRANSLATIONS_DIR));
    const QStringList languages = AppLanguage::supportedLanguages();
    for (const QString& code : languages) {
        const QString path = folder.filePath(QStringLiteral("Orvelle_%1.qm").arg(code));
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    }
}

void tst_translationloader::searchOrder_data()
{
    QTest::addColumn<QStringList>("inFolder"); // codes whose file the folder holds
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected"); // "folder:<code>" or "resource:<code>"

    static const struct
    {
        const char* name;
        const char* inFolder;
        const char* language;
        const char* expected;
    } cases[] = {
        {"folder first", "de", "de", "folder:de"},
        {"resources without the folder's file", "fr", "de", "resource:de"},
        {"empty folder", "", "zh_TW", "resource:zh_TW"},
        {"underscore code from the folder", "zh_TW", "zh_TW", "folder:zh_TW"},
        {"region shortened by Qt", "pt", "pt_BR", "folder:pt"},
        {"region shortened in the resources", "", "pt_BR", "resource:pt"},
        {"two letters tried last", "", "deu", "resource:de"},
        {"two letters from the folder", "de", "deu", "folder:de"},
    };
    for (const auto& c : cases) {
        const QString inFolder = QString::fromUtf8(c.inFolder);
        QTest::newRow(c.name) << (inFolder.isEmpty() ? QStringList() : QStringList(inFolder))
                              << QString::fromUtf8(c.language) << QString::fromUtf8(c.expected);
    }
}

void tst_translationloader::searchOrder()
{
    QFETCH(QStringList, inFolder);
    QFETCH(QString, language);
    QFETCH(QString, expected);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString& code : inFolder)
        QVERIFY(!copyOfCompiled(code, folder.path()).isEmpty());

    QTranslator translator;
    QVERIFY(TranslationLoader::loadLanguage(translator, folder.path(), language));

    const QString where = expected.section(QLatin1Char(':'), 0, 0);
    const QString fileName = QStringLiteral("Orvelle_%1.qm").arg(expected.section(QLatin1Char(':'), 1));
    const QString expectedPath = where == QLatin1String("folder")
        ? QDir(folder.path()).filePath(fileName)
        : resourceFolder + QLatin1Char('/') + fileName;
    QCOMPARE(QDir::cleanPath(translator.filePath()), QDir::cleanPath(expectedPath));
}

void tst_translationloader::nothingFound()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QTranslator translator;
    QVERIFY(!TranslationLoader::loadLanguage(translator, folder.path(), QStringLiteral("ru_RU")));
    QVERIFY(!TranslationLoader::loadLanguage(translator, folder.path(), QString()));
    QVERIFY(translator.filePath().isEmpty());
}

QTEST_GUILESS_MAIN(tst_translationloader)
#include "tst_translationloader.moc"
