#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The pieces of our deep-filter program that need no process: its command line, the WAV
// header it reads, how it turns window levels into a noise floor, and the ffmpeg command
// lines it runs. The program itself (main.cpp) only strings them together.
namespace ov::deepfilter {

// Exit statuses, as deep-filter 0.5.6 uses them: 2 for a command line it cannot read.
constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

struct Options
{
    QString model;                 // accepted and ignored: the filters need no model
    bool postFilter = false;       // --pf: a gate after the spectral denoiser
    double postFilterBeta = 0.02;  // --pf-beta: accepted; the gate's depth follows --atten-lim-db
    bool compensateDelay = false;  // -D: the filters add no delay, so nothing to compensate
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

// Window levels (dB, one per 50 ms) out of ffmpeg's "ametadata=mode=print" output;
// silence ("-inf") counts as kSilenceDb.
constexpr double kSilenceDb = -120.0;
QList<double> parseWindowLevels(const QByteArray& printed);
// The noise floor: the 10th percentile of the window levels (kSilenceDb for none).
double noiseFloorDb(QList<double> windowLevelsDb);

// The measuring run: 50 ms windows, their overall RMS level printed on standard output.
QStringList measureArguments(const QString& input, int sampleRate);

struct Strength
{
    double gainShiftDb = 0.0;      // moves the floor into the range where afftdn's nf works
    double noiseFloorParam = -50.0; // afftdn nf
    double reductionDb = 12.0;     // afftdn nr
    bool gate = false;
    double gateThresholdDb = -70.0;
    double gateRangeDb = -60.0;
};

// How hard to filter for a measured floor. afftdn's nf is not an RMS level: on speech
// under pink noise it removes about 15 dB when it sits 24 dB above the 50 ms RMS floor,
// and more only at the cost of the words' level. --atten-lim-db caps the reduction.
Strength strengthFor(const Options& options, double floorDb);
QString filterGraph(const Strength& strength, double attenuationLimitDb);
QStringList denoiseArguments(const QString& input, const QString& output,
                             const WavFormat& format, const QString& graph);

} // namespace ov::deepfilter
