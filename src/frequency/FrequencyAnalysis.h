// Design values from a daily series: the annual maxima (floods, heavy rain) or N-day minima (low
// flows, Q7,10) of its complete years, distributions fitted to them by L-moments, their quantiles at
// return periods with a fit check and bootstrap intervals. The README states each definition; the
// command line and the series view's Frequency page compute them here.
#ifndef ORVALIS_FREQUENCYANALYSIS_H
#define ORVALIS_FREQUENCYANALYSIS_H

#include "model/DayValue.h"
#include "model/SeriesKind.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

enum class FrequencySeries { Maxima, Minima };

enum class Distribution { Gumbel, Gev, Lognormal, Pearson3, LogPearson3, Weibull };

// "gumbel", "gev", "lognormal", "pearson3", "logpearson3", "weibull".
const char* distributionKey(Distribution distribution);
std::optional<Distribution> distributionFromKey(const QString& key);
// Those fitted when none are asked for, in their order.
std::vector<Distribution> defaultDistributions(FrequencySeries series);
// Gumbel and GEV describe maxima only; the others either.
bool distributionSuits(Distribution distribution, FrequencySeries series);

struct FrequencyOptions {
    FrequencySeries series = FrequencySeries::Maxima;
    int days = 7;                                                // minima: the days of the window
    std::vector<Distribution> distributions;                     // in the order given; empty for the defaults
    std::vector<double> returnPeriods = {2, 5, 10, 25, 50, 100}; // years, ascending
    int yearStartMonth = 1;
    double minimumCoverage = 0.9;
    int minimumYears = 10;
    std::optional<double> confidence; // the intervals' level; none without intervals
    int samples = 1000;               // bootstrap samples
    uint64_t seed = 1;

    std::vector<Distribution> fitted() const; // distributions, or the defaults
    // F of a return period: 1 - 1/T for maxima, 1/T for minima.
    double nonExceedance(double returnPeriod) const;
};

// One counted year's value: its maximum, or its lowest N-day mean.
struct AnnualValue {
    int year = 0;    // the year it starts in
    int32_t day = 0; // the maximum's first day, or the window's last day
    double value = 0;
};

struct AnnualSample {
    std::vector<AnnualValue> values; // year order
    std::vector<int> excludedYears;  // under the coverage, or (minima) without a full window
    int zeroYears = 0;               // minima: values equal to 0
};

// The years as `stats` counts them (yearStartMonth, minimumCoverage); minima of flow series only.
AnnualSample annualSample(const std::vector<DayValue>& values, SeriesKind kind,
                          const FrequencyOptions& options);

// Why a distribution was not fitted.
enum class FitFailure { None, TooFewYears, TooFewValues, NotPositive, AllEqual, OutOfRange };

// A distribution with its parameters, fitted to a sample without zero years.
struct FittedDistribution {
    Distribution distribution = Distribution::Gumbel;
    // gumbel, gev: location ξ, scale α, shape k. lognormal: μ, σ of ln x. pearson3: mean, standard
    // deviation, skew (of log10 x for logpearson3). weibull: scale, shape k.
    double location = 0;
    double scale = 0;
    double shape = 0;

    double quantile(double nonExceedance) const;
    // 0 below the lower bound, 1 above the upper bound.
    double cdf(double x) const;
};

// A sample's fit, zero years (minima) left out of it and given back in the quantiles.
struct SampleFit {
    FitFailure failure = FitFailure::None;
    FittedDistribution distribution;
    double zeroShare = 0;       // p0
    std::vector<double> fitted; // the values fitted, ascending

    bool ok() const { return failure == FitFailure::None; }
    // 0 where F <= p0, else the fitted quantile at (F - p0)/(1 - p0).
    double quantile(double nonExceedance) const;
    // The Kolmogorov–Smirnov distance between the fitted distribution and `fitted`.
    double ks() const;
};

// The L-moments λ1, λ2, λ3 and τ3 of at least 3 ascending values.
struct LMoments {
    double l1 = 0;
    double l2 = 0;
    double l3 = 0;
    double t3 = 0;
};
LMoments lMoments(const std::vector<double>& ascending);

// Fits one distribution to `values` (any order); zero years are left out for minima.
SampleFit fitSample(std::vector<double> values, Distribution distribution, FrequencySeries series);

// The bootstrap intervals of each distribution's quantiles at the non-exceedance probabilities
// `probabilities`: samples of the values drawn with replacement (std::mt19937_64 seeded with
// options.seed, index engine() % n, the same samples for every distribution), each refitted.
struct Interval {
    std::vector<double> lower; // per probability; NaN when no sample could be fitted
    std::vector<double> upper;
    int failedSamples = 0;
};
std::vector<Interval> bootstrapIntervals(const std::vector<double>& values,
                                         const std::vector<Distribution>& distributions,
                                         const std::vector<double>& probabilities,
                                         const FrequencyOptions& options);

struct FrequencyQuantile {
    double returnPeriod = 0;
    double nonExceedance = 0;
    double value = 0;
    std::optional<double> lower;
    std::optional<double> upper;
};

struct DistributionResult {
    SampleFit fit;
    Distribution distribution = Distribution::Gumbel;
    double ks = 0;
    std::vector<FrequencyQuantile> quantiles; // per return period; empty when not fitted
    int failedSamples = 0;
};

struct FrequencyResult {
    AnnualSample sample;
    std::vector<DistributionResult> distributions; // in options.fitted() order
};

FrequencyResult frequencyAnalysis(const std::vector<DayValue>& values, SeriesKind kind,
                                  const FrequencyOptions& options);
// The same from annual values already found.
FrequencyResult frequencyAnalysis(AnnualSample sample, const FrequencyOptions& options);

// "maxima" or "minimum_7day".
QByteArray frequencySeriesName(const FrequencyOptions& options);
// A few words on why a distribution was not fitted.
QString fitFailureText(FitFailure failure, const FrequencyOptions& options);
// The note of a fitted distribution whose bootstrap left samples out; empty otherwise.
QString failedSamplesText(int failedSamples, const FrequencyOptions& options);

// The CSV of the command line and the Frequency page's copy and export.
QByteArray frequencyCsvHeader();
void appendFrequencyCsv(QByteArray& out, const QString& code, const FrequencyResult& result,
                        const FrequencyOptions& options);

#endif // ORVALIS_FREQUENCYANALYSIS_H
