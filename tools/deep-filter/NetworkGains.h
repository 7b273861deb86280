#pragma once

#include "NoiseNetwork.h"

#include <QString>

#include <memory>
#include <vector>

// What the network makes of each channel of a file, gathered in a first pass over it: every
// 10 ms, the gain of each band and the probability that a voice is there. The spectral
// estimator then reads it at the times and frequencies of its own frames.
namespace ov::deepfilter {

class NetworkTrack
{
public:
    explicit NetworkTrack(const NoiseNetwork::BandEdges& edges = {}) : edges(edges) {}
    // One frame's result; `windowPower`: the mean power of the samples it belongs to.
    void append(const float* bandGains, float voiceProbability, double windowPower);
    qint64 frameCount() const { return qint64(voices.size()); }
    // The band gains and the voice probability at `seconds` into the file, between the
    // network's frames by linear interpolation; false when the track is empty.
    bool at(double seconds, float* bandGains, float* voiceProbability) const;
    // The highest voice probability of the frames whose centres lie from `from` to `to`
    // seconds (the nearest frame when none does), leaving out the frames in which the
    // network was still settling; -1 when it was settling in all of them.
    float loudestVoice(double from, double to) const;
    // The mean voice probability of the frames whose centres lie from `from` to `to` seconds
    // (the nearest frame when none does).
    float meanVoice(double from, double to) const;
    const NoiseNetwork::BandEdges& bandEdges() const { return edges; }
    // Whether the network hears noise here: a fair share of the sound is what it takes
    // away with no voice near. Decides, where digital silence between the words leaves no
    // steady noise to learn, whether there is noise at all or the speech is clean.
    bool hearsNoise() const;

private:
    NoiseNetwork::BandEdges edges;
    qint64 soundWindows = 0;
    qint64 noiseWindows = 0;
    // Frames since the file's sound began, and for each frame whether the network was still
    // settling in it.
    qint64 framesOfSound = 0;
    std::vector<bool> settling;
    // Stored as 16-bit fractions: a few bytes per 10 ms, far less than the samples they
    // come from.
    std::vector<quint16> gains;
    std::vector<quint16> voices;
};

// Resamples to the network's 48 kHz: a windowed-sinc interpolator whose pass band ends below
// the lower of the two Nyquist frequencies. Output sample j lies at input position
// j * inRate / 48000, so nothing is delayed.
class Resampler
{
public:
    Resampler(int inRate, int outRate);
    void push(const float* samples, size_t count, std::vector<float>* output);
    // Pushes the silence that lets every sample up to the input's end out.
    void finish(std::vector<float>* output);

private:
    double step;           // input samples per output sample
    double cutoff;         // of the input's Nyquist frequency
    int halfWidth;         // kernel half-width in input samples
    int phases;
    std::vector<float> kernel; // (2 * halfWidth + 1) taps for each of `phases` + 1 offsets
    std::vector<float> history;
    long long historyStart = 0; // input index of history[0]
    long long produced = 0;     // output samples so far
    long long received = 0;     // input samples so far
    bool passThrough = false;
};

// Runs the network over every channel of a file handed in blocks of interleaved samples.
class NetworkAnalyser
{
public:
    // The network runs for rates from kLowestRate up: below it there is no voice band to
    // judge. False with *error when it cannot run; deep-filter then does without it.
    static constexpr int kLowestRate = 8000;
    bool start(int channels, int sampleRate, QString* error);
    void add(const std::vector<double>& interleaved);
    // The tracks, one per channel; empty when the network failed on the way.
    std::vector<NetworkTrack> finish();

private:
    void run(int channel, const std::vector<float>& resampled);

    NoiseNetwork network;
    int channels = 0;
    bool failed = false;
    std::vector<std::unique_ptr<Resampler>> resamplers;
    std::vector<std::vector<float>> pending; // 48 kHz samples short of a whole frame
    struct FramePowers
    {
        double last = 0.0;
        double beforeLast = 0.0;
    };
    std::vector<FramePowers> framePowers;
    std::vector<NetworkTrack> tracks;
    std::vector<float> channelSamples;
    std::vector<float> resampled;
};

} // namespace ov::deepfilter
