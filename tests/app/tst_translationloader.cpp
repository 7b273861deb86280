/*
 * Tests how the program's translations and Qt's own are found, in which order their folders are
 * searched, and what the interface does with them. Each data-driven test builds a temporary folder
 * holding copies of selected compiled files, asks TranslationLoader to load one language code, and
 * compares the translator's file path with the place the search should have reached. The button
 * and direction tests install translators on the application and take them off again, so no test
 * leaves a translation active for the next one.
 */
#include "AppLanguage.h"
#include "DisplayText.h"
#include "TranslationLoader.h"

#include <QtTest>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

using namespace ov;

namespace {

// Qt resource prefix holding the embedded compiled files; expected resource paths are built from
// it.
const QString resourceFolder = QStringLiteral(":/translations");

// Copies the embedded file for `code` into `folder` under the same name and returns the copy's
// path, or an empty string when the copy fails, as it does for a code with no embedded file or a
// target that already exists.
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
    void qtButtonsSpeakEveryLanguage_data();
    void qtButtonsSpeakEveryLanguage();
    void qtSearchOrder_data();
    void qtSearchOrder();
    void namesInSentencesFollowTheLanguage();
};

// With an empty folder, each supported code must load, and must load from exactly its embedded
// file.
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
    // Folder given at build time; each supported code must have its compiled file there as a
    // regular file.
    const QDir folder(QStringLiteral(OV_TRANSLATIONS_DIR));
    const QStringList languages = AppLanguage::supportedLanguages();
    for (const QString& code : languages) {
        const QString path = folder.filePath(QStringLiteral("Orvelle_%1.qm").arg(code));
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    }
}

void tst_translationloader::searchOrder_data()
{
    // Each entry is a language code whose embedded file is copied into the temporary folder before
    // the load.
    QTest::addColumn<QStringList>("inFolder"); // codes whose file the folder holds
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected"); // "folder:<code>" or "resource:<code>"

    // In "region shortened by Qt", the folder holds pt and pt_BR is asked for, so the folder's pt
    // beats anything in the resources; with an empty folder the same request ends at resource pt.
    // "deu" reaches "de" only after every longer spelling has been tried.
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
        // An empty folder column becomes an empty list, not a list holding "", which would make
        // the copy look for a file with no code and fail.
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

    // "folder:pt" splits into "folder" and the file name for pt, placed in the temporary folder; a
    // "resource" entry is placed under the resource prefix instead.
    const QString where = expected.section(QLatin1Char(':'), 0, 0);
    const QString fileName = QStringLiteral("Orvelle_%1.qm").arg(expected.section(QLatin1Char(':'), 1));
    const QString expectedPath = where == QLatin1String("folder")
        ? QDir(folder.path()).filePath(fileName)
        : resourceFolder + QLatin1Char('/') + fileName;
    // Both sides are normalised so that doubled or trailing slashes alone cannot make equal places
    // differ.
    QCOMPARE(QDir::cleanPath(translator.filePath()), QDir::cleanPath(expectedPath));
}

void tst_translationloader::nothingFound()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QTranslator translator;
    // Neither a code with no file anywhere nor an empty code loads, and the translator is left
    // without a file.
    QVERIFY(!TranslationLoader::loadLanguage(translator, folder.path(), QStringLiteral("ru_RU")));
    QVERIFY(!TranslationLoader::loadLanguage(translator, folder.path(), QString()));
    QVERIFY(translator.filePath().isEmpty());
}

void tst_translationloader::qtButtonsSpeakEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");

    static const struct
    {
        // Qt's expected text for its Cancel button in each language; every code must also be one
        // the program supports.
        const char* language;
        const char* cancel;
    } cases[] = {
        {"ar", "ألغِ"},     {"de", "Abbrechen"}, {"es", "Cancelar"}, {"fr", "Annuler"},
        {"it", "Annulla"},  {"ja", "キャンセル"}, {"ko", "취소"},     {"nl", "Annuleren"},
        {"pt", "Cancelar"}, {"tr", "İptal"},     {"zh_TW", "取消"},
    };
    for (const auto& c : cases)
        QTest::newRow(c.language) << QString::fromUtf8(c.language) << QString::fromUtf8(c.cancel);
}

// The questions' standard buttons ("Cancel" beside "Discard") come from Qt: with Qt's own
// translation in place they speak the interface language, next to the program's own texts.
void tst_translationloader::qtButtonsSpeakEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QVERIFY(AppLanguage::supportedLanguages().contains(language));

    QTranslator qtTranslator;
    // The failure message names the distribution package that provides Qt's translation files.
    QVERIFY2(TranslationLoader::loadQtLanguage(qtTranslator,
                                               TranslationLoader::qtTranslationsFolders(), language),
             "Qt's translations are missing: install qt6-translations-l10n");
    QTranslator ownTranslator;
    QVERIFY(TranslationLoader::loadLanguage(ownTranslator, QString(), language));
    // A translator installed later is searched first, so the program's own texts are looked up
    // before Qt's, and Qt's fill in for its own contexts.
    QCoreApplication::installTranslator(&qtTranslator);
    QCoreApplication::installTranslator(&ownTranslator);
    // Removes both translators on every way out of the test, including a failed comparison.
    const auto removeTranslators = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&ownTranslator);
        QCoreApplication::removeTranslator(&qtTranslator);
    });

    QMessageBox box;
    // Both kinds of standard button must show Qt's translated text.
    QCOMPARE(box.addButton(QMessageBox::Cancel)->text(), cancel);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
    // The program's own texts are still its own.
    QVERIFY(QCoreApplication::translate("ov::EditorPage", "Replace File") != QLatin1String("Replace File"));
}

void tst_translationloader::qtSearchOrder_data()
{
    // Each row says whether Qt's folder and the folder beside the program hold the German file,
    // and which one should be loaded.
    QTest::addColumn<bool>("inQtFolder");
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<QString>("expected"); // "qt", "program" or "" for nothing loaded

    QTest::newRow("Qt's folder first") << true << true << QStringLiteral("qt");
    QTest::newRow("beside the program when Qt has none") << false << true << QStringLiteral("program");
    QTest::newRow("nowhere") << false << false << QString();
}

// Qt's file comes from the Qt the program runs on; an install may bring its own for a Qt
// without translations. A missing file leaves Qt's texts English and nothing else.
void tst_translationloader::qtSearchOrder()
{
    QFETCH(bool, inQtFolder);
    QFETCH(bool, besideProgram);
    QFETCH(QString, expected);

    // The German file from the Qt installation in use is the test data; the test fails early when
    // that installation has none.
    const QString qtFile = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                               .filePath(QStringLiteral("qtbase_de.qm"));
    QVERIFY2(QFileInfo(qtFile).isFile(), qPrintable(qtFile));
    QTemporaryDir qtFolder;
    QTemporaryDir programFolder;
    QVERIFY(qtFolder.isValid() && programFolder.isValid());
    if (inQtFolder)
        QVERIFY(QFile::copy(qtFile, qtFolder.filePath(QStringLiteral("qtbase_de.qm"))));
    if (besideProgram)
        QVERIFY(QFile::copy(qtFile, programFolder.filePath(QStringLiteral("qtbase_de.qm"))));
    // Neither a file of another language nor one named by Qt's shortened search is taken.
    QVERIFY(QFile::copy(qtFile, qtFolder.filePath(QStringLiteral("qtbase_fr.qm"))));
    QVERIFY(QFile::copy(qtFile, qtFolder.filePath(QStringLiteral("qtbase.qm"))));

    QTranslator translator;
    // The folders are given in search order: Qt's first, then the one beside the program.
    const bool loaded = TranslationLoader::loadQtLanguage(
        translator, {qtFolder.path(), programFolder.path()}, QStringLiteral("de"));
    QCOMPARE(loaded, !expected.isEmpty());
    // When nothing loads, the translator must be left empty.
    if (expected.isEmpty()) {
        QVERIFY(translator.isEmpty());
        return;
    }
    const QString folder = expected == QLatin1String("qt") ? qtFolder.path() : programFolder.path();
    QCOMPARE(QDir::cleanPath(translator.filePath()),
             QDir::cleanPath(QDir(folder).filePath(QStringLiteral("qtbase_de.qm"))));
}

// A file's name in a sentence is led by the mark of the interface's direction, which each
// translation decides: right to left in Arabic only, as the whole interface turns.
void tst_translationloader::namesInSentencesFollowTheLanguage()
{
    const QStringList languages = AppLanguage::supportedLanguages();
    for (const QString& code : languages) {
        // The direction and the mark are read while the translator is installed; it is removed
        // before the checks so that a failure leaves it out of the next iteration.
        QTranslator translator;
        QVERIFY2(TranslationLoader::load(translator, QString(), code), qPrintable(code));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const bool rightToLeft = DisplayText::rightToLeft();
        const Qt::LayoutDirection interface = QGuiApplication::layoutDirection();
        const QChar mark = DisplayText::isolated(QStringLiteral("a.wav")).at(0);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(rightToLeft == (code == QLatin1String("ar")), qPrintable(code));
        QVERIFY2(rightToLeft == (interface == Qt::RightToLeft), qPrintable(code));
        // A right-to-left language leads a name with U+200F, any other with U+200E.
        QCOMPARE(mark, QChar(rightToLeft ? u'\u200F' : u'\u200E'));
    }
}

QTEST_MAIN(tst_translationloader)
#include "tst_translationloader.moc"
