#pragma once

#include "OutputTarget.h"
#include "WorkerCommands.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace ovworker {

// The one separation job of a worker run: prepares the requested range of the source as a
// 44.1 kHz stereo mixture, separates it chunk by chunk with the separation engine, joins the
// chunks with cross-fades, encodes the requested stems and reports every step as one JSON
// line on standard output. One child at a time, each started from the previous one's end.
// Ends by asking the event loop to exit: 0 after the completed line, 3 after the error line.
// Every stem is encoded to a temporary file beside its output, and put in place only after
// every stem is encoded. A failed job leaves the output folder as it was: the stems it put in
// place and its temporary files go, the files they replaced come back, and a file that
// another program put under a free output name meanwhile stays (the job then fails with
// "Another file took the name ..."). A worker asked to end (SIGTERM, SIGINT, SIGHUP: stop())
// ends its child and fails the same way, so it leaves nothing behind either.
class WorkerServer : public QObject
{
    Q_OBJECT

public:
    enum Stage {
        Idle = 0,
        Preparing = 1,
        ExtractingChunk = 2,
        SeparatingChunk = 3,
        JoiningVocals = 4,
        JoiningInstrumental = 5,
        Encoding = 6,
    };

    explicit WorkerServer(QJsonObject request, QObject* parent = nullptr);
    ~WorkerServer() override;

public slots:
    // Called once from the event loop.
    void start();
    // The worker was asked to end by `signalNumber`: the running child is ended and the job
    // fails as after any other failure. Nothing happens once the job has ended.
    void stop(int signalNumber);

private slots:
    void readProgress();
    void processFinished(int exitCode, QProcess::ExitStatus status);
    // A child that never started sends no finished signal: the job ends here instead.
    void processErrorOccurred(QProcess::ProcessError error);

private:
    void startPrepare();
    void startNextChunk();
    void startChunkExtraction();
    void startChunkSeparation();
    void startStitching(bool vocals);
    void startNextJoinStep();
    void beginOutputEncoding();
    void startNextEncoding();
    void finishCompleted();
    void fail(const QString& message);

    void buildChunkPlan();
    QString separatorPath() const;
    QString vocalsModelPath() const;
    QString accompanimentModelPath() const;
    QString ffmpegPath() const;
    QString outputPath(const QString& kind) const;

    void send(const QJsonObject& message);
    void sendProgress(double fraction, const QString& stageText);
    QString stageLabel() const;
    // The overall fraction for the current stage when it is `stageFraction` done.
    double overallFraction(double stageFraction) const;
    void startChild(const QString& program, const QStringList& arguments);
    // Failures found before any work starts; empty when the request can run.
    QString outputProblem() const;
    // After an ffmpeg step that exited with 0: the reason it still failed, or empty.
    QString emptyOutputProblem(const QByteArray& standardError) const;
    // The fraction of the current step done when ffmpeg has written `ms` of its output.
    double stepFraction(qint64 ms) const;

    QJsonObject request;
    QProcess process;
    QByteArray lineBuffer;
    QStringList outputKinds;
    QTemporaryDir tempDir;
    int stage = Idle;
    int encodeIndex = -1;
    int chunkIndex = -1;
    qint64 durationMs = 0;
    qint64 processingMs = 0;
    QString mixturePath;
    QString vocalsStemPath;
    QString instrumentalStemPath;
    QString vocalsOutputPath;
    QString instrumentalOutputPath;
    QList<qint64> chunkStartsMs;
    QList<qint64> chunkLengthsMs;
    QStringList chunkInputPaths;
    QStringList chunkVocalsPaths;
    QStringList chunkInstrumentalPaths;
    // Every output of the job, in the order of outputKinds, as found when the job started.
    QList<OutputTarget> outputs;
    bool ended = false;
    // Length of the prepared mixture as decoded; the chunks are planned over it.
    qint64 mixtureMs = 0;
    // The last "out_time_us" of the running ffmpeg; -1 before it wrote one.
    qint64 lastOutTimeUs = -1;
    // The joins of the stem being joined, the one running, and how much of their combined
    // output the finished ones wrote.
    QList<JoinStep> joinSteps;
    int joinStepIndex = -1;
    qint64 joinDoneMs = 0;
    qint64 joinTotalMs = 0;
    QSet<QString> joinIntermediates;
    int joinGroupSize = WorkerCommands::kJoinGroupSize;
};

} // namespace ovworker
