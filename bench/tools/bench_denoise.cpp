// How well our deep-filter (bin/tools/deep-filter) removes noise from speech in the AI Voice
// Enhancer's two modes, beside a peer anyone has: sox's noisered with a noise profile taken
// from the first 0.9 s of the file, at amount 0.21 (held against Natural) and 0.30 (against
// Strong). deep-filter gets exactly the enhancer's arguments (EnhancerWorker::filteringArguments).
//
// Fixtures (made here, fixed seeds): two sentences of espeak-ng in 3 s slots between pauses
// (1.5 s, 2 s, 1.5 s; 11 s at 48 kHz mono, 16-bit, as the enhancer prepares its input), alone
// ("clean") and under one noise per row of the table below: white, pink, brown, blue and
// violet noise (ffmpeg's anoisesrc), mains hum (50 or 60 Hz with five harmonics) with a hiss,
// at several levels, in several voices and texts. The rows marked "tuned" are the ones the
// spectral estimator's constants were chosen on; "round 2" rows were held out from that and
// then in view when Strong's post-filter was added, "round 3" rows likewise when the noise
// tracker's presence averaging was lengthened, "round 4" rows when the gain at the end of a
// word was held down; the "held out" rows (other seeds, voices, texts and levels) were added
// after all of them and run once, to show that the figures carry over.
//
// Measures, on each output y against the clean speech c (both mixed to mono at 48 kHz):
// - Alignment: y is shifted by the lag L (|L| <= 50 ms) that maximises sum c[n] y[n+L] over
//   1.5 s of the first sentence; samples shifted in from outside count as 0. L is the
//   output's offset (positive: late).
// - Windows: consecutive 20 ms windows (960 samples) over c.
//   Pause windows: c's RMS level below -70 dBFS (in these fixtures, digital silence).
//   Speech windows: c's RMS level within 30 dB of c's loudest window.
// - Pause level: 10 log10 of y's mean power over all pause windows, in dBFS (-120 floor).
// - Speech SDR: 10 log10( sum c^2 / sum (y - c)^2 ) over the speech windows (capped at
//   100 dB: no difference at all). Residual noise and damage to the words both lower it.
// - Word level change: 10 log10( mean y^2 / mean c^2 ) over the speech windows (shown).
//
// Goals (the issue's), on every row: Natural's pause level at most 1 dB above sox 0.21's and
// Strong's at most 1 dB above sox 0.30's; each speech SDR at most 0.5 dB below its peer's and
// at most 1 dB below the input's. Natural passes --atten-lim-db 20, which caps what it takes
// from any frequency at 20 dB (the real deep-filter mixes the input back in as much): where
// sox takes more than that from the pauses, Natural's pause goal is the cap itself (within
// 1 dB). Clean speech is kept (SDR at least 40 dB, words within 0.5 dB); every output of
// ours lies within 1 ms of the clean speech.
// Time: seconds of work per minute of audio, ours (each mode) against sox noisered (profile
// and reduction), in pairs; the former ffmpeg chain's figure, measured before it was
// replaced, is printed beside them, and ours may not be slower than it.
// OV_BENCH_DENOISE_ROWS=tuned runs only the tuned rows.
// Each RESULT line has ours, the peer's figure as "raw" and the goal. Exit status 0 when
// every goal is met, 1 when one is missed, 2 when a fixture or a run failed.
#include "BenchPairs.h"
#include "EnhancerWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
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
// Natural's --atten-lim-db.
constexpr double kNaturalLimitDb = 20.0;
// The former chain (ffmpeg's afftdn and an expander, run by deep-filter) on one minute of
// speech under pink noise at 48 kHz, measured on the development machine (8 cores, shared)
// just before it was replaced, median of three runs: seconds per minute of audio, Natural
// and Strong. The goal: never slower than it.
constexpr double kFormerChainNaturalSeconds = 1.11;
constexpr double kFormerChainStrongSeconds = 1.16;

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

// The sentences each row's voice speaks.
const char* const kTexts[][2] = {
    {"Hello there, this is a test of the voice enhancer.", "After the pause, a few more words follow."},
    {"The quick brown fox jumps over the lazy dog.", "Seven silver spoons were stacked beside the sink."},
    {"Please call me back before five o'clock tomorrow.", "Thick fog settled over the harbour at dawn."},
    {"Heute regnet es in der ganzen Stadt.", "Wir treffen uns morgen früh am Bahnhof."},
    {"My grandmother keeps bees behind the old barn.", "Turn left at the second light and park near the gate."},
    {"Did you pick up the package at the post office yesterday?", "Bright kites drifted past the top of the cliff."},
    {"Le petit chat dort sous la table de la cuisine.", "Nous partirons demain matin avant le lever du soleil."},
};

enum class Noise { Colour, Hum50, Hum60 };

// Which rows the constants were chosen on: the spectral estimator on the first, its
// post-filter (Strong's --pf) with the second in view too, the noise tracker's presence
// averaging with the third, the gain held down at the end of words with the fourth; the
// held-out rows came after all of them.
enum class Set { Tuned, SecondRound, ThirdRound, FourthRound, HeldOut };

struct Row
{
    const char* name;
    Set set;
    const char* voice;
    int text;
    Noise noise;
    const char* colour; // anoisesrc's colour (with Colour)
    double amplitude;
    int seed;
};

const Row kRows[] = {
    {"white", Set::Tuned, "en", 0, Noise::Colour, "white", 0.05, 7},
    {"pink", Set::Tuned, "en", 0, Noise::Colour, "pink", 0.06, 7},
    {"brown", Set::Tuned, "en", 0, Noise::Colour, "brown", 0.25, 7},
    {"blue", Set::Tuned, "en", 0, Noise::Colour, "blue", 0.05, 7},
    {"hum 50 Hz + hiss", Set::Tuned, "en", 0, Noise::Hum50, "white", 0.02, 7},
    {"loud pink", Set::Tuned, "en", 0, Noise::Colour, "pink", 0.2, 7},
    {"pink, voice en-us+f3", Set::Tuned, "en-us+f3", 1, Noise::Colour, "pink", 0.04, 7},
    {"quiet white, voice en-us+f3", Set::Tuned, "en-us+f3", 1, Noise::Colour, "white", 0.01, 7},
    {"enhancer tests: pink 0.12", Set::Tuned, "en", 0, Noise::Colour, "pink", 0.12, 7},
    {"enhancer tests: pink 0.03", Set::Tuned, "en", 0, Noise::Colour, "pink", 0.03, 7},
    {"white, scottish m3", Set::SecondRound, "en-gb-scotland+m3", 2, Noise::Colour, "white", 0.025, 11},
    {"loud brown, en-us+f3", Set::SecondRound, "en-us+f3", 1, Noise::Colour, "brown", 0.5, 5},
    {"hum 60 Hz + hiss, rp", Set::SecondRound, "en-gb-x-rp", 2, Noise::Hum60, "white", 0.04, 13},
    {"loud white, en+f2", Set::SecondRound, "en+f2", 1, Noise::Colour, "white", 0.12, 3},
    {"pink, german", Set::SecondRound, "de", 3, Noise::Colour, "pink", 0.08, 9},
    {"violet, en-us", Set::SecondRound, "en-us", 2, Noise::Colour, "violet", 0.04, 21},
    {"quiet blue, scottish m3", Set::SecondRound, "en-gb-scotland+m3", 0, Noise::Colour, "blue", 0.015, 4},
    {"quiet brown, en+f2", Set::SecondRound, "en+f2", 3, Noise::Colour, "brown", 0.06, 17},
    {"white, rp", Set::ThirdRound, "en-gb-x-rp", 0, Noise::Colour, "white", 0.07, 101},
    {"pink, caribbean", Set::ThirdRound, "en-029", 2, Noise::Colour, "pink", 0.05, 102},
    {"brown, en+m3", Set::ThirdRound, "en+m3", 1, Noise::Colour, "brown", 0.15, 103},
    {"hum 50 Hz + hiss, en-us+f3", Set::ThirdRound, "en-us+f3", 3, Noise::Hum50, "white", 0.03, 104},
    {"loud blue, scottish", Set::ThirdRound, "en-gb-scotland", 1, Noise::Colour, "blue", 0.15, 105},
    {"quiet violet, en+f2", Set::ThirdRound, "en+f2", 2, Noise::Colour, "violet", 0.01, 106},
    {"white, en-us", Set::FourthRound, "en-us", 4, Noise::Colour, "white", 0.04, 201},
    {"loud pink, rp", Set::FourthRound, "en-gb-x-rp", 1, Noise::Colour, "pink", 0.15, 202},
    {"brown, caribbean", Set::FourthRound, "en-029", 4, Noise::Colour, "brown", 0.2, 203},
    {"hum 60 Hz + hiss, en+m3", Set::FourthRound, "en+m3", 0, Noise::Hum60, "white", 0.025, 204},
    {"blue, en-us+f3", Set::FourthRound, "en-us+f3", 4, Noise::Colour, "blue", 0.08, 205},
    {"violet, german", Set::FourthRound, "de", 3, Noise::Colour, "violet", 0.03, 206},
    {"pink, new york", Set::HeldOut, "en-us-nyc", 5, Noise::Colour, "pink", 0.07, 301},
    {"white, west midlands", Set::HeldOut, "en-gb-x-gbcwmd", 2, Noise::Colour, "white", 0.03, 302},
    {"loud brown, lancaster", Set::HeldOut, "en-gb-x-gbclan", 5, Noise::Colour, "brown", 0.4, 303},
    {"hum 50 Hz + hiss, en+m1", Set::HeldOut, "en+m1", 4, Noise::Hum50, "white", 0.05, 304},
    {"quiet pink, french", Set::HeldOut, "fr-fr", 6, Noise::Colour, "pink", 0.015, 305},
    {"violet, en-us+f4", Set::HeldOut, "en-us+f4", 0, Noise::Colour, "violet", 0.06, 306},
    {"pink, rp+f4", Set::HeldOut, "en-gb-x-rp+f4", 5, Noise::Colour, "pink", 0.045, 307},
};

// The speech layout of the enhancer's tests in `voice` speaking text `text`, under the
// row's noise (none without a row).
bool makeFixture(const Tools& tools, const QString& folder, const QString& path, const char* voice, int text,
                 const Row* row)
{
    const QString stem = QDir(folder).filePath(QStringLiteral("%1-%2").arg(QString::fromLatin1(voice)).arg(text));
    const QString one = stem + QStringLiteral("-one.wav");
    const QString two = stem + QStringLiteral("-two.wav");
    if (!QFileInfo::exists(two)
        && (!run(tools.espeak, {QStringLiteral("-v"), QString::fromLatin1(voice), QStringLiteral("-w"), one,
                                QString::fromUtf8(kTexts[text][0])})
            || !run(tools.espeak, {QStringLiteral("-v"), QString::fromLatin1(voice), QStringLiteral("-w"), two,
                                   QString::fromUtf8(kTexts[text][1])})))
        return false;
    QString graph = QStringLiteral(
        "[0:a]aresample=48000,aformat=channel_layouts=mono,apad=whole_dur=3[p1];"
        "[1:a]aresample=48000,aformat=channel_layouts=mono,apad=whole_dur=3[p2];"
        "aevalsrc=0:s=48000:d=1.5[a];aevalsrc=0:s=48000:d=2[b];aevalsrc=0:s=48000:d=1.5[c];"
        "[a][p1][b][p2][c]concat=n=5:v=0:a=1[s]");
    if (!row) {
        graph += QStringLiteral(";[s]anull[o]");
    } else if (row->noise == Noise::Colour) {
        graph += QStringLiteral(";anoisesrc=color=%1:amplitude=%2:r=48000:seed=%3[n];"
                                "[s][n]amix=inputs=2:duration=first:normalize=0[o]")
                     .arg(QString::fromLatin1(row->colour))
                     .arg(row->amplitude)
                     .arg(row->seed);
    } else {
        // Mains hum: the fundamental and five harmonics falling off, with a hiss a tenth as strong.
        const int mains = row->noise == Noise::Hum50 ? 50 : 60;
        QStringList partials;
        const double weights[] = {1.0, 0.6, 0.45, 0.3, 0.2, 0.15};
        for (int h = 0; h < 6; ++h)
            partials << QStringLiteral("%1*sin(2*PI*%2*t)").arg(weights[h] * row->amplitude).arg(mains * (h + 1));
        graph += QStringLiteral(";aevalsrc=exprs='%1':s=48000:d=11[h];"
                                "anoisesrc=color=%2:amplitude=%3:r=48000:seed=%4[n];"
                                "[s][h][n]amix=inputs=3:duration=first:normalize=0[o]")
                     .arg(partials.join(QLatin1Char('+')), QString::fromLatin1(row->colour))
                     .arg(row->amplitude / 10.0)
                     .arg(row->seed);
    }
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

Figures measure(const std::vector<float>& clean, const std::vector<float>& output, bool align = true)
{
    const auto at = [&output](qint64 i) {
        return i >= 0 && i < qint64(output.size()) ? double(output[size_t(i)]) : 0.0;
    };
    // Alignment on the first sentence.
    qint64 lag = 0;
    double best = -1.0;
    const qint64 from = qint64(1.5 * kRate);
    const qint64 to = std::min<qint64>(qint64(3.0 * kRate), qint64(clean.size()));
    for (qint64 candidate = align ? -kMaximumLag : 0; candidate <= (align ? kMaximumLag : 0); ++candidate) {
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

QString pair(const Figures& figures)
{
    return QStringLiteral("%1 / %2").arg(figures.pauseDb, 6, 'f', 1).arg(figures.sdrDb, 5, 'f', 1);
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

struct Mode
{
    int mode;
    const char* title;
    const char* amount;
    double limitDb; // the mode's --atten-lim-db where it binds, else 0
};
const Mode kModes[] = {{0, "Natural", "0.21", kNaturalLimitDb}, {1, "Strong", "0.30", 0.0}};

// Seconds per minute of audio of one run of `work` on a file of `seconds`.
double perMinute(const std::function<bool()>& work, double seconds)
{
    QElapsedTimer timer;
    timer.start();
    if (!work())
        return -1.0;
    return double(timer.nsecsElapsed()) / 1e9 * 60.0 / seconds;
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
    // OV_BENCH_DENOISE_ROWS=tuned runs only the rows the constants were chosen on.
    const bool tunedOnly = qEnvironmentVariable("OV_BENCH_DENOISE_ROWS") == QLatin1String("tuned");
    const auto setName = [](Set set) {
        switch (set) {
        case Set::Tuned:
            return QStringLiteral("tuned");
        case Set::SecondRound:
            return QStringLiteral("round 2");
        case Set::ThirdRound:
            return QStringLiteral("round 3");
        case Set::FourthRound:
            return QStringLiteral("round 4");
        default:
            return QStringLiteral("held out");
        }
    };

    QTemporaryDir folder;
    const auto file = [&folder](const QString& name) { return folder.filePath(name); };

    bool met = true;
    double worstOffsetMs = 0.0;
    const auto ours = [&](const QString& input, int mode, const QString& name, const std::vector<float>& clean,
                          Figures* figures) {
        const QString written = runOurs(tools, input, mode, file(name));
        const std::vector<float> samples = written.isEmpty() ? std::vector<float>() : samplesOf(tools, written);
        if (samples.empty())
            return false;
        *figures = measure(clean, samples);
        worstOffsetMs = std::max(worstOffsetMs, std::fabs(figures->offsetMs));
        return true;
    };

    out << "pause level dB / speech SDR dB; a row is met when each mode's pause level is at most 1 dB above its\n"
           "peer's (Natural: or within 1 dB of its 20 dB limit), and its SDR at most 0.5 dB below the peer's and\n"
           "at most 1 dB below the input's\n"
        << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
               .arg(QStringLiteral("row"), -30)
               .arg(QStringLiteral("set"), -8)
               .arg(QStringLiteral("input"), -15)
               .arg(QStringLiteral("Natural"), -15)
               .arg(QStringLiteral("sox 0.21"), -15)
               .arg(QStringLiteral("Strong"), -15)
               .arg(QStringLiteral("sox 0.30"), -15)
               .arg(QStringLiteral("met"))
        << Qt::endl;
    int index = 0;
    int rowsMet = 0;
    int rowsRun = 0;
    for (const Row& row : kRows) {
        ++index;
        if (tunedOnly && row.set != Set::Tuned)
            continue;
        const QString name = QStringLiteral("row%1").arg(index);
        const QString cleanPath = file(name + QStringLiteral("-clean.wav"));
        const QString input = file(name + QStringLiteral(".wav"));
        if (!makeFixture(tools, folder.path(), cleanPath, row.voice, row.text, nullptr)
            || !makeFixture(tools, folder.path(), input, row.voice, row.text, &row))
            return 2;
        const std::vector<float> clean = samplesOf(tools, cleanPath);
        const std::vector<float> noisy = samplesOf(tools, input);
        if (clean.empty() || noisy.empty())
            return 2;
        const Figures unfiltered = measure(clean, noisy, false);

        QString line = QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(row.name), -30)
                           .arg(setName(row.set), -8)
                           .arg(pair(unfiltered), -15);
        bool rowMet = true;
        for (const Mode& mode : kModes) {
            Figures mine;
            const QString title = QString::fromLatin1(mode.title);
            const QString amount = QString::fromLatin1(mode.amount);
            const QString peerPath = runPeer(tools, input, amount,
                                             file(name + QStringLiteral("-sox-") + amount + QStringLiteral(".wav")));
            const std::vector<float> peerSamples = peerPath.isEmpty() ? std::vector<float>() : samplesOf(tools, peerPath);
            if (!ours(input, mode.mode, name + QLatin1Char('-') + title, clean, &mine) || peerSamples.empty())
                return 2;
            const Figures peer = measure(clean, peerSamples);
            line += QStringLiteral(" %1 %2").arg(pair(mine), -15).arg(pair(peer), -15);

            const QString peerName = QStringLiteral("sox ") + amount;
            const QString prefix = QStringLiteral("denoise %1 (%2; input %3 dB, SDR %4 dB): %5 ")
                                       .arg(QString::fromUtf8(row.name),
                                            setName(row.set),
                                            QString::number(unfiltered.pauseDb, 'f', 1),
                                            QString::number(unfiltered.sdrDb, 'f', 1), title);
            QString pauseGoal = QStringLiteral("<= %1 + 1 dB").arg(peerName);
            bool pauseMet = mine.pauseDb <= peer.pauseDb + 1.0;
            if (mode.limitDb > 0.0) {
                pauseGoal += QStringLiteral(" or input - %1 dB + 1 dB").arg(mode.limitDb);
                pauseMet = pauseMet || mine.pauseDb <= unfiltered.pauseDb - mode.limitDb + 1.0;
            }
            const bool sdrMet = mine.sdrDb >= peer.sdrDb - 0.5 && mine.sdrDb >= unfiltered.sdrDb - 1.0;
            met &= ov::bench::reportFigure(prefix + QStringLiteral("pause level"), QStringLiteral("dB"), mine.pauseDb,
                                           peer.pauseDb, pauseGoal, pauseMet);
            met &= ov::bench::reportFigure(prefix + QStringLiteral("speech SDR"), QStringLiteral("dB"), mine.sdrDb,
                                           peer.sdrDb,
                                           QStringLiteral(">= %1 - 0.5 dB and >= input - 1 dB").arg(peerName), sdrMet);
            rowMet &= pauseMet && sdrMet;
        }
        ++rowsRun;
        rowsMet += rowMet ? 1 : 0;
        line += QStringLiteral(" %1").arg(rowMet ? QStringLiteral("yes") : QStringLiteral("NO"));
        out << line << Qt::endl;
    }
    out << rowsMet << " of " << rowsRun << " rows met" << Qt::endl;

    // Clean speech: nothing to take away, so nothing may change.
    {
        const QString cleanPath = file(QStringLiteral("clean.wav"));
        if (!makeFixture(tools, folder.path(), cleanPath, "en", 0, nullptr))
            return 2;
        const std::vector<float> clean = samplesOf(tools, cleanPath);
        double worstSdr = kSdrCapDb;
        double worstWords = 0.0;
        for (const Mode& mode : kModes) {
            Figures mine;
            if (!ours(cleanPath, mode.mode, QStringLiteral("clean-%1").arg(mode.mode), clean, &mine))
                return 2;
            worstSdr = std::min(worstSdr, mine.sdrDb);
            worstWords = std::max(worstWords, std::fabs(mine.wordsDb));
        }
        met &= ov::bench::reportFigure(QStringLiteral("denoise clean speech: lowest SDR of both modes"),
                                       QStringLiteral("dB"), worstSdr, std::nullopt, QStringLiteral(">= 40 dB"),
                                       worstSdr >= 40.0);
        met &= ov::bench::reportFigure(QStringLiteral("denoise clean speech: largest word level change"),
                                       QStringLiteral("dB"), worstWords, std::nullopt, QStringLiteral("<= 0.5 dB"),
                                       worstWords <= 0.5);
    }
    met &= ov::bench::reportFigure(QStringLiteral("denoise: largest offset of our outputs"),
                                   QStringLiteral("ms"), worstOffsetMs, std::nullopt, QStringLiteral("<= 1 ms"),
                                   worstOffsetMs <= 1.0);

    // Time per minute of audio: one minute of the first row's speech layout under pink noise.
    const double minuteSeconds = 60.0;
    const QString minute = file(QStringLiteral("minute.wav"));
    const QString eleven = file(QStringLiteral("minute-part.wav"));
    if (!makeFixture(tools, folder.path(), eleven, "en", 0, &kRows[1])
        || !run(tools.ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
                               QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-stream_loop"),
                               QStringLiteral("-1"), QStringLiteral("-i"), eleven, QStringLiteral("-t"),
                               QString::number(minuteSeconds), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"),
                               minute}))
        return 2;
    for (const Mode& mode : kModes) {
        const QString title = QString::fromLatin1(mode.title);
        const QString amount = QString::fromLatin1(mode.amount);
        ov::bench::Series series(QStringLiteral("denoise: seconds per minute of audio, %1 (raw: sox noisered %2)")
                                     .arg(title, amount),
                                 QStringLiteral("s"));
        ov::bench::runPaired(
            series, ov::bench::pairCount(),
            [&] {
                return perMinute([&] { return !runOurs(tools, minute, mode.mode, file(QStringLiteral("time-") + title)).isEmpty(); },
                                 minuteSeconds);
            },
            [&] {
                return perMinute([&] { return !runPeer(tools, minute, amount, file(QStringLiteral("time-sox.wav"))).isEmpty(); },
                                 minuteSeconds);
            });
        const double former = mode.mode == 0 ? kFormerChainNaturalSeconds : kFormerChainStrongSeconds;
        out << "  the former ffmpeg chain (afftdn and expander), measured before it was replaced: "
            << QString::number(former, 'f', 2) << " s per minute" << Qt::endl;
        met &= ov::bench::report(series, ov::bench::Goal::oursAtMost(former));
    }
    return met ? 0 : 1;
}
