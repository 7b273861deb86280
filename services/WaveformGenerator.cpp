#include "WaveformGenerator.h"

#include "ChildProcess.h"

#include "FfmpegLocator.h"
#include "OutputFiles.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

namespace ov {

namespace {

constexpr int kMinimumBuckets = 100;
constexpr qint64 kSamplesPerMs = 8; // 8000 Hz
constexpr int kProgressStepPermille = 10;
constexpr float kSampleScale = 1.0f / 32768.0f;

// The first sample that falls into `bucket`: ceil(bucket × expected / count).
qint64 firstSampleOf(int bucket, int bucketCount, qint64 expectedSamples)
{
    return (qint64(bucket) * expectedSamples + bucketCount - 1) / bucketCount;
}

} // namespace

WaveformGenerator::WaveformGenerator(FfmpegLocator* locator, QObject* parent)
    : QObject(parent)
    , locator(locator)
{
    process.setProcessChannelMode(QProcess::SeparateChannels);
    dieWithProgram(process);
    connect(&process, &QProcess::readyReadStandardOutput, this, [this] {
        const QByteArray bytes = process.readAllStandardOutput();
        // Samples of a run that is being stopped belong to no one.
        if (!stopping)
            consumePcm(bytes);
    });
    connect(&process, &QProcess::readyReadStandardError, this,
            [this] { stderrBuffer.append(process.readAllStandardError()); });
    connect(&process, &QProcess::finished, this, &WaveformGenerator::finish);
    connect(&process, &QProcess::errorOccurred, this, &WaveformGenerator::onErrorOccurred);
}

WaveformGenerator::~WaveformGenerator()
{
    // The embedded child outlives this body: nothing it reports may reach a half-destroyed
    // generator, and it must not be left running for QProcess to complain about.
    disconnect(&process, nullptr, this, nullptr);
    endChild(process);
}

QStringList WaveformGenerator::decodeArguments(const QString& path)
{
    // An absolute path is never read as an option ("-x.mp4") or a protocol ("pipe:1").
    const QString input = OutputFiles::absoluteClean(path);
    // "-filter_size 16" halves the resampler's work (the default is 32): the peaks it gives
    // differ from a full-length filter's by well under a pixel of any waveform view, and
    // the decode then costs little more than ffmpeg's bare decode. "-flush_packets 0" lets
    // ffmpeg fill its 32 KiB output buffer before each write, instead of writing every
    // decoded packet of a few hundred bytes: a hundred times fewer writes for ffmpeg and
    // fewer, larger reads for us.
    return {
        QStringLiteral("-v"), QStringLiteral("error"),
        QStringLiteral("-i"), input,
        QStringLiteral("-vn"),
        QStringLiteral("-ac"), QStringLiteral("1"),
        QStringLiteral("-ar"), QStringLiteral("8000"),
        QStringLiteral("-filter_size"), QStringLiteral("16"),
        QStringLiteral("-flush_packets"), QStringLiteral("0"),
        QStringLiteral("-f"), QStringLiteral("s16le"),
        QStringLiteral("pipe:1"),
    };
}

int WaveformGenerator::bucketCountFor(qint64 durationMs, int buckets)
{
    const qint64 expected = std::max<qint64>(1, durationMs * kSamplesPerMs);
    const int requested = std::max(buckets, kMinimumBuckets);
    return int(std::min<qint64>({qint64(requested), expected,
                                 qint64(std::numeric_limits<int>::max())}));
}

int WaveformGenerator::bucketOf(qint64 sample, int bucketCount, qint64 expectedSamples)
{
    const qint64 bucket = sample * bucketCount / expectedSamples;
    return int(std::clamp<qint64>(bucket, 0, bucketCount - 1));
}

bool WaveformGenerator::isRunning() const
{
    return process.state() != QProcess::NotRunning;
}

void WaveformGenerator::generate(const QString& path, qint64 durationMs, int buckets)
{
    stopRun();

    pendingByte.clear();
    stderrBuffer.clear();
    this->durationMs = durationMs;
    expectedSamples = std::max<qint64>(1, durationMs * kSamplesPerMs);
    requestedBuckets = std::max(buckets, kMinimumBuckets);
    bucketCount = bucketCountFor(durationMs, buckets);
    bucketMinimums.fill(std::numeric_limits<qint16>::max(), bucketCount);
    bucketMaximums.fill(std::numeric_limits<qint16>::min(), bucketCount);
    bucketFilled.fill(false, bucketCount);
    samplesRead = 0;
    lastProgressPermille = -1;

    active = true;
    emit progressChanged(0.0);
    if (process.state() != QProcess::NotRunning) {
        // The killed child of the previous run has not ended within the wait; the shared
        // process object cannot take a new run before it has.
        active = false;
        emit failed(tr("The previous waveform run is still ending. Please try again."));
        return;
    }
    process.setProgram(locator->ffmpegPath());
    process.setArguments(decodeArguments(path));
    process.start(QIODevice::ReadWrite);
}

void WaveformGenerator::cancel()
{
    stopRun();
}

void WaveformGenerator::stopRun()
{
    active = false;
    if (process.state() == QProcess::NotRunning)
        return;
    stopping = true;
    endChild(process, 0);
    // A child that has not ended yet keeps `stopping`, so its late end stays silent too.
    if (process.state() == QProcess::NotRunning)
        stopping = false;
}

void WaveformGenerator::consumePcm(QByteArray bytes)
{
    if (bytes.isEmpty())
        return;
    if (!pendingByte.isEmpty()) {
        bytes.prepend(pendingByte);
        pendingByte.clear();
    }
    if (bytes.size() % 2 != 0) {
        pendingByte = bytes.right(1);
        bytes.chop(1);
    }

    const qint64 count = bytes.size() / 2;
    const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
    qint64 sample = samplesRead;
    int bucket = bucketOf(sample, bucketCount, expectedSamples);
    // Buckets change only at their first sample; the division runs once per bucket, not
    // once per sample.
    qint64 nextBoundary = bucket + 1 < bucketCount
        ? firstSampleOf(bucket + 1, bucketCount, expectedSamples)
        : std::numeric_limits<qint64>::max();
    qint16 low = bucketMinimums.at(bucket);
    qint16 high = bucketMaximums.at(bucket);
    bool filled = bucketFilled.at(bucket);

    for (qint64 i = 0; i < count; ++i, ++sample) {
        if (sample >= nextBoundary) {
            bucketMinimums[bucket] = low;
            bucketMaximums[bucket] = high;
            bucketFilled[bucket] = filled;
            bucket = bucketOf(sample, bucketCount, expectedSamples);
            nextBoundary = bucket + 1 < bucketCount
                ? firstSampleOf(bucket + 1, bucketCount, expectedSamples)
                : std::numeric_limits<qint64>::max();
            low = bucketMinimums.at(bucket);
            high = bucketMaximums.at(bucket);
            filled = bucketFilled.at(bucket);
        }
        const qint16 value = qFromLittleEndian<qint16>(data + 2 * i);
        low = std::min(low, value);
        high = std::max(high, value);
        filled = true;
    }
    bucketMinimums[bucket] = low;
    bucketMaximums[bucket] = high;
    bucketFilled[bucket] = filled;
    samplesRead += count;

    const qint64 permille = samplesRead * 1000 / expectedSamples;
    const int clamped = int(std::clamp<qint64>(permille, 0, 1000));
    if (permille >= 1000 || clamped - lastProgressPermille >= kProgressStepPermille) {
        lastProgressPermille = clamped;
        emit progressChanged(clamped / 1000.0);
    }
}

void WaveformGenerator::finish(int exitCode, QProcess::ExitStatus status)
{
    if (stopping) {
        // The end of a run that generate() or cancel() stopped: its caller asked for it.
        stopping = false;
        return;
    }
    consumePcm(process.readAllStandardOutput());
    stderrBuffer.append(process.readAllStandardError());
    if (!active)
        return;
    active = false;

    if (exitCode != 0 || status != QProcess::NormalExit) {
        emit failed(QString::fromLocal8Bit(stderrBuffer).trimmed());
        return;
    }
    if (samplesRead == 0) {
        emit foundNoAudio();
        return;
    }

    WaveformData data;
    data.durationMs = durationMs;
    data.minimums.reserve(bucketCount);
    data.maximums.reserve(bucketCount);
    for (int i = 0; i < bucketCount; ++i) {
        const bool filled = bucketFilled.at(i);
        data.minimums.append(filled ? float(bucketMinimums.at(i)) * kSampleScale : 0.0f);
        data.maximums.append(filled ? float(bucketMaximums.at(i)) * kSampleScale : 0.0f);
    }
    emit progressChanged(1.0);
    emit generated(data);
}

void WaveformGenerator::onErrorOccurred(QProcess::ProcessError error)
{
    // Other errors are followed by finished(); a start failure is not.
    if (error != QProcess::FailedToStart || stopping || !active)
        return;
    active = false;
    emit failed(tr("Unable to start FFmpeg: %1").arg(process.errorString()));
}

} // namespace ov
