#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace ovworker {

// Overlapping chunks of the mixture, at most 30 s each, one entry per chunk in time order.
struct ChunkPlan {
    QList<qint64> startsMs;
    QList<qint64> lengthsMs;
    QStringList inputPaths;
    QStringList vocalsPaths;
    QStringList instrumentalPaths;

    int count() const { return static_cast<int>(startsMs.size()); }
};

// Pure building blocks of the separation job: where its programs are, how the processing
// length is cut into chunks, and the argument list of every child. Nothing here starts a
// process; WorkerServer strings these together.
namespace WorkerCommands {

constexpr qint64 kChunkMs = 30000;
constexpr qint64 kChunkStepMs = 27000;
constexpr qint64 kCrossfadeMs = kChunkMs - kChunkStepMs;

// Absolute and cleaned, so that no name on a child's command line reads as an option or a
// protocol; an empty path stays empty.
QString absoluteClean(const QString& path);

// Locations beside the program in `applicationDir` (the folder of the worker's executable).
QString ffmpegPath(const QString& applicationDir);
QString separatorPath(const QString& applicationDir);
QString vocalsModelPath(const QString& applicationDir);
QString accompanimentModelPath(const QString& applicationDir);

// Chunks of 30000 ms every 27000 ms until `processingMs` is covered; a single chunk reads
// `mixturePath` directly. File names are made in `workDir`.
ChunkPlan buildChunkPlan(qint64 processingMs, const QString& workDir, const QString& mixturePath);

// Milliseconds as seconds with exactly three decimals (3001 gives "3.001").
QString seconds(qint64 ms);

// The encoder for a format name, compared upper-cased: libmp3lame, pcm_s16le, flac,
// libvorbis, else aac.
QString codecForFormat(const QString& format);
// "<baseName>_<kind>.<format in lower case>" in the output folder.
QString outputPath(const QJsonObject& request, const QString& kind);
// A base name that would place an output outside the output folder.
bool isUnsafeBaseName(const QString& baseName);

QStringList preparationArguments(const QJsonObject& request, qint64 processingMs,
                                 const QString& mixturePath);
QStringList extractionArguments(qint64 startMs, qint64 lengthMs, const QString& mixturePath,
                                const QString& chunkPath);
QStringList separationArguments(const QString& applicationDir, int numThreads,
                                const QString& inputPath, const QString& vocalsPath,
                                const QString& instrumentalPath);
// The cross-fade graph over n >= 2 inputs ("[0:a][1:a]acrossfade=...[outa]").
QString joiningGraph(int inputCount);
QStringList joiningArguments(const QStringList& chunkPaths, const QString& outputPath);
QStringList encodingArguments(const QJsonObject& request, const QString& stemPath,
                              const QString& outputPath);

} // namespace WorkerCommands
} // namespace ovworker
