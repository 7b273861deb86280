/*
 * Checks AppLanguage's rules: which codes it supports, how any locale text is reduced to one of
 * them, when a saved choice beats the system language, and what saving a choice writes. Settings
 * live in a temporary folder isolated once for the suite, and init() empties them before each
 * case, so every case starts with no saved language and no manual flag.
 */
#include "AppLanguage.h"
#include "TestSettings.h"

#include <QtTest>

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ov;

class tst_applanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void supportedLanguages();
    void normalize_data();
    void normalize();
    void savedLanguageNeedsManualFlag_data();
    void savedLanguageNeedsManualFlag();
    void saveUserLanguage();

private:
    // Holds the isolated settings for the whole run, so it must outlive every case.
    QTemporaryDir m_settingsDir;
};

void tst_applanguage::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    QVERIFY(ov::test::isolateSettings(m_settingsDir));
}

void tst_applanguage::init()
{
    QSettings settings;
    // Syncing writes out the emptied store, so no value from an earlier case reaches a QSettings
    // made later.
    settings.clear();
    settings.sync();
}

void tst_applanguage::supportedLanguages()
{
    // QCOMPARE on the lists checks the exact order too, so a language added to AppLanguage must
    // appear here at the same position.
    const QStringList expected = {
        QStringLiteral("en"), QStringLiteral("zh_TW"), QStringLiteral("fr"),
        QStringLiteral("de"), QStringLiteral("ja"),    QStringLiteral("es"),
        QStringLiteral("ko"), QStringLiteral("nl"),    QStringLiteral("pt"),
        QStringLiteral("it"), QStringLiteral("ar"),    QStringLiteral("tr"),
    };
    QCOMPARE(AppLanguage::supportedLanguages(), expected);
    // Every supported code is its own normal form.
    for (const QString& code : expected)
        QCOMPARE(AppLanguage::normalize(code), code);
}

void tst_applanguage::normalize_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // As the rows show: surrounding spaces are trimmed, case is ignored, "-" and "_" both split,
    // and only the first part counts ("es_419" gives "es"). Every Chinese form, "yue" included,
    // gives "zh_TW". Unsupported or malformed text ("C", "english", "_de") falls back to "en".
    static const struct
    {
        const char* input;
        const char* expected;
    } cases[] = {
        {"", "en"},
        {"   ", "en"},
        {"de-DE", "de"},
        {"DE_de", "de"},
        {" fr_CA ", "fr"},
        {"pt_BR", "pt"},
        {"pt-PT", "pt"},
        {"ja_JP", "ja"},
        {"ko", "ko"},
        {"ar_EG", "ar"},
        {"tr_TR", "tr"},
        {"nl_BE", "nl"},
        {"it_CH", "it"},
        {"es_419", "es"},
        {"zh_CN", "zh_TW"},
        {"zh-Hans", "zh_TW"},
        {"ZH", "zh_TW"},
        {"zh_TW", "zh_TW"},
        {"zh_Hant_HK", "zh_TW"},
        {"yue_Hant", "zh_TW"},
        {"ru_RU", "en"},
        {"C", "en"},
        {"english", "en"},
        {"en_GB", "en"},
        {"_de", "en"},
    };
    // A row name must not be empty, so the empty input is named "empty"; the blank input keeps its
    // spaces as its name.
    for (const auto& c : cases)
        QTest::newRow(c.input[0] ? c.input : "empty") << QString::fromUtf8(c.input)
                                                       << QString::fromUtf8(c.expected);
}

void tst_applanguage::normalize()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(AppLanguage::normalize(input), expected);
}

// The saved language wins only when the flag reads true (a bool, or the text "true") and the saved
// language is not blank; otherwise the system's language applies.
void tst_applanguage::savedLanguageNeedsManualFlag_data()
{
    QTest::addColumn<QVariant>("manual");
    QTest::addColumn<QVariant>("language");
    QTest::addColumn<bool>("usesSaved");

    QTest::newRow("flag absent") << QVariant() << QVariant(QStringLiteral("de")) << false;
    QTest::newRow("flag false") << QVariant(false) << QVariant(QStringLiteral("de")) << false;
    QTest::newRow("flag true") << QVariant(true) << QVariant(QStringLiteral("de")) << true;
    QTest::newRow("flag as text") << QVariant(QStringLiteral("true"))
                                  << QVariant(QStringLiteral("ja")) << true;
    QTest::newRow("saved blank") << QVariant(true) << QVariant(QStringLiteral("  ")) << false;
    QTest::newRow("saved absent") << QVariant(true) << QVariant() << false;
}

void tst_applanguage::savedLanguageNeedsManualFlag()
{
    QFETCH(QVariant, manual);
    QFETCH(QVariant, language);
    QFETCH(bool, usesSaved);

    {
        QSettings settings;
        // An invalid QVariant stands for a key that was never written, which differs from writing
        // false.
        if (manual.isValid())
            settings.setValue(QStringLiteral("languageManuallySelected"), manual);
        if (language.isValid())
            settings.setValue(QStringLiteral("language"), language);
    }
    // Built at run time from the system language, so the case holds under any locale; for example
    // "ja" with the flag "true" expects "ja".
    const QString expected = usesSaved ? AppLanguage::normalize(language.toString())
                                       : AppLanguage::systemLanguage();
    QCOMPARE(AppLanguage::effectiveLanguage(), expected);
}

void tst_applanguage::saveUserLanguage()
{
    // A language that is surely not the system's, so the change is visible.
    const QString other = AppLanguage::systemLanguage() == QLatin1String("fr")
        ? QStringLiteral("de-AT")
        : QStringLiteral("fr-CA");
    // "fr-CA" is expected back as "fr": saveUserLanguage stores the normal form, not the text it
    // was given.
    const QString stored = other.left(2);

    AppLanguage::saveUserLanguage(other);
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("language")).toString(), stored);
    QCOMPARE(settings.value(QStringLiteral("languageManuallySelected")).toBool(), true);

    // Read again on every call: no restart is needed for the menu to follow.
    QCOMPARE(AppLanguage::effectiveLanguage(), stored);
    QVERIFY(AppLanguage::isLanguageActive(stored));
    // "FR_ca" also counts as active, so isLanguageActive normalizes its argument before comparing.
    QVERIFY(AppLanguage::isLanguageActive(stored.toUpper() + QStringLiteral("_ca")));
    QVERIFY(!AppLanguage::isLanguageActive(AppLanguage::systemLanguage()));

    // Simplified Chinese with a region still lands on "zh_TW", as in the normalize rows.
    AppLanguage::saveUserLanguage(QStringLiteral("zh-Hans-CN"));
    QCOMPARE(AppLanguage::effectiveLanguage(), QStringLiteral("zh_TW"));
}

QTEST_GUILESS_MAIN(tst_applanguage)
#include "tst_applanguage.moc"
