#pragma once

#include <QString>
#include <QStringList>

namespace ov {

// A failure as the user reads it: its cause in plain words, in the user's language, and what
// a child program said (ffmpeg's or ffprobe's log) kept apart as details, without the memory
// addresses ffmpeg puts in its tags. Our own messages pass as they are.
//
// A cause is read only from the program's own words: the reason that ends one of its lines
// ("<file>: Permission denied", "Error writing trailer of <file>: No space left on device")
// or the words that begin one ("[mp3 @ 0x...] Failed to read frame size: ..."). A file's
// name, wherever it stands, and the listing of the input and output (their tags included,
// also a tag whose name holds a line feed and so breaks out of its line) never name one.
// A child's log is told from a sentence of ours by its line feeds: it is passed as written,
// each line ending in one (asLog()); a sentence of ours holds none.
struct FailureText
{
    QString text;
    QString details; // empty when the text says it all

    // Why a job failed. Known causes in ffmpeg's words ("No space left on device",
    // "Permission denied", ...) become a plain sentence with the message as details; any other
    // log of a child (one line or several, or a line that names a file "/out/a.mp3: ..." or
    // one of ffmpeg's parts "[mp3] ...") becomes a general sentence with the log as details;
    // a sentence of ours stays the text, but for a result that could not be put in place
    // (OutputFiles::placeFailure), whose system words become plain ones where they name a
    // known cause, the sentence behind them. A child stopped by a signal is told by the sentence
    // that says so (FfmpegErrors::stoppedBySignal(), deepFilterStoppedBySignal()) on the first
    // line, what the child wrote on the lines below it: the sentence is the text, the log the
    // details. `paths`: the files the job was given, as ffmpeg prints them wherever they
    // appear (a name may hold a line feed, or ": Permission denied").
    static FailureText explain(const QString& message, const QStringList& paths = {});
    // Why a file could not be opened, from what ffprobe or the probe service said: the same,
    // in words about the one file; a message that names no known cause gives "The file could
    // not be read as audio.".
    static FailureText explainProbe(const QString& message, const QStringList& paths = {});
    // Why the folder `folder` took no new file, in the system's own words (`reason`): "The
    // output folder <folder> cannot be written to: Operation not permitted.". For a write
    // check that no child program ran for: explain() passes it on as it stands, so that the
    // folder stays named and no plain words of a child's failure take its place.
    static QString folderRefused(const QString& folder, const QString& reason);
    // Whether explain() has plain words for `message`'s cause, where it is a child's log.
    static bool knowsCause(const QString& message);
    // `text`, what a child program wrote, as a log: ending in a line feed.
    static QString asLog(const QString& text);
    // `log` with the addresses of ffmpeg's tags taken out: "[mp3 @ 0x563a2325a180] x" becomes
    // "[mp3] x".
    static QString withoutAddresses(const QString& log);
};

} // namespace ov
