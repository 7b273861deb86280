#pragma once

#include <QFile>
#include <QString>

#include <vector>

// Reading and writing the WAV files deep-filter works on, in blocks, so a recording of hours
// never has to fit in memory: integer PCM of 8, 16, 24 and 32 bits and float of 32 and 64
// bits, plain or extensible headers. Samples travel as doubles in -1..1, interleaved; every
// integer sample survives a round trip through them unchanged.
namespace ov::deepfilter {

struct WavFormat
{
    int formatTag = 0; // 1 integer PCM, 3 float (an extensible header gives its sub-format)
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataOffset = 0; // where the samples start in the file
    qint64 frameCount = 0; // samples per channel
};

// What deep-filter takes on: every rate and channel count a recording really has, and
// nothing that would make it hold more than the file itself (a damaged or hostile header).
constexpr int kHighestSampleRate = 768000;
constexpr int kMostChannels = 256;

// Reads the "fmt " chunk and finds the "data" chunk of a RIFF/WAVE file. False with *error
// when the file is not one, holds samples of a kind deep-filter does not read, or claims a
// rate or channel count beyond the bounds above. A data chunk whose size is unset or larger
// than the file (a header written before its stream ended, or a file cut short) runs to the
// end of the file: only what the file holds is ever read.
bool readWavFormat(const QString& path, WavFormat* format, QString* error);

class WavReader
{
public:
    bool open(const QString& path, QString* error);
    const WavFormat& format() const { return wav; }
    // Moves to the given frame (sample per channel).
    bool seek(qint64 frame);
    // Reads up to `frames` frames into `samples` (interleaved); the number read, 0 at the end
    // or when the file cannot be read further.
    qint64 read(std::vector<double>* samples, qint64 frames);
    // Whether every frame has been read: false after a read error cut the file short.
    bool atEnd() const { return position >= wav.frameCount; }
    QString errorString() const { return file.errorString(); }

private:
    QFile file;
    WavFormat wav;
    qint64 position = 0;
    std::vector<char> bytes;
};

// Writes samples of the same kind, rate and channel count as `format` describes. Integer
// samples are rounded and clipped to their range.
class WavWriter
{
public:
    bool open(const QString& path, const WavFormat& format, QString* error);
    bool write(const std::vector<double>& samples);
    // Fills in the sizes of the header; false when the file could not be written whole.
    bool finish(QString* error);

private:
    QFile file;
    WavFormat wav;
    qint64 dataBytes = 0;
    bool failed = false;
    std::vector<char> bytes;
};

} // namespace ov::deepfilter
