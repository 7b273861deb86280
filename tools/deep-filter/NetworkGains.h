#pragma once

#include "NoiseNetwork.h"

#include <QString>

#include <atomic>
#include <memory>
#include <vector>

// What the network makes of each channel of a file, gathered in a first pass over it: every
// 10 ms, the gain of each band and the probability that a voice is there. The spectral
// estimator then reads it at the times and frequencies of its own frames.
namespace ov::deepfilter {

// The band gains of every frame of every channel, as 16-bit fractions (64 bytes per channel
// every 10 ms: 23 MB per channel and hour), in a temporary file with no name, so a recording
// of any length is never held in memory. Reading and writing are safe from several threads
// at once, at different frames.
class GainStore
{
public:
    GainStore() = default;
    ~GainStore();
    GainStore(const GainStore&) = delete;
    GainStore& operator=(const GainStore&) = delete;

    // In `folder` (the output folder, which has to hold the output anyway: this is 6.4 KB a
    // second and channel, a fifteenth of 16-bit samples at 48 kHz); false with *error when no
    // file can be made there.
    bool open(const QString& folder, int channels, qint64 frames, QString* error);
    qint64 frameCount() const { return frames; }
    // `count` frames of kBands gains from `frame` on.
    bool write(int channel, qint64 frame, const quint16* gains, qint64 count);
    bool read(int channel, qint64 frame, quint16* gains, qint64 count) const;
    // Why the last read or write failed.
    QString errorString() const;

private:
    // Whether the frames lie in the store (errno-like EINVAL in lastError where not).
    bool holds(int channel, qint64 frame, qint64 count) const;

    int descriptor = -1;
    int channels = 0;
    qint64 frames = 0;
    mutable std::atomic<int> lastError{0};
};

class NetworkTrack
{
public:
    NetworkTrack() = default;
    // A track of `frames` frames whose gains are in `store` (channel `channel`).
    NetworkTrack(const NoiseNetwork::BandEdges& edges, qint64 frames, const GainStore* store, int channel);

    qint64 frameCount() const { return qint64(voices.size()); }
    const NoiseNetwork::BandEdges& bandEdges() const { return edges; }
    // The highest voice probability of the frames whose centres lie from `from` to `to`
    // seconds (the nearest frame when none does), leaving out the frames in which the
    // network was still settling; -1 when it was settling in all of them.
    float loudestVoice(double from, double to) const;
    // The mean voice probability of the frames whose centres lie from `from` to `to` seconds
    // (the nearest frame when none does).
    float meanVoice(double from, double to) const;
    // Whether the network hears noise here: a fair share of the sound is what it takes
    // away with no voice near. Decides, where digital silence between the words leaves no
    // steady noise to learn, whether there is noise at all or the speech is clean.
    bool hearsNoise() const;

    // Reads the gains back, frame after frame in order of time, for one reader at a time.
    class Reader
    {
    public:
        explicit Reader(const NetworkTrack& track) : track(track) {}
        // The band gains and the voice probability at `seconds` into the file, between the
        // network's frames by linear interpolation; false when the track is empty or its
        // gains cannot be read (failed() then says so).
        bool at(double seconds, float* bandGains, float* voiceProbability);
        bool failed() const { return readFailed; }

    private:
        const NetworkTrack& track;
        std::vector<quint16> cache; // the gains of frames [cacheFrom, cacheFrom + cached)
        qint64 cacheFrom = 0;
        qint64 cached = 0;
        bool readFailed = false;
    };

    // Filled in by the analysers: the voice probability of one frame (from several threads
    // at once, each at its own frames), and what a run over a stretch of the channel counted
    // (one thread at a time): windows with sound, windows of noise the network hears, and the
    // first frame with sound (-1: none).
    void setVoice(qint64 frame, float voiceProbability);
    void setBandEdges(const NoiseNetwork::BandEdges& bandEdges) { edges = bandEdges; }
    void addCounts(qint64 soundWindows, qint64 noiseWindows, qint64 firstSoundFrame);

private:
    bool settling(qint64 frame) const;

    NoiseNetwork::BandEdges edges{};
    const GainStore* store = nullptr;
    int channel = 0;
    qint64 soundWindows = 0;
    qint64 noiseWindows = 0;
    // The network's voice probability means little while its state settles at the start of
    // the file's sound: the first frame with sound, or -1.
    qint64 firstSoundFrame = -1;
    // Voice probabilities as 16-bit fractions: 200 bytes per second.
    std::vector<quint16> voices;
};

// Resamples to the network's 48 kHz: a windowed-sinc interpolator whose pass band ends below
// the lower of the two Nyquist frequencies. Output sample j lies at input position
// j * inRate / 48000, so nothing is delayed.
class Resampler
{
public:
    Resampler(int inRate, int outRate);
    // Starts at output sample `output` instead of 0; the input then starts at
    // firstInput(output). Each output sample is the one a resampler started at 0 makes.
    void startAt(long long output);
    long long firstInput(long long output) const;
    void push(const float* samples, size_t count, std::vector<float>* output);
    // Pushes the silence that lets every sample up to the input's end out.
    void finish(std::vector<float>* output);
    // How many output samples an input of `inputs` samples gives in all.
    long long outputCount(long long inputs) const;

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

// Runs the network over frames [fromFrame, toFrame) of one channel of a file, handed the
// channel's samples from inputStart() on; frames from warmUpFrame() on are run, and those
// before fromFrame only to settle the network's state. The gains go to the GainStore as
// they come, the voice probabilities to the channel's NetworkTrack; the counts are the
// caller's to add to the track (NetworkTrack::addCounts) when every stretch is done.
class NetworkAnalyser
{
public:
    // The network runs for rates from kLowestRate up: below it there is no voice band to
    // judge.
    static constexpr int kLowestRate = 8000;
    // Frames of 10 ms in the whole of a channel of `inputFrames` samples at `sampleRate`.
    static qint64 frameCount(qint64 inputFrames, int sampleRate);

    // With state `state` of `network` (started, and used by one thread at a time); false
    // with *error when the network cannot run at this rate.
    bool start(NoiseNetwork* network, int state, int sampleRate, qint64 inputFrames, qint64 fromFrame,
               qint64 toFrame, qint64 warmUpFrames, GainStore* store, int channel, NetworkTrack* track,
               QString* error);
    qint64 warmUpFrame() const { return firstFrame; }
    // The first input sample the analyser needs.
    qint64 inputStart() const { return inputFrom; }
    // Samples from inputStart() on, in order; the input's last sample ends it.
    void add(const float* samples, size_t count);
    // Whether every frame to toFrame has been run (or the network failed).
    bool done() const { return failed || nextFrame >= lastFrame; }
    // Writes what is left of the gains; false when the network failed or the store could
    // not be written (networkFailed() and storeFailed() tell which).
    bool finish();
    bool networkFailed() const { return failed && !gainsLost; }
    bool storeFailed() const { return gainsLost; }
    qint64 soundWindowCount() const { return soundWindows; }
    qint64 noiseWindowCount() const { return noiseWindows; }
    qint64 firstSound() const { return firstSoundFrame; }

private:
    void run(const std::vector<float>& resampled);
    bool flush();

    NoiseNetwork* network = nullptr;
    int state = 0;
    std::unique_ptr<Resampler> resampler;
    qint64 inputFrames = 0;
    qint64 inputFrom = 0;
    qint64 received = 0;
    qint64 firstFrame = 0; // the first frame run (the warm-up's)
    qint64 fromFrame = 0;  // the first frame kept
    qint64 lastFrame = 0;  // one past the last frame kept
    qint64 nextFrame = 0;  // the next frame to run
    bool failed = false;
    std::vector<float> pending; // 48 kHz samples short of a whole frame
    std::vector<float> resampled;
    double lastPower = 0.0;
    double beforeLastPower = 0.0;
    GainStore* store = nullptr;
    int channel = 0;
    NetworkTrack* track = nullptr;
    // The kept frames' gains not yet in the store, from frame gainsFrom on.
    std::vector<quint16> gains;
    qint64 gainsFrom = 0;
    bool gainsLost = false; // the store could not be written
    qint64 soundWindows = 0;
    qint64 noiseWindows = 0;
    qint64 firstSoundFrame = -1;
};

} // namespace ov::deepfilter
