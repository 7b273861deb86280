#pragma once

#include <QFile>
#include <QString>

#include <limits>
#include <mutex>
#include <vector>

// Reading and writing the WAV files deep-filter works on, in blocks, so a recording of hours
// never has to fit in memory: integer PCM of 8, 16, 24 and 32 bits and float of 32 and 64
// bits, plain or extensible headers. Samples travel as doubles in -1..1, interleaved; every
// integer sample survives a round trip through them unchanged. A float sample that is not a
// number or infinite is read as silence, and one beyond kLoudestSample as kLoudestSample:
// nothing a recording holds is that loud, and the estimates could not hold its power.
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
// 60 dB above full scale.
constexpr double kLoudestSample = 1000.0;

// Reads the "fmt " chunk and finds the "data" chunk of a RIFF/WAVE file. False with *error
// when the file is not one, holds samples of a kind deep-filter does not read, or claims a
// rate or channel count beyond the bounds above. A data chunk whose size is unset or larger
// than the file (a header written before its stream ended, or a file cut short) runs to the
// end of the file: only what the file holds is ever read.
bool readWavFormat(const QString& path, WavFormat* format, QString* error);

// Float samples deep-filter could not take as they were.
struct AbsurdSamples
{
    qint64 notNumbers = 0; // NaN or infinite: read as silence
    qint64 tooLoud = 0;    // beyond kLoudestSample: read as kLoudestSample
    qint64 firstFrame = -1;
    void add(const AbsurdSamples& other)
    {
        notNumbers += other.notNumbers;
        tooLoud += other.tooLoud;
        if (other.firstFrame >= 0 && (firstFrame < 0 || other.firstFrame < firstFrame))
            firstFrame = other.firstFrame;
    }
};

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
    // The absurd samples read in frames [from, to) (by default all), each counted once
    // however often it is read.
    void countAbsurdSamples(qint64 from, qint64 to)
    {
        countFrom = from;
        countTo = to;
    }
    const AbsurdSamples& absurdSamples() const { return absurd; }

private:
    QFile file;
    WavFormat wav;
    qint64 position = 0;
    std::vector<char> bytes;
    qint64 countFrom = 0;
    qint64 countTo = std::numeric_limits<qint64>::max();
    qint64 countedTo = 0;
    AbsurdSamples absurd;
};

// Writes samples of the same kind, rate and channel count as `format` describes. Integer
// samples are rounded and clipped to their range; a sample that is not a finite number is
// written as silence.
class WavWriter
{
public:
    bool open(const QString& path, const WavFormat& format, QString* error);
    // Appends interleaved samples.
    bool write(const std::vector<double>& samples);
    // Writes `frames` frames of interleaved samples from frame `frame` on; safe from several
    // threads at once, at different frames.
    bool writeAt(qint64 frame, const double* samples, qint64 frames);
    // Fills in the sizes of the header; false when the file could not be written whole.
    bool finish(QString* error);

private:
    bool put(qint64 offset, const double* samples, size_t count, std::vector<char>* bytes);

    QFile file;
    WavFormat wav;
    std::mutex lock; // over dataBytes, failed and writeError
    qint64 dataBytes = 0;
    bool failed = false;
    QString writeError;
    std::vector<char> bytes;
};

} // namespace ov::deepfilter
