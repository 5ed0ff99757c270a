/*
 * Turns a series name, options and paths into FrequencyOptions, then prints the design values of
 * each file as CSV rows. parse() settles maxima or minima first, because later checks depend on
 * it, and must succeed before execute() runs. execute() finds the files, gives each its kind,
 * refuses minima of rainfall and passes writeSeriesRows() a function that analyses one file. The
 * fitting itself is left to frequencyAnalysis().
 */
#include "FrequencyCommand.h"

#include "SeriesFileRun.h"
#include "StatsCommand.h"
#include "UsableCommand.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cmath>

namespace {

// Reads a comma-separated list into ascending periods without repeats: "100, 2,10,2" becomes 2,
// 10, 100. One bad or empty field refuses the whole list, and periods then holds just the fields
// read before it.
bool parseReturnPeriods(const QString& text, std::vector<double>& periods) {
    periods.clear();
    for (const QString& field : text.split(QLatin1Char(','))) {
        bool ok = false;
        const double period = field.trimmed().toDouble(&ok);
        if (!ok || !(period > 1) || !std::isfinite(period))
            return false;
        periods.push_back(period);
    }
    // std::unique removes only neighbouring repeats, so the sort has to come first.
    std::sort(periods.begin(), periods.end());
    periods.erase(std::unique(periods.begin(), periods.end()), periods.end());
    return !periods.empty();
}

} // namespace

const QCommandLineOption FrequencyCommand::DaysOption(
    QStringLiteral("days"),
    QStringLiteral("frequency minima: the days of the window whose lowest mean a year has (default 7)."),
    QStringLiteral("N"));
const QCommandLineOption FrequencyCommand::DistributionOption(
    QStringLiteral("dist"),
    QStringLiteral(
        "frequency: the distributions fitted, in this order: gumbel, gev (maxima only), lognormal, "
        "pearson3, logpearson3, weibull (default maxima gumbel,gev,lognormal,pearson3,logpearson3; "
        "minima weibull,lognormal,pearson3,logpearson3)."),
    QStringLiteral("LIST"));
const QCommandLineOption FrequencyCommand::ReturnPeriodsOption(
    QStringLiteral("return-periods"),
    QStringLiteral("frequency: the return periods in years, above 1 (default 2,5,10,25,50,100)."),
    QStringLiteral("LIST"));
const QCommandLineOption FrequencyCommand::ConfidenceOption(
    QStringLiteral("ci"),
    QStringLiteral("frequency: the level of the bootstrap intervals, such as 0.9 (default: no intervals)."),
    QStringLiteral("LEVEL"));
const QCommandLineOption FrequencyCommand::BootstrapOption(
    QStringLiteral("bootstrap"),
    QStringLiteral("frequency: the bootstrap samples of the intervals, 1 to 100000 (default 1000)."),
    QStringLiteral("N"));
const QCommandLineOption FrequencyCommand::SeedOption(
    QStringLiteral("seed"), QStringLiteral("frequency: the seed of the bootstrap's generator (default 1)."),
    QStringLiteral("N"));

QStringList FrequencyCommand::synopsis() const {
    return {QStringLiteral("frequency maxima|minima [--set rainfall|flow] [--days N] [--dist LIST]"),
            QStringLiteral("[--return-periods LIST] [--year-start MM] [--min-coverage X] [--min-years N]"),
            QStringLiteral("[--ci LEVEL] [--bootstrap N] [--seed N] FILE...|FOLDER")};
}

// By the formulas in this text, T = 10 means F = 0.9 for maxima and 0.1 for minima. With 4 zero
// years out of 20, p0 is 0.2: the minimum for T = 10 is then 0, since 0.1 <= 0.2, and the one for
// T = 2 is the fit's quantile at (0.5 - 0.2) / 0.8 = 0.375.
QString FrequencyCommand::description() const {
    return QStringLiteral(
        "  frequency    maxima|minima: design values of .srs files (a FOLDER: its .srs files) as CSV:\n"
        "               distributions fitted by L-moments to each file's annual values, their\n"
        "               quantiles at return periods. Annual values of the years stats counts\n"
        "               (--year-start, --min-coverage): maxima, each year's largest value (stats\n"
        "               maxima); minima (flow only), its smallest mean of --days N (default 7)\n"
        "               consecutive days with a value among the windows ending in it (stats low7).\n"
        "               Columns code,series,distribution,n,zero_years,return_period,non_exceedance,\n"
        "               quantile,lower,upper,ks,note; a row per file, distribution (--dist, in its\n"
        "               order) and return period (--return-periods, ascending). series is maxima or\n"
        "               minimum_Nday; n the annual values; zero_years the minima equal to 0, left\n"
        "               out of the fit (quantile 0 where F <= their share p0, else the fit's at\n"
        "               (F - p0)/(1 - p0)); non_exceedance F = 1 - 1/T (maxima) or 1/T (minima);\n"
        "               lower, upper the --ci LEVEL interval of --bootstrap N samples refitted\n"
        "               (generator seeded with --seed), empty without --ci; ks the Kolmogorov-\n"
        "               Smirnov distance of the fit. A distribution not fitted (fewer than\n"
        "               --min-years N values, default 10; fewer than 3 besides the zero years; a\n"
        "               value <= 0 for lognormal, logpearson3 and weibull; all values equal) has\n"
        "               one row, note saying why. minima of rainfall, and gumbel or gev for minima,\n"
        "               are usage errors.\n");
}

QString FrequencyCommand::columns() const {
    return QStringLiteral(
        "  CSV, a header line, then a row per file, distribution and return period:\n"
        "    "
        "code,series,distribution,n,zero_years,return_period,non_exceedance,quantile,lower,upper,ks,note\n"
        "  A distribution not fitted has one row, return_period to ks empty and note saying why.\n");
}

QList<QCommandLineOption> FrequencyCommand::options() const {
    return {SetOption,
            DaysOption,
            DistributionOption,
            ReturnPeriodsOption,
            StatsCommand::YearStartOption,
            StatsCommand::MinimumCoverageOption,
            UsableCommand::MinYearsOption,
            ConfidenceOption,
            BootstrapOption,
            SeedOption};
}

// The first argument is the series and the rest are paths. Returns an empty string when all is
// good, else the first problem found; options set before that problem stay set, so execute() must
// not follow a refusal.
QString FrequencyCommand::parse(const QCommandLineParser& parser, const QStringList& arguments) {
    QStringList positional = arguments;
    if (positional.isEmpty())
        return QStringLiteral("frequency needs a series: maxima or minima");
    const QString series = positional.takeFirst();
    if (series == QLatin1String("maxima"))
        m_options.series = FrequencySeries::Maxima;
    else if (series == QLatin1String("minima"))
        m_options.series = FrequencySeries::Minima;
    else
        return QStringLiteral("frequency series are maxima and minima, not '%1'").arg(series);
    if (positional.isEmpty())
        return QStringLiteral("frequency %1 needs .srs files or a folder").arg(series);
    m_paths = positional;
    if (parser.isSet(DaysOption)) {
        // The window length shapes only the minima, so --days with maxima is refused rather than
        // ignored.
        if (m_options.series != FrequencySeries::Minima)
            return QStringLiteral("only frequency minima takes --days");
        bool ok = false;
        m_options.days = parser.value(DaysOption).toInt(&ok);
        if (!ok || m_options.days < 1 || m_options.days > 365)
            return QStringLiteral("--days takes a whole number of days from 1 to 365");
    }
    if (parser.isSet(DistributionOption)) {
        // Cleared so that the list given replaces the defaults instead of adding to them.
        m_options.distributions.clear();
        for (const QString& field : parser.value(DistributionOption).split(QLatin1Char(','))) {
            const std::optional<Distribution> distribution = distributionFromKey(field.trimmed());
            if (!distribution)
                return QStringLiteral("--dist takes gumbel, gev, lognormal, pearson3, logpearson3 and "
                                      "weibull, not '%1'")
                    .arg(field.trimmed());
            // Tested against the series set above, so gumbel or gev asked of minima fails here,
            // before a file is opened.
            if (!distributionSuits(*distribution, m_options.series))
                return QStringLiteral("%1 is for maxima, not minima").arg(field.trimmed());
            // A repeated name is dropped and the first keeps its place: "gumbel,gev,gumbel" gives
            // gumbel, gev. The list is not sorted, as the rows come in the order typed.
            if (std::find(m_options.distributions.begin(), m_options.distributions.end(), *distribution) ==
                m_options.distributions.end())
                m_options.distributions.push_back(*distribution);
        }
    }
    // The first test matters: parseReturnPeriods() clears its target, so calling it without the
    // option would lose the default periods.
    if (parser.isSet(ReturnPeriodsOption) &&
        !parseReturnPeriods(parser.value(ReturnPeriodsOption), m_options.returnPeriods))
        return QStringLiteral("--return-periods takes years above 1 separated by commas, such as 10,100");
    const QString counted =
        StatsCommand::parseYearsCounted(parser, m_options.yearStartMonth, m_options.minimumCoverage);
    if (!counted.isEmpty())
        return counted;
    if (parser.isSet(UsableCommand::MinYearsOption)) {
        bool ok = false;
        m_options.minimumYears = parser.value(UsableCommand::MinYearsOption).toInt(&ok);
        // 0 is allowed, but the help text still asks for 3 values besides the zero years before a
        // distribution is fitted.
        if (!ok || m_options.minimumYears < 0 || m_options.minimumYears > 9999)
            return QStringLiteral("--min-years takes a whole number of years from 0 to 9999");
    }
    if (parser.isSet(ConfidenceOption)) {
        bool ok = false;
        const double level = parser.value(ConfidenceOption).toDouble(&ok);
        // The ends 0 and 1 are excluded, "90" is refused rather than read as a percentage, and the
        // negated form catches "nan" as well.
        if (!ok || !(level > 0 && level < 1))
            return QStringLiteral("--ci takes a level between 0 and 1, such as 0.9");
        m_options.confidence = level;
    }
    if (parser.isSet(BootstrapOption)) {
        // The samples serve only the intervals, which exist only with --ci. Refusing the option
        // alone shows the user that it would have had no effect; --seed below follows the same
        // rule.
        if (!parser.isSet(ConfidenceOption))
            return QStringLiteral("--bootstrap goes with --ci");
        bool ok = false;
        m_options.samples = parser.value(BootstrapOption).toInt(&ok);
        if (!ok || m_options.samples < 1 || m_options.samples > 100000)
            return QStringLiteral("--bootstrap takes a whole number of samples from 1 to 100000");
    }
    if (parser.isSet(SeedOption)) {
        if (!parser.isSet(ConfidenceOption))
            return QStringLiteral("--seed goes with --ci");
        bool ok = false;
        // Read as an unsigned 64-bit number, since toInt() would refuse most of the range the
        // message promises.
        m_options.seed = parser.value(SeedOption).toULongLong(&ok);
        if (!ok)
            return QStringLiteral("--seed takes a whole number from 0 to 18446744073709551615");
    }
    return {};
}

int FrequencyCommand::execute() {
    bool missing = false;
    // A path problem found here does not end the run; missing carries it to writeSeriesRows().
    std::vector<KindedFile> files = seriesFilesOf(m_paths, missing);
    // Has to come before the rainfall check and the analysis, which both rely on the kind of each
    // file.
    setSeriesKinds(files, m_common.set);
    if (m_options.series == FrequencySeries::Minima) {
        // One rainfall file refuses the whole run, before the header is handed on, so no partial
        // table precedes the usage error.
        if (const KindedFile* rainfall = firstRainfallFile(files))
            return seriesUsageError(QStringLiteral("minima are for flow series; %1 is rainfall (--set flow, "
                                                   "or its folder's orvalis-downloads.json, says otherwise)")
                                        .arg(rainfall->path));
    }
    // The function turns one file into its block of rows. With the default maxima options that is
    // 5 distributions by 6 return periods, 30 rows, less where a distribution is not fitted and
    // has a single row.
    return writeSeriesRows(
        files, frequencyCsvHeader(), missing, [&](const KindedFile& file, const SeriesFile& series) {
            QByteArray rows;
            appendFrequencyCsv(rows, series.stationCode,
                               frequencyAnalysis(series.values, file.kind, m_options), m_options);
            return rows;
        });
}
