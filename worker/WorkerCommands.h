#pragma once

#include "OutputFiles.h"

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

// One ffmpeg run of a staged join: cross-fades `inputs` (consecutive pieces of a stem that
// overlap by the cross-fade) into `output`, which is `outputMs` long.
struct JoinStep {
    QStringList inputs;
    QString output;
    qint64 outputMs = 0;
};

// Pure building blocks of the separation job: where its programs are, how the processing
// length is cut into chunks, and the argument list of every child. Nothing here starts a
// process; WorkerServer strings these together.
namespace WorkerCommands {

constexpr qint64 kChunkMs = 30000;
constexpr qint64 kChunkStepMs = 27000;
constexpr qint64 kCrossfadeMs = kChunkMs - kChunkStepMs;
// Inputs of one joining ffmpeg. Every input is an open file and the graph one argument, so a
// join of all chunks at once fails on long songs ("Too many open files" at about 1030 chunks,
// 7.7 h, under the usual limit of 1024; "Argument list too long" from about 2360 chunks,
// once the graph passes 128 KiB). Joining in stages of at most this many keeps both far
// below any usual limit (macOS starts programs with 256 open files) whatever the length.
constexpr int kJoinGroupSize = 64;
// Locations beside the program in `applicationDir` (the folder of the worker's executable).
QString ffmpegPath(const QString& applicationDir);
QString separatorPath(const QString& applicationDir);
QString vocalsModelPath(const QString& applicationDir);
QString accompanimentModelPath(const QString& applicationDir);

// Chunks of 30000 ms every 27000 ms until `lengthMs` (the mixture's) is covered; a single
// chunk reads `mixturePath` directly. File names are made in `workDir`.
ChunkPlan buildChunkPlan(qint64 lengthMs, const QString& workDir, const QString& mixturePath);

// Milliseconds as seconds with exactly three decimals (3001 gives "3.001").
QString seconds(qint64 ms);

// The encoder for a format name, compared upper-cased: libmp3lame, pcm_s16le, flac,
// libvorbis, else aac.
QString codecForFormat(const QString& format);
// "<baseName>_<kind>.<format in lower case>" in the output folder.
QString outputPath(const QJsonObject& request, const QString& kind);
// A base name that would place an output outside the output folder.
bool isUnsafeBaseName(const QString& baseName);
// The cleaned absolute `path` names an entry directly inside the cleaned absolute `folder`
// (an empty folder is the current one).
bool liesDirectlyIn(const QString& path, const QString& folder);
// Whether the folder of `path` holds a file of its last part's name: too long for it, or
// refused for what it holds (OutputFiles::askName: where a number cannot tell, the folder is
// asked).
ov::OutputFiles::NameAnswer::Fit fileNameFit(const QString& path);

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
// The joins that turn the chunk files of one stem (`chunkPaths`, in plan order) into
// `outputPath`, in the order they must run. Up to `groupSize` chunks this is one join of all
// of them; beyond, consecutive groups of at most `groupSize` pieces are joined into
// "<kind>_join_<level>_<index>.wav" files in `workDir`, level after level, until one join
// gives the stem. Consecutive groups overlap by exactly one cross-fade (the last chunk of
// one and the first of the next), so the result is the same as joining all at once.
// Empty for fewer than two chunks.
QList<JoinStep> joinSteps(const ChunkPlan& plan, const QStringList& chunkPaths,
                          const QString& workDir, const QString& kind, const QString& outputPath,
                          int groupSize = kJoinGroupSize);
QStringList encodingArguments(const QJsonObject& request, const QString& stemPath,
                              const QString& outputPath);

} // namespace WorkerCommands
} // namespace ovworker
