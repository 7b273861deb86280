#pragma once

#include <QPair>

namespace ov {

// What ffmpeg's encoders accept, so that the command builders can keep every option a page
// offers within it instead of letting ffmpeg fail.
namespace EncoderLimits {

// libopus: at most 256 kbit/s for each channel.
int opusMaximumKbps(int channels);

// libmp3lame refuses sample rates above this.
constexpr int kMp3MaximumSampleRate = 48000;

// libvorbis in bit-rate mode: the (minimum, maximum) kbit/s it accepts at `sampleRate` with
// `channels` channels. A rate below 1 counts as 44100 Hz; rates outside 8..48 kHz, where it
// accepts no bit rate, take the nearest end; beyond two channels the mono range scales with
// the count, since each channel is then coded on its own.
QPair<int, int> vorbisBitrateRange(int sampleRate, int channels);

} // namespace EncoderLimits
} // namespace ov
