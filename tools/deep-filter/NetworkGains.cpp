#include "NetworkGains.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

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
// Gains waiting for the store, and gains read back at once, in frames.
constexpr qint64 kGainBlockFrames = 4096;
constexpr qint64 kGainBytes = NoiseNetwork::kBands * qint64(sizeof(quint16));

quint16 toFraction(float value)
{
    return quint16(std::lround(std::clamp(double(value), 0.0, 1.0) * kFraction));
}

// The network's frames are kFrameSeconds apart; the gains of frame n belong to the 20 ms
// window that ended with frame n - 1, centred at kFirstCentreSeconds + n * kFrameSeconds.
constexpr double kFrameSeconds = double(NoiseNetwork::kFrameSamples) / NoiseNetwork::kSampleRate;
constexpr double kFirstCentreSeconds =
    double(NoiseNetwork::kFrameSamples - NoiseNetwork::kDelaySamples) / NoiseNetwork::kSampleRate;

// pread and pwrite of `bytes` bytes at `offset`, to the end: false with errno set when they
// fail or the file ends first.
bool transfer(int descriptor, char* data, qint64 bytes, qint64 offset, bool writing)
{
    while (bytes > 0) {
        const ssize_t done = writing ? ::pwrite(descriptor, data, size_t(bytes), off_t(offset))
                                     : ::pread(descriptor, data, size_t(bytes), off_t(offset));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0) {
            if (done == 0)
                errno = EIO;
            return false;
        }
        data += done;
        bytes -= done;
        offset += done;
    }
    return true;
}

// 48 kHz samples of a channel of `inputFrames` samples at `sampleRate`, as the resampler
// gives them (Resampler::finish).
qint64 resampledCount(qint64 inputFrames, int sampleRate)
{
    if (sampleRate == NoiseNetwork::kSampleRate)
        return inputFrames;
    const double step = double(sampleRate) / NoiseNetwork::kSampleRate;
    return qint64(std::ceil(double(inputFrames) / step));
}

} // namespace

GainStore::~GainStore()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

bool GainStore::open(const QString& folder, int channelCount, qint64 frameCount, QString* error)
{
    const QByteArray path = QFile::encodeName(folder);
    // A file without a name is gone with the process, however it ends.
    descriptor = ::open(path.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        // File systems without unnamed files: a name, taken away at once.
        QByteArray pattern = path + "/.deep-filter-XXXXXX";
        descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (descriptor >= 0)
            ::unlink(pattern.constData());
    }
    if (descriptor < 0) {
        *error = QStringLiteral("cannot write into '%1': %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    channels = channelCount;
    frames = frameCount;
    return true;
}

bool GainStore::holds(int channel, qint64 frame, qint64 count) const
{
    if (channel >= 0 && channel < channels && frame >= 0 && count >= 0 && frame + count <= frames)
        return true;
    lastError = EINVAL;
    return false;
}

bool GainStore::write(int channel, qint64 frame, const quint16* gains, qint64 count)
{
    if (!holds(channel, frame, count))
        return false;
    const qint64 offset = (qint64(channel) * frames + frame) * kGainBytes;
    if (transfer(descriptor, reinterpret_cast<char*>(const_cast<quint16*>(gains)), count * kGainBytes, offset, true))
        return true;
    lastError = errno;
    return false;
}

bool GainStore::read(int channel, qint64 frame, quint16* gains, qint64 count) const
{
    if (!holds(channel, frame, count))
        return false;
    const qint64 offset = (qint64(channel) * frames + frame) * kGainBytes;
    if (transfer(descriptor, reinterpret_cast<char*>(gains), count * kGainBytes, offset, false))
        return true;
    lastError = errno;
    return false;
}

QString GainStore::errorString() const
{
    return QString::fromLocal8Bit(std::strerror(lastError));
}

NetworkTrack::NetworkTrack(const NoiseNetwork::BandEdges& edges, qint64 frames, const GainStore* store, int channel)
    : edges(edges)
    , store(store)
    , channel(channel)
    , voices(size_t(frames), 0)
{
}

void NetworkTrack::setVoice(qint64 frame, float voiceProbability)
{
    voices[size_t(frame)] = toFraction(voiceProbability);
}

void NetworkTrack::addCounts(qint64 sound, qint64 noise, qint64 firstSound)
{
    soundWindows += sound;
    noiseWindows += noise;
    if (firstSound >= 0 && (firstSoundFrame < 0 || firstSound < firstSoundFrame))
        firstSoundFrame = firstSound;
}

bool NetworkTrack::settling(qint64 frame) const
{
    return firstSoundFrame < 0 || frame < firstSoundFrame + kSettlingFrames;
}

bool NetworkTrack::hearsNoise() const
{
    return noiseWindows >= kLeastNoiseWindows && double(noiseWindows) >= kNoiseShare * double(soundWindows);
}

bool NetworkTrack::Reader::at(double seconds, float* bandGains, float* voiceProbability)
{
    const qint64 count = track.frameCount();
    if (count == 0 || !track.store || readFailed)
        return false;
    // Frame 0's window ends before the file starts; the earliest that means anything is
    // frame 1 (in a track of more than one frame).
    const double earliest = count > 1 ? 1.0 : 0.0;
    const double position = std::clamp((seconds - kFirstCentreSeconds) / kFrameSeconds, earliest, double(count - 1));
    const qint64 first = std::min<qint64>(qint64(position), count - 1);
    const qint64 second = std::min<qint64>(first + 1, count - 1);
    if (first < cacheFrom || second >= cacheFrom + cached) {
        cacheFrom = first;
        cached = std::min(kGainBlockFrames, count - first);
        cache.resize(size_t(cached * NoiseNetwork::kBands));
        if (!track.store->read(track.channel, cacheFrom, cache.data(), cached)) {
            readFailed = true;
            cached = 0;
            return false;
        }
    }
    const double part = position - double(first);
    const auto blend = [part](quint16 a, quint16 b) {
        return float(((1.0 - part) * a + part * b) / kFraction);
    };
    const quint16* firstGains = cache.data() + size_t((first - cacheFrom) * NoiseNetwork::kBands);
    const quint16* secondGains = cache.data() + size_t((second - cacheFrom) * NoiseNetwork::kBands);
    for (int b = 0; b < NoiseNetwork::kBands; ++b)
        bandGains[b] = blend(firstGains[b], secondGains[b]);
    *voiceProbability = blend(track.voices[size_t(first)], track.voices[size_t(second)]);
    return true;
}

float NetworkTrack::loudestVoice(double from, double to) const
{
    const qint64 count = frameCount();
    if (count < 2)
        return count == 1 && !settling(0) ? float(voices.front() / kFraction) : -1.0f;
    const auto frameAt = [count](double seconds) {
        return std::clamp<qint64>(qint64(std::lround((seconds - kFirstCentreSeconds) / kFrameSeconds)), 1, count - 1);
    };
    const qint64 first = frameAt(from);
    const qint64 last = std::max(first, frameAt(to));
    int loudest = -1;
    for (qint64 i = first; i <= last; ++i) {
        if (!settling(i))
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

void Resampler::startAt(long long output)
{
    produced = output;
    historyStart = received = firstInput(output);
    history.clear();
}

long long Resampler::firstInput(long long output) const
{
    if (passThrough)
        return output;
    // The first input the kernel reaches for output sample `output` (see push()).
    return std::max(0LL, (long long)std::floor(double(output) * step) - halfWidth + 1);
}

long long Resampler::outputCount(long long inputs) const
{
    return passThrough ? inputs : (long long)std::ceil(double(inputs) / step);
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

qint64 NetworkAnalyser::frameCount(qint64 inputFrames, int sampleRate)
{
    // Every whole or part frame of the 48 kHz samples, and the frames after them whose call
    // brings out the gains of the last (they come kDelaySamples late).
    const qint64 frameSamples = NoiseNetwork::kFrameSamples;
    return (resampledCount(inputFrames, sampleRate) + frameSamples - 1) / frameSamples
           + NoiseNetwork::kDelaySamples / frameSamples;
}

bool NetworkAnalyser::start(NoiseNetwork* startedNetwork, int networkState, int sampleRate, qint64 inputCount,
                            qint64 keptFrom, qint64 keptTo, qint64 warmUpFrames, GainStore* gainStore,
                            int trackChannel, NetworkTrack* channelTrack, QString* error)
{
    if (sampleRate < kLowestRate) {
        *error = QStringLiteral("the network does not work below %1 Hz").arg(kLowestRate);
        return false;
    }
    network = startedNetwork;
    state = networkState;
    inputFrames = inputCount;
    fromFrame = keptFrom;
    lastFrame = std::min(keptTo, frameCount(inputCount, sampleRate));
    firstFrame = std::max<qint64>(0, fromFrame - warmUpFrames);
    nextFrame = firstFrame;
    resampler = std::make_unique<Resampler>(sampleRate, NoiseNetwork::kSampleRate);
    const long long firstSample = firstFrame * NoiseNetwork::kFrameSamples;
    resampler->startAt(firstSample);
    inputFrom = resampler->firstInput(firstSample);
    received = inputFrom;
    store = gainStore;
    channel = trackChannel;
    track = channelTrack;
    gainsFrom = fromFrame;
    return true;
}

void NetworkAnalyser::add(const float* samples, size_t count)
{
    if (done())
        return;
    resampled.clear();
    resampler->push(samples, count, &resampled);
    received += qint64(count);
    if (received >= inputFrames) {
        // The input's end: the last part frame filled with silence, and the frames after it
        // whose call brings out the gains of the last.
        resampler->finish(&resampled);
        const size_t frame = size_t(NoiseNetwork::kFrameSamples);
        const size_t rest = (pending.size() + resampled.size()) % frame;
        resampled.resize(resampled.size() + (rest == 0 ? 0 : frame - rest) + size_t(NoiseNetwork::kDelaySamples), 0.0f);
    }
    run(resampled);
}

void NetworkAnalyser::run(const std::vector<float>& samples)
{
    pending.insert(pending.end(), samples.begin(), samples.end());
    float bandGains[NoiseNetwork::kBands];
    float voice = 0.0f;
    size_t used = 0;
    while (!done() && pending.size() - used >= size_t(NoiseNetwork::kFrameSamples)) {
        if (!network->process(state, pending.data() + used, bandGains, &voice)) {
            failed = true;
            break;
        }
        // The gains that come out belong to the window of the two frames before this one.
        if (nextFrame >= fromFrame) {
            const double windowPower = 0.5 * (lastPower + beforeLastPower);
            double mean = 0.0;
            for (int b = 0; b < NoiseNetwork::kBands; ++b) {
                gains.push_back(toFraction(bandGains[b]));
                mean += bandGains[b];
            }
            mean /= NoiseNetwork::kBands;
            track->setVoice(nextFrame, voice);
            if (windowPower > kSoundPower) {
                if (firstSoundFrame < 0)
                    firstSoundFrame = nextFrame;
                ++soundWindows;
                if (windowPower > kHeardPower && voice < kNoVoice && mean < kMostlyRemoved)
                    ++noiseWindows;
            }
            if (qint64(gains.size()) >= kGainBlockFrames * NoiseNetwork::kBands && !flush())
                break;
        }
        double power = 0.0;
        for (int i = 0; i < NoiseNetwork::kFrameSamples; ++i)
            power += double(pending[used + size_t(i)]) * pending[used + size_t(i)];
        beforeLastPower = lastPower;
        lastPower = power / NoiseNetwork::kFrameSamples;
        used += size_t(NoiseNetwork::kFrameSamples);
        ++nextFrame;
    }
    pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(used));
}

bool NetworkAnalyser::flush()
{
    const qint64 count = qint64(gains.size()) / NoiseNetwork::kBands;
    if (count > 0 && !store->write(channel, gainsFrom, gains.data(), count)) {
        gainsLost = true;
        failed = true;
        return false;
    }
    gainsFrom += count;
    gains.clear();
    return true;
}

bool NetworkAnalyser::finish()
{
    if (!failed && !done()) {
        // The input ended before the frames wanted (the file is shorter than its header
        // says): what is missing is silence, as at the file's end.
        inputFrames = received;
        add(nullptr, 0);
    }
    return flush() && !failed;
}

} // namespace ov::deepfilter
