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
    void suiteTimeLeft_data();
    void suiteTimeLeft();
    void suiteTimeLeftRunsDown();
};

namespace {

constexpr int kIdleMs = 300;

// OV_TEST_TIMEOUT set to `value` (unset when null) for as long as it lives.
class SuiteTimeOut
{
public:
    explicit SuiteTimeOut(const char* value)
        : m_saved(qgetenv("OV_TEST_TIMEOUT"))
        , m_wasSet(qEnvironmentVariableIsSet("OV_TEST_TIMEOUT"))
    {
        if (value)
            qputenv("OV_TEST_TIMEOUT", value);
        else
            qunsetenv("OV_TEST_TIMEOUT");
    }
    ~SuiteTimeOut()
    {
        if (m_wasSet)
            qputenv("OV_TEST_TIMEOUT", m_saved);
        else
            qunsetenv("OV_TEST_TIMEOUT");
    }
    SuiteTimeOut(const SuiteTimeOut&) = delete;
    SuiteTimeOut& operator=(const SuiteTimeOut&) = delete;

private:
    QByteArray m_saved;
    bool m_wasSet;
};

qint64 timeLeftWith(const char* timeOut)
{
    const SuiteTimeOut set(timeOut);
    return ov::test::suiteTimeLeftMs();
}

// What the clock ticks of the process's start time and /proc/uptime's hundredths may move a
// reading by, with room for a loaded machine between two readings.
constexpr qint64 kReadingSlackMs = 50;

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
    QVERIFY(!ended);
    QVERIFY2(elapsedMs >= kIdleMs && elapsedMs < 5000, qPrintable(QString::number(elapsedMs)));
    QVERIFY2(why.contains(QStringLiteral("the ceiling shortly before the suite's time-out")), qPrintable(why));
}
void tst_TestWait::suiteTimeLeft_data()
{
    QTest::addColumn<QByteArray>("timeOut"); // OV_TEST_TIMEOUT, in seconds
    QTest::addColumn<qint64>("beyondTenMinutesMs"); // how much more is left than with 600 s; 1 for none

    // The margin is 15 % of the time-out, at least 10 s: ten minutes leave 510 s less the
    // time the suite has run.
    QTest::newRow("100 s: a 15 s margin") << QByteArray("100") << qint64(85000 - 510000);
    QTest::newRow("1200 s: a 180 s margin") << QByteArray("1200") << qint64(1020000 - 510000);
    QTest::newRow("40 s: the 10 s floor") << QByteArray("40") << qint64(30000 - 510000);
    QTest::newRow("60 s: the 10 s floor") << QByteArray("60") << qint64(50000 - 510000);
    // Without a time-out there is nothing to count down from.
    QTest::newRow("unset") << QByteArray() << qint64(1);
    QTest::newRow("zero") << QByteArray("0") << qint64(1);
    QTest::newRow("not a number") << QByteArray("soon") << qint64(1);
}

void tst_TestWait::suiteTimeLeft()
{
    QFETCH(QByteArray, timeOut);
    QFETCH(qint64, beyondTenMinutesMs);

    const qint64 tenMinutesLeftMs = timeLeftWith("600");
    const qint64 leftMs = timeLeftWith(timeOut.isEmpty() ? nullptr : timeOut.constData());
    if (beyondTenMinutesMs == 1) {
        QCOMPARE(leftMs, qint64(-1));
        return;
    }
    // The suite has run for some time already, and it counts.
    QVERIFY2(tenMinutesLeftMs > 0 && tenMinutesLeftMs < 510000, qPrintable(QString::number(tenMinutesLeftMs)));
    const qint64 differenceMs = leftMs - tenMinutesLeftMs;
    QVERIFY2(qAbs(differenceMs - beyondTenMinutesMs) <= kReadingSlackMs,
             qPrintable(QStringLiteral("%1 ms left, %2 ms with 600 s").arg(leftMs).arg(tenMinutesLeftMs)));
}

void tst_TestWait::suiteTimeLeftRunsDown()
{
    // A suite that has run longer than its time-out less the margin has nothing left, not less.
    QCOMPARE(timeLeftWith("1"), qint64(0));

    // The time left falls as the wall clock runs, whether the suite works or waits.
    const qint64 beforeMs = timeLeftWith("600");
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(200);
    const qint64 afterMs = timeLeftWith("600");
    const qint64 elapsedMs = clock.elapsed();
    const qint64 fellMs = beforeMs - afterMs;
    QVERIFY2(qAbs(fellMs - elapsedMs) <= kReadingSlackMs,
             qPrintable(QStringLiteral("fell by %1 ms in %2 ms").arg(fellMs).arg(elapsedMs)));
}

QTEST_GUILESS_MAIN(tst_TestWait)
#include "tst_testwait.moc"
