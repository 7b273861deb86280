#include "FailureText.h"

#include "DisplayText.h"
#include "FfmpegErrors.h"
#include "FfmpegProcess.h"
#include "FfprobeService.h"
#include "OutputFiles.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace ov {

namespace {

enum class Where
{
    Reason, // the reason that ends a line, after its last ": " (the C library's and ffmpeg's error texts)
    Start,  // words that begin a line's message (after a "[mp3 @ 0x...] " context) or its reason
};

struct Cause
{
    const char* words; // as ffmpeg, ffprobe (the C library's error texts) or we write them
    Where where;
    const char* plain;
};

// The first that matches, on any of the program's own lines, counts.
const Cause kJobCauses[] = {
    {"No space left on device", Where::Reason, QT_TRANSLATE_NOOP("QObject", "The disk is full.")},
    {"Disk quota exceeded", Where::Reason, QT_TRANSLATE_NOOP("QObject", "The disk is full.")},
    {"Input/output error", Where::Reason,
     QT_TRANSLATE_NOOP("QObject", "The disk reported an error while the file was read or written.")},
    {"Error writing trailer", Where::Start,
     QT_TRANSLATE_NOOP("QObject", "The output file could not be written completely.")},
    {"Error closing file", Where::Start,
     QT_TRANSLATE_NOOP("QObject", "The output file could not be written completely.")},
    {"av_interleaved_write_frame()", Where::Start,
     QT_TRANSLATE_NOOP("QObject", "The output file could not be written completely.")},
    {"Read-only file system", Where::Reason,
     QT_TRANSLATE_NOOP("QObject", "The output folder is on a disk that cannot be written to.")},
    {"Permission denied", Where::Reason,
     QT_TRANSLATE_NOOP("QObject", "A file or folder could not be opened: permission denied.")},
    // An immutable or append-only file or folder, and what some mounts and security modules
    // answer for a change they refuse.
    {"Operation not permitted", Where::Reason,
     QT_TRANSLATE_NOOP("QObject", "A file or folder could not be changed: operation not permitted.")},
    {"File name too long", Where::Reason, QT_TRANSLATE_NOOP("QObject", "The file name is too long.")},
    {"No such file or directory", Where::Reason,
     QT_TRANSLATE_NOOP("QObject", "A file or folder that the job needs no longer exists.")},
    {"Invalid data found when processing input", Where::Reason,
     QT_TRANSLATE_NOOP("QObject", "The source file is damaged or holds no audio that can be read.")},
    // What the MP3 reader says of a damaged frame it cannot get past.
    {"Failed to read frame size", Where::Start,
     QT_TRANSLATE_NOOP("QObject", "The source file is damaged or holds no audio that can be read.")},
    {"Too many open files", Where::Reason, QT_TRANSLATE_NOOP("QObject", "Too many files are open at once.")},
    {"Cannot allocate memory", Where::Reason, QT_TRANSLATE_NOOP("QObject", "There is not enough memory.")},
    {"Output file is empty, nothing was encoded", Where::Start,
     QT_TRANSLATE_NOOP("QObject", "Nothing was encoded: there is no audio to write.")},
};

// ffprobe's last line is often a general one ("Invalid data ...") below the telling one.
const Cause kProbeCauses[] = {
    {"moov atom not found", Where::Start, QT_TRANSLATE_NOOP("QObject", "The file is incomplete or damaged.")},
    {"No such file or directory", Where::Reason, QT_TRANSLATE_NOOP("QObject", "The file no longer exists.")},
    {"Permission denied", Where::Reason,
     QT_TRANSLATE_NOOP("QObject", "The file cannot be read: permission denied.")},
    {"Input/output error", Where::Reason,
     QT_TRANSLATE_NOOP("QObject", "The disk reported an error while the file was read or written.")},
    {"Invalid data found when processing input", Where::Reason,
     QT_TRANSLATE_NOOP("QObject", "The file is not an audio file, or it is damaged.")},
    // What ffprobe says of a text or a stump of a file that carries an audio name.
    {"Failed to read frame size", Where::Start,
     QT_TRANSLATE_NOOP("QObject", "The file is not an audio file, or it is damaged.")},
    {"Invalid argument", Where::Reason, QT_TRANSLATE_NOOP("QObject", "The file is not an audio file, or it is damaged.")},
    {"End of file", Where::Reason, QT_TRANSLATE_NOOP("QObject", "The file is not an audio file, or it is damaged.")},
    {"Too many open files", Where::Reason, QT_TRANSLATE_NOOP("QObject", "Too many files are open at once.")},
    {"Cannot allocate memory", Where::Reason, QT_TRANSLATE_NOOP("QObject", "There is not enough memory.")},
};

// One of the program's own lines: its message (a context "[mp3 @ 0x...] " taken off) and
// the reason at its end. A file's name comes before its reason ("<file>: <reason>",
// "Error closing file <file>: <reason>"), so words in a name are never the reason, also
// where a name holds ": Permission denied" itself.
struct OwnLine
{
    QString message;
    QString reason;
};

OwnLine ownLineOf(const QString& line)
{
    static const QRegularExpression context(QStringLiteral("^\\[[^\\]]*\\]\\s*"));
    OwnLine own;
    own.message = line.trimmed();
    own.message.remove(context);
    const qsizetype colon = own.message.lastIndexOf(QLatin1String(": "));
    if (colon >= 0) {
        own.reason = own.message.mid(colon + 2).trimmed();
        if (own.reason.endsWith(QLatin1Char('.')))
            own.reason.chop(1);
    }
    return own;
}

bool matches(const Cause& cause, const OwnLine& line)
{
    const QLatin1String words(cause.words);
    if (cause.where == Where::Reason)
        return line.reason.compare(words, Qt::CaseInsensitive) == 0;
    // A sentence of ours may carry the program's line after its own words ("Encoding
    // enhanced audio failed: Output file is empty, nothing was encoded").
    return line.message.startsWith(words, Qt::CaseInsensitive) || line.reason.startsWith(words, Qt::CaseInsensitive);
}

template <std::size_t N>
const Cause* findCause(const Cause (&causes)[N], const QList<OwnLine>& lines)
{
    for (const Cause& cause : causes) {
        for (const OwnLine& line : lines) {
            if (matches(cause, line))
                return &cause;
        }
    }
    return nullptr;
}

bool isIndented(const QString& line)
{
    return !line.isEmpty() && line.at(0).isSpace();
}

// ffmpeg's listing of an input or an output: "Input #0, mp3, from '<file>':", then its
// metadata, duration and streams, indented. The first line of a log may carry a sentence of
// ours before it ("Preparing audio failed: Input #0, ...").
bool startsListing(const QString& line, bool first)
{
    for (const QLatin1String header : {QLatin1String("Input #"), QLatin1String("Output #")}) {
        if (line.startsWith(header) || (first && line.contains(QStringLiteral(": ") + header)))
            return true;
    }
    return false;
}

bool isStreamMapping(const QString& line)
{
    return line.startsWith(QLatin1String("Stream mapping:"));
}

// av_log's note after a line it did not repeat: it follows any line, the program's own too.
bool isRepeatNote(const QString& line)
{
    return line.trimmed().startsWith(QLatin1String("Last message repeated "));
}

// The lines of `log` that are the program's own. ffmpeg prints a tag's name as it is, so a
// name that holds a line feed goes on at the start of the next line, unindented, and can
// read like anything ("Permission denied: <value>"): unindented lines inside a listing are
// the listing's as long as the listing goes on after them (an indented line, the next
// listing or the stream mapping). The listing ends where the program's own lines follow.
QList<OwnLine> ownLines(const QString& log)
{
    QStringList lines = log.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    QList<OwnLine> own;
    bool inListing = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (startsListing(line, i == 0)) {
            inListing = true;
            continue;
        }
        if (isStreamMapping(line)) {
            inListing = false;
            continue;
        }
        if (isIndented(line))
            continue; // the listing's lines, the stream mapping's, av_log's notes
        if (inListing) {
            qsizetype next = i;
            while (next < lines.size() && !isIndented(lines.at(next)) && !startsListing(lines.at(next), false)
                   && !isStreamMapping(lines.at(next)))
                ++next;
            const bool listingGoesOn = next < lines.size() && !isRepeatNote(lines.at(next));
            if (listingGoesOn) {
                i = next - 1;
                continue;
            }
            inListing = false;
        }
        own.append(ownLineOf(line));
    }
    return own;
}

// A child's log holds line feeds (asLog()); one line that names a file ("/out/a.mp3: ...")
// or one of ffmpeg's parts ("[mp3 @ 0x...] ...") is one too. One line else is ours.
bool isChildsText(const QString& message)
{
    const QString trimmed = message.trimmed();
    return message.contains(QLatin1Char('\n')) || trimmed.startsWith(QLatin1Char('/'))
        || trimmed.startsWith(QLatin1Char('['));
}

// `text` with each of `paths` as ffmpeg prints it put as "<file>": the words of a name are
// nobody's cause.
// `path` as ffmpeg prints it.
QString loggedSpelling(const QString& path)
{
    // Only control characters are spelled otherwise: a path without them, nearly every one,
    // is its own spelling and needs no round trip through its bytes.
    const bool plain = std::all_of(path.cbegin(), path.cend(), [](QChar c) { return c.unicode() >= 0x20; });
    return plain ? path : QFile::decodeName(FfmpegErrors::loggedSpelling(QFile::encodeName(path)));
}

QString withoutPaths(const QString& text, const QStringList& paths)
{
    // Only the paths the text names are replaced: a run of thousands of files names one or
    // two of them in a message.
    QStringList named;
    for (const QString& path : paths) {
        if (path.isEmpty() || path.size() > text.size())
            continue;
        const QString spelled = loggedSpelling(path);
        if (text.contains(spelled))
            named.append(spelled);
    }
    // A path that holds another goes first.
    std::sort(named.begin(), named.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString cleaned = text;
    for (const QString& path : std::as_const(named))
        cleaned.replace(path, QStringLiteral("<file>"));
    return cleaned;
}

// The start of a translated sentence up to its first placeholder.
QString prefixOf(const QString& sentence)
{
    return sentence.left(sentence.indexOf(QLatin1String("%1"))).trimmed();
}

const char kFolderRefused[] = QT_TRANSLATE_NOOP("QObject", "The output folder %1 cannot be written to: %2.");

// What `text` holds in the placeholders of the translated `sentence`, in their order in it;
// nothing where it is not that sentence. The last placeholder takes as little as it can: a
// name before it may hold the words that follow it.
// `sentence` as a pattern whose groups are its placeholders. Made once per sentence: a batch
// of thousands of refused items explains each of them, and compiling a pattern costs far more
// than matching it.
QRegularExpression shapeOf(const QString& sentence)
{
    static QMutex mutex;
    static QHash<QString, QRegularExpression> shapes;
    const QMutexLocker locker(&mutex);
    if (const auto known = shapes.constFind(sentence); known != shapes.cend())
        return *known;
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    QStringList pieces = sentence.split(placeholder);
    for (QString& piece : pieces)
        piece = QRegularExpression::escape(piece);
    QRegularExpression shape(QRegularExpression::anchoredPattern(pieces.join(QStringLiteral("(.*)"))),
                             QRegularExpression::DotMatchesEverythingOption);
    shape.optimize();
    // The sentences are a handful per language: the cache stays small.
    shapes.insert(sentence, shape);
    return shape;
}

QStringList placeholdersIn(const QString& text, const QString& sentence)
{
    const QRegularExpressionMatch match = shapeOf(sentence).match(text);
    if (!match.hasMatch())
        return {};
    QStringList held;
    for (int i = 1; i <= match.lastCapturedIndex(); ++i)
        held.append(match.captured(i));
    // A sentence without placeholders is still that sentence.
    return held.isEmpty() ? QStringList{QString()} : held;
}

// Whether `text` is the translated `sentence` with anything in its placeholders.
bool isSentence(const QString& text, const QString& sentence)
{
    return !placeholdersIn(text, sentence).isEmpty();
}

} // namespace

QString FailureText::withoutAddresses(const QString& log)
{
    static const QRegularExpression address(QStringLiteral("\\s*@\\s*0x[0-9A-Fa-f]+(?=\\])"));
    QString cleaned = log;
    return cleaned.remove(address);
}

QString FailureText::asLog(const QString& text)
{
    if (text.isEmpty() || text.endsWith(QLatin1Char('\n')))
        return text;
    return text + QLatin1Char('\n');
}

FailureText FailureText::explain(const QString& message, const QStringList& paths)
{
    const QString trimmed = message.trimmed();
    if (trimmed.isEmpty())
        return {FfmpegErrors::couldNotFinish(), QString()};
    // The signal ended the child, whatever its log says of causes it met on the way.
    const qsizetype firstEnd = trimmed.indexOf(QLatin1Char('\n'));
    if (const QString first = trimmed.left(firstEnd).trimmed(); FfmpegErrors::isStoppedBySignal(first))
        return {first, firstEnd < 0 ? QString() : withoutAddresses(trimmed.mid(firstEnd + 1).trimmed())};
    // Our own sentence about a program that could not be started names the system's reason
    // itself ("execve: No such file or directory").
    const QString notStarted = prefixOf(FfmpegProcess::tr("Unable to start FFmpeg: %1"));
    if (!notStarted.isEmpty() && trimmed.startsWith(notStarted))
        return {trimmed, QString()};
    // So does a folder that refused a file before any program ran, and one that refused a
    // name: whatever the name holds, it names no cause.
    if (isSentence(trimmed, QObject::tr(kFolderRefused)) || isSentence(trimmed, OutputFiles::refusedNameSentence()))
        return {trimmed, QString()};
    // A result that could not be put in place, with the system's words for why: those words'
    // cause in plain words where there are some, the sentence behind them.
    if (const QStringList held = placeholdersIn(trimmed, OutputFiles::unsavedSentence()); held.size() == 2) {
        const QString reason = held.at(1).trimmed();
        if (const Cause* cause = findCause(kJobCauses, QList<OwnLine>{{reason, reason}}))
            return {QObject::tr(cause->plain), trimmed};
        return {OutputFiles::unsavedSentence().arg(DisplayText::isolated(held.at(0)), held.at(1)), QString()};
    }
    const QString details = withoutAddresses(trimmed);
    const bool childs = isChildsText(message);
    const QList<OwnLine> lines =
        childs ? ownLines(withoutPaths(trimmed, paths)) : QList<OwnLine>{ownLineOf(withoutPaths(trimmed, paths))};
    if (const Cause* cause = findCause(kJobCauses, lines))
        return {QObject::tr(cause->plain), details};
    if (!childs)
        return {trimmed, QString()};
    return {FfmpegErrors::couldNotFinish(), details};
}

QString FailureText::folderRefused(const QString& folder, const QString& reason)
{
    return QObject::tr(kFolderRefused).arg(DisplayText::isolated(folder), reason);
}

bool FailureText::knowsCause(const QString& message)
{
    return findCause(kJobCauses, ownLines(message)) != nullptr;
}

FailureText FailureText::explainProbe(const QString& message, const QStringList& paths)
{
    const QString trimmed = message.trimmed();
    const QString general = QObject::tr("The file could not be read as audio.");
    if (trimmed.isEmpty())
        return {general, QString()};
    // The probe service's own sentences, in the language they were written in.
    if (trimmed == FfprobeService::tr("No supported audio stream was found.")
        || trimmed.contains(QLatin1String("No supported audio stream"), Qt::CaseInsensitive))
        return {QObject::tr("The file holds no audio track."), QString()};
    const QString details = withoutAddresses(trimmed);
    const QString notStarted = prefixOf(FfprobeService::tr("Unable to start FFprobe: %1"));
    if ((!notStarted.isEmpty() && trimmed.startsWith(notStarted))
        || trimmed.startsWith(QLatin1String("Unable to start FFprobe")))
        return {QObject::tr("FFprobe, which reads audio files, could not be started."), details};
    if (const Cause* cause = findCause(kProbeCauses, ownLines(withoutPaths(trimmed, paths))))
        return {QObject::tr(cause->plain), details};
    return {general, details};
}

} // namespace ov
