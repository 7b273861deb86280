/*
 * Reads the header of a RIFF or RF64 WAVE file chunk by chunk and stops at the first "data" chunk,
 * which fixes how many audio bytes the file really holds. Format fields come from the "fmt "
 * chunk, and for RF64 the 64-bit data size comes from "ds64"; both must come before "data" to
 * count. Fields are read through the little-endian helpers. durationMsRoundedUp then turns the
 * resulting frame count into milliseconds.
 */
#include "WaveHeader.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace ovworker {
namespace {

// Chunk size value that readWaveHeader treats as "length not given".
constexpr quint32 kUnknownSize = 0xFFFFFFFFu;

bool readExactly(QFile& file, char* buffer, qint64 size)
{
    return file.read(buffer, size) == size;
}

quint16 le16(const char* bytes)
{
    return qFromLittleEndian<quint16>(bytes);
}

quint32 le32(const char* bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

} // namespace

qint64 WaveHeader::durationMsRoundedUp() const
{
    if (sampleRate <= 0)
        return 0;
    const qint64 n = frames();
    // frames * 1000 / rate without overflow for any file size that can exist.
    const qint64 whole = n / sampleRate;
    const qint64 rest = n % sampleRate;
    // Example: 44101 frames at 44100 Hz gives whole 1 and rest 1, so 1000 + (1000 + 44099) / 44100
    // = 1001 ms.
    return whole * 1000 + (rest * 1000 + sampleRate - 1) / sampleRate;
}

std::optional<WaveHeader> readWaveHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 fileSize = file.size();
    char riff[12];
    // Bytes 8..11 must read "WAVE"; bytes 0..3 then choose between RIFF and RF64.
    if (!readExactly(file, riff, sizeof riff) || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    const bool rf64 = std::memcmp(riff, "RF64", 4) == 0;
    if (!rf64 && std::memcmp(riff, "RIFF", 4) != 0)
        return std::nullopt;

    WaveHeader header;
    bool haveFormat = false;
    qint64 ds64DataBytes = -1;
    char chunk[8];
    // A file that ends before any "data" chunk falls out of the loop and gives no header.
    while (readExactly(file, chunk, sizeof chunk)) {
        const quint32 size = le32(chunk + 4);
        const qint64 bodyStart = file.pos();
        if (std::memcmp(chunk, "data", 4) == 0) {
            // Without a format, frames and duration cannot be computed, so a "data" chunk before
            // "fmt " rejects the file.
            if (!haveFormat)
                return std::nullopt;
            const qint64 available = fileSize - bodyStart;
            qint64 declared = size;
            if (rf64 && size == kUnknownSize && ds64DataBytes >= 0)
                declared = ds64DataBytes;
            else if (size == kUnknownSize)
                declared = available;
            // Example: a header claiming 1,000,000 bytes with 600,000 bytes after the chunk header
            // gives 600,000; a negative remainder gives 0.
            header.dataBytes = qBound<qint64>(0, declared, available);
            return header;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char format[16];
            if (size < sizeof format || !readExactly(file, format, sizeof format))
                return std::nullopt;
            header.channels = le16(format + 2);
            // A rate above the int range turns negative after the cast and then fails the check
            // below.
            header.sampleRate = static_cast<int>(le32(format + 4));
            header.blockAlign = le16(format + 12);
            haveFormat = header.channels > 0 && header.sampleRate > 0 && header.blockAlign > 0;
            if (!haveFormat)
                return std::nullopt;
        } else if (rf64 && std::memcmp(chunk, "ds64", 4) == 0) {
            char sizes[16];
            if (size < sizeof sizes || !readExactly(file, sizes, sizeof sizes))
                return std::nullopt;
            // The top bit is cleared so the 64-bit value at offset 8 stays non-negative as a
            // qint64.
            ds64DataBytes = static_cast<qint64>(qFromLittleEndian<quint64>(sizes + 8)
                                                & 0x7FFFFFFFFFFFFFFFull);
        }
        // Chunks are padded to an even size.
        if (!file.seek(bodyStart + size + (size & 1)))
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace ovworker
