/*
 * Turns a MergerJob into the complete ffmpeg argument list for a merge. The list holds each item
 * as an input in list order, then a filter graph that brings every input to one rate and layout
 * and concatenates them, then the encoder, bitrate and sample-rate options, and finally the
 * progress pipe and the output path. bitrateKbps and sampleRate are called by build, and can also
 * be called on their own. All three read only the job, so the same job always gives the same
 * arguments.
 */
#include "MergerCommandBuilder.h"

#include "EncoderLimits.h"
#include "FileUtils.h"
#include "OutputFiles.h"

#include <algorithm>

namespace ov {

namespace {

// The rate the concat graph works at; the output keeps it unless "-ar" says otherwise.
constexpr int kGraphSampleRate = 44100;
// Every input becomes stereo in the graph, so the encoder always sees two channels.
constexpr int kOutputChannels = 2;
constexpr int kMinimumBitrateKbps = 32;

} // namespace

// Each item gets its own chain, labelled a0, a1 and so on. The concat part then lists those labels
// in item order. For itemCount 2 the result is
// "[0:a:0]…[a0];[1:a:0]…[a1];[a0][a1]concat=n=2:v=0:a=1[outa]". With 0 items only the concat part
// remains, with n=0.
QString MergerCommandBuilder::filterGraph(int itemCount)
{
    QStringList parts;
    QString labels;
    for (int j = 0; j < itemCount; ++j) {
        const QString label = QStringLiteral("a%1").arg(j);
        // "[j:a:0]" takes input j's first audio stream. async=1 with first_pts=0 lets aresample
        // pad or trim so the samples follow the timestamps from zero. asetpts then restarts the
        // timestamps, so each part begins at 0 before concat joins them.
        parts.append(QStringLiteral("[%1:a:0]aresample=%2:async=1:first_pts=0,asetpts=PTS-STARTPTS,"
                                    "aformat=sample_fmts=fltp:channel_layouts=stereo[%3]")
                         .arg(j)
                         .arg(kGraphSampleRate)
                         .arg(label));
        labels += QLatin1Char('[') + label + QLatin1Char(']');
    }
    // concat needs every input to share one sample format, rate and layout; the chains above make
    // that true. "[outa]" is the label build maps to the encoder.
    parts.append(QStringLiteral("%1concat=n=%2:v=0:a=1[outa]").arg(labels).arg(itemCount));
    return parts.join(QLatin1Char(';'));
}

int MergerCommandBuilder::sampleRate(const MergerJob& job)
{
    // The chosen rate wins; otherwise the first item's source rate is used. A negative answer from
    // the probe becomes 0, which means no "-ar" unless the encoder limits choose one.
    int rate = 0;
    if (job.sampleRate > 0)
        rate = job.sampleRate;
    else if (!job.items.isEmpty())
        rate = std::max(FileUtils::sourceAudioSampleRate(job.items.first().info, 0), 0);
    return EncoderLimits::encodableSampleRate(job.format, rate, 0);
}

int MergerCommandBuilder::bitrateKbps(const MergerJob& job)
{
    if (EncoderLimits::isLossless(job.format))
        return 0;
    // A job rate below 1 means automatic. The automatic value is the highest per-item rate, so
    // with items at 128 and 192 the job gets 192. With no usable rates it gets 0, which the floor
    // below raises to 32.
    int kbps = job.bitrateKbps;
    if (kbps < 1) {
        kbps = 0;
        for (const MergerItem& item : job.items)
            kbps = std::max(kbps, FileUtils::automaticAudioBitrateKbps(item.info, job.format, 0));
    }
    kbps = std::max(kbps, kMinimumBitrateKbps);
    const int rate = sampleRate(job);
    // When there is no "-ar" the output keeps the graph's 44100, so the limit is checked against
    // that rate.
    return EncoderLimits::encodableBitrateKbps(job.format, kbps, rate > 0 ? rate : kGraphSampleRate,
                                               kOutputChannels);
}

QStringList MergerCommandBuilder::build(const MergerJob& job)
{
    // "-y" replaces an existing output file. "-n" makes ffmpeg refuse to write over one.
    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                     job.overwrite ? QStringLiteral("-y") : QStringLiteral("-n")};
    for (const MergerItem& item : job.items)
        args << QStringLiteral("-i") << OutputFiles::absoluteClean(item.path);

    args << QStringLiteral("-filter_complex") << filterGraph(int(job.items.size()));
    args << QStringLiteral("-map") << QStringLiteral("[outa]") << QStringLiteral("-c:a")
         << FileUtils::codecForFormat(job.format);

    const int kbps = bitrateKbps(job);
    if (kbps > 0)
        args << QStringLiteral("-b:a") << QStringLiteral("%1k").arg(kbps);
    const int rate = sampleRate(job);
    if (rate > 0)
        args << QStringLiteral("-ar") << QString::number(rate);

    // "-progress pipe:1" writes key=value progress lines to stdout, and "-nostats" drops the
    // periodic stats line. The output path goes last, after every option that applies to it.
    args << QStringLiteral("-progress") << QStringLiteral("pipe:1") << QStringLiteral("-nostats")
         << OutputFiles::absoluteClean(job.outputPath);
    return args;
}

} // namespace ov
