/*
 * Tests TaskManager's in-memory task list, using a fresh manager in every test so ids and counts
 * never carry over. create adds a Queued task with a new UUID without braces and emits taskChanged
 * with its snapshot. update changes a known task's status, progress, message and output path, then
 * emits again, and snapshots lists every task. Progress is clamped to 0..1 with NaN taken as 0, an
 * empty output path keeps the earlier path, and an unknown id changes nothing and emits nothing.
 */
#include "TaskManager.h"
#include "TestSettings.h"

#include <QtTest>

#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <limits>

using namespace ov;

namespace {

// Takes the TaskSnapshot carried as the first argument of the index-th recorded signal. It relies
// on the metatype registered in initTestCase.
TaskSnapshot snapshotAt(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<TaskSnapshot>();
}

} // namespace

class tst_taskmanager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void createQueuedTask();
    void idIsUuidWithoutBraces();
    void twoCreatesGiveTwoIds();
    void progressIsClamped_data();
    void progressIsClamped();
    void updateChangesStatusAndMessage();
    void emptyOutputPathKeepsEarlierPath();
    void unknownIdEmitsNothing_data();
    void unknownIdEmitsNothing();
    void anyStatusMayFollowAnother();
    void snapshotsListsAllTasks();

private:
    QTemporaryDir m_settingsDir;
};

void tst_taskmanager::initTestCase()
{
    // The manager persists nothing; the settings still point away from the user's own.
    QVERIFY(m_settingsDir.isValid());
    QVERIFY(ov::test::isolateSettings(m_settingsDir));
    // Registration lets QSignalSpy hold TaskSnapshot arguments in the QVariants it records.
    qRegisterMetaType<ov::TaskSnapshot>();
}

void tst_taskmanager::createQueuedTask()
{
    TaskManager manager;
    QSignalSpy spy(&manager, &TaskManager::taskChanged);

    // The two clock reads around create bound createdAt, which must also be in local time.
    const QDateTime before = QDateTime::currentDateTime();
    const QString id = manager.create(QStringLiteral("converter"), QStringLiteral("Convert 2 files"),
                                      QStringLiteral("/music/a.wav"));
    const QDateTime after = QDateTime::currentDateTime();

    QCOMPARE(spy.size(), 1);
    const TaskSnapshot task = snapshotAt(spy, 0);
    QCOMPARE(task.id, id);
    QCOMPARE(task.toolId, QStringLiteral("converter"));
    QCOMPARE(task.title, QStringLiteral("Convert 2 files"));
    QCOMPARE(task.source, QStringLiteral("/music/a.wav"));
    QVERIFY(task.outputPath.isEmpty());
    QCOMPARE(task.status, TaskStatus::Queued);
    QCOMPARE(task.progress, 0.0);
    QVERIFY(task.message.isEmpty());
    QVERIFY(task.createdAt >= before && task.createdAt <= after);
    QCOMPARE(task.createdAt.timeSpec(), Qt::LocalTime);

    // A batch has no source.
    manager.create(QStringLiteral("compressor"), QStringLiteral("Compress"), QString());
    QCOMPARE(spy.size(), 2);
    QVERIFY(snapshotAt(spy, 1).source.isEmpty());
}

void tst_taskmanager::idIsUuidWithoutBraces()
{
    TaskManager manager;
    const QString id = manager.create(QStringLiteral("extractor"), QStringLiteral("Extract"), QString());
    // 36 characters is 32 hex digits plus four hyphens. The pattern also requires lowercase and
    // rules out braces.
    QCOMPARE(id.size(), 36);
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    QVERIFY2(pattern.match(id).hasMatch(), qPrintable(id));
    QVERIFY(!QUuid::fromString(id).isNull());
}

void tst_taskmanager::twoCreatesGiveTwoIds()
{
    TaskManager manager;
    // Identical arguments still give two ids, so an id does not come from the task's contents.
    const QString first = manager.create(QStringLiteral("converter"), QStringLiteral("Same"), QStringLiteral("/a"));
    const QString second = manager.create(QStringLiteral("converter"), QStringLiteral("Same"), QStringLiteral("/a"));
    QVERIFY(first != second);
    QCOMPARE(manager.snapshots().size(), 2);
}

void tst_taskmanager::progressIsClamped_data()
{
    QTest::addColumn<double>("progress");
    QTest::addColumn<double>("stored");

    // Every comparison with NaN is false, so NaN gets its own case: it stores 0, while +inf stores
    // 1.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    static const struct { const char* tag; double progress; double stored; } cases[] = {
        { "1.7 gives 1", 1.7, 1.0 },
        { "-0.2 gives 0", -0.2, 0.0 },
        { "NaN gives 0", nan, 0.0 },
        { "+inf gives 1", inf, 1.0 },
        { "-inf gives 0", -inf, 0.0 },
        { "0 stays", 0.0, 0.0 },
        { "0.42 stays", 0.42, 0.42 },
        { "1 stays", 1.0, 1.0 },
    };
    for (const auto& c : cases)
        QTest::newRow(c.tag) << c.progress << c.stored;
}

void tst_taskmanager::progressIsClamped()
{
    QFETCH(double, progress);
    QFETCH(double, stored);

    TaskManager manager;
    const QString id = manager.create(QStringLiteral("converter"), QStringLiteral("t"), QString());
    // The spy is attached after create, so only the update's signal is counted.
    QSignalSpy spy(&manager, &TaskManager::taskChanged);
    manager.update(id, TaskStatus::Running, progress, QString(), QString());

    QCOMPARE(spy.size(), 1);
    QCOMPARE(snapshotAt(spy, 0).progress, stored);
    // The stored task, not only the emitted copy, holds the clamped value.
    QCOMPARE(manager.snapshots().value(0).progress, stored);
}

void tst_taskmanager::updateChangesStatusAndMessage()
{
    TaskManager manager;
    const QString id = manager.create(QStringLiteral("converter"), QStringLiteral("t"), QStringLiteral("/in.wav"));
    // Captured before the update so the fields update must not touch can be compared afterwards.
    const TaskSnapshot created = manager.snapshots().value(0);
    QSignalSpy spy(&manager, &TaskManager::taskChanged);

    manager.update(id, TaskStatus::Failed, 0.3, QStringLiteral("Encoder failed"), QString());

    QCOMPARE(spy.size(), 1);
    const TaskSnapshot task = snapshotAt(spy, 0);
    QCOMPARE(task.id, id);
    QCOMPARE(task.status, TaskStatus::Failed);
    QCOMPARE(task.progress, 0.3);
    QCOMPARE(task.message, QStringLiteral("Encoder failed"));
    // What create set stays.
    QCOMPARE(task.toolId, created.toolId);
    QCOMPARE(task.title, created.title);
    QCOMPARE(task.source, created.source);
    QCOMPARE(task.createdAt, created.createdAt);
}

void tst_taskmanager::emptyOutputPathKeepsEarlierPath()
{
    TaskManager manager;
    const QString id = manager.create(QStringLiteral("converter"), QStringLiteral("t"), QString());
    QSignalSpy spy(&manager, &TaskManager::taskChanged);

    manager.update(id, TaskStatus::Succeeded, 1.0, QStringLiteral("Done"), QStringLiteral("/out/a.mp3"));
    // An empty path keeps the earlier one, but an empty message replaces "Done", so the two fields
    // follow different rules.
    manager.update(id, TaskStatus::Succeeded, 1.0, QString(), QString());

    QCOMPARE(spy.size(), 2);
    QCOMPARE(snapshotAt(spy, 0).outputPath, QStringLiteral("/out/a.mp3"));
    QCOMPARE(snapshotAt(spy, 0).message, QStringLiteral("Done"));
    const TaskSnapshot second = snapshotAt(spy, 1);
    QCOMPARE(second.outputPath, QStringLiteral("/out/a.mp3"));
    QVERIFY(second.message.isEmpty());

    // A new non-empty path replaces it.
    manager.update(id, TaskStatus::Succeeded, 1.0, QString(), QStringLiteral("/out/b.mp3"));
    QCOMPARE(snapshotAt(spy, 2).outputPath, QStringLiteral("/out/b.mp3"));
}

void tst_taskmanager::unknownIdEmitsNothing_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("empty id") << QString();
    // A well-formed UUID the manager never issued is still unknown.
    QTest::newRow("fresh uuid") << QUuid::createUuid().toString(QUuid::WithoutBraces);
    QTest::newRow("garbage") << QStringLiteral("not-an-id");
}

void tst_taskmanager::unknownIdEmitsNothing()
{
    QFETCH(QString, id);

    TaskManager manager;
    const QString known = manager.create(QStringLiteral("converter"), QStringLiteral("t"), QString());
    QSignalSpy spy(&manager, &TaskManager::taskChanged);

    // Even a non-empty output path is not applied to any task.
    manager.update(id, TaskStatus::Failed, 0.5, QStringLiteral("x"), QStringLiteral("/out/x.mp3"));

    QCOMPARE(spy.size(), 0);
    const QList<TaskSnapshot> tasks = manager.snapshots();
    QCOMPARE(tasks.size(), 1);
    QCOMPARE(tasks.at(0).id, known);
    QCOMPARE(tasks.at(0).status, TaskStatus::Queued);
    QVERIFY(tasks.at(0).outputPath.isEmpty());
}

void tst_taskmanager::anyStatusMayFollowAnother()
{
    TaskManager manager;
    const QString id = manager.create(QStringLiteral("converter"), QStringLiteral("t"), QString());
    QSignalSpy spy(&manager, &TaskManager::taskChanged);

    // No transition is refused: Succeeded may go back to Running, and Cancelled back to Queued.
    static const TaskStatus order[] = {
        TaskStatus::Succeeded, TaskStatus::Running, TaskStatus::Cancelled,
        TaskStatus::Queued, TaskStatus::Failed,
    };
    for (TaskStatus status : order)
        manager.update(id, status, 0.5, QString(), QString());

    // Each update emits exactly once, in the order called.
    QCOMPARE(spy.size(), int(std::size(order)));
    for (int i = 0; i < spy.size(); ++i)
        QCOMPARE(snapshotAt(spy, i).status, order[i]);
}

void tst_taskmanager::snapshotsListsAllTasks()
{
    TaskManager manager;
    QVERIFY(manager.snapshots().isEmpty());
    QSet<QString> ids;
    // Five creates with distinct tool ids. The results are compared as sets, so the order
    // snapshots returns does not matter.
    for (int i = 0; i < 5; ++i)
        ids.insert(manager.create(QStringLiteral("tool%1").arg(i), QStringLiteral("t"), QString()));

    QSet<QString> listed;
    const QList<TaskSnapshot> tasks = manager.snapshots();
    for (const TaskSnapshot& task : tasks)
        listed.insert(task.id);
    QCOMPARE(listed, ids);
}

QTEST_GUILESS_MAIN(tst_taskmanager)
#include "tst_taskmanager.moc"
