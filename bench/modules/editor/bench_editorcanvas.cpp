// Repaint time of the Audio Editor's main canvas, run headless (QT_QPA_PLATFORM=offscreen):
// a 1600 px canvas with 200 pieces (fades, silences, a selection and a playhead) against the
// same canvas with one piece, painted in pairs (see BenchPairs.h), 15 pairs by default.
// Goal: the median 200-piece repaint under 16 ms; the ratio to one piece is shown beside it.
// The workload is small, so OV_BENCH_QUICK changes nothing.
#include "BenchPairs.h"
#include "EditorSegment.h"
#include "EditorWaveform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

namespace {

constexpr int kPairs = 15;
constexpr int kPieces = 200;
constexpr int kWidth = 1600;

ov::WaveformData peaks(qint64 durationMs)
{
    ov::WaveformData data;
    for (int i = 0; i < 1800; ++i) {
        const float level = 0.1f + 0.8f * float((i * 37) % 100) / 100.0f;
        data.minimums.append(-level);
        data.maximums.append(level);
    }
    data.durationMs = durationMs;
    return data;
}

void setUp(ov::EditorWaveform& canvas, int pieces)
{
    ov::EditList list;
    for (int i = 0; i < pieces; ++i) {
        ov::EditorSegment piece;
        if (i % 7 == 3) {
            piece.silence = true;
            piece.silenceDurationMs = 800;
        } else {
            piece.startMs = qint64(i) * 1000;
            piece.endMs = piece.startMs + 950;
            piece.fadeInSeconds = i % 2 ? 0.2 : 0.0;
            piece.fadeOutSeconds = i % 3 ? 0.0 : 0.3;
        }
        list.append(piece);
    }
    if (pieces == 1)
        list.first().endMs = qint64(kPieces) * 1000;
    canvas.resize(kWidth, canvas.height());
    canvas.setPieces(list, qint64(kPieces) * 1000);
    canvas.setWaveform(peaks(qint64(kPieces) * 1000));
    canvas.setSelection(20000, 60000);
    canvas.setPlayhead(30000);
}

double paintMs(ov::EditorWaveform& canvas, QImage& target)
{
    QElapsedTimer timer;
    timer.start();
    canvas.render(&target);
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    ov::EditorWaveform many(false);
    ov::EditorWaveform one(false);
    setUp(many, kPieces);
    setUp(one, 1);
    QImage target(kWidth, many.height(), QImage::Format_ARGB32_Premultiplied);
    paintMs(many, target); // warm-up: fonts, the cut icon
    paintMs(one, target);

    ov::bench::Series series(QStringLiteral("editor: canvas repaint, %1 pieces on %2 px (raw: one piece)")
                                 .arg(kPieces)
                                 .arg(kWidth),
                             QStringLiteral("ms"));
    ov::bench::runPaired(series, ov::bench::pairCount(kPairs), [&] { return paintMs(many, target); },
                         [&] { return paintMs(one, target); });
    return ov::bench::report(series, ov::bench::Goal::oursBelow(16.0)) ? 0 : 1;
}
