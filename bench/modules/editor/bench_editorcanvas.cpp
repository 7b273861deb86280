// Repaint time of the Audio Editor's main canvas, run headless (QT_QPA_PLATFORM=offscreen):
// a 1600 px canvas with 200 pieces (fades, silences, a selection and a playhead) against the
// same canvas with one piece, painted alternately. Prints the median, minimum and maximum
// time of the 200-piece paint, and the median of the per-pair ratios. Goal: the 200-piece
// repaint under 16 ms.
#include "EditorSegment.h"
#include "EditorWaveform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int kPairs = 15;
constexpr int kPieces = 200;
constexpr int kWidth = 1600;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
}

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
    QTextStream out(stdout);

    ov::EditorWaveform many(false);
    ov::EditorWaveform one(false);
    setUp(many, kPieces);
    setUp(one, 1);
    QImage target(kWidth, many.height(), QImage::Format_ARGB32_Premultiplied);
    paintMs(many, target); // warm-up: fonts, the cut icon
    paintMs(one, target);

    QList<double> manyTimes;
    QList<double> ratios;
    for (int i = 0; i < kPairs; ++i) {
        const double a = paintMs(many, target);
        const double b = paintMs(one, target);
        manyTimes.append(a);
        ratios.append(a / std::max(b, 1e-6));
    }
    out << "Editor canvas repaint, " << kPieces << " pieces on " << kWidth << " px ("
        << kPairs << " pairs)" << Qt::endl;
    out << "  200 pieces: median " << QString::number(median(manyTimes), 'f', 2) << " ms, min "
        << QString::number(*std::min_element(manyTimes.cbegin(), manyTimes.cend()), 'f', 2)
        << " ms, max "
        << QString::number(*std::max_element(manyTimes.cbegin(), manyTimes.cend()), 'f', 2)
        << " ms (goal < 16 ms)" << Qt::endl;
    out << "  ratio to one piece: median " << QString::number(median(ratios), 'f', 2)
        << ", min " << QString::number(*std::min_element(ratios.cbegin(), ratios.cend()), 'f', 2)
        << ", max " << QString::number(*std::max_element(ratios.cbegin(), ratios.cend()), 'f', 2)
        << Qt::endl;
    return median(manyTimes) < 16.0 ? 0 : 1;
}
