/*
 * Fits probability distributions to one value per year and derives the quantiles of given return
 * periods, with bootstrap bounds when a confidence is set. Daily values pass through
 * annualSample(), then fitSample() takes the L-moments of the sorted values, or of their
 * logarithms, and fitMoments() turns them into location, scale and shape. What these three mean
 * depends on the distribution, so fitMoments(), quantile() and cdf() have to change together. Zero
 * years of a minima series are left out of the fit and come back as a share of probability in
 * SampleFit::quantile(). A fit that fails carries a FitFailure, which the CSV writer turns into a
 * note.
 */
#include "frequency/FrequencyAnalysis.h"

#include "figures/SeriesFigures.h"
#include "model/CsvField.h"

#include <boost/math/distributions/normal.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <QDate>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

// Failures come back as NaN or infinity, checked where parameters are made, never as exceptions.
using Policy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::pole_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>,
    boost::math::policies::promote_double<false>>;

const double pi = 3.14159265358979323846;
const double eulerGamma = 0.5772156649;
const double notANumber = std::numeric_limits<double>::quiet_NaN();

double normalQuantile(double p) {
    return boost::math::quantile(boost::math::normal_distribution<double, Policy>(), p);
}

double normalCdf(double z) {
    return boost::math::cdf(boost::math::normal_distribution<double, Policy>(), z);
}

// The log fits cannot take the logarithm of 0 or less, and the Weibull used here starts at 0.
// fitSample() checks the smallest value against this.
bool needsPositive(Distribution distribution) {
    return distribution == Distribution::Lognormal || distribution == Distribution::LogPearson3 ||
           distribution == Distribution::Weibull;
}

// Turns the NaN or infinity that the Boost policy lets through into a failed fit.
bool finite(std::initializer_list<double> numbers) {
    return std::all_of(numbers.begin(), numbers.end(), [](double x) { return std::isfinite(x); });
}

// Pearson type III by its L-moments (mean, standard deviation, skew); false when they give none.
bool fitPearson3(const LMoments& moments, FittedDistribution& fitted) {
    fitted.location = moments.l1;
    // The shape is worked out for a positive skew; copysign() below puts the sign back.
    const double t3 = std::fabs(moments.t3);
    // Almost no skew is taken as the normal distribution, whose l2 is the deviation / √π. Without
    // this case alpha would grow without bound as t3 nears 0. The shape is set to exactly 0, which
    // pearson3Quantile() and pearson3Cdf() test for.
    if (t3 <= 1e-6) {
        fitted.scale = std::sqrt(pi) * moments.l2;
        fitted.shape = 0;
        return finite({fitted.location, fitted.scale}) && fitted.scale > 0;
    }
    // Two rational approximations of the gamma shape, one for each range of |t3|. For t3 = 0.2, t
    // is about 0.377 and alpha about 2.73, which gives a skew of 2/√2.73, about 1.21.
    double alpha = 0;
    if (t3 < 1.0 / 3) {
        const double t = 3 * pi * t3 * t3;
        alpha = (1 + 0.2906 * t) / (t * (1 + 0.1882 * t + 0.0442 * t * t));
    } else {
        const double t = 1 - t3;
        alpha = t * (0.36067 - 0.59567 * t + 0.25361 * t * t) /
                (1 - 2.78861 * t + 2.56096 * t * t - 0.77045 * t * t * t);
    }
    // Written as a negation so that a NaN alpha, from a NaN t3, fails as well. |t3| = 1 gives
    // alpha = 0 and ends here too.
    if (!(alpha > 0) || !std::isfinite(alpha))
        return false;
    // Γ(α)/Γ(α + ½) as one ratio: each alone overflows for the large α of small skews.
    fitted.scale = std::sqrt(pi) * moments.l2 * std::sqrt(alpha) *
                   boost::math::tgamma_ratio(alpha, alpha + 0.5, Policy());
    fitted.shape = std::copysign(2 / std::sqrt(alpha), moments.t3);
    return finite({fitted.location, fitted.scale, fitted.shape}) && fitted.scale > 0;
}

double pearson3Quantile(double mean, double deviation, double skew, double f) {
    if (skew == 0)
        return mean + deviation * normalQuantile(f);
    // The distribution is a gamma of shape alpha and scale beta, shifted to start at bound. Mean
    // 100, deviation 20 and skew 1 give alpha 4, beta 10 and bound 60, and 60 + 4·10 is the mean
    // again.
    const double alpha = 4 / (skew * skew);
    const double beta = deviation * std::fabs(skew) / 2;
    const double bound = mean - 2 * deviation / skew;
    if (skew > 0)
        return bound + beta * boost::math::gamma_p_inv(alpha, f, Policy());
    // With a negative skew the bound is the upper limit and the gamma runs down from it, so f is
    // taken from the gamma's upper tail.
    return bound - beta * boost::math::gamma_q_inv(alpha, f, Policy());
}

double pearson3Cdf(double mean, double deviation, double skew, double x) {
    if (skew == 0)
        return normalCdf((x - mean) / deviation);
    const double alpha = 4 / (skew * skew);
    const double beta = deviation * std::fabs(skew) / 2;
    const double bound = mean - 2 * deviation / skew;
    // Beyond the bound the probability is settled at 0, or at 1 for a negative skew; the
    // incomplete gamma function takes no negative argument.
    if (skew > 0)
        return x <= bound ? 0 : boost::math::gamma_p(alpha, (x - bound) / beta, Policy());
    return x >= bound ? 1 : boost::math::gamma_q(alpha, (bound - x) / beta, Policy());
}

// The parameters from the L-moments of the values (of their logarithms for the log fits).
bool fitMoments(Distribution distribution, const LMoments& moments, FittedDistribution& fitted) {
    // A false return can leave the parameters partly written, so they count only after true.
    fitted.distribution = distribution;
    switch (distribution) {
    case Distribution::Gumbel:
        // For a Gumbel l2 = scale·ln 2 and the mean is location + γ·scale. With l1 = 50 and l2 =
        // 10 the scale is about 14.43 and the location about 41.67.
        fitted.scale = moments.l2 / std::log(2.0);
        fitted.location = moments.l1 - eulerGamma * fitted.scale;
        fitted.shape = 0;
        return finite({fitted.location, fitted.scale}) && fitted.scale > 0;
    case Distribution::Gev: {
        // An approximation of k from t3. c is 0 at a t3 of about 0.17, the Gumbel's own; a larger
        // t3 makes k negative (no upper bound) and a smaller one makes it positive (bounded
        // above). For t3 = 0.25, c is about -0.0155 and k about -0.121.
        const double c = 2 / (3 + moments.t3) - std::log(2.0) / std::log(3.0);
        const double k = 7.8590 * c + 2.9554 * c * c;
        // The mean, and with it l1, exists only for k > -1. The negated test also turns away NaN.
        if (!(k > -1))
            return false;
        fitted.shape = k;
        // The general formulas divide by k, so k = 0 takes the Gumbel ones.
        if (k == 0) {
            fitted.scale = moments.l2 / std::log(2.0);
            fitted.location = moments.l1 - eulerGamma * fitted.scale;
        } else {
            // 1 - 2^-k and Γ(1 + k) - 1 without the cancellation near k = 0.
            fitted.scale =
                moments.l2 * k / (-std::expm1(-k * std::log(2.0)) * boost::math::tgamma(1 + k, Policy()));
            fitted.location = moments.l1 + fitted.scale * boost::math::tgamma1pm1(k, Policy()) / k;
        }
        return finite({fitted.location, fitted.scale}) && fitted.scale > 0;
    }
    case Distribution::Lognormal:
        // The moments are those of natural logarithms here, which quantile() undoes with exp().
        // LogPearson3 uses base 10 and pow(10, …); the base in fitSample() and the one in
        // quantile() and cdf() have to match.
        fitted.location = moments.l1;
        fitted.scale = std::sqrt(pi) * moments.l2;
        return finite({fitted.location, fitted.scale}) && fitted.scale > 0;
    case Distribution::Pearson3:
    case Distribution::LogPearson3:
        return fitPearson3(moments, fitted);
    case Distribution::Weibull: {
        // For a Weibull starting at 0, l2/l1 = 1 - 2^(-1/shape), which is solved for the shape. A
        // ratio of 0.5 gives shape 1 and a scale equal to the mean. The location is neither set
        // here nor read by quantile() and cdf().
        const double ratio = moments.l2 / moments.l1;
        if (!(ratio > 0 && ratio < 1))
            return false;
        fitted.shape = -std::log(2.0) / std::log1p(-ratio);
        fitted.scale = moments.l1 / boost::math::tgamma(1 + 1 / fitted.shape, Policy());
        return finite({fitted.scale, fitted.shape}) && fitted.scale > 0 && fitted.shape > 0;
    }
    }
    return false;
}

// Quantiles at each probability of a fit, or false when it failed.
bool sampleQuantiles(std::vector<double> values, Distribution distribution, FrequencySeries series,
                     const std::vector<double>& probabilities, double* out) {
    // Runs the whole of fitSample(), so the share of zeros also varies from one bootstrap sample
    // to the next. out needs room for one number per probability and is left untouched on failure.
    const SampleFit fit = fitSample(std::move(values), distribution, series);
    if (!fit.ok())
        return false;
    for (size_t i = 0; i < probabilities.size(); ++i)
        out[i] = fit.quantile(probabilities[i]);
    return true;
}

} // namespace

// The same keys go into the CSV and are read back by distributionFromKey(), so a changed key
// changes both.
const char* distributionKey(Distribution distribution) {
    switch (distribution) {
    case Distribution::Gumbel:
        return "gumbel";
    case Distribution::Gev:
        return "gev";
    case Distribution::Lognormal:
        return "lognormal";
    case Distribution::Pearson3:
        return "pearson3";
    case Distribution::LogPearson3:
        return "logpearson3";
    case Distribution::Weibull:
        return "weibull";
    }
    return "";
}

std::optional<Distribution> distributionFromKey(const QString& key) {
    // A new distribution has to be added to this list too, or its key will not be recognised. The
    // match is exact, including case.
    for (const Distribution distribution :
         {Distribution::Gumbel, Distribution::Gev, Distribution::Lognormal, Distribution::Pearson3,
          Distribution::LogPearson3, Distribution::Weibull}) {
        if (key == QLatin1String(distributionKey(distribution)))
            return distribution;
    }
    return std::nullopt;
}

std::vector<Distribution> defaultDistributions(FrequencySeries series) {
    if (series == FrequencySeries::Maxima)
        return {Distribution::Gumbel, Distribution::Gev, Distribution::Lognormal, Distribution::Pearson3,
                Distribution::LogPearson3};
    return {Distribution::Weibull, Distribution::Lognormal, Distribution::Pearson3,
            Distribution::LogPearson3};
}

// Gumbel and GEV are refused for minima. Weibull suits maxima as well, though
// defaultDistributions() does not offer it there.
bool distributionSuits(Distribution distribution, FrequencySeries series) {
    return series == FrequencySeries::Maxima ||
           (distribution != Distribution::Gumbel && distribution != Distribution::Gev);
}

// A list given explicitly is returned as it is, without asking distributionSuits().
std::vector<Distribution> FrequencyOptions::fitted() const {
    return distributions.empty() ? defaultDistributions(series) : distributions;
}

double FrequencyOptions::nonExceedance(double returnPeriod) const {
    // A 100-year event is a high value among maxima, F = 0.99, but a low one among minima, F =
    // 0.01.
    return series == FrequencySeries::Maxima ? 1 - 1 / returnPeriod : 1 / returnPeriod;
}

AnnualSample annualSample(const std::vector<DayValue>& values, SeriesKind kind,
                          const FrequencyOptions& options) {
    FigureOptions figureOptions;
    figureOptions.yearStartMonth = options.yearStartMonth;
    figureOptions.minimumCoverage = options.minimumCoverage;
    figureOptions.lowWindowDays = options.days;
    AnnualSample sample;
    for (const PeriodFigures& period : yearFigures(values, kind, figureOptions)) {
        // A year is named after the calendar year in which it starts: one that starts in October
        // 2001 counts as 2001.
        const int year = QDate::fromJulianDay(period.start).year();
        const bool minima = options.series == FrequencySeries::Minima;
        const std::optional<double>& value = minima ? period.lowestWindowMean : period.maximum;
        const std::optional<int32_t>& day = minima ? period.lowestWindowEnd : period.maximumDay;
        // Years that are not complete are listed as excluded instead of entering the sample with a
        // figure from part of their days. Past this test the day is read unchecked, so
        // yearFigures() has to set it whenever it sets the value.
        if (!period.complete || !value) {
            sample.excludedYears.push_back(year);
            continue;
        }
        sample.values.push_back({year, *day, *value});
        // Adds 1 for a minimum of exactly 0. Such a year stays in sample.values; fitSample() takes
        // it out later.
        sample.zeroYears += minima && *value == 0;
    }
    return sample;
}

// Needs values in ascending order, at least three of them because of the divisor n - 2, and not
// all equal, or l2 is 0 and t3 is undefined. fitSample() sees to all three. For 1, 2, 6: b0 = 3,
// b1 = 7/3 and b2 = 2, so l1 = 3, l2 = 5/3, l3 = 1 and t3 = 0.6.
LMoments lMoments(const std::vector<double>& ascending) {
    const size_t n = ascending.size();
    double b0 = 0;
    double b1 = 0;
    double b2 = 0;
    for (size_t i = 0; i < n; ++i) {
        const double j = double(i + 1);
        b0 += ascending[i];
        b1 += (j - 1) / double(n - 1) * ascending[i];
        b2 += (j - 1) * (j - 2) / (double(n - 1) * double(n - 2)) * ascending[i];
    }
    b0 /= double(n);
    b1 /= double(n);
    b2 /= double(n);
    LMoments moments;
    moments.l1 = b0;
    moments.l2 = 2 * b1 - b0;
    moments.l3 = 6 * b2 - 6 * b1 + b0;
    moments.t3 = moments.l3 / moments.l2;
    return moments;
}

// The inverse of cdf(), meant for f between 0 and 1; at the ends it can be infinite.
double FittedDistribution::quantile(double f) const {
    switch (distribution) {
    case Distribution::Gumbel:
        return location - scale * std::log(-std::log(f));
    case Distribution::Gev:
        if (shape == 0)
            return location - scale * std::log(-std::log(f));
        // (1 - (-ln F)^k)/k
        return location - scale * std::expm1(shape * std::log(-std::log(f))) / shape;
    case Distribution::Lognormal:
        return std::exp(location + scale * normalQuantile(f));
    case Distribution::Pearson3:
        return pearson3Quantile(location, scale, shape, f);
    case Distribution::LogPearson3:
        return std::pow(10.0, pearson3Quantile(location, scale, shape, f));
    // log1p(-f) keeps its precision for the small f of long return periods among minima.
    case Distribution::Weibull:
        return scale * std::pow(-std::log1p(-f), 1 / shape);
    }
    return notANumber;
}

double FittedDistribution::cdf(double x) const {
    switch (distribution) {
    case Distribution::Gumbel:
        return std::exp(-std::exp(-(x - location) / scale));
    case Distribution::Gev: {
        if (shape == 0)
            return std::exp(-std::exp(-(x - location) / scale));
        // The bound lies at location + scale/shape. With location 50, scale 10 and shape 0.2 it is
        // 100, where z is exactly -1. Past it log1p(z) would have no value.
        const double z = -shape * (x - location) / scale;
        if (z <= -1) // beyond the bound: above it for k > 0, below it for k < 0
            return shape > 0 ? 1 : 0;
        return std::exp(-std::exp(std::log1p(z) / shape));
    }
    case Distribution::Lognormal:
        return x <= 0 ? 0 : normalCdf((std::log(x) - location) / scale);
    case Distribution::Pearson3:
        return pearson3Cdf(location, scale, shape, x);
    case Distribution::LogPearson3:
        return x <= 0 ? 0 : pearson3Cdf(location, scale, shape, std::log10(x));
    case Distribution::Weibull:
        return x <= 0 ? 0 : -std::expm1(-std::pow(x / scale, shape));
    }
    return notANumber;
}

// The zero years hold the lowest zeroShare of the probability, and the fit covers the rest,
// stretched to 0..1. With zeroShare 0.2, f = 0.1 gives 0, and f = 0.6 asks the fit for 0.4/0.8 =
// 0.5.
double SampleFit::quantile(double f) const {
    if (f <= zeroShare)
        return 0;
    return distribution.quantile(zeroShare == 0 ? f : (f - zeroShare) / (1 - zeroShare));
}

// The Kolmogorov-Smirnov distance between the fit and the values it was made from, without the
// zero years. It relies on fitted being sorted.
double SampleFit::ks() const {
    const double m = double(fitted.size());
    double distance = 0;
    for (size_t i = 0; i < fitted.size(); ++i) {
        const double f = distribution.cdf(fitted[i]);
        // The observed share jumps at each value, so both sides of the step are compared. For the
        // second of 4 values and f = 0.3 the distances are 0.5 - 0.3 = 0.2 and 0.3 - 0.25 = 0.05.
        distance = std::max({distance, double(i + 1) / m - f, f - double(i) / m});
    }
    return distance;
}

SampleFit fitSample(std::vector<double> values, Distribution distribution, FrequencySeries series) {
    SampleFit fit;
    // Counted before the zeros go, since zeroShare is their part of all years: 2 zeros among 10
    // values give 0.2. For maxima nothing is removed and the share is 0.
    const size_t n = values.size();
    if (series == FrequencySeries::Minima)
        values.erase(std::remove(values.begin(), values.end(), 0.0), values.end());
    if (n > 0)
        fit.zeroShare = double(n - values.size()) / double(n);
    if (values.size() < 3) {
        fit.failure = FitFailure::TooFewValues;
        return fit;
    }
    // Sorting comes before the next two checks, which read the smallest and largest value from the
    // ends, and before lMoments(), which needs the order.
    std::sort(values.begin(), values.end());
    if (needsPositive(distribution) && values.front() <= 0) {
        fit.failure = FitFailure::NotPositive;
        return fit;
    }
    if (values.front() == values.back()) {
        fit.failure = FitFailure::AllEqual;
        return fit;
    }
    fit.fitted = std::move(values);
    LMoments moments;
    if (distribution == Distribution::Lognormal || distribution == Distribution::LogPearson3) {
        // Logarithms rise with their values, so logs is in ascending order without another sort.
        std::vector<double> logs(fit.fitted.size());
        for (size_t i = 0; i < logs.size(); ++i)
            logs[i] =
                distribution == Distribution::Lognormal ? std::log(fit.fitted[i]) : std::log10(fit.fitted[i]);
        moments = lMoments(logs);
    } else {
        moments = lMoments(fit.fitted);
    }
    if (!fitMoments(distribution, moments, fit.distribution))
        fit.failure = FitFailure::OutOfRange;
    return fit;
}

std::vector<Interval> bootstrapIntervals(const std::vector<double>& values,
                                         const std::vector<Distribution>& distributions,
                                         const std::vector<double>& probabilities,
                                         const FrequencyOptions& options) {
    const size_t n = values.size();
    const size_t samples = size_t(std::max(0, options.samples));
    const size_t count = probabilities.size();
    // Per distribution, per probability, the refitted quantiles of the samples that fitted.
    std::vector<std::vector<std::vector<double>>> refitted(distributions.size(),
                                                           std::vector<std::vector<double>>(count));
    std::vector<Interval> intervals(distributions.size());
    // The seed fixes the sequence, so the same input and options give the same bounds again.
    std::mt19937_64 engine(options.seed);
    std::vector<double> sample(n);
    std::vector<double> quantiles(count);
    for (size_t s = 0; s < samples && n > 0; ++s) {
        // Draws n values with replacement. The standard fixes the output of mt19937_64 but not
        // that of its distributions, so the plain remainder keeps the draws alike between standard
        // libraries.
        for (size_t i = 0; i < n; ++i)
            sample[i] = values[size_t(engine() % n)];
        // Each distribution is refitted to the same sample. One that fails is counted and adds no
        // quantile, so the bounds rest on the samples that did fit.
        for (size_t d = 0; d < distributions.size(); ++d) {
            if (!sampleQuantiles(sample, distributions[d], options.series, probabilities, quantiles.data())) {
                ++intervals[d].failedSamples;
                continue;
            }
            for (size_t p = 0; p < count; ++p)
                refitted[d][p].push_back(quantiles[p]);
        }
    }
    // A level of 0.9 takes the quantiles at 0.05 and 0.95, leaving 5 % on either side. The
    // fallback is for direct calls; frequencyAnalysis() does not come here without a confidence.
    const double level = options.confidence.value_or(0.9);
    for (size_t d = 0; d < distributions.size(); ++d) {
        for (size_t p = 0; p < count; ++p) {
            std::vector<double>& ascending = refitted[d][p];
            std::sort(ascending.begin(), ascending.end());
            intervals[d].lower.push_back(typeSevenQuantile(ascending, (1 - level) / 2));
            intervals[d].upper.push_back(typeSevenQuantile(ascending, (1 + level) / 2));
        }
    }
    return intervals;
}

FrequencyResult frequencyAnalysis(const std::vector<DayValue>& values, SeriesKind kind,
                                  const FrequencyOptions& options) {
    return frequencyAnalysis(annualSample(values, kind, options), options);
}

FrequencyResult frequencyAnalysis(AnnualSample sample, const FrequencyOptions& options) {
    FrequencyResult result;
    result.sample = std::move(sample);
    std::vector<double> values;
    for (const AnnualValue& value : result.sample.values)
        values.push_back(value.value);
    std::vector<double> probabilities;
    for (const double period : options.returnPeriods)
        probabilities.push_back(options.nonExceedance(period));
    const std::vector<Distribution> distributions = options.fitted();
    // Zero years count towards minimumYears, while the minimum of three in fitSample() is counted
    // without them.
    const bool enough = int(values.size()) >= options.minimumYears;
    std::vector<Distribution> fittedOnes;
    for (const Distribution distribution : distributions) {
        DistributionResult entry;
        entry.distribution = distribution;
        if (!enough) {
            entry.fit.failure = FitFailure::TooFewYears;
        } else {
            entry.fit = fitSample(values, distribution, options.series);
        }
        if (entry.fit.ok()) {
            entry.ks = entry.fit.ks();
            for (size_t i = 0; i < probabilities.size(); ++i)
                entry.quantiles.push_back({options.returnPeriods[i],
                                           probabilities[i],
                                           entry.fit.quantile(probabilities[i]),
                                           {},
                                           {}});
            fittedOnes.push_back(distribution);
        }
        // A failed distribution is kept too, with its reason and no quantiles, so the results
        // follow the order of options.fitted().
        result.distributions.push_back(std::move(entry));
    }
    if (!options.confidence || fittedOnes.empty())
        return result;
    const std::vector<Interval> intervals = bootstrapIntervals(values, fittedOnes, probabilities, options);
    // intervals has entries just for the distributions that fitted, in the same order, so next
    // moves on only for those. If the second of three failed, intervals[1] belongs to the third.
    size_t next = 0;
    for (DistributionResult& entry : result.distributions) {
        if (!entry.fit.ok())
            continue;
        const Interval& interval = intervals[next++];
        entry.failedSamples = interval.failedSamples;
        for (size_t i = 0; i < entry.quantiles.size(); ++i) {
            // A bound that came out as NaN stays empty, and the CSV then shows an empty field.
            if (!std::isnan(interval.lower[i]))
                entry.quantiles[i].lower = interval.lower[i];
            if (!std::isnan(interval.upper[i]))
                entry.quantiles[i].upper = interval.upper[i];
        }
    }
    return result;
}

// Minima carry their window length, such as "minimum_7day" for 7 days.
QByteArray frequencySeriesName(const FrequencyOptions& options) {
    if (options.series == FrequencySeries::Maxima)
        return "maxima";
    return "minimum_" + QByteArray::number(options.days) + "day";
}

QString fitFailureText(FitFailure failure, const FrequencyOptions& options) {
    switch (failure) {
    case FitFailure::None:
        return {};
    case FitFailure::TooFewYears:
        return QStringLiteral("fewer than %1 annual values").arg(options.minimumYears);
    case FitFailure::TooFewValues:
        return options.series == FrequencySeries::Minima
                   ? QStringLiteral("fewer than 3 values besides the zero years")
                   : QStringLiteral("fewer than 3 values");
    case FitFailure::NotPositive:
        return QStringLiteral("needs values above 0");
    case FitFailure::AllEqual:
        return QStringLiteral("all values equal");
    case FitFailure::OutOfRange:
        return QStringLiteral("no fit for these L-moments");
    }
    return {};
}

QString failedSamplesText(int failedSamples, const FrequencyOptions& options) {
    if (failedSamples == 0)
        return {};
    return QStringLiteral("%1 of %2 bootstrap samples not fitted").arg(failedSamples).arg(options.samples);
}

// The columns have to keep the order in which appendFrequencyCsv() writes its fields.
QByteArray frequencyCsvHeader() {
    return "code,series,distribution,n,zero_years,return_period,non_exceedance,quantile,lower,upper,ks,"
           "note\n";
}

// Appends one row per return period for a distribution that fitted, and a single row with the
// reason for one that did not.
void appendFrequencyCsv(QByteArray& out, const QString& code, const FrequencyResult& result,
                        const FrequencyOptions& options) {
    QByteArray start = csvField(code).toUtf8() + ',' + frequencySeriesName(options) + ',';
    const QByteArray counts = ',' + QByteArray::number(qlonglong(result.sample.values.size())) + ',' +
                              QByteArray::number(result.sample.zeroYears) + ',';
    // The comma is written even without a value, so the later columns keep their place.
    const auto optional = [&](const std::optional<double>& value) {
        if (value)
            appendShortestNumber(out, *value);
        out += ',';
    };
    for (const DistributionResult& entry : result.distributions) {
        const QByteArray head = start + distributionKey(entry.distribution) + counts;
        if (!entry.fit.ok()) {
            // head ends with a comma, so these six leave return_period to ks empty and put the
            // reason under note.
            out += head + ",,,,,," + csvField(fitFailureText(entry.fit.failure, options)).toUtf8() + '\n';
            continue;
        }
        const QByteArray note = csvField(failedSamplesText(entry.failedSamples, options)).toUtf8();
        for (const FrequencyQuantile& quantile : entry.quantiles) {
            out += head;
            appendShortestNumber(out, quantile.returnPeriod);
            out += ',';
            appendShortestNumber(out, quantile.nonExceedance);
            out += ',';
            appendShortestNumber(out, quantile.value);
            out += ',';
            optional(quantile.lower);
            optional(quantile.upper);
            appendShortestNumber(out, entry.ks);
            out += ',' + note + '\n';
        }
    }
}
