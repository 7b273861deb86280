#pragma once

#include <QString>

namespace ov {

// A failure as the user reads it: a sentence in plain words, and what a child program said
// (ffmpeg's log) kept apart as details. Our own messages pass as they are.
struct FailureText
{
    QString text;
    QString details; // empty when the text says it all

    // Known causes in ffmpeg's words ("No space left on device", "Permission denied", ...)
    // become a plain sentence with the message as details; any other log of several lines
    // becomes a general sentence; any other single line (our own sentences) stays the text.
    static FailureText explain(const QString& message);
};

} // namespace ov
