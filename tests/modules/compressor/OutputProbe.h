/*
 * Runs ffprobe once, when constructed, on the given file and keeps the JSON array of its streams.
 * The accessors read only the first stream. If the probe does not finish in time, prints no JSON,
 * or finds no streams, the array stays empty and every accessor gives empty text or zero.
 */
#pragma once

#include "TestMedia.h"
#include "TestWait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

namespace ov::test {

// What ffprobe says about the streams of an output file, read independently of the code
// under test.
struct OutputProbe
{
    QJsonArray streams;

    explicit OutputProbe(const QString& path)
    {
        QProcess probe;
        probe.start(TestMedia::ffprobeProgram(),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                     QStringLiteral("stream=codec_name,codec_type,channels,sample_rate,bit_rate"),
                     QStringLiteral("-of"), QStringLiteral("json"), path});
        // If the probe does not finish, streams is left empty rather than filled from partial
        // output.
        if (ov::test::finishes(probe, 30000))
            streams = QJsonDocument::fromJson(probe.readAllStandardOutput())
                          .object()
                          .value(QStringLiteral("streams"))
                          .toArray();
    }

    int count() const { return int(streams.size()); }
    QJsonObject first() const { return streams.isEmpty() ? QJsonObject() : streams.first().toObject(); }
    QString codec() const { return first().value(QStringLiteral("codec_name")).toString(); }
    QString type() const { return first().value(QStringLiteral("codec_type")).toString(); }
    int channels() const { return first().value(QStringLiteral("channels")).toInt(); }
    // ffprobe's JSON gives sample_rate and bit_rate as strings, so they are read as text and then
    // converted; channels comes as a number.
    int sampleRate() const { return first().value(QStringLiteral("sample_rate")).toString().toInt(); }
    int bitRate() const { return first().value(QStringLiteral("bit_rate")).toString().toInt(); }
};

} // namespace ov::test
