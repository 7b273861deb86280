/*
 * Starts the CHILD_OWNER program with PATH set to a temporary folder holding links named ffmpeg
 * and ffprobe, waits until it prints "ready", kills it with SIGKILL or SIGSEGV, and checks that
 * the one child it started is gone too. initTestCase must run first, since it fills the folder and
 * writes the input file that every row passes to the owner. The three kinds times the two signals
 * give six rows.
 */
#include "ProcessTree.h"
#include "TestMedia.h"
#include "TestWait.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace ProcessTree = ov::test::ProcessTree;

// Every child the program starts through its services dies with it, also when the program
// is killed and cannot stop anything itself.
class tst_ChildProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void childDiesWithItsProgram_data();
    void childDiesWithItsProgram();

private:
    QTemporaryDir tools;
    QString input;
};

void tst_ChildProcess::initTestCase()
{
    // Stand-ins that never end, under the names the services look for on PATH.
    QVERIFY(tools.isValid());
    for (const char* name : {"ffmpeg", "ffprobe"})
        QVERIFY(QFile::link(QStringLiteral(FAKE_FFMPEG), tools.filePath(QString::fromLatin1(name))));
    input = tools.filePath(QStringLiteral("input.wav"));
    QFile file(input);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RIFF");
}

void tst_ChildProcess::childDiesWithItsProgram_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("signalNumber");
    for (const char* kind : {"ffmpeg", "ffprobe", "waveform"}) {
        QTest::addRow("%s, SIGKILL", kind) << QString::fromLatin1(kind) << int(SIGKILL);
        QTest::addRow("%s, SIGSEGV", kind) << QString::fromLatin1(kind) << int(SIGSEGV);
    }
}

void tst_ChildProcess::childDiesWithItsProgram()
{
    QFETCH(QString, kind);
    QFETCH(int, signalNumber);

    QProcess owner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), tools.path());
    environment.insert(QStringLiteral("FAKE_FFMPEG_OPTIONS"), QStringLiteral("--hang"));
    owner.setProcessEnvironment(environment);
    owner.start(QStringLiteral(CHILD_OWNER), {kind, input});
    QVERIFY(owner.waitForStarted(10000));
    QByteArray said;
    // Output is gathered across signals because "ready" may come split over several reads.
    connect(&owner, &QProcess::readyReadStandardOutput, this,
            [&] { said += owner.readAllStandardOutput(); });
    OV_TRY_VERIFY(said.contains("ready"), 20000);

    // The child is looked up before the kill: once the owner dies the child no longer has it as
    // parent, so the owner's process id would find nothing. Exactly one child is expected for each
    // kind.
    const QList<qint64> children = ProcessTree::childrenOf(owner.processId());
    QCOMPARE(children.size(), 1);
    ::kill(pid_t(owner.processId()), signalNumber);
    QVERIFY(owner.waitForFinished(10000));
    // The owner's exit says nothing about the child, so the child's own process id is checked,
    // with up to 10 s for it to end.
    OV_TRY_VERIFY(!ProcessTree::isAlive(children.first()), 10000);
}

QTEST_GUILESS_MAIN(tst_ChildProcess)
#include "tst_childprocess.moc"
