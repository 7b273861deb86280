#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The pieces of our deep-filter program that need no process: its command line, the WAV
// header it reads, how it finds the noise to learn, and the ffmpeg command lines it runs.
// The program itself (main.cpp) only strings them together.
namespace ov::deepfilter {

// Exit statuses, as deep-filter 0.5.6 uses them: 2 for a command line it cannot read.
constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

struct Options
{
    QString model;                 // accepted and ignored: the filters need no model
    bool postFilter = false;       // --pf: a downward expander after the spectral denoiser
    double postFilterBeta = 0.02;  // --pf-beta: accepted; the expander's depth follows --atten-lim-db
    bool compensateDelay = false;  // -D: output aligned with the input (else late by afftdn's latency)
    double attenuationLimitDb = 100.0;
    QString outputDir = QStringLiteral("out");
    int verbosity = 0;
    bool help = false;
    QStringList inputs;
};

struct ParseResult
{
    Options options;
    QString error; // not empty: the command line is unusable (exit status 2)
};

// `arguments` without the program name. Accepts "--flag value", "--flag=value", "-a value"
// and "-a20"; "--" ends the options.
ParseResult parseArguments(const QStringList& arguments);
QString usage();

struct WavFormat
{
    int formatTag = 0; // 1 integer PCM, 3 float (an extensible header gives its sub-format)
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
};

// Reads the "fmt " chunk of a RIFF/WAVE file. False with *error when the file is not one.
bool readWavFormat(const QString& path, WavFormat* format, QString* error);
// The PCM encoder that writes samples of the same kind as the input.
QString pcmCodecFor(const WavFormat& format);

// The measuring run's findings: the level of each 50 ms window (dB; silence, "-inf",
// counts as kSilenceDb) and the file's length in samples per channel.
constexpr double kSilenceDb = -120.0;
struct WindowLevels
{
    QList<double> levelsDb;
    qint64 sampleCount = 0;
};
WindowLevels parseWindowLevels(const QByteArray& printed);

// The measuring run: 50 ms windows, their overall RMS level and sample count printed on
// standard output.
int measureWindowSamples(int sampleRate);
QStringList measureArguments(const QString& input, int sampleRate);

// The stretch the denoiser learns the noise from: the quietest half second of sound (less in
// a shorter file), passing over digital silence. In a recording with digital silence in it,
// a stretch that is shorter or whose level wanders like speech means the pauses are silent
// already (clean or edited speech): there is no noise to learn, and `found` is false.
struct NoiseStretch
{
    bool found = false;
    qint64 startSample = 0;
    qint64 endSample = 0;
    double levelDb = kSilenceDb; // RMS level of the stretch
};
NoiseStretch quietestStretch(const WindowLevels& windows, int windowSamples);

// afftdn answers each input sample this many samples later. The probe sends one click
// through afftdn and prints the result as raw 32-bit floats; the latency is where the
// click comes out, minus where it went in (-1 when it does not come out).
QStringList latencyProbeArguments(int sampleRate);
qint64 clickPosition(int sampleRate);
qint64 latencyFromProbe(const QByteArray& floatSamples, qint64 clickAt);

// How one file is filtered.
struct Plan
{
    bool denoise = false;          // false: the input is copied (no noise found, or -a 0)
    NoiseStretch noise;
    double gainShiftDb = 0.0;      // moves the noise into the range where afftdn's nf works
    double noiseFloorParam = -50.0; // afftdn nf
    double reductionDb = 12.0;     // afftdn nr
    bool expander = false;         // --pf
    double expanderThresholdDb = -70.0;
    double expanderRangeDb = 0.0;  // the most the expander takes away, in dB (positive)
    int lookaheadSamples = 0;      // the expander hears the sound this much earlier
    qint64 latencySamples = 0;     // with -D: afftdn's latency, cut from the head, padded at the tail
};

// How hard to filter for the learned noise. afftdn's nf, after it has learned the noise's
// spectrum, decides how much of what lies near that noise goes: on speech under pink noise
// 12 dB above the stretch's RMS level takes about 14 dB out of the pauses and keeps the
// words within 1 dB. --atten-lim-db caps what afftdn and the expander take away together.
// The latency is left for the caller to measure, when the plan denoises and -D asks for it.
Plan planFor(const Options& options, const NoiseStretch& noise, int sampleRate);
// The graph reads the input as [0:a] and, when it learns noise, the input a second time as
// [1:a] (the stretch, played before the whole file); it ends in [out], as long as the input.
QString filterGraph(const Plan& plan, int sampleRate);
QStringList denoiseArguments(const QString& input, const QString& output, const WavFormat& format,
                             const Plan& plan);

} // namespace ov::deepfilter
