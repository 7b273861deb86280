/*
 * Tests the module registry against a fresh set of test services for each test function. It checks
 * four things: the fixed order and metadata of its modules, that each module builds its page only
 * when first asked, exact-id lookup, and that modules are QObject children of the registry while
 * their pages are not. Settings are redirected to a temporary folder once for the whole run. The
 * registry takes its services' bundle, so it is created after the services and destroyed before
 * them.
 */
#include "ModuleRegistry.h"
#include "TestServices.h"
#include "ToolModuleBase.h"

#include <QtTest>

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>

using namespace ov;

class tst_moduleregistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void modulesInOrder_data();
    void modulesInOrder();
    void find_data();
    void find();
    void modulesAreChildrenOfTheRegistry();

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<test::TestServices> m_services;
    std::unique_ptr<ModuleRegistry> m_registry;
};

void tst_moduleregistry::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    // Every test in the run reads and writes settings only in this temporary folder.
    QVERIFY(test::isolateSettings(m_settingsDir));
}

void tst_moduleregistry::init()
{
    m_services = std::make_unique<test::TestServices>();
    m_registry = std::make_unique<ModuleRegistry>(m_services->bundle());
}

void tst_moduleregistry::cleanup()
{
    // Pages are not the modules' to delete; without a main window they are the test's.
    QList<QWidget*> pages;
    // Only pages already built are collected; calling page() on the others would build new ones
    // just to delete them. They must be gathered before the registry goes, since the modules die
    // with it.
    for (ToolModuleBase* module : m_registry->modules()) {
        if (module->isPageBuilt())
            pages.append(module->page());
    }
    // The registry goes before its pages and the services go last, because the registry was built
    // from the services' bundle.
    m_registry.reset();
    qDeleteAll(pages);
    m_services.reset();
}

void tst_moduleregistry::modulesInOrder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("iconPath");
    QTest::addColumn<bool>("inNavigation");

    static const struct
    {
        const char* id;
        const char* title;
        const char* icon;
        bool inNavigation;
    } cases[] = {
        {"home", "Home", ":/icons/home.svg", false},
        {"converter", "Audio Converter", ":/icons/converter.svg", true},
        {"merger", "Audio Merger", ":/icons/merger.svg", true},
        {"extractor", "Audio Extractor", ":/icons/extractor.svg", true},
        {"compressor", "Audio Compressor", ":/icons/compressor.svg", true},
        {"trimmer", "Audio Trimmer", ":/icons/trimmer.svg", true},
        {"editor", "Audio Editor", ":/icons/editor.svg", true},
        {"vocals_extractor", "Vocals Extractor", ":/icons/vocals.svg", true},
        {"voice_enhancer", "AI Voice Enhancer", ":/icons/enhancer.svg", true},
        {"settings", "Settings", ":/icons/settings.svg", true},
    };
    // The index follows the table order, so the row "merger" checks position 2 of modules().
    int index = 0;
    for (const auto& c : cases) {
        QTest::newRow(c.id) << index++ << QString::fromUtf8(c.id) << QString::fromUtf8(c.title)
                            << QString::fromUtf8(c.icon) << c.inNavigation;
    }
}

void tst_moduleregistry::modulesInOrder()
{
    QFETCH(int, index);
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(QString, iconPath);
    QFETCH(bool, inNavigation);

    // The count is checked in every row, so adding or dropping a module fails all rows, not just
    // one.
    QCOMPARE(m_registry->modules().size(), 10);
    ToolModuleBase* module = m_registry->modules().at(index);
    QCOMPARE(module->id(), id);
    QCOMPARE(module->title(), title);
    QCOMPARE(module->showInNavigation(), inNavigation);

    // The icon's resource file must exist, and the icon must render at 24 x 24, not merely be
    // non-null.
    QVERIFY2(QFile::exists(iconPath), qPrintable(iconPath));
    QVERIFY(!module->icon().isNull());
    QVERIFY(!module->icon().pixmap(24, 24).isNull());

    // The registry builds no page: the first call builds it, without parent, and every call
    // gives the same one.
    QVERIFY(!module->isPageBuilt());
    // The spy is attached before the first page() call, so it catches the one pageBuilt emission.
    // The later count of 1 shows that the second call builds nothing.
    QSignalSpy built(module, &ToolModuleBase::pageBuilt);
    QWidget* page = module->page();
    QVERIFY(page);
    QVERIFY(module->isPageBuilt());
    QVERIFY(!page->parent());
    QCOMPARE(module->page(), page);
    QCOMPARE(built.size(), 1);
    QCOMPARE(built.first().at(0).value<QWidget*>(), page);
}

void tst_moduleregistry::find_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("expectedIndex"); // -1: no module

    QTest::newRow("home, without a sidebar item") << "home" << 0;
    QTest::newRow("first tool") << "converter" << 1;
    QTest::newRow("last") << "settings" << 9;
    // find matches the whole id exactly: a different letter case, a part of an id, surrounding
    // blanks or an empty string all give nullptr.
    QTest::newRow("letter case counts") << "Home" << -1;
    QTest::newRow("whole id only") << "vocals" << -1;
    QTest::newRow("surrounding blanks") << " converter" << -1;
    QTest::newRow("empty") << "" << -1;
}

void tst_moduleregistry::find()
{
    QFETCH(QString, id);
    QFETCH(int, expectedIndex);
    // The expected pointer is taken from modules(), so find must return the very object listed
    // there.
    ToolModuleBase* expected =
        expectedIndex < 0 ? nullptr : m_registry->modules().at(expectedIndex);
    QCOMPARE(m_registry->find(id), expected);
}

void tst_moduleregistry::modulesAreChildrenOfTheRegistry()
{
    // QPointer turns null when its object is deleted, which shows what resetting the registry
    // destroyed.
    QList<QPointer<QObject>> modules;
    QList<QPointer<QWidget>> pages;
    for (ToolModuleBase* module : m_registry->modules()) {
        QCOMPARE(module->parent(), m_registry.get());
        modules.append(module);
        // This builds every page. The pages are deleted below, because cleanup only sees the new
        // registry made at the end.
        pages.append(module->page());
    }

    m_registry.reset();
    for (const QPointer<QObject>& module : modules)
        QVERIFY(module.isNull());
    // The pages outlive their modules: they belong to the main window's page stack.
    for (const QPointer<QWidget>& page : pages) {
        QVERIFY(!page.isNull());
        delete page.data();
    }
    // A new registry is made so cleanup has one to walk; none of its pages are built.
    m_registry = std::make_unique<ModuleRegistry>(m_services->bundle());
}

QTEST_MAIN(tst_moduleregistry)
#include "tst_moduleregistry.moc"
