#pragma once

#include <QByteArray>
#include <QString>

namespace ov {

// How ffmpeg's standard error is read where a run is judged, by the main program and by the
// vocal worker alike.
namespace FfmpegErrors {

// Whether ffmpeg's standard error says its output `outputPath` could not be written,
// whatever its exit status: ffmpeg 5.1 exits 0 with a cut-off file when a full disk or a
// file-size limit stops it at the trailer. Only ffmpeg's own error lines about the output
// count, told by how they start: "av_interleaved_write_frame(): <cause>" (also after a
// "[<muxer> @ 0x...] " context), "Error writing trailer of <outputPath>: <cause>", "Error
// closing file <outputPath>: <cause>", "<outputPath>: <cause>", and the "Error ..." lines of
// later versions in an output's context ("[out#0/mp3 @ 0x...] ", "[aost#0:0 @ 0x...] "). The
// input's path, tags and stream listing never count, whatever words they hold.
bool reportsWriteFailure(const QByteArray& standardError, const QString& outputPath);

} // namespace FfmpegErrors
} // namespace ov
