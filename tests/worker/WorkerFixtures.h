#pragma once

#include <QString>
#include <QVector>

namespace ov::test {
class TestMedia;
}

namespace ovworker::test {

// A stereo song made of a centred "voice" tone (the same in both channels) over a wide chord
// (different notes hard left and hard right), written as 16-bit WAV.
QString centredMix(ov::test::TestMedia& media, const QString& fileName, double seconds,
                   int voiceHz = 660);

// Duration in milliseconds as ffprobe reads it, -1 when it cannot.
qint64 probeDurationMs(const QString& path);

// The decoded samples of a file, 44.1 kHz stereo interleaved float (empty on failure); a
// mono file is given the same samples in both channels.
QVector<float> decodeStereo(const QString& path, bool mono = false);

// Energy at one frequency (Goertzel) of the left+right sum of interleaved stereo samples.
double toneEnergy(const QVector<float>& stereo, double hz, int sampleRate = 44100);

} // namespace ovworker::test
