#pragma once

#include "WaveformData.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class tst_WaveformGenerator;

namespace ov {

class FfmpegLocator;

// Computes the peak overview of a media file: ffmpeg decodes it to mono 16-bit samples at
// 8 kHz on standard output, and the samples are folded into per-bucket minimum and maximum
// as they arrive, so no sample is kept. Runs its own ffmpeg child, outside the shared queue.
// A run that generate() or cancel() ends was asked to end: it emits nothing. Every other run
// ends with exactly one of generated(), foundNoAudio() or failed(), also when ffmpeg cannot
// be started.
class WaveformGenerator : public QObject
{
    Q_OBJECT

public:
    // The locator is not owned and must outlive the generator.
    explicit WaveformGenerator(FfmpegLocator* locator, QObject* parent = nullptr);
    ~WaveformGenerator() override;

    // Replaces a run that still goes on (waiting up to 500 ms for its child to end).
    // `durationMs` lays out the buckets; audio beyond it piles into the last bucket.
    void generate(const QString& path, qint64 durationMs, int buckets);
    // Kills a running child and waits up to 500 ms for it; does nothing when idle.
    void cancel();
    bool isRunning() const;

    // The decode command line for `path`, the path made absolute and clean.
    static QStringList decodeArguments(const QString& path);
    // 100 or more buckets as asked, yet never more than the 8 samples per millisecond that
    // `durationMs` announces (at least 1).
    static int bucketCountFor(qint64 durationMs, int buckets);
    // The bucket of sample `sample`; samples beyond `expectedSamples` go to the last bucket.
    static int bucketOf(qint64 sample, int bucketCount, qint64 expectedSamples);

signals:
    void generated(const ov::WaveformData& data);
    void failed(const QString& message);
    // ffmpeg read the file to its end and decoded not a single sample: the file holds no
    // audio (a WAV file with its header only, an empty track).
    void foundNoAudio();
    // 0.0 at the start of a run, then about every per cent, 1.0 just before generated().
    void progressChanged(double progress);

private:
    friend class ::tst_WaveformGenerator;

    void consumePcm(QByteArray bytes);
    void finish(int exitCode, QProcess::ExitStatus status);
    void onErrorOccurred(QProcess::ProcessError error);
    // Ends the child of the current run without reporting it.
    void stopRun();

    FfmpegLocator* locator = nullptr;
    QProcess process;
    QByteArray pendingByte;
    QByteArray stderrBuffer;
    QList<qint16> bucketMinimums;
    QList<qint16> bucketMaximums;
    QList<bool> bucketFilled;
    qint64 durationMs = 0;
    qint64 expectedSamples = 1;
    qint64 samplesRead = 0;
    int requestedBuckets = 100;
    int bucketCount = 1;
    int lastProgressPermille = -1;
    // Set while a run that was asked to end is being stopped, so its end stays silent.
    bool stopping = false;
    // Whether the current run still owes its one terminal signal.
    bool active = false;
};

} // namespace ov
