// How well our deep-filter (bin/tools/deep-filter) removes noise from speech in the AI Voice
// Enhancer's two modes, beside a peer anyone has: sox's noisered with a noise profile taken
// from the first 0.9 s of the file, at amount 0.21 (held against Natural) and 0.30 (against
// Strong). deep-filter gets exactly the enhancer's arguments (EnhancerWorker::filteringArguments).
//
// Fixtures (made here, fixed seeds): two sentences of espeak-ng in 3 s slots between pauses
// (1.5 s, 2 s, 1.5 s; 11 s at 48 kHz mono, 16-bit, as the enhancer prepares its input), alone
// ("clean"), under pink noise of amplitude 0.12 (pauses at -32.7 dB, "loud") and of amplitude
// 0.03 (pauses at -44.7 dB, "quiet"), anoisesrc seed 7.
//
// Measures, on each output y against the clean speech c (both mixed to mono at 48 kHz):
// - Alignment: y is shifted by the lag L (|L| <= 50 ms) that maximises sum c[n] y[n+L] over
//   the first sentence (1.5 s to 4.5 s); samples shifted in from outside count as 0. L is
//   the output's offset (positive: late).
// - Windows: consecutive 20 ms windows (960 samples) over c.
//   Pause windows: c's RMS level below -70 dBFS (in these fixtures, digital silence).
//   Speech windows: c's RMS level within 30 dB of c's loudest window.
// - Pause level: 10 log10 of y's mean power over all pause windows, in dBFS (-120 floor).
// - Speech SDR: 10 log10( sum c^2 / sum (y - c)^2 ) over the speech windows (capped at
//   100 dB: no difference at all). Residual noise and damage to the words both lower it.
// - Word level change: 10 log10( mean y^2 / mean c^2 ) over the speech windows.
//
// Goals (the issue's): on each noisy fixture, Natural's pause level at most 1 dB above
// sox 0.21's and Strong's at most 1 dB above sox 0.30's, each speech SDR at most 0.5 dB
// below its peer's, the words within 1 dB of the clean level; clean speech kept (SDR at
// least 40 dB, words within 0.5 dB); every output of ours within 1 ms of the clean speech.
// Each RESULT line has ours, the peer's figure as "raw" and the goal; the measure's name
// carries the unfiltered input's pause level and SDR. Exit status 0 when
// every goal is met, 1 when one is missed, 2 when the fixture or a run failed.
#include "BenchPairs.h"
#include "EnhancerWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr int kRate = 48000;
constexpr int kWindow = kRate / 50;       // 20 ms
constexpr double kPauseBelowDb = -70.0;
constexpr double kSpeechWithinDb = 30.0;
constexpr qint64 kMaximumLag = kRate / 20; // 50 ms
constexpr double kFloorDb = -120.0;
constexpr double kSdrCapDb = 100.0;

QTextStream out(stdout);

struct Tools
{
    QString ffmpeg;
    QString sox;
    QString espeak;
    QString deepFilter;
};

bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    if (!output)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    const bool ok = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
                    && process.exitCode() == 0;
    if (output)
        *output = process.readAllStandardOutput();
    if (!ok) {
        out << "  failed: " << QFileInfo(program).fileName() << ' ' << arguments.join(QLatin1Char(' ')) << '\n'
            << "  " << QString::fromLocal8Bit(process.readAllStandardError()).trimmed().left(600) << Qt::endl;
    }
    return ok;
}

// The speech layout of the enhancer's tests, under pink noise of `amplitude` (0: none).
bool makeFixture(const Tools& tools, const QString& folder, const QString& path, double amplitude)
{
    const QString one = QDir(folder).filePath(QStringLiteral("one.wav"));
    const QString two = QDir(folder).filePath(QStringLiteral("two.wav"));
    if (!QFileInfo::exists(two)
        && (!run(tools.espeak, {QStringLiteral("-w"), one,
                                QStringLiteral("Hello there, this is a test of the voice enhancer.")})
            || !run(tools.espeak, {QStringLiteral("-w"), two, QStringLiteral("After the pause, a few more words follow.")})))
        return false;
    QString graph = QStringLiteral(
        "[0:a]aresample=48000,aformat=channel_layouts=mono,apad=whole_dur=3[p1];"
        "[1:a]aresample=48000,aformat=channel_layouts=mono,apad=whole_dur=3[p2];"
        "aevalsrc=0:s=48000:d=1.5[a];aevalsrc=0:s=48000:d=2[b];aevalsrc=0:s=48000:d=1.5[c];"
        "[a][p1][b][p2][c]concat=n=5:v=0:a=1[s]");
    if (amplitude > 0.0)
        graph += QStringLiteral(";anoisesrc=color=pink:amplitude=%1:r=48000:seed=7[n];"
                                "[s][n]amix=inputs=2:duration=first:normalize=0[o]")
                     .arg(amplitude);
    else
        graph += QStringLiteral(";[s]anull[o]");
    return run(tools.ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
                              QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), one,
                              QStringLiteral("-i"), two, QStringLiteral("-filter_complex"), graph,
                              QStringLiteral("-map"), QStringLiteral("[o]"), QStringLiteral("-c:a"),
                              QStringLiteral("pcm_s16le"), path});
}

std::vector<float> samplesOf(const Tools& tools, const QString& path)
{
    QByteArray bytes;
    if (!run(tools.ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
                            QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-ac"),
                            QStringLiteral("1"), QStringLiteral("-ar"), QString::number(kRate),
                            QStringLiteral("-f"), QStringLiteral("f32le"), QStringLiteral("-c:a"),
                            QStringLiteral("pcm_f32le"), QStringLiteral("-")},
             &bytes))
        return {};
    std::vector<float> samples(size_t(bytes.size()) / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    return samples;
}

double decibels(double power)
{
    return std::max(10.0 * std::log10(std::max(power, 1e-30)), kFloorDb);
}

struct Figures
{
    double pauseDb = 0.0;
    double sdrDb = 0.0;
    double wordsDb = 0.0;
    double offsetMs = 0.0;
};

Figures measure(const std::vector<float>& clean, const std::vector<float>& output)
{
    const auto at = [&output](qint64 i) {
        return i >= 0 && i < qint64(output.size()) ? double(output[size_t(i)]) : 0.0;
    };
    // Alignment on the first sentence.
    qint64 lag = 0;
    double best = -1.0;
    const qint64 from = qint64(1.5 * kRate);
    const qint64 to = std::min<qint64>(qint64(4.5 * kRate), qint64(clean.size()));
    for (qint64 candidate = -kMaximumLag; candidate <= kMaximumLag; ++candidate) {
        double sum = 0.0;
        for (qint64 i = from; i < to; ++i)
            sum += double(clean[size_t(i)]) * at(i + candidate);
        if (sum > best) {
            best = sum;
            lag = candidate;
        }
    }

    const size_t windows = clean.size() / kWindow;
    std::vector<double> cleanPower(windows, 0.0);
    double loudest = 0.0;
    for (size_t w = 0; w < windows; ++w) {
        for (size_t i = w * kWindow; i < (w + 1) * kWindow; ++i)
            cleanPower[w] += double(clean[i]) * double(clean[i]);
        cleanPower[w] /= kWindow;
        loudest = std::max(loudest, cleanPower[w]);
    }
    const double pauseBelow = std::pow(10.0, kPauseBelowDb / 10.0);
    const double speechAbove = loudest * std::pow(10.0, -kSpeechWithinDb / 10.0);
    double pausePower = 0.0;
    qint64 pauseSamples = 0;
    double speech = 0.0;
    double error = 0.0;
    double spoken = 0.0;
    qint64 speechSamples = 0;
    for (size_t w = 0; w < windows; ++w) {
        const bool pause = cleanPower[w] < pauseBelow;
        const bool words = cleanPower[w] > speechAbove;
        if (!pause && !words)
            continue;
        for (size_t i = w * kWindow; i < (w + 1) * kWindow; ++i) {
            const double c = clean[i];
            const double y = at(qint64(i) + lag);
            if (pause) {
                pausePower += y * y;
                ++pauseSamples;
            } else {
                speech += c * c;
                error += (y - c) * (y - c);
                spoken += y * y;
                ++speechSamples;
            }
        }
    }
    Figures figures;
    figures.offsetMs = 1000.0 * double(lag) / kRate;
    figures.pauseDb = pauseSamples > 0 ? decibels(pausePower / double(pauseSamples)) : kFloorDb;
    figures.sdrDb = error > 0.0 ? std::min(10.0 * std::log10(speech / error), kSdrCapDb) : kSdrCapDb;
    figures.wordsDb = speechSamples > 0 ? decibels(spoken / double(speechSamples)) - decibels(speech / double(speechSamples))
                                        : 0.0;
    return figures;
}

void printFigures(const QString& what, const Figures& figures)
{
    out << "  " << what.leftJustified(28) << " pause " << QString::number(figures.pauseDb, 'f', 1)
        << " dB, speech SDR " << QString::number(figures.sdrDb, 'f', 1) << " dB, words "
        << QString::number(figures.wordsDb, 'f', 1) << " dB, offset " << QString::number(figures.offsetMs, 'f', 2)
        << " ms" << Qt::endl;
}

// Our deep-filter in one of the enhancer's modes; the filtered file, or empty.
QString runOurs(const Tools& tools, const QString& input, int mode, const QString& folder)
{
    QDir().mkpath(folder);
    if (!run(tools.deepFilter, ov::EnhancerWorker::filteringArguments(mode, folder, input)))
        return QString();
    return QDir(folder).filePath(QFileInfo(input).fileName());
}

// sox noisered at `amount` with a profile of the first 0.9 s.
QString runPeer(const Tools& tools, const QString& input, const QString& amount, const QString& output)
{
    const QString profile = output + QStringLiteral(".prof");
    if (!run(tools.sox, {input, QStringLiteral("-n"), QStringLiteral("trim"), QStringLiteral("0"),
                         QStringLiteral("0.9"), QStringLiteral("noiseprof"), profile})
        || !run(tools.sox, {input, output, QStringLiteral("noisered"), profile, amount}))
        return QString();
    return output;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Tools tools;
    tools.ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    tools.sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
    tools.espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    tools.deepFilter = QStringLiteral(DEEP_FILTER_PROGRAM);
    if (tools.ffmpeg.isEmpty() || tools.sox.isEmpty() || tools.espeak.isEmpty()) {
        out << "ffmpeg, sox and espeak-ng are needed (bench/run-all installs them)" << Qt::endl;
        return 2;
    }

    QTemporaryDir folder;
    const auto file = [&folder](const QString& name) { return folder.filePath(name); };
    const QString cleanPath = file(QStringLiteral("clean.wav"));
    if (!makeFixture(tools, folder.path(), cleanPath, 0.0))
        return 2;
    const std::vector<float> clean = samplesOf(tools, cleanPath);
    if (clean.empty())
        return 2;

    bool met = true;
    double worstOffsetMs = 0.0;
    const auto ours = [&](const QString& input, int mode, const QString& name, Figures* figures) {
        const QString written = runOurs(tools, input, mode, file(name));
        const std::vector<float> samples = written.isEmpty() ? std::vector<float>() : samplesOf(tools, written);
        if (samples.empty())
            return false;
        *figures = measure(clean, samples);
        worstOffsetMs = std::max(worstOffsetMs, std::fabs(figures->offsetMs));
        return true;
    };

    static const struct
    {
        const char* name;
        double amplitude;
    } noisyFixtures[] = {
        {"loud", 0.12},
        {"quiet", 0.03},
    };
    for (const auto& fixture : noisyFixtures) {
        const QString name = QString::fromLatin1(fixture.name);
        const QString input = file(name + QStringLiteral(".wav"));
        if (!makeFixture(tools, folder.path(), input, fixture.amplitude))
            return 2;
        const std::vector<float> noisy = samplesOf(tools, input);
        if (noisy.empty())
            return 2;
        const Figures unfiltered = measure(clean, noisy);
        out << name << ':' << Qt::endl;
        printFigures(QStringLiteral("input"), unfiltered);

        // Natural against sox 0.21, Strong against sox 0.30.
        static const struct
        {
            int mode;
            const char* title;
            const char* amount;
        } pairs[] = {{0, "Natural", "0.21"}, {1, "Strong", "0.30"}};
        for (const auto& pair : pairs) {
            Figures mine;
            Figures peer;
            const QString mode = QString::fromLatin1(pair.title);
            const QString amount = QString::fromLatin1(pair.amount);
            const QString peerPath =
                runPeer(tools, input, amount, file(name + QStringLiteral("-sox-") + amount + QStringLiteral(".wav")));
            const std::vector<float> peerSamples = peerPath.isEmpty() ? std::vector<float>() : samplesOf(tools, peerPath);
            if (!ours(input, pair.mode, name + QLatin1Char('-') + mode, &mine) || peerSamples.empty())
                return 2;
            peer = measure(clean, peerSamples);
            printFigures(QStringLiteral("ours, ") + mode, mine);
            printFigures(QStringLiteral("sox noisered ") + amount, peer);

            // "denoise loud (pauses -32.7 dB, SDR 13.1 dB): Natural pause level"
            const QString prefix = QStringLiteral("denoise %1 (pauses %2 dB, SDR %3 dB): %4 ")
                                       .arg(name, QString::number(unfiltered.pauseDb, 'f', 1),
                                            QString::number(unfiltered.sdrDb, 'f', 1), mode);
            const QString peerName = QStringLiteral("sox ") + amount;
            met &= ov::bench::reportFigure(prefix + QStringLiteral("pause level"), QStringLiteral("dB"), mine.pauseDb,
                                           peer.pauseDb, QStringLiteral("<= %1 + 1 dB").arg(peerName),
                                           mine.pauseDb <= peer.pauseDb + 1.0);
            met &= ov::bench::reportFigure(prefix + QStringLiteral("speech SDR"), QStringLiteral("dB"), mine.sdrDb,
                                           peer.sdrDb, QStringLiteral(">= %1 - 0.5 dB").arg(peerName),
                                           mine.sdrDb >= peer.sdrDb - 0.5);
            met &= ov::bench::reportFigure(prefix + QStringLiteral("word level change"), QStringLiteral("dB"),
                                           mine.wordsDb, peer.wordsDb, QStringLiteral("within 1 dB of clean"),
                                           std::fabs(mine.wordsDb) <= 1.0);
        }
    }

    // Clean speech: nothing to take away, so nothing may change.
    out << "clean:" << Qt::endl;
    double worstSdr = kSdrCapDb;
    double worstWords = 0.0;
    for (const int mode : {0, 1}) {
        Figures mine;
        if (!ours(cleanPath, mode, QStringLiteral("clean-%1").arg(mode), &mine))
            return 2;
        printFigures(mode == 0 ? QStringLiteral("ours, Natural") : QStringLiteral("ours, Strong"), mine);
        worstSdr = std::min(worstSdr, mine.sdrDb);
        worstWords = std::max(worstWords, std::fabs(mine.wordsDb));
    }
    met &= ov::bench::reportFigure(QStringLiteral("denoise clean speech: lowest SDR of both modes"),
                                   QStringLiteral("dB"), worstSdr, std::nullopt, QStringLiteral(">= 40 dB"),
                                   worstSdr >= 40.0);
    met &= ov::bench::reportFigure(QStringLiteral("denoise clean speech: largest word level change"),
                                   QStringLiteral("dB"), worstWords, std::nullopt, QStringLiteral("<= 0.5 dB"),
                                   worstWords <= 0.5);
    met &= ov::bench::reportFigure(QStringLiteral("denoise: largest offset of our outputs"),
                                   QStringLiteral("ms"), worstOffsetMs, std::nullopt, QStringLiteral("<= 1 ms"),
                                   worstOffsetMs <= 1.0);
    return met ? 0 : 1;
}
