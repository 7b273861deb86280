/*
 * Tests the settings page, its presenter and its module against a settings store whose storage
 * lives in a temporary folder. Before every test, init clears the stored values and builds a fresh
 * store, page and presenter, and replaces the presenter's warning function with one that records
 * each warning in m_warnings instead of showing it. The helpers type values into the page's
 * controls, which they find as children, and press the save button. The tests then check what the
 * page emits, what the store holds and which store signals fire. They also check which folders
 * exist on disk, because the working folder is a temporary one that the tests own.
 */
#include "DisplayText.h"
#include "PageHeader.h"
#include "PathSelector.h"
#include "SettingsModule.h"
#include "SettingsPage.h"
#include "SettingsPresenter.h"
#include "TestServices.h"

#include <QtTest>

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace ov;

namespace {

// One recorded call of the warning function. Keeping the parent lets a test require that the
// dialog would belong to the page.
struct Warning
{
    QWidget* parent = nullptr;
    QString title;
    QString text;
};

} // namespace

class tst_settingspage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layoutAndTexts();
    void setValuesShowsValues_data();
    void setValuesShowsValues();
    void saveEmitsControlValues();
    void presenterShowsStoredValues();
    void saveStoresAllFour();
    void saveCleansFolderButPageKeepsText_data();
    void saveCleansFolderButPageKeepsText();
    void unusableFolderSavesNothing_data();
    void unusableFolderSavesNothing();
    void unchangedSave();
    void moduleWiresPresenter();

private:
    // Fills the four controls in form order. checkBoxes() index 0 is the open-folder box and index
    // 1 is the overwrite box, as layoutAndTexts confirms from their texts.
    void enter(const QString& folder, bool openFolder, bool overwrite, int parallel);
    void clickSave();
    // Goes through the QLineEdit inside the PathSelector, so setText changes the same text a user
    // would type.
    QLineEdit* folderEdit() const { return m_page->findChild<PathSelector*>()->findChild<QLineEdit*>(); }
    QList<QCheckBox*> checkBoxes() const { return m_page->findChildren<QCheckBox*>(); }
    QSpinBox* spinBox() const { return m_page->findChild<QSpinBox*>(); }

    QTemporaryDir m_settingsDir;
    QTemporaryDir m_work;
    // Rebuilt in init for every test. The presenter is built from raw pointers to the page and the
    // store.
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<SettingsPage> m_page;
    std::unique_ptr<SettingsPresenter> m_presenter;
    QList<Warning> m_warnings;
};

void tst_settingspage::initTestCase()
{
    // Runs once for all tests. Making m_work the current folder means a relative entry such as
    // "music" would resolve inside m_work, where unusableFolderSavesNothing can check that nothing
    // was made.
    QVERIFY(m_settingsDir.isValid());
    QVERIFY(m_work.isValid());
    QVERIFY(test::isolateSettings(m_settingsDir));
    QVERIFY(QDir::setCurrent(m_work.path()));
}

void tst_settingspage::init()
{
    // Removes values written by the previous test, so each new store starts from its defaults:
    // open-folder on, overwrite off, 3 parallel tasks.
    QSettings().clear();
    m_warnings.clear();
    m_store = std::make_unique<SettingsStore>();
    m_page = std::make_unique<SettingsPage>();
    m_presenter = std::make_unique<SettingsPresenter>(m_page.get(), m_store.get());
    // Keeps saving non-interactive. Each warning is appended with its parent, title and text for
    // the tests to compare.
    m_presenter->setWarningFunction(
        [this](QWidget* parent, const QString& title, const QString& text) {
            m_warnings.append({parent, title, text});
        });
}

void tst_settingspage::cleanup()
{
    // The presenter refers to both the page and the store, so it is destroyed before either of
    // them.
    m_presenter.reset();
    m_page.reset();
    m_store.reset();
}

void tst_settingspage::enter(const QString& folder, bool openFolder, bool overwrite,
                             int parallel)
{
    folderEdit()->setText(folder);
    checkBoxes().at(0)->setChecked(openFolder);
    checkBoxes().at(1)->setChecked(overwrite);
    spinBox()->setValue(parallel);
}

void tst_settingspage::clickSave()
{
    // The save button is identified by its object name "PrimaryButton" rather than by its text.
    auto* save = m_page->findChild<QPushButton*>(QStringLiteral("PrimaryButton"));
    QVERIFY(save);
    QTest::mouseClick(save, Qt::LeftButton);
}

void tst_settingspage::layoutAndTexts()
{
    const QList<QLabel*> labels = m_page->findChild<PageHeader*>()->findChildren<QLabel*>();
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(0)->text(), QStringLiteral("Settings"));
    QCOMPARE(labels.at(1)->text(), QStringLiteral("Configure Orvelle defaults."));

    auto* form = m_page->findChild<QFormLayout*>();
    // Five rows: four labelled setting rows, then a fifth row whose field holds the save button,
    // read below at itemAt(4, FieldRole).
    QCOMPARE(form->rowCount(), 5);
    const char* rowLabels[] = {"Default output folder", "Completion", "Existing files",
                               "Maximum parallel tasks"};
    for (int row = 0; row < 4; ++row) {
        auto* label = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        QCOMPARE(label->text(), QString::fromUtf8(rowLabels[row]));
    }
    QVERIFY(qobject_cast<PathSelector*>(form->itemAt(0, QFormLayout::FieldRole)->widget()));
    QCOMPARE(checkBoxes().at(0)->text(), QStringLiteral("Open output folder after completion"));
    QCOMPARE(checkBoxes().at(1)->text(), QStringLiteral("Overwrite existing files"));
    QCOMPARE(spinBox()->minimum(), 1);
    QCOMPARE(spinBox()->maximum(), 6);
    auto* save = qobject_cast<QPushButton*>(form->itemAt(4, QFormLayout::FieldRole)->widget());
    QCOMPARE(save->text(), QStringLiteral("Save Settings"));
    QCOMPARE(save->objectName(), QStringLiteral("PrimaryButton"));
}

void tst_settingspage::setValuesShowsValues_data()
{
    QTest::addColumn<int>("parallel");
    QTest::addColumn<int>("shown");
    // The spin box's range of 1 to 6 bounds what is shown: 0 appears as 1 and 9 appears as 6.
    static const struct
    {
        const char* name;
        int parallel;
        int shown;
    } cases[] = {
        {"lowest", 1, 1}, {"highest", 6, 6}, {"below range", 0, 1}, {"above range", 9, 6},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.parallel << c.shown;
}

void tst_settingspage::setValuesShowsValues()
{
    QFETCH(int, parallel);
    QFETCH(int, shown);
    QSignalSpy saves(m_page.get(), &SettingsPage::saveRequested);
    m_page->setValues(QStringLiteral("/music/out"), false, true, parallel);
    QCOMPARE(folderEdit()->text(), QStringLiteral("/music/out"));
    QVERIFY(!checkBoxes().at(0)->isChecked());
    QVERIFY(checkBoxes().at(1)->isChecked());
    QCOMPARE(spinBox()->value(), shown);
    // setValues only fills the controls; it must not produce a save request.
    QCOMPARE(saves.size(), 0);
}

void tst_settingspage::saveEmitsControlValues()
{
    // A page with no presenter, so the signal carries the raw control values. "  /a/b/ " arrives
    // with its blanks, and any trimming happens after the signal.
    SettingsPage page;
    QSignalSpy saves(&page, &SettingsPage::saveRequested);
    page.setValues(QStringLiteral("x"), true, false, 2);
    page.findChild<PathSelector*>()->findChild<QLineEdit*>()->setText(QStringLiteral("  /a/b/ "));
    page.findChild<QSpinBox*>()->setValue(5);
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("PrimaryButton")),
                      Qt::LeftButton);
    QCOMPARE(saves.size(), 1);
    QCOMPARE(saves.first(), (QVariantList{QStringLiteral("  /a/b/ "), true, false, 5}));
}

void tst_settingspage::presenterShowsStoredValues()
{
    // Defaults first, then stored values, each read once at construction.
    QCOMPARE(folderEdit()->text(), m_store->defaultOutputRoot());
    // Store defaults as shown on the page: open-folder checked, overwrite unchecked.
    QVERIFY(checkBoxes().at(0)->isChecked());
    QVERIFY(!checkBoxes().at(1)->isChecked());
    QCOMPARE(spinBox()->value(), 3);

    // These values are written before the second page and presenter are built, so the new page
    // shows them. The page built in init keeps what it read earlier.
    m_store->setDefaultOutputRoot(m_work.filePath(QStringLiteral("stored")));
    m_store->setOpenFolderAfterFinish(false);
    m_store->setOverwriteExisting(true);
    m_store->setMaximumParallelTasks(6);
    SettingsPage page;
    SettingsPresenter presenter(&page, m_store.get());
    QCOMPARE(page.findChild<PathSelector*>()->path(), m_work.filePath(QStringLiteral("stored")));
    QVERIFY(!page.findChildren<QCheckBox*>().at(0)->isChecked());
    QVERIFY(page.findChildren<QCheckBox*>().at(1)->isChecked());
    QCOMPARE(page.findChild<QSpinBox*>()->value(), 6);
}

// A second store over the same settings sees all four values.
void tst_settingspage::saveStoresAllFour()
{
    // Two levels, neither of which exists yet; the save must leave the deeper one as a directory.
    const QString folder = m_work.filePath(QStringLiteral("new/deeper"));
    QVERIFY(!QFileInfo::exists(folder));
    QSignalSpy saved(m_presenter.get(), &SettingsPresenter::saved);
    // The parallel-task count moves from the default 3 to 5, so exactly one change signal carrying
    // 5 is expected.
    QSignalSpy parallelChanged(m_store.get(), &SettingsStore::maximumParallelTasksChanged);

    enter(folder, false, true, 5);
    clickSave();

    QCOMPARE(saved.size(), 1);
    QVERIFY(m_warnings.isEmpty());
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(parallelChanged.size(), 1);
    QCOMPARE(parallelChanged.first().at(0).toInt(), 5);

    // A new store reads the same isolated settings, which shows the values were written out and
    // not only held in m_store.
    const SettingsStore reread;
    QCOMPARE(reread.defaultOutputRoot(), folder);
    QCOMPARE(reread.openFolderAfterFinish(), false);
    QCOMPARE(reread.overwriteExisting(), true);
    QCOMPARE(reread.maximumParallelTasks(), 5);
}

void tst_settingspage::saveCleansFolderButPageKeepsText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Data functions run before init, but m_work already exists from initTestCase. Each typed form
    // must be stored as the plain path "clean".
    const QString base = m_work.filePath(QStringLiteral("clean"));
    QTest::newRow("trailing slash") << base + QLatin1Char('/') << base;
    QTest::newRow("blanks around") << QStringLiteral("  ") + base + QStringLiteral(" \t") << base;
    QTest::newRow("dot segments") << base + QStringLiteral("/./x/..") << base;
}

void tst_settingspage::saveCleansFolderButPageKeepsText()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    enter(typed, true, false, 3);
    clickSave();
    QVERIFY(m_warnings.isEmpty());
    QCOMPARE(m_store->defaultOutputRoot(), stored);
    QVERIFY(QFileInfo(stored).isDir());
    // The page is not rewritten with the cleaned path; the user's text stays as typed.
    QCOMPARE(folderEdit()->text(), typed);
}

void tst_settingspage::unusableFolderSavesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    // Creates a regular file, so "a-file/sub" cannot become a folder because one of its parents is
    // a file. The file stays on disk after blocker closes.
    QFile blocker(m_work.filePath(QStringLiteral("a-file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    const QString underFile = blocker.fileName() + QStringLiteral("/sub");

    // Empty or blank text asks for a folder. A relative path, checked after trimming, or a path
    // that cannot be created, gives "Unable to create" with the trimmed path wrapped by
    // DisplayText::isolated.
    QTest::newRow("empty") << QString() << QStringLiteral("Choose a default output folder.");
    QTest::newRow("blank") << QStringLiteral(" \t ") << QStringLiteral("Choose a default output folder.");
    // Relative to whatever folder the program was started from, and a leading dash would
    // reach ffmpeg as an option.
    const QString unable = QStringLiteral("Unable to create output folder: %1");
    QTest::newRow("relative") << QStringLiteral("-out") << unable.arg(DisplayText::isolated(QStringLiteral("-out")));
    QTest::newRow("relative, trimmed")
        << QStringLiteral(" music ") << unable.arg(DisplayText::isolated(QStringLiteral("music")));
    QTest::newRow("cannot be created") << underFile << unable.arg(DisplayText::isolated(underFile));
}

void tst_settingspage::unusableFolderSavesNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);

    const QString rootBefore = m_store->defaultOutputRoot();
    QSignalSpy saved(m_presenter.get(), &SettingsPresenter::saved);
    QSignalSpy changed(m_store.get(), &SettingsStore::changed);

    // These values all differ from the store defaults, so the checks below can tell whether
    // anything was written.
    enter(typed, false, true, 6);
    clickSave();

    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings.first().parent, m_page.get());
    QCOMPARE(m_warnings.first().title, QStringLiteral("Invalid output folder"));
    QCOMPARE(m_warnings.first().text, message);
    QCOMPARE(saved.size(), 0);
    QCOMPARE(changed.size(), 0);
    // Nothing was made, not even beside the working folder (the test's own).
    if (!typed.trimmed().isEmpty())
        QVERIFY(!QFileInfo::exists(typed.trimmed()));

    // Not even the three other values are written; the page keeps what was entered.
    QCOMPARE(m_store->defaultOutputRoot(), rootBefore);
    // Still the defaults (true, false, 3): a rejected folder blocks the whole save.
    QVERIFY(m_store->openFolderAfterFinish());
    QVERIFY(!m_store->overwriteExisting());
    QCOMPARE(m_store->maximumParallelTasks(), 3);
    QCOMPARE(folderEdit()->text(), typed);
    QCOMPARE(spinBox()->value(), 6);
}

void tst_settingspage::unchangedSave()
{
    // Set before the presenter reads the store, so pressing Save with no edits submits exactly
    // what is stored.
    m_store->setDefaultOutputRoot(m_work.filePath(QStringLiteral("same")));
    SettingsPage page;
    SettingsPresenter presenter(&page, m_store.get());

    QSignalSpy saved(&presenter, &SettingsPresenter::saved);
    QSignalSpy changed(m_store.get(), &SettingsStore::changed);
    QSignalSpy rootChanged(m_store.get(), &SettingsStore::defaultOutputRootChanged);
    QSignalSpy overwriteChanged(m_store.get(), &SettingsStore::overwriteExistingChanged);
    QSignalSpy parallelChanged(m_store.get(), &SettingsStore::maximumParallelTasksChanged);

    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("PrimaryButton")),
                      Qt::LeftButton);

    // saved is emitted even when no value differs.
    QCOMPARE(saved.size(), 1);
    QCOMPARE(changed.size(), 1); // the open-folder flag, written again
    // Per-value signals stay silent for values equal to what the store holds.
    QCOMPARE(rootChanged.size(), 0);
    QCOMPARE(overwriteChanged.size(), 0);
    QCOMPARE(parallelChanged.size(), 0);
}

void tst_settingspage::moduleWiresPresenter()
{
    // The bundle carries its own settings store (services.settings), which the module's presenter
    // reads and writes.
    test::TestServices services;
    SettingsModule module(services.bundle());
    // The unique_ptr owns the returned page and deletes it at the end of the test. The presenter
    // is found as a child of the module.
    std::unique_ptr<QWidget> page(module.page());
    QVERIFY(qobject_cast<SettingsPage*>(page.get()));
    QCOMPARE(module.id(), QStringLiteral("settings"));

    auto* presenter = module.findChild<SettingsPresenter*>();
    QVERIFY(presenter);
    QCOMPARE(page->findChild<QSpinBox*>()->value(), services.settings->maximumParallelTasks());

    const QString folder = m_work.filePath(QStringLiteral("from-module"));
    // Uses the selector's setPath instead of typing, and that text is still what gets saved.
    page->findChild<PathSelector*>()->setPath(folder);
    page->findChild<QSpinBox*>()->setValue(2);
    QSignalSpy saved(presenter, &SettingsPresenter::saved);
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("PrimaryButton")),
                      Qt::LeftButton);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(services.settings->defaultOutputRoot(), folder);
    QCOMPARE(services.settings->maximumParallelTasks(), 2);
}

// QTEST_MAIN creates a full application object, which widgets require.
QTEST_MAIN(tst_settingspage)
#include "tst_settingspage.moc"
