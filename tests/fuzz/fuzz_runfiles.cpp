// What decides over users' files, fed arbitrary input: hidden names read back exactly to
// what was written, a name built for any output reads back to that output, and ffmpeg's log
// is never taken for a write failure without a line that could say so.
#include "FfmpegErrors.h"
#include "OutputFiles.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& given, const QString& got)
{
    std::fprintf(stderr, "%s: [%s] -> [%s]\n", what, qPrintable(given), qPrintable(got));
    std::abort();
}

void readsBackAsWritten(const QString& name)
{
    ov::OutputFiles::HiddenName parsed;
    if (!ov::OutputFiles::parseHiddenName(name, &parsed) || parsed.maybeShortened)
        return;
    const QString built = ov::OutputFiles::hiddenName(parsed.finalName(), parsed.kind, parsed.owner, parsed.token);
    if (built != name)
        fail("a hidden name reads back to another", name, built);
}

void builtNameReadsBack(const QString& finalName)
{
    if (finalName.isEmpty() || finalName.contains(QLatin1Char('/')) || finalName.contains(QChar(0))
        || finalName == QLatin1String(".") || finalName == QLatin1String(".."))
        return;
    const QString hidden = ov::OutputFiles::hiddenName(finalName, QStringLiteral("kept"), 4321, QStringLiteral("0a1b2c3d"));
    ov::OutputFiles::HiddenName parsed;
    if (!ov::OutputFiles::parseHiddenName(hidden, &parsed))
        fail("a built name does not read back", finalName, hidden);
    if (parsed.owner != 4321 || parsed.kind != QLatin1String("kept") || parsed.token != QLatin1String("0a1b2c3d"))
        fail("a built name's parts changed", finalName, hidden);
    if (!parsed.maybeShortened && parsed.finalName() != finalName)
        fail("a built name reads back to another output", finalName, parsed.finalName());
}

void writeFailureNeedsItsLine(const QByteArray& log)
{
    const QString output = QStringLiteral("/out/x.mp3");
    if (ov::FfmpegErrors::reportsWriteFailure(log, output) && !log.contains("/out/x.mp3")
        && !log.contains("av_interleaved_write_frame") && !log.contains("Error"))
        fail("a write failure read from unrelated lines", QString::fromUtf8(log), QString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), int(size - 1));
    switch (data[0] % 3) {
    case 0:
        readsBackAsWritten(QString::fromUtf8(rest));
        break;
    case 1:
        builtNameReadsBack(QString::fromUtf8(rest));
        break;
    default:
        writeFailureNeedsItsLine(rest);
        break;
    }
    return 0;
}
