#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace ovworker::test {

// One finished run of the worker program.
struct WorkerRun {
    bool finished = false;
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray standardOutput;
    QByteArray standardError;
    QList<QJsonObject> lines; // every standard output line that is a JSON object
    QStringList rawLines;
    QString waited; // why the wait gave up on it, when it did not finish

    QJsonObject last() const { return lines.isEmpty() ? QJsonObject() : lines.last(); }
    QList<QJsonObject> ofType(const QString& type) const;
    // How the run ended, its last lines and the end of its standard error: what a failed
    // check shows (QtTest cuts a long message, and the reason is at the end).
    QByteArray ending() const;
};

// How long a worker may show no sign of work (no line, no processor time in it or its
// children) before a test gives up on it and kills it: well inside the suites' time-outs.
inline constexpr int kWorkerIdleMs = 30000;

// Runs `program` with `input` written to its standard input (kept open, as the client does,
// unless `closeInput`) and waits for it to end while it works (see kWorkerIdleMs).
WorkerRun runWorker(const QString& program, const QByteArray& input, bool closeInput = false,
                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
WorkerRun runWorker(const QString& program, const QJsonObject& request);

QString builtWorker();
QString builtEngine();
QString builtModelsDir();

// A private copy of the installed layout (bin/OrvelleVocalWorker, bin/tools/, Resources/models/)
// that a test may break: the worker finds everything relative to its own executable.
class AppFolder
{
public:
    AppFolder();
    bool isValid() const { return m_valid; }
    QString worker() const;
    QString toolsDir() const;
    QString engine() const;
    QString vocalsModel() const;
    QString accompanimentModel() const;
    // Puts an executable shell script at `path`.
    static bool writeScript(const QString& path, const QByteArray& body);

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

// Live processes whose command line mentions every one of `texts` (children of a worker
// that work in a known folder).
int processesMentioning(const QStringList& texts);

} // namespace ovworker::test
