/*
 * Runs the worker program as a child process and collects what it printed, and builds a throw-away
 * copy of the installed layout. runWorker writes the request to standard input, waits while the
 * worker shows activity, and kills it if it stalls. It then parses each output line into a
 * WorkerRun, which ofType, last and ending read. AppFolder fills a temporary directory with the
 * built worker, models and an engine link, and processesMentioning counts matching processes
 * through /proc.
 */
#include "WorkerHarness.h"

#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>

namespace ovworker::test {

QList<QJsonObject> WorkerRun::ofType(const QString& type) const
{
    QList<QJsonObject> result;
    // A line without "type" reads as an empty string, so it is kept only when type is empty.
    for (const QJsonObject& line : lines)
        if (line.value(QStringLiteral("type")).toString() == type)
            result.append(line);
    return result;
}

WorkerRun runWorker(const QString& program, const QByteArray& input, bool closeInput,
                    const QProcessEnvironment& environment)
{
    WorkerRun run;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, {});
    // A program that does not start within 10 s gives the default run: not finished, exit code -1,
    // CrashExit.
    if (!process.waitForStarted(10000))
        return run;
    process.write(input);
    if (closeInput)
        process.closeWriteChannel();
    // A worker on a loaded machine may take several times as long as alone: it fails when
    // it stopped moving (no line, no processor time in it or its ffmpeg and engine).
    run.finished = ov::test::finishes(process, kWorkerIdleMs, &run.waited);
    // A killed run still has its status and output collected, so ending() can show what it printed
    // before it stalled.
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.standardOutput = process.readAllStandardOutput();
    run.standardError = process.readAllStandardError();
    // Every non-empty line goes into rawLines, but only a line that parses as a JSON object also
    // goes into lines, so log text or broken JSON shows only through ending().
    const QList<QByteArray> rawLines = run.standardOutput.split('\n');
    for (const QByteArray& raw : rawLines) {
        if (raw.isEmpty())
            continue;
        run.rawLines.append(QString::fromUtf8(raw));
        const QJsonDocument document = QJsonDocument::fromJson(raw);
        if (document.isObject())
            run.lines.append(document.object());
    }
    return run;
}

QByteArray WorkerRun::ending() const
{
    QByteArray text = "finished " + QByteArray(finished ? "yes" : "no (" + waited.toUtf8() + ")") + ", exit code "
                      + QByteArray::number(exitCode)
                      + (exitStatus == QProcess::CrashExit ? " (crashed)" : "") + "\n";
    // This shows at most the last three raw lines; the max with 0 keeps the start at 0 when fewer
    // were printed.
    for (qsizetype i = std::max<qsizetype>(0, rawLines.size() - 3); i < rawLines.size(); ++i)
        text += rawLines.at(i).toUtf8() + '\n';
    return text + "standard error: " + standardError.right(600);
}

WorkerRun runWorker(const QString& program, const QJsonObject& request)
{
    // Compact JSON keeps the request on one line, the newline ends it, and standard input stays
    // open.
    return runWorker(program, QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
}

QString builtWorker()
{
    return QStringLiteral(OV_WORKER_PROGRAM);
}

QString builtEngine()
{
    return QStringLiteral(OV_ENGINE_PROGRAM);
}

QString builtModelsDir()
{
    return QStringLiteral(OV_MODELS_DIR);
}

AppFolder::AppFolder()
{
    const QDir root(m_dir.path());
    const QString modelsDir = root.filePath(QStringLiteral("Resources/models/ov-separation-v1"));
    // The && chain stops at the first step that fails and leaves m_valid false. The engine is a
    // symbolic link to the built one, not a copy.
    m_valid = m_dir.isValid() && root.mkpath(QStringLiteral("bin/tools")) && root.mkpath(modelsDir)
              && QFile::copy(builtWorker(), worker())
              && QFile::link(builtEngine(), engine())
              && QFile::copy(QDir(builtModelsDir()).filePath(QStringLiteral("vocals.fp16.onnx")),
                             vocalsModel())
              && QFile::copy(
                  QDir(builtModelsDir()).filePath(QStringLiteral("accompaniment.fp16.onnx")),
                  accompanimentModel());
}

QString AppFolder::worker() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("bin/OrvelleVocalWorker"));
}

QString AppFolder::toolsDir() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("bin/tools"));
}

QString AppFolder::engine() const
{
    return QDir(toolsDir()).filePath(QStringLiteral("OrvelleSeparationEngine"));
}

QString AppFolder::vocalsModel() const
{
    return QDir(m_dir.path())
        .filePath(QStringLiteral("Resources/models/ov-separation-v1/vocals.fp16.onnx"));
}

QString AppFolder::accompanimentModel() const
{
    return QDir(m_dir.path())
        .filePath(QStringLiteral("Resources/models/ov-separation-v1/accompaniment.fp16.onnx"));
}

bool AppFolder::writeScript(const QString& path, const QByteArray& body)
{
    // When path is the engine link, removing it first makes the script a new file, so the write
    // does not go through the link into the built engine.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\n" + body);
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                               | QFile::ReadGroup | QFile::ExeGroup);
}

int processesMentioning(const QStringList& texts)
{
    int count = 0;
    // Only numeric entries under /proc are processes. A process that exits during the scan fails
    // to open and is skipped.
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool isPid = false;
        entry.toInt(&isPid);
        if (!isPid)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = cmdline.readAll();
        // cmdline holds the arguments separated by NUL bytes, and contains() searches across them.
        // An empty cmdline never counts, and an empty texts list counts every process that has a
        // non-empty one.
        bool all = !line.isEmpty();
        for (const QString& text : texts)
            all = all && line.contains(text.toLocal8Bit());
        if (all)
            ++count;
    }
    return count;
}

} // namespace ovworker::test
