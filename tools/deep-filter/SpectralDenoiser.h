#pragma once

#include "NetworkGains.h"

#include <memory>
#include <optional>
#include <vector>

// The noise remover behind deep-filter, for one channel:
// - a short-time spectrum: sqrt-Hann frames of 24 ms overlapping by three quarters, which
//   add back to the input exactly where nothing is changed;
// - per frequency bin, a noise power estimate that starts from the learned noise and follows
//   it while passing over speech (MMSE noise tracking with speech presence probability,
//   Gerkmann and Hendriks 2012);
// - per bin, the log-spectral amplitude gain of Ephraim and Malah with a decision-directed a
//   priori SNR, weighted by the probability that speech is there (Cohen's OM-LSA), down to
//   the floor the caller sets;
// - per frame, a speech detector (Sohn's mean log likelihood ratio) with a short look-ahead
//   and a hangover: frames with no speech near them go down to the floor whole, so what is
//   left of the noise between words does not flicker; in the frames only the hangover keeps
//   (the end of a word), a bin's gain may fall but not rise, nor stay above what the frame's
//   own SNR gives, so the noise after a word is not let through on the estimator's memory
//   of it;
// - optionally (the --pf post-filter), a downward expander on the output that takes away
//   what stays below the noise's level: the noise a frame holding the edge of a word lets
//   through with it;
// - with the trained network's view of the channel (NetworkGains.h): a frame holds speech
//   only where the network hears a voice near it too, and in each bin the network's gain
//   takes over where it is low, unless the estimator is sure of the bin (well above the
//   noise, and not at a sudden onset). The estimator keeps the detail it has at high SNR and
//   on steady noise; the network takes what the estimator cannot follow: clicks, rain, a
//   tremolo, noise at low SNR;
// - frames of digital silence leave every estimate as it was.
namespace ov::deepfilter {

class FftwTransform;

struct DenoiserSettings
{
    int sampleRate = 48000;
    // The least gain per frequency (linear): 10^(-attenuation limit / 20).
    double gainFloor = 0.0;
    // Follow the spectral gain by a downward expander that takes away what is left below
    // the noise's level (the noise let through at the edges of words).
    bool postFilter = false;
    // true: each output sample lines up with its input sample (the STFT's latency is taken
    // out); false: the output is late by latencySamples(), as a streaming filter's would be.
    bool compensateDelay = true;
    // The noise it starts from was learned from stretches of noise: the estimate never falls
    // below the floor learned with it (LearnedNoise::floor()).
    bool learnedIsNoise = false;
    // What the network made of this channel (not owned; null: the estimator alone).
    const NetworkTrack* network = nullptr;
};

// Where the noise tracker stands: per bin, the noise power estimate and the smoothed speech
// presence it follows the noise with. It takes nothing else from the frames than their power
// spectrum, and is the only estimate that may take long to follow a change (a rise of the
// noise's level, tens of seconds); every other lives some hundred milliseconds.
struct NoiseTrack
{
    std::vector<double> noise;
    std::vector<double> presenceMean;
};

class SpectralDenoiser
{
public:
    // `noisePower`: the noise's mean power per frequency bin (frameLength / 2 + 1 values,
    // as LearnedNoise measures it), the estimate's starting point; `noiseFloor`: the least
    // the estimate may fall to where settings.learnedIsNoise (empty: half of `noisePower`).
    SpectralDenoiser(const DenoiserSettings& settings, const std::vector<double>& noisePower,
                     const std::vector<double>& noiseFloor = {});
    ~SpectralDenoiser();
    SpectralDenoiser(const SpectralDenoiser&) = delete;
    SpectralDenoiser& operator=(const SpectralDenoiser&) = delete;

    // A frame whose every sample is below this (-100 dBFS) is digital silence.
    static constexpr double kSilentSample = 1e-5;

    static int frameLength(int sampleRate);
    static int hopLength(int sampleRate) { return frameLength(sampleRate) / 4; }
    static int latencySamples(int sampleRate) { return frameLength(sampleRate) - hopLength(sampleRate); }

    // Starts at frame `frame` of the channel instead of at its start, as a denoiser that ran
    // from the start would be there but for what it learned on the way (a piece of a long
    // file, after a warm-up whose output is thrown away). `history`: the frameLength -
    // hopLength samples before input sample frame * hopLength (those before the file's start
    // are 0), the first input pushed after it; `soundBefore`: whether the channel had a sample
    // at or above digital silence before the history. Before the first push only.
    void resumeAt(long long frame, const double* history, bool soundBefore);
    // The input position of the first sample of frame `frame`'s history (see resumeAt).
    static long long historyStart(long long frame, int sampleRate);
    // From now on only follows the noise (push() hands nothing out): a cheap pass over a
    // channel that finds where the tracker stands at each piece's start.
    void trackOnly();
    // The tracker's state before the next frame, and a state to go on from (the one a pass
    // from the start had there). Before the first push, with resumeAt().
    NoiseTrack noiseTrack() const;
    void setNoiseTrack(const NoiseTrack& track);
    // Takes input samples and appends to *output every output sample that is complete.
    void push(const double* samples, size_t count, std::vector<double>* output);
    // The index in the whole output of the next sample handed out.
    long long nextOutputIndex() const;
    // Whether the network's view could not be read (its gains, from a temporary file).
    bool networkFailed() const;
    // Feeds silence after the input until `total` output samples have come out in all.
    void finish(long long total, std::vector<double>* output);

private:
    struct State;
    void processFrame(std::vector<double>* output);
    // Updates the noise tracker from the frame's power.
    void trackNoise();
    // Updates the estimates from the frame's power and sets each bin's log gain; the frame's
    // mean log likelihood ratio of speech.
    double estimate(double logFloor);
    // The network's log gain per bin for the frame being finished, and its say on whether
    // the frame holds speech (lowering *speech); false without the network.
    bool networkView(double logFloor, double* speech);
    void postFilter(double thresholdPower, double floor, std::vector<double>* output);
    // Hands out complete samples, less those still to drop for the delay compensation.
    void handOut(const double* samples, size_t count, std::vector<double>* output);

    std::unique_ptr<State> state;
};

// The noise learned from pieces of a file, for one channel: the mean power per frequency bin
// of the frames (stepped by hopLength) that start within each piece (one frame, zero-padded,
// for a piece shorter than a frame), and the floor the estimate never falls below.
class LearnedNoise
{
public:
    explicit LearnedNoise(int sampleRate);
    ~LearnedNoise();
    LearnedNoise(const LearnedNoise&) = delete;
    LearnedNoise& operator=(const LearnedNoise&) = delete;

    // The samples of one piece, in as many calls as it takes; endPiece() after its last.
    void add(const double* samples, size_t count);
    void endPiece();
    std::vector<double> mean() const;
    // Per bin, 3 dB below the mean, or 6 dB below the mean of the loudest quarter second of
    // any piece where that is higher. A music bed or a babble changes from one quarter second
    // to the next (a chord, a voice), and a mean over all of it lies far below what each
    // quarter second holds; the tracker, which takes such noise for speech, would let the
    // estimate sink there.
    std::vector<double> floor() const;

private:
    int length;
    int hop;
    int chunkFrames; // frames in a quarter second
    std::vector<double> window;
    std::unique_ptr<FftwTransform> fft;
    std::vector<double> sum;
    std::vector<double> chunk;
    std::vector<double> loudestChunk;
    long long frames = 0;
    // The piece being added: its samples from the next frame's start on, the frames taken
    // from it, and those in the quarter second being summed.
    std::vector<double> pending;
    long long pieceFrames = 0;
    int inChunk = 0;

    void takeFrame(const double* samples, size_t count);
};

} // namespace ov::deepfilter
