/*
 * Builds paths and argument lists, without starting any process, for every stage of the separation
 * job. ffmpeg converts the input to a 44.1 kHz stereo 16-bit WAV mixture, and buildChunkPlan cuts
 * its length into 30 s chunks that start every 27 s. ffmpeg then extracts each chunk, and the
 * separation engine splits it into vocals and instrumental. joinSteps and joiningArguments
 * cross-fade the chunk results back into one stem in stages, and encodingArguments encodes a stem
 * into the requested format. Request fields are read through the strict WorkerRequest readers.
 */
#include "WorkerCommands.h"

#include "OutputFiles.h"
#include "WorkerRequest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ovworker {
namespace {

// Paths on a child's command line and paths from names are made as the main program makes
// them.
using ov::OutputFiles::absoluteClean;
using ov::OutputFiles::pathIn;

QString chunkName(int index, const QString& kind)
{
    // The index is padded to at least three digits: index 7 with kind "vocals" gives
    // "chunk_007_vocals.wav"; index 1234 stays four digits wide.
    return QStringLiteral("chunk_%1_%2.wav").arg(index, 3, 10, QLatin1Char('0')).arg(kind);
}

// A relative path appended to the application folder; cleaned for the command line.
QString besideProgram(const QString& applicationDir, const QString& relative)
{
    return absoluteClean(applicationDir + QLatin1Char('/') + relative);
}

// libmp3lame refuses sample rates above 48 kHz, and libvorbis in bit-rate mode accepts none
// there: such a request is encoded at 48 kHz instead of failing after the whole separation.
constexpr int kLossyMaximumSampleRate = 48000;

// libvorbis' bit-rate mode takes only a range of rates per sample rate (stereo, which the
// stems always are).

int vorbisStereoBitrateKbps(int kbps, int sampleRate)
{
    int low = 45;
    int high = 500;
    // A rate of 0 (unset) takes the widest range. Example: 320 kbps at 22050 Hz is cut to 180, and
    // 20 kbps at 44100 Hz is raised to 45.
    if (sampleRate > 0 && sampleRate < 26000) {
        low = 30;
        high = 180;
    } else if (sampleRate > 0 && sampleRate < 40000) {
        low = 36;
        high = 380;
    }
    return qBound(low, kbps, high);
}

} // namespace

namespace WorkerCommands {

QString ffmpegPath(const QString& applicationDir)
{
    const QString shipped = applicationDir + QStringLiteral("/tools/ffmpeg");
    // The bundled binary is used only when it is a regular file; otherwise the bare name is
    // returned, not a path.
    if (QFileInfo(shipped).isFile())
        return absoluteClean(shipped);
    return QStringLiteral("ffmpeg");
}

QString separatorPath(const QString& applicationDir)
{
    return besideProgram(applicationDir, QStringLiteral("tools/OrvelleSeparationEngine"));
}

QString vocalsModelPath(const QString& applicationDir)
{
    return besideProgram(applicationDir,
                         QStringLiteral("../Resources/models/ov-separation-v1/vocals.fp16.onnx"));
}

QString accompanimentModelPath(const QString& applicationDir)
{
    return besideProgram(
        applicationDir,
        QStringLiteral("../Resources/models/ov-separation-v1/accompaniment.fp16.onnx"));
}

// Example: 60000 ms gives starts 0, 27000 and 54000 with lengths 30000, 30000 and 6000. A new
// chunk starts only when the previous one ended before lengthMs, 3000 ms after that start, so
// every later chunk is longer than the cross-fade. A length of 0 or less gives an empty plan.
ChunkPlan buildChunkPlan(qint64 lengthMs, const QString& workDir, const QString& mixturePath)
{
    ChunkPlan plan;
    const QDir dir(workDir);
    int index = 0;
    qint64 start = 0;
    while (start < lengthMs) {
        const qint64 length = qMin(lengthMs - start, kChunkMs);
        plan.startsMs.append(start);
        plan.lengthsMs.append(length);
        plan.inputPaths.append(dir.filePath(chunkName(index, QStringLiteral("input"))));
        plan.vocalsPaths.append(dir.filePath(chunkName(index, QStringLiteral("vocals"))));
        plan.instrumentalPaths.append(
            dir.filePath(chunkName(index, QStringLiteral("instrumental"))));
        // Checked before stepping on, so the last chunk ends exactly at lengthMs.
        if (start + length >= lengthMs)
            break;
        ++index;
        start += kChunkStepMs;
    }
    // One chunk means lengthMs is at most 30000, so the engine can read the mixture itself and no
    // extraction run is needed.
    if (plan.count() == 1)
        plan.inputPaths[0] = mixturePath;
    return plan;
}

QString seconds(qint64 ms)
{
    // Example: 1500 gives "1.500".
    return QString::number(static_cast<double>(ms) / 1000.0, 'f', 3);
}

QString codecForFormat(const QString& format)
{
    const QString upper = format.toUpper();
    if (upper == QLatin1String("MP3"))
        return QStringLiteral("libmp3lame");
    if (upper == QLatin1String("WAV"))
        return QStringLiteral("pcm_s16le");
    if (upper == QLatin1String("FLAC"))
        return QStringLiteral("flac");
    if (upper == QLatin1String("OGG"))
        return QStringLiteral("libvorbis");
    // Any other name, including "M4A" and "AAC", is encoded with aac.
    return QStringLiteral("aac");
}

QString outputPath(const QJsonObject& request, const QString& kind)
{
    const QString folder = WorkerRequest::readString(request, QStringLiteral("outputFolder"), {});
    const QString baseName = WorkerRequest::readString(request, QStringLiteral("baseName"),
                                                       QStringLiteral("Separated Audio"));
    const QString format = WorkerRequest::readString(request, QStringLiteral("format"),
                                                     QStringLiteral("MP3"));
    const QString name = baseName + QLatin1Char('_') + kind + QLatin1Char('.') + format.toLower();
    // Example: baseName "Song", kind "vocals" and format "FLAC" give "Song_vocals.flac"; an empty
    // outputFolder means the current folder.
    return absoluteClean(pathIn(folder.isEmpty() ? QDir::currentPath() : folder, name));
}

bool isUnsafeBaseName(const QString& baseName)
{
    // Any slash or backslash, the exact name "..", or an embedded NUL makes the name unsafe.
    return baseName.contains(QLatin1Char('/')) || baseName.contains(QLatin1Char('\\'))
           || baseName == QLatin1String("..") || baseName.contains(QChar(0));
}

bool liesDirectlyIn(const QString& path, const QString& folder)
{
    const QString cleanFolder = absoluteClean(folder.isEmpty() ? QDir::currentPath() : folder);
    const QString cleanPath = absoluteClean(path);
    const QFileInfo info(cleanPath);
    // The entry's parent must equal the cleaned folder itself. Example: with folder "/a", the path
    // "/a/b/x.mp3" has parent "/a/b" and is refused; the folder itself and the names "." and ".."
    // are refused too.
    return !cleanPath.isEmpty() && info.fileName() != QLatin1String("..")
           && info.fileName() != QLatin1String(".") && cleanPath != cleanFolder
           && info.path() == cleanFolder;
}

ov::OutputFiles::NameAnswer::Fit fileNameFit(const QString& path)
{
    const QFileInfo info(path);
    // askName takes the folder and the last part separately.
    return ov::OutputFiles::askName(info.path(), info.fileName()).fit;
}

QStringList preparationArguments(const QJsonObject& request, qint64 processingMs,
                                 const QString& mixturePath)
{
    // Always -y, unlike encodingArguments, which follows "overwrite".
    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                     QStringLiteral("-y")};
    const qint64 startMs = WorkerRequest::readInt64(request, QStringLiteral("previewStartMs"), 0);
    // -ss placed before -i makes ffmpeg seek the input rather than decode up to the start.
    if (startMs >= 1)
        args << QStringLiteral("-ss") << seconds(startMs);
    args << QStringLiteral("-i")
         << absoluteClean(WorkerRequest::readString(request, QStringLiteral("input"), {}));
    // The -t length is the processingMs passed in, not the raw preview field.
    if (WorkerRequest::readInt64(request, QStringLiteral("previewDurationMs"), 0) >= 1)
        args << QStringLiteral("-t") << seconds(processingMs);
    // This is the same stereo 44.1 kHz 16-bit format the chunks are extracted in. -progress pipe:1
    // writes key=value progress lines to stdout.
    args << QStringLiteral("-vn") << QStringLiteral("-ac") << QStringLiteral("2")
         << QStringLiteral("-ar") << QStringLiteral("44100") << QStringLiteral("-c:a")
         << QStringLiteral("pcm_s16le") << QStringLiteral("-progress") << QStringLiteral("pipe:1")
         << QStringLiteral("-nostats") << absoluteClean(mixturePath);
    return args;
}

QStringList extractionArguments(qint64 startMs, qint64 lengthMs, const QString& mixturePath,
                                const QString& chunkPath)
{
    return {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
            QStringLiteral("-ss"), seconds(startMs), QStringLiteral("-i"),
            absoluteClean(mixturePath), QStringLiteral("-t"), seconds(lengthMs),
            QStringLiteral("-vn"), QStringLiteral("-ac"), QStringLiteral("2"),
            QStringLiteral("-ar"), QStringLiteral("44100"), QStringLiteral("-c:a"),
            QStringLiteral("pcm_s16le"), QStringLiteral("-progress"), QStringLiteral("pipe:1"),
            QStringLiteral("-nostats"), absoluteClean(chunkPath)};
}

QStringList separationArguments(const QString& applicationDir, int numThreads,
                                const QString& inputPath, const QString& vocalsPath,
                                const QString& instrumentalPath)
{
    // The thread count is clamped to 1..4 here as well, whatever the caller passes.
    return {QStringLiteral("--spleeter-vocals=") + vocalsModelPath(applicationDir),
            QStringLiteral("--spleeter-accompaniment=") + accompanimentModelPath(applicationDir),
            QStringLiteral("--num-threads=") + QString::number(qBound(1, numThreads, 4)),
            QStringLiteral("--input-wav=") + absoluteClean(inputPath),
            QStringLiteral("--output-vocals-wav=") + absoluteClean(vocalsPath),
            QStringLiteral("--output-accompaniment-wav=") + absoluteClean(instrumentalPath),
            QStringLiteral("--print-args=false")};
}

QString joiningGraph(int inputCount)
{
    QStringList parts;
    for (int k = 1; k < inputCount; ++k) {
        // Example for 3 inputs:
        // "[0:a][1:a]acrossfade=d=3.000:c1=tri:c2=tri[xf1];[xf1][2:a]acrossfade=d=3.000:c1=tri:c2=tri[outa]".
        // Fewer than 2 inputs give an empty graph.
        const QString in = k == 1 ? QStringLiteral("[0:a]") : QStringLiteral("[xf%1]").arg(k - 1);
        const QString out = k == inputCount - 1 ? QStringLiteral("[outa]")
                                                : QStringLiteral("[xf%1]").arg(k);
        parts << QStringLiteral("%1[%2:a]acrossfade=d=%3:c1=tri:c2=tri%4")
                     .arg(in, QString::number(k), seconds(kCrossfadeMs), out);
    }
    return parts.join(QLatin1Char(';'));
}

QStringList joiningArguments(const QStringList& chunkPaths, const QString& outputPath)
{
    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                     QStringLiteral("-y")};
    for (const QString& path : chunkPaths)
        args << QStringLiteral("-i") << absoluteClean(path);
    // The input count comes from chunkPaths, so the graph's [k:a] labels match the -i order.
    args << QStringLiteral("-filter_complex") << joiningGraph(static_cast<int>(chunkPaths.size()))
         << QStringLiteral("-map") << QStringLiteral("[outa]") << QStringLiteral("-c:a")
         << QStringLiteral("pcm_s16le") << QStringLiteral("-progress") << QStringLiteral("pipe:1")
         << QStringLiteral("-nostats") << absoluteClean(outputPath);
    return args;
}

QList<JoinStep> joinSteps(const ChunkPlan& plan, const QStringList& chunkPaths,
                          const QString& workDir, const QString& kind, const QString& outputPath,
                          int groupSize)
{
    struct Piece {
        QString path;
        qint64 startMs;
        qint64 endMs;
    };
    // A group size below 2 would never shrink the list, so it is raised to 2.
    groupSize = qMax(2, groupSize);
    QList<Piece> pieces;
    // Only as many pieces as both the plan and chunkPaths hold.
    for (int i = 0; i < plan.count() && i < chunkPaths.size(); ++i)
        pieces.append({chunkPaths.at(i), plan.startsMs.at(i),
                       plan.startsMs.at(i) + plan.lengthsMs.at(i)});
    QList<JoinStep> steps;
    if (pieces.size() < 2)
        return steps;
    const QDir dir(workDir);
    int level = 0;
    // Example with 130 chunks and groups of 64: level 1 joins chunks 0..63, 64..127 and 128..129
    // into three files. Then one last join of those three gives outputPath, four steps in all.
    // With 129 chunks, the single chunk 128 is carried to the next level unchanged.
    while (pieces.size() > groupSize) {
        ++level;
        QList<Piece> joined;
        for (qsizetype first = 0; first < pieces.size(); first += groupSize) {
            const qsizetype count = qMin<qsizetype>(groupSize, pieces.size() - first);
            if (count == 1) { // nothing to fade it with at this level
                joined.append(pieces.at(first));
                continue;
            }
            JoinStep step;
            for (qsizetype i = first; i < first + count; ++i)
                step.inputs.append(pieces.at(i).path);
            // The index counts carried pieces too, so names stay unique within a level.
            step.output = dir.filePath(QStringLiteral("%1_join_%2_%3.wav")
                                           .arg(kind)
                                           .arg(level)
                                           .arg(joined.size(), 3, 10, QLatin1Char('0')));
            // Each fade overlaps neighbours by the same 3000 ms as the plan, so the joined piece
            // spans exactly from its first start to its last end.
            const Piece piece{step.output, pieces.at(first).startMs,
                              pieces.at(first + count - 1).endMs};
            step.outputMs = piece.endMs - piece.startMs;
            steps.append(step);
            joined.append(piece);
        }
        pieces = joined;
    }
    JoinStep last;
    for (const Piece& piece : std::as_const(pieces))
        last.inputs.append(piece.path);
    last.output = outputPath;
    // The same span rule gives the final stem's length.
    last.outputMs = pieces.last().endMs - pieces.first().startMs;
    steps.append(last);
    return steps;
}

QStringList encodingArguments(const QJsonObject& request, const QString& stemPath,
                              const QString& outputPath)
{
    const QString format = WorkerRequest::readString(request, QStringLiteral("format"),
                                                     QStringLiteral("MP3"));
    const QString codec = codecForFormat(format);
    const bool overwrite = WorkerRequest::readBool(request, QStringLiteral("overwrite"), false);
    int sampleRate = WorkerRequest::readInt(request, QStringLiteral("sampleRate"), 0);
    // A sample rate of 0 (unset) stays 0, and no -ar is added below. Example: 96000 with MP3
    // becomes 48000.
    if (codec == QLatin1String("libmp3lame") || codec == QLatin1String("libvorbis"))
        sampleRate = qMin(sampleRate, kLossyMaximumSampleRate);

    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                     overwrite ? QStringLiteral("-y") : QStringLiteral("-n"),
                     QStringLiteral("-i"), absoluteClean(stemPath), QStringLiteral("-vn"),
                     QStringLiteral("-c:a"), codec};
    const QString upper = format.toUpper();
    // Only lossy outputs get a bit rate; an unknown format (encoded as aac) gets one too.
    if (upper != QLatin1String("WAV") && upper != QLatin1String("FLAC")) {
        int kbps = WorkerRequest::readInt(request, QStringLiteral("bitrateKbps"), 192);
        if (codec == QLatin1String("libvorbis"))
            kbps = vorbisStereoBitrateKbps(kbps, sampleRate);
        args << QStringLiteral("-b:a") << QString::number(kbps) + QLatin1Char('k');
    }
    if (sampleRate >= 1)
        args << QStringLiteral("-ar") << QString::number(sampleRate);
    args << QStringLiteral("-progress") << QStringLiteral("pipe:1") << QStringLiteral("-nostats")
         << absoluteClean(outputPath);
    return args;
}

} // namespace WorkerCommands
} // namespace ovworker
