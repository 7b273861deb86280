#pragma once

#include "WavFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The pieces of our deep-filter program: its command line, how it finds the noise to learn,
// and how it runs a file through the spectral denoiser. The program itself (main.cpp) only
// strings them together.
namespace ov::deepfilter {

// Exit statuses, as deep-filter 0.5.6 uses them: 2 for a command line it cannot read.
constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

struct Options
{
    QString model;                 // accepted and ignored: the denoiser needs no model
    bool postFilter = false;       // --pf: a downward expander after the spectral gain
    double postFilterBeta = 0.02;  // --pf-beta: accepted; the post-filter's depth follows --atten-lim-db
    bool compensateDelay = false;  // -D: output aligned with the input (else late by the STFT's latency)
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

// Paths from the command line are joined and made absolute as strings: a name such as
// ":intro.wav" stays a file name in its folder (Qt's file classes would take it for a
// resource path, or the bare name for one relative to the working folder).
// `given` made absolute against the working folder, and cleaned.
QString absolutePath(const QString& given);
// `name` as a file in `folder`.
QString pathIn(const QString& folder, const QString& name);
// The last part of `path`: the file's own name.
QString fileNameOf(const QString& path);

// The level of each 50 ms window (dB, over all channels; digital silence counts as
// kSilenceDb) and the file's length in samples per channel.
constexpr double kSilenceDb = -120.0;
struct WindowLevels
{
    QList<double> levelsDb;
    qint64 sampleCount = 0;
};
int measureWindowSamples(int sampleRate);

// Measures WindowLevels from interleaved samples handed in blocks of whole frames.
class LevelMeter
{
public:
    LevelMeter(int channels, int windowSamples);
    void add(const std::vector<double>& interleaved);
    // The levels, the last window cut short by the end of the file included.
    WindowLevels finish();

private:
    int channels;
    int windowSamples;
    int inWindow = 0;
    double power = 0.0;
    WindowLevels windows;
};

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

// How one file is filtered.
struct Plan
{
    bool denoise = false;  // false: the samples are copied (no noise found, or -a 0)
    NoiseStretch noise;
    double gainFloorDb = 0.0; // the most taken from any frequency, from --atten-lim-db (negative)
    bool postFilter = false;  // --pf: a downward expander after the spectral gain
    bool compensateDelay = false;
    int latencySamples = 0;   // how late the output is without -D
};

// --atten-lim-db sets the gain floor (at most kDeepestFloorDb deep): like the real program,
// which mixes the input back in, the noise never loses more than that; --pf adds the
// post-filter.
constexpr double kDeepestFloorDb = -100.0;
Plan planFor(const Options& options, const NoiseStretch& noise, int sampleRate);

// Denoises `input` into `output` (a WAV of the same kind, rate, channels and length) after
// `plan`; false with *error when a file cannot be read or written.
bool denoiseFile(const QString& input, const QString& output, const Plan& plan, QString* error);
// Finds the noise stretch of `input` (the first pass over it).
bool findNoise(const QString& input, NoiseStretch* noise, QString* error);

} // namespace ov::deepfilter
