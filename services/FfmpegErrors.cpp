#include "FfmpegErrors.h"

#include <QByteArrayView>

namespace ov::FfmpegErrors {

namespace {

// ffmpeg's own lines about an output it could not write. Each is told by where it starts:
// a line never starts this way for the input, whose path, tags and stream listing ffmpeg
// prints too (tags and streams indented, the path after "Input #0, <format>, from" or at
// the start of a line of its own, never after these words).
const char kPacketWriteFailure[] = "av_interleaved_write_frame(): ";
const char kTrailerFailure[] = "Error writing trailer of ";
const char kCloseFailure[] = "Error closing file ";

} // namespace

bool reportsWriteFailure(const QByteArray& standardError, const QString& outputPath)
{
    const QByteArray output = outputPath.toLocal8Bit();
    const QByteArray trailerFailure = QByteArray(kTrailerFailure) + output + ": ";
    const QByteArray closeFailure = QByteArray(kCloseFailure) + output + ": ";
    const QByteArray outputFailure = output + ": ";
    qsizetype start = 0;
    while (start < standardError.size()) {
        qsizetype end = start;
        while (end < standardError.size() && standardError.at(end) != '\n' && standardError.at(end) != '\r')
            ++end;
        const QByteArrayView line(standardError.constData() + start, end - start);
        start = end + 1;
        // ffmpeg 5.1 writes these with no context ("Error writing trailer of <output>: No space
        // left on device", and "<output>: <cause>" when the output cannot be opened).
        if (!output.isEmpty()
            && (line.startsWith(trailerFailure) || line.startsWith(closeFailure)
                || line.startsWith(outputFailure)))
            return true;
        // A packet that could not be written may come with its muxer's context; later
        // ffmpeg versions say "Error ..." in the context of the output file ("out#0/mp3") or
        // of one of its streams ("aost#0:0").
        QByteArrayView context;
        QByteArrayView message = line;
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf("] ");
            const qsizetype at = line.indexOf(" @ 0x");
            if (close < 0 || at < 0 || at > close)
                continue;
            context = line.sliced(1, at - 1);
            message = line.sliced(close + 2);
        }
        if (message.startsWith(kPacketWriteFailure))
            return true;
        const qsizetype hash = context.indexOf('#');
        const QByteArrayView owner = hash > 0 ? context.first(hash) : QByteArrayView();
        if (hash > 0 && (owner == "out" || owner.endsWith("ost")) && message.startsWith("Error "))
            return true;
    }
    return false;
}

} // namespace ov::FfmpegErrors
