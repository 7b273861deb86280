#include "ProcessWarnings.h"
#include "TestWait.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

// The waits of the suites: a child that works (processor time, in it or its own children, or
// lines it prints) keeps a wait going past its idle time; one that stopped moving fails it
// after that time, with a message that says so; a child that never stops is given up on
// before the suite's time-out.
class tst_TestWait : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void waits_data();
    void waits();
    void givesUpBeforeTheSuiteTimeOut();
};

namespace {

constexpr int kIdleMs = 300;

// A shell whose own child works for 0.8 s of wall time, then ends.
const char* const kGrandchildWorks = "timeout 0.8 sh -c 'while :; do :; done'; exit 0";

} // namespace

void tst_TestWait::initTestCase()
{
    ov::test::ProcessWarnings::install();
}

void tst_TestWait::cleanupTestCase()
{
    QCOMPARE(ov::test::ProcessWarnings::destroyedWhileRunning(), 0);
    ov::test::ProcessWarnings::uninstall();
}

void tst_TestWait::waits_data()
{
    QTest::addColumn<bool>("eventLoop"); // waitWhileMoving on the process's state, or finishes
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("idleMs");
    QTest::addColumn<bool>("ends"); // the wait sees the end, long after its idle time

    QTest::newRow("a grandchild works") << false << QString::fromLatin1(kGrandchildWorks) << kIdleMs << true;
    QTest::newRow("a grandchild works, event loop") << true << QString::fromLatin1(kGrandchildWorks) << kIdleMs
                                                    << true;
    // Lines and nothing else: sleeps between them, each shorter than the idle time.
    QTest::newRow("prints lines")
        << false << QStringLiteral("for i in 1 2 3 4 5 6 7 8; do echo $i; sleep 0.1; done") << 400 << true;
    QTest::newRow("sleeps") << false << QStringLiteral("exec sleep 20") << kIdleMs << false;
    QTest::newRow("sleeps, event loop") << true << QStringLiteral("exec sleep 20") << kIdleMs << false;
}

void tst_TestWait::waits()
{
    QFETCH(bool, eventLoop);
    QFETCH(QString, script);
    QFETCH(int, idleMs);
    QFETCH(bool, ends);
    QProcess child;
    child.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
    QVERIFY(child.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    QString why;
    const bool ended = eventLoop
        ? ov::test::waitWhileMoving([&child] { return child.state() == QProcess::NotRunning; }, idleMs, &why)
        : ov::test::finishes(child, idleMs, &why);
    const qint64 elapsedMs = clock.elapsed();
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(ended == ends, qPrintable(why));
    if (ends) {
        QVERIFY2(elapsedMs > idleMs * 3 / 2, qPrintable(QString::number(elapsedMs)));
        QVERIFY(why.isEmpty());
    } else {
        // Failed once it had been idle for its time, not at some later total.
        QVERIFY2(elapsedMs >= idleMs && elapsedMs < 5000, qPrintable(QString::number(elapsedMs)));
        QVERIFY2(why.contains(QStringLiteral("nothing moved")), qPrintable(why));
        if (!eventLoop)
            QVERIFY2(why.startsWith(QStringLiteral("sh (process ")), qPrintable(why));
    }
}

void tst_TestWait::givesUpBeforeTheSuiteTimeOut()
{
    // A suite of 11 s has used its time less the margin before a CTest time-out at once.
    const QByteArray saved = qgetenv("OV_TEST_TIMEOUT");
    qputenv("OV_TEST_TIMEOUT", "11");
    const qint64 leftMs = ov::test::suiteTimeLeftMs();
    QProcess child; // works until it is killed
    child.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
    QVERIFY(child.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    QString why;
    const bool ended = ov::test::finishes(child, kIdleMs, &why);
    const qint64 elapsedMs = clock.elapsed();
    if (saved.isEmpty())
        qunsetenv("OV_TEST_TIMEOUT");
    else
        qputenv("OV_TEST_TIMEOUT", saved);
    child.kill();
    child.waitForFinished();
    QVERIFY(leftMs >= 0 && leftMs <= 1000);
    QVERIFY(!ended);
    QVERIFY2(elapsedMs >= kIdleMs && elapsedMs < 5000, qPrintable(QString::number(elapsedMs)));
    QVERIFY2(why.contains(QStringLiteral("the ceiling shortly before the suite's time-out")), qPrintable(why));
}

QTEST_GUILESS_MAIN(tst_TestWait)
#include "tst_testwait.moc"
