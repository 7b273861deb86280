#include "DeepFilterCommand.h"

#include "NetworkGains.h"
#include "SpectralDenoiser.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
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
// Samples (over all channels) read and written at a time.
constexpr qint64 kBlockSamples = 1 << 16;

qint64 blockFrames(const WavFormat& format)
{
    return std::max<qint64>(1, kBlockSamples / format.channels);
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
    return std::max(1, sampleRate / 20);
}

int measureShortWindowSamples(int sampleRate)
{
    return std::max(1, sampleRate / 50);
}

LevelMeter::LevelMeter(int channels, int windowSamples, int shortWindowSamples)
    : channels(std::max(channels, 1))
    , windowSamples(std::max(windowSamples, 1))
    , shortWindowSamples(std::max(shortWindowSamples, 0))
{
}

void LevelMeter::add(const std::vector<double>& interleaved)
{
    const size_t frames = interleaved.size() / size_t(channels);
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

bool analyse(const QString& input, bool withNetwork, Analysis* analysis, QString* error)
{
    WavReader reader;
    if (!reader.open(input, error))
        return false;
    const WavFormat& format = reader.format();
    const int window = measureWindowSamples(format.sampleRate);
    LevelMeter meter(format.channels, window, measureShortWindowSamples(format.sampleRate));
    NetworkAnalyser network;
    bool networkRuns = false;
    if (withNetwork)
        networkRuns = network.start(format.channels, format.sampleRate, &analysis->withoutNetwork);
    std::vector<double> block;
    while (reader.read(&block, blockFrames(format)) > 0) {
        meter.add(block);
        if (networkRuns)
            network.add(block);
    }
    if (!reader.atEnd()) {
        *error = QStringLiteral("cannot read all of '%1': %2").arg(input, reader.errorString());
        return false;
    }
    analysis->noise = quietestStretch(meter.finish(), window);
    if (networkRuns) {
        analysis->network = network.finish();
        if (analysis->network.empty())
            analysis->withoutNetwork = QStringLiteral("the network failed");
    }
    if (!analysis->network.empty())
        keepQuietPiecesWithoutVoice(analysis->network, format.sampleRate, window, &analysis->noise);
    return true;
}

bool networkHearsNoise(const std::vector<NetworkTrack>& network)
{
    return std::any_of(network.cbegin(), network.cend(), [](const NetworkTrack& track) { return track.hearsNoise(); });
}

namespace {

// Channel `channel` of an interleaved block, as its own run of samples.
void takeChannel(const std::vector<double>& block, size_t channels, size_t channel, std::vector<double>* samples)
{
    const size_t frames = block.size() / channels;
    samples->resize(frames);
    for (size_t i = 0; i < frames; ++i)
        (*samples)[i] = block[i * channels + channel];
}

} // namespace

bool denoiseFile(const QString& input, const QString& output, const Plan& plan,
                 const std::vector<NetworkTrack>& network, QString* error)
{
    WavReader reader;
    if (!reader.open(input, error))
        return false;
    const WavFormat format = reader.format();
    const size_t channels = size_t(format.channels);
    WavWriter writer;
    if (!writer.open(output, format, error))
        return false;

    // A file that cannot be read to its end is a failure, not a shorter or padded result.
    const auto readWhole = [&]() {
        if (reader.atEnd())
            return true;
        *error = QStringLiteral("cannot read all of '%1': %2").arg(input, reader.errorString());
        return false;
    };
    std::vector<double> block;
    if (!plan.denoise) {
        while (reader.read(&block, blockFrames(format)) > 0) {
            if (!writer.write(block))
                break;
        }
        return writer.finish(error) && readWhole();
    }

    // Each channel learns its noise from the stretch, or from every quiet piece of the file
    // where there are such, and is filtered on its own.
    std::vector<std::vector<double>> channelSamples(channels);
    std::vector<std::unique_ptr<LearnedNoise>> learned;
    for (size_t c = 0; c < channels; ++c)
        learned.push_back(std::make_unique<LearnedNoise>(format.sampleRate));
    QList<QPair<qint64, qint64>> pieces = plan.noise.quietPieces;
    if (pieces.isEmpty())
        pieces.append({plan.noise.startSample, std::max(plan.noise.endSample, plan.noise.startSample + 1)});
    for (const auto& [from, to] : pieces) {
        reader.seek(from);
        reader.read(&block, to - from);
        for (size_t c = 0; c < channels; ++c) {
            std::vector<double>& samples = channelSamples[c];
            takeChannel(block, channels, c, &samples);
            learned[c]->add(samples.data(), samples.size());
        }
    }
    DenoiserSettings settings;
    settings.sampleRate = format.sampleRate;
    settings.gainFloor = std::pow(10.0, plan.gainFloorDb / 20.0);
    settings.compensateDelay = plan.compensateDelay;
    settings.postFilter = plan.postFilter;
    settings.learnedIsNoise = plan.noise.noiseLike;
    std::vector<std::unique_ptr<SpectralDenoiser>> denoisers;
    for (size_t c = 0; c < channels; ++c) {
        settings.network = c < network.size() ? &network[c] : nullptr;
        denoisers.push_back(std::make_unique<SpectralDenoiser>(settings, learned[c]->mean(), learned[c]->floor()));
    }

    std::vector<std::vector<double>> filtered(channels);
    std::vector<double> interleaved;
    const auto writeOut = [&]() {
        const size_t frames = filtered[0].size();
        interleaved.resize(frames * channels);
        for (size_t c = 0; c < channels; ++c) {
            for (size_t i = 0; i < frames; ++i)
                interleaved[i * channels + c] = filtered[c][i];
            filtered[c].clear();
        }
        return writer.write(interleaved);
    };
    reader.seek(0);
    bool written = true;
    while (written && reader.read(&block, blockFrames(format)) > 0) {
        for (size_t c = 0; c < channels; ++c) {
            std::vector<double>& samples = channelSamples[c];
            takeChannel(block, channels, c, &samples);
            denoisers[c]->push(samples.data(), samples.size(), &filtered[c]);
        }
        written = writeOut();
    }
    if (!written)
        return writer.finish(error);
    if (!readWhole())
        return false;
    for (size_t c = 0; c < channels; ++c)
        denoisers[c]->finish(format.frameCount, &filtered[c]);
    writeOut();
    return writer.finish(error);
}

} // namespace ov::deepfilter
