#include "NetworkGains.h"

#include <algorithm>
#include <cmath>

namespace ov::deepfilter {

namespace {

constexpr double kFraction = 65535.0;
// Noise the network hears: windows of sound (above -100 dBFS) in which it hears no voice
// and takes most of what is there, at a level above -70 dBFS; at least a tenth of the sound
// and a tenth of a second. Clean speech whose pauses are digital silence has a few such
// windows at the edges of words (at most 4 % over the voices of the denoising benchmark),
// speech between keyboard clicks a quarter and more.
constexpr double kSoundPower = 1e-10;
constexpr double kHeardPower = 1e-7;
constexpr float kNoVoice = 0.3f;
constexpr double kMostlyRemoved = 0.4;
constexpr double kNoiseShare = 0.1;
constexpr qint64 kLeastNoiseWindows = 10;
// The network's voice probability means little for the first tenth of a second of the file's
// sound (from its start, or from the end of a silent lead-in), while its recurrent state
// settles: noise with a pitch of its own (mains hum and its harmonics) sounds to it like a
// voice there, and the frames would keep the noise as words.
constexpr qint64 kSettlingFrames = 10;
// The resampler's pass band ends this far below the lower Nyquist frequency; its kernel
// spans this many zero crossings on either side.
constexpr double kPassBand = 0.92;
constexpr int kZeroCrossings = 16;
constexpr int kPhases = 256;

quint16 toFraction(float value)
{
    return quint16(std::lround(std::clamp(double(value), 0.0, 1.0) * kFraction));
}

// The network's frames are kFrameSeconds apart; the gains of frame n belong to the 20 ms
// window that ended with frame n - 1, centred at kFirstCentreSeconds + n * kFrameSeconds.
constexpr double kFrameSeconds = double(NoiseNetwork::kFrameSamples) / NoiseNetwork::kSampleRate;
constexpr double kFirstCentreSeconds =
    double(NoiseNetwork::kFrameSamples - NoiseNetwork::kDelaySamples) / NoiseNetwork::kSampleRate;

} // namespace

void NetworkTrack::append(const float* bandGains, float voiceProbability, double windowPower)
{
    double mean = 0.0;
    for (int b = 0; b < NoiseNetwork::kBands; ++b) {
        gains.push_back(toFraction(bandGains[b]));
        mean += bandGains[b];
    }
    mean /= NoiseNetwork::kBands;
    voices.push_back(toFraction(voiceProbability));
    if (framesOfSound > 0 || windowPower > kSoundPower)
        ++framesOfSound;
    settling.push_back(framesOfSound <= kSettlingFrames);
    if (windowPower > kSoundPower) {
        ++soundWindows;
        if (windowPower > kHeardPower && voiceProbability < kNoVoice && mean < kMostlyRemoved)
            ++noiseWindows;
    }
}

bool NetworkTrack::hearsNoise() const
{
    return noiseWindows >= kLeastNoiseWindows && double(noiseWindows) >= kNoiseShare * double(soundWindows);
}

bool NetworkTrack::at(double seconds, float* bandGains, float* voiceProbability) const
{
    const qint64 count = frameCount();
    if (count == 0)
        return false;
    // Frame 0's window ends before the file starts; the earliest that means anything is
    // frame 1 (in a track of more than one frame).
    const double earliest = count > 1 ? 1.0 : 0.0;
    const double position = std::clamp((seconds - kFirstCentreSeconds) / kFrameSeconds, earliest, double(count - 1));
    const qint64 first = std::min<qint64>(qint64(position), count - 1);
    const qint64 second = std::min<qint64>(first + 1, count - 1);
    const double part = position - double(first);
    const auto blend = [part](quint16 a, quint16 b) {
        return float(((1.0 - part) * a + part * b) / kFraction);
    };
    for (int b = 0; b < NoiseNetwork::kBands; ++b) {
        bandGains[b] = blend(gains[size_t(first * NoiseNetwork::kBands + b)],
                             gains[size_t(second * NoiseNetwork::kBands + b)]);
    }
    *voiceProbability = blend(voices[size_t(first)], voices[size_t(second)]);
    return true;
}

float NetworkTrack::loudestVoice(double from, double to) const
{
    const qint64 count = frameCount();
    if (count < 2)
        return count == 1 && !settling.front() ? float(voices.front() / kFraction) : -1.0f;
    const auto frameAt = [count](double seconds) {
        return std::clamp<qint64>(qint64(std::lround((seconds - kFirstCentreSeconds) / kFrameSeconds)), 1, count - 1);
    };
    const qint64 first = frameAt(from);
    const qint64 last = std::max(first, frameAt(to));
    int loudest = -1;
    for (qint64 i = first; i <= last; ++i) {
        if (!settling[size_t(i)])
            loudest = std::max(loudest, int(voices[size_t(i)]));
    }
    return loudest < 0 ? -1.0f : float(loudest / kFraction);
}

float NetworkTrack::meanVoice(double from, double to) const
{
    const qint64 count = frameCount();
    if (count < 2)
        return count == 1 ? float(voices.front() / kFraction) : 0.0f;
    const auto frameAt = [count](double seconds) {
        return std::clamp<qint64>(qint64(std::lround((seconds - kFirstCentreSeconds) / kFrameSeconds)), 1, count - 1);
    };
    const qint64 first = frameAt(from);
    const qint64 last = std::max(first, frameAt(to));
    double sum = 0.0;
    for (qint64 i = first; i <= last; ++i)
        sum += voices[size_t(i)];
    return float(sum / double(last - first + 1) / kFraction);
}

Resampler::Resampler(int inRate, int outRate)
    : step(double(inRate) / outRate)
    , passThrough(inRate == outRate)
{
    cutoff = kPassBand * std::min(1.0, double(outRate) / inRate);
    halfWidth = int(std::ceil(kZeroCrossings / cutoff));
    phases = kPhases;
    const int taps = 2 * halfWidth;
    kernel.resize(size_t((phases + 1) * taps));
    // Tap m (from -halfWidth + 1 to halfWidth) of phase p weighs input sample i0 + m for an
    // output at i0 + p / phases: the sinc of that distance, Blackman-windowed.
    for (int p = 0; p <= phases; ++p) {
        const double offset = double(p) / phases;
        for (int m = -halfWidth + 1; m <= halfWidth; ++m) {
            const double t = offset - m;
            const double x = M_PI * cutoff * t;
            const double sinc = std::fabs(x) < 1e-12 ? 1.0 : std::sin(x) / x;
            const double u = t / halfWidth;
            const double window = std::fabs(u) >= 1.0 ? 0.0 : 0.42 + 0.5 * std::cos(M_PI * u) + 0.08 * std::cos(2.0 * M_PI * u);
            kernel[size_t(p * taps + m + halfWidth - 1)] = float(cutoff * sinc * window);
        }
    }
}

void Resampler::push(const float* samples, size_t count, std::vector<float>* output)
{
    if (passThrough) {
        output->insert(output->end(), samples, samples + count);
        return;
    }
    history.insert(history.end(), samples, samples + count);
    received += qint64(count);
    const int taps = 2 * halfWidth;
    const auto sampleAt = [this](long long index) {
        return index < historyStart ? 0.0f : history[size_t(index - historyStart)];
    };
    for (;;) {
        const double position = double(produced) * step;
        const long long base = (long long)std::floor(position);
        if (base + halfWidth >= received)
            break;
        const double phase = (position - double(base)) * phases;
        const int p = std::min(int(phase), phases - 1);
        const float part = float(phase - p);
        const float* low = kernel.data() + size_t(p * taps);
        const float* high = low + taps;
        float sum = 0.0f;
        for (int m = -halfWidth + 1; m <= halfWidth; ++m) {
            const size_t tap = size_t(m + halfWidth - 1);
            sum += sampleAt(base + m) * (low[tap] + part * (high[tap] - low[tap]));
        }
        output->push_back(sum);
        ++produced;
    }
    // Keep what the next outputs still reach back to.
    const long long keepFrom = (long long)std::floor(double(produced) * step) - halfWidth;
    if (keepFrom > historyStart) {
        const size_t drop = size_t(std::min<long long>(keepFrom - historyStart, (long long)history.size()));
        history.erase(history.begin(), history.begin() + std::ptrdiff_t(drop));
        historyStart += (long long)drop;
    }
}

void Resampler::finish(std::vector<float>* output)
{
    if (passThrough)
        return;
    const long long inputs = received;
    const long long wanted = (long long)std::ceil(double(inputs) / step);
    const std::vector<float> silence(size_t(halfWidth + 1), 0.0f);
    while (produced < wanted)
        push(silence.data(), silence.size(), output);
    const long long extra = produced - wanted;
    output->resize(output->size() - size_t(std::min<long long>(extra, (long long)output->size())));
    produced = wanted;
}

bool NetworkAnalyser::start(int channelCount, int sampleRate, QString* error)
{
    if (sampleRate < kLowestRate) {
        *error = QStringLiteral("the network does not work below %1 Hz").arg(kLowestRate);
        return false;
    }
    if (!network.start(channelCount, error))
        return false;
    channels = channelCount;
    for (int c = 0; c < channels; ++c)
        resamplers.push_back(std::make_unique<Resampler>(sampleRate, NoiseNetwork::kSampleRate));
    pending.assign(size_t(channels), {});
    framePowers.assign(size_t(channels), {});
    tracks.assign(size_t(channels), NetworkTrack(network.bandEdges()));
    return true;
}

void NetworkAnalyser::add(const std::vector<double>& interleaved)
{
    if (failed || channels == 0)
        return;
    const size_t frames = interleaved.size() / size_t(channels);
    for (int c = 0; c < channels; ++c) {
        channelSamples.resize(frames);
        for (size_t i = 0; i < frames; ++i)
            channelSamples[i] = float(interleaved[i * size_t(channels) + size_t(c)]);
        resampled.clear();
        resamplers[size_t(c)]->push(channelSamples.data(), frames, &resampled);
        run(c, resampled);
    }
}

void NetworkAnalyser::run(int channel, const std::vector<float>& samples)
{
    std::vector<float>& waiting = pending[size_t(channel)];
    waiting.insert(waiting.end(), samples.begin(), samples.end());
    float bandGains[NoiseNetwork::kBands];
    float voice = 0.0f;
    size_t used = 0;
    while (!failed && waiting.size() - used >= size_t(NoiseNetwork::kFrameSamples)) {
        if (!network.process(channel, waiting.data() + used, bandGains, &voice))
            failed = true;
        // The gains that come out belong to the window of the two frames before this one.
        FramePowers& powers = framePowers[size_t(channel)];
        if (!failed)
            tracks[size_t(channel)].append(bandGains, voice, 0.5 * (powers.last + powers.beforeLast));
        double power = 0.0;
        for (int i = 0; i < NoiseNetwork::kFrameSamples; ++i)
            power += double(waiting[used + size_t(i)]) * waiting[used + size_t(i)];
        powers.beforeLast = powers.last;
        powers.last = power / NoiseNetwork::kFrameSamples;
        used += size_t(NoiseNetwork::kFrameSamples);
    }
    waiting.erase(waiting.begin(), waiting.begin() + std::ptrdiff_t(used));
}

std::vector<NetworkTrack> NetworkAnalyser::finish()
{
    if (channels == 0)
        return {};
    for (int c = 0; c < channels && !failed; ++c) {
        resampled.clear();
        resamplers[size_t(c)]->finish(&resampled);
        // The last part frame filled with silence, and the frames after it whose call brings
        // out the gains of the last (they come kDelaySamples late).
        const size_t rest = (pending[size_t(c)].size() + resampled.size()) % size_t(NoiseNetwork::kFrameSamples);
        const size_t fill = (rest == 0 ? 0 : size_t(NoiseNetwork::kFrameSamples) - rest)
                            + size_t(NoiseNetwork::kDelaySamples);
        resampled.resize(resampled.size() + fill, 0.0f);
        run(c, resampled);
    }
    if (failed)
        return {};
    return std::move(tracks);
}

} // namespace ov::deepfilter
