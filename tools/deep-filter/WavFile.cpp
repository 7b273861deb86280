/*
 * Reads and writes the WAV files deep-filter works on. readWavFormat walks the RIFF chunks to find
 * the format and where the data chunk starts and how many frames it holds. WavReader opens a file
 * through readWavFormat, then seeks and reads whole frames, decoding each sample to a double. For
 * float files it replaces non-finite or too-loud samples and counts each such frame once within a
 * chosen range. WavWriter writes a header with zero sizes, then puts encoded samples at byte
 * offsets with pwrite, keeping the data size and any error under a mutex, and finish() pads the
 * data and fills in both sizes.
 */
#include "WavFile.h"

#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <unistd.h>

namespace ov::deepfilter {

namespace {

// WAVE format tags: integer PCM, IEEE float, and the extensible form, whose real tag is read from
// the first two bytes of its sub-format, at offset 24 of the fmt body.
constexpr int kPcm = 1;
constexpr int kFloat = 3;
constexpr int kExtensible = 0xFFFE;
// The most a RIFF chunk size can say.
constexpr qint64 kLargestChunk = 0xFFFFFFFFLL;

// Only whole-byte widths pass, so bits / 8 in bytesPerSample is exact for every format
// readWavFormat accepts.
bool supported(const WavFormat& format)
{
    if (format.formatTag == kFloat)
        return format.bitsPerSample == 32 || format.bitsPerSample == 64;
    return format.formatTag == kPcm
           && (format.bitsPerSample == 8 || format.bitsPerSample == 16 || format.bitsPerSample == 24
               || format.bitsPerSample == 32);
}

int bytesPerSample(const WavFormat& format)
{
    return format.bitsPerSample / 8;
}

// A float sample as it is: it may be anything (see WavReader::read).
double decode(const uchar* data, const WavFormat& format)
{
    if (format.formatTag == kFloat) {
        return format.bitsPerSample == 64 ? qFromLittleEndian<double>(data)
                                          : double(qFromLittleEndian<float>(data));
    }
    // Integers map onto -1 to just under 1: 8-bit is unsigned around 128 (byte 0 gives -1.0, 255
    // gives 0.9921875), and 16-bit -32768 gives -1.0.
    switch (format.bitsPerSample) {
    case 8:
        return (double(data[0]) - 128.0) / 128.0;
    case 16:
        return double(qFromLittleEndian<qint16>(data)) / 32768.0;
    case 24: {
        // The three bytes fill the top of a 32-bit word, and the shift right by 8 brings the sign
        // down with them: bytes 00 00 80 give 0x80000000, then -8388608, so -1.0.
        const qint32 value = qint32(quint32(data[0]) << 8 | quint32(data[1]) << 16 | quint32(data[2]) << 24) >> 8;
        return double(value) / 8388608.0;
    }
    default:
        return double(qFromLittleEndian<qint32>(data)) / 2147483648.0;
    }
}

// Non-finite input becomes 0. The value is rounded and clamped to [-scale, scale - 1]: at scale
// 32768, 1.0 gives 32768, clamped to 32767, and -1.5 gives -32768.
qint64 quantize(double sample, double scale)
{
    if (!std::isfinite(sample))
        sample = 0.0;
    return qint64(std::clamp(std::nearbyint(sample * scale), -scale, scale - 1.0));
}

void encode(double sample, uchar* data, const WavFormat& format)
{
    if (format.formatTag == kFloat) {
        if (!std::isfinite(sample))
            sample = 0.0;
        if (format.bitsPerSample == 64)
            qToLittleEndian<double>(sample, data);
        else
            qToLittleEndian<float>(float(sample), data);
        return;
    }
    switch (format.bitsPerSample) {
    case 8:
        // Adding 128 back gives unsigned 8-bit: 0.0 is stored as 128.
        data[0] = uchar(quantize(sample, 128.0) + 128);
        return;
    case 16:
        qToLittleEndian<qint16>(qint16(quantize(sample, 32768.0)), data);
        return;
    case 24: {
        const qint64 value = quantize(sample, 8388608.0);
        // The low three bytes, little-endian, in two's complement: -1 is stored as FF FF FF.
        data[0] = uchar(value & 0xFF);
        data[1] = uchar((value >> 8) & 0xFF);
        data[2] = uchar((value >> 16) & 0xFF);
        return;
    }
    default:
        qToLittleEndian<qint32>(qint32(quantize(sample, 2147483648.0)), data);
        return;
    }
}

} // namespace

bool readWavFormat(const QString& path, WavFormat* format, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open '%1': %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray head = file.read(12);
    // The 12-byte header must be RIFF, a size, then WAVE; chunks follow as 8-byte headers (id,
    // little-endian size).
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") {
        *error = QStringLiteral("'%1' is not a WAV file").arg(path);
        return false;
    }
    WavFormat found;
    bool haveFormat = false;
    for (;;) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            break;
        const qint64 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            // At most 40 bytes are read. The body needs 16 for the plain fields, and 26 before the
            // extensible sub-format's tag is taken.
            const QByteArray body = file.read(std::min<qint64>(size, 40));
            if (body.size() < 16)
                break;
            const uchar* data = reinterpret_cast<const uchar*>(body.constData());
            found.formatTag = qFromLittleEndian<quint16>(data);
            found.channels = qFromLittleEndian<quint16>(data + 2);
            found.bitsPerSample = qFromLittleEndian<quint16>(data + 14);
            if (found.formatTag == kExtensible && body.size() >= 26)
                found.formatTag = qFromLittleEndian<quint16>(data + 24);
            const quint32 rate = qFromLittleEndian<quint32>(data + 4);
            // A zero channel count or rate stops the walk; the error then depends on whether an
            // earlier fmt chunk was taken.
            if (found.channels < 1 || rate < 1)
                break;
            if (rate > quint32(kHighestSampleRate)) {
                *error = QStringLiteral("'%1' claims a sample rate of %2 Hz; deep-filter works at 1 to %3 Hz")
                             .arg(path)
                             .arg(rate)
                             .arg(kHighestSampleRate);
                return false;
            }
            if (found.channels > kMostChannels) {
                *error = QStringLiteral("'%1' claims %2 channels; deep-filter works on at most %3")
                             .arg(path)
                             .arg(found.channels)
                             .arg(kMostChannels);
                return false;
            }
            found.sampleRate = int(rate);
            haveFormat = true;
            // Going back to the body's start lets the seek below skip the whole declared size,
            // even a body longer than the 40 bytes read.
            file.seek(file.pos() - body.size());
        } else if (chunk.startsWith("data") && haveFormat) {
            if (!supported(found)) {
                *error = QStringLiteral("'%1' holds samples deep-filter cannot read (format %2, %3 bits)")
                             .arg(path)
                             .arg(found.formatTag)
                             .arg(found.bitsPerSample);
                return false;
            }
            found.dataOffset = file.pos();
            const qint64 rest = file.size() - found.dataOffset;
            // A size of 0, the largest a chunk can state, or one past the file's end means the
            // data runs to the end of the file, as finish() leaves it past 4 GiB.
            const qint64 bytes = size == 0 || size == kLargestChunk || size > rest ? rest : size;
            // Rounded down to whole frames: 1001 bytes of 16-bit stereo give 250 frames.
            found.frameCount = bytes / (qint64(found.channels) * bytesPerSample(found));
            *format = found;
            return true;
        }
        // Chunks are padded to an even size.
        if (!file.seek(file.pos() + size + (size & 1)))
            break;
    }
    *error = haveFormat ? QStringLiteral("'%1' has no data chunk").arg(path)
                        : QStringLiteral("'%1' has no usable WAV format chunk").arg(path);
    return false;
}

bool WavReader::open(const QString& path, QString* error)
{
    // The format is read through its own handle; the file is then opened again and put at frame 0.
    if (!readWavFormat(path, &wav, error))
        return false;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open '%1': %2").arg(path, file.errorString());
        return false;
    }
    return seek(0);
}

bool WavReader::seek(qint64 frame)
{
    // Clamped to [0, frameCount]; the byte offset is dataOffset + frame * channels * width.
    position = std::clamp<qint64>(frame, 0, wav.frameCount);
    return file.seek(wav.dataOffset + position * wav.channels * bytesPerSample(wav));
}

qint64 WavReader::read(std::vector<double>* samples, qint64 frames)
{
    // Limited to the frames left. A negative request reads nothing.
    const qint64 wanted = std::min(frames, wav.frameCount - position);
    const int width = bytesPerSample(wav);
    const qint64 frameBytes = qint64(wav.channels) * width;
    bytes.resize(size_t(std::max<qint64>(wanted, 0) * frameBytes));
    const qint64 got = wanted > 0 ? file.read(bytes.data(), qint64(bytes.size())) : 0;
    // A short read keeps only whole frames, and position moves by those alone.
    const qint64 count = std::max<qint64>(got, 0) / frameBytes;
    samples->resize(size_t(count * wav.channels));
    const uchar* data = reinterpret_cast<const uchar*>(bytes.data());
    for (size_t i = 0; i < samples->size(); ++i)
        (*samples)[i] = decode(data + i * size_t(width), wav);
    if (wav.formatTag == kFloat) {
        // A NaN or an infinity would spread through every later frame's estimates: silence.
        // A finite sample can still be too loud for them (the power of 1e200 is infinite).
        for (size_t i = 0; i < samples->size(); ++i) {
            double& sample = (*samples)[i];
            if (std::isfinite(sample) && std::fabs(sample) <= kLoudestSample)
                continue;
            const qint64 frame = position + qint64(i) / wav.channels;
            // Only frames in [countFrom, countTo) not yet passed by an earlier read are counted,
            // so reading a stretch again after seeking back adds nothing twice. firstFrame keeps
            // the earliest.
            if (frame >= countFrom && frame < countTo && frame >= countedTo) {
                qint64& found = std::isfinite(sample) ? absurd.tooLoud : absurd.notNumbers;
                ++found;
                if (absurd.firstFrame < 0 || frame < absurd.firstFrame)
                    absurd.firstFrame = frame;
            }
            // Non-finite samples become silence; finite ones are clamped to ±kLoudestSample.
            sample = std::isfinite(sample) ? std::clamp(sample, -kLoudestSample, kLoudestSample) : 0.0;
        }
        countedTo = std::max(countedTo, position + count);
    }
    position += count;
    return count;
}

bool WavWriter::open(const QString& path, const WavFormat& format, QString* error)
{
    wav = format;
    file.setFileName(path);
    // Unbuffered: the samples go straight to the file, also those written at an offset.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        *error = QStringLiteral("cannot write '%1': %2").arg(path, file.errorString());
        return false;
    }
    // RIFF, a plain fmt chunk (18 bytes for float, with its empty extension), data; the
    // sizes are filled in by finish().
    const bool isFloat = wav.formatTag == kFloat;
    // Both sizes start at 0. The header is 44 bytes for PCM and 46 for float, with the 2-byte
    // empty extension, and dataOffset records that length.
    const quint32 fmtSize = isFloat ? 18 : 16;
    QByteArray header;
    const auto put32 = [&header](quint32 value) {
        char bytes4[4];
        qToLittleEndian<quint32>(value, bytes4);
        header.append(bytes4, 4);
    };
    const auto put16 = [&header](quint16 value) {
        char bytes2[2];
        qToLittleEndian<quint16>(value, bytes2);
        header.append(bytes2, 2);
    };
    const int width = bytesPerSample(wav);
    header.append("RIFF");
    put32(0);
    header.append("WAVEfmt ");
    put32(fmtSize);
    put16(quint16(isFloat ? kFloat : kPcm));
    put16(quint16(wav.channels));
    put32(quint32(wav.sampleRate));
    // The byte rate is rate × block align: 48000 Hz stereo 24-bit gives 48000 × 6 = 288000.
    put32(quint32(wav.sampleRate) * quint32(wav.channels * width));
    put16(quint16(wav.channels * width));
    put16(quint16(wav.bitsPerSample));
    if (isFloat)
        put16(0);
    header.append("data");
    put32(0);
    wav.dataOffset = header.size();
    // A failed header write still returns true; the failure is kept, and finish() reports it.
    failed = file.write(header) != header.size();
    if (failed)
        writeError = file.errorString();
    return true;
}

bool WavWriter::put(qint64 offset, const double* samples, size_t count, std::vector<char>* buffer)
{
    const int width = bytesPerSample(wav);
    buffer->resize(count * size_t(width));
    uchar* data = reinterpret_cast<uchar*>(buffer->data());
    for (size_t i = 0; i < count; ++i)
        encode(samples[i], data + i * size_t(width), wav);
    const char* from = buffer->data();
    qint64 left = qint64(buffer->size());
    qint64 at = wav.dataOffset + offset;
    while (left > 0) {
        // pwrite writes at an absolute offset without moving the QFile's position. It loops over
        // partial writes, retries on EINTR, and takes a zero-byte write as ENOSPC.
        const ssize_t written = ::pwrite(file.handle(), from, size_t(left), off_t(at));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const QString reason = QString::fromLocal8Bit(std::strerror(written < 0 ? errno : ENOSPC));
            const std::lock_guard<std::mutex> guard(lock);
            failed = true;
            writeError = reason;
            return false;
        }
        from += written;
        left -= written;
        at += written;
    }
    const std::lock_guard<std::mutex> guard(lock);
    // dataBytes is the furthest byte written so far, so writes done out of order still end with
    // the full size.
    dataBytes = std::max(dataBytes, offset + qint64(buffer->size()));
    return !failed;
}

bool WavWriter::write(const std::vector<double>& samples)
{
    qint64 end = 0;
    {
        const std::lock_guard<std::mutex> guard(lock);
        // write() appends after the furthest byte so far, encoding into the shared member buffer;
        // writeAt uses a buffer of its own for each call.
        end = dataBytes;
    }
    return put(end, samples.data(), samples.size(), &bytes);
}

bool WavWriter::writeAt(qint64 frame, const double* samples, qint64 frames)
{
    std::vector<char> buffer;
    const qint64 frameBytes = qint64(wav.channels) * bytesPerSample(wav);
    // Frame offsets become byte offsets within the data: frame × channels × width.
    return put(frame * frameBytes, samples, size_t(frames * wav.channels), &buffer);
}

bool WavWriter::finish(QString* error)
{
    const std::lock_guard<std::mutex> guard(lock);
    // RIFF chunks have even sizes, so an odd data length gets one zero pad byte after it. The pad
    // is not counted in the data size.
    if (!failed && (dataBytes & 1) && !file.seek(wav.dataOffset + dataBytes)) {
        failed = true;
        writeError = file.errorString();
    }
    if (!failed && (dataBytes & 1) && file.write("\0", 1) != 1) {
        failed = true;
        writeError = file.errorString();
    }
    // Past 4 GiB the sizes cannot be told: they say as much as they can, and readers
    // (ffmpeg among them) take the data to the end of the file.
    const quint32 data = quint32(std::min(dataBytes, kLargestChunk));
    // The RIFF size counts everything after its own 8 bytes: a 44-byte header with 1001 data bytes
    // gives 1001 + 1 + 44 - 8 = 1038.
    const quint32 riff = quint32(std::min(dataBytes + (dataBytes & 1) + wav.dataOffset - 8, kLargestChunk));
    char field[4];
    qToLittleEndian<quint32>(riff, field);
    // The RIFF size sits at offset 4; the data size sits in the 4 bytes just before dataOffset.
    if (!file.seek(4) || file.write(field, 4) != 4) {
        failed = true;
        writeError = file.errorString();
    }
    qToLittleEndian<quint32>(data, field);
    if (!file.seek(wav.dataOffset - 4) || file.write(field, 4) != 4) {
        failed = true;
        writeError = file.errorString();
    }
    if (!file.flush())
        failed = true;
    // The file is closed whether or not a step failed; the message carries the last error
    // recorded.
    file.close();
    if (failed)
        *error = QStringLiteral("cannot write '%1': %2").arg(file.fileName(), writeError);
    return !failed;
}

} // namespace ov::deepfilter
