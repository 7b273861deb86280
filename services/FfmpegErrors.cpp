#include "FfmpegErrors.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <csignal>
#include <cstring>

namespace ov::FfmpegErrors {

namespace {

const char kTrailerFailure[] = "Error writing trailer of ";
const char kCloseFailure[] = "Error closing file ";

// In the contexts they have always been translated in.
const char* const kStopped = QT_TRANSLATE_NOOP("ov::FfmpegProcess", "FFmpeg was stopped by a signal (%1).");
const char* const kNotFinished = QT_TRANSLATE_NOOP("QObject", "FFmpeg could not finish the job.");
// The Enhancer's denoiser, in the words used for ffmpeg.
const char* const kDeepFilterStopped = QT_TRANSLATE_NOOP("QObject", "deep-filter was stopped by a signal (%1).");

// "SIGKILL"; the number where the system has no name for it.
QString signalName(int signalNumber)
{
    const char* abbreviation = signalNumber > 0 ? sigabbrev_np(signalNumber) : nullptr;
    return abbreviation ? QStringLiteral("SIG") + QString::fromLatin1(abbreviation)
                        : QString::number(signalNumber);
}

// `log` without blank lines around it; an indented first line keeps its indent, which tells
// a line of ffmpeg's listing (a tag's value) from one of its messages.
QString withoutBlankLines(const QString& log)
{
    qsizetype start = 0;
    for (qsizetype at = 0; at < log.size() && log.at(at).isSpace(); ++at) {
        if (log.at(at) == QLatin1Char('\n'))
            start = at + 1;
    }
    qsizetype end = log.size();
    while (end > start && log.at(end - 1).isSpace())
        --end;
    return log.mid(start, end - start);
}

int signalNumberOf(const QString& name)
{
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    if (isNumber)
        return number;
    for (int candidate = 1; candidate < NSIG; ++candidate) {
        if (signalName(candidate) == name)
            return candidate;
    }
    return 0;
}

// Whether `line` is `sentence` with a signal's name or number in its place.
bool isWithSignal(const QString& line, const QString& sentence)
{
    const qsizetype at = sentence.indexOf(QLatin1String("%1"));
    if (at < 0)
        return false;
    const QStringView before = QStringView(sentence).left(at);
    const QStringView after = QStringView(sentence).mid(at + 2);
    if (line.size() <= before.size() + after.size() || !line.startsWith(before) || !line.endsWith(after))
        return false;
    return signalNumberOf(line.mid(before.size(), line.size() - before.size() - after.size())) > 0;
}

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

QString stoppedBySignal(int signalNumber)
{
    return QCoreApplication::translate("ov::FfmpegProcess", kStopped).arg(signalName(signalNumber));
}

QString deepFilterStoppedBySignal(int signalNumber)
{
    return QCoreApplication::translate("QObject", kDeepFilterStopped).arg(signalName(signalNumber));
}

bool isStoppedBySignal(const QString& line)
{
    return isWithSignal(line, QCoreApplication::translate("ov::FfmpegProcess", kStopped))
        || isWithSignal(line, QCoreApplication::translate("QObject", kDeepFilterStopped));
}

QString couldNotFinish()
{
    return QCoreApplication::translate("QObject", kNotFinished);
}

QString workerReport(QProcess::ExitStatus status, int exitCode, const QString& log)
{
    // In English whatever the worker has loaded: the main program reads the line back.
    const QString first = status == QProcess::CrashExit
        ? QString::fromLatin1(kStopped).arg(signalName(exitCode))
        : QString::fromLatin1(kNotFinished);
    const QString said = withoutBlankLines(log);
    return said.isEmpty() ? first : first + QLatin1Char('\n') + said;
}

WorkerReport readWorkerReport(const QString& text)
{
    const QString whole = withoutBlankLines(text);
    const qsizetype lineEnd = whole.indexOf(QLatin1Char('\n'));
    const QString first = whole.left(lineEnd).trimmed();
    WorkerReport report;
    report.log = lineEnd < 0 ? QString() : withoutBlankLines(whole.mid(lineEnd + 1));
    if (first == QLatin1String(kNotFinished)) {
        report.ffmpeg = true;
        return report;
    }
    static const QRegularExpression stopped([] {
        QString pattern = QRegularExpression::escape(QLatin1String(kStopped));
        pattern.replace(QLatin1String("\\%1"), QLatin1String("(SIG[A-Z0-9+-]+|\\d+)"));
        return QLatin1Char('^') + pattern + QLatin1Char('$');
    }());
    const QRegularExpressionMatch match = stopped.match(first);
    if (match.hasMatch()) {
        report.ffmpeg = true;
        report.signalNumber = signalNumberOf(match.captured(1));
        return report;
    }
    return {};
}

} // namespace ov::FfmpegErrors
