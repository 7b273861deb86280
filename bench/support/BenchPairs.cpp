/*
 * Benchmark support that pairs a measurement of our code with a raw reference, runs each pair in
 * alternating order, and reports medians and ratios against a goal. A Series keeps our values and
 * raw values in two vectors, adds both only when both are valid and is marked failed otherwise;
 * ratios pair them by index. A Goal turns a Series into "yes", "no" or "-", and report prints a
 * readable summary plus a tab-separated RESULT line and returns false only on "no". pairCount and
 * quick read the environment once per call.
 */
#include "BenchPairs.h"

#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>

namespace ov::bench {

namespace {

// A floor that OV_BENCH_PAIRS cannot go below.
constexpr int kMinimumPairs = 5;

// Examples: 123.456 gives "123", 12.345 gives "12.3", 0.5 gives "0.50", and a failed -1 prints as
// "-1.00".
QString number(double value)
{
    // Whole numbers from 100 up, one decimal from 10 up, two below.
    return QString::number(value, 'f', value >= 100.0 ? 0 : value >= 10.0 ? 1 : 2);
}

QString withUnit(double value, const QString& unit)
{
    return unit.isEmpty() ? number(value) : number(value) + QLatin1Char(' ') + unit;
}

QString ratioText(double ratio)
{
    return QString::number(ratio, 'f', 3);
}

void print(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    // Flushed at once so lines show up in order when output is piped.
    std::fflush(stdout);
}

} // namespace

int pairCount(int defaultPairs)
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("OV_BENCH_PAIRS", &ok);
    // Unset or non-numeric falls back to the default, and anything below 5 is raised:
    // OV_BENCH_PAIRS=3 gives 5, 9 gives 9.
    return std::max(kMinimumPairs, ok ? asked : defaultPairs);
}

bool quick()
{
    // Unset or non-numeric reads as 0, quick mode off; any other whole number turns it on.
    return qEnvironmentVariableIntValue("OV_BENCH_QUICK") != 0;
}

void alternate(int pairIndex, const std::function<void()>& ours, const std::function<void()>& raw)
{
    // Swapping the order each pair spreads warm caches and drift evenly over both sides.
    if (pairIndex % 2 == 0) {
        raw();
        ours();
    } else {
        ours();
        raw();
    }
}

Series::Series(const QString& measure, const QString& unit)
    : name(measure)
    , unitName(unit)
{
}

void Series::add(double ours, double raw)
{
    // A negative ours or a raw of 0 or less is a failed run; a raw of 0 would also divide by zero
    // in ratios. Neither value is stored, so the two vectors stay aligned by pair.
    if (ours < 0.0 || raw <= 0.0) {
        markFailed();
        return;
    }
    oursValues.push_back(ours);
    rawValues.push_back(raw);
}

void Series::addOurs(double ours)
{
    if (ours < 0.0) {
        markFailed();
        return;
    }
    oursValues.push_back(ours);
}

double Series::medianOurs() const
{
    return median(oursValues);
}

double Series::medianRaw() const
{
    return median(rawValues);
}

std::vector<double> Series::ratios() const
{
    std::vector<double> result;
    // Stops at the shorter vector, so a series filled only through addOurs has no ratios.
    for (size_t i = 0; i < rawValues.size() && i < oursValues.size(); ++i)
        result.push_back(oursValues[i] / rawValues[i]);
    return result;
}

Goal::Goal(Kind kind, double limit)
    : kind(kind)
    , limit(limit)
{
}

Goal Goal::ratioAtMost(double limit)
{
    return Goal(Kind::RatioAtMost, limit);
}

Goal Goal::oursBelow(double limit)
{
    return Goal(Kind::OursBelow, limit);
}

Goal Goal::oursAtMost(double limit)
{
    return Goal(Kind::OursAtMost, limit);
}

Goal Goal::none()
{
    return Goal(Kind::None, 0.0);
}

QString Goal::verdict(const Series& series) const
{
    if (kind == Kind::None)
        return series.failed() ? QStringLiteral("no") : QStringLiteral("-");
    // Any failed run makes the verdict "no" whatever the medians are.
    if (series.failed())
        return QStringLiteral("no");
    bool met = false;
    switch (kind) {
    case Kind::RatioAtMost:
        // The median of the per-pair ratios, not the ratio of the medians: ratios 1.02, 1.08 and
        // 1.04 give 1.04, which meets a limit of 1.05.
        met = series.hasRaw() && median(series.ratios()) <= limit;
        break;
    case Kind::OursBelow:
        met = series.medianOurs() < limit;
        break;
    case Kind::OursAtMost:
        met = series.medianOurs() <= limit;
        break;
    case Kind::None:
        break;
    }
    return met ? QStringLiteral("yes") : QStringLiteral("no");
}

QString Goal::text(const QString& unit) const
{
    switch (kind) {
    case Kind::RatioAtMost:
        return QStringLiteral("ratio <= %1").arg(limit);
    case Kind::OursBelow:
        return QStringLiteral("ours < %1").arg(withUnit(limit, unit));
    case Kind::OursAtMost:
        return QStringLiteral("ours <= %1").arg(withUnit(limit, unit));
    case Kind::None:
        break;
    }
    return QStringLiteral("-");
}

void runPaired(Series& series, int pairs, const std::function<double()>& ours,
               const std::function<double()>& raw)
{
    for (int i = 0; i < pairs; ++i) {
        double oursValue = -1.0;
        double rawValue = -1.0;
        alternate(i, [&] { oursValue = ours(); }, [&] { rawValue = raw(); });
        // Stored before printing; a failed pair is left out of the series but still printed with
        // its -1.
        series.add(oursValue, rawValue);
        QString line = QStringLiteral("  pair %1/%2 %3: ours %4, raw %5")
                           .arg(i + 1)
                           .arg(pairs)
                           .arg(i % 2 == 0 ? QStringLiteral("(raw first) ")
                                           : QStringLiteral("(ours first)"))
                           .arg(withUnit(oursValue, series.unit()),
                                withUnit(rawValue, series.unit()));
        // The same validity test as Series::add.
        if (oursValue >= 0.0 && rawValue > 0.0)
            line += QStringLiteral(", ratio ") + ratioText(oursValue / rawValue);
        else
            line += QStringLiteral(", FAILED");
        print(line);
    }
}

bool report(const Series& series, const Goal& goal)
{
    const QString verdict = goal.verdict(series);
    const QString goalText = goal.text(series.unit());
    const QString ours = series.ours().empty() ? QStringLiteral("-")
                                               : withUnit(series.medianOurs(), series.unit());
    const QString raw = series.hasRaw() ? withUnit(series.medianRaw(), series.unit())
                                        : QStringLiteral("-");
    QString medianRatio = QStringLiteral("-");
    QString minRatio = QStringLiteral("-");
    QString maxRatio = QStringLiteral("-");
    const std::vector<double> ratios = series.ratios();
    if (!ratios.empty()) {
        medianRatio = ratioText(median(ratios));
        minRatio = ratioText(*std::min_element(ratios.begin(), ratios.end()));
        maxRatio = ratioText(*std::max_element(ratios.begin(), ratios.end()));
    }

    QString summary = QStringLiteral("%1: ours %2").arg(series.measure(), ours);
    if (series.hasRaw())
        summary += QStringLiteral(", raw %1, ratio median %2 (min %3, max %4) of %5 pairs")
                       .arg(raw, medianRatio, minRatio, maxRatio)
                       .arg(ratios.size());
    else
        summary += QStringLiteral(" (median of %1 runs)").arg(series.ours().size());
    summary += QStringLiteral("; goal %1: %2").arg(goalText, verdict);
    if (series.failed())
        summary += QStringLiteral(" (FAILED runs)");
    print(summary);

    // Nine fields in a fixed order, with "-" keeping the columns when a value is absent.
    const QStringList fields{QStringLiteral("RESULT"), series.measure(), ours, raw, medianRatio,
                             minRatio, maxRatio, goalText, verdict};
    print(fields.join(QLatin1Char('\t')));
    // Both "yes" and "-" count as met.
    return verdict != QLatin1String("no");
}

bool reportFigure(const QString& measure, const QString& unit, double ours, std::optional<double> peer,
                  const QString& goal, std::optional<bool> met)
{
    // Always one decimal, unlike number().
    const auto figure = [&unit](double value) {
        return QString::number(value, 'f', 1) + (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
    };
    // An empty `met` gives "-", which report counts as met.
    const QString verdict = !met ? QStringLiteral("-") : *met ? QStringLiteral("yes") : QStringLiteral("no");
    const QString goalText = goal.isEmpty() ? QStringLiteral("-") : goal;
    const QString peerText = peer ? figure(*peer) : QStringLiteral("-");

    QString summary = QStringLiteral("%1: ours %2").arg(measure, figure(ours));
    if (peer)
        summary += QStringLiteral(", peer %1").arg(peerText);
    summary += QStringLiteral("; goal %1: %2").arg(goalText, verdict);
    print(summary);
    // The same nine-field RESULT layout, with the three ratio columns left as "-".
    const QStringList fields{QStringLiteral("RESULT"), measure, figure(ours), peerText, QStringLiteral("-"),
                             QStringLiteral("-"), QStringLiteral("-"), goalText, verdict};
    print(fields.join(QLatin1Char('\t')));
    return verdict != QLatin1String("no");
}

// Taken by value, so sorting leaves the caller's vector alone; empty gives 0, and an even count
// averages the middle two: 3, 1, 4, 2 sorts to 1, 2, 3, 4 and gives 2.5.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace ov::bench
