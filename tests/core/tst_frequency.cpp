// Design values on small samples. The expected quantiles and ks were computed apart from this
// program, with Python 3 and scipy 1.10 (Debian's python3-scipy): the L-moments from numpy sums as
// defined, then scipy.stats.gumbel_r(loc=ξ, scale=α), genextreme(c=k, loc=ξ, scale=α),
// lognorm(s=σ, scale=exp(μ)), pearson3(skew=γ, loc=μ, scale=σ) (for logpearson3 10 ** its ppf of
// log10 x), weibull_min(c=k, scale=scale) with those parameters (Γ from scipy.special.gamma,
// Γ(α)/Γ(α + ½) as 1/scipy.special.poch(α, ½)); ks as max(i/m - cdf(xᵢ), cdf(xᵢ) - (i - 1)/m) of
// scipy's cdf. bench/frequency_python.py is that script.
#include "figures/SeriesFigures.h"
#include "frequency/FrequencyAnalysis.h"

#include <QtTest>

#include <cmath>

namespace {

// Gives the values consecutive years from 1990 and a day of 0. The zero years have to be counted
// here because frequencyAnalysis is handed the finished sample, without the annualSample step that
// starts from daily values.
AnnualSample sampleOf(const QVector<double>& values) {
    AnnualSample sample;
    int year = 1990;
    for (const double value : values) {
        sample.values.push_back({year++, 0, value});
        sample.zeroYears += value == 0;
    }
    return sample;
}

// Daily values from `first` to `last`; `value` gives each day's.
std::vector<DayValue> daily(const QDate& first, const QDate& last,
                            const std::function<double(QDate)>& value) {
    // Both end dates are included, and the days come out in ascending order as Julian day numbers.
    // A last day before the first gives an empty list.
    std::vector<DayValue> values;
    for (QDate day = first; day <= last; day = day.addDays(1))
        values.push_back({int32_t(day.toJulianDay()), value(day)});
    return values;
}

// The tolerance is relative above 1 and absolute below: about 2.5e-7 for 254.55, but 1e-9 for an
// expected 0 or a ks of 0.08. A NaN compares as false and so fails.
bool near(double actual, double expected) {
    return std::fabs(actual - expected) <= 1e-9 * std::max(1.0, std::fabs(expected));
}

// Positive skew (τ3 0.205), negative skew (τ3 -0.4995, the GEV's upper bound below its largest
// value), and low flows with 2 zero years of 12 (p0 = 1/6).
const QVector<double> floods = {112, 85, 143, 97, 201, 130, 76, 158, 119, 94, 176, 105};
const QVector<double> skewedLow = {50, 48, 47, 45, 49, 30, 46, 44, 48, 35, 47, 49};
const QVector<double> lowFlows = {3.2, 0, 2.5, 4.1, 1.8, 0, 2.9, 3.6, 2.2, 5.0, 1.5, 2.7};

} // namespace

Q_DECLARE_METATYPE(Distribution)
Q_DECLARE_METATYPE(FrequencySeries)

class TestFrequency : public QObject {
    Q_OBJECT

private slots:
    void quantiles_data();
    void quantiles();
    void notFitted_data();
    void notFitted();
    void hydrologicalYear();
    void minimaAreLowWindows();
    void intervalsRepeatWithTheirSeed();
    void failedSamplesAreCounted();
};

// The expected list has one quantile for each return period, in the same order, and ks is the
// value for the whole fit.
void TestFrequency::quantiles_data() {
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<FrequencySeries>("series");
    QTest::addColumn<Distribution>("distribution");
    QTest::addColumn<QVector<double>>("returnPeriods");
    QTest::addColumn<QVector<double>>("expected");
    QTest::addColumn<double>("ks");
    const auto maxima = FrequencySeries::Maxima;
    const auto minima = FrequencySeries::Minima;
    // For maxima a return period T stands for the non-exceedance 1 - 1/T, so these are the
    // quantiles at 0.9 and 0.99.
    const QVector<double> tenAndHundred = {10, 100};
    QTest::newRow("gumbel") << floods << maxima << Distribution::Gumbel << tenAndHundred
                            << QVector<double>{178.68565021345353, 254.55015946103222} << 0.07926917369307902;
    QTest::newRow("gev") << floods << maxima << Distribution::Gev << tenAndHundred
                         << QVector<double>{178.5668780915029, 265.359167804868} << 0.07470141210613557;
    QTest::newRow("lognormal") << floods << maxima << Distribution::Lognormal << tenAndHundred
                               << QVector<double>{179.28640953620481, 249.39398462755668}
                               << 0.08967422630310629;
    QTest::newRow("pearson3") << floods << maxima << Distribution::Pearson3 << tenAndHundred
                              << QVector<double>{180.42386256539766, 256.7774791120387}
                              << 0.08252902361105274;
    QTest::newRow("logpearson3") << floods << maxima << Distribution::LogPearson3 << tenAndHundred
                                 << QVector<double>{182.1061257834863, 279.5059389612557}
                                 << 0.06683400765672187;
    QTest::newRow("gumbel, negative skew")
        << skewedLow << maxima << Distribution::Gumbel << tenAndHundred
        << QVector<double>{52.18459649711407, 62.50874433649342} << 0.34059987111314416;
    // The largest value, 50, lies above the fitted upper bound, as the 100-year quantile of 49.71
    // hints. The distribution function has to be 1 there and not a NaN, or ks would be lost.
    QTest::newRow("gev beyond its upper bound")
        << skewedLow << maxima << Distribution::Gev << tenAndHundred
        << QVector<double>{49.55008191426033, 49.70676025287332} << 0.17793399624106987;
    // With negative skew this distribution too is bounded above, so its two quantiles lie close
    // together.
    QTest::newRow("pearson3, negative skew")
        << skewedLow << maxima << Distribution::Pearson3 << tenAndHundred
        << QVector<double>{49.35059351300458, 49.38543367570828} << 0.2067138957293727;
    // F = 1/10 lies below p0 = 1/6: 0; F = 1/5 above it: the fit's quantile at 0.04.
    const QVector<double> tenAndFive = {5, 10};
    // The zero years are taken out of the probability first: (1/5 - 1/6) / (1 - 1/6) = 0.04, the
    // point at which the fit to the ten other values is read. At 1/10 the same sum would be
    // negative, so the answer is 0.
    QTest::newRow("weibull, zero years") << lowFlows << minima << Distribution::Weibull << tenAndFive
                                         << QVector<double>{1.087422561420084, 0} << 0.10453806897542905;
    QTest::newRow("lognormal, zero years") << lowFlows << minima << Distribution::Lognormal << tenAndFive
                                           << QVector<double>{1.4005745717388383, 0} << 0.09349484415619047;
    QTest::newRow("pearson3, zero years") << lowFlows << minima << Distribution::Pearson3 << tenAndFive
                                          << QVector<double>{1.3260202451108616, 0} << 0.09463902503247718;
    QTest::newRow("logpearson3, zero years") << lowFlows << minima << Distribution::LogPearson3 << tenAndFive
                                             << QVector<double>{1.3613918346611027, 0} << 0.08124393120284373;
}

void TestFrequency::quantiles() {
    QFETCH(QVector<double>, values);
    QFETCH(FrequencySeries, series);
    QFETCH(Distribution, distribution);
    QFETCH(QVector<double>, returnPeriods);
    QFETCH(QVector<double>, expected);
    QFETCH(double, ks);
    FrequencyOptions options;
    options.series = series;
    options.distributions = {distribution};
    options.returnPeriods.assign(returnPeriods.begin(), returnPeriods.end());
    const FrequencyResult result = frequencyAnalysis(sampleOf(values), options);
    // Checked before front(), which needs a list that is not empty.
    QCOMPARE(result.distributions.size(), size_t(1));
    const DistributionResult& fitted = result.distributions.front();
    QVERIFY(fitted.fit.ok());
    // The minima rows all use lowFlows with its two zeros; the maxima rows have samples without a
    // zero.
    QCOMPARE(result.sample.zeroYears, series == FrequencySeries::Minima ? 2 : 0);
    QCOMPARE(fitted.quantiles.size(), size_t(expected.size()));
    for (int i = 0; i < expected.size(); ++i) {
        // Seventeen digits are enough to tell two doubles apart, so a failure message shows the
        // full difference.
        QVERIFY2(near(fitted.quantiles[size_t(i)].value, expected[i]),
                 qPrintable(QStringLiteral("T %1: %2, not %3")
                                .arg(returnPeriods[i])
                                .arg(fitted.quantiles[size_t(i)].value, 0, 'g', 17)
                                .arg(expected[i], 0, 'g', 17)));
        QCOMPARE(fitted.quantiles[size_t(i)].nonExceedance, options.nonExceedance(returnPeriods[i]));
        // No confidence is set, so the quantiles must come without interval bounds.
        QVERIFY(!fitted.quantiles[size_t(i)].lower && !fitted.quantiles[size_t(i)].upper);
    }
    QVERIFY2(near(fitted.ks, ks), qPrintable(QString::number(fitted.ks, 'g', 17)));
}

void TestFrequency::notFitted_data() {
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<FrequencySeries>("series");
    QTest::addColumn<Distribution>("distribution");
    QTest::addColumn<QString>("note");
    // One value short of the ten that a fit needs.
    const QVector<double> nine = floods.mid(0, 9);
    QVector<double> withZero = floods;
    withZero[3] = 0;
    QVector<double> negative = lowFlows;
    // Takes the place of 1.8, so the two zero years stay and a value below 0 joins them.
    negative[4] = -0.5;
    const auto maxima = FrequencySeries::Maxima;
    const auto minima = FrequencySeries::Minima;
    QTest::newRow("9 years") << nine << maxima << Distribution::Gumbel << "fewer than 10 annual values";
    QTest::newRow("a dry year, lognormal")
        << withZero << maxima << Distribution::Lognormal << "needs values above 0";
    QTest::newRow("a dry year, logpearson3")
        << withZero << maxima << Distribution::LogPearson3 << "needs values above 0";
    QTest::newRow("a negative low flow, weibull")
        << negative << minima << Distribution::Weibull << "needs values above 0";
    QTest::newRow("all equal") << QVector<double>(12, 4.5) << maxima << Distribution::Gev
                               << "all values equal";
    // Twelve years pass the limit of ten, but only two values are left once the ten zero years are
    // set aside. A fit to the others needs three.
    QTest::newRow("zero years but 2")
        << QVector<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.5, 2} << minima << Distribution::Pearson3
        << "fewer than 3 values besides the zero years";
    // Pearson III and Gumbel take a value of 0.
    QTest::newRow("a dry year, gumbel") << withZero << maxima << Distribution::Gumbel << "";
    QTest::newRow("a dry year, pearson3") << withZero << maxima << Distribution::Pearson3 << "";
}

void TestFrequency::notFitted() {
    QFETCH(QVector<double>, values);
    QFETCH(FrequencySeries, series);
    QFETCH(Distribution, distribution);
    QFETCH(QString, note);
    FrequencyOptions options;
    options.series = series;
    options.distributions = {distribution};
    const FrequencyResult result = frequencyAnalysis(sampleOf(values), options);
    const DistributionResult& entry = result.distributions.front();
    QCOMPARE(fitFailureText(entry.fit.failure, options), note);
    // A failed fit has no quantiles at all; a good one, marked by an empty note, has one for each
    // default return period.
    QCOMPARE(entry.quantiles.size(), note.isEmpty() ? options.returnPeriods.size() : size_t(0));
    if (note.isEmpty())
        return;
    // One row, with n and the zero years, empty to ks and the note.
    QByteArray csv;
    appendFrequencyCsv(csv, QStringLiteral("X"), result, options);
    // The count is that of the whole sample, zero years included: the row with ten zeros and two
    // values gives 12, then 10.
    QCOMPARE(csv, "X," + frequencySeriesName(options) + ',' + distributionKey(distribution) + ',' +
                      QByteArray::number(values.size()) + ',' + QByteArray::number(result.sample.zeroYears) +
                      ",,,,,,," + note.toUtf8() + '\n');
}

// Years from October: the wet season's peak of January 2001 belongs to the year 2000.
void TestFrequency::hydrologicalYear() {
    // Three whole years from October to September. Ordinary days have their day of the month as
    // value, at most 31, so the three peaks stand out.
    const auto values = daily(QDate(2000, 10, 1), QDate(2003, 9, 30), [](const QDate& day) {
        if (day == QDate(2001, 1, 15))
            return 90.0;
        if (day == QDate(2002, 2, 1))
            return 70.0;
        if (day == QDate(2002, 11, 3))
            return 80.0;
        return double(day.day());
    });
    FrequencyOptions options;
    options.yearStartMonth = 10;
    AnnualSample sample = annualSample(values, SeriesKind::Rainfall, options);
    QCOMPARE(sample.values.size(), size_t(3));
    QCOMPARE(sample.values[0].year, 2000);
    QCOMPARE(sample.values[0].value, 90.0);
    // 1 February 2002 lies in the year that began in October 2001, and 3 November 2002 in the one
    // that began in October 2002, so each year holds one peak.
    QCOMPARE(sample.values[1].value, 70.0);
    QCOMPARE(sample.values[2].value, 80.0);
    QCOMPARE(QDate::fromJulianDay(sample.values[2].day), QDate(2002, 11, 3));
    QVERIFY(sample.excludedYears.empty());
    // Calendar years: 2000 (92 days) and 2003 (273 days) fall under the coverage.
    options.yearStartMonth = 1;
    sample = annualSample(values, SeriesKind::Rainfall, options);
    QCOMPARE(sample.excludedYears, (std::vector<int>{2000, 2003}));
    QCOMPARE(sample.values.size(), size_t(2));
    // By calendar years the 70 of February 2002 and the 80 of November 2002 fall in the same year.
    // The larger one counts and the 70 disappears from the sample.
    QCOMPARE(sample.values[0].value, 90.0);
    QCOMPARE(sample.values[1].value, 80.0);
}

// The 7-day minima are stats low7's; other windows the same way. A year without a full window
// gives no value.
void TestFrequency::minimaAreLowWindows() {
    // The wave stays between 5 and 15, so no year is a zero year, and adding the month in 2002
    // sets that year apart from the others.
    auto values = daily(QDate(2001, 1, 1), QDate(2003, 12, 31), [](const QDate& day) {
        return 10.0 + std::sin(day.dayOfYear() / 20.0) * 5 + (day.year() == 2002 ? day.month() : 0);
    });
    // 2003: a value every other day from March on, no 3 days in a row there.
    values.erase(std::remove_if(values.begin(), values.end(),
                                [](const DayValue& v) {
                                    // Dropping the odd Julian days leaves the 59 days before March
                                    // and 153 of the 306 after, 212 of 365 or 58 %. That is enough
                                    // for the coverage of 0.5 used first and too little for the
                                    // 0.9 used later. The order of the days is kept, as remove_if
                                    // does not shuffle what stays.
                                    return v.date().year() == 2003 && v.date().month() >= 3 && v.day % 2;
                                }),
                 values.end());
    FrequencyOptions options;
    options.series = FrequencySeries::Minima;
    options.minimumCoverage = 0.5;
    // Even the 30-day window fits into 2003, because January and February are whole.
    for (const int days : {1, 3, 7, 30}) {
        options.days = days;
        FigureOptions figureOptions;
        // Both sides need the same coverage and window length, or they would choose from different
        // years and windows.
        figureOptions.minimumCoverage = 0.5;
        figureOptions.lowWindowDays = days;
        const std::vector<PeriodFigures> years = yearFigures(values, SeriesKind::Flow, figureOptions);
        const AnnualSample sample = annualSample(values, SeriesKind::Flow, options);
        QCOMPARE(sample.values.size(), size_t(3));
        for (size_t i = 0; i < 3; ++i) {
            // No year is excluded at this coverage, so the same index means the same year in both
            // lists. The day of a sample value is the last day of its window.
            QCOMPARE(sample.values[i].value, *years[i].lowestWindowMean);
            QCOMPARE(sample.values[i].day, *years[i].lowestWindowEnd);
        }
    }
    options.days = 7;
    options.minimumCoverage = 0.9;
    QCOMPARE(annualSample(values, SeriesKind::Flow, options).excludedYears, std::vector<int>{2003});
    // The 1-day minimum is the year's smallest value.
    options.days = 1;
    const AnnualSample ones = annualSample(values, SeriesKind::Flow, options);
    // Starts above each value in the data, so the first day of 2001 replaces it.
    double smallest = 1e300;
    for (const DayValue& v : values)
        if (v.date().year() == 2001)
            smallest = std::min(smallest, v.value);
    QCOMPARE(ones.values[0].value, smallest);
}

void TestFrequency::intervalsRepeatWithTheirSeed() {
    FrequencyOptions options;
    // Setting a confidence is what turns the bootstrap intervals on; 300 samples keep the test
    // quick.
    options.confidence = 0.9;
    options.samples = 300;
    // Captures the options by reference and so leaves its seed in them. After run(2) the seed is
    // 2, which is why it is set back to 1 below.
    const auto run = [&](uint64_t seed) {
        options.seed = seed;
        QByteArray csv;
        appendFrequencyCsv(csv, QStringLiteral("F"), frequencyAnalysis(sampleOf(floods), options), options);
        return csv;
    };
    // The whole CSV text is compared, so each printed bound has to repeat and not just one of
    // them.
    const QByteArray first = run(1);
    QCOMPARE(run(1), first);
    QVERIFY(run(2) != first);
    // Every row has its interval around the quantile's neighbourhood, and the fitted numbers stay.
    FrequencyOptions without = options;
    without.confidence.reset();
    const FrequencyResult plain = frequencyAnalysis(sampleOf(floods), without);
    options.seed = 1;
    const FrequencyResult withIntervals = frequencyAnalysis(sampleOf(floods), options);
    for (size_t d = 0; d < plain.distributions.size(); ++d) {
        for (size_t i = 0; i < plain.distributions[d].quantiles.size(); ++i) {
            const FrequencyQuantile& q = withIntervals.distributions[d].quantiles[i];
            // The intervals come on top of the fit: the quantile itself must not move when samples
            // are drawn.
            QCOMPARE(q.value, plain.distributions[d].quantiles[i].value);
            QVERIFY(q.lower && q.upper);
            QVERIFY(*q.lower < *q.upper);
            // Loose on purpose, since a bootstrap interval need not hold the fitted value: for 180
            // the lower bound must be under 216 and the upper over 144.
            QVERIFY(*q.lower < q.value * 1.2 && *q.upper > q.value * 0.8);
        }
    }
    // The interval of one distribution does not depend on the others asked with it.
    FrequencyOptions one = options;
    one.distributions = {Distribution::Pearson3};
    const FrequencyResult alone = frequencyAnalysis(sampleOf(floods), one);
    // Index 3 is Pearson3 in the default list of distributions and index 2 the third default
    // return period; a change to either default has to be followed here. The draws for one
    // distribution must not shift with the number fitted before it.
    QCOMPARE(*alone.distributions[0].quantiles[2].lower, *withIntervals.distributions[3].quantiles[2].lower);
    QCOMPARE(*alone.distributions[0].quantiles[2].upper, *withIntervals.distributions[3].quantiles[2].upper);
}

// Drawn from eleven equal values and one other, some samples hold one value only.
void TestFrequency::failedSamplesAreCounted() {
    // Resampling 12 values misses the single 6 with a chance of (11/12)^12 = 0.352. Such a sample
    // has all values equal and cannot be fitted.
    QVector<double> values(11, 5);
    values << 6;
    FrequencyOptions options;
    options.confidence = 0.9;
    options.distributions = {Distribution::Gumbel};
    const FrequencyResult result = frequencyAnalysis(sampleOf(values), options);
    // Of the 1000 default samples about 352 should fail, with a standard deviation near 15, so the
    // limits of 250 and 450 lie more than six deviations away. A change of random numbers will
    // hardly break the test.
    const int failed = result.distributions[0].failedSamples;
    // (11/12)^12 of the samples, about 35 %.
    QVERIFY2(failed > 250 && failed < 450, qPrintable(QString::number(failed)));
    QCOMPARE(failedSamplesText(failed, options),
             QStringLiteral("%1 of 1000 bootstrap samples not fitted").arg(failed));
    QByteArray csv;
    appendFrequencyCsv(csv, QStringLiteral("F"), result, options);
    // One line for each of the six default return periods and no header line. Each of them ends
    // with the note on the failed samples, though the fit itself succeeded.
    QCOMPARE(csv.count('\n'), 6);
    QCOMPARE(csv.count("," + QByteArray::number(failed) + " of 1000 bootstrap samples not fitted\n"), 6);
}

QTEST_GUILESS_MAIN(TestFrequency)
#include "tst_frequency.moc"
