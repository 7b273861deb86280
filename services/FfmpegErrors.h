#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace ov {

// How ffmpeg's standard error is read where a run is judged, by the main program and by the
// vocal worker alike.
namespace FfmpegErrors {

// Whether ffmpeg's standard error says its output `outputPath` could not be written,
// whatever its exit status: ffmpeg 5.1 exits 0 with a cut-off file when a full disk or a
// file-size limit stops it at the trailer. Only ffmpeg's own lines that name the output
// count, each at the start of a line: "Error writing trailer of <output>: <cause>", "Error
// closing file <output>: <cause>" and "<output>: <cause>", the output spelled as ffmpeg
// prints it (loggedSpelling). Lines without the output's path (such as
// "av_interleaved_write_frame(): <cause>", which ffmpeg never prints without exiting with
// status 1) do not count: the input's name and tag names reach the log with their line
// breaks, so any such line could come from the input. The input cannot name the output: its
// hidden name is made for the run.
bool reportsWriteFailure(const QByteArray& standardError, const QString& outputPath);

// `path` (its bytes as the system has them) as ffmpeg's log prints it: bytes 0x01 to 0x07
// and 0x0E to 0x1F become "?", and every other byte (a tab, a line feed, a carriage return
// among them) stays as it is.
QByteArray loggedSpelling(const QByteArray& path);

// The sentences that say how an ffmpeg run (or the Enhancer's deep-filter) ended badly, in
// the user's language where a translation is loaded (the vocal worker loads none: English
// there). One home for the main program's ffmpeg runs and the vocal worker's, so both say the
// same.
// "FFmpeg was stopped by a signal (SIGKILL)."; the signal's number where it has no name.
QString stoppedBySignal(int signalNumber);
// "deep-filter was stopped by a signal (SIGKILL).": the Enhancer's denoiser, said as ffmpeg is.
QString deepFilterStoppedBySignal(int signalNumber);
// Whether `line` is, whole, one of the two sentences above with any signal, in the user's
// language.
bool isStoppedBySignal(const QString& line);
// "FFmpeg could not finish the job.": a run that ended with an error of ffmpeg's own.
QString couldNotFinish();

// How the vocal worker tells of an ffmpeg run that failed, in the one text of its error line:
// a first line in English that says how ffmpeg ended (one of the sentences above), then what
// ffmpeg wrote on its standard error (`log` without blank lines around it; nothing when it
// wrote nothing). The separation engine's words go out as they are, so the main program can
// tell the two apart. `exitCode` is QProcess's: the signal's number for a crash.
QString workerReport(QProcess::ExitStatus status, int exitCode, const QString& log);

// A text of the worker's read back: whether it tells of an ffmpeg run, which signal ended it
// (0: ffmpeg ended with an error of its own), and what ffmpeg wrote.
struct WorkerReport
{
    bool ffmpeg = false;
    int signalNumber = 0;
    QString log;
};
WorkerReport readWorkerReport(const QString& text);

} // namespace FfmpegErrors
} // namespace ov
