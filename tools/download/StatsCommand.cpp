/*
 * Checks the arguments of the stats command and writes the chosen figures of a list of series
 * files as one CSV. Parsing fills the figure, the paths and the figure options, and returns the
 * text of the first usage error or an empty string. Executing then expands the paths to files,
 * gives each its kind, and refuses combinations that cannot share one set of columns before any
 * row is written. The rows themselves come from a callback that is handed each file with its
 * series. The year start and coverage checks are static, so that other commands can apply the same
 * limits.
 */
#include "StatsCommand.h"

#include "SeriesFileRun.h"

#include <QCommandLineParser>

#include <algorithm>

namespace {

// Gives the kind's key from its info table, used to name the kind in the message about mixed
// files.
QString kindName(SeriesKind kind) {
    return QString::fromLatin1(seriesKindInfo(kind).key);
}

// The match is exact and case-sensitive, so "Monthly" is refused. On false, figure keeps its
// earlier value.
bool parseFigureKind(const QString& name, FigureKind& figure) {
    static const std::pair<const char*, FigureKind> names[] = {{"monthly", FigureKind::Monthly},
                                                               {"annual", FigureKind::Annual},
                                                               {"maxima", FigureKind::Maxima},
                                                               {"low7", FigureKind::Low7},
                                                               {"duration", FigureKind::Duration}};
    for (const auto& [text, kind] : names) {
        if (name == QLatin1String(text)) {
            figure = kind;
            return true;
        }
    }
    return false;
}

// One bad field refuses the whole list. Spaces around a number are allowed, so "50, 90" gives 50
// and 90, but "50,,90" fails on its empty field. Order and duplicates are kept. On false, percents
// may already hold the fields before the bad one, so the caller must not use it.
bool parsePercents(const QString& text, std::vector<double>& percents) {
    percents.clear();
    for (const QString& field : text.split(QLatin1Char(','))) {
        bool ok = false;
        const double percent = field.trimmed().toDouble(&ok);
        // Written as a negated range so that NaN is refused too: each comparison with it is false,
        // and the plain form percent < 0 || percent > 100 would let it through.
        if (!ok || !(percent >= 0 && percent <= 100))
            return false;
        percents.push_back(percent);
    }
    return !percents.empty();
}

} // namespace

const QCommandLineOption StatsCommand::YearStartOption(
    QStringLiteral("year-start"),
    QStringLiteral("stats, frequency, doublemass: the month a year starts in, 1 (default) to 12."),
    QStringLiteral("MM"));
const QCommandLineOption StatsCommand::MinimumCoverageOption(
    QStringLiteral("min-coverage"),
    QStringLiteral(
        "stats, frequency, doublemass: the share of days with a value from which a period is complete, 0 "
        "to 1 (default 0.9)."),
    QStringLiteral("X"));
const QCommandLineOption StatsCommand::PercentOption(
    QStringLiteral("percent"),
    QStringLiteral(
        "stats duration: the percentages of time exceeded (default 1,5,10,20,30,40,50,60,70,80,90,95,99)."),
    QStringLiteral("LIST"));

// Returns an empty string when all is well. An option that is not set leaves its argument
// untouched, so the caller's defaults stay in force; after an error the argument may hold the
// refused value.
QString StatsCommand::parseYearsCounted(const QCommandLineParser& parser, int& yearStartMonth,
                                        double& minimumCoverage) {
    if (parser.isSet(YearStartOption)) {
        bool ok = false;
        yearStartMonth = parser.value(YearStartOption).toInt(&ok);
        // toInt() takes whole numbers only, so "3.5" or "March" fails through ok, and 0 or 13
        // through the range.
        if (!ok || yearStartMonth < 1 || yearStartMonth > 12)
            return QStringLiteral("--year-start takes a month from 1 to 12");
    }
    if (parser.isSet(MinimumCoverageOption)) {
        bool ok = false;
        minimumCoverage = parser.value(MinimumCoverageOption).toDouble(&ok);
        // Negated for the same reason as in parsePercents(): NaN must not pass as a share. Both
        // ends count, so 0 and 1 are accepted.
        if (!ok || !(minimumCoverage >= 0 && minimumCoverage <= 1))
            return QStringLiteral("--min-coverage takes a share from 0 to 1, such as 0.9");
    }
    return {};
}

QStringList StatsCommand::synopsis() const {
    return {QStringLiteral("stats monthly|annual|maxima|low7|duration [--set rainfall|flow]"),
            QStringLiteral("[--year-start MM] [--min-coverage X] [--from YYYY] [--to YYYY]"),
            QStringLiteral("[--percent LIST] FILE...|FOLDER")};
}

QString StatsCommand::description() const {
    // The duration formula with numbers: for the values 10, 20, 30, 40, 50 and p = 10, h is 4 x
    // 0.9 = 3.6, so the result is 40 + 0.6 x (50 - 40) = 46. The defaults named here are plain
    // text and must be changed together with the code that sets them.
    return QStringLiteral(
        "  stats FIGURE the figures of .srs files (a FOLDER: its .srs files, by name) as CSV on stdout:\n"
        "               a header line, then one row per file and period (or percent). Periods are\n"
        "               calendar months, or years from the 1st of month --year-start MM (default 1) to\n"
        "               the day before the 1st of MM a year later; a file's run from the one holding its\n"
        "               first day to the one holding its last, kept when they start in the years --from\n"
        "               YYYY to --to YYYY. A period's row has start and end (its first and last day,\n"
        "               ISO), days (with a value), coverage (days / days in the period, 4 decimals) and\n"
        "               complete (1 when coverage >= --min-coverage, default 0.9, else 0); a period\n"
        "               without values has empty figures. FIGURE and its further columns:\n"
        "               monthly, annual: rainfall total (sum), rainy_days (values > 0); flow mean,\n"
        "                 minimum, maximum. Columns code,start,end,days,coverage,complete, then those.\n"
        "               maxima: per year, maximum (the largest value) and date (its first day).\n"
        "               low7 (flow only): per year, minimum_7day_mean (the smallest mean of 7\n"
        "                 consecutive days that all have a value, among the windows whose last day\n"
        "                 lies in the year) and date (that window's last day, the first of equals).\n"
        "               duration: code,days,percent,value. Over all days with a value (of the years\n"
        "                 --from to --to), the value exceeded p % of the time for each p of --percent\n"
        "                 (default 1,5,10,20,30,40,50,60,70,80,90,95,99): with the n values ascending\n"
        "                 x0..x(n-1) and h = (n-1)(1-p/100), x[floor h] + (h - floor h)(x[floor h + 1]\n"
        "                 - x[floor h]), the default quantile of numpy and R (type 7).\n"
        "               Numbers read back as the computed double (shortest form). A file's set is the\n"
        "               one its folder's orvalis-downloads.json names, else --set (default rainfall);\n"
        "               low7 of rainfall, and monthly or annual of rainfall and flow together, are\n"
        "               usage errors.\n");
}

QList<QCommandLineOption> StatsCommand::options() const {
    return {SetOption, YearStartOption, MinimumCoverageOption, FromOption, ToOption, PercentOption};
}

// The figure is taken off the front first, since the checks on the options below depend on it and
// whatever remains is taken as paths.
QString StatsCommand::parse(const QCommandLineParser& parser, const QStringList& arguments) {
    QStringList positional = arguments;
    if (positional.isEmpty())
        return QStringLiteral("stats needs a figure: monthly, annual, maxima, low7 or duration");
    const QString figure = positional.takeFirst();
    if (!parseFigureKind(figure, m_figure))
        return QStringLiteral("stats figures are monthly, annual, maxima, low7 and duration, not '%1'")
            .arg(figure);
    if (positional.isEmpty())
        return QStringLiteral("stats %1 needs .srs files or a folder").arg(figure);
    m_paths = positional;
    // Refused and not ignored: duration pools days and has no periods that could be complete.
    // --year-start stays allowed, because --from and --to select years that begin in that month.
    if (parser.isSet(MinimumCoverageOption) && m_figure == FigureKind::Duration)
        return QStringLiteral("stats duration does not take --min-coverage");
    const QString counted = parseYearsCounted(parser, m_options.yearStartMonth, m_options.minimumCoverage);
    if (!counted.isEmpty())
        return counted;
    if (parser.isSet(PercentOption)) {
        if (m_figure != FigureKind::Duration)
            return QStringLiteral("only stats duration takes --percent");
        if (!parsePercents(parser.value(PercentOption), m_options.percents))
            return QStringLiteral(
                "--percent takes percentages from 0 to 100 separated by commas, such as 50,90,95");
    }
    // 0 stands for a year that was not given. Only a given year is copied into m_options, so a
    // missing one leaves that end of the range as FigureOptions has it.
    int fromYear = 0;
    int toYear = 0;
    const QString years = parseYearOptions(parser, name(), fromYear, toYear);
    if (!years.isEmpty())
        return years;
    if (fromYear)
        m_options.fromYear = fromYear;
    if (toYear)
        m_options.toYear = toYear;
    return {};
}

int StatsCommand::execute() {
    const std::optional<SeriesKind> set = m_common.set;
    bool missing = false;
    // seriesFilesOf() reports paths it could not use through missing. The run goes on with the
    // others, and the flag reaches writeSeriesRows() at the end.
    std::vector<KindedFile> files = seriesFilesOf(m_paths, missing);
    // The kinds must be set before the checks below, which read them from each file.
    setSeriesKinds(files, set);
    // One rainfall file is enough to refuse the whole list, and the check comes before the header
    // so that a usage error leaves no partial CSV on stdout.
    if (m_figure == FigureKind::Low7) {
        if (const KindedFile* rainfall = firstRainfallFile(files))
            return seriesUsageError(QStringLiteral("low7 is for flow series; %1 is rainfall (--set flow, "
                                                   "or its folder's orvalis-downloads.json, says otherwise)")
                                        .arg(rainfall->path));
    }

    // With no files left the header is still written, for the set given or else for rainfall.
    const SeriesKind headerKind = !files.empty() ? files.front().kind : set.value_or(SeriesKind::Rainfall);
    // Monthly and annual rainfall and flow have other columns: one CSV cannot hold both.
    if (m_figure == FigureKind::Monthly || m_figure == FigureKind::Annual) {
        // Comparing each file with the first is enough to find a mixture: if none differs from it,
        // all are of one kind. The first that differs is named in the message. The other figures
        // skip this check and may mix both kinds.
        const auto other = std::find_if(files.begin(), files.end(),
                                        [&](const KindedFile& file) { return file.kind != headerKind; });
        if (other != files.end()) {
            return seriesUsageError(
                QStringLiteral("%1 is %2 and %3 is %4: their columns differ, give them in two runs")
                    .arg(files.front().path, kindName(headerKind), other->path, kindName(other->kind)));
        }
    }
    return writeSeriesRows(files, figuresCsvHeader(m_figure, headerKind), missing,
                           [&](const KindedFile& file, const SeriesFile& series) {
                               QByteArray rows;
                               // Uses the file's own kind and not headerKind, since the two can
                               // differ for maxima and duration.
                               appendFiguresCsv(rows, m_figure, series.stationCode, series.values, file.kind,
                                                m_options);
                               return rows;
                           });
}
