#pragma once

#include "CompressorItem.h"
#include "CompressorOptions.h"

#include <QPair>
#include <QString>

namespace ov {

// Bit-rate limits of the Compressor's encoders and the per-file estimates built on them.
// The command builder clamps with the same functions, so what a row shows is what ffmpeg
// is given. Translated texts use the "QObject" context.

// (minimum, maximum) in kbit/s that the encoder of `format` (upper-cased, not trimmed)
// accepts at `sampleRate` Hz with `channels` channels. A rate below 1 is unknown; a channel
// count below 1 is taken as stereo.
QPair<int, int> supportedBitrateRange(const QString& format, int sampleRate, int channels);

// The largest rate at or below `kbps` that the encoder uses as given. libmp3lame snaps any
// other rate to the nearest entry of its table, which may lie above the request; the other
// encoders take the rate as it is.
int encoderBitrateAtOrBelow(const QString& format, int sampleRate, int kbps);

// The sample rate the encoder will run at: 48000 for OPUS, else the requested rate, else the
// source's (libmp3lame at most 48000); 0 when neither is known.
int compressorOutputSampleRate(const CompressorItem& item, const CompressorOptions& options);
// The channel count of the output: the requested one, else the source's (0 when unknown).
int compressorOutputChannels(const CompressorItem& item, const CompressorOptions& options);

// Sets the item's bitrateKbps, estimatedBytes, bitrateLimited and limitNote for the options.
void applyCompressionEstimate(CompressorItem& item, const CompressorOptions& options);

// Nearest integer, halves away from zero; values beyond the type's range are clamped first.
int compressorRoundToInt(double value);
qint64 compressorRoundToInt64(double value);

} // namespace ov
