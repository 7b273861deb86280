#include "RestartCommand.h"

#include <QtTest>

using namespace ov;

class tst_restartcommand : public QObject
{
    Q_OBJECT

private slots:
    void forApplication_data();
    void forApplication();
    void missingProgramFailsToStart();
};

void tst_restartcommand::forApplication_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("applicationArguments");
    QTest::addColumn<QStringList>("expectedArguments");
    QTest::addColumn<QString>("expectedWorkingDirectory");

    QTest::newRow("no arguments")
        << "/opt/orvelle/bin/Orvelle" << QStringList{"/opt/orvelle/bin/Orvelle"}
        << QStringList() << "/opt/orvelle/bin";
    QTest::newRow("arguments kept in order")
        << "/opt/orvelle/bin/Orvelle"
        << QStringList{"./Orvelle", "--style", "fusion", "a file.wav"}
        << QStringList{"--style", "fusion", "a file.wav"} << "/opt/orvelle/bin";
    // The program is started by its own path, never through a shell or the name it was
    // invoked by, so arguments that look like options or shell syntax stay plain arguments.
    QTest::newRow("arguments are not interpreted")
        << "/home/u/My Apps/Orvelle" << QStringList{"Orvelle", "-x", "$(rm -rf ~)", ""}
        << QStringList{"-x", "$(rm -rf ~)", ""} << "/home/u/My Apps";
    QTest::newRow("empty argument list")
        << "/usr/bin/Orvelle" << QStringList() << QStringList() << "/usr/bin";
}

void tst_restartcommand::forApplication()
{
    QFETCH(QString, program);
    QFETCH(QStringList, applicationArguments);
    QFETCH(QStringList, expectedArguments);
    QFETCH(QString, expectedWorkingDirectory);

    const RestartCommand command = RestartCommand::forApplication(program, applicationArguments);
    QCOMPARE(command.program, program);
    QCOMPARE(command.arguments, expectedArguments);
    QCOMPARE(command.workingDirectory, expectedWorkingDirectory);
}

// The caller shows "Restart Failed" and keeps running on false.
void tst_restartcommand::missingProgramFailsToStart()
{
    const RestartCommand command = RestartCommand::forApplication(
        QStringLiteral("/nonexistent/folder/Orvelle"), {QStringLiteral("Orvelle")});
    QVERIFY(!command.startDetached());
}

QTEST_GUILESS_MAIN(tst_restartcommand)
#include "tst_restartcommand.moc"
