// How well the AI Voice Enhancer removes noise from speech, through its whole chain (ffmpeg's
// 48 kHz working copy, our deep-filter in Natural or Strong mode, ffmpeg's encoding to WAV:
// the three command lines EnhancerWorker builds), beside a peer anyone has: sox's noisered
// on the source with a noise profile of its first 0.9 s, at amount 0.21 (held against
// Natural) and 0.30 (against Strong).
//
// Fixtures (made here, fixed seeds): two sentences of espeak-ng in 3 s slots between pauses
// (1.5 s, 2 s, 1.5 s; 11 s), alone ("clean") and under one noise per row: keyboard clicks
// (band-passed noise in short decaying bursts, digital silence between them), rain (high-
// passed noise swelling and falling, with crackling drops), white noise with a +-6 dB tremolo
// at 3.3 Hz, a babble of six espeak-ng voices, a music bed (chords, bass, kick and hi-hat),
// white, pink, brown, blue and violet noise, mains hum with five harmonics and a hiss;
// speech made reverberant (eight echoes) under pink noise; pink noise at -5 dB and +25 dB
// SNR. Most rows are 48 kHz mono 16-bit; some are 44.1 kHz stereo (the noise different in
// each channel) or 16 kHz mono, and the chain turns them into its 48 kHz working copy as it
// does any source. Voices and texts in nine languages.
// The rows come in sets: "tuned", those deep-filter's constants were chosen on; "round 2" to
// "round 6", five sets of other seeds, voices, texts and levels, each run once before any
// change was made with it in view, and every later change checked against; "held out", run
// after all tuning, to show that the figures carry over.
// OV_BENCH_DENOISE_ROWS=tuned runs only the tuned rows, =round2 to =round6 and =held only
// those sets, =clean only the clean speech; OV_BENCH_DENOISE_ROW=<text> runs
// only the rows whose name holds the text; OV_BENCH_DENOISE_FOLDER=<folder> keeps every
// fixture and output there. The quick mode (OV_BENCH_QUICK=1, bench/run-all --quick) runs
// seven rows and two clean rows (inQuickSet()) and times Natural on all cores only.
//
// Measures, on each output y against the clean speech c (both brought to 48 kHz by ffmpeg;
// a stereo file is measured in each channel, as each ear hears it, and its figures are the
// mean over the channels of each channel's pause level, SDR and word level change, for the
// input, ours and sox alike; the same figures on both files mixed to mono are printed
// beside them, where the noises of the two channels, independent, halve):
// - Alignment: y is shifted by the lag L (|L| <= 50 ms) that maximises sum c[n] y[n+L] over
//   1.5 s of the first sentence; samples shifted in from outside count as 0. L is the
//   output's offset (positive: late).
// - Windows: consecutive 20 ms windows (960 samples) over c.
//   Pause windows: c's RMS level below -70 dBFS (in these fixtures, digital silence).
//   Speech windows: c's RMS level within 30 dB of c's loudest window.
// - Pause level: 10 log10 of y's mean power over all pause windows, in dBFS (-120 floor).
// - Speech SDR: 10 log10( sum c^2 / sum (y - c)^2 ) over the speech windows (capped at
//   100 dB: no difference at all). Residual noise and damage to the words both lower it.
// - Word level change: 10 log10( mean y^2 / mean c^2 ) over the speech windows.
//
// Goals, on every row: Natural's pause level at most 1 dB above sox 0.21's, or within 1 dB
// of the input's less 20 dB (Natural passes --atten-lim-db 20, which caps what it takes from
// any frequency; the real deep-filter mixes the input back in as much); Strong's pause level
// at most 1 dB above sox 0.30's; each mode's speech SDR at most 0.5 dB below its peer's and
// at most 1 dB below the input's. Clean speech comes out as it went in (SDR at least 34 dB,
// words within 0.5 dB); every output of ours lies within 1 ms of the clean speech.
// Time: seconds of work per minute of audio of deep-filter alone (each mode, five minutes of
// 48 kHz mono speech under pink noise) on 1 core, 2 cores and all the cores the benchmark may
// use (OV_DEEP_FILTER_THREADS), against sox noisered (profile and reduction) in pairs, shown
// beside the figure of the spectral estimator alone before the network joined it (0.65 s,
// measured on the development machine). Goal on all cores: a median ratio to sox of at most
// 3; the figures on 1 and 2 cores are shown, not judged.
// Each RESULT line has ours, the peer's figure as "raw" and the goal. Exit status 0 when
// every goal is met, 1 when one is missed, 2 when a fixture or a run failed.
#include "BenchPairs.h"
#include "EnhancerJob.h"
#include "EnhancerWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

#include <sched.h>

namespace {

constexpr int kRate = 48000;
constexpr int kWindow = kRate / 50;       // 20 ms
constexpr double kPauseBelowDb = -70.0;
constexpr double kSpeechWithinDb = 30.0;
constexpr qint64 kMaximumLag = kRate / 20; // 50 ms
constexpr double kFloorDb = -120.0;
constexpr double kSdrCapDb = 100.0;
constexpr double kSeconds = 11.0;
// Natural's --atten-lim-db.
constexpr double kNaturalLimitDb = 20.0;
// Seconds per minute of audio of deep-filter with the spectral estimator alone, on the
// minute this benchmark times, just before the network joined it (both modes alike).
constexpr double kEstimatorAloneSeconds = 0.65;

QTextStream out(stdout);

struct Tools
{
    QString ffmpeg;
    QString sox;
    QString espeak;
    QString deepFilter;
};

bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr,
         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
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
    {"El tren sale de la estación a las ocho.", "Mañana visitaremos a mis abuelos en el pueblo."},
    {"La biblioteca chiude alle sette di sera.", "Abbiamo comprato il pane fresco stamattina."},
    {"De fiets staat achter het oude huis.", "Morgen gaan we met de kinderen naar het strand."},
    {"O gato dorme no sofá da sala.", "Amanhã vamos visitar o museu da cidade."},
    {"Pociąg odjeżdża z peronu trzeciego.", "Jutro rano pójdziemy razem do parku."},
    {"Vi åker till landet på sommaren.", "Barnen leker i trädgården hela dagen."},
    {"The lighthouse keeper wrote letters every winter evening.", "Nobody noticed that the clock had stopped at noon."},
    {"Der alte Hund schläft neben dem warmen Ofen.", "Im Herbst fallen die Blätter von den Bäumen."},
    {"La panadería abre muy temprano los domingos.", "Mi hermana pintó la puerta de color verde."},
    {"Les enfants jouent dans la cour après l'école.", "Il a oublié son parapluie dans le train."},
    {"A feira da praça abre todas as quartas-feiras.", "O vento forte derrubou a cerca do quintal."},
    {"The bakery on the corner sells warm bread every morning.", "We watched the storm roll in across the quiet bay."},
    {"Meine Schwester arbeitet seit drei Jahren im Krankenhaus.", "Am Wochenende fahren wir mit dem Rad an den See."},
    {"Le marché du samedi attire beaucoup de monde.", "Nous prendrons le train de nuit pour aller à Nice."},
    {"Il museo resta aperto fino a mezzanotte.", "Domani porto i bambini al mare con la nonna."},
    {"De bakker opent zijn winkel om zes uur.", "Na het eten maken we een lange wandeling."},
    {"Vi fiskade vid sjön hela eftermiddagen.", "Hon läser en bok om gamla fyrar."},
};

// The babble: six voices, each speaking three sentences of its own language, started at
// different times.
const struct
{
    const char* voice;
    int texts[2];
    double delaySeconds;
} kBabble[] = {
    {"en", {1, 4}, 0.0},    {"de+m3", {3, 3}, 0.7}, {"fr-fr+f2", {6, 6}, 0.3},
    {"en-us+f3", {2, 5}, 1.1}, {"es", {7, 7}, 0.5}, {"it+m1", {8, 8}, 0.9},
};

enum class Noise { Colour, Hum50, Hum60, Keyboard, Rain, Tremolo, Babble, Music };
// How the speech is laid out: two sentences in 3 s slots between pauses of digital silence;
// the same under white noise at -90 dBFS (dither: no digital silence anywhere); or two
// sentences without a comma spoken one after the other, with digital silence only before and
// after them (an exported clip: the quietest sound in it is speech).
enum class Shape { Pauses, Dithered, EdgesOnly };
// Which rows the constants were chosen on: the tuned ones; the later rounds were each held
// out when they came and then in view (see the top of this file); the held-out rows came
// after all of it.
enum class Set { Tuned, SecondRound, ThirdRound, FourthRound, FifthRound, SixthRound, HeldOut };

struct Row
{
    const char* name;
    Set set;
    const char* voice;
    int text;
    Noise noise;
    const char* colour; // anoisesrc's colour (with Colour; the hiss of Hum)
    double amplitude;   // the noise's level
    int seed;
    int rate = kRate;
    int channels = 1;
    double speechGain = 1.0;
    bool reverb = false;
    Shape shape = Shape::Pauses;
};

const Row kRows[] = {
    {"keyboard clicks", Set::Tuned, "en", 0, Noise::Keyboard, "", 0.3, 7},
    {"keyboard clicks, german", Set::Tuned, "de", 3, Noise::Keyboard, "", 0.5, 8},
    {"rain, en-us+f3", Set::Tuned, "en-us+f3", 1, Noise::Rain, "", 0.1, 7},
    {"loud rain, french", Set::Tuned, "fr-fr", 6, Noise::Rain, "", 0.25, 9},
    {"tremolo white", Set::Tuned, "en", 0, Noise::Tremolo, "", 0.05, 7},
    {"loud tremolo white, spanish", Set::Tuned, "es", 7, Noise::Tremolo, "", 0.12, 11},
    {"babble of six voices, rp", Set::Tuned, "en-gb-x-rp", 2, Noise::Babble, "", 0.5, 7},
    {"music bed, italian", Set::Tuned, "it", 8, Noise::Music, "", 0.1, 7},
    {"reverberant speech + pink", Set::Tuned, "en", 0, Noise::Colour, "pink", 0.03, 7, kRate, 1, 1.0, true},
    {"pink at -5 dB SNR, en-us", Set::Tuned, "en-us", 1, Noise::Colour, "pink", 0.5, 7, kRate, 1, 0.5},
    {"pink at +25 dB SNR", Set::Tuned, "en", 0, Noise::Colour, "pink", 0.03, 7},
    {"44.1 kHz stereo, pink, en+m3", Set::Tuned, "en+m3", 4, Noise::Colour, "pink", 0.06, 7, 44100, 2},
    {"44.1 kHz stereo, rain, scottish", Set::Tuned, "en-gb-scotland", 1, Noise::Rain, "", 0.12, 12, 44100, 2},
    {"16 kHz mono, white, german", Set::Tuned, "de", 3, Noise::Colour, "white", 0.03, 7, 16000},
    {"16 kHz mono, tremolo, en+f2", Set::Tuned, "en+f2", 5, Noise::Tremolo, "", 0.06, 13, 16000},
    {"white", Set::Tuned, "en", 0, Noise::Colour, "white", 0.05, 7},
    {"pink, en-us+f3", Set::Tuned, "en-us+f3", 1, Noise::Colour, "pink", 0.04, 7},
    {"brown, en+f2", Set::Tuned, "en+f2", 3, Noise::Colour, "brown", 0.25, 7},
    {"hum 50 Hz + hiss", Set::Tuned, "en", 0, Noise::Hum50, "white", 0.02, 7},
    {"blue, dutch", Set::Tuned, "nl", 9, Noise::Colour, "blue", 0.05, 7},
    {"violet, portuguese", Set::Tuned, "pt", 10, Noise::Colour, "violet", 0.04, 7},
    {"loud pink, polish", Set::Tuned, "pl", 11, Noise::Colour, "pink", 0.2, 7},
    {"hum 60 Hz + hiss, swedish", Set::Tuned, "sv", 12, Noise::Hum60, "white", 0.03, 7},

    {"keyboard clicks, new york", Set::SecondRound, "en-us-nyc", 5, Noise::Keyboard, "", 0.4, 301},
    {"rain, german f2", Set::SecondRound, "de+f2", 3, Noise::Rain, "", 0.15, 302},
    {"tremolo white, french", Set::SecondRound, "fr-fr", 6, Noise::Tremolo, "", 0.08, 303},
    {"babble of six voices, en-us+f4", Set::SecondRound, "en-us+f4", 0, Noise::Babble, "", 0.35, 304},
    {"music bed, spanish", Set::SecondRound, "es", 7, Noise::Music, "", 0.06, 305},
    {"reverberant speech + pink, dutch", Set::SecondRound, "nl", 9, Noise::Colour, "pink", 0.05, 306, kRate, 1, 1.0, true},
    {"pink at -5 dB SNR, italian", Set::SecondRound, "it", 8, Noise::Colour, "pink", 0.45, 307, kRate, 1, 0.45},
    {"white at +25 dB SNR, rp", Set::SecondRound, "en-gb-x-rp", 2, Noise::Colour, "white", 0.009, 308},
    {"44.1 kHz stereo, brown, portuguese", Set::SecondRound, "pt", 10, Noise::Colour, "brown", 0.2, 309, 44100, 2},
    {"16 kHz mono, pink, polish", Set::SecondRound, "pl", 11, Noise::Colour, "pink", 0.05, 310, 16000},
    {"white, swedish", Set::SecondRound, "sv", 12, Noise::Colour, "white", 0.04, 311},
    {"hum 50 Hz + hiss, caribbean", Set::SecondRound, "en-029", 4, Noise::Hum50, "white", 0.04, 312},
    {"blue, en+m1", Set::SecondRound, "en+m1", 5, Noise::Colour, "blue", 0.08, 313},
    {"loud brown, german", Set::SecondRound, "de", 3, Noise::Colour, "brown", 0.4, 314},
    {"violet, scottish", Set::SecondRound, "en-gb-scotland", 1, Noise::Colour, "violet", 0.06, 315},
    {"pink, french m3", Set::SecondRound, "fr-fr+m3", 6, Noise::Colour, "pink", 0.07, 316},
    {"loud keyboard clicks, italian", Set::SecondRound, "it", 8, Noise::Keyboard, "", 0.6, 317},
    {"16 kHz mono, rain, en-us", Set::SecondRound, "en-us", 1, Noise::Rain, "", 0.12, 318, 16000},
    {"44.1 kHz stereo, tremolo, dutch", Set::SecondRound, "nl", 9, Noise::Tremolo, "", 0.06, 319, 44100, 2},
    {"loud babble, german", Set::SecondRound, "de", 3, Noise::Babble, "", 0.8, 320},
    {"loud music bed, en+f3", Set::SecondRound, "en+f3", 0, Noise::Music, "", 0.15, 321},
    {"keyboard clicks, portuguese", Set::ThirdRound, "pt", 10, Noise::Keyboard, "", 0.35, 401},
    {"rain, swedish", Set::ThirdRound, "sv", 12, Noise::Rain, "", 0.18, 402},
    {"tremolo white, polish", Set::ThirdRound, "pl", 11, Noise::Tremolo, "", 0.1, 403},
    {"babble of six voices, new york", Set::ThirdRound, "en-us-nyc", 4, Noise::Babble, "", 0.4, 404},
    {"babble of six voices, french", Set::ThirdRound, "fr-fr", 6, Noise::Babble, "", 0.25, 405},
    {"music bed, german", Set::ThirdRound, "de", 3, Noise::Music, "", 0.08, 406},
    {"music bed, lancaster", Set::ThirdRound, "en-gb-x-gbclan", 2, Noise::Music, "", 0.12, 407},
    {"reverberant speech + white, italian", Set::ThirdRound, "it", 8, Noise::Colour, "white", 0.02, 408, kRate, 1, 1.0, true},
    {"brown at -5 dB SNR, en+m3", Set::ThirdRound, "en+m3", 1, Noise::Colour, "brown", 0.45, 409, kRate, 1, 0.4},
    {"pink at +25 dB SNR, spanish", Set::ThirdRound, "es", 7, Noise::Colour, "pink", 0.025, 410},
    {"44.1 kHz stereo, babble, dutch", Set::ThirdRound, "nl", 9, Noise::Babble, "", 0.3, 411, 44100, 2},
    {"16 kHz mono, keyboard clicks, swedish", Set::ThirdRound, "sv", 12, Noise::Keyboard, "", 0.3, 412, 16000},
    {"hum 60 Hz + hiss, italian", Set::ThirdRound, "it", 8, Noise::Hum60, "white", 0.03, 413},
    {"white, caribbean", Set::ThirdRound, "en-029", 5, Noise::Colour, "white", 0.06, 414},
    {"loud pink, french", Set::ThirdRound, "fr-fr", 6, Noise::Colour, "pink", 0.18, 415},
    {"keyboard clicks, caribbean", Set::FourthRound, "en-029", 1, Noise::Keyboard, "", 0.45, 501},
    {"rain, italian", Set::FourthRound, "it", 8, Noise::Rain, "", 0.08, 502},
    {"loud tremolo white, german", Set::FourthRound, "de", 3, Noise::Tremolo, "", 0.15, 503},
    {"babble of six voices, en+f2", Set::FourthRound, "en+f2", 5, Noise::Babble, "", 0.3, 504},
    {"music bed, rp", Set::FourthRound, "en-gb-x-rp", 0, Noise::Music, "", 0.09, 505},
    {"music bed, dutch", Set::FourthRound, "nl", 9, Noise::Music, "", 0.05, 506},
    {"reverberant speech + brown, polish", Set::FourthRound, "pl", 11, Noise::Colour, "brown", 0.12, 507, kRate, 1, 1.0, true},
    {"pink at -5 dB SNR, swedish", Set::FourthRound, "sv", 12, Noise::Colour, "pink", 0.5, 508, kRate, 1, 0.5},
    {"white at +25 dB SNR, portuguese", Set::FourthRound, "pt", 10, Noise::Colour, "white", 0.01, 509},
    {"44.1 kHz stereo, keyboard clicks, spanish", Set::FourthRound, "es", 7, Noise::Keyboard, "", 0.3, 510, 44100, 2},
    {"16 kHz mono, music bed, french", Set::FourthRound, "fr-fr", 6, Noise::Music, "", 0.08, 511, 16000},
    {"blue, german f2", Set::FourthRound, "de+f2", 3, Noise::Colour, "blue", 0.06, 512},
    {"hum 50 Hz + hiss, new york", Set::FourthRound, "en-us-nyc", 5, Noise::Hum50, "white", 0.03, 513},
    {"brown, swedish", Set::FourthRound, "sv", 12, Noise::Colour, "brown", 0.2, 514},
    {"keyboard clicks, en+m1", Set::FifthRound, "en+m1", 2, Noise::Keyboard, "", 0.35, 601},
    {"rain, dutch f2", Set::FifthRound, "nl+f2", 9, Noise::Rain, "", 0.14, 602},
    {"loud rain, rp", Set::FifthRound, "en-gb-x-rp", 5, Noise::Rain, "", 0.22, 603},
    {"tremolo white, italian m3", Set::FifthRound, "it+m3", 8, Noise::Tremolo, "", 0.07, 604},
    {"babble of six voices, portuguese", Set::FifthRound, "pt", 10, Noise::Babble, "", 0.32, 605},
    {"loud babble, en-us", Set::FifthRound, "en-us", 4, Noise::Babble, "", 0.6, 606},
    {"music bed, swedish", Set::FifthRound, "sv", 12, Noise::Music, "", 0.1, 607},
    {"loud music bed, german f2", Set::FifthRound, "de+f2", 3, Noise::Music, "", 0.14, 608},
    {"reverberant speech + pink, french f2", Set::FifthRound, "fr-fr+f2", 6, Noise::Colour, "pink", 0.04, 609, kRate, 1, 1.0, true},
    {"pink at -5 dB SNR, polish", Set::FifthRound, "pl", 11, Noise::Colour, "pink", 0.5, 610, kRate, 1, 0.5},
    {"brown at -5 dB SNR, italian", Set::FifthRound, "it", 8, Noise::Colour, "brown", 0.45, 611, kRate, 1, 0.4},
    {"pink at +25 dB SNR, german", Set::FifthRound, "de", 3, Noise::Colour, "pink", 0.028, 612},
    {"44.1 kHz stereo, music bed, en+f2", Set::FifthRound, "en+f2", 5, Noise::Music, "", 0.09, 613, 44100, 2},
    {"44.1 kHz stereo, white, swedish", Set::FifthRound, "sv", 12, Noise::Colour, "white", 0.04, 614, 44100, 2},
    {"16 kHz mono, babble, french", Set::FifthRound, "fr-fr", 6, Noise::Babble, "", 0.3, 615, 16000},
    {"16 kHz mono, keyboard clicks, dutch", Set::FifthRound, "nl", 9, Noise::Keyboard, "", 0.4, 616, 16000},
    {"hum 60 Hz + hiss, en-us+f3", Set::FifthRound, "en-us+f3", 2, Noise::Hum60, "white", 0.025, 617},
    {"violet, german", Set::FifthRound, "de", 3, Noise::Colour, "violet", 0.05, 618},
    {"loud white, spanish", Set::FifthRound, "es", 7, Noise::Colour, "white", 0.1, 619},
    {"44.1 kHz stereo, reverb + brown", Set::FifthRound, "en-029", 1, Noise::Colour, "brown", 0.15, 620, 44100, 2, 1.0, true},
    {"keyboard clicks, welsh", Set::SixthRound, "en-gb-x-gbcwmd", 13, Noise::Keyboard, "", 0.38, 701},
    {"loud keyboard clicks, latin american", Set::SixthRound, "es-419", 15, Noise::Keyboard, "", 0.55, 702},
    {"rain, brazilian", Set::SixthRound, "pt-br", 17, Noise::Rain, "", 0.11, 703},
    {"loud rain, german m2", Set::SixthRound, "de+m2", 14, Noise::Rain, "", 0.2, 704},
    {"tremolo white, belgian french", Set::SixthRound, "fr-be", 16, Noise::Tremolo, "", 0.06, 705},
    {"loud tremolo white, en+m7", Set::SixthRound, "en+m7", 13, Noise::Tremolo, "", 0.13, 706},
    {"babble of six voices, swiss french", Set::SixthRound, "fr-ch", 16, Noise::Babble, "", 0.28, 707},
    {"loud babble, en-us+m4", Set::SixthRound, "en-us+m4", 5, Noise::Babble, "", 0.45, 708},
    {"music bed, polish f3", Set::SixthRound, "pl+f3", 11, Noise::Music, "", 0.07, 709},
    {"loud music bed, italian f4", Set::SixthRound, "it+f4", 8, Noise::Music, "", 0.13, 710},
    {"reverberant speech + violet, dutch m2", Set::SixthRound, "nl+m2", 9, Noise::Colour, "violet", 0.05, 711, kRate, 1, 1.0, true},
    {"reverberant speech + white, latin american", Set::SixthRound, "es-419", 7, Noise::Colour, "white", 0.03, 712, kRate, 1, 1.0, true},
    {"pink at -5 dB SNR, en+m7", Set::SixthRound, "en+m7", 2, Noise::Colour, "pink", 0.5, 713, kRate, 1, 0.5},
    {"brown at -5 dB SNR, german m2", Set::SixthRound, "de+m2", 3, Noise::Colour, "brown", 0.45, 714, kRate, 1, 0.4},
    {"white at +25 dB SNR, swedish f1", Set::SixthRound, "sv+f1", 12, Noise::Colour, "white", 0.009, 715},
    {"44.1 kHz stereo, rain, en-us+m4", Set::SixthRound, "en-us+m4", 13, Noise::Rain, "", 0.1, 716, 44100, 2},
    {"44.1 kHz stereo, tremolo, brazilian", Set::SixthRound, "pt-br", 17, Noise::Tremolo, "", 0.05, 717, 44100, 2},
    {"16 kHz mono, music bed, welsh", Set::SixthRound, "en-gb-x-gbcwmd", 0, Noise::Music, "", 0.08, 718, 16000},
    {"16 kHz mono, hum 50 Hz + hiss, spanish", Set::SixthRound, "es", 15, Noise::Hum50, "white", 0.025, 719, 16000},
    {"blue, swiss french", Set::SixthRound, "fr-ch", 6, Noise::Colour, "blue", 0.07, 720},
    {"keyboard clicks, en+f4", Set::HeldOut, "en+f4", 18, Noise::Keyboard, "", 0.33, 801},
    {"loud keyboard clicks, german f3", Set::HeldOut, "de+f3", 19, Noise::Keyboard, "", 0.5, 802},
    {"rain, french m5", Set::HeldOut, "fr-fr+m5", 20, Noise::Rain, "", 0.13, 803},
    {"loud rain, italian m2", Set::HeldOut, "it+m2", 21, Noise::Rain, "", 0.21, 804},
    {"tremolo white, dutch f3", Set::HeldOut, "nl+f3", 22, Noise::Tremolo, "", 0.065, 805},
    {"loud tremolo white, swedish m3", Set::HeldOut, "sv+m3", 23, Noise::Tremolo, "", 0.12, 806},
    {"babble of six voices, en-us+f2", Set::HeldOut, "en-us+f2", 18, Noise::Babble, "", 0.33, 807},
    {"loud babble, german f3", Set::HeldOut, "de+f3", 14, Noise::Babble, "", 0.55, 808},
    {"music bed, spanish f2", Set::HeldOut, "es+f2", 15, Noise::Music, "", 0.09, 809},
    {"loud music bed, en+m5", Set::HeldOut, "en+m5", 13, Noise::Music, "", 0.14, 810},
    {"reverberant speech + violet, italian m2", Set::HeldOut, "it+m2", 8, Noise::Colour, "violet", 0.045, 811, kRate, 1, 1.0, true},
    {"reverberant speech + white, dutch f3", Set::HeldOut, "nl+f3", 22, Noise::Colour, "white", 0.035, 812, kRate, 1, 1.0, true},
    {"pink at -5 dB SNR, french m5", Set::HeldOut, "fr-fr+m5", 20, Noise::Colour, "pink", 0.45, 813, kRate, 1, 0.45},
    {"brown at -5 dB SNR, en+f4", Set::HeldOut, "en+f4", 18, Noise::Colour, "brown", 0.5, 814, kRate, 1, 0.4},
    {"white at +25 dB SNR, swedish m3", Set::HeldOut, "sv+m3", 23, Noise::Colour, "white", 0.01, 815},
    {"44.1 kHz stereo, rain, german f3", Set::HeldOut, "de+f3", 19, Noise::Rain, "", 0.11, 816, 44100, 2},
    {"44.1 kHz stereo, tremolo, en-us+f2", Set::HeldOut, "en-us+f2", 4, Noise::Tremolo, "", 0.055, 817, 44100, 2},
    {"16 kHz mono, music bed, italian m2", Set::HeldOut, "it+m2", 21, Noise::Music, "", 0.085, 818, 16000},
    {"16 kHz mono, hum 60 Hz + hiss, dutch f3", Set::HeldOut, "nl+f3", 9, Noise::Hum60, "white", 0.03, 819, 16000},
    {"blue, spanish f2", Set::HeldOut, "es+f2", 7, Noise::Colour, "blue", 0.065, 820},
};

// Clean speech in the shapes a user's file may have. Only a dithered row has anything added.
const Row kCleanRows[] = {
    {"silence between words", Set::Tuned, "en", 0, Noise::Colour, "", 0.0, 0},
    {"silence only at the edges", Set::Tuned, "en-us", 1, Noise::Colour, "", 0.0, 0, kRate, 1, 1.0, false, Shape::EdgesOnly},
    {"no digital silence (-90 dBFS dither)", Set::Tuned, "en", 0, Noise::Colour, "", 0.0, 21, kRate, 1, 1.0, false,
     Shape::Dithered},
    {"44.1 kHz stereo, silence between words", Set::Tuned, "de", 3, Noise::Colour, "", 0.0, 0, 44100, 2},
    {"16 kHz mono, silence between words", Set::Tuned, "fr-fr", 6, Noise::Colour, "", 0.0, 0, 16000},
    {"44.1 kHz stereo, silence only at the edges", Set::Tuned, "es", 7, Noise::Colour, "", 0.0, 0, 44100, 2, 1.0,
     false, Shape::EdgesOnly},
    {"16 kHz mono, no digital silence (dither)", Set::Tuned, "sv", 12, Noise::Colour, "", 0.0, 22, 16000, 1, 1.0, false,
     Shape::Dithered},
};

// The noise of `row` at 48 kHz mono as a filter graph ending in [label]; `seed` varies it
// (the second channel of a stereo row gets another). Babble reads inputs 2 to 7.
QString noiseGraph(const Row& row, int seed, const QString& label)
{
    const QString a = QString::number(row.amplitude);
    const QString s = QString::number(seed);
    const QString p = QStringLiteral("%1").arg(label);
    switch (row.noise) {
    case Noise::Colour:
        if (row.shape == Shape::Dithered) // white noise at -90 dBFS RMS (uniform: peak * sqrt 3)
            return QStringLiteral("anoisesrc=color=white:amplitude=5.5e-5:r=48000:seed=%1:d=11[%2]").arg(s, p);
        return QStringLiteral("anoisesrc=color=%1:amplitude=%2:r=48000:seed=%3:d=11[%4]")
            .arg(QString::fromLatin1(row.colour), a, s, p);
    case Noise::Hum50:
    case Noise::Hum60: {
        // The fundamental and five harmonics falling off, with a hiss a tenth as strong.
        const int mains = row.noise == Noise::Hum50 ? 50 : 60;
        QStringList partials;
        const double weights[] = {1.0, 0.6, 0.45, 0.3, 0.2, 0.15};
        for (int h = 0; h < 6; ++h)
            partials << QStringLiteral("%1*sin(2*PI*%2*t+%3)").arg(weights[h] * row.amplitude).arg(mains * (h + 1)).arg(seed % 7 + h);
        return QStringLiteral("aevalsrc=exprs='%1':s=48000:d=11[%2h];"
                              "anoisesrc=color=%3:amplitude=%4:r=48000:seed=%5:d=11[%2n];"
                              "[%2h][%2n]amix=inputs=2:duration=first:normalize=0[%2]")
            .arg(partials.join(QLatin1Char('+')), p, QString::fromLatin1(row.colour))
            .arg(row.amplitude / 10.0)
            .arg(seed);
    }
    case Noise::Keyboard: {
        // Three trains of clicks (8 ms decays) with periods that never line up, placed by
        // the seed.
        const double o1 = (seed % 17) / 17.0 * 0.29;
        const double o2 = (seed % 13) / 13.0 * 0.37;
        const double o3 = (seed % 11) / 11.0 * 0.53;
        return QStringLiteral("anoisesrc=color=white:amplitude=1:r=48000:seed=%1:d=11,"
                              "bandpass=f=3000:width_type=o:w=2[%2n];"
                              "aevalsrc=exprs='0.9*exp(-mod(t+%3\\,0.29)/0.008)+0.6*exp(-mod(t+%4\\,0.37)/0.008)"
                              "+0.8*exp(-mod(t+%5\\,0.53)/0.008)':s=48000:d=11[%2e];"
                              "[%2n][%2e]amultiply,volume=%6[%2]")
            .arg(s, p)
            .arg(o1)
            .arg(o2)
            .arg(o3)
            .arg(a);
    }
    case Noise::Rain: {
        const double phase = (seed % 10) * 0.6;
        return QStringLiteral("anoisesrc=color=white:amplitude=1:r=48000:seed=%1:d=11,highpass=f=1000[%2n];"
                              "aevalsrc=exprs='0.25+0.75*pow(0.5+0.5*sin(2*PI*0.31*t+%3)*sin(2*PI*0.13*t+%4)\\,4)'"
                              ":s=48000:d=11[%2e];[%2n][%2e]amultiply[%2r];"
                              "anoisesrc=color=white:amplitude=1:r=48000:seed=%5:d=11,aeval=exprs='pow(val(0)\\,31)',"
                              "highpass=f=1500[%2c];"
                              "[%2r][%2c]amix=inputs=2:normalize=0:weights=0.5 2,volume=%6[%2]")
            .arg(s, p)
            .arg(phase)
            .arg(phase * 1.7)
            .arg(seed + 1)
            .arg(a);
    }
    case Noise::Tremolo:
        return QStringLiteral("anoisesrc=color=white:amplitude=1:r=48000:seed=%1:d=11[%2n];"
                              "aevalsrc=exprs='pow(2\\,sin(2*PI*3.3*t+%3))':s=48000:d=11[%2e];"
                              "[%2n][%2e]amultiply,volume=%4[%2]")
            .arg(s, p)
            .arg((seed % 10) * 0.6)
            .arg(a);
    case Noise::Babble: {
        QString graph;
        QString inputs;
        for (int v = 0; v < 6; ++v) {
            // The second channel hears the voices in another order.
            const int input = 2 + (v + seed) % 6;
            graph += QStringLiteral("[%1:a]aresample=48000,aformat=channel_layouts=mono,adelay=%2:all=1,"
                                    "apad=whole_dur=11,atrim=0:11[%3b%4];")
                         .arg(input)
                         .arg(int(kBabble[v].delaySeconds * 1000))
                         .arg(p)
                         .arg(v);
            inputs += QStringLiteral("[%1b%2]").arg(p).arg(v);
        }
        return graph + inputs + QStringLiteral("amix=inputs=6:normalize=0,volume=%1[%2]").arg(a, p);
    }
    case Noise::Music: {
        // Four chords of half a second over a two-chord bass, a kick on each beat and a
        // hi-hat between them.
        const QString chord = QStringLiteral(
            "0.25*sin(2*PI*if(lt(mod(t\\,2)\\,0.5)\\,261.6\\,if(lt(mod(t\\,2)\\,1)\\,329.6\\,"
            "if(lt(mod(t\\,2)\\,1.5)\\,392\\,349.2)))*t)*exp(-mod(t\\,0.5)*2)"
            "+0.12*sin(2*PI*if(lt(mod(t\\,2)\\,1)\\,523.2\\,440)*t)*exp(-mod(t\\,0.5)*3)"
            "+0.15*sin(2*PI*if(lt(mod(t\\,4)\\,2)\\,130.8\\,174.6)*t)"
            "+0.5*sin(2*PI*55*t)*exp(-mod(t\\,0.5)*25)");
        return QStringLiteral("aevalsrc=exprs='%1':s=48000:d=11[%2m];"
                              "anoisesrc=color=white:amplitude=1:r=48000:seed=%3:d=11,highpass=f=6000[%2h];"
                              "aevalsrc=exprs='exp(-mod(t+0.25\\,0.5)*60)':s=48000:d=11[%2he];"
                              "[%2h][%2he]amultiply[%2hh];"
                              "[%2m][%2hh]amix=inputs=2:normalize=0:weights=1 0.3,volume=%4[%2]")
            .arg(chord, p, s, a);
    }
    }
    return QString();
}

// The espeak-ng recordings a row needs: its two sentences, and the babble's six voices.
bool speak(const Tools& tools, const QString& folder, const char* voice, const QString& text, const QString& path)
{
    if (QFileInfo::exists(path))
        return true;
    Q_UNUSED(folder);
    return run(tools.espeak, {QStringLiteral("-v"), QString::fromLatin1(voice), QStringLiteral("-w"), path, text});
}

// The row's speech layout (its voice, text, level and reverberation), under its noise or
// alone, at its rate and channel count, 16-bit.
bool makeFixture(const Tools& tools, const QString& folder, const QString& path, const Row& row, bool withNoise)
{
    const QString stem = QDir(folder).filePath(QStringLiteral("%1-%2").arg(QString::fromLatin1(row.voice)).arg(row.text));
    const QString one = stem + QStringLiteral("-one.wav");
    const QString two = stem + QStringLiteral("-two.wav");
    if (!speak(tools, folder, row.voice, QString::fromUtf8(kTexts[row.text][0]), one)
        || !speak(tools, folder, row.voice, QString::fromUtf8(kTexts[row.text][1]), two))
        return false;
    QStringList inputs{QStringLiteral("-i"), one, QStringLiteral("-i"), two};
    if (withNoise && row.noise == Noise::Babble) {
        for (int v = 0; v < 6; ++v) {
            const QString babble = QDir(folder).filePath(QStringLiteral("babble-%1.wav").arg(v));
            QString text;
            for (int t : kBabble[v].texts)
                text += QString::fromUtf8(kTexts[t][0]) + QLatin1Char(' ') + QString::fromUtf8(kTexts[t][1]) + QLatin1Char(' ');
            if (!speak(tools, folder, kBabble[v].voice, text, babble))
                return false;
            inputs << QStringLiteral("-i") << babble;
        }
    }
    // espeak-ng starts and ends each sentence with digital silence; spoken one after the
    // other, the sentences lose it.
    const QString layout = row.shape == Shape::EdgesOnly
        ? QStringLiteral("[0:a]aresample=48000,aformat=channel_layouts=mono,silenceremove=start_periods=1:start_threshold=0,"
                         "areverse,silenceremove=start_periods=1:start_threshold=0,areverse[p1];"
                         "[1:a]aresample=48000,aformat=channel_layouts=mono,silenceremove=start_periods=1:start_threshold=0,"
                         "areverse,silenceremove=start_periods=1:start_threshold=0,areverse[p2];"
                         "aevalsrc=0:s=48000:d=1.5[a];[a][p1][p2]concat=n=3:v=0:a=1,apad=whole_dur=11,atrim=0:11,")
        : QStringLiteral("[0:a]aresample=48000,aformat=channel_layouts=mono,apad=whole_dur=3[p1];"
                         "[1:a]aresample=48000,aformat=channel_layouts=mono,apad=whole_dur=3[p2];"
                         "aevalsrc=0:s=48000:d=1.5[a];aevalsrc=0:s=48000:d=2[b];aevalsrc=0:s=48000:d=1.5[c];"
                         "[a][p1][b][p2][c]concat=n=5:v=0:a=1,");
    QString graph = layout + QStringLiteral("volume=%1%2[s];")
                        .arg(row.speechGain)
                        .arg(row.reverb ? QStringLiteral(",aecho=in_gain=0.8:out_gain=0.7:delays=23|41|67|97|131|173|229|293"
                                                         ":decays=0.5|0.45|0.4|0.35|0.3|0.25|0.2|0.15,atrim=0:11")
                                        : QString());
    const QString convert = QStringLiteral("aresample=%1").arg(row.rate);
    if (row.channels == 1) {
        if (withNoise)
            graph += noiseGraph(row, row.seed, QStringLiteral("n")) + QStringLiteral(";[s][n]amix=inputs=2:duration=first:normalize=0,");
        else
            graph += QStringLiteral("[s]");
        graph += convert + QStringLiteral("[o]");
    } else {
        graph += QStringLiteral("[s]asplit=2[s1][s2];");
        if (withNoise) {
            graph += noiseGraph(row, row.seed, QStringLiteral("n")) + QLatin1Char(';')
                     + noiseGraph(row, row.seed + 1000, QStringLiteral("m")) + QLatin1Char(';')
                     + QStringLiteral("[s1][n]amix=inputs=2:duration=first:normalize=0[l];"
                                      "[s2][m]amix=inputs=2:duration=first:normalize=0[r];");
        } else {
            graph += QStringLiteral("[s1]anull[l];[s2]anull[r];");
        }
        graph += QStringLiteral("[l][r]join=inputs=2:channel_layout=stereo,") + convert + QStringLiteral("[o]");
    }
    return run(tools.ffmpeg, QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
                                         QStringLiteral("error"), QStringLiteral("-y")}
                                 + inputs
                                 + QStringList{QStringLiteral("-filter_complex"), graph, QStringLiteral("-map"),
                                               QStringLiteral("[o]"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"),
                                               path});
}

// One channel of the file at 48 kHz, or (channel -1) its mix to mono.
std::vector<float> samplesOf(const Tools& tools, const QString& path, int channel = -1)
{
    QByteArray bytes;
    const QStringList toMono = channel < 0 ? QStringList{QStringLiteral("-ac"), QStringLiteral("1")}
                                           : QStringList{QStringLiteral("-af"), QStringLiteral("pan=mono|c0=c%1").arg(channel)};
    if (!run(tools.ffmpeg, QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
                                       QStringLiteral("error"), QStringLiteral("-i"), path}
                               + toMono
                               + QStringList{QStringLiteral("-ar"), QString::number(kRate), QStringLiteral("-f"),
                                             QStringLiteral("f32le"), QStringLiteral("-c:a"), QStringLiteral("pcm_f32le"),
                                             QStringLiteral("-")},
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

// The figures of `path` against the clean speech in `cleanPath`. A stereo file is heard in
// each ear: its figures are the mean over its channels of each channel's against the same
// channel of the clean speech (the offset the largest), and `mix` gets those of both files
// mixed to mono. A mono file's `mix` is its figures. False when a file cannot be read.
bool measureFile(const Tools& tools, const QString& cleanPath, const QString& path, int channels, bool align,
                 Figures* figures, Figures* mix)
{
    const std::vector<float> clean = samplesOf(tools, cleanPath);
    const std::vector<float> samples = samplesOf(tools, path);
    if (clean.empty() || samples.empty())
        return false;
    *mix = measure(clean, samples, align);
    if (channels < 2) {
        *figures = *mix;
        return true;
    }
    Figures mean;
    for (int channel = 0; channel < channels; ++channel) {
        const std::vector<float> cleanChannel = samplesOf(tools, cleanPath, channel);
        const std::vector<float> channelSamples = samplesOf(tools, path, channel);
        if (cleanChannel.empty() || channelSamples.empty())
            return false;
        const Figures one = measure(cleanChannel, channelSamples, align);
        mean.pauseDb += one.pauseDb / channels;
        mean.sdrDb += one.sdrDb / channels;
        mean.wordsDb += one.wordsDb / channels;
        if (std::fabs(one.offsetMs) > std::fabs(mean.offsetMs))
            mean.offsetMs = one.offsetMs;
    }
    *figures = mean;
    return true;
}

QString pair(const Figures& figures)
{
    return QStringLiteral("%1 / %2").arg(figures.pauseDb, 6, 'f', 1).arg(figures.sdrDb, 5, 'f', 1);
}

// The source through the enhancer's three steps in one of its modes, encoded to WAV; the
// result, or empty.
QString runChain(const Tools& tools, const QString& source, const Row& row, int mode, const QString& folder)
{
    QDir().mkpath(folder + QStringLiteral("/filtered"));
    const QString working = folder + QStringLiteral("/input.wav");
    const QString filtered = folder + QStringLiteral("/filtered/input.wav");
    const QString result = folder + QStringLiteral("/enhanced.wav");
    ov::EnhancerJob job;
    job.info.path = source;
    job.info.durationMs = qint64(kSeconds * 1000);
    job.info.valid = true;
    ov::AudioStreamInfo stream;
    stream.codecName = QStringLiteral("pcm_s16le");
    stream.sampleRate = row.rate;
    stream.channels = row.channels;
    job.info.audioStreams.append(stream);
    job.mode = mode;
    job.format = QStringLiteral("WAV");
    job.normalize = false;
    job.overwrite = true;
    if (!run(tools.ffmpeg, ov::EnhancerWorker::preparingArguments(source, working))
        || !run(tools.deepFilter, ov::EnhancerWorker::filteringArguments(mode, folder + QStringLiteral("/filtered"), working))
        || !run(tools.ffmpeg, ov::EnhancerWorker::encodingArguments(job, filtered, result)))
        return QString();
    return result;
}

// deep-filter alone on a 48 kHz file, in one of the enhancer's modes, on `threads` threads
// (0: as many as it finds cores).
QString runOurs(const Tools& tools, const QString& input, int mode, const QString& folder, int threads = 0)
{
    QDir().mkpath(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("OV_DEEP_FILTER_THREADS"));
    if (threads > 0)
        environment.insert(QStringLiteral("OV_DEEP_FILTER_THREADS"), QString::number(threads));
    if (!run(tools.deepFilter, ov::EnhancerWorker::filteringArguments(mode, folder, input), nullptr, environment))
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

QString setName(Set set)
{
    switch (set) {
    case Set::Tuned:
        return QStringLiteral("tuned");
    case Set::SecondRound:
        return QStringLiteral("round 2");
    case Set::ThirdRound:
        return QStringLiteral("round 3");
    case Set::FourthRound:
        return QStringLiteral("round 4");
    case Set::FifthRound:
        return QStringLiteral("round 5");
    case Set::SixthRound:
        return QStringLiteral("round 6");
    default:
        return QStringLiteral("held out");
    }
}

// The rows of the quick mode (OV_BENCH_QUICK): one of each kind of noise that changes, steady
// noise at low SNR, each sample layout, and clean speech with silence between and around it.
bool inQuickSet(const char* name)
{
    static const char* const quickRows[] = {
        "keyboard clicks", "rain, en-us+f3", "babble of six voices, rp", "music bed, italian",
        "pink at -5 dB SNR, en-us", "44.1 kHz stereo, pink, en+m3", "16 kHz mono, white, german",
        "silence between words", "silence only at the edges",
    };
    return std::any_of(std::begin(quickRows), std::end(quickRows),
                       [name](const char* quickRow) { return std::strcmp(name, quickRow) == 0; });
}

// The machine's load average over the last minute, as /proc/loadavg gives it.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 0);
}

// The cores deep-filter finds it may use (as it counts them: sched_getaffinity).
int availableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof(cores), &cores) != 0)
        return 1;
    return std::max(1, CPU_COUNT(&cores));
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
    const QString rowsWanted = qEnvironmentVariable("OV_BENCH_DENOISE_ROWS");
    const bool tunedOnly = rowsWanted == QLatin1String("tuned");
    const bool heldOnly = rowsWanted == QLatin1String("held");
    const bool secondOnly = rowsWanted == QLatin1String("round2");
    const bool thirdOnly = rowsWanted == QLatin1String("round3");
    const bool fourthOnly = rowsWanted == QLatin1String("round4");
    const bool fifthOnly = rowsWanted == QLatin1String("round5");
    const bool sixthOnly = rowsWanted == QLatin1String("round6");
    const bool cleanOnly = rowsWanted == QLatin1String("clean");
    const QString onlyRow = qEnvironmentVariable("OV_BENCH_DENOISE_ROW");

    // OV_BENCH_DENOISE_FOLDER keeps the fixtures and outputs in that folder, to listen to.
    QTemporaryDir temporary;
    const QString kept = qEnvironmentVariable("OV_BENCH_DENOISE_FOLDER");
    if (!kept.isEmpty())
        QDir().mkpath(kept);
    const QString folderPath = kept.isEmpty() ? temporary.path() : QDir(kept).absolutePath();
    const auto file = [&folderPath](const QString& name) { return QDir(folderPath).filePath(name); };

    bool met = true;
    double worstOffsetMs = 0.0;

    out << "pause level dB / speech SDR dB through the enhancer's chain; a row is met when each mode's pause\n"
           "level is at most 1 dB above its peer's (Natural: or within 1 dB of the input's less 20 dB), and its\n"
           "SDR at most 0.5 dB below the peer's and at most 1 dB below the input's; a stereo row is measured in\n"
           "each channel (the mean over the channels) and judged so, the line after it gives the mix to mono\n"
        << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
               .arg(QStringLiteral("row"), -36)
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
        if (cleanOnly || (tunedOnly && row.set != Set::Tuned) || (heldOnly && row.set != Set::HeldOut)
            || (secondOnly && row.set != Set::SecondRound) || (thirdOnly && row.set != Set::ThirdRound)
            || (fourthOnly && row.set != Set::FourthRound) || (fifthOnly && row.set != Set::FifthRound)
            || (sixthOnly && row.set != Set::SixthRound))
            continue;
        if (!onlyRow.isEmpty() && !QString::fromUtf8(row.name).contains(onlyRow))
            continue;
        if (ov::bench::quick() && onlyRow.isEmpty() && rowsWanted.isEmpty() && !inQuickSet(row.name))
            continue;
        const QString name = QStringLiteral("row%1").arg(index);
        const QString cleanPath = file(name + QStringLiteral("-clean.wav"));
        const QString input = file(name + QStringLiteral(".wav"));
        if (!makeFixture(tools, folderPath, cleanPath, row, false)
            || !makeFixture(tools, folderPath, input, row, true))
            return 2;
        Figures unfiltered;
        Figures unfilteredMix;
        if (!measureFile(tools, cleanPath, input, row.channels, false, &unfiltered, &unfilteredMix))
            return 2;

        QString line = QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(row.name), -36)
                           .arg(setName(row.set), -8)
                           .arg(pair(unfiltered), -15);
        QString mixLine = QStringLiteral("%1 %2 %3").arg(QStringLiteral("  the same mixed to mono"), -36)
                              .arg(QString(), -8)
                              .arg(pair(unfilteredMix), -15);
        bool rowMet = true;
        for (const Mode& mode : kModes) {
            const QString title = QString::fromLatin1(mode.title);
            const QString amount = QString::fromLatin1(mode.amount);
            const QString written = runChain(tools, input, row, mode.mode, file(name + QLatin1Char('-') + title));
            const QString peerPath = runPeer(tools, input, amount,
                                             file(name + QStringLiteral("-sox-") + amount + QStringLiteral(".wav")));
            Figures mine;
            Figures mineMix;
            Figures peer;
            Figures peerMix;
            if (written.isEmpty() || peerPath.isEmpty()
                || !measureFile(tools, cleanPath, written, row.channels, true, &mine, &mineMix)
                || !measureFile(tools, cleanPath, peerPath, row.channels, true, &peer, &peerMix))
                return 2;
            worstOffsetMs = std::max(worstOffsetMs, std::fabs(mine.offsetMs));
            line += QStringLiteral(" %1 %2").arg(pair(mine), -15).arg(pair(peer), -15);
            mixLine += QStringLiteral(" %1 %2").arg(pair(mineMix), -15).arg(pair(peerMix), -15);

            const QString peerName = QStringLiteral("sox ") + amount;
            const QString prefix = QStringLiteral("denoise %1 (%2; input %3 dB, SDR %4 dB): %5 ")
                                       .arg(QString::fromUtf8(row.name), setName(row.set),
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
        out << "TABLE " << line << Qt::endl;
        if (row.channels > 1)
            out << "TABLE " << mixLine << Qt::endl;
    }
    out << rowsMet << " of " << rowsRun << " rows met" << Qt::endl;

    // Clean speech: nothing to take away, so next to nothing may change, in every shape.
    out << "clean speech through the enhancer's chain: speech SDR dB / word level change dB; goal: SDR at least\n"
           "34 dB and words within 0.5 dB in both modes\n"
        << QStringLiteral("%1 %2 %3 %4").arg(QStringLiteral("clean row"), -52).arg(QStringLiteral("Natural"), -15)
               .arg(QStringLiteral("Strong"), -15).arg(QStringLiteral("met"))
        << Qt::endl;
    int cleanIndex = 0;
    for (const Row& cleanRow : kCleanRows) {
        ++cleanIndex;
        if (!onlyRow.isEmpty() && !QString::fromUtf8(cleanRow.name).contains(onlyRow) && !cleanOnly)
            continue;
        if (ov::bench::quick() && onlyRow.isEmpty() && rowsWanted.isEmpty() && !inQuickSet(cleanRow.name))
            continue;
        const QString name = QStringLiteral("clean%1").arg(cleanIndex);
        const QString referencePath = file(name + QStringLiteral("-speech.wav"));
        const QString cleanPath = file(name + QStringLiteral(".wav"));
        if (!makeFixture(tools, folderPath, referencePath, cleanRow, false)
            || !makeFixture(tools, folderPath, cleanPath, cleanRow, cleanRow.shape == Shape::Dithered))
            return 2;
        QString line = QStringLiteral("%1").arg(QString::fromUtf8(cleanRow.name), -52);
        bool rowMet = true;
        for (const Mode& mode : kModes) {
            const QString title = QString::fromLatin1(mode.title);
            const QString written = runChain(tools, cleanPath, cleanRow, mode.mode, file(name + QLatin1Char('-') + title));
            Figures mine;
            Figures mix;
            if (written.isEmpty() || !measureFile(tools, referencePath, written, cleanRow.channels, true, &mine, &mix))
                return 2;
            worstOffsetMs = std::max(worstOffsetMs, std::fabs(mine.offsetMs));
            line += QStringLiteral(" %1").arg(QStringLiteral("%1 / %2").arg(mine.sdrDb, 5, 'f', 1).arg(mine.wordsDb, 4, 'f', 2), -15);
            const QString prefix = QStringLiteral("denoise clean speech, %1: %2 ").arg(QString::fromUtf8(cleanRow.name), title);
            const bool sdrMet = mine.sdrDb >= 34.0;
            const bool wordsMet = std::fabs(mine.wordsDb) <= 0.5;
            met &= ov::bench::reportFigure(prefix + QStringLiteral("speech SDR"), QStringLiteral("dB"), mine.sdrDb,
                                           std::nullopt, QStringLiteral(">= 34 dB"), sdrMet);
            met &= ov::bench::reportFigure(prefix + QStringLiteral("word level change"), QStringLiteral("dB"),
                                           std::fabs(mine.wordsDb), std::nullopt, QStringLiteral("<= 0.5 dB"), wordsMet);
            rowMet &= sdrMet && wordsMet;
        }
        line += rowMet ? QStringLiteral(" yes") : QStringLiteral(" NO");
        out << "CLEAN " << line << Qt::endl;
    }
    if (cleanOnly)
        return met ? 0 : 1;
    met &= ov::bench::reportFigure(QStringLiteral("denoise: largest offset of our outputs"),
                                   QStringLiteral("ms"), worstOffsetMs, std::nullopt, QStringLiteral("<= 1 ms"),
                                   worstOffsetMs <= 1.0);

    // Time: five minutes of the first row's speech layout under pink noise, deep-filter on 1,
    // 2 and all cores against sox in pairs (in quick mode Natural on all cores only).
    const double timedSeconds = 300.0;
    const QString timed = file(QStringLiteral("timed.wav"));
    const QString eleven = file(QStringLiteral("timed-part.wav"));
    const Row timedRow{"timed", Set::Tuned, "en", 0, Noise::Colour, "pink", 0.06, 7};
    if (!makeFixture(tools, folderPath, eleven, timedRow, true)
        || !run(tools.ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
                               QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-stream_loop"),
                               QStringLiteral("-1"), QStringLiteral("-i"), eleven, QStringLiteral("-t"),
                               QString::number(timedSeconds), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"),
                               timed}))
        return 2;
    const int cores = availableCores();
    out << "time: seconds per minute of audio on " << timedSeconds / 60.0 << " min of 48 kHz mono speech, deep-filter on 1, 2"
        << " and all " << cores << " cores against sox noisered, in pairs; goal on all cores: at most 3 times sox's time;"
        << " load average " << loadAverage() << " at the start" << Qt::endl;
    for (const Mode& mode : kModes) {
        if (ov::bench::quick() && mode.mode != kModes[0].mode)
            continue;
        const QString title = QString::fromLatin1(mode.title);
        const QString amount = QString::fromLatin1(mode.amount);
        for (const int threads : {1, 2, 0}) {
            if (threads > cores || (ov::bench::quick() && threads != 0))
                continue;
            const QString where = threads == 0 ? QStringLiteral("all %1 cores").arg(cores)
                                               : threads == 1 ? QStringLiteral("1 core") : QStringLiteral("2 cores");
            ov::bench::Series series(QStringLiteral("denoise: seconds per minute of audio, %1 on %2 (raw: sox noisered %3)")
                                         .arg(title, where, amount),
                                     QStringLiteral("s"));
            ov::bench::runPaired(
                series, ov::bench::pairCount(),
                [&] {
                    return perMinute([&] {
                        return !runOurs(tools, timed, mode.mode, file(QStringLiteral("time-") + title), threads).isEmpty();
                    }, timedSeconds);
                },
                [&] {
                    return perMinute([&] { return !runPeer(tools, timed, amount, file(QStringLiteral("time-sox.wav"))).isEmpty(); },
                                     timedSeconds);
                });
            met &= ov::bench::report(series, threads == 0 ? ov::bench::Goal::ratioAtMost(3.0) : ov::bench::Goal::none());
        }
        out << "  the spectral estimator alone on one core, before the network joined it: "
            << QString::number(kEstimatorAloneSeconds, 'f', 2) << " s per minute" << Qt::endl;
    }
    return met ? 0 : 1;
}
