#include "FfmpegErrors.h"

#include <QFile>

namespace ov::FfmpegErrors {

namespace {

const char kTrailerFailure[] = "Error writing trailer of ";
const char kCloseFailure[] = "Error closing file ";

bool startsLine(const QByteArray& text, qsizetype at)
{
    return at == 0 || text.at(at - 1) == '\n' || text.at(at - 1) == '\r';
}

} // namespace

QByteArray loggedSpelling(const QByteArray& path)
{
    QByteArray spelled = path;
    for (char& byte : spelled) {
        const auto value = static_cast<unsigned char>(byte);
        if ((value >= 0x01 && value <= 0x07) || (value >= 0x0E && value <= 0x1F))
            byte = '?';
    }
    return spelled;
}

bool reportsWriteFailure(const QByteArray& standardError, const QString& outputPath)
{
    if (outputPath.isEmpty())
        return false;
    // Read as bytes, not split into lines first: the output's own path may hold a line feed
    // or a carriage return, which ffmpeg prints as they are.
    const QByteArray output = loggedSpelling(QFile::encodeName(outputPath)) + ": ";
    // Each at the start of a line, so that a tag's value or another path that merely ends
    // like the output's ("/in/out/x.mp3: ...") is not taken for it. "<output>: <cause>" is
    // what ffmpeg says when it cannot open or write the output ("Read-only file system").
    for (const QByteArray& line : {QByteArray(kTrailerFailure) + output, QByteArray(kCloseFailure) + output, output}) {
        for (qsizetype at = standardError.indexOf(line); at >= 0; at = standardError.indexOf(line, at + 1)) {
            if (startsLine(standardError, at))
                return true;
        }
    }
    return false;
}

} // namespace ov::FfmpegErrors
