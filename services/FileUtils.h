#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace ov {

struct MediaInfo;

// Stateless helpers shared by every tool: output names, encoders, bit rates, folders and
// time texts. Format names ("MP3", "wav", " Opus ") are trimmed and compared in one fixed
// case, so any letter case is accepted. Translated texts use the "QObject" context.
namespace FileUtils {

// Lower-case format name, "wave" giving "wav"; no dot.
QString extensionForFormat(const QString& format);
// ffmpeg audio encoder for a format (from the format table); "aac" for any format it does
// not know.
QString codecForFormat(const QString& format);

// Creates the folder (failures are not reported here: callers run ensureDirectory first)
// and returns "<folder>/<baseName>.<ext>" when overwrite is on or nothing exists there,
// else the first free "<baseName> (N).<ext>" for N = 2..9999 (shortened to fit the folder's
// name limit, as below), else the plain name again.
// Paths whose reservationKey is in the reserved set count as taken, so a batch can hand
// out distinct names before any file is written.
QString uniqueOutputPath(const QString& folder, const QString& baseName,
                         const QString& format, bool overwrite);
QString uniqueOutputPath(const QString& folder, const QString& baseName,
                         const QString& format, bool overwrite,
                         const QSet<QString>& reserved);
// The same, where `baseName` ends in `ending`, the part of the name that the tool adds
// ("_compressed", "_audio", "_01"). A numbered name always fits the folder's name limit: where
// the number would push it over, the base is shortened before its ending (numberedName()).
// The plain name is never shortened: one the folder cannot hold is refused before any work.
QString uniqueOutputPath(const QString& folder, const QString& baseName,
                         const QString& format, bool overwrite,
                         const QSet<QString>& reserved, const QString& ending);
// "<baseName> (<number>).<extension>" within `limitBytes` bytes: where it would pass them,
// the part of `baseName` before `ending` (the name taken from the source or typed) loses whole
// characters from its end, and the ending, the number and the extension stay. Empty where
// not even those fit.
QString numberedName(const QString& baseName, const QString& ending, int number,
                     const QString& extension, qint64 limitBytes);
// What a reserved set holds for `path`: two names that differ only in letter case are one.
QString reservationKey(const QString& path);

// The name of the file at `sourcePath` without its last extension, as the start of an output
// name made from it. A control character in it (an escape, a tab, a line break, also the
// line and paragraph separators) becomes "_": a typed name may hold none, and ffmpeg's log
// would print the output's name differently from how it is on disk.
QString outputBaseName(const QString& sourcePath);

// "512 B", "1.5 KB", "2048.0 GB": one decimal from KB on, never beyond GB.
QString humanFileSize(qint64 bytes);
// "hh:mm:ss", each part at least two digits; hours may exceed 99.
QString humanDuration(qint64 ms);
// "hh:mm:ss.mmm" for ffmpeg's time options.
QString ffmpegTime(qint64 ms);

// Suffixes (lower case, no dot) of the audio files the audio pages accept.
QStringList audioExtensions();
// Open-dialog filters: the media files first, then "All files (*.*)".
QStringList audioNameFilters();
QStringList videoNameFilters();

// Target bit rate in kbit/s for the "same as source" choice: the source stream's (or, for a
// file without a picture, the container's) rate within 32..320 (256 for OPUS); the format's
// default (OPUS 128, OGG 160, else 192) for lossless or unknown sources.
int automaticAudioBitrateKbps(const MediaInfo& info, const QString& format, int ordinal);
// Sample rate in Hz of the chosen audio stream; 0 when there is none or it is negative.
int sourceAudioSampleRate(const MediaInfo& info, int ordinal);

// Creates the folder and its missing parents (a relative path is taken from the current
// directory). An existing folder counts as success; an empty path fails. On failure *error,
// when given, gets "Unable to create output folder: <path>".
bool ensureDirectory(const QString& path, QString* error);
// Shows the folder in the system's file browser; the outcome is not reported.
void openFolder(const QString& path);

} // namespace FileUtils
} // namespace ov
