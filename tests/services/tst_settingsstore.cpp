/*
 * Tests SettingsStore against a QSettings file redirected into a temporary folder. init empties
 * that file before each test, each test builds a fresh store, and the checks cover what the
 * getters return, which raw keys got written and which signals fired. rawSettings opens the same
 * organization and application file, so a test can seed values before a store exists and read back
 * what it stored. The root, overwrite and parallel setters store and signal only on a real change,
 * while the open-folder setter writes and signals on every call. In each case the specific signal
 * comes before changed, and both fire after the new value is stored.
 */
#include "SettingsStore.h"
#include "TestSettings.h"

#include <QtTest>

#include <QDir>
#include <QMetaMethod>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ov;

namespace {

// A second handle on the store's own file, for seeding and checking raw values.
QSettings rawSettings()
{
    // These names are what lets a seeded value reach the store: the tests that seed or read raw
    // keys pass only if this handle names the same file the store uses.
    return QSettings(QStringLiteral("Orvelle"), QStringLiteral("Orvelle"));
}

// The root the tests expect when none is stored: the Music folder with "Orvelle" appended, or the
// Documents folder when the platform reports no Music location.
QString expectedDefaultRoot()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(base).filePath(QStringLiteral("Orvelle"));
}

} // namespace

class tst_settingsstore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void defaults();
    void storedParallelIsClamped_data();
    void storedParallelIsClamped();
    void setMaximumParallelTasks_data();
    void setMaximumParallelTasks();
    void setDefaultOutputRoot_data();
    void setDefaultOutputRoot();
    void outputFolderFor();
    void openFolderAlwaysWritesAndEmits();
    void overwriteOnlyOnChange();
    void valueIsStoredBeforeSignals();
    void lastFormat();
    void valuesSurviveANewStore();
    void readsTheFileAnEarlierRunWrote();
    void signalParameterNames();

private:
    // Kept for the whole suite so the redirected settings folder, and the settings file in it,
    // last until the tests end and are removed with the object.
    QTemporaryDir m_settingsDir;
};

void tst_settingsstore::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    // The check that follows confirms that the redirection took effect before any test writes a
    // value.
    QVERIFY(ov::test::isolateSettings(m_settingsDir));

    // Never touch the user's real settings.
    const QString file = rawSettings().fileName();
    // The trailing slash stops a sibling folder such as "<dir>x" from passing the prefix test.
    QVERIFY2(file.startsWith(m_settingsDir.path() + QLatin1Char('/')), qPrintable(file));
}

void tst_settingsstore::init()
{
    // Clearing and then syncing writes the empty state to disk, so a store built in the next test
    // cannot see values left by the previous one.
    QSettings settings = rawSettings();
    settings.clear();
    settings.sync();
}

void tst_settingsstore::defaults()
{
    SettingsStore store;
    // The default-root comparison below assumes a Music location. On a machine without one, this
    // check fails the test outright rather than letting it compare against a different folder.
    QVERIFY(!QStandardPaths::writableLocation(QStandardPaths::MusicLocation).isEmpty());
    QCOMPARE(store.defaultOutputRoot(),
             QDir(QStandardPaths::writableLocation(QStandardPaths::MusicLocation))
                 .filePath(QStringLiteral("Orvelle")));
    QCOMPARE(store.defaultOutputRoot(), expectedDefaultRoot());
    QCOMPARE(store.openFolderAfterFinish(), true);
    QCOMPARE(store.overwriteExisting(), false);
    QCOMPARE(store.maximumParallelTasks(), 3);
    QCOMPARE(store.lastFormat(QStringLiteral("converter"), QStringLiteral("MP3")), QStringLiteral("MP3"));

    // Defaults are computed, never written back.
    QVERIFY(rawSettings().allKeys().isEmpty());
}

void tst_settingsstore::storedParallelIsClamped_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("read");

    // The stored value is clamped into 1..6 when read, for example "9" reads as 6 and "-3" reads
    // as 1. Text that is not a number, and empty text, read as 1, not as the default of 3.
    static const struct { const char* tag; const char* stored; int read; } cases[] = {
        { "9 gives 6", "9", 6 },
        { "6 stays", "6", 6 },
        { "4 stays", "4", 4 },
        { "1 stays", "1", 1 },
        { "0 gives 1", "0", 1 },
        { "-3 gives 1", "-3", 1 },
        { "non-number gives 1", "many", 1 },
        { "empty gives 1", "", 1 },
    };
    for (const auto& c : cases)
        QTest::newRow(c.tag) << QVariant(QString::fromUtf8(c.stored)) << c.read;
    // A value stored as an int rather than as text goes through the same clamp.
    QTest::newRow("int 9 gives 6") << QVariant(9) << 6;
}

void tst_settingsstore::storedParallelIsClamped()
{
    QFETCH(QVariant, stored);
    QFETCH(int, read);

    // Seeded before the store is constructed, so the store never holds an earlier value of its
    // own.
    rawSettings().setValue(QStringLiteral("performance/maxParallel"), stored);
    SettingsStore store;
    QCOMPARE(store.maximumParallelTasks(), read);
}

void tst_settingsstore::setMaximumParallelTasks_data()
{
    // initial: the stored value before the call (0: nothing stored, default 3).
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("emitted");

    // A signal fires only when the clamped argument differs from what the store currently reads.
    // For example, a raw 9 reads as 6, so setting 6 changes nothing and emits nothing, even though
    // the raw text differs.
    static const struct {
        const char* tag;
        int initial;
        int argument;
        int stored;
        bool emitted;
    } cases[] = {
        { "0 stores 1", 0, 0, 1, true },
        { "0 when already 1", 1, 0, 1, false },
        { "-5 stores 1", 4, -5, 1, true },
        { "9 stores 6", 0, 9, 6, true },
        { "9 when already 6", 6, 9, 6, false },
        { "same as default", 0, 3, 3, false },
        { "2 stores 2", 0, 2, 2, true },
        { "stored 9 read as 6, set 6", 9, 6, 6, false },
    };
    for (const auto& c : cases)
        QTest::newRow(c.tag) << c.initial << c.argument << c.stored << c.emitted;
}

void tst_settingsstore::setMaximumParallelTasks()
{
    QFETCH(int, initial);
    QFETCH(int, argument);
    QFETCH(int, stored);
    QFETCH(bool, emitted);

    // An initial value of 0 leaves the key absent, so the store falls back to its default of 3.
    if (initial != 0)
        rawSettings().setValue(QStringLiteral("performance/maxParallel"), initial);
    SettingsStore store;
    QSignalSpy parallelSpy(&store, &SettingsStore::maximumParallelTasksChanged);
    QSignalSpy changedSpy(&store, &SettingsStore::changed);

    store.setMaximumParallelTasks(argument);

    QCOMPARE(store.maximumParallelTasks(), stored);
    QCOMPARE(parallelSpy.size(), emitted ? 1 : 0);
    QCOMPARE(changedSpy.size(), emitted ? 1 : 0);
    if (emitted) {
        QCOMPARE(parallelSpy.at(0).at(0).toInt(), stored);
        // The raw value is checked only when something was emitted. When nothing changes, a raw 9
        // may stay in the file as it was.
        QCOMPARE(rawSettings().value(QStringLiteral("performance/maxParallel")).toInt(), stored);
    }
}

void tst_settingsstore::setDefaultOutputRoot_data()
{
    // The current root is "<temp>/Out" (stored) or the default (empty column).
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("emitted");

    // A change is judged on cleaned paths: a trailing slash, "." and ".." segments and doubled
    // slashes do not count, but letter case does. When the cleaned paths match, the stored text is
    // left alone, so "/data/./Out/" stays as stored when "/data/Out" is set.
    static const struct {
        const char* tag;
        const char* current;
        const char* argument;
        const char* result;
        bool emitted;
    } cases[] = {
        { "trailing slash", "/data/Out", "/data/Out/", "/data/Out", false },
        { "dot segment", "/data/Out", "/data/./Out", "/data/Out", false },
        { "parent segment", "/data/Out", "/data/x/../Out", "/data/Out", false },
        { "double slash", "/data/Out", "/data//Out", "/data/Out", false },
        { "same text", "/data/Out", "/data/Out", "/data/Out", false },
        { "other case is a change", "/data/Out", "/data/out", "/data/out", true },
        { "new root is cleaned", "/data/Out", "/music/./New/", "/music/New", true },
        { "stored uncleaned root, cleaned equal", "/data/./Out/", "/data/Out", "/data/./Out/", false },
    };
    for (const auto& c : cases) {
        QTest::newRow(c.tag) << QString::fromUtf8(c.current) << QString::fromUtf8(c.argument)
                             << QString::fromUtf8(c.result) << c.emitted;
    }
    // With nothing stored, the argument is compared with the computed default, so a different
    // spelling of that default is no change.
    QTest::newRow("default root with trailing slash")
        << QString() << expectedDefaultRoot() + QLatin1Char('/') << expectedDefaultRoot() << false;
    QTest::newRow("default root with dot segment")
        << QString() << expectedDefaultRoot() + QLatin1String("/.") << expectedDefaultRoot() << false;
}

void tst_settingsstore::setDefaultOutputRoot()
{
    QFETCH(QString, current);
    QFETCH(QString, argument);
    QFETCH(QString, result);
    QFETCH(bool, emitted);

    if (!current.isEmpty())
        rawSettings().setValue(QStringLiteral("General/outputRoot"), current);
    SettingsStore store;
    QSignalSpy rootSpy(&store, &SettingsStore::defaultOutputRootChanged);
    QSignalSpy changedSpy(&store, &SettingsStore::changed);

    store.setDefaultOutputRoot(argument);

    QCOMPARE(store.defaultOutputRoot(), result);
    QCOMPARE(rootSpy.size(), emitted ? 1 : 0);
    QCOMPARE(changedSpy.size(), emitted ? 1 : 0);
    if (emitted)
        QCOMPARE(rootSpy.at(0).at(0).toString(), result);
    // An unchanged default must not be written, so the key stays absent from the file.
    if (current.isEmpty() && !emitted)
        QVERIFY(!rawSettings().contains(QStringLiteral("General/outputRoot")));
}

void tst_settingsstore::outputFolderFor()
{
    SettingsStore store;
    // The subfolder is joined to the root, whether the root is computed or stored.
    QCOMPARE(store.outputFolderFor(QStringLiteral("Converted")),
             expectedDefaultRoot() + QLatin1String("/Converted"));
    store.setDefaultOutputRoot(QStringLiteral("/data/Out/"));
    // The root was set with a trailing slash but is stored cleaned, so the joined path has a
    // single slash.
    QCOMPARE(store.outputFolderFor(QStringLiteral("Converted")), QStringLiteral("/data/Out/Converted"));
    QCOMPARE(store.outputFolderFor(QStringLiteral("AI Voice Enhancer")),
             QStringLiteral("/data/Out/AI Voice Enhancer"));
}

void tst_settingsstore::openFolderAlwaysWritesAndEmits()
{
    SettingsStore store;
    // Only changed is counted here, because the open-folder flag is not checked for a signal of
    // its own.
    QSignalSpy changedSpy(&store, &SettingsStore::changed);

    // True is already the default, yet the call still writes the key and emits.
    store.setOpenFolderAfterFinish(true);
    QCOMPARE(changedSpy.size(), 1);
    QVERIFY(rawSettings().contains(QStringLiteral("General/openFolder")));
    QCOMPARE(store.openFolderAfterFinish(), true);

    store.setOpenFolderAfterFinish(true);
    QCOMPARE(changedSpy.size(), 2);

    store.setOpenFolderAfterFinish(false);
    QCOMPARE(changedSpy.size(), 3);
    QCOMPARE(store.openFolderAfterFinish(), false);
}

void tst_settingsstore::overwriteOnlyOnChange()
{
    SettingsStore store;
    QSignalSpy overwriteSpy(&store, &SettingsStore::overwriteExistingChanged);
    QSignalSpy changedSpy(&store, &SettingsStore::changed);

    // False equals the default, so the call writes no key and emits nothing.
    store.setOverwriteExisting(false);
    QCOMPARE(overwriteSpy.size(), 0);
    QCOMPARE(changedSpy.size(), 0);
    QVERIFY(!rawSettings().contains(QStringLiteral("General/overwrite")));

    store.setOverwriteExisting(true);
    QCOMPARE(store.overwriteExisting(), true);
    QCOMPARE(overwriteSpy.size(), 1);
    QCOMPARE(overwriteSpy.at(0).at(0).toBool(), true);
    QCOMPARE(changedSpy.size(), 1);

    store.setOverwriteExisting(true);
    QCOMPARE(overwriteSpy.size(), 1);
    QCOMPARE(changedSpy.size(), 1);

    store.setOverwriteExisting(false);
    QCOMPARE(overwriteSpy.size(), 2);
    QCOMPARE(overwriteSpy.at(1).at(0).toBool(), false);
}

void tst_settingsstore::valueIsStoredBeforeSignals()
{
    SettingsStore store;
    QStringList seen;
    // Each handler reads the store from inside the signal, so every recorded line shows the state
    // at emit time.
    connect(&store, &SettingsStore::defaultOutputRootChanged, this, [&](const QString&) {
        seen << QStringLiteral("root:") + store.defaultOutputRoot();
    });
    connect(&store, &SettingsStore::overwriteExistingChanged, this, [&](bool) {
        seen << QStringLiteral("overwrite:%1").arg(store.overwriteExisting());
    });
    connect(&store, &SettingsStore::maximumParallelTasksChanged, this, [&](int) {
        seen << QStringLiteral("parallel:%1").arg(store.maximumParallelTasks());
    });
    connect(&store, &SettingsStore::changed, this, [&] {
        seen << QStringLiteral("changed:%1|%2|%3|%4")
                    .arg(store.defaultOutputRoot())
                    .arg(store.overwriteExisting())
                    .arg(store.maximumParallelTasks())
                    .arg(store.openFolderAfterFinish());
    });

    store.setDefaultOutputRoot(QStringLiteral("/data/New"));
    store.setOverwriteExisting(true);
    store.setMaximumParallelTasks(5);
    // The open-folder flag has no specific signal connected here, so its call adds only a changed
    // line.
    store.setOpenFolderAfterFinish(false);

    // Booleans print as 0 and 1, and the parallel count stays 3 until its own setter runs.
    const QStringList expected = {
        QStringLiteral("root:/data/New"),
        QStringLiteral("changed:/data/New|0|3|1"),
        QStringLiteral("overwrite:1"),
        QStringLiteral("changed:/data/New|1|3|1"),
        QStringLiteral("parallel:5"),
        QStringLiteral("changed:/data/New|1|5|1"),
        QStringLiteral("changed:/data/New|1|5|0"),
    };
    QCOMPARE(seen, expected);
}

void tst_settingsstore::lastFormat()
{
    SettingsStore store;
    // setLastFormat is expected never to emit changed, not even the first time a format is stored.
    QSignalSpy changedSpy(&store, &SettingsStore::changed);
    QCOMPARE(store.lastFormat(QStringLiteral("converter"), QStringLiteral("MP3")), QStringLiteral("MP3"));

    store.setLastFormat(QStringLiteral("converter"), QStringLiteral("FLAC"));
    QCOMPARE(store.lastFormat(QStringLiteral("converter"), QStringLiteral("MP3")), QStringLiteral("FLAC"));
    QCOMPARE(rawSettings().value(QStringLiteral("formats/converter")).toString(), QStringLiteral("FLAC"));
    // Per tool: another tool still gets its fallback.
    QCOMPARE(store.lastFormat(QStringLiteral("compressor"), QStringLiteral("OGG")), QStringLiteral("OGG"));

    store.setLastFormat(QStringLiteral("converter"), QStringLiteral("FLAC"));
    // Once a format is stored the fallback is ignored, even an empty one.
    QCOMPARE(store.lastFormat(QStringLiteral("converter"), QString()), QStringLiteral("FLAC"));
    QCOMPARE(changedSpy.size(), 0);
}

void tst_settingsstore::valuesSurviveANewStore()
{
    {
        // The inner scope destroys this store before the second one is built, so the second store
        // can only see these values through the settings.
        SettingsStore store;
        store.setDefaultOutputRoot(QStringLiteral("/data/Kept"));
        store.setOverwriteExisting(true);
        store.setMaximumParallelTasks(6);
        store.setOpenFolderAfterFinish(false);
    }
    SettingsStore store;
    QCOMPARE(store.defaultOutputRoot(), QStringLiteral("/data/Kept"));
    QCOMPARE(store.overwriteExisting(), true);
    QCOMPARE(store.maximumParallelTasks(), 6);
    QCOMPARE(store.openFolderAfterFinish(), false);
    // The settings file exists on disk after the first store is gone.
    QVERIFY(QFileInfo(rawSettings().fileName()).exists());
}

void tst_settingsstore::readsTheFileAnEarlierRunWrote()
{
    // A settings file this process has never opened, as the last run left it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Points user-scope native settings at a fresh folder, so QSettings in this process has never
    // opened the file written below and no cached copy can hide it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    // Puts the suite's folder back even when a check below returns early.
    auto restorePath = qScopeGuard([this] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    });
    const QString fileName = rawSettings().fileName();
    QVERIFY(QDir().mkpath(QFileInfo(fileName).path()));
    {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // "[%General]" is how QSettings spells its General group in INI files, the group that
        // holds keys without a group prefix.
        file.write("[%General]\noutputRoot=/saved/root\nopenFolder=false\noverwrite=true\n\n"
                   "[performance]\nmaxParallel=5\n");
    }
    {
        SettingsStore store;
        QCOMPARE(store.defaultOutputRoot(), QStringLiteral("/saved/root"));
        QCOMPARE(store.openFolderAfterFinish(), false);
        QCOMPARE(store.overwriteExisting(), true);
        QCOMPARE(store.maximumParallelTasks(), 5);
        store.setDefaultOutputRoot(QStringLiteral("/changed/root"));
    }
    // What the store writes lands in the same group of the file.
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains("[%General]") && text.contains("outputRoot=/changed/root"),
             text.constData());
    // A single outputRoot key shows that the store rewrote the existing entry instead of adding a
    // second one under another group.
    QCOMPARE(text.count("outputRoot="), 1);
}

void tst_settingsstore::signalParameterNames()
{
    const QMetaObject& meta = SettingsStore::staticMetaObject;
    // A null name means the signal takes no parameter. An empty name means it takes one whose name
    // moc recorded as empty.
    static const struct { const char* signature; const char* parameterName; } cases[] = {
        { "changed()", nullptr },
        { "defaultOutputRootChanged(QString)", "path" },
        { "overwriteExistingChanged(bool)", "value" },
        { "maximumParallelTasksChanged(int)", "" },
    };
    for (const auto& c : cases) {
        const int index = meta.indexOfSignal(c.signature);
        QVERIFY2(index >= 0, c.signature);
        const QList<QByteArray> names = meta.method(index).parameterNames();
        if (c.parameterName)
            QCOMPARE(names, QList<QByteArray>({ QByteArray(c.parameterName) }));
        else
            QVERIFY(names.isEmpty());
    }
}

QTEST_GUILESS_MAIN(tst_settingsstore)
#include "tst_settingsstore.moc"
