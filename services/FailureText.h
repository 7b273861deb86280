#pragma once

#include <QString>

namespace ov {

// A failure as the user reads it: its cause in plain words, in the user's language, and what
// a child program said (ffmpeg's or ffprobe's log) kept apart as details, without the memory
// addresses ffmpeg puts in its tags. Our own messages pass as they are.
struct FailureText
{
    QString text;
    QString details; // empty when the text says it all

    // Why a job failed. Known causes in ffmpeg's words ("No space left on device",
    // "Permission denied", ...) become a plain sentence with the message as details; any other
    // log of ffmpeg (several lines, or a line of its own: "/out/a.mp3: ...", "[mp3] ...")
    // becomes a general sentence; any other single line (our own sentences) stays the text.
    static FailureText explain(const QString& message);
    // Why a file could not be opened, from what ffprobe or the probe service said: the same,
    // in words about the one file; a message that names no known cause gives "The file could
    // not be read as audio.".
    static FailureText explainProbe(const QString& message);
    // `log` with the addresses of ffmpeg's tags taken out: "[mp3 @ 0x563a2325a180] x" becomes
    // "[mp3] x".
    static QString withoutAddresses(const QString& log);
};

} // namespace ov
