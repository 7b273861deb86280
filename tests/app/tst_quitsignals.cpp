#include "QuitSignals.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <csignal>

using ov::QuitSignals;

class tst_QuitSignals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signalEndsTheEventLoop_data();
    void signalEndsTheEventLoop();
};

void tst_QuitSignals::initTestCase()
{
    QVERIFY(QuitSignals::install());
    QVERIFY(QuitSignals::install()); // once is enough; a second call changes nothing
    QVERIFY(QuitSignals::instance());
}

void tst_QuitSignals::signalEndsTheEventLoop_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM (logout, shutdown)") << int(SIGTERM);
    QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
    QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
}

void tst_QuitSignals::signalEndsTheEventLoop()
{
    QFETCH(int, signalNumber);
    QSignalSpy requested(QuitSignals::instance(), &QuitSignals::quitRequested);
    // The program goes on after the signal, and ends through its event loop.
    QTimer::singleShot(0, [signalNumber] { ::raise(signalNumber); });
    // A fallback that fails the test instead of hanging it.
    QTimer fallback;
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(42); });
    fallback.start(20000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first().first().toInt(), signalNumber);
}

QTEST_GUILESS_MAIN(tst_QuitSignals)
#include "tst_quitsignals.moc"
