#include "DeepFilterCommand.h"

#include "NetworkGains.h"
#include "SideBySide.h"
#include "SpectralDenoiser.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ov::deepfilter {

namespace {

// The stretch the noise is learned from: 10 windows of 50 ms, or fewer in a short file.
constexpr int kStretchWindows = 10;
// A window at or below this level is digital silence, not noise.
constexpr double kDigitalSilenceDb = -100.0;
// Sound that falls this low between words has no noise under it worth the name.
constexpr double kNearSilenceDb = -70.0;
// Noise keeps its level from window to window (pink noise within about 2 dB over half a
// second); speech does not (over 20 dB).
constexpr double kSteadySpreadDb = 6.0;
// Where digital silence lies between sounds, a stretch that wanders less than this is noise
// that is not steady (a tremolo, a music bed); speech between silences wanders more.
constexpr double kNoiseSpreadDb = 12.0;
// Digital silence at an edge this long (0.2 s) is the padding of a clip. In a padded clip a
// quiet stretch that wanders more than this may be words: a music bed wanders about 7 dB
// over half a second, the quietest half second of clean speech 12 dB and more; a tremolo
// or a babble wanders as much, and its depth (kClipDepthDb) tells it from words.
constexpr qsizetype kClipPaddingWindows = 4;
constexpr double kClipSpreadDb = 9.0;
// What tells the words of a clean clip from noise that wanders as much (a babble, a
// tremolo): between words the sound falls far below the speech, and noise keeps a floor.
// The speech is the level of the loudest tenth of the 50 ms windows of sound; the depth is
// how far below it the quietest 1 % of the 20 ms windows lie, leaving out those within
// 0.1 s of digital silence (a clip's edges fade). Measured on espeak-ng speech: clean clips
// 28 to 51 dB; babbles, tremolos, rain and music beds, loud or quiet, 24 dB at most.
constexpr double kClipDepthDb = 26.0;
constexpr double kSpeechQuantile = 0.9;
constexpr double kDipQuantile = 0.01;
constexpr qsizetype kDipEdgeShortWindows = 5;
// A quiet window in which the network hears a voice more surely than this above the quiet
// stretch may hold soft words (under a tremolo, at low SNR): the noise is not learned there.
// Where the noise itself sounds like a voice to it (a music bed, a babble) nothing is left out.
constexpr double kMoreVoice = 0.5;
// Samples (over all channels) read and written at a time: at least kBlockSamples, and a
// second of every channel where that stays within kLargestBlockSamples, so that a team of
// threads working on the channels of a block meets once a second, not every few
// milliseconds (a member that waits for the processor would hold up all the others).
constexpr qint64 kBlockSamples = 1 << 16;
constexpr qint64 kLargestBlockSamples = 1 << 20;

qint64 blockFrames(const WavFormat& format)
{
    return std::max<qint64>({1, kBlockSamples / format.channels,
                             std::min<qint64>(format.sampleRate, kLargestBlockSamples / format.channels)});
}

bool readNumber(const QString& text, double* value)
{
    bool ok = false;
    const double parsed = text.toDouble(&ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}

} // namespace

ParseResult parseArguments(const QStringList& arguments)
{
    ParseResult result;
    Options& options = result.options;
    bool optionsEnded = false;

    for (int i = 0; i < arguments.size(); ++i) {
        const QString argument = arguments.at(i);
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-'))) {
            options.inputs.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }

        QString name = argument;
        QString inlineValue;
        bool hasInlineValue = false;
        if (argument.startsWith(QLatin1String("--"))) {
            const int equals = argument.indexOf(QLatin1Char('='));
            if (equals > 0) {
                name = argument.left(equals);
                inlineValue = argument.mid(equals + 1);
                hasInlineValue = true;
            }
        } else if (argument.size() > 2) {
            // "-a20", "-vv", "-Dv"
            const QChar letter = argument.at(1);
            if (letter == QLatin1Char('a') || letter == QLatin1Char('o') || letter == QLatin1Char('m')) {
                name = argument.left(2);
                inlineValue = argument.mid(2);
                hasInlineValue = true;
            } else {
                bool allFlags = true;
                for (int c = 1; c < argument.size(); ++c) {
                    const QChar flag = argument.at(c);
                    if (flag == QLatin1Char('v'))
                        ++options.verbosity;
                    else if (flag == QLatin1Char('D'))
                        options.compensateDelay = true;
                    else if (flag == QLatin1Char('h'))
                        options.help = true;
                    else
                        allFlags = false;
                }
                if (!allFlags) {
                    result.error = QStringLiteral("unexpected argument '%1' found").arg(argument);
                    return result;
                }
                continue;
            }
        }

        const auto takeValue = [&](QString* value) {
            if (hasInlineValue) {
                *value = inlineValue;
                return true;
            }
            if (i + 1 >= arguments.size())
                return false;
            *value = arguments.at(++i);
            return true;
        };
        const auto missingValue = [&] {
            result.error = QStringLiteral("a value is required for '%1' but none was supplied").arg(name);
        };

        if (name == QLatin1String("-m") || name == QLatin1String("--model")) {
            if (!takeValue(&options.model))
                { missingValue(); return result; }
        } else if (name == QLatin1String("--pf") && !hasInlineValue) {
            options.postFilter = true;
        } else if (name == QLatin1String("--pf-beta")) {
            QString value;
            if (!takeValue(&value))
                { missingValue(); return result; }
            if (!readNumber(value, &options.postFilterBeta) || options.postFilterBeta < 0.0) {
                result.error = QStringLiteral("invalid value '%1' for '--pf-beta'").arg(value);
                return result;
            }
        } else if ((name == QLatin1String("-D") || name == QLatin1String("--compensate-delay"))
                   && !hasInlineValue) {
            options.compensateDelay = true;
        } else if (name == QLatin1String("-a") || name == QLatin1String("--atten-lim-db")) {
            QString value;
            if (!takeValue(&value))
                { missingValue(); return result; }
            if (!readNumber(value, &options.attenuationLimitDb) || options.attenuationLimitDb < 0.0) {
                result.error = QStringLiteral("invalid value '%1' for '--atten-lim-db'").arg(value);
                return result;
            }
        } else if (name == QLatin1String("-o") || name == QLatin1String("--output-dir")) {
            if (!takeValue(&options.outputDir) || options.outputDir.isEmpty())
                { missingValue(); return result; }
        } else if ((name == QLatin1String("-v") || name == QLatin1String("--verbose")) && !hasInlineValue) {
            ++options.verbosity;
        } else if ((name == QLatin1String("-h") || name == QLatin1String("--help")) && !hasInlineValue) {
            options.help = true;
        } else {
            result.error = QStringLiteral("unexpected argument '%1' found").arg(argument);
            return result;
        }
    }
    if (!options.help && options.inputs.isEmpty())
        result.error = QStringLiteral("no input files were given");
    return result;
}

QString usage()
{
    return QStringLiteral(
        "Usage: deep-filter [OPTIONS] [FILES]...\n"
        "\n"
        "Removes background noise from WAV files and writes each, under its own name, into the\n"
        "output folder, at its own sample rate and channel count.\n"
        "\n"
        "Options:\n"
        "  -m, --model <MODEL>                Model file (accepted, not needed)\n"
        "      --pf                           Post-filter: push down what stays below the noise's level\n"
        "      --pf-beta <PF_BETA>            Post-filter beta (accepted) [default: 0.02]\n"
        "  -D, --compensate-delay             Compensate the filters' delay: output aligned\n"
        "  -a, --atten-lim-db <ATTEN_LIM_DB>  Attenuation limit in dB [default: 100]\n"
        "  -o, --output-dir <OUTPUT_DIR>      Output folder, created with its parents [default: out]\n"
        "  -v, --verbose...                   Report the learned noise and what was done\n"
        "  -h, --help                         Print help\n");
}

QString absolutePath(const QString& given)
{
    if (given.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(given);
    return QDir::cleanPath(pathIn(QDir::currentPath(), given));
}

QString pathIn(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

int measureWindowSamples(int sampleRate)
{
    return std::max(kShortestWindowSamples, sampleRate / 20);
}

int measureShortWindowSamples(int sampleRate)
{
    return std::max(kShortestWindowSamples, sampleRate / 50);
}

LevelMeter::LevelMeter(int channels, int windowSamples, int shortWindowSamples)
    : channels(std::max(channels, 1))
    , windowSamples(std::max(windowSamples, 1))
    , shortWindowSamples(std::max(shortWindowSamples, 0))
{
}

void LevelMeter::add(const std::vector<double>& interleaved)
{
    add(interleaved.data(), interleaved.size() / size_t(channels));
}

void LevelMeter::add(const double* interleaved, size_t frames)
{
    for (size_t frame = 0; frame < frames; ++frame) {
        double framePower = 0.0;
        for (int c = 0; c < channels; ++c) {
            const double sample = interleaved[frame * size_t(channels) + size_t(c)];
            framePower += sample * sample;
        }
        power += framePower;
        if (shortWindowSamples > 0) {
            shortPower += framePower;
            if (++inShortWindow == shortWindowSamples) {
                windows.shortLevelsDb.append(
                    std::max(10.0 * std::log10(shortPower / (double(shortWindowSamples) * channels)), kSilenceDb));
                shortPower = 0.0;
                inShortWindow = 0;
            }
        }
        if (++inWindow == windowSamples) {
            windows.levelsDb.append(std::max(10.0 * std::log10(power / (double(windowSamples) * channels)), kSilenceDb));
            power = 0.0;
            inWindow = 0;
        }
    }
    windows.sampleCount += qint64(frames);
}

WindowLevels LevelMeter::finish()
{
    if (inWindow > 0) {
        windows.levelsDb.append(std::max(10.0 * std::log10(power / (double(inWindow) * channels)), kSilenceDb));
        power = 0.0;
        inWindow = 0;
    }
    return windows;
}

namespace {

// How far below the speech (the loudest tenth of the windows of sound) the sound falls
// between words (the quietest 1 % of the short windows away from digital silence), or
// nothing where too little sound is left to say.
std::optional<double> dipDepthDb(const WindowLevels& windows, qsizetype usable)
{
    std::vector<double> sound;
    for (qsizetype i = 0; i < usable; ++i) {
        if (windows.levelsDb.at(i) > kDigitalSilenceDb)
            sound.push_back(windows.levelsDb.at(i));
    }
    const QList<double>& fine = windows.shortLevelsDb.isEmpty() ? windows.levelsDb : windows.shortLevelsDb;
    const qsizetype edge = windows.shortLevelsDb.isEmpty() ? 2 : kDipEdgeShortWindows;
    // The last short window may be cut short by the end of the file, as the last long one.
    const qsizetype fineUsable = std::max<qsizetype>(fine.size() - 1, 0);
    std::vector<double> dips;
    qsizetype lastSilence = -edge - 1;
    std::vector<qsizetype> nextSilence(size_t(fineUsable) + 1, fineUsable + edge + 1);
    for (qsizetype i = fineUsable - 1; i >= 0; --i)
        nextSilence[size_t(i)] = fine.at(i) <= kDigitalSilenceDb ? i : nextSilence[size_t(i) + 1];
    for (qsizetype i = 0; i < fineUsable; ++i) {
        if (fine.at(i) <= kDigitalSilenceDb) {
            lastSilence = i;
            continue;
        }
        if (i - lastSilence > edge && nextSilence[size_t(i)] - i > edge)
            dips.push_back(fine.at(i));
    }
    if (sound.empty() || dips.empty())
        return std::nullopt;
    const auto quantile = [](std::vector<double>& values, double q) {
        const auto at = values.begin() + std::min<qsizetype>(qsizetype(q * double(values.size())), qsizetype(values.size()) - 1);
        std::nth_element(values.begin(), at, values.end());
        return *at;
    };
    return quantile(sound, kSpeechQuantile) - quantile(dips, kDipQuantile);
}

// The runs of windows of sound no louder than `loudestDb` among the first `usable`, in
// pieces of at most kQuietPieceWindows windows, as samples.
QList<QPair<qint64, qint64>> quietPieces(const WindowLevels& windows, qsizetype usable, double loudestDb,
                                         int windowSamples)
{
    QList<QPair<qint64, qint64>> pieces;
    qsizetype from = -1;
    const auto close = [&](qsizetype to) {
        if (from >= 0)
            pieces.append({qint64(from) * windowSamples, std::min(qint64(to) * windowSamples, windows.sampleCount)});
        from = -1;
    };
    for (qsizetype i = 0; i < usable; ++i) {
        const double level = windows.levelsDb.at(i);
        if (level <= kDigitalSilenceDb || level > loudestDb) {
            close(i);
            continue;
        }
        if (from >= 0 && i - from == kQuietPieceWindows)
            close(i);
        if (from < 0)
            from = i;
    }
    close(usable);
    return pieces;
}

} // namespace

void keepQuietPiecesWithoutVoice(const std::vector<NetworkTrack>& network, int sampleRate, int windowSamples,
                                 NoiseStretch* noise)
{
    const double rate = sampleRate;
    const auto voiceIn = [&](qint64 from, qint64 to) {
        float voice = 0.0f;
        for (const NetworkTrack& track : network)
            voice = std::max(voice, track.meanVoice(double(from) / rate, double(to) / rate));
        return double(voice);
    };
    const double most = voiceIn(noise->startSample, noise->endSample) + kMoreVoice;
    QList<QPair<qint64, qint64>> kept;
    for (const auto& [from, to] : std::as_const(noise->quietPieces)) {
        qint64 start = -1;
        for (qint64 at = from; at < to; at += windowSamples) {
            if (voiceIn(at, std::min(at + windowSamples, to)) <= most) {
                if (start < 0)
                    start = at;
            } else if (start >= 0) {
                kept.append({start, at});
                start = -1;
            }
        }
        if (start >= 0)
            kept.append({start, to});
    }
    noise->quietPieces = kept;
}

NoiseStretch quietestStretch(const WindowLevels& windows, int windowSamples)
{
    NoiseStretch stretch;
    const QList<double>& windowLevelsDb = windows.levelsDb;
    const qsizetype total = windowLevelsDb.size();
    if (total == 0 || windows.sampleCount <= 0)
        return stretch;

    // The last window may be cut short by the end of the file, its level taken from a few
    // samples: it counts only in a file of one window.
    const qsizetype usable = total > 1 ? total - 1 : total;
    const auto silent = [](double level) { return level <= kDigitalSilenceDb; };
    // Digital silence at the start or the end of a file is the padding of an export or an
    // edit: it says the pauses are silent only where the sound between falls near silence
    // itself. Silence between sounds always does. Padding of a clip (a fifth of a second and
    // more; an encoder's delay or a resampler's tail leaves a few tens of milliseconds) says
    // one more thing: the sound between may be clean speech from end to end, whose quietest
    // half second is words (kClipSpreadDb).
    const auto begin = windowLevelsDb.cbegin();
    const auto end = begin + usable;
    const auto firstSound = std::find_if_not(begin, end, silent);
    const auto afterSound = std::find_if_not(std::make_reverse_iterator(end), std::make_reverse_iterator(firstSound),
                                             silent).base();
    const bool silenceBetween = std::any_of(firstSound, afterSound, silent);
    const bool silenceAtEdges = firstSound != begin || afterSound != end;
    const bool paddedClip = firstSound - begin >= kClipPaddingWindows || end - afterSound >= kClipPaddingWindows;
    // The first and last window of sound, and a window beside digital silence, may hold
    // some of the silence (or the last samples of a fade): they say nothing of how low the
    // sound between falls.
    bool nearSilence = false;
    for (auto at = firstSound; at != afterSound && !nearSilence; ++at) {
        const bool atAnEdge = at == firstSound || at + 1 == afterSound || silent(*(at - 1)) || silent(*(at + 1));
        nearSilence = *at <= kNearSilenceDb && !atAnEdge;
    }
    const bool silenceInside = silenceBetween || (silenceAtEdges && nearSilence);
    // Prefix sums of power and of silent windows make every stretch one subtraction.
    std::vector<double> power(size_t(usable) + 1, 0.0);
    std::vector<qsizetype> silence(size_t(usable) + 1, 0);
    for (qsizetype i = 0; i < usable; ++i) {
        const double level = windowLevelsDb.at(i);
        power[size_t(i) + 1] = power[size_t(i)] + std::pow(10.0, level / 10.0);
        silence[size_t(i) + 1] = silence[size_t(i)] + (level <= kDigitalSilenceDb ? 1 : 0);
    }
    // The longest stretch of sound without digital silence in it, halving the length
    // until one fits between the silent windows.
    const qsizetype longest = std::min<qsizetype>(kStretchWindows, usable);
    for (qsizetype length = longest; length >= 1; length /= 2) {
        qsizetype best = -1;
        double bestPower = 0.0;
        for (qsizetype start = 0; start + length <= usable; ++start) {
            const size_t from = size_t(start);
            const size_t to = size_t(start + length);
            if (silence[to] != silence[from])
                continue;
            const double mean = (power[to] - power[from]) / double(length);
            if (best < 0 || mean < bestPower) {
                best = start;
                bestPower = mean;
            }
        }
        if (best >= 0) {
            // Where the pauses are digital silence (clean or edited speech), the quietest
            // sound left is speech, not noise: learn only a stretch as long and as steady
            // as noise would fill.
            const auto first = windowLevelsDb.cbegin() + best;
            const auto [quietest, loudest] = std::minmax_element(first, first + length);
            const bool wholeLength = length == longest;
            const double spread = *loudest - *quietest;
            const std::optional<double> depth = paddedClip ? dipDepthDb(windows, usable) : std::nullopt;
            const bool clipOfWords = paddedClip && spread > kClipSpreadDb && (!depth || *depth >= kClipDepthDb);
            stretch.found = (!silenceInside && !clipOfWords) || (wholeLength && spread <= kSteadySpreadDb);
            stretch.noiseLike = wholeLength && (!(silenceInside || clipOfWords) || spread <= kNoiseSpreadDb);
            stretch.startSample = qint64(best) * windowSamples;
            stretch.endSample = std::min(qint64(best + length) * windowSamples, windows.sampleCount);
            stretch.levelDb = std::max(10.0 * std::log10(bestPower), kSilenceDb);
            if (stretch.noiseLike)
                stretch.quietPieces = quietPieces(windows, usable, *loudest, windowSamples);
            return stretch;
        }
    }
    return stretch;
}

Plan planFor(const Options& options, const NoiseStretch& noise, int sampleRate, bool networkHearsNoise)
{
    Plan plan;
    plan.noise = noise;
    plan.networkHearsNoise = networkHearsNoise;
    plan.denoise = (noise.found || networkHearsNoise) && options.attenuationLimitDb > 0.0;
    plan.gainFloorDb = -std::min(options.attenuationLimitDb, -kDeepestFloorDb);
    plan.compensateDelay = options.compensateDelay;
    plan.postFilter = options.postFilter;
    plan.latencySamples = plan.denoise && !plan.compensateDelay ? SpectralDenoiser::latencySamples(sampleRate) : 0;
    return plan;
}

namespace {

// Channel `channel` of `frames` interleaved frames, as its own run of samples.
template<typename Sample>
void takeChannel(const double* block, size_t frames, size_t channels, size_t channel, std::vector<Sample>* samples)
{
    samples->resize(frames);
    for (size_t i = 0; i < frames; ++i)
        (*samples)[i] = Sample(block[i * channels + channel]);
}

void takeChannel(const std::vector<double>& block, size_t channels, size_t channel, std::vector<double>* samples)
{
    takeChannel(block.data(), block.size() / channels, channels, channel, samples);
}

qint64 greatestCommonDivisor(qint64 a, qint64 b)
{
    while (b != 0)
        a = std::exchange(b, a % b);
    return a;
}

QString cannotReadAll(const QString& input, const WavReader& reader)
{
    return QStringLiteral("cannot read all of '%1': %2").arg(input, reader.errorString());
}

// The first pass over one piece of a file: the levels of its windows, where each channel has
// sound, and the network's view of each channel from the piece's first network frame to the
// next piece's (run from a warm-up before it).
struct AnalysedPiece
{
    qint64 from = 0; // samples [from, to)
    qint64 to = 0;
    qint64 fromFrame = 0; // network frames [fromFrame, toFrame)
    qint64 toFrame = 0;
    WindowLevels levels;
    std::vector<NetworkAnalyser> analysers; // per channel; empty without the network
    std::vector<qint64> firstSound;         // per channel
    NoiseNetwork::BandEdges bandEdges{};    // the module's, as its network read them
    AbsurdSamples absurd;
    bool networkFailed = false;
    QString networkError;
    QString error; // the piece could not be read
};

void analysePiece(const QString& input, const WavFormat& format, int teamSize, bool withNetwork, GainStore* gains,
                  std::vector<NetworkTrack>* tracks, std::vector<std::vector<quint8>>* soundInWindow,
                  AnalysedPiece* piece)
{
    const int channels = format.channels;
    const int window = measureWindowSamples(format.sampleRate);
    LevelMeter meter(channels, window, measureShortWindowSamples(format.sampleRate));
    piece->firstSound.assign(size_t(channels), format.frameCount);
    Team team(teamSize);
    // Each member runs the network of its channels on an instance of its own.
    std::vector<std::unique_ptr<NoiseNetwork>> networks(size_t(team.size()));
    qint64 readFrom = piece->from;
    if (withNetwork) {
        piece->analysers.resize(size_t(channels));
        std::vector<QString> errors(size_t(team.size()));
        team.run([&](int member) {
            int first = 0;
            int last = 0;
            Team::share(channels, team.size(), member, &first, &last);
            if (first == last)
                return;
            networks[size_t(member)] = std::make_unique<NoiseNetwork>();
            NoiseNetwork& network = *networks[size_t(member)];
            QString& error = errors[size_t(member)];
            if (!network.start(last - first, &error))
                return;
            if (member == 0)
                piece->bandEdges = network.bandEdges();
            const qint64 warmUp = qint64(std::lround(kNetworkWarmUpSeconds * 100.0));
            for (int c = first; c < last && error.isEmpty(); ++c) {
                piece->analysers[size_t(c)].start(&network, c - first, format.sampleRate, format.frameCount,
                                                   piece->fromFrame, piece->toFrame, warmUp, gains, c,
                                                   &(*tracks)[size_t(c)], &error);
            }
        });
        for (const QString& error : errors) {
            if (!error.isEmpty() && piece->networkError.isEmpty())
                piece->networkError = error;
        }
        if (!piece->networkError.isEmpty()) {
            piece->networkFailed = true;
            piece->analysers.clear();
        } else {
            for (const NetworkAnalyser& analyser : piece->analysers)
                readFrom = std::min(readFrom, analyser.inputStart());
        }
    }

    WavReader reader;
    QString error;
    if (!reader.open(input, &error)) {
        piece->error = error;
        return;
    }
    reader.countAbsurdSamples(piece->from, piece->to);
    reader.seek(readFrom);
    qint64 at = readFrom;
    std::vector<double> block;
    const auto networkDone = [piece] {
        return std::all_of(piece->analysers.cbegin(), piece->analysers.cend(),
                           [](const NetworkAnalyser& analyser) { return analyser.done(); });
    };
    while ((at < piece->to || !networkDone()) && reader.read(&block, blockFrames(format)) > 0) {
        const size_t frames = block.size() / size_t(channels);
        // The part of the block that is the piece's own.
        const qint64 ownFrom = std::clamp(piece->from, at, at + qint64(frames));
        const qint64 ownTo = std::clamp(piece->to, at, at + qint64(frames));
        meter.add(block.data() + size_t(ownFrom - at) * size_t(channels), size_t(ownTo - ownFrom));
        team.run([&](int member) {
            int first = 0;
            int last = 0;
            Team::share(channels, team.size(), member, &first, &last);
            std::vector<float> samples;
            for (int c = first; c < last; ++c) {
                std::vector<quint8>& sound = (*soundInWindow)[size_t(c)];
                for (qint64 i = ownFrom; i < ownTo; ++i) {
                    if (std::fabs(block[size_t(i - at) * size_t(channels) + size_t(c)]) >= SpectralDenoiser::kSilentSample) {
                        sound[size_t(i / window)] = 1;
                        piece->firstSound[size_t(c)] = std::min(piece->firstSound[size_t(c)], i);
                    }
                }
                if (piece->analysers.empty())
                    continue;
                NetworkAnalyser& analyser = piece->analysers[size_t(c)];
                const qint64 skip = std::clamp(analyser.inputStart() - at, qint64(0), qint64(frames));
                takeChannel(block.data() + size_t(skip) * size_t(channels), frames - size_t(skip), size_t(channels),
                            size_t(c), &samples);
                analyser.add(samples.data(), samples.size());
            }
        });
        at += qint64(frames);
    }
    if (!reader.atEnd() && (at < piece->to || !networkDone())) {
        piece->error = cannotReadAll(input, reader);
        return;
    }
    team.run([&](int member) {
        int first = 0;
        int last = 0;
        Team::share(channels, team.size(), member, &first, &last);
        for (int c = first; c < last && !piece->analysers.empty(); ++c)
            piece->analysers[size_t(c)].finish();
    });
    for (const NetworkAnalyser& analyser : piece->analysers) {
        if (analyser.storeFailed()) {
            // The disk's fault, not the network's: the output would fail as well.
            piece->error = QStringLiteral("cannot keep the network's gains: %1").arg(gains->errorString());
            return;
        }
        if (analyser.networkFailed())
            piece->networkFailed = true;
    }
    piece->levels = meter.finish();
    piece->absurd = reader.absurdSamples();
}

} // namespace

bool analyse(const QString& input, const Work& work, bool withNetwork, Analysis* analysis, QString* error)
{
    WavFormat format;
    if (!readWavFormat(input, &format, error))
        return false;
    const int channels = format.channels;
    const int window = measureWindowSamples(format.sampleRate);
    const int shortWindow = measureShortWindowSamples(format.sampleRate);
    int threads = std::max(work.threads, 1);
    if (withNetwork && format.sampleRate < NetworkAnalyser::kLowestRate) {
        analysis->withoutNetwork = QStringLiteral("the network does not work below %1 Hz").arg(NetworkAnalyser::kLowestRate);
        withNetwork = false;
    }
    if (withNetwork) {
        // Each thread that runs the network holds an instance of its own.
        const int allowed = NoiseNetwork::instancesAllowed();
        if (allowed < 1) {
            analysis->withoutNetwork = QStringLiteral("the address space limit leaves the network no room");
            withNetwork = false;
        }
        threads = std::clamp(allowed, 1, threads);
    }
    const Sharing sharing = shareThreads(channels, threads);
    // Pieces start where the windows of both lengths start, so that each window is measured
    // whole by one piece.
    const qint64 grain = qint64(window) / greatestCommonDivisor(window, shortWindow) * shortWindow;
    QList<qint64> starts = pieceStarts(format.frameCount, sharing.pieces, grain,
                                       qint64(std::ceil(kLeastPieceSeconds * format.sampleRate)));
    const qint64 networkFrames = NetworkAnalyser::frameCount(format.frameCount, format.sampleRate);

    analysis->firstSound.assign(size_t(channels), format.frameCount);
    analysis->soundInWindow.assign(size_t(channels),
                                   std::vector<quint8>(size_t((format.frameCount + window - 1) / window), 0));
    if (withNetwork) {
        analysis->gains = std::make_shared<GainStore>();
        if (!analysis->gains->open(work.scratchFolder, channels, networkFrames, error))
            return false;
    }
    std::vector<NetworkTrack> tracks;
    for (int c = 0; c < channels && withNetwork; ++c)
        tracks.emplace_back(NoiseNetwork::BandEdges{}, networkFrames, analysis->gains.get(), c);

    std::vector<AnalysedPiece> pieces(size_t(starts.size()));
    for (qsizetype p = 0; p < starts.size(); ++p) {
        AnalysedPiece& piece = pieces[size_t(p)];
        piece.from = starts.at(p);
        piece.to = p + 1 < starts.size() ? starts.at(p + 1) : format.frameCount;
        // Network frames are 10 ms: the piece's own frames start with its first sample's.
        piece.fromFrame = p == 0 ? 0 : piece.from * 100 / format.sampleRate;
        piece.toFrame = networkFrames;
        if (p > 0)
            pieces[size_t(p) - 1].toFrame = piece.fromFrame;
    }
    runSideBySide(int(pieces.size()), [&](int p) {
        analysePiece(input, format, sharing.team, withNetwork, analysis->gains.get(), &tracks,
                     &analysis->soundInWindow, &pieces[size_t(p)]);
    });

    // The pieces' levels are taken over, not copied: where a rate of a few hertz gives a
    // window every few samples, they would be held twice.
    WindowLevels levels;
    const auto takeOver = [&pieces](QList<double> WindowLevels::*list, QList<double>* all) {
        if (pieces.size() == 1) {
            all->swap(pieces.front().levels.*list);
            return;
        }
        qsizetype total = 0;
        for (const AnalysedPiece& piece : pieces)
            total += (piece.levels.*list).size();
        all->reserve(total);
        for (AnalysedPiece& piece : pieces) {
            all->append(piece.levels.*list);
            piece.levels.*list = QList<double>();
        }
    };
    takeOver(&WindowLevels::levelsDb, &levels.levelsDb);
    takeOver(&WindowLevels::shortLevelsDb, &levels.shortLevelsDb);
    bool networkFailed = false;
    for (const AnalysedPiece& piece : pieces) {
        if (!piece.error.isEmpty()) {
            *error = piece.error;
            return false;
        }
        levels.sampleCount += piece.levels.sampleCount;
        analysis->absurd.add(piece.absurd);
        for (int c = 0; c < channels; ++c)
            analysis->firstSound[size_t(c)] = std::min(analysis->firstSound[size_t(c)], piece.firstSound[size_t(c)]);
        if (piece.networkFailed) {
            networkFailed = true;
            if (analysis->withoutNetwork.isEmpty())
                analysis->withoutNetwork = piece.networkError;
        }
        for (int c = 0; c < int(piece.analysers.size()); ++c) {
            const NetworkAnalyser& analyser = piece.analysers[size_t(c)];
            tracks[size_t(c)].addCounts(analyser.soundWindowCount(), analyser.noiseWindowCount(), analyser.firstSound());
        }
    }
    if (withNetwork && !networkFailed) {
        for (NetworkTrack& track : tracks)
            track.setBandEdges(pieces.front().bandEdges);
        analysis->network = std::move(tracks);
    } else if (withNetwork && analysis->withoutNetwork.isEmpty()) {
        analysis->withoutNetwork = QStringLiteral("the network failed");
    }
    analysis->noise = quietestStretch(levels, window);
    if (!analysis->network.empty())
        keepQuietPiecesWithoutVoice(analysis->network, format.sampleRate, window, &analysis->noise);
    return true;
}

bool networkHearsNoise(const std::vector<NetworkTrack>& network)
{
    return std::any_of(network.cbegin(), network.cend(), [](const NetworkTrack& track) { return track.hearsNoise(); });
}

namespace {

// The noise each channel learns: from every quiet piece of the file where there are such,
// else from the stretch; read in blocks.
void learnNoise(WavReader* reader, const Plan& plan, std::vector<std::unique_ptr<LearnedNoise>>* learned)
{
    const WavFormat& format = reader->format();
    const size_t channels = size_t(format.channels);
    QList<QPair<qint64, qint64>> pieces = plan.noise.quietPieces;
    if (pieces.isEmpty())
        pieces.append({plan.noise.startSample, std::max(plan.noise.endSample, plan.noise.startSample + 1)});
    std::vector<double> block;
    std::vector<double> samples;
    for (const auto& [from, to] : pieces) {
        reader->seek(from);
        for (qint64 at = from; at < to;) {
            const qint64 got = reader->read(&block, std::min(blockFrames(format), to - at));
            if (got <= 0)
                break;
            for (size_t c = 0; c < channels; ++c) {
                takeChannel(block, channels, c, &samples);
                (*learned)[c]->add(samples.data(), samples.size());
            }
            at += got;
        }
        for (size_t c = 0; c < channels; ++c)
            (*learned)[c]->endPiece();
    }
}

// The denoising of one piece of a file: output samples [from, to), from a warm-up that
// starts at frame `startFrame`.
struct DenoisedPiece
{
    qint64 from = 0;
    qint64 to = 0;
    long long startFrame = 0;
    std::vector<NoiseTrack> noiseTracks; // per channel, before startFrame
    QString error;
};

// Where a piece's warm-up starts: kEstimatorWarmUpSeconds of sound before `from` in every
// channel (windows of digital silence leave the estimates as they were and do not count).
qint64 warmUpStart(const Analysis& analysis, qint64 from, int sampleRate)
{
    const qint64 window = measureWindowSamples(sampleRate);
    const qint64 wanted = qint64(std::ceil(kEstimatorWarmUpSeconds * sampleRate / double(window)));
    qint64 start = from;
    for (const std::vector<quint8>& sound : analysis.soundInWindow) {
        qint64 w = std::min<qint64>(from / window, qint64(sound.size()));
        qint64 counted = 0;
        while (w > 0 && counted < wanted)
            counted += sound[size_t(--w)];
        start = std::min(start, w * window);
    }
    return start;
}

DenoiserSettings settingsFor(const Plan& plan, int sampleRate)
{
    DenoiserSettings settings;
    settings.sampleRate = sampleRate;
    settings.gainFloor = std::pow(10.0, plan.gainFloorDb / 20.0);
    settings.compensateDelay = plan.compensateDelay;
    settings.postFilter = plan.postFilter;
    settings.learnedIsNoise = plan.noise.noiseLike;
    return settings;
}

// Where each channel's noise tracker stands at each piece's first frame (pieces[p].startFrame
// > 0), as a pass from the file's start has it: the only estimate that may take tens of
// seconds to follow a change, and cheap to follow alone (one pass over every channel, the
// channels side by side).
bool trackNoiseToPieces(const QString& input, const Plan& plan, const std::vector<std::vector<double>>& noiseMeans,
                        const std::vector<std::vector<double>>& noiseFloors, int threads,
                        std::vector<DenoisedPiece>* pieces, QString* error)
{
    WavReader reader;
    if (!reader.open(input, error))
        return false;
    const WavFormat format = reader.format();
    const int channels = format.channels;
    const qint64 hop = SpectralDenoiser::hopLength(format.sampleRate);
    std::vector<std::unique_ptr<SpectralDenoiser>> trackers;
    for (int c = 0; c < channels; ++c) {
        trackers.push_back(std::make_unique<SpectralDenoiser>(settingsFor(plan, format.sampleRate), noiseMeans[size_t(c)],
                                                              noiseFloors[size_t(c)]));
        trackers.back()->trackOnly();
    }
    // The samples up to each piece's first frame, in order.
    std::vector<std::pair<qint64, DenoisedPiece*>> stops;
    for (DenoisedPiece& piece : *pieces) {
        piece.noiseTracks.resize(size_t(channels));
        if (piece.startFrame > 0)
            stops.emplace_back(qint64(piece.startFrame) * hop, &piece);
    }
    std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Team team(std::min(channels, std::max(threads, 1)));
    std::vector<double> block;
    std::vector<double> nothing;
    qint64 at = 0;
    size_t stop = 0;
    while (stop < stops.size()) {
        const qint64 wanted = std::min(blockFrames(format), stops[stop].first - at);
        if (wanted > 0 && reader.read(&block, wanted) <= 0) {
            *error = cannotReadAll(input, reader);
            return false;
        }
        const qint64 frames = wanted > 0 ? qint64(block.size()) / channels : 0;
        at += frames;
        const bool stopped = at == stops[stop].first;
        team.run([&](int member) {
            int first = 0;
            int last = 0;
            Team::share(channels, team.size(), member, &first, &last);
            std::vector<double> samples;
            for (int c = first; c < last; ++c) {
                if (frames > 0) {
                    takeChannel(block, size_t(channels), size_t(c), &samples);
                    trackers[size_t(c)]->push(samples.data(), samples.size(), &nothing);
                }
                for (size_t s = stop; stopped && s < stops.size() && stops[s].first == at; ++s)
                    stops[s].second->noiseTracks[size_t(c)] = trackers[size_t(c)]->noiseTrack();
            }
        });
        while (stopped && stop < stops.size() && stops[stop].first == at)
            ++stop;
    }
    return true;
}

void denoisePiece(const QString& input, const Plan& plan, const Analysis& analysis,
                  const std::vector<std::vector<double>>& noiseMeans, const std::vector<std::vector<double>>& noiseFloors,
                  int teamSize, WavWriter* writer, DenoisedPiece* piece)
{
    WavReader reader;
    QString error;
    if (!reader.open(input, &error)) {
        piece->error = error;
        return;
    }
    const WavFormat format = reader.format();
    const int channels = format.channels;
    const int hop = SpectralDenoiser::hopLength(format.sampleRate);
    const int kept = SpectralDenoiser::frameLength(format.sampleRate) - hop;

    DenoiserSettings settings = settingsFor(plan, format.sampleRate);
    std::vector<std::unique_ptr<SpectralDenoiser>> denoisers;
    for (int c = 0; c < channels; ++c) {
        settings.network = size_t(c) < analysis.network.size() ? &analysis.network[size_t(c)] : nullptr;
        denoisers.push_back(std::make_unique<SpectralDenoiser>(settings, noiseMeans[size_t(c)], noiseFloors[size_t(c)]));
    }

    // The warm-up's first frame begins with the samples before it, its history.
    const long long startFrame = piece->startFrame;
    std::vector<double> block;
    std::vector<double> history;
    if (startFrame > 0) {
        const qint64 historyFrom = SpectralDenoiser::historyStart(startFrame, format.sampleRate);
        const qint64 leading = std::max<qint64>(0, -historyFrom);
        reader.seek(std::max<qint64>(historyFrom, 0));
        if (reader.read(&block, kept - leading) != kept - leading) {
            piece->error = cannotReadAll(input, reader);
            return;
        }
        for (int c = 0; c < channels; ++c) {
            takeChannel(block, size_t(channels), size_t(c), &history);
            history.insert(history.begin(), size_t(leading), 0.0);
            denoisers[size_t(c)]->resumeAt(startFrame, history.data(),
                                           analysis.firstSound[size_t(c)] < std::max<qint64>(historyFrom, 0));
            denoisers[size_t(c)]->setNoiseTrack(piece->noiseTracks[size_t(c)]);
        }
    }
    reader.seek(startFrame * hop);

    Team team(teamSize);
    std::vector<std::vector<double>> filtered(static_cast<size_t>(channels));
    std::vector<double> interleaved;
    const auto process = [&](bool end) {
        const long long at = denoisers[0]->nextOutputIndex();
        team.run([&](int member) {
            int first = 0;
            int last = 0;
            Team::share(channels, team.size(), member, &first, &last);
            std::vector<double> samples;
            for (int c = first; c < last; ++c) {
                filtered[size_t(c)].clear();
                if (end) {
                    denoisers[size_t(c)]->finish(format.frameCount, &filtered[size_t(c)]);
                } else {
                    takeChannel(block, size_t(channels), size_t(c), &samples);
                    denoisers[size_t(c)]->push(samples.data(), samples.size(), &filtered[size_t(c)]);
                }
            }
        });
        // What falls in the piece's own output.
        const qint64 count = qint64(filtered[0].size());
        const qint64 from = std::clamp<qint64>(piece->from, at, at + count);
        const qint64 to = std::clamp<qint64>(piece->to, at, at + count);
        if (to <= from)
            return true;
        interleaved.resize(size_t(to - from) * size_t(channels));
        for (int c = 0; c < channels; ++c) {
            const std::vector<double>& out = filtered[size_t(c)];
            for (qint64 i = from; i < to; ++i)
                interleaved[size_t(i - from) * size_t(channels) + size_t(c)] = out[size_t(i - at)];
        }
        return writer->writeAt(from, interleaved.data(), to - from);
    };
    bool written = true;
    while (written && denoisers[0]->nextOutputIndex() < piece->to && reader.read(&block, blockFrames(format)) > 0)
        written = process(false);
    if (written && denoisers[0]->nextOutputIndex() < piece->to) {
        // The file's end: the frames that hold its last samples, completed with silence.
        if (!reader.atEnd()) {
            piece->error = cannotReadAll(input, reader);
            return;
        }
        written = process(true);
    }
    for (const std::unique_ptr<SpectralDenoiser>& denoiser : denoisers) {
        if (denoiser->networkFailed())
            piece->error = QStringLiteral("cannot read the network's gains back: %1").arg(analysis.gains->errorString());
    }
}

} // namespace

bool denoiseFile(const QString& input, const QString& output, const Plan& plan, const Analysis& analysis,
                 const Work& work, QString* error)
{
    WavReader reader;
    if (!reader.open(input, error))
        return false;
    const WavFormat format = reader.format();
    const size_t channels = size_t(format.channels);
    WavWriter writer;
    if (!writer.open(output, format, error))
        return false;

    std::vector<double> block;
    if (!plan.denoise) {
        while (reader.read(&block, blockFrames(format)) > 0) {
            if (!writer.write(block))
                break;
        }
        if (!writer.finish(error))
            return false;
        if (!reader.atEnd()) {
            *error = cannotReadAll(input, reader);
            return false;
        }
        return true;
    }

    // Each channel learns its noise from the stretch, or from every quiet piece of the file
    // where there are such, and is filtered on its own.
    std::vector<std::unique_ptr<LearnedNoise>> learned;
    for (size_t c = 0; c < channels; ++c)
        learned.push_back(std::make_unique<LearnedNoise>(format.sampleRate));
    learnNoise(&reader, plan, &learned);
    std::vector<std::vector<double>> means;
    std::vector<std::vector<double>> floors;
    for (size_t c = 0; c < channels; ++c) {
        means.push_back(learned[c]->mean());
        floors.push_back(learned[c]->floor());
    }

    const Sharing sharing = shareThreads(format.channels, std::max(work.threads, 1));
    const QList<qint64> starts = pieceStarts(format.frameCount, sharing.pieces,
                                             SpectralDenoiser::hopLength(format.sampleRate),
                                             qint64(std::ceil(kLeastPieceSeconds * format.sampleRate)));
    std::vector<DenoisedPiece> pieces(size_t(starts.size()));
    for (qsizetype p = 0; p < starts.size(); ++p) {
        DenoisedPiece& piece = pieces[size_t(p)];
        piece.from = starts.at(p);
        piece.to = p + 1 < starts.size() ? starts.at(p + 1) : format.frameCount;
        piece.startFrame = p == 0 ? 0 : warmUpStart(analysis, piece.from, format.sampleRate) / SpectralDenoiser::hopLength(format.sampleRate);
    }
    if (pieces.size() > 1 && !trackNoiseToPieces(input, plan, means, floors, work.threads, &pieces, error)) {
        QString ignored;
        writer.finish(&ignored);
        return false;
    }
    runSideBySide(int(pieces.size()), [&](int p) {
        denoisePiece(input, plan, analysis, means, floors, sharing.team, &writer, &pieces[size_t(p)]);
    });
    for (const DenoisedPiece& piece : pieces) {
        if (!piece.error.isEmpty()) {
            QString ignored;
            writer.finish(&ignored);
            *error = piece.error;
            return false;
        }
    }
    return writer.finish(error);
}

} // namespace ov::deepfilter
