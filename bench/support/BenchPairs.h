#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Paired measurements for the programs under bench/.
//
// A benchmark times its own side ("ours") against a plain reference doing the same work
// ("raw": the same command lines through xargs, ffmpeg alone, a bare Qt window). On a
// shared machine a neighbour's load comes and goes, so the two sides run alternately, one
// pair after the other, and what is judged is the median of the per-pair ratios ours/raw:
// a disturbed pair shows as spread (min..max), not as the verdict.
//
// Typical use:
//
//     ov::bench::Series series(QStringLiteral("waveform, 60 min MP3"), QStringLiteral("ms"));
//     ov::bench::runPaired(series, ov::bench::pairCount(), timeOurs, timeRaw);
//     return ov::bench::report(series, ov::bench::Goal::ratioAtMost(1.25)) ? 0 : 1;
//
// A run that yields several measures at once (start-up: mapped, painted, memory) drives
// alternate() itself and add()s to one Series per measure.
//
// report() prints a short human summary and exactly one machine-readable line, which
// bench/run-all collects from every bench_* program into its closing table:
//
//     RESULT<TAB>measure<TAB>ours<TAB>raw<TAB>median<TAB>min<TAB>max<TAB>goal<TAB>met
//
// `ours` and `raw` are each side's median with its unit ("812 ms", "-" without a raw side),
// `median`, `min` and `max` are the per-pair ratios ours/raw to three decimals ("-" without
// a raw side), `goal` is a text such as "ratio <= 1.05" or "ours < 400 ms", and `met` is
// "yes", "no", or "-" for a measure that is shown but not judged. A benchmark not written
// with this library joins the table by printing the same line itself.
//
// Environment, read by pairCount(): OV_BENCH_PAIRS=N asks for N pairs (never fewer than
// 5); OV_BENCH_QUICK=1 asks a benchmark for its quick mode (see quick()).
//
// A quality benchmark (how much noise a filter leaves, how far its output is shifted) has
// one figure per measure and a peer program to hold it against rather than pairs of times:
// it prints its lines with reportFigure(), the peer's figure in the raw column.
//
// A new benchmark: an executable named bench_<what> under bench/, linked with
// `orvelle_bench_support`; bench/run-all then builds it, runs it and puts its RESULT lines
// into the table. Its exit status is 0 when every goal is met, 1 when one is missed.
namespace ov::bench {

// The number of pairs to run: `defaultPairs`, or OV_BENCH_PAIRS when set; at least 5.
int pairCount(int defaultPairs = 5);
// Whether OV_BENCH_QUICK asks for smaller workloads (each benchmark decides what shrinks).
bool quick();

// Runs the two sides of pair `pairIndex` one after the other. The side that goes first
// changes from pair to pair (raw first in even pairs), so neither side gains systematically
// from caches the other warmed or loses to a load that builds up during a pair.
void alternate(int pairIndex, const std::function<void()>& ours, const std::function<void()>& raw);

// The values of one measure, one entry per pair (per run for a measure without raw side).
class Series
{
public:
    Series(const QString& measure, const QString& unit);

    void add(double ours, double raw);
    // For a measure with nothing to compare against (an import stall, resident memory).
    void addOurs(double ours);
    // A failed run (a negative value given to add() also counts as one).
    void markFailed() { failedRuns += 1; }

    const QString& measure() const { return name; }
    const QString& unit() const { return unitName; }
    bool hasRaw() const { return !rawValues.empty(); }
    bool failed() const { return failedRuns > 0 || oursValues.empty(); }
    double medianOurs() const;
    double medianRaw() const;
    // Per-pair ratios ours/raw, in pair order.
    std::vector<double> ratios() const;
    const std::vector<double>& ours() const { return oursValues; }
    const std::vector<double>& raw() const { return rawValues; }

private:
    QString name;
    QString unitName;
    std::vector<double> oursValues;
    std::vector<double> rawValues;
    int failedRuns = 0;
};

// What a measure has to reach; judged on the median ratio or on the median of ours.
class Goal
{
public:
    static Goal ratioAtMost(double limit);
    static Goal oursBelow(double limit);
    static Goal oursAtMost(double limit);
    // Shown for information, not judged.
    static Goal none();

    // "yes"/"no" judged on `series`; "-" for none(); a failed series never meets its goal.
    QString verdict(const Series& series) const;
    QString text(const QString& unit) const;

private:
    enum class Kind { None, RatioAtMost, OursBelow, OursAtMost };
    Goal(Kind kind, double limit);
    Kind kind;
    double limit;
};

// Runs `pairs` pairs through alternate(), adding the two values of each to `series` and
// printing each pair as it ends. A side returns its value in the series' unit, or a
// negative value when its run failed.
void runPaired(Series& series, int pairs, const std::function<double()>& ours,
               const std::function<double()>& raw);

// Prints the summary and the RESULT line of `series`; returns whether its goal is met
// (true for Goal::none() unless the series failed).
bool report(const Series& series, const Goal& goal);

// Prints a summary and the RESULT line of a figure measured once: `ours` in the ours
// column, `peer` (a peer program's figure for the same measure, when there is one) in the
// raw column, no ratios, one decimal. `goal` is the text of what `ours` has to reach and
// `met` the benchmark's own verdict (none: shown, not judged). Returns false only for a
// missed goal.
bool reportFigure(const QString& measure, const QString& unit, double ours, std::optional<double> peer,
                  const QString& goal, std::optional<bool> met);

// The median of `values` (the mean of the middle two for an even count); 0 when empty.
double median(std::vector<double> values);

} // namespace ov::bench
