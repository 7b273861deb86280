#pragma once

#include "NetworkGains.h"
#include "WavFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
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
// kSilenceDb) and the file's length in samples per channel. The level of each 20 ms window
// too, which sees how deep the sound falls between words (where it is not measured, the
// 50 ms windows stand in). A window is never shorter than kShortestWindowSamples, the
// shortest hop of the denoiser's frames (below 800 Hz, where 20 ms is less): the levels
// and what is worked out from them take some tens of bytes a window, and windows of one
// sample (a header claiming 1 Hz) held some tens of times the file's size.
constexpr double kSilenceDb = -120.0;
constexpr int kShortestWindowSamples = 16;
struct WindowLevels
{
    QList<double> levelsDb;
    qint64 sampleCount = 0;
    QList<double> shortLevelsDb;
};
int measureWindowSamples(int sampleRate);
int measureShortWindowSamples(int sampleRate);

// Measures WindowLevels from interleaved samples handed in blocks of whole frames.
class LevelMeter
{
public:
    LevelMeter(int channels, int windowSamples, int shortWindowSamples = 0);
    void add(const std::vector<double>& interleaved);
    void add(const double* interleaved, size_t frames);
    // The levels, the last window cut short by the end of the file included.
    WindowLevels finish();

private:
    int channels;
    int windowSamples;
    int shortWindowSamples;
    int inWindow = 0;
    int inShortWindow = 0;
    double power = 0.0;
    double shortPower = 0.0;
    WindowLevels windows;
};

// The stretch the denoiser learns the noise from: the quietest half second of sound (less in
// a shorter file), passing over digital silence. In a recording with digital silence in it,
// a stretch that is shorter or whose level wanders like speech means the pauses may be
// silent already (clean or edited speech): `found` is false, and only the network can tell
// whether there is noise (the stretch is still given, to start from).
struct NoiseStretch
{
    bool found = false;
    qint64 startSample = 0;
    qint64 endSample = 0;
    double levelDb = kSilenceDb; // RMS level of the stretch
    // The stretch is the whole half second (or the whole of a shorter file), not a shorter
    // one between digital silences, and is noise: in a file without digital silence between
    // its sounds the quietest half second is the noise in a pause, whatever its level does
    // (a babble, a music bed); with silence between them it must not wander as speech does.
    // Its spectrum is the noise's, which the estimate then never falls far below.
    bool noiseLike = false;
    // Where the stretch is noise: every stretch of sound in the file no louder than the
    // loudest window of the quietest half second (the quiet part of the file, pieces of at
    // most kQuietPieceWindows windows), as [start, end) samples. The noise is learned from all
    // of them: a music bed or a babble changes from one half second to the next, and one
    // half second holds only a part of it.
    QList<QPair<qint64, qint64>> quietPieces;
};
constexpr int kQuietPieceWindows = 200;
NoiseStretch quietestStretch(const WindowLevels& windows, int windowSamples);
// Leaves out of noise->quietPieces the windows in which the network (any channel) hears a
// voice more surely than in the quiet stretch: words soft enough to be as quiet as the noise.
void keepQuietPiecesWithoutVoice(const std::vector<NetworkTrack>& network, int sampleRate, int windowSamples,
                                 NoiseStretch* noise);

// How one file is filtered.
struct Plan
{
    bool denoise = false;  // false: the samples are copied (no noise found, or -a 0)
    NoiseStretch noise;
    bool networkHearsNoise = false;
    double gainFloorDb = 0.0; // the most taken from any frequency, from --atten-lim-db (negative)
    bool postFilter = false;  // --pf: a downward expander after the spectral gain
    bool compensateDelay = false;
    int latencySamples = 0;   // how late the output is without -D
};

// --atten-lim-db sets the gain floor (at most kDeepestFloorDb deep): like the real program,
// which mixes the input back in, the noise never loses more than that; --pf adds the
// post-filter. A file is denoised when a stretch of noise was found or the network hears
// noise in it; else it is copied.
constexpr double kDeepestFloorDb = -100.0;
Plan planFor(const Options& options, const NoiseStretch& noise, int sampleRate, bool networkHearsNoise = false);

// Whether the network hears noise in any channel.
bool networkHearsNoise(const std::vector<NetworkTrack>& network);

// How the work on a file is shared out: over `threads` threads (threadCount()), the
// network's gains kept in a temporary file in `scratchFolder` while the file is worked on.
struct Work
{
    int threads = 1;
    QString scratchFolder;
};

// A file is cut into pieces of at least this long that run side by side. Each piece starts
// its work early, on a warm-up whose output is thrown away, so that where its own output
// begins the network's state and the noise estimate are what a run from the file's start
// has there (within the bound the README states): the network kNetworkWarmUpSeconds
// before, the estimator kEstimatorWarmUpSeconds of sound before (digital silence leaves
// its estimates as they were, so a warm-up of silence would teach it nothing).
constexpr double kLeastPieceSeconds = 20.0;
constexpr double kNetworkWarmUpSeconds = 20.0;
constexpr double kEstimatorWarmUpSeconds = 2.0;

// What the first pass over a file finds: the stretch to learn the noise from, what the
// network makes of each channel, and where each channel has sound.
struct Analysis
{
    NoiseStretch noise;
    std::vector<NetworkTrack> network; // one per channel; empty: without the network
    QString withoutNetwork;            // why, when the network was wanted but does not run
    std::shared_ptr<GainStore> gains;  // the network's gains, which `network` reads
    // Per channel: the first sample at or above digital silence (frameCount: none), and for
    // each 50 ms window whether it holds one.
    std::vector<qint64> firstSound;
    std::vector<std::vector<quint8>> soundInWindow;
    AbsurdSamples absurd; // float samples read as silence or clamped
};
bool analyse(const QString& input, const Work& work, bool withNetwork, Analysis* analysis, QString* error);

// Denoises `input` into `output` (a WAV of the same kind, rate, channels and length) after
// `plan`, with what the first pass found; false with *error when a file cannot be read or
// written.
bool denoiseFile(const QString& input, const QString& output, const Plan& plan, const Analysis& analysis,
                 const Work& work, QString* error);

} // namespace ov::deepfilter
