#include "DeepFilterCommand.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace ov::deepfilter {

namespace {

// afftdn's accepted ranges.
constexpr double kMinimumNoiseFloor = -80.0;
constexpr double kMaximumNoiseFloor = -20.0;
constexpr double kMinimumReduction = 0.01;
constexpr double kMaximumReduction = 97.0;
// Where nf goes relative to the measured floor (calibrated on speech under pink noise).
constexpr double kNoiseFloorOffsetDb = 24.0;
// The post-filter gate opens this far above the floor, and never below -70 dB.
constexpr double kGateOffsetDb = 12.0;
constexpr double kLowestGateThresholdDb = -70.0;
// agate's deepest range (about -60 dB).
constexpr double kDeepestGateRangeDb = -60.0;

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
        "      --pf                           Post-filter: gate what stays near the noise floor\n"
        "      --pf-beta <PF_BETA>            Post-filter beta [default: 0.02]\n"
        "  -D, --compensate-delay             Compensate delay (the filters add none)\n"
        "  -a, --atten-lim-db <ATTEN_LIM_DB>  Attenuation limit in dB [default: 100]\n"
        "  -o, --output-dir <OUTPUT_DIR>      Output folder, created with its parents [default: out]\n"
        "  -v, --verbose...                   Report the measured noise floor and the filters\n"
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

QList<double> parseWindowLevels(const QByteArray& printed)
{
    static const QByteArray key = "lavfi.astats.Overall.RMS_level=";
    QList<double> levels;
    for (const QByteArray& rawLine : printed.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (!line.startsWith(key))
            continue;
        const QByteArray value = line.mid(key.size());
        bool ok = false;
        const double level = value.toDouble(&ok);
        levels.append(ok && std::isfinite(level) ? std::max(level, kSilenceDb) : kSilenceDb);
    }
    return levels;
}

double noiseFloorDb(QList<double> windowLevelsDb)
{
    if (windowLevelsDb.isEmpty())
        return kSilenceDb;
    std::sort(windowLevelsDb.begin(), windowLevelsDb.end());
    const qsizetype index = qsizetype(std::floor(0.1 * double(windowLevelsDb.size() - 1)));
    return windowLevelsDb.at(index);
}

QStringList measureArguments(const QString& input, int sampleRate)
{
    const int windowSamples = std::max(1, sampleRate / 20);
    return {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
            QStringLiteral("error"), QStringLiteral("-i"), input, QStringLiteral("-af"),
            QStringLiteral("asetnsamples=n=%1:p=0,astats=metadata=1:reset=1:measure_perchannel=none:"
                           "measure_overall=RMS_level,ametadata=mode=print:"
                           "key=lavfi.astats.Overall.RMS_level:file=-")
                .arg(windowSamples),
            QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")};
}

Strength strengthFor(const Options& options, double floorDb)
{
    Strength strength;
    const double floor = std::clamp(floorDb, kSilenceDb, 0.0);
    strength.reductionDb = std::clamp(options.attenuationLimitDb, kMinimumReduction, kMaximumReduction);

    double noiseFloor = floor + kNoiseFloorOffsetDb;
    if (noiseFloor > kMaximumNoiseFloor) {
        // A loud floor: lower the signal for afftdn and raise it again afterwards.
        strength.gainShiftDb = kMaximumNoiseFloor - noiseFloor;
        noiseFloor = kMaximumNoiseFloor;
    }
    strength.noiseFloorParam = std::max(noiseFloor, kMinimumNoiseFloor);

    strength.gate = options.postFilter;
    strength.gateThresholdDb = std::max(floor + kGateOffsetDb, kLowestGateThresholdDb);
    strength.gateRangeDb = std::max(-options.attenuationLimitDb, kDeepestGateRangeDb);
    return strength;
}

QString filterGraph(const Strength& strength, double attenuationLimitDb)
{
    if (attenuationLimitDb <= 0.0)
        return QStringLiteral("anull");
    QStringList filters;
    if (strength.gainShiftDb != 0.0)
        filters << QStringLiteral("volume=%1dB:precision=float").arg(number(strength.gainShiftDb));
    filters << QStringLiteral("afftdn=nr=%1:nf=%2")
                   .arg(number(strength.reductionDb), number(strength.noiseFloorParam));
    if (strength.gainShiftDb != 0.0)
        filters << QStringLiteral("volume=%1dB:precision=float").arg(number(-strength.gainShiftDb));
    if (strength.gate) {
        const double threshold = std::pow(10.0, strength.gateThresholdDb / 20.0);
        const double range = std::max(std::pow(10.0, strength.gateRangeDb / 20.0), 0.000977);
        filters << QStringLiteral("agate=threshold=%1:range=%2:attack=5:release=200")
                       .arg(QString::number(threshold, 'g', 6), QString::number(range, 'g', 6));
    }
    return filters.join(QLatin1Char(','));
}

QStringList denoiseArguments(const QString& input, const QString& output, const WavFormat& format,
                             const QString& graph)
{
    return {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
            QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), input,
            QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-af"), graph,
            QStringLiteral("-ar"), QString::number(format.sampleRate), QStringLiteral("-ac"),
            QString::number(format.channels), QStringLiteral("-c:a"), pcmCodecFor(format),
            QStringLiteral("-f"), QStringLiteral("wav"), output};
}

} // namespace ov::deepfilter
