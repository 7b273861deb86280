#include "SpectralDenoiser.h"

#include "NetworkGains.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>

namespace ov::deepfilter {

namespace {

// Frames of 24 ms (1152 samples at 48 kHz): short enough that noise next to the end of a
// word is not let through with it for long, long enough to part the harmonics of mains hum
// and of a low voice. A multiple of 32 samples, so the hop is whole and the FFT quick.
constexpr double kFrameSeconds = 0.024;
constexpr int kFrameMultiple = 32;
constexpr int kSmallestFrame = 64;

// The noise estimate's time constant: slow enough to pass over a word, quick enough to
// follow noise that changes over seconds.
constexpr double kNoiseSeconds = 0.3;
// The noise tracker's speech presence is averaged over this long; where it stays near
// certain (kTrackerPresenceCap) the estimate is let rise, so it does not stick when the noise
// grows louder. Half a second: shorter, and a held vowel or hum-like harmonics of a voice would
// be taken for noise rising, and the words lose what lies in those bins.
constexpr double kTrackerPresenceSeconds = 0.5;
constexpr double kTrackerPresenceCap = 0.99;
// The a priori SNR the noise tracker assumes where speech is.
constexpr double kTrackerSpeechSnrDb = 15.0;
// Decision-directed a priori SNR: weight of the last frame's estimate, and its least value.
constexpr double kDirectedWeight = 0.98;
constexpr double kSmallestPriorSnrDb = -25.0;
// OM-LSA's speech absence: time constant of the smoothed SNR, half-widths of the local and
// global averages in bins, and the largest absence probability.
constexpr double kPresenceSeconds = 0.03;
constexpr int kLocalBins = 1;
constexpr int kGlobalBins = 15;
constexpr double kLargestAbsence = 0.95;
// The frame detector (mean log likelihood ratio of speech): no speech at or below the first
// value, sure speech at the second. A frame keeps the speech its neighbours show from
// kHangoverSeconds before to kLookAheadSeconds after it, so words start and end whole.
constexpr double kQuietLikelihood = 0.1;
constexpr double kSpeechLikelihood = 0.3;
constexpr double kLookAheadSeconds = 0.015;
constexpr double kHangoverSeconds = 0.1;
// The post-filter (--pf): a downward expander on the output that takes away what stays
// below the noise the gains leave (the noise let through at the edges of words, where a
// frame holds both), judged on the level of 2 ms around each sample. Its threshold is at
// least the input noise's power less 12 dB: the words under loud noise, below the noise's
// own level, are not pushed down with it.
constexpr double kPostFilterThreshold = 1.0; // times the level the noise leaves
constexpr double kPostFilterNoiseShare = 0.063;
constexpr double kPostFilterRatio = 3.0;
constexpr double kPostFilterHalfSeconds = 0.001;
// The most a bin loses in a frame that holds speech (-25 dB; frames without go to the floor).
constexpr double kDeepestBinGain = 0.056;
// With stretches of noise to learn from, the noise estimate never falls more than this below
// their mean spectrum (power ratio, -3 dB), nor more than kLoudestChunkFloor below their
// loudest quarter second (-6 dB): noise that is not steady (a music bed, a babble of voices)
// is taken for speech by the tracker, which then lets it sink; held up to its level in the
// quiet stretches, it is taken out as noise is.
constexpr double kLearnedFloor = 0.5;
constexpr double kLoudestChunkFloor = 0.25;
constexpr double kChunkSeconds = 0.25;

// Joining the network (NetworkGains.h). Its gain is trusted for a bin where it is low: from
// kTrustLow (the network's gain wins) to kTrustHigh (the estimator's wins), smoothly; at
// high SNR the network is cautious where the estimator is sure, and loses detail.
constexpr double kTrustLow = 0.3;
constexpr double kTrustHigh = 0.8;
// Where the estimator sees a bin well above the noise (its a priori SNR from kSureLowDb on,
// fully from kSureHighDb), its gain wins too, even where the network's is low: what the
// network takes from there is the reverberation of a voice, not noise. Not at an onset,
// though: a bin that rose kOnsetDb above the loudest of its last kOnsetBackSeconds within
// the last kOnsetHoldSeconds is a click, a drop or a knock, and the network knows it better.
constexpr double kSureLowDb = 5.0;
constexpr double kSureHighDb = 15.0;
constexpr double kOnsetDb = 10.0;
constexpr double kOnsetBackSeconds = 0.024;
constexpr double kOnsetHoldSeconds = 0.03;
// A frame holds speech only where the network hears a voice too: its voice probability, at
// most from kVoiceBeforeSeconds before to kVoiceAfterSeconds after the frame's centre, read
// as none up to kVoiceLow and sure from kVoiceHigh. Keyboard clicks, rain and knocks between
// words go down to the floor whole, as pauses do. Where the network is sure of a voice
// (kVoiceSureLow to kVoiceSureHigh) the frame holds speech whatever the estimator's detector
// says: at low SNR the detector misses words the network still hears.
constexpr double kVoiceLow = 0.1;
constexpr double kVoiceHigh = 0.5;
constexpr double kVoiceSureLow = 0.8;
constexpr double kVoiceSureHigh = 0.95;
constexpr double kVoiceBeforeSeconds = 0.1;
constexpr double kVoiceAfterSeconds = 0.02;

// FFTW's planner is not safe from several threads at once (its plans are).
std::mutex& plannerLock()
{
    static std::mutex lock;
    return lock;
}

// 0 at `low`, 1 at `high`, smoothly between.
double smoothStep(double value, double low, double high)
{
    const double x = std::clamp((value - low) / (high - low), 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// Exponential integral E1(x), x > 0 (Abramowitz and Stegun 5.1.53 and 5.1.56; error below 5e-5).
double exponentialIntegral(double x)
{
    if (x < 1.0) {
        return -std::log(x) - 0.57721566 + x * (0.99999193 + x * (-0.24991055 + x * (0.05519968
                                                + x * (-0.00976004 + x * 0.00107857))));
    }
    const double top = x * x + 2.334733 * x + 0.250621;
    const double bottom = x * x + 3.330657 * x + 1.681534;
    return top / (bottom * x * std::exp(x));
}

// The log of Ephraim and Malah's log-spectral amplitude gain for an a priori SNR `prior`
// and an a posteriori SNR `posterior`, with the gain at most 1.
double lsaLogGain(double prior, double posterior)
{
    const double wiener = prior / (1.0 + prior);
    return std::min(0.0, std::log(wiener) + 0.5 * exponentialIntegral(std::max(wiener * posterior, 1e-10)));
}

std::vector<double> sqrtHann(int length)
{
    std::vector<double> window(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        window[size_t(i)] = std::sqrt(0.5 - 0.5 * std::cos(2.0 * M_PI * i / length));
    return window;
}

// Speech presence from a smoothed a priori SNR: none at or below -10 dB, sure at -5 dB.
double presence(double snr)
{
    constexpr double kLow = 0.1;
    constexpr double kHigh = 0.31623;
    if (snr <= kLow)
        return 0.0;
    if (snr >= kHigh)
        return 1.0;
    return std::log(snr / kLow) / std::log(kHigh / kLow);
}

// Mean of `values` over a window of 2 * half + 1 bins around each bin (fewer at the edges).
void smoothAcross(const std::vector<double>& values, int half, std::vector<double>* sums,
                  std::vector<double>* smoothed)
{
    const size_t count = values.size();
    sums->assign(count + 1, 0.0);
    for (size_t i = 0; i < count; ++i)
        (*sums)[i + 1] = (*sums)[i] + values[i];
    smoothed->resize(count);
    for (size_t i = 0; i < count; ++i) {
        const size_t from = i >= size_t(half) ? i - size_t(half) : 0;
        const size_t to = std::min(count, i + size_t(half) + 1);
        (*smoothed)[i] = ((*sums)[to] - (*sums)[from]) / double(to - from);
    }
}

} // namespace

// FFTW's buffers and plans, made and destroyed under plannerLock(). Their holder gives them
// back when it ends, so a constructor that throws after making one (out of memory on the way)
// leaks none of it: the destructor of what it was making does not run then, but its members'
// destructors do.
class FftwTransform
{
public:
    // A real transform of `length` samples into length / 2 + 1 bins, and its inverse where
    // asked; std::bad_alloc when FFTW cannot make them.
    FftwTransform(int length, bool withInverse);
    ~FftwTransform();
    FftwTransform(const FftwTransform&) = delete;
    FftwTransform& operator=(const FftwTransform&) = delete;

    double* time = nullptr;
    fftw_complex* spectrum = nullptr;
    fftw_plan forward = nullptr;
    fftw_plan inverse = nullptr; // null unless asked for

private:
    void release();
};

FftwTransform::FftwTransform(int length, bool withInverse)
{
    const std::lock_guard<std::mutex> planning(plannerLock());
    time = fftw_alloc_real(size_t(length));
    spectrum = fftw_alloc_complex(size_t(length / 2 + 1));
    if (time && spectrum) {
        forward = fftw_plan_dft_r2c_1d(length, time, spectrum, FFTW_ESTIMATE);
        if (withInverse)
            inverse = fftw_plan_dft_c2r_1d(length, spectrum, time, FFTW_ESTIMATE);
    }
    // Out of memory (this destructor does not run when this constructor throws).
    if (!forward || (withInverse && !inverse)) {
        release();
        throw std::bad_alloc();
    }
}

FftwTransform::~FftwTransform()
{
    const std::lock_guard<std::mutex> planning(plannerLock());
    release();
}

void FftwTransform::release()
{
    if (forward)
        fftw_destroy_plan(forward);
    if (inverse)
        fftw_destroy_plan(inverse);
    fftw_free(time);
    fftw_free(spectrum);
}

struct SpectralDenoiser::State
{
    // A frame waiting for its look-ahead: its spectrum (real and imaginary parts, bin after
    // bin), the estimator's log gains for it, how sure the estimator is of each bin, and
    // whether it is digital silence.
    struct Waiting
    {
        std::vector<double> spectrum;
        std::vector<double> logGain;
        std::vector<double> logOwnGain;
        std::vector<double> sure;
        bool silent = false;
    };

    DenoiserSettings settings;
    int length = 0;
    int hop = 0;
    int bins = 0;
    std::vector<double> window;

    // Input: the last `length` samples, of which `filled` past length - hop are new.
    std::vector<double> frame;
    int filled = 0;
    // Overlap-add of the frames' outputs.
    std::vector<double> sum;
    long long emitted = 0; // output samples handed out
    long long dropped = 0; // leading output samples still to drop (with delay compensation)

    // The frame's transform: its samples, spectrum and plans.
    std::optional<FftwTransform> fft;

    // Per bin.
    std::vector<double> noise;        // noise power estimate
    std::vector<double> presenceMean; // smoothed speech presence of the noise tracker
    std::vector<double> speechPower;  // last frame's clean power estimate (decision-directed)
    std::vector<double> smoothedSnr;  // a priori SNR smoothed over time, for presence
    std::vector<double> prior, local, global, scratch, power;
    std::vector<double> logGain;
    std::vector<double> logOwnGain; // from this frame's own SNR, without the estimator's memory
    // The log gain each bin was last let through at; where the detector sees no speech it may
    // fall but not rise.
    std::vector<double> heldLogGain;
    bool first = true;
    // A whole frame of sound has been seen.
    bool soundBegun = false;

    // Frames waiting for the look-ahead, oldest first, and the speech presence of each frame
    // from the oldest waiting one's hangover on.
    std::deque<Waiting> waiting;
    std::vector<double> framePresences;
    int aheadFrames = 0;
    int hangoverFrames = 0;

    // The post-filter's input: `postFilterHalf` samples of history, then those still waiting.
    std::vector<double> raw;
    std::vector<double> squares;
    std::vector<double> done;
    int postFilterHalf = 0;

    // Constants at this rate and hop.
    double noiseSmoothing = 0.0;
    double presenceSmoothing = 0.0;
    double smallestSnr = 0.0;
    double speechSnr = 0.0;
    double snrSmoothing = 0.0;

    // The network's view: for each bin, the network's bin below it and the part of the way
    // to the next; for the frame being finished, the network's log gain per bin.
    std::optional<NetworkTrack::Reader> networkReader;
    std::vector<int> networkBin;
    std::vector<float> networkPart;
    std::vector<float> networkBins;
    std::vector<double> networkLogGain;
    long long framesDone = 0; // frames finished and added to the output
    bool trackingOnly = false;

    // How sure the estimator is of each bin on its own (0 to 1): from its a priori SNR, none
    // at an onset. Onsets: the power of the last frames (oldest first), and how many frames
    // each bin's last onset still holds.
    std::vector<double> sure;
    std::vector<std::vector<double>> recentPowers;
    std::vector<int> onsetHold;
    int onsetBackFrames = 0;
    int onsetHoldFrames = 0;

    // The least the noise estimate falls to, where the learned spectrum is noise.
    std::vector<double> noiseFloor;
    // The noise's power the last frames' gains leave, in the time domain (the post-filter's
    // threshold), oldest first.
    std::vector<double> residualPowers;
};

int SpectralDenoiser::frameLength(int sampleRate)
{
    const double wanted = kFrameSeconds * std::max(sampleRate, 1);
    return std::max(kSmallestFrame, kFrameMultiple * int(std::lround(wanted / kFrameMultiple)));
}

SpectralDenoiser::SpectralDenoiser(const DenoiserSettings& settings, const std::vector<double>& noisePower,
                                   const std::vector<double>& noiseFloor)
    : state(std::make_unique<State>())
{
    State& s = *state;
    s.settings = settings;
    s.length = frameLength(settings.sampleRate);
    s.hop = hopLength(settings.sampleRate);
    s.bins = s.length / 2 + 1;
    s.window = sqrtHann(s.length);
    s.frame.assign(size_t(s.length), 0.0);
    // The first frame ends `hop` samples into the input: the samples before it are silence.
    s.filled = 0;
    s.sum.assign(size_t(s.length), 0.0);
    s.dropped = settings.compensateDelay ? latencySamples(settings.sampleRate) : 0;

    s.fft.emplace(s.length, true);

    const size_t bins = size_t(s.bins);
    s.noise = noisePower;
    s.noise.resize(bins, 0.0);
    s.noiseFloor = noiseFloor;
    if (s.noiseFloor.empty()) {
        s.noiseFloor = s.noise;
        for (double& power : s.noiseFloor)
            power *= kLearnedFloor;
    }
    s.noiseFloor.resize(bins, 0.0);
    s.presenceMean.assign(bins, 0.0);
    s.speechPower.assign(bins, 0.0);
    s.smoothedSnr.assign(bins, 0.0);
    s.prior.assign(bins, 0.0);
    s.logGain.assign(bins, 0.0);
    s.logOwnGain.assign(bins, 0.0);
    s.heldLogGain.assign(bins, 0.0);

    // Time constants in seconds, so the estimator behaves alike at every rate.
    const double hopSeconds = double(s.hop) / settings.sampleRate;
    const auto smoothingFor = [hopSeconds](double seconds) { return std::exp(-hopSeconds / seconds); };
    s.noiseSmoothing = smoothingFor(kNoiseSeconds);
    s.presenceSmoothing = smoothingFor(kTrackerPresenceSeconds);
    s.smallestSnr = std::pow(10.0, kSmallestPriorSnrDb / 10.0);
    s.speechSnr = std::pow(10.0, kTrackerSpeechSnrDb / 10.0);
    s.snrSmoothing = smoothingFor(kPresenceSeconds);
    s.aheadFrames = int(std::ceil(kLookAheadSeconds / hopSeconds));
    s.hangoverFrames = int(std::ceil(kHangoverSeconds / hopSeconds));
    s.onsetBackFrames = std::max(1, int(std::lround(kOnsetBackSeconds / hopSeconds)));
    s.onsetHoldFrames = std::max(1, int(std::lround(kOnsetHoldSeconds / hopSeconds)));
    s.postFilterHalf = std::max(1, int(std::lround(kPostFilterHalfSeconds * settings.sampleRate)));
    s.raw.assign(size_t(s.postFilterHalf), 0.0);

    if (settings.network) {
        s.networkReader.emplace(*settings.network);
        s.networkBin.resize(bins);
        s.networkPart.resize(bins);
        for (size_t k = 0; k < bins; ++k) {
            const double position = std::min(double(k) * settings.sampleRate / s.length / NoiseNetwork::kBinHz,
                                             double(NoiseNetwork::kBins - 1));
            s.networkBin[k] = std::min(int(position), NoiseNetwork::kBins - 2);
            s.networkPart[k] = float(position - s.networkBin[k]);
        }
        s.networkBins.resize(NoiseNetwork::kBins);
        s.networkLogGain.resize(bins);
    }
}

SpectralDenoiser::~SpectralDenoiser() = default;

long long SpectralDenoiser::historyStart(long long frame, int sampleRate)
{
    return (frame + 1) * hopLength(sampleRate) - frameLength(sampleRate);
}

void SpectralDenoiser::resumeAt(long long frameIndex, const double* history, bool soundBefore)
{
    State& s = *state;
    const int kept = s.length - s.hop;
    std::copy(history, history + kept, s.frame.begin());
    s.filled = 0;
    s.framesDone = frameIndex;
    // Frame `frameIndex` hands out the output of input positions from historyStart() on,
    // which come out latencySamples() later without the delay compensation.
    const long long first = historyStart(frameIndex, s.settings.sampleRate)
                            + (s.settings.compensateDelay ? 0 : latencySamples(s.settings.sampleRate));
    s.dropped = std::max(0LL, -first);
    s.emitted = std::max(0LL, first);
    s.soundBegun = soundBefore;
    s.first = !soundBefore;
}

void SpectralDenoiser::trackOnly()
{
    state->trackingOnly = true;
}

NoiseTrack SpectralDenoiser::noiseTrack() const
{
    return {state->noise, state->presenceMean};
}

void SpectralDenoiser::setNoiseTrack(const NoiseTrack& track)
{
    state->noise = track.noise;
    state->presenceMean = track.presenceMean;
}

long long SpectralDenoiser::nextOutputIndex() const
{
    return state->emitted;
}

bool SpectralDenoiser::networkFailed() const
{
    return state->networkReader && state->networkReader->failed();
}

void SpectralDenoiser::push(const double* samples, size_t count, std::vector<double>* output)
{
    State& s = *state;
    size_t taken = 0;
    while (taken < count) {
        const size_t room = size_t(s.hop - s.filled);
        const size_t now = std::min(room, count - taken);
        std::memcpy(s.frame.data() + (s.length - s.hop + s.filled), samples + taken, now * sizeof(double));
        s.filled += int(now);
        taken += now;
        if (s.filled == s.hop)
            processFrame(output);
    }
}

void SpectralDenoiser::finish(long long total, std::vector<double>* output)
{
    State& s = *state;
    const std::vector<double> silence(size_t(s.hop), 0.0);
    // Every hop of silence completes a frame, and from the look-ahead's depth on each frame
    // hands out a hop of output.
    while (s.emitted < total)
        push(silence.data(), size_t(s.hop - s.filled), output);
    if (s.emitted > total) {
        output->resize(output->size() - size_t(s.emitted - total));
        s.emitted = total;
    }
}

void SpectralDenoiser::processFrame(std::vector<double>* output)
{
    State& s = *state;
    const size_t bins = size_t(s.bins);
    double* const time = s.fft->time;
    fftw_complex* const spectrum = s.fft->spectrum;
    for (int i = 0; i < s.length; ++i)
        time[i] = s.frame[size_t(i)] * s.window[size_t(i)];
    fftw_execute(s.fft->forward);

    s.power.resize(bins);
    for (size_t k = 0; k < bins; ++k)
        s.power[k] = spectrum[k][0] * spectrum[k][0] + spectrum[k][1] * spectrum[k][1];

    const double floor = std::max(s.settings.gainFloor, 1e-12);
    const double logFloor = std::log(floor);
    // Within frames that hold speech no bin goes below kDeepestBinGain: deeper, the speech
    // presence weighting of a bin at low SNR silences words (Strong, whose floor is 100 dB,
    // at -5 dB SNR). Frames without speech go down to the floor itself.
    const double logBinFloor = std::max(logFloor, std::log(kDeepestBinGain));
    const auto largestIn = [&s](int from, int to) {
        double largest = 0.0;
        for (int i = from; i < to; ++i)
            largest = std::max(largest, std::fabs(s.frame[size_t(i)]));
        return largest;
    };
    const double largestAtStart = largestIn(0, s.hop);
    // A frame of digital silence (an edited or exported file's lead-in, a cut) tells nothing
    // of the noise or the speech: every estimate stays as it was, so what follows is denoised
    // as if the silence were not there.
    State::Waiting frame;
    frame.silent = std::max(largestAtStart, largestIn(s.hop, s.length)) < kSilentSample;
    if (s.trackingOnly) {
        if (!frame.silent)
            trackNoise();
        std::memmove(s.frame.data(), s.frame.data() + s.hop, size_t(s.length - s.hop) * sizeof(double));
        s.filled = 0;
        return;
    }
    // The first frames of the file's sound (from its start, or after a silent lead-in) begin
    // with a hop of silence: the sound starts abruptly within them, their spectrum splashes
    // over every bin like a click, and the detector would take them for speech and keep the
    // noise after them for its whole hangover. They say nothing of speech on their own; the
    // look-ahead to the first whole frame still keeps words that start at once. (Later, a
    // hop of silence is a word's own: the closure of a stop consonant.)
    if (!frame.silent && largestAtStart >= kSilentSample)
        s.soundBegun = true;
    frame.spectrum.resize(2 * bins);
    for (size_t k = 0; k < bins; ++k) {
        frame.spectrum[2 * k] = spectrum[k][0];
        frame.spectrum[2 * k + 1] = spectrum[k][1];
    }
    double presence = 0.0;
    if (frame.silent) {
        frame.logGain.assign(bins, logBinFloor);
        frame.logOwnGain.assign(bins, logBinFloor);
        frame.sure.assign(bins, 0.0);
    } else {
        const double likelihood = estimate(logBinFloor);
        if (s.soundBegun)
            presence = std::clamp((likelihood - kQuietLikelihood) / (kSpeechLikelihood - kQuietLikelihood), 0.0, 1.0);
        frame.logGain = s.logGain;
        frame.logOwnGain = s.logOwnGain;
        frame.sure = s.sure;
    }
    s.waiting.push_back(std::move(frame));
    s.framePresences.push_back(presence);
    std::memmove(s.frame.data(), s.frame.data() + s.hop, size_t(s.length - s.hop) * sizeof(double));
    s.filled = 0;
    if (int(s.waiting.size()) <= s.aheadFrames)
        return;

    // The oldest waiting frame: speech is there when any frame from its hangover back to its
    // look-ahead says so; else it goes down to the floor.
    double speech = *std::max_element(s.framePresences.begin(), s.framePresences.end());
    // Where the detector sees no speech in the frame itself or its look-ahead (the frames only
    // the hangover keeps: the end of a word, a gap inside one), a bin's gain may fall but not
    // rise, and falls at once to what the frame's own SNR gives. The estimator remembers the
    // word (the decision-directed SNR, the smoothed presence) for tens of milliseconds after
    // it: without this the noise just after a word was let through nearly whole, and a swell
    // of the noise in a bin the word had opened (pink noise's slow wander near 0 Hz) passed
    // as if it were speech.
    const double seen = *std::max_element(s.framePresences.end() - s.aheadFrames - 1, s.framePresences.end());
    const State::Waiting& oldest = s.waiting.front();
    const bool network = !oldest.silent && networkView(logBinFloor, &speech);
    double residual = 0.0;

    for (size_t k = 0; k < bins; ++k) {
        double& held = s.heldLogGain[k];
        if (!oldest.silent) {
            held = std::max(seen * oldest.logGain[k]
                                + (1.0 - seen) * std::min({oldest.logGain[k], oldest.logOwnGain[k], held}),
                            logBinFloor);
        }
        double logGain = held;
        if (network) {
            // The network's gain where it is low and the estimator is not sure of the bin.
            const double networkLog = s.networkLogGain[k];
            const double trust = std::max(smoothStep(std::exp(networkLog), kTrustLow, kTrustHigh), oldest.sure[k]);
            logGain = held + (1.0 - trust) * std::min(0.0, networkLog - held);
        }
        const double g = std::max(std::exp(speech * logGain + (1.0 - speech) * logFloor), floor);
        spectrum[k][0] = oldest.spectrum[2 * k] * g;
        spectrum[k][1] = oldest.spectrum[2 * k + 1] * g;
        residual += (k == 0 || k + 1 == bins ? 1.0 : 2.0) * s.noise[k] * g * g;
    }
    ++s.framesDone;
    // The noise's power left in the time domain: the one-sided bins count twice, and the
    // window and the transform scale it by length^2 / 2. The hop handed out next holds the
    // last frames' overlap.
    s.residualPowers.push_back(residual / (0.5 * double(s.length) * double(s.length)));
    if (int(s.residualPowers.size()) > s.length / s.hop)
        s.residualPowers.erase(s.residualPowers.begin());
    s.waiting.pop_front();
    if (int(s.framePresences.size()) > s.aheadFrames + s.hangoverFrames)
        s.framePresences.erase(s.framePresences.begin());

    fftw_execute(s.fft->inverse);
    // sqrt-Hann twice at a quarter-frame hop adds up to 2; the inverse transform scales by length.
    const double scale = 1.0 / (2.0 * s.length);
    for (int i = 0; i < s.length; ++i)
        s.sum[size_t(i)] += time[i] * s.window[size_t(i)] * scale;

    // The first `hop` samples of the sum are complete.
    if (s.settings.postFilter) {
        s.raw.insert(s.raw.end(), s.sum.begin(), s.sum.begin() + s.hop);
        double left = 0.0;
        for (double power : s.residualPowers)
            left += power;
        left /= double(s.residualPowers.size());
        double noisePower = s.noise.front() + s.noise.back();
        for (size_t k = 1; k + 1 < bins; ++k)
            noisePower += 2.0 * s.noise[k];
        noisePower /= 0.5 * double(s.length) * double(s.length);
        const double threshold = std::max(left, noisePower * kPostFilterNoiseShare);
        postFilter(threshold * kPostFilterThreshold * kPostFilterThreshold, floor, output);
    } else {
        handOut(s.sum.data(), size_t(s.hop), output);
    }
    std::memmove(s.sum.data(), s.sum.data() + s.hop, size_t(s.length - s.hop) * sizeof(double));
    std::fill(s.sum.end() - s.hop, s.sum.end(), 0.0);
}

void SpectralDenoiser::trackNoise()
{
    State& s = *state;
    const size_t bins = size_t(s.bins);
    // Noise: the expected noise power given this frame, under a fixed a priori SNR for
    // speech; the smoothed presence keeps the estimate from sticking when noise rises.
    const double tiny = 1e-30;
    const double odds = 1.0 + s.speechSnr;
    const double exponentScale = s.speechSnr / (1.0 + s.speechSnr);
    for (size_t k = 0; k < bins; ++k) {
        const double noise = std::max(s.noise[k], tiny);
        const double posterior = s.power[k] / noise;
        double speech = 1.0 / (1.0 + odds * std::exp(-posterior * exponentScale));
        s.presenceMean[k] = s.presenceSmoothing * s.presenceMean[k] + (1.0 - s.presenceSmoothing) * speech;
        if (s.presenceMean[k] > kTrackerPresenceCap)
            speech = std::min(speech, kTrackerPresenceCap);
        const double expected = (1.0 - speech) * s.power[k] + speech * noise;
        s.noise[k] = s.noiseSmoothing * noise + (1.0 - s.noiseSmoothing) * expected;
        if (s.settings.learnedIsNoise)
            s.noise[k] = std::max(s.noise[k], s.noiseFloor[k]);
    }
}

double SpectralDenoiser::estimate(double logFloor)
{
    State& s = *state;
    const size_t bins = size_t(s.bins);
    const double tiny = 1e-30;
    trackNoise();

    // A priori SNR, decision-directed.
    for (size_t k = 0; k < bins; ++k) {
        const double noise = std::max(s.noise[k], tiny);
        const double posterior = s.power[k] / noise;
        const double instant = std::max(posterior - 1.0, 0.0);
        const double directed = s.first ? instant
                                        : kDirectedWeight * s.speechPower[k] / noise
                                              + (1.0 - kDirectedWeight) * instant;
        s.prior[k] = std::max(directed, s.smallestSnr);
    }
    s.first = false;

    // How sure the estimator is of each bin on its own: from its a priori SNR, but not where
    // the bin has just risen far above its last frames (an onset).
    s.sure.resize(bins);
    s.onsetHold.resize(bins, 0);
    const bool known = int(s.recentPowers.size()) >= s.onsetBackFrames;
    const double onsetRatio = std::pow(10.0, kOnsetDb / 10.0);
    for (size_t k = 0; k < bins; ++k) {
        double reference = 0.0;
        for (const std::vector<double>& recent : s.recentPowers)
            reference = std::max(reference, recent[k]);
        if (known && s.power[k] > onsetRatio * reference)
            s.onsetHold[k] = s.onsetHoldFrames;
        else if (s.onsetHold[k] > 0)
            --s.onsetHold[k];
        s.sure[k] = s.onsetHold[k] > 0 ? 0.0
                                        : smoothStep(10.0 * std::log10(s.prior[k]), kSureLowDb, kSureHighDb);
    }
    s.recentPowers.push_back(s.power);
    if (int(s.recentPowers.size()) > s.onsetBackFrames)
        s.recentPowers.erase(s.recentPowers.begin());

    // Speech absence probability from the a priori SNR smoothed in time, then over a few
    // bins (local), many bins (global) and the whole frame.
    for (size_t k = 0; k < bins; ++k)
        s.smoothedSnr[k] = s.snrSmoothing * s.smoothedSnr[k] + (1.0 - s.snrSmoothing) * s.prior[k];
    smoothAcross(s.smoothedSnr, kLocalBins, &s.scratch, &s.local);
    smoothAcross(s.smoothedSnr, kGlobalBins, &s.scratch, &s.global);
    double frameSnr = 0.0;
    for (size_t k = 0; k < bins; ++k)
        frameSnr += s.smoothedSnr[k];
    frameSnr /= double(bins);
    const double framePresence = presence(frameSnr);

    // The frame's mean log likelihood ratio of speech against noise alone (Sohn's detector).
    double likelihood = 0.0;
    for (size_t k = 0; k < bins; ++k) {
        const double noise = std::max(s.noise[k], tiny);
        const double posterior = s.power[k] / noise;
        const double prior = s.prior[k];
        const double v = prior / (1.0 + prior) * posterior;
        likelihood += v - std::log1p(prior);
        const double lsa = std::min(1.0, prior / (1.0 + prior) * std::exp(0.5 * exponentialIntegral(std::max(v, 1e-10))));
        s.speechPower[k] = lsa * lsa * s.power[k];
        s.logOwnGain[k] = lsaLogGain(std::max(posterior - 1.0, s.smallestSnr), posterior);

        const double absence = std::min(kLargestAbsence,
                                        1.0 - presence(s.local[k]) * presence(s.global[k]) * framePresence);
        const double ratio = absence / (1.0 - absence);
        const double p = 1.0 / (1.0 + ratio * (1.0 + prior) * std::exp(-std::min(v, 500.0)));
        s.logGain[k] = p * std::log(std::max(lsa, 1e-12)) + (1.0 - p) * logFloor;
    }
    return likelihood / double(bins);
}

bool SpectralDenoiser::networkView(double logFloor, double* speech)
{
    State& s = *state;
    if (!s.settings.network)
        return false;
    // The oldest waiting frame's centre.
    const double centre = (double(s.framesDone + 1) * s.hop - 0.5 * s.length) / s.settings.sampleRate;
    float bandGains[NoiseNetwork::kBands];
    float voiceNow = 0.0f;
    if (!s.networkReader->at(centre, bandGains, &voiceNow))
        return false;
    NoiseNetwork::binGains(s.settings.network->bandEdges(), bandGains, s.networkBins.data());
    for (size_t k = 0; k < s.networkLogGain.size(); ++k) {
        const int b = s.networkBin[k];
        const double g = s.networkBins[size_t(b)] + s.networkPart[k] * (s.networkBins[size_t(b) + 1] - s.networkBins[size_t(b)]);
        s.networkLogGain[k] = std::max(std::log(std::max(g, 1e-12)), logFloor);
    }
    // Where the network is still settling the detector decides alone.
    const double voice = s.settings.network->loudestVoice(centre - kVoiceBeforeSeconds, centre + kVoiceAfterSeconds);
    if (voice >= 0.0) {
        const double heard = std::clamp((voice - kVoiceLow) / (kVoiceHigh - kVoiceLow), 0.0, 1.0);
        *speech = std::max(std::min(*speech, heard), smoothStep(voice, kVoiceSureLow, kVoiceSureHigh));
    }
    return true;
}

void SpectralDenoiser::postFilter(double thresholdPower, double floor, std::vector<double>* output)
{
    State& s = *state;
    // `raw` holds `half` samples already handed out, then those waiting for the samples
    // `half` after them.
    const size_t half = size_t(s.postFilterHalf);
    if (s.raw.size() < 2 * half + 1)
        return;
    s.squares.assign(s.raw.size() + 1, 0.0);
    for (size_t i = 0; i < s.raw.size(); ++i)
        s.squares[i + 1] = s.squares[i] + s.raw[i] * s.raw[i];
    const size_t last = s.raw.size() - half; // one past the last sample that can be done
    s.done.clear();
    const double exponent = 0.5 * (kPostFilterRatio - 1.0);
    for (size_t i = half; i < last; ++i) {
        const double level = (s.squares[i + half + 1] - s.squares[i - half]) / double(2 * half + 1);
        const double gain = level >= thresholdPower ? 1.0 : std::max(std::pow(level / thresholdPower, exponent), floor);
        s.done.push_back(s.raw[i] * gain);
    }
    handOut(s.done.data(), s.done.size(), output);
    s.raw.erase(s.raw.begin(), s.raw.begin() + std::ptrdiff_t(last - half));
}

void SpectralDenoiser::handOut(const double* samples, size_t count, std::vector<double>* output)
{
    State& s = *state;
    const size_t drop = size_t(std::min<long long>(s.dropped, (long long)count));
    s.dropped -= (long long)drop;
    output->insert(output->end(), samples + drop, samples + count);
    s.emitted += (long long)(count - drop);
}

LearnedNoise::LearnedNoise(int sampleRate)
    : length(SpectralDenoiser::frameLength(sampleRate))
    , hop(SpectralDenoiser::hopLength(sampleRate))
    , window(sqrtHann(length))
{
    chunkFrames = std::max(1, int(std::lround(kChunkSeconds * sampleRate / hop)));
    const size_t bins = size_t(length / 2 + 1);
    fft = std::make_unique<FftwTransform>(length, false);
    sum.assign(bins, 0.0);
    chunk.assign(bins, 0.0);
    loudestChunk.assign(bins, 0.0);
}

LearnedNoise::~LearnedNoise() = default;

void LearnedNoise::add(const double* samples, size_t count)
{
    // Frames start a hop apart from the piece's start, each as soon as its samples are in.
    pending.insert(pending.end(), samples, samples + count);
    size_t start = 0;
    for (; start + size_t(length) <= pending.size(); start += size_t(hop))
        takeFrame(pending.data() + start, size_t(length));
    pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(start));
}

void LearnedNoise::endPiece()
{
    // A piece shorter than a frame gives one frame, zero-padded.
    if (pieceFrames == 0)
        takeFrame(pending.data(), pending.size());
    pending.clear();
    pieceFrames = 0;
    chunk.assign(sum.size(), 0.0);
    inChunk = 0;
}

void LearnedNoise::takeFrame(const double* samples, size_t count)
{
    const fftw_complex* transformed = fft->spectrum;
    const size_t bins = sum.size();
    for (int i = 0; i < length; ++i)
        fft->time[i] = (size_t(i) < count ? samples[i] : 0.0) * window[size_t(i)];
    fftw_execute(fft->forward);
    for (size_t k = 0; k < bins; ++k) {
        const double power = transformed[k][0] * transformed[k][0] + transformed[k][1] * transformed[k][1];
        sum[k] += power;
        chunk[k] += power;
    }
    ++frames;
    ++pieceFrames;
    if (++inChunk == chunkFrames) {
        for (size_t k = 0; k < bins; ++k)
            loudestChunk[k] = std::max(loudestChunk[k], chunk[k] / chunkFrames);
        chunk.assign(bins, 0.0);
        inChunk = 0;
    }
}

std::vector<double> LearnedNoise::mean() const
{
    std::vector<double> power = sum;
    for (double& value : power)
        value /= double(std::max(frames, 1LL));
    return power;
}

std::vector<double> LearnedNoise::floor() const
{
    std::vector<double> power = mean();
    for (size_t k = 0; k < power.size(); ++k)
        power[k] = std::max(kLearnedFloor * power[k], kLoudestChunkFloor * loudestChunk[k]);
    return power;
}

} // namespace ov::deepfilter
