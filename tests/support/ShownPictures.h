#pragma once

#include "TestMedia.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QObject>
#include <QString>
#include <QVideoFrame>
#include <QVideoSink>

#include <functional>

namespace ov::test {

// The frames a player shows, each held against the picture ffmpeg decodes from the same file
// at the frame's time. Both are scaled down to a few pixels; a right picture then differs
// only by colour conversion and scaling, a grey or broken one in whole blocks.
class ShownPictures
{
public:
    struct Shown
    {
        qint64 startMs = 0;
        // Share of the pixels (0..1) far from ffmpeg's picture at that time.
        double wrongShare = 1.0;
    };

    // Decodes `video` (of `framesPerSecond`) with ffmpeg; false when ffmpeg failed.
    bool decodeReference(TestMedia& media, const QString& video, int framesPerSecond)
    {
        fps = framesPerSecond;
        const QString raw = video + QStringLiteral(".rgb");
        if (!media.runFfmpeg({QStringLiteral("-i"), video, QStringLiteral("-vf"),
                              QStringLiteral("scale=%1:%2").arg(kWidth).arg(kHeight), QStringLiteral("-f"),
                              QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"),
                              raw}))
            return false;
        QFile file(raw);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        reference = file.readAll();
        return reference.size() >= kFrameBytes;
    }

    // Records every valid frame `sink` shows from now on.
    void watch(QVideoSink* sink)
    {
        QObject::connect(sink, &QVideoSink::videoFrameChanged, sink, [this](const QVideoFrame& frame) {
            if (frame.isValid() && frame.startTime() >= 0)
                shown.append({frame.startTime() / 1000, wrongShare(frame)});
        });
    }

    void clear() { shown.clear(); }

    // The frames shown at or after `fromMs` (less a frame's slack), in the order shown.
    QList<Shown> from(qint64 fromMs) const
    {
        QList<Shown> later;
        for (const Shown& frame : shown) {
            if (frame.startMs >= fromMs - 1000 / fps)
                later.append(frame);
        }
        return later;
    }

    // Empty when the first `count` frames from `fromMs` began within a second of it and are
    // all right; else what is wrong.
    QString faultFrom(qint64 fromMs, int count = 3) const
    {
        const QList<Shown> later = from(fromMs);
        if (later.size() < count)
            return QStringLiteral("%1 frames from %2 ms").arg(later.size()).arg(fromMs);
        if (later.first().startMs > fromMs + 1000)
            return QStringLiteral("the first frame from %1 ms is at %2 ms").arg(fromMs).arg(later.first().startMs);
        for (int i = 0; i < count; ++i) {
            // A right picture has next to no pixel far off; a grey or broken one, most.
            if (later.at(i).wrongShare > 0.05)
                return QStringLiteral("the frame at %1 ms is %2 % wrong")
                    .arg(later.at(i).startMs)
                    .arg(later.at(i).wrongShare * 100, 0, 'f', 1);
        }
        return QString();
    }

    // Share of the pixels (0..1) of `image` far from ffmpeg's picture at `atMs` (or a frame
    // beside it), as for a frame shown; pixels inside `ignored` (a part of the picture, as
    // fractions of its size: something drawn over it) do not count.
    double wrongShareAt(const QImage& image, qint64 atMs, const QRectF& ignored = QRectF()) const
    {
        const QImage scaled = image.convertToFormat(QImage::Format_RGB888)
                                  .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (scaled.isNull())
            return 1.0;
        const int count = int(reference.size() / kFrameBytes);
        const int index = int((atMs * fps + 500) / 1000);
        double best = 1.0;
        // A frame's time may round to its neighbour's.
        for (int i = qMax(0, index - 1); i <= qMin(count - 1, index + 1); ++i)
            best = qMin(best, wrongShareAgainst(scaled, i, ignored));
        return best;
    }

private:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;
    static constexpr int kFrameBytes = kWidth * kHeight * 3;
    // A channel this far off is not a matter of conversion.
    static constexpr int kFarChannel = 64;

    double wrongShare(const QVideoFrame& frame) const
    {
        return wrongShareAt(frame.toImage(), frame.startTime() / 1000);
    }

    double wrongShareAgainst(const QImage& image, int index, const QRectF& ignored) const
    {
        const auto* picture = reinterpret_cast<const uchar*>(reference.constData()) + qsizetype(index) * kFrameBytes;
        const QRectF skipped(ignored.x() * kWidth, ignored.y() * kHeight, ignored.width() * kWidth,
                             ignored.height() * kHeight);
        int far = 0;
        int counted = 0;
        for (int y = 0; y < kHeight; ++y) {
            const uchar* line = image.constScanLine(y);
            for (int x = 0; x < kWidth; ++x) {
                if (skipped.contains(QPointF(x + 0.5, y + 0.5)))
                    continue;
                ++counted;
                // Scaled by two programs, an edge may lie a pixel apart.
                int nearest = 255;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const uchar* other = picture
                                             + (qBound(0, y + dy, kHeight - 1) * kWidth + qBound(0, x + dx, kWidth - 1)) * 3;
                        int worst = 0;
                        for (int c = 0; c < 3; ++c)
                            worst = qMax(worst, qAbs(int(line[x * 3 + c]) - int(other[c])));
                        nearest = qMin(nearest, worst);
                    }
                }
                if (nearest > kFarChannel)
                    ++far;
            }
        }
        return counted == 0 ? 1.0 : double(far) / counted;
    }

    QByteArray reference;
    int fps = 25;
    QList<Shown> shown;
};

} // namespace ov::test
