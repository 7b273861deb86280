/*
 * Each reader looks up one key and returns the fallback unless the JSON value has exactly the
 * expected type. Integer readers go through wholeNumber, which accepts only finite, integral
 * numbers within the target range. The job-level helpers build on those readers to give the
 * processing length, the output kinds, the thread count and whether the output names are allowed.
 */
#include "WorkerRequest.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

namespace ovworker::WorkerRequest {
namespace {

// The whole number a JSON number stands for, when it is one within [low, high].
bool wholeNumber(const QJsonValue& value, double low, double high, double& result)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // NaN and infinities fail isfinite, and 2.5 fails the trunc check; 3e10 fails the range check
    // for int.
    if (!std::isfinite(number) || std::trunc(number) != number || number < low || number > high)
        return false;
    result = number;
    return true;
}

} // namespace

QString readString(const QJsonObject& request, const QString& key, const QString& fallback)
{
    const QJsonValue value = request.value(key);
    return value.isString() ? value.toString() : fallback;
}

bool readBool(const QJsonObject& request, const QString& key, bool fallback)
{
    const QJsonValue value = request.value(key);
    return value.isBool() ? value.toBool() : fallback;
}

int readInt(const QJsonObject& request, const QString& key, int fallback)
{
    double number = 0;
    // Both int bounds are exact as doubles, so the cast below stays in range.
    if (!wholeNumber(request.value(key), std::numeric_limits<int>::min(),
                     std::numeric_limits<int>::max(), number))
        return fallback;
    return static_cast<int>(number);
}

qint64 readInt64(const QJsonObject& request, const QString& key, qint64 fallback)
{
    // 2^63 itself is a double that does not fit; the largest double below it does.
    constexpr double kLimit = 9223372036854774784.0;
    double number = 0;
    if (!wholeNumber(request.value(key), -kLimit, kLimit, number))
        return fallback;
    // The bound lies below 2^63, so the cast cannot overflow.
    return static_cast<qint64>(number);
}

qint64 durationMs(const QJsonObject& request)
{
    const QJsonValue value = request.value(QStringLiteral("durationMs"));
    if (!value.isDouble())
        return 0;
    // Example: 2.5 gives 3 and -2.5 gives -3. A non-number or out-of-range value gives 0, not a
    // fallback.
    const double rounded = std::round(value.toDouble()); // halves away from zero
    constexpr double kLimit = 9223372036854774784.0;
    if (!std::isfinite(rounded) || rounded > kLimit || rounded < -kLimit)
        return 0;
    return static_cast<qint64>(rounded);
}

qint64 processingMs(const QJsonObject& request, qint64 durationMs)
{
    const qint64 preview = readInt64(request, QStringLiteral("previewDurationMs"), 0);
    // Example: with durationMs 180000, a preview of 30000 gives 30000; 200000, 0 or a missing
    // value gives 180000.
    return preview >= 1 && preview <= durationMs ? preview : durationMs;
}

QStringList outputKinds(const QJsonObject& request)
{
    const QString type = readString(request, QStringLiteral("outputType"), QStringLiteral("both"));
    if (type == QLatin1String("both"))
        return {QStringLiteral("vocals"), QStringLiteral("instrumental")};
    // Any other text is passed on unchecked; hasKnownOutputNames is the check.
    return {type};
}

int numThreads(const QJsonObject& request)
{
    // Example: 8 gives 4, 0 gives 1, and 2.5 counts as missing, giving 4.
    return qBound(1, readInt(request, QStringLiteral("numThreads"), 4), 4);
}

bool hasKnownOutputNames(const QJsonObject& request)
{
    static const QStringList types{QStringLiteral("vocals"), QStringLiteral("instrumental"),
                                   QStringLiteral("both")};
    static const QStringList formats{QStringLiteral("MP3"), QStringLiteral("WAV"),
                                     QStringLiteral("M4A"), QStringLiteral("AAC"),
                                     QStringLiteral("FLAC"), QStringLiteral("OGG")};
    const QString type = readString(request, QStringLiteral("outputType"), QStringLiteral("both"));
    const QString format = readString(request, QStringLiteral("format"), QStringLiteral("MP3"));
    // ASCII only: a ligature such as U+FB02 upper-cases to "FL" but would stay in the
    // lower-cased extension.
    for (const QChar c : format) {
        if (c.unicode() > 0x7F)
            return false;
    }
    // The type must match exactly in case ("Vocals" fails), while the format is compared
    // upper-cased ("flac" passes).
    return types.contains(type) && formats.contains(format.toUpper());
}

} // namespace ovworker::WorkerRequest
