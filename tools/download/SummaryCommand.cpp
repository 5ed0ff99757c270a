/*
 * Prints what each given series file holds as tab-separated lines under one header, either one
 * line per file or one per file and calendar year. For each file it reads the series, settles the
 * kind, computes the statistics and looks up the levels, then adds the lines to a small buffer
 * that is flushed before the next file. Values that do not exist become empty fields, so the
 * columns stay in place. A file that cannot be read is reported on stderr and the rest are still
 * done.
 */
#include "SummaryCommand.h"

#include "Output.h"
#include "figures/SeriesFigures.h"
#include "series/SeriesFileWriter.h"
#include "series/SeriesLevels.h"
#include "series/SeriesStatistics.h"

#include <QCommandLineParser>

#include <cstdio>
#include <optional>

namespace {

// An invalid date gives an empty string and so an empty field.
QByteArray isoDate(const QDate& date) {
    return date.toString(Qt::ISODate).toLatin1();
}

// Formats with formatSeriesValue() from the series writer, while figure() below uses the shortest
// form. The two are not interchangeable: one is for a value of the series, the other for a
// computed figure.
QByteArray number(const std::optional<double>& value) {
    return value ? formatSeriesValue(*value) : QByteArray();
}

// Always four decimals: 1/12 is written as 0.0833 and 0 as 0.0000, which keeps a share of zero
// apart from the empty field of an unknown one.
QByteArray share(double value) {
    return QByteArray::number(value, 'f', 4);
}

QByteArray share(const std::optional<double>& value) {
    return value ? share(*value) : QByteArray();
}

// A year's figures as stats annual computes and writes them.
QByteArray figure(const std::optional<double>& value) {
    return value ? shortestNumber(*value) : QByteArray();
}

// Tab-separated lines, written in one go at the end of each file so that the output stays fast.
class Lines {
public:
    // The tab is added before each field but the first, so an empty field still keeps its column:
    // a, empty, b becomes a, two tabs, b. Fields are not escaped here; a caller must make sure
    // they hold no tab or line end.
    void add(std::initializer_list<QByteArray> fields) {
        bool first = true;
        for (const QByteArray& field : fields) {
            if (!first)
                m_text += '\t';
            m_text += field;
            first = false;
        }
        m_text += '\n';
    }
    // The text is cleared after writing, so the next flush sends only new lines; with nothing
    // added it writes nothing.
    void flush() {
        std::fwrite(m_text.constData(), 1, size_t(m_text.size()), stdout);
        std::fflush(stdout);
        m_text.clear();
    }

private:
    QByteArray m_text;
};

} // namespace

const QCommandLineOption SummaryCommand::YearsOption(QStringLiteral("years"),
                                                     QStringLiteral("summary: one line per file and year."));

QStringList SummaryCommand::synopsis() const {
    return {QStringLiteral("summary [--years] [--set rainfall|flow] FILE.srs...")};
}

QString SummaryCommand::description() const {
    return QStringLiteral(
        "  summary      what .srs files hold, without the service: one line per file (first and last\n"
        "               day, days with a value, the share without one, the largest value and its day,\n"
        "               the share from consisted rows); --years: one line per file and calendar year,\n"
        "               counted as stats annual counts it. The set is --set, else guessed per file.\n");
}

QString SummaryCommand::columns() const {
    return QStringLiteral(
        "  Tab-separated, a header line, then one line per file:\n"
        "    code first last days_with_value missing_share maximum maximum_date consisted_share\n"
        "  with --years one line per file and calendar year:\n"
        "    code year days_with_value missing_share total mean minimum maximum consisted_share\n"
        "  Dates ISO; missing_share: of the days from first to last, with --years of all the\n"
        "  year's days (365 or 366), 4 decimals; total (rainfall) or mean, minimum and maximum\n"
        "  (flow) as stats annual gives them; consisted_share: of the days with a value, those from\n"
        "  level 2 rows (empty when the file's levels are not known).\n");
}

QList<QCommandLineOption> SummaryCommand::options() const {
    return {SetOption, YearsOption};
}

QString SummaryCommand::parse(const QCommandLineParser& parser, const QStringList& arguments) {
    if (arguments.isEmpty())
        return QStringLiteral("summary needs .srs files");
    m_files = arguments;
    m_years = parser.isSet(YearsOption);
    return {};
}

int SummaryCommand::execute() {
    Lines lines;
    if (m_years)
        lines.add({"code", "year", "days_with_value", "missing_share", "total", "mean", "minimum", "maximum",
                   "consisted_share"});
    else
        lines.add({"code", "first", "last", "days_with_value", "missing_share", "maximum", "maximum_date",
                   "consisted_share"});
    int status = 0;
    SeriesFile file;
    for (const QString& path : m_files) {
        SeriesReadError error;
        if (!readSeriesFile(path, file, error)) {
            // Flushed before the error is printed, so that on a terminal the header and earlier
            // lines come before the message.
            lines.flush();
            printError(seriesReadErrorText(path, error));
            status = 1;
            continue;
        }
        // A set given by the user applies to every file; without one each file is guessed from its
        // values, so one call may mix rainfall and flow.
        const SeriesKind kind = m_common.set ? *m_common.set : guessSeriesKind(file.values);
        const SeriesStatistics statistics = seriesStatistics(file.values, kind);
        const std::optional<SeriesLevels> levels = readSeriesLevels(path);
        // A code from a file name may hold a tab; escaped, it cannot split the line.
        const QByteArray code = printable(file.stationCode.toStdString()).toUtf8();
        if (m_years) {
            // Without levels the vector still has one empty entry per year. The loop below stops
            // at the shorter of the two lists, so an empty vector would drop all the years.
            const std::vector<std::optional<double>> shares =
                levels ? levels->consistedShares(file.values, statistics.years)
                       : std::vector<std::optional<double>>(statistics.years.size());
            // Calendar years as stats counts them: a year's share over all its days.
            const std::vector<PeriodFigures> years = yearFigures(file.values, kind, FigureOptions());
            for (std::size_t i = 0; i < years.size() && i < shares.size(); ++i) {
                const PeriodFigures& year = years[i];
                // Both ends belong to the year, hence the + 1: January 1 to December 31 of 2023
                // are 364 days apart and make 365. With 355 values the missing share is 10 / 365,
                // written as 0.0274.
                const int days = year.end - year.start + 1;
                lines.add({code, QByteArray::number(QDate::fromJulianDay(year.start).year()),
                           QByteArray::number(year.days), share(double(days - year.days) / days),
                           figure(year.total), figure(year.mean), figure(year.minimum),
                           figure(kind == SeriesKind::Flow ? year.maximum : std::nullopt), share(shares[i])});
            }
        } else {
            const std::optional<double> consisted =
                levels ? levels->consistedShare(file.values) : std::nullopt;
            lines.add({code, isoDate(statistics.first), isoDate(statistics.last),
                       QByteArray::number(statistics.daysWithValue), share(statistics.missingShare),
                       number(statistics.maximum->value), isoDate(statistics.maximum->date()),
                       share(consisted)});
        }
        lines.flush();
    }
    lines.flush();
    return status;
}
