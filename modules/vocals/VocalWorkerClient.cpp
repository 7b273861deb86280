#include "VocalWorkerClient.h"

#include "ChildProcess.h"
#include "FileUtils.h"
#include "OutputFiles.h"
#include "RunOwner.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QSignalBlocker>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace ov {

namespace {

constexpr int kStartTimeoutMs = 3000;
// How long a worker asked to end may take to remove its work folder before it is killed.
constexpr int kWorkerGraceMs = 2000;
// A year: far beyond any song, and far inside what a 64-bit millisecond count holds.
constexpr qint64 kLongestDurationMs = 365LL * 24 * 60 * 60 * 1000;
const QString kWorkerFileName = QStringLiteral("OrvelleVocalWorker");

QString outputTypeWord(int outputType)
{
    if (outputType == 0)
        return QStringLiteral("vocals");
    if (outputType == 2)
        return QStringLiteral("both");
    return QStringLiteral("instrumental");
}

} // namespace

VocalWorkerClient::VocalWorkerClient(QObject* parent)
    : QObject(parent)
    , workerProgram(QDir(QCoreApplication::applicationDirPath()).filePath(kWorkerFileName))
{
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // The worker goes with the program, also when the program is killed; the worker's own
    // children go with the worker.
    dieWithProgram(process);
    connect(&process, &QProcess::readyReadStandardOutput, this, &VocalWorkerClient::readLines);
    connect(&process, &QProcess::finished, this, &VocalWorkerClient::onFinished);
    killTimer.setSingleShot(true);
    connect(&killTimer, &QTimer::timeout, this, [this] {
        if (process.state() != QProcess::NotRunning)
            process.kill();
    });
}

VocalWorkerClient::~VocalWorkerClient()
{
    // A worker still running goes with the client; nobody listens any more.
    process.disconnect(this);
    // Asked first, the worker removes its own work folder before it ends.
    endChild(process, kWorkerGraceMs);
    runTempDir.reset();
}

void VocalWorkerClient::setWorkerProgram(const QString& path)
{
    workerProgram = path;
}

bool VocalWorkerClient::isActive() const
{
    return process.state() != QProcess::NotRunning;
}

double VocalWorkerClient::clampProgress(double progress)
{
    if (std::isnan(progress))
        return 0.0;
    return std::clamp(progress, 0.0, 1.0);
}

qint64 VocalWorkerClient::clampDurationMs(double durationMs)
{
    // Converting a double outside the 64-bit range is undefined: bound it first.
    if (std::isnan(durationMs) || durationMs <= 0.0)
        return 0;
    if (durationMs >= static_cast<double>(kLongestDurationMs))
        return kLongestDurationMs;
    return static_cast<qint64>(std::trunc(durationMs));
}

int VocalWorkerClient::threadCountFor(int logicalProcessors)
{
    if (logicalProcessors <= 3)
        return 1;
    if (logicalProcessors <= 9)
        return logicalProcessors / 2;
    return 4;
}

QJsonObject VocalWorkerClient::requestFor(const VocalsJob& job, int logicalProcessors)
{
    const int bitrate = job.bitrateKbps >= 1
        ? job.bitrateKbps
        : FileUtils::automaticAudioBitrateKbps(job.media, job.format, 0);
    const int sampleRate = job.sampleRate >= 1 ? job.sampleRate
                                               : FileUtils::sourceAudioSampleRate(job.media, 0);
    QJsonObject request;
    // Every path a child program gets is absolute, so no name is read as an option.
    request.insert(QStringLiteral("input"), OutputFiles::absoluteClean(job.media.path));
    request.insert(QStringLiteral("outputFolder"), OutputFiles::absoluteClean(job.outputFolder));
    request.insert(QStringLiteral("baseName"), job.baseName);
    request.insert(QStringLiteral("format"), job.format);
    request.insert(QStringLiteral("bitrateKbps"), bitrate);
    request.insert(QStringLiteral("sampleRate"), sampleRate);
    request.insert(QStringLiteral("overwrite"), job.overwrite);
    request.insert(QStringLiteral("outputType"), outputTypeWord(job.outputType));
    request.insert(QStringLiteral("durationMs"), static_cast<double>(job.media.durationMs));
    request.insert(QStringLiteral("preview"), job.preview);
    request.insert(QStringLiteral("previewStartMs"), static_cast<double>(job.previewStartMs));
    request.insert(QStringLiteral("previewDurationMs"),
                   static_cast<double>(job.previewDurationMs));
    request.insert(QStringLiteral("numThreads"), threadCountFor(logicalProcessors));
    return request;
}

void VocalWorkerClient::start(const VocalsJob& job)
{
    if (process.state() != QProcess::NotRunning)
        return;
    cancelling = false;
    terminalReplySeen = false;
    buffer.clear();

    killTimer.stop();
    runTempDir = RunOwner::createWorkFolder(QStringLiteral("vocals"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (runTempDir->isValid())
        environment.insert(QStringLiteral("TMPDIR"), runTempDir->path());
    process.setProcessEnvironment(environment);
    process.setProgram(workerProgram);
    process.setArguments({});
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(kStartTimeoutMs)) {
        terminalReplySeen = true;
        // A worker still starting after the wait would never get its request: end it.
        if (process.state() != QProcess::NotRunning) {
            // Its end is this failure; nobody waits for it.
            const QSignalBlocker quiet(&process);
            endChild(process, 0);
        }
        runTempDir.reset();
        emit failed(notStartedText());
        return;
    }
    const QJsonObject request = requestFor(job, QThread::idealThreadCount());
    process.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
}

void VocalWorkerClient::cancel()
{
    if (process.state() == QProcess::NotRunning)
        return;
    cancelling = true;
    // Asked first, the worker removes what it wrote and puts back what it replaced; one
    // that has not ended after the grace time is killed.
    if (process.state() == QProcess::Running) {
        process.terminate();
        killTimer.start(kWorkerGraceMs);
    } else {
        process.kill();
    }
}

void VocalWorkerClient::readLines()
{
    buffer.append(process.readAllStandardOutput());
    while (!buffer.isEmpty()) {
        const int end = buffer.indexOf('\n');
        if (end < 0)
            break;
        const QByteArray line = buffer.left(end).trimmed();
        buffer.remove(0, end + 1);

        const QJsonObject reply = QJsonDocument::fromJson(line).object();
        const QString type = reply.value(QStringLiteral("type")).toString();
        if (type == QLatin1String("progress")) {
            // A worker asked to end may still report on its way out: not the job's progress.
            if (cancelling)
                continue;
            emit progressChanged(
                clampProgress(reply.value(QStringLiteral("progress")).toDouble(0.0)),
                reply.value(QStringLiteral("stage")).toString());
        } else if (type == QLatin1String("completed")) {
            terminalReplySeen = true;
            VocalsResult result;
            result.vocalsPath = reply.value(QStringLiteral("vocalsPath")).toString();
            result.instrumentalPath = reply.value(QStringLiteral("instrumentalPath")).toString();
            result.backend = reply.value(QStringLiteral("backend")).toString();
            result.preview = reply.value(QStringLiteral("preview")).toBool(false);
            result.durationMs =
                clampDurationMs(reply.value(QStringLiteral("durationMs")).toDouble(0.0));
            emit completed(result);
        } else if (type == QLatin1String("error")) {
            terminalReplySeen = true;
            // A worker asked to end says so as an error; the run ends as cancelled.
            if (!cancelling)
                emit failed(reply.value(QStringLiteral("message")).toString());
        }
    }
}

QString VocalWorkerClient::notStartedText()
{
    return tr("Unable to start %1").arg(kWorkerFileName);
}

QString VocalWorkerClient::runTempPath() const
{
    return runTempDir ? runTempDir->path() : QString();
}

void VocalWorkerClient::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    killTimer.stop();
    runTempDir.reset();
    // A worker that ends without a final reply has not delivered its files, whatever its
    // exit status says.
    Q_UNUSED(exitCode)
    Q_UNUSED(exitStatus)
    if (cancelling)
        emit cancelled();
    else if (!terminalReplySeen)
        emit failed(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    // A handler above may have started the next run already: then this end is not its.
    if (process.state() == QProcess::NotRunning)
        emit workerEnded();
}

} // namespace ov
