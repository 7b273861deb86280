/*
 * Queues ffprobe requests and runs at most four children at once, each tracked in a hash from its
 * QProcess to its Request, where the child's standard output and error are collected. probe either
 * answers an unusable path through failLater or appends the request to the pending list.
 * startPendingRequests turns pending requests into children while slots remain, and every end path
 * calls it again. A finished child's JSON report becomes a MediaInfo through parse. parse keeps
 * only audio streams that have a usable channel count and a sample rate. The record is valid only
 * when the file exists and at least one such stream remains.
 */
#include "FfprobeService.h"

#include "ChildProcess.h"

#include "FfmpegLocator.h"
#include "OutputFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QUuid>

#include <cmath>
#include <limits>

namespace ov {

namespace {

// Seconds to milliseconds, half away from zero, truncated into 64 bits. Values that do not
// fit (infinite, NaN, beyond the 64-bit range) give 0 instead of undefined behaviour.
qint64 secondsToMs(double seconds)
{
    // For example, 1.2345 s gives 1234.5 + 0.5 = 1235.0, which truncates to 1235 ms; -0.0004 s
    // gives -0.9, which truncates to 0.
    const double product = seconds * 1000.0;
    const double rounded = product >= 0.0 ? product + 0.5 : product - 0.5;
    // 9.2e18 lies just below the largest 64-bit value (about 9.22e18), so the cast below stays in
    // range.
    if (!std::isfinite(rounded) || std::fabs(rounded) >= 9.2e18)
        return 0;
    return static_cast<qint64>(rounded);
}

// Longer than any real recording; such a figure comes from a damaged or crafted header and
// would overflow the arithmetic of waveforms and pages.
constexpr qint64 kLongestKnownDurationMs = 366LL * 24 * 60 * 60 * 1000;

// 0 (unknown) for a missing, non-positive or implausible duration.
qint64 durationMsOf(const QJsonValue& value)
{
    // ffprobe writes the duration as a JSON string such as "12.500000", which gives 12500 ms. A
    // numeric value reads as 0 here and is taken by the second try. A missing value gives 0 from
    // both.
    qint64 durationMs = secondsToMs(value.toString().toDouble());
    if (durationMs < 1)
        durationMs = secondsToMs(value.toDouble(0.0));
    // For example, a header claiming 400 days yields 0, unknown.
    return durationMs > kLongestKnownDurationMs ? 0 : durationMs;
}

// The encoders handle 1 to 255 channels; a stream outside that, or without a sample rate,
// is no audio any tool can use.
constexpr int kMaximumUsableChannels = 255;

// A JSON string holding a base-10 integer; anything else gives 0.
qint64 integerOf(const QJsonValue& value)
{
    // "128000" gives 128000. "N/A", or a value stored as a JSON number, gives 0.
    return value.toString().toLongLong(nullptr, 10);
}

// Folders, FIFOs, sockets and devices are never handed to ffprobe: a FIFO would block it
// forever. A missing path is handed over, so that ffprobe's own message reaches the caller.
bool isProbeable(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A missing path passes because exists() is false; an existing regular file passes through
    // isFile().
    return info.isFile() || !info.exists();
}

} // namespace

FfprobeService::FfprobeService(FfmpegLocator* locator, QObject* parent)
    : QObject(parent)
    , m_locator(locator)
{
}

FfprobeService::~FfprobeService()
{
    // Pending requests are dropped unanswered, and the hash is emptied before the children are
    // ended.
    m_pendingRequests.clear();
    const QList<QProcess*> processes = m_activeRequests.keys();
    m_activeRequests.clear();
    for (QProcess* process : processes) {
        // Disconnected first, so the finished and error slots never run while the service is being
        // destroyed.
        process->disconnect(this);
        endChild(*process);
    }
}

QString FfprobeService::probe(const QString& path)
{
    Request request;
    // The id exists before any check, so even a rejected path returns an id that the later
    // probeFailed carries.
    request.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    request.path = path;
    const QString id = request.id;

    if (!isProbeable(path)) {
        // Deferred, so the caller has the id in hand before the answer arrives.
        failLater(request, tr("No supported audio stream was found."));
        return id;
    }

    m_pendingRequests.append(request);
    startPendingRequests();
    return id;
}

void FfprobeService::startPendingRequests()
{
    // First in, first out. A request rejected here takes no slot, so the loop goes on to the next
    // one.
    while (m_activeRequests.size() < MaximumActiveRequests && !m_pendingRequests.isEmpty()) {
        const Request request = m_pendingRequests.takeFirst();
        // The path may have become a folder or a FIFO while it waited.
        if (!isProbeable(request.path)) {
            failLater(request, tr("No supported audio stream was found."));
            continue;
        }
        startRequest(request);
    }
}

void FfprobeService::startRequest(const Request& request)
{
    // A child of the service; each end path removes it from the hash and deletes it later.
    auto* process = new QProcess(this);
    m_activeRequests.insert(process, request);

    // Each read looks the request up again, so output of a child already removed from the hash is
    // not stored.
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process] {
        const auto it = m_activeRequests.find(process);
        if (it != m_activeRequests.end())
            it->standardOutput.append(process->readAllStandardOutput());
    });
    connect(process, &QProcess::readyReadStandardError, this, [this, process] {
        const auto it = m_activeRequests.find(process);
        if (it != m_activeRequests.end())
            it->standardError.append(process->readAllStandardError());
    });
    connect(process, &QProcess::errorOccurred, this,
            [this, process](QProcess::ProcessError error) {
                onProcessErrorOccurred(process, error);
            });
    connect(process, &QProcess::finished, this,
            [this, process](int exitCode, QProcess::ExitStatus exitStatus) {
                onProcessFinished(process, exitCode, exitStatus);
            });

    // Without a locator, the bare name is run from the search path.
    process->setProgram(m_locator ? m_locator->ffprobePath() : QStringLiteral("ffprobe"));
    // Only errors are logged, to standard error; the report of format and streams is JSON on
    // standard output, and the path goes last.
    process->setArguments({QStringLiteral("-v"), QStringLiteral("error"),
                           QStringLiteral("-print_format"), QStringLiteral("json"),
                           QStringLiteral("-show_format"), QStringLiteral("-show_streams"),
                           OutputFiles::absoluteClean(request.path)});
    process->setProcessChannelMode(QProcess::SeparateChannels);
    dieWithProgram(*process);
    process->start(QIODevice::ReadWrite);
}

void FfprobeService::onProcessErrorOccurred(QProcess* process, QProcess::ProcessError error)
{
    // Only a failed start is handled here; for other errors QProcess still emits finished.
    if (error != QProcess::FailedToStart)
        return;
    const auto it = m_activeRequests.find(process);
    if (it == m_activeRequests.end())
        return;
    // Copied before erase, since the iterator is invalid afterwards.
    const Request request = *it;
    m_activeRequests.erase(it);
    const QString message = tr("Unable to start FFprobe: %1").arg(process->errorString());
    process->deleteLater();
    // A start can fail inside start() itself (inside probe()); the answer and the next
    // start therefore wait for the event loop.
    failLater(request, message);
}

void FfprobeService::onProcessFinished(QProcess* process, int exitCode,
                                       QProcess::ExitStatus exitStatus)
{
    const auto it = m_activeRequests.find(process);
    if (it == m_activeRequests.end())
        return;
    Request request = *it;
    m_activeRequests.erase(it);
    // Output still unread when the child ended is collected here, because the read lambdas no
    // longer find the erased entry.
    request.standardOutput.append(process->readAllStandardOutput());
    request.standardError.append(process->readAllStandardError());
    process->deleteLater();

    // On failure the message is ffprobe's own standard error, trimmed, and may be empty.
    if (exitCode != 0 || exitStatus != QProcess::NormalExit) {
        emit probeFailed(request.id, request.path,
                         QString::fromLocal8Bit(request.standardError).trimmed());
    } else {
        QString error;
        const MediaInfo info = parse(request.path, request.standardOutput, &error);
        if (info.valid)
            emit probeFinished(request.id, info);
        else
            emit probeFailed(request.id, request.path, error);
    }

    // The slot freed above goes to the oldest pending request.
    startPendingRequests();
}

void FfprobeService::failLater(const Request& request, const QString& message)
{
    const QString id = request.id;
    const QString path = request.path;
    // Id, path and message are captured by value because the request may be a temporary that is
    // gone when the queued call runs.
    QMetaObject::invokeMethod(
        this,
        [this, id, path, message] {
            emit probeFailed(id, path, message);
            startPendingRequests();
        },
        Qt::QueuedConnection);
}

MediaInfo FfprobeService::parse(const QString& path, const QByteArray& json, QString* error) const
{
    MediaInfo info;
    info.path = path;
    const QFileInfo fileInfo(path);
    info.fileName = fileInfo.fileName();
    // Sized from the file system; a positive container size from the report replaces it below.
    info.sizeBytes = fileInfo.size();

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // A parse error gives its own text; valid JSON that is not an object, such as an array, gets
    // the usual "no audio stream" message.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        // A report that parses but is no object has no parse error to show.
        info.errorMessage = parseError.error != QJsonParseError::NoError
                                ? parseError.errorString()
                                : tr("No supported audio stream was found.");
        if (error)
            *error = info.errorMessage;
        return info;
    }
    const QJsonObject root = document.object();

    const QJsonObject format = root.value(QLatin1String("format")).toObject();
    info.formatName = format.value(QLatin1String("format_name")).toString();
    info.durationMs = durationMsOf(format.value(QLatin1String("duration")));
    info.bitRate = integerOf(format.value(QLatin1String("bit_rate")));
    const qint64 containerSize = integerOf(format.value(QLatin1String("size")));
    if (containerSize > 0)
        info.sizeBytes = containerSize;
    const QJsonObject formatTags = format.value(QLatin1String("tags")).toObject();
    // Format tags are stored under lower-cased keys and win over any stream tag of the same key.
    for (auto it = formatTags.constBegin(); it != formatTags.constEnd(); ++it)
        info.tags.insert(it.key().toLower(), it.value().toString());

    const QJsonArray streams = root.value(QLatin1String("streams")).toArray();
    int audioCounter = 0;
    for (const QJsonValue& streamValue : streams) {
        const QJsonObject stream = streamValue.toObject();
        const QString codecType = stream.value(QLatin1String("codec_type")).toString();
        if (codecType == QLatin1String("video")) {
            // Only the first video stream that has a nonzero width sets the picture size.
            if (info.width == 0) {
                info.width = stream.value(QLatin1String("width")).toInt(0);
                info.height = stream.value(QLatin1String("height")).toInt(0);
            }
        } else if (codecType == QLatin1String("audio")) {
            AudioStreamInfo audio;
            // -1 when the stream has no index.
            audio.index = stream.value(QLatin1String("index")).toInt(-1);
            audio.ordinal = audioCounter;
            audio.codecName = stream.value(QLatin1String("codec_name")).toString();
            audio.codecLongName = stream.value(QLatin1String("codec_long_name")).toString();
            const qint64 sampleRate = integerOf(stream.value(QLatin1String("sample_rate")));
            // Checked before narrowing, so a rate beyond int gives 0; a negative rate passes this
            // check but is rejected below.
            audio.sampleRate = sampleRate >= std::numeric_limits<int>::min()
                                       && sampleRate <= std::numeric_limits<int>::max()
                                   ? static_cast<int>(sampleRate)
                                   : 0;
            const QJsonValue channelsValue = stream.value(QLatin1String("channels"));
            // Accepted as string or number. For example, 2 gives 2 channels, while 0 or 300 gives
            // 0, unusable.
            const double channels = channelsValue.isString()
                ? channelsValue.toString().toDouble()
                : channelsValue.toDouble(0.0);
            audio.channels = channels >= 1 && channels <= kMaximumUsableChannels
                ? static_cast<int>(channels)
                : 0;
            audio.bitRate = integerOf(stream.value(QLatin1String("bit_rate")));
            audio.channelLayout = stream.value(QLatin1String("channel_layout")).toString();
            const QJsonObject streamTags = stream.value(QLatin1String("tags")).toObject();
            audio.language = streamTags.value(QLatin1String("language")).toString();
            audio.title = streamTags.value(QLatin1String("title")).toString();
            // The ordinal counts every audio stream, so "0:a:<ordinal>" still names this one.
            ++audioCounter;
            // A skipped stream still advanced audioCounter, so the ordinals of later streams stay
            // true.
            if (audio.channels < 1 || audio.sampleRate <= 0)
                continue;
            // Tags of usable audio streams only fill keys not already set by the format or an
            // earlier stream.
            for (auto it = streamTags.constBegin(); it != streamTags.constEnd(); ++it) {
                const QString key = it.key().toLower();
                if (!info.tags.contains(key))
                    info.tags.insert(key, it.value().toString());
            }
            info.audioStreams.append(audio);
        }
    }

    const QString protection =
        info.tags.value(QStringLiteral("asf_protection_type")).trimmed();
    // Protected when the protection type reads "DRM" in any case, or when both a key id and a
    // license URL tag are present.
    info.drmProtected = protection.compare(QLatin1String("drm"), Qt::CaseInsensitive) == 0
                        || (info.tags.contains(QStringLiteral("asf_key_id"))
                            && info.tags.contains(QStringLiteral("asf_license_url")));

    // A report about a file that no longer exists is invalid, even when it lists audio streams.
    info.valid = QFileInfo::exists(path) && !info.audioStreams.isEmpty();
    if (!info.valid)
        info.errorMessage = tr("No supported audio stream was found.");

    if (error)
        *error = info.errorMessage;
    return info;
}

} // namespace ov
