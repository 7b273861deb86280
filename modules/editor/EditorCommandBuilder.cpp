/*
 * Turns an EditorJob into ffmpeg arguments. renderedPieces picks the pieces, and filterGraph gives
 * each a chain on the input's audio, labelled s0, s1 and so on, joining several with concat. build
 * then wraps the graph with the input, the output mapping, the encoder limits and progress output.
 */
#include "EditorCommandBuilder.h"

#include "EditRanges.h"
#include "EncoderLimits.h"
#include "FileUtils.h"
#include "OutputFiles.h"

namespace ov {

namespace {

QString seconds(qint64 ms)
{
    // e.g. 1500 ms gives 1.500; QString::number ignores the locale, so the decimal point is always
    // a dot.
    return QString::number(double(ms) / 1000.0, 'f', 3);
}

QString fixed(double value)
{
    return QString::number(value, 'f', 3);
}

EditorSegment sourcePiece(qint64 startMs, qint64 endMs)
{
    EditorSegment piece;
    piece.startMs = startMs;
    piece.endMs = endMs;
    return piece;
}

EditList renderedPieces(const EditorOptions& options)
{
    // Without an edit list the range itself is the one piece.
    const EditList given = options.segments.isEmpty()
        ? EditList{sourcePiece(options.rangeStartMs, options.rangeEndMs)}
        : options.segments;
    EditList kept;
    for (const EditorSegment& piece : given) {
        if (piece.lengthMs() >= 1)
            kept.append(piece);
    }
    // Pieces under 1 ms are dropped; if none is left, a 1 ms piece at the range start takes their
    // place, so the graph never lacks a chain.
    if (kept.isEmpty())
        kept.append(sourcePiece(options.rangeStartMs,
                                std::max(options.rangeEndMs, options.rangeStartMs + 1)));
    return kept;
}

const AudioStreamInfo* firstAudioStream(const MediaInfo& media)
{
    // Only the first audio stream is looked at; null when there is none.
    return media.audioStreams.isEmpty() ? nullptr : &media.audioStreams.first();
}

} // namespace

QString EditorCommandBuilder::filterGraph(const EditorJob& job, QString* outputLabel)
{
    const EditList pieces = renderedPieces(job.options);
    QStringList parts;
    for (int j = 0; j < pieces.size(); ++j) {
        const EditorSegment& piece = pieces.at(j);
        // The source's audio may begin after 0 (video containers): its gap is filled with
        // silence first, so the ranges are cut on the timeline the probe and the player use.
        QStringList filters = {QStringLiteral("aresample=async=1:first_pts=0")};
        if (piece.silence) {
            const QString duration = seconds(piece.silenceDurationMs);
            // A silence is 1 ms of the input, silenced with volume=0, then padded and cut to its
            // duration.
            filters << QStringLiteral("atrim=start=0:end=0.001")
                    << QStringLiteral("asetpts=PTS-STARTPTS") << QStringLiteral("volume=0")
                    << QStringLiteral("apad=pad_dur=%1").arg(duration)
                    << QStringLiteral("atrim=duration=%1").arg(duration);
        } else {
            // asetpts restarts each trimmed piece at 0, so its fades below count from the piece's
            // own start.
            filters << QStringLiteral("atrim=start=%1:end=%2")
                           .arg(seconds(piece.startMs), seconds(piece.endMs))
                    << QStringLiteral("asetpts=PTS-STARTPTS");
        }
        if (!EditorValues::isUnityVolume(piece.volume))
            filters << QStringLiteral("volume=%1").arg(fixed(piece.volume));
        if (piece.fadeInSeconds > 0.0)
            filters << QStringLiteral("afade=t=in:st=0:d=%1").arg(fixed(piece.fadeInSeconds));
        // e.g. a 3000 ms piece with a 1.0 s fade-out gets afade=t=out:st=2.000:d=1.000; a fade
        // longer than the piece starts at 0.
        if (piece.fadeOutSeconds > 0.0) {
            const double length = double(piece.lengthMs()) / 1000.0;
            filters << QStringLiteral("afade=t=out:st=%1:d=%2")
                           .arg(fixed(std::max(length - piece.fadeOutSeconds, 0.0)),
                                fixed(piece.fadeOutSeconds));
        }
        parts << QStringLiteral("[0:a]%1[s%2]").arg(filters.join(QLatin1Char(','))).arg(j);
    }
    QString label = QStringLiteral("s0");
    // e.g. three pieces add [s0][s1][s2]concat=n=3:v=0:a=1[cat]; a single piece is mapped as s0
    // directly.
    if (pieces.size() > 1) {
        QString inputs;
        for (int j = 0; j < pieces.size(); ++j)
            inputs += QStringLiteral("[s%1]").arg(j);
        parts << QStringLiteral("%1concat=n=%2:v=0:a=1[cat]").arg(inputs).arg(pieces.size());
        label = QStringLiteral("cat");
    }
    if (outputLabel)
        *outputLabel = label;
    return parts.join(QLatin1Char(';'));
}

QStringList EditorCommandBuilder::build(const EditorJob& job)
{
    const EditorOptions& options = job.options;
    QString label;
    const QString graph = filterGraph(job, &label);

    // -n makes ffmpeg refuse an existing output rather than overwrite it; -vn drops any video, and
    // -map takes only the graph's output.
    QStringList arguments = {
        QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
        options.overwrite ? QStringLiteral("-y") : QStringLiteral("-n"),
        QStringLiteral("-i"), OutputFiles::absoluteClean(job.media.path),
        QStringLiteral("-vn"),
        QStringLiteral("-filter_complex"), graph,
        QStringLiteral("-map"), QStringLiteral("[%1]").arg(label),
        QStringLiteral("-c:a"), FileUtils::codecForFormat(options.format),
    };

    const AudioStreamInfo* stream = firstAudioStream(job.media);
    // Without an audio stream, rate and channels count as 0, as does a negative rate.
    const int sourceRate = stream ? std::max(stream->sampleRate, 0) : 0;
    const int sourceChannels = stream ? stream->channels : 0;
    const int channels = EncoderLimits::encodableChannels(options.format, sourceChannels);
    // -ac and -ar are passed only when the limits give a positive value.
    if (channels > 0)
        arguments << QStringLiteral("-ac") << QString::number(channels);
    const int sampleRate = EncoderLimits::encodableSampleRate(options.format, 0, sourceRate);
    if (sampleRate > 0)
        arguments << QStringLiteral("-ar") << QString::number(sampleRate);
    // Lossless formats get no bitrate. The others get one fitted to the format and to the output's
    // rate and channels, which fall back to the source's when -ar or -ac is left out.
    if (!EncoderLimits::isLossless(options.format)) {
        const int outputChannels = channels > 0 ? channels : sourceChannels;
        const int kbps = EncoderLimits::encodableBitrateKbps(
            options.format, options.bitrateKbps, sampleRate > 0 ? sampleRate : sourceRate,
            outputChannels);
        arguments << QStringLiteral("-b:a") << QStringLiteral("%1k").arg(kbps);
    }
    // -progress pipe:1 writes progress lines to standard output, and -nostats drops the periodic
    // stats line.
    arguments << QStringLiteral("-progress") << QStringLiteral("pipe:1")
              << QStringLiteral("-nostats") << OutputFiles::absoluteClean(job.outputPath);
    return arguments;
}

qint64 EditorCommandBuilder::expectedDurationMs(const EditorJob& job)
{
    const qint64 total = totalLength(job.options.segments);
    // An empty list, or one whose pieces sum to 0, falls back to the range length.
    if (job.options.segments.isEmpty() || total < 1)
        return job.options.rangeEndMs - job.options.rangeStartMs;
    return total;
}

} // namespace ov
