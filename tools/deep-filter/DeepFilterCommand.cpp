#include "DeepFilterCommand.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ov::deepfilter {

namespace {

// afftdn's accepted ranges.
constexpr double kMinimumNoiseFloor = -80.0;
constexpr double kMaximumNoiseFloor = -20.0;
constexpr double kMinimumReduction = 0.01;
// Past about 30 dB afftdn's nr takes nothing more from speech under noise (nf decides).
constexpr double kMaximumReduction = 30.0;
// Where nf goes relative to the learned noise's RMS level (calibrated on espeak-ng speech
// under pink noise: 12 dB leaves the words within 1 dB while the pauses lose about 14 dB).
constexpr double kNoiseFloorOffsetDb = 12.0;

// The stretch the noise is learned from: 10 windows of 50 ms, or fewer in a short file.
constexpr int kStretchWindows = 10;
// A window at or below this level is digital silence, not noise.
constexpr double kDigitalSilenceDb = -100.0;
// Noise keeps its level from window to window (pink noise within about 2 dB over half a
// second); speech does not (over 20 dB).
constexpr double kSteadySpreadDb = 6.0;

// The post-filter: a downward expander that opens this far above the learned noise, hears
// the sound 10 ms early so it is open when a word starts, and takes at most 60 dB away.
constexpr double kExpanderOffsetDb = 6.0;
constexpr double kExpanderRatio = 4.0;
constexpr double kExpanderAttackMs = 5.0;
constexpr double kExpanderReleaseMs = 100.0;
constexpr int kExpanderLookaheadDivisor = 100; // sample rate / 100 = 10 ms
constexpr double kDeepestExpanderRangeDb = 60.0;

bool readNumber(const QString& text, double* value)
{
    bool ok = false;
    const double parsed = text.toDouble(&ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}

QString number(double value)
{
    return QString::number(value, 'f', 2);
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
        "      --pf                           Post-filter: push down what stays near the noise\n"
        "      --pf-beta <PF_BETA>            Post-filter beta [default: 0.02]\n"
        "  -D, --compensate-delay             Compensate the filters' delay: output aligned\n"
        "  -a, --atten-lim-db <ATTEN_LIM_DB>  Attenuation limit in dB [default: 100]\n"
        "  -o, --output-dir <OUTPUT_DIR>      Output folder, created with its parents [default: out]\n"
        "  -v, --verbose...                   Report the learned noise and the filters\n"
        "  -h, --help                         Print help\n");
}

bool readWavFormat(const QString& path, WavFormat* format, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open '%1': %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") {
        *error = QStringLiteral("'%1' is not a WAV file").arg(path);
        return false;
    }
    for (;;) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            break;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray body = file.read(qMin<quint32>(size, 40));
            if (body.size() < 16)
                break;
            const uchar* data = reinterpret_cast<const uchar*>(body.constData());
            format->formatTag = qFromLittleEndian<quint16>(data);
            format->channels = qFromLittleEndian<quint16>(data + 2);
            format->sampleRate = int(qFromLittleEndian<quint32>(data + 4));
            format->bitsPerSample = qFromLittleEndian<quint16>(data + 14);
            if (format->formatTag == 0xFFFE && body.size() >= 26)
                format->formatTag = qFromLittleEndian<quint16>(data + 24);
            if (format->channels < 1 || format->sampleRate < 1)
                break;
            return true;
        }
        // Chunks are padded to an even size.
        if (!file.seek(file.pos() + size + (size & 1)))
            break;
    }
    *error = QStringLiteral("'%1' has no usable WAV format chunk").arg(path);
    return false;
}

QString pcmCodecFor(const WavFormat& format)
{
    if (format.formatTag == 3)
        return format.bitsPerSample == 64 ? QStringLiteral("pcm_f64le") : QStringLiteral("pcm_f32le");
    switch (format.bitsPerSample) {
    case 8:
        return QStringLiteral("pcm_u8");
    case 24:
        return QStringLiteral("pcm_s24le");
    case 32:
        return QStringLiteral("pcm_s32le");
    default:
        return QStringLiteral("pcm_s16le");
    }
}

WindowLevels parseWindowLevels(const QByteArray& printed)
{
    static const QByteArray levelKey = "lavfi.astats.Overall.RMS_level=";
    static const QByteArray countKey = "lavfi.astats.Overall.Number_of_samples=";
    WindowLevels windows;
    for (const QByteArray& rawLine : printed.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        bool ok = false;
        if (line.startsWith(levelKey)) {
            const double level = line.mid(levelKey.size()).toDouble(&ok);
            windows.levelsDb.append(ok && std::isfinite(level) ? std::max(level, kSilenceDb) : kSilenceDb);
        } else if (line.startsWith(countKey)) {
            const double count = line.mid(countKey.size()).toDouble(&ok);
            if (ok && count > 0.0)
                windows.sampleCount += qint64(std::llround(count));
        }
    }
    return windows;
}

int measureWindowSamples(int sampleRate)
{
    return std::max(1, sampleRate / 20);
}

QStringList measureArguments(const QString& input, int sampleRate)
{
    return {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
            QStringLiteral("error"), QStringLiteral("-i"), input, QStringLiteral("-af"),
            QStringLiteral("asetnsamples=n=%1:p=0,astats=metadata=1:reset=1:measure_perchannel=none:"
                           "measure_overall=RMS_level+Number_of_samples,ametadata=mode=print:file=-")
                .arg(measureWindowSamples(sampleRate)),
            QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")};
}

NoiseStretch quietestStretch(const WindowLevels& windows, int windowSamples)
{
    NoiseStretch stretch;
    const QList<double>& windowLevelsDb = windows.levelsDb;
    const qsizetype total = windowLevelsDb.size();
    const bool silenceInside = std::any_of(windowLevelsDb.cbegin(), windowLevelsDb.cend(),
                                           [](double level) { return level <= kDigitalSilenceDb; });
    if (total == 0 || windows.sampleCount <= 0)
        return stretch;

    // The last window may be cut short by the end of the file, its level taken from a few
    // samples: it counts only in a file of one window.
    const qsizetype usable = total > 1 ? total - 1 : total;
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
            if (silenceInside && (length < longest || *loudest - *quietest > kSteadySpreadDb))
                return stretch;
            stretch.found = true;
            stretch.startSample = qint64(best) * windowSamples;
            stretch.endSample = std::min(qint64(best + length) * windowSamples, windows.sampleCount);
            stretch.levelDb = std::max(10.0 * std::log10(bestPower), kSilenceDb);
            return stretch;
        }
    }
    return stretch;
}

qint64 clickPosition(int sampleRate)
{
    return std::max(1, sampleRate / 10);
}

QStringList latencyProbeArguments(int sampleRate)
{
    // Half a second with one full-scale click at 0.1 s: far above afftdn's default floor,
    // so it passes whole and its peak marks the latency.
    return {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
            QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("aevalsrc=exprs=eq(n\\,%1):s=%2:d=0.5").arg(clickPosition(sampleRate)).arg(sampleRate),
            QStringLiteral("-af"), QStringLiteral("afftdn"), QStringLiteral("-f"), QStringLiteral("f32le"),
            QStringLiteral("-c:a"), QStringLiteral("pcm_f32le"), QStringLiteral("-")};
}

qint64 latencyFromProbe(const QByteArray& floatSamples, qint64 clickAt)
{
    const qsizetype count = floatSamples.size() / qsizetype(sizeof(float));
    qint64 peakAt = -1;
    float peak = 0.0f;
    for (qsizetype i = 0; i < count; ++i) {
        const float sample = std::fabs(qFromLittleEndian<float>(floatSamples.constData() + i * sizeof(float)));
        if (sample > peak) {
            peak = sample;
            peakAt = i;
        }
    }
    // A click that came out weakened beyond recognition, or early, tells nothing.
    if (peakAt < clickAt || peak < 0.5f)
        return -1;
    return peakAt - clickAt;
}

Plan planFor(const Options& options, const NoiseStretch& noise, int sampleRate)
{
    Plan plan;
    plan.noise = noise;
    plan.denoise = noise.found && options.attenuationLimitDb > 0.0;
    if (!plan.denoise)
        return plan;

    double noiseFloor = noise.levelDb + kNoiseFloorOffsetDb;
    if (noiseFloor > kMaximumNoiseFloor)
        plan.gainShiftDb = kMaximumNoiseFloor - noiseFloor; // loud noise: lower the sound for afftdn
    else if (noiseFloor < kMinimumNoiseFloor)
        plan.gainShiftDb = kMinimumNoiseFloor - noiseFloor; // faint noise: raise it
    plan.noiseFloorParam = noiseFloor + plan.gainShiftDb;
    plan.reductionDb = std::clamp(options.attenuationLimitDb, kMinimumReduction, kMaximumReduction);

    const double expanderRange = std::min(options.attenuationLimitDb - plan.reductionDb, kDeepestExpanderRangeDb);
    plan.expander = options.postFilter && expanderRange > 0.0;
    if (plan.expander) {
        plan.expanderRangeDb = expanderRange;
        plan.expanderThresholdDb = noise.levelDb + kExpanderOffsetDb;
        plan.lookaheadSamples = std::max(1, sampleRate / kExpanderLookaheadDivisor);
    }
    return plan;
}

QString filterGraph(const Plan& plan, int sampleRate)
{
    if (!plan.denoise)
        return QStringLiteral("[0:a]anull[out]");

    const qint64 stretchSamples = plan.noise.endSample - plan.noise.startSample;
    QStringList graph;
    // The stretch plays first and afftdn learns the noise from it, so the whole file is
    // filtered with what it learned; the stretch is cut away again behind afftdn.
    graph << QStringLiteral("[1:a]atrim=start_sample=%1:end_sample=%2,asetpts=PTS-STARTPTS[noise]")
                 .arg(plan.noise.startSample)
                 .arg(plan.noise.endSample);
    QStringList chain;
    // 50 ms frames put a frame boundary exactly where the stretch ends, so the command that
    // ends the learning arrives before the first frame of the file.
    chain << QStringLiteral("[noise][0:a]concat=n=2:v=0:a=1")
          << QStringLiteral("asetnsamples=n=%1:p=0").arg(measureWindowSamples(sampleRate));
    // afftdn answers late; with -D the tail is padded by its latency and the head cut by
    // as much, so the output lines up with the input and keeps its length.
    if (plan.latencySamples > 0)
        chain << QStringLiteral("apad=pad_len=%1").arg(plan.latencySamples);
    if (plan.gainShiftDb != 0.0)
        chain << QStringLiteral("volume=%1dB:precision=float").arg(number(plan.gainShiftDb));
    chain << QStringLiteral("asendcmd=c='0 afftdn sn start;%1 afftdn sn stop'")
                 .arg(QString::number(double(stretchSamples) / sampleRate, 'f', 6))
          << QStringLiteral("afftdn=nr=%1:nf=%2").arg(number(plan.reductionDb), number(plan.noiseFloorParam));
    if (plan.gainShiftDb != 0.0)
        chain << QStringLiteral("volume=%1dB:precision=float").arg(number(-plan.gainShiftDb));
    chain << QStringLiteral("atrim=start_sample=%1,asetpts=PTS-STARTPTS").arg(stretchSamples + plan.latencySamples);

    if (!plan.expander) {
        graph << chain.join(QLatin1Char(',')) + QStringLiteral("[out]");
        return graph.join(QLatin1Char(';'));
    }
    // The expander's key is the denoised sound moved earlier by the lookahead (cut at the
    // head, padded at the tail), so the expander adds no delay of its own.
    graph << chain.join(QLatin1Char(',')) + QStringLiteral(",asplit[main][key]");
    graph << QStringLiteral("[key]atrim=start_sample=%1,asetpts=PTS-STARTPTS,apad=pad_len=%1[ahead]")
                 .arg(plan.lookaheadSamples);
    const double threshold = std::pow(10.0, plan.expanderThresholdDb / 20.0);
    const double range = std::pow(10.0, -plan.expanderRangeDb / 20.0);
    graph << QStringLiteral("[main][ahead]sidechaingate=threshold=%1:range=%2:ratio=%3:attack=%4:release=%5[out]")
                 .arg(QString::number(threshold, 'g', 6), QString::number(range, 'g', 6))
                 .arg(kExpanderRatio)
                 .arg(kExpanderAttackMs)
                 .arg(kExpanderReleaseMs);
    return graph.join(QLatin1Char(';'));
}

QStringList denoiseArguments(const QString& input, const QString& output, const WavFormat& format,
                             const Plan& plan)
{
    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
                          QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), input};
    if (plan.denoise)
        arguments << QStringLiteral("-i") << input;
    arguments << QStringLiteral("-filter_complex") << filterGraph(plan, format.sampleRate)
              << QStringLiteral("-map") << QStringLiteral("[out]") << QStringLiteral("-ar")
              << QString::number(format.sampleRate) << QStringLiteral("-ac") << QString::number(format.channels)
              << QStringLiteral("-c:a") << pcmCodecFor(format) << QStringLiteral("-f") << QStringLiteral("wav")
              << output;
    return arguments;
}

} // namespace ov::deepfilter
