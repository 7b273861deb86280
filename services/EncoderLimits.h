#pragma once

#include <QPair>
#include <QString>

namespace ov {

// What ffmpeg's encoders accept, so that the command builders can keep every option a page
// offers within it instead of letting ffmpeg fail.
namespace EncoderLimits {

// libopus: at most 256 kbit/s for each channel.
int opusMaximumKbps(int channels);

// libmp3lame and wmav2 refuse sample rates above this.
constexpr int kMp3MaximumSampleRate = 48000;

// libvorbis in bit-rate mode: the (minimum, maximum) kbit/s it accepts at `sampleRate` with
// `channels` channels. A rate below 1 counts as 44100 Hz; rates outside 8..48 kHz, where it
// accepts no bit rate, take the nearest end; beyond two channels the mono range scales with
// the count, since each channel is then coded on its own.
QPair<int, int> vorbisBitrateRange(int sampleRate, int channels);

// The only sample rate libopus encodes at.
constexpr int kOpusSampleRate = 48000;

// Lossless formats (WAV, FLAC, AIFF; any letter case) take no bit rate.
bool isLossless(const QString& format);
// Formats whose sample rate the user does not choose (OPUS).
bool hasFixedSampleRate(const QString& format);

// The sample rate to ask the encoder for ("-ar"), or 0 to keep the source's. `requested`
// is the user's choice (0 = same as source), `sourceRate` the source's (0 = unknown):
// OPUS always 48000, MP3 and WMA never above 48000, OGG within 8000..48000, anything else as
// requested.
int encodableSampleRate(const QString& format, int requested, int sourceRate);
// The bit rate to ask the encoder for, in kbit/s, kept within what it accepts at that
// output sample rate (0 = unknown, taken as 44100) and channel count: OPUS at most 256 per
// channel, OGG (bit-rate mode) within the libvorbis range; others unchanged.
int encodableBitrateKbps(const QString& format, int kbps, int sampleRate, int channels);
// The channel count to ask the encoder for ("-ac"), or 0 to keep the source's: libopus
// refuses several of ffmpeg's surround layouts ("Invalid channel layout 5.1(side)"), so
// OPUS beyond stereo is downmixed to stereo.
int encodableChannels(const QString& format, int sourceChannels);

} // namespace EncoderLimits
} // namespace ov
