// What decides over users' files, fed arbitrary input: hidden names read back exactly to
// what was written, a name built for any output reads back to that output (through its lock
// file where the hidden name was shortened), and ffmpeg's log is taken for a write failure
// only where it names the output as ffmpeg prints it, never for what the input's name and
// tags hold.
#include "FfmpegErrors.h"
#include "OutputFiles.h"
#include "RunOwner.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

[[noreturn]] void fail(const char* what, const QString& given, const QString& got)
{
    std::fprintf(stderr, "%s: [%s] -> [%s]\n", what, qPrintable(given), qPrintable(got));
    std::abort();
}

const QString& scratchFolder()
{
    static const QTemporaryDir folder;
    static const QString path = folder.path();
    return path;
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

bool isOutputName(const QString& finalName)
{
    return !finalName.isEmpty() && !finalName.contains(QLatin1Char('/')) && !finalName.contains(QChar(0))
           && finalName != QLatin1String(".") && finalName != QLatin1String("..");
}

void builtNameReadsBack(const QString& finalName)
{
    if (!isOutputName(finalName))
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

// A lock file made for an output of any name gives that name back once its run has ended,
// so a kept file of a shortened hidden name goes back under its own name.
void lockFileHoldsTheName(const QString& finalName)
{
    // Names the system cannot hold as they are (half of a surrogate pair) never reach a lock.
    const QByteArray bytes = QFile::encodeName(finalName);
    if (!isOutputName(finalName) || QFile::decodeName(bytes) != finalName
        || bytes.size() > ov::OutputFiles::kLongestFileNameBytes)
        return;
    const QString folder = scratchFolder();
    const QString token = QStringLiteral("5e5e5e5e");
    ov::RunOwner::Claim claim = ov::RunOwner::Claim::forHiddenName(folder, 4321, token, nullptr, finalName);
    if (!claim.isHeld())
        fail("no lock file made", finalName, folder);
    const QString lockFile = ov::OutputFiles::pathIn(folder, ov::RunOwner::lockFileName(4321, token));
    if (ov::RunOwner::isLeftoverLockFile(lockFile))
        fail("a held lock file taken for a leftover", finalName, lockFile);
    // What a run notes of the name as it puts its result in place reads back as the name too.
    if (!claim.note(ov::RunOwner::claimNote(finalName)) || !claim.note(ov::RunOwner::resultNote(finalName, 1234, 56)))
        fail("no note written", finalName, lockFile);
    claim.abandon();
    ov::RunOwner::LockNotes notes;
    const bool leftover = ov::RunOwner::isLeftoverLockFile(lockFile, &notes);
    ::unlink(QFile::encodeName(lockFile).constData());
    if (!leftover)
        fail("an ended run's lock file kept", finalName, lockFile);
    if (notes.finalName != finalName)
        fail("a lock file gives another name back", finalName, notes.finalName);
    if (notes.claims != QStringList{finalName})
        fail("a claim note gives another name back", finalName, notes.claims.join(QLatin1Char('|')));
    if (notes.results.size() != 1 || notes.results.first().name != finalName || notes.results.first().bytes != 1234
        || notes.results.first().modifiedSeconds != 56)
        fail("a result note reads back otherwise", finalName, QString());
}

// The log's own bytes, and the output taken from the fuzzer's input: a failure is read only
// where the log holds the output as ffmpeg prints it, after words of ffmpeg's own.
void writeFailureNeedsItsLine(const QByteArray& data)
{
    const qsizetype split = data.indexOf('\0');
    if (split < 1)
        return;
    const QByteArray output = data.left(split);
    const QByteArray log = data.mid(split + 1);
    const QString outputPath = QFile::decodeName(output);
    if (QFile::encodeName(outputPath) != output)
        return;
    const QByteArray spelled = ov::FfmpegErrors::loggedSpelling(output) + ": ";
    if (ov::FfmpegErrors::reportsWriteFailure(log, outputPath) && !log.contains(spelled))
        fail("a write failure read without the output's path", QString::fromUtf8(log), outputPath);
    // ffmpeg's own line, on a line of its own wherever it comes in the log, always counts.
    const qsizetype at = log.isEmpty() ? 0 : qsizetype(static_cast<unsigned char>(log.at(0))) % (log.size() + 1);
    const QByteArray withLine =
        log.left(at) + "\nError writing trailer of " + spelled + "No space left on device\n" + log.mid(at);
    if (!ov::FfmpegErrors::reportsWriteFailure(withLine, outputPath))
        fail("ffmpeg's trailer line missed", QString::fromUtf8(withLine), outputPath);
}

// The input's name and a tag's name, any bytes, printed as ffmpeg prints them (the name
// respelled, the tag's name as it is), never say that the run's output could not be written.
void inputNeverFailsTheRun(const QByteArray& data)
{
    const QByteArray token = "4c1d9e07";
    const qsizetype split = data.indexOf('\0');
    const QByteArray sourceName = split < 0 ? data : data.left(split);
    const QByteArray tagName = split < 0 ? QByteArray() : data.mid(split + 1).replace('\0', ' ');
    if (data.contains(token))
        return; // names the run's output, which the input cannot know
    const QByteArray output = "/out/.x.partial-4321-" + token + ".flac";
    const QByteArray log = "Input #0, mp3, from '/music/" + ov::FfmpegErrors::loggedSpelling(sourceName)
                           + "':\n  Metadata:\n    " + tagName + "           : value\n"
                           + "Output #0, flac, to '" + output + "':\n  Metadata:\n    " + tagName
                           + "           : value\n";
    if (ov::FfmpegErrors::reportsWriteFailure(log, QFile::decodeName(output)))
        fail("the input's name or tags failed the run", QString::fromUtf8(log), QString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), int(size - 1));
    switch (data[0] % 5) {
    case 0:
        readsBackAsWritten(QString::fromUtf8(rest));
        break;
    case 1:
        builtNameReadsBack(QString::fromUtf8(rest));
        break;
    case 2:
        lockFileHoldsTheName(QString::fromUtf8(rest));
        break;
    case 3:
        writeFailureNeedsItsLine(rest);
        break;
    default:
        inputNeverFailsTheRun(rest);
        break;
    }
    return 0;
}
