#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace ovworker {

// Strict readers of the request object: a value of another JSON type than the key takes
// counts as missing and gives the default.
namespace WorkerRequest {

QString readString(const QJsonObject& request, const QString& key, const QString& fallback);
// Only JSON true or false; the number 1 is not true.
bool readBool(const QJsonObject& request, const QString& key, bool fallback);
// A whole number within the signed 32-bit range; 2.5 or 3e10 counts as missing.
int readInt(const QJsonObject& request, const QString& key, int fallback);
// A whole number within the signed 64-bit range.
qint64 readInt64(const QJsonObject& request, const QString& key, qint64 fallback);

// "durationMs": any JSON number, rounded to the nearest millisecond, halves away from zero.
qint64 durationMs(const QJsonObject& request);
// "previewDurationMs" when it lies from 1 to `durationMs`, else `durationMs`.
qint64 processingMs(const QJsonObject& request, qint64 durationMs);
// "outputType" exactly "both" gives "vocals" then "instrumental"; any other text is the only
// kind; missing gives both.
QStringList outputKinds(const QJsonObject& request);
// "numThreads" (default 4) limited to 1..4.
int numThreads(const QJsonObject& request);

// Output file names are built from "outputType" and "format": only the types "vocals",
// "instrumental" and "both" and the formats MP3, WAV, M4A, AAC, FLAC and OGG (any letter
// case) may name a file. A request with anything else is not run at all.
bool hasKnownOutputNames(const QJsonObject& request);

} // namespace WorkerRequest
} // namespace ovworker
